#pragma once
// The open forms of the program by class name: a form is registered when the
// form opening makes it and when it is first shown (every base form), and
// leaves the registry when it is destroyed.
#include <QList>
#include <QString>

class QWidget;

namespace acikform {

// Registers Form under its class name; a form registered already stays once.
void Kaydet(QWidget* Form);
// The form of the class registered last that still lives; null when none.
QWidget* Bul(const QString& SinifAdi);
// Every registered form still alive, in the order of registration.
QList<QWidget*> Hepsi();
// Gives the focus to Form's control bound to the field Alan (any case),
// showing the page that holds it first; false when Form has none.
bool AlanaOdaklan(QWidget* Form, const QString& Alan);
// Cancels the pending rows of the datasets that Form's data-aware controls show.
void BekleyenleriIptal(QWidget* Form);

} // namespace acikform
