// Loading a grid INI file of 32,000 and 320,000 lines against reading the
// same file's lines alone: the loader should cost a small constant factor
// over the read, whatever the size.
#include "core/util/TextLines.h"
#include "ui/grid/GridIni.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kKeysPerSection = 7;

// A layout file as the grid writes it: a section per column with its keys.
QString makeFile(int lines) {
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    if (auto it = made.find(lines); it != made.end()) return it->second;
    QStringList out;
    out.reserve(lines);
    for (int s = 0; out.size() < lines; ++s) {
        out << QStringLiteral("[ALAN_%1]").arg(s);
        const char* keys[kKeysPerSection] = {"INDEX", "COLOR", "VISIBLE", "WIDTH", "TITLE", "FONTCOLOR", "ALIGN"};
        for (int k = 0; k < kKeysPerSection && out.size() < lines; ++k)
            out << QStringLiteral("%1=%2").arg(QLatin1String(keys[k])).arg(s * 7 + k);
    }
    const QString path = dir.filePath(QStringLiteral("grid%1.ini").arg(lines));
    textlines::write(path, out, true);
    made[lines] = path;
    return path;
}

void load(const QString& path) {
    TGridIniFile ini;
    ini.Load(path);
    benchmark::DoNotOptimize(ini.Sections().size());
}

void readLines(const QString& path) {
    const QStringList l = textlines::read(path);
    benchmark::DoNotOptimize(l.size());
}

void BM_Load(benchmark::State& state) {
    const QString path = makeFile(int(state.range(0)));
    for (auto _ : state) load(path);
}
void BM_ReadLines(benchmark::State& state) {
    const QString path = makeFile(int(state.range(0)));
    for (auto _ : state) readLines(path);
}

double seconds(void (*f)(const QString&), const QString& path) {
    const auto t0 = std::chrono::steady_clock::now();
    f(path);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Interleaved rounds after a warm-up; the median of the per-round ratios.
double medianRatio(int lines, int rounds) {
    const QString path = makeFile(lines);
    seconds(load, path);
    seconds(readLines, path);
    std::vector<double> ratios;
    for (int r = 0; r < rounds; ++r) {
        const double b = seconds(readLines, path);
        const double a = seconds(load, path);
        ratios.push_back(a / b);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

} // namespace

BENCHMARK(BM_ReadLines)->Arg(32000)->Arg(320000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(32000)->Arg(320000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double small = medianRatio(32000, 15), large = medianRatio(320000, 7);
    std::printf("median ratio Load / read lines: 32000 lines %.2f, 320000 lines %.2f\n", small, large);
    return 0;
}
