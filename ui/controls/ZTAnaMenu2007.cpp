/*
 * Turns a menu bar or one menu into a scrolling panel of focusable entry widgets in two columns,
 * and lets keys and mouse move among them and run them. MenuOlustur clears the old entries and
 * walks the actions; for an entry it first moves a column's running top, then olustur creates the
 * widget there. Entries read fonts, column lefts, tags and images from the panel, so these must be
 * set before building. Keys reach the focused entry, which moves the focus itself and passes typed
 * characters to the panel's type-ahead. Choosing an entry posts a record to ZtGenel's window
 * rather than triggering the action on the spot.
 */
#include "ui/controls/ZTAnaMenu2007.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>

namespace {

// Tab reaches keyPressEvent instead of moving the focus along the chain.
bool tabMi(QEvent* e) {
    // Shift+Tab fails the modifier test and keeps Qt's backward move along the tab order.
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab &&
           static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier;
}

// Drops the first ampersand only: "&Cari" becomes "Cari", and the escaped "A && B" becomes "A &
// B".
QString isaretKaldir(const QString& s) {
    QString r = s;
    const int i = r.indexOf(QLatin1Char('&'));
    if (i >= 0) r.remove(i, 1);
    return r;
}

// An action without the property reads as tag 0.
int tag(const QAction* a) { return a->property("Tag").toInt(); }

// An action that owns a submenu is never an entry; altMenu descends into it instead.
bool tiklanir(QAction* a) { return !a->menu() && TZtGenelCmp::MenuItemTiklanir(a); }

// Runs the posted record's menu item (its handler is the program's route).
void menuItemCalistir(void* data, QObject*) {
    // The pointer object was allocated by Click and is freed here. It reads as null when the
    // action was destroyed between the click and this call.
    auto* p = static_cast<QPointer<QAction>*>(data);
    if (*p) (*p)->trigger();
    delete p;
}

} // namespace

// ---------------------------------------------------------------- entry

TZTAnaMenu2007Item::TZTAnaMenu2007Item(TZTAnaMenu2007* Panel, QWidget* parent) : QWidget(parent), panel_(Panel) {
    setFocusPolicy(Qt::StrongFocus);
}

void TZTAnaMenu2007Item::SetMenuItem(QAction* Item) {
    FMenuItem = Item;
    const int t = tag(Item);
    // Two tags lead to the report column: with FRaporTag 5, tags 5 and 6 go there and the rest to
    // the menu column.
    FMenuItemMi = t != panel_->FRaporTag && t != panel_->FRaporTag + 1;
    const QFontMetrics fm(FMenuItemMi ? panel_->FMenuFont : panel_->FRaporFont);
    // Measured with a two-digit number prefix whether or not the entry gets one. The image part is
    // the text offset used in paintEvent (Width + 5) plus 2 pixels to spare.
    const int w = fm.horizontalAdvance(QStringLiteral("00- ") + isaretKaldir(Item->text())) +
                  (panel_->FImageList ? panel_->FImageList->Width + 7 : 2);
    resize(w, panel_->GetItemHeight());
    // Only the left edge is decided here; olustur sets the top afterwards.
    move(FMenuItemMi ? panel_->FMenuLeft : panel_->FRaporLeft, y());
}

void TZTAnaMenu2007Item::Click() {
    if (!FMenuItem || !panel_->ZtGenel) return;
    // Posting lets the current key or mouse handler finish first, so a menu handler that rebuilds
    // the panel does not delete this entry while its own event is still running.
    auto* rec = new TZtHandlerRecord{&menuItemCalistir, new QPointer<QAction>(FMenuItem), nullptr};
    TZtGenelCmp::PostZtMessage(panel_->ZtGenel->Handle(), ZT_MSG_RUN_HANDLER_REC, reinterpret_cast<quintptr>(rec), 0);
}

bool TZTAnaMenu2007Item::event(QEvent* e) {
    if (tabMi(e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QWidget::event(e);
}

void TZTAnaMenu2007Item::paintEvent(QPaintEvent*) {
    QPainter p(this);
    int x = 1;
    int yukseklik = height();
    if (TZtImageList* l = panel_->FImageList) {
        int i = -1;
        // Top-level entries use images 0 and 1 as their unfocused and focused state; the others
        // use their action's ImageIndex. An index outside the list draws nothing, but the text
        // keeps its indent.
        if (Root) i = hasFocus() ? 1 : 0;
        else if (FMenuItem) i = FMenuItem->property("ImageIndex").toInt();
        if (i >= 0 && i < l->Count()) p.drawPixmap(0, 1, l->Image(i));
        x = l->Width + 5;
        yukseklik = l->Height;
    }
    const bool odak = hasFocus();
    // A focused report entry switches to the menu font, so the highlight is measured from the
    // painter's metrics after the font is set.
    p.setFont(odak || FMenuItemMi ? panel_->FMenuFont : panel_->FRaporFont);
    const QFontMetrics fm = p.fontMetrics();
    const QRect r(x, (yukseklik - fm.height()) / 2, fm.horizontalAdvance(Text), fm.height());
    if (odak) {
        p.fillRect(r, panel_->FSelectedColor);
        p.setPen(Qt::white);
    } else {
        p.setPen(palette().color(QPalette::WindowText));
    }
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, Text);
}

void TZTAnaMenu2007Item::keyPressEvent(QKeyEvent* e) {
    // Left and Right need an entry with exactly the same top in the other column; without one the
    // focus stays where it is.
    const auto ayniSatir = [this](const QList<TZTAnaMenu2007Item*>& l) -> TZTAnaMenu2007Item* {
        for (TZTAnaMenu2007Item* i : l)
            if (i->y() == y()) return i;
        return nullptr;
    };
    const QList<TZTAnaMenu2007Item*>&menu = panel_->FMenuList, &rapor = panel_->FRaporList;
    TZTAnaMenu2007Item* hedef = nullptr;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Click(); return;
    case Qt::Key_Space: return;
    // Home falls back to the report column when the menu column is empty; value(0) gives null when
    // both are.
    case Qt::Key_Home: hedef = !menu.isEmpty() ? menu.first() : rapor.value(0); break;
    case Qt::Key_End: hedef = !rapor.isEmpty() ? rapor.last() : (menu.isEmpty() ? nullptr : menu.last()); break;
    case Qt::Key_Left:
        if (!FMenuItemMi) hedef = ayniSatir(menu);
        break;
    case Qt::Key_Right:
        if (FMenuItemMi) hedef = ayniSatir(rapor);
        break;
    case Qt::Key_Tab:
        if (QWidget* c = panel_->FTreeVieW) {
            if (auto* diger = qobject_cast<TZTAnaMenu2007*>(c)) {
                // A companion panel gets the focus back on its last focused top-level entry. If it
                // has none, a Tab is posted to it, and its keyPressEvent picks its first entry.
                if (diger->LastItem) diger->LastItem->setFocus(Qt::TabFocusReason);
                else QCoreApplication::postEvent(diger, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            } else {
                c->setFocus(Qt::TabFocusReason);
            }
        }
        return;
    default:
        if (!e->text().isEmpty()) panel_->TusBasildi(e->text()[0]);
        return;
    }
    if (hedef) hedef->setFocus(Qt::OtherFocusReason);
}

void TZTAnaMenu2007Item::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) setFocus(Qt::MouseFocusReason);
}

void TZTAnaMenu2007Item::mouseReleaseEvent(QMouseEvent* e) {
    // The press only takes the focus; the entry runs on release, and dragging off it before
    // releasing cancels.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Click();
}

void TZTAnaMenu2007Item::wheelEvent(QWheelEvent* e) { panel_->Kaydir(e->angleDelta().y()); }

void TZTAnaMenu2007Item::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // Both are QPointers, so they turn null when a rebuild deletes the entry.
    if (Root) panel_->LastItem = this;
    else panel_->LastItemMenu = this;
    panel_->ensureWidgetVisible(this, 0, 0);
    update();
    if (panel_->FSelectItem) panel_->FSelectItem(this);
}

void TZTAnaMenu2007Item::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

// ---------------------------------------------------------------- panel

TZTAnaMenu2007::TZTAnaMenu2007(QWidget* parent) : QScrollArea(parent) {
    FSelectedFont.setStyleHint(QFont::AnyStyle);
    FMenuFont = FRaporFont = FSelectedFont = font();
    Icerik = new QWidget;
    Icerik->setObjectName(QStringLiteral("Icerik"));
    setWidget(Icerik);
    // Icerik has no layout to tell the scroll area its size; boyutla sets it from the entries.
    setWidgetResizable(false);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(20);
    // Lets eventFilter paint the background image on Icerik.
    Icerik->installEventFilter(this);
}

TZTAnaMenu2007::~TZTAnaMenu2007() { MenuTemizle(true); }

void TZTAnaMenu2007::SetMenuFont(const QFont& f) {
    // Font changes only repaint; entry widths measured in SetMenuItem stay until the next
    // MenuOlustur.
    FMenuFont = f;
    Icerik->update();
}
void TZTAnaMenu2007::SetRaporFont(const QFont& f) {
    FRaporFont = f;
    Icerik->update();
}
void TZTAnaMenu2007::SetSelectedFont(const QFont& f) {
    FSelectedFont = f;
    Icerik->update();
}
void TZTAnaMenu2007::SetSelectedColor(const QColor& c) {
    if (c == FSelectedColor) return;
    FSelectedColor = c;
    Icerik->update();
}

int TZTAnaMenu2007::GetItemHeight() const { return FImageList ? FImageList->Height + 1 : 20; }

QList<TZTAnaMenu2007Item*> TZTAnaMenu2007::Ogeler() const {
    // Creation order matters: olustur numbers by the count of these children, and altMenu takes
    // the last one as the newest entry.
    return Icerik->findChildren<TZTAnaMenu2007Item*>(Qt::FindDirectChildrenOnly);
}

void TZTAnaMenu2007::MenuTemizle(bool VisibleChange) {
    if (VisibleChange) Icerik->hide();
    qDeleteAll(Ogeler());
    // A top of 0 tells ilerle that the column is still empty. The two lists hold plain pointers to
    // the deleted entries, so they must be cleared as well.
    FMenuTop = FRaporTop = 0;
    FMenuList.clear();
    FRaporList.clear();
    if (VisibleChange) Icerik->show();
}

void TZTAnaMenu2007::ilerle(bool Rapor) {
    int& top = Rapor ? FRaporTop : FMenuTop;
    // With FLabelTop 10 and a 20 pixel item height, successive calls give 10, 30, 50.
    top = top == 0 ? FLabelTop : top + GetItemHeight();
}

TZTAnaMenu2007Item* TZTAnaMenu2007::olustur(QAction* a, bool numarali) {
    auto* i = new TZTAnaMenu2007Item(this, Icerik);
    i->SetMenuItem(a);
    // The caller must have moved the column's top already.
    i->move(i->x(), tag(a) == FRaporTag ? FRaporTop : FMenuTop);
    // One count runs through both columns, so the third entry reads "03- Cari" even if the first
    // two are in the other column.
    const int sira = int(Ogeler().size());  // this one included
    i->Text = (numarali ? QStringLiteral("%1- ").arg(sira, 2, 10, QLatin1Char('0')) : QString()) + isaretKaldir(a->text());
    i->Liste = i->FMenuItemMi ? &FMenuList : &FRaporList;
    i->Liste->append(i);
    // A child created under an already visible parent stays hidden until shown.
    i->show();
    return i;
}

void TZTAnaMenu2007::altMenu(QMenu* m) {
    const QList<QAction*> cocuklar = m->actions();
    for (QAction* a : cocuklar) {
        if (a->isSeparator() || a->text() == QLatin1String("-")) {
            // Only a separator tagged 2 opens a gap, and it levels both columns. With height 20
            // and tops 50 and 30 they become 70 and 50, then both 70; the next entry lands at 90.
            if (tag(a) == 2 && TZtGenelCmp::MenuItemChildVisibleCount(m, a) > 0) {
                FMenuTop += GetItemHeight();
                FRaporTop += GetItemHeight();
                FMenuTop = FRaporTop = std::max(FMenuTop, FRaporTop);
            }
            continue;
        }
        // Skipping an action here also skips its whole submenu.
        if (!a->isVisible() || tag(a) == -1) continue;
        if (tiklanir(a)) {
            const int t = tag(a);
            if (t == FRaporTag) {
                ilerle(true);
            } else if (t == FRaporTag + 1) {
                const QList<TZTAnaMenu2007Item*> hepsi = Ogeler();
                TZTAnaMenu2007Item* son = hepsi.isEmpty() ? nullptr : hepsi.last();
                // This tag puts a report beside the menu entry created just before it. After
                // another report it takes a new row, and the menu column is moved to that row so
                // later menu entries come below it.
                if (son && son->FMenuItemMi) {
                    FRaporTop = son->y();
                } else {
                    ilerle(true);
                    FMenuTop = FRaporTop;
                }
            } else {
                ilerle(false);
            }
            olustur(a, true);
        }
        // The submenu's entries continue in the same columns; the submenu itself gets no row.
        if (a->menu()) altMenu(a->menu());
    }
}

void TZTAnaMenu2007::MenuOlustur(QMenuBar* MainMenu, QMenu* MenuItem, QWidget* TreeView) {
    hide();
    QObject* resimler = MainMenu ? MainMenu->property("Images").value<QObject*>() : nullptr;
    if (!MenuItem && parent())
        resimler = parent()->findChild<TZtImageList*>(QStringLiteral("imagelist16"), Qt::FindDirectChildrenOnly);
    // Must be set before any entry is created, since the item height and entry widths depend on
    // it.
    FImageList = qobject_cast<TZtImageList*>(resimler);
    FTreeVieW = TreeView;
    // The panel is already hidden, so Icerik need not be hidden separately.
    MenuTemizle(false);
    ustSeviye_ = !MenuItem;
    if (MenuItem) {
        altMenu(MenuItem);
    } else if (MainMenu) {
        for (QAction* a : MainMenu->actions()) {
            if (!a->isVisible() || a->isSeparator() || a->text() == QLatin1String("-") || tag(a) == -1) continue;
            ilerle(false);
            TZTAnaMenu2007Item* i = olustur(a, false);
            i->Root = true;
        }
    }
    // tab order: the menu column, then the report column
    QList<TZTAnaMenu2007Item*> sira = FMenuList;
    sira << FRaporList;
    // Pairs must be linked from first to last, because each call places the second widget right
    // after the first.
    for (int k = 1; k < sira.size(); ++k) QWidget::setTabOrder(sira[k - 1], sira[k]);
    boyutla();
    show();
}

void TZTAnaMenu2007::boyutla() {
    int sag = viewport()->width(), alt = viewport()->height();
    for (const TZTAnaMenu2007Item* i : Ogeler()) {
        // QRect's right() is the last pixel inside, hence the + 1: an entry at 10 with width 100
        // needs 110.
        sag = std::max(sag, i->geometry().right() + 1);
        alt = std::max(alt, i->geometry().bottom() + 1);
    }
    Icerik->resize(sag, alt);
}

void TZTAnaMenu2007::resizeEvent(QResizeEvent* e) {
    QScrollArea::resizeEvent(e);
    boyutla();
}

bool TZTAnaMenu2007::eventFilter(QObject* o, QEvent* e) {
    if (o == Icerik && e->type() == QEvent::Paint && !FMenuImage.isNull()) {
        QPainter p(Icerik);
        // Icerik's position is minus the scroll offset, so this is the visible part: scrolled down
        // by 40, it starts at 40 and the image stays centred in the view.
        const QRect alan(-Icerik->pos(), viewport()->size());
        p.drawImage(alan.center() - QPoint(FMenuImage.width() / 2, FMenuImage.height() / 2), FMenuImage);
    }
    return QScrollArea::eventFilter(o, e);
}

void TZTAnaMenu2007::Kaydir(int Delta) {
    QScrollBar* s = verticalScrollBar();
    // One wheel event moves 30 pixels whatever its size: a delta of 120 scrolls up, -120 down. The
    // scroll bar clamps the result.
    s->setValue(s->value() + (Delta <= 0 ? 30 : -30));
}

void TZTAnaMenu2007::EnterBasildi() {
    if (QWidget* c = FTreeVieW) {
        c->setFocus(Qt::OtherFocusReason);
        if (qobject_cast<TZTAnaMenu2007*>(c))
            QCoreApplication::postEvent(c, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    }
}

void TZTAnaMenu2007::TusBasildi(QChar c) {
    if (!TypeAhead.Tus(c)) return;
    const QList<TZTAnaMenu2007Item*> hepsi = Ogeler();
    QStringList metinler;
    // Texts are gathered in the order of hepsi, so the index found also selects the widget.
    for (const TZTAnaMenu2007Item* i : hepsi) metinler << i->Text;
    const int n = TypeAhead.Bul(metinler);
    if (n >= 0) hepsi[n]->setFocus(Qt::OtherFocusReason);
}

bool TZTAnaMenu2007::event(QEvent* e) {
    if (tabMi(e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QScrollArea::event(e);
}

void TZTAnaMenu2007::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // On a panel built from a single menu, Enter is consumed without effect.
        if (ustSeviye_) EnterBasildi();
        return;
    }
    if (k == Qt::Key_Tab) {
        // a Tab given to the panel: its first entry in tab order
        TZTAnaMenu2007Item* ilk = !FMenuList.isEmpty() ? FMenuList.first() : FRaporList.value(0);
        if (ilk) ilk->setFocus(Qt::TabFocusReason);
        return;
    }
    if (!e->text().isEmpty()) return TusBasildi(e->text()[0]);
    // Keys without text, such as the arrows and Page Down, scroll the area.
    QScrollArea::keyPressEvent(e);
}
