#pragma once
// The order data module: headers (SIPARIS), lines (SIPARISHR), stored rates
// (SIPARISKUR), VAT rows (SIPARIS_KDV), groups (SIPARIS_GRUP), serial numbers
// of lines (SERINO_SIPARIS) and the stock-to-order list (STOKSIP) of the year
// database, with the working set of the open order that the entry form binds
// to. An order posts nothing into another module.
//
// States of the header Siparis_Ds and the functions that change them:
//
//   closed --open--> browse                 Siparis_DsAfterScroll loads the details and the working set
//   browse --insert--> insert                yeniSiparisVarsayilanlari: the direction's defaults
//   browse --edit--> edit                    afterEdit: DUZENLEYEN, an approval code becomes "Değişti"
//   insert/edit --post--> browse             the save (SiparisKayit.cpp): one transaction from the
//                                            first write to the commit in kayitSonrasi
//   insert/edit --post fails--> insert/edit  everything rolled back, typed values and working set kept
//   edit --cancel--> browse                  lines, VAT rows and rates reloaded from the stored order
//   insert --cancel--> closed                the working set emptied
//   browse --delete--> (next row)            one transaction to the commit in silmeSonrasi
//
// The stock-to-order list's changes made for the open order (SipListesindenEkle)
// wait with the order and are written in its save's transaction; a cancel or
// a failed save leaves the stored list as it was.
#include "documents/common/BelgeModulu.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"
#include "shell/mainwindow/ModGlobal.h"

#include <QString>
#include <QStringList>
#include <QDate>
#include <map>
#include <optional>
#include <memory>
#include <vector>

class QComboBox;

// ---- globals of the order unit (single values of the user-interface thread)

// The entry form's direction: a received order when set.
inline bool& AlinanSiparis = SipGelenGiden;
// The entry form is showing; the order list is showing; it was opened to pick an older one.
extern bool SiparisFormAcik, SiparisListesiAcik, EskiSiparisSecimi;
// 0 while the form waits for an account, 1 while an order is open.
extern int SiparisDurum;
// The highest line number BLSNKODU handed out in the open order.
extern int SipSatirSayaci;
// A totals run is in progress.
extern bool SipToplamHesaplaniyor;
// Key of the order the form opens (not 0 only while it loads).
extern double AcilacakSiparisKodu;
// The stock code of the current line when it became current.
extern QString SipEskiStokKodu;
// The serial dialog of order lines is open: the rules of SeriHr_T act only then.
extern bool SipSeriGirisAktif;

// ---- what the entry form offers the module while SiparisFormAcik is set

struct ISiparisFormu : belge::IBelgeFormu {
    virtual void SiparisButonayarla(int Drm) { (void)Drm; }
    // The discount switches and the order-total discount arranged again.
    virtual void IskontoKutulari() {}
    // A line became current.
    virtual void SatirGecildi() {}
};
extern ISiparisFormu* K_SiparisF;

class TD_Siparis : public belge::BelgeModulu {
public:
    TD_Siparis();
    ~TD_Siparis() override;

    TZtAdQuery Siparis_Ds, SiparisHr_Ds, SipKur_Ds, SipKDV_Ds, SipGrup_Ds, SeriNo_Ds, StokSip_Ds, Siparis_Ara_Ds,
        SiparisAra2_Ds, IBSQL1, Seri_Q, Birim_Q;
    db::DataSource Siparis_S, SiparisHr_S, SipKur_S, SipGrup_S, StokSip_S, Siparis_Ara_S, SiparisAra2_S;

    // The working set of the open order: lines, rates and VAT rows (the form
    // binds to them), serial rows of all lines and of the current line.
    TZtMemoryData SiparisHr_T, SipKur_T, KDV_T, Seri_T, SeriHr_T;
    db::DataSource SiparisHr_TS, SipKur_TS, KDV_S, SeriHr_S;
    // Copy buffers of an orders-to-invoice conversion.
    TZtMemoryData CopySipHr_T, CopyKur_T, CopySeri_T;

    // Key of the order saved last; 0 after the header opens and after a delete.
    double KaydedilenSiparisBlKodu = 0;

    // ---- calculation
    void SiparisHareketTopla(const QString& Kolon = {});
    void SiparisHrkIslemleri(const QString& Kolon = {});
    bool SiparisDovizKullan();

    // ---- lines
    // Fills the current line (a new one when the table is empty) from the
    // current row of D_Stok->Stok_Ds.
    void StokBilgiSipAktar();
    // The stock of a code or barcode (Turkish capitals on both sides) into
    // D_Stok->Stok_Ds; false when there is none.
    bool StokBul(const char* Alan, const QString& Deger);
    // The description from the line names: AcDrm 0 always, 1 (the save) only
    // when it is empty and the direction's OTOACKLM is on.
    void Aciklamaduzenle(int AcDrm);
    // Replaces the current line's rows of Seri_T by those of SeriHr_T.
    void SeriHrKaydet();

    // ---- the header
    // Copies the account current in D_Cari->Cari_Ds into the header (into
    // edit when browsed): names, address, price list, due date, currency and
    // discounts by the order's direction.
    void CariBilgiSipAktar();
    // The salesperson of the account of that key into the header; false when
    // there is no such account.
    bool PazarlamaciAktar(double BlCrKodu);
    // The rate table for the order date (rates above 0 kept); false, with
    // the message, without a date.
    bool KurAktar();

    // ---- the stock-to-order list
    // Appends a line per STOKSIP row of those keys (in that order), priced as
    // a stock typed by hand, with the row's quantity; a row whose stock is
    // gone is named in a message and skipped. The rows are deleted (Sil) or
    // marked as ordered with the order's save. Returns the lines appended.
    int SipListesindenEkle(const std::vector<double>& BlSsKodlari, bool Sil);
    // The change waiting for the open order's save of a list row: 0 none,
    // 1 marked as ordered, 2 deleted.
    int StokSipBekleyen(double BlSsKodu) const;
    // StokSip_Ds reopened on the rows the filter keeps, every value bound;
    // the rows waiting for deletion with the open order are left out and
    // those waiting to be marked show "Eklendi".
    struct StokSipSuzgeci {
        QString StokKodu, StokAdi;
        int Eklenme = 0;  // 0 all, 1 added to an order, 2 not added
        QDate EkTarihi1, EkTarihi2, SipTarihi1, SipTarihi2;
        std::optional<double> MiktarEnAz, MiktarEnCok;
    };
    void StokSipListele(const StokSipSuzgeci& Suzgec);
    // Toggles the added state of the current list row (its order date set or cleared).
    void StokSipDurumDegistir();

    // ---- lifecycle
    void Siparis_DsAfterScroll(db::DataSet& DataSet);
    // Gives up the order being typed without the cancel question.
    void SiparisVazgec();
    void SiparisDovizObjAyar();

private:
    void veriKumeleri();
    void calismaSeti();
    void kopyaTamponlari();
    void hesapAlanlari();
    void detayKurallari();
    void baslikKurallari();
    void calismaSetiKurallari();
    void yeniSiparisVarsayilanlari(db::DataSet& d);
    void kayitOncesi(db::DataSet& d) override;
    void kayitSonrasi(db::DataSet& d) override;
    void silmeOncesi(db::DataSet& d) override;
    void silmeSonrasi() override;
    void iptalOncesi(db::DataSet& d) override;
    void iptalSonrasi() override;
    void calismaSetiniYukle();
    void seriHrDoldur();
    void SiparisHrAktar();
    void SiparisKurAktar();
    void SiparisKDVAktar();
    void SeriNoAktar();
    void stokSipYaz();

    struct Liste;
    std::unique_ptr<Liste> liste_;
    // STOKSIP key -> the waiting change (1 mark, 2 delete)
    std::map<double, int> stokSip_;
    bool iptalYukle_ = false;
    bool sorusuz_ = false;
};

extern TD_Siparis* D_Siparis;

// The group names of SIPARIS_GRUP into Combo's items, in table order; a
// plain (not data-aware) combo gets the blank choice first.
void ComboSiparisGrupAktar(QComboBox& Combo);

// Registers the module with the main window.
void SiparisModulKaydet();
