// The about box.
#include "accessories/AboutU.h"
#include "accessories/ZTAbout.h"
#include "tests/support/Modal.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The checks run inside the callback, which is set before Goster because the box holds the caller
// until Escape closes it.
TEST(About, FieldsWarningAndTeamLines) {
    TZTAbout a;
    a.Team = {"Ayşe", "Mehmet"};
    a.WebAdresi1 = "https://ornek.test";
    QString ilkUyari;
    testmodal::whenOpen<TAboutF>([&](TAboutF* f) {
        EXPECT_EQ(f->windowTitle(), "Ana Pencere");
        EXPECT_EQ(f->LblProgram->text(), "Lumora s7");
        EXPECT_EQ(f->LblWeb1->text(), "https://ornek.test");
        ilkUyari = f->LblUyari->text();
        EXPECT_FALSE(ilkUyari.isEmpty()) << "an empty warning keeps the design text";
        EXPECT_FALSE(f->LblEkip->isVisibleTo(f)) << "the staff link hidden";
        // The two team names are looked up from the end, since the built-in lines come before
        // them: with n lines they stand at n - 2 and n - 1.
        const int n = f->ListEkip->count();
        EXPECT_EQ(f->ListEkip->item(n - 2)->text(), "Ayşe");
        EXPECT_EQ(f->ListEkip->item(n - 1)->text(), "Mehmet");
        EXPECT_EQ(f->ListEkip->item(0)->text(), "----- Ar-Ge -----");
        QString acilan;
        // Replaces the opener, so the clicked address lands in acilan.
        f->Ac = [&](const QString& a) { acilan = a; };
        QTest::mouseClick(f->LblWeb1, Qt::LeftButton);
        EXPECT_EQ(acilan, "https://ornek.test");
        QTest::keyClick(f, Qt::Key_Escape);
    });
    a.Goster("Ana Pencere", "Lumora s7", nullptr);
    a.UyariMetni = "Deneme sürümü";
    testmodal::whenOpen<TAboutF>([](TAboutF* f) {
        EXPECT_EQ(f->LblUyari->text(), "Deneme sürümü");
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
    });
    a.Execute();
    // Still empty if the callback never ran, so this also proves that the box opened.
    EXPECT_FALSE(ilkUyari.isEmpty());
}

// Drives the presentation by calling EkipAdim directly instead of waiting for the timer. EkipTikla
// shows the first line, so n lines need n - 1 further steps, and one step beyond the last ends the
// presentation and brings the button back.
TEST(About, TheStaffPresentationShowsALineATick) {
    TAboutF f;
    f.ListEkip->addItem("Ek");
    f.show();
    f.EkipTikla();
    EXPECT_FALSE(f.BtnTamam->isVisible());
    EXPECT_EQ(f.ListGosterilen->count(), 1);
    const int n = f.ListEkip->count();
    for (int i = 1; i < n; ++i) f.EkipAdim();
    EXPECT_EQ(f.ListGosterilen->count(), n);
    EXPECT_EQ(f.ListGosterilen->item(n - 1)->text(), "Ek");
    f.EkipAdim();
    EXPECT_FALSE(f.PanelEkip->isVisible());
    EXPECT_TRUE(f.BtnTamam->isVisible());
    EXPECT_FALSE(f.TimerEkip.isActive());
}

} // namespace
