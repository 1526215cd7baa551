#pragma once
// The desk calendar: shows and sets the machine's date and time, and counts
// days forward or back from a date on a month calendar.
#include "ui/forms/ZtFormBaseU.h"

#include <QTime>
#include <QTimer>

class QCalendarWidget;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QToolButton;
class TZTFormHeader;

// A small analog clock with a second hand, following the program's clock.
class TAnalogSaat : public QWidget {
public:
    explicit TAnalogSaat(QWidget* Owner = nullptr);
    QTime Saat;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TTakvimF : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit TTakvimF(QWidget* Owner = nullptr);

    TZTFormHeader* ZTFormHeader1;
    QToolButton* Kapat;
    TAnalogSaat* VpClock1;
    QDateEdit *DateTimePicker1, *DateTimePicker3;
    QLineEdit* MaskEdit1;
    QToolButton *SpeedButton2, *SpeedButton3, *SpeedButton6, *SpeedButton1;
    QSpinBox* SpinEdit1;
    QComboBox* ComboBox1;
    QCalendarWidget* MonthCalendar2;
    QTimer Timer1;

    void FormShow();
    void Timer1Timer();
    void SpeedButton2Click();  // Uygula
    void SpeedButton3Click();  // Vazgeç
    void SpeedButton6Click();  // Göster
    void SpeedButton1Click();  // Gizle
    void MonthCalendar2Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ortala(int Yukseklik);
    bool gosterildi_ = false;
};
