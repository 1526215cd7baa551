/*
 * Keeps a set of records in memory with a cursor, editing, filtering, sorting and cached updates.
 * rows_ owns the records, view_ points at those that are shown, in order, and cur_ is an index
 * into view_. Field reads go through activeValue, and writes land in buf_ until post stores them
 * in a row. With cached updates a changed row keeps its old values in orig until commitUpdates or
 * cancelUpdates. Calculation and filtering point calcRow_ and calcVals_ at another record for a
 * while and must put them back. Data sources are told through the notify methods, which hold back
 * while controls are disabled.
 */
#include "platform/db/DataSet.h"
#include "platform/db/VariantInfo.h"
#include "platform/db/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"
#include "platform/db/FieldLook.h"
#include "platform/db/FilterExpression.h"
#include "platform/db/Format.h"

#include <algorithm>
#include <QHash>
#include <QMutex>

namespace db {

namespace {
// Handed out by the readers that return a reference when a slot does not exist, so it has to
// outlive the call.
const QVariant kNull;

} // namespace

namespace {
// One per thread: a dataset reports to the watcher set on the thread that writes to it or destroys
// it.
thread_local DataSetWatcher* watcher = nullptr;

// Tells each data source of a copy of the list, so one that leaves meanwhile
// does not upset the loop; a short list is copied onto the stack.
template <typename Fn> void eachSource(const std::vector<DataSource*>& v, Fn fn) {
    const size_t n = v.size();
    if (n == 0) return;
    if (n <= 4) {
        DataSource* k[4];
        std::copy(v.begin(), v.end(), k);
        for (size_t i = 0; i < n; ++i) fn(k[i]);
        return;
    }
    const std::vector<DataSource*> k(v);
    for (DataSource* s : k) fn(s);
}
} // namespace

// Returns the watcher set before, so a caller can put it back when done and watchers can nest.
DataSetWatcher* DataSet::setWatcher(DataSetWatcher* w) {
    std::swap(w, watcher);
    return w;
}

void DataSet::noteWrite() {
    if (watcher) watcher->wrote(*this);
}

DataSet::DataSet() = default;

// ---------------------------------------------------------------- kept looks

namespace {

// By dataset, then by upper-case field name; a dataset's entry goes with it.
struct KeptLooks {
    // The map is shared by the datasets of the whole process, so each use of byDataSet takes this
    // lock first.
    QMutex lock;
    QHash<const DataSet*, QHash<QString, FieldLook>> byDataSet;
};

KeptLooks& keptLooks() {
    static KeptLooks k;
    return k;
}

FieldLook lookOf(const Field& f) {
    FieldLook l;
    if (f.displayLabel() != f.name()) l.label = f.displayLabel();
    l.displayFormat = f.displayFormat;
    l.editFormat = f.editFormat;
    l.visible = f.visible;
    l.displayWidth = f.displayWidth;
    return l;
}

void putLook(Field& f, const FieldLook& l) {
    f.setDisplayLabel(l.label);
    f.displayFormat = l.displayFormat;
    f.editFormat = l.editFormat;
    f.visible = l.visible;
    f.displayWidth = l.displayWidth;
}

// The look a field has when it is made.
bool plainLook(const Field& f) {
    return f.displayLabel() == f.name() && f.displayFormat.isEmpty() && f.editFormat.isEmpty() && f.visible &&
           f.displayWidth == 0;
}

// Called by close with the fields it drops. Looks that differ from the plain one are kept under
// the upper-case name, where applyLooks finds them when the next open makes a field of that name.
void keepLooks(const DataSet& ds, const std::vector<std::unique_ptr<Field>>& dropped) {
    if (dropped.empty()) return;
    KeptLooks& k = keptLooks();
    QMutexLocker g(&k.lock);
    auto it = k.byDataSet.find(&ds);
    for (const auto& f : dropped) {
        // a new field has the plain look already: it only replaces a look kept before
        if (plainLook(*f)) {
            if (it != k.byDataSet.end() && !it->isEmpty()) it->remove(f->name().toUpper());
            continue;
        }
        // The entry is made at the first look worth keeping, so a dataset with plain fields takes
        // no room in the map.
        if (it == k.byDataSet.end()) it = k.byDataSet.insert(&ds, {});
        it->insert(f->name().toUpper(), lookOf(*f));
    }
}

// Gives the fields that made says were just made the looks kept by their names.
template <typename Made> void applyLooks(const DataSet& ds, const std::vector<std::unique_ptr<Field>>& fields, Made made) {
    KeptLooks& k = keptLooks();
    QMutexLocker g(&k.lock);
    const auto it = k.byDataSet.constFind(&ds);
    if (it == k.byDataSet.constEnd()) return;
    for (const auto& f : fields) {
        if (!made(*f)) continue;
        const auto l = it->constFind(f->name().toUpper());
        if (l != it->constEnd()) putLook(*f, *l);
    }
}

} // namespace

// Changes the look of a field whether or not the field exists yet. The change starts from the
// field's present look, or else from the look kept for that name, and the result is kept in both
// cases. The field itself is updated after the lock is released.
void setFieldLook(DataSet& ds, const QString& name, const std::function<void(FieldLook&)>& change) {
    Field* f = ds.findField(name);
    KeptLooks& k = keptLooks();
    FieldLook l;
    {
        QMutexLocker g(&k.lock);
        auto& looks = k.byDataSet[&ds];
        const QString key = name.toUpper();
        l = f ? lookOf(*f) : looks.value(key);
        // Runs with the lock held, and QMutex is not recursive, so the callback must not call
        // setFieldLook or open or close a dataset.
        change(l);
        looks.insert(key, l);
    }
    if (f) putLook(*f, l);
}

DataSet::~DataSet() {
    {
        KeptLooks& k = keptLooks();
        QMutexLocker g(&k.lock);
        // The map is keyed by address: an entry left behind would pass its looks to a later
        // dataset created at the same place.
        k.byDataSet.remove(this);
    }
    // The derived part of the object is already destroyed here, so the watcher can use it as a
    // plain DataSet and no more.
    if (watcher) watcher->ended(*this);
    eachSource(sources_, [&](DataSource* s) { s->setDataSet(nullptr); });
}

// ---------------------------------------------------------------- fields

namespace {

// Agrees with QString::compare(..., Qt::CaseInsensitive): each code unit is case
// folded alone there too, so names that compare equal hash alike.
inline size_t foldedUnit(char16_t u) {
    if (u >= 0x80) {
        u = QChar::toCaseFolded(u);
        // Units that stay outside ASCII after folding share one hash value. That costs a few more
        // comparisons but cannot hide a match. The Kelvin sign U+212A folds to "k" and goes on as
        // ASCII, so it hashes like "K".
        if (u >= 0x80) return 0x80;
    }
    return (u >= 'A' && u <= 'Z') ? size_t(u) + 32 : size_t(u);
}

// Works on UTF-16 and Latin-1 units alike and gives the same hash for the same name, so a lookup
// by a Latin-1 literal needs no QString.
template <typename Unit> size_t nameHash(const Unit* p, qsizetype n) {
    size_t h = 1469598103934665603ull;
    for (qsizetype i = 0; i < n; ++i) h = (h ^ foldedUnit(char16_t(p[i]))) * 1099511628211ull;
    return h;
}

inline size_t nameHash(QStringView v) { return nameHash(v.utf16(), v.size()); }
inline size_t nameHash(QLatin1StringView v) {
    // Read as unsigned so that a byte such as 0xE9 widens to 0x00E9; as a signed char it would
    // become 0xFFE9.
    return nameHash(reinterpret_cast<const unsigned char*>(v.data()), v.size());
}

// QString::compare(..., Qt::CaseInsensitive) == 0 without the call where both
// sides are ASCII, as field names are: ASCII units fold to their lower case
// there too; any other unit that differs goes to the full comparison.
template <typename Unit> bool sameName(const QString& a, const Unit* p, qsizetype n) {
    if (a.size() != n) return false;
    const char16_t* q = reinterpret_cast<const char16_t*>(a.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = q[i], y = char16_t(p[i]);
        if (x == y) continue;
        if (x >= 0x80 || y >= 0x80) return false;  // decided below
        const char16_t lx = (x >= 'A' && x <= 'Z') ? char16_t(x + 32) : x;
        const char16_t ly = (y >= 'A' && y <= 'Z') ? char16_t(y + 32) : y;
        if (lx != ly) return false;
    }
    return true;
}
template <typename Unit> bool hasWide(const QString& a, const Unit* p, qsizetype n) {
    for (QChar c : a)
        if (c.unicode() >= 0x80) return true;
    for (qsizetype i = 0; i < n; ++i)
        if (char16_t(p[i]) >= 0x80) return true;
    return false;
}
inline bool sameName(const QString& a, QStringView n) {
    if (sameName(a, n.utf16(), n.size())) return true;
    return hasWide(a, n.utf16(), n.size()) && a.compare(n, Qt::CaseInsensitive) == 0;
}
inline bool sameName(const QString& a, QLatin1StringView n) {
    const auto* p = reinterpret_cast<const unsigned char*>(n.data());
    if (sameName(a, p, n.size())) return true;
    return hasWide(a, p, n.size()) && a.compare(n, Qt::CaseInsensitive) == 0;
}

} // namespace

// Open addressing with linear probing. The table size is a power of two, so the mask stands for a
// modulo: with 16 slots a hash of 31 starts at slot 15 and goes on at slot 0. An empty slot ends
// the search, and names are compared once the full hashes agree.
template <typename View> Field* DataSet::lookupField(View n) const {
    if (names_.empty()) return nullptr;
    const size_t h = nameHash(n), mask = names_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const NameSlot& s = names_[i];
        if (!s.field) return nullptr;
        if (s.hash == h && sameName(s.field->name_, n)) return s.field;
    }
}

Field* DataSet::findField(QStringView n) const { return lookupField(n); }
Field* DataSet::findField(QLatin1StringView n) const { return lookupField(n); }

void DataSet::fieldNotFound(const QString& n) const {
    throw Error(QStringLiteral("%1: '%2' alanı bulunamadı.").arg(name.isEmpty() ? QStringLiteral("Veri kümesi") : name, n));
}

Field& DataSet::fieldByName(QStringView n) const {
    Field* f = lookupField(n);
    if (!f) fieldNotFound(n.toString());
    return *f;
}

Field& DataSet::fieldByName(QLatin1StringView n) const {
    Field* f = lookupField(n);
    if (!f) fieldNotFound(QString(n));
    return *f;
}

// f must be in fields_ already, because a rebuild places the fields it finds there. A table of 16
// slots serves 8 fields; the ninth makes 18 > 16 and rebuilds it with 32.
void DataSet::indexName(Field* f) {
    // at most half full, so every probe ends at an empty slot
    if ((fields_.size()) * 2 > names_.size()) {
        rebuildNames();
        return;
    }
    placeName(f);
}

void DataSet::placeName(Field* f) {
    const size_t h = nameHash(QStringView(f->name_)), mask = names_.size() - 1;
    size_t i = h & mask;
    while (names_[i].field) i = (i + 1) & mask;
    names_[i] = {h, f};
}

void DataSet::rebuildNames() {
    // Doubling from 16 keeps the size a power of two, which the mask in lookupField and placeName
    // depends on.
    size_t cap = 16;
    while (cap < fields_.size() * 2) cap *= 2;
    names_.assign(cap, {});
    // in list order: of two names alike, the first is found
    for (const auto& f : fields_) placeName(f.get());
}

QStringList DataSet::fieldNames() const {
    QStringList r;
    for (const auto& f : fields_) r << f->name_;
    return r;
}

void DataSet::reindexFields() {
    for (size_t i = 0; i < fields_.size(); ++i) fields_[i]->index_ = static_cast<int>(i);
}

Field& DataSet::addField(const QString& n, FieldType t, int size, FieldKind k, int position) {
    if (active()) throw Error(QStringLiteral("Açık veri kümesine alan eklenemez: %1").arg(n));
    if (n.trimmed().isEmpty()) throw Error(QStringLiteral("Alan adı boş olamaz."));
    if (findField(n)) throw Error(QStringLiteral("Aynı adlı alan zaten var: %1").arg(n));
    auto f = std::unique_ptr<Field>(new Field(*this, n, t, size, k));
    Field* p = f.get();
    // A position from 0 to fieldCount() - 1 puts the new field before the one now there; any other
    // value appends it.
    if (position < 0 || position >= fieldCount()) fields_.push_back(std::move(f));
    else fields_.insert(fields_.begin() + position, std::move(f));
    reindexFields();
    indexName(p);
    return *p;
}

Field& DataSet::addFieldOnOpen(const QString& n, FieldType t, int size, int position) {
    Field& f = addField(n, t, size, FieldKind::Data, position);
    f.createdOnOpen_ = true;
    return f;
}

// Hands the dropped fields to the caller instead of destroying them, so close can read their looks
// and keep them alive until the listeners have been told.
std::vector<std::unique_ptr<Field>> DataSet::dropFieldsCreatedOnOpen() {
    fieldsCreatedOnOpen_ = false;
    std::vector<std::unique_ptr<Field>> dropped;
    // No field marked means that none was defined beforehand or the marks were not needed: the
    // whole list goes, and the name table and calcFields_ with it.
    if (std::none_of(fields_.begin(), fields_.end(), [](const auto& f) { return f->createdOnOpen_; })) {
        dropped = std::move(fields_);
        fields_.clear();
        names_.clear();
        calcFields_.clear();
        return dropped;
    }
    std::vector<std::unique_ptr<Field>> kept;
    // Both lists keep the field order. calcFields_ can stay as it is, because addFieldOnOpen makes
    // Data fields and those are not in it.
    for (auto& f : fields_) (f->createdOnOpen_ ? dropped : kept).push_back(std::move(f));
    fields_ = std::move(kept);
    reindexFields();
    rebuildNames();
    return dropped;
}

void DataSet::removeField(const QString& n) {
    if (active()) throw Error(QStringLiteral("Açık veri kümesinden alan çıkarılamaz: %1").arg(n));
    Field& f = fieldByName(n);
    // calcFields_ holds plain pointers, so the field has to leave it before the erase below
    // destroys the field.
    calcFields_.erase(std::remove(calcFields_.begin(), calcFields_.end(), &f), calcFields_.end());
    fields_.erase(fields_.begin() + f.index());
    reindexFields();
    // Emptying one slot would cut the probe path of names placed behind it, so the table is built
    // anew.
    rebuildNames();
}

Field& DataSet::replaceField(const QString& n, FieldType t, int size, FieldKind k) {
    Field& old = fieldByName(n);
    const int pos = old.index();
    // A copy is needed: removeField destroys the old field, and its name is used again afterwards.
    // The new field takes the same position and spelling, but handlers and formats set on the old
    // one are not carried over.
    const QString keep = old.name();
    removeField(keep);
    return addField(keep, t, size, k, pos);
}

void DataSet::clearFields() {
    if (active()) throw Error(QStringLiteral("Açık veri kümesinin alanları silinemez."));
    fields_.clear();
    names_.clear();
    calcFields_.clear();
}

// Gives each field a slot in the stored record, calculated and lookup fields included, since their
// results are stored with the row. calcFields_ follows the field order, which is also the order in
// which calculate fills lookup fields.
void DataSet::layoutFields() {
    reindexFields();
    slots_ = 0;
    calcFields_.clear();
    for (auto& f : fields_) {
        f->slot_ = slots_++;
        if (f->kind() != FieldKind::Data) calcFields_.push_back(f.get());
    }
}

// Splits a "A;B" list and skips empty parts, so an empty string gives an empty list; an unknown
// name throws through fieldByName.
std::vector<Field*> DataSet::fieldList(const QString& names) const {
    std::vector<Field*> r;
    for (const QString& n : names.split(';', Qt::SkipEmptyParts)) r.push_back(&fieldByName(n.trimmed()));
    return r;
}

// ---------------------------------------------------------------- values

DataSet::Row* DataSet::currentRow() const {
    if (cur_ < 0 || cur_ >= static_cast<int>(view_.size())) return nullptr;
    return view_[static_cast<size_t>(cur_)];
}

// Two small caches of unpacked values: 0 serves the current record, 1 serves rows read on the
// side, so a calculation or filter does not push out the current record. A cache is good for one
// row id and one stamp_. A reference into it holds until that cache turns to another row or is
// refilled after a store.
DataSet::Unpacked& DataSet::unpackedFor(const Row& r, int which) const {
    Unpacked& u = unpacked_[which];
    if (u.id != r.id || u.stamp != stamp_) {
        // the old values stay until overwritten: only `have` says what is read
        const auto n = static_cast<size_t>(r.values.size());
        if (u.values.size() != n) {
            u.values.assign(n, QVariant());
            u.have.assign(n, 0);
        } else {
            std::fill(u.have.begin(), u.have.end(), 0);
        }
        u.all = false;
        u.id = r.id;
        u.stamp = stamp_;
    }
    return u;
}

const std::vector<QVariant>& DataSet::unpackedOf(const Row& r, int which) const {
    Unpacked& u = unpackedFor(r, which);
    if (!u.all) {
        for (size_t i = 0; i < u.values.size(); ++i)
            if (!u.have[i]) u.values[i] = r.values.value(static_cast<int>(i));
        std::fill(u.have.begin(), u.have.end(), 1);
        u.all = true;
    }
    return u.values;
}

const QVariant& DataSet::unpackedValue(const Row& r, int which, size_t slot) const {
    Unpacked& u = unpackedFor(r, which);
    if (slot >= u.values.size()) return kNull;
    if (!u.have[slot]) {
        u.values[slot] = r.values.value(static_cast<int>(slot));
        u.have[slot] = 1;
    }
    return u.values[slot];
}

const std::vector<QVariant>& DataSet::valuesOf(const Row& r) const { return unpackedOf(r, 1); }

// Raising stamp_ makes both caches read again. Packed values changed without going through here
// would leave old values showing.
void DataSet::store(Row& r, const std::vector<QVariant>& values) {
    r.values.pack(values);
    ++stamp_;
}

// Picks where a field is read, first match wins: the values being calculated, the row that
// calcRow_ points at, the edit buffer, then the current record.
const QVariant& DataSet::activeValue(const Field& f) const {
    if (f.slot_ < 0) return kNull;
    const auto s = static_cast<size_t>(f.slot_);
    // In a lazy calculation calcVals_ holds just the calculated slots, so data fields are read
    // from calcRow_ instead.
    if (calcVals_ && !(calcLazy_ && f.kind() == FieldKind::Data)) return s < calcVals_->size() ? (*calcVals_)[s] : kNull;
    if (calcRow_) return unpackedValue(*calcRow_, 1, s);
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert || state_ == DataSetState::SetKey)
        return s < buf_.size() ? buf_[s] : kNull;
    Row* r = currentRow();
    return r ? unpackedValue(*r, 0, s) : kNull;
}

const QVariant* DataSet::oldValueOf(const Field& f) const {
    // A record being inserted has no old values; the null pointer tells that apart from an old
    // value that is null.
    if (f.slot_ < 0 || state_ == DataSetState::Insert) return nullptr;
    const auto s = static_cast<size_t>(f.slot_);
    // A calculation over values of their own (the edit buffer, a record being read).
    if (calcVals_ && !(calcRow_ && calcRow_->orig) && !(calcLazy_ && f.kind() == FieldKind::Data))
        return s < calcVals_->size() ? &(*calcVals_)[s] : nullptr;
    Row* r = calcRow_ ? calcRow_ : currentRow();
    if (!r) return nullptr;
    // While editing, the old value is the record as last stored, even if orig holds an earlier
    // one. Outside an edit, a row with cached changes answers from orig.
    if (r->orig && state_ != DataSetState::Edit) return s < r->orig->size() ? &(*r->orig)[s] : nullptr;
    if (s >= static_cast<size_t>(r->values.size())) return nullptr;
    return &unpackedValue(*r, calcRow_ ? 1 : 0, s);
}

void DataSet::storeValue(Field& f, const QVariant& v) {
    if (f.slot_ < 0) throw Error(QStringLiteral("%1 alanı açık bir veri kümesine bağlı değil.").arg(f.name()));
    const auto s = static_cast<size_t>(f.slot_);
    // Inside a calculation the value goes straight to the values being worked out, without
    // validation, onChange or notice. Data fields are refused, so a calculation cannot alter what
    // is stored.
    if (calcVals_ && state_ == DataSetState::CalcFields) {
        if (f.kind() == FieldKind::Data) {
            throw Error(QStringLiteral("Hesaplama sırasında veri alanı değiştirilemez: %1").arg(f.name()));
        }
        (*calcVals_)[s] = f.convert(v);
        return;
    }
    if (!(state_ == DataSetState::Edit || state_ == DataSetState::Insert || state_ == DataSetState::SetKey)) {
        throw Error(QStringLiteral("%1 düzenleme veya ekleme durumunda değil (%2 alanı).")
                        .arg(name.isEmpty() ? QStringLiteral("Veri kümesi") : name, f.name()));
    }
    // Key values are for searching and are not saved, so in SetKey state read-only and calculated
    // fields may be set too.
    if (f.readOnly && state_ != DataSetState::SetKey)
        throw Error(QStringLiteral("%1 alanı değiştirilemez.").arg(f.name()));
    if (f.kind() != FieldKind::Data && state_ != DataSetState::SetKey)
        throw Error(QStringLiteral("Hesaplanan alana değer atanamaz: %1").arg(f.name()));
    QVariant c = f.convert(v);
    if (f.onValidate && state_ != DataSetState::SetKey) {
        // The handler sees the new value in the buffer and may refuse it by throwing.
        QVariant keep = buf_[s];
        buf_[s] = c;
        try {
            f.onValidate(f);
        } catch (...) {
            buf_[s] = keep;
            throw;
        }
    }
    buf_[s] = std::move(c);
    if (state_ == DataSetState::SetKey) return;
    modified_ = true;
    // insertDefaults_ is above zero while the handlers of a new record run, so their writes set
    // modified_ but do not count as a change by the user.
    if (!insertDefaults_) changedSinceInsert_ = true;
    // Runs before the calculation, so values that the handler writes to other fields are in the
    // buffer when calculated fields are worked out.
    if (f.onChange) f.onChange(f);
    // Calculated fields follow the edit buffer.
    if (calcDeferred_) calcPending_ = true;
    else calculate(buf_);
    notifyRecordChanged(&f);
}

// Groups several writes so that calculation and notice happen once at the end. The count lets
// calls nest; the outermost one does the flush.
void DataSet::writeFields(const std::function<void()>& writes) {
    ++calcDeferred_;
    try {
        writes();
    } catch (...) {
        // Writes made before the failure stay in the buffer, so the calculated fields still catch
        // up with them. A second error from that is swallowed to let the first one reach the
        // caller.
        if (--calcDeferred_ == 0) {
            try {
                flushCalc();
            } catch (...) {
            }
        }
        throw;
    }
    if (--calcDeferred_ == 0) flushCalc();
}

// Copies fields from a record in the other dataset's view, as stored there and not as it may stand
// in that dataset's edit buffer. In each pair the first field is the target and the second the
// source. A row number outside the view writes nothing.
void DataSet::writeRow(const DataSet& Source, int row, const std::vector<std::pair<Field*, const Field*>>& pairs) {
    if (row < 0 || row >= static_cast<int>(Source.view_.size())) return;
    const PackedRecord& from = Source.view_[static_cast<size_t>(row)]->values;
    const bool writable = state_ == DataSetState::Edit || state_ == DataSetState::Insert;
    bool written = false;
    // the calculation and the listeners' notice follow at the end of the writes
    writeFields([&] {
        for (const auto& [t, s] : pairs) {
            // what only lands in the buffer goes there straight; the rest as setValue writes it
            const bool quiet = !t->onChange && !t->onValidate;
            const bool plain =
                writable && quiet && t->slot_ >= 0 && !t->readOnly && t->kind() == FieldKind::Data;
            if (s->slot_ < 0 || from.isNull(s->slot_)) {
                // Writing null over null changes nothing, so without handlers to call it is
                // skipped and causes no calculation.
                if (quiet && t->isNull()) continue;
                t->setValue(QVariant());
                continue;
            }
            if (!plain) {
                t->setValue(from.value(s->slot_));
                continue;
            }
            buf_[static_cast<size_t>(t->slot_)] = t->convert(from.value(s->slot_));
            // One mark per call is enough: the flush at the end of writeFields calculates and
            // notifies for all the direct writes together.
            if (!written) {
                written = true;
                modified_ = true;
                if (!insertDefaults_) changedSinceInsert_ = true;
                calcPending_ = true;
            }
        }
    });
}

void DataSet::flushCalc() {
    if (!calcPending_) return;
    calcPending_ = false;
    // The writes may have included a post or cancel. The buffer then no longer holds a record and
    // there is nothing to calculate.
    if (!editing()) return;
    calculate(buf_);
    notifyRecordChanged(nullptr);
}

// Reads what is stored in the view's row: values typed in an edit that is not posted do not show
// here, and no rows are fetched to reach the number.
QVariant DataSet::valueAt(int row, int fieldIndex) const {
    if (row < 0 || row >= static_cast<int>(view_.size())) return {};
    const Field& f = field(fieldIndex);
    if (f.slot_ < 0) return {};
    return view_[static_cast<size_t>(row)]->values.value(f.slot_);
}

// Lets fn read the fields of another row without moving the cursor or firing scroll events.
// calcRow_ is a plain pointer to that row, so fn must not close or reload the dataset.
void DataSet::withRow(int row, const std::function<void()>& fn) {
    if (row < 0 || row >= static_cast<int>(view_.size())) return;
    Row* keep = calcRow_;
    std::vector<QVariant>* keepVals = calcVals_;
    calcRow_ = view_[static_cast<size_t>(row)];
    // calcVals_ comes before calcRow_ in activeValue, so it has to be out of the way for the row
    // to be seen. The saved values allow calls from within a calculation.
    calcVals_ = nullptr;
    try {
        fn();
    } catch (...) {
        calcRow_ = keep;
        calcVals_ = keepVals;
        throw;
    }
    calcRow_ = keep;
    calcVals_ = keepVals;
}

void DataSet::calculate(Row& r) {
    if (!onCalcFields && calcFields_.empty()) return;
    // the handler reads the row's data fields where they are stored; only the
    // calculated slots take new values, in an all-null list kept per thread
    // (a handler may calculate rows of its own)
    thread_local std::vector<std::vector<QVariant>> spare;
    std::vector<QVariant> values;
    if (!spare.empty()) {
        values = std::move(spare.back());
        spare.pop_back();
    }
    values.resize(static_cast<size_t>(slots_));
    calculate(values, &r, true);
    // Nulls the calculated slots again and returns the list to spare on each way out from here,
    // which keeps the spare lists all null. If the calculation itself throws, this guard does not
    // exist yet and the list is simply freed.
    struct Back {
        std::vector<QVariant>& v;
        const std::vector<Field*>& calc;
        ~Back() {
            for (const Field* f : calc)
                if (static_cast<size_t>(f->slot_) < v.size()) v[static_cast<size_t>(f->slot_)] = QVariant();
            spare.push_back(std::move(v));
        }
    } back{values, calcFields_};
    // a row whose calculated values came out as they were (a fetched row the
    // handler left empty) needs no packing again
    for (const Field* f : calcFields_) {
        const auto s = static_cast<size_t>(f->slot_);
        // read from the record itself: a fresh row needs no unpacked copy for this
        const QVariant was = r.values.value(static_cast<int>(s));
        // Null is compared on its own because a null string and an empty one compare equal. One
        // difference is enough to repack the record with all its calculated values.
        if (!(values[s] == was) || isNullValue(values[s]) != isNullValue(was)) {
            std::vector<QVariant> all = valuesOf(r);
            for (const Field* c : calcFields_) {
                const auto k = static_cast<size_t>(c->slot_);
                all[k] = std::move(values[k]);
            }
            store(r, all);
            return;
        }
    }
}

// Works out the calculated fields in values. Field reads and writes are redirected there by
// calcVals_ and the CalcFields state, and the former settings are kept in locals so that
// calculations can nest.
void DataSet::calculate(std::vector<QVariant>& values, Row* row, bool lazy) {
    if (!onCalcFields && calcFields_.empty()) return;
    Row* keepRow = calcRow_;
    std::vector<QVariant>* keepVals = calcVals_;
    const bool keepLazy = calcLazy_;
    const DataSetState keepState = state_;
    calcRow_ = row;
    calcVals_ = &values;
    calcLazy_ = lazy && row;
    state_ = DataSetState::CalcFields;
    try {
        for (Field* f : calcFields_) {
            auto s = static_cast<size_t>(f->slot_);
            // Cleared first, so a field the handler leaves alone ends up null and does not keep
            // its last result.
            values[s] = QVariant();
            if (f->kind() == FieldKind::Lookup && f->lookupDataSet && f->lookupDataSet->active()) {
                QVariantList keys;
                bool anyNull = false;
                for (Field* k : fieldList(f->keyFields)) {
                    // Read through value(), so a key may itself be a lookup field, provided it
                    // stands earlier in the field list and has been filled already.
                    keys << k->value();
                    anyNull = anyNull || keys.back().isNull();
                }
                // A null key gives a null result. Searching with it could find a record whose key
                // is null, because matches takes two nulls as equal.
                if (!anyNull) values[s] = f->lookupDataSet->lookup(f->lookupKeyFields, keys, f->lookupResultField);
            }
        }
        // Runs after the lookup fields, so the handler can use their results.
        if (onCalcFields) onCalcFields(*this);
    } catch (...) {
        calcRow_ = keepRow;
        calcVals_ = keepVals;
        calcLazy_ = keepLazy;
        // a handler that closed the dataset leaves it closed
        if (state_ != DataSetState::Inactive) state_ = keepState;
        throw;
    }
    calcRow_ = keepRow;
    calcVals_ = keepVals;
    calcLazy_ = keepLazy;
    state_ = keepState;
}

// ---------------------------------------------------------------- open and close

void DataSet::doBeforeOpen() {
    if (beforeOpen) beforeOpen(*this);
}

void DataSet::doAfterOpen() {
    if (afterOpen) afterOpen(*this);
}

void DataSet::doBeforePost() {
    if (beforePost) beforePost(*this);
}

void DataSet::doAfterPost() {
    if (afterPost) afterPost(*this);
}

void DataSet::doBeforeScroll() {
    if (beforeScroll) beforeScroll(*this);
}

void DataSet::doAfterScroll() {
    if (afterScroll) afterScroll(*this);
}

void DataSet::doBeforeRefresh() {
    if (beforeRefresh) beforeRefresh(*this);
}

void DataSet::open() {
    if (active()) return;
    doBeforeOpen();
    clearRows();
    // Starts as fully read; ensureRow and fetchMore call fetchRows only when this has been set to
    // false since.
    allFetched_ = true;
    try {
        doOpen();
        if (filtered_ && !filterText_.trimmed().isEmpty() && !filterExpr_)
            filterExpr_ = std::make_unique<FilterExpression>(filterText_, *this);
    } catch (...) {
        clearRows();
        try {
            // The dataset is still inactive here, so what doOpen has set up is closed directly. An
            // error from that is dropped in favour of the one that made the open fail.
            doClose();
        } catch (...) {
        }
        if (fieldsCreatedOnOpen_) dropFieldsCreatedOnOpen();
        throw;
    }
    if (fieldsCreatedOnOpen_) {
        // all fields are default ones unless some were defined beforehand
        const bool mixed = std::any_of(fields_.begin(), fields_.end(), [](const auto& f) { return f->createdOnOpen_; });
        // Done before the sources hear of the open, so controls that build their columns then find
        // the labels, widths and formats in place.
        applyLooks(*this, fields_, [mixed](const Field& f) { return !mixed || f.createdOnOpen_; });
    }
    // Has to come before the sort, which reads the remaining rows through fetchAll, and that
    // demands an active dataset.
    state_ = DataSetState::Browse;
    if (!indexFieldNames_.isEmpty() || !indexName_.isEmpty()) sortView();
    resetPosition();
    eachSource(sources_, [&](DataSource* s) { s->notifyActive(); });
    doAfterOpen();
    doAfterScroll();
}

void DataSet::close() {
    if (!active()) return;
    // The last point at which an edit can still be posted or the close refused by throwing. After
    // it the edit buffer is dropped unsaved.
    if (beforeClose) beforeClose(*this);
    // Set directly and not through setState, because the sources are to hear of the close once
    // rows and fields are out of the dataset.
    state_ = DataSetState::Inactive;
    buf_.clear();
    modified_ = false;
    changedSinceInsert_ = false;
    insertPos_ = -1;
    try {
        doClose();
    } catch (...) {
        clearRows();
        throw;
    }
    clearRows();
    filterExpr_.reset();
    // listeners still hold the dropped fields while they hear of the close
    std::vector<std::unique_ptr<Field>> dropped;
    if (fieldsCreatedOnOpen_) dropped = dropFieldsCreatedOnOpen();
    keepLooks(*this, dropped);
    if (quietClose_) {
        // In a reopen the sources are not told of the close, so they may still point at these
        // fields. They are held until the open has told them of the new ones.
        for (auto& f : dropped) heldDropped_.push_back(std::move(f));
    } else {
        eachSource(sources_, [&](DataSource* s) { s->notifyActive(); });
    }
    if (afterClose) afterClose(*this);
}

// Closes and opens again as one step for the sources: they get the notice of the open and none of
// the close. between runs while the dataset is closed, for example to change its settings. On a
// dataset that was closed it is a plain open.
void DataSet::reopen(const std::function<void()>& between) {
    const bool wasActive = active();
    try {
        if (wasActive) {
            quietClose_ = true;
            close();
            quietClose_ = false;
        }
        if (between) between();
        open();
    } catch (...) {
        // a closed dataset that did not open again: its sources hear of the close
        quietClose_ = false;
        if (wasActive && !active()) eachSource(sources_, [&](DataSource* s) { s->notifyActive(); });
        heldDropped_.clear();
        throw;
    }
    heldDropped_.clear();
}

// Raising generation_ lets post notice that rows were replaced during afterPost, which makes its
// saved row pointer useless. view_ and deletedRows_ hold plain pointers into rows_ and are emptied
// with it.
void DataSet::clearRows() {
    ++generation_;
    dropped_ = 0;
    view_.clear();
    rows_.clear();
    deletedRows_.clear();
    cur_ = -1;
    eof_ = bof_ = true;
}

// Goes to the first record without scroll events. bof_ is set even when there is a record, as the
// cursor has not moved yet.
void DataSet::resetPosition() {
    ensureRow(0);
    cur_ = view_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = view_.empty();
}

RecordPacker& DataSet::packer() {
    packer_.begin(slots_);
    return packer_;
}

// Finishes the record that was filled in the packer since the last packer() call. Ids rise in the
// order of reading; natural order and dropBehind both rely on that.
void DataSet::addFetchedRow() {
    auto r = std::make_unique<Row>();
    packer_.finish(r->values);
    r->id = nextId_++;
    rows_.push_back(std::move(r));
    Row& row = *rows_.back();
    // Calculated before the filter is asked, since the filter may use calculated fields.
    calculate(row);
    // A row that is refused stays in rows_, so a later change of filter can show it without
    // reading it again.
    if (accepts(row)) view_.push_back(&row);
}

void DataSet::addFetchedRow(const std::vector<QVariant>& values) {
    RecordPacker& p = packer();
    for (size_t i = 0; i < values.size() && i < static_cast<size_t>(slots_); ++i)
        p.setVariant(static_cast<int>(i), values[i]);
    addFetchedRow();
}

// Makes room for n more rows. With 1000 rows in a capacity of 1000 and n = 64 it reserves 2000,
// not 1064.
void DataSet::reserveRows(size_t n) {
    // room grows by doubling: an exact reserve per batch would move every row again
    const auto grow = [n](auto& v) {
        const size_t need = v.size() + n;
        if (need > v.capacity()) v.reserve(std::max(need, v.capacity() * 2));
    };
    grow(rows_);
    grow(view_);
}

bool DataSet::accepts(Row& r) {
    if (!filtered_) return true;
    if (!filterExpr_ && !onFilterRecord) return true;
    Row* keep = calcRow_;
    std::vector<QVariant>* keepVals = calcVals_;
    // Field reads now see this row instead of the cursor's, in the expression as well as in
    // onFilterRecord. The old values are put back on a throw too.
    calcRow_ = &r;
    calcVals_ = nullptr;
    bool ok = true;
    try {
        if (filterExpr_)
            ok = filterExpr_->evaluate([](const Field& f) { return f.value(); }, filterCaseInsensitive);
        // Asked just about rows the expression let through, and ok is true on entry, so a handler
        // that does nothing accepts the row.
        if (ok && onFilterRecord) onFilterRecord(*this, ok);
    } catch (...) {
        calcRow_ = keep;
        calcVals_ = keepVals;
        throw;
    }
    calcRow_ = keep;
    calcVals_ = keepVals;
    return ok;
}

// Builds the view again from rows_ with the present filter and order. It covers rows already read,
// so callers that need the rest call fetchAll first.
void DataSet::rebuildView() {
    Row* keep = currentRow();
    view_.clear();
    for (auto& r : rows_)
        if (r->status != UpdateStatus::Deleted && accepts(*r)) view_.push_back(r.get());
    sortView();
    auto it = std::find(view_.begin(), view_.end(), keep);
    // The cursor follows its record to the new place, or goes to the first one if that record is
    // no longer shown.
    cur_ = it != view_.end() ? static_cast<int>(it - view_.begin()) : (view_.empty() ? -1 : 0);
    bof_ = cur_ <= 0;
    eof_ = view_.empty();
}

// Tells whether view_ has a row at pos, reading more if needed. It loops because the filter may
// refuse a whole batch. With 100 rows shown, pos 100 asks for 64 more and pos 499 asks for 400. A
// fetch that brings nothing marks the end.
bool DataSet::ensureRow(int pos) {
    while (pos >= static_cast<int>(view_.size()) && !allFetched_) {
        if (!fetchRows(std::max(64, pos + 1 - static_cast<int>(view_.size())))) allFetched_ = true;
    }
    return pos >= 0 && pos < static_cast<int>(view_.size());
}

void DataSet::fetchAll() {
    checkActive();
    if (allFetched_) return;
    fetchRows(-1);
    allFetched_ = true;
}

// Returns how many rows were added to the view. The filter can make that 0 although rows were
// read, so 0 does not mean the end.
int DataSet::fetchMore(int n) {
    checkActive();
    const int before = static_cast<int>(view_.size());
    if (!allFetched_ && !fetchRows(n)) allFetched_ = true;
    return static_cast<int>(view_.size()) - before;
}

void DataSet::refresh() {
    checkActive();
    checkBrowseMode();
    if (cached_ && updatesPending())
        throw Error(QStringLiteral("Bekleyen değişiklikler var; yenilemeden önce uygulanmalı ya da iptal edilmeli."));
    doBeforeRefresh();
    doRefresh();
    notifyDataSetChanged();
    if (afterRefresh) afterRefresh(*this);
}

// Works on the rows in memory: calculates them again, then filters and sorts.
void DataSet::doRefresh() {
    for (auto& r : rows_) calculate(*r);
    rebuildView();
}

// ---------------------------------------------------------------- state

void DataSet::checkActive() const {
    if (!active()) {
        throw Error(QStringLiteral("%1 kapalı; bu işlem yapılamaz.")
                        .arg(name.isEmpty() ? QStringLiteral("Veri kümesi") : name));
    }
}

// Going inactive is passed on even with controls disabled; other states are noted and told by
// enableControls.
void DataSet::setState(DataSetState s) {
    if (state_ == s) return;
    state_ = s;
    // With controls disabled the links hear the state when they come back.
    if (disabled_ && s != DataSetState::Inactive) {
        changedWhileDisabled_ = true;
        return;
    }
    eachSource(sources_, [&](DataSource* src) { src->notifyState(); });
}

// Ends a key entry or an edit before something else happens to the cursor. A post that fails
// throws from here and so stops the caller's move, sort or filter.
void DataSet::checkBrowseMode() {
    checkActive();
    if (state_ == DataSetState::SetKey) {
        setState(DataSetState::Browse);
        buf_.clear();
        return;
    }
    if (!editing()) return;
    // Controls hand over text still being typed. This can set modified_, so it has to come before
    // the choice between post and cancel.
    eachSource(sources_, [&](DataSource* s) { s->notifyUpdateData(); });
    if (modified_) post();
    else cancel();
}

// ---------------------------------------------------------------- navigation

void DataSet::notifyScrolled() {
    if (disabled_) {
        changedWhileDisabled_ = true;
        return;
    }
    eachSource(sources_, [&](DataSource* s) { s->notifyScrolled(); });
}

// A null field means that the whole record may have changed.
void DataSet::notifyRecordChanged(Field* f) {
    if (disabled_) {
        changedWhileDisabled_ = true;
        return;
    }
    eachSource(sources_, [&](DataSource* s) { s->notifyRecordChanged(f); });
}

void DataSet::notifyDataSetChanged() {
    if (disabled_) {
        changedWhileDisabled_ = true;
        return;
    }
    eachSource(sources_, [&](DataSource* s) { s->notifyDataSetChanged(); });
}

// Common path of the cursor moves: settles an edit, fires beforeScroll, moves, and tells listeners
// if the cursor is on another record. Records are compared, not positions, so a move that stays
// put gives no afterScroll.
void DataSet::doScroll(const std::function<void()>& move) {
    checkBrowseMode();
    doBeforeScroll();
    Row* before = currentRow();
    move();
    if (currentRow() != before) {
        notifyScrolled();
        doAfterScroll();
    }
}

// A forward-only dataset frees the records behind the cursor. With cur_ = 5 and dropped_ = 0 it
// ends with cur_ = 0 and dropped_ = 5, so recNo() is 6 before and after.
void DataSet::dropBehind() {
    if (!unidirectional || cur_ < 1) return;
    const quint64 keepId = view_[static_cast<size_t>(cur_)]->id;
    dropped_ += cur_;
    view_.erase(view_.begin(), view_.begin() + cur_);
    cur_ = 0;
    // rows_ also holds rows the filter refused, so the cut is made by id and not by count; it
    // needs rows_ in rising id order.
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const auto& r) { return r->id >= keepId; });
    rows_.erase(rows_.begin(), it);
}

// Record numbers up to dropped_ are gone: with 5 dropped, record 6 is the first that can still be
// reached.
void DataSet::checkBackward(int targetRecNo) const {
    if (unidirectional && targetRecNo <= dropped_)
        throw Error(QStringLiteral("%1 yalnız ileri doğru okunabilir.")
                        .arg(name.isEmpty() ? QStringLiteral("Veri kümesi") : name));
}

void DataSet::first() {
    checkBackward(1);
    doScroll([&] {
        ensureRow(0);
        cur_ = view_.empty() ? -1 : 0;
        bof_ = true;
        eof_ = view_.empty();
    });
}

void DataSet::last() {
    doScroll([&] {
        fetchAll();
        cur_ = static_cast<int>(view_.size()) - 1;
        // The cursor stays on the last record while eof_ is set, so a loop that runs until the end
        // stops here.
        eof_ = true;
        bof_ = view_.empty();
        dropBehind();
    });
}

// Returns the distance really moved, negative when going back, which is shorter than asked at
// either end. Even a distance of 0 first settles an edit.
int DataSet::moveBy(int distance) {
    checkBrowseMode();
    if (distance == 0) return 0;
    // Held to record 1, because going back past the start stops there: from record 3 a move of -5
    // is checked as record 1.
    if (distance < 0) checkBackward(std::max(1, recNo() + distance));
    int moved = 0;
    doScroll([&] {
        if (distance > 0) {
            if (view_.empty()) { eof_ = true; return; }
            while (moved < distance) {
                if (!ensureRow(cur_ + 1)) {
                    // eof_ is set by trying to go beyond the last record; the cursor remains on
                    // it.
                    eof_ = true;
                    break;
                }
                ++cur_;
                ++moved;
            }
            if (moved) bof_ = false;
            dropBehind();
        } else {
            if (view_.empty() || cur_ <= 0) { bof_ = true; return; }
            while (moved > distance && cur_ > 0) {
                --cur_;
                --moved;
            }
            // Reaching the first record exactly does not set bof_, trying to pass it does: from
            // the third record -2 leaves it alone, while -3 moves two and sets it.
            if (moved > distance) bof_ = true;
            eof_ = false;
            if (cur_ == 0 && moved > distance) bof_ = true;
        }
    });
    return moved;
}

void DataSet::next() {
    checkActive();
    // An edit at the end still goes on to moveBy, which posts it.
    if (eof_ && !editing()) return;
    moveBy(1);
}

void DataSet::prior() {
    checkActive();
    if (bof_ && !editing()) return;
    moveBy(-1);
}

// A record being inserted counts as one. Otherwise up to one shown row is needed, so it may fetch
// but does not read everything.
bool DataSet::isEmpty() {
    checkActive();
    if (state_ == DataSetState::Insert) return false;
    ensureRow(0);
    return view_.empty();
}

// Counts from 1 and includes the records dropped behind; 0 means closed or no current record.
int DataSet::recNo() const {
    if (!active()) return 0;
    if (state_ == DataSetState::Insert) return dropped_ + insertPos_ + 1;
    return cur_ < 0 ? 0 : dropped_ + cur_ + 1;
}

// A number beyond the last record, or below 1, leaves the cursor where it is without an error.
void DataSet::setRecNo(int n) {
    checkActive();
    checkBackward(n);
    doScroll([&] {
        if (ensureRow(n - 1 - dropped_)) {
            cur_ = n - 1 - dropped_;
            bof_ = eof_ = false;
            dropBehind();
        }
    });
}

// Has to read the remaining rows to count them, which is slow for a large result. Rows the filter
// hides are not counted.
int DataSet::recordCount() {
    if (!active()) return 0;
    fetchAll();
    return dropped_ + static_cast<int>(view_.size());
}

// Holds the row's id and not its position, so it stays good when the view is sorted or filtered
// again. clearRows does not restart the ids, so a bookmark from before a reload does not land on
// another row.
Bookmark DataSet::bookmark() const {
    Row* r = currentRow();
    return r ? Bookmark{r->id} : Bookmark{};
}

bool DataSet::bookmarkValid(const Bookmark& b) const {
    if (!b.valid()) return false;
    return std::any_of(view_.begin(), view_.end(), [&](Row* r) { return r->id == b.id; });
}

void DataSet::gotoBookmark(const Bookmark& b) {
    checkActive();
    auto it = std::find_if(view_.begin(), view_.end(), [&](Row* r) { return r->id == b.id; });
    if (it == view_.end()) throw Error(QStringLiteral("Kayıt bulunamadı (yer imi geçersiz)."));
    doScroll([&] {
        cur_ = static_cast<int>(it - view_.begin());
        bof_ = eof_ = false;
    });
}

// ---------------------------------------------------------------- locate and lookup

bool DataSet::matches(Row& r, const std::vector<Field*>& fs, const QVariantList& vals, LocateOptions o) {
    for (size_t i = 0; i < fs.size(); ++i) {
        const QVariant v = r.values.value(fs[i]->slot_);
        const QVariant& w = vals[static_cast<int>(i)];
        // Null matches null and nothing else.
        if (v.isNull() || w.isNull()) {
            if (v.isNull() != w.isNull()) return false;
            continue;
        }
        // Compared as text if either side is text, so the string "12" finds the number 12.
        // partialKey and caseInsensitive have an effect just here.
        if (fs[i]->isText() || w.metaType().id() == QMetaType::QString) {
            QString a = v.toString(), b = w.toString();
            if (o.caseInsensitive) { a = upperTr(a); b = upperTr(b); }
            if (o.partialKey ? !a.startsWith(b) : a != b) return false;
            continue;
        }
        if (compareValues(v, w, false) != 0) return false;
    }
    return true;
}

// Walks the view from the start and fetches as it goes, so a search without a hit reads the whole
// result. Returns the index in view_, or -1.
int DataSet::findRow(const std::vector<Field*>& fs, const QVariantList& vals, LocateOptions o) {
    if (vals.size() != static_cast<int>(fs.size()))
        throw Error(QStringLiteral("Arama alanlarının ve değerlerinin sayısı uyuşmuyor."));
    for (int i = 0;; ++i) {
        if (!ensureRow(i)) return -1;
        if (matches(*view_[static_cast<size_t>(i)], fs, vals, o)) return i;
    }
}

// Sets the cursor without events: on the record with these key values, or else near the old record
// number. With a fallback of 10 and 7 rows left it takes min(9, 6) = 6, the last row.
void DataSet::relocate(const std::vector<Field*>& fs, const QVariantList& values, int fallbackRecNo) {
    int pos = fs.empty() ? -1 : findRow(fs, values, {});
    if (pos < 0) {
        ensureRow(fallbackRecNo - 1);
        pos = std::min(fallbackRecNo - 1, static_cast<int>(view_.size()) - 1);
    }
    cur_ = view_.empty() ? -1 : std::max(0, pos);
    bof_ = cur_ <= 0;
    eof_ = view_.empty();
}

bool DataSet::locate(const QString& fields, const QVariantList& values, LocateOptions o) {
    // Comes before the search because posting an edit can sort the view again and shift positions.
    // The edit is therefore posted even if nothing is found.
    checkBrowseMode();
    auto fs = fieldList(fields);
    int pos = findRow(fs, values, o);
    if (pos < 0) return false;
    doScroll([&] {
        cur_ = pos;
        bof_ = eof_ = false;
    });
    return true;
}

bool DataSet::locate(const QString& fields, const QVariant& value, LocateOptions o) {
    return locate(fields, QVariantList{value}, o);
}

// Does not move the cursor or touch an edit. One result field gives its value, several give a list
// in the order named, and no match gives an invalid QVariant.
QVariant DataSet::lookup(const QString& keyFields, const QVariantList& values, const QString& resultFields) {
    checkActive();
    auto fs = fieldList(keyFields);
    int pos = findRow(fs, values, {});
    if (pos < 0) return {};
    Row* r = view_[static_cast<size_t>(pos)];
    auto rs = fieldList(resultFields);
    if (rs.size() == 1) return r->values.value(rs[0]->slot_);
    QVariantList out;
    for (Field* f : rs) out << r->values.value(f->slot_);
    return out;
}

// ---------------------------------------------------------------- editing

void DataSet::beginInsert(bool append) {
    checkBrowseMode();
    if (beforeInsert) beforeInsert(*this);
    doBeforeScroll();
    if (append) fetchAll();
    // insert puts the record before the current one; append, or a dataset without a current
    // record, puts it at the end. The row itself is created in post.
    insertPos_ = append || cur_ < 0 ? static_cast<int>(view_.size()) : cur_;
    buf_.clear();
    buf_.resize(static_cast<size_t>(slots_));  // nulls
    modified_ = false;
    changedSinceInsert_ = false;
    setState(DataSetState::Insert);
    // the new record's defaults: what these handlers write is no change of the user's
    struct Defaults {
        int& n;
        explicit Defaults(int& c) : n(c) { ++n; }
        ~Defaults() { --n; }
    };
    {
        Defaults d(insertDefaults_);
        try {
            if (onNewRecord) onNewRecord(*this);
            // a record written inside writeFields is calculated when its writes are in
            if (calcDeferred_) calcPending_ = true;
            else calculate(buf_);
        } catch (...) {
            // An abort in onNewRecord leaves the dataset as it was.
            buf_.clear();
            insertPos_ = -1;
            modified_ = false;
            setState(DataSetState::Browse);
            throw;
        }
    }
    eof_ = bof_ = false;
    notifyDataSetChanged();
    // Raised once more, so what afterInsert and afterScroll write counts as defaults too.
    Defaults d(insertDefaults_);
    if (afterInsert) afterInsert(*this);
    doAfterScroll();
}

void DataSet::append() { beginInsert(true); }
void DataSet::insert() { beginInsert(false); }

void DataSet::edit() {
    checkActive();
    if (editing()) return;
    checkBrowseMode();
    // With no record to edit, a new one is started instead.
    if (isEmpty()) {
        insert();
        return;
    }
    if (beforeEdit) beforeEdit(*this);
    // The buffer is a copy; the row keeps its stored values until post, so cancel has nothing to
    // restore in it.
    buf_ = valuesOf(*currentRow());
    modified_ = false;
    setState(DataSetState::Edit);
    notifyRecordChanged(nullptr);
    if (afterEdit) afterEdit(*this);
}

// With an order set, pos is a first guess: the sort moves the row to its place, and the cursor is
// then looked up by the row pointer.
void DataSet::placeInView(Row* r, int pos) {
    pos = std::clamp(pos, 0, static_cast<int>(view_.size()));
    view_.insert(view_.begin() + pos, r);
    cur_ = pos;
    if (!indexFieldNames_.isEmpty() || !indexName_.isEmpty()) {
        sortView();
        cur_ = static_cast<int>(std::find(view_.begin(), view_.end(), r) - view_.begin());
    }
}

void DataSet::post() {
    checkActive();
    if (state_ == DataSetState::SetKey) {
        checkBrowseMode();
        return;
    }
    if (!editing()) return;
    eachSource(sources_, [&](DataSource* s) { s->notifyUpdateData(); });
    doBeforePost();
    // Checked after beforePost, so that handler can still fill required fields. A throw here
    // leaves the edit open with its buffer.
    for (const auto& f : fields_) {
        if (f->required && f->kind() == FieldKind::Data && !f->readOnly &&
            isNullValue(buf_[static_cast<size_t>(f->slot_)])) {
            throw Error(QStringLiteral("%1 alanına bir değer girilmelidir.").arg(f->displayLabel()));
        }
    }
    const bool inserting = state_ == DataSetState::Insert;
    // What an afterPost failure returns to; an insert leaves the buffer as it
    // was typed, so it is taken over once the record is stored.
    std::vector<QVariant> typed;
    if (!inserting) typed = buf_;
    const int oldCur = cur_, oldInsertPos = insertPos_;
    Row* posted = inserting ? nullptr : currentRow();
    const std::vector<QVariant> oldValues = posted ? valuesOf(*posted) : std::vector<QVariant>();
    const UpdateStatus oldStatus = posted ? posted->status : UpdateStatus::Unmodified;
    const bool hadOrig = posted && posted->orig;
    // Goes round again when onPostError asks for a retry; a successful write leaves it by the
    // break.
    for (;;) {
        try {
            if (inserting) {
                auto r = std::make_unique<Row>();
                r->id = nextId_++;
                Row* p = r.get();
                if (cached_) r->status = UpdateStatus::Inserted;
                if (cached_ || rowsAreStore()) {
                    // nothing is written: the buffer itself is calculated and stored
                    calculate(buf_, p);
                    store(*p, buf_);
                } else {
                    // doPostRecord works on a copy and may change it, for instance to what was
                    // really stored. If it throws, the buffer still holds what was typed.
                    std::vector<QVariant> values = buf_;
                    doPostRecord(values, nullptr);
                    calculate(values, p);
                    store(*p, values);
                }
                posted = p;
                rows_.push_back(std::move(r));
                placeInView(p, insertPos_);
            } else {
                Row* r = currentRow();
                if (cached_) {
                    // orig is taken at the first change only, so after several edits it still
                    // holds the values from before them. A row with status Inserted keeps that
                    // status.
                    if (r->status == UpdateStatus::Unmodified) {
                        r->orig = std::make_unique<std::vector<QVariant>>(valuesOf(*r));
                        r->status = UpdateStatus::Modified;
                    }
                } else {
                    std::vector<QVariant> newValues = buf_;
                    const std::vector<QVariant> old = valuesOf(*r);
                    doPostRecord(newValues, &old);
                    buf_ = newValues;
                }
                std::vector<QVariant> values = buf_;
                calculate(values, r);
                store(*r, values);
                if (!indexFieldNames_.isEmpty() || !indexName_.isEmpty()) {
                    sortView();
                    cur_ = static_cast<int>(std::find(view_.begin(), view_.end(), r) - view_.begin());
                }
            }
            break;
        } catch (const Error& e) {
            ErrorAction a = ErrorAction::Fail;
            if (onPostError) onPostError(*this, e, a);
            if (a == ErrorAction::Retry) continue;
            if (a == ErrorAction::Abort) Abort();
            throw;
        }
    }
    if (inserting) typed = std::move(buf_);
    buf_.clear();
    insertPos_ = -1;
    modified_ = false;
    // Kept aside so that a failing afterPost can bring the flag back with the buffer.
    const bool changed = changedSinceInsert_;
    changedSinceInsert_ = false;
    setState(DataSetState::Browse);
    // A record that no longer passes the filter leaves the view.
    if (filtered_) {
        Row* r = currentRow();
        if (r && !accepts(*r)) {
            view_.erase(view_.begin() + cur_);
            if (cur_ >= static_cast<int>(view_.size())) cur_ = static_cast<int>(view_.size()) - 1;
        }
    }
    eof_ = view_.empty();
    bof_ = cur_ <= 0;
    notifyDataSetChanged();
    // If this number changes during afterPost, the rows were cleared and posted no longer points
    // at a live row.
    const quint64 generation = generation_;
    try {
        doAfterPost();
    } catch (...) {
        // The write is rolled back with the failure: the record shows what it
        // showed before, the buffer what was typed. A reload inside afterPost
        // has already brought the stored rows.
        if (generation == generation_) {
            if (inserting) {
                std::erase(view_, posted);
                std::erase_if(rows_, [posted](const std::unique_ptr<Row>& r) { return r.get() == posted; });
            } else {
                store(*posted, oldValues);
                posted->status = oldStatus;
                if (!hadOrig) posted->orig.reset();
                // The filter may have taken the record out of the view above, so it is put back
                // near its old place before the cursor looks for it.
                if (std::find(view_.begin(), view_.end(), posted) == view_.end())
                    view_.insert(view_.begin() + std::clamp(oldCur, 0, static_cast<int>(view_.size())), posted);
                if (!indexFieldNames_.isEmpty() || !indexName_.isEmpty()) sortView();
                cur_ = static_cast<int>(std::find(view_.begin(), view_.end(), posted) - view_.begin());
            }
            if (inserting) cur_ = oldCur;
        }
        cur_ = std::min(cur_, static_cast<int>(view_.size()) - 1);
        insertPos_ = inserting ? std::clamp(oldInsertPos, 0, static_cast<int>(view_.size())) : -1;
        buf_ = typed;
        // Makes a later move post this record again instead of cancelling it.
        modified_ = true;
        changedSinceInsert_ = changed;
        eof_ = bof_ = false;
        setState(inserting ? DataSetState::Insert : DataSetState::Edit);
        notifyDataSetChanged();
        throw;
    }
    // the next record's buffer takes the room of this one
    if (inserting && buf_.capacity() == 0) {
        // clear() keeps the allocated room, so adding many records does not allocate a buffer each
        // time. A buffer in use, because afterPost began another record, has capacity and is left
        // alone.
        typed.clear();
        buf_.swap(typed);
    }
}

void DataSet::cancel() {
    checkActive();
    if (state_ == DataSetState::SetKey) {
        buf_.clear();
        setState(DataSetState::Browse);
        return;
    }
    if (!editing()) return;
    if (beforeCancel) beforeCancel(*this);
    buf_.clear();
    insertPos_ = -1;
    modified_ = false;
    changedSinceInsert_ = false;
    setState(DataSetState::Browse);
    if (cur_ >= static_cast<int>(view_.size())) cur_ = static_cast<int>(view_.size()) - 1;
    eof_ = view_.empty();
    notifyDataSetChanged();
    if (afterCancel) afterCancel(*this);
}

void DataSet::remove() {
    checkActive();
    // A new record is not stored yet, so removing it means cancelling it.
    if (state_ == DataSetState::Insert || state_ == DataSetState::SetKey) {
        cancel();
        return;
    }
    if (isEmpty()) throw Error(QStringLiteral("Silinecek kayıt yok."));
    checkBrowseMode();
    if (beforeDelete) beforeDelete(*this);
    doBeforeScroll();
    Row* r = currentRow();
    for (;;) {
        try {
            if (cached_) {
                if (r->status == UpdateStatus::Inserted) {
                    // Never written: forget it.
                } else {
                    // A row changed before keeps its first orig, so cancelUpdates brings back the
                    // values from before the first change.
                    if (!r->orig) r->orig = std::make_unique<std::vector<QVariant>>(valuesOf(*r));
                    r->status = UpdateStatus::Deleted;
                    deletedRows_.push_back(r);
                }
            } else {
                const std::vector<QVariant> values = valuesOf(*r);
                doDeleteRecord(values);
            }
            break;
        } catch (const Error& e) {
            ErrorAction a = ErrorAction::Fail;
            if (onDeleteError) onDeleteError(*this, e, a);
            if (a == ErrorAction::Retry) continue;
            if (a == ErrorAction::Abort) Abort();
            throw;
        }
    }
    view_.erase(view_.begin() + cur_);
    // A deletion waiting in the cache keeps its row in rows_, because deletedRows_ points at it
    // and cancelUpdates may need it. Otherwise the row is freed here.
    if (!(cached_ && r->status == UpdateStatus::Deleted)) {
        auto it = std::find_if(rows_.begin(), rows_.end(), [&](const auto& p) { return p.get() == r; });
        if (it != rows_.end()) rows_.erase(it);
    }
    // The next record has moved into the cursor's place. If the deleted one was the last read so
    // far, this fetches its follower.
    ensureRow(cur_);
    if (cur_ >= static_cast<int>(view_.size())) cur_ = static_cast<int>(view_.size()) - 1;
    eof_ = view_.empty();
    bof_ = cur_ <= 0;
    notifyDataSetChanged();
    if (afterDelete) afterDelete(*this);
    doAfterScroll();
}

// Values go by field position, and a calculated field uses up its value unread: with fields A,
// calculated B and C, the values 1, 2, 3 set A to 1 and C to 3. A failure cancels the new record.
void DataSet::appendRecord(const QVariantList& values) {
    append();
    try {
        int i = 0;
        for (const auto& f : fields_) {
            if (i >= values.size()) break;
            if (f->kind() == FieldKind::Data) f->setValue(values[i]);
            ++i;
        }
        post();
    } catch (...) {
        if (editing()) cancel();
        throw;
    }
}

void DataSet::setKey() {
    checkBrowseMode();
    buf_.assign(static_cast<size_t>(slots_), QVariant());
    setState(DataSetState::SetKey);
}

bool DataSet::gotoKey() {
    if (state_ != DataSetState::SetKey) throw Error(QStringLiteral("Anahtar durumunda değil."));
    QString names = indexFieldNames_;
    if (names.isEmpty())
        for (const auto& d : indexes_)
            if (d.name == indexName_) names = d.fields;
    if (names.isEmpty()) throw Error(QStringLiteral("Anahtar arama için sıralama alanı yok."));
    auto fs = fieldList(names);
    QVariantList vals;
    // Taken before the buffer is cleared. All fields of the order take part, so one that was not
    // set matches just records where it is null.
    for (Field* f : fs) vals << buf_[static_cast<size_t>(f->slot_)];
    buf_.clear();
    setState(DataSetState::Browse);
    return locate(names, vals);
}

// ---------------------------------------------------------------- filter and order

void DataSet::setFilter(const QString& expression) {
    if (expression == filterText_) return;
    std::unique_ptr<FilterExpression> e;
    // Built before anything is changed, so an expression that fails to parse leaves the old filter
    // in force.
    if (!expression.trimmed().isEmpty() && active()) e = std::make_unique<FilterExpression>(expression, *this);
    filterText_ = expression;
    filterExpr_ = std::move(e);
    if (active() && filtered_) {
        checkBrowseMode();
        fetchAll();
        rebuildView();
        resetPosition();
        notifyDataSetChanged();
    }
}

void DataSet::setFiltered(bool on) {
    if (on == filtered_) return;
    if (active()) {
        checkBrowseMode();
        // Built while filtered_ is still off: if it throws, the dataset goes on unfiltered.
        if (on && !filterExpr_ && !filterText_.trimmed().isEmpty())
            filterExpr_ = std::make_unique<FilterExpression>(filterText_, *this);
    }
    filtered_ = on;
    if (active()) {
        fetchAll();
        rebuildView();
        resetPosition();
        notifyDataSetChanged();
    }
}

// A definition with the same name, in whatever case, is replaced. The open view is not sorted
// again by this.
void DataSet::addIndex(const IndexDef& d) {
    auto it = std::find_if(indexes_.begin(), indexes_.end(),
                           [&](const IndexDef& x) { return x.name.compare(d.name, Qt::CaseInsensitive) == 0; });
    if (it != indexes_.end()) *it = d;
    else indexes_.push_back(d);
}

void DataSet::addIndex(const QString& n, const QString& fields, bool descending) {
    IndexDef d;
    d.name = n;
    d.fields = fields;
    d.descending = descending;
    addIndex(d);
}

// An empty name goes back to natural order. The index name and the field list exclude each other,
// so setting one clears the other.
void DataSet::setIndexName(const QString& n) {
    if (!n.isEmpty() && std::none_of(indexes_.begin(), indexes_.end(), [&](const IndexDef& d) {
            return d.name.compare(n, Qt::CaseInsensitive) == 0;
        }))
        throw Error(QStringLiteral("Sıralama tanımı bulunamadı: %1").arg(n));
    indexName_ = n;
    indexFieldNames_.clear();
    if (active()) {
        checkBrowseMode();
        fetchAll();
        rebuildView();
        notifyDataSetChanged();
    }
}

void DataSet::setIndexFieldNames(const QString& fields) {
    indexFieldNames_ = fields;
    indexName_.clear();
    if (active()) {
        checkBrowseMode();
        fetchAll();
        rebuildView();
        notifyDataSetChanged();
    }
}

// Reorders view_ but leaves cur_ as a bare number, so a caller that wants to stay on its record
// has to look it up again, as placeInView and rebuildView do.
void DataSet::sortView() {
    if (unidirectional && (!indexFieldNames_.isEmpty() || !indexName_.isEmpty()))
        throw Error(QStringLiteral("Tek yönlü veri kümesi sıralanamaz."));
    IndexDef d;
    if (!indexFieldNames_.isEmpty()) {
        d.fields = indexFieldNames_;
    } else if (!indexName_.isEmpty()) {
        for (const auto& x : indexes_)
            if (x.name.compare(indexName_, Qt::CaseInsensitive) == 0) d = x;
    }
    if (d.fields.isEmpty()) {
        // Natural order: the order the rows were read or added in.
        std::stable_sort(view_.begin(), view_.end(), [](Row* a, Row* b) { return a->id < b->id; });
        return;
    }
    fetchAll();
    auto fs = fieldList(d.fields);
    std::vector<bool> desc;
    QStringList descNames = d.descFields.split(';', Qt::SkipEmptyParts);
    for (Field* f : fs) {
        bool one = std::any_of(descNames.begin(), descNames.end(),
                               [&](const QString& n) { return n.trimmed().compare(f->name(), Qt::CaseInsensitive) == 0; });
        // A field sorts downwards if the whole index is descending or the field is named in
        // descFields.
        desc.push_back(d.descending || one);
    }
    const bool ci = d.caseInsensitive;
    // The sort keys are unpacked once per record.
    struct Keyed {
        Row* row;
        std::vector<QVariant> keys;
    };
    std::vector<Keyed> items;
    items.reserve(view_.size());
    for (Row* r : view_) {
        Keyed k{r, {}};
        k.keys.reserve(fs.size());
        for (Field* f : fs) k.keys.push_back(r->values.value(f->slot_));
        items.push_back(std::move(k));
    }
    std::stable_sort(items.begin(), items.end(), [&](const Keyed& a, const Keyed& b) {
        for (size_t i = 0; i < fs.size(); ++i) {
            int c = compareValues(a.keys[i], b.keys[i], ci);
            // The first key that differs decides. Records equal in all keys return false, and the
            // stable sort leaves them in their present order.
            if (c != 0) return desc[i] ? c > 0 : c < 0;
        }
        return false;
    });
    for (size_t i = 0; i < items.size(); ++i) view_[i] = items[i].row;
}

// ---------------------------------------------------------------- controls

void DataSet::disableControls() { ++disabled_; }

// Calls pair with disableControls and may nest. The last one replaces whatever was held back with
// a single round of notices: the state first, then the whole dataset.
void DataSet::enableControls() {
    if (disabled_ == 0) return;
    if (--disabled_ == 0 && changedWhileDisabled_) {
        changedWhileDisabled_ = false;
        if (state_ != DataSetState::Inactive) eachSource(sources_, [&](DataSource* s) { s->notifyState(); });
        notifyDataSetChanged();
    }
}

void DataSet::attachSource(DataSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void DataSet::detachSource(DataSource* s) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

// ---------------------------------------------------------------- cached updates

void DataSet::setCachedUpdates(bool on) {
    if (on == cached_) return;
    // Turning the cache off is refused while changes wait, as they exist in memory alone.
    if (!on && updatesPending())
        throw Error(QStringLiteral("Bekleyen değişiklikler var; önce uygulanmalı ya da iptal edilmeli."));
    cached_ = on;
}

bool DataSet::updatesPending() const {
    if (!deletedRows_.empty()) return true;
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const auto& r) { return r->status != UpdateStatus::Unmodified; });
}

UpdateStatus DataSet::updateStatus() const {
    if (state_ == DataSetState::Insert) return UpdateStatus::Inserted;
    Row* r = currentRow();
    return r ? r->status : UpdateStatus::Unmodified;
}

// Puts the rows back as they were before the cached changes: inserted ones are freed, changed ones
// get their orig values. Deleted rows lose that status, and rebuildView then shows them again.
void DataSet::cancelUpdates() {
    checkActive();
    if (editing()) cancel();
    for (auto it = rows_.begin(); it != rows_.end();) {
        Row& r = **it;
        if (r.status == UpdateStatus::Inserted) {
            it = rows_.erase(it);
            continue;
        }
        if (r.orig) {
            store(r, *r.orig);
            r.orig.reset();
        }
        r.status = UpdateStatus::Unmodified;
        // orig holds the calculated values of its time, so they are worked out again from the
        // restored data.
        calculate(r);
        ++it;
    }
    deletedRows_.clear();
    rebuildView();
    notifyDataSetChanged();
}

// Makes the cached changes the new baseline without writing them, so it belongs after they have
// been stored. Deleted rows left view_ in remove, which is why the view is not rebuilt.
void DataSet::commitUpdates() {
    for (auto it = rows_.begin(); it != rows_.end();) {
        Row& r = **it;
        if (r.status == UpdateStatus::Deleted) {
            it = rows_.erase(it);
            continue;
        }
        r.status = UpdateStatus::Unmodified;
        r.orig.reset();
        ++it;
    }
    deletedRows_.clear();
}

} // namespace db
