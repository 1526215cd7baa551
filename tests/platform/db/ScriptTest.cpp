/*
 * Checks how a script is cut into statements, and how it runs against a test database when one of
 * them fails: either the run ends with an exception or the failure is noted and the rest go on.
 */
#include "platform/db/Script.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

TEST(SplitScript, TerminatorsQuotesAndSetTerm) {
    struct Case {
        const char* script;
        QStringList expected;
    } cases[] = {
        {"A; B ;C", {"A", "B", "C"}},
        {"INSERT INTO T VALUES ('a;b'); X", {"INSERT INTO T VALUES ('a;b')", "X"}},
        {"-- yorum; burada\nA; /* ; */ B;", {"A", "B"}},
        {"SET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN X; Y; END^\nSET TERM ; ^\nZ;",
         {"CREATE PROCEDURE P AS BEGIN X; Y; END", "Z"}},
        {"SELECT 'it''s; fine' FROM R; Q", {"SELECT 'it''s; fine' FROM R", "Q"}},
    };
    for (const auto& c : cases) EXPECT_EQ(db::splitScript(QString::fromUtf8(c.script)), c.expected) << c.script;
}

using testdb::DbTest;

TEST_F(DbTest, ScriptStopsAtFirstErrorAndNamesIt) {
    const QString script = "CREATE TABLE S1 (A INTEGER); CREATE TABLE S1 (A INTEGER); CREATE TABLE S2 (A INTEGER);";
    try {
        db::runScript(*conn, script);
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sql(), "CREATE TABLE S1 (A INTEGER)");
    }
    // Takes back the first S1, so the second run meets the same state: S1 is created, its
    // duplicate fails as statement 1 counted from 0, and S2 is created.
    conn->defaultTransaction().rollback();
    db::ScriptOptions goOn;
    goOn.stopOnError = false;
    db::ScriptResult r = db::runScript(*conn, script, goOn);
    EXPECT_EQ(r.executed, 2);
    EXPECT_EQ(r.firstFailed, 1);
    EXPECT_EQ(r.failures.size(), 1);
}
