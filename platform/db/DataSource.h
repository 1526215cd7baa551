#pragma once
#include "platform/db/DataSet.h"

#include <functional>
#include <vector>

namespace db {

class DataSource;

// A bound control's view of a data source; override what it needs.
class DataLink {
public:
    virtual ~DataLink();
    DataSource* source() const { return src_; }
    DataSet* dataSet() const;
    // Opened or closed.
    virtual void activeChanged() {}
    // The records changed as a whole (open, refresh, filter, enable of controls).
    virtual void dataSetChanged() {}
    // The current record moved.
    virtual void dataSetScrolled() {}
    // A field of the current record changed; nullptr for the whole record.
    virtual void recordChanged(Field* f) { (void)f; }
    virtual void stateChanged() {}
    // Before a post: write pending text into the fields.
    virtual void updateData() {}

private:
    friend class DataSource;
    DataSource* src_ = nullptr;
};

// Links a dataset to bound controls (data links) and to detail datasets.
class DataSource {
public:
    explicit DataSource(DataSet* ds = nullptr);
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    DataSet* dataSet() const { return ds_; }
    void setDataSet(DataSet* ds);
    // While disabled the links hear nothing and their controls show no field.
    bool enabled = true;
    // Switches enabled and tells the links, so their controls show the
    // current record again, or empty while disabled.
    void setEnabled(bool on);

    void addLink(DataLink* l);
    void removeLink(DataLink* l);

    std::function<void(DataSource&)> onStateChange;
    std::function<void(DataSource&, Field*)> onDataChange;  // nullptr: the whole record or the set
    std::function<void(DataSource&)> onUpdateData;

    // Called by the dataset.
    void notifyActive();
    void notifyDataSetChanged();
    void notifyScrolled();
    void notifyRecordChanged(Field* f);
    void notifyState();
    void notifyUpdateData();

private:
    DataSet* ds_ = nullptr;
    std::vector<DataLink*> links_;
};

} // namespace db
