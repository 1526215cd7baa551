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

} // namespace ztsql
