#pragma once
// The bank movement card: one BANKAHR row of one account on
// D_Banka->BankaHr_Ds. It opens blank from the menu (F5 picks the account
// and starts a new row) or, from the movement list, on the listed row with
// the list's rows reachable one by one. Rows posted by another module keep
// that module's fields locked; a cheque row offers the states of its
// direction. The saving rules are the bank module's; while shown the card
// answers the module through IBankaHrKarti.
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

// How the movement list opens the card (BankaHrAcilis).
inline const char* const kBankaHrAramadan = "BANKAHR_ARAMA";

class TK_BankaHrkF : public TKartF, public IBankaHrKarti {
    Q_OBJECT
    Q_PROPERTY(bool SiraliErisim MEMBER SiraliErisim)
public:
    explicit TK_BankaHrkF(QWidget* owner = nullptr);
    ~TK_BankaHrkF() override;

    // The list's rows may be walked from the card.
    bool SiraliErisim = false;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    TsDBText *DBTextBLBKKODU = nullptr, *DBTextBANKA_ADI = nullptr, *DBTextSUBESI = nullptr, *DBTextHESAP_NO = nullptr,
             *DBTextHESAP_TURU = nullptr, *DBText1 = nullptr;
    TsDBEdit *DBEdit3 = nullptr, *DBEditEN = nullptr, *DBEdit1 = nullptr;
    TsDBDateEdit *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr, *DBDateEdit3 = nullptr;
    TsDBComboBox *DBComboBox1 = nullptr, *DBComboBox2 = nullptr;
    TsDBRadioGroup* DBRadioGroup2 = nullptr;
    QGroupBox *GroupBoxTUTAR = nullptr, *GroupBoxCS = nullptr;
    TJvDBCalcEdit *RxDBTUTAR = nullptr, *RxDBKPB = nullptr;
    QLabel *LabelHESAP = nullptr, *LabelPARA = nullptr;
    QWidget* PanelSRER = nullptr;
    QToolButton *ZtWinFIRST = nullptr, *ZtWinPRIOR = nullptr, *ZtWinNEXT = nullptr, *ZtWinLAST = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction *Bul = nullptr, *KartAc = nullptr, *UcSifir = nullptr, *Kapat = nullptr;

    // ---- what the bank module calls
    void TarihleriBugun() override;
    void DovizKilitAyarla() override;
    void Odakla(const QString& Alan) override;

    void BulExecute();
    void KartAcExecute();
    void DovizObjAyar();
    void HrObjAyarla();
    // 0 first, 1 prior, 2 next, 3 last row of the list.
    void SiraliGit(int Yon);

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    void formShow();
    bool gosterildi_ = false;
};
