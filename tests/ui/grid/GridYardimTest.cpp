/*
 * Drives the grid helpers through real widgets: finding, hiding and removing columns, sorting by
 * title click, sizing, pick lists, the full-screen view and the dual list dialog. The column tests
 * use the form's own sample data, and the database tests query a small table made by their
 * fixture. The full-screen and dual list helpers reach their forms through static hooks that
 * RegisterGridForms fills, so tests that clear or need a hook depend on that call. Modal dialogs
 * are operated by a zero timer queued before the call that blocks.
 */
#include "GridFixture.h"
#include "core/data/ZtAdQuery.h"
#include "platform/db/SqlQuery.h"
#include "tests/support/AdDbTest.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/grid/K_ZtRXDBGridTamEkranU.h"
#include "ui/grid/ZtDualListU.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

// Walks the columns by position, so the result shows both which columns are visible and their
// order.
QStringList shownFields(TZTRXDBGrid& g) {
    QStringList r;
    for (int p = 0; p < g.KolonSayisi(); ++p)
        if (g.KolonGorunur(p)) r << g.KolonAlani(p);
    return r;
}

TEST(GridYardimTest, FindHideAndRemoveColumnsByField) {
    SampleForm s;
    TZTRXDBGrid& g = s.grid();
    g.KolonEkle("ADI", "Adı 2", 80, 7, {});  // a second column of ADI
    ASSERT_EQ(g.KolonSayisi(), 6);
    EXPECT_EQ(g.KolonAlani(5), QStringLiteral("ADI"));
    // Hides the first ADI column, at index 1, and leaves the second one at index 5 visible. With
    // true as the last argument the search must pass over index 1 and return 5.
    g.KolonGorunurYap(1, false);
    EXPECT_EQ(TZtGenelCmp::GriddeAlanBulIndex(&g, "ADI", false), 1);
    EXPECT_EQ(TZtGenelCmp::GriddeAlanBulIndex(&g, "ADI", true), 5);  // the hidden one is skipped
    EXPECT_EQ(TZtGenelCmp::GriddeAlanBulIndex(&g, "adi", false), -1);  // exact names
    EXPECT_FALSE(TZtGenelCmp::GriddeAlanBulCol(&g, "YOK"));
    EXPECT_EQ(TZtGenelCmp::GriddeAlanBulCol(&g, "TUTAR").Index, 2);

    TZtGenelCmp::GriddeAlanSakla(&g, "TUTAR", false);
    TZtGenelCmp::GriddeAlanSaklaA(&g, {"KOD", "MIKTAR"}, false);
    EXPECT_EQ(shownFields(g), (QStringList{"NOTLAR", "ADI"}));
    TZtGenelCmp::GriddeAlanSaklaA(&g, {"KOD", "MIKTAR", "TUTAR"}, true);
    EXPECT_EQ(shownFields(g), (QStringList{"KOD", "TUTAR", "MIKTAR", "NOTLAR", "ADI"}));

    TZtGenelCmp::GriddeAlanSil(&g, {"ADI", "NOTLAR"});
    EXPECT_EQ(g.KolonSayisi(), 3);
    EXPECT_EQ(TZtGenelCmp::GriddeAlanBulIndex(&g, "ADI", false), -1);  // both columns
    EXPECT_TRUE(s.ds.findField("ADI"));                                 // the field stays
    // Opening the dataset again could rebuild columns from its fields, and ADI is still a field.
    // The count of 3 shows that removed columns do not return this way.
    s.ds.close();
    s.ds.open();
    EXPECT_EQ(g.KolonSayisi(), 3);  // still gone after re-opening
    EXPECT_EQ(g.ColumnTitle(g.ColumnByFieldName("KOD")), QStringLiteral("KOD"));
}

TEST(GridYardimTest, TitleClickPicksTheSortEntryAndTheCFieldsBase) {
    db::MemDataSet ds;
    // This origin is quoted and the one of TUR is not, yet both have to match the plain names in
    // FieldList.
    ds.addField("KOD", db::FieldType::Integer).origin = "\"T\".\"KOD\"";
    ds.addField("TUR", db::FieldType::Integer).origin = "T.TUR";
    // The _C fields have no origin of their own. TUR_C is looked up through its base field TUR and
    // so finds T.TUR, while ACIK_C has no base field here and falls back to entry 0.
    ds.addField("TUR_C", db::FieldType::String, 10);
    ds.addField("ACIK_C", db::FieldType::String, 10);
    ds.open();
    TZtLangComboBox combo;
    combo.addItems({"Yok", "Kod", "Tür"});
    combo.FieldList = {"", "T.KOD", "T.TUR"};
    QAction filtrele;
    int runs = 0;
    QObject* sender = nullptr;
    QObject::connect(&filtrele, &QAction::triggered, [&] {
        ++runs;
        sender = &combo;
    });
    // The run count is cumulative. The combo starts at 0, so the first KOD moves it to 1 and
    // triggers the action; the second KOD changes nothing and the count stays 1. TUR_C, ACIK_C and
    // TUR then move it to 2, 0 and 2, giving 2, 3 and 4 runs.
    struct Case {
        const char* field;
        int index, runs;
    } cases[] = {{"KOD", 1, 1}, {"KOD", 1, 1}, {"TUR_C", 2, 2}, {"ACIK_C", 0, 3}, {"TUR", 2, 4}};
    for (const Case& c : cases) {
        TZtGenelCmp::GridTitleClick(ds, &combo, ds.fieldByName(c.field), &filtrele);
        EXPECT_EQ(combo.currentIndex(), c.index) << c.field;
        EXPECT_EQ(runs, c.runs) << c.field;  // only when the index changed
    }
    EXPECT_EQ(sender, &combo);
}

TEST(GridYardimTest, ParentHeightFollowsTheRecords) {
    SampleForm s;
    auto* parent = new QWidget;
    TZTRXDBGrid& g = s.grid();
    g.setParent(parent);
    g.move(0, 10);
    // Each row takes its own height plus one pixel in the sums below.
    const int row = g.RowsHeight() + 1;
    TZtGenelCmp::GridParentYukseklikAyarla(&g, true, 5, 0);
    // Four rows, plus the grid's top at 10, the 5 passed as third argument and a fixed 15.
    EXPECT_EQ(parent->height(), row * 4 + 10 + 5 + 15);
    TZtGenelCmp::GridParentYukseklikAyarla(&g, true, 5, 50);
    // A last argument of 50 gives the parent exactly that height instead of the sum; 0 leaves the
    // sum in force.
    EXPECT_EQ(parent->height(), 50);
    // With false the grid itself is resized, so its top position no longer counts.
    TZtGenelCmp::GridParentYukseklikAyarla(&g, false, 0, 0);
    EXPECT_EQ(g.height(), row * 4 + 15);
    s.ds.close();
    TZtGenelCmp::GridParentYukseklikAyarla(&g, false, 0, 0);
    EXPECT_EQ(g.height(), row * 2 + 15);  // no records: two rows
    // setParent made the grid a child of this widget, so it is deleted here as well and g must not
    // be used afterwards.
    delete parent;
}

TEST(GridYardimTest, FullScreenWithoutARegisteredFormIsAClearError) {
    TZtGenelCmp genel;
    // The hook is static and outlives the test. It is cleared to reach the error path, and
    // RegisterGridForms below sets it again for whatever runs next.
    TZtGenelCmp::GridTamEkranGoster = nullptr;
    QWidget w;
    EXPECT_THROW(genel.GridTamEkran(&w), std::logic_error);
    RegisterGridForms();
    EXPECT_TRUE(TZtGenelCmp::GridTamEkranGoster);
}

// Adds the table T_P to the database fixture. Two rows are in GRUP 1 and one is in GRUP 2, so a
// query filtered by group gives a different count from the whole table.
class GridYardimDb : public testdb::AdDbTest {
protected:
    void SetUp() override {
        AdDbTest::SetUp();
        TZtGenelCmp g;
        g.SQLCalistir1(c, "CREATE TABLE T_P (KOD INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(20), GRUP INTEGER)", 0);
        g.SQLCalistir1(c, "INSERT INTO T_P VALUES (1, 'Elma', 1)", 0);
        g.SQLCalistir1(c, "INSERT INTO T_P VALUES (2, 'Armut', 1)", 0);
        g.SQLCalistir1(c, "INSERT INTO T_P VALUES (3, 'Ayva', 2)", 0);
    }
};

TEST_F(GridYardimDb, PickListFromAQueryOpensWithAltDown) {
    GridHome home;
    TZtAdQuery q(c);
    q.setSql(QStringList{"SELECT KOD, ADI FROM T_P ORDER BY KOD"});
    q.open();
    db::DataSource src(&q);
    TF_GridDenemeF form;
    form.grid->SetDataSource(&src);
    form.grid->SetReadOnly(false);
    form.show();
    home.genel->PickListVeriAktar(c, "SELECT ADI FROM T_P ORDER BY ADI", TZtGenelCmp::GriddeAlanBulCol(form.grid, "ADI"));
    // The list keeps the order of the query that filled it, not the KOD order of the grid's rows.
    EXPECT_EQ(form.grid->KolonPickList(1), (QStringList{"Armut", "Ayva", "Elma"}));
    // The key press acts on the current cell, so that cell has to be in the ADI column, and the
    // grid was made writable above so that it can be edited.
    form.grid->setCurrentIndex(form.grid->model()->index(0, form.grid->ColumnByFieldName("ADI")));
    form.grid->setFocus();
    QTest::keyClick(form.grid, Qt::Key_Down, Qt::AltModifier);
    QComboBox* editor = nullptr;
    // The viewport may hold more than one combo of this name, so the visible one is taken as the
    // open editor.
    for (QComboBox* cb : form.grid->viewport()->findChildren<QComboBox*>("ZtPickList"))
        if (cb->isVisible()) editor = cb;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->count(), 3);
    EXPECT_TRUE(editor->view()->isVisible());
    editor->hidePopup();
}

TEST_F(GridYardimDb, FullScreenKeepsItsSettingsAndRefreshesOnlyABrowsingQuery) {
    GridHome home;
    TZtAdQuery q(c);
    q.setSql(QStringList{"SELECT KOD, ADI FROM T_P WHERE GRUP = :G ORDER BY KOD"});
    q.paramByName("G").setValue(1);
    q.open();
    db::DataSource src(&q);
    TF_GridDenemeF form;
    form.grid->SetDataSource(&src);
    // The size in the source grid, which the full-screen grid must adopt as long as no size has
    // been saved.
    const int own = form.grid->ColumnStyle(0).Font.pointSize();
    const QString file = home.genel->GridDizini() + "GridFullScreen.Ini";
    {
        TK_ZtRXDBGridTamEkranF f;
        f.SetGrid(form.grid, home.genel.get());
        EXPECT_EQ(f.sSpinEdit1->value(), 0);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.ZTRXDBGrid1->ColumnStyle(0).Font.pointSize(), own);
        EXPECT_TRUE(f.ZTRXDBGrid1->ReadOnly());
        f.sSpinEdit1->setValue(2);
        // The spin box counts minutes and the timer milliseconds: 2 * 60 * 1000 = 120000. Zero
        // turns the timer off.
        EXPECT_EQ(f.Timer1->interval(), 120000);
        EXPECT_TRUE(f.Timer1->isActive());
        f.sSpinEdit1->setValue(0);
        EXPECT_FALSE(f.Timer1->isActive());
        f.sSpinEdit1->setValue(2);
        f.BtnBuyut->click();
        EXPECT_EQ(f.ZTRXDBGrid1->ColumnStyle(1).Font.pointSize(), own + 1);
        // The size is own + 1 here, so the first own clicks bring it down to 1 and the remaining
        // five must have no effect.
        for (int i = 0; i < own + 5; ++i) f.BtnKucult->click();
        EXPECT_EQ(f.ZTRXDBGrid1->ColumnStyle(0).Font.pointSize(), 1);  // stops at 1 point
        // Together with the interval of 2 set above, this is the size expected in the file after
        // closing.
        f.FontAyarla(9);

        // a tick re-opens the same query with the same parameters
        c.defaultTransaction();
        TZtGenelCmp g;
        g.SQLCalistir1(c, "INSERT INTO T_P VALUES (4, 'Kiraz', 1)", 0);
        // Emits the timer's signal directly instead of waiting two minutes. The new row is in GRUP
        // 1, so the count goes from 2 to 3; the GRUP 2 row stays out because the parameter is
        // kept.
        QMetaObject::invokeMethod(f.Timer1, "timeout");
        EXPECT_EQ(q.recordCount(), 3);
        EXPECT_EQ(q.paramByName("G").value().toInt(), 1);
        // Opening the query again would throw away the unsaved text, so a tick during an edit must
        // do nothing.
        q.edit();
        q.fieldByName("ADI").setAsString("Değişti");
        QMetaObject::invokeMethod(f.Timer1, "timeout");
        EXPECT_EQ(q.state(), db::DataSetState::Edit);  // left alone
        EXPECT_EQ(q.fieldByName("ADI").asString(), QStringLiteral("Değişti"));
        q.cancel();
        f.reject();
    }
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The key is built from the source form and its grid, which lets several grids share one file.
    // Lines end in CR LF, and the file begins with the UTF-8 byte order mark.
    EXPECT_TRUE(bytes.contains("TF_GridDenemeF_ZTRXDBGrid1_Interval=2\r\n"));
    EXPECT_TRUE(bytes.contains("TF_GridDenemeF_ZTRXDBGrid1_FontSize=9\r\n"));
    in.close();
    // another grid's line stays; the next opening takes the saved values
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::Append));
        // Stands for a line saved by another grid. It must survive when the form below is closed
        // with accept.
        out.write("TBaskaF_Grid_Interval=5\r\n");
    }
    TK_ZtRXDBGridTamEkranF f;
    f.SetGrid(form.grid, home.genel.get());
    EXPECT_EQ(f.sSpinEdit1->value(), 2);
    EXPECT_EQ(f.ZTRXDBGrid1->ColumnStyle(0).Font.pointSize(), 9);
    f.accept();
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(again.readAll().contains("TBaskaF_Grid_Interval=5"));
}

TEST(DualListTest, MovingAllRightAndOkEmptiesList1AndCancelKeepsBoth) {
    for (const bool ok : {true, false}) {
        TZtDualListDialog d;
        EXPECT_EQ(d.Caption_BtnOK, QStringLiteral("Tamam"));
        EXPECT_EQ(d.Caption_BtnCnc, QStringLiteral("Iptal"));
        d.List1 = {"Şeker", "Çay", "Elma", "İncir"};
        d.List2 = {"Armut"};
        QStringList shownLeft;
        // Execute blocks in its own event loop, so the clicks have to be queued first; they run
        // once the dialog is up.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TZtDualListBoxF*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            shownLeft = f->Items(f->ListBox1);
            EXPECT_FALSE(f->BtnSag->isEnabled());  // nothing selected
            f->BtnTumSag->click();
            EXPECT_EQ(f->Items(f->ListBox2), (QStringList{"Armut", "Çay", "Elma", "İncir", "Şeker"}));
            // Item 0 is Armut. It goes left and returns with the second move of everything, so
            // List2 ends with all five names.
            f->ListBox2->item(0)->setSelected(true);
            f->BtnSol->click();  // one back, then all right again
            f->BtnTumSag->click();
            (ok ? f->BtnOK : f->BtnCancel)->click();
        });
        EXPECT_EQ(d.Execute(), ok);
        EXPECT_EQ(shownLeft, (QStringList{"Çay", "Elma", "İncir", "Şeker"}));  // Turkish order
        if (ok) {
            EXPECT_TRUE(d.List1.isEmpty());
            EXPECT_EQ(d.List2.size(), 5);
        } else {
            // Cancel leaves the caller's lists as they were, including their unsorted order.
            EXPECT_EQ(d.List1, (QStringList{"Şeker", "Çay", "Elma", "İncir"}));
            EXPECT_EQ(d.List2, QStringList{"Armut"});
        }
    }
}

TEST(DualListTest, DualListAyarlaKeepsTheNamedBlock) {
    // DualListAyarla shows its dialog through a static hook, which has to be set before the call.
    RegisterGridForms();
    TZtGenelCmp genel;
    db::MemDataSet ds;
    ds.addField("AYAR", db::FieldType::Memo);
    ds.open();
    // The memo holds two named blocks. Only ALAN is edited; DIGER is there to show that its
    // neighbour is preserved.
    ds.appendRecord({"<[DIGER]>\nx\n</[DIGER]>\n<[ALAN]>\nB|\n</[ALAN]>\n"});
    const QString before = TZtGenelCmp::BlobGetPart(ds.fieldByName("AYAR"), "DIGER");
    QStringList shownLeft, shownRight;
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TZtDualListBoxF*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        shownLeft = f->Items(f->ListBox1);
        shownRight = f->Items(f->ListBox2);
        f->ListBox1->item(0)->setSelected(true);  // "A" to the right
        f->BtnSag->click();
        f->BtnOK->click();
    });
    genel.DualListAyarla({"A", "B", "C"}, ds.fieldByName("AYAR"), "ALAN", "Alanlar", "Kaynak", "Seçilen");
    // The left side offers the given names minus those already stored in the block: A, B, C
    // without B.
    EXPECT_EQ(shownLeft, (QStringList{"A", "C"}));
    EXPECT_EQ(shownRight, QStringList{"B"});
    // The new text is in the field but the record has not been posted, so saving or cancelling it
    // is still up to the caller.
    EXPECT_EQ(ds.state(), db::DataSetState::Edit);
    // Each name is followed by a bar, the last one included.
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(ds.fieldByName("AYAR"), "ALAN"), QStringLiteral("A|B|"));
    EXPECT_EQ(TZtGenelCmp::BlobGetPart(ds.fieldByName("AYAR"), "DIGER"), before);
    TZtGenelCmp::DualListGoster = nullptr;
    EXPECT_THROW(genel.DualListAyarla({}, ds.fieldByName("AYAR"), "ALAN", "", "", ""), std::logic_error);
}

} // namespace
