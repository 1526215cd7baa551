// A grid over 100,000 rows against a plain table view over the same rows:
// open to first paint, then a full scroll page by page to the end.
#include "platform/db/DataSetModel.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

db::MemDataSet& rows() {
    static db::MemDataSet* ds = [] {
        auto* d = new db::MemDataSet;
        d->addField("BLKODU", db::FieldType::Integer);
        d->addField("KODU", db::FieldType::String, 20);
        d->addField("ADI", db::FieldType::String, 60);
        d->addField("TARIH", db::FieldType::Date).displayFormat = "dd.mm.yyyy";
        d->addField("MIKTAR", db::FieldType::Float).displayFormat = ",0.00";
        d->addField("TUTAR", db::FieldType::Float).displayFormat = ",0.00";
        d->open();
        const QDate start(2026, 1, 1);
        for (int i = 0; i < kRows; ++i)
            d->appendRecord({i + 1, QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')),
                             QStringLiteral("Kayıt adı %1").arg(i), start.addDays(i % 365), i % 97 * 1.5,
                             i * 3.25});
        d->first();
        return d;
    }();
    return *ds;
}

struct PlainView {
    db::DataSetModel model{&rows()};
    QTableView view;
    PlainView() { view.setModel(&model); }
    QTableView& widget() { return view; }
};

struct Grid {
    db::DataSource src{&rows()};
    TZTRXDBGrid view;
    Grid() { view.SetDataSource(&src); }
    QTableView& widget() { return view; }
};

constexpr int kRowHeight = 22;

// Paints the visible rows into a pixmap: every cell on the page is formatted and drawn.
template <class V>
void paintOnce(V& v) {
    static QPixmap pm(1000, 700);
    v.widget().viewport()->render(&pm);
}

template <class V>
void prepare(V& v) {
    v.widget().resize(1000, 700);
    v.widget().verticalHeader()->setDefaultSectionSize(kRowHeight);
    v.widget().show();
}

template <class V>
void openToFirstPaint(benchmark::State& state) {
    rows();
    for (auto _ : state) {
        V v;
        prepare(v);
        paintOnce(v);
        benchmark::ClobberMemory();
    }
}

template <class V>
void fullScroll(benchmark::State& state) {
    V v;
    prepare(v);
    paintOnce(v);
    QScrollBar* bar = v.widget().verticalScrollBar();
    int pages = 0;
    for (auto _ : state) {
        pages = 0;
        for (int pos = 0; pos <= bar->maximum(); pos += std::max(bar->pageStep(), 1), ++pages) {
            bar->setValue(pos);
            paintOnce(v);
        }
        bar->setValue(0);
    }
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK_TEMPLATE(openToFirstPaint, PlainView)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(openToFirstPaint, Grid)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(fullScroll, PlainView)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_TEMPLATE(fullScroll, Grid)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
