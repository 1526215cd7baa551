// The grid's exports of 60,000 rows by 10 columns: the text (tab-separated)
// export, the values-only workbook and the formatted workbook, each against
// the text export, and the text and formatted exports against writing the same
// values straight (the text as a UTF-16 stream of tab-separated cells, the
// workbook on the spreadsheet writer cell by cell with the same formats), in
// rotating rounds. BENCH_EXPORT_DIR=<folder> keeps the three files of one
// export there, to compare the output of two builds.
#include "bench/BenchRounds.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "spreadsheet/XLSFile.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 10;
const int kRows = qEnvironmentVariableIsSet("BENCH_ROWS") ? qEnvironmentVariableIntValue("BENCH_ROWS") : 60000;

QTemporaryDir& dir() {
    static QTemporaryDir d;
    return d;
}

struct Data {
    db::MemDataSet ds;
    db::DataSource src{&ds};
    TZTRXDBGrid grid;
    Data() {
        for (int c = 0; c < kColumns; ++c) {
            if (c % 3 == 0) ds.addField(QStringLiteral("T%1").arg(c), db::FieldType::String, 30);
            else if (c % 3 == 1) ds.addField(QStringLiteral("F%1").arg(c), db::FieldType::Float).displayFormat =
                QStringLiteral(",0.00;-,0.00");
            else ds.addField(QStringLiteral("I%1").arg(c), db::FieldType::Integer);
        }
        ds.open();
        for (int r = 0; r < kRows; ++r) {
            QVariantList v;
            for (int c = 0; c < kColumns; ++c)
                v << (c % 3 == 0 ? QVariant(QStringLiteral("Müşteri %1").arg(r * 7 + c))
                      : c % 3 == 1 ? QVariant(r * 1.25 + c) : QVariant(r * 10 + c));
            ds.appendRecord(v);
        }
        ds.first();
        grid.SetDataSource(&src);
        grid.AlternateColor = ztcolor::clNone;
        TZTRXDBGrid::OpenFile = [](const QString&) {};
    }
};
Data& data() {
    static Data d;
    return d;
}

// The reference text: the same cells straight from the dataset.
void writeText(const QString& path) {
    db::DataSet& ds = data().ds;
    QString text;
    for (int c = 0; c < kColumns; ++c) text += (c ? "\t" : "") + ds.field(c).displayLabel();
    text += QLatin1String("\r\n");
    for (ds.first(); !ds.eof(); ds.next()) {
        for (int c = 0; c < kColumns; ++c) text += (c ? "\t" : "") + ds.field(c).displayText();
        text += QLatin1String("\r\n");
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("\xFF\xFE");
    f.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The reference workbook: the same values and number formats, no colours.
void writeWorkbook(const QString& path) {
    using namespace xls;
    db::DataSet& ds = data().ds;
    TXLSFile f;
    GridXLSFormatlariEkle(f.workbook());
    TSheet* s = f.workbook().sheets()[0];
    for (int c = 0; c < kColumns; ++c) s->cell(0, c)->setValue(XLSValue::fromString(ds.field(c).displayLabel()));
    int row = 1;
    for (ds.first(); !ds.eof(); ds.next(), ++row)
        for (int c = 0; c < kColumns; ++c) {
            TCell* cell = s->cell(row, c);
            db::Field& fl = ds.field(c);
            if (c % 3 == 0) cell->setValue(XLSValue::fromString(fl.displayText()));
            else if (c % 3 == 1) {
                cell->setValue(XLSValue::fromDouble(fl.asFloat()));
                cell->setFormatStringIndex(37);
            } else {
                cell->setValue(XLSValue::fromInt64(fl.asLargeInt()));
                cell->setFormatStringIndex(1);
            }
        }
    s->columns().autoFit();
    f.saveAs(path);
}

// The grid's three exports, named as they are written.
QString textExport(const QString& base) {
    QFile::remove(base + QStringLiteral("1.txt"));
    data().grid.ExcelAktar(base, 0, 1, QString());
    return base + QStringLiteral("1.txt");
}
QString valuesExport(const QString& base) {
    data().grid.ExcelAktar(base, 0, 0, QString());
    return base + QStringLiteral("0.XLS");
}
QString formattedExport() { return GridExcelFormatliAktar(data().grid, false); }

void BM_Exports(benchmark::State& state) {
    const QString base = dir().filePath(QStringLiteral("Temp"));
    const QString refText = dir().filePath(QStringLiteral("ref.txt")), refBook = dir().filePath(QStringLiteral("ref.xls"));
    qputenv("LUMORA_HOME", dir().path().toUtf8());
    if (const QString keep = qEnvironmentVariable("BENCH_EXPORT_DIR"); !keep.isEmpty()) {
        const QString kopya[] = {textExport(base), valuesExport(base), formattedExport()};
        const char* ad[] = {"text.txt", "values.xls", "formatted.xls"};
        for (int i = 0; i < 3; ++i) {
            QFile::remove(keep + '/' + ad[i]);
            QFile::copy(kopya[i], keep + '/' + ad[i]);
        }
    }
    for (auto _ : state) {
        const auto r = bench::donusluTurlar(
            {{"csv", {}, [&] { textExport(base); }},
             {"values_xls", {}, [&] { QFile::remove(valuesExport(base)); }},
             {"formatted_xls", {}, [&] { QFile::remove(formattedExport()); }},
             {"text_ref", {}, [&] { writeText(refText); }},
             {"workbook_ref", {}, [&] { writeWorkbook(refBook); }}},
            bench::roundCount(7));
        state.counters["cells"] = double(kRows) * kColumns;
        bench::oranYaz(state, "formatted_xls_vs_csv", r[2], r[0]);
        bench::oranYaz(state, "values_xls_vs_csv", r[1], r[0]);
        bench::oranYaz(state, "text_export", r[0], r[3]);
        bench::oranYaz(state, "formatted_export", r[2], r[4]);
    }
}

} // namespace

BENCHMARK(BM_Exports)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
