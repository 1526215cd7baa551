// Damaged workbooks: each is refused with its message, none crashes, hangs or
// hands back a workbook. This binary is built with AddressSanitizer and UBSan.
#include "spreadsheet/CFile.h"
#include "spreadsheet/XLSDisplay.h"
#include "spreadsheet/XLSFile.h"
#include "spreadsheet/XLSWorkbook.h"
#include "tests/spreadsheet/XlsTestUtil.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

using namespace xls;

namespace {

// at is the offset of the four-byte header, so the payload starts at at + 4; len counts the
// payload alone.
struct Record {
    int at, num, len;
};

// A record number of 0 is taken as filler after the last record and ends the walk. Lengths are
// used as they stand, so this is meant for the good stream; the offsets hold in its damaged copies
// as long as nothing is inserted before them.
std::vector<Record> recordsOf(const QByteArray& s) {
    std::vector<Record> out;
    for (int at = 0; at + 4 <= s.size();) {
        const int num = getWord(s, at), len = getWord(s, at + 2);
        if (num == 0) break;
        out.push_back({at, num, len});
        at += 4 + len;
    }
    return out;
}

// skip is the number of matches to pass over and falls only when the number matches: 000A with
// skip 2 is the third end record, after those of the globals and the first sheet. The result
// refers into recs, which must outlive it.
const Record& first(const std::vector<Record>& recs, int num, int skip = 0) {
    for (const Record& r : recs)
        if (r.num == num && skip-- == 0) return r;
    throw std::runtime_error("record not in the stream");
}

// The stream comes by value, so each case damages its own copy. The low byte goes first: 300 is
// written as 2C 01.
QByteArray setWord(QByteArray s, int at, quint16 v) {
    s[at] = char(v & 0xFF);
    s[at + 1] = char(v >> 8);
    return s;
}

// A workbook with long and short texts, numbers, a formula, a merge, a link, a
// comment, a picture, a validation and a name.
QByteArray goodStream(const QTemporaryDir& dir) {
    TXLSFile f;
    xlstest::fillExportLike(f);
    TSheet* s = f.workbook().sheets()[0];
    // These 9,000 characters need two bytes each, 18,000 in all, which is more than one record can
    // hold, so the shared strings run on into CONTINUE records.
    s->cell(20, 0)->setValue(XLSValue::fromString(QString(9000, QChar(0x11F))));
    s->cell(21, 0)->setFormula("=SUM(B2:B4)");
    s->cell(22, 0)->setHyperlink("http://example.com/");
    s->cellComments().at(23, 1)->assign("not", "yazan", {}, false);
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::green);
    img.save(dir.filePath("p.png"), "PNG");
    s->images().add(wideToAnsi(dir.filePath("p.png")), 2, 2);
    s->cellValidations().addValidation(cvtIsInteger, cvoBetween, "1", "9", true, true, true, cveStop, {}, 0, 9, 4, 4);
    s->ranges().addFromA1Ref("A1:B2")->setName("Alan");
    f.workbook().sheets().add("Ikinci")->cell(0, 0)->setValue(XLSValue::fromInt(7));
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    f.saveToStream(buf);
    auto cf = TCFile::createFromStream(buf);
    return static_cast<TCFileStream*>(cf->root()->findItem("Workbook"))->data();
}

// Opens the file; returns the message it is refused with ("" when it opens).
QString refusal(const QString& file) {
    TXLSFile f;
    try {
        f.openFile(file);
        EXPECT_TRUE(f.dataFromFile());
        return {};
    } catch (const std::exception& e) {
        // A refused file must leave nothing half loaded behind. These checks do not stop the test,
        // so the message still reaches the caller.
        EXPECT_FALSE(f.dataFromFile());
        EXPECT_EQ(f.workbook().sheets().count(), 0);
        return QString::fromUtf8(e.what());
    }
}

TEST(XlsReaderDamage, DamagedWorkbookStreamsAreRefusedWithTheirMessage) {
    QTemporaryDir dir;
    const QByteArray good = goodStream(dir);
    const auto recs = recordsOf(good);
    const Record& sst = first(recs, 0x00FC);
    const Record& labelSst = first(recs, 0x00FD);
    const Record& lastEof = first(recs, 0x000A, 2);
    QByteArray loop = good;
    {
        // The SST's first text claims 30,000 characters, and 5,000 empty CONTINUE records follow the table.
        loop = setWord(loop, sst.at + 4 + 8, 30000);
        QByteArray empties;
        for (int i = 0; i < 5000; ++i) empties += xlstest::rec(0x003C, {});
        // The empty records go behind the CONTINUE records already there and lengthen the same
        // chain: the text still wants characters while 5,000 records bring none.
        int after = sst.at + 4 + sst.len;
        while (getWord(loop, after) == 0x003C) after += 4 + getWord(loop, after + 2);
        loop.insert(after, empties);
    }
    // Payload bytes 2 and 3 are the column, and 300 is past the last one, 255.
    QByteArray outside = setWord(good, labelSst.at + 4 + 2, 300);
    QByteArray badIndex = good;
    // Byte 9 is the top byte of the four-byte text index, which now exceeds a billion.
    badIndex[labelSst.at + 4 + 9] = char(0x40);
    const Record& xf = first(recs, 0x00E0, 21);
    const Record& merged = first(recs, 0x00E5);
    QByteArray wide = good; // rows 0-65535, columns 0-255
    // Word 0 counts the areas and the first area follows at 2. It now covers 65,536 * 256 =
    // 16,777,216 cells.
    for (auto [at, v] : {std::pair{2, 0}, {4, 65535}, {6, 0}, {8, 255}}) wide = setWord(wide, merged.at + 4 + at, quint16(v));
    const struct {
        const char* name;
        QByteArray stream;
        const char* says;
    } cases[] = {
        {"cut in the first record", good.left(10), "runs past the end of the stream"},
        {"cut after the globals' start", good.left(200), "runs past the end of the stream"},
        {"cut inside the shared strings", good.left(sst.at + 40), "runs past the end of the stream"},
        {"cut at a record's end", good.left(labelSst.at), "the stream ends before the end of sheet 1"},
        {"cut before the last end", good.left(lastEof.at), "the stream ends before the end of sheet 2"},
        {"record length past the stream", setWord(good, labelSst.at + 2, 0xFFFF), "runs past the end of the stream"},
        {"last record length past the stream", setWord(good, lastEof.at + 2, 0x4000), "runs past the end of the stream"},
        // The text runs over the next ones and their CONTINUE records: too long, or split.
        {"text length raised", setWord(good, sst.at + 4 + 8, 0x7FFF), "a text "},
        {"sheet name length raised", [&] {
             QByteArray s = good;
             // The length of the name comes after a four-byte offset and two option bytes.
             s[first(recs, 0x0085).at + 4 + 6] = char(200);
             return s;
         }(), "a text is longer than its record"},
        {"continuation that never ends", loop, "a text "},
        {"cell outside the sheet", outside, "the cell lies outside the sheet"},
        {"text index outside the table", badIndex, "outside the shared strings"},
        {"font outside the table", setWord(good, xf.at + 4, 90), "names font"},
        {"merged area over the whole sheet", wide, "merged areas and links cover more than"},
        {"no records at all", QByteArray(1024, '\0'), "the stream holds no workbook records"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath("damaged.xls");
        xlstest::writeCompound(file, c.stream);
        const QString msg = refusal(file);
        // The opening is the same for all cases and names the file. The reason is checked apart
        // from it, so a refusal on other grounds fails the case.
        EXPECT_TRUE(msg.startsWith(QString("Invalid data. The file \"%1\" is damaged.").arg(file))) << msg.toStdString();
        EXPECT_TRUE(msg.contains(c.says)) << msg.toStdString();
    }
    // Where the cell is known, the message names the sheet and the cell.
    xlstest::writeCompound(dir.filePath("cell.xls"), outside);
    EXPECT_TRUE(refusal(dir.filePath("cell.xls")).contains("sheet \"Sheet1\""));
    // The good stream opens.
    xlstest::writeCompound(dir.filePath("good.xls"), good);
    EXPECT_EQ(refusal(dir.filePath("good.xls")), QString());
}

TEST(XlsReaderDamage, BytesFromAFixedSeedNeverCrashTheReader) {
    QTemporaryDir dir;
    const QByteArray good = goodStream(dir);
    QRandomGenerator rng(20261216);
    int refused = 0;
    for (int round = 0; round < 60; ++round) {
        QByteArray s = good;
        const int n = 1 + int(rng.bounded(24));
        // The first 20 bytes, the opening record with its header, stay as they are so that the
        // damage falls on what comes later. A round changes between 1 and 24 places.
        for (int i = 0; i < n; ++i) s[20 + int(rng.bounded(int(s.size()) - 20))] = char(rng.bounded(256));
        const QString file = dir.filePath(QString("random%1.xls").arg(round));
        xlstest::writeCompound(file, s);
        if (!refusal(file).isEmpty()) ++refused;
    }
    // Some changes, such as one inside a number, can leave a readable workbook, so not every round
    // has to be refused.
    EXPECT_GT(refused, 0);
    // Damage at the level of the compound file.
    QFile f(dir.filePath("whole.xls"));
    xlstest::writeCompound(f.fileName(), good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    // The cuts fall inside the 512-byte header, just behind it, halfway, and shortly before the
    // end.
    for (qsizetype cut : {qsizetype(100), qsizetype(600), whole.size() / 2, whole.size() - 100}) {
        QFile out(dir.filePath("cut.xls"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(whole.left(cut));
        out.close();
        refusal(out.fileName()); // refused or read, never a crash
    }
}

} // namespace

// Date-formatted cells whose number is no calendar day: shown as the number,
// never cast into a day count.
TEST(XlsReaderDamage, HostileDateSerialsShowAsNumbers) {
    // Valid days run from -657434, the first of January 100, to 2958465, the last of December
    // 9999. The fraction is the time of day, so 2958465.99 is still inside and 2958466 is not.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        double serial;
        bool date;
    } cases[] = {{nan, false},  {inf, false},       {-inf, false},     {8.8e291, false}, {-8.8e291, false},
                 {2958465, true}, {2958465.99, true}, {2958466, false}, {-657434, true},  {-657435, false},
                 {1e300, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.serial);
        const QString number = xls::display::generalNumberText(k.serial);
        // A built-in date format and a pattern of the cell's own are both tried; [h] asks for
        // total hours, which grow with the serial.
        for (const auto& [ifmt, text] : std::vector<std::pair<int, QString>>{{14, {}}, {164, "dd.mm.yyyy hh:mm [h]"}}) {
            xls::display::CellText make(ifmt, text);
            // The check works both ways: a serial that is no date must give the plain number, and
            // a real date must not. Comparing texts also covers nan, which as a number never
            // equals itself.
            EXPECT_EQ(make(XLSValue::fromDouble(k.serial)) == number, !k.date) << ifmt;
        }
        xls::display::CellText general(0, {});
        EXPECT_EQ(general(XLSValue::fromDateSerial(k.serial)) == number, !k.date) << "a date value in a general cell";
        EXPECT_EQ(xls::display::formatDatePattern(k.serial, "yyyy") == number, !k.date);
    }
}
