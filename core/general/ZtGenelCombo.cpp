// Combo boxes, string lists and pick lists filled from queries; grid column letters.
#include "core/general/ZtGenel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>

void TZtGenelCmp::ComboBoxAutoDropDownWidht(QObject* Sender) {
    auto* combo = qobject_cast<QComboBox*>(Sender);
    if (!combo) return;
    int width = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const int w = GetTextWidth(combo->window(), combo->itemText(i));
        if (width < w) width = w + 40;
    }
    combo->view()->setMinimumWidth(width);
}

void TZtGenelCmp::ComboDropDown(QObject* Sender) { ComboBoxAutoDropDownWidht(Sender); }

int TZtGenelCmp::GetTextWidth(QWidget* Form, const QString& Str) {
    return QFontMetrics(Form ? Form->font() : QFont()).horizontalAdvance(Str);
}
