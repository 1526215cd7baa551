// "Hareketli Fatura Raporu" through the statement layer: 200,000 invoices
// with 1,000,000 lines (BENCH_FATURA sets another invoice count, five lines
// each), filtered by a date range and a stock group, to its first page of
// 40 rows with the totals per money, against a hand-written SELECT of the
// same invoices in the same order to that page plus a grouped SELECT of the
// same sums, in alternating rounds.
#include "bench/BenchRounds.h"
#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "reporting/frame/ListeSorgu.h"
#include "reporting/lists/F_FaturalarHrU.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The line count follows from this: 1 invoice has 5 lines, the default 1,000,000. Unreadable or
// negative text ends as 1.
int faturaSayisi() {
    const QByteArray e = qgetenv("BENCH_FATURA");
    return e.isEmpty() ? 200000 : std::max(1, e.toInt());
}

constexpr int kSayfa = 40;

// dir is declared before c, so the connection is closed before the directory with its database is
// removed.
struct Ortam {
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> c;
    Ortam() {
        c = testdb::connectFresh(schema::DbKind::Year, dir.path());
        // a year of sales invoices, five lines each in twenty stock groups
        db::Statement blok(*c, &c->defaultTransaction());
        blok.prepare(QStringLiteral(
                         "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; DECLARE J INTEGER; BEGIN "
                         "WHILE (I < N) DO BEGIN "
                         "INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, CARIKODU, ALIS_SATIS, FATDURUM, "
                         "DVZ_HSISLE_ST, TOPLAM_GENEL) VALUES (:I + 1, 1, DATEADD(MOD(:I, 360) DAY TO DATE '2026-01-01'), "
                         "'F' || :I, 'C' || MOD(:I, 500), '0', 0, '0', 100); "
                         "J = 0; WHILE (J < 5) DO BEGIN "
                         "INSERT INTO FATURAHR (BLFHKODU, BLFTKODU, BLSTKODU, STOKKODU, CINSI, GRUBU, MIKTARI, "
                         "KPB_ARATUTAR, KPB_TOPTUTAR, DVZ_ARATUTAR) VALUES (:I * 5 + :J + 1, :I + 1, MOD(:I + :J, 300) + 1, "
                         "'S' || MOD(:I + :J, 300), 'Stok', 'G' || MOD(:I * 3 + :J, 20), 1 + MOD(:J, 4), 20 + :J, "
                         "20 + :J, 0); J = J + 1; END "
                         "I = I + 1; END END"),
                     false);
        blok.setParams({faturaSayisi()});
        blok.execute();
        // Commits the rows but keeps the transaction open for the queries of both sides.
        c->defaultTransaction().commitRetaining();
        // Matches the ROUND(..., 2) of the hand-written totals.
        KpbHassasiyeti = DvzHassasiyeti = MiktarHassasiyeti = 2;
    }
    // The first page of the list and every totals row.
    void oku(const QStringList& liste, const QStringList& toplam, const std::function<void(db::SqlQuery&)>& bagla) {
        // bagla runs once for each query, so the list and the totals statement must both accept
        // the same parameters.
        db::SqlQuery l(*c), t(*c);
        l.setSql(liste);
        bagla(l);
        l.open();
        for (int i = 0; i < kSayfa && !l.eof(); ++i, l.next()) benchmark::DoNotOptimize(l.field(0).asFloat());
        t.setSql(toplam);
        bagla(t);
        t.open();
        // Fields count from 0: in the hand-written totals number 3 is KPB. Any totals statement
        // passed here needs at least four columns.
        for (; !t.eof(); t.next()) benchmark::DoNotOptimize(t.field(3).asFloat());
    }
};

// Built on the first call and kept until the program ends, so the million lines are written once
// and outside the timed rounds.
Ortam& ortam() {
    static Ortam o;
    return o;
}

// Both sides go through the same oku, so the fetching is equal and the difference lies in the
// statements and in the work of building them.
void HareketliFaturaIlkSayfa(benchmark::State& state) {
    Ortam& o = ortam();
    const QDate a(2026, 3, 1), b(2026, 3, 31);
    auto elle = [&] {
        const QString kosul = QStringLiteral("WHERE F.TARIHI >= :A AND F.TARIHI <= :B AND F.ALIS_SATIS = '0' "
                                             "AND (F.IPTAL IS NULL OR F.IPTAL = '0')");
        // EXISTS lists an invoice once however many of its lines are in the group, where a join
        // would repeat it. BLFTKODU settles the order among the many invoices that share a date,
        // so the first 40 rows are fixed.
        o.oku({QStringLiteral("SELECT F.* FROM FATURA F"), kosul,
               QStringLiteral("AND EXISTS (SELECT 1 FROM FATURAHR FH WHERE FH.BLFTKODU = F.BLFTKODU AND FH.GRUBU = :G)"),
               QStringLiteral("ORDER BY F.TARIHI, F.BLFTKODU")},
              {QStringLiteral("SELECT F.DVZ_HSISLE_ST, FH.DVZBRM, SUM(ROUND(FH.MIKTARI, 2)) AS MIKTAR, "
                              "SUM(ROUND(FH.KPB_ARATUTAR, 2)) AS KPB, SUM(ROUND(FH.DVZ_ARATUTAR, 2)) AS DVZ "
                              "FROM FATURA F JOIN FATURAHR FH ON FH.BLFTKODU = F.BLFTKODU"),
               kosul, QStringLiteral("AND FH.GRUBU = :G GROUP BY 1, 2")},
              [&](db::SqlQuery& q) {
                  q.paramByName(QStringLiteral("A")).setValue(a);
                  q.paramByName(QStringLiteral("B")).setValue(b);
                  q.paramByName(QStringLiteral("G")).setValue(QStringLiteral("G5"));
              });
    };
    // The conditions and both SQL texts are built anew on each call, so that building them is part
    // of the measured time.
    auto bizim = [&] {
        liste::TKosullar ust, hr(QStringLiteral("H"));
        ust.Sabit(QStringLiteral(" AND F.ALIS_SATIS = '0'"));
        ust.TarihAraligi(QStringLiteral("F.TARIHI"), a, b);
        // The rows hold 'G5' and the reference binds 'G5', so the two sides cover the same
        // invoices only if this condition disregards case.
        hr.Combo(QStringLiteral("FH.GRUBU"), QStringLiteral("g5"));
        o.oku(TF_FaturalarHrF::ListeSqlKur(ust, hr, QStringLiteral("ORDER BY FATURA.TARIHI, FATURA.BLFTKODU")),
              TF_FaturalarHrF::ToplamSqlKur(ust, hr), [&](db::SqlQuery& q) {
                  // ust and hr are both bound to the list and to the totals, since both statements
                  // are built from the two sets.
                  ust.Bagla(q);
                  hr.Bagla(q);
              });
    };
    for (auto _ : state)
        bench::report(state, "HareketliFatura_vs_elle", bench::compare(elle, bizim, bench::roundCount(5)));
}

} // namespace

// A single iteration; the repetition is in compare.
BENCHMARK(HareketliFaturaIlkSayfa)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // No platform is chosen here, so a machine without a display needs QT_QPA_PLATFORM set from
    // outside.
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
