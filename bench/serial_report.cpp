// The serial-number report procedure with empty filters against one ordered
// SELECT of the same rows joined to the stock and account cards: 20,000
// serials of one stock card (BENCH_SERI sets another count), each bought
// once and sold once (40,000 SERINO rows) with accounts, every row and
// column fetched, in alternating rounds.
#include "bench/BenchRounds.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// An unset or empty variable gives 20,000; text that is not a number converts to 0 and is raised
// to 1, so there is always at least one serial.
int seriSayisi() {
    const QByteArray e = qgetenv("BENCH_SERI");
    return e.isEmpty() ? 20000 : std::max(1, e.toInt());
}

// The directory is declared before the connection, so the connection is closed first when the
// object goes and the database files are no longer in use when they are removed.
struct Ortam {
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> c;
    Ortam() {
        c = testdb::connectFresh(schema::DbKind::Year, dir.path());
        // The single stock card that the serials below refer to by its code.
        c->execute(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'TV', 'Televizyon')"));
        db::Statement blok(*c, &c->defaultTransaction());
        // 50 suppliers and 200 customers; serial I bought from one, sold to another
        blok.prepare(QStringLiteral(
                         "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
                         "WHILE (I < 250) DO BEGIN "
                         "INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI) VALUES (:I + 1, "
                         "IIF(:I < 50, 'TED' || :I, 'MUS' || (:I - 50)), 'Unvan ' || :I, 'Ad', 'Soyad'); "
                         "I = I + 1; END "
                         "I = 0; "
                         "WHILE (I < N) DO BEGIN "
                         "INSERT INTO SERINO (BLSRKODU, SERINO, ANASERINO, STOKKODU, IS_TURU, TARIHI, CARIKODU, "
                         "FATURA_NO, MODUL, MARKASI, MODELI, DONUSUM) VALUES (2 * :I + 1, 'SN' || LPAD(:I, 6, '0'), "
                         "'ANA' || :I, 'TV', '1', DATEADD(MOD(:I, 300) DAY TO DATE '2026-01-01'), 'TED' || MOD(:I, 50), "
                         "'AF-' || :I, 'FAT', 'Marka', 'Model', 10); "
                         "INSERT INTO SERINO (BLSRKODU, SERINO, ANASERINO, STOKKODU, IS_TURU, TARIHI, GRN_TRH, CARIKODU, "
                         "FATURA_NO, SERVIS_NO, MODUL, MARKASI, MODELI, DONUSUM) VALUES (2 * :I + 2, "
                         "'SN' || LPAD(:I, 6, '0'), 'ANA' || :I, 'TV', '0', DATEADD(MOD(:I, 300) + 30 DAY TO DATE "
                         "'2026-01-01'), DATE '2028-01-01', 'MUS' || MOD(:I, 200), 'SF-' || :I, 'SV-' || :I, 'FAT', "
                         "'Marka', 'Model', 20); "
                         "I = I + 1; END END"),
                     false);
        // The only parameter is the serial count. The loops run inside the server, so one execute
        // writes two rows per serial: serial 260 gets key 521 for the purchase from TED10 and key
        // 522 for the sale to MUS60, dated 30 days later. The account loop made TED0 to TED49 and
        // MUS0 to MUS199, so each of these codes finds its card.
        blok.setParams({seriSayisi()});
        blok.execute();
        // Commits the rows but keeps the default transaction open, which oku goes on to use.
        c->defaultTransaction().commitRetaining();
    }
    // Every row and column of the statement; the row count.
    int oku(const QString& Sql) {
        // The statement is prepared anew on each call, so both sides carry the cost of preparing
        // as well as of fetching.
        db::Statement s(*c, &c->defaultTransaction());
        s.prepare(Sql, false);
        s.execute();
        int n = 0;
        while (s.fetch()) {
            // Reads each column so that converting the values is part of the time and cannot be
            // optimized away.
            for (int i = 0; i < s.columnCount(); ++i) benchmark::DoNotOptimize(s.value(i));
            ++n;
        }
        return n;
    }
};

// The database is built before the state loop and stays outside the measured rounds.
void SeriNoRaporu(benchmark::State& state) {
    Ortam o;
    // The outer joins keep a movement even where a card is missing. The key comes last in the
    // order, which puts a serial's purchase before its sale, as the purchase has the lower key.
    const QString duz = QStringLiteral(
        "SELECT S.SERINO, S.STOKKODU, ST.CINSI, S.ANASERINO, S.MARKASI, S.MODELI, S.IS_TURU, S.TARIHI, S.GRN_TRH, "
        "S.CARIKODU, C.UNVANI, C.ADI, C.SOYADI, S.FATURA_NO, S.SERVIS_NO, S.DONUSUM, S.ACIKLAMA "
        "FROM SERINO S LEFT JOIN STOK ST ON ST.STOKKODU = S.STOKKODU LEFT JOIN CARI C ON C.CARIKODU = S.CARIKODU "
        "ORDER BY S.SERINO, S.STOKKODU, S.BLSRKODU");
    const QString proc =
        QStringLiteral("SELECT * FROM SERINORAPORU('', '', '', '', '', '', '', '', '', '', '', '', '', '', 0, 0)");
    // Runs both statements once before the rounds. The counts differ by design: the SELECT returns
    // a row per movement, two for each serial, while the procedure reports by serial.
    std::printf("%d movements by the SELECT, %d serials by the procedure\n", o.oku(duz), o.oku(proc));
    auto ref = [&] { benchmark::DoNotOptimize(o.oku(duz)); };
    auto ours = [&] { benchmark::DoNotOptimize(o.oku(proc)); };
    for (auto _ : state)
        bench::report(state, "SERINORAPORU_vs_OrderedSelect", bench::compare(ref, ours, bench::roundCount(5)));
}

} // namespace

BENCHMARK(SeriNoRaporu)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
