#include "core/util/MathScript.h"

#include <QLocale>
#include "tests/core/util/TurkishLocale.h"

#include <gtest/gtest.h>

using namespace yardim;

namespace {
class MathScript : public TurkishLocaleTest {
protected:
    long double run(const char* s, long double def = -1) {
        return ExecuteMathScript(QString::fromUtf8(s), def, [this](const QString& m) { shown << m; });
    }
    QStringList shown;
};
} // namespace

TEST_F(MathScript, EvaluatesArithmetic) {
    struct C { const char* text; long double value; } cases[] = {
        {"12,5", 12.5L}, {"10/4", 2.5L}, {"7/2", 3.5L}, {"2+3*4", 14}, {"(2+3)*4", 20},
        {"-3+ 5", 2}, {"2*-3", -6}, {"1,5*2", 3}, {"10 - 2 - 3", 5}, {"100/10/5", 2},
        {"Sqrt(16)+1", 5}, {"ceil(2,1)", 3}, {"Floor(-2,5)", -3}, {"Int(7,9)", 7},
        {"Frac(7,25)", 0.25L}, {"Exp(0)", 1}, {"1.234", 1.234L},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(static_cast<double>(run(c.text)), static_cast<double>(c.value), 1e-12) << c.text;
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MathScript, BadInputShowsTheMessageAndGivesTheDefault) {
    for (const char* bad : {"abc", "", "2+", "(1", "1)", "Power(2,3)", "Halt(1)", "Sqrt 4", "1..2", "2**3"}) {
        shown.clear();
        EXPECT_EQ(run(bad, 42), 42) << bad;
        EXPECT_EQ(shown, QStringList({QString::fromUtf8("Hatalı işlem girişi.")})) << bad;
    }
}

TEST_F(MathScript, RunErrorsGiveTheDefaultSilently) {
    EXPECT_EQ(run("1/0", 9), 9);
    EXPECT_EQ(run("Sqrt(0-4)", 9), 9);
    EXPECT_EQ(run("Exp(100000)", 9), 9);
    EXPECT_TRUE(shown.isEmpty());
}
