// Combo boxes, drop-down edits and string lists filled from real queries; column letters.
#include "tests/core/general/GenelDb.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

// A drop-down edit: Items and Values as properties.
class DropEdit : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Items MEMBER Items)
    Q_PROPERTY(QStringList Values MEMBER Values)
public:
    // The fill routines get the edit as an object and reach these lists through the properties
    // declared above, so the property names are part of the contract.
    QStringList Items, Values;
};

// Adds a small unit table to the database of the base fixture. Sorted by KODU the rows are Adet,
// Kilogram, Şişe, the order the tests expect.
class ComboDb : public GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        DB_VERIFY(c.execute("CREATE TABLE BIRIM (ADI VARCHAR(20), KODU VARCHAR(5))"));
        // Firebird lets statements use a new table only after its creation is committed, so this
        // commit has to come before the inserts.
        c.Transaction().commitRetaining();
        DB_VERIFY(c.execute("INSERT INTO BIRIM VALUES ('Adet', 'AD')"));
        DB_VERIFY(c.execute("INSERT INTO BIRIM VALUES ('Kilogram', 'KG')"));
        DB_VERIFY(c.execute("INSERT INTO BIRIM VALUES ('Şişe', 'SS')"));
        c.Transaction().commitRetaining();
    }
    static QStringList items(const QComboBox& b) {
        QStringList r;
        for (int i = 0; i < b.count(); ++i) r << b.itemText(i);
        return r;
    }
};

// The old entries of combo and list are dropped first, and the flag adds a blank of one space in
// front.
TEST_F(ComboDb, ComboGetsTheFirstColumnAndTheListTheSecondOncePerCombo) {
    QComboBox a, b;
    a.addItem(QStringLiteral("eski"));
    QStringList values{QStringLiteral("eski")};
    g.ComboVeriAktar(c, QStringLiteral("SELECT ADI, KODU FROM BIRIM ORDER BY KODU"), &values, true, {&a, &b});
    EXPECT_EQ(items(a), (QStringList{" ", "Adet", "Kilogram", "Şişe"}));
    EXPECT_EQ(items(b), items(a));
    // The list is shared by all combos and filled again for each: a blank and three codes make 4
    // entries, and two combos make 8. An index in one combo is therefore not an index in this
    // list.
    EXPECT_EQ(values, (QStringList{" ", " ", "AD", "AD", "KG", "KG", "SS", "SS"}));
    // A null list is allowed, and without the flag no blank is added, leaving the one matching
    // row.
    g.ComboVeriAktar(c, QStringLiteral("SELECT ADI FROM BIRIM WHERE KODU = 'KG'"), nullptr, false, {&a});
    EXPECT_EQ(items(a), QStringList{"Kilogram"});
}

TEST_F(ComboDb, DropDownEditsGetItemsAndValues) {
    DropEdit e;
    e.Items = QStringList{"eski"};
    g.ComboVeriAktarB(c, QStringLiteral("SELECT ADI FROM BIRIM ORDER BY KODU"), {&e});
    EXPECT_EQ(e.Items, (QStringList{"Adet", "Kilogram", "Şişe"}));
    EXPECT_EQ(e.Values, e.Items) << "one column: equal items and values";
    // With two columns the second one supplies Values, and the blank goes into both lists so that
    // their indexes stay in step.
    g.ComboVeriAktarC(c, QStringLiteral("SELECT ADI, KODU FROM BIRIM ORDER BY KODU"), true, {&e});
    EXPECT_EQ(e.Items, (QStringList{"", "Adet", "Kilogram", "Şişe"})) << "an empty text, not a space";
    EXPECT_EQ(e.Values, (QStringList{"", "AD", "KG", "SS"}));
}

TEST_F(ComboDb, StringListsGetOneColumnEach) {
    QStringList names{"x"}, codes, third{"y"};
    g.StringsVeriAktar(c, QStringLiteral("SELECT ADI, KODU FROM BIRIM ORDER BY KODU"), true, {&names, &codes, &third});
    EXPECT_EQ(names, (QStringList{"", "Adet", "Kilogram", "Şişe"}));
    EXPECT_EQ(codes, (QStringList{"", "AD", "KG", "SS"}));
    // The old "y" is gone and the blank was still added, so a list without a column is cleared
    // like the others.
    EXPECT_EQ(third, QStringList{""}) << "the query has no third column";
    EXPECT_ANY_THROW(g.StringsVeriAktar(c, QStringLiteral("SELECT NOPE FROM BIRIM"), false, {&names}));
    // The lists are emptied before the query runs, so a failing query loses the old contents.
    EXPECT_TRUE(names.isEmpty());
}

// The running maximum already includes the margin of 40. If the texts measure 60 and 67, the first
// stores 100, and 67 does not exceed 100, so the result is 100 and not 107.
TEST(ComboHelpers, DropDownWidthComparesWithTheStoredMargin) {
    QDialog form;
    QComboBox combo(&form);
    const QString a = QStringLiteral("Kilogram"), b = QStringLiteral("Kilogramm");
    const int wa = TZtGenelCmp::GetTextWidth(&form, a), wb = TZtGenelCmp::GetTextWidth(&form, b);
    // The two checks guard the premise: the second text must be wider than the first, but by less
    // than the margin, whatever font is in use.
    ASSERT_GT(wb, wa);
    ASSERT_LT(wb, wa + 40);
    combo.addItems({a, b});
    TZtGenelCmp::ComboBoxAutoDropDownWidht(&combo);
    EXPECT_EQ(combo.view()->minimumWidth(), wa + 40) << "the second item is not wider than the stored width";
    const QString wide = QStringLiteral("Kilogram Kilogram Kilogram");
    combo.addItem(wide);
    TZtGenelCmp::ComboBoxAutoDropDownWidht(&combo);
    EXPECT_EQ(combo.view()->minimumWidth(), TZtGenelCmp::GetTextWidth(&form, wide) + 40);
}

TEST(ComboHelpers, StaffComboHasABlankAndTheUserFirst) {
    TZtGenelCmp g;
    g.Server_UserList = QStringList{"AHMET", "AYSE"};
    g.DBUserName = QStringLiteral("SYSDBA");
    QComboBox combo;
    // The null entry has to be skipped. The other combo gets the blank, the database user and the
    // two listed users, which makes 4.
    g.PersonelComboYukle({&combo, nullptr});
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), QStringLiteral(" "));
    EXPECT_EQ(combo.itemText(1), QStringLiteral("SYSDBA"));
    EXPECT_EQ(combo.itemText(3), QStringLiteral("AYSE"));
}

// Counting has no zero digit: 26 is Z and 27 is AA. 702 is 26*26 + 26, so ZZ, and 703 is 676 + 26
// + 1, so AAA. The value 0 has no letter and gives an empty text.
TEST(ComboHelpers, SpreadsheetColumnLetters) {
    const std::pair<int, const char*> cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},  {52, "AZ"},
                                                 {53, "BA"}, {676, "YZ"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [index, letters] : cases) EXPECT_EQ(TZtGenelCmp::GridCollNameBul(index), letters) << index;
    EXPECT_EQ(TZtGenelCmp::GridCollNameBul(0), QString());
}

TEST(ComboHelpers, AssignObjectCopiesNamedPropertiesAndStopsAtAMissingOne) {
    TZtGenelCmp g;
    QComboBox src, dst, dst2;
    src.setEditable(true);
    src.setMaxVisibleItems(3);
    EXPECT_TRUE(g.AssignObject(&src, {"editable", "maxVisibleItems"}, false, {&dst, &dst2}));
    EXPECT_TRUE(dst2.isEditable());
    EXPECT_EQ(dst2.maxVisibleItems(), 3);
    QComboBox dst3;
    // Names are handled in order and the first unknown one ends the copying, so editable, which
    // comes after it, is not copied.
    EXPECT_FALSE(g.AssignObject(&src, {"nope", "editable"}, false, {&dst3}));
    EXPECT_FALSE(dst3.isEditable());
}

} // namespace

#include "ZtGenelComboTest.moc"
