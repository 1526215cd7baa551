#pragma once
// "Taksit Tutar Aktarma": a paid instalment whose paid amount differs from
// its plan, the current row of D_Cari->CariHr_Ds. The difference either
// stays, or is carried to the plan's following open instalments (an
// overpayment closes them in turn and reduces the next, an underpayment
// grows the next); an underpaid last instalment may get a new one. What
// one "Uygula" writes commits together or not at all.
#include "ui/forms/ZtFormBaseU.h"

#include <QString>

class QLabel;
class QPushButton;
class TsDBRadioGroup;

class TK_TaksitOdemeF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_TaksitOdemeF(QWidget* owner = nullptr);

    bool KPBDVZ = true;     // the difference is in local money
    double TaksitFark = 0;  // planned - paid: above 0 an underpayment
    QLabel *LabelMESAJ = nullptr, *LabelUNVANI = nullptr, *LabelADSOYAD = nullptr;
    TsDBRadioGroup* RadioDRM = nullptr;  // 0 carry to the next instalment, 1 close as it is
    QPushButton* BitBtn1 = nullptr;      // "Uygula"

    // "Uygula": true when the dialog may close.
    bool Uygula();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void durumAyarla();
    bool aktar();
    bool yeniTaksit();
    bool gosterildi_ = false;
};

// The dialog shown modally on the current movement, for the movement rules.
void TaksitOdemeGoster();
