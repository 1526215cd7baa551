#pragma once
// The smallest concrete check-list edit: default checks on clear, a count of
// the checks made in the list.
#include "ui/controls/ZtLangEditBase.h"

class CheckEdit : public TZtLangEditBase {
public:
    using TZtLangEditBase::TZtLangEditBase;
    using TZtLangEditBase::AnimTimerTimer;
    QString defaults;
    int afterChanges = 0;
protected:
    void RestoreDefaultChecks() override {
        if (!defaults.isEmpty()) ZT_SetCheckedValue(defaults);
    }
    void AfterCheckChange() override { ++afterChanges; }
};
