#pragma once
// The cash transfer between desks: an amount moved from one cash desk to
// another, written as two KASAHR rows that hold each other's key
// (TR_BLKHKODU), through D_Kasa->KasaHr_Ds. The form is not data-aware;
// each transfer is one transaction.
#include "ui/forms/ZtFormBaseU.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TJvCalcEdit;
class TZTFormHeader;

extern bool KasaTrFAcik;

class TK_KasaTrF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TK_KasaTrF(QWidget* owner = nullptr);
    ~TK_KasaTrF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QDateEdit* RxDateEdit1 = nullptr;
    QComboBox *ComboKAYNAK = nullptr, *ComboHEDEF = nullptr, *ComboDOVIZ = nullptr;
    QLineEdit *EditEVRAKNO = nullptr, *EditOZELKOD = nullptr, *EditACIKLAMA = nullptr;
    TJvCalcEdit *RxCalcKPB = nullptr, *RxCalcDVZ = nullptr;
    QLabel* LabelParaSimge = nullptr;
    QCheckBox* CheckDOVIZ = nullptr;
    QGroupBox* RKPBDVZ = nullptr;  // "KPB" (0), "Döviz" (1)
    QGroupBox* GroupBoxDOVIZ = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QAction *SpeedKapat = nullptr, *UcSifir = nullptr;

    // The rates of the chosen currency and date (0 until fetched).
    double Alis = 0, Satis = 0;

    int KpbDvz() const;  // the radio group's index
    void SetKpbDvz(int Index);
    void TrDovizObjAyar();
    void KurAktar();
    void KurlaCarp();
    void CheckDOVIZClick();
    void ComboDOVIZChange();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    void formShow();
    bool yaz();
    QButtonGroup* kpbDvz_ = nullptr;
    bool serbest_ = true;
    bool gosterildi_ = false;
};
