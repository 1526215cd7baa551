/*
 * Exercises the Firebird connection layer on real database files, from the attach and its
 * character set through the SQL functions and error reports to column lookup. Tests built on the
 * fixture work through its conn and that connection's default transaction. Where one creates a
 * table it commits before the first insert, since Firebird does not let a transaction fill a table
 * it has just created. The remaining test makes its own connection, because it needs files that
 * refuse to open.
 */
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <QProcess>

using testdb::DbTest;

TEST_F(DbTest, EmbeddedAttachReportsEngineAndCharset) {
    EXPECT_TRUE(conn->connected());
    EXPECT_TRUE(conn->engineVersion().startsWith("3."));
    QVariant cs;
    DB_VERIFY(cs = conn->scalar("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"));
    EXPECT_EQ(cs.toString(), "WIN1254");
    QVariant coll;
    // The character set's default collation applies to columns declared without a COLLATE clause,
    // which is what the upper-casing test below relies on.
    DB_VERIFY(coll = conn->scalar(
                  "SELECT TRIM(RDB$DEFAULT_COLLATE_NAME) FROM RDB$CHARACTER_SETS "
                  "WHERE RDB$CHARACTER_SET_NAME = 'WIN1254'"));
    EXPECT_EQ(coll.toString(), "PXW_TURK");
}

TEST_F(DbTest, SpGenIdCreatesAndAdvancesGenerator) {
    QVariant v;
    DB_VERIFY(v = conn->scalar("SELECT GEN_VALUE FROM SP_GEN_ID('TEST_GEN', 1)"));
    EXPECT_EQ(v.toLongLong(), 1);
    // Continues from 1: had the blanks or the lower case made a second generator, the answer would
    // be 5 instead of 6.
    DB_VERIFY(v = conn->scalar("SELECT GEN_VALUE FROM SP_GEN_ID(' test_gen ', 5)"));
    EXPECT_EQ(v.toLongLong(), 6) << "trimmed, plain upper case: the same generator";
    DB_VERIFY(v = conn->scalar("SELECT GEN_VALUE FROM SP_GEN_ID('TEST_GEN')"));
    EXPECT_EQ(v.toLongLong(), 7) << "increment defaults to 1";
    conn->defaultTransaction().rollback();
    DB_VERIFY(v = conn->scalar("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'TEST_GEN'"));
    EXPECT_EQ(v.toInt(), 1) << "the generator outlives a rollback of the caller";
    // An increment of 0 reads the value without moving it. It is still 7 (1, then +5, then +1), so
    // the rollback undid neither the generator nor its steps.
    DB_VERIFY(v = conn->scalar("SELECT GEN_VALUE FROM SP_GEN_ID('TEST_GEN', 0)"));
    EXPECT_EQ(v.toLongLong(), 7);
}

// The first name would change the meaning of a statement it was pasted into, the second is empty;
// both must end in db::Error.
TEST_F(DbTest, SpGenIdRefusesNamesThatAreNotIdentifiers) {
    EXPECT_THROW(conn->scalar("SELECT GEN_VALUE FROM SP_GEN_ID('X FROM RDB$DATABASE; --', 1)"), db::Error);
    EXPECT_THROW(conn->scalar("SELECT GEN_VALUE FROM SP_GEN_ID('', 1)"), db::Error);
}

TEST_F(DbTest, TurkishUpperFollowsCollation) {
    DB_VERIFY(conn->execute("CREATE TABLE T (S VARCHAR(40))"));
    conn->defaultTransaction().commit();
    DB_VERIFY(conn->execute("INSERT INTO T VALUES (?)", {QString::fromUtf8("istanbul ığdır şişli")}));
    QVariant v;
    DB_VERIFY(v = conn->scalar("SELECT UPPER(S) FROM T"));
    EXPECT_EQ(v.toString(), QString::fromUtf8("İSTANBUL IĞDIR ŞİŞLİ"));
}

TEST_F(DbTest, EachFunctionLibraryAnswersThroughSql) {
    QVariant v;
    DB_VERIFY(v = conn->scalar("SELECT UPPERTR(CAST(? AS VARCHAR(30))) FROM RDB$DATABASE",
                               {QString::fromUtf8("çiğdem ılık")}));
    EXPECT_EQ(v.toString(), QString::fromUtf8("ÇİĞDEM ILIK"));
    // The double nearest to 2.675 lies slightly below it, so rounding its exact binary value would
    // give 2.67.
    DB_VERIFY(v = conn->scalar("SELECT SAYIYUVARLA(2.675, 2, 0) FROM RDB$DATABASE"));
    EXPECT_DOUBLE_EQ(v.toDouble(), 2.68);
    DB_VERIFY(v = conn->scalar("SELECT ANALIZGUNBUL(2, DATE '2026-12-14') FROM RDB$DATABASE"));
    EXPECT_EQ(v.toString(), "2202612");
    DB_VERIFY(v = conn->scalar("SELECT ENDECRYPT(ENDECRYPT('gizli Parola1', 1), -1) FROM RDB$DATABASE"));
    EXPECT_EQ(v.toString(), "gizli Parola1");
    // The round trip above would also pass if the function returned its input untouched; this
    // check rules that out.
    DB_VERIFY(v = conn->scalar("SELECT ENDECRYPT('gizli Parola1', 1) FROM RDB$DATABASE"));
    EXPECT_NE(v.toString(), "gizli Parola1");
}

TEST_F(DbTest, BlobAndTextRoundTrip) {
    DB_VERIFY(conn->execute("CREATE TABLE B (ID BIGINT, DATA BLOB SUB_TYPE 0, MEMO BLOB SUB_TYPE 1, S VARCHAR(10))"));
    conn->defaultTransaction().commit();
    QByteArray bin;
    // 31 is odd, so the low byte runs through all 256 values, zero included, and a binary value
    // cut at a zero byte would show. The length of 200000 exceeds the 64 KB limit of one blob
    // segment.
    for (int i = 0; i < 200000; ++i) bin.append(static_cast<char>(i * 31));
    QString memo = QString::fromUtf8("Çok satırlı\nnot: ğüşiöç İĞÜŞÖÇ ı").repeated(500);
    // 2^40 + 7 does not fit 32 bits; a key narrowed on the way in or out would come back as 7.
    const qint64 bigKey = (qint64(1) << 40) + 7;
    DB_VERIFY(conn->execute("INSERT INTO B VALUES (?, ?, ?, ?)", {bigKey, bin, memo, QVariant()}));
    conn->defaultTransaction().commit();
    db::Statement s(*conn);
    DB_VERIFY(s.prepare("SELECT ID, DATA, MEMO, S FROM B WHERE ID = :ID"));
    s.setParam(0, bigKey);
    DB_VERIFY(s.execute());
    ASSERT_TRUE(s.fetch());
    EXPECT_EQ(s.value(0).toLongLong(), bigKey);
    EXPECT_EQ(s.value(1).toByteArray(), bin);
    EXPECT_EQ(s.value(2).toString(), memo);
    EXPECT_TRUE(s.isNull(3));
    EXPECT_FALSE(s.fetch());
}

TEST(ConnectionErrors, MissingOrForeignFileGivesClearMessage) {
    QTemporaryDir dir;
    db::Connection c;
    c.setParam("Database", dir.path() + "/YOK.FDB");
    try {
        c.connect();
        FAIL() << "connected to a missing file";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("bulunamadı")) << e.message().toStdString();
    }
    QFile f(dir.path() + "/BOZUK.FDB");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(65536, 'x'));
    // Closing flushes the bytes, so the connect below meets the full 64 KB of content that is no
    // database. It reuses the connection object whose first attempt has just failed.
    f.close();
    c.setParam("Database", f.fileName());
    try {
        c.connect();
        FAIL() << "connected to a file that is not a database";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains("Firebird veritabanı değil")) << e.message().toStdString();
    }
    EXPECT_FALSE(c.connected());
}

TEST_F(DbTest, FailedStatementReportsSqlAndLeavesTransactionUsable) {
    DB_VERIFY(conn->execute("CREATE TABLE K (ID INTEGER NOT NULL PRIMARY KEY)"));
    conn->defaultTransaction().commit();
    DB_VERIFY(conn->execute("INSERT INTO K VALUES (1)"));
    try {
        // The first insert is still uncommitted here. The duplicate key must undo only its own
        // statement, so that rows 1 and 2 are both there after the commit, giving the count of 2.
        conn->execute("INSERT INTO K VALUES (1)");
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sql(), "INSERT INTO K VALUES (1)");
        EXPECT_NE(e.engineCode(), 0);
        // 23000 is the standard SQLSTATE for an integrity constraint violation.
        EXPECT_EQ(e.sqlState(), "23000");
    }
    DB_VERIFY(conn->execute("INSERT INTO K VALUES (2)"));
    conn->defaultTransaction().commit();
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM K").toInt(), 2);
}

namespace {
// A derived connection whose hook would touch its own members.
struct Watched : db::Connection {
    // The counter lives outside the object, so it can still be read once the object is gone. The
    // hook captures this, hence a call made from the base destructor would reach members whose
    // lifetime is over.
    explicit Watched(int* callsAfterEnd) : after(callsAfterEnd) {
        onConnectionChange = [this](bool) {
            if (ended) ++*after;
        };
    }
    ~Watched() { ended = true; }
    int* after;
    bool ended = false;
};
} // namespace

TEST_F(DbTest, DestroyingAConnectedDerivedConnectionRunsNoHookOfIt) {
    int callsAfterEnd = 0;
    {
        Watched w(&callsAfterEnd);
        w.setParam("Database", conn->param("Database"));
        conn->disconnect();
        DB_VERIFY(w.connect());
        // The block ends with w still connected, so its destructor has to close a live connection,
        // the moment at which a change hook could fire.
        DB_VERIFY(w.execute("SELECT 1 FROM RDB$DATABASE"));
    }
    EXPECT_EQ(callsAfterEnd, 0);
}

// Two programs of the system on one database at once: the second one's attach
// works while the first holds the database, and each sees the other's rows.
TEST_F(DbTest, TwoProcessesWorkOnOneDatabase) {
    DB_VERIFY(conn->execute("CREATE TABLE IKI_SUREC (KIM VARCHAR(20))"));
    conn->defaultTransaction().commit();
    DB_VERIFY(conn->execute("INSERT INTO IKI_SUREC (KIM) VALUES ('birinci')"));
    conn->defaultTransaction().commit();
    for (const char* kim : {"ikinci", "ucuncu"}) {
        QProcess p;
        p.start(QStringLiteral(LUMORA_SECOND_PROCESS), {conn->param("Database"), QString::fromLatin1(kim)});
        // Waits up to 60 seconds; a helper that cannot be started fails here as well. The helpers
        // run one after the other while conn stays attached.
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // Each helper prints the row count it sees: "birinci" plus its own row makes 2 for
        // "ikinci", and "ucuncu" then finds 3.
        EXPECT_EQ(p.readAllStandardOutput().trimmed(), QByteArray::number(kim[0] == 'i' ? 2 : 3));
    }
    QVariant n;
    DB_VERIFY(n = conn->scalar("SELECT COUNT(*) FROM IKI_SUREC"));
    EXPECT_EQ(n.toInt(), 3);
    // The first process must still be able to write after the others have come and gone.
    DB_VERIFY(conn->execute("INSERT INTO IKI_SUREC (KIM) VALUES ('son')"));
    conn->defaultTransaction().commit();
}

// Short and long column lists, duplicate aliases, any case, and a second
// statement prepared on the same object.
TEST_F(DbTest, ColumnIndexFindsTheFirstColumnOfANameInAnyCase) {
    db::Statement s(*conn, &conn->defaultTransaction());
    // Preparing is enough for the column names; nothing is executed in this test.
    s.prepare("SELECT 1 A, 2 b, 3 A FROM RDB$DATABASE");
    EXPECT_EQ(s.columnIndex("a"), 0);
    EXPECT_EQ(s.columnIndex("B"), 1);
    EXPECT_EQ(s.columnIndex("C"), -1);
    s.prepare("SELECT 1 C1, 2 C2, 3 C3, 4 C4, 5 C5, 6 C6, 7 C7, 8 C8, 9 Kod, 10 c3, 11 \"kod\" FROM RDB$DATABASE");
    EXPECT_EQ(s.columnIndex("C1"), 0);
    EXPECT_EQ(s.columnIndex("c3"), 2) << "the first of two alike";
    EXPECT_EQ(s.columnIndex("KOD"), 8);
    // The quoted alias keeps its lower case and matches this spelling exactly, yet the unquoted
    // Kod at index 8 wins because it comes first.
    EXPECT_EQ(s.columnIndex("kod"), 8);
    EXPECT_EQ(s.columnIndex("A"), -1) << "the earlier statement's columns are gone";
    // A second long list replaces the first, so names looked up before must not answer from the
    // old columns.
    s.prepare("SELECT 1 X1, 2 X2, 3 X3, 4 X4, 5 X5, 6 X6, 7 X7, 8 X8, 9 X9 FROM RDB$DATABASE");
    EXPECT_EQ(s.columnIndex("x9"), 8);
    EXPECT_EQ(s.columnIndex("C1"), -1);
}
