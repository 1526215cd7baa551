// The colour scheme: reading "RenkAyar.Ini" and applying it to a form.
#include "tests/support/TestHome.h"
#include "ui/forms/K_RenkAyarU.h"

#include "core/general/ZtGenel.h"
#include "tests/support/MesajKaydi.h"
#include "ui/controls/ZtFocusHandler.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QFocusEvent>
#include <gtest/gtest.h>

namespace {

using namespace ztcolor;

// The scheme lives in variables shared by the whole process, so TearDown puts the defaults back
// after each test. Colours are stored with blue in the high byte and red in the low one:
// 0x0080FFFF is red 255, green 255, blue 128.
class RenkAyar : public ::testing::Test {
protected:
    void SetUp() override { qputenv("LUMORA_HOME", dir.path().toUtf8()); }
    void TearDown() override {
        testdb::restoreHome();
        ZeminRenk = clBtnFace, Renk1 = clBlack, Renk2 = 0x800000, Renk3 = 0x008080, ActContZR = 0x0080FFFF,
        ActContFR = clBlack;
    }
    QTemporaryDir dir;
};

QColor text(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
// Reads whichever palette role the widget uses for its background, so the same helper serves edits
// and other widgets.
QColor base(const QWidget* w) { return w->palette().color(w->backgroundRole()); }

TEST_F(RenkAyar, MissingFileIsWrittenWithTheDefaultsThenItsValuesAreRead) {
    {
        TK_RenkAyarF f;
        // Reading with no file present creates it from the current defaults; the checks below need
        // both the file and the unchanged variables.
        f.RenkOku();
    }
    ASSERT_TRUE(QFile::exists(TK_RenkAyarF::DosyaAdi()));
    EXPECT_EQ(ActContZR, 0x0080FFFF);
    EXPECT_EQ(Renk2, 0x800000);
    QFile ini(TK_RenkAyarF::DosyaAdi());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QString body = QString::fromUtf8(ini.readAll());
    // System colours are written as signed numbers: clBtnFace is 0xFF00000F, which as a signed
    // 32-bit value is -16777201.
    EXPECT_TRUE(body.contains(QLatin1String("ZeminRenk=-16777201"))) << qPrintable(body); // clBtnFace
    ini.close();
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Values are decimal in the same byte order, so 255 is pure red and 16711680, or 0xFF0000, is
    // pure blue. "x" stands for an entry that cannot be converted.
    ini.write("[ZtStored]\r\nZeminRenk=16777215\r\nRenk1=255\r\nRenk2=65280\r\nRenk3=16711680\r\nButonRenk=0\r\n"
              "ActContZR=65535\r\nActContFR=x\r\n");
    ini.close();
    TK_RenkAyarF f;
    f.RenkOku();
    EXPECT_EQ(ZeminRenk, 0xFFFFFF);
    EXPECT_EQ(Renk1, 255);
    EXPECT_EQ(Renk3, 0xFF0000);
    EXPECT_EQ(ActContZR, 0xFFFF);
    EXPECT_EQ(ActContFR, clBlack) << "not a number: the default stays";
}

TEST_F(RenkAyar, FormTakesTheColoursByTagAndTheFocusHighlight) {
    // Each colour is a different pure one, so a check also shows which variable was used: Renk2
    // arrives as green, Renk3 as blue.
    Renk1 = 0x0000FF, Renk2 = 0x00FF00, Renk3 = 0xFF0000, ZeminRenk = 0xFFFFFF;
    ActContZR = 0x00FFFF, ActContFR = 0x800000;
    QWidget form;
    // designed colours: a palette of their own
    QPalette own(QApplication::palette());
    // The purple is none of the scheme's colours, so a widget that still shows it was left alone.
    own.setColor(QPalette::WindowText, QColor(128, 0, 128));
    const QColor designed = own.color(QPalette::WindowText);
    auto* l0 = new QLabel(&form);
    l0->setProperty("Tag", 0);
    l0->setPalette(own);
    auto* l2 = new QLabel(&form);
    l2->setProperty("Tag", 2);
    auto* sira = new QGroupBox(&form);
    sira->setObjectName(QStringLiteral("RadioSIRA1"));
    sira->setProperty("Tag", 3);
    sira->setPalette(own);
    new QRadioButton(sira);
    auto* grup = new QGroupBox(&form);
    // This box has the same Tag and also "SIRA" in its name, but no radio button inside, and so it
    // does take Renk3.
    grup->setObjectName(QStringLiteral("GroupSIRA"));
    grup->setProperty("Tag", 3);
    auto* e1 = new QLineEdit(&form);
    auto* e2 = new QLineEdit(&form);
    auto* ownEdit = new QLineEdit(&form);
    int ownExits = 0;
    // The handler has to be set before FormRenkAyarla, which passes over an edit that already has
    // one; the highlight is then not attached to it.
    ztfocus::SetOnExit(ownEdit, [&](QWidget*) { ++ownExits; });
    auto* combo = new QComboBox(&form);
    combo->setEditable(true);
    combo->addItem(QStringLiteral("seçili metin"));
    FormRenkAyarla(&form);

    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(text(l0), designed) << "Tag 0 keeps its colour";
    EXPECT_EQ(text(l2), QColor(0, 255, 0));
    EXPECT_EQ(text(sira), designed) << "a SIRA radio group keeps its colour";
    EXPECT_EQ(text(grup), QColor(0, 0, 255)) << "a group box is no radio group";
    EXPECT_FALSE(ztfocus::HasOnEnter(ownEdit)) << "its own handler is kept";
    EXPECT_TRUE(ztfocus::HasOnEnter(e1));

    form.show();
    QApplication::setActiveWindow(&form);
    // Taken before e1 is given the focus; later it would be the highlight itself.
    const QColor plain = base(e1);
    e1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(base(e1), QColor(255, 255, 0));
    EXPECT_EQ(e1->palette().color(QPalette::Text), QColor(0, 0, 128));
    e2->setFocus(); // exit runs before enter: the one remembered pair is the first's
    QApplication::processEvents();
    EXPECT_EQ(base(e1), plain);
    EXPECT_EQ(base(e2), QColor(255, 255, 0));
    ownEdit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(base(e2), plain);
    // Without the highlight handler the edit keeps its colours even while focused.
    EXPECT_NE(base(ownEdit), QColor(255, 255, 0));
    combo->setFocus();
    QApplication::processEvents();
    combo->lineEdit()->selectAll();
    ASSERT_TRUE(combo->lineEdit()->hasSelectedText());
    e1->setFocus();
    QApplication::processEvents();
    // Leaving the combo clears the selection made above, which would otherwise stay marked in an
    // unfocused field.
    EXPECT_FALSE(combo->lineEdit()->hasSelectedText()) << "no text stays selected";
    // ownEdit lost the focus once, to the combo, and its own exit handler ran for it.
    EXPECT_EQ(ownExits, 1);
}

TEST_F(RenkAyar, DialogShowsTheSchemeAndWritesOrDeletesTheFile) {
    TZtGenelCmp genel;
    QStringList messages;
    genel.FOnMessageHook = testdb::mesajKaydi(messages);
    Renk2 = 0x00FF00;
    TK_RenkAyarF f;
    // The hook answers in place of a modal colour dialog: it writes the choice through the
    // reference and returns true for accepted.
    f.OnColorDialog = [](TColor& c) {
        c = 0x123456;
        return true;
    };
    f.show();
    EXPECT_EQ(f.BoxColor(2), 0x00FF00);
    // The buttons count from 1 and the boxes from 0, so SpeedButton4 changes box 3, which belongs
    // to Renk3 and LabelOrnek3.
    f.findChild<QToolButton*>(QStringLiteral("SpeedButton4"))->click();
    EXPECT_EQ(f.BoxColor(3), 0x123456);
    EXPECT_EQ(text(f.findChild<QLabel*>(QStringLiteral("LabelOrnek3"))), toQColor(0x123456)) << "the sample follows";
    f.DegisikligiUygula();
    TK_RenkAyarF g;
    // A second form reads the scheme back, so the check covers the value that went through the
    // file.
    g.RenkOku();
    EXPECT_EQ(Renk3, 0x123456);
    g.VarsayilanRenkler();
    // Going back to the defaults removes the file instead of writing default values into it.
    EXPECT_FALSE(QFile::exists(TK_RenkAyarF::DosyaAdi()));
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.value(0).startsWith(QStringLiteral("Renk değişikliklerinin etkili olabilmesi için")));
}

} // namespace

namespace {

TEST_F(RenkAyar, TheHighlightLeavesWithTheFocusAfterARepeatedFocusIn) {
    ActContZR = 0x00FFFF;
    QWidget form;
    auto* l = new QVBoxLayout(&form);
    auto* e1 = new QLineEdit(&form);
    auto* e2 = new QLineEdit(&form);
    l->addWidget(e1);
    l->addWidget(e2);
    FormRenkAyarla(&form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Taken from e2, which has not had the focus yet; e1 may already be highlighted once the
    // window is active. Both edits are made alike, so the colour serves for both.
    const QColor plain = base(e2);
    QTest::mouseClick(e1, Qt::LeftButton);
    EXPECT_EQ(base(e1), QColor(255, 255, 0));
    // the window system announces the activation once more
    QFocusEvent again(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(e1, &again);
    QTest::keyClick(e1, Qt::Key_Tab);
    ASSERT_TRUE(e2->hasFocus());
    EXPECT_EQ(base(e1), plain) << "no yellow stays behind";
    EXPECT_EQ(base(e2), QColor(255, 255, 0));
    // Backtab returns to e1, which shows that the remembered colours are right for the next edit
    // as well.
    QTest::keyClick(e2, Qt::Key_Backtab);
    EXPECT_EQ(base(e2), plain);
}

} // namespace
