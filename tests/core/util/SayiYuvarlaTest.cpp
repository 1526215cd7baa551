#include "core/util/SayiYuvarla.h"
#include "tests/core/util/SayiYuvarlaCases.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(static_cast<double>(SayiYuvarla(1.00000049999999L, 6.0L, sydOtomatik)), 1.000001);
}

TEST(SayiYuvarla, HugeDecimalCountsStayFinite) {
    EXPECT_EQ(static_cast<double>(SayiYuvarla(1.5, 40, sydOtomatik)), 1.5);
    EXPECT_EQ(static_cast<double>(SayiYuvarla(123.0, -30, sydOtomatik)), 0.0);
}
