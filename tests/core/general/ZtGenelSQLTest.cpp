#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

namespace {

// A general component on a fresh year database through the connection class.
class GenelDb : public testdb::DbTest {
protected:
    void SetUp() override {
        testdb::DbTest::SetUp();
        path = conn->param("Database");
        conn->disconnect();
        c.setParam("Database", path);
        c.SetConnected(true);
    }
    void TearDown() override {
        c.SetConnected(false);
        testdb::DbTest::TearDown();
    }
    QString path;
    TZtAdConnection c;
    TZtGenelCmp g;
};

TEST_F(GenelDb, KeysComeFromGeneratorsAsSixtyFourBitValues) {
    EXPECT_EQ(g.NewKodu(c, "CARI_GEN"), 1);
    EXPECT_EQ(g.NewKodu(c, "CARI_GEN", 5), 6);
    EXPECT_EQ(g.NewKodu(c, "CARI_GEN", 0), 6) << "step 0 gives the current value";
    g.GeneratorSetValue(c, "CARI_GEN", "5000000000");
    EXPECT_EQ(g.NewKodu(c, "CARI_GEN"), 5000000001LL);
    EXPECT_EQ(g.GeneratorGetValue(c, "CARI_GEN"), 5000000001LL);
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

TEST_F(GenelDb, DrawingAKeyCommitsThePendingWork) {
    DB_VERIFY(c.execute("CREATE TABLE T (K BIGINT)"));
    c.Transaction().commitRetaining();
    DB_VERIFY(c.execute("INSERT INTO T VALUES (1)"));
    g.NewKodu(c, "T_GEN");
    g.TrsRollBack(c);
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T").toInt(), 1);
}

TEST_F(GenelDb, SQLCalistir1RunsAndReturnsTheFirstValue) {
    DB_VERIFY(c.execute("CREATE TABLE T (K INTEGER, S VARCHAR(20))"));
    c.Transaction().commitRetaining();
    EXPECT_EQ(g.SQLCalistir1(c, "insert into T VALUES (1, 'a')", 0).toInt(), 0);
    EXPECT_EQ(g.SQLCalistir1(c, "UPDATE T SET S = 'b'", 0).toInt(), 0);
    EXPECT_EQ(g.SQLCalistir1(c, "SELECT S FROM T", "").toString(), "b");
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
    EXPECT_EQ(g.KayitSayisiAl2(c, "T", "BLKODU", "  where BLKODU > 1", -1), 2);
    EXPECT_EQ(g.KayitSayisiAl2(c, "T", "*", "BLKODU > 2", -1), 1);
    EXPECT_EQ(g.KayitSayisiAl2(c, "T", "*", "", -1), 3);
    EXPECT_EQ(g.KayitSayisiAl2(c, "YOK", "*", "", -9), -9);
}

TEST(GenelText, CountingStatements) {
    TZtGenelCmp g;
    EXPECT_EQ(g.KayitSayisiAlBase("SELECT C.ADI, C.SOYADI FROM CARI C\nWHERE C.BLKODU > 0\nORDER BY C.ADI", "C.BLKODU"),
              "SELECT COUNT(CNT.BLKODU) FROM (\nSELECT C.BLKODU FROM CARI C\nWHERE C.BLKODU > 0\n) CNT");
    EXPECT_EQ(g.KayitSayisiAlBase("SELECT FIRST 5 A FROM T\nORDER BY A", "A"),
              "SELECT COUNT(CNT.A) FROM (\nSELECT A FROM T\nORDER BY A\n) CNT");
    EXPECT_EQ(g.KayitSayisiAlBase("", "A"), "");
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
    g.ServerTarihCreate();
    EXPECT_LT(std::abs(g.ServerDate.secsTo(QDateTime::currentDateTime())), 5);
    const QDateTime set(QDate(2030, 1, 2), QTime(3, 4, 5));
    g.ServerTarihSet(set);
    EXPECT_EQ(g.ServerDate, set);
}

} // namespace
