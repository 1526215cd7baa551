#include "accessories/CevrimiciServis.h"

#include "core/util/ZtKurulum.h"
#include "platform/net/Http.h"
#include "shell/menu/AnaMenu.h"

#include <QStringDecoder>

namespace cevrimici {

QString Adres(const QString& Ayar, const QString& Yol) { return Adres(QString(), Ayar, Yol); }

QString Adres(const QString& Taban, const QString& Ayar, const QString& Yol) {
    QString taban = Taban.trimmed().isEmpty() ? anamenu::WebAdresi(Ayar).trimmed() : Taban.trimmed();
    if (taban.isEmpty()) return QString();
    while (taban.endsWith(QLatin1Char('/'))) taban.chop(1);
    return taban + Yol;
}

QString MusteriNo() { return kurulum::deger(QStringLiteral("MusteriNo"), QString()).trimmed(); }

TCevap FormGonder(const QString& Url, const QList<QPair<QByteArray, QByteArray>>& Alanlar, qint64 Sinir,
                  int OkumaMs) {
    TCevap c;
    if (!net::safeServiceUrl(Url)) return c;
    QList<net::FormPart> parcalar;
    for (const auto& a : Alanlar) parcalar.append({a.first, a.second, QString()});
    net::Options o;
    o.connectTimeoutMs = BaglantiSuresiMs;
    o.readTimeoutMs = OkumaMs;
    o.maxBodyBytes = Sinir;
    c.Istendi = true;
    const net::Response r = net::postForm(Url, parcalar, o);
    if (r.ok && !r.tooLarge) {
        c.Tamam = true;
        c.Govde = r.body;
    }
    return c;
}

QString SatirlariAc(const QString& Metin) {
    QString s = Metin;
    s.replace(QLatin1String("<br>"), QLatin1String("\n"), Qt::CaseInsensitive);
    s.replace(QLatin1String("^M"), QLatin1String("\n"));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.trimmed();
}

bool MetinMi(const QByteArray& Govde) {
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = d.decode(Govde);
    if (d.hasError()) return false;
    for (const QChar ch : s)
        if (ch.category() == QChar::Other_Control && ch != QLatin1Char('\t') && ch != QLatin1Char('\n') &&
            ch != QLatin1Char('\r'))
            return false;
    return true;
}

} // namespace cevrimici
