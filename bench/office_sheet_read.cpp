// Reading every cell of a 20,000 × 10 .xlsx through the spreadsheet
// component (GetStrValue) against the import sheet (text) over the same
// file. The two sides run interleaved in rounds after a warm-up; the last
// line is the median ratio.
#include "reporting/office/ZtExcel.h"
#include "spreadsheet/ImportSheet.h"
#include "spreadsheet/OfficeWorkbook.h"
#include "spreadsheet/XLSFile.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

// With ten columns this makes 200,000 cells.
constexpr int kRows = 20000;
constexpr int kColumns = 10;
constexpr int kRounds = 5;

// Columns 0, 3, 6 and 9 hold text and the other six numbers, so both kinds of conversion are
// measured. Row 2, column 1 holds 2 * 1.25 + 1 = 3.5.
void makeFile(const QString& file) {
    xls::TXLSFile f;
    xls::TSheet* s = f.workbook().sheets()[0];
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            if (c % 3 == 0) s->cell(r, c)->setValue(xls::XLSValue::fromString(QString::fromUtf8("Müşteri %1").arg(r)));
            else s->cell(r, c)->setValue(xls::XLSValue::fromDouble(r * 1.25 + c));
        }
    xls::writeOfficeWorkbook(f.workbook(), file);
}

// The time covers opening the file as well as reading it. Rows and columns count from 1 here, and
// GetStrValue takes the column first.
double readComponent(const QString& file) {
    QElapsedTimer t;
    t.start();
    TZtExcel x;
    x.DosyaAdi = file;
    x.setActive(true);
    qsizetype n = 0;
    const int rows = x.UsedRows();
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= kColumns; ++c) n += x.GetStrValue(c, r).size();
    benchmark::DoNotOptimize(n);
    return double(t.nsecsElapsed()) / 1e6;
}

// The same walk as readComponent, but text takes the row first. Summing the lengths gives the
// reads a result that cannot be optimised away.
double readImport(const QString& file) {
    QElapsedTimer t;
    t.start();
    ImportSheet s;
    s.open(file, 0);
    qsizetype n = 0;
    for (int r = 1; r <= s.rowCount(); ++r)
        for (int c = 1; c <= kColumns; ++c) n += s.text(r, c).size();
    benchmark::DoNotOptimize(n);
    return double(t.nsecsElapsed()) / 1e6;
}

// Takes a copy, so sorting leaves the caller's order alone. An even count averages the middle two:
// 1, 2, 4, 9 gives 3. The vector must not be empty.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Carries the result to the last line of main; it stays 0 if a filter skips the benchmark.
double g_ratio = 0;

void BM_ComponentAgainstImportSheet(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = dir.filePath("bench.xlsx");
    makeFile(file);
    for (auto _ : state) {
        readComponent(file); // warm-up
        readImport(file);
        std::vector<double> a, b, ratios;
        for (int i = 0; i < kRounds; ++i) {
            a.push_back(readComponent(file));
            b.push_back(readImport(file));
            // The ratio is taken within a round and the median over the rounds, so a slow spell of
            // the machine that hits both reads largely cancels out.
            ratios.push_back(a.back() / b.back());
        }
        state.counters["component_ms"] = median(a);
        state.counters["import_ms"] = median(b);
        state.counters["ratio"] = g_ratio = median(ratios);
    }
    state.counters["cells"] = double(kRows) * kColumns;
}
BENCHMARK(BM_ComponentAgainstImportSheet)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Set before the application object is created, and it replaces any value from outside.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("median ratio, component read / import sheet read: %.2f (goal: at most 1.5)\n", g_ratio);
    return 0;
}
