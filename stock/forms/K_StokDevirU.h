#pragma once
// The carry-over entry of the stock card: the card's opening balance as one
// carry-over movement, in local money (" KPB Devir Girişi ") or in one
// currency (" Döviz Devir "); the card sets DovizDevri before showing it.
#include "ui/forms/ZtFormBaseU.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class TJvCalcEdit;

class TK_StokDevirF : public TZtFormBaseF {
    Q_OBJECT
    Q_PROPERTY(bool DovizDevri MEMBER DovizDevri)
public:
    explicit TK_StokDevirF(QWidget* owner = nullptr);
    ~TK_StokDevirF() override;

    bool DovizDevri = false;
    QGroupBox *GroupKPB = nullptr, *GroupDVZ = nullptr;
    TJvCalcEdit *RxCalcKPBTUTAR = nullptr, *RxCalcKPBMIKTAR = nullptr, *RxCalcDVZTUTAR = nullptr,
                *RxCalcDVZMIKTAR = nullptr;
    QComboBox* ComboDOVIZ = nullptr;
    QPushButton *BtnKPBUygula = nullptr, *BtnDVZUygula = nullptr;

    // "İşlemi Uygula" (local money) and "Uygula" (currency).
    void Uygula(bool Doviz);

protected:
    void showEvent(QShowEvent* e) override;
};
