#pragma once
// The query class of every dataset, and the preparation every statement
// gets before it runs: dialect rewriting, the SQL trace, the debug trace.
#include "core/data/ZtSqlCevir.h"
#include "core/data/ZtSqlTrace.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class TZtAdConnection;

// The rewritten text for the connection's dialect (no connection: markers
// dropped, nothing else).
QString TranslateSQL(TZtAdConnection* Connection, const QString& Text);

// The SQL text as it is sent: on Firebird every "#003" goes first (so the
// text it encloses stays), then TranslateSQL.
QString PrepareQuerySql(TZtAdConnection* Connection, const QString& Sql);
// A string parameter value as it is sent.
QString PrepareParamText(TZtAdConnection* Connection, const QString& Value);
