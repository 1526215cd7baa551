/*
 * Gives the typed getters a row to read from: Painted turns the row the grid is working on into
 * either the current record or a position among the fetched ones, and read then borrows a stored
 * record just for the length of one getter call.
 */
#include "ui/grid/ZtGridRow.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/grid/ZTRXDBGrid.h"

std::optional<TZtGridRow> TZtGridRow::Painted(TZTRXDBGrid& Grid) {
    db::DataSet* d = Grid.DataSet();
    if (!d || !d->active()) return std::nullopt;
    const int cur = d->recNo() - 1;
    const int row = Grid.CellRow();
    // the model's rows: the visible records with the one being inserted at its place
    const int ins = d->insertPosition();
    if (row < 0 || (ins >= 0 ? row == ins : row == cur)) {
        if (cur < 0) return std::nullopt;
        return TZtGridRow(*d, -1);
    }
    // Rows below the one being inserted sit one lower than their record: with the insert at 2,
    // painted row 3 is fetched record 2.
    const int view = ins >= 0 && row > ins ? row - 1 : row;
    if (view >= d->fetchedCount()) return std::nullopt;
    return TZtGridRow(*d, view);
}

template <class R> R TZtGridRow::read(const char* Field, R (db::Field::*Get)() const) const {
    db::Field& f = ds_->fieldByName(QLatin1StringView(Field));
    if (row_ < 0) return (f.*Get)();
    R out{};
    ds_->withRow(row_, [&] { out = (f.*Get)(); });
    return out;
}

QVariant TZtGridRow::Value(const char* Field) const { return read(Field, &db::Field::value); }
bool TZtGridRow::IsNull(const char* Field) const { return read(Field, &db::Field::isNull); }
QString TZtGridRow::AsString(const char* Field) const { return read(Field, &db::Field::asString); }
int TZtGridRow::AsInteger(const char* Field) const { return read(Field, &db::Field::asInteger); }
double TZtGridRow::AsFloat(const char* Field) const { return read(Field, &db::Field::asFloat); }
