#pragma once
// Registers the document forms' small dialogs (VAT calculator, document
// rates, withholding, line explanations, magnifier, stock prices, last
// price) with the main menu's form registry by class name and with the
// exception handler's open-form registry.
#include <QApplication>
#include <QWidget>

void BelgeDiyaloglariniKaydet();

namespace belgef {
// The shown top-level form of class T, or null.
template <class T>
T* gorunen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
    return nullptr;
}
} // namespace belgef
