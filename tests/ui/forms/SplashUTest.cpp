// The splash picture: transparency kept, texts centred.
#include "ui/forms/SplashU.h"

#include <gtest/gtest.h>

namespace {

// The leftmost and rightmost columns of opaque white pixels between two rows.
std::pair<int, int> whiteSpan(const QImage& img, int top, int bottom) {
    // The start values are outside the picture on opposite sides, so a range with no white pixel
    // returns hi as -1, which the callers check for. The bottom row itself is not read.
    int lo = img.width(), hi = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) == 255 && qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
    return {lo, hi};
}

// Each colour is multiplied by alpha and divided by 255 with the fraction cut off: 200 * 128 / 255
// gives 100, 100 * 128 / 255 gives 50, and a full 255 becomes the alpha, 128.
TEST(Splash, PremultipliesByTheTable) {
    QImage one(1, 1, QImage::Format_ARGB32);
    one.setPixel(0, 0, qRgba(200, 100, 255, 128));
    const QImage p = TSplashF::Premultiply(one);
    EXPECT_EQ(p.format(), QImage::Format_ARGB32_Premultiplied);
    const QRgb raw = reinterpret_cast<const QRgb*>(p.constScanLine(0))[0];
    EXPECT_EQ(qRed(raw), 200 * 128 / 255);
    EXPECT_EQ(qGreen(raw), 100 * 128 / 255);
    EXPECT_EQ(qBlue(raw), 128);
    EXPECT_EQ(qAlpha(raw), 128);
}

TEST(Splash, TransparentPixelsStaySoAndBothTextsAreCentred) {
    TSplashF s(QStringLiteral("Lumora"), QStringLiteral("s7.04.23"));
    ASSERT_EQ(s.Picture().size(), QSize(750, 637));
    const QImage img = s.Render();
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(749, 636)), 0);
    EXPECT_EQ(qAlpha(img.pixel(375, 300)), 255);
    for (const char* version : {"s7.04.23", "s7.04.23 (Beta-12) uzun sürüm metni"}) {
        TSplashF v(QStringLiteral("Lumora"), QString::fromLatin1(version));
        const QImage r = v.Render();
        // The name and the version sit in separate bands of rows, so each text is measured without
        // the other.
        const auto [nameLo, nameHi] = whiteSpan(r, 430, 468);
        const auto [verLo, verHi] = whiteSpan(r, 470, 495);
        ASSERT_GE(nameHi, 0);
        ASSERT_GE(verHi, 0);
        // The middle between the outermost white columns should be 375, half of the 750 pixel
        // width. Four pixels are allowed for the shapes of the first and last letters.
        EXPECT_NEAR((nameLo + nameHi) / 2.0, 375, 4) << version;
        EXPECT_NEAR((verLo + verHi) / 2.0, 375, 4) << version;
    }
    // the window shows the same content
    s.show();
    EXPECT_TRUE(s.testAttribute(Qt::WA_TranslucentBackground));
}

} // namespace
