#pragma once
// The invoice entry form: one form for the six invoice kinds. It edits the
// header row of D_Fatura->Fatura_Ds through bound controls and the working
// set of the data module (lines, rates, VAT rows); the save, the cancel and
// the delete are the data module's.
//
// States (FaturaYuklu and the header's dataset state):
//   empty    FatButonayarla(0): controls off; the account search and
//            "Yeni Fatura" still work                     (FatDuzenle, a cancelled new invoice, a delete)
//   new      header in insert, FaturaYuklu 1              (CariBulExecute after a pick)
//   loaded   header browsed, FaturaYuklu 1                (FatDuzenle with AcilacakFaturaKodu)
//   editing  header in edit                               (any bound field or working-set change)
// After a save the form keeps the saved invoice; closing cancels or saves
// through the close question (belgef::kapanabilir).
#include "documents/invoice/D_FaturaU.h"
#include "documents/forms/BelgeFormKit.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QStringList>

class QComboBox;
class QGridLayout;
class TJvDBCalcEdit;
class QToolButton;
struct TTaksitBelgesi;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBMemo;
class TsDBRadioGroup;
class TsDBText;
class TZtDBBtnEdit;
class TZtDBComboBox;
class TZtDBNavigator;

// What a kind of invoice shows (FatDurum 0..5).
struct TFaturaTuru {
    QString Baslik;
    bool Kirmizi;         // red title, else maroon
    int Resim;            // header image
    bool AlisKdv;         // purchase VAT captions
};
const TFaturaTuru& FaturaTuru(int FatDurum);
// The payment kinds of a side.
QStringList FaturaOdemeTurleri(bool AlisTarafi);

class TK_FaturaF : public TZtFormBaseF, public IFaturaFormu, public belgef::BelgeFormParcalari {
    Q_OBJECT
public:
    explicit TK_FaturaF(QWidget* owner = nullptr);
    ~TK_FaturaF() override;

    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabKDVONC = nullptr, *TabKDVSON = nullptr,
            *TabCRST = nullptr, *TabSheetDVZ = nullptr, *TabPAZ = nullptr, *TabFIYAT = nullptr, *TabSEVK = nullptr,
            *TabProgramci = nullptr, *TabNOT = nullptr;
    QWidget *TabAltToplam = nullptr, *TabDOVIZ = nullptr, *TabKDVDetay = nullptr, *TabIskonto = nullptr,
            *TabKapFat = nullptr, *TabEkBilgi2 = nullptr;
    TsDBEdit *DBEditFATURA_NO = nullptr, *DBEditIRS_NO = nullptr, *DBEditSAATI = nullptr, *DBEditACIKLAMA = nullptr,
             *DBEditOZEL_KODU = nullptr, *DBEditKDV = nullptr, *DBEditNOT1 = nullptr, *DBEditNOT2 = nullptr,
             *DBEditSEVK_ILI = nullptr, *DBEditSEVK_ILCESI = nullptr;
    TsDBDateEdit *DBDateEditIRSTR = nullptr, *DBDateEditFTTR = nullptr, *DBDateEditVADE = nullptr;
    TsDBComboBox* DBComboGRUBU = nullptr;
    TsDBComboBox* DBComboKAPFATTUR = nullptr;  // payment kind of a closed invoice
    QToolButton *SpeedButton6 = nullptr, *SpeedButtonAciklama = nullptr, *btnEFATURA = nullptr;
    TsDBCheckBox *DBCheckFATURA_KESILDI = nullptr, *DBCheckIPTAL = nullptr, *DBCheckEFAT = nullptr,
                 *DBCheckKONSINYE = nullptr, *DBCheckOTV = nullptr, *DBCheckDIPNOT = nullptr, *DBCheckCARIHR = nullptr,
                 *DBCheckSTOKHR = nullptr, *DBCheckKAPFAT = nullptr;
    TsDBRadioGroup* DBRadioGroup1 = nullptr;  // " KDV Durumu "
    QWidget* GroupBoxDEPO = nullptr;
    QComboBox* ComboSTDEPO = nullptr;
    TsDBMemo *DBMemoSEVK_ADRESI = nullptr, *DBMemoACIKLAMA_2 = nullptr;
    TZTRXDBGrid *ZTRXDBGrid1 = nullptr, *ZTRXDBGrid2 = nullptr;
    QLabel *LabelHesKDV1 = nullptr, *LabelThsKDV1 = nullptr, *LabelHesKDV2 = nullptr, *LabelThsKDV2 = nullptr;
    QToolButton *ZtWinCSCIRO = nullptr, *ZtWinCS = nullptr;
    // the price-change page
    QWidget* RadioFIYATDEG = nullptr;
    QRadioButton *RadioFiyatArtir = nullptr, *RadioFiyatDusur = nullptr;
    QLineEdit* EditFIYATORAN = nullptr;
    QPushButton *BitBtn2 = nullptr, *IQGrap2 = nullptr, *ZtWinButton2 = nullptr;
    QComboBox* ComboSTFY = nullptr;
    QLabel *StatusPanel1 = nullptr, *StatusPanel2 = nullptr, *StatusPanel3 = nullptr;

    // the commands
    QAction *Ekle = nullptr, *Post = nullptr, *Cancel = nullptr, *Delete1 = nullptr, *Duzelt = nullptr,
            *Yenile = nullptr, *Kapat = nullptr, *CariBul = nullptr, *CariAc = nullptr, *CariBakiye = nullptr,
            *StAc = nullptr, *EskiFat = nullptr, *HizliSatis = nullptr, *Taksit = nullptr, *actIslemler = nullptr,
            *actYazdir = nullptr, *Kopyala = nullptr, *KDV = nullptr, *KaydetYazdirYeni = nullptr, *Yazdir = nullptr,
            *OnIzle = nullptr, *OzelFaturaNoOlustur = nullptr;
    QAction *YeniStokEkle = nullptr, *YeniSatirStok = nullptr, *StokHarSil = nullptr, *StokKartAc = nullptr,
            *IscilikEkle = nullptr, *StFiyat = nullptr, *SeriNo = nullptr, *HrkAciklama = nullptr,
            *StokBakiye = nullptr, *PaketBul = nullptr, *SonFiyat = nullptr, *SiparisTeslim = nullptr;

    // ---- the commands' handlers
    void BitBtn1Click();
    // Finds or makes the fast sale's account "GENEL" in D_Cari->Cari_Ds.
    void HizliSatisCarisi();
    // Finds the account of that code (upper case) in D_Cari->Cari_Ds, made
    // first with these names, today's date and no currency when missing.
    void SabitCari(const QString& Kod, const QString& Adi, const QString& Soyadi);
    // ---- the cash-register day import (K_FaturaYazarKasa.cpp)
    // A day file waits from a "-mpos" start.
    bool YazarKasaYolu() const;
    void YazarKasaAktar();
    void Post1Click();
    void Cancel1Click();
    void Delete1Click();
    void CariBulExecute();
    // "Eski Fatrl.": an older invoice picked in the invoice list and loaded.
    void EskiFatExecute();
    // "Kopyala": the invoice shown copied as a new one through TK_FatKopyalaF.
    void KopyalaExecute();
    // ---- printing (K_FaturaYazdir.cpp)
    QToolButton* YazdirDugmesi = nullptr;  // "Yazdır" with its menu
    // The common start of the print items: a saved invoice, the second print asked.
    bool yazdirmaHazirla();
    // The report values of the invoice shown; the first print marks it printed.
    void OzelDegerYukle();
    // F10: save, print and a new invoice.
    void KaydetYazdirYeniExecute();
    QString RaporDosyasi() const override { return RpDosya; }
    // Ctrl+Alt+Space: the next special number of "FaturaNoOzel.Ini" into FATURA_NO.
    void OzelFaturaNoOlusturExecute();
    // ---- the e-document preview and PDF (K_FaturaEBelge.cpp)
    QAction* acteFaturaPDF = nullptr;  // "İşlemler" → "e-Fatura"
    // An outgoing e-document not sent yet is previewed; any other one with a
    // GUID shows the integrator's PDF, fetched once into the PDF folder.
    void acteFaturaPDFExecute();
    void CariAcExecute();
    void CariBakiyeExecute();
    void StokEkle(bool YeniSatir);
    void StokHarSilExecute();
    void IscilikEkleExecute();
    void StokKartAcExecute();
    // Copies the account current in D_Cari->Cari_Ds into the header.
    void CariBilgiFatAktar();
    // ---- conversions into the invoice (K_FaturaKopya.cpp)
    // The waiting conversion (KopyaFisVar) as a new invoice on the source's
    // account; false, after the message, when that account is gone (the
    // new header stays in insert and the buffers wait).
    bool KopyaFaturaAl();
    // A dispatch-note or quotation conversion, an order conversion.
    void KopyaFatHrAktar();
    void KopyaSipHrAktar();
    // A service-slip conversion, through the service module's buffers.
    void KopyaSrvHrAktar();
    // ---- transport invoicing (K_FaturaNakliye.cpp)
    // The slips of the open transport card or list become invoices, one per receiver.
    void NakliyeFaturala();
    // A slip into the open invoice, or (Yeni) as a new one on its receiver.
    void NakliyeFaturaSatirEkle(db::DataSet& Fis, db::DataSet* Kalemler, bool Yeni);
    void DBDateEditFTTRChange();
    void DBEditKDVChange();
    void DBRadioGroup1Change();
    void SpeedButton6Click();
    // ---- the line grid and its tools (K_FaturaSatir.cpp)
    // The field Enter moves to from Kolon (empty: the exit step, then Tab).
    QString EnterHedefi(const QString& Kolon) const;
    void ZTRXDBGrid1EditButtonClick(const QString& Kolon);
    void ComboSTDEPOChange(const QString& Depo);
    void SpBtnSERIClick();
    void StokBakiyeExecute();
    void SpeedButton20Click();  // a stock package into lines
    // ---- fast sale (K_FaturaSatir.cpp)
    // "Hızlı Satış": the large-font layout without the header and back, each
    // layout saved to its file in the settings folder at the switch.
    void HizliSatisExecute();
    // A domestic or export sale with the fast sale on.
    bool HizliSatisModu() const;
    // A scan into the line being inserted: with Birlestir, the line holding
    // Barkod takes Miktar more (its key into Anahtar) and true comes back;
    // otherwise a new line is appended for the caller to fill, false.
    bool BarkodBirlestir(db::DataSet& Satirlar, bool Birlestir, const QString& Barkod, qint64& Anahtar, double Miktar);
    void ChangeGridFont(int Size);
    void SpeedSIPTESClick();    // the order delivery report of the line's stock
    void DBCheckOTVClick();
    void BitBtn2Click();   // "İşlemi Uygula"
    void IQGrap2Click();   // "Cari Vade Oranını Aktar"
    void ZtWinButton2Click();  // "Fiyatları Aktar"

    // ---- the document dialogs (K_FaturaDiyalog.cpp)
    QToolButton *SpeedButton14 = nullptr, *SpeedButton15 = nullptr;  // "Büyüteçi Aç" of IRS_NO and NOT2
    QPushButton* ZtWinButton3 = nullptr;                               // "Tevkifat ve İstisna İşlemleri"
    void KDVExecute();            // F12: the VAT-inclusive price of the line
    void StFiyatExecute();        // Ctrl+F7: the stock card's prices
    void ZtWinButton4Click();     // Ctrl+D: the line's explanations
    void SpeedButton19Click();    // Ctrl+A: the last price to the account
    void BitBtnKurClick();        // the invoice's rates
    void SpeedButton14Click();
    void SpeedButton15Click();
    void ZtWinButton3Click();

    // ---- the salesperson premium (K_FaturaPazarlama.cpp)
    TsDBCheckBox* DBCheckPAZKUL = nullptr;   // "Pazarlama Kullan"
    QGroupBox* GroupPAZ = nullptr;
    TsDBEdit* DBEdit2 = nullptr;             // PAZ_PERSONEL, not typed into
    QToolButton *SpeedButton16 = nullptr, *SpeedButton17 = nullptr;
    TJvDBCalcEdit *DBEdit1 = nullptr, *RxDBCalcEdit1 = nullptr;        // PAZ_URUNORAN, PAZ_URUNTUTAR
    TJvDBCalcEdit *RxDBCalcEdit4 = nullptr, *RxDBCalcEdit5 = nullptr;  // PAZ_ISCORAN, PAZ_ISCTUTAR
    // 1 tab and group, 2 tab only, 3 neither (no PAZ_GOR).
    int PazarlamaModu() const;
    void PazObjAyar() override;
    void DBCheckPAZKULClick();
    void SpeedButton16Click();
    void SpeedButton17Click();
    // The salesperson handed over by a converting form (KopyaPazarlamaciKodu).
    void PazarlamaciAktar();
    // A premium edit taken: Urun the product pair, Oran the percent edit.
    void PrimDegisti(bool Urun, bool Oran);

    // ---- currency and precision (K_FaturaDoviz.cpp)
    // The precisions' display and edit masks on the working set's fields and the form's amount edits.
    void FaturaHassasiyetAyarla();

    // ---- payment at once (K_FaturaKapali.cpp)
    TJvDBCalcEdit *RxDBKPB = nullptr, *RxDBDVZ = nullptr;  // KAPFAT_TUT_K, KAPFAT_TUT_D
    QLabel *LabelKpbSimge = nullptr, *LabelDvzSimge = nullptr;
    QGroupBox *GroupBoxKASA = nullptr, *GroupBoxBANKA = nullptr, *GroupBoxPOS = nullptr, *GroupBoxKKARTI = nullptr,
              *GroupBoxCEKSEN = nullptr;
    TsDBComboBox *DBComboKASA = nullptr, *DBComboBANKA = nullptr, *DBComboSLIP = nullptr, *DBComboKKARTI = nullptr;
    QToolButton *SpBtnKASA = nullptr, *SpBtnBANKA = nullptr, *ZtWinButton1 = nullptr;  // "Toplu Cari Hareketine Geç"
    TsDBRadioGroup *DBRadioCEKKIM = nullptr, *DBRadioSENETKIM = nullptr;  // " Çek Kimin ", " Senet Kimin "
    QPushButton *BBCekkay = nullptr, *BBBagSil = nullptr;
    TsDBText* DBTextBLCSKODU = nullptr;  // "Bağ.No"
    void DBCheckKAPFATClick(bool Tiklandi = false);
    void DBComboKAPFATTURChange();
    void SpBtnKASAClick();
    void SpBtnBANKAClick();
    // The cheque/note button: the linked document's card, or a customer's
    // document in portfolio picked and endorsed by the invoice.
    void BBCekkayClick();
    // "Çek Senet Kaydını Sil".
    void BBBagSilClick();
    // "Taksitlendir": the instalment plan of the saved invoice.
    void TaksitExecute();

    // ---- the e-invoice fields (K_FaturaEFatura.cpp)
    QWidget* PanelEFATURA = nullptr;  // "E-Fatura Detaylar", shown in its own window by "?"
    QTabWidget* PageControlEFAT = nullptr;
    QWidget *TabEFatGenel = nullptr, *TabEFatETicaret = nullptr, *TabEFatYolcu = nullptr, *TabEFat_SGK = nullptr,
            *TabETevkifatIade = nullptr;
    TZtDBComboBox *DBComboEFATSENARYO = nullptr, *DBComboEFATHESAP = nullptr, *DBComboEFATGONDTIPI = nullptr,
                  *DBComboEFATTIPI = nullptr, *DBComboEFATPK = nullptr, *DBComboEFATETIC1 = nullptr,
                  *DBComboEFATODEME = nullptr, *DBComboSGK_FTTP = nullptr;
    QToolButton *DBComboEFATPKButton = nullptr, *ZtSpeedButtonHarcamaBirimi = nullptr;
    TsDBCheckBox* DBCheckEFAT_BEDELSIZ = nullptr;
    TsDBEdit *DBEditEFATODEMEDIGER = nullptr, *DBEditEFATSITE = nullptr, *DBEditEFATTVKN = nullptr,
             *DBEditEFATTUNVAN = nullptr, *DBEditEFATARACI = nullptr, *DBEditEFATHBIRIMI = nullptr,
             *DBEditSGKMKLKODU = nullptr, *DBEditSGKMKLADI = nullptr, *DBEditSGKDOSYA = nullptr,
             *DBEditPASAPORT = nullptr, *DBEditARCKRMVERGINO = nullptr, *DBEditARCKRMUNVANI = nullptr;
    TsDBDateEdit *DBDateSGKBSL = nullptr, *DBDateSGKBTS = nullptr, *DBDatePASAPORT = nullptr;
    TsDBText *DBTextEFATACIKLAMA = nullptr, *DBTextEFATFATURANO = nullptr, *DBTextEFATGONDTARIHI = nullptr;
    TZtDBBtnEdit* ZtDBBtnEdit1 = nullptr;  // "Uyruk", picked
    TZTRXDBGrid* ZTRXDBGridETevkifatIade = nullptr;
    TZtDBNavigator* DBNavigatorETevkifatIade = nullptr;
    QPushButton* BtnEFatTamam = nullptr;
    void EFaturaOBJAyarla() override;
    bool EFaturaKutusuGorunur() const override;
    void DBCheckEFATClick();
    void btnEFATURAClick();
    void DBComboEFATETIC1Change();
    void DBComboEFATPKButtonClick();
    void DBComboSGK_FTTPChange();
    void ZtDBBtnEdit1BtnClick();
    void ZtSpeedButtonHarcamaBirimiClick();

    // ---- IFaturaFormu
    bool BaslikGorunur() const override;
    void Odakla(const QString& Kontrol) override;
    void DBComboGRUBUExit() override;
    void Aciklamaduzenle(int AcDrm) override;
    void FatButonayarla(int Durum) override;
    void KontrolGorunur(const QString& Kontrol, bool Gorunur) override;
    void DovizKolonlari(bool Goster) override;
    void KopyalaEtkin(bool Etkin) override;
    void FatDuzenle() override;
    void SatirlarAyrik(bool Ayrik) override;
    QString SeciliKolon() const override;
    void FatHrSelectedIndexAyarla() override;
    void OTVObjAyar() override;
    void IskontoGridAyarla() override;
    void CekSenComboAyarla() override;
    void CekSenObjDuzenle() override;
    void DBComboBANKAChange() override;
    void DBCheckCRISKClick() override;
    void DBCheckFAISKClick() override;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kur();
    void satirGridiKur();
    void fiyatSayfasiKur();
    void pazarlamaSayfasiKur();
    void pazarlamaciYukle(double BlCrKodu);
    void dovizSayfasiKur();
    void iskontoSayfasiKur();
    void kapaliFaturaSayfasiKur(QGridLayout& g);
    void eFaturaPaneliKur();
    void eylemler();
    void formShow();
    void turAyarla();
    void yetkileriUygula();
    void veriKumeleriniKapat();
    bool satirKomutu();  // the account check of the line commands
    db::DataSet& h();
    bool FaturaIlk = true;
    bool gosterildi_ = false;
    bool kapaniyor_ = false;
    bool primYaziliyor_ = false;
    // the instalment plan's document hook held while the form is open, and the one it replaced
    bool taksitKayitli_ = false;
    std::function<const TTaksitBelgesi*()> oncekiTaksitBelgesi_;
    bool nakliyeCarisi_ = false;  // the transport invoicing gives the account
};

// The invoice shown, for the instalment plan; null without one.
const TTaksitBelgesi* FaturaTaksitBelgesi();
