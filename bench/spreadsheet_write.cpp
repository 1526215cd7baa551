// Writing a workbook of 60,000 rows by 10 columns against writing the same values
// as CSV, in alternating rounds. The formatted variant is shaped like the data
// grid's formatted export: a bold title row, texts, numbers in the added formats,
// integers, a coloured column, auto-fit of the columns and the save. The
// values-only variant writes the same values with no styles and no auto-fit.
// Peak memory: the formatted workbook over the CSV writer, each in its own process.
#include "bench/BenchRounds.h"
#include "spreadsheet/XLSFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 10;
// 60,000 rows; BENCH_ROWS gives fewer for a profile.
const int kRows = qEnvironmentVariableIsSet("BENCH_ROWS") ? qEnvironmentVariableIntValue("BENCH_ROWS") : 60000;

// The value of a body cell, the same for both writers.
struct Value {
    enum Kind { Text, Double, Int } kind;
    QString text;
    double d = 0;
    qint64 i = 0;
};

Value valueAt(int r, int c) {
    switch (c % 5) {
    case 0: return {Value::Text, QString::fromUtf8("Müşteri %1").arg(r % 5000)};
    case 1: return {Value::Double, {}, r * 1.25 + c};
    case 2: return {Value::Int, {}, 0, qint64(r) * 10 + c};
    case 3: return {Value::Double, {}, r / 7.0};
    default: return {Value::Text, QString::fromUtf8("Açıklama satırı %1").arg(r)};
    }
}

QString title(int c) { return QString::fromUtf8("Sütun %1").arg(c + 1); }

void writeWorkbook(const QString& path, bool styled, int rows = kRows) {
    using namespace xls;
    TXLSFile f;
    TWorkbook& wb = f.workbook();
    if (styled)
        for (int i = 1; i <= 9; ++i) wb.formatStrings().addFormat("0." + QString(i, '0'));
    TSheet* s = wb.sheets()[0];
    for (int c = 0; c < kColumns; ++c) {
        TCell* t = s->cell(0, c);
        t->setValue(XLSValue::fromString(title(c)));
        if (styled) t->setFontBold(true);
    }
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            TCell* cell = s->cell(r, c);
            const Value v = valueAt(r, c);
            switch (v.kind) {
            case Value::Text: cell->setValue(XLSValue::fromString(v.text)); break;
            case Value::Double: cell->setValue(XLSValue::fromDouble(v.d)); break;
            case Value::Int: cell->setValue(XLSValue::fromInt64(v.i)); break;
            }
            if (!styled) continue;
            if (c % 5 == 1) cell->setFormatStringIndex(37);
            if (c % 5 == 2) cell->setFormatStringIndex(1);
            if (c % 5 == 3) {
                cell->setFontColorRGB(xls::rgbColor(200, 0, 0));
                cell->setFillPattern(xlPatternSolid);
                cell->setFillPatternBGColorRGB(xls::rgbColor(255, 255, 204));
            }
        }
    if (styled) s->columns().autoFit();
    f.saveAs(path);
}

QString quoted(const QString& t) {
    QString q = t;
    q.replace('"', QStringLiteral("\"\""));
    return '"' + q + '"';
}

void writeCsv(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    QTextStream out(&file);
    for (int c = 0; c < kColumns; ++c) out << (c ? ";" : "") << quoted(title(c));
    out << "\r\n";
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            if (c) out << ';';
            const Value v = valueAt(r, c);
            switch (v.kind) {
            case Value::Text: out << quoted(v.text); break;
            case Value::Double: out << QString::number(v.d, 'g', 15); break;
            case Value::Int: out << QString::number(v.i); break;
            }
        }
        out << "\r\n";
    }
}

QTemporaryDir& dir() {
    static QTemporaryDir d;
    return d;
}

void compareWith(benchmark::State& state, const char* name, bool styled) {
    const QString xls = dir().filePath(QStringLiteral("bench.xls")), csv = dir().filePath(QStringLiteral("bench.csv"));
    for (auto _ : state) {
        bench::Rounds r = bench::compare([&] { writeCsv(csv); }, [&] { writeWorkbook(xls, styled); },
                                         bench::roundCount(5));
        state.counters["cells"] = double(kRows) * kColumns;
        state.counters["file_MB"] = double(QFileInfo(xls).size()) / (1024.0 * 1024.0);
        bench::report(state, name, r);
    }
}

void BM_Formatted(benchmark::State& state) { compareWith(state, "formatted", true); }
void BM_ValuesOnly(benchmark::State& state) { compareWith(state, "values_only", false); }
void BM_FormattedPeakMemory(benchmark::State& state) {
    for (auto _ : state) bench::peakOverMb(state, "workbook", "csv", double(kRows) * kColumns, "cell");
}

} // namespace

BENCHMARK(BM_Formatted)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ValuesOnly)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FormattedPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Both peak children first write a small workbook, which loads the fonts.
    const auto warm = [] { writeWorkbook(dir().filePath("warm.xls"), true, 10); };
    bench::peakWorks()["workbook"] = {warm, [] { writeWorkbook(dir().filePath("bench.xls"), true); }};
    bench::peakWorks()["csv"] = {warm, [] { writeCsv(dir().filePath("bench.csv")); }};
    return bench::runMain(argc, argv);
}
