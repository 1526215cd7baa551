/*
 * Checks a time edit that holds the time as a fraction of a day, so noon is 0.5, with 1.0 standing
 * for a blank field. Normalize is then tried on half-typed input.
 */
#include "ui/controls/ZtTimeEdit.h"

#include <gtest/gtest.h>

TEST(ZtTimeEdit, BlankHourIsNoTime) {
    TZtTimeEdit e;
    EXPECT_EQ(e.Time(), 1.0);
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(e.GetDate(), 0);
    e.SetTime(0.5);
    EXPECT_EQ(e.displayText(), "12:00");
    EXPECT_DOUBLE_EQ(e.Time(), 0.5);
    EXPECT_DOUBLE_EQ(e.GetDate(), 0.5);
    e.SetTimeFormat(AtfSSDDSS);
    EXPECT_EQ(e.displayText(), "12:00:00");
    e.SetTime(1.0);
    EXPECT_TRUE(e.IsEmpty());
    // 09:05:07 is 32707 seconds out of 86400.
    e.SetTime((9 * 3600 + 5 * 60 + 7) / 86400.0);
    EXPECT_EQ(e.displayText(), "09:05:07");
}

TEST(ZtTimeEdit, LeavingNormalisesTheFields) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"7 :30", "00:30"}, // "70" is above 23
        {" 7:30", "07:30"},
        {"08:  ", "08:00"},
        {"08:75", "08:00"},
        {"08: 5", "08:05"},
        {"1 :2 ", "10:20"},
        {"  :30", "__:__"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        TZtTimeEdit e;
        // Spaces in the table become the field's blank character: "1 :2 " is set as "1_:2_" and
        // ends as 10:20.
        e.setText(QString::fromLatin1(k.typed).replace(QLatin1Char(' '), QLatin1Char('_')));
        e.Normalize();
        EXPECT_EQ(e.displayText(), QString::fromLatin1(k.shown));
    }
}
