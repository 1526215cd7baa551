// Warehouses (DEPO), a stock's warehouse rows (STOKDEPO) and the transfers
// between warehouses (DEPOHR).
#include "stock/D_StokU.h"
#include "stock/StokOrtak.h"

#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "documents/common/BelgeRutin.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "shell/generaldata/D_Genel.h"

using namespace stok::detail;
using stok::formlar;

namespace {

const QString kDepoAdi = QStringLiteral("DEPOADI"), kDepoKodu = QStringLiteral("DEPOKODU"),
              kMikKalan = QStringLiteral("MIK_KALAN");

// A form that is not there leaves its member empty, and calling an empty std::function throws, so
// the hook is tested first.
void calistir(const std::function<void()>& h) {
    if (h) h();
}

// The checks that call this have no return of their own: they rely on db::Abort leaving the
// handler, which also stops the post.
void depoRed(const char* mesaj, const char* kontrol) {
    kutu(tr_(mesaj), "Dikkat");
    if (DepoKartAcik && formlar().DepoKartOdakla) formlar().DepoKartOdakla(QString::fromLatin1(kontrol));
    db::Abort();
}

void transferRed(const char* mesaj, const char* kontrol) {
    kutu(tr_(mesaj), "Dikkat");
    if (formlar().DepoHrOdakla) formlar().DepoHrOdakla(QString::fromLatin1(kontrol));
    db::Abort();
}

} // namespace

// Installs the handlers that tie the three tables together. Saving a transfer rewrites STOKDEPO
// rows, editing those rows puts the card into edit, and posting the card saves them all.
void TD_Stok::depoKurallari() {
    // ---- warehouses; the first one saved becomes the program's default,
    // written in the same transaction as the warehouse.
    gelenekler(Depo_Ds, nullptr, nullptr);
    // The two name checks stand before the hold is taken, so a refused warehouse has no
    // transaction work to undo.
    Depo_Ds.beforePost = [this](db::DataSet& ds) {
        if (s(ds, "DEPOKODU").isEmpty()) depoRed("Depo kodunu girmelisiniz!..", "DBEdit1");
        if (s(ds, "DEPOADI").isEmpty()) depoRed("Depo adını girmelisiniz!..", "DBEdit2");
        depoKaydi_->Calistir([&] {
            // The count is taken before the row is written, so 0 means this is the first
            // warehouse. Its name then goes into ST_DEPO, in a new settings row when the table is
            // empty, else in the current one.
            if (ZtGenel1 && ZtGenel1->KayitSayisiAl1(Depo_Ds, QStringLiteral("DEPO"), QStringLiteral("BLDPKODU")) == 0) {
                TZtAdQuery& a = D_Genel->Ayar_Ds;
                if (!a.active()) a.open();
                if (a.isEmpty()) a.append();
                else a.edit();
                f(a, "ST_DEPO").setValue(s(ds, "DEPOADI"));
                a.post();
            }
            anahtar(ds, "BLDPKODU", "DEPO_GEN");
        });
    };
    Depo_Ds.afterPost = [this](db::DataSet&) { depoKaydi_->Sonuc(); };
    Depo_Ds.afterEdit = [](db::DataSet& ds) { f(ds, "DUZENLEYEN").setValue(AktifKullanici); };
    // Movements and transfers refer to a warehouse by name, not by key, so use is searched by
    // name. Both sides are put in Turkish capitals so that a difference in case does not hide a
    // row.
    Depo_Ds.beforeDelete = [](db::DataSet& ds) {
        const QString ad = TZtGenelCmp::ZtUpperCase(s(ds, "DEPOADI"));
        if (say(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE UPPERTR(DEPOADI) = ?"), {ad}) > 0) {
            bilgi(tr_("Bu depoya ait Stok Hareketleri var. Öncelikle onları silmelisiniz..."));
            db::Abort();
        }
        if (say(QStringLiteral("SELECT COUNT(*) FROM DEPOHR WHERE UPPERTR(DEPOADI_GIREN) = ? OR UPPERTR(DEPOADI_CIKAN) = ?"),
                {ad, ad}) > 0) {
            bilgi(tr_("Bu depoya ait Depo Transfer Hareketleri var. Öncelikle onları silmelisiniz..."));
            db::Abort();
        }
        // With the question switched off, the delete goes on after the two usage checks; the
        // edit-state test and the confirmation below belong to the interactive path.
        if (!SilmeOnayiSor) return;
        if (ds.state() == db::DataSetState::Edit) {
            kutu(tr_("Öncelikle Depo kaydını tamamlayınız..."), "Bilgi");
            db::Abort();
        }
        if (!silmeOnayi()) db::Abort();
    };

    // ---- a stock's warehouse rows: saved and cancelled with the card
    gelenekler(StokDepo_Ds, nullptr, nullptr);
    StokDepo_Ds.afterEdit = nullptr;
    // Touching a warehouse row puts the card into edit, so the card's post or cancel covers the
    // row too. DepoHareketTopla and DepoDevirUygula depend on this: they test Stok_Ds.editing()
    // after changing rows to decide whether to post the card.
    auto kartDuzenle = [this](db::DataSet&) {
        if (Stok_Ds.active() && !Stok_Ds.editing()) Stok_Ds.edit();
    };
    StokDepo_Ds.beforeInsert = kartDuzenle;
    StokDepo_Ds.beforeEdit = kartDuzenle;
    // Starting at 0 leaves the row's balance (opening plus incoming less outgoing) equal to its
    // opening quantity until a transfer is summed.
    StokDepo_Ds.afterInsert = [](db::DataSet& ds) {
        f(ds, "MIKTAR_TRGIREN").setValue(0.0);
        f(ds, "MIKTAR_TRCIKAN").setValue(0.0);
    };
    StokDepo_Ds.beforePost = [this](db::DataSet& ds) {
        anahtar(ds, "BLSDKODU", "STOKDEPO_GEN");
        if (f(ds, "BLSTKODU").isNull() && Stok_Ds.active()) f(ds, "BLSTKODU").setValue(f(Stok_Ds, "BLSTKODU").value());
    };
    // While the card is still being edited its own changes are pending in the same work, so the
    // rollback is left to the card's cancel.
    StokDepo_Ds.afterCancel = [this](db::DataSet&) {
        if (!Stok_Ds.active() || !Stok_Ds.editing()) rollback();
    };
    StokDepo_Ds.beforeDelete = [](db::DataSet&) {
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
    };

    // ---- transfers
    gelenekler(DepoHr_Ds, nullptr, nullptr);
    // A new transfer has taken nothing from the balances yet, so the quantity that the
    // negative-stock check gives back is 0.
    DepoHr_Ds.beforeInsert = [](db::DataSet&) {
        YeniDepoTransferi = true;
        EskiTransferMiktari = 0;
    };
    // The stock comes from the card, so Stok_Ds must stand on it before the insert. The order at
    // the end matters too: DepoBakiyeAyarla does nothing while DepoHr_S is disabled, and it reads
    // BLSTKODU from this new row.
    DepoHr_Ds.afterInsert = [this](db::DataSet& ds) {
        f(ds, "BLSTKODU").setValue(f(Stok_Ds, "BLSTKODU").value());
        f(ds, "STCINSI").setValue(f(Stok_Ds, "CINSI").value());
        f(ds, "STKODU").setValue(f(Stok_Ds, "STOKKODU").value());
        kaydeden(ds);
        f(ds, "KAYIT_TARIHI").setValue(platform::now().date());
        DepoHr_S.enabled = true;
        if (DepoHrkFormAcik) DepoBakiyeAyarla();
    };
    // The stored values are kept before the user can change them: the warehouses so that
    // DepoHareketTopla can also correct the ones left behind, the quantity for the negative-stock
    // check.
    DepoHr_Ds.beforeEdit = [](db::DataSet& ds) {
        DepoHrDuzenleniyor = true;
        EskiCikanDepo = s(ds, "DEPOADI_CIKAN");
        EskiGirenDepo = s(ds, "DEPOADI_GIREN");
        EskiTransferMiktari = f(ds, "MIKTARI").asFloat();
    };
    DepoHr_Ds.afterEdit = [this](db::DataSet& ds) {
        duzenleyen(ds);
        if (!DepoHrkFormAcik) return;
        Stok_Ds.close();
        // Format 'f' with 0 decimals writes the key in full; the default format would turn 1234567
        // into 1.23457e+06.
        Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=") +
                       QString::number(f(ds, "BLSTKODU").asFloat(), 'f', 0));
        Stok_Ds.open();
        calistir(formlar().DBComboBox1Change);
        calistir(formlar().DBComboBox2Change);
    };
    // The transfer, its warehouses' totals and the card commit together:
    // the totals are written before the row (counting it as it will stand),
    // and a failure anywhere rolls all back, the transfer still in insert
    // or edit.
    DepoHr_Ds.beforePost = [this](db::DataSet& ds) {
        // These checks and the question belong to the form; a transfer posted by other code while
        // the form is closed goes straight to the totals.
        if (DepoHrkFormAcik) {
            if (f(ds, "KAYIT_TARIHI").isNull()) transferRed("Transfer Tarihini girmelisiniz!..", "DBDateEdit1");
            // Written as a negated comparison, so zero and negative quantities are both refused.
            if (!(f(ds, "MIKTARI").asFloat() > 0)) transferRed("Miktarı girmelisiniz!..", "RxDBMik");
            if (s(ds, "DEPOADI_CIKAN").isEmpty()) transferRed("Ürünün bulunduğu depoyu seçiniz!..", "DBComboBox1");
            if (s(ds, "DEPOADI_GIREN").isEmpty()) transferRed("Transfer yapılacak depoyu seçiniz!..", "DBComboBox2");
            if (s(ds, "DEPOADI_CIKAN") == s(ds, "DEPOADI_GIREN"))
                transferRed("Transfer yapılacak depolar aynı olamaz!..", "DBComboBox2");
            // MIK_KALAN already has the stored transfer deducted, so its old quantity is added
            // back. With 5 left after a transfer of 3, changing it to 7 asks nothing (7 is not
            // above 8), while 9 brings the question. A source warehouse that is not in Depo_T is
            // not checked.
            if (Depo_T.active() && Depo_T.locate(QStringLiteral("DEPOKODU"), f(ds, "DEPOKODU_CIKAN").value()) &&
                f(ds, "MIKTARI").asFloat() > f(Depo_T, "MIK_KALAN").asFloat() + EskiTransferMiktari &&
                !evet(tr_("Ürünün bulunduğu depodaki stok miktarı eksiye (-) düşecektir.\r\nDevam etmek istiyor musunuz?")))
                db::Abort();
        }
        depoHrKaydi_->Calistir([&] {
            // The key must be set before bekleyen_ is filled, because transferToplami leaves the
            // stored row out by that key.
            anahtar(ds, "BLDHKODU", "DEPOHR_GEN");
            bekleyen_ = {true, true, f(ds, "BLDHKODU").value(), s(ds, "DEPOADI_CIKAN"), s(ds, "DEPOADI_GIREN"),
                         f(ds, "MIKTARI").asFloat()};
            // The destructor clears bekleyen_ on failure as well; otherwise a later sum would
            // still count a transfer that was never saved.
            struct Temizle {
                BekleyenTransfer& b;
                ~Temizle() { b = {}; }
            } temizle{bekleyen_};
            DepoHareketTopla(s(ds, "DEPOADI_CIKAN"), s(ds, "DEPOADI_GIREN"), f(ds, "BLSTKODU").value());
        });
        YeniDepoTransferi = false;
        if (DepoHrkFormAcik && formlar().DepoHrBilgi) formlar().DepoHrBilgi(QStringLiteral("..."));
    };
    DepoHr_Ds.afterPost = [this](db::DataSet& ds) {
        // The commit comes first; the scroll rule then refills the form's balance table with the
        // new totals.
        depoHrKaydi_->Sonuc();
        if (DepoHr_Ds.afterScroll) DepoHr_Ds.afterScroll(ds);
    };
    DepoHr_Ds.beforeDelete = [this](db::DataSet& ds) {
        if (ds.editing()) {
            kutu(tr_("Lütfen Depo Hareket kaydını tamamlayınız!.."), "Soru");
            db::Abort();
        }
        if (SilmeOnayiSor && !silmeOnayi()) db::Abort();
        depoHrKaydi_->Calistir([&] {
            SilinenTransferStok = QString::number(f(ds, "BLSTKODU").asFloat(), 'f', 0);
            EskiCikanDepo = s(ds, "DEPOADI_CIKAN");
            EskiGirenDepo = s(ds, "DEPOADI_GIREN");
            // With Ekle false the row is left out of the sums and nothing is counted in its place,
            // so the totals come out as if it were already deleted.
            bekleyen_ = {true, false, f(ds, "BLDHKODU").value(), {}, {}, 0};
            struct Temizle {
                BekleyenTransfer& b;
                ~Temizle() { b = {}; }
            } temizle{bekleyen_};
            DepoHareketTopla(EskiCikanDepo, EskiGirenDepo, f(ds, "BLSTKODU").value());
        });
    };
    DepoHr_Ds.afterDelete = [this](db::DataSet&) { depoHrKaydi_->Sonuc(); };
    DepoHr_Ds.afterScroll = [this](db::DataSet&) {
        // While LocateAktif is set the cursor is only passing over rows, and refilling the table
        // for each would run its queries every time.
        if (!LocateAktif && DepoHrkFormAcik) DepoBakiyeAyarla();
    };
    DepoHr_S.onStateChange = [](db::DataSource& src) {
        if (DepoHrkFormAcik && formlar().PanelBilgiGorunur && src.dataSet())
            formlar().PanelBilgiGorunur(src.dataSet()->editing());
    };
}

// ---- the transfer form's balance table and the transfer totals

void TD_Stok::DepoBakiyeAyarla() {
    // The balance is built in three passes: a row for each warehouse, then the opening and
    // transfer quantities, then the net of the stock movements. Opening 10, transfers in 4 and out
    // 3 give 11; movements in 6 and out 2 raise it to 15.
    if (!Stok_Ds.active() || !DepoHr_S.enabled) return;
    db::MemDataSet& t = Depo_T;
    // The columns are defined once; later calls only empty the rows.
    if (t.fieldCount() == 0) {
        t.addField(kDepoAdi, db::FieldType::String, 30);
        t.addField(kMikKalan, db::FieldType::Float);
        t.addField(kDepoKodu, db::FieldType::String, 15);
    }
    if (!t.active()) t.open();
    t.emptyDataSet();
    // every warehouse of DEPO
    TZtAdQuery q(D_Genel->Lumora_DB);
    q.setSql(QStringLiteral("SELECT DEPOADI, DEPOKODU FROM DEPO"));
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        t.append();
        f(t, "DEPOADI").setValue(f(q, "DEPOADI").value());
        f(t, "DEPOKODU").setValue(f(q, "DEPOKODU").value());
        t.post();
    }
    q.close();
    // Leaves the table in edit or insert, so the caller must post. A name that STOKDEPO has but
    // DEPO lacks gets its own row.
    auto satir = [&t](const QString& Ad) {
        if (DsSiraliAra(t, kDepoAdi, Ad)) t.edit();
        else {
            t.append();
            f(t, "DEPOADI").setValue(Ad);
        }
    };
    // the opening quantities and stored transfer totals
    if (StokDepo_Ds.active())
        for (StokDepo_Ds.first(); !StokDepo_Ds.eof(); StokDepo_Ds.next()) {
            satir(s(StokDepo_Ds, "DEPOADI"));
            f(t, "DEPOKODU").setValue(f(StokDepo_Ds, "DEPOKODU").value());
            f(t, "MIK_KALAN").setValue(f(StokDepo_Ds, "DEVIR_MIKTAR").asFloat() +
                                       f(StokDepo_Ds, "MIKTAR_TRGIREN").asFloat() -
                                       f(StokDepo_Ds, "MIKTAR_TRCIKAN").asFloat());
            t.post();
        }
    // the stock movements per warehouse
    const QVariant stok = DepoHr_Ds.active() ? f(DepoHr_Ds, "BLSTKODU").value() : QVariant();
    // Without a stock on the transfer there are no movements to add; the rows filled so far stay.
    if (stok.isNull()) return;
    StokDepoHareketTopla(stok.toDouble(), QString(), QDate());
    for (StokHr_Topla.first(); !StokHr_Topla.eof(); StokHr_Topla.next()) {
        const QString ad = s(StokHr_Topla, "DEPOADI");
        const double net = f(StokHr_Topla, "GMIK").asFloat() - f(StokHr_Topla, "CMIK").asFloat();
        const bool var = DepoTAra(kDepoAdi, ad);
        if (var) t.edit();
        else t.append();
        // When DEPO no longer has the name, the row keeps whatever code it already holds.
        const QVariant kod = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT DEPOKODU FROM DEPO WHERE DEPOADI = ?"), {ad});
        if (!kod.isNull()) f(t, "DEPOKODU").setValue(kod);
        f(t, "DEPOADI").setValue(ad);
        // Added to the value of the earlier passes, not set. A warehouse without a STOKDEPO row
        // has had no quantity written, so this relies on asFloat reading an empty field as 0.
        f(t, "MIK_KALAN").setValue(f(t, "MIK_KALAN").asFloat() + net);
        t.post();
    }
    StokHr_Topla.close();
}

// Moves the cursor of Depo_T: on the match when true, at the end when false. The comparison is
// exact, including case.
bool TD_Stok::DepoTAra(const QString& Alan, const QVariant& Deger) {
    db::MemDataSet& t = Depo_T;
    if (!t.active()) return false;
    for (t.first(); !t.eof(); t.next())
        if (t.fieldByName(Alan).value() == Deger) return true;
    return false;
}

double TD_Stok::transferToplami(const QVariant& BlStKodu, const char* Kolon, const QString& Depo) {
    const QString kolon = QString::fromLatin1(Kolon);
    // A column name cannot be a bound parameter, so it is put into the text; the callers pass only
    // the two fixed warehouse columns. Each row is rounded before summing: at 2 decimals, two rows
    // of 1.004 give 2.00, not 2.01.
    QString sql = QStringLiteral("SELECT SUM(SAYIYUVARLA(MIKTARI, ?, 0)) FROM DEPOHR WHERE BLSTKODU = ? AND %1 = ?").arg(kolon);
    QVariantList p{miktarOnd(), BlStKodu, Depo};
    if (bekleyen_.Var && !bekleyen_.Anahtar.isNull()) {
        sql += QStringLiteral(" AND BLDHKODU <> ?");
        p << bekleyen_.Anahtar;
    }
    // Read on the save's own transaction, so its uncommitted writes are seen. With no matching
    // rows the sum is null and becomes 0.
    double toplam = D_Genel->Lumora_DB.scalar(sql, p, &D_Genel->Lumora_Tr).toDouble();
    // If the other transfers sum to 10 and this one is changed from 3 to 5, the query gives 10 and
    // this step makes it 15. The pending quantity is added only for the warehouse it names on that
    // side.
    if (bekleyen_.Var && bekleyen_.Ekle &&
        (kolon == QLatin1String("DEPOADI_CIKAN") ? bekleyen_.Cikan : bekleyen_.Giren) == Depo)
        toplam += double(TZtGenelCmp::SayiYuvarla(bekleyen_.Miktar, miktarOnd(), sydOtomatik));
    return toplam;
}

void TD_Stok::stokDepoYaz(const QVariant& BlStKodu, const QString& Depo, double Giren, double Cikan) {
    TZtAdQuery& sd = StokDepo_Ds;
    if (sd.active() && DsSiraliAra(sd, kDepoAdi, Depo)) sd.edit();
    else {
        if (!sd.active()) detayAc(sd, "STOKDEPO", "BLSTKODU", BlStKodu);
        sd.append();
        // Depo_Ds is reopened on all warehouses, so any selection or position it had is lost.
        Depo_Ds.close();
        Depo_Ds.setSql(QStringLiteral("SELECT * FROM DEPO"));
        Depo_Ds.open();
        if (DsSiraliAra(Depo_Ds, kDepoAdi, Depo)) f(sd, "DEPOKODU").setValue(f(Depo_Ds, "DEPOKODU").value());
        f(sd, "DEPOADI").setValue(Depo);
    }
    // Also completes an existing row that was stored without a code; a warehouse unknown to DEPO
    // leaves it null.
    if (f(sd, "DEPOKODU").isNull()) {
        const QVariant kod = D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT DEPOKODU FROM DEPO WHERE DEPOADI = ?"), {Depo},
                                                       &D_Genel->Lumora_Tr);
        if (!kod.isNull()) f(sd, "DEPOKODU").setValue(kod);
    }
    // The totals are set, not added to, so writing the same warehouse twice does no harm.
    f(sd, "MIKTAR_TRGIREN").setValue(Giren);
    f(sd, "MIKTAR_TRCIKAN").setValue(Cikan);
    sd.post();
}

// The totals are summed afresh from DEPOHR instead of being adjusted by a difference. The previous
// warehouses come first, then the two current ones, and the card's post at the end saves the
// changed rows.
void TD_Stok::DepoHareketTopla(const QString& Cikan_Depo, const QString& Giren_Depo, const QVariant& BLSTKODU) {
    Stok_Ds.close();
    Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=") + QString::number(BLSTKODU.toDouble(), 'f', 0));
    Stok_Ds.open();
    // the scroll rule opened the card's warehouse rows where warehouses are in use
    if (!StokDepo_Ds.active()) detayAc(StokDepo_Ds, "STOKDEPO", "BLSTKODU", BLSTKODU);
    auto giren = [&](const QString& d) { return transferToplami(BLSTKODU, "DEPOADI_GIREN", d); };
    auto cikan = [&](const QString& d) { return transferToplami(BLSTKODU, "DEPOADI_CIKAN", d); };
    // the previous warehouses of an edited transfer: only rows that exist
    auto onceki = [&](const QString& d, const QString& simdiki) {
        // When A to B is changed to A to C, A is skipped here because it is written below, and B
        // is summed again without this transfer.
        if (!DepoHrDuzenleniyor || d == simdiki || d.isEmpty()) return;
        if (!DsSiraliAra(StokDepo_Ds, kDepoAdi, d)) return;
        StokDepo_Ds.edit();
        f(StokDepo_Ds, "MIKTAR_TRGIREN").setValue(giren(d));
        f(StokDepo_Ds, "MIKTAR_TRCIKAN").setValue(cikan(d));
        StokDepo_Ds.post();
    };
    onceki(EskiCikanDepo, Cikan_Depo);
    onceki(EskiGirenDepo, Giren_Depo);
    stokDepoYaz(BLSTKODU, Cikan_Depo, giren(Cikan_Depo), cikan(Cikan_Depo));
    stokDepoYaz(BLSTKODU, Giren_Depo, giren(Giren_Depo), cikan(Giren_Depo));
    // The card is in edit because changing its warehouse rows put it there; this post still
    // commits nothing while the transfer's hold stands.
    if (Stok_Ds.editing()) Stok_Ds.post();
    // Clearing must stay last: the delete passes EskiCikanDepo and EskiGirenDepo themselves by
    // reference, so emptying them earlier would empty the parameters too.
    DepoHrDuzenleniyor = false;
    SilinenTransferStok.clear();
    EskiCikanDepo.clear();
    EskiGirenDepo.clear();
}

void TD_Stok::DepoDevirUygula(const QString& DepoAdi, double Miktar) {
    Depo_Ds.close();
    Depo_Ds.setSql(QStringLiteral("SELECT * FROM DEPO WHERE DEPOADI = :DEPOADI"));
    Depo_Ds.paramByName(QStringLiteral("DEPOADI")).setValue(DepoAdi);
    Depo_Ds.open();
    // Must be read before the row is touched, since the edit or append below puts the card into
    // edit itself.
    const bool kartBostaydi = Stok_Ds.active() && !Stok_Ds.editing();
    if (!StokDepo_Ds.active()) detayAc(StokDepo_Ds, "STOKDEPO", "BLSTKODU", f(Stok_Ds, "BLSTKODU").value());
    if (DsSiraliAra(StokDepo_Ds, kDepoAdi, DepoAdi)) StokDepo_Ds.edit();
    else StokDepo_Ds.append();
    if (!Depo_Ds.isEmpty()) f(StokDepo_Ds, "DEPOKODU").setValue(f(Depo_Ds, "DEPOKODU").value());
    f(StokDepo_Ds, "DEPOADI").setValue(DepoAdi);
    f(StokDepo_Ds, "DEVIR_MIKTAR").setValue(Miktar);
    // the row goes in with the card when the card had nothing pending
    if (kartBostaydi && Stok_Ds.editing()) Stok_Ds.post();
    else StokDepo_Ds.post();
}
