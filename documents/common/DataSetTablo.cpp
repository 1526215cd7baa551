/*
 * Passes the calculation's reads, edits and moves straight to one dataset held by reference, so
 * each of them acts on that dataset's own current row and edit state, and the dataset must outlive
 * the adapter. Column reads and writes go through field(), which throws for an unknown name, while
 * hasField uses findField, which returns null, so a caller can test for an optional column first.
 */
#include "documents/common/DataSetTablo.h"

#include "platform/db/DataSet.h"
#include "platform/db/MemDataSet.h"

db::Field* DataSetTablo::findField(const QString& name) const
{
    return ds_.findField(name);
}

db::Field& DataSetTablo::field(const QString& name) const
{
    if (db::Field* f = findField(name))
        return *f;
    return ds_.fieldByName(name);  // the dataset's own not-found error
}

bool DataSetTablo::hasField(const QString& name) const
{
    return findField(name) != nullptr;
}

double DataSetTablo::asFloat(const QString& name) const
{
    return field(name).asFloat();
}

QString DataSetTablo::asString(const QString& name) const
{
    return field(name).asString();
}

void DataSetTablo::setFloat(const QString& name, double v)
{
    field(name).setAsFloat(v);
}

void DataSetTablo::setString(const QString& name, const QString& v)
{
    field(name).setAsString(v);
}

bool DataSetTablo::active() const
{
    return ds_.active();
}

void DataSetTablo::open()
{
    ds_.open();
}

bool DataSetTablo::editing() const
{
    return ds_.editing();
}

void DataSetTablo::edit()
{
    ds_.edit();
}

void DataSetTablo::append()
{
    ds_.append();
}

void DataSetTablo::post()
{
    ds_.post();
}

void DataSetTablo::first()
{
    ds_.first();
}

void DataSetTablo::next()
{
    ds_.next();
}

bool DataSetTablo::eof() const
{
    return ds_.eof();
}

bool DataSetTablo::locate(const QString& name, const QVariant& value)
{
    return ds_.locate(name, value);
}

quint64 DataSetTablo::bookmark() const
{
    return ds_.bookmark().id;
}

void DataSetTablo::gotoBookmark(quint64 b)
{
    ds_.gotoBookmark(db::Bookmark{b});
}

// A memory table is cleared in one call; other datasets lose their rows one by one.
void DataSetTablo::emptyTable()
{
    if (auto* mem = dynamic_cast<db::MemDataSet*>(&ds_)) {
        mem->emptyDataSet();
        return;
    }
    // Dropped, not posted: the move to the first row would otherwise post a half-typed row only to
    // delete it.
    if (ds_.editing())
        ds_.cancel();
    ds_.first();
    // There is no next() here: each pass removes the current row, and isEmpty ends the loop.
    while (!ds_.isEmpty())
        ds_.remove();
}

void DataSetTablo::sortBy(const QString& name)
{
    ds_.setIndexFieldNames(name);
    ds_.first();
}

void DataSetTablo::disableControls()
{
    ds_.disableControls();
}

void DataSetTablo::enableControls()
{
    ds_.enableControls();
}
