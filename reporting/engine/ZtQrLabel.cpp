/*
 * Works out the place and size of a label text that may run in four directions, with free
 * functions that keep no state. The text's extent is always taken along its own baseline, so it is
 * the same for each direction, and the functions that place or box the text do the turning.
 * YaziNoktasi gives the starting point in pixels, which BirimNoktasi can turn into report units.
 */
#include "reporting/engine/ZtQrLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <cmath>

namespace rapor {

TZtLabelDir LabelDir(const QString& d) {
    if (d == QLatin1String("fldRightLeft")) return TZtLabelDir::fldRightLeft;
    if (d == QLatin1String("fldUpDown")) return TZtLabelDir::fldUpDown;
    if (d == QLatin1String("fldDownUp")) return TZtLabelDir::fldDownUp;
    return TZtLabelDir::fldLeftRight;
}

TZtLabelAlign LabelAlign(const QString& a) {
    if (a == QLatin1String("taRightJustify")) return TZtLabelAlign::Right;
    if (a == QLatin1String("taCenter")) return TZtLabelAlign::Center;
    return TZtLabelAlign::Left;
}

int YuvarlaCift(double v) { return int(std::nearbyint(v)); } // the default rounding mode: to even

// Halves go to the even size: 9 points at 50 percent is 4.5 and gives 4, 11 points is 5.5 and
// gives 6.
int ZoomluPunto(int Size, int Zoom) { return YuvarlaCift(Size * double(Zoom) / 100.0); }

QSize YaziBoyu(const QString& Text, const QFont& Font) {
    // measured on the stage's 96 dots per inch
    QImage stage(1, 1, QImage::Format_RGB32);
    stage.setDotsPerMeterX(3780);
    stage.setDotsPerMeterY(3780);
    // The metrics take the resolution from the image, so it has to be set before this line; 3780
    // dots per metre times 0.0254 is about 96 per inch.
    const QFontMetrics m(Font, &stage);
    return QSize(m.horizontalAdvance(Text) + 1, m.height() + 1);
}

QSize OtomatikBoyut(TZtLabelDir Dir, QSize e) {
    return Dir == TZtLabelDir::fldUpDown || Dir == TZtLabelDir::fldDownUp ? e.transposed() : e;
}

QPoint YaziNoktasi(TZtLabelDir Dir, TZtLabelAlign Align, QSize Control, QSize Extent) {
    const int W = Control.width(), H = Control.height(), cx = Extent.width(), cy = Extent.height();
    // Used as an index below, so each table must keep the enum's order: Left, Right, Center.
    const int a = int(Align);
    switch (Dir) {
    case TZtLabelDir::fldLeftRight: {
        const QPoint p[] = {{0, 0}, {W - cx, 0}, {(W - cx) / 2, 0}};
        return p[a];
    }
    case TZtLabelDir::fldRightLeft: {
        // The text runs leftwards from its point, so centring adds the extent: W 100 and cx 40
        // start at 70 and end at 30.
        const QPoint p[] = {{W - 2, cy}, {cx, cy}, {(W + cx) / 2, cy}};
        return p[a];
    }
    case TZtLabelDir::fldUpDown: {
        // The text's foot points left here, so its top lies at x = cy and the text fills the strip
        // from 0 to cy.
        const QPoint p[] = {{cy, 1}, {cy, H - cx}, {cy, (H - cx) / 2}};
        return p[a];
    }
    case TZtLabelDir::fldDownUp: {
        const QPoint p[] = {{0, H - 2}, {0, cx - 4}, {0, (H + cx) / 2}};
        return p[a];
    }
    }
    return {};
}

QPoint BirimNoktasi(QPoint p, int Height, double HeightUnits, double PxPerUnit) {
    float d = float(Height) / float(HeightUnits);
    // A zero height or a quotient that is no usable divisor falls back to PxPerUnit, which keeps
    // the divisions below finite.
    if (Height <= 0 || HeightUnits <= 0 || !std::isfinite(d) || d <= 0) d = float(PxPerUnit);
    return QPoint(YuvarlaCift(p.x() / double(d)), YuvarlaCift(p.y() / double(d)));
}

QRectF YaziKutusu(QPointF Point, QSizeF Extent, int Escapment) {
    // For example, Escapment 900 makes along (0, -1) and down (1, 0). Point (10, 100) with extent
    // 40 x 12 then has its centre at (16, 80), and the swapped box starts at (10, 60) and measures
    // 12 x 40.
    const double r = Escapment / 10.0 * M_PI / 180.0;
    // along the baseline and towards the text's foot, y downwards
    const QPointF along(std::cos(r), -std::sin(r)), down(std::sin(r), std::cos(r));
    const QPointF centre = Point + along * (Extent.width() / 2) + down * (Extent.height() / 2);
    const double a = std::abs(std::fmod(Escapment / 10.0, 180.0));
    const QSizeF box = a > 45 && a < 135 ? Extent.transposed() : Extent;
    return QRectF(centre.x() - box.width() / 2, centre.y() - box.height() / 2, box.width(), box.height());
}

} // namespace rapor
