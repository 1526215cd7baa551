// Totals of a 1,000-line invoice: on the forms' memory tables, the line table with its
// calculated discount columns and their event, as a document form keeps it;
// and on the plain test tables, which shows the calculation's own share.
#include "tests/documents/invoice/BelgeOrnek.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSatir = 1000;

void toplam(benchmark::State& state, TabloTuru arka, bool doviz)
{
    BelgeOrnek b{TabloArka(arka), btFatura};
    b.karisikFatura(kSatir, doviz);
    for (auto _ : state) {
        b.topla();
        benchmark::DoNotOptimize(b.baslik->asFloat(QStringLiteral("TOPLAM_GENEL")));
    }
    state.counters["satir_basina"] =
        benchmark::Counter(kSatir, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK_CAPTURE(toplam, ZtMemoryData_Yerel, TabloTuru::MemoryData, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toplam, ZtMemoryData_Doviz, TabloTuru::MemoryData, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toplam, Bellek_Yerel, TabloTuru::Bellek, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toplam, Bellek_Doviz, TabloTuru::Bellek, true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
