#pragma once
// Chart reports over a grid's rows: the saved definitions of one grid
// (grouping column, analysis period, value columns) and loading one of them.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TZtGenelCmp;
class TZtGrafikF;
class TZTRXDBGrid;
namespace db {
class DataSet;
class Field;
class MemDataSet;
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
// A column of the direct preview.
struct TGrfStnList {
    QString Title;
    db::Field* Field = nullptr;
    int Islem_Turu = 1;
    int Color = 255;
};
using TGraphForm = std::function<void(TZtGrafikF&)>;

class TZtGridGrfRapor : public QObject {
public:
    explicit TZtGridGrfRapor(QObject* AOwner = nullptr);
    ~TZtGridGrfRapor() override;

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
    // The caption of the grid column bound to the field, else its translated name.
    QString FieldTitle(const db::Field* f) const;

    // Groups the source and shows the chart form: modally, or docked into
    // AParentControl, where it stays until the component goes.
    void Onizleme(QWidget* AParentControl = nullptr);
    // The preview of one grouping without a saved report.
    void Onizleme(const QString& ARaporAdi, int AAnalizTipi, QWidget* AParentControl,
                  const std::vector<TGrfStnList>& AList, const QString& AGrupFieldTitle, db::Field* AGrupField);
    // Groups the source (in the database when it is a query, else or on an
    // error in memory) and hands the result to the chart form.
    void Filtrele();
    // The grouping alone, into FDescDs; false when the database could not group.
    bool VeritabanindaGrupla();
    void BellekteGrupla();

    std::vector<TGrfStnList> FGrfSutunList;
    std::unique_ptr<db::MemDataSet> FDescDs;
    bool FParentKontrol = false;
    TGraphForm FAfterGrfForm;
    TZtGenelCmp* SetZtGenel = nullptr;
    QPointer<TZtGrafikF> ZtGrafikF;
    QStringList Values, Titles, VFormats;
    QList<int> AColor;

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
