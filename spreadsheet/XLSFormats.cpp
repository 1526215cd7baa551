/*
 * Holds a workbook's colours, number formats, fonts and cell formats, and turns fonts and cell
 * formats into the bodies of their file records and back. Fonts and cell formats are packed into
 * byte images of fixed length, and a table finds an image by its bytes, so equal formats can share
 * one index. An edit goes through a buffer: load an item or clear the buffer, change the fields,
 * then save, which returns the index to store. Cell formats refer to fonts by index, so clearing
 * the fonts starts a new generation that voids remembered font changes.
 */
#include "spreadsheet/XLSFormats.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace xls {

// The enum value is the position in the table, so the table must keep the enum's order and s must
// be one of its five styles. underlineFromCode is the inverse and has to change with it.
quint8 underlineCode(TXLFontUnderlineStyle s) {
    static const quint8 codes[] = {0x00, 0x01, 0x02, 0x21, 0x22};
    return codes[s];
}

TXLFontUnderlineStyle underlineFromCode(quint8 code) {
    switch (code) {
    case 0x01: return xlFontUnderlineSingle;
    case 0x02: return xlFontUnderlineDouble;
    case 0x21: return xlFontUnderlineSingleAcc;
    case 0x22: return xlFontUnderlineDoubleAcc;
    default: return xlFontUnderlineNone;
    }
}

// Built on first use and handed out by reference, so a change made through it reaches later calls
// of defaultColor, nearestDefaultColorIndex and TXLPalette::setDefault.
std::array<TColor, 58>& defaultColorTable() {
    static std::array<TColor, 58> table = [] {
        // The 56 colours of the format's default palette (RGB), then two black.
        static const quint32 rgb[56] = {
            0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
            0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
            0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
            0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
            0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
            0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
            0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
        std::array<TColor, 58> t{};
        // The table is written as 0xRRGGBB: 0x993366 becomes rgbColor(153, 51, 102).
        for (int i = 0; i < 56; ++i) t[size_t(i)] = rgbColor((rgb[i] >> 16) & 0xFF, (rgb[i] >> 8) & 0xFF, rgb[i] & 0xFF);
        t[56] = t[57] = 0;
        return t;
    }();
    return table;
}

namespace {
// Straight-line distance in RGB space, rounded to a whole number, so close candidates can tie:
// black is 1.73 from (1,1,1) and 2 from (2,0,0), and both count as 2.
long colorDistance(TColor a, TColor b) {
    double dr = double(a & 0xFF) - double(b & 0xFF);
    double dg = double((a >> 8) & 0xFF) - double((b >> 8) & 0xFF);
    double db = double((a >> 16) & 0xFF) - double((b >> 16) & 0xFF);
    return roundEven(std::sqrt(dr * dr + dg * dg + db * db));
}

// Returns an index counted from 1. A later entry has to be strictly nearer to win, so the first of
// equals is taken. A bestDist of -1 means nothing compared yet; with n = 0 the result is 1.
template <class Get>
int nearest(TColor c, int n, Get get) {
    int best = 0;
    long bestDist = -1;
    for (int i = 0; i < n; ++i) {
        long d = colorDistance(c & 0xFFFFFF, get(i));
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best + 1;
}
} // namespace

// Entries 57 and 58 start out black like entry 1, so black gives 1.
TXLColorIndex nearestDefaultColorIndex(TColor c) {
    return nearest(c, 58, [](int i) { return defaultColorTable()[size_t(i)]; });
}

// Index 1 is entry 0 of the table; an index outside 1 to 58 gives 0, which is black.
TColor defaultColor(TXLColorIndex i) {
    if (i < 1 || i > 58) return 0;
    return defaultColorTable()[size_t(i - 1)];
}

int borderWidthForWeb(TXLBorderStyle s) {
    return s == bsThick || s == bsDouble || s == bsMediumDashed || s == bsMediumDashDot || s == bsMediumDashDotDot
               ? 2
               : 1;
}

// ---------------------------------------------------------------- palette
void TXLPalette::setDefault() {
    forgetFound();
    // Copies 57 of the 58 entries, the 56 colours and one black, so later setColor calls leave the
    // shared table alone.
    palette_.assign(defaultColorTable().begin(), defaultColorTable().begin() + 57);
}

TColor TXLPalette::color(int i) const {
    if (i < 0 || i >= colorCount()) listIndexError(i);
    return palette_[size_t(i)];
}

void TXLPalette::setColor(int i, TColor c) {
    if (i < 0 || i >= colorCount()) listIndexError(i);
    palette_[size_t(i)] = c;
    // The new entry may be nearer to a colour already looked up, or the old one no longer near, so
    // remembered answers must go.
    forgetFound();
}

// Answers are kept in a small ring whose slots are overwritten in turn. The method is const but
// writes that ring, so calls on one palette from several threads need a lock.
TXLColorIndex TXLPalette::colorToXLSColorIndex(TColor c) const {
    // Cells in a few colours ask for the same colours again and again.
    for (const Found& f : found_)
        if (f.known && f.color == c) return f.index;
    Found& f = found_[nextFound_];
    nextFound_ = (nextFound_ + 1) % found_.size();
    f = {true, c, nearest(c, colorCount(), [this](int i) { return palette_[size_t(i)]; })};
    return f.index;
}

TColor TXLPalette::xlsColorIndexToColorRGB(TXLColorIndex i) const {
    // Keeps the low 7 bits: 129 becomes 1, the first entry. 0 and numbers past the end of the
    // palette fall through to white.
    int k = (i & 127);
    if (k >= 1 && k <= colorCount()) return palette_[size_t(k - 1)];
    return rgbColor(255, 255, 255); // the automatic background
}

// ---------------------------------------------------------------- number formats
TFormatStrings::TFormatStrings() {
    // The order here sets the positions, which are not the format numbers: ifmt 4 sits at position
    // 26. The escaped question marks keep the compiler from reading a trigraph in the text.
    static const struct {
        quint16 ifmt;
        const char* text;
    } builtIn[36] = {
        {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"},
        {5, "($#,##0_);($#,##0)"}, {6, "($#,##0_);[Red]($#,##0)"},
        {7, "($#,##0.00_);($#,##0.00)"}, {8, "($#,##0.00_);[Red]($#,##0.00)"},
        {9, "0%"}, {10, "0.00%"}, {11, "0.00E+00"}, {12, "# ?/?"}, {13, "# ?\?/?\?"},
        {14, "mm/dd/yy"}, {15, "dd-mmm-yy"}, {16, "dd-mmm"}, {17, "mmm-yy"},
        {18, "h:mm AM/PM"}, {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"}, {22, "mm/dd/yy h:mm"},
        {42, "_($* #,##0_);_($* (#,##0);_($* \"-\"_);_(@_)"},
        {41, "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)"},
        {44, "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"?\?_);_(@_)"},
        {43, "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"?\?_);_(@_)"},
        {4, "#,##0.00"}, {37, "(#,##0_);(#,##0)"}, {38, "(#,##0_);[Red](#,##0)"},
        {39, "(#,##0.00_);(#,##0.00)"}, {40, "(#,##0.00_);[Red](#,##0.00)"},
        {45, "mm:ss"}, {46, "[h]:mm:ss"}, {47, "mm:ss.0"}, {48, "##0.0E+0"}, {49, "@"}};
    for (const auto& b : builtIn) formats_.push_back({b.ifmt, QString::fromLatin1(b.text)});
    maxIfmt_ = 49;
}

TNumberFormat TFormatStrings::format(int pos) const {
    if (pos < 0 || pos >= formatsCount()) listIndexError(pos);
    return formats_[size_t(pos)];
}

// Added formats are numbered from 164, just past the range of isBuiltInFormat: the first gets
// max(49 + 1, 164) = 164, the next 165. The result is the position in the list, not this number.
int TFormatStrings::addFormat(const QString& text) {
    int ifmt = std::max(maxIfmt_ + 1, 164);
    maxIfmt_ = ifmt;
    formats_.push_back({quint16(ifmt), text});
    return formatsCount() - 1;
}

// The text must match exactly, so codes that differ in letter case become two entries. Returns a
// position, like addFormat.
int TFormatStrings::addOrFindFormat(const QString& text) {
    for (int i = 0; i < formatsCount(); ++i)
        if (formats_[size_t(i)].FormatString == text) return i;
    return addFormat(text);
}

// A number already in the list keeps its position and takes the new text, so a built-in format can
// be redefined without moving the others.
int TFormatStrings::addFormatAndIfmt(const QString& text, quint16 ifmt) {
    int pos = positionOfIfmt(ifmt);
    if (pos >= 0) {
        formats_[size_t(pos)].FormatString = text;
        return pos;
    }
    formats_.push_back({ifmt, text});
    // Keeps addFormat from giving this number out again: after ifmt 200 it goes on with 201.
    if (ifmt > maxIfmt_) maxIfmt_ = ifmt;
    return formatsCount() - 1;
}

int TFormatStrings::positionOfIfmt(quint16 ifmt) const {
    for (int i = 0; i < formatsCount(); ++i)
        if (formats_[size_t(i)].ifmt == ifmt) return i;
    return -1;
}

// ---------------------------------------------------------------- data table
int TVirtualDataTable::findItem(const QByteArray& image) const {
    // An empty image marks an unused slot, so it must not match here; otherwise a search for an
    // empty image would return that slot's number.
    for (const auto& [im, i] : recent_)
        if (!im.isEmpty() && im == image) return i;
    const int i = table_.indexByKey(image);
    // A miss is not remembered, as addItem may add the same image right after and a stored -1
    // would hide it.
    if (i >= 0) remember(image, i);
    return i;
}

void TVirtualDataTable::remember(const QByteArray& image, int i) const {
    recent_[nextRecent_] = {image, i};
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
}

int TVirtualDataTable::addItem(const QByteArray& image) {
    int i = findItem(image);
    if (i < 0) remember(image, i = table_.add(image));
    return i;
}

// The old item stays as it is, because other cells may share its index. The changed format gets
// the index of an equal item or of a new one.
int TVirtualDataTable::changeItem(const QByteArray& oldImage, const QByteArray& newImage) {
    if (oldImage == newImage) return findItem(oldImage);
    return addItem(newImage);
}

// ---------------------------------------------------------------- fonts
TFontData TFontData::defaults() {
    TFontData f;
    f.setName("Arial");
    return f;
}

QString TFontData::name() const {
    QString s;
    for (char16_t c : Name) {
        if (!c) break;
        s += QChar(c);
    }
    return s;
}

// The whole array is cleared first, since image() includes the unused places and equal names must
// give equal bytes. At most 99 characters are copied, which leaves a zero at the end for name() to
// stop at.
void TFontData::setName(const QString& n) {
    Name.fill(0);
    for (qsizetype i = 0; i < n.size() && i < 99; ++i) Name[size_t(i)] = n[i].unicode();
}

// The key of a font in its table: 9 bytes of attributes, then 100 characters of 2 bytes, low byte
// first, so 9 + 200 = 209. A field left out here would make fonts that differ in it share one
// item.
QByteArray TFontData::image() const {
    QByteArray b(209, '\0');
    char* p = b.data();
    p[0] = char(Bold);
    p[1] = char(Italic);
    p[2] = char(Underline);
    p[3] = char(StrikeOut);
    p[4] = char(UnderlineStyle);
    p[5] = char(SSStyle);
    p[6] = char(ColorIndex);
    p[7] = char(Height & 0xFF);
    p[8] = char(Height >> 8);
    for (size_t i = 0; i < Name.size(); ++i) {
        p[9 + 2 * i] = char(Name[i] & 0xFF);
        p[10 + 2 * i] = char(Name[i] >> 8);
    }
    return b;
}

// The reverse of image(): the offsets must match, and im must have the full length, as nothing is
// checked here.
TFontData TFontData::fromImage(const QByteArray& im) {
    TFontData f;
    f.Bold = im[0];
    f.Italic = im[1];
    f.Underline = im[2];
    f.StrikeOut = im[3];
    f.UnderlineStyle = TXLFontUnderlineStyle(im[4]);
    f.SSStyle = TXLFontSSStyle(im[5]);
    f.ColorIndex = quint8(im[6]);
    f.Height = getWord(im, 7);
    const auto* p = reinterpret_cast<const uchar*>(im.constData()) + 9;
    for (size_t i = 0; i < f.Name.size(); ++i) f.Name[i] = char16_t(p[2 * i] | (p[2 * i + 1] << 8));
    return f;
}

// The buffer is empty at this point, so the save adds the default font as the first item.
TVirtualFontTable::TVirtualFontTable() {
    clearBuffer();
    saveChangedBuffer();
}

// The reference is to the table's one buffer: change it and save before the next load or
// clearBuffer, which overwrite it.
TFontData& TVirtualFontTable::loadFontToBuffer(int i) {
    buffer_ = data_.item(i);
    font_ = TFontData::fromImage(buffer_);
    return font_;
}

TFontData TVirtualFontTable::font(int i) const { return TFontData::fromImage(data_.item(i)); }

// An empty buffer_ marks a new font; otherwise it holds the image as loaded or last saved. The
// index returned can differ from the one loaded, so the caller has to store it.
int TVirtualFontTable::saveChangedBuffer() {
    QByteArray im = font_.image();
    int i = buffer_.isEmpty() ? data_.addItem(im) : data_.changeItem(buffer_, im);
    buffer_ = im;
    return i;
}

int TVirtualFontTable::saveChangedBufferWithDuplicates() {
    buffer_ = font_.image();
    return data_.addItemWithDuplicates(buffer_);
}

void TVirtualFontTable::clearBuffer() {
    buffer_.clear();
    font_ = TFontData::defaults();
}

void TVirtualFontTable::clear() {
    data_.clear();
    // Old font indexes mean nothing after this; the new number lets TVirtualXFTable see that
    // results it kept are stale.
    ++generation_;
    clearBuffer();
}

// ---------------------------------------------------------------- XF
QByteArray TXFData::image() const {
    // fromImage reads these bytes by position, so a new field needs a place in both and a larger
    // length.
    const quint8 bytes[23] = {quint8(FontIndex & 0xFF), quint8(FontIndex >> 8), quint8(FormatIndex & 0xFF),
                              quint8(FormatIndex >> 8), quint8(HAlign), quint8(VAlign), Rotation, quint8(Wrap),
                              quint8(FillPattern), FgColor, BgColor, quint8(Merge), Indent, LeftBorderColor,
                              RightBorderColor, TopBorderColor, BottomBorderColor, quint8(LeftBorderStyle),
                              quint8(RightBorderStyle), quint8(TopBorderStyle), quint8(BottomBorderStyle),
                              quint8(StyleXF), quint8(Locked)};
    return QByteArray(reinterpret_cast<const char*>(bytes), 23);
}

TXFData TXFData::fromImage(const QByteArray& im) {
    TXFData x;
    x.FontIndex = getWord(im, 0);
    x.FormatIndex = getWord(im, 2);
    auto u = [&](int i) { return quint8(im[i]); };
    x.HAlign = TCellHAlignment(u(4));
    x.VAlign = TCellVAlignment(u(5));
    x.Rotation = u(6);
    x.Wrap = u(7);
    x.FillPattern = TXLPattern(u(8));
    x.FgColor = u(9);
    x.BgColor = u(10);
    x.Merge = u(11);
    x.Indent = u(12);
    x.LeftBorderColor = u(13);
    x.RightBorderColor = u(14);
    x.TopBorderColor = u(15);
    x.BottomBorderColor = u(16);
    x.LeftBorderStyle = TXLBorderStyle(u(17));
    x.RightBorderStyle = TXLBorderStyle(u(18));
    x.TopBorderStyle = TXLBorderStyle(u(19));
    x.BottomBorderStyle = TXLBorderStyle(u(20));
    x.StyleXF = u(21);
    x.Locked = u(22);
    return x;
}

// An unlocked cell is not plain, as locked is the normal state. Font, alignment, rotation and
// colours are not looked at, so a cell that differs just in those still counts as plain.
bool TXFData::isPlain() const {
    return FormatIndex == 0 && !Wrap && !Merge && FillPattern == xlPatternNone && Indent == 0 && Locked &&
           LeftBorderStyle == bsNone && RightBorderStyle == bsNone && TopBorderStyle == bsNone &&
           BottomBorderStyle == bsNone;
}

// The default format becomes item 0, and loading it back gives defaultBuffer_ its image.
TVirtualXFTable::TVirtualXFTable() {
    clearBuffer();
    saveChangedBuffer();
    defaultIndex_ = 0;
    loadXFToBuffer(0);
    defaultBuffer_ = buffer_;
}

TXFData& TVirtualXFTable::loadXFToBuffer(int i) {
    buffer_ = data_.item(i);
    xf_ = TXFData::fromImage(buffer_);
    return xf_;
}

TXFData TVirtualXFTable::xf(int i) const { return TXFData::fromImage(data_.item(i)); }

// Works as in the font table: the result may be another index than the one loaded, and items in
// use are not altered.
int TVirtualXFTable::saveChangedBuffer() {
    QByteArray im = xf_.image();
    int i = buffer_.isEmpty() ? data_.addItem(im) : data_.changeItem(buffer_, im);
    buffer_ = im;
    return i;
}

int TVirtualXFTable::saveChangedBufferWithDuplicates() {
    buffer_ = xf_.image();
    return data_.addItemWithDuplicates(buffer_);
}

void TVirtualXFTable::clearBuffer() {
    buffer_.clear();
    xf_ = TXFData();
}

void TVirtualXFTable::clear() {
    data_.clear();
    clearBuffer();
    // The remembered outcomes were found for the old table. The default format is not put back
    // here; updateDefaultIndex does that.
    fontChanges_.clear();
}

// Must run before each use of fontChanges_, since its entries hold for a single font generation.
void TVirtualXFTable::checkFontChanges(int fontGeneration) {
    if (fontGeneration != fontChangesGeneration_) fontChanges_.clear();
    fontChangesGeneration_ = fontGeneration;
}

// Null means the outcome is not known yet; the caller works it out and hands it to
// rememberFontChange. The pointer leads into the table, so use it before the next call that
// changes fontChanges_.
const TVirtualXFTable::FontChange* TVirtualXFTable::fontChange(int fontGeneration, int from, quint64 change) {
    checkFontChanges(fontGeneration);
    auto it = fontChanges_.constFind({from, change});
    return it == fontChanges_.constEnd() ? nullptr : &*it;
}

void TVirtualXFTable::rememberFontChange(int fontGeneration, int from, quint64 change, FontChange outcome) {
    checkFontChanges(fontGeneration);
    fontChanges_.insert({from, change}, outcome);
}

quint32 TVirtualXFTable::fontNameNumber(const QString& name) {
    // Cells in a row mostly name the same font.
    if (lastFontNameNumber_ && name == lastFontName_) return lastFontNameNumber_;
    auto it = fontNames_.constFind(name);
    // Numbers start at 1, which leaves 0 in lastFontNameNumber_ to mean that no name was looked up
    // yet. The first name gets 1, the second 2.
    if (it == fontNames_.constEnd()) it = fontNames_.insert(name, quint32(fontNames_.size() + 1));
    lastFontName_ = name;
    lastFontNameNumber_ = *it;
    return *it;
}

// After a clear and refill the default format can stand at another index, or be absent, in which
// case it is added.
void TVirtualXFTable::updateDefaultIndex() {
    QByteArray def = TXFData().image();
    int i = data_.findItem(def);
    defaultIndex_ = i >= 0 ? i : data_.addItem(def);
}

// ---------------------------------------------------------------- record bodies
QByteArray fontRecordBody(const TFontData& f) {
    QByteArray b;
    // The record counts height in twentieths: a Height of 10 is written as 200.
    putWord(b, quint16(f.Height * 20));
    putWord(b, quint16((f.Italic ? 0x0002 : 0) | (f.StrikeOut ? 0x0008 : 0)));
    putWord(b, quint16(colorIndexToIcv(f.ColorIndex)));
    putWord(b, f.Bold ? 700 : 400);
    putWord(b, f.SSStyle);
    quint8 ul = underlineCode(f.UnderlineStyle);
    // An underlined font without a style would otherwise be written with no underline, so it gets
    // the single one.
    if (f.Underline && f.UnderlineStyle == xlFontUnderlineNone) ul = 0x01;
    b.append(char(ul)).append('\0').append('\1').append('\0');
    QString name = f.name();
    // The name's length fits one byte because setName stops at 99 characters. The 1 after it marks
    // two-byte characters, the flag that fontFromRecordBody tests.
    b.append(char(name.size())).append('\1');
    b.append(wideToBytes(name));
    return b;
}

TFontData fontFromRecordBody(const QByteArray& record) {
    // A short record reads as if the missing bytes were zero.
    QByteArray body = record;
    if (body.size() < 16) body.resize(16, '\0');
    TFontData f;
    // Heights become whole numbers: 205 / 20 = 10.25 gives 10.
    f.Height = quint16(roundEven(getWord(body, 0) / 20.0));
    quint16 grbit = getWord(body, 2);
    f.Italic = grbit & 0x0002;
    f.StrikeOut = grbit & 0x0008;
    f.ColorIndex = quint8(icvToColorIndex(getWord(body, 4)));
    f.Bold = getWord(body, 6) == 700;
    f.SSStyle = TXLFontSSStyle(getWord(body, 8));
    quint8 ul = quint8(body[10]);
    f.UnderlineStyle = underlineFromCode(ul);
    // A code that underlineFromCode doesn't know still counts as underlined, with the style none;
    // fontRecordBody then writes it as single.
    f.Underline = ul != 0;
    bool wide = quint8(body[15]) & 1;
    // The stated length is cut to what the record holds: 20 bytes with wide characters have room
    // for (20 - 16) / 2 = 2, even if byte 14 says 5.
    int n = std::min<int>(quint8(body[14]), int(body.size() - 16) / (wide ? 2 : 1));
    QString name;
    for (int i = 0; i < n; ++i)
        name += wide ? QChar(char16_t(getWord(body, 16 + 2 * i))) : QChar(uchar(body[16 + i]));
    f.setName(name);
    return f;
}

// Packs a cell format into 20 bytes. xfFromRecordBody takes the same bits apart, so a change of
// layout concerns both.
QByteArray xfRecordBody(const TXFData& x) {
    QByteArray b;
    putWord(b, x.FontIndex);
    putWord(b, x.FormatIndex);
    // A style sets bit 2 and fills the upper 12 bits with ones; a cell format leaves these at
    // zero.
    putWord(b, quint16((x.Locked ? 1 : 0) | (x.StyleXF ? 0x0004 | 0xFFF0 : 0)));
    putWord(b, quint16((x.HAlign & 7) | (x.Wrap ? 8 : 0) | ((x.VAlign & 7) << 4) | (x.Rotation << 8)));
    putWord(b, quint16((x.Indent & 15) | (x.Merge ? 0x20 : 0) | 0x0400));
    // Four bits a side, from left in the lowest to bottom in the highest: the value 1 on each side
    // gives 0x1111.
    putWord(b, quint16((x.LeftBorderStyle & 15) | ((x.RightBorderStyle & 15) << 4) | ((x.TopBorderStyle & 15) << 8) |
                       ((x.BottomBorderStyle & 15) << 12)));
    // A side without a line is written with colour 0, so its colour does not survive saving and
    // reading. The mask keeps a colour within its 7 bits, clear of its neighbour.
    auto icvIf = [](bool has, int c) { return has ? quint32(colorIndexToIcv(c) & 0x7F) : 0u; };
    putWord(b, quint16(icvIf(x.LeftBorderStyle != bsNone, x.LeftBorderColor) |
                       (icvIf(x.RightBorderStyle != bsNone, x.RightBorderColor) << 7)));
    putDWord(b, icvIf(x.TopBorderStyle != bsNone, x.TopBorderColor) |
                    (icvIf(x.BottomBorderStyle != bsNone, x.BottomBorderColor) << 7) |
                    (quint32(x.FillPattern & 0x3F) << 26));
    // In a solid fill the colour that shows is held in BgColor here but in the record's first
    // colour field, so the two trade places. xfFromRecordBody swaps them back.
    int pat = x.FillPattern == xlPatternSolid ? x.BgColor : x.FgColor;
    int bg = x.FillPattern == xlPatternSolid ? x.FgColor : x.BgColor;
    putWord(b, quint16((colorIndexToIcv(pat) & 0x7F) | ((colorIndexToIcv(bg) & 0x7F) << 7)));
    return b;
}

TXFData xfFromRecordBody(const QByteArray& record) {
    QByteArray body = record;
    // The fields below reach up to byte 19, so a short record is filled with zeros before they are
    // read.
    if (body.size() < 20) body.resize(20, '\0');
    TXFData x;
    x.FontIndex = getWord(body, 0);
    x.FormatIndex = getWord(body, 2);
    quint16 w4 = getWord(body, 4), w6 = getWord(body, 6), w8 = getWord(body, 8), w10 = getWord(body, 10),
            w12 = getWord(body, 12), w18 = getWord(body, 18);
    quint32 d14 = getDWord(body, 14);
    x.Locked = w4 & 1;
    x.StyleXF = w4 & 4;
    x.HAlign = TCellHAlignment(w6 & 7);
    x.Wrap = w6 & 8;
    x.VAlign = TCellVAlignment((w6 >> 4) & 7);
    x.Rotation = quint8(w6 >> 8);
    x.Indent = quint8(w8 & 15);
    // Not taken from the record, although xfRecordBody writes a bit for it.
    x.Merge = false;
    x.LeftBorderStyle = TXLBorderStyle(w10 & 15);
    x.RightBorderStyle = TXLBorderStyle((w10 >> 4) & 15);
    x.TopBorderStyle = TXLBorderStyle((w10 >> 8) & 15);
    x.BottomBorderStyle = TXLBorderStyle((w10 >> 12) & 15);
    x.LeftBorderColor = quint8(icvToColorIndex(w12 & 0x7F));
    x.RightBorderColor = quint8(icvToColorIndex((w12 >> 7) & 0x7F));
    x.TopBorderColor = quint8(icvToColorIndex(d14 & 0x7F));
    x.BottomBorderColor = quint8(icvToColorIndex((d14 >> 7) & 0x7F));
    x.FillPattern = TXLPattern((d14 >> 26) & 0x3F);
    int pat = icvToColorIndex(w18 & 0x7F), bg = icvToColorIndex((w18 >> 7) & 0x7F);
    // Needs FillPattern, so it must come after the pattern has been read.
    if (x.FillPattern == xlPatternSolid) std::swap(pat, bg);
    x.FgColor = quint8(pat);
    x.BgColor = quint8(bg);
    return x;
}

} // namespace xls
