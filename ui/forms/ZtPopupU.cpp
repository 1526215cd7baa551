#include "ui/forms/ZtPopupU.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
QSize screenSize() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}
} // namespace

// ---------------------------------------------------------------- TZtPopup

TZtPopup::TZtPopup(QObject* owner) : QObject(owner) {}

TZtPopup::~TZtPopup() {
    // the control goes home before its window (which would take it along) goes
    if (FPopupWindow) {
        FPopupWindow->CloseCall = true;
        FormPopupClose();
    }
    for (const QPointer<TPopupForm>& w : windows_) delete w.data();
}

TPopupForm* TZtPopup::PopupForm() const { return FPopupWindow; }

void TZtPopup::NotCloseControls(const QList<QWidget*>& Controls) {
    if (Controls.isEmpty()) return;
    FNotCloseControls.clear();
    for (QWidget* w : Controls) FNotCloseControls << w;
}

void TZtPopup::ShowPopup(QWidget* APopupControl, QPoint APoint) {
    try {
        if (FPopupWindow) FPopupWindow->close();
        if (FPopupWindow) FormPopupClose();  // a window that refused to close still gives the control back
        Old = TZtYerlesim::Al(APopupControl);
        FPopupControl = APopupControl;
        auto* w = new TPopupForm(this, Sahip);
        windows_.removeAll(nullptr);
        windows_ << w;
        FPopupWindow = w;
        w->ZtPopup = this;
        w->setGeometry(APoint.x(), APoint.y(), APopupControl->width(), APopupControl->height());
        TZtYerlesim::LayouttanCikar(APopupControl);
        APopupControl->setParent(w);
        w->layout()->addWidget(APopupControl);
        if (OnPopupCreate) OnPopupCreate(w);
        Kapatiliyor = false;
        APopupControl->setVisible(true);
        w->show();
        if (SetFocus) {
            w->activateWindow();
            w->setFocus();
        }
        const bool saved = NotClosePopup;
        NotClosePopup = true;
        try {
            if (OnPopupActive) OnPopupActive(w);
        } catch (...) {
            NotClosePopup = saved;
            throw;
        }
        NotClosePopup = saved;
    } catch (...) {
        // showing fails silently; what was done stays done
    }
}

void TZtPopup::ShowPopup(QWidget* APopupControl, QWidget* APositionControl, TAlign AAlign) {
    FPositionControl = APositionControl;
    QPoint p = ControlPositionAyarla(APopupControl, APositionControl, AAlign);
    PopupAlign = AAlign;
    p = PositionTasmaAyarla(p, APopupControl);
    ShowPopup(APopupControl, p);
}

void TZtPopup::ShowPopup(QWidget* APopupControl, QTableView* ADbGrid, bool AHucreKonum) {
    const QPoint g = ADbGrid->viewport()->mapToGlobal(QPoint(0, 0));
    const QRect r = ADbGrid->visualRect(ADbGrid->currentIndex());
    const int h = APopupControl->height();
    const int row = AHucreKonum ? ADbGrid->verticalHeader()->defaultSectionSize() : 0;
    ControlPositionAyarla(APopupControl, ADbGrid, alBottom);
    QPoint p(g.x() + r.left(), 0);
    if (g.y() + r.top() + row + h < screenSize().height()) p.setY(g.y() + r.top() + row);
    else p.setY(g.y() + r.top() - h);
    ShowPopup(APopupControl, p);
}

QPoint TZtPopup::ControlPositionAyarla(QWidget* APopupControl, QWidget* APositionControl, TAlign AAlign) {
    QPoint p = APositionControl->mapToGlobal(QPoint(0, 0));
    TAlign side = AAlign;
    const QSize scr = screenSize();
    const int ph = APopupControl->height(), pw = APopupControl->width();
    const int ch = APositionControl->height(), cw = APositionControl->width();
    if (side == alBottom && p.y() + ph + ch >= scr.height()) side = alTop;
    if (side == alTop && p.y() - ph <= 0) side = alBottom;
    if (side == alRight && p.x() + pw + cw >= scr.width()) side = alLeft;
    if (side == alLeft && p.x() - pw <= 0) side = alRight;
    ControlPositionAlign = side;
    switch (side) {
    case alTop: p.ry() -= ph; break;
    case alBottom: p.ry() += ch; break;
    case alLeft: p.rx() -= pw; break;
    case alRight: p.rx() += cw; break;
    default: break;
    }
    return p;
}

QPoint TZtPopup::PositionTasmaAyarla(QPoint P, QWidget* APopupControl) {
    int x = P.x(), y = P.y();
    const QSize scr = screenSize();
    if (x < 0 && !QGuiApplication::screenAt(QPoint(x, 0))) x = 0;
    int limit = scr.width();
    if (QScreen* s = QGuiApplication::screenAt(QPoint(x, 0))) limit += s->geometry().left();
    if (x + APopupControl->width() > limit) x = limit - APopupControl->width();
    if (y < 0 && !QGuiApplication::screenAt(QPoint(0, y))) y = 0;
    if (y + APopupControl->height() > scr.height()) y = scr.height() - APopupControl->height();
    return {x, y};
}

bool TZtPopup::KapatmaKurali() const {
    QWidget* popup = FPopupWindow;
    QWidget* focus = QApplication::focusWidget();
    QWidget* active = QApplication::activeWindow();
    const bool a = focus && focus->window() != popup;
    const bool b = active && active != popup && !(active->windowFlags() & Qt::FramelessWindowHint);
    // no active window of ours: activation went to another program
    const bool c = active == popup || !active;
    bool d = false;
    for (const QPointer<QWidget>& w : FNotCloseControls)
        if (w && w->window() == active && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(QCursor::pos()))
            d = true;
    return (a || b || c) && !NotClosePopup && !d;
}

void TZtPopup::FormPopupClose() {
    NotClosePopup = false;
    if (QWidget* c = FPopupControl) {
        Old.GeriVer(c);
        FPopupControl = nullptr;
    }
    if (TPopupForm* w = FPopupWindow) {
        FPopupWindow = nullptr;
        w->hide();
        w->deleteLater();
    }
    FNotCloseControls.clear();
}

// ---------------------------------------------------------------- TPopupForm

TPopupForm::TPopupForm(TZtPopup* owner, QWidget* Sahip)
    : QWidget(Sahip ? Sahip->window() : nullptr,
              Sahip ? Qt::Popup | Qt::FramelessWindowHint : Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      ZtPopup(owner) {
    setObjectName(QStringLiteral("PopupForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    formClose_ = new QAction(this);
    formClose_->setObjectName(QStringLiteral("AFormClose"));
    formClose_->setShortcut(QKeySequence(Qt::Key_Escape));
    formClose_->setShortcutContext(Qt::WindowShortcut);
    addAction(formClose_);
    connect(formClose_, &QAction::triggered, this, &TPopupForm::AFormCloseExecute);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("TimerClose"));
    timer_->setSingleShot(true);
    timer_->setInterval(1);
    connect(timer_, &QTimer::timeout, this, [this] {
        timer_->stop();
        if (!Deactivate && ZtPopup && ZtPopup->KapatmaKurali()) close();
    });
}

TPopupForm::~TPopupForm() {
    if (ZtPopup && ZtPopup->FPopupWindow == this) {
        CloseCall = true;
        ZtPopup->Kapatiliyor = true;
        ZtPopup->FormPopupClose();
    }
}

void TPopupForm::keyPressEvent(QKeyEvent* e) {
    // a popup holds the keyboard: Esc reaches it here, not through the form under it
    if (e->key() == Qt::Key_Escape && formClose_->isEnabled()) {
        AFormCloseExecute();
        return e->accept();
    }
    QWidget::keyPressEvent(e);
}

bool TPopupForm::event(QEvent* e) {
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::Show) FormShow();
    else if (e->type() == QEvent::WindowDeactivate) {
        // another window of the program took the activation: the form's own deactivation
        QWidget* now = QApplication::activeWindow();
        if (now && now != this) FormDeactivate();
        ActivationLost();
    }
    return r;
}

void TPopupForm::ActivationLost() {
    if (isVisible() && !CloseCall) timer_->start();
}

void TPopupForm::FormShow() {
    CloseCall = false;
    CancelState = false;
    if (ZtPopup && ZtPopup->Animate) animate();
    formClose_->setEnabled(ZtPopup && ZtPopup->EscPopupClose);
    if (ZtPopup && ZtPopup->OnPopupShow) ZtPopup->OnPopupShow(this);
}

void TPopupForm::animate() {
    const QRect end = geometry();
    QRect start = end;
    switch (ZtPopup->PopupAlign) {
    case alTop: start = QRect(end.left(), end.bottom() + 1, end.width(), 0); break;
    case alBottom: start = QRect(end.left(), end.top(), end.width(), 0); break;
    case alLeft: start = QRect(end.right() + 1, end.top(), 0, end.height()); break;
    case alRight: start = QRect(end.left(), end.top(), 0, end.height()); break;
    default: return;  // none, client, custom: no roll-in
    }
    auto* a = new QPropertyAnimation(this, "geometry", this);
    a->setDuration(130);
    a->setStartValue(start);
    a->setEndValue(end);
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void TPopupForm::FormDeactivate() {
    if (!ZtPopup || CloseCall || !ZtPopup->KapatmaKurali()) return;
    Deactivate = true;
    close();
}

void TPopupForm::AFormCloseExecute() {
    if (!formClose_->isEnabled()) return;
    CancelState = true;
    close();
}

void TPopupForm::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    FormClose();
}

void TPopupForm::FormClose() {
    if (CloseCall) return;
    CloseCall = true;
    timer_->stop();
    TZtPopup* p = ZtPopup;
    if (!p || p->FPopupWindow != this) return;
    TCloseAction action = caHide;
    if (p->OnPopupClose) p->OnPopupClose(this, action);
    p->Kapatiliyor = true;
    p->FormPopupClose();
    CancelState = false;
}
