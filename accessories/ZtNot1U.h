#pragma once
// One desk note: a small frameless window on top, dragged by its body, with
// the note's date, time and text, its alarm sign and a blinking second sign.
#include <QPoint>
#include <QTimer>
#include <QWidget>

class QLabel;
class QToolButton;
class TZtNot;

class TZtNot1F : public QWidget {
    Q_OBJECT
public:
    TZtNot1F(QWidget* Owner, TZtNot* Not);

    QLabel *LblTarih, *LblSaat, *LblNot, *ImgAlarm, *ImgAlarm2;
    QToolButton *BtnDuzenle, *BtnSil;
    QTimer TimerBlink;
    // The note's file (also the window's caption).
    QString Dosya() const { return windowTitle(); }
    // Fills the window from its file; false when it cannot be read.
    bool Yukle(bool KonumDa);
    bool AlarmVar() const;
    bool Yanip() const { return TimerBlink.isActive(); }
    void BlinkBaslat();
    void BlinkDurdur();
    void Duzenle();
    void AlarmKapat();
    // Shows the window without taking the focus.
    void Goster();

protected:
    void closeEvent(QCloseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool dosyaYok();
    TZtNot* not_;
    QPoint surukle_;
};
