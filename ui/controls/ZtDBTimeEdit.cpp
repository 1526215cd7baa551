/*
 * Binds a time editor and a list editor to one dataset field through a data link. The link's
 * callbacks bring field values into the editor and write edited values back, while keys and value
 * changes first ask for edit mode through DuzenlemeyeGec. Leaving the control runs DoExit, which
 * hands the record update to KayitGuncelle. In the time editor a Time() of 1.0 stands for "no
 * value" in both directions.
 */
#include "ui/controls/ZtDBTimeEdit.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <cmath>

std::function<QDateTime()> TZtDBTimeEdit::Simdi = [] { return QDateTime::currentDateTime(); };

namespace {
// Switching windows or opening a popup is not leaving the control, so neither triggers the record
// update.
bool leaves(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}
// Day zero of the date arithmetic (a null timestamp's date).
const QDate kGunSifir(1899, 12, 30);
} // namespace

// ---------------------------------------------------------------- TZtDBTimeEdit

TZtDBTimeEdit::TZtDBTimeEdit(QWidget* parent) : TZtTimeEdit(parent) {
    // setReadOnly is the line edit's own flag and follows the dataset's edit state; SetReadOnly,
    // with a capital, sets the link's.
    setReadOnly(true);  // until the dataset edits
    FDataLink.onDataChange = [this] { DataChange(); };
    FDataLink.onEditingChange = [this] { setReadOnly(!FDataLink.editing()); };
    FDataLink.onUpdateData = [this] { UpdateData(); };
    connect(this, &QLineEdit::textEdited, this, [this] { FDataLink.modify(); });
}

void TZtDBTimeEdit::DataChange() {
    db::Field* f = Field();
    if (!f || f->isNull()) {
        // 1.0 lies outside the real times, which stay below one day, and UpdateData turns it back
        // into null.
        SetTime(1.0);
        return;
    }
    const QTime t = f->dataType() == db::FieldType::Time ? f->value().toTime() : f->asDateTime().time();
    // The time as a fraction of a day: 06:00 is 21600000 / 86400000 = 0.25.
    SetTime(QTime(0, 0).msecsTo(t) / 86400000.0);
}

void TZtDBTimeEdit::UpdateData() {
    db::Field* f = Field();
    if (!f) return;
    Normalize();
    bool digit = false;
    for (QChar c : displayText()) digit = digit || c.isDigit();
    if (!digit || Time() == 1.0) {
        f->clear();
        return;
    }
    // Rounds to whole seconds, so 0.25 gives 21600 and 06:00:00; the modulo turns a fraction that
    // rounds up to 86400 into midnight.
    const QTime t = QTime(0, 0).addSecs(int(std::lround(Time() * 86400)) % 86400);
    if (f->dataType() == db::FieldType::Time) {
        f->setValue(t);
        return;
    }
    // the date part stays: a null value has day zero
    const QDate day = f->isNull() ? kGunSifir : f->asDateTime().date();
    f->setAsDateTime(QDateTime(day, t));
}

void TZtDBTimeEdit::keyPressEvent(QKeyEvent* e) {
    const QString text = e->text();
    const QChar c = text.isEmpty() ? QChar() : text.at(0);
    if ((e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) ||
        (e->key() == Qt::Key_Insert && e->modifiers() == Qt::ShiftModifier)) {
        if (!ReadOnly()) DuzenlemeyeGec(this, FDataLink);
    } else if (e->key() == Qt::Key_Backspace || e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) ||
               c.isDigit()) {
        DuzenlemeyeGec(this, FDataLink);
    } else if (c == QLatin1Char('T') || c == QLatin1Char('t')) {
        // a read-only link stores nothing
        if (!ReadOnly() && DataSource() && DataSource()->dataSet() && DuzenlemeyeGec(this, FDataLink))
            if (db::Field* f = DataSource()->dataSet()->findField(DataField())) f->setAsDateTime(Simdi());
        // Accepted even when nothing was stored, so the letter never reaches the base editor as
        // text.
        e->accept();
        return;
    }
    TZtTimeEdit::keyPressEvent(e);
}

void TZtDBTimeEdit::DoExit() {
    Normalize();
    KayitGuncelle(this, FDataLink, [this] { selectAll(); });
}

void TZtDBTimeEdit::focusOutEvent(QFocusEvent* e) {
    OdakCikisi(
        this, [&] {
            if (leaves(e)) DoExit();
        },
        [&] { TZtTimeEdit::focusOutEvent(e); });
}

// ---------------------------------------------------------------- TZtDBComboEdit

TZtDBComboEdit::TZtDBComboEdit(QWidget* parent) : TZtComboEditBase(parent) {
    FDataLink.onDataChange = [this] { DataChange(); };
    FDataLink.onUpdateData = [this] {
        db::Field* f = Field();
        if (!f) return;
        const QString v = ZT_GetValue();
        if (v.trimmed().isEmpty()) f->clear();
        else f->setText(v);
    };
}

void TZtDBComboEdit::DataChange() {
    // The write in ValueChanged can come back here as a data change.
    if (writing_) return;
    db::Field* f = Field();
    ShowValue(f ? f->text() : QString());
}

void TZtDBComboEdit::BeforeValueChange() { DuzenlemeyeGec(this, FDataLink); }

void TZtDBComboEdit::ValueChanged() {
    const db::DataSet* ds = DataSource() ? DataSource()->dataSet() : nullptr;
    if (ds && ds->active()) {
        FDataLink.modify();
        writing_ = true;  // the shown text is not rebuilt by the write
        try {
            // Runs onUpdateData, which stores ZT_GetValue() or clears the field when that is
            // blank.
            FDataLink.updateRecord();
        } catch (...) {
            // Reset on failure too, otherwise DataChange would ignore later records. The rethrow
            // also skips the base ValueChanged.
            writing_ = false;
            throw;
        }
        writing_ = false;
    }
    TZtComboEditBase::ValueChanged();
}

void TZtDBComboEdit::DoExit() {
    KayitGuncelle(this, FDataLink, [this] { selectAll(); });
}

void TZtDBComboEdit::focusOutEvent(QFocusEvent* e) {
    OdakCikisi(
        this, [&] {
            if (leaves(e)) DoExit();
        },
        [&] { TZtComboEditBase::focusOutEvent(e); });
}
