#pragma once
// The report data dictionary (the report component's FieldList) and its
// editor "Database Editörü": picks a group and table, or a field of a table,
// over the dictionary tables the report designer hosts (RxT, RxGrup,
// RxTable, RxField). The tables are filled at the first opening while the
// designer stays open; the designer's group and table rows refill the
// table and field lists while the editor is up (SozlukEditoruHazir).
//
// A dictionary line: GROUP|GROUP TEXT|TABLE|TABLE TEXT|FIELD|FIELD TEXT|
// ("//" lines are comments, blank lines skipped; a GROUP with "," makes the
// first four parts comma lists read pair by pair).
#include "reporting/engine/RaporArayuzleri.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class TZTRXDBGrid;
namespace db {
class DataSource;
}

namespace rapor {

// One definition: a field of a table of a group, with their texts (untranslated).
struct SozlukTanimi {
    QString Grup, GrupText, Tablo, TabloText, Alan, AlanText;
    bool operator==(const SozlukTanimi&) const = default;
};

// The definitions of one line: none for a comment or a blank line; missing
// parts count as empty; with "," in GROUP one per (group, table) pair present
// (a shorter text list counts as padded with empty texts).
QList<SozlukTanimi> SozlukSatiri(const QString& Satir);

class TDatabaseEditorF : public QDialog {
    Q_OBJECT
public:
    TDatabaseEditorF(TZtRapor& Rapor, IRaporDizayner& Host, QWidget* Parent = nullptr);
    ~TDatabaseEditorF() override;

    QString FGrup, FTable, FField;
    bool FOK = false;
    QStringList FieldList;

    // Field mode: only the field grid (the table chosen before); else table mode.
    void AlanModu(bool Alan);
    bool AlanlarGorunur() const { return alanModu_; }

    QWidget* ZtFormHeader1;
    TZTRXDBGrid *DBGridGrup, *DBGridTable, *DBGridField;
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton *Button1, *Button2, *Button3;

    void Button2Click(); // "&Tamam": the current rows
    void Button3Click(); // "Database Bilgilerini &Temizle": all three empty
    void Edit1Change();
    // Adds one definition line's rows to the designer's tables.
    void DatabaseTanimEkle(const QString& Satir);

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void FormShow();
    void FormClose();
    QString _(const QString& s) const;
    db::DataSet* tablo(const char* ad) const;

    TZtRapor& rapor_;
    IRaporDizayner& host_;
    std::unique_ptr<db::DataSource> grupS_, tableS_, fieldS_;
    bool alanModu_ = false;
    bool shown_ = false;
    bool closed_ = false;
};

// The dictionary editor of the report component: the report designer's
// table and field rows and the report list's label-data buttons.
class TSozlukEditoru : public ISozlukEditoru {
public:
    void Duzenle(TZtRapor& Rapor, QWidget* Parent) override;
    bool DizaynVerisiSec(TZtRapor& Rapor, IRaporDizayner& Host, bool SadeceAlan, QString& Grup, QString& Tablo,
                         QString& Alan) override;
    // With a hidden report designer as host of the dictionary tables.
    bool EtiketVerisiSec(TZtRapor& Rapor, QWidget* Parent, bool SadeceAlan, QString& Grup, QString& Tablo,
                         QString& Alan) override;
};

// Registers the dictionary editor (SozlukEditoru).
void SozlukEditoruKaydet();

} // namespace rapor
