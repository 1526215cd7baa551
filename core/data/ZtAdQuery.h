#pragma once
// The query class of every dataset, and the preparation every statement
// gets before it runs: dialect rewriting, the SQL trace, the debug trace.
#include "core/data/ZtSqlCevir.h"
#include "core/data/ZtSqlTrace.h"
#include "platform/db/SqlQuery.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class TZtAdConnection;

// A query on a connection of the connection class. Before every open and
// every execution the SQL text and the string parameters are rewritten for
// the connection's dialect and traced; database errors are kept as the last
// error text; a refresh keeps the current key.
class TZtAdQuery : public db::SqlQuery {
public:
    explicit TZtAdQuery(TZtAdConnection& Connection, db::Transaction* tr = nullptr);
    ~TZtAdQuery() override;

    TZtAdConnection& AdConnection() const { return *adConn_; }
    // Name of the first key field; empty when none.
    QString GetPrimaryKey() const;
    // The message of the last execute, post, reconcile or update error.
    QString GetLastError() const { return lastError_; }
    // Clears the last error, then applies the cached updates.
    int ApplyUpdates(int maxErrors = -1);
    // Field text event: the lira sign for "TL".
    static void GetTLGetText(db::Field& Sender, QString& Text, bool DisplayText);
    void Zt_CreateNewIndex(const QString& aIndexName, const QString& aFieldName, bool aSelected, bool aDescending);
    QStringList AliasList;

protected:
    void doBeforeOpen() override;
    void doBeforeExecute() override;
    void doAfterExecute() override;
    void doAfterOpen() override;
    void doBeforeRefresh() override;
    void doBeforePost() override;
    void doAfterPost() override;
    void doBeforeScroll() override;
    void doAfterScroll() override;

private:
    void prepareStatement();
    void trace(const QString& text, bool withName = true) const;
    TZtAdConnection* adConn_;
    QString lastError_;
};

// A string, memo, wide-string or wide-memo parameter (or one holding text).
bool IsStringParam(const db::Param& p);

// Gives the currency-code fields of a dataset the lira-sign text (names as listed).
void InstallTLText(db::DataSet& ds, const QStringList& names);

// The rewritten text for the connection's dialect (no connection: markers
// dropped, nothing else).
QString TranslateSQL(TZtAdConnection* Connection, const QString& Text);

// The SQL text as it is sent: on Firebird every "#003" goes first (so the
// text it encloses stays), then TranslateSQL.
QString PrepareQuerySql(TZtAdConnection* Connection, const QString& Sql);
