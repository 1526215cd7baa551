/*
 * Ties one control to one named field and passes dataset events on through the control's
 * callbacks. editing_ follows whether the field can be changed at the moment, and modified_ marks
 * control text not yet written. updateRecord() has the control write that text, while reset()
 * drops the mark and has it load the field again.
 */
#include "platform/db/FieldDataLink.h"

namespace db {

FieldDataLink::~FieldDataLink() {
    onDataChange = onEditingChange = onUpdateData = onActiveChange = nullptr;
}

void FieldDataLink::setDataSource(DataSource* src) {
    if (src == source()) return;
    if (source()) source()->removeLink(this);
    if (src) src->addLink(this);
    // Called by hand because addLink() and removeLink() send no event of their own.
    activeChanged();
}

void FieldDataLink::setFieldName(const QString& name) {
    if (name == fieldName_) return;
    fieldName_ = name;
    updateEditing();
    reset();
}

Field* FieldDataLink::field() const {
    DataSet* ds = dataSet();
    // A dataset can only come from a source, so source() is not null once ds has passed.
    if (!ds || !ds->active() || !source()->enabled || fieldName_.isEmpty()) return nullptr;
    return ds->findField(fieldName_);
}

void FieldDataLink::setReadOnly(bool on) {
    if (on == readOnly_) return;
    readOnly_ = on;
    updateEditing();
}

bool FieldDataLink::canModify() const {
    const Field* f = field();
    return !readOnly_ && f && !f->readOnly;
}

bool FieldDataLink::edit() {
    DataSet* ds = dataSet();
    if (canModify() && ds && !ds->editing()) {
        // the record the dataset re-announces is the one the control shows
        inEdit_ = true;
        try {
            ds->edit();
        } catch (...) {
            // Left set, the flag would make recordChanged() ignore later changes to the field.
            inEdit_ = false;
            throw;
        }
        inEdit_ = false;
    }
    updateEditing();
    return editing_;
}

void FieldDataLink::reset() {
    modified_ = false;
    if (onDataChange) onDataChange();
}

void FieldDataLink::updateRecord() {
    if (!modified_) return;
    if (onUpdateData) onUpdateData();
    // Cleared only after the callback returns, so if writing throws, the text still counts as
    // pending.
    modified_ = false;
}

void FieldDataLink::activeChanged() {
    if (onActiveChange) onActiveChange();
    updateEditing();
    reset();
}

void FieldDataLink::recordChanged(Field* f) {
    if (inEdit_) return;
    if (!f || f == field()) reset();
}

void FieldDataLink::dataChanged() { reset(); }

void FieldDataLink::updateData() {
    if (modified_) updateRecord();
}

void FieldDataLink::updateEditing() {
    const DataSet* ds = dataSet();
    const bool now = ds && ds->editing() && canModify();
    if (now == editing_) return;
    editing_ = now;
    // Leaving edit mode drops the pending mark, so a later updateData() does not write stale text.
    if (!editing_) modified_ = false;
    if (onEditingChange) onEditingChange();
}

} // namespace db
