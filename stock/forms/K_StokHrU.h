#pragma once
// The stock movement entry: single movements (STOKHR) of one stock card on
// D_Stok->StokHr_Ds. Made once and kept hidden; the menu, the stock card
// and the movement report show it modally. Its conversion methods run the
// data module's routines, so they work hidden as well.
#include "company/KartYardim.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TsDBText;
class TZTRXDBGrid;

class TK_StokHrF : public TKartF {
    Q_OBJECT
public:
    explicit TK_StokHrF(QWidget* owner = nullptr);
    ~TK_StokHrF() override;

    // Set by the stock movement report before it shows the form for a row of its list.
    bool SiraliErisim = false;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
    TsDBDateEdit* DBDateEdit1 = nullptr;
    TsDBEdit *DBEditEVRAK_NO = nullptr, *DBEditOZEL_KODU = nullptr;
    TJvDBCalcEdit *RxDBMik = nullptr, *RxDBMik2 = nullptr, *RxDBKPB = nullptr, *RxDBDVZ = nullptr;
    QPushButton *BtnKPBListe = nullptr, *BtnDVZListe = nullptr, *BitBtnKur = nullptr, *BtnCari = nullptr;
    TsDBRadioGroup *DBRadioKPBDVZ = nullptr, *DBRadioIS_TURU = nullptr;
    TsDBCheckBox *DBCheckDVZKUL = nullptr, *DBCheckDVZ_HSISLE = nullptr, *DBCheckDEPOKUL = nullptr;
    TsDBComboBox *DBComboDOVIZ = nullptr, *DBComboDEPO = nullptr;
    QGroupBox *GroupDovizFiyat = nullptr, *GroupDovizTutar = nullptr, *GroupDepo = nullptr, *GroupCari = nullptr;
    QLabel *LabelBIRIM2 = nullptr, *LabelKartDoviz = nullptr;
    TsDBText* DBTextBIRIM2 = nullptr;
    QWidget* PanelSrErisim = nullptr;
    TZTRXDBGrid* DBGrid1 = nullptr;
    QAction *Bul = nullptr, *StokKarti = nullptr, *CariBul = nullptr, *Kur = nullptr, *UcSifir = nullptr,
            *Kapat = nullptr;

    // Called from outside the form too (the rate dialog, the carry-overs).
    void Kuraktar();
    void Kurlacarp();
    void RxDBMikChange(QObject* Sender);
    void SHDovizObjAyar();
    void SHDepoObjAyar();

    void BulClick();        // F6
    void CariBulClick();    // F5
    void FiyatListesi(bool Doviz);
    void KurClick();        // Ctrl+K
    void StokKartiClick();
    void KpbDvzChange(bool Doviz);
    void DovizIslemiClick(bool On);
    void DovizHesabaClick(bool On);
    void DovizComboChange();
    void DepoKullanClick(bool On);
    void Miktar2Change();
    void FiyatChange(bool Doviz);
    // 0 first, 1 previous, 2 next, 3 last row of the movement report's list.
    void SiraliErisimClick(int Yon);
    void StokBilgiTemizle();

protected:
    void showEvent(QShowEvent* e) override;
    bool kapanabilir() override;

private:
    void kancalar(bool Bagla);
    void birim2Goster(bool On);
    void dovizAyarla();
    QList<TsDBText*> kartAlanlari_;
};

// The one instance: made hidden at deferred start-up (the shell's kept
// forms, registered by StokFormlariKaydet) and freed at shutdown.
extern TK_StokHrF* K_StokHrF;
// The instance, made hidden when it is missing; null when the form is not registered.
TK_StokHrF* StokHrFormu();
// Shows the instance modally.
void StokHrGoster();
