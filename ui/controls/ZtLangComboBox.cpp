/*
 * Looks up the FieldList entry at the current index, checking both bounds, and runs OnDropDown
 * before the list opens.
 */
#include "ui/controls/ZtLangComboBox.h"

TZtLangComboBox::TZtLangComboBox(QWidget* parent) : QComboBox(parent) {}

QString TZtLangComboBox::GetValue() const {
    const int i = currentIndex();
    return i >= 0 && i < FieldList.size() ? FieldList.at(i) : QString();
}

void TZtLangComboBox::showPopup() {
    if (OnDropDown) OnDropDown(this);
    QComboBox::showPopup();
}
