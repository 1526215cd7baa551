/*
 * A push button that drops clicks coming too soon after the last accepted one. Qt's clicked signal
 * leads to Click, which triggers the linked action or else emits ZtClicked; the action's changed
 * signal leads to actionChanged, which copies its state to the button.
 */
#include "ui/controls/ZtBitBtn.h"

#include <QAction>
#include <chrono>

std::function<quint32()> TsBitBtnZT::TickCount = [] {
    using namespace std::chrono;
    return static_cast<quint32>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
};

TsBitBtnZT::TsBitBtnZT(QWidget* parent) : QPushButton(parent) {
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

TsBitBtnZT::TsBitBtnZT(const QString& text, QWidget* parent) : TsBitBtnZT(parent) { setText(text); }

bool TsBitBtnZT::Click() {
    const quint32 now = TickCount();
    // unsigned difference: the counter's wrap-around does no harm
    if (quint32(now - LatestClickTime) < 500) return false;
    // A rejected click does not restart the wait, so steady rapid clicking still passes about
    // every 500 ms.
    LatestClickTime = now;
    if (action_) action_->trigger();
    else emit ZtClicked();
    return true;
}

void TsBitBtnZT::SetAction(QAction* a) {
    if (a == action_) return;
    disconnect(changed_);
    disconnect(triggered_);
    action_ = a;
    if (!a) return;
    changed_ = connect(a, &QAction::changed, this, &TsBitBtnZT::actionChanged);
    actionChanged();
}

void TsBitBtnZT::actionChanged() {
    if (!action_) return;
    // the action's change does not replace the button's own image
    const QIcon own = icon();
    const QSize ownSize = iconSize();
    setText(action_->text());
    setToolTip(action_->toolTip());
    setEnabled(action_->isEnabled());
    // Without a parent, setHidden(false) would open the button as a window of its own.
    if (parentWidget()) setHidden(!action_->isVisible());
    setIcon(own);
    setIconSize(ownSize);
}
