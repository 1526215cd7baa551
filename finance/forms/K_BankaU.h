#pragma once
// The bank account card: the BANKA rows with their identity and contact
// data, the POS settings and terms (SLIP_DETAY), the company credit cards
// (KKARTI_DETAY), the cheque-book range and the use of official holidays,
// on D_Banka->Banka_Ds. The checks are the bank module's; the card shows its
// groups by the switches and clamps the day and rate inputs. While shown it
// answers the module through IBankaKarti.
#include "company/KartYardim.h"
#include "finance/FinansOrtak.h"

class QAction;
class QGroupBox;
class QTabWidget;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBEdit;
class TsDBRadioGroup;
class TsDBText;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_BankaF : public TKartF, public IBankaKarti {
    Q_OBJECT
public:
    explicit TK_BankaF(QWidget* owner = nullptr);
    ~TK_BankaF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    TsDBEdit *DBEdit5 = nullptr, *DBEdit8 = nullptr, *DBEdit4 = nullptr, *DBEdit3 = nullptr, *DBEdit2 = nullptr,
             *DBEdit1 = nullptr, *DBEdit9 = nullptr, *DBEdit6 = nullptr, *DBEdit7 = nullptr, *DBEdit10 = nullptr,
             *DBEdit11 = nullptr, *DBEdit12 = nullptr, *DBEdit13 = nullptr;
    TsDBComboBox* DBHESAP = nullptr;
    TsDBText* DBText5 = nullptr;
    TsDBCheckBox *DBCheckPOS = nullptr, *DBCheckBox1 = nullptr, *DBCheckKK = nullptr, *DBCheckCEK = nullptr;
    QGroupBox *GroupBoxPOS = nullptr, *GroupBoxKK = nullptr, *GroupBoxCEK = nullptr, *GroupBoxSLIP = nullptr;
    QWidget* PanelPRV = nullptr;
    TsDBRadioGroup* DBRadioGroup1 = nullptr;
    TsDBEdit *DBEdit14 = nullptr, *DBEdit15 = nullptr, *DBEdit16 = nullptr, *DBEdit17 = nullptr, *DBEdit18 = nullptr,
             *DBEdit24 = nullptr, *DBEdit25 = nullptr, *DBEdit26 = nullptr;
    TZTRXDBGrid *DBGridSLIP = nullptr, *DBGridKK = nullptr;
    TZtDBNavigator *DBNavigator1 = nullptr, *DBNavigatorSLIP = nullptr, *DBNavigatorKK = nullptr;
    QAction *mail = nullptr, *Web = nullptr, *Tel = nullptr, *Kapat = nullptr;

    // ---- what the bank module calls
    void Odakla(const QString& Alan) override;
    void GruplariAyarla() override;
    void AdSaltOkunur(bool SaltOkunur) override;

    void MailExecute();
    void WebExecute();
    // The clamp of a day or rate text: a whole number above Tavan becomes Tavan.
    static QString Kirp(const QString& Metin, int Tavan);

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    void formShow();
    void anahtar(TsDBCheckBox* Kutu);
    bool gosterildi_ = false;
};
