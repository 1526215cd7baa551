#pragma once
// The field picker of custom filter criteria: the fields of a dataset (or
// the custom filter boxes of a form) in a searchable list; "Ekle" adds a
// filter box for the chosen field, removes a box, or just picks the field.
#include "core/general/ZtGenel.h" // TKeyPressEvent
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QStringList>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class TZTRXDBGrid;
class TZtProjeGenelForm;

class TK_PGFFiltreOzelKriterF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_PGFFiltreOzelKriterF(QWidget* owner = nullptr);
    ~TK_PGFFiltreOzelKriterF() override;

    // What "Ekle" does.
    enum { ldEkle = 1, ldSil = 2, ldSec = 3 };

    QGroupBox* GroupBox1 = nullptr;  // "Geçerli Alanlar"
    TZTRXDBGrid* DBGrid1 = nullptr;
    QLineEdit* EditLOCATE = nullptr;  // "Ara"
    QPushButton *ZtWinButton1 = nullptr, *ZtWinButton2 = nullptr;  // "Ekle", "İptal"
    db::MemDataSet Liste_T;  // F_NAME, F_ORIGIN, F_GORUNTU
    db::DataSource Liste_S;

    QStringList TableDizi, FiltreGrupDizi;  // a table and its filter group
    TZtProjeGenelForm* ZtPGF = nullptr;
    QScrollArea* ScrollBax = nullptr;  // the list form's filter box container
    db::DataSet* DsS = nullptr;
    QComboBox* ComboSr = nullptr;       // captions of the fields (FieldList: their origins)
    TKeyPressEvent KeyPres;
    int ListeDrm = 0;
    QListWidget* CheckListBox = nullptr;

    // The fields of Query that are not calculated, have an origin, are not in
    // Haric and have no filter box of ScrollBox's form yet; with ComboSira only
    // those it lists, shown by its caption. Sorted by what is shown; mode 1.
    void AlanEkle(db::DataSet& Query, QScrollArea* ScrollBox, QComboBox* ComboSira, const TKeyPressEvent& KeyPress,
                  const QStringList& Tablolar, const QStringList& FiltreGruplari, const QStringList& Haric);
    // Every row shown as the translation of Tablo + "." + the field's name.
    void TranslateFields(const QString& Tablo);
    // The fields of Ds not yet in CListBox (by translated origin); mode 1 adds them there checked.
    void AlanEkleGrup(db::DataSet& Ds, QListWidget* CListBox, QComboBox* ComboSira);
    // The filter boxes of ScrBox, sorted; mode 2 ("Sil") removes the chosen one.
    void AlanSil(QScrollArea* ScrBox);
    // "Ekle" or a double click; a list without rows stays with a message.
    void ZtWinButton1Click();
    // The search text: rows whose shown text holds it, without regard to case.
    void Ara(const QString& Metin);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void satirEkle(const QString& Ad, const QString& Koken, const QString& Goruntu);
    void listeyiBitir(int Durum);
    QString filtreGrubu(const QString& Koken) const;
    TZtProjeGenelForm& pgf() const;
};
