#pragma once
#include <QString>
#include <QStringList>

namespace db { class Error; }

namespace schema {

// The three kinds of database of the system.
enum class DbKind { Company, Year, Picture };

QString kindName(DbKind k);            // "company", "year", "picture"
bool kindFromName(const QString& name, DbKind* out);

// The scripts that make an empty database of a kind, in the order they run:
// the common ones, then the kind's own, each by name.
QStringList scriptNames(DbKind k);
QString scriptText(const QString& name);

// Whether a failed schema statement only says it was applied before: the
// object already exists, or what it changes or drops is not there. Schema
// steps count such a failure as applied.
bool isAppliedError(const db::Error& e);

// Creates the database file at path from the scripts. Fails (db::Error) when
// the file exists or a script fails; a half-made file is removed.
void createDatabase(DbKind k, const QString& path);

} // namespace schema
