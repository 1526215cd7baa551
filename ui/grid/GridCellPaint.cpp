#include "ui/grid/GridCellPaint.h"

#include <QApplication>
#include <QCache>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <memory>

namespace gridpaint {

namespace {

// What a cell's text is laid out from.
struct Dizim {
    QString text;
    QFont font;
    int width, height;
    int flags;  // wrap, elide mode, direction, alignment
    bool operator==(const Dizim& o) const {
        return width == o.width && height == o.height && flags == o.flags && text == o.text && font == o.font;
    }
};
size_t qHash(const Dizim& k, size_t seed = 0) { return qHashMulti(seed, k.text, k.font, k.width, k.height, k.flags); }

// A laid-out cell text, or none for a cell the style has to draw.
struct Dizilmis {
    std::unique_ptr<QTextLayout> layout;
    QTextLine line;
};

// The grid paints the same texts page after page: their layouts, shaped once
// (never freed: their fonts may not be let go after the application object).
QCache<Dizim, Dizilmis>& dizilenler() {
    static auto* c = new QCache<Dizim, Dizilmis>(4096);
    return *c;
}

std::unique_ptr<Dizilmis> diz(const QStyleOptionViewItem& o, const QRect& r, Qt::Alignment align) {
    QTextOption to;
    to.setWrapMode(QTextOption::ManualWrap);
    to.setTextDirection(o.direction);
    to.setAlignment(align);
    auto d = std::make_unique<Dizilmis>();
    d->layout = std::make_unique<QTextLayout>(o.text, o.font);
    QTextLayout& layout = *d->layout;
    layout.setCacheEnabled(true);  // the shaped glyphs stay for the draws
    layout.setTextOption(to);
    const auto lay = [&] {
        layout.beginLayout();
        QTextLine l = layout.createLine();
        if (l.isValid()) {
            l.setLineWidth(r.width());
            l.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        return l;
    };
    QTextLine line = lay();
    if (line.isValid() && line.naturalTextWidth() > r.width()) {
        QString shown = o.text;
        if (o.features & QStyleOptionViewItem::WrapText) {
            // Room for one line only: the style shows the first wrapped line with
            // an ellipsis (a word that cannot wrap is elided as it stands).
            if (2 * line.height() <= r.height()) {
                d->layout.reset();
                return d;
            }
            QTextLayout wrapped(o.text, o.font);
            QTextOption wo = to;
            wo.setWrapMode(QTextOption::WordWrap);
            wrapped.setTextOption(wo);
            wrapped.beginLayout();
            QTextLine first = wrapped.createLine();
            first.setLineWidth(r.width());
            const bool more = wrapped.createLine().isValid();
            wrapped.endLayout();
            if (more) shown = o.text.left(first.textLength()) + QChar(0x2026);
        }
        if (o.textElideMode != Qt::ElideNone) {
            layout.setText(QFontMetrics(o.font).elidedText(shown, o.textElideMode, r.width()));
            line = lay();
        }
    }
    d->line = line;
    return d;
}

} // namespace

bool DrawPlainCell(QPainter* p, const QStyleOptionViewItem& o) {
    if ((o.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) ||
        o.text.contains(QLatin1Char('\n')) || o.text.contains(QChar::LineSeparator))
        return false;
    const QWidget* w = o.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    // the text area as the style's item layout gives it: the cell less its margins
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
    const QRect r = o.rect.adjusted(margin, 0, -margin, 0);
    const Qt::Alignment align = QStyle::visualAlignment(o.direction, o.displayAlignment);
    const bool wrap = o.features & QStyleOptionViewItem::WrapText;
    const Dizim k{o.text, o.font, r.width(), wrap ? r.height() : 0,
                  int(align) | (wrap ? 1 << 16 : 0) | (int(o.textElideMode) << 17) | (int(o.direction) << 20)};
    QCache<Dizim, Dizilmis>& c = dizilenler();
    Dizilmis* d = c.object(k);
    if (!d) {
        d = diz(o, r, align).release();
        if (!c.insert(k, d)) return false;
    }
    if (!d->layout) return false;
    QTextLayout& layout = *d->layout;
    const QTextLine& line = d->line;
    p->save();
    p->setClipRect(o.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &o, p, w);
    QPalette::ColorGroup cg = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (cg == QPalette::Normal && !(o.state & QStyle::State_Active)) cg = QPalette::Inactive;
    const bool selected = (o.state & QStyle::State_Selected) && !(o.state & QStyle::State_Editing);
    p->setPen(o.palette.color(cg, selected ? QPalette::HighlightedText : QPalette::Text));
    if (o.state & QStyle::State_Editing) p->drawRect(o.rect.adjusted(0, 0, -1, -1));
    if (!o.text.isEmpty() && line.isValid()) {
        // the layout aligns the line across its width; the cell places it up or down
        const QSize box = QSizeF(r.width(), line.height()).toSize();
        const QRect at = QStyle::alignedRect(Qt::LayoutDirectionAuto, align & Qt::AlignVertical_Mask, box, r);
        layout.draw(p, QPointF(r.x(), at.top()));
    }
    if (o.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect f;
        f.QStyleOption::operator=(o);
        f.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &o, w);
        f.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        f.backgroundColor =
            o.palette.color(cg, (o.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p, w);
    }
    p->restore();
    return true;
}

} // namespace gridpaint
