#pragma once
#include "platform/db/DataSet.h"
#include "platform/db/Params.h"
#include "platform/db/Transaction.h"

#include <QStringList>
#include <map>
#include <memory>

namespace db {

class Connection;
class DataSource;
class Error;
class Statement;

// A dataset over one Firebird statement. The SQL is a list of lines; ":NAME"
// markers are parameters. Posts write INSERT, UPDATE (changed fields only) and
// DELETE statements for one update table and its key fields, with bound
// parameters, in the query's transaction; nothing is committed here.
class SqlQuery : public DataSet, private TransactionClient {
public:
    explicit SqlQuery(Connection& c, Transaction* tr = nullptr);
    ~SqlQuery() override;

    Connection& connection() const { return *conn_; }
    Transaction& transaction() const;
    void setTransaction(Transaction* tr);

    // The lines of the statement; may be edited in place while closed.
    QStringList& sql() { return sql_; }
    const QStringList& sql() const { return sql_; }
    void setSql(const QString& text);
    void setSql(const QStringList& lines) { sql_ = lines; }
    QString sqlText() const { return sql_.join('\n'); }

    // Parameters follow the ":NAME" markers of the SQL (values of kept names stay).
    Params& params();
    Param& paramByName(const QString& name) { return params().byName(name); }

    void prepare();
    void unprepare();
    bool prepared() const;
    // Runs a statement that returns no rows (or the first row of one that does).
    void execSql();
    qint64 rowsAffected() const { return rowsAffected_; }

    // The table that posts write; default: the table of the first column.
    QString updateTable;
    // Key fields "A;B"; default: the update table's primary key.
    QString keyFields;
    // Reads all rows on open instead of on demand.
    bool fetchAllOnOpen = false;

    // Cached updates: posts and deletes are logged and written by applyUpdates.
    // Returns the number of errors; maxErrors -1 goes on through every change,
    // 0 stops at the first. Applied changes stay logged until commitUpdates().
    int applyUpdates(int maxErrors = -1);

    // Master-detail: the parameters take the master's fields of the same name and
    // the query reopens on every scroll of the master.
    void setMasterSource(DataSource* master);
    DataSource* masterSource() const { return master_; }

    std::function<void(SqlQuery&)> beforeExecute, afterExecute;
    std::function<void(SqlQuery&, const Error&)> onExecuteError;
    std::function<void(SqlQuery&, const Error&, UpdateKind, ErrorAction&)> onUpdateError;
    std::function<void(SqlQuery&, const Error&, UpdateKind, ReconcileAction&)> onReconcileError;

    // The SQL written for posts: "INSERT ...", "UPDATE ...", "DELETE ..." last run.
    const QString& lastWriteSql() const { return lastWrite_; }

protected:
    // Runs before every open (fires beforeOpen) and before every execSql
    // (fires beforeExecute); a derived query rewrites sql() and params() here.
    void doBeforeOpen() override;
    virtual void doBeforeExecute();
    virtual void doAfterExecute();
    void doOpen() override;
    void doClose() override;
    bool fetchRows(int n) override;
    void doPostRecord(std::vector<QVariant>& values, const std::vector<QVariant>* old) override;
    void doDeleteRecord(const std::vector<QVariant>& values) override;
    void doRefresh() override;
    void masterChanged() override;

private:
    class MasterLink;
    void transactionEnding(Transaction& t) override;
    void ensurePrepared();
    void bindParams(Statement& s);
    void writeInsert(std::vector<QVariant>& row);
    void writeUpdate(const std::vector<QVariant>& row, const std::vector<QVariant>& old);
    void writeDelete(const std::vector<QVariant>& old);
    // A write: beginWrite gives the statement of the text to bind, endWrite
    // runs it and takes back what it returns; runWrite does both with values.
    Statement& beginWrite(const QString& sql);
    void endWrite(Statement& s, std::vector<QVariant>* returning, const std::vector<Field*>& returned);
    void runWrite(const QString& sql, const QVariantList& values, std::vector<QVariant>* returning,
                  const std::vector<Field*>& returned);
    QString whereClause(const std::vector<QVariant>& old, QVariantList& values);
    void checkWritable();
    void resolveUpdateInfo();
    const std::vector<Field*>& keyFieldList() const { return keys_; }
    Statement& writeStatement(const QString& sql);

    Connection* conn_;
    Transaction* tr_;
    QStringList sql_;
    Params params_;
    std::unique_ptr<Statement> stmt_;
    QString preparedText_;
    // statements of texts used before, newest first (ensurePrepared)
    struct Kept {
        QString text;
        std::unique_ptr<Statement> stmt;
        quint64 ddl;  // Statement::ddlGeneration() when it was prepared
    };
    quint64 preparedDdl_ = 0;
    static constexpr size_t kKeptStatements = 3;
    std::vector<Kept> kept_;
    bool cursorOpen_ = false;
    qint64 rowsAffected_ = 0;
    DataSource* master_ = nullptr;
    std::unique_ptr<MasterLink> masterLink_;
    std::map<QString, std::unique_ptr<Statement>> writes_;
    QString lastWrite_;
    QString resolvedTable_;
    QStringList pkColumns_;
    // What posts write: the update table's fields with their quoted columns.
    struct Target {
        Field* field;
        int slot;
        QString column;
    };
    std::vector<Target> targets_;
    bool targetsMade_ = false;
    const std::vector<Target>& writeTargets();
    bool ofUpdateTable(const Field& f, QStringView& col) const;
    std::vector<Field*> keys_;
    std::map<QByteArray, QString> insertSql_;  // by the pattern of non-null targets
    struct ColumnMap {
        int slot, column, type;
        Field* field;
    };
    std::vector<ColumnMap> colMap_;
    bool applying_ = false;
};

} // namespace db
