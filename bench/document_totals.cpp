// Totals of an invoice of 350 and of 1,000 lines: on the forms' memory tables, the
// line table with its calculated discount columns and their event, as a document
// form keeps it; and on the plain test tables, which shows the calculation's own
// share. The two run in alternating rounds; the ratio is forms' tables over plain.
#include "bench/BenchRounds.h"
#include "tests/documents/common/BelgeOrnek.h"

#include <benchmark/benchmark.h>

namespace {

void toplam(benchmark::State& state, int satir, bool doviz)
{
    BelgeOrnek formTablolari{TabloArka(TabloTuru::MemoryData), btFatura};
    BelgeOrnek duzTablolar{TabloArka(TabloTuru::Bellek), btFatura};
    formTablolari.karisikFatura(satir, doviz);
    duzTablolar.karisikFatura(satir, doviz);
    // One round sums each document often enough to outlast the timer's grain.
    const int kez = std::max(1, 20000 / satir);
    auto kere = [kez](BelgeOrnek& b) {
        return [&b, kez] {
            for (int i = 0; i < kez; ++i) {
                b.topla();
                benchmark::DoNotOptimize(b.baslik->asFloat(QStringLiteral("TOPLAM_GENEL")));
            }
        };
    };
    for (auto _ : state) {
        bench::Rounds r = bench::compare(kere(duzTablolar), kere(formTablolari), bench::roundCount(7));
        r.firstRef /= kez; r.firstOurs /= kez; r.medianRef /= kez; r.medianOurs /= kez;
        bench::report(state, std::string("totals_") + std::to_string(satir) + (doviz ? "_doviz" : "_yerel"), r);
    }
}

} // namespace

BENCHMARK_CAPTURE(toplam, 350_Yerel, 350, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(toplam, 350_Doviz, 350, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(toplam, 1000_Yerel, 1000, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(toplam, 1000_Doviz, 1000, true)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    return bench::runMain(argc, argv);
}
