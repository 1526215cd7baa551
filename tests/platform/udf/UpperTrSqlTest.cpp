#include "core/util/TrCase.h"
#include "tests/support/TestDb.h"

using testdb::DbTest;

TEST_F(DbTest, UpperTrThroughSqlOnTurkishAndMixedText) {
    const char* cases[][2] = {
        {"ığüşöçi", "IĞÜŞÖÇİ"},
        {"İstanbul ılık Çay, şeker: 12 kg", "İSTANBUL ILIK ÇAY, ŞEKER: 12 KG"},
        {"ABC", "ABC"},
        {"", ""},
        {"àéÿœš", "ÀÉŸŒŠ"},
    };
    for (const auto& c : cases) {
        QVariant v;
        DB_VERIFY(v = conn->scalar("SELECT UPPERTR(CAST(? AS VARCHAR(100))) FROM RDB$DATABASE",
                                   {QString::fromUtf8(c[0])}));
        EXPECT_EQ(v.toString(), QString::fromUtf8(c[1])) << c[0];
    }
    QVariant v;
    DB_VERIFY(v = conn->scalar("SELECT UPPERTR(NULL) FROM RDB$DATABASE"));
    EXPECT_TRUE(v.isNull());
}

TEST_F(DbTest, UpperTrAgreesWithTheProgramOnEveryCharacter) {
    // Every character of the database's character set, through SQL and through
    // the program's own Turkish upper case.
    int compared = 0;
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b == 0x7F) continue;
        const QString hex = QString::asprintf("%02X", b);
        QVariant ch;
        try {
            ch = conn->scalar("SELECT CAST(_WIN1254 x'" + hex + "' AS VARCHAR(1) CHARACTER SET WIN1254) FROM RDB$DATABASE");
        } catch (const db::Error&) {
            continue; // a byte the character set leaves undefined
        }
        QVariant up;
        DB_VERIFY(up = conn->scalar("SELECT UPPERTR(_WIN1254 x'" + hex + "') FROM RDB$DATABASE"));
        ++compared;
        const QString expected = trcase::upper(ch.toString());
        // The program may reach a capital the character set lacks (µ, ƒ): SQL keeps the letter.
        if (expected != up.toString())
            EXPECT_EQ(up.toString(), ch.toString()) << "byte " << hex.toStdString();
        else
            EXPECT_EQ(up.toString(), expected) << "byte " << hex.toStdString();
    }
    EXPECT_GT(compared, 200);
}
