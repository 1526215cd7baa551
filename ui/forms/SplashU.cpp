/*
 * Draws a splash window from a picture with transparency and writes the product name and version
 * on it. Render premultiplies the picture and paints the texts over it; showEvent stores the
 * outcome in rendered_, and paintEvent copies that to the window.
 */
#include "ui/forms/SplashU.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <array>

// the resources of a static library are registered by hand
static void initResources() { Q_INIT_RESOURCE(ui_forms); }

TSplashF::TSplashF(const QString& ProductName, const QString& Version, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      product_(ProductName), version_(Version) {
    // Must come before the picture is loaded, since its ":/" path resolves only once the resources
    // are registered.
    initResources();
    setObjectName(QStringLiteral("SplashF"));
    setAttribute(Qt::WA_TranslucentBackground);
    picture_ = QImage(QStringLiteral(":/ui_forms/splash.png")).convertToFormat(QImage::Format_ARGB32);
    setFixedSize(picture_.isNull() ? QSize(750, 637) : picture_.size());
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

QImage TSplashF::Premultiply(const QImage& Picture) {
    // Built once, on first use: row a holds each channel value scaled by alpha a, so alpha 128 and
    // channel 200 give 100.
    static const auto table = [] {
        std::array<std::array<uchar, 256>, 256> t{};
        for (int a = 0; a < 256; ++a)
            for (int c = 0; c < 256; ++c) t[a][c] = uchar(a * c / 255);
        return t;
    }();
    // This format lets each pixel be read as a QRgb. The final copy() is needed because the
    // wrapping image only borrows img's buffer, which ends with this function.
    QImage img = Picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            const auto& row = table[qAlpha(p)];
            line[x] = qRgba(row[qRed(p)], row[qGreen(p)], row[qBlue(p)], qAlpha(p));
        }
    }
    // the bytes are premultiplied now; say so without converting again
    return QImage(img.constBits(), img.width(), img.height(), img.bytesPerLine(), QImage::Format_ARGB32_Premultiplied)
        .copy();
}

QImage TSplashF::Render() const {
    QImage img = Premultiply(picture_.isNull() ? QImage(size(), QImage::Format_ARGB32) : picture_);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    auto text = [&](const QString& t, int pixel, bool bold, int top) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPointSize(pixel);
        f.setBold(bold);
        const QFontMetrics fm(f);
        // Centres the line: a text 300 wide on a picture of 750 starts at 225.
        const int x = (img.width() - fm.horizontalAdvance(t)) / 2;
        QPainterPath shadow, face;
        // addText expects the baseline, so the ascent is added to make top the upper edge. The
        // shadow lies 2 pixels right and down and is filled first, under the white face.
        shadow.addText(x + 2, top + 2 + fm.ascent(), f, t);
        face.addText(x, top + fm.ascent(), f, t);
        p.fillPath(shadow, Qt::black);
        p.fillPath(face, Qt::white);
    };
    text(product_, 24, true, 430);
    text(version_, 12, false, 470);
    // The painter must let go of the image before it is returned.
    p.end();
    return img;
}

void TSplashF::showEvent(QShowEvent* e) {
    rendered_ = Render();
    QWidget::showEvent(e);
}

void TSplashF::paintEvent(QPaintEvent*) {
    // Covers a paint that comes before showEvent has filled the image.
    if (rendered_.isNull()) rendered_ = Render();
    QPainter p(this);
    // Replaces the window's pixels, alpha included, instead of blending, so transparent parts of
    // the picture stay transparent.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, rendered_);
}
