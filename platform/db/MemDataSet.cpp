/*
 * Copies field definitions and rows between datasets, and supplies the opening and emptying of an
 * in-memory one. Fields are added or copied while the table is closed; opening lays them out, and
 * copying rows opens it on demand. Each copied row takes the ordinary append, set and post path,
 * and a row that fails is cancelled before its error goes on to the caller.
 */
#include "platform/db/MemDataSet.h"
#include "platform/db/Error.h"

namespace db {

Field& copyFieldDef(DataSet& ds, const Field& f, int position) {
    Field& n = ds.addField(f.name(), f.dataType(), f.size(), f.kind(), position);
    n.setPrecision(f.precision());
    n.origin = f.origin;
    n.inKey = f.inKey;
    n.required = f.required;
    n.readOnly = f.readOnly;
    n.visible = f.visible;
    n.tag = f.tag;
    n.displayWidth = f.displayWidth;
    n.displayFormat = f.displayFormat;
    n.editFormat = f.editFormat;
    // A label equal to the field name is handed on as a null string, not as a label of its own.
    n.setDisplayLabel(f.displayLabel() == f.name() ? QString() : f.displayLabel());
    n.lookupDataSet = f.lookupDataSet;
    n.keyFields = f.keyFields;
    n.lookupKeyFields = f.lookupKeyFields;
    n.lookupResultField = f.lookupResultField;
    return n;
}

void MemDataSet::copyStructure(const DataSet& source, bool withCalculated) {
    close();
    clearFields();
    for (int i = 0; i < source.fieldCount(); ++i) {
        const Field& f = source.field(i);
        if (!withCalculated && f.kind() != FieldKind::Data) continue;
        copyFieldDef(*this, f);
    }
}

void MemDataSet::doOpen() {
    if (fieldCount() == 0) throw Error(QStringLiteral("%1: alan tanımı yok.").arg(name.isEmpty() ? QStringLiteral("Bellek tablosu") : name));
    layoutFields();
    setAllFetched(true);
}

void MemDataSet::emptyDataSet() {
    if (!active()) return;
    // An edit under way is cancelled first, because its row is about to go.
    if (editing()) cancel();
    clearRows();
    resetPosition();
    notifyDataSetChanged();
}

void MemDataSet::copyRecords(DataSet& source, bool allRecords) {
    if (!active()) open();
    std::vector<std::pair<Field*, Field*>> pairs;
    for (int i = 0; i < source.fieldCount(); ++i) {
        Field* t = findField(source.field(i).name());
        // Pairs are matched by name, so field order may differ; calculated and read-only targets
        // stay out.
        if (t && t->kind() == FieldKind::Data && !t->readOnly) pairs.emplace_back(&source.field(i), t);
    }
    if (pairs.empty() || source.isEmpty()) return;
    auto copyOne = [&] {
        append();
        try {
            for (auto& [s, t] : pairs) t->setValue(s->value());
            post();
        } catch (...) {
            cancel();
            throw;
        }
    };
    if (!allRecords) {
        // Copies just the row the source stands on and leaves its cursor alone.
        copyOne();
        return;
    }
    disableControls();
    source.disableControls();
    // The loop moves the source's own cursor; after a full run this bookmark takes it back.
    const Bookmark keep = source.bookmark();
    try {
        for (source.first(); !source.eof(); source.next()) copyOne();
    } catch (...) {
        source.enableControls();
        enableControls();
        throw;
    }
    if (source.bookmarkValid(keep)) source.gotoBookmark(keep);
    source.enableControls();
    enableControls();
}

} // namespace db
