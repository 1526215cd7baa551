/*
 * Tests how TZtAdConnection notices a database server that no longer answers, using a real
 * Firebird server on port 3050. ServerRoute listens on a port of its own and passes bytes both
 * ways, so stopping it looks to the client like a dead server while the real one keeps running for
 * other tests. The fixture creates a database file per test and builds connection parameters that
 * name either port.
 */
#include "core/data/ZtAdConnection.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <atomic>

namespace {


// The server's only route for the watched connection: a port that forwards
// to the Firebird server. Stopping it makes the server stop answering.
class ServerRoute : public QThread {
public:
    quint16 port() const { return port_; }
    // The semaphore holds the caller until run() is listening and has stored the port, so port()
    // is valid once this returns and not before.
    void startRoute() {
        start();
        ready_.acquire();
    }
    // quit() ends exec() in run(), which then drops the open connections. wait() returns after
    // that, so nothing is forwarded any more when the caller goes on.
    void stopRoute() {
        quit();
        wait();
    }

protected:
    void run() override {
        // Server and sockets are created in this thread and served by its event loop, so
        // forwarding goes on while the test thread is blocked in a database call.
        QTcpServer server;
        // Port 0 lets the system pick a free one, so tests running side by side do not collide.
        server.listen(QHostAddress::Any, 0);
        port_ = server.serverPort();
        QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
            while (QTcpSocket* in = server.nextPendingConnection()) {
                // Being a child of in, the outgoing socket is deleted with it. Each connect()
                // below names the socket it acts on as context, so the lambda is dropped when that
                // socket goes.
                auto* out = new QTcpSocket(in);
                QObject::connect(in, &QTcpSocket::readyRead, out, [in, out] { out->write(in->readAll()); });
                QObject::connect(out, &QTcpSocket::readyRead, in, [in, out] { in->write(out->readAll()); });
                QObject::connect(in, &QTcpSocket::disconnected, out, [out] { out->disconnectFromHost(); });
                QObject::connect(out, &QTcpSocket::disconnected, in, [in] { in->disconnectFromHost(); });
                out->connectToHost(QHostAddress::LocalHost, 3050);
            }
        });
        ready_.release();
        exec();
        // Incoming sockets are direct children of the server and the outgoing ones sit below them,
        // so this finds the client side; abort() closes at once without flushing.
        for (QTcpSocket* s : server.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) s->abort();
        server.close();
    }

private:
    QSemaphore ready_;
    std::atomic<quint16> port_{0};
};

class Watchdog : public ::testing::Test {
protected:
    void SetUp() override {
        dir = qEnvironmentVariable("LUMORA_FBSERVER_DIR");
        ASSERT_FALSE(dir.isEmpty()) << "run through ctest: the fbserver fixture starts the server";
        pw = testdb::sysdbaPassword();
        ASSERT_FALSE(pw.isEmpty());
        // One file per test: ctest runs the tests of this binary side by side.
        path = dir + "/WATCHDOG_" + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".FDB";
        // A file left by an earlier run would be in the way of create().
        QFile::remove(path);
        db::Connection c;
        c.setParams({"Server=localhost", "Port=3050", "Database=" + path, "User_Name=SYSDBA", "Password=" + pw});
        DB_VERIFY(c.create());
        c.disconnect();
    }
    QStringList params(const QString& server, quint16 port) const {
        return {"Server=" + server, "Port=" + QString::number(port), "Database=" + path, "User_Name=SYSDBA",
                "Password=" + pw};
    }
    QString dir, pw, path;
};

TEST_F(Watchdog, CheckAnswersWhileTheServerRunsAndFailsWhenItStops) {
    ServerRoute route;
    route.startRoute();
    const QStringList p = params("127.0.0.1", route.port());
    EXPECT_TRUE(TZtAdConnection::CheckServer(p, "IB"));
    route.stopRoute();
    EXPECT_FALSE(TZtAdConnection::CheckServer(p, "IB"));
    // The server itself answers here, but the second Password entry appended to the list spoils
    // the login, and that counts as a failed check too.
    EXPECT_FALSE(TZtAdConnection::CheckServer(params("127.0.0.1", 3050) << "Password=yanlis", "IB"));
}

TEST_F(Watchdog, ATickOnARemoteServerRestartsTheProgramWhenTheServerStopsAnswering) {
    // 127.0.0.1 written in octal: this machine, and a remote server to the watchdog.
    const QString host = QStringLiteral("0177.0.0.1");
    ASSERT_FALSE(TZtAdConnection::IsLocalServer(host));
    ServerRoute route;
    route.startRoute();
    TZtAdConnection watched;
    watched.setParams(params(host, route.port()));
    std::atomic<int> restarts{0};
    watched.OnServerLost = [&] { ++restarts; };
    DB_VERIFY(watched.SetConnected(true));
    EXPECT_EQ(watched.WatchdogTimer()->interval(), 60000);
    EXPECT_TRUE(watched.WatchdogTimer()->isActive());

    EXPECT_FALSE(watched.WatchdogTick()) << "not armed";
    watched.ConnSupply = true;
    // The return value says only that a check was started. Its outcome comes later, so
    // WaitForChecks() has to run before restarts is read.
    EXPECT_TRUE(watched.WatchdogTick());
    watched.WaitForChecks();
    EXPECT_EQ(restarts, 0) << "the server answered";

    route.stopRoute();
    EXPECT_TRUE(watched.WatchdogTick());
    watched.WaitForChecks();
    EXPECT_EQ(restarts, 1);
    // With the route gone, closing may fail with db::Error; what the last check needs is just the
    // disconnected state.
    try {
        watched.SetConnected(false);
    } catch (const db::Error&) {
    }
    EXPECT_FALSE(watched.WatchdogTick()) << "not connected";
}

} // namespace
