/*
 * Exercises the grid from both sides: as a view on database queries, where it sorts, keeps its
 * column layout and builds selection conditions, and as a widget on memory data, where it paints,
 * edits, copies and opens memos. The query tests use a small table made by their fixture; the
 * others fill a memory dataset and connect it through a data source. Several hooks, such as
 * OpenFile, MemoPanel and ColumnPanel, are static and shared by all grids, so a test that sets one
 * has to clear it again.
 */
#include "GridFixture.h"
#include "core/general/ZtFormClass.h"
#include "platform/db/SqlQuery.h"
#include "tests/support/TestDb.h"
#include "ui/controls/ZtLangComboBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace db;

namespace {

// Key order gives Cem, Ali, Berk and name order gives Ali, Berk, Cem, so the first row tells which
// of the two sorts ran.
class GridQueryTest : public testdb::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        DB_VERIFY(conn->execute("CREATE TABLE T_GRID (KOD INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(40), "
                                "TUTAR DOUBLE PRECISION)"));
        // Committed before the inserts, which need the table to exist for the server.
        conn->defaultTransaction().commit();
        const QVariantList rows[] = {{1, "Cem", 30.0}, {2, "Ali", 10.0}, {3, "Berk", 20.0}};
        for (const QVariantList& r : rows) DB_VERIFY(conn->execute("INSERT INTO T_GRID VALUES (?, ?, ?)", r));
        conn->defaultTransaction().commitRetaining();
    }
};

// The column is looked up by field name at each call, so the result stays right after columns are
// moved or the query makes new fields.
QString cell(TZTRXDBGrid& g, int row, const QString& field) {
    return g.model()->index(row, g.ColumnByFieldName(field)).data().toString();
}

TEST_F(GridQueryTest, TitleClickSortsTheQueryThroughTheSortControls) {
    GridHome home;
    TF_GridDenemeF form;
    SqlQuery q(*conn);
    DataSource src(&q);
    TZtLangComboBox combo;
    combo.addItems({"Kodu", "Adı"});
    // Runs parallel to the items: GetValue returns the entry at the current index, and that text
    // goes straight into ORDER BY.
    combo.FieldList = {"T_GRID.KOD", "T_GRID.ADI"};
    combo.setCurrentIndex(0);
    QCheckBox desc;
    QAction filter;
    int runs = 0;
    // The list form's filter action: the ORDER BY line from the combo and the check box.
    QObject::connect(&filter, &QAction::triggered, [&] {
        // Counts the runs of the query. The trigger below is the first, so one title click must
        // bring it to 2.
        ++runs;
        q.close();
        q.setSql(QStringList{"SELECT KOD, ADI, TUTAR FROM T_GRID", "ORDER BY " + combo.GetValue() +
                                                                       (desc.isChecked() ? " DESC" : "")});
        q.open();
    });
    // A title click does not sort the rows itself. It sets the combo and the check box and then
    // triggers the action, which reads both and reopens the query.
    form.grid->Zt_Sorter = {&filter, &combo, &desc};
    form.grid->SetDataSource(&src);
    filter.trigger();
    form.show();
    ASSERT_TRUE(form.grid->SorterConfigured());
    EXPECT_EQ(cell(*form.grid, 0, "ADI"), "Cem");

    const int adi = form.grid->ColumnByFieldName("ADI");
    form.grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A real mouse click five pixels inside the title, so the header's own mouse handling is
    // tested too; the later clicks call TitleClick directly.
    QTest::mouseClick(form.grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(form.grid->horizontalHeader()->sectionViewportPosition(adi) + 5, 5));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_FALSE(desc.isChecked());
    EXPECT_EQ(cell(*form.grid, 0, "ADI"), "Ali");
    EXPECT_EQ(form.grid->SortedColumn(), form.grid->ColumnByFieldName("ADI"));
    EXPECT_EQ(form.grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    // A second click on the same title: descending, and the check box follows.
    form.grid->TitleClick(form.grid->ColumnByFieldName("ADI"));
    EXPECT_TRUE(desc.isChecked());
    EXPECT_EQ(cell(*form.grid, 0, "ADI"), "Cem");
    // Cem is also first in key order, so the third row is needed to prove the descending sort: key
    // order would show Berk there.
    EXPECT_EQ(cell(*form.grid, 2, "ADI"), "Ali");
    EXPECT_EQ(form.grid->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);

    // TUTAR is not offered by the combo: no sort, the marker stays.
    form.grid->TitleClick(form.grid->ColumnByFieldName("TUTAR"));
    // Still the trigger and the two clicks on ADI; the click on TUTAR must not run the query.
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(form.grid->SortedColumn(), form.grid->ColumnByFieldName("ADI"));
}

// A query makes its fields at each open: the widths, order and hidden
// columns a user set survive the close and open of a new search.
TEST_F(GridQueryTest, ColumnLayoutSurvivesTheQueryReopeningWithNewFields) {
    GridHome home;
    TF_GridDenemeF form;
    SqlQuery q(*conn);
    q.setSql("SELECT KOD, ADI, TUTAR FROM T_GRID ORDER BY KOD");
    DataSource src(&q);
    form.grid->SetDataSource(&src);
    q.open();
    form.show();
    TZTRXDBGrid& g = *form.grid;
    // Three different kinds of change are made, a width, a position and a hidden column, because
    // each has to be restored separately.
    g.setColumnWidth(g.ColumnByFieldName("ADI"), 211);
    g.MoveColumn(g.ColumnByFieldName("TUTAR"), 0);
    g.setColumnHidden(g.ColumnByFieldName("KOD"), true);

    q.close();
    // Another statement with the same field names, so the layout can only be matched by name. The
    // condition drops key 1, which makes Ali the first row.
    q.setSql("SELECT KOD, ADI, TUTAR FROM T_GRID WHERE KOD > 1 ORDER BY KOD");
    q.open();
    ASSERT_EQ(g.ColumnCount(), 3);
    EXPECT_EQ(g.columnWidth(g.ColumnByFieldName("ADI")), 211);
    // ColumnPosition is the place on screen, while ColumnByFieldName gives the model column, which
    // a move does not change.
    EXPECT_EQ(g.ColumnPosition(g.ColumnByFieldName("TUTAR")), 0);
    EXPECT_TRUE(g.isColumnHidden(g.ColumnByFieldName("KOD")));
    EXPECT_EQ(cell(g, 0, "ADI"), "Ali");
}

TEST_F(GridQueryTest, MultiSelectionGivesTheInConditionOfTheListQuery) {
    GridHome home;
    TF_GridDenemeF form;
    SqlQuery q(*conn);
    q.setSql("SELECT KOD, ADI FROM T_GRID ORDER BY KOD");
    DataSource src(&q);
    q.open();
    form.grid->SetDataSource(&src);
    // The origin is written into the condition as it stands, so it must be valid in the query's
    // WHERE. The group limits who gets the condition: a caller naming another group receives an
    // empty text.
    form.grid->F_FieldOrigin = "T_GRID.KOD";
    form.grid->F_FilterGroup = "A";
    form.show();
    form.grid->SetMultiSelect(true);
    auto rowPoint = [&](int r) { return QPoint(5, form.grid->rowViewportPosition(r) + 3); };
    // The third row is clicked before the first, without Ctrl, and both stay selected. Their keys
    // are 3 and 1, so the condition lists them in click order and not in row order.
    QTest::mouseClick(form.grid->viewport(), Qt::LeftButton, {}, rowPoint(2));
    QTest::mouseClick(form.grid->viewport(), Qt::LeftButton, {}, rowPoint(0));
    EXPECT_EQ(form.grid->SelectedRowsInOrder(), (QList<int>{2, 0}));
    q.close();  // the condition is built before the query closes
    // The text begins with AND so that it can be appended to an existing WHERE. The leading -1
    // matches no row here, since the keys are 1 to 3.
    EXPECT_EQ(form.grid->GetSelectedFilterCode("A"), " AND T_GRID.KOD IN (-1,3,1)");
    EXPECT_EQ(form.grid->GetSelectedFilterCode("B"), "") << "another filter group";

    // The list form runs the query with the condition.
    q.setSql("SELECT KOD, ADI FROM T_GRID WHERE 1=1" + form.grid->GetSelectedFilterCode("A") + " ORDER BY KOD");
    DB_VERIFY(q.open());
    EXPECT_EQ(q.recordCount(), 2);
    // Closing builds the condition again, this time from a reopened query in which no row is
    // selected, so the earlier keys must not survive.
    q.close();
    EXPECT_EQ(form.grid->GetSelectedFilterCode("A"), "") << "nothing selected after the reopen";
}

TEST(ZTRXDBGrid, MultiSelectOfTextKeysQuotesThem) {
    MemDataSet ds;
    ds.addField("KOD", FieldType::String, 10).origin = "T.KOD";
    ds.open();
    // The quote inside the key has to be doubled in the condition, so A'1 becomes 'A''1'. The
    // leading -1 stays unquoted even for text keys.
    ds.appendRecord({"A'1"});
    DataSource src(&ds);
    TZTRXDBGrid g;
    g.SetDataSource(&src);
    g.F_FieldOrigin = "T.KOD";
    g.SetMultiSelect(true);
    g.selectionModel()->select(g.model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Called directly because the dataset stays open here; in the query test the close does this.
    g.SetSelectedFilterCode();
    EXPECT_EQ(g.GetSelectedFilterCode(""), " AND T.KOD IN (-1,'A''1')");
}

TEST(ZTRXDBGrid, RowColoursAlternateUnlessTheFormColoursItself) {
    MemDataSet ds;
    fillSample(ds);
    DataSource src(&ds);
    TZTRXDBGrid g;
    g.SetDataSource(&src);
    const auto alt = static_cast<ztcolor::TColor>(0xFFE9D2);
    // Model rows start at 0 and record numbers at 1, so the first row is the odd one that takes
    // the alternate colour.
    EXPECT_EQ(g.CellParams(g.model()->index(0, 1), false).Background, alt) << "record 1 is odd";
    EXPECT_EQ(g.CellParams(g.model()->index(1, 1), false).Background, ztcolor::clWindow);
    EXPECT_EQ(ztcolor::toQColor(alt), QColor(0xD2, 0xE9, 0xFF)) << "blue-green-red order";
    // Alternation replaces only the window colour, so a column with its own colour keeps it, and
    // the highlight in turn covers both. From here on column 1 is red, which is why later checks
    // for the window colour use column 0.
    g.ColumnStyle(1).Color = ztcolor::clRed;
    EXPECT_EQ(g.CellParams(g.model()->index(0, 1), false).Background, ztcolor::clRed) << "only white cells";
    EXPECT_EQ(g.CellParams(g.model()->index(0, 1), true).Background, ztcolor::clHighlight);
    EXPECT_EQ(g.CellParams(g.model()->index(0, 1), true).FontColor, ztcolor::clHighlightText);
    g.AlternateColor = ztcolor::clNone;
    EXPECT_EQ(g.CellParams(g.model()->index(0, 0), false).Background, ztcolor::clWindow);
    g.AlternateColor = alt;
    ztcolor::TColor seenBg = 0;
    // Once a handler is set the grid leaves alternation to it. The handler receives the cell's
    // colours already filled in and may change them; for a highlighted cell this one only records
    // what it was given.
    g.OnGetCellParams = [&](TZTRXDBGrid&, Field*, TZtCellParams& p, bool hl) {
        seenBg = p.Background;
        if (!hl) p.FontColor = ztcolor::clRed;
    };
    EXPECT_EQ(g.CellParams(g.model()->index(0, 0), false).Background, ztcolor::clWindow) << "no alternation";
    EXPECT_EQ(g.CellParams(g.model()->index(0, 0), false).FontColor, ztcolor::clRed);
    g.CellParams(g.model()->index(0, 0), true);
    EXPECT_EQ(seenBg, ztcolor::clHighlight) << "the form's handler starts from the highlight colours";
}

TEST(ZTRXDBGrid, KeysCopySizeAndEndFollowTheirRules) {
    MemDataSet ds;
    fillSample(ds);
    DataSource src(&ds);
    TZTRXDBGrid g;
    g.SetDataSource(&src);
    g.resize(600, 300);
    g.show();
    g.setCurrentIndex(g.model()->index(1, 1));
    // Emptied first, so that text left from earlier cannot make the copy check pass.
    QApplication::clipboard()->clear();
    QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Armut");

    // Ctrl+numeric plus on an editable grid does nothing.
    g.setColumnWidth(1, 10);
    QTest::keyClick(&g, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(g.columnWidth(1), 10);
    // Read-only mode gives the two key combinations their effect: plus fits the columns to their
    // widest text, and minus sets them to 50 pixels.
    g.SetReadOnly(true);
    QTest::keyClick(&g, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    const QFontMetrics fm(g.ColumnStyle(1).Font);
    EXPECT_EQ(g.columnWidth(1), 3 + fm.horizontalAdvance("Armut")) << "widest text wins over the short title";
    QTest::keyClick(&g, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(g.columnWidth(1), 50);

    // This switch governs Ctrl+End alone here: off, the key is swallowed and the current row stays
    // 0; on, it goes to the last of the three rows.
    g.KeyVK_END = false;
    g.setCurrentIndex(g.model()->index(0, 0));
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g.currentIndex().row(), 0) << "Ctrl+End swallowed";
    g.KeyVK_END = true;
    QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g.currentIndex().row(), 2);
    // Grid rows count from 0 and records from 1, so row 2 is record 3.
    EXPECT_EQ(ds.recNo(), 3) << "the dataset follows the grid";
}

TEST(ZTRXDBGrid, ArithmeticIsEvaluatedInFloatCells) {
    GridHome home;
    SampleForm sf(home.genel.get());
    TF_GridDenemeF& form = sf.form;
    MemDataSet& ds = sf.ds;
    form.show();
    // The form has to be the active window for focus to move between its widgets, and the hook is
    // removed when focus leaves the grid.
    QApplication::setActiveWindow(&form);
    const QModelIndex tutar = form.grid->model()->index(0, form.grid->ColumnByFieldName("TUTAR"));
    form.grid->setCurrentIndex(tutar);
    form.grid->edit(tutar);
    auto* editor = form.grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Opening the editor puts a handler into the field's onSetText, which evaluates the typed text
    // before it is stored; 2*3+1 therefore arrives as 7.
    EXPECT_EQ(form.grid->HookedField(), ds.findField("TUTAR"));
    editor->setText("2*3+1");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(ds.fieldByName("TUTAR").asFloat(), 7.0);
    // The record is posted before focus leaves, so the check below concerns the hook alone and no
    // pending edit.
    ds.post();
    // Leaving the grid undoes the hook.
    QLineEdit other(&form);
    form.layout()->addWidget(&other);
    other.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form.grid->HookedField(), nullptr);
    EXPECT_FALSE(ds.fieldByName("TUTAR").onSetText);
    // An integer column is not hooked.
    const QModelIndex miktar = form.grid->model()->index(0, form.grid->ColumnByFieldName("MIKTAR"));
    form.grid->setFocus();
    form.grid->setCurrentIndex(miktar);
    form.grid->edit(miktar);
    EXPECT_EQ(form.grid->HookedField(), nullptr);
}

TEST(ZTRXDBGrid, MemoWithHtmlOpensAsAPageOthersInThePanel) {
    GridHome home;
    SampleForm sf(home.genel.get());
    TF_GridDenemeF& form = sf.form;
    QString opened, panelCaption;
    QSize panelSize;
    // Both replacements capture local variables by reference, so they must be cleared before this
    // test returns.
    TZTRXDBGrid::OpenFile = [&](const QString& f) { opened = f; };
    TZTRXDBGrid::MemoPanel = [&](TZTRXDBGrid&, Field& f, const QString& caption, bool ro, QSize& size) {
        panelCaption = caption + ":" + f.asString() + (ro ? ":ro" : ":rw");
        panelSize = size;
        // Writing to size acts like a user who resized the panel; the grid stores the new value in
        // the field's file when the panel returns.
        size = QSize(321, 123);
    };
    const int notlar = form.grid->ColumnByFieldName("NOTLAR");
    // The third record's memo holds HTML, so it is written to a page in the temporary folder and
    // handed to OpenFile, and the panel must not be called.
    form.grid->ShowMemo(form.grid->model()->index(2, notlar));
    EXPECT_EQ(opened, home.genel->TempDizini() + "TempHtmlFile.html");
    QFile page(opened);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(page.readAll()), QString::fromUtf8("<HTML><b>kalın</b></HTML>"));
    EXPECT_TRUE(panelCaption.isEmpty());

    form.grid->ShowMemo(form.grid->model()->index(0, notlar));
    EXPECT_EQ(panelCaption, "NOTLAR:not:rw");
    EXPECT_TRUE(QFile::exists(home.genel->IniDizini() + "F_GridDenemeF_ZTRXDBGrid1_NOTLAR.ini"));
    // The first opening finds no stored size, so the panel starts at the default of 400 by 300.
    EXPECT_EQ(panelSize, QSize(400, 300));
    form.grid->ShowMemo(form.grid->model()->index(0, notlar));
    EXPECT_EQ(panelSize, QSize(321, 123)) << "the size comes back from its file";
    TZTRXDBGrid::OpenFile = nullptr;
    TZTRXDBGrid::MemoPanel = nullptr;
}

TEST(ZTRXDBGrid, FormOpeningWalkAttachesTheGrid) {
    GridHome home;
    // Made without the general object, so that the walk itself has to attach it to the grid.
    SampleForm sf;
    // Switched on first, because the walk is told to switch it off and the change would otherwise
    // not show.
    sf.grid().KeyVK_END = true;
    sf.grid().MoveColumn(0, 3);
    // The rule has to be registered before the walk, which applies it to the grids it meets.
    RegisterGridFormRule();
    TZtFormWalkState state{*home.genel, &sf.form, false, false, nullptr, {}, nullptr, {}, nullptr, nullptr, nullptr, false};
    state.Performans_VKEND = false;
    ZtFormWalk(state, &sf.form);
    EXPECT_EQ(sf.grid().ZtGenel1(), home.genel.get());
    EXPECT_FALSE(sf.grid().KeyVK_END);
    EXPECT_TRUE(sf.grid().Zt_Options & Export_Graphics) << "a list form: its name starts with f_";
    EXPECT_TRUE(QFile::exists(home.genel->GridDizini() + "TF_GridDenemeF_ZTRXDBGrid1_o.agr"))
        << "the designed layout is kept";
}

TEST(ZTRXDBGrid, ColumnChooserOpensThePanelUnderTheTopLeftCell) {
    SampleForm sf;
    TZTRXDBGrid& g = sf.grid();
    QPoint at;
    int opened = 0;
    TZTRXDBGrid::ColumnPanel = [&](TZTRXDBGrid&, const QPoint& p) {
        ++opened;
        at = p;
    };
    // A child widget reports itself visible only when its parents are shown too, so the form is
    // shown before the button is checked.
    sf.form.show();
    QApplication::processEvents();
    g.UpdateColumnChooser();
    QWidget* b = g.ColumnChooserButton();
    ASSERT_TRUE(b->isVisible());
    EXPECT_EQ(b->width(), g.verticalHeader()->width());
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(opened, 1);
    // The panel opens at the button's lower left corner, given in screen coordinates.
    EXPECT_EQ(at, b->mapToGlobal(QPoint(0, b->height())));
    g.Zt_PopupMenuType = gptExcel;
    g.UpdateColumnChooser();
    EXPECT_FALSE(b->isVisible()) << "the reduced menu has no button";
    // The full menu is restored before the row header is hidden, so that each of the two reasons
    // for hiding the button is tested alone.
    g.Zt_PopupMenuType = gptFullMenu;
    g.verticalHeader()->hide();
    g.UpdateColumnChooser();
    EXPECT_FALSE(b->isVisible()) << "no indicator column";
    TZTRXDBGrid::ColumnPanel = nullptr;
}

// A yes/no field shows as a check box in the middle of its cell, not as the
// words "True" and "False" from the cell's left; one with texts keeps them.
TEST(ZTRXDBGrid, YesNoFieldsShowAsCheckBoxes) {
    GridHome home;
    db::MemDataSet ds;
    ds.addField(QStringLiteral("DVZKUL2"), db::FieldType::Boolean);
    ds.addField(QStringLiteral("IADE2"), db::FieldType::Boolean);
    ds.open();
    ds.appendRecord({true, true});
    ds.appendRecord({false, false});
    // The two texts are for true and false, split by the semicolon. A field that has them is drawn
    // as words, so only DVZKUL2 becomes a check box.
    ds.fieldByName(QStringLiteral("IADE2")).displayFormat = QStringLiteral("Evet;Hayır");
    db::DataSource src(&ds);
    TF_GridDenemeF form;
    TZTRXDBGrid& g = *form.grid;
    g.SetDataSource(&src);
    g.SetZtGenel1(home.genel.get());
    // Wide enough to keep the two measured areas apart: the left quarter ends about 30 pixels in,
    // while the middle strip starts about 48 pixels in.
    for (int c = 0; c < 2; ++c) g.setColumnWidth(c, 120);
    form.show();
    QApplication::processEvents();
    // The current cell is put on row 1, column 1, the one cell that is not measured, so its
    // highlight cannot be counted as dark pixels.
    g.clearSelection();
    g.setCurrentIndex(g.model()->index(1, 1));
    const QImage resim = g.viewport()->grab().toImage();
    resim.save(home.dir.filePath(QStringLiteral("evet-hayir.png")));
    // dark pixels of a cell, in its left quarter and in its middle
    auto koyu = [&](int satir, int kolon, bool ortada) {
        const QRect r = g.visualRect(g.model()->index(satir, kolon)).adjusted(2, 2, -2, -2);
        const int x0 = ortada ? r.center().x() - 10 : r.left(), x1 = ortada ? r.center().x() + 10 : r.left() + r.width() / 4;
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = x0; x <= x1; ++x) n += qGray(resim.pixel(x, y)) < 200;
        return n;
    };
    for (int satir : {0, 1}) {
        EXPECT_EQ(koyu(satir, 0, false), 0) << "no word at the left of row " << satir;
        EXPECT_GT(koyu(satir, 0, true), 0) << "a box in the middle of row " << satir;
    }
    EXPECT_GT(koyu(0, 1, false), 0) << "\"Evet\" stays a word";
    // The check box is a matter of painting only; the model still gives the word.
    EXPECT_EQ(g.model()->index(0, 0).data().toString(), QStringLiteral("True")) << "the text the grid copies stays";
}

TEST(ZTRXDBGrid, DetailGridsForgetRemovedGridsAndTheBlinkTimerInvertsItsPhase) {
    TZTRXDBGrid g;
    auto* detail = new TZTRXDBGrid;
    detail->setObjectName("DetayGrid");
    g.ZT_DetailGrid.append({detail, dgtSubTotal});
    EXPECT_EQ(g.ZT_DetailGrid[0].DisplayName(0), "DetayGrid");
    // The list item holds a guarded pointer, so deleting the grid turns it to null and the name
    // falls back to the item's index.
    delete detail;
    EXPECT_TRUE(g.ZT_DetailGrid[0].Grid.isNull());
    EXPECT_EQ(g.ZT_DetailGrid[0].DisplayName(0), "Item 0");

    QTimer* t = g.GetTimerDrawCell();
    EXPECT_EQ(t, g.GetTimerDrawCell()) << "made once";
    EXPECT_FALSE(t->isActive());
    EXPECT_EQ(t->interval(), 2000);
    EXPECT_FALSE(g.DrawCellIsBlink());
    // Fires the signal directly instead of waiting two seconds; each firing flips the blink phase,
    // here from false to true.
    QMetaObject::invokeMethod(t, "timeout");
    EXPECT_TRUE(g.DrawCellIsBlink());
}

TEST(ZTRXDBGrid, FooterCollectionRefusesDuplicateNames) {
    TZt_SummaryFooterCollection c;
    // Names are trimmed and put in upper case when added, so the later TUTAR is a duplicate even
    // though this one is written differently.
    c.Add(" tutar ", mttoplami);
    EXPECT_EQ(c[0].FieldName, "TUTAR");
    EXPECT_EQ(c.Add().DisplayName(), "<.....>");
    // Caught by hand and not with a throw macro, because the message text is checked as well.
    try {
        c.Add("TUTAR");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("\"TUTAR\" adında item mevcuttur."));
    }
    EXPECT_TRUE(c.DoesNameExist("tutar"));
    // The refused Add must leave the first item and its function as they were.
    EXPECT_EQ(c.FindItem("TUTAR")->MathType, mttoplami);
}

} // namespace


namespace {
// Lists the field names from left to right as placed on screen, not in model order, so two grids
// can be compared after moves.
QStringList columnOrder(TZTRXDBGrid& g) {
    QStringList l;
    for (int p = 0; p < g.ColumnCount(); ++p) l << g.ColumnFieldName(g.ColumnAtPosition(p));
    return l;
}
} // namespace

TEST(ZTRXDBGrid, PlacedColumnsLeaveTheViewAsMovesOneByOneDo) {
    // Two equal forms: one gets the whole order in a single call, the other by separate moves, and
    // both must end up the same.
    SampleForm placed, moved;
    for (SampleForm* f : {&placed, &moved}) {
        f->form.resize(260, 200);
        f->grid().setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);  // the range counts the last columns
        f->form.show();
        f->grid().setColumnWidth(f->grid().ColumnByFieldName("ADI"), 400);
    }
    // YOK names no column and ADI is left out. The unknown name must take up no position, and the
    // unnamed column goes behind the named ones.
    const QStringList order = {"NOTLAR", "YOK", "TUTAR", "KOD", "MIKTAR"};
    placed.grid().PlaceColumns(order);
    int pos = 0;
    // The position advances only for a name that has a column, so TUTAR lands at 1 and not at 2.
    for (const QString& n : order)
        if (const int c = moved.grid().ColumnByFieldName(n); c >= 0) moved.grid().MoveColumn(c, pos++);
    EXPECT_EQ(columnOrder(placed.grid()), (QStringList{"NOTLAR", "TUTAR", "KOD", "MIKTAR", "ADI"}))
        << "a name without a column is skipped";
    EXPECT_EQ(columnOrder(moved.grid()), columnOrder(placed.grid()));
    // the scroll range follows the new order at once (the wide column now last)
    EXPECT_EQ(placed.grid().horizontalScrollBar()->maximum(), moved.grid().horizontalScrollBar()->maximum());
    // Guards the comparison above, which would also hold if both ranges were simply zero.
    EXPECT_GT(placed.grid().horizontalScrollBar()->maximum(), 0);
}

TEST(ZTRXDBGrid, RowNumbersTakeTheWidthOfTheWidestNumber) {
    db::MemDataSet ds;
    ds.addField("KOD", db::FieldType::Integer);
    ds.open();
    // 1200 rows need four-digit numbers, so a width measured on the first rows alone would be too
    // small.
    for (int i = 0; i < 1200; ++i) ds.appendRecord({i});
    db::DataSource src(&ds);
    TF_GridDenemeF form;
    form.grid->SetDataSource(&src);
    // every row number measured, as a plain header does
    QHeaderView all(Qt::Vertical);
    // The plain header must use the same font and model, or the two widths could not be compared.
    all.setFont(form.grid->verticalHeader()->font());
    all.setModel(form.grid->model());
    EXPECT_EQ(form.grid->verticalHeader()->sizeHint().width(), all.sizeHint().width());
    // The dataset is emptied and refilled with five rows, so the width has to shrink again and not
    // stay at the earlier, wider value.
    ds.close();
    ds.open();
    for (int i = 0; i < 5; ++i) ds.appendRecord({i});
    EXPECT_EQ(form.grid->verticalHeader()->sizeHint().width(), all.sizeHint().width()) << "a short list";
}

// Two grids chained on one source: the first freed while the second still
// hooks after it. What stays in the chain passes on to the handlers before
// it and reaches no freed grid (the sanitizer build shows a use after free).
TEST(ZTRXDBGrid, AGridFreedInsideAChainOfHandlersPassesThemOn) {
    MemDataSet ds;
    ds.addField("KOD", FieldType::String, 10);
    ds.open();
    ds.appendRecord({"A"});
    DataSource src(&ds);
    int degisim = 0, kapanis = 0;
    // Both handlers are set before the grids are attached, so they sit at the start of the chain
    // and are reached only if every link passes the call on.
    src.onDataChange = [&degisim](DataSource&, Field*) { ++degisim; };
    ds.beforeClose = [&kapanis](DataSet&) { ++kapanis; };
    auto* ilk = new TZTRXDBGrid;
    ilk->SetDataSource(&src);
    auto* ikinci = new TZTRXDBGrid;
    ikinci->SetDataSource(&src);
    // Freed in the middle of the chain: the second grid hooked in after this one, so what it calls
    // next must no longer lead into the freed grid.
    delete ilk;
    // Called by hand. The count of 1 shows that the first handler is reached exactly once, and
    // that attaching and freeing the grids did not call it.
    src.onDataChange(src, nullptr);
    EXPECT_EQ(degisim, 1);
    delete ikinci;
    // With both grids gone the source still has to lead to the first handler, which brings the
    // count to 2.
    src.onDataChange(src, nullptr);
    EXPECT_EQ(degisim, 2);
    // The dataset's beforeClose is checked in the same way: one close must reach the handler set
    // before the grids once.
    ds.close();
    EXPECT_EQ(kapanis, 1);
}
