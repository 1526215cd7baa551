/*
 * Runs backups, restores, verified copies and property changes on real database files through
 * ServiceManager. The fixture fills a database, commits and disconnects, so the tests start from a
 * closed file known by its path. Results are judged from outside the manager: expectContent opens
 * the resulting file and reads back what SetUp stored, the gbak tool handles the same backup files
 * in both directions, and the database statistics show changed settings.
 */
#include "platform/db/Connection.h"
#include "platform/db/ServiceManager.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace db;

namespace {

// A database with a table, a procedure, a generator and Turkish text, then closed.
class ServiceTest : public testdb::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        DB_VERIFY(conn->execute("CREATE TABLE T_YEDEK (ID BIGINT NOT NULL PRIMARY KEY, ADI VARCHAR(40), "
                                "NOTLAR BLOB SUB_TYPE 1)"));
        DB_VERIFY(conn->execute("CREATE SEQUENCE T_YEDEK_GEN"));
        // Firebird completes a new table at commit, so the insert below has to wait for it.
        conn->defaultTransaction().commit();
        // The key, 2^33 = 8589934592, does not fit 32 bits, and the 5000 letters take 10000 bytes
        // in UTF-8, so cut keys and mixed-up byte and character counts would show.
        DB_VERIFY(conn->execute("INSERT INTO T_YEDEK VALUES (?, ?, ?)",
                                {qint64(1) << 33, QString::fromUtf8("ışık"), QString(5000, QChar(0x11F))}));
        DB_VERIFY(conn->execute("SET GENERATOR T_YEDEK_GEN TO 41"));
        conn->defaultTransaction().commit();
        path = conn->param("Database");
        // Closed so that the file can be copied and worked on without this connection holding it.
        conn->disconnect();
    }
    // Opens a database file and checks what SetUp put into it.
    void expectContent(const QString& file) {
        Connection c;
        c.setParam("Database", file);
        DB_VERIFY(c.connect());
        QVariant v;
        DB_VERIFY(v = c.scalar("SELECT UPPER(ADI) FROM T_YEDEK WHERE ID = 8589934592"));
        EXPECT_EQ(v.toString(), QString::fromUtf8("IŞIK")) << "collation kept";
        // Counts characters, so 5000 is expected and not the byte length.
        DB_VERIFY(v = c.scalar("SELECT CHAR_LENGTH(NOTLAR) FROM T_YEDEK"));
        EXPECT_EQ(v.toInt(), 5000);
        // A step of 0 reads the generator without moving it, so the check can be repeated on the
        // same file and still find 41.
        DB_VERIFY(v = c.scalar("SELECT GEN_ID(T_YEDEK_GEN, 0) FROM RDB$DATABASE"));
        EXPECT_EQ(v.toLongLong(), 41);
        DB_VERIFY(v = c.scalar("SELECT GEN_VALUE FROM SP_GEN_ID('T_YEDEK_GEN', 0)"));
        EXPECT_EQ(v.toLongLong(), 41) << "procedures kept";
    }
    // Gives back the tool's exit code, or -1 when it did not start or did not finish within two
    // minutes. Error output is merged into the normal output, so out also explains a failure.
    static int gbak(const QStringList& args, QString* out = nullptr) {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("gbak", args);
        if (!p.waitForFinished(120000)) return -1;
        if (out) *out = QString::fromUtf8(p.readAll());
        return p.exitCode();
    }
    QString path;
};

TEST_F(ServiceTest, AVerifiedCopyHoldsTheSourceAndNeverOverwrites) {
    ServiceManager sm;
    const QString bk = dir.filePath("COPY.FBK"), target = dir.filePath("COPY.FDB");
    DB_VERIFY(sm.verifiedCopy(path, bk, target));
    expectContent(target);
    EXPECT_FALSE(QFile::exists(bk)) << "the backup file goes";
    // a target that exists is refused and left as it was
    const qint64 size = QFileInfo(target).size();
    // The first copy removed its backup file, so the existing target is what stands in the way
    // here.
    EXPECT_THROW(sm.verifiedCopy(path, bk, target), Error);
    EXPECT_EQ(QFileInfo(target).size(), size);
    // a source that cannot be read leaves nothing behind
    const QString other = dir.filePath("OTHER.FDB");
    EXPECT_THROW(sm.verifiedCopy(dir.filePath("MISSING.FDB"), bk, other), Error);
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_FALSE(QFile::exists(bk));
}

TEST_F(ServiceTest, BackupRestoresWithGbakAndTheReverse) {
    ServiceManager sm;
    QStringList heard;
    sm.onLine = [&](const QString& l) { heard << l; };
    const QString bk = dir.filePath("LUMORA.ZBK");
    QStringList lines;
    DB_VERIFY(lines = sm.backup(path, bk));
    EXPECT_FALSE(lines.isEmpty());
    // The lines handed to onLine one by one and the list returned at the end have to be the same.
    EXPECT_EQ(lines, heard);
    EXPECT_TRUE(lines.join('\n').contains("T_YEDEK")) << lines.join('\n').toStdString();
    ASSERT_TRUE(QFile::exists(bk));

    // The service's backup restores with the tool.
    const QString byTool = dir.filePath("BYTOOL.FDB");
    QString out;
    ASSERT_EQ(gbak({"-c", "-user", "SYSDBA", bk, byTool}, &out), 0) << out.toStdString();
    expectContent(byTool);

    // The tool's backup restores through the service, replacing a file.
    const QString toolBk = dir.filePath("TOOL.FBK");
    ASSERT_EQ(gbak({"-b", "-user", "SYSDBA", byTool, toolBk}, &out), 0) << out.toStdString();
    const QString bySvc = dir.filePath("BYSVC.FDB");
    // Puts a file where the restore will write; default options are expected to replace it.
    QFile::copy(path, bySvc);
    RestoreOptions ro;
    ro.pageSize = 16384;
    DB_VERIFY(lines = sm.restore(toolBk, bySvc, ro));
    EXPECT_TRUE(lines.join('\n').contains("T_YEDEK"));
    expectContent(bySvc);
    QStringList stats;
    DB_VERIFY(stats = sm.databaseStatistics(bySvc));
    // The statistics are laid out with tabs and runs of blanks; simplified() reduces them to
    // single blanks so that plain text can be searched for.
    EXPECT_TRUE(stats.join(' ').simplified().contains("Page size 16384")) << stats.join('\n').toStdString();
}

TEST_F(ServiceTest, ErrorsOfTheServiceAreReported) {
    ServiceManager sm;
    const QString bk = dir.filePath("A.ZBK");
    EXPECT_THROW(sm.backup(dir.filePath("YOK.FDB"), bk), Error);
    DB_VERIFY(sm.backup(path, bk));
    RestoreOptions create;
    // With replace off, a restore onto the existing source has to fail, while the same options
    // work further down for a file that is not there yet.
    create.replace = false;
    try {
        sm.restore(bk, path, create);
        FAIL() << "restore over an existing file without replace";
    } catch (const Error& e) {
        // A service call has no SQL text, so the error's sql() begins with the name of the action
        // instead.
        EXPECT_TRUE(e.sql().startsWith("restore")) << e.describe().toStdString();
    }
    EXPECT_THROW(sm.restore(dir.filePath("YOK.ZBK"), dir.filePath("N.FDB")), Error);
    // The manager stays usable after an error.
    DB_VERIFY(sm.restore(bk, dir.filePath("N.FDB"), create));
    expectContent(dir.filePath("N.FDB"));
}

TEST_F(ServiceTest, DatabasePropertiesChange) {
    ServiceManager sm;
    DB_VERIFY(sm.setSweepInterval(path, 12345));
    DB_VERIFY(sm.setPageBuffers(path, 777));
    DB_VERIFY(sm.setForcedWrites(path, false));
    QString h;
    DB_VERIFY(h = sm.databaseStatistics(path).join(' ').simplified());
    EXPECT_TRUE(h.contains("Sweep interval: 12345")) << h.toStdString();
    EXPECT_TRUE(h.contains("Page buffers 777")) << h.toStdString();
    // The header names forced writes only while they are on, so their absence is the proof here
    // and their presence the proof after switching them back.
    EXPECT_FALSE(h.contains("force write"));
    DB_VERIFY(sm.setForcedWrites(path, true));
    DB_VERIFY(sm.setReadOnly(path, true));
    DB_VERIFY(h = sm.databaseStatistics(path).join(' ').simplified());
    EXPECT_TRUE(h.contains("force write")) << h.toStdString();
    EXPECT_TRUE(h.contains("read only")) << h.toStdString();
    Connection c;
    c.setParam("Database", path);
    DB_VERIFY(c.connect());
    EXPECT_THROW(c.execute("INSERT INTO T_YEDEK (ID) VALUES (5)"), Error);
    // Firebird changes the read-only mode only with the database to itself, so this connection has
    // to go first.
    c.disconnect();
    DB_VERIFY(sm.setReadOnly(path, false));
    EXPECT_FALSE(sm.serverVersion().isEmpty());
}

} // namespace
