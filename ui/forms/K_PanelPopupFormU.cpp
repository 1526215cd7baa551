/*
 * Shows an existing panel in a frameless pop-up beside a control and returns it to its former
 * parent on closing. panelPopupGoster, hooked into TZtGenelCmp at registration, makes the form,
 * moves the panel in, then sizes, places and shows the form. The Kapat action, loss of activation
 * and a following pop-up all close it through closeEvent, which calls FormClose to undo the
 * borrowing.
 */
#include "ui/forms/K_PanelPopupFormU.h"

#include "core/general/ZtGenel.h"
#include "ui/forms/ZTFormHeader.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

QPointer<TK_PanelPopupFormF> K_PanelPopupFormF;

TK_PanelPopupFormF::TK_PanelPopupFormF(QObject* owner)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("K_PanelPopupFormF"));
    // the owner takes the form along when it goes
    if (owner) connect(owner, &QObject::destroyed, this, [this] { delete this; });
    resize(355, 113);
    ZtFormHeader1 = new TZTFormHeader(this);
    ZtFormHeader1->setObjectName(QStringLiteral("ZtFormHeader1"));
    ZtFormHeader1->setGeometry(0, 0, width(), 31);
    ZtFormHeader1->setFrameShadow(QFrame::Sunken);
    ZtFormHeader1->setLineWidth(2);
    ZtFormHeader1->SetTitle(QStringLiteral(" "));
    ZtFormHeader1->SkinSection = QStringLiteral("TOOLBAR");
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(19);
    f.setBold(true);
    ZtFormHeader1->SetTitleFont(f);
    ZtFormHeader1->SetTitleColor(QColor(0x24, 0x2C, 0x35));  // 3484708 as BGR
    Kapat = new QAction(QStringLiteral("Kapat"), this);
    Kapat->setObjectName(QStringLiteral("Kapat"));
    Kapat->setShortcut(QKeySequence(Qt::Key_Escape));
    Kapat->setShortcutContext(Qt::WindowShortcut);
    addAction(Kapat);
    connect(Kapat, &QAction::triggered, this, &TK_PanelPopupFormF::KapatExecute);
}

// Hands the panel back before the base destructor runs, because ~QWidget deletes child widgets and
// would take a still hosted panel with it.
TK_PanelPopupFormF::~TK_PanelPopupFormF() {
    // the hosted panel is not ours
    if (!Closed) FormClose();
}

bool TK_PanelPopupFormF::event(QEvent* e) {
    if (e->type() == QEvent::WindowDeactivate) {
        close();
        return true;
    }
    return QWidget::event(e);
}

void TK_PanelPopupFormF::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    FormClose();
}

// Closed keeps the destructor from repeating what closeEvent did. A panel destroyed meanwhile
// reads as null and is skipped.
void TK_PanelPopupFormF::FormClose() {
    if (Closed) return;
    Closed = true;
    if (QWidget* p = ExTsPanel) {
        p->hide();
        // setParent moves a widget to 0, 0, so the geometry it had in the pop-up is kept and set
        // again.
        const QRect r = p->geometry();
        p->setParent(ExTsPanelOldParent);
        p->setGeometry(r);
    }
}

namespace {
void panelPopupGoster(TZtGenelCmp& genel, QWidget* Panel, QWidget* PositionComp, const QString& Title,
                      bool ShowTitle, bool ActivateForm) {
    // An open pop-up gives its panel back first; otherwise, for the same Panel, parentWidget()
    // below would record the old pop-up as the former parent.
    if (K_PanelPopupFormF && K_PanelPopupFormF->isVisible()) K_PanelPopupFormF->close();
    auto* f = new TK_PanelPopupFormF(&genel);
    K_PanelPopupFormF = f;
    f->ZtFormHeader1->setVisible(ShowTitle);
    f->ExTsPanel = Panel;
    f->ExTsPanelOldParent = Panel->parentWidget();
    const int headerH = f->ZtFormHeader1->height();
    Panel->setParent(f);
    Panel->move(0, ShowTitle ? headerH + 1 : 1);
    Panel->show();
    f->ZtFormHeader1->setGeometry(0, 0, Panel->width(), headerH);
    f->resize(Panel->width(), Panel->y() + Panel->height());
    f->ZtFormHeader1->SetTitle(Title);

    const QPoint p = PositionComp->mapToGlobal(QPoint(0, 0));
    QRect work(0, 0, 1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) work = s->availableGeometry();
    int top = p.y() + PositionComp->height() + 1;
    int left = p.x();
    if (left + f->width() > work.width()) left = work.width() - f->width() - 10;
    if (top + f->height() > work.height()) top = work.height() - f->height() - 10;
    const int controlBottom = p.y() + PositionComp->height();
    // Moving up from the screen edge can cover the control; the form then goes above it. With the
    // control at y 700 and 20 high, a form 200 high and a work area 760 high, top goes from 721 to
    // 550, overlaps the control's bottom at 720 and ends at 499.
    if (top <= controlBottom && top + f->height() >= controlBottom) top = p.y() - f->height() - 1;
    f->move(left, top);
    if (ActivateForm) {
        f->show();
        f->activateWindow();
    } else {
        f->setAttribute(Qt::WA_ShowWithoutActivating);
        f->show();
    }
    if (QWidget* old = f->ExTsPanelOldParent) TZtGenelCmp::ThemeControlRefresh(old->window());
}
} // namespace

void RegisterPanelPopupForm() { TZtGenelCmp::PanelPopupFormGoster = panelPopupGoster; }
