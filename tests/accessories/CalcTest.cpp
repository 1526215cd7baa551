// The desk calculator: its key machine and its window driven by keys.
#include "accessories/ZtCalc.h"
#include "accessories/ZtCalcMainU.h"
#include "accessories/ZtCalcMotor.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Types a key string into the machine: digits, ",", operators, "=".
void tuslar(TZtCalcMotor& m, const QString& s) {
    // What is not a digit, a comma or the backspace sign < goes to Islem as an operator, including
    // % and =.
    for (QChar c : s) {
        if (c.isDigit()) m.Rakam(c);
        else if (c == ',') m.Virgul();
        else if (c == '<') m.GeriSil();
        else m.Islem(c);
    }
}

// With plus, a percentage is taken of the left number: 200+10% adds 20. With times it becomes a
// fraction: 50*10% is 50 * 0,1. A second operator replaces the first, a second comma is ignored,
// and the 16th digit is dropped. After a result a digit starts a new number while the tape keeps
// its line.
TEST(CalcMotor, KeySequencesShowTheirDisplayAndTape) {
    const struct {
        const char* tus;
        const char* ekran;
        const char* serit;
    } tablo[] = {
        {"1234567", "1.234.567", ""},
        {"0-1234=", "-1.234", "0 - 1.234 = -1.234"},
        {"0-123=", "-123", "0 - 123 = -123"},
        {"200+10%", "220", "200 + 20 = 220"},
        {"5+*3=", "15", "5 * 3 = 15"},
        {"0,1+0,2=", "0,3", "0,1 + 0,2 = 0,3"},
        {"1234567890123456", "123.456.789.012.345", ""},
        {"1,5,5", "1,55", ""},
        {"123<<", "1", ""},
        {"7<", "0", ""},
        {"9*3=2", "2", "9 * 3 = 27"},
        {"50*10%", "5", "50 * 0,1 = 5"},
    };
    for (const auto& t : tablo) {
        TZtCalcMotor m;
        tuslar(m, t.tus);
        EXPECT_EQ(m.Gosterim(), t.ekran) << t.tus;
        EXPECT_EQ(m.Serit.join('|'), t.serit) << t.tus;
    }
    // The 15 characters include the zero and the comma, which leaves 13 decimals.
    EXPECT_EQ(TZtCalcMotor::SonucYaz(1.0 / 3), "0,3333333333333") << "cut to 15 characters";
}

// In the error state digits, operators, clearing and memory are all ignored. Esc returns false
// when it has just reset the display and true when the display was already 0, which tells the
// window to close.
TEST(CalcMotor, DivisionByZeroLeavesOnlyEsc) {
    TZtCalcMotor m;
    tuslar(m, "8/0=");
    EXPECT_EQ(m.Gosterim(), "Hata");
    tuslar(m, "5+");
    m.Sil();
    m.HafizaEkle();
    EXPECT_EQ(m.Gosterim(), "Hata");
    EXPECT_FALSE(m.HafizaVar);
    EXPECT_FALSE(m.Esc()) << "the display is not 0: reset";
    EXPECT_EQ(m.Gosterim(), "0");
    EXPECT_TRUE(m.Serit.isEmpty());
    EXPECT_TRUE(m.Esc()) << "then close";
}

// The root 4 is added to memory twice, giving 8; then 4 + 1 = 5 is subtracted and 3 remains.
TEST(CalcMotor, MemoryRootAndClipboard) {
    TZtCalcMotor m;
    QStringList pano;
    m.PanoyaKopyala = [&](const QString& s) { pano << s; };
    tuslar(m, "16");
    m.Karekok();
    EXPECT_EQ(m.Gosterim(), "4");
    m.HafizaEkle();
    m.HafizaEkle();
    tuslar(m, "+1=");
    m.HafizaCikar();
    EXPECT_EQ(m.Hafiza, 3);
    m.Sil();
    m.HafizaGoster();
    EXPECT_EQ(m.Gosterim(), "3");
    m.HafizaSifirla();
    EXPECT_FALSE(m.HafizaVar);
    // Results go to the clipboard, the root and the sum; the typed 16 and the recalled 3 do not.
    EXPECT_EQ(pano, (QStringList{"4", "5"}));
    m.ClipBoardCopy = false;
    tuslar(m, "+");
    EXPECT_EQ(pano.size(), 2);
}

class CalcTest : public ::testing::Test {
protected:
    // Opens the window and makes it active, as key presses and the hint line depend on an active
    // window.
    TZtCalcMainF* ac() {
        calc.Execute();
        TZtCalcMainF* f = calc.Pencere();
        f->activateWindow();
        QApplication::setActiveWindow(f);
        QApplication::processEvents();
        return f;
    }
    void TearDown() override {
        // Frees a window that a test left open. Pencere is null when the window has closed itself.
        if (calc.Pencere()) delete calc.Pencere();
    }
    TZtCalc calc;
};

TEST_F(CalcTest, TheWindowTakesKeysAndButtonsAndEscResetsThenCloses) {
    calc.CalcCaption = "Lumora";
    TZtCalcMainF* f = ac();
    EXPECT_EQ(f->LblBaslik->text(), "Lumora\nHesap Makinesi");
    calc.Execute();
    EXPECT_EQ(calc.Pencere(), f) << "one window";
    QTest::keyClicks(f, "200+10%");
    EXPECT_EQ(f->LblEkran->text(), "220");
    EXPECT_EQ(f->MemoSerit->toPlainText(), "200 + 20 = 220");
    EXPECT_EQ(QApplication::clipboard()->text(), "220");
    // After a result, 00 starts a new number that is still 0, so the 7 shows without leading
    // zeros.
    QTest::mouseClick(f->Tus("00"), Qt::LeftButton);
    QTest::mouseClick(f->Tus("7"), Qt::LeftButton);
    EXPECT_EQ(f->LblEkran->text(), "7");
    QTest::keyClick(f, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(f->LblHafiza->text(), "Memory");
    QTest::keyClick(f, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(f->LblHafiza->text(), "");
    QTest::keyClick(f, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(f->MemoSerit->toPlainText(), "");
    QTest::keyClicks(f, "12");
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(f->LblEkran->text(), "0");
    QPointer<TZtCalcMainF> p = f;
    QTest::keyClick(f, Qt::Key_Escape);
    // The closed window is deleted by a posted event, which is delivered here by hand because no
    // event loop is running; only then does p become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
    EXPECT_FALSE(calc.Executing());
}

// The button's tooltip event is taken over: no popup appears and the text goes to the window's own
// hint line.
TEST_F(CalcTest, TheHintLineTakesTheTooltipsWhileActive) {
    TZtCalcMainF* f = ac();
    QPushButton* b = f->Tus("CE");
    QHelpEvent ipucu(QEvent::ToolTip, QPoint(2, 2), b->mapToGlobal(QPoint(2, 2)));
    EXPECT_TRUE(QApplication::sendEvent(b, &ipucu)) << "no tooltip of its own";
    EXPECT_EQ(f->LblIpucu->text(), "Sil (Delete)");
}

// With CloseDialog set, Esc on a display of 0 asks first. Cancelling keeps the window, confirming
// closes it.
TEST_F(CalcTest, TheCloseQuestionWaitsForItsAnswer) {
    calc.CloseDialog = true;
    TZtCalcMainF* f = ac();
    QPointer<TZtCalcMainF> p = f;
    // Queued before the key press, which returns only after the question is answered; the timer
    // fires while it waits.
    QTimer::singleShot(0, [f] {
        EXPECT_TRUE(f->SoruAcik());
        QTest::keyClick(f, Qt::Key_5);  // ignored while asking
        QTest::keyClick(f, Qt::Key_Escape);  // İptal
    });
    QTest::keyClick(f, Qt::Key_Escape);
    ASSERT_FALSE(p.isNull());
    EXPECT_FALSE(f->SoruAcik());
    // Still 0, so the 5 typed during the question did not reach the calculator.
    EXPECT_EQ(f->LblEkran->text(), "0");
    QTimer::singleShot(0, [f] { QTest::mouseClick(f->BtnSoruTamam, Qt::LeftButton); });
    QTest::keyClick(f, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());
}

} // namespace
