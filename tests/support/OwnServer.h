#pragma once
// A Firebird server of one test alone: its own port, lock folder and copy of
// the security database. A test that stops, breaks or reconfigures a server
// uses one of these, never the shared server of the "fbserver" fixture.
#include <QString>
#include <QStringList>

namespace testdb {

// Opens a folder and everything below it to the server's user (it writes
// the databases and backups there).
void openToServer(const QString& folder);

class OwnServer {
public:
    // Starts the server; error() says why when it did not start.
    OwnServer();
    // Stops it and removes its folder with its databases.
    ~OwnServer();
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    bool running() const;
    QString error() const { return error_; }
    int port() const { return port_; }
    qint64 pid() const { return pid_; }
    // A folder the server may write its databases in.
    QString dir() const { return dir_; }
    // Connection parameters for a database of this server as SYSDBA.
    QStringList params(const QString& database) const;
    // Ends the server; its folder stays until the object ends.
    void stop();
    // Starts it again on the same root and port (after stop(), or to make it
    // read a changed root/firebird.conf); false when it did not start.
    bool restart();
    // The server's root folder (firebird.conf, UDF/ …).
    QString root() const { return dir_ + QStringLiteral("/root"); }
    // The program folder's function libraries installed into the root, as
    // an administrator installs them, then a restart; out gets the tool's lines.
    bool installLibraries(QString* out);

private:
    QString dir_, error_;
    int port_ = 0;
    qint64 pid_ = 0;
};

} // namespace testdb
