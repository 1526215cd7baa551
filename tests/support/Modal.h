#pragma once
// For timer lambdas that act on a modal window: whatever is open, the window
// they were meant for or another, is closed before anything is asserted, so
// a wrong window fails the test instead of hanging it.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace testmodal {

// Closes the modal window now open (a dialog is rejected; one that refuses
// to close is hidden); false when none is open.
inline bool closeActive() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return false;
    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    else if (!w->close()) w->hide();
    if (w->isVisible()) w->hide();
    return true;
}

// The open modal window as T; when another or none is open, whatever is
// open is closed and null returned.
template <class T> T* active() {
    auto* t = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!t) closeActive();
    return t;
}

// Whether w is the modal window now open; when it is not, whatever is open
// is closed.
inline bool is(const QWidget* w) {
    if (w && QApplication::activeModalWidget() == w) return true;
    closeActive();
    return false;
}

// Runs act on the modal window of class T as soon as it is open, checking
// every few milliseconds; when another modal window is open or none opens
// within the time, whatever is open is closed and act never runs.
template <class T> void whenOpen(std::function<void(T*)> act, int ms = 20000) {
    auto* t = new QTimer;
    const QDeadlineTimer son(ms);
    QObject::connect(t, &QTimer::timeout, [t, son, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w && !son.hasExpired()) return;
        t->stop();
        t->deleteLater();
        if (auto* f = qobject_cast<T*>(w)) act(f);
        else closeActive();
    });
    t->start(5);
}

} // namespace testmodal
