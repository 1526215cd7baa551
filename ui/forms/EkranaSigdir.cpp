/*
 * Shrinks and moves a top-level window that is larger than the free area of its screen. If even
 * the least size of its layout is too large, the contents first move into a scroll area; otherwise
 * a smaller size is enough.
 */
#include "ui/forms/EkranaSigdir.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace ekran {

namespace {

QRect serbestAlan(const QWidget& w) {
    if (Alani) return Alani(w);
    QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

constexpr const char* kKaydirma = "ztEkranKaydirma";

} // namespace

void Sigdir(QWidget& w) {
    if (!w.isWindow() || (w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
    const QRect alan = serbestAlan(w);
    if (!alan.isValid()) return;
    // the frame and the title bar the window manager adds
    const int baslik = w.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * 4;
    const QSize sinir(alan.width() - 8, alan.height() - baslik);
    QLayout* l = w.layout();
    const QSize enAz = l ? l->totalMinimumSize() : w.minimumSize();
    const QSize boyut = w.size().expandedTo(enAz);
    if (boyut.width() <= sinir.width() && boyut.height() <= sinir.height()) return;
    // The property keeps a second call from wrapping the contents again.
    if (l && (enAz.width() > sinir.width() || enAz.height() > sinir.height()) && !w.property(kKaydirma).toBool()) {
        // the contents with their layout into a scroll area that fills the window
        auto* ic = new QWidget;
        ic->setObjectName(QStringLiteral("EkranIcerik"));
        // Takes the layout and its widgets away from the window, which must happen before the
        // window can get its new layout below.
        ic->setLayout(l);
        auto* k = new QScrollArea(&w);
        k->setObjectName(QStringLiteral("EkranKaydirma"));
        k->setFrameShape(QFrame::NoFrame);
        k->setWidgetResizable(true);
        k->setWidget(ic);
        auto* yeni = new QVBoxLayout(&w);
        yeni->setContentsMargins(0, 0, 0, 0);
        yeni->addWidget(k);
        w.setProperty(kKaydirma, true);
    }
    const int cubuk = w.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    w.setMinimumSize(0, 0);
    // The extra width leaves room for a vertical scroll bar: with a limit of 1272 x 668 and a bar
    // of 16, a 900 x 800 window becomes 916 x 668.
    w.resize(std::min(boyut.width() + cubuk, sinir.width()), std::min(boyut.height(), sinir.height()));
    // on the screen, its top-left corner in the free area
    QPoint p = w.pos();
    p.setX(std::clamp(p.x(), alan.left(), std::max(alan.left(), alan.right() - w.width())));
    p.setY(std::clamp(p.y(), alan.top(), std::max(alan.top(), alan.bottom() - w.height() - baslik)));
    w.move(p);
}

} // namespace ekran
