// Totals of a 1,000-line invoice: on memory datasets, the line table with its
// calculated discount columns and their event, as a document form keeps it;
// and on the plain test tables, which shows the calculation's own share.
#include "tests/documents/invoice/BelgeOrnek.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSatir = 1000;

void satirlar(BelgeOrnek& b, bool doviz)
{
    const double kdv[] = {1, 10, 20, 0.5};
    const char* dvz[] = {"USD", "EUR"};
    for (int i = 0; i < kSatir; ++i)
        b.satir({{"DVZBRM", doviz ? dvz[i % 2] : ""}, {"MIKTARI", 1.0 + i % 7}, {"MIKTARI2", 1},
                 {"KPB_FIYAT", 10.0 + (i % 97) * 1.37}, {"KDV_ORANI", kdv[i % 4]}, {"CARI_ISK_ORAN", 5},
                 {"ISK_ORAN_1", i % 3 * 2.5}, {"STOK_ISK_ORAN", 1}, {"OTV_ORAN", i % 5 == 0 ? 10.0 : 0.0},
                 {"ISKONTO_OZEL", i % 11 == 0 ? 1.5 : 0}, {"BLSTKODU", i % 4 == 0 ? 0 : i + 1.0}});
}

void toplam(benchmark::State& state, TabloTuru arka, bool doviz)
{
    BelgeOrnek b{TabloArka(arka), btFatura};
    b.dovizKullan = doviz;
    b.kurEkle("USD", 30, 32);
    b.kurEkle("EUR", 34, 35);
    b.baslikYaz({{"DVZBRM", doviz ? "USD" : ""}, {"CARI_ISK_KUL", "1"}, {"ISK_KUL1", "1"}, {"STOK_ISK_KUL", "1"},
                 {"ISKONTO_OZELKUL", "1"}, {"OTV_KULLAN", "1"}, {"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10},
                 {"ISK_KUL", "1"}, {"ISK_ORANI", 2}, {"TOPLAM_ISK_OZ", 10}, {"PAZ_KULLAN", "1"},
                 {"PAZ_URUNORAN", 1}, {"PAZ_ISCORAN", 3}});
    satirlar(b, doviz);
    for (auto _ : state) {
        b.topla();
        benchmark::DoNotOptimize(b.baslik->asFloat(QStringLiteral("TOPLAM_GENEL")));
    }
    state.counters["satir_basina"] =
        benchmark::Counter(kSatir, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK_CAPTURE(toplam, MemDataSet_Yerel, TabloTuru::MemDataSet, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toplam, MemDataSet_Doviz, TabloTuru::MemDataSet, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toplam, Bellek_Yerel, TabloTuru::Bellek, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(toplam, Bellek_Doviz, TabloTuru::Bellek, true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
