#include "spreadsheet/XLSFormula.h"
#include "spreadsheet/XLSNotes.h"

#include <gtest/gtest.h>

using namespace xls;

TEST(XlsValidations, ListKindsNeedTheirOwnMethodsAndBodiesHoldEmptyTexts) {
    setListSeparator(',');
    TCellValidations v;
    EXPECT_THROW(v.addValidation(cvtInList, cvoNone, {}, {}, true, true, true, cveStop, {}, 0, 0, 0, 0), XLSPlainError);
    EXPECT_EQ(v.count(), 0);
    TCellValidation* a = v.addValidation(cvtIsInteger, cvoBetween, "1", "10", true, true, true, cveStop, {}, 1, 5, 0, 0);
    TXLSLinkTable links;
    TXLSFormulaParser parser(&links);
    QByteArray b = buildDvBody(*a, parser);
    EXPECT_EQ(b.mid(4, 16), QByteArray("\x01\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\0\0", 16));
    EXPECT_EQ(getDWord(b, 0) & 0xF, 1u);
    TCellValidation* l = v.addExplicitListValidation("a;b;c", ';', true, true, true, true, cveStop, {}, 0, 3, 1, 1);
    EXPECT_EQ(l->Expression1, "a,b,c");
    QByteArray lb = buildDvBody(*l, parser);
    EXPECT_EQ(getDWord(lb, 0) & 0xFF, 0x83u);
    EXPECT_EQ(lb.mid(24, 4).toHex(' '), QByteArray("17 05 01 61")); // one string constant
}

TEST(XlsComments, AssignWithAuthorAndTemporaryComments) {
    TCellComments cs;
    TCellComment* c = cs.at(3, 4);
    c->assign("Hello", "Ann", {}, true);
    EXPECT_EQ(c->text(), QString("Ann:") + QChar(10) + "Hello");
    EXPECT_EQ(c->richFormat(), "1-5(style:b;font:Tahoma;size:8);6-10(font:Tahoma;size:8);");
    EXPECT_EQ(cs.count(), 1);
    EXPECT_EQ(c->widthPx(), 128);
    EXPECT_EQ(c->heightPx(), 75);
    TCellComment* t1 = cs.at(0, 0);
    TCellComment* t2 = cs.at(0, 1);
    EXPECT_NE(t1, t2);
    EXPECT_EQ(cs.count(), 1);
    EXPECT_THROW(cs.at(0, 256), EXLSError);
}

TEST(XlsHyperlinks, KindsChosenFromTheText) {
    EXPECT_EQ(resolveHyperlinkType("ali@firma.com.tr", hltAuto), hltURL);
    EXPECT_EQ(resolveHyperlinkType("C:\\a.xls", hltAuto), hltFile);
    EXPECT_EQ(resolveHyperlinkType("Sheet2!A1", hltAuto), hltCurrentWorkbook);
    EXPECT_EQ(resolveHyperlinkType("\\\\srv\\share", hltAuto), hltUNC);
    EXPECT_EQ(getDWord(buildHyperlinkObject("C:\\a.xls", hltAuto), 20), 3u);
    EXPECT_EQ(getDWord(buildHyperlinkObject("Sheet2!A1", hltAuto), 20), 8u);
}
