#pragma once
// Rich-format descriptions: the text form "first-last(key:value;...);" in which
// a cell or comment keeps the fonts of parts of its text, and its conversions to
// the formatting runs of the shared string table and of text objects.
#include "spreadsheet/XLSFormats.h"
#include "spreadsheet/XLSUnits.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace xls::rich {

struct Segment {
    int first = 0, last = 0;
    QByteArray settings;
};
std::vector<Segment> parseDescription(const QByteArray& description);

int descriptionToFont(const QByteArray& settings, int baseFont, TVirtualFontTable& fonts, const TXLPalette& palette);
QByteArray fontToDescription(int first, int last, int fontIndex, TVirtualFontTable& fonts, const TXLPalette& palette);
QByteArray descriptionToSstRuns(const QByteArray& d, int baseFont, TVirtualFontTable& fonts, const TXLPalette& palette);
QByteArray descriptionToTxoRuns(const QByteArray& d, int baseFont, TVirtualFontTable& fonts, const TXLPalette& palette);
QByteArray sstRunsToDescription(const QByteArray& runs, int textLength, TVirtualFontTable& fonts, const TXLPalette& palette);
QByteArray txoRunsToDescription(const QByteArray& runs, int textLength, TVirtualFontTable& fonts, const TXLPalette& palette);
QByteArray shiftDescription(const QByteArray& d, int offset);
int richTextWidth(const QString& text, int rotation, const QByteArray& d, TVirtualFontTable& fonts,
                  const TXLPalette& palette, int baseFont);
// richTextWidth() of a text without a rich format, in the measure's font.
int plainTextWidth(const QString& text, int rotation, units::TextMeasure& measure);

} // namespace xls::rich
