/*
 * Runs the SQLite database and query classes against a real file. Each fixture test starts with a
 * new temporary database holding one table and two rows, so the row ids and counts in the checks
 * are exact. Edits go through the query's dataset calls and are read back by a refresh or by plain
 * SQL. The last test needs no database and checks the column type text made for a field.
 */
#include "platform/db/Error.h"
#include "platform/db/SqliteQuery.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace db;

namespace {

class SqliteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        lite.fileName = dir.filePath("Temp.ztdb");
        lite.execute("CREATE TABLE ULKE (ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, ADI VARCHAR(40), "
                     "NUFUS BIGINT, ALAN FLOAT, KURULUS DATE, AKTIF BOOLEAN, NOTLAR NTEXT)");
        // AUTOINCREMENT gives these two rows ID 1 and 2, which the tests count on.
        lite.execute("INSERT INTO ULKE (ADI, NUFUS) VALUES (?, ?)", {QString::fromUtf8("Türkiye"), 85000000});
        lite.execute("INSERT INTO ULKE (ADI, NUFUS) VALUES (?, ?)", {QString::fromUtf8("Işıklar Ülkesi"), 5});
    }
    // Members are destroyed in reverse order, so the database object goes before the folder that
    // holds its file.
    QTemporaryDir dir;
    SqliteDatabase lite;
};

TEST_F(SqliteTest, OpensWithTypedFieldsAndKey) {
    SqliteQuery q(lite);
    q.setSql("SELECT * FROM ULKE ORDER BY ID");
    ASSERT_NO_THROW(q.open());
    EXPECT_EQ(q.fieldByName("ADI").dataType(), FieldType::String);
    // SQLite does not enforce the 40, so it can only come from the declared type of the column.
    EXPECT_EQ(q.fieldByName("ADI").size(), 40);
    EXPECT_EQ(q.fieldByName("KURULUS").dataType(), FieldType::Date);
    EXPECT_EQ(q.fieldByName("AKTIF").dataType(), FieldType::Boolean);
    EXPECT_EQ(q.fieldByName("NOTLAR").dataType(), FieldType::WideMemo);
    EXPECT_TRUE(q.fieldByName("ID").inKey);
    EXPECT_EQ(q.fieldByName("ADI").origin, "ULKE.ADI");
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName("NUFUS").asLargeInt(), 85000000);
    EXPECT_EQ(q.fieldByName("ADI").asString(), QString::fromUtf8("Türkiye"));
}

TEST_F(SqliteTest, PostsInsertUpdateDeleteAndTakesTheRowId) {
    SqliteQuery q(lite);
    q.setSql("SELECT * FROM ULKE WHERE NUFUS > :N ORDER BY ID");
    q.paramByName("N").setValue(0);
    q.open();
    q.append();
    q.fieldByName("ADI").setValue(QString::fromUtf8("Çağlayan"));
    q.fieldByName("KURULUS").setValue(QDate(1923, 10, 29));
    q.fieldByName("AKTIF").setValue(true);
    q.fieldByName("ALAN").setValue(783562.38);
    q.post();
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 3) << "the new row id fills the key";
    // The new row has a null NUFUS, which NUFUS > 0 would not select. Setting 100 here keeps the
    // row in the result when refresh runs the query again.
    q.edit();
    q.fieldByName("NUFUS").setValue(100);
    q.post();
    q.refresh();
    EXPECT_EQ(q.fieldByName("ID").asInteger(), 3);
    EXPECT_EQ(q.fieldByName("KURULUS").asDate(), QDate(1923, 10, 29));
    EXPECT_TRUE(q.fieldByName("AKTIF").asBoolean());
    EXPECT_DOUBLE_EQ(q.fieldByName("ALAN").asFloat(), 783562.38);
    EXPECT_EQ(q.recordCount(), 3);
    // Removes ID 1, so IDs 2 and 3 are left in the table.
    q.first();
    q.remove();
    EXPECT_EQ(lite.scalar("SELECT COUNT(*) FROM ULKE").toInt(), 2);
    EXPECT_EQ(lite.scalar("SELECT ADI FROM ULKE WHERE ID = 3").toString(), QString::fromUtf8("Çağlayan"));
    // A row removed by someone else: the update reports it.
    lite.execute("DELETE FROM ULKE WHERE ID = 2");
    // The dataset still holds ID 2 as its first row, so the update finds nothing to change. The
    // failed post leaves the edit open.
    q.first();
    q.edit();
    q.fieldByName("ADI").setValue("x");
    EXPECT_THROW(q.post(), Error);
    EXPECT_EQ(q.state(), DataSetState::Edit);
}

TEST_F(SqliteTest, TableHelpersAndTransactions) {
    EXPECT_TRUE(lite.tableExists("ulke"));
    EXPECT_FALSE(lite.tableExists("YOK"));
    EXPECT_EQ(lite.columnNames("ULKE").join(','), "ID,ADI,NUFUS,ALAN,KURULUS,AKTIF,NOTLAR");
    lite.begin();
    EXPECT_TRUE(lite.inTransaction());
    lite.execute("DELETE FROM ULKE");
    lite.rollback();
    EXPECT_EQ(lite.scalar("SELECT COUNT(*) FROM ULKE").toInt(), 2);
    EXPECT_THROW(lite.execute("SELECT * FROM YOK"), Error);
    try {
        lite.execute("INSERT INTO YOK VALUES (1)");
        ADD_FAILURE() << "an insert into a missing table ran";
    } catch (const Error& e) {
        EXPECT_EQ(e.sql(), "INSERT INTO YOK VALUES (1)");
        EXPECT_TRUE(e.message().contains("YOK"));
    }
}

TEST(SqliteType, OfEachFieldType) {
    // An empty doOpen is enough here: the fields are added by hand and the dataset is never
    // opened.
    struct Probe : DataSet {
        void doOpen() override {}
    } ds;
    // The size shows up only in the two character types; the others pass 0.
    struct Case { FieldType t; int size; const char* sql; };
    const Case cases[] = {
        {FieldType::WideString, 20, "NVARCHAR(20)"}, {FieldType::String, 40, "VARCHAR(40)"},
        {FieldType::SmallInt, 0, "INTEGER"}, {FieldType::AutoInc, 0, "INTEGER"}, {FieldType::LargeInt, 0, "BIGINT"},
        {FieldType::Boolean, 0, "BOOLEAN"}, {FieldType::Currency, 0, "FLOAT"}, {FieldType::BCD, 0, "FLOAT"},
        {FieldType::Date, 0, "DATE"}, {FieldType::Time, 0, "TIME"}, {FieldType::DateTime, 0, "DATETIME"},
        {FieldType::Timestamp, 0, "TIMESTAMP"}, {FieldType::WideMemo, 0, "NTEXT"}, {FieldType::Memo, 0, "BLOB"},
    };
    int i = 0;
    for (const Case& c : cases) {
        Field& f = ds.addField(QString("F%1").arg(i++), c.t, c.size);
        EXPECT_EQ(sqliteType(f).toStdString(), c.sql);
    }
}

} // namespace
