#pragma once
#include "platform/db/DataSet.h"

namespace db {

// A dataset held in memory: fields added with addField() (or copied from
// another dataset), records appended, edited and deleted in memory.
class MemDataSet : public DataSet {
public:
    MemDataSet() = default;
    // Replaces the fields by copies of the source's fields (types, sizes, formats).
    void copyStructure(const DataSet& source, bool withCalculated = false);
    // Deletes every record without events; stays open.
    void emptyDataSet();
    // Appends copies of the source's rows (fields of the same name); opens when closed.
    void copyRecords(DataSet& source, bool allRecords = true);

protected:
    void doOpen() override;
    bool rowsAreStore() const override { return true; }
};

// Copies name, type, size, kind and presentation of a field onto a new one of ds.
Field& copyFieldDef(DataSet& ds, const Field& f, int position = -1);

} // namespace db
