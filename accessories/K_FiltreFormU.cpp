#include "accessories/K_FiltreFormU.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int kBlock = 12, kGap = 4, kBlocks = 5, kStep = 6;

// The window's background: a soft vertical gradient over the client area.
class Background : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0xF4, 0xF7, 0xFC));
        g.setColorAt(1, QColor(0xD6, 0xE0, 0xF0));
        p.fillRect(rect(), g);
    }
};

QFrame* navyBar(QWidget* parent, const char* name, const QRect& r) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(Qt::darkBlue));
    f->setPalette(pal);
    f->setGeometry(r);
    return f;
}

} // namespace

TZtBusyStrip::TZtBusyStrip(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
    timer_->setInterval(60);
    connect(timer_, &QTimer::timeout, this, [this] {
        ++frame_;
        update();
    });
}

bool TZtBusyStrip::Animate() const { return timer_->isActive(); }

void TZtBusyStrip::SetAnimate(bool on) {
    if (on) timer_->start();
    else timer_->stop();
}

void TZtBusyStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xE8, 0xEC, 0xF4));
    const int run = kBlocks * (kBlock + kGap);
    const int span = width() + run;
    const int left = (frame_ * kStep) % span - run;
    for (int i = 0; i < kBlocks; ++i) {
        const int x = left + i * (kBlock + kGap);
        QColor c(Qt::darkBlue);
        c.setAlpha(90 + 165 * (i + 1) / kBlocks);
        p.fillRect(QRect(x, 1, kBlock, height() - 2), c);
    }
}

TK_FiltreFormF::TK_FiltreFormF(QWidget* Owner)
    : QWidget(Owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("K_FiltreFormF"));
    setFixedSize(296, 178);
    Image1 = new Background(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Shape1 = navyBar(this, "Shape1", QRect(0, 0, width(), 2));
    Shape2 = navyBar(this, "Shape2", QRect(0, height() - 2, width(), 2));
    Shape3 = navyBar(this, "Shape3", QRect(0, 0, 2, height()));
    Shape4 = navyBar(this, "Shape4", QRect(width() - 2, 0, 2, height()));
    RxLabel1 = new QLabel(QStringLiteral("..."), this);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setAlignment(Qt::AlignCenter);
    RxLabel1->setWordWrap(true);
    RxLabel1->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = RxLabel1->font();
    f.setBold(true);
    f.setPointSize(11);
    RxLabel1->setFont(f);
    QPalette pal = RxLabel1->palette();
    pal.setColor(QPalette::WindowText, QColor(Qt::darkBlue));
    RxLabel1->setPalette(pal);
    RxLabel1->setGeometry(8, 10, 280, 120);
    JvGIFAnimator1 = new TZtBusyStrip(this);
    JvGIFAnimator1->setObjectName(QStringLiteral("JvGIFAnimator1"));
    JvGIFAnimator1->setGeometry(8, 140, 280, 13);
    JvGIFAnimator1->SetAnimate(true);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setGeometry(8, 140, 280, 18);
    sGauge1->setRange(0, 100);
    sGauge1->setFormat(QStringLiteral("%p%"));
    sGauge1->setAlignment(Qt::AlignCenter);
    QPalette gp = sGauge1->palette();
    gp.setColor(QPalette::Highlight, QColor(Qt::blue));
    sGauge1->setPalette(gp);
    sGauge1->hide();
}

TK_FiltreFormF::~TK_FiltreFormF() { JvGIFAnimator1->SetAnimate(false); }

void TK_FiltreFormF::GaugeVisibility(bool Vsb, int MaxValue, const QString& Statement) {
    JvGIFAnimator1->setVisible(!Vsb);
    JvGIFAnimator1->SetAnimate(!Vsb);
    sGauge1->move(sGauge1->x(), JvGIFAnimator1->y());
    sGauge1->setValue(0);
    sGauge1->setMaximum(std::max(MaxValue, 0));
    sGauge1->setFormat(Statement + QStringLiteral("%p%"));
    sGauge1->setVisible(Vsb);
    QApplication::processEvents();
}

void TK_FiltreFormF::centre() {
    QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect g = s->geometry();
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
}

void TK_FiltreFormF::showEvent(QShowEvent* e) {
    sGauge1->hide();
    JvGIFAnimator1->show();
    JvGIFAnimator1->SetAnimate(true);
    centre();
    QWidget::showEvent(e);
}

bool TK_FiltreFormF::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) centre();
    return QWidget::event(e);
}

// A press on the window, its label or its strip drags the window.
void TK_FiltreFormF::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    if (QWindow* w = windowHandle(); w && w->startSystemMove()) return;
    dragging_ = true;
    dragOffset_ = e->globalPosition().toPoint() - pos();
}

void TK_FiltreFormF::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_ && (e->buttons() & Qt::LeftButton)) move(e->globalPosition().toPoint() - dragOffset_);
    else QWidget::mouseMoveEvent(e);
}

void TK_FiltreFormF::mouseReleaseEvent(QMouseEvent* e) {
    dragging_ = false;
    QWidget::mouseReleaseEvent(e);
}
