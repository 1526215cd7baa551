/*
 * Checks the period functions ANALIZGUNBUL, which gives a text key, and ANALIZGUNBULSIRA, which
 * gives a sortable number, against known values and the program's own labels. The kind selects
 * day, ISO week, month, quarter, half year or year as 0 to 5 and is the first digit of the key.
 * Runs of consecutive days cross the turn of the year, where ISO weeks and calendar years part.
 * Grouped queries, timestamps and malformed arguments follow.
 */
#include "core/util/AnalizGunKey.h"
#include "core/util/MetinYardim.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <QDate>

using testdb::DbTest;

namespace {
// One expectation: the key and the order that a kind and a date must give.
struct PeriodCase {
    int kind;
    QDate date;
    // Kind digit, four-digit year, then the period. A week adds the month of its Thursday: 1 May
    // 2026 lies in week 18, whose Thursday is 30 April, so the key is 1, 2026, 18, 04.
    const char* key;
    // Carries no kind digit, so orders compare only within one kind: the first quarter and the
    // first half of 2026 are both 20261.
    int order;
};
} // namespace

TEST_F(DbTest, PeriodKeysAndOrdersThroughSql) {
    const PeriodCase cases[] = {
        {0, QDate(2026, 12, 14), "020261214", 20261214},
        {0, QDate(2024, 2, 29), "020240229", 20240229},
        // ISO weeks across year ends: the Thursday carries year and month
        {1, QDate(2026, 12, 14), "120265112", 202651},
        {1, QDate(2026, 12, 31), "120265312", 202653},   // Thursday: week 53
        {1, QDate(2027, 1, 3), "120265312", 202653},     // Sunday of the same week
        {1, QDate(2027, 1, 4), "120270101", 202701},     // Monday: week 1
        {1, QDate(2021, 1, 1), "120205312", 202053},     // Friday in 2020's week 53
        {1, QDate(2025, 12, 29), "120260101", 202601},   // Monday in 2026's week 1
        {1, QDate(2023, 1, 1), "120225212", 202252},     // Sunday in 2022's week 52
        {1, QDate(2026, 5, 1), "120261804", 202618},     // Friday: Thursday is 30 April
        {2, QDate(2026, 12, 31), "2202612", 202612},
        {2, QDate(2027, 1, 1), "2202701", 202701},
        {3, QDate(2026, 3, 31), "320261", 20261},
        {3, QDate(2026, 4, 1), "320262", 20262},
        {3, QDate(2026, 12, 31), "320264", 20264},
        {4, QDate(2026, 6, 30), "420261", 20261},
        {4, QDate(2026, 7, 1), "420262", 20262},
        {5, QDate(2026, 5, 15), "52026", 2026},
    };
    for (const auto& c : cases) {
        QVariant key, order;
        DB_VERIFY(key = conn->scalar("SELECT ANALIZGUNBUL(?, CAST(? AS DATE)) FROM RDB$DATABASE", {c.kind, c.date}));
        DB_VERIFY(order = conn->scalar("SELECT ANALIZGUNBULSIRA(?, CAST(? AS DATE)) FROM RDB$DATABASE",
                                       {c.kind, c.date}));
        EXPECT_EQ(key.toString(), QString::fromLatin1(c.key)) << c.kind << " " << c.date.toString().toStdString();
        EXPECT_EQ(order.toInt(), c.order) << c.kind << " " << c.date.toString().toStdString();
    }
}

TEST_F(DbTest, PeriodKeysFromSqlDecodeToTheProgramsLabels) {
    // The label the program decodes from the database's key equals the one it
    // makes from the date itself (day labels differ in form: the key's adds the day name).
    for (int kind = 1; kind <= 5; ++kind) {
        // These 19 days run from ISO week 52 of 2020 through week 53 (28 December to 3 January)
        // into week 2 of 2021, so week year and calendar year differ on some of them.
        for (QDate d(2020, 12, 25); d <= QDate(2021, 1, 12); d = d.addDays(1)) {
            QVariant key;
            DB_VERIFY(key = conn->scalar("SELECT ANALIZGUNBUL(?, CAST(? AS DATE)) FROM RDB$DATABASE", {kind, d}));
            // The call needs this argument; only the returned label is compared.
            QDate order;
            QString own = yardim::AnalizGunBul(kind, d, order);
            // Only week and month labels are rewritten; quarters, half years and years must match
            // as they stand.
            if (kind == 1 || kind == 2) {
                // "2021-01-1.Hafta" / "2020-12" against "2021-Ocak-01.Hafta" / "2020-Aralık"
                const QStringList p = own.split('-');
                const char* const aylar[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz",
                                             "Ağustos", "Eylül", "Ekim", "Kasım", "Aralık"};
                QStringList q = p;
                // Months count from 1 and the array from 0: "12" picks index 11, Aralık.
                q[1] = QString::fromUtf8(aylar[p[1].toInt() - 1]);
                // "1.Hafta" has 7 characters and becomes "01.Hafta"; "53.Hafta" already has 8 and
                // stays.
                if (kind == 1) q[2] = q[2].rightJustified(8, '0');   // the key keeps two week digits
                own = q.join('-');
            }
            EXPECT_EQ(yardim::AnalizGunBulDB(key.toString()), own) << kind << " " << d.toString().toStdString();
        }
    }
}

// Calls the program's functions directly, without SQL. The range holds a leap year and two year
// ends.
TEST_F(DbTest, PeriodOrderSortsEveryKindChronologically) {
    for (int kind = 0; kind <= 5; ++kind) {
        // Starts below every order, and with an empty key, so the first day counts as a new
        // period. Both are reset per kind because the orders of different kinds are not
        // comparable.
        long long prev = -1;
        std::string prevKey;
        for (QDate d(2019, 12, 20); d <= QDate(2021, 1, 10); d = d.addDays(1)) {
            const analizgun::Tarih t{d.year(), d.month(), d.day()};
            const long long s = analizgun::sira(kind, t);
            const std::string k = analizgun::anahtar(kind, t);
            ASSERT_GE(s, prev) << kind << " " << d.toString().toStdString();
            // Checks both directions: the order may change only together with the key, and the key
            // only with the order.
            EXPECT_EQ(s == prev, k == prevKey) << "one key per period, one order per key";
            prev = s;
            prevKey = k;
        }
    }
}

TEST_F(DbTest, PeriodFunctionsOnTimestampsAndGroups) {
    DB_VERIFY(conn->execute("CREATE TABLE HR (TARIHI DATE, ZAMAN TIMESTAMP, TUTAR DOUBLE PRECISION)"));
    conn->defaultTransaction().commit();
    // 30 December and 2 January share ISO week 53 of 2026, so their amounts add up to 1 + 2 = 3; 5
    // January falls in week 1 of 2027 and keeps its 4.
    DB_VERIFY(conn->execute("INSERT INTO HR VALUES ('2026-12-30', '2026-12-30 23:59:59', 1)"));
    DB_VERIFY(conn->execute("INSERT INTO HR VALUES ('2027-01-02', '2027-01-02 00:00:01', 2)"));
    DB_VERIFY(conn->execute("INSERT INTO HR VALUES ('2027-01-05', '2027-01-05 12:00:00', 4)"));
    QVariant v;
    // The cast makes the sum print as "3" without decimals, and the inner ORDER BY sets the order
    // in which LIST joins the groups.
    DB_VERIFY(v = conn->scalar("SELECT LIST(A || '=' || CAST(S AS INTEGER), ';') FROM (SELECT ANALIZGUNBUL(1, TARIHI) AS A, "
                               "SUM(SAYIYUVARLA(TUTAR, 2, 0)) AS S FROM HR GROUP BY 1 ORDER BY 1)"));
    EXPECT_EQ(v.toString(), "120265312=3;120270101=4");
    // The function also takes a TIMESTAMP; the three rows fall in 202612 and 202701.
    DB_VERIFY(v = conn->scalar("SELECT COUNT(DISTINCT ANALIZGUNBULSIRA(2, ZAMAN)) FROM HR"));
    EXPECT_EQ(v.toInt(), 2);
}

TEST_F(DbTest, PeriodFunctionsMalformedArgumentsGiveNull) {
    // NULL in either argument, or a kind outside 0 to 5, gives NULL.
    for (const char* sql : {"SELECT ANALIZGUNBUL(NULL, CURRENT_DATE) FROM RDB$DATABASE",
                            "SELECT ANALIZGUNBUL(2, NULL) FROM RDB$DATABASE",
                            "SELECT ANALIZGUNBUL(6, CURRENT_DATE) FROM RDB$DATABASE",
                            "SELECT ANALIZGUNBUL(-1, CURRENT_DATE) FROM RDB$DATABASE",
                            "SELECT ANALIZGUNBULSIRA(9, CURRENT_DATE) FROM RDB$DATABASE",
                            "SELECT ANALIZGUNBULSIRA(1, NULL) FROM RDB$DATABASE"}) {
        QVariant v;
        DB_VERIFY(v = conn->scalar(sql));
        EXPECT_TRUE(v.isNull()) << sql;
    }
    // Text that is no date already fails in the conversion, hence an error and not NULL.
    EXPECT_THROW(conn->scalar("SELECT ANALIZGUNBUL(2, 'kein Datum') FROM RDB$DATABASE"), db::Error);
}
