#pragma once
// The link of one data-aware control to one field of a data source's dataset.
#include "platform/db/DataSource.h"

#include <functional>

namespace db {

/*
 * A control holds one FieldDataLink. The link finds its field by name when the
 * dataset opens and tells the control:
 *   onDataChange     the field's value changed (or the record, or the dataset);
 *                    the control shows the field again; modified() is cleared
 *   onEditingChange  editing() changed (the dataset entered or left edit/insert)
 *   onUpdateData     the control writes its pending text into the field; called
 *                    by updateRecord() and, while modified, before a post
 *   onActiveChange   the dataset opened or closed
 * The control calls modify() when the user changed its text and edit() before
 * it changes the field; updateRecord() when the focus leaves it.
 */
class FieldDataLink : public DataLink {
public:
    FieldDataLink() = default;
    ~FieldDataLink() override;

    void setDataSource(DataSource* src);
    DataSource* dataSource() const { return source(); }
    void setFieldName(const QString& name);
    const QString& fieldName() const { return fieldName_; }
    // The bound field; nullptr while the dataset is closed, its source disabled
    // or it has no such field.
    Field* field() const;

    // The link's own read-only flag (the control's ReadOnly).
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    // The dataset is active, the field exists and neither the link nor the field is read-only.
    bool canModify() const;
    // The dataset is editing or inserting and the link can modify.
    bool editing() const { return editing_; }
    // Puts the dataset into edit when the link can modify; returns editing().
    bool edit();
    bool isModified() const { return modified_; }
    void modify() { modified_ = true; }
    // Shows the field again (onDataChange) and drops the pending text.
    void reset();
    // Writes pending text into the field (onUpdateData) and clears modified.
    void updateRecord();

    std::function<void()> onDataChange, onEditingChange, onUpdateData, onActiveChange;

private:
    void activeChanged() override;
    void dataSetChanged() override { dataChanged(); }
    void dataSetScrolled() override { dataChanged(); }
    void recordChanged(Field* f) override;
    void stateChanged() override { updateEditing(); }
    void updateData() override;
    void dataChanged();
    void updateEditing();

    QString fieldName_;
    bool readOnly_ = false;
    bool editing_ = false;
    bool modified_ = false;
    bool inEdit_ = false;
};

} // namespace db
