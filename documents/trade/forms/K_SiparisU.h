#pragma once
// The order entry form: received and given orders. It edits the header row
// of D_Siparis->Siparis_Ds through bound controls and the working set of the
// data module (lines, rates, VAT rows); the save, the cancel and the delete
// are the data module's.
//
// States (SiparisDurum and the header's dataset state):
//   empty    SiparisButonayarla(0): data parts off; the account search and
//            "Yeni Sipariş" still work                  (SiparisDuzenle, a cancelled new order, a delete)
//   new      header in insert, SiparisDurum 1           (CariBulExecute after a pick)
//   loaded   header browsed, SiparisDurum 1             (SiparisDuzenle with AcilacakSiparisKodu)
//   editing  header in edit                             (any bound field or working-set change)
// Closing with a pending order asks (belgef::kapanabilir).
#include "documents/trade/D_SiparisU.h"
#include "documents/forms/BelgeFormTemeli.h"

class QToolButton;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBRadioGroup;
class TsDBText;

class TK_SiparisF : public belgef::TBelgeFormu<ISiparisFormu> {
    Q_OBJECT
public:
    explicit TK_SiparisF(QWidget* owner = nullptr);

    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabKDVONC = nullptr, *TabKDVSON = nullptr,
            *TabSheetDVZ = nullptr, *TabPAZ = nullptr, *TabFIYAT = nullptr;
    QWidget *TabAltToplam = nullptr, *TabDOVIZ = nullptr, *TabKDVDetay = nullptr, *TabIskonto = nullptr;
    TsDBEdit *DBEditSIPARIS_NO = nullptr, *DBEditSAATI = nullptr, *DBEditACIKLAMA = nullptr,
             *DBEditOZEL_KODU = nullptr, *DBEditKDV = nullptr, *DBEditNOT1 = nullptr, *DBEditNOT2 = nullptr,
             *DBEditPAZ_PERSONEL = nullptr;
    TsDBDateEdit *DBDateEditTARIHI = nullptr, *DBDateEditTES_TARIHI = nullptr, *DBDateEditVADESI = nullptr;
    TsDBText *DBTextBLSPKODU = nullptr, *DBTextPAZ_PERSONELK = nullptr;
    TsDBComboBox* DBComboGRUBU = nullptr;
    QToolButton *SpeedButton6 = nullptr, *SpeedButtonAciklama = nullptr, *SpeedButton16 = nullptr,
                *SpeedButton17 = nullptr, *SpeedYazdir = nullptr;
    TsDBCheckBox* DBCheckDIPNOT = nullptr;
    TsDBRadioGroup *DBRadioGroup1 = nullptr, *DBRadioGroup2 = nullptr;  // " KDV Durumu ", " Sipariş Durumu "
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    // the foreign discount totals of "İskontolar", shown for a currency order
    QWidget* PanelIskDvz = nullptr;
    // "Fiyat Değiştirme"
    QRadioButton *RadioFiyatArtir = nullptr, *RadioFiyatDusur = nullptr;
    QLineEdit* EditFIYATORAN = nullptr;
    QPushButton *BitBtn2 = nullptr, *IQGrap2 = nullptr;
    QLabel *StatusPanel1 = nullptr, *StatusPanel2 = nullptr;

    // the commands
    QAction *CariBul = nullptr, *CariAc = nullptr, *StokKarti = nullptr, *EskiSip = nullptr, *SiparisListe = nullptr,
            *Faturalandir = nullptr, *Irsaliyelendir = nullptr, *Kopyala = nullptr, *Yazdir = nullptr,
            *OnIzleme = nullptr, *Kapat = nullptr;
    QAction *stfiyat = nullptr, *PaketBul = nullptr, *SeriNo = nullptr, *KDV = nullptr;
    // the line's "Üretim Yap": the production form in run mode for the line's stock
    QAction* UretimYap1 = nullptr;

    void SiparisDuzenle();
    void CariBulExecute();
    void BitBtn1Click();
    void Delete1Click();
    void CariAcExecute();
    void StokEkle(bool YeniSatir);
    void StokHarSilExecute();
    void StokKartAcExecute();
    void UretimYapExecute();
    void SpeedButton6Click();
    void SpeedButton16Click();
    void FaturalandirExecute(QAction* Tus, const char* Sinif);
    void KopyalaExecute();
    void PaketBulExecute();
    void SeriNoExecute();
    void DBEditKDVChange();
    // The report values of the order (VAT lines, totals in words).
    void OzelDegerYukle();
    // The field Enter moves to from Kolon (empty: the exit step, then Tab).
    QString EnterHedefi(const QString& Kolon) const;

    // ---- ISiparisFormu
    void Odakla(const QString& Kontrol) override;
    void DBComboGRUBUExit() override;
    void SiparisButonayarla(int Drm) override;
    void KopyalaEtkin(bool Etkin) override;
    void IskontoGridAyarla() override;
    void SatirGecildi() override;

protected:
    db::SqlQuery* baslik() override;
    void formShow() override;
    void veriKumeleriniKapat() override;

private:
    void kur();
    void eylemler();
    void yetkileriUygula();
    bool satirKomutu();
    // The current line's stock loaded into the stock module; false after the message.
    bool satirStokuYukle();
    bool tamamlanmamis(const char* Mesaj);
    bool yazdirmaHazirla();
};

// Registers the order forms with the main menu and the exception report.
void SiparisFormlariniKaydet();
