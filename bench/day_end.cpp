// The day-end computation in local money over a year of 20,000 accounts and
// 1,000,000 movements of every kind, 10,000 of them on the report's day, to
// both filled tables, against the same rows and sums read by plain
// statements through the statement layer alone (the twelve sections' rows of
// the day in report order, one grouped statement per balance step), in
// alternating rounds.
#include "accounts/D_CariU.h"
#include "bench/BenchRounds.h"
#include "bench/YilOrtami.h"
#include "core/data/ZtMemoryData.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "reporting/lists/dayend/GunSonu.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// BENCH_HAREKET lowers the count for a quick look; the figures are at 1,000,000.
const int kHareket = qEnvironmentVariableIsSet("BENCH_HAREKET") ? qEnvironmentVariableIntValue("BENCH_HAREKET") : 1000000;
// The movement inserts spell this number out as MOD(:I, 20000) + 1, which yields account keys 1 to
// 20000. Change those texts with it, or movements will point at accounts that do not exist or
// leave some without any.
const int kHesap = 20000;
// The load block carries the same day as a date literal, so the two must be changed together.
const QDate kGun(2026, 6, 15);

// Each table's share of the movements, written by the server in blocks; one
// row in a hundred falls on the report's day, the rest over the year.
void doldur(db::Connection& cn) {
    db::Transaction& tr = cn.defaultTransaction();
    // Wraps an insert in a server-side loop over the half-open range ILK to SON. The body may use
    // :I, the row number, :D, its date, and :T, its amount.
    const auto blok = [&](const QString& govde, int adet) {
        // Row 250 gets offset 250, which is 8 September, and the amount 10 + 4250 / 10 = 435. Row
        // 300 is a multiple of 100 and goes to 15 June. Offset 165 is 15 June as well, so the day
        // receives slightly more than one row in a hundred. Amounts run from 10 to 509.9.
        const QString sql = QStringLiteral("EXECUTE BLOCK (ILK INTEGER = ?, SON INTEGER = ?) AS\n"
                                           "DECLARE I INTEGER;\nDECLARE D DATE;\nDECLARE T DOUBLE PRECISION;\nBEGIN\n"
                                           "  I = ILK;\n  WHILE (I < SON) DO BEGIN\n"
                                           "    D = IIF(MOD(:I, 100) = 0, DATE '2026-06-15', DATEADD(MOD(:I, 360) DAY TO DATE '2026-01-01'));\n"
                                           "    T = 10 + MOD(:I * 37, 5000) / 10.0;\n") +
                            govde + QStringLiteral("\n    I = I + 1;\n  END\nEND");
        // Prepared once and executed for each slice. The colon names in the text are the block's
        // own variables; its only parameters are the two question marks, filled by position.
        db::Statement st(cn, &tr);
        st.prepare(sql, false);
        // Slices of 50,000 rows keep each server call and each commit bounded. 400,000 rows take 8
        // runs; the 20,000 accounts take one, cut short by std::min.
        for (int i = 0; i < adet; i += 50000) {
            st.setParams({i, std::min(i + 50000, adet)});
            st.execute();
            // A retaining commit makes the slice permanent but keeps the transaction context, so
            // the prepared statement stays usable for the next slice.
            tr.commitRetaining();
        }
    };
    // Keys start at 1 while the codes start at 0: the first account is BLCRKODU 1 with code C0.
    blok(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (:I + 1, 'C' || :I, 'Cari ' || :I);"),
         kHesap);
    // The cash movements build their KASA_ADI as 'KASA' plus 1 to 5, so these names have to match
    // that pattern.
    for (int k = 1; k <= 5; ++k)
        cn.execute(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (?, ?, 'x')"),
                   {k, QStringLiteral("KASA%1").arg(k)});
    // Ten banks, because the bank movements take both key and name from MOD(:I, 10) + 1.
    for (int k = 1; k <= 10; ++k)
        cn.execute(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU) VALUES (?, ?, 'TL')"),
                   {k, QStringLiteral("BANKA%1").arg(k)});
    tr.commitRetaining();
    // Four tenths of the movements. Row 3 is a Taksit with TUTAR_TURU '0', its amount in KPB_BTUT,
    // and paid; row 7 is a Taksit with '1', its amount in KPB_ATUT, and unpaid. Half of the
    // instalments are therefore unpaid, which the first balance statement leaves out and the last
    // reference statement adds up.
    blok(QStringLiteral(
             "    INSERT INTO CARIHR (BLCHKODU, BLCRKODU, TARIHI, IS_TURU, TUTAR_TURU, UNVANI, ADSOYAD, TUTAR, KPB_BTUT,\n"
             "      KPB_ATUT, TAKSIT, ODEDI, DVZKUL)\n"
             "    VALUES (:I + 1, MOD(:I, 20000) + 1, :D, DECODE(MOD(:I, 4), 0, 'Çek', 1, 'Senet', 2, 'Nakit', 'Taksit'),\n"
             "      IIF(MOD(:I, 3) = 0, '0', '1'), 'Unvan', 'Ad', :T, IIF(MOD(:I, 3) = 0, :T, 0), IIF(MOD(:I, 3) = 0, 0, :T),\n"
             "      IIF(MOD(:I, 4) = 3, '1', '0'), IIF(MOD(:I, 8) = 3, '1', '0'), '0');"),
         kHareket * 4 / 10);
    // Two tenths of the movements, spread over the five cash desks, with IS_TURU alternating
    // between 0 and 1.
    blok(QStringLiteral("    INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, ACIKLAMA, KPB_TUTAR, KPBDVZ, DVZKUL)\n"
                        "    VALUES (:I + 1, :D, MOD(:I, 2), :I, 'KASA' || (MOD(:I, 5) + 1), 'Kasa', :T, '1', '0');"),
         kHareket * 2 / 10);
    // :I / 7 is an integer division, so TUTAR_TURU changes after every full cycle of the seven
    // kinds: rows 0 to 6 get 0, rows 7 to 13 get 1. VADE lies 30 days after the date, so movements
    // of the report's day fall due on 15 July and count in the sums over VADE > :G.
    blok(QStringLiteral(
             "    INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, BANKA_ADI, HESAP_TURU, TARIHI, VADE, IS_TURU, TUTAR_TURU,\n"
             "      ACIKLAMA, CS_DURUMU, TUTARI)\n"
             "    VALUES (:I + 1, MOD(:I, 10) + 1, 'BANKA' || (MOD(:I, 10) + 1), 'TL', :D, DATEADD(30 DAY TO :D),\n"
             "      DECODE(MOD(:I, 7), 0, 'Slip', 1, 'HAVALE', 2, 'EFT', 3, 'Nakit', 4, 'Kredi Kartı', 5, 'Çek', 'Senet'),\n"
             "      MOD(:I / 7, 2), 'Banka', DECODE(MOD(:I, 3), 0, 'Bankada', 1, 'Tahsil Edildi', 'Ödendi'), :T);"),
         kHareket * 2 / 10);
    // One tenth. FATDURUM runs from 0 to 5, and 4 and 5 are the values that get ALIS_SATIS '1'.
    // CARIHR_ISLE '1' and IPTAL '0' let every invoice pass the filter of the day's invoice
    // statement.
    blok(QStringLiteral(
             "    INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, UNVANI, ACIKLAMA, TOPLAM_GENEL, FATDURUM,\n"
             "      CARIHR_ISLE, IPTAL, ALIS_SATIS)\n"
             "    VALUES (:I + 1, MOD(:I, 20000) + 1, :D, 'F' || :I, 'Unvan', 'Fatura', :T, MOD(:I, 6), '1', '0',\n"
             "      IIF(MOD(:I, 6) >= 4, '1', '0'));"),
         kHareket / 10);
    // The last tenth, which brings the five shares to the full count. GELEN_GIDEN alternates, so
    // both directions occur.
    blok(QStringLiteral("    INSERT INTO IRSALIYE (BLIRKODU, BLCRKODU, TARIHI, IRSALIYE_NO, UNVANI, ACIKLAMA, TOPLAM_GENEL,\n"
                        "      GELEN_GIDEN, CARIHR_ISLE)\n"
                        "    VALUES (:I + 1, MOD(:I, 20000) + 1, :D, 'I' || :I, 'Unvan', 'İrsaliye', :T, MOD(:I, 2), '1');"),
         kHareket / 10);
    // A single row is enough to give the grouped CEKSENET statement one group to return.
    cn.execute(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_DURUMU, EVRAK_TURU, KPBDVZ, KPB_TUTAR) "
                              "VALUES (1, 'Portföy', 'Müşteri Çeki', '1', 100)"));
    tr.commitRetaining();
    // the indexes' selectivity after the bulk write
    db::Statement idx(cn, &tr);
    // Only indexes that are not the system's own. RDB$INDEX_NAME is padded with blanks, hence the
    // TRIM.
    idx.prepare(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0"));
    idx.execute();
    QStringList adlar;
    while (idx.fetch()) adlar << idx.value(0).toString();
    // An object name cannot be a parameter, so it is put into the text. Firebird does not refresh
    // selectivity by itself after inserts, and the optimizer would otherwise plan from figures of
    // the empty tables. The names are all read before the first of these statements runs.
    for (const QString& a : adlar) cn.execute(QStringLiteral("SET STATISTICS INDEX %1").arg(a));
    tr.commitRetaining();
}

// Builds the filled year once; the time printed covers the load alone, as the timer starts after
// the modules exist.
struct Ortam : bench::YilOrtami {
    std::unique_ptr<TD_Cari> c;
    Ortam() {
        // The same 2 that the reference statements pass to SAYIYUVARLA, so both sides round
        // amounts to two decimals.
        KpbHassasiyeti = DvzHassasiyeti = 2;
        c = std::make_unique<TD_Cari>();
        QElapsedTimer t;
        t.start();
        doldur(g->Lumora_DB);
        std::printf("%d accounts and %d movements written in %.1f s\n", kHesap, kHareket, double(t.elapsed()) / 1000.0);
    }
};

// The same rows and sums through plain statements.
const QStringList kReferans = {
    // the day's rows, section by section
    "SELECT TARIHI, IS_TURU, KASA_ADI, ACIKLAMA, KPB_TUTAR FROM KASAHR WHERE BLKHKODU > 0 AND TARIHI >= :G AND TARIHI <= :G "
    "AND (COALESCE(KPBDVZ, '') <> '0' OR COALESCE(DVZKUL, '') <> '1') ORDER BY TARIHI, BLKHKODU",
    "SELECT TARIHI, UNVANI, ADSOYAD, TUTAR, TUTAR_TURU, IS_TURU FROM CARIHR WHERE UPPERTR(IS_TURU) IN ('ÇEK', 'SENET') "
    "AND TARIHI >= :G AND TARIHI <= :G AND (COALESCE(DVZKUL, '') <> '1' OR COALESCE(DVZ_HSISLE, '') <> '1') "
    "ORDER BY IS_TURU, TUTAR_TURU, TARIHI, BLCHKODU",
    "SELECT B.BANKA_ADI, H.TARIHI, H.ACIKLAMA, H.TUTARI FROM BANKA B JOIN BANKAHR H ON H.BLBKKODU = B.BLBKKODU "
    "WHERE UPPERTR(B.HESAP_TURU) = 'TL' AND UPPERTR(H.IS_TURU) = 'SLİP' AND H.TUTAR_TURU = '0' AND H.TARIHI >= :G "
    "AND H.TARIHI <= :G ORDER BY B.BLBKKODU, H.TARIHI, H.BLBHKODU",
    "SELECT TARIHI, BANKA_ADI, ACIKLAMA, TUTARI, TUTAR_TURU, IS_TURU FROM BANKAHR WHERE UPPERTR(IS_TURU) IN "
    "('KREDİ KARTI', 'HAVALE', 'EFT', 'DEKONT', 'NAKİT') AND UPPERTR(HESAP_TURU) = 'TL' AND TARIHI >= :G "
    "AND TARIHI <= :G ORDER BY IS_TURU, TUTAR_TURU, TARIHI, BLBHKODU",
    "SELECT TARIHI, FATDURUM, UNVANI, ADISOYADI, ACIKLAMA, TOPLAM_GENEL FROM FATURA WHERE BLFTKODU > 0 "
    "AND COALESCE(IPTAL, '') IN ('0', '') AND CARIHR_ISLE = '1' AND TARIHI >= :G AND TARIHI <= :G "
    "AND (COALESCE(DVZKUL, '') <> '1' OR COALESCE(DVZ_HSISLE_CR, '') <> '1') ORDER BY ALIS_SATIS, TARIHI, BLFTKODU",
    "SELECT TARIHI, GELEN_GIDEN, UNVANI, ADISOYADI, ACIKLAMA, TOPLAM_GENEL FROM IRSALIYE WHERE BLIRKODU > 0 "
    "AND CARIHR_ISLE = '1' AND TARIHI >= :G AND TARIHI <= :G "
    "AND (COALESCE(DVZKUL, '') <> '1' OR COALESCE(DVZ_HSISLE_CR, '') <> '1') ORDER BY GELEN_GIDEN, TARIHI, BLIRKODU",
    // the balances, one grouped statement a step
    "SELECT BLCRKODU, SUM(SAYIYUVARLA(KPB_BTUT, 2, 0)), SUM(SAYIYUVARLA(KPB_ATUT, 2, 0)) FROM CARIHR "
    "WHERE (COALESCE(TAKSIT, '') <> '1' OR (TAKSIT = '1' AND ODEDI = '1')) GROUP BY BLCRKODU",
    "SELECT UPPERTR(KASA_ADI), SUM(IIF(IS_TURU = '0', SAYIYUVARLA(KPB_TUTAR, 2, 0), NULL)), "
    "SUM(IIF(IS_TURU = '1', SAYIYUVARLA(KPB_TUTAR, 2, 0), NULL)) FROM KASAHR "
    "WHERE (COALESCE(KPBDVZ, '') <> '0' OR COALESCE(DVZKUL, '') <> '1') GROUP BY 1",
    "SELECT UPPERTR(EVRAK_DURUMU), UPPERTR(EVRAK_TURU), SUM(SAYIYUVARLA(KPB_TUTAR, 2, 0)) FROM CEKSENET "
    "WHERE KPBDVZ = '1' GROUP BY 1, 2",
    "SELECT BLBKKODU, SUM(IIF(TUTAR_TURU = '0' AND ((IS_TURU IN ('Çek', 'Senet') AND CS_DURUMU = 'Tahsil Edildi') OR "
    "(COALESCE(IS_TURU, '') NOT IN ('Çek', 'Senet') AND VADE <= :G)), SAYIYUVARLA(TUTARI, 2, 0), NULL)), "
    "SUM(IIF(TUTAR_TURU = '1' AND ((IS_TURU IN ('Çek', 'Senet') AND CS_DURUMU = 'Ödendi') OR "
    "(COALESCE(IS_TURU, '') NOT IN ('Çek', 'Senet') AND VADE <= :G)), SAYIYUVARLA(TUTARI, 2, 0), NULL)) FROM BANKAHR "
    "GROUP BY BLBKKODU",
    "SELECT BLBKKODU, SUM(IIF(TUTAR_TURU = '0' AND IS_TURU = 'Çek' AND CS_DURUMU = 'Bankada', SAYIYUVARLA(TUTARI, 2, 0), NULL)) "
    "FROM BANKAHR GROUP BY BLBKKODU",
    "SELECT BLBKKODU, SUM(IIF(TUTAR_TURU = '0' AND IS_TURU = 'Senet' AND CS_DURUMU = 'Bankada', SAYIYUVARLA(TUTARI, 2, 0), NULL)) "
    "FROM BANKAHR GROUP BY BLBKKODU",
    "SELECT BLBKKODU, SUM(IIF(TUTAR_TURU = '1' AND IS_TURU = 'Çek' AND CS_DURUMU = 'Banka İşlemli', SAYIYUVARLA(TUTARI, 2, 0), NULL)) "
    "FROM BANKAHR GROUP BY BLBKKODU",
    "SELECT BLBKKODU, SUM(IIF(TUTAR_TURU = '0' AND UPPERTR(IS_TURU) = 'SLİP' AND VADE > :G, SAYIYUVARLA(TUTARI, 2, 0), NULL)) "
    "FROM BANKAHR GROUP BY BLBKKODU",
    "SELECT BLBKKODU, SUM(IIF(TUTAR_TURU = '1' AND UPPERTR(IS_TURU) = 'KREDİ KARTI' AND VADE > :G, SAYIYUVARLA(TUTARI, 2, 0), NULL)) "
    "FROM BANKAHR GROUP BY BLBKKODU",
    "SELECT SUM(IIF(TUTAR_TURU = '0', SAYIYUVARLA(TUTAR, 2, 0), NULL)), SUM(IIF(TUTAR_TURU = '1', SAYIYUVARLA(TUTAR, 2, 0), NULL)) "
    "FROM CARIHR WHERE TAKSIT = '1' AND COALESCE(ODEDI, '') <> '1' "
    "AND (COALESCE(DVZKUL, '') <> '1' OR COALESCE(DVZ_HSISLE, '') <> '1')",
};

// Runs the report's own computation and the plain statements on the same connection and day. The
// environment is static, so it is built on the first call, when main has already created the
// application object.
void gunSonu(benchmark::State& state) {
    static Ortam o;
    TZtMemoryData genel, bakiye;
    // Called for both tables before the first computation writes to them.
    gunsonu::Tablolar(genel, bakiye);
    gunsonu::Secim s;
    // Start and end are the same day, which matches the reference statements' TARIHI >= :G AND
    // TARIHI <= :G.
    s.Tarih1 = s.Tarih2 = s.Vade = kGun;
    s.ParaBirimi = s.YerelSimge = QStringLiteral("TL");
    s.DununBtr = QStringLiteral("Sıfır");
    // The order is fixed: Gunluk fills the daily table and returns the totals that Bakiyeler takes
    // as input for the balance table.
    auto bizim = [&] {
        const gunsonu::Toplamlar t = gunsonu::Gunluk(o.g->Lumora_DB, s, genel);
        gunsonu::Bakiyeler(o.g->Lumora_DB, s, t, bakiye);
        benchmark::DoNotOptimize(bakiye.recordCount());
    };
    // One run outside the rounds, so the counts printed next come from filled tables.
    bizim();
    std::printf("%d daily rows, %d balance rows\n", genel.recordCount(), bakiye.recordCount());
    db::Connection& cn = o.g->Lumora_DB;
    // Every statement is prepared again in each round, so the reference includes the cost of
    // preparing.
    auto referans = [&] {
        for (const QString& sql : kReferans) {
            db::Statement st(cn, &cn.defaultTransaction());
            st.prepare(sql);
            QVariantList p;
            // The day is the only parameter any of these statements has, so each name parseParams
            // finds gets kGun. A statement without :G, such as the grouped one over CARIHR, ends
            // up with an empty list.
            for (qsizetype i = 0; i < db::parseParams(sql).names.size(); ++i) p << kGun;
            st.setParams(p);
            st.execute();
            int n = 0;
            // Every column of every row is read, so the reference pays for fetching and converting
            // the values and not just for executing.
            while (st.fetch())
                for (int i = 0; i < st.columnCount(); ++i) benchmark::DoNotOptimize(st.value(i)), ++n;
            benchmark::DoNotOptimize(n);
        }
    };
    for (auto _ : state) {
        // The statements are the first side and the report's computation the second; swapping them
        // would turn the reported comparison around.
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(5));
        bench::report(state, "GunSonu_1000000_vs_Statements", r);
    }
}

} // namespace

BENCHMARK(gunSonu)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin while it is constructed. A
    // value already set from outside is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
