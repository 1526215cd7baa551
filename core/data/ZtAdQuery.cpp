#include "core/data/ZtAdQuery.h"
#include "core/data/ZtAdConnection.h"

QString TranslateSQL(TZtAdConnection* Connection, const QString& Text) {
    const QString driver = Connection ? Connection->DriverName() : QString();
    return ztsql::translate(driver, Text, [Connection]() -> int {
        if (!Connection) return 0;
        if (!Connection->Connected()) Connection->SetConnected(true);
        bool ok = false;
        int v = Connection->DBEngineVersion().left(2).toInt(&ok);
        return ok ? v : 0;
    });
}

QString PrepareQuerySql(TZtAdConnection* Connection, const QString& Sql) {
    if (!Connection) return Sql;
    QString s = Sql;
    if (Connection->DriverName() == QLatin1String("IB")) s = ztsql::removeAll003(s);
    return TranslateSQL(Connection, s);
}

QString PrepareParamText(TZtAdConnection* Connection, const QString& Value) {
    return Connection ? TranslateSQL(Connection, Value) : Value;
}
