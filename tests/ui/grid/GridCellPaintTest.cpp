/*
 * Draws table cells twice, once with gridpaint::DrawPlainCell and once with the view's style
 * through CE_ItemViewItem, and compares the two images for equality. One style option describes
 * the cell to both painters, so the only difference between the runs is who draws. The painter's
 * return value says whether it took the cell. Where it declines, the first test also expects its
 * image to be still blank. The second test paints one text in a row of differing cells, so that a
 * result carried over from an earlier cell would show up.
 */
#include "ui/grid/GridCellPaint.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// The table rows fill this by position, so the four flags on one line must stay in the order
// selected, focused, wrapping, whole-cell selection. A new field needs a default, as satirlar has,
// or has to be added to the rows.
struct Hucre {
    const char* ad;
    const char* metin;
    int genislik;
    Qt::Alignment hiza;
    bool secili, odakli, sarma, gorunurSecim;
    Qt::TextElideMode kisalt;
    bool bizCizeriz;  // false: the style has to draw it
    int satirlar = 1;  // lines the cell's height holds
};

// A new QImage holds undefined pixels. Both images must start from the same white, or the
// comparison would fail on parts that neither painter touches.
QImage bos(const QSize& s) {
    QImage i(s, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::white);
    return i;
}

// The cell as the style's item path draws it, against the plain-cell painter.
TEST(GridCellPaint, DrawsWhatTheStyleDrawsAndLeavesTheRestToIt) {
    QTableView view;  // the widget the cells belong to, as in a grid
    view.resize(400, 200);
    const Hucre hucreler[] = {
        {"fits left", "Ahmet Ticaret", 160, Qt::AlignLeft | Qt::AlignVCenter, false, false, true, true, Qt::ElideRight, true},
        {"number right", "1234,50", 120, Qt::AlignRight | Qt::AlignVCenter, false, false, true, true, Qt::ElideRight, true},
        {"centred", "Özel Kodu", 140, Qt::AlignHCenter | Qt::AlignVCenter, false, false, true, true, Qt::ElideRight, true},
        {"top", "İSTANBUL", 140, Qt::AlignLeft | Qt::AlignTop, false, false, true, true, Qt::ElideRight, true},
        {"selected with focus", "Şahin", 100, Qt::AlignLeft | Qt::AlignVCenter, true, true, true, true, Qt::ElideRight, true},
        {"selected, text box only", "Ayşe", 100, Qt::AlignRight | Qt::AlignVCenter, true, false, true, false, Qt::ElideRight, true},
        {"empty", "", 80, Qt::AlignLeft | Qt::AlignVCenter, true, false, true, true, Qt::ElideRight, true},
        {"too wide, elided", "Ahmet Ticaret 123456", 70, Qt::AlignLeft | Qt::AlignVCenter, false, false, false, true, Qt::ElideRight, true},
        {"too wide, elided in the middle", "Ahmet Ticaret 123456", 90, Qt::AlignRight | Qt::AlignVCenter, false, false, false, true, Qt::ElideMiddle, true},
        {"too wide, clipped", "Ahmet Ticaret 123456", 70, Qt::AlignLeft | Qt::AlignVCenter, false, false, false, true, Qt::ElideNone, true},
        {"too wide, first wrapped line", "Ahmet Ticaret 123456", 70, Qt::AlignLeft | Qt::AlignVCenter, false, false, true, true, Qt::ElideRight, true},
        {"too wide, first line right", "Ahmet Ticaret 123456", 95, Qt::AlignRight | Qt::AlignVCenter, true, false, true, true, Qt::ElideRight, true},
        {"too wide, first line centred", "Şahin İnşaat Ltd. Şti.", 75, Qt::AlignHCenter | Qt::AlignVCenter, false, false, true, true, Qt::ElideRight, true},
        {"too wide, one word", "123456789012", 40, Qt::AlignRight | Qt::AlignVCenter, false, false, true, true, Qt::ElideRight, true},
        {"too wide, room for two lines", "Ahmet Ticaret 123456", 70, Qt::AlignLeft | Qt::AlignVCenter, false, false, true, true, Qt::ElideRight, false, 2},
        {"line break", "Cadde 1\nKadıköy", 200, Qt::AlignLeft | Qt::AlignVCenter, false, false, false, true, Qt::ElideRight, false},
    };
    for (const Hucre& h : hucreler) {
        SCOPED_TRACE(h.ad);
        QStyleOptionViewItem o;
        o.initFrom(view.viewport());
        o.widget = &view;
        // The extra 6 pixels leave room around the lines but not for another one. The rect starts
        // at (3, 2) and the image is 6 wider and 4 higher, so a 160 wide cell sits in a 166 wide
        // image with 3 pixels free on both sides. Paint that spills over the cell's edge therefore
        // reaches the comparison.
        o.rect = QRect(3, 2, h.genislik, view.fontMetrics().height() * h.satirlar + 6);
        o.font = view.font();
        o.text = QString::fromUtf8(h.metin);
        o.features = QStyleOptionViewItem::HasDisplay;
        if (h.sarma) o.features |= QStyleOptionViewItem::WrapText;
        o.displayAlignment = h.hiza;
        o.textElideMode = h.kisalt;
        o.showDecorationSelected = h.gorunurSecim;
        o.state |= QStyle::State_Enabled | QStyle::State_Active;
        if (h.secili) o.state |= QStyle::State_Selected;
        if (h.odakli) o.state |= QStyle::State_HasFocus;
        const QSize boyut(h.genislik + 6, o.rect.height() + 4);

        QImage bizim = bos(boyut), stil = bos(boyut);
        bool cizdi;
        {
            // The inner block ends the painter before the image is read. The other image gets its
            // own block for the same reason.
            QPainter p(&bizim);
            cizdi = gridpaint::DrawPlainCell(&p, o);
        }
        {
            QPainter p(&stil);
            view.style()->drawControl(QStyle::CE_ItemViewItem, &o, &p, &view);
        }
        EXPECT_EQ(cizdi, h.bizCizeriz);
        // Both branches check the pixels. A painter that drew part of a cell and then returned
        // false would leave marks under what the style draws next.
        if (cizdi) EXPECT_TRUE(bizim == stil);
        else EXPECT_TRUE(bizim == bos(boyut)) << "nothing is drawn for a cell the style draws";
    }
}

// A text painted again, in its cell or in cells of other widths, fonts and
// alignments, is drawn as the style draws each of them.
TEST(GridCellPaint, ATextPaintedAgainInOtherCellsIsDrawnForEachCell) {
    QTableView view;
    view.resize(400, 200);
    QFont kalin = view.font();
    kalin.setBold(true);
    // Hides the struct of the same name above. The text, elide mode and wrapping are fixed here,
    // so the rows hold just what varies between the cells.
    struct Hucre {
        int genislik;
        Qt::Alignment hiza;
        bool kalin;
        bool bizCizeriz;
        int satirlar = 1;
    };
    // The order of the rows matters. The first cell comes twice, then width, alignment and font
    // change one after another. The two-line cell is left to the style, and the last row asks for
    // the same 70 pixel cell with one line again, which must be drawn once more.
    const Hucre hucreler[] = {
        {160, Qt::AlignLeft | Qt::AlignVCenter, false, true},  {160, Qt::AlignLeft | Qt::AlignVCenter, false, true},
        {70, Qt::AlignLeft | Qt::AlignVCenter, false, true},   {160, Qt::AlignRight | Qt::AlignVCenter, false, true},
        {160, Qt::AlignLeft | Qt::AlignVCenter, true, true},   {70, Qt::AlignLeft | Qt::AlignVCenter, false, false, 2},
        {70, Qt::AlignLeft | Qt::AlignVCenter, false, true},
    };
    for (const Hucre& h : hucreler) {
        SCOPED_TRACE(testing::Message() << h.genislik << " " << int(h.hiza) << " " << h.kalin << " " << h.satirlar);
        QStyleOptionViewItem o;
        o.initFrom(view.viewport());
        o.widget = &view;
        o.rect = QRect(3, 2, h.genislik, view.fontMetrics().height() * h.satirlar + 6);
        // Only the option's font turns bold. Its fontMetrics from initFrom and the height of the
        // rect still follow the view's own font, for both painters alike.
        o.font = h.kalin ? kalin : view.font();
        o.text = QStringLiteral("Ahmet Ticaret 123456");
        o.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::WrapText;
        o.displayAlignment = h.hiza;
        o.textElideMode = Qt::ElideRight;
        o.showDecorationSelected = true;
        o.state |= QStyle::State_Enabled | QStyle::State_Active;
        const QSize boyut(h.genislik + 6, o.rect.height() + 4);
        QImage bizim = bos(boyut), stil = bos(boyut);
        bool cizdi;
        {
            QPainter p(&bizim);
            cizdi = gridpaint::DrawPlainCell(&p, o);
        }
        {
            QPainter p(&stil);
            view.style()->drawControl(QStyle::CE_ItemViewItem, &o, &p, &view);
        }
        EXPECT_EQ(cizdi, h.bizCizeriz);
        EXPECT_TRUE(!cizdi || bizim == stil);
    }
}

} // namespace
