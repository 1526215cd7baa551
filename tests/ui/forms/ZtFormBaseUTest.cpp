/*
 * Tests the form base class and the header strip that sits on top of such a form. The form tests
 * go through change notifications, the lookup of the sort combo and the window flags after show().
 * The header tests set properties, count callbacks, and then read back positions or grabbed
 * pixels, so drawing is checked by its result.
 */
#include "ui/forms/ZtFormBaseU.h"
#include "ui/forms/ZTFormHeader.h"

#include "core/general/ZtGenel.h"

#include <QAction>
#include <QCoreApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

class CountingForm : public TZtFormBaseF {
public:
    int durum = 0, prefix = 0;

protected:
    void DurumKoduChange() override { ++durum; }
    void PrefixChange() override { ++prefix; }
};

TEST(ZtFormBaseFTest, StateCodeStartsAtMinusOneAndNotifiesOnlyOnChange) {
    CountingForm f;
    EXPECT_EQ(f.FormDurumKodu(), -1);
    EXPECT_EQ(f.property("FormDurumKodu").toInt(), -1);
    EXPECT_FALSE(f.ZtFormLoaded);
    EXPECT_FALSE(f.property("NesneOzellestirmeYuklendi").toBool());
    f.SetFormDurumKodu(-1);
    EXPECT_EQ(f.durum, 0);
    // Written through the property system as a short, the value must still reach the setter: 3
    // differs from -1, so the count becomes 1, and setting 3 again leaves it there.
    f.setProperty("FormDurumKodu", QVariant::fromValue<short>(3));
    EXPECT_EQ(f.FormDurumKodu(), 3);
    EXPECT_EQ(f.durum, 1);
    f.SetFormDurumKodu(3);
    EXPECT_EQ(f.durum, 1);
    // Unlike the state code, the prefix notifies on every set, even with an equal value, so two
    // identical calls give 2.
    f.SetFormPrefix(QStringLiteral("Nrm"));
    f.SetFormPrefix(QStringLiteral("Nrm"));
    EXPECT_EQ(f.prefix, 2);
    EXPECT_EQ(f.property("FormPrefix").toString(), QStringLiteral("Nrm"));
}

TEST(ZtFormBaseFTest, SortComboIsLookedUpInTheFilterFrameFirst) {
    TZtFormBaseF f;
    EXPECT_EQ(f.GetComboSIRA(), nullptr);
    auto* own = new QComboBox(&f);
    own->setObjectName(QStringLiteral("ComboSIRA1"));
    EXPECT_EQ(f.GetComboSIRA(), own);
    // Once a frame with this name and the ztFrame property exists, the search is confined to it.
    // The form's own combo is still there but no longer found, and there is no falling back to it.
    auto* frame = new QWidget(&f);
    frame->setObjectName(QStringLiteral("FR_FilterSort1"));
    frame->setProperty("ztFrame", true);
    EXPECT_EQ(f.GetComboSIRA(), nullptr); // the frame holds none
    auto* inFrame = new QComboBox(frame);
    inFrame->setObjectName(QStringLiteral("ComboSIRA1"));
    EXPECT_EQ(f.GetComboSIRA(), inFrame);
}

TEST(ZtFormBaseFTest, CaptionIsRemovedOnlyForAComponentThatFitsFormsWithoutCaptions) {
    TZtGenelCmp genel;
    genel.FormGosterimTipi = afgtSigdirBaslikGizle;
    // This form has no ZtGenelB, so the display type set in genel does not touch it and the
    // caption stays.
    TZtFormBaseF keeps;
    keeps.show();
    EXPECT_TRUE(keeps.windowFlags() & Qt::WindowTitleHint);
    TZtFormBaseF loses;
    loses.ZtGenelB = &genel;
    loses.show();
    EXPECT_FALSE(loses.windowFlags() & Qt::WindowTitleHint);
}

TEST(ZTFormHeaderTest, TitleAndImageIndexNotifyOncePerChange) {
    TZTFormHeader h;
    int titles = 0, images = 0;
    h.OnTitleChange = [&](QObject*) { ++titles; };
    h.OnImageIndexChange = [&](QObject*) { ++images; };
    h.SetTitle(QStringLiteral("Cari Kart"));
    h.SetTitle(QStringLiteral("Cari Kart"));
    EXPECT_EQ(titles, 1);
    // The index starts at -1, so this is no change and fires nothing; the later 2 fires once.
    h.SetImageIndex(-1);
    EXPECT_EQ(images, 0);
    h.SetImageIndex(2);
    EXPECT_EQ(images, 1);
    EXPECT_EQ(h.height(), 30);
    EXPECT_EQ(h.StartColor(), QColor(99, 147, 206));
    EXPECT_EQ(h.EndColor(), QColor(229, 239, 255));
    EXPECT_EQ(h.TitleFont().pointSize(), 14);
    EXPECT_TRUE(h.TitleFont().bold());
    // The property accepts a write but ignores it, and reading gives the fixed text.
    h.setProperty("About", QStringLiteral("x"));
    EXPECT_EQ(h.property("About").toString(), QStringLiteral("s1.02"));
}

TEST(ZTFormHeaderTest, SitsAcrossTheTopOfItsForm) {
    TZtFormBaseF form;
    auto* h = new TZTFormHeader(&form);
    form.resize(600, 400);
    form.show();
    EXPECT_EQ(h->geometry(), QRect(0, 0, 600, 30));
    form.resize(700, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(h->width(), 700);
}

TEST(ZTFormHeaderTest, MenuItemGivesTitleWithoutAmpersandAndItsImage) {
    TZTFormHeader h;
    QAction item(QStringLiteral("&Stok Kartı"));
    item.setProperty("ImageIndex", 4);
    h.SetMenuItem(&item);
    EXPECT_EQ(h.Title(), QStringLiteral("Stok Kartı"));
    EXPECT_EQ(h.ImageIndex(), 4);
}

// The title position and what is drawn, with and without image list and dot.
TEST(ZTFormHeaderTest, TitlePositionFollowsImageAndDot) {
    TZTFormHeader h;
    h.resize(300, 30);
    TZtImageList images(nullptr, 24, 24);
    EXPECT_EQ(h.TitlePos().x(), 10);
    h.SetImageList(&images);
    EXPECT_FALSE(h.DrawsImage()); // index -1
    EXPECT_EQ(h.TitlePos().x(), 10);
    h.SetElipsCiz(true);
    EXPECT_EQ(h.TitlePos().x(), 40);
    QPixmap red(24, 24);
    red.fill(Qt::red);
    images.Add(red);
    h.SetImageIndex(0);
    // The dot is still switched on here, yet the title moves from 40 to 32: a drawable image takes
    // precedence over the dot.
    EXPECT_TRUE(h.DrawsImage());
    EXPECT_EQ(h.TitlePos().x(), 32);
    const QImage shot = h.grab().toImage();
    // The title starts at x 32, so a pixel at x 10 lies left of the text and can only show the
    // image.
    EXPECT_EQ(shot.pixelColor(10, 15), QColor(Qt::red));
}

TEST(ZTFormHeaderTest, GradientOnlyWithoutSkin) {
    TZTFormHeader h;
    h.resize(300, 30);
    QImage plain = h.grab().toImage();
    // left end near the start colour, right end near the end colour
    EXPECT_LT(std::abs(plain.pixelColor(4, 20).blue() - 206), 8);
    // Red runs from 99 to 229 across 300 pixels, so around x 290 it should be near 225.
    EXPECT_GT(plain.pixelColor(290, 20).red(), 200);
    h.SkinFontColor = QColor(Qt::black);
    QImage skinned = h.grab().toImage();
    EXPECT_NE(skinned.pixelColor(290, 20), plain.pixelColor(290, 20));
}

TEST(ZTFormHeaderTest, AssignComponentCopiesColoursAndOptionallyImages) {
    TZTFormHeader a, b;
    TZtImageList images;
    a.SetStartColor(Qt::black);
    a.SetEndColor(Qt::green);
    a.SetTitleColor(Qt::yellow);
    a.SetImageList(&images);
    a.SetImageIndex(3);
    // With false only the colours are taken over, and b keeps its null image list; with true the
    // list pointer and the index come along, and the list itself is shared.
    b.AssignComponent(a, false);
    EXPECT_EQ(b.StartColor(), QColor(Qt::black));
    EXPECT_EQ(b.EndColor(), QColor(Qt::green));
    EXPECT_EQ(b.TitleColor(), QColor(Qt::yellow));
    EXPECT_EQ(b.ImageList(), nullptr);
    b.AssignComponent(a, true);
    EXPECT_EQ(b.ImageList(), &images);
    EXPECT_EQ(b.ImageIndex(), 3);
}

} // namespace
