// A 1,000-page list layout (a design file read by the layout printer, its
// items bound to a dataset of rows, pages recorded, then played onto the PDF
// writer) against the same texts and frames drawn straight on QPdfWriter, in
// alternating rounds.
#include "bench/BenchRounds.h"
#include "platform/db/MemDataSet.h"
#include "platform/report/ReportOutput.h"
#include "reporting/engine/RaporKaydi.h"
#include "reporting/lists/OzelRapU.h"
#include "shell/generaldata/Hassasiyet.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Design pixels per millimetre, as the scale in straight uses it.
constexpr double kPx = dizayn::PikselMm;
constexpr int kRowPx = 18, kHeadPx = 40, kColPx = 20, kFootPx = 30, kMarginPx = 38;
// columns: left and width in pixels, field, title, alignment (1 right)
struct Kolon {
    int x, w;
    const char* alan;
    const char* baslik;
    int hiza;
};
// The last column ends at 590 + 128 = 718, which is the page width of 794 less two margins of 38.
constexpr Kolon kKolonlar[] = {{0, 80, "NO", "No", 1},
                              {90, 230, "CARI", "Cari", 0},
                              {330, 250, "ACIKLAMA", "Açıklama", 0},
                              {590, 128, "TUTAR", "Tutar", 1}};

// Holds the design file and both PDFs, and is removed when the program ends.
QTemporaryDir& dir() {
    static QTemporaryDir d;
    return d;
}

// 1123 - 76 - 40 - 20 - 30 leaves 957 pixels, and 957 / 18 = 53.2 is cut to 53 whole rows. For
// 1,000 pages that makes 53,000 records.
int rowsPerPage() {
    const double usable = 1123 - 2 * kMarginPx - kHeadPx - kColPx - kFootPx;
    return int(usable / kRowPx);
}

// Filled on the first call; active() keeps later calls from adding the rows again. Both sides move
// the same cursor, so they must run one after the other, and straight goes back to the first row
// itself.
db::MemDataSet& rows() {
    static db::MemDataSet d;
    if (!d.active()) {
        for (const Kolon& k : kKolonlar) d.addField(QString::fromLatin1(k.alan), db::FieldType::String, 40);
        d.name = QStringLiteral("Cari_Ds");
        d.open();
        const int n = rowsPerPage() * 1000;
        for (int i = 0; i < n; ++i)
            d.appendRecord({QString::number(i + 1), QStringLiteral("Müşteri %1").arg(i % 977),
                            QStringLiteral("Fatura ödemesi %1").arg(i), QStringLiteral("%1,25").arg(i * 3)});
    }
    return d;
}

// Record 0 is the page, the next seven are bands and the items follow. Four bands are switched on
// and given a height, and their heights are the constants that rowsPerPage and straight use, so a
// change there moves both sides together.
QString design() {
    QList<dizayn::TRaporKaydi> k(8);
    k[0].Genislik = 794;
    k[0].Yukseklik = 1123;
    k[0].Sol = k[0].Ust = k[0].Sag = k[0].Alt = kMarginPx;
    k[0].InfoGroup = QStringLiteral("Cari");
    for (int b : {dizayn::SayfaBaslik, dizayn::DetayBaslik, dizayn::Detay, dizayn::SayfaAlti}) k[0].Bantlar[b] = true;
    k[1 + dizayn::SayfaBaslik].Yukseklik = kHeadPx;
    k[1 + dizayn::DetayBaslik].Yukseklik = kColPx;
    k[1 + dizayn::Detay].Yukseklik = kRowPx;
    k[1 + dizayn::SayfaAlti].Yukseklik = kFootPx;
    // The reference points into k, and the next call may move the list's storage. Finish setting
    // one item before adding another, as the loop below does with h and d.
    auto oge = [&](int sahip, int tag, int x, int y, int w, int h) -> dizayn::TRaporKaydi& {
        dizayn::TRaporKaydi o;
        o.Sahip = sahip;
        o.Tag = tag;
        o.Sol = x;
        o.Ust = y;
        o.Genislik = w;
        o.Yukseklik = h;
        o.FontAdi = QStringLiteral("Sans Serif");
        o.FontBoyut = 8;
        k << o;
        return k.last();
    };
    dizayn::TRaporKaydi& t = oge(2, 1, 0, 5, 718, 30);
    t.Metin = QStringLiteral("Cari Hareketleri");
    t.FontBoyut = 14;
    // 1 is right and 2 centred, as align in straight reads them.
    t.Hizalama = 2;
    for (const Kolon& c : kKolonlar) {
        dizayn::TRaporKaydi& h = oge(4, 1, c.x, 1, c.w, kColPx - 2);
        h.Metin = QString::fromUtf8(c.baslik);
        h.FontStili = 1;
        h.Hizalama = quint8(c.hiza);
        h.Cizgiler[dizayn::AltCizgi] = true;
        // A data item: it names a group and a column, for example "NO-x", where the items with tag
        // 1 carry fixed text in Metin.
        dizayn::TRaporKaydi& d = oge(5, 2, c.x, 1, c.w, kRowPx - 2);
        d.InfoGroup = QStringLiteral("Cari");
        d.Info = QString::fromLatin1(c.alan) + QStringLiteral("-x");
        d.Hizalama = quint8(c.hiza);
    }
    // 518 + 200 = 718, so the right-aligned text ends flush with the last column.
    dizayn::TRaporKaydi& f = oge(8, 1, 518, 5, 200, 20);
    f.Metin = QStringLiteral("Lumora");
    f.Hizalama = 1;
    const QString file = dir().filePath(QStringLiteral("liste.lrd"));
    dizayn::RaporDosyasiYaz(file, k);
    return file;
}

// The same pages: title, column heads with their rules, the rows, the footer text.
void straight(const QString& file) {
    QPdfWriter w(file);
    w.setResolution(1200);
    w.setPageSize(QPageSize(QPageSize::A4));
    // No margins on the writer, so that coordinates start at the paper's edge; kMarginPx is added
    // by hand below.
    w.setPageMargins(QMarginsF());
    // Declared after the writer, so it is destroyed first and ends the painting while the writer
    // still exists.
    QPainter p(&w);
    const double dev = 1200 / 25.4 / kPx;  // device pixels per design pixel
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSize(8);
    QFont bold = font;
    bold.setBold(true);
    QFont title = font;
    title.setPointSize(14);
    // Adds the left margin to x but not to y, because y already starts at kMarginPx.
    auto rect = [&](double x, double y, double wd, double h) {
        return QRectF((kMarginPx + x) * dev, y * dev, wd * dev, h * dev);
    };
    auto align = [](int h) { return (h == 1 ? Qt::AlignRight : h == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop; };
    db::MemDataSet& d = rows();
    const int perPage = rowsPerPage();
    int row = 0, page = 0;
    const int total = d.recordCount();
    // The writer opens with its first page, so newPage is called from the second one on.
    for (d.first(); !d.eof(); ++page) {
        if (page) w.newPage();
        double y = kMarginPx;
        p.setFont(title);
        p.drawText(rect(0, y + 5, 718, 30), align(2), QStringLiteral("Cari Hareketleri"));
        y += kHeadPx;
        p.setFont(bold);
        for (const Kolon& c : kKolonlar) {
            p.drawText(rect(c.x, y + 1, c.w, kColPx - 2), align(c.hiza), QString::fromUtf8(c.baslik));
            p.drawLine(rect(c.x, y + kColPx - 1, c.w, 0).topLeft(), rect(c.x, y + kColPx - 1, c.w, 0).topRight());
        }
        y += kColPx;
        p.setFont(font);
        // Moves the dataset on as it draws, and the outer loop ends at the same eof.
        for (int i = 0; i < perPage && !d.eof(); ++i, ++row, d.next()) {
            for (const Kolon& c : kKolonlar)
                p.drawText(rect(c.x, y + 1, c.w, kRowPx - 2), align(c.hiza),
                           d.fieldByName(QString::fromLatin1(c.alan)).displayText());
            y += kRowPx;
        }
        // Measured from the bottom of the page: the footer band starts at 1055, just below the
        // last full row, which ends at 38 + 40 + 20 + 53 * 18 = 1052.
        p.drawText(rect(518, 1123 - kMarginPx - kFootPx + 5, 200, 20), align(1), QStringLiteral("Lumora"));
    }
    (void)total;
}

// A new form for each run, so loading the design and recording the pages are timed along with
// writing the PDF.
void ours(const QString& dsn, const QString& file) {
    TOzelRaporF f;
    f.Yukle(dsn);
    report::SavePdf(f.Sayfalar(), file, QStringLiteral("Cari Hareketleri"));
}

// The design file and the rows are made before the rounds, so neither side is charged for them.
void BM_LayoutPdf(benchmark::State& state) {
    const QString dsn = design();
    rows();
    const QString a = dir().filePath(QStringLiteral("ref.pdf")), b = dir().filePath(QStringLiteral("ours.pdf"));
    for (auto _ : state) {
        bench::Rounds r = bench::compare([&] { straight(a); }, [&] { ours(dsn, b); }, bench::roundCount(3));
        state.counters["rows"] = double(rows().recordCount());
        bench::report(state, "layout_pdf_1000_pages", r);
    }
}

} // namespace

BENCHMARK(BM_LayoutPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Makes the shared rows available under the name Cari_Ds, which is also the name set on the
    // dataset; other names get null. It must be registered before the benchmark loads the layout.
    hassasiyet::ModulKaydet(QStringLiteral("D_Cari"), [](const QString& n) -> db::DataSet* {
        return n == QLatin1String("Cari_Ds") ? &rows() : nullptr;
    });
    // An empty hook, so a preview request does nothing with the pages.
    report::PreviewHook = [](const report::PageStore&, const QString&, const QList<report::PreviewAction>&) {};
    return bench::runMain(argc, argv);
}
