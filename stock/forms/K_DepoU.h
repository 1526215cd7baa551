#pragma once
// The warehouse card: the warehouse list DEPO on D_Stok->Depo_Ds, with the
// button that opens a new transfer.
#include "company/KartYardim.h"

class QAction;
class QLabel;
class TsDBEdit;
class TsDBText;

class TK_DepoF : public TKartF {
    Q_OBJECT
public:
    explicit TK_DepoF(QWidget* owner = nullptr);
    ~TK_DepoF() override;

    TsDBText* DBTextBLDPKODU = nullptr;
    TsDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEditYETKILI = nullptr, *DBEditTEL = nullptr,
             *DBEditFAX = nullptr, *DBEditADRES1 = nullptr, *DBEditADRES2 = nullptr;
    QAction *DepoHrk = nullptr, *Kapat = nullptr;

    // "Dp.Tr.Hrk." (F5): a new transfer, once the card is saved.
    void DepoHrkExecute();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    void ac();
};
