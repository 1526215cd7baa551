// The rounding function in SQL against the engine's own: the stock balance
// procedure (each bucket of each row rounded) against the plain sums of the
// same columns, and a sum of SAYIYUVARLA against a sum of ROUND, over the
// movements of one stock (1,000,000; BENCH_HAREKET sets another count), in
// alternating rounds.
#include "bench/BenchRounds.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

int hareketSayisi() {
    const QByteArray e = qgetenv("BENCH_HAREKET");
    return e.isEmpty() ? 1000000 : std::max(1, e.toInt());
}

struct Ortam {
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> c;
    Ortam() {
        c = testdb::connectFresh(schema::DbKind::Year, dir.path());
        c->execute(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'B', 'Bench')"));
        c->execute(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (2, 'C', 'Other')"));
        // Two ins, then one out, of quantities with up to four decimals; every
        // tenth movement belongs to another stock.
        db::Statement blok(*c, &c->defaultTransaction());
        blok.prepare(QStringLiteral(
                       "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; DECLARE M DOUBLE PRECISION; BEGIN "
                       "WHILE (I < N) DO BEGIN "
                       "M = 1 + MOD(I, 7) + MOD(I, 13) * 0.125 + MOD(I, 17) * 0.0005; "
                       "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, DEVIR, IADE, TARIHI, MIKTARI, KPB_FIYAT, "
                       "KPB_TUTAR, DVZKUL, DVZ_HSISLE, KPB_GMIK, KPB_CMIK, KPB_GTUT, KPB_CTUT, DVZ_GMIK, DVZ_CMIK, "
                       "DVZ_GTUT, DVZ_CTUT) VALUES (:I + 1, IIF(MOD(:I, 10) = 9, 2, 1), IIF(MOD(:I, 3) = 2, '0', '1'), "
                       "'0', '0', DATEADD(:I / 3000 DAY TO DATE '2026-01-01'), :M, 5, 5 * :M, '0', '0', "
                       "IIF(MOD(:I, 3) = 2, 0, :M), IIF(MOD(:I, 3) = 2, :M, 0), 0, 0, 0, 0, 0, 0); "
                       "I = I + 1; END END"),
                     false);
        blok.setParams({hareketSayisi()});
        blok.execute();
        c->defaultTransaction().commitRetaining();
    }
    void oku(const char* sql) { benchmark::DoNotOptimize(c->scalar(QString::fromLatin1(sql))); }
};

Ortam& ortam() {
    static Ortam o;
    return o;
}

void StokHareketTopla(benchmark::State& state) {
    Ortam& o = ortam();
    auto duz = [&o] {
        o.oku("SELECT SUM(KPB_GMIK) + SUM(DVZ_GMIK) - SUM(KPB_CMIK) - SUM(DVZ_CMIK) FROM STOKHR "
              "WHERE BLSTKODU = 1");
    };
    auto proc = [&o] { o.oku("SELECT KALAN_MIK FROM STOKHAREKETTOPLA(1, 1, 3)"); };
    for (auto _ : state) bench::report(state, "STOKHAREKETTOPLA_vs_SUM", bench::compare(duz, proc, bench::roundCount(5)));
}

void SayiYuvarlaToplam(benchmark::State& state) {
    Ortam& o = ortam();
    auto round = [&o] { o.oku("SELECT SUM(ROUND(KPB_GMIK, 3)) FROM STOKHR WHERE BLSTKODU = 1"); };
    auto ours = [&o] { o.oku("SELECT SUM(SAYIYUVARLA(KPB_GMIK, 3, 0)) FROM STOKHR WHERE BLSTKODU = 1"); };
    for (auto _ : state)
        bench::report(state, "SUM_SAYIYUVARLA_vs_SUM_ROUND", bench::compare(round, ours, bench::roundCount(5)));
}

} // namespace

BENCHMARK(StokHareketTopla)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SayiYuvarlaToplam)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
