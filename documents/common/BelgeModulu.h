#pragma once
// The document data module as the kit sees it: the base every document
// module derives from (its datasets found by name, the statements of its
// writes, the steps of its header's lifecycle that baslikYasami calls), the
// hooks the entry forms offer alike, the hold of one save or one delete, and
// the routines of the save and of the working set that the kinds share.
#include "documents/common/BelgeYasam.h"

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <vector>

class TBelgeAktarimi;
class TZtAdQuery;
class TZtMemoryData;

namespace belge {

// Sets a flag for a scope and restores it.
struct Bayrak {
    bool& b;
    bool onceki;
    Bayrak(bool& B, bool V) : b(B), onceki(B) { b = V; }
    ~Bayrak() { b = onceki; }
};

// What every document entry form offers its data module while it is open.
struct IBelgeFormu {
    virtual ~IBelgeFormu() = default;
    // Brings the control's page to the front and focuses it.
    virtual void Odakla(const QString& Kontrol) { (void)Kontrol; }
    // The group combo's exit: a group that does not exist is added or cleared.
    virtual void DBComboGRUBUExit() {}
    virtual void IskontoGridAyarla() {}
    // Shows or hides a tab, a group box or a text; the currency columns of the grid.
    virtual void KontrolGorunur(const QString& Kontrol, bool Gorunur) {
        (void)Kontrol;
        (void)Gorunur;
    }
    virtual void DovizKolonlari(bool Goster) { (void)Goster; }
    // The copy button.
    virtual void KopyalaEtkin(bool Etkin) { (void)Etkin; }
    // The grid's updates while the working set is refilled.
    virtual void SatirlarAyrik(bool Ayrik) { (void)Ayrik; }
    // The field of the line grid's selected column (empty: none).
    virtual QString SeciliKolon() const { return {}; }
};

// The hold of one save or one delete (TBelgeAktarimi), from its first write
// to its commit: the step after the commit or after the failure ends it.
class Islem {
public:
    Islem();
    ~Islem();
    Islem(const Islem&) = delete;
    Islem& operator=(const Islem&) = delete;

    // Takes the hold (a document module's one when BelgeModulu) and runs Yaz
    // in it; a failure of Yaz runs Basarisiz and goes on.
    template <class Yaz, class Basarisiz>
    void yaz(bool BelgeModulu, Yaz&& yaz, Basarisiz&& basarisiz) {
        al(BelgeModulu);
        try {
            yaz();
        } catch (...) {
            basarisiz();
            throw;
        }
    }
    // Commits the hold, without one the data modules' own commit; a failed
    // commit runs Basarisiz and goes on.
    template <class Basarisiz>
    void onayla(Basarisiz&& basarisiz) {
        try {
            onayla();
        } catch (...) {
            basarisiz();
            throw;
        }
    }
    // Rolls the hold back (nothing without one), then runs Sonra; a failure
    // of Sonra is dropped: the failure that brought the rollback is the one
    // to report.
    template <class Sonra>
    void geriAl(Sonra&& sonra) {
        geriAl();
        try {
            sonra();
        } catch (...) {
        }
    }
    void geriAl();
    // Drops the hold without an end (the module going away).
    void birak();

private:
    void al(bool BelgeModulu);
    void onayla();
    std::unique_ptr<TBelgeAktarimi> t_;
};

// A detail of the header: its query, its table and the column its rows are
// read in (null: the table's order).
struct Detay {
    TZtAdQuery* Veri;
    const char* Tablo;
    const char* Sira;
};
// Reopens every detail on the key (T.Anahtar) of the header's current row;
// on no row while the header is closed, empty or in insert.
void detaylariAc(db::DataSet& Baslik, const Tanim& T, std::initializer_list<Detay> Detaylar);
// Every table of the working set out of edit, open and empty.
void bosalt(std::initializer_list<TZtMemoryData*> Tablolar);

// A document data module. The header's dataset calls the lifecycle steps in
// the order BelgeYasam.h gives; each kind keeps its own work in them. A kind
// whose details and working set are plain tables names them (belgeVerileri)
// and takes the kit's detaylariAc, calismaSetiniBosalt and failure steps.
class BelgeModulu {
public:
    BelgeModulu(const BelgeModulu&) = delete;
    BelgeModulu& operator=(const BelgeModulu&) = delete;

    // A dataset of the module by its name (the precision resolver); null when none.
    db::DataSet* DataSetBul(const QString& Ad) const;

protected:
    // T describes the kind; Komut runs the statements of calistir.
    BelgeModulu(const Tanim& T, TZtAdQuery& Komut) : tanim_(T), komut_(Komut) {}
    virtual ~BelgeModulu() = default;
    // The datasets DataSetBul finds.
    void adliVeriler(std::initializer_list<db::DataSet*> Veriler) { adliVeriler_.assign(Veriler); }
    // A statement with its values bound in order.
    void calistir(const QString& Sql, const QVariantList& Degerler);
    // The header, its details and the tables of the working set.
    void belgeVerileri(db::DataSet& Baslik, std::initializer_list<Detay> Detaylar,
                       std::initializer_list<TZtMemoryData*> CalismaSeti);
    // The details reopened on the header's current row (belge::detaylariAc).
    void detaylariAc();
    // The working set emptied, its rules holding still.
    void calismaSetiniBosalt();
    // The delete's first writes, inside its hold: the lines of an open form
    // emptied (FormAcik; their rules holding still), the delete log of the
    // header d. Returns the key of the document going.
    QVariant silmeyeBasla(db::DataSet& d, bool FormAcik, TZtMemoryData& Satirlar);
    // The lines made ready for the save: the group typed into the form's
    // combo settled, the line being edited posted, the empty lines removed
    // (bosSatirlariSil) without the delete question.
    void satirlariHazirla(IBelgeFormu* Form, db::DataSet& Satirlar);

    // ---- the header's lifecycle
    virtual void iptalOncesi(db::DataSet& d) = 0;
    virtual void iptalSonrasi() = 0;
    virtual void kayitOncesi(db::DataSet& d) = 0;
    virtual void kayitSonrasi(db::DataSet& d) = 0;
    // The hold rolled back, the details read again.
    virtual void kayitBasarisiz();
    virtual void silmeOncesi(db::DataSet& d) = 0;
    virtual void silmeSonrasi() = 0;
    // The hold rolled back, the details read again.
    virtual void silmeBasarisiz();

    // The holds of the save and of the delete.
    Islem kayit_, silme_;
    // The module fills its working set itself: the rules of its tables hold still.
    bool yukleniyor_ = false;

private:
    template <class M, class FormBul>
    friend void baslikYasami(M&, const Tanim&, db::DataSet&, db::DataSource&, FormBul);
    const Tanim& tanim_;
    TZtAdQuery& komut_;
    std::vector<db::DataSet*> adliVeriler_;
    db::DataSet* baslik_ = nullptr;
    std::vector<Detay> detaylar_;
    std::vector<TZtMemoryData*> calismaSeti_;
};

// ---- the save and the working set

// The details' own commit after a post or a delete, rollback after a cancel
// (nothing while a hold stands: VeriModuluCommit).
void kendiIslemleri(std::initializer_list<db::DataSet*> Detaylar);
// Detail row d takes the key (T.Anahtar) of the header's current row when it has none.
void baslikAnahtari(db::DataSet& d, db::DataSet& Baslik, const Tanim& T);
// The header's calculated DIPNOT1 to DIPNOT5: with DIPNOP_KUL on, the
// settings DIPNOT1 to DIPNOT5 of its direction (AlinanOnEki for a received
// document, GELEN_GIDEN not "0", else VerilenOnEki).
void dipnotAlanlari(db::DataSet& h, const char* AlinanOnEki, const char* VerilenOnEki);
// The state text of FATURALANDI: "0" IlkDurum, "1" "Muhasebelendi", "2"
// "Onaylandı", "3" "Arşivde"; any other empty.
QString durumMetni(const QString& Durum, const char* IlkDurum);
// The lists' calculated columns: on Liste the yes/no GELEN_GIDEN2, DVZKUL2,
// KPBDVZ2 and the state text FATURALANDI_C, filled while ListeAcik; on
// Liste2 GELEN_GIDEN2 and FATURALANDI2.
void listeAlanlari(db::DataSet& Liste, db::DataSet& Liste2, const bool& ListeAcik, const char* IlkDurum);
// The form's first page to the front and Kontrol on it focused; nothing without a form.
void ilkSayfadaOdakla(IBelgeFormu* Form, const char* Kontrol);
// The header's discount rates into line l, then the price of stock card s:
// its purchase price (Alis) or the header's price list (STOK_FIYAT 1 to 4,
// else 1), in the local money when the header's KpbAlani is "1", else the
// card's currency price from Doviz (the card's currency rows) when it has one.
void kartFiyati(db::DataSet& l, db::DataSet& h, db::DataSet& s, db::DataSet& Doviz, bool Alis, const char* KpbAlani);
// Removes the lines without a stock (BLSTKODU below 1) and without a text
// (CINSI blank); the caller keeps the delete question off.
void bosSatirlariSil(db::DataSet& Satirlar);
// A new document number from Generator: OnEk, the number padded to the
// digits Basamak gives (NumaraSifirDoldur), SonEk. A failed draw throws
// with Hata and the reason.
QString numaraUret(const QString& Generator, const QString& OnEk, const QString& Basamak, const QString& SonEk,
                   const char* Hata);

} // namespace belge
