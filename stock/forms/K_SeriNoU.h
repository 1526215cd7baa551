#pragma once
// The serial-number movements of one stock card, entered by hand: one
// SERINO row per serial number going in or out, on D_Stok->SeriNo_Ds.
#include "company/KartYardim.h"

class QAction;
class QComboBox;
class QTabWidget;
class TJvDBCalcEdit;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TsDBText;
class TZTRXDBGrid;

class TK_SeriNoF : public TKartF {
    Q_OBJECT
public:
    explicit TK_SeriNoF(QWidget* owner = nullptr);
    ~TK_SeriNoF() override;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    TsDBText* DBTextMODUL_C = nullptr;
    TsDBEdit *DBEdit2 = nullptr, *DBEditANASERINO = nullptr, *DBEditOZEL_KODU = nullptr, *DBEditACIKLAMA = nullptr,
             *DBEditCARIKODU = nullptr;
    TsDBDateEdit *DBDateEdit1 = nullptr, *DBDateEdit2 = nullptr;
    TsDBRadioGroup* DBRadioIS_TURU = nullptr;
    TJvDBCalcEdit* RxDBDONUSUM = nullptr;
    TsDBComboBox *DBComboMARKASI = nullptr, *DBComboMODELI = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    QAction *StBul = nullptr, *SnBul = nullptr, *TopluSN = nullptr, *CariBul = nullptr, *MarkaKaydi = nullptr,
            *ModelKaydi = nullptr, *UcSifir = nullptr, *Kapat = nullptr;

    void StBulClick();    // F6
    void SnBulClick();    // F7
    void TopluSNClick();  // F8
    void CariBulClick();  // F5
    // The brand's models into the model combo (leaving the brand combo).
    void MarkaExit();
    void StokBilgiTemizle();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void seriNolariAc(const QString& Ek = {}, const QVariant& BlSrKodu = {});
    void markalariYukle();
    QList<TsDBText*> kartAlanlari_;
};

extern TK_SeriNoF* K_SeriNoF;
