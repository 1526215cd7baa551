#pragma once
// What the labour and fault searches share: the rows of one definition table
// whose column of the radio choice contains the typed text, on the module's
// dataset; "Kayıt" opens the table's card. After it closes the caller tests
// the search's result global (its nothing-chosen value when none was chosen);
// a chosen row leaves the dataset on it.
#include "ui/forms/ZtFormBaseU.h"

#include <QList>
#include <QString>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtAdQuery;
class TZtFormStorage;
namespace db {
class DataSource;
}

struct TServisAramaTanimi {
    const char* Ad;      // the form's object name
    const char* Baslik;  // the header's title
    const char* Radyo1;  // the radio buttons' texts and the columns they search
    const char* Kolon1;
    const char* Radyo2;
    const char* Kolon2;
    QList<std::pair<QString, QString>> Kolonlar;  // the grid's columns
    const char* Tablo;                            // the table, its key and the card of its rows
    const char* Anahtar;
    const char* Kart;
    double* Sonuc;  // the result global and its nothing-chosen value
    double Bos;
};

class TServisTanimAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    TServisTanimAraF(QWidget* owner, TZtAdQuery& Veri, db::DataSource& Kaynak, TServisAramaTanimi Tanim);
    ~TServisTanimAraF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton *BtnKayit = nullptr, *BtnFiltrele = nullptr, *BtnTamam = nullptr, *BtnVazgec = nullptr,
                *ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel1 = nullptr;
    TZtFormStorage* JvFormStorage1 = nullptr;

    QString AramaKolonu() const;
    void Filtrele();
    void Tamam();
    void Vazgec();
    void Kayit();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    TZtAdQuery& q_;
    TServisAramaTanimi t_;
    bool gosterildi_ = false;
};
