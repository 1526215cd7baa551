#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QElapsedTimer>
#include <ibase.h>
#include <atomic>
#include <chrono>
#include <thread>

using namespace db;

namespace {

class TransactionTest : public testdb::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        DB_VERIFY(conn->execute("CREATE TABLE T_TR (ID INTEGER NOT NULL PRIMARY KEY, V INTEGER)"));
        conn->defaultTransaction().commit();
        DB_VERIFY(conn->execute("INSERT INTO T_TR VALUES (1, 10)"));
        conn->defaultTransaction().commit();
    }
    int count() { return conn->scalar("SELECT COUNT(*) FROM T_TR").toInt(); }
};

TEST_F(TransactionTest, GuardRollsBackUnlessCommitted) {
    Transaction t(*conn);
    {
        TransactionGuard g(t);
        conn->execute("INSERT INTO T_TR VALUES (2, 0)", {}, &t);
    }
    EXPECT_FALSE(t.active());
    EXPECT_EQ(count(), 1);
    {
        TransactionGuard g(t);
        conn->execute("INSERT INTO T_TR VALUES (3, 0)", {}, &t);
        g.commit();
    }
    EXPECT_EQ(count(), 2);
}

TEST_F(TransactionTest, SavepointsRetainingAndOptions) {
    Transaction& t = conn->defaultTransaction();
    conn->execute("INSERT INTO T_TR VALUES (2, 0)");
    DB_VERIFY(t.savepoint("SP1"));
    conn->execute("INSERT INTO T_TR VALUES (3, 0)");
    DB_VERIFY(t.rollbackToSavepoint("SP1"));
    EXPECT_EQ(count(), 2);
    t.commitRetaining();
    EXPECT_TRUE(t.active());
    conn->execute("INSERT INTO T_TR VALUES (4, 0)");
    t.rollbackRetaining();
    EXPECT_TRUE(t.active());
    EXPECT_EQ(count(), 2);
    EXPECT_THROW(t.savepoint("X; DROP TABLE T_TR"), Error);
    t.commit();

    Transaction ro(*conn, {TransactionOptions::ReadCommitted, true});
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM T_TR", {}, &ro).toInt(), 2);
    EXPECT_THROW(conn->execute("INSERT INTO T_TR VALUES (9, 0)", {}, &ro), Error) << "read-only";

    // No wait: a row locked by another transaction fails at once.
    Transaction a(*conn), b(*conn);
    b.options().wait = false;
    conn->execute("UPDATE T_TR SET V = 1 WHERE ID = 1", {}, &a);
    try {
        conn->execute("UPDATE T_TR SET V = 2 WHERE ID = 1", {}, &b);
        FAIL() << "no lock conflict";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains("conflict") || e.message().contains("deadlock")) << e.describe().toStdString();
    }
    a.commit();
    b.rollback();
}

TEST_F(TransactionTest, ConnectionHookNamesAndParameters) {
    QList<bool> seen;
    conn->onConnectionChange = [&](bool on) { seen << on; };
    conn->disconnect();
    EXPECT_FALSE(conn->connected());
    DB_VERIFY(conn->connect());
    EXPECT_EQ(seen, (QList<bool>{false, true}));
    conn->onConnectionChange = nullptr;
    EXPECT_TRUE(conn->tableNames().contains("T_TR"));
    EXPECT_FALSE(conn->tableNames().contains("RDB$RELATIONS"));
    EXPECT_TRUE(conn->tableNames(true).contains("RDB$RELATIONS"));
    EXPECT_TRUE(conn->procedureNames().contains("SP_GEN_ID"));
    Connection c;
    c.setParams({"Server=db.example", "Port=3051", "Database=/data/LUMORA.FDB", "user_name=ALI"});
    EXPECT_EQ(c.connectString(), "db.example/3051:/data/LUMORA.FDB");
    EXPECT_EQ(c.param("USER_NAME"), "ALI");
    c.setParam("Port", "");
    EXPECT_EQ(c.connectString(), "db.example:/data/LUMORA.FDB");
}

} // namespace

namespace {

// What a write that waits for a row another transaction holds ends in:
// with a lock timeout the wait is bounded (the engine reports the row still
// held and the row changed by a transaction that committed meanwhile alike,
// as an update conflict), and after a commit the statement may be run again
// in the same transaction. The card writes of the stock rules rely on both.
TEST_F(TransactionTest, AWaitWithALockTimeoutEndsInAnUpdateConflictWithinTheTimeoutOrWhenTheHolderCommits) {
    const QString yol = conn->param(QStringLiteral("Database"));
    Transaction b(*conn);
    b.options().lockTimeout = 1;
    for (const bool commitEder : {false, true}) {
        SCOPED_TRACE(commitEder ? "the holder commits" : "the holder stays");
        std::atomic<bool> tutuyor{false};
        std::thread sahip([&] {
            Connection c;
            c.setParam(QStringLiteral("Database"), yol);
            c.connect();
            Transaction a(c);
            c.execute("UPDATE T_TR SET V = V + 1 WHERE ID = 1", {}, &a);
            tutuyor = true;
            // stays past the timeout, or commits while the other waits
            std::this_thread::sleep_for(std::chrono::milliseconds(commitEder ? 200 : 1600));
            if (commitEder) a.commit();
            else a.rollback();
        });
        while (!tutuyor) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QElapsedTimer t;
        t.start();
        try {
            conn->execute("UPDATE T_TR SET V = 0 WHERE ID = 1", {}, &b);
            ADD_FAILURE() << "no conflict";
        } catch (const Error& e) {
            EXPECT_EQ(e.engineCode(), isc_deadlock) << e.describe().toStdString();
            EXPECT_TRUE(e.message().contains("update conflicts")) << e.describe().toStdString();
            // the engine counts the timeout in whole seconds
            EXPECT_LT(t.elapsed(), 1500) << "the wait ends by the lock timeout";
        }
        // the wait may have ended by the timeout before the holder's commit: the
        // statement runs again once the holder is done
        sahip.join();
        if (commitEder) DB_VERIFY(conn->execute("UPDATE T_TR SET V = 0 WHERE ID = 1", {}, &b));
        b.rollback();
    }
}

} // namespace
