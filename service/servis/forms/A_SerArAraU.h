#pragma once
// The fault search: SERVIS_ARIZA rows on D_Servis->SerAriza_Ara whose code
// or finding contains the typed text. After it closes the caller tests
// SerArAraSonuc (0: none chosen); a chosen fault leaves SerAriza_Ara on its row.
#include "ui/forms/ZtFormBaseU.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtFormStorage;

class TA_SerArAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_SerArAraF(QWidget* owner = nullptr);
    ~TA_SerArAraF() override;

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
    bool gosterildi_ = false;
};
