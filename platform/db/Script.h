#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace db {

class Connection;
class Transaction;

// Splits a script into statements: ";" ends a statement unless "SET TERM"
// changed the terminator; quoted text and comments never end one.
QStringList splitScript(const QString& script, const QString& terminator = QStringLiteral(";"));

struct ScriptResult {
    int executed = 0;
    QStringList failures;   // "statement: message" for each failed statement
    int firstFailed = -1;   // index of the first failed statement
    bool ok() const { return failures.isEmpty(); }
};

// Runs a script's statements in one transaction (else the default one).
// stopOnError: raise db::Error at the first failure (its sql() names the
// statement); else go on and collect the failures.
// acceptError: a failure it returns true for counts as applied (the
// "already exists" answers of a schema step run twice).
struct ScriptOptions {
    bool stopOnError = true;
    QString terminator = QStringLiteral(";");
    std::function<bool(const class Error&)> acceptError;
};

ScriptResult runScript(Connection& c, const QString& script, const ScriptOptions& o = {},
                       Transaction* tr = nullptr);

} // namespace db
