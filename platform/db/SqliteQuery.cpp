/*
 * Runs SQL on a local SQLite file and shows the rows of a SELECT as an editable dataset. A
 * SqliteStmt has its text rewritten by parseParams, takes its values in bind, and is stepped until
 * no row is left. SqliteDatabase makes a short-lived one per call, while SqliteQuery keeps one in
 * stmt_ from opening until the last row is fetched. Edits don't go through that cursor: the query
 * builds separate INSERT, UPDATE and DELETE statements from its field origins and key marks.
 */
#include "platform/db/SqliteQuery.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QRegularExpression>
#include <sqlite3.h>

namespace db {

namespace {

// Reads the connection's latest error, so call it before another SQLite call on the same handle
// replaces that error. A null handle gives a fixed text and code 0.
Error sqliteError(sqlite3* db, const QString& sql) {
    return Error(QString::fromUtf8(db ? sqlite3_errmsg(db) : "SQLite"), db ? sqlite3_extended_errcode(db) : 0, {}, sql);
}

} // namespace

// One prepared SQLite statement.
struct SqliteStmt {
    // Borrowed from the SqliteDatabase; the destructor finalizes the statement and leaves the
    // connection alone.
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    QString sql;
    QStringList names;  // one per marker
    bool hasRow = false;
    // Set once stepping has ended. sqlite3_step on a finished statement would start it again, so
    // step() checks this first.
    bool done = false;

    SqliteStmt(sqlite3* d, const QString& text) : db(d), sql(text) {
        ParsedSql p = parseParams(text);
        names = p.names;
        QByteArray u = p.sql.toUtf8();
        // When preparing fails, SQLite leaves st null. The destructor doesn't run after a throw
        // here, and there is nothing to finalize.
        if (sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &st, nullptr) != SQLITE_OK)
            throw sqliteError(db, text);
    }
    ~SqliteStmt() { sqlite3_finalize(st); }
    void bind(const QVariantList& values) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset. Clearing
        // the old ones makes a parameter without a new value NULL instead of keeping its last
        // value.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        // Takes the shorter of the two counts: with three markers and two values the third stays
        // NULL, and surplus values are ignored. SQLite numbers its parameters from 1, hence i + 1
        // below.
        for (int i = 0; i < values.size() && i < sqlite3_bind_parameter_count(st); ++i) {
            const QVariant& v = values[i];
            int rc = SQLITE_OK;
            if (v.isNull()) {
                rc = sqlite3_bind_null(st, i + 1);
            } else {
                switch (v.metaType().id()) {
                case QMetaType::Bool: rc = sqlite3_bind_int(st, i + 1, v.toBool() ? 1 : 0); break;
                case QMetaType::Int: case QMetaType::LongLong: case QMetaType::UInt: case QMetaType::Short:
                    rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
                    break;
                case QMetaType::Double: case QMetaType::Float: rc = sqlite3_bind_double(st, i + 1, v.toDouble()); break;
                case QMetaType::QByteArray: {
                    QByteArray b = v.toByteArray();
                    // SQLITE_TRANSIENT makes SQLite copy the bytes at once. That is needed because
                    // the local array is gone before the statement is stepped.
                    rc = sqlite3_bind_blob(st, i + 1, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                    break;
                }
                // SQLite has no date storage class, so dates and times are stored as fixed-width
                // text. With the year first, comparing the texts also orders them by time:
                // "2024-03-05 09:07:00.000" sorts before "2024-03-05 10:00:00.000".
                case QMetaType::QDateTime: {
                    QByteArray t = v.toDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz").toUtf8();
                    rc = sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                    break;
                }
                case QMetaType::QDate: {
                    QByteArray t = v.toDate().toString("yyyy-MM-dd").toUtf8();
                    rc = sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                    break;
                }
                case QMetaType::QTime: {
                    QByteArray t = v.toTime().toString("HH:mm:ss.zzz").toUtf8();
                    rc = sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                    break;
                }
                default: {
                    QByteArray t = v.toString().toUtf8();
                    rc = sqlite3_bind_text(st, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                    break;
                }
                }
            }
            if (rc != SQLITE_OK) throw sqliteError(db, sql);
        }
        done = false;
        hasRow = false;
    }
    // Returns true while there is a row to read with value(). After the end or an error it keeps
    // returning false until bind() is called again.
    bool step() {
        if (done) return false;
        int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) return hasRow = true;
        // Set before the throw below, so a failed statement isn't run again by a later step().
        done = true;
        hasRow = false;
        if (rc != SQLITE_DONE) throw sqliteError(db, sql);
        return false;
    }
    // Goes by the storage class of this row's value, not by the column's declared type, so one
    // column can give different types in different rows. Call it only after step() has returned
    // true.
    QVariant value(int i) const {
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return static_cast<qint64>(sqlite3_column_int64(st, i));
        case SQLITE_FLOAT: return sqlite3_column_double(st, i);
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
        default:
            // The byte count is passed along, so text with a zero character inside it isn't cut
            // short.
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                     sqlite3_column_bytes(st, i));
        }
    }
};

// ---------------------------------------------------------------- database

SqliteDatabase::~SqliteDatabase() { close(); }

// Does nothing when already open, which lets the helpers below call it first and open the file on
// demand.
void SqliteDatabase::open() {
    if (db_) return;
    QByteArray f = fileName.toUtf8();
    if (sqlite3_open_v2(f.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // The error text belongs to the handle, so it is copied before the handle is closed.
        // SQLite can return a handle even when opening fails, and that one must be closed too.
        // Resetting db_ lets a later open() try again.
        Error e = sqliteError(db_, {});
        sqlite3_close(db_);
        db_ = nullptr;
        throw Error(QStringLiteral("Yerel veritabanı açılamadı: %1\n%2").arg(fileName, e.message()));
    }
}

void SqliteDatabase::close() {
    if (!db_) return;
    // The v2 form waits for statements that are still alive, such as the cursor of an open
    // SqliteQuery, and frees the connection when the last of them is finalized.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Steps to the end because a statement may do its work over several steps; rows it returns are
// dropped.
void SqliteDatabase::execute(const QString& sql, const QVariantList& params) {
    open();
    SqliteStmt s(db_, sql);
    s.bind(params);
    while (s.step()) {
    }
}

QVariant SqliteDatabase::scalar(const QString& sql, const QVariantList& params) {
    open();
    SqliteStmt s(db_, sql);
    s.bind(params);
    // A null result can mean either that there was no row or that the first column was NULL. The
    // value is taken out before the statement is finalized.
    return s.step() ? s.value(0) : QVariant();
}

bool SqliteDatabase::tableExists(const QString& table) {
    // A table's name is not NULL, so a null scalar means no such table. UPPER on both sides makes
    // the match ignore the case of ASCII letters, and views are left out by the TYPE test.
    return !scalar(QStringLiteral("SELECT NAME FROM SQLITE_MASTER WHERE TYPE = 'table' AND UPPER(NAME) = UPPER(?)"),
                   {table}).isNull();
}

QStringList SqliteDatabase::columnNames(const QString& table) {
    open();
    SqliteStmt s(db_, QStringLiteral("PRAGMA table_info(") + quoteIdentifier(table) + ')');
    s.bind({});
    QStringList r;
    while (s.step()) r << s.value(1).toString();
    return r;
}

// Transactions don't nest: a second begin() joins the open one, and the first commit() or
// rollback() ends it for both callers.
void SqliteDatabase::begin() {
    if (!inTransaction()) execute(QStringLiteral("BEGIN"));
}
void SqliteDatabase::commit() {
    if (inTransaction()) execute(QStringLiteral("COMMIT"));
}
void SqliteDatabase::rollback() {
    if (inTransaction()) execute(QStringLiteral("ROLLBACK"));
}
// SQLite turns autocommit off between BEGIN and the end of the transaction. Asking the engine
// stays right even when SQLite has rolled back by itself after an error.
bool SqliteDatabase::inTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }
// This is the connection's last inserted row id, so read it before another INSERT on the same
// handle.
qint64 SqliteDatabase::lastInsertId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

// Counterpart of typeOfDecl, though not an exact inverse: a SmallInt is declared INTEGER and read
// back as LargeInt, and a Memo is declared BLOB and read back as Blob. An Unknown field gives an
// empty string.
QString sqliteType(const Field& f) {
    switch (f.dataType()) {
    case FieldType::WideString: return QStringLiteral("NVARCHAR(%1)").arg(f.size());
    case FieldType::String: return QStringLiteral("VARCHAR(%1)").arg(f.size());
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::AutoInc: return QStringLiteral("INTEGER");
    case FieldType::LargeInt: return QStringLiteral("BIGINT");
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Float: case FieldType::Currency: case FieldType::BCD: return QStringLiteral("FLOAT");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::Time: return QStringLiteral("TIME");
    case FieldType::DateTime: return QStringLiteral("DATETIME");
    case FieldType::Timestamp: return QStringLiteral("TIMESTAMP");
    case FieldType::WideMemo: return QStringLiteral("NTEXT");
    case FieldType::Blob: case FieldType::Memo: return QStringLiteral("BLOB");
    case FieldType::Unknown: break;
    }
    return {};
}

// ---------------------------------------------------------------- query

namespace {

// Turns a declared type into a field type, with the first number in parentheses as size:
// "VARCHAR(40)" gives String and 40. The order of the tests matters: NVARCHAR must come before the
// general CHAR test, and SMALLINT before the general INT test.
FieldType typeOfDecl(const QString& decl, int& size) {
    const QString d = decl.trimmed().toUpper();
    size = 0;
    static const QRegularExpression len(QStringLiteral("\\((\\d+)"));
    auto m = len.match(d);
    if (m.hasMatch()) size = m.captured(1).toInt();
    if (d.startsWith("NVARCHAR") || d.startsWith("NCHAR")) return FieldType::WideString;
    if (d.contains("CHAR")) return FieldType::String;
    if (d == "BIGINT") return FieldType::LargeInt;
    if (d == "SMALLINT") return FieldType::SmallInt;
    if (d.contains("INT")) return FieldType::LargeInt;  // SQLite integers are 64-bit
    if (d == "BOOLEAN") return FieldType::Boolean;
    if (d.contains("FLOA") || d.contains("DOUB") || d.contains("REAL") || d.contains("NUMERIC") || d.contains("DECIMAL"))
        return FieldType::Float;
    if (d == "DATE") return FieldType::Date;
    if (d == "TIME") return FieldType::Time;
    if (d == "DATETIME") return FieldType::DateTime;
    if (d == "TIMESTAMP") return FieldType::Timestamp;
    if (d == "NTEXT") return FieldType::WideMemo;
    if (d == "TEXT" || d == "CLOB") return FieldType::Memo;
    if (d == "BLOB") return FieldType::Blob;
    return FieldType::String;  // expressions without a declared type
}

} // namespace

// The database is kept by pointer and must outlive the query.
SqliteQuery::SqliteQuery(SqliteDatabase& db) : db_(&db) {}

SqliteQuery::~SqliteQuery() {
    // close() has to run here, while this class's doClose and stmt_ still exist; the base
    // destructor could no longer reach them. An exception leaving a destructor would end the
    // program.
    try {
        close();
    } catch (...) {
    }
}

// sql() hands out a reference that callers can edit unnoticed, so the parameters are matched to
// the current text on each access.
Params& SqliteQuery::params() {
    params_.follow(sqlText());
    return params_;
}

// Prepares and binds but does not step, so nothing has run yet when it returns; execSql and
// fetchRows do the stepping.
void SqliteQuery::execute() {
    db_->open();
    stmt_ = std::make_unique<SqliteStmt>(db_->handle(), sqlText());
    QVariantList values;
    Params& ps = params();
    // There is one name per marker, so "A = :X OR B = :X" binds the value of X twice. A name with
    // no parameter is bound as NULL.
    for (const QString& n : stmt_->names) {
        const Param* p = ps.find(n);
        values << (p ? p->value() : QVariant());
    }
    stmt_->bind(values);
}

void SqliteQuery::execSql() {
    // The cursor and this command share stmt_, so an open dataset is closed before it is replaced.
    if (active()) close();
    execute();
    while (stmt_->step()) {
    }
    stmt_.reset();
}

void SqliteQuery::doOpen() {
    execute();
    sqlite3_stmt* st = stmt_->st;
    const int n = sqlite3_column_count(st);
    // No result columns means the text isn't a query. Since nothing has been stepped, the command
    // has had no effect when this is thrown.
    if (n == 0) throw Error(QStringLiteral("Komut kayıt döndürmüyor; açılamaz."), 0, {}, sqlText());
    // Fields defined beforehand are kept; otherwise one is made per result column and flagged as
    // created by opening.
    if (fieldCount() == 0) {
        for (int i = 0; i < n; ++i) {
            int size = 0;
            // SQLite gives no declared type for an expression; the empty text then becomes a
            // String of size 0.
            const char* decl = sqlite3_column_decltype(st, i);
            FieldType t = typeOfDecl(QString::fromUtf8(decl ? decl : ""), size);
            addField(QString::fromUtf8(sqlite3_column_name(st, i)), t, size);
        }
        fieldsCreatedOnOpen_ = true;
    }
    layoutFields();
    colMap_.clear();
    for (int i = 0; i < fieldCount(); ++i) {
        Field& f = field(i);
        if (!f.isData()) continue;
        // Fields are matched to columns by name, ignoring case, so their order may differ from the
        // SELECT list. Of several columns with the same name the first is taken.
        int col = -1;
        for (int c = 0; c < n && col < 0; ++c)
            if (QString::fromUtf8(sqlite3_column_name(st, c)).compare(f.name(), Qt::CaseInsensitive) == 0) col = c;
        if (col < 0) throw Error(QStringLiteral("%1 alanı sorgunun sonucunda yok.").arg(f.name()), 0, {}, sqlText());
        // The table and column behind an alias: "SELECT ID AS NO FROM T" gives field NO the origin
        // "T.ID", which the write statements need. Expressions have none.
        const char* tab = sqlite3_column_table_name(st, col);
        const char* orig = sqlite3_column_origin_name(st, col);
        if (tab && orig) f.origin = QString::fromUtf8(tab) + '.' + QString::fromUtf8(orig);
        colMap_.emplace_back(slotOf(f), col);
    }
    // Key fields: as given, else the table's primary key.
    const QString t = table();
    if (!keyFields.trimmed().isEmpty()) {
        const QStringList ks = keyFields.split(';', Qt::SkipEmptyParts);
        for (int i = 0; i < fieldCount(); ++i)
            field(i).inKey = ks.contains(field(i).name(), Qt::CaseInsensitive);
    } else if (!t.isEmpty()) {
        // In table_info, column 1 is the name and column 5 the position within the primary key, 0
        // for columns outside it. Matching on the origin finds a key column even under an alias.
        SqliteStmt info(db_->handle(), QStringLiteral("PRAGMA table_info(") + quoteIdentifier(t) + ')');
        info.bind({});
        QStringList pk;
        while (info.step())
            if (info.value(5).toInt() > 0) pk << info.value(1).toString();
        for (int i = 0; i < fieldCount(); ++i)
            field(i).inKey = field(i).isData() && pk.contains(field(i).origin.section('.', 1), Qt::CaseInsensitive);
    }
    setAllFetched(false);
}

// Reads up to n rows, or the rest when n is negative. True means more may follow: with five rows,
// fetchRows(3) returns true, and the next adds two and returns false.
bool SqliteQuery::fetchRows(int n) {
    if (!stmt_) return false;
    for (int i = 0; n < 0 || i < n; ++i) {
        if (!stmt_->step()) {
            stmt_.reset();
            return false;
        }
        std::vector<QVariant>& r = fetched_;
        // The member vector is refilled for each row to reuse its memory. Slots without a result
        // column, such as those of non-data fields, stay null.
        r.assign(static_cast<size_t>(nslots()), QVariant());
        for (auto [slot, col] : colMap_) r[static_cast<size_t>(slot)] = stmt_->value(col);
        // Values arrive as SQLite's storage classes; the fields give them their types.
        for (int k = 0; k < fieldCount(); ++k) {
            Field& f = field(k);
            if (!f.isData()) continue;
            QVariant& v = r[static_cast<size_t>(slotOf(f))];
            if (!v.isNull() && v.metaType() != metaTypeOf(f.dataType())) v = f.convert(v);
        }
        addFetchedRow(r);
    }
    return true;
}

void SqliteQuery::doClose() { stmt_.reset(); }

void SqliteQuery::doRefresh() {
    // Key values are read before clearRows() drops the current record. The rows are then read
    // again through the colMap_ built on opening, so the result columns must be unchanged.
    std::vector<Field*> ks = keys();
    QVariantList values;
    for (Field* k : ks) values << k->value();
    const int pos = recNo();
    clearRows();
    execute();
    setAllFetched(false);
    relocate(ks, values, std::max(1, pos));
}

// Tries updateTable, then the table of the first field with an origin, then the name after the
// first FROM: "select * from Orders" gives Orders. The result is unquoted and may be empty.
QString SqliteQuery::table() const {
    if (!updateTable.trimmed().isEmpty()) return updateTable.trimmed();
    for (int i = 0; i < fieldCount(); ++i)
        if (!field(i).origin.isEmpty()) return field(i).origin.section('.', 0, 0);
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+\"?([A-Za-z0-9_]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    auto m = from.match(sqlText());
    return m.hasMatch() ? m.captured(1) : QString();
}

std::vector<Field*> SqliteQuery::keys() {
    std::vector<Field*> r;
    for (int i = 0; i < fieldCount(); ++i)
        if (field(i).inKey && field(i).isData()) r.push_back(&field(i));
    return r;
}

// Uses a statement of its own, so rows still waiting in stmt_ are undisturbed. SQLite counts
// matched rows even if their values stay the same, so zero changes means the WHERE found no
// record.
void SqliteQuery::write(const QString& sql, const QVariantList& values, bool mustChange) {
    SqliteStmt s(db_->handle(), sql);
    s.bind(values);
    while (s.step()) {
    }
    if (mustChange && sqlite3_changes(db_->handle()) == 0)
        throw Error(QStringLiteral("Kayıt bulunamadı; değiştirilmiş ya da silinmiş olabilir."), 0, {}, sql);
}

static QString columnOf(const Field& f) {
    return f.origin.isEmpty() ? f.name() : f.origin.section('.', 1);
}

// A null old means a new record; otherwise old holds the values as last read, and just the
// differences are written.
void SqliteQuery::doPostRecord(std::vector<QVariant>& row, const std::vector<QVariant>* old) {
    const QString t = table();
    if (t.isEmpty()) throw Error(QStringLiteral("Güncellenecek tablo belirlenemedi."), 0, {}, sqlText());
    std::vector<Field*> ks = keys();
    QStringList cols;
    QVariantList values;
    for (int i = 0; i < fieldCount(); ++i) {
        Field& f = field(i);
        if (!f.isData()) continue;
        const QVariant& v = row[static_cast<size_t>(slotOf(f))];
        if (!old) {
            // Null columns are left out of an INSERT so that the table's defaults apply and SQLite
            // can assign an integer primary key.
            if (v.isNull()) continue;
            cols << quoteIdentifier(columnOf(f));
            values << v;
        } else if (!sameValue(v, (*old)[static_cast<size_t>(slotOf(f))])) {
            cols << quoteIdentifier(columnOf(f)) + QStringLiteral(" = ?");
            values << v;
        }
    }
    if (!old) {
        // Two columns give INSERT INTO "T" ("A", "B") VALUES (?, ?). With no columns DEFAULT
        // VALUES is used, because SQLite doesn't accept an empty column list.
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
        QString sql = QStringLiteral("INSERT INTO ") + quoteIdentifier(t) +
                      (cols.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                                      : QStringLiteral(" (%1) VALUES (%2)").arg(cols.join(", "), marks.join(", ")));
        write(sql, values, false);
        // An integer key left empty is the new row id.
        if (ks.size() == 1 && row[static_cast<size_t>(slotOf(*ks[0]))].isNull())
            row[static_cast<size_t>(slotOf(*ks[0]))] = ks[0]->convert(db_->lastInsertId());
        return;
    }
    if (cols.isEmpty()) return;
    if (ks.empty()) throw Error(QStringLiteral("%1 tablosu için anahtar alan yok.").arg(t));
    QStringList where;
    for (Field* k : ks) {
        where << quoteIdentifier(columnOf(*k)) + QStringLiteral(" = ?");
        // The key is looked up by its old value, so a record whose key was edited is still found.
        // These values follow those of SET, in marker order.
        values << (*old)[static_cast<size_t>(slotOf(*k))];
    }
    write(QStringLiteral("UPDATE ") + quoteIdentifier(t) + QStringLiteral(" SET ") + cols.join(", ") +
              QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")),
          values, true);
}

void SqliteQuery::doDeleteRecord(const std::vector<QVariant>& row) {
    const QString t = table();
    std::vector<Field*> ks = keys();
    if (t.isEmpty() || ks.empty()) throw Error(QStringLiteral("Silinecek kaydın anahtarı yok."), 0, {}, sqlText());
    QStringList where;
    QVariantList values;
    for (Field* k : ks) {
        where << quoteIdentifier(columnOf(*k)) + QStringLiteral(" = ?");
        // A null key matches no row, since "= NULL" is not true in SQL; write() then reports the
        // record as not found.
        values << row[static_cast<size_t>(slotOf(*k))];
    }
    write(QStringLiteral("DELETE FROM ") + quoteIdentifier(t) + QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")),
          values, true);
}

} // namespace db
