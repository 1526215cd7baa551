// The LIFO/FIFO value of what remains of one stock (StLFFFFiyat, a walk of
// its in movements) against its bucket balance (StokHareketTopla, one
// aggregate) over the same 1,000,000 movements, in alternating rounds.
#include "bench/BenchRounds.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kHareket = 1000000;

// Members are destroyed in reverse order, so the data modules go before the temporary directory
// that holds the database. ZtGenel1 and D_Genel point into this object, which therefore has to
// outlive whatever uses them.
struct Ortam {
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    std::unique_ptr<TD_Stok> s;
    // Total quantity of the out movements, summed while they are written and later handed to
    // StLFFFFiyat.
    double cikan = 0;
    Ortam() {
        ZtGenel1 = &genel;
        g = std::make_unique<TD_Genel>();
        D_Genel = g.get();
        g->Lumora_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Year, dir.path()));
        g->Lumora_DB.connect();
        g->Ayar_Ds.open();
        g->Ayar_Ds.append();
        g->Ayar_Ds.fieldByName(QStringLiteral("DVZKUL")).setValue(QStringLiteral("0"));
        g->Ayar_Ds.post();
        // The rounding digits are globals, so they are set here once for both valuations.
        MiktarHassasiyeti = 3;
        KpbHassasiyeti = FiyatHassasiyeti = DvzHassasiyeti = 2;
        s = std::make_unique<TD_Stok>();
        db::Connection& c = g->Lumora_DB;
        c.execute(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'B', 'Bench')"));
        // Every movement by one prepared insert: two ins, then one out.
        db::Statement ins(c, &c.defaultTransaction());
        // Ten placeholders: key, direction, date, quantity, price, amount, then the in and out
        // quantity and the in and out amount. The setParams list below must keep this order.
        ins.prepare(QStringLiteral(
            "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, DEVIR, IADE, TARIHI, MIKTARI, KPB_FIYAT, KPB_TUTAR, "
            "DVZKUL, DVZ_HSISLE, KPB_GMIK, KPB_CMIK, KPB_GTUT, KPB_CTUT, DVZ_GMIK, DVZ_CMIK, DVZ_GTUT, DVZ_CTUT) "
            "VALUES (?, 1, ?, '0', '0', ?, ?, ?, ?, '0', '0', ?, ?, ?, ?, 0, 0, 0, 0)"));
        const QDate bas(2026, 1, 1);
        for (int i = 0; i < kHareket; ++i) {
            const bool giris = i % 3 != 2;
            // Quantities run from 1 to 7 and prices from 5.00 to 7.50. For i = 2 the movement is
            // an out of 3 at 5.50, amount 16.50, and cikan grows by 3.
            const double mik = 1 + i % 7, fiyat = 5 + (i % 11) * 0.25;
            if (!giris) cikan += mik;
            // 3,000 movements share a day, so the last one (i = 999,999) falls 333 days after the
            // start, still within 2026.
            ins.setParams({double(i + 1), giris ? QStringLiteral("1") : QStringLiteral("0"), bas.addDays(i / 3000), mik,
                           fiyat, mik * fiyat, giris ? mik : 0.0, giris ? 0.0 : mik, giris ? mik * fiyat : 0.0,
                           giris ? 0.0 : mik * fiyat});
            ins.execute();
        }
        // The inserts are committed together, once, at the end.
        c.defaultTransaction().commitRetaining();
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM STOKHR"));
    }
};

// Built on the first call and kept, so the FIFO and LIFO runs measure the same rows and the
// million inserts are paid for once, outside the timed rounds.
Ortam& ortam() {
    static Ortam o;
    return o;
}

void degerleme(benchmark::State& state, int EnvanterDurumu) {
    Ortam& o = ortam();
    auto bakiye = [&o] {
        o.s->StokHareketTopla(1, 1, QDate());
        benchmark::DoNotOptimize(o.s->StokHr_Topla.fieldByName(QStringLiteral("TPLGIREN")).asFloat());
        // Both sides use the same StokHr_Topla and close it when done, so neither leaves it open
        // for the other.
        o.s->StokHr_Topla.close();
    };
    auto deger = [&o, EnvanterDurumu] {
        benchmark::DoNotOptimize(o.s->StLFFFFiyat(1, o.cikan, EnvanterDurumu, QString()));
        o.s->StokHr_Topla.close();
    };
    for (auto _ : state) {
        const bench::Rounds r = bench::compare(bakiye, deger, bench::roundCount(5));
        bench::report(state, EnvanterDurumu == 1 ? "StLFFFFiyat_LIFO_vs_StokHareketTopla"
                                                 : "StLFFFFiyat_FIFO_vs_StokHareketTopla", r);
    }
}

} // namespace

// The last argument reaches StLFFFFiyat as EnvanterDurumu: 0 is reported as FIFO and 1 as LIFO.
BENCHMARK_CAPTURE(degerleme, FIFO, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(degerleme, LIFO, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
