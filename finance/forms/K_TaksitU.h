#pragma once
// The instalment plan card: stored plans edited on two pages, split into
// their detail rows ("Tk.Oluştur") and, in apply mode (TaksitBelgeModu set
// by the opener), applied to the current account ("Yeni Taksitlendirme").
// The rules are D_Taksit's; the card binds and shows.
#include "company/KartYardim.h"
#include "finance/D_Taksit.h"

class QAction;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBEdit;
class TsDBRadioGroup;
class TZTRXDBGrid;
class TZtDBNavigator;

// Set by an opener around the modal call: the card applies plans.
extern bool TaksitBelgeModu;

class TK_TaksitF : public TKartF, private ITaksitKarti {
    Q_OBJECT
public:
    explicit TK_TaksitF(QWidget* owner = nullptr);
    ~TK_TaksitF() override;

    QTabWidget* PageControl1 = nullptr;
    TsDBEdit *PLAN_ADI = nullptr, *DBEditTAKSIT = nullptr, *DBEditKSTMIK = nullptr, *DBEditACIKLAMA = nullptr,
             *DBEditOZELKOD = nullptr;
    TJvDBCalcEdit *DBEditTOPLAM = nullptr, *DBEditPESINAT = nullptr;
    TsDBComboBox *DBComboKUSURAT = nullptr, *DBComboADET = nullptr, *DBComboKASA = nullptr, *DBComboISTURU = nullptr,
                 *DBComboBANKA = nullptr, *DBComboAY = nullptr, *DBComboGUN = nullptr, *DBComboDOVIZ = nullptr;
    TsDBRadioGroup *DBRadioTUTARTURU = nullptr, *DBRadioKSTEKLE = nullptr, *DBRadioKPBDVZ = nullptr;
    TsDBCheckBox* DBCheckBRCLNDR = nullptr;
    QLabel *LabelKASA = nullptr, *LabelBANKA = nullptr, *LabelTOPLAM = nullptr, *LabelBIRIM = nullptr;
    QWidget *GroupBoxDOVIZ = nullptr, *PanelBELGE = nullptr;
    QDateEdit *DateILKTAKSIT = nullptr, *DateISLEM = nullptr;
    QPushButton *Taksitlendir2Btn = nullptr, *TkBirlestirBtn = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction *TaksitAra = nullptr, *Taksitlendir1 = nullptr, *Taksitlendir2 = nullptr, *TkBirlestir = nullptr,
            *SenetBsm = nullptr, *Kapat = nullptr, *UcSifir = nullptr;

    void FormShow();
    void Taksitlendir1Execute();
    void IQGrap2Click();
    // "Senet Bsm.": the serial notes of the stored plan.
    void SenetBsmExecute();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Odakla(int Sayfa, const QString& Alan) override;
    void PlanGorunumu() override;
    void ToplamGoster(const QString& Toplam, const QString& Birim) override;
    bool KasaGorunur() const override;
    bool BankaGorunur() const override;
    void tarihleriAl();

    db::DataSource Taksit_S, TaksitDt_S;
    bool gosterildi_ = false, buyukHarfYaziyor_ = false;
};

extern TK_TaksitF* K_TaksitF;
