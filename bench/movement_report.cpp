// The current-account movement report for one account holding 100,000 of
// 2,000,000 movements, to its first painted page with the carry-over, the
// totals and the running balance, against the same statements (the list
// fetched whole) through the statement layer alone, in alternating rounds.
#include "accounts/D_CariU.h"
#include "accounts/forms/F_CarHarRapU.h"
#include "bench/BelgeOrtami.h"
#include "bench/CariOrtami.h"
#include "bench/YilOrtami.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/support/TestDb.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// BENCH_HAREKET lowers the count for a quick look; the figures are at 2,000,000.
const int kHareket = qEnvironmentVariableIsSet("BENCH_HAREKET") ? qEnvironmentVariableIntValue("BENCH_HAREKET") : 2000000;
const int kHesap = 20;  // every 20th movement is the reported account's

// The movements, written by the server in blocks; account 1 holds one in
// twenty, the first of its year as carry-over, the rest spread over the year.
void doldur(db::Connection& cn) {
    db::Transaction& tr = cn.defaultTransaction();
    cn.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (1, 'C1', 'Rapor Ltd')"));
    tr.commitRetaining();
    const QString blok = QStringLiteral(
        "EXECUTE BLOCK (ILK INTEGER = ?, SON INTEGER = ?, K INTEGER = ?) AS\n"
        "DECLARE I INTEGER;\n"
        "DECLARE B INTEGER;\n"
        "DECLARE T DOUBLE PRECISION;\n"
        "BEGIN\n"
        "  I = ILK;\n"
        "  WHILE (I < SON) DO BEGIN\n"
        "    B = IIF(MOD(:I, :K) = 0, 1, 2 + MOD(:I, 997));\n"
        "    T = 10 + MOD(:I * 37, 5000) / 10.0;\n"
        "    INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, TARIHI, VADE, IS_TURU, TUTAR_TURU, TUTAR, KPB_BTUT, KPB_ATUT,\n"
        "      TAKSIT, ODEDI, KPBDVZ, DVZKUL, DVZ_HSISLE)\n"
        "    VALUES (:I + 1, :B, 'C' || :B, DATEADD(MOD(:I, 360) DAY TO DATE '2026-01-01'),\n"
        "      DATEADD(MOD(:I, 360) DAY TO DATE '2026-01-01'), IIF(:I < :K, 'Devir', 'Evrak'),\n"
        "      IIF(MOD(:I, 3) = 0, '0', '1'), :T, IIF(MOD(:I, 3) = 0, 0, :T), IIF(MOD(:I, 3) = 0, :T, 0),\n"
        "      '0', '1', '1', '0', '0');\n"
        "    I = I + 1;\n"
        "  END\n"
        "END");
    bench::bloklaYaz(cn, blok, kHareket, kHesap);
}

struct Ortam : bench::CariOrtami {
    Ortam() : CariOrtami(doldur, kHareket) {}
};

using bench::Deyim;
using bench::deyim;

void rapor(benchmark::State& state) {
    static Ortam o;
    CariHarRapTipi = QStringLiteral("harrap");
    auto* f = new TF_CarHarRapF;
    f->resize(1100, 700);
    f->show();
    QApplication::processEvents();
    f->EditCARIKODU->setText(QStringLiteral("C1"));
    f->DateEditTARIH1->SetDate(QDate(2026, 3, 1));
    auto bizim = [&] {
        f->SpeedButton1Click();
        f->ZTRXDBGrid1->repaint();  // the first page painted, its running balances with it
        benchmark::DoNotOptimize(f->RxBky_T.recordCount());
    };
    bizim();
    std::printf("listed %d movements\n", o.c->CariHr_Ara_Ds.recordCount());
    // the same statements: the carry-over, the list fetched whole, the totals
    const std::vector<Deyim> deyimler = {deyim(o.c->Cari_Topla), deyim(o.c->CariHr_Ara_Ds), deyim(f->IBQuery1)};
    db::Connection& cn = o.g->Lumora_DB;
    auto referans = [&] { bench::deyimleriCalistir(cn, deyimler); };
    for (auto _ : state) {
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(5));
        bench::report(state, "CariHareketRaporu_100000_vs_Statements", r);
    }
    delete f;
}

} // namespace

BENCHMARK(rapor)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
