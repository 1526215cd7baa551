#pragma once
// The button of the forms: a click is run only when at least 500 ms passed
// since the last accepted one, and a linked action never replaces its image.
#include <QPointer>
#include <QPushButton>
#include <functional>

class QAction;

class TsBitBtnZT : public QPushButton {
    Q_OBJECT
public:
    explicit TsBitBtnZT(QWidget* parent = nullptr);
    explicit TsBitBtnZT(const QString& text, QWidget* parent = nullptr);

    // Tick count of the last accepted click; 0 after construction.
    quint32 LatestClickTime = 0;
    // The steady millisecond counter (32 bits, wraps); tests replace it.
    static std::function<quint32()> TickCount;

    // The linked action: its text, tool tip, enabled and visible state follow
    // it; an accepted click triggers it. nullptr unlinks.
    void SetAction(QAction* a);
    QAction* Action() const { return action_; }

    // The click rule; the press of the button calls it. True when the click ran.
    bool Click();

signals:
    // An accepted click of a button without a linked action.
    void ZtClicked();

private:
    void actionChanged();
    QPointer<QAction> action_;
    QMetaObject::Connection changed_, triggered_;
};
