#pragma once
// What the document data modules share around their working set: the memory
// tables a document is edited in, filled from its stored rows when the
// header moves and written back by its save. Each routine takes the kind's
// tables and column names; the kind's module calls them from its own steps:
//
//   afterScroll of the header   seriSatirlariniYukle, then the lines, VAT,
//                               explanations and rates; seriSatirlariniGoster
//   the serial entry            seriKurallari, yeniSeriSatiri, seriSatirlariniSakla
//   the totals                  belgeToplamlari
//   a stock card into a line    stokSatiriniAc, ikinciBirimMiktari
//   the description             aciklamaDuzenle
//   the save's postings         cariHrBaslikAlanlari
//   a failed save               baglariGeriYaz
//   the entry form's currency   dovizSekmeleri
//   the module's start and end  modulKaydet, modulSil, veriKumeleriniKapat
#include "documents/common/BelgeHesapU.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <vector>

class QComboBox;
class TZtAdQuery;
namespace db {
class DataSet;
class DataSource;
class MemDataSet;
} // namespace db

namespace belge {

class BelgeModulu;
struct Tanim;

// ---- the module

// Opens q again on Sql with the values bound in order; its controls go from
// the old rows to the new ones at once (DataSet::reopen).
void ac(TZtAdQuery& q, const QString& Sql, const QVariantList& Degerler = {});

// Registers module M of kind T: its datasets by name for the precision
// settings (M.DataSetBul under T.Modul) and GrupS as its group source for the
// group editors. modulSil takes both back.
void modulKaydet(const BelgeModulu& M, const Tanim& T, db::DataSource& GrupS);
void modulSil(const Tanim& T);
// Closes each dataset without its after-close handler; a failing close is dropped.
void veriKumeleriniKapat(std::initializer_list<db::DataSet*> Veriler);
// Combo lists the GRUP_ADI of every row of the group table Tablo, read
// through q (null: the module is not there, the list stays empty); a data
// combo starts with a blank entry.
void grupAdlariniDoldur(QComboBox& Combo, TZtAdQuery* q, const char* Tablo);

// ---- serial numbers
//
// Every line's serial rows stand in Seri; the serial entry shows the current
// line's in SeriHr. A row's Bag column holds its line's row number (the Sira
// column of the line table).
struct SeriTablolari {
    db::MemDataSet& Seri;
    db::MemDataSet& SeriHr;
    db::DataSet& Satir;
    const char* Sira;  // BLSRKODU, BLSNKODU
    const char* Bag;   // BLFHKODU, BLIHKODU, BLSHKODU
    bool& Yukleniyor;  // the module's loading flag
    bool& GirisAktif;  // the serial entry's rules
};

// The stored serial rows Kaynak (open on the document) into Seri. Returns
// the highest line row number of the document's lines (MAX(BLSRKODU) of
// SatirTablosu where Anahtar = Deger), read through q.
int seriSatirlariniYukle(TZtAdQuery& q, const char* SatirTablosu, const char* Anahtar, const QVariant& Deger,
                         db::DataSet& Kaynak, db::DataSet& Seri, bool& Yukleniyor);
// SeriHr emptied, then filled with the current line's rows (none without a line).
void seriSatirlariniGoster(const SeriTablolari& t);
// The current line's rows in Seri replaced by those of SeriHr (an open entry
// posted first). False, changing nothing, when there is no line.
bool seriSatirlariniSakla(const SeriTablolari& t);
// A new serial row s of the current line under header h. Goods whose
// direction (the header's YonAlani) is not "1" carry the warranty: work kind
// GarantiliTur and the warranty's end (the header's TARIHI advanced by the
// SERI_YIL, SERI_AY, SERI_GUN settings); others get DigerTur. Then Bag (the
// line's row number), the header's Alanlar, the line's stock code and, with
// StokAdi, its name.
void yeniSeriSatiri(db::DataSet& s, db::DataSet& h, const SeriTablolari& t, const char* YonAlani,
                    const char* GarantiliTur, const char* DigerTur, const std::vector<const char*>& Alanlar,
                    bool StokAdi);
// The serial entry's rules while GirisAktif: a new row beyond the line's
// quantity is refused through Reddet (with the message, unless KopyaVar); a
// new row is filled by yeniSeriSatiri (kinds "0" with the warranty, else "1",
// the stock's name taken); a delete is asked first.
void seriKurallari(const SeriTablolari& t, const bool& KopyaVar, std::function<void(const char* Mesaj)> Reddet,
                   db::DataSet& Baslik, const char* YonAlani, std::vector<const char*> Alanlar);

// The explanation rows filtered again for the line now current, on their first row.
void aciklamalariSuz(db::DataSet& Aciklama);

// ---- the calculation

// The totals of a trade document (BelgeHareketTopla, no marketing premiums):
// header h, lines l, rates Kur, VAT Kdv (both opened first) and the
// program's per-currency table; HrkIslemleri the kind's step per line,
// Hesaplaniyor its flag while the lines are walked.
void belgeToplamlari(db::DataSet& h, db::DataSet& l, db::DataSet& Kur, db::DataSet& Kdv, bool& Hesaplaniyor,
                     bool Doviz, TBelgeTuru Tur, const std::function<void()>& HrkIslemleri, bool DovizeCevir,
                     bool DovizHesaba);

// ---- lines

// The line table l ready to take a stock card: opened, a new line when it is
// empty, else the current one in edit. Returns the stock code the line had
// (empty for a new line).
QString stokSatiriniAc(db::DataSet& l);
// A line's quantities after column Kolon changed: MIKTARI gives MIKTARI2
// (MIKTARI / BIRIM_CARPAN); MIKTARI2 gives MIKTARI, rounded to the
// MIKTAR_HAS decimals, and MIKTARI2 again, rounded to BIRIM2_HAS. Nothing
// without a multiplier and a quantity above 0.
void ikinciBirimMiktari(db::DataSet& l, const QString& Kolon);
// The header's ACIKLAMA built from the lines' CINSI: from each, Boy
// characters (at least EnAz) from character Bas (1-based), joined by commas,
// cut at 50. The line table keeps its row; the header goes into edit.
void aciklamaDuzenle(db::DataSet& h, db::DataSet& Satirlar, int Boy, int EnAz, int Bas, bool& Yukleniyor);

// ---- the entry form

// The currency tabs of entry form k: with currencies in use for the account
// (CariDoviz) the currency page shows, and its inner tabs and boxes and the
// grid's currency columns follow the document's own switch (Doviz), the
// discount grid set again when it is on and Grid; otherwise all hidden.
template <class Form>
void dovizSekmeleri(Form& k, bool CariDoviz, bool Doviz, bool Grid) {
    auto goster = [&k](const char* n, bool g) { k.KontrolGorunur(QString::fromLatin1(n), g); };
    if (CariDoviz) {
        goster("TabSheetDVZ", true);
        for (const char* n : {"TabDOVIZ", "GroupBox4", "GroupBox3"}) goster(n, Doviz);
        k.DovizKolonlari(Doviz);
        if (Doviz && Grid) k.IskontoGridAyarla();
    } else {
        for (const char* n : {"TabSheetDVZ", "TabDOVIZ", "GroupBox3"}) goster(n, false);
        k.DovizKolonlari(false);
    }
}

// ---- the save

// The header's part of a document's current-account movement m: dates, the
// document number (NoAlani of header h), description, names and codes.
void cariHrBaslikAlanlari(db::DataSet& m, db::DataSet& h, const char* NoAlani);
// After a rollback: each line's stock-movement key (BLSHKODU) back to the
// one stored before the save (Baglar, per line in order); the line table
// ends on its first row. The caller holds the lines' rules off.
void baglariGeriYaz(db::DataSet& Satirlar, const std::vector<QVariant>& Baglar);

} // namespace belge
