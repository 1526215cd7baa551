/*
 * Turns pixels into text, typed text into numbers and colours into stored values for the design
 * surface.
 */
#include "designers/Olcu.h"

#include <QLocale>
#include <cfenv>
#include <cmath>

namespace tasarim {

// 2.5 gives 2 and 3.5 gives 4; the rounding mode found on entry is put back before returning.
int Yuvarla(double v) {
    const int eski = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v);
    std::fesetround(eski);
    return int(r);
}

QString MmMetni(int px) { return QLocale().toString(px / F, 'f', 1); }

bool SayiOku(const QString& Metin, double& Deger) {
    const QString t = Metin.trimmed();
    bool ok = false;
    Deger = QLocale().toDouble(t, &ok);
    if (!ok) Deger = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(Deger);
}

quint32 RenkDegeri(const QColor& c) {
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace tasarim
