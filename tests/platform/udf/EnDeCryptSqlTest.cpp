/*
 * Drives the SQL function ENDECRYPT both ways: a positive key protects a text and the negated key
 * restores it. Values pass through bound parameters, literals and a VARCHAR(100) column. A restore
 * with the wrong key or altered text is expected to give NULL, while text or a key that cannot be
 * used for protection raises db::Error, so an INSERT built on it stores no row. The last test
 * checks the key file on disk.
 */
#include "platform/db/FirebirdRuntime.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QFileInfo>
#include <sys/stat.h>

using testdb::DbTest;

namespace {
const char* kSql = "SELECT ENDECRYPT(CAST(? AS VARCHAR(100)), ?) FROM RDB$DATABASE";
}

TEST_F(DbTest, EnDeCryptRestoresWithTheNegatedKey) {
    // 46 characters is the longest text restored here; 47 are refused further down.
    const QString texts[] = {QString::fromUtf8("gizli Parola1"), QString::fromUtf8("şifre'ĞÜ;--"),
                             QString("a"), QString(46, QChar('x'))};
    for (const QString& plain : texts) {
        QVariant prot, back;
        DB_VERIFY(prot = conn->scalar(kSql, {plain, 17}));
        ASSERT_FALSE(prot.isNull());
        EXPECT_NE(prot.toString(), plain);
        EXPECT_LE(prot.toString().size(), 100);
        DB_VERIFY(back = conn->scalar(kSql, {prot.toString(), -17}));
        EXPECT_EQ(back.toString(), plain);
        // Equal text and key must give different results, so protected values cannot be matched by
        // equality in SQL; restore them first.
        QVariant again;
        DB_VERIFY(again = conn->scalar(kSql, {plain, 17}));
        EXPECT_NE(again.toString(), prot.toString()) << "a fresh nonce every time";
    }
}

TEST_F(DbTest, EnDeCryptInOneStatementAndThroughAColumn) {
    QVariant v;
    DB_VERIFY(v = conn->scalar("SELECT ENDECRYPT(ENDECRYPT('gizli Parola1', 5), -5) FROM RDB$DATABASE"));
    EXPECT_EQ(v.toString(), "gizli Parola1");
    DB_VERIFY(conn->execute("CREATE TABLE AYR (BLKODU INTEGER, WS_PWD VARCHAR(100))"));
    // Firebird needs the new table committed before other statements can use it.
    conn->defaultTransaction().commit();
    DB_VERIFY(conn->execute("INSERT INTO AYR VALUES (1, ENDECRYPT(?, 3))", {QString::fromUtf8("Çağrı#2026")}));
    DB_VERIFY(conn->execute("INSERT INTO AYR VALUES (2, ENDECRYPT('', 3))"));
    DB_VERIFY(v = conn->scalar("SELECT ENDECRYPT(WS_PWD, -3) FROM AYR WHERE BLKODU = 1"));
    EXPECT_EQ(v.toString(), QString::fromUtf8("Çağrı#2026"));
    DB_VERIFY(v = conn->scalar("SELECT ENDECRYPT(COALESCE(WS_PWD, ''), -3) FROM AYR WHERE BLKODU = 2"));
    EXPECT_EQ(v.toString(), "") << "an empty password reads back empty";
}

TEST_F(DbTest, EnDeCryptWrongKeyOrTamperedTextGivesNull) {
    QVariant prot;
    DB_VERIFY(prot = conn->scalar(kSql, {QString("parola"), 7}));
    const QString p = prot.toString();
    QString tampered = p;
    // Writes 'A', or 'B' where 'A' already stood, so the character certainly changes while the
    // length stays.
    tampered[10] = tampered[10] == QChar('A') ? QChar('B') : QChar('A');
    // In order: another key, one changed character, one missing, text that was never protected, a
    // single character, one character too many.
    const QVariantList bad[] = {{p, -8}, {tampered, -7}, {p.left(p.size() - 1), -7},
                                {QString("parola"), -7}, {QString("1"), -7}, {p + "A", -7}};
    for (const auto& args : bad) {
        QVariant v;
        DB_VERIFY(v = conn->scalar(kSql, args));
        EXPECT_TRUE(v.isNull()) << args[0].toString().toStdString() << " " << args[1].toInt();
    }
    QVariant v;
    DB_VERIFY(v = conn->scalar(kSql, {QVariant(), 7}));
    EXPECT_TRUE(v.isNull());
    DB_VERIFY(v = conn->scalar(kSql, {QString("parola"), QVariant()}));
    EXPECT_TRUE(v.isNull());
}

TEST_F(DbTest, EnDeCryptRefusesWhatItCannotProtect) {
    EXPECT_THROW(conn->scalar(kSql, {QString(47, QChar('x')), 7}), db::Error) << "never truncated";
    // 100 characters fit the cast in kSql, so the refusal comes from the function.
    EXPECT_THROW(conn->scalar(kSql, {QString(100, QChar('x')), 7}), db::Error);
    EXPECT_THROW(conn->scalar(kSql, {QString("parola"), 0}), db::Error) << "key 0 protects nothing";
    DB_VERIFY(conn->execute("CREATE TABLE AYR (WS_PWD VARCHAR(100))"));
    conn->defaultTransaction().commit();
    EXPECT_THROW(conn->execute("INSERT INTO AYR VALUES (ENDECRYPT(?, 3))", {QString(60, QChar('y'))}), db::Error);
    QVariant n;
    DB_VERIFY(n = conn->scalar("SELECT COUNT(*) FROM AYR"));
    EXPECT_EQ(n.toInt(), 0) << "nothing stored";
}

TEST_F(DbTest, EnDeCryptKeyFileIsTheOwnersOnly) {
    QVariant v;
    DB_VERIFY(v = conn->scalar(kSql, {QString("parola"), 1}));
    const QString path = db::FirebirdRuntime::udfPath() + "/TessaroUDF7.key";
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    // The mask drops the file type bits; 0600 leaves group and others no access.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}
