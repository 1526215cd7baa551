#pragma once
// The driver card "Şoför Kayıt": the NAK_SOFOR rows on D_Nakliye->Sofor_Ds,
// browsing every driver; the checks, the key, the delete question and the
// commits are the transport module's. "Bul" (F7) finds a driver through the
// driver search; the custom fields of "NAK_SOFOR" have their own page.
#include "company/KartYardim.h"
#include "service/nakliye/D_NakliyeU.h"

class QAction;
class QLabel;
class QPushButton;
class QTabWidget;
class TsDBDateEdit;
class TsDBEdit;
class TsDBMemo;
class TZTFormHeader;
class TZTOzelAlan;
class TZtDBNavigator;

class TK_NakSofF : public TKartF, public INakSofKarti {
    Q_OBJECT
public:
    explicit TK_NakSofF(QWidget* owner = nullptr);
    ~TK_NakSofF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    TsDBEdit *DBEditADI = nullptr, *DBEditSOYADI = nullptr, *DBEditTEL1 = nullptr, *DBEditTEL2 = nullptr,
             *DBEditEVTEL = nullptr, *DBEditFAX = nullptr, *DBEditCEPTEL = nullptr, *DBEditARAC_TEL = nullptr,
             *DBEditPLAKA = nullptr, *DBEditOZEL_KODU = nullptr;
    TsDBDateEdit* DBDateEditKY_TARIHI = nullptr;
    TsDBMemo *DBMemoADRES = nullptr, *DBMemoNOT1 = nullptr;
    TZTOzelAlan* ZTOzelAlan1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QAction *Bul = nullptr, *Kapat = nullptr;

    void Odakla(const QString& Alan) override;
    // F7: refused while a driver is edited; else the search, and the card
    // stands on the chosen driver.
    void BulExecute();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    bool gosterildi_ = false;
};
