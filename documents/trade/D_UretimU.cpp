/*
 * Keeps production recipes with their lines and turns a recipe into a finished run: stock
 * movements for what is used and made, plus one production record. The work sits in dataset events
 * installed by the constructor. Moving to a recipe reloads its lines, posting a line recomputes
 * the recipe's totals, and saving the recipe commits header and lines together. A run first saves
 * the open recipe, puts its questions to the user, and only then writes movements and record in
 * one transaction. Both carry the same key, through which deleting the record finds the movements
 * again. Global flags keep the events quiet while code itself walks or changes the rows.
 */
#include "documents/trade/D_UretimU.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/GenId.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "documents/invoice/FaturaIc.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "stock/D_StokU.h"

#include <QSet>
#include <vector>

// Set while code posts or deletes lines itself. The line events test it, so a bulk change does not
// start the totals for each row and the totals do not call themselves.
bool UretimToplamHesaplaniyor = false;
// Null while no form is attached. The recipe then saves without the form's input checks, and the
// line's calculated fields stay unset.
IUretimFormu* K_UretimF = nullptr;
TD_Uretim* D_Uretim = nullptr;

using fatura::ayar;
using fatura::ayarBir;
using fatura::Bayrak;
using fatura::bir;
using fatura::F;
using fatura::Metin;
using fatura::sayi;
using fatura::SormadanSil;
using fatura::T;

namespace {

// Flag columns hold the texts "1" and "0", so they are compared and written as text, not as
// booleans.
const QString kBir = QStringLiteral("1"), kSifir = QStringLiteral("0");

void bilgiKutusu(const char* m) { finans::Bilgi(T(m)); }
void mesajBilgi(const QString& m) {
    if (ZtGenel1) ZtGenel1->MesajBilgi(m);
}
double yuvarla(double v, int ondalik) { return double(TZtGenelCmp::SayiYuvarla(v, ondalik, sydOtomatik)); }
int miktarOnd() { return fatura::ayarSayi("MIKTAR_HAS"); }
int fiyatOnd() { return fatura::ayarSayi("STOKFIYAT_HAS"); }
int dvzOnd() { return fatura::ayarSayi("DVZHASSAS"); }
// While a TBelgeAktarimi holds the transaction, the end of it belongs to that holder, which is why
// the event handlers can call this during a run.
void commit() { VeriModuluCommit(D_Genel->Lumora_DB); }
// The stock cards the lines of a recipe name that exist, in one statement.
QSet<double> mevcutKartlar(const QVariant& BlUrKodu) {
    QSet<double> r;
    TZtAdQuery q(D_Genel->Lumora_DB);
    q.setSql(QStringLiteral("SELECT S.BLSTKODU FROM STOK S WHERE S.BLSTKODU IN "
                            "(SELECT H.BLSTKODU FROM URT_HAR H WHERE H.BLURKODU = :BLURKODU AND H.BLSTKODU > 0)"));
    q.paramByName(QStringLiteral("BLURKODU")).setValue(BlUrKodu);
    q.open();
    for (q.first(); !q.eof(); q.next()) r.insert(q.field(0).asFloat());
    q.close();
    return r;
}
// A key of 0 or below means no card and is answered without a query.
bool kartVar(double BlStKodu) {
    return BlStKodu > 0 &&
           D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM STOK WHERE BLSTKODU = ?"), {BlStKodu}).toInt() > 0;
}
// The name given here is the one DataSetBul compares with.
void sorgu(TZtAdQuery& q, db::DataSource& s, const char* ad, const char* sql) {
    q.name = QString::fromLatin1(ad);
    q.setSql(QString::fromLatin1(sql));
    s.setDataSet(&q);
}

// The text cut to the length of its text column (a column of unknown length takes it whole).
QString sigan(const db::Field& Alan, const QString& Metin) { return Alan.size() > 0 ? Metin.left(Alan.size()) : Metin; }

// A recipe line as the run reads it.
struct Girdi {
    // Miktar and Fire are amounts for one unit of product; the run multiplies them by its
    // quantity. Kart stays false until the key is found among the existing cards.
    double BlStKodu = 0, Miktar = 0, Fire = 0, KpbFiyat = 0, DvzFiyat = 0;
    QString StokKodu, Cinsi, DepoKul, DepoAdi;
    bool Kart = false;
};

} // namespace

// Key 42 gives "URT_42". The run writes this text into the movements and the record's delete
// searches for it, so a changed format would leave stored movements unfound.
QString UretimEtiketi(qint64 Anahtar) { return QStringLiteral("URT_") + QString::number(Anahtar); }

// Opens nothing: statements, calculated fields and events are put in place first, so the first
// open already runs under the rules.
TD_Uretim::TD_Uretim()
    : Uretim_Ds(D_Genel->Lumora_DB), UretimHr_Ds(D_Genel->Lumora_DB), UrRapor_Ds(D_Genel->Lumora_DB),
      UrAra_Ds(D_Genel->Lumora_DB) {
    D_Uretim = this;
    sorgu(Uretim_Ds, Uretim_S, "Uretim_Ds", "SELECT * FROM URETIM WHERE BLURKODU > 0 ORDER BY BLURKODU");
    // No row is expected under key -1, so this statement stands for an empty set until satirlariAc
    // puts in the one for the current recipe.
    sorgu(UretimHr_Ds, UretimHr_S, "UretimHr_Ds", "SELECT * FROM URT_HAR WHERE BLURKODU = -1");
    sorgu(UrRapor_Ds, UrRapor_S, "UrRapor_Ds", "SELECT * FROM URT_RAPOR WHERE BLUR_RPKODU = -1");
    sorgu(UrAra_Ds, UrAra_S, "UrAra_Ds", "SELECT * FROM URETIM WHERE BLURKODU > 0 ORDER BY URTKODU");
    // Posted record rows stay in memory until the handlers of raporKurallari apply them.
    UrRapor_Ds.setCachedUpdates(true);
    UrAra_Ds.setCachedUpdates(true);
    Uretim_Ds.addField(QStringLiteral("KPBDVZ_C"), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
    UretimHr_Ds.addField(QStringLiteral("KPBDVZ_C"), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
    UretimHr_Ds.addField(QStringLiteral("DEPO_KUL_C"), db::FieldType::Boolean, 0, db::FieldKind::Calculated);
    receteKurallari();
    satirKurallari();
    raporKurallari();
    // The callback captures this, so the destructor has to take the registration back before the
    // object goes.
    hassasiyet::ModulKaydet(QStringLiteral("D_Uretim"), [this](const QString& ad) { return DataSetBul(ad); });
}

TD_Uretim::~TD_Uretim() {
    hassasiyet::ModulSil(QStringLiteral("D_Uretim"));
    // The scroll and close events are cleared first; otherwise closing the recipes could run
    // receteSonrasi and reopen lines in an object being destroyed. Exceptions are swallowed
    // because none may leave a destructor.
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&Uretim_Ds, &UretimHr_Ds, &UrRapor_Ds, &UrAra_Ds}) {
        d->afterClose = nullptr;
        d->afterScroll = nullptr;
        try {
            if (d->editing()) d->cancel();
            d->close();
        } catch (...) {
        }
    }
    // Cleared only when it still points here, so a module created later keeps its own pointer.
    if (D_Uretim == this) D_Uretim = nullptr;
}

// The comparison is exact, including case; an unknown name gives null.
db::DataSet* TD_Uretim::DataSetBul(const QString& Ad) {
    for (db::DataSet* d : std::initializer_list<db::DataSet*>{&Uretim_Ds, &UretimHr_Ds, &UrRapor_Ds, &UrAra_Ds})
        if (d->name == Ad) return d;
    return nullptr;
}

// The statement is set again because the other openers replace it with a narrower one.
void TD_Uretim::UretimlerAc() {
    Uretim_Ds.close();
    Uretim_Ds.setSql(QStringLiteral("SELECT * FROM URETIM WHERE BLURKODU > 0 ORDER BY BLURKODU"));
    Uretim_Ds.open();
}

void TD_Uretim::UretimlerAc(double BlStKodu) {
    Uretim_Ds.close();
    Uretim_Ds.setSql(QStringLiteral("SELECT * FROM URETIM WHERE BLSTKODU = :BLSTKODU ORDER BY BLURKODU"));
    Uretim_Ds.paramByName(QStringLiteral("BLSTKODU")).setValue(BlStKodu);
    Uretim_Ds.open();
}

// The column goes through UPPERTR and the value through ZtUpperCase, so the case of the typed code
// does not matter as long as both convert alike. The match is on the whole code, not on its
// beginning.
void TD_Uretim::StokKoduylaAc(const QString& StokKodu) {
    Uretim_Ds.close();
    Uretim_Ds.setSql(QStringLiteral("SELECT * FROM URETIM WHERE UPPERTR(STOKKODU) = :STOKKODU ORDER BY BLURKODU"));
    Uretim_Ds.paramByName(QStringLiteral("STOKKODU")).setValue(TZtGenelCmp::ZtUpperCase(StokKodu));
    Uretim_Ds.open();
}

// An unknown key leaves the dataset open but empty, which receteSonrasi answers by closing the
// lines.
void TD_Uretim::UretimAc(double BlUrKodu) {
    Uretim_Ds.close();
    Uretim_Ds.setSql(QStringLiteral("SELECT * FROM URETIM WHERE BLURKODU = :BLURKODU"));
    Uretim_Ds.paramByName(QStringLiteral("BLURKODU")).setValue(BlUrKodu);
    Uretim_Ds.open();
}

// Both flags must agree: DVZKUL "1" and KPBDVZ "0". Any other pair, or a closed dataset, counts as
// local currency.
bool TD_Uretim::DovizliRecete() {
    return Uretim_Ds.active() && bir(Uretim_Ds, "DVZKUL") && Metin(Uretim_Ds, "KPBDVZ") == kSifir;
}

// ---- recipes

void TD_Uretim::receteKurallari() {
    db::DataSet& u = Uretim_Ds;
    u.afterInsert = [](db::DataSet& d) {
        F(d, "KAYIT_TARIHI").setValue(platform::now().date());
        F(d, "KPBDVZ").setValue(kBir);
        F(d, "DVZKUL").setValue(kSifir);
        F(d, "KAYDEDEN").setValue(AktifKullanici.left(20));
        F(d, "DEPO_KUL").setValue(kSifir);
    };
    u.afterEdit = [](db::DataSet& d) { F(d, "DUZENLEYEN").setValue(AktifKullanici.left(20)); };
    // The order matters. Lines are posted while the header can still take their totals, the
    // header's key is drawn next, and the lines without one receive it last.
    u.beforePost = [this](db::DataSet& d) {
        if (K_UretimF) {
            if (F(d, "BLSTKODU").isNull()) {
                bilgiKutusu("Üretilecek olan ürünü seçmelisiniz...");
                db::Abort();
            }
            // With automatic numbering an empty code passes here, because it is drawn further
            // down.
            if (!ayarBir("URT_OTONO") && Metin(d, "URTKODU").trimmed().isEmpty()) {
                bilgiKutusu("Üretim Kodunu girmelisiniz...");
                K_UretimF->Odakla(QStringLiteral("URTKODU"));
                db::Abort();
            }
            if (bir(d, "DVZKUL") && Metin(d, "KPBDVZ") == kSifir && Metin(d, "DVZBRM").trimmed().isEmpty()) {
                bilgiKutusu("Döviz Birimini seçmelisiniz...");
                K_UretimF->Odakla(QStringLiteral("DVZBRM"));
                db::Abort();
            }
        }
        db::DataSet& l = UretimHr_Ds;
        if (l.active()) {
            // Posting the pending line runs UretimHareketTopla, which brings the totals into the
            // header before the header itself is written.
            if (l.editing()) l.post();
            // lines with neither a stock nor a name are dropped
            SormadanSil sessiz;
            l.first();
            while (!l.eof()) {
                // After a removal the cursor already stands on the following row, so the loop
                // moves on only when nothing was removed; a next in both cases would skip a row.
                if (sayi(l, "BLSTKODU") < 1 && Metin(l, "CINSI").trimmed().isEmpty()) l.remove();
                else l.next();
            }
        }
        if (F(d, "BLURKODU").isNull()) GenIdAta(D_Genel->NewKodu_SQL, F(d, "BLURKODU"), QStringLiteral("URETIM_GEN"));
        // A number is drawn only for a new recipe without a code. A typed code is kept, and
        // editing a stored recipe does not use up a number.
        if (ayarBir("URT_OTONO") && d.state() == db::DataSetState::Insert && Metin(d, "URTKODU").isEmpty()) {
            QString hata;
            const qint64 n = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("URETIM_NO_GEN"), 1, &hata);
            // a failed draw never gives a code ending in "-1"
            if (n < 0) {
                finans::Bilgi(T("Otomatik üretim kodu alınamadı; kayıt yapılmadı.") + QStringLiteral("\r\n") + hata);
                db::Abort();
            }
            F(d, "URTKODU").setValue(ayar("URT_BASEK") + NumaraSifirDoldur(QString::number(n), ayar("URT_BASSAYI")) +
                                     ayar("URT_SONEK"));
        }
        // a blank code stands for none: the column takes no null
        if (Metin(d, "URTKODU").isEmpty()) {
            bilgiKutusu("Üretim Kodunu girmelisiniz...");
            db::Abort();
        }
        // the lines of a new recipe carry its key
        if (l.active()) {
            const QVariant k = F(d, "BLURKODU").value();
            // Without the flag each of these posts would start the totals, which move the cursor
            // of the very loop running here. Lines that already have a key above 0 are left alone.
            Bayrak b(UretimToplamHesaplaniyor, true);
            for (l.first(); !l.eof(); l.next())
                if (F(l, "BLURKODU").isNull() || F(l, "BLURKODU").asFloat() <= 0) {
                    l.edit();
                    F(l, "BLURKODU").setValue(k);
                    l.post();
                }
        }
    };
    // Takes back the line changes written in the same transaction along with the failed header.
    u.onPostError = [](db::DataSet&, const db::Error&, db::ErrorAction&) { VeriModuluRollback(D_Genel->Lumora_DB); };
    u.afterPost = [this](db::DataSet&) {
        // The commit comes before receteSonrasi, which reads the lines again from the table.
        commit();
        receteSonrasi();
    };
    u.afterDelete = [this](db::DataSet&) {
        commit();
        receteSonrasi();
    };
    // Line posts do not commit on their own, so the rollback also undoes lines changed while the
    // recipe was being edited; the reload then shows the stored ones.
    u.afterCancel = [this](db::DataSet&) {
        VeriModuluRollback(D_Genel->Lumora_DB);
        receteSonrasi();
    };
    u.afterScroll = [this](db::DataSet&) { receteSonrasi(); };
    u.beforeDelete = [this](db::DataSet& d) {
        if (SilmeOnayiSor && !finans::SilmeOnayi()) db::Abort();
        // The lines must be open here, since they are deleted through their own dataset ahead of
        // the header. The flag spares a totals run for rows that are about to go.
        if (!UretimHr_Ds.active()) satirlariAc();
        SormadanSil sessiz;
        Bayrak b(UretimToplamHesaplaniyor, true);
        UretimHr_Ds.first();
        while (!UretimHr_Ds.isEmpty()) UretimHr_Ds.remove();
        (void)d;
    };
    u.beforeRefresh = [](db::DataSet& d) { TZtGenelCmp::DataSetYenile(d); };
    u.onCalcFields = [](db::DataSet& d) { F(d, "KPBDVZ_C").setValue(bir(d, "KPBDVZ")); };
}

// Brings the form and the lines in step with the current recipe; it runs after a scroll, post,
// delete or cancel.
void TD_Uretim::receteSonrasi() {
    // While code is positioning the cursor, reloading the lines for rows merely passed over is
    // skipped.
    if (LocateAktif) return;
    db::DataSet& u = Uretim_Ds;
    if (K_UretimF && u.active()) {
        K_UretimF->DovizObjAyarla();
        K_UretimF->BirMaliyetGoster();
        K_UretimF->UretimAciklamasi(Metin(u, "STOKKODU") + QLatin1Char(' ') + Metin(u, "CINSI") + T(" Mamül Üretimi"));
    }
    // a new recipe's lines start empty; an empty table has none
    if (!u.active() || (u.isEmpty() && u.state() != db::DataSetState::Insert)) {
        UretimHr_Ds.close();
        return;
    }
    satirlariAc();
}

// A recipe being inserted has no stored lines yet, so key -1 is used and the set opens empty but
// ready for new lines. The same holds for a closed or empty recipe dataset.
void TD_Uretim::satirlariAc() {
    UretimHr_Ds.close();
    UretimHr_Ds.setSql(QStringLiteral("SELECT * FROM URT_HAR WHERE BLURKODU = :BLURKODU ORDER BY BLUR_HRKODU"));
    UretimHr_Ds.paramByName(QStringLiteral("BLURKODU"))
        .setValue(Uretim_Ds.active() && Uretim_Ds.state() != db::DataSetState::Insert && !Uretim_Ds.isEmpty()
                      ? F(Uretim_Ds, "BLURKODU").value()
                      : QVariant(-1));
    UretimHr_Ds.open();
}

// ---- lines

void TD_Uretim::UretimHareketTopla() {
    // Recomputes the amounts of the current line only, then adds up the stored amounts of all
    // lines. Lines with a stock key count as material, the others go to the KPB_ISCTOPTUTAR and
    // DVZ_ISCTOPTUTAR sums. With no lines left the totals become 0.
    db::DataSet& l = UretimHr_Ds;
    db::DataSet& u = Uretim_Ds;
    if (!l.active()) return;
    const db::Bookmark bm = l.isEmpty() ? db::Bookmark{} : l.bookmark();
    {
        // This post would otherwise come back here through the line's afterPost.
        Bayrak b(UretimToplamHesaplaniyor, true);
        if (!l.isEmpty()) {
            if (!l.editing()) l.edit();
            // Scrap is paid for like the used amount: quantity 2, scrap 0.5 and price 10 give 2.5
            // * 10 = 25.
            const double m = sayi(l, "MIKTARI") + sayi(l, "FIRE");
            F(l, "KPB_TUTAR").setValue(m * sayi(l, "KPB_FIYAT"));
            F(l, "DVZ_TUTAR").setValue(m * sayi(l, "DVZ_FIYAT"));
            l.post();
        }
    }
    double mk = 0, md = 0, ik = 0, id = 0;
    l.disableControls();
    for (l.first(); !l.eof(); l.next()) {
        const bool malzeme = sayi(l, "BLSTKODU") > 0;
        (malzeme ? mk : ik) += sayi(l, "KPB_TUTAR");
        (malzeme ? md : id) += sayi(l, "DVZ_TUTAR");
    }
    // The cursor returns to its line before the controls are switched on, so the walk stays out of
    // sight. The bookmark is invalid when there were no lines.
    if (bm.valid() && l.bookmarkValid(bm)) l.gotoBookmark(bm);
    l.enableControls();
    // The header is left in edit state; the totals reach the table when the recipe is posted.
    if (!u.editing()) u.edit();
    F(u, "KPB_ARATUTAR").setValue(mk);
    F(u, "DVZ_ARATUTAR").setValue(md);
    F(u, "KPB_ISCTOPTUTAR").setValue(ik);
    F(u, "DVZ_ISCTOPTUTAR").setValue(id);
    F(u, "KPB_TOPTUTAR").setValue(mk + ik);
    F(u, "DVZ_TOPTUTAR").setValue(md + id);
}

void TD_Uretim::satirKurallari() {
    db::DataSet& l = UretimHr_Ds;
    // Touching a line puts the recipe into edit state, so the totals have a row to go to and a
    // later save or cancel of the recipe settles the line changes too.
    auto receteDuzenle = [this](db::DataSet&) {
        if (Uretim_Ds.active() && !Uretim_Ds.editing()) Uretim_Ds.edit();
    };
    l.beforeInsert = receteDuzenle;
    l.beforeEdit = receteDuzenle;
    l.afterInsert = [this](db::DataSet& d) {
        // A new line starts in the recipe's currency.
        F(d, "KPBDVZ").setValue(F(Uretim_Ds, "KPBDVZ").value());
        F(d, "DVZBRM").setValue(F(Uretim_Ds, "DVZBRM").value());
        F(d, "DEPO_KUL").setValue(kSifir);
    };
    l.beforePost = [this](db::DataSet& d) {
        // Rounding happens before the write, so the amounts computed after the post are built from
        // the rounded quantities and prices.
        F(d, "MIKTARI").setValue(yuvarla(sayi(d, "MIKTARI"), miktarOnd()));
        F(d, "FIRE").setValue(yuvarla(sayi(d, "FIRE"), miktarOnd()));
        F(d, "KPB_FIYAT").setValue(yuvarla(sayi(d, "KPB_FIYAT"), fiyatOnd()));
        F(d, "DVZ_FIYAT").setValue(yuvarla(sayi(d, "DVZ_FIYAT"), dvzOnd()));
        if (F(d, "BLUR_HRKODU").isNull())
            GenIdAta(D_Genel->NewKodu_SQL, F(d, "BLUR_HRKODU"), QStringLiteral("URT_HAR_GEN"));
        // An unsaved recipe has no key yet. Its lines are posted without one and get it in the
        // recipe's beforePost.
        if (F(d, "BLURKODU").isNull() && !F(Uretim_Ds, "BLURKODU").isNull())
            F(d, "BLURKODU").setValue(F(Uretim_Ds, "BLURKODU").value());
    };
    l.afterPost = [this](db::DataSet&) {
        if (!UretimToplamHesaplaniyor) UretimHareketTopla();
    };
    l.beforeDelete = [this](db::DataSet&) {
        // With confirmation switched off the delete comes from code, which looks after the header
        // itself; neither the question nor the edit is wanted then.
        if (!SilmeOnayiSor) return;
        if (!finans::SilmeOnayi()) db::Abort();
        if (Uretim_Ds.active() && !Uretim_Ds.editing()) Uretim_Ds.edit();
    };
    l.afterDelete = [this](db::DataSet&) {
        // Only a delete made with confirmation on recomputes the totals; during a bulk removal the
        // remaining lines are not summed after every row.
        if (!UretimToplamHesaplaniyor && SilmeOnayiSor) UretimHareketTopla();
    };
    l.onCalcFields = [](db::DataSet& d) {
        if (!K_UretimF) return;
        F(d, "KPBDVZ_C").setValue(bir(d, "KPBDVZ"));
        F(d, "DEPO_KUL_C").setValue(bir(d, "DEPO_KUL"));
    };
}

// ---- production records

void TD_Uretim::raporKurallari() {
    db::DataSet& r = UrRapor_Ds;
    r.afterInsert = [](db::DataSet& d) { F(d, "PERSONEL").setValue(AktifKullanici.left(20)); };
    // The run sets the key beforehand, because its movements already carry it; here one is drawn
    // only for a record that comes without.
    r.beforePost = [](db::DataSet& d) {
        if (F(d, "BLUR_RPKODU").isNull())
            GenIdAta(D_Genel->NewKodu_SQL, F(d, "BLUR_RPKODU"), QStringLiteral("URT_RAPOR_GEN"));
    };
    // the record's write and the commit (the holder's, while a run or a delete holds)
    auto yaz = [this](db::DataSet&) {
        // A result above 0 counts rows that could not be written. It is turned into an exception
        // so that the caller's rollback takes place instead of the commit.
        if (UrRapor_Ds.ApplyUpdates(-1) > 0) throw db::Error(UrRapor_Ds.GetLastError());
        UrRapor_Ds.commitUpdates();
        commit();
    };
    r.afterPost = yaz;
    r.afterDelete = yaz;
    // the run's tagged rows go before the record, in its transaction
    r.beforeDelete = [](db::DataSet& d) {
        D_Genel->Lumora_DB.execute(QStringLiteral("DELETE FROM STOKHR WHERE ENTEGRASYON = ?"),
                                   {UretimEtiketi(qint64(sayi(d, "BLUR_RPKODU")))});
    };
}

void TD_Uretim::UretimSil() {
    db::DataSet& r = UrRapor_Ds;
    if (!r.active() || r.isEmpty()) return;
    // Holds the transaction across the movements deleted in beforeDelete and the record applied in
    // afterDelete, so both go or both stay.
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    try {
        r.remove();
        tut.Commit();
    } catch (...) {
        tut.Rollback();
        // the record shows again as it is stored
        r.cancelUpdates();
        throw;
    }
}

// ---- the run

double TD_Uretim::BirimMaliyet(double Q, double Fr) {
    // Cost of one good unit. The cost of the whole run is spread over what remains after scrap:
    // cost 9, Q 10 and Fr 1 give 9 * 10 / 9 = 10. When scrap reaches the quantity there is nothing
    // to divide by, and the run's full cost is returned. Without a recipe the result is 0.
    db::DataSet& u = Uretim_Ds;
    if (!u.active() || u.isEmpty()) return 0;
    const bool doviz = DovizliRecete();
    double m = sayi(u, doviz ? "DVZ_TOPTUTAR" : "KPB_TOPTUTAR");
    if (Fr > 0) m = Fr >= Q ? m * Q : m * Q / (Q - Fr);
    return yuvarla(m, doviz ? dvzOnd() : fiyatOnd());
}

qint64 TD_Uretim::UretimYap(const TUretimIstegi& r) {
    // Returns the record's key, or 0 when the run is refused or the user declines; failures while
    // writing are thrown after a rollback. The questions come before the transaction begins, so no
    // lock waits on an open dialog.
    db::DataSet& u = Uretim_Ds;
    // 1. a recipe being typed is saved first, under its rules
    if (u.active() && u.editing()) u.post();
    // 2. the refusals
    if (!r.Tarih.isValid()) return bilgiKutusu("Üretim Tarihini girmelisiniz..."), 0;
    // Scrap equal to the quantity is accepted; the good count is then 0.
    if (r.Fire > r.Miktar) return mesajBilgi(T("Fire miktarı Üretim miktarından fazla olamaz.")), 0;
    if (!u.active() || u.isEmpty()) return bilgiKutusu("Öncelikle Üretim tanımlaması yapmalısınız..."), 0;
    const double urun = sayi(u, "BLSTKODU");
    if (!kartVar(urun)) return bilgiKutusu("Üretilecek olan Stok Kaydı bulunamadı... Lütfen kontrol ediniz..."), 0;
    if (!UretimHr_Ds.active()) satirlariAc();
    db::DataSet& l = UretimHr_Ds;
    if (l.isEmpty()) return bilgiKutusu("Üretim yapmak için, Mamül bilgileri tanımlaması yapmalısınız..."), 0;
    // Inputs are consumed for Q, the full quantity, while only G enters stock: 10 made with 1
    // scrapped gives 9.
    const double Q = r.Miktar, Fr = r.Fire, G = Q - Fr;
    // 3. the inputs, checked against their stock
    std::vector<Girdi> girdiler;
    {
        // The lines are copied out first, so later steps do not depend on the cursor of the
        // dataset the form is showing.
        Bayrak la(LocateAktif, true);
        const db::Bookmark bm = l.bookmark();
        for (l.first(); !l.eof(); l.next()) {
            Girdi g;
            g.BlStKodu = sayi(l, "BLSTKODU");
            // Lines without a stock key move no stock; their cost reaches the product through the
            // recipe's total.
            if (!(g.BlStKodu > 0)) continue;
            g.Miktar = sayi(l, "MIKTARI");
            g.Fire = sayi(l, "FIRE");
            g.KpbFiyat = sayi(l, "KPB_FIYAT");
            g.DvzFiyat = sayi(l, "DVZ_FIYAT");
            g.StokKodu = Metin(l, "STOKKODU");
            g.Cinsi = Metin(l, "CINSI");
            g.DepoKul = Metin(l, "DEPO_KUL");
            g.DepoAdi = Metin(l, "DEPO_ADI");
            girdiler.push_back(g);
        }
        if (l.bookmarkValid(bm)) l.gotoBookmark(bm);
    }
    const QString mFormat = MiktarDisplayFormat.isEmpty() ? hassasiyet::DisplayMask(miktarOnd()) : MiktarDisplayFormat;
    const QSet<double> kartlar = mevcutKartlar(F(u, "BLURKODU").value());
    for (Girdi& g : girdiler) {
        // One input without a quantity refuses the whole run, even if it has scrap.
        if (!(g.Miktar > 0)) return mesajBilgi(T("Üretim miktarını girmelisiniz...")), 0;
        g.Kart = kartlar.contains(g.BlStKodu);
        if (g.Kart) {
            // StokHr_Topla holds the sums of the card asked for last, so it is read right after
            // the call.
            D_Stok->StokHareketTopla(g.BlStKodu, 0, QDate());
            db::DataSet& t = D_Stok->StokHr_Topla;
            const double mevcut = sayi(t, "TPLGIREN") - sayi(t, "TPLCIKAN");
            // Quantity 2 and scrap 0.5 per unit need 10 * 2.5 = 25 for a run of 10.
            const double gerekli = Q * (g.Miktar + g.Fire);
            // A shortage does not forbid the run. The user is asked when the run is visible;
            // otherwise it goes on.
            if (mevcut < gerekli && r.Gorunur && ZtGenel1) {
                const QString soru = g.StokKodu + QLatin1Char(' ') + g.Cinsi + QLatin1Char('\n') +
                                     T("Stoğundan yeterli miktarda yok. Devam etmek istiyormusunuz?") + QLatin1Char('\n') +
                                     T("Mevcut Miktar  : ") + db::formatFloat(mFormat, mevcut) + QLatin1Char('\n') +
                                     T("Gerekli Miktar : ") + db::formatFloat(mFormat, gerekli);
                if (ZtGenel1->MesajYESNO(soru, finans::mbIkinciVarsayilan) != mrYes) return 0;
            }
        } else if (!finans::Evet(T("Dikkat : ") + g.StokKodu + QLatin1Char(' ') + g.Cinsi + QLatin1Char('\n') +
                                     T("Stoğuna ait Stok kartı bulunamadı... Devam etmek istediğinizden eminmisiniz?"),
                                 "Soru", finans::mbSoru | finans::mbIkinciVarsayilan)) {
            bilgiKutusu("Üretim Kaydı tamamlanamadı...");
            return 0;
        }
    }
    // 4. the run's key
    QString hata;
    // The key is needed before the first movement, since the tag on each one is made from it.
    const qint64 k = GenIdAl(D_Genel->NewKodu_SQL, QStringLiteral("URT_RAPOR_GEN"), 1, &hata);
    if (k <= 0) throw db::Error(T("Üretim anahtarı alınamadı: ") + hata);
    const QString etiket = UretimEtiketi(k);
    const bool doviz = DovizliRecete();
    const double birim = BirimMaliyet(Q, Fr);
    const QString evrak = Metin(u, "URTKODU");
    const QString dvzKul = doviz ? kBir : kSifir;
    TD_Stok& st = *D_Stok;
    db::DataSet& shr = st.StokHr_Ds;
    // the movements go in through the stock rules, the card positioned by key
    auto hareket = [&](double BlStKodu, bool Giris, const std::function<void(db::DataSet&)>& Doldur) {
        // the scrap row of an input stands on the card its consumption loaded
        TZtAdQuery& kart = st.Stok_Ds;
        // The card is loaded only when another one is current.
        if (!kart.active() || kart.isEmpty() || F(kart, "BLSTKODU").asFloat() != BlStKodu) {
            Bayrak la(LocateAktif, true);
            stok::KartYukle(BlStKodu);
        }
        // A half-entered movement is dropped and the query reopened empty; later movements of the
        // run append to the same open set.
        if (!shr.active() || shr.editing()) {
            if (shr.editing()) shr.cancel();
            TZtAdQuery& q = st.StokHr_Ds;
            q.close();
            q.setSql(QStringLiteral("SELECT * FROM STOKHR WHERE BLSHKODU = -1"));
            q.open();
        }
        shr.append();
        try {
            shr.writeFields([&] {
                F(shr, "ENTEGRASYON").setValue(etiket);
                F(shr, "IS_TURU").setValue(Giris ? kBir : kSifir);
                F(shr, "TARIHI").setValue(r.Tarih);
                // the movement's number and description columns are shorter than the
                // recipe's code and the run's description: they take what fits
                F(shr, "EVRAK_NO").setValue(sigan(F(shr, "EVRAK_NO"), evrak));
                F(shr, "ACIKLAMA").setValue(sigan(F(shr, "ACIKLAMA"), r.Aciklama));
                Doldur(shr);
                // a row priced in foreign money keeps a local price of 0: the columns take no null
                for (const char* n : {"KPB_FIYAT", "KPB_TUTAR"})
                    if (F(shr, n).isNull()) F(shr, n).setValue(0.0);
            });
            shr.post();
        } catch (...) {
            // The unfinished row is cancelled before the error goes on to the rollback, so the
            // shared dataset is not left in insert state.
            if (shr.editing()) shr.cancel();
            throw;
        }
    };
    // Reads the card at the moment of the call. It is used inside the fill functions, after
    // hareket has loaded the card of that row.
    auto kartDepolu = [&st] { return bir(st.Stok_Ds, "DEPOKUL"); };
    // Must match the movements written below: 1 for the product, 1 for an input, 2 for an input
    // with scrap. A product with three inputs, one of them with scrap, needs 5.
    int satirSayisi = kartVar(urun) ? 1 : 0;
    for (const Girdi& g : girdiler)
        if (g.Kart) satirSayisi += g.Fire > 0 ? 2 : 1;
    TBelgeAktarimi tut(D_Genel->Lumora_DB);
    try {
        // the movements' keys in one draw; a failed run leaves them unused
        const GenIdBlogu anahtarlar(D_Genel->NewKodu_SQL, QStringLiteral("STOKHR_GEN"), satirSayisi);
        // 5. consumption, and the scrap of each input
        for (const Girdi& g : girdiler) {
            // An input whose missing card the user accepted writes no movement, though its cost
            // stays in the recipe's total.
            if (!g.Kart) continue;
            // Returns the function that fills one row. Miktar and FireSatiri are captured by value
            // because they end with this call, before the row is filled.
            auto doldur = [&](double Miktar, bool FireSatiri) {
                return [&, Miktar, FireSatiri](db::DataSet& h) {
                    F(h, "MIKTARI").setValue(Miktar);
                    F(h, "KPBDVZ").setValue(F(u, "KPBDVZ").value());
                    F(h, "DVZBRM").setValue(F(u, "DVZBRM").value());
                    if (kartDepolu()) {
                        F(h, "DEPOKUL").setValue(g.DepoKul);
                        F(h, "DEPOADI").setValue(g.DepoAdi);
                    }
                    F(h, "DVZKUL").setValue(dvzKul);
                    if (Metin(u, "KPBDVZ") != kBir) {
                        F(h, "DOVIZ_FIYAT").setValue(g.DvzFiyat);
                        F(h, "DOVIZ_TUTAR").setValue(Miktar * g.DvzFiyat);
                        F(h, "DVZ_HSISLE").setValue(kBir);
                    } else {
                        F(h, "KPB_FIYAT").setValue(g.KpbFiyat);
                        F(h, "KPB_TUTAR").setValue(Miktar * g.KpbFiyat);
                        F(h, "DVZ_HSISLE").setValue(kSifir);
                    }
                    if (FireSatiri) F(h, "OZEL_KODU").setValue(QStringLiteral("Fire"));
                };
            };
            // With 2 used and 0.5 scrapped per unit, a run of 10 writes one row of 20 and a second
            // of 5, the latter marked "Fire".
            hareket(g.BlStKodu, false, doldur(g.Miktar * Q, false));
            if (g.Fire > 0) hareket(g.BlStKodu, false, doldur(g.Fire * Q, true));
        }
        // 6. the good products
        if (kartVar(urun))
            hareket(urun, true, [&](db::DataSet& h) {
                F(h, "MIKTARI").setValue(G);
                for (const char* n : {"DVZKUL", "KPBDVZ", "DVZBRM"}) F(h, n).setValue(F(u, n).value());
                if (kartDepolu()) {
                    // The product goes to the warehouse named in the recipe header, the inputs
                    // leave those named on their lines.
                    F(h, "DEPOKUL").setValue(F(u, "DEPO_KUL").value());
                    F(h, "DEPOADI").setValue(F(u, "DEPO_ADI").value());
                }
                if (Metin(u, "KPBDVZ") != kBir) {
                    const double fiyat = sayi(u, "DVZ_TOPTUTAR");
                    F(h, "DOVIZ_FIYAT").setValue(fiyat);
                    F(h, "DOVIZ_TUTAR").setValue(fiyat * G);
                    F(h, "DVZ_HSISLE").setValue(kBir);
                } else {
                    // The scrap is already in the unit price: 9 good units at 10 carry the 90 the
                    // run of 10 cost.
                    F(h, "KPB_FIYAT").setValue(birim);
                    F(h, "KPB_TUTAR").setValue(birim * G);
                    F(h, "DVZ_HSISLE").setValue(kSifir);
                }
            });
        // 7. the record
        db::DataSet& rp = UrRapor_Ds;
        if (!rp.active()) rp.open();
        rp.append();
        // Set here so that beforePost does not draw a different key, which would part the record
        // from its tagged movements.
        F(rp, "BLUR_RPKODU").setValue(double(k));
        for (const char* n : {"STOKKODU", "CINSI", "OZEL_KODU", "URTKODU"}) F(rp, n).setValue(F(u, n).value());
        F(rp, "URTTARIHI").setValue(r.Tarih);
        F(rp, "URTMIKTARI").setValue(G);
        if (doviz) {
            // In the record this column holds the unit cost, unlike in the recipe, where it is the
            // material subtotal.
            F(rp, "DVZ_ARATUTAR").setValue(birim);
            F(rp, "DVZ_ISCTOPTUTAR").setValue(sayi(u, "DVZ_ISCTOPTUTAR") * Q);
            F(rp, "DVZ_TOPTUTAR").setValue(birim * G);
            F(rp, "DVZBRM").setValue(F(u, "DVZBRM").value());
        } else {
            F(rp, "KPB_ARATUTAR").setValue(birim);
            F(rp, "KPB_ISCTOPTUTAR").setValue(sayi(u, "KPB_ISCTOPTUTAR") * Q);
            F(rp, "KPB_TOPTUTAR").setValue(birim * G);
            F(rp, "DVZBRM").setValue(ayar("PARA_SIMGE").left(4));
        }
        F(rp, "KPBDVZ").setValue(F(u, "KPBDVZ").value());
        F(rp, "ACIKLAMA").setValue(r.Aciklama.left(200));
        // The post applies the cached row at once through afterPost; the holder ends the
        // transaction in the next step.
        rp.post();
        tut.Commit();
    } catch (...) {
        tut.Rollback();
        // The rollback does not reach rows cached in memory, so the record is cancelled and
        // dropped here; left behind, it could be applied with the next run.
        if (UrRapor_Ds.active()) {
            if (UrRapor_Ds.editing()) UrRapor_Ds.cancel();
            UrRapor_Ds.cancelUpdates();
        }
        UrRapor_Ds.close();
        throw;
    }
    UrRapor_Ds.close();
    // 8. the end message and the serial offer
    if (r.Gorunur) {
        // Shown after the commit, so a waiting message box holds no transaction. The 'g' format
        // with 15 digits prints 9 as "9" and 2.5 as "2.5".
        finans::Bilgi(Metin(u, "STOKKODU") + QLatin1Char(' ') + Metin(u, "CINSI") + QLatin1Char('\n') + T("Stoğundan ") +
                      QString::number(G, 'g', 15) + T(" Adet üretildi..."));
        if (K_UretimF && K_UretimF->SeriNoGorunur() && ZtGenel1 &&
            ZtGenel1->MesajYESNO(T("Seri no üretimi yapılsın mı?")) == mrYes)
            K_UretimF->SeriNoGir();
    }
    return k;
}

// Hands over a factory, so the module is built when the factory is called. The cast to a void
// pointer keeps the destructor of TD_Uretim.
void UretimModulKaydet() {
    anaf::ModulKaydet(QStringLiteral("D_Uretim"),
                      [] { return std::static_pointer_cast<void>(std::make_shared<TD_Uretim>()); });
}
