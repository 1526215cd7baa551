#include "ui/forms/ZTProgress.h"

#include <QPainter>
#include <cmath>

namespace {

int roundEven(double v) { return int(std::nearbyint(v)); } // ties to even

// Top and left edges in tl, bottom and right in br; the rectangle shrinks by one.
void frame3D(QPainter& p, QRect& r, const QColor& tl, const QColor& br) {
    p.setPen(tl);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(br);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    r.adjust(1, 1, -1, -1);
}

// The picture with white as the transparent colour.
QImage whiteTransparent(const QImage& img) {
    QImage a = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(a.scanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
    }
    return a;
}

} // namespace

TZTProgress::TZTProgress(QWidget* parent) : QWidget(parent) {
    resize(100, 35);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZTProgress::changed() { update(); }

void TZTProgress::SetBackColor(const QColor& Value) {
    FBackColor = Value;
    changed();
}
void TZTProgress::SetForeColor(const QColor& Value) {
    FForeColor = Value;
    changed();
}
void TZTProgress::SetBorderStyle(TZtBorderStyle Value) {
    FBorderStyle = Value;
    changed();
}
void TZTProgress::SetCtl3D(bool Value) {
    FCtl3D = Value;
    changed();
}
void TZTProgress::SetShowText(bool Value) {
    FShowText = Value;
    changed();
}
void TZTProgress::SetShowPosition(bool Value) {
    FShowPosition = Value;
    changed();
}
void TZTProgress::SetStatement(const QString& Value) {
    if (Value == FStatement) return;
    FStatement = Value;
    changed();
}

void TZTProgress::SetPosition(double Value) {
    if (Value == FPosition || Value < 0) return;
    if (Value <= FMax) FPosition = Value;
    if (isVisible()) repaint();
}

void TZTProgress::SetMax(double Value) {
    if (Value == FMax) return;
    FMax = Value;
    changed();
}

void TZTProgress::SetMin(double Value) {
    if (Value == FMin || Value < 0) return;
    FMin = Value;
    changed();
}

void TZTProgress::SetOriention(TOreiention Value) {
    if (Value == FOriention) return;
    FOriention = Value;
    FPosition = 0;
    changed();
}

void TZTProgress::SetBackImage(const QImage& Value) {
    FBackImage = Value;
    changed();
}
void TZTProgress::SetForeImage(const QImage& Value) {
    FForeImage = Value;
    changed();
}

int TZTProgress::GetPosition() const { return roundEven(FPercent); }

QString TZTProgress::ProgressText() {
    QString t = FStatement;
    if (FShowPosition)
        t += QStringLiteral(" (%1/%2)").arg(roundEven(FPosition)).arg(roundEven(FMax));
    const double percent = FMax > 0 ? FPosition / (FMax / 100) : 0;
    t += QStringLiteral(" %") + QString::number(roundEven(percent));
    if (OnProgressChangeText) OnProgressChangeText(this, t);
    return t;
}

QImage TZTProgress::Render() {
    QImage img(size(), QImage::Format_RGB32);
    img.fill(palette().color(QPalette::Window));
    QPainter p(&img);
    QRect r = img.rect();
    if (FBorderStyle == bsSingle) {
        const QColor hi = palette().color(QPalette::Light);
        if (FCtl3D) {
            frame3D(p, r, palette().color(QPalette::Dark), hi);
            frame3D(p, r, Qt::black, hi);
        } else {
            frame3D(p, r, Qt::black, Qt::black);
        }
    }
    FPercent = FMax > 0 ? FPosition / (FMax / 100) : 0;
    const bool pictures = !FBackImage.isNull() && !FForeImage.isNull();
    // rectangles as the class library has them: right and bottom exclusive
    const int L = r.left(), T = r.top(), R = r.left() + r.width(), B = r.top() + r.height();
    if (FOriention == ztVertical) {
        const double len = double(r.width()) / 100 * FPercent;
        const int x = L + roundEven(len);
        if (!pictures) {
            p.fillRect(QRect(QPoint(x, T), QPoint(R - 1, B - 1)), FBackColor);
            if (FPosition > 0) p.fillRect(QRect(QPoint(L, T), QPoint(x - 1, B - 1)), FForeColor);
        } else {
            p.drawImage(r, FBackImage);
            if (FPosition > 0 && R > 0) {
                const int sw = roundEven(FForeImage.width() * len / R);
                p.drawImage(QRect(QPoint(L, T), QPoint(x - 1, B - 1)), FForeImage,
                            QRect(0, 0, sw, FForeImage.height()));
            }
        }
    } else {
        const double len = double(r.height()) / 100 * FPercent;
        const int y = B - roundEven(len);
        if (!pictures) {
            p.fillRect(r, FBackColor);
            if (FPosition > 0) p.fillRect(QRect(QPoint(L, y), QPoint(R - 1, B - 1)), FForeColor);
        } else if (FPosition <= 0) {
            p.drawImage(r, FBackImage);
        } else {
            p.drawImage(r, whiteTransparent(FForeImage));
            if (B > 0) {
                const int sh = FBackImage.height() - roundEven(FBackImage.height() * len / B);
                p.drawImage(QRect(QPoint(L, T), QPoint(R - 1, y - 1)), whiteTransparent(FBackImage),
                            QRect(0, 0, FBackImage.width(), sh));
            }
        }
    }
    if (FShowText) {
        QImage text(img.size(), QImage::Format_RGB32);
        text.fill(Qt::black);
        QPainter tp(&text);
        tp.setFont(font());
        tp.setPen(Qt::white);
        const QString t = ProgressText();
        const QFontMetrics fm(font());
        const int tw = fm.horizontalAdvance(t), th = fm.height();
        tp.drawText(QRect(width() / 2 - tw / 2, height() / 2 - th / 2, tw, th), Qt::AlignLeft | Qt::AlignTop, t);
        tp.end();
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.drawImage(0, 0, text);
    }
    p.end();
    return img;
}

void TZTProgress::paintEvent(QPaintEvent*) {
    const QImage img = Render();
    QPainter(this).drawImage(0, 0, img);
}
