// The drop-down edits' item loading from a query and the check-list edit's
// scrolling text.
#include "platform/db/SqlQuery.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"
#include "tests/ui/controls/CheckEdit.h"
#include "ui/controls/ZtComboEditBase.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {

// Gives a test a committed table of three currencies, keyed 1 to 3. The third name, "Dolar, ABD",
// holds a comma, so item texts that were split on commas would show up as wrong counts.
class ItemsDb : public testdb::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        DB_VERIFY(conn->execute("CREATE TABLE T_DOVIZ (BLKODU INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(30), "
                                "KODU VARCHAR(5))"));
        // The table is committed before the inserts, so they start with its definition already in
        // place.
        conn->defaultTransaction().commit();
        for (QVariantList r : {QVariantList{1, "Türk Lirası", "TL"}, QVariantList{2, "Avro", "EUR"},
                               QVariantList{3, "Dolar, ABD", "USD"}})
            DB_VERIFY(conn->execute("INSERT INTO T_DOVIZ VALUES (?, ?, ?)", r));
        conn->defaultTransaction().commitRetaining();
    }
    std::unique_ptr<db::SqlQuery> query(const QString& sql) {
        auto q = std::make_unique<db::SqlQuery>(*conn);
        q->setSql(sql);
        // The lambda returns void, so a check macro that leaves with a bare return still compiles
        // inside a function returning a pointer. Such a return ends just the lambda, and q is
        // handed back either way.
        [&] { DB_VERIFY(q->open()); }();
        return q;
    }
};

const QString kA = QStringLiteral("Birinci uzun seçenek"), kB = QStringLiteral("İkinci uzun seçenek");

} // namespace

// An old item is checked before the load, so there is a check for the load to drop. The load
// replaces texts and values from two columns, keeping them paired by position.
TEST_F(ItemsDb, CheckListEditLoadsEveryRecordAndDropsTheChecks) {
    CheckEdit e;
    e.SetZT_Items({"Eski"});
    e.SetZT_Values({"X"});
    // The checked value is a list of quoted values. 'X' is the first value, so the text shows the
    // first item, "Eski".
    e.ZT_SetCheckedValue("'X'");
    ASSERT_EQ(e.text(), "Eski");
    auto q = query("SELECT ADI, KODU FROM T_DOVIZ ORDER BY BLKODU");
    q->next();  // the walk starts from the first record wherever the cursor stands
    e.ZT_ItemsYukle(*q, "ADI", "KODU");
    EXPECT_EQ(e.ZT_Items(), (QStringList{"Türk Lirası", "Avro", "Dolar, ABD"}));
    EXPECT_EQ(e.ZT_Values(), (QStringList{"TL", "EUR", "USD"}));
    EXPECT_EQ(e.CheckList()->count(), 3) << "the items are in the list";
    EXPECT_EQ(e.ZT_GetCheckedValue(), "");
    EXPECT_EQ(e.text(), "");
    // USD is the third value and picks the third item. Its comma is plain text and does not make
    // two items of it.
    e.ZT_SetCheckedValue("'USD'");
    EXPECT_EQ(e.text(), "Dolar, ABD");
    EXPECT_THROW(e.ZT_ItemsYukle(*q, "ADI", "YOK"), db::Error) << "a missing column reaches the caller";
}

// Unlike the check list, the combo keeps its value over a load, even when the value is no longer
// in the new list.
TEST_F(ItemsDb, ComboEditLoadsEveryRecordAndKeepsItsValue) {
    QWidget w;
    // The edit is a child of w, which frees it at the end of the test.
    auto& e = *new TZtComboEditBase(&w);
    e.SetZT_Items({"Eski"});
    e.SetZT_Values({"X"});
    e.ZT_SetValue("X");
    auto q = query("SELECT ADI, BLKODU FROM T_DOVIZ WHERE BLKODU > 1 ORDER BY BLKODU");
    w.show();
    e.DropDown();
    // The load comes while the list is dropped down. The integer key column arrives as strings, so
    // records 2 and 3 give "2" and "3".
    e.ZT_ItemsYukle(*q, "ADI", "BLKODU");
    EXPECT_FALSE(e.PopupForm()->isVisible()) << "new items close the drop-down";
    EXPECT_EQ(e.ZT_Items(), (QStringList{"Avro", "Dolar, ABD"}));
    EXPECT_EQ(e.ZT_Values(), (QStringList{"2", "3"}));
    EXPECT_EQ(e.PopupList()->count(), 2);
    EXPECT_EQ(e.ZT_GetValue(), "X") << "nothing is re-applied";
    e.ZT_SetValue("3");
    EXPECT_EQ(e.text(), "Dolar, ABD");
    // An empty result clears both lists; the former two items do not linger.
    auto empty = query("SELECT ADI, BLKODU FROM T_DOVIZ WHERE BLKODU < 0");
    e.ZT_ItemsYukle(*empty, "ADI", "BLKODU");
    EXPECT_TRUE(e.ZT_Items().isEmpty());
    EXPECT_EQ(e.PopupList()->count(), 0);
}

TEST(ZtLangEditBase, CheckedTextWiderThanTheEditScrollsToItsEndAndBack) {
    CheckEdit e;
    // At this width the short item fits and the two long ones joined do not, which the checks
    // below depend on.
    e.resize(120, 24);
    e.show();
    e.SetZT_Items({"Kısa", kA, kB});
    e.SetZT_Values({"1", "2", "3"});
    ASSERT_TRUE(e.ZT_AnimationActive());
    ASSERT_TRUE(e.AnimTimer());
    EXPECT_EQ(e.AnimTimer()->interval(), 100);
    e.ZT_SetCheckedValue("'1'");
    EXPECT_FALSE(e.AnimTimer()->isActive()) << "a text that fits stands still";
    e.ZT_SetCheckedValue("'2','3'");
    const QString full = kA + "," + kB;
    EXPECT_EQ(e.text(), full);
    ASSERT_TRUE(e.AnimTimer()->isActive());

    const QFontMetrics fm(e.font());
    // This must equal the room the control itself reckons with, otherwise k below ends at another
    // character than the scroll does.
    const int w = e.width() - e.ButtonWidth() - 10;
    // Forward: each step shows the text from one character further while that rest is wider.
    int k = 0;
    // If the rest from character 6 is the first to fit, k ends at 5 and the text stands at
    // full.mid(5). The steps are called by hand, and with no event loop running the real timer
    // adds none.
    while (fm.horizontalAdvance(full.mid(k + 1)) > w) {
        e.AnimTimerTimer();
        ++k;
        ASSERT_EQ(e.text(), full.mid(k)) << k;
    }
    // The backward checks read from k - 2, which must not fall below zero.
    ASSERT_GT(k, 2);
    // The offset goes on to the end of the text while the display stands. With 40 characters and k
    // at 25 that takes 15 steps.
    for (int i = k + 1; i <= full.size(); ++i) {
        e.AnimTimerTimer();
        EXPECT_EQ(e.text(), full.mid(k)) << "the rest fits: the text stands until the end";
    }
    // Backward: the window moves back one character a step.
    e.AnimTimerTimer();
    EXPECT_EQ(e.text(), full.mid(k - 1, full.size()));
    e.AnimTimerTimer();
    // The length does not cut anything off: k is at least 3, so the start is at least 1, and 39
    // more characters reach the end of the 40.
    EXPECT_EQ(e.text(), full.mid(k - 2, full.size() - 1));
    // The cap makes a text that does not come back fail the check below instead of looping for
    // ever.
    int steps = 0;
    while (e.text() != full && steps++ < full.size()) e.AnimTimerTimer();
    EXPECT_EQ(e.text(), full) << "back at the start the whole text shows";
    // Once the offset has run out the scroll starts forward again.
    steps = 0;
    while (e.text() != full.mid(1) && steps++ < 2 * full.size()) e.AnimTimerTimer();
    EXPECT_EQ(e.text(), full.mid(1));

    e.ZT_SetCheckedValue("'1'");
    EXPECT_EQ(e.text(), "Kısa");
    EXPECT_FALSE(e.AnimTimer()->isActive()) << "the timer stops when the text fits again";
}

TEST(ZtLangEditBase, FocusShowsTheWholeTextAndSwitchingOffStopsTheScroll) {
    QWidget w;
    auto* other = new QLineEdit(&w);
    auto& e = *new CheckEdit(&w);
    e.setGeometry(0, 30, 120, 24);
    e.SetZT_Items({kA, kB});
    e.SetZT_Values({"1", "2"});
    w.show();
    w.activateWindow();
    // The activation has to be processed first, as a control has the focus only in an active
    // window.
    QApplication::processEvents();
    other->setFocus();
    e.ZT_SetCheckedValue("'1','2'");
    const QString full = kA + "," + kB;
    e.AnimTimerTimer();
    e.AnimTimerTimer();
    ASSERT_EQ(e.text(), full.mid(2));
    e.setFocus();
    ASSERT_TRUE(e.hasFocus());
    e.AnimTimerTimer();
    EXPECT_EQ(e.text(), full) << "with the focus the whole text shows";
    other->setFocus();
    e.AnimTimerTimer();
    // Had the offset survived the focus, this step would show the text from a later character than
    // the second.
    EXPECT_EQ(e.text(), full.mid(1)) << "the scroll starts again from the start";
    e.SetZT_AnimationActive(false);
    EXPECT_FALSE(e.AnimTimer());
    EXPECT_EQ(e.text(), full);
    // The values are given in reverse, yet the text keeps the order of the item list.
    e.ZT_SetCheckedValue("'2','1'");
    EXPECT_EQ(e.text(), full);
    e.SetZT_AnimationActive(true);
    e.ZT_SetCheckedValue("'1','2'");
    EXPECT_TRUE(e.AnimTimer()->isActive());
}
