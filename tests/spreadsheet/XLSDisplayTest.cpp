/*
 * Checks the text shown for a cell, made from its value, its number format index and an optional
 * format text. Separators and date forms come from the default QLocale, which is shared by the
 * whole process, so each test sets it first. The Turkish tests put the C locale back at the end.
 * Finally, a reused CellText is compared with single displayText calls.
 */
#include "spreadsheet/XLSDisplay.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <vector>

using namespace xls;
using namespace xls::display;

TEST(XlsDisplay, NumbersDatesAndTexts) {
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(displayText(XLSValue::fromDouble(1.5), 0, {}), "1.5");
    EXPECT_EQ(displayText(XLSValue::fromDouble(0.256), 10, {}), "25.60%");
    // A negative number takes the second section, whose parentheses replace the minus sign.
    EXPECT_EQ(displayText(XLSValue::fromDouble(-5), 37, "(#,##0_);(#,##0)"), "(5)");
    EXPECT_EQ(displayText(XLSValue::fromDouble(3.25), 12, {}), "3 1/4");
    // A whole number has no fraction to show, but the space before it stays.
    EXPECT_EQ(displayText(XLSValue::fromDouble(2), 12, {}), "2 ");
    // Format 46 counts hours past a full day: 1.5 days are 36 hours.
    EXPECT_EQ(displayText(XLSValue::fromDateSerial(1.5), 46, {}), "36:00:00");
    EXPECT_EQ(displayText(XLSValue::fromDouble(1234.567), 164, "#,##0.00"), "1,234.57");
    // The colour in brackets selects no character and leaves the text alone.
    EXPECT_EQ(displayText(XLSValue::fromDouble(7), 164, "[Red]0"), "7");
    EXPECT_EQ(displayText(XLSValue::fromString("metin"), 2, {}), "metin");
    // A date shows in the locale's short form, whatever number format the cell has.
    EXPECT_EQ(displayText(XLSValue::fromDate(QDate(2024, 3, 5)), 2, {}), "5 Mar 2024");
    EXPECT_EQ(displayText(XLSValue::fromDate(QDate(2024, 3, 5)), 14, {}), "5 Mar 2024");
    EXPECT_EQ(formatClass("General"), "general");
    EXPECT_EQ(formatClass("@"), "text");
    EXPECT_EQ(formatClass("dd.mm.yyyy"), "date");
    EXPECT_EQ(formatClass("0.00"), "double");
    EXPECT_EQ(formatClass("0"), "integer");
}

TEST(XlsDisplay, TurkishLocaleSeparatorsAndDates) {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(displayText(XLSValue::fromDouble(1234.5), 164, "#,##0.00"), "1.234,50");
    EXPECT_EQ(displayText(XLSValue::fromDouble(0.5), 2, {}), "0,50");
    const QString d = displayText(XLSValue::fromDate(QDate(2024, 3, 5)), 14, {});
    EXPECT_EQ(d, "5.03.2024");
    // The whole part of the serial is the day, the .5 is noon; format 20 shows only the time.
    EXPECT_EQ(displayText(XLSValue::fromDateSerial(45356.5), 20, {}), "12:00");
    // Reached even after a failed check, because EXPECT does not leave the test as ASSERT would.
    QLocale::setDefault(QLocale::c());
}

// One text maker serves many values of its format: each value gets the text it gets
// alone, whatever sign, kind or section the values before it had.
TEST(XlsDisplay, OneTextMakerGivesEachValueItsOwnText) {
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    // Signs, kinds and sizes alternate so that anything kept from one value would show in the
    // next. -0.004 is there because it rounds to zero at two decimals.
    const std::vector<XLSValue> values = {
        XLSValue::fromDouble(1234.5),  XLSValue::fromDouble(-1234.5), XLSValue::fromInt64(0),
        XLSValue::fromDouble(-0.004),  XLSValue::fromDouble(3.25),    XLSValue::fromDouble(-3.25),
        XLSValue::fromInt64(98765432), XLSValue::fromString("metin"), XLSValue::fromBool(true),
        XLSValue::fromDate(QDate(2024, 3, 5)), XLSValue::null(), XLSValue::fromDouble(1e17),
        XLSValue::fromDouble(-7)};
    // Indexes below 164 are built in and need no text; from 164 on the format text has to be
    // given.
    const std::vector<std::pair<int, QString>> formats = {
        {0, {}},   {1, {}},  {2, {}},  {3, {}},  {4, {}},  {9, {}},  {10, {}}, {11, {}}, {12, {}}, {13, {}},
        {14, {}},  {37, {}}, {38, {}}, {39, {}}, {40, {}}, {5, {}},  {8, {}},  {41, {}}, {44, {}}, {48, {}},
        {164, "#,##0.00;[Red]-#,##0.00"}, {164, "0.0%;(0.0%)"}, {164, "# ?/8"}, {164, "\"TL\" #,##0_-"},
        {164, "0.00E+00"}, {164, "dd.mm.yyyy"}, {164, "@"}};
    for (const auto& [ifmt, text] : formats) {
        CellText make(ifmt, text);
        // The second pass runs the first values again after all the others, so leftovers from the
        // end of the list are caught too.
        for (int pass = 0; pass < 2; ++pass)
            for (const XLSValue& v : values)
                EXPECT_EQ(make(v), displayText(v, ifmt, text)) << ifmt << " " << text.toStdString();
    }
    QLocale::setDefault(QLocale::c());
}
