/*
 * Checks SayiYuvarla in two ways: against the shared table of expected results, and against
 * ilkKural, a slower version that works out its power and threshold in each call. The table is
 * compared as double, the second check as long double with the sign of zero included. A change to
 * the rounding rule therefore has to be made in SayiYuvarla, in ilkKural and in the table
 * together.
 */
#include "core/util/SayiYuvarla.h"
#include "tests/core/util/SayiYuvarlaCases.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(SayiYuvarla, TableOfCasesInAllModes) {
    for (const auto& c : yuvarla_cases::all()) {
        const long double r = SayiYuvarla(c.value, c.decimals, c.mode);
        EXPECT_EQ(static_cast<double>(r), c.expected)
            << "value " << c.value << " decimals " << c.decimals << " mode " << c.mode;
    }
}

TEST(SayiYuvarla, DefaultModeIsAutomatic) {
    EXPECT_EQ(static_cast<double>(SayiYuvarla(2.675, 2)), 2.68);
    EXPECT_EQ(static_cast<double>(SayiYuvarla(-2.675, 2)), -2.67);
}

TEST(SayiYuvarla, ExtendedArgumentsKeepTheirPrecision) {
    // An extended 2.675 (closer than any double) still lies below the half
    // and is rounded up by the threshold, like the stored double.
    EXPECT_EQ(static_cast<double>(SayiYuvarla(2.675L, 2.0L, sydOtomatik)), 2.68);
    // 0.4999999 scaled fraction with 6 decimals: threshold 0.4999999 is not exceeded.
    EXPECT_EQ(static_cast<double>(SayiYuvarla(1.0000004999999L, 6.0L, sydOtomatik)), 1.0);
    // One more nine: the scaled fraction 0.49999999 is above 0.4999999, so it counts as a half and
    // 1000000 becomes 1000001.
    EXPECT_EQ(static_cast<double>(SayiYuvarla(1.00000049999999L, 6.0L, sydOtomatik)), 1.000001);
}

// Scaling 1.5 by 10^40 goes far past a 64-bit integer, so the scaled value has to stay in floating
// point. At -30 decimals 123 shrinks to 1.23e-28, whose whole part is 0.
TEST(SayiYuvarla, HugeDecimalCountsStayFinite) {
    EXPECT_EQ(static_cast<double>(SayiYuvarla(1.5, 40, sydOtomatik)), 1.5);
    EXPECT_EQ(static_cast<double>(SayiYuvarla(123.0, -30, sydOtomatik)), 0.0);
}

namespace {

// The rule as it was first written (every power and threshold worked out per
// call): the tables that replaced that work must give the same bits.
long double ilkKural(long double GelSayi, long double Hassasiyet, TSayiYuvarlaDrmA tur) {
    // Returns a positive zero for -0.0 too, which matters because the comparison below looks at
    // the sign bit.
    if (GelSayi == 0) return 0;
    long double p;
    // The limit is tested before the cast, so the count fits a long. Fractional or larger counts
    // take the pow branch.
    if (Hassasiyet == std::truncl(Hassasiyet) && std::fabs(Hassasiyet) <= 4000) {
        const long n = static_cast<long>(std::fabs(Hassasiyet));
        long double base = 10.0L, q = 1.0L;
        // Power by squaring: for 5, binary 101, q takes in 10 and then 10^4. The order of the
        // multiplications decides the last bits of the result.
        for (long k = n; k > 0; k >>= 1) {
            if (k & 1) q *= base;
            base *= base;
        }
        // The reciprocal is rounded once here and the final division rounds again; multiplying by
        // q at the end instead could change the last bit.
        p = Hassasiyet < 0 ? 1.0L / q : q;
    } else {
        p = std::pow(10.0L, Hassasiyet);
    }
    const long double x = GelSayi * p;
    const long double whole = std::truncl(x);
    if (tur == sydAsagi) return whole / p;
    // The remainder is above zero just for positive values, so 1.231 goes from 123 to 124 while
    // -1.239 stays at -123.
    if (tur == sydYukari) return (whole + (x - whole > 0 ? 1 : 0)) / p;
    const long double r = std::nearbyintl(Hassasiyet) - 1;
    // Two decimals give one extra nine and a threshold of 0.499; zero or one decimal gives 0.49.
    // The clamp comes before the cast and keeps the text short.
    const int n = r <= 0 ? 0 : (r > 30 ? 30 : static_cast<int>(r));
    const std::string s = "0.49" + std::string(static_cast<std::size_t>(n), '9');
    long double t = 0;
    // from_chars ignores the locale, so a decimal comma set elsewhere cannot change how the
    // threshold is read.
    std::from_chars(s.data(), s.data() + s.size(), t);
    const long double f = x - whole;
    long double d = f;
    // A fraction just under the half is lifted to 0.5, and doubling and cutting it then adds one:
    // 2.675 scales to 267.4999..., giving 268. A negative fraction is never above t, so -2.675
    // stays at -267.
    if (f > t && f < 0.5000000001L) d = 0.5L;
    return (whole + std::truncl(2 * d)) / p;
}

} // namespace

TEST(SayiYuvarla, SameBitsAsTheRuleWorkedOutPerCall) {
    std::vector<double> values;
    for (const auto& c : yuvarla_cases::all()) values.push_back(c.value);
    for (int d = -4; d <= 14; ++d) {
        const double u = std::pow(10.0, -d);
        for (double k : {1.0, 7.0, 12.0, 999.0, 123456.0, 98765432.0}) {
            values.push_back((k + 0.5) * u);           // ties
            values.push_back((k + 0.49) * u);
            values.push_back((k + 0.4999999) * u);     // 0.4999...
            values.push_back((k + 0.49999999999) * u);
            // The nearest doubles on either side of the tie, where a single wrong bit would change
            // the result.
            values.push_back(std::nextafter((k + 0.5) * u, 0.0));
            values.push_back(std::nextafter((k + 0.5) * u, 1e308));
        }
    }
    for (double big : {1e15, 4503599627370495.5, 9.007199254740993e15, 1e20, 1.7976931348623157e308, 5e-324})
        values.push_back(big);
    // The size is taken before the loop because the loop itself makes the vector grow.
    const size_t n = values.size();
    for (size_t i = 0; i < n; ++i) values.push_back(-values[i]);
    std::vector<long double> decimals;
    for (int d = -40; d <= 40; ++d) decimals.push_back(d);
    // Fractional counts and those past 4000 reach the pow branch of ilkKural.
    for (long double d : {2.5L, -1.5L, 0.5L, 3.25L, 32.5L, -32.5L, 100.0L, -4001.0L, 4001.0L}) decimals.push_back(d);
    int farkli = 0;
    for (double v : values)
        for (long double d : decimals)
            for (TSayiYuvarlaDrmA tur : {sydOtomatik, sydAsagi, sydYukari}) {
                const long double a = SayiYuvarla(v, d, tur), b = ilkKural(v, d, tur);
                // 0 equals -0 and NaN does not equal itself, so both need their own test.
                const bool ayni = (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
                // Counts each difference but prints the first ten, so a broken rule does not flood
                // the log.
                if (!ayni && ++farkli <= 10)
                    ADD_FAILURE() << "value " << v << " decimals " << static_cast<double>(d) << " mode " << tur
                                  << ": " << static_cast<double>(a) << " vs " << static_cast<double>(b);
            }
    EXPECT_EQ(farkli, 0);
}
