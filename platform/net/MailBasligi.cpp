#include "platform/net/MailBasligi.h"

namespace mail {

QString TekSatir(QString s) { return s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); }

bool Ascii(const QString& s) {
    for (QChar c : s)
        if (c.unicode() > 126 || c.unicode() < 32) return false;
    return true;
}

QByteArray BaslikKelimeleri(const QString& s) {
    if (Ascii(s)) return s.toLatin1();
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += ' ';
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const qsizetype n = s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
        const QByteArray c = s.mid(i, n).toUtf8();
        if (chunk.size() + c.size() > 45) flush();
        chunk += c;
        i += n - 1;
    }
    flush();
    return out;
}

QByteArray GorunenAd(const QString& name) {
    if (!Ascii(name)) return BaslikKelimeleri(name);
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    for (QChar c : name)
        if (specials.contains(c))
            return '"' +
                   QString(name).replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\"")).toLatin1() +
                   '"';
    return name.toLatin1();
}

} // namespace mail
