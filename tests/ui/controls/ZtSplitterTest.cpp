// The splitter's toggles and dots, and the frame image's positions and overlaps.
#include "ui/controls/ZtFrameImage.h"
#include "ui/controls/ZtSplitter.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown splitter with two panes of given sizes, ready to be toggled. The splitter takes
// ownership of both panes when they are added.
struct Panes {
    explicit Panes(Qt::Orientation o, TZtSplitterAlign align, int first, int second) : s(o) {
        s.Align = align;
        a = new QWidget;
        b = new QWidget;
        s.addWidget(a);
        s.addWidget(b);
        // The 7 pixels on top leave room for the handle, so the panes get the sizes asked for: 150
        // and 200 need 357.
        s.resize(o == Qt::Horizontal ? first + second + 7 : 300, o == Qt::Vertical ? first + second + 7 : 300);
        s.show();
        s.setSizes({first, second});
        // Loaded comes after setSizes because the pane's size at this point is the one a later
        // toggle brings back.
        s.Loaded();
    }
    // A widget that is not in the splitter has index -1 and gives 0.
    int size(QWidget* w) const { return s.sizes().value(s.indexOf(w)); }
    TZtSplitter s;
    QWidget *a, *b;
};

TEST(ZtSplitter, TopAlignedCollapsesAndRestoresTheRememberedHeight) {
    Panes p(Qt::Vertical, zsaTop, 150, 200);
    EXPECT_EQ(p.s.Neighbour(1), p.a) << "top: the pane before the handle";
    // A double click on the handle does the same as Toggle, which the next calls use directly.
    QTest::mouseDClick(p.s.Handle(1), Qt::LeftButton);
    EXPECT_EQ(p.size(p.a), 1);
    // The total stays the same: 150 + 200 - 1 = 349.
    EXPECT_EQ(p.size(p.b), 349) << "the pane across takes the rest";
    p.s.Toggle(1);
    EXPECT_EQ(p.size(p.a), 150) << "at HideMinSize it comes back";
    p.s.Toggle(1);
    EXPECT_EQ(p.size(p.a), 1);
}

TEST(ZtSplitter, LeftAlignedDecidesByTheRememberedWidth) {
    struct Case {
        int width, after;
    } cases[] = {{150, 1}, {200, 1}, {299, 1}, {90, 200}, {300, 200}};
    // The remembered width is 200. From 150 to 299 the pane collapses, while 90 and 300 bring it
    // back to 200. The upper limit is thus exactly 300, and the lower one lies between 90 and 150.
    for (const Case& c : cases) {
        Panes p(Qt::Horizontal, zsaLeft, 200, 400);
        // Set after Loaded, so the remembered width remains 200 whatever the row's width is.
        p.s.setSizes({c.width, 600 - c.width});
        p.s.Toggle(1);
        EXPECT_EQ(p.size(p.a), c.after) << c.width;
    }
    Panes right(Qt::Horizontal, zsaRight, 400, 200);
    EXPECT_EQ(right.s.Neighbour(1), right.b) << "right: the pane after the handle";
    right.s.Toggle(1);
    EXPECT_EQ(right.size(right.b), 1);
}

// With these alignments a toggle has no pane to size and leaves the sizes alone, but it still
// calls OnDblClick once.
TEST(ZtSplitter, ClientOrNoneFindsNoPaneAndTheFormsHandlerStillRuns) {
    for (TZtSplitterAlign align : {zsaClient, zsaNone}) {
        Panes p(Qt::Vertical, align, 150, 200);
        int calls = 0;
        p.s.OnDblClick = [&calls](QObject*) { ++calls; };
        p.s.Toggle(1);
        EXPECT_EQ(p.s.Neighbour(1), nullptr);
        EXPECT_EQ(p.size(p.a), 150);
        EXPECT_EQ(calls, 1);
    }
    TZtSplitter off(Qt::Vertical);
    // Switched off before Loaded; the handle then has no neighbour to toggle.
    off.Zt_AutoResize = false;
    off.addWidget(new QWidget);
    off.addWidget(new QWidget);
    off.Loaded();
    EXPECT_EQ(off.Neighbour(1), nullptr);
}

TEST(ZtSplitter, ActionTogglesAndItsShortcutGoesIntoTheHint) {
    QAction plain(QStringLiteral("Gizle"));
    plain.setToolTip(QStringLiteral("Gizle"));
    TZtSplitter s(Qt::Vertical);
    s.Align = zsaTop;
    auto* a = new QWidget;
    s.addWidget(a);
    s.addWidget(new QWidget);
    s.resize(300, 307);
    s.show();
    s.setSizes({150, 150});
    // The action is given before Loaded, which is where the hint is checked afterwards. Triggering
    // it then collapses the top pane from 150 to 1.
    s.SetAction(&plain);
    s.Loaded();
    EXPECT_EQ(s.toolTip(), QString()) << "no shortcut: no hint change";
    plain.trigger();
    EXPECT_EQ(s.sizes().value(0), 1);
    QAction keyed;
    keyed.setToolTip(QStringLiteral("Menü"));
    keyed.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    s.SetAction(&keyed);
    // Loaded is run again for the new action. The hint becomes the action's tool tip followed by
    // its shortcut in brackets.
    s.Loaded();
    EXPECT_EQ(s.toolTip(), QStringLiteral("Menü (Ctrl+M)"));
}

TEST(ZtSplitter, DotsOverTheGradient) {
    Panes p(Qt::Vertical, zsaTop, 150, 150);
    p.s.SetZt_ColorA(QColor(255, 0, 0));
    p.s.SetZt_ColorB(QColor(0, 0, 255));
    TZtSplitterHandle* h = p.s.Handle(1);
    // Grabbing paints the handle, so FX1 and FX2 are read after it.
    const QImage img = h->grab().toImage();
    // Ten dots 4 pixels apart take 40 pixels around the middle. On a handle 300 wide, x is 130,
    // FX2 is 170 and the last dot starts at 166.
    const int x = img.width() / 2 - 20, y = img.height() / 2 - 1;
    EXPECT_EQ(h->FX1, x);
    EXPECT_EQ(h->FX2, x + 40);
    for (int dot = 0; dot < 10; ++dot) {
        const int dx = x + dot * 4;
        // A dot is three pixels on a diagonal: the palette's shadow colour, then colour A, then
        // white.
        EXPECT_EQ(img.pixel(dx, y), h->palette().color(QPalette::Shadow).rgb()) << dot;
        EXPECT_EQ(img.pixelColor(dx + 1, y + 1), QColor(255, 0, 0)) << dot;
        EXPECT_EQ(img.pixelColor(dx + 2, y + 2), QColor(255, 255, 255)) << dot;
    }
    EXPECT_EQ(img.pixelColor(0, 0), QColor(255, 0, 0)) << "the gradient starts at colour A";
    EXPECT_EQ(img.pixelColor(0, img.height() - 1), QColor(0, 0, 255)) << "and ends at colour B";
    h->setEnabled(false);
    const QImage off = h->grab().toImage();
    EXPECT_NE(off.pixelColor(x + 2, y + 2), QColor(255, 255, 255)) << "a disabled splitter has no dots";
    // Without dots the two ends fall together, leaving no dot area.
    EXPECT_EQ(h->FX2, h->FX1);
}

// ---- frame image ----

QImage solid(int w, int h) {
    QImage i(w, h, QImage::Format_ARGB32);
    i.fill(Qt::red);
    return i;
}

// Traces a 20x10 picture in a 101x50 frame. Centred: (101 - 20) / 2 gives 40 after rounding down,
// and (50 - 10) / 2 gives 20, with margins playing no part. Right: 101 - 20 - 5 = 76. Bottom: 50 -
// 10 - 6 = 34. Left and top are the margins 3 and 4.
TEST(ZtFrameImage, PositionsByAlignment) {
    struct Case {
        TZtImageAlign align;
        int left, top;
    } cases[] = {{aiaOrta, 40, 20},      {aiaSolYukari, 3, 4},  {aiaSolAsagi, 3, 34},  {aiaSagYukari, 76, 4},
                 {aiaOrtaAsagi, 40, 34}, {aiaSagOrta, 76, 20}, {aiaOrtaYukari, 40, 4}, {aiaCustom, 7, 9}};
    for (const Case& c : cases) {
        TZtFrameImage f;
        TPictureItem& it = f.Zt_Pictures.Add();
        it.Picture = solid(20, 10);
        it.Align = c.align;
        it.Margin = QMargins(3, 4, 5, 6);
        // Set for all rows, but kept just by aiaCustom; the other alignments overwrite them.
        it.Left = 7, it.Top = 9;
        // GetBitmap writes the position it works out back into the item, which is what the checks
        // read.
        f.GetBitmap(101, 50);
        EXPECT_EQ(it.Left, c.left) << ImageAlignName(c.align).toStdString();
        EXPECT_EQ(it.Top, c.top) << ImageAlignName(c.align).toStdString();
    }
}

// The first picture is 20 wide and starts at 0. A second one at 20 still counts as overlapping and
// is hidden; at 21 it shows.
TEST(ZtFrameImage, OverlapsHideTheLaterItem) {
    struct Case {
        int secondLeft;
        bool secondVisible;
    } cases[] = {{0, false}, {20, false}, {21, true}, {10, false}};
    for (const Case& c : cases) {
        TZtFrameImage f;
        TPictureItem& a = f.Zt_Pictures.Add();
        a.Picture = solid(20, 10);
        a.Align = aiaCustom;
        TPictureItem& b = f.Zt_Pictures.Add();
        b.Picture = QImage(20, 10, QImage::Format_ARGB32);
        b.Picture.fill(Qt::blue);
        b.Align = aiaCustom;
        b.Left = c.secondLeft;
        const QImage img = f.GetBitmap(60, 20);
        EXPECT_TRUE(a.Visible);
        EXPECT_EQ(b.Visible, c.secondVisible) << c.secondLeft << " (touching edges overlap)";
        EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::red)) << "the first in the collection is drawn";
    }
}

TEST(ZtFrameImage, TextItemTakesItsMeasuredSizeAndNamesShow) {
    TZtFrameImage f;
    f.resize(200, 60);
    TPictureItem& t = f.Zt_Pictures.Add();
    t.Name = QStringLiteral("Logo");
    t.SetText(QStringLiteral("Lumora"));
    t.Font = QFont(QStringLiteral("Tahoma"), 12);
    t.Shadow.Active = true;
    int painted = 0;
    // Counts the paints, so the checks can tell a real repaint from a call that did nothing.
    f.OnAfterPaint = [&painted](QImage&) { ++painted; };
    f.RefreshImage();
    EXPECT_EQ(painted, 0) << "nothing before loading";
    f.Loaded();
    EXPECT_EQ(painted, 1);
    // The picture made from the text is the measured size plus 2 pixels each way.
    const QSize measured = QFontMetrics(t.Font).size(Qt::TextSingleLine, QStringLiteral("Lumora")) + QSize(2, 2);
    EXPECT_EQ(t.Picture.size(), measured);
    EXPECT_EQ(t.Size(), QStringLiteral("%1x%2").arg(measured.width()).arg(measured.height()));
    // The name is built from the alignment, the item's own name in brackets and a mark for text.
    // The unnamed picture below shows the alignment alone.
    EXPECT_EQ(t.DisplayName(), QStringLiteral("Orta - (Logo)  - (Text)"));
    f.SetZt_Active(false);
    f.resize(300, 60);
    EXPECT_EQ(painted, 1) << "inactive: the picture is frozen";
    TPictureItem& p = f.Zt_Pictures.Add();
    p.Picture = solid(120, 16);
    EXPECT_EQ(p.Size(), QStringLiteral("120x16"));
    EXPECT_EQ(p.DisplayName(), QStringLiteral("Orta"));
    // Inserting at 0 pushes the text item to index 1, so two items now have the same name. The
    // search also minds letter case.
    f.Zt_Pictures.Insert(0).Name = QStringLiteral("Logo");
    EXPECT_EQ(f.Zt_Pictures.FindItem(QStringLiteral("Logo")), &f.Zt_Pictures[1]) << "the last of that name";
    EXPECT_EQ(f.Zt_Pictures.FindItem(QStringLiteral("logo")), nullptr);
}

} // namespace
