#pragma once
// The stock packages: a named bundle (STOK_PAKET on D_Stok->Paket_Ds) with
// its lines of stocks, quantities and prices (STOK_PAKETDT on PaketDt_Ds).
#include "company/KartYardim.h"

class QAction;
class QPushButton;
class TJvDBCalcEdit;
class TsDBEdit;
class TZTRXDBGrid;

class TK_StokPaketF : public TKartF {
    Q_OBJECT
public:
    explicit TK_StokPaketF(QWidget* owner = nullptr);
    ~TK_StokPaketF() override;

    TsDBEdit *DBEditKODU = nullptr, *DBEditADI = nullptr, *DBEditBARKODU = nullptr, *DBEditSTOKKODU = nullptr,
             *DBEditCINSI = nullptr;
    TJvDBCalcEdit *RxDBMIKTARI = nullptr, *RxDBFIYATI = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    QPushButton* BtnStokBul = nullptr;
    QAction* StokBul = nullptr;

    // "Stok Kartı Bul (F6)": the picked stock into the current line.
    void StokBulClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

extern TK_StokPaketF* K_StokPaketF;
