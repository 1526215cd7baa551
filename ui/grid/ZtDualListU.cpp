/*
 * Shows a modal dialog that moves texts between two sorted lists. Execute fills it from the
 * caller's List1 and List2 and copies the result back only on OK, so Cancel leaves them unchanged.
 * Buttons, the Space key and drag and drop all end in Tasi, which inserts through SiraliEkle to
 * keep the target sorted and then refreshes the buttons.
 */
#include "ui/grid/ZtDualListU.h"

#include "core/general/FileSearch.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Format.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// After OK the lists come back in sorted order, even if nothing was moved. Without ZtGenel the
// dialog opens with no parent.
bool TZtDualListDialog::Execute() {
    QWidget* parent = ZtGenel ? ZtGenel->MainForm : nullptr;
    TZtDualListBoxF f(*this, parent);
    if (f.exec() != QDialog::Accepted) return false;
    List1 = f.Items(f.ListBox1);
    List2 = f.Items(f.ListBox2);
    return true;
}

TZtDualListBoxF::TZtDualListBoxF(TZtDualListDialog& d, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ZtDualListBoxF"));
    setWindowTitle(d.ZtGenel && d.ZtGenel->MainForm ? d.ZtGenel->MainForm->windowTitle() : QString());
    auto* top = new QVBoxLayout(this);
    ZtFormHeader1 = new TZTFormHeader(this);
    ZtFormHeader1->setObjectName(QStringLiteral("ZtFormHeader1"));
    ZtFormHeader1->SetTitle(d.Title);
    top->addWidget(ZtFormHeader1);
    auto* g = new QGridLayout;
    top->addLayout(g);
    Label1 = new QLabel(d.Label1Caption, this);
    Label2 = new QLabel(d.Label2Caption, this);
    ListBox1 = new QListWidget(this);
    ListBox2 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    auto* buttons = new QVBoxLayout;
    auto button = [&](const QString& t, const char* name) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QString::fromLatin1(name));
        // Otherwise a focused move button would become the default button, and Enter would move
        // entries instead of pressing OK.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    BtnSag = button(QStringLiteral(">"), "BtnSag");
    BtnTumSag = button(QStringLiteral(">>"), "BtnTumSag");
    BtnSol = button(QStringLiteral("<"), "BtnSol");
    BtnTumSol = button(QStringLiteral("<<"), "BtnTumSol");
    buttons->addStretch();
    g->addWidget(Label1, 0, 0);
    g->addWidget(Label2, 0, 2);
    g->addWidget(ListBox1, 1, 0);
    g->addLayout(buttons, 1, 1);
    g->addWidget(ListBox2, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BtnOK = new QPushButton(d.Caption_BtnOK, this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    BtnCancel = new QPushButton(d.Caption_BtnCnc, this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    bottom->addWidget(BtnOK);
    bottom->addWidget(BtnCancel);
    top->addLayout(bottom);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QListWidget* l : {ListBox1, ListBox2}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setDragEnabled(true);
        l->setAcceptDrops(true);
        l->viewport()->setAcceptDrops(true);
        l->setDragDropMode(QAbstractItemView::DragDrop);
        // The filter is needed on both objects: key presses reach the list, while drag and drop
        // events reach its viewport.
        l->installEventFilter(this);
        l->viewport()->installEventFilter(this);
        connect(l, &QListWidget::itemSelectionChanged, this, &TZtDualListBoxF::ButonlariGuncelle);
    }
    connect(BtnSag, &QPushButton::clicked, this, [this] { Tasi(ListBox1, ListBox2); });
    connect(BtnSol, &QPushButton::clicked, this, [this] { Tasi(ListBox2, ListBox1); });
    connect(BtnTumSag, &QPushButton::clicked, this, [this] { TumunuTasi(ListBox1, ListBox2); });
    connect(BtnTumSol, &QPushButton::clicked, this, [this] { TumunuTasi(ListBox2, ListBox1); });
    // Entries go in one by one through SiraliEkle, so the caller's lists may be unsorted.
    // Duplicates are kept.
    for (const QString& t : d.List1) SiraliEkle(ListBox1, t);
    for (const QString& t : d.List2) SiraliEkle(ListBox2, t);
    if (d.ZtGenel && d.ZtGenel->FileSearch) d.ZtGenel->FileSearch->DilDosyasiYukle(this);
    // Sets the first button state; two empty lists would send no selection signal to do it.
    ButonlariGuncelle();
}

QStringList TZtDualListBoxF::Items(QListWidget* list) const {
    QStringList r;
    for (int i = 0; i < list->count(); ++i) r << list->item(i)->text();
    return r;
}

// Inserts before the first greater entry, which works only while the list is already sorted. "B"
// goes between "A" and "C" at row 1. An equal text lands behind the existing one.
void TZtDualListBoxF::SiraliEkle(QListWidget* List, const QString& Text) {
    int at = List->count();
    for (int i = 0; i < List->count(); ++i)
        if (db::compareTr(Text, List->item(i)->text(), false) < 0) {
            at = i;
            break;
        }
    List->insertItem(at, Text);
}

// Runs from the last row up, because taking a row shifts those below it. That leaves first at the
// topmost moved row, near which the selection is set again, so repeated clicks work down the list.
void TZtDualListBoxF::Tasi(QListWidget* From, QListWidget* To) {
    int first = -1;
    for (int i = From->count() - 1; i >= 0; --i) {
        if (!From->item(i)->isSelected()) continue;
        first = i;
        const QString t = From->item(i)->text();
        // takeItem() hands the item over to the caller, so it must be deleted here. Its text was
        // copied before.
        delete From->takeItem(i);
        SiraliEkle(To, t);
    }
    if (first >= 0 && From->count() > 0) {
        From->clearSelection();
        // With rows 1 and 3 of five moved, row 1 of the remaining three is selected. With rows 3
        // and 4 moved, first is 3 but the last row is now 2, so the minimum picks 2.
        QListWidgetItem* it = From->item(std::min(first, From->count() - 1));
        it->setSelected(true);
        From->setCurrentItem(it);
    }
    ButonlariGuncelle();
}

// Empties From completely, so Tasi finds no row left to select there.
void TZtDualListBoxF::TumunuTasi(QListWidget* From, QListWidget* To) {
    From->selectAll();
    Tasi(From, To);
}

// Must follow every move as well as every selection change, since the counts decide about the
// "move all" buttons. The Space key also goes by the state set here.
void TZtDualListBoxF::ButonlariGuncelle() {
    BtnSag->setEnabled(ListBox1->count() > 0 && !ListBox1->selectedItems().isEmpty());
    BtnTumSag->setEnabled(ListBox1->count() > 0);
    BtnSol->setEnabled(ListBox2->count() > 0 && !ListBox2->selectedItems().isEmpty());
    BtnTumSol->setEnabled(ListBox2->count() > 0);
}

bool TZtDualListBoxF::eventFilter(QObject* o, QEvent* e) {
    // The filter sits on the two lists and their viewports, so whatever isn't the first pair
    // belongs to ListBox2.
    QListWidget* list = o == ListBox1 || o == ListBox1->viewport() ? ListBox1 : ListBox2;
    QListWidget* other = list == ListBox1 ? ListBox2 : ListBox1;
    switch (e->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
            QPushButton* b = list == ListBox1 ? BtnSag : BtnSol;
            if (b->isEnabled()) b->click();
            // Space is used up even when the button is disabled, so the list doesn't apply its own
            // selection handling to it.
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drags from the same list or from elsewhere are refused, as the sorted order leaves no
        // room for rearranging by hand. Returning true keeps the list's own handling out.
        auto* d = static_cast<QDropEvent*>(e);
        // only from the other list
        if (d->source() == other) d->acceptProposedAction();
        else d->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(e);
        if (d->source() == other) Tasi(other, list);
        // Tasi has already moved the entries. If the drag ended as a move, Qt's source view would
        // remove its selected rows, and that would hit the row Tasi has just selected.
        d->setDropAction(Qt::IgnoreAction);
        d->accept();
        return true;
    }
    default: break;
    }
    return QDialog::eventFilter(o, e);
}
