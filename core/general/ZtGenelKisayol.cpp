// Shortcuts from the user's shortcut files, navigator hints, menu and control helpers.
#include "core/general/ZtFormClass.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "core/util/ZtImageList.h"
#include "core/util/ZtStorage.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <stdexcept>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Key names of the stored shortcut notation that Qt spells otherwise.
const std::pair<const char*, const char*> kKeyNames[] = {
    {"BkSp", "Backspace"}, {"PgDn", "PgDown"}, {"Enter", "Return"}, {"Ins", "Ins"}, {"Del", "Del"},
};

// Joins the two without a separator, so KisayolDizini() has to end with one.
QString iniPath(const TZtGenelCmp& g, const char* file) { return g.KisayolDizini() + QLatin1String(file); }

// "name=value" lines; names compared without regard to case.
QString lineValue(const QStringList& lines, const QString& name, bool* found = nullptr) {
    for (const QString& l : lines) {
        const int eq = l.indexOf(QLatin1Char('='));
        // The first matching line wins, and a line that starts with "=" is skipped. Blanks before
        // "=" count as part of the name. The value is whatever follows the first "=", so "A=B=C"
        // gives "B=C" for A.
        if (eq > 0 && l.left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            if (found) *found = true;
            return l.mid(eq + 1);
        }
    }
    // Lets the caller tell a missing name from one with an empty value.
    if (found) *found = false;
    return QString();
}

// The lines of one INI section; found tells whether the section exists.
QStringList iniSection(const QStringList& lines, const QString& section, bool& found) {
    QStringList r;
    found = false;
    bool in = false;
    for (const QString& raw : lines) {
        const QString l = raw.trimmed();
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) {
            in = l.mid(1, l.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            // Stays true once the section has been seen, so an empty section still counts as
            // found. If a section name occurs twice, the lines of both are collected.
            found = found || in;
            continue;
        }
        if (in) r << l;
    }
    return r;
}

// The navigator actions, in the order of kNavKeys.
const char* const kNavNames[] = {"DsPrior", "DsNext", "DsInsert", "DsDelete", "DsCancel", "DsPost", "DsRefresh"};
// Runs parallel to kNavNames and kNavDefaults; the same index must mean the same action in the
// three arrays.
const char* const kNavKeys[] = {"PRIOR", "NEXT", "INSERT", "DELETE", "CANCEL", "POST", "REFRESH"};
// Used when there is no Database.ini. The empty last entry leaves DsRefresh without a shortcut.
const char* const kNavDefaults[] = {"PgUp", "PgDn", "Ctrl+F2", "Ctrl+F3", "F3", "Alt+F2", ""};

QAction* findAction(const TActionList& list, const QString& name) {
    for (QAction* a : list.Actions())
        if (a->objectName().compare(name, Qt::CaseInsensitive) == 0) return a;
    return nullptr;
}

// Direct child buttons in child order. Callers use the position in this list as the navigator's
// button number, so an extra button in front would shift the rest.
QList<QAbstractButton*> buttonsOf(const QWidget* w) {
    QList<QAbstractButton*> r;
    if (w)
        for (QObject* c : w->children())
            if (auto* b = qobject_cast<QAbstractButton*>(c)) r << b;
    return r;
}

// Every action reachable in a menu bar or menu, in order.
void menuActions(const QWidget* menu, QList<QAction*>& out) {
    for (QAction* a : menu->actions()) {
        out << a;
        if (a->menu()) menuActions(a->menu(), out);
    }
}

// Gives the first menu that holds the action, or null for an action that sits directly in a menu
// bar.
QMenu* parentMenuOf(const QAction* a) {
    for (QObject* o : a->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(o)) return m;
    return nullptr;
}

bool hasClickHandler(QAction* a) {
    // receivers() is protected; reached through a pointer to QObject's member.
    // Menus and menu bars connect to the items they hold; a handler is any other receiver.
    struct Peek : QObject {
        static int receiversOf(QObject* o, const char* signal) { return (o->*(&Peek::receivers))(signal); }
    };
    int own = 0;
    for (QObject* o : a->associatedObjects())
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) ++own;
    // An item in one menu with one slot of its own has 2 receivers against 1 holder, which counts
    // as handled; with 1 against 1 there is just the menu itself.
    return Peek::receiversOf(a, SIGNAL(triggered(bool))) > own;
}

} // namespace

QString TZtGenelCmp::AccellTemizle(const QString& MenuCaption) {
    QString r = MenuCaption;
    r.remove('&');
    return r;
}

// Puts "&" before the first letter that no earlier tab has taken and adds that letter to Accels,
// so one list must be passed along for the tabs of a control. With "D" taken, "Dosya" becomes
// "D&osya" and "o" is added.
QString TZtGenelCmp::TabSheetAccel(const QString& Caption, QStringList& Accels) {
    static const QString skipped = QString::fromUtf8(" Aa\u00C7\u00D0\u00D6\u00DC\u00DD\u00DE\u00E7\u00F0\u00F6\u00FC\u00FD\u00FE");
    const int n = int(Caption.size());
    // Remains at the end if the loop skips every character; the "&" is then appended and nothing
    // is recorded.
    int pos = n;
    for (int i = 0; i < n; ++i) {
        const QChar c = Caption[i];
        if (c.unicode() <= 0xFF && skipped.contains(c)) continue;
        // The last character is accepted even if it is already taken, so a caption whose letters
        // are used up still gets a mark.
        if (!Accels.contains(QString(c), Qt::CaseInsensitive) || i == n - 1) {
            pos = i;
            break;
        }
    }
    // A caption of one character is marked but doesn't reserve its letter.
    if (n > 1 && pos < n) Accels << QString(Caption[pos]);
    QString r = Caption;
    r.insert(pos, QLatin1Char('&'));
    return r;
}

QKeySequence TZtGenelCmp::TextToShortCut(const QString& Text) {
    QStringList parts = Text.trimmed().split(QLatin1Char('+'));
    if (Text.trimmed().isEmpty()) return {};
    // A reference into the list, so renaming the key changes what is joined below: "Ctrl+PgDn" is
    // handed to Qt as "Ctrl+PgDown".
    QString& key = parts.last();
    for (const auto& [ours, qt] : kKeyNames)
        if (key.compare(QLatin1String(ours), Qt::CaseInsensitive) == 0) key = QLatin1String(qt);
    const QKeySequence k = QKeySequence::fromString(parts.join(QLatin1Char('+')), QKeySequence::PortableText);
    // a text that names no key ("Yok") is no shortcut
    if (k.isEmpty() || k.count() != 1 || k[0].key() == Qt::Key_unknown) return {};
    return k;
}

// The reverse of TextToShortCut: the name table is read from Qt's spelling to the stored one. Just
// the first key combination of a sequence is written.
QString TZtGenelCmp::ShortCutToText(const QKeySequence& Key) {
    if (Key.isEmpty()) return {};
    const QKeyCombination k = Key[0];
    QString name = QKeySequence(k.key()).toString(QKeySequence::PortableText);
    for (const auto& [ours, qt] : kKeyNames)
        if (name == QLatin1String(qt)) name = QLatin1String(ours);
    // modifiers in the stored order
    QString r;
    // The order is fixed as Shift, Ctrl, Alt, so Ctrl+Shift+F2 is stored as "Shift+Ctrl+F2". Other
    // modifiers are left out.
    if (k.keyboardModifiers() & Qt::ShiftModifier) r += QStringLiteral("Shift+");
    if (k.keyboardModifiers() & Qt::ControlModifier) r += QStringLiteral("Ctrl+");
    if (k.keyboardModifiers() & Qt::AltModifier) r += QStringLiteral("Alt+");
    return r + name;
}

// Reads the section of ShortCuts.ini named after the action list's parent. Without the file or the
// section the actions keep their shortcuts.
void TZtGenelCmp::KisayolAktarForm(TActionList* Action) {
    if (!Action || !Action->parent()) return;
    bool ok = false;
    const QStringList lines = textlines::read(iniPath(*this, "ShortCuts.ini"), &ok);
    if (!ok) return;
    bool found = false;
    const QStringList section = iniSection(lines, Action->parent()->objectName(), found);
    if (!found) return;
    for (QAction* a : Action->Actions()) {
        bool has = false;
        const QString text = lineValue(section, a->objectName(), &has);
        // An action without a line keeps its shortcut, while a line that is empty or names no key
        // removes it.
        if (has) a->setShortcut(TextToShortCut(text.trimmed()));
    }
}

void TZtGenelCmp::KisayolAktarNavigator(TActionList* ActList) {
    if (!ActList) return;
    const QString file = iniPath(*this, "Database.ini");
    // The file replaces the defaults as a whole: once it exists, an action whose line is missing
    // loses its shortcut instead of getting the default.
    const bool exists = QFile::exists(file);
    const QStringList lines = exists ? textlines::read(file) : QStringList();
    for (int i = 0; i < 7; ++i)
        if (QAction* a = findAction(*ActList, QLatin1String(kNavNames[i])))
            a->setShortcut(TextToShortCut(exists ? lineValue(lines, QLatin1String(kNavKeys[i]))
                                                 : QLatin1String(kNavDefaults[i])));
    // The hints below are read from one navigator and written to the other, so both must be there.
    // The shortcuts above are set in either case.
    if (!DBNavigator16 || !DBNavigator32) return;
    // navigator button numbers: 0 first, 1 prior, 2 next, 3 last, 4 insert, 5 delete, 6 edit, 7 post, 8 cancel, 9 refresh
    static const std::pair<int, const char*> hinted[] = {{1, "DsPrior"}, {2, "DsNext"}, {4, "DsInsert"}, {5, "DsDelete"},
                                                         {7, "DsPost"},  {8, "DsCancel"}, {9, "DsRefresh"}};
    const QList<QAbstractButton*> from = buttonsOf(DBNavigator16), to = buttonsOf(DBNavigator32);
    for (const auto& [button, name] : hinted) {
        if (button >= from.size() || button >= to.size()) continue;
        QAction* a = findAction(*ActList, QLatin1String(name));
        // A hint "Next" with the shortcut PgDn becomes "Next (PgDn)". As the text is read from
        // DBNavigator16 and written to DBNavigator32, repeated calls don't pile up suffixes. A
        // missing action leaves empty brackets.
        to[button]->setToolTip(from[button]->toolTip() + QStringLiteral(" (") + (a ? ShortCutToText(a->shortcut()) : QString()) +
                               QLatin1Char(')'));
    }
}

void TZtGenelCmp::KisayolAktarAnamenu(QMenuBar* MainMenu) {
    if (!MainMenu) return;
    const QString file = iniPath(*this, "MainMenu.ini");
    // Without the file the menu keeps its shortcuts; with it, they are set anew for the whole
    // menu.
    if (!QFile::exists(file)) return;
    const QStringList lines = textlines::read(file);
    QList<QAction*> items;
    menuActions(MainMenu, items);
    for (QAction* a : items) {
        if (a->isSeparator()) continue;
        // An item gets its shortcut from the file if it and its parent menus are visible, it has a
        // handler and it has a name. Otherwise the shortcut is removed, so a hidden command can't
        // be started by key.
        if (MenuItemParentKontrol(a) && hasClickHandler(a) && !a->objectName().isEmpty())
            a->setShortcut(TextToShortCut(lineValue(lines, a->objectName())));
        else
            a->setShortcut(QKeySequence());
    }
}

void TZtGenelCmp::NavigatorResimAktar(QWidget* DestNav) {
    if (!DestNav) return;
    // A target more than 32 pixels high takes the large navigator's images. If the chosen source
    // is missing, the other one isn't tried.
    QWidget* source = DestNav->height() > 32 ? DBNavigator32 : DBNavigator16;
    if (!source) return;
    DestNav->setToolTip(source->toolTip());
    const QList<QAbstractButton*> from = buttonsOf(source), to = buttonsOf(DestNav);
    for (int i = 0; i < to.size() && i < from.size(); ++i) {
        to[i]->setIcon(from[i]->icon());
        to[i]->setToolTip(from[i]->toolTip());
        to[i]->setText(from[i]->text());
        QFont f = to[i]->font();
        f.setBold(false);
        to[i]->setFont(f);
    }
}

// Supplies the shortcut forms belonging to an object. It has to be set before
// KisayolCubuguDegistir is called, which otherwise throws std::logic_error.
std::function<QList<QWidget*>(QObject*)> TZtGenelCmp::KisayolFormlari;

void TZtGenelCmp::KisayolCubuguDegistir(TZtStorage& FsAyar, QObject* ZtPKF, QAction* KisayolClickItem,
                                        QAction* MenuDegistirItem, const QString& FieldName) {
    if (!KisayolFormlari)
        throw std::logic_error(_(QStringLiteral("Kısayol formlarının nesnesi tanıtılmadı: kısayol çubuğu değiştirilemez."))
                                   .toStdString());
    const int value = FsAyar.StoredValue1(FieldName).toInt();
    for (QWidget* f : KisayolFormlari(ZtPKF))
        if (f && f->isVisible()) f->close();
    // Switches between 1 and 2; a value other than 1, such as an unset 0, becomes 1.
    FsAyar.SetStoredValue(FieldName, value == 1 ? 2 : 1);
    FsAyar.SaveValues();
    KisayolMenuCaptionAyarla(FsAyar, MenuDegistirItem, QStringLiteral("MENU_TIPI"));
    // Comes last, so whatever the trigger starts finds the new value stored and saved.
    if (KisayolClickItem) KisayolClickItem->trigger();
}

void TZtGenelCmp::KisayolMenuCaptionAyarla(TZtStorage& FsAyar, QAction* KisayolMenuItem, const QString& FieldName) {
    if (!KisayolMenuItem) return;
    // The caption names the menu that a click would switch to, not the current one.
    KisayolMenuItem->setText(FsAyar.StoredValue1(FieldName).toInt() == 1 ? _(QStringLiteral("Masaüstü Menüye Geç"))
                                                                         : _(QStringLiteral("Klasik Menüye Geç")));
    KisayolMenuItem->setToolTip(_(QStringLiteral("Masaüstü Menü")));
}

// ---- Menus ----

QAction* TZtGenelCmp::AddMenuItem(QMenu* AMenuItem, const QString& ACaption, int AImageIndex) {
    // The menu is the action's parent and deletes it along with itself. The image number is just
    // kept as a property; no icon is set here.
    auto* a = new QAction(ACaption, AMenuItem);
    a->setProperty("ImageIndex", AImageIndex);
    AMenuItem->addAction(a);
    return a;
}

// Despite the name this is a yes-or-no answer: 1 as soon as a visible item that is no separator
// stands before AItem, otherwise 0. If AItem isn't in the menu, the whole menu is searched.
int TZtGenelCmp::MenuItemChildVisibleCount(QMenu* AMenuItems, QAction* AItem) {
    if (!AMenuItems) return 0;
    for (QAction* a : AMenuItems->actions()) {
        if (a == AItem) break;
        if (a->isVisible() && !a->isSeparator() && a->text() != QLatin1String("-")) return 1;
    }
    return 0;
}

bool TZtGenelCmp::MenuItemTiklanir(QAction* MenuItem) { return MenuItem && hasClickHandler(MenuItem); }

bool TZtGenelCmp::MenuItemParentKontrol(QAction* MenuItem) {
    for (QAction* a = MenuItem; a;) {
        if (!a->isVisible()) return false;
        QMenu* m = parentMenuOf(a);
        // Climbs from the item to the action that opens its menu, and ends when an action lies in
        // no menu. A hidden menu therefore makes the items inside it count as hidden; a null item
        // gives true.
        a = m ? m->menuAction() : nullptr;
    }
    return true;
}

void TZtGenelCmp::MenuTreeViewAktar(QMenuBar* Menu, QTreeWidget* TreeView, int ImageIndex, int StateIndex) {
    TreeView->clear();
    for (QAction* a : Menu->actions()) {
        // Takes just the visible top-level entries whose Tag property is 2.
        if (a->property("Tag").toInt() != 2 || !a->isVisible()) continue;
        auto* node = new QTreeWidgetItem(TreeView, QStringList{AccellTemizle(a->text())});
        // The two numbers are stored as item data: the image number under UserRole, the state
        // number one role higher.
        node->setData(0, Qt::UserRole, ImageIndex);
        node->setData(0, Qt::UserRole + 1, StateIndex);
    }
    if (TreeView->topLevelItemCount() > 0) TreeView->setCurrentItem(TreeView->topLevelItem(0));
}

void TZtGenelCmp::ShowPopupMenu(QMenu* aPopup, QWidget* aControl) {
    if (!aPopup || !aControl) return;
    // One pixel to the right of the control, level with its top edge.
    const QPoint at = aControl->mapToGlobal(QPoint(aControl->width() + 1, 0));
    // Both properties are set before the menu opens, since a handler that runs as it opens may
    // already ask PopupMenuToPopupComponent for the control.
    aPopup->setProperty("PopupComponent", QVariant::fromValue<QObject*>(aControl));
    aPopup->setProperty("PopupPoint", at);
    aPopup->popup(at);
}

QObject* TZtGenelCmp::PopupMenuToPopupComponent(QMenu* APopupMenu) {
    if (!APopupMenu) return nullptr;
    QObject* result = APopupMenu->property("PopupComponent").value<QObject*>();
    auto* bar = qobject_cast<QToolBar*>(result);
    if (!bar) return result;
    const QVariant point = APopupMenu->property("PopupPoint");
    // The button is found by its left edge, so the global point is converted to the bar's
    // coordinates. If ShowPopupMenu stored no point, the menu's own position is used.
    const int x = bar->mapFromGlobal(point.isValid() ? point.toPoint() : APopupMenu->pos()).x();
    for (QAction* a : bar->actions()) {
        auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        if (!b || !b->isVisible()) continue;
        // Set before the comparison, so without an exact match the last visible button is
        // returned, and the bar itself if it has no visible button.
        result = b;
        if (b->x() == x) break;
    }
    return result;
}

int TZtGenelCmp::ImageListCopy(TZtImageList* SourceImageList, TZtImageList* DestImageList, int AImageIndex) {
    if (!SourceImageList || !DestImageList) return -1;
    const auto copy = [&](int i) {
        const QIcon icon(SourceImageList->Image(i));
        // The picture is fitted to the target list's size; QIcon shrinks a larger image but
        // doesn't enlarge a smaller one.
        return DestImageList->Add(icon.pixmap(QSize(DestImageList->Width, DestImageList->Height)));
    };
    // -1 copies the whole list and also returns -1, so the result is a usable index just for a
    // single image.
    if (AImageIndex == -1) {
        for (int i = 0; i < SourceImageList->Count(); ++i) copy(i);
        return -1;
    }
    if (AImageIndex < 0 || AImageIndex >= SourceImageList->Count())
        throw std::out_of_range(QStringLiteral("List index (%1) out of bounds").arg(AImageIndex).toStdString());
    return copy(AImageIndex);
}

void TZtGenelCmp::SendDropdownMsg(QToolButton* Button) {
    if (Button && Button->isVisible() && Button->isEnabled()) Button->showMenu();
}

void TZtGenelCmp::ActionListEnabled(TActionList* ActLst, bool Enabled) {
    if (!ActLst) return;
    // Hidden actions keep their enabled state.
    for (QAction* a : ActLst->Actions())
        if (a->isVisible()) a->setEnabled(Enabled);
}

void TZtGenelCmp::ActionVsbEnb(QAction* Act, bool Value) {
    // Act is used without a null check, so the caller must pass an existing action.
    Act->setVisible(Value);
    Act->setEnabled(Value);
}

// ---- Controls ----

QObject* TZtGenelCmp::ComponentParentBulClass(QObject* ActiveComp, const QMetaObject* CompClass) {
    if (!ActiveComp) return nullptr;
    for (QObject* p = ActiveComp->parent(); p; p = p->parent()) {
        // The window test comes before the class test, so the search ends at the window and
        // doesn't return it, even if it is of the wanted class.
        if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow()) return nullptr;
        if (p->metaObject()->inherits(CompClass)) return p;
    }
    return nullptr;
}

bool TZtGenelCmp::ComponentParentBulComp(QObject* ActiveComp, QObject* ParentComponent) {
    if (!ActiveComp) return false;
    for (QObject* p = ActiveComp->parent(); p; p = p->parent()) {
        // As in ComponentParentBulClass, the window ends the search: passing the window itself as
        // ParentComponent gives false.
        if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow()) return false;
        if (p == ParentComponent) return true;
    }
    return false;
}

void TZtGenelCmp::ControlsEnabled(QWidget* ParentControl, bool Enabled) {
    if (!ParentControl) return;
    for (QObject* c : ParentControl->children()) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w || w->isWindow()) continue;
        // Qt passes the disabled state down to nested widgets, so going through the direct
        // children is enough.
        w->setEnabled(Enabled);
        // Applies to widgets whose class declares a Color property; they take the input background
        // when enabled and the button colour when disabled. Check boxes are left as they are.
        if (!qobject_cast<QCheckBox*>(w) && w->metaObject()->indexOfProperty("Color") >= 0)
            w->setProperty("Color", QApplication::palette().color(Enabled ? QPalette::Base : QPalette::Button));
    }
}

int TZtGenelCmp::ControlGetTopStart(QWidget* Control) {
    if (!Control) return 0;
    auto* main = qobject_cast<QMainWindow*>(Control);
    const QBoxLayout* box = qobject_cast<QBoxLayout*>(Control->layout());
    int top = 0;
    for (QWidget* w : Control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo asks whether the widget would show together with Control, so the sum is
        // right even before Control is on screen.
        if (w->isWindow() || !w->isVisibleTo(Control)) continue;
        bool atTop = w->property("Align").toString().compare(QLatin1String("alTop"), Qt::CaseInsensitive) == 0;
        if (main && !atTop) {
            auto* bar = qobject_cast<QToolBar*>(w);
            atTop = w == main->menuWidget() || (bar && main->toolBarArea(bar) == Qt::TopToolBarArea);
        }
        // The third way to count as top-aligned, after the Align property and the main window's
        // menu or top tool bar: a top alignment in a box layout. A bar of 30 and a panel of 24
        // pixels add up to 54.
        if (box && !atTop) {
            const int i = box->indexOf(w);
            atTop = i >= 0 && (box->itemAt(i)->alignment() & Qt::AlignTop);
        }
        if (atTop) top += w->height();
    }
    return top;
}

void TZtGenelCmp::PageControlHideAllTabs(QTabWidget* PageCnt, QWidget* ActiveTab) {
    if (!PageCnt) return;
    // The user can't change pages without the tab bar, so switching is left to code.
    PageCnt->tabBar()->hide();
    if (ActiveTab) PageCnt->setCurrentWidget(ActiveTab);
}

void TZtGenelCmp::SetToolBarWidth(QToolBar* aToolBar) {
    if (!aToolBar || !aToolBar->parentWidget() || aToolBar->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
    const int available = aToolBar->parentWidget()->width() - 10;
    if (aToolBar->sizeHint().width() <= available) return;
    QList<QToolButton*> buttons;
    for (QAction* a : aToolBar->actions())
        if (auto* b = qobject_cast<QToolButton*>(aToolBar->widgetForAction(a));
            b && a->isVisible() && !a->isSeparator() && !a->text().trimmed().isEmpty())
            buttons << b;
    if (buttons.isEmpty()) return;
    // An equal share of the width less 10 pixels for the button's frame: 400 pixels and 4 buttons
    // leave 400 / 4 - 10 = 90 for the text. The empty list was ruled out above, so there is no
    // division by zero.
    const int fit = available / int(buttons.size()) - 10;
    const QFontMetrics fm(aToolBar->font());
    for (QToolButton* b : buttons) {
        QString text = b->defaultAction() ? b->defaultAction()->text() : b->text();
        if (fm.horizontalAdvance(text) <= fit) continue;
        // Drops one character at a time until the rest fits with its two dots. Trimming avoids a
        // blank before the dots; if nothing fits, just the dots remain.
        while (!text.isEmpty() && fm.horizontalAdvance(text + QStringLiteral("..")) > fit) {
            text.chop(1);
            text = text.trimmed();
        }
        text += QStringLiteral("..");
        // The shortened text is written to the action as well, so other places that show this
        // action change too.
        if (b->defaultAction()) b->defaultAction()->setText(text);
        b->setText(text);
    }
}

void TZtGenelCmp::SBarProgressOlst(QProgressBar* ZtPBar, QStatusBar* StBar, int Left, const QString& Statement) {
    // Remembered because setParent hides a widget; the last steps restore the earlier state.
    const bool visible = ZtPBar->isVisible();
    ZtPBar->setVisible(false);
    ZtPBar->setParent(StBar);
    // With a minimum of 0, a maximum of 0 makes Qt show a busy indicator instead of a percentage.
    ZtPBar->setMaximum(0);
    // Fills the status bar from Left to its right edge, 2 pixels below the top: Left 200 in a bar
    // of 800 by 22 gives 600 by 20.
    ZtPBar->setGeometry(Left, 2, StBar->width() - Left, StBar->height() - 2);
    QPalette p = ZtPBar->palette();
    p.setColor(QPalette::Highlight, Qt::blue);
    ZtPBar->setPalette(p);
    ZtPBar->setValue(0);
    ZtPBar->setFormat(Statement);
    ZtPBar->setTextVisible(true);
    ZtPBar->setVisible(visible);
    StBar->update();
}

void TZtGenelCmp::StatusBarRefresh(QStatusBar* StBar) {
    if (!StBar) return;
    StBar->clearMessage();
    TZtStatusPanels panels(StBar);
    // Panel(0) throws if there is no label, so the empty bar is left here.
    if (panels.Count() == 0) return;
    QLabel* first = panels.Panel(0);
    first->setText(first->text());
    first->repaint();
}

int TZtStatusPanels::Count() const {
    // The panels are the labels directly below the status bar; without a bar there are none.
    return bar_ ? int(bar_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size()) : 0;
}

QLabel* TZtStatusPanels::Panel(int Index) const {
    const QList<QLabel*> labels = bar_ ? bar_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly) : QList<QLabel*>();
    // Panels count from 0. Throwing here spares Text and SetText a null check of their own.
    if (Index < 0 || Index >= labels.size())
        throw std::out_of_range(QStringLiteral("Durum çubuğunda %1 numaralı bölüm yok.").arg(Index).toStdString());
    return labels[Index];
}

QString TZtStatusPanels::Text(int Index) const { return Panel(Index)->text(); }
void TZtStatusPanels::SetText(int Index, const QString& Text) { Panel(Index)->setText(Text); }

// Setting Key to a null character means the key is swallowed; the filters compare it before and
// after to notice this. An apostrophe is dropped, and Enter goes on to TabMesaj.
void TZtGenelCmp::KeyPressKontrol(QWidget* Form, QChar& Key) {
    if (Key == QLatin1Char('\'')) {
        Key = QChar();
        return;
    }
    if (Key != QLatin1Char('\r')) return;
    // the combo, or its list (which sits inside it) while dropped down
    QComboBox* combo = nullptr;
    for (QWidget* w = Form ? Form->focusWidget() : nullptr; w && !combo; w = w->parentWidget())
        combo = qobject_cast<QComboBox*>(w);
    // Enter is left alone while the list is open, so that it can accept the selected entry.
    if (combo && combo->view()->isVisible()) return;
    TabMesaj(Form, Key);
}

namespace {
// A form's key preview: every key typed in the form passes KeyPressKontrol first.
class KeyPreview : public QObject {
public:
    KeyPreview(TZtGenelCmp& genel, QWidget* form) : QObject(form), genel_(genel), form_(form) {
        // Installed on the application because key events go to the focused child and not to the
        // form. As the form is its parent, the filter goes away with it.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(o);
        // Lets through keys of other windows. The form must itself be a window, or this comparison
        // fails for its children.
        if (!w || w->window() != form_) return false;
        QChar key = TZtGenelCmp::KeyPressChar(static_cast<QKeyEvent*>(e));
        if (key.isNull()) return false;
        const QChar before = key;
        genel_.KeyPressKontrol(form_, key);
        // A changed key stops the event, and the new character isn't sent on; KeyPressFilter below
        // does that.
        return key != before;
    }

private:
    // Held by reference, so this object must outlive the form.
    TZtGenelCmp& genel_;
    QWidget* form_;
};
} // namespace

// Reduces a key event to one character: both Enter keys give a carriage return, and keys without a
// single character of text, such as arrows, give a null one, which the filters ignore.
QChar TZtGenelCmp::KeyPressChar(const QKeyEvent* Key) {
    if (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) return QChar(u'\r');
    return Key->text().size() == 1 ? Key->text()[0] : QChar();
}

namespace {
// Lets a handler inspect, replace or swallow the characters typed into the object it is installed
// on. An unchanged character passes on, a null one is dropped, and another one is sent to the
// control in place of the original.
class KeyPressFilter : public QObject {
public:
    KeyPressFilter(TKeyPressEvent handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || retyping_) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        QChar key = TZtGenelCmp::KeyPressChar(k);
        if (key.isNull()) return false;
        const QChar before = key;
        handler_(o, key);
        if (key == before) return false;
        if (!key.isNull()) {
            // the control gets the character the handler put in its place
            const int code = key == u'\r' ? Qt::Key_Return : key == u'\t' ? Qt::Key_Tab : 0;
            // Enter and Tab need their key code, because controls react to the code; for other
            // characters the text is enough.
            QKeyEvent other(QEvent::KeyPress, code, k->modifiers(), QString(key));
            retyping_ = true;
            QCoreApplication::sendEvent(o, &other);
            retyping_ = false;
        }
        return true;
    }

private:
    TKeyPressEvent handler_;
    // True while the replacement is being sent: that event passes this same filter again and must
    // not reach the handler a second time.
    bool retyping_ = false;
};
} // namespace

// Just creates the filter, which Parent then owns; the caller still has to install it on the
// object to be watched.
QObject* TZtGenelCmp::KeyPressFiltresi(TKeyPressEvent KeyPress, QObject* Parent) {
    return new KeyPressFilter(std::move(KeyPress), Parent);
}

void TZtGenelCmp::KeyPressKontrolKur(QWidget* Form) {
    // The property marks a form that already has its preview, so a second call adds no further
    // filter.
    if (Form && !Form->property("ztKeyPreview").toBool()) {
        Form->setProperty("ztKeyPreview", true);
        new KeyPreview(*this, Form);
    }
}

QString TZtGenelCmp::GetEllipsisString(const QFont& Font, const QString& Text, int Width) {
    // The four added blanks are measured with the text, so it is shortened a little before it
    // would touch the edge. The dots go in the middle, which keeps the start and the end readable.
    return QFontMetrics(Font).elidedText(Text + QStringLiteral("    "), Qt::ElideMiddle, Width);
}

bool TZtGenelCmp::YetkilimiFunc() const { return Yetkili || YetkiliDuzeyi; }

bool TZtGenelCmp::FiltreGrubuUyeligi(QObject* Component, const QString& Group) {
    if (!Component) return false;
    const char* cls = Component->metaObject()->className();
    // Compares the exact class name, so derived classes don't match here. Such a component belongs
    // to whatever group is asked for.
    if (qstrcmp(cls, "TZtFiltreCustom") == 0) return true;
    const char* prop = "F_FiltreGrubu";
    if (Component->inherits("TZtFiltreLangEdit")) prop = "ZT_FilterGroup";
    else if (Component->inherits("TZTRXDBGrid")) prop = "F_FilterGroup";
    // The property name depends on the class; a component that isn't a widget or doesn't declare
    // the property belongs to no group.
    if (!Component->isWidgetType() || Component->metaObject()->indexOfProperty(prop) < 0) return false;
    // A blank group accepts a component that has the property, whatever its value. Otherwise the
    // names must be equal, including case.
    if (Group.trimmed().isEmpty()) return true;
    return Component->property(prop).toString() == Group;
}
