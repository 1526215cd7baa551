#pragma once
#include "platform/db/Field.h"
#include "platform/db/PackedRecord.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class DataSource;
class Error;
class FilterExpression;

enum class DataSetState { Inactive, Browse, Edit, Insert, SetKey, CalcFields };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };
// What a post or delete error handler decides: raise the error, abort silently, or try again.
enum class ErrorAction { Fail, Abort, Retry };
// What a reconcile error handler decides for one cached change.
enum class ReconcileAction { Skip, Abort, Merge, Correct, Cancel };

struct LocateOptions {
    bool caseInsensitive = false;  // Turkish case rules
    bool partialKey = false;       // text values match as prefixes
};

struct IndexDef {
    QString name;
    QString fields;      // "A;B"
    bool descending = false;
    bool caseInsensitive = false;
    QString descFields;  // fields sorted descending when descending is false
};

// An opaque position of a record; stays valid while the record exists.
struct Bookmark {
    quint64 id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const Bookmark&) const = default;
};

/*
 * A dataset: fields over a list of records, with a current record.
 *
 * States and the functions that change them:
 *
 *   Inactive --open()--> Browse            open() -> doOpen() reads the first rows
 *   Browse --close()--> Inactive           any pending edit is dropped
 *   Browse --edit()--> Edit                copies the current record into the edit buffer
 *   Browse --insert()/append()--> Insert   a new edit buffer; onNewRecord fills it
 *   Edit/Insert --post()--> Browse         doPostRecord() stores (a query writes SQL)
 *   Edit/Insert --cancel()--> Browse       the buffer is dropped, an inserted row removed
 *   Browse --setKey()--> SetKey            gotoKey() or cancel() returns to Browse
 *   any --calculate()--> CalcFields        only while onCalcFields and lookups run, then back;
 *                                          a handler may close() the dataset on its way out with
 *                                          an exception (bad input): it then stays Inactive
 *
 * Navigation (first, next, locate ...) and delete() in Edit or Insert first
 * post a modified buffer or cancel an unmodified one (checkBrowseMode()).
 *
 * Every before-event runs before anything changes: when it throws (the silent
 * abort or any error) the operation stops and the dataset keeps its state, its
 * position and the values typed into the edit buffer. A failed post keeps Edit
 * or Insert as well, and so does one whose afterPost throws: post() takes the
 * record back (an inserted row leaves the records, an edited one gets its old
 * values again) and returns to Edit or Insert with the typed values, since a
 * failure there rolls the write back.
 *
 * Records: rows_ holds every record read so far (all of them once fetched);
 * view_ holds the visible ones (filter applied) in index order; cur_ is the
 * position of the current record in view_. Each record keeps its original
 * values while it has unapplied cached updates. A unidirectional dataset lets
 * the rows behind the current one go (dropBehind(), counted in dropped_).
 */
class DataSet;

// Told, on its own thread, of every dataset that writes to its database and
// of every dataset that ends: a save's hold reloads after a rollback what the
// writers show.
class DataSetWatcher {
public:
    virtual void wrote(DataSet& d) = 0;
    virtual void ended(DataSet& d) = 0;

protected:
    ~DataSetWatcher() = default;
};

class DataSet {
public:
    // The watcher of this thread's datasets; returns the one it replaces.
    static DataSetWatcher* setWatcher(DataSetWatcher* w);

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    QString name;  // for messages and traces
    // Forward only: rows behind the current one are let go as it moves on; moving
    // back, indexes and bookmarks of dropped rows are not available. Set while closed.
    bool unidirectional = false;

    // ---- fields
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int i) const { return *fields_.at(static_cast<size_t>(i)); }
    // Case-insensitive; nullptr when there is none.
    Field* findField(const QString& name) const { return findField(QStringView(name)); }
    Field* findField(QStringView name) const;
    Field* findField(QLatin1StringView name) const;
    // Throws db::Error when there is none.
    Field& fieldByName(const QString& name) const { return fieldByName(QStringView(name)); }
    Field& fieldByName(QStringView name) const;
    Field& fieldByName(QLatin1StringView name) const;
    QStringList fieldNames() const;
    // Creates a field at position (-1: the end). Only while inactive.
    Field& addField(const QString& name, FieldType t, int size = 0, FieldKind k = FieldKind::Data,
                    int position = -1);
    // Removes a field; only while inactive.
    void removeField(const QString& name);
    // A new field in the place of the named one, with its position.
    Field& replaceField(const QString& name, FieldType t, int size = 0, FieldKind k = FieldKind::Data);
    void clearFields();

    // ---- state
    DataSetState state() const { return state_; }
    bool active() const { return state_ != DataSetState::Inactive; }
    bool editing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }
    // The edit buffer differs from the stored record.
    bool modified() const { return modified_; }
    // Insert: a field was written after the new record's defaults (those of
    // onNewRecord and afterInsert do not count); cleared by post and cancel.
    bool changedSinceInsert() const { return state_ == DataSetState::Insert && changedSinceInsert_; }
    // Edit, or Insert with changedSinceInsert(): what closing would lose.
    bool hasUserChanges() const { return state_ == DataSetState::Edit || changedSinceInsert(); }

    void open();
    void close();
    void setActive(bool a) { a ? open() : close(); }
    // Closes the dataset, runs between (a new statement, new parameters) and
    // opens it again. The sources hear the close with the open, as one notice:
    // a control shows the old record until the new one is in, and one that
    // shows the same text is not set again. When between or the open fails,
    // the sources hear the close and the error goes on.
    void reopen(const std::function<void()>& between = {});
    // Reads the data again and stays on the current record (by key, else by position).
    void refresh();

    // ---- navigation
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty();
    // 1-based number of the current record; 0 when there is none.
    int recNo() const;
    void setRecNo(int n);
    // Visible records; reads all rows first.
    int recordCount();
    // Rows read so far (visible ones); does not fetch.
    int fetchedCount() const { return static_cast<int>(view_.size()); }
    bool allFetched() const { return allFetched_; }
    void fetchAll();
    // Reads up to n more rows; returns how many became visible.
    int fetchMore(int n);

    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark& b) const;
    // Throws db::Error when the record is gone.
    void gotoBookmark(const Bookmark& b);

    // Fields separated by ";"; values one per field.
    bool locate(const QString& fields, const QVariantList& values, LocateOptions o = {});
    bool locate(const QString& fields, const QVariant& value, LocateOptions o = {});
    // The result fields ("A;B" gives a list) of the first matching row; no move. Null when none.
    QVariant lookup(const QString& keyFields, const QVariantList& values, const QString& resultFields);

    // ---- editing
    void append();
    void insert();
    void edit();
    void post();
    void cancel();
    void remove();  // delete: "delete" is a C++ keyword
    void appendRecord(const QVariantList& values);
    // Runs writes to the edit buffer (a record copied over field by field)
    // with the calculated fields worked out once at the end, not after each
    // write; the fields' validate and change handlers still run per write.
    void writeFields(const std::function<void()>& writes);
    // Copies row `row` of Source (a position among its visible rows) into the
    // edit buffer inside writeFields, a value per pair (a field of this
    // dataset, one of Source) as setValue() writes it; a null into a null
    // field without handlers is left out. Listeners hear of the record once.
    void writeRow(const DataSet& Source, int row, const std::vector<std::pair<Field*, const Field*>>& pairs);
    void setKey();
    bool gotoKey();

    // ---- filter: the expression and onFilterRecord act while filtered is on
    void setFilter(const QString& expression);
    const QString& filter() const { return filterText_; }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }
    bool filterCaseInsensitive = true;

    // ---- indexes (client-side order)
    void addIndex(const IndexDef& d);
    void addIndex(const QString& name, const QString& fields, bool descending = false);
    const std::vector<IndexDef>& indexes() const { return indexes_; }
    void setIndexName(const QString& name);
    const QString& indexName() const { return indexName_; }
    void setIndexFieldNames(const QString& fields);
    const QString& indexFieldNames() const { return indexFieldNames_; }

    // ---- bound controls
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabled_ > 0; }

    // ---- rows without moving (grids); row is a position among the visible rows
    QVariant valueAt(int row, int fieldIndex) const;
    // Runs f with the given row as the active record (fields read it); no events.
    void withRow(int row, const std::function<void()>& f);
    // Where the record being inserted will stand among the visible rows; -1 when not inserting.
    int insertPosition() const { return state_ == DataSetState::Insert ? insertPos_ : -1; }

    // ---- events: single handlers, a later assignment replaces the earlier one
    using Event = std::function<void(DataSet&)>;
    Event beforeOpen, afterOpen, beforeClose, afterClose, beforeInsert, afterInsert, beforeEdit, afterEdit,
        beforePost, afterPost, beforeCancel, afterCancel, beforeDelete, afterDelete, beforeScroll, afterScroll,
        beforeRefresh, afterRefresh, onNewRecord, onCalcFields;
    std::function<void(DataSet&, bool& accept)> onFilterRecord;
    std::function<void(DataSet&, const Error&, ErrorAction&)> onPostError, onDeleteError;

    // Cached updates (a query applies them; a memory dataset keeps a change log too).
    bool cachedUpdates() const { return cached_; }
    void setCachedUpdates(bool on);
    bool updatesPending() const;
    UpdateStatus updateStatus() const;
    // Reverts every cached change.
    void cancelUpdates();
    // Forgets the change log: the current values become the stored ones.
    void commitUpdates();

    // Internal: data sources register here.
    void attachSource(DataSource* s);
    void detachSource(DataSource* s);

protected:
    struct Row {
        PackedRecord values;  // read with DataSet::valuesOf(), written with DataSet::store()
        quint64 id = 0;
        UpdateStatus status = UpdateStatus::Unmodified;
        std::unique_ptr<std::vector<QVariant>> orig;  // stored values while a cached change is pending
    };

    // ---- for derived datasets
    // Creates the fields (when none) and reads the first rows through fetchRows().
    virtual void doOpen() = 0;
    virtual void doClose() {}
    // Reads up to n more rows (n < 0: all) with addFetchedRow(); returns false at the end.
    virtual bool fetchRows(int n) { (void)n; return false; }
    // Stores an edited or inserted record (values written back, such as keys the
    // table filled, are kept); old is null for an insert.
    virtual void doPostRecord(std::vector<QVariant>& values, const std::vector<QVariant>* old) {
        (void)values;
        (void)old;
    }
    virtual void doDeleteRecord(const std::vector<QVariant>& values) { (void)values; }
    // The rows are the store itself (a memory table): a post writes nowhere else.
    virtual bool rowsAreStore() const { return false; }
    // Re-reads the data for refresh(); default: recalculates.
    virtual void doRefresh();
    // Before-open and after-open steps; derived classes add to them.
    virtual void doBeforeOpen();
    virtual void doAfterOpen();
    virtual void doBeforeRefresh();
    // The steps around post and scroll; they fire the events.
    virtual void doBeforePost();
    virtual void doAfterPost();
    virtual void doBeforeScroll();
    virtual void doAfterScroll();
    virtual void masterChanged() {}

    // A fetched record: packer() begins it with nslots() null values; derived
    // datasets set its values and add it with addFetchedRow() (at the end of rows_
    // and view_, filter applied), or give a whole record to addFetchedRow(values).
    RecordPacker& packer();
    void addFetchedRow();
    void addFetchedRow(const std::vector<QVariant>& values);
    // Grows the row store ahead of a fetch of about n more rows.
    void reserveRows(size_t n);
    // The values of a stored record (valid until the next call for another record).
    const std::vector<QVariant>& valuesOf(const Row& r) const;
    // Replaces a stored record's values.
    void store(Row& r, const std::vector<QVariant>& values);
    void setAllFetched(bool f) { allFetched_ = f; }
    int nslots() const { return slots_; }
    // Assigns buffer slots to fields; called by open.
    void layoutFields();
    std::vector<std::unique_ptr<Row>>& rows() { return rows_; }
    std::vector<Row*> deletedRows_;  // cached deletes
    void clearRows();
    // A subclass that wrote a record to its database tells the watcher.
    void noteWrite();
    void resetPosition();
    // Changes the state and tells the data sources.
    void setState(DataSetState s);
    void notifyDataSetChanged();
    // Runs the calculated and lookup fields over a record's values; row is the
    // stored record they belong to, if any.
    void calculate(std::vector<QVariant>& values, Row* row = nullptr, bool lazy = false);
    // As above for a stored record.
    void calculate(Row& r);
    Row* currentRow() const;
    bool fieldsCreatedOnOpen_ = false;  // default fields, dropped on close
    // A default field made by open in front of the calculated and lookup
    // fields defined before it; close drops only such fields then.
    Field& addFieldOnOpen(const QString& name, FieldType t, int size, int position);
    std::vector<std::unique_ptr<Field>> dropFieldsCreatedOnOpen();
    void rebuildView();
    static int slotOf(const Field& f) { return f.slot_; }
    // Posts a modified edit buffer, cancels an unmodified one.
    void checkBrowseMode();
    // Makes the first row whose fields hold the values current, without
    // events; else the row at fallbackRecNo (1-based) or the nearest one.
    void relocate(const std::vector<Field*>& fields, const QVariantList& values, int fallbackRecNo);
    std::vector<Field*> fieldList(const QString& names) const;

private:
    friend class Field;
    friend class DataSource;
    const QVariant& activeValue(const Field& f) const;
    void storeValue(Field& f, const QVariant& v);
    const QVariant* oldValueOf(const Field& f) const;
    void checkActive() const;
    void doScroll(const std::function<void()>& move);
    bool accepts(Row& r);
    bool matches(Row& r, const std::vector<Field*>& fs, const QVariantList& vals, LocateOptions o);
    int findRow(const std::vector<Field*>& fs, const QVariantList& vals, LocateOptions o);
    bool ensureRow(int pos);
    void sortView();
    void placeInView(Row* r, int pos);
    void notifyScrolled();
    void notifyRecordChanged(Field* f);
    void beginInsert(bool append);
    void dropBehind();
    void checkBackward(int targetRecNo) const;
    void reindexFields();
    template <typename View> Field* lookupField(View name) const;
    [[noreturn]] void fieldNotFound(const QString& name) const;
    // The fields by name, case-insensitively: an open-addressed table of
    // fields_, kept in step by every change of the list (addField inserts,
    // any removal rebuilds), so a look-up only reads.
    struct NameSlot {
        size_t hash = 0;
        Field* field = nullptr;
    };
    std::vector<NameSlot> names_;
    void indexName(Field* f);
    void placeName(Field* f);  // into names_, which has room
    void rebuildNames();

    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Row>> rows_;
    std::vector<Row*> view_;
    int cur_ = -1;
    int dropped_ = 0;  // rows let go by a unidirectional dataset
    quint64 generation_ = 0;  // grows with every clearRows(): old Row pointers are gone
    bool eof_ = true, bof_ = true;
    bool allFetched_ = true;
    int slots_ = 0;
    std::vector<Field*> calcFields_;  // the calculated and lookup fields, set by layoutFields
    int calcDeferred_ = 0;            // writeFields running
    bool calcPending_ = false;        // a write waits for the calculation
    void flushCalc();
    quint64 nextId_ = 1;
    DataSetState state_ = DataSetState::Inactive;
    std::vector<QVariant> buf_;      // edit buffer
    Row* calcRow_ = nullptr;         // active record override (calculation, withRow)
    std::vector<QVariant>* calcVals_ = nullptr;  // its values while a calculation runs
    bool calcLazy_ = false;  // calcVals_ holds the calculated slots only; data fields read calcRow_
    RecordPacker packer_;
    // Unpacked values of two stored records: the current one and another (withRow,
    // filter); each is valid while its record id and the store stamp hold. A value
    // is unpacked when it is first read.
    struct Unpacked {
        std::vector<QVariant> values;
        std::vector<char> have;  // values unpacked so far
        bool all = false;
        quint64 id = 0, stamp = 0;
    };
    mutable Unpacked unpacked_[2];
    quint64 stamp_ = 1;  // changes whenever a stored record is written
    Unpacked& unpackedFor(const Row& r, int which) const;
    const std::vector<QVariant>& unpackedOf(const Row& r, int which) const;
    // The value of a slot of a stored record; null for a slot it has not.
    const QVariant& unpackedValue(const Row& r, int which, size_t slot) const;
    int insertPos_ = -1;             // view position of the record being inserted
    bool modified_ = false;
    bool changedSinceInsert_ = false;
    int insertDefaults_ = 0;  // onNewRecord or afterInsert running
    bool cached_ = false;
    QString filterText_;
    bool filtered_ = false;
    std::unique_ptr<FilterExpression> filterExpr_;
    std::vector<IndexDef> indexes_;
    QString indexName_, indexFieldNames_;
    int disabled_ = 0;
    bool changedWhileDisabled_ = false;
    // reopen: the close's notice waits for the open's; the fields the close
    // dropped live until then, as listeners may still hold them
    bool quietClose_ = false;
    std::vector<std::unique_ptr<Field>> heldDropped_;
    std::vector<DataSource*> sources_;
};

} // namespace db
