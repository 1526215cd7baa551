#include "core/util/SayiYuvarla.h"
#include "tests/core/util/SayiYuvarlaCases.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

using testdb::DbTest;

TEST_F(DbTest, SayiYuvarlaThroughSqlMatchesTheProgram) {
    for (const auto& c : yuvarla_cases::all()) {
        QVariant v;
        DB_VERIFY(v = conn->scalar("SELECT SAYIYUVARLA(CAST(? AS DOUBLE PRECISION), ?, ?) FROM RDB$DATABASE",
                                   {c.value, c.decimals, static_cast<int>(c.mode)}));
        const double program = static_cast<double>(SayiYuvarla(c.value, c.decimals, c.mode));
        EXPECT_EQ(v.toDouble(), program)
            << "value " << c.value << " decimals " << c.decimals << " mode " << c.mode;
        EXPECT_EQ(v.toDouble(), c.expected);
    }
}

TEST_F(DbTest, SayiYuvarlaRoundsEachRowOfASum) {
    DB_VERIFY(conn->execute("CREATE TABLE HR (TUTAR DOUBLE PRECISION, ADET NUMERIC(15,4))"));
    conn->defaultTransaction().commit();
    for (double t : {2.675, 2.675, -1.235, 0.004})
        DB_VERIFY(conn->execute("INSERT INTO HR VALUES (?, 1.0049)", {t}));
    QVariant v;
    DB_VERIFY(v = conn->scalar("SELECT SUM(SAYIYUVARLA(TUTAR, 2, 0)) FROM HR"));
    EXPECT_NEAR(v.toDouble(), 2.68 + 2.68 - 1.24, 1e-9);
    DB_VERIFY(v = conn->scalar("SELECT SUM(SAYIYUVARLA(ADET, 2, 0)) FROM HR"));
    EXPECT_NEAR(v.toDouble(), 4.0, 1e-9) << "a NUMERIC column is widened to double first";
}

TEST_F(DbTest, SayiYuvarlaMalformedArgumentsGiveNull) {
    for (const char* sql : {"SELECT SAYIYUVARLA(NULL, 2, 0) FROM RDB$DATABASE",
                            "SELECT SAYIYUVARLA(1.5, NULL, 0) FROM RDB$DATABASE",
                            "SELECT SAYIYUVARLA(1.5, 2, NULL) FROM RDB$DATABASE",
                            "SELECT SAYIYUVARLA(1.5, 2, 3) FROM RDB$DATABASE",
                            "SELECT SAYIYUVARLA(1.5, 2, -1) FROM RDB$DATABASE",
                            "SELECT SAYIYUVARLA(1e300, 5000, 0) FROM RDB$DATABASE"}) {
        QVariant v;
        DB_VERIFY(v = conn->scalar(sql));
        EXPECT_TRUE(v.isNull()) << sql << " gave " << v.toString().toStdString();
    }
    EXPECT_THROW(conn->scalar("SELECT SAYIYUVARLA('abc', 2, 0) FROM RDB$DATABASE"), db::Error);
}
