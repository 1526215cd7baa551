#pragma once
// The stock card: one stock card (STOK) with its currency prices, warehouse
// rows, price statistics and balances, edited on D_Stok->Stok_Ds; the hub
// through which the user moves between the stock forms.
//
// Hand-over between the stock forms: a jump shows its target modally with
// StokFormHedef 21; a target already showing below the card is reached by
// setting FormZinciriKapat and StokFormHedef to its code and closing, and
// each form the chain passes closes until the one whose code it names.
#include "company/KartYardim.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"

#include <QList>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TJvCalcEdit;
class TJvDBCalcEdit;
class TsDBCheckBox;
class TsDBComboBox;
class TsDBEdit;
class TZTRXDBGrid;
class TZtDBNavigator;

class TK_StokF : public TKartF {
    Q_OBJECT
    Q_PROPERTY(bool YeniKayit MEMBER YeniKayit)
public:
    explicit TK_StokF(QWidget* owner = nullptr);
    ~TK_StokF() override;

    bool YeniKayit = false;

    QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet6 = nullptr, *TabSheetDepo = nullptr,
            *TabSheet3 = nullptr, *TabSheet4 = nullptr, *TabSheet8 = nullptr, *TabSheet5 = nullptr,
            *TabSheet7 = nullptr, *TabSheetdVZIST = nullptr;
    TsDBEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr, *DBEdit27 = nullptr;
    TsDBComboBox *DBComboBox1 = nullptr, *DBComboALTGRUP = nullptr, *DBComboBIRIMI = nullptr,
                 *DBComboDOVIZ = nullptr, *DBComboDEPO = nullptr;
    QLabel* Image1 = nullptr;
    TsDBCheckBox *DBCheckDVZKUL = nullptr, *DBCheckDEPOKUL = nullptr, *DBCheckSIP = nullptr;
    QGroupBox *GroupBoxDVZ = nullptr, *GroupBox2 = nullptr, *GroupBoxDEVIR = nullptr, *GroupBoxDEPO = nullptr,
              *GroupBoxSIP = nullptr, *GroupKPBIST = nullptr, *GroupDVZIST = nullptr;
    QComboBox *ComboDOVIZ1 = nullptr, *ComboDOVIZ2 = nullptr;
    QCheckBox* CheckKPBDVZAYIR = nullptr;  // "KPB ve Döviz hareketleri toplamlarını ayır"
    QPushButton *IQGrap2 = nullptr, *BtnKodDegistir = nullptr, *BtnBarkod = nullptr;
    QWidget* PanelSrErisim = nullptr;
    QList<QLabel*> FiyatEtiketleri;        // "Alış - 1" .. "Alış - 4", "Satış - 1" .. "Satış - 4"
    QList<TJvCalcEdit*> KpbIstatistik, DvzIstatistik;
    QList<QLabel*> DvzIstatistikSimge;
    // The nineteen labels of "Stok Durumu" by name: LblKPBMIKDEVIR .. LblDEVIRTOPLAM.
    QLabel* Bakiye(const char* Ad) const;
    TZTRXDBGrid *GridStDvz = nullptr, *GridStDepo = nullptr, *GridStokDvz = nullptr, *GridStokDepo = nullptr;
    db::MemDataSet StDvz_T, StDepo_T;
    db::DataSource StDvz_S, StDepo_S;
    QAction *Kartbul = nullptr, *StHrk = nullptr, *StHrkleri = nullptr, *StKartlari = nullptr, *StGCRp = nullptr,
            *SeriNo = nullptr, *Envanter1 = nullptr, *Envanter2 = nullptr, *Kopyala = nullptr, *Kapat = nullptr,
            *UcSifir = nullptr;

    // Offered to the data module while the card shows.
    void BakiyeTemizle();
    void DBComboBox1Exit();
    void DBComboDEPOExit();
    void DBComboDOVIZExit() {}

    void ShowRoutine();
    void KartBul();            // F6
    void KopyalaClick();
    void BarkodOlusturClick();
    void FotoEkle(const QString& Dosya);
    void FotoGoster();
    void FotoKaldir();
    void KodDegistir();
    void ComboDOVIZ1Change();
    void FiyatBasligiDegistir(int i, const QString& Baslik);
    void KpbIstatistikGoster();
    void DvzIstatistikGoster();
    void StokBakiyeGoster();   // "Stok Bakiyelerini Göster"
    void DovizBakiyeGoster();  // "Bky.Göster" on "Döviz"
    void DepoBakiyeGoster();   // "Bky.Göster" on "Depo"
    // Sequential access: 0 first, 1 previous, 2 next, 3 last.
    void SiraliErisim(int Yon);
    void SrErisimOBJAyar();
    // A jump by its action (StHrk, StKartlari ...).
    void Atla(QAction* Eylem);
    void DevirGirisi(bool Doviz);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    bool kapanabilir() override;

private:
    void kur();
    void kancalar(bool Bagla);
    bool kartDuzenleniyor() const;
    void dovizObjeleri(int Durum);
    void depoObjeleri(int Durum);
    void sipObjeleri(int Durum);
};

extern TK_StokF* K_StokF;

// The stock card on the row Stok_Ds stands on (a new card with YeniKayit),
// after the card right STOK_GOR; false when the right is missing.
bool StokKartiGoster(bool YeniKayit);

// The list a stock list or report shows below the card while its open flag
// is set, for the card's sequential access (the last one set wins).
void StokSiraliListeKaydet(const bool* AcikBayragi, db::DataSet* Liste);
