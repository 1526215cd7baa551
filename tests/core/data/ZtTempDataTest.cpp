/*
 * Exercises TZtTempData, a dataset whose rows sit in a table of a SQLite file, and the currency
 * sign switch of TZtMemoryData. A test names the file and table, declares fields and calls Open(),
 * which makes the folder, file and table where needed; after that it works on the rows.
 * DatabaseDelete and TableDelete decide what outlives a dataset, and kept() clears both so that a
 * second object can read what the first one wrote.
 */
#include "core/data/ZtMemoryData.h"
#include "core/data/ZtSqlCevir.h"
#include "core/data/ZtTempData.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TempData : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The folder "sub" does not exist after SetUp(), so the first Open() has to create it.
    QString file() const { return dir.filePath("sub/Temp.ztdb"); }
    // A table that survives reopening, as the pickers keep theirs.
    void kept(TZtTempData& t, const QString& table) {
        t.SetDatabaseName(file());
        t.SetTableName(table);
        // With the default flags a reopened table starts empty, as
        // DefaultsStartEmptyEveryActivation shows; a test that reads rows back needs both off.
        t.DatabaseDelete = false;
        t.TableDelete = false;
    }
    void withFields(TZtTempData& t) {
        t.addField("BLKODU", db::FieldType::Integer);
        t.addField("ADI", db::FieldType::String, 30);
        t.addField("TUTAR", db::FieldType::Float);
        t.addField("TARIH", db::FieldType::Date);
    }
    QTemporaryDir dir;
};

TEST_F(TempData, RowsLiveInTheSQLiteTable) {
    TZtTempData t;
    kept(t, "ULKE");
    withFields(t);
    // BLKODU is declared as a plain Integer field, yet it becomes the autoincrement key. The size
    // passed to addField() shows up in VARCHAR(30).
    EXPECT_EQ(t.CreateTableSql(),
              "CREATE TABLE ULKE (BLKODU INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT, ADI VARCHAR(30), TUTAR FLOAT, TARIH DATE)");
    t.Open();
    ASSERT_TRUE(t.active());
    EXPECT_TRUE(QFile::exists(file())) << "the folder and file are made";
    // A null BLKODU leaves the key to SQLite, so the two rows get 1 and 2.
    t.appendRecord({QVariant(), QString::fromUtf8("Türkiye"), 1.5, QDate(2024, 2, 29)});
    t.appendRecord({QVariant(), "Almanya", 2.0, QVariant()});
    EXPECT_EQ(t.fieldByName("BLKODU").asInteger(), 2) << "the key comes from the table";
    t.first();
    // first() has moved from the appended second row back to Türkiye. This change and the removal
    // of Almanya below must reach the file, because the next object knows nothing else.
    t.edit();
    t.fieldByName("TUTAR").setValue(9.25);
    t.post();
    t.last();
    t.remove();
    t.close();

    TZtTempData again;
    kept(again, "ULKE");
    withFields(again);
    again.Open();
    ASSERT_EQ(again.recordCount(), 1) << "kept: neither file nor table deleted";
    EXPECT_EQ(again.fieldByName("ADI").asString(), QString::fromUtf8("Türkiye"));
    EXPECT_DOUBLE_EQ(again.fieldByName("TUTAR").asFloat(), 9.25);
    EXPECT_EQ(again.fieldByName("TARIH").asDate(), QDate(2024, 2, 29));
    again.close();

    // Without fields the existing table is read as it stands.
    TZtTempData bare;
    bare.SetDatabaseName(file());
    bare.SetTableName("ULKE");
    // TableDelete keeps its default here, and still opening without fields leaves the table alone:
    // its four columns and the row are read back.
    bare.DatabaseDelete = false;
    bare.Open();
    ASSERT_TRUE(bare.active());
    EXPECT_EQ(bare.fieldCount(), 4);
    EXPECT_EQ(bare.fieldByName("ADI").asString(), QString::fromUtf8("Türkiye"));
}

TEST_F(TempData, WithoutFieldsAndTableItStaysClosed) {
    // No field is added and no table named, so there is neither a table to read nor a column to
    // make one from. Open() then returns without an exception.
    TZtTempData t;
    t.SetDatabaseName(file());
    t.Open();
    EXPECT_FALSE(t.active());
}

TEST_F(TempData, DefaultsStartEmptyEveryActivation) {
    TZtTempData t;
    t.SetDatabaseName(file());
    withFields(t);
    t.Open();
    t.appendRecord({QVariant(), "a", 1.0, QVariant()});
    t.close();
    t.Open();
    EXPECT_TRUE(t.isEmpty());
}

TEST_F(TempData, AMissingColumnRebuildsTheTableEvenWhenKept) {
    {
        // The block destroys this dataset before the next one opens, which therefore meets only
        // what is in the file: SEHIR with the single column BLKODU.
        TZtTempData t;
        kept(t, "SEHIR");
        t.addField("BLKODU", db::FieldType::Integer);
        t.Open();
        t.appendRecord({QVariant()});
    }
    TZtTempData t;
    kept(t, "SEHIR");
    withFields(t);
    // ADI, TUTAR and TARIH are missing from SEHIR, so Open() makes the table anew although kept()
    // cleared both delete flags. The row added above is lost.
    t.Open();
    EXPECT_TRUE(t.isEmpty()) << "the table was dropped and made again";
    t.appendRecord({QVariant(), "x", 0.0, QVariant()});
    EXPECT_EQ(t.recordCount(), 1);
}

TEST_F(TempData, MadeNamesDifferAndFieldsCanBeAddedAndCopied) {
    // Without SetTableName() each object makes up a name of its own, which starts with the class
    // name.
    TZtTempData a, b;
    EXPECT_NE(a.TableName(), b.TableName());
    EXPECT_TRUE(a.TableName().startsWith("TZtTempData_"));

    a.SetDatabaseName(file());
    a.DatabaseDelete = false;
    a.TableDelete = false;
    a.addField("BLKODU", db::FieldType::Integer);
    a.Open();
    // CreateField() works on the open dataset and leaves it active; the two new columns join
    // BLKODU, which gives the three fields expected below.
    a.CreateField(db::FieldType::WideMemo, "NOT_", 0, -1);
    a.CreateField(db::FieldType::String, "KOD", 10, -1);
    ASSERT_TRUE(a.active());
    EXPECT_EQ(a.fieldCount(), 3);
    a.appendRecord({QVariant(), "uzun not", "K1"});
    EXPECT_EQ(a.fieldByName("KOD").asString(), "K1");

    TZtMemoryData src;
    src.addField("KOD", db::FieldType::String, 10);
    src.addField("MIKTAR", db::FieldType::Float);
    // CopyStructure() leaves a field of unknown type out, as the check for YOK_TIP shows.
    src.addField("YOK_TIP", db::FieldType::Unknown);
    src.open();
    src.appendRecord({"K2", 3.0, QVariant()});
    src.appendRecord({"K3", 4.0, QVariant()});
    a.CopyStructure(src);
    EXPECT_NE(a.findField("MIKTAR"), nullptr);
    EXPECT_EQ(a.findField("YOK_TIP"), nullptr);
    // Both rows of src are appended to the one already there, 1 + 2 = 3. Values go to the field of
    // the same name, so KOD arrives although it stands at another position, and the listed MIKTAR
    // stays null.
    a.CopyRecord(nullptr, src, {"MIKTAR"}, true);
    EXPECT_EQ(a.recordCount(), 3);
    a.last();
    EXPECT_EQ(a.fieldByName("KOD").asString(), "K3");
    EXPECT_TRUE(a.fieldByName("MIKTAR").isNull()) << "skipped";
    a.EmptyDataSet();
    EXPECT_TRUE(a.active());
    EXPECT_TRUE(a.isEmpty());
}

TEST_F(TempData, WideMemoIsNtextFromTheFieldsButBlobWhenAdded) {
    TZtTempData t;
    kept(t, "NOTLAR");
    t.addField("BLKODU", db::FieldType::Integer);
    // The same field type ends up as two column types: NTEXT when the table is created from the
    // fields, BLOB when CreateField() adds the column later.
    t.addField("A", db::FieldType::WideMemo);
    EXPECT_TRUE(t.CreateTableSql().contains("A NTEXT"));
    t.Open();
    t.CreateField(db::FieldType::WideMemo, "B", 0, -1);
    t.close();
    // A plain connection reads the declared column types from the file itself, independent of the
    // dataset's own field list.
    db::SqliteDatabase raw;
    raw.fileName = file();
    raw.open();
    EXPECT_EQ(raw.scalar("SELECT type FROM pragma_table_info('NOTLAR') WHERE name = 'A'").toString(), "NTEXT");
    EXPECT_EQ(raw.scalar("SELECT type FROM pragma_table_info('NOTLAR') WHERE name = 'B'").toString(), "BLOB");
}

TEST(MemoryData, CurrencySignForCurrencyCodeFields) {
    TZtMemoryData m;
    m.addField("SIMGE", db::FieldType::String, 5);
    m.addField("ADI", db::FieldType::String, 5);
    // The switch is shared state outside the object, so it is on just for this open() and off
    // again before any other test can see it.
    ztsql::switches().currencySign = true;
    m.open();
    ztsql::switches().currencySign = false;
    m.appendRecord({"TL", "TL"});
    // Both fields are strings of size 5 with the same value, yet ADI shows its text unchanged. The
    // second open() below happens with the switch off and still shows the sign.
    EXPECT_EQ(m.fieldByName("SIMGE").displayText(), QString::fromUtf8("₺"));
    EXPECT_EQ(m.fieldByName("ADI").displayText(), "TL");
    m.close();
    m.open();
    m.appendRecord({"TL", "TL"});
    EXPECT_EQ(m.fieldByName("SIMGE").displayText(), QString::fromUtf8("₺")) << "the event stays on the field";
}

} // namespace
