// lumora-mkdb <company|year|picture> <file>: makes an empty database from
// the schema scripts.
#include "platform/db/Error.h"
#include "schema/SchemaBuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

// Checks the kind name and argument count before touching the disk, then makes the path absolute,
// creates its folder and has the schema builder write the database. Exit code 2 means wrong usage,
// 1 a database error, which is printed first.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    schema::DbKind kind;
    if (args.size() != 3 || !schema::kindFromName(args[1], &kind)) {
        std::fprintf(stderr, "usage: lumora-mkdb <company|year|picture> <file>\n");
        return 2;
    }
    QString path = QFileInfo(args[2]).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        schema::createDatabase(kind, path);
    } catch (const db::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.describe()));
        return 1;
    }
    return 0;
}
