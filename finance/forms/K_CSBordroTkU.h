#pragma once
// "Toplu Çek/Senet Girişi": a series of equal papers with stepped due dates
// appended to the slip's rows, each through the slip's row rules.
#include "ui/forms/ZtFormBaseU.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TJvCalcEdit;
class TK_CSBordroF;
class TZTFormHeader;

class TK_CSBordroTkF : public TZtFormBaseF {
    Q_OBJECT
public:
    // Works on the slip that exists (K_CSBordroF).
    explicit TK_CSBordroTkF(QWidget* owner = nullptr);
    ~TK_CSBordroTkF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QComboBox *ComboISTURU = nullptr, *ComboEVRAKTIPI = nullptr, *ComboDVZBRM = nullptr;
    QLineEdit* EditBANKA = nullptr;
    QDateEdit *DateVADE = nullptr, *DateISLEM = nullptr;
    QSpinBox *SpinAY = nullptr, *SpinGUN = nullptr, *SpinADET = nullptr;
    QRadioButton *RadioKPB = nullptr, *RadioDVZ = nullptr;
    TJvCalcEdit *CalcKPB = nullptr, *CalcDVZ = nullptr, *CalcALIS = nullptr, *CalcSATIS = nullptr;
    QGroupBox *GroupKPBDVZ = nullptr, *GroupDOVIZ = nullptr;
    QCheckBox *CheckDVZKUL = nullptr, *CheckDVZHSISLE = nullptr;
    QPushButton *BtnUygula = nullptr, *BtnIptal = nullptr;

    // Set while a conversion runs: the change handlers start none meanwhile.
    bool KurlarHesaplaniyor = false;

    void TurDegisti();
    void KurAl();
    void DovizDegisti();
    void KurlaCarp();
    void UygulaClick();

private:
    // A transaction date is given; else the warning, both amounts 0.
    bool tarihVar();
    TK_CSBordroF* bordro_;
};

// The dialog while it is shown.
extern TK_CSBordroTkF* K_CSBordroTkF;
