#include "ui/grid/GridSettings.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "ui/grid/GridIni.h"

#include <QDir>
#include <QFileInfo>

namespace {

int intOr(const QString& s, int def) {
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : def;
}

QString madeFolder(const QString& dir) {
    QDir().mkpath(dir);
    return dir;
}

} // namespace

QSize MemoPanelSizeRead(const QString& fileName, const QSize& fallback) {
    QSize s = fallback;
    for (const QString& line : textlines::read(fileName)) {
        const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
        const QString val = line.section(QLatin1Char('='), 1);
        if (key.compare(QLatin1String("PANELBLOB_W"), Qt::CaseInsensitive) == 0) s.setWidth(intOr(val, s.width()));
        if (key.compare(QLatin1String("PANELBLOB_H"), Qt::CaseInsensitive) == 0) s.setHeight(intOr(val, s.height()));
    }
    return s;
}

void MemoPanelSizeWrite(const QString& fileName, const QSize& size) {
    try {
        textlines::write(fileName, {QStringLiteral("PANELBLOB_W=%1").arg(size.width()),
                                    QStringLiteral("PANELBLOB_H=%1").arg(size.height())});
    } catch (const std::exception&) {
        // a size that cannot be kept is not worth a message
    }
}

QString TGlbGridSettings::FileName(const TZtGenelCmp& genel) {
    return genel.IniDizini() + QStringLiteral("GlbGridSettings.ini");
}

void TGlbGridSettings::Read(const QString& fileName) {
    TGridIniFile ini;
    ini.Load(fileName);
    ExceldenAktarimTuru = ini.ReadInteger(QString(), QStringLiteral("EXCELDEN_AKTARIM_TURU"), 0);
    ExceldenAktarimBaslik = ini.ReadBool(QString(), QStringLiteral("EXCELDEN_AKTARIM_BASLIK_DURUMU"), true);
}

void TGlbGridSettings::Write(const QString& fileName) const {
    TGridIniFile ini;
    ini.Load(fileName);
    ini.WriteInteger(QString(), QStringLiteral("EXCELDEN_AKTARIM_TURU"), ExceldenAktarimTuru);
    ini.WriteBool(QString(), QStringLiteral("EXCELDEN_AKTARIM_BASLIK_DURUMU"), ExceldenAktarimBaslik);
    ini.Save(fileName);
}

QString FooterFunctionFileName(const TZtGenelCmp& genel, const QString& formClass, const QString& gridName,
                               const QString& fieldName) {
    const QString dir = madeFolder(genel.IniDizini() + QStringLiteral("Grid_SummaryFooter/"));
    return dir + formClass + QLatin1Char('_') + gridName + QLatin1Char('_') + fieldName + QStringLiteral(".ini");
}

int FooterFunctionRead(const QString& fileName) {
    TGridIniFile ini;
    ini.Load(fileName);
    return ini.ReadInteger(QString(), QStringLiteral("MathType"), -1);
}

void FooterFunctionWrite(const QString& fileName, int mathType) {
    TGridIniFile ini;
    ini.Load(fileName);
    ini.WriteInteger(QString(), QStringLiteral("MathType"), mathType);
    try {
        ini.Save(fileName);
    } catch (const std::exception&) {
        // the choice is simply not kept
    }
}

QString GrfRaporFileName(const TZtGenelCmp& genel, const QString& formName, const QString& gridName) {
    const QString dir = madeFolder(genel.IniDizini() + QStringLiteral("Graphics/"));
    return dir + formName + QLatin1Char('_') + gridName + QStringLiteral(".ini");
}

QString GrfRaporValue(const TGrfRaporTanim& t) {
    QString list;
    for (const TGrfRaporVeri& v : t.Veriler)
        list += QStringLiteral("%1=%2=%3").arg(v.FieldName).arg(v.Islem_Turu).arg(v.Color) + QLatin1Char(',');
    return QStringLiteral("%1=%2,%3,%4=%5")
        .arg(t.RaporAdi, t.GrupFieldName, list, QStringLiteral("[ANALIZGUN]"))
        .arg(t.AnalizTipi);
}

TGrfRaporTanim GrfRaporParse(const QString& value) {
    TGrfRaporTanim t;
    const QStringList lines = value.split(QLatin1Char(','));
    if (lines.isEmpty() || value.trimmed().isEmpty()) return t;
    t.GrupFieldName = lines.first().section(QLatin1Char('='), 1, 1).trimmed();
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        if (line.trimmed().isEmpty()) continue;
        const QStringList tok = line.split(QLatin1Char('='));
        if (tok.value(0).trimmed() == QLatin1String("[ANALIZGUN]")) {
            t.AnalizTipi = intOr(tok.value(1), -1);
            continue;
        }
        t.Veriler.push_back({tok.value(0).trimmed(), intOr(tok.value(1), 1), intOr(tok.value(2), 255)});
    }
    return t;
}

QStringList GrfRaporNames(const QString& fileName) {
    TGridIniFile ini;
    ini.Load(fileName);
    QStringList out;
    for (const TGridIniFile::Section& s : ini.Sections())
        if (s.name.isEmpty())
            for (const auto& kv : s.keys)
                if (!kv.second.trimmed().isEmpty()) out << kv.first.section(QLatin1Char('='), 0, 0);
    return out;
}

QString GrfRaporRead(const QString& fileName, const QString& name) {
    TGridIniFile ini;
    ini.Load(fileName);
    return ini.ReadString(QString(), name, QString());
}

void GrfRaporWrite(const QString& fileName, const TGrfRaporTanim& t, const QString& oldName) {
    TGridIniFile ini;
    ini.Load(fileName);
    if (!oldName.isEmpty()) ini.DeleteKey(QString(), oldName);
    ini.WriteString(QString(), t.RaporAdi, GrfRaporValue(t));
    ini.Save(fileName);
}

void GrfRaporDelete(const QString& fileName, const QString& name) {
    TGridIniFile ini;
    if (!ini.Load(fileName)) return;
    ini.DeleteKey(QString(), name);
    ini.Save(fileName);
}
