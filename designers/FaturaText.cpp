#include "designers/FaturaText.h"

#include "designers/Olcu.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

#include <algorithm>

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

dizayn::TRaporKaydi OgeKaydi(const TFaturaText* o) {
    dizayn::TRaporKaydi k;
    k.InfoGroup = o->InfoGroup;
    k.Info = o->Info;
    k.WWrap = o->WWrap;
    const QFont f = o->font();
    k.FontAdi = f.family();
    k.Tag = o->Tag;
    k.FontBoyut = f.pointSize() > 0 ? f.pointSize() : 8;
    k.FontRengi = RenkDegeri(o->palette().color(QPalette::WindowText));
    k.FontStili = quint8((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0));
    k.Sol = o->x();
    k.Ust = o->y();
    k.Genislik = o->width();
    k.Yukseklik = o->height();
    k.Metin = o->Caption();
    k.Hizalama = quint8(o->Hizalama());
    k.Cizgiler[dizayn::SolCizgi] = o->LeftLine;
    k.Cizgiler[dizayn::SagCizgi] = o->RightLine;
    k.Cizgiler[dizayn::UstCizgi] = o->TopLine;
    k.Cizgiler[dizayn::AltCizgi] = o->BottomLine;
    k.CizgiRengi = o->CizgiRengi;
    k.CizgiGenisligi = o->CizgiGenisligi;
    k.Renk = o->Secili() ? o->Color2 : o->Color();
    return k;
}

void OgeKur(TFaturaText* o, const dizayn::TRaporKaydi& k) {
    o->InfoGroup = k.InfoGroup;
    o->Info = k.Info;
    o->WWrap = k.WWrap;
    o->setHizalama(k.Hizalama);
    QFont f(k.FontAdi);
    f.setPointSize(k.FontBoyut > 0 ? k.FontBoyut : 8);
    f.setBold(k.FontStili & 1);
    f.setItalic(k.FontStili & 2);
    f.setUnderline(k.FontStili & 4);
    f.setStrikeOut(k.FontStili & 8);
    o->setFont(f);
    QPalette p = o->palette();
    p.setColor(QPalette::WindowText, Renk(k.FontRengi));
    o->setPalette(p);
    o->setFrameShape(QFrame::Box);
    o->Color2 = k.Renk;
    o->setColor(k.Renk);
    o->Tag = k.Tag;
    o->setCaption(k.Metin);
    o->setMinimumSize(5, 10);
    o->setGeometry(k.Sol, k.Ust, std::max(k.Genislik, 5), std::max(k.Yukseklik, 10));
    o->LeftLine = k.Cizgiler[dizayn::SolCizgi];
    o->RightLine = k.Cizgiler[dizayn::SagCizgi];
    o->TopLine = k.Cizgiler[dizayn::UstCizgi];
    o->BottomLine = k.Cizgiler[dizayn::AltCizgi];
    o->CizgiGenisligi = k.CizgiGenisligi;
    o->CizgiRengi = k.CizgiRengi;
}

} // namespace tasarim
