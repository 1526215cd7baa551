// The function libraries on a Firebird server that install-server-udf set up:
// a server of the test's own, its root prepared by the script, then restarted.
#include "platform/db/Connection.h"
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include "tests/support/OwnServer.h"
#include "tests/support/TestDb.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <pwd.h>
#include <sys/stat.h>

namespace {

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs the installed script on the server's root, as the program folder holds it.
bool installUdf(const testdb::OwnServer& s, const QString& keyFile, QString* out) {
    const QString bin = QCoreApplication::applicationDirPath();
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("NO_RESTART", "1");
    env.insert("LUMORA_UDF_KEY", keyFile);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(bin + "/install-server-udf", {s.root(), bin + "/UDF"});
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *out = QString::fromLocal8Bit(p.readAll());
    return ok;
}

} // namespace

TEST(FirebirdServerUdf, InstalledLibrariesAnswerThroughAClientConnection) {
    testdb::OwnServer server;
    ASSERT_TRUE(server.running()) << server.error().toStdString();

    // Before the script the server refuses the libraries (the system's UdfAccess = None).
    const QString path = server.dir() + "/UDF_TEST.FDB";
    {
        db::Connection c;
        c.setParams(server.params(path));
        DB_VERIFY(c.create());
        for (const char* script : {LUMORA_SOURCE_DIR "/schema/common/UDF.sql", LUMORA_SOURCE_DIR "/schema/year/ENDECRYPT.sql"}) {
            const auto r = db::runScript(c, readText(script));
            ASSERT_TRUE(r.ok()) << r.failures.join('\n').toStdString();
        }
        c.defaultTransaction().commit();
        EXPECT_THROW(c.scalar("SELECT UPPERTR('i') FROM RDB$DATABASE"), db::Error);
        c.disconnect();
    }

    QByteArray secret(32, '\0');
    for (auto& b : secret) b = char(QRandomGenerator::global()->bounded(256));
    const QString keyFile = server.dir() + "/key.bin";
    {
        QFile k(keyFile);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write(secret);
    }
    // No key given: the script makes one the server's user alone reads; then
    // the key of the other engines replaces it.
    const QString key = server.root() + "/UDF/TessaroUDF7.key";
    const passwd* fb = ::getpwnam("firebird");
    ASSERT_NE(fb, nullptr);
    QString out;
    for (const QString& given : {server.dir() + "/none.bin", keyFile}) {
        ASSERT_TRUE(installUdf(server, given, &out)) << out.toStdString();
        struct stat st{};
        ASSERT_EQ(::stat(QFile::encodeName(key).constData(), &st), 0) << given.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_EQ(st.st_uid, fb->pw_uid);
        EXPECT_EQ(st.st_size, 32);
    }
    EXPECT_TRUE(readText(server.root() + "/firebird.conf")
                    .startsWith("UdfAccess = Restrict " + server.root() + "/UDF\n"));
    EXPECT_TRUE(QFile::exists(server.root() + "/firebird.conf.bak"));

    ASSERT_TRUE(server.restart()) << server.error().toStdString();
    db::Connection c;
    c.setParams(server.params(path));
    DB_VERIFY(c.connect());
    QVariant v;
    DB_VERIFY(v = c.scalar("SELECT UPPERTR(CAST(? AS VARCHAR(40))) FROM RDB$DATABASE",
                           {QString::fromUtf8("ılık çay, iğne")}));
    EXPECT_EQ(v.toString(), QString::fromUtf8("ILIK ÇAY, İĞNE"));
    DB_VERIFY(v = c.scalar("SELECT SAYIYUVARLA(12.3456, 2, 0) FROM RDB$DATABASE"));
    EXPECT_DOUBLE_EQ(v.toDouble(), 12.35);
    QVariant prot, back;
    DB_VERIFY(prot = c.scalar("SELECT ENDECRYPT(CAST(? AS VARCHAR(100)), 9) FROM RDB$DATABASE",
                              {QString::fromUtf8("gizli Şifre'1")}));
    ASSERT_FALSE(prot.isNull());
    EXPECT_NE(prot.toString(), QString::fromUtf8("gizli Şifre'1"));
    DB_VERIFY(back = c.scalar("SELECT ENDECRYPT(CAST(? AS VARCHAR(100)), -9) FROM RDB$DATABASE", {prot.toString()}));
    EXPECT_EQ(back.toString(), QString::fromUtf8("gizli Şifre'1"));
    c.disconnect();
    // The server read the key the script put there: the file is unchanged.
    QFile k(server.root() + "/UDF/TessaroUDF7.key");
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), secret);
}
