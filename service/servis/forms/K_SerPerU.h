#pragma once
// "Servis Personel Kayıt": the service staff of SERPER on D_Servis->SerPer_Ds,
// whose names the slip card's two staff combos offer. The name checks and
// the key are the data module's; the card focuses the edit a check names.
#include "company/KartYardim.h"

class QAction;
class QLabel;
class QPushButton;
class QStatusBar;
class TsDBEdit;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_SerPerF : public TKartF {
    Q_OBJECT
public:
    explicit TK_SerPerF(QWidget* owner = nullptr);
    ~TK_SerPerF() override;

    TsDBEdit *DBEditBLSPKODU = nullptr, *DBEditADI = nullptr, *DBEditSOYADI = nullptr, *DBEditGOREVI = nullptr,
             *DBEditACIKLAMA = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QPushButton* ZtWinButtonKayitSayisi = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPanel1 = nullptr, *StatusPanel2 = nullptr;
    QAction* Kapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    bool gosterildi_ = false;
};
