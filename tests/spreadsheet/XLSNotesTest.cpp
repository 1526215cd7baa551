/*
 * Builds cell validations, comments and hyperlinks, checks their record bytes by offset and reads
 * them back. Validations keep their formulas as text: the formula parser compiles them when a body
 * is built, and the token reader makes text of them again. With hltAuto a hyperlink's kind comes
 * from its text.
 */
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
    // Four empty texts follow the four option bytes, each stored as a count of 1, a flag byte and
    // one zero character.
    EXPECT_EQ(b.mid(4, 16), QByteArray("\x01\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\0\0", 16));
    EXPECT_EQ(getDWord(b, 0) & 0xF, 1u);
    TCellValidation* l = v.addExplicitListValidation("a;b;c", ';', true, true, true, true, cveStop, {}, 0, 3, 1, 1);
    EXPECT_EQ(l->Expression1, "a,b,c");
    QByteArray lb = buildDvBody(*l, parser);
    // The low bits hold type 3, a list, and 80 marks one whose entries are written out in the
    // rule. That bit tells the two list kinds apart in the record.
    EXPECT_EQ(getDWord(lb, 0) & 0xFF, 0x83u);
    // Options take 4 bytes, the empty texts 16, the formula size and a spare word 4, so the first
    // formula starts at 24. The 05 counts the characters of a,b,c.
    EXPECT_EQ(lb.mid(24, 4).toHex(' '), QByteArray("17 05 01 61")); // one string constant
}

TEST(XlsComments, AssignWithAuthorAndTemporaryComments) {
    TCellComments cs;
    TCellComment* c = cs.at(3, 4);
    c->assign("Hello", "Ann", {}, true);
    EXPECT_EQ(c->text(), QString("Ann:") + QChar(10) + "Hello");
    // Positions count from 1 and include both ends: "Ann:" and the line feed are 1 to 5, Hello is
    // 6 to 10.
    EXPECT_EQ(c->richFormat(), "1-5(style:b;font:Tahoma;size:8);6-10(font:Tahoma;size:8);");
    EXPECT_EQ(cs.count(), 1);
    EXPECT_EQ(c->widthPx(), 128);
    EXPECT_EQ(c->heightPx(), 75);
    // An empty place yields a comment that is not counted while nothing is assigned to it. Two of
    // them must be separate objects, as both may be held at once.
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
    // The options follow a 16-byte class id and a 4-byte version: 3 for a file target, 8 for a
    // place inside the workbook.
    EXPECT_EQ(getDWord(buildHyperlinkObject("C:\\a.xls", hltAuto), 20), 3u);
    EXPECT_EQ(getDWord(buildHyperlinkObject("Sheet2!A1", hltAuto), 20), 8u);
}

#include "spreadsheet/XLSPtg.h"

TEST(XlsValidations, BodiesReadBack) {
    setListSeparator(',');
    TCellValidations v;
    TCellValidations::Texts texts{QString::fromUtf8("Giriş"), "Bir sayı", "Hata", QString::fromUtf8("Geçersiz")};
    TCellValidation* a = v.addValidation(cvtIsNumber, cvoLTE, "B1*2", {}, false, true, false, cveWarning, texts,
                                         2, 9, 1, 1);
    TCellValidation* l = v.addExplicitListValidation("x;y", ';', true, false, true, true, cveStop, {}, 0, 0, 0, 0);
    TXLSLinkTable links;
    TXLSFormulaParser compiler(&links);
    TPtgParser reader(&links);
    auto ra = parseDvBody(buildDvBody(*a, compiler), reader, 0, false);
    EXPECT_EQ(ra->ValidationType, cvtIsNumber);
    EXPECT_EQ(ra->ValidationOperation, cvoLTE);
    EXPECT_EQ(ra->ErrorStyle, cveWarning);
    EXPECT_FALSE(ra->AllowBlank);
    EXPECT_FALSE(ra->ShowErrorMessage);
    EXPECT_EQ(ra->InputTitle, QString::fromUtf8("Giriş"));
    EXPECT_EQ(ra->ErrorMessage, QString::fromUtf8("Geçersiz"));
    EXPECT_EQ(ra->Expression1, "B1*2");
    EXPECT_EQ(ra->Rects.rect(0).RowTo, 9);
    auto rl = parseDvBody(buildDvBody(*l, compiler), reader, 0, false);
    EXPECT_EQ(rl->ValidationType, cvtInExplicitList);
    EXPECT_FALSE(rl->InCellDropdown);
    EXPECT_EQ(rl->Expression1, "x,y");
    EXPECT_TRUE(rl->InputTitle.isEmpty());
    QByteArray unreadable = buildDvBody(*a, compiler);
    // This works as long as no earlier byte of the body is 4C; otherwise the wrong byte would be
    // changed.
    int fAt = int(unreadable.indexOf(char(0x4C))); // the first token of the first formula
    ASSERT_GT(fAt, 0);
    // 07 is an operator, and no operands come before it. The last argument of parseDvBody decides
    // the outcome: false leaves the expression empty, true throws.
    unreadable[fAt] = char(0x07);
    EXPECT_TRUE(parseDvBody(unreadable, reader, 0, false)->Expression1.isEmpty());
    EXPECT_THROW(parseDvBody(unreadable, reader, 0, true), EXLSError);
}

TEST(XlsHyperlinks, ObjectsReadBack) {
    const std::pair<const char*, TCellHyperlinkType> cases[] = {{"http://örnek.com.tr/a", hltURL},
                                                                {"C:\\belge\\fatura.xls", hltFile},
                                                                {"\\\\sunucu\\pay\\d.xls", hltUNC},
                                                                {"Sheet2!A1", hltCurrentWorkbook}};
    for (auto [text, type] : cases) {
        QByteArray body;
        // The record opens with its cell range: first and last row, then first and last column.
        for (quint16 v : {quint16(3), quint16(3), quint16(1), quint16(1)}) putWord(body, v);
        body += buildHyperlinkObject(QString::fromUtf8(text), hltAuto);
        THlinkData h = parseHlinkBody(body);
        EXPECT_EQ(h.Type, type) << text;
        EXPECT_EQ(h.Text, QString::fromUtf8(text));
        EXPECT_EQ(h.RowFrom, 3);
    }
    EXPECT_THROW(parseHlinkBody(QByteArray(20, '\0')), EXLSError);
}
