/*
 * Runs one SQL statement as a dataset and writes its changed rows back to a single table. Opening
 * goes through ensurePrepared, makes or matches the fields, maps result columns to record slots,
 * settles the update table and its keys, then binds and executes; fetchRows later moves rows
 * through that map. Writes take the other direction: a post, a delete or applyUpdates builds
 * INSERT, UPDATE or DELETE text from the fields' origins and runs it on statements kept by text.
 * The cursor flag, the column map and the update info are shared state that doOpen sets, so
 * writing relies on an earlier open. While a cursor is open the query is registered with its
 * transaction, so that it can read the remaining rows before the transaction ends.
 */
#include "platform/db/SqlQuery.h"
#include "platform/db/Abort.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSource.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <QVarLengthArray>
#include <algorithm>

namespace db {

namespace {

// Integers with a negative scale are decimals: a Long with scale -2 becomes BCD with size and
// precision both 2, while scale 0 stays Integer. Text in character set 1 is given as Blob rather
// than String, but still reports its length as size. Both outputs are zeroed first, so types that
// set neither return 0.
FieldType typeOfColumn(const ColumnInfo& c, int& size, int& precision) {
    size = 0;
    precision = 0;
    switch (c.type) {
    case SqlType::Text: case SqlType::Varying:
        size = c.length;
        return c.charSet == 1 ? FieldType::Blob : FieldType::String;
    case SqlType::Short:
        if (c.scale < 0) { precision = -c.scale; size = -c.scale; return FieldType::BCD; }
        return FieldType::SmallInt;
    case SqlType::Long:
        if (c.scale < 0) { precision = -c.scale; size = -c.scale; return FieldType::BCD; }
        return FieldType::Integer;
    case SqlType::Int64:
        if (c.scale < 0) { precision = -c.scale; size = -c.scale; return FieldType::BCD; }
        return FieldType::LargeInt;
    case SqlType::Float: case SqlType::Double: return FieldType::Float;
    case SqlType::Date: return FieldType::Date;
    case SqlType::Time: return FieldType::Time;
    case SqlType::Timestamp: return FieldType::Timestamp;
    case SqlType::Blob: return c.subType == 1 ? FieldType::Memo : FieldType::Blob;
    case SqlType::Boolean: return FieldType::Boolean;
    case SqlType::Null: break;
    }
    return FieldType::Unknown;
}

// Names from the engine's metadata are exact; a name typed by a programmer
// without quotes is an identifier in upper case (plain, not Turkish, rules).
QString normalizeName(const QString& n) {
    // An unquoted customers, with or without spaces around it, becomes CUSTOMERS, while
    // "Customers" in quotes loses the quotes and keeps its case. The size test keeps a lone quote
    // character, which both starts and ends with a quote, from being taken as a quoted name.
    QString t = n.trimmed();
    if (t.startsWith('"') && t.endsWith('"') && t.size() >= 2) return t.mid(1, t.size() - 2);
    return t.toUpper();
}

} // namespace

// Turns each of these three events of the master source into one masterChanged call. The query
// owns the link through masterLink_, so the reference held here stays valid for as long as the
// link exists.
class SqlQuery::MasterLink : public DataLink {
public:
    explicit MasterLink(SqlQuery& q) : q_(q) {}
    void activeChanged() override { q_.masterChanged(); }
    void dataSetChanged() override { q_.masterChanged(); }
    void dataSetScrolled() override { q_.masterChanged(); }

private:
    SqlQuery& q_;
};

SqlQuery::SqlQuery(Connection& c, Transaction* tr) : conn_(&c), tr_(tr) {}

// An exception leaving a destructor would end the program, so whatever close throws is dropped
// here. The master link is taken off its source afterwards, since the source would otherwise keep
// a pointer to a link that is about to be destroyed.
SqlQuery::~SqlQuery() {
    try {
        close();
    } catch (...) {
    }
    // Registered with the transaction only while the cursor is open (close ends that).
    if (masterLink_ && masterLink_->source()) masterLink_->source()->removeLink(masterLink_.get());
}

// A null tr_ means the connection's default transaction, looked up again on each call.
Transaction& SqlQuery::transaction() const { return tr_ ? *tr_ : conn_->defaultTransaction(); }

// Refused while open because the cursor is registered with the current transaction, and doClose
// would look for it in the new one. The write and kept statements were made for the old
// transaction and are dropped; the main statement is kept and moved over.
void SqlQuery::setTransaction(Transaction* tr) {
    if (tr == tr_) return;
    if (active()) throw Error(QStringLiteral("Açık sorgunun işlemi değiştirilemez."));
    tr_ = tr;
    writes_.clear();
    kept_.clear();
    if (stmt_) stmt_->setTransaction(tr);
}

// Only stores the lines. The next ensurePrepared sees that the text differs from preparedText_ and
// prepares it then.
void SqlQuery::setSql(const QString& text) { sql_ = text.split('\n'); }

// Matches the parameters to the text on every call, because sql() hands out the list for editing
// in place and nothing else reports such a change.
Params& SqlQuery::params() {
    params_.follow(sqlText());
    return params_;
}

bool SqlQuery::prepared() const { return stmt_ && stmt_->prepared(); }

void SqlQuery::ensurePrepared() {
    const QString text = sqlText();
    if (stmt_ && stmt_->prepared() && preparedText_ == text) return;
    if (text.trimmed().isEmpty()) throw Error(QStringLiteral("%1: SQL boş.").arg(name.isEmpty() ? QStringLiteral("Sorgu") : name));
    // A query that takes turns between a few texts keeps their statements
    // prepared: the one it leaves goes aside, one of this text comes back.
    if (!cursorOpen_) {
        // The wanted statement is taken out of the list before the current one is put in, so it
        // cannot be the one pushed off the end.
        auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.text == text; });
        std::unique_ptr<Statement> back;
        quint64 backDdl = 0;
        if (it != kept_.end()) {
            back = std::move(it->stmt);
            backDdl = it->ddl;
            kept_.erase(it);
        }
        if (stmt_ && stmt_->prepared() && !preparedText_.isEmpty()) {
            kept_.insert(kept_.begin(), {preparedText_, std::move(stmt_), preparedDdl_});
            // With three kept, leaving text D while C, B and A are held gives D, C, B and drops A,
            // the one set aside longest ago.
            if (kept_.size() > kKeptStatements) kept_.pop_back();
        }
        // one prepared before a definition statement may name what changed
        if (back && back->prepared() && backDdl == Statement::ddlGeneration()) {
            // A statement from an older definition generation does not get here; it is destroyed
            // at the end of this block and its text is prepared anew below.
            stmt_ = std::move(back);
            preparedText_ = text;
            preparedDdl_ = backDdl;
            params();
            return;
        }
    }
    if (!stmt_) stmt_ = std::make_unique<Statement>(*conn_, tr_);
    // Cleared before preparing so that, if prepare throws, no text is recorded as prepared and the
    // next call tries again. The generation is also read beforehand, so a definition statement run
    // in between makes this one look old rather than current.
    preparedText_.clear();
    preparedDdl_ = Statement::ddlGeneration();
    stmt_->prepare(text);
    preparedText_ = text;
    params();
}

void SqlQuery::prepare() { ensurePrepared(); }

// Drops the main statement, the ones set aside and the write statements; the SQL text and the
// parameter values stay.
void SqlQuery::unprepare() {
    if (active()) close();
    stmt_.reset();
    preparedText_.clear();
    kept_.clear();
    writes_.clear();
}

void SqlQuery::bindParams(Statement& s) {
    Params& ps = params();
    const QStringList& names = s.paramNames();
    for (int i = 0; i < s.paramCount(); ++i) {
        // the parameters mostly stand in the statement's order
        const Param* p = nullptr;
        // The parameter at the same position is tried first and a search by name is the fallback.
        // If the statement lists A, B, A and the parameters are A, B, index 2 is past their end
        // and the search finds A again. A name without a parameter is bound as null.
        if (i < names.size())
            p = i < ps.count() && ps.at(i).name().compare(names[i], Qt::CaseInsensitive) == 0 ? &ps.at(i)
                                                                                               : ps.find(names[i]);
        s.setParam(i, p ? p->value() : QVariant());
    }
}

void SqlQuery::doBeforeOpen() { DataSet::doBeforeOpen(); }

void SqlQuery::doBeforeExecute() {
    if (beforeExecute) beforeExecute(*this);
}

void SqlQuery::doAfterExecute() {
    if (afterExecute) afterExecute(*this);
}

namespace {
// The column behind a field named as a later column of a shared name is
// numbered ("NAME_1" the second "NAME"); -1 when there is no such column.
int numberedColumn(const Statement& s, const QString& name) {
    // For "NAME_1" the alias is NAME and k is 1: the first NAME is counted as 0 and passed over,
    // the second is returned. n goes up only on a matching alias, and "NAME_0" or a name without a
    // number after the underscore gives -1.
    const qsizetype u = name.lastIndexOf(QLatin1Char('_'));
    bool ok = false;
    const int k = u > 0 ? name.mid(u + 1).toInt(&ok) : 0;
    if (!ok || k < 1) return -1;
    const QString alias = name.left(u);
    for (int i = 0, n = 0; i < s.columnCount(); ++i)
        if (s.column(i).alias.compare(alias, Qt::CaseInsensitive) == 0 && n++ == k) return i;
    return -1;
}
} // namespace

void SqlQuery::doOpen() {
    ensurePrepared();
    Statement& s = *stmt_;
    // A procedure call that has output columns passes this test and is opened below as a single
    // row.
    if (!s.isSelect() && s.columnCount() == 0)
        throw Error(QStringLiteral("Komut kayıt döndürmüyor; açılamaz."), 0, {}, sqlText());
    // Without data fields every column gets one; calculated and lookup fields
    // defined beforehand stay behind them.
    bool anyData = false;
    for (int i = 0; i < fieldCount(); ++i) anyData = anyData || field(i).isData();
    if (!anyData) {
        const bool onlyDefaults = fieldCount() == 0;
        for (int i = 0; i < s.columnCount(); ++i) {
            const ColumnInfo& c = s.column(i);
            int size, prec;
            FieldType t = typeOfColumn(c, size, prec);
            // Three columns called NAME become NAME, NAME_1 and NAME_2. The search also sees
            // calculated and lookup fields defined beforehand, so a column never takes a name
            // already in use.
            QString n = c.alias;
            // Two columns of the same name: the later one gets a number (as "NAME_1").
            for (int k = 1; findField(n); ++k) n = c.alias + '_' + QString::number(k);
            Field& f = onlyDefaults ? addField(n, t, size) : addFieldOnOpen(n, t, size, i);
            f.setPrecision(prec);
        }
        fieldsCreatedOnOpen_ = true;
    }
    layoutFields();
    colMap_.clear();
    for (int i = 0; i < fieldCount(); ++i) {
        Field& f = field(i);
        if (!f.isData()) continue;
        // The exact name goes first, so a column really called NAME_1 wins over the second column
        // called NAME.
        int col = s.columnIndex(f.name());
        if (col < 0) col = numberedColumn(s, f.name());
        if (col < 0) {
            throw Error(QStringLiteral("%1 alanı sorgunun sonucunda yok.").arg(f.name()), 0, {}, sqlText());
        }
        const ColumnInfo& c = s.column(col);
        // An expression has no relation, so its field gets no origin here. The origin, not the
        // field name, later decides which table and column a write goes to, which keeps aliased
        // columns writable.
        if (!c.relation.isEmpty()) f.origin = c.relation + '.' + c.name;
        colMap_.push_back({slotOf(f), col, metaTypeOf(f.dataType()).id(), &f});
    }
    // Has to follow the loop above, because the default update table and the key columns are
    // worked out from the origins just set.
    resolveUpdateInfo();
    bindParams(s);
    s.execute();
    // From here the flag means that rows may still be waiting in the statement; it goes together
    // with the registration as a client of the transaction.
    cursorOpen_ = s.isSelect();
    if (cursorOpen_) {
        transaction().addClient(this);
        setAllFetched(false);
        if (fetchAllOnOpen) {
            fetchRows(-1);
            setAllFetched(true);
        }
    } else {
        // A procedure call with outputs gives one row.
        RecordPacker& p = packer();
        for (const ColumnMap& m : colMap_) p.setVariant(m.slot, s.value(m.column));
        addFetchedRow();
        setAllFetched(true);
    }
}

// A negative n reads to the end. False means the cursor is exhausted; true only means that n rows
// were read. With exactly 10 rows left, fetchRows(10) returns true and the next call finds the end
// and returns false. At the end the query leaves the transaction's clients, as it has nothing more
// to save.
bool SqlQuery::fetchRows(int n) {
    if (!cursorOpen_) return false;
    Statement& s = *stmt_;
    if (n > 0) reserveRows(static_cast<size_t>(n));
    for (int i = 0; n < 0 || i < n; ++i) {
        if (!s.fetch()) {
            cursorOpen_ = false;
            transaction().removeClient(this);
            return false;
        }
        // Columns of the fields' own types go straight into the record; others
        // are converted to them.
        RecordPacker& p = packer();
        for (const ColumnMap& m : colMap_) {
            // pack reports whether it could store the column directly as the field's type. If not,
            // the value goes through a QVariant and is converted only when it is not null and its
            // type differs.
            if (s.pack(m.column, m.type, p, m.slot)) continue;
            QVariant v = s.value(m.column);
            if (!v.isNull() && v.metaType().id() != m.type) v = m.field->convert(v);
            p.setVariant(m.slot, v);
        }
        addFetchedRow();
    }
    return true;
}

// A cursor read to its end has already been taken off the transaction by fetchRows, so removal
// happens here only for one that is still open.
void SqlQuery::doClose() {
    if (cursorOpen_) {
        if (stmt_) stmt_->close();
        transaction().removeClient(this);
    }
    cursorOpen_ = false;
}

// Ignores a transaction other than the one in use. Reading the rest leaves the dataset open with
// all its rows in memory after the transaction has ended.
void SqlQuery::transactionEnding(Transaction& t) {
    if (&t != &transaction() || !cursorOpen_) return;
    // The cursor dies with the transaction: read the rest first.
    fetchRows(-1);
    setAllFetched(true);
}

void SqlQuery::doRefresh() {
    // Key values and row number are taken before clearRows, while the current row still exists.
    std::vector<Field*> keys = keyFieldList();
    QVariantList values;
    for (Field* k : keys) values << k->value();
    const int pos = recNo();
    if (cursorOpen_ && stmt_) stmt_->close();
    cursorOpen_ = false;
    clearRows();
    // Runs the statement again without going through doOpen, so the fields and the column map from
    // the last open stay in use.
    ensurePrepared();
    bindParams(*stmt_);
    stmt_->execute();
    cursorOpen_ = stmt_->isSelect();
    setAllFetched(!cursorOpen_);
    if (cursorOpen_) transaction().addClient(this);
    // A null key value cannot identify a row, so relocate then gets no key fields and has just the
    // old row number, at least 1, to go by.
    bool anyNull = std::any_of(values.begin(), values.end(), [](const QVariant& v) { return v.isNull(); });
    relocate(anyNull ? std::vector<Field*>() : keys, values, std::max(1, pos));
}

// doBeforeExecute comes before preparing, so a handler or derived class can still change the SQL
// and parameters. A database error is reported to onExecuteError and then thrown on, so
// doAfterExecute runs only after success.
void SqlQuery::execSql() {
    if (active()) close();
    doBeforeExecute();
    try {
        ensurePrepared();
        bindParams(*stmt_);
        stmt_->execute();
        rowsAffected_ = stmt_->rowsAffected();
        // The cursor of a select is closed at once, as execSql delivers no rows; the affected
        // count is read before that.
        if (stmt_->isSelect()) stmt_->close();
    } catch (const Error& e) {
        if (onExecuteError) onExecuteError(*this, e);
        throw;
    }
    doAfterExecute();
}

// ---------------------------------------------------------------- writing

void SqlQuery::resolveUpdateInfo() {
    QString table = normalizeName(updateTable);
    // Without a given table, the first field that has an origin decides: CUSTOMERS.NAME gives
    // CUSTOMERS. If no field has one the name stays empty, and checkWritable refuses writes later.
    if (updateTable.trimmed().isEmpty()) {
        table.clear();
        for (int i = 0; i < fieldCount() && table.isEmpty(); ++i) {
            const QString& o = field(i).origin;
            if (!o.isEmpty()) table = o.section('.', 0, 0);
        }
    }
    // The primary key is asked from the connection only when the table changes, so reopening the
    // same query reuses pkColumns_.
    if (table != resolvedTable_) {
        resolvedTable_ = table;
        pkColumns_.clear();
        if (!table.isEmpty()) pkColumns_ = conn_->primaryKey(table);
    }
    // Keys come from keyFields if given, else from fields already marked inKey, else from the
    // primary key. keyFields holds field names, the primary key holds column names: for ID AS NO,
    // keyFields must say NO, while the primary key matches through the origin's ID.
    QStringList keys;
    bool marked = false;
    if (!keyFields.trimmed().isEmpty()) {
        for (const QString& k : keyFields.split(';', Qt::SkipEmptyParts)) keys << k.trimmed();
    } else {
        for (int i = 0; i < fieldCount(); ++i) marked = marked || field(i).inKey;
        keys = pkColumns_;
    }
    // The targets hold field pointers and slots, and the INSERT texts are stored by a pattern over
    // those targets, so both are void once the fields or the table may have changed.
    targets_.clear();
    targetsMade_ = false;
    keys_.clear();
    insertSql_.clear();
    const bool byKeyFields = !keyFields.trimmed().isEmpty();
    for (int i = 0; i < fieldCount(); ++i) {
        Field& f = field(i);
        QStringView col;
        const bool ofTable = ofUpdateTable(f, col);
        if (byKeyFields) f.inKey = keys.contains(f.name(), Qt::CaseInsensitive);
        else if (!marked) f.inKey = ofTable && keys.contains(col);
        if (f.isData() && f.inKey) keys_.push_back(&f);
    }
}

// origin is "TABLE.COLUMN": col is the column's part
bool SqlQuery::ofUpdateTable(const Field& f, QStringView& col) const {
    // For CUSTOMERS.NAME the dot is at 9, so the left part is compared with the resolved table and
    // col is NAME. col is a view into the field's origin and is valid only while that string is
    // unchanged.
    const qsizetype dot = f.origin.indexOf(QLatin1Char('.'));
    col = dot < 0 ? QStringView() : QStringView(f.origin).mid(dot + 1);
    return !f.origin.isEmpty() && QStringView(f.origin).left(dot < 0 ? f.origin.size() : dot) == resolvedTable_;
}

// The fields a post writes: data fields read from the update table, made at the first write.
const std::vector<SqlQuery::Target>& SqlQuery::writeTargets() {
    if (!targetsMade_) {
        targets_.clear();
        for (int i = 0; i < fieldCount(); ++i) {
            Field& f = field(i);
            QStringView col;
            if (ofUpdateTable(f, col) && f.isData()) targets_.push_back({&f, slotOf(f), quoteIdentifier(col.toString())});
        }
        targetsMade_ = true;
    }
    return targets_;
}

// Keeps one prepared statement per SQL text, so rows that change the same columns share it and
// only bind new values. A new one enters the map after prepare succeeds, so a text that failed
// leaves no entry behind.
Statement& SqlQuery::writeStatement(const QString& sql) {
    auto it = writes_.find(sql);
    if (it != writes_.end()) {
        // Prepared on an earlier attachment of the connection: its handle is gone.
        if (!it->second->prepared()) it->second->prepare(sql, false);
        return *it->second;
    }
    auto s = std::make_unique<Statement>(*conn_, tr_);
    s->prepare(sql, false);
    Statement& ref = *s;
    writes_.emplace(sql, std::move(s));
    return ref;
}

void SqlQuery::checkWritable() {
    if (resolvedTable_.isEmpty())
        throw Error(QStringLiteral("%1: güncellenecek tablo belirlenemedi.").arg(name.isEmpty() ? QStringLiteral("Sorgu") : name),
                    0, {}, sqlText());
}

// WHERE part on the key fields (else on every non-blob column) with the old values.
QString SqlQuery::whereClause(const std::vector<QVariant>& old, QVariantList& values) {
    // Appends its values to the caller's list, so values for earlier markers must already be in
    // it. An old null needs IS NULL because "= NULL" matches no row in SQL. With keys A = 5 and B
    // null the text is A = ? AND B IS NULL, and only 5 is added.
    std::vector<Field*> by = keys_;
    if (by.empty())
        for (const Target& t : writeTargets())
            if (!t.field->isBlob()) by.push_back(t.field);
    if (by.empty()) throw Error(QStringLiteral("%1 tablosu için anahtar alan yok.").arg(resolvedTable_));
    QStringList parts;
    for (Field* f : by) {
        const QVariant& v = old[static_cast<size_t>(slotOf(*f))];
        const QString col = quoteIdentifier(f->origin.section('.', 1));
        if (v.isNull()) {
            parts << col + QStringLiteral(" IS NULL");
        } else {
            parts << col + QStringLiteral(" = ?");
            values << v;
        }
    }
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

// The text is recorded before it is prepared, so lastWriteSql also names a statement that failed.
Statement& SqlQuery::beginWrite(const QString& sql) {
    lastWrite_ = sql;
    return writeStatement(sql);
}

void SqlQuery::runWrite(const QString& sql, const QVariantList& values, std::vector<QVariant>* returning,
                        const std::vector<Field*>& returned) {
    Statement& s = beginWrite(sql);
    s.setParams(values);
    endWrite(s, returning, returned);
}

void SqlQuery::endWrite(Statement& s, std::vector<QVariant>* returning, const std::vector<Field*>& returned) {
    s.execute();
    noteWrite();
    // The RETURNING columns come back in the order of returned, and each goes into the row at its
    // own field's slot, converted to that field's type.
    if (returning) {
        for (size_t i = 0; i < returned.size(); ++i)
            (*returning)[static_cast<size_t>(slotOf(*returned[i]))] =
                returned[i]->convert(s.value(static_cast<int>(i)));
        return;
    }
    // An UPDATE or DELETE that touches no row means its WHERE with the old values found nothing,
    // which is reported as an error instead of passing as success.
    if (!s.sql().startsWith(QLatin1String("INSERT")) && s.rowsAffected() == 0) {
        throw Error(QStringLiteral("Kayıt bulunamadı; başka bir kullanıcı tarafından değiştirilmiş ya da silinmiş olabilir."),
                    0, {}, s.sql());
    }
}

void SqlQuery::writeInsert(std::vector<QVariant>& row) {
    checkWritable();
    const std::vector<Target>& targets = writeTargets();
    // Null columns are left out so that column defaults and triggers apply;
    // the statement text is made once per pattern of filled columns.
    QVarLengthArray<char, 64> filled(static_cast<qsizetype>(targets.size()));
    // With targets ID, NAME, CITY and a null ID the pattern is 011. If ID is a key, the statement
    // inserts NAME and CITY and ends with RETURNING ID, and the value the table filled in lands in
    // the caller's row.
    for (size_t i = 0; i < targets.size(); ++i)
        filled[static_cast<qsizetype>(i)] = row[static_cast<size_t>(targets[i].slot)].isNull() ? '0' : '1';
    // looked up in place; a new pattern is copied as it is kept
    const QByteArray pattern = QByteArray::fromRawData(filled.constData(), filled.size());
    // Key columns left empty are filled by the table (triggers): read them back.
    std::vector<Field*> missing;
    for (Field* k : keys_)
        if (row[static_cast<size_t>(slotOf(*k))].isNull()) missing.push_back(k);
    auto it = insertSql_.find(pattern);
    if (it == insertSql_.end()) {
        QStringList cols, marks;
        for (size_t i = 0; i < targets.size(); ++i) {
            if (pattern[static_cast<qsizetype>(i)] != '1') continue;
            cols << targets[i].column;
            marks << QStringLiteral("?");
        }
        QString sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(resolvedTable_);
        sql += cols.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                              : QStringLiteral(" (%1) VALUES (%2)").arg(cols.join(", "), marks.join(", "));
        if (!missing.empty()) {
            QStringList r;
            for (Field* k : missing) r << quoteIdentifier(k->origin.section('.', 1));
            sql += QStringLiteral(" RETURNING ") + r.join(", ");
        }
        it = insertSql_.emplace(QByteArray(filled.constData(), filled.size()), sql).first;
    }
    // the filled columns straight from the record
    Statement& s = beginWrite(it->second);
    // k counts only the filled targets, in the same order as the columns were listed: for pattern
    // 011, NAME is parameter 0 and CITY is parameter 1.
    for (size_t i = 0, k = 0; i < targets.size(); ++i)
        if (filled[static_cast<qsizetype>(i)] == '1')
            s.setParam(static_cast<int>(k++), row[static_cast<size_t>(targets[i].slot)]);
    endWrite(s, missing.empty() ? nullptr : &row, missing);
}

void SqlQuery::writeUpdate(const std::vector<QVariant>& row, const std::vector<QVariant>& old) {
    checkWritable();
    QStringList sets;
    QVariantList values;
    for (const Target& t : writeTargets()) {
        const auto slot = static_cast<size_t>(t.slot);
        // Only changed fields are set, and a row without changes runs no statement at all. A
        // changed key works too: SET takes the new value while the WHERE looks for the old one.
        if (sameValue(row[slot], old[slot])) continue;
        sets << t.column + QStringLiteral(" = ?");
        values << row[slot];
    }
    if (sets.isEmpty()) return;
    QString sql = QStringLiteral("UPDATE ") + quoteIdentifier(resolvedTable_) + QStringLiteral(" SET ") + sets.join(", ");
    // Called after the SET values are in the list, so they match the order of the markers: SET
    // NAME = ? WHERE ID = ? binds the new name, then the old ID.
    sql += whereClause(old, values);
    runWrite(sql, values, nullptr, {});
}

void SqlQuery::writeDelete(const std::vector<QVariant>& old) {
    checkWritable();
    QVariantList values;
    QString sql = QStringLiteral("DELETE FROM ") + quoteIdentifier(resolvedTable_) + whereClause(old, values);
    runWrite(sql, values, nullptr, {});
}

// old is null for a new record. values is not const because an insert writes the key values filled
// by the table back into it.
void SqlQuery::doPostRecord(std::vector<QVariant>& values, const std::vector<QVariant>* old) {
    if (old) writeUpdate(values, *old);
    else writeInsert(values);
}

void SqlQuery::doDeleteRecord(const std::vector<QVariant>& values) { writeDelete(values); }

// Success does not change a row's status, so commitUpdates has to follow before the next call, or
// the same changes are written again. A pending edit is settled by checkBrowseMode before the list
// of work is collected.
int SqlQuery::applyUpdates(int maxErrors) {
    if (!active()) return 0;
    checkBrowseMode();
    int errors = 0;
    // Deletes first, so that a key deleted and inserted again (lines written anew) goes through.
    std::vector<Row*> work(deletedRows_.begin(), deletedRows_.end());
    for (auto& r : rows())
        if (r->status != UpdateStatus::Unmodified && r->status != UpdateStatus::Deleted) work.push_back(r.get());
    for (Row* r : work) {
        const UpdateKind kind = r->status == UpdateStatus::Inserted   ? UpdateKind::Insert
                                : r->status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                                     : UpdateKind::Modify;
        for (;;) {
            try {
                if (kind == UpdateKind::Insert) {
                    std::vector<QVariant> values = valuesOf(*r);
                    writeInsert(values);
                    store(*r, values);  // with the keys the table filled
                } else if (kind == UpdateKind::Delete) {
                    writeDelete(*r->orig);
                } else {
                    const std::vector<QVariant> values = valuesOf(*r);
                    writeUpdate(values, *r->orig);
                }
                break;
            } catch (const Error& e) {
                // Without handlers the defaults Fail and Skip hold, so the error is counted and
                // the next row follows. Retry runs the same row again, and a handler that keeps
                // answering Retry keeps the loop on it.
                ErrorAction a = ErrorAction::Fail;
                if (onUpdateError) onUpdateError(*this, e, kind, a);
                if (a == ErrorAction::Retry) continue;
                if (a == ErrorAction::Abort) Abort();
                ReconcileAction ra = ReconcileAction::Skip;
                if (onReconcileError) onReconcileError(*this, e, kind, ra);
                if (ra == ReconcileAction::Abort) Abort();
                if (ra == ReconcileAction::Merge || ra == ReconcileAction::Correct) break;  // taken as applied
                if (ra == ReconcileAction::Cancel) {
                    if (kind == UpdateKind::Insert) {
                        // A new row has no original values to return to, so cancelling it marks it
                        // deleted instead.
                        r->status = UpdateStatus::Deleted;  // dropped by commitUpdates
                    } else {
                        // The original values are copied back before orig is released, as store
                        // reads from it. A cancelled delete also leaves deletedRows_, so the row
                        // counts as unmodified again.
                        store(*r, *r->orig);
                        r->orig.reset();
                        r->status = UpdateStatus::Unmodified;
                        deletedRows_.erase(std::remove(deletedRows_.begin(), deletedRows_.end(), r),
                                           deletedRows_.end());
                    }
                    rebuildView();
                    break;
                }
                ++errors;
                // With maxErrors 0 the first error makes 1 > 0 and stops; with 2 the third one
                // stops. A negative value never stops. Rows after the stopping point are not tried
                // and stay logged.
                if (maxErrors >= 0 && errors > maxErrors) return errors;
                break;
            }
        }
    }
    return errors;
}

// ---------------------------------------------------------------- master-detail

void SqlQuery::setMasterSource(DataSource* master) {
    // The one link object is taken off its old source before it joins a new one, so events of a
    // former master no longer reach this query. Null only detaches.
    if (masterLink_ && masterLink_->source()) masterLink_->source()->removeLink(masterLink_.get());
    master_ = master;
    if (!master) return;
    if (!masterLink_) masterLink_ = std::make_unique<MasterLink>(*this);
    master->addLink(masterLink_.get());
}

void SqlQuery::masterChanged() {
    DataSet* m = master_ ? master_->dataSet() : nullptr;
    if (!m) return;
    // The master's insert has no stored key yet; its scroll comes after the post.
    if (!m->active()) {
        close();
        return;
    }
    // Settles a pending edit of the detail while the parameters still hold the values of the
    // master row it belongs to.
    if (editing()) checkBrowseMode();
    Params& ps = params();
    // Parameters without a master field of the same name keep their value. When the master moves
    // from ID 7 to ID 8, :ID becomes 8, and closing and opening again binds it and reads the new
    // rows.
    for (Param& p : ps)
        if (Field* f = m->findField(p.name())) p.setValue(f->value());
    close();
    open();
}

} // namespace db
