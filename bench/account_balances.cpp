// The balances list and the ageing report over 100,000 accounts and
// 2,000,000 movements (local and currency accounts, instalments), written
// once: the balances list to its first painted page with its general totals,
// against one aggregate statement of the same sums; the ageing report to its
// filled tables, against one statement of the same debt and payment rows in
// matching order and one grouped statement of the current balances; each
// through the statement layer alone, in alternating rounds.
#include "accounts/forms/F_BakiyeU.h"
#include "accounts/forms/F_YaslandirmaU.h"
#include "bench/BelgeOrtami.h"
#include "bench/CariOrtami.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// BENCH_HAREKET lowers the count for a quick look; the figures are at 2,000,000.
const int kHareket = qEnvironmentVariableIsSet("BENCH_HAREKET") ? qEnvironmentVariableIntValue("BENCH_HAREKET") : 2000000;
const int kHesap = kHareket / 20;

// One account in ten keeps its balance in USD, one in ten in EUR; their
// movements carry the currency amounts two times in three. One movement in
// fifty is an instalment, half of them paid. Two movements in three are debits.
void doldur(db::Connection& cn) {
    db::Transaction& tr = cn.defaultTransaction();
    bench::bloklaYaz(cn,
                     QStringLiteral("EXECUTE BLOCK (ILK INTEGER = ?, SON INTEGER = ?, K INTEGER = ?) AS\n"
                                    "DECLARE I INTEGER;\nBEGIN\n  I = ILK;\n  WHILE (I < SON) DO BEGIN\n"
                                    "    INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, YASLANDIRMA_ALST, DVZBRM)\n"
                                    "    VALUES (:I + 1, 'C' || :I, 'Cari ' || :I, '1',\n"
                                    "      DECODE(MOD(:I + 1, 10), 0, 'USD', 1, 'EUR', NULL));\n"
                                    "    I = I + 1;\n  END\nEND"),
                     kHesap, 0);
    cn.execute(QStringLiteral("SET STATISTICS INDEX PK_CARI"));
    cn.execute(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
    cn.execute(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (2, 'EUR')"));
    tr.commitRetaining();
    bench::bloklaYaz(
        cn,
        QStringLiteral(
            "EXECUTE BLOCK (ILK INTEGER = ?, SON INTEGER = ?, K INTEGER = ?) AS\n"
            "DECLARE I INTEGER;\nDECLARE B INTEGER;\nDECLARE T DOUBLE PRECISION;\nDECLARE D DATE;\n"
            "DECLARE BRM VARCHAR(4);\nDECLARE BORC CHAR(1);\nBEGIN\n"
            "  I = ILK;\n  WHILE (I < SON) DO BEGIN\n"
            "    B = MOD(:I, :K) + 1;\n"
            "    T = 10 + MOD(:I * 37, 5000) / 10.0 + MOD(:I, 7) / 1000.0;\n"
            "    D = DATEADD(MOD(:I / :K * 17, 360) DAY TO DATE '2026-01-01');\n"
            "    BRM = IIF(MOD(:I, 3) = 2, NULL, DECODE(MOD(B, 10), 0, 'USD', 1, 'EUR', NULL));\n"
            "    BORC = IIF(MOD(:I / :K, 3) = 2, '0', '1');\n"
            "    INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, TARIHI, VADE, IS_TURU, TUTAR_TURU, TUTAR, KPB_BTUT,\n"
            "      KPB_ATUT, TAKSIT, ODEDI, KPBDVZ, DVZKUL, DVZ_HSISLE, DVZBRM, DOVIZ, DVZ_BTUT, DVZ_ATUT, FATCARI)\n"
            "    VALUES (:I + 1, :B, 'C' || (:B - 1), :D, DATEADD(30 DAY TO :D), IIF(MOD(:I, 4) = 0, 'Fatura', 'Evrak'),\n"
            "      :BORC, :T, IIF(:BORC = '1', :T, 0), IIF(:BORC = '1', 0, :T),\n"
            "      IIF(MOD(:I, 50) = 7, '1', '0'), IIF(MOD(:I, 100) = 7, '0', '1'), IIF(:BRM IS NULL, '1', '0'),\n"
            "      IIF(:BRM IS NULL, '0', '1'), IIF(:BRM IS NULL, '0', '1'), :BRM, IIF(:BRM IS NULL, NULL, :T / 30),\n"
            "      IIF(:BRM IS NOT NULL AND :BORC = '1', :T / 30, 0), IIF(:BRM IS NOT NULL AND :BORC = '0', :T / 30, 0),\n"
            "      IIF(MOD(:I, 4) = 0, '1', '0'));\n"
            "    I = I + 1;\n  END\nEND"),
        kHareket, kHesap);
}

struct Ortam : bench::CariOrtami {
    Ortam() : CariOrtami(doldur, kHareket) {
        db::DataSet& a = g->Ayar_Ds;
        a.edit();
        for (const auto& [ad, deger] : {std::pair{"DVZKUL", "1"}, {"CRTOPKD", "1"}, {"PRBRHASSAS", "2"}, {"DVZHASSAS", "2"}})
            a.fieldByName(QLatin1String(ad)).setValue(QLatin1String(deger));
        a.post();
        g->Lumora_DB.defaultTransaction().commitRetaining();
    }
};

// Written once for both benchmarks.
Ortam& ortam() {
    static Ortam o;
    return o;
}

void calistir(db::Connection& cn, const QString& Sql, const QVariantList& Degerler = {}) {
    bench::deyimleriCalistir(cn, {bench::Deyim{Sql, Degerler}});
}

// The local and shown-currency sums of every account, each movement rounded.
const QString kBakiyeSql = QStringLiteral(
    "SELECT H.BLCRKODU, SUM(SAYIYUVARLA(H.KPB_BTUT, 2, 0)), SUM(SAYIYUVARLA(H.KPB_ATUT, 2, 0)), "
    "SUM(IIF(H.DVZKUL = '1' AND H.DVZ_HSISLE = '1' AND H.DVZBRM = C.DVZBRM, SAYIYUVARLA(H.DVZ_BTUT, 2, 0), 0)), "
    "SUM(IIF(H.DVZKUL = '1' AND H.DVZ_HSISLE = '1' AND H.DVZBRM = C.DVZBRM, SAYIYUVARLA(H.DVZ_ATUT, 2, 0), 0)) "
    "FROM CARIHR H JOIN CARI C ON (C.BLCRKODU = H.BLCRKODU) "
    "WHERE (COALESCE(H.TAKSIT, '') <> '1' OR (H.TAKSIT = '1' AND H.ODEDI = '1')) GROUP BY H.BLCRKODU");

void bakiyeListesi(benchmark::State& state) {
    Ortam& o = ortam();
    BakiyeListeTipi = QStringLiteral("Bakiye");
    auto* f = new TF_BakiyeF;
    f->resize(1100, 700);
    f->show();
    QApplication::processEvents();
    auto bizim = [&] {
        f->Filtrele->trigger();
        f->ZTRXDBGrid1->repaint();  // the first page painted
        f->ZTRXDBGrid3->repaint();  // and the general totals
        benchmark::DoNotOptimize(f->Alt_T.recordCount());
    };
    bizim();
    std::printf("listed %d accounts, %d total rows\n", f->Bky_Q.recordCount(), f->Alt_T.recordCount());
    db::Connection& cn = o.g->Lumora_DB;
    auto referans = [&] { calistir(cn, kBakiyeSql); };
    for (auto _ : state) {
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(3));
        bench::report(state, "BakiyeListesi_100000_vs_Statement", r);
    }
    delete f;
    BakiyeListeTipi.clear();
}

void yaslandirma(benchmark::State& state) {
    Ortam& o = ortam();
    auto* f = new TF_YaslandirmaF;
    f->resize(1100, 700);
    f->show();
    QApplication::processEvents();
    f->DateBUGUN->SetDate(QDate(2027, 1, 1));
    auto bizim = [&] {
        f->Filtrele->trigger();
        f->ZTRXDBGrid1->repaint();
        benchmark::DoNotOptimize(f->AltTop_T.recordCount());
    };
    bizim();
    std::printf("aged %d accounts, %d open debts\n", f->Cari_T.recordCount(), f->Detay_T.recordCount());
    db::Connection& cn = o.g->Lumora_DB;
    auto referans = [&] {
        // the debts and payments of the listed accounts by account, date and key
        calistir(cn,
                 QStringLiteral("SELECT H.BLCRKODU, H.TARIHI, H.VADE, H.IS_TURU, H.TUTAR, H.TUTAR_TURU FROM CARIHR H "
                                "JOIN CARI C ON (C.BLCRKODU = H.BLCRKODU) WHERE H.BLCHKODU > 0 AND C.BLCRKODU > 0 "
                                "AND C.YASLANDIRMA_ALST = '1' AND NOT (COALESCE(H.DVZKUL, '') = '1' AND "
                                "COALESCE(H.DVZ_HSISLE, '') = '1') ORDER BY H.BLCRKODU, H.TARIHI, H.BLCHKODU"));
        calistir(cn, QStringLiteral("SELECT BLCRKODU, SUM(SAYIYUVARLA(KPB_BTUT, 2, 0)), SUM(SAYIYUVARLA(KPB_ATUT, 2, 0)) "
                                    "FROM CARIHR WHERE (COALESCE(TAKSIT, '') <> '1' OR (TAKSIT = '1' AND ODEDI = '1')) "
                                    "AND (COALESCE(DVZKUL, '') <> '1' OR COALESCE(DVZ_HSISLE, '') <> '1') GROUP BY BLCRKODU"));
    };
    for (auto _ : state) {
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(3));
        bench::report(state, "Yaslandirma_100000_vs_Statements", r);
    }
    delete f;
}

} // namespace

BENCHMARK(bakiyeListesi)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(yaslandirma)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
