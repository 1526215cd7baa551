#pragma once
#include <QString>
#include <QStringList>

namespace schema {

// The three kinds of database of the system.
enum class DbKind { Company, Year, Picture };

QString kindName(DbKind k);            // "company", "year", "picture"
bool kindFromName(const QString& name, DbKind* out);

// The scripts that make an empty database of a kind, in the order they run:
// the common ones, then the kind's own, each by name.
QStringList scriptNames(DbKind k);
QString scriptText(const QString& name);

// Creates the database file at path from the scripts. Fails (db::Error) when
// the file exists or a script fails; a half-made file is removed.
void createDatabase(DbKind k, const QString& path);

} // namespace schema
