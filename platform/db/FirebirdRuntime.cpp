#include "platform/db/FirebirdRuntime.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

#ifndef LUMORA_FB_SYSTEM_INTL
#define LUMORA_FB_SYSTEM_INTL "/usr/lib/x86_64-linux-gnu/firebird/3.0/intl"
#endif
#ifndef LUMORA_FB_SYSTEM_CONF
#define LUMORA_FB_SYSTEM_CONF "/etc/firebird/3.0/firebird.conf"
#endif

namespace db {

namespace {

QString executableDir() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return QDir::currentPath();
    buf[n] = 0;
    return QFileInfo(QString::fromLocal8Bit(buf)).absolutePath();
}

void writeIfDifferent(const QString& path, const QByteArray& content) {
    QFile f(path);
    if (f.open(QIODevice::ReadOnly) && f.readAll() == content) return;
    f.close();
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(content);
}

// A real copy: the engine refuses symlinked intl and UDF libraries.
void copyIfDifferent(const QString& from, const QString& to) {
    QFileInfo src(from), dst(to);
    if (!src.exists()) return;
    if (dst.exists() && dst.size() == src.size() && dst.lastModified() >= src.lastModified()) return;
    QFile::remove(to);
    QFile::copy(from, to);
}

} // namespace

QString FirebirdRuntime::rootPath() {
    QByteArray env = qgetenv("LUMORA_FBROOT");
    if (!env.isEmpty()) return QDir(QString::fromLocal8Bit(env)).absolutePath();
    return executableDir() + QStringLiteral("/firebird");
}

QString FirebirdRuntime::udfPath() { return rootPath() + QStringLiteral("/UDF"); }

void FirebirdRuntime::ensure() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QString root = rootPath();
        QDir().mkpath(root + QStringLiteral("/intl"));
        QDir().mkpath(root + QStringLiteral("/UDF"));
        QDir().mkpath(root + QStringLiteral("/lock"));
        QDir().mkpath(root + QStringLiteral("/tmp"));
        // The first definition wins, so ours come before the system file. The shared
        // server mode lets several programs of the system (the main program twice, the
        // update program, a designer) open the same databases through the embedded
        // engine at once, through the lock files of this root.
        // BugcheckAbort: otherwise the engine swaps the handlers of four signals
        // in and out around every external function call (some eighteen system
        // calls), which made a sum of SAYIYUVARLA forty times slower than one of
        // ROUND. With it an internal consistency error of the engine, or a crash
        // inside a library of ours, ends the process instead of failing the
        // statement.
        QByteArray conf = "UdfAccess = Restrict " + QFile::encodeName(root + QStringLiteral("/UDF")) +
                          "\nTempDirectories = " + QFile::encodeName(root + QStringLiteral("/tmp")) +
                          "\nServerMode = SuperClassic" +
                          "\nBugcheckAbort = 1" +
                          "\ninclude " LUMORA_FB_SYSTEM_CONF "\n";
        writeIfDifferent(root + QStringLiteral("/firebird.conf"), conf);
        copyIfDifferent(QStringLiteral(LUMORA_FB_SYSTEM_INTL "/libfbintl.so"), root + QStringLiteral("/intl/libfbintl.so"));
        copyIfDifferent(QStringLiteral(LUMORA_FB_SYSTEM_INTL "/fbintl.conf"), root + QStringLiteral("/intl/fbintl.conf"));
        setenv("FIREBIRD", QFile::encodeName(root).constData(), 1);
        setenv("FIREBIRD_LOCK", QFile::encodeName(root + QStringLiteral("/lock")).constData(), 1);
    });
}

} // namespace db
