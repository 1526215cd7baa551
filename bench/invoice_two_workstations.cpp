// Two workstations (two processes on one embedded database) saving 200
// purchase invoices each over the same four cards at once, the cards taken
// in opposite orders: with the cards' purchase prices kept up to date
// ("Stok Alış Fiyatlarını otomatik olarak değiştir") against without it.
// Also the longest single save attempt with the setting.
#include "bench/BenchRounds.h"
#include "tests/documents/invoice/server/Istasyon.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFatura = 200, kKart = 4;

struct Tur {
    double ms = 0;
    qint64 enUzunMs = 0;
    int deneme = 0;
};

// One run of both workstations on a fresh database.
Tur tur(bool Fiyatlar) {
    QTemporaryDir dir;
    const QString yol = testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB"));
    Tur r;
    istasyon::Istasyon ist({QStringLiteral("Database=") + yol}, 0, kKart);
    ist.hazirla(Fiyatlar);
    QProcess ikinci;
    ikinci.start(QCoreApplication::applicationDirPath() + QStringLiteral("/lumora-test-istasyon"),
                 {QStringLiteral("0"), yol, QStringLiteral("1"), QStringLiteral("%1:%2").arg(kFatura).arg(kKart)});
    ikinci.waitForStarted(10000);
    // timed from when the second is connected and starts saving
    while (!ikinci.canReadLine() && ikinci.waitForReadyRead(60000)) {
    }
    ikinci.readLine();
    r.ms = bench::timeMs([&] {
        for (int i = 1; i <= kFatura; ++i) {
            const auto s = ist.kaydet(i);
            r.deneme += s.deneme;
            r.enUzunMs = std::max(r.enUzunMs, s.enUzunMs);
        }
        ikinci.waitForFinished(-1);
    });
    const QStringList o = QString::fromLocal8Bit(ikinci.readAllStandardOutput()).split(QLatin1Char(' '));
    r.deneme += o.value(0).toInt();
    r.enUzunMs = std::max(r.enUzunMs, o.value(1).trimmed().toLongLong());
    return r;
}

void ikiIstasyon(benchmark::State& state) {
    for (auto _ : state) {
        const Tur ref = tur(false), ours = tur(true);
        bench::Rounds r;
        r.rounds = 1;
        r.firstRef = r.medianRef = ref.ms;
        r.firstOurs = r.medianOurs = ours.ms;
        r.ratio = ours.ms / ref.ms;
        state.counters["longest_save_ms"] = double(ours.enUzunMs);
        state.counters["tries"] = ours.deneme;
        std::printf("longest save attempt %lld ms (without the setting %lld ms); %d tries for %d invoices\n",
                    static_cast<long long>(ours.enUzunMs), static_cast<long long>(ref.enUzunMs), ours.deneme,
                    2 * kFatura);
        bench::report(state, "IkiIstasyon_200Fatura_AlisFiyati_vs_Ayarsiz", r);
    }
}

} // namespace

BENCHMARK(ikiIstasyon)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
