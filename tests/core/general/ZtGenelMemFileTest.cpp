/*
 * Checks how memory tables are written to and read from an INI-like text, and how running text is
 * split into records or filled from them. Saving makes one [RecNoN] section per record with a line
 * per field, and loading converts each line back by the type of the field in the receiving table.
 * That table must therefore have its fields defined before the load. The last test feeds
 * out-of-range numbers and expects the load to change nothing.
 */
#include "core/data/ZtMemoryData.h"
#include "core/general/ZtGenel.h"
#include "tests/support/TestDb.h"

#include <QFile>
#include "platform/db/Format.h"
#include <QTemporaryDir>

namespace {
// The saved text holds field names but no types, so the writing and the reading table are both
// built here to match.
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
    // The leading blanks, the &, ; and = and the literal "&amp;" in the memo all could be mistaken
    // for parts of the format, so escaping and unescaping must be exact opposites.
    const QString text = QString::fromUtf8("  İki boşluk & ve; çığ=şey");
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 30));
    m.appendRecord({text, 1234.5, true, when, QDate(1999, 12, 31), QString::fromUtf8("satır 1\r\nsatır 2 &amp;")});
    // Null values are written as nothing after the equals sign, while false is written as 0 and so
    // stays distinct from null.
    m.appendRecord({QVariant(), -0.25, false, QVariant(), QVariant(), QVariant()});
    const QString file = dir.path() + "/Satirlar.ini";
    const QString ini = TZtGenelCmp::JvMemorySaveToFile(m, file, true);
    // Each leading blank is written as ^B, so trimming the value on reading cannot lose it.
    EXPECT_TRUE(ini.startsWith("[RecNo1]\r\nADI=^B^B"));
    EXPECT_TRUE(ini.contains("TUTAR=1234.5\r\n"));
    EXPECT_TRUE(ini.contains("[RecNo2]\r\nADI=\r\nTUTAR=-0.25\r\nAKTIF=0\r\n"));
    ASSERT_TRUE(QFile::exists(file));

    // Another decimal separator on the reading side.
    const QChar dec = db::formatSettings().decimalSeparator;
    // The setting is global. It is put back right after the load, before an assertion can end the
    // test early.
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
    // One record remains of the earlier two, so a load replaces the contents. The unknown name YOK
    // is passed over.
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
    // Words are gathered until the field's 10 characters would be reached: "bir iki" has 7, and
    // adding "üç" would make exactly 10, so it already starts a new record.
    TZtGenelCmp::StringToDataSet(m, "SATIR", "bir iki üç dört beşinci", " ", 0);
    QStringList got;
    for (m.first(); !m.eof(); m.next()) got << m.fieldByName("SATIR").asString();
    EXPECT_EQ(got, QStringList({"bir iki", QString::fromUtf8("üç dört"), QString::fromUtf8("beşinci")}));
    m.last();
    m.edit();
    m.fieldByName("TUTAR").setValue(5);
    // The cursor stays on the last record, and the template below is filled from that current
    // record. A number format may stand before the semicolon, blanks around the name are ignored,
    // and an unknown name keeps its brackets.
    m.post();
    EXPECT_EQ(TZtGenelCmp::StringToDataSetReplace("Tutar: [#0.00; TUTAR ] / [SATIR] / [YOK]", m),
              QString::fromUtf8("Tutar: 5,00 / beşinci / [YOK]")) << "the user's decimal separator";
}

// Damaged memory-table texts: a number the field cannot hold refuses the
// whole load with a message naming the record and field, and the table keeps
// what it had. The neighbours of each limit still load.
TEST(MemoryTableFile, HostileNumbersOutOfRangeRefuseTheLoadAndChangeNothing) {
    // The limits come from the field types: about 9.22e18 for 64 bits, 2147483647 and -2147483648
    // for 32 bits. Dates are days counted from 1899-12-30, so 2958465 is 9999-12-31 and -657434 is
    // 0100-01-01. "abc" is no number at all, so it is skipped and the record still loads.
    const struct {
        const char* alan;
        const char* deger;
        bool yuklenir;
    } cases[] = {
        {"BUYUK", "-9.3e18", false},       {"BUYUK", "9.2e18", true},      {"BUYUK", "9.3e18", false},
        {"BUYUK", "nan", false},           {"BUYUK", "inf", false},        {"ADET", "2147483647", true},
        {"ADET", "2147483648", false},     {"ADET", "-2147483648", true},  {"ADET", "-2147483649", false},
        {"ADET", "1e300", false},          {"GUN", "1e300", false},        {"GUN", "2958465", true},
        {"GUN", "2958466", false},         {"GUN", "-657434", true},       {"GUN", "-657435", false},
        {"TARIH", "-1e300", false},        {"TARIH", "nan", false},        {"TUTAR", "nan", false},
        {"TUTAR", "-inf", false},          {"TUTAR", "1e308", true},       {"ADET", "abc", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.alan) + "=" + k.deger);
        TZtMemoryData m;
        m.addField("ADI", db::FieldType::String, 20);
        m.addField("ADET", db::FieldType::Integer);
        m.addField("BUYUK", db::FieldType::LargeInt);
        m.addField("TUTAR", db::FieldType::Float);
        m.addField("GUN", db::FieldType::Date);
        m.addField("TARIH", db::FieldType::DateTime);
        m.open();
        m.appendRecord({"eski"});
        // ADI stands before the tested number, so a loader that wrote straight into the table
        // would have lost "eski" by the time it met the bad value.
        const QString text = QStringLiteral("[RecNo1]\r\nADI=yeni\r\n%1=%2\r\n").arg(k.alan, k.deger);
        if (k.yuklenir) {
            TZtGenelCmp::JvMemoryLoadFromFile(m, "", text, true);
            ASSERT_EQ(m.recordCount(), 1);
            EXPECT_EQ(m.fieldByName("ADI").asString(), "yeni");
            continue;
        }
        try {
            TZtGenelCmp::JvMemoryLoadFromFile(m, "", text, true);
            // Reached only when nothing was thrown; the checks in the handler would then be
            // skipped without a trace.
            ADD_FAILURE() << "loaded";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().contains("[RecNo1]")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(k.alan)) << e.message().toStdString();
        }
        ASSERT_EQ(m.recordCount(), 1);
        m.first();
        EXPECT_EQ(m.fieldByName("ADI").asString(), "eski");
    }
}
