/*
 * Passes the events of one dataset on to the data links of a source, then to the source's own
 * callback. The dataset calls the notify methods; each walks a copy of links_ and skips a link
 * that has left the list meanwhile, so a link may be removed or destroyed during the walk. Link
 * and source point at each other, so adding, removing and destroying must keep both sides in step.
 */
#include "platform/db/DataSource.h"

#include <algorithm>

namespace db {

DataLink::~DataLink() {
    if (src_) src_->removeLink(this);
}

DataSet* DataLink::dataSet() const { return src_ ? src_->dataSet() : nullptr; }

DataSource::DataSource(DataSet* ds) { setDataSet(ds); }

DataSource::~DataSource() {
    // Goes first, while the links are still attached, so they hear that the dataset is gone;
    // clearing src_ afterwards keeps a link that outlives the source from calling removeLink on
    // it.
    setDataSet(nullptr);
    for (DataLink* l : links_) l->src_ = nullptr;
}

void DataSource::setDataSet(DataSet* ds) {
    if (ds == ds_) return;
    if (ds_) ds_->detachSource(this);
    ds_ = ds;
    if (ds_) ds_->attachSource(this);
    notifyActive();
}

void DataSource::addLink(DataLink* l) {
    if (l->src_ == this) return;
    if (l->src_) l->src_->removeLink(l);
    l->src_ = this;
    links_.push_back(l);
}

void DataSource::removeLink(DataLink* l) {
    links_.erase(std::remove(links_.begin(), links_.end(), l), links_.end());
    if (l->src_ == this) l->src_ = nullptr;
}

// Links may remove themselves while hearing; iterate over a copy.
#define DS_EACH(call)                                                   \
    do {                                                                \
        if (!enabled) return;                                           \
        for (DataLink* l : std::vector<DataLink*>(links_))              \
            if (std::find(links_.begin(), links_.end(), l) != links_.end()) l->call; \
    } while (0)

void DataSource::notifyActive() {
    // The return inside DS_EACH leaves the whole method, so a disabled source skips onDataChange
    // too.
    DS_EACH(activeChanged());
    if (onDataChange) onDataChange(*this, nullptr);
}

void DataSource::notifyDataSetChanged() {
    DS_EACH(dataSetChanged());
    if (onDataChange) onDataChange(*this, nullptr);
}

void DataSource::notifyScrolled() {
    DS_EACH(dataSetScrolled());
    if (onDataChange) onDataChange(*this, nullptr);
}

void DataSource::notifyRecordChanged(Field* f) {
    DS_EACH(recordChanged(f));
    if (onDataChange) onDataChange(*this, f);
}

void DataSource::notifyState() {
    DS_EACH(stateChanged());
    if (onStateChange) onStateChange(*this);
}

void DataSource::notifyUpdateData() {
    DS_EACH(updateData());
    if (onUpdateData) onUpdateData(*this);
}

#undef DS_EACH

void DataSource::setEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    // DS_EACH would return here when switching off, yet the links must hear that change to empty
    // their controls, so the walk is written out.
    for (DataLink* l : std::vector<DataLink*>(links_))
        if (std::find(links_.begin(), links_.end(), l) != links_.end()) l->dataSetChanged();
    if (on && onDataChange) onDataChange(*this, nullptr);
}

} // namespace db
