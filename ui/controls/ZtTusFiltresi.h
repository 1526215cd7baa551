#pragma once
// The key rules of the entry forms, installed on their controls: Enter moves
// to the next control, the general key filter of the component, and the
// combos whose values come only from their lists.
#include <QList>

class QComboBox;
class QWidget;

namespace tusfiltre {

// Enter posts a Tab key to the focused control (TZtGenelCmp::TabMesaj).
void EnterIleGec(QWidget* Form, const QList<QWidget*>& Kontroller);
// TZtGenelCmp::KeyPressKontrol: the apostrophe is dropped, Enter moves on
// unless a combo's list is dropped down.
void GenelFiltre(QWidget* Form, const QList<QWidget*>& Kontroller);
// Only the apostrophe is dropped.
void KesmeYok(const QList<QWidget*>& Kontroller);
// A list-only combo: Enter moves on unless the list is dropped down; Esc,
// Tab and the Up and Down arrows pass; every other key is swallowed.
void SadeceListe(QWidget* Form, const QList<QComboBox*>& Combolar);
// A combo chosen with the mouse only: it takes no key; Tab and Shift+Tab
// still move the focus on.
void TusAlmaz(const QList<QComboBox*>& Combolar);

} // namespace tusfiltre
