/*
 * Keeps a tab bar and a set of forms in step, with the form pointer stored as tab data. AddForm
 * creates a tracker that adds the tab and later retitles, selects or removes it as the form
 * reports changes. In the other direction a tab change or close click sends a queued request to
 * the form, and NotTabActiveChange stops a selection made by the form from echoing back. The strip
 * also chains itself into the application's shortcut handler to run the shortcuts of a menu set
 * with SetMainMenu.
 */
#include "ui/tabs/ZtChromeTabsU.h"

#include "core/general/ZtGenel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

TZtChromeTabs::TShortCutEvent TZtChromeTabs::ApplicationOnShortCut;

namespace {

// Hands every key press to the application's shortcut handler first.
class KisayolFiltresi : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !TZtChromeTabs::ApplicationOnShortCut) return false;
        bool handled = false;
        TZtChromeTabs::ApplicationOnShortCut(static_cast<QKeyEvent*>(e), handled);
        return handled;
    }
};

// One filter serves the whole application however many strips exist; without an application object
// nothing is installed, and the next strip tries again.
void filtreKur() {
    static KisayolFiltresi* f = nullptr;
    if (f || !qApp) return;
    f = new KisayolFiltresi;
    f->setParent(qApp);
    qApp->installEventFilter(f);
}

// Depth-first search that returns the first match. A disabled or hidden submenu hides its whole
// contents from the search. The full sequence must be equal, so a shortcut made of two key strokes
// doesn't match a single key.
QAction* kisayolBul(QWidget* Menu, const QKeySequence& Key) {
    for (QAction* a : Menu->actions()) {
        if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
        if (a->menu()) {
            if (QAction* r = kisayolBul(a->menu(), Key)) return r;
            continue;
        }
        if (!a->shortcut().isEmpty() && a->shortcut() == Key) return a;
    }
    return nullptr;
}

} // namespace

TZtChromeTabs::TFormEventControl::TFormEventControl(QWidget* Form, TZtChromeTabs* Strip)
    : sekme::TFormIzleyici(Form), FZtChromeTabs(Strip) {
    setObjectName(QStringLiteral("ZtChromeTabsFormEventControl"));
    // AddObject adds the tab under the guard, while the setCurrentIndex below is unguarded and so
    // queues a request to bring the form forward. For the first tab Qt has already made it
    // current, so that call changes nothing.
    const int i = Strip->AddObject(Baslik(), Form);
    Strip->setCurrentIndex(i);
}

TZtChromeTabs::TFormEventControl::~TFormEventControl() {
    if (FZtChromeTabs) {
        const int i = FZtChromeTabs->FindTab(Form());
        if (i >= 0) FZtChromeTabs->removeTab(i);
    }
}

void TZtChromeTabs::TFormEventControl::Aktiflesti() {
    if (!FZtChromeTabs) return;
    // Without the guard, selecting the tab would ask the form that has just become active to come
    // forward again.
    FZtChromeTabs->NotTabActiveChange = true;
    FZtChromeTabs->ActiveTabObj(Form());
    FZtChromeTabs->NotTabActiveChange = false;
}

void TZtChromeTabs::TFormEventControl::Gosterildi() { BaslikDegisti(); }

void TZtChromeTabs::TFormEventControl::BaslikDegisti() {
    if (FZtChromeTabs) FZtChromeTabs->ReplaceTitle(Baslik(), Form());
}

void TZtChromeTabs::TFormEventControl::Kapandi(sekme::Kapanis k) {
    // A form that was merely hidden loses its tab as well. The destructor then finds no tab and
    // removes nothing.
    if (k == sekme::Kapanis::Yok || !FZtChromeTabs) return;
    const int i = FZtChromeTabs->FindTab(Form());
    if (i >= 0) FZtChromeTabs->removeTab(i);
}

TZtChromeTabs::TZtChromeTabs(QWidget* owner) : QTabBar(owner) {
    setObjectName(QStringLiteral("ZtChromeTabs1"));
    connect(this, &QTabBar::currentChanged, this, [this](int i) { DoOnActiveTabChanged(i); });
    connect(this, &QTabBar::tabCloseRequested, this, [this](int i) { DoOnButtonCloseTabClick(i); });
    // the run-time setup, which the "tarvelin" build leaves out
    if (QCoreApplication::applicationFilePath().toLower().contains(QLatin1String("tarvelin"))) return;
    setCursor(Qt::PointingHandCursor);
    setTabsClosable(true);
    setMovable(true); // dragging within the strip only
    setUsesScrollButtons(true);
    setExpanding(false);
    setDrawBase(false);
    setElideMode(Qt::ElideRight);
    while (count()) removeTab(0);
    filtreKur();
    // The handler found here is called first by OnShortCut and put back by the destructor, so
    // strips chained this way have to be destroyed in reverse order of creation.
    FOldShortCut = ApplicationOnShortCut;
    ApplicationOnShortCut = [this](QKeyEvent* Msg, bool& Handled) { OnShortCut(Msg, Handled); };
    // Marks the run-time setup as done; the minimum tab width and the restoring of the shortcut
    // handler depend on it.
    FOnLoaded = true;
}

TZtChromeTabs::~TZtChromeTabs() {
    if (FOnLoaded) ApplicationOnShortCut = FOldShortCut;
}

QSize TZtChromeTabs::tabSizeHint(int index) const {
    QSize s = QTabBar::tabSizeHint(index);
    if (FOnLoaded && s.width() < 100) s.setWidth(100);
    return s;
}

void TZtChromeTabs::AddForm(QWidget* AForm) {
    if (!AForm || FindTab(AForm) >= 0) return;
    // Not stored here: the form owns the tracker, whose constructor adds the tab.
    new TFormEventControl(AForm, this);
}

int TZtChromeTabs::AddObject(const QString& ACapiton, QObject* AObject) {
    // addTab on an empty bar reports a current change before the tab has its data, and adding a
    // tab shouldn't activate a form by itself.
    NotTabActiveChange = true;
    const int i = addTab(ACapiton);
    setTabData(i, QVariant::fromValue<QObject*>(AObject));
    NotTabActiveChange = false;
    return i;
}

QObject* TZtChromeTabs::TabObject(int AIndex) const {
    return AIndex >= 0 && AIndex < count() ? tabData(AIndex).value<QObject*>() : nullptr;
}

// Searched afresh on each call because the user can drag tabs to other positions; an index must
// not be kept across events.
int TZtChromeTabs::FindTab(QObject* AObject) const {
    if (!AObject) return -1;
    for (int i = 0; i < count(); ++i)
        if (TabObject(i) == AObject) return i;
    return -1;
}

bool TZtChromeTabs::ReplaceTitle(const QString& ACapiton, QObject* AObject) {
    const int i = FindTab(AObject);
    if (i < 0) return false;
    setTabText(i, ACapiton);
    return true;
}

bool TZtChromeTabs::ActiveTabObj(QObject* AObject) {
    const int i = FindTab(AObject);
    if (i < 0) return false;
    setCurrentIndex(i);
    return true;
}

void TZtChromeTabs::DoOnActiveTabChanged(int AIndex) {
    if (NotTabActiveChange) return;
    // When the last tab goes the index is -1, TabObject gives null and nothing is requested.
    if (auto* f = qobject_cast<QWidget*>(TabObject(AIndex))) sekme::OneGetir(f);
}

void TZtChromeTabs::DoOnButtonCloseTabClick(int AIndex) {
    if (auto* f = qobject_cast<QWidget*>(TabObject(AIndex))) sekme::KapatIste(f);
}

void TZtChromeTabs::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton && e->buttons() == Qt::MiddleButton && e->modifiers() == Qt::NoModifier) {
        const int i = tabAt(e->position().toPoint());
        // The tab stays until the form reports its close, so a refused close leaves it in place.
        // Off the tabs tabAt gives -1 and no form is found.
        if (auto* f = qobject_cast<QWidget*>(TabObject(i))) sekme::KapatIste(f);
        return;
    }
    QTabBar::mousePressEvent(e);
}

void TZtChromeTabs::OnShortCut(QKeyEvent* Msg, bool& Handled) {
    if (FOldShortCut) FOldShortCut(Msg, Handled);
    if (Handled || !FMainMenu || QApplication::activeModalWidget()) return;
    QWidget* main = VarsayilanGenelCmp ? VarsayilanGenelCmp->MainForm : nullptr;
    // A menu that the main window itself holds gets its shortcuts from Qt; running them here too
    // would trigger the action twice.
    if (auto* mw = qobject_cast<QMainWindow*>(main); mw && mw->menuWidget() == FMainMenu) return;
    const QKeySequence key(QKeyCombination(Msg->modifiers(), Qt::Key(Msg->key())));
    if (QAction* a = kisayolBul(FMainMenu, key)) {
        a->trigger();
        Handled = true;
    }
}
