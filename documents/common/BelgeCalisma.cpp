/*
 * Moves rows between a document's stored data, its memory tables and its entry form. Serial rows
 * are loaded for the whole document into one table; the current line's rows are copied out to a
 * second table for entry and copied back to replace the old ones. While code fills these tables it
 * turns GirisAktif off, so that the handlers set by seriKurallari act on the user's entries alone.
 * The other routines compute quantities, totals and descriptions on the datasets handed to them
 * and keep no state of their own that callers rely on.
 */
#include "documents/common/BelgeCalisma.h"
#include "documents/common/BelgeModulu.h"

#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "documents/common/DataSetTablo.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/GrupKaynaklari.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QComboBox>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace belge {

void ac(TZtAdQuery& q, const QString& Sql, const QVariantList& Degerler) {
    q.reopen([&] {
        q.setSql(Sql);
        // Values are bound by position once the text is set, so Sql needs at least as many
        // parameters as Degerler has values, in the same order.
        for (int i = 0; i < Degerler.size(); ++i) q.params().at(i).setValue(Degerler[i]);
    });
}

namespace {

db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }

// A whole-number setting of AYAR; 0 when it is not there.
int ayarSayisi(const char* Ad) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active() || D_Genel->Ayar_Ds.isEmpty()) return 0;
    const db::Field* f = D_Genel->Ayar_Ds.findField(QLatin1String(Ad));
    // Text that is not a whole number also gives 0, since toInt returns 0 when it cannot convert.
    return f ? f->asString().trimmed().toInt() : 0;
}

double yuvarla(double v, int Ondalik) { return double(TZtGenelCmp::SayiYuvarla(v, Ondalik)); }

bool satirVar(db::DataSet& l) { return l.active() && !l.isEmpty(); }

} // namespace

namespace {
// The key under which the group source is registered; modulKaydet and modulSil both build it here,
// so what one adds the other can find.
QString grupKaynagi(const Tanim& T) { return QLatin1String(T.Modul) + u'.' + QLatin1String(T.GrupKaynagi); }
} // namespace

void modulKaydet(const BelgeModulu& M, const Tanim& T, db::DataSource& GrupS) {
    // The lambda keeps a reference to M and the group source below a pointer to GrupS, so both
    // must live until modulSil has run.
    hassasiyet::ModulKaydet(QLatin1String(T.Modul), [&M](const QString& ad) { return M.DataSetBul(ad); });
    grup::KaynakKaydet({grupKaynagi(T), &GrupS, QLatin1String(T.GrupTablosu), QLatin1String(T.GrupAnahtari), nullptr,
                        {}, 0, GrupEditoru::Grup});
}

void modulSil(const Tanim& T) {
    grup::KaynakSil(grupKaynagi(T));
    hassasiyet::ModulSil(QLatin1String(T.Modul));
}

void veriKumeleriniKapat(std::initializer_list<db::DataSet*> Veriler) {
    for (db::DataSet* d : Veriler) {
        // The handler is removed for good, not put back after the close. The catch stays inside
        // the loop so that one failing dataset does not keep the rest open.
        d->afterClose = nullptr;
        try {
            d->close();
        } catch (...) {
        }
    }
}

void grupAdlariniDoldur(QComboBox& Combo, TZtAdQuery* q, const char* Tablo) {
    Combo.clear();
    // Added before the check on q, so a data combo has its blank entry even without a query.
    if (Combo.inherits("TsDBComboBox")) Combo.addItem(QStringLiteral(" "));
    if (!q) return;
    q->close();
    // A table name cannot be bound as a parameter, so it is joined into the text.
    q->setSql(QStringLiteral("SELECT * FROM ") + QLatin1String(Tablo));
    q->open();
    for (q->first(); !q->eof(); q->next()) Combo.addItem(F(*q, "GRUP_ADI").asString());
    q->close();
}

int seriSatirlariniYukle(TZtAdQuery& q, const char* SatirTablosu, const char* Anahtar, const QVariant& Deger,
                         db::DataSet& Kaynak, db::DataSet& Seri, bool& Yukleniyor) {
    q.close();
    q.setSql(QStringLiteral("SELECT MAX(BLSRKODU) SERINOGEN FROM %1\nWHERE %2=:K")
                 .arg(QLatin1String(SatirTablosu), QLatin1String(Anahtar)));
    q.params().at(0).setValue(Deger);
    q.open();
    const int enBuyuk = int(F(q, "SERINOGEN").asFloat());
    q.close();
    Bayrak b(Yukleniyor, true);
    // Seri is not emptied here: the rows are added to whatever it already holds.
    for (Kaynak.first(); !Kaynak.eof(); Kaynak.next()) {
        Seri.append();
        TZtGenelCmp::AssignDsRecord(Kaynak, Seri, {});
        Seri.post();
    }
    return enBuyuk;
}

void seriSatirlariniGoster(const SeriTablolari& t) {
    if (!t.SeriHr.active()) t.SeriHr.open();
    Bayrak b(t.Yukleniyor, true);
    // With GirisAktif off the handlers of seriKurallari return at once; otherwise each copied row
    // would be checked against the quantity and filled as a new one.
    Bayrak s(t.GirisAktif, false);
    t.SeriHr.emptyDataSet();
    if (!t.Seri.active() || !satirVar(t.Satir)) return;
    const double sira = F(t.Satir, t.Sira).asFloat();
    for (t.Seri.first(); !t.Seri.eof(); t.Seri.next()) {
        if (F(t.Seri, t.Bag).asFloat() != sira) continue;
        t.SeriHr.append();
        TZtGenelCmp::AssignDsRecord(t.Seri, t.SeriHr, {});
        t.SeriHr.post();
    }
    t.SeriHr.first();
}

bool seriSatirlariniSakla(const SeriTablolari& t) {
    if (!t.Seri.active()) t.Seri.open();
    if (!satirVar(t.Satir)) return false;
    if (t.SeriHr.editing()) t.SeriHr.post();
    const double sira = F(t.Satir, t.Sira).asFloat();
    Bayrak b(t.Yukleniyor, true);
    Bayrak s(t.GirisAktif, false);
    for (t.Seri.first(); !t.Seri.eof();) {
        if (F(t.Seri, t.Bag).asFloat() == sira) t.Seri.remove();
        else t.Seri.next();
    }
    for (t.SeriHr.first(); !t.SeriHr.eof(); t.SeriHr.next()) {
        t.Seri.append();
        TZtGenelCmp::AssignDsRecord(t.SeriHr, t.Seri, {});
        // Overrides the copied value, so that the row is found again under this line whatever its
        // entry row carried.
        F(t.Seri, t.Bag).setValue(sira);
        t.Seri.post();
    }
    return true;
}

void seriKurallari(const SeriTablolari& t, const bool& KopyaVar, std::function<void(const char*)> Reddet,
                   db::DataSet& Baslik, const char* YonAlani, std::vector<const char*> Alanlar) {
    // t is captured by value but consists of references and pointers, and KopyaVar and Baslik are
    // captured by reference: the tables, flags and column names must outlive these handlers.
    t.SeriHr.beforeInsert = [t, &KopyaVar, Reddet = std::move(Reddet)](db::DataSet& d) {
        if (!t.GirisAktif) return;
        // The count is taken before the new row joins it: for a quantity of 3 the third row passes
        // (3 > 2) and the fourth is refused (3 > 3 fails). The handler does nothing after Reddet,
        // so stopping the insert is up to Reddet.
        if (!KopyaVar && !(F(t.Satir, "MIKTARI").asFloat() > d.recordCount()))
            Reddet("Stok hareket miktarından daha fazla Seri No hareketi girilemez...");
    };
    t.SeriHr.afterInsert = [t, &Baslik, YonAlani, Alanlar = std::move(Alanlar)](db::DataSet& d) {
        if (t.GirisAktif) yeniSeriSatiri(d, Baslik, t, YonAlani, "0", "1", Alanlar, true);
    };
    t.SeriHr.beforeDelete = [t](db::DataSet&) {
        if (!t.GirisAktif) return;
        // Without ZtGenel1 there is nobody to ask and the delete goes ahead.
        if (ZtGenel1 && ZtGenel1->MesajGosterONAY(mtKayitSil) != mrYes) db::Abort();
    };
}

void yeniSeriSatiri(db::DataSet& s, db::DataSet& h, const SeriTablolari& t, const char* YonAlani,
                    const char* GarantiliTur, const char* DigerTur, const std::vector<const char*>& Alanlar,
                    bool StokAdi) {
    const bool Garantili = F(h, YonAlani).asString() != QLatin1String("1");
    F(s, "IS_TURU").setValue(QString::fromLatin1(Garantili ? GarantiliTur : DigerTur));
    const QDate tarih = F(h, "TARIHI").asDate();
    // Years are added first, then months, then days. The order counts, because QDate moves a day
    // the target month lacks to that month's last day. With no valid TARIHI, GRN_TRH is not set.
    if (Garantili && tarih.isValid())
        F(s, "GRN_TRH").setValue(
            tarih.addYears(ayarSayisi("SERI_YIL")).addMonths(ayarSayisi("SERI_AY")).addDays(ayarSayisi("SERI_GUN")));
    F(s, t.Bag).setValue(F(t.Satir, t.Sira).value());
    for (const char* n : Alanlar) F(s, n).setValue(F(h, n).value());
    F(s, "STOKKODU").setValue(F(t.Satir, "STOKKODU").value());
    if (StokAdi) F(s, "STOK_ADI").setValue(F(t.Satir, "CINSI").value());
}

void aciklamalariSuz(db::DataSet& Aciklama) {
    if (!Aciklama.active()) return;
    // Switching the filter off and on makes the dataset judge its rows again; the line they depend
    // on has changed, not the filter itself.
    Aciklama.setFiltered(false);
    Aciklama.setFiltered(true);
    Aciklama.first();
}

void belgeToplamlari(db::DataSet& h, db::DataSet& l, db::DataSet& Kur, db::DataSet& Kdv, bool& Hesaplaniyor,
                     bool Doviz, TBelgeTuru Tur, const std::function<void()>& HrkIslemleri, bool DovizeCevir,
                     bool DovizHesaba) {
    // D_Genel must exist by now: unlike ayarSayisi, this routine does not check it.
    DataSetTablo ayar(D_Genel->Ayar_Ds);
    const BelgeAyarlari a = BelgeAyarlari::fromAyar(ayar);
    DataSetTablo baslik(h), satir(l), kur(Kur), kdv(Kdv), dvz(D_Genel->DvzTop_T);
    if (!Kur.active()) Kur.open();
    if (!Kdv.active()) Kdv.open();
    // These only satisfy the signature of BelgeHareketTopla; the premium bases it returns are
    // dropped.
    long double urun = 0, iscilik = 0;
    static bool pazarlama = false;
    BelgeHareketTopla(a, baslik, satir, kur, kdv, dvz, urun, iscilik, Hesaplaniyor, pazarlama, Doviz, Tur, HrkIslemleri,
                      DovizeCevir, DovizHesaba);
}

QString stokSatiriniAc(db::DataSet& l) {
    if (!l.active()) l.open();
    // An empty table not in edit has no row to read, while a row just being added to one can
    // already be read.
    const QString onceki = l.isEmpty() && !l.editing() ? QString() : F(l, "STOKKODU").asString();
    if (!l.editing()) {
        if (l.isEmpty()) l.append();
        else l.edit();
    }
    return onceki;
}

void ikinciBirimMiktari(db::DataSet& l, const QString& Kolon) {
    const double carpan = F(l, "BIRIM_CARPAN").asFloat();
    if (!(carpan > 0)) return;
    db::Field &miktar = F(l, "MIKTARI"), &miktar2 = F(l, "MIKTARI2");
    if (Kolon == QLatin1String("MIKTARI2") && miktar2.asFloat() > 0) {
        // MIKTARI is rounded first and MIKTARI2 derived from the rounded value, so the pair
        // agrees. With a multiplier of 12, an entry of 0.3 gives 3.6; at 0 decimals that is 4, and
        // MIKTARI2 becomes 0.33 at 2 decimals.
        miktar.setValue(yuvarla(miktar2.asFloat() * carpan, ayarSayisi("MIKTAR_HAS")));
        miktar2.setValue(yuvarla(miktar.asFloat() / carpan, ayarSayisi("BIRIM2_HAS")));
    } else if (Kolon == QLatin1String("MIKTARI") && miktar.asFloat() > 0) {
        miktar2.setValue(miktar.asFloat() / carpan);
    }
}

void aciklamaDuzenle(db::DataSet& h, db::DataSet& Satirlar, int Boy, int EnAz, int Bas, bool& Yukleniyor) {
    const int boy = std::max(Boy, EnAz);
    // Turns the 1-based start into the 0-based one of mid(): 3 becomes 2, and 0 or less counts as
    // 1.
    const int bas = std::max(1, Bas) - 1;
    QStringList parcalar;
    if (Satirlar.active() && Satirlar.recordCount() > 0) {
        Bayrak y(Yukleniyor, true);
        const db::Bookmark b = Satirlar.bookmark();
        for (Satirlar.first(); !Satirlar.eof(); Satirlar.next()) parcalar << F(Satirlar, "CINSI").asString().mid(bas, boy);
        if (b.valid() && Satirlar.bookmarkValid(b)) Satirlar.gotoBookmark(b);
    }
    if (!h.editing()) h.edit();
    // Without lines the description is set to empty text, not left as it was.
    F(h, "ACIKLAMA").setValue(parcalar.join(QLatin1Char(',')).left(50));
}

void baglariGeriYaz(db::DataSet& Satirlar, const std::vector<QVariant>& Baglar) {
    db::Field& bag = Satirlar.fieldByName(QStringLiteral("BLSHKODU"));
    // Keys and lines are paired by position, so the lines must stand in the order in which Baglar
    // was collected. Lines beyond its end are not touched, and a line whose key already matches is
    // not put into edit.
    size_t i = 0;
    for (Satirlar.first(); !Satirlar.eof() && i < Baglar.size(); Satirlar.next(), ++i) {
        if (bag.value() == Baglar[i]) continue;
        Satirlar.edit();
        bag.setValue(Baglar[i]);
        Satirlar.post();
    }
    Satirlar.first();
}

void cariHrBaslikAlanlari(db::DataSet& m, db::DataSet& h, const char* NoAlani) {
    // Only sets values: m must already be in edit or insert, and posting it is left to the caller.
    auto al = [&](const char* hedef, const char* kaynak) {
        m.fieldByName(QLatin1String(hedef)).setValue(h.fieldByName(QLatin1String(kaynak)).value());
    };
    al("VADE", "VADE");
    al("TARIHI", "TARIHI");
    al("EVRAKNO", NoAlani);
    al("ACIKLAMA", "ACIKLAMA");
    al("ADSOYAD", "ADISOYADI");
    al("UNVANI", "UNVANI");
    al("OZEL_KOD", "OZEL_KODU");
    al("CARIKODU", "CARIKODU");
    al("CROZELKODU", "CROZELKODU");
}

} // namespace belge
