#include "reporting/lists/ZtGridGrfRapor.h"
#include "platform/db/DataSet.h"
#include "ui/grid/GridSettings.h"

#include <QFile>

TZtGridGrfRapor::TZtGridGrfRapor(QObject* AOwner) : QObject(AOwner) {}

void TZtGridGrfRapor::SetComponent(TZtGenelCmp* AZtGenel, db::DataSet* ADataSet, TZTRXDBGrid* AZtGrid,
                                   const QString& AIniFilename) {
    ZtGenel = AZtGenel;
    SourceDS = ADataSet;
    ZtGrid = AZtGrid;
    FIniFilename = AIniFilename;
    RaporlarList.clear();
    for (const QString& n : GrfRaporNames(FIniFilename)) RaporlarList.push_back({n});
}

void TZtGridGrfRapor::RaporStringsYukle(QStringList& AStrings) const {
    AStrings.clear();
    for (const TRapor& r : RaporlarList) AStrings << r.RaporAdi;
    AStrings.sort();
}

QString TZtGridGrfRapor::ShortName(const QString& fieldName) {
    const int dot = fieldName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fieldName : fieldName.mid(dot + 1);
}

db::Field* TZtGridGrfRapor::SourceFieldOf(const QString& name) const {
    if (!SourceDS || name.isEmpty()) return nullptr;
    const QString before = name.section(QLatin1Char('.'), 0, 0);
    db::Field* hit = nullptr;
    for (int i = 0; i < SourceDS->fieldCount(); ++i) {
        db::Field& f = SourceDS->field(i);
        if (f.name() == before || (!f.origin.isEmpty() && f.origin == name)) hit = &f;
    }
    return hit;
}

void TZtGridGrfRapor::IniFileYukle(const QString& ARaporAdi) {
    RaporAdi = ARaporAdi;
    VerilerList.clear();
    if (!QFile::exists(FIniFilename)) return;
    const QString value = GrfRaporRead(FIniFilename, ARaporAdi);
    if (value.trimmed().isEmpty()) return;
    const TGrfRaporTanim t = GrfRaporParse(value);
    GroupField.GrupFieldName = t.GrupFieldName;
    GroupField.SourceField = SourceFieldOf(t.GrupFieldName);
    AnalizTipi = t.AnalizTipi;
    for (const TGrfRaporVeri& v : t.Veriler) {
        TVeri veri;
        veri.FieldName = v.FieldName;
        veri.Islem_Turu = v.Islem_Turu;
        veri.Color = v.Color;
        veri.SourceField = SourceFieldOf(v.FieldName);
        VerilerList.push_back(veri);
    }
}

void TZtGridGrfRapor::RaporSil(const QString& ARaporAdi) {
    GrfRaporDelete(FIniFilename, ARaporAdi);
    std::erase_if(RaporlarList, [&](const TRapor& r) { return r.RaporAdi == ARaporAdi; });
}
