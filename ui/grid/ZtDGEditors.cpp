/*
 * Decides which keys leave a cell editor and when an edited date is written to its field. Each
 * editor is a child of the grid's viewport. Its event() catches the Tab press, which Qt would use
 * to move the focus, and passes it to keyPressEvent like other keys. There ZtDGLeaveKey gets the
 * first look, and what it declines goes to the base control. While the calendar or the combo's
 * list is open, this step is skipped so the popup keeps its keys.
 */
#include "ui/grid/ZtDGEditors.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Error.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

// Returns true when the key is used up; on false the caller must pass it to its base class. Alt
// with Up or Down is declined, so it stays with the editor.
bool ZtDGLeaveKey(QWidget* Editor, TZTRXDBGrid* Grid, QKeyEvent* e, bool arrows, bool enterTab) {
    if (!Grid) return false;
    const int k = e->key();
    if (arrows && (k == Qt::Key_Up || k == Qt::Key_Down) && !(e->modifiers() & Qt::AltModifier)) {
        Grid->setFocus();
        // The grid gets a new key press without modifiers, so Shift+Down arrives as plain Down.
        QKeyEvent again(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(Grid, &again);
        return true;
    }
    if ((enterTab && (k == Qt::Key_Return || k == Qt::Key_Enter)) || k == Qt::Key_Tab) {
        (void)Editor;
        Grid->setFocus();  // leaving commits the value
        Grid->NextCell();
        return true;
    }
    return false;
}

namespace {
// Tab reaches the editor as a key press rather than moving the focus.
bool claimsTab(QEvent* e) {
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab;
}
} // namespace

TZtDGDateEdit::TZtDGDateEdit(TZTRXDBGrid* grid) : TsDBDateEdit(grid->viewport()), Grid(grid) {
    setObjectName(QStringLiteral("ZtDGDateEdit"));
}

void TZtDGDateEdit::DoExit() {
    db::Field* f = Field();
    // Checked before the editing test below, so a bad date is refused even when nothing would be
    // written. The exception leaves the field untouched.
    if (!TarihTamamla()) {
        OdakGeriAl(this, [this] { selectAll(); });
        throw db::Error(QStringLiteral("'%1' geçerli bir tarih değil").arg(displayText()));
    }
    // Without a change nothing is written, so merely passing through a cell doesn't touch the
    // record.
    if (!f || !f->dataSet().editing() || !FDataLink.isModified()) return;
    const QDate d = Date();
    // The date is stored with midnight as its time. A date that passed the check above but is not
    // valid here writes null.
    if (d.isValid()) f->setAsDateTime(QDateTime(d, QTime(0, 0)));
    else f->clear();
    FDataLink.reset();
}

void TZtDGDateEdit::keyPressEvent(QKeyEvent* e) {
    const bool leaving = !CalendarOpen() && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down ||
                                             e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
                                             e->key() == Qt::Key_Tab);
    if (leaving && !(e->modifiers() & Qt::AltModifier)) {
        // Completes the typed date before the focus moves, so the value is ready when leaving
        // commits it.
        TarihTamamla();
        if (ZtDGLeaveKey(this, Grid, e, true, true)) return;
    }
    TsDBDateEdit::keyPressEvent(e);
}

bool TZtDGDateEdit::event(QEvent* e) {
    if (claimsTab(e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return TsDBDateEdit::event(e);
}

TZtDGTimeEdit::TZtDGTimeEdit(TZTRXDBGrid* grid) : TZtDBTimeEdit(grid->viewport()), Grid(grid) {
    setObjectName(QStringLiteral("ZtDGTimeEdit"));
}

void TZtDGTimeEdit::keyPressEvent(QKeyEvent* e) {
    if (ZtDGLeaveKey(this, Grid, e, true, true)) return;
    TZtDBTimeEdit::keyPressEvent(e);
}

bool TZtDGTimeEdit::event(QEvent* e) {
    if (claimsTab(e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return TZtDBTimeEdit::event(e);
}

TZtDGCheckBox::TZtDGCheckBox(TZTRXDBGrid* grid) : TsDBCheckBox(grid->viewport()), Grid(grid) {
    setObjectName(QStringLiteral("ZtDGCheckBox"));
    ValueChecked = QStringLiteral("True");
    ValueUnchecked = QStringLiteral("False");
    // clicked comes from the user's clicks and not from setChecked(). With "Yes;No" the caption
    // turns to "Yes" when checked and "No" when unchecked; everything after the first ";" belongs
    // to the second.
    connect(this, &QCheckBox::clicked, this, [this] {
        if (Caption2.contains(QLatin1Char(';')))
            setText(isChecked() ? Caption2.section(QLatin1Char(';'), 0, 0) : Caption2.section(QLatin1Char(';'), 1));
    });
}

void TZtDGCheckBox::keyPressEvent(QKeyEvent* e) {
    if (ZtDGLeaveKey(this, Grid, e, true, true)) return;
    // Swallowed because Qt's buttons use these arrows to move the focus to a neighbouring button.
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
        e->accept();
        return;
    }
    TsDBCheckBox::keyPressEvent(e);
}

bool TZtDGCheckBox::event(QEvent* e) {
    if (claimsTab(e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return TsDBCheckBox::event(e);
}

TZtDGComboBox::TZtDGComboBox(TZTRXDBGrid* grid) : TZtDBComboBox(grid->viewport()), Grid(grid) {
    setObjectName(QStringLiteral("ZtDGComboBox"));
}

void TZtDGComboBox::keyPressEvent(QKeyEvent* e) {
    // With the list open, the arrows and Enter choose an entry instead of leaving the cell.
    const bool open = view() && view()->isVisible();
    if (!open && ZtDGLeaveKey(this, Grid, e, true, true)) return;
    TZtDBComboBox::keyPressEvent(e);
}

bool TZtDGComboBox::event(QEvent* e) {
    if (claimsTab(e)) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return TZtDBComboBox::event(e);
}
