#include "core/data/ZtTempData.h"
#include "core/data/ZtSqlCevir.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <sqlite3.h>

namespace {

std::atomic<int> g_tableCounter{0};

using db::FieldType;

// The column type of a field when the table is made from the fields.
QString columnType(FieldType t, int size, bool forCreateField) {
    switch (t) {
    case FieldType::WideString: return QStringLiteral("NVARCHAR(%1)").arg(size);
    case FieldType::String: return QStringLiteral("VARCHAR(%1)").arg(size);
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::AutoInc: return QStringLiteral("INTEGER");
    case FieldType::LargeInt: return QStringLiteral("BIGINT");
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::BCD: return QStringLiteral("FLOAT");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::Time: return QStringLiteral("TIME");
    case FieldType::DateTime: return QStringLiteral("DATETIME");
    case FieldType::Timestamp: return QStringLiteral("TIMESTAMP");
    case FieldType::WideMemo: return forCreateField ? QStringLiteral("BLOB") : QStringLiteral("NTEXT");
    case FieldType::Blob:
    case FieldType::Memo: return QStringLiteral("BLOB");
    default: return QString();
    }
}

// The field type of a column of an existing table.
FieldType typeOfDeclared(const QString& declared, int& size) {
    const QString d = declared.toUpper();
    size = 0;
    auto sized = [&](FieldType t) {
        qsizetype a = d.indexOf('('), b = d.indexOf(')');
        size = (a >= 0 && b > a) ? d.mid(a + 1, b - a - 1).toInt() : 255;
        return t;
    };
    if (d.startsWith(QLatin1String("NVARCHAR"))) return sized(FieldType::WideString);
    if (d.startsWith(QLatin1String("VARCHAR")) || d.startsWith(QLatin1String("TEXT"))) return sized(FieldType::String);
    if (d == QLatin1String("INTEGER")) return FieldType::Integer;
    if (d == QLatin1String("BIGINT")) return FieldType::LargeInt;
    if (d == QLatin1String("BOOLEAN")) return FieldType::Boolean;
    if (d == QLatin1String("FLOAT") || d == QLatin1String("REAL")) return FieldType::Float;
    if (d == QLatin1String("DATE")) return FieldType::Date;
    if (d == QLatin1String("TIME")) return FieldType::Time;
    if (d == QLatin1String("DATETIME")) return FieldType::DateTime;
    if (d == QLatin1String("TIMESTAMP")) return FieldType::Timestamp;
    if (d == QLatin1String("NTEXT")) return FieldType::WideMemo;
    return FieldType::Blob;
}

QString quoted(const QString& s) {
    QString q = s;
    q.replace(QLatin1String("'"), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

[[noreturn]] void fail(sqlite3* db, const QString& sql) {
    throw db::Error(QString::fromUtf8(db ? sqlite3_errmsg(db) : "SQLite"), db ? sqlite3_errcode(db) : 0, {}, sql);
}

// One prepared SQLite statement.
class Stmt {
public:
    Stmt(sqlite3* db, const QString& sql) : db_(db), sql_(sql) {
        const QByteArray u = sql.toUtf8();
        if (sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &s_, nullptr) != SQLITE_OK) fail(db, sql);
    }
    ~Stmt() { sqlite3_finalize(s_); }
    void bind(int i, const QVariant& v) {
        int rc;
        if (v.isNull()) rc = sqlite3_bind_null(s_, i);
        else switch (v.typeId()) {
            case QMetaType::Bool: rc = sqlite3_bind_int(s_, i, v.toBool() ? 1 : 0); break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UInt: rc = sqlite3_bind_int64(s_, i, v.toLongLong()); break;
            case QMetaType::Double:
            case QMetaType::Float: rc = sqlite3_bind_double(s_, i, v.toDouble()); break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                rc = sqlite3_bind_blob(s_, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate: rc = bindText(i, v.toDate().toString(Qt::ISODate)); break;
            case QMetaType::QTime: rc = bindText(i, v.toTime().toString(Qt::ISODateWithMs)); break;
            case QMetaType::QDateTime: rc = bindText(i, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))); break;
            default: rc = bindText(i, v.toString());
            }
        if (rc != SQLITE_OK) fail(db_, sql_);
    }
    bool step() {
        int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail(db_, sql_);
        return false;
    }
    int columns() const { return sqlite3_column_count(s_); }
    QString name(int c) const { return QString::fromUtf8(sqlite3_column_name(s_, c)); }
    QString declared(int c) const {
        const char* d = sqlite3_column_decltype(s_, c);
        return d ? QString::fromUtf8(d) : QString();
    }
    QVariant value(int c) const {
        switch (sqlite3_column_type(s_, c)) {
        case SQLITE_NULL: return QVariant();
        case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(s_, c)));
        case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s_, c));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(s_, c)), sqlite3_column_bytes(s_, c));
        default:
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s_, c)), sqlite3_column_bytes(s_, c));
        }
    }

private:
    int bindText(int i, const QString& t) {
        const QByteArray u = t.toUtf8();
        return sqlite3_bind_text(s_, i, u.constData(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
    }
    sqlite3* db_;
    QString sql_;
    sqlite3_stmt* s_ = nullptr;
};

} // namespace

TZtTempData::TZtTempData() {
    databaseName_ = QStringLiteral("./DATA/Temp.ztdb");
    tableName_ = makeTableName();
}

TZtTempData::~TZtTempData() {
    try {
        close();
    } catch (...) {
    }
    disconnectDb();
}

QString TZtTempData::makeTableName() {
    return QStringLiteral("TZtTempData_%1").arg(++g_tableCounter);
}

void TZtTempData::SetDatabaseName(const QString& v) {
    if (v == databaseName_) return;
    databaseName_ = v;
    if (db_) {
        close();
        disconnectDb();
    }
}

void TZtTempData::connectDb() {
    if (db_) return;
    if (DatabaseDelete && QFileInfo::exists(databaseName_)) QFile::remove(databaseName_);
    const QByteArray path = QFile::encodeName(databaseName_);
    if (sqlite3_open(path.constData(), &db_) != SQLITE_OK) {
        QString m = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        throw db::Error(m, 0, {}, databaseName_);
    }
}

void TZtTempData::disconnectDb() {
    if (!db_) return;
    commitIfOpen();
    sqlite3_close(db_);
    db_ = nullptr;
}

void TZtTempData::Exec(const QString& sql) {
    connectDb();
    Stmt s(db_, sql);
    while (s.step()) {
    }
}

void TZtTempData::commitIfOpen() {
    if (db_ && inTransaction_) {
        inTransaction_ = false;
        Exec(QStringLiteral("COMMIT"));
    }
}

bool TZtTempData::TableExists() {
    connectDb();
    Stmt s(db_, QStringLiteral("SELECT * FROM SQLITE_MASTER WHERE NAME=") + quoted(tableName_));
    return s.step();
}

QString TZtTempData::CreateTableSql() const {
    QStringList cols;
    for (int i = 0; i < fieldCount(); ++i) {
        const db::Field& f = field(i);
        if (!f.isData()) continue;
        QString def = f.name() + QLatin1Char(' ') + columnType(f.dataType(), f.size(), false);
        if (i == 0) def += QStringLiteral("  NOT NULL PRIMARY KEY AUTOINCREMENT");
        cols << def;
    }
    return QStringLiteral("CREATE TABLE ") + tableName_ + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

QString TZtTempData::selectSql() const {
    const QString z = ZT_SQL.join(QLatin1Char('\n'));
    return ztsql::translate(QStringLiteral("SQLite"),
                            z.trimmed().isEmpty() ? QStringLiteral("SELECT * FROM ") + tableName_ : z);
}

void TZtTempData::SetActive(bool a) {
    if (a) Open();
    else close();
}

void TZtTempData::Open() {
    if (active()) return;
    if (tableName_.isEmpty()) tableName_ = makeTableName();
    const QString folder = QFileInfo(databaseName_).absolutePath();
    QDir().mkpath(folder);
    if (db_) {
        disconnectDb();
        if (DatabaseDelete) QFile::remove(databaseName_); // the next statement reconnects
    }
    connectDb();
    const bool exists = TableExists();
    bool hasData = false;
    for (int i = 0; i < fieldCount(); ++i) hasData = hasData || field(i).isData();
    bool fits = true;
    if (exists && hasData) {
        Stmt s(db_, QStringLiteral("SELECT * FROM ") + tableName_);
        QStringList cols;
        for (int c = 0; c < s.columns(); ++c) cols << s.name(c).toUpper();
        for (int i = 0; i < fieldCount(); ++i)
            if (field(i).isData() && !cols.contains(field(i).name().toUpper())) fits = false;
    }
    if (fieldCount() == 0) {
        if (!exists) return; // nothing to read: stays closed
    } else if (TableDelete || !fits) {
        if (exists) Exec(QStringLiteral("DROP TABLE ") + tableName_);
        Exec(CreateTableSql());
    } else if (!exists) {
        Exec(CreateTableSql());
    }
    Exec(QStringLiteral("BEGIN"));
    inTransaction_ = true;
    open();
}

void TZtTempData::doOpen() {
    connectDb();
    Stmt s(db_, selectSql());
    if (fieldCount() == 0) {
        for (int c = 0; c < s.columns(); ++c) {
            int size = 0;
            FieldType t = typeOfDeclared(s.declared(c), size);
            addField(s.name(c), t, size);
        }
        fieldsCreatedOnOpen_ = true;
    }
    layoutFields();
    std::vector<std::pair<int, db::Field*>> map;
    for (int c = 0; c < s.columns(); ++c)
        if (db::Field* f = findField(s.name(c)); f && f->isData()) map.emplace_back(c, f);
    while (s.step()) {
        Row& r = newFetchedRow();
        for (auto& [c, f] : map) {
            QVariant v = s.value(c);
            if (!v.isNull()) v = f->convert(v);
            r.v[static_cast<size_t>(slotOf(*f))] = v;
        }
        addFetchedRow(r);
    }
    setAllFetched(true);
}

void TZtTempData::doClose() {
    commitIfOpen();
    disconnectDb();
}

void TZtTempData::doPostRecord(Row& row, const std::vector<QVariant>* old) {
    connectDb();
    std::vector<db::Field*> data;
    for (int i = 0; i < fieldCount(); ++i)
        if (field(i).isData()) data.push_back(&field(i));
    if (data.empty()) return;
    db::Field* key = data.front();
    auto val = [&](db::Field* f) { return row.v[static_cast<size_t>(slotOf(*f))]; };
    if (!old) {
        QStringList names, marks;
        for (db::Field* f : data)
            if (f != key || !val(f).isNull()) {
                names << f->name();
                marks << QStringLiteral("?");
            }
        const QString sql = names.isEmpty()
                                ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tableName_)
                                : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tableName_, names.join(','), marks.join(','));
        Stmt s(db_, sql);
        int i = 1;
        for (db::Field* f : data)
            if (f != key || !val(f).isNull()) s.bind(i++, val(f));
        s.step();
        if (val(key).isNull())
            row.v[static_cast<size_t>(slotOf(*key))] = key->convert(QVariant(static_cast<qlonglong>(sqlite3_last_insert_rowid(db_))));
    } else {
        QStringList sets;
        for (db::Field* f : data) sets << f->name() + QStringLiteral("=?");
        Stmt s(db_, QStringLiteral("UPDATE %1 SET %2 WHERE %3=?").arg(tableName_, sets.join(','), key->name()));
        int i = 1;
        for (db::Field* f : data) s.bind(i++, val(f));
        s.bind(i, (*old)[static_cast<size_t>(slotOf(*key))]);
        s.step();
    }
    commitIfOpen();
}

void TZtTempData::doDeleteRecord(Row& row) {
    connectDb();
    for (int i = 0; i < fieldCount(); ++i) {
        if (!field(i).isData()) continue;
        Stmt s(db_, QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(tableName_, field(i).name()));
        s.bind(1, row.v[static_cast<size_t>(slotOf(field(i)))]);
        s.step();
        break;
    }
    commitIfOpen();
}

void TZtTempData::CreateField(db::FieldType FieldType, const QString& FieldName, int FieldSize, int Index) {
    QString type = columnType(FieldType, FieldSize, true);
    if ((FieldType == db::FieldType::String || FieldType == db::FieldType::WideString) && FieldSize <= 0)
        type = type.left(type.indexOf('('));
    const QString def = FieldName + QLatin1Char(' ') + type;
    close();
    connectDb();
    if (!inTransaction_) {
        Exec(QStringLiteral("BEGIN"));
        inTransaction_ = true;
    }
    const bool sized = FieldType == db::FieldType::String || FieldType == db::FieldType::WideString;
    addField(FieldName, FieldType, sized && FieldSize > 0 ? FieldSize : 0, db::FieldKind::Data, Index);
    if (TableExists()) Exec(QStringLiteral("ALTER TABLE ") + tableName_ + QStringLiteral(" ADD ") + def);
    commitIfOpen();
    Open();
}

void TZtTempData::CopyStructure(db::DataSet& src) {
    if (!src.active()) src.open();
    if (src.fieldCount() == 0) return;
    Open();
    close();
    disableControls();
    for (int i = 0; i < src.fieldCount(); ++i) {
        const db::Field& f = src.field(i);
        if (findField(f.name())) continue;
        FieldType t;
        switch (f.dataType()) {
        case FieldType::String:
        case FieldType::WideString: t = FieldType::String; break;
        case FieldType::SmallInt: t = FieldType::SmallInt; break;
        case FieldType::Integer:
        case FieldType::AutoInc: t = FieldType::Integer; break;
        case FieldType::LargeInt: t = FieldType::LargeInt; break;
        case FieldType::Boolean: t = FieldType::Boolean; break;
        case FieldType::Float:
        case FieldType::Currency: t = FieldType::Float; break;
        case FieldType::BCD: t = FieldType::BCD; break;
        case FieldType::Date: t = FieldType::DateTime; break;
        case FieldType::Time: t = FieldType::Time; break;
        case FieldType::DateTime: t = FieldType::DateTime; break;
        case FieldType::Timestamp: t = FieldType::Timestamp; break;
        case FieldType::Blob:
        case FieldType::Memo:
        case FieldType::WideMemo: t = FieldType::Blob; break;
        default: continue;
        }
        CreateField(t, f.name(), f.size(), -1);
    }
    enableControls();
    Open();
}

void TZtTempData::CopyRecord(TZtGenelCmp* Genel, db::DataSet& Source, const QStringList& Skip, bool AllRecords) {
    (void)Genel;
    if (!Source.active() || Source.isEmpty()) return;
    std::vector<std::pair<db::Field*, db::Field*>> pairs;
    for (int i = 0; i < Source.fieldCount(); ++i) {
        db::Field* t = findField(Source.field(i).name());
        if (!t || !t->isData()) continue;
        if (Skip.contains(t->name(), Qt::CaseInsensitive)) continue;
        pairs.emplace_back(&Source.field(i), t);
    }
    bool anyShared = false;
    for (int i = 0; i < Source.fieldCount(); ++i) anyShared = anyShared || findField(Source.field(i).name());
    if (!anyShared) return;
    if (!active()) Open();
    auto copyOne = [&] {
        append();
        for (auto& [s, t] : pairs) t->setValue(s->value());
        post();
    };
    if (!AllRecords) {
        copyOne();
        return;
    }
    disableControls();
    Source.disableControls();
    try {
        for (Source.first(); !Source.eof(); Source.next()) copyOne();
    } catch (...) {
        Source.enableControls();
        enableControls();
        throw;
    }
    Source.enableControls();
    enableControls();
}

void TZtTempData::EmptyDataSet() {
    if (state() == db::DataSetState::Insert) cancel();
    if (!active() || isEmpty()) return;
    Exec(QStringLiteral("DELETE FROM ") + tableName_);
    commitIfOpen();
    close();
    Open();
}
