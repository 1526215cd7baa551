/*
 * Checks that a button ignores a second click that follows too soon, with a linked action and
 * without one, and which properties it takes from that action. The fixture puts its own clock in
 * the button's static tick source, so the tests set the time through now and never wait.
 */
#include "ui/controls/ZtBitBtn.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = TsBitBtnZT::TickCount;
        TsBitBtnZT::TickCount = [this] { return now; };
    }
    // The tick source is shared by all buttons and the lambda holds this fixture, so it must be
    // put back before the fixture goes.
    void TearDown() override { TsBitBtnZT::TickCount = saved; }
    quint32 now = 100000;
    std::function<quint32()> saved;
};

TEST_F(ClockTest, ClicksTooCloseTogetherRunTheActionOnce) {
    struct Case {
        quint32 start, gap;
        // A gap of exactly 500 already counts as a second click. From 0xFFFFFF00 a gap of 600
        // wraps to 344, yet the unsigned difference is still 600.
        int runs;
    } cases[] = {{100000, 300, 1}, {100000, 600, 2}, {100000, 500, 2}, {0xFFFFFF00u, 600, 2}, {0xFFFFFF00u, 300, 1}};
    for (const Case& c : cases) {
        QAction act;
        int runs = 0;
        QObject::connect(&act, &QAction::triggered, [&] { ++runs; });
        // A new button for each case, so no earlier click time carries over.
        TsBitBtnZT b;
        b.SetAction(&act);
        now = c.start;
        QTest::mouseClick(&b, Qt::LeftButton);
        now = c.start + c.gap;  // wraps past the counter's end where it must
        QTest::mouseClick(&b, Qt::LeftButton);
        EXPECT_EQ(runs, c.runs) << c.start << " +" << c.gap;
    }
}

TEST_F(ClockTest, WithoutActionTheClickSignalIsDebounced) {
    TsBitBtnZT b(QStringLiteral("Tamam"));
    int clicks = 0;
    QObject::connect(&b, &TsBitBtnZT::ZtClicked, [&] { ++clicks; });
    b.click();
    now += 10;
    b.click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ClockTest, ALinkedActionKeepsTheButtonsImageButGivesItsText) {
    QPixmap own(16, 16), other(16, 16);
    own.fill(Qt::red);
    other.fill(Qt::blue);
    TsBitBtnZT b;
    b.setIcon(QIcon(own));
    QAction act(QIcon(other), QStringLiteral("Kaydet"));
    b.SetAction(&act);
    // Changes made after linking must follow the same rule as the link itself: the icon stays red,
    // while text and enabled state follow.
    act.setIcon(QIcon(other));
    act.setText(QStringLiteral("Kaydet 2"));
    act.setEnabled(false);
    EXPECT_EQ(b.icon().pixmap(16).toImage().pixel(1, 1), own.toImage().pixel(1, 1));
    EXPECT_EQ(b.text(), QStringLiteral("Kaydet 2"));
    EXPECT_FALSE(b.isEnabled());
}

} // namespace
