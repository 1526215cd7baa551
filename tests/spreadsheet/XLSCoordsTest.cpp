/*
 * Checks how cell addresses and range lists are read from text, and how lists of rectangles are
 * searched, copied and moved. Rows and columns count from 0 in the parsed results, while the text
 * counts rows from 1.
 */
#include "spreadsheet/XLSBase.h"
#include "spreadsheet/XLSCoords.h"

#include <gtest/gtest.h>

using namespace xls;

TEST(XlsCoords, ColumnLetters) {
    // Letters have no zero digit, so 26 is "AA", not "BA". "IV" is 9 * 26 + 22 - 1 = 255.
    const std::pair<int, const char*> cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {255, "IV"}};
    for (auto [n, s] : cases) {
        EXPECT_EQ(columnToLetters(n), s);
        int c;
        ASSERT_TRUE(lettersToColumn(QString(s).toLower(), c));
        EXPECT_EQ(c, n);
    }
    int c;
    EXPECT_FALSE(lettersToColumn("", c));
    EXPECT_FALSE(lettersToColumn("A1", c));
}

TEST(XlsCoords, CellsAndRanges) {
    TCellCoord cell;
    ASSERT_TRUE(parseCell("b3", cell));
    EXPECT_EQ(cell.Row, 2);
    EXPECT_EQ(cell.Column, 1);
    EXPECT_EQ(cell.RelativeFlags, 0);
    ASSERT_TRUE(parseCell("$B$3", cell));
    EXPECT_EQ(cell.RelativeFlags, 3);
    // Out-of-range input still parses and wraps: row 0 becomes 65535, and column 256 ("IW")
    // becomes 0.
    ASSERT_TRUE(parseCell("A0", cell));
    EXPECT_EQ(cell.Row, 65535);
    ASSERT_TRUE(parseCell("IW1", cell));
    EXPECT_EQ(cell.Column, 0);
    TRangeRect r;
    ASSERT_TRUE(parseRange("A1:B2", r));
    EXPECT_EQ(r.RelativeFlags, 0);
    ASSERT_TRUE(parseRange("$A$1:B$2", r));
    // A set bit marks a "$". The first corner gives 3, the second has only its row fixed, 2
    // shifted by two bits = 8, together 11.
    EXPECT_EQ(r.RelativeFlags, 11);
    setListSeparator(',');
    EXPECT_EQ(parseRangeList(""), nullptr);
    EXPECT_EQ(parseRangeList("A1,"), nullptr);
    auto l = parseRangeList("A1,B2:C3");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->rectsCount(), 2);
    EXPECT_THROW(parseRangeListOrRaise("A1,,B2"), EXLSError);
}

TEST(XlsCoords, RowMovesAndContainment) {
    TRangeRects rs;
    rs.addRect(7, 9, 0, 0);
    rs.addRect(5, 6, 0, 0);
    rs.moveRows(5, 6, 10);
    ASSERT_EQ(rs.rectsCount(), 1);
    EXPECT_EQ(rs.rect(0).RowFrom, 10);
    EXPECT_EQ(rs.rect(0).RowTo, 11);
    TRangeRects two;
    two.addRect(0, 5, 0, 5);
    two.addRect(2, 3, 2, 3);
    TRangeRect found;
    ASSERT_TRUE(two.findRectContainingCellCoord(2, 2, found));
    // Both rectangles hold the cell; the inner one, added later, is returned.
    EXPECT_EQ(found.RowFrom, 2);
    EXPECT_FALSE(two.findRectContainingCellCoord(9, 9, found));
    TRangeRects cp;
    cp.addRect(1, 2, 1, 2);
    cp.internalShift(0, 3, 0, 3, 10, 10, false);
    ASSERT_EQ(cp.rectsCount(), 2);
    EXPECT_EQ(cp.rect(1).RowFrom, 11);
    // With true the rectangle itself moves instead of being copied: column 1 + 255 = 256. The copy
    // at row 11 lies outside the source area and stays.
    cp.internalShift(0, 3, 0, 3, 0, 255, true);
    EXPECT_EQ(cp.rectsCount(), 1); // pushed past column 255: dropped
}
