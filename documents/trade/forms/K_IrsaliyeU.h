#pragma once
// The dispatch-note entry form, for incoming and outgoing notes (IrsGelenGiden).
// It edits the header row of D_Irsaliye->Irsaliye_Ds through bound controls
// and the module's working set (lines, rates, VAT rows); the save, the
// cancel and the delete are the data module's.
//
// States (IrsaliyeDurum and the header's dataset state):
//   idle     IrsButonayarla(0): controls off; the account search and
//            "Yeni İrsaliye" still work                     (IrsDuzenle, a cancelled new note, a delete)
//   new      header in insert, IrsaliyeDurum 1              (CariBulExecute after a pick)
//   loaded   header browsed, IrsaliyeDurum 1                (IrsDuzenle with AcilacakIrsaliyeKodu)
//   editing  header in edit                                 (any bound field or working-set change)
// Closing with a pending note asks the close question (belgef::kapanabilir).
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/forms/BelgeFormTemeli.h"

class QComboBox;
class QToolButton;
class TsDBComboBox;
class TsDBDateEdit;
class TsDBEdit;
class TsDBMemo;
class TsDBRadioGroup;
namespace belgef {
class TBelgeFiyatPaneli;
} // namespace belgef

class TK_IrsaliyeF : public belgef::TBelgeFormu<IIrsaliyeFormu> {
    Q_OBJECT
public:
    explicit TK_IrsaliyeF(QWidget* owner = nullptr);

    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabKDVONC = nullptr, *TabKDVSON = nullptr,
            *TabCRST = nullptr, *TabSheetDVZ = nullptr, *TabSEVK = nullptr, *TabFIYAT = nullptr;
    QWidget *TabAltToplam = nullptr, *TabDOVIZ = nullptr, *TabKDVDetay = nullptr, *TabIskonto = nullptr;
    TsDBEdit *DBEditIRSALIYE_NO = nullptr, *DBEditFAT_NO = nullptr, *DBEditSAATI = nullptr, *DBEditOZEL_KODU = nullptr,
             *DBEditACIKLAMA = nullptr, *DBEditKDV = nullptr, *DBEditNOT1 = nullptr, *DBEditNOT2 = nullptr,
             *DBEditSEVK_ILI = nullptr, *DBEditSEVK_ILCESI = nullptr;
    TsDBDateEdit *DBDateEditIRSTR = nullptr, *DBDateEditFTTR = nullptr, *DBDateEditVADE = nullptr,
                 *DBDateEditSEVK = nullptr;
    TsDBComboBox* DBComboGRUBU = nullptr;
    QToolButton *SpeedButton6 = nullptr, *SpeedButton5 = nullptr;
    TsDBCheckBox *DBCheckIRSALIYE_KESILDI = nullptr, *DBCheckFATURALANDI = nullptr, *DBCheckIADE = nullptr,
                 *DBCheckDIPNOT = nullptr, *DBCheckCARIHR = nullptr, *DBCheckSTOKHR = nullptr;
    TsDBRadioGroup* DBRadioGroup1 = nullptr;  // " KDV Durumu "
    QComboBox* ComboSTDEPO = nullptr;
    TsDBMemo *DBMemoSEVK_ADRESI = nullptr, *DBMemoACIKLAMA_2 = nullptr;
    TZTRXDBGrid* ZTRXDBGrid2 = nullptr;
    belgef::TBelgeFiyatPaneli* FiyatPaneli = nullptr;  // "Fiyat Değiştirme"
    QToolButton* YazdirDugmesi = nullptr;  // "Yazdır" with the print menu
    QLabel* StatusPanel2 = nullptr;  // the line count

    QAction *Duzelt = nullptr, *Yenile = nullptr, *Kapat = nullptr, *CariBul = nullptr, *CariAc = nullptr,
            *StAc = nullptr, *EskiFat = nullptr, *Faturalandir = nullptr, *Kopyala = nullptr, *Yazdir = nullptr,
            *IrsaliyeYaz = nullptr, *IrsOnizle = nullptr;
    QAction *stfiyat = nullptr, *SeriNo = nullptr, *HrkAciklama = nullptr, *PaketBul = nullptr, *KDV = nullptr,
            *SiparisTeslim = nullptr;

    // ---- the commands
    void IrsDuzenle();
    void BitBtn1Click();
    void CariBulExecute();
    void CariAcExecute();
    // "Kaydet": the grid's pending cell and line first, then the totals.
    void Post1Click();
    void Delete1Click();
    void StokEkle(bool YeniSatir);
    void SpeedButton9Click();   // delete the line
    void SpeedButton10Click();  // the line's stock card
    void SpeedButton11Click();  // a stock package into lines
    void SpBtnSERIClick();
    void FaturalandirExecute();
    void EskiFatExecute();
    void KopyalaExecute();
    void SpeedButton6Click();
    void DBDateEditIRSTRChange();
    void DBEditKDVChange();
    QString EnterHedefi(const QString& Kolon) const;
    void IrsaliyeHassasiyetAyarla();
    // The report values of the note; the first print marks it printed.
    void OzelDegerYukle();

    // ---- IIrsaliyeFormu
    void Odakla(const QString& Kontrol) override;
    void DBComboGRUBUExit() override;
    void IrsButonayarla(int Drm) override;
    void KopyalaEtkin(bool Etkin) override;
    void IskontoGridAyarla() override;

protected:
    db::SqlQuery* baslik() override;
    void formShow() override;
    void veriKumeleriniKapat() override;

private:
    void kur();
    void ustSayfalar();
    void satirGridiniKur();
    void altSayfalar();
    void eylemler();
    void turAyarla();
    void yetkileriUygula();
    bool satirKomutu();
    bool yazdirmaHazirla();
};
