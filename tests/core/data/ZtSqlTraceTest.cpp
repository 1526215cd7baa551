/*
 * Checks the SQL trace that ztsql writes into the folder named by LUMORA_HOME. The fixture points
 * that variable at a fresh temporary folder, marker() creates the sqldebug.txt that turns tracing
 * on, and log() reads back what was written. Statements go to sqlquery.txt and scripts to
 * sqlquery2.txt. The tests of the text itself need no folder and call traceStatementText()
 * directly.
 */
#include "tests/support/TestHome.h"
#include "core/data/ZtSqlTrace.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program folder is a temporary folder for each test.
class SqlTrace : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qputenv("LUMORA_HOME", dir.path().toUtf8());
    }
    void TearDown() override { testdb::restoreHome(); }
    // Even an empty file enables the trace; an ALLSQL line inside decides whether the log
    // accumulates. The file is closed when f leaves scope, so the next trace call sees its
    // content.
    void marker(const QByteArray& content) {
        QFile f(dir.filePath("sqldebug.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Gives an empty string both for an empty file and for one that cannot be opened, so a test
    // for "no file" has to use QFile::exists().
    QString log(const char* name = "sqlquery.txt") {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }
    QTemporaryDir dir;
};

TEST_F(SqlTrace, NothingWithoutTheMarkerFile) {
    ztsql::writeSqlTrace({"SELECT 1 FROM RDB$DATABASE"}, {});
    ztsql::writeScriptTrace("DELETE FROM T;");
    EXPECT_FALSE(QFile::exists(dir.filePath("sqlquery.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("sqlquery2.txt")));
}

TEST_F(SqlTrace, KeepsOnlyTheLatestStatementWithoutAllSql) {
    marker("");
    ztsql::writeSqlTrace({"SELECT 1", "FROM A"}, {});
    ztsql::writeSqlTrace({"SELECT 2 FROM B"}, {});
    const QString t = log();
    EXPECT_FALSE(t.contains("FROM A"));
    EXPECT_TRUE(t.contains("SELECT 2 FROM B\r\n\r\n"));
    EXPECT_TRUE(t.contains(" : " + QString(107, '-') + "\r\n"));
    // QString::count() counts overlapping matches too, so 1 proves both that the second call
    // replaced the first entry and that the line has exactly 107 dashes; 108 would give 2.
    EXPECT_EQ(t.count(QString(107, '-')), 1);
}

TEST_F(SqlTrace, AccumulatesWithAllSqlUntilTheBoundThenStartsAnew) {
    marker("X=2\r\nALLSQL=1\r\n");
    ztsql::writeSqlTrace({"SELECT 1 FROM A"}, {});
    ztsql::writeSqlTrace({"SELECT 2 FROM B"}, {});
    EXPECT_TRUE(log().contains("FROM A"));
    EXPECT_TRUE(log().contains("FROM B"));
    {
        QFile f(dir.filePath("sqlquery.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(ztsql::kTraceLimit)); // at the bound: still appended
    }
    // The size is judged before writing: a file of exactly kTraceLimit bytes still gets this
    // statement and grows past the bound, and the next call is the one that finds it too large.
    ztsql::writeSqlTrace({"SELECT 3 FROM C"}, {});
    EXPECT_GT(QFile(dir.filePath("sqlquery.txt")).size(), ztsql::kTraceLimit);
    ztsql::writeSqlTrace({"SELECT 4 FROM D"}, {});
    EXPECT_LT(QFile(dir.filePath("sqlquery.txt")).size(), 1000) << "past the bound the next statement starts a new log";
    EXPECT_TRUE(log().contains("FROM D"));
}

TEST_F(SqlTrace, AllSqlOtherThanOneKeepsOnlyTheLatest) {
    marker("ALLSQL=0");
    ztsql::writeSqlTrace({"SELECT 1 FROM A"}, {});
    ztsql::writeSqlTrace({"SELECT 2 FROM B"}, {});
    EXPECT_FALSE(log().contains("FROM A"));
}

TEST(SqlTraceText, SubstitutesP1AndP10Correctly) {
    QList<ztsql::TraceParam> params;
    // P1 to P10 hold 100 to 1000. Replacing :P1 as plain text would also hit the start of :P10 and
    // leave its 0 behind.
    for (int i = 1; i <= 10; ++i) params.append({QString("P%1").arg(i), QString::number(i * 100), false});
    params[0].isString = true;
    params[0].text = "O'Neil";
    // A string value is quoted with its inner quote doubled, a number goes in bare, :p2 finds P2
    // despite the case, and the lines are joined with CRLF.
    EXPECT_EQ(ztsql::traceStatementText({"SELECT * FROM T WHERE A = :P1 AND B = :P10", "AND C = :p2"}, params),
              "SELECT * FROM T WHERE A = 'O''Neil' AND B = 1000\r\nAND C = 200");
}

TEST(SqlTraceText, MasksPasswords) {
    // Secrets can reach the log in two ways: as values of parameters with password-like names, and
    // as literals inside ENDECRYPT, here also concatenated and nested.
    QList<ztsql::TraceParam> params{{"KULLANICI", "ali", true}, {"SIFRE", "gizli1", true},
                                    {"DB_PWD", "gizli2", true}, {"PASSWORD", "gizli3", true}};
    const QString t = ztsql::traceStatementText(
        {"UPDATE P SET SIFRE = ENDECRYPT(:SIFRE, 1), S2 = ENDECRYPT('acik' || 'metin', 1) WHERE AD = :KULLANICI",
         "AND X = :DB_PWD AND Y = :PASSWORD AND Z = endecrypt(ENDECRYPT(A, 0), 1)"},
        params);
    for (const char* secret : {"gizli1", "gizli2", "gizli3", "acik", "metin"})
        EXPECT_FALSE(t.contains(secret)) << secret << " in " << t.toStdString();
    EXPECT_TRUE(t.contains("AD = 'ali'"));
    EXPECT_TRUE(t.contains("ENDECRYPT('***', 1)"));
    EXPECT_TRUE(ztsql::isSecretParam("LoginPass"));
    EXPECT_FALSE(ztsql::isSecretParam("ADI"));
}

TEST_F(SqlTrace, ScriptTraceMasksToo) {
    marker("");
    ztsql::writeScriptTrace("INSERT INTO P VALUES (ENDECRYPT('parola', 1));\nDELETE FROM T;");
    const QString t = log("sqlquery2.txt");
    EXPECT_FALSE(t.contains("parola"));
    EXPECT_TRUE(t.contains("DELETE FROM T;"));
    EXPECT_TRUE(t.contains("\r\n"));
}

} // namespace
