/*
 * Checks the conversion between rich text descriptions such as "1-3(style:B;);" and the binary
 * formatting runs of the file, for cell strings and for text objects. Both tests start with a
 * fresh font table, which the conversions extend and whose indexes the runs refer to. The second
 * also covers shifted positions and text widths.
 */
#include "spreadsheet/XLSRichText.h"

#include <gtest/gtest.h>

using namespace xls;

namespace {
struct Run {
    int ch, font;
};
// Takes the first two words of each record, character and font; the record size is 4 for cell
// strings and 8 for text objects.
std::vector<Run> runs(const QByteArray& b, int size) {
    std::vector<Run> out;
    for (int i = 0; i + size <= b.size(); i += size) out.push_back({getWord(b, i), getWord(b, i + 2)});
    return out;
}
} // namespace

TEST(XlsRichText, SegmentsBecomeFontsAndRuns) {
    TVirtualFontTable fonts;
    TXLPalette pal;
    auto sst = runs(rich::descriptionToSstRuns("1-3(style:B;);", 0, fonts, pal), 4);
    ASSERT_EQ(sst.size(), 2u);
    EXPECT_EQ(sst[0].ch, 0);
    EXPECT_TRUE(fonts.font(sst[0].font).Bold);
    // Characters 1 to 3 are positions 0 to 2, so the base font returns at 3.
    EXPECT_EQ(sst[1].ch, 3);
    EXPECT_EQ(sst[1].font, 0);

    const QByteArray d = "1-2(size:12;);3-4(size:14;);";
    auto s2 = runs(rich::descriptionToSstRuns(d, 0, fonts, pal), 4);
    ASSERT_EQ(s2.size(), 4u);
    EXPECT_EQ(s2[1].ch, 2);
    EXPECT_EQ(s2[1].font, 0);
    // Cell strings keep both runs at position 2, the return to the base font and the next segment;
    // text objects keep only the latter.
    EXPECT_EQ(s2[2].ch, 2);
    auto t2 = runs(rich::descriptionToTxoRuns(d, 0, fonts, pal), 8);
    ASSERT_EQ(t2.size(), 3u);
    EXPECT_EQ(t2[1].ch, 2);
    EXPECT_EQ(t2[2].ch, 4);
    EXPECT_EQ(t2[2].font, 0);
    EXPECT_EQ(fonts.font(t2[0].font).Height, 12);
    EXPECT_EQ(fonts.font(t2[1].font).Height, 14);
}

TEST(XlsRichText, FontIndexShiftAndShift) {
    TVirtualFontTable fonts;
    TXLPalette pal;
    for (int h = 11; h <= 15; ++h) {
        TFontData& f = fonts.loadFontToBuffer(0);
        f.Height = quint16(h);
        f.ColorIndex = 1; // black named by the palette, so the description maps back to it
        fonts.saveChangedBuffer();
    }
    ASSERT_EQ(fonts.count(), 6);
    QByteArray d = rich::fontToDescription(1, 3, 5, fonts, pal);
    QByteArray r = rich::descriptionToSstRuns(d, 0, fonts, pal);
    // Table index 5 is therefore written as 6, and reading turns it back.
    EXPECT_EQ(getWord(r, 2), 6); // the file has no font 4
    EXPECT_EQ(rich::sstRunsToDescription(r, 3, fonts, pal), d);
    EXPECT_EQ(rich::shiftDescription("1-5(font:Arial;);", 7), "8-12(font:Arial;);");
    EXPECT_GE(rich::richTextWidth("i", 0, {}, fonts, pal, 0), 12);
    EXPECT_EQ(rich::richTextWidth("", 0, {}, fonts, pal, 0), 0);
    EXPECT_GT(rich::richTextWidth("geniş bir metin", 0, "1-5(size:20;);", fonts, pal, 0),
              rich::richTextWidth("geniş bir metin", 0, {}, fonts, pal, 0));
}
