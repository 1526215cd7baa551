#pragma once
// The quotation data module: headers (TEKLIF), lines (TEKLIFHR), stored
// rates (TEKLIFKUR), VAT rows (TEKLIF_KDV), payment plans (TEKLIF_ODEME) and
// groups (TEKLIF_GRUP) of the year database, with the working set of the
// open quotation that the entry form binds to. A quotation posts nothing
// into other modules.
//
// States of the header Teklif_Ds and the functions that change them:
//
//   closed --open--> browse               Teklif_DsAfterScroll loads the details and the working set
//   browse --insert--> insert              yeniTeklifVarsayilanlari: the direction's defaults
//   browse --edit--> edit                  afterEdit: DUZENLEYEN, an approval code becomes "Değişti"
//   insert/edit --post--> browse           kayitOncesi .. kayitSonrasi: one transaction from the
//                                          first write to the commit, the working set read again
//   insert/edit --post fails--> insert/edit  everything rolled back, the typed values and the
//                                          working set kept, the details read again
//   edit --cancel--> browse                the stored quotation reloaded into the working set
//   insert --cancel--> closed              the working set emptied
//   browse --delete--> (next row)          one transaction to the commit in silmeSonrasi
#include "documents/common/BelgeModulu.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"

#include <QString>
#include <memory>

class QComboBox;

// ---- globals of the quotation unit (single values of the user-interface thread)

// The entry form is showing; the quotation list is showing; it was opened to pick an older one.
extern bool TeklifFormAcik, TeklifListesiAcik, EskiTeklifSecimi;
// 0 while the form waits for an account, 1 while a quotation is open.
extern int TeklifDurum;
// Key of the quotation the form opens (not 0 only while it loads).
extern double AcilacakTeklifKodu;
// A totals run is in progress.
extern bool TekToplamHesaplaniyor;
// The direction of a new quotation: received when set.
extern bool& AlinanTeklif;

// ---- what the entry form offers the module while TeklifFormAcik is set

struct ITeklifFormu : belge::IBelgeFormu {
    // The data parts on or off.
    virtual void TeklifButonayarla(int Drm) { (void)Drm; }
    virtual void IskontoKutulari() {}
    // The description edit's text (the description counts as empty when it is).
    virtual QString AciklamaMetni() const { return {}; }
};
extern ITeklifFormu* K_TeklifF;

class TD_Teklif : public belge::BelgeModulu {
public:
    TD_Teklif();
    ~TD_Teklif() override;

    TZtAdQuery Teklif_Ds, TeklifHr_Ds, TekKur_Ds, TekOdeme_Ds, TekKDV_Ds, TekGrup_Ds, Teklif_Ara_Ds, TeklifAra2_Ds,
        IBSQL1, Birim_Q;
    db::DataSource Teklif_S, TeklifHr_S, TekGrup_S, Teklif_Ara_S, TeklifAra2_S;

    // The working set of the open quotation: lines, rates, payment plan,
    // VAT rows (the form binds to them).
    TZtMemoryData TeklifHr_T, TekKur_T, Odeme_T, KDV_T;
    db::DataSource TeklifHr_TS, TekKur_S, Odeme_S, KDV_S;

    // Key of the quotation saved last; 0 after a delete.
    double KaydedilenTeklifBlKodu = 0;

    // ---- calculation
    void TeklifHareketTopla(const QString& Kolon = {});
    void TeklifHrkIslemleri(const QString& Kolon = {});
    // AYAR.DVZKUL, the header's DVZKUL and CRDVZKUL all "1".
    bool TeklifDovizKullan();
    // Fills the rates the rate table lacks for the quotation date; false
    // (with its message) when the date is empty.
    bool KurAktar();
    void TeklifDovizObjAyar();

    // Opens the header when closed, finds the row and loads it.
    bool TeklifLocate(const QString& Alan, const QVariant& Deger);

    // ---- the write-backs of the save (inside its transaction)
    void TeklifHrAktar();
    void TeklifKurAktar();
    void TeklifOdemeAktar();
    void TeklifKDVAktar();
    // ---- the working set from the stored rows
    void TeklifHrYukle();
    void TeklifKurYukle();
    void TeklifOdemeYukle();
    void TeklifKDVYukle();

    // The description from the line names: AcDrm 0 always, 1 (the save) only
    // when it is empty and the direction's OTOACKLM is on.
    void Aciklamaduzenle(int AcDrm);

    void Teklif_DsAfterScroll(db::DataSet& DataSet);

    // ---- what comes in from outside
    // Copies the account current in D_Cari->Cari_Ds into the header.
    void CariBilgiTeklifAktar();
    // Fills the current line from the card D_Stok->Stok_Ds stands on.
    void StokBilgiTeklifAktar();
    // The line's stock code when its code cell was entered or the line became current.
    QString TekEskiStokKodu;

private:
    void veriKumeleri();
    void calismaSeti();
    void hesapAlanlari();
    void detayKurallari();
    void baslikKurallari();
    void calismaSetiKurallari();
    void yeniTeklifVarsayilanlari(db::DataSet& d);
    void kayitOncesi(db::DataSet& d) override;
    void kayitSonrasi(db::DataSet& d) override;
    void silmeOncesi(db::DataSet& d) override;
    void silmeSonrasi() override;
    void silmeBasarisiz() override;
    void iptalOncesi(db::DataSet& d) override;
    void iptalSonrasi() override;
    void calismaSetiniYukle();
    // The stored rows of Tablo replaced by those of the working table Kaynak
    // (its key column Anahtar drawn anew), written through Hedef.
    void yenidenYaz(TZtAdQuery& Hedef, TZtMemoryData& Kaynak, const char* Tablo, const char* Anahtar);
    // The totals, the current line kept current.
    void toplaYerinde();
    bool iptalYukle_ = false;
};

extern TD_Teklif* D_Teklif;

// The group names of TEKLIF_GRUP into Combo's items, in table order; a
// plain (not data-aware) combo gets the blank choice first.
void ComboTeklifGrupAktar(QComboBox& Combo);

// Registers the module with the main window.
void TeklifModulKaydet();
