/*
 * Builds a new database of a given kind from SQL scripts compiled into the program as Qt
 * resources. createDatabase takes the ordered names from scriptNames, reads each text with
 * scriptText and runs it, committing after each script. isAppliedError serves callers that repeat
 * schema steps; createDatabase does not consult it, so any script error ends the build.
 */
#include "schema/SchemaBuilder.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initSchemaResources() { Q_INIT_RESOURCE(schema); }

namespace schema {

QString kindName(DbKind k) {
    switch (k) {
    case DbKind::Company: return QStringLiteral("company");
    case DbKind::Year: return QStringLiteral("year");
    case DbKind::Picture: return QStringLiteral("picture");
    }
    return {};
}

bool kindFromName(const QString& name, DbKind* out) {
    for (DbKind k : {DbKind::Company, DbKind::Year, DbKind::Picture})
        if (kindName(k) == name) {
            *out = k;
            return true;
        }
    return false;
}

QStringList scriptNames(DbKind k) {
    initSchemaResources();
    QStringList r;
    for (const QString& folder : {QStringLiteral("common"), kindName(k)}) {
        QDir d(QStringLiteral(":/schema/") + folder);
        // The sort is by text, not by number: 10.sql would run before 2.sql, so numbered names
        // need leading zeros.
        for (const QString& f : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
            r << folder + '/' + f;
    }
    return r;
}

QString scriptText(const QString& name) {
    initSchemaResources();
    QFile f(QStringLiteral(":/schema/") + name);
    if (!f.open(QIODevice::ReadOnly)) throw db::Error(QStringLiteral("Şema dosyası yok: %1").arg(name));
    return QString::fromUtf8(f.readAll());
}

bool isAppliedError(const db::Error& e) {
    static const char* const states[] = {"42S01", "42S02", "42S11", "42S12", "42S21", "42S22"};
    for (const char* st : states)
        if (e.sqlState() == QLatin1String(st)) return true;
    const QString m = e.message();
    // A column added twice breaks the unique index of the column list.
    if (m.contains(QLatin1String("RDB$RELATION_FIELDS")) && m.contains(QLatin1String("UNIQUE KEY"))) return true;
    return m.contains(QLatin1String(" already exists")) || m.contains(QLatin1String(" does not exist")) ||
           m.contains(QLatin1String(" not found"));
}

void createDatabase(DbKind k, const QString& path) {
    // Checked before the try block, so the cleanup below cannot delete a file that was already
    // there.
    if (QFile::exists(path)) throw db::Error(QStringLiteral("Dosya zaten var: %1").arg(path));
    db::Connection c;
    c.setParam(QStringLiteral("Database"), path);
    c.create();
    try {
        db::Transaction& tr = c.defaultTransaction();
        for (const QString& name : scriptNames(k)) {
            try {
                db::runScript(c, scriptText(name), {}, &tr);
                tr.commit(); // DDL of the next script may use this one's objects
            } catch (db::Error& e) {
                throw db::Error(name + QStringLiteral(": ") + e.message(), e.engineCode(), e.sqlState(), e.sql());
            }
        }
        c.disconnect();
    } catch (...) {
        // A failing disconnect is swallowed so that the closing throw still passes on the error
        // that stopped the build.
        try {
            c.disconnect();
        } catch (...) {
        }
        QFile::remove(path);
        throw;
    }
}

} // namespace schema
