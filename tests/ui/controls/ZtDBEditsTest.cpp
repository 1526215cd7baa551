/*
 * Tests the data-bound time edit, list edit, button edit, value combo and check list on one record
 * set, plus the unbound check list. Each bound control translates between what it shows and what
 * the field stores, such as a list text and its code, or checks and a separated string. Some write
 * at once when a choice is made, while typed text waits for DoExit. Tests that leave an edit open
 * cancel it before they go on, so that the next step starts from the stored record.
 */
#include "KartFixture.h"
#include "ui/controls/ZtCheckListBox.h"
#include "ui/controls/ZtDBBtnEdit.h"
#include "ui/controls/ZtDBComboBox.h"
#include "ui/controls/ZtDBTimeEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

namespace {

using DBEditsTest = KartTest;

TEST_F(DBEditsTest, TimeEditKeepsTheDateOfATimestampAndClearsAnEmptyText) {
    TZtDBTimeEdit t;
    t.SetDataSource(&src);
    t.SetDataField("ZAMAN");
    EXPECT_EQ(t.text(), QStringLiteral("10:00"));
    EXPECT_TRUE(t.isReadOnly());  // until the dataset edits
    t.setFocus();
    t.selectAll();
    QTest::keyClicks(&t, "1130");
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    t.DoExit();
    q->post();
    // Only the time part was typed, so the day of the stored timestamp stays: 5 March 2024 goes
    // from 10:00 to 11:30.
    EXPECT_EQ(stored("ZAMAN").toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(11, 30)));
    q->edit();
    t.setText(QString());
    // A line edit does not report setText as an edit by the user, so the change is reported to the
    // link by hand before DoExit writes it.
    t.FDataLink.modify();
    t.DoExit();
    EXPECT_TRUE(q->fieldByName("ZAMAN").isNull());
    q->cancel();

    // a TIME field takes the time alone; a null timestamp gets day zero
    TZtDBTimeEdit s;
    s.SetDataSource(&src);
    s.SetDataField("SAAT");
    EXPECT_EQ(s.text(), QStringLiteral("08:15"));
    // On the next record both fields are null. The first edit then has no date to keep, so 07:00
    // is stored with 30 December 1899.
    q->next();
    s.selectAll();
    QTest::keyClicks(&s, "0945");
    s.DoExit();
    EXPECT_EQ(q->fieldByName("SAAT").value().toTime(), QTime(9, 45));
    t.selectAll();
    QTest::keyClicks(&t, "0700");
    t.DoExit();
    EXPECT_EQ(q->fieldByName("ZAMAN").asDateTime(), QDateTime(QDate(1899, 12, 30), QTime(7, 0)));
}

TEST_F(DBEditsTest, TStoresNowUnlessTheLinkIsReadOnly) {
    const QDateTime now(QDate(2026, 1, 2), QTime(13, 14, 0));
    // Replaces the clock with a fixed time. The lambda refers to a local variable, so the last
    // line puts the real clock back before that variable goes.
    TZtDBTimeEdit::Simdi = [&] { return now; };
    TZtDBTimeEdit t;
    t.SetDataSource(&src);
    t.SetDataField("ZAMAN");
    // The key is tried in browse state and again with the record already open, because a dataset
    // in edit state must not lift the control's own read-only setting.
    for (const bool editing : {false, true}) {
        t.SetReadOnly(true);
        if (editing) q->edit();
        QTest::keyClick(&t, Qt::Key_T);
        EXPECT_EQ(q->fieldByName("ZAMAN").asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(10, 0))) << editing;
        EXPECT_EQ(q->state(), editing ? db::DataSetState::Edit : db::DataSetState::Browse);
        q->cancel();
    }
    t.SetReadOnly(false);
    // The same key on a writable link opens the record by itself and stores date and time, though
    // the edit shows 13:14 alone.
    QTest::keyClick(&t, Qt::Key_T);
    EXPECT_EQ(q->fieldByName("ZAMAN").asDateTime(), now);
    EXPECT_EQ(t.text(), QStringLiteral("13:14"));
    q->cancel();
    TZtDBTimeEdit::Simdi = [] { return QDateTime::currentDateTime(); };
}

TEST_F(DBEditsTest, ListEditShowsAnUnknownValueRawAndStoresTheChosenValue) {
    TZtDBComboEdit e;
    e.SetZT_Items({"Nakit", "Kredi Kartı"});
    e.SetZT_Values({"0", "1"});
    e.SetDataSource(&src);
    e.SetDataField("TUR");
    EXPECT_EQ(e.text(), QStringLiteral("Kredi Kartı"));
    e.ZT_SetValue("0");
    // Setting the value writes the field directly, with no DoExit between.
    EXPECT_EQ(q->fieldByName("TUR").asInteger(), 0);
    q->post();
    EXPECT_EQ(stored("TUR").toInt(), 0);
    q->edit();
    q->fieldByName("TUR").setAsInteger(7);
    // 7 is not among the values, so there is no item text to show and the number itself appears.
    EXPECT_EQ(e.text(), QStringLiteral("7"));
    q->cancel();
}

TEST_F(DBEditsTest, ButtonEditButtonWidthAndPaste) {
    TZtDBBtnEdit e;
    e.resize(200, 24);
    e.SetDataSource(&src);
    e.SetDataField("ADI");
    int clicks = 0;
    e.OnBtnClick = [&](QObject* s) {
        EXPECT_EQ(s, &e);
        ++clicks;
    };
    e.ZtWinButton()->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(e.ZtWinButton()->objectName(), QStringLiteral("EditButton"));
    // Widths 0 and 1 both hide the button and free the right margin. From 2 upwards the button
    // shows, and the text margin equals its width, so text does not run under it.
    for (const int w : {0, 1, 2, 30}) {
        e.SetButtonWidth(w);
        EXPECT_EQ(e.ZtWinButton()->isVisibleTo(&e), w > 1) << w;
        EXPECT_EQ(e.textMargins().right(), w > 1 ? w : 0) << w;
    }
    e.selectAll();
    // A paste counts as an edit by the user: it opens the record, replaces the selection and joins
    // the two lines to "Ayva".
    e.Paste("Ay\r\nva");
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    EXPECT_EQ(e.text(), QStringLiteral("Ayva"));
    e.DoExit();
    EXPECT_EQ(q->fieldByName("ADI").asString(), QStringLiteral("Ayva"));
    q->cancel();
    e.ZtWinButton()->SetGlyphKind(gkDefault);
    EXPECT_FALSE(e.ZtWinButton()->icon().isNull());
}

TEST_F(DBEditsTest, ValueComboStoresValuesAndWarnsOfOutsideOnes) {
    TZtDBComboBox c;
    c.addItems({"Nakit", "Kredi Kartı"});
    c.SetEnableValues(true);
    c.SetValues({"0", "1"});
    c.OutItemControl = true;
    c.SetDataSource(&src);
    c.SetDataField("TUR");
    EXPECT_FALSE(c.isEditable());
    EXPECT_EQ(c.currentIndex(), 1);
    int changes = 0;
    c.OnDataChange = [&](QObject*) { ++changes; };
    c.setCurrentIndex(0);
    emit c.activated(0);  // the user's choice
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    EXPECT_EQ(q->fieldByName("TUR").asInteger(), 0);
    EXPECT_EQ(changes, 1);
    q->post();
    EXPECT_EQ(stored("TUR").toInt(), 0);

    q->edit();
    q->fieldByName("TUR").setAsInteger(5);  // in neither list
    // With no matching entry the index is -1, so the outside value and its colour, red by default,
    // are kept apart from the list.
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.FValue(), QStringLiteral("5"));
    EXPECT_EQ(c.FColor(), QColor(255, 0, 0));
    // The hook gets the text and the colour by reference and may change both; here 5 becomes ?5
    // and red becomes blue.
    c.OutValueControl = [](QString& v, QColor& col) {
        v = "?" + v;
        col = Qt::blue;
    };
    c.RefreshData();
    EXPECT_EQ(c.FValue(), QStringLiteral("?5"));
    c.resize(150, 24);
    // Paints the combo into an image and searches it for one pure blue pixel, which proves that
    // the hook's colour reaches the screen and not just the property.
    const QImage img = c.grab().toImage();
    bool blue = false;
    for (int x = 0; x < img.width() && !blue; ++x)
        for (int y = 0; y < img.height() && !blue; ++y) blue = img.pixelColor(x, y) == QColor(Qt::blue);
    EXPECT_TRUE(blue);
    c.OutValueControl = nullptr;

    // an empty value takes the first empty entry
    c.SetValues({"0", "", "1"});
    c.clear();
    c.addItems({"Nakit", "-", "Kredi"});
    q->fieldByName("TUR").clear();
    EXPECT_EQ(c.currentIndex(), 1);
    // no index change while redraw is off
    c.setUpdatesEnabled(false);
    c.SetItemIndex(2);
    EXPECT_EQ(c.currentIndex(), 1);
    c.setUpdatesEnabled(true);
    c.SetItemIndex(2);
    EXPECT_EQ(c.currentIndex(), 2);
    q->cancel();
}

TEST(CheckListTest, CheckedValuesAsText) {
    TZtCheckListBox l;
    l.AddItems({"Cari", "Kasa", "Stok"});
    EXPECT_EQ(l.GetChecked(","), QString());
    EXPECT_EQ(l.Zt_CheckedValues(), QString());
    l.SetCheckedItem(0, true);
    l.SetCheckedItem(2, true);
    // This form ends every value with a comma, the last one too, while GetChecked puts the
    // separator between values.
    EXPECT_EQ(l.Zt_CheckedValues(), QStringLiteral("Cari,Stok,"));  // no values: the texts
    l.SetValues({"C", "K", "S"});
    // A blank as separator gives a comma; the bar in the next line is used as it is.
    EXPECT_EQ(l.GetChecked(" "), QStringLiteral("C,S"));
    EXPECT_EQ(l.GetChecked("|"), QStringLiteral("C|S"));
    EXPECT_EQ(l.GetCheckedCount(), 2);
    // The match ignores case, so k and s check K and S. Entries that are not named lose their
    // check, as the first one does.
    l.SetChecked("k,s", "");
    EXPECT_FALSE(l.Checked(0));
    EXPECT_TRUE(l.Checked(1));
    EXPECT_TRUE(l.Checked(2));
    // X matches no entry and is dropped, so the value read back holds C alone.
    l.SetZt_CheckedValues("C,X,");
    EXPECT_EQ(l.Zt_CheckedValues(), QStringLiteral("C,"));
}

TEST_F(DBEditsTest, DataAwareCheckListWritesBetweenSeparators) {
    TZtDbCheckListBox l;
    l.AddItems({"Cari", "Kasa", "Stok"});
    l.SetValues({"C", "K", "S"});
    l.SetDataSource(&src);
    l.SetDataField("KODLAR");
    EXPECT_TRUE(l.Checked(0));
    EXPECT_FALSE(l.Checked(1));
    EXPECT_TRUE(l.Checked(2));
    l.SetCheckedItem(1, true);
    // Separators stand at both ends as well as between, and the check is written to the field at
    // once.
    EXPECT_EQ(q->fieldByName("KODLAR").asString(), QStringLiteral("|C|K|S|"));
    l.CheckItems(Qt::Unchecked);
    EXPECT_EQ(q->fieldByName("KODLAR").asString(), QString());  // not "|"
    EXPECT_TRUE(q->fieldByName("KODLAR").isNull() || q->fieldByName("KODLAR").asString().isEmpty());
    q->cancel();
    // The cancel brought the stored text back, and the checks followed it.
    EXPECT_EQ(l.GetCheckValue(false), (QStringList{"C", "S"}));
    q->edit();
    q->fieldByName("KODLAR").setAsString("|S|");
    q->post();
    EXPECT_EQ(l.GetCheckValue(true), (QStringList{"S"}));  // record 2 holds none
    // Collecting with true walks the records and leaves the dataset at its end, so the steps below
    // return to the first record before going on.
    EXPECT_TRUE(q->eof());

    // a read-only field: a check unchecks everything, writes nothing, later changes still show
    q->first();
    q->fieldByName("KODLAR").readOnly = true;
    l.SetCheckedItem(0, true);
    EXPECT_EQ(l.GetCheckedCount(), 0);
    // The refused check has not opened the record either.
    EXPECT_EQ(q->state(), db::DataSetState::Browse);
    q->fieldByName("KODLAR").readOnly = false;
    q->edit();
    q->fieldByName("KODLAR").setAsString("|K|");
    EXPECT_TRUE(l.Checked(1));
    q->cancel();

    // insert state: an empty list and the dataset stays where it is
    q->insert();
    EXPECT_TRUE(l.GetCheckValue(true).isEmpty());
    EXPECT_EQ(q->state(), db::DataSetState::Insert);
    q->cancel();
}

} // namespace
