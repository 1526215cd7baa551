/*
 * Runs a read-only edit whose text is picked from a drop-down list, with a separate value kept
 * beside it. Row numbers tie items_ to values_, so both must be in the same order. Choices from
 * the list, the arrow keys and ZT_SetValue meet in choose(), which calls BeforeValueChange, sets
 * value and text, then calls ValueChanged; ShowValue makes neither call.
 */
#include "ui/controls/ZtComboEditBase.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

// list_ is built with popup_ as its parent, so popup_ must stay declared before list_ in the
// class.
TZtComboEditBase::TZtComboEditBase(QWidget* parent)
    : TZtBtnEdit(parent), popup_(new TZtPopupForm(this)), list_(new QListWidget(popup_)) {
    setReadOnly(true);
    auto* l = new QVBoxLayout(popup_);
    l->setContentsMargins(0, 0, 0, 0);
    list_->setMinimumSize(1, 1);
    l->addWidget(list_);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    // Moving through the list by keys chooses a row but leaves the popup open; a mouse press
    // chooses and closes it.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!popup_->isVisible() || opening_) return;
        choose(row);
        if (!listKeyPressed_) popup_->hide();
    });
    // A click on the row that is already current changes no row, so it is handled here.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        choose(list_->row(it));
        popup_->hide();
    });
    connect(this, &TZtBtnEdit::ButtonClick, this, [this] {
        if (ButtonVisible()) DropDown();
    });
}

void TZtComboEditBase::SetZT_Items(const QStringList& Items) {
    items_ = Items;
    // Hide before clearing: with the popup visible, a current row dropping to -1 would reach
    // choose(-1) and wipe the value.
    popup_->hide();
    list_->clear();
    list_->addItems(items_);
}

void TZtComboEditBase::ZT_ItemsYukle(db::DataSet& Query, const QString& ItemsField, const QString& ValuesField) {
    QStringList items, values;
    ReadItems(Query, ItemsField, ValuesField, items, values);
    SetZT_Items(items);
    SetZT_Values(values);
}

void TZtComboEditBase::ValueChanged() {
    if (OnZT_ValueChange) OnZT_ValueChange(this);
}

void TZtComboEditBase::choose(int index) {
    BeforeValueChange();
    // The bound is the number of values, not of items. An unknown value from ZT_SetValue arrives
    // as -1 and clears value and text.
    if (index < 0 || index >= values_.size()) {
        value_.clear();
        setText(QString());
    } else {
        value_ = values_[index];
        setText(items_.value(index));
    }
    ValueChanged();
}

void TZtComboEditBase::ShowValue(const QString& Value) {
    value_ = Value;
    const int i = values_.indexOf(Value);
    setText(i >= 0 ? items_.value(i) : Value);
}

void TZtComboEditBase::ZT_SetValue(const QString& Value) { choose(values_.indexOf(Value)); }

void TZtComboEditBase::keyPressEvent(QKeyEvent* e) {
    if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up)) {
        // An unknown value has index -1, so Down picks row 0. Up from row 0 gives -1, which is
        // refused below instead of clearing the value.
        const int i = values_.indexOf(value_) + (e->key() == Qt::Key_Down ? 1 : -1);
        if (i >= 0 && i < values_.size()) choose(i);
        e->accept();
        return;
    }
    TZtBtnEdit::keyPressEvent(e);
}

bool TZtComboEditBase::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        // The filter runs before the list handles the key, so the flag is already set when the row
        // changes.
        listKeyPressed_ = true;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            listKeyPressed_ = false;
            choose(list_->currentRow());
            popup_->hide();
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonPress) {
        listKeyPressed_ = false;
    }
    return TZtBtnEdit::eventFilter(o, e);
}

void TZtComboEditBase::DropDown() {
    QPoint topLeft = mapToGlobal(QPoint(-2, height() - 2));
    list_->clear();
    list_->addItems(items_);
    list_->setFont(font());
    {
        const QSignalBlocker b(list_);
        list_->setCurrentRow(values_.indexOf(value_));
    }
    const int w = ZT_AutoWidth ? PopupAutoWidth(list_, items_, ZT_PopupMaxWidth) : width();
    int h = popup_->height();
    if (ZT_AutoHeight) {
        h = PopupListHeight(list_);
        // A ZT_PopupMaxHeight of 200 caps the height at 200; 0 or 500 leaves the cap at 300.
        h = std::min(h, (ZT_PopupMaxHeight > 0 && ZT_PopupMaxHeight < 300) ? ZT_PopupMaxHeight : 300);
    }
    // For an edit at y 1000 with height 24 and h 200, the popup would start at 1022 and pass a
    // screen bottom of 1079, so it moves up to 798.
    if (QScreen* s = screen())
        if (topLeft.y() + h > s->availableGeometry().bottom()) topLeft.ry() -= height() + h;
    popup_->setGeometry(QRect(topLeft, QSize(w, h)));
    opening_ = true; // the list's focus may move its current row
    popup_->show();
    list_->setFocus();
    opening_ = false;
    // Puts back the chosen row if taking the focus moved it, without counting as a choice.
    const QSignalBlocker b(list_);
    list_->setCurrentRow(values_.indexOf(value_));
}
