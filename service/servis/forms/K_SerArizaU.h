#pragma once
// "Servis Arıza Kaydı": the fault codes of SERVIS_ARIZA on D_Servis->SerAriza_Ds;
// closing closes the dataset.
#include "company/KartYardim.h"

class QAction;
class TsDBEdit;
class TsDBMemo;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_SerArizaF : public TKartF {
    Q_OBJECT
public:
    explicit TK_SerArizaF(QWidget* owner = nullptr);
    ~TK_SerArizaF() override;

    TsDBEdit *DBEditBLSAKODU = nullptr, *DBEditARIZA_KODU = nullptr;
    TsDBMemo* DBMemoARIZA = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction* Kapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    bool gosterildi_ = false;
};
