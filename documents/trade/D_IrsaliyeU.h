#pragma once
// The dispatch-note data module: headers (IRSALIYE), lines (IRSALIYEHR),
// stored rates (IRSALIYEKUR), VAT rows (IRSALIYE_KDV), groups
// (IRSALIYEGRUP), serial numbers of lines (SERINO_IRSALIYE) and line
// explanations (HRK_ACIKLAMA, "IRS_" + key) of the year database, with the
// working set of the open note that the entry form binds to.
//
// States of the header Irsaliye_Ds and the functions that change them:
//
//   closed --open--> browse               Irsaliye_DsAfterScroll loads the details and the working set
//   browse --insert--> insert              yeniIrsaliyeVarsayilanlari: the direction's defaults
//   browse --edit--> edit                  Irsaliye_Ds.beforeEdit: the invoiced guard, the values before the edit
//   insert/edit --post--> browse           the save (IrsaliyeKayit.cpp): one transaction from the
//                                          number check to the commit in kayitSonrasi, rates included
//   insert/edit --post fails--> insert/edit  everything rolled back, typed values and the working
//                                          set kept, link keys back to their stored values
//   edit --cancel--> browse                the stored note reloaded into the working set
//   insert --cancel--> closed              the working set emptied
//   browse --delete--> (next row)          one transaction to the commit in silmeSonrasi
//
// The save and the delete hold TBelgeAktarimi (BelgeAktariliyor) and the
// marker IrsaliyeYaziliyor, through which the current-account, stock and
// serial rules let the note's own rows through without an open form.
#include "documents/common/BelgeModulu.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/ZtMemoryData.h"
#include "platform/db/DataSource.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class TBelgeAktarimi;
class QComboBox;

// ---- globals of the dispatch-note unit (single values of the user-interface thread)

// Key of the note the form opens (not 0 only while it loads).
extern double AcilacakIrsaliyeKodu;
// 0 while the form waits for an account, 1 while a note is open.
extern int IrsaliyeDurum;
// The highest line number BLSRKODU handed out in the open note.
extern int IrsSatirSayaci;
// The values before the current edit have been taken, and what they were.
extern bool IrsEskiDegerlerAlindi;
extern double IrsEskiCariKodu, IrsEskiCariHrKodu;
// A totals run is in progress.
extern bool IrsToplamHesaplaniyor;
// The dispatch-note list is showing; it was opened to pick an older note.
extern bool IrsaliyeListesiAcik, EskiIrsaliyeSecimi;
// What a converting form hands the intake: the due-date shift in days, the
// account code, the notes of a quotation, an order or a service slip.
extern double KopyaVadeGunu;
extern QString KopyaCariKodu, KopyaTeklifNotu, KopyaSiparisNotu, KopyaServisNotu1, KopyaServisNotu2;
// The serial dialog of note lines exists: the rules of SeriHr_T act only then.
extern bool IrsSeriGirisAktif;

// ---- what the entry form offers the module while IrsaliyeFormAcik is set

struct IIrsaliyeFormu : belge::IBelgeFormu {
    virtual void IrsButonayarla(int Drm) { (void)Drm; }
    virtual void IskontoKutulari() {}
};
extern IIrsaliyeFormu* K_IrsaliyeF;

class TD_Irsaliye : public belge::BelgeModulu {
public:
    TD_Irsaliye();
    ~TD_Irsaliye() override;

    TZtAdQuery Irsaliye_Ds, IrsaliyeHr_Ds, IrsKur_Ds, IrsKDV_Ds, IrsGrup_Ds, IrsSeri_Ds, Aciklama_Ds, Irsaliye_Ara_Ds,
        Irsaliye_Ara2_Ds, IrsNo_SQL, IBSQL1, Seri_Q, Birim_Q;
    db::DataSource Irsaliye_S, IrsaliyeHr_S, IrsGrup_S, Irsaliye_Ara_S, Irsaliye_Ara2_S;

    // The working set of the open note: lines, rates, VAT rows (the form
    // binds to them), serial rows of all lines and of the current line, line
    // explanations.
    TZtMemoryData IrsaliyeHr_T, IrsKur_T, KDV_T, Seri_T, SeriHr_T, Aciklama_T;
    db::DataSource IrsaliyeHr_TS, IrsKur_TS, KDV_S, SeriHr_S, Aciklama_S;
    // Copy buffers of a conversion into a dispatch note.
    TZtMemoryData CIrs_T, CIrsHr_T, CIrsKur_T, CIrsSeri_T;

    // Key of the note saved last; 0 after the header opens and after a delete.
    double KaydedilenIrsaliyeBlKodu = 0;

    // ---- calculation
    void IrsaliyeHareketTopla(const QString& Kolon = {});
    void IrsHrkIslemleri(const QString& Kolon = {});
    // AYAR.DVZKUL, the header's and the account's DVZKUL all "1".
    bool IrsaliyeDovizKullan();

    // ---- loading the working set from the stored rows
    void IrsaliyeHrAktar();
    void IrsaliyeKDVAktar();
    void IrsaliyeAciklamaAktar();
    void IrsaliyeKurYukle();

    // ---- save road
    void Irsaliye_StokKilitle();
    bool CariStokHrAktar();
    void Irsaliye_CariHrAktar();
    void Irsaliye_StokHrAktar();
    // Stores IrsKur_T as the note's IRSALIYEKUR rows (inside the save's transaction).
    void IrsaliyeKurAktar();

    // ---- lines and rates
    // The stock card D_Stok->Stok_Ds stands on into the current line
    // (appended when there is none); Depo is the form's default warehouse.
    void StokBilgiIrsAktar(const QString& Depo = {});
    // Fills IrsKur_T for the note date; false, with a message, without a date.
    bool KurAktar();
    // The code of the current line when its cell or the line became current.
    QString IrsEskiStokKodu;

    // ---- what comes in from outside
    // Copies the account current in D_Cari->Cari_Ds into the header.
    void CariBilgiIrsAktar();
    // The conversion intake: a new note on the account of KopyaCariKodu
    // from the copy buffers (KopyaKaynak names the source); false, with the
    // new note left without an account, when that account is gone.
    bool KopyaIrsaliyeAl();
    void KopyaIrsHrAktar();

    // ---- lifecycle
    void Irsaliye_DsAfterScroll(db::DataSet& DataSet);
    void IrsaliyeDovizObjAyar();

    // The description from the line names: AcDrm 0 always, 1 (the save) only
    // when it is empty and the direction's OTOACKLM is on.
    void Aciklamaduzenle(int AcDrm);
    // Replaces the current line's rows of Seri_T by those of SeriHr_T (the
    // serial dialog's confirmation); the save stores what Seri_T holds.
    void SeriHrKaydet();

    // Key lists of the save.
    QStringList IrsSListCR, IrsSListCH, IrsSListST, IrsSListSH;

private:
    void veriKumeleri();
    void calismaSeti();
    void kopyaTamponlari();
    void hesapAlanlari();
    void detayKurallari();
    void baslikKurallari();
    void calismaSetiKurallari();
    void satirKurallari();
    void satirKayitOncesi(db::DataSet& l);
    void yeniIrsaliyeVarsayilanlari(db::DataSet& d);
    void kayitOncesi(db::DataSet& d) override;
    void kayitSonrasi(db::DataSet& d) override;
    void kayitBasarisiz() override;
    void silmeOncesi(db::DataSet& d) override;
    void silmeSonrasi() override;
    void silmeBasarisiz() override;
    void iptalOncesi(db::DataSet& d) override;
    void iptalSonrasi() override;
    void detaylariAc();
    void calismaSetiniBosalt();
    void seriHrDoldur();
    void aciklamaSuz();
    void sifirKurKontrolu();
    struct Baglar {
        QVariant BLCHKODU1;
        std::vector<QVariant> BLSHKODU;  // per line of IrsaliyeHr_T
    } bag_;
    std::unique_ptr<TBelgeAktarimi> kayit_;
    bool iptalYukle_ = false;
    // While the stored lines are copied the header stands still: its discount answer is read once.
    std::optional<bool> yuklemedeIndirim_;
};

extern TD_Irsaliye* D_Irsaliye;

// The group names of IRSALIYEGRUP into Combo's items, in table order; a
// plain (not data-aware) combo gets the blank choice first.
void ComboIrsaliyeGrupAktar(QComboBox& Combo);

// Marks the notes of that number (either direction) as invoiced by the
// invoice, in the running transaction; an open form not in edit shows the
// stored note again after the commit.
void IrsaliyeFaturaIsaretle(const QString& IrsaliyeNo, const QString& FaturaNo, const QDate& Tarih);

// Registers the module with the main window and its datasets with the
// precision resolver.
void IrsaliyeModulKaydet();
