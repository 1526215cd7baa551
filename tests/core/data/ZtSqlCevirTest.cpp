/*
 * Pins down the SQL text that translate() gives for each driver, "IB" for Firebird and "MSSQL" for
 * SQL Server. Tables of input and expected output run through one parameterized test, and separate
 * tests cover the switches, the removal of #003 markers and the scanner that tells literals from
 * code. The switches are shared by the whole process, so a test that changes one sets it back
 * before it ends.
 */
#include "core/data/ZtSqlCevir.h"

#include <gtest/gtest.h>

namespace {

// One translation: the driver name, the SQL as the program writes it and the exact text expected,
// blanks included.
struct Case {
    const char* driver;
    const char* in;
    const char* out;
};

// Names the driver and the input in the test output, so a failing row can be found in the tables.
void PrintTo(const Case& c, std::ostream* os) { *os << c.driver << ": " << c.in; }

class Translate : public ::testing::TestWithParam<Case> {};

TEST_P(Translate, GivesTheDialectText) {
    const Case& c = GetParam();
    // Comparing as std::string makes a mismatch print as readable text.
    EXPECT_EQ(ztsql::translate(QString::fromUtf8(c.driver), QString::fromUtf8(c.in)).toStdString(), c.out);
}

// A call becomes a sub-select on SP_GEN_ID with the generator name in quotes. Its end is found by
// matching brackets, so (1+(2*3)) stays whole as the second argument. The ! and #3 forms give the
// same result as the plain one here, though they differ on SQL Server. An SP_GEN_ID call in the
// text stops the rewriting: GEN_ID(A, 1) before it changes, GEN_ID(C, 1) after it does not. The
// input GM_FISNOURET(3)) carries a second closing bracket because the rewrite opens a sub-select
// that it has to close.
INSTANTIATE_TEST_SUITE_P(
    GeneratorCalls, Translate,
    ::testing::Values(
        Case{"IB", "SELECT GEN_ID(STOK_GEN, 1) FROM RDB$DATABASE",
             "SELECT (SELECT GEN_VALUE FROM SP_GEN_ID('STOK_GEN', 1)) FROM RDB$DATABASE"},
        Case{"IB", "INSERT INTO T VALUES (GEN_ID(A_GEN, 1), GEN_ID(B_GEN,2))",
             "INSERT INTO T VALUES ((SELECT GEN_VALUE FROM SP_GEN_ID('A_GEN', 1)), (SELECT GEN_VALUE FROM SP_GEN_ID('B_GEN',2)))"},
        Case{"IB", "SELECT GEN_ID(X_GEN, (1+(2*3))) FROM RDB$DATABASE",
             "SELECT (SELECT GEN_VALUE FROM SP_GEN_ID('X_GEN', (1+(2*3)))) FROM RDB$DATABASE"},
        Case{"IB", "SELECT !GEN_ID(A, 1), #3GEN_ID(B, 1) FROM T",
             "SELECT (SELECT GEN_VALUE FROM SP_GEN_ID('A', 1)), (SELECT GEN_VALUE FROM SP_GEN_ID('B', 1)) FROM T"},
        // Already rewritten: left alone from that call on.
        Case{"IB", "SELECT GEN_VALUE FROM SP_GEN_ID('A', 1), GEN_ID(B, 1)",
             "SELECT GEN_VALUE FROM SP_GEN_ID('A', 1), GEN_ID(B, 1)"},
        Case{"IB", "SELECT GEN_ID(A, 1), SP_GEN_ID('B', 1), GEN_ID(C, 1)",
             "SELECT (SELECT GEN_VALUE FROM SP_GEN_ID('A', 1)), SP_GEN_ID('B', 1), GEN_ID(C, 1)"},
        // A typed value holding GEN_ID( stays a literal.
        Case{"IB", "UPDATE T SET S = 'GEN_ID(X, 1)' WHERE K = GEN_ID(K_GEN, 1)",
             "UPDATE T SET S = 'GEN_ID(X, 1)' WHERE K = (SELECT GEN_VALUE FROM SP_GEN_ID('K_GEN', 1))"},
        Case{"IB", "SELECT 'it''s GEN_ID(' FROM T", "SELECT 'it''s GEN_ID(' FROM T"},
        Case{"IB", "SELECT GEN_ID(G) FROM T", "SELECT (SELECT GEN_VALUE FROM SP_GEN_ID('G')) FROM T"},
        Case{"IB", "SELECT A FROM T LEFT JOIN1 U ON 1=1", "SELECT A FROM T LEFT JOIN U ON 1=1"},
        Case{"IB", "SELECT GM_FISNOURET(3)) FROM RDB$DATABASE",
             "SELECT (SELECT FIS_NO FROM FISNO_URET(3)) FROM RDB$DATABASE"}));

// Markers pair up from left to right outside literals. #001 cuts a value to its date, #002 keeps
// the enclosed text, #003 drops it and #005 takes the time. The #004 pair vanishes on Firebird,
// but on SQL Server it puts a % inside the literal before it, so 'ABC%' becomes 'ABC%%'. For
// another driver, such as PG, the #001 pair goes together with its text. A !001!TRH definition
// stays in place as plain text, and #001#TRH#001 repeats that text with its leading blank, hence
// the double spaces. A name without a definition, such as YOK, stands for itself.
INSTANTIATE_TEST_SUITE_P(
    Markers, Translate,
    ::testing::Values(
        Case{"IB", "#001KAYIT_TARIHI#001", "CAST(CAST(KAYIT_TARIHI AS DATE) AS TIMESTAMP)"},
        Case{"MSSQL", "#001KAYIT_TARIHI#001", "DATEADD(DAY,DATEDIFF(DAY,0,KAYIT_TARIHI),0)"},
        Case{"IB", "A#002B#002C", "ABC"}, Case{"MSSQL", "A#002B#002C", "ABC"},
        Case{"IB", "A#003B#003C", "AC"}, Case{"MSSQL", "A#003B#003C", "AC"},
        Case{"IB", "LIKE 'ABC%'#004 #004", "LIKE 'ABC%'"}, Case{"MSSQL", "LIKE 'ABC%'#004 #004", "LIKE 'ABC%%'"},
        Case{"MSSQL", "NOT STARTING WITH 'it''s'#004 #004", "NOT LIKE 'it''s%'"},
        Case{"IB", "#005T#005", "CAST(T AS TIME)"}, Case{"MSSQL", "#005T#005", "CAST(T AS TIME)"},
        Case{"PG", "X#001Y#001Z", "XZ"},
        Case{"IB", "#001A#001 = #001B#001", "CAST(CAST(A AS DATE) AS TIMESTAMP) = CAST(CAST(B AS DATE) AS TIMESTAMP)"},
        // Unpaired: the form of an empty text.
        Case{"IB", "X #005", "X CAST( AS TIME)"},
        // Text inside a literal is never a marker.
        Case{"IB", "WHERE S = '#004' AND D = #004X#004", "WHERE S = '#004' AND D = "},
        Case{"IB", "'#002a' || #002b#002 || '#002c'", "'#002a' || b || '#002c'"},
        Case{"IB", "A LIKE '%#001%' AND ID <> 2 AND B LIKE '%#001%'", "A LIKE '%#001%' AND ID <> 2 AND B LIKE '%#001%'"},
        Case{"IB", "A LIKE '%#001x#001%'", "A LIKE '%#001x#001%'"},
        Case{"IB", "A = 'it''s #001' AND #001D#001 = B", "A = 'it''s #001' AND CAST(CAST(D AS DATE) AS TIMESTAMP) = B"},
        Case{"IB", "A LIKE '%!001!Q%' AND ID <> 2 AND B LIKE '%#001#Q#001%'",
             "A LIKE '%!001!Q%' AND ID <> 2 AND B LIKE '%#001#Q#001%'"},
        // A definition inside a literal is no definition.
        Case{"IB", "S = '!001!Q' AND X = 1 !001 AND #001#Q#001", "S = '!001!Q' AND X = 1 !001 AND Q"},
        Case{"IB", "'LEFT JOIN1 !GEN_ID( #3GEN_ID( GM_FISNOURET(' FROM T LEFT JOIN1 U",
             "'LEFT JOIN1 !GEN_ID( #3GEN_ID( GM_FISNOURET(' FROM T LEFT JOIN U"},
        Case{"MSSQL", "SELECT 'a||b FIRST PTMP_X STRLEN(', A || B FROM PTMP_X",
             "SELECT 'a||b FIRST PTMP_X STRLEN(', A + B FROM ##X"},
        // Fragment references.
        Case{"IB", "SELECT !001!TRH F.TARIH!001 AS T FROM F WHERE #001#TRH#001 > 0",
             "SELECT  F.TARIH AS T FROM F WHERE  F.TARIH > 0"},
        Case{"IB", "WHERE #002#YOK#002 = 1", "WHERE YOK = 1"}));

// SQL Server cannot run a procedure inside an expression, so generator calls move to EXECUTE
// statements in front, and numbered variables carry the values back: T_GEN fills @GEN_VALUE2,
// L_GEN fills @GEN_VALUE3. With !GEN_ID the row number is added to the variable, so an INSERT from
// a SELECT gets a different key on each row, whereas #3GEN_ID gives the rows one value. STARTING
// WITH turns into a bare LIKE 'X'; the % comes only from a #004 pair. User functions gain the dbo.
// prefix and a trailing 1, and PTMP_ tables become global temporary ones with ##.
INSTANTIATE_TEST_SUITE_P(
    SqlServer, Translate,
    ::testing::Values(
        Case{"MSSQL", "SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE", "SELECT CURRENT_TIMESTAMP"},
        Case{"MSSQL", "SELECT FIRST 10 SAYIYUVARLA(A, 2) FROM T", "SELECT TOP 10 dbo.SAYIYUVARLA1(A, 2) FROM T"},
        Case{"MSSQL", "SELECT A || B FROM T WHERE A STARTING WITH 'X'", "SELECT A + B FROM T WHERE A LIKE 'X'"},
        Case{"MSSQL", "SELECT ANALIZGUNBUL(A), ANALIZGUNBULSIRA(B), MAXMINVAL(1,2), ENDECRYPT(P,1), NUMARAURET(3)",
             "SELECT dbo.ANALIZGUNBUL1(A), dbo.ANALIZGUNBULSIRA1(B), dbo.MAXMINVAL1(1,2), dbo.ENDECRYPT1(P,1), dbo.NUMARAURET1(3)"},
        Case{"MSSQL", "WITH RECURSIVE A AS (SELECT 1) WITH RECURSIVE ", "WITH A AS (SELECT 1) WITH RECURSIVE "},
        Case{"MSSQL", "SELECT POSITION('a', S), STRLEN(S), CHAR_LENGTH(S), CAST(X AS TIMESTAMP) FROM PTMP_A",
             "SELECT CHARINDEX('a', S), LEN(S), LEN(S), CAST(X AS DATETIME) FROM ##A"},
        Case{"MSSQL", "EXECUTE PROCEDURE P 1", "EXEC P 1"},
        Case{"MSSQL", "SELECT * FROM A LEFT JOIN1 (SELECT 1) B", "SELECT * FROM A OUTER APPLY (SELECT 1) B"},
        Case{"MSSQL", "SELECT EXTRACT(YEAR FROM T.D), EXTRACT(hour FROM D), EXTRACT(WEEKDAY FROM D), EXTRACT(SECOND FROM D) FROM T",
             "SELECT YEAR(T.D), DATEPART(HOUR, D), DATEPART(WEEKDAY, D),  FROM T"},
        Case{"MSSQL", "SELECT SUBSTRING(X FROM 2 FOR 3), SUBSTRING(Y FROM (1) FOR 2) FROM T",
             "SELECT SUBSTRING(X ,2 ,3), SUBSTRING(Y FROM (1) FOR 2) FROM T"},
        Case{"MSSQL", "INSERT INTO T (K) VALUES (GEN_ID(T_GEN, 1))",
             "DECLARE @GEN_VALUE2 BIGINT,@GEN_VALUE3 BIGINT\n"
             "EXECUTE SP_GEN_ID @GEN_NAME=T_GEN,@INCREMENT= 1,@GEN_VALUE=@GEN_VALUE2 OUTPUT\n"
             "INSERT INTO T (K) VALUES (@GEN_VALUE2)"},
        Case{"MSSQL", "INSERT INTO T (K, L) SELECT !GEN_ID(T_GEN, 1), #3GEN_ID(L_GEN,1) FROM U",
             "DECLARE @GEN_VALUE2 BIGINT,@GEN_VALUE3 BIGINT\n"
             "EXECUTE SP_GEN_ID @GEN_NAME=T_GEN,@INCREMENT= 1,@GEN_VALUE=@GEN_VALUE2 OUTPUT\n"
             "EXECUTE SP_GEN_ID @GEN_NAME=L_GEN,@INCREMENT=1,@GEN_VALUE=@GEN_VALUE3 OUTPUT\n"
             "INSERT INTO T (K, L) SELECT ROW_NUMBER() OVER (ORDER BY (SELECT TOP 1 DATABASE_ID FROM SYS.DATABASES)) + "
             "@GEN_VALUE2, @GEN_VALUE3 FROM U"},
        Case{"MSSQL", "DECLARE @X INT\nINSERT INTO T VALUES (GEN_ID(G, 1))",
             "DECLARE @X INT\nEXECUTE SP_GEN_ID @GEN_NAME=G,@INCREMENT= 1,@GEN_VALUE=@GEN_VALUE2 OUTPUT\n"
             "INSERT INTO T VALUES (@GEN_VALUE2)"},
        Case{"MSSQL", "UPDATE F SET NO = GM_FISNOURET(3)) WHERE K = 1",
             "DECLARE @GM_FISNO BIGINT;\n\nEXECUTE FISNO_URET @FISTIPI=3,@FIS_NO=@GM_FISNO OUTPUT\n"
             "UPDATE F SET NO = @GM_FISNO WHERE K = 1"}));

TEST(TranslateSwitches, UnicodeLiteralsAndVarcharOnSqlServer) {
    ztsql::switches().unicode = true;
    // N'b' already has its prefix and must not get a second one, and the doubled quote in 'it''s'
    // must not start a new literal.
    EXPECT_EQ(ztsql::translate("MSSQL", "SELECT 'a', N'b', 'it''s', CAST(X AS VARCHAR(10)) FROM T WHERE S='x'"),
              "SELECT N'a', N'b', N'it''s', CAST(X AS NVARCHAR(10)) FROM T WHERE S=N'x'");
    ztsql::switches().unicode = false;
    // With the switch off again a literal stays as it was, which also shows that the reset took
    // effect.
    EXPECT_EQ(ztsql::translate("MSSQL", "SELECT 'a'"), "SELECT 'a'");
}

// NEXT VALUE FOR appears only when siblingVersion is on and the version callback gives 11 or more.
// Version 10 with the switch on and version 15 with it off both fall back to the variable.
TEST(TranslateSwitches, SequenceFormNeedsNewEngineAndSiblingVersion) {
    ztsql::switches().siblingVersion = true;
    const QString in = "INSERT INTO T VALUES (!GEN_ID(T_GEN, 1))";
    // Even in the sequence form the procedure still runs first, with an increment of 0.
    EXPECT_EQ(ztsql::translate("MSSQL", in, [] { return 11; }),
              "DECLARE @GEN_VALUE2 BIGINT,@GEN_VALUE3 BIGINT\n"
              "EXECUTE SP_GEN_ID @GEN_NAME=T_GEN, @INCREMENT=0, @GEN_VALUE = @GEN_VALUE2 OUTPUT\n"
              "INSERT INTO T VALUES ( NEXT VALUE FOR T_GEN)");
    EXPECT_TRUE(ztsql::translate("MSSQL", in, [] { return 10; }).contains("@GEN_VALUE2)"));
    ztsql::switches().siblingVersion = false;
    EXPECT_TRUE(ztsql::translate("MSSQL", in, [] { return 15; }).contains("@GEN_VALUE2)"));
}

// With the translator off, neither the generator call nor the marker pair is touched, even for a
// driver that would rewrite both.
TEST(TranslateSwitches, TranslatorOffLeavesTextAlone) {
    ztsql::switches().translator = false;
    EXPECT_EQ(ztsql::translate("IB", "GEN_ID(A, 1) #001x#001"), "GEN_ID(A, 1) #001x#001");
    ztsql::switches().translator = true;
}

TEST(Remove003, KeepsTheEnclosedTextForFirebirdQueries) {
    // The query's before-open step drops the markers first; string
    // parameter values go through translate alone and lose the text.
    EXPECT_EQ(ztsql::translate("IB", ztsql::removeAll003("A#003 B#003")), "A B");
    // Here the two markers form a pair, so " B" between them is dropped along with them.
    EXPECT_EQ(ztsql::translate("IB", "A#003 B#003"), "A");
    // The quoted marker is data and stays. The one outside goes although it has no partner, and
    // the blank before it remains.
    EXPECT_EQ(ztsql::removeAll003("S LIKE '%#003%' #003"), "S LIKE '%#003%' ");
}

TEST(Literals, ScannerSeesDoubledQuotesAndUnclosedLiterals) {
    // The doubled quote keeps the literal open, so the marker at 4 is still inside it and the
    // first match outside is at 10.
    EXPECT_EQ(ztsql::indexOutsideLiterals("'a''#001' #001", "#001"), 10);
    EXPECT_EQ(ztsql::indexOutsideLiterals("'#001", "#001"), -1) << "an open literal runs to the end";
    // Starting at 1 passes over the match at 0. The empty literal opens and closes at once, so the
    // marker at 8 counts as outside.
    EXPECT_EQ(ztsql::indexOutsideLiterals("#001 '' #001", "#001", 1), 8);
    // Of the three || the middle one is quoted and survives; the two around the literal become +.
    EXPECT_EQ(ztsql::replaceOutsideLiterals("x||'||'||y", "||", "+"), "x+'||'+y");
}

} // namespace
