/*
 * Checks that the combo box's value is the FieldList entry at the chosen index, and empty when
 * nothing is chosen or the index lies past that list.
 */
#include "ui/controls/ZtLangComboBox.h"

#include <gtest/gtest.h>

TEST(ZtLangComboBox, ValueFollowsTheChosenItem) {
    TZtLangComboBox c;
    c.addItems({QStringLiteral("Kodu"), QStringLiteral("Adı"), QStringLiteral("Boş")});
    c.FieldList = {QStringLiteral("CARI.CARIKODU"), QStringLiteral("CARI.CARIADI")};
    c.setCurrentIndex(-1);
    EXPECT_EQ(c.GetValue(), QString()) << "no item chosen";
    c.setCurrentIndex(1);
    EXPECT_EQ(c.GetValue(), QStringLiteral("CARI.CARIADI"));
    c.setCurrentIndex(2);
    EXPECT_EQ(c.GetValue(), QString()) << "an item without a value";
}
