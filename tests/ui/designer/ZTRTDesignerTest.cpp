// The run-time layout designer on forms opened by the form-opening routine
// into a host MDI window: layout files, the design's keys, palette, cut and
// paste, hidden controls, ending the design, the original layout, errors.
#include "tests/support/MdiHost.h"
#include "tests/support/MesajKaydi.h"
#include "ui/designer/ZTRTDesigner.h"
#include "ui/forms/ZtSpeedButton.h"
#include "core/util/ZtStorage.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// A form with controls for the designer to work on: a main panel with three edits, a second
// container, a hidden one, an action and a tool bar. The designer accepts the panel name
// "PanelDESIGN" although its own message spells it "PanelDesign". The controls belong to the form
// through their parents.
class DesignForm : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit DesignForm(QWidget* owner = nullptr) : TZtFormBaseF(owner) {
        // The object name is part of the layout file's name and can also appear as a control's
        // parent in that file.
        setObjectName(QStringLiteral("DesignForm"));
        resize(600, 400);
        panel = frame("PanelDESIGN", this, QRect(10, 10, 300, 200));
        e1 = edit("Edit1", panel, QRect(10, 10, 100, 20));
        e2 = edit("Edit2", panel, QRect(10, 40, 100, 20));
        e3 = edit("Edit3", panel, QRect(10, 70, 100, 20));
        small = frame("Panel2", this, QRect(320, 10, 150, 100));
        label = new QLabel(QStringLiteral("Etiket"), small);
        label->setObjectName(QStringLiteral("Label1"));
        label->setGeometry(5, 5, 60, 20);
        hiddenPanel = frame("HiddenPanel", this, QRect(320, 150, 150, 100));
        e4 = edit("Edit4", hiddenPanel, QRect(5, 5, 100, 20));
        // Hidden by the form itself, not by a layout; the layout tests need the two cases apart.
        hiddenPanel->hide();
        auto* al = new TActionList(this);
        al->setObjectName(QStringLiteral("ActionList1"));
        kapat = new QAction(al);
        kapat->setObjectName(QStringLiteral("Kapat"));
        // A design uses Esc to select the parent, so this shortcut would compete with it if it
        // stayed active.
        kapat->setShortcut(QKeySequence(Qt::Key_Escape));
        bar = new QToolBar(this);
        bar->setObjectName(QStringLiteral("ToolBar1"));
        bar->setGeometry(0, 370, 600, 30);
    }
    static QFrame* frame(const char* name, QWidget* parent, QRect g) {
        auto* f = new QFrame(parent);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(g);
        return f;
    }
    static QLineEdit* edit(const char* name, QWidget* parent, QRect g) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QString::fromLatin1(name));
        e->setGeometry(g);
        return e;
    }
    QFrame *panel, *small, *hiddenPanel;
    QLineEdit *e1, *e2, *e3, *e4;
    QLabel* label;
    QAction* kapat;
    QToolBar* bar;
};

// Has no design panel, so a design cannot start on it.
class PlainForm : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit PlainForm(QWidget* owner = nullptr) : TZtFormBaseF(owner) { setObjectName(QStringLiteral("PlainForm")); }
};

// The shell's stand-in: opened files are recorded instead of shown.
class Opened : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& u) { urls << u; }
};

// Gives a test a host window, a designer working in a temporary folder and a record of the
// messages shown. The designer is declared after the host, so it is destroyed first.
class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installs the hook that is called when a form opens; without it the layout files would
        // not be applied.
        RegisterRTDesigner();
        designer.SetIniDizini(dir.path());
        // The hook gets the address of answer, so a test can change the reply between two
        // questions.
        host.genel.FOnMessageHook = testdb::mesajKaydi(messages, &answer);
    }
    // The hook is static and would otherwise still be set when later tests open their forms.
    void TearDown() override { TZtGenelCmp::RTDesignerApply = nullptr; }
    DesignForm* design() {
        auto* f = host.open<DesignForm>();
        designer.Execute(f);
        f->activateWindow();
        // Key presses are sent to the stage, so it gets the focus once the form is active.
        designer.DsnStage()->setFocus();
        return f;
    }
    void select(const QList<QWidget*>& l) { designer.DsnStage()->SetTargets(l); }
    // The form serves just to find the file name. Any former layout in the file is overwritten.
    void writeCustom(QWidget* form, const QString& text) {
        QFile f(designer.CustomFile(form));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    testmdi::Host host;
    QTemporaryDir dir;
    TZTRTDesigner designer;
    QStringList messages;
    int answer = mrYes;
};

TEST_F(DesignerTest, LayoutFilesOnOpening) {
    // the layout of DesignForm with state code -1 comes from its own file
    auto* probe = host.open<DesignForm>();
    // The probe opened before the file existed, so it keeps the program's layout. Sections name
    // controls, and a key left out leaves that property alone: Edit2 gets a new place but keeps
    // its 100x20 size.
    writeCustom(probe, QStringLiteral("[Edit1]\r\nVisible=0\r\n"
                                      "[Edit2]\r\nParent=Panel2\r\nLeft=3\r\nTop=4\r\n"
                                      "[Edit4]\r\nParent=PanelDESIGN\r\nLeft=200\r\nTop=100\r\n"
                                      "[Edit3]\r\nParent=Yok\r\nLeft=50\r\n"
                                      "[Label1]\r\nParent=DesignForm\r\nLeft=7\r\n"));
    auto* f = host.open<DesignForm>();
    EXPECT_TRUE(f->e1->isHidden());                       // "Visible" 0
    EXPECT_EQ(f->e2->parentWidget(), f->small);           // moved into a shown container
    EXPECT_EQ(f->e2->geometry(), QRect(3, 4, 100, 20));
    // Qt hides a widget when its parent changes, so this holds only if the control is shown again
    // after the move.
    EXPECT_FALSE(f->e2->isHidden());
    EXPECT_EQ(f->e4->parentWidget(), f->panel);           // out of a container the program hid: hidden too
    EXPECT_TRUE(f->e4->isHidden());
    EXPECT_EQ(f->e3->parentWidget(), f->panel);           // no such parent: stays
    // An unusable parent is passed over on its own; the rest of the section still applies, here
    // and for the label.
    EXPECT_EQ(f->e3->x(), 50);
    EXPECT_EQ(f->label->parentWidget(), f->small);        // the form's own name: stays
    EXPECT_EQ(f->label->x(), 7);
    // moved into the hidden container it keeps its own flag; one still on its initial parent is untouched
    writeCustom(probe, QStringLiteral("[Edit2]\r\nParent=HiddenPanel\r\n[Edit4]\r\nLeft=9\r\n"));
    auto* g = host.open<DesignForm>();
    EXPECT_EQ(g->e2->parentWidget(), g->hiddenPanel);
    // isHidden looks at the control's own flag. The edit cannot be seen inside the hidden
    // container, but the flag stays clear and it would appear with the container.
    EXPECT_FALSE(g->e2->isHidden());
    EXPECT_EQ(g->e4->x(), 9);
    EXPECT_FALSE(g->e4->isHidden());
    // another state code keeps its own file
    auto* other = host.open<DesignForm>(3);
    // State code 3 is part of the file name. No such file was written, so Edit2 is still where the
    // form put it.
    EXPECT_TRUE(designer.CustomFile(other).endsWith(QStringLiteral("FormDesign/DesignForm_3_cust.rfd")));
    EXPECT_EQ(other->e2->parentWidget(), other->panel);
    // Opening a form also writes its original layout, in a file whose size is a multiple of 12
    // bytes.
    EXPECT_TRUE(QFile::exists(designer.OrgFile(other)));
    EXPECT_EQ(QFile(designer.OrgFile(other)).size() % 12, 0);
}

// A control marked as hidden stays on screen during a design, or it could not be selected. The
// mark is kept in a list and turned into real hiding when the design ends.
TEST_F(DesignerTest, HiddenMarkedControlsStayEditableDuringADesign) {
    auto* probe = host.open<DesignForm>();
    writeCustom(probe, QStringLiteral("[Edit1]\r\nVisible=0\r\n"));
    auto* f = design();
    EXPECT_FALSE(f->e1->isHidden());
    EXPECT_EQ(designer.NonVisibleList(), QList<QWidget*>{f->e1});
    EXPECT_EQ(designer.NonVsbFormu()->ListNesne->item(0)->text(), QStringLiteral("1 - Edit1"));
    // Gizle lists the selection, Göster takes it off again
    select({f->e2, f->e3});
    designer.Gizle();
    QStringList lines;
    for (int i = 0; i < designer.NonVsbFormu()->ListNesne->count(); ++i)
        lines << designer.NonVsbFormu()->ListNesne->item(i)->text();
    // Lines are numbered from 1 in the order the controls were marked.
    EXPECT_EQ(lines, (QStringList{"1 - Edit1", "2 - Edit2", "3 - Edit3"}));
    select({f->e1, f->e3});
    designer.Goster();
    EXPECT_EQ(designer.NonVisibleList(), QList<QWidget*>{f->e2});
    EXPECT_EQ(designer.NonVsbFormu()->ListNesne->count(), 1);
    designer.NonVsbFormu()->ListNesne->setCurrentRow(0);
    // Clicking a line selects its control on the stage.
    designer.NonVsbFormu()->ListNesneClick();
    EXPECT_EQ(designer.DsnStage()->TargetList(), QList<QWidget*>{f->e2});
    designer.EndDesign();
    // What counts is the list at the end: e2 is still on it, while e1 was taken off although its
    // file had hidden it.
    EXPECT_TRUE(f->e2->isHidden());
    EXPECT_FALSE(f->e1->isHidden());
}

// Ctrl with an arrow moves by 1 pixel, Ctrl+Shift by 5, and Shift alone changes the size by 1. A
// bare arrow does nothing.
TEST_F(DesignerTest, ArrowKeysMoveAndSize) {
    auto* f = design();
    struct Case { Qt::KeyboardModifiers mods; Qt::Key key; QRect expected; };
    const QRect start(10, 40, 100, 20);
    const Case cases[] = {
        {Qt::ControlModifier, Qt::Key_Right, start.translated(1, 0)},
        {Qt::ControlModifier, Qt::Key_Up, start.translated(0, -1)},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Down, start.translated(0, 5)},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Left, start.translated(-5, 0)},
        {Qt::ShiftModifier, Qt::Key_Right, QRect(10, 40, 101, 20)},
        {Qt::ShiftModifier, Qt::Key_Up, QRect(10, 40, 100, 19)},
        {Qt::NoModifier, Qt::Key_Right, start},
    };
    for (const Case& c : cases) {
        // Rows start from the same place, so a step does not add to the one before.
        f->e2->setGeometry(start);
        select({f->e2});
        QTest::keyClick(designer.DsnStage(), c.key, c.mods);
        EXPECT_EQ(f->e2->geometry(), c.expected) << int(c.key) << " " << int(c.mods);
    }
    // Esc selects the parent
    QTest::keyClick(designer.DsnStage(), Qt::Key_Escape);
    EXPECT_EQ(designer.DsnStage()->TargetList(), QList<QWidget*>{f->panel});
    designer.EndDesign();
}

TEST_F(DesignerTest, TheMouseSelectsAndMoves) {
    auto* f = design();
    // The click goes to the edit itself, not to the stage, so the designer has to catch it there.
    // Shift adds to the selection.
    QTest::mouseClick(f->e1, Qt::LeftButton);
    QTest::mouseClick(f->e3, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(designer.DsnStage()->TargetList(), (QList<QWidget*>{f->e1, f->e3}));
    EXPECT_EQ(f->e1->text(), QString()); // the control itself never saw the click
    QTest::mousePress(f->e1, Qt::LeftButton, {}, QPoint(5, 5));
    // The drag from (5,5) to (25,15) is a shift of (20,10). It applies to the whole selection: e1
    // goes from (10,10) to (30,20), e3 from (10,70) to (30,80).
    QTest::mouseMove(f->e1, QPoint(25, 15));
    QTest::mouseRelease(f->e1, Qt::LeftButton, {}, QPoint(25, 15));
    EXPECT_EQ(f->e1->pos(), QPoint(30, 20));
    EXPECT_EQ(f->e3->pos(), QPoint(30, 80));
    // the inspector shows the first one and edits all
    QTableWidget* t = designer.DsnInspector()->Table();
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("30"));
    // Row 0 holds the left edge and row 1 the top; an edit in a row goes to both selected
    // controls.
    t->item(1, 1)->setText(QStringLiteral("90"));
    EXPECT_EQ(f->e1->y(), 90);
    EXPECT_EQ(f->e3->y(), 90);
    // a rubber band from the empty stage takes what it touches
    TDsnStage* stage = designer.DsnStage();
    // The band covers x 305 to 330 and y 5 to 250. It touches the last pixels of the main panel,
    // which ends at 309, and the first of the small one, which starts at 320. The hidden container
    // lies in its way too but is not taken.
    QTest::mousePress(stage, Qt::LeftButton, {}, QPoint(305, 250));
    QTest::mouseMove(stage, QPoint(330, 5));
    QTest::mouseRelease(stage, Qt::LeftButton, {}, QPoint(330, 5));
    EXPECT_EQ(stage->TargetList(), (QList<QWidget*>{f->panel, f->small}));
    // Delete never takes a control away
    QTest::keyClick(stage, Qt::Key_Delete);
    // Containers sit on the stage during a design, so this parent shows that the panel is still in
    // place.
    EXPECT_EQ(f->panel->parentWidget(), stage);
    designer.EndDesign();
}

TEST_F(DesignerTest, TheInspectorSetsTabOrderAndTabStop) {
    auto* f = design();
    EXPECT_EQ(TDsnInspector::TabChain(f->panel), (QList<QWidget*>{f->e1, f->e2, f->e3}));
    select({f->e3});
    QTableWidget* t = designer.DsnInspector()->Table();
    // Row 4 is the place in the tab order, counted from 0 within the parent, and row 5 says
    // whether Tab stops there.
    EXPECT_EQ(t->item(4, 1)->text(), QStringLiteral("2"));
    EXPECT_EQ(t->item(5, 1)->text(), QStringLiteral("True"));
    // Moving e3 to the front pushes e1 and e2 back by one and keeps their order. Qt's own focus
    // chain is changed along with it.
    t->item(4, 1)->setText(QStringLiteral("0"));
    EXPECT_EQ(TDsnInspector::TabChain(f->panel), (QList<QWidget*>{f->e3, f->e1, f->e2}));
    EXPECT_EQ(f->e3->nextInFocusChain(), f->e1);
    // Taking away the tab stop removes just the Tab part of the focus policy; a click still gives
    // the focus.
    t->item(5, 1)->setText(QStringLiteral("False"));
    EXPECT_FALSE(f->e3->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(f->e3->focusPolicy() & Qt::ClickFocus);
    designer.EndDesign();
}

// The first selected control is the reference the others line up with, and the centre buttons
// place a control within its parent. Right: e1 ends at 110, so e2 goes to 110 - 60 = 50. Middles:
// e1's lies at x 60, so e2 goes to 60 - 30 = 30. Panel centre: (300 - 100) / 2 = 100. Equal
// spacing with two selected changes nothing.
TEST_F(DesignerTest, TheTenPaletteButtons) {
    auto* f = design();
    using A = TZTRTDesignerAlignF;
    struct Case {
        A::Islem op;
        int count;                 // how many of e1, e2, e3 are selected (in that order)
        QList<QPoint> expected;    // positions of e1, e2, e3 afterwards
    };
    // starting places: e1 (10,10) 100x20, e2 (40,40) 60x20, e3 (70,100) 80x30; the panel is 300x200
    const Case cases[] = {
        {A::LeftAlign, 2, {{10, 10}, {10, 40}, {70, 100}}},
        {A::LeftAlign, 1, {{10, 10}, {40, 40}, {70, 100}}},
        {A::HorzAlign, 2, {{10, 10}, {30, 40}, {70, 100}}},
        {A::CenterHorz, 1, {{100, 10}, {40, 40}, {70, 100}}},
        {A::HorzEqualSpace, 2, {{10, 10}, {40, 40}, {70, 100}}},
        {A::HorzEqualSpace, 3, {{10, 10}, {40, 40}, {70, 100}}},
        {A::RightAlign, 3, {{10, 10}, {50, 40}, {30, 100}}},
        {A::TopAlign, 2, {{10, 10}, {40, 10}, {70, 100}}},
        {A::VertAlign, 3, {{10, 10}, {40, 10}, {70, 5}}},
        {A::CenterVert, 1, {{10, 90}, {40, 40}, {70, 100}}},
        {A::VertEqualSpace, 3, {{10, 10}, {40, 55}, {70, 100}}},
        {A::BottomAlign, 3, {{10, 10}, {40, 10}, {70, 0}}},
    };
    for (const Case& c : cases) {
        // The places are set back for each row, since the rows before have moved the controls.
        f->e1->setGeometry(10, 10, 100, 20);
        f->e2->setGeometry(40, 40, 60, 20);
        f->e3->setGeometry(70, 100, 80, 30);
        select(QList<QWidget*>{f->e1, f->e2, f->e3}.mid(0, c.count));
        // through the palette's own button
        designer.AlignFormu()->Butonlar[int(c.op)]->click();
        EXPECT_EQ((QList<QPoint>{f->e1->pos(), f->e2->pos(), f->e3->pos()}), c.expected)
            << "button " << int(c.op) << " with " << c.count;
    }
    EXPECT_EQ(designer.AlignFormu()->Butonlar[3]->toolTip(), QStringLiteral("Yatay olarak eşit aralık ver"));
    // equal spacing sorts by edge, the later selected first among equals
    f->e1->move(100, 0);
    f->e2->move(0, 0);
    f->e3->move(31, 0);
    select({f->e1, f->e2, f->e3});
    // The left edges are spaced evenly, without regard to widths. The outer ones at 0 and 100
    // stay, and the one between goes from 31 to 50, whatever the order of selection.
    designer.Hizala(A::HorzEqualSpace);
    EXPECT_EQ(f->e2->x(), 0);
    EXPECT_EQ(f->e3->x(), 50);
    EXPECT_EQ(f->e1->x(), 100);
    designer.EndDesign();
}

// A cut control is hidden and held in MoveList, not destroyed. A paste gives it the new parent and
// shows it again.
TEST_F(DesignerTest, CutAndPasteKeepControlsInsideTheDestination) {
    auto* f = design();
    f->e3->setGeometry(10, 180, 100, 20);
    select({f->e3});
    QTest::keyClick(designer.DsnStage(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(f->e3->isHidden());
    // Ctrl+X again without pasting: the first cut comes back first
    select({f->e2});
    QTest::keyClick(designer.DsnStage(), Qt::Key_X, Qt::ControlModifier);
    // The list holds one cut at a time, so the second cut first releases e3; otherwise e3 would
    // stay hidden.
    EXPECT_FALSE(f->e3->isHidden());
    EXPECT_EQ(designer.MoveList(), QList<QWidget*>{f->e2});
    // Too far out for the 150x100 destination. The paste pulls it in to the last place where it
    // still fits: 150 - 100 = 50 and 100 - 20 = 80.
    f->e2->setGeometry(140, 150, 100, 20);
    select({f->small}); // 150x100: too low and too far right
    QTest::keyClick(designer.DsnStage(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f->e2->parentWidget(), f->small);
    EXPECT_FALSE(f->e2->isHidden());
    EXPECT_EQ(f->e2->geometry(), QRect(50, 80, 100, 20));
    EXPECT_EQ(designer.DsnStage()->TargetList(), QList<QWidget*>{f->e2});
    EXPECT_TRUE(designer.MoveList().isEmpty());
    // pasting onto a control that is no container goes to its parent
    select({f->e2});
    designer.CutToMoveList();
    select({f->label});
    // The label is in the small panel, so the edit returns there.
    designer.PasteComponent();
    EXPECT_EQ(f->e2->parentWidget(), f->small);
    designer.EndDesign();
}

TEST_F(DesignerTest, EndDesignWritesTheLayoutThatTheNextOpeningApplies) {
    auto* f = design();
    // For the length of a design the tool bar is hidden, the action loses its shortcut and is
    // disabled, and the panels move to the stage. The checks after the end expect all of this
    // undone.
    EXPECT_TRUE(f->bar->isHidden());
    EXPECT_EQ(f->kapat->shortcut(), QKeySequence());
    EXPECT_FALSE(f->kapat->isEnabled());
    EXPECT_EQ(f->panel->parentWidget(), designer.DsnStage());
    f->e1->move(33, 44);
    select({f->e2});
    designer.Gizle();
    // through the context menu's last item but one
    designer.MenuFormu()->d1->trigger();
    // Pending events have to run before the state after the menu command is looked at.
    testmdi::Host::settle();
    EXPECT_FALSE(designer.Designing());
    EXPECT_EQ(designer.DsnStage(), nullptr);
    EXPECT_EQ(f->panel->parentWidget(), f);
    EXPECT_EQ(f->kapat->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(f->kapat->isEnabled());
    EXPECT_TRUE(f->e2->isHidden());
    TZtIniLines ini;
    ASSERT_TRUE(ini.Load(designer.CustomFile(f)));
    bool found = false;
    EXPECT_EQ(ini.ReadString(QStringLiteral("Edit1"), QStringLiteral("Left"), &found), QStringLiteral("33"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Edit1"), QStringLiteral("Parent"), &found), QStringLiteral("PanelDESIGN"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Edit2"), QStringLiteral("Visible"), &found), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("PanelDESIGN"), QStringLiteral("Parent"), &found), QStringLiteral("DesignForm"));
    // The key is written for e2, which is hidden, and left out for e1, which is not.
    ini.ReadString(QStringLiteral("Edit1"), QStringLiteral("Visible"), &found);
    EXPECT_FALSE(found);
    // The panel's section stands before those of the edits inside it.
    EXPECT_EQ(ini.Sections().first(), QStringLiteral("PanelDESIGN"));
    auto* again = host.open<DesignForm>();
    EXPECT_EQ(again->e1->pos(), QPoint(33, 44));
    EXPECT_TRUE(again->e2->isHidden());
    EXPECT_FALSE(again->bar->isHidden());
    // closing a designed form ends its design too
    auto* g = design();
    // The form's parent is its MDI window; closing that ends the design without a call to
    // EndDesign.
    g->parentWidget()->close();
    EXPECT_FALSE(designer.Designing());
}

TEST_F(DesignerTest, BackToTheOriginalLayoutAsksFirst) {
    auto* f = design();
    f->e1->move(33, 44);
    designer.EndDesign();
    ASSERT_TRUE(QFile::exists(designer.CustomFile(f)));
    // The refusal comes first, so the second round still finds a file to delete.
    for (int reply : {int(mrNo), int(mrYes)}) {
        answer = reply;
        messages.clear();
        designer.Execute(f);
        designer.MenuFormu()->OrjinalYerlesim1->trigger();
        testmdi::Host::settle();
        if (reply == mrNo) {
            // The question asks whether the user's form design should be deleted.
            EXPECT_EQ(messages, QStringList{"Kullanıcı form tasarımı silinsin mi?"});
            EXPECT_TRUE(designer.Designing());
            // A refusal leaves the design running, so it has to be ended here before the next
            // Execute. That also saves the layout again.
            designer.EndDesign();
            EXPECT_TRUE(QFile::exists(designer.CustomFile(f)));
        } else {
            // After a yes, a second message asks to reopen the form. The design ends without
            // writing the file anew, or the deletion would be undone.
            EXPECT_EQ(messages, (QStringList{"Kullanıcı form tasarımı silinsin mi?",
                                             "Aktif tasarıma dönmek için formu yeniden açınız."}));
            EXPECT_FALSE(designer.Designing());
            EXPECT_FALSE(QFile::exists(designer.CustomFile(f)));
        }
    }
    auto* fresh = host.open<DesignForm>();
    EXPECT_EQ(fresh->e1->pos(), QPoint(10, 10));
}

TEST_F(DesignerTest, AFormFreedDuringItsDesignEndsIt) {
    auto* f = design();
    // Deleting the MDI window takes the form and its controls with it, so EndDesign has to work
    // without touching them.
    delete f->parentWidget();
    designer.EndDesign();
    EXPECT_FALSE(designer.Designing());
    EXPECT_EQ(designer.NonVsbFormu(), nullptr);
}

TEST_F(DesignerTest, TheStartChecksChangeNothing) {
    auto* plain = host.open<PlainForm>();
    auto* f = host.open<DesignForm>();
    // Returns the text of the exception, or an empty string if nothing was thrown.
    auto message = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    EXPECT_EQ(message([&] { designer.Execute(plain); }),
              QStringLiteral("\"PanelDesign\" component not found on active form."));
    EXPECT_FALSE(designer.Designing());
    designer.Execute(f);
    // The second start is refused before it touches anything, and the running design goes on.
    EXPECT_EQ(message([&] { designer.Execute(f); }), QStringLiteral("The designer is already active"));
    EXPECT_TRUE(designer.Designing());
    designer.EndDesign();
    TZTRTDesigner blank;
    EXPECT_EQ(AktifRTDesigner, &designer); // the first one stays in charge
    // This designer was given no folder, so saving fails with a message.
    EXPECT_EQ(message([&] { blank.OrgSaveToFile(f); }), QStringLiteral("Not assigned IniDizini"));
    // the hook does nothing while the designer in charge has no folder
    designer.SetIniDizini(QString());
    // Here the folder is missing as well, but the form must still open: a layout that cannot be
    // looked up does not stop the program.
    auto* g = host.open<DesignForm>();
    EXPECT_NE(g, nullptr);
}

TEST_F(DesignerTest, AFailureInsideExecuteLeavesTheFormAsItWas) {
    // AdimSonrasi is called with a step number as Execute goes along. Throwing at four different
    // steps checks that Execute undoes whatever was set up by then and passes the error on.
    for (int step : {3, 6, 9, 10}) {
        auto* f = host.open<DesignForm>();
        designer.AdimSonrasi = [step](int n) {
            if (n == step) throw std::runtime_error("disk dolu");
        };
        QString why;
        try {
            designer.Execute(f);
        } catch (const std::exception& e) {
            why = QString::fromUtf8(e.what());
        }
        // Cleared before the second Execute below, which would otherwise fail at the same step.
        designer.AdimSonrasi = nullptr;
        EXPECT_EQ(why, QStringLiteral("disk dolu")) << step;
        EXPECT_FALSE(designer.Designing()) << step;
        EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("DsnStage10")), nullptr) << step;
        EXPECT_EQ(f->panel->parentWidget(), f) << step;
        EXPECT_EQ(f->small->parentWidget(), f) << step;
        EXPECT_EQ(f->kapat->shortcut(), QKeySequence(Qt::Key_Escape)) << step;
        EXPECT_TRUE(f->kapat->isEnabled()) << step;
        EXPECT_FALSE(f->bar->isHidden()) << step;
        EXPECT_EQ(designer.NonVsbFormu(), nullptr) << step;
        EXPECT_EQ(designer.MenuFormu(), nullptr) << step;
        EXPECT_EQ(designer.DsnInspector(), nullptr) << step;
        // keys reach the form's controls again, and a new design starts
        designer.Execute(f);
        EXPECT_TRUE(designer.Designing());
        designer.EndDesign();
    }
}

TEST_F(DesignerTest, TheTabOrderPictureIsWrittenAndOpened) {
    Opened opened;
    // File addresses go to the recorder instead of a viewer. The handler is removed again before
    // the recorder goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    auto* f = design();
    select({f->panel});
    // Called by hand because the menu is not really popped up; the command's enabled state is
    // checked after it.
    designer.MenuFormu()->MenuAcilirken();
    EXPECT_TRUE(designer.MenuFormu()->Tab_OrderGoster1->isEnabled());
    designer.MenuFormu()->Tab_OrderGoster1->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QString file = dir.path() + QStringLiteral("/Temp.bmp");
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0].toLocalFile(), file);
    QImage img(file);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), f->panel->size());
    // red numbers over the middle of each of the three edits
    int red = 0;
    // The pixels scanned lie around the middle of Edit2: it is at (10,40) and 100x20 in size, so
    // its middle is (60,50).
    for (int y = 40; y < 60; ++y)
        for (int x = 55; x < 75; ++x)
            if (img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 80) ++red;
    EXPECT_GT(red, 0);
    designer.EndDesign();
}

} // namespace

#include "ZTRTDesignerTest.moc"
