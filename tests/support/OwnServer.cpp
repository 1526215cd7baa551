/*
 * Runs a private Firebird server by calling the fbserver script with a verb and the server's
 * folder, which ties the calls to one server. The constructor picks a port and starts it,
 * restart() reuses folder and port, and the destructor has the script stop it. The process id
 * comes from the last line of the script's output, and running() checks it against /proc, so this
 * needs Linux.
 */
#include "tests/support/OwnServer.h"

#include <QDirIterator>
#include <QFile>
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <atomic>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testdb {

namespace {

const QString kScript = QStringLiteral(LUMORA_SOURCE_DIR "/scripts/fbserver");

// A port no one listens on now: the kernel's choice for a socket bound to 0.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    if (s < 0) return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    // Binding to port 0 lets the kernel choose, and getsockname tells which port it was. On
    // failure port stays 0, which the constructor counts as a failed attempt.
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

bool runScript(const QStringList& args, QString* out) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(kScript, args);
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    // Trimming matters to callers that read the last line: a trailing newline would make that line
    // empty and the pid 0.
    if (out) *out = QString::fromLocal8Bit(p.readAll()).trimmed();
    return ok;
}

} // namespace

OwnServer::OwnServer() {
    // The process id keeps parallel test programs apart, the serial keeps servers within one
    // program apart.
    static std::atomic<int> serial{0};
    dir_ = QStringLiteral("/tmp/lumora-fbown-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    // Another process may take the free port before the server binds it.
    for (int attempt = 0; attempt < 3 && !pid_; ++attempt) {
        const int port = freePort();
        QString out;
        if (port && runScript({QStringLiteral("own"), dir_, QString::number(port)}, &out)) {
            port_ = port;
            pid_ = out.section(QLatin1Char('\n'), -1).toLongLong();
            error_.clear();
        } else {
            error_ = out;
        }
    }
}

OwnServer::~OwnServer() {
    runScript({QStringLiteral("own-stop"), dir_}, nullptr);
}

bool OwnServer::running() const {
    if (!pid_) return false;
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid_));
    // The name is compared too, since the system may have given the pid to another program after
    // the server ended.
    return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "firebird";
}

QStringList OwnServer::params(const QString& database) const {
    return {QStringLiteral("Server=127.0.0.1"), QStringLiteral("Port=%1").arg(port_),
            QStringLiteral("Database=") + database, QStringLiteral("User_Name=SYSDBA"),
            QStringLiteral("Password=") + sysdbaPassword()};
}

bool OwnServer::restart() {
    stop();
    QString out;
    // Cleared only after stop(), which does nothing without a pid; a failed start then leaves
    // running() false.
    pid_ = 0;
    if (!runScript({QStringLiteral("own-start"), dir_, QString::number(port_)}, &out)) {
        error_ = out;
        return false;
    }
    pid_ = out.section(QLatin1Char('\n'), -1).toLongLong();
    error_.clear();
    return running();
}

bool OwnServer::installLibraries(QString* out) {
    const QString bin = QCoreApplication::applicationDirPath();
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    // Set in a copy of the environment, so only the tool sees these variables.
    env.insert(QStringLiteral("NO_RESTART"), QStringLiteral("1"));
    env.insert(QStringLiteral("LUMORA_UDF_KEY"), dir_ + QStringLiteral("/yok.key"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(bin + QStringLiteral("/install-server-udf"), {root(), bin + QStringLiteral("/UDF")});
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *out = QString::fromLocal8Bit(p.readAll());
    // A failed install skips the restart and leaves the server running as it was. Unlike in
    // runScript, out must not be null.
    return ok && restart();
}

void OwnServer::stop() {
    if (!pid_) return;
    // own-stop also removes the folder: keep it until the object ends.
    QString out;
    runScript({QStringLiteral("own-kill"), dir_}, &out);
}

void openToServer(const QString& folder) {
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                     QFile::WriteOther;
    // Folders also need the execute bit, without which their entries can't be reached.
    const auto dirs = all | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // The iterator gives only what lies below the folder, so the folder itself is opened here.
    QFile::setPermissions(folder, dirs);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile::setPermissions(path, it.fileInfo().isDir() ? dirs : all);
    }
}

} // namespace testdb
