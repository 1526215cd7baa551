#pragma once
// The stock data module: stock cards with their currency prices, movements,
// warehouses with their transfers, serial numbers, packages, groups, units
// and scale label formats. Every writer of these tables goes through its
// datasets, so the rules in their handlers run for all of them.
//
// Card save (Stok_Ds), one transaction:
//   before-post takes the save hold (kartKaydi_) and runs the checks; the
//   price and warehouse rows it posts commit nothing while the hold stands;
//   after-post commits the hold and then runs the scroll rule; a failed
//   write (onPostError) or a failed check rolls the hold back, so the card
//   stays in insert or edit with its values and the detail rows are reread.
#include "core/data/ZtAdQuery.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Transaction.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
namespace stok::detail { class KayitKapsami; }

// ---- program-wide state of the stock forms

// Open flags: set in the form's show handler, cleared in its close handler.
extern bool StokKartAcik, StokHrFormAcik, StokListeAcik, StokAraAcik, DepoKartAcik, DepoHrkFormAcik,
    SeriNoFormAcik;
// The serial-number report shows (the entry form keeps the rows it left).
extern bool SeriNoRaporAcik;
extern bool HizliStokAcik, StokHarRapAcik, EnvanterAcik, Envanter2Acik, StGCrapAcik;
// The stock search's pick: key -1 and code empty when nothing was picked;
// the price picker's pick, 0 when none.
extern double SecilenStokBlKodu, SecilenFiyat;
extern QString SecilenStokKodu;
// The package search's pick: a package was chosen, its rows in D_Stok->PaketDt_Ds.
extern bool PaketSecildi;
// The hand-over between the stock forms: the code of the form a closing
// chain stops at (21 card, 22 movement entry, 23 list, 24 in/out report,
// 25 inventory reports, 26 movement report). The chain's FormZinciriKapat
// and KarttanAcildi (a report opened from the card takes the card's code)
// are the current-account module's (accounts/D_CariU.h).
extern int StokFormHedef;
// A warehouse the stock card offers to create on the warehouse card; cleared afterwards.
extern QString YeniDepoAdi;
// The forms whose presence switches the limit checks off (bulk postings).
extern QWidget *K_StokDevirF, *K_StFyYnlF, *K_ExcelStokF;
// The transfer form's state the warehouse rules read and write.
// YeniDepoTransferi is the main menu's DepoTransferi (shell/mainwindow/ModGlobal.h).
extern bool& YeniDepoTransferi;
extern bool DepoHrDuzenleniyor;
extern QString EskiCikanDepo, EskiGirenDepo, SilinenTransferStok;
extern double EskiTransferMiktari;

// The ten price statistics of one stock (IstatistikAyarla).
struct TStokIstatistik {
    long double SonAlisFiyati = 0, OrtAlisFiyati = 0, AgirlikliOrtAlisFiyati = 0, EnUcuzAlisFiyati = 0,
                EnPahaliAlisFiyati = 0, SonSatisFiyati = 0, OrtSatisFiyati = 0, AgirlikliOrtSatisFiyati = 0,
                EnUcuzSatisFiyati = 0, EnPahaliSatisFiyati = 0;
};
extern TStokIstatistik StokIstatistik;

namespace stok {

// What the rules ask of the stock forms while they show. Each form sets
// its members when it is made; an empty member is a form that is not there.
struct Formlar {
    // Stock card (TK_StokF): page to front and control focused.
    std::function<void(const QString& Sayfa, const QString& Kontrol)> KartOdakla;
    std::function<void()> DBComboBox1Exit, DBComboDEPOExit, DBComboDOVIZExit, BakiyeTemizle;
    std::function<bool()> DBComboDOVIZGorunur, DovizSekmesiGorunur;
    std::function<void(bool)> KodEtkin, IQGrap2Etkin;
    // The card's picture: the row of D_Genel.Resim_Ds, or null to clear.
    std::function<void(db::DataSet* Resim)> ResimGoster;
    std::function<void()> AltGrupComboYukle;
    std::function<void(const QString& Simge)> ComboDOVIZ1Goster;
    // State 1, 2 or 3 of the currency, warehouse and order-list controls.
    std::function<void(int Durum)> DovizObjeleri, DepoObjeleri, SipObjeleri;
    // Stock movement entry (TK_StokHrF), made once and kept hidden.
    std::function<void(const QString& Kontrol)> HrOdakla;
    std::function<void()> SHDovizObjAyar, SHDepoObjAyar;
    std::function<void(bool)> Birim2Gorunur;
    // Warehouse transfer form (K_DepoHrkF) and warehouse card (TK_DepoF):
    // the two warehouse-choice handlers, run by the transfer's after-edit rule.
    std::function<void()> DBComboBox1Change, DBComboBox2Change;
    std::function<void(const QString& Kontrol)> DepoHrOdakla, DepoKartOdakla;
    std::function<void(const QString&)> DepoHrBilgi;
    std::function<void(bool)> PanelBilgiGorunur;
    // Serial-number entry (K_SeriNoF): it is the front form; its controls.
    std::function<bool()> SeriNoOnde;
    std::function<void(const QString& Kontrol)> SeriNoOdakla;
    // Definitions: the group and sub-group cards' name edits.
    std::function<void()> GrupAdiOdakla, AltGrupAdiOdakla;
    // Stock search "Döviz Satış -1 fiyatını göster", stock list "Bakiyeyi
    // Göster" and its currency combo.
    std::function<bool()> AraDovizGoster, ListeBakiyeGoster;
    std::function<QString()> ListeDovizSecimi;
};
Formlar& formlar();

// The stock-to-order list of the order module, registered by it.
struct SiparisListesi {
    virtual ~SiparisListesi() = default;
    // Any row of the stock, ordered or not.
    virtual bool StokVar(double BlStKodu) = 0;
    // A new row, posted through the order module's rules.
    virtual void Ekle(double BlStKodu, const QString& StokKodu, const QString& Cinsi, double Miktar) = 0;
};
void SiparisListesiKaydet(SiparisListesi* Liste);

// State 1 (setting and card flag "1"), 2 (setting "1" only) or 3.
int GorunumDurumu(const QString& Ayar, const QString& KartBayragi);

// ---- the movement entry's conversions on D_Stok->StokHr_Ds and the card in
// Stok_Ds; widget-free, so the hidden form and other modules call them.
// Currency state of the current movement: 1 (setting, card and movement
// "1"), 2 (setting and card) or 3; the warehouse state likewise.
int HrDovizDurumu();
int HrDepoDurumu();
// Unit price and amounts from the typed price (the currency price when the
// movement is priced in currency, else the local price). Edit or insert only.
void Kurlacarp(double YazilanFiyat);
// The same with the price the field holds.
void Kurlacarp();
// The movement currency's rates on the movement date into DVZ_ALIS and DVZ_SATIS.
void Kuraktar();
// The same on any dataset with TARIHI, DVZBRM, DVZ_ALIS, DVZ_SATIS,
// KPB_TUTAR and DOVIZ_TUTAR; false (after its message) when it has no date.
bool KurlariYukle(db::DataSet& ds);
// Why a movement of the currency on the date cannot be posted: its rate is 0.
QString SifirKurMesaji(const QString& Simge, const QDate& Tarih);
// Amounts and the second-unit quantity from the quantity, and the quantity
// from the second-unit quantity.
void RxDBMikChange(double Miktar);
void Miktar2Change(double Miktar2);
// D_Stok->Stok_Ds reopened on the card with this key.
void KartYukle(double BlStKodu);
// Why the entry form may not save the movement: the rate its balance or
// value rests on is 0 (the currency-priced local price would stay stale, or
// the currency account would take a currency value of 0); empty when it may.
QString SifirKurHatasi();

} // namespace stok

// Re-entrance guards of the conversions: false while Kurlacarp runs (the
// price edits' change events it causes do not call it again), true while
// one quantity is derived from the other.
extern bool KurHesapSerbest, MiktarDegisiyor;

class TD_Stok {
public:
    TD_Stok();
    ~TD_Stok();
    TD_Stok(const TD_Stok&) = delete;
    TD_Stok& operator=(const TD_Stok&) = delete;

    TZtAdQuery Stok_Ds, StokDvz_Ds, StokAktif_Q, StokHr_Ds, Stok_Ara1_Ds, Stok_Ara2_Ds, StokHr_Ara_Ds,
        DepoHr_Ara_Ds, StokDvz_Ara_Ds, StokDepo_Ara_Ds, StokHr_Topla, Depo_Ds, StokDepo_Ds, DepoHr_Ds,
        DepoHr_Topla, SeriNo_Ds, Paket_Ds, PaketDt_Ds, StokGrup_Ds, StokGrup2_Ds, Birim_Ds, BarkodTp_Ds, Birim_Q,
        Alis_Q, Update_SQL;
    db::Transaction StokHr_Tr;
    TZtAdQuery StokHr_SQL;
    db::DataSource Stok_S, StokHr_S, StokDvz_S, Depo_S, StokDepo_S, DepoHr_S, StokGrup_S, StokGrup2_S, SeriNo_S,
        Paket_S, PaketDt_S, BarkodTp_S, Birim_S, Stok_Ara1_S, Stok_Ara2_S, StokHr_Ara_S, DepoHr_Ara_S,
        StokDvz_Ara_S, StokDepo_Ara_S;

    // A dataset of the module by its name (the precision resolver); null when none.
    db::DataSet* DataSetBul(const QString& Ad);

    // ---- cards
    void StDovizObjAyar();
    void StSipObjAyar();
    void StDepoObjAyarla();

    // The card's picture taken off: the card goes into edit with BLRSKODU 0;
    // the RESIM row is deleted only once that edit posts (a cancel keeps it).
    void ResimKaldir();
    double KaldirilacakResim() const { return kaldirilacakResim_; }

    // ---- movements
    bool StFatIrsBagKontrol();
    void LimitKontrol();
    // The card's purchase prices from its latest purchases, on the save's
    // transaction (committed by the save that calls it).
    void StokAlisFiyatiDegistir(double BlStKodu, const QString& DvzBrm);
    // The direction of the movement being inserted changed: a price still the
    // other direction's default becomes this direction's default.
    void HrYonDegisti();
    // Tries of a movement save's card update that another workstation's
    // change of the card refuses, before the save is refused.
    static constexpr int CakismaDenemesi = 5;

    // ---- warehouses and transfers
    // The transfer form's balance table: one row per warehouse (DEPOADI,
    // MIK_KALAN, DEPOKODU) with the remaining quantity of the transfer's stock.
    db::MemDataSet Depo_T;
    // Refills Depo_T for the stock of the current transfer (Stok_Ds open and
    // DepoHr_S enabled, else nothing).
    void DepoBakiyeAyarla();
    // Depo_T positioned on the first row whose field equals the value.
    bool DepoTAra(const QString& Alan, const QVariant& Deger);
    // The stored transfer totals (STOKDEPO.MIKTAR_TRGIREN / _TRCIKAN) of the
    // two warehouses (and of the previous ones of an edited transfer)
    // recomputed from DEPOHR, and the card saved. The transfer's save and
    // delete run it inside their one transaction, before the transfer row
    // itself is written: the sums then count that row as it will stand.
    void DepoHareketTopla(const QString& Cikan_Depo, const QString& Giren_Depo, const QVariant& BLSTKODU);
    // The opening quantity of the card in Stok_Ds in one warehouse (it
    // replaces the previous one); saved with the card.
    void DepoDevirUygula(const QString& DepoAdi, double Miktar);

    // ---- code change of a current-account (Cari) or stock card
    // A card of that table whose code, in Turkish capitals, is the new code.
    bool KartKoduMevcut(bool Cari, const QString& YeniKod);
    // Every table that keeps the code, in one transaction of its own: the
    // rows of the card's key, or those whose code in capitals is the old
    // code. A table or column the year lacks is passed over; a failure
    // rolls all back and is raised.
    void KartKoduDegistir(bool Cari, const QString& EskiKod, const QString& YeniKod, double BlKodu);

    // ---- the carry-over movement of the card in Stok_Ds: local money, or
    // the currency Simge (tracked in it); the unit price Tutar / Miktar
    // rounded to the stock-price precision (the currency precision for a
    // currency), the amounts from the quantity. Posted through StokHr_Ds.
    void StokDevirYaz(bool Doviz, const QString& Simge, double Tutar, double Miktar);

    // ---- balances and costs (results left open in StokHr_Topla)
    void StokHareketTopla(double BlStKodu, int DevirDrm, const QDate& Tarih);
    void StokDVZHareketTopla(double BlStKodu, const QString& DvzBrm, int DevirDrm, const QDate& Tarih);
    void StokDepoHareketTopla(double BlStKodu, const QString& DepoAdi, const QDate& Tarih);
    double StLFFFFiyat(double BlStKodu, double CikanMiktar, int EnvanterDurumu, const QString& DvzBrm);

    // ---- price statistics
    void IstatistikAyarla(double BlStKodu, bool KPBDVZ, const QString& DvzSimge, bool KPBDvzAyir);
    double IstatistikAyarla2(double BlStKodu, bool KPBDVZ, quint16 DURUM, const QString& DvzSimge, bool Envanter);

    // ---- groups
    bool StokGrupLocate(const QString& Alan, const QVariant& LocateD);
    bool StokGrupKontrol();

    // ---- fill lists (the combo fillers of stock/forms read them)
    QStringList DepoAdlari();
    QStringList StokGrupAdlari();
    QStringList StokAltGrupAdlari(const QString& GrupAdi);

private:
    void kartKurallari();
    void hareketKurallari();
    // The card's price a new movement of that direction starts with (its
    // currency's row when priced in currency); invalid when there is none.
    QVariant hrVarsayilanFiyat(bool Giris);
    void aramaKurallari();
    void depoKurallari();
    void seriPaketKurallari();
    void grupKurallari();
    void kartScroll();
    // The sum of DEPOHR.MIKTARI of a stock over one warehouse column, each
    // row rounded to the quantity precision, with the pending transfer.
    double transferToplami(const QVariant& BlStKodu, const char* Kolon, const QString& Depo);
    void stokDepoYaz(const QVariant& BlStKodu, const QString& Depo, double Giren, double Cikan);
    // The transfer being saved or deleted: its key is left out of the sums
    // and, while it is saved, its new values are counted instead.
    struct BekleyenTransfer {
        bool Var = false, Ekle = false;
        QVariant Anahtar;
        QString Cikan, Giren;
        double Miktar = 0;
    } bekleyen_;
    void stokGrupScroll();
    void paketScroll();
    // The card of the movement being saved: Stok_Ds when it stands on it
    // (or the row names none), else its STOK row.
    struct HareketKarti {
        QString Birim2, DvzKul;
        QVariant Carpan;
    };
    HareketKarti hareketKarti();
    void hareketMesaji(const QString& Satir);
    // The end of a movement's save or delete: Yaz's writes (retried on a
    // conflict with another workstation), then the one commit; a failure
    // rolls the whole save back.
    void kaydiBitir(const std::function<void()>& Yaz);
    // LimitKontrol after the commit: its failure is a message line.
    void limitUyarisi();
    // The card reopened on its new price, the movements back on Hareket.
    void kartFiyatiniGoster(double BlStKodu, const QVariant& Hareket);
    void siparisListesi(double Bakiye);

    QString YedekStokCinsi, YedekGrupAdi;
    double YedekBlSTKodu = 0;
    QString oncekiDoviz_;
    double kaldirilacakResim_ = 0;                // the RESIM row the card's next post deletes                         // the DVZBRM of the movement edited or deleted last
    // The holds of the card's save and delete and of the warehouse's save.
    std::unique_ptr<stok::detail::KayitKapsami> kartKaydi_, depoKaydi_, depoHrKaydi_;
};

extern TD_Stok* D_Stok;

// Whether currencies are in use: "1" or "0".
QString DovizKullanimi();
