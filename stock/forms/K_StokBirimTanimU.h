#pragma once
// The stock units: name, international code picked from the code list and
// the decimals of their quantities on printed invoices, over D_Stok->Birim_Ds.
#include "company/KartYardim.h"

class QLabel;
class TsDBEdit;
class TsDBRadioGroup;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBBtnEdit;
class TZtDBNavigator;

class TK_StokBirimTanimF : public TKartF {
    Q_OBJECT
public:
    explicit TK_StokBirimTanimF(QWidget* owner = nullptr);
    ~TK_StokBirimTanimF() override;

    TZTFormHeader* ZTFormHeader1 = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    TsDBEdit* DBEditBIRIMI = nullptr;
    TZtDBBtnEdit* DBEditINT_BIRIM_KODU = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    TsDBRadioGroup* DBRadioGroupHASSASIYET = nullptr;
    QLabel* LabelNot = nullptr;

    // The international code's button: the picker on "evrenselBirimKodlari".
    void UluslararasiKodSec();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool kapanabilir() override;
};
