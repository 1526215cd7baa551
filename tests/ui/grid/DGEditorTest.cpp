/*
 * Drives the grid's in-place editors against a real table: a query feeds a data source, the grid
 * shows it, and the grid places one of its editors, or none, on the current cell. The tests check
 * which editor is chosen, that its value arrives in the dataset's field, and how keys carry the
 * focus between grid and editor. The grid reuses the same editor objects from cell to cell, so
 * they are compared by pointer. Steps within a test build on each other through the current cell
 * and the dataset's state.
 */
#include "GridFixture.h"
#include "platform/db/SqlQuery.h"
#include "tests/support/TestDb.h"
#include "ui/grid/ZtDGEditors.h"

#include <QApplication>
#include <QTest>

namespace {

class DGEditorTest : public testdb::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        DB_VERIFY(conn->execute("CREATE TABLE T_DG (ID INTEGER NOT NULL PRIMARY KEY, ZAMAN TIMESTAMP, SAAT TIME, "
                                "ADI VARCHAR(20), TUR SMALLINT, AKTIF BOOLEAN, EVET VARCHAR(5))"));
        // The table is committed first, so that the inserts run in a transaction that can see it.
        conn->defaultTransaction().commit();
        DB_VERIFY(conn->execute("INSERT INTO T_DG VALUES (1, '2024-03-05 10:00:00', '08:15:00', 'Elma', 1, TRUE, '1')"));
        DB_VERIFY(conn->execute("INSERT INTO T_DG VALUES (2, NULL, NULL, 'Armut', 0, FALSE, '0')"));
        conn->defaultTransaction().commitRetaining();
        q = std::make_unique<db::SqlQuery>(*conn);
        q->setSql("SELECT * FROM T_DG ORDER BY ID");
        q->open();
        src.setDataSet(q.get());
        form.grid->SetDataSource(&src);
        form.grid->SetReadOnly(false);
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override {
        // The source lets go of the query before the query is destroyed, and both come before the
        // base class's TearDown, because the query was built on its connection.
        src.setDataSet(nullptr);
        q.reset();
        DbTest::TearDown();
    }
    TZTRXDBGrid& g() { return *form.grid; }
    // Makes the cell current and places the editor directly, so the result is there without
    // waiting for events; null means the cell gets no editor. Rows count from 0, so row 0 is the
    // record with ID 1.
    QWidget* editorAt(const QString& field, int row = 0) {
        g().setCurrentIndex(g().model()->index(row, g().ColumnByFieldName(field)));
        g().PlaceEditors();
        return g().ActiveEditor();
    }
    TF_GridDenemeF form;
    std::unique_ptr<db::SqlQuery> q;
    db::DataSource src;
};

TEST_F(DGEditorTest, TheEditorPlacedFollowsTheFieldAndTheColumnSettings) {
    g().BoolControlsList = {"AKTIF", "EVET"};
    // After the field name come pairs of text and stored value: Nakit stands for 1 and Kredi for
    // 0.
    g().Zt_ComboList = {"TUR=Nakit|1|Kredi|0"};
    TZTRXDBGrid& G = g();
    // The cases run in order and their setups are not undone, so each one sees the settings of
    // those before it. That is why the third sets DropDownRows back from 99 to 7, and why the
    // read-only grid comes last and is reset after the loop. A read-only column loses its editor,
    // except that the check box is still placed.
    struct Case {
        const char* field;
        std::function<void()> setup;
        QWidget* expected;
    } cases[] = {
        {"ZAMAN", [] {}, G.DGDateEdit()},
        {"ZAMAN", [&] { G.ColumnStyle(G.ColumnByFieldName("ZAMAN")).DropDownRows = 99; }, G.DGTimeEdit()},
        {"ZAMAN", [&] {
             G.ColumnStyle(G.ColumnByFieldName("ZAMAN")).DropDownRows = 7;
             G.TStampControlsList = {"ZAMAN"};
         }, nullptr},
        {"SAAT", [] {}, G.DGTimeEdit()},
        {"ADI", [] {}, nullptr},
        {"AKTIF", [] {}, G.DGCheckBox()},
        {"TUR", [] {}, G.DGComboBox()},
        {"SAAT", [&] { G.ColumnStyle(G.ColumnByFieldName("SAAT")).ReadOnly = true; }, nullptr},
        {"EVET", [&] { G.ColumnStyle(G.ColumnByFieldName("EVET")).ReadOnly = true; }, G.DGCheckBox()},
        {"TUR", [&] { G.SetReadOnly(true); }, nullptr},
    };
    for (Case& c : cases) {
        c.setup();
        QWidget* e = editorAt(c.field);
        EXPECT_EQ(e, c.expected) << c.field;
        if (e) {
            const QRect cell = G.visualRect(G.currentIndex());
            // The check box sits 2 pixels right of and below the cell's corner, so it is shifted
            // back before comparing; the other editors cover the cell exactly.
            EXPECT_EQ(e == G.DGCheckBox() ? e->geometry().translated(-2, -2) : e->geometry(), cell) << c.field;
        }
    }
    G.SetReadOnly(false);
    // a column move hides the editor
    ASSERT_EQ(editorAt("AKTIF"), G.DGCheckBox());
    G.MoveColumn(G.ColumnByFieldName("AKTIF"), 0);
    EXPECT_EQ(G.ActiveEditor(), nullptr);
    // the dataset closing detaches them
    ASSERT_NE(editorAt("TUR"), nullptr);
    q->close();
    EXPECT_EQ(G.DGComboBox()->DataSource(), nullptr);
    EXPECT_EQ(G.ActiveEditor(), nullptr);
}

TEST_F(DGEditorTest, CheckBoxAndComboStoreTheirValues) {
    g().BoolControlsList = {"AKTIF", "EVET"};
    g().Zt_ComboList = {"TUR=Nakit|1|Kredi|0"};
    auto* check = static_cast<TZtDGCheckBox*>(editorAt("AKTIF"));
    ASSERT_EQ(check, g().DGCheckBox());
    EXPECT_TRUE(check->isChecked());
    // The key goes to the grid, not to the box: the grid passes on both the focus and the click,
    // which turns the stored TRUE into unchecked.
    QTest::keyClick(&g(), Qt::Key_Space);  // a typed space clicks it
    EXPECT_TRUE(check->hasFocus());
    EXPECT_FALSE(check->isChecked());
    // Called directly in place of a real loss of focus, before the field is read.
    check->DoExit();
    EXPECT_FALSE(q->fieldByName("AKTIF").asBoolean());
    auto* evet = static_cast<TZtDGCheckBox*>(editorAt("EVET"));
    // EVET is a text column, so checked and unchecked are the texts 1 and 0 here, not booleans.
    EXPECT_EQ(evet->ValueChecked, QStringLiteral("1"));
    evet->click();
    evet->DoExit();
    EXPECT_EQ(q->fieldByName("EVET").asString(), QStringLiteral("0"));
    q->post();

    auto* combo = static_cast<TZtDGComboBox*>(editorAt("TUR"));
    ASSERT_EQ(combo, g().DGComboBox()) << combo->objectName().toStdString() << g().DGCheckBox()->objectName().toStdString() << g().DGComboBox()->isVisible() << g().ColumnFieldName(g().currentIndex().column()).toStdString();
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Nakit"));
    EXPECT_EQ(combo->currentIndex(), 0);  // TUR 1
    combo->setCurrentIndex(1);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex(), so the test
    // sends it itself.
    emit combo->activated(1);
    EXPECT_EQ(q->fieldByName("TUR").asInteger(), 0);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(q->fieldByName("TUR").asInteger(), 1);
    q->post();
}

TEST_F(DGEditorTest, KeysActivateTheEditorAndLeadBackToTheGrid) {
    // Today is fixed, as the editor fills the missing parts of a date from it: 08 typed on 20 July
    // 2025 becomes 8 July 2025.
    TsDBDateEdit::Bugun = [] { return QDate(2025, 7, 20); };
    auto* date = static_cast<TZtDGDateEdit*>(editorAt("ZAMAN"));
    ASSERT_EQ(date, g().DGDateEdit());
    g().setFocus();
    QTest::keyClick(&g(), Qt::Key_F2);
    EXPECT_TRUE(date->hasFocus());
    // Down goes back to the grid and moves it
    QTest::keyClick(date, Qt::Key_Down);
    EXPECT_TRUE(g().hasFocus());
    EXPECT_EQ(g().currentIndex().row(), 1);
    EXPECT_EQ(g().ActiveEditor(), date);
    // a typed digit starts the edit; a partial date is completed; Enter goes to the next cell
    QTest::keyClick(&g(), Qt::Key_0);
    EXPECT_TRUE(date->hasFocus());
    QTest::keyClick(date, Qt::Key_8);
    EXPECT_EQ(q->state(), db::DataSetState::Edit);
    EXPECT_TRUE(date->FDataLink.isModified()) << date->displayText().toStdString();
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_TRUE(g().hasFocus());
    // Only a date was entered, so the time part is midnight.
    EXPECT_EQ(q->fieldByName("ZAMAN").asDateTime(), QDateTime(QDate(2025, 7, 8), QTime(0, 0)));
    EXPECT_EQ(g().ColumnFieldName(g().currentIndex().column()), QStringLiteral("SAAT"));
    // a cleared date empties the field
    ASSERT_EQ(editorAt("ZAMAN", 1), date);
    date->setFocus();
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    // Leaving the editor is what hands the emptied date to the field.
    g().setFocus();
    EXPECT_TRUE(q->fieldByName("ZAMAN").isNull());
    // Drops the pending edit so that the row is not posted.
    q->cancel();
    // The hook is static and would otherwise keep the fixed date for later tests.
    TsDBDateEdit::Bugun = [] { return QDate::currentDate(); };
}

} // namespace
