/*
 * Follows a control that is lent to a popup window and must come home to its old parent, layout
 * position and visibility. The tests drive the loan through placement, Escape, loss of activation,
 * replacement by a second control and destruction of the component, and mostly watch
 * parentWidget() and a count of closes. The last test does the same for the panel popup form,
 * reached through a hook in TZtGenelCmp. Many steps depend on real window activation, so they wait
 * for it before sending keys or events.
 */
#include "core/general/ZtGenel.h"
#include "ui/forms/K_PanelPopupFormU.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/forms/ZtPopupU.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The full screen geometry, not the work area, since the expected points below are computed from
// the screen's edges.
QSize scr() { return QGuiApplication::primaryScreen()->geometry().size(); }

// A bordered form with a panel (the control lent to the popup) in its layout and a button.
struct PopupForm {
    PopupForm() {
        form.setWindowFlags(Qt::Window);
        auto* l = new QVBoxLayout(&form);
        l->addWidget(first);
        l->addWidget(panel);
        l->addWidget(button);
        panel->setFixedSize(120, 80);
        panel->setObjectName(QStringLiteral("Panel1"));
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Has to be declared before the three widgets, whose initialisers take its address as parent;
    // it also deletes them.
    QWidget form;
    QWidget* first = new QWidget(&form);
    QWidget* panel = new QWidget(&form);
    QWidget* button = new QWidget(&form);
};

TEST(ZtPopupTest, PlacementBesideAControlAndUnderAGridCell) {
    const QSize s = scr();
    QWidget pop;
    pop.resize(100, 50);
    // With screen height H, the first row has a control from H-40 to H-20. A popup 50 high would
    // end at H+30, so the side flips to the top and y becomes H-40-50 = H-90. In the fourth row
    // neither side has room: the side stays at the bottom and y is pulled from H-10 back to H-50.
    struct Case {
        QPoint at;  // the position control's top-left on the screen
        QSize size;
        TAlign ask, side;
        QPoint point;  // after PositionTasmaAyarla
    } cases[] = {
        {{300, s.height() - 40}, {80, 20}, alBottom, alTop, {300, s.height() - 90}},   // near the bottom: above
        {{300, 200}, {80, 20}, alBottom, alBottom, {300, 220}},                       // room below
        {{300, 20}, {80, 20}, alTop, alBottom, {300, 40}},                             // no room above
        {{300, 10}, {80, s.height() - 20}, alBottom, alBottom, {300, s.height() - 50}}, // near both edges: below
        {{s.width() - 60, 300}, {40, 20}, alBottom, alBottom, {s.width() - 100, 320}},  // moved left to the limit
        {{s.width() - 60, 300}, {40, 20}, alRight, alLeft, {s.width() - 160, 300}},
        {{50, 300}, {40, 20}, alLeft, alRight, {90, 300}},
    };
    for (const Case& c : cases) {
        QWidget position(nullptr, Qt::FramelessWindowHint);
        position.setGeometry(QRect(c.at, c.size));
        position.show();
        TZtPopup z;
        // The work is in two steps: ControlPositionAyarla chooses the side, leaves it in
        // ControlPositionAlign and returns a point, which PositionTasmaAyarla then pulls back onto
        // the screen.
        const QPoint p = TZtPopup::PositionTasmaAyarla(z.ControlPositionAyarla(&pop, &position, c.ask), &pop);
        EXPECT_EQ(z.ControlPositionAlign, c.side) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(p, c.point) << c.at.x() << "," << c.at.y();
    }
    // a negative x survives only over a monitor
    EXPECT_EQ(TZtPopup::PositionTasmaAyarla({-30, 10}, &pop), QPoint(0, 10));

    QStandardItemModel m(10, 3);
    QTableView grid(nullptr);
    grid.setWindowFlags(Qt::FramelessWindowHint);
    grid.setModel(&m);
    for (const bool below : {true, false}) {
        // A grid near the top leaves room under the cell; one starting 150 pixels above the
        // screen's bottom does not, which forces the popup above the cell.
        grid.setGeometry(200, below ? 100 : s.height() - 150, 300, 140);
        grid.show();
        QApplication::processEvents();
        grid.setCurrentIndex(m.index(1, 1));
        PopupForm f;
        TZtPopup z;
        z.SetFocus = false;
        z.ShowPopup(f.panel, &grid, true);
        ASSERT_NE(z.PopupForm(), nullptr);
        const QPoint g = grid.viewport()->mapToGlobal(QPoint(0, 0));
        const QRect r = grid.visualRect(grid.currentIndex());
        // Below means the cell's top plus one row height; above means the cell's top minus 80, the
        // panel's fixed height.
        const int y = below ? g.y() + r.top() + grid.verticalHeader()->defaultSectionSize() : g.y() + r.top() - 80;
        EXPECT_EQ(z.PopupForm()->geometry().topLeft(), QPoint(g.x() + r.left(), y)) << below;
        z.FormPopupClose();
    }
}

TEST(ZtPopupTest, EscClosesOnlyWhenAllowedAndTheCloseSeesTheCancel) {
    for (const bool esc : {false, true}) {
        PopupForm f;
        TZtPopup z;
        z.EscPopupClose = esc;
        int closes = 0;
        bool cancel = false;
        QWidget* shown = nullptr;
        // The values are recorded inside the callback because the popup form still exists there
        // and is the sender; after the close PopupForm() is null.
        z.OnPopupClose = [&](QObject* sender, TCloseAction&) {
            ++closes;
            cancel = static_cast<TPopupForm*>(sender)->CancelState;
            shown = z.PopupControl();
        };
        z.ShowPopup(f.panel, f.button, alBottom);
        ASSERT_NE(z.PopupForm(), nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(z.PopupForm()));
        QTest::keyClick(z.PopupForm(), Qt::Key_Escape);
        EXPECT_EQ(closes, esc ? 1 : 0);
        EXPECT_EQ(z.PopupForm() == nullptr, esc);
        if (esc) {
            EXPECT_TRUE(cancel);
            EXPECT_EQ(shown, f.panel);
            EXPECT_EQ(f.panel->parentWidget(), &f.form);
        }
        // With esc false the popup is still open and is closed here; with esc true the call finds
        // no popup left.
        z.FormPopupClose();
    }
}

TEST(ZtPopupTest, ActivationLossClosesByTheRuleAndNotWhileActiveRuns) {
    PopupForm f;
    QWidget other;
    other.setWindowFlags(Qt::Window);
    other.resize(100, 100);
    TZtPopup z;
    int closes = 0;
    z.OnPopupClose = [&](QObject*, TCloseAction&) { ++closes; };
    // another bordered form of the program: closed at once
    z.ShowPopup(f.panel, f.button, alBottom);
    ASSERT_TRUE(QTest::qWaitForWindowActive(z.PopupForm()));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(z.PopupForm(), nullptr);
    EXPECT_EQ(f.panel->parentWidget(), &f.form);

    // activation gone to another program: the 1 ms timer's tick closes it
    z.ShowPopup(f.panel, f.button, alBottom);
    ASSERT_TRUE(QTest::qWaitForWindowActive(z.PopupForm()));
    TPopupForm* w = z.PopupForm();
    // A hand-made deactivation, with no other window of this program becoming active, plays the
    // part of a switch to another program. The close is not immediate: the count stays at 1 until
    // the event loop lets the timer tick.
    QEvent lost(QEvent::WindowDeactivate);
    QApplication::sendEvent(w, &lost);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(w->TimerClose()->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 2; }));

    // while OnPopupActive runs, a loss of activation does not close it
    bool ruleDuring = true;
    // ShowPopup() calls OnPopupActive before it returns, so the rule can be asked from inside it.
    // It must answer false there, and NotClosePopup must be false again afterwards.
    z.OnPopupActive = [&](QObject*) { ruleDuring = z.KapatmaKurali(); };
    z.ShowPopup(f.panel, f.button, alBottom);
    EXPECT_FALSE(ruleDuring);
    EXPECT_FALSE(z.NotClosePopup);
    z.FormPopupClose();
    EXPECT_EQ(closes, 2);  // FormPopupClose fires no OnPopupClose
}

TEST(ZtPopupTest, ShowingBPutsABackAndDestroyingGivesTheControlBack) {
    PopupForm f;
    auto* b = new QWidget(&f.form);
    b->resize(60, 30);
    b->hide();
    // Geometry and layout index are noted before the loan, because a return to the right parent
    // alone would not show that the panel got its old place back.
    const QRect bounds = f.panel->geometry();
    auto* box = static_cast<QBoxLayout*>(f.form.layout());
    const int index = box->indexOf(f.panel);
    {
        TZtPopup z;
        z.SetFocus = false;
        z.ShowPopup(f.panel, QPoint(10, 10));
        EXPECT_EQ(f.panel->window(), z.PopupForm());
        z.ShowPopup(b, QPoint(20, 20));
        EXPECT_EQ(f.panel->parentWidget(), &f.form);
        EXPECT_EQ(box->indexOf(f.panel), index);
        EXPECT_TRUE(f.panel->isVisibleTo(&f.form));
        // The layout sets geometry while events are processed, so the bounds can be compared only
        // after this.
        QApplication::processEvents();
        EXPECT_EQ(f.panel->geometry(), bounds);
        EXPECT_EQ(b->window(), z.PopupForm());
    }
    // the component went while B was shown: B is home, hidden as it was
    EXPECT_EQ(b->parentWidget(), &f.form);
    // isVisibleTo() tells the widget's own hidden state apart from that of its form.
    EXPECT_FALSE(b->isVisibleTo(&f.form));
}

TEST(PanelPopupTest, PanelPopupGosterShowsThePanelUnderTheControlAndGivesItBackOnce) {
    TZtGenelCmp genel;
    // The hook is static, so it is cleared first to make sure the call below has no form to show
    // and throws; RegisterPanelPopupForm() then makes the same call work.
    TZtGenelCmp::PanelPopupFormGoster = nullptr;
    PopupForm f;
    EXPECT_THROW(genel.PanelPopupGoster(f.panel, f.button, "Başlık", true, true), std::logic_error);
    RegisterPanelPopupForm();
    genel.PanelPopupGoster(f.panel, f.button, "Başlık", true, true);
    TK_PanelPopupFormF* p = K_PanelPopupFormF;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(f.panel->parentWidget(), p);
    EXPECT_EQ(f.panel->y(), p->ZtFormHeader1->height() + 1);
    EXPECT_EQ(p->ZtFormHeader1->Title(), QStringLiteral("Başlık"));
    const QPoint under = f.button->mapToGlobal(QPoint(0, f.button->height() + 1));
    EXPECT_EQ(p->pos(), under);
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(f.panel->parentWidget(), &f.form);
    EXPECT_FALSE(f.panel->isVisibleTo(&f.form));
    // a second close gives nothing back again
    f.panel->setParent(f.first);
    p->close();
    EXPECT_EQ(f.panel->parentWidget(), f.first);
}

} // namespace
