#include "designers/FaturaText.h"

#include "designers/Olcu.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace tasarim {

namespace {
// Shared by all items: only one is pressed at a time.
bool gHazir = false;
int gYatayOfset = 0, gDikeyOfset = 0;
} // namespace

TFaturaText::TFaturaText(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QString TFaturaText::GetTanim() {
    return QStringLiteral("TFaturaText\nLumora tasarım nesnesi\n2007");
}

void TFaturaText::setColor(quint32 c) {
    FColor = c;
    QPalette p = palette();
    p.setColor(QPalette::Window, Renk(c));
    setPalette(p);
}

bool TFaturaText::Secili() const { return FColor == Lime; }

void TFaturaText::setHizalama(int h) {
    FHizalama = h;
    setAlignment((h == 1 ? Qt::AlignRight : h == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TFaturaText::setCaption(const QString& c) {
    setText(c);
    setToolTip(c);
}

TFaturaText::Bolge TFaturaText::BolgeBul(const QPoint& p) const {
    const int W = width(), H = height();
    const bool alt = H - 4 < p.y() && p.y() < H;
    const bool sag = W - 4 < p.x() && p.x() < W;
    if (alt && sag) return Kose;
    if (alt) return DikeyBoy;
    if (sag) return YatayBoy;
    return El;
}

void TFaturaText::imlecAyarla(const QPoint& p) {
    switch (BolgeBul(p)) {
    case Kose: setCursor(Qt::SizeFDiagCursor); break;
    case DikeyBoy: setCursor(Qt::SizeVerCursor); break;
    case YatayBoy: setCursor(Qt::SizeHorCursor); break;
    case El: setCursor(Qt::PointingHandCursor); break;
    }
}

void TFaturaText::mousePressEvent(QMouseEvent* e) {
    if (OnMouseDown) OnMouseDown(this, e);
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = e->position().toPoint();
    imlecAyarla(p);
    raise();
    switch (BolgeBul(p)) {
    case YatayBoy:
        gYatayOfset = width() - p.x();
        FYatay = true;
        break;
    case DikeyBoy:
        gDikeyOfset = height() - p.y();
        FDikey = true;
        break;
    case Kose: FKose = true; break;
    case El:
        gHazir = true;
        FTutma = p;
        break;
    }
    if (OnResizing) OnResizing(this);
}

void TFaturaText::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    imlecAyarla(p);
    if (gHazir && !FMoving && (std::abs(p.x() - FTutma.x()) > 5 || std::abs(p.y() - FTutma.y()) > 5))
        FMoving = true;
    if (FMoving) move(x() + p.x() - FTutma.x(), y() + p.y() - FTutma.y());
    if (FKose) resize(p.x(), p.y());
    if (FDikey) resize(width(), p.y() + gDikeyOfset);
    if (FYatay) resize(p.x() + gYatayOfset, height());
    if (OnMouseMove) OnMouseMove(this, e);
    if ((FMoving || FKose || FDikey || FYatay) && OnResizing) OnResizing(this);
}

void TFaturaText::mouseReleaseEvent(QMouseEvent* e) {
    gHazir = false;
    FMoving = FYatay = FDikey = FKose = false;
    if (OnMouseUp) OnMouseUp(this, e);
    if (OnResizing) OnResizing(this);
}

void TFaturaText::contextMenuEvent(QContextMenuEvent* e) {
    if (OnContextMenu) OnContextMenu(this, e->globalPos());
}

} // namespace tasarim
