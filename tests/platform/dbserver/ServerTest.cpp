#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
// The server package writes the administrator password here.
QString sysdbaPassword() {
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
    c.defaultTransaction().commit();
    DB_VERIFY(c.execute("INSERT INTO T VALUES (?)", {QString::fromUtf8("iğne")}));
    QVariant v;
    DB_VERIFY(v = c.scalar("SELECT UPPER(S) FROM T"));
    EXPECT_EQ(v.toString(), QString::fromUtf8("İĞNE"));
    c.defaultTransaction().commit();
    c.disconnect();
    DB_VERIFY(c.connect());
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T").toInt(), 1);
    c.disconnect();

    db::Connection wrong;
    wrong.setParams({"Server=localhost", "Port=3050", "Database=" + path, "User_Name=SYSDBA", "Password=yanlis"});
    EXPECT_THROW(wrong.connect(), db::Error);
}
