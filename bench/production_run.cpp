// One production run of a recipe with 100 stock inputs (half with scrap) and
// 5 labour lines, each input with 1,000 earlier movements, through the run
// routine of the production module (the availability sums, 151 stock
// movements through the stock rules, the record, one commit) against the
// same balance sums and the same rows inserted with prepared statements in one
// transaction, in alternating rounds.
#include "bench/BelgeOrtami.h"
#include "bench/BenchRounds.h"
#include "documents/trade/D_UretimU.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using bench::f;
constexpr int kGirdi = 100, kIscilik = 5, kGecmis = 1000;
// The key lies just past the input cards 1 to kGirdi, so the product's receipts leave the input
// balances alone.
constexpr double kUrun = 101;  // the product's card S101
// Later than the history rows, which are dated 2026-06-01, so a run always draws on stock that
// came in before it.
const QDate kTarih(2026, 12, 16);

// Holds the module and the data that both sides share. The constructor writes the stock history
// and the recipe once; uret and dogrudan then each book a full run on the same database and commit
// it, so the movement table grows from round to round and neither side may assume a fixed row
// count or balance.
struct Ortam : bench::BelgeOrtami {
    std::unique_ptr<TD_Uretim> urt;
    Ortam() {
        urt = std::make_unique<TD_Uretim>();
        db::Connection& c = g->Lumora_DB;
        // Runs in the connection's default transaction, which is the one committed after the loop.
        db::Statement ins(c, &c.defaultTransaction());
        ins.prepare(QStringLiteral(
            "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, STOKKODU, CINSI, IS_TURU, DEVIR, IADE, TARIHI, MIKTARI, KPB_FIYAT, "
            "KPB_TUTAR, DVZKUL, KPBDVZ, DVZ_HSISLE, KPB_GMIK, KPB_CMIK, KPB_GTUT, KPB_CTUT, DVZ_GMIK, DVZ_CMIK, DVZ_GTUT, "
            "DVZ_CTUT) VALUES (GEN_ID(STOKHR_GEN, 1), ?, ?, ?, ?, '0', '0', '2026-06-01', ?, 1, ?, '0', '1', '0', ?, ?, ?, "
            "?, 0, 0, 0, 0)"));
        for (int s = 1; s <= kGirdi; ++s)
            for (int i = 0; i < kGecmis; ++i) {
                // Two rows in three are receipts and the quantities cycle through 1 to 4, so
                // twelve rows bring in 20 and take out 10. The 1,000 rows leave 830 on each input
                // card, while one direct run takes 10, or 15 with scrap, so the stock lasts for
                // dozens of runs.
                const bool giris = i % 3 != 0;
                const double m = 1 + i % 4;
                // The quantity is passed twice because the price is fixed at 1 and the amount
                // equals it. The last four values are quantity in, quantity out, amount in and
                // amount out, with the unused direction at zero.
                ins.setParams({double(s), QStringLiteral("S%1").arg(s), QStringLiteral("Stok %1").arg(s),
                               giris ? QStringLiteral("1") : QStringLiteral("0"), m, m, giris ? m : 0.0, giris ? 0.0 : m,
                               giris ? m : 0.0, giris ? 0.0 : m});
                ins.execute();
            }
        // dogrudan reads through a transaction of its own, which would not see these rows if they
        // stayed uncommitted.
        c.defaultTransaction().commitRetaining();
        // the recipe through the module's rules
        urt->UretimlerAc();
        // The recipe head stays in insert state while the lines are appended and posted, and its
        // own post comes last.
        db::DataSet& u = urt->Uretim_Ds;
        u.insert();
        f(u, "URTKODU").setValue(QStringLiteral("BENCH"));
        f(u, "BLSTKODU").setValue(kUrun);
        f(u, "STOKKODU").setValue(QStringLiteral("S101"));
        f(u, "CINSI").setValue(QStringLiteral("Stok 101"));
        db::DataSet& l = urt->UretimHr_Ds;
        for (int s = 1; s <= kGirdi + kIscilik; ++s) {
            l.append();
            if (s <= kGirdi) {
                f(l, "BLSTKODU").setValue(double(s));
                f(l, "STOKKODU").setValue(QStringLiteral("S%1").arg(s));
                f(l, "CINSI").setValue(QStringLiteral("Stok %1").arg(s));
                // Scrap is per unit made: an odd card loses 0.5, which for a run of 10 is the 5
                // that dogrudan books as a separate row.
                f(l, "FIRE").setValue(s % 2 ? 0.5 : 0.0);
            } else {
                f(l, "CINSI").setValue(QStringLiteral("İşçilik"));
            }
            f(l, "MIKTARI").setValue(1.0);
            f(l, "KPB_FIYAT").setValue(2.0);
            l.post();
        }
        u.post();
    }
    // Books 10 units with 1 scrapped, which dogrudan matches by receiving 9 of the product.
    // Quantity, scrap, date and description have to stay equal to the values there, or the two
    // sides no longer do the same work.
    void uret() {
        TUretimIstegi r;
        r.Tarih = kTarih;
        r.Miktar = 10;
        r.Fire = 1;
        r.Aciklama = QStringLiteral("S101 Stok 101 Mamül Üretimi");
        r.Gorunur = false;
        urt->UretimYap(r);
    }
    // The same sums and rows with prepared statements, one transaction.
    void dogrudan() {
        db::Connection& c = g->Lumora_DB;
        db::Transaction tr(c);
        // The sums, the movements and the record are all given this transaction, so they become
        // permanent together at the commit.
        tr.start();
        // The key is drawn before anything is written because the label stored in each movement is
        // built from it, although the record itself is inserted last.
        const qint64 k = c.scalar(QStringLiteral("SELECT GEN_ID(URT_RAPOR_GEN, 1) FROM RDB$DATABASE"), {}, &tr).toLongLong();
        const QString etiket = UretimEtiketi(k);
        db::Statement toplam(c, &tr), shr(c, &tr);
        // the stock module's balance statement (each row rounded), prepared once
        const QString tek = QStringLiteral("SUM(IIF(%1 = 0, 0, SAYIYUVARLA(%1, ?, 0)))");
        // Each of these sums takes two rounding parameters and each single-column sum takes one,
        // so the finished statement has eight of them, followed by the card key.
        const QString iki = QStringLiteral("SUM(COALESCE(IIF(%1 <> 0, SAYIYUVARLA(%1, ?, 0), 0), 0) + "
                                           "COALESCE(IIF(%2 <> 0, SAYIYUVARLA(%2, ?, 0), 0), 0))");
        toplam.prepare(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6 FROM STOKHR WHERE BLSTKODU = ?")
                           .arg(tek.arg(QStringLiteral("KPB_GMIK")), tek.arg(QStringLiteral("KPB_CMIK")),
                                tek.arg(QStringLiteral("KPB_GTUT")), tek.arg(QStringLiteral("KPB_CTUT")),
                                iki.arg(QStringLiteral("KPB_GMIK"), QStringLiteral("DVZ_GMIK")),
                                iki.arg(QStringLiteral("KPB_CMIK"), QStringLiteral("DVZ_CMIK"))));
        double yetersiz = 0;
        for (int s = 1; s <= kGirdi; ++s) {
            // The eight 2s fill the rounding parameters in text order; the ninth value selects the
            // card.
            toplam.setParams({2, 2, 2, 2, 2, 2, 2, 2, double(s)});
            toplam.execute();
            toplam.fetch();
            // Columns 4 and 5 are the quantities in and out. An odd card needs 10 * 1.5 = 15 and
            // an even one 10; a shortage is counted but does not stop the run. One fetch is
            // enough, as a sum without grouping gives a single row.
            if (toplam.value(4).toDouble() - toplam.value(5).toDouble() < 10 * (1 + (s % 2 ? 0.5 : 0))) ++yetersiz;
        }
        benchmark::DoNotOptimize(yetersiz);
        shr.prepare(QStringLiteral(
            "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, STOKKODU, CINSI, BIRIMI, IS_TURU, DEVIR, IADE, TARIHI, EVRAK_NO, "
            "ACIKLAMA, ENTEGRASYON, OZEL_KODU, MIKTARI, KPB_FIYAT, KPB_TUTAR, DVZKUL, KPBDVZ, DVZ_HSISLE, KPB_GMIK, "
            "KPB_CMIK, KPB_GTUT, KPB_CTUT, DVZ_GMIK, DVZ_CMIK, DVZ_GTUT, DVZ_CTUT, KAYDEDEN) VALUES (GEN_ID(STOKHR_GEN, 1), "
            "?, ?, ?, 'Adet', ?, '0', '0', ?, 'BENCH', 'S101 Stok 101 Mamül Üretimi', ?, ?, ?, ?, ?, '0', '1', '0', ?, ?, "
            "?, ?, 0, 0, 0, 0, 'bench')"));
        // Writes one movement, filling either the incoming or the outgoing columns and leaving the
        // others at zero. For example 5 units out at price 2 give 5 in KPB_CMIK and 10 in
        // KPB_CTUT.
        auto satir = [&](int s, bool giris, double m, double fiyat, const QVariant& ozel) {
            shr.setParams({double(s), QStringLiteral("S%1").arg(s), QStringLiteral("Stok %1").arg(s),
                           giris ? QStringLiteral("1") : QStringLiteral("0"), kTarih, etiket, ozel, m, fiyat, m * fiyat,
                           giris ? m : 0.0, giris ? 0.0 : m, giris ? m * fiyat : 0.0, giris ? 0.0 : m * fiyat});
            shr.execute();
        };
        // 100 inputs, 50 scrap rows for the odd cards and the product's receipt below make the 151
        // movements.
        for (int s = 1; s <= kGirdi; ++s) {
            satir(s, false, 10, 2, QVariant());
            if (s % 2) satir(s, false, 5, 2, QStringLiteral("Fire"));
        }
        satir(int(kUrun), true, 9, 2, QVariant());
        // The totals are written as constants, so the direct side spends no time on costing; 18 is
        // the 9 units received at price 2.
        c.execute(QStringLiteral("INSERT INTO URT_RAPOR (BLUR_RPKODU, STOKKODU, CINSI, URTKODU, URTTARIHI, URTMIKTARI, "
                                 "KPB_ARATUTAR, KPB_ISCTOPTUTAR, KPB_TOPTUTAR, DVZBRM, KPBDVZ, ACIKLAMA, PERSONEL) "
                                 "VALUES (?, 'S101', 'Stok 101', 'BENCH', ?, 9, 2, 100, 18, 'TL', '1', 'x', 'bench')"),
                  {double(k), kTarih}, &tr);
        tr.commit();
    }
};

// Built on the first call, which comes from the benchmark and so after main has made the
// QApplication.
Ortam& ortam() {
    static Ortam o;
    return o;
}

void uretimCalismasi(benchmark::State& state) {
    Ortam& o = ortam();
    for (auto _ : state)
        bench::kayitTurlari(state, "UretimYap_100Girdi_vs_PreparedStatements", [] {}, [&o] { o.uret(); },
                            [&o] { o.dogrudan(); });
}

} // namespace

BENCHMARK(uretimCalismasi)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // the message form of the stock warnings is a widget
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is built, so the variable has to be set
    // before it.
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
