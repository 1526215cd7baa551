#pragma once
// Opening of every form but the main window, form positions from the
// settings row, and the top-most owner of a component.
#include "core/general/ZtFormClass.h"

#include <functional>

namespace db { class DataSet; }
class QObject;
class QWidget;

// Prepares a form: creates it (or finds the open copy) through the general
// component's form opening and adjusts its components. With MultiCreate and
// SinirsizMultiForm false, holding Ctrl makes SinirsizMultiForm true.
void FormHazirla(const TZtFormClass& FClass, QWidget*& Form, bool Showing, bool MultiCreate = false,
                 qint16 MultiCreateDurumKodu = -1, bool SinirsizMultiForm = false);
// FormHazirla, then with Modal the form is shown modally; when the modal loop
// ends the variable is cleared first, then the form is freed.
void FormAc(const TZtFormClass& FClass, QWidget*& Form, bool Modal = true, bool MultiCreate = false,
            qint16 MultiCreateDurumKodu = -1, bool SinirsizMultiForm = false);
// FormHazirla, then Alanlar sets fields of the form, which is then shown
// modally; the variable is cleared and the form freed on every way out.
void FormHazirlaGoster(const TZtFormClass& FClass, QWidget*& Form, const std::function<void(QWidget*)>& Alanlar);
template <class T>
void FormAc(QWidget*& Form, bool Modal = true) {
    FormAc(ZtFormClassOf<T>(), Form, Modal);
}

// Size and position of a form from the settings row (FORM_STATE1,
// FORM_STATE2, FORM_TOP, FORM_LEFT; by default of D_Genel->Ayar_Ds).
void FormKonumAyarla(QWidget* Form, db::DataSet* Ayar = nullptr);
// A form its layout made larger than where it was placed for: made smaller
// than the screen's free area and put back inside it, centred (before it shows).
void EkranaSigdir(QWidget* Form);

// The component at the top of the owner chain.
QObject* AnaSahipBul(QObject* Component);

// Whether Ctrl is held down now; replaceable for tests.
extern std::function<bool()> CtrlBasili;
// Counts form openings by class name when set (usage counters).
extern std::function<void(const QString& className)> FormSayaci;
// Resize handler of a list form's status bar (set by the main window).
extern std::function<void(QWidget* statusBar)> GlobalStatusBarResize;
