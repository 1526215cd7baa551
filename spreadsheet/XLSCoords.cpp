/*
 * Converts between A1 text, which counts from 1, and row and column numbers from 0, and keeps
 * lists of rectangles in step when rows, columns or blocks move. A range list is cut at the list
 * separator, each piece is split at its colon into corners, and each corner into letters and a row
 * number; a failure passes up as false or null. Moves treat rows and columns as separate axes and
 * clip or drop rectangles at the sheet's edge.
 */
#include "spreadsheet/XLSCoords.h"

#include "spreadsheet/XLSBase.h"

#include <algorithm>

namespace xls {

// The letters form a base 26 without a zero digit, hence the n - 1. Column 27 gives n = 28: first
// B with n = 1 left, then A, so AB. A negative column gives an empty string.
QString columnToLetters(int column) {
    QString s;
    int n = column + 1;
    while (n > 0) {
        int r = (n - 1) % 26;
        s.prepend(QChar('A' + r));
        n = (n - 1) / 26;
    }
    return s;
}

// Reverses columnToLetters: AB gives 1, then 1 * 26 + 2 = 28, so column 27. On failure column
// keeps its old value.
bool lettersToColumn(const QString& text, int& column) {
    QString t = text.toUpper();
    if (t.isEmpty()) return false;
    long v = 0;
    for (QChar c : t) {
        if (c < 'A' || c > 'Z') return false;
        v = v * 26 + (c.unicode() - 'A' + 1);
        // Stops long text before v can overflow. The bound lies far above the sheet's last column,
        // so success does not imply validCol.
        if (v > 1'000'000) return false;
    }
    column = int(v - 1);
    return true;
}

bool parseCell(const QString& text, TCellCoord& cell) {
    QString t = text.toUpper();
    qsizetype i = 0;
    quint8 flags = 0;
    if (i < t.size() && t[i] == '$') {
        flags |= 1;
        ++i;
    }
    qsizetype start = i;
    while (i < t.size() && t[i] >= 'A' && t[i] <= 'Z') ++i;
    int col;
    if (!lettersToColumn(t.mid(start, i - start), col)) return false;
    if (i < t.size() && t[i] == '$') {
        flags |= 2;
        ++i;
    }
    // The number must fill the rest of the text: A and A1B both fail, and cell stays unchanged.
    bool ok;
    int row = t.mid(i).toInt(&ok);
    if (!ok) return false;
    cell.Column = quint8(col);
    cell.Row = quint16(row - 1);
    cell.RelativeFlags = flags;
    return true;
}

bool parseRange(const QString& text, TRangeRect& rect) {
    TCellCoord a, b;
    qsizetype colon = text.indexOf(':');
    if (colon < 0) {
        if (!parseCell(text, a)) return false;
        b = a;
    } else if (!parseCell(text.left(colon), a) || !parseCell(text.mid(colon + 1), b)) {
        return false;
    }
    rect.RowFrom = a.Row;
    rect.RowTo = b.Row;
    rect.ColumnFrom = a.Column;
    rect.ColumnTo = b.Column;
    // Two bits per corner: A1:$B$2 gives 3 * 4 + 0 = 12. The single cell $A1 serves as both
    // corners and gives 1 * 4 + 1 = 5.
    rect.RelativeFlags = quint8(b.RelativeFlags * 4 + a.RelativeFlags);
    return true;
}

void TCellCoords::remove(int i) {
    if (i < 0 || i >= itemsCount()) listIndexError(i);
    items_.erase(items_.begin() + i);
}

TCellCoord TCellCoords::item(int i) const {
    if (i < 0 || i >= itemsCount()) listIndexError(i);
    return items_[size_t(i)];
}

void TRangeRects::addRect(int rowFrom, int rowTo, int colFrom, int colTo) {
    rects_.push_back({quint16(rowFrom), quint16(rowTo), quint8(colFrom), quint8(colTo), 0});
}

// RelativeFlags stay as they were. A bad index raises an error here, whereas deleteRect ignores
// it.
void TRangeRects::setRect(int i, int rowFrom, int rowTo, int colFrom, int colTo) {
    if (i < 0 || i >= rectsCount()) listIndexError(i);
    auto& r = rects_[size_t(i)];
    r.RowFrom = quint16(rowFrom);
    r.RowTo = quint16(rowTo);
    r.ColumnFrom = quint8(colFrom);
    r.ColumnTo = quint8(colTo);
}

void TRangeRects::deleteRect(int i) {
    if (i >= 0 && i < rectsCount()) rects_.erase(rects_.begin() + i);
}

TRangeRect TRangeRects::rect(int i) const {
    if (i < 0 || i >= rectsCount()) listIndexError(i);
    return rects_[size_t(i)];
}

// Where rectangles overlap, the latest in the list wins, as the loop runs on after a match.
// Without a match rect is untouched.
bool TRangeRects::findRectContainingCellCoord(int row, int column, TRangeRect& rect) const {
    bool found = false;
    for (const auto& r : rects_)
        if (row >= r.RowFrom && row <= r.RowTo && column >= r.ColumnFrom && column <= r.ColumnTo) {
            rect = r;
            found = true;
        }
    return found;
}

namespace {
// One axis of a block move; false drops the rectangle.
bool moveSpan(int& from, int& to, int a, int b, int c, int maxIndex) {
    const int d = c - a;
    bool fromIn = from >= a && from <= b;
    bool toIn = to >= a && to <= b;
    int nf = from, nt = to;
    if (fromIn) {
        nf = from + d;
        if (nf < 0) nf = 0;
        if (nf > maxIndex) return false;
    }
    if (toIn) {
        nt = to + d;
        if (nt < 0) return false;
        if (nt > maxIndex) nt = maxIndex;
    }
    // With neither end inside the block, the span is cut where the moved lines land: 10..20 with
    // block 30..32 going to 15 becomes 10..14.
    if (!fromIn && !toIn) {
        if (c >= nf && c <= nt) {
            nt = c - 1;
            if (nt < 0 || nt > maxIndex) return false;
        }
        if (b + d >= nf && b + d <= nt) {
            nf = b + d + 1;
            if (nf < 0 || nf > maxIndex) return false;
        }
        int lo = std::min(c, a), hi = std::max(c, a);
        if (nf >= lo && nf <= hi && nt >= lo && nt <= hi) return false;
    }
    // The ends move separately and can cross: 5..10 with block 5..6 going to 20 would become
    // 20..10, so it is dropped.
    if (nt < nf) return false;
    from = nf;
    to = nt;
    return true;
}
} // namespace

void TRangeRects::moveRows(int first, int last, int dest) {
    // Runs backwards so that an erase does not shift rectangles still to be visited.
    for (int i = rectsCount() - 1; i >= 0; --i) {
        auto& r = rects_[size_t(i)];
        int f = r.RowFrom, t = r.RowTo;
        if (!moveSpan(f, t, first, last, dest, 65535)) rects_.erase(rects_.begin() + i);
        else {
            r.RowFrom = quint16(f);
            r.RowTo = quint16(t);
        }
    }
}

void TRangeRects::moveColumns(int first, int last, int dest) {
    for (int i = rectsCount() - 1; i >= 0; --i) {
        auto& r = rects_[size_t(i)];
        int f = r.ColumnFrom, t = r.ColumnTo;
        if (!moveSpan(f, t, first, last, dest, 255)) rects_.erase(rects_.begin() + i);
        else {
            r.ColumnFrom = quint8(f);
            r.ColumnTo = quint8(t);
        }
    }
}

void TRangeRects::internalShift(int top, int bottom, int left, int right, int destTop, int destLeft, bool move) {
    const int dr = destTop - top, dc = destLeft - left;
    for (int i = rectsCount() - 1; i >= 0; --i) {
        TRangeRect r = rects_[size_t(i)];
        // A rectangle that sticks out of the block stays as it is.
        if (!(r.RowFrom >= top && r.RowTo <= bottom && r.ColumnFrom >= left && r.ColumnTo <= right)) continue;
        int rf = r.RowFrom + dr, rt = r.RowTo + dr, cf = r.ColumnFrom + dc, ct = r.ColumnTo + dc;
        bool valid = true;
        if (rf < 0) rf = 0;
        if (rf >= 65536) valid = false;
        if (rt < 0) valid = false;
        if (rt > 65535) rt = 65535;
        if (cf < 0) cf = 0;
        if (cf >= 256) valid = false;
        if (ct < 0) valid = false;
        if (ct > 255) ct = 255;
        TRangeRect n{quint16(rf), quint16(rt), quint8(cf), quint8(ct), r.RelativeFlags};
        if (move) {
            if (valid) rects_[size_t(i)] = n;
            else rects_.erase(rects_.begin() + i);
        } else if (valid) {
            // Copies land behind the falling index, so a copy is not copied again.
            rects_.push_back(n);
        }
    }
}

std::unique_ptr<TRangeRects> parseRangeList(const QString& text) {
    // The added separator closes the last piece like the others. Empty text yields one empty
    // piece, which fails.
    QString t = text.toUpper() + QChar(listSeparator());
    auto out = std::make_unique<TRangeRects>();
    qsizetype from = 0;
    for (;;) {
        qsizetype at = t.indexOf(QChar(listSeparator()), from);
        if (at < 0) break;
        TRangeRect r;
        if (!parseRange(t.mid(from, at - from), r)) return nullptr;
        out->addRect(r.RowFrom, r.RowTo, r.ColumnFrom, r.ColumnTo);
        from = at + 1;
    }
    return out;
}

std::unique_ptr<TRangeRects> parseRangeListOrRaise(const QString& text) {
    auto r = parseRangeList(text);
    if (!r) throw EXLSError(EXLS_BADROWCOL);
    return r;
}

} // namespace xls
