/*
 * Keeps the items of a button bar and swaps the bar between two states. In the plain state each
 * item's Visible, Left and Top hold the layout. InitSkinComponents turns that into tool buttons,
 * sets Visible to false on every item and remembers the shown ones in OriginalSpeedItems;
 * RestoreOriginal goes back. Whatever reads or changes the layout therefore runs RestoreOriginal
 * first and InitSkinComponents afterwards.
 */
#include "shell/desktop/ZtSpeedBar.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtImageList.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString T(const char* s) {
    const QString m = QString::fromUtf8(s);
    return ZtGenel1 ? ZtGenel1->_(m) : m;
}
} // namespace

TZtSpeedBar::TZtSpeedBar(QWidget* parent) : QWidget(parent) {}

TZtSpeedBar::~TZtSpeedBar() { RestoreOriginal(); }

// The image list stays the caller's: the bar keeps a plain pointer, and buttons that already exist
// get their pictures again at once. Null takes the pictures away.
void TZtSpeedBar::SetImages(TZtImageList* Images) {
    images_ = Images;
    ImageListChange();
}

// The index returned is the Section that AddItem expects; it holds until RemoveSections empties
// the list.
int TZtSpeedBar::AddSection(const QString& Caption) {
    sections_ << Caption;
    return int(sections_.size()) - 1;
}

void TZtSpeedBar::RemoveSections() {
    RestoreOriginal();
    OriginalSpeedItems.clear();
    qDeleteAll(items_);
    items_.clear();
    sections_.clear();
}

// Gives null for an unknown section, an empty name or a name already taken. FindItem ignores case,
// so "cari" is refused once "Cari" exists; saved layouts find their items by these names.
TZtSpeedItem* TZtSpeedBar::AddItem(int Section, const QString& Name) {
    if (Section < 0 || Section >= sections_.size() || Name.isEmpty() || FindItem(Name)) return nullptr;
    auto* i = new TZtSpeedItem(this);
    i->setObjectName(Name);
    i->Section = Section;
    items_ << i;
    return i;
}

TZtSpeedItem* TZtSpeedBar::FindItem(const QString& Name) const {
    for (TZtSpeedItem* i : items_)
        if (i->objectName().compare(Name, Qt::CaseInsensitive) == 0) return i;
    return nullptr;
}

// While the buttons stand, every item has Visible false and the result would be empty, so the
// items are restored for the reading and the buttons are made anew afterwards.
QStringList TZtSpeedBar::SaveLayout() {
    const bool kurulu = SkinComponentsInstalled;
    RestoreOriginal();
    QStringList r;
    for (TZtSpeedItem* i : items_)
        if (i->Visible) r << QStringLiteral("%1=%2,%3").arg(i->objectName()).arg(i->Left).arg(i->Top);
    if (kurulu) InitSkinComponents();
    return r;
}

void TZtSpeedBar::LoadLayout(const QStringList& Lines) {
    const bool kurulu = SkinComponentsInstalled;
    RestoreOriginal();
    for (TZtSpeedItem* i : items_) i->Visible = false;
    for (const QString& l : Lines) {
        // "Cari=64,4" puts the item Cari at Left 64, Top 4. A missing or unreadable number becomes
        // 0, and when a name comes twice the later line wins.
        const int eq = l.indexOf(QLatin1Char('='));
        TZtSpeedItem* i = eq > 0 ? FindItem(l.left(eq).trimmed()) : nullptr;
        if (!i) continue;
        const QStringList yer = l.mid(eq + 1).split(QLatin1Char(','));
        i->Visible = true;
        i->Left = yer.value(0).trimmed().toInt();
        i->Top = yer.value(1).trimmed().toInt();
    }
    OriginalSpeedItems.clear();
    if (kurulu) InitSkinComponents();
}

void TZtSpeedBar::InitSkinComponents() {
    if (SkinComponentsInstalled) {
        qDeleteAll(SkinComponents);
        SkinComponents.clear();
    }
    OriginalSpeedItems.clear();
    for (TZtSpeedItem* i : items_) {
        auto* b = new QToolButton(this);
        b->setObjectName(i->objectName() + QStringLiteral("_Btn"));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setGeometry(i->Left, i->Top, BtnWidth, BtnHeight);
        if (images_ && i->ImageIndex >= 0 && i->ImageIndex < images_->Count()) b->setIcon(QIcon(images_->Image(i->ImageIndex)));
        // ImageListChange has only the buttons to go by, so the picture number travels with the
        // button.
        b->setProperty("ImageIndex", i->ImageIndex);
        b->setToolTip(i->Hint);
        b->setText(i->BtnCaption);
        b->setCursor(i->Cursor);
        b->setFont(font());
        b->setProperty("SkinSection", QStringLiteral("BUTTON"));
        // The guarded pointer is copied into the click handler: once the action has been deleted,
        // a click does nothing.
        QPointer<QAction> a = i->Action;
        connect(b, &QToolButton::clicked, this, [a] {
            if (a) a->trigger();
        });
        // Visible must be read for the button and for OriginalSpeedItems before it is cleared
        // below, or RestoreOriginal could not tell which items were shown.
        b->setVisible(i->Visible);
        SkinComponents << b;
        if (i->Visible) OriginalSpeedItems << i;
        // the item stands only as its button
        i->Visible = false;
    }
    SkinComponentsInstalled = true;
}

// Does nothing when no buttons are installed, so callers and the destructor may call it in either
// state.
void TZtSpeedBar::RestoreOriginal() {
    if (!SkinComponentsInstalled) return;
    while (!SkinComponents.isEmpty()) delete SkinComponents.takeLast();
    SkinComponentsInstalled = false;
    for (const QPointer<TZtSpeedItem>& i : OriginalSpeedItems)
        if (i) i->Visible = true;
    OriginalSpeedItems.clear();
}

void TZtSpeedBar::ImageListChange() {
    for (QToolButton* b : SkinComponents) {
        const int i = b->property("ImageIndex").toInt();
        b->setIcon(images_ && i >= 0 && i < images_->Count() ? QIcon(images_->Image(i)) : QIcon());
    }
}

// The buttons come back after a cancel too, from the unchanged items. OnCustomized runs last, when
// the new buttons already stand.
void TZtSpeedBar::Customize2() {
    RestoreOriginal();
    const bool kabul = CustomizeDialog();
    InitSkinComponents();
    if (kabul && OnCustomized) OnCustomized();
}

bool TZtSpeedBar::CustomizeDialog() {
    QDialog d(window());
    d.setObjectName(QStringLiteral("SpeedBarCustomize"));
    d.setWindowTitle(T("Butonları Düzenle"));
    auto* v = new QVBoxLayout(&d);
    auto* agac = new QTreeWidget(&d);
    agac->setObjectName(QStringLiteral("TreeItems"));
    agac->setHeaderHidden(true);
    QList<QTreeWidgetItem*> bolumler;
    for (const QString& s : sections_) bolumler << new QTreeWidgetItem(agac, QStringList{s});
    // Pairs each row with its item, so the ticks can be carried over after the dialog without
    // looking up names. Nothing is written to the items before OK.
    QList<std::pair<QTreeWidgetItem*, TZtSpeedItem*>> satirlar;
    for (TZtSpeedItem* i : items_) {
        auto* r = new QTreeWidgetItem(bolumler.value(i->Section), QStringList{i->Caption});
        r->setData(0, Qt::UserRole, i->objectName());
        r->setCheckState(0, i->Visible ? Qt::Checked : Qt::Unchecked);
        satirlar.append({r, i});
    }
    agac->expandAll();
    v->addWidget(agac);
    auto* dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    dugmeler->button(QDialogButtonBox::Ok)->setText(T("Tamam"));
    dugmeler->button(QDialogButtonBox::Cancel)->setText(T("İptal"));
    connect(dugmeler, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    v->addWidget(dugmeler);
    d.resize(360, 420);
    if (d.exec() != QDialog::Accepted) return false;
    // a newly shown item goes after the last button of the first row
    int sag = BtnOffset;
    // Finds the right edge of the items that stay; one being unticked gives up its place. With
    // width 60 and offset 4, items at 4 and 64 give 124, so two new ones land at 124 and 184.
    for (const auto& [r, i] : satirlar)
        if (i->Visible && r->checkState(0) == Qt::Checked) sag = std::max(sag, i->Left + BtnWidth);
    for (const auto& [r, i] : satirlar) {
        const bool goster = r->checkState(0) == Qt::Checked;
        // Only an item that was hidden gets a new place; one already shown keeps its Left and Top.
        if (goster && !i->Visible) {
            i->Left = sag;
            i->Top = BtnOffset;
            sag += BtnWidth;
        }
        i->Visible = goster;
    }
    return true;
}
