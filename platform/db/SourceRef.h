#pragma once
// Pointers to a data source or a dataset that a component names but does not
// own: they turn null when the object ends.
#include "platform/db/DataSource.h"

namespace db {

// A pointer to a data source that turns null when the source ends (the
// source tells its links as it goes): for a component that names a source it
// does not own.
class SourceRef : private DataLink {
public:
    SourceRef() = default;
    SourceRef(const SourceRef&) = delete;
    SourceRef& operator=(const SourceRef&) = delete;
    SourceRef& operator=(DataSource* s) {
        if (source() == s) return *this;
        if (source()) source()->removeLink(this);
        if (s) s->addLink(this);
        return *this;
    }
    DataSource* get() const { return source(); }
    operator DataSource*() const { return source(); }
    DataSource* operator->() const { return source(); }
};

// A pointer to a dataset that turns null when the dataset ends (it detaches
// the private source this holds on it).
template <class T> class DataSetRef {
public:
    DataSetRef() = default;
    DataSetRef(const DataSetRef&) = delete;
    DataSetRef& operator=(const DataSetRef&) = delete;
    DataSetRef& operator=(T* d) {
        src_.setDataSet(d);
        return *this;
    }
    T* get() const { return static_cast<T*>(src_.dataSet()); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    DataSource src_;
};

} // namespace db
