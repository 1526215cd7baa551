#pragma once
// A dataset whose rows live in a table of a local SQLite database file. It
// creates the file, creates (or re-creates) the table from its own fields,
// reads the table on open and writes every post and delete through.
#include "platform/db/SqliteQuery.h"

#include <QString>
#include <QStringList>

class TZtGenelCmp;

// The SQLite file of a temporary table, made before the query that uses it.
struct TZtTempDataFile {
    db::SqliteDatabase sqlite;
};

class TZtTempData : private TZtTempDataFile, public db::SqliteQuery {
public:
    TZtTempData();
    ~TZtTempData() override;

    QString DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& v);
    bool DatabaseDelete = true;   // delete the file before connecting
    bool TableDelete = true;      // drop and re-create the table on every activation
    QString TableName() const { return tableName_; }
    void SetTableName(const QString& v) { tableName_ = v; }
    // Statement that reads the table; blank: "SELECT * FROM " + table.
    QStringList ZT_SQL;

    // Activation; without fields and without a table it stays closed.
    void Open();
    void SetActive(bool a);
    void Close() { close(); }

    void CreateField(db::FieldType FieldType, const QString& FieldName, int FieldSize, int Index);
    void CopyStructure(db::DataSet& SourceDataSet);
    void CopyRecord(TZtGenelCmp* Genel, db::DataSet& Source, const QStringList& Skip, bool AllRecords);
    void EmptyDataSet();

    // The column definitions the table is created with.
    QString CreateTableSql() const;
    bool TableExists();
    // Runs one statement on the SQLite connection.
    void Exec(const QString& sql);

protected:
    void doOpen() override;
    void doClose() override;
    void doPostRecord(std::vector<QVariant>& values, const std::vector<QVariant>* old) override;
    void doDeleteRecord(const std::vector<QVariant>& values) override;

private:
    void connectDb();
    void disconnectDb();
    void commitIfOpen();
    QString selectSql() const;
    QString makeTableName();
    QString databaseName_;
    QString tableName_;
};
