// The Writer wrapper over real .odt files, read back by LibreOffice and by
// our own reader; its office commands as operations of the model.
#include "reporting/office/ztOOWordExportUnit.h"

#include "platform/db/Abort.h"
#include "platform/db/MemDataSet.h"
#include "platform/office/WordDocument.h"
#include "platform/print/Printers.h"
#include "tests/reporting/office/OfficeTestUtil.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// An unreadable file gives an empty string, which the contains checks of the callers then report.
QString readText(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// A document of three paragraphs and a 3 × 6 table with "rXcY" in each cell.
TWriterTable grid(TZtOOWordExport& w) {
    // Each InsertTextWriter call makes a paragraph of its own, and unlike in the Word wrapper
    // nothing stands before the first one. So "bir" covers offsets 0 to 3, which the bookmark and
    // clipboard tests count on.
    w.AddPage();
    w.InsertTextWriter("bir");
    w.InsertTextWriter("iki");
    // Rows come first, then columns: six rows and five columns, 30 cells from A1 to E6.
    // SetCellValue counts from 0, while the text written to each cell counts from 1, so "r1c1" is
    // at (0, 0).
    const TWriterTable t = w.AddTable(6, 5, 0, "Izgara");
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c) w.SetCellValue(t, r, c, QStringLiteral("r%1c%2").arg(r + 1).arg(c + 1));
    return t;
}

// The Turkish default locale makes decimals come out with a comma. It applies to the whole
// process, so TearDown puts the C locale back; the directory goes with the fixture.
class WriterExportTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(WriterExportTest, CellNamesToColumnAndRow) {
    // Results count from 0. Two letters are read in base 26 with A as 1: AB is 1 × 26 + 2 = 28, so
    // column 27, and BA is 2 × 26 + 1 = 53, so column 52. Lower case is accepted. A name with
    // three letters gives column 0 but keeps its row, as ABC7 shows.
    struct Case {
        const char* name;
        int col, row;
    } cases[] = {{"A1", 0, 0}, {"B3", 1, 2}, {"AB10", 27, 9}, {"ba2", 52, 1}, {"ABC7", 0, 6}};
    for (const Case& c : cases) {
        const TCellAdresRec r = TZtOOWordExport::CellNameToCR(c.name);
        EXPECT_EQ(r.Col, c.col) << c.name;
        EXPECT_EQ(r.Row, c.row) << c.name;
    }
}

TEST_F(WriterExportTest, WholeWordSearchAndReplaceOfEveryOccurrence) {
    TZtOOWordExport w;
    // Search and Replace need a document and throw without one; they don't return false for it.
    EXPECT_THROW(w.Search("x"), std::runtime_error);
    try {
        w.Replace("a", "b");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Open Ofis Writer Tanımlanmamış");
    }
    w.AddPage();
    w.InsertTextWriter("Kalemlik ve kalem, KALEM");
    w.InsertTextWriter("kalem");
    // "lem" occurs only inside longer words, so Search doesn't find it.
    EXPECT_FALSE(w.Search("lem"));
    EXPECT_TRUE(w.Search("kalem"));
    // "Kalemlik" is skipped because it goes on after "Kalem". It takes offsets 0 to 7 and "ve" 9
    // and 10, so the first whole word starts at 12 and ends before 17.
    EXPECT_EQ(w.SelectionStart(), 12);
    EXPECT_EQ(w.SelectionEnd(), 17);
    // Replace is wider than Search: it ignores case and also changes parts of words, so "Kalemlik"
    // becomes "defterlik". One call handles every occurrence in every paragraph.
    EXPECT_TRUE(w.Replace("kalem", "defter"));
    // GetContent ends paragraphs with a line feed, whereas the text of the model underneath uses a
    // carriage return.
    EXPECT_EQ(w.GetContent(), "defterlik ve defter, defter\ndefter\n");
    // Write puts its text at the start of the document.
    w.Write("baş");
    EXPECT_TRUE(w.GetContent().startsWith("baş\ndefterlik"));
}

TEST_F(WriterExportTest, TextInTablePositionLooksOnlyAtListedCellsOfColumnsAToD) {
    TZtOOWordExport w;
    const TWriterTable t = grid(w);
    const QStringList all = w.GetCellsNames(t);
    EXPECT_EQ(all.size(), 30);
    EXPECT_EQ(all.mid(0, 3), QStringList({"A1", "B1", "C1"}));
    // Found positions count from 1, column first, so "r6c4" gives 4 and 6. "r1c5" lies in column E
    // and isn't looked at, "r2c2" is missed when B2 isn't among the names, and "R2C2" fails
    // because case matters.
    struct Case {
        const char* text;
        QStringList names;
        bool found;
        int col, row;
    } cases[] = {{"r2c2", all, true, 2, 2}, {"r6c4", all, true, 4, 6}, {"r1c5", all, false, 0, 0},
                 {"r2c2", {"A2", "C2"}, false, 0, 0}, {"R2C2", all, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 9 shows that a failed search really sets both to 0 and doesn't just leave
        // them alone.
        int col = 9, row = 9;
        EXPECT_EQ(w.GetTextInTablePosition(t, c.text, c.names, col, row), c.found);
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, c.row);
    }
    // A table that is gone: false, not a stale answer.
    int col = 9, row = 9;
    EXPECT_FALSE(w.GetTextInTablePosition(TWriterTable{999999}, "r2c2", all, col, row));
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 0);
    // Not the number of cells: the same table has 30 names.
    EXPECT_EQ(w.CellCount(t), 3);
    // The count comes first, then the position from 0. Two rows go in at index 5, so "r5c1" stays
    // at 4, the empty rows are 5 and 6, and "r6c1" moves on to 7.
    w.InsertRowsInTable(t, 2, 5);
    EXPECT_EQ(w.GetTableRowCount(t), 8);
    // A reference to the live model, so the column added further down is visible through it too.
    const office::Document& d = *w.OfficeDocument();
    EXPECT_EQ(d.cellText(1, 4, 0), "r5c1");
    EXPECT_EQ(d.cellText(1, 5, 0), "");
    EXPECT_EQ(d.cellText(1, 6, 0), "");
    EXPECT_EQ(d.cellText(1, 7, 0), "r6c1");
    // One column at index 0 pushes every cell to the right, hence "r1c1" at column 1.
    w.InsertColumnsInTable(t, 1, 0);
    EXPECT_EQ(w.GetTableColCount(t), 6);
    EXPECT_EQ(d.cellText(1, 0, 1), "r1c1");
}

TEST_F(WriterExportTest, CommandsChangeTheModel) {
    // Each case drives the wrapper through run on a fresh grid, then check looks at the model
    // alone. An ASSERT inside run leaves only that lambda, so check is still called after it.
    struct Case {
        const char* what;
        std::function<void(TZtOOWordExport&, const TWriterTable&)> run;
        std::function<void(const office::Document&)> check;
    } cases[] = {
        {"GoToCell + BackgroundColor",
         [](TZtOOWordExport& w, const TWriterTable&) {
             // The colour goes to the whole selected block, not just its first cell. B2 is
             // rows[1][1] and C3 is rows[2][2]; a cell without a fill holds -1.
             w.SelectRange("B2:C3");
             w.CellColor(0xFF8800);
         },
         [](const office::Document& d) {
             EXPECT_EQ(d.table(1)->rows[1][1].fill, 0xFF8800);
             EXPECT_EQ(d.table(1)->rows[2][2].fill, 0xFF8800);
             EXPECT_EQ(d.table(1)->rows[0][0].fill, -1);
         }},
        {"ToggleMergeCells",
         [](TZtOOWordExport& w, const TWriterTable&) {
             w.SelectRange("A1:C1");
             w.Dispatch(".uno:ToggleMergeCells");
         },
         [](const office::Document& d) {
             // Three cells become one with span 3, so the row keeps 5 - 2 = 3 cells. colCount
             // measures the width of the grid and stays 5.
             EXPECT_EQ(d.table(1)->rows[0].size(), 3u);
             EXPECT_EQ(d.table(1)->rows[0][0].span, 3);
             EXPECT_EQ(d.table(1)->colCount(), 5);
         }},
        {"SplitCell across",
         [](TZtOOWordExport& w, const TWriterTable& t) {
             w.GotoCell(t, "B1");
             // The flag chooses the direction, false for side by side and true for one above the
             // other; the number is how many cells come out.
             w.SplitCell(false, 3);
         },
         [](const office::Document& d) {
             // B1 gives way to three cells, 5 - 1 + 3 = 7, and the grid grows to seven columns. In
             // the rows below, the cell of column B spans three to stay in line.
             EXPECT_EQ(d.table(1)->rows[0].size(), 7u);
             EXPECT_EQ(d.table(1)->rows[1][1].span, 3);
             EXPECT_EQ(d.table(1)->colCount(), 7);
         }},
        {"SplitCell down",
         [](TZtOOWordExport& w, const TWriterTable& t) {
             w.GotoCell(t, "A2");
             w.SplitCell(true, 2);
         },
         [](const office::Document& d) {
             // Splitting A2 adds a row below it. In that row column A has a cell of its own,
             // vmerge 0, while the neighbours carry 2, being joined to the cell above.
             EXPECT_EQ(d.table(1)->rowCount(), 7);
             EXPECT_EQ(d.table(1)->rows[2][0].vmerge, 0);
             EXPECT_EQ(d.table(1)->rows[2][1].vmerge, 2);
         }},
        {"DeleteRows",
         [](TZtOOWordExport& w, const TWriterTable&) {
             // Selecting one column is enough, because DeleteRows takes out the full rows it
             // touches. Rows 2 and 3 go, and "r4c1" moves up to index 1.
             w.SelectRange("A2:A3");
             w.DeleteRows();
         },
         [](const office::Document& d) {
             EXPECT_EQ(d.table(1)->rowCount(), 4);
             EXPECT_EQ(d.cellText(1, 1, 0), "r4c1");
         }},
        {"JumpToNextCell + InsertText",
         [](TZtOOWordExport& w, const TWriterTable& t) {
             // E1 ends its row, so the next cell is A2. The cursor lands before the text there,
             // which puts "<" in front of "r2c1".
             w.GotoCell(t, "E1");
             w.JumpNextCell();
             w.InsertText("<");
         },
         [](const office::Document& d) { EXPECT_EQ(d.cellText(1, 1, 0), "<r2c1"); }},
        {"Copy + Paste",
         [](TZtOOWordExport& w, const TWriterTable&) {
             ASSERT_TRUE(w.Search("iki"));
             w.CopySelection();
             // Moves the cursor to the start of the document. Pasting there joins "iki" to the
             // front of "bir" without making a new paragraph.
             w.GotoFirstPage();
             w.Paste();
         },
         [](const office::Document& d) { EXPECT_TRUE(d.text().startsWith("ikibir\riki\r")); }},
        {"Cut + Delete + SelectAll",
         [](TZtOOWordExport& w, const TWriterTable&) {
             ASSERT_TRUE(w.Search("bir"));
             // Cutting takes the text but leaves its paragraph, as does the deletion below. That
             // is why the document then starts with two empty paragraphs.
             w.CutSelection();
             ASSERT_TRUE(w.Search("iki"));
             EXPECT_TRUE(w.DeleteWord()); // the selection goes
             w.SelectAll();
             w.CopySelection();
             EXPECT_EQ(w.SelectionStart(), 0);
         },
         [](const office::Document& d) { EXPECT_TRUE(d.text().startsWith("\r\r")); }},
        {"InsertTable",
         [](TZtOOWordExport& w, const TWriterTable&) {
             w.GotoFirstPage();
             // Columns come first here, the reverse of AddTable: two columns and three rows. The
             // table lands at the cursor, so it becomes table 1 and pushes the grid to second
             // place.
             ASSERT_TRUE(w.InsertTable(2, 3, "Yeni"));
             // Without a table argument the value goes to the table just inserted, with row and
             // column from 0.
             EXPECT_TRUE(w.SetCellValue(2, 1, "son"));
         },
         [](const office::Document& d) {
             ASSERT_EQ(d.tableCount(), 2);
             EXPECT_EQ(d.table(1)->name, "Yeni");
             EXPECT_EQ(d.table(1)->rowCount(), 3);
             EXPECT_EQ(d.table(1)->colCount(), 2);
             EXPECT_EQ(d.cellText(1, 2, 1), "son");
         }},
        {"Group", [](TZtOOWordExport& w, const TWriterTable&) { EXPECT_FALSE(w.Dispatch(".uno:Group").toBool()); },
         [](const office::Document& d) { EXPECT_EQ(d.table(1)->rowCount(), 6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new wrapper for each case keeps selections and changes from carrying over.
        TZtOOWordExport w;
        const TWriterTable t = grid(w);
        c.run(w, t);
        c.check(*w.OfficeDocument());
    }
    TZtOOWordExport w;
    grid(w);
    // An unknown command throws, unlike Group above, which is known but answers false and changes
    // nothing.
    EXPECT_THROW(w.Dispatch(".uno:Bilinmez"), std::runtime_error);
}

TEST_F(WriterExportTest, FilesVisibleAndSaveDocumentGuard) {
    const QString f = dir.filePath("belge.odt");
    {
        TZtOOWordExport w;
        const TWriterTable t = grid(w);
        // No bookmark has this name, so nothing is written and no error comes.
        w.InsertBookmarkWriter("yok", "x");
        // Covers offsets 0 to 3, the word "bir". Writing to the bookmark replaces the covered text
        // with "BİR".
        w.OfficeDocument()->addBookmark("IM", 0, 3);
        w.InsertBookmarkWriter("IM", "BİR");
        // SetCellValue adds in front of what the cell holds and doesn't overwrite it, so the cell
        // reads "ç r1c1" afterwards. The Word wrapper replaces the text instead.
        w.SetCellValue(t, 0, 0, "ç ");
        ASSERT_TRUE(w.SaveAs(f));
        // A document from AddPage was not opened: SaveDocument stores nothing.
        w.Connect();
        EXPECT_THROW(w.SaveDocument(dir.filePath("yok.odt"), "writer8"), db::SilentAbort);
        EXPECT_FALSE(QFile::exists(dir.filePath("yok.odt")));
    }
    TZtOOWordExport w;
    w.setVisible(false);
    ASSERT_TRUE(w.Open(f));
    EXPECT_EQ(w.GetTableCount(), 1);
    EXPECT_EQ(w.OfficeDocument()->cellText(1, 0, 0), "ç r1c1");
    EXPECT_TRUE(w.GetContent().startsWith("BİR\niki\n"));
    // Never saved, so it shows whether the file is loaded again below.
    w.InsertTextWriter("değişiklik");
    // Writing Visible loads the file again.
    w.setVisible(true);
    EXPECT_FALSE(w.GetContent().contains("değişiklik"));
    // After Connect and Open, SaveDocument stores with the filter, the selection alone.
    w.Connect();
    // The search has to follow the reload, because its hit is the selection that SaveDocument then
    // stores.
    ASSERT_TRUE(w.Search("iki"));
    // The filter name decides the format: this wrapper writes a .docx here that the common reader
    // opens.
    w.SaveDocument(dir.filePath("secim.docx"), "MS Word 2007 XML");
    EXPECT_EQ(office::Document::read(dir.filePath("secim.docx")).text(), "iki\r\r");
    // InsertDoc puts a file's paragraphs and tables at the view cursor.
    w.GotoFirstPage();
    w.InsertFile(f);
    EXPECT_EQ(w.GetTableCount(), 2);
    EXPECT_TRUE(w.GetContent().startsWith("BİR\niki\n"));
    // With the cursor at the start, the first table is the one written out, fields separated by
    // commas and rows by line feeds.
    w.GotoFirstPage();
    w.SaveToCsv(dir.filePath("tablo.csv"));
    EXPECT_TRUE(readText(dir.filePath("tablo.csv")).contains("ç r1c1,r1c2,r1c3,r1c4,r1c5\n"));
    w.CloseDocument();
    EXPECT_EQ(w.OfficeDocument(), nullptr);
}

TEST_F(WriterExportTest, DataSetExportCountsFromZero) {
    db::MemDataSet ds;
    // The dataset's name becomes the name of the table.
    ds.name = "Stoklar";
    ds.addField("KOD", db::FieldType::String, 10).setDisplayLabel("Kod");
    ds.addField("FIYAT", db::FieldType::Float).setDisplayLabel("Fiyat");
    ds.addField("AD", db::FieldType::String, 20).setDisplayLabel("Ad");
    ds.open();
    for (int i = 1; i <= 3; ++i) ds.appendRecord({QStringLiteral("S%1").arg(i), i * 2.25, QStringLiteral("Ad %1").arg(i)});
    TZtOOWordExport w;
    // The columns follow the list and not the dataset, so AD comes before FIYAT.
    ASSERT_TRUE(w.DataSetExport(ds, true, false, {"AD", "FIYAT"}));
    const office::Document& d = *w.OfficeDocument();
    ASSERT_EQ(d.tableCount(), 1);
    EXPECT_EQ(d.table(1)->name, "Stoklar");
    EXPECT_EQ(d.cellText(1, 0, 0), "Ad");
    EXPECT_EQ(d.cellText(1, 0, 1), "Fiyat");
    // Row 0 holds the titles, so record 1 is in row 1 with 1 × 2.25, written with a decimal comma.
    // Record 3 is in row 3.
    EXPECT_EQ(d.cellText(1, 1, 1), "2,25");
    EXPECT_EQ(d.cellText(1, 3, 0), "Ad 3");
    // The dataset was open before the export, so it has to stay open.
    EXPECT_TRUE(ds.active());
}

TEST_F(WriterExportTest, LibreOfficeReadsOursAndWeFillItsOwn) {
    const QString ours = dir.filePath("bizim.odt");
    {
        // The block ends before the conversion, so the wrapper is gone when LibreOffice reads the
        // file.
        TZtOOWordExport w;
        grid(w);
        w.InsertTextWriter("Şirket çğıöşü");
        ASSERT_TRUE(w.SaveAs(ours));
    }
    const QString html = dir.filePath("onun.html");
    {
        // Leaving the block closes the file and writes out its buffer, which the converter needs.
        QFile f(html);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><p>Müşteri: <i>[AD]</i></p><table border=1><tr><td>[K1]</td><td>[K2]</td></tr></table>"
                "<p>[AD] teşekkürler</p></body></html>");
    }
    const QStringList made = officetest::convert({html}, "odt:writer8", dir.path() + "/lo");
    ASSERT_EQ(made.size(), 1);
    const QString filled = dir.filePath("doldurulmus.odt");
    {
        TZtOOWordExport w;
        ASSERT_TRUE(w.Open(made[0]));
        EXPECT_TRUE(w.Search("[ad]") || w.Search("AD"));
        // One call fills both places, the italic one and the one after the table.
        EXPECT_TRUE(w.Replace("[AD]", "Gülşen"));
        // Tables count from 0 here, whereas GetTable of the Word wrapper starts at 1.
        const TWriterTable t = w.GetTable(0);
        // The new text goes in front of the old, so the export must show "dolu [K2]".
        w.InsertIntoCell("B1", "dolu ", t);
        ASSERT_TRUE(w.SaveAs(filled));
    }
    const QStringList txt = officetest::convert({ours, filled}, "txt:Text (encoded):UTF8", dir.path() + "/txt");
    ASSERT_EQ(txt.size(), 2);
    const QString a = readText(txt[0]), b = readText(txt[1]);
    for (const char* s : {"bir", "iki", "r1c1", "r6c5", "Şirket çğıöşü"}) EXPECT_TRUE(a.contains(QString::fromUtf8(s))) << s;
    for (const char* s : {"Müşteri: Gülşen", "Gülşen teşekkürler", "dolu [K2]"}) EXPECT_TRUE(b.contains(QString::fromUtf8(s))) << s;
}

TEST_F(WriterExportTest, PageCountMatchesThePrintedPages) {
    namespace pp = platform::printers;
    pp::InstallStandIns({{QStringLiteral("Writer PDF"), dir.filePath("cikti")}});
    struct Geri {
        ~Geri() { platform::printers::RemoveStandIns(); }
    } geri;
    pp::SetCurrentIndex(0);
    TZtOOWordExport w;
    try {
        // Print without a document throws, with a message different from the one Search and
        // Replace use.
        w.Print();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Open Office Writer Oluşturulmamış veya Geçerli Bir Sayfa Yok");
    }
    w.AddPage();
    // 120 paragraphs are more than one page holds, so the count has to come from the layout.
    for (int i = 0; i < 120; ++i) w.InsertTextWriter(QStringLiteral("Satır %1: uzun bir metin ile sayfaları dolduruyoruz.").arg(i));
    const int pages = w.GetPageCount();
    EXPECT_GE(pages, 2);
    // Inserting leaves the cursor at the end, on the last page, until GotoFirstPage moves it.
    EXPECT_EQ(w.GetPageNo(), pages);
    w.GotoFirstPage();
    EXPECT_EQ(w.GetPageNo(), 1);
    // The cursor is on page 1 by now, yet the job must contain all the pages counted before.
    w.Print();
    ASSERT_EQ(pp::StandInJobs().size(), 1);
    QProcess p;
    p.start("pdfinfo", {pp::StandInJobs().first()});
    // False as well when pdfinfo is missing, so the test depends on that tool.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pages)))) << info.toStdString();
}

TEST_F(WriterExportTest, HostileTextDocumentsRefused) {
    // The expected message shows the reason for the refusal. dtd.odt has to fail on its document
    // type before any entity counts, bozuk.odt isn't a zip package at all, and icsiz.odt is a
    // valid package whose message names the part it lacks.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"dtd.odt",
         officetest::zipBytes({{"mimetype", "application/vnd.oasis.opendocument.text"},
                               {"content.xml", "<!DOCTYPE x [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><office:document-content/>"}}),
         "belge türü"},
        {"bozuk.odt", QByteArray(200, 'z'), "zip paketi değil"},
        {"icsiz.odt", officetest::zipBytes({{"mimetype", "application/vnd.oasis.opendocument.text"}}), "content.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString f = dir.filePath(c.name);
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        // The bytes must be on disk before the reader opens the same path.
        out.close();
        try {
            office::Document::read(f);
            FAIL();
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.says))) << e.what();
        }
        TZtOOWordExport w;
        // The reader throws for these files, while Open reports the same failure as false.
        EXPECT_FALSE(w.Open(f));
    }
}
