// Form opening and the conventions applied to every new form.
#include "core/data/ZtDebugViewerLib.h"
#include "core/general/ZtFormClass.h"
#include "core/general/ZtFormMesaj.h"
#include "core/general/ZtFormStorage.h"
#include "core/general/ZtGenel.h"
#include "core/general/FileSearch.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaProperty>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <stdexcept>

// Opens application forms as MDI children or brings an open one to the front, gives each newly
// created form the common conventions, and also sizes forms, shows a panel in a modal dialog and
// closes child forms. FormGoster is the centre: it creates the form, lets the walk rules collect
// buttons, status bar and storages into one TZtFormWalkState, and then finishes the form from that
// state, so the walk must come first. Small event filters, owned by the widgets they watch, pass
// header, key, tab and combo events back to TZtGenelCmp, which must therefore outlive them. The
// static std::function hooks are optional and are tested before use.
std::function<void(QWidget*)> TZtGenelCmp::AddComponentContextMenu;
std::function<bool()> TZtGenelCmp::ContextMenuInitialize;
std::function<void()> TZtGenelCmp::ContextMenuFinalize;
std::function<void(QWidget*, QWidget*)> TZtGenelCmp::TabMenuAddForm;
std::function<void(QWidget*)> TZtGenelCmp::RTDesignerApply;

namespace {

// Yields an area only when the main form is a QMainWindow whose central widget is itself the
// QMdiArea. Otherwise, or for a null form, the result is null, and callers take that as having no
// MDI.
QMdiArea* mdiArea(QWidget* mainForm) {
    if (auto* mw = qobject_cast<QMainWindow*>(mainForm)) return qobject_cast<QMdiArea*>(mw->centralWidget());
    return nullptr;
}

// Returns the forms inside the subwindows, not the QMdiSubWindow wrappers. A subwindow without a
// widget is skipped, so callers can use each entry without a null check.
QList<QWidget*> mdiChildren(QWidget* mainForm) {
    QList<QWidget*> r;
    if (QMdiArea* area = mdiArea(mainForm))
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->widget()) r << s->widget();
    return r;
}

// Relies on QMdiArea wrapping an added form, which makes the subwindow its direct parent. A form
// that was never added to an area gives null.
QMdiSubWindow* subWindowOf(QWidget* form) {
    return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

// Milliseconds since the first call in this process, so only the difference between two values
// means anything.
qint64 tickCount() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

// The tab widget whose page w is (nil when w is no page).
QTabWidget* pageControlOf(const QWidget* w) {
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the grandparent
    // of a page. The indexOf test then confirms that w really is one of its pages.
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(const_cast<QWidget*>(w)) >= 0 ? tabs : nullptr;
}

// A double click on the header maximises or restores its form.
class HeaderDblClick : public QObject {
public:
    HeaderDblClick(TZtGenelCmp& genel, QObject* header) : QObject(header), genel_(genel) {
        header->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonDblClick) genel_.FormMinimizeMaximize(o);
        // False lets the header still receive the double click after the form has been toggled.
        return false;
    }

private:
    TZtGenelCmp& genel_;
};

// The form's shortcut handler (set when the form has a page control).
class FormShortCutFilter : public QObject {
public:
    FormShortCutFilter(TZtGenelCmp& genel, QWidget* form) : QObject(form), genel_(genel) {
        form->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // Qt sends ShortcutOverride before KeyPress. Claiming the first keeps another shortcut
        // from taking Ctrl+Tab, and the KeyPress that follows does the page change in
        // FormShortCut.
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
        bool handled = false;
        genel_.FormShortCut(static_cast<QKeyEvent*>(e), handled);
        return handled;
    }

private:
    TZtGenelCmp& genel_;
};

// Leaving a page: the page being left takes the focus before the change.
class PageChangeFilter : public QObject {
public:
    PageChangeFilter(TZtGenelCmp& genel, QTabWidget* tabs) : QObject(tabs), genel_(genel), tabs_(tabs) {
        // The filter sits on the tab bar, not on the tab widget, because the bar receives the
        // clicks and keys that switch pages. A filter sees them before the bar acts, so the old
        // page is still current.
        tabs->tabBar()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) {
            bool allow = true;
            genel_.PageControlChange(tabs_, allow);
            // A false allow would swallow the press and keep the current page. PageControlChange
            // sets it to true, so the press goes on to the bar.
            return !allow;
        }
        return false;
    }

private:
    TZtGenelCmp& genel_;
    QTabWidget* tabs_;
};

// Combo boxes without their own drop-down handling are sized to their items
// as the list opens.
class ComboDropDownFilter : public QObject {
public:
    ComboDropDownFilter(TZtGenelCmp& genel, QComboBox* combo) : QObject(combo), genel_(genel) {
        combo->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Covers the usual ways to open the list: a mouse press, F4, Alt+Down and Alt+Up. The
        // filter runs before the combo handles the event, so ComboDropDown has finished by the
        // time the list appears.
        bool opens = e->type() == QEvent::MouseButtonPress;
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            opens = k->key() == Qt::Key_F4 ||
                    ((k->modifiers() & Qt::AltModifier) && (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up));
        }
        if (opens) genel_.ComboDropDown(o);
        return false;
    }

private:
    TZtGenelCmp& genel_;
};

bool isNamed(const QObject* o, const char* name) { return o->objectName() == QLatin1String(name); }

// The rules are registered once per process, while FormGoster calls this for every form it
// creates. Without the flag each new form would register the whole set again.
void registerBuiltinRules() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFormWalkRule(&TActionList::staticMetaObject, 10, [](TZtFormWalkState& s, QObject* o) {
        if (!isNamed(o, "ActionKS")) return false;
        auto* list = static_cast<TActionList*>(o);
        // The first ActionKS list found is kept for the Ctrl+G action in addFilterOptionsButton.
        // The shortcut transfer below still runs for each list of that name.
        if (!s.ActionKS) s.ActionKS = list;
        s.Genel.KisayolAktarForm(list);
        return true;
    });
    RegisterFormWalkRule(&TActionList::staticMetaObject, 20, [](TZtFormWalkState& s, QObject* o) {
        if (!isNamed(o, "ActionDS")) return false;
        s.Genel.KisayolAktarNavigator(static_cast<TActionList*>(o));
        return true;
    });
    RegisterFormWalkRule(&QAbstractButton::staticMetaObject, 40, [](TZtFormWalkState& s, QObject* o) {
        // The order of the names fixes the slot numbers: 0 first, 1 prior, 2 next, 3 last.
        // styleNavButtons uses the same numbers for its captions and source buttons, so all three
        // must stay in step.
        static const char* const names[] = {"BtnFirst", "BtnPrior", "BtnNext", "BtnLast"};
        for (int i = 0; i < 4; ++i)
            if (isNamed(o, names[i])) {
                s.NavButtons[i] = static_cast<QAbstractButton*>(o);
                return true;
            }
        return false;
    });
    RegisterFormWalkRule(&QAction::staticMetaObject, 50, [](TZtFormWalkState& s, QObject* o) {
        if (!isNamed(o, "KAYIT_SAYISI")) return false;
        auto* a = static_cast<QAction*>(o);
        a->setVisible(!s.Performans_KSY);
        a->setEnabled(!s.Performans_KSY);
        return true;
    });
    // Registered for QWidget because a tab page can be any widget class; pageControlOf sorts out
    // those that are not pages. The same Accels value is passed for all pages of the form.
    RegisterFormWalkRule(&QWidget::staticMetaObject, 70, [](TZtFormWalkState& s, QObject* o) {
        auto* page = static_cast<QWidget*>(o);
        QTabWidget* tabs = pageControlOf(page);
        if (!tabs) return false;
        const int i = tabs->indexOf(page);
        tabs->setTabText(i, TZtGenelCmp::TabSheetAccel(tabs->tabText(i), s.Accels));
        // The lambda below outlives the walk state, which is a local variable of FormGoster, so it
        // captures this pointer and not s.
        TZtGenelCmp* genel = &s.Genel;
        // The rule runs once per page but the tab widget needs its handlers only once. With three
        // pages, the first call connects and marks the widget and the other two skip this block;
        // otherwise one page change would call TabSheetOnShow three times.
        if (!tabs->property("ztTabSheetOnShow").toBool()) {
            tabs->setProperty("ztTabSheetOnShow", true);
            QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [genel, tabs](int index) {
                // The index is -1 once the last page is gone, and widget() then returns null.
                if (QWidget* w = tabs->widget(index)) genel->TabSheetOnShow(w);
            });
            new PageChangeFilter(s.Genel, tabs);
        }
        return true;
    });
    RegisterFormWalkRule(&QStatusBar::staticMetaObject, 90, [](TZtFormWalkState& s, QObject* o) {
        // The first status bar met is kept and later ones are left alone.
        if (s.StatusBar) return false;
        s.StatusBar = static_cast<QStatusBar*>(o);
        return true;
    });
    RegisterFormWalkRule(&QComboBox::staticMetaObject, 100, [](TZtFormWalkState& s, QObject* o) {
        // The property has two uses: a form can set it beforehand to keep its own handling, and it
        // marks combos that already have the filter.
        if (o->property("ztOnDropDown").toBool()) return false; // it has its own
        o->setProperty("ztOnDropDown", true);
        new ComboDropDownFilter(s.Genel, static_cast<QComboBox*>(o));
        return true;
    });
    RegisterFormWalkRule(&TZtFormStorage::staticMetaObject, 150, [](TZtFormWalkState& s, QObject* o) {
        // Both storage rules keep the first object found. FormGoster later calls CreateJvStorage
        // only when a form storage exists without an ini storage.
        if (!s.FormStorage) s.FormStorage = o;
        return true;
    });
    RegisterFormWalkRule(&TZtAppIniFileStorage::staticMetaObject, 160, [](TZtFormWalkState& s, QObject* o) {
        if (!s.IniStorage) s.IniStorage = o;
        return true;
    });
    RegisterFormWalkRule(&QGroupBox::staticMetaObject, 210, [](TZtFormWalkState&, QObject* o) {
        static_cast<QWidget*>(o)->setAutoFillBackground(false); // parent background
        return true;
    });
    RegisterFormWalkAfterRule(&QWidget::staticMetaObject, [](TZtFormWalkState& s, QObject* o) {
        // The property is looked up first because setProperty with an undeclared name would
        // silently add a dynamic property. Only a declared QString F_Collate is written.
        const int p = o->metaObject()->indexOfProperty("F_Collate");
        if (p >= 0 && o->metaObject()->property(p).metaType().id() == QMetaType::QString)
            o->setProperty("F_Collate", s.Genel.DBCollate);
    });
    RegisterFormWalkAfterRule(&QToolBar::staticMetaObject, [](TZtFormWalkState& s, QObject* o) {
        if (!s.Genel.TurkceAraYuz()) TZtGenelCmp::SetToolBarWidth(static_cast<QToolBar*>(o));
    });
    RegisterFormWalkAfterRule(&QObject::staticMetaObject, [](TZtFormWalkState& s, QObject*) {
        // The trigger receives the form, not the object the rule was called for.
        if (s.Genel.AfterFormComponentCreateTrigger) s.Genel.AfterFormComponentCreateTrigger(s.Form);
    });
}

// The record navigation buttons take the images and hints of the 32-pixel navigator.
void styleNavButtons(TZtGenelCmp& g, TZtFormWalkState& s) {
    static const char* const captions[] = {"İlk Kayıt", "Önceki", "Sonraki", "Son Kayıt"};
    QList<QAbstractButton*> source;
    // Source buttons are matched by position, so the direct button children of DBNavigator32 must
    // stand in the order first, prior, next, last. If there are fewer than four, the remaining
    // form buttons keep their own icon and hint.
    if (g.DBNavigator32)
        for (QObject* c : g.DBNavigator32->children())
            if (auto* b = qobject_cast<QAbstractButton*>(c)) source << b;
    for (int i = 0; i < 4; ++i) {
        QAbstractButton* b = s.NavButtons[i];
        if (!b) continue;
        QFont f = b->font();
        f.setBold(false);
        b->setFont(f);
        // Only a button wider than 84 pixels has its text beside the icon; at exactly 84 it shows
        // the icon alone.
        if (auto* tb = qobject_cast<QToolButton*>(b))
            tb->setToolButtonStyle(b->width() > 84 ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
        if (i < source.size()) {
            b->setIcon(source[i]->icon());
            b->setToolTip(source[i]->toolTip());
        }
        b->setText(g._(QString::fromUtf8(captions[i])));
    }
}

void addFilterOptionsButton(TZtGenelCmp& g, TZtFormWalkState& s, QMenu* popup) {
    auto* b = new QToolButton(s.StatusBar);
    QFont f = b->font();
    f.setBold(false);
    b->setFont(f);
    b->setObjectName(QStringLiteral("Button_FiltreKaydet"));
    b->setText(g._(QStringLiteral("Filtreleme Seçenekleri")));
    b->setToolTip(b->text() + QStringLiteral(" (Ctrl+G)"));
    // The button is 180 wide and ends 20 pixels before the right edge, computed once from the
    // current width. A status bar 800 wide puts it at x 600, ending at 780.
    b->setGeometry(s.StatusBar->width() - 180 - 20, 3, 180, 17);
    b->setCursor(Qt::PointingHandCursor);
    b->setMenu(popup);
    b->setPopupMode(QToolButton::MenuButtonPopup);
    b->show();
    // Without an ActionKS list the button has no keyboard shortcut.
    if (s.ActionKS) {
        auto* a = new QAction(s.ActionKS);
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
        // A QAction's shortcut works only through a widget it has been added to; having the list
        // as parent is not enough.
        s.Form->addAction(a);
        QWidget* form = s.Form;
        // The button is looked up by name at each trigger, so no pointer to it is held and nothing
        // happens if it no longer exists.
        QObject::connect(a, &QAction::triggered, form, [form] {
            if (auto* btn = qobject_cast<QAbstractButton*>(TZtGenelCmp::FindComponent(form, QStringLiteral("Button_FiltreKaydet"))))
                btn->click();
        });
    }
    g.FZtFFormExtPopup = popup;
}

} // namespace

// Form is both input and output: null asks for a new form, and a set pointer normally brings that
// form to the front. The walk, the styling and the hooks run only for a newly created form; an
// existing one is just activated and sent a message.
void TZtGenelCmp::FormGoster(const TZtFormClass& FClass, QWidget*& Form, bool Showing, bool MultiCreate,
                             const TTessaroFormYetkiKontrol& FormYetkiKontrol,
                             const std::function<void(QObject*)>& AssignFormHeader, QWidget* ZtTabMenu,
                             bool Performans_KSY, bool Performans_VKEND, QMenu* ZtExtPopup,
                             qint16 MultiCreateDurumKodu, bool SinirsizMultiForm, QWidget* FormOwner,
                             TStepStateEvent AStepState) {
    const QString className = FClass.ClassName();
    ztdebug::DebugTrace(className, QStringLiteral("FormGoster-Before"));
    QMdiArea* area = mdiArea(MainForm);
    // Remembered before the new form exists, since adding that form to the area can change the
    // active child.
    QWidget* activeChild = area && area->activeSubWindow() ? area->activeSubWindow()->widget() : nullptr;
    if (ZtTabMenu) TabMenu = ZtTabMenu;
    // A refusal leaves Form as it was and returns without the ssCompleted step or the closing
    // trace. TabMenu has already been replaced by then.
    if (FormYetkiKontrol && !FormYetkiKontrol(FClass, MultiCreateDurumKodu)) return;
    // With a code of 0 or more the lookup overrides the pointer passed in. If a form with code 3
    // is open, asking for 3 reuses it, while asking for 4 gives null and so creates one. With
    // SinirsizMultiForm the caller's pointer decides.
    if (MultiCreate && !SinirsizMultiForm && MultiCreateDurumKodu >= 0)
        Form = FindFormClass(FClass, MultiCreateDurumKodu);

    // Code -1 together with MultiCreate creates another form even when Form is already set; the
    // caller's pointer is then replaced.
    if (!Form || (MultiCreate && MultiCreateDurumKodu == -1)) {
        if (AStepState) AStepState(Form, ssBeforeCreate);
        if (FormCreateTimeStep) FormCreateTimeKaydet(className, 0, tickCount());
        Form = FClass.Create(FormOwner);
        if (AStepState) AStepState(Form, ssAfterCreate);
        if (AddComponentContextMenu) AddComponentContextMenu(Form);
        // Stores the code that FindFormClass compares on later calls. Only a class that declares
        // the property gets it, so forms of other classes cannot be found by code.
        if (MultiCreateDurumKodu >= 0 && Form->metaObject()->indexOfProperty("FormDurumKodu") >= 0)
            Form->setProperty("FormDurumKodu", QVariant::fromValue<short>(MultiCreateDurumKodu));
        if (FileSearch) FileSearch->DilDosyasiYukle(Form);

        // The initialiser is positional and must follow the member order of TZtFormWalkState.
        TZtFormWalkState state{*this, Form, false, false, nullptr, {}, nullptr, {}, nullptr, nullptr, nullptr, false};
        state.Performans_KSY = Performans_KSY;
        state.Performans_VKEND = Performans_VKEND;
        state.FormOwner = FormOwner;

        QObject* header = nullptr;
        for (QObject* c : OwnedComponents(Form))
            if (isNamed(c, "ZtFormHeader1")) {
                header = c;
                break;
            }
        if (header) {
            if (AssignFormHeader) AssignFormHeader(header);
            // A second filter on the same header would toggle the form twice per double click and
            // leave it as it was.
            if (!header->property("ztHeaderDblClick").toBool()) {
                header->setProperty("ztHeaderDblClick", true);
                new HeaderDblClick(*this, header);
            }
        }
        // The new form is numbered by how many others of exactly its class are open: " (1)" when
        // there are none, " (3)" when there are two. This must come before the title is read
        // below, so that the window title carries the number too.
        if (MultiCreate && MultiCreateDurumKodu == -1 && header) {
            int same = 0;
            for (QWidget* w : mdiChildren(MainForm))
                if (w != Form && w->metaObject() == FClass.Meta) ++same;
            header->setProperty("Title", header->property("Title").toString() + QStringLiteral(" (") +
                                             QString::number(same + 1) + QLatin1Char(')'));
        }
        const QString title = header ? header->property("Title").toString() : QString();
        Form->setWindowTitle(title);
        if (Showing && TabMenu && !VeritabaniDilIslemi && TabMenuAddForm) TabMenuAddForm(Form, TabMenu);

        registerBuiltinRules();
        // Noted here for the end of the function, where only a form with a tab widget gets the
        // Ctrl+Tab filter.
        for (QObject* c : OwnedComponents(Form))
            if (qobject_cast<QTabWidget*>(c)) state.HasPageControl = true;
        // Fills state with the navigation buttons, status bar, ActionKS list and storages. The
        // three steps below read them, so they cannot move above this line.
        ZtFormWalk(state, Form);
        styleNavButtons(*this, state);
        if (Form->objectName().toLower().startsWith(QLatin1String("f_")) && state.StatusBar && ZtExtPopup)
            addFilterOptionsButton(*this, state, ZtExtPopup);
        if (state.FormStorage && !state.IniStorage) CreateJvStorage(Form, state.FormStorage);

        if (AStepState) AStepState(Form, ssLoaded);
        QCoreApplication::postEvent(Form, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
        QCoreApplication::postEvent(Form, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
        // sendEvent delivers at once, so the form has handled ZT_WM_FORM_HAZIR before it joins the
        // MDI area, and a stack object is enough. The posted events wait in the queue and belong
        // to Qt, which is why they are created with new.
        TZtFormMessageEvent loaded(ZT_WM_FORM_HAZIR);
        QCoreApplication::sendEvent(Form, &loaded);
        if (RTDesignerApply) RTDesignerApply(Form);

        if (Showing && area) {
            // While the active subwindow is maximised, QMdiArea by default maximises the next one
            // activated. Restoring the old child first spares a form that has no maximise button.
            if (activeChild && activeChild->isMaximized() && !(Form->windowFlags() & Qt::WindowMaximizeButtonHint))
                activeChild->showNormal();
            if (Form->metaObject()->indexOfProperty("ZtGenelB") >= 0)
                Form->setProperty("ZtGenelB", QVariant::fromValue<QObject*>(this));
            // Wraps the form in a QMdiSubWindow. mdiChildren, and through it FindFormClass, sees
            // the form only from here on.
            area->addSubWindow(Form);
        }
        QCoreApplication::postEvent(Form, new TZtFormMessageEvent(ZT_WM_FORM_GOSTER));
        // Step 1 closes the span opened by step 0 before creation, so the measured time includes
        // the walk and the hooks.
        if (FormCreateTimeStep) FormCreateTimeKaydet(className, 1, tickCount());
        if (state.HasPageControl && !Form->property("ztFormShortCut").toBool()) {
            Form->setProperty("ztFormShortCut", true);
            new FormShortCutFilter(*this, Form);
        }
        if (AfterFormCreateTrigger) AfterFormCreateTrigger(Form);
    } else {
        if (area)
            if (QMdiSubWindow* sub = subWindowOf(Form)) {
                // A minimised form is restored before it is activated. A form outside the MDI area
                // gets only the message below.
                if (sub->isMinimized()) sub->showNormal();
                area->setActiveSubWindow(sub);
            }
        QCoreApplication::postEvent(Form, new TZtFormMessageEvent(ZT_WM_FORM_ONE_GETIR));
    }
    if (AStepState) AStepState(Form, ssCompleted);
    ztdebug::DebugTrace(className, QStringLiteral("FormGoster-After"));
}

// Accepts derived classes too, and returns the first match in the area's order. A negative code
// matches any form of the class; otherwise a form without the FormDurumKodu property never
// matches.
QWidget* TZtGenelCmp::FindFormClass(const TZtFormClass& FClass, int FormDurumKodu) const {
    for (QWidget* w : mdiChildren(MainForm)) {
        if (!w->metaObject()->inherits(FClass.Meta)) continue;
        if (FormDurumKodu < 0) return w;
        const QVariant code = w->property("FormDurumKodu");
        if (code.isValid() && code.toInt() == FormDurumKodu) return w;
    }
    return nullptr;
}

// Lists descendants depth first, each parent before its children. Qt's internal "qt_" objects are
// left out but still searched, which is how pages inside a tab widget's inner stack are reached.
// An object marked ztFrame is listed, but its contents are not.
QList<QObject*> TZtGenelCmp::OwnedComponents(QObject* Control) {
    QList<QObject*> r;
    if (!Control) return r;
    for (QObject* c : Control->children()) {
        if (!c->objectName().startsWith(QLatin1String("qt_"))) r << c;
        if (!c->property("ztFrame").toBool()) r << OwnedComponents(c);
    }
    return r;
}

// Unlike OwnedComponents, this also searches inside ztFrame and ztOzelAlan objects, but never
// matches such an object by its own name. The comparison is case sensitive, the first depth-first
// match wins, and Control itself is not tested.
QObject* TZtGenelCmp::FindComponent(QObject* Control, const QString& ComponentName) {
    if (!Control) return nullptr;
    for (QObject* c : Control->children()) {
        const bool frame = c->property("ztFrame").toBool() || c->property("ztOzelAlan").toBool();
        if (frame) {
            if (QObject* found = FindComponent(c, ComponentName)) return found;
            continue;
        }
        if (!c->objectName().startsWith(QLatin1String("qt_")) && c->objectName() == ComponentName) return c;
        if (QObject* found = FindComponent(c, ComponentName)) return found;
    }
    return nullptr;
}

void TZtGenelCmp::FormMinimizeMaximize(QObject* Sender) {
    auto* w = qobject_cast<QWidget*>(Sender);
    if (!w) return;
    QWidget* form = w->window();
    if (auto* sub = subWindowOf(form)) form = sub;
    // A maximised window is always restored, but it is maximised only if its flags offer the
    // maximise button.
    if (form->isMaximized())
        form->showNormal();
    else if (form->windowFlags() & Qt::WindowMaximizeButtonHint)
        form->showMaximized();
}

void TZtGenelCmp::FormShortCut(QKeyEvent* Msg, bool& Handled) {
    QMdiArea* area = mdiArea(MainForm);
    if (!Msg || !area || !area->activeSubWindow() || Msg->key() != Qt::Key_Tab ||
        !(Msg->modifiers() & Qt::ControlModifier))
        return;
    // The child form's own focus widget is the starting point; when it has none, the loop below
    // finds no tab widget and the key stays unhandled.
    QWidget* active = area->activeSubWindow()->widget()->focusWidget();
    QTabWidget* tabs = nullptr;
    // Climbs to the nearest enclosing tab widget, so with nested ones the innermost changes page.
    for (QWidget* w = active; w && !tabs; w = w->parentWidget()) tabs = qobject_cast<QTabWidget*>(w);
    if (!tabs || tabs->count() == 0) return;
    // Wraps round at the end: with three pages, index 2 goes to 0. The ShortcutOverride for the
    // same key press is only accepted, so one Ctrl+Tab moves one page.
    if (Msg->type() == QEvent::KeyPress) tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
    Msg->accept();
    Handled = true;
}

// Puts the focus on the page itself. It serves both the page just shown and, through
// PageControlChange, the page about to be left.
void TZtGenelCmp::TabSheetOnShow(QWidget* Sender) {
    if (Sender && Sender->isEnabled() && Sender->isVisible()) Sender->setFocus(Qt::OtherFocusReason);
}

void TZtGenelCmp::PageControlChange(QWidget* Sender, bool& AllowChange) {
    AllowChange = true;
    auto* tabs = qobject_cast<QTabWidget*>(Sender);
    // Taking the focus away from the current field makes it receive its focus-out event while its
    // page is still showing.
    if (tabs && tabs->currentWidget()) TabSheetOnShow(tabs->currentWidget());
}

std::function<QWidget*(QWidget* parent, const QString& title)> TZtGenelCmp::FormHeaderOlustur;
std::function<void(TZtGenelCmp&, QWidget*, QWidget*, const QString&, bool, bool)> TZtGenelCmp::PanelPopupFormGoster;

namespace {
QSize mainClientSize(QWidget* mainForm) {
    if (!mainForm) return {};
    // The central widget's size leaves out menus, tool bars and the status bar, so it is the area
    // open to child forms.
    if (auto* mw = qobject_cast<QMainWindow*>(mainForm); mw && mw->centralWidget()) return mw->centralWidget()->size();
    return mainForm->contentsRect().size();
}
} // namespace

void TZtGenelCmp::FormBoyutlandir(QWidget* Form, TZtFormGosterimTipi FormDurum, bool Maximized) {
    if (!Form) return;
    Form->move(0, 0);
    // The hook runs before any size is read, so a size it sets counts in the comparison below.
    if (OnFormBoyutlandir) OnFormBoyutlandir(Form, FormDurum, Maximized);
    // Height kept free for the tab menu: a menu 30 high reserves 35, and without a menu the
    // reserve is 28.
    const int reserve = TabMenu ? TabMenu->height() + 5 : 28;
    const QSize client = mainClientSize(MainForm);
    // The height is adapted only if the client area exceeds the form in both directions. With a
    // 1200 x 800 client and no tab menu, afgtSigdir makes a 900 x 600 form 1195 x 772, while a 900
    // x 850 form becomes 1195 x 850.
    const bool larger = client.width() > Form->width() && client.height() > Form->height();
    switch (FormDurum) {
    case afgtSigdirBaslikGizle:
    case afgtSigdir:
        if (FormDurum == afgtSigdirBaslikGizle)
            Form->setWindowFlags((Form->windowFlags() | Qt::CustomizeWindowHint) &
                                 ~(Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
        else
            Form->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
        Form->resize(client.width() - 5, larger ? client.height() - reserve : Form->height());
        if (FormDurum == afgtSigdir && Maximized) Form->setWindowState(Form->windowState() | Qt::WindowMaximized);
        break;
    case afgtOrjBoyut: {
        // The present size becomes the lower limit before resizing, so the form cannot shrink
        // below it. With a 1200 x 800 client and a 17 pixel scroll bar, a smaller form becomes
        // 1178 x 763.
        Form->setMinimumSize(Form->size());
        Form->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        const int bar = Form->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        Form->resize(client.width() - bar - 5, larger ? client.height() - bar - 20 : Form->height());
        break;
    }
    case afgtNull:
        break;
    }
}

void TZtGenelCmp::FormBoyutlandirA(QWidget* Form) { FormBoyutlandir(Form, FormGosterimTipi, FormMaximized); }

int TZtGenelCmp::PanelFormGoster(QWidget* Panel, const QString& Title, bool OldWH, bool FormHeaderVisible,
                                 bool AInvaliDate) {
    // The panel is only borrowed: its parent, geometry and layout position are recorded here so
    // that it can go back after the dialog closes.
    QWidget* oldParent = Panel->parentWidget();
    const QRect oldGeometry = Panel->geometry();
    auto* oldBox = oldParent ? qobject_cast<QBoxLayout*>(oldParent->layout()) : nullptr;
    const int oldIndex = oldBox ? oldBox->indexOf(Panel) : -1;

    QDialog form;
    form.setWindowTitle(MainForm ? MainForm->windowTitle() : QString());
    form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
    auto* box = new QVBoxLayout(&form);
    box->setContentsMargins(0, 0, 5, 10);
    box->setSpacing(0);
    QWidget* header = FormHeaderOlustur ? FormHeaderOlustur(&form, Title) : nullptr;
    if (header) {
        auto* tessaro = dynamic_cast<TZtTessaroGenelCmp*>(this);
        if (tessaro && tessaro->TessaroVersion == TesVrs9) {
            header->setProperty("StartColor", QColor(0x00, 0x4C, 0x8D));
            header->setProperty("EndColor", QColor(0xF0, 0xF0, 0xF0));
            header->setProperty("TitleColor", QColor(Qt::white));
        }
        if (!FormHeaderVisible) {
            header->setFixedHeight(0);
            header->hide();
        }
        box->addWidget(header);
    }
    const int headerHeight = header && FormHeaderVisible ? header->height() : 0;
    box->addWidget(Panel);
    Panel->show();
    // The extra 5 and 10 match the layout margins set above. A 400 x 300 panel under a 40 pixel
    // header gives a 405 x 350 dialog.
    form.resize(Panel->width() + 5, headerHeight + Panel->height() + 10);
    // buttons of the panel that carry a modal result close the window with it
    for (QAbstractButton* b : Panel->findChildren<QAbstractButton*>()) {
        // A button without the property yields 0 and is not connected, so only positive results
        // close the dialog.
        const int result = b->property("ModalResult").toInt();
        // With the dialog as context object the connection ends when the dialog is destroyed.
        // Later clicks in the old parent never reach the captured reference, and repeated calls do
        // not pile up handlers.
        if (result > 0) QObject::connect(b, &QAbstractButton::clicked, &form, [&form, result] { form.done(result); });
    }
    ControlDilYukle(&form);
    int result = form.exec();
    // Esc and the close button end the dialog with Rejected, so callers see mrCancel for them.
    if (result == QDialog::Rejected) result = mrCancel;

    const QSize client = form.size();
    Panel->hide();
    box->removeWidget(Panel);
    // The panel must leave the dialog before this function ends, because the local dialog deletes
    // its remaining children. setParent also hides a widget, hence the show() further down.
    Panel->setParent(oldParent);
    // Going back in at the recorded index keeps the order among its siblings.
    if (oldBox && oldIndex >= 0) oldBox->insertWidget(oldIndex, Panel);
    if (OldWH)
        Panel->setGeometry(oldGeometry);
    else
        Panel->setGeometry(oldGeometry.x(), oldGeometry.y(), client.width() - 5, client.height() - headerHeight - 10);
    Panel->show();
    if (AInvaliDate && oldParent) ThemeControlRefresh(oldParent->window());
    return result;
}

void TZtGenelCmp::PanelPopupGoster(QWidget* Panel, QWidget* PositionComp, const QString& Title, bool ShowTitle,
                                   bool ActivateForm) {
    // This hook is required, unlike the others: its absence throws, even before the null arguments
    // are checked.
    if (!PanelPopupFormGoster)
        throw std::logic_error(_(QStringLiteral("Panel penceresi bu kurulumda bulunmuyor.")).toStdString());
    if (!Panel || !PositionComp) return;
    PanelPopupFormGoster(*this, Panel, PositionComp, Title, ShowTitle, ActivateForm);
}

// The list must not contain null, as each entry is used directly.
void TZtGenelCmp::PanelBackground(const QList<QWidget*>& Controls) {
    for (QWidget* w : Controls) {
        w->setAutoFillBackground(false);
        w->setAutoFillBackground(true);
        w->update();
    }
}

void TZtGenelCmp::ThemeControlRefresh(QObject* Control) {
    // OwnedComponents supplies the controls, so Control itself and the contents of ztFrame objects
    // are not repainted here.
    for (QObject* o : OwnedComponents(Control)) try {
            if (auto* w = qobject_cast<QWidget*>(o)) w->update();
        } catch (...) {
            // one control's failure does not stop the others
        }
}

namespace {
void processPending() {
    QCoreApplication::processEvents();
    // processEvents can leave deleteLater requests pending, so they are flushed explicitly. Closed
    // subwindows are then really gone before the caller looks at the list again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

// Returns true when no child remains, including when AForm has no MDI area.
bool TZtGenelCmp::ChildFormClose(QWidget* AForm) {
    QMdiArea* area = mdiArea(AForm);
    if (!area) return true;
    QElapsedTimer timer;
    timer.start();
    // A form may refuse to close, so it is asked again until the list is empty or 20 seconds have
    // passed. The limit is checked only between attempts; a form that blocks inside close() is not
    // interrupted.
    while (!area->subWindowList().isEmpty() && timer.elapsed() < 20000) {
        QMdiSubWindow* sub = area->activeSubWindow() ? area->activeSubWindow() : area->subWindowList().first();
        sub->close();
        processPending();
    }
    return area->subWindowList().isEmpty();
}

// ClassNames lists the forms to keep; all others are asked to close. Names must equal className()
// exactly, so a derived class is not covered by its base. Each form is asked once, and a refusal
// is not reported.
void TZtGenelCmp::ChildFormCloseB(QWidget* AForm, const QStringList& ClassNames) {
    // The forms are gathered first because closing them changes the area's own list.
    QList<QWidget*> closing;
    for (QWidget* w : mdiChildren(AForm))
        if (!ClassNames.contains(QString::fromLatin1(w->metaObject()->className()))) closing << w;
    for (QWidget* w : closing)
        if (QMdiSubWindow* sub = subWindowOf(w)) sub->close();
    processPending();
}
