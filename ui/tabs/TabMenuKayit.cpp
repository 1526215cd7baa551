/*
 * Installs the callback that hands an opened form to whichever of the three strip classes the
 * given widget is; a widget of another class is ignored.
 */
#include "ui/tabs/TabMenuKayit.h"

#include "core/general/ZtGenel.h"
#include "ui/tabs/ZtChromeTabsU.h"
#include "ui/tabs/ZtJvTabMenu.h"
#include "ui/tabs/ZtSmartTabsU.h"

void RegisterTabMenu() {
    TZtGenelCmp::TabMenuAddForm = [](QWidget* Form, QWidget* TabMenu) {
        if (auto* s = qobject_cast<TZtSmartTabs*>(TabMenu)) s->AddForm(Form);
        else if (auto* c = qobject_cast<TZtChromeTabs*>(TabMenu)) c->AddForm(Form);
        else if (auto* j = qobject_cast<TZtJvTabMenu*>(TabMenu)) j->MenuOlustur(Form);
    };
}
