#include "spreadsheet/XLSFormats.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(getWord(xb, 18) & 0x7F, 10);
    EXPECT_EQ((getWord(xb, 18) >> 7) & 0x7F, 64);
    EXPECT_EQ(xfFromRecordBody(xb).BgColor, 3);
    TXFData style;
    style.StyleXF = true;
    EXPECT_EQ(getWord(xfRecordBody(style), 4), 0xFFF5);
    TXFData unlocked;
    unlocked.Locked = false;
    EXPECT_EQ(getWord(xfRecordBody(unlocked), 4), 0);
}

#include "spreadsheet/XLSUnits.h"

TEST(XlsUnits, FixedScreenMetrics) {
    using namespace xls::units;
    EXPECT_NEAR(charsFromPixels(64), 8.43, 0.005);
    EXPECT_DOUBLE_EQ(pointsFromPixels(17), 12.75);
    EXPECT_NEAR(charsFromPixels(10), 0.834, 1e-9);
    EXPECT_EQ(roundEven(pixelsFromChars(0.5)), 6);
    EXPECT_EQ(fileUnitsFromChars(8.43), 2341);
    EXPECT_EQ(textExtent({}, TFontData::defaults()), QSize(0, 0));
    QSize a = textExtent("mmmm", TFontData::defaults());
    TFontData big = TFontData::defaults();
    big.Height = 20;
    EXPECT_GT(textExtent("mmmm", big).width(), a.width());
}

TEST(XlsFormats, ShortRecordsReadSafely) {
    QByteArray font = fontRecordBody(TFontData::defaults());
    font[14] = char(90); // claims more characters than the record holds
    EXPECT_EQ(fontFromRecordBody(font).name(), "Arial");
    EXPECT_EQ(fontFromRecordBody(QByteArray(3, '\0')).name(), "");
    EXPECT_EQ(xfFromRecordBody(QByteArray(5, '\0')).FillPattern, xlPatternNone);
}
