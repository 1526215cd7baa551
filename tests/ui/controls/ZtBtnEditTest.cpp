/*
 * Drives three edit controls without a database: a button edit whose paste strips line breaks, an
 * edit whose checked list items form an in-list value, and a combo edit that maps shown items to
 * stored values. Items and values are paired by position, so a value leads to its item's text and
 * back. Key events go straight to the edit or to its popup list, and the results are read from the
 * text, the value and the popup's visibility.
 */
#include "tests/ui/controls/CheckEdit.h"
#include "ui/controls/ZtComboEditBase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <gtest/gtest.h>

TEST(ZtBtnEdit, PasteDropsLineBreaksAndPlacesTheCaret) {
    TZtBtnEdit e;
    e.setText("1234");
    e.setCursorPosition(2);
    // The caret splits the text into "12" and "34". The two letters go between them, the line
    // break is dropped, and the caret ends at 2 + 2 = 4.
    e.PasteText("AB\r\n");
    EXPECT_EQ(e.text(), "12AB34");
    EXPECT_EQ(e.cursorPosition(), 4);
    e.setText("1234");
    e.setCursorPosition(3);
    e.PasteText("X\n");
    EXPECT_EQ(e.text(), "123X4") << "the character after the caret stays";
    e.setSelection(0, 2);
    e.PasteText("Z");
    EXPECT_EQ(e.text(), "Z3X4") << "the selection is replaced";
    e.setText("a\nb");
    EXPECT_EQ(e.text(), "ab") << "no line breaks in the text";
    e.setReadOnly(true);
    e.PasteText("Q");
    EXPECT_EQ(e.text(), "ab");
}

TEST(ZtBtnEdit, ButtonWidthIsZeroWhenHidden) {
    TZtBtnEdit e;
    e.show();
    EXPECT_GT(e.ButtonWidth(), 0);
    e.SetButtonVisible(false);
    EXPECT_EQ(e.ButtonWidth(), 0);
}

TEST(ZtLangEditBase, CheckedValuesAreAnInListQuotedForText) {
    CheckEdit e;
    e.SetZT_Items({"Bir", "İki", "Üç"});
    e.SetZT_Values({"1", "2", "3"});
    e.ZT_FieldType = ftInteger;
    e.ZT_SetCheckedValue("1,3");
    EXPECT_EQ(e.ZT_GetCheckedValue(), "1,3");
    EXPECT_EQ(e.text(), "Bir,Üç");
    EXPECT_EQ(e.CheckList()->item(1)->checkState(), Qt::Unchecked);
    // The field type decides the quoting: the same two checks read back as 1,3 for an integer
    // field and as '1','3' for a text field.
    e.ZT_FieldType = FtString;
    e.ZT_SetCheckedValue("'1','3'");
    EXPECT_EQ(e.ZT_GetCheckedValue(), "'1','3'");
    // A value holding an apostrophe or a comma ("|" in the value text).
    e.SetZT_Values({"a'b", "x,y", "3"});
    EXPECT_EQ(e.text(), "") << "new values clear the checks";
    e.ZT_SetCheckedValue("'a''b',x|y");
    // On the way in the doubled apostrophe becomes a'b and the bar becomes the comma of x,y. On
    // the way out both values are quoted, though x|y came without quotes.
    EXPECT_EQ(e.ZT_GetCheckedValue(), "'a''b','x,y'");
    EXPECT_EQ(e.GetValueText("x,y"), "İki");
    EXPECT_EQ(e.GetValueText("zz"), "");
    // A check in the list rebuilds the texts and tells the subclass.
    e.CheckList()->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(e.ZT_GetCheckedValue(), "'a''b','x,y','3'");
    // The count is 1 because the ZT_SetCheckedValue calls above did not add to it.
    EXPECT_EQ(e.afterChanges, 1);
    // Clearing re-checks the defaults.
    e.defaults = "'3'";
    e.ZT_CheckClearSelection();
    EXPECT_EQ(e.ZT_GetCheckedValue(), "'3'");
    EXPECT_EQ(e.text(), "Üç");
}

TEST(ZtLangEditBase, DropDownShowsTheCheckListBelowTheEdit) {
    QWidget w;
    auto* e = new CheckEdit(&w);
    e->SetZT_Items({"Bir", "İki"});
    e->SetZT_Values({"1", "2"});
    e->ZT_PopupMaxWidth = 50;
    e->setFixedWidth(120);
    w.show();
    e->DropDown();
    EXPECT_TRUE(e->PopupForm()->isVisible());
    // The maximum of 50 wins over the edit's own width of 120.
    EXPECT_EQ(e->PopupForm()->width(), 50);
    EXPECT_EQ(e->PopupForm()->pos(), e->mapToGlobal(QPoint(-2, e->height() - 2)));
    EXPECT_EQ(e->CheckList()->count(), 2);
    e->SetZT_Items({"Bir"});
    EXPECT_FALSE(e->PopupForm()->isVisible()) << "new items hide the drop-down";
}

TEST(ZtComboEditBase, ValueFollowsTheKeysAndTheList) {
    QWidget w;
    TZtComboEditBase& e = *new TZtComboEditBase(&w);
    e.SetZT_Items({"Elma", "Armut", "Kiraz"});
    e.SetZT_Values({"A", "B", "C"});
    int changes = 0;
    e.OnZT_ValueChange = [&](QObject*) { ++changes; };
    e.ZT_SetValue("B");
    EXPECT_EQ(e.text(), "Armut");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&e, &down);
    EXPECT_EQ(e.ZT_GetValue(), "C");
    QApplication::sendEvent(&e, &down);
    EXPECT_EQ(e.ZT_GetValue(), "C") << "stays on the last value";
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&e, &up);
    EXPECT_EQ(e.ZT_GetValue(), "B");
    EXPECT_EQ(e.text(), "Armut");
    e.ZT_SetValue("Z");
    EXPECT_EQ(e.ZT_GetValue(), "");
    EXPECT_EQ(e.text(), "");
    // The four changes are B, Down to C, Up to B, and the unknown Z that empties the value. The
    // second Down, on the last item, counts for nothing.
    EXPECT_EQ(changes, 4);
    // A click in the drop-down chooses the item and closes it.
    w.show();
    e.DropDown();
    ASSERT_TRUE(e.PopupForm()->isVisible());
    e.PopupList()->setCurrentRow(0);
    EXPECT_EQ(e.ZT_GetValue(), "A");
    EXPECT_FALSE(e.PopupForm()->isVisible());
    // Arrow keys in the list choose without closing; Enter closes.
    e.DropDown();
    QKeyEvent listDown(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(e.PopupList(), &listDown);
    EXPECT_EQ(e.ZT_GetValue(), "B");
    EXPECT_TRUE(e.PopupForm()->isVisible());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(e.PopupList(), &enter);
    EXPECT_FALSE(e.PopupForm()->isVisible());
    EXPECT_EQ(e.ZT_GetValue(), "B");
}
