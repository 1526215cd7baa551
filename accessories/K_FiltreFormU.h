#pragma once
// The please-wait window of list filtering and long operations: borderless,
// always on top, a message label over a moving strip, and a progress bar
// that can take the strip's place.
#include <QWidget>

class QFrame;
class QLabel;
class QProgressBar;
class QTimer;

// A strip of blocks sliding from left to right while it animates.
class TZtBusyStrip : public QWidget {
    Q_OBJECT
public:
    explicit TZtBusyStrip(QWidget* parent = nullptr);
    bool Animate() const;
    void SetAnimate(bool on);
    // The step of the slide; it advances every 60 ms while animating.
    int Frame() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QTimer* timer_;
    int frame_ = 0;
};

class TK_FiltreFormF : public QWidget {
    Q_OBJECT
public:
    explicit TK_FiltreFormF(QWidget* Owner = nullptr);
    ~TK_FiltreFormF() override;

    QWidget* Image1;
    QFrame *Shape1, *Shape2, *Shape3, *Shape4;
    QLabel* RxLabel1;
    TZtBusyStrip* JvGIFAnimator1;
    QProgressBar* sGauge1;

    // Shows the progress bar (from 0 up to MaxValue, 0 when negative) in
    // place of the moving strip, or the strip again when Vsb is false.
    void GaugeVisibility(bool Vsb, int MaxValue, const QString& Statement);

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void centre();
    QPoint dragOffset_;
    bool dragging_ = false;
};
