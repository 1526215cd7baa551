#include "core/util/MathScript.h"

#include "platform/script/ScriptEngine.h"

#include <QLocale>

namespace yardim {

namespace {

// Blanks out; "," becomes the locale's thousands separator; every number
// without a point gets ".0", so that the arithmetic is done in floating point.
QString hazirla(const QString& AScript) {
    QString s = AScript;
    s.remove(QLatin1Char(' '));
    s.replace(QLatin1Char(','), QLocale().groupSeparator());
    QString r;
    for (qsizetype i = 0; i < s.size();) {
        auto sayiKarakteri = [&](qsizetype k) { return s.at(k).isDigit() || s.at(k) == QLatin1Char('.'); };
        if (!sayiKarakteri(i)) {
            r += s.at(i++);
            continue;
        }
        const qsizetype start = i;
        while (i < s.size() && sayiKarakteri(i)) ++i;
        const QString num = s.mid(start, i - start);
        r += num.contains(QLatin1Char('.')) ? num : num + QStringLiteral(".0");
    }
    return r;
}

} // namespace

long double ExecuteMathScript(const QString& AScript, long double ADefault, const Mesaj& mesaj, const Ceviri& tr) {
    QLocale loc;
    loc.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double direct = loc.toDouble(AScript.trimmed(), &ok);
    if (ok) return direct;
    // a three-line program on the script engine, one per thread
    struct Motor {
        pscript::Engine e;
        long double deger = 0;
        Motor() {
            e.addFunction(QStringLiteral("procedure MathScriptSonuc(AValue: Extended)"),
                          [this](pscript::Engine&, pscript::Value* const* a, int) {
                              deger = pscript::toFloat(*a[0]);
                              return pscript::Value();
                          });
        }
    };
    thread_local Motor m;
    m.deger = ADefault;
    if (!m.e.compile(QStringLiteral("BEGIN\nMathScriptSonuc(%1);\nEND.").arg(hazirla(AScript)))) {
        if (mesaj) mesaj(cevir(tr, QString::fromUtf8("Hatalı işlem girişi.")));
        return ADefault;
    }
    if (!m.e.execute()) return ADefault;
    return m.deger;
}

} // namespace yardim
