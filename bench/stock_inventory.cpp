// "Stok Envanter"'s filter run with the default criteria (the list to its
// first painted page and the totals rows) over 1,000,000 stock movements,
// first all of one stock, then spread over 1,000 stocks, against one plain
// aggregate SELECT of the same sums (carry-over, in and out per stock from
// the bucket columns) through the statement layer alone, in alternating rounds.
#include "accounts/D_CariU.h"
#include "bench/BenchRounds.h"
#include "bench/YilOrtami.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "stock/D_StokU.h"
#include "stock/forms/F_EnvanterU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// BENCH_HAREKET lowers the count for a quick look; the figures are at 1,000,000.
const int kHareket = qEnvironmentVariableIsSet("BENCH_HAREKET") ? qEnvironmentVariableIntValue("BENCH_HAREKET") : 1000000;

// A year database holding Stoklar stock cards and the movements spread
// evenly over them: each stock's first movement a carry-over, then two ins
// and one out, so that every stock has something left.
struct Ortam : bench::YilOrtami {
    std::unique_ptr<TD_Cari> c;
    std::unique_ptr<TD_Stok> s;
    explicit Ortam(int Stoklar) {
        g->Ayar_Ds.edit();
        g->Ayar_Ds.fieldByName(QStringLiteral("DEPOKUL")).setValue(QStringLiteral("0"));
        g->Ayar_Ds.post();
        MiktarHassasiyeti = 3;
        KpbHassasiyeti = FiyatHassasiyeti = DvzHassasiyeti = 2;
        MiktarDisplayFormat = hassasiyet::DisplayMask(3);
        KpbDisplayFormat = FiyatDisplayFormat = DvzDisplayFormat = hassasiyet::DisplayMask(2);
        AktifKullanici = QStringLiteral("Yetkili");
        c = std::make_unique<TD_Cari>();
        s = std::make_unique<TD_Stok>();
        QElapsedTimer t;
        t.start();
        doldur(Stoklar);
        std::printf("%d movements of %d stocks written in %.1f s\n", kHareket, Stoklar, double(t.elapsed()) / 1000.0);
    }
    void doldur(int Stoklar) {
        db::Connection& cn = g->Lumora_DB;
        db::Transaction& tr = cn.defaultTransaction();
        db::Statement kart(cn, &tr);
        kart.prepare(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, FIYAT_ALIS, DVZKUL, DEPOKUL, "
                                    "UYARI) VALUES (?, ?, ?, 'Adet', ?, '0', '0', '0')"));
        for (int i = 1; i <= Stoklar; ++i) {
            kart.setParams({double(i), QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')),
                            QStringLiteral("Stok %1").arg(i), 5 + (i % 13) * 0.5});
            kart.execute();
        }
        tr.commitRetaining();
        db::Statement ins(cn, &tr);
        ins.prepare(QStringLiteral(
            "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, DEVIR, IADE, TARIHI, MIKTARI, KPB_FIYAT, KPB_TUTAR, "
            "DVZKUL, DVZ_HSISLE, KPB_GMIK, KPB_CMIK, KPB_GTUT, KPB_CTUT, DVZ_GMIK, DVZ_CMIK, DVZ_GTUT, DVZ_CTUT) "
            "VALUES (?, ?, ?, ?, '0', ?, ?, ?, ?, '0', '0', ?, ?, ?, ?, 0, 0, 0, 0)"));
        const QDate bas(2026, 1, 1);
        const QString bir = QStringLiteral("1"), sifir = QStringLiteral("0");
        for (int i = 0; i < kHareket; ++i) {
            const int stok = 1 + i % Stoklar, sira = i / Stoklar;  // the movement's place in its stock
            const bool devir = sira == 0, giris = devir || sira % 3 != 0;
            const double mik = 1 + i % 7, fiyat = 5 + (i % 11) * 0.25;
            ins.setParams({double(i + 1), double(stok), giris ? bir : sifir, devir ? bir : sifir,
                           bas.addDays((i / 3000) % 360), mik, fiyat, mik * fiyat, giris ? mik : 0.0,
                           giris ? 0.0 : mik, giris ? mik * fiyat : 0.0, giris ? 0.0 : mik * fiyat});
            ins.execute();
            if (i % 50000 == 49999) tr.commitRetaining();
        }
        tr.commitRetaining();
        cn.execute(QStringLiteral("SET STATISTICS INDEX PK_STOKHR"));
        tr.commitRetaining();
    }
};

// The same sums in one pass: carry-over, in and out per stock.
const char* const kToplam =
    "SELECT H.BLSTKODU,\n"
    "  SUM(IIF(H.DEVIR = '1', COALESCE(H.KPB_GMIK, 0) + COALESCE(H.DVZ_GMIK, 0) - COALESCE(H.KPB_CMIK, 0) - "
    "COALESCE(H.DVZ_CMIK, 0), 0)) AS DEVIR,\n"
    "  SUM(IIF(H.DEVIR = '0', COALESCE(H.KPB_GMIK, 0) + COALESCE(H.DVZ_GMIK, 0), 0)) AS GIREN,\n"
    "  SUM(IIF(H.DEVIR = '0', COALESCE(H.KPB_CMIK, 0) + COALESCE(H.DVZ_CMIK, 0), 0)) AS CIKAN\n"
    "FROM STOKHR H GROUP BY H.BLSTKODU";

void envanter(benchmark::State& state, int Stoklar, const char* Ad) {
    auto o = std::make_unique<Ortam>(Stoklar);
    auto* f = new TF_EnvanterF;
    f->resize(1100, 700);
    f->show();
    QApplication::processEvents();
    auto bizim = [&] {
        f->SpeedButton1Click();
        f->ZTRXDBGrid1->repaint();  // the first page painted
        benchmark::DoNotOptimize(f->RxMData.recordCount());
    };
    bizim();
    f->RxMData.first();
    std::printf("listed %d stocks (%d fetched for the first page); totals: %d stocks, remaining %.0f\n",
                f->Stok_Q.recordCount(), f->Stok_Q.fetchedCount(), f->Sayi,
                f->RxMData.fieldByName(QStringLiteral("KALAN_MIKTAR")).asFloat());
    db::Connection& cn = o->g->Lumora_DB;
    double kalan = 0;
    auto referans = [&] {
        db::Statement st(cn, &cn.defaultTransaction());
        st.prepare(QLatin1String(kToplam));
        st.execute();
        double k = 0;
        while (st.fetch()) k += st.value(1).toDouble() + st.value(2).toDouble() - st.value(3).toDouble();
        kalan = k;
        benchmark::DoNotOptimize(k);
    };
    referans();
    std::printf("the aggregate: remaining %.0f\n", kalan);
    // the list's page is fetched as it paints: open it fresh for every round
    f->Stok_Q.close();
    for (auto _ : state) {
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(5));
        bench::report(state, Ad, r);
    }
    delete f;
}

void birStok(benchmark::State& state) { envanter(state, 1, "StokEnvanter_1stock_vs_Aggregate"); }
void binStok(benchmark::State& state) { envanter(state, 1000, "StokEnvanter_1000stocks_vs_Aggregate"); }

} // namespace

BENCHMARK(birStok)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(binStok)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
