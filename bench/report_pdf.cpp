// A 1,000-page list report to PDF through the band report (prepare, pages
// recorded in the page store, played onto the PDF writer) against the same
// texts and boxes drawn straight on QPdfWriter, in alternating rounds; and the
// peak memory of the band report at 10,000 pages against that at 1,000.
#include "bench/BenchRounds.h"
#include "platform/report/BandReport.h"
#include "platform/report/ListReport.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPage.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Bounds the column loop in straight, which indexes both the columns and the cells of a row, so
// each needs at least this many entries.
constexpr int kColumns = 4;

// Shared by the PDF files and the page stores; the directory and its contents are removed when the
// program ends.
QTemporaryDir& dir() {
    static QTemporaryDir d;
    return d;
}

// Builds a list meant to fill the given number of pages. Rows per page are measured by laying out
// 400 short rows first, so the count follows the report's own layout.
report::ListReport list(int pages) {
    report::ListReport l;
    l.Title = QStringLiteral("Cari Hareketleri");
    l.Columns = {{QStringLiteral("No"), 8, true},
                 {QStringLiteral("Cari"), 30, false},
                 {QStringLiteral("Açıklama"), 40, false},
                 {QStringLiteral("Tutar"), 14, true}};
    // rows per page as the list lays them out
    report::PageStore probe;
    // The probe rows go into a copy, so they do not end up in the returned list.
    report::ListReport one = l;
    for (int i = 0; i < 400; ++i) one.Rows << QStringList{"1", "x", "y", "z"};
    // The last page is usually part full, so it is left out of the division: if 400 rows gave 7
    // pages, this would be 400 / 6 = 66. The lower bound of 1 avoids a division by zero when
    // everything fits on one page.
    const int perPage = 400 / std::max(1, one.Prepare(probe) - 1);
    for (int i = 0; i < perPage * pages; ++i)
        l.Rows << QStringList{QString::number(i + 1), QStringLiteral("Müşteri %1").arg(i % 977),
                              QStringLiteral("Fatura ödemesi %1").arg(i), QStringLiteral("%1,25").arg(i * 3)};
    return l;
}

// Made once and fetched before the rounds start, so building the rows is not timed and both sides
// get the same texts.
const report::ListReport& list1000() {
    static const report::ListReport l = list(1000);
    return l;
}

// The same page: title, column heads, a rule, the rows, the page number.
void straight(const report::ListReport& l, const QString& file) {
    QPdfWriter w(file);
    w.setResolution(300);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF());
    QPainter p(&w);
    // Device units per millimetre, about 11.8, so the 8 mm margin is about 94 units. The 300 must
    // match the resolution set on the writer.
    const double mm = 300 / 25.4;
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSize(8);
    QFont bold = font;
    bold.setBold(true);
    QFont title = bold;
    title.setPointSize(14);
    // Measured against the writer, so the widths are in its 300 dpi units and not in those of the
    // screen.
    const QFontMetricsF fm(font, &w);
    const double charW = fm.averageCharWidth(), lineH = fm.height() * 4 / 3;
    // 194 mm is the A4 width of 210 less two margins of 8. One line height is held back at the
    // bottom for the page number.
    const double left = 8 * mm, top = 8 * mm, width = 194 * mm, bottom = (297 - 8) * mm - lineH;
    int page = 0;
    double y = 0;
    // Starts a page: counts it, goes back to the top and draws the heads. Only the first page has
    // the title, so it holds fewer rows. It leaves the regular font set, which the rows and the
    // page number rely on.
    auto head = [&] {
        ++page;
        y = top;
        if (page == 1) {
            p.setFont(title);
            p.drawText(QRectF(left, y, width, lineH * 1.5), Qt::AlignCenter, l.Title);
            y += lineH * 2;
        }
        p.setFont(bold);
        double x = left;
        for (const report::ListColumn& c : l.Columns) {
            p.drawText(QRectF(x, y, c.Width * charW, lineH), (c.Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       c.Title);
            x += (c.Width + 1) * charW;
        }
        // After the loop x stands one character past the last column, so the rule spans all the
        // columns.
        p.drawLine(QPointF(left, y + lineH * 1.125), QPointF(x, y + lineH * 1.125));
        y += lineH * 1.25;
        p.setFont(font);
    };
    // Prints the current count, so it has to run before head moves on to the next page.
    auto foot = [&] {
        p.drawText(QRectF(left, bottom, width, lineH), Qt::AlignRight | Qt::AlignVCenter, QString::number(page));
    };
    head();
    for (const QStringList& row : l.Rows) {
        // A row that would reach into the page number's line goes to a new page. The old page is
        // closed with its number before newPage, since nothing can be drawn on it afterwards.
        if (y + lineH > bottom) {
            foot();
            w.newPage();
            head();
        }
        double x = left;
        for (int i = 0; i < kColumns; ++i) {
            const report::ListColumn& c = l.Columns[i];
            // Text wider than its column is cut with an ellipsis, measured with the same font that
            // head left set.
            p.drawText(QRectF(x, y, c.Width * charW, lineH), (c.Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                       fm.elidedText(row[i], Qt::ElideRight, c.Width * charW));
            x += (c.Width + 1) * charW;
        }
        y += lineH;
    }
    // The loop numbers a page only when it leaves it, so the last one is done here.
    foot();
}

// Prepare fills the store and SavePdf then reads it, so the measured time covers both layout and
// writing.
void ours(const report::ListReport& l, const QString& file) {
    report::PageStore pages(report::PageStore::DefaultBound, dir().path());
    l.Prepare(pages);
    report::SavePdf(pages, file, l.Title);
}

void BM_ListReportPdf(benchmark::State& state) {
    const report::ListReport& l = list1000();
    const QString a = dir().filePath(QStringLiteral("ref.pdf")), b = dir().filePath(QStringLiteral("ours.pdf"));
    for (auto _ : state) {
        bench::Rounds r = bench::compare([&] { straight(l, a); }, [&] { ours(l, b); }, bench::roundCount(3));
        state.counters["rows"] = double(l.Rows.size());
        bench::report(state, "list_report_pdf_1000_pages", r);
    }
}

void BM_PeakMemoryByPages(benchmark::State& state) {
    for (auto _ : state) {
        // The names have to match the keys that main enters in peakWorks.
        const long k1 = bench::peakOf("pages1000"), k10 = bench::peakOf("pages10000");
        state.counters["peak_1000_pages_MB"] = double(k1) / 1024.0;
        state.counters["peak_10000_pages_MB"] = double(k10) / 1024.0;
        // A ratio near 1 means that memory does not grow with the page count; 0 stands for a
        // missing first figure.
        state.counters["peak_ratio"] = k1 > 0 ? double(k10) / double(k1) : 0;
        std::printf("peak memory: %.1f MB at 1,000 pages, %.1f MB at 10,000 pages; ratio %.3f\n", double(k1) / 1024.0,
                    double(k10) / 1024.0, k1 > 0 ? double(k10) / double(k1) : 0.0);
    }
}

// The rows of the peak runs are made as they are read, so that only the
// report's own memory grows with the pages.
struct Generated : report::RowsData {
    // n is the number of rows and i the current one, counted from 0; with n still 0 the source is
    // empty.
    int n = 0, i = 0;
    void first() override { i = 0; }
    void next() override { ++i; }
    bool eof() const override { return i >= n; }
    // The field name is the column's index as text. The texts follow the same patterns as those of
    // list, made from i without storing any row.
    QString text(const QString& f) const override {
        switch (f.toInt()) {
        case 0: return QString::number(i + 1);
        case 1: return QStringLiteral("Müşteri %1").arg(i % 977);
        case 2: return QStringLiteral("Fatura ödemesi %1").arg(i);
        default: return QStringLiteral("%1,25").arg(i * 3);
        }
    }
};

// Takes the columns and the rows per page from a one-page list, then drops its rows so that
// Generated supplies the data.
void peakRun(int pages) {
    report::ListReport l = list(1);
    const int perPage = int(l.Rows.size());
    l.Rows.clear();
    report::PageReport r;
    Generated g;
    l.Design(r, g);
    // Has to be set before Prepare, which would otherwise find no rows.
    g.n = perPage * pages;
    report::PageStore store(report::PageStore::DefaultBound, dir().path());
    r.Prepare(store);
    report::SavePdf(store, dir().filePath(QStringLiteral("peak.pdf")), l.Title);
}

} // namespace

BENCHMARK(BM_ListReportPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryByPages)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Entered before runMain, because the memory benchmark looks the runs up by name.
    bench::peakWorks()["pages1000"] = {nullptr, [] { peakRun(1000); }};
    bench::peakWorks()["pages10000"] = {nullptr, [] { peakRun(10000); }};
    return bench::runMain(argc, argv);
}
