#pragma once
// Cell coordinates, rectangles and their A1 text; the shifts of rectangles when
// rows, columns or cell blocks move.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace xls {

struct TCellCoord {
    quint16 Row = 0;
    quint8 Column = 0;
    quint8 RelativeFlags = 0; // bit 0 column absolute, bit 1 row absolute
};

struct TRangeRect {
    quint16 RowFrom = 0, RowTo = 0;
    quint8 ColumnFrom = 0, ColumnTo = 0;
    quint8 RelativeFlags = 0; // bits 0-1 first cell, bits 2-3 last cell
};

QString columnToLetters(int column);
bool lettersToColumn(const QString& text, int& column);
bool parseCell(const QString& text, TCellCoord& cell);
bool parseRange(const QString& text, TRangeRect& rect);

class TCellCoords {
public:
    void add(quint16 row, quint8 column) { items_.push_back({row, column, 0}); }
    void remove(int i);
    void addCellCoords(const TCellCoords& other) { items_.insert(items_.end(), other.items_.begin(), other.items_.end()); }
    int itemsCount() const { return int(items_.size()); }
    TCellCoord item(int i) const;

private:
    std::vector<TCellCoord> items_;
};

class TRangeRects {
public:
    virtual ~TRangeRects() = default;
    void addRect(int rowFrom, int rowTo, int colFrom, int colTo);
    void addRectRec(const TRangeRect& r) { rects_.push_back(r); }
    void addRangeRects(const TRangeRects& other) { rects_.insert(rects_.end(), other.rects_.begin(), other.rects_.end()); }
    void setRect(int i, int rowFrom, int rowTo, int colFrom, int colTo);
    void deleteRect(int i);
    void clearRects() { rects_.clear(); }
    int rectsCount() const { return int(rects_.size()); }
    TRangeRect rect(int i) const;
    bool findRectContainingCellCoord(int row, int column, TRangeRect& rect) const;

    // Block moves of rows or columns (first..last to dest).
    void moveRows(int first, int last, int dest);
    void moveColumns(int first, int last, int dest);
    // Cell block moved (or copied) to a destination corner.
    void internalShift(int top, int bottom, int left, int right, int destTop, int destLeft, bool move);

protected:
    std::vector<TRangeRect> rects_;
};

// Parses a list of ranges separated by the list separator; null on failure.
std::unique_ptr<TRangeRects> parseRangeList(const QString& text);
// The same, raising EXLS_BADROWCOL on failure.
std::unique_ptr<TRangeRects> parseRangeListOrRaise(const QString& text);

} // namespace xls
