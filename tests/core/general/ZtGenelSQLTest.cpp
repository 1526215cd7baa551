/*
 * Runs the database functions of TZtGenelCmp against a Firebird database, from key generators,
 * scripts and record counts to commits over two connections and the detection of a lost one.
 * Several tests call a function, roll the transaction back and count rows again: what is left was
 * committed by the function, what is gone was still the caller's to decide. For this to work,
 * tables and starting rows are committed beforehand. Functions that only build text are checked
 * without a database.
 */
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/data/UThreadStringList.h"

#include <atomic>
#include <thread>
#include "core/general/ZtGenel.h"
#include "platform/db/Transaction.h"
#include "tests/core/general/GenelDb.h"
#include "tests/support/TestDb.h"

namespace {

using GenelDb = GenelDbTest;

// The draws run 0 + 1 = 1, then 1 + 5 = 6, and a step of 0 reads without moving. 5000000000
// doesn't fit in 32 bits, so a narrowed key would show here.
TEST_F(GenelDb, KeysComeFromGeneratorsAsSixtyFourBitValues) {
    EXPECT_EQ(g.NewKodu(c, "CARI_GEN"), 1);
    EXPECT_EQ(g.NewKodu(c, "CARI_GEN", 5), 6);
    EXPECT_EQ(g.NewKodu(c, "CARI_GEN", 0), 6) << "step 0 gives the current value";
    g.GeneratorSetValue(c, "CARI_GEN", "5000000000");
    EXPECT_EQ(g.NewKodu(c, "CARI_GEN"), 5000000001LL);
    EXPECT_EQ(g.GeneratorGetValue(c, "CARI_GEN"), 5000000001LL);
    // The value comes as text, and these two, which are not whole numbers, are refused with an
    // exception. The read below shows the generator still at its old value.
    EXPECT_THROW(g.GeneratorSetValue(c, "CARI_GEN", "12; DROP TABLE X"), db::Error);
    EXPECT_THROW(g.GeneratorSetValue(c, "CARI_GEN", "1.5"), db::Error);
    EXPECT_EQ(g.GeneratorGetValue(c, "CARI_GEN"), 5000000001LL);
    EXPECT_EQ(g.NewKodu(c, "BAD NAME"), -1) << "a failure gives -1, never an error";
}

TEST_F(GenelDb, SettingAMissingGeneratorCreatesItFirst) {
    g.GeneratorSetValue(c, "YENI_GEN", "41");
    EXPECT_EQ(g.NewKodu(c, "YENI_GEN"), 42);
    EXPECT_EQ(g.GeneratorSetValueStr(c, "T", "BLKODU", "YENI_GEN"), "");
}

// Keys are drawn on a transaction of their own: the rows posted before and
// after the draws stay the caller's to commit or roll back, and a rolled-back
// save never gets its keys handed out again.
TEST_F(GenelDb, KeyDrawsLeaveTheCallersPendingWorkAlone) {
    DB_VERIFY(c.execute("CREATE TABLE T (K BIGINT NOT NULL PRIMARY KEY, S VARCHAR(10))"));
    c.Transaction().commitRetaining();
    TZtAdQuery q(c);
    q.setSql("SELECT K, S FROM T");
    DB_VERIFY(q.open());
    q.append();
    q.fieldByName("K").setValue(g.NewKodu(c, "CARI_GEN"));
    q.fieldByName("S").setValue("ilk");
    DB_VERIFY(q.post());
    q.append();
    g.NewKoduField(c, q.fieldByName("K"), "CARI_GEN");
    DB_VERIFY(q.post());
    const qint64 drawn = q.fieldByName("K").asLargeInt();
    EXPECT_EQ(drawn, 2);
    // Both rows are visible inside the pending transaction. After the rollback both must be gone;
    // a draw that committed on this transaction would have kept at least the first.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T").toInt(), 2);
    g.TrsRollBack(c);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T").toInt(), 0) << "nothing of the save was committed by a draw";
    // Firebird generators stand outside transaction control, so the next key is 3 and the
    // rolled-back 1 and 2 leave a gap.
    EXPECT_EQ(g.NewKodu(c, "CARI_GEN"), drawn + 1) << "the generator stays advanced";
    // a failed draw leaves the pending work alone as well
    DB_VERIFY(c.execute("INSERT INTO T VALUES (10, 'x')"));
    EXPECT_EQ(g.NewKodu(c, "BOZUK AD"), -1);
    q.close();
    DB_VERIFY(q.open());
    q.append();
    // NewKodu reports failure as -1, but NewKoduField throws, so a failed draw can't end up in the
    // key field. The message carries the generator name and the engine's reason on a further line.
    try {
        g.NewKoduField(c, q.fieldByName("K"), "BOZUK AD");
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("BOZUK AD")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains('\n')) << "with the engine's reason: " << e.message().toStdString();
    }
    q.cancel();
    g.TrsRollBack(c);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T").toInt(), 0);
}

TEST_F(GenelDb, SQLCalistir1RunsAndReturnsTheFirstValue) {
    DB_VERIFY(c.execute("CREATE TABLE T (K INTEGER, S VARCHAR(20))"));
    c.Transaction().commitRetaining();
    EXPECT_EQ(g.SQLCalistir1(c, "insert into T VALUES (1, 'a')", 0).toInt(), 0);
    EXPECT_EQ(g.SQLCalistir1(c, "UPDATE T SET S = 'b'", 0).toInt(), 0);
    EXPECT_EQ(g.SQLCalistir1(c, "SELECT S FROM T", "").toString(), "b");
    // The third argument comes back both when no row is found and when the value found is NULL.
    EXPECT_EQ(g.SQLCalistir1(c, "SELECT S FROM T WHERE K = 2", "yok").toString(), "yok");
    EXPECT_EQ(g.SQLCalistir1(c, "SELECT CAST(NULL AS INTEGER) FROM RDB$DATABASE", 7).toInt(), 7);
    // A failing statement without ShowException still commits the earlier work.
    DB_VERIFY(c.execute("INSERT INTO T VALUES (2, 'c')"));
    EXPECT_EQ(g.SQLCalistir1(c, "SELECT NOPE FROM T", -5, false).toInt(), -5);
    g.TrsRollBack(c);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T").toInt(), 2);
    EXPECT_THROW(g.SQLCalistir1(c, "SELECT NOPE FROM T", 0, true), db::Error);
}

TEST_F(GenelDb, ScriptWithAFailingStatementUndoesOnlyItself) {
    DB_VERIFY(c.execute("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY)"));
    c.Transaction().commitRetaining();
    DB_VERIFY(c.execute("INSERT INTO T VALUES (1)")); // the caller's earlier work
    QStringList a{"INSERT INTO T VALUES (2)", "INSERT INTO T VALUES (3)"};
    // Key 1 is already taken, so this list fails after the first list has run. Rows 2 and 3 are
    // undone as well, yet the caller's pending row 1 survives to be committed, so the undo can't
    // be a plain rollback of the whole transaction. Both lists come back empty even though the
    // script failed.
    QStringList b{"INSERT INTO T VALUES (1)", "INSERT INTO T VALUES (4)"};
    EXPECT_THROW(g.SQLCalistirScr(c, {&a, &b}, true), db::Error);
    EXPECT_TRUE(a.isEmpty());
    EXPECT_TRUE(b.isEmpty());
    EXPECT_FALSE(g.LastScriptError().isEmpty());
    g.TrsCommit(c);
    EXPECT_EQ(c.scalar("SELECT LIST(K) FROM T").toString(), "1");

    QStringList ok{"INSERT INTO T VALUES (GEN_ID(T_GEN, 10))", "INSERT INTO T VALUES (20)"};
    EXPECT_TRUE(g.SQLCalistirScr(c, {&ok}, true));
    g.TrsRollBack(c);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T").toInt(), 3) << "committed by the script";
    QStringList none;
    c.SetConnected(false);
    EXPECT_FALSE(g.SQLCalistirScr(c, {&none}, true));
    c.SetConnected(true);
}

TEST_F(GenelDb, CountsAndCommits) {
    DB_VERIFY(c.execute("CREATE TABLE T (BLKODU INTEGER)"));
    c.Transaction().commitRetaining();
    for (int i = 1; i <= 3; ++i) c.execute(QString("INSERT INTO T VALUES (%1)").arg(i));
    // The filter may carry its own WHERE, in lower case and with leading spaces, may leave it out,
    // or may be empty to count all rows. A failing count gives the last argument, here -9.
    EXPECT_EQ(g.KayitSayisiAl2(c, "T", "BLKODU", "  where BLKODU > 1", -1), 2);
    EXPECT_EQ(g.KayitSayisiAl2(c, "T", "*", "BLKODU > 2", -1), 1);
    EXPECT_EQ(g.KayitSayisiAl2(c, "T", "*", "", -1), 3);
    EXPECT_EQ(g.KayitSayisiAl2(c, "YOK", "*", "", -9), -9);
}

TEST(GenelText, CountingStatements) {
    TZtGenelCmp g;
    // The select list shrinks to the key column and the final ORDER BY goes, as neither changes
    // the count. The outer query names the column without its old alias, so C.BLKODU becomes
    // CNT.BLKODU.
    EXPECT_EQ(g.KayitSayisiAlBase("SELECT C.ADI, C.SOYADI FROM TCARI C\nWHERE C.BLKODU > 0\nORDER BY C.ADI", "C.BLKODU"),
              "SELECT COUNT(CNT.BLKODU) FROM (\nSELECT C.BLKODU FROM TCARI C\nWHERE C.BLKODU > 0\n) CNT");
    EXPECT_EQ(g.KayitSayisiAlBase("SELECT FIRST 5 A FROM T\nORDER BY A", "A"),
              "SELECT COUNT(CNT.A) FROM (\nSELECT A FROM T\nORDER BY A\n) CNT");
    EXPECT_EQ(g.KayitSayisiAlBase("", "A"), "");
    // The GROUP BY, ORDER BY and HAVING lines are dropped. With FIRST, as in the next list, the
    // text is wrapped whole instead, because the order decides which 10 rows belong to the result.
    QStringList l{"SELECT A FROM T", "GROUP BY A", "ORDER BY A", "HAVING X DESC"};
    EXPECT_EQ(g.QueryMathAyarlaBase(l), "SELECT A FROM T");
    QStringList f{"SELECT FIRST 10 A FROM T", "ORDER BY A"};
    EXPECT_EQ(g.QueryMathAyarlaBase(f), "SELECT * FROM \n( \nSELECT FIRST 10 A FROM T\nORDER BY A\n) MTH");
    EXPECT_TRUE(TZtGenelCmp::IsSQLFirst("SELECT FIRST 1 A"));
    EXPECT_FALSE(TZtGenelCmp::IsSQLFirst("SELECT FIRSTNAME FROM T"));
    EXPECT_EQ(TZtGenelCmp::NumaraUret(42, 5), "00042");
    EXPECT_EQ(TZtGenelCmp::NumaraUret(42, 1), "42");
    const QString r = TZtGenelCmp::GenerateRandomString();
    EXPECT_EQ(r.size(), 32);
    EXPECT_EQ(r, r.toUpper());
    EXPECT_EQ(TZtGenelCmp::MSSQLEngineFromVersion("16.0.1000"), msDBEngVrs2017Over);
    EXPECT_EQ(TZtGenelCmp::MSSQLEngineFromVersion("8.0"), msDBEngVrsOther);
    EXPECT_EQ(TZtGenelCmp::MSSQLEngineFromVersion("11.0.2100"), msDBEngVrs2012);
    EXPECT_EQ(TZtGenelCmp::GetLastTime(), QTime(23, 59, 59, 59));
}

TEST_F(GenelDb, ConnectionVersionIsReadOnEachConnect) {
    EXPECT_TRUE(c.DBEngineVersion().startsWith("3."));
    c.SetConnected(false);
    EXPECT_EQ(c.DBEngineVersion(), "");
    c.SetConnected(true);
    EXPECT_TRUE(TZtGenelCmp::GetDBEngineVersion(&c).startsWith("3."));
    TZtAdConnection ms;
    ms.SetDriverName("MSSQL");
    ms.setParam("Database", path);
    EXPECT_THROW(ms.SetConnected(true), db::Error);
}

TEST_F(GenelDb, ServerClockStartsFromTheServer) {
    g.Master_DB = &c;
    const QDateTime once = QDateTime::currentDateTime();
    g.ServerTarihCreate();
    const QDateTime sonra = QDateTime::currentDateTime();
    // The lower bound is cut to the full second, because a server time without milliseconds would
    // otherwise lie before it: 10:00:00.700 becomes 10:00:00.000. The test needs server and client
    // to share a clock.
    EXPECT_LE(once.addMSecs(-once.time().msec()), g.ServerDate);
    EXPECT_LE(g.ServerDate, sonra);
    const QDateTime set(QDate(2030, 1, 2), QTime(3, 4, 5));
    g.ServerTarihSet(set);
    EXPECT_EQ(g.ServerDate, set);
}

} // namespace

namespace {

// Adds a committed TCARI table with keys 1 to 5 and names C1 to C5. The table is committed before
// the inserts because Firebird makes a new table usable only after its commit, and the rows are
// committed so that a test's rollback doesn't remove them.
class GenelQueries : public GenelDb {
protected:
    void SetUp() override {
        GenelDb::SetUp();
        DB_VERIFY(c.execute("CREATE TABLE TCARI (BLKODU BIGINT NOT NULL PRIMARY KEY, ADI VARCHAR(40))"));
        c.Transaction().commitRetaining();
        for (int i = 1; i <= 5; ++i) DB_VERIFY(c.execute(QString("INSERT INTO TCARI VALUES (%1, 'C%1')").arg(i)));
        c.Transaction().commitRetaining();
    }
};

TEST_F(GenelQueries, QueriesOpenThroughTheComponent) {
    // K has no value yet and so is NULL; no row compares greater than NULL, so the query opens
    // empty.
    auto q = g.QueryCreate(c, "SELECT BLKODU, ADI FROM TCARI WHERE BLKODU > :K", false);
    EXPECT_TRUE(q->active());
    EXPECT_TRUE(q->isEmpty());
    auto all = g.QueryCreate(c, "SELECT BLKODU, ADI FROM TCARI", true);
    EXPECT_TRUE(all->active());
    EXPECT_EQ(all->recordCount(), 5);
    // Reopens with K = 3 and tells whether there are rows: keys 4 and 5 match. K = 9 matches none,
    // which gives false and not an error.
    EXPECT_TRUE(g.DataSetAcInt(*q, {3}));
    EXPECT_EQ(q->recordCount(), 2);
    EXPECT_FALSE(g.DataSetAcInt(*q, {9}));
    EXPECT_TRUE(g.SQLCalistir2(*q, "SELECT BLKODU, ADI FROM TCARI WHERE BLKODU = 1"));
    EXPECT_FALSE(g.SQLCalistir2(*q, "SELECT BLKODU, ADI FROM TCARI WHERE BLKODU = 0"));

    auto byKey = g.QueryCreate(c, "SELECT BLKODU, ADI FROM TCARI WHERE BLKODU = :BLKODU", false);
    EXPECT_TRUE(g.DataSetAcIntA(*byKey, {2}, false));
    byKey->paramByName("BLKODU").setValue(4); // left alone while the key matches
    EXPECT_TRUE(g.DataSetAcIntA(*byKey, {2}, false));
    EXPECT_EQ(byKey->fieldByName("ADI").asString(), "C2");
    EXPECT_TRUE(g.DataSetAcIntA(*byKey, {3}, false));
    EXPECT_EQ(byKey->fieldByName("ADI").asString(), "C3");

    auto ins = g.QueryCreate(c, "", false);
    EXPECT_FALSE(ins->active());
    ins->setSql("INSERT INTO TCARI VALUES (GEN_ID(CARI_GEN, 100), 'Yeni')");
    g.ExecProc(*ins);
    g.TrsRollBack(c);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TCARI").toInt(), 5) << "ExecProc leaves the commit to the caller";
}

TEST_F(GenelQueries, RecordCountsOfListQueries) {
    TZtAdQuery list(c);
    list.setSql(QStringList{"SELECT C.BLKODU, C.ADI FROM TCARI C", "WHERE C.BLKODU > :K", "ORDER BY C.ADI DESC"});
    list.paramByName("K").setValue(1);
    EXPECT_EQ(g.KayitSayisiAl1(list, "TCARI C", "C.BLKODU"), 4);
    TZtAdQuery first(c);
    first.setSql(QStringList{"SELECT FIRST 2 C.BLKODU FROM TCARI C", "ORDER BY C.BLKODU"});
    // The limit counts here: 2 and not 5, although KayitSayisiAlBase drops FIRST from its text.
    EXPECT_EQ(g.KayitSayisiAl1(first, "TCARI C", "C.BLKODU"), 2);
    TZtAdQuery bad(c);
    bad.setSql("SELECT X FROM YOK");
    EXPECT_EQ(g.KayitSayisiAl1(bad, "YOK", "*"), -1);
}

TEST_F(GenelQueries, CommitOfCachedUpdatesAndScripts) {
    TZtAdQuery q(c);
    q.setSql("SELECT BLKODU, ADI FROM TCARI ORDER BY BLKODU");
    q.setCachedUpdates(true);
    DB_VERIFY(q.open());
    q.edit();
    q.fieldByName("ADI").setValue("Değişti");
    // With cached updates on, post() only keeps the change in memory; TrsCommitA is what sends it
    // to the database, in one save with the script.
    q.post();
    QStringList script{"INSERT INTO TCARI VALUES (10, 'Betik')"};
    DB_VERIFY(g.TrsCommitA(c, {&q}, {&script}, false, true));
    EXPECT_TRUE(script.isEmpty());
    EXPECT_FALSE(q.updatesPending());
    // Nothing is left to roll back if TrsCommitA has committed, so both changes must still be
    // there: 5 rows plus key 10 make 6.
    c.Transaction().rollbackRetaining();
    EXPECT_EQ(c.scalar("SELECT ADI FROM TCARI WHERE BLKODU = 1").toString(), QString::fromUtf8("Değişti"));
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TCARI").toInt(), 6);

    // A failing script rolls the whole save back and keeps the edit.
    q.edit();
    q.fieldByName("ADI").setValue("Geri");
    q.post();
    // Key 10 exists since the first script, so the save fails as a whole. The query is left in
    // Edit with its change, so the test calls cancel() for the open record and then TrsRollbackA
    // for the cached updates.
    QStringList failing{"INSERT INTO TCARI VALUES (10, 'Çift')"};
    EXPECT_THROW(g.TrsCommitA(c, {&q}, {&failing}, false, true), db::Error);
    EXPECT_EQ(q.state(), db::DataSetState::Edit);
    q.cancel();
    g.TrsRollbackA({&q});
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(c.scalar("SELECT ADI FROM TCARI WHERE BLKODU = 1").toString(), QString::fromUtf8("Değişti"));

    // Only a script, no queries.
    QStringList only{"DELETE FROM TCARI WHERE BLKODU = 10"};
    DB_VERIFY(g.TrsCommitA(c, {}, {&only}, false, true));
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TCARI").toInt(), 5);
    // TrsCommitA1 is handed the list itself: the test neither deletes it nor touches it again,
    // unlike the local lists given to TrsCommitA.
    auto* owned = new QStringList{"DELETE FROM TCARI WHERE BLKODU = 5"};
    DB_VERIFY(g.TrsCommitA1(c, {}, {owned}, false, true));
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM TCARI").toInt(), 4);
}

TEST_F(GenelQueries, TwoConnectionsSaveTogetherOrNotAtAll) {
    TZtAdConnection second;
    // Both connections use the same database, so they update different rows; two open transactions
    // changing one row would conflict.
    second.setParam("Database", path);
    second.SetConnected(true);
    QStringList main{"UPDATE TCARI SET ADI = 'M' WHERE BLKODU = 1"};
    QStringList other{"UPDATE TCARI SET ADI = 'O' WHERE BLKODU = 2"};
    DB_VERIFY(g.TrsCommitB(c, {}, {&main}, &second, &other));
    c.Transaction().commitRetaining();
    EXPECT_EQ(c.scalar("SELECT LIST(ADI) FROM (SELECT ADI FROM TCARI WHERE BLKODU IN (1,2) ORDER BY BLKODU)").toString(), "M,O");
    QStringList main2{"UPDATE TCARI SET ADI = 'X' WHERE BLKODU = 3"};
    QStringList bad{"UPDATE YOK SET A = 1"};
    // The table YOK doesn't exist, so the second connection fails and the update on the first must
    // be undone too: row 3 still reads C3.
    EXPECT_THROW(g.TrsCommitB(c, {}, {&main2}, &second, &bad), db::Error);
    EXPECT_EQ(c.scalar("SELECT ADI FROM TCARI WHERE BLKODU = 3").toString(), "C3");
    second.SetConnected(false);
}

TEST_F(GenelQueries, KeyFieldTakesADrawnKeyOrRefusesAFailure) {
    TZtAdQuery q(c);
    q.setSql("SELECT BLKODU, ADI FROM TCARI");
    DB_VERIFY(q.open());
    q.append();
    g.GeneratorSetValue(c, "CARI_GEN", "3000000000");
    g.NewKoduField(c, q.fieldByName("BLKODU"), "CARI_GEN");
    EXPECT_EQ(q.fieldByName("BLKODU").asLargeInt(), 3000000001LL);
    g.NewKoduField(c, q.fieldByName("BLKODU"), "CARI_GEN");
    EXPECT_EQ(q.fieldByName("BLKODU").asLargeInt(), 3000000001LL) << "a filled key stays";
    q.fieldByName("BLKODU").clear();
    EXPECT_THROW(g.NewKoduField(c, q.fieldByName("BLKODU"), "BOZUK AD"), db::Error);
    EXPECT_TRUE(q.fieldByName("BLKODU").isNull()) << "-1 is never stored";
    q.cancel();
}

} // namespace

namespace {

// The login leaves the parameters in two lists; a worker thread connects its
// own connection from them through the second general component.
TEST_F(GenelQueries, WorkerThreadGetsItsOwnConnectionFromTheParameterLists) {
    TThreadStringList driver, params;
    driver.Add("DriverName=" + c.DriverName());
    params.SetText(c.params().join('\n'));
    TZtTessaroGenelCmp worker;
    std::atomic<int> count{-1};
    std::atomic<bool> ownConnection{false};
    QString failure;
    std::thread t([&] {
        // An exception that leaves a std::thread ends the process, so it is caught and carried
        // over as text. The main thread reads that text only after join().
        try {
            worker.DatabaseType = dbtFirebird;
            TZtAdConnection own;
            worker.ConnectDatabaseT(params, driver, own, params.GetValue("Database"), true);
            ownConnection = own.Connected() && own.Transaction().active() && &own != &c;
            auto q = worker.QueryCreateT(own, "SELECT COUNT(*) FROM TCARI", true);
            count = q->field(0).asInteger();
            q.reset();
            own.SetConnected(false);
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        }
    });
    // Meanwhile the user-interface thread writes and reads the lists.
    for (int i = 0; i < 200; ++i) {
        driver.SetValue("Probe", QString::number(i));
        (void)params.GetValue("Database");
    }
    t.join();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(ownConnection);
    EXPECT_EQ(count, 5);
}

TEST_F(GenelQueries, ConnectingFromAnotherConnection) {
    TZtAdConnection dest;
    g.ConnectDatabase(c, dest, path, false);
    EXPECT_FALSE(dest.Connected()) << "only the parameters are copied";
    EXPECT_EQ(dest.param("Database"), path);
    g.ConnectDatabase(c, dest, path, true);
    EXPECT_TRUE(dest.Connected());
    EXPECT_TRUE(dest.Transaction().active());
    try {
        // dest is connected when this call points it at a file that doesn't exist. After the
        // failure it is closed, not left on the old database.
        g.ConnectDatabase(c, dest, dir.filePath("YOK.FDB"), true);
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Veritabanı : ") + dir.filePath("YOK.FDB") +
                                           QString::fromUtf8(" Bağlantısı Başarısız!\n")))
            << e.message().toStdString();
    }
    EXPECT_FALSE(dest.Connected());
}

// One error message and what ConnectionLost should make of it; `connected` decides between a live
// connection and a null pointer.
struct LostCase {
    const char* message;
    bool connected;
    bool lost;
};
void PrintTo(const LostCase& c, std::ostream* os) { *os << c.message << (c.connected ? " (connected)" : ""); }

class Lost : public ::testing::TestWithParam<LostCase> {};

TEST_P(Lost, RecognisesALostConnection) {
    const LostCase& lc = GetParam();
    TZtGenelCmp g;
    QStringList shown;
    // Accepts the message so that no box can block the run.
    g.FOnMessageHook = [&](bool& accept, TMesajHookType, const QString& text, int& result) {
        accept = true;
        result = mrOK;
        shown << text;
    };
    int ended = 0;
    g.OnConnectionLostExit = [&] { ++ended; };
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> conn;
    if (lc.connected) conn = testdb::connectFresh(schema::DbKind::Year, dir.path());
    EXPECT_EQ(g.ConnectionLost(conn.get(), QString::fromUtf8(lc.message)), lc.lost);
    EXPECT_EQ(ended, lc.lost ? 1 : 0);
    ASSERT_EQ(shown.size(), lc.lost ? 1 : 0);
    if (lc.lost) {
        EXPECT_TRUE(shown[0].contains(QString::fromUtf8("Veritabanı bağlantısı koptu!")));
    }
}

// The first three are recognised with no connection passed at all. The network request text counts
// only when there is one, so it appears twice with opposite results. A key violation on a live
// connection is an ordinary error and must neither show the message nor ask for the exit.
INSTANTIATE_TEST_SUITE_P(
    Messages, Lost,
    ::testing::Values(LostCase{"Error writing data to the connection. Connection LOST", false, true},
                      LostCase{"Bağlantı uzaktaki ana bilgisayar tarafından zorla kapatıldı.", false, true},
                      LostCase{"[FireDAC] Session provider: physical connection is not usable", false, true},
                      LostCase{"Unable to complete network request to host", true, true},
                      LostCase{"Unable to complete network request to host", false, false},
                      LostCase{"violation of PRIMARY or UNIQUE KEY constraint", true, false}));

} // namespace
