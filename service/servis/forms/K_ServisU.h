#pragma once
// The service slip card: the header row of D_Servis->Servis_Ds through bound
// controls and the module's working set (lines, rates, serials); the save,
// the cancel and the delete are the data module's.
//
// States (ServisDurum and the header's dataset state):
//   idle     ServisButonayarla(0): controls off; "Cr.Kart Bul" and "Yeni Fiş"
//            still work                                    (showing, "Yeni Fiş", a cancelled new slip, a delete)
//   new      header in insert, ServisDurum 1               (CariBulExecute after a pick)
//   loaded   header browsed, ServisDurum 1                 (ServisDuzenle with AcilacakServisKodu)
//   editing  header in edit                                (any bound field or working-set change)
// Printing, the conversions, "Eski Fişler" and "Fotoğraf ekle" need the browse
// state. Closing with a pending slip asks the close question (belgef::kapanabilir).
#include "service/servis/D_ServisU.h"
#include "documents/forms/BelgeFormKit.h"
#include "ui/forms/ZtFormBaseU.h"

class QLabel;
class QMenu;
class QToolButton;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBMemo;
class TsDBText;
class TZtDBTimeEdit;
namespace belgef {
class TBelgeFiyatPaneli;
} // namespace belgef

class TK_ServisF : public TZtFormBaseF, public IServisFormu, public belgef::BelgeFormParcalari {
    Q_OBJECT
public:
    explicit TK_ServisF(QWidget* owner = nullptr);
    ~TK_ServisF() override;

    // header tabs; "Ürün Bilgileri" holds its own two tabs
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabFIYAT = nullptr, *TabGenel = nullptr, *TabEk = nullptr, *TabToplam = nullptr;
    QTabWidget* PageControl3 = nullptr;
    TsDBText* DBTextBLSVKODU = nullptr;
    TsDBEdit *DBEditOZEL_KODU = nullptr, *DBEditFIS_NO = nullptr, *DBEditBILGIS4 = nullptr, *DBEditBILGIS5 = nullptr,
             *DBEditBILGID1 = nullptr, *DBEditBILGID2 = nullptr, *DBEditBILGIS6 = nullptr, *DBEditBILGIS7 = nullptr,
             *DBEditBILGIS8 = nullptr, *DBEditBILGID3 = nullptr, *DBEditBILGID4 = nullptr, *DBEditARIZA_KODU = nullptr,
             *DBEditTESLIM_EDEN = nullptr, *DBEditTESLIM_ALAN = nullptr, *DBEditPERSONEL2 = nullptr;
    TsDBDateEdit *DBDateEditGEL_TARIHI = nullptr, *DBDateEditTES_TARIHI = nullptr, *DBDateEditGECER_TARIH = nullptr,
                 *DBDateEditBILGITR1 = nullptr, *DBDateEditBILGITR2 = nullptr;
    TZtDBTimeEdit *DBTimeEditGEL_SAATI = nullptr, *DBTimeEditTES_SAATI = nullptr, *DBTimeEditBILGIST1 = nullptr;
    TsDBComboBox *DBComboGRUBU = nullptr, *DBComboBILGIS1 = nullptr, *DBComboBILGIS2 = nullptr,
                 *DBComboBILGIS3 = nullptr, *DBComboFIS_DURUM = nullptr, *DBComboPERSONEL1 = nullptr,
                 *DBComboPERSONEL3 = nullptr;
    TsDBMemo *DBMemoNOT1 = nullptr, *DBMemoTESLIM_BILG = nullptr, *DBMemoARIZA_BILG = nullptr;
    TsDBCheckBox *DBCheckBILGIC1 = nullptr, *DBCheckBILGIC2 = nullptr, *DBCheckBILGIC3 = nullptr,
                 *DBCheckBILGIC4 = nullptr;
    // the captions of the service kind in use (D_Servis->ServisCap_S), by field
    QList<TsDBText*> Basliklar;
    QToolButton *SpeedButtonGrup = nullptr, *SpeedButtonUrun = nullptr, *SpeedButtonMarka = nullptr,
                *SpeedButtonModel = nullptr, *SpeedButtonSeriRapor = nullptr, *SpeedButtonAriza = nullptr,
                *SpeedButtonFisDurum = nullptr, *SpeedButtonPerBul = nullptr, *SpeedButtonPerTemizle = nullptr,
                *BtnFotoEkle = nullptr, *BtnFotoGoster = nullptr, *BtnFotoKaldir = nullptr;
    QLabel* Image1 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid1 = nullptr;
    belgef::TBelgeFiyatPaneli* FiyatPaneli = nullptr;  // "Fiyat Değiştirme"
    QToolButton *YazdirDugmesi = nullptr, *TutanakDugmesi = nullptr;
    QMenu *YazdirMenu = nullptr, *TutanakMenu = nullptr;
    QLabel* StatusPanel2 = nullptr;  // the line count
    // The current line's code when the line or its code column became current.
    QString EskiStokKodu;

    QAction *Ekle = nullptr, *Post = nullptr, *Cancel = nullptr, *Delete1 = nullptr, *Duzelt = nullptr,
            *Yenile = nullptr, *Kapat = nullptr, *CariBul = nullptr, *CariAc = nullptr, *StAc = nullptr,
            *EskiFis = nullptr, *Muhasebelendir = nullptr, *Irsaliyelendir = nullptr, *Yazdir = nullptr,
            *OnIzleme = nullptr, *Tutanak = nullptr;
    QAction *YeniStokEkle = nullptr, *YeniSatirStok = nullptr, *StokHarSil = nullptr, *StokKartAc = nullptr,
            *stfiyat = nullptr, *IscilikBul = nullptr, *PaketBul = nullptr, *SeriNo = nullptr, *Ilk = nullptr,
            *Onceki = nullptr, *Sonraki = nullptr, *Son = nullptr;

    // ---- the commands
    void ServisDuzenle();
    void BitBtn1Click();
    void CariBulExecute();
    void CariAcExecute();
    void Post1Click();
    void Cancel1Click();
    void Delete1Click();
    void EskiFisExecute();
    void DBCheckDVZKULClick();
    void SpeedButtonGrupClick();
    void DBComboBILGIS2Exit();
    void SpeedButtonArizaClick();
    void SpeedButtonPerBulClick();
    void SpeedButtonPerTemizleClick();
    void BaslikTiklandi(TsDBText* Baslik);
    void FotoEkle(const QString& Dosya = {});
    void FotoGoster();
    void FotoKaldir();
    // The print roads: the layout choice file of "Yazdır" (Tutanak false) or
    // "Tutanak Yz."; Yazdir prints, Goster opens the chooser.
    void Yazdirma(bool Tutanak, bool YazdirOnizleme, bool Goster);
    // The amount in words for the report (D_Genel->RxOzelDeger.YAZIILE).
    void OzelDegerYukle();
    // ---- line commands
    void StokEkle(bool YeniSatir);
    void SatirSil();
    void SatirStokKarti();
    void StKartAcExecute();
    void StokFiyati();
    void IscilikEkle();
    void PaketEkle();
    void SeriNoExecute();
    QString EnterHedefi(const QString& Kolon) const;
    // ---- conversions into a sales invoice (Fatura) or an outgoing dispatch note
    void Donustur(bool Fatura);

    // ---- IServisFormu
    void Odakla(const QString& Alan) override;
    void DBComboGRUBUExit() override;
    void ServisButonayarla(int Drm) override;
    void KontrolGorunur(const QString& Kontrol, bool Gorunur) override;
    void DovizKolonlari(bool Goster) override;
    void Resim(const QByteArray& Veri, const QString& DosyaAdi, bool Dosya) override;
    void SatirlarAyrik(bool Ayrik) override;
    QString SeciliKolon() const override;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kur();
    void ustSayfalar();
    void urunSayfasi();
    void satirGridiKur();
    void altSayfa();
    void eylemler();
    void yazdirmaMenusu(QToolButton* Dugme, QMenu*& Menu, bool Tutanak);
    void formShow();
    void yetkileriUygula();
    void listeleriDoldur();
    void modelleriDoldur();
    void hassasiyetAyarla();
    void veriKumeleriniKapat();
    bool satirKomutu();
    bool yazdirmaHazirla();
    void digerKart(const std::function<void()>& Ac);
    void seriRaporu();
    db::DataSet& h();
    db::DataSet& l();
    bool gosterildi_ = false;
    bool kapaniyor_ = false;
    bool eskiKodBagli_ = false;
    std::function<void(db::DataSet&)> oncekiKaydirma_;  // the module's line rule, given back at the end
};

// The service forms with the main menu and the exception handler.
void ServisFormlariniKaydet();
