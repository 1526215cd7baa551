/*
 * Checks a key/value store whose entries live as rows of the KEYDATA table in a company database.
 * Each test opens the store under a prefix, asks for a value by key and default, then writes and
 * reads through the object it gets back. Later tests first change the schema under the store: one
 * adds a trigger that refuses a write, another takes the table away.
 */
#include "accessories/ZtKeyDataU.h"
#include "tests/support/TestDb.h"

#include "platform/db/Transaction.h"

namespace {

class KeyData : public testdb::DbTest {
protected:
    schema::DbKind kind() const override { return schema::DbKind::Company; }
};

TEST_F(KeyData, ValuesAreKeptByPrefixAndKeyInTheirOwnColumn) {
    TZtKeyData k(nullptr, QStringLiteral("Haber'ler"), conn.get(), nullptr);
    auto v = k.Data(QStringLiteral("son'zaman"), QStringLiteral("yok"));
    EXPECT_EQ(v->AsString(), QStringLiteral("yok")) << "never written";
    v->SetAsInteger(5);
    EXPECT_EQ(v->AsInteger(), 5);
    // The integer write made the row but left its string part unset, so the read falls back to the
    // default given to Data.
    EXPECT_EQ(v->AsString(), QStringLiteral("yok")) << "the row carries only the integer";
    v->SetAsString(QString::fromUtf8("ılık şey"));
    EXPECT_EQ(v->AsString(), QString::fromUtf8("ılık şey"));
    // 2^40 does not fit in 32 bits, so a narrowing on the way in or out would show.
    v->SetAsLargeInt(qint64(1) << 40);
    EXPECT_EQ(v->AsLargeInt(), qint64(1) << 40);
    v->SetAsFloat(2.5);
    EXPECT_DOUBLE_EQ(v->AsFloat(), 2.5);
    const QDateTime t(QDate(2024, 2, 29), QTime(13, 5, 7));
    v->SetAsDateTime(t);
    EXPECT_EQ(v->AsDateTime(), t);
    // Five writes of five types still leave one row, so a write replaces the row and does not add
    // another.
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM KEYDATA").toInt(), 1);
    // another prefix does not see it
    TZtKeyData baska(nullptr, QStringLiteral("Haber"), conn.get(), nullptr);
    EXPECT_EQ(baska.Data(QStringLiteral("son'zaman"), 7)->AsInteger(), 7);
}

TEST_F(KeyData, AFailedWriteKeepsTheOldValue) {
    TZtKeyData k(nullptr, QStringLiteral("P"), conn.get(), nullptr);
    auto v = k.Data(QStringLiteral("K"), 0);
    v->SetAsString(QStringLiteral("eski"));
    DB_VERIFY(conn->execute("CREATE EXCEPTION KD_HATA 'yazilamaz'"));
    DB_VERIFY(conn->defaultTransaction().commit());
    // The trigger fires on inserts only, so the test depends on a write inserting a row even where
    // one exists; an update would slip past and store 'hata'.
    DB_VERIFY(conn->execute("CREATE TRIGGER KD_T FOR KEYDATA BEFORE INSERT AS BEGIN "
                            "IF (NEW.VALUE_STRING = 'hata') THEN EXCEPTION KD_HATA; END"));
    DB_VERIFY(conn->defaultTransaction().commit());
    v->SetAsString(QStringLiteral("hata"));
    EXPECT_EQ(v->AsString(), QStringLiteral("eski"));
}

TEST_F(KeyData, TheTableIsMadeWhenTheCompanyListLacksIt) {
    DB_VERIFY(conn->execute("DROP TABLE KEYDATA"));
    DB_VERIFY(conn->defaultTransaction().commit());
    DB_VERIFY(conn->execute("DROP SEQUENCE KEYDATA_GEN"));
    // an older list lacks the other tables of the collation as well
    DB_VERIFY(conn->execute("DROP TABLE CUSTOMER_LOG"));
    DB_VERIFY(conn->execute("DROP TABLE HABER_NOTIFY"));
    DB_VERIFY(conn->defaultTransaction().commit());
    // Firebird drops a collation only when no column uses it, so the tables go first and are
    // committed.
    DB_VERIFY(conn->execute("DROP COLLATION PXW_TURK_CI_AI"));
    DB_VERIFY(conn->defaultTransaction().commit());
    TZtKeyData k(nullptr, QStringLiteral("P"), conn.get(), nullptr);
    // Checked before the first Data call: the constructor alone makes the table.
    EXPECT_TRUE(conn->tableNames().contains(QStringLiteral("KEYDATA")));
    auto v = k.Data(QStringLiteral("K"), 0);
    v->SetAsInteger(42);
    EXPECT_EQ(v->AsInteger(), 42);
    EXPECT_EQ(conn->scalar("SELECT BLKODU FROM KEYDATA").toInt(), 2) << "the generator starts at 1";
}

} // namespace
