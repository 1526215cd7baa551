// lumora-test-templates <from> <to>: a copy of a database template whose
// commits need not reach the disk (asynchronous writes), for the tests' fresh
// databases; the program's templates keep their forced writes.
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: lumora-test-templates <from> <to>\n");
        return 2;
    }
    const QString to = QFileInfo(args[2]).absoluteFilePath();
    const QString tmp = to + QStringLiteral(".tmp");
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(tmp);
    if (!QFile::copy(args[1], tmp)) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(args[1]));
        return 1;
    }
    QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    try {
        db::ServiceManager().setForcedWrites(tmp, false);
    } catch (const db::Error& e) {
        QFile::remove(tmp);
        std::fprintf(stderr, "%s\n", qPrintable(e.describe()));
        return 1;
    }
    QFile::remove(to);
    if (!QFile::rename(tmp, to)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(to));
        return 1;
    }
    return 0;
}
