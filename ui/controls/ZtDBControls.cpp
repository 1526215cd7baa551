/*
 * Binds Qt widgets to one dataset field each through a field data link. A data change reaches the
 * widget by the link's onDataChange, which shows the field's value; a change by the user first
 * asks for edit mode through DuzenlemeyeGec and then marks the link as modified. In the controls
 * that handle focus-out, DoExit updates the record when the focus moves elsewhere in the program,
 * and onUpdateData carries the widget's value into the field. An exception on that way leaves the
 * focus event only after the widget class has finished its own part.
 */
#include "ui/controls/ZtDBControls.h"

#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "ui/controls/ZtBtnEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

void TZtDBKontrol::OdakGeriAl(QWidget* Control, const std::function<void()>& SelectAll) {
    // Selected now and again in the timer, because QLineEdit drops its selection when it loses the
    // focus.
    if (SelectAll) SelectAll();
    // the focus comes back once the focus change under way is over
    QPointer<QWidget> c = Control;
    // A zero timer fires from the event loop, after the running focus handlers; setFocus called
    // right here would compete with the change under way. With Control as context the timer dies
    // with the widget.
    QTimer::singleShot(0, Control, [c, SelectAll] {
        if (!c || !c->isVisible() || !c->isEnabled()) return;
        c->setFocus();
        if (SelectAll) SelectAll();
    });
}

bool TZtDBKontrol::DuzenlemeyeGec(QWidget* Control, db::FieldDataLink& Link) {
    if (Link.editing()) return Link.edit();
    // Taken before edit(), whose handlers may show the record anew and move the focus. For widgets
    // other than a QLineEdit only the focus is restored.
    const bool odakta = Control->hasFocus();
    auto* line = qobject_cast<QLineEdit*>(Control);
    const int cursor = line ? line->cursorPosition() : 0;
    const int selStart = line ? line->selectionStart() : -1, selLen = line ? line->selectionLength() : 0;
    const QString shown = line ? line->text() : QString();
    const bool on = Link.edit();
    if (odakta && !Control->hasFocus() && Control->isVisible() && Control->isEnabled())
        Control->setFocus(Qt::OtherFocusReason);
    // the record shown anew moved the cursor: back where the user typed
    if (line && odakta) {
        // The selection is put back only over the same text, so that the key typed still replaces
        // it: "12345" with "234" selected (start 1, length 3) and 9 typed gives "195". Over a
        // changed text the old range means nothing, so just the cursor returns.
        if (selStart >= 0 && line->text() == shown) line->setSelection(selStart, selLen);
        else line->setCursorPosition(cursor);
    }
    return on;
}

void TZtDBKontrol::OdakCikisi(QWidget* Control, const std::function<void()>& Write, const std::function<void()>& Base) {
    try {
        Write();
    } catch (...) {
        // QLineEdit emits editingFinished from its focus-out handler; with signals blocked no
        // listener acts on a value the field did not take.
        const QSignalBlocker sessiz(Control);
        Base();
        throw;
    }
    // Stands outside the try, so that an exception from Base itself does not run Base a second
    // time.
    Base();
}

void TZtDBKontrol::MetinKoy(QLineEdit* Edit, const QString& Metin) {
    // setText also clears the modified flag, the selection and the undo history, so an edit in one
    // of these states goes through it even when the text matches.
    if (!Edit->hasFocus() && !Edit->isModified() && !Edit->hasSelectedText() && Edit->text() == Metin) return;
    Edit->setText(Metin);
}

void TZtDBKontrol::KayitGuncelle(QWidget* Control, db::FieldDataLink& Link, const std::function<void()>& SelectAll) {
    try {
        Link.updateRecord();
    } catch (...) {
        // Queues the focus only; the exception still passes through OdakCikisi, which completes
        // the focus-out before the queued call runs.
        OdakGeriAl(Control, SelectAll);
        throw;
    }
}

namespace {
// A focus change inside the program (not to another window or a menu).
bool leavesControl(const QFocusEvent* e) {
    // Alt+Tab or an opened context menu thus leaves the typed value pending, while Tab or a click
    // on another control writes it.
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// Keys that change a text: printable characters, Backspace, Delete, paste, cut.
bool changesText(const QKeyEvent* e) {
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Delete) ||
        e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)
        return true;
    const QString t = e->text();
    // Return, Tab and Escape carry control characters, which are not printable, and arrow keys
    // carry no text, so none of them starts an edit.
    return !t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
}
} // namespace

// ---------------------------------------------------------------- TsDBEdit

TsDBEdit::TsDBEdit(QWidget* parent) : QLineEdit(parent) {
    FDataLink.onDataChange = [this] { DataChange(); };
    FDataLink.onUpdateData = [this] { UpdateData(); };
    // textEdited fires for the user's edits but not for setText, so showing a field value does not
    // mark the link as modified.
    connect(this, &QLineEdit::textEdited, this, [this] { FDataLink.modify(); });
}

void TsDBEdit::SetReadOnly(bool on) {
    FDataLink.setReadOnly(on);
    setReadOnly(on);
}

void TsDBEdit::DataChange() {
    db::Field* f = Field();
    if (!f) {
        MetinKoy(this, QString());
        return;
    }
    // a new length lays the text out again: only when it changes
    if (f->size() > 0 && f->isText() && maxLength() != f->size()) setMaxLength(f->size());
    // Both conditions count: a focused edit over a record that is merely browsed keeps the display
    // text.
    MetinKoy(this, hasFocus() && FDataLink.editing() ? f->text() : f->displayText());
}

void TsDBEdit::UpdateData() {
    if (db::Field* f = Field()) f->setText(text());
}

bool TsDBEdit::EditKey(QKeyEvent* e) {
    // Keys that change no text pass without asking for edit mode, so the cursor can move in a
    // browsed record.
    if (!changesText(e)) return true;
    if (!DuzenlemeyeGec(this, FDataLink)) return false;
    return true;
}

void TsDBEdit::keyPressEvent(QKeyEvent* e) {
    // Escape is used up here only while a change is pending; otherwise it goes on to QLineEdit and
    // may reach the dialog around it.
    if (e->key() == Qt::Key_Escape && FDataLink.isModified()) {
        FDataLink.reset();
        selectAll();
        e->accept();
        return;
    }
    if (!EditKey(e)) {
        // Accepted although dropped, since an ignored key event would travel on to the parent
        // widget.
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TsDBEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Swaps the display text for the edit text, except over a pending change, which setText would
    // overwrite.
    if (db::Field* f = Field(); f && !FDataLink.isModified() && FDataLink.editing()) setText(f->text());
}

void TsDBEdit::DoExit() {
    KayitGuncelle(this, FDataLink, [this] { selectAll(); });
    // Not reached when the update throws, so the refused text stays to be corrected. Qt has
    // already moved the focus when focusOutEvent runs, so DataChange finds hasFocus() false and
    // returns to the display text.
    if (!FDataLink.isModified()) DataChange();
}

void TsDBEdit::focusOutEvent(QFocusEvent* e) {
    // The reason is tested inside Write, so the widget's own focus-out handling runs for window
    // switches and menus too. Capturing by reference is enough, as both functions run before
    // OdakCikisi returns.
    OdakCikisi(
        this, [&] {
            if (leavesControl(e)) DoExit();
        },
        [&] { QLineEdit::focusOutEvent(e); });
}

// ---------------------------------------------------------------- TsDBMemo

TsDBMemo::TsDBMemo(QWidget* parent) : QPlainTextEdit(parent) {
    FDataLink.onDataChange = [this] {
        db::Field* f = Field();
        const QString t = f ? f->asString() : QString();
        // as MetinKoy: a memo that already shows the text, untouched, stays as it is
        if (!hasFocus() && !document()->isModified() && !textCursor().hasSelection() && toPlainText() == t) return;
        setPlainText(t);
    };
    FDataLink.onUpdateData = [this] {
        if (db::Field* f = Field()) f->setAsString(toPlainText());
    };
    // Follows readOnly() and not editing(): a memo over a browsed record must still accept the key
    // that starts the edit.
    FDataLink.onEditingChange = [this] { setReadOnly(FDataLink.readOnly()); };
}

void TsDBMemo::keyPressEvent(QKeyEvent* e) {
    // Return and Enter are named because their text is a control character that changesText turns
    // down, yet in a memo they insert a line.
    if (changesText(e) || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!DuzenlemeyeGec(this, FDataLink)) {
            e->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
        // Marked by hand after the key has taken effect; the memo's textChanged signal would also
        // fire for setPlainText when a record is shown.
        FDataLink.modify();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void TsDBMemo::insertFromMimeData(const QMimeData* source) {
    // Drops and the context menu's paste arrive here without a key event, so edit mode is asked
    // for again; on refusal nothing is inserted.
    if (!DuzenlemeyeGec(this, FDataLink)) return;
    QPlainTextEdit::insertFromMimeData(source);
    FDataLink.modify();
}

void TsDBMemo::DoExit() {
    KayitGuncelle(this, FDataLink, [this] { selectAll(); });
}

void TsDBMemo::focusOutEvent(QFocusEvent* e) {
    OdakCikisi(
        this, [&] {
            if (leavesControl(e)) DoExit();
        },
        [&] { QPlainTextEdit::focusOutEvent(e); });
}

// ---------------------------------------------------------------- TsDBComboBox

TsDBComboBox::TsDBComboBox(QWidget* parent) : QComboBox(parent) {
    FDataLink.onDataChange = [this] { DataChange(); };
    FDataLink.onUpdateData = [this] { UpdateData(); };
    connect(this, &QComboBox::activated, this, [this] { UserChange(); });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        // editTextChanged also fires for texts set by code. showing_ shuts out DataChange, and the
        // focus test shuts out other code that sets the text while the user is elsewhere.
        if (!showing_ && isEditable() && hasFocus()) FDataLink.modify();
    });
}

void TsDBComboBox::DataChange() {
    showing_ = true;
    db::Field* f = Field();
    const QString t = f ? f->text() : QString();
    // A text missing from a drop-down list gives index -1, so the box shows no choice rather than
    // a wrong one.
    if (isEditable()) setEditText(t);
    else setCurrentIndex(findText(t));
    showing_ = false;
}

void TsDBComboBox::UpdateData() {
    if (db::Field* f = Field()) f->setText(currentText());
}

void TsDBComboBox::UserChange() {
    if (!DuzenlemeyeGec(this, FDataLink)) {
        // By the time activated fires the box already shows the new item, so a refused edit has to
        // show the field's value again.
        DataChange();
        return;
    }
    FDataLink.modify();
}

void TsDBComboBox::keyPressEvent(QKeyEvent* e) {
    // A box without an edit line is not checked here; a choice from its list goes through
    // UserChange.
    if (isEditable() && changesText(e) && !DuzenlemeyeGec(this, FDataLink)) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void TsDBComboBox::DoExit() {
    KayitGuncelle(this, FDataLink, [this] {
        if (lineEdit()) lineEdit()->selectAll();
    });
}

void TsDBComboBox::focusOutEvent(QFocusEvent* e) {
    OdakCikisi(
        this, [&] {
            if (leavesControl(e)) DoExit();
        },
        [&] { QComboBox::focusOutEvent(e); });
}

// ---------------------------------------------------------------- TsDBRadioGroup

TsDBRadioGroup::TsDBRadioGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {
    new QVBoxLayout(this);
    FDataLink.onDataChange = [this] { DataChange(); };
    FDataLink.onUpdateData = [this] {
        if (db::Field* f = Field()) {
            // No checked button is stored as null, not as an empty text.
            if (ItemIndex() < 0) f->clear();
            else f->setText(Value());
        }
    };
    // A change of option toggles two buttons, the old one off and the new one on; reporting only
    // the second gives one signal per change.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) emit IndexDegisti(id);
    });
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (!DuzenlemeyeGec(this, FDataLink)) {
            DataChange();
            return;
        }
        // Starting the edit may have run DataChange, which checks the field's old option, so the
        // user's choice is set again before the link is marked.
        SetItemIndex(id);
        FDataLink.modify();
        emit Secildi(id);
    });
}

// The items stand in the number of columns the property "Columns" gives
// (one when unset), filled down each column first.
void TsDBRadioGroup::SetItems(const QStringList& items) {
    // buttons() returns a list of its own, so deleting while looping is fine; a deleted button
    // leaves both its group and its layout.
    for (QAbstractButton* b : group_->buttons()) delete b;
    items_ = items;
    // Read at this moment: setting "Columns" later has no effect until the items are set again.
    const int sutun = std::max(1, property("Columns").toInt());
    if (sutun > 1 && !qobject_cast<QGridLayout*>(layout())) {
        // A widget holds one layout at a time, so the old one must go before the grid can be
        // installed.
        delete layout();
        new QGridLayout(this);
    }
    // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, and item 3 lands in row 0, column
    // 1. With no items this is 0, but the loop that divides by it does not run.
    const int satir = (static_cast<int>(items.size()) + sutun - 1) / sutun;
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        if (auto* g = qobject_cast<QGridLayout*>(layout())) g->addWidget(b, i % satir, i / satir);
        else layout()->addWidget(b);
        // The button's id is its item index, which is what ItemIndex reads back from checkedId(),
        // with -1 for none.
        group_->addButton(b, i);
    }
    DataChange();
}

int TsDBRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TsDBRadioGroup::SetItemIndex(int i) {
    if (QAbstractButton* b = group_->button(i)) {
        b->setChecked(true);
        return;
    }
    const bool vardi = ItemIndex() >= 0;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons()) b->setChecked(false);
    group_->setExclusive(true);
    // The idToggled handler ignores buttons going off, so clearing is reported here, and only if
    // something was checked.
    if (vardi) emit IndexDegisti(-1);
}

QString TsDBRadioGroup::Value() const {
    const int i = ItemIndex();
    if (i < 0) return {};
    // Values may be shorter than the items; an item beyond its end stands for its own caption.
    // DataChange must match by the same rule.
    return i < Values.size() ? Values[i] : items_.value(i);
}

void TsDBRadioGroup::DataChange() {
    db::Field* f = Field();
    const QString t = f ? f->text() : QString();
    int hit = -1;
    for (int i = 0; i < items_.size() && hit < 0; ++i)
        if ((i < Values.size() ? Values[i] : items_[i]) == t) hit = i;
    // Without a field t is empty and could match an item whose value is empty, hence the extra
    // test. Among duplicate values the first item wins.
    SetItemIndex(f ? hit : -1);
}

void TsDBRadioGroup::DoExit() { KayitGuncelle(this, FDataLink, {}); }

// ---------------------------------------------------------------- TsDBText

TsDBText::TsDBText(QWidget* parent) : QLabel(parent) {
    FDataLink.onDataChange = [this] {
        db::Field* f = Field();
        setText(f ? f->displayText() : QString());
    };
}

// ---------------------------------------------------------------- TsDBCheckBox

TsDBCheckBox::TsDBCheckBox(QWidget* parent) : QCheckBox(parent) {
    FDataLink.onDataChange = [this] { DataChange(); };
    FDataLink.onUpdateData = [this] {
        db::Field* f = Field();
        if (!f) return;
        // A text field receives the first entry of the list: ValueChecked "E;Evet" writes "E",
        // though DataChange accepts either.
        if (f->dataType() == db::FieldType::Boolean) f->setAsBoolean(isChecked());
        else f->setText(isChecked() ? ValueChecked.section(QLatin1Char(';'), 0, 0)
                                    : ValueUnchecked.section(QLatin1Char(';'), 0, 0));
    };
}

void TsDBCheckBox::DataChange() {
    db::Field* f = Field();
    bool on = false;
    // ValueUnchecked is not consulted: null and every text outside ValueChecked show as unchecked.
    if (f && !f->isNull()) {
        if (f->dataType() == db::FieldType::Boolean) on = f->asBoolean();
        else
            for (const QString& v : ValueChecked.split(QLatin1Char(';')))
                if (f->text().compare(v, Qt::CaseInsensitive) == 0) on = true;
    }
    setChecked(on);
}

void TsDBCheckBox::nextCheckState() {
    // Asked before the base class flips the box, so a refused edit leaves the mark as it was.
    if (!DuzenlemeyeGec(this, FDataLink)) return;
    QCheckBox::nextCheckState();
    FDataLink.modify();
}

void TsDBCheckBox::DoExit() { KayitGuncelle(this, FDataLink, {}); }

void TsDBCheckBox::focusOutEvent(QFocusEvent* e) {
    OdakCikisi(
        this, [&] {
            if (leavesControl(e)) DoExit();
        },
        [&] { QCheckBox::focusOutEvent(e); });
}

// ---------------------------------------------------------------- TsDBDateEdit

std::function<QDate()> TsDBDateEdit::Bugun = [] { return QDate::currentDate(); };

TsDBDateEdit::TsDBDateEdit(QWidget* parent) : QLineEdit(parent) {
    // The mask keeps day, month and year at positions 0, 3 and 6, where TarihTamamla cuts them
    // out.
    setInputMask(QStringLiteral("99.99.9999;_"));
    FDataLink.onDataChange = [this] { DataChange(); };
    FDataLink.onUpdateData = [this] { UpdateData(); };
    connect(this, &QLineEdit::textEdited, this, [this] { FDataLink.modify(); });
    QAction* drop = addAction(QIcon::fromTheme(QStringLiteral("x-office-calendar")), QLineEdit::TrailingPosition);
    drop->setText(QStringLiteral("..."));
    connect(drop, &QAction::triggered, this, &TsDBDateEdit::DropDown);
}

namespace {
const QString kTarihBicimi = QStringLiteral("dd.MM.yyyy");
// The text a date edit shows for d; empty for no date.
QString tarihMetni(const QDate& d) { return d.isValid() ? d.toString(kTarihBicimi) : QString(); }
} // namespace

QDate TsDBDateEdit::Date() const { return QDate::fromString(text(), kTarihBicimi); }

void TsDBDateEdit::SetDate(const QDate& d) { setText(tarihMetni(d)); }

bool TsDBDateEdit::TarihTamamla() {
    // displayText() keeps the blanks as '_', while text() drops them and would shift the parts.
    // With today 12.03.2024, "5_.__.____" gives day 5 alone and becomes 05.03.2024.
    const QString t = displayText();
    auto part = [&](int from, int len) {
        QString p = t.mid(from, len);
        p.remove(QLatin1Char('_'));
        return p.trimmed();
    };
    const QString d = part(0, 2), m = part(3, 2), y = part(6, 4);
    if (d.isEmpty() && m.isEmpty() && y.isEmpty()) {
        setText(QString());
        return true;
    }
    const QDate today = Bugun();
    const int day = d.isEmpty() ? today.day() : d.toInt();
    const int month = m.isEmpty() ? today.month() : m.toInt();
    int year = today.year();
    if (!y.isEmpty()) {
        year = y.toInt();
        // Years of one or two digits: 5 becomes 2005, 49 becomes 2049, 50 becomes 1950.
        if (y.size() <= 2) year += year < 50 ? 2000 : 1900;
        else if (y.size() == 3) return false;
    }
    const QDate r(year, month, day);
    // Catches dates such as 31.02, and also a typed day 31 completed with a month of 30 days.
    if (!r.isValid()) return false;
    SetDate(r);
    return true;
}

bool TsDBDateEdit::CalendarOpen() const { return popup_ && popup_->isVisible(); }

void TsDBDateEdit::DropDown() {
    if (!popup_) {
        popup_ = new TZtPopupForm(this);
        popup_->FControl = this;
        auto* l = new QVBoxLayout(popup_);
        l->setContentsMargins(0, 0, 0, 0);
        calendar_ = new QCalendarWidget(popup_);
        l->addWidget(calendar_);
        connect(calendar_, &QCalendarWidget::activated, this, [this](const QDate& d) {
            // SetDate emits no textEdited, so the choice has to ask for edit mode and mark the
            // link itself.
            if (DuzenlemeyeGec(this, FDataLink)) {
                SetDate(d);
                FDataLink.modify();
            }
            popup_->hide();
            setFocus();
        });
    }
    if (Date().isValid()) calendar_->setSelectedDate(Date());
    popup_->adjustSize();
    popup_->move(mapToGlobal(QPoint(0, height())));
    // Shown before the calendar takes the focus: focusOutEvent then finds CalendarOpen() true and
    // does not run DoExit on a half-typed date.
    popup_->show();
    calendar_->setFocus();
}

void TsDBDateEdit::DataChange() {
    db::Field* f = Field();
    const QDate d = f && !f->isNull() ? f->asDate() : QDate();
    MetinKoy(this, tarihMetni(d));
}

void TsDBDateEdit::UpdateData() {
    db::Field* f = Field();
    if (!f) return;
    const QDate d = Date();
    // An empty text becomes null. DoExit has already refused impossible dates, which would
    // otherwise look the same here and clear the field.
    if (!d.isValid()) f->clear();
    else f->setAsDateTime(QDateTime(d, QTime(0, 0)));
}

void TsDBDateEdit::keyPressEvent(QKeyEvent* e) {
    // an edit without a field (a list's date filter) takes what is typed
    if (changesText(e) && Field() && !DuzenlemeyeGec(this, FDataLink)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TsDBDateEdit::DoExit() {
    // Must come before the record update, because UpdateData reads only a complete date.
    if (!TarihTamamla()) {
        const QString shown = displayText();
        OdakGeriAl(this, [this] { selectAll(); });
        throw db::Error(QStringLiteral("'%1' geçerli bir tarih değil").arg(shown));
    }
    KayitGuncelle(this, FDataLink, [this] { selectAll(); });
}

void TsDBDateEdit::focusOutEvent(QFocusEvent* e) {
    OdakCikisi(
        this, [&] {
            if (leavesControl(e) && !CalendarOpen()) DoExit();
        },
        [&] { QLineEdit::focusOutEvent(e); });
}
