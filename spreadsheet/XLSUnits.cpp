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

namespace {

int pixelSizeOf(const TFontData& f) { return int(std::lround(kPixelsPerInch * f.Height / 72.0)); }

// The metrics of a font; null without a GUI application (no font system).
const QFontMetricsF* metricsOf(const TFontData& f) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    // One metrics object per distinct font (fonts are few; texts are many).
    static std::unordered_map<QByteArray, std::unique_ptr<QFontMetricsF>> cache;
    auto& fm = cache[f.image()];
    if (!fm) {
        QFont font(f.name());
        font.setPixelSize(qMax(1, pixelSizeOf(f)));
        font.setBold(f.Bold);
        font.setItalic(f.Italic);
        font.setUnderline(f.Underline || f.UnderlineStyle != xlFontUnderlineNone);
        font.setStrikeOut(f.StrikeOut);
        fm = std::make_unique<QFontMetricsF>(font);
    }
    return fm.get();
}

QSize extentIn(const QFontMetricsF* fm, const QString& text, const TFontData& f) {
    if (text.isEmpty()) return {0, 0};
    if (!fm) {
        // No font system: estimate from the default metrics.
        const int pixelSize = pixelSizeOf(f);
        return {int(text.size()) * kCharWidthPx * pixelSize / 13, pixelSize * 5 / 4};
    }
    return {int(std::ceil(fm->horizontalAdvance(text))), int(std::ceil(fm->height()))};
}

} // namespace

QSize textExtent(const QString& text, const TFontData& f) {
    if (text.isEmpty()) return {0, 0};
    return extentIn(metricsOf(f), text, f);
}

TextMeasure::TextMeasure(const TFontData& font) : font_(font), metrics_(metricsOf(font)) {}

QSize TextMeasure::extent(const QString& text) {
    auto it = sizes_.constFind(text);
    if (it != sizes_.constEnd()) return *it;
    const QSize e = extentIn(metrics_, text, font_);
    sizes_.insert(text, e);
    return e;
}

} // namespace xls::units
