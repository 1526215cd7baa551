#pragma once
// The quotation entry form, for received and given quotations. It edits the
// header row of D_Teklif->Teklif_Ds through bound controls and the working
// set of the data module (lines, rates, payment plan, VAT rows); the save,
// the cancel and the delete are the data module's.
//
// States (TeklifDurum and the header's dataset state):
//   empty    TeklifButonayarla(0): controls off; the account search and
//            "Yeni Teklif" still work                    (TeklifDuzenle, a cancelled new quotation, a delete)
//   new      header in insert, TeklifDurum 1             (CariBulExecute after a pick)
//   loaded   header browsed, TeklifDurum 1               (TeklifDuzenle with AcilacakTeklifKodu)
//   editing  header in edit                              (any bound field or working-set change)
// Closing cancels or saves through the close question (belgef::kapanabilir).
#include "documents/trade/D_TeklifU.h"
#include "documents/forms/BelgeFormTemeli.h"

class QToolButton;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBMemo;
class TsDBRadioGroup;
class TsDBText;
namespace belgef {
class TBelgeFiyatPaneli;
} // namespace belgef

class TK_TeklifF : public belgef::TBelgeFormu<ITeklifFormu> {
    Q_OBJECT
public:
    explicit TK_TeklifF(QWidget* owner = nullptr);

    QTabWidget* PageControl3 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabKDVONC = nullptr, *TabKDVSON = nullptr,
            *TabSheetDVZ = nullptr, *TabFIYAT = nullptr, *TabBILGI = nullptr;
    QWidget *TabHareket = nullptr, *TabOdeme = nullptr;
    QWidget *TabAltToplam = nullptr, *TabDOVIZ = nullptr, *TabKDVDetay = nullptr, *TabIskonto = nullptr;
    TsDBEdit *DBEditTEKLIF_NO = nullptr, *DBEditSAATI = nullptr, *DBEditACIKLAMA = nullptr, *DBEditOZEL_KODU = nullptr,
             *DBEditTEK_SURESI = nullptr, *DBEditKDV = nullptr, *DBEditNOT1 = nullptr, *DBEditNOT2 = nullptr;
    TsDBDateEdit *DBDateEditTARIHI = nullptr, *DBDateEditGECER_TARIH = nullptr;
    TsDBComboBox* DBComboGRUBU = nullptr;
    TsDBText* DBTextBLTKKODU = nullptr;
    QToolButton *SpeedButton6 = nullptr, *SpeedButtonAciklama = nullptr;
    TsDBCheckBox* DBCheckDIPNOT = nullptr;
    TsDBRadioGroup *DBRadioGroup1 = nullptr, *DBRadioGroup2 = nullptr;  // " KDV Durumu ", " Teklif Durumu "
    TsDBMemo* DBMemoTEKLIF_BILGI = nullptr;
    TZTRXDBGrid *ZTRXDBGrid2 = nullptr, *ZTRXDBGrid3 = nullptr;  // VAT, payments
    QPushButton *BtnOdemeEkle = nullptr, *BtnOdemeSil = nullptr, *BtnTaksit = nullptr;
    belgef::TBelgeFiyatPaneli* FiyatPaneli = nullptr;      // the "Fiyat Değiştirme" tab
    QToolButton* YazdirDugmesi = nullptr;

    QAction *Kapat = nullptr, *CariBul = nullptr, *CariAc = nullptr, *StAc = nullptr, *EskiFat = nullptr,
            *Faturalandir = nullptr, *Irsaliyelendir = nullptr, *Yazdir = nullptr, *TeklifYaz = nullptr,
            *TeklifOnizle = nullptr, *Kopyala = nullptr, *KDV = nullptr;
    QAction *StFiyat = nullptr, *PaketBul = nullptr;

    void BitBtn1Click();
    void Delete1Click();
    void CariBulExecute();
    void CariAcExecute();
    void StokKartAcExecute();  // Ctrl+F8: the line's card, then its values again
    void StAcExecute();        // "St.Kart Aç": the line's card or a new one
    void KopyalaExecute();
    // The report values of the quotation shown (only while printing is on).
    void OzelDegerYukle();
    void StokEkle(bool YeniSatir);
    void StokHarSilExecute();
    void PaketEkle();  // a stock package into lines
    void DBEditKDVChange();
    void DBRadioGroup1Change();
    void SpeedButton6Click();
    // Prepares the form for the current mode: a quotation by key, or none.
    void TeklifDuzenle();
    QString EnterHedefi(const QString& Kolon) const;

    // ---- ITeklifFormu
    void Odakla(const QString& Kontrol) override;
    void DBComboGRUBUExit() override;
    void TeklifButonayarla(int Drm) override;
    void IskontoGridAyarla() override;
    void KopyalaEtkin(bool Etkin) override;
    QString AciklamaMetni() const override;

protected:
    db::SqlQuery* baslik() override;
    void formShow() override;
    void veriKumeleriniKapat() override;

private:
    void kur();
    void eylemler();
    void yetkileriUygula();
    void donustur(const char* Form);
    bool satirKomutu();
    bool satirStokuYukle();
    bool yazdirmaHazirla();
};

// Registers the quotation forms with the main menu and the exception report.
void TeklifFormlariniKaydet();
