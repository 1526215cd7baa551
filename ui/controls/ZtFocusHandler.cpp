/*
 * Attaches one enter and one exit callback to a widget by way of a named child object that filters
 * its events. The setters create that child on first use, the queries only look it up, and it is
 * destroyed with the widget.
 */
#include "ui/controls/ZtFocusHandler.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace ztfocus {
namespace {

// Lives as a child of the control; "qt_" keeps it out of the form's components.
class Slot : public QObject {
public:
    explicit Slot(QWidget* w) : QObject(w) {
        setObjectName(QStringLiteral("qt_ztFocusHandler"));
        w->installEventFilter(this);
    }
    Handler enter, exit;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && enter) enter(static_cast<QWidget*>(o));
        if (e->type() == QEvent::FocusOut && exit) exit(static_cast<QWidget*>(o));
        // False lets the widget still process the focus event itself.
        return false;
    }
};

Slot* slotOf(const QWidget* w) {
    if (!w) return nullptr;
    // Slot has no Q_OBJECT, so it is found by name among the direct children and identified with
    // dynamic_cast.
    return dynamic_cast<Slot*>(w->findChild<QObject*>(QStringLiteral("qt_ztFocusHandler"), Qt::FindDirectChildrenOnly));
}

Slot* ensure(QWidget* w) {
    Slot* s = slotOf(w);
    return s ? s : new Slot(w);
}

} // namespace

void SetOnEnter(QWidget* Control, Handler h) {
    if (Control) ensure(Control)->enter = std::move(h);
}
void SetOnExit(QWidget* Control, Handler h) {
    // Replaces the earlier handler; an empty one makes HasOnExit false again.
    if (Control) ensure(Control)->exit = std::move(h);
}
bool HasOnEnter(const QWidget* Control) {
    const Slot* s = slotOf(Control);
    return s && s->enter;
}
bool HasOnExit(const QWidget* Control) {
    const Slot* s = slotOf(Control);
    return s && s->exit;
}

bool IsInnerEdit(const QWidget* Control) {
    QWidget* p = Control ? Control->parentWidget() : nullptr;
    return qobject_cast<const QLineEdit*>(Control) && (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p));
}

} // namespace ztfocus
