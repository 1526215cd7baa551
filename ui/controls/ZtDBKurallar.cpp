// The form-opening walk's rules for the data-aware controls.
#include "core/general/ZtFormClass.h"
#include "platform/db/DataSet.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

void RegisterDBControlRules() {
    // Keeps a repeated call from registering the rules twice.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFormWalkRule(&TsDBText::staticMetaObject, 140, [](TZtFormWalkState&, QObject* o) {
        // The cast relies on the walk passing only objects of the class registered with the rule;
        // the rules below do the same.
        auto* t = static_cast<TsDBText*>(o);
        const db::DataSet* ds = t->DataSource() ? t->DataSource()->dataSet() : nullptr;
        // Without a data source or dataset the caption stays as it is; only a dataset that is
        // present but closed empties it.
        if (ds && !ds->active()) t->setText(QString());
        return true;
    });
    RegisterFormWalkRule(&TJvDBCalcEdit::staticMetaObject, 190, [](TZtFormWalkState&, QObject* o) {
        static_cast<TJvDBCalcEdit*>(o)->SetZeroEmpty(false);
        return true;
    });
    RegisterFormWalkRule(&TsDBDateEdit::staticMetaObject, 200, [](TZtFormWalkState&, QObject* o) {
        static_cast<TsDBDateEdit*>(o)->SetReadOnly(false);
        return true;
    });
    RegisterFormWalkAfterRule(&TJvCalcEdit::staticMetaObject, [](TZtFormWalkState&, QObject* o) {
        auto* c = static_cast<TJvCalcEdit*>(o);
        c->SetDecimalPlacesAlwaysShown(true);
        c->SetFormatOnEditing(true);
    });
}
