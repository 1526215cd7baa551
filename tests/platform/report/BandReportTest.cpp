// The band report: bands over master and detail rows, page breaks, events
// that leave a band or a control out, composites, the page store's spill file
// and the prepared-report file, the PDF and the preview, read back from what
// was written.
#include "platform/report/BandReport.h"
#include "platform/report/ListReport.h"
#include "platform/report/ReportOutput.h"
#include "tests/platform/report/PdfText.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace report;

namespace {

// A text control at the top of its band, 5 mm high; x and w are millimetres from the band's left
// edge.
ReportItem label(const QString& text, double x, double w = 40) {
    ReportItem it;
    it.Kind = ItemKind::Label;
    it.Text = text;
    it.Rect = QRectF(x, 0, w, 5);
    it.PointSize = 10;
    return it;
}

// Shares the geometry and font of label; the text is left empty because it comes from the named
// field of the current row.
ReportItem field(const QString& name, double x, double w = 40) {
    ReportItem it = label(QString(), x, w);
    it.Kind = ItemKind::DataText;
    it.DataField = name;
    return it;
}

// Order rows and their lines: the lines follow the master's current row.
struct MasterDetail {
    RowsData orders;
    struct Lines : RowsData {
        RowsData* master = nullptr;
        QList<QStringList> all;
        // Called when the detail starts over for a master row: the matching lines are copied into
        // Rows first, and then the base class moves to the first of them. The other way round it
        // would position on the previous order's lines.
        void first() override {
            Rows.clear();
            for (const QStringList& l : all)
                if (l[0] == master->text(QStringLiteral("NO"))) Rows << l;
            RowsData::first();
        }
    } lines;
    // Order 2 has no lines on purpose. The lines keep a pointer to the orders member of this same
    // object, so a copy would still look at the original's orders.
    MasterDetail() {
        orders.Fields = {QStringLiteral("NO"), QStringLiteral("MUSTERI")};
        orders.Rows = {{"1", "Ahmet"}, {"2", "Ayşe"}, {"3", "Şükrü"}};
        lines.Fields = {QStringLiteral("NO"), QStringLiteral("MAL")};
        lines.all = {{"1", "elma"}, {"1", "armut"}, {"3", "çilek"}};
        lines.master = &orders;
    }
};

// A form feed keeps the pages apart, so a word cannot seem to run from one page into the next.
QString joined(const QStringList& pages) { return pages.join(QLatin1Char('\f')); }

// The position of each text in the PDF's text, in the order given; -1 for a missing one.
std::vector<qsizetype> positions(const QString& text, const QStringList& words) {
    // Takes the first occurrence of each word, so a repeated heading is placed by where it first
    // appears.
    std::vector<qsizetype> at;
    for (const QString& w : words) at.push_back(text.indexOf(w));
    return at;
}

// The prepared report saved and read again into To; Bytes gets the file.
bool reopen(const PageStore& from, PageStore& to, QByteArray* bytes = nullptr) {
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    from.save(buf);
    if (bytes) *bytes = buf.data();
    // Saving leaves the buffer at its end; without going back, load would find nothing to read.
    buf.seek(0);
    return to.load(buf);
}

} // namespace

TEST(BandReport, MasterDetailWithHeadersAndFootersInOrder) {
    QTemporaryDir dir;
    MasterDetail md;
    PageReport r;
    r.Data = &md.orders;
    r.addBand(BandKind::PageHeader, 8).add(label(QStringLiteral("SİPARİŞLER"), 0));
    r.addBand(BandKind::Detail, 6).add(field(QStringLiteral("MUSTERI"), 0));
    Band& sub = r.addBand(BandKind::SubDetail, 6, QStringLiteral("Kalemler"));
    sub.Data = &md.lines;
    sub.add(field(QStringLiteral("MAL"), 20));
    // The references from addBand are kept and used after further bands are added, so adding a
    // band must not move the ones already there.
    Band& head = r.addBand(BandKind::GroupHeader, 6);
    head.add(label(QStringLiteral("Kalem başı"), 20));
    Band& foot = r.addBand(BandKind::GroupFooter, 6);
    foot.add(label(QStringLiteral("Kalem sonu"), 20));
    // Tying the two bands to the sub-detail makes them print around its lines, once per master row
    // that has lines, instead of by their place in the report.
    sub.Header = &head;
    sub.Footer = &foot;
    r.addBand(BandKind::Summary, 6).add(label(QStringLiteral("GENEL TOPLAM"), 0));
    PageStore pages;
    ASSERT_EQ(r.Prepare(pages), 1);
    const QString pdf = dir.filePath(QStringLiteral("md.pdf"));
    SavePdf(pages, pdf);
    const QString text = joined(pdftest::pages(pdf));
    const auto at = positions(text, {"SİPARİŞLER", "Ahmet", "Kalem başı", "elma", "armut", "Kalem sonu", "Ayşe",
                                     "Şükrü", "çilek", "GENEL TOPLAM"});
    // Checked before the order, because a missing text gives -1 and could still pass as sorted
    // when it comes first.
    for (size_t i = 0; i < at.size(); ++i) ASSERT_GE(at[i], 0) << i << text.toStdString();
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text.toStdString();
    // Orders 1 and 3 have lines and order 2 has none, hence two headers for three masters.
    EXPECT_EQ(text.count(QStringLiteral("Kalem başı")), 2) << "a master row without lines prints no header";
}

TEST(BandReport, PageBreaksAndPageFooters) {
    struct Case {
        const char* name;
        int rows;
        int forceEvery; // ForceNewPage through the event on every n-th row (0: none)
        int pages;
    };
    // With 260 mm for rows, 26 fit, so 30 rows need a second page. For 24 rows the footer grows to
    // 30 mm, leaving 240 mm, which they fill exactly without starting an empty page. Breaks before
    // rows 6 and 11 split 12 rows into 5, 5 and 2. No rows still gives one page.
    const Case cases[] = {{"30 rows of 10 mm", 30, 0, 2}, {"exactly one page", 24, 0, 1},
                          {"new page asked every 5 rows", 12, 5, 3}, {"no rows", 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowsData data;
        data.Fields = {QStringLiteral("N")};
        for (int i = 1; i <= c.rows; ++i) data.Rows << QStringList{QStringLiteral("Satır %1").arg(i)};
        PageReport r;
        r.Margins = QMarginsF(10, 10, 10, 10);
        r.Data = &data;
        r.addBand(BandKind::ColumnHeader, 7).add(label(QStringLiteral("BAŞLIK"), 0));
        Band& d = r.addBand(BandKind::Detail, 10);
        d.add(field(QStringLiteral("N"), 0));
        if (c.forceEvery)
            d.BeforePrint = [&](Band&, bool&) {
                // pos() counts from 0, so with 5 the break comes before the sixth and eleventh
                // rows. Without the test for 0 the first row would ask for a new page too.
                if (data.pos() > 0 && data.pos() % c.forceEvery == 0) r.NewPage();
            };
        // The text serves as a prefix to the page number and count, as in "Sayfa 1/2". The count
        // is known only after all pages are laid out.
        ReportItem no = label(QStringLiteral("Sayfa "), 0, 60);
        no.Kind = ItemKind::SysData;
        no.Sys = SysKind::PageOfCount;
        // 297 - 20 margins - 7 header - 10 footer: 260 mm, 26 rows of 10 less
        Band& f = r.addBand(BandKind::PageFooter, 10 + (c.rows == 24 ? 20 : 0));
        f.add(no);
        PageStore pages;
        ASSERT_EQ(r.Prepare(pages), c.pages);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("p.pdf"));
        SavePdf(pages, pdf);
        const QStringList text = pdftest::pages(pdf);
        ASSERT_EQ(text.size(), c.pages);
        for (int p = 0; p < c.pages; ++p) {
            // Column header and page footer appear on each page, also on the one without rows.
            EXPECT_TRUE(text[p].contains(QStringLiteral("BAŞLIK"))) << p;
            EXPECT_TRUE(text[p].contains(QStringLiteral("Sayfa %1/%2").arg(p + 1).arg(c.pages))) << p;
        }
        if (c.rows) {
            EXPECT_TRUE(text.last().contains(QStringLiteral("Satır %1").arg(c.rows)));
        }
        if (c.forceEvery) {
            // The row that asked for the break must itself land on the new page, not stay behind
            // on the old one.
            EXPECT_TRUE(text[1].contains(QStringLiteral("Satır 6")) && !text[0].contains("Satır 6"));
        }
    }
}

TEST(BandReport, EventsLeaveBandsAndControlsOutAndChangeTexts) {
    RowsData data;
    data.Fields = {QStringLiteral("N")};
    for (int i = 1; i <= 6; ++i) data.Rows << QStringList{QString::number(i)};
    PageReport r;
    r.Data = &data;
    Band& d = r.addBand(BandKind::Detail, 6);
    // The handlers below are set through these references, on the controls the band holds rather
    // than on the temporaries passed in.
    ReportItem& n = d.add(field(QStringLiteral("N"), 0));
    ReportItem& extra = d.add(label(QStringLiteral("çift"), 50));
    int after = 0, skipped = 0;
    // Left out by position: pos() is 2 on the row whose N is 3.
    d.BeforePrint = [&](Band&, bool& print) { print = data.pos() != 2; };  // the third row
    // Runs for a band that was left out as well, with printed false, so the two counters add up to
    // the six rows.
    d.AfterPrint = [&](Band&, bool printed) { printed ? ++after : ++skipped; };
    // The handler gets the field's value and may replace it; what it leaves in v is printed.
    n.BeforePrint = [](ReportItem&, QString& v, bool&) { v = QStringLiteral("No ") + v; };
    extra.BeforePrint = [&](ReportItem&, QString&, bool& print) { print = data.text("N").toInt() % 2 == 0; };
    PageStore pages;
    r.Prepare(pages);
    EXPECT_EQ(after, 5);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(r.RecordNumber(), 6) << "a row left out still counts as a record";
    QTemporaryDir dir;
    SavePdf(pages, dir.filePath("e.pdf"));
    const QString text = joined(pdftest::pages(dir.filePath("e.pdf")));
    for (const char* t : {"No 1", "No 2", "No 4", "No 5", "No 6"}) EXPECT_TRUE(text.contains(t)) << t << text.toStdString();
    // The band that was left out takes its controls with it, so the third row's text must be
    // missing altogether.
    EXPECT_FALSE(text.contains("No 3"));
    EXPECT_EQ(text.count(QStringLiteral("çift")), 3) << "rows 2, 4 and 6";
}

TEST(BandReport, CompositeRunsReportsOnNewPagesWithPageNumbersRunningOn) {
    RowsData a, b;
    a.Fields = b.Fields = {QStringLiteral("N")};
    for (int i = 0; i < 30; ++i) a.Rows << QStringList{QStringLiteral("A%1").arg(i)};
    b.Rows << QStringList{QStringLiteral("B0")};
    PageReport ra, rb;
    // Both reports get the same layout, so the footer can show whether the numbering runs on from
    // one to the other.
    for (auto [r, d] : {std::pair{&ra, &a}, std::pair{&rb, &b}}) {
        r->Data = d;
        r->addBand(BandKind::Detail, 10).add(field(QStringLiteral("N"), 0));
        ReportItem no = label(QStringLiteral("s."), 0);
        no.Kind = ItemKind::SysData;
        no.Sys = SysKind::PageOfCount;
        r->addBand(BandKind::PageFooter, 8).add(no);
    }
    CompositeReport c;
    // The list is filled by the event while the composite is prepared. It holds plain pointers, so
    // ra and rb have to live until Prepare returns.
    c.AddReports = [&](CompositeReport& self) { self.Reports = {&ra, &rb}; };
    PageStore pages;
    // Thirty rows of 10 mm do not fit on one page, so the first report takes two and the second
    // adds one.
    EXPECT_EQ(c.Prepare(pages), 3);
    QTemporaryDir dir;
    SavePdf(pages, dir.filePath("c.pdf"));
    const QStringList text = pdftest::pages(dir.filePath("c.pdf"));
    ASSERT_EQ(text.size(), 3);
    EXPECT_TRUE(text[2].contains("B0"));
    EXPECT_FALSE(text[1].contains("B0")) << "the second report starts a page";
    // The page number and the count both cover the whole composite; numbered on its own, the
    // second report would show 1/1.
    EXPECT_TRUE(text[2].contains("s.3/3"));
}

TEST(BandReport, PagesSpillToATemporaryFileAndReadBackEqual) {
    QTemporaryDir dir;
    ListReport list;
    list.Columns = {{QStringLiteral("No"), 6, true}, {QStringLiteral("Ad"), 30, false}};
    for (int i = 0; i < 2000; ++i) list.Rows << QStringList{QString::number(i), QStringLiteral("Müşteri %1").arg(i)};
    PageStore inMemory;
    // Same report, but this store may hold about 16 KiB in memory before it writes pages to a file
    // in the given folder.
    PageStore spilling(16 * 1024, dir.filePath(QStringLiteral("kullanici")));
    const int n = list.Prepare(inMemory);
    ASSERT_EQ(list.Prepare(spilling), n);
    EXPECT_GT(n, 20);
    EXPECT_FALSE(inMemory.spilled());
    ASSERT_TRUE(spilling.spilled());
    EXPECT_TRUE(spilling.spillFile().startsWith(dir.filePath(QStringLiteral("kullanici/"))));
    EXPECT_TRUE(QFileInfo(spilling.spillFile()).size() > 16 * 1024);
    // The first, a middle and the last page are compared, serialised to bytes since that covers
    // their whole content.
    for (int i : {0, n / 2, n - 1}) {
        QByteArray x, y;
        QDataStream sx(&x, QIODevice::WriteOnly), sy(&y, QIODevice::WriteOnly);
        sx << inMemory.page(i);
        sy << spilling.page(i);
        EXPECT_EQ(x, y) << i;
    }
    // the prepared report saved and loaded again, and damaged
    PageStore back;
    QByteArray saved;
    ASSERT_TRUE(reopen(spilling, back, &saved));
    ASSERT_EQ(back.count(), n);
    // Pictures of the last page are compared, at a low resolution to keep it quick.
    EXPECT_EQ(PageImage(back, n - 1, 50), PageImage(inMemory, n - 1, 50));
    // A wrong beginning, a file cut in half and an empty one. Each must be refused and leave the
    // store without pages, even if some were read before the damage showed.
    for (const QByteArray& bad : {QByteArray("LUMQRX"), saved.left(saved.size() / 2), QByteArray()}) {
        // QBuffer takes a pointer to non-const data; it is opened for reading only, so the bytes
        // are not changed.
        QBuffer b(const_cast<QByteArray*>(&bad));
        b.open(QIODevice::ReadOnly);
        PageStore s;
        EXPECT_FALSE(s.load(b));
        EXPECT_EQ(s.count(), 0);
    }
}

TEST(BandReport, BarcodesDecodeBack) {
    struct Case {
        int symbology;
        QString data;
        const char* zbarType;
    };
    // The numbers are zint's symbology codes, paired with the name zbar gives the same code. In
    // the EAN the last digit is the check digit: 31 + 3 × 14 = 73, which needs 7 to reach 80.
    // Changing another digit means working it out again.
    const Case cases[] = {{20, QStringLiteral("8690000123456"), "CODE-128"},
                          {13, QStringLiteral("8690504013457"), "EAN-13"},
                          {58, QStringLiteral("Türkçe ĞÜŞİÖÇ 123"), "QR-Code"}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zbarType);
        PageReport r;
        // ExactMatch keeps Qt from replacing the size with a similar standard one.
        r.PageSize = QPageSize(QSizeF(100, 60), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        ReportItem code;
        code.Kind = ItemKind::Barcode;
        code.Symbology = c.symbology;
        code.Text = c.data;
        // No readable text under the bars, so what is compared comes from decoding alone.
        code.ShowText = false;
        code.Rect = QRectF(5, 5, 70, 30);
        code.Module = 0.4;
        r.addBand(BandKind::Detail, 40).add(code);
        PageStore pages;
        r.Prepare(pages);
        const QString png = dir.filePath(QStringLiteral("%1.png").arg(c.symbology));
        // The picture goes through a PNG file because the decoder is given a path; 300 dpi keeps
        // narrow bars wide enough to read.
        ASSERT_TRUE(PageImage(pages, 0, 300).save(png));
        EXPECT_EQ(pdftest::barcodes(png), QStringList{QString::fromLatin1(c.zbarType) + QLatin1Char(':') + c.data});
    }
    EXPECT_TRUE(BarcodeImage(13, QStringLiteral("harf"), false).isNull()) << "zint refuses letters in EAN";
}

// A control with a clip draws inside it on the page picture, in the PDF and
// after the prepared report is saved and read again; a text turned upright
// too. Its corner on the page rounds to whole millimetres (30.5 to 30, 15.5 to 16).
TEST(BandReport, ClippedControlsDrawOnlyInsideTheirRectangle) {
    constexpr double dpi = 300, pxPerMm = dpi / 25.4;
    // Returns the smallest rectangle around the dark pixels. Values of 128 and above are ignored,
    // so faint smoothing at glyph edges does not widen it; a blank page gives an empty rectangle.
    auto ink = [](const QImage& img) {
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
        return box;
    };
    // QRect's right and bottom are the last pixels inside, so 1 is added to get the outer edge:
    // pixels 0 to 299 are 300 wide, which is 25.4 mm at 300 dpi.
    auto mm = [&](const QRect& px) {
        return QRectF(px.left() / pxPerMm, px.top() / pxPerMm, (px.right() + 1) / pxPerMm - px.left() / pxPerMm,
                      (px.bottom() + 1) / pxPerMm - px.top() / pxPerMm);
    };
    struct Case {
        double angle;
        bool clipped;
    };
    const Case cases[] = {{0, true}, {90, true}, {0, false}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + (c.clipped ? " clipped" : " not clipped"));
        PageReport r;
        r.PageSize = QPageSize(QSizeF(120, 80), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
        // With the clip's offset this puts its corner at 10 + 20.5 = 30.5 and 10.5 + 5 = 15.5,
        // both on a half millimetre, where the rounding shows.
        r.Margins = QMarginsF(10, 10.5, 10, 10);
        ReportItem it = label(QStringLiteral("HHHHHHHHHHHHHHHHHHHHHHHHHHHHHH"), 20.5);
        it.PointSize = 20;
        it.Alignment = Qt::AlignLeft | Qt::AlignTop;
        // the text's box runs over the control's right and bottom edges
        it.Rect = c.angle ? QRectF(22.5, 5, 12, 60) : QRectF(20.5, 5, 150, 12);
        it.Angle = c.angle;
        // Given in band coordinates like Rect, and smaller than the text in the direction it runs.
        if (c.clipped) it.Clip = QRectF(20.5, 5, 30, 8);
        it.WholeMm = c.clipped;
        r.addBand(BandKind::Detail, 60).add(it);
        PageStore pages;
        ASSERT_EQ(r.Prepare(pages), 1);
        const QString pdf = dir.filePath(QStringLiteral("k.pdf"));
        SavePdf(pages, pdf);
        // With -singlefile the tool writes k.png without a page number in the name, replacing the
        // picture of the previous case.
        pdftest::run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("k"))});
        PageStore back;
        ASSERT_TRUE(reopen(pages, back));
        // The clip after rounding: it ends at 60 mm on the right and 24 mm at the bottom.
        const QRectF control(30, 16, 30, 8);
        const std::pair<const char*, QImage> outputs[] = {{"picture", PageImage(pages, 0, int(dpi))},
                                                          {"pdf", QImage(dir.filePath(QStringLiteral("k.png")))},
                                                          {"prepared report", PageImage(back, 0, int(dpi))}};
        for (const auto& [name, image] : outputs) {
            SCOPED_TRACE(name);
            ASSERT_FALSE(image.isNull());
            const QRectF box = mm(ink(image));
            ASSERT_FALSE(box.isEmpty());
            if (c.clipped) {
                // A pixel is about 0.085 mm at this resolution, so the tolerance allows roughly
                // one pixel of overhang.
                EXPECT_TRUE(control.adjusted(-0.1, -0.1, 0.1, 0.1).contains(box))
                    << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
                // cut off at the edge it runs over
                EXPECT_NEAR(c.angle ? box.bottom() : box.right(), c.angle ? control.bottom() : control.right(), 0.2);
            } else {
                // Without a clip the same text must go well past 60 mm, which shows that the
                // clipped cases really cut something.
                EXPECT_GT(box.right(), 70);
            }
        }
    }
}

TEST(BandReport, PreviewIsModalMaximisedAndPages) {
    ListReport list;
    list.Columns = {{QStringLiteral("Ad"), 20, false}};
    for (int i = 0; i < 150; ++i) list.Rows << QStringList{QStringLiteral("Satır %1").arg(i)};
    PageStore pages;
    const int n = list.Prepare(pages);
    ASSERT_GT(n, 1);
    bool seen = false;
    // Preview blocks until its window closes, so the checks are queued beforehand and run inside
    // its event loop.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
        auto* spin = w->findChild<QSpinBox*>(QStringLiteral("SayfaNo"));
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->maximum(), n);
        auto* bar = w->findChild<QToolBar*>();
        for (QAction* a : bar->actions())
            if (a->text() == QStringLiteral("Son")) a->trigger();
        // The last-page button has to move the page box too, so the two cannot disagree.
        EXPECT_EQ(spin->value(), n);
        // An ASSERT that fails above leaves just this lambda; the flag tells the test whether the
        // checks ran to their end.
        seen = true;
        // Closing the window is what lets Preview return; without it the test would hang.
        for (QAction* a : bar->actions())
            if (a->text() == QStringLiteral("Kapat")) a->trigger();
    });
    Preview(pages, nullptr, QStringLiteral("Önizleme"));
    EXPECT_TRUE(seen);
}

TEST(ListReport, OneDesignOnTheBandReport) {
    ListReport list;
    list.Title = QStringLiteral("Cari Listesi");
    list.Columns = {{QStringLiteral("Kod"), 8, false}, {QStringLiteral("Tutar"), 12, true}};
    for (int i = 1; i <= 120; ++i) list.Rows << QStringList{QStringLiteral("C%1").arg(i), QStringLiteral("%1,00").arg(i)};
    QTemporaryDir dir;
    // Lays out and writes in one call, without a page store of the test's own.
    list.SavePdf(dir.filePath("l.pdf"));
    const QStringList text = pdftest::pages(dir.filePath("l.pdf"));
    ASSERT_GE(text.size(), 2);
    // Two separate readings of the file, its page count and its text by page, have to agree.
    EXPECT_EQ(pdftest::pageCount(dir.filePath("l.pdf")), text.size());
    EXPECT_EQ(text[0].count(QStringLiteral("Cari Listesi")), 1);
    EXPECT_FALSE(text[1].contains(QStringLiteral("Cari Listesi"))) << "the title only on the first page";
    // The column headings repeat on each page, unlike the title.
    for (int p = 0; p < text.size(); ++p) EXPECT_TRUE(text[p].contains(QStringLiteral("Tutar"))) << p;
    // The last row must be on the last page, with both of its columns, so nothing was lost at the
    // page breaks.
    EXPECT_TRUE(text.last().contains(QStringLiteral("C120")));
    EXPECT_TRUE(text.last().contains(QStringLiteral("120,00")));
}
