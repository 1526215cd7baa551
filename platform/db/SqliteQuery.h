#pragma once
#include "platform/db/DataSet.h"
#include "platform/db/Params.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

struct sqlite3;

namespace db {

struct SqliteStmt;

// A local SQLite database file (the temporary tables).
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    QString fileName;
    // Opens (creating) the file; safe to call when open.
    void open();
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs one statement; "?" or ":NAME" parameters take the values in order.
    void execute(const QString& sql, const QVariantList& params = {});
    // First column of the first row; null when there is none.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    bool tableExists(const QString& table);
    QStringList columnNames(const QString& table);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;
    qint64 lastInsertId() const;

    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// A dataset over a SELECT on a SQLite database. Posts write INSERT, UPDATE
// (changed fields only) and DELETE for updateTable by its key fields (default:
// the table's primary key; an integer key left empty takes the new row id).
class SqliteQuery : public DataSet {
public:
    explicit SqliteQuery(SqliteDatabase& db);
    ~SqliteQuery() override;

    SqliteDatabase& database() const { return *db_; }
    QStringList& sql() { return sql_; }
    void setSql(const QString& text) { sql_ = text.split('\n'); }
    QString sqlText() const { return sql_.join('\n'); }
    Params& params();
    Param& paramByName(const QString& name) { return params().byName(name); }
    void execSql();

    QString updateTable;  // default: the table after the first FROM
    QString keyFields;

protected:
    void doOpen() override;
    void doClose() override;
    bool fetchRows(int n) override;
    void doPostRecord(std::vector<QVariant>& values, const std::vector<QVariant>* old) override;
    void doDeleteRecord(const std::vector<QVariant>& values) override;
    void doRefresh() override;

private:
    void execute();
    QString table() const;
    std::vector<Field*> keys();
    void write(const QString& sql, const QVariantList& values, bool mustChange);

    SqliteDatabase* db_;
    QStringList sql_;
    Params params_;
    std::unique_ptr<SqliteStmt> stmt_;
    std::vector<std::pair<int, int>> colMap_;  // slot, column
    std::vector<QVariant> fetched_;             // the record being read
};

// The SQLite column type of a field type ("VARCHAR(40)", "INTEGER" ...).
QString sqliteType(const Field& f);

} // namespace db
