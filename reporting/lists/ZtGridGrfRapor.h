#pragma once
// Chart reports over a grid's rows: the saved definitions of one grid
// (grouping column, analysis period, value columns) and loading one of them.
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class TZtGenelCmp;
class TZTRXDBGrid;
namespace db {
class DataSet;
class Field;
} // namespace db

struct TVeri {
    db::Field* SourceField = nullptr;
    db::Field* DescField = nullptr;
    QString FieldName;  // may carry a table name and a point
    int Islem_Turu = 1; // 1 sum, 2 count
    int Color = 255;
};
struct TGroupField {
    db::Field* SourceField = nullptr;
    db::Field* DescField = nullptr;
    QString GrupFieldName;
    QString GrupFieldTitle;
};
struct TRapor {
    QString RaporAdi;
};

class TZtGridGrfRapor : public QObject {
public:
    explicit TZtGridGrfRapor(QObject* AOwner = nullptr);

    // Binds the component and reads the names of the saved reports.
    void SetComponent(TZtGenelCmp* AZtGenel, db::DataSet* ADataSet, TZTRXDBGrid* AZtGrid,
                      const QString& AIniFilename);
    // The saved names in file order, sorted.
    void RaporStringsYukle(QStringList& AStrings) const;
    // Loads one report's grouping column, value columns and analysis period.
    void IniFileYukle(const QString& ARaporAdi);
    void RaporSil(const QString& ARaporAdi);
    // The source's field for a name: its name equals the text before the first
    // point, or its origin equals the whole name; the last such field wins.
    db::Field* SourceFieldOf(const QString& name) const;
    static QString ShortName(const QString& fieldName);

    TZTRXDBGrid* ZtGrid = nullptr;
    TZtGenelCmp* ZtGenel = nullptr;
    std::vector<TVeri> VerilerList;
    std::vector<TRapor> RaporlarList;
    TGroupField GroupField;
    QString RaporAdi;
    QString FIniFilename;
    db::DataSet* SourceDS = nullptr;
    int AnalizTipi = -1;
    bool GrfShowing = true;
    bool Sort = true;
    bool FooterShow = false;
};
