/*
 * Draws and runs a custom strip of overlapping tabs with pinned tabs, scrolling, dragging, close
 * marks, hints and a menu search box. Trackers owned by the forms add, rename, select and delete
 * tabs; clicks go the other way through bringForward and queued close requests. Geometry is
 * derived in layoutTabs from the widget width, the pinned count and the search box width, and both
 * hit testing and painting rely on it. Pinned tabs are marked by a text prefix and are expected to
 * stand before the others. The search collects the menu's usable actions, lists the matches in a
 * popup and triggers the chosen one.
 */
#include "ui/tabs/ZtSmartTabsU.h"

#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "core/util/ZtImageList.h"
#include "ui/controls/ZtColor.h"
#include "ui/forms/ZtPopupU.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QMdiArea>
#include <QRegularExpression>
#include <QActionGroup>
#include <QStringDecoder>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace {

QColor renk(int v, int alpha = 255) {
    QColor c = ztcolor::toQColor(v);
    c.setAlpha(alpha);
    return c;
}

// Width of a pinned tab, then the widths of the search box when fully open and when closed.
constexpr int kPinW = 49;
constexpr int kAramaAcik = 240, kAramaKapali = 80;

// Without the general component the text is returned untranslated.
QString ceviri(const QString& s) { return VarsayilanGenelCmp ? VarsayilanGenelCmp->_(s) : s; }

// Collects the leaf actions of a menu tree, in menu order, for the search. Submenus are walked but
// not listed themselves.
void menuGez(QWidget* Menu, QList<QAction*>& Out) {
    for (QAction* a : Menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) {
            menuGez(a->menu(), Out);
            continue;
        }
        // The same action can sit in several menus; it is listed once.
        if (Out.contains(a)) continue;
        bool ok = TZtGenelCmp::MenuItemParentKontrol(a) && TZtGenelCmp::MenuItemTiklanir(a);
        // Climbs from the action to the menu that holds it and on to that menu's own action, so a
        // disabled ancestor rules the entry out. For File, Export, PDF it tests PDF, then Export,
        // then File, and ends at the menu bar, which is no QMenu. The menuAction comparison avoids
        // taking a submenu as its own parent.
        for (QAction* p = a; ok && p;) {
            if (!p->isEnabled()) ok = false;
            QMenu* m = nullptr;
            for (QObject* o : p->associatedObjects())
                if ((m = qobject_cast<QMenu*>(o)) && m->menuAction() != p) break;
                else m = nullptr;
            p = m ? m->menuAction() : nullptr;
        }
        if (ok) Out << a;
    }
}

} // namespace

// ---------------------------------------------------------------- tracker

TFormEventControl::TFormEventControl(QWidget* Form, TZtSmartTabs* Strip)
    : sekme::TFormIzleyici(Form), FZtSmartTabs(Strip) {
    setObjectName(QStringLiteral("ZtSmartTabsFormEventControl"));
    // Adding the tab also makes it the active one.
    Strip->AddObject(Baslik(), Form);
}

TFormEventControl::~TFormEventControl() {
    // After a close reported as Serbest the tab is already gone, and this call finds nothing.
    if (FZtSmartTabs) FZtSmartTabs->DeleteTab(static_cast<QObject*>(Form()));
}

void TFormEventControl::Aktiflesti() {
    try {
        // Selecting a tab this way doesn't call bringForward, so the activation isn't sent back to
        // the form.
        if (FZtSmartTabs) FZtSmartTabs->ActiveTabObj(Form());
    } catch (...) {
    }
}

void TFormEventControl::Gosterildi() { BaslikDegisti(); }

void TFormEventControl::BaslikDegisti() {
    if (FZtSmartTabs) FZtSmartTabs->ReplaceTitle(Baslik(), Form());
}

void TFormEventControl::Kapandi(sekme::Kapanis k) {
    // A hidden form keeps its tab; just a destroyed one loses it.
    if (k == sekme::Kapanis::Serbest && FZtSmartTabs) FZtSmartTabs->DeleteTab(static_cast<QObject*>(Form()));
}

// ---------------------------------------------------------------- search box

TMyComboEdit::TMyComboEdit(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("ZtSmartTabsAramaBtnEdit"));
    setFocusPolicy(Qt::ClickFocus);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

void TMyComboEdit::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    // Typed letters go in as capitals, replacing a selection as normal typing does. Control
    // combinations and keys without printable text take the usual path, so copying, deleting and
    // moving the caret still work.
    if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
        insert(TZtGenelCmp::ZtUpperCase(t));
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TMyComboEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    if (OnEnter) OnEnter();
}

void TMyComboEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (OnExit) OnExit();
}

void TMyComboEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (OnClick) OnClick();
}

// A hidden window that holds the result panel until the popup shows it. It has no parent, so the
// strip deletes it.
TF_SmartTabsF::TF_SmartTabsF(TZtSmartTabs* strip) : QWidget(nullptr), FZtSmartTabs(strip) {
    setObjectName(QStringLiteral("F_SmartTabsF"));
    hide();
    PanelPopupAramaSonuc = new QWidget(this);
    PanelPopupAramaSonuc->setObjectName(QStringLiteral("PanelPopupAramaSonuc"));
    PanelPopupAramaSonuc->hide();
    auto* lay = new QVBoxLayout(PanelPopupAramaSonuc);
    lay->setContentsMargins(0, 0, 0, 0);
    JvImageListBox1 = new QListWidget(PanelPopupAramaSonuc);
    JvImageListBox1->setObjectName(QStringLiteral("JvImageListBox1"));
    JvImageListBox1->setFrameShape(QFrame::NoFrame);
    JvImageListBox1->setCursor(Qt::PointingHandCursor);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(true);
    JvImageListBox1->setFont(f);
    lay->addWidget(JvImageListBox1);
    PanelPopupAramaSonuc->resize(240, 275);
}

void TF_SmartTabsF::RunItem(QAction* Item) {
    if (Item) Item->trigger();
}

// ---------------------------------------------------------------- strip

TZtSmartTabs::TZtSmartTabs(QWidget* owner) : QWidget(owner) {
    setObjectName(QStringLiteral("ZtSmartTabs1"));
    setCursor(Qt::PointingHandCursor);
    // Hover marks need move events without a pressed button.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(150, FTabOffsetTop + 26);
    setFixedHeight(FTabOffsetTop + 26);
    setFocusPolicy(Qt::ClickFocus);
    FScrollTimer.setInterval(25);
    connect(&FScrollTimer, &QTimer::timeout, this, &TZtSmartTabs::ScrollTimerTick);
    FHintTimer.setInterval(20);
    connect(&FHintTimer, &QTimer::timeout, this, &TZtSmartTabs::HintTimerTick);
    FAramaTimer.setInterval(1);
    connect(&FAramaTimer, &QTimer::timeout, this, &TZtSmartTabs::AramaTimerTick);
    FArama = new TMyComboEdit(this);
    FArama->hide();
    FArama->resize(0, height());
    // what the form load step does: search handlers, result window, popup, key preview
    aramaKurulum();
    // Runs for as long as the strip exists; each tick decides for itself whether a hint is due.
    FHintTimer.start();
}

TZtSmartTabs::~TZtSmartTabs() {
    // The popup may still be showing the panel that belongs to FSonucF, so it is closed and
    // deleted before that window.
    if (FPopup) FPopup->FormPopupClose();
    delete FPopup;
    delete FSonucF;
    if (FMenu) delete FMenu;
}

void TZtSmartTabs::aramaKurulum() {
    // A click on the closed box also gives it the focus, so both handlers can run for one click;
    // AramaDurumAyarla ignores the repeat.
    FArama->OnClick = [this] { AramaDurumAyarla(true); };
    FArama->OnEnter = [this] { AramaDurumAyarla(true); };
    FArama->OnExit = [this] {
        QWidget* f = QApplication::focusWidget();
        if (f && FSonucF && FSonucF->JvImageListBox1->isAncestorOf(f)) return;
        if (f == FSonucF->JvImageListBox1) return;
        AramaDurumAyarla(false);
    };
    FArama->installEventFilter(this);
    connect(FArama, &QLineEdit::textEdited, this, [this] { aramaYap(); });
    FSonucF = new TF_SmartTabsF(this);
    FPopup = new TZtPopup(nullptr);
    FPopup->setObjectName(QStringLiteral("ZtSmartTabsPopup"));
    // The popup must leave the focus in the search box, where typing continues while results are
    // shown.
    FPopup->SetFocus = false;
    FSonucF->JvImageListBox1->installEventFilter(this);
    connect(FSonucF->JvImageListBox1, &QListWidget::itemDoubleClicked, this, [this] { aramaCalistir(); });
    FArama->setText(IdleText());
}

QString TZtSmartTabs::IdleText() const { return ceviri(QStringLiteral("Arama")) + QStringLiteral("..."); }

QStringList TZtSmartTabs::Tabs() const {
    QStringList r;
    for (const Tab& t : tabs_) r << t.Text;
    return r;
}

void TZtSmartTabs::SetTabs(const QStringList& Value) {
    tabs_.clear();
    // Tabs set by text carry no object, so trackers of forms listed before no longer find a tab.
    for (const QString& s : Value) tabs_.append({s, nullptr});
    FPinnedCount = pinnedCount();
    layoutTabs();
    if (FActiveTab >= Count()) FActiveTab = qMax(0, Count() - 1);
    update();
    fire();
}

QObject* TZtSmartTabs::TabObject(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? tabs_[AIndex].Obj.data() : nullptr;
}

void TZtSmartTabs::fire() {
    if (OnTabChange) OnTabChange(this);
}

void TZtSmartTabs::changed() {
    layoutTabs();
    update();
}

// Pinning has no flag of its own: a tab is pinned when its text starts with PinnedStr. With an
// empty PinnedStr none is, which keeps the prefix test from matching all texts.
int TZtSmartTabs::pinnedCount() const {
    int n = 0;
    for (const Tab& t : tabs_)
        if (!PinnedStr.isEmpty() && t.Text.startsWith(PinnedStr)) ++n;
    return n;
}

bool TZtSmartTabs::TabPinned(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() && !PinnedStr.isEmpty() && tabs_[AIndex].Text.startsWith(PinnedStr);
}

QString TZtSmartTabs::GetTabName(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return {};
    return TabPinned(AIndex) ? tabs_[AIndex].Text.mid(PinnedStr.size()) : tabs_[AIndex].Text;
}

void TZtSmartTabs::SetTabName(int AIndex, const QString& AName) {
    if (AIndex < 0 || AIndex >= Count()) return;
    // The prefix is put back on a pinned tab, so a form that changes its title doesn't unpin
    // itself.
    tabs_[AIndex].Text = TabPinned(AIndex) ? PinnedStr + AName : AName;
    update();
}

// Tests visibility relative to the strip, so the width is right even before the strip itself is
// shown.
int TZtSmartTabs::aramaGenislik() const { return FArama && FArama->isVisibleTo(this) ? FArama->width() : 0; }

// Recomputes the pinned count, tab width, scroll mode and scroll limits from the current state. It
// has to run after a change to the tabs, the strip width or the search box, before tabLeft, tabW
// or scrollIntoView are relied on.
void TZtSmartTabs::layoutTabs() {
    const int W = width() - aramaGenislik();
    const int A = W - 20 - 50 - (ShowButton ? 24 : 0);
    const int P = pinnedCount();
    const int N = Count() - P;
    FPinnedCount = P;
    const int S = P * (kPinW - FTabOverLap);
    // Shares the free width among the unpinned tabs. With W 1000, the add button shown and nothing
    // pinned, A is 906 and five tabs get 181 each, if MaxWidth() allows it. Twelve would get 75,
    // which is raised to at least 100.
    int w = N ? (A - S) / N : 0;
    if (w < 100) w = 100;
    if (A - S < N * (w - FTabOverLap)) w = 150;
    if (w > MaxWidth()) w = MaxWidth();
    FTabWidth = w + FTabOverLap;
    BmPWidth = P ? S + 20 : 0;
    BmTwidth = W - BmPWidth - 64;
    const bool was = FScrollMode;
    // In the same example five tabs need at most 925 of 976 and stay still, while twelve tabs of
    // 100 need 1220 and turn scrolling on.
    FScrollMode = W - 24 < S + N * w + 20;
    if (FScrollMode) {
        // In scroll mode tabs are spaced exactly 100 pixels apart, the overlap being added to the
        // width.
        FTabWidth = 100 + FTabOverLap;
        BmTwidth = W - (BmPWidth + 64);
        // How far the tabs can move. With W 1000, nothing pinned and twelve tabs, BmTwidth is 936
        // and the limit is 20 + 1200 - 936 = 284.
        FScrollMax = qMax(0, 20 + N * (FTabWidth - FTabOverLap) - BmTwidth);
        FScrollOffset = qBound(0, FScrollOffset, FScrollMax);
        if (!was && FActiveTab > P) scrollIntoView(FActiveTab);
    } else {
        // A leftover offset would otherwise reappear when scrolling is next needed.
        FScrollOffset = 0;
        FScrollMax = 0;
    }
}

// Moves the offset by the least amount that shows the whole tab. With BmTwidth 936 and offset 0,
// the twelfth tab starts at 1100, so the offset becomes 264 plus FTabOverLap, capped at
// FScrollMax. Pinned tabs don't scroll and are left alone.
void TZtSmartTabs::scrollIntoView(int AIndex) {
    if (!FScrollMode || AIndex < FPinnedCount || AIndex >= Count()) return;
    const int step = FTabWidth - FTabOverLap;
    const int start = (AIndex - FPinnedCount) * step;
    if (start < FScrollOffset) FScrollOffset = start;
    else if (start + FTabWidth > FScrollOffset + BmTwidth) FScrollOffset = start + FTabWidth - BmTwidth;
    FScrollOffset = qBound(0, FScrollOffset, FScrollMax);
}

int TZtSmartTabs::tabW(int AIndex) const { return TabPinned(AIndex) ? kPinW : FTabWidth; }

int TZtSmartTabs::tabLeft(int AIndex) const {
    if (AIndex < FPinnedCount) return TabOffset + AIndex * (kPinW - FTabOverLap);
    const int k = AIndex - FPinnedCount;
    const int step = FTabWidth - FTabOverLap;
    // In scroll mode the unpinned tabs start 20 pixels after the pinned area, leaving room for the
    // left arrow. The result can lie outside the visible band, and callers clip or skip such tabs.
    if (FScrollMode) return BmPWidth + 20 - FScrollOffset + k * step;
    return TabOffset + FPinnedCount * (kPinW - FTabOverLap) + k * step;
}

// Outline with slanted sides, running from the bottom left corner over the top to the bottom
// right. Tabs are spaced closer than their width, so the slants of neighbours overlap. Painting
// and hit testing share this shape.
QPolygon TZtSmartTabs::TabPolygon(int AIndex) {
    const int x0 = tabLeft(AIndex), wt = tabW(AIndex), t = FTabOffsetTop, h = height();
    QPolygon p;
    p << QPoint(x0, h - 1) << QPoint(x0 + 3, h - 5) << QPoint(x0 + 11, t + 3) << QPoint(x0 + 13, t + 1)
      << QPoint(x0 + 15, t) << QPoint(x0 + wt - 15, t) << QPoint(x0 + wt - 13, t + 1) << QPoint(x0 + wt - 11, t + 3)
      << QPoint(x0 + wt - 3, h - 5) << QPoint(x0 + wt, h - 1);
    return p;
}

bool TZtSmartTabs::inside(int AIndex, const QPoint& p) {
    if (AIndex < 0 || AIndex >= Count()) return false;
    return TabPolygon(AIndex).containsPoint(p, Qt::OddEvenFill);
}

// Finds the tab under a point, or -1. Arithmetic gives a candidate from X, and the polygons then
// settle the slanted edges against both neighbours.
int TZtSmartTabs::GetTabAtXY(int X, int Y) {
    if (Count() == 0) return -1;
    layoutTabs();
    const int P = FPinnedCount;
    const int pinSlot = kPinW - FTabOverLap, step = FTabWidth - FTabOverLap;
    int cand = -1, lo = 0, hi = Count() - 1;
    if (!FScrollMode) {
        const int pinnedEnd = TabOffset + P * pinSlot;
        if (X < TabOffset) return -1;
        cand = X < pinnedEnd ? (X - TabOffset) / pinSlot : P + (X - pinnedEnd) / step;
    } else {
        const int W = width() - aramaGenislik();
        const int band = BmPWidth + 20;
        // The pinned area and the scrolled band are searched apart, so an unpinned tab scrolled
        // under the pinned ones isn't hit. Points on the arrows or in the add button area give -1.
        if (P && X < BmPWidth) {
            if (X < TabOffset) return -1;
            cand = (X - TabOffset) / pinSlot;
            hi = P - 1;
        } else if (X >= band && X < W - 44) {
            // With nothing pinned, the band starts at 20; at offset 50 and a step of 100, X 300
            // gives (300 - 20 + 50) / 100 = 3.
            cand = P + (X - band + FScrollOffset) / step;
            lo = P;
        } else
            return -1;
    }
    cand = qBound(lo, cand, hi);
    const QPoint pt(X, Y);
    const int prev = cand - 1 >= lo ? cand - 1 : -1, next = cand + 1 <= hi ? cand + 1 : -1;
    // In an overlap the left neighbour is painted over this tab and so wins, unless this tab is
    // the active one, which is painted last.
    const bool inPrev = prev >= 0 && inside(prev, pt) && !(cand == FActiveTab && inside(cand, pt));
    const bool inNext = next >= 0 && inside(next, pt);
    int r = cand;
    if (inPrev && !inNext) r = prev;
    else if (inNext && !inPrev) r = next;
    // A point beside the slanted corners lies in no tab, even though its X falls in a tab's slot.
    return inside(r, pt) ? r : -1;
}

// Pinned tabs have no close mark. While scrolling, just the active tab has one, which leaves the
// narrow tabs more room for text.
bool TZtSmartTabs::hasClose(int AIndex) const {
    if (!ShowClose || AIndex < 0 || AIndex >= Count() || TabPinned(AIndex)) return false;
    if (FScrollMode) return AIndex == FActiveTab;
    if (AutoHideClose && AIndex != FActiveTab && FTabWidth < 100) return false;
    return true;
}

QRect TZtSmartTabs::CloseRect(int AIndex) {
    // The mark is 12 pixels square and starts 27 pixels before the tab's right edge, clear of the
    // slant.
    const int t = FTabOffsetTop, tabsH = height() - t - 1;
    return QRect(tabLeft(AIndex) + tabW(AIndex) - 27, t + tabsH / 2 - 4, 12, 12);
}

bool TZtSmartTabs::overCloseMark(int AIndex, const QPoint& p) {
    return hasClose(AIndex) && CloseRect(AIndex).contains(p);
}

// Gives -1 for the left arrow, 1 for the right and 0 elsewhere, so the result serves directly as
// scroll direction. With W 1000 and nothing pinned the left arrow covers 0 to 19, the right one
// 956 to 975.
int TZtSmartTabs::overArrow(const QPoint& p) const {
    if (!FScrollMode) return 0;
    const int W = width() - aramaGenislik();
    const int band = BmPWidth + 20;
    if (p.x() >= band - 20 && p.x() < band) return -1;
    if (p.x() >= W - 44 && p.x() < W - 24) return 1;
    return 0;
}

// Selects a tab and reports it, but doesn't bring its form forward; click handlers call
// bringForward themselves. An index out of range selects tab 0 without a report.
void TZtSmartTabs::SetActiveTab(int Value) {
    if (Value < 0 || Value >= Count()) {
        FActiveTab = 0;
        update();
        return;
    }
    FActiveTab = Value;
    layoutTabs();
    if (FScrollMode && Value >= FPinnedCount) {
        // Scrolling then starts from the left end and stops where the last tab's right edge just
        // fits.
        if (Value == Count() - 1) FScrollOffset = 0;
        scrollIntoView(Value);
    }
    update();
    fire();
}

void TZtSmartTabs::AddForm(QWidget* AForm) {
    if (!AForm || FindTabIndex(AForm) >= 0) return;
    // The form owns the tracker, whose constructor adds the tab; a form that already has one is
    // skipped above.
    new TFormEventControl(AForm, this);
}

int TZtSmartTabs::AddObject(const QString& ATab, QObject* AObject) {
    tabs_.append({ATab, AObject});
    const int i = Count() - 1;
    FActiveTab = i;
    layoutTabs();
    // Needs the scroll limits that layoutTabs has just computed for the longer row.
    if (FScrollMode) scrollIntoView(i);
    update();
    fire();
    return i;
}

// Moves a tab to the border between pinned and unpinned ones when it stands on the wrong side, and
// gives its new index back through AIndex. With three pinned tabs, an unpinned one inserted at 1
// moves to 3 and the pinned ones close up to 0 to 2.
void TZtSmartTabs::keepPinnedOrder(int& AIndex) {
    const bool pinned = TabPinned(AIndex);
    int P = 0;
    for (int i = 0; i < Count(); ++i)
        if (i != AIndex && TabPinned(i)) ++P;
    if (pinned && AIndex > P) {
        moveTab(AIndex, P);
        AIndex = P;
    } else if (!pinned && AIndex < P) {
        moveTab(AIndex, P);
        AIndex = P;
    }
}

void TZtSmartTabs::InsertObj(int AIndex, const QString& ATab, QObject* AObject) {
    // The index must name an existing tab, so nothing can be inserted into an empty strip or after
    // the last tab; AddObject appends.
    if (AIndex < 0 || AIndex >= Count()) return;
    tabs_.insert(AIndex, {ATab, AObject});
    layoutTabs();
    int i = AIndex;
    keepPinnedOrder(i);
    FActiveTab = i;
    layoutTabs();
    if (FScrollMode) scrollIntoView(i);
    update();
    fire();
}

// Moves the entry alone. FActiveTab and FDragTab are left as they are, and the caller sets them.
void TZtSmartTabs::moveTab(int From, int To) {
    if (From == To || From < 0 || To < 0 || From >= Count() || To >= Count()) return;
    tabs_.move(From, To);
}

void TZtSmartTabs::DeleteTab(int AIndex) {
    if (AIndex < 0 || AIndex >= Count()) return;
    tabs_.removeAt(AIndex);
    // The stored indexes are brought back into range before fire(), so a handler that reads them
    // finds valid values. The selection stays an index, and no form is brought forward here.
    if (FActiveTab >= Count()) FActiveTab = qMax(0, Count() - 1);
    if (FHotTab >= Count()) FHotTab = -1;
    if (FTabX >= Count()) FTabX = -1;
    if (tabs_.isEmpty()) FPinnedCount = 0;
    fire();
    layoutTabs();
    if (FScrollMode) scrollIntoView(FActiveTab);
    update();
}

// Returns false when the object has no tab, which is normal when a tracker is destroyed after its
// close was reported.
bool TZtSmartTabs::DeleteTab(QObject* AObject) {
    const int i = FindTabIndex(AObject);
    if (i < 0) return false;
    DeleteTab(i);
    return true;
}

int TZtSmartTabs::FindTabIndex(QObject* AObject) const {
    if (!AObject) return -1;
    for (int i = 0; i < Count(); ++i)
        if (tabs_[i].Obj == AObject) return i;
    return -1;
}

bool TZtSmartTabs::ReplaceTitle(const QString& ATitle, QObject* AObject) {
    const int i = FindTabIndex(AObject);
    if (i < 0) return false;
    SetTabName(i, ATitle);
    return true;
}

bool TZtSmartTabs::ActiveTabObj(QObject* AObject) {
    const int i = FindTabIndex(AObject);
    if (i < 0) return false;
    SetActiveTab(i);
    return true;
}

void TZtSmartTabs::PinTab(int AIndex) {
    if (AIndex < 0 || AIndex >= Count() || TabPinned(AIndex)) return;
    const int P = pinnedCount();
    Tab t = tabs_.takeAt(AIndex);
    t.Text = PinnedStr + t.Text;
    // The tab joins the end of the pinned group.
    tabs_.insert(P, t);
    // Keeps the same tab active while the ones between move right. With two pinned tabs and tab 3
    // active, pinning tab 5 puts it at 2, and the active tab becomes 4.
    if (FActiveTab == AIndex) FActiveTab = P;
    else if (FActiveTab >= P && FActiveTab < AIndex) ++FActiveTab;
    changed();
    fire();
}

void TZtSmartTabs::UnPinTab(int AIndex) {
    if (!TabPinned(AIndex)) return;
    // The count of pinned tabs without this one, which is also the first unpinned position once it
    // has been taken out.
    const int P = pinnedCount() - 1;
    Tab t = tabs_.takeAt(AIndex);
    t.Text = t.Text.mid(PinnedStr.size());
    tabs_.insert(P, t);
    // Here the tabs between move left. With three pinned and tab 2 active, unpinning tab 0 moves
    // it to 2, and the active tab becomes 1.
    if (FActiveTab == AIndex) FActiveTab = P;
    else if (FActiveTab > AIndex && FActiveTab <= P) --FActiveTab;
    changed();
    fire();
}

// Does nothing for a tab without a widget. The request is queued, so the form is activated after
// the current mouse or menu event has finished.
void TZtSmartTabs::bringForward(int AIndex) {
    if (auto* w = qobject_cast<QWidget*>(TabObject(AIndex))) sekme::OneGetir(w);
}

// ---------------------------------------------------------------- mouse

void TZtSmartTabs::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    FTabX = -1;
    FClosePressed = false;
    // The point (-1, -1) stands for no pending drag.
    FPressPoint = QPoint(-1, -1);
    FDragging = false;
    const QPoint pos = e->position().toPoint();
    const int i = GetTabAtXY(pos.x(), pos.y());
    if (e->button() == Qt::LeftButton) {
        // The arrow comes before the button and the tabs. The timer keeps scrolling until the
        // mouse button is released.
        if (const int dir = overArrow(pos)) {
            FScrollDir = dir;
            FScrollTimer.start();
            return;
        }
        if (ShowButton) {
            FButtonPressed = FHotButton;
            if (FButtonPressed) {
                update();
                return;
            }
        }
        // A press on the mark merely arms the close and doesn't select the tab; mouseReleaseEvent
        // decides whether it happens.
        if (i >= 0 && overCloseMark(i, pos)) {
            FTabX = i;
            FClosePressed = true;
            FCloseButton = Qt::LeftButton;
        } else if (i >= 0) {
            SetActiveTab(i);
            bringForward(i);
            FPressPoint = pos;
            FDragTab = i;
            // Remembers where in the tab it was grabbed, so that it keeps its place under the
            // pointer while dragged.
            FDragOffset = pos.x() - tabLeft(i);
            FDragX = tabLeft(i);
        }
    } else if (e->button() == Qt::MiddleButton && i >= 0) {
        // Without close marks a middle click selects the tab instead of closing it.
        if (ShowClose) {
            FTabX = i;
            FClosePressed = true;
            FCloseButton = Qt::MiddleButton;
        } else {
            SetActiveTab(i);
            bringForward(i);
        }
    } else if (e->button() == Qt::RightButton) {
        PopUpTab = i;
        openListMenu(e->globalPosition().toPoint());
    }
    update();
}

void TZtSmartTabs::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    lastMouse_ = pos;
    if (!FDragging) {
        const int i = GetTabAtXY(pos.x(), pos.y());
        const bool hc = i >= 0 && overCloseMark(i, pos);
        const QRect btn(addButtonRect());
        const bool hb = ShowButton && btn.contains(pos);
        // Move events come far more often than these states change, so a repaint is requested just
        // on a difference.
        if (i != FHotTab || hc != FHotClose || hb != FHotButton) {
            FHotTab = i;
            FHotClose = hc;
            FHotButton = hb;
            update();
        }
        if ((e->buttons() & Qt::LeftButton) && FPressPoint != QPoint(-1, -1) && AllowTabDrag) {
            const QPoint d = pos - FPressPoint;
            const int dist = int(std::sqrt(double(d.x() * d.x() + d.y() * d.y())));
            if (dist < 10) {
                FDragging = true;
                FPressPoint = QPoint(-1, -1);
            }
        }
    }
    if (FDragging) {
        // Probes at half height, so the pointer may wander above or below the strip during a drag.
        const int j = GetTabAtXY(pos.x(), height() / 2);
        // Tabs change places within their own group only; a pinned tab can't be dragged among the
        // unpinned ones or the reverse.
        if (j >= 0 && j != FDragTab && TabPinned(j) == TabPinned(FDragTab)) {
            moveTab(FDragTab, j);
            FDragTab = j;
            FActiveTab = j;
        }
        const int W = width() - aramaGenislik();
        // Keeps the dragged tab between the left margin and the search box. The outer qMax gives
        // qBound a valid range when the strip is narrower than the tab.
        FDragX = qBound(TabOffset, pos.x() - FDragOffset, qMax(TabOffset, W - tabW(FDragTab)));
        // Holding a dragged tab over an arrow scrolls the row, and leaving the arrow stops it.
        if ((e->buttons() & Qt::LeftButton) && FScrollMode && !TabPinned(FDragTab)) {
            if (const int dir = overArrow(pos)) {
                FScrollDir = dir;
                if (!FScrollTimer.isActive()) FScrollTimer.start();
            } else
                FScrollTimer.stop();
        }
        update();
    } else if ((e->buttons() & Qt::LeftButton) && FScrollMode) {
        if (const int dir = overArrow(pos)) {
            FScrollDir = dir;
            if (!FScrollTimer.isActive()) FScrollTimer.start();
        }
    }
}

void TZtSmartTabs::mouseReleaseEvent(QMouseEvent* e) {
    FScrollTimer.stop();
    const QPoint pos = e->position().toPoint();
    if (FDragging) {
        FDragging = false;
        // The timer may have scrolled during the drag; this lays the row out again, brings the
        // dropped tab into view and reports it.
        if (FScrollMode) SetActiveTab(FActiveTab);
    }
    if (FButtonPressed && ShowButton && addButtonRect().contains(pos) && OnAddClick) OnAddClick(this);
    // A left close needs the release on the mark that was pressed, so moving off it cancels. A
    // middle close has no such test and goes by the tab that was pressed.
    if (FTabX >= 0 && FTabX < Count() &&
        ((e->button() == Qt::MiddleButton && FCloseButton == Qt::MiddleButton) ||
         (e->button() == Qt::LeftButton && FCloseButton == Qt::LeftButton && overCloseMark(FTabX, pos)))) {
        const int i = FTabX;
        bool close = true;
        if (OnCloseTab) OnCloseTab(this, i, close);
        if (auto* w = qobject_cast<QWidget*>(TabObject(i))) sekme::KapatIste(w);
    }
    // All press and hover state is dropped, and the next move event finds the hover again.
    FTabX = -1;
    FClosePressed = false;
    FCloseButton = Qt::NoButton;
    FButtonPressed = false;
    FHotButton = false;
    FHotClose = false;
    FHotTab = -1;
    FPressPoint = QPoint(-1, -1);
    update();
}

void TZtSmartTabs::wheelEvent(QWheelEvent* e) {
    if (!FScrollMode) return;
    // A wheel notch is 120 units. A delta of 240 gives two notches and moves the offset by 50,
    // while a delta below 120 divides to zero and is ignored.
    const int notches = e->angleDelta().y() / 120;
    if (!notches) return;
    FScrollOffset = qBound(0, FScrollOffset + (notches > 0 ? 25 : -25) * std::abs(notches), FScrollMax);
    update();
}

void TZtSmartTabs::ScrollTimerTick() {
    if (!FScrollMode || !FScrollDir) return;
    // One step of 25 pixels per timer tick, stopping at either end.
    FScrollOffset = qBound(0, FScrollOffset + FScrollDir * 25, FScrollMax);
    if (FDragging && FDragTab >= FPinnedCount) {
        const int step = FTabWidth - FTabOverLap;
        // A dragged tab travels with the edge being scrolled towards. With offset 284, BmTwidth
        // 936 and a step of 100, the right edge is 1219, which gives slot 12 and is cut to the
        // last tab, 11 of twelve.
        const int edge = FScrollDir < 0 ? FScrollOffset : FScrollOffset + BmTwidth - 1;
        const int j = qBound(FPinnedCount, FPinnedCount + edge / step, Count() - 1);
        if (j != FDragTab) {
            moveTab(FDragTab, j);
            FDragTab = j;
            FActiveTab = j;
        }
    }
    update();
}

void TZtSmartTabs::leaveEvent(QEvent*) {
    FHotTab = -1;
    FHotButton = false;
    // While a close is armed the tab stays remembered, so the pointer may leave and come back to
    // the mark before the release.
    if (!FClosePressed) FTabX = -1;
    update();
}

void TZtSmartTabs::resizeEvent(QResizeEvent*) {
    if (height() != FTabOffsetTop + 26) setFixedHeight(FTabOffsetTop + 26);
    // The search box is placed first because layoutTabs subtracts its width.
    if (FArama) aramaKonumla();
    layoutTabs();
    if (Count() && FScrollMode && FActiveTab >= FPinnedCount) scrollIntoView(FActiveTab);
}

QRect TZtSmartTabs::addButtonRect() {
    layoutTabs();
    // The empty rectangle contains no point, so hover and click tests fail by themselves when the
    // button is off.
    if (!ShowButton) return {};
    const int W = width() - aramaGenislik();
    int x;
    if (FScrollMode) x = W - 44;
    else if (Count() > FPinnedCount) x = tabLeft(Count() - 1) + FTabWidth - 10;
    else x = TabOffset + FPinnedCount * (kPinW - FTabOverLap) + 10;
    return QRect(x, FTabOffsetTop + 6, 24, 16);
}

// ---------------------------------------------------------------- hint

void TZtSmartTabs::HintTimerTick() {
    const bool aktif = UygulamaAktif ? UygulamaAktif()
                                     : QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (!aktif || !isVisible()) return;
    if (FDragging) {
        if (FHintShown) QToolTip::hideText();
        FHintShown = false;
        return;
    }
    const QPoint pos = lastMouse_;
    // The last position stays inside the strip after the pointer has left, so underMouse_ is
    // checked too.
    const int t = rect().contains(pos) && underMouse_ ? GetTabAtXY(pos.x(), pos.y()) : -1;
    if (t != FHintTab) {
        if (FHintShown) QToolTip::hideText();
        FHintShown = false;
        FHintTab = t;
        FHintTicks = 0;
        FHintPos = pos;
        return;
    }
    // Once shown, a hint for the same tab isn't repeated until the pointer has been off it.
    if (t < 0 || FHintShown) return;
    if (std::abs(pos.y() - FHintPos.y()) > 2 || std::abs(pos.x() - FHintPos.x()) > 2) {
        FHintTicks = 0;
        FHintPos = pos;
        return;
    }
    ++FHintTicks;
    // Reached at the 23rd resting tick, since 23 * 20 = 460 is the first value above 450.
    if (FHintTicks * 20 > 450) {
        // Places the hint below the pointer, taking 20 pixels when the cursor has no picture to
        // measure.
        const int ch = cursor().pixmap().isNull() ? 20 : cursor().pixmap().height();
        QToolTip::showText(mapToGlobal(pos) + QPoint(0, ch), GetTabName(t), this, QRect(), 800);
        FHintShown = true;
        FHintText = GetTabName(t);
    }
}

// ---------------------------------------------------------------- list menu

void TZtSmartTabs::openListMenu(const QPoint& Global) {
    // A menu assigned from outside replaces the built-in list of tabs.
    if (PopupMenu) {
        PopupMenu->popup(Global);
        return;
    }
    // Rebuilt at each opening, so names, order and the check mark match the tabs at that moment.
    delete FMenu;
    FMenu = new QMenu(this);
    FMenu->setObjectName(QStringLiteral("ZtSmartTabsMenu"));
    if (PopUpTab >= 0) FMenu->addSeparator();
    auto* group = new QActionGroup(FMenu);
    for (int i = 0; i < Count(); ++i) {
        QAction* a = FMenu->addAction(GetTabName(i));
        a->setProperty("Tag", i);
        // the item carries its tab, so tags of commands never clash with tab indexes
        a->setData(QVariant::fromValue<QObject*>(TabObject(i)));
        a->setProperty("ztTab", true);
        if (i < 95) {
            a->setCheckable(true);
            a->setActionGroup(group);
            a->setChecked(i == FActiveTab);
        }
        connect(a, &QAction::triggered, this, [this, a] { listItemClick(a); });
    }
    FMenu->popup(Global);
}

void TZtSmartTabs::listItemClick(QAction* Item) {
    const int tag = Item->property("Tag").toInt();
    if (!Item->property("ztTab").toBool()) {
        // commands: pin, unpin, add
        if (tag == 95) PinTab(PopUpTab);
        else if (tag == 96) UnPinTab(PopUpTab);
        else if (tag == 99 && OnAddClick) OnAddClick(this);
        return;
    }
    // The tag was the tab's index when the menu opened; tabs may have closed since then.
    if (tag < 0 || tag >= Count()) return;
    SetActiveTab(tag);
    if (OnClick) OnClick(this);
    bringForward(tag);
    update();
}

// ---------------------------------------------------------------- painting

void TZtSmartTabs::paintEvent(QPaintEvent*) {
    // The buffer is reused between paints and made anew when the size has changed.
    if (img_.size() != size()) img_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    paintStrip(img_);
    QPainter p(this);
    p.drawImage(0, 0, img_);
    p.setPen(renk(10066329));
    p.drawLine(0, 27, width(), 27);
}

// Gives the strip as painted off screen, without the line that paintEvent draws on the widget
// afterwards.
QImage TZtSmartTabs::Grab() {
    if (img_.size() != size()) img_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    paintStrip(img_);
    return img_;
}

void TZtSmartTabs::drawTab(QPainter& p, int AIndex, int X0, TabState s, bool Scrolled) {
    const int wt = tabW(AIndex);
    QPolygon poly = TabPolygon(AIndex);
    // The outline is built at the tab's regular place and shifted to X0, which differs from it
    // while the tab is dragged.
    poly.translate(X0 - tabLeft(AIndex), 0);
    const QRect r = poly.boundingRect();
    QColor top, bottom;
    int border = ColorBrdInActive, txt = ColorTxtInActive, level = LevelTabInActive;
    switch (s) {
    case stSelected:
        top = renk(14857895);
        bottom = renk(16313833);
        border = ColorBrdActive;
        txt = ColorTxtActive;
        level = LevelTabActive;
        break;
    case stHot:
        top = renk(8454016);
        bottom = renk(4227072);
        border = ColorBrdHot;
        txt = ColorTxtHot;
        level = LevelTabHot;
        break;
    default:
        top = renk(15790320);
        bottom = renk(16777215);
        break;
    }
    // The levels act as opacity in scroll mode alone; elsewhere the tab colours stay opaque.
    if (Scrolled) {
        top.setAlpha(level);
        bottom.setAlpha(level);
    }
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    QPainterPath path;
    path.addPolygon(QPolygonF(poly));
    path.closeSubpath();
    p.fillPath(path, g);
    p.setPen(QPen(renk(border), 1));
    p.drawPolyline(poly);
    int textL = X0 + 15, textR = X0 + wt - 15;
    const bool pinned = TabPinned(AIndex);
    int img = -1;
    // A pinned tab asks for its image whatever ShowImages says, since it shows no text. For the
    // others a narrow tab can give the image up in favour of its title. An index left at -1 means
    // no image.
    if (OnGetImageIndex && Images && (pinned || (ShowImages && (wt > 80 || !AutoHideImages)))) {
        OnGetImageIndex(this, AIndex, img);
        if (img >= 0) {
            const QPixmap pm = Images->Image(img);
            const int y = FTabOffsetTop + (height() - FTabOffsetTop - pm.height()) / 2;
            const int x = pinned ? X0 + (wt - pm.width()) / 2 : textL - 3;
            p.drawPixmap(x, y, pm);
            textL += 16;
        }
    }
    if (hasClose(AIndex) && (!AutoHideClose || AIndex == FActiveTab || wt >= 100)) {
        // Taken from X0 and not from CloseRect's left, so the mark moves along with a dragged tab.
        const QRect c(X0 + wt - 27, CloseRect(AIndex).top(), 12, 12);
        const bool hot = FHotTab == AIndex && FHotClose;
        const bool pressed = FTabX == AIndex && FClosePressed;
        QColor stroke = renk(CloseBtnColor);
        if (hot || pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(pressed ? QColor(52, 52, 52) : QColor(192, 52, 52));
            p.drawEllipse(c);
            stroke = Qt::white;
        }
        p.setPen(QPen(stroke, 1.6));
        const QPointF m = QRectF(c).center();
        p.drawLine(m + QPointF(-3, -3), m + QPointF(3, 3));
        p.drawLine(m + QPointF(3, -3), m + QPointF(-3, 3));
        textR = c.left() - 10;
    }
    // Text gets what is left over. On a tab 150 wide with image and close mark it runs from 31 to
    // 113, so 82 pixels; without the mark it would end at 135.
    if (!pinned && textR > textL) {
        const QRect tr(textL, FTabOffsetTop, textR - textL, height() - FTabOffsetTop);
        const QString text = GetTabName(AIndex);
        if (GdiPlusText || Outline) {
            QPainterPath tp;
            QFont f = font();
            tp.addText(0, 0, f, text);
            const QRectF b = tp.boundingRect();
            tp.translate(tr.left(), tr.center().y() - b.center().y());
            p.save();
            p.setClipRect(tr);
            if (Outline) {
                // The outline is the same text drawn one pixel off in four directions, with the
                // real text filled over it.
                for (const QPoint& d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
                    p.fillPath(tp.translated(d), QColor(128, 128, 128));
            }
            p.fillPath(tp, renk(txt));
            p.restore();
        } else {
            p.save();
            p.setClipRect(tr);
            p.setPen(renk(txt));
            p.drawText(tr, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
            p.restore();
        }
        // the last 16 pixels fade into the tab colour
        QLinearGradient fade(tr.right() - 16, 0, tr.right(), 0);
        QColor c0 = bottom, c1 = bottom;
        // The same colour at zero opacity, so the fade changes opacity without a shift in hue.
        c0.setAlpha(0);
        fade.setColorAt(0, c0);
        fade.setColorAt(1, c1);
        p.fillRect(QRect(tr.right() - 16, tr.top() + 4, 16, tr.height() - 8), fade);
    }
    // Called last, so a handler can paint over the finished tab.
    if (OnCustomDraw) OnCustomDraw(this, p, r, GetTabName(AIndex), s, AIndex);
}

void TZtSmartTabs::paintStrip(QImage& img) {
    if (Transparent && parentWidget()) {
        img.fill(Qt::transparent);
        QPainter bp(&img);
        // Copies the parent's background from the area under the strip, which makes the strip look
        // transparent.
        parentWidget()->render(&bp, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    } else {
        QColor bg = renk(ColorBackground);
        bg.setAlpha(0);
        img.fill(bg);
    }
    const QImage background = img.copy();
    // With no tabs the add button isn't drawn either.
    if (Count() == 0) return;
    layoutTabs();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    auto state = [this](int i) { return i == FActiveTab ? stSelected : i == FHotTab ? stHot : stNormal; };
    if (!FScrollMode) {
        // Drawn from right to left, so each tab lies over its right neighbour; GetTabAtXY counts
        // on this order.
        for (int i = Count() - 1; i >= 0; --i) {
            if (i == FActiveTab) continue;
            if (!SeeThruTabs && i > 0) {
                // the left neighbour will cover part of this tab: keep the background there
                QPainterPath left;
                left.addPolygon(QPolygonF(TabPolygon(i - 1)));
                QPainterPath mine;
                mine.addPolygon(QPolygonF(TabPolygon(i)));
                p.save();
                p.setClipPath(left.intersected(mine));
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(0, 0, background);
                p.restore();
            }
            drawTab(p, i, tabLeft(i), state(i), false);
        }
        // The active tab comes last and lies over both neighbours; during a drag it is drawn at
        // the dragged position.
        if (FActiveTab >= 0 && FActiveTab < Count())
            drawTab(p, FActiveTab, FDragging ? FDragX : tabLeft(FActiveTab), stSelected, false);
    } else {
        const int W = width() - aramaGenislik();
        if (!FPinnedCount) {
            p.setPen(QColor(128, 128, 128));
            p.drawLine(0, height() - 1, W, height() - 1);
        }
        for (int i = FPinnedCount - 1; i >= 0; --i)
            if (i != FActiveTab) drawTab(p, i, tabLeft(i), state(i), false);
        if (FActiveTab < FPinnedCount) drawTab(p, FActiveTab, tabLeft(FActiveTab), stSelected, false);
        const int band = BmPWidth + 20, bandEnd = W - 44;
        p.save();
        // Keeps partly scrolled tabs from running over the pinned tabs, the arrows or the button.
        p.setClipRect(QRect(band, 0, bandEnd - band, height()));
        for (int i = Count() - 1; i >= FPinnedCount; --i) {
            const int x = tabLeft(i);
            // Tabs wholly outside the band are skipped.
            if (i == FActiveTab || x + FTabWidth < band || x > bandEnd) continue;
            drawTab(p, i, x, state(i), true);
        }
        if (FActiveTab >= FPinnedCount)
            drawTab(p, FActiveTab, FDragging ? FDragX : tabLeft(FActiveTab), stSelected, true);
        p.restore();
        // One shape serves both arrows, with dir mirroring it. An arrow takes the inactive colour
        // when the row can't move further that way.
        auto arrow = [&](int xEdge, int dir, bool possible) {
            const int y = height() - 4, hgt = 13;
            QPolygonF a;
            const double x = dir < 0 ? xEdge + 12 : xEdge - 12;
            a << QPointF(x, y - hgt / 2.0) << QPointF(x - dir * 6, y - hgt) << QPointF(x - dir * 8, y - hgt)
              << QPointF(x - dir * 8 + dir * 0, y - hgt + 2) << QPointF(x - dir * 3, y - hgt / 2.0)
              << QPointF(x - dir * 8, y - 2) << QPointF(x - dir * 8, y) << QPointF(x - dir * 6, y);
            QLinearGradient pg(0, y - hgt, 0, y - hgt + 8);
            pg.setColorAt(0, QColor(0, 0, 0, 94));
            pg.setColorAt(1, QColor(48, 48, 48, 88));
            QPainterPath ap;
            ap.addPolygon(a);
            ap.closeSubpath();
            QColor fill = possible ? renk(14857895, LevelTabActive) : renk(15790320, LevelTabInActive);
            p.fillPath(ap, fill);
            p.strokePath(ap, QPen(QBrush(pg), 0.5));
        };
        arrow(band - 20, -1, FScrollOffset > 0);
        arrow(W - 24, 1, FScrollOffset < FScrollMax);
    }
    if (ShowButton) {
        const QRect b = addButtonRect();
        QLinearGradient g(0, b.top(), 0, b.bottom());
        if (FButtonPressed) {
            g.setColorAt(0, renk(13986304));
            g.setColorAt(1, renk(16744448));
        } else if (FHotButton) {
            g.setColorAt(0, renk(8454016));
            g.setColorAt(1, renk(4227072));
        } else {
            g.setColorAt(0, renk(12632256));
            g.setColorAt(1, renk(16777215));
        }
        QPolygonF s;
        s << QPointF(b.left() + 4, b.top()) << QPointF(b.right(), b.top()) << QPointF(b.right() - 4, b.bottom())
          << QPointF(b.left(), b.bottom());
        QPainterPath sp;
        sp.addPolygon(s);
        sp.closeSubpath();
        p.fillPath(sp, g);
        p.setPen(QPen(Qt::white, 2));
        const QPoint c = b.center();
        p.drawLine(c.x() - 4, c.y(), c.x() + 4, c.y());
        p.drawLine(c.x(), c.y() - 4, c.x(), c.y() + 4);
    }
}

// ---------------------------------------------------------------- menu search

void TZtSmartTabs::SetZt_MainMenu(QMenuBar* Value) {
    // Without a menu there is nothing to search, so aramaKonumla hides the box.
    FMainMenu = Value;
    aramaKonumla();
    changed();
}

void TZtSmartTabs::SetZt_AramaVisible(bool Value) {
    FAramaVisible = Value;
    aramaKonumla();
    changed();
}

void TZtSmartTabs::aramaKonumla() {
    const bool show = FAramaVisible && FMainMenu;
    // A box already wider than the closed size keeps its width, so resizing the strip doesn't
    // collapse an open search.
    int w = show ? (FArama->width() >= kAramaKapali ? FArama->width() : kAramaKapali) : 0;
    FArama->setVisible(show);
    // The right edge stays 10 pixels inside the strip, so the box grows to the left: at strip
    // width 1000 and box width 80 it starts at 910.
    FArama->setGeometry(width() - 10 - w, 0, w, height() - 2);
}

// Opens or closes the search. FAramaDurum is true while it is closed, and a request for the
// present state returns at once. The width change itself is left to AramaTimerTick.
void TZtSmartTabs::AramaDurumAyarla(bool AEnable) {
    if (AEnable) {
        if (!FAramaDurum) return;
        FAramaDurum = false;
        FArama->clear();
        FAramaTimer.start();
        return;
    }
    if (FAramaDurum) return;
    FAramaDurum = true;
    // Read before the popup closes and the focus moves. When the close came from losing the focus
    // this is false, and the widget that took the focus keeps it.
    const bool hadFocus = FArama->hasFocus();
    if (FPopup) FPopup->FormPopupClose();
    FSonucF->PanelPopupAramaSonuc->hide();
    FArama->setText(IdleText());
    FAramaTimer.start();
    if (!hadFocus) return;
    // the focus goes back to the active control of the active child form
    QMdiArea* area = window() ? window()->findChild<QMdiArea*>() : nullptr;
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    if (sub && sub->widget() && sub->widget()->focusWidget()) sub->widget()->focusWidget()->setFocus();
    else if (sub && sub->widget()) sub->widget()->setFocus();
    else setFocus();
}

void TZtSmartTabs::AramaTimerTick() {
    if (!FArama->isVisibleTo(this)) {
        FAramaTimer.stop();
        return;
    }
    int w = FArama->width();
    // Growing from 80 the widths are 90, 100, 110, then steps of 20 up to 230, and 240. Shrinking
    // from 240 goes by 20 down to 100, then 90 and 80.
    auto step = [](int v) { return v <= 10 ? 5 : v <= 100 ? 10 : 20; };
    QPalette pal = FArama->palette();
    if (!FAramaDurum) {
        // At full width the timer keeps running to watch the focus, and closes the search when
        // neither the box nor the result list has it.
        if (w >= kAramaAcik) {
            QWidget* f = QApplication::focusWidget();
            if (f != FArama && f != FSonucF->JvImageListBox1) AramaDurumAyarla(false);
            return;
        }
        FArama->clear();
        w = qMin(kAramaAcik, w + step(w));
        FArama->setGeometry(width() - 10 - w, 0, w, FArama->height());
        if (w == kAramaAcik) {
            pal.setColor(QPalette::Text, renk(16744448));
            FArama->setPalette(pal);
            // The focus event calls AramaDurumAyarla(true) again, which returns because the search
            // is already open.
            FArama->setFocus();
            FSonucF->PanelPopupAramaSonuc->resize(w, 275);
        }
    } else {
        if (w <= kAramaKapali) {
            FAramaTimer.stop();
            return;
        }
        w = qMax(kAramaKapali, w - step(w));
        FArama->setGeometry(width() - 10 - w, 0, w, FArama->height());
        if (w == kAramaKapali) {
            FArama->setText(IdleText());
            if (FPopup) FPopup->FormPopupClose();
            pal.setColor(QPalette::Text, renk(10921638));
            FArama->setPalette(pal);
            FArama->setCursorPosition(0);
            FAramaTimer.stop();
        }
    }
    // The tabs give or regain space at each step, so they are laid out again.
    changed();
}

// Gives the short code by which an action can be found: the one after the equals sign in MacroList
// for its object name, else the initials of its caption.
QString TZtSmartTabs::MenuKodu(QAction* Item) const {
    QString code;
    for (const QString& line : MacroList) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq > 0 && line.left(eq).trimmed().compare(Item->objectName(), Qt::CaseInsensitive) == 0) {
            code = line.mid(eq + 1).trimmed();
            break;
        }
    }
    if (code.isEmpty()) {
        QString cap = Item->text();
        cap.remove(QLatin1Char('&'));
        // Separators count as word breaks, so "Stok/Kart (Yeni)" has the initials SKY before the
        // final conversion.
        for (QChar c : {QChar('/'), QChar('-'), QChar('('), QChar(')')}) cap.replace(c, QLatin1Char(' '));
        for (const QString& w : cap.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            code += TZtGenelCmp::ZtUpperCase(w.left(1));
    }
    return TZtGenelCmp::FUPEng(code);
}

void TZtSmartTabs::aramaYap() {
    QListWidget* list = FSonucF->JvImageListBox1;
    list->clear();
    // When the search is closed the box holds its idle text, which must not be searched for.
    if (FAramaDurum || !FMainMenu) return;
    const QString typed = TZtGenelCmp::FUPEng(QString(FArama->text()).remove(QLatin1Char(' ')));
    if (!typed.trimmed().isEmpty()) {
        QList<QAction*> items;
        menuGez(FMainMenu, items);
        QList<QAction*> first, rest;
        // Actions whose code equals the typed text come first; those whose caption contains it
        // follow. Spaces are ignored in both, and typed text and caption go through FUPEng, so
        // they compare alike.
        for (QAction* a : items)
            if (MenuKodu(a) == typed) first << a;
        for (QAction* a : items) {
            if (first.contains(a)) continue;
            const QString cap = TZtGenelCmp::FUPEng(QString(a->text()).remove(QLatin1Char(' ')).remove(QLatin1Char('&')));
            if (cap.contains(typed)) rest << a;
        }
        for (QAction* a : first + rest) {
            // Giving the list as parent adds the item to it.
            auto* it = new QListWidgetItem(QString(a->text()).remove(QLatin1Char('&')), list);
            it->setData(Qt::UserRole, QVariant::fromValue<QObject*>(a));
            it->setData(Qt::UserRole + 1, a->property("ImageIndex"));
        }
        if (list->count()) list->setCurrentRow(0);
    }
    // No popup while the box is still widening, since the panel takes its width from the box.
    if (FArama->width() >= kAramaAcik) {
        if (list->count() && !typed.trimmed().isEmpty()) {
            FPopup->NotClosePopup = true;
            FSonucF->PanelPopupAramaSonuc->resize(FArama->width(), 275);
            FPopup->ShowPopup(FSonucF->PanelPopupAramaSonuc, FArama, alBottom);
        } else
            FPopup->FormPopupClose();
    }
    FArama->setCursorPosition(int(FArama->text().size()));
}

QList<QAction*> TZtSmartTabs::AramaSonuclari() const {
    QList<QAction*> r;
    QListWidget* list = FSonucF->JvImageListBox1;
    for (int i = 0; i < list->count(); ++i)
        r << qobject_cast<QAction*>(list->item(i)->data(Qt::UserRole).value<QObject*>());
    return r;
}

QListWidget* TZtSmartTabs::SonucListesi() const { return FSonucF->JvImageListBox1; }

void TZtSmartTabs::aramaCalistir() {
    QListWidget* list = FSonucF->JvImageListBox1;
    QListWidgetItem* it = list->currentItem();
    if (!it) return;
    QPointer<QAction> a = qobject_cast<QAction*>(it->data(Qt::UserRole).value<QObject*>());
    QPointer<TF_SmartTabsF> f = FSonucF;
    // Queued so that the search closes and hands the focus back before the action runs. The
    // guarded pointers cover the result window or the action being deleted in between.
    QMetaObject::invokeMethod(
        FSonucF,
        [f, a] {
            if (f && a) f->RunItem(a);
        },
        Qt::QueuedConnection);
    AramaDurumAyarla(false);
}

// Routes keys between the search box and the result list, so the user can choose a result without
// leaving the box.
bool TZtSmartTabs::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    QListWidget* list = FSonucF->JvImageListBox1;
    const bool shown = FPopup && FPopup->PopupControl() == FSonucF->PanelPopupAramaSonuc &&
                       FSonucF->PanelPopupAramaSonuc->isVisible();
    if (o == list) {
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            aramaCalistir();
            return true;
        }
        return false;
    }
    if (o != FArama) return false;
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shown && list->count()) aramaCalistir();
        else FArama->selectAll();
        return true;
    case Qt::Key_Escape:
        // The first Escape closes the results, and the next one closes the search.
        if (shown) {
            FPopup->FormPopupClose();
            return true;
        }
        if (!FAramaDurum) {
            AramaDurumAyarla(false);
            return true;
        }
        return false;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (!shown) return false;
        // Plain Home and End move the caret in the box; with Control they move in the list.
        if ((k->key() == Qt::Key_Home || k->key() == Qt::Key_End) && !(k->modifiers() & Qt::ControlModifier))
            return false;
        const int caret = FArama->cursorPosition();
        // The list gets the key without modifiers, so Ctrl+Home acts as Home. The copy passes this
        // filter again with the list as receiver and is let through.
        QKeyEvent copy(QEvent::KeyPress, k->key(), Qt::NoModifier);
        QCoreApplication::sendEvent(list, &copy);
        QPointer<TMyComboEdit> box = FArama;
        QMetaObject::invokeMethod(
            FArama,
            [box, caret] {
                // Set again after the key has been handled, so moving in the list leaves the caret
                // where it was.
                if (box) box->setCursorPosition(caret);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

bool TZtSmartTabs::event(QEvent* e) {
    // HintTimerTick reads this flag, as the last mouse position alone can't tell that the pointer
    // has left.
    if (e->type() == QEvent::Enter) underMouse_ = true;
    else if (e->type() == QEvent::Leave) underMouse_ = false;
    return QWidget::event(e);
}

void TZtSmartTabs::RefreshData() {
    if (VarsayilanGenelCmp) {
        // written with a byte-order mark by the macro definitions
        const QString f = VarsayilanGenelCmp->KisayolDizini() + QStringLiteral("MainMenu_Macro.ini");
        bool ok = false;
        const QStringList satirlar = textlines::read(f, &ok);
        // The old macros are kept when the file can't be read, so a failed refresh loses nothing.
        if (ok) {
            MacroList.clear();
            for (const QString& l : satirlar)
                if (!l.isEmpty()) MacroList << l;
        }
    }
    // The idle text is translated, so it is set again here; an open search keeps what was typed.
    if (FAramaDurum) FArama->setText(IdleText());
}
