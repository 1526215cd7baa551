/*
 * Fills link tables with sheets, names and outside documents, then checks the record bodies they
 * give, how reference text is classed, and that the records rebuild a matching table. References
 * go through items, each a triple of document, first sheet and last sheet, so documents and items
 * come before the names that use them.
 */
#include "spreadsheet/XLSBase.h"
#include "spreadsheet/XLSLinkTable.h"

#include <gtest/gtest.h>

using namespace xls;

namespace {
TXLSLinkTable twoSheets() {
    TXLSLinkTable t;
    t.localDocument()->addSheetName("Sheet1");
    t.localDocument()->addSheetName("Sheet2");
    t.addLocalSheetIndexes();
    return t;
}
} // namespace

TEST(XlsLinkTable, RecordBodiesOfTwoSheets) {
    TXLSLinkTable t = twoSheets();
    EXPECT_EQ(t.supbookData(0).toHex(' '), QByteArray("02 00 01 04"));
    // After the count 2 come three words an item: document, first sheet, last sheet.
    EXPECT_EQ(t.externsheetData().toHex(' '), QByteArray("02 00 00 00 00 00 00 00 00 00 01 00 01 00"));
    EXPECT_EQ(t.localDocument()->namesCount(), 0);
}

TEST(XlsLinkTable, PrintAreaAndTitlesNames) {
    TXLSLinkTable t = twoSheets();
    TRangeRects area;
    area.addRect(0, 9, 0, 3);
    t.localDocument()->addName({}, area, 1, binPrintArea);
    QByteArray n = t.nameData(0);
    EXPECT_EQ(getWord(n, 0), 0x0020);
    // A built-in name is stored as a single code, 06 here, so the formula starts at byte 16. Its
    // 11 bytes are the token 3B, a two-byte item and four words of rows and columns. The sheet is
    // stored from 1, so index 1 becomes 2.
    EXPECT_EQ(n.mid(14, 2).toHex(' '), QByteArray("00 06"));
    EXPECT_EQ(getWord(n, 6), 2);
    EXPECT_EQ(getWord(n, 8), 2);
    EXPECT_EQ(getWord(n, 4), 11);
    EXPECT_EQ(quint8(n[16]), 0x3B);
    EXPECT_EQ(getWord(n, 17), 1);

    TRangeRects titles;
    titles.addRect(0, 1, 0, 255);
    titles.addRect(0, 65535, 0, 0);
    t.localDocument()->addName({}, titles, 0, binPrintTitles);
    QByteArray p = t.nameData(1);
    // Two areas of 11 bytes and the union operator 10 make 23; the 29 token and its size word add
    // 3.
    EXPECT_EQ(getWord(p, 4), 26);
    EXPECT_EQ(quint8(p[16]), 0x29);
    EXPECT_EQ(getWord(p, 17), 23);
    EXPECT_EQ(quint8(p[p.size() - 1]), 0x10);
}

TEST(XlsLinkTable, ResolvesReferencesAndNames) {
    TXLSLinkTable t;
    t.localDocument()->addSheetName("Sheet 2");
    t.addLocalSheetIndexes();
    TXLSLinkParameters p;
    p.LinkText = "'Sheet 2'!B5";
    ASSERT_TRUE(t.parseLinkText(p));
    EXPECT_EQ(p.LinkType, tl3dRef);
    p = {};
    p.LinkText = "MYNAME";
    ASSERT_TRUE(t.parseLinkText(p));
    EXPECT_EQ(p.LinkType, tlExternalName);
    // An unknown name goes to an add-in document, here number 1, and FFFE stands where there is no
    // sheet.
    EXPECT_EQ(t.item(p.ExternSheetIndex), (std::array<quint16, 3>{1, 0xFFFE, 0xFFFE}));
    p = {};
    p.LinkText = "ABC1";
    ASSERT_TRUE(t.parseLinkText(p));
    EXPECT_EQ(p.LinkType, tlLocalRef);
    TXLSLinkParameters s;
    s.LinkType = tlSheet;
    s.ExternSheetIndex = 0;
    EXPECT_EQ(t.compileLinkText(s), "'Sheet 2'");
    s.ExternSheetIndex = 40;
    EXPECT_THROW(t.compileLinkText(s), EXLSError);
}

TEST(XlsLinkTable, EncodesDocumentNames) {
    // The first 1 marks an encoded name, the second with the letter after it stands for the drive,
    // and 3 parts the folders.
    EXPECT_EQ(encodeDocumentName("C:\\dir\\file.xls"),
              QString(QChar(1)) + QChar(1) + "Cdir" + QChar(3) + "file.xls");
}

TEST(XlsLinkTable, RecordsReadBackIntoANewTable) {
    TXLSLinkTable t = twoSheets();
    TXLSLinkParameters p;
    p.LinkText = "[C:\\veri\\Kitap.xls]Veri!A1";
    ASSERT_TRUE(t.parseLinkText(p));
    p = {};
    p.LinkText = "ADDIN_FN";
    ASSERT_TRUE(t.parseLinkText(p));
    TRangeRects area;
    area.addRect(1, 4, 0, 2);
    area.addRect(7, 7, 3, 3);
    t.localDocument()->addName("Bolge", area, 1, binNoName);
    QByteArray name = t.nameData(0);

    TXLSLinkTable r;
    for (int d = 0; d < t.documentsCount(); ++d) {
        // External names join a document already read, so they are added right after their own
        // document and before the next. With no document the call throws, as checked below.
        r.addSupbook(t.supbookData(d));
        for (int n = 0; n < t.document(d)->namesCount() && !t.document(d)->IsLocal; ++n)
            r.addExternname(t.externalNameData(d, n));
    }
    r.addExternsheet(t.externsheetData());
    r.addName(name);
    ASSERT_EQ(r.documentsCount(), 3);
    EXPECT_TRUE(r.document(0)->IsLocal);
    EXPECT_EQ(r.document(1)->DocumentName, "C:\\veri\\Kitap.xls");
    EXPECT_EQ(r.document(1)->sheetName(0), "Veri");
    EXPECT_TRUE(r.document(2)->IsAddin);
    EXPECT_EQ(r.document(2)->name(0)->Name, "ADDIN_FN");
    EXPECT_EQ(r.itemsCount(), t.itemsCount());
    TXLSLinkName* n = r.localDocument()->name(0);
    EXPECT_EQ(n->Name, "Bolge");
    EXPECT_EQ(n->SheetIndex, 1);
    ASSERT_EQ(n->Area.rectsCount(), 2);
    EXPECT_EQ(n->Area.rect(1).RowFrom, 7);
    EXPECT_EQ(n->Area.rect(1).ColumnTo, 3);
    EXPECT_THROW(TXLSLinkTable().addExternname(QByteArray(10, '\0')), EXLSError);
    // The count says two items, but just two bytes follow it.
    EXPECT_THROW(TXLSLinkTable().addExternsheet(QByteArray::fromHex("0200 0000")), EXLSError);
}
