// The desk calendar: counting days on the month calendar and setting the
// machine's clock through its seam.
#include "accessories/takvimu.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/SystemClock.h"
#include "tests/support/MesajKaydi.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace {

class TakvimTest : public ::testing::Test {
protected:
    void SetUp() override {
        eskiGenel = ZtGenel1;
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar);
        platform::setClock([] { return QDateTime(QDate(2026, 3, 1), QTime(11, 22, 33)); });
        platform::setSystemClockSetter([this](const QDateTime& u, QString* e) {
            kurulan << u;
            if (ret.isEmpty()) return true;
            *e = ret;
            return false;
        });
        f.show();
        QApplication::setActiveWindow(&f);
    }
    void TearDown() override {
        platform::setSystemClockSetter({});
        platform::setClock({});
        ZtGenel1 = eskiGenel;
    }
    void saatYaz(const char* Metin) {
        f.MaskEdit1->setFocus();
        QApplication::processEvents();
        QTest::keyClick(f.MaskEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.MaskEdit1, Qt::Key_Delete);
        QTest::keyClicks(f.MaskEdit1, Metin);
    }
    TZtTessaroGenelCmp genel;
    TZtTessaroGenelCmp* eskiGenel = nullptr;
    TTakvimF f;
    QStringList mesajlar;
    QList<QDateTime> kurulan;
    QString ret;
};

TEST_F(TakvimTest, DaysForwardAndBackOnTheCalendar) {
    EXPECT_EQ(f.DateTimePicker3->date(), QDate(2026, 3, 1));
    EXPECT_EQ(f.SpinEdit1->value(), 45);
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
    EXPECT_FALSE(f.SpeedButton2->isEnabled());
    QTest::mouseClick(f.SpeedButton6, Qt::LeftButton);
    EXPECT_EQ(f.MonthCalendar2->selectedDate(), QDate(2026, 3, 1)) << "no choice: the base date";
    EXPECT_EQ(f.height(), 550);
    f.ComboBox1->setCurrentIndex(0);
    QTest::mouseClick(f.SpeedButton6, Qt::LeftButton);
    EXPECT_EQ(f.MonthCalendar2->selectedDate(), QDate(2026, 4, 15));
    f.MonthCalendar2->setSelectedDate(QDate(2026, 4, 20));
    emit f.MonthCalendar2->clicked(QDate(2026, 4, 20));
    EXPECT_EQ(f.SpinEdit1->value(), 50);
    f.ComboBox1->setCurrentIndex(1);
    f.SpinEdit1->setValue(10);
    QTest::mouseClick(f.SpeedButton6, Qt::LeftButton);
    EXPECT_EQ(f.MonthCalendar2->selectedDate(), QDate(2026, 2, 19));
    f.MonthCalendar2->setSelectedDate(QDate(2026, 2, 1));
    emit f.MonthCalendar2->clicked(QDate(2026, 2, 1));
    EXPECT_EQ(f.SpinEdit1->value(), 28);
    // the month choices leave the calendar and the days as they are
    for (int i : {2, 3}) {
        f.ComboBox1->setCurrentIndex(i);
        QTest::mouseClick(f.SpeedButton6, Qt::LeftButton);
        EXPECT_EQ(f.MonthCalendar2->selectedDate(), QDate(2026, 2, 1));
        emit f.MonthCalendar2->clicked(QDate(2026, 2, 1));
        EXPECT_EQ(f.SpinEdit1->value(), 28);
    }
    QTest::keyClick(&f, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(f.height(), 350);
}

TEST_F(TakvimTest, TheTypedLocalTimeSetsTheClockInUtc) {
    const QByteArray eskiTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Istanbul");
    tzset();
    f.Timer1Timer();
    EXPECT_EQ(f.MaskEdit1->text(), "11:22:33");
    saatYaz("023000");
    EXPECT_TRUE(f.SpeedButton2->isEnabled());
    EXPECT_FALSE(f.Timer1.isActive()) << "typing freezes the time";
    f.DateTimePicker1->setDate(QDate(2026, 5, 10));
    QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    if (eskiTz.isNull()) qunsetenv("TZ");
    else qputenv("TZ", eskiTz);
    tzset();
    ASSERT_EQ(kurulan.size(), 1);
    EXPECT_EQ(kurulan[0], QDateTime(QDate(2026, 5, 9), QTime(23, 30), Qt::UTC));
    EXPECT_FALSE(f.SpeedButton2->isEnabled());
    EXPECT_TRUE(f.Timer1.isActive());
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(TakvimTest, AnIncompleteTimeIsRefusedAndARefusalShown) {
    saatYaz("12");
    QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(kurulan.isEmpty()) << "the clock untouched";
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].endsWith("geçerli bir saat değil."));
    ret = "Operation not permitted";
    saatYaz("101010");
    QTest::mouseClick(f.SpeedButton2, Qt::LeftButton);
    ASSERT_EQ(kurulan.size(), 1);
    EXPECT_EQ(mesajlar.value(1), "Sistem saati değiştirilemedi.\nOperation not permitted");
    EXPECT_EQ(f.MaskEdit1->text(), "11:22:33") << "the real time again";
    // Vazgeç puts today and the time back
    saatYaz("0909");
    f.DateTimePicker1->setDate(QDate(2020, 1, 1));
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_EQ(f.DateTimePicker1->date(), QDate(2026, 3, 1));
    EXPECT_EQ(f.MaskEdit1->text(), "11:22:33");
    EXPECT_FALSE(f.SpeedButton2->isEnabled());
}

} // namespace
