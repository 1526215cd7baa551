#pragma once
// The change event of a data-aware control as the forms' handlers expect it:
// it runs after the user changed the control (the value is written into the
// field first) and whenever the field's data changes (a scroll, a value set
// by code). Combo boxes, check boxes and radio groups of ZtDBControls.h.
#include <functional>

class QWidget;

void DegisimBagla(QWidget* Kontrol, std::function<void()> Olay);
