/*
 * A line edit with a trailing button that keeps its text free of line breaks, and the popup frame
 * for drop-downs. Line breaks are removed both when pasting and whenever the text changes. Helpers
 * measure a popup list and fill its item and value lists from a dataset. The popup closes on
 * Escape and gives the focus back to its parent.
 */
#include "ui/controls/ZtBtnEdit.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QToolButton>

namespace {
QString withoutBreaks(QString t) {
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}
} // namespace

TZtBtnEdit::TZtBtnEdit(QWidget* parent) : QLineEdit(parent) {
    button_ = addAction(QIcon::fromTheme(QStringLiteral("go-down")), QLineEdit::TrailingPosition);
    button_->setText(QStringLiteral("..."));
    for (QToolButton* b : findChildren<QToolButton*>()) b->setCursor(Qt::PointingHandCursor);
    connect(button_, &QAction::triggered, this, &TZtBtnEdit::ButtonClick);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        // setText emits textChanged again, but the cleaned text fails this test, so the nesting
        // ends there.
        if (t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n'))) setText(withoutBreaks(t));
    });
}

QString TZtBtnEdit::GetTanim() const { return QStringLiteral("Düğmeli metin kutusu"); }

void TZtBtnEdit::SetButtonVisible(bool on) { button_->setVisible(on); }
bool TZtBtnEdit::ButtonVisible() const { return button_->isVisible(); }

int TZtBtnEdit::ButtonWidth() const {
    if (!button_->isVisible()) return 0;
    // The edit can hold other tool buttons, so the right one is recognised by its default action.
    for (QToolButton* b : findChildren<QToolButton*>())
        if (b->defaultAction() == button_) return b->width();
    return 0;
}

void ZtPasteText(QLineEdit& Edit, const QString& Clip) {
    const QString t = Edit.text();
    // Pasting replaces the selection, or inserts at the cursor. With "bc" selected in "abcd",
    // pasting "X", a line break and "Y" gives "aXYd" with the cursor at 3.
    const int start = Edit.hasSelectedText() ? Edit.selectionStart() : Edit.cursorPosition();
    const int len = Edit.hasSelectedText() ? Edit.selectedText().size() : 0;
    const QString clip = withoutBreaks(Clip);
    Edit.setText(withoutBreaks(t.left(start) + clip + t.mid(start + len)));
    Edit.setCursorPosition(start + clip.size());
}

void TZtBtnEdit::PasteText(const QString& Clip) {
    // setText ignores the read-only state, so it has to be checked here.
    if (!isReadOnly()) ZtPasteText(*this, Clip);
}

int TZtBtnEdit::PopupAutoWidth(const QListWidget* list, const QStringList& items, int maxWidth) const {
    const QFontMetrics fm(list->font());
    // Starts from the edit's own width, so only maxWidth can make the list narrower. For an edit
    // of 100 and a longest text of 150 the result is 180, or 160 with maxWidth 160; 0 means no
    // limit.
    int w = width();
    for (const QString& t : items) w = std::max(w, fm.horizontalAdvance(t) + 30);
    return maxWidth > 0 ? std::min(w, maxWidth) : w;
}

int TZtBtnEdit::PopupListHeight(const QListWidget* list) {
    int h = 10;
    for (int i = 0; i < list->count(); ++i) h += list->sizeHintForRow(i);
    return h;
}

void TZtBtnEdit::ReadItems(db::DataSet& Query, const QString& ItemsField, const QString& ValuesField,
                           QStringList& Items, QStringList& Values) {
    Items.clear();
    Values.clear();
    // Moves the dataset's own cursor and leaves it at the end. Both lists grow together, so one
    // index fits both.
    for (Query.first(); !Query.eof(); Query.next()) {
        Items << Query.fieldByName(ItemsField).asString();
        Values << Query.fieldByName(ValuesField).asString();
    }
}

void TZtBtnEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Focus by keyboard selects the whole text; a mouse press keeps the cursor where the user
    // clicked.
    if (e->reason() != Qt::MouseFocusReason && !(QApplication::mouseButtons() & Qt::LeftButton)) selectAll();
}

void TZtBtnEdit::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteText(QApplication::clipboard()->text());
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
    // QLineEdit leaves Enter unaccepted; accepting it keeps the key from reaching the parent,
    // where a dialog would press its default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) e->accept();
}

TZtPopupForm::TZtPopupForm(QWidget* parent) : QFrame(parent, Qt::Popup) {
    setFrameShape(QFrame::Box);
    setObjectName(QStringLiteral("ZtPopupForm"));
    setWindowTitle(QStringLiteral("ZtPopupForm"));
    resize(513, 279);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    FControl = parent;
}

void TZtPopupForm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        if (isVisible()) {
            // Closed first, since an open popup holds the keyboard.
            close();
            if (FControl) FControl->setFocus();
        }
        return;
    }
    QFrame::keyPressEvent(e);
}
