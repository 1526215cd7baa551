// The speed buttons: the gradient per state and the glyph from an image list.
#include "ui/forms/ZtSpeedButton.h"

#include "ui/forms/ZTFormHeader.h"

#include <QMenu>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Paints the button anew on each call and reads one pixel; the mask drops the alpha byte so the
// result compares with plain 0xRRGGBB values.
QRgb at(TZtSpeedButton2& b, int x, int y) { return b.grab().toImage().pixel(x, y) & 0xFFFFFF; }

// 255 bands over fewer rows: the first and last rows are a few steps in.
::testing::AssertionResult near(QRgb got, QRgb want) {
    // The largest difference of the three channels decides: 0xFA0005 against 0xFF0000 differs by
    // 5, 0 and 5 and passes, while 0xF80000 differs by 7 and fails.
    const int d = std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                            std::abs(qBlue(got) - qBlue(want))});
    if (d <= 6) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << got << " is not near " << want;
}

TEST(ZtSpeedButton2, GradientPerState) {
    TZtSpeedButton2 b;
    b.resize(60, 60);
    b.Colors().NormalStart = QColor(255, 0, 0), b.Colors().NormalEnd = QColor(0, 0, 255);
    b.Colors().HotStart = QColor(0, 255, 0), b.Colors().HotEnd = QColor(0, 255, 0);
    b.Colors().PressedStart = QColor(10, 20, 30), b.Colors().PressedEnd = QColor(10, 20, 30);
    b.Colors().DisabledStart = QColor(200, 200, 200), b.Colors().DisabledEnd = QColor(100, 100, 100);
    int paints = 0;
    b.OnPaint = [&paints](QObject*) { ++paints; };
    // The colours take effect only with this switch on; the next test leaves it off and gets the
    // look of an ordinary tool button.
    b.Colors().SetActiveColor(true);
    b.show();
    EXPECT_TRUE(near(at(b, 3, 2), 0xFF0000u)) << "normal starts at the top, inside the 2-pixel inset";
    EXPECT_TRUE(near(at(b, 3, 57), 0x0000FFu));
    EXPECT_EQ(b.PaintState(), TZtSpeedButton2::Normal);
    // Sets the hover state without moving a pointer. Start and end colours are equal for hot and
    // pressed, so any row inside the inset can be compared exactly.
    b.setAttribute(Qt::WA_UnderMouse);
    EXPECT_EQ(at(b, 3, 30), 0x00FF00u) << "hot";
    // The hover attribute is still set, so this also shows that pressed goes before hot.
    b.setDown(true);
    EXPECT_EQ(at(b, 3, 30), 0x0A141Eu) << "pressed";
    b.setDown(false);
    b.setEnabled(false);
    EXPECT_TRUE(near(at(b, 3, 2), 0xC8C8C8u)) << "disabled";
    EXPECT_TRUE(near(at(b, 3, 57), 0x646464u));
    EXPECT_GT(paints, 0) << "OnPaint after its own paint";
    b.ZtAcThemeServices = false;
    EXPECT_TRUE(near(at(b, 0, 0), 0xC8C8C8u)) << "no inset without the theme element";
}

TEST(ZtSpeedButton2, WithoutActiveColourItIsAPlainToolButton) {
    TZtSpeedButton2 b;
    QToolButton plain;
    for (QToolButton* w : {static_cast<QToolButton*>(&b), &plain}) {
        w->resize(40, 30);
        w->setText(QStringLiteral("Kaydet"));
    }
    // Deliberately striking colours that must not show, as the active colour is never switched on.
    b.Colors().NormalStart = b.Colors().NormalEnd = QColor(255, 0, 0);
    EXPECT_EQ(b.grab().toImage(), plain.grab().toImage());
    int named = 0;
    TZtSpeedButton2::OnGlobalCreate = [&named](TZtSpeedButton2*) { ++named; };
    b.setObjectName(QStringLiteral(" "));
    b.setObjectName(QStringLiteral("BtnKaydet"));
    b.setObjectName(QStringLiteral("BtnKaydet2"));
    EXPECT_EQ(named, 1) << "once, at the first non-blank name";
    // The callback is static and its lambda refers to the local counter, so it must be emptied
    // before the test ends.
    TZtSpeedButton2::OnGlobalCreate = {};
}

TEST(ZtSpeedButton, GlyphFollowsTheListAndTheIndex) {
    // Created on the heap so that it can be deleted while the button still points to it.
    auto* list = new TZtImageList(nullptr, 16, 16);
    QPixmap red(16, 16), blue(16, 16);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    list->Add(red);
    TZtSpeedButton b;
    b.SetImageList(list);
    EXPECT_TRUE(b.icon().isNull()) << "index -1 shows no glyph";
    // The list holds one image, at index 0. The button keeps index 1 all the same, and the glyph
    // appears when a second image is added, without the index being set again.
    b.SetImageIndex(1);
    EXPECT_TRUE(b.icon().isNull()) << "no such image yet";
    list->Add(blue); // the list's change updates the glyph
    ASSERT_FALSE(b.icon().isNull());
    EXPECT_EQ(b.icon().pixmap(16, 16).toImage().pixel(8, 8) & 0xFFFFFF, 0x0000FFu);
    b.SetImageIndex(0);
    EXPECT_EQ(b.icon().pixmap(16, 16).toImage().pixel(8, 8) & 0xFFFFFF, 0xFF0000u);
    delete list;
    EXPECT_EQ(b.ImageList(), nullptr) << "a freed list is forgotten";
}

} // namespace
