// A grid over 100,000 rows of a memory dataset against a plain table view over a
// minimal model holding the same values in a vector: open to first paint, then a
// full scroll page by page to the end, in alternating rounds.
#include "bench/BenchRounds.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemDataSet.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;

struct Record {
    int id;
    QString code, name;
    QDate date;
    double quantity, amount;
};

const std::vector<Record>& records() {
    static const std::vector<Record> v = [] {
        std::vector<Record> out;
        out.reserve(kRows);
        const QDate start(2026, 1, 1);
        for (int i = 0; i < kRows; ++i)
            out.push_back({i + 1, QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')),
                           QStringLiteral("Kayıt adı %1").arg(i), start.addDays(i % 365), i % 97 * 1.5, i * 3.25});
        return out;
    }();
    return v;
}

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
        for (const Record& x : records())
            d->appendRecord({x.id, x.code, x.name, x.date, x.quantity, x.amount});
        d->first();
        return d;
    }();
    return *ds;
}

// The minimal model: the values of the vector as they are, for display only.
class VectorModel : public QAbstractTableModel {
public:
    explicit VectorModel(const std::vector<Record>& r) : r_(r) {}
    int rowCount(const QModelIndex& = {}) const override { return int(r_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 6; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole) return {};
        const Record& x = r_[size_t(i.row())];
        switch (i.column()) {
        case 0: return x.id;
        case 1: return x.code;
        case 2: return x.name;
        case 3: return x.date;
        case 4: return x.quantity;
        default: return x.amount;
        }
    }

private:
    const std::vector<Record>& r_;
};

struct PlainView {
    VectorModel model{records()};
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

// Opens the view to its first paint, then scrolls page by page to the end; the pages painted.
template <class V>
int openAndScroll() {
    V v;
    v.widget().resize(1000, 700);
    v.widget().verticalHeader()->setDefaultSectionSize(kRowHeight);
    v.widget().show();
    paintOnce(v);
    QScrollBar* bar = v.widget().verticalScrollBar();
    int pages = 1;
    for (int pos = 0; pos <= bar->maximum(); pos += std::max(bar->pageStep(), 1), ++pages) {
        bar->setValue(pos);
        paintOnce(v);
    }
    return pages;
}

void BM_OpenAndScroll(benchmark::State& state) {
    rows();
    int plain = 0, grid = 0;
    for (auto _ : state) {
        bench::Rounds r = bench::compare([&] { plain = openAndScroll<PlainView>(); },
                                         [&] { grid = openAndScroll<Grid>(); }, bench::roundCount(5));
        if (plain != grid) state.SkipWithError("the two views painted different page counts");
        state.counters["pages"] = grid;
        bench::report(state, "grid", r);
    }
}

} // namespace

BENCHMARK(BM_OpenAndScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runMain(argc, argv);
}
