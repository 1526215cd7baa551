// "Banka Hareket Raporları" for one account holding 100,000 of 200,000 bank
// movements, to its first painted page with the running balance and the
// totals, against the same statements (the list fetched whole and walked for
// the balance) through the statement layer alone, in alternating rounds.
#include "bench/BelgeOrtami.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "finance/D_Banka.h"
#include "finance/forms/F_BankaHrkU.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/Hassasiyet.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// BENCH_HAREKET lowers the count for a quick look; the figures are at 200,000.
const int kHareket = qEnvironmentVariableIsSet("BENCH_HAREKET") ? qEnvironmentVariableIntValue("BENCH_HAREKET") : 200000;

// Two accounts, every second movement the reported one's, written by the server in blocks.
void doldur(db::Connection& cn) {
    db::Transaction& tr = cn.defaultTransaction();
    cn.execute(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU) VALUES (1, 'ZIRAAT', 'TL')"));
    cn.execute(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU) VALUES (2, 'HALK', 'TL')"));
    tr.commitRetaining();
    // For example, I = 4 writes key 5 on account 1, dated 5 January 2026, type 'Nakit', direction
    // '0', amount 10 + 148 / 10 = 24.8. Dates wrap after 360 days, so I = 360 is back on 1 January
    // with key 361: key order is not date order.
    const QString blok = QStringLiteral(
        "EXECUTE BLOCK (ILK INTEGER = ?, SON INTEGER = ?) AS\n"
        "DECLARE I INTEGER;\n"
        "DECLARE B INTEGER;\n"
        "BEGIN\n"
        "  I = ILK;\n"
        "  WHILE (I < SON) DO BEGIN\n"
        "    B = 1 + MOD(:I, 2);\n"
        "    INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, BANKA_ADI, HESAP_TURU, TARIHI, VADE, IS_TURU, TUTAR_TURU, TUTARI,\n"
        "      ACIKLAMA, KAYDEDEN)\n"
        "    VALUES (:I + 1, :B, IIF(:B = 1, 'ZIRAAT', 'HALK'), 'TL', DATEADD(MOD(:I, 360) DAY TO DATE '2026-01-01'),\n"
        "      DATEADD(MOD(:I, 360) DAY TO DATE '2026-01-01'), IIF(MOD(:I, 5) = 0, 'Havale', 'Nakit'),\n"
        "      IIF(MOD(:I, 3) = 0, '1', '0'), 10 + MOD(:I * 37, 5000) / 10.0, 'hareket ' || :I, 'Yetkili');\n"
        "    I = I + 1;\n"
        "  END\n"
        "END");
    db::Statement ins(cn, &tr);
    // False keeps the colon names out of parameter parsing, as they are the block's own variables;
    // only the two question marks are bound.
    ins.prepare(blok, false);
    constexpr int kBlok = 50000;
    // Prepared once and run per range, with a commit after each. With 60,000 movements the ranges
    // are 0-50,000 and 50,000-60,000; min keeps the last one from overshooting the count.
    for (int i = 0; i < kHareket; i += kBlok) {
        ins.setParams({i, std::min(i + kBlok, kHareket)});
        ins.execute();
        tr.commitRetaining();
    }
    // Both indexes were filled row by row, which leaves their stored selectivity as it was before
    // the fill; it is recomputed so that the optimizer plans for the real row count.
    for (const char* i : {"PK_BANKAHR", "IDX_BANKAHR_BLBKKODU"})
        cn.execute(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
    tr.commitRetaining();
}

struct Ortam : bench::BelgeOrtami {
    Ortam() {
        ayar("PARA_SIMGE", QStringLiteral("TL"));
        // The reference walk below rounds amounts to the literal 2, so a different precision here
        // must be carried over there for both sides to do the same work.
        KpbHassasiyeti = DvzHassasiyeti = 2;
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        QElapsedTimer t;
        t.start();
        doldur(g->Lumora_DB);
        std::printf("%d movements written in %.1f s\n", kHareket, double(t.elapsed()) / 1000.0);
    }
};

using bench::Deyim;
using bench::deyim;

void bankaListesi(benchmark::State& state) {
    static Ortam o;
    auto* f = new TF_BankaHrkF;
    f->resize(1100, 700);
    f->show();
    QApplication::processEvents();
    f->EditBNADI->setText(QStringLiteral("ZIRAAT"));
    Deyim toplam;
    // The repaint is synchronous, which puts the painting inside the measured time; a queued
    // update would fall outside it.
    auto bizim = [&] {
        f->FiltreleExecute();
        f->ZTRXDBGrid1->repaint();  // the first page painted, its running balances with it
        benchmark::DoNotOptimize(f->Bky_T.recordCount());
    };
    // This run must come before the statements are captured: it is what leaves the list dataset
    // and IBQuery1 holding the SQL and values read below. It also keeps the form's first-run costs
    // out of the rounds.
    bizim();
    std::printf("listed %d movements\n", o.banka->BankaHr_Ara_Ds.recordCount());
    db::Connection& cn = o.g->Lumora_DB;
    const Deyim liste = deyim(o.banka->BankaHr_Ara_Ds);
    toplam = deyim(f->IBQuery1);  // the totals statement as it last ran
    // The statements are prepared anew on every call, so preparation counts towards the reference
    // time too.
    auto referans = [&] {
        {
            db::Statement st(cn, &cn.defaultTransaction());
            st.prepare(QStringLiteral("SELECT COUNT(*) FROM BANKA"));
            st.execute();
            while (st.fetch()) benchmark::DoNotOptimize(st.value(0));
        }
        db::Statement st(cn, &cn.defaultTransaction());
        st.prepare(liste.sql);
        st.setParams(liste.degerler);
        st.execute();
        // the whole list read, the balance walked by key
        QHash<qint64, double> bakiye;
        double b = 0;
        int n = 0;
        while (st.fetch()) {
            // Every column is read, not just the three used below, so the reference pays for
            // fetching whole rows.
            for (int i = 0; i < st.columnCount(); ++i) benchmark::DoNotOptimize(st.value(i));
            // Columns 0, 11 and 17 are taken by position as key, direction and amount. They follow
            // the select list of BankaHr_Ara_Ds, so reordering its columns means changing these
            // numbers.
            const double t = double(SayiYuvarla(st.value(17).toDouble(), 2));
            // Direction "0" adds and anything else subtracts: 24.8 with "0" followed by 10 with
            // "1" gives balances of 24.8 and then 14.8.
            b += st.value(11).toString() == QLatin1String("0") ? t : -t;
            bakiye.insert(qint64(st.value(0).toDouble()), b);
            ++n;
        }
        benchmark::DoNotOptimize(n);
        db::Statement tp(cn, &cn.defaultTransaction());
        tp.prepare(toplam.sql);
        tp.setParams(toplam.degerler);
        tp.execute();
        while (tp.fetch()) benchmark::DoNotOptimize(tp.value(1));
    };
    for (auto _ : state) {
        // The reference is passed first and the form second, matching the order in the reported
        // name.
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(5));
        bench::report(state, "BankaHareketRaporlari_100000_vs_Statements", r);
    }
    // The form goes before the static environment, whose dataset it has been listing from.
    delete f;
}

} // namespace

BENCHMARK(bankaListesi)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Lets the benchmark run without a display; it has to precede QApplication, which reads the
    // variable when constructed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
