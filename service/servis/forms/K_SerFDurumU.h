#pragma once
// "Servis Fiş Durum Kaydı": the slip states of SERVIS_FISDURUM on
// D_Servis->FisDurum_Ds; closing closes the dataset.
#include "company/KartYardim.h"

class QAction;
class TsDBEdit;
class TsDBMemo;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_SerFDurumF : public TKartF {
    Q_OBJECT
public:
    explicit TK_SerFDurumF(QWidget* owner = nullptr);
    ~TK_SerFDurumF() override;

    TsDBEdit *DBEditBLSFDKODU = nullptr, *DBEditFIS_DURUMU = nullptr;
    TsDBMemo* DBMemoACIKLAMA = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction* Kapat = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    bool gosterildi_ = false;
};
