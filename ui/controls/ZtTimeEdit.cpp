/*
 * Keeps a time of day purely as masked text, with no numeric copy beside it. Time parses the
 * fields at the fixed positions 0, 3 and 6, and SetTime writes them back. Changing the separator
 * or format therefore reads the time first, applies the new mask and then writes the time again.
 * Normalize tidies the text after each mask change and when focus leaves.
 */
#include "ui/controls/ZtTimeEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <cmath>

namespace {
QString two(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// "1 " -> "10", " 5" -> "05"; other fields unchanged.
QString complete(QString f) {
    if (f[0].isDigit() && f[1] == QLatin1Char(' ')) f[1] = QLatin1Char('0');
    else if (f[1].isDigit() && f[0] == QLatin1Char(' ')) f[0] = QLatin1Char('0');
    return f;
}
} // namespace

TZtTimeEdit::TZtTimeEdit(QWidget* parent) : QLineEdit(parent) { applyMask(); }

QString TZtTimeEdit::GetTanim() const { return QStringLiteral("Saat kutusu"); }

void TZtTimeEdit::applyMask() {
    // In a Qt mask "0" allows a digit without requiring it, and the character after ";" is shown
    // for blanks, as in "00:00;_".
    const QString f = QStringLiteral("00") + sep_ + QStringLiteral("00") +
                      (format_ == AtfSSDDSS ? sep_ + QStringLiteral("00") : QString());
    setInputMask(f + QStringLiteral(";") + maskChar_);
    Normalize();
}

void TZtTimeEdit::SetTimeSeperator(QChar c) {
    if (c == sep_) return;
    const double t = Time();
    sep_ = c;
    applyMask();
    SetTime(t);
}
void TZtTimeEdit::SetMaskChar(QChar c) {
    if (c == maskChar_) return;
    maskChar_ = c;
    applyMask();
}
void TZtTimeEdit::SetTimeFormat(TZtTimeFormat f) {
    if (f == format_) return;
    // Read while format_ still has its old value, since that decides whether seconds count.
    const double t = Time();
    format_ = f;
    applyMask();
    SetTime(t);
}

// Two characters of the shown text from pos (0-based); blanks as spaces.
QString TZtTimeEdit::field(int pos) const {
    // displayText keeps the blanks, so the positions hold; text() would drop them and shift the
    // later fields.
    QString f = displayText().mid(pos, 2).leftJustified(2, QLatin1Char(' '));
    for (QChar& c : f)
        if (!c.isDigit()) c = QLatin1Char(' ');
    return f;
}

double TZtTimeEdit::Time() const {
    const QString h = field(0);
    // A blank hour means no time, whatever the minutes contain.
    if (h == QLatin1String("  ")) return 1.0;
    auto num = [](const QString& s) {
        bool ok = false;
        const int v = s.trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    // 06:30 gives 23400 seconds, and 23400 / 86400 is about 0.2708.
    const int secs = num(h) * 3600 + num(field(3)) * 60 + (format_ == AtfSSDDSS ? num(field(6)) : 0);
    return secs / 86400.0;
}

void TZtTimeEdit::SetTime(double Value) {
    if (Value == 1.0) {
        setText(QString());
        return;
    }
    // Only the fraction counts, so a date part is ignored. A value such as 0.999999 rounds to
    // 86400 seconds, which the remainder turns into 00:00.
    const int secs = int(std::lround((Value - std::floor(Value)) * 86400)) % 86400;
    QString t = two(secs / 3600) + sep_ + two(secs / 60 % 60);
    if (format_ == AtfSSDDSS) t += sep_ + two(secs % 60);
    setText(t);
}

void TZtTimeEdit::Normalize() {
    QString h = complete(field(0)), m = QStringLiteral("  "), s = QStringLiteral("  ");
    // Comparing as text works because complete fields have two digits, and blanks sort before
    // digits.
    if (h > QLatin1String("23")) h = QStringLiteral("00");
    if (h != QLatin1String("  ")) {
        auto minute = [](QString f) {
            // A blank minute or second becomes 00 once there is an hour: "1" alone ends up as
            // 10:00.
            f = f == QLatin1String("  ") ? QStringLiteral("00") : complete(f);
            return f > QLatin1String("59") ? QStringLiteral("00") : f;
        };
        m = minute(field(3));
        if (format_ == AtfSSDDSS) s = minute(field(6));
    }
    if (h == QLatin1String("  ")) {
        setText(QString());
        return;
    }
    setText(h + sep_ + m + (format_ == AtfSSDDSS ? sep_ + s : QString()));
}

void TZtTimeEdit::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    // Keys without printable text, such as arrows or Backspace, go on to the base class.
    if (!t.isEmpty() && t.at(0).isPrint()) {
        const QChar c = t.at(0);
        if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(':'))) {
            e->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TZtTimeEdit::focusOutEvent(QFocusEvent* e) {
    // Done before the base class emits editingFinished, so its receivers see the final text.
    Normalize();
    QLineEdit::focusOutEvent(e);
}
