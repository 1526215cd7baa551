#include "core/data/ZtTempData.h"
#include "core/data/ZtSqlCevir.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>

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

} // namespace

TZtTempData::TZtTempData() : db::SqliteQuery(sqlite) {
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
    if (sqlite.isOpen()) {
        close();
        disconnectDb();
    }
}

void TZtTempData::connectDb() {
    if (sqlite.isOpen()) return;
    if (DatabaseDelete && QFileInfo::exists(databaseName_)) QFile::remove(databaseName_);
    sqlite.fileName = databaseName_;
    sqlite.open();
}

void TZtTempData::disconnectDb() {
    if (!sqlite.isOpen()) return;
    commitIfOpen();
    sqlite.close();
}

void TZtTempData::Exec(const QString& sql) {
    connectDb();
    sqlite.execute(sql);
}

void TZtTempData::commitIfOpen() {
    if (sqlite.isOpen() && sqlite.inTransaction()) sqlite.commit();
}

bool TZtTempData::TableExists() {
    connectDb();
    return sqlite.tableExists(tableName_);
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
    if (sqlite.isOpen()) {
        disconnectDb();
        if (DatabaseDelete) QFile::remove(databaseName_); // the next statement reconnects
    }
    connectDb();
    const bool exists = TableExists();
    bool hasData = false;
    for (int i = 0; i < fieldCount(); ++i) hasData = hasData || field(i).isData();
    bool fits = true;
    if (exists && hasData) {
        const QStringList cols = sqlite.columnNames(tableName_);
        for (int i = 0; i < fieldCount(); ++i)
            if (field(i).isData() && !cols.contains(field(i).name(), Qt::CaseInsensitive)) fits = false;
    }
    if (fieldCount() == 0) {
        if (!exists) return; // nothing to read: stays closed
    } else if (TableDelete || !fits) {
        if (exists) Exec(QStringLiteral("DROP TABLE ") + tableName_);
        Exec(CreateTableSql());
    } else if (!exists) {
        Exec(CreateTableSql());
    }
    sqlite.begin();
    setSql(selectSql());
    updateTable = tableName_;
    open();
}

void TZtTempData::doOpen() {
    connectDb();
    db::SqliteQuery::doOpen();
}

void TZtTempData::doClose() {
    db::SqliteQuery::doClose();
    disconnectDb();
}

// Later changes run in SQLite's automatic commit mode until the next activation.
void TZtTempData::doPostRecord(std::vector<QVariant>& values, const std::vector<QVariant>* old) {
    db::SqliteQuery::doPostRecord(values, old);
    commitIfOpen();
}

void TZtTempData::doDeleteRecord(const std::vector<QVariant>& values) {
    db::SqliteQuery::doDeleteRecord(values);
    commitIfOpen();
}

void TZtTempData::CreateField(db::FieldType FieldType, const QString& FieldName, int FieldSize, int Index) {
    QString type = columnType(FieldType, FieldSize, true);
    if ((FieldType == db::FieldType::String || FieldType == db::FieldType::WideString) && FieldSize <= 0)
        type = type.left(type.indexOf('('));
    const QString def = FieldName + QLatin1Char(' ') + type;
    close();
    connectDb();
    if (!sqlite.inTransaction()) sqlite.begin();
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
