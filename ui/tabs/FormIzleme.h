#pragma once
// What the tab strips of open windows share: a tracker owned by each form
// that reports its activation, showing, closing (with the close action) and
// title changes, and the queued requests that bring a form forward or close it.
#include <QObject>
#include <QPointer>
#include <QString>

class QMdiSubWindow;
class QWidget;
#include "ui/forms/ZTFormHeader.h"

namespace sekme {

// How a close ended: refused, the form kept hidden, the form destroyed.
enum class Kapanis { Yok, Gizle, Serbest };

// The form's MDI child window, or null.
QMdiSubWindow* AltPencere(QWidget* Form);
// Queued: a minimised form is restored, any other activated.
void OneGetir(QWidget* Form);
// Queued: a close request to the form's window (its MDI child window when it has one).
void KapatIste(QWidget* Form);
// Whether the form is minimised (its MDI child window when it has one).
bool Kucuk(QWidget* Form);

// Owned by the form; a close is reported once the form's own handlers took it
// (a refused close is reported as none only by its silence).
class TFormIzleyici : public QObject {
    Q_OBJECT
public:
    explicit TFormIzleyici(QWidget* Form);
    QWidget* Form() const { return form_; }
    TZTFormHeader* Header() const { return header_; }
    // The header's title, else the form's caption.
    QString Baslik() const;

protected:
    virtual void Aktiflesti() {}
    virtual void Gosterildi() {}
    virtual void Kapandi(Kapanis) {}
    virtual void BaslikDegisti() {}
    virtual void ResimDegisti() {}
    // Hooks the header's image index change too (replacing its handler).
    void ResimIzle();
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void altPencereBagla();
    QWidget* form_;
    QPointer<TZTFormHeader> header_;
    QPointer<QMdiSubWindow> sub_;
    bool kapaniyor_ = false;
};

} // namespace sekme
