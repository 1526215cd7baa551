// "Devirli Kasa Raporu" on one desk over 200,000 cash movements, with the
// carry-over before the start date, the totals and the running balances, to
// its first painted page, against the same statements (carry-over, totals,
// the list fetched whole and walked for the balances) through the statement
// layer alone, in alternating rounds.
#include "bench/BelgeOrtami.h"
#include "core/general/ZtGenel.h"
#include "core/util/SayiYuvarla.h"
#include "finance/D_Kasa.h"
#include "finance/forms/F_KasaU.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/ModGlobal.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// BENCH_HAREKET lowers the count for a quick look; the figures are at 200,000.
const int kHareket = qEnvironmentVariableIsSet("BENCH_HAREKET") ? qEnvironmentVariableIntValue("BENCH_HAREKET") : 200000;

// One desk over the year, written by the server in blocks.
void doldur(db::Connection& cn) {
    db::Transaction& tr = cn.defaultTransaction();
    cn.execute(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (50, 'MERKEZ', 'x')"));
    tr.commitRetaining();
    // For example, I = 3 writes key 4 on 4 January 2026 with IS_TURU '1' and amount 10 + 111 / 10
    // = 21.1, while I = 4 gets IS_TURU '0' and 24.8. One row in three is '1'.
    const QString blok = QStringLiteral(
        "EXECUTE BLOCK (ILK INTEGER = ?, SON INTEGER = ?) AS\n"
        "DECLARE I INTEGER;\n"
        "BEGIN\n"
        "  I = ILK;\n"
        "  WHILE (I < SON) DO BEGIN\n"
        "    INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, DVZKUL, KPBDVZ, KPB_TUTAR, DOVIZ_TUTAR,\n"
        "      ACIKLAMA, KAYDEDEN)\n"
        "    VALUES (:I + 1, DATEADD(MOD(:I, 360) DAY TO DATE '2026-01-01'), IIF(MOD(:I, 3) = 0, '1', '0'),\n"
        "      'E' || :I, 'MERKEZ', '0', '1', 10 + MOD(:I * 37, 5000) / 10.0, 0, 'hareket ' || :I, 'Yetkili');\n"
        "    I = I + 1;\n"
        "  END\n"
        "END");
    db::Statement ins(cn, &tr);
    ins.prepare(blok, false);
    constexpr int kBlok = 50000;
    // The ranges are half-open, so neighbouring blocks share no key, and each is committed on its
    // own to keep the uncommitted work to 50,000 rows.
    for (int i = 0; i < kHareket; i += kBlok) {
        ins.setParams({i, std::min(i + kBlok, kHareket)});
        ins.execute();
        tr.commitRetaining();
    }
    // Inserts do not update the stored selectivity of an index. Without this step the optimizer
    // would choose among these three by figures from before the fill.
    for (const char* i : {"PK_KASAHR", "IDX_KASAHR_KASA_TARIH", "IDX_KASAHR_TARIHI"})
        cn.execute(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
    tr.commitRetaining();
}

struct Ortam : bench::BelgeOrtami {
    Ortam() {
        ayar("PARA_SIMGE", QStringLiteral("TL"));
        KpbHassasiyeti = DvzHassasiyeti = 2;
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        QElapsedTimer t;
        t.start();
        doldur(g->Lumora_DB);
        std::printf("%d movements written in %.1f s\n", kHareket, double(t.elapsed()) / 1000.0);
    }
};

using bench::Deyim;

// Runs a statement to its end and reads only column 1, which in both the carry-over and the totals
// statement is the sum next to IS_TURU.
void tumunuOku(db::Connection& cn, const Deyim& d) {
    db::Statement st(cn, &cn.defaultTransaction());
    st.prepare(d.sql);
    st.setParams(d.degerler);
    st.execute();
    while (st.fetch()) benchmark::DoNotOptimize(st.value(1));
}

void kasaRaporu(benchmark::State& state) {
    static Ortam o;
    GunlukKasaRaporu = false;
    auto* f = new TF_KasaF;
    f->resize(1100, 700);
    f->show();
    QApplication::processEvents();
    f->ComboKASA->setEditText(QStringLiteral("MERKEZ"));
    // 1 April is day 90 of the 360-day cycle, so of 200,000 movements 50,040 lie before the range
    // and 149,960 inside it. The same date is bound again as E1 below and must be changed together
    // with this one.
    f->DateEdit1->SetDate(QDate(2026, 4, 1));
    f->DateEdit2->SetDate(QDate(2026, 12, 31));
    f->CheckDEVIR->setChecked(true);
    auto bizim = [&] {
        f->FiltreleExecute();
        f->ZTRXDBGrid1->repaint();  // the first page painted, its running balances with it
        benchmark::DoNotOptimize(f->Bky_T.recordCount());
    };
    // The list statement is captured from the dataset below, so the report has to have run once by
    // then.
    bizim();
    std::printf("listed %d movements\n", o.kasa->KasaHr_Ara_Ds.recordCount());
    db::Connection& cn = o.g->Lumora_DB;
    const Deyim liste = bench::deyim(o.kasa->KasaHr_Ara_Ds);
    // the carry-over and totals statements as the report builds them
    liste::TKosullar k;
    // The conditions come from the form itself, with k carrying their values, so the form's fields
    // must already be filled in.
    const QStringList kosul = f->KosulSql(k);
    const QString ilk = QStringLiteral("SELECT IS_TURU,SUM(SAYIYUVARLA(KPB_TUTAR,2,0)) FROM KASAHR");
    QMap<QString, QVariant> deger;
    for (const auto& [ad, v] : k.Degerler()) deger[ad] = v;
    // Set after the loop, so it replaces any E1 value that came with the conditions.
    deger[QStringLiteral("E1")] = QDate(2026, 4, 1);
    // Turns named parameters into a value list in the order parseParams gives the names; a name
    // missing from the map yields an invalid QVariant. The map is captured by reference, so each
    // call sees the values present at that moment.
    const auto yap = [&deger](const QString& sql) {
        Deyim d{sql, {}};
        for (const QString& ad : db::parseParams(sql).names) d.degerler << deger.value(ad);
        return d;
    };
    // Sums the rows before the start date per IS_TURU, each amount rounded before it is added.
    const Deyim devir = yap(
        liste::TuretilmisSql(kosul, ilk, {QStringLiteral(" AND TARIHI < :E1"), QStringLiteral("GROUP BY 1")}).join('\n'));
    const QStringList satirlar = liste.sql.split(QLatin1Char('\n'));
    // Pairs the list's names with its values by position and overwrites equal names in the map.
    // This has to stay between the two yap calls: devir is built from the condition values, toplam
    // from those of the list.
    for (int i = 0; i < liste.degerler.size(); ++i) deger[db::parseParams(liste.sql).names.value(i)] = liste.degerler[i];
    const Deyim toplam = yap(liste::TuretilmisSql(satirlar, ilk, {QStringLiteral("GROUP BY 1")}).join('\n'));
    // Same order on every call: carry-over, totals, then the list read to its last row.
    auto referans = [&] {
        tumunuOku(cn, devir);
        tumunuOku(cn, toplam);
        db::Statement st(cn, &cn.defaultTransaction());
        st.prepare(liste.sql);
        st.setParams(liste.degerler);
        st.execute();
        // the whole list read, the balances walked by key from the carry-over
        QHash<qint64, std::pair<double, double>> bakiye;
        double b = 0;
        int n = 0;
        while (st.fetch()) {
            for (int i = 0; i < st.columnCount(); ++i) benchmark::DoNotOptimize(st.value(i));
            // Key, direction and amount are columns 0, 2 and 10 of KasaHr_Ara_Ds's select list; a
            // change to that list must be followed here.
            const double t = double(SayiYuvarla(st.value(10).toDouble(), 2));
            // "0" counts as money in and anything else as money out: 24.8 with "0" then 21.1 with
            // "1" leaves 3.7.
            b += st.value(2).toString() == QLatin1String("0") ? t : -t;
            // Stores the balance as it stands after this row; the second half of the pair stays 0.
            bakiye.insert(qint64(st.value(0).toDouble()), {b, 0});
            ++n;
        }
        benchmark::DoNotOptimize(n);
    };
    for (auto _ : state) {
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(5));
        bench::report(state, "DevirliKasaRaporu_200000_vs_Statements", r);
    }
    delete f;
}

} // namespace

// A single iteration, because kasaRaporu does its own repetition through compare.
BENCHMARK(kasaRaporu)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Only a default: a platform chosen in the environment wins, for instance to watch the form on
    // screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
