// Workbooks read back: the library's own files round trip, files of another
// program read as xlrd reads them, encrypted files, and the facade's opening side.
#include "spreadsheet/BIFFStream.h"
#include "spreadsheet/CFile.h"
#include "spreadsheet/XLSFile.h"
#include "spreadsheet/XLSReader.h"
#include "spreadsheet/XLSUnits.h"
#include "spreadsheet/XLSWorkbook.h"
#include "tests/spreadsheet/XlsTestUtil.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace xls;
using xlstest::describe;

namespace {

// Each test gets its own temporary directory, which QTemporaryDir removes when the fixture goes.
// The path and picture helpers are public because the free builder functions below call them from
// outside the class.
class XlsReaderTest : public ::testing::Test {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Writes a one-colour picture of w by h pixels and returns its full path. A failed save is
    // recorded as a test failure, but the path is still returned and the test goes on.
    QString png(const QString& name, int w, int h, Qt::GlobalColor color) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(color);
        const QString p = path(name);
        EXPECT_TRUE(img.save(p, "PNG"));
        return p;
    }

protected:
    QTemporaryDir dir_;
};

using xlstest::kTurkish;

// ---------------------------------------------------------------- the writer's workbooks
void exportLike(TXLSFile& f, XlsReaderTest&) { xlstest::fillExportLike(f); }

// Fills a book with one or more examples of many cell and sheet features. Two tests share it: the
// round trip, and the reading options test, which relies on the places used here, such as the
// formula in row 0, column 2 and the link in row 2, column 0.
void features(TXLSFile& f, XlsReaderTest& t) {
    TWorkbook& wb = f.workbook();
    TSheet* s = wb.sheets()[0];
    TSheet* list = wb.sheets().add("Liste");
    s->cell(0, 0)->setValue(XLSValue::fromDouble(2));
    s->cell(0, 1)->setValue(XLSValue::fromDouble(3));
    s->cell(0, 2)->setFormula("=SUM(A1:B1)*-2");
    // The value set on a formula cell is its cached result, which the test supplies itself: (2 +
    // 3) * -2 = -10.
    s->cell(0, 2)->setValue(XLSValue::fromDouble(-10));
    s->cell(1, 2)->setFormula("=IF(A1>1,\"büyük\",\"küçük\")");
    s->cell(1, 2)->setValue(XLSValue::fromString(QString::fromUtf8("büyük")));
    s->cell(2, 2)->setFormula("=Liste!A1+1");
    // This sheet is added before the next formula names it. Its non-ASCII name also puts a Turkish
    // letter into a sheet reference.
    wb.sheets().add(QString::fromUtf8("Şube"))->cell(0, 0)->setValue(XLSValue::fromInt(4));
    s->cell(2, 3)->setFormula(QString::fromUtf8("=Şube!A1*2"));
    // The cached result is a boolean although Liste!A1+1 would give 2, so a round trip that
    // returns true must have kept the stored value and its type.
    s->cell(2, 2)->setValue(XLSValue::fromBool(true));
    s->cell(2, 0)->setHyperlink("http://example.com/fiyat?a=1");
    s->cell(3, 0)->setValue(XLSValue::fromDate(QDate(2026, 12, 16)));
    // This date lies before the 29 February 1900 that Excel counts but the calendar lacks. Serials
    // below 60 are one less in the file than the day count from 30 December 1899 used in memory,
    // so this value needs the correction in both directions.
    s->cell(3, 1)->setValue(XLSValue::fromDateTime(QDateTime(QDate(1900, 2, 28), QTime(12, 0))));
    s->cell(4, 0)->setValue(XLSValue::fromBool(false));
    TCell* styled = s->cell(5, 0);
    styled->setValue(XLSValue::fromString(QString::fromUtf8("Kalın ve düz")));
    // Positions in a rich format are one-based and inclusive, so 1-5 makes the first word,
    // "Kalın", bold.
    styled->setRichFormat("1-5(style:b;);");
    styled->setFontItalic(true);
    styled->setHAlign(xlHAlignCenter);
    styled->setVAlign(xlVAlignTop);
    styled->setWrap(true);
    styled->setBorderStyle(xlBorderAll, bsThin);
    styled->setBorderColorIndex(xlBorderBottom, 3);
    styled->setRotation(45);
    TCell* blank = s->cell(6, 3);
    blank->setFillPattern(xlPatternGray50);
    blank->setFillPatternFGColorIndex(4);
    s->cellComments().at(4, 1)->assign(QString::fromUtf8("Kontrol edildi, teşekkürler"), QString::fromUtf8("Ayşe"), {},
                                        true);
    s->images().add(wideToAnsi(t.png("logo.png", 30, 20, Qt::blue)), 3, 5);
    // The last four arguments are the left offset, top offset, width and height in pixels. The
    // round trip test expects 10, 4, 50 and 40 back.
    list->images().addStretchPx(wideToAnsi(t.png("b.png", 9, 7, Qt::red)), 1, 2, 10, 4, 50, 40);
    s->protectWithMode("gizli", 17409);
    s->columns().column(3)->setWidth(20);
    s->columns().column(4)->setHidden(true);
    s->rows().row(7)->setHeight(30);
    s->rows().row(8)->setHidden(true);
    s->groupRows(10, 12);
    s->groupColumns(6, 7);
    s->freeze(1, 2);
    s->WindowOptions.ZoomPercent = 150;
    s->WindowOptions.DisplayGrids = false;
    s->pageBreaks().add(20, 0);
    list->cell(0, 0)->setValue(XLSValue::fromInt(1));
    // Only the second sheet is hidden, so the book still has visible ones.
    list->setVisible(false);
}

// Covers what belongs to the sheet or book as a whole and not to single cells: a named range,
// print area and titles, page setup, validations and book protection.
void namesAndPageSetup(TXLSFile& f, XlsReaderTest&) {
    TWorkbook& wb = f.workbook();
    TSheet* s = wb.sheets()[0];
    wb.sheets().add("Liste");
    s->cell(0, 0)->setValue(XLSValue::fromInt(1));
    // The formula =Bolge further down refers to the range by this name.
    s->ranges().addFromA1Ref("A1:B4")->setName("Bolge");
    s->pageSetup().printArea().addRect(0, 9, 0, 3);
    s->pageSetup().printTitleRows(0, 1);
    s->pageSetup().printTitleColumns(0, 0);
    TPageSetup& ps = s->pageSetup();
    ps.HeaderText = QString::fromUtf8("Başlık");
    ps.HeaderTextLeft = "&D";
    ps.FooterTextRight = "Sayfa &P";
    ps.Orientation = xlLandscape;
    ps.PaperSize = xlPaperA4;
    ps.Scale = 80;
    ps.StartPageNum = 3;
    ps.Zoom = false;
    ps.FitPagesWidth = 2;
    ps.FitPagesHeight = 3;
    ps.PrintPagesOrder = xlOverDown;
    ps.BlackAndWhite = true;
    ps.PrintGrid = true;
    ps.PrintRowColLabels = true;
    ps.CenterHorizontally = true;
    ps.TopMargin = 1.25;
    ps.LeftMargin = 0.5;
    ps.HeaderMargin = 0.3;
    ps.RowGroupAtTop = true;
    s->cell(1, 1)->setFormula("=Bolge");
    s->cellValidations().addValidation(cvtIsInteger, cvoBetween, "1", "9", true, true, true, cveWarning,
                                       {"Giriş", "1-9 arası", "Hata", "Olmaz"}, 0, 9, 2, 2);
    s->cellValidations().addExplicitListValidation("Evet,Hayır", ',', false, true, true, false, cveStop, {}, 0, 4,
                                                   5, 5);
    // A protected book is encrypted with the default password on saving, so this book also takes
    // the round trip through encryption, and openFile has to read it without being given a
    // password.
    wb.protect("kitap");
}

// Makes texts too long for one BIFF8 record, which holds at most 8224 bytes of data, so that they
// have to run on into CONTINUE records.
void longStrings(TXLSFile& f, XlsReaderTest&) {
    // The code page belongs to the whole library and not to this file object, and creating another
    // TXLSFile resets it. The book therefore has to be built, saved and described before the next
    // object is made.
    f.setCodePage(1252);
    TSheet* s = f.workbook().sheets()[0];
    QString big;
    // Each round adds two letters and one digit, so the text has 9000 characters, or 18000 bytes
    // in UTF-16. The changing digit would show a piece that was lost or repeated at a record
    // border.
    for (int i = 0; i < 3000; ++i) big += QString::fromUtf8("ğü") + QString::number(i % 10);
    s->cell(0, 0)->setValue(XLSValue::fromString(big));
    for (int r = 1; r < 600; ++r) s->cell(r, 0)->setValue(XLSValue::fromString(QString("Satır %1 ").arg(r) + kTurkish));
    // The bytes tell the code pages apart: in the Turkish page 1254 they would read as "İşğ".
    s->cell(0, 1)->setValue(XLSValue::fromAnsi("\xDD\xFE\xF0 8-bit")); // "Ýþð" in code page 1252
    QByteArray ansi(9000, 'x');
    // One byte outside ASCII sits far inside the text, so the code page matters there as well as
    // at the start.
    ansi[8000] = char(0xFF);
    s->cell(1, 1)->setValue(XLSValue::fromAnsi(ansi));
}

using Builder = std::function<void(TXLSFile&, XlsReaderTest&)>;

// Takes each book through two round trips: built, saved, read, saved again from what was read, and
// read once more. Both readings must give the same description as the built book, so a detail that
// is read but cannot be written again also fails.
TEST_F(XlsReaderTest, WriterWorkbooksRoundTripThroughTheReader) {
    const std::vector<std::pair<QString, Builder>> books = {
        {"export", exportLike}, {"features", features}, {"names", namesAndPageSetup}, {"long", longStrings}};
    for (const auto& [name, build] : books) {
        SCOPED_TRACE(name.toStdString());
        const QString first = path(name + "1.xls"), second = path(name + "2.xls");
        TXLSFile a;
        build(a, *this);
        a.saveAs(first);
        // Described before b exists, because creating b resets the library's code page, which the
        // "long" book has set to 1252.
        const QStringList written = describe(a.workbook());
        TXLSFile b;
        // Without a workbook the checks below mean nothing, so an exception here ends the whole
        // test and the remaining books are not tried.
        ASSERT_NO_THROW(b.openFile(first));
        EXPECT_TRUE(b.dataFromFile());
        EXPECT_EQ(describe(b.workbook()).join('\n').toStdString(), written.join('\n').toStdString());
        if (name == "features") {
            // Pictures come back at their place and size in pixels.
            TXLSImage* logo = b.workbook().sheets()[0]->images().item(0);
            // The logo was added without a stretch, so it comes back with no offset and at the 30
            // by 20 pixels of its PNG.
            EXPECT_EQ(QList<int>({logo->leftColumnOffsetPx(), logo->topRowOffsetPx(), logo->stretchToWidthPx(),
                                  logo->stretchToHeightPx()}),
                      QList<int>({0, 0, 30, 20}));
            TXLSImage* red = b.workbook().sheets()[1]->images().item(0);
            // The file format keeps picture anchors as fractions of a column's width and a row's
            // height, so turning them back into pixels may be off by one.
            EXPECT_NEAR(red->leftColumnOffsetPx(), 10, 1);
            EXPECT_NEAR(red->topRowOffsetPx(), 4, 1);
            EXPECT_NEAR(red->stretchToWidthPx(), 50, 1);
            EXPECT_NEAR(red->stretchToHeightPx(), 40, 1);
        }
        b.saveAs(second);
        TXLSFile c;
        c.openFile(second);
        EXPECT_EQ(describe(c.workbook()).join('\n').toStdString(), written.join('\n').toStdString());
    }
}

// Saves to and opens from the same memory buffer with a password. The buffer is not rewound
// between the two calls, so opening must not depend on where saving left the position.
TEST_F(XlsReaderTest, StreamsOpenLikeFiles) {
    TXLSFile a;
    exportLike(a, *this);
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    a.saveToStreamProtected(buf, "akış");
    TXLSFile b;
    std::vector<double> progress;
    b.OnProgress = [&](double p) { progress.push_back(p); };
    b.openProtectedStream(&buf, "akış");
    EXPECT_EQ(describe(b.workbook()), describe(a.workbook()));
    ASSERT_FALSE(progress.empty());
    // Progress must never go backwards, and it has to end at exactly 1.0 so that a caller can tell
    // the work is done.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    // A null stream does nothing, and the object counts as opened all the same.
    b.openStream(nullptr);
    EXPECT_TRUE(b.dataFromFile());
    EXPECT_EQ(b.workbook().sheets().count(), 1);
}

// ---------------------------------------------------------------- encryption and the facade
TEST_F(XlsReaderTest, EncryptedFilesOpenWithTheirPasswordOrTheDefaultOne) {
    TXLSFile a;
    exportLike(a, *this);
    a.saveAsProtected(path("given.xls"), "Gizli-Şifre");
    a.workbook().protect("kitap"); // saved with the default password
    a.saveAs(path("default.xls"));
    // Protection has to go before this save, or the file would be encrypted with the default
    // password like the one before.
    a.workbook().unProtectWithoutPassword();
    a.saveAs(path("plain.xls"));

    TXLSFile b;
    b.openProtectedFile(path("given.xls"), "Gizli-Şifre");
    EXPECT_EQ(b.workbook().sheets()[0]->cell(3, 0)->value().toText(), kTurkish + "3");
    b.openFile(path("default.xls"));
    EXPECT_EQ(b.workbook().sheets()[0]->cell(3, 0)->value().toText(), kTurkish + "3");
    EXPECT_TRUE(b.workbook().isProtected());
    // The wrong passwords differ from the right one only in case, are empty, or are 40 characters
    // long. Each must give the same message.
    for (const QString& wrong : {QString("gizli-şifre"), QString(), QString(40, 'x')}) {
        try {
            b.openProtectedFile(path("given.xls"), wrong);
            ADD_FAILURE() << "a wrong password opened the file";
        } catch (const XLSPlainError& e) {
            EXPECT_STREQ(e.what(), "Error: file is protected, and password is invalid!");
        }
        // A failed opening also drops what the object held before: in the first round that is the
        // content of default.xls, and no sheet of it may remain.
        EXPECT_FALSE(b.dataFromFile());
        EXPECT_EQ(b.workbook().sheets().count(), 0);
    }
    EXPECT_EQ(TXLSReader::getFileProtectionMethod(path("given.xls")), 10);
    // A file encrypted with the default password reports 0 just like the plain one, since it opens
    // without asking the user for anything.
    EXPECT_EQ(TXLSReader::getFileProtectionMethod(path("default.xls")), 0);
    EXPECT_EQ(TXLSReader::getFileProtectionMethod(path("plain.xls")), 0);
    EXPECT_EQ(TXLSReader::getFileVersion(path("plain.xls")), 8);
}

// Tries two kinds of wrong content under a workbook's name: plain text, and a proper compound file
// whose only stream is called "Book" and not "Workbook". Both must end in the same error.
TEST_F(XlsReaderTest, WhatIsNoWorkbookIsRefusedWhateverItsName) {
    QFile text(path("table.xls"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("a;b;c\n1;2;3\n");
    text.close();
    {
        // The inner block ends the life of the compound file object before the loop below opens
        // the file by name.
        TCFile cf(cfCreateNew, path("other.xls"));
        cf.root()->addNewStream("Book")->write("x", 1);
        cf.close();
    }
    for (const QString& name : {QString("table.xls"), QString("other.xls")}) {
        TXLSFile f;
        // The object starts with a sheet and a value, so a sheet count of 0 afterwards shows that
        // the failed opening cleared it.
        f.workbook().sheets()[0]->cell(0, 0)->setValue(XLSValue::fromInt(1));
        try {
            f.openFile(path(name));
            ADD_FAILURE() << "opened " << name.toStdString();
        } catch (const EXLSError& e) {
            EXPECT_EQ(e.code(), EXLS_STREAMNOTFOUND);
            EXPECT_STREQ(e.what(), "Stream not found: Workbook. File format is not Excel 97 or higher.");
        }
        EXPECT_FALSE(f.dataFromFile());
        EXPECT_EQ(f.workbook().sheets().count(), 0);
        // The two queries differ on such files: the version query answers 0, while the protection
        // query throws.
        EXPECT_EQ(TXLSReader::getFileVersion(path(name)), 0);
        EXPECT_THROW(TXLSReader::getFileProtectionMethod(path(name)), EXLSError);
    }
    TXLSFile f;
    // A file that does not exist raises the compound file error and not the missing stream one,
    // yet its version is again 0.
    EXPECT_THROW(f.openFile(path("missing.xls")), ECFileError);
    EXPECT_EQ(TXLSReader::getFileVersion(path("missing.xls")), 0);
}

// ---------------------------------------------------------------- files made by hand
TEST_F(XlsReaderTest, CellRecordsDatesAndReadingOptions) {
    using xlstest::rec;
    // The formats are written in the order default, date, fill, so cell records refer to them as
    // 0, 1 and 2.
    TXFData dateXF;
    dateXF.FormatIndex = 14;
    TXFData fillXF;
    fillXF.FillPattern = xlPatternSolid;
    QByteArray rk61, sst;
    putWord(rk61, 0);
    // Builds the six bytes that cell records begin with: row, column and format index, each a
    // little-endian word.
    auto cell = [](int row, int col, int xf) {
        QByteArray b;
        putWord(b, quint16(row));
        putWord(b, quint16(col));
        putWord(b, quint16(xf));
        return b;
    };
    // An RK number keeps two flags in its lowest bits: 2 marks an integer and 1 a division by 100.
    // So 61 << 2 | 2 is 61, and 12345 << 2 | 3 is 123.45.
    auto rk = [&](int row, int col, int xf, quint32 v) {
        QByteArray b = cell(row, col, xf);
        putDWord(b, v);
        return rec(0x027E, b);
    };
    // SST: "ÿx" 8-bit; "ab" then "ğ" in a UTF-16 CONTINUE.
    putDWord(sst, 2);
    // The table starts with two counts, all uses of strings and then the different strings. Both
    // are 2 here.
    putDWord(sst, 2);
    // Each string has a two-byte length, a flag byte and its characters; flag 0 means one byte per
    // character.
    sst += QByteArray("\x02\x00\x00\xFFx", 5);
    // The length says 3 but only two characters follow, as the third is in the CONTINUE record.
    // The literal is split because "ab" would otherwise be read as part of the hex escape.
    sst += QByteArray("\x03\x00\x00" "ab", 5);
    // Text that goes on in a CONTINUE record starts with a new flag byte. Here 1 switches to two
    // bytes per character in the middle of the string.
    QByteArray cont("\x01", 1);
    cont += wideToBytes(QString::fromUtf8("ğ"));
    QByteArray mulblank = cell(9, 0, 0);
    // A multi-blank record has only the row and first column in front, followed by one format for
    // each column, so the single format index is cut off.
    mulblank.chop(2);
    putWord(mulblank, 1);
    putWord(mulblank, 0);
    putWord(mulblank, 1);
    putWord(mulblank, 1);
    // The first list holds the records for the whole book, the second those of each sheet. The
    // CONTINUE must directly follow the string table it extends. In the two 0x0205 records the
    // last byte decides: 0 makes the byte before it a boolean, 1 an error code.
    const QByteArray stream = xlstest::workbookStream(
        {rec(0x00E0, xfRecordBody(TXFData())), rec(0x00E0, xfRecordBody(dateXF)), rec(0x00E0, xfRecordBody(fillXF)),
         rec(0x00FC, sst), rec(0x003C, cont)},
        {{rk(0, 0, 1, 61 << 2 | 2), rk(1, 0, 1, 60 << 2 | 2), rk(2, 0, 1, 59 << 2 | 2), rk(3, 0, 0, 12345 << 2 | 3),
          rec(0x0205, cell(4, 0, 0) + QByteArray("\x01\x00", 2)), rec(0x0205, cell(5, 0, 0) + QByteArray("\x07\x01", 2)),
          rec(0x00FD, cell(6, 0, 0) + QByteArray("\0\0\0\0", 4)), rec(0x00FD, cell(7, 0, 0) + QByteArray("\1\0\0\0", 4)),
          rec(0x0201, cell(8, 0, 2)), rec(0x0201, cell(8, 1, 0)), rec(0x00BE, mulblank)}});
    const QString file = path("hand.xls");
    xlstest::writeCompound(file, stream);
    // Reads the same file with empty cells kept and then dropped. Only the expectations on
    // formatted blanks depend on the option; the rest must hold both times.
    for (bool empty : {true, false}) {
        TXLSFile f;
        f.setReadEmptyCells(empty);
        f.openFile(file);
        TSheet* s = f.workbook().sheets()[0];
        // Serials 61, 60 and 59 in the file become 61, 61 and 60 days after 30 December 1899.
        // Excel's 60 is a 29 February 1900 that never existed and is read as 1 March; smaller
        // serials move up by one so that 59 stays 28 February.
        EXPECT_EQ(s->cell(0, 0)->value().toDouble(), double(QDate(1899, 12, 30).daysTo(QDate(1900, 3, 1))));
        EXPECT_TRUE(s->cell(0, 0)->value().isDate());
        EXPECT_EQ(s->cell(1, 0)->value().toDouble(), double(QDate(1899, 12, 30).daysTo(QDate(1900, 3, 1))));
        EXPECT_EQ(s->cell(2, 0)->value().toDouble(), double(QDate(1899, 12, 30).daysTo(QDate(1900, 2, 28))));
        EXPECT_DOUBLE_EQ(s->cell(3, 0)->value().toDouble(), 123.45);
        EXPECT_TRUE(s->cell(4, 0)->value().toBool());
        EXPECT_EQ(s->cells().findCell(5, 0), nullptr); // an error value makes no cell
        EXPECT_EQ(s->cell(6, 0)->value().toText(), QString::fromUtf8("ÿx"));
        EXPECT_EQ(s->cell(7, 0)->value().toText(), QString::fromUtf8("abğ"));
        EXPECT_EQ(s->cells().findCell(8, 0) != nullptr, empty); // a filled blank
        EXPECT_EQ(s->cells().findCell(8, 1), nullptr);            // a plain one
        // In the multi-blank row, columns 0 and 2 have the date format and follow the option,
        // while column 1 has the default format and makes no cell in either case.
        EXPECT_EQ(s->cells().findCell(9, 0) != nullptr, empty);
        EXPECT_EQ(s->cells().findCell(9, 1), nullptr);
        EXPECT_EQ(s->cells().findCell(9, 2) != nullptr, empty);
    }
}

// ---------------------------------------------------------------- another program's files
TEST_F(XlsReaderTest, FilesOfAnotherProgramReadAsXlrdReadsThem) {
    const QJsonArray books = xlstest::readBack("xlwt", dir_.path()).array();
    ASSERT_EQ(books.size(), 2);
    for (const auto& bv : books) {
        const QJsonObject book = bv.toObject();
        SCOPED_TRACE(book["file"].toString().toStdString());
        TXLSFile f;
        f.openFile(book["file"].toString());
        const QJsonArray sheets = book["sheets"].toArray();
        ASSERT_EQ(f.workbook().sheets().count(), sheets.size());
        // Counts the cells really compared, so that an empty description cannot let the test pass;
        // the check is at the end of each book.
        int compared = 0;
        for (int si = 0; si < sheets.size(); ++si) {
            const QJsonObject sj = sheets[si].toObject();
            TSheet* s = f.workbook().sheets()[si];
            EXPECT_EQ(s->name(), sj["name"].toString());
            // Cells that exist only for their format are left out, because the description's list
            // is compared with cells that have a value or a formula.
            int cellsWithValues = 0;
            for (int i = 0; i < s->cells().count(); ++i)
                if (!s->cells().item(i)->value().isEmpty() || !s->cells().item(i)->formula().isEmpty()) ++cellsWithValues;
            const QJsonArray cells = sj["cells"].toArray();
            EXPECT_EQ(cellsWithValues, cells.size());
            for (const auto& cv : cells) {
                const QJsonObject cj = cv.toObject();
                // Uses findCell because it gives null for a place without a cell, whereas cell()
                // would hand out a temporary one and hide the gap.
                TCell* c = s->cells().findCell(cj["r"].toInt(), cj["c"].toInt());
                const std::string where = QString("%1!R%2C%3").arg(s->name()).arg(cj["r"].toInt()).arg(cj["c"].toInt()).toStdString();
                ASSERT_NE(c, nullptr) << where;
                const QString type = cj["type"].toString();
                const XLSValue& v = c->value();
                if (type == "text") {
                    EXPECT_TRUE(v.isString()) << where;
                    EXPECT_EQ(v.toText(), cj["value"].toString()) << where;
                } else if (type == "number") {
                    EXPECT_TRUE(v.isNumeric()) << where;
                    EXPECT_DOUBLE_EQ(v.toDouble(), cj["value"].toDouble()) << where;
                } else if (type == "bool") {
                    EXPECT_TRUE(v.isBool()) << where;
                    EXPECT_EQ(v.toBool(), cj["value"].toBool()) << where;
                } else if (type == "date") {
                    ASSERT_TRUE(v.isDate()) << where;
                    // Turns the serial into milliseconds since 30 December 1899, so 1.5 gives 31
                    // December at 12:00. Rounding is needed because most times of day are not
                    // exact as a fraction, and a result just below a full second would print the
                    // second before.
                    const QDateTime got = QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addMSecs(qint64(std::llround(v.toDouble() * 86400000.0)));
                    EXPECT_EQ(got.toString(Qt::ISODate), cj["value"].toString()) << where;
                }
                else if (type == "formula") {
                    // Only the presence of the formula text is checked for this type, neither its
                    // wording nor the cached result.
                    EXPECT_FALSE(c->formula().isEmpty()) << where;
                }
                EXPECT_EQ(c->fontBold(), cj["bold"].toBool()) << where;
                EXPECT_EQ(c->fontName(), cj["font"].toString()) << where;
                EXPECT_EQ(f.workbook().formatStrings().format(c->formatStringIndex()).FormatString,
                          cj["format"].toString())
                    << where;
                ++compared;
            }
            for (const auto& mv : sj["merged"].toArray()) {
                const QJsonArray m = mv.toArray(); // rlo, rhi (excl.), clo, chi (excl.)
                TRangeRect r;
                // The upper bounds in the description are exclusive and those of the model
                // inclusive: 0, 2, 1, 4 means rows 0 to 1 and columns 1 to 3. The look-up uses the
                // top left cell.
                ASSERT_TRUE(s->findMergedRectContainingCellCoord(m[0].toInt(), m[2].toInt(), r));
                EXPECT_EQ(r.RowTo, m[1].toInt() - 1);
                EXPECT_EQ(r.ColumnTo, m[3].toInt() - 1);
            }
            const QJsonObject widths = sj["widths"].toObject();
            // The keys are column numbers written as text. Widths are compared as the file's whole
            // units, so the model's width in characters is converted back first.
            for (auto it = widths.begin(); it != widths.end(); ++it) {
                TColumn* col = s->columns().find(it.key().toInt());
                ASSERT_NE(col, nullptr);
                EXPECT_EQ(units::fileUnitsFromChars(col->width()), it.value().toInt());
            }
        }
        EXPECT_GT(compared, 20);
    }
}

// Turns reading options off before opening, since they act while the file is read, and checks both
// what is missing and what must stay.
TEST_F(XlsReaderTest, ReadingOptionsLeaveOutWhatTheyName) {
    TXLSFile a;
    features(a, *this);
    a.saveAs(path("options.xls"));
    TXLSFile b;
    b.setReadFormulas(false);
    b.setReadRowFormats(false);
    b.setReadColumnFormats(false);
    b.setReadDrawings(false);
    b.openFile(path("options.xls"));
    TSheet* s = b.workbook().sheets()[0];
    EXPECT_EQ(s->cell(0, 2)->value().toDouble(), -10); // the cached result stays
    EXPECT_TRUE(s->cell(0, 2)->formula().isEmpty());
    EXPECT_EQ(s->rows().count(), 0);
    EXPECT_EQ(s->columns().count(), 0);
    // The drawings option covers pictures and cell comments alike, and the source book has both.
    EXPECT_EQ(s->images().count(), 0);
    EXPECT_EQ(s->cellComments().count(), 0);
    EXPECT_EQ(s->cell(2, 0)->hyperlink(), "http://example.com/fiyat?a=1");
}

// Reads a formula cell whose token bytes cannot be resolved. By default the cell keeps its cached
// value and loses the formula; in strict mode the whole opening fails.
TEST_F(XlsReaderTest, AFormulaTheReaderCannotTellIsClearedOrRefused) {
    using xlstest::rec;
    QByteArray f;
    // The formula record starts with row, column and format, all 0, followed by the cached result
    // 5 and the option fields.
    for (quint16 v : {0, 0, 0}) putWord(f, v);
    putDouble(f, 5);
    putWord(f, 0);
    putDWord(f, 0);
    // The length of the token bytes, which must match the five bytes added next.
    putWord(f, 5);
    f += QByteArray("\x01\x00\x00\x00\x00", 5); // a shared-formula reference with no shared formula
    const QString file = path("unknown.xls");
    xlstest::writeCompound(file, xlstest::workbookStream({rec(0x00E0, xfRecordBody(TXFData()))}, {{rec(0x0006, f)}}));
    TXLSFile lenient;
    lenient.openFile(file);
    EXPECT_EQ(lenient.workbook().sheets()[0]->cell(0, 0)->value().toDouble(), 5);
    EXPECT_TRUE(lenient.workbook().sheets()[0]->cell(0, 0)->formula().isEmpty());
    TXLSFile strict;
    strict.setRaiseErrorOnReadUnknownFormula(true);
    try {
        strict.openFile(file);
        ADD_FAILURE() << "the formula was taken";
    } catch (const EXLSError& e) {
        EXPECT_EQ(e.code(), EXLS_UNKNOWNFORMULA);
        // The message has to name the cell in A1 notation, so that a user can find the formula in
        // a large file.
        EXPECT_TRUE(QString(e.what()).contains("cell A1")) << e.what();
    }
    EXPECT_EQ(strict.workbook().sheets().count(), 0);
}

} // namespace
