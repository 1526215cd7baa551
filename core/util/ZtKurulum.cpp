#include "core/util/ZtKurulum.h"

#include "core/util/ZtStorage.h"
#include "platform/ProgramFolder.h"

#include <QByteArray>

namespace kurulum {

QString dosyaYolu() { return platform::programFolder() + QStringLiteral("Data/Ini/Kurulum.Ini"); }

QString deger(const QString& Ad, const QString& Varsayilan) {
    TZtIniLines ini;
    if (!ini.Load(dosyaYolu())) return Varsayilan;
    bool found = false;
    const QString v = ini.ReadString(QStringLiteral("Kurulum"), Ad, &found).trimmed();
    return found && !v.isEmpty() ? v : Varsayilan;
}

QString soketParolasi() {
    return deger(QStringLiteral("SoketParolasi"), QStringLiteral("{6F1D3A92-C84B-4E57-A0B3-29E7D5C41F8A}"));
}

QByteArray sifreAnahtari() {
    QByteArray k = deger(QStringLiteral("SifreAnahtari"), QStringLiteral("Lm7#qT2vX9pK4wRzB")).toLatin1();
    k += char(26);
    return k;
}

QString sqlMonitorKelimesi() { return deger(QStringLiteral("SQLMonitorKelimesi"), QStringLiteral("pelvimora")); }

QStringList saatSunuculari() {
    const QString v = deger(QStringLiteral("SaatSunuculari"),
                            QStringLiteral("0.tr.pool.ntp.org,1.tr.pool.ntp.org,time.google.com,time.cloudflare.com,"
                                           "pool.ntp.org,time.nist.gov"));
    QStringList r;
    for (const QString& s : v.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty()) r << s.trimmed();
    return r;
}

} // namespace kurulum
