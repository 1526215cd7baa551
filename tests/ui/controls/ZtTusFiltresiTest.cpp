/*
 * Tries the key filters on a dialog with an edit, a combo box and a second edit. Key presses are
 * sent to a control, then its content and the focus are read. Moving on with Enter follows the
 * order in which the controls were laid out. The fixture puts its own object into the global
 * ZtGenel1 for the length of a test.
 */
#include "ui/controls/ZtTusFiltresi.h"

#include "core/general/ZtGenel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class TusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        auto* l = new QVBoxLayout(&form);
        for (QWidget* w : {static_cast<QWidget*>(ilk), static_cast<QWidget*>(combo), static_cast<QWidget*>(son)})
            l->addWidget(w);
        combo->addItems({QStringLiteral("Nakit"), QStringLiteral("Havale"), QStringLiteral("Slip")});
        form.show();
        QApplication::setActiveWindow(&form);
    }
    // The global must not point to the fixture's object after that is gone.
    void TearDown() override { ZtGenel1 = nullptr; }
    void odak(QWidget* w) {
        w->setFocus();
        QApplication::processEvents();
    }
    TZtTessaroGenelCmp genel;
    QDialog form;
    // The controls become children of form through its layout, so form frees them.
    QLineEdit* ilk = new QLineEdit;
    QComboBox* combo = new QComboBox;
    QLineEdit* son = new QLineEdit;
};

TEST_F(TusTest, ListOnlyComboTakesArrowsAndMovesOnWithEnter) {
    tusfiltre::SadeceListe(&form, {combo});
    odak(combo);
    // Left to itself, the combo would jump to "Havale" on h and to "Slip" on End, so index 0 shows
    // that both keys were stopped.
    QTest::keyClicks(combo, QStringLiteral("h"));
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(combo->currentIndex(), 0);  // letters and other keys are swallowed
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Havale"));
    QTest::keyClick(combo, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), son);
}

TEST_F(TusTest, GeneralFilterDropsTheApostropheAndMovesOnWithEnter) {
    tusfiltre::GenelFiltre(&form, {ilk});
    tusfiltre::KesmeYok({son});
    odak(ilk);
    QTest::keyClicks(ilk, QStringLiteral("d'ora"));
    EXPECT_EQ(ilk->text(), QStringLiteral("dora"));
    QTest::keyClick(ilk, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), combo);
    // This filter works without the focus, which is still on the combo.
    QTest::keyClicks(son, QStringLiteral("a'b"));
    EXPECT_EQ(son->text(), QStringLiteral("ab"));
}

TEST_F(TusTest, EnterMovesOnFromAPlainControl) {
    tusfiltre::EnterIleGec(&form, {ilk});
    odak(ilk);
    QTest::keyClicks(ilk, QStringLiteral("x'"));
    EXPECT_EQ(ilk->text(), QStringLiteral("x'"));  // only Enter is taken
    QTest::keyClick(ilk, Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), combo);
}

} // namespace
