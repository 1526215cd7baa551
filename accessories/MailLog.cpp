#include "accessories/MailLog.h"

#include "shell/services/Klasor.h"

#include <QFile>
#include <QLocale>

namespace maillog {

namespace {
QString tekSatir(QString s) {
    return s.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}
} // namespace

QString Dosya() { return VeriIniDizini() + QStringLiteral("MailLog.Ini"); }

bool Yaz(const QString& dosya, const QDate& tarih, const QString& kime, const QString& konu) {
    QFile f(dosya);
    if (!f.open(QIODevice::Append)) return false;
    const QString satir = QLocale().toString(tarih, QLocale::ShortFormat) + QLatin1Char('|') + tekSatir(kime) +
                          QLatin1Char('|') + tekSatir(konu) + QLatin1String("\r\n");
    const QByteArray b = satir.toLocal8Bit();
    return f.write(b) == b.size();
}

QList<Satir> Oku(const QString& dosya) {
    QList<Satir> out;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (QByteArray b : f.readAll().split('\n')) {
        if (b.endsWith('\r')) b.chop(1);
        if (b.isEmpty()) continue;
        const QString s = QString::fromLocal8Bit(b);
        const qsizetype a = s.indexOf(QLatin1Char('|'));
        const qsizetype c = a < 0 ? -1 : s.indexOf(QLatin1Char('|'), a + 1);
        Satir r;
        r.Tarihi = a < 0 ? s : s.left(a);
        r.Kime = a < 0 ? QString() : c < 0 ? s.mid(a + 1) : s.mid(a + 1, c - a - 1);
        r.Konu = c < 0 ? QString() : s.mid(c + 1);
        out << r;
    }
    return out;
}

} // namespace maillog
