// The progress bar: its texts, the filled part and the inverted text.
#include "ui/forms/ZTProgress.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drops the alpha byte, so colours compare as plain 0xRRGGBB numbers.
QRgb at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

TEST(ZTProgress, TextsByPositionMaxAndStatement) {
    struct Case {
        const char* statement;
        bool showPosition;
        double max, position;
        const char* text;
    } cases[] = {
        {"", false, 100, 0, " %0"},
        {"", false, 100, 50, " %50"},
        {"Aktarılıyor", true, 20, 5, "Aktarılıyor (5/20) %25"},
        {"", false, 0, 0, " %0"},         // Max 0: the bar stays empty
        {"", false, 200, 1, " %0"},       // 0.5 rounds to even
        {"", false, 200, 3, " %2"},       // 1.5 rounds to even
    };
    for (const Case& c : cases) {
        TZTProgress bar;
        // The maximum comes before the position, because a position above the current maximum is
        // not stored.
        bar.SetMax(c.max);
        bar.SetStatement(QString::fromUtf8(c.statement));
        bar.SetShowPosition(c.showPosition);
        bar.SetPosition(c.position);
        // The text is the statement, the optional "(position/max)" and the percentage: 5 of 20
        // gives "(5/20) %25". An empty statement still leaves the space before the percent sign.
        EXPECT_EQ(bar.ProgressText(), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST(ZTProgress, PositionAboveMaxOrNegativeIsKeptOutAndTheHookChangesTheText) {
    TZTProgress bar;
    bar.SetPosition(40);
    // The maximum is 100 when none is set, so 140 is refused and the earlier 40 stays; it is not
    // cut down to 100.
    bar.SetPosition(140);
    EXPECT_EQ(bar.Position(), 40);
    bar.SetPosition(-1);
    EXPECT_EQ(bar.Position(), 40);
    bar.SetOriention(ztHorizontal);
    EXPECT_EQ(bar.Position(), 0) << "a new orientation starts at 0";
    bar.OnProgressChangeText = [](QObject*, QString& t) { t = QStringLiteral("x") + t; };
    EXPECT_EQ(bar.ProgressText(), QStringLiteral("x %0"));
    EXPECT_EQ(bar.About(), QStringLiteral("s1.03"));
}

TEST(ZTProgress, PositionPaintsAtOnce) {
    struct Counter : TZTProgress {
        int paints = 0;
        void paintEvent(QPaintEvent* e) override {
            ++paints;
            TZTProgress::paintEvent(e);
        }
    } bar;
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // Counted after the window is exposed, so the first painting does not enter the sums below.
    const int before = bar.paints;
    bar.SetPosition(10);
    // No events are processed in between, so a repaint merely queued for the event loop would not
    // be counted yet.
    EXPECT_EQ(bar.paints, before + 1) << "painted synchronously";
    bar.SetPosition(500);
    EXPECT_EQ(bar.paints, before + 2) << "above Max: not stored, still painted";
    EXPECT_EQ(bar.Position(), 10);
}

TEST(ZTProgress, FilledPartAlongTheWidthOrFromTheBottom) {
    TZTProgress bar;
    bar.resize(104, 24);
    bar.SetShowText(false);
    // Without a border the filled part is measured over the full 104 pixels, which gives exact
    // columns: 0 to 25 are blue and 26 is the first white one.
    bar.SetBorderStyle(bsNone);
    bar.SetBackColor(QColor(255, 255, 255));
    bar.SetForeColor(QColor(0, 0, 255));
    bar.SetPosition(25);
    QImage img = bar.Render();
    EXPECT_EQ(at(img, 0, 12), 0x0000FFu);
    EXPECT_EQ(at(img, 25, 12), 0x0000FFu) << "round(104/100*25) = 26 pixels";
    EXPECT_EQ(at(img, 26, 12), 0xFFFFFFu);
    EXPECT_EQ(bar.GetPosition(), 25);

    // This value makes the bar fill upwards from the bottom edge. It also resets the position, so
    // the position is set again: 30 of 100 on a height of 100 fills rows 70 to 99.
    bar.SetOriention(ztHorizontal);
    bar.resize(20, 100);
    bar.SetPosition(30);
    img = bar.Render();
    EXPECT_EQ(at(img, 10, 99), 0x0000FFu);
    EXPECT_EQ(at(img, 10, 70), 0x0000FFu);
    EXPECT_EQ(at(img, 10, 69), 0xFFFFFFu);

    bar.SetMax(0);
    img = bar.Render();
    EXPECT_EQ(at(img, 10, 99), 0xFFFFFFu) << "Max 0 leaves the bar empty";
}

TEST(ZTProgress, TextIsCombinedByXorOverBothParts) {
    TZTProgress bar;
    bar.resize(200, 30);
    QFont f = bar.font();
    // Smoothed letter edges would have mixed colours that are no exact inversion, so antialiasing
    // is turned off.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setPixelSize(18);
    bar.setFont(f);
    bar.SetForeColor(QColor(0, 0, 255));
    bar.SetStatement(QStringLiteral("MMMMMMMMMMMM"));
    bar.SetPosition(50);
    bar.SetShowText(false);
    // The same bar is drawn without and with its text, so the pixels that differ are those of the
    // letters.
    const QImage plain = bar.Render();
    bar.SetShowText(true);
    const QImage text = bar.Render();
    int changedFilled = 0, changedEmpty = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = at(plain, x, y), b = at(text, x, y);
            if (a == b) continue;
            // XOR with white inverts each channel: over the blue part 0x0000FF turns into
            // 0xFFFF00.
            EXPECT_EQ(b, a ^ 0xFFFFFFu) << x << "," << y;
            (x < 100 ? changedFilled : changedEmpty)++;
        }
    EXPECT_GT(changedFilled, 20) << "text inverted over the filled part";
    EXPECT_GT(changedEmpty, 20) << "and over the empty part";
}

} // namespace
