#pragma once
// The empty templates folder as the build lays it out (SIRKET.FDB,
// DBBackup/Lumora.FDB, DBBackup/Resim.FDB), made from the schema scripts.
#include "tests/support/TestDb.h"

#include <QDir>

namespace testdb {

inline QString sablonKlasoru(const QString& dir) {
    const QString s = dir + QStringLiteral("/templates/");
    QDir().mkpath(s + QStringLiteral("DBBackup"));
    freshDatabase(schema::DbKind::Year, s + QStringLiteral("DBBackup"), QStringLiteral("Lumora.FDB"));
    freshDatabase(schema::DbKind::Picture, s + QStringLiteral("DBBackup"), QStringLiteral("Resim.FDB"));
    freshDatabase(schema::DbKind::Company, s, QStringLiteral("SIRKET.FDB"));
    return s;
}

} // namespace testdb
