/*
 * Runs the plain-Firebird helpers of TZtGenelCmp against a small table: single statements,
 * queries, record counts, footer sums, generator keys and scripts. The fixture commits four rows
 * and an unused sequence, and the expected numbers in the tests follow from these. A second theme
 * is the #00n markers in SQL text: a pair is cut out with what it encloses, while parameter values
 * and quoted literals must stay as they are. Generator and transaction tests depend on their
 * order, since each step builds on the keys or rows the one before left.
 */
#include "core/data/ZtIBQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QFile>

namespace {

// The plain-Firebird variants on the fixture's own connection.
class GenelIB : public testdb::DbTest {
protected:
    void SetUp() override {
        testdb::DbTest::SetUp();
        DB_VERIFY(conn->execute("CREATE TABLE TSTOK (BLKODU BIGINT NOT NULL PRIMARY KEY, ADI VARCHAR(40))"));
        DB_VERIFY(conn->execute("CREATE SEQUENCE TSTOK_GEN"));
        // The table is committed before the inserts that need it.
        conn->defaultTransaction().commit();
        // Both %1 marks take the same number, so i = 3 stores (3, 'S3').
        for (int i = 1; i <= 4; ++i) DB_VERIFY(conn->execute(QString("INSERT INTO TSTOK VALUES (%1, 'S%1')").arg(i)));
        conn->defaultTransaction().commit();
    }
    TZtGenelCmp g;
};

TEST_F(GenelIB, StatementsAndQueries) {
    db::Statement s(*conn);
    EXPECT_EQ(g.SQLCalistirIB1(s, "SELECT ADI FROM TSTOK WHERE BLKODU = 2", "").toString(), "S2");
    EXPECT_EQ(g.SQLCalistirIB1(s, "SELECT ADI FROM YOK", "hata").toString(), "hata") << "errors give the default";
    // The default 0 differs from the real count 4, so a swallowed error could not pass for a
    // result.
    EXPECT_EQ(g.SQLCalistirIB3(conn->defaultTransaction(), "SELECT COUNT(*) FROM TSTOK", 0, false).toInt(), 4);
    // If the marked AND 1=0 stayed in, the query would find nothing; without it WHERE 1=1 gives
    // the 4 rows.
    auto q = g.QueryCreateIB(*conn, "SELECT BLKODU, ADI FROM TSTOK WHERE 1=1 #001AND 1=0#001", false);
    EXPECT_EQ(q->recordCount(), 4) << "a marked piece goes with its text";
    // The result tells whether a row was found: key 4 is above 3, none is above 9.
    EXPECT_TRUE(g.SQLCalistirIB2(*q, "SELECT BLKODU FROM TSTOK WHERE BLKODU > 3"));
    EXPECT_FALSE(g.SQLCalistirIB4(*q, "SELECT BLKODU FROM TSTOK WHERE BLKODU > 9"));
    TZtIBQuery p(*conn);
    p.setSql(QStringList{"SELECT BLKODU FROM TSTOK", "WHERE BLKODU >= :A AND BLKODU <= :B"});
    // Values go to the parameters by position, A = 2 and B = 3, which leaves rows 2 and 3.
    EXPECT_TRUE(g.DataSetAcIntIB(p, {2, 3}));
    EXPECT_EQ(p.recordCount(), 2);
    // The table has 4 rows, so a count of 2 shows that the query's condition and parameter values
    // were kept.
    EXPECT_EQ(g.KayitSayisiAlIB1(p, "TSTOK", "BLKODU"), 2);
    EXPECT_EQ(g.KayitSayisiAlIB3(p, "BLKODU"), 2);
    EXPECT_EQ(g.KayitSayisiAlIB2(s, "TSTOK", "*", "WHERE BLKODU < 3", -1), 2);
    TZtIBQuery wrapped(*conn);
    wrapped.setSql(QStringList{"SELECT * FROM (SELECT BLKODU FROM TSTOK) X"});
    EXPECT_EQ(g.KayitSayisiAlIB1(wrapped, "", "*"), 4) << "a FROM ( text is wrapped, not replaced";
}

TEST_F(GenelIB, MarkersInParameterValuesAreData) {
    const QStringList typed{"#001x#001", "GEN_ID(X,1)", "LEFT JOIN1", "#003", "#001"};
    for (int i = 0; i < typed.size(); ++i) {
        TZtIBQuery q(*conn);
        q.setSql(QStringList{"INSERT INTO TSTOK (BLKODU, ADI) VALUES (:K, :ADI)"});
        // Keys 10 to 14 keep these rows apart from the fixture's 1 to 4.
        q.paramByName("K").setValue(i + 10);
        q.paramByName("ADI").setValue(typed[i]);
        DB_VERIFY(q.execSql());
    }
    for (int i = 0; i < typed.size(); ++i) {
        SCOPED_TRACE(typed[i].toStdString());
        TZtIBQuery s(*conn);
        // The text carries a real marked piece as well. It must be cut, or no row is found, while
        // the same characters in the parameter must survive.
        s.setSql(QStringList{"SELECT BLKODU, ADI FROM TSTOK WHERE ADI LIKE :ARA #001AND 1=0#001"});
        s.paramByName("ARA").setValue("%" + typed[i] + "%");
        DB_VERIFY(s.open());
        ASSERT_FALSE(s.isEmpty());
        bool own = false;
        // A search can find more than its own row: "#001" also matches "#001x#001". So own only
        // asks whether the typed value is among the results.
        for (s.first(); !s.eof(); s.next()) {
            EXPECT_GE(s.fieldByName("BLKODU").asInteger(), 10) << "no plain row matches";
            own = own || s.fieldByName("ADI").asString() == typed[i];
        }
        EXPECT_TRUE(own);
    }
}

TEST_F(GenelIB, FooterSumsOfAPlainQuery) {
    TZtIBQuery list(*conn);
    list.setSql(QStringList{"SELECT TSTOK.BLKODU, TSTOK.ADI FROM TSTOK", "WHERE TSTOK.BLKODU > :K"});
    list.paramByName("K").setValue(1);
    DB_VERIFY(list.open());
    TZtIBQuery sum(*conn);
    // The extra line starts with AND because it extends the list's WHERE. Keys above 1 and below 4
    // are 2 and 3, so the count is 2 and the sum 5. The call also opens sum, whose fields are read
    // straight after.
    g.SQLSUMIB(sum, list, "SELECT COUNT(*) AS ADET, SUM(TSTOK.BLKODU) AS TOPLAM FROM TSTOK", "AND TSTOK.BLKODU < 4");
    EXPECT_EQ(sum.fieldByName("ADET").asInteger(), 2) << "the list's condition, its parameter and the extra line";
    EXPECT_EQ(sum.fieldByName("TOPLAM").asLargeInt(), 5);
}

TEST_F(GenelIB, KeysFromPlainGenerators) {
    db::Transaction& tr = conn->defaultTransaction();
    EXPECT_EQ(g.NewKoduFBIB(*conn, tr, 1, "TSTOK_GEN"), 1);
    EXPECT_FALSE(tr.active()) << "a transaction it started is committed";
    EXPECT_EQ(g.NewKoduFBIB(*conn, tr, 1, "YOK_GEN"), -1) << "no SP_GEN_ID here: a missing generator fails";
    TZtIBQuery q(*conn);
    q.setSql("SELECT BLKODU, ADI FROM TSTOK");
    DB_VERIFY(q.open());
    q.append();
    // The sequence gave 1 above, so the field gets 2.
    g.NewKoduFieldIB(q.transaction(), q.fieldByName("BLKODU"), "TSTOK_GEN");
    EXPECT_EQ(q.fieldByName("BLKODU").asLargeInt(), 2);
    // Emptied first, so that the null check after the exception proves the failed call wrote
    // nothing.
    q.fieldByName("BLKODU").clear();
    EXPECT_THROW(g.NewKoduFieldIB(q.transaction(), q.fieldByName("BLKODU"), "YOK_GEN"), db::Error);
    EXPECT_TRUE(q.fieldByName("BLKODU").isNull());
    q.cancel();
}

TEST_F(GenelIB, ScriptsAndTransactions) {
    auto tr = TZtGenelCmp::CreateTransactionIB(*conn);
    EXPECT_FALSE(tr->options().wait);
    tr->start();
    QStringList ok{"INSERT INTO TSTOK VALUES (10, 'A')"};
    EXPECT_TRUE(g.SQLCalistirScrIB(*tr, {&ok}, true));
    // The first statement succeeds and the second repeats key 10, so row 11 has to be undone with
    // it.
    QStringList bad{"INSERT INTO TSTOK VALUES (11, 'B')", "INSERT INTO TSTOK VALUES (10, 'C')"};
    EXPECT_THROW(g.SQLCalistirScrIB(*tr, {&bad}, false), db::Error);
    TZtGenelCmp::TrsCommitIB(*tr);
    // Four fixture rows plus row 10 from the good script; the earlier success survives the failed
    // one.
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM TSTOK", {}, tr.get()).toInt(), 5) << "the failed script left nothing";
    DB_VERIFY(conn->execute("DELETE FROM TSTOK WHERE BLKODU = 10", {}, tr.get()));
    // Takes back the delete, so the count is 5 again.
    TZtGenelCmp::TrsRollbackIB(*tr);
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM TSTOK", {}, tr.get()).toInt(), 5);
    tr->commit();
    EXPECT_TRUE(TZtGenelCmp::GetDBEngineVersion(conn.get()).startsWith("3."));
    {
        // the embedded server reads this machine's clock: its time lies between two local readings
        const QDateTime once = QDateTime::currentDateTime(), sunucu = g.GetServerDate(conn.get()),
                        sonra = QDateTime::currentDateTime();
        // The lower bound is cut to the whole second: a local 10:00:05.700 becomes 10:00:05.000,
        // so a server time without milliseconds still passes.
        EXPECT_LE(once.addMSecs(-once.time().msec()), sunucu);
        EXPECT_LE(sunucu, sonra);
    }
    // The cast selects the overload for a plain connection; null gives an invalid date.
    EXPECT_FALSE(g.GetServerDate(static_cast<db::Connection*>(nullptr)).isValid());
    db::Statement s(*conn);
    EXPECT_TRUE(g.DBIndexSetEnabled(s, true));
}

TEST(IBMarkers, PairsGoWithTheirText) {
    EXPECT_EQ(ztib::removeMarkedPieces("A#001x#001B#004y#004C#003z#003D#002w#002E"), "ABCDE");
    // #005 is not one of the markers, so even a pair of it stays.
    EXPECT_EQ(ztib::removeMarkedPieces("A #005t#005"), "A #005t#005");
    EXPECT_EQ(ztib::removeMarkedPieces("A #002 B"), "A  B") << "an unpaired marker goes alone";
    EXPECT_EQ(ztib::removeMarkedPieces("A LIKE '%#001%' AND ID <> 2 AND B LIKE '%#001%'"),
              "A LIKE '%#001%' AND ID <> 2 AND B LIKE '%#001%'") << "literals keep their text";
    // The pair inside the quotes stays and the one outside goes, leaving the space before it.
    EXPECT_EQ(ztib::removeMarkedPieces("A LIKE '%#004x#004%' #004y#004"), "A LIKE '%#004x#004%' ");
}

} // namespace
