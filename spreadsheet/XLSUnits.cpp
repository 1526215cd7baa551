#include "spreadsheet/XLSUnits.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace xls::units {

double charsFromPixels(double px) {
    if (px > 11) return (px - kColumnPaddingPx) / kCharWidthPx;
    return px * kCharsPerPixelSmall;
}

double pixelsFromChars(double chars) {
    if (chars >= 1) return chars * kCharWidthPx + kColumnPaddingPx;
    return chars / kCharsPerPixelSmall;
}

int fileUnitsFromChars(double chars) { return int(roundEven(pixelsFromChars(chars) / kCharWidthPx * 256)); }

double charsFromFileUnits(int units) { return charsFromPixels(units / 256.0 * kCharWidthPx); }

QSize textExtent(const QString& text, const TFontData& f) {
    if (text.isEmpty()) return {0, 0};
    const int pixelSize = int(std::lround(kPixelsPerInch * f.Height / 72.0));
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // No font system without a GUI application: estimate from the default metrics.
        return {int(text.size()) * kCharWidthPx * pixelSize / 13, pixelSize * 5 / 4};
    }
    // One metrics object per distinct font (fonts are few; texts are many).
    static std::unordered_map<QByteArray, std::unique_ptr<QFontMetricsF>> cache;
    auto& fm = cache[f.image()];
    if (!fm) {
        QFont font(f.name());
        font.setPixelSize(qMax(1, pixelSize));
        font.setBold(f.Bold);
        font.setItalic(f.Italic);
        font.setUnderline(f.Underline || f.UnderlineStyle != xlFontUnderlineNone);
        font.setStrikeOut(f.StrikeOut);
        fm = std::make_unique<QFontMetricsF>(font);
    }
    return {int(std::ceil(fm->horizontalAdvance(text))), int(std::ceil(fm->height()))};
}

} // namespace xls::units
