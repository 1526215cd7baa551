// The tab strip of open windows on a host MDI window: layout, hits, drags,
// closing, tracking forms opened by the form-opening routine, pinning,
// scrolling, the hint, the list menu, the search and the painted image.
#include "tests/support/MdiHost.h"
#include "ui/tabs/TabMenuKayit.h"
#include "ui/tabs/ZtSmartTabsU.h"
#include "core/util/TextLines.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Holds a strip of fixed size on the host window. The pixel positions and tab widths expected in
// the tests follow from its 700 by 28 pixels, so changing the geometry means working them out
// again.
class SmartTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTabMenu();
        strip = new TZtSmartTabs(host.main.get());
        strip->setGeometry(0, 0, 700, 28);
        strip->show();
        // Makes this strip the one that forms opened through the host report to.
        host.genel.TabMenu = strip;
    }
    // These tabs have no form behind them, so closing or activating one involves the strip alone.
    void fill(int n) {
        for (int i = 0; i < n; ++i) strip->AddTab(QStringLiteral("Sekme %1").arg(i));
    }
    // With tabs 125 wide and a step of 105, the centre of tab 0 is near 62, clear of the 20 pixels
    // it shares with its neighbour.
    QPoint mid(int i) { return strip->TabPolygon(i).boundingRect().center(); }
    testmdi::Host host;
    TZtSmartTabs* strip = nullptr;
};

TEST_F(SmartTabsTest, SixTabsFitAndTheSeventhScrolls) {
    fill(6);
    // The answer is dropped; the query is there to bring the layout up to date before the mode and
    // width are read.
    strip->GetTabAtXY(0, 0);
    EXPECT_FALSE(strip->InScrollMode());
    // Neighbours overlap by 20 pixels, so six tabs take 125 + 5 * 105 = 650 of the 700. Seven
    // would need 120 + 6 * 100 = 720 even at the narrower width, hence the scroll mode below.
    EXPECT_EQ(strip->TabWidth(), 125);
    strip->AddTab(QStringLiteral("Yedi"));
    strip->GetTabAtXY(0, 0);
    EXPECT_TRUE(strip->InScrollMode());
    EXPECT_EQ(strip->TabWidth(), 120);
}

TEST_F(SmartTabsTest, OverlapsHitTheLeftTabOrTheActiveOne) {
    fill(6);
    // tab 0 spans 0..125, tab 1 starts at 105
    const QPoint overlap(113, 20);
    struct Case { int active; int hit; };
    // x = 113 lies in the shared stretch 105..125. With tab 2 or 5 active, neither candidate is on
    // top and the left one, 0, wins; tab 1 gets the point only while it is active itself.
    for (const Case c : {Case{2, 0}, Case{1, 1}, Case{0, 0}, Case{5, 0}}) {
        strip->SetActiveTab(c.active);
        EXPECT_EQ(strip->GetTabAtXY(overlap.x(), overlap.y()), c.hit) << "active " << c.active;
    }
    EXPECT_EQ(strip->GetTabAtXY(50, 20), 0);
    EXPECT_EQ(strip->GetTabAtXY(2, 3), -1); // outside the slanted edge
}

TEST_F(SmartTabsTest, DragsStayWithinTheirGroup) {
    fill(4);
    strip->PinTab(0);
    ASSERT_TRUE(strip->TabPinned(0));
    // Presses, moves 3 pixels to start the drag, then moves to the target and releases. The second
    // move is built by hand so that its button state surely says the left button is held.
    auto drag = [this](int from, int to) {
        // Both centres are taken before the press, since the order of the tabs may change during
        // the drag.
        const QPoint a = mid(from), b = mid(to);
        QTest::mousePress(strip, Qt::LeftButton, {}, a);
        QTest::mouseMove(strip, a + QPoint(3, 0));
        QMouseEvent mv(QEvent::MouseMove, QPointF(b), QPointF(strip->mapToGlobal(b)), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &mv);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, b);
    };
    const QStringList before = strip->Tabs();
    drag(0, 2); // pinned over unpinned
    EXPECT_EQ(strip->Tabs(), before);
    drag(2, 0); // unpinned over pinned
    EXPECT_EQ(strip->Tabs(), before);
    drag(1, 3); // unpinned over unpinned
    // Dragging tab 1 to place 3 shifts Sekme 2 and Sekme 3 one to the left, and the dragged tab
    // ends up active.
    EXPECT_EQ(strip->GetTabName(3), QStringLiteral("Sekme 1"));
    EXPECT_EQ(strip->ActiveTab(), 3);
}

TEST_F(SmartTabsTest, InsertAtTheCountAndAnInvalidActiveTab) {
    fill(2);
    int changes = 0;
    strip->OnTabChange = [&](QObject*) { ++changes; };
    // An insert accepts only the index of an existing tab: with two tabs, 2 is already refused,
    // and appending is left to AddTab.
    strip->InsertTab(2, QStringLiteral("x"));
    strip->InsertTab(5, QStringLiteral("y"));
    EXPECT_EQ(strip->Count(), 2);
    strip->SetActiveTab(-1);
    EXPECT_EQ(strip->ActiveTab(), 0);
    // Neither the refused inserts nor the refused index -1 may report a change.
    EXPECT_EQ(changes, 0);
}

TEST_F(SmartTabsTest, PinnedTabsStayFirstThroughInsertPinAndUnpin) {
    fill(4);
    // Tabs() marks a pinned tab with a leading "!", while GetTabName leaves the mark out. Pinning
    // moves the tab to the end of the pinned block, which is empty here, so Sekme 2 goes to index
    // 0.
    strip->PinTab(2);
    EXPECT_EQ(strip->Tabs(), (QStringList{"!Sekme 2", "Sekme 0", "Sekme 1", "Sekme 3"}));
    strip->InsertTab(3, QStringLiteral("!Yeni"));  // pinned after the block: to the block's end
    EXPECT_EQ(strip->Tabs(), (QStringList{"!Sekme 2", "!Yeni", "Sekme 0", "Sekme 1", "Sekme 3"}));
    EXPECT_EQ(strip->ActiveTab(), 1);
    strip->InsertTab(0, QStringLiteral("Düz")); // unpinned inside the block: just after it
    EXPECT_EQ(strip->Tabs(), (QStringList{"!Sekme 2", "!Yeni", "Düz", "Sekme 0", "Sekme 1", "Sekme 3"}));
    EXPECT_EQ(strip->ActiveTab(), 2);
    // Sekme 1 is active at index 4. Unpinning index 0 swaps only the first two places, because
    // Sekme 2 lands just behind the remaining pinned tab, so the active index stays 4.
    strip->SetActiveTab(4);
    strip->UnPinTab(0); // the active tab shifted left follows
    EXPECT_EQ(strip->Tabs(), (QStringList{"!Yeni", "Sekme 2", "Düz", "Sekme 0", "Sekme 1", "Sekme 3"}));
    EXPECT_EQ(strip->ActiveTab(), 4);
    EXPECT_EQ(strip->GetTabName(0), QStringLiteral("Yeni"));
    strip->PinTab(5); // the active tab between block and old place moves right
    // Sekme 3 went from 5 to 1 and pushed places 1 to 4 right by one; the active tab is still
    // Sekme 1, now at index 5.
    EXPECT_EQ(strip->ActiveTab(), 5);
    EXPECT_EQ(strip->GetTabName(1), QStringLiteral("Sekme 3"));
}

TEST_F(SmartTabsTest, ScrollingByWheelAndArrowsStaysInRange) {
    fill(10);
    strip->SetActiveTab(0);
    ASSERT_TRUE(strip->InScrollMode());
    const int max = strip->ScrollMax();
    ASSERT_GT(max, 0);
    // Sends whole wheel notches as the angle delta. A positive one scrolls towards the later tabs,
    // 25 pixels for 120 units.
    auto wheel = [this](int dy, int times) {
        for (int i = 0; i < times; ++i) {
            QWheelEvent w(QPointF(300, 10), QPointF(strip->mapToGlobal(QPoint(300, 10))), {}, QPoint(0, dy),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(strip, &w);
        }
    };
    wheel(120, 1);
    EXPECT_EQ(strip->ScrollOffset(), 25);
    // A hundred notches ask for 2500 pixels, more than ten tabs span, so the offset has to stop at
    // the maximum; the way back has to stop at 0.
    wheel(120, 100);
    EXPECT_EQ(strip->ScrollOffset(), max);
    wheel(-120, 100);
    EXPECT_EQ(strip->ScrollOffset(), 0);
    // the right arrow: 20 pixels right of the band (which ends 44 before the right edge)
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(700 - 40, 20));
    EXPECT_TRUE(strip->ScrollTimer().isActive());
    // Ticks are called directly instead of waiting for the timer, and 200 of them are ample to
    // reach the end.
    for (int i = 0; i < 200; ++i) strip->ScrollTimerTick();
    EXPECT_EQ(strip->ScrollOffset(), max);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(700 - 40, 20));
    EXPECT_FALSE(strip->ScrollTimer().isActive());
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(10, 20)); // the left arrow
    for (int i = 0; i < 200; ++i) strip->ScrollTimerTick();
    EXPECT_EQ(strip->ScrollOffset(), 0);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(10, 20));
}

TEST_F(SmartTabsTest, TheFullCaptionHintComesAfter450msOfTicks) {
    strip->AddTab(QStringLiteral("Uzun bir sekme başlığı"));
    // Replaced so that the hint doesn't depend on the test process having the focus.
    strip->UygulamaAktif = [] { return true; };
    // A running timer would add ticks of its own and spoil the count below.
    strip->HintTimer().stop();
    const QPoint p = mid(0);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(strip, &enter);
    QTest::mouseMove(strip, p);
    // The first tick only picks the tab, so 22 of these 23 count towards the delay. The next one
    // makes it 23, and the limit falls between the two.
    for (int i = 0; i < 23; ++i) strip->HintTimerTick(); // the first tick picks the candidate
    EXPECT_FALSE(strip->HintShowing());
    strip->HintTimerTick();
    EXPECT_TRUE(strip->HintShowing());
    EXPECT_EQ(strip->HintText(), QStringLiteral("Uzun bir sekme başlığı"));
}

TEST_F(SmartTabsTest, TheListMenuActivatesTab95) {
    fill(100);
    strip->SetActiveTab(0);
    QTest::mousePress(strip, Qt::RightButton, {}, QPoint(300, 20));
    QMenu* menu = strip->ListMenu();
    ASSERT_NE(menu, nullptr);
    // With separators left out, the position in this list is the tab's index; exactly 100 entries
    // means no command stands among them.
    QList<QAction*> items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a;
    ASSERT_EQ(items.size(), 100);
    // Entries 0 to 94 are checkable and those from 95 on are not, so the loop below covers both
    // the first index past the border and the last tab.
    EXPECT_TRUE(items[94]->isCheckable());
    EXPECT_FALSE(items[95]->isCheckable());
    int clicks = 0;
    strip->OnClick = [&](QObject*) { ++clicks; };
    int adds = 0;
    strip->OnAddClick = [&](QObject*) { ++adds; };
    // the tabs whose indexes the commands' tags would take are tabs all the same
    for (int i : {95, 96, 99}) {
        items[i]->trigger();
        EXPECT_EQ(strip->ActiveTab(), i);
    }
    // An entry mistaken for a command would show here as a pinned tab, a changed count or a call
    // of OnAddClick.
    EXPECT_FALSE(strip->TabPinned(0));
    EXPECT_EQ(strip->Count(), 100);
    EXPECT_EQ(adds, 0);
    EXPECT_EQ(clicks, 3);
    menu->close();
}

TEST_F(SmartTabsTest, TheAddButtonFiresOnRelease) {
    fill(2);
    strip->ShowButton = true;
    int adds = 0;
    strip->OnAddClick = [&](QObject*) { ++adds; };
    const QPoint b = strip->addButtonRect().center();
    QTest::mouseMove(strip, b);
    QTest::mousePress(strip, Qt::LeftButton, {}, b);
    EXPECT_EQ(adds, 0);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, b);
    EXPECT_EQ(adds, 1);
    // The strip only reports the click; adding a tab is up to the handler.
    EXPECT_EQ(strip->Count(), 2);
}

TEST_F(SmartTabsTest, ClosingAPlainTabFiresOnlyOnCloseTab) {
    fill(2);
    QList<int> closed;
    strip->OnCloseTab = [&](QObject*, int i, bool&) { closed << i; };
    const QPoint c = strip->CloseRect(1).center();
    QTest::mousePress(strip, Qt::LeftButton, {}, c);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, c);
    // Events are worked off before the check, so it holds whether the close is reported at once or
    // from a queued call.
    testmdi::Host::settle();
    EXPECT_EQ(closed, QList<int>{1});
    // With no form behind the tab, the strip fires the event and leaves the removal to the
    // handler.
    EXPECT_EQ(strip->Count(), 2);
    // a release away from the mark closes nothing
    QTest::mousePress(strip, Qt::LeftButton, {}, c);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(SmartTabsTest, FormsOpenedThroughFormOpeningAreTracked) {
    // Two forms of one class, and so of one component name, each get a tab here; the number in the
    // caption tells them apart.
    auto* a = host.open<testmdi::HeaderForm>();
    auto* b = host.open<testmdi::HeaderForm>();
    ASSERT_EQ(strip->Count(), 2);
    EXPECT_EQ(strip->GetTabName(0), QStringLiteral("Başlıklı Form (1)"));
    EXPECT_EQ(strip->GetTabName(1), QStringLiteral("Başlıklı Form (2)"));
    EXPECT_EQ(strip->TabObject(0), a);
    // activation follows the form
    host.area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    EXPECT_EQ(strip->ActiveTab(), 0);
    // a click on a tab brings its form forward
    QTest::mouseClick(strip, Qt::LeftButton, {}, mid(1));
    testmdi::Host::settle();
    EXPECT_EQ(host.area->activeSubWindow()->widget(), b);
    // the header's title
    a->header->SetTitle(QStringLiteral("Yeni Başlık"));
    // A title from the header replaces the whole caption, number included.
    EXPECT_EQ(strip->GetTabName(0), QStringLiteral("Yeni Başlık"));
    // a middle click closes the form; the tab goes with it
    QPointer<QWidget> gone = b;
    QTest::mouseClick(strip, Qt::MiddleButton, {}, mid(1));
    testmdi::Host::settle();
    // Deferred deletes are not handled by ordinary event processing at this level, so they are
    // sent by hand before the pointer is tested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(strip->Count(), 1);
}

// Puts one close through each outcome: the form refuses, hides, or is freed. Only the last takes
// the tab away at once.
TEST_F(SmartTabsTest, CloseActionsDecideTheTab) {
    auto* refused = host.open<testmdi::HeaderForm>();
    auto* hidden = host.open<testmdi::HeaderForm>();
    auto* freed = host.open<testmdi::HeaderForm>();
    refused->refuse = true;
    qobject_cast<QMdiSubWindow*>(hidden->parentWidget())->setAttribute(Qt::WA_DeleteOnClose, false);
    QList<int> fired;
    strip->OnCloseTab = [&](QObject*, int i, bool&) { fired << i; };
    // Goes from right to left so that the tab removed at index 2 doesn't shift the two still to be
    // closed.
    for (int i : {2, 1, 0}) {
        const QPoint c = strip->CloseRect(i).center();
        strip->SetActiveTab(i);
        QTest::mousePress(strip, Qt::LeftButton, {}, c);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, c);
        testmdi::Host::settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The event fired for the refused close too, so it announces an attempt and not a form that
    // has gone.
    EXPECT_EQ(fired, (QList<int>{2, 1, 0}));
    ASSERT_EQ(strip->Count(), 2); // the freed form's tab went
    EXPECT_EQ(strip->TabObject(0), refused);
    EXPECT_EQ(strip->TabObject(1), hidden);
    EXPECT_TRUE(refused->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(refused->closes, 1); // the form's own handler ran once
    EXPECT_EQ(hidden->closes, 1);
    // By now this pointer refers to a deleted form and must not be used.
    Q_UNUSED(freed);
    delete hidden->parentWidget(); // freeing the hidden one removes its tab
    EXPECT_EQ(strip->Count(), 1);
}

TEST_F(SmartTabsTest, TheSearchListsCodesAndInitialsBeforeCaptions) {
    QMenuBar bar;
    QMenu* m = bar.addMenu(QStringLiteral("Cari"));
    // The object name ties an action to its macro code, and the test reads the results back by it.
    auto add = [&](const QString& name, const QString& text) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, a, [] {});
        return a;
    };
    add("MnKart", "Cari Kart Fişi");          // caption contains "CF"? no: CARIKARTFISI has "TF"
    add("MnFis", "Çek Fişleri");              // initials ÇF -> CF
    add("MnMakro", "Stok Listesi");           // macro code CF
    add("MnIcinde", "Tescfe Raporu");         // caption contains CF
    QAction* off = add("MnKapali", "Cafe Fişi");
    off->setEnabled(false);                   // disabled: never listed
    // the macro codes come from the shortcut folder
    textlines::write(host.genel.KisayolDizini() + QStringLiteral("MainMenu_Macro.ini"), {QStringLiteral("MnMakro=CF")});
    strip->RefreshData();
    EXPECT_EQ(strip->MacroList, QStringList{"MnMakro=CF"});
    // as the macro definitions write it: with a byte-order mark
    textlines::write(host.genel.KisayolDizini() + QStringLiteral("MainMenu_Macro.ini"), {QStringLiteral("MnMakro=CF")},
                     true);
    // If the mark were kept it would become part of the first key, and MnMakro would no longer be
    // found by its name.
    strip->RefreshData();
    EXPECT_EQ(strip->MacroList, QStringList{"MnMakro=CF"});
    strip->SetZt_MainMenu(&bar);
    strip->AramaDurumAyarla(true);
    QLineEdit* box = strip->Zt_AramaBtnEdit();
    // The box widens tick by tick; the limit of 40 turns a stuck animation into a failed width
    // check instead of an endless loop.
    for (int i = 0; i < 40 && box->width() < 240; ++i) strip->AramaTimerTick();
    EXPECT_EQ(box->width(), 240);
    QTest::keyClicks(box, QStringLiteral("cf"));
    EXPECT_EQ(box->text(), QStringLiteral("CF"));
    QStringList names;
    for (QAction* a : strip->AramaSonuclari()) names << a->objectName();
    // MnFis matches by initials and MnMakro by its code, so both precede MnIcinde, which has CF
    // only inside its caption. MnKart has the initials CKF and no CF in its text; MnKapali has
    // fitting initials but is disabled.
    EXPECT_EQ(names, (QStringList{"MnFis", "MnMakro", "MnIcinde"}));
    EXPECT_EQ(strip->SonucListesi()->currentRow(), 0);
    EXPECT_TRUE(strip->SonucListesi()->isVisible());
    // Down moves the choice; Enter runs it and ends the search
    int ran = 0;
    QObject::connect(strip->AramaSonuclari()[1], &QAction::triggered, strip, [&] { ++ran; });
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(strip->SonucListesi()->currentRow(), 1);
    QTest::keyClick(box, Qt::Key_Return);
    // The search is still on right after Return; its end is put off past the key event, so the run
    // and the idle text are checked after settle.
    EXPECT_TRUE(strip->AramaDurum());
    testmdi::Host::settle();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(box->text(), strip->IdleText());
}

TEST_F(SmartTabsTest, ThePaintedStripShowsTheActiveTabOnTopAndTheHotCloseDisc) {
    fill(6);
    strip->Transparent = false;
    strip->SetActiveTab(1);
    // the overlap of tabs 0 and 1 takes the active tab's fill (the lighter bottom colour)
    QImage img = strip->Grab();
    // x = 113 is in the overlap and x = 50 belongs to tab 0 alone, both on the same row, so the
    // two colours differ only by which tab is painted on top.
    const QColor active = img.pixelColor(113, 24), inactive = img.pixelColor(50, 24);
    strip->SetActiveTab(2);
    img = strip->Grab();
    EXPECT_EQ(img.pixelColor(113, 24), img.pixelColor(50, 24)); // now both inactive: the left one on top
    EXPECT_NE(active, inactive);
    const QPoint c = strip->CloseRect(2).center();
    QTest::mouseMove(strip, c);
    img = strip->Grab();
    // Taken 3 pixels beside the centre to read the disc's fill and not the mark drawn on it; the
    // tolerance of 2 allows for blending.
    const QColor disc = img.pixelColor(c + QPoint(3, 0));
    EXPECT_NEAR(disc.red(), 192, 2);
    EXPECT_NEAR(disc.green(), 52, 2);
    EXPECT_NEAR(disc.blue(), 52, 2);
}

} // namespace
