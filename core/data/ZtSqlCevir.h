#pragma once
// Dialect rewriting of SQL written in the Firebird dialect: generator calls,
// the dialect markers "#001" to "#005", and the SQL Server rules.
#include <QString>
#include <functional>

namespace ztsql {

// Unit switches of the query layer.
struct Switches {
    bool translator = true;      // off: the text is returned unchanged
    bool unicode = false;        // SQL Server N'' literals and NVARCHAR
    bool currencySign = false;   // lira-sign text for currency-code fields
    bool siblingVersion = false; // sequence form of the SQL Server INSERT rule
};
Switches& switches();

// Rewrites text for a connection of the given driver ("IB", "MSSQL", ...).
// engineMajor is asked (at most once) for the SQL Server INSERT rule only.
QString translate(const QString& driverName, const QString& text,
                  const std::function<int()>& engineMajor = {});

// The pieces, for the query and the tests.
QString rewriteGeneratorCalls(const QString& text);
QString applyMarkers(const QString& driverName, const QString& text);
QString removeAll003(const QString& text);

// String literals ('...', '' inside) are never rewritten: every rule finds
// its text through these, so a typed value stays what was typed.
// The first occurrence of `what` at or after `from` that starts outside a
// literal; -1 when none.
qsizetype indexOutsideLiterals(const QString& text, const QString& what, qsizetype from = 0);
// Every occurrence of `what` outside literals replaced by `with`.
QString replaceOutsideLiterals(QString text, const QString& what, const QString& with);

} // namespace ztsql
