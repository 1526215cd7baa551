/*
 * Turns the check marks of a list into text and back. The row number ties an item to its entry in
 * FValues, so both must keep the same order; a row past the end of FValues has an empty value. The
 * data-aware class works in two directions: a data change reads the field and sets the checks, and
 * a changed check rebuilds the text and writes it to the field. The shared onCheck_ flag separates
 * the two, so checks set from the field do not come back as writes.
 */
#include "ui/controls/ZtCheckListBox.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace {
QString separator(const QString& a) { return a.trimmed().isEmpty() ? QStringLiteral(",") : a; }

// Restores the flag on every way out.
struct Flag {
    // The destructor sets false, not the earlier value, so a nested Flag on the same bool would
    // end the outer one's protection early.
    explicit Flag(bool& f) : f_(f) { f_ = true; }
    ~Flag() { f_ = false; }
    bool& f_;
};
} // namespace

TZtCheckListBox::TZtCheckListBox(QWidget* parent) : QListWidget(parent) {}

void TZtCheckListBox::AddItems(const QStringList& items) {
    for (const QString& t : items) {
        auto* it = new QListWidgetItem(t, this);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

bool TZtCheckListBox::Checked(int i) const { return item(i) && item(i)->checkState() == Qt::Checked; }

void TZtCheckListBox::SetCheckedItem(int i, bool on) {
    if (QListWidgetItem* it = item(i)) it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

QString TZtCheckListBox::GetChecked(const QString& AAyrac) const {
    const QString sep = separator(AAyrac);
    QString r;
    for (int i = 0; i < count(); ++i)
        if (Checked(i)) r += FValues.value(i) + sep;
    // With C and S checked and ";" as separator the loop builds "C;S;", and the chop leaves "C;S".
    if (!r.trimmed().isEmpty()) r.chop(sep.size());
    return r;
}

void TZtCheckListBox::SetChecked(const QString& AValues, const QString& AAyrac) {
    const QStringList parts = AValues.split(separator(AAyrac));
    for (int i = 0; i < count(); ++i) SetCheckedItem(i, parts.contains(FValues.value(i), Qt::CaseInsensitive));
}

int TZtCheckListBox::GetCheckedCount() const {
    int n = 0;
    for (int i = 0; i < count(); ++i) n += Checked(i) ? 1 : 0;
    return n;
}

QString TZtCheckListBox::Zt_CheckedValues() const {
    QString r;
    for (int i = 0; i < count(); ++i)
        if (Checked(i)) r += (FValues.isEmpty() ? item(i)->text() : FValues.value(i)) + QLatin1Char(',');
    return r;
}

void TZtCheckListBox::SetZt_CheckedValues(const QString& v) {
    const QSignalBlocker b(this);  // one batch
    for (int i = 0; i < count(); ++i) SetCheckedItem(i, false);
    for (const QString& part : v.split(QLatin1Char(',')))
        for (int i = 0; i < count(); ++i)
            if ((FValues.isEmpty() ? item(i)->text() : FValues.value(i)) == part) {
                SetCheckedItem(i, true);
                // A part checks the first matching row; a later row with the same value stays
                // unchecked.
                break;
            }
    viewport()->update();
}

// ---------------------------------------------------------------- TZtDbCheckListBox

TZtDbCheckListBox::TZtDbCheckListBox(QWidget* parent) : TZtCheckListBox(parent) {
    FDataLink.onDataChange = [this] { RefreshData(); };
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (!onCheck_) writeField();
    });
}

QStringList TZtDbCheckListBox::valuesIn(const QString& text) const {
    QStringList r;
    for (int i = 0; i < count(); ++i) {
        const QString v = FValues.value(i);
        // The separators on both sides keep C from matching inside "|CS|".
        if (!v.isEmpty() && text.contains(Ayrac + v + Ayrac)) r << v;
    }
    return r;
}

void TZtDbCheckListBox::RefreshData() {
    // If edit() in writeField raises a data change, this return keeps the new check; a refresh
    // there would bring back the field's old state before the new text is built.
    if (onCheck_) return;
    Flag f(onCheck_);  // the checks set here write nothing
    db::Field* fld = Field();
    const QString text = fld ? fld->asString() : QString();
    for (int i = 0; i < count(); ++i) {
        const QString v = FValues.value(i);
        SetCheckedItem(i, fld && !v.isEmpty() && text.contains(Ayrac + v + Ayrac));
    }
}

void TZtDbCheckListBox::writeField() {
    Flag f(onCheck_);
    if (FDataLink.fieldName().isEmpty() || !DataSource() || !DataSource()->dataSet()) return;
    db::DataSet* ds = DataSource()->dataSet();
    db::Field* fld = Field();
    if (!ds->active() || !fld || fld->readOnly || FDataLink.readOnly()) {
        // A field that cannot take the write leaves the list unchecked. The flag set above keeps
        // these changes from calling writeField again.
        for (int i = 0; i < count(); ++i) SetCheckedItem(i, false);
        return;
    }
    if (!ds->editing()) ds->edit();
    QString text(Ayrac);
    for (int i = 0; i < count(); ++i)
        if (Checked(i) && !FValues.value(i).isEmpty()) text += FValues.value(i) + Ayrac;
    // C and S give "|C|S|"; with nothing checked the lone "|" is stored as an empty string.
    fld->setAsString(text == QString(Ayrac) ? QString() : text);
}

void TZtDbCheckListBox::CheckItems(Qt::CheckState AState) {
    {
        // Holding the flag over the loop gives one write of the final state instead of a write per
        // changed item.
        Flag f(onCheck_);
        for (int i = 0; i < count(); ++i) SetCheckedItem(i, AState == Qt::Checked);
    }
    writeField();
}

QStringList TZtDbCheckListBox::GetCheckValue(bool AValue) {
    QStringList r;
    db::DataSet* ds = DataSource() ? DataSource()->dataSet() : nullptr;
    db::Field* fld = Field();
    if (!ds || !fld || ds->editing()) return r;
    if (!AValue) return valuesIn(fld->asString());
    // This walks the dataset itself, so its current record moves; the branch above reads without
    // moving.
    for (ds->first(); !ds->eof(); ds->next()) r << valuesIn(fld->asString());
    return r;
}
