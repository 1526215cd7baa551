/*
 * Paints a ruler along the bottom edge (Horizontal) or the right edge (Vertical) of the widget,
 * drawn afresh on each paint from three stored settings. The setters only store their value and
 * call update(), so several changes in a row can end in one repaint.
 */
#include "designers/YORLRuler.h"

#include "designers/Olcu.h"

#include <QPainter>

namespace tasarim {

TYORLRuler::TYORLRuler(QWidget* parent) : QWidget(parent) { update(); }

QString TYORLRuler::GetTanim() { return QStringLiteral("TYORLRuler\nLumora milimetre cetveli\n2007"); }

void TYORLRuler::setOrientation(TYORLRulerOrientation o) {
    FOrientation = o;
    update();
}
void TYORLRuler::setFaktor(double f) {
    FFaktor = f;
    update();
}
void TYORLRuler::setStatrtMM(int s) {
    FStatrtMM = s;
    update();
}

void TYORLRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(8);
    p.setFont(f);
    const int W = width(), H = height(), S = FStatrtMM;
    const QColor k(Qt::black);
    auto dortgen = [&](int x1, int y1, int x2, int y2) { p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), k); };
    // With a factor of 0 each mark would fall on pixel 0 and the loops below would not reach their
    // end.
    if (FFaktor <= 0) return;
    if (FOrientation == Horizontal) {
        dortgen(S, H - 1, W, H);
        for (int n = 0; Yuvarla(n * FFaktor) < W; ++n) {
            // Computed from n and not by adding rounded steps, so rounding does not build up: with
            // factor 3.0 and start 20, n = 10 lands on pixel 50 and is labelled 1.
            const int x = Yuvarla(n * FFaktor) + S;
            if (n % 5 == 0) dortgen(x, H - 5, x + 1, H);
            if (n % 10 == 0) {
                dortgen(x, H - 10, x + 1, H);
                p.drawText(QRect(x + 2, H - 15, 30, 12), Qt::AlignLeft | Qt::AlignTop, QString::number(n / 10));
            }
        }
    } else {
        dortgen(W - 1, S, W, H);
        for (int n = 0; Yuvarla(n * FFaktor) < H; ++n) {
            const int y = Yuvarla(n * FFaktor) + S;
            if (n % 5 == 0) dortgen(W - 5, y, W, y + 1);
            if (n % 10 == 0) {
                dortgen(W - 10, y, W, y + 1);
                p.drawText(QRect(W - 15, y + 2, 14, 12), Qt::AlignLeft | Qt::AlignTop, QString::number(n / 10));
            }
        }
    }
}

} // namespace tasarim
