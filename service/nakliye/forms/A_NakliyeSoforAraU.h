#pragma once
// The driver search "Nakliye Şoför Arama": NAK_SOFOR rows listed by a prefix
// of the first name, surname, plate or special code. After it closes the
// caller tests NakSoforSecildi and reads the chosen driver from the values
// below (the form is freed when it closes).
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSource.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtFormStorage;

// The driver chosen by the last search (key 0 when none was chosen).
extern double SecilenSoforKodu;
extern QString SecilenSoforAdi, SecilenSoforSoyadi, SecilenSoforPlakasi;

class TA_NakliyeSoforAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_NakliyeSoforAraF(QWidget* owner = nullptr);
    ~TA_NakliyeSoforAraF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton *BtnFiltrele = nullptr, *BtnTamam = nullptr, *BtnVazgec = nullptr, *ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel1 = nullptr;
    TZtFormStorage* JvFormStorage1 = nullptr;
    TZtAdQuery Arama_Q;
    bool FormIlk = true;

    // The search column of the radio choice.
    QString AramaKolonu() const;
    void Filtrele();
    void Tamam();
    void Vazgec();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    db::DataSource Arama_S{&Arama_Q};
    bool gosterildi_ = false;
};
