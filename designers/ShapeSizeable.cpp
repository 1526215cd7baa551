/*
 * Draws a one-pixel dotted line and lets the mouse drag it along one axis of its parent. A press
 * calls OnMouseDown and then starts the drag, each move during the drag shifts the widget and
 * calls OnResizing, and the release ends it before OnMouseUp runs.
 */
#include "designers/ShapeSizeable.h"

#include <QMouseEvent>
#include <QPainter>

namespace tasarim {

TShapeSizeable::TShapeSizeable(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setResizeStyle(Vertical);
}

QString TShapeSizeable::GetTanim() { return QStringLiteral("TShapeSizeable\nLumora kenar boşluğu çizgisi\n2007"); }

void TShapeSizeable::setResizeStyle(TSizebleShapeStyle s) {
    FStyle = s;
    setCursor(s == Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    update();
}

void TShapeSizeable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen kalem(Qt::black, 1, Qt::DotLine);
    p.setPen(kalem);
    if (FStyle == Vertical) p.drawLine(0, height() - 1, width(), height() - 1);
    else p.drawLine(width() - 1, 0, width() - 1, height());
}

void TShapeSizeable::mousePressEvent(QMouseEvent*) {
    if (OnMouseDown) OnMouseDown(this);
    FSurukle = true;
}

void TShapeSizeable::mouseMoveEvent(QMouseEvent* e) {
    if (!FSurukle || !parentWidget()) return;
    const QPoint p = mapToParent(e->position().toPoint());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow: a parent 300 wide gives 295, one 3 wide gives 0 rather than -2.
    const int x = std::clamp(p.x(), 0, std::max(0, parentWidget()->width() - 5));
    const int y = std::clamp(p.y(), 0, std::max(0, parentWidget()->height() - 5));
    if (FStyle == Horizontal) move(x, this->y());
    else move(this->x(), y);
    if (OnResizing) OnResizing(this);
}

void TShapeSizeable::mouseReleaseEvent(QMouseEvent*) {
    FSurukle = false;
    if (OnMouseUp) OnMouseUp(this);
}

} // namespace tasarim
