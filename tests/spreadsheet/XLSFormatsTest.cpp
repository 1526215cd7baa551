/*
 * Checks a workbook's style tables, the bytes of their font and XF records, and the arithmetic of
 * column widths and text extents. Equality of entries is judged by image(), which stands for the
 * whole entry. Record tests build a body, look at words by offset and read it back. TextMeasure is
 * held to what textExtent gives for the same font.
 */
#include "spreadsheet/XLSFormats.h"

#include <gtest/gtest.h>
#include <vector>

using namespace xls;

TEST(XlsFormats, NewTablesHoldTheDefaults) {
    TVirtualFontTable fonts;
    EXPECT_EQ(fonts.count(), 1);
    EXPECT_EQ(fonts.font(0).image(), TFontData::defaults().image());
    TVirtualXFTable xfs;
    EXPECT_EQ(xfs.count(), 1);
    EXPECT_EQ(xfs.xf(0).image(), TXFData().image());
    TFormatStrings f;
    EXPECT_EQ(f.formatsCount(), 36);
    // The default formats take positions 0 to 35, so the first added one lands at 36. Position and
    // ifmt are two numbers: position 36 carries ifmt 164.
    EXPECT_EQ(f.addFormat("0.0"), 36);
    EXPECT_EQ(f.format(36).ifmt, 164);
    EXPECT_EQ(f.addFormat("0.0"), 37); // added twice: two entries
    EXPECT_EQ(f.addOrFindFormat("0.0"), 36);
    EXPECT_EQ(f.format(4).FormatString, "($#,##0_);($#,##0)");
}

TEST(XlsFormats, EqualImagesShareOneIndex) {
    TVirtualXFTable xfs;
    xfs.loadXFToBuffer(0).Wrap = true;
    int a = xfs.saveChangedBuffer();
    xfs.loadXFToBuffer(0).Wrap = true;
    int b = xfs.saveChangedBuffer();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(a, b);
    // Clearing Wrap makes the buffer equal to the default image, so saving returns 0 and not the
    // index that was loaded.
    xfs.loadXFToBuffer(a).Wrap = false;
    EXPECT_EQ(xfs.saveChangedBuffer(), 0);
}

TEST(XlsFormats, PaletteNearestColour) {
    TXLPalette p;
    EXPECT_EQ(p.colorCount(), 57);
    EXPECT_EQ(p.colorToXLSColorIndex(rgbColor(255, 0, 0)), 3);
    EXPECT_EQ(p.colorToXLSColorIndex(rgbColor(0, 0, 0)), 1); // the first of equal entries
    EXPECT_EQ(p.xlsColorIndexToColorRGB(3), rgbColor(255, 0, 0));
}

TEST(XlsFormats, FontAndXfRecordBodies) {
    QByteArray b = fontRecordBody(TFontData::defaults());
    // A fixed part of 16 bytes and five characters of two bytes each: 16 + 5 * 2 = 26. Heights are
    // in twentieths of a point, so 200 is 10 points.
    EXPECT_EQ(b.size(), 26);
    EXPECT_EQ(getWord(b, 0), 200);
    EXPECT_EQ(getWord(b, 4), 64);
    EXPECT_EQ(getWord(b, 6), 400);
    EXPECT_EQ(quint8(b[14]), 5);
    EXPECT_EQ(b.mid(16), QByteArray("A\0r\0i\0a\0l\0", 10));
    TFontData back = fontFromRecordBody(b);
    EXPECT_EQ(back.image(), TFontData::defaults().image());

    TXFData x;
    x.FillPattern = xlPatternSolid;
    x.FgColor = 57;
    x.BgColor = 3;
    QByteArray xb = xfRecordBody(x);
    EXPECT_EQ(xb.size(), 20);
    // A solid fill swaps the two colours in the record, and palette indexes are stored 7 higher:
    // BgColor 3 goes to the low seven bits as 10, FgColor 57 to the next seven as 64. Reading has
    // to undo both steps.
    EXPECT_EQ(getWord(xb, 18) & 0x7F, 10);
    EXPECT_EQ((getWord(xb, 18) >> 7) & 0x7F, 64);
    EXPECT_EQ(xfFromRecordBody(xb).BgColor, 3);
    TXFData style;
    style.StyleXF = true;
    // The upper twelve bits are set because a style has no parent; the low 5 is the style bit 4
    // plus the locked bit 1.
    EXPECT_EQ(getWord(xfRecordBody(style), 4), 0xFFF5);
    TXFData unlocked;
    unlocked.Locked = false;
    EXPECT_EQ(getWord(xfRecordBody(unlocked), 4), 0);
}

#include "spreadsheet/XLSUnits.h"

TEST(XlsUnits, FixedScreenMetrics) {
    using namespace xls::units;
    // Five pixels of padding and seven a character: (64 - 5) / 7 = 8.43.
    EXPECT_NEAR(charsFromPixels(64), 8.43, 0.005);
    EXPECT_DOUBLE_EQ(pointsFromPixels(17), 12.75);
    // Below one character another scale applies: the rule above would give (10 - 5) / 7 = 0.71
    // here, and 0.5 * 7 + 5 = 8.5 pixels on the next line.
    EXPECT_NEAR(charsFromPixels(10), 0.834, 1e-9);
    EXPECT_EQ(roundEven(pixelsFromChars(0.5)), 6);
    // File units are 1/256 of a character and include the padding: (8.43 * 7 + 5) / 7 * 256 =
    // 2340.9, rounded to 2341.
    EXPECT_EQ(fileUnitsFromChars(8.43), 2341);
    EXPECT_EQ(textExtent({}, TFontData::defaults()), QSize(0, 0));
    QSize a = textExtent("mmmm", TFontData::defaults());
    TFontData big = TFontData::defaults();
    big.Height = 20;
    EXPECT_GT(textExtent("mmmm", big).width(), a.width());
}

// A measure of one font gives every text the extent that shaping the whole text
// gives: number texts summed from their characters, texts ending in a number
// run, and texts it must shape whole (kerning pairs, marks, tabs, right to left,
// surrogates, the character measuring stops at), first measured and again.
TEST(XlsUnits, TextMeasureGivesEachTextItsShapedExtent) {
    using namespace xls::units;
    std::vector<QString> texts = {
        "0", "1234567", "-1.234.567,89", "(12.345,00)", "1 234", QString::fromUtf8("12\u00A0345"), "%50",
        "3 1/4", "12:30:45", "+0,001", QString::fromUtf8("Müşteri 12"), QString::fromUtf8("Açıklama satırı 60000"),
        "AV 1", "Wa.1", "T.1", "f1", "LTA 7", "12 adet", "fi 12", "Yıl 1.234", "Ay-12", "r,5", "7-", "V7", "P1",
        QString::fromUtf8("e\u03011"), "\t12", "abc\t12", QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 12"),
        QString::fromUtf8("A\u009C12"), QString::fromUtf8("x\U0001F600 12"), QString::fromUtf8("\u200D12"),
        "", " ", "AVAVAV"};
    for (int i = 0; i < 300; ++i) {
        texts.push_back(QString::number(i * 7.31, 'f', 2));
        texts.push_back(QString::fromUtf8("Satır %1").arg(i * 37));
    }
    std::vector<TFontData> fonts;
    for (const char* family : {"Arial", "Times New Roman", "Courier New", "DejaVu Sans", "Lato"}) {
        TFontData f = TFontData::defaults();
        f.setName(family);
        fonts.push_back(f);
    }
    fonts[1].Bold = true;
    fonts[3].Italic = true;
    fonts[4].Height = 17;
    for (const TFontData& font : fonts) {
        TextMeasure measure(font);
        for (int pass = 0; pass < 2; ++pass)
            for (const QString& t : texts)
                ASSERT_EQ(measure.extent(t), textExtent(t, font)) << font.name().toStdString() << " \"" << t.toStdString()
                                                                  << "\" pass " << pass;
    }
}

TEST(XlsFormats, ShortRecordsReadSafely) {
    QByteArray font = fontRecordBody(TFontData::defaults());
    // Byte 14 is the character count. Ninety characters would need 180 bytes where 10 remain, so
    // the name is what the record does hold.
    font[14] = char(90); // claims more characters than the record holds
    EXPECT_EQ(fontFromRecordBody(font).name(), "Arial");
    EXPECT_EQ(fontFromRecordBody(QByteArray(3, '\0')).name(), "");
    EXPECT_EQ(xfFromRecordBody(QByteArray(5, '\0')).FillPattern, xlPatternNone);
}
