// Writing a workbook of 60,000 rows by 10 columns, shaped like the data grid's
// formatted export: a bold title row, texts, numbers in the added formats,
// integers, a coloured column, auto-fit of the columns and the save.
#include "spreadsheet/XLSFile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kRows = 60000;
constexpr int kColumns = 10;

void fill(xls::TXLSFile& f) {
    using namespace xls;
    TWorkbook& wb = f.workbook();
    for (int i = 1; i <= 9; ++i) wb.formatStrings().addFormat("0." + QString(i, '0'));
    TSheet* s = wb.sheets()[0];
    for (int c = 0; c < kColumns; ++c) {
        TCell* t = s->cell(0, c);
        t->setValue(XLSValue::fromString(QString::fromUtf8("Sütun %1").arg(c + 1)));
        t->setFontBold(true);
    }
    for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            TCell* cell = s->cell(r, c);
            switch (c % 5) {
            case 0: cell->setValue(XLSValue::fromString(QString::fromUtf8("Müşteri %1").arg(r % 5000))); break;
            case 1: cell->setValue(XLSValue::fromDouble(r * 1.25 + c)); cell->setFormatStringIndex(37); break;
            case 2: cell->setValue(XLSValue::fromInt64(r * 10 + c)); cell->setFormatStringIndex(1); break;
            case 3:
                cell->setValue(XLSValue::fromDouble(r / 7.0));
                cell->setFontColorRGB(xls::rgbColor(200, 0, 0));
                cell->setFillPattern(xlPatternSolid);
                cell->setFillPatternBGColorRGB(xls::rgbColor(255, 255, 204));
                break;
            default: cell->setValue(XLSValue::fromString(QString::fromUtf8("Açıklama satırı %1").arg(r))); break;
            }
        }
    s->columns().autoFit();
}

void BM_WriteWorkbook(benchmark::State& state) {
    QTemporaryDir dir;
    for (auto _ : state) {
        xls::TXLSFile f;
        fill(f);
        f.saveAs(dir.filePath("bench.xls"));
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    state.counters["peak_rss_MB"] = double(ru.ru_maxrss) / 1024.0;
    state.counters["cells"] = double(kRows) * kColumns;
    state.counters["file_MB"] = double(QFileInfo(dir.filePath("bench.xls")).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WriteWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
