// "Taksit Takip" with the carry-over for one account holding 100,000 of
// 2,000,000 movements (500,000 instalments in all, a quarter of each
// account's rows), all kinds listed and open instalments in the totals, to
// its first painted page with its three totals tables and the running
// balance, against the same statements (the list fetched whole and the
// carry-over and period sums) through the statement layer alone, in
// alternating rounds.
#include "accounts/D_CariU.h"
#include "accounts/forms/F_TaksitHrkU.h"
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
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// BENCH_HAREKET lowers the count for a quick look; the figures are at 2,000,000.
const int kHareket = qEnvironmentVariableIsSet("BENCH_HAREKET") ? qEnvironmentVariableIntValue("BENCH_HAREKET") : 2000000;
const int kHesap = 20;  // every 20th movement is the listed account's

// The movements, written by the server in blocks: every fourth an
// instalment (every other one of those paid), the first of each account
// its carry-over, the rest spread over the year.
void doldur(db::Connection& cn) {
    db::Transaction& tr = cn.defaultTransaction();
    cn.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI) VALUES (1, 'C1', 'Taksit Ltd')"));
    tr.commitRetaining();
    const QString blok = QStringLiteral(
        "EXECUTE BLOCK (ILK INTEGER = ?, SON INTEGER = ?, K INTEGER = ?) AS\n"
        "DECLARE I INTEGER;\n"
        "DECLARE B INTEGER;\n"
        "DECLARE T DOUBLE PRECISION;\n"
        "DECLARE TK CHAR(1);\n"
        "BEGIN\n"
        "  I = ILK;\n"
        "  WHILE (I < SON) DO BEGIN\n"
        "    B = IIF(MOD(:I, :K) = 0, 1, 2 + MOD(:I, 997));\n"
        "    T = 10 + MOD(:I * 37, 5000) / 10.0;\n"
        "    TK = IIF(MOD(:I / :K, 4) = 1, '1', '0');\n"
        "    INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, TARIHI, VADE, IS_TURU, TUTAR_TURU, TUTAR, TK_TUTAR, KPB_BTUT,\n"
        "      KPB_ATUT, TAKSIT, ODEDI, KPBDVZ, DVZKUL, DVZ_HSISLE)\n"
        "    VALUES (:I + 1, :B, 'C' || :B, DATEADD(MOD(:I, 360) DAY TO DATE '2026-01-01'),\n"
        "      DATEADD(MOD(:I, 360) + 30 DAY TO DATE '2026-01-01'),\n"
        "      IIF(:I < :K, 'Devir', IIF(:TK = '1', 'Taksit', 'Evrak')),\n"
        "      IIF(MOD(:I, 3) = 0 OR :TK = '1', '0', '1'), :T, :T,\n"
        "      IIF(MOD(:I, 3) = 0 OR :TK = '1', 0, :T), IIF(MOD(:I, 3) = 0 OR :TK = '1', :T, 0),\n"
        "      :TK, IIF(:TK = '1' AND MOD(:I / :K, 8) = 5, '0', '1'), '1', '0', '0');\n"
        "    I = I + 1;\n"
        "  END\n"
        "END");
    bench::bloklaYaz(cn, blok, kHareket, kHesap);
}

struct Ortam : bench::CariOrtami {
    Ortam() : CariOrtami(doldur, kHareket) {}
};

using bench::Deyim;

void taksitTakip(benchmark::State& state) {
    static Ortam o;
    TaksitListeTipi = QStringLiteral("taksittakip");
    auto* f = new TF_TaksitHrkF;
    f->resize(1100, 700);
    f->show();
    QApplication::processEvents();
    f->EditCARIKODU->setText(QStringLiteral("C1"));
    f->DateEditTARIH1->SetDate(QDate(2026, 3, 1));
    f->RadioGroupHR->SetItemIndex(0);
    f->RadioGroupTH->SetItemIndex(0);
    f->CheckBoxTTE->setChecked(true);
    auto bizim = [&] {
        f->SpeedButton1Click();
        f->ZTRXDBGrid1->repaint();  // the first page painted, its running balances with it
        for (TZTRXDBGrid* g : {f->RxDBGrid1, f->RxDBGrid3, f->RxDBGrid4}) g->repaint();
        benchmark::DoNotOptimize(f->RxBky_T.recordCount());
    };
    bizim();
    std::printf("listed %d movements; totals %s\n", o.c->CariHr_Ara_Ds.recordCount(),
                qPrintable(f->Bky_T.fieldByName(QStringLiteral("TPLBKY_STR")).asString()));
    // the same statements: the list fetched whole, then the three carry-over
    // and the three period sums of the local money
    const QString hesap = QStringLiteral("SELECT %1 FROM CARIHR WHERE BLCHKODU >0 AND UPPERTR(CARIKODU) = ? %2 %3");
    const QString iki = QStringLiteral("SUM(SAYIYUVARLA(KPB_BTUT,2,0)), SUM(SAYIYUVARLA(KPB_ATUT,2,0))");
    const QString plan = QStringLiteral("TUTAR_TURU, SUM(SAYIYUVARLA(TK_TUTAR,2,0))");
    const QString devir = QStringLiteral("AND (UPPERTR(IS_TURU) = ? OR TARIHI < ?)");
    const QString once = QStringLiteral("AND TARIHI < ?");
    const QString donem = QStringLiteral("AND UPPERTR(IS_TURU) <> ? AND TARIHI >= ?");
    const QVariant kod = QStringLiteral("C1"), dv = QStringLiteral("DEVİR"), bas = QDate(2026, 3, 1);
    const std::vector<Deyim> deyimler = {
        bench::deyim(o.c->CariHr_Ara_Ds),
        {hesap.arg(iki, QStringLiteral("AND TAKSIT='0'"), devir), {kod, dv, bas}},
        {hesap.arg(iki, QStringLiteral("AND TAKSIT='1' AND ODEDI='1'"), once), {kod, bas}},
        {hesap.arg(plan, QStringLiteral("AND TAKSIT='1' AND ODEDI='0'"), once) + QStringLiteral(" GROUP BY TUTAR_TURU"),
         {kod, bas}},
        {hesap.arg(iki, QStringLiteral("AND TAKSIT='0'"), donem), {kod, dv, bas}},
        {hesap.arg(iki, QStringLiteral("AND TAKSIT='1' AND ODEDI='1'"), donem), {kod, dv, bas}},
        {hesap.arg(plan, QStringLiteral("AND TAKSIT='1' AND ODEDI='0'"), donem) + QStringLiteral(" GROUP BY TUTAR_TURU"),
         {kod, dv, bas}},
    };
    db::Connection& cn = o.g->Lumora_DB;
    auto referans = [&] { bench::deyimleriCalistir(cn, deyimler); };
    for (auto _ : state) {
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(5));
        bench::report(state, "TaksitTakip_100000_of_2000000_vs_Statements", r);
    }
    delete f;
}

} // namespace

BENCHMARK(taksitTakip)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
