/*
 * Shows a field's value in a combo and writes the user's choice back, where the stored value may
 * differ from the item's text. Reading goes from DataChange to showValue, which finds the row;
 * writing goes from UserChange or a key press to writeStep. Both directions use searched(), so a
 * row stands for the same entry when shown and when stored. value_ keeps the field's text even
 * when no row matches, which lets paintEvent draw it.
 */
#include "ui/controls/ZtDBComboBox.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

TZtDBComboBox::TZtDBComboBox(QWidget* parent) : TsDBComboBox(parent) {}

void TZtDBComboBox::SetValues(const QStringList& v) {
    FValues = v;
    RefreshData();
}

void TZtDBComboBox::SetEnableValues(bool on) {
    FEnableValues = on;
    if (on) setEditable(false);
}

bool TZtDBComboBox::ItemState() const { return currentIndex() >= 0 && !value_.trimmed().isEmpty(); }

void TZtDBComboBox::SetItemIndex(int i) {
    if (!FSetChange()) return;
    setCurrentIndex(i);
}

QStringList TZtDBComboBox::searched() const {
    if (FEnableValues) return FValues;
    QStringList items;
    for (int i = 0; i < count(); ++i) items << itemText(i);
    return items;
}

void TZtDBComboBox::DataChange() {
    if (view() && view()->isVisible()) return;  // not while the list is open
    db::Field* f = Field();
    showValue(f ? f->text() : QString());
}

void TZtDBComboBox::showValue(const QString& v) {
    showing_ = true;
    if (!isEditable()) {
        const QStringList list = searched();
        int index = list.indexOf(v);
        // An empty value without an exact match takes the first entry made of blanks, if there is
        // one.
        if (v.isEmpty() && index < 0)
            for (int i = 0; i < list.size() && index < 0; ++i)
                if (list[i].trimmed().isEmpty()) index = i;
        // Values may be longer than the item list; a match past the last item selects nothing.
        // With values Y and N, "N" gives row 1 and "X" gives -1.
        SetItemIndex(index < 0 || index >= count() ? -1 : index);
    } else {
        setEditText(v);
    }
    showing_ = false;
    value_ = v;
    // The colour starts afresh for each value, so one set by OutValueControl for an earlier value
    // does not stick.
    color_ = OutItemColor;
    if (OutValueControl) OutValueControl(value_, color_);
    update();
}

QString TZtDBComboBox::CurrentValue() const {
    if (!isEditable() && currentIndex() >= 0) {
        const QStringList list = searched();
        if (currentIndex() < list.size()) return list[currentIndex()];
    }
    // Reached in editable style, with no row chosen, or when Values is shorter than the items; the
    // shown text is then the value.
    return currentText();
}

void TZtDBComboBox::writeStep() {
    db::Field* f = Field();
    const db::DataSet* ds = f ? &f->dataSet() : nullptr;
    if (f && !f->readOnly && ds->editing()) {
        f->setValue(CurrentValue());
        if (isEditable()) value_ = CurrentValue();
    }
    // Runs on each pass, also when the field was missing, read-only or not being edited.
    if (OnDataChange) OnDataChange(this);
}

void TZtDBComboBox::UpdateData() {
    if (db::Field* f = Field(); f && !f->readOnly && f->dataSet().editing()) f->setValue(CurrentValue());
}

void TZtDBComboBox::UserChange() {
    // the user's choice first puts the dataset into edit
    if (!DuzenlemeyeGec(this, FDataLink)) {
        // Edit state was refused, so the field's value is shown again in place of the user's
        // choice.
        DataChange();
        return;
    }
    writeStep();
    if (!isEditable()) value_ = CurrentValue();
}

void TZtDBComboBox::keyPressEvent(QKeyEvent* e) {
    TsDBComboBox::keyPressEvent(e);
    // The base handles the key first, so the text written here already includes it.
    if (isEditable() && Field() && Field()->dataSet().editing()) writeStep();
}

void TZtDBComboBox::paintEvent(QPaintEvent* e) {
    const bool open = view() && view()->isVisible();
    // The coloured text below is for a closed, non-editable combo with OutItemControl on and no
    // matching row or a blank value.
    if (open || ItemState() || !OutItemControl || isEditable()) {
        TsDBComboBox::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style draws the frame and arrow without text; value_ is then drawn in color_.
    opt.currentText.clear();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    const QRect r = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this)
                        .adjusted(2, 2, -2, -2);
    p.setPen(color_);
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine | Qt::TextExpandTabs | Qt::TextDontClip,
               value_);
}
