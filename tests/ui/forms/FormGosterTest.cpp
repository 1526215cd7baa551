// Form opening on real forms: new copies, copies brought forward, the walk's conventions.
#include "tests/support/TestHome.h"
#include "ui/forms/ZtFormBaseU.h"
#include "ui/forms/ZTFormHeader.h"

#include "core/general/ZtFormClass.h"
#include "core/general/ZtFormMesaj.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtAdminUser.h"
#include "tests/support/Modal.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabBar>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A card form with the named components of the conventions.
class CardForm : public TZtFormBaseF {
    Q_OBJECT
public:
    // The opening code finds these children by object name, so a rename here silently takes a
    // component out of the tests. The form's object name CariKartF differs from its class name
    // CardForm on purpose: the shortcut file is keyed by the first, the right check sees the
    // second. The children have the form, or an object under it, as parent and are deleted with
    // it.
    explicit CardForm(QWidget* owner = nullptr) : TZtFormBaseF(owner) {
        setObjectName(QStringLiteral("CariKartF"));
        header = new TZTFormHeader(this);
        header->setObjectName(QStringLiteral("ZtFormHeader1"));
        header->SetTitle(QStringLiteral("Cari Kart"));
        auto* ks = new TActionList(this);
        ks->setObjectName(QStringLiteral("ActionKS"));
        count = new QAction(ks);
        count->setObjectName(QStringLiteral("KAYIT_SAYISI"));
        tabs = new QTabWidget(this);
        // The editors are the pages themselves, so tabs->widget(0) can be cast straight to
        // QLineEdit. The captions share the letters a and y, which forces the accelerator choice
        // to deal with a clash.
        tabs->addTab(new QLineEdit, QStringLiteral("Ayar"));
        tabs->addTab(new QLineEdit, QStringLiteral("Yaz"));
        first = new QToolButton(this);
        first->setObjectName(QStringLiteral("BtnFirst"));
        last = new QToolButton(this);
        last->setObjectName(QStringLiteral("BtnLast"));
    }
    TZTFormHeader* header;
    QAction* count;
    QTabWidget* tabs;
    QToolButton *first, *last;
    QList<int> events; // private messages, in arrival order

protected:
    // Stores the offset from QEvent::User, so the list compares directly with the ZT_WM_
    // constants. An event of exactly type User is not recorded.
    void customEvent(QEvent* e) override {
        if (e->type() > QEvent::User) events << int(e->type() - QEvent::User);
    }
};

class BareForm : public TZtFormBaseF {
    Q_OBJECT
public:
    // Sets a caption but has no header, so a test can tell a caption cleared by opening from one
    // that was never set.
    explicit BareForm(QWidget* owner = nullptr) : TZtFormBaseF(owner) { setWindowTitle(QStringLiteral("x")); }
};

class FormGosterTest : public ::testing::Test {
protected:
    void SetUp() override { genel.LoginUserName = QStringLiteral("TEST"); }
    // Runs before the fixture's members are destroyed, so these forms go while genel still exists.
    void TearDown() override {
        for (QWidget* w : made) delete w;
    }
    // The pointer is both input and output: FormGoster may keep the passed form, replace it or
    // fill in a null one. Use the returned value, because the caller's own variable does not
    // change.
    QWidget* show(QWidget* form, bool showing, bool multi, qint16 code, bool unlimited = false) {
        genel.FormGoster(ZtFormClassOf<CardForm>(), form, showing, multi, {}, {}, nullptr, false, false, nullptr, code,
                         unlimited);
        // A form brought forward comes back a second time, and the contains check stops it from
        // being deleted twice. With a main window in use the form belongs to the MDI area and is
        // left to it.
        if (form && !made.contains(form) && !mainForm) made << form;
        if (form && showing) form->show(); // the caller shows it
        return form;
    }
    // Call this before the first show(): the helper looks at mainForm to decide who deletes a
    // form, and FormGoster needs genel.MainForm to find the MDI area.
    void useMdi() {
        mainForm = std::make_unique<QMainWindow>();
        mainForm->setCentralWidget(new QMdiArea);
        mainForm->resize(800, 600);
        mainForm->show();
        genel.MainForm = mainForm.get();
    }
    // Members are destroyed in reverse order, so the main window and the MDI forms inside it go
    // before genel. Keep genel declared first.
    TZtGenelCmp genel;
    std::unique_ptr<QMainWindow> mainForm;
    QList<QWidget*> made;
};

TEST_F(FormGosterTest, NewFormGetsTheConventions) {
    QWidget* f = show(nullptr, false, false, 5);
    auto* card = qobject_cast<CardForm*>(f);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->FormDurumKodu(), 5);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("Cari Kart"));
    // tab accelerators: A and a are never chosen, the Y counts as taken
    EXPECT_EQ(card->tabs->tabText(0), QStringLiteral("A&yar"));
    // Letters are compared without case. The y used in "A&yar" blocks the Y here, a is excluded,
    // and so z is the first letter left.
    EXPECT_EQ(card->tabs->tabText(1), QStringLiteral("Ya&z"));
    EXPECT_TRUE(card->count->isVisible());
    // The constructor gives the button no text. The caption comes from opening, which recognises
    // the button by its name.
    EXPECT_EQ(card->first->text(), QStringLiteral("İlk Kayıt"));
    EXPECT_EQ(card->last->text(), QStringLiteral("Son Kayıt"));
    // 5120 arrives during the call, 5142 once the loop runs
    EXPECT_EQ(card->events, QList<int>{int(ZT_WM_FORM_HAZIR)});
    // Delivers what is queued for this form without running an event loop, so the order of the two
    // messages can be checked step by step.
    QCoreApplication::sendPostedEvents(card);
    EXPECT_EQ(card->events, (QList<int>{int(ZT_WM_FORM_HAZIR), int(ZT_WM_FORM_GOSTER)}));
}

TEST_F(FormGosterTest, HiddenRecordCountAndMissingHeader) {
    QWidget* f = nullptr;
    // The eighth argument hides the record count. The show() helper always passes false there,
    // hence the direct call, and the form has to be added to made by hand.
    genel.FormGoster(ZtFormClassOf<CardForm>(), f, false, false, {}, {}, nullptr, true);
    made << f;
    EXPECT_FALSE(static_cast<CardForm*>(f)->count->isVisible());
    EXPECT_FALSE(static_cast<CardForm*>(f)->count->isEnabled());
    QWidget* bare = nullptr;
    genel.FormGoster(ZtFormClassOf<BareForm>(), bare, false, false);
    made << bare;
    EXPECT_EQ(bare->windowTitle(), QString()); // no "ZtFormHeader1": empty caption
    // No state code was passed, so the form carries the default of -1.
    EXPECT_EQ(static_cast<TZtFormBaseF*>(bare)->FormDurumKodu(), -1);
}

TEST_F(FormGosterTest, RightCheckRefusalOpensNothing) {
    QWidget* f = nullptr;
    // Starts at -2, which is neither the code passed (7) nor the default (-1), so the final 7
    // proves that the check was called with the form's code.
    int asked = -2;
    genel.FormGoster(ZtFormClassOf<CardForm>(), f, false, false, [&](const TZtFormClass& c, int code) {
        EXPECT_EQ(c.ClassName(), QStringLiteral("CardForm"));
        asked = code;
        return false;
    }, {}, nullptr, false, false, nullptr, 7);
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(asked, 7);
}

TEST_F(FormGosterTest, ExistingInstanceIsBroughtForwardWith5121) {
    QWidget* f = show(nullptr, false, false, -1);
    // Empties the queue of the first opening. Otherwise its pending show message could be mistaken
    // for the result of the second call.
    QCoreApplication::sendPostedEvents(f);
    QWidget* again = show(f, false, false, -1);
    EXPECT_EQ(again, f);
    QCoreApplication::sendPostedEvents(f);
    EXPECT_EQ(static_cast<CardForm*>(f)->events.last(), int(ZT_WM_FORM_ONE_GETIR));
    // The ready message is still counted once, so bringing a form forward does not prepare it a
    // second time.
    EXPECT_EQ(static_cast<CardForm*>(f)->events.count(int(ZT_WM_FORM_HAZIR)), 1);
}

TEST_F(FormGosterTest, MultiCreateWithCodeAndNoMdiMainFormMakesANewCopy) {
    QWidget* f = show(nullptr, false, false, 2);
    // With multi set, the passed pointer does not count as the open copy, unlike in the test above
    // where multi is false. Both forms stay alive and both are in made.
    QWidget* g = show(f, false, true, 2); // the search replaces the passed form, and finds nothing
    EXPECT_NE(g, f);
    EXPECT_EQ(static_cast<TZtFormBaseF*>(g)->FormDurumKodu(), 2);
}

TEST_F(FormGosterTest, MdiCopiesAreFoundByStateCode) {
    useMdi();
    QWidget* sales = show(nullptr, true, true, 1);
    QWidget* purchase = show(nullptr, true, true, 2);
    EXPECT_NE(sales, purchase);
    auto* area = static_cast<QMdiArea*>(mainForm->centralWidget());
    EXPECT_EQ(area->subWindowList().size(), 2);
    // The class alone is not enough for a match: code 1 finds the first copy, while code 3 finds
    // nothing although two forms of the class are open.
    EXPECT_EQ(genel.FindFormClass(ZtFormClassOf<CardForm>(), 1), sales);
    EXPECT_EQ(genel.FindFormClass(ZtFormClassOf<CardForm>(), 3), nullptr);
    // an open copy with the code is brought forward and activated
    QWidget* again = show(nullptr, true, true, 1);
    EXPECT_EQ(again, sales);
    ASSERT_NE(area->activeSubWindow(), nullptr);
    EXPECT_EQ(area->activeSubWindow()->widget(), sales);
    // The message for a form brought forward is posted, so it has to be delivered before the last
    // entry is read.
    QCoreApplication::sendPostedEvents(sales);
    EXPECT_EQ(static_cast<CardForm*>(sales)->events.last(), int(ZT_WM_FORM_ONE_GETIR));
    // unlimited copies never look for one
    QWidget* third = show(nullptr, true, true, 1, true);
    EXPECT_NE(third, sales);
    // Three and not four: the call that brought the first copy forward added no window, and the
    // unlimited call added one although code 1 was already open.
    EXPECT_EQ(area->subWindowList().size(), 3);
    EXPECT_EQ(static_cast<TZtFormBaseF*>(third)->ZtGenelB, &genel);
}

TEST_F(FormGosterTest, MultiCreateWithoutCodeNumbersTheCopies) {
    useMdi();
    QWidget* a = show(nullptr, true, true, -1);
    // The open form is passed in, yet a second one is made, because without a code there is
    // nothing to tell copies apart by. The number in the caption does that instead.
    QWidget* b = show(a, true, true, -1); // -1: always a new copy
    EXPECT_NE(a, b);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Cari Kart (1)"));
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Cari Kart (2)"));
}

TEST_F(FormGosterTest, HeaderDoubleClickMaximisesAndRestores) {
    QWidget* f = show(nullptr, false, false, -1);
    // Changing a window flag hides the widget in Qt, so this comes before show(). In the other
    // order the double click would go to a hidden window.
    f->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    f->show();
    auto* header = static_cast<CardForm*>(f)->header;
    QTest::mouseDClick(header, Qt::LeftButton);
    EXPECT_TRUE(f->isMaximized());
    QTest::mouseDClick(header, Qt::LeftButton);
    EXPECT_FALSE(f->isMaximized());
}

TEST_F(FormGosterTest, AHeaderColouringCallbackSeesTheHeader) {
    QWidget* f = nullptr;
    QObject* seen = nullptr;
    // The callback runs inside the call, so the local variable can be captured by reference and
    // read straight afterwards.
    genel.FormGoster(ZtFormClassOf<CardForm>(), f, false, false, {}, [&](QObject* h) { seen = h; });
    made << f;
    EXPECT_EQ(seen, static_cast<CardForm*>(f)->header);
}

// A class built elsewhere adds its own rule where it lives.
class SpecialEdit : public QLineEdit {
    Q_OBJECT
};

TEST_F(FormGosterTest, ShortcutFileAndRegisteredRulesApplyInTheWalk) {
    QTemporaryDir dir;
    // Redirects the program's home before the first path is asked for, so the shortcut file is
    // written and read in the temporary directory.
    qputenv("LUMORA_HOME", dir.path().toUtf8());
    QDir().mkpath(genel.KisayolDizini());
    QFile ini(genel.KisayolDizini() + QStringLiteral("ShortCuts.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The section is the form's object name, the key is the action's object name and the value is
    // the key sequence.
    ini.write("[CariKartF]\r\nKAYIT_SAYISI=Ctrl+R\r\n");
    ini.close();
    int seen = 0;
    // The rule is tied to the meta-object of SpecialEdit, which exists separately from QLineEdit's
    // because the class has Q_OBJECT. Plain line edits on the form therefore leave the counter
    // alone.
    RegisterFormWalkRule(&SpecialEdit::staticMetaObject, 65, [&seen](TZtFormWalkState& s, QObject* o) {
        ++seen;
        static_cast<QLineEdit*>(o)->setText(s.Form->objectName());
        return true;
    });
    // A hand-made class entry: the meta-object identifies the form and the function builds it. The
    // extra editor is placed below the first page, so the walk must go down into nested children
    // to reach it.
    const TZtFormClass cls{&CardForm::staticMetaObject, [](QWidget* owner) -> QWidget* {
                               auto* f = new CardForm(owner);
                               (new SpecialEdit)->setParent(f->tabs->widget(0));
                               return f;
                           }};
    QWidget* f = nullptr;
    genel.FormGoster(cls, f, false, false);
    made << f;
    // The home can be restored here because the shortcut file was already read during opening. The
    // checks below look at the form alone.
    testdb::restoreHome();
    EXPECT_EQ(static_cast<CardForm*>(f)->count->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(f->findChild<SpecialEdit*>()->text(), QStringLiteral("CariKartF"));
}

TEST_F(FormGosterTest, PanelWindowReturnsTheModalResultAndGivesThePanelBack) {
    RegisterFormHeader();
    QWidget owner;
    auto* box = new QVBoxLayout(&owner);
    auto* before = new QLabel(QStringLiteral("önce"));
    auto* panel = new QWidget;
    panel->resize(200, 80);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), panel);
    ok->setProperty("ModalResult", mrOK);
    box->addWidget(before);
    box->addWidget(panel);
    // Queued before the call because PanelFormGoster blocks in a modal loop, and the timer fires
    // inside that loop. Without it the test would wait for input that never comes.
    QTimer::singleShot(0, ok, [ok] {
        ASSERT_TRUE(testmodal::is(ok->window()));
        const auto* header = ok->window()->findChild<TZTFormHeader*>();
        // The title is copied before the click, since the click ends the window that holds the
        // header.
        const QString title = header ? header->Title() : QString();
        ok->click();
        EXPECT_EQ(title, QStringLiteral("Seçim"));
    });
    EXPECT_EQ(genel.PanelFormGoster(panel, QStringLiteral("Seçim"), true, true, true), int(mrOK));
    EXPECT_EQ(panel->parentWidget(), &owner);
    // The panel returns to its old slot, index 1 after the label, and not merely to its old
    // parent.
    EXPECT_EQ(box->indexOf(panel), 1);
    // The second run depends on the first having given the panel back. This time Escape closes the
    // window, and the result is mrCancel.
    QTimer::singleShot(0, panel, [panel] {
        ASSERT_TRUE(testmodal::is(panel->window()));
        QTest::keyClick(panel->window(), Qt::Key_Escape);
    });
    EXPECT_EQ(genel.PanelFormGoster(panel, QStringLiteral("Seçim"), true, false, false), int(mrCancel));
    // The hook is static and would outlive this test, so it is cleared for the tests that follow.
    TZtGenelCmp::FormHeaderOlustur = nullptr;
}

TEST_F(FormGosterTest, SizingFollowsTheDisplayType) {
    QMainWindow main;
    main.setCentralWidget(new QWidget);
    main.resize(1000, 700);
    main.show();
    genel.MainForm = &main;
    // Measured after show(), when the layout has given the central widget its real size. If it
    // fills the 1000 by 700 window, the fitted form becomes 995 by 672.
    const QSize client = main.centralWidget()->size();
    BareForm f;
    f.resize(300, 200);
    genel.FormBoyutlandir(&f, afgtSigdir, false);
    EXPECT_EQ(f.pos(), QPoint(0, 0));
    EXPECT_EQ(f.size(), QSize(client.width() - 5, client.height() - 28));
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    BareForm g;
    g.resize(300, 200);
    genel.FormBoyutlandir(&g, afgtOrjBoyut, false);
    // This type keeps the form's own size as its minimum and takes the maximise button away.
    EXPECT_EQ(g.minimumSize(), QSize(300, 200));
    EXPECT_FALSE(g.windowFlags() & Qt::WindowMaximizeButtonHint);
    BareForm h;
    h.resize(300, 200);
    genel.FormBoyutlandir(&h, afgtNull, false);
    EXPECT_EQ(h.size(), QSize(300, 200));
}

TEST_F(FormGosterTest, ChildFormsCloseAndARefusingOneIsKeptByClass) {
    useMdi();
    show(nullptr, true, true, -1);
    QWidget* bare = nullptr;
    genel.FormGoster(ZtFormClassOf<BareForm>(), bare, true, false);
    bare->show();
    auto* area = static_cast<QMdiArea*>(mainForm->centralWidget());
    ASSERT_EQ(area->subWindowList().size(), 2);
    // The list names classes to keep, by class name; BareForm sets no object name. The card form
    // closes and the count falls from 2 to 1 without events being processed.
    genel.ChildFormCloseB(mainForm.get(), {QStringLiteral("BareForm")});
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(area->subWindowList().first()->widget(), bare);
    EXPECT_TRUE(genel.ChildFormClose(mainForm.get()));
    EXPECT_TRUE(area->subWindowList().isEmpty());
}

// MEMBER makes the field readable and writable as a property without accessors, so opening can set
// it by name without knowing this class.
class CollatedEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString F_Collate MEMBER collate)
public:
    QString collate;
};

// A list form: name "f_...", a status bar, a combo and a control publishing F_Collate.
class ListForm : public TZtFormBaseF {
    Q_OBJECT
public:
    explicit ListForm(QWidget* owner = nullptr) : TZtFormBaseF(owner) {
        setObjectName(QStringLiteral("f_CariListeF"));
        auto* ks = new TActionList(this);
        ks->setObjectName(QStringLiteral("ActionKS"));
        auto* box = new QVBoxLayout(this);
        box->addWidget(combo = new QComboBox);
        box->addWidget(collated = new CollatedEdit);
        box->addWidget(status = new QStatusBar);
        // One short and one long entry, so the expected width clearly depends on the widest item.
        combo->addItems({QStringLiteral("Kısa"), QStringLiteral("Çok daha uzun bir seçenek")});
    }
    QComboBox* combo;
    CollatedEdit* collated;
    QStatusBar* status;
};

TEST_F(FormGosterTest, ListFormGetsTheFilterOptionsButtonAndComboSizing) {
    genel.DBCollate = QStringLiteral("PXW_TURK");
    // Setting a menu on a tool button does not transfer ownership in Qt, so the menu stays a local
    // of the test.
    QMenu criteria;
    criteria.addAction(QStringLiteral("Kayıtlı ölçüt"));
    QWidget* f = nullptr;
    genel.FormGoster(ZtFormClassOf<ListForm>(), f, false, false, {}, {}, nullptr, false, false, &criteria);
    made << f;
    auto* list = static_cast<ListForm*>(f);
    auto* button = qobject_cast<QToolButton*>(TZtGenelCmp::FindComponent(f, QStringLiteral("Button_FiltreKaydet")));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), list->status);
    EXPECT_EQ(button->text(), QStringLiteral("Filtreleme Seçenekleri"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Filtreleme Seçenekleri (Ctrl+G)"));
    EXPECT_EQ(button->menu(), &criteria);
    EXPECT_EQ(genel.FZtFFormExtPopup, &criteria);
    EXPECT_EQ(list->collated->collate, QStringLiteral("PXW_TURK"));
    int clicked = 0;
    QObject::connect(button, &QToolButton::clicked, [&] { ++clicked; });
    QAction* ctrlG = nullptr;
    // The action is looked up by its shortcut in the form's action list. Triggering it must click
    // the button, so key and mouse share one path.
    for (QAction* a : f->findChild<TActionList*>()->Actions())
        if (a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_G)) ctrlG = a;
    ASSERT_NE(ctrlG, nullptr);
    ctrlG->trigger();
    EXPECT_EQ(clicked, 1);
    // the combo is sized to its items as its list opens
    f->show();
    // The width is set when the list opens, so the form must be visible and the combo really
    // clicked. Checking straight after opening the form would be too early.
    QTest::mouseClick(list->combo, Qt::LeftButton);
    EXPECT_EQ(list->combo->view()->minimumWidth(),
              TZtGenelCmp::GetTextWidth(f, QStringLiteral("Çok daha uzun bir seçenek")) + 40);
    list->combo->hidePopup();
}

TEST_F(FormGosterTest, LeavingAPageTakesTheFocusFromItsEditorAndCtrlTabTurnsPages) {
    useMdi();
    QWidget* f = show(nullptr, true, false, -1);
    auto* card = static_cast<CardForm*>(f);
    // A widget has focus only while its window is active, so the main window is activated before
    // the editor is focused.
    QApplication::setActiveWindow(mainForm.get());
    auto* editor = static_cast<QLineEdit*>(card->tabs->widget(0));
    editor->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->hasFocus());
    bool left = false;
    QObject watch;  // the connection ends with the test
    // The flag latches: focus may move more than once during the click, and one departure from the
    // editor is enough.
    QObject::connect(qApp, &QApplication::focusChanged, &watch,
                     [&](QWidget* old, QWidget*) { left = left || old == editor; });
    QTest::mouseClick(card->tabs->tabBar(), Qt::LeftButton, {}, card->tabs->tabBar()->tabRect(1).center());
    EXPECT_TRUE(left);
    EXPECT_EQ(card->tabs->currentIndex(), 1);
    card->tabs->widget(1)->setFocus();
    QKeyEvent ctrlTab(QEvent::KeyPress, Qt::Key_Tab, Qt::ControlModifier);
    bool handled = false;
    // The handler is called directly with a built event, which keeps the result independent of how
    // the platform delivers Ctrl+Tab. With two pages, going on from index 1 wraps round to 0.
    genel.FormShortCut(&ctrlTab, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(card->tabs->currentIndex(), 0);
}

TEST(FindComponentTest, FindsInsideFramesButNeverTheFrameItself) {
    QDialog form;
    auto* frame = new QWidget(&form);
    frame->setObjectName(QStringLiteral("FR_Adres"));
    // The property marks a frame: the search goes into it but does not return the frame itself.
    // The container marked ztOzelAlan below is searched through as well.
    frame->setProperty("ztFrame", true);
    auto* inside = new QLineEdit(frame);
    inside->setObjectName(QStringLiteral("EdAdres"));
    auto* fields = new QWidget(&form);
    fields->setProperty("ztOzelAlan", true);
    auto* custom = new QLineEdit(fields);
    custom->setObjectName(QStringLiteral("OZEL1"));
    auto* own = new QLineEdit(&form);
    own->setObjectName(QStringLiteral("EdAdi"));
    EXPECT_EQ(TZtGenelCmp::FindComponent(&form, QStringLiteral("EdAdres")), inside);
    EXPECT_EQ(TZtGenelCmp::FindComponent(&form, QStringLiteral("OZEL1")), custom);
    EXPECT_EQ(TZtGenelCmp::FindComponent(&form, QStringLiteral("EdAdi")), own);
    EXPECT_EQ(TZtGenelCmp::FindComponent(&form, QStringLiteral("FR_Adres")), nullptr);
    EXPECT_EQ(TZtGenelCmp::FindComponent(&form, QStringLiteral("edadi")), nullptr) << "names compared exactly";
}

TEST_F(FormGosterTest, OpeningTimesAreRecordedPerClassWhenSwitchedOn) {
    QTemporaryDir dir;
    qputenv("LUMORA_HOME", dir.path().toUtf8());
    genel.FormCreateTimeStep = true;
    QWidget* f = show(nullptr, false, false, -1);
    // The flag is needed during the opening alone. The file is then checked through dir, so
    // restoring the home first does no harm.
    genel.FormCreateTimeStep = false;
    testdb::restoreHome();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("TEMP/FormCreateTime.db"))));
}

TEST_F(FormGosterTest, AnAdministratorSettingSwitchesOpeningTimesOn) {
    QTemporaryDir dir;
    qputenv("LUMORA_HOME", dir.path().toUtf8());
    {
        // The inner block saves the setting and destroys the writing object before a second one
        // reads the file, so the value has to travel through the disk.
        bool on = true;
        TZtAdminUser stored;
        stored.SetFileName(genel.IniDizini() + QStringLiteral("AdminUser.ztf"));
        stored.Add(QStringLiteral("FORMCREATE_TIMESTEP"), {}, &on, auVtBoolean);
        stored.SaveStore();
    }
    TZtAdminUser admin;
    // No file name is given to admin: SetComponent chooses the file, loads it and ties the entry
    // to FormCreateTimeStep.
    genel.SetComponent(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, dtTimeStamp, nullptr, &admin);
    EXPECT_EQ(admin.FileName(), genel.IniDizini() + QStringLiteral("AdminUser.ztf"));
    TZtStoreCollectionItem* item = admin.ZtStore.FindItem(QStringLiteral("FORMCREATE_TIMESTEP"));
    ASSERT_NE(item, nullptr);
    // The entry was stored with an empty description, so this text must come from the registration
    // inside SetComponent.
    EXPECT_EQ(item->Aciklama, QStringLiteral("Form Açılış Zamanlarını Hesapla"));
    EXPECT_TRUE(genel.FormCreateTimeStep) << "the stored value is bound to the flag";
    QWidget* f = show(nullptr, false, false, -1);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("TEMP/FormCreateTime.db")))) << "timing is on";
    genel.FormCreateTimeStep = false;
    testdb::restoreHome();
}

} // namespace

#include "FormGosterTest.moc"
