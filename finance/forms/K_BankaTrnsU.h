#pragma once
// The transfer between two bank accounts: two BANKAHR rows, out of the
// source and into the target, pointing at each other through BLTRSKODU,
// also between currencies (the parity from the two buying rates, or typed).
// Both rows are written in one transaction.
#include "ui/forms/ZtFormBaseU.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TJvCalcEdit;
class TZTFormHeader;

class TK_BankaTrnsF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_BankaTrnsF(QWidget* owner = nullptr);

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QLineEdit *EditKYBN = nullptr, *EditHDBN = nullptr;
    QLabel *LabelKYPRBR = nullptr, *LabelHDPRBR = nullptr;
    TJvCalcEdit *RxCalcKYTUT = nullptr, *RxCalcKYKUR = nullptr, *RxCalcHDKUR = nullptr, *RxCalcPRT = nullptr,
                *RxCalcHDTUT = nullptr;
    QComboBox* ComboISTURU = nullptr;
    QDateEdit* DateTARIH = nullptr;
    QPushButton *BtnKYBN = nullptr, *BtnHDBN = nullptr, *BtnUYGULA = nullptr;
    // the chosen accounts' keys (the edits' tags)
    double KaynakKodu = 0, HedefKodu = 0;

    void KaynakBul() { hesapSec(true); }
    void HedefBul() { hesapSec(false); }
    // The rate of one side on the transfer date: 1 for the local currency.
    void PariteAyarla(bool Kaynak, bool Hedef);
    void PariteHesapla();
    void HedefTutarHesapla();
    // Checks, then writes the pair; false when refused or failed.
    bool TransferUygula();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void hesapSec(bool Kaynak);
    bool gosterildi_ = false;
};
