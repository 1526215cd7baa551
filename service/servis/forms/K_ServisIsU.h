#pragma once
// "Servis İşçilik Kayıt": the labour rows of SERVISIS on D_Servis->Servisis_Ds,
// the same dataset the labour search lists; closing leaves it open for it.
#include "company/KartYardim.h"

class QAction;
class TJvDBCalcEdit;
class TsDBEdit;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_ServisIsF : public TKartF {
    Q_OBJECT
public:
    explicit TK_ServisIsF(QWidget* owner = nullptr);
    ~TK_ServisIsF() override;

    TsDBEdit *DBEditBLISKODU = nullptr, *DBEditADI = nullptr, *DBEditACIKLAMA = nullptr;
    TJvDBCalcEdit* DBEditFIYATI = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction* Kapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    bool gosterildi_ = false;
};
