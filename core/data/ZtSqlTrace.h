#pragma once
// The SQL trace: while "sqldebug.txt" exists in the program folder every
// statement goes to "sqlquery.txt" with its parameter values, and scripts to
// "sqlquery2.txt". Passwords never reach the files.
#include <QList>
#include <QString>
#include <QStringList>

namespace ztsql {

struct TraceParam {
    QString name;
    QString text;
    bool isString = false; // string and wide-string values are quoted
};

constexpr qint64 kTraceLimit = 20000000;

// The statement with each ":NAME" replaced by its value, from the last
// parameter to the first; secrets masked.
QString traceStatementText(const QStringList& sqlLines, const QList<TraceParam>& params);
// Masks the first argument of every ENDECRYPT( call.
QString maskSecrets(const QString& text);
// A parameter whose value is a secret (its name holds PWD, SIFRE, PASS).
bool isSecretParam(const QString& name);

bool traceEnabled();
// Writes one statement to "sqlquery.txt" when tracing; errors are swallowed.
void writeSqlTrace(const QStringList& sqlLines, const QList<TraceParam>& params);
// Saves a script as "sqlquery2.txt" when tracing; errors are swallowed.
void writeScriptTrace(const QString& script);

} // namespace ztsql
