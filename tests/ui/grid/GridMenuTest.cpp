// The shared grid menu: which items each grid gets, what the handlers do, the
// column panel, the footer's function list, the memo panel, the spreadsheet
// import and the chart report definitions.
#include "tests/support/MesajKaydi.h"
#include "tests/ui/grid/GridFixture.h"
#include "spreadsheet/XLSFile.h"
#include "ui/grid/K_ZtRxDBGridGenelU.h"
#include "ui/grid/ZtSummaryFooter.h"
#include "ui/grid/GridIni.h"
#include "ui/forms/ZtPopupU.h"
#include "ui/controls/ZtDBControls.h"
#include "platform/db/Abort.h"

#include <QHeaderView>
#include <QToolButton>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QTest>
#include <limits>

namespace {

// The menu component of a program, with the messages recorded.
struct MenuHome : GridHome {
    // The hook gets the addresses of messages and answer, so a test can change the reply later and
    // read what was shown at any time. popup is a member here and genel belongs to the base, so
    // popup is destroyed before the component it was given.
    MenuHome() {
        genel->FOnMessageHook = testdb::mesajKaydi(messages, &answer);
        popup.SetComponent(genel.get());
    }
    TK_ZtRxDBGridGenelF& form() { return *GridGenelForm; }
    // Reads the item's own visible setting, so a test can check the menu after PreparePopup
    // without opening it.
    bool visible(const char* item) { return form().Item(QString::fromLatin1(item))->isVisible(); }
    QStringList messages;
    int answer = mrYes;
    TZtRxDBGridPopup popup;
};

// Runs f on the modal window once it shows.
void onModal(std::function<void(QWidget*)> f) {
    // Must be called before the call that opens the modal window. That call blocks, and the zero
    // timer fires from its event loop. f is copied because it outlives this function, and f has to
    // bring the window to a close or the blocked call does not return.
    QTimer::singleShot(0, [f] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        f(w);
    });
}

} // namespace

TEST(GridMenu, ItemsFollowTheGridsSettings) {
    MenuHome home;
    struct Case {
        const char* what;
        std::function<void(TZTRXDBGrid&)> set;
        std::vector<std::pair<const char*, bool>> expect;
    };
    // The first row is the menu of an untouched grid. The rows after it change the settings they
    // name and list just the items that matter for them.
    const std::vector<Case> cases = {
        {"full menu", [](TZTRXDBGrid&) {},
         {{"MTabloYerlesimi", true}, {"MOzellestir", true}, {"MTamEkran", true}, {"MSeciliCikti", true},
          {"MCokluSecim", false}, {"MTabSirasi", false}, {"MGrafikRaporu", false}, {"MExcelden", true},
          {"MFormatliAktar", true}, {"MXMLAktar", true}, {"MFormatliDetayli", false}, {"MAltToplam", false},
          {"MAlanAl", false}}},
        {"excel menu", [](TZTRXDBGrid& g) { g.Zt_PopupMenuType = gptExcel; },
         {{"MTabloYerlesimi", false}, {"MOzellestir", false}, {"MTamEkran", false}, {"MSeciliCikti", false},
          {"MExcelAktar", true}}},
        {"field origin", [](TZTRXDBGrid& g) { g.F_FieldOrigin = QStringLiteral("T_GRID.KOD"); }, {{"MCokluSecim", true}}},
        {"tag 7777", [](TZTRXDBGrid& g) { g.setProperty("Tag", 7777); }, {{"MExcelden", false}}},
        {"read-only", [](TZTRXDBGrid& g) {
             // The custom order alone would show the item, as the next row proves; read-only has
             // to win over it.
             g.Zt_CustomTabOrder = true;
             g.SetReadOnly(true);
         }, {{"MTabSirasi", false}}},
        {"custom tab order", [](TZTRXDBGrid& g) { g.Zt_CustomTabOrder = true; }, {{"MTabSirasi", true}}},
        {"graphics", [](TZTRXDBGrid& g) { g.Zt_Options = Export_Graphics; }, {{"MGrafikRaporu", true}}},
        {"detail grids", [](TZTRXDBGrid& g) { g.ZT_DetailGrid = {{&g, dgtDetail}}; }, {{"MFormatliDetayli", true}}},
        {"read-only fields", [](TZTRXDBGrid& g) {
             for (int c = 0; c < g.ColumnCount(); ++c) g.ColumnField(c)->readOnly = true;
         }, {{"MExcelden", false}}},
    };
    for (const Case& c : cases) {
        // A new form for each row keeps one row's settings out of the next, while the menu form is
        // shared, so PreparePopup must set the items again for every grid.
        SampleForm s(home.genel.get());
        c.set(s.grid());
        home.form().PreparePopup(s.grid());
        for (const auto& [item, on] : c.expect) EXPECT_EQ(home.visible(item), on) << c.what << ": " << item;
    }
    // OnShowPopup may hide items; the export items follow "Excel' e Aktar".
    SampleForm s(home.genel.get());
    // The event comes before PreparePopup settles the export items: hiding the Excel item here has
    // to take the XML and formatted exports with it in the same call.
    home.popup.OnShowPopup = [&](QMenu* m) {
        EXPECT_EQ(m, home.popup.PopupMenu());
        home.form().Item(QStringLiteral("MExcelAktar"))->setVisible(false);
    };
    home.form().PreparePopup(s.grid());
    EXPECT_FALSE(home.visible("MXMLAktar"));
    EXPECT_FALSE(home.visible("MFormatliAktar"));
    // The hook has left the Excel item hidden, so it is shown again by hand before the menu is
    // prepared for the next check.
    home.popup.OnShowPopup = nullptr;
    home.form().Item(QStringLiteral("MExcelAktar"))->setVisible(true);
    // Multi-selection's caption; the developer item follows its marker file.
    s.grid().F_FieldOrigin = QStringLiteral("T_GRID.KOD");
    // With multi-selection already on, the item offers to take it off, and its caption changes
    // with it.
    s.grid().SetMultiSelect(true);
    home.form().PreparePopup(s.grid());
    EXPECT_EQ(home.form().Item(QStringLiteral("MCokluSecim"))->text(), QString::fromUtf8("Çoklu Seçimi Kaldır"));
    // The marker belongs in the folder above the program's, outside the test's temporary folder.
    // It is not cleaned up with that folder and has to be removed at the end, or later runs would
    // find it.
    QDir above(TZtGenelCmp::ProgramDizini());
    above.cdUp();
    QFile marker(above.filePath(TZtRxDBGridPopup::kGelistiriciDosyasi));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // The marker is looked for when the component is set, so setting the same one again is enough
    // to bring the item up.
    home.popup.SetComponent(home.genel.get());
    EXPECT_TRUE(home.visible("MAlanAl"));
    marker.remove();
}

TEST(GridMenu, ContextMenuPopsUpUnlessSwitchedOff) {
    MenuHome home;
    SampleForm s(home.genel.get());
    s.form.show();
    // Off comes first, while the menu form has not yet been given this grid; after the on case
    // Grid() could no longer tell the two apart.
    for (bool on : {false, true}) {
        s.grid().DefaultPopupMenu = on;
        // Sent to the viewport, as a real right click on the cells would be, with the same point
        // once in local and once in screen coordinates.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), s.grid().mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(s.grid().viewport(), &e);
        EXPECT_EQ(home.form().PopupGrid->isVisible(), on);
        EXPECT_EQ(home.form().Grid() == &s.grid(), on);
        home.form().PopupGrid->hide();
    }
}

TEST(GridMenu, HandlersActOnTheGridTheMenuPoppedUpOn) {
    MenuHome home;
    SampleForm s(home.genel.get());
    TZTRXDBGrid& g = s.grid();
    QStringList opened;
    // OpenFile is shared by all grids. Replacing it keeps the exports from starting a viewer; it
    // holds a reference to a local list, so it is cleared again once the exports are done.
    TZTRXDBGrid::OpenFile = [&](const QString& f) { opened << f; };
    home.form().PreparePopup(g);
    // The pass phrase comes from the component's event and is kept.
    home.popup.OnExceleAktar = [](QObject*, TZTRXDBGrid&, QString& p) { p = QStringLiteral("anahtar"); };
    // The handler passes the phrase by reference, and what the event wrote into it must be found
    // in the popup afterwards.
    home.form().Item(QStringLiteral("MExcelAktar"))->trigger();
    EXPECT_EQ(home.popup.ExcelSifreStr, QStringLiteral("anahtar"));
    EXPECT_EQ(g.LastExportFile(), TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/Temp1.txt"));
    home.form().Item(QStringLiteral("MHTMLAktar"))->trigger();
    EXPECT_TRUE(QFile::exists(TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/Temp.html")));
    home.form().Item(QStringLiteral("MXMLAktar"))->trigger();
    EXPECT_TRUE(QFile::exists(TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/Temp.xml")));
    home.form().Item(QStringLiteral("MFormatliAktar"))->trigger();
    EXPECT_TRUE(QFile::exists(TZtGenelCmp::ProgramDizini() + QStringLiteral("TEMP/Temp1.XLS")));
    TZTRXDBGrid::OpenFile = nullptr;

    // Layouts: saved, changed, loaded back; the original stays the design's.
    g.setColumnWidth(1, 123);
    home.form().Item(QStringLiteral("MTabloKaydet"))->trigger();
    // Takes the name by value because replace() changes the string in place. The grid reports .ini
    // names, while the layouts are looked up as .agr.
    const auto agr = [](QString n) { return n.replace(QStringLiteral(".ini"), QStringLiteral(".agr")); };
    EXPECT_TRUE(QFile::exists(agr(g.GetIniFileNameUser())));
    // A different width between saving and loading makes sure that the 123 below comes from the
    // file and not from the grid's present state.
    g.setColumnWidth(1, 50);
    int customized = 0;
    g.OnCustomize = [&](TZTRXDBGrid&) { ++customized; };
    home.form().Item(QStringLiteral("MTabloYukle"))->trigger();
    EXPECT_EQ(g.columnWidth(1), 123);
    EXPECT_EQ(customized, 1);
    // "Özelleştir" re-attaches without writing the user's columns as the design layout.
    TZTRXDBGrid::CustomizeDialog = [](TZTRXDBGrid&) { return false; };
    // Clears the shared dialog hook when the test ends, also when one of the ASSERTs below returns
    // early.
    struct Reset {
        ~Reset() { TZTRXDBGrid::CustomizeDialog = nullptr; }
    } reset;
    // Column 1 is 123 wide at this moment. If the re-attach wrote the design layout, that width
    // would go into it, so the file is compared byte for byte before and after.
    QFile orj(agr(g.GetIniFileNameOrj()));
    ASSERT_TRUE(orj.open(QIODevice::ReadOnly));
    const QByteArray before = orj.readAll();
    orj.close();
    home.form().Item(QStringLiteral("MOzellestir"))->trigger();
    ASSERT_TRUE(orj.open(QIODevice::ReadOnly));
    EXPECT_EQ(orj.readAll(), before);
    orj.close();
    // The design layout was written at the attach, before the width was changed, so loading it has
    // to lose the 123.
    home.form().Item(QStringLiteral("MOrjinalYukle"))->trigger();
    EXPECT_NE(g.columnWidth(1), 123);

    g.F_FieldOrigin = QStringLiteral("T_GRID.KOD");
    home.form().Item(QStringLiteral("MCokluSecim"))->trigger();
    EXPECT_TRUE(g.MultiSelect());
    home.form().Item(QStringLiteral("MAltToplam"))->trigger();
    EXPECT_TRUE(g.Zt_SummaryFooter());

    // The developers' field list: typed names, the file in the program folder.
    QStringList answers = {"GRP", "Grup", "DS", "../Alanlar"};
    // Answers the prompts in turn from the list, one entry for each. The list holds four, which is
    // as many as AlanAl may ask for. Returning true stands for OK.
    TK_ZtRxDBGridGenelF::InputBox = [&](const QString&, const QString&, QString& v) {
        v = answers.takeFirst();
        return true;
    };
    const QString list = home.form().AlanAl();
    TK_ZtRxDBGridGenelF::InputBox = nullptr;
    // The path in the typed name is dropped: "../Alanlar" ends as Alanlar.txt inside the program
    // folder, although the first line of the list still shows the name as typed.
    EXPECT_EQ(list, TZtGenelCmp::ProgramDizini() + QStringLiteral("Alanlar.txt"));
    QFile lf(list);
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(lf.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    // One line for each of the five columns. The group's caption and the file name stand in the
    // first line only; the others leave those two places empty.
    EXPECT_EQ(lines[0], QStringLiteral("GRP|Grup|DS|../Alanlar|KOD|KOD|"));
    EXPECT_EQ(lines[1], QStringLiteral("GRP||DS||ADI|ADI|"));
}

TEST(GridMenu, PanelPlaceForManyColumns) {
    struct Case {
        // Inputs first, then the expected number of list columns k and the top y. A negative y is
        // no position: it marks a row for which only the fit is checked.
        int n, startY, rowH, screenH, k, y;
    } cases[] = {
        {5, 100, 20, 600, 1, 120},    // fits under the titles
        {40, 100, 20, 600, 2, 120},   // 14*40+4 too high; two list columns fit under
        {40, 500, 20, 600, 1, -64},   // above the grid: 500 >= 564? no; k grows
        {40, 560, 20, 600, 2, 276},   // only above: 14*20+4 = 284 <= 560
        {40, 5, 20, 30, 40, 25},      // nothing fits: k stops at n, under the titles
    };
    for (const Case& c : cases) {
        // The height is 14 for each line plus 4. For 40 columns from 500 on a screen of 600, one
        // list column needs 564 and fits neither above nor under; two need 284, which fits above,
        // with the top at 500 - 284 = 216.
        const TColPanelYeri p = ColPanelYerlesim(c.n, c.startY, c.rowH, c.screenH);
        if (c.y < 0) {
            // Either the panel ends at or above the start of the grid, or it begins under the
            // title row and ends before the bottom of the screen.
            EXPECT_EQ(p.y + p.h <= c.startY || c.startY + c.rowH + p.h < c.screenH, true) << c.n << "/" << c.startY;
            continue;
        }
        EXPECT_EQ(p.k, c.k) << c.n << "/" << c.startY;
        EXPECT_EQ(p.y, c.y) << c.n << "/" << c.startY;
        // The division rounds up so that a last, partly filled list column still gets its lines:
        // 40 names in 2 columns give 20 lines and a height of 284.
        EXPECT_EQ(p.h, 14 * ((c.n + p.k - 1) / p.k) + 4);
    }
}

TEST(GridMenu, ColumnPanelTicksDragsAndSavesOnClose) {
    MenuHome home;
    db::MemDataSet ds;
    // Forty columns are enough to make the panel split its list on a low screen; the expected
    // height is therefore computed from the real screen further down.
    for (int i = 0; i < 40; ++i) ds.addField(QStringLiteral("A%1").arg(i), db::FieldType::Integer);
    ds.open();
    db::DataSource src(&ds);
    TF_GridDenemeF form;
    TZTRXDBGrid& g = *form.grid;
    g.SetDataSource(&src);
    g.SetZtGenel1(home.genel.get());
    form.show();
    int customized = 0, panel = 0;
    g.OnCustomize = [&](TZTRXDBGrid&) { ++customized; };
    g.OnCustomizePanel = [&](TZTRXDBGrid&) { ++panel; };
    // The top-left button opens the panel.
    ASSERT_TRUE(g.ColumnChooserButton()->isVisible());
    qobject_cast<QToolButton*>(g.ColumnChooserButton())->click();
    TK_ZtRxDBGridGenelF& f = home.form();
    ASSERT_EQ(f.ColPanelGrid(), &g);
    ASSERT_EQ(f.CheckListBoxCol->count(), 40);
    EXPECT_TRUE(f.PanelColVisbleState->isVisible());
    // The same inputs the grid has: its top in screen coordinates, the height of its titles as the
    // row height, and the height of its screen.
    const TColPanelYeri p = ColPanelYerlesim(40, g.mapToGlobal(QPoint(0, 0)).y(), g.horizontalHeader()->height(),
                                             g.screen()->geometry().height());
    EXPECT_EQ(f.PanelColVisbleState->height(), p.h);
    // A tick acts on the grid at once, not at closing, and raises both events one time.
    f.CheckListBoxCol->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_EQ(customized, 1);
    EXPECT_EQ(panel, 1);
    // Moves the first entry to place 5. The grid's column and the list's entry must move together,
    // and only the general event is counted again here.
    f.ColPanelMove(0, 5);
    EXPECT_EQ(g.ColumnPosition(0), 5);
    EXPECT_EQ(f.CheckListBoxCol->item(5)->text(), QStringLiteral("A0"));
    EXPECT_EQ(customized, 2);
    // The layout reaches the file when the panel closes, so the file is read after this: A0 at
    // INDEX 5 and A2 with VISIBLE 0.
    f.ZtPopup1->FormPopupClose();
    f.ColPanelClosed();
    TGridIniFile ini;
    ASSERT_TRUE(ini.Load(QString(g.GetIniFileNameUser()).replace(QStringLiteral(".ini"), QStringLiteral(".agr"))));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A0"), QStringLiteral("INDEX"), QString()), QStringLiteral("5"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A2"), QStringLiteral("VISIBLE"), QString()).toLower(),
              QStringLiteral("0"));

    // An excel-menu grid opens no panel.
    g.Zt_PopupMenuType = gptExcel;
    // Emptied first, so that a count of 0 afterwards shows that the call did not fill the list.
    f.CheckListBoxCol->clear();
    f.ColVisibleFormAc(g, 10, 20);
    EXPECT_EQ(f.CheckListBoxCol->count(), 0);
}

// The column panel of "::" is a popup of its grid: it takes clicks under a
// modal form, Esc and a click outside close it and leave the form open, one
// shows at a time, and no grid ignores presses after it.
TEST(GridMenu, TheColumnPanelIsAPopupOfItsGridUnderAModalForm) {
    MenuHome home;
    db::MemDataSet ds;
    for (int i = 0; i < 6; ++i) ds.addField(QStringLiteral("A%1").arg(i), db::FieldType::Integer);
    ds.open();
    for (int r = 0; r < 3; ++r) ds.appendRecord({r, r, r, r, r, r});
    db::DataSource src(&ds);
    QDialog form;
    // The form is modal but opened with show(), so the test keeps control while the rest of the
    // program is blocked as it would be under exec().
    form.setWindowModality(Qt::ApplicationModal);
    auto* l = new QVBoxLayout(&form);
    TZTRXDBGrid* grids[2];
    for (TZTRXDBGrid*& g : grids) {
        g = new TZTRXDBGrid(&form);
        l->addWidget(g);
        g->SetDataSource(&src);
        g->SetZtGenel1(home.genel.get());
    }
    form.resize(640, 500);
    form.show();
    // Later clicks go through the form's window handle, which needs the window to be on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    TK_ZtRxDBGridGenelF& f = home.form();
    auto chooser = [](TZTRXDBGrid* g) { return qobject_cast<QToolButton*>(g->ColumnChooserButton()); };
    // Counts over all widgets of the program, so a second panel left open by another grid would be
    // noticed too.
    auto shown = [] {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<TPopupForm*>(w) && w->isVisible()) ++n;
        return n;
    };
    auto cell = [](TZTRXDBGrid* g, int r, int c) { return g->visualRect(g->model()->index(r, c)).center(); };
    // opened by a click: a popup of the form, the panel takes a click on its list
    QTest::mouseClick(chooser(grids[0]), Qt::LeftButton);
    ASSERT_TRUE(f.PanelColVisbleState->isVisible());
    TPopupForm* w = f.ZtPopup1->PopupForm();
    ASSERT_NE(w, nullptr);
    // Being the active popup with the modal form as its parent is what lets the panel receive
    // input while that form blocks other windows.
    EXPECT_EQ(QApplication::activePopupWidget(), w);
    EXPECT_EQ(w->parentWidget(), &form);
    QListWidgetItem* it = f.CheckListBoxCol->item(2);
    const QRect r = f.CheckListBoxCol->visualItemRect(it);
    // Eight pixels from the left edge hits the tick box and not the text, so this one click both
    // reaches the panel and hides the column.
    QTest::mouseClick(f.CheckListBoxCol->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 8, r.center().y()));
    EXPECT_TRUE(grids[0]->isColumnHidden(2)) << "a click on the panel's box";
    it->setCheckState(Qt::Checked);
    // Esc closes the panel, not the form
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(form.isVisible());
    // a click outside closes it; then the grids take presses again
    QTest::mouseClick(chooser(grids[0]), Qt::LeftButton);
    ASSERT_EQ(shown(), 1);
    // through the window, as the pointer clicks: the popup sees the press outside it
    auto pencereden = [&](QWidget* w, QPoint at) { QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, w->mapTo(&form, at)); };
    // Only the closing of the panel is checked for this press; whether the grid also acts on it is
    // left open.
    pencereden(grids[1]->viewport(), cell(grids[1], 1, 3));
    EXPECT_EQ(shown(), 0);
    // The following press goes to another cell, and the grid must select it: closing the panel may
    // not leave the grid ignoring presses.
    QTest::mouseClick(grids[1]->viewport(), Qt::LeftButton, {}, cell(grids[1], 2, 4));
    EXPECT_EQ(grids[1]->currentIndex().row(), 2);
    EXPECT_EQ(grids[1]->currentIndex().column(), 4);
    // "::" of the other grid while one shows: still one at a time, owned by the clicked grid
    QTest::mouseClick(chooser(grids[0]), Qt::LeftButton);
    pencereden(chooser(grids[1]), chooser(grids[1])->rect().center());
    // The press outside may have been used up by closing the first panel, and then a second click
    // opens the new one. In both cases exactly one panel remains and it belongs to the second
    // grid.
    if (!shown()) QTest::mouseClick(chooser(grids[1]), Qt::LeftButton);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(f.ColPanelGrid(), grids[1]);
    // The picture goes into the test's temporary folder and disappears with it.
    const QString png = home.dir.filePath(QStringLiteral("sutun-paneli.png"));
    EXPECT_TRUE(form.grab().save(png));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : f.ZtPopup1->PopupForm(), Qt::Key_Escape);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(form.isVisible());
}

TEST(GridMenu, FooterFunctionListAndMemoPanelThroughTheGrid) {
    MenuHome home;
    SampleForm s(home.genel.get());
    TZTRXDBGrid& g = s.grid();
    s.form.show();
    g.SetZt_SummaryFooter(true);
    QApplication::processEvents();
    TZtFooterCalcEdit* box = g.GetCalcEdit(QStringLiteral("TUTAR"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->Button(), nullptr);
    box->Button()->click();
    TK_ZtRxDBGridGenelF& f = home.form();
    EXPECT_TRUE(f.PanelSummaryType->isVisible());
    EXPECT_EQ(f.SummaryTypeList->count(), 6);
    // Chooses the minimum. Of 10.5, -4 and 20 that is -4, and the choice also closes the list.
    f.SummaryTypeClicked(int(mtmin));
    EXPECT_EQ(box->MathType(), mtmin);
    EXPECT_DOUBLE_EQ(box->Value(), -4.0);
    EXPECT_FALSE(f.PanelSummaryType->isVisible());

    // The memo: the panel edits the field; Esc closes it.
    s.ds.first();
    const int col = g.ColumnByFieldName(QStringLiteral("NOTLAR"));
    // Queued before ShowMemo, which blocks until the panel closes; the Esc at the end of the
    // lambda is what lets it return.
    onModal([&](QWidget*) {
        EXPECT_TRUE(f.MemoBLOB->isVisible());
        EXPECT_EQ(f.MemoBLOB->toPlainText(), QStringLiteral("not"));
        f.MemoBLOB->setFocus();
        // Everything is selected so that the typed text replaces "not" instead of being added to
        // it.
        f.MemoBLOB->selectAll();
        QTest::keyClicks(f.MemoBLOB, QStringLiteral("yeni"));
        QTest::keyClick(f.MemoBLOB, Qt::Key_Escape);
    });
    g.ShowMemo(g.model()->index(0, col));
    // Esc closes the panel but does not throw the text away: the field holds what was typed.
    EXPECT_EQ(s.ds.fieldByName("NOTLAR").asString(), QStringLiteral("yeni"));
    EXPECT_TRUE(QFile::exists(g.MemoPanelFileName(s.ds.fieldByName("NOTLAR"))));
}

// ---- spreadsheet import

namespace {

struct ImportForm {
    // Five fields, of which three can be imported: HESAP is calculated and SABIT is read-only, so
    // neither may appear in the list of columns. ADI gets a default in new records, which shows
    // whether a blank cell leaves the field alone.
    explicit ImportForm(MenuHome& h) : home(h) {
        ds.addField("KOD", db::FieldType::String, 10);
        ds.addField("ADI", db::FieldType::String, 20);
        ds.addField("TUTAR", db::FieldType::Float);
        ds.addField("HESAP", db::FieldType::String, 10, db::FieldKind::Calculated);
        ds.addField("SABIT", db::FieldType::String, 10).readOnly = true;
        ds.onNewRecord = [](db::DataSet& d) { d.fieldByName("ADI").setValue(QStringLiteral("yok")); };
        ds.open();
        form.grid->SetDataSource(&src);
        form.grid->SetZtGenel1(h.genel.get());
    }
    // Runs the import of file with the panel's choices; answers whether it imported.
    bool run(const QString& file, bool titles) {
        TK_ZtRxDBGridGenelF& f = home.form();
        // Makes this form's grid the one the menu works on; ExceldenAktar takes no grid and uses
        // that one.
        f.PreparePopup(*form.grid);
        // file and titles are copied and the rest is referenced, which holds because the modal
        // panel opens and closes before run() returns.
        onModal([&, file, titles](QWidget*) {
            listed.clear();
            for (int i = 0; i < f.ListAktarim->count(); ++i) listed << f.ListAktarim->item(i)->text();
            // The panel must start without a file and at the first sheet, also after earlier
            // imports.
            EXPECT_TRUE(f.EditExcelDosya->text().isEmpty());
            EXPECT_EQ(f.SpinSayfa->value(), 1);
            f.EditExcelDosya->setText(file);
            f.CheckBaslik->setChecked(titles);
            f.PanelExceldenAktar->findChild<QPushButton*>(QStringLiteral("BtnExcelTamam"))->click();
            // Without this a refused import would leave the panel open and ExceldenAktar would not
            // return.
            if (QWidget* w = QApplication::activeModalWidget()) w->close();  // a refused import stays open
        });
        return f.ExceldenAktar();
    }
    // One text for each record, as KOD|ADI|TUTAR, with an empty last part for a null amount.
    // Reading moves the table's cursor to the end.
    QStringList rows() {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName("KOD").asString() + '|' + ds.fieldByName("ADI").asString() + '|' +
                       (ds.fieldByName("TUTAR").isNull() ? QString() : QString::number(ds.fieldByName("TUTAR").asFloat()));
        return out;
    }
    MenuHome& home;
    db::MemDataSet ds;
    db::DataSource src{&ds};
    TF_GridDenemeF form;
    QStringList listed;
};

void makeOffice(const QString& kind, const QString& path, const QJsonArray& rows) {
    QProcess p;
    // Both paths come from the build. The script gets the kind, the target file and the rows as
    // JSON text, in which a null is a blank cell. A failed check leaves only this helper, and the
    // import that follows runs all the same.
    p.start(QStringLiteral(LUMORA_PYTHON3),
            {QStringLiteral(LUMORA_OFFICE_MAKER), kind, path, QString::fromUtf8(QJsonDocument(rows).toJson())});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

} // namespace

TEST(GridImport, FilesOfThreeKindsIntoTheImportableColumns) {
    MenuHome home;
    const QJsonArray rows{QJsonArray{"Kod", "Adı", "Tutar"}, QJsonArray{"A1", "Elma", 1.5},
                          QJsonArray{"A2", QJsonValue(), 2}};
    const QString dir = home.dir.path() + QLatin1Char('/');
    // Our own writer's .xls.
    {
        xls::TXLSFile f;
        xls::TSheet* s = f.workbook().sheets()[0];
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c) {
                const QJsonValue v = rows[r].toArray()[c];
                // A null is neither text nor number, so no cell is written for it and the sheet
                // has a real gap at the second row's ADI.
                if (v.isString()) s->cell(r, c)->setValue(xls::XLSValue::fromString(v.toString()));
                else if (v.isDouble()) s->cell(r, c)->setValue(xls::XLSValue::fromDouble(v.toDouble()));
            }
        f.saveAs(dir + QStringLiteral("a.xls"));
    }
    makeOffice(QStringLiteral("xlsx"), dir + QStringLiteral("a.xlsx"), rows);
    makeOffice(QStringLiteral("ods"), dir + QStringLiteral("a.ods"), rows);
    // The same rows in three formats must give the same records, so the reader's choice of format
    // may not show in the result.
    for (const char* ext : {"xls", "xlsx", "ods"}) {
        ImportForm f(home);
        home.messages.clear();
        ASSERT_TRUE(f.run(dir + QStringLiteral("a.") + QString::fromLatin1(ext), true)) << ext << home.messages.join('/').toStdString();
        // The letters are the sheet's columns: the importable fields take A, B and C in the order
        // of the grid.
        EXPECT_EQ(f.listed, (QStringList{"A-) KOD", "B-) ADI", "C-) TUTAR"}));
        EXPECT_EQ(f.rows(), (QStringList{"A1|Elma|1.5", "A2|yok|2"})) << ext << " a blank cell keeps the default";
        EXPECT_EQ(home.messages, QStringList{QString::fromUtf8("İşlem tamamlandı.")});
        // The import switches the bound controls off while it works and has to switch them on
        // again, here after success and below after a refusal.
        EXPECT_FALSE(f.ds.controlsDisabled());
    }
    // Titles off: the title row is a record too (and "Tutar" is no number).
    ImportForm f(home);
    home.messages.clear();
    EXPECT_FALSE(f.run(dir + QStringLiteral("a.xlsx"), false));
    EXPECT_TRUE(f.rows().isEmpty()) << "the refused title record is cancelled";
    ASSERT_EQ(home.messages.size(), 1);
    EXPECT_TRUE(home.messages[0].startsWith(QString::fromUtf8("Programda bir hatayla karşılaşıldı!..")));
    // Row and column count from 1: "Tutar" stands in the first row, third column, and cannot go
    // into a number field.
    EXPECT_TRUE(home.messages[0].endsWith(QStringLiteral("Satır : 1 - Sütun : 3"))) << home.messages[0].toStdString();
    // The record being added was given up, so the table is not left in the middle of an insert.
    EXPECT_EQ(f.ds.state(), db::DataSetState::Browse);
    EXPECT_FALSE(f.ds.controlsDisabled());
    // The choices are kept for the next import.
    TGlbGridSettings kept;
    // Read from the file and not from memory: the choice of no titles was stored even though the
    // import was refused.
    kept.Read(TGlbGridSettings::FileName(*home.genel));
    EXPECT_FALSE(kept.ExceldenAktarimBaslik);
}

// A date cell whose serial is no calendar day is refused naming its row and
// column; the rows before it stay.
TEST(GridImport, HostileDateSerialsAreRefusedNamingTheCell) {
    MenuHome home;
    const QString file = home.dir.path() + QStringLiteral("/t.xls");
    // From values far outside a calendar and one that is no number to 2958466, which looks
    // ordinary and is refused just the same.
    const struct {
        double serial;
        bool refused;
    } cases[] = {{8.8e291, true}, {std::numeric_limits<double>::quiet_NaN(), true}, {-1e300, true},
                 {2958466, true}};
    for (const auto& k : cases) {
        // Names the serial in a failure, since all cases share one file name and the same checks.
        SCOPED_TRACE(k.serial);
        {
            xls::TXLSFile x;
            xls::TSheet* s = x.workbook().sheets()[0];
            s->cell(0, 0)->setValue(xls::XLSValue::fromString("T1"));
            // The second column is left empty in both rows, so ADI takes its default and the kept
            // record reads T1|yok|1.
            s->cell(0, 2)->setValue(xls::XLSValue::fromDouble(1));
            s->cell(1, 0)->setValue(xls::XLSValue::fromString("T2"));
            s->cell(1, 2)->setValue(xls::XLSValue::fromDateSerial(k.serial));
            x.saveAs(file);
        }
        ImportForm f(home);
        home.messages.clear();
        EXPECT_EQ(f.run(file, false), !k.refused);
        ASSERT_EQ(home.messages.size(), 1);
        if (k.refused) {
            EXPECT_TRUE(home.messages[0].endsWith(QStringLiteral("Satır : 2 - Sütun : 3"))) << home.messages[0].toStdString();
            // The first row was posted before the bad cell was reached and stays; of the second
            // nothing remains, not even the T2 already read.
            EXPECT_EQ(f.rows(), QStringList{"T1|yok|1"});
        }
    }
}

TEST(GridImport, ABadCellKeepsTheRowsBeforeIt) {
    MenuHome home;
    const QString file = home.dir.path() + QStringLiteral("/b.ods");
    makeOffice(QStringLiteral("ods"), file,
               QJsonArray{QJsonArray{"B1", "Bir", 1}, QJsonArray{"B2", "İki", "iki"}, QJsonArray{"B3", "Üç", 3}});
    ImportForm f(home);
    EXPECT_FALSE(f.run(file, false));
    // The import stops at the first bad cell, so B3 is missing although its row is fine.
    EXPECT_EQ(f.rows(), QStringList{"B1|Bir|1"});
    ASSERT_EQ(home.messages.size(), 1);
    EXPECT_TRUE(home.messages[0].endsWith(QStringLiteral("Satır : 2 - Sütun : 3")));
    // A before-post refusal: its own message, then the position.
    ImportForm g(home);
    home.messages.clear();
    // Shows its own message and then aborts the post, so the import has to end on an exception
    // that brings no text with it.
    g.ds.beforePost = [&](db::DataSet& d) {
        if (d.fieldByName("KOD").asString() == QLatin1String("B3")) {
            home.genel->MesajBilgi(QStringLiteral("B3 olmaz"));
            db::Abort();
        }
    };
    makeOffice(QStringLiteral("ods"), file,
               QJsonArray{QJsonArray{"B1", "Bir", 1}, QJsonArray{"B2", "İki", 2}, QJsonArray{"B3", "Üç", 3}});
    EXPECT_FALSE(g.run(file, false));
    EXPECT_EQ(g.rows(), (QStringList{"B1|Bir|1", "B2|İki|2"}));
    ASSERT_EQ(home.messages.size(), 2);
    EXPECT_EQ(home.messages[0], QStringLiteral("B3 olmaz"));
    // The third record was refused as a whole and not at one of its cells, so the column is given
    // as 0.
    EXPECT_TRUE(home.messages[1].endsWith(QStringLiteral("Satır : 3 - Sütun : 0")));
    EXPECT_FALSE(g.ds.controlsDisabled());
}

TEST(GridImport, RefusalsBeforeReading) {
    MenuHome home;
    ImportForm f(home);
    // No file chosen: the message at the file edit, the panel stays.
    EXPECT_FALSE(f.run(QString(), true));
    EXPECT_EQ(home.messages, QStringList{QString::fromUtf8("Lütfen excel dosyası seçiniz.")});
    // Nothing importable: the message and no panel.
    for (int c = 0; c < f.form.grid->ColumnCount(); ++c) f.form.grid->ColumnStyle(c).ReadOnly = true;
    home.messages.clear();
    // Called without onModal because no panel may open: the check for importable columns comes
    // first. The grid is still the one set by the run above.
    EXPECT_FALSE(home.form().ExceldenAktar());
    EXPECT_EQ(home.messages, QStringList{QString::fromUtf8("Aktarılacak alan bulunamadı.")});
}

// ---- chart report definitions

TEST(GridChart, DefinitionsRenameDeleteAndTheAnalysisRow) {
    MenuHome home;
    db::MemDataSet ds;
    // TARIH is the only field with an origin, which becomes its value in the lists; the other two
    // are there to show a plain field and one with a title of its own.
    ds.addField("TARIH", db::FieldType::Date).origin = QStringLiteral("T_SATIS.TARIH");
    ds.addField("ADI", db::FieldType::String, 20);
    ds.addField("TUTAR", db::FieldType::Float);
    ds.open();
    db::DataSource src(&ds);
    TF_GridDenemeF form;
    TZTRXDBGrid& g = *form.grid;
    g.SetDataSource(&src);
    g.SetZtGenel1(home.genel.get());
    g.ColumnStyle(2).TitleCaption = QStringLiteral("Satış Tutarı");
    g.Zt_Options = Export_Graphics;
    TK_ZtRxDBGridGenelF& f = home.form();
    f.PreparePopup(g);
    const QString ini = GrfRaporFileName(*home.genel, form.objectName(), g.objectName());

    // Values and captions: origin when its column part names a field, titles of the grid.
    const auto alanlar = f.GrfAlanlari(g);
    ASSERT_EQ(alanlar.size(), 3);
    EXPECT_EQ(alanlar[0].Value, QStringLiteral("T_SATIS.TARIH"));
    EXPECT_EQ(alanlar[2].Caption, QString::fromUtf8("Satış Tutarı"));

    // A new report: checks in order.
    f.GrfTanimHazirla(g, ini, QString());
    // The definition is checked in a fixed order: name, then group field, then at least one data
    // row. Each step below fills in one of them and expects the complaint about the next.
    EXPECT_FALSE(f.GrfTanimTamam());
    EXPECT_EQ(home.messages.last(), QString::fromUtf8("Eksik/Geçersiz bilgi girişi : Grafik Rapor Adı"));
    f.EditGrfRaporAdi->setText(QString::fromUtf8("aylık satış"));
    EXPECT_FALSE(f.GrfTanimTamam());
    EXPECT_EQ(home.messages.last(), QString::fromUtf8("Eksik/Geçersiz bilgi girişi : Gruplanacak Veri Alanı"));
    f.ComboGrupAlani->setCurrentIndex(0);
    // Changing the combo from code is followed by a direct call of its handler, which decides
    // whether the analysis row is shown.
    f.GrfGrupDegisti();
    EXPECT_FALSE(f.PanelGrfAnaliz->isHidden()) << "a date grouping shows the analysis row";
    f.ComboAnalizTipi->setCurrentIndex(3);  // Aylık, 2
    EXPECT_FALSE(f.GrfTanimTamam());
    EXPECT_EQ(home.messages.last(), QStringLiteral("En az 1 veri alanı giriniz."));
    f.GrfKayitEkle();
    EXPECT_EQ(f.GrfRapor_M->fieldByName("ISLEM_TURU").asInteger(), 1);
    // A row without a field is refused with a message and a silent exception. The record stays
    // open for editing, so the field can be filled in and posted again right after.
    EXPECT_THROW(f.GrfRapor_M->post(), db::SilentAbort);
    EXPECT_EQ(home.messages.last(), QString::fromUtf8("Veri alanını seçiniz."));
    f.GrfRapor_M->fieldByName("FIELD_NAME").setValue(QStringLiteral("TUTAR"));
    f.GrfRapor_M->post();
    // The readable text is worked out at the post from the field name and is the grid's title for
    // that column.
    EXPECT_EQ(f.GrfRapor_M->fieldByName("FIELD_NAME_STR").asString(), QString::fromUtf8("Satış Tutarı"));
    // A double click on the operation moves it to the next one, here from 1 to 2, and the text
    // follows.
    f.GrfHucreCiftTik(QStringLiteral("ISLEM_TURU_STR"));
    EXPECT_EQ(f.GrfRapor_M->fieldByName("ISLEM_TURU").asInteger(), 2);
    EXPECT_EQ(f.GrfRapor_M->fieldByName("ISLEM_TURU_STR").asString(), QString::fromUtf8("Sayısı"));
    // Stands in for the colour dialog, which would block the test. The hook is shared, so it is
    // cleared after use.
    TK_ZtRxDBGridGenelF::GrfRenkDialog = [](QColor& c) {
        c = QColor(10, 20, 30);
        return true;
    };
    f.GrfHucreCiftTik(QStringLiteral("COLOR_STR"));
    TK_ZtRxDBGridGenelF::GrfRenkDialog = nullptr;
    ASSERT_TRUE(f.GrfTanimTamam());
    // Read back from the file, so that writing and parsing are checked together. The fourth entry
    // of the period list is stored as 2.
    TGrfRaporTanim t = GrfRaporParse(GrfRaporRead(ini, QString::fromUtf8("aylık satış")));
    EXPECT_EQ(t.GrupFieldName, QStringLiteral("T_SATIS.TARIH"));
    EXPECT_EQ(t.AnalizTipi, 2);
    ASSERT_EQ(t.Veriler.size(), 1u);
    EXPECT_EQ(t.Veriler[0].Islem_Turu, 2);
    // Red is in the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210.
    EXPECT_EQ(t.Veriler[0].Color, 10 | 20 << 8 | 30 << 16);

    // A second report, grouped by a text: no analysis row, period -1.
    f.GrfTanimHazirla(g, ini, QString());
    f.EditGrfRaporAdi->setText(QStringLiteral("isim"));
    f.ComboGrupAlani->setCurrentIndex(1);
    f.GrfGrupDegisti();
    EXPECT_TRUE(f.PanelGrfAnaliz->isHidden());
    f.GrfRapor_M->appendRecord({QStringLiteral("TUTAR"), 1, 255});
    ASSERT_TRUE(f.GrfTanimTamam());
    EXPECT_EQ(GrfRaporParse(GrfRaporRead(ini, QStringLiteral("isim"))).AnalizTipi, -1);

    // Renaming onto another report is refused in Turkish case; its own name is fine.
    f.GrfTanimHazirla(g, ini, QStringLiteral("isim"));
    f.EditGrfRaporAdi->setText(QString::fromUtf8("AYLIK SATIŞ"));
    EXPECT_FALSE(f.GrfTanimTamam());
    EXPECT_TRUE(home.messages.last().startsWith(QStringLiteral("Bu isimde bir rapor mevcut.")));
    f.EditGrfRaporAdi->setText(QStringLiteral("isim"));
    EXPECT_TRUE(f.GrfTanimTamam());
    f.GrfTanimHazirla(g, ini, QStringLiteral("isim"));
    f.EditGrfRaporAdi->setText(QStringLiteral("yeni isim"));
    ASSERT_TRUE(f.GrfTanimTamam());
    // The new name takes the old one's place: there are still two reports, and "isim" is gone.
    EXPECT_EQ(GrfRaporNames(ini), (QStringList{QString::fromUtf8("aylık satış"), QStringLiteral("yeni isim")}));

    // Deleting asks first: No keeps it, Yes removes it.
    for (int a : {mrNo, mrYes}) {
        // The message hook looks at answer when it is asked, so the same clicks are first refused
        // and then confirmed.
        home.answer = a;
        onModal([&](QWidget*) {
            // Row 1 is "yeni isim", the second report. The lambda is queued before the trigger
            // below, which blocks while the list is open.
            f.ListGrfRapor->setCurrentRow(1);
            f.PanelGrfListe->findChild<QPushButton*>(QStringLiteral("BtnGrfListeTamam"))->click();
        });
        f.Item(QStringLiteral("MGrfSil"))->trigger();
    }
    EXPECT_EQ(GrfRaporNames(ini), QStringList{QString::fromUtf8("aylık satış")});
    EXPECT_FALSE(f.Item(QStringLiteral("MGrfOnizleme"))->isEnabled()) << "no chart preview registered";
}
