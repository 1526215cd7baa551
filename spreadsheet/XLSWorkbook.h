#pragma once
// The workbook model: a workbook owns its sheets and the shared format tables;
// a sheet owns its cells, rows, columns, ranges, page setup, pictures,
// validations and comments. Every cell, row and column is a formatted item whose
// look is an index into the shared XF table.
//
// Items are temporary until stored: the getters Cells/Rows/Columns return the
// stored item of a place, or a fresh temporary item owned by the collection
// (freeing the previous temporary one). A writer that changes an item stores it,
// unless it leaves the value at its unstored default; the stored item then
// belongs to the collection until it is cleared or the sheet is freed.
#include "spreadsheet/XLSBase.h"
#include "spreadsheet/XLSCoords.h"
#include "spreadsheet/XLSDisplay.h"
#include "spreadsheet/XLSFormats.h"
#include "spreadsheet/XLSLinkTable.h"
#include "spreadsheet/XLSNotes.h"
#include "spreadsheet/XLSValue.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace xls {

class TSheet;
class TWorkbook;
class TCustomXLSItems;

struct TCommonWorkbookCellData {
    TVirtualFontTable* FontTable = nullptr;
    TVirtualXFTable* XFTable = nullptr;
    TFormatStrings* FormatStringsTable = nullptr;
    TXLPalette* Palette = nullptr;
    TXLSProcessingState ProcessingState = TXLSProcessingState::psNothing;
};

// One change of an item's format: applied to the XF, or to the font the XF names.
struct FormatOp {
    enum Kind { Xf, Border, Font, FontColorRGB } kind = Xf;
    std::function<bool(TXFData&)> xf;     // changes the XF; false when it already held the value
    std::function<bool(TFontData&)> font; // changes the font; false when already so
    bool store = true;                    // store unless the value is the unstored default
    bool selfOnly = false;                // rows and columns do not pass it on to their cells
    // For a change that depends only on the format it meets: names the change,
    // so that its outcome from one XF is looked up the next time (0: none). The
    // kind of change in the high bits, its value in the low ones.
    quint64 memo = 0;
};

class TCustomXLSItem {
public:
    explicit TCustomXLSItem(TCustomXLSItems* owner); // never null
    virtual ~TCustomXLSItem() = default;
    bool stored() const { return stored_; }
    int xfTableIndex() const { return xfIndex_; }
    void setXFTableIndex(int i);
    int formatIndex() const { return xfIndex_; } // the raw XF index, as xfTableIndex
    void setFormatIndex(int i) { setXFTableIndex(i); }
    int fontTableIndex() const;
    TXFData xf() const;
    TFontData font() const;

    // Format writers.
    void setFillPatternBGColorIndex(TXLColorIndex c);
    void setFillPatternFGColorIndex(TXLColorIndex c);
    void setFillPatternBGColorRGB(TColor c);
    void setFillPatternFGColorRGB(TColor c);
    void setFillPattern(TXLPattern p);
    void setHAlign(TCellHAlignment a);
    void setVAlign(TCellVAlignment a);
    void setMerged(bool m);
    void setWrap(bool w);
    void setRotation(quint8 r);
    void setIndent(quint8 i);
    void setLocked(bool l);
    void setBorderColorIndex(TCellBorderIndex edge, TXLColorIndex c);
    void setBorderColorRGB(TCellBorderIndex edge, TColor c);
    void setBorderStyle(TCellBorderIndex edge, TXLBorderStyle s);
    void setFormatStringIndex(int pos);
    void setFontBold(bool b);
    void setFontItalic(bool b);
    void setFontUnderline(bool b);
    void setFontStrikeOut(bool b);
    void setFontUnderlineStyle(TXLFontUnderlineStyle s);
    void setFontSSStyle(TXLFontSSStyle s);
    void setFontName(const QString& n);
    void setFontColorIndex(TXLColorIndex c);
    void setFontColorRGB(TColor c);
    void setFontHeight(quint16 h);

    // Format readers.
    TXLColorIndex fillPatternBGColorIndex() const { return xf().BgColor; }
    TXLColorIndex fillPatternFGColorIndex() const { return xf().FgColor; }
    TColor fillPatternBGColorRGB() const;
    TColor fillPatternFGColorRGB() const;
    TXLPattern fillPattern() const { return xf().FillPattern; }
    TCellHAlignment hAlign() const { return xf().HAlign; }
    TCellVAlignment vAlign() const { return xf().VAlign; }
    bool merged() const { return xf().Merge; }
    bool wrap() const { return xf().Wrap; }
    quint8 rotation() const { return xf().Rotation; }
    quint8 indent() const { return xf().Indent; }
    bool locked() const { return xf().Locked; }
    TXLColorIndex borderColorIndex(int edge) const;
    TXLBorderStyle borderStyle(int edge) const;
    int formatStringIndex() const { return xf().FormatIndex; }
    bool fontBold() const { return font().Bold; }
    bool fontItalic() const { return font().Italic; }
    bool fontUnderline() const { return font().Underline; }
    bool fontStrikeOut() const { return font().StrikeOut; }
    TXLFontUnderlineStyle fontUnderlineStyle() const { return font().UnderlineStyle; }
    TXLFontSSStyle fontSSStyle() const { return font().SSStyle; }
    QString fontName() const { return font().name(); }
    TXLColorIndex fontColorIndex() const { return font().ColorIndex; }
    TColor fontColorRGB() const;
    quint16 fontHeight() const { return font().Height; }

    void applyToSelf(const FormatOp& op);

protected:
    friend class TCustomXLSItems;
    friend class TCells;
    friend class TCustomRowCols;
    virtual void applyFormat(const FormatOp& op);
    void store();
    virtual QByteArray key() const = 0;
    // hashKey(key()); items of a fixed key shape hash it in place.
    virtual quint32 keyHash() const { return hashKey(key()); }

    TCommonWorkbookCellData* common() const;

    TCustomXLSItems* owner_;
    int xfIndex_ = 0;
    bool stored_ = false;
};

class TCustomXLSItems {
public:
    // tableSize: the buckets of the key table, for as many items as the kind can have.
    TCustomXLSItems(TSheet* sheet, int tableSize);
    virtual ~TCustomXLSItems() = default;
    int count() const { return items_.count(); }
    TCustomXLSItem* itemAt(int i) const { return items_.at(i); }
    TSheet* sheet() const { return sheet_; }
    TCommonWorkbookCellData* common() const { return common_; }
    virtual void storeItem(TCustomXLSItem* item);
    int indexOfItem(const TCustomXLSItem* item) const { return items_.indexByKey(item->key()); }
    bool preventStore = false;

protected:
    TCustomXLSItem* find(const QByteArray& key) const { return items_.itemByKey(key); }
    void removeAt(int pos) { items_.takeAt(pos); }
    HashedList<TCustomXLSItem> items_;
    std::unique_ptr<TCustomXLSItem> tmp_;
    TSheet* sheet_;
    TCommonWorkbookCellData* common_;
};

inline TCommonWorkbookCellData* TCustomXLSItem::common() const { return owner_->common(); }

// ------------------------------------------------------------------ cells
class TCells;

// A cell lives in its sheet's cell store: its value packed beside its place, a text
// and the tag strings (F formula, H hyperlink, L hyperlink kind, R rich format) in
// the store's string lists.
class TCell : public TCustomXLSItem {
public:
    TCell(TCells* owner, int row, int col);
    ~TCell() override;
    TCell(const TCell&) = delete;
    TCell& operator=(const TCell&) = delete;
    int row() const { return row_; }
    int col() const { return col_; }
    XLSValue value() const;
    // The text of a wide string value, without copying it (null for other values).
    const QString* text() const;
    void setValue(const XLSValue& v);
    // Formula text; the cell keeps it in the process code page, as the file's texts.
    QString formula() const { return ansiToWide(taggedGet(tags(), "F")); }
    bool hasFormula() const { return tags_ && !taggedGet(tags(), "F").isEmpty(); }
    void setFormula(const QString& f);
    QString hyperlink() const { return tags_ ? bytesToWide(taggedGet(tags(), "H")) : QString(); }
    void setHyperlink(const QString& h);
    TCellHyperlinkType hyperlinkType() const;
    void setHyperlinkType(TCellHyperlinkType t);
    QByteArray richFormat() const { return tags_ ? taggedGet(tags(), "R") : QByteArray(); }
    void setRichFormat(const QByteArray& r);
    QString valueAsString() const;
    // What valueAsString() renders with when the cell's number format is f.
    display::CellText textMaker(const TNumberFormat& f) const;
    void clear();
    // Cell copy: value, attributes and format; stored when the source is.
    void copyContentFrom(const TCell& source);

protected:
    QByteArray key() const override;

private:
    friend class TCells;
    enum class Holds : quint8 { Nothing, Number, Integer, Text, Bytes };
    TCells& cells() const;
    const QByteArray& tags() const;
    void setTags(const QByteArray& t);
    void assign(const XLSValue& v);
    void release();

    VarKind kind_ = VarKind::Empty;
    Holds holds_ = Holds::Nothing;
    quint16 row_, col_;
    quint32 tags_ = 0; // place + 1 in the store's tag strings; 0: none
    union {
        double number;
        qint64 integer;
        quint32 place; // in the store's texts or byte strings
    } v_{};
};

// Strings kept by place; a released place is given out again.
template <class T>
class StringPlaces {
public:
    quint32 put(T s) {
        if (free_.empty()) {
            items_.push_back(std::move(s));
            return quint32(items_.size() - 1);
        }
        const quint32 p = free_.back();
        free_.pop_back();
        items_[p] = std::move(s);
        return p;
    }
    const T& at(quint32 p) const { return items_[p]; }
    T& at(quint32 p) { return items_[p]; }
    void release(quint32 p) {
        items_[p] = T();
        free_.push_back(p);
    }

private:
    std::vector<T> items_;
    std::vector<quint32> free_;
};

// The cells of a sheet, by value in blocks. Each cell found by its place through
// an open-addressed table; items in the order they were stored. Until a cell is
// removed or moved, that order is the order of the blocks' slots; after it a list
// of slots keeps it. The one new cell not stored yet sits in a slot of its own,
// given to the next new cell unless stored first (as a new cell of cell() was
// before: valid until the next call).
class TCells : public TCustomXLSItems {
public:
    explicit TCells(TSheet* sheet);
    ~TCells() override;
    int count() const { return ordered_ ? int(order_.size()) : int(slots_) - (pending_ != kNone); }
    TCell* item(int i) const;
    TCell* cell(int row, int col);
    TCell* findCell(int row, int col) const;
    void clearCellsRange(int top, int bottom, int left, int right);
    void moveCellsRange(int top, int bottom, int left, int right, int destTop, int destLeft);
    void copyCellsRange(int top, int bottom, int left, int right, int destTop, int destLeft);
    void removeCell(TCell* c);
    static QByteArray cellKey(int row, int col);
    void storeItem(TCustomXLSItem* item) override;

    void shiftCells(int top, int bottom, int left, int right, int destTop, int destLeft, bool move, bool ranges);

private:
    friend class TCell;
    static constexpr quint32 kNone = 0xFFFFFFFF;
    static constexpr int kBlockBits = 10;
    struct Block;
    TCell* at(quint32 slot) const;
    quint32 newSlot();
    void ensureOrdered();
    // Removes the stored cells that `take` accepts, keeping the others' order.
    template <class Take>
    void removeCells(Take take);
    static quint32 keyOf(const TCell& c) { return quint32(c.row_) << 8 | c.col_; }
    quint32 lookup(quint32 key) const;
    void index(quint32 slot);
    void unindex(quint32 slot);
    void put(quint32 slot);
    void flushRun();

    std::vector<std::unique_ptr<Block>> blocks_;
    quint32 slots_ = 0;        // slots made, in every state
    quint32 pending_ = kNone;  // the new cell not stored yet
    bool ordered_ = false;     // order_ holds the order
    std::vector<quint32> order_, free_;
    std::vector<quint32> table_; // slot + 1 of a cell, 0: empty
    quint32 indexed_ = 0;
    qint64 highestKey_ = -1; // no cell indexed has a higher key
    // Cells mostly come in order: the slots runBegin_ up to runEnd_, stored one
    // after the other each with a key above all before, are found by halves and
    // go into the table only when a cell comes out of order or leaves. Every key
    // in the table is below the run's.
    quint32 runBegin_ = 0, runEnd_ = 0;
    StringPlaces<QString> texts_;
    StringPlaces<QByteArray> bytes_, tags_;
};

// ------------------------------------------------------------------ rows and columns
class TCustomRowCol : public TCustomXLSItem {
public:
    TCustomRowCol(TCustomXLSItems* owner, int index, bool isRow);
    int index() const { return index_; }
    quint8 outlineLevel() const { return outlineLevel_; }
    bool changed() const { return changed_; }
    bool sizeChanged() const { return sizeChanged_; }
    bool hidden() const { return hidden_; }
    void setHidden(bool h);
    void incOutlineLevel();
    void decOutlineLevel();
    double size() const { return size_; }
    int sizePx() const { return sizePx_; }
    void setSize(double s);
    void setSizePx(int px);
    void resetDefaults();

protected:
    void applyFormat(const FormatOp& op) override;
    QByteArray key() const override;
    friend class TCustomRowCols;
    quint8 outlineLevel_ = 0;
    double size_ = 0;
    int sizePx_ = 0;
    bool hidden_ = false;
    quint16 index_;
    bool changed_ = false, sizeChanged_ = false;
    bool isRow_;
};

class TRow : public TCustomRowCol {
public:
    TRow(TCustomXLSItems* owner, int index) : TCustomRowCol(owner, index, true) {}
    double height() const { return size_; }
    void setHeight(double pt) { setSize(pt); }
    int heightPx() const { return sizePx_; }
    void setHeightPx(int px) { setSizePx(px); }
    int visibleHeightPx() const { return hidden_ ? 0 : sizePx_; }
    double visibleHeight() const { return hidden_ ? 0 : size_; }
    void autoFit() { sizeChanged_ = false; }
    void clear();
};

class TColumn : public TCustomRowCol {
public:
    TColumn(TCustomXLSItems* owner, int index) : TCustomRowCol(owner, index, false) {}
    double width() const { return size_; }
    void setWidth(double chars) { setSize(chars); }
    int widthPx() const { return sizePx_; }
    void setWidthPx(int px) { setSizePx(px); }
    int visibleWidthPx() const { return hidden_ ? 0 : sizePx_; }
    double visibleWidth() const { return hidden_ ? 0 : size_; }
    void clear();
};

class TCustomRowCols : public TCustomXLSItems {
public:
    TCustomRowCols(TSheet* sheet, bool rows) : TCustomXLSItems(sheet, rows ? 0x3FFF : 0xFF), rows_(rows) {}
    TCustomRowCol* item(int i) const { return static_cast<TCustomRowCol*>(itemAt(i)); }
    TCustomRowCol* findItem(int index) const;
    TCustomRowCol* get(int index);
    // Block shift of items (and their cells), moving or copying.
    void shift(int from, int to, int dest, bool move);
    void clearSpan(int from, int to);
    int maxIndex() const { return rows_ ? 65535 : 255; }

protected:
    bool rows_;
};

class TRows : public TCustomRowCols {
public:
    explicit TRows(TSheet* sheet) : TCustomRowCols(sheet, true) {}
    TRow* row(int index) { return static_cast<TRow*>(get(index)); }
    TRow* find(int index) const { return static_cast<TRow*>(findItem(index)); }
    void clearRows(int top, int bottom) { clearSpan(top, bottom); }
    void deleteRows(int top, int bottom);
    void insertRows(int rowAfter, int count);
    void copyRows(int top, int bottom, int destTop) { shift(top, bottom, destTop, false); }
    void moveRows(int top, int bottom, int destTop) { shift(top, bottom, destTop, true); }
};

class TColumns : public TCustomRowCols {
public:
    explicit TColumns(TSheet* sheet) : TCustomRowCols(sheet, false) {}
    TColumn* column(int index) { return static_cast<TColumn*>(get(index)); }
    TColumn* find(int index) const { return static_cast<TColumn*>(findItem(index)); }
    void clearColumns(int left, int right) { clearSpan(left, right); }
    void deleteColumns(int left, int right);
    void insertColumns(int columnAfter, int count);
    void copyColumns(int left, int right, int destLeft) { shift(left, right, destLeft, false); }
    void moveColumns(int left, int right, int destLeft) { shift(left, right, destLeft, true); }
    void autoFit(int leftColumn, int rightColumn, int topRow, int bottomRow, int maxWidthPx);
    void autoFit(int leftColumn, int rightColumn, int maxWidthPx) { autoFit(leftColumn, rightColumn, 0, 65535, maxWidthPx); }
    void autoFit(int leftColumn, int rightColumn) { autoFit(leftColumn, rightColumn, 0, 65535, 10000); }
    void autoFit() { autoFit(0, 255, 0, 65535, 10000); }
};

// ------------------------------------------------------------------ ranges
class TRange : public TRangeRects {
public:
    explicit TRange(TSheet* sheet) : sheet_(sheet) {}
    static std::unique_ptr<TRange> createFromA1Ref(TSheet* sheet, const QString& a1);
    TSheet* sheet() const { return sheet_; }
    const QString& name() const { return name_; }
    void setName(const QString& n);
    bool merged() const { return merged_; }
    bool empty() const { return rects_.empty(); }
    void clear();
    void mergeCells();
    void unMergeCells();
    void bordersOutline(TXLColorIndex color, TXLBorderStyle style);
    void bordersEdge(TXLColorIndex color, TXLBorderStyle style, TCellBorderIndex edge);
    void bordersOutlineRGB(TColor color, TXLBorderStyle style);
    void bordersEdgeRGB(TColor color, TXLBorderStyle style, TCellBorderIndex edge);

    void setValue(const XLSValue& v);
    void setFormula(const QString& f);
    void setHyperlink(const QString& h);
    void setHyperlinkType(TCellHyperlinkType t);
    // Applies a format writer to every cell of the range.
    void format(const std::function<void(TCell&)>& writer);
    void setMergedFlag(bool m) { merged_ = m; }

private:
    void walk(const std::function<bool(TCell&)>& fn); // false stops
    TSheet* sheet_;
    QString name_;
    bool merged_ = false;
};

class TRanges {
public:
    explicit TRanges(TSheet* sheet) : sheet_(sheet) {}
    TRange* add();
    TRange* addFromA1Ref(const QString& a1);
    int rangesCount() const { return int(items_.size()); }
    TRange* item(int i) const;

private:
    TSheet* sheet_;
    std::vector<std::unique_ptr<TRange>> items_;
};

// ------------------------------------------------------------------ page setup, pictures, view
class TPageSetup {
public:
    explicit TPageSetup(TSheet* sheet);
    TRange& printArea() { return *printArea_; }
    const TRange& printArea() const { return *printArea_; }
    void printTitleRows(int from, int to) { PrintRowsOnEachPageFrom = from; PrintRowsOnEachPageTo = to; }
    void printTitleColumns(int from, int to) { PrintColumnsOnEachPageFrom = from; PrintColumnsOnEachPageTo = to; }
    void copyFrom(const TPageSetup& other);

    int PrintRowsOnEachPageFrom = -1, PrintRowsOnEachPageTo = -1;
    int PrintColumnsOnEachPageFrom = -1, PrintColumnsOnEachPageTo = -1;
    TXLPaperSize PaperSize = xlPaperDefault;
    bool Zoom = true;
    quint16 Scale = 100;
    quint16 StartPageNum = 65535;
    quint16 FitPagesWidth = 1, FitPagesHeight = 1;
    TXLSPrintOrder PrintPagesOrder = xlDownOver;
    TXLSPageOrientation Orientation = xlPortrait;
    double HeaderMargin = 0.5, FooterMargin = 0.5, TopMargin = 1.0, BottomMargin = 1.0, LeftMargin = 0.8,
           RightMargin = 0.8;
    bool BlackAndWhite = false, Draft = false, PrintGrid = false, PrintRowColLabels = false,
         CenterHorizontally = false, CenterVertically = false;
    QString HeaderText, HeaderTextRight, HeaderTextLeft, FooterText, FooterTextRight, FooterTextLeft;
    bool RowGroupAtTop = false, ColumnGroupAtLeft = false;

private:
    std::unique_ptr<TRange> printArea_;
};

enum TXLSImageType { xlimgNone, xlimgBMP, xlimgJPG, xlimgPNG, xlimgWMF, xlimgEMF };

class TXLSImage {
public:
    TXLSImage(const QByteArray& fileName, int leftColumn, int topRow, int rightColumn, int bottomRow);
    TXLSImage(QByteArray imageData, int leftColumn, int topRow, int rightColumn, int bottomRow, bool fromStream);
    static std::unique_ptr<TXLSImage> createPx(const QByteArray& fileName, int leftColumn, int topRow,
                                               int leftOffsetPx, int topOffsetPx, int widthPx, int heightPx);
    static std::unique_ptr<TXLSImage> createFromStreamPx(QByteArray data, int leftColumn, int topRow,
                                                         int leftOffsetPx, int topOffsetPx, int widthPx,
                                                         int heightPx);
    const QByteArray& fileName() const { return fileName_; }
    int leftColumn() const { return leftColumn_; }
    int topRow() const { return topRow_; }
    int rightColumn() const { return rightColumn_; }
    int bottomRow() const { return bottomRow_; }
    int stretchToWidthPx() const { return stretchW_; }
    int stretchToHeightPx() const { return stretchH_; }
    int leftColumnOffsetPx() const { return leftOff_; }
    int topRowOffsetPx() const { return topOff_; }
    const QByteArray& imageData() const { return data_; }
    bool hasImageData() const { return hasData_; }
    TXLSImageType imageType();
    int blipType() const { return blipType_; }
    // Writes the picture to a file; with autoExtension the kind's extension is appended.
    void saveAs(const QString& fileName, bool autoExtension);

private:
    QByteArray bytes() const;
    QByteArray fileName_;
    int leftColumn_, topRow_, rightColumn_, bottomRow_;
    int stretchW_ = 0, stretchH_ = 0, leftOff_ = 0, topOff_ = 0;
    QByteArray data_;
    bool hasData_ = false;
    TXLSImageType type_ = xlimgNone;
    int blipType_ = 1;
};

class TXLSImages {
public:
    TXLSImage* add(const QByteArray& fileName, int leftColumn, int topRow);
    TXLSImage* addStretch(const QByteArray& fileName, int leftColumn, int topRow, int rightColumn, int bottomRow);
    TXLSImage* addFromStream(QIODevice& stream, qint64 from, qint64 bytes, int leftColumn, int topRow);
    TXLSImage* addStretchFromStream(QIODevice& stream, qint64 from, qint64 bytes, int leftColumn, int topRow,
                                    int rightColumn, int bottomRow);
    TXLSImage* addPx(const QByteArray& fileName, int leftColumn, int topRow, int leftOffsetPx, int topOffsetPx);
    TXLSImage* addStretchPx(const QByteArray& fileName, int leftColumn, int topRow, int leftOffsetPx,
                            int topOffsetPx, int widthPx, int heightPx);
    TXLSImage* addFromStreamPx(QIODevice& stream, qint64 from, qint64 bytes, int leftColumn, int topRow,
                               int leftOffsetPx, int topOffsetPx);
    TXLSImage* addStretchFromStreamPx(QIODevice& stream, qint64 from, qint64 bytes, int leftColumn, int topRow,
                                      int leftOffsetPx, int topOffsetPx, int widthPx, int heightPx);
    TXLSImage* addItem(std::unique_ptr<TXLSImage> image);
    void remove(int index);
    void clear() { items_.clear(); }
    int count() const { return int(items_.size()); }
    TXLSImage* item(int i) const;

private:
    std::vector<std::unique_ptr<TXLSImage>> items_;
};

struct TSheetWindowOptions {
    bool DisplayGrids = true, DisplayRightToLeft = false, DisplayRowColHeaders = true, DisplayZero = true;
    TCellCoord FreezePoint{};
    quint8 ZoomPercent = 100;
    bool PageBreakPreview = false;
};

// ------------------------------------------------------------------ sheets
class TSheet {
public:
    explicit TSheet(TWorkbook* wbk);
    ~TSheet();
    TWorkbook* workbook() const { return wbk_; }
    TCells& cells() { return *cells_; }
    TCell* cell(int row, int col) { return cells_->cell(row, col); }
    TColumns& columns() { return *columns_; }
    TRows& rows() { return *rows_; }
    TRanges& ranges() { return *ranges_; }
    TPageSetup& pageSetup() { return *pageSetup_; }
    TCellCoords& pageBreaks() { return pageBreaks_; }
    TXLSImages& images() { return images_; }
    TCellValidations& cellValidations() { return validations_; }
    TCellComments& cellComments() { return comments_; }
    const QString& name() const { return name_; }
    void setName(const QString& n);
    int index() const { return index_; }
    bool selected() const { return selected_; }
    void setSelected(bool s) { selected_ = s; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    TCommonWorkbookCellData* common() const;

    bool getUsedRect(TRangeRect& rect) const;
    bool findMergedRectContainingCellCoord(int row, int column, TRangeRect& rect) const;
    bool findMergedRectContainingCell(const TCell& c, TRangeRect& rect) const {
        return findMergedRectContainingCellCoord(c.row(), c.col(), rect);
    }
    void groupRows(int from, int to);
    void unGroupRows(int from, int to);
    void groupColumns(int from, int to);
    void unGroupColumns(int from, int to);

    // Protection and view.
    bool isProtected() const { return protectHash_ != 0; }
    quint16 protectPasswordHash() const { return protectHash_; }
    void setProtectPasswordHash(quint16 h) { protectHash_ = h; }
    quint16 protectMode() const { return protectMode_; }
    void setProtectMode(quint16 m) { protectMode_ = m; }
    void protect(const QByteArray& password) { protectWithMode(password, 17408); }
    void protectWithMode(const QByteArray& password, quint16 mode);
    bool unProtect(const QByteArray& password);
    void unProtectWithoutPassword();
    void freeze(int row, int column);
    void unFreeze() { freeze(0, 0); }
    TSheetWindowOptions WindowOptions;

    void copyContentFrom(TSheet& source); // sheet copy

    // The used area or a rectangle as an HTML page or separated text (XLSWriterHTML.cpp);
    // a sheet without cells writes nothing and makes no file.
    void saveAsHTML(const QString& fileName);
    void saveToStreamAsHTML(QIODevice& stream);
    void saveRectAsHTML(const QString& fileName, const TRangeRect& rect);
    void saveRectToStreamAsHTML(QIODevice& stream, const TRangeRect& rect);
    void saveAsTXT(const QString& fileName, TTXTFileType type);
    void saveToStreamAsTXT(QIODevice& stream, TTXTFileType type);
    void saveRectAsTXT(const QString& fileName, TTXTFileType type, const TRangeRect& rect);
    void saveRectToStreamAsTXT(QIODevice& stream, TTXTFileType type, const TRangeRect& rect);

private:
    friend class TSheets;
    TWorkbook* wbk_;
    std::unique_ptr<TCells> cells_;
    std::unique_ptr<TColumns> columns_;
    std::unique_ptr<TRows> rows_;
    std::unique_ptr<TRanges> ranges_;
    int index_ = -1;
    QString name_;
    std::unique_ptr<TPageSetup> pageSetup_;
    TCellCoords pageBreaks_;
    TXLSImages images_;
    quint16 protectHash_ = 0, protectMode_ = 17408;
    TCellValidations validations_;
    TCellComments comments_;
    bool visible_ = true, selected_ = false;
};

class TSheets {
public:
    explicit TSheets(TWorkbook* wbk) : wbk_(wbk) {}
    TSheet* sheet(int i) const;
    TSheet* operator[](int i) const { return sheet(i); }
    int count() const { return int(sheets_.size()); }
    TSheet* add(const QString& name);
    TSheet* addTo(int destInd, const QString& name);
    void move(int sourceInd, int destInd);
    TSheet* copy(int sourceInd, int destInd, const QString& newName);
    void remove(int ind);
    void removeByName(const QString& name);
    void clear() { sheets_.clear(); }
    // Throws EXLSError when the name may not be given to a sheet.
    void checkName(const QString& name) const;

private:
    void renumber();
    TWorkbook* wbk_;
    std::vector<std::unique_ptr<TSheet>> sheets_;
};

class TWorkbook {
public:
    explicit TWorkbook(int sheetCount = 1);
    ~TWorkbook();
    TSheets& sheets() { return *sheets_; }
    const TSheets& sheets() const { return *sheets_; }
    TFormatStrings& formatStrings() { return *formats_; }
    TVirtualFontTable& fontTable() { return *fonts_; }
    TVirtualXFTable& xfTable() { return *xfs_; }
    TXLSLinkTable& linkTable() { return *linkTable_; }
    TXLPalette& palette() { return *palette_; }
    TCommonWorkbookCellData* common() { return &common_; }
    void clear();
    TSheet* sheetByName(const QString& name) const;
    void setProcessingState(TXLSProcessingState s) { common_.ProcessingState = s; }

    bool isProtected() const { return protectHash_ != 0; }
    quint16 protectPasswordHash() const { return protectHash_; }
    void setProtectPasswordHash(quint16 h) { protectHash_ = h; }
    void protect(const QByteArray& password);
    bool unProtect(const QByteArray& password);
    void unProtectWithoutPassword() { protectHash_ = 0; }

private:
    std::unique_ptr<TFormatStrings> formats_;
    std::unique_ptr<TVirtualFontTable> fonts_;
    std::unique_ptr<TVirtualXFTable> xfs_;
    std::unique_ptr<TXLSLinkTable> linkTable_;
    std::unique_ptr<TXLPalette> palette_;
    TCommonWorkbookCellData common_;
    quint16 protectHash_ = 0;
    std::unique_ptr<TSheets> sheets_;
};

} // namespace xls
