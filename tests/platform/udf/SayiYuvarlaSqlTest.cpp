/*
 * Holds the SQL function SAYIYUVARLA and the stock procedure STOKHAREKETTOPLA to the same rounding
 * as the program's SayiYuvarla. The first tests compare single values and sums with known results.
 * The last two fill STOK and STOKHR, then run the procedure beside a plain SELECT that rounds each
 * row through SAYIYUVARLA, and compare the incoming and outgoing totals bit for bit. Both sides
 * must get the same stock and decimals, and the carry-over choice must select the same rows.
 */
#include "core/util/SayiYuvarla.h"
#include "tests/core/util/SayiYuvarlaCases.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

#include <cmath>
#include <cstring>
#include <iomanip>
#include <vector>

using testdb::DbTest;

TEST_F(DbTest, SayiYuvarlaThroughSqlMatchesTheProgram) {
    for (const auto& c : yuvarla_cases::all()) {
        QVariant v;
        DB_VERIFY(v = conn->scalar("SELECT SAYIYUVARLA(CAST(? AS DOUBLE PRECISION), ?, ?) FROM RDB$DATABASE",
                                   {c.value, c.decimals, static_cast<int>(c.mode)}));
        // Cast to double, the type compared with the SQL result, so the check can be exact and
        // needs no tolerance.
        const double program = static_cast<double>(SayiYuvarla(c.value, c.decimals, c.mode));
        EXPECT_EQ(v.toDouble(), program)
            << "value " << c.value << " decimals " << c.decimals << " mode " << c.mode;
        // The expected value is checked as well, since SQL and program could agree on a wrong
        // result.
        EXPECT_EQ(v.toDouble(), c.expected);
    }
}

TEST_F(DbTest, SayiYuvarlaRoundsEachRowOfASum) {
    DB_VERIFY(conn->execute("CREATE TABLE HR (TUTAR DOUBLE PRECISION, ADET NUMERIC(15,4))"));
    conn->defaultTransaction().commit();
    // At two decimals the rows give 2.68, 2.68, -1.24 and 0: ties go away from zero, even though
    // 2.675 has no exact double. Unrounded, the sum would be 4.119 and not 4.12.
    for (double t : {2.675, 2.675, -1.235, 0.004})
        DB_VERIFY(conn->execute("INSERT INTO HR VALUES (?, 1.0049)", {t}));
    QVariant v;
    DB_VERIFY(v = conn->scalar("SELECT SUM(SAYIYUVARLA(TUTAR, 2, 0)) FROM HR"));
    // Adding doubles brings in errors of its own, so the sum gets a tolerance.
    EXPECT_NEAR(v.toDouble(), 2.68 + 2.68 - 1.24, 1e-9);
    // Each 1.0049 rounds to 1.00, which makes 4.00; rounding only the total of 4.0196 would give
    // 4.02.
    DB_VERIFY(v = conn->scalar("SELECT SUM(SAYIYUVARLA(ADET, 2, 0)) FROM HR"));
    EXPECT_NEAR(v.toDouble(), 4.0, 1e-9) << "a NUMERIC column is widened to double first";
}

TEST_F(DbTest, SayiYuvarlaMalformedArgumentsGiveNull) {
    // Besides NULLs, modes 3 and -1 are out of range, and no double can hold the power of ten that
    // 5000 decimals would need.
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
    // Text that is no number fails in the conversion, before there is a result that could be NULL.
    EXPECT_THROW(conn->scalar("SELECT SAYIYUVARLA('abc', 2, 0) FROM RDB$DATABASE"), db::Error);
}

// The stock balance procedure against the sums it stands for, each row
// rounded by the function: one stock per rounding case, its value in buckets
// beside zeros, negative zeros and NULLs, for every carry-over choice (NULL
// chooses no row) and several precisions.
TEST_F(DbTest, StockBalanceProcedureMatchesRoundedRowSums) {
    const auto& cases = yuvarla_cases::all();
    // An empty QVariant is bound as SQL NULL.
    const QVariant bos;
    int key = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Stock numbers are the case index plus 1; the comparison loop below relies on the same
        // mapping.
        const int stok = static_cast<int>(i) + 1;
        const double v = cases[i].value;
        DB_VERIFY(conn->execute("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (?, ?, 'S')",
                                {stok, QString::number(stok)}));
        // The four values go to KPB_GMIK, KPB_CMIK, DVZ_GMIK and DVZ_CMIK, the first and third
        // counting as incoming and the others as outgoing.
        for (const QVariantList& b : {QVariantList{v, 0.0, bos, -v}, QVariantList{bos, v, -v, 0.0},
                                      QVariantList{-0.0, bos, v, v}}) {
            ++key;
            // Each stock gets three rows and key runs on across stocks, so key % 3 == 0 marks
            // exactly the third row of each as DEVIR '1'. Choice 2 thus selects one row, choice 3
            // two, 0 and 1 all three, and NULL none.
            DB_VERIFY(conn->execute(
                "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, DEVIR, TARIHI, MIKTARI, KPB_FIYAT, KPB_TUTAR, "
                "KPB_GMIK, KPB_CMIK, DVZ_GMIK, DVZ_CMIK) VALUES (?, ?, '1', ?, '2026-01-01', 0, 0, 0, ?, ?, ?, ?)",
                {key, stok, key % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0"), b[0], b[1], b[2], b[3]}));
        }
    }
    // The inner COALESCE makes a NULL quantity 0 before rounding; the outer one covers SUM over no
    // rows, as with a NULL carry-over choice. Every call adds one marker for the decimals.
    auto toplam = [](const char* kolon) {
        return QStringLiteral("COALESCE(SUM(SAYIYUVARLA(COALESCE(H.%1, 0), ?, 0)), 0)").arg(QLatin1String(kolon));
    };
    db::Statement p(*conn, &conn->defaultTransaction()), r(*conn, &conn->defaultTransaction());
    DB_VERIFY(p.prepare("SELECT GIREN_MIK, CIKAN_MIK, KALAN_MIK FROM STOKHAREKETTOPLA(?, ?, ?)"));
    DB_VERIFY(r.prepare(QStringLiteral("SELECT ") + toplam("KPB_GMIK") + " + " + toplam("DVZ_GMIK") + ", " +
                        toplam("KPB_CMIK") + " + " + toplam("DVZ_CMIK") +
                        " FROM STOKHR H WHERE H.BLSTKODU = ? AND (? NOT IN (2, 3) OR (? = 2 AND H.DEVIR = '1') "
                        "OR (? = 3 AND H.DEVIR = '0'))"));
    // Compares the bytes, because == would treat 0.0 and -0.0 as equal.
    auto ayni = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (size_t i = 0; i < cases.size(); ++i)
        for (const QVariant& devir : {QVariant(0), QVariant(1), QVariant(2), QVariant(3), QVariant()})
            for (int mikond : {0, 2, 3, 6, -1}) {
                const int stok = static_cast<int>(i) + 1;
                p.setParams({stok, devir, mikond});
                // Markers bind by position: four decimals from the select list, then the stock,
                // then the carry-over choice three times.
                r.setParams({mikond, mikond, mikond, mikond, stok, devir, devir, devir});
                DB_VERIFY(p.execute());
                DB_VERIFY(r.execute());
                // A row is expected even when the choice selects no movements; its totals are then
                // 0.
                ASSERT_TRUE(p.fetch());
                ASSERT_TRUE(r.fetch());
                const double giren = r.value(0).toDouble(), cikan = r.value(1).toDouble();
                const double pg = p.value(0).toDouble(), pc = p.value(1).toDouble();
                EXPECT_TRUE(ayni(pg, giren) && ayni(pc, cikan))
                    << "value " << cases[i].value << " devir " << devir.toString().toStdString() << " decimals " << mikond << ": in " << pg
                    << " vs " << giren << ", out " << pc << " vs " << cikan;
                EXPECT_EQ(p.value(2).toDouble(), giren - cikan);
                // Both cursors are read to the end before their statements are executed again.
                while (p.fetch()) {}
                while (r.fetch()) {}
            }
}

// The procedure's own rounding of positive quantities against the function,
// bit for bit, at the edges where the two could part: around ties and the
// function's threshold for every decimal count (and one beyond), the
// neighbouring doubles of each, both signs, tiny and huge values and the
// bound of 1e9 units; one stock per value, the value in and out.
TEST_F(DbTest, StockBalanceProcedureRoundsLikeTheFunctionAtEveryEdge) {
    // Extremes the grid below does not reach, from the smallest positive double to 1e300, and
    // values around 5e-6, the tie at five decimals.
    std::vector<double> degerler{5e-324, 1e-300, 1e-10, 4.9e-6, 5e-6, 1e15, 1e300};
    for (int q = 0; q <= 5; ++q) {
        // Dividing by 10^q moves the fraction behind the q-th decimal: 12.5 / 100 = 0.125 is a tie
        // at two decimals.
        const double p = std::pow(10.0, q);
        for (double tam : {0.0, 1.0, 12.0, 4321.0, 999999.0, 999999999.0, 1000000000.0})
            for (double kesir : {0.0, 0.25, 0.49, 0.499, 0.4999, 0.49999, 0.499999, 0.5, 0.500001, 0.51, 0.9999999}) {
                double v = (tam + kesir) / p;
                // Steps two doubles down; the loop then takes five neighbours upwards, with the
                // computed value in the middle. The grid gives 6 * 7 * 11 * 5 = 2310 values, plus
                // the 7 above.
                v = std::nextafter(std::nextafter(v, -1.0), -1.0);
                for (int adim = 0; adim < 5; ++adim, v = std::nextafter(v, 2e300)) degerler.push_back(v);
            }
    }
    db::Statement ekle(*conn, &conn->defaultTransaction());
    // The named parameters let one pair of values fill both tables. V goes in through KPB_GMIK and
    // -V out through DVZ_CMIK, so both signs are rounded.
    DB_VERIFY(ekle.prepare("EXECUTE BLOCK (K INTEGER = ?, V DOUBLE PRECISION = ?) AS BEGIN "
                           "INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (:K, :K, 'S'); "
                           "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, DEVIR, TARIHI, MIKTARI, KPB_FIYAT, "
                           "KPB_TUTAR, KPB_GMIK, KPB_CMIK, DVZ_GMIK, DVZ_CMIK) "
                           "VALUES (:K, :K, '1', '0', '2026-01-01', 0, 0, 0, :V, 0, 0, -:V); END",
                           false));
    for (size_t i = 0; i < degerler.size(); ++i) {
        ekle.setParams({static_cast<int>(i) + 1, degerler[i]});
        DB_VERIFY(ekle.execute());
    }
    db::Statement p(*conn, &conn->defaultTransaction()), r(*conn, &conn->defaultTransaction());
    // Carry-over choice 1 puts no restriction on the rows.
    DB_VERIFY(p.prepare("SELECT GIREN_MIK, CIKAN_MIK FROM STOKHAREKETTOPLA(?, 1, ?)"));
    // Needs no inner COALESCE, as no quantity here is NULL.
    DB_VERIFY(r.prepare("SELECT COALESCE(SUM(SAYIYUVARLA(KPB_GMIK, ?, 0)), 0) + COALESCE(SUM(SAYIYUVARLA(DVZ_GMIK, ?, 0)), 0), "
                        "COALESCE(SUM(SAYIYUVARLA(KPB_CMIK, ?, 0)), 0) + COALESCE(SUM(SAYIYUVARLA(DVZ_CMIK, ?, 0)), 0) "
                        "FROM STOKHR WHERE BLSTKODU = ?"));
    auto ayni = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // Every value meets every decimal count, not just the one it was built for.
    for (int mikond : {0, 1, 2, 3, 4, 5})
        for (size_t i = 0; i < degerler.size(); ++i) {
            const int stok = static_cast<int>(i) + 1;
            p.setParams({stok, mikond});
            r.setParams({mikond, mikond, mikond, mikond, stok});
            DB_VERIFY(p.execute());
            DB_VERIFY(r.execute());
            ASSERT_TRUE(p.fetch());
            ASSERT_TRUE(r.fetch());
            const double giren = p.value(0).toDouble(), cikan = p.value(1).toDouble();
            // 17 significant digits are needed to tell neighbouring doubles apart in the message.
            EXPECT_TRUE(ayni(giren, r.value(0).toDouble()) && ayni(cikan, r.value(1).toDouble()))
                << std::setprecision(17) << "value " << degerler[i] << " decimals " << mikond << ": " << giren
                << " vs " << r.value(0).toDouble() << ", " << cikan << " vs " << r.value(1).toDouble();
            while (p.fetch()) {}
            while (r.fetch()) {}
        }
}
