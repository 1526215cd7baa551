#pragma once
// The cheque and note card: one cheque or promissory note with its dates,
// number, banks, amounts, parties, payer or guarantor, endorsements and
// notes, and its state with the cash desk or bank account the state needs,
// on the working record D_CekSen->CekSen_Ds. The saving rules and postings
// are the cheque module's; while shown the card answers it through
// ICekSenKarti.
#include "company/KartYardim.h"
#include "finance/FinansOrtak.h"

class QAction;
class QGroupBox;
class QLabel;
class QTabWidget;
class QToolButton;
class TJvDBCalcEdit;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TsDBText;
class TZTFormHeader;
class TZtDBNavigator;

// The card opens on a new record (no caller sets it).
extern bool CekSenYeniKayit;

class TK_CekSenF : public TKartF, public ICekSenKarti {
    Q_OBJECT
public:
    explicit TK_CekSenF(QWidget* owner = nullptr);
    ~TK_CekSenF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    TsDBEdit *DBEditEVRAK_TURU = nullptr, *DBEditEVRAK_NO = nullptr, *DBEditASIL_ALC = nullptr, *DBEditKESIDE = nullptr,
             *DBEditEVRAK_BANKA = nullptr, *DBEditBANKA_SUBE = nullptr, *DBEditBANKA_HESNO = nullptr;
    TsDBText* DBTextBLCSKODU = nullptr;
    QLabel* LabelKESIDE = nullptr;
    TsDBDateEdit *DBDateTARIHI = nullptr, *DBDateODEME_GUNU = nullptr, *DBDateODEME_TARIHI = nullptr;
    TsDBComboBox *DBComboEVRDRM = nullptr, *DBComboKASA = nullptr, *DBComboBANKA = nullptr, *DBComboDOVIZ = nullptr;
    QGroupBox *GroupKASA = nullptr, *GroupBoxBANKA1 = nullptr, *GroupBoxKPB = nullptr, *GroupBoxDVZ = nullptr,
              *GroupBoxGL = nullptr, *GroupBoxGD = nullptr, *GroupBoxOK = nullptr, *GroupBoxKEF = nullptr,
              *GroupBoxNOT = nullptr, *GroupBoxCIRO = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    TJvDBCalcEdit *RxDBKPB = nullptr, *RxDBDVZ = nullptr;
    TsDBRadioGroup* DBRGKPBDVZ = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction *Kapat = nullptr, *UcSifir = nullptr;

    // ---- what the cheque module calls
    void IlkSayfa() override;
    void Odakla(const QString& Alan) override;
    void DurumDegisti() override { DBComboEVRDRMChange(); }
    void BankaKartiAc() override { SpeedButton1Click(); }

    virtual void ObjAyarla();
    virtual void DBComboEVRDRMChange();
    void KurAktar();
    void KurlaCarp();
    void DBComboDOVIZChange();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;
    virtual void formShow();
    void tutarDegisti(TJvDBCalcEdit* Edit);
    bool gosterildi_ = false;
};
