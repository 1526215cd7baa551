#include "accessories/ZtServerSettingsU.h"

#include "accessories/CevrimiciServis.h"
#include "core/general/ZtGenel.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>

void TZtServerSettings::SetComponent(TZtGenelCmp* ZtGenelCmp) {
    genel_ = ZtGenelCmp;
    if (IniFileName.isEmpty() && genel_) {
        const QString klasor = genel_->DataDizini() + QStringLiteral("Ini/");
        QDir().mkpath(klasor);
        IniFileName = klasor + QStringLiteral("ServerSettings.ini");
    }
}

bool TZtServerSettings::Execute(QString& Result) {
    Result.clear();
    SonucList.clear();
    const cevrimici::TCevap c =
        cevrimici::FormGonder(cevrimici::Adres(ServisAdresi, QStringLiteral("WEB_KULLANIM_ANALIZ"),
                                               QStringLiteral("/log_service/getcustomsettings.php")),
                              {{"aprgkodu", QUrl::toPercentEncoding(AnaPrgKodu)}}, cevrimici::AyarSiniri);
    if (!c.Tamam || !cevrimici::MetinMi(c.Govde)) return false;
    Result = cevrimici::SatirlariAc(QString::fromUtf8(c.Govde));
    SonucList = Result.split(QLatin1Char('\n'));
    if (Result.trimmed().isEmpty() || IniFileName.isEmpty()) return false;
    QSaveFile f(IniFileName);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write((SonucList.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    return f.commit();
}
