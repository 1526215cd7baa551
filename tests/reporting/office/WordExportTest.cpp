// The Word wrapper over real .docx files, read back by LibreOffice and by
// our own reader; printing to a stand-in PDF printer.
#include "reporting/office/ztMsWordExportUnit.h"

#include "platform/db/MemDataSet.h"
#include "platform/office/WordDocument.h"
#include "platform/print/Printers.h"
#include "tests/reporting/office/OfficeTestUtil.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Marks of the text GetContent returns. A paragraph ends in CR, while a table cell ends in CR plus
// BEL, so "a" in a first cell reads as the three characters of "a" + CELL.
const QString CR = QStringLiteral("\r"), CELL = QStringLiteral("\r\a");

// A file that can't be opened reads as an empty string, so a failed conversion shows up in the
// contains checks of the callers, not here.
QString readText(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// A document of the given paragraphs.
void fill(TZtMSWordExport& w, const QStringList& paras) {
    // AddPage must come first, since the wrapper has no document to write to before it. Each Write
    // leaves its text between empty paragraphs: one text "x" gives CR, "x", CR, CR. Tests that
    // compare the whole content or count offsets rely on this.
    w.AddPage();
    for (int i = 0; i < paras.size(); ++i) {
        if (i) w.AddParagraf();
        w.Write(paras[i]);
    }
}

// Ten rows whose dataset fills itself on opening, as a query does.
struct TenRows {
    // The two handlers capture this, so a TenRows has to stay at the address where it was built.
    // The counters let a test see that an export opened and closed the dataset once each.
    db::MemDataSet ds;
    int opened = 0, closed = 0;
    TenRows() {
        ds.addField("KOD", db::FieldType::String, 10).setDisplayLabel("Kod");
        ds.addField("AD", db::FieldType::String, 30).setDisplayLabel("Adı");
        ds.addField("TARIH", db::FieldType::Date).setDisplayLabel("Tarih");
        ds.addField("TUTAR", db::FieldType::Float).setDisplayLabel("Tutar");
        // Records are added on opening, so before that there is nothing to export. Record 3 has a
        // null TARIH, and TUTAR runs from 1.5 to 15 in steps of 1.5.
        ds.afterOpen = [this](db::DataSet& d) {
            ++opened;
            for (int i = 1; i <= 10; ++i)
                d.appendRecord({QStringLiteral("K%1").arg(i), QStringLiteral("Ürün %1").arg(i),
                                i == 3 ? QVariant() : QVariant(QDate(2026, 1, i)), i * 1.5});
        };
        ds.afterClose = [this](db::DataSet&) { ++closed; };
    }
};

// Gives each test a Turkish default locale and a temporary directory that is deleted with the
// fixture. The locale decides the expected text of dates and numbers, such as "1,5" for 1.5.
class WordExportTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    // The default locale belongs to the whole process, so it is set to C again for tests that run
    // later in the same binary.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(WordExportTest, SearchAndReplaceWalkTheOccurrences) {
    TZtMSWordExport w;
    fill(w, {"Sayın AD, AD adına", "son"});
    const QString base = w.GetContent();
    EXPECT_EQ(base, CR + "Sayın AD, AD adına" + CR + CR + CR + "son" + CR + CR);
    // Case is ignored and the search starts at the beginning.
    const TMSWordPozisyon p = w.GetPozisyon("ad", false);
    // The content begins with an empty paragraph, so "Sayın " covers offsets 1 to 6 and the first
    // "AD" starts at 7. The end is exclusive: 7 + 2 = 9.
    EXPECT_EQ(p.theStart, 7);
    EXPECT_EQ(p.theEnd, 9);
    const TMSWordPozisyon none = w.GetPozisyon("yok", true);
    // A text that isn't found gives -1 for both ends, not an exception.
    EXPECT_EQ(none.theStart, -1);
    EXPECT_EQ(none.theEnd, -1);
    // One call changes one occurrence, so the second "AD" is still there afterwards.
    EXPECT_TRUE(w.Replace("AD", "Ali"));
    EXPECT_TRUE(w.GetContent().contains("Sayın Ali, AD adına"));
    // The only "AD," went with the previous call, so nothing matches here and the call still
    // returns true. The result of Replace therefore doesn't tell whether anything was replaced;
    // Search does, as the last check shows.
    EXPECT_TRUE(w.Replace("AD,", "X"));
    EXPECT_TRUE(w.Replace("AD", "Veli"));
    EXPECT_TRUE(w.GetContent().contains("Sayın Ali, Veli adına"));
    // The next one finds "ad" in "adına": the find ignores case.
    EXPECT_TRUE(w.Replace("AD", "Zz"));
    EXPECT_TRUE(w.GetContent().contains("Veli Zzına"));
    const QString before = w.GetContent();
    EXPECT_TRUE(w.Replace("bulunmaz", "x"));
    EXPECT_EQ(w.GetContent(), before);
    EXPECT_FALSE(w.Search("bulunmaz", true));
}

TEST_F(WordExportTest, TablesGoToTheFoundTextOrTheSelection) {
    TZtMSWordExport w;
    fill(w, {"önce [TABLO] sonra"});
    // The hit becomes the selection, and AddTable puts the table in its place. The marker
    // disappears and its paragraph is split into "önce " before the table and " sonra" after it.
    ASSERT_TRUE(w.Search("[TABLO]", true));
    // SetCellValue has no table argument here, so the new table is stored in WordTable before any
    // cell is written.
    w.WordTable = w.AddTable(3, 2);
    ASSERT_EQ(w.GetTableCount(), 1);
    EXPECT_EQ(w.GetRowCount(1), 3);
    EXPECT_EQ(w.GetColCount(1), 2);
    EXPECT_TRUE(w.SetCellValue(3, 2, "son hücre"));
    // Rows count from 1 and the table has three, so row 4 is out of range. That is answered with
    // false, not with an exception.
    EXPECT_FALSE(w.SetCellValue(4, 1, "yok"));
    QString cells;
    // Each row adds its first cell's mark, the second cell's text and mark, and one more mark that
    // ends the row. With "son hücre" in the last row, three rows of two cells give nine marks.
    for (int r = 0; r < 3; ++r) cells += CELL + (r == 2 ? "son hücre" : "") + CELL + CELL;
    EXPECT_EQ(w.GetContent(), CR + "önce " + CR + cells + " sonra" + CR + CR);
    // Without a search the table goes to the selection (a new document's start).
    TZtMSWordExport v;
    v.AddPage();
    v.WordTable = v.AddTable(2, 2);
    EXPECT_TRUE(v.SetCellValue(1, 1, "a"));
    EXPECT_EQ(v.GetContent().left(3), "a" + CELL);
    // The selection is inside the new table after AddTable, and both indexes count from 1.
    EXPECT_EQ(v.GetCurrentTableIndex(), 1);
    EXPECT_EQ(v.GetCurrentRowIndex(), 1);
}

TEST_F(WordExportTest, StringGridAndDataSetExports) {
    QTableWidget grid(5, 3);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) grid.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1-%2").arg(r).arg(c)));
    TZtMSWordExport w;
    // The export makes its own document, so no AddPage is needed before it.
    ASSERT_TRUE(w.StringGridExport(grid));
    EXPECT_EQ(w.GetRowCount(1), 5);
    EXPECT_EQ(w.GetColCount(1), 3);
    QTableWidget back;
    w.LoadTableToStringGrid(1, back);
    // Reading back gives one row and one column more than the table, 6 × 4 for 5 × 3. The cells
    // start at index 1, so cell (r, c) of the source is found at (r + 1, c + 1).
    ASSERT_EQ(back.rowCount(), 6);
    ASSERT_EQ(back.columnCount(), 4);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(back.item(r + 1, c + 1)->text(), QStringLiteral("%1-%2").arg(r).arg(c));

    // With titles the first row holds display labels, otherwise the first record. When all is
    // false, names picks the fields and their order.
    struct Case {
        bool titles, all;
        QStringList names;
        int cols;
        QStringList firstRow;
    } cases[] = {
        {true, true, {}, 4, {"Kod", "Adı", "Tarih", "Tutar"}},
        {false, true, {}, 4, {"K1", "Ürün 1", QLocale().toString(QDate(2026, 1, 1), QLocale::ShortFormat), "1,5"}},
        {true, false, {"AD", "TUTAR"}, 2, {"Adı", "Tutar"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(",").toStdString() + (c.titles ? " başlıklı" : ""));
        TenRows rows;
        TZtMSWordExport x;
        QStringList seen;
        // The event may change the text before it goes into the cell. Lowering KOD makes its
        // effect visible: "K1" arrives as "k1". The list of names counts the calls.
        x.OnGetData = [&](db::DataSet&, db::Field& f, QString& v) {
            seen << f.name();
            if (f.name() == "KOD") v = v.toLower();
        };
        ASSERT_TRUE(x.DataSetExport(rows.ds, c.titles, c.all, c.names));
        // The export opens a closed dataset itself and closes it again when done.
        EXPECT_EQ(rows.opened, 1);
        EXPECT_EQ(rows.closed, 1);
        EXPECT_FALSE(rows.ds.active());
        const office::Document& d = *x.Document();
        ASSERT_EQ(d.tableCount(), 1);
        // The table has 11 rows in all three cases, ten records and one more, whether or not
        // titles are written.
        EXPECT_EQ(d.table(1)->rowCount(), 11);
        EXPECT_EQ(d.table(1)->colCount(), c.cols);
        QStringList first;
        for (int col = 0; col < c.cols; ++col) first << d.cellText(1, 0, col);
        QStringList expect = c.firstRow;
        // The event lowers the record's value but not the title, so "Kod" keeps its capital in the
        // first case.
        if (!c.titles) expect[0] = "k1";
        EXPECT_EQ(first, expect);
        // With titles the records fill rows 2 to 11; without, row 11 stays empty.
        const int last = c.titles ? 10 : 9;
        // AD is the second column when all fields are exported and the first in the list AD,
        // TUTAR.
        EXPECT_EQ(d.cellText(1, last, c.all ? 1 : 0), "Ürün 10");
        if (!c.titles) {
            EXPECT_EQ(d.cellText(1, 10, 0), "");
        }
        // A null date leaves its cell empty and raises no event for it.
        if (c.all) {
            // Record 3 is at row index 3 below a title row and at index 2 without one.
            EXPECT_EQ(d.cellText(1, c.titles ? 3 : 2, 2), "");
        }
        // Titles raise no event. All fields give 10 × 4 - 1 = 39 calls, the missing one being the
        // null date; two fields give 10 × 2 = 20.
        EXPECT_EQ(seen.size(), 10 * c.cols - (c.all ? 1 : 0));
    }
}

TEST_F(WordExportTest, BookmarksTablesAndGuards) {
    TZtMSWordExport w;
    // Without a document GetTableCount and Print throw, while GetParagrafCount answers 0.
    EXPECT_THROW(w.GetTableCount(), std::runtime_error);
    try {
        w.Print();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ofis Word Bağlantısı Kurulmamış veya Geçerli Bir Sayfa Yok");
    }
    EXPECT_EQ(w.GetParagrafCount(), 0);
    fill(w, {"giriş"});
    w.AddBookMark("TUM");
    // A bookmark outside every table and an unknown name give the same -1, so the result can't
    // tell them apart.
    EXPECT_EQ(w.GetCurrentTableNo("TUM"), -1);
    EXPECT_EQ(w.GetCurrentTableNo("YOK"), -1);
    w.Write("[T]");
    ASSERT_TRUE(w.Search("[T]", true));
    w.WordTable = w.AddTable(2, 2);
    office::Document& d = *w.Document();
    int s = 0, e = 0;
    // cellRange fills s and e with the cell's place in the text, which lets the bookmark lie
    // wholly inside table 1.
    ASSERT_TRUE(d.cellRange(1, 1, 1, s, e));
    d.addBookmark("HUCRE", s, e);
    EXPECT_EQ(w.GetCurrentTableNo("HUCRE"), 1);
    // A table now exists, but the number depends on where the bookmark lies, so this one still
    // gives -1.
    EXPECT_EQ(w.GetCurrentTableNo("TUM"), -1);
    // Bookmarks survive a round trip through the file.
    const QString f = dir.filePath("imler.docx");
    ASSERT_TRUE(w.SaveAs(f));
    TZtMSWordExport r;
    ASSERT_TRUE(r.Open(f));
    EXPECT_EQ(r.GetCurrentTableNo("HUCRE"), 1);
    EXPECT_EQ(r.Document()->bookmarks(), QStringList({"TUM", "HUCRE"}));
    EXPECT_EQ(r.GetContent(), w.GetContent());
}

TEST_F(WordExportTest, ListReplaceKeepsTablesAndFormatting) {
    TZtMSWordExport w;
    fill(w, {"Sayın [AD] [SOYAD]", "[TABLO]"});
    office::Document& d = *w.Document();
    // The offset is needed to reach the paragraph, and "[AD]" is 4 characters long, hence the
    // range s to s + 4 below.
    int s = d.find("[AD]", 0, true, false);
    ASSERT_GE(s, 0);
    // "[AD]" in bold.
    office::ParaSpan sp;
    ASSERT_TRUE(d.locate(s, s + 4, sp));
    office::Paragraph& p = d.para(sp.ref);
    // The three runs join up to the same text as before, so offsets and searches don't change.
    // Only the middle run is bold, which makes it possible to see whose format the replacement
    // takes.
    p.runs = {office::Run{office::Run::Text, "Sayın ", {}, -1}, office::Run{office::Run::Text, "[AD]", office::CharFormat{{}, 0, true}, -1},
              office::Run{office::Run::Text, " [SOYAD]", {}, -1}};
    ASSERT_TRUE(w.Search("[TABLO]", true));
    w.WordTable = w.AddTable(1, 2);
    w.SetCellValue(1, 1, "[AD]");
    // Items are paired by position, and the change reaches the table cell as well as the
    // paragraph.
    EXPECT_TRUE(w.Replace(QStringList{"[AD]", "[SOYAD]"}, QStringList{"Ayşe", "Yılmaz"}));
    EXPECT_EQ(d.tableCount(), 1);
    EXPECT_EQ(d.cellText(1, 0, 0), "Ayşe");
    EXPECT_TRUE(w.GetContent().contains("Sayın Ayşe Yılmaz"));
    bool bold = false;
    // The paragraph is looked up again through sp.ref, which still fits because the table was
    // added after it. The replacement must be a run of its own for the comparison to match.
    for (const office::Run& r : d.para(sp.ref).runs)
        if (r.text == "Ayşe") bold = r.fmt.bold;
    EXPECT_TRUE(bold);
    // A shorter list of replacements fails and says so.
    EXPECT_FALSE(w.Replace(QStringList{"a", "b"}, QStringList{"x"}));
}

TEST_F(WordExportTest, LibreOfficeReadsOursAndWeFillItsOwn) {
    // Ours, read by LibreOffice.
    const QString ours = dir.filePath("bizim.docx");
    {
        // The block ends the wrapper's life before LibreOffice is given the file.
        TZtMSWordExport w;
        fill(w, {"Başlık çğıöşü", "[T]", "son satır"});
        ASSERT_TRUE(w.Search("[T]", true));
        w.WordTable = w.AddTable(2, 2);
        w.SetCellValue(1, 1, "hücre A1");
        w.SetCellValue(2, 2, "hücre B2");
        ASSERT_TRUE(w.SaveAs(ours));
    }
    // LibreOffice's own, from HTML with a table.
    const QString html = dir.filePath("onun.html");
    {
        // The QFile is flushed and closed at the end of this block. Without that the converter
        // could meet an incomplete file.
        QFile f(html);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><p>Sayın <b>[AD]</b>,</p><table border=1><tr><td>[K1]</td><td>x</td></tr></table>"
                "<p>Tarih: [TARIH]</p></body></html>");
    }
    const QStringList made = officetest::convert({html}, "docx:MS Word 2007 XML", dir.path() + "/lo");
    // An assertion, because made[0] is used below.
    ASSERT_EQ(made.size(), 1);
    const QString filled = dir.filePath("doldurulmus.docx");
    {
        TZtMSWordExport w;
        ASSERT_TRUE(w.Open(made[0]));
        EXPECT_EQ(w.GetTableCount(), 1);
        EXPECT_TRUE(w.Search("[ad]", false));
        EXPECT_TRUE(w.Replace(QStringList{"[AD]", "[TARIH]"}, QStringList{"Şükrü", "18.12.2026"}));
        // Tables count from 1 here. SetCellValue replaces what the cell held, which is why "[K1]"
        // must be missing from the text at the end.
        w.WordTable = w.GetTable(1);
        EXPECT_TRUE(w.SetCellValue(1, 1, "dolu"));
        ASSERT_TRUE(w.SaveAs(filled));
    }
    const QStringList txt = officetest::convert({ours, filled}, "txt:Text (encoded):UTF8", dir.path() + "/txt");
    ASSERT_EQ(txt.size(), 2);
    const QString a = readText(txt[0]), b = readText(txt[1]);
    for (const char* s : {"Başlık çğıöşü", "hücre A1", "hücre B2", "son satır"}) EXPECT_TRUE(a.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(a.contains("[T]"));
    for (const char* s : {"Sayın Şükrü,", "dolu", "Tarih: 18.12.2026"}) EXPECT_TRUE(b.contains(QString::fromUtf8(s))) << s;
    EXPECT_FALSE(b.contains("[K1]"));
}

TEST_F(WordExportTest, PrintsEveryPageOnTheChosenPrinter) {
    namespace pp = platform::printers;
    pp::InstallStandIns({{QStringLiteral("Ofis PDF"), dir.filePath("cikti")}});
    struct Geri {
        ~Geri() { platform::printers::RemoveStandIns(); }
    } geri;
    pp::SetCurrentIndex(0);
    TZtMSWordExport w;
    w.AddPage();
    w.setSayfaYonu(syYatay);
    for (int i = 0; i < 3; ++i) w.Write(QStringLiteral("Sayfa %1").arg(i + 1));
    office::Document& d = *w.Document();
    d.insertPageBreak(d.find("Sayfa 2", 0, true, false));
    // This offset is searched only after the first break is in, because that break moves the text
    // behind it.
    d.insertPageBreak(d.find("Sayfa 3", 0, true, false));
    EXPECT_TRUE(d.page.landscape);
    // Turning the page must also exchange its measures, not just set the flag.
    EXPECT_GT(d.page.width, d.page.height);
    const int pages = d.pageCount();
    EXPECT_EQ(pages, 3);
    w.Print();
    ASSERT_EQ(pp::StandInJobs().size(), 1);
    QProcess p;
    p.start("pdfinfo", {pp::StandInJobs().first()});
    // Also false when pdfinfo can't be started, so the tool has to be installed where the tests
    // run.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    // The word boundary keeps a count of 3 from matching 30 or more.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pages)))) << info.toStdString();
}

TEST_F(WordExportTest, HostileDocumentsRefusedWithAMessage) {
    // Each case names a part of the message it expects, so a file refused for a different reason
    // fails the test. buyuk.docx pads its body with 4096 spaces against a first limit of 1024,
    // kalabalik.docx has four parts against a second limit of 3. derin.docx opens 100 nested
    // paragraphs and never closes them, so the depth has to be noticed before the mismatched end
    // tag.
    struct Case {
        const char* name;
        QByteArray bytes;
        office::Limits limits;
        const char* says;
    } cases[] = {
        {"bozuk.docx", QByteArray("PK\x03\x04 broken", 14), {}, "zip paketi değil"},
        {"dtd.docx",
         officetest::zipBytes({{"word/document.xml", "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                                     "<w:document xmlns:w=\"w\"><w:body><w:p><w:r><w:t>&x;</w:t></w:r></w:p></w:body></w:document>"}}),
         {}, "belge türü"},
        {"buyuk.docx", officetest::zipBytes({{"word/document.xml", "<w:document xmlns:w=\"w\"><w:body>" + QByteArray(4096, ' ') + "</w:body></w:document>"}}),
         {1024, 100, 64}, "çok büyük"},
        {"derin.docx", officetest::zipBytes({{"word/document.xml", "<w:document xmlns:w=\"w\"><w:body>" + QByteArray(100, 'x').replace("x", "<w:p>") + "</w:body></w:document>"}}),
         {}, "derin"},
        {"kalabalik.docx", officetest::zipBytes({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"word/document.xml", "<w:document/>"}}), {1 << 20, 3, 64}, "parça"},
        {"eksik.docx", officetest::zipBytes({{"a.xml", "<a/>"}}), {}, "word/document.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString f = dir.filePath(c.name);
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        // Closing writes out the buffered bytes before the reader opens the same path.
        out.close();
        try {
            office::Document::read(f, c.limits);
            // Reached only if read accepted the file. FAIL returns from the whole test, so later
            // cases don't run then.
            FAIL() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.says))) << e.what();
        }
    }
    TZtMSWordExport w;
    // The loop has left dtd.docx in the directory. Where Document::read throws, the wrapper's Open
    // returns false and keeps no document.
    EXPECT_FALSE(w.Open(dir.filePath("dtd.docx")));
    EXPECT_EQ(w.Document(), nullptr);
}
