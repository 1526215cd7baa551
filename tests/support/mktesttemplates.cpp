// lumora-test-templates <from> <to>: a copy of a database template whose
// commits need not reach the disk (asynchronous writes), for the tests' fresh
// databases; the program's templates keep their forced writes.
#include "platform/db/FbApi.h"

#include <ibase.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

void asyncWrites(const QString& path) {
    using namespace db;
    Firebird::IXpbBuilder* b = fb::call([](fb::Status* s) {
        return fb::util()->getXpbBuilder(s, Firebird::IXpbBuilder::DPB, nullptr, 0);
    });
    try {
        fb::call([&](fb::Status* s) {
            b->insertString(s, isc_dpb_user_name, "SYSDBA");
            b->insertInt(s, isc_dpb_force_write, 0);
        });
        const QByteArray p = QFile::encodeName(path);
        fb::KeepSignalHandlers keep;
        Firebird::IAttachment* a = fb::call([&](fb::Status* s) {
            return fb::provider()->attachDatabase(s, p.constData(), b->getBufferLength(s), b->getBuffer(s));
        });
        fb::call([&](fb::Status* s) { a->detach(s); });
    } catch (...) {
        b->dispose();
        throw;
    }
    b->dispose();
}

} // namespace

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
        asyncWrites(tmp);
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
