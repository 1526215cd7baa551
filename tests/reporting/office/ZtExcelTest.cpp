// The spreadsheet component over real files of each kind, read back by the
// office reader, the binary library, python's readers and LibreOffice.
#include "reporting/office/ZtExcel.h"

#include "platform/office/OfficeSheet.h"
#include "spreadsheet/XLSFile.h"
#include "tests/reporting/office/OfficeTestUtil.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Pairs a component type with a file extension. The two vary separately, so a test branches on
// turu where the component decides the outcome and on ext where the container does; .xlsx is
// written by both types.
struct Kind {
    TExcelTuru turu;
    const char* ext;
};
// MSExcel with .ods is left out of the table, though the component takes that pair:
// SheetsAddedAndDeletedPerKind uses it to build a document of two sheets, which OOExcel cannot do
// through AddSheet.
const Kind kKinds[] = {{MSExcel, ".xls"}, {MSExcel, ".xlsx"}, {OOExcel, ".ods"}, {OOExcel, ".xlsx"}};

// Both parts are needed in a trace, because the extension alone would not tell "Excel.xlsx" from
// "Calc.xlsx".
std::string label(const Kind& k) { return std::string(k.turu == MSExcel ? "Excel" : "Calc") + k.ext; }

class ZtExcelTest : public ::testing::Test {
protected:
    // The default locale is state of the whole process. Turkish has the comma as decimal separator
    // and the dot for thousands, and the number cases such as "12,50" and "1.250" depend on it.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    // Sets the C locale whatever was in force before SetUp, so a later test in the same process
    // does not inherit Turkish number rules.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // The "_oo" part keeps the two .xlsx kinds apart in the shared folder: base "yeni" gives
    // yeni.xlsx and yeni_oo.xlsx. Without it the second kind would open the first one's file
    // instead of a new one. The base is read as Latin-1, so keep it to plain letters.
    QString path(const Kind& k, const char* base) const {
        return dir.filePath(QString::fromLatin1(base) + (k.turu == OOExcel ? "_oo" : "") + k.ext);
    }
    // An open component on a new file of the kind.
    void open(TZtExcel& x, const Kind& k, const QString& file, int sheet = 1) {
        // The properties go in before setActive, because activation is what uses them: a missing
        // sheet or an absent file name makes that call throw. The helper lets the exception
        // through to the test.
        x.ExcelTuru = k.turu;
        x.DosyaAdi = file;
        x.SayfaNo = sheet;
        x.setActive(true);
    }
    // Belongs to the fixture object, which is built anew for each test. Components local to a test
    // body are destroyed before it, so they are gone when the folder is removed.
    QTemporaryDir dir;
};

// The look of a cell as the file holds it, through the reader of its kind.
struct Look {
    // The defaults also stand for a cell that was not found: empty strings, size 0 and colours of
    // -1 match none of the looks the tests expect, so a missing cell shows up as a failed
    // comparison.
    QString format, font;
    int size = 0;
    bool bold = false, italic = false, underline = false;
    // Signed and wider than the colour so that -1 lies outside 0 to 0xFFFFFF. In fill, -1 also
    // stands for an .xls cell without a solid pattern.
    qint64 color = -1, fill = -1; // 0xRRGGBB
    // 1 is left, 2 centre, 3 right and 0 anything else. The .xls branch of lookIn translates to
    // these numbers; the other branch takes the reader's value as it comes, so the two must agree.
    int align = 0;
};

// Takes row before column, both from 1, while the component's calls take column before row: what
// SetFontColor(2, 1, ...) changed is read with lookIn(file, 1, 2). It looks at the first sheet and
// reads the file from disk, so unsaved changes do not show.
Look lookIn(const QString& file, int row, int col) {
    Look l;
    if (file.endsWith(".xls")) {
        xls::TXLSFile f;
        f.openFile(file);
        // The binary library counts cells from 0, hence the subtraction: row 3, column 2 becomes
        // findCell(2, 1).
        xls::TCell* c = f.workbook().sheets()[0]->cells().findCell(row - 1, col - 1);
        if (!c) return l;
        // The cell carries just an index; the format text itself is kept in the workbook's table.
        l.format = f.workbook().formatStrings().format(c->formatStringIndex()).FormatString;
        l.font = c->fontName();
        l.size = c->fontHeight();
        l.bold = c->fontBold();
        l.italic = c->fontItalic();
        l.underline = c->fontUnderline();
        // The library's colours have red in the low byte, and Look wants it in the high one. Red
        // and blue change places while green stays: 0x0000FF becomes 0xFF0000. Bits above the low
        // 24 are dropped.
        auto rgb = [](quint32 bgr) { return qint64(((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF)); };
        l.color = rgb(c->fontColorRGB());
        // The foreground colour of a pattern counts as the fill just for solid cells; otherwise
        // fill stays -1.
        if (c->fillPattern() == xls::xlPatternSolid) l.fill = rgb(c->fillPatternFGColorRGB());
        l.align = c->hAlign() == xls::xlHAlignLeft ? 1 : c->hAlign() == xls::xlHAlignCenter ? 2 : c->hAlign() == xls::xlHAlignRight ? 3 : 0;
        return l;
    }
    office::Sheet s;
    // Index 0 is the first sheet, but this reader's rows and columns start at 1, so row and col
    // are passed on unchanged.
    s.open(file, 0);
    const office::Sheet::Style* st = s.style(row, col);
    if (!st) return l;
    l.format = st->numberFormat;
    l.font = st->fontName;
    // The conversion cuts off a fraction: a size of 10.5 would be compared as 10.
    l.size = int(st->fontSize);
    l.bold = st->bold;
    l.italic = st->italic;
    l.underline = st->underline;
    l.color = st->fontColor;
    l.fill = st->fillColor;
    l.align = st->hAlign;
    return l;
}

// Reopens the file on each call, so it proves what a save has put on disk rather than what the
// component holds in memory. Row comes first and both counts start at 1, as in lookIn. A missing
// .xls cell gives an empty string.
QString textIn(const QString& file, int row, int col) {
    if (file.endsWith(".xls")) {
        xls::TXLSFile f;
        f.openFile(file);
        const xls::TCell* c = f.workbook().sheets()[0]->cells().findCell(row - 1, col - 1);
        return c ? c->valueAsString() : QString();
    }
    office::Sheet s;
    s.open(file, 0);
    return s.text(row, col);
}

} // namespace

TEST_F(ZtExcelTest, NewFilesAndMissingSheets) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(label(k));
        const QString f = path(k, "yeni");
        {
            TZtExcel x;
            open(x, k, f);
            EXPECT_TRUE(x.Active());
            // Calc stores the new document at once; Excel only at a save.
            EXPECT_EQ(QFile::exists(f), k.turu == OOExcel);
            x.SetDeger3(1, 1, "bir");
            x.Save();
            EXPECT_EQ(textIn(f, 1, 1), "bir");
            // Leaves two sheets with MSExcel and still one with OOExcel, so sheet 3 is missing for
            // both types in the part that follows.
            x.AddSheet("İkinci");
            x.Save();
        }
        // Sheet 3 of a workbook of one or two sheets: the activation fails, the component stays off.
        TZtExcel x;
        try {
            open(x, k, f, 3);
            FAIL() << "opened sheet 3";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("3. sayfa yok")) << e.what();
        }
        EXPECT_FALSE(x.Active());
        // A failed activation must not leave a half-open workbook behind: a read now raises just
        // as it does on a component that was not activated.
        EXPECT_THROW(x.GetStrValue(1, 1), std::runtime_error);
    }
    // Calc with no file name fails to activate.
    TZtExcel x;
    x.ExcelTuru = OOExcel;
    EXPECT_THROW(x.setActive(true), std::runtime_error);
    EXPECT_FALSE(x.Active());
}

TEST_F(ZtExcelTest, InactiveCallsRaise) {
    TZtExcel x;
    // Returns the message of the exception, or an empty string when the call goes through, so a
    // call that quietly succeeds fails the comparison. Another exception type is not caught here
    // and fails the test.
    auto msg = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(msg([&] { x.GetStrValue(1, 1); }), "Baglanti Kurulmadı...");
    EXPECT_EQ(msg([&] { x.GetIntValue(1, 1); }), "Baglanti Kurulmadı...");
    EXPECT_EQ(msg([&] { x.GetExtValue(1, 1); }), "Baglanti Kurulmadı...");
    EXPECT_EQ(msg([&] { x.UsedRows(); }), "Baglanti Kurulmadı...");
    EXPECT_EQ(msg([&] { x.UsedColums(); }), "Baglanti Kurulmadı...");
    EXPECT_EQ(msg([&] { x.SetDeger3(1, 1, "a"); }), "Baglanti Kurulmadı...");
    EXPECT_EQ(msg([&] { x.Save(); }), "Baglanti Kurulmadı...");
    // IsActive raises with its own wording when there is no connection, unlike Active, which
    // answers false without throwing.
    EXPECT_EQ(msg([&] { x.IsActive(); }), "Bağlantı Kurulamadı...");
}

TEST_F(ZtExcelTest, NumbersReadInTheUsersLocale) {
    // Each text has its whole and fractional reading. In "1.234,56 TL" the dot groups, the comma
    // is the decimal point and the suffix is ignored, giving 1234.56 and 1234. "-12,5" gives -12,
    // so the whole part is cut towards zero, not rounded down to -13. Empty text and "abc" read as
    // 0.
    struct Case {
        const char* text;
        int whole;
        double ext;
    } cases[] = {{"12,50", 12, 12.50}, {"-5", -5, -5}, {"1.250", 1250, 1250}, {"", 0, 0},
                 {"1.234,56 TL", 1234, 1234.56}, {"-12,5", -12, -12.5}, {"abc", 0, 0}};
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(label(k));
        const QString f = path(k, "sayi");
        {
            TZtExcel x;
            open(x, k, f);
            int row = 1;
            // Puts the cases in column 1, rows 1 to 7, as text. That is why "1.250" must come back
            // letter for letter below although it also reads as the number 1250.
            for (const Case& c : cases) x.SetDeger3(1, row++, c.text);
            // Column 2, row 1 gets a real number instead of text. It shows that a number is turned
            // into text with the locale's comma, and it makes the used width two columns.
            x.SetDegerExt(2, 1, 3.25L, "0.00");
            x.Save();
        }
        TZtExcel x;
        open(x, k, f);
        int row = 1;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(x.GetStrValue(1, row), QString::fromUtf8(c.text));
            EXPECT_EQ(x.GetIntValue(1, row), c.whole);
            EXPECT_NEAR(double(x.GetExtValue(1, row)), c.ext, 1e-9);
            ++row;
        }
        // A number cell reads with the locale's decimal separator.
        EXPECT_EQ(x.GetStrValue(2, 1), "3,25");
        EXPECT_EQ(x.GetIntValue(2, 1), 3);
        // Seven rows for the seven cases. The empty text sits in row 4, with filled rows below it,
        // so it has no effect on the count.
        EXPECT_EQ(x.UsedRows(), 7);
        EXPECT_EQ(x.UsedColums(), 2);
        // Past the last column a cell is empty, not another cell's value.
        EXPECT_EQ(x.GetStrValue(257, 1), "");
        EXPECT_EQ(x.GetStrValue(258, 1), "");
    }
}

TEST_F(ZtExcelTest, SetValueEventSuppressesAndChanges) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(label(k));
        const QString f = path(k, "olay");
        {
            TZtExcel x;
            open(x, k, f);
            // Gives the cell size 14 and bold before the handler exists, so the later checks can
            // tell a suppressed write from one that replaced the text but kept the look, or the
            // reverse.
            x.SetDeger(1, 1, "eski", hfNone, 14, "", 0, 0, hhNone, 1, -1, -1);
            // The handler gets the properties, the text and the write flag by reference, and what
            // it leaves in them is what SetValue writes. Clearing yaz drops the whole write, text
            // and look together. Row 3 matches neither branch, so its record passes through
            // unchanged.
            x.OnSetValue = [](int c, int r, THucreOzellikRec& o, QString& v, bool& yaz) {
                if (r == 1) yaz = false;
                else if (r == 2) {
                    EXPECT_EQ(c, 2);
                    v = v + " (değişti)";
                    // Changes just the style and the alignment; the font name, size and format
                    // keep the defaults that are checked after the save.
                    o.Font.Style = fsBold | fsItalic;
                    o.Hiza = hhRight;
                }
            };
            x.SetValue(1, 1, "yeni");
            x.SetValue(2, 2, "metin");
            THucreOzellikRec rec;
            rec.Font.Name = "Arial";
            rec.Font.Size = 12;
            x.SetValue(2, 3, "kayıt", rec);
            x.Save();
        }
        EXPECT_EQ(textIn(f, 1, 1), "eski");
        const Look kept = lookIn(f, 1, 1);
        EXPECT_TRUE(kept.bold);
        EXPECT_EQ(kept.size, 14);
        EXPECT_EQ(textIn(f, 2, 2), "metin (değişti)");
        const Look changed = lookIn(f, 2, 2);
        EXPECT_TRUE(changed.bold);
        EXPECT_TRUE(changed.italic);
        EXPECT_EQ(changed.align, 3);
        // The default properties: text format, Tahoma 10, no bold, italic or underline.
        EXPECT_EQ(changed.font, "Tahoma");
        EXPECT_EQ(changed.size, 10);
        EXPECT_EQ(changed.format, "@");
        EXPECT_FALSE(changed.underline);
        const Look rec = lookIn(f, 3, 2);
        EXPECT_EQ(rec.font, "Arial");
        EXPECT_EQ(rec.size, 12);
        EXPECT_FALSE(rec.bold);
    }
}

TEST_F(ZtExcelTest, PropertySetsRecordAndObjectForms) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(label(k));
        const QString f = path(k, "ozellik");
        {
            TZtExcel x;
            open(x, k, f);
            // Both cells start out identical, with money format, centred, red on green.
            // Differences found after the save therefore come from the two forms of
            // SetHucreOzellikleri and not from the setup.
            for (int c = 1; c <= 2; ++c) {
                x.SetDeger3(c, 1, "a");
                x.SetHucreFormati(c, 1, hfPara);
                x.SetHucreHiza(c, 1, hhCenter);
                // The component's colours have red in the low byte, while lookIn reports it in the
                // high one. Red is set here as 0x0000FF and expected below as 0xFF0000.
                x.SetFontColor(c, 1, 0x0000FF); // red
                x.SetBackColor(c, 1, 0x00FF00); // green
            }
            // The record form keeps colours of 0 and below, hhNone and hfNone; style always.
            THucreOzellikRec r;
            r.Format = hfNone;
            r.Hiza = hhNone;
            r.Font.Size = -1;
            r.Font.Color = ztcolor::clBlack;
            r.Font.BackColor = ztcolor::clWindow;
            r.Font.Style = fsUnderline;
            // Of this record only the underline may reach the cell. The black font colour is 0, so
            // it counts as "keep" and the red set above must survive, as must the money format,
            // the centring and the green fill.
            x.SetHucreOzellikleri(1, 1, r);
            // The object form applies everything, a system background colour too.
            THucreOzellikClass o;
            o.HucreFormati = hfSayi;
            o.HucreHiza = hhNone;
            o.Color = ztcolor::clWindow;
            o.Font->Name = "Courier New";
            o.Font->Size = 9;
            o.Font->Color = 0xFF0000; // blue
            o.Font->Style = fsItalic;
            // The same kind of neutral values has another effect in this form: hhNone replaces the
            // centring and reads back as left, and clWindow replaces the green with white.
            x.SetHucreOzellikleri(2, 1, o);
            x.Save();
        }
        const Look a = lookIn(f, 1, 1);
        EXPECT_EQ(a.format, "#,##0.00");
        EXPECT_EQ(a.align, 2);
        EXPECT_EQ(a.color, 0xFF0000);
        EXPECT_EQ(a.fill, 0x00FF00);
        EXPECT_TRUE(a.underline);
        EXPECT_FALSE(a.bold);
        const Look b = lookIn(f, 1, 2);
        // The number format depends on the component type, not on the container: an .xlsx written
        // by OOExcel reads back with an empty format where one written by MSExcel has "0.00".
        EXPECT_EQ(b.format, k.turu == MSExcel ? "0.00" : "");
        EXPECT_EQ(b.align, 1);
        EXPECT_EQ(b.font, "Courier New");
        EXPECT_EQ(b.size, 9);
        EXPECT_EQ(b.color, 0x0000FF);
        EXPECT_EQ(b.fill, 0xFFFFFF);
        EXPECT_TRUE(b.italic);
        EXPECT_FALSE(b.underline);
    }
}

TEST_F(ZtExcelTest, SetDegerBoldSwitches) {
    const Kind k{MSExcel, ".xlsx"};
    const QString f = path(k, "kalin");
    {
        TZtExcel x;
        open(x, k, f);
        // The three cells start bold, so the cell with -1 can show that bold was kept rather than
        // just not set.
        for (int r = 1; r <= 3; ++r) x.SetDeger(1, r, "x", hfNone, -1, "", 0, 0, hhNone, 1, -1, -1);
        x.SetDeger(1, 2, "y", hfNone, -1, "", 0, 0, hhNone, 2, -1, -1);  // 2 switches bold off
        x.SetDeger(1, 3, "z", hfNone, -1, "", 0, 0, hhNone, -1, -1, -1); // -1 leaves it
        x.Save();
    }
    EXPECT_TRUE(lookIn(f, 1, 1).bold);
    EXPECT_FALSE(lookIn(f, 2, 1).bold);
    EXPECT_TRUE(lookIn(f, 3, 1).bold);
    EXPECT_EQ(textIn(f, 3, 1), "z");
}

TEST_F(ZtExcelTest, WidthsHeightsMergesAndGroups) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(label(k));
        const QString f = path(k, "boyut");
        {
            TZtExcel x;
            open(x, k, f);
            x.SetDeger3(1, 1, "başlık");
            // With MSExcel a width of 75 reads back as 10 characters and a height of 20 as 15
            // points, which is 20 × 0.75.
            x.SetColumsWidth(1, 75);
            x.SetRowsHeight(1, 20);
            // Takes cell addresses, column letter first, unlike the numeric column and row of the
            // calls above. A1 to C2 is three columns by two rows.
            x.SetHucreBirlestir("A1", "C2");
            x.SatirGruplandir("3", "7");
            x.Save();
        }
        if (QString(k.ext) == ".xls") {
            xls::TXLSFile b;
            b.openFile(f);
            xls::TSheet* sh = b.workbook().sheets()[0];
            // The library counts from 0: column 1 is find(0), and row 3, the first of the group 3
            // to 7, is find(2).
            EXPECT_NEAR(sh->columns().find(0)->width(), 10, 0.01);
            EXPECT_NEAR(sh->rows().find(0)->height(), 15, 0.01);
            EXPECT_EQ(sh->rows().find(2)->outlineLevel(), 1);
            xls::TRangeRect m;
            // Row 1 and column 2 counted from 0 are C2, the far corner, so the merge is shown to
            // reach its full extent and not just to begin at A1.
            EXPECT_TRUE(sh->findMergedRectContainingCellCoord(1, 2, m));
            continue;
        }
        office::Sheet s;
        s.open(f, 0);
        // An ASSERT, because the next lines index the first merge and must not run on an empty
        // list.
        ASSERT_EQ(s.merges().size(), 1u);
        EXPECT_EQ(s.merges()[0].bottom, 2);
        EXPECT_EQ(s.merges()[0].right, 3);
        const double chars = s.columnWidths().at(1), pts = s.rowHeights().at(1);
        if (k.turu == MSExcel) {
            EXPECT_NEAR(chars, 10, 1e-6);
            EXPECT_NEAR(pts, 15, 1e-6);
        } else {
            // Turns points into hundredths of a millimetre, rounded to two decimals: 72 points are
            // one inch, 25.4 mm, so the result is 2540.
            auto mm100 = [](double pt) { return std::round(pt / 72 * 25.4 * 100 * 100) / 100; };
            // The reader gives widths in characters, so they become points first. Calc makes 75
            // into 2127.66 and 20 into 567.38, the same factor of about 28.37; the row is then
            // some 16.08 points high, not the 15 of Excel. The tolerance allows one step of the
            // last rounded digit.
            EXPECT_NEAR(mm100(chars * office::Sheet::PointsPerChar), 2127.66, 0.011);
            EXPECT_NEAR(mm100(pts), 567.38, 0.011);
        }
    }
}

TEST_F(ZtExcelTest, SheetsAddedAndDeletedPerKind) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(label(k));
        const QString f = path(k, "sayfa");
        // Reads the sheet names from disk on each call, so it must follow a Save. The .xls list is
        // collected by hand, since the office reader's sheetNames serves just the other formats
        // here.
        auto names = [&] {
            if (!f.endsWith(".xls")) return office::Sheet::sheetNames(f);
            xls::TXLSFile b;
            b.openFile(f);
            QStringList l;
            for (int i = 0; i < b.workbook().sheets().count(); ++i) l << b.workbook().sheets()[i]->name();
            return l;
        };
        {
            TZtExcel x;
            open(x, k, f);
            x.AddSheet("Yeni");
            x.Save();
        }
        // Excel inserts before the current sheet and names sheet SayfaNo; Calc adds nothing.
        EXPECT_EQ(names(), k.turu == MSExcel ? QStringList({"Yeni", "Sayfa1"}) : QStringList({"Sayfa1"}));
        // With OOExcel the document still has one sheet, so there is none to spare for the
        // deletion; that case is tested after the loop.
        if (k.turu == OOExcel) continue;
        TZtExcel x;
        // "Yeni" was inserted in front, so sheet 2 is now Sayfa1. Deleting the sheet before it
        // moves it to first place, and it must stay readable there.
        open(x, k, f, 2);
        x.SetDeger3(1, 1, "ikinci");
        x.DeleteSheet(1); // 1-based: the first sheet goes, the first of the rest is current
        EXPECT_EQ(x.WorkSheet()->name(), "Sayfa1");
        EXPECT_EQ(x.GetStrValue(1, 1), "ikinci");
        x.Save();
        EXPECT_EQ(names(), QStringList({"Sayfa1"}));
    }
    // Calc counts sheets from 0: index 1 is the second sheet.
    const Kind c{OOExcel, ".ods"};
    const QString f = path(c, "sil");
    {
        TZtExcel x;
        // The file is built with MSExcel because AddSheet does nothing with OOExcel. The new sheet
        // goes in front, so the order is İki, then Sayfa1. Index 1 counted from 0 removes Sayfa1;
        // counted from 1 it would have removed İki.
        open(x, {MSExcel, ".ods"}, f);
        x.SetDeger3(1, 1, "bir");
        x.AddSheet("İki");
        x.Save();
    }
    TZtExcel x;
    open(x, c, f);
    x.DeleteSheet(1);
    x.Save();
    EXPECT_EQ(office::Sheet::sheetNames(f), QStringList({"İki"}));
}

TEST_F(ZtExcelTest, EncipheredColumnReadBack) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(label(k));
        const QString f = path(k, "sifre");
        {
            TZtExcel x;
            // OpenFile takes the place of the open helper because it also accepts the key phrase.
            x.OpenFile(f, "gizli söz", 1, nullptr, k.turu);
            // SetDeger2 enciphers with the phrase, while SetDeger3 writes readable text even when
            // a phrase is set. The second column shows this when it is read without the key.
            x.SetDeger2(1, 1, "Şifreli değer");
            x.SetDeger3(2, 1, "açık");
            x.Save();
        }
        const QString raw = textIn(f, 1, 1);
        // Without this check the next one would also pass on an empty cell.
        EXPECT_FALSE(raw.isEmpty());
        EXPECT_FALSE(raw.contains("değer"));
        TZtExcel x;
        x.OpenFile(f, "gizli söz", 1, nullptr, k.turu);
        EXPECT_EQ(x.GetStrValue(1, 1), "Şifreli değer");
        TZtExcel plain;
        // A phrase of blanks counts as no key: the enciphered cell comes back exactly as it is
        // stored.
        plain.OpenFile(f, "  ", 1, nullptr, k.turu);
        EXPECT_EQ(plain.GetStrValue(1, 1), raw);
        EXPECT_EQ(plain.GetStrValue(2, 1), "açık");
    }
}

TEST_F(ZtExcelTest, FailedSaveKeepsWorkbookAndFile) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(label(k));
        const QString f = path(k, "kayit");
        TZtExcel x;
        open(x, k, f);
        x.SetDeger3(1, 1, "ilk");
        x.Save();
        QFile in(f);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        // The bytes of the last good save, so that the file can be compared whole after the failed
        // ones and not just by its cells.
        const QByteArray before = in.readAll();
        in.close();
        // A folder where the temporary file would go: the write fails.
        ASSERT_TRUE(QDir().mkpath(f + ".~yaz/engel"));
        x.SetDeger3(1, 2, "ikinci");
        EXPECT_THROW(x.Save(), std::runtime_error);
        // The target folder does not exist. The failed SaveAs must not move the component to the
        // new name either: the Save at the end is expected to write to f.
        EXPECT_THROW(x.SaveAs(dir.filePath("yok/klasor/a") + k.ext), std::runtime_error);
        EXPECT_TRUE(x.Active());
        EXPECT_EQ(x.GetStrValue(1, 2), "ikinci");
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), before);
        in.close();
        ASSERT_TRUE(QDir(f + ".~yaz").removeRecursively());
        // The same component saves again once the way is free, and the value entered before the
        // failure reaches the file. The folder has to be removed first, or this call would throw
        // too.
        x.Save();
        EXPECT_EQ(textIn(f, 2, 1), "ikinci");
    }
}

TEST_F(ZtExcelTest, HostileFilesRefusedWithAMessage) {
    // Each case names a part of the message it must produce, so a refusal for another reason
    // fails. The first has just a zip signature, the second is a real archive whose workbook part
    // declares a document type, and the third is an archive without its content part.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"bozuk.xlsx", QByteArray("PK\x03\x04 this is no archive", 24), "açılamadı"},
        {"dtd.xlsx",
         officetest::zipBytes({{"xl/workbook.xml", "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                                                   "<workbook><sheets><sheet name=\"&e;\"/></sheets></workbook>"}}),
         "belge türü"},
        {"bos.ods", officetest::zipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}}), "content.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString f = dir.filePath(c.name);
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        // Closed before activation so that the bytes are on disk when the component reads them.
        out.close();
        TZtExcel x;
        x.ExcelTuru = MSExcel;
        x.DosyaAdi = f;
        try {
            x.setActive(true);
            FAIL() << "opened";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.says))) << e.what();
        }
        EXPECT_FALSE(x.Active());
    }
}

TEST_F(ZtExcelTest, OtherReadersReadOurWorkbooks) {
    QStringList files;
    // One kind for each container. The order matters, because files[0] goes to the .xls reader and
    // files[1] to the .xlsx reader below; the .ods file is checked through LibreOffice.
    for (const Kind& k : {Kind{MSExcel, ".xls"}, Kind{MSExcel, ".xlsx"}, Kind{OOExcel, ".ods"}}) {
        // Skipping the dot puts the extension into the base name too, as in dis_xls.xls.
        // LibreOffice names its output after the base name, so three files called "dis" would
        // overwrite each other's CSV.
        const QString f = dir.filePath(QStringLiteral("dis_%1%2").arg(k.ext + 1, k.ext));
        TZtExcel x;
        open(x, k, f);
        x.SetDeger3(1, 1, "Ürün");
        x.SetDeger3(2, 1, "Çeşit; \"tırnak\"");
        x.SetDegerExt(1, 2, 12.5L, "0.00");
        x.SetDeger3(2, 2, "şğü");
        x.SetHucreBirlestir("A3", "B3");
        x.SatirGruplandir("4", "5");
        x.Save();
        files << f;
    }
    // Python's readers.
    const QJsonObject xls = QJsonDocument::fromJson(officetest::python(
        "import xlrd,json,sys\n"
        "s=xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
        "print(json.dumps({'a1':s.cell_value(0,0),'b1':s.cell_value(0,1),'a2':s.cell_value(1,0)}))\n", {files[0]})).object();
    EXPECT_EQ(xls["a1"].toString(), "Ürün");
    EXPECT_EQ(xls["b1"].toString(), "Çeşit; \"tırnak\"");
    EXPECT_EQ(xls["a2"].toDouble(), 12.5);
    // openpyxl counts rows from 1, so row_dimensions[4] is the first row of the group 4 to 5.
    const QJsonObject xlsx = QJsonDocument::fromJson(officetest::python(
        "import openpyxl,json,sys\n"
        "s=openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
        "print(json.dumps({'a1':s['A1'].value,'a2':s['A2'].value,'fmt':s['A2'].number_format,"
        "'merged':[str(r) for r in s.merged_cells.ranges],'outline':s.row_dimensions[4].outline_level}))\n",
        {files[1]})).object();
    EXPECT_EQ(xlsx["a1"].toString(), "Ürün");
    EXPECT_EQ(xlsx["a2"].toDouble(), 12.5);
    EXPECT_EQ(xlsx["fmt"].toString(), "0.00");
    EXPECT_EQ(xlsx["merged"].toArray().first().toString(), "A3:B3");
    EXPECT_EQ(xlsx["outline"].toInt(), 1);
    // LibreOffice, one conversion over the three.
    const QStringList csv = officetest::convert(files, "csv:Text - txt - csv (StarCalc):44,34,76", dir.path() + "/csv");
    ASSERT_EQ(csv.size(), 3);
    for (const QString& c : csv) {
        SCOPED_TRACE(c.toStdString());
        QFile in(c);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(in.readAll()).split('\n');
        ASSERT_GE(lines.size(), 2);
        // The field has quotes of its own, so the export wraps it in quotes and doubles the inner
        // ones. Trimming removes a carriage return left by the split.
        EXPECT_EQ(lines[0].trimmed(), "Ürün,\"Çeşit; \"\"tırnak\"\"\"");
        // The amount may come out as the bare number or with the two decimals of its format; both
        // are accepted.
        EXPECT_TRUE(lines[1].startsWith("12.5,şğü") || lines[1].startsWith("12.50,şğü")) << lines[1].toStdString();
    }
}

TEST_F(ZtExcelTest, WorkbooksMadeByLibreOfficeRead) {
    const QString csv = dir.filePath("kaynak.csv");
    QFile out(csv);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The amount is quoted because its decimal comma is also the field separator; unquoted, it
    // would fall into two columns.
    out.write("Ad,Tutar\nÇiğdem,\"1234,5\"\nŞule,-7\n");
    out.close();
    for (const char* ext : {"xls", "xlsx", "ods"}) {
        SCOPED_TRACE(ext);
        const QStringList made = officetest::convert({csv}, ext, dir.path() + "/" + ext, "CSV:44,34,76");
        ASSERT_EQ(made.size(), 1);
        TZtExcel x;
        // The extension is left empty because it is used just by path, and the file already has a
        // full name.
        open(x, {QString(ext) == "ods" ? OOExcel : MSExcel, ""}, made[0]);
        EXPECT_EQ(x.UsedRows(), 3);
        EXPECT_EQ(x.GetStrValue(1, 2), "Çiğdem");
        EXPECT_EQ(x.GetStrValue(1, 3), "Şule");
        EXPECT_EQ(x.GetIntValue(2, 3), -7);
        // Changed and saved again, it still reads.
        x.SetDeger3(1, 4, "Ek");
        x.Save();
        EXPECT_EQ(textIn(made[0], 4, 1), "Ek");
        EXPECT_EQ(textIn(made[0], 2, 1), "Çiğdem");
    }
}
