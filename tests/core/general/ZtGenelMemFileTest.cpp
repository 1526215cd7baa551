#include "core/data/ZtMemoryData.h"
#include "core/general/ZtGenel.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include "platform/db/Format.h"
#include <QTemporaryDir>

namespace {
void makeFields(db::DataSet& m) {
    m.addField("ADI", db::FieldType::String, 60);
    m.addField("TUTAR", db::FieldType::Float);
    m.addField("AKTIF", db::FieldType::Boolean);
    m.addField("TARIH", db::FieldType::DateTime);
    m.addField("GUN", db::FieldType::Date);
    m.addField("NOT_", db::FieldType::Memo);
}
} // namespace

TEST(MemoryTableFile, RoundTripKeepsTextsNumbersAndDates) {
    QTemporaryDir dir;
    TZtMemoryData m;
    makeFields(m);
    m.open();
    const QString text = QString::fromUtf8("  İki boşluk & ve; çığ=şey");
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 30));
    m.appendRecord({text, 1234.5, true, when, QDate(1999, 12, 31), QString::fromUtf8("satır 1\r\nsatır 2 &amp;")});
    m.appendRecord({QVariant(), -0.25, false, QVariant(), QVariant(), QVariant()});
    const QString file = dir.path() + "/Satirlar.ini";
    const QString ini = TZtGenelCmp::JvMemorySaveToFile(m, file, true);
    EXPECT_TRUE(ini.startsWith("[RecNo1]\r\nADI=^B^B"));
    EXPECT_TRUE(ini.contains("TUTAR=1234.5\r\n"));
    EXPECT_TRUE(ini.contains("[RecNo2]\r\nADI=\r\nTUTAR=-0.25\r\nAKTIF=0\r\n"));
    ASSERT_TRUE(QFile::exists(file));

    // Another decimal separator on the reading side.
    const QChar dec = db::formatSettings().decimalSeparator;
    db::formatSettings().decimalSeparator = '.';
    TZtMemoryData back;
    makeFields(back);
    TZtGenelCmp::JvMemoryLoadFromFile(back, file, "", true);
    db::formatSettings().decimalSeparator = dec;
    ASSERT_EQ(back.recordCount(), 2);
    back.first();
    EXPECT_EQ(back.fieldByName("ADI").asString(), text);
    EXPECT_DOUBLE_EQ(back.fieldByName("TUTAR").asFloat(), 1234.5);
    EXPECT_TRUE(back.fieldByName("AKTIF").asBoolean());
    EXPECT_EQ(back.fieldByName("TARIH").asDateTime(), when);
    EXPECT_EQ(back.fieldByName("GUN").asDate(), QDate(1999, 12, 31));
    EXPECT_EQ(back.fieldByName("NOT_").asString(), QString::fromUtf8("satır 1\r\nsatır 2 &amp;"));
    back.next();
    EXPECT_TRUE(back.fieldByName("ADI").isNull());
    EXPECT_FALSE(back.fieldByName("AKTIF").asBoolean());

    // The text given in place of the file; a value that does not convert is skipped.
    TZtGenelCmp::JvMemoryLoadFromFile(back, "", "[RecNo1]\r\nTUTAR=abc\r\nADI=x^By\r\nYOK=1\r\n", true);
    ASSERT_EQ(back.recordCount(), 1);
    EXPECT_TRUE(back.fieldByName("TUTAR").isNull());
    EXPECT_EQ(back.fieldByName("ADI").asString(), "x y");

    TZtMemoryData empty;
    makeFields(empty);
    empty.open();
    EXPECT_EQ(TZtGenelCmp::JvMemorySaveToFile(empty, file, true), "") << "no records, no sections";
}

TEST(TextFill, SplitIntoRecordsAndTemplates) {
    TZtMemoryData m;
    m.addField("SATIR", db::FieldType::String, 10);
    m.addField("TUTAR", db::FieldType::Float);
    m.open();
    TZtGenelCmp::StringToDataSet(m, "SATIR", "bir iki üç dört beşinci", " ", 0);
    QStringList got;
    for (m.first(); !m.eof(); m.next()) got << m.fieldByName("SATIR").asString();
    EXPECT_EQ(got, QStringList({"bir iki", QString::fromUtf8("üç dört"), QString::fromUtf8("beşinci")}));
    m.last();
    m.edit();
    m.fieldByName("TUTAR").setValue(5);
    m.post();
    EXPECT_EQ(TZtGenelCmp::StringToDataSetReplace("Tutar: [#0.00; TUTAR ] / [SATIR] / [YOK]", m),
              QString::fromUtf8("Tutar: 5,00 / beşinci / [YOK]")) << "the user's decimal separator";
}
