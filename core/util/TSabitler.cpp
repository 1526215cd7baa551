#include "core/util/TSabitler.h"

#include "core/util/TCacheVariant.h"
#include "core/util/TUtils.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

namespace {
std::unique_ptr<TSabitler>& instance() {
    static std::unique_ptr<TSabitler> p;
    return p;
}
int digitsOf(const QString& s) {
    const QString d = TUtils::StrRemoveNonNumber(s);
    bool ok = false;
    const int v = d.left(9).toInt(&ok);
    return ok ? v : 0;
}
} // namespace

TSabitler& Sabitler() {
    auto& p = instance();
    if (!p) p.reset(new TSabitler());
    return *p;
}

TSabitler& TSabitler::Create(const QString& AAppKod, const QString& AVersiyon, quint8 ATessaroVersion) {
    auto& p = instance();
    p.reset(new TSabitler());
    p->AppKod = AAppKod;
    p->Versiyon = AVersiyon;
    p->FTessaroVersion = ATessaroVersion;
    return *p;
}

void TSabitler::Release() { instance().reset(); }

QVariant TSabitler::Get(int AIndex) {
    switch (AIndex) {
    case ixVersiyonInt:
        if (!FVersiyonInt) FVersiyonInt = digitsOf(Versiyon);
        return FVersiyonInt;
    case ixVersiyonExeInt:
        if (!FVersiyonExeInt) FVersiyonExeInt = digitsOf(VersiyonExe);
        return FVersiyonExeInt;
    case ixAppKodFull: return FTessaroVersion ? AppKod + QString::number(FTessaroVersion) : AppKod;
    case ixZBKFINServer:
        return SharedCache().Get(QStringLiteral("ZBK.FINServer"), QStringLiteral("https://finans.lumora.local/api/"));
    case ixIsDebug: return SharedCache().Get(QStringLiteral("debug"), false).toBool();
    case ixFolderLog: return TUtils::FolderApp() + QStringLiteral("Logs/");
    case ixFolderTemp: return TUtils::FolderApp() + QStringLiteral("TEMP/");
    case ixIsFastReport: return SharedCache().Get(QStringLiteral("fastreport"), false).toBool();
    default: return {};
    }
}

QString TSabitler::ToJson() const {
    QJsonObject o{{QStringLiteral("TessaroVersion"), int(FTessaroVersion)},
                  {QStringLiteral("Versiyon"), Versiyon},
                  {QStringLiteral("VersiyonExe"), VersiyonExe},
                  {QStringLiteral("AppKod"), AppKod},
                  {QStringLiteral("VersiyonInt"), FVersiyonInt},
                  {QStringLiteral("VersiyonExeInt"), FVersiyonExeInt},
                  {QStringLiteral("IsLogin"), IsLogin}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
