#pragma once
// Cell format tables of a workbook: palette, number formats, fonts and cell
// formats (XF). Fonts and XFs are kept as fixed byte images in content-keyed
// stores, so an index once handed out never changes.
#include "spreadsheet/XLSBase.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <vector>

namespace xls {

using TXLColorIndex = int; // 1..58; 57 automatic font colour, 58 automatic background
using TColor = quint32;    // 0x00BBGGRR

inline TColor rgbColor(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }
// The colour index as stored in a record (icv), and back.
inline int colorIndexToIcv(TXLColorIndex i) { return (i & 127) + 7; }
inline TXLColorIndex icvToColorIndex(int icv) { return icv >= 8 && icv <= 65 ? icv - 7 : 1; }

enum TCellHAlignment : quint8 {
    xlHAlignGeneral, xlHAlignLeft, xlHAlignCenter, xlHAlignRight, xlHAlignFill, xlHAlignJustify,
    xlHAlignCenterAcrossSelection
};
enum TCellVAlignment : quint8 { xlVAlignTop, xlVAlignCenter, xlVAlignBottom, xlVAlignJustify };
enum TCellBorderIndex : quint8 { xlBorderLeft, xlBorderRight, xlBorderTop, xlBorderBottom, xlBorderAll };
enum TXLBorderStyle : quint8 {
    bsNone, bsThin, bsMedium, bsDashed, bsDotted, bsThick, bsDouble, bsHair, bsMediumDashed, bsDashDot,
    bsMediumDashDot, bsDashDotDot, bsMediumDashDotDot, bsSlantedDashDot
};
enum TXLPattern : quint8 {
    xlPatternNone, xlPatternSolid, xlPatternGray50, xlPatternGray75, xlPatternGray25, xlPatternHorizontal,
    xlPatternVertical, xlPatternDown, xlPatternUp, xlPatternCrissCross, xlPatternChecker,
    xlPatternLightHorizontal, xlPatternLightVertical, xlPatternLightDown, xlPatternLightUp, xlPatternGrid,
    xlPatternSemiGray75, xlPatternGray16, xlPatternGray8
};
enum TXLFontUnderlineStyle : quint8 {
    xlFontUnderlineNone, xlFontUnderlineSingle, xlFontUnderlineDouble, xlFontUnderlineSingleAcc,
    xlFontUnderlineDoubleAcc
};
enum TXLFontSSStyle : quint8 { xlFontSSNone, xlFontSSSuper, xlFontSSSub };
enum TXLSPageOrientation : quint8 { xlLandscape, xlPortrait };
enum TXLSPrintOrder : quint8 { xlDownOver, xlOverDown };
enum TXLPaperSize : quint16 {
    xlPaperDefault = 0, xlPaperLetter, xlPaperLetterSmall, xlPaperTabloid, xlPaperLedger, xlPaperLegal,
    xlPaperStatement, xlPaperExecutive, xlPaperA3, xlPaperA4, xlPaperA4Small, xlPaperA5, xlPaperB4, xlPaperB5,
    xlPaperFolio, xlPaperQuarto, xlPaper10x14, xlPaper11x17, xlPaperNote, xlPaperEnvelope9, xlPaperEnvelope10,
    xlPaperEnvelope11, xlPaperEnvelope12, xlPaperEnvelope14, xlPaperCsheet, xlPaperDsheet, xlPaperEsheet,
    xlPaperEnvelopeDL, xlPaperEnvelopeC5, xlPaperEnvelopeC3, xlPaperEnvelopeC4, xlPaperEnvelopeC6,
    xlPaperEnvelopeC65, xlPaperEnvelopeB4, xlPaperEnvelopeB5, xlPaperEnvelopeB6, xlPaperEnvelopeItaly,
    xlPaperEnvelopeMonarch, xlPaperEnvelopePersonal, xlPaperFanfoldUS, xlPaperFanfoldStdGerman,
    xlPaperFanfoldLegalGerman
};

quint8 underlineCode(TXLFontUnderlineStyle s);
TXLFontUnderlineStyle underlineFromCode(quint8 code);

// The process-wide default colour table (58 entries).
std::array<TColor, 58>& defaultColorTable();
// Nearest entry of the default table over all 58 entries (1..58), and its colour.
TXLColorIndex nearestDefaultColorIndex(TColor c);
TColor defaultColor(TXLColorIndex i);
int borderWidthForWeb(TXLBorderStyle s);

class TXLPalette {
public:
    TXLPalette() { setDefault(); }
    void setDefault();
    int colorCount() const { return int(palette_.size()); }
    TColor color(int i) const;
    void setColor(int i, TColor c);
    TXLColorIndex colorToXLSColorIndex(TColor c) const;
    TColor xlsColorIndexToColorRGB(TXLColorIndex i) const;

private:
    std::vector<TColor> palette_;
    void forgetFound() { found_ = {}; }
    struct Found {
        bool known = false;
        TColor color = 0;
        TXLColorIndex index = 0;
    };
    mutable std::array<Found, 4> found_{};  // the last colours looked up and their indexes
    mutable size_t nextFound_ = 0;
};

struct TNumberFormat {
    quint16 ifmt = 0;
    QString FormatString;
};

class TFormatStrings {
public:
    TFormatStrings();
    int formatsCount() const { return int(formats_.size()); }
    TNumberFormat format(int pos) const;
    int addFormat(const QString& text);
    int addOrFindFormat(const QString& text);
    int addFormatAndIfmt(const QString& text, quint16 ifmt);
    int positionOfIfmt(quint16 ifmt) const;
    int maxIfmt() const { return maxIfmt_; }

private:
    std::vector<TNumberFormat> formats_;
    int maxIfmt_ = 0;
};

// Images in insertion order, equal images found through the hash.
class TVirtualDataTable {
public:
    TVirtualDataTable() : table_(16383) {}
    int addItem(const QByteArray& image);
    int addItemWithDuplicates(const QByteArray& image) { return table_.add(image); }
    int findItem(const QByteArray& image) const;
    int changeItem(const QByteArray& oldImage, const QByteArray& newImage);
    void clear() {
        table_.clear();
        recent_ = {};
    }
    int count() const { return table_.count(); }
    const QByteArray& item(int i) const { return table_.at(i); }

private:
    // The last images found and where: formatting a run of cells meets the same few
    // again and again. Items stay where they are until clear().
    void remember(const QByteArray& image, int i) const;
    mutable std::array<std::pair<QByteArray, int>, 16> recent_{};
    mutable size_t nextRecent_ = 0;
    HashedStringList table_;
};

struct TFontData {
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    TXLFontUnderlineStyle UnderlineStyle = xlFontUnderlineNone;
    TXLFontSSStyle SSStyle = xlFontSSNone;
    quint8 ColorIndex = 57;
    quint16 Height = 10;
    std::array<char16_t, 100> Name{};

    static TFontData defaults();
    QString name() const;
    void setName(const QString& n); // at most 99 characters are kept
    QByteArray image() const;       // 209 bytes
    static TFontData fromImage(const QByteArray& image);
};

class TVirtualFontTable {
public:
    TVirtualFontTable();
    int count() const { return data_.count(); }
    TFontData& loadFontToBuffer(int i);
    TFontData font(int i) const;
    int saveChangedBuffer();
    int saveChangedBufferWithDuplicates();
    void clearBuffer();
    void clear();
    TFontData& buffer() { return font_; }
    // Grows with every clear(): what was found in the table before may be gone.
    int generation() const { return generation_; }

private:
    TVirtualDataTable data_;
    int generation_ = 0;
    TFontData font_;
    QByteArray buffer_;
};

struct TXFData {
    quint16 FontIndex = 0;
    quint16 FormatIndex = 0;
    TCellHAlignment HAlign = xlHAlignGeneral;
    TCellVAlignment VAlign = xlVAlignBottom;
    quint8 Rotation = 0;
    bool Wrap = false;
    TXLPattern FillPattern = xlPatternNone;
    quint8 FgColor = 57, BgColor = 58;
    bool Merge = false;
    quint8 Indent = 0;
    quint8 LeftBorderColor = 58, RightBorderColor = 58, TopBorderColor = 58, BottomBorderColor = 58;
    TXLBorderStyle LeftBorderStyle = bsNone, RightBorderStyle = bsNone, TopBorderStyle = bsNone,
                   BottomBorderStyle = bsNone;
    bool StyleXF = false;
    bool Locked = true;

    QByteArray image() const; // 23 bytes
    static TXFData fromImage(const QByteArray& image);
    bool isPlain() const;
};

class TVirtualXFTable {
public:
    TVirtualXFTable();
    int count() const { return data_.count(); }
    TXFData& loadXFToBuffer(int i);
    TXFData xf(int i) const;
    int saveChangedBuffer();
    int saveChangedBufferWithDuplicates();
    void clearBuffer();
    void clear();
    void updateDefaultIndex();
    int defaultIndex() const { return defaultIndex_; }
    TXFData& buffer() { return xf_; }

    // Outcomes of named format changes: the XF a change made from another, and
    // whether it stored the item. Items never change in place, so an outcome
    // holds until either table is cleared (fonts: a new generation). A change is
    // named by a number (see FormatOp::memo).
    struct FontChange {
        int xf;
        bool store;
    };
    const FontChange* fontChange(int fontGeneration, int from, quint64 change);
    void rememberFontChange(int fontGeneration, int from, quint64 change, FontChange outcome);
    // A number of its own for each font name met, to name changes by.
    quint32 fontNameNumber(const QString& name);

private:
    void checkFontChanges(int fontGeneration);
    QHash<std::pair<int, quint64>, FontChange> fontChanges_;
    QHash<QString, quint32> fontNames_;
    QString lastFontName_;
    quint32 lastFontNameNumber_ = 0;
    int fontChangesGeneration_ = 0;
    TVirtualDataTable data_;
    TXFData xf_;
    QByteArray buffer_;
    QByteArray defaultBuffer_;
    int defaultIndex_ = 0;
};

// Record bodies.
QByteArray fontRecordBody(const TFontData& f);
TFontData fontFromRecordBody(const QByteArray& body);
// The XF body with FontIndex and FormatIndex already mapped to the file's numbers.
QByteArray xfRecordBody(const TXFData& xf);
TXFData xfFromRecordBody(const QByteArray& body);

} // namespace xls
