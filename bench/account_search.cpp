// The current-account search opened over 1,000,000 accounts to its first
// painted page, against SELECT FIRST 100 of the same columns, condition and
// order through the statement layer alone, in alternating rounds.
#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "bench/BenchRounds.h"
#include "bench/YilOrtami.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/support/TestDb.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// BENCH_CARI lowers the count for a quick look; the figures are at 1,000,000.
const int kCari = qEnvironmentVariableIsSet("BENCH_CARI") ? qEnvironmentVariableIntValue("BENCH_CARI") : 1000000;

// The accounts, written by the server in blocks of rows (one statement per
// block); the searched columns' indexes are built once after the fill.
void doldur(db::Connection& cn) {
    db::Transaction& tr = cn.defaultTransaction();
    // The names are gathered before any index is altered. The statement is local to the lambda, so
    // it is gone by the time the ALTER INDEX statements run.
    const QVariantList idx = [&] {
        QVariantList l;
        db::Statement st(cn, &tr);
        // Indexes that back a constraint are left out because Firebird refuses to deactivate them.
        // The inner IS NOT NULL is needed: constraints without an index have a null name, and NOT
        // IN against a list holding a null is never true, so no index would be found.
        st.prepare(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = 'CARI' "
                                  "AND RDB$INDEX_NAME NOT IN (SELECT RDB$INDEX_NAME FROM RDB$RELATION_CONSTRAINTS "
                                  "WHERE RDB$INDEX_NAME IS NOT NULL)"));
        st.execute();
        while (st.fetch()) l << st.value(0);
        return l;
    }();
    // Firebird carries out index changes at commit, so the switch commits before returning and the
    // next statement sees the new state.
    const auto etkin = [&](bool on) {
        for (const QVariant& i : idx)
            cn.execute(QStringLiteral("ALTER INDEX %1 %2").arg(i.toString(), on ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
        tr.commitRetaining();
    };
    etkin(false);
    // the title's number is (i * 7919) mod the count, in 64 bits
    const QString blok = QStringLiteral(
        "EXECUTE BLOCK (ILK INTEGER = ?, SON INTEGER = ?, ADET INTEGER = ?) AS\n"
        "DECLARE I INTEGER;\n"
        "DECLARE N VARCHAR(12);\n"
        "BEGIN\n"
        "  I = ILK;\n"
        "  WHILE (I < SON) DO BEGIN\n"
        "    N = I;\n"
        "    INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, GRUBU, ALTGRUP, OZEL_KOD, TEL1, ADRES1, IL1, ILCE1)\n"
        "    VALUES (:I + 1, 'C' || :N,\n"
        "      DECODE(MOD(:I, 5), 0, 'Ahmet', 1, 'Ayşe', 2, 'Mehmet', 3, 'Şahin', 'İlker') || ' Ticaret ' ||\n"
        "        MOD(CAST(:I AS BIGINT) * 7919, :ADET),\n"
        "      DECODE(MOD(:I + 1, 5), 0, 'Ahmet', 1, 'Ayşe', 2, 'Mehmet', 3, 'Şahin', 'İlker'),\n"
        "      DECODE(MOD(:I + 2, 5), 0, 'Ahmet', 1, 'Ayşe', 2, 'Mehmet', 3, 'Şahin', 'İlker'),\n"
        "      'G' || MOD(:I, 20), 'A' || MOD(:I, 7), 'O' || MOD(:I, 1000), '0212' || :N, 'Cadde ' || :N,\n"
        "      'İSTANBUL', 'KADIKÖY');\n"
        "    I = I + 1;\n"
        "  END\n"
        "END");
    db::Statement ins(cn, &tr);
    ins.prepare(blok, false);  // the colons mark the block's own variables
    constexpr int kBlok = 50000;
    // Each pass covers the half-open range from i to i + kBlok, cut off at the count: 120,000
    // accounts give 0-50,000, 50,000-100,000 and 100,000-120,000, with keys 1 to 120,000. A count
    // of zero writes nothing.
    for (int i = 0; i < kCari; i += kBlok) {
        // The third value is the modulus for the title's number. With 1,000,000 accounts, I = 200
        // gives 1,583,800 mod 1,000,000, so the title is "Ahmet Ticaret 583800".
        ins.setParams({i, std::min(i + kBlok, kCari), kCari});
        ins.execute();
        tr.commitRetaining();
    }
    // Reactivating an index rebuilds it from the finished table in one go, instead of row by row
    // during the fill.
    etkin(true);
    // The primary key stayed active through the fill, and Firebird does not refresh stored
    // selectivity on insert, so without this the optimizer would plan with the empty table's
    // figures.
    cn.execute(QStringLiteral("SET STATISTICS INDEX PK_CARI"));
    for (const QVariant& i : idx) cn.execute(QStringLiteral("SET STATISTICS INDEX %1").arg(i.toString()));
    tr.commitRetaining();
}

struct Ortam : bench::YilOrtami {
    std::unique_ptr<TD_Cari> c;
    // The empty symbol makes the base skip PARA_SIMGE. The base has connected the database and set
    // D_Genel before TD_Cari is created, and c is destroyed before the base releases them.
    Ortam() : bench::YilOrtami(QString()) {
        KpbHassasiyeti = DvzHassasiyeti = 2;
        c = std::make_unique<TD_Cari>();
        QElapsedTimer t;
        t.start();
        doldur(g->Lumora_DB);
        std::printf("%d accounts written in %.1f s\n", kCari, double(t.elapsed()) / 1000.0);
    }
};

// Built on the first call, after main has created the QApplication, and shared by both captures so
// the accounts are written once.
Ortam& ortam() {
    static Ortam o;
    return o;
}

// radyo is the object name of a radio button on the form and must exist there, since the lookup
// result is used unchecked.
void arama(benchmark::State& state, const char* ad, const char* metin, const char* radyo) {
    Ortam& o = ortam();
    auto* f = new TA_CariAraF;
    f->resize(700, 570);
    f->show();
    QApplication::processEvents();
    f->findChild<QRadioButton*>(QString::fromLatin1(radyo))->setChecked(true);
    f->Edit2->setText(QString::fromUtf8(metin));
    // Read only after the radio button and text are set, so that the reference is derived from the
    // statement for this very search.
    const QStringList sql = f->AramaSQL();
    const QString desen = QLatin1Char('%') + TZtGenelCmp::ZtUpperCase(QString::fromUtf8(metin)) + QLatin1Char('%');
    const bool aramali = !f->Edit2->text().isEmpty();
    // the reference: the first hundred rows of the same statement, through the statement layer
    QString ilk = sql.join(QLatin1Char('\n'));
    // The replacement hits every "SELECT " in the text, so the limit lands only on the outer query
    // as long as the statement has no nested one.
    ilk.replace(QStringLiteral("SELECT "), QStringLiteral("SELECT FIRST 100 "));
    ilk.replace(QStringLiteral(":ARA"), QStringLiteral("?"));
    db::Connection& cn = o.g->Lumora_DB;
    auto referans = [&] {
        db::Statement st(cn, &cn.defaultTransaction());
        st.prepare(ilk);
        if (aramali) {
            QVariantList p;
            // One copy of the pattern is bound for each question mark, that is, for each place
            // :ARA stood.
            for (int i = 0; i < ilk.count(QLatin1Char('?')); ++i) p << desen;
            st.setParams(p);
        }
        st.execute();
        int n = 0;
        while (st.fetch()) ++n;
        benchmark::DoNotOptimize(n);
    };
    {
        // Prepared but not executed: this prints the plan of the form's own statement, without the
        // FIRST 100 limit.
        db::Statement st(cn, &cn.defaultTransaction());
        st.prepare(sql.join(QLatin1Char('\n')));
        std::printf("%s: %s\n", ad, qPrintable(st.plan()));
    }
    auto bizim = [&] {
        f->DFWAOLButton1Click();
        f->ZTRXDBGrid1->repaint();  // the first page painted, titles and row numbers with it
        benchmark::DoNotOptimize(o.c->Cari_Ara1_Ds.fetchedCount());
    };
    // Iterations(1) runs this body once; the repetition happens inside compare, which gets both
    // lambdas.
    for (auto _ : state) {
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(7));
        bench::report(state, std::string("CariArama_") + ad + "_vs_SelectFirst100", r);
    }
    delete f;
}

} // namespace

BENCHMARK_CAPTURE(arama, Bos_Unvan, "Bos_Unvan", "", "RadioButton1")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(arama, Ahmet_Unvan, "Ahmet_Unvan", "ahmet", "RadioButton1")->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Qt picks the platform plugin when QApplication is constructed, so this must come first. A
    // value already set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
