/*
 * Formats numbers and dates by mask and compares or upper-cases text by Turkish rules. A number
 * mask is split at semicolons into sections, each analysed into a Section and cached per thread;
 * formatFloat() picks the section by the value's sign and zero, and formatSection() builds the
 * text. formatDateTime() instead reads its mask letter by letter on each call. Separators come
 * from a FormatSettings at formatting time and are not part of the cached masks, so changing them
 * needs no cache reset.
 */
#include "platform/db/Format.h"

#include <QHash>
#include <QLocale>
#include <memory>
#include <vector>
#include <cmath>

namespace db {

// One object shared by the whole process and handed out for changing; there is no lock around it.
FormatSettings& formatSettings() {
    static FormatSettings s;
    return s;
}

namespace {

// Splits a mask into sections at ";" outside quotes.
QStringList sections(const QString& mask) {
    QStringList r;
    QString cur;
    QChar q;
    for (QChar c : mask) {
        if (!q.isNull()) {
            // Quotes stay in the section, because analyse() needs them to tell literal text from
            // placeholders.
            cur += c;
            if (c == q) q = QChar();
        } else if (c == '"' || c == '\'') {
            q = c;
            cur += c;
        } else if (c == ';') {
            r << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last section is added even when empty, so the list has at least one entry and callers
    // may use the first unchecked.
    r << cur;
    return r;
}

QString groupDigits(const QString& digits, QChar sep) {
    QString r;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // Counts from the right end: with seven digits a separator goes before indexes 1 and 4, so
        // 1234567 groups as 1, 234 and 567.
        if (i > 0 && (n - i) % 3 == 0) r += sep;
        r += digits[i];
    }
    return r;
}

// A section of a number mask, analysed once.
struct Section {
    bool empty = true;
    bool literalOnly = false;  // no digit placeholder: the text without its quotes
    QString literal;
    int intZeros = 0, fracZeros = 0, fracHashes = 0;
    bool thousands = false;
    int expDigits = -1;  // digits of the exponent; -1 without one
    QChar expChar;
    bool expPlus = false;
    QString before, after;  // literals before the first and after the last placeholder
};

// Works in two passes. The first counts placeholders and finds where they begin and end; the
// second, which needs those bounds, collects the literal text before and after. For "#,##0.00" it
// finds one integer zero, grouping, and two fraction places that always print.
Section analyse(const QString& sec) {
    Section r;
    r.empty = sec.isEmpty();
    bool point = false, anyDigit = false;
    int expPos = -1;
    QChar q;
    int firstDigit = -1, lastDigit = -1;
    for (int i = 0; i < sec.size(); ++i) {
        QChar c = sec[i];
        if (!q.isNull()) { if (c == q) q = QChar(); continue; }
        if (c == '"' || c == '\'') { q = c; continue; }
        if (expPos >= 0) continue;
        // An E starts an exponent only when a sign follows; otherwise it is ordinary text.
        if ((c == 'E' || c == 'e') && i + 1 < sec.size() && (sec[i + 1] == '+' || sec[i + 1] == '-')) {
            expPos = i;
            continue;
        }
        if (c == '0' || c == '#') {
            anyDigit = true;
            if (firstDigit < 0) firstDigit = i;
            lastDigit = i;
            if (point) {
                ++r.fracHashes;  // all fraction places
                // For "0.0#" the last zero is at place 1 of 2, so one place is fixed and the
                // second is optional.
                if (c == '0') r.fracZeros = r.fracHashes;  // places up to the last "0" always print
            } else if (c == '0') {
                ++r.intZeros;
            }
        } else if (c == '.') {
            if (!point) { point = true; if (firstDigit < 0) firstDigit = i; lastDigit = i; }
        } else if (c == ',') {
            r.thousands = true;
        }
    }
    if (!anyDigit && !point) {
        r.literalOnly = true;
        for (QChar c : sec) if (c != '"' && c != '\'') r.literal += c;
        return r;
    }
    if (expPos >= 0) {
        r.expDigits = 0;
        for (int i = expPos + 2; i < sec.size() && sec[i] == '0'; ++i) ++r.expDigits;
        r.expChar = sec[expPos];
        r.expPlus = sec[expPos + 1] == '+';
    }
    q = QChar();
    for (int i = 0; i < sec.size(); ++i) {
        QChar c = sec[i];
        bool inside = i >= firstDigit && i <= (expPos >= 0 ? sec.size() - 1 : lastDigit);
        if (!q.isNull()) {
            if (c == q) { q = QChar(); continue; }
            (i < firstDigit ? r.before : r.after) += c;
            continue;
        }
        if (c == '"' || c == '\'') { q = c; continue; }
        if (inside) continue;
        if (expPos < 0 && (c == ',')) continue;
        (i < firstDigit ? r.before : r.after) += c;
    }
    return r;
}

// Works on the absolute value, so the caller or the section's own literals must supply a minus
// sign.
QString formatSection(const Section& sec, double value, const FormatSettings& fs) {
    if (sec.literalOnly) return sec.literal;
    const int decimals = sec.fracHashes;
    QString number;
    if (sec.expDigits >= 0) {
        // Example: 12345 with "0.00E+00" gives 1.23E+04 from Qt, which is split into mantissa 1.23
        // and exponent 4; the exponent is then padded to the mask's two digits and its plus sign
        // kept.
        QString e = QString::number(std::fabs(value), 'E', decimals);
        int ep = static_cast<int>(e.indexOf('E'));
        QString mant = e.left(ep);
        int ex = e.mid(ep + 1).toInt();
        mant.replace('.', fs.decimalSeparator);
        QString exs = QString::number(std::abs(ex)).rightJustified(sec.expDigits, '0');
        QString sign = ex < 0 ? QStringLiteral("-") : (sec.expPlus ? QStringLiteral("+") : QString());
        number = mant + sec.expChar + sign + exs;
    } else {
        QString t = QString::number(std::fabs(value), 'f', decimals);
        int dp = static_cast<int>(t.indexOf('.'));
        QString ip = dp < 0 ? t : t.left(dp);
        QString fp = dp < 0 ? QString() : t.mid(dp + 1);
        // Optional fraction digits drop trailing zeros.
        while (fp.size() > sec.fracZeros && fp.endsWith('0')) fp.chop(1);
        // Without a zero before the point, a lone integer 0 disappears: 0.5 with "#.##" prints
        // only the separator and the 5. Padding to the mask's zeros must come before grouping, or
        // the separators would be counted as digits.
        if (ip == "0" && sec.intZeros == 0) ip.clear();
        while (ip.size() < sec.intZeros) ip.prepend('0');
        if (sec.thousands) ip = groupDigits(ip, fs.thousandSeparator);
        number = ip;
        if (!fp.isEmpty()) number += fs.decimalSeparator + fp;
    }
    if (sec.before.isEmpty() && sec.after.isEmpty()) return number;
    return sec.before + number + sec.after;
}

struct Mask {
    std::vector<Section> secs;
    int decimals = 0;  // of the first section: rounding to them decides zero and sign
};

// Masks are few and used for every value shown: each is analysed once per thread.
const Mask& compiled(const QString& mask) {
    thread_local QHash<QString, std::shared_ptr<const Mask>> cache;
    if (auto it = cache.constFind(mask); it != cache.cend()) return **it;
    // Bounds the memory when masks keep varying; dropped masks are simply analysed again.
    if (cache.size() >= 512) cache.clear();
    auto m = std::make_shared<Mask>();
    const QStringList secs = sections(mask);
    for (const QString& s : secs) m->secs.push_back(analyse(s));
    const int dp = static_cast<int>(secs[0].indexOf('.'));
    if (dp >= 0)
        for (int i = dp + 1; i < secs[0].size() && (secs[0][i] == '0' || secs[0][i] == '#'); ++i) ++m->decimals;
    return **cache.insert(mask, std::move(m));
}

} // namespace

QString formatFloat(const QString& mask, double value) { return formatFloat(mask, value, formatSettings()); }

QString formatFloat(const QString& mask, double value, const FormatSettings& fs) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (mask.isEmpty()) {
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3.
        QString t = QString::number(value, 'g', 15);
        return t.replace('.', fs.decimalSeparator);
    }
    const Mask& m = compiled(mask);
    const auto& secs = m.secs;
    const double p = std::pow(10.0, m.decimals);
    // Sign and zero are judged after rounding to the places of the first section. With "0.00",
    // -0.001 counts as zero: it takes the third section if there is one, and otherwise prints
    // without a minus.
    double rounded = std::round(value * p) / p;
    if (rounded == 0 && secs.size() >= 3 && !secs[2].empty) return formatSection(secs[2], 0, fs);
    if (value < 0 && rounded != 0) {
        // The negative section brings its own sign: -5 with "0;(0)" prints (5). Without such a
        // section, the first one is used with a minus in front of everything, literals included.
        if (secs.size() >= 2 && !secs[1].empty) return formatSection(secs[1], value, fs);
        return '-' + formatSection(secs[0], value, fs);
    }
    return formatSection(secs[0], value, fs);
}

QString formatDateTime(const QString& mask, const QDateTime& dt) {
    const FormatSettings& fs = formatSettings();
    QString m = mask.isEmpty() ? QStringLiteral("c") : mask;
    // Month and day names are Turkish whatever the system's language is.
    QLocale tr(QLocale::Turkish, QLocale::Turkey);
    QString r;
    const QDate d = dt.date();
    const QTime t = dt.time();
    bool lastWasHour = false;
    auto count = [&](int i, QChar c) {
        int n = 0;
        while (i + n < m.size() && m[i + n].toLower() == c) ++n;
        return n;
    };
    bool ampm = m.contains(QLatin1String("am/pm"), Qt::CaseInsensitive);
    for (int i = 0; i < m.size();) {
        QChar c = m[i];
        QChar lc = c.toLower();
        if (c == '"' || c == '\'') {
            int j = static_cast<int>(m.indexOf(c, i + 1));
            if (j < 0) j = static_cast<int>(m.size());
            r += m.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        // Must be checked before the single letters, or the m in it would be read as a month.
        if (m.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            r += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        // The length of a run of equal letters selects the form: d gives 5, dd gives 05, ddd the
        // short day name, and four or more the long one.
        int n = count(i, lc);
        switch (lc.unicode()) {
        case 'c':
            r += formatDateTime(fs.shortDateFormat, dt);
            // Midnight is taken as "no time", so a pure date shows without 00:00:00.
            if (t != QTime(0, 0)) r += ' ' + formatDateTime(fs.longTimeFormat, dt);
            i += 1;
            continue;
        case 'y':
            r += n <= 2 ? QString::number(d.year() % 100).rightJustified(2, '0')
                        : QString::number(d.year()).rightJustified(4, '0');
            break;
        case 'm':
            // An m means minutes right after an hour and months otherwise: in "dd.mm hh:mm" the
            // first is the month, the second the minutes.
            if (lastWasHour && n <= 2) {
                r += n == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, '0');
            } else if (n == 1) r += QString::number(d.month());
            else if (n == 2) r += QString::number(d.month()).rightJustified(2, '0');
            else if (n == 3) r += tr.monthName(d.month(), QLocale::ShortFormat);
            else r += tr.monthName(d.month(), QLocale::LongFormat);
            break;
        case 'd':
            if (n == 1) r += QString::number(d.day());
            else if (n == 2) r += QString::number(d.day()).rightJustified(2, '0');
            else if (n == 3) r += tr.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else r += tr.dayName(d.dayOfWeek(), QLocale::LongFormat);
            break;
        case 'h': {
            int h = t.hour();
            // On the twelve-hour clock 0 and 12 both show as 12, and 13 shows as 1.
            if (ampm) { h %= 12; if (h == 0) h = 12; }
            r += n == 1 ? QString::number(h) : QString::number(h).rightJustified(2, '0');
            break;
        }
        case 'n': r += n == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, '0'); break;
        case 's': r += n == 1 ? QString::number(t.second()) : QString::number(t.second()).rightJustified(2, '0'); break;
        case 'z': r += n >= 3 ? QString::number(t.msec()).rightJustified(3, '0') : QString::number(t.msec()); break;
        case '/': r += fs.dateSeparator; n = 1; break;
        case ':': r += fs.timeSeparator; n = 1; break;
        default: r += c; n = 1; break;
        }
        // Colon, space and point keep the hour in mind, so the m in "hh:mm" still follows it;
        // other mask characters handled by the switch end that.
        if (lc == 'h') lastWasHour = true;
        else if (lc != ':' && lc != ' ' && lc != '.') lastWasHour = false;
        i += n;
    }
    return r;
}

QString upperTr(const QString& s) {
    QString r = s;
    for (QChar& c : r) {
        // Turkish pairs dotted i with dotted capital İ and dotless ı with I, while toUpper() alone
        // would turn i into I. Characters are replaced one for one, so the length stays the same.
        if (c == QChar('i')) c = QChar(0x130);
        else if (c == QChar(0x131)) c = QChar('I');
        else c = c.toUpper();
    }
    return r;
}

namespace {
// Sort weight of a letter in the Turkish alphabet: base letter order, accented after their base.
int weight(QChar c) {
    // Capital and small letter sit side by side, so half the index is the letter's rank: c has 2,
    // ç 3 and d 4. Other ASCII characters keep their code below 1000 and sort before the letters;
    // the remaining characters start above 2000 and sort after them.
    static const QString order = QStringLiteral("AaBbCcÇçDdEeFfGgĞğHhIıİiJjKkLlMmNnOoÖöPpQqRrSsŞşTtUuÜüVvWwXxYyZz");
    int p = static_cast<int>(order.indexOf(c));
    if (p >= 0) return 1000 + p;
    return c.unicode() < 128 ? c.unicode() : 2000 + c.unicode();
}
} // namespace

int compareTr(const QString& a, const QString& b, bool caseInsensitive) {
    const QString x = caseInsensitive ? upperTr(a) : a;
    const QString y = caseInsensitive ? upperTr(b) : b;
    const qsizetype n = std::min(x.size(), y.size());
    // Letters compare by alphabet first (case second), so "a" and "A" sort together.
    int caseDiff = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i] == y[i]) continue;
        int wx = weight(x[i]), wy = weight(y[i]);
        if (wx >= 1000 && wx < 2000 && wy >= 1000 && wy < 2000) {
            int bx = (wx - 1000) / 2, by = (wy - 1000) / 2;
            if (bx != by) return bx < by ? -1 : 1;
            // Only the first difference in case is remembered, and it counts only if letters and
            // length are otherwise equal: "ab" sorts before "Ac" because b precedes c, while "Ab"
            // and "ab" differ by case alone, capital first.
            if (!caseDiff) caseDiff = wx < wy ? -1 : 1;
            continue;
        }
        // At least one of the two is outside the alphabet, so the weights decide at once and an
        // earlier case difference no longer matters.
        return wx < wy ? -1 : 1;
    }
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return caseDiff;
}

} // namespace db
