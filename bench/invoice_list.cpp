// "Fatura Dökümü" on the form offscreen: 200,000 invoices (BENCH_FATURA sets
// another count) with one VAT row each and a withholding on every tenth,
// filtered by a month and the sales side, to its first painted page with the
// totals per money, the VAT totals and the withholding totals, against the
// same statements through the statement layer alone (the list's first page
// of 40 rows and each totals statement read whole), in alternating rounds.
#include "accounts/D_CariU.h"
#include "bench/BenchRounds.h"
#include "bench/YilOrtami.h"
#include "documents/invoice/D_FaturaU.h"
#include "documents/invoice/forms/F_FaturalarU.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "stock/D_StokU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// An empty or unset BENCH_FATURA gives 200000. Text that toInt cannot read comes back as 0 and is
// raised to 1, as is a negative number, so the block below writes at least one invoice.
int faturaSayisi() {
    const QByteArray e = qgetenv("BENCH_FATURA");
    return e.isEmpty() ? 200000 : std::max(1, e.toInt());
}

// Limit for the list statement on the reference side. The totals statements pass -1 instead and
// are read to their end.
constexpr int kSayfa = 40;

// The three modules are members of the derived struct, so they are destroyed before the base that
// holds g and its connection.
struct Ortam : bench::YilOrtami {
    std::unique_ptr<TD_Cari> c;
    std::unique_ptr<TD_Stok> s;
    std::unique_ptr<TD_Fatura> f;
    Ortam() {
        // Two decimals, the same as the 2 in the SAYIYUVARLA calls of the reference, so that both
        // sides round alike.
        KpbHassasiyeti = DvzHassasiyeti = MiktarHassasiyeti = FiyatHassasiyeti = 2;
        KpbDisplayFormat = DvzDisplayFormat = MiktarDisplayFormat = FiyatDisplayFormat = hassasiyet::DisplayMask(2);
        AktifKullanici = QStringLiteral("Yetkili");
        c = std::make_unique<TD_Cari>();
        s = std::make_unique<TD_Stok>();
        f = std::make_unique<TD_Fatura>();
        QElapsedTimer t;
        t.start();
        db::Connection& cn = g->Lumora_DB;
        db::Statement blok(cn, &cn.defaultTransaction());
        blok.prepare(QStringLiteral(
                         "EXECUTE BLOCK (N INTEGER = ?) AS DECLARE I INTEGER = 0; BEGIN "
                         "WHILE (I < N) DO BEGIN "
                         "INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, CARIKODU, UNVANI, ALIS_SATIS, "
                         "FATDURUM, IPTAL, TOPLAM_GENEL, TOPLAM_KDV, TEVKIFAT_ORANI_1, TEVKIFAT_ORANI_2, "
                         "TEVKIFAT_TUTARI_KPB) VALUES (:I + 1, 1, DATEADD(MOD(:I, 360) DAY TO DATE '2026-01-01'), "
                         "'F' || :I, 'C' || MOD(:I, 500), 'Unvan ' || MOD(:I, 500), IIF(MOD(:I, 4) = 0, '1', '0'), "
                         "IIF(MOD(:I, 4) = 0, 4, 0), '0', 118 + MOD(:I, 7), 18, IIF(MOD(:I, 10) = 0, 5, 0), "
                         "IIF(MOD(:I, 10) = 0, 10, 0), IIF(MOD(:I, 10) = 0, 9, 0)); "
                         "INSERT INTO FATURA_KDV (BLKDVKODU, BLFTKODU, KDV_ORANI, KDV_MATRAHI, KDV_TUTARI) "
                         "VALUES (:I + 1, :I + 1, IIF(MOD(:I, 3) = 0, 8, 18), 100, 18); "
                         "I = I + 1; END END"),
                     false);
        blok.setParams({faturaSayisi()});
        blok.execute();
        // Makes the rows visible to other transactions while the default one stays usable for the
        // statements that follow.
        cn.defaultTransaction().commitRetaining();
        std::printf("%d invoices written in %.1f s\n", faturaSayisi(), double(t.elapsed()) / 1000.0);
    }
};

// Both sides run once untimed before the rounds, so neither pays for the first use of the data in
// its first timed round.
void FaturaDokumu(benchmark::State& state) {
    auto o = std::make_unique<Ortam>();
    FaturaListeTipi = QStringLiteral("faturadokum");
    auto* f = new TF_FaturalarF;
    f->resize(1100, 700);
    f->show();
    // Delivers the events left by show and resize now, so that the first layout and paint do not
    // land in a measured run.
    QApplication::processEvents();
    const QDate a(2026, 3, 1), b(2026, 3, 31);
    f->Aralik.DateTARIHI1->SetDate(a);
    f->Aralik.DateTARIHI2->SetDate(b);
    // The same side that the reference writes as ALIS_SATIS = '0'.
    f->RadioFATTUR->SetItemIndex(1);
    // repaint draws at once, where update would only queue the paint and leave it outside the
    // measured time.
    auto bizim = [&] {
        f->FiltreleExecute();
        f->ZTRXDBGrid1->repaint();  // the first page painted
        benchmark::DoNotOptimize(f->Alt_T.recordCount());
    };
    bizim();
    std::printf("listed %d invoices; %d totals rows, %d VAT rows, %d withholding rows\n",
                f->ListeSorgusu()->recordCount(), f->Alt_T.recordCount(), f->KDV_T.recordCount(),
                D_Fatura->Tevkifat_Q.recordCount());
    db::Connection& cn = o->g->Lumora_DB;
    // Shared by all reference statements; both date bounds are inclusive. March covers day offsets
    // 59 to 89, and 23 of these 31 are not multiples of 4, so at 200,000 invoices 556 * 23 =
    // 12,788 match.
    const QString kosul = QStringLiteral(
        "WHERE F.BLFTKODU > 0 AND F.ALIS_SATIS = '0' AND (F.IPTAL IS NULL OR F.IPTAL = '0') "
        "AND F.TARIHI >= :A AND F.TARIHI <= :B");
    // A negative Satir reads to the end. Both :A and :B are bound each time, so a statement passed
    // here must contain kosul or name them itself. The query is new on each call, which puts its
    // preparation into the measured time.
    auto oku = [&](const QStringList& Sql, int Satir) {
        db::SqlQuery q(cn);
        q.setSql(Sql);
        q.paramByName(QStringLiteral("A")).setValue(a);
        q.paramByName(QStringLiteral("B")).setValue(b);
        q.open();
        for (int i = 0; (Satir < 0 || i < Satir) && !q.eof(); ++i, q.next())
            benchmark::DoNotOptimize(q.field(0).asFloat());
    };
    auto elle = [&] {
        oku({QStringLiteral("SELECT F.* FROM FATURA F"), kosul}, kSayfa);
        QString alt = QStringLiteral("SELECT F.ALIS_SATIS, SUM(SAYIYUVARLA(F.TOPLAM_GENEL, 2, 0)) AS T");
        // one side chosen: its discount sums too
        for (const char* k : {"TPL_CR_ISK", "TPL_ISK1", "TPL_ISK2", "TPL_ISK3", "TPL_ST_ISK", "ISKONTO_OZEL",
                              "TOPLAM_ISK_YZ", "TOPLAM_ISK_OZ", "TOPLAM_ISKONTO"})
            alt += QStringLiteral(", SUM(SAYIYUVARLA(F.%1, 2, 0)) AS %1").arg(QLatin1String(k));
        // With one side left by kosul, GROUP BY 1 folds the matching invoices into a single row.
        oku({alt + QStringLiteral(" FROM FATURA F"),
             kosul, QStringLiteral("GROUP BY 1")},
            -1);
        // kosul already fixes the side to '0', so the pass for '1' returns no group and costs just
        // its execution. The pass for '0' gives two groups, the rates 8 and 18.
        for (const char* yan : {"1", "0"})
            oku({QStringLiteral("SELECT FK.KDV_ORANI, SUM(SAYIYUVARLA(FK.KDV_TUTARI, 2, 0)) AS T, SUM(SAYIYUVARLA(FK.KDV_MATRAHI, 2, 0)) AS M "
                                "FROM FATURA_KDV FK JOIN FATURA F ON F.BLFTKODU = FK.BLFTKODU"),
                 kosul, QStringLiteral(" AND F.ALIS_SATIS = '%1' GROUP BY 1").arg(QLatin1String(yan))},
                -1);
        oku({QStringLiteral("SELECT F.FATDURUM, F.TEVKIFAT_ORANI_1, F.TEVKIFAT_ORANI_2, "
                            "SUM(SAYIYUVARLA(F.TEVKIFAT_TUTARI_KPB, 2, 0)) AS T FROM FATURA F"),
             kosul, QStringLiteral(" AND F.TEVKIFAT_ORANI_1 > 0 AND F.TEVKIFAT_ORANI_2 > 0 GROUP BY 1, 2, 3")},
            -1);
    };
    elle();
    for (auto _ : state)
        bench::report(state, "FaturaDokumu_vs_Statements", bench::compare(elle, bizim, bench::roundCount(5)));
    // The form goes while o, with the modules and the connection, is still alive.
    delete f;
}

} // namespace

// One iteration, because the rounds are repeated inside compare; more would only multiply them.
BENCHMARK(FaturaDokumu)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Must come before QApplication, whose constructor picks the platform plugin. A value set by
    // the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
