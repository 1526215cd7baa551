/*
 * Lets the user choose which grid columns Enter visits and in which order, using a source list and
 * a target list of field names. The constructor splits the columns between the lists, the buttons
 * move names across or up and down, and UpdateButtons runs after each change to keep the buttons
 * in step. Execute runs the form modally and hands the target list back through its arguments.
 */
#include "ui/grid/ZTDG_TabOrderU.h"
#include "core/general/ZtGenel.h"
#include "ui/grid/GridListPair.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TZTDG_TabOrderF::TZTDG_TabOrderF(TZTRXDBGrid& grid, bool on, const QStringList& order, QWidget* parent)
    : QDialog(parent), DBGrid(grid) {
    setObjectName(QStringLiteral("ZTDG_TabOrderF"));
    setWindowTitle(grid.Tr(QStringLiteral("Tab Sıralaması")));
    auto* lay = new QVBoxLayout(this);
    auto* info = new QLabel(grid.Tr(QStringLiteral(
        "Bu bölümde; Tabloda Enter tuşuna basıldığında hangi alana konumlanılacağı tanımlanır.")), this);
    info->setWordWrap(true);
    lay->addWidget(info);
    CheckCUST = new QCheckBox(grid.Tr(QStringLiteral("Tab Sıralamasını Özelleştir")), this);
    CheckCUST->setObjectName(QStringLiteral("CheckCUST"));
    lay->addWidget(CheckCUST);
    GroupLIST = new QGroupBox(this);
    GroupLIST->setObjectName(QStringLiteral("GroupLIST"));
    lay->addWidget(GroupLIST);
    auto* g = new QGridLayout(GroupLIST);
    const TGridListPair lp = GridListPairKur(GroupLIST, g, grid.Tr(QStringLiteral("Geçerli Alanlar")),
                                             QStringLiteral("ListKaynak"), grid.Tr(QStringLiteral("Sıralanmış alanlar")),
                                             QStringLiteral("ListHedef"));
    // The widgets made by GridListPairKur are kept in members because the handlers and
    // UpdateButtons work on them.
    ListKaynak = lp.Src;
    ListHedef = lp.Dst;
    BtnEkle = lp.Ekle;
    BtnHepsiniEkle = lp.HepsiniEkle;
    BtnCikar = lp.Cikar;
    BtnHepsiniCikar = lp.HepsiniCikar;
    auto button = [&](const char* name, const QString& text, QBoxLayout* into) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        into->addWidget(b);
        return b;
    };
    auto* side = new QVBoxLayout;
    BtnYukari = button("BtnYukari", QStringLiteral("▲"), side);
    BtnAsagi = button("BtnAsagi", QStringLiteral("▼"), side);
    side->addStretch();
    g->addLayout(side, 1, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    BtnTamam = button("BtnTamam", grid.Tr(QStringLiteral("Tamam")), bottom);
    BtnIptal = button("BtnIptal", grid.Tr(QStringLiteral("İptal")), bottom);
    lay->addLayout(bottom);

    ListHedef->addItems(order);
    // Offers the visible columns in their shown order, leaving out those without a field name and
    // those already in the target list, so no name starts in both lists.
    for (int p = 0; p < grid.ColumnCount(); ++p) {
        const int c = grid.ColumnAtPosition(p);
        const QString f = grid.ColumnFieldName(c);
        if (!grid.isColumnHidden(c) && !f.isEmpty() && !order.contains(f)) ListKaynak->addItem(f);
    }
    CheckCUST->setChecked(on);
    // ControlsEnabled treats the group as a whole, so UpdateButtons must come second to decide
    // each button by itself.
    auto enable = [this] {
        TZtGenelCmp::ControlsEnabled(GroupLIST, CheckCUST->isChecked());
        UpdateButtons();
    };
    // The check box was set before its signal was connected, so the first state is applied by
    // hand.
    enable();
    connect(CheckCUST, &QCheckBox::toggled, this, enable);
    for (QListWidget* l : {ListKaynak, ListHedef})
        connect(l, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(BtnEkle, &QPushButton::clicked, this, [this] { Move(ListKaynak, ListHedef, false); });
    connect(BtnHepsiniEkle, &QPushButton::clicked, this, [this] { Move(ListKaynak, ListHedef, true); });
    connect(BtnCikar, &QPushButton::clicked, this, [this] { Move(ListHedef, ListKaynak, false); });
    connect(BtnHepsiniCikar, &QPushButton::clicked, this, [this] { Move(ListHedef, ListKaynak, true); });
    connect(BtnYukari, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(BtnAsagi, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(BtnTamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnIptal, &QPushButton::clicked, this, &QDialog::reject);
    if (TZtGenelCmp* genel = grid.ZtGenel1()) genel->ControlDilYukle(this);
}

QStringList TZTDG_TabOrderF::Hedef() const {
    QStringList out;
    for (int i = 0; i < ListHedef->count(); ++i) out << ListHedef->item(i)->text();
    return out;
}

// Each button needs the custom order switched on and something to act on. With three target rows,
// a selected row 0 can only go down, row 1 both ways and row 2 only up. An empty list has current
// row -1, which the test of cur rules out before currentItem() is used.
void TZTDG_TabOrderF::UpdateButtons() {
    const bool on = CheckCUST->isChecked();
    BtnEkle->setEnabled(on && ListKaynak->count() > 0 && !ListKaynak->selectedItems().isEmpty());
    BtnHepsiniEkle->setEnabled(on && ListKaynak->count() > 0);
    BtnCikar->setEnabled(on && ListHedef->count() > 0 && !ListHedef->selectedItems().isEmpty());
    BtnHepsiniCikar->setEnabled(on && ListHedef->count() > 0);
    const int cur = ListHedef->currentRow();
    BtnYukari->setEnabled(on && cur > 0 && ListHedef->currentItem() && ListHedef->currentItem()->isSelected());
    BtnAsagi->setEnabled(on && cur >= 0 && cur < ListHedef->count() - 1 && ListHedef->currentItem()->isSelected());
}

void TZTDG_TabOrderF::Move(QListWidget* from, QListWidget* to, bool all) {
    GridListTasi(from, to, all);
    UpdateButtons();
}

// delta is -1 for up and 1 for down; a step past either end does nothing. takeItem hands the item
// to this method and insertItem gives it back to the list, so no return may come between them.
void TZTDG_TabOrderF::MoveSelected(int delta) {
    const int cur = ListHedef->currentRow(), to = cur + delta;
    if (cur < 0 || to < 0 || to >= ListHedef->count()) return;
    QListWidgetItem* it = ListHedef->takeItem(cur);
    ListHedef->insertItem(to, it);
    // The moved item becomes the one current and selected item. UpdateButtons demands both, so the
    // same button can be pressed again to move it further.
    ListHedef->clearSelection();
    ListHedef->setCurrentRow(to);
    it->setSelected(true);
    UpdateButtons();
}

// on and order are written only when the form is accepted. After a cancel the caller gets false
// and finds both unchanged.
bool TZTDG_TabOrderF::Execute(TZTRXDBGrid& grid, bool& on, QStringList& order) {
    TZTDG_TabOrderF f(grid, on, order, grid.window());
    auto* esc = new QAction(&f);
    esc->setShortcut(Qt::Key_Escape);
    f.addAction(esc);
    connect(esc, &QAction::triggered, &f, &QDialog::reject);
    if (f.exec() != QDialog::Accepted) return false;
    on = f.CheckCUST->isChecked();
    // Read while the form still exists, since the list items go with it.
    order = f.Hedef();
    return true;
}
