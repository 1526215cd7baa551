/*
 * Chains a handler behind a control's onDataChange and connects it to the widget's user signal; a
 * shared flag keeps a write that already ran the handler from running it again.
 */
#include "ui/controls/ZtDBDegisim.h"

#include "ui/controls/ZtDBControls.h"

#include <QButtonGroup>
#include <memory>

void DegisimBagla(QWidget* Kontrol, std::function<void()> Olay) {
    auto* k = dynamic_cast<TZtDBKontrol*>(Kontrol);
    if (!k || !Olay) return;
    auto calisti = std::make_shared<bool>(false);
    auto once = k->FDataLink.onDataChange;
    k->FDataLink.onDataChange = [once, Olay, calisti] {
        if (once) once();
        *calisti = true;
        Olay();
    };
    // the user's change reaches the field at once, then the event runs once
    auto yaz = [k, Olay, calisti] {
        *calisti = false;
        if (k->FDataLink.isModified()) k->FDataLink.updateRecord();
        if (!*calisti) Olay();
    };
    // Connected after the control's own constructor connections, so its edit request and modify()
    // have run before yaz asks isModified().
    if (auto* c = qobject_cast<QComboBox*>(Kontrol)) QObject::connect(c, &QComboBox::activated, c, yaz);
    else if (auto* b = qobject_cast<QCheckBox*>(Kontrol)) QObject::connect(b, &QCheckBox::clicked, b, yaz);
    else if (auto* g = Kontrol->findChild<QButtonGroup*>()) QObject::connect(g, &QButtonGroup::idClicked, Kontrol, yaz);
}
