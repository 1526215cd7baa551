#pragma once
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class DataSet;
class Field;
}
class TZTRXDBGrid;

// One row of a grid's dataset, read without moving the dataset: the stored
// record of a visible row, or the fields themselves (the edit buffer) for the
// current record. Field names as fieldByName takes them (a missing one throws).
class TZtGridRow {
public:
    // The row whose cell params the grid is working out; outside that, the
    // current record. None when the dataset is closed or the row has no record.
    static std::optional<TZtGridRow> Painted(TZTRXDBGrid& Grid);

    // Row: a position among the visible rows; -1 for the current record.
    TZtGridRow(db::DataSet& Ds, int Row) : ds_(&Ds), row_(Row) {}

    QVariant Value(const char* Field) const;
    bool IsNull(const char* Field) const;
    QString AsString(const char* Field) const;
    int AsInteger(const char* Field) const;
    double AsFloat(const char* Field) const;

private:
    template <class R> R read(const char* Field, R (db::Field::*Get)() const) const;

    db::DataSet* ds_;
    int row_;
};
