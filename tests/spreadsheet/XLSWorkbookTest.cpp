/*
 * Exercises the workbook model in memory, without saving or opening files. Most tests share a
 * fixture that holds a new file object, its workbook and its first sheet, and they change cells,
 * rows, columns, ranges and sheets to check what is stored, shared or refused. Two larger tests
 * repeat the changes on a std::map and compare the whole cell store with it. The library settings,
 * which file objects share, have a test of their own.
 */
#include "spreadsheet/XLSFile.h"
#include "spreadsheet/XLSRichText.h"
#include "spreadsheet/XLSUnits.h"
#include "spreadsheet/XLSWorkbook.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace xls;

namespace {
class XlsModelTest : public ::testing::Test {
protected:
    // The order of the members matters: wb is taken from file and s from wb, and C++ initialises
    // members in the order they are declared.
    TXLSFile file;
    TWorkbook& wb = file.workbook();
    TSheet* s = wb.sheets()[0];
};
} // namespace

// Asking for a cell gives a temporary one, and the sheet stores it only once a write changes
// something. Setting a property to the value it already has, or setting the null value, leaves the
// store empty.
TEST_F(XlsModelTest, TemporaryCellsBecomeStoredOnlyWhenWritten) {
    s->cell(5, 3);
    TCell* c = s->cell(6, 3);
    EXPECT_EQ(s->cells().count(), 0);
    c->setFillPattern(xlPatternNone);
    c->setHAlign(xlHAlignGeneral);
    c->setValue(XLSValue::null());
    EXPECT_EQ(s->cells().count(), 0);
    // A default-constructed value differs from the null value above: setting it does store the
    // cell.
    c->setValue(XLSValue());
    EXPECT_EQ(s->cells().count(), 1);
    s->cell(1, 1)->setFontBold(true);
    EXPECT_EQ(s->cells().count(), 2);
    // Columns run from 0 to 255 and rows from 0 to 65535, so 256 is the first column refused and
    // the next line takes the last valid cell.
    EXPECT_THROW(s->cell(0, 256), EXLSError);
    EXPECT_NO_THROW(s->cell(65535, 255));
}

// Cells refer to entries in a shared format table. A change looks for an equal entry before adding
// one, which is why undoing bold returns to the first index.
TEST_F(XlsModelTest, FormatsAreSharedAndReversible) {
    TCell* a = s->cell(0, 0);
    const int start = a->xfTableIndex();
    a->setFontBold(true);
    EXPECT_NE(a->xfTableIndex(), start);
    a->setFontBold(false);
    EXPECT_EQ(a->xfTableIndex(), start);
    const int before = wb.xfTable().count();
    s->cell(1, 0)->setWrap(true);
    s->cell(2, 0)->setWrap(true);
    // Two cells with the same change add one entry between them, not two.
    EXPECT_EQ(wb.xfTable().count(), before + 1);
    s->cell(3, 0)->setIndent(20);
    // An indent above the limit is cut to 15 and not refused.
    EXPECT_EQ(s->cell(3, 0)->indent(), 15);
    TCell* f = s->cell(4, 0);
    const int xf = f->xfTableIndex();
    // Indexes start at 0, so the count itself is the first invalid one. The refused call must
    // leave the cell's format as it was.
    EXPECT_THROW(f->setFormatStringIndex(wb.formatStrings().formatsCount()), std::out_of_range);
    EXPECT_EQ(f->xfTableIndex(), xf);
}

// A date gives a cell a date format only if the cell has none of its own: the first cell gets
// format 13, while the second keeps the format 1 chosen before.
TEST_F(XlsModelTest, DatesTakeTheDateFormatOnce) {
    TCell* c = s->cell(0, 0);
    c->setValue(XLSValue::fromDate(QDate(2025, 1, 2)));
    EXPECT_EQ(c->formatStringIndex(), 13);
    TCell* d = s->cell(1, 0);
    d->setFormatStringIndex(1);
    d->setValue(XLSValue::fromDate(QDate(2025, 1, 2)));
    EXPECT_EQ(d->formatStringIndex(), 1);
}

TEST_F(XlsModelTest, ValueLimits) {
    TCell* c = s->cell(0, 0);
    EXPECT_NO_THROW(c->setValue(XLSValue::fromString(QString(65535, 'a'))));
    try {
        c->setValue(XLSValue::fromString(QString(65536, 'a')));
        FAIL();
    } catch (const EXLSError& e) {
        EXPECT_STREQ(e.what(), "Invalid cell value or type.");
    }
    // The refused text of 65536 characters must not have touched the cell, which still holds the
    // 65535 characters set before.
    EXPECT_EQ(c->value().textLength(), 65535);
    EXPECT_THROW(c->setValue(XLSValue::refused(VarKind::UInt64)), EXLSError);
}

TEST_F(XlsModelTest, SheetNames) {
    TWorkbook three(3);
    EXPECT_EQ(three.sheets()[2]->name(), "Sheet3");
    EXPECT_TRUE(three.sheets()[0]->selected());
    EXPECT_THROW(three.sheets().add("Sheet2"), EXLSError);
    EXPECT_THROW(three.sheets().add("   "), EXLSError);
    // An empty name has an error code of its own, unlike the names refused for their characters or
    // as duplicates.
    try {
        three.sheets().add(QString());
        FAIL();
    } catch (const EXLSError& e) {
        EXPECT_EQ(e.code(), EXLS_BADSHEETNAMELENGTH);
    }
    // Giving a sheet the name it already has also counts as a duplicate.
    EXPECT_THROW(three.sheets()[0]->setName("Sheet1"), EXLSError);
    EXPECT_THROW(three.sheets()[3], std::out_of_range);
    // Moves the last sheet to the front, after which its index must follow its new place.
    three.sheets().move(2, 0);
    EXPECT_EQ(three.sheets()[0]->name(), "Sheet3");
    EXPECT_EQ(three.sheets()[0]->index(), 0);
}

// Names the file format forbids are refused where they are given, for every way a
// sheet gets a name, and names on the edge of the rule pass.
TEST_F(XlsModelTest, SheetNamesTheFileFormatForbidsAreRefused) {
    const QString refused[] = {QString(32, 'x'), QString(256, 'x'), "Ocak:Şubat", "Satış\\2024", "Alış/Satış",
                               "Ne?", "Tümü*", "[Liste]", "Liste]", "'Kasa", "Kasa'", "'"};
    for (const QString& name : refused) {
        TWorkbook wb(2);
        // The three attempts are adding, renaming and copying a sheet.
        for (auto attempt : {0, 1, 2}) {
            try {
                if (attempt == 0) wb.sheets().add(name);
                else if (attempt == 1) wb.sheets()[1]->setName(name);
                else wb.sheets().copy(0, 1, name);
                ADD_FAILURE() << "accepted " << name.toStdString() << " in attempt " << attempt;
            } catch (const EXLSError& e) {
                EXPECT_EQ(e.code(), EXLS_BADSHEETNAME) << name.toStdString();
                EXPECT_STREQ(e.what(), "Invalid or duplicated sheet name.");
            }
        }
        // None of the three refusals may leave a half-made sheet behind or change the name of the
        // second one.
        EXPECT_EQ(wb.sheets().count(), 2);
        EXPECT_EQ(wb.sheets()[1]->name(), "Sheet2");
    }
    // These are just within the rule: exactly 31 characters, and an apostrophe inside the name and
    // not at its edge.
    const QString accepted[] = {QString(31, 'x'), "Ali'nin Hesabı", QString::fromUtf8("Şube Ödemeleri (2024)"),
                                "Ocak-Şubat", "A.B,C;D=E"};
    TWorkbook wb(1);
    for (const QString& name : accepted) EXPECT_NO_THROW(wb.sheets().add(name)) << name.toStdString();
}

TEST_F(XlsModelTest, NewCellsInheritRowAndColumnFormats) {
    s->rows().row(2)->setFontBold(true);
    s->columns().column(4)->setHAlign(xlHAlignCenter);
    // Where a formatted row and a formatted column cross, the new cell takes the changed property
    // of each: bold from the row, centring from the column.
    TCell* both = s->cell(2, 4);
    EXPECT_TRUE(both->fontBold());
    EXPECT_EQ(both->hAlign(), xlHAlignCenter);
    TCell* rowOnly = s->cell(2, 1);
    // With only the row formatted, the cell uses the row's own table entry and not a copy.
    EXPECT_EQ(rowOnly->xfTableIndex(), s->rows().row(2)->xfTableIndex());
    s->cell(4, 0)->setValue(XLSValue::fromInt(1));
    s->rows().row(4)->setFillPattern(xlPatternSolid);
    // Formatting a row also reaches the cells already stored in it, not just those made later.
    EXPECT_EQ(s->cell(4, 0)->fillPattern(), xlPatternSolid);
}

TEST_F(XlsModelTest, UsedRectAndRanges) {
    s->cell(3, 7)->setValue(XLSValue::fromInt(1));
    s->cell(10, 2)->setValue(XLSValue::fromInt(2));
    TRangeRect r;
    ASSERT_TRUE(s->getUsedRect(r));
    // The rectangle spans both cells, (3,7) and (10,2), although neither lies on its top left
    // corner.
    EXPECT_EQ(r.RowFrom, 3);
    EXPECT_EQ(r.RowTo, 10);
    EXPECT_EQ(r.ColumnFrom, 2);
    EXPECT_EQ(r.ColumnTo, 7);

    TRange* m = s->ranges().addFromA1Ref("A1:C2");
    m->mergeCells();
    // In a merged range the value goes to the top left cell only; the other cells stay empty but
    // are marked as merged.
    m->setValue(XLSValue::fromString("x"));
    EXPECT_EQ(s->cell(0, 0)->value().toText(), "x");
    EXPECT_TRUE(s->cell(1, 2)->value().isEmpty());
    EXPECT_TRUE(s->cell(1, 2)->merged());
    TRangeRect mr;
    EXPECT_TRUE(s->findMergedRectContainingCellCoord(1, 1, mr));
    TRange* b = s->ranges().addFromA1Ref("B5:D7");
    b->bordersOutline(8, bsThin);
    // B5:D7 covers rows 4 to 6 and columns 1 to 3 counted from 0. Its corner cell gets the top and
    // left lines, while the middle cell (5,2) gets none.
    EXPECT_EQ(s->cell(4, 1)->borderStyle(xlBorderTop), bsThin);
    EXPECT_EQ(s->cell(4, 1)->borderStyle(xlBorderLeft), bsThin);
    EXPECT_EQ(s->cell(5, 2)->borderStyle(xlBorderTop), bsNone);
    EXPECT_FALSE(s->findMergedRectContainingCellCoord(5, 2, mr));
    EXPECT_THROW(s->ranges().addFromA1Ref("A1:??"), EXLSError);
    try {
        b->setName("iki kelime");
        FAIL();
    } catch (const EXLSError& e) {
        EXPECT_STREQ(e.what(), "Invalid range name: iki kelime.");
    }
}

TEST_F(XlsModelTest, RowsColumnsAndBlockMoves) {
    TRow* r = s->rows().row(3);
    r->setHeight(15);
    // Heights are in points, and at 96 pixels per inch 15 points are 15 * 96 / 72 = 20 pixels.
    EXPECT_EQ(r->heightPx(), 20);
    TColumn* c = s->columns().column(1);
    c->setWidth(10);
    // A width of n characters takes 7n + 5 pixels, so 10 gives 75. The next line goes the other
    // way from the default of 64 pixels.
    EXPECT_EQ(c->widthPx(), 75);
    EXPECT_NEAR(s->columns().column(9)->width(), (64 - 5) / 7.0, 1e-9);
    // Nine steps up must stop at 7, the highest outline level.
    for (int i = 0; i < 9; ++i) s->rows().row(7)->incOutlineLevel();
    EXPECT_EQ(s->rows().row(7)->outlineLevel(), 7);

    s->cell(5, 0)->setValue(XLSValue::fromInt(5));
    s->cell(6, 0)->setValue(XLSValue::fromInt(6));
    s->cell(65535, 0)->setValue(XLSValue::fromInt(9));
    // New rows go in after the given row: rows 5 and 6 become 7 and 8, rows 5 and 6 are left
    // empty, and the cell in the last row is pushed off the sheet.
    s->rows().insertRows(4, 2);
    EXPECT_EQ(s->cells().findCell(7, 0)->value().toDouble(), 5);
    EXPECT_EQ(s->cells().findCell(8, 0)->value().toDouble(), 6);
    EXPECT_EQ(s->cells().findCell(5, 0), nullptr);
    EXPECT_EQ(s->cells().findCell(65535, 0), nullptr);
    // Removes the row that now holds 5, so the 6 below moves up into its place.
    s->rows().deleteRows(7, 7);
    EXPECT_EQ(s->cells().findCell(7, 0)->value().toDouble(), 6);
    s->cell(0, 0)->setValue(XLSValue::fromString("kopya"));
    s->columns().copyColumns(0, 0, 5);
    EXPECT_EQ(s->cells().findCell(0, 5)->value().toText(), "kopya");
    EXPECT_EQ(s->cells().findCell(0, 0)->value().toText(), "kopya");
}

// The cell store against a plain model: thousands of cells stored in a scattered
// order, some cleared singly and by range, new ones stored after (in freed slots),
// a block moved; every place finds its own cell with its value, tags and format,
// and the items keep the order they were stored in.
TEST_F(XlsModelTest, CellStoreFindsEveryCellAndKeepsTheStoreOrder) {
    struct Want {
        int value;
        bool formula;
    };
    // The map says what each place must hold, and the list says in which order the cells were
    // first stored. Writing to a cell again changes the map only.
    std::map<std::pair<int, int>, Want> model;
    std::vector<std::pair<int, int>> order;
    // Mixes the kinds of content by number: multiples of 3 are stored as text and multiples of 7
    // also get a formula, so 21 is both.
    auto put = [&](int r, int c, int v) {
        TCell* cell = s->cell(r, c);
        if (v % 3 == 0) cell->setValue(XLSValue::fromString(QString::number(v)));
        else cell->setValue(XLSValue::fromInt64(v));
        const bool formula = v % 7 == 0;
        if (formula) cell->setFormula(QString::number(v) + "+1");
        auto it = model.find({r, c});
        if (it == model.end()) {
            order.emplace_back(r, c);
            model[{r, c}] = {v, formula};
        } else {
            // A new value does not remove a formula the cell already had, so the flag stays set
            // once it is true.
            it->second = {v, formula || it->second.formula};
        }
    };
    // Compares the store with the model from two sides: the items in store order, then each of the
    // 120 by 60 places, including the empty ones. A failed ASSERT leaves only this lambda, so the
    // later stages still run.
    auto check = [&](const char* stage) {
        ASSERT_EQ(s->cells().count(), int(order.size())) << stage;
        for (size_t i = 0; i < order.size(); ++i) {
            const TCell* c = s->cells().item(int(i));
            ASSERT_EQ(std::make_pair(c->row(), c->col()), order[i]) << stage << " item " << i;
        }
        for (int r = 0; r < 120; ++r)
            for (int c = 0; c < 60; ++c) {
                const TCell* cell = s->cells().findCell(r, c);
                auto it = model.find({r, c});
                ASSERT_EQ(cell != nullptr, it != model.end()) << stage << " " << r << "," << c;
                if (!cell) continue;
                ASSERT_EQ(cell->row(), r);
                ASSERT_EQ(cell->col(), c);
                // Numbers have no text form in toText, so an empty text means that the value must
                // be read as a number.
                ASSERT_EQ(cell->value().toText().isEmpty() ? int(cell->value().toDouble()) : cell->value().toText().toInt(),
                          it->second.value);
                ASSERT_EQ(cell->hasFormula(), it->second.formula) << stage << " " << r << "," << c;
            }
    };
    quint32 seed = 12345;
    // A small generator with a fixed seed makes the same sequence on each run. The multiplication
    // wraps in 32 bits as intended, and the shift drops the low bits, which repeat quickly in
    // generators of this kind.
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (int i = 0; i < 5000; ++i) {
        const int r = int(next() % 120), c = int(next() % 60);
        put(r, c, i);
        if (i % 50 == 0) s->cell(int(next() % 120), int(next() % 60)); // a new cell never stored
    }
    check("stored");
    for (int i = 0; i < 300; ++i) {
        const int r = int(next() % 120), c = int(next() % 60);
        if (TCell* cell = s->cells().findCell(r, c)) {
            cell->clear();
            model.erase({r, c});
            // The place must leave the list as well, because a cell stored there later counts as
            // new and goes to the end.
            std::erase(order, std::make_pair(r, c));
        }
    }
    check("cleared one by one");
    s->cells().clearCellsRange(10, 30, 5, 25);
    // The range limits are inclusive on both sides, as in the call above.
    std::erase_if(order, [](const auto& p) { return p.first >= 10 && p.first <= 30 && p.second >= 5 && p.second <= 25; });
    std::erase_if(model, [](const auto& e) {
        return e.first.first >= 10 && e.first.first <= 30 && e.first.second >= 5 && e.first.second <= 25;
    });
    check("range cleared");
    for (int i = 0; i < 800; ++i) put(int(next() % 120), int(next() % 60), 10000 + i);
    check("stored again");
    // A block moved down and right: what the target held goes, the moved cells come last.
    s->cells().moveCellsRange(0, 19, 0, 9, 100, 50);
    std::map<std::pair<int, int>, Want> moved;
    // Splits the model in one pass: rows 0 to 19 and columns 0 to 9 move by 100 and 50, so (3,4)
    // becomes (103,54), and what was in the target is dropped. The target reaches exactly to the
    // edge of the used area, so its lower bounds are enough, and the two blocks do not overlap.
    for (auto it = model.begin(); it != model.end();) {
        const auto [r, c] = it->first;
        if (r <= 19 && c <= 9) {
            moved[{r + 100, c + 50}] = it->second;
            it = model.erase(it);
        } else if (r >= 100 && c >= 50) it = model.erase(it);
        else ++it;
    }
    std::vector<std::pair<int, int>> movedOrder;
    // Walks the list backwards, because the moved cells are stored again in the reverse of their
    // earlier order: A before B becomes B before A.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (it->first <= 19 && it->second <= 9) movedOrder.emplace_back(it->first + 100, it->second + 50);
    std::erase_if(order, [](const auto& p) { return (p.first <= 19 && p.second <= 9) || (p.first >= 100 && p.second >= 50); });
    order.insert(order.end(), movedOrder.begin(), movedOrder.end());
    // insert would keep an entry already present, so this relies on the target places having been
    // removed in the loop above.
    model.insert(moved.begin(), moved.end());
    // Makes sure that the move had cells to work on, since an empty block would prove nothing.
    ASSERT_FALSE(movedOrder.empty());
    check("moved");
}

// Cells written row by row, as exports write them, looked up while they are
// written; then one written out of order, a range cleared and rows inserted
// between further rows in order: every place still finds its own cell.
TEST_F(XlsModelTest, CellsWrittenInOrderAreFoundAroundOutOfOrderChanges) {
    std::map<std::pair<int, int>, int> model;
    auto put = [&](int r, int c) {
        // Row * 100 + column is different for each place, as columns stay below 100; a cell found
        // in the wrong place therefore shows a wrong value.
        s->cell(r, c)->setValue(XLSValue::fromInt64(r * 100 + c));
        model[{r, c}] = r * 100 + c;
    };
    auto valueAt = [&](int r, int c) {
        // No stored value is negative, so -1 can stand for a missing cell.
        const TCell* cell = s->cells().findCell(r, c);
        return cell ? int(cell->value().toDouble()) : -1;
    };
    for (int r = 0; r < 200; ++r) {
        for (int c = 0; c < 12; ++c) put(r, c);
        // Looks up an earlier row, the row just written and a column never written while the store
        // is still growing. For r = 7 the first look-up is row 3, column 11, which holds 311.
        ASSERT_EQ(valueAt(r / 2, 11), r / 2 * 100 + 11) << r;
        ASSERT_EQ(valueAt(r, 0), r * 100) << r;
        ASSERT_EQ(valueAt(r / 3, 12), -1) << r;
    }
    // Goes back to an earlier row and to a column beyond the twelve in use, which breaks the
    // ascending order before more rows follow.
    put(50, 20);
    for (int r = 200; r < 300; ++r)
        for (int c = 0; c < 12; ++c) put(r, c);
    s->cells().clearCellsRange(10, 20, 0, 255);
    std::erase_if(model, [](const auto& e) { return e.first.first >= 10 && e.first.first <= 20; });
    for (int r = 300; r < 310; ++r) put(r, 3);
    s->rows().insertRows(99, 2);  // rows from 100 on move down by two
    std::map<std::pair<int, int>, int> shifted;
    for (const auto& [place, v] : model) shifted[{place.first >= 100 ? place.first + 2 : place.first, place.second}] = v;
    ASSERT_EQ(s->cells().count(), int(shifted.size()));
    // The area goes past the last row, 309 + 2 = 311, and the last column, 20, so stray cells just
    // outside would be found too.
    for (int r = 0; r < 315; ++r)
        for (int c = 0; c < 22; ++c) {
            auto it = shifted.find({r, c});
            ASSERT_EQ(valueAt(r, c), it == shifted.end() ? -1 : it->second) << r << "," << c;
        }
}

TEST_F(XlsModelTest, AutoFitFollowsTheLongestText) {
    s->cell(0, 1)->setValue(XLSValue::fromString("abc"));
    s->cell(1, 1)->setValue(XLSValue::fromString(QString(40, 'x')));
    s->cell(2, 3)->setValue(XLSValue::fromString("y"));
    TCell* wrapped = s->cell(0, 4);
    wrapped->setValue(XLSValue::fromString(QString(60, 'w')));
    wrapped->setWrap(true);
    s->columns().column(4)->setWidthPx(100);
    s->columns().autoFit();
    // Column 1 has a short and a long text, and the long one decides.
    EXPECT_GT(s->columns().column(1)->widthPx(), 200);
    EXPECT_EQ(s->columns().column(2)->widthPx(), units::kDefaultColumnWidthPx);
    EXPECT_GE(s->columns().column(3)->widthPx(), 12);
    // Wrapped text does not widen its column, so the width set by hand stays.
    EXPECT_EQ(s->columns().column(4)->widthPx(), 100);
    // The third argument is an upper limit in pixels, which the 40-character text exceeds.
    s->columns().autoFit(0, 255, 150);
    EXPECT_EQ(s->columns().column(1)->widthPx(), 150);
}

// Each column gets the widest width of its cells' display texts in their own
// fonts and rotations, however often a text comes again and in whatever order.
TEST_F(XlsModelTest, AutoFitGivesEachColumnItsWidestCellTextWidth) {
    const int twoDecimals = wb.formatStrings().addFormat("0.00");
    // One cell to write. Zero for rotation or format and null for the rich text mean that the
    // property is left alone.
    struct Case {
        int col;
        XLSValue v;
        bool bold;
        int rotation;
        int format;
        const char* rich;
    };
    const QString same = QString::fromUtf8("Müşteri 12");
    const std::vector<Case> cases = {
        {0, XLSValue::fromString(same), false, 0, 0, nullptr},
        {0, XLSValue::fromString(same), true, 0, 0, nullptr},  // the same text, bold: wider
        {0, XLSValue::fromString(same), false, 0, 0, nullptr},
        {1, XLSValue::fromDouble(1234567.891), false, 0, twoDecimals, nullptr},
        {1, XLSValue::fromDouble(1234567.891), false, 0, 0, nullptr},
        {1, XLSValue::fromInt64(98765), false, 0, 3, nullptr},
        {2, XLSValue::fromString(same), false, 90, 0, nullptr},
        {2, XLSValue::fromString("kısa"), false, 45, 0, nullptr},
        {3, XLSValue::fromString(same), false, 0, 0, "1-4(style:b;size:16);"},
        {3, XLSValue::fromString(same), false, 0, 0, nullptr},
        {4, XLSValue::fromString(""), false, 0, 0, nullptr},
    };
    int row = 0;
    for (const Case& c : cases) {
        // Each case gets a row of its own, so several cases can share a column without overwriting
        // each other.
        TCell* cell = s->cell(row++, c.col);
        cell->setValue(c.v);
        if (c.bold) cell->setFontBold(true);
        if (c.rotation) cell->setRotation(quint8(c.rotation));
        if (c.format) cell->setFormatStringIndex(c.format);
        if (c.rich) cell->setRichFormat(c.rich);
    }
    // Works out the expected widths by measuring each stored cell separately and keeping the
    // largest per column, so results reused between equal texts in autoFit cannot hide a mistake.
    std::map<int, int> want;
    for (int i = 0; i < s->cells().count(); ++i) {
        TCell* cell = s->cells().item(i);
        const TXFData x = cell->xf();
        const int w = rich::richTextWidth(cell->valueAsString(), x.Rotation, cell->richFormat(), wb.fontTable(),
                                          wb.palette(), x.FontIndex);
        if (w > 0) want[cell->col()] = std::max(want[cell->col()], w);
    }
    // Only columns 0 to 3 have a text with a width; column 4 is missing from the map and must keep
    // the default width.
    ASSERT_EQ(want.size(), 4u);
    EXPECT_GT(want[3], want[0]) << "the rich part is larger";
    s->columns().autoFit();
    for (int c = 0; c < 5; ++c) {
        const int expected = want.count(c) ? want[c] : units::kDefaultColumnWidthPx;
        EXPECT_EQ(s->columns().column(c)->widthPx(), expected) << "column " << c;
    }
}

TEST_F(XlsModelTest, ProtectionAndView) {
    s->protect("abc");
    EXPECT_TRUE(s->isProtected());
    // A wrong password is answered with false and not an exception, and the sheet stays protected.
    EXPECT_FALSE(s->unProtect("abd"));
    EXPECT_TRUE(s->isProtected());
    EXPECT_TRUE(s->unProtect("abc"));
    EXPECT_EQ(s->protectMode(), 17408);
    s->protect("");
    EXPECT_TRUE(s->isProtected());
    EXPECT_EQ(s->pageSetup().Scale, 100);
    EXPECT_EQ(s->pageSetup().LeftMargin, 0.8);
    EXPECT_EQ(s->pageSetup().PrintRowsOnEachPageFrom, -1);
    s->freeze(1, 0);
    EXPECT_EQ(s->WindowOptions.FreezePoint.Row, 1);
    s->unFreeze();
    EXPECT_EQ(s->WindowOptions.FreezePoint.Row, 0);
    file.clear();
    // Clearing removes the first sheet too, leaving none, so s is not used after this point.
    EXPECT_EQ(wb.sheets().count(), 0);
}

TEST_F(XlsModelTest, BlockMovesKeepSizesAndFormats) {
    for (int r = 1; r <= 3; ++r) s->cell(r, 0)->setValue(XLSValue::fromInt(r));
    s->rows().row(1)->setHeight(30);
    // Source rows 1 to 3 and target rows 2 to 4 overlap. Each value must still arrive one row
    // lower, with 1, 2 and 3 in rows 2, 3 and 4, and none overwritten before it was moved.
    s->rows().moveRows(1, 3, 2);
    EXPECT_EQ(s->cells().findCell(1, 0), nullptr);
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(s->cells().findCell(r, 0)->value().toDouble(), r - 1);
    EXPECT_EQ(s->rows().find(2)->height(), 30);
    // The row's height moves along with its cells, and no entry stays behind in the old place.
    EXPECT_EQ(s->rows().find(1), nullptr);
    s->columns().column(0)->setWidth(15);
    s->columns().column(0)->setFontItalic(true);
    s->columns().copyColumns(0, 0, 5);
    EXPECT_EQ(s->columns().find(5)->width(), 15);
    EXPECT_TRUE(s->columns().find(5)->fontItalic());
    // Unlike a move, a copy leaves the source column and its width in place.
    EXPECT_EQ(s->columns().find(0)->width(), 15);
    TRange* m = s->ranges().addFromA1Ref("A3:B3");
    m->mergeCells();
    s->rows().insertRows(0, 1);
    // A3 is row 2 counted from 0, and the row inserted after row 0 pushes the merged range to 3.
    // The range object follows by itself.
    EXPECT_EQ(m->rect(0).RowFrom, 3);
    EXPECT_TRUE(s->cells().findCell(3, 1)->merged());
    // Moving the whole merged block takes the merge with it, to row 10 and column 4.
    s->cells().moveCellsRange(3, 3, 0, 1, 10, 4);
    EXPECT_EQ(m->rect(0).RowFrom, 10);
    EXPECT_EQ(m->rect(0).ColumnFrom, 4);
    EXPECT_EQ(s->cells().findCell(3, 0), nullptr);
}

// Code page and list separator are shared by the whole library. Creating b sets both back to the
// system's values although a still exists, so settings have to be made after the last file object
// is created.
TEST(XlsFileSettings, ANewFileObjectResetsTheLibrarySettings) {
    TXLSFile a;
    a.setCodePage(1252);
    a.setListSeparator(';');
    EXPECT_EQ(xls::codePage(), 1252);
    EXPECT_EQ(xls::listSeparator(), ';');
    TXLSFile b;
    EXPECT_EQ(xls::codePage(), systemAnsiCodePage());
    EXPECT_EQ(xls::listSeparator(), localeListSeparator());
    EXPECT_EQ(b.workbook().sheets().count(), 1);
    EXPECT_EQ(b.workbook().sheets()[0]->name(), "Sheet1");
    EXPECT_FALSE(b.dataFromFile());
}

TEST_F(XlsModelTest, RawFormatIndexStoresOnChange) {
    TCell* a = s->cell(0, 0);
    a->setWrap(true);
    const int wrapped = a->xfTableIndex();
    TCell* b = s->cell(3, 3);
    // Setting the index a temporary cell already has is no change and stores nothing; the count
    // stays at the one wrapped cell.
    b->setFormatIndex(b->formatIndex());
    EXPECT_EQ(s->cells().count(), 1);
    b->setFormatIndex(wrapped);
    EXPECT_EQ(s->cells().count(), 2);
    EXPECT_TRUE(b->wrap());
    // The table's count is one past its last entry, so it must be refused.
    EXPECT_THROW(b->setFormatIndex(wb.xfTable().count()), std::out_of_range);
}
