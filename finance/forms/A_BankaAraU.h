#pragma once
// The bank account search: one account picked from BANKA through
// D_Banka->Banka_Ara_Ds by a prefix of its name, branch, number or type; the
// caller reads SecilenBankaKodu (0 when none was chosen) and SecilenBankaAdi.
#include "ui/forms/ZtFormBaseU.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtFormStorage;

extern double SecilenBankaKodu;
extern QString SecilenBankaAdi;

class TA_BankaAraF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TA_BankaAraF(QWidget* owner = nullptr);
    ~TA_BankaAraF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    QPushButton *BtnFiltrele = nullptr, *BtnTamam = nullptr, *BtnVazgec = nullptr, *ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel1 = nullptr;
    TZtFormStorage* JvFormStorage1 = nullptr;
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
    bool gosterildi_ = false;
};
