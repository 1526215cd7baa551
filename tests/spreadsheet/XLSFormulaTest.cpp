/*
 * Compiles formula text to token bytes, compares them as hex, and turns token bytes back into
 * text. The fixture gives each test its own link table with two local sheets. Sheet references,
 * outside workbooks and add-in names are entered there and tokens refer to them by item number, so
 * later calls in a test see what earlier ones added, and text can be read back only with the table
 * it was compiled against.
 */
#include "spreadsheet/XLSFormula.h"

#include <gtest/gtest.h>

using namespace xls;

namespace {
class XlsFormulaTest : public ::testing::Test {
protected:
    void SetUp() override {
        setListSeparator(',');
        setCodePage(1254);
        // The sheets must be named first: addLocalSheetIndexes makes an item for each, here 0 for
        // Sheet1 and 1 for Sheet 2.
        links.localDocument()->addSheetName("Sheet1");
        links.localDocument()->addSheetName("Sheet 2");
        links.addLocalSheetIndexes();
    }
    QByteArray hex(const char* f) { return TXLSFormulaParser(&links).parse(f).toHex(' ').toUpper(); }
    TXLSLinkTable links;
};
} // namespace

// Operands come before their operator, so "2*-3" ends in 13 for the sign and 05 for the product. A
// cell is a row word and a column word, both from 0, whose top bits C0 mark row and column as
// relative: B5 is 04 00 01 C0, while $A$1 has neither bit. In 42 03 01 00 the 03 counts the
// arguments, the missing one included.
TEST_F(XlsFormulaTest, CompilesTheTokensOfTheFormat) {
    const std::pair<const char*, const char*> cases[] = {
        {"=SUM(A1:B3)", "25 00 00 02 00 00 C0 01 C0 42 01 04 00"},
        {"=-A1", "44 00 00 00 C0 13"},
        {"=2-1", "1F 00 00 00 00 00 00 00 40 1F 00 00 00 00 00 00 F0 3F 04"},
        {"=NOW()", "42 00 4A 00"},
        {"=IF(A1,,B1)", "44 00 00 00 C0 16 44 00 00 01 C0 42 03 01 00"},
        {"=a1", "44 00 00 00 C0"},
        {"=true", "1D 01"},
        {"=2*-3", "1F 00 00 00 00 00 00 00 40 1F 00 00 00 00 00 00 08 40 13 05"},
        {"=\"a\"&1+2", "17 01 01 61 00 1F 00 00 00 00 00 00 F0 3F 1F 00 00 00 00 00 00 00 40 03 08"},
        {"='Sheet 2'!B5", "5A 01 00 04 00 01 C0"},
        {"=$A$1", "44 00 00 00 00"},
    };
    for (auto [f, expected] : cases) EXPECT_EQ(hex(f), QByteArray(expected)) << f;
}

// The size after 29 covers the wrapped run: 1C is 28 bytes, 9 for the area, 9 for the number, 4
// for INDEX, 5 for A5 and 1 for the range operator 11. INDEX and A5 become 22 and 24, not 42 and
// 44, because the operator needs references and not values.
TEST_F(XlsFormulaTest, RangeOperatorMakesReferenceClassTokens) {
    // The run under ":" is wrapped in tMemFunc because SUM follows it.
    EXPECT_EQ(hex("=SUM(INDEX(A1:A3,1):A5)"),
              QByteArray("29 1C 00 25 00 00 02 00 00 C0 00 C0 1F 00 00 00 00 00 00 F0 3F 22 02 1D 00 24 04 00 00 C0 11 "
                         "42 01 04 00"));
}

TEST_F(XlsFormulaTest, BlankArgumentMakesNoMissingToken) {
    EXPECT_EQ(hex("=IF(A1, ,B1)"), QByteArray("44 00 00 00 C0 44 00 00 01 C0 42 03 01 00"));
}

TEST_F(XlsFormulaTest, UnknownFunctionBecomesAnAddinCall) {
    // Items 0 and 1 are the sheets, so FOO is reached through item 2 as name number 1. The 02 near
    // the end counts the name itself and its one argument.
    EXPECT_EQ(hex("=FOO(1)"), QByteArray("39 02 00 01 00 00 00 1F 00 00 00 00 00 00 F0 3F 42 02 FF 00"));
    ASSERT_EQ(links.documentsCount(), 2);
    EXPECT_TRUE(links.document(1)->IsAddin);
    EXPECT_EQ(links.document(1)->name(0)->Name, "FOO");
}

TEST_F(XlsFormulaTest, StringLimitsAndErrors) {
    EXPECT_NO_THROW(hex(("=\"" + QByteArray(255, 'x') + "\"").constData()));
    try {
        hex(("=\"" + QByteArray(256, 'x') + "\"").constData());
        FAIL();
    } catch (const EXLSError& e) {
        EXPECT_EQ(e.code(), EXLS_BADFORMULA);
        EXPECT_TRUE(QString(e.what()).startsWith("Invalid formula. =\"xxx"));
    }
    EXPECT_TRUE(TXLSFormulaParser(&links).parse("  ").isEmpty());
}

TEST_F(XlsFormulaTest, SharedFormulaUsesOffsets) {
    EXPECT_EQ(TXLSFormulaParser(&links).parseForSharedFormula("A2", 1, 0).toHex(' ').toUpper(),
              QByteArray("4C 00 00 00 C0"));
}

TEST_F(XlsFormulaTest, SheetRangesAndExternalWorkbooks) {
    EXPECT_EQ(hex("=Sheet1:Sheet 2!A1").left(2), QByteArray("3A"));
    EXPECT_EQ(links.item(links.itemsCount() - 1), (std::array<quint16, 3>{0, 0, 1}));
    int before = links.itemsCount();
    hex("=[Book1.xls]Data!A1");
    hex("=[Book1.xls]Data!A1");
    EXPECT_EQ(links.itemsCount(), before + 1);
    EXPECT_EQ(links.document(1)->DocumentName, "Book1.xls");
}

// A cell or area on a sheet the workbook lacks is a fault of the formula, while a
// bare name or a name after "!" still goes to the add-in or outside document.
TEST_F(XlsFormulaTest, ReferencesToMissingSheetsAreRefused) {
    // In the third formula just the end of the sheet range is missing; in the fourth, Sheet2 lacks
    // the space of Sheet 2.
    const char* refused[] = {"=Sheet3!A1", "='Sheet 3'!B2:C4", "=SUM(Sheet1:Sheet9!A1)", "=Sheet2!A1+1"};
    for (const char* f : refused) {
        try {
            hex(f);
            ADD_FAILURE() << "compiled " << f;
        } catch (const EXLSError& e) {
            EXPECT_EQ(e.code(), EXLS_BADFORMULA);
            EXPECT_EQ(QString(e.what()), "Invalid formula. " + QString(f));
        }
    }
    EXPECT_EQ(links.documentsCount(), 1); // nothing outside was added
    EXPECT_EQ(hex("=KDV").left(2), QByteArray("39"));
    EXPECT_EQ(hex("=Kitap!TOPLAM").left(2), QByteArray("39"));
    EXPECT_EQ(hex("=[Kitap.xls]Sheet3!A1").left(2), QByteArray("5A"));
    // These are the local document, the add-in for KDV, then Kitap and Kitap.xls, which stay two
    // documents.
    ASSERT_EQ(links.documentsCount(), 4);
    EXPECT_TRUE(links.document(1)->IsAddin);
    EXPECT_EQ(links.document(2)->DocumentName, "Kitap");
    EXPECT_EQ(links.document(3)->DocumentName, "Kitap.xls");
}

#include "spreadsheet/XLSPtg.h"

namespace {
// row and col place the cell that holds the formula; offset tokens are counted from it.
QString textOf(TXLSLinkTable& links, const char* hex, int row = 0, int col = 0, TXLSSharedFormulas* shared = nullptr,
               quint16 options = 0) {
    TPtgParser p(&links);
    p.SharedFormulas = shared;
    int rc = p.parse(0, row, QByteArray::fromHex(hex), options, col);
    return rc == 0 ? p.expression() : QStringLiteral("<failed>");
}
} // namespace

TEST_F(XlsFormulaTest, TokensReadBackAsText) {
    EXPECT_EQ(textOf(links, "25 00 00 02 00 00 C0 01 C0 42 01 04 00"), "SUM(A1:B3)");
    EXPECT_EQ(textOf(links, "3A 00 00 00 00 00 00"), "'Sheet1'!$A$1");
    EXPECT_EQ(textOf(links, "4C 01 00 00 C0", 4), "A6");
    EXPECT_EQ(textOf(links, "44 00 00 00 C0 13"), "-A1"); // the sign the compiler writes reads back
    EXPECT_EQ(textOf(links, "07"), "<failed>");
    EXPECT_EQ(textOf(links, "42 05 99 00"), "<failed>");
    TXLSSharedFormulas shared;
    // The header gives rows 2 to 4, column 1 and a token length of 5. At row 3 the shared offset
    // of 0 replaces the cell's own A1 and reads B4; row 9 is outside the range, so the cell's own
    // tokens are read.
    shared.addSharedFormula(0, QByteArray::fromHex("0200 0400 01 01 00 01 0500") + QByteArray::fromHex("4C 00 00 00 C0"));
    EXPECT_EQ(textOf(links, "44 00 00 00 C0", 3, 1, &shared, 0x08), "B4");
    EXPECT_EQ(textOf(links, "44 00 00 00 C0", 9, 1, &shared, 0x08), "A1"); // no shared formula there
}

TEST_F(XlsFormulaTest, CompiledFormulasReadBackToTheirText) {
    const char* formulas[] = {"SUM(A1:B3)", "IF(A1>2,\"büyük\",\"küçük\")", "2*-3", "ROUND(B2/3,2)&\"x\"",
                              "'Sheet 2'!$B$5+Sheet1!C3", "(1+2)*3", "NOW()"};
    for (const char* f : formulas) {
        QByteArray tokens = TXLSFormulaParser(&links).parse(QString::fromUtf8(f));
        TPtgParser p(&links);
        ASSERT_EQ(p.parse(0, 0, tokens, 0, 0), 0) << f;
        QString expected = QString::fromUtf8(f);
        // The reader puts sheet names in quotes even when they need none.
        expected.replace("Sheet1!", "'Sheet1'!");
        EXPECT_EQ(p.expression(), expected);
    }
}
