/*
 * Runs queries and the server watchdog through TZtAdQuery and TZtAdConnection. The query tests set
 * SQL and parameters, execute, and read back rows, rewritten SQL, trace files or error text. The
 * traced fixture adds the debug socket to see the steps of an open and a post. The watchdog tests
 * go from deciding which servers count as local, through starting a check, to a check that
 * outlives its connection.
 */
#include "tests/support/TestHome.h"
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "tests/core/data/DebugReader.h"
#include "tests/support/AdDbTest.h"

#include <QFile>
#include <QSemaphore>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class AdQuery : public testdb::AdDbTest {
protected:
    // The table is committed at once, so the tests start with it in place. LUMORA_HOME points to
    // the temporary directory, which is where the trace test looks for its files.
    void SetUp() override {
        testdb::AdDbTest::SetUp();
        DB_VERIFY(c.execute("CREATE TABLE T (BLKODU BIGINT NOT NULL PRIMARY KEY, ADI VARCHAR(80), TARIH TIMESTAMP)"));
        c.Transaction().commitRetaining();
        qputenv("LUMORA_HOME", dir.path().toUtf8());
    }
    // The home variable is restored before the base class tears down the rest of the fixture.
    void TearDown() override {
        testdb::restoreHome();
        testdb::AdDbTest::TearDown();
    }
};

TEST_F(AdQuery, GeneratorCallsAndMarkersAreRewrittenBeforeExecution) {
    TZtAdQuery q(c);
    // The generator call and the #001 pair belong to the SQL and are rewritten, while the same
    // kinds of text inside the ADI value must come back unchanged.
    q.setSql("INSERT INTO T (BLKODU, ADI, TARIH) VALUES (GEN_ID(T_GEN, 1), :ADI, #001CURRENT_TIMESTAMP#001)");
    q.paramByName("ADI").setValue("a#003b#003c GEN_ID(X, 1)");
    DB_VERIFY(q.execSql());
    EXPECT_TRUE(q.sqlText().contains("SP_GEN_ID('T_GEN', 1)"));
    EXPECT_TRUE(q.sqlText().contains("CAST(CAST(CURRENT_TIMESTAMP AS DATE) AS TIMESTAMP)"));
    TZtAdQuery r(c);
    r.setSql("SELECT BLKODU, ADI, EXTRACT(HOUR FROM TARIH) H FROM T WHERE 1=1 #003AND ADI IS NOT NULL#003");
    DB_VERIFY(r.open());
    ASSERT_FALSE(r.isEmpty()) << "#003 text of the SQL stays on Firebird";
    EXPECT_EQ(r.fieldByName("BLKODU").asLargeInt(), 1);
    // The #001 pair casts the timestamp to a date and back, which drops the time of day, so the
    // hour is 0 whenever the test runs.
    EXPECT_EQ(r.fieldByName("H").asInteger(), 0);
    EXPECT_EQ(r.fieldByName("ADI").asString(), "a#003b#003c GEN_ID(X, 1)") << "a value is data, never rewritten";
}

// Marker and generator texts typed by a user are stored and found as typed,
// whether they come in through a parameter of an insert or of a search.
TEST_F(AdQuery, ParameterValuesReachTheEngineAsTyped) {
    const QStringList typed{"#001x#001", "GEN_ID(X,1)", "LEFT JOIN1", "#003", "#001", "a#002b#002", "#004%#004"};
    // Keys run from 10 to 16 for the seven texts, clear of key 99, the row no search may find.
    for (int i = 0; i < typed.size(); ++i) {
        TZtAdQuery q(c);
        q.setSql("INSERT INTO T (BLKODU, ADI) VALUES (:K, :ADI)");
        q.paramByName("K").setValue(i + 10);
        q.paramByName("ADI").setValue(typed[i]);
        DB_VERIFY(q.execSql());
    }
    DB_VERIFY(c.execute("INSERT INTO T (BLKODU, ADI) VALUES (99, 'plain')"));
    for (int i = 0; i < typed.size(); ++i) {
        SCOPED_TRACE(typed[i].toStdString());
        TZtAdQuery r(c);
        r.setSql("SELECT ADI FROM T WHERE BLKODU = :K");
        r.paramByName("K").setValue(i + 10);
        DB_VERIFY(r.open());
        EXPECT_EQ(r.fieldByName("ADI").asString(), typed[i]);
        TZtAdQuery s(c);
        s.setSql("SELECT BLKODU FROM T WHERE ADI LIKE :ARA ORDER BY BLKODU");
        // The bound pattern must keep its markers too. If "%#003%" lost its marker it would become
        // "%%", which matches 'plain' as well, and key 99 would turn up in the result.
        s.paramByName("ARA").setValue("%" + typed[i] + "%");
        DB_VERIFY(s.open());
        QList<qint64> keys;
        for (s.first(); !s.eof(); s.next()) keys << s.fieldByName("BLKODU").asLargeInt();
        EXPECT_TRUE(keys.contains(i + 10));
        EXPECT_FALSE(keys.contains(99)) << "the search never widens to every row";
    }
}

TEST_F(AdQuery, QueryTraceHoldsTheValuesAndHidesPasswords) {
    // An empty sqldebug.txt is put in the home directory before the query opens, and the trace is
    // then read from sqlquery.txt beside it.
    QFile m(dir.filePath("sqldebug.txt"));
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.close();
    TZtAdQuery q(c);
    q.setSql("SELECT BLKODU FROM T WHERE BLKODU = :P1 OR BLKODU = :P10 OR ADI = :SIFRE");
    q.paramByName("P1").setValue(1);
    q.paramByName("P10").setValue(10);
    // The trace shows the numbers as they are, but '***' in place of this value, so "gizli" must
    // not occur anywhere in the file.
    q.paramByName("SIFRE").setValue("gizli");
    DB_VERIFY(q.open());
    QFile log(dir.filePath("sqlquery.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString t = QString::fromLocal8Bit(log.readAll());
    EXPECT_TRUE(t.contains("BLKODU = 1 OR BLKODU = 10 OR ADI = '***'")) << t.toStdString();
    EXPECT_FALSE(t.contains("gizli"));
}

TEST_F(AdQuery, KeepsTheLastErrorText) {
    TZtAdQuery q(c);
    // BLKODU is the NOT NULL key, so the insert fails in the engine. execSql throws, yet the query
    // keeps the text, and that text names the column.
    q.setSql("INSERT INTO T (BLKODU) VALUES (NULL)");
    EXPECT_THROW(q.execSql(), db::Error);
    EXPECT_FALSE(q.GetLastError().isEmpty());
    EXPECT_TRUE(q.GetLastError().contains("BLKODU")) << q.GetLastError().toStdString();
}

TEST_F(AdQuery, RefreshKeepsTheCurrentKey) {
    // Both %1 marks take the key, giving the rows (1, 'r1') and (300, 'r300').
    for (int k : {1, 300})
        DB_VERIFY(c.execute(QString("INSERT INTO T (BLKODU, ADI) VALUES (%1, 'r%1')").arg(k)));
    TZtAdQuery q(c);
    q.setSql("SELECT BLKODU, ADI FROM T WHERE BLKODU =:BLKODU");
    q.paramByName("BLKODU").setValue(1);
    DB_VERIFY(q.open());
    ASSERT_FALSE(q.isEmpty());
    EXPECT_EQ(q.GetPrimaryKey(), "BLKODU");
    q.edit();
    // Key 300 has a row of its own, so a refresh that took the cancelled value would succeed and
    // show "r300". Getting "r1", with the parameter still 1, proves that the edit left no trace in
    // the key.
    q.fieldByName("BLKODU").setValue(300);
    q.cancel();
    DB_VERIFY(q.refresh());
    EXPECT_EQ(q.fieldByName("ADI").asString(), "r1");
    EXPECT_EQ(q.paramByName("BLKODU").asLargeInt(), 1);
}

TEST_F(AdQuery, IndexAndCurrencySign) {
    for (int k : {2, 1, 3})
        DB_VERIFY(c.execute(QString("INSERT INTO T (BLKODU, ADI) VALUES (%1, '%2')").arg(k).arg(k == 2 ? "TL" : "USD")));
    TZtAdQuery q(c);
    q.setSql("SELECT BLKODU, ADI AS PARABIRIMI FROM T");
    // The switch is shared state, so it is on only around open() and is put back at once. The sign
    // still shows afterwards, when displayText() is read.
    ztsql::switches().currencySign = true;
    DB_VERIFY(q.open());
    ztsql::switches().currencySign = false;
    // With these arguments the index runs downward, so the rows come as 3, 2, 1. Only key 2 holds
    // "TL" and shows the sign; the "USD" of key 1 stays as stored.
    q.Zt_CreateNewIndex("IX", "BLKODU", true, true);
    q.first();
    EXPECT_EQ(q.fieldByName("BLKODU").asInteger(), 3);
    q.next();
    EXPECT_EQ(q.fieldByName("PARABIRIMI").displayText(), QString::fromUtf8("₺"));
    q.next();
    EXPECT_EQ(q.fieldByName("PARABIRIMI").displayText(), "USD");
}

} // namespace

namespace {

struct ServerCase {
    const char* server;
    bool local;
};
// GoogleTest finds this overload by argument type and prints the server name for a case instead of
// its raw bytes.
void PrintTo(const ServerCase& c, std::ostream* os) { *os << '"' << c.server << '"'; }
class WatchdogServer : public ::testing::TestWithParam<ServerCase> {};
TEST_P(WatchdogServer, LocalServersAreNeverChecked) {
    EXPECT_EQ(TZtAdConnection::IsLocalServer(GetParam().server), GetParam().local) << GetParam().server;
}
INSTANTIATE_TEST_SUITE_P(Servers, WatchdogServer,
                         ::testing::Values(ServerCase{"", true}, ServerCase{"  ", true}, ServerCase{"localhost", true},
                                           ServerCase{" LocalHost ", true}, ServerCase{"192.168.1.5", true},
                                           ServerCase{"127.0.0.1", true}, ServerCase{"10.0.0.2", true},
                                           ServerCase{"54.1.2.3", true}, ServerCase{"172.16.0.1", true},
                                           ServerCase{"176.5.5.5", true}, ServerCase{"dbsunucu", false},
                                           ServerCase{"8.8.8.8", false}, ServerCase{"db.firma.com.tr", false},
                                           ServerCase{"193.1.1.1", false}));

// Each step meets one more condition, so a false result can be put down to the one still missing:
// first ConnSupply, then a server, then a remote one.
TEST_F(AdQuery, TickStartsACheckOnlyWhenArmedConnectedAndRemote) {
    std::atomic<int> lost{0};
    c.OnServerLost = [&] { ++lost; };
    EXPECT_FALSE(c.WatchdogTick()) << "not armed";
    c.ConnSupply = true;
    EXPECT_FALSE(c.WatchdogTick()) << "embedded: no server";
    c.setParam("Server", "192.168.0.10");
    EXPECT_FALSE(c.WatchdogTick()) << "a local address";
    // A remote name that does not answer: the check fails and the program would restart.
    c.setParam("Server", "lumora-yok.invalid");
    EXPECT_TRUE(c.WatchdogTick());
    // WatchdogTick only starts the check and returns. The result is settled after this wait, so
    // lost must not be read earlier.
    c.WaitForChecks();
    EXPECT_EQ(lost, 1);
    c.setParam("Server", "");
}

} // namespace

namespace {

// The query's steps on the debug channel, with the query's name as prefix.
class TracedQuery : public DebugReader {
protected:
    // connectFresh is used to make the database and learn its path. Its connection is closed
    // before c opens the same file, and c connects with the debug socket already listening.
    void SetUp() override {
        DebugReader::SetUp();
        auto fresh = testdb::connectFresh(schema::DbKind::Year, dbDir.path());
        const QString path = fresh->param("Database");
        fresh->disconnect();
        c.setParam("Database", path);
        c.SetConnected(true);
    }
    // The connection closes first, while the debug socket is still there to take what it may send.
    void TearDown() override {
        c.SetConnected(false);
        DebugReader::TearDown();
    }
    QTemporaryDir dbDir;
    TZtAdConnection c;
};

TEST_F(TracedQuery, StepsGoToTheDebugChannel) {
    DB_VERIFY(c.execute("CREATE TABLE T (K INTEGER NOT NULL PRIMARY KEY, S VARCHAR(10))"));
    c.Transaction().commitRetaining();
    TZtAdQuery q(c);
    // The name becomes the prefix of the step lines, so it is set before the query opens.
    q.name = "Stok_Ds";
    q.setSql("SELECT K, S FROM T");
    int userPosts = 0;
    q.beforePost = [&](db::DataSet&) { ++userPosts; }; // a form's own handler keeps the trace
    // Throws away what was traced so far, so that r holds only the lines of the open, the append
    // and the post.
    received();
    DB_VERIFY(q.open());
    q.append();
    q.fieldByName("K").setValue(1);
    q.post();
    const QStringList r = received();
    EXPECT_EQ(userPosts, 1);
    for (const char* line : {"-----------------", "Stok_Ds:BeforeOpen-Before", "SELECT K, S FROM T",
                             "Stok_Ds:AfterOpen-After", "Stok_Ds:BeforePost-Before", "Stok_Ds:AfterPost-After"})
        EXPECT_TRUE(r.contains(line)) << line << " in " << r.join(" | ").toStdString();
    // indexOf gives -1 for a missing line, which could pass as the smaller number. The loop above
    // already fails the test in that case.
    EXPECT_LT(r.indexOf("Stok_Ds:BeforeOpen-Before"), r.indexOf("SELECT K, S FROM T"));
}

} // namespace

namespace {

// A port that takes connections and never answers, as a hung server.
struct SilentPort {
    // Binding with port 0 lets the system pick a free port, and getsockname reads back which one.
    // Nothing calls accept: the kernel completes connections into the backlog, so a client gets
    // connected and then waits for an answer that does not come.
    SilentPort() {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a));
        listen(fd, 8);
        socklen_t len = sizeof(a);
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~SilentPort() { close(fd); }
    int fd = -1;
    int port = 0;
};

// The check is started, its connection is destroyed while the port holds it, and only then is the
// port closed. This order proves two things: the destructor returns without the check's result,
// and a failure that arrives later does not call OnServerLost.
TEST(WatchdogEnd, ACheckStillRunningWhenTheConnectionGoesNeitherBlocksNorActs) {
    // 127.0.0.1 written in octal: this machine, and a remote server to the watchdog.
    const QString host = QStringLiteral("0177.0.0.1");
    ASSERT_FALSE(TZtAdConnection::IsLocalServer(host));
    QTemporaryDir d;
    auto fresh = testdb::connectFresh(schema::DbKind::Year, d.path());
    const QString path = fresh->param("Database");
    fresh->disconnect();
    std::atomic<int> lost{0};
    QSemaphore ended;
    // Held by pointer so that the test can close the port at a chosen moment, after the connection
    // is gone.
    auto silent = std::make_unique<SilentPort>();
    {
        TZtAdConnection c;
        c.setParam("Database", path);
        c.SetConnected(true);
        c.ConnSupply = true;
        c.OnServerLost = [&lost] { ++lost; };
        // OnCheckEnd fires after c is destroyed, so what it captures by reference must live in the
        // outer scope. The semaphore and the counter do.
        c.OnCheckEnd = [&ended] { ended.release(); };
        // The server is set after connecting, so the database is opened by its path alone and only
        // the watchdog sees the remote host.
        c.setParam("Server", host);
        c.setParam("Port", QString::number(silent->port));
        EXPECT_TRUE(c.WatchdogTick());
        c.setParam("Server", "");
        c.SetConnected(false);
    } // the end of the connection does not wait for the check: the silent port still holds it
    EXPECT_EQ(ended.available(), 0) << "the check ended before the port let it go";
    silent.reset(); // the check now fails, after its connection went
    // Blocks until the check reports its end. Without this wait a lost of 0 could just mean that
    // the check had not failed yet.
    ended.acquire();
    EXPECT_EQ(lost, 0);
}

} // namespace
