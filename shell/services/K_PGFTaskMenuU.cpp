/*
 * Lists the open child windows of an MDI area and activates the one chosen when Alt is released.
 * The constructor takes a snapshot, filling ListBox1 and Pencereler side by side, so a row number
 * is valid in both. Key events of the focused list are passed by eventFilter to the form's
 * handlers, where Sec moves the row and Bitir closes the switcher and activates the window.
 */
#include "shell/services/K_PGFTaskMenuU.h"

#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

TK_PGFTaskMenuF::TK_PGFTaskMenuF(QMdiArea* Area, TZtImageList* Resimler, QWidget* owner) : TZtFormBaseF(owner) {
    setObjectName(QStringLiteral("K_PGFTaskMenuF"));
    setWindowTitle(QString::fromUtf8("Pencere Yöneticisi"));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->installEventFilter(this);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(ListBox1);
    const QPixmap son = Resimler && Resimler->Count() > 0 ? Resimler->Image(Resimler->Count() - 1) : QPixmap();
    // the most recent window first: the second is the one to go to
    QList<QMdiSubWindow*> sira = Area ? Area->subWindowList(QMdiArea::StackingOrder) : QList<QMdiSubWindow*>();
    // StackingOrder gives the bottom window first, hence the reversal.
    std::reverse(sira.begin(), sira.end());
    for (QMdiSubWindow* w : sira) {
        auto* h = w->widget() ? w->widget()->findChild<TZTFormHeader*>() : nullptr;
        if (!h) continue;
        QPixmap p = h->ImageList() ? h->ImageList()->Image(h->ImageIndex()) : QPixmap();
        if (p.isNull()) p = son;
        new QListWidgetItem(QIcon(p), h->Title(), ListBox1);
        // Added together with the list item; a window skipped above is missing from both, which
        // keeps the indexes equal.
        Pencereler << w;
    }
    ListBox1->setCurrentRow(ListBox1->count() > 1 ? 1 : 0);
    // taller by 10 pixels while it scrolls, up to 400
    const int satir = qMax(1, ListBox1->sizeHintForRow(0));
    const int gereken = satir * ListBox1->count() + 2 * ListBox1->frameWidth();
    // With 9 rows of 20 pixels and a frame of 1, 182 are needed and the height stops at 190.
    int h = 100;
    while (h < gereken && h < 400) h += 10;
    ListBox1->setFixedHeight(qMin(h, 400));
    adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(x(), r.top() + (r.height() - height()) / 2);
    }
}

void TK_PGFTaskMenuF::Sec(int Yon) {
    const int n = ListBox1->count();
    if (n == 0) return;
    // The remainder of a negative number is negative in C++, so n is added before the second one:
    // from row 0 of 3, -1 gives -1, then 2.
    ListBox1->setCurrentRow(((ListBox1->currentRow() + Yon) % n + n) % n);
}

void TK_PGFTaskMenuF::Bitir() {
    const int i = ListBox1->currentRow();
    // The QPointer is null if the window was destroyed while the switcher was open; then the
    // switcher just closes.
    QMdiSubWindow* w = i >= 0 && i < Pencereler.size() ? Pencereler[i].data() : nullptr;
    accept();
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    if (QMdiArea* a = w->mdiArea()) a->setActiveSubWindow(w);
}

void TK_PGFTaskMenuF::keyPressEvent(QKeyEvent* e) {
    if (e->modifiers() & Qt::AltModifier) {
        if (e->key() == Qt::Key_A) return Sec(1);
        if (e->key() == Qt::Key_Z) return Sec(-1);
    }
    TZtFormBaseF::keyPressEvent(e);
}

void TK_PGFTaskMenuF::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Alt) return Bitir();
    TZtFormBaseF::keyReleaseEvent(e);
}

bool TK_PGFTaskMenuF::eventFilter(QObject* o, QEvent* e) {
    // the list has the focus: its keys are the form's
    if (o == ListBox1 && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Alt is also tested as the key itself, because the modifiers may no longer include it on
        // its release. Other keys, such as plain arrows, stay with the list and move the same
        // current row.
        if (k->key() == Qt::Key_Alt || (k->modifiers() & Qt::AltModifier)) {
            if (e->type() == QEvent::KeyPress) keyPressEvent(k);
            else keyReleaseEvent(k);
            return true;
        }
    }
    return TZtFormBaseF::eventFilter(o, e);
}
