/*
 * Checks that formulas are turned into small Pascal programs and give the right number or text.
 * One evaluator serves a whole test: named values and table fields are added to it, become
 * literals in the program and stay there until replaced, removed or cleared. A formula that fails
 * raises a ScriptError and leaves its message in the evaluator. All tests run twice, with a
 * Turkish and a US default locale, and expect identical results, so number reading and printing
 * must not follow the locale.
 */
#include "reporting/script/ZtEvaluator.h"

#include "platform/db/MemDataSet.h"
#include "platform/script/ScriptEngine.h"
#include "tests/support/TestDb.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The same results under the Turkish locale and under a machine locale of en_US.
class Evaluator : public ::testing::TestWithParam<QLocale::Language> {
protected:
    void SetUp() override {
        // The default locale belongs to the whole process, so it is kept here and put back in
        // TearDown. The evaluator is a member and already built at this point, before the locale
        // changes.
        saved_ = QLocale();
        QLocale::setDefault(GetParam() == QLocale::Turkish ? QLocale(QLocale::Turkish, QLocale::Turkey)
                                                            : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(saved_); }
    double num(const char* f, bool upper = true) {
        // The type of the second argument selects the kind of result: a long double asks for a
        // number, a QString for text.
        return static_cast<double>(ev.Evaluate(QString::fromUtf8(f), -999.0L, upper));
    }
    TZtEvaluator ev;
    QLocale saved_;
};

} // namespace

TEST_P(Evaluator, NumericFormulas) {
    // A comma can be a decimal sign or separate arguments, depending on the function: MAX(2,5) is
    // 5, but FLOOR(2,7) is the floor of 2.7, so SQRT(16)+FLOOR(2,7) is 4 + 2 = 6. MOD cuts
    // decimals off, so 7.9 counts as 7 and gives 1, and it keeps the sign of the dividend.
    struct C {
        const char* f;
        double v;
    } cases[] = {
        {"7,5*2", 15},          {"5/2", 2.5},        {"MAX(2.5,3)", 3},      {"MIN(2.5,3)", 2.5},
        {"MAX(2,5)", 5},        {"MOD(7,3)", 1},     {"MOD(-7,3)", -1},      {"MOD(7.9,3)", 1},
        {"10-(2+3)", 5},        {"POWER(2,10)", 1024}, {"SQRT(16)+FLOOR(2,7)", 6}, {"MAX(MIN(1,2),MAX(3,MOD(9,5)))", 4},
        {"IIF(1>2,10,20)", 20}, {"SAYIYUVARLA(2.345,2)", 2.35}, {"SAYIYUVARLA(2,345;2)", -999},
        {"DAYSBETWEEN(45000,44990)", 10}, {"2 * 3 + 1", 7}, {"1,5+1,25", 2.75},
    };
    for (const C& c : cases) {
        // In this table -999 marks a formula that must raise; it is not a result to compare.
        if (c.v == -999) {
            EXPECT_THROW(num(c.f), pscript::ScriptError) << c.f;
            continue;
        }
        EXPECT_NEAR(num(c.f), c.v, 1e-12) << c.f << " -> " << ev.ProgramText().toStdString();
        EXPECT_TRUE(ev.ValidExpression()) << c.f;
    }
}

TEST_P(Evaluator, ValuesAreWrittenAsLiterals) {
    ev.AddValue(QStringLiteral("AD"), QStringLiteral("O'Brien"));
    ev.AddValue(QStringLiteral("TUTAR"), 12.5);
    ev.AddValue(QStringLiteral("ADET"), 3);
    ev.AddValue(QStringLiteral("NOT1"), QStringLiteral("satır1\r\nsatır2"));
    // A null without a type adds nothing, so BOS is missing from the list below. With a field
    // type, as further down, a null may get a default.
    ev.AddValue(QStringLiteral("BOS"), QVariant());
    EXPECT_EQ(ev.VarList(), QStringList({QStringLiteral("AD='O''Brien';"), QStringLiteral("TUTAR=12.5;"), QStringLiteral("ADET=3;"),
                                         QString::fromUtf8("NOT1='satır1'#13#10'satır2';")}));
    EXPECT_NEAR(num("TUTAR*ADET"), 37.5, 1e-12);
    // a memo's line break does not end the literal: the page's formulas still compile
    EXPECT_EQ(ev.Evaluate(QStringLiteral("IIF(ADET>2,NOT1,AD)"), QString(), false), QString::fromUtf8("satır1\r\nsatır2"));
    EXPECT_EQ(ev.Evaluate(QStringLiteral("IIF(1>2,'a','b')"), QStringLiteral("x"), false), QStringLiteral("b"));
    // Numbers turn into text with a decimal comma under both locales, while the literals in
    // VarList use a point.
    EXPECT_EQ(ev.Evaluate(QStringLiteral("TUTAR/2"), QStringLiteral("x"), false), QStringLiteral("6,25"));
    ev.AddValue(QStringLiteral("ad"), 7);
    // The filter is case-sensitive and looks for "AD=", so neither "ad=7;" nor "ADET=3;" matches;
    // only an old AD entry left behind would.
    EXPECT_EQ(ev.VarList().filter(QStringLiteral("AD=")).size(), 0) << "a name is replaced without regard to case";
    ev.RemoveValue(QStringLiteral("TUTAR"));
    EXPECT_THROW(num("TUTAR"), pscript::ScriptError);

    using FT = db::FieldType;
    ev.ValueClear();
    ev.AddValue(QStringLiteral("S"), QVariant(), FT::String);
    ev.AddValue(QStringLiteral("D"), QVariant(), FT::Date);
    ev.AddValue(QStringLiteral("I"), QVariant(), FT::Integer);
    // A null Boolean is dropped, unlike the null text, date and integer, which become '' and 0.
    // The list below therefore has no B.
    ev.AddValue(QStringLiteral("B"), QVariant(), FT::Boolean);
    // Dates are written as day numbers counted from 30 December 1899; 1 March 2024 is 45352, and
    // 45352 - 45342 gives the 10 days below.
    ev.AddValue(QStringLiteral("T"), QDate(2024, 3, 1), FT::Date);
    EXPECT_EQ(ev.VarList(), QStringList({QStringLiteral("S='';"), QStringLiteral("D=0;"), QStringLiteral("I=0;"), QStringLiteral("T=45352;")}));
    EXPECT_NEAR(num("DAYSBETWEEN(T,45342)"), 10, 0);
}

TEST_P(Evaluator, FailuresRaiseWithTheMessageAndPosition) {
    struct C {
        const char* f;
        bool upper;
        const char* message;
    } cases[] = {
        {"YOK*2", true, "[Hata] (3:17): Bilinmeyen tanımlayıcı: 'YOK'"},
        {"mod(7,3)", false, "[Hata] (3:17): İfade bekleniyordu"},
        {"", true, "[Hata] (3:1): Parametre sayısı hatalı: 'MathScriptSonuc'"},
        {"(1+2", true, "[Hata] (3:26): ')' bekleniyordu"},
        {"MOD(7,0)", true, "Sıfıra bölme (satır 3, sütun 17)"},
    };
    for (const C& c : cases) {
        // A good formula first resets the message and the valid flag, so the checks below cannot
        // pass on what the previous case left.
        ev.Evaluate(QStringLiteral("1"), 0.0L, true);
        try {
            ev.Evaluate(QString::fromUtf8(c.f), 5.0L, c.upper);
            ADD_FAILURE() << c.f << " gave a value";
        } catch (const pscript::ScriptError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.f << " / " << ev.ProgramText().toStdString();
        }
        EXPECT_EQ(ev.ErrorMessage(), QString::fromUtf8(c.message)) << c.f;
        EXPECT_FALSE(ev.ValidExpression()) << c.f;
    }
}

TEST_P(Evaluator, TablesAndCalcs) {
    db::MemDataSet cari;
    cari.addField("BAKIYE", db::FieldType::Float);
    cari.addField("KOD", db::FieldType::Integer);
    cari.addField("ADI", db::FieldType::String, 20);
    cari.addField("BORC", db::FieldType::Float);
    cari.open();
    // BORC is null on purpose: it serves the undefined-name case and is later the target that
    // CalcC fills.
    cari.appendRecord({150.0, 7, QStringLiteral("x"), QVariant()});
    ev.AddDataSet({&cari}, {QStringLiteral("CARI")});
    // DB(CARI.BAKIYE) is read as the variable CARI_BAKIYE, holding the current record's 150, hence
    // 300.
    EXPECT_NEAR(num("DB(CARI.BAKIYE)*2"), 300, 0);
    EXPECT_TRUE(ev.VarList().contains(QStringLiteral("CARI_BAKIYE=150;")));
    EXPECT_NEAR(num("DB(CARI.KOD)+DB(CARI.BAKIYE)"), 157, 0);

    // The dot in A.X becomes an underscore and case is ignored, so a_x finds it: 2 * 4.5 = 9.
    // Names and values go in pairs; the next call has one name and no value and must raise.
    EXPECT_NEAR(static_cast<double>(ev.CalcA(QStringLiteral("a_x*b_y"), {QStringLiteral("A.X"), QStringLiteral("B_Y")}, {2, 4.5}, 0)), 9, 0);
    EXPECT_THROW(ev.CalcA(QStringLiteral("1"), {QStringLiteral("A")}, {}, 0), pscript::ScriptError);
    EXPECT_NEAR(static_cast<double>(ev.CalcB(QStringLiteral("CARI_BAKIYE + CARI_KOD"), {&cari}, {QStringLiteral("CARI")}, 0)), 157, 0);
    // a null numeric field leaves its name undefined
    try {
        ev.CalcB(QStringLiteral("CARI_BORC + 1"), {&cari}, {QStringLiteral("CARI")}, 0);
        ADD_FAILURE();
    } catch (const pscript::ScriptError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Bilinmeyen tanımlayıcı: 'CARI_BORC'"))) << e.message().toStdString();
    }
    EXPECT_THROW(ev.CalcB(QStringLiteral("1"), {&cari}, {}, 0), pscript::ScriptError);
    ev.CalcC(QStringLiteral("CARI_BAKIYE / 3"), cari.fieldByName("BORC"), {&cari}, {QStringLiteral("CARI")}, 0);
    // CalcC puts 150 / 3 = 50 into the field and leaves the record in edit state, so posting it is
    // up to the caller.
    EXPECT_EQ(cari.state(), db::DataSetState::Edit);
    EXPECT_NEAR(cari.fieldByName("BORC").asFloat(), 50, 1e-12);
    // Only the first dot is replaced, the one between table and field.
    EXPECT_EQ(ev.ReplaceTableName(QStringLiteral("A.B.C")), QStringLiteral("A_B.C"));
    ev.SetTableChar(QLatin1Char('#'));
    EXPECT_EQ(ev.ReplaceTableName(QStringLiteral("A.B")), QStringLiteral("A#B"));
}

INSTANTIATE_TEST_SUITE_P(Locales, Evaluator, ::testing::Values(QLocale::Turkish, QLocale::English));
