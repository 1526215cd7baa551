/*
 * Turns rich-format text into font table entries and formatting runs and back, and measures text
 * by it. parseDescription() cuts the text into segments, and descriptionToFont() turns a segment's
 * settings into a font index by way of the font table's edit buffer; the run writers and
 * richTextWidth() build on these two. The other way, runsToDescription() walks the run bytes and
 * fontToDescription() spells out each font. Characters count from 1 in descriptions and from 0 in
 * runs, hence the steps of one between them.
 */
#include "spreadsheet/XLSRichText.h"

#include "spreadsheet/XLSUnits.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace xls::rich {

namespace {
int toInt(const QByteArray& s, int base = 10) {
    bool ok;
    int v = s.trimmed().toInt(&ok, base);
    if (!ok) throw std::invalid_argument(("'" + s + "' is not a valid integer value").toStdString());
    return v;
}

// The value runs from behind the key to the next ';' or to the end of the text; a key that is not
// there gives an empty value.
QByteArray valueOf(const QByteArray& settings, const char* key) {
    qsizetype at = settings.indexOf(key);
    if (at < 0) return {};
    at += qstrlen(key);
    qsizetype end = settings.indexOf(';', at);
    return settings.mid(at, end < 0 ? -1 : end - at);
}

// The file's numbering leaves out index 4: fonts 0 to 3 keep their number and model font 4 is
// written as 5. modelFontIndex() undoes this on reading.
int fileFontIndex(int i) { return i > 3 ? i + 1 : i; }
int modelFontIndex(int i) { return i > 3 ? i - 1 : i; }

// A run takes 4 bytes in the string table and 8 in a text object, where four zero bytes follow.
// The readers' run sizes of 4 and 8 must match.
void putRun(QByteArray& b, int ch, int font, bool txo) {
    putWord(b, quint16(ch));
    putWord(b, quint16(fileFontIndex(font)));
    if (txo) putDWord(b, 0);
}

QByteArray runsToDescription(const QByteArray& runs, int textLength, int runSize, bool withFont0,
                             TVirtualFontTable& fonts, const TXLPalette& palette) {
    QByteArray out;
    const int n = int(runs.size()) / runSize;
    for (int i = 0; i < n; ++i) {
        int ch = getWord(runs, i * runSize), font = modelFontIndex(getWord(runs, i * runSize + 2));
        // A run lasts until the next one starts, the last one until the end of the text. Runs at 0
        // and 5 in a text of 9 characters cover 1-5 and 6-9.
        int end = i + 1 < n ? getWord(runs, (i + 1) * runSize) : textLength;
        // Runs that cover no character are dropped. Font 0 is dropped for string table runs and
        // kept for text objects, as their callers ask.
        if (end <= ch || (!withFont0 && font == 0)) continue;
        out += fontToDescription(ch + 1, end, font, fonts, palette);
    }
    return out;
}
} // namespace

std::vector<Segment> parseDescription(const QByteArray& description) {
    std::vector<Segment> out;
    // The added ';' closes a last segment written without one, so "1-3(style:b)" is found by the
    // search for ");" too.
    QByteArray d = description.trimmed() + ';';
    qsizetype from = 0;
    for (;;) {
        qsizetype end = d.indexOf(");", from);
        // What follows the last ");" is ignored, be it the added ';' or a segment that was not
        // closed.
        if (end < 0) break;
        QByteArray seg = d.mid(from, end - from);
        from = end + 2;
        qsizetype paren = seg.indexOf('(');
        QByteArray range = paren < 0 ? seg : seg.left(paren);
        Segment s;
        qsizetype dash = range.indexOf('-');
        // A range without a dash means one character: "5(style:b)" gives 5 for both ends. A range
        // that is not a number makes toInt() throw.
        s.first = toInt(dash < 0 ? range : range.left(dash));
        s.last = toInt(dash < 0 ? range : range.mid(dash + 1));
        s.settings = paren < 0 ? QByteArray() : seg.mid(paren + 1);
        out.push_back(s);
    }
    return out;
}

// Starts from baseFont and changes just what the settings name. Bold, italic and underline can be
// switched on but not off, so those of the base font stay. Settings without a known key give
// baseFont back and leave the buffer unsaved.
int descriptionToFont(const QByteArray& settings, int baseFont, TVirtualFontTable& fonts, const TXLPalette& palette) {
    QByteArray s = settings;
    s.replace('(', "").replace(')', "");
    s = s.trimmed() + ';';
    TFontData& f = fonts.loadFontToBuffer(baseFont);
    bool any = false;
    if (s.contains("style:")) {
        any = true;
        QByteArray v = valueOf(s, "style:").toLower();
        if (v.contains('b')) f.Bold = true;
        if (v.contains('i')) f.Italic = true;
        if (v.contains('u')) f.Underline = true;
    }
    if (s.contains("script:")) {
        any = true;
        QByteArray v = valueOf(s, "script:").toLower();
        if (v.contains("sub")) f.SSStyle = xlFontSSSub;
        else if (v.contains("super")) f.SSStyle = xlFontSSSuper;
    }
    if (s.contains("color:")) {
        any = true;
        QByteArray v = valueOf(s, "color:").trimmed();
        // Colours are hexadecimal, with or without a leading '$', and are kept as the palette
        // index chosen for them.
        if (v.startsWith('$')) v = v.mid(1);
        f.ColorIndex = quint8(palette.colorToXLSColorIndex(TColor(toInt(v, 16))));
    }
    if (s.contains("size:")) {
        any = true;
        f.Height = quint16(toInt(valueOf(s, "size:")));
    }
    if (s.contains("font:")) {
        any = true;
        f.setName(QString::fromLatin1(valueOf(s, "font:").trimmed()));
    }
    if (!any) return baseFont;
    return fonts.saveChangedBuffer();
}

// Writes the settings that descriptionToFont() reads. The colour is six hexadecimal digits, so 255
// becomes 0000FF. An index outside the font table gives an empty text, which costs
// runsToDescription() that one segment.
QByteArray fontToDescription(int first, int last, int fontIndex, TVirtualFontTable& fonts, const TXLPalette& palette) {
    if (fontIndex < 0 || fontIndex >= fonts.count()) return {};
    TFontData f = fonts.font(fontIndex);
    QByteArray s;
    QByteArray style;
    if (f.Bold) style += 'b';
    if (f.Italic) style += 'i';
    if (f.Underline) style += 'u';
    if (!style.isEmpty()) s += "style:" + style + ';';
    s += "color:" + QByteArray::number(palette.xlsColorIndexToColorRGB(f.ColorIndex) & 0xFFFFFF, 16)
                        .rightJustified(6, '0')
                        .toUpper() + ';';
    s += "size:" + QByteArray::number(f.Height) + ';';
    s += "font:" + f.name().toLatin1() + ';';
    if (f.SSStyle == xlFontSSSuper) s += "script:super;";
    if (f.SSStyle == xlFontSSSub) s += "script:sub;";
    return QByteArray::number(first) + '-' + QByteArray::number(last) + '(' + s + ");";
}

// Each segment gives two runs, its own font from first - 1 and the base font again from last:
// "2-4(style:b);" turns bold at 1 and back at 4.
QByteArray descriptionToSstRuns(const QByteArray& d, int baseFont, TVirtualFontTable& fonts, const TXLPalette& palette) {
    QByteArray b;
    for (const Segment& s : parseDescription(d)) {
        putRun(b, s.first - 1, descriptionToFont(s.settings, baseFont, fonts, palette), false);
        putRun(b, s.last, baseFont, false);
    }
    return b;
}

QByteArray descriptionToTxoRuns(const QByteArray& d, int baseFont, TVirtualFontTable& fonts, const TXLPalette& palette) {
    QByteArray b;
    auto segs = parseDescription(d);
    for (size_t i = 0; i < segs.size(); ++i) {
        putRun(b, segs[i].first - 1, descriptionToFont(segs[i].settings, baseFont, fonts, palette), true);
        // If the next segment starts right behind this one, its own run changes the font and no
        // base font run is put at the same place: 1-3 and 4-6 give runs at 0, 3 and 6.
        bool nextStartsHere = i + 1 < segs.size() && segs[i + 1].first - 1 == segs[i].last;
        if (!nextStartsHere) putRun(b, segs[i].last, baseFont, true);
    }
    return b;
}

QByteArray sstRunsToDescription(const QByteArray& runs, int textLength, TVirtualFontTable& fonts, const TXLPalette& palette) {
    return runsToDescription(runs, textLength, 4, false, fonts, palette);
}

QByteArray txoRunsToDescription(const QByteArray& runs, int textLength, TVirtualFontTable& fonts, const TXLPalette& palette) {
    return runsToDescription(runs, textLength, 8, true, fonts, palette);
}

// Settings are carried over as text, so no font table is needed. With offset -2, 3-5 becomes 1-3.
QByteArray shiftDescription(const QByteArray& d, int offset) {
    QByteArray out;
    for (const Segment& s : parseDescription(d))
        out += QByteArray::number(s.first + offset) + '-' + QByteArray::number(s.last + offset) + '(' + s.settings +
               ");";
    return out;
}

namespace {
// The width a text of this many characters takes when its runs are W wide and at most H high.
int widthOfRuns(double W, double H, int rotation, qsizetype length) {
    long result;
    // Text standing upright takes its line height, whatever its length.
    if (rotation == 90) result = roundEven(H * 1.5);
    else {
        // Adds about 3.5 percent and 0.6 of an average character: 10 characters 70 pixels wide
        // give 72.48 + 4.2, rounded to 77. The length must not be 0, which both callers see to.
        double L = W * 1.035466 + W * 0.6 / double(length);
        if (rotation == 0) result = roundEven(L);
        else {
            double a = rotation * std::numbers::pi / 180.0;
            result = roundEven(std::cos(a) * double(roundEven(L)) + std::sin(a) * double(roundEven(H * 1.5)));
        }
    }
    return int(std::max<long>(result, 12));
}
} // namespace

int plainTextWidth(const QString& text, int rotation, units::TextMeasure& measure) {
    if (text.isEmpty()) return 0;
    const QSize e = measure.extent(text);
    return widthOfRuns(e.width(), e.height(), rotation, text.size());
}

int richTextWidth(const QString& text, int rotation, const QByteArray& d, TVirtualFontTable& fonts,
                  const TXLPalette& palette, int baseFont) {
    if (text.isEmpty()) return 0;
    // Font of every character.
    std::vector<int> fontOf(size_t(text.size()), baseFont);
    if (!d.isEmpty())
        for (const Segment& s : parseDescription(d)) {
            int f = descriptionToFont(s.settings, baseFont, fonts, palette);
            // Segments are clipped to the text; where two overlap, the later one wins.
            for (int i = std::max(1, s.first); i <= std::min<int>(s.last, int(text.size())); ++i) fontOf[size_t(i - 1)] = f;
        }
    double W = 0, H = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        while (j < text.size() && fontOf[size_t(j)] == fontOf[size_t(i)]) ++j;
        // Neighbours in one font are measured as one piece, since textExtent() rounds up and
        // single characters would add up too wide.
        QSize e = units::textExtent(text.mid(i, j - i), fonts.font(fontOf[size_t(i)]));
        W += e.width();
        H = std::max<double>(H, e.height());
        i = j;
    }
    return widthOfRuns(W, H, rotation, text.size());
}

} // namespace xls::rich
