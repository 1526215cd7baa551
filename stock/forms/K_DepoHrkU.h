#pragma once
// The warehouse transfer entry: one DEPOHR row moves a quantity of one stock
// from one warehouse to another, on D_Stok->DepoHr_Ds. The data module's
// transfer rules check and save it with the warehouses' totals; this form
// shows the stock's remaining quantity per warehouse (D_Stok->Depo_T).
#include "company/KartYardim.h"

class QAction;
class QLabel;
class QPushButton;
class TJvDBCalcEdit;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBText;

class TK_DepoHrkF : public TKartF {
    Q_OBJECT
public:
    explicit TK_DepoHrkF(QWidget* owner = nullptr);
    ~TK_DepoHrkF() override;

    TsDBText *DBTextBLDHKODU = nullptr, *DBTextSTKODU = nullptr, *DBTextSTCINSI = nullptr;
    TsDBDateEdit* DBDateEdit1 = nullptr;
    TJvDBCalcEdit* RxDBMik = nullptr;
    TsDBEdit *DBEditOZEL_KODU = nullptr, *DBEditACIKLAMA = nullptr;
    TsDBComboBox *DBComboBox1 = nullptr, *DBComboBox2 = nullptr;
    QWidget* PanelBilgi = nullptr;
    QLabel* LabelMiktar = nullptr;
    QPushButton* BtnUygula = nullptr;
    QAction *Uygula = nullptr, *StokBul = nullptr, *StokKarti = nullptr, *Yeni = nullptr, *Sil = nullptr,
            *Iptal = nullptr, *Kapat = nullptr;

    void StokBulClick();     // F5
    void StokKartiClick();
    // Source and destination chosen: codes copied, the source's remaining quantity shown.
    void DBComboBox1Change();
    void DBComboBox2Change();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    void kancalar(bool Bagla);
};
