/*
 * Edits a decimal number as text, offers a small drop-down calculator, and in a second class binds
 * the number to a database field. The value and an empty flag are the real state: showText derives
 * the text from them, and Commit alone reads typed text back, rounded to the set decimals. Typing
 * therefore changes only the text until Enter, loss of focus or the calculator's "=" commits it.
 * In the bound class the data link loads the state from the field and, when an update is due,
 * commits the text and writes it back.
 */
#include "ui/controls/JvCalcEdit.h"

#include "core/util/SayiYuvarla.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Format.h"
#include "ui/controls/ZtBtnEdit.h"
#include "ui/controls/ZtDBKontrol.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <cmath>

namespace {
// Every section's decimal part becomes exactly `decimals` zeros.
QString fixedDecimals(const QString& mask, int decimals) {
    // A mask may hold several sections, each rewritten on its own: with 2 decimals "#,##0.#;-0"
    // becomes "#,##0.00;-0.00". With 0 decimals the point goes too.
    QStringList sections = mask.split(QLatin1Char(';'));
    for (QString& s : sections) {
        const int dot = s.indexOf(QLatin1Char('.'));
        QString head = dot < 0 ? s : s.left(dot);
        QString tail;  // text after the digits (quoted suffixes)
        if (dot >= 0) {
            int i = dot + 1;
            while (i < s.size() && (s[i] == QLatin1Char('0') || s[i] == QLatin1Char('#'))) ++i;
            tail = s.mid(i);
        }
        s = head + (decimals > 0 ? QLatin1Char('.') + QString(decimals, QLatin1Char('0')) : QString()) + tail;
    }
    return sections.join(QLatin1Char(';'));
}
} // namespace

TJvCalcEdit::TJvCalcEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    button_ = addAction(QIcon::fromTheme(QStringLiteral("accessories-calculator")), QLineEdit::TrailingPosition);
    button_->setText(QStringLiteral("..."));
    connect(button_, &QAction::triggered, this, &TJvCalcEdit::DropDown);
    // textEdited comes only from the user's typing, so text set by code doesn't count as an edit.
    connect(this, &QLineEdit::textEdited, this, [this] { UserEdited(); });
    showText();
}

void TJvCalcEdit::SetValue(double v) {
    value_ = double(SayiYuvarla(v, decimals_));
    empty_ = false;
    showText();
    // Sent even when the number is unchanged, so a handler that sets this box again has to end the
    // recursion itself.
    emit ValueChanged();
}

void TJvCalcEdit::SetDecimalPlaces(int d) {
    decimals_ = std::max(0, d);
    // Digits lost here don't come back: 1.239 cut to 2 decimals stays 1.24 when 3 are allowed
    // again.
    value_ = double(SayiYuvarla(value_, decimals_));
    showText();
}
void TJvCalcEdit::SetDisplayFormat(const QString& f) {
    format_ = f;
    showText();
}
void TJvCalcEdit::SetZeroEmpty(bool on) {
    zeroEmpty_ = on;
    showText();
}
void TJvCalcEdit::SetDecimalPlacesAlwaysShown(bool on) {
    alwaysShown_ = on;
    showText();
}
void TJvCalcEdit::SetFormatOnEditing(bool on) {
    formatOnEditing_ = on;
    showText();
}
bool TJvCalcEdit::ShowButton() const { return button_->isVisible(); }
void TJvCalcEdit::SetShowButton(bool on) { button_->setVisible(on); }

void TJvCalcEdit::setHassasiyet(int decimalPlaces, const QString& displayFormat) {
    decimals_ = std::max(0, decimalPlaces);
    format_ = displayFormat;
    value_ = double(SayiYuvarla(value_, decimals_));
    showText();
}

QString TJvCalcEdit::FormatValue(double v, bool display) const {
    if (zeroEmpty_ && v == 0) return {};
    QString mask;
    if (display || formatOnEditing_) {
        // Without a format and with 2 decimals the mask is "0.##", or "0.00" when decimals are
        // always shown.
        mask = format_.isEmpty() ? QStringLiteral("0") + (decimals_ > 0 ? QLatin1Char('.') + QString(decimals_, QLatin1Char('#')) : QString())
                                 : format_;
        if (alwaysShown_) mask = fixedDecimals(mask, decimals_);
    } else {
        mask = QStringLiteral("0") +
               (decimals_ > 0 ? QLatin1Char('.') + QString(decimals_, QLatin1Char(alwaysShown_ ? '0' : '#')) : QString());
    }
    return db::formatFloat(mask, v);
}

double TJvCalcEdit::ParseText(const QString& t, bool* ok) {
    QString s = t.trimmed();
    s.remove(QLatin1Char(' '));
    const QChar dec = db::formatSettings().decimalSeparator, th = db::formatSettings().thousandSeparator;
    // Thousand separators go first. With "." for thousands and "," for decimals, "1.234,5" becomes
    // "1234,5" and then "1234.5"; the other order would lose the decimal point and give 12345.
    s.remove(th);
    s.replace(dec, QLatin1Char('.'));
    return s.toDouble(ok);
}

void TJvCalcEdit::showText() {
    TZtDBKontrol::MetinKoy(this, empty_ ? QString() : FormatValue(value_, !hasFocus()));
}

// Blank text becomes 0 with the empty flag set, and unreadable text such as "1-2" leaves the old
// number, which showText puts back. The result is true also when only the flag changed, as from 0
// to blank.
bool TJvCalcEdit::Commit() {
    const double was = value_;
    const bool wasEmpty = empty_;
    bool ok = false;
    const QString t = text().trimmed();
    if (t.isEmpty()) {
        value_ = 0;
        empty_ = true;
    } else {
        const double v = ParseText(t, &ok);
        if (ok) {
            value_ = double(SayiYuvarla(v, decimals_));
            empty_ = false;
        }
    }
    showText();
    emit ValueChanged();
    return value_ != was || empty_ != wasEmpty;
}

void TJvCalcEdit::Exit() {
    if (Commit()) emit ValueEntered();
}

void TJvCalcEdit::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    if (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier)) {
        DropDown();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !isReadOnly()) {
        // the entry is taken before the line edit reports it finished
        Exit();
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
        QChar c = t.at(0);
        // Either key gives the configured separator, so the keypad's point works where decimals
        // take a comma.
        if (c == QLatin1Char('.') || c == QLatin1Char(',')) c = db::formatSettings().decimalSeparator;
        if (!(c.isDigit() || c == db::formatSettings().decimalSeparator || c == QLatin1Char('-'))) {
            // Accepted without effect, so the rejected character doesn't travel on to the parent
            // widget.
            e->accept();
            return;
        }
        if (c != t.at(0)) {
            QKeyEvent k(e->type(), e->key(), e->modifiers(), QString(c));
            QLineEdit::keyPressEvent(&k);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TJvCalcEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // The box has the focus by now, so this redraw swaps the display format for the editing one.
    if (!isReadOnly()) showText();
}

void TJvCalcEdit::focusOutEvent(QFocusEvent* e) {
    // the value (and a bound field) is written before the line edit says
    // "editing finished", so its handlers compute from what the screen shows
    TZtDBKontrol::OdakCikisi(
        this,
        [&] {
            // Opening a popup or switching windows isn't leaving the box, so the entry stays
            // uncommitted.
            if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason && !isReadOnly())
                Exit();
        },
        [&] { QLineEdit::focusOutEvent(e); });
}

void TJvCalcEdit::DropDown() {
    if (isReadOnly()) return;
    // Built on first use and kept; each later opening only resets the calculation.
    if (!popup_) {
        popup_ = new TZtPopupForm(this);
        auto* g = new QGridLayout(popup_);
        g->setContentsMargins(2, 2, 2, 2);
        calcDisplay_ = new QLineEdit(popup_);
        calcDisplay_->setReadOnly(true);
        calcDisplay_->setAlignment(Qt::AlignRight);
        g->addWidget(calcDisplay_, 0, 0, 1, 4);
        const char* keys[] = {"7", "8", "9", "/", "4", "5", "6", "*", "1", "2", "3", "-", "0", ",", "=", "+", "C"};
        for (int i = 0; i < int(std::size(keys)); ++i) {
            auto* b = new QPushButton(QString::fromLatin1(keys[i]), popup_);
            // Clicking a key must not take the focus away.
            b->setFocusPolicy(Qt::NoFocus);
            g->addWidget(b, 1 + i / 4, i % 4);
            connect(b, &QPushButton::clicked, this, [this, k = QString::fromLatin1(keys[i])] { calcKey(k); });
        }
    }
    acc_ = 0;
    op_ = QChar();
    fresh_ = true;
    calcDisplay_->setText(FormatValue(value_, false).isEmpty() ? QStringLiteral("0") : FormatValue(value_, false));
    popup_->adjustSize();
    popup_->move(mapToGlobal(QPoint(width() - popup_->width(), height())));
    popup_->show();
}

// Works strictly from left to right, without precedence: 2 + 3 * 4 = shows 5 at "*" and ends with
// 20. While fresh_ is set, the next digit replaces the display instead of extending it.
void TJvCalcEdit::calcKey(const QString& k) {
    bool ok = false;
    const double shown = ParseText(calcDisplay_->text(), &ok);
    const QChar c = k.at(0);
    if (c.isDigit() || c == QLatin1Char(',')) {
        calcDisplay_->setText(fresh_ ? (c == QLatin1Char(',') ? QStringLiteral("0,") : k) : calcDisplay_->text() + k);
        fresh_ = false;
        return;
    }
    if (c == QLatin1Char('C')) {
        calcDisplay_->setText(QStringLiteral("0"));
        acc_ = 0;
        op_ = QChar();
        fresh_ = true;
        return;
    }
    double r = shown;
    // The pending operator is applied only when the next one arrives; dividing by zero gives 0.
    if (!op_.isNull()) {
        if (op_ == QLatin1Char('+')) r = acc_ + shown;
        else if (op_ == QLatin1Char('-')) r = acc_ - shown;
        else if (op_ == QLatin1Char('*')) r = acc_ * shown;
        else if (op_ == QLatin1Char('/')) r = shown == 0 ? 0 : acc_ / shown;
    }
    calcDisplay_->setText(db::formatFloat(QStringLiteral("0.##########"), r));
    fresh_ = true;
    if (c == QLatin1Char('=')) {
        op_ = QChar();
        popup_->hide();
        // Focus comes before the text, because gaining it redraws the old value and would
        // overwrite the result. setText doesn't emit textEdited, so UserEdited is called by hand.
        setFocus();
        setText(FormatValue(r, false).isEmpty() ? QStringLiteral("0") : FormatValue(r, false));
        UserEdited();
        Commit();
        return;
    }
    acc_ = r;
    op_ = c;
}

// ---------------------------------------------------------------- TJvDBCalcEdit

TJvDBCalcEdit::TJvDBCalcEdit(QWidget* parent) : TJvCalcEdit(parent) {
    FDataLink.onDataChange = [this] {
        db::Field* f = Field();
        // Set directly, so loading a record sends no ValueChanged, and a null field shows blank
        // instead of 0.
        empty_ = !f || f->isNull();
        value_ = empty_ ? 0 : f->asFloat();
        showText();
    };
    FDataLink.onUpdateData = [this] {
        db::Field* f = Field();
        if (!f) return;
        Commit();
        // A blank box writes null, not 0. ValueEntered follows the write, so its handlers find the
        // new value in the field.
        if (IsEmpty()) f->clear();
        else f->setAsFloat(Value());
        emit ValueEntered();
    };
}

void TJvDBCalcEdit::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    // Lists the keys that can alter the value, Alt+Down included because the calculator writes a
    // result. They are swallowed if the data can't enter edit mode; arrows and copying pass
    // freely.
    const bool changes = (!t.isEmpty() && t.at(0).isPrint()) || e->key() == Qt::Key_Backspace ||
                         e->key() == Qt::Key_Delete || e->matches(QKeySequence::Paste) ||
                         (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier));
    if (changes && !DuzenlemeyeGec(this, FDataLink)) {
        e->accept();
        return;
    }
    TJvCalcEdit::keyPressEvent(e);
}

void TJvDBCalcEdit::DoExit() {
    KayitGuncelle(this, FDataLink, [this] { selectAll(); });
}

// Unlike the base version, it doesn't signal ValueEntered itself; that comes from the link's
// update once the field is written.
void TJvDBCalcEdit::Exit() {
    Commit();
    DoExit();
}
