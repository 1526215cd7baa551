/*
 * Follows a form's title, activation, showing and closing, whether it stands alone or sits in an
 * MDI sub-window. TFormIzleyici filters the form's events and listens to the sub-window's state,
 * then passes what it learns to Aktiflesti, Gosterildi and Kapandi. The watcher is a child of the
 * form, so form_ lasts as long as it does. The free functions bring a form forward or ask it to
 * close through the event loop, after the caller has finished.
 */
#include "ui/tabs/FormIzleme.h"

#include "core/general/ZtGenel.h"
#include "ui/forms/ZTFormHeader.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace sekme {

QMdiSubWindow* AltPencere(QWidget* Form) {
    return Form ? qobject_cast<QMdiSubWindow*>(Form->parentWidget()) : nullptr;
}

bool Kucuk(QWidget* Form) {
    if (!Form) return false;
    if (QMdiSubWindow* sub = AltPencere(Form)) return sub->isMinimized();
    return Form->isMinimized();
}

void OneGetir(QWidget* Form) {
    if (!Form) return;
    QPointer<QWidget> f(Form);
    QMetaObject::invokeMethod(
        Form,
        [f] {
            if (!f) return;
            if (QMdiSubWindow* sub = AltPencere(f)) {
                if (sub->isMinimized()) sub->showNormal();
                else if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
                return;
            }
            if (f->isMinimized()) f->showNormal();
            else {
                f->raise();
                f->activateWindow();
            }
        },
        Qt::QueuedConnection);
}

void KapatIste(QWidget* Form) {
    if (!Form) return;
    // Closing the sub-window takes its frame away too; Qt asks the form inside first, so the form
    // can still refuse.
    QWidget* target = AltPencere(Form) ? static_cast<QWidget*>(AltPencere(Form)) : Form;
    QMetaObject::invokeMethod(target, "close", Qt::QueuedConnection);
}

TFormIzleyici::TFormIzleyici(QWidget* Form) : QObject(Form), form_(Form) {
    header_ = qobject_cast<TZTFormHeader*>(TZtGenelCmp::FindComponent(Form, QStringLiteral("ZtFormHeader1")));
    if (header_) {
        // The header may outlive this watcher, and the guarded pointer then makes the callback do
        // nothing.
        QPointer<TFormIzleyici> self(this);
        header_->OnTitleChange = [self](QObject*) {
            if (self) self->BaslikDegisti();
        };
    }
    Form->installEventFilter(this);
    altPencereBagla();
}

void TFormIzleyici::ResimIzle() {
    if (!header_) return;
    QPointer<TFormIzleyici> self(this);
    header_->OnImageIndexChange = [self](QObject*) {
        if (self) self->ResimDegisti();
    };
}

QString TFormIzleyici::Baslik() const { return header_ ? header_->Title() : form_->windowTitle(); }

void TFormIzleyici::altPencereBagla() {
    QMdiSubWindow* sub = AltPencere(form_);
    // Runs on each show and parent change, so an unchanged sub-window must not be connected a
    // second time.
    if (sub == sub_) return;
    if (sub_) sub_->disconnect(this);
    sub_ = sub;
    if (!sub) return;
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates old, Qt::WindowStates now) {
        // Only the step from inactive to active counts; maximizing an already active window also
        // sends this signal.
        if ((now & Qt::WindowActive) && !(old & Qt::WindowActive)) Aktiflesti();
    });
}

bool TFormIzleyici::eventFilter(QObject* o, QEvent* e) {
    if (o != form_) return false;
    switch (e->type()) {
    case QEvent::ParentChange:
        altPencereBagla();
        break;
    case QEvent::WindowActivate:
        // In a sub-window the state signal reports activation, so this event is left to standalone
        // forms.
        if (!sub_) Aktiflesti();
        break;
    case QEvent::Show:
        altPencereBagla();
        Gosterildi();
        break;
    case QEvent::Close:
        // the form's own handlers decide; an accepted close hides the form
        // at once, so the Hide that follows tells the outcome
        kapaniyor_ = true;
        // A refused close brings no Hide, so the flag is dropped soon after; otherwise a later
        // plain hide would pass for a close.
        QMetaObject::invokeMethod(this, [this] { kapaniyor_ = false; }, Qt::QueuedConnection);
        break;
    case QEvent::Hide:
        if (kapaniyor_) {
            kapaniyor_ = false;
            // Either the form or its sub-window may carry the delete flag, and one is enough to
            // report Serbest.
            const bool silinir = form_->testAttribute(Qt::WA_DeleteOnClose) ||
                                 (sub_ && sub_->testAttribute(Qt::WA_DeleteOnClose));
            Kapandi(silinir ? Kapanis::Serbest : Kapanis::Gizle);
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace sekme
