// Damaged and hostile workbooks: each is read within its stated bounds or
// refused with a message; repeated empty rows and cells cost nothing.
#include "platform/office/OfficeSheet.h"
#include "tests/support/PeakMemory.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>
#include <zip.h>

namespace {

// Writes the named parts into a new archive, replacing a file already at that path. An ASSERT that
// fails in here leaves this function but not the calling test.
void makeZip(const QString& path, const QList<QPair<const char*, QByteArray>>& parts) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_TRUE(z);
    // libzip reads the buffers when the archive is closed, not when they are added, so the data
    // has to stay alive until zip_close.
    std::vector<std::unique_ptr<QByteArray>> keep;
    for (const auto& [n, bytes] : parts) {
        keep.push_back(std::make_unique<QByteArray>(bytes));
        // The last argument 0 leaves ownership of the bytes with keep; libzip must not free them.
        zip_source_t* s = zip_source_buffer(z, keep.back()->constData(), zip_uint64_t(keep.back()->size()), 0);
        ASSERT_GE(zip_file_add(z, n, s, 0), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// An .xlsx whose first sheet holds the given <sheetData> rows; style 1 is a date.
QString xlsx(const QTemporaryDir& d, const char* name, const QByteArray& rows) {
    // The parts form a chain: the workbook names rId1, the relationships map it to the sheet file,
    // and a cell's s="1" picks the second xf, whose number format 14 is a date.
    const QString path = d.filePath(QString::fromLatin1(name) + ".xlsx");
    makeZip(path, {{"xl/workbook.xml", R"(<workbook xmlns:r="r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)"},
                   {"xl/_rels/workbook.xml.rels",
                    R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)"},
                   {"xl/styles.xml", R"(<styleSheet><cellXfs><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>)"},
                   {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"}});
    return path;
}

QString ods(const QTemporaryDir& d, const char* name, const QByteArray& rows) {
    // A single content part is enough here; the rows are placed as raw XML inside the one table.
    const QString path = d.filePath(QString::fromLatin1(name) + ".ods");
    makeZip(path, {{"content.xml", "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet><table:table>" + rows +
                                       "</table:table></office:spreadsheet></office:body></office:document-content>"}});
    return path;
}

// One short element stands for rowRepeat × cellRepeat cells, so odsRow(2048, 16384) claims
// 33,554,432 of them. Passing "" as cell leaves out type and value, which makes the repeated cells
// empty.
QByteArray odsRow(int rowRepeat, int cellRepeat, const char* cell = R"(office:value-type="float" office:value="1")") {
    return QByteArray(R"(<table:table-row table:number-rows-repeated=")") + QByteArray::number(rowRepeat) +
           R"("><table:table-cell table:number-columns-repeated=")" + QByteArray::number(cellRepeat) + "\" " + cell +
           "/></table:table-row>";
}

} // namespace

TEST(OfficeSheetHostile, CellsPastTheSheetOrTheLimitAreBounded) {
    QTemporaryDir d;
    QByteArray xfd;
    // XFD is column 16384, the last one. Storing all columns up to it would take 2000 × 16384 =
    // 32,768,000 cells for 2000 values, which the 16 MiB bound does not leave room for.
    for (int r = 1; r <= 2000; ++r) xfd += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"XFD" + QByteArray::number(r) + "\"><v>" + QByteArray::number(r) + "</v></c></row>";
    // The limit cases build their counts from thousands: (limit / 1000 - 1) rows of 1000 plus one
    // row of 999 is limit - 1. This is exact as long as the limit is a multiple of 1000.
    const qint64 limit = office::Sheet::MaxCells;
    // The files are written while this table is initialised, so making them is not part of the
    // measured memory. Cells outside the sheet are skipped without an error, such as column XFE or
    // row 1048577, one past the last; date values out of range and too many cells or blanks refuse
    // the file.
    const struct {
        const char* ad;
        QString file;
        bool reads;
        int rowCount;
        qint64 peakBound;  // bytes
    } cases[] = {
        {"2000 cells in column XFD", xlsx(d, "xfd", xfd), true, 2000, 16 << 20},
        {"column past XFD", xlsx(d, "xfe", R"(<row r="1"><c r="XFE1"><v>1</v></c><c r="AAAAAAAAAAAAAAA1"><v>2</v></c></row>)"), true, 0, 16 << 20},
        {"row past the sheet", xlsx(d, "row", R"(<row r="1"><c r="A1048577"><v>1</v></c><c r="A2147483648"><v>1</v></c></row>)"), true, 0, 16 << 20},
        {"huge date serial", xlsx(d, "date", R"(<row r="1"><c r="B1" s="1"><v>8.8e291</v></c></row>)"), false, 0, 16 << 20},
        {"NaN date", xlsx(d, "nan", R"(<row r="1"><c r="B1" s="1"><v>nan</v></c></row>)"), false, 0, 16 << 20},
        {"last date", xlsx(d, "last", R"(<row r="1"><c r="B1" s="1"><v>2958465</v></c></row>)"), true, 1, 16 << 20},
        {"2048 rows of 16384 cells", ods(d, "wide", odsRow(2048, 16384)), false, 0, 16 << 20},
        {"limit - 1 cells", ods(d, "lm1", odsRow(int(limit / 1000) - 1, 1000) + odsRow(1, 999)), true, int(limit / 1000), 256 << 20},
        {"limit cells", ods(d, "l", odsRow(int(limit / 1000), 1000)), true, int(limit / 1000), 256 << 20},
        {"limit + 1 cells", ods(d, "lp1", odsRow(int(limit / 1000), 1000) + odsRow(1, 1)), false, 0, 256 << 20},
        {"empty repeats cost nothing", ods(d, "empty", odsRow(1000000, 16384, "") + odsRow(1, 1)), true, 1000001, 16 << 20},
        {"a billion repeated blanks", ods(d, "blank", R"(<table:table-row><table:table-cell office:value-type="string"><text:p>a<text:s text:c="1000000000"/></text:p></table:table-cell></table:table-row>)"), false, 0, 16 << 20},
        {"blanks at the cell limit", ods(d, "blank2", R"(<table:table-row><table:table-cell office:value-type="string"><text:p><text:s text:c="32767"/></text:p></table:table-cell></table:table-row>)"), true, 1, 16 << 20},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.ad);
        office::Sheet s;
        bool refused = false;
        // Just the open call is measured. The sheet lives outside the lambda, so its state can be
        // checked after a refusal.
        const qint64 growth = testmem::peakGrowth([&] {
            try {
                s.open(k.file, 0);
            } catch (const std::runtime_error& e) {
                refused = true;
                // The message has to name the file, so that a user can tell which workbook was
                // refused.
                EXPECT_NE(std::string(e.what()).find(QFile::encodeName(k.file).toStdString()), std::string::npos)
                    << e.what();
            }
        });
        EXPECT_EQ(refused, !k.reads);
        // A refused file must leave no rows behind, which is why those cases expect 0.
        EXPECT_EQ(s.rowCount(), k.rowCount);
        // A negative growth is no measurement, so the bound is not checked then.
        if (growth >= 0) {
            EXPECT_LT(growth, k.peakBound);
        }
    }
    // One sheet object is opened three times in a row; the contents of the earlier file must not
    // show through.
    office::Sheet s;
    s.open(xlsx(d, "xfd2", xfd), 0);
    EXPECT_EQ(s.value(2000, 16384).toDouble(), 2000.0);
    // The neighbour of a filled cell was never in the file and reads as an invalid value, not as
    // zero or an empty text.
    EXPECT_FALSE(s.value(2000, 16383).isValid());
    s.open(ods(d, "empty2", odsRow(1000000, 16384, "") + odsRow(1, 1)), 0);
    // The million empty rows are not stored but still count for position, so the value stands in
    // row 1000001.
    EXPECT_EQ(s.value(1000001, 1).toDouble(), 1.0);
    s.open(xlsx(d, "last2", R"(<row r="1"><c r="B1" s="1"><v>2958465</v></c></row>)"), 0);
    // Serial 2958465 is the last day of year 9999; rows and columns count from 1, so B1 is (1, 2).
    EXPECT_EQ(s.value(1, 2).toDate(), QDate(9999, 12, 31));
}
