/*
 * Collapses and restores panes by moving pixels between the two panes beside a handle. Loaded has
 * to run before Toggle can resize anything, since it records the served pane and its size for each
 * handle. The handles made by createHandle pass double-clicks to Toggle. Their painting also
 * stores the extent of the grip row, which mouse moves read to choose a cursor.
 */
#include "ui/controls/ZtSplitter.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TZtSplitter::TZtSplitter(Qt::Orientation o, QWidget* parent)
    : QSplitter(o, parent), Align(o == Qt::Vertical ? zsaTop : zsaLeft) {
    setHandleWidth(7);
    setToolTip(QString());
}

void TZtSplitter::SetZt_ColorA(const QColor& c) {
    FColorA = c;
    // Handle 0 is never visible in a QSplitter, so the loop starts at 1.
    for (int i = 1; i < count(); ++i) handle(i)->update();
}
void TZtSplitter::SetZt_ColorB(const QColor& c) {
    FColorB = c;
    for (int i = 1; i < count(); ++i) handle(i)->update();
}

// Takes effect only when Loaded runs, which reads the shortcut and makes the connection.
void TZtSplitter::SetAction(QAction* a) { FAction = a; }

// QSplitter calls this for each pane it adds, which is what makes the cast in Handle() valid.
QSplitterHandle* TZtSplitter::createHandle() { return new TZtSplitterHandle(orientation(), this); }

TZtSplitterHandle* TZtSplitter::Handle(int i) const { return static_cast<TZtSplitterHandle*>(handle(i)); }

void TZtSplitter::showEvent(QShowEvent* e) {
    QSplitter::showEvent(e);
    // The zero timer lets pending layout work finish before sizes are recorded. FLoaded is tested
    // again because Loaded may have been called directly in the meantime.
    if (!FLoaded) QTimer::singleShot(0, this, [this] {
            if (!FLoaded) Loaded();
        });
}

void TZtSplitter::Loaded() {
    FLoaded = true;
    if (FAction && FAction->isEnabled()) {
        if (!FAction->shortcut().isEmpty()) {
            const QString hint = FAction->toolTip().trimmed();
            // A tooltip "List" with the shortcut F4 becomes "List (F4)"; an empty tooltip gives
            // just "(F4)".
            setToolTip((hint.isEmpty() ? QString() : FAction->toolTip() + QLatin1Char(' ')) +
                       QStringLiteral("(%1)").arg(FAction->shortcut().toString(QKeySequence::NativeText)));
        }
        // Drops the link of an earlier Loaded call, as two links would toggle twice for each
        // trigger.
        disconnect(FActionLink);
        FActionLink = connect(FAction, &QAction::triggered, this, [this] { Toggle(1); });
    }
    FControl.clear();
    FControlSize.clear();
    const QList<int> s = sizes();
    // Both lists are indexed by handle number, so entry 0 is a placeholder. Hidden or disabled
    // panes are stored as null with size 0.
    for (int i = 0; i < count(); ++i) {
        QWidget* n = nullptr;
        if (i > 0 && Zt_AutoResize) {
            const int at = Align == zsaTop || Align == zsaLeft ? i - 1 : Align == zsaBottom || Align == zsaRight ? i : -1;
            if (at >= 0 && at < count() && !widget(at)->isHidden() && widget(at)->isEnabled()) n = widget(at);
        }
        FControl << n;
        FControlSize << (n ? s.value(indexOf(n)) : 0);
        if (i > 0) handle(i)->setCursor(Zt_AutoResize ? Qt::PointingHandCursor : handle(i)->cursor());
    }
}

// An index out of range gives null, and so does a pane deleted since loading, because QPointer
// clears itself.
QWidget* TZtSplitter::Neighbour(int Handle) const { return FControl.value(Handle).data(); }

void TZtSplitter::Toggle(int Handle) {
    // Tells the handle's mousePressEvent to swallow the press that follows a double-click.
    if (TZtSplitterHandle* h = Handle > 0 && Handle < count() ? this->Handle(Handle) : nullptr) h->FDBState = true;
    if (OnDblClick) OnDblClick(this);
    QWidget* n = Neighbour(Handle);
    if (!n) return;
    QList<int> s = sizes();
    const int at = indexOf(n);
    const int other = at == Handle - 1 ? Handle : Handle - 1; // the pane across the handle
    if (at < 0 || other < 0 || other >= s.size()) return;
    // A stacked pane is restored only when it is exactly HideMinSize, otherwise it collapses. A
    // side-by-side pane collapses only near its recorded size: with w = 200, sizes 100 to 299
    // collapse, while 50 or 350 go back to 200.
    const int w = FControlSize.value(Handle), c = s[at];
    int next = 0;
    if (vertical())
        next = c == HideMinSize ? w : HideMinSize;
    else
        next = (w / 2.0 <= c && c < 1.5 * w) ? HideMinSize : w;
    // Keeps the sum of the two panes: collapsing 200 to 1 beside 400 gives 599. The floor of 0
    // applies when the other pane is too small to give up the space.
    s[other] = qMax(0, s[other] + c - next);
    s[at] = next;
    setSizes(s);
}

// ---- handle ----

TZtSplitterHandle::TZtSplitterHandle(Qt::Orientation o, TZtSplitter* parent) : QSplitterHandle(o, parent) {
    // Without tracking, moves arrive only while a button is held, and the cursor would not follow
    // the grip row.
    setMouseTracking(true);
}

// The -1 for an unknown handle makes Toggle stop before it resizes.
int TZtSplitterHandle::index() const {
    for (int i = 1; i < splitter()->count(); ++i)
        if (splitter()->handle(i) == this) return i;
    return -1;
}

void TZtSplitterHandle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool topBottom = owner()->vertical();
    const QRect r = rect();
    const QColor a = owner()->FColorA, b = owner()->FColorB;
    // A handle 7 pixels thick gets 7 bands, with t rising in steps of 1/6. Fewer than 2 bands
    // means a plain fill, which also keeps bands - 1 from being a zero divisor.
    int bands = (topBottom ? r.height() : r.width()) % 256;
    if (a == b || bands < 2) {
        p.fillRect(r, a);
    } else {
        const int length = topBottom ? r.height() : r.width();
        for (int i = 0; i < bands; ++i) {
            const double t = double(i) / (bands - 1);
            const QColor c(qRound(a.red() + (b.red() - a.red()) * t), qRound(a.green() + (b.green() - a.green()) * t),
                           qRound(a.blue() + (b.blue() - a.blue()) * t));
            // Each band ends where the next one starts, so rounding leaves no gaps.
            const int from = i * length / bands, to = (i + 1) * length / bands;
            if (topBottom)
                p.fillRect(QRect(0, from, r.width(), to - from), c);
            else
                p.fillRect(QRect(from, 0, to - from, r.height()), c);
        }
    }
    int x = 0, y = 0;
    if (topBottom) {
        // Ten dots at 4-pixel steps take 40 pixels, so the row starts 20 before the centre.
        x = r.width() / 2 - 20;
        y = r.height() / 2 - 1;
        FX1 = x;
    } else {
        y = r.height() / 2 - 20;
        x = r.width() / 2 - 1;
        FY1 = y;
    }
    const bool enabled = isEnabled();
    if (enabled) {
        const QColor shadow = palette().color(QPalette::Shadow);
        for (int i = 0; i < 10; ++i) {
            p.fillRect(x, y, 2, 2, shadow);
            // The order matters: white covers one corner of the dark dot, and that shared pixel is
            // then painted in the first colour.
            p.fillRect(x + 1, y + 1, 2, 2, Qt::white);
            p.fillRect(x + 1, y + 1, 1, 1, a);
            (topBottom ? x : y) += 4;
        }
    }
    if (topBottom)
        FX2 = enabled ? FX1 + 40 : FX1;
    else
        FY2 = enabled ? FY1 + 40 : FY1;
}

void TZtSplitterHandle::mousePressEvent(QMouseEvent* e) {
    if (FDBState) { // the press of a double-click starts no drag
        FDBState = false;
        e->accept();
        return;
    }
    QSplitterHandle::mousePressEvent(e);
}

void TZtSplitterHandle::mouseDoubleClickEvent(QMouseEvent* e) {
    // Toggle sets FDBState, so the press passed on below is swallowed and starts no drag.
    owner()->Toggle(index());
    mousePressEvent(e);
}

void TZtSplitterHandle::mouseMoveEvent(QMouseEvent* e) {
    // The base class does the dragging first; only the choice of cursor is added here.
    QSplitterHandle::mouseMoveEvent(e);
    if (!owner()->Zt_AutoResize) return;
    const QPoint p = e->position().toPoint();
    const bool topBottom = owner()->vertical();
    const bool grip = topBottom ? FX1 <= p.x() && p.x() <= FX2 : FY1 <= p.y() && p.y() <= FY2;
    if (grip)
        setCursor(topBottom ? Qt::SplitVCursor : Qt::SplitHCursor);
    else
        setCursor(Qt::PointingHandCursor);
}
