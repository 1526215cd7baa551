/*
 * Renders a cell value as text under a number format, with separators, names and currency symbol
 * from the default locale. CellText settles the format and its class once, then sends each value
 * down one of three paths: general text, date patterns or number patterns. For numbers,
 * signedFormat reduces the format to the section for the value's sign, and NumberPattern splits
 * that into prefix, digits and suffix; the result is kept per sign for later values. Dates are
 * first rewritten by dateRendering into the letters that formatDatePattern understands, with
 * computed parts put in quotes so that they are copied as they stand.
 */
#include "spreadsheet/XLSDisplay.h"

#include "spreadsheet/XLSFormats.h"
#include "platform/NumberRange.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <cmath>

namespace xls::display {

namespace {
// Built afresh on each call, so a changed default locale counts from the next call on. CellText
// and NumberPattern, however, hold on to what they have read from it.
QLocale loc() { return QLocale(); }
QString decimalSep() { return loc().decimalPoint(); }
QString groupSep() { return loc().groupSeparator(); }
QString currencyString() { return loc().currencySymbol(); }
int currencyDecimals() { return 2; }

// Position of the currency string as the locale writes positive amounts:
// 0 before, 1 after, 2 before with a blank, 3 after with a blank.
int currencyFormat() {
    // The layout is found by formatting 1 and looking for the symbol in the result. If the symbol
    // does not occur, at is -1 and the answer is 1.
    QString s = loc().toCurrencyString(1.0);
    QString sym = currencyString();
    if (sym.isEmpty()) return 0;
    qsizetype at = s.indexOf(sym);
    bool before = at == 0;
    bool blank = before ? (s.size() > sym.size() && s[sym.size()].isSpace())
                        : (at > 0 && s[at - 1].isSpace());
    return before ? (blank ? 2 : 0) : (blank ? 3 : 1);
}
// Picks the negative layout that keeps the symbol on the same side, with the minus in front. The
// numbers are the cases of the second switch in currencyDisplayFormat: positive layout 2 leads to
// 9, which is minus, symbol, blank, number.
int negativeCurrencyFormat() {
    switch (currencyFormat()) {
    case 0: return 1;
    case 1: return 5;
    case 2: return 9;
    default: return 8;
    }
}

// The locale's date separator: the first character of its short date format that is no letter.
QString dateSeparator() {
    for (QChar c : loc().dateFormat(QLocale::ShortFormat))
        if (!c.isLetter()) return QString(c);
    return "/";
}

// Cuts one leading [$...] part, so [$x]0.00 becomes 0.00. Without a closing bracket the text stays
// whole.
QString stripLocalePrefix(QString f) {
    if (f.startsWith("[$")) {
        qsizetype e = f.indexOf(']');
        if (e >= 0) f = f.mid(e + 1);
    }
    return f;
}

// Qt writes the month as M, while the patterns here use small letters: dd.MM.yyyy becomes
// dd.mm.yyyy.
QString shortDateFormat() {
    QString f = loc().dateFormat(QLocale::ShortFormat);
    QString out;
    for (QChar c : f) out += c == 'M' ? QChar('m') : c.toLower();
    return out;
}
// Minutes become n, since a plain m can mean the month in formatDatePattern. For example, h:mm AP
// turns into h:nn AM/PM.
QString shortTimeFormat() {
    QString f = loc().timeFormat(QLocale::ShortFormat);
    QString out;
    for (qsizetype i = 0; i < f.size(); ++i) {
        QChar c = f[i];
        if (c == 'H') out += 'h';
        else if (c == 'm') out += 'n';
        else if (c == 'A' || c == 'a') {
            out += "AM/PM";
            // Skips the P of AP, which the marker just written already covers.
            if (i + 1 < f.size() && (f[i + 1] == 'P' || f[i + 1] == 'p')) ++i;
        } else out += c;
    }
    return out;
}

// Builds the positive and negative sections, joined by a semicolon. The symbol is quoted so that
// NumberPattern takes its characters as literals, even a dot. With $ in front and ifmt 7 the
// result is "$"#,##0.00_;-"$"#,##0.00.
QString currencyDisplayFormat(int ifmt) {
    int dec = (ifmt == 5 || ifmt == 6 || ifmt == 41 || ifmt == 42) ? 0 : currencyDecimals();
    QString num = "#,##0";
    if (dec > 0) num += '.' + QString(dec, '0');
    QString cur = '"' + currencyString() + '"';
    QString pos;
    // The underscore that ends these layouts is turned into three blanks by signedFormat, so it
    // pads positive amounts.
    switch (currencyFormat()) {
    case 0: pos = cur + num + "_"; break;
    case 1: pos = num + cur + "_"; break;
    case 2: pos = cur + " " + num + "_"; break;
    default: pos = num + " " + cur + "_"; break;
    }
    int neg = negativeCurrencyFormat();
    bool parens = neg == 0 || neg == 4 || neg == 14 || neg == 15;
    if (parens && ifmt >= 41 && ifmt <= 44) pos = "_(" + pos + ")";
    QString n;
    switch (neg) {
    case 0: n = "(" + cur + num + ")"; break;
    case 1: n = "-" + cur + num; break;
    case 2: n = cur + "-" + num; break;
    case 3: n = cur + num + "-"; break;
    case 4: n = "(" + num + cur + ")"; break;
    case 5: n = "-" + num + cur; break;
    case 6: n = num + "-" + cur; break;
    case 7: n = num + cur + "-"; break;
    case 8: n = "-" + num + " " + cur; break;
    case 9: n = "-" + cur + " " + num; break;
    case 10: n = num + " " + cur + "-"; break;
    case 11: n = cur + " " + num + "-"; break;
    case 12: n = cur + " -" + num; break;
    case 13: n = num + "- " + cur; break;
    case 14: n = "(" + cur + " " + num + ")"; break;
    default: n = "(" + num + " " + cur + ")"; break;
    }
    if (parens) n = "(" + n + ")";
    return pos + ";" + n;
}

// Gives the fractional part of v as numerator/denominator, or an empty string if it is zero or
// rounds to a zero numerator. A fixed denominator is not reduced: 0.25 over 8 gives 2/8.
QString fractionText(double v, const QString& denominator) {
    double frac = std::fabs(v - std::trunc(v));
    if (frac == 0) return {};
    int den;
    if (denominator.contains('?')) {
        int maxDen = denominator == "??" ? 99 : denominator == "???" ? 999 : 9;
        double bestErr = frac * 2;
        den = 2;
        // Going down and accepting equal errors leaves the smallest of equally good denominators:
        // 0.5 matches 4/8, 3/6, 2/4 and finally 1/2.
        for (int d = maxDen; d >= 1; --d) {
            double num = std::nearbyint(frac * d);
            double err = std::fabs(frac - num / d);
            if (err <= bestErr) {
                bestErr = err;
                den = d;
            }
        }
    } else {
        den = denominator.toInt();
        if (den <= 0) return {};
    }
    long num = long(std::nearbyint(den * frac));
    if (num == 0) return {};
    return QString("%1/%2").arg(num).arg(den);
}

// What number rendering makes of a (non-empty) format for values of one sign:
// the section, the percent scale and the sign flip of a bracketed section.
struct SignedFormat {
    QString f;
    bool percent = false, negate = false;
};

// The steps depend on their order: the section is chosen first, then padding and escapes go, and
// last come leftover parentheses and leading brackets such as [Red].
SignedFormat signedFormat(QString f, bool nonNegative) {
    SignedFormat out;
    if (f.endsWith('%')) {
        f.replace("%", "\"%\"");
        out.percent = true;
    }
    if (nonNegative) {
        qsizetype s = f.indexOf(';');
        if (s >= 0) f = f.left(s);
    } else if (f.contains(';')) {
        // A negative value takes the second section where there is one. Parentheses there already
        // show the sign, so negate makes the number positive: -5 under 0;(0) gives (5).
        f = f.mid(f.indexOf(';') + 1);
        qsizetype s = f.indexOf(';');
        if (s >= 0) f = f.left(s);
        if (f.contains('(') && f.contains(')')) out.negate = true;
    }
    QString cur = currencyString();
    // Padding as wide as the currency symbol, an underscore before each of its characters, shrinks
    // to one blank. For the symbol kr that is _k_r.
    if (!cur.isEmpty()) {
        QString seq;
        for (QChar c : cur) seq += QString("_") + c;
        f.replace(seq, " ");
    }
    // These three pairs must go before the next line, which would turn their underscores into
    // blanks and leave the second character behind.
    f.remove("_-").remove("_(").remove("_)");
    f.replace("_", "   ");
    f.remove('\\').remove("-*").remove('*');
    f.replace("( (", "(");
    // Removes parentheses left without a partner by the cuts above.
    if (f.contains('(') && !f.contains(')')) f.remove('(');
    if (f.contains(')') && !f.contains('(')) f.remove(')');
    while (f.startsWith('[') && f.contains(']')) f = f.mid(f.indexOf(']') + 1);
    out.f = f;
    return out;
}

// A fraction's text put into the pattern in place of its "?/" part; v loses its fraction.
QString withFraction(QString f, double& v) {
    // For 2.5 and the format # ?/? the denominator is ?, the returned pattern is # "1/2" and v
    // becomes 2. The quotes stop NumberPattern from reading a 0 in the fraction as a digit place.
    qsizetype q = f.indexOf("?/");
    qsizetype end = f.indexOf(' ', q + 2);
    QString denominator = end < 0 ? f.mid(q + 2) : f.mid(q + 2, end - q - 2);
    QString ft = fractionText(v, denominator);
    f = f.left(q) + '"' + ft + '"' + (end < 0 ? QString() : f.mid(end));
    f.remove('?');
    // Cuts towards zero, so -2.5 leaves -2.
    v = v < 0 ? std::ceil(v) : std::floor(v);
    return f;
}

QString dateRendering(QString f, double v) {
    if (!num::dayCountFits(v)) return generalNumberText(v);  // no date: the number as it is
    qsizetype s = f.indexOf(';');
    if (s >= 0) f = f.left(s);
    // Unlike in signedFormat, padding becomes one blank here.
    f.replace("_-", " ").replace("_", " ");
    f.remove('\\').remove("-*").remove('*');
    // After a colon mm means minutes. In [h]:mm the hours turn into quoted text below, so
    // formatDatePattern would see no hour before mm and print the month.
    f.replace(":mm", ":nn");
    // A single z gives tenths of a second.
    f.replace(".0", ".z");
    // Day 0 is 30 December 1899, so the value 2 is 1 January 1900.
    QDate d = QDate(1899, 12, 30).addDays(qint64(std::floor(v)));
    // Five m stand for the month's first letter. It is put in here because formatDatePattern would
    // write the full name.
    if (f.contains("mmmmm")) f.replace("mmmmm", '"' + loc().monthName(d.month()).left(1) + '"');
    double frac = v - std::floor(v);
    long secs = long(std::nearbyint(frac * 86400));
    long days = long(std::floor(v));
    // Bracketed units count the whole time since day 0 instead of wrapping. For 1.5, days is 1 and
    // secs 43200, which gives 36 hours, 2160 minutes or 129600 seconds.
    f.replace("[h]", QString("\"%1\"").arg(days * 24 + secs / 3600));
    f.replace("[mm]", QString("\"%1\"").arg(days * 1440 + secs / 60));
    f.replace("[ss]", QString("\"%1\"").arg(days * 86400 + secs));
    return formatDatePattern(v, f);
}
} // namespace

// Fifteen significant digits hide binary rounding noise: the sum of 0.1 and 0.2 shows as 0.3.
QString generalNumberText(double v) {
    QLocale l = loc();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'g', 15);
}

// Sorts a format by the characters it contains. CellText acts on general, text and date; integer
// and double are drawn alike.
QString formatClass(const QString& format) {
    QString f = stripLocalePrefix(format);
    if (f.isEmpty() || f.compare("general", Qt::CaseInsensitive) == 0) return "general";
    if (f == "@") return "text";
    // Must come before the next test, because its 0 would otherwise make it a number format.
    if (f.compare("mm:ss.0", Qt::CaseInsensitive) == 0) return "date";
    if (!f.contains('#') && !f.contains('0')) return "date";
    if (f.contains(',') || f.contains('.')) return "double";
    return "integer";
}

// Goes by the number alone. Numbers outside these ranges, such as 23 to 36, give an empty string.
QString builtInFormatClass(int ifmt) {
    if (ifmt == 0) return "general";
    if ((ifmt >= 1 && ifmt <= 13) || (ifmt >= 37 && ifmt <= 44) || ifmt == 48) return "double";
    if ((ifmt >= 14 && ifmt <= 22) || (ifmt >= 45 && ifmt <= 47)) return "date";
    if (ifmt == 49) return "text";
    return {};
}

// Plain formats come from the built-in table, while those that depend on the locale are put
// together on each call. An unknown number gives an empty string, which formatClass takes as
// general.
QString builtInDisplayFormat(int ifmt) {
    static const TFormatStrings builtIn;
    auto text = [&](int f) {
        int p = builtIn.positionOfIfmt(quint16(f));
        return p < 0 ? QString() : builtIn.format(p).FormatString;
    };
    if ((ifmt >= 0 && ifmt <= 4) || (ifmt >= 9 && ifmt <= 13) || (ifmt >= 15 && ifmt <= 21) ||
        (ifmt >= 45 && ifmt <= 49)) {
        QString t = text(ifmt);
        if (ifmt >= 15 && ifmt <= 17) t.replace('-', dateSeparator());
        return t;
    }
    if (ifmt == 14) return shortDateFormat();
    if (ifmt == 22) return shortDateFormat() + " " + shortTimeFormat();
    if ((ifmt >= 5 && ifmt <= 8) || (ifmt >= 41 && ifmt <= 44)) return currencyDisplayFormat(ifmt);
    if (ifmt >= 37 && ifmt <= 40) {
        int dec = ifmt <= 38 ? 0 : currencyDecimals();
        QString num = "#,##0";
        if (dec) num += '.' + QString(dec, '0');
        int neg = negativeCurrencyFormat();
        bool parens = neg == 0 || neg == 4 || neg == 14 || neg == 15;
        // The negative section without parentheses carries no minus, since NumberPattern writes
        // one itself for a negative value.
        return parens ? "(" + num + "_);(" + num + ")" : num + "_;" + num;
    }
    return {};
}

// A given format text takes precedence over ifmt.
CellText::CellText(int ifmt, const QString& formatText) {
    QString f = formatText.isEmpty() ? builtInDisplayFormat(ifmt) : formatText;
    // Formats are few and values many: each format is classed once.
    struct Classed {
        QString stripped, cls;
    };
    // One cache per thread needs no lock. The key is the full format text, so locale-dependent
    // formats get new entries when the locale changes their text.
    thread_local QHash<QString, Classed> classed;
    auto it = classed.constFind(f);
    if (it == classed.constEnd()) {
        // Keeps the cache from growing without limit. It is emptied before the insert, so the
        // iterator in use stays valid.
        if (classed.size() > 256) classed.clear();
        const QString stripped = stripLocalePrefix(f);
        it = classed.insert(f, Classed{stripped, formatClass(stripped)});
    }
    format_ = it->stripped;
    cls_ = it->cls;
    // An empty format_ is the sign for operator() to use general().
    if (cls_ == "general" || cls_ == "text") format_.clear();
}

QString CellText::operator()(const XLSValue& value) {
    if (value.isEmpty() || value.isNull()) return {};
    if (value.isString()) return value.toText();
    if (value.isBool()) return value.toBool() ? "TRUE" : "FALSE";
    double v = value.toDouble();
    // A date value under a number format is still shown as a date, in the locale's short form.
    if (value.isDate() && cls_ != "date") return dateRendering(shortDateFormat(), v);
    if (cls_ == "date") return dateRendering(format_, v);
    if (format_.isEmpty()) return general(v);
    // Zero belongs to the positive section. Each section is prepared when its sign first occurs,
    // then reused.
    Section& sec = v >= 0 ? positive_ : negative_;
    if (!sec.ready) {
        const SignedFormat sf = signedFormat(format_, v >= 0);
        sec.percent = sf.percent;
        sec.negate = sf.negate;
        sec.fraction = sf.f.contains("?/");
        sec.format = sf.f;
        // A fraction section has no fixed pattern, as its literal text changes with the value.
        if (!sec.fraction) sec.pattern.emplace(sf.f);
        sec.ready = true;
    }
    // 0.25 under 0% becomes 25, and the quoted percent sign follows as suffix.
    if (sec.percent) v *= 100;
    if (sec.negate) v = -v;
    if (sec.fraction) return formatNumberPattern(v, withFraction(sec.format, v));
    return sec.pattern->text(v);
}

QString CellText::general(double v) {
    if (!generalLocale_) {
        generalLocale_.emplace(loc());
        generalLocale_->setNumberOptions(QLocale::OmitGroupSeparator);
    }
    // A whole number below 10^15 is its plain digits in 15 significant ones;
    // written straight where the locale's digits and minus sign are ASCII.
    if (v != 0 && std::fabs(v) < 1e15 && std::trunc(v) == v && asciiDigits()) return QString::number(qint64(v));
    // Zero comes here too, because the cast to qint64 would lose the sign of a negative zero.
    return generalLocale_->toString(v, 'g', 15);
}

// Tests the locale once; a negative asciiDigits_ means not yet tested. generalLocale_ must be set
// before the call, as general() does.
bool CellText::asciiDigits() {
    if (asciiDigits_ < 0)
        asciiDigits_ = generalLocale_->zeroDigit() == QLatin1String("0") &&
                       generalLocale_->negativeSign() == QLatin1String("-") &&
                       generalLocale_->toString(-12345.0, 'g', 15) == QLatin1String("-12345");
    return asciiDigits_ > 0;
}

// Prepares the format anew for one value. For many values of one format, keeping a CellText saves
// that work.
QString displayText(const XLSValue& value, int ifmt, const QString& formatText) {
    return CellText(ifmt, formatText)(value);
}

// ---------------------------------------------------------------- pattern formatters
NumberPattern::NumberPattern(const QString& pattern) {
    // Split into literal prefix, the digit part and literal suffix.
    QString digits;
    // The first literal after the digit part ends it, and later digit signs join the suffix: 0 0
    // has the digits 0 and a suffix of blank and 0. Quote marks are dropped.
    bool inQuote = false, seenDigits = false, afterDigits = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar c = pattern[i];
        if (c == '"') {
            inQuote = !inQuote;
            continue;
        }
        bool digitChar = !inQuote && (c == '0' || c == '#' || c == '.' || c == ',' ||
                                      ((c == 'E' || c == 'e') && i + 1 < pattern.size() &&
                                       (pattern[i + 1] == '+' || pattern[i + 1] == '-')));
        if (digitChar && !afterDigits) {
            seenDigits = true;
            digits += c;
            // An exponent is taken as a unit with its sign and zeros, so 0.00E+00 splits into 0.00
            // and E+00. text() relies on the sign being at expo_[1].
            if (c == 'E' || c == 'e') {
                digits += pattern[++i];
                while (i + 1 < pattern.size() && pattern[i + 1] == '0') digits += pattern[++i];
            }
            continue;
        }
        if (seenDigits) afterDigits = true;
        (seenDigits ? suffix_ : prefix_) += c;
    }
    hasDigits_ = !digits.isEmpty();
    QString mant = digits;
    qsizetype e = digits.indexOf('E');
    if (e < 0) e = digits.indexOf('e');
    if (e >= 0) {
        mant = digits.left(e);
        expo_ = digits.mid(e);
    }
    qsizetype dot = mant.indexOf('.');
    QString intPart = dot < 0 ? mant : mant.left(dot), decPart = dot < 0 ? QString() : mant.mid(dot + 1);
    // One comma anywhere in the whole part turns grouping on. Zeros set the minimum of digits,
    // while # adds places that may stay empty.
    group_ = intPart.contains(',');
    minInt_ = int(intPart.count('0'));
    intDigits_ = std::max(1, int(intPart.count('0') + intPart.count('#')));
    minDec_ = int(decPart.count('0'));
    maxDec_ = int(decPart.count('0') + decPart.count('#'));
    decimalSep_ = decimalSep();
    groupSep_ = groupSep();
}

QString NumberPattern::text(double v) const {
    // A pattern without digit places prints its literals and leaves the value out.
    if (!hasDigits_) return prefix_ + suffix_;
    bool neg = v < 0;
    double a = std::fabs(v);
    int exponent = 0;
    // Scales a to intDigits_ whole digits: 12345 under 0.00E+00 gives exponent 4 and 1.2345, shown
    // as 1.23E+04. Zero is left out because it has no logarithm.
    if (!expo_.isEmpty() && a != 0) {
        exponent = int(std::floor(std::log10(a))) - (intDigits_ - 1);
        a /= std::pow(10.0, exponent);
    }
    // The digits as views of one text: the whole part, then the decimals.
    const QString s = QString::number(a, 'f', maxDec_);
    // The views point into s, which must outlive them. QString::number writes a dot in any locale,
    // so the locale's separators are put in further down.
    QStringView ip = s, dp;
    const qsizetype sd = s.indexOf(u'.');
    if (sd >= 0) {
        ip = QStringView(s).first(sd);
        dp = QStringView(s).sliced(sd + 1);
    }
    while (dp.size() > minDec_ && dp.endsWith(u'0')) dp.chop(1);
    // Without a 0 in the whole part a lone zero disappears: 0.5 under #.00 gives .50 where the
    // decimal separator is a dot.
    if (ip == u"0" && minInt_ == 0) ip = {};
    // Pads on the left up to minInt_: 7 under 000 has two zeros and prints 007.
    const qsizetype zeros = std::max<qsizetype>(0, minInt_ - ip.size()), whole = zeros + ip.size();
    const bool grouped = group_ && whole > 3;
    auto nonZeroDigit = [](QStringView t) {
        for (QChar c : t)
            if (c.isDigit() && c != u'0') return true;
        return false;
    };
    // A value that rounds to zero loses its minus: -0.001 under 0.00 prints 0.00.
    const bool allZero = !nonZeroDigit(ip) && !nonZeroDigit(dp) && !(grouped && nonZeroDigit(groupSep_));
    QString out;
    out.reserve(prefix_.size() + whole * (1 + groupSep_.size()) + decimalSep_.size() + dp.size() + suffix_.size() + 8);
    out += prefix_;
    if (neg && !allZero) out += u'-';
    for (qsizetype i = 0; i < whole; ++i) {
        // Counts from the right: with seven digits the separator stands before i = 1 and i = 4, as
        // in 1,234,567.
        if (grouped && i > 0 && (whole - i) % 3 == 0) out += groupSep_;
        out += i < zeros ? QChar(u'0') : ip[i - zeros];
    }
    // When trailing zeros have used up the decimals, the separator goes too, so 3 under 0.##
    // prints 3.
    if (!dp.isEmpty()) {
        out += decimalSep_;
        out += dp;
    }
    // A plus is written for E+ but not for E-. The exponent is padded to the count of zeros, so 4
    // under E+00 becomes E+04.
    if (!expo_.isEmpty()) {
        const int expoZeros = int(expo_.count('0'));
        QString es = QString::number(std::abs(exponent)).rightJustified(expoZeros, '0');
        out += expo_.left(1) + (exponent < 0 ? "-" : (expo_[1] == '+' ? "+" : "")) + es;
    }
    out += suffix_;
    return out;
}

QString formatNumberPattern(double v, const QString& pattern) { return NumberPattern(pattern).text(v); }

// Reads the pattern in runs of the same letter, whose length picks the form. Day 5 is 5 for d and
// 05 for dd, while ddd and dddd give the short and full weekday name.
QString formatDatePattern(double days, const QString& pattern) {
    if (!num::dayCountFits(days)) return generalNumberText(days);
    QLocale l = loc();
    QDate d = QDate(1899, 12, 30).addDays(qint64(std::floor(days)));
    // Rounding down keeps the time of day positive before day 0 as well: -0.25 is 18:00 on the day
    // before.
    double frac = days - std::floor(days);
    qint64 ms = qint64(std::nearbyint(frac * 86400000.0));
    int h = int(ms / 3600000), mi = int(ms / 60000 % 60), se = int(ms / 1000 % 60), z = int(ms % 1000);
    // Found in advance, because the hour usually comes before the marker that decides between 12
    // and 24 hours.
    bool ampm = pattern.contains("AM/PM", Qt::CaseInsensitive);
    QString out;
    // Decides whether m or mm means minutes or the month.
    bool lastWasHour = false;
    auto run = [&](qsizetype i, QChar c) {
        qsizetype n = 0;
        while (i + n < pattern.size() && pattern[i + n].toLower() == c) ++n;
        return n;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        QChar c = pattern[i].toLower();
        if (pattern[i] == '"') {
            qsizetype e = pattern.indexOf('"', i + 1);
            // An unclosed quote runs to the end of the pattern.
            if (e < 0) e = pattern.size();
            out += pattern.mid(i + 1, e - i - 1);
            i = e + 1;
            continue;
        }
        // Must come before the run logic, which would take the M as a month or minute.
        if (pattern.mid(i, 5).compare("AM/PM", Qt::CaseInsensitive) == 0) {
            out += h < 12 ? "AM" : "PM";
            i += 5;
            continue;
        }
        qsizetype n = run(i, c);
        if (c == 'd') {
            out += n == 1 ? QString::number(d.day()) : n == 2 ? QString::number(d.day()).rightJustified(2, '0')
                 : n == 3 ? l.dayName(d.dayOfWeek(), QLocale::ShortFormat) : l.dayName(d.dayOfWeek());
        } else if (c == 'm' && lastWasHour && n <= 2) {
            out += n == 1 ? QString::number(mi) : QString::number(mi).rightJustified(2, '0');
        } else if (c == 'm') {
            out += n == 1 ? QString::number(d.month()) : n == 2 ? QString::number(d.month()).rightJustified(2, '0')
                 : n == 3 ? l.monthName(d.month(), QLocale::ShortFormat) : l.monthName(d.month());
        } else if (c == 'y') {
            out += n <= 2 ? QString::number(d.year() % 100).rightJustified(2, '0') : QString::number(d.year());
        } else if (c == 'h') {
            // On the 12-hour clock both 0 and 12 show as 12, and 13 as 1.
            int hh = ampm ? (h % 12 == 0 ? 12 : h % 12) : h;
            out += n == 1 ? QString::number(hh) : QString::number(hh).rightJustified(2, '0');
        } else if (c == 'n') {
            out += n == 1 ? QString::number(mi) : QString::number(mi).rightJustified(2, '0');
        } else if (c == 's') {
            out += n == 1 ? QString::number(se) : QString::number(se).rightJustified(2, '0');
        } else if (c == 'z') {
            // With 250 ms, zzz prints 250 and a single z prints 2.
            out += n >= 3 ? QString::number(z).rightJustified(3, '0') : QString::number(z / 100);
        } else if (c == '/') {
            out += dateSeparator();
        } else {
            out += pattern.mid(i, n);
        }
        // Blanks and colons leave the flag alone, so mm in h:mm still follows the hour. Another
        // letter clears it, so the m in h:mm d/m is the month.
        if (c.isLetter()) lastWasHour = c == 'h';
        i += n;
    }
    return out;
}

} // namespace xls::display
