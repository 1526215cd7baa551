// The skin manager's settings file per computer and the skin settings form.
#include "tests/support/TestHome.h"
#include "ui/forms/ZtSkinSettingU.h"
#include "ui/forms/sSkinManagerZT.h"

#include "core/general/ZtGenel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test works in its own temporary home, with the Ini folder made beforehand so that settings
// files can be written into it.
class Skin : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        // The trailing slash is needed, since file names are appended to this string directly.
        ini = dir.filePath(QStringLiteral("Ini/"));
        QDir().mkpath(ini);
    }
    void TearDown() override { testdb::restoreHome(); }
    void dosya(const QString& Bilgisayar, const QByteArray& Metin) {
        QFile f(ini + QStringLiteral("Skin_") + Bilgisayar + QStringLiteral(".ini"));
        // An assertion in a helper leaves only the helper; the calling test goes on and reports
        // the failure.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Metin);
    }
    QTemporaryDir dir;
    QString ini;
};

// What a computer's file gives; another computer's file is not read.
TEST_F(Skin, SettingsFilePerComputer) {
    // The cases cover a missing file, missing keys and values that are no numbers. ACTIVE=5 counts
    // as on, "evet" as off, and HUE=x gives 0.
    struct Durum {
        QByteArray Metin;  // empty: no file
        bool Aktif;
        QString Ad;
        int Renk;
    } const durumlar[] = {
        {{}, false, TsSkinManagerZT::DahiliTema(), 0},
        {"[SKIN]\nACTIVE=1\n", true, TsSkinManagerZT::DahiliTema(), 0},
        {"[SKIN]\nACTIVE=5\nHUE=40\nNAME=Fusion\n", true, QStringLiteral("Fusion"), 40},
        {"[SKIN]\nACTIVE=evet\nHUE=x\n", false, TsSkinManagerZT::DahiliTema(), 0},
    };
    // This file differs from the defaults in both keys, so reading it by mistake would make the
    // first case active and named Fusion.
    dosya(QStringLiteral("BASKA-MAKINE"), "[SKIN]\nACTIVE=1\nNAME=Fusion\n");
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Metin.toStdString());
        // The file of the previous case is removed first, or the case without a file would read
        // it.
        QFile::remove(ini + QStringLiteral("Skin_") + TZtGenelCmp::GetMachine() + QStringLiteral(".ini"));
        if (!d.Metin.isEmpty()) dosya(TZtGenelCmp::GetMachine(), d.Metin);
        // A new manager for each case; it ends with the loop pass, and no skin is carried into the
        // next one.
        TsSkinManagerZT m;
        m.SetIniDizini(ini);
        EXPECT_EQ(m.Active(), d.Aktif);
        EXPECT_EQ(m.SkinName(), d.Ad);
        EXPECT_EQ(m.Hue(), d.Renk);
        EXPECT_EQ(m.SkinDirectory(), TsSkinManagerZT::VarsayilanDizin());
        // The palette is compared just for the active built-in theme, the one whose colours the
        // manager can name through TemaPaleti.
        if (d.Aktif && d.Ad == TsSkinManagerZT::DahiliTema()) {
            EXPECT_EQ(QApplication::palette().color(QPalette::Window), m.TemaPaleti().color(QPalette::Window));
        }
    }
    EXPECT_NE(QApplication::palette().color(QPalette::Window), TsSkinManagerZT().TemaPaleti().color(QPalette::Window))
        << "the skin goes with its manager";
}

// "Kapat" after moving the hue bar restores the saved hue; "Tamam" writes
// the seven keys, the skin chosen from the ".qss" files of a chosen folder.
TEST_F(Skin, SettingsFormKeepsOrUndoes) {
    dosya(TZtGenelCmp::GetMachine(), "[SKIN]\nACTIVE=1\nHUE=40\n");
    const QString temalar = dir.filePath(QStringLiteral("Temalar"));
    QDir().mkpath(temalar);
    QFile qss(temalar + QStringLiteral("/Mavi.qss"));
    ASSERT_TRUE(qss.open(QIODevice::WriteOnly));
    qss.write("QWidget { color: navy; }");
    qss.close();
    TsSkinManagerZT m;
    m.SetIniDizini(ini);
    {
        TZtSkinSettingF f(&m);
        f.show();
        EXPECT_EQ(f.TrackRenk->value(), 40);
        // Imitates a drag: the value changes while the slider is held down, and the hue is checked
        // after the release.
        f.TrackRenk->setSliderDown(true);
        f.TrackRenk->setValue(200);
        f.TrackRenk->setSliderDown(false);  // the bar let go
        EXPECT_EQ(m.Hue(), 200);
        QTest::mouseClick(f.BtnKapat, Qt::LeftButton);
        EXPECT_EQ(m.Hue(), 40);
    }
    TZtSkinSettingF f(&m);
    // The folder chooser is a static function shared by all forms, so it is kept here and put back
    // at the end. The replacement returns the prepared folder without opening a dialog.
    const auto eskiSecim = TZtSkinSettingF::DizinSec;
    TZtSkinSettingF::DizinSec = [&](QWidget*, const QString&) { return temalar; };
    f.show();
    QTest::mouseClick(f.BtnDizin, Qt::LeftButton);
    EXPECT_EQ(f.EditDizin->text(), temalar);
    // The list shows the file name without its ".qss" ending, and only after the folder has been
    // chosen.
    const int i = f.ComboTema->findText(QStringLiteral("Mavi"));
    ASSERT_GE(i, 0);
    f.ComboTema->setCurrentIndex(i);
    // Changing the index from code does not emit activated, which Qt reserves for a choice by the
    // user, so the test emits it.
    emit f.ComboTema->activated(i);
    // The style sheet applies on selection, before "Tamam" has saved anything.
    EXPECT_EQ(qApp->styleSheet(), QStringLiteral("QWidget { color: navy; }"));
    // The click lands 6 pixels from the left edge, on the tick box itself; the middle of a wide
    // check box could miss its clickable part.
    QTest::mouseClick(f.CheckAnimasyon, Qt::LeftButton, {}, QPoint(6, f.CheckAnimasyon->height() / 2));
    QTest::mouseClick(f.BtnTamam, Qt::LeftButton);
    QSettings s(m.AyarDosyasi(), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("SKIN"));
    EXPECT_EQ(s.value(QStringLiteral("NAME")).toString(), QStringLiteral("Mavi"));
    EXPECT_EQ(s.value(QStringLiteral("SKINDIR")).toString(), temalar);
    EXPECT_EQ(s.value(QStringLiteral("ACTIVE")).toInt(), 1);
    // Still 40: the 200 tried in the first form was undone by "Kapat" and never reached the file.
    EXPECT_EQ(s.value(QStringLiteral("HUE")).toInt(), 40);
    EXPECT_EQ(s.value(QStringLiteral("WINDOWANIMATION")).toInt(), 1);
    EXPECT_EQ(s.value(QStringLiteral("EXTENDEDBORDERS")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("SATURATION")).toInt(), 0);
    TZtSkinSettingF::DizinSec = eskiSecim;
}

} // namespace
