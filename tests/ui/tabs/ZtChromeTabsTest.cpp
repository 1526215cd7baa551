// The browser-style and the bar-style strips on a host MDI window.
#include "tests/support/MdiHost.h"
#include "ui/tabs/TabMenuKayit.h"
#include "ui/tabs/ZtChromeTabsU.h"
#include "ui/tabs/ZtJvTabMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sets an object name of its own because the bar under test gives forms of one component name a
// single tab; the 40-character title is there to be cut.
class OtherForm : public testmdi::HeaderForm {
    Q_OBJECT
public:
    explicit OtherForm(QWidget* owner = nullptr) : HeaderForm(owner) {
        setObjectName(QStringLiteral("OtherForm"));
        header->SetTitle(QStringLiteral("Kırk karakterlik uzun bir form başlığı.."));
    }
};

class OtherStripsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTabMenu(); }
    testmdi::Host host;
};

TEST_F(OtherStripsTest, JvTabsFollowNamesVisibilityAndCaptions) {
    auto* bar = new TZtJvTabMenu(host.main.get());
    // The own list starts empty, so a count of 2 once the bar is active can only come from copying
    // the source, and the blue pixel at index 1 shows that the order is kept.
    TZtImageList source(nullptr, 16, 16), own(nullptr, 16, 16);
    for (QColor c : {QColor(Qt::red), QColor(Qt::blue)}) {
        QPixmap p(16, 16);
        p.fill(c);
        source.Add(p);
    }
    bar->SetImages(&own);
    bar->SetImagesSource(&source);
    bar->SetActive(true);
    EXPECT_EQ(own.Count(), 2); // copies of the source's pictures
    EXPECT_EQ(own.Image(1).toImage().pixelColor(3, 3), QColor(Qt::blue));
    host.genel.TabMenu = bar;
    host.open<testmdi::HeaderForm>();
    EXPECT_EQ(bar->count(), 1);
    // isVisibleTo asks whether the bar would show inside its window, so the answer doesn't depend
    // on the host window being on screen.
    EXPECT_FALSE(bar->isVisibleTo(host.main.get())); // MinVisibleTab 2
    host.open<testmdi::HeaderForm>();                // same component name: no tab of its own
    EXPECT_EQ(bar->count(), 1);
    auto* other = host.open<OtherForm>();
    // The second HeaderForm added no tab, so this third form owns tab 1 and its icon is looked up
    // there.
    other->header->SetImageIndex(1);
    EXPECT_FALSE(bar->tabIcon(1).isNull());
    EXPECT_EQ(bar->count(), 2);
    EXPECT_TRUE(bar->isVisibleTo(host.main.get()));
    // The 40 characters are cut to 27 plus three dots, 30 in all; the short title below passes
    // whole.
    EXPECT_EQ(bar->tabText(1), QStringLiteral("Kırk karakterlik uzun bir f..."));
    other->header->SetTitle(QStringLiteral("Kısa"));
    EXPECT_EQ(bar->tabText(1), QStringLiteral("Kısa"));
    // a change of Active drops every tab; the trackers then find none and do nothing
    bar->SetActive(false);
    bar->SetActive(true);
    EXPECT_EQ(bar->count(), 0);
    other->header->SetTitle(QStringLiteral("Yine"));
    host.area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(other->parentWidget()));
    EXPECT_EQ(bar->count(), 0);
}

TEST_F(OtherStripsTest, AHiddenFormKeepsItsJvTabButLosesItsChromeTab) {
    auto* bar = new TZtJvTabMenu(host.main.get());
    bar->SetActive(true);
    auto* chrome = new TZtChromeTabs(host.main.get());
    for (QWidget* strip : {static_cast<QWidget*>(bar), static_cast<QWidget*>(chrome)}) {
        host.genel.TabMenu = strip;
        auto* f = host.open<testmdi::HeaderForm>();
        // Without delete-on-close, close() only hides the subwindow, so the form stays alive and
        // each strip has to decide on its tab by visibility.
        qobject_cast<QMdiSubWindow*>(f->parentWidget())->setAttribute(Qt::WA_DeleteOnClose, false);
        f->parentWidget()->close();
        testmdi::Host::settle();
    }
    EXPECT_EQ(bar->count(), 1);
    EXPECT_EQ(chrome->count(), 0);
}

TEST_F(OtherStripsTest, ChromeActivationDoesNotLoop) {
    auto* chrome = new TZtChromeTabs(host.main.get());
    host.genel.TabMenu = chrome;
    auto* a = host.open<testmdi::HeaderForm>();
    auto* b = host.open<OtherForm>();
    ASSERT_EQ(chrome->count(), 2);
    // Counting starts after both forms are open, so the changes caused by adding tabs stay out of
    // it.
    int changes = 0;
    QObject::connect(chrome, &QTabBar::currentChanged, chrome, [&] { ++changes; });
    chrome->setCurrentIndex(0); // the tab brings its form forward
    testmdi::Host::settle();
    EXPECT_EQ(host.area->activeSubWindow()->widget(), a);
    // QTabBar signals only a real change of index, so the activated form pointing back at tab 0
    // adds nothing; a loop between tab and form would push the count past 1.
    EXPECT_EQ(changes, 1);
    // Now the other direction: the area activates the form and the strip has to follow, with one
    // more change.
    host.area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    testmdi::Host::settle();
    EXPECT_EQ(chrome->currentIndex(), 1);
    EXPECT_EQ(host.area->activeSubWindow()->widget(), b);
    EXPECT_EQ(changes, 2);
    // the close button closes the form, which takes its tab
    emit chrome->tabCloseRequested(1);
    testmdi::Host::settle();
    EXPECT_EQ(chrome->count(), 1);
}

TEST_F(OtherStripsTest, JvHandlersAreChainedInOrder) {
    QStringList order;
    // Both handlers only record their index; the close handler leaves its bool as it got it, so
    // the close goes on.
    auto* bar = new TZtJvTabMenu(
        host.main.get(), [&](QObject*, int i) { order << QStringLiteral("seçildi %1").arg(i); },
        [&](QObject*, int i, bool&) { order << QStringLiteral("kapanıyor %1").arg(i); });
    bar->SetActive(true);
    host.genel.TabMenu = bar;
    auto* a = host.open<testmdi::HeaderForm>();
    host.open<OtherForm>();
    // Opening the forms can itself select tabs, so earlier entries are dropped.
    order.clear();
    bar->setCurrentIndex(0); // the bar's own handler brings the form forward, then the kept one runs
    testmdi::Host::settle();
    EXPECT_EQ(host.area->activeSubWindow()->widget(), a);
    emit bar->tabCloseRequested(1);
    testmdi::Host::settle();
    // Closing tab 1 while tab 0 is current doesn't move the selection, so no second "seçildi"
    // entry may appear.
    EXPECT_EQ(order, (QStringList{"seçildi 0", "kapanıyor 1"}));
    EXPECT_EQ(bar->count(), 1); // the form went, and its tab with it
}

TEST_F(OtherStripsTest, ChromeRunsShortcutsOfAGivenMenu) {
    auto* chrome = new TZtChromeTabs(host.main.get());
    QMenu menu;
    QMenu* sub = menu.addMenu(QStringLiteral("Stok"));
    QAction* off = sub->addAction(QStringLiteral("Kapalı"));
    // Both actions share Ctrl+K and the disabled one comes first, so a search that stopped at the
    // first match would run nothing.
    off->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    off->setEnabled(false);
    QAction* on = sub->addAction(QStringLiteral("Stok Kartı"));
    on->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    int runs = 0;
    QObject::connect(on, &QAction::triggered, on, [&] { ++runs; });
    // On the stack but parented to the host window: it is destroyed at the end of the body, before
    // the fixture's host, and so leaves its parent in time.
    QLineEdit edit(host.main.get());
    edit.show();
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(runs, 0); // no menu set
    chrome->SetMainMenu(&menu);
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    QTest::keyClick(&edit, Qt::Key_A);
    EXPECT_EQ(edit.text(), QStringLiteral("a"));
    // The handler is static and would outlive the strip, so the destructor has to put the earlier,
    // empty one back.
    delete chrome; // the application's handler before it comes back
    EXPECT_FALSE(TZtChromeTabs::ApplicationOnShortCut);
}

} // namespace

#include "ZtChromeTabsTest.moc"
