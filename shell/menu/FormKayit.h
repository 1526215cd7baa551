#pragma once
// Registers a form with the main menu (by class name) and with the error
// reactions (whether it is open, and closing it).
#include "core/general/ZtFormClass.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"

#include <QApplication>

namespace anamenu {

template <class T> T* acikForm() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
    return nullptr;
}

template <class T> void formKaydet(const char* Sinif) {
    const QString ad = QString::fromLatin1(Sinif);
    anamenu::FormKaydet(ad, ZtFormClassOf<T>());
    hata::FormKaydet(ad, {[] { return acikForm<T>() != nullptr; },
                          {},
                          [] {
                              if (T* f = acikForm<T>()) f->close();
                          },
                          {}});
}

} // namespace anamenu
