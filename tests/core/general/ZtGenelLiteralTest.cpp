/*
 * Checks the SQL text that the general helpers build, from single date, number and string literals
 * up to whole INSERT and UPDATE statements, filter fragments and rewrites of existing SQL. Most
 * tests compare the produced text exactly, while the DbTest case sends the literals to a database
 * and compares the value that comes back. DBDateType and DatabaseType on the TZtGenelCmp object
 * steer the output, so an assertion depends on the last assignment above it. TSQLHelper takes such
 * an object too and collects fields until a statement is built from them.
 */
#include "core/general/SQLHelper.h"
#include "core/general/ZtGenel.h"
#include "tests/support/TestDb.h"

#include "platform/db/MemDataSet.h"

#include <QDateTime>

namespace {
QDateTime dt(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return QDateTime(QDate(y, mo, d), QTime(h, mi, s)); }
} // namespace

TEST(SQLLiterals, DatesTimesAndNumbersOnBothDialects) {
    TZtGenelCmp g;
    // With this setting an unforced date literal carries its time. The third argument of
    // SQLTarihCevir overrides the setting for one call, in either direction.
    g.DBDateType = dtTimeStamp;
    const QDateTime t = dt(2024, 3, 5, 9, 5, 7);
    // The month is an English abbreviation and nothing is padded with zeros, so 09:05:07 becomes
    // 9.5.7.
    EXPECT_EQ(g.SQLTarihCevir(t), "5.Mar.2024 9.5.7");
    EXPECT_EQ(g.SQLTarihCevir(t, "", adtDateOrTime), "5.Mar.2024");
    EXPECT_EQ(g.SQLTarihCevir(QDateTime(), "NULL"), "NULL");
    EXPECT_EQ(g.SQLTarihCevir(dt(1899, 12, 30), "X"), "X") << "day zero is no date";
    // A real date gets quotes but NULL stays bare, because 'NULL' in quotes would be a string and
    // not the SQL null.
    EXPECT_EQ(g.SQLTarihCevirQ(QDateTime()), "NULL");
    EXPECT_EQ(g.SQLTarihCevirQ(t), "'5.Mar.2024 9.5.7'");
    g.DBDateType = dtDateOrTime;
    EXPECT_EQ(g.SQLTarihCevir(t), "5.Mar.2024");
    EXPECT_EQ(g.SQLTarihCevir(t, "", adtTimeStamp), "5.Mar.2024 9.5.7") << "forced time-stamp keeps the time";
    // Midnight is a valid QTime and must give a literal, whereas a default QTime is invalid and
    // gives empty text. A check for zero hours, minutes and seconds would mix up the two.
    EXPECT_EQ(g.SQLSaatCevir1(QTime(0, 0)), "0.0.0");
    EXPECT_EQ(g.SQLSaatCevir1(QTime()), "") << "the empty time";
    EXPECT_EQ(g.SQLSaatCevirIns2(QTime(13, 4, 0)), "'13.4.0'");
    EXPECT_EQ(g.SQLSaatCevirIns2(QTime()), "");
    // From here on the time parts are separated by colons. The date part keeps its form.
    g.DatabaseType = dbtSQLServer;
    EXPECT_EQ(g.SQLTarihCevir(t, "", adtTimeStamp), "5.Mar.2024 9:5:7");
    EXPECT_EQ(g.SQLSaatCevir1(QTime(23, 59, 1)), "23:59:1");

    // The pairs sit on both sides of the switch to exponent form: fifteen digits stay plain while
    // 1e15 becomes 1E15, and 0.0001 stays plain while 0.00001 becomes 1E-5. The sum 0.1 + 0.2 must
    // not show its binary rounding error.
    struct { long double v; const char* text; } nums[] = {
        {-0.5L, "-0.5"}, {0, "0"}, {1234.5L, "1234.5"}, {0.1L + 0.2L, "0.3"}, {1e15L, "1E15"},
        {123456789012345.0L, "123456789012345"}, {0.0001L, "0.0001"}, {0.00001L, "1E-5"}, {-2.5e-7L, "-2.5E-7"}};
    for (const auto& n : nums) EXPECT_EQ(TZtGenelCmp::SQLSayiCevir(n.v), n.text);
    // The default is returned without quotes, so it must be valid SQL by itself. Other values come
    // back quoted.
    EXPECT_EQ(TZtGenelCmp::SQLSayiCevirIns(0, "NULL"), "NULL");
    EXPECT_EQ(TZtGenelCmp::SQLSayiCevirIns(2.25L, "NULL"), "'2.25'");
    EXPECT_EQ(TZtGenelCmp::SQLSayiCevirIns(-2.25L, "NULL"), "'-2.25'") << "only zero gives the default";
    EXPECT_EQ(TZtGenelCmp::SQLSayiCevirIns(-0.001L, "0"), "'-0.001'");
    EXPECT_DOUBLE_EQ(static_cast<double>(TZtGenelCmp::SQLdenSayiCevir("12.75", -1)), 12.75);
    EXPECT_DOUBLE_EQ(static_cast<double>(TZtGenelCmp::SQLdenSayiCevir("12,75", -1)), 12.75) << "Turkish separator";
    EXPECT_DOUBLE_EQ(static_cast<double>(TZtGenelCmp::SQLdenSayiCevir("abc", -1)), -1);
}

TEST(SQLLiterals, TextsAreQuotedWithEveryApostropheDoubled) {
    EXPECT_EQ(TZtGenelCmp::SQLGetStr("null", true, "D"), "D");
    EXPECT_EQ(TZtGenelCmp::SQLGetStr("   ", true, "D"), "D");
    // The input counts as raw text, so its three apostrophes become six, even the two that stand
    // together. Text that is already escaped would be stored with extra apostrophes.
    EXPECT_EQ(TZtGenelCmp::SQLGetStr("O'Neil''s", true), "'O''Neil''''s'");
    // With false the text goes into the statement as it is, which lets an SQL keyword through but
    // requires the caller to pass valid SQL.
    EXPECT_EQ(TZtGenelCmp::SQLGetStr("CURRENT_TIMESTAMP", false), "CURRENT_TIMESTAMP");
    EXPECT_EQ(TZtGenelCmp::SQLDateStrToDate("5.Mar.2024 9.5.7"), dt(2024, 3, 5, 9, 5, 7));
    EXPECT_EQ(TZtGenelCmp::SQLDateStrToDate("31.dec.1999"), dt(1999, 12, 31));
    EXPECT_FALSE(TZtGenelCmp::DBDateValueAktar(QDate(1899, 12, 30)).isValid());
    EXPECT_EQ(TZtGenelCmp::DBDateValueAktar(QDate(2020, 1, 2)).toDate(), QDate(2020, 1, 2));
}

using testdb::DbTest;

// Every literal form runs on the database and reads back as the value it wrote.
TEST_F(DbTest, LiteralsReadBackFromTheDatabase) {
    TZtGenelCmp g;
    g.DBDateType = dtTimeStamp;
    // The day is above 12, so a literal with day and month swapped could not read back as the same
    // value.
    const QDateTime t = dt(2023, 12, 31, 23, 59, 58);
    QVariant v;
    // RDB$DATABASE is Firebird's system table with a single row, so the SELECT returns exactly one
    // value.
    DB_VERIFY(v = conn->scalar("SELECT CAST(" + g.SQLTarihCevirQ(t) + " AS TIMESTAMP) FROM RDB$DATABASE"));
    EXPECT_EQ(v.toDateTime(), t);
    // SQLTarihCevir returns the bare text, so the quotes are added here, unlike with
    // SQLTarihCevirQ above.
    DB_VERIFY(v = conn->scalar("SELECT CAST('" + g.SQLTarihCevir(t, "", adtDateOrTime) + "' AS DATE) FROM RDB$DATABASE"));
    EXPECT_EQ(v.toDate(), t.date());
    DB_VERIFY(v = conn->scalar("SELECT CAST(" + g.SQLSaatCevirIns2(QTime(7, 8, 9)) + " AS TIME) FROM RDB$DATABASE"));
    EXPECT_EQ(v.toTime(), QTime(7, 8, 9));
    for (long double n : {-0.5L, 1234.5L, 1e15L, 1e-5L, 0.0L}) {
        DB_VERIFY(v = conn->scalar("SELECT CAST(" + TZtGenelCmp::SQLSayiCevir(n) + " AS DOUBLE PRECISION) FROM RDB$DATABASE"));
        EXPECT_DOUBLE_EQ(v.toDouble(), static_cast<double>(n));
    }
    // The apostrophes, the semicolon and the double dash would end the literal or cut off the
    // statement if the quoting failed. The Turkish letters test the character set on the way there
    // and back.
    const QString text = QString::fromUtf8("Şule'nin ''çiçek'' dükkânı; İĞÜ -- ı");
    DB_VERIFY(v = conn->scalar("SELECT CAST(" + TZtGenelCmp::SQLGetStr(text) + " AS VARCHAR(60)) FROM RDB$DATABASE"));
    EXPECT_EQ(v.toString(), text);
}

TEST(SQLHelperTest, InsertAndUpdateFromFieldSets) {
    TZtGenelCmp g;
    g.DBDateType = dtDateOrTime;
    TSQLHelper h(&g);
    // The value does not fit in 32 bits, so a conversion to int on the way would change the digits
    // in the statement.
    h.Add(TFieldClass::TLargeIntField, "BLKODU", qint64(5000000000), false);
    h.Add(TFieldClass::TIntegerField, "ADET", QVariant(), false);
    h.Add(TFieldClass::TFloatField, "TUTAR", 0.0, false);
    h.Add(TFieldClass::TFloatField, "KDV", 18.5, QVariant("0"));
    h.Add(TFieldClass::TStringField, "ACIKLAMA", QString::fromUtf8("iki\r\nsatır'lı"), true);
    h.Add(TFieldClass::TStringField, "ZAMAN", "CURRENT_TIMESTAMP", false);
    h.Add(TFieldClass::TDateTimeField, "TARIH", dt(2024, 1, 2, 3, 4, 5), true);
    h.Add(TFieldClass::TDateField, "VADE", QDateTime(), true);
    h.Add(TFieldClass::TTimeField, "SAAT", QTime(10, 0, 0), true);
    // The false argument keeps the collected fields for the update below. The expected text also
    // shows that the float zero of TUTAR becomes NULL, that the line break in ACIKLAMA becomes one
    // space, and that TARIH keeps its time although DBDateType is dtDateOrTime.
    EXPECT_EQ(h.GetInsertSQL("LOG", false),
              QString::fromUtf8("INSERT INTO LOG (BLKODU,ADET,TUTAR,KDV,ACIKLAMA,ZAMAN,TARIH,VADE,SAAT) VALUES("
                                "5000000000,NULL,NULL,'18.5','iki satır''lı',CURRENT_TIMESTAMP,'2.Jan.2024 3.4.5',NULL,'10.0.0')"));
    // A name that was never added is ignored: YOK adds no field, and the count below is still 9.
    h.ChangeValue("ADET", 3).ChangeValue("YOK", 1);
    // A blank condition must be refused, because an UPDATE without WHERE would change every row of
    // the table.
    EXPECT_THROW(h.GetUpdateSQL("LOG", "  "), db::Error);
    EXPECT_EQ(h.Count(), 9) << "a refused update builds nothing and keeps the list";
    const QString upd = h.GetUpdateSQL("LOG", "BLKODU=1");
    EXPECT_TRUE(upd.startsWith("UPDATE LOG SET BLKODU=5000000000,ADET=3,TUTAR=NULL")) << upd.toStdString();
    EXPECT_TRUE(upd.endsWith(" WHERE BLKODU=1"));
    // A statement that was built empties the list, so the same helper can collect the next one.
    // With no fields the insert is empty text.
    EXPECT_EQ(h.Count(), 0);
    EXPECT_EQ(h.GetInsertSQL("LOG"), "");
    // Add accepts a text that does not fit the field class; the error comes only when the
    // statement is built.
    h.Add(TFieldClass::TIntegerField, "N", "yirmi", false);
    EXPECT_THROW(h.GetInsertSQL("LOG"), std::logic_error);
    EXPECT_EQ(StrToFieldClass(" tmemofield "), TFieldClass::TMemoField);
    EXPECT_FALSE(StrToFieldClass("TNoField").has_value());
}

TEST(SQLBuilders, FragmentsListsAndRewrites) {
    TZtGenelCmp g;
    EXPECT_EQ(TZtGenelCmp::SQLFiltreKodOlustur("a'b", sftEsitA), "='a''b'");
    EXPECT_EQ(TZtGenelCmp::SQLFiltreKodOlustur("ab", sftNotLike2A), " NOT LIKE '%ab%'");
    EXPECT_EQ(TZtGenelCmp::SQLFiltreKodOlustur("ab", sftIsNotNullA), " IS NOT NULL");
    // An empty list still yields a pair of quotes, because IN () with nothing inside is a syntax
    // error.
    EXPECT_EQ(TZtGenelCmp::SQLInOlustur("  ", ';'), "''");
    EXPECT_EQ(TZtGenelCmp::SQLInOlustur("A;B'C", ';'), "'A','B''C'");
    EXPECT_EQ(g.SQLSubStr("X", 2, 3, true), "SUBSTRING('X' FROM 2 FOR 3)");

    QStringList sql{"SELECT * FROM T", "WHERE 1=1", "GROUP  BY A", "ORDER BY A"};
    // The condition goes in before the first grouping or ordering line, where it still belongs to
    // the WHERE part. Two blanks inside GROUP BY do not hide the marker.
    TZtGenelCmp::SqlSartEkle(sql, " AND B=1");
    EXPECT_EQ(sql, QStringList({"SELECT * FROM T", "WHERE 1=1", " AND B=1", "GROUP  BY A", "ORDER BY A"}));
    QStringList lower{"SELECT * FROM T", "group by A"};
    TZtGenelCmp::SqlSartEkle(lower, " AND B=1");
    EXPECT_EQ(lower.last(), " AND B=1") << "a marker in small letters is not a marker";

    // FATURA is also the beginning of FATURAHR, yet each gets its own alias. The name after FROM
    // has no dot behind it and stays.
    EXPECT_EQ(g.AliasReplaceStr("SELECT FATURA.A, FATURAHR.B FROM FATURA", {"FATURAHR", "FATURA"}, {"FH", "F"}),
              "SELECT F.A, FH.B FROM FATURA");
    g.DatabaseType = dbtSQLServer;
    // ASTIMESTAMP has to be replaced as a whole; replacing only the TIMESTAMP inside it would
    // leave "ASdatetime".
    EXPECT_EQ(g.UpdateSQLReplaceStr("A BLOB SUB_TYPE 1 SEGMENT SIZE 80, B VARCHAR(5) COLLATE PXW_TURK_CI_AI, C ASTIMESTAMP, D TIMESTAMP"),
              "A [text], B VARCHAR(5) , C datetime, D datetime");
    EXPECT_EQ(g.GetTableSuffix(42), "_42");
}
