#pragma once
// Column and row units, fixed at 96 pixels per inch so that widths do not
// depend on the screen, and text measurement in a font of the font table.
#include "spreadsheet/XLSFormats.h"

#include <QHash>
#include <QSize>
#include <QString>

class QFontMetricsF;

namespace xls::units {

constexpr int kPixelsPerInch = 96;
constexpr int kDefaultColumnWidthPx = 64;
constexpr int kDefaultRowHeightPx = 17;
constexpr int kCharWidthPx = 7;
constexpr int kColumnPaddingPx = 5;
constexpr double kCharsPerPixelSmall = 0.0834;
constexpr double kPointsPerPixel = 0.75;

double charsFromPixels(double px);
double pixelsFromChars(double chars);
int fileUnitsFromChars(double chars);
double charsFromFileUnits(int units);
inline double pointsFromPixels(double px) { return px * kPointsPerPixel; }
inline double pixelsFromPoints(double pt) { return pt / kPointsPerPixel; }

// Width and height in pixels of a text in a font; an empty text is 0 by 0.
QSize textExtent(const QString& text, const TFontData& font);

// textExtent() in one font, remembering the advance of each text it shaped (an
// auto-fit meets the same texts again and again). Number-like texts (digits,
// separators, signs, blanks) are summed from their characters' advances, and a text
// ending in such a run is its shaped head plus the run, where the font is found to
// shape those characters and the joint exactly as their sums.
struct FontMetrics;

class TextMeasure {
public:
    explicit TextMeasure(const TFontData& font);
    QSize extent(const QString& text);

private:
    double shaped(const QString& text);
    bool joinsAsSum(QChar a, QChar b);

    TFontData font_;
    FontMetrics* metrics_;
    QHash<QString, double> advances_;
    QHash<quint32, bool> joints_;
};

} // namespace xls::units
