#pragma once
// The currency card: the currencies of the year database (DOVIZ) with their
// names, symbols, small units and current rates, edited through the general
// data module's D_Genel->Doviz_Ds. Closing it reloads the currency lists of
// every open form; it takes part in the switching among the currency forms.
#include "company/KartYardim.h"
#include "platform/db/DataSource.h"

class QAction;
class QGroupBox;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TZTFormHeader;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_DovizF : public TKartF {
    Q_OBJECT
public:
    explicit TK_DovizF(QWidget* owner = nullptr);
    ~TK_DovizF() override;

    db::DataSource Doviz_S;
    TZTFormHeader* ZTFormHeader1 = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    TsDBEdit *DBEdit1 = nullptr, *DBEditSIMGE = nullptr, *DBEditOZEL = nullptr, *DBEditNOT1 = nullptr,
             *DBEditNOT2 = nullptr, *DBEditKCBIRIM = nullptr, *DBEditKCSIMGE = nullptr;
    TsDBRadioGroup *DBRadioORAN = nullptr, *DBRadioHASSAS = nullptr;
    TsDBCheckBox* DBCheckGUNLUK = nullptr;
    QGroupBox* GroupBoxKUR = nullptr;
    TsDBDateEdit* DBDateTARIH = nullptr;
    TJvDBCalcEdit *RxDBALIS = nullptr, *RxDBSATIS = nullptr;
    TZtDBNavigator* DBNavigator1 = nullptr;
    QAction *KurGiris = nullptr, *KurAra = nullptr, *Kapat = nullptr, *UcSifir = nullptr;

    void FormShow();
    void KurGirisExecute();
    void KurAraExecute();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    bool gosterildi_ = false;
};

extern TK_DovizF* K_DovizF;
