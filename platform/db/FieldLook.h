#pragma once
// How a field shows: label, formats, visibility and width, kept by field name
// for a dataset. The default fields a query makes at open are dropped at
// close; their looks are kept and given to the fields of those names that a
// later open makes, so formats and titles outlive a reopen.
#include <QString>
#include <functional>

namespace db {

class DataSet;

struct FieldLook {
    QString label, displayFormat, editFormat;
    bool visible = true;
    int displayWidth = 0;
};

// Changes the look of the named field of ds now (when it exists) and of every
// default field of that name that ds makes later, also while ds is closed.
void setFieldLook(DataSet& ds, const QString& field, const std::function<void(FieldLook&)>& change);

} // namespace db
