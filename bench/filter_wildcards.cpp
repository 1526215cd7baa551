// One LIKE condition with a large substitution list against the same
// condition with no list: the list should cost about one look-up per
// character of the value, not one pass per entry.
#include "ui/filter/ZtFiltre.h"

#include <benchmark/benchmark.h>

namespace {

void condition(benchmark::State& state) {
    QStringList list;
    for (int i = 0; i < state.range(0); ++i) list << QStringLiteral("~%1~").arg(i);
    ztfiltre::SubstitutionList() = list;
    const ztfiltre::FilterCondition c{QStringLiteral("CARIADI"), {}, FtString, ftLike2, sutYok, 0};
    const QString value = QStringLiteral("Ali'nin dükkanı ~17~ ve ortakları");
    for (auto _ : state) benchmark::DoNotOptimize(ztfiltre::ApplyFilterTemplate(c, value));
    ztfiltre::SubstitutionList().clear();
}

} // namespace

BENCHMARK(condition)->Arg(0)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
