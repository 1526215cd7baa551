// The current-account search opened over 1,000,000 accounts to its first
// painted page, against SELECT FIRST 100 of the same columns, condition and
// order through the statement layer alone, in alternating rounds.
#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "bench/BenchRounds.h"
#include "company/Oturum.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "shell/D_Genel.h"
#include "shell/Hassasiyet.h"
#include "tests/support/TestDb.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kCari = 1000000;

struct Ortam {
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    std::unique_ptr<TD_Genel> g;
    std::unique_ptr<TD_Cari> c;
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
        KpbHassasiyeti = DvzHassasiyeti = 2;
        c = std::make_unique<TD_Cari>();
        db::Connection& cn = g->Lumora_DB;
        // every account by one prepared insert
        db::Statement ins(cn, &cn.defaultTransaction());
        ins.prepare(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, GRUBU, ALTGRUP, OZEL_KOD, "
                                   "TEL1, ADRES1, IL1, ILCE1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QStringList ad = {QStringLiteral("Ahmet"), QStringLiteral("Ayşe"), QStringLiteral("Mehmet"),
                                QStringLiteral("Şahin"), QStringLiteral("İlker")};
        for (int i = 0; i < kCari; ++i) {
            const QString n = QString::number(i);
            ins.setParams({double(i + 1), QStringLiteral("C") + n,
                           ad[i % 5] + QStringLiteral(" Ticaret ") + QString::number((i * 7919) % kCari), ad[(i + 1) % 5],
                           ad[(i + 2) % 5], QStringLiteral("G%1").arg(i % 20), QStringLiteral("A%1").arg(i % 7),
                           QStringLiteral("O%1").arg(i % 1000), QStringLiteral("0212") + n, QStringLiteral("Cadde ") + n,
                           QStringLiteral("İSTANBUL"), QStringLiteral("KADIKÖY")});
            ins.execute();
        }
        cn.defaultTransaction().commitRetaining();
        cn.scalar(QStringLiteral("SELECT COUNT(*) FROM CARI"));
    }
};

Ortam& ortam() {
    static Ortam o;
    return o;
}

void arama(benchmark::State& state, const char* metin, const char* radyo) {
    Ortam& o = ortam();
    auto* f = new TA_CariAraF;
    f->resize(700, 570);
    f->show();
    QApplication::processEvents();
    f->findChild<QRadioButton*>(QString::fromLatin1(radyo))->setChecked(true);
    f->Edit2->setText(QString::fromUtf8(metin));
    const QStringList sql = f->AramaSQL();
    const QString desen = QLatin1Char('%') + TZtGenelCmp::ZtUpperCase(QString::fromUtf8(metin)) + QLatin1Char('%');
    const bool aramali = !f->Edit2->text().isEmpty();
    // the reference: the first hundred rows of the same statement, through the statement layer
    QString ilk = sql.join(QLatin1Char('\n'));
    ilk.replace(QStringLiteral("SELECT "), QStringLiteral("SELECT FIRST 100 "));
    ilk.replace(QStringLiteral(":ARA"), QStringLiteral("?"));
    db::Connection& cn = o.g->Lumora_DB;
    auto referans = [&] {
        db::Statement st(cn, &cn.defaultTransaction());
        st.prepare(ilk);
        if (aramali) {
            QVariantList p;
            for (int i = 0; i < ilk.count(QLatin1Char('?')); ++i) p << desen;
            st.setParams(p);
        }
        st.execute();
        int n = 0;
        while (st.fetch()) ++n;
        benchmark::DoNotOptimize(n);
    };
    auto bizim = [&] {
        f->DFWAOLButton1Click();
        f->ZTRXDBGrid1->viewport()->repaint();  // the first page painted
        benchmark::DoNotOptimize(o.c->Cari_Ara1_Ds.fetchedCount());
    };
    for (auto _ : state) {
        const bench::Rounds r = bench::compare(referans, bizim, bench::roundCount(7));
        bench::report(state, std::string("CariArama_") + radyo + "_vs_SelectFirst100", r);
    }
    delete f;
}

} // namespace

BENCHMARK_CAPTURE(arama, Bos_Unvan, "", "RadioButton1")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(arama, Ahmet_Unvan, "ahmet", "RadioButton1")->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
