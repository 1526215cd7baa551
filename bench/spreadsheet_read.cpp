// Reading a workbook of 60,000 rows by 10 columns against reading the same
// values from a CSV file with QTextStream. The two sides run interleaved in
// rounds (A B A B ...) after a warm-up; the last line is the median ratio.
#include "spreadsheet/XLSFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <variant>
#include <vector>

namespace {

// With these sizes each side handles 600,000 values, and the reserve in readCsv and the cells
// counter both rely on the product.
constexpr int kRows = 60000;
constexpr int kColumns = 10;
constexpr int kRounds = 5;

// Columns 0 and 5 cycle through 5,000 names, so a name comes back 12 times per column, while
// columns 4 and 9 differ in each row. Row 5003 gives "Müşteri 3" in column 0 and "Açıklama satırı
// 5003" in column 4.
QString textOf(int r, int c) {
    return c % 5 == 0 ? QString::fromUtf8("Müşteri %1").arg(r % 5000) : QString::fromUtf8("Açıklama satırı %1").arg(r);
}
// Meant for the columns where isText is false. Row 3 gives 4.75 in column 1, 32 in column 2 and
// 3/7 in column 3, so short fractions, whole numbers and long fractions all occur.
double numberOf(int r, int c) { return c % 5 == 1 ? r * 1.25 + c : c % 5 == 2 ? r * 10 + c : r / 7.0; }
bool isText(int c) { return c % 5 == 0 || c % 5 == 4; }

void makeFiles(const QString& xls, const QString& csv) {
    using namespace xls;
    TXLSFile f;
    TSheet* s = f.workbook().sheets()[0];
    QFile out(csv);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream ts(&out);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (c) ts << ',';
            if (isText(c)) {
                s->cell(r, c)->setValue(XLSValue::fromString(textOf(r, c)));
                // The quotes are how readCsv tells a text from a number. The generated texts hold
                // no comma or quote, so nothing needs escaping.
                ts << '"' << textOf(r, c) << '"';
            } else {
                s->cell(r, c)->setValue(XLSValue::fromDouble(numberOf(r, c)));
                ts << QString::number(numberOf(r, c), 'g', 17);
            }
        }
        ts << "\r\n";
    }
    f.saveAs(xls);
}

double readWorkbook(const QString& xls) {
    QElapsedTimer t;
    t.start();
    xls::TXLSFile f;
    f.openFile(xls);
    benchmark::DoNotOptimize(f.workbook().sheets()[0]->cells().count());
    // The time is taken before the locals are destroyed, so freeing the workbook is not counted.
    return double(t.nsecsElapsed()) / 1e6;
}

// The CSV side keeps every value as the workbook does: texts as strings, numbers as doubles.
double readCsv(const QString& csv) {
    QElapsedTimer t;
    t.start();
    std::vector<std::variant<double, QString>> values;
    values.reserve(size_t(kRows) * kColumns);
    QFile in(csv);
    in.open(QIODevice::ReadOnly);
    QTextStream ts(&in);
    QString line;
    while (ts.readLineInto(&line)) {
        for (const QStringView field : QStringView(line).split(u',')) {
            // The views point into line, which the next read overwrites, so the text is copied out
            // by toString. Dropping two characters removes both quotes.
            if (field.startsWith(u'"')) values.emplace_back(field.mid(1, field.size() - 2).toString());
            else values.emplace_back(field.toDouble());
        }
    }
    benchmark::DoNotOptimize(values.data());
    return double(t.nsecsElapsed()) / 1e6;
}

// Sorts its own copy, and needs at least one value. Five rounds give the element at index 2.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double g_ratio = 0;

void BM_ReadWorkbookAgainstCsv(benchmark::State& state) {
    QTemporaryDir dir;
    const QString xls = dir.filePath("bench.xls"), csv = dir.filePath("bench.csv");
    makeFiles(xls, csv);
    for (auto _ : state) {
        readWorkbook(xls); // warm-up
        readCsv(csv);
        std::vector<double> a, b, ratios;
        for (int i = 0; i < kRounds; ++i) {
            a.push_back(readWorkbook(xls));
            b.push_back(readCsv(csv));
            // Each ratio pairs neighbouring runs, so a slow spell of the machine tends to hit both
            // sides.
            ratios.push_back(a.back() / b.back());
        }
        state.counters["xls_ms"] = median(a);
        state.counters["csv_ms"] = median(b);
        state.counters["ratio"] = g_ratio = median(ratios);
    }
    state.counters["cells"] = double(kRows) * kColumns;
}
BENCHMARK(BM_ReadWorkbookAgainstCsv)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("median ratio, workbook read / CSV read: %.2f\n", g_ratio);
    return 0;
}
