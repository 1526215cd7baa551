/*
 * Checks the database layer against a running Firebird server on this machine, over TCP and
 * through its service interface. The shared server's folder comes from LUMORA_FBSERVER_DIR, and
 * each test makes its own database file there after removing one left by an earlier run. Users,
 * backup and restore are tried on databases filled beforehand. The last test starts a second
 * server and shows that stopping it leaves the shared one answering.
 */
#include "platform/db/Connection.h"
#include "platform/db/ServiceManager.h"
#include "platform/db/Transaction.h"
#include "tests/support/OwnServer.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace {
// The server package writes the administrator password here.
QString sysdbaPassword() {
    // An unreadable file or a missing entry gives an empty string. The quotes are optional: both
    // ISC_PASSWORD="abc" and ISC_PASSWORD=abc give abc, and the value ends at a quote or a line
    // end.
    QFile f("/etc/firebird/3.0/SYSDBA.password");
    if (!f.open(QIODevice::ReadOnly)) return {};
    auto m = QRegularExpression("ISC_PASSWORD=\"?([^\"\\n]*)\"?").match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}
} // namespace

TEST(FirebirdServer, TcpAttachCreatesAndReadsDatabase) {
    const QString dir = qEnvironmentVariable("LUMORA_FBSERVER_DIR");
    ASSERT_FALSE(dir.isEmpty()) << "run through ctest: the fbserver fixture starts the server";
    const QString pw = sysdbaPassword();
    ASSERT_FALSE(pw.isEmpty()) << "no /etc/firebird/3.0/SYSDBA.password";
    const QString path = dir + "/TCP_TEST.FDB";
    QFile::remove(path);
    db::Connection c;
    c.setParams({"Server=localhost", "Port=3050", "Database=" + path, "User_Name=SYSDBA", "Password=" + pw});
    EXPECT_EQ(c.connectString(), "localhost/3050:" + path);
    DB_VERIFY(c.create());
    DB_VERIFY(c.execute("CREATE TABLE T (S VARCHAR(20))"));
    // Firebird lets a new table be used only after the transaction that created it commits.
    c.defaultTransaction().commit();
    DB_VERIFY(c.execute("INSERT INTO T VALUES (?)", {QString::fromUtf8("iğne")}));
    QVariant v;
    DB_VERIFY(v = c.scalar("SELECT UPPER(S) FROM T"));
    // Turkish casing is expected: i becomes the dotted İ, where the default Unicode rule would
    // give IĞNE.
    EXPECT_EQ(v.toString(), QString::fromUtf8("İĞNE"));
    c.defaultTransaction().commit();
    c.disconnect();
    // A new attachment sees the row only because the insert was committed above.
    DB_VERIFY(c.connect());
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T").toInt(), 1);
    c.disconnect();

    db::Connection wrong;
    wrong.setParams({"Server=localhost", "Port=3050", "Database=" + path, "User_Name=SYSDBA", "Password=yanlis"});
    EXPECT_THROW(wrong.connect(), db::Error);
}

namespace {

void useServer(db::ServiceManager& sm) {
    sm.server = "localhost";
    sm.password = sysdbaPassword();
}

// False stands for any db::Error, not just a refused login, so the tests pair it with a call on
// the same path that must succeed.
bool canConnect(const QString& path, const QString& user, const QString& pw) {
    db::Connection c;
    c.setParams({"Server=localhost", "Database=" + path, "User_Name=" + user, "Password=" + pw});
    try {
        c.connect();
        c.disconnect();
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

// Leaves a committed row with ID 7 and no open attachment, so a caller can back the file up or
// connect as another user. Errors are not caught and end the calling test.
QString serverDatabase(const QString& name) {
    const QString dir = qEnvironmentVariable("LUMORA_FBSERVER_DIR");
    const QString path = dir + "/" + name;
    QFile::remove(path);
    db::Connection c;
    c.setParams({"Server=localhost", "Database=" + path, "User_Name=SYSDBA", "Password=" + sysdbaPassword()});
    c.create();
    c.execute("CREATE TABLE T (ID INTEGER, S VARCHAR(20))");
    c.defaultTransaction().commit();
    c.execute("INSERT INTO T VALUES (?, ?)", {7, QString::fromUtf8("şeker")});
    c.defaultTransaction().commit();
    c.disconnect();
    return path;
}

} // namespace

TEST(FirebirdServer, ServicesManageUsers) {
    ASSERT_FALSE(qEnvironmentVariable("LUMORA_FBSERVER_DIR").isEmpty());
    const QString path = serverDatabase("USERS.FDB");
    db::ServiceManager sm;
    useServer(sm);
    EXPECT_TRUE(sm.serverVersion().contains("3.")) << sm.serverVersion().toStdString();
    // Users are the server's, shared by every test run on this machine: one name per process.
    const QString name = QStringLiteral("LUMORA_T%1").arg(QCoreApplication::applicationPid());
    // Usually there is no such user and the delete fails, which is fine; only the state afterwards
    // matters.
    try {
        sm.deleteUser(name);  // left over from an interrupted run
    } catch (const db::Error&) {
    }
    db::ServiceUser u;
    u.name = name;
    u.password = "ilk123";
    u.firstName = QString::fromUtf8("Ayşe");
    DB_VERIFY(sm.addUser(u));
    std::vector<db::ServiceUser> list;
    DB_VERIFY(list = sm.users());
    auto it = std::find_if(list.begin(), list.end(), [&](const db::ServiceUser& x) { return x.name == name; });
    ASSERT_NE(it, list.end());
    EXPECT_EQ(it->firstName, QString::fromUtf8("Ayşe"));
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const db::ServiceUser& x) { return x.name == "SYSDBA"; }));
    EXPECT_TRUE(canConnect(path, name, "ilk123"));
    EXPECT_THROW(sm.addUser(u), db::Error) << "a user is added once";
    // The name picks the user to change; the old password must stop working and the new one start.
    u.password = "yeni456";
    DB_VERIFY(sm.modifyUser(u));
    EXPECT_FALSE(canConnect(path, name, "ilk123"));
    EXPECT_TRUE(canConnect(path, name, "yeni456"));
    DB_VERIFY(sm.deleteUser(name));
    EXPECT_FALSE(canConnect(path, name, "yeni456"));
    DB_VERIFY(list = sm.users());
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [&](const db::ServiceUser& x) { return x.name == name; }));
    db::ServiceManager wrong;
    useServer(wrong);
    wrong.password = "yanlis";
    EXPECT_THROW(wrong.attach(), db::Error);
}

TEST(FirebirdServer, ServerBackupRestoresWithGbak) {
    ASSERT_FALSE(qEnvironmentVariable("LUMORA_FBSERVER_DIR").isEmpty());
    const QString path = serverDatabase("BACKUP.FDB");
    const QString dir = qEnvironmentVariable("LUMORA_FBSERVER_DIR");
    db::ServiceManager sm;
    useServer(sm);
    const QString bk = dir + "/BACKUP.ZBK";
    QFile::remove(bk);
    QStringList lines;
    DB_VERIFY(lines = sm.backup(path, bk));
    EXPECT_FALSE(lines.isEmpty());
    // Restored by the server, read through the server.
    const QString again = dir + "/RESTORED.FDB";
    QFile::remove(again);
    DB_VERIFY(sm.restore(bk, again));
    db::Connection c;
    c.setParams({"Server=localhost", "Database=" + again, "User_Name=SYSDBA", "Password=" + sysdbaPassword()});
    DB_VERIFY(c.connect());
    // Upper case of ş as Ş shows that the text and its casing rules came through the backup.
    EXPECT_EQ(c.scalar("SELECT UPPER(S) FROM T WHERE ID = 7").toString(), QString::fromUtf8("ŞEKER"));
    c.disconnect();
    // The server's backup restores with the tool, outside the server.
    QTemporaryDir local;
    QProcess gbak;
    // Error output joins normal output, so the failure message below can show both.
    gbak.setProcessChannelMode(QProcess::MergedChannels);
    // The target path names no host, so gbak is to create it without going through the server.
    gbak.start("gbak", {"-c", "-user", "SYSDBA", bk, local.filePath("TOOL.FDB")});
    ASSERT_TRUE(gbak.waitForFinished(120000));
    ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAll().toStdString();
    db::Connection e;
    e.setParam("Database", local.filePath("TOOL.FDB"));
    DB_VERIFY(e.connect());
    EXPECT_EQ(e.scalar("SELECT COUNT(*) FROM T").toInt(), 1);
}

TEST(FirebirdServer, AServerOfOneTestStopsWithoutTouchingTheSharedOne) {
    const QString shared = qEnvironmentVariable("LUMORA_FBSERVER_DIR");
    ASSERT_FALSE(shared.isEmpty());
    QString path;
    {
        testdb::OwnServer own;
        ASSERT_TRUE(own.running()) << own.error().toStdString();
        EXPECT_NE(own.port(), 3050);
        path = own.dir() + "/OWN.FDB";
        db::Connection c;
        c.setParams(own.params(path));
        DB_VERIFY(c.create());
        // The engine reports the process serving this attachment; matching it to own.pid() proves
        // the connection did not reach the shared server.
        EXPECT_EQ(c.scalar("SELECT MON$SERVER_PID FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")
                      .toLongLong(),
                  own.pid());
        c.disconnect();
        own.stop();
        EXPECT_FALSE(own.running());
        // The connection keeps its parameters after disconnect, so this tries the same port, where
        // nothing answers now.
        EXPECT_THROW(c.connect(), db::Error);
        EXPECT_TRUE(QFile::exists(path)) << "the folder stays until the server object ends";
        // The shared server still answers.
        db::Connection s;
        s.setParams({"Server=localhost", "Port=3050", "Database=" + shared + "/AFTER_OWN.FDB", "User_Name=SYSDBA",
                     "Password=" + sysdbaPassword()});
        QFile::remove(shared + "/AFTER_OWN.FDB");
        DB_VERIFY(s.create());
        s.disconnect();
    }
    // The server object has ended with its block, and the folder goes with it; path is declared
    // outside the block so it can still be checked.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).path()));
}
