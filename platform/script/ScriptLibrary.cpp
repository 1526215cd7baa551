// The standard routines of the language: strings, numbers, conversions,
// Format, exceptions, TObject, dates and times, and (a group of its own)
// files and folders.
#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptNodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace pscript {

namespace {

using A = Value* const*;
QString S(A a, int i) { return toStr(*a[i]); }
qint64 I(A a, int i) { return toInt(*a[i]); }
long double F(A a, int i) { return toFloat(*a[i]); }
Value str(const QString& s) { return Value::fromStr(s); }
Value num(qint64 v) { return Value::fromInt(v); }
Value flt(long double v) { return Value::fromFloat(v); }
Value boolean(bool v) { return Value::fromBool(v); }

// Where Qt is built with ICU, case mapping through this locale turns i into İ and ı into I, which
// the plain Unicode mapping does not. The Ansi routines depend on it. The object is built once, on
// first use.
const QLocale& turkish() {
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

// Being noreturn lets a routine such as StrToBool end with this call and no return statement. The
// text in what holds Turkish letters, so it is decoded as UTF-8.
[[noreturn]] void convErr(const QString& s, const char* what) {
    fail(QStringLiteral("'%1' geçerli bir %2 değil").arg(s, QString::fromUtf8(what)), QStringLiteral("EConvertError"));
}

// A width, precision or count from the script, held to the text cap before
// anything of that size is made.
void capText(qint64 n, qint64 cap) {
    // A length equal to the cap still passes, and so does a negative one, which callers deal with
    // themselves. The error is built by hand because fatal has to be set on it.
    if (n > cap) {
        RunError e;
        e.message = QStringLiteral("Betik durduruldu: metin boyu sınırı aşıldı.");
        e.fatal = true;
        throw e;
    }
}

// Turns a NaN or an infinity into a script error, so that an overflow in Exp or Power does not
// travel on as a value.
long double checked(long double v) {
    if (!std::isfinite(v)) fail(QStringLiteral("Geçersiz kayan noktalı işlem"), QStringLiteral("EInvalidOp"));
    return v;
}

// A separator goes before a digit when the number of digits left is a multiple of three: 1234567
// gets one before the 2 (six left) and one before the 5 (three left). The input must be bare
// digits, because a minus sign would be counted as a digit and -123 would get a separator after
// its sign.
QString groupDigits(const QString& digits) {
    QString r;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += numberFormat().thousands;
        r += digits.at(i);
    }
    return r;
}

// fixed notation with the program's separators
QString fixed(long double v, int decimals, bool thousands) {
    // A negative count means no decimals and anything above 18 is cut to 18, so callers may pass
    // on a count from the script without limiting it first.
    if (decimals < 0) decimals = 0;
    if (decimals > 18) decimals = 18;
    // QString::number writes a point whatever the locale, so the text can be split at the point
    // and put together again with the separators from numberFormat. The value passes through
    // double here, which limits its precision to that of a double.
    QString t = QString::number(static_cast<double>(v), 'f', decimals);
    bool neg = t.startsWith(QLatin1Char('-'));
    // The sign comes off before grouping, since groupDigits counts characters, and goes back on at
    // the end.
    if (neg) t.remove(0, 1);
    QString ip = t.section(QLatin1Char('.'), 0, 0), fp = t.section(QLatin1Char('.'), 1);
    if (thousands) ip = groupDigits(ip);
    QString r = ip;
    if (decimals > 0) r += numberFormat().decimal + fp;
    // A value that rounds to zero loses its minus: -0.004 with two decimals comes back from
    // QString::number as -0.00 and is returned as plain zero with two decimals.
    bool allZero = true;
    for (QChar c : t)
        if (c.isDigit() && c != QLatin1Char('0')) allZero = false;
    if (neg && !allZero) r.prepend(QLatin1Char('-'));
    return r;
}

} // namespace

// Picks the section that fits the value, boils its mask down to a few counts and flags, then
// formats with fixed and trims or pads the digits to suit. The mask #,##0.00 gives one integer
// zero, two decimal zeros and grouping, so with a dot for thousands and a comma for decimals
// 1234.5 becomes 1.234,50.
QString formatFloatText(const QString& fmtIn, long double v) {
    // sections: positive;negative;zero
    QStringList sections;
    {
        // Splits at semicolons outside quotes; q holds the open quote character and is null
        // outside quotes. The quotes stay in the section text because the mask loop further down
        // needs them to tell literals from digit places.
        QString cur;
        QChar q;
        for (QChar c : fmtIn) {
            if (!q.isNull()) {
                if (c == q) q = QChar();
                cur += c;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                q = c;
                cur += c;
            } else if (c == QLatin1Char(';')) {
                sections << cur;
                cur.clear();
            } else cur += c;
        }
        sections << cur;
    }
    QString fmt = sections.value(0);
    bool negSection = false;
    // The negative section supplies its own sign, so the value is negated before formatting: 0;(0)
    // turns -5 into (5). An empty or absent section falls back to the first one, and there the
    // minus is kept.
    if (v < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        fmt = sections[1];
        negSection = true;
    } else if (v == 0 && sections.size() > 2 && !sections[2].isEmpty()) {
        fmt = sections[2];
    }
    // With no mask to follow, the number gets its ordinary text form.
    if (fmt.isEmpty()) return floatToStr(v);
    // read the mask
    int intZeros = 0, decZeros = 0, decHashes = 0;
    bool thousands = false, point = false, sci = false;
    QString prefix, suffix;
    bool inNumber = false, after = false;
    // The loop has three states: before the number, inside it and after it. Literals go to prefix
    // before it and to suffix behind it. Once the number has ended, a further 0 or # is ordinary
    // suffix text. A # before the point adds to no count, since integer digits are written in full
    // anyway; a comma anywhere in the number turns grouping on.
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quote that is never closed takes the rest of the mask as its literal, and i is
            // then moved to the end so that the loop stops.
            const int e = static_cast<int>(fmt.indexOf(c, i + 1));
            const QString lit = fmt.mid(i + 1, (e < 0 ? fmt.size() : e) - i - 1);
            (inNumber || after ? suffix : prefix) += lit;
            if (inNumber) after = true, inNumber = false;
            i = e < 0 ? static_cast<int>(fmt.size()) : e;
            continue;
        }
        if (!after && (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.'))) {
            inNumber = true;
            if (c == QLatin1Char('.')) point = true;
            else if (c == QLatin1Char(',')) thousands = true;
            else if (point) (c == QLatin1Char('0') ? decZeros : decHashes)++;
            else if (c == QLatin1Char('0')) ++intZeros;
            continue;
        }
        // E counts as an exponent mark only inside the number; elsewhere it is a literal letter.
        // The sign and zeros behind it are skipped so that they do not end up as decimal places or
        // suffix text. They do not shape the exponent, which keeps the form QString::number gives
        // it.
        if (inNumber && (c == QLatin1Char('E') || c == QLatin1Char('e'))) {
            sci = true;
            while (i + 1 < fmt.size() && (fmt.at(i + 1) == QLatin1Char('+') || fmt.at(i + 1) == QLatin1Char('-') ||
                                          fmt.at(i + 1) == QLatin1Char('0')))
                ++i;
            continue;
        }
        if (inNumber) after = true, inNumber = false;
        (after ? suffix : prefix) += c;
    }
    long double a = negSection ? -v : v;
    if (sci) {
        QString t = QString::number(static_cast<double>(a), 'E', decZeros + decHashes);
        t.replace(QLatin1Char('.'), numberFormat().decimal);
        return prefix + t + suffix;
    }
    // Rounds to the most decimals the mask allows, then strips trailing zeros down to the number
    // of 0 places: 0.0## turns 2.5 into 2.500 and then into 2.5 with the program's decimal
    // separator. Grouping is left off in this call because zero padding has to come first.
    QString t = fixed(a, decZeros + decHashes, false);
    const bool neg = t.startsWith(QLatin1Char('-'));
    if (neg) t.remove(0, 1);
    QString ip = t.section(numberFormat().decimal, 0, 0), fp = t.section(numberFormat().decimal, 1);
    while (fp.size() > decZeros && fp.endsWith(QLatin1Char('0'))) fp.chop(1);
    // Without a 0 before the point, a lone integer zero is dropped, so #.00 shows 0.5 as the
    // separator followed by 50.
    if (ip == QLatin1String("0") && intZeros == 0) ip.clear();
    while (ip.size() < intZeros) ip.prepend(QLatin1Char('0'));
    // Grouping runs after the padding so that the added zeros are grouped as well: 0,000 pads 5 to
    // 0005, and the separator then goes before the last three digits.
    if (thousands) ip = groupDigits(ip);
    QString r = ip;
    if (!fp.isEmpty()) r += numberFormat().decimal + fp;
    // The mask # with the value 0 leaves neither integer nor decimal digits; a single 0 is shown
    // rather than nothing.
    if (r.isEmpty()) r = QStringLiteral("0");
    // The minus stands before the prefix, not next to the digits: a mask with the prefix TL and a
    // space shows -5 as -TL 5.
    return (neg ? QStringLiteral("-") : QString()) + prefix + r + suffix;
}

// Reads fields of the form %[index:][-][width][.precision]type. next is the running argument. An
// index moves it for good, so after %1:s the following plain field takes argument 2, counted from
// 0. Any malformed field, or one without an argument, raises EConvertError.
QString formatText(const QString& fmt, const std::vector<Value>& args, qint64 maxText) {
    QString r;
    size_t next = 0;
    for (int i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt.at(i);
        if (c != QLatin1Char('%')) {
            r += c;
            continue;
        }
        if (i + 1 < fmt.size() && fmt.at(i + 1) == QLatin1Char('%')) {
            r += QLatin1Char('%');
            ++i;
            continue;
        }
        int j = i + 1;
        // Reads one number at j, either from digits or, for a star, from the next argument, and
        // moves j past it. It returns false with j unmoved when neither is there. A negative star
        // value becomes -1, the same as not given. The cap is tested on the 64-bit value before it
        // is narrowed to int.
        auto number = [&](int& out) -> bool {
            if (j < fmt.size() && fmt.at(j) == QLatin1Char('*')) {
                if (next >= args.size()) fail(QStringLiteral("Biçim metni hatalı: %1").arg(fmt), QStringLiteral("EConvertError"));
                const qint64 n = toInt(args[next++]);
                capText(n, maxText);
                out = n < 0 ? -1 : static_cast<int>(n);
                ++j;
                return true;
            }
            int s = j;
            while (j < fmt.size() && fmt.at(j).isDigit()) ++j;
            if (s == j) return false;
            bool ok = false;
            const qint64 n = fmt.mid(s, j - s).toLongLong(&ok);
            // A run of digits too long for 64 bits fails to convert and would read as 0. Counting
            // it as the largest Int64 puts it over the cap instead.
            capText(ok ? n : std::numeric_limits<qint64>::max(), maxText);
            out = static_cast<int>(n);
            return true;
        };
        int width = -1, prec = -1, idx = -1;
        bool left = false;
        {
            // Digits after the percent sign are an index only if a colon follows, which is known
            // only after reading them. For %5d no colon is found, so j goes back and the 5 is read
            // again as the width.
            const int save = j;
            int n = 0;
            if (number(n) && j < fmt.size() && fmt.at(j) == QLatin1Char(':')) {
                idx = n;
                ++j;
            } else j = save;
        }
        if (j < fmt.size() && fmt.at(j) == QLatin1Char('-')) {
            left = true;
            ++j;
        }
        number(width);
        if (j < fmt.size() && fmt.at(j) == QLatin1Char('.')) {
            ++j;
            // A dot with no digits means precision 0, which differs from -1, no precision at all:
            // %.0f and %.f show no decimals, while %f shows two.
            if (!number(prec)) prec = 0;
        }
        // The text ended before a type letter, as in %5. This must be tested before the letter is
        // read, or fmt.at would run past the end.
        if (j >= fmt.size()) fail(QStringLiteral("Biçim metni hatalı: %1").arg(fmt), QStringLiteral("EConvertError"));
        const QChar type = fmt.at(j).toLower();
        // Setting next before the range test means that an index beyond the list is caught by the
        // same check as a list that is too short.
        if (idx >= 0) next = static_cast<size_t>(idx);
        if (next >= args.size()) fail(QStringLiteral("Biçim metni hatalı: %1").arg(fmt), QStringLiteral("EConvertError"));
        const Value& v = args[next++];
        QString t;
        switch (type.unicode()) {
        case 'd':
        case 'u': {
            // No conversion is tried: a float given to %d is an error, even when it is a whole
            // number.
            if (v.k != VK::Int && v.k != VK::Bool) fail(QStringLiteral("Biçim metni hatalı: %1").arg(fmt), QStringLiteral("EConvertError"));
            const qint64 x = toInt(v);
            // The magnitude is taken in unsigned arithmetic because the lowest Int64 has no
            // positive counterpart, and plain negation would overflow.
            t = QString::number(x < 0 ? 0 - static_cast<quint64>(x) : static_cast<quint64>(x));
            // Zeros are added before the sign is put on, so the precision counts digits alone:
            // %.3d shows -5 as -005.
            if (prec > 0) t = t.rightJustified(prec, QLatin1Char('0'));
            if (x < 0) t.prepend(QLatin1Char('-'));
            break;
        }
        case 'x': t = QString::number(toInt(v), 16).toUpper(); if (prec > 0) t = t.rightJustified(prec, QLatin1Char('0')); break;
        case 'f':
        case 'n':
        case 'm':
            if (!v.isNumber()) fail(QStringLiteral("Biçim metni hatalı: %1").arg(fmt), QStringLiteral("EConvertError"));
            // All three show two decimals unless told otherwise. Types n and m group the thousands
            // and f does not, which is what the last argument selects.
            t = fixed(toFloat(v), prec < 0 ? 2 : prec, type != QLatin1Char('f'));
            if (type == QLatin1Char('m')) t += QStringLiteral(" TL");
            break;
        case 'e':
            // a double has 17 significant digits: more are zeros
            t = QString::number(static_cast<double>(toFloat(v)), 'E', prec < 0 ? 14 : std::clamp(prec - 1, 0, 17));
            t.replace(QLatin1Char('.'), numberFormat().decimal);
            break;
        case 'g': t = floatToStr(toFloat(v)); break;
        case 's':
            t = toStr(v);
            // Precision cuts the text to its first characters: %.3s shows Ankara as Ank, and
            // precision 0 gives an empty field.
            if (prec >= 0) t = t.left(prec);
            break;
        case 'p': t = QString::number(reinterpret_cast<quintptr>(v.p.get()), 16).toUpper(); break;
        default: fail(QStringLiteral("Biçim metni hatalı: %1").arg(fmt), QStringLiteral("EConvertError"));
        }
        // Width is a minimum: longer text is left whole, and shorter text is padded with spaces on
        // the side opposite its alignment.
        if (width > t.size()) t = left ? t.leftJustified(width) : t.rightJustified(width);
        // Tested before the field is appended, so a format with many wide fields stops at the one
        // that would pass the cap. The sum is taken in 64 bits.
        capText(qint64(r.size()) + t.size(), maxText);
        r += t;
        // j stands on the type letter, and the loop's own increment steps past it.
        i = j;
    }
    return r;
}

namespace {

// Copies the elements out of the script's array. A Value that holds no array gives an empty list,
// which formatText accepts as long as the format has no fields.
std::vector<Value> arrayItems(const Value& v) {
    if (const ArrayData* a = v.arr()) return a->items;
    return {};
}

// Bits 0 and 1 are rfReplaceAll and rfIgnoreCase by their order in the TReplaceFlags declaration
// in registerSystem; the two must be changed together. A Value holding no set counts as no flags:
// first match only, case-sensitive.
Value stringReplace(const QString& s, const QString& from, const QString& to, const Value& flags) {
    const SetData* f = flags.set();
    const bool all = f && f->bits.test(0), icase = f && f->bits.test(1);
    // QString::replace with an empty pattern would put the new text between all the characters, so
    // this case hands the text back as it is.
    if (from.isEmpty()) return str(s);
    QString r = s;
    const Qt::CaseSensitivity cs = icase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // Replacement is a single pass and does not search the inserted text again, so replacing a
    // with aa comes to an end.
    if (all) r.replace(from, to, cs);
    else if (int p = static_cast<int>(r.indexOf(from, 0, cs)); p >= 0) r.replace(p, from.size(), to);
    return str(r);
}

// Blank here means any character up to code 32, which takes in tabs, line ends and other control
// characters but not the no-break space. A text of blanks alone comes out empty.
QString trimLeft(const QString& s) {
    int i = 0;
    while (i < s.size() && s.at(i).unicode() <= ' ') ++i;
    return s.mid(i);
}
QString trimRight(const QString& s) {
    int i = static_cast<int>(s.size());
    while (i > 0 && s.at(i - 1).unicode() <= ' ') --i;
    return s.left(i);
}

// Reads day, month and year in that order, split by a dot, slash or hyphen, and takes what follows
// the first space as the time. The result is a day number with the time of day as its fraction.
long double strToDate(const QString& s, bool withTime) {
    const QString t = s.trimmed();
    const QString datePart = t.section(QLatin1Char(' '), 0, 0);
    const QString timePart = t.section(QLatin1Char(' '), 1).trimmed();
    QStringList p = datePart.split(QRegularExpression(QStringLiteral("[./-]")));
    auto bad = [&] { fail(QStringLiteral("'%1' geçerli bir tarih değil").arg(s), QStringLiteral("EConvertError")); };
    // bad ends in fail, which does not return, so the three parts indexed below are known to
    // exist.
    if (p.size() != 3) bad();
    bool o1, o2, o3;
    const int d = p[0].toInt(&o1), m = p[1].toInt(&o2);
    int y = p[2].toInt(&o3);
    if (!o1 || !o2 || !o3) bad();
    // A year written with one or two digits is placed between 1950 and 2049: 49 becomes 2049 and
    // 50 becomes 1950. The test is on the length of the text, so 0049 stays the year 49.
    if (p[2].size() <= 2) y += y < 50 ? 2000 : 1900;
    // Catches dates whose parts are numbers but which are not in the calendar, such as 31.2.2024,
    // so they get the same message as other bad text.
    if (!QDate(y, m, d).isValid()) bad();
    long double r = encodeDate(y, m, d);
    if (!timePart.isEmpty()) {
        // This is the whole difference between StrToDate and StrToDateTime: the first refuses a
        // trailing time, the second adds it.
        if (!withTime) bad();
        const QStringList tp = timePart.split(QLatin1Char(':'));
        if (tp.size() < 2) bad();
        r += encodeTime(tp[0].toInt(), tp[1].toInt(), tp.value(2).toInt(), 0);
    }
    return r;
}

long double strToTime(const QString& s) {
    const QStringList tp = s.trimmed().split(QLatin1Char(':'));
    // ok3 starts as true because the seconds are optional; when they are absent, nothing sets it
    // and sec stays 0.
    bool ok1 = false, ok2 = false, ok3 = true;
    if (tp.size() < 2) fail(QStringLiteral("'%1' geçerli bir saat değil").arg(s), QStringLiteral("EConvertError"));
    const int h = tp[0].toInt(&ok1), n = tp[1].toInt(&ok2), sec = tp.size() > 2 ? tp[2].toInt(&ok3) : 0;
    if (!ok1 || !ok2 || !ok3) fail(QStringLiteral("'%1' geçerli bir saat değil").arg(s), QStringLiteral("EConvertError"));
    return encodeTime(h, n, sec, 0);
}

} // namespace

// Each routine is a declaration in the script language plus a lambda, and the lambda reads its
// arguments by their position in that declaration. Parameters with defaults are read without a
// test, as PosEx does with a[2], so the engine has to supply them. Changing a parameter list means
// changing the indexes in its lambda too.
void registerSystem(Engine& e) {
    // classes every script knows
    ClassDesc* obj = e.addClass(QStringLiteral("TObject"));
    e.addConstructor(obj, QStringLiteral("constructor Create;"), [](Engine& x, const ClassDesc& c, A, int) {
        // A plain TObject has no data, but its handle needs a pointer of its own. A heap int
        // serves as that, and the deleter frees it as the type it was made with.
        return x.wrap(new int(0), &c, [](void* p) { delete static_cast<int*>(p); });
    });
    e.addMethod(obj, QStringLiteral("procedure Free;"), [](Engine&, ObjectHandle& h, A, int) {
        // The deleter comes first because it knows how the object was made. Only a QObject without
        // one is deleted directly, and an object that is neither is left alone.
        if (h.deleter) h.release();
        else if (h.isQObject) delete static_cast<QObject*>(h.ptr);
        return Value();
    });
    e.addMethod(obj, QStringLiteral("function ClassName: string;"),
                [](Engine&, ObjectHandle& h, A, int) { return str(h.cls ? h.cls->name : QString()); });
    // The name goes through identUpper, so the test does not depend on how the script writes its
    // capitals.
    e.addMethod(obj, QStringLiteral("function InheritsFrom(const AClassName: string): Boolean;"),
                [](Engine&, ObjectHandle& h, A a, int) { return boolean(h.cls && h.cls->inherits(identUpper(S(a, 0)))); });

    ClassDesc* ex = e.addClass(QStringLiteral("Exception"), QStringLiteral("TObject"));
    // The class passed in supplies the name, not a fixed Exception, so a derived class created
    // through this constructor keeps its own name. CreateFmt does the same.
    e.addConstructor(ex, QStringLiteral("constructor Create(const Msg: string);"),
                     [](Engine& x, const ClassDesc& c, A a, int) { return x.exceptionObject(c.name, S(a, 0)); });
    e.addConstructor(ex, QStringLiteral("constructor CreateFmt(const Msg: string; const Args: array of const);"),
                     [](Engine& x, const ClassDesc& c, A a, int) {
                         return x.exceptionObject(c.name, formatText(S(a, 0), arrayItems(*a[1])));
                     });
    // The casts hold only because both constructors make their object through exceptionObject.
    // Another kind of object wrapped under this class would be read as the wrong type.
    e.addProperty(
        ex, QStringLiteral("property Message: string"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) { return str(static_cast<ScriptException*>(h.ptr)->message); },
        [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            static_cast<ScriptException*>(h.ptr)->message = toStr(v);
        });
    struct EC {
        const char* n;
        const char* parent;
    };
    // Parents stand before their children, so that EMathError is already registered when
    // EZeroDivide names it. The class names that the routines here pass to fail are all in this
    // list, which lets a script catch them by name.
    for (const EC& c : {EC{"EAbort", "Exception"}, EC{"EConvertError", "Exception"}, EC{"EMathError", "Exception"},
                        EC{"EZeroDivide", "EMathError"}, EC{"EInvalidOp", "EMathError"}, EC{"EOverflow", "EMathError"},
                        EC{"EIntError", "Exception"}, EC{"EDivByZero", "EIntError"}, EC{"ERangeError", "EIntError"},
                        EC{"EAccessViolation", "Exception"}, EC{"EInvalidCast", "Exception"},
                        EC{"EVariantError", "Exception"}, EC{"EListError", "Exception"}, EC{"EInOutError", "Exception"},
                        EC{"EDatabaseError", "Exception"}})
        e.addClass(QLatin1String(c.n), QLatin1String(c.parent));
    // The return type is spelled out because the body only calls fail and has no return to deduce
    // it from.
    e.addFunction(QStringLiteral("procedure Abort;"), [](Engine&, A, int) -> Value {
        fail(QStringLiteral("İşlem iptal edildi"), QStringLiteral("EAbort"));
    });

    // The order of the members is part of the code's logic: the replace flags are tested as bits 0
    // and 1, and FloatToStrF compares the format with 1 to 4. Adding a member in front of others
    // would shift those numbers.
    e.addDeclarations(QStringLiteral("type TReplaceFlags = set of (rfReplaceAll, rfIgnoreCase);"
                                     "TFloatFormat = (ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency);"
                                     "TNotifyEvent = procedure(Sender: TObject);"
                                     "TStringArray = array of string;"));

    // ---- strings
    e.addFunction(QStringLiteral("function Copy(const S: string; Index, Count: Integer): string;"), [](Engine&, A a, int) {
        const QString s = S(a, 0);
        qint64 i = I(a, 1), c = I(a, 2);
        // A start before the text is moved to 1 without shortening the count, so Copy('Ankara', 0,
        // 3) gives Ank. A count past the end is cut by mid.
        if (i < 1) i = 1;
        if (c <= 0 || i > s.size()) return str(QString());
        return str(s.mid(i - 1, c));
    });
    // indexOf gives -1 for no match, so adding one yields both the script's 1-based position and
    // its 0 for not found. Empty search text is handled apart, since indexOf would find it at the
    // very start.
    e.addFunction(QStringLiteral("function Pos(const SubStr, S: string): Integer;"),
                  [](Engine&, A a, int) { return num(S(a, 0).isEmpty() ? 0 : S(a, 1).indexOf(S(a, 0)) + 1); });
    e.addFunction(QStringLiteral("function PosEx(const SubStr, S: string; Offset: Integer = 1): Integer;"), [](Engine&, A a, int) {
        const qint64 o = I(a, 2);
        // Offset only sets where the search begins, and the result still counts from the start of
        // S: looking for a in Ankara from offset 5 gives 6.
        if (o < 1 || S(a, 0).isEmpty()) return num(0);
        return num(S(a, 1).indexOf(S(a, 0), o - 1) + 1);
    });
    e.addFunction(QStringLiteral("function AnsiPos(const SubStr, S: string): Integer;"),
                  [](Engine&, A a, int) { return num(S(a, 0).isEmpty() ? 0 : S(a, 1).indexOf(S(a, 0)) + 1); });
    e.addFunction(QStringLiteral("procedure Delete(var S: string; Index, Count: Integer);"), [](Engine&, A a, int) {
        QString s = S(a, 0);
        const qint64 i = I(a, 1), c = I(a, 2);
        // An Index outside the text, or a Count that is not positive, leaves the text as it was; a
        // Count past the end removes up to the end. Delete on Ankara with 3 and 2 leaves Anra.
        if (i >= 1 && i <= s.size() && c > 0) s.remove(i - 1, c);
        *a[0] = str(s);
        return Value();
    });
    e.addFunction(QStringLiteral("procedure Insert(const Source: string; var S: string; Index: Integer);"), [](Engine& x, A a, int) {
        QString s = S(a, 1);
        qint64 i = I(a, 2);
        // The index is held between 1 and one past the end, so 0 puts the text in front and a
        // large value appends it. The insert below therefore never pads a gap with blanks.
        if (i < 1) i = 1;
        if (i > s.size() + 1) i = s.size() + 1;
        x.checkText(s.size() + S(a, 0).size());
        s.insert(i - 1, S(a, 0));
        *a[1] = str(s);
        return Value();
    });
    // Changes only the letters a to z, 32 being the distance between the two cases in ASCII.
    // Letters such as ç stay as they are, and i becomes a plain I; AnsiUpperCase is the one that
    // follows Turkish rules.
    e.addFunction(QStringLiteral("function UpperCase(const S: string): string;"), [](Engine&, A a, int) {
        QString s = S(a, 0);
        for (QChar& c : s)
            if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
        return str(s);
    });
    e.addFunction(QStringLiteral("function LowerCase(const S: string): string;"), [](Engine&, A a, int) {
        QString s = S(a, 0);
        for (QChar& c : s)
            if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(c.unicode() + 32);
        return str(s);
    });
    e.addFunction(QStringLiteral("function AnsiUpperCase(const S: string): string;"),
                  [](Engine&, A a, int) { return str(turkish().toUpper(S(a, 0))); });
    e.addFunction(QStringLiteral("function AnsiLowerCase(const S: string): string;"),
                  [](Engine&, A a, int) { return str(turkish().toLower(S(a, 0))); });
    e.addFunction(QStringLiteral("function Trim(const S: string): string;"),
                  [](Engine&, A a, int) { return str(trimRight(trimLeft(S(a, 0)))); });
    e.addFunction(QStringLiteral("function TrimLeft(const S: string): string;"), [](Engine&, A a, int) { return str(trimLeft(S(a, 0))); });
    e.addFunction(QStringLiteral("function TrimRight(const S: string): string;"), [](Engine&, A a, int) { return str(trimRight(S(a, 0))); });
    e.addFunction(QStringLiteral("function StringReplace(const S, OldPattern, NewPattern: string; Flags: TReplaceFlags): string;"),
                  [](Engine& x, A a, int) {
                      const QString s = S(a, 0), from = S(a, 1), to = S(a, 2);
                      if (!from.isEmpty() && to.size() > from.size()) {
                          // the result's length before it is made
                          const SetData* f = a[3]->set();
                          const Qt::CaseSensitivity cs = f && f->bits.test(1) ? Qt::CaseInsensitive : Qt::CaseSensitive;
                          // With the replace-all flag all matches count, otherwise one at most.
                          // Replacing - by a hyphen with a space on each side in a-b-c has two
                          // hits that add two characters each, 5 + 4 = 9. count includes
                          // overlapping matches, so the figure can be above the real length but
                          // not below it.
                          const qint64 hits = f && f->bits.test(0) ? s.count(from, cs) : (s.contains(from, cs) ? 1 : 0);
                          x.checkText(s.size() + hits * (to.size() - from.size()));
                      }
                      Value r = stringReplace(s, from, to, *a[3]);
                      x.checkText(r.s.size());
                      return r;
                  });
    e.addFunction(QStringLiteral("function StringOfChar(Ch: Char; Count: Integer): string;"), [](Engine& x, A a, int) {
        // A negative count gives an empty string. The cap is tested on the count before the string
        // is allocated.
        const qint64 n = std::max<qint64>(0, I(a, 1));
        x.checkText(n);
        const QString c = S(a, 0);
        // Only the first character of Ch is used, and an empty Ch falls back to a space.
        return str(QString(n, c.isEmpty() ? QChar(' ') : c.at(0)));
    });
    e.addFunction(QStringLiteral("function DupeString(const S: string; Count: Integer): string;"), [](Engine& x, A a, int) {
        const qint64 n = std::max<qint64>(0, I(a, 1));
        const qint64 len = S(a, 0).size();
        // The division tests the size without multiplying, since n * len could overflow for a
        // large count. With a limit of 1000 and a text of 3, a count of 334 exceeds 333, so 1001
        // is passed to make the check fail. The len > 0 test keeps an empty text from dividing by
        // zero.
        x.checkText(len > 0 && n > x.maxTextLength / len ? x.maxTextLength + 1 : n * len);
        return str(S(a, 0).repeated(n));
    });
    e.addFunction(QStringLiteral("function ReverseString(const S: string): string;"), [](Engine&, A a, int) {
        QString s = S(a, 0);
        std::reverse(s.begin(), s.end());
        return str(s);
    });
    // Doubles the quotes inside before adding the outer pair, so it's becomes 'it''s'. The other
    // order would double the outer quotes as well.
    e.addFunction(QStringLiteral("function QuotedStr(const S: string): string;"), [](Engine&, A a, int) {
        QString s = S(a, 0);
        s.replace(QLatin1Char('\''), QStringLiteral("''"));
        return str(QLatin1Char('\'') + s + QLatin1Char('\''));
    });
    // Only the sign of the result has a meaning: negative, zero or positive. Scripts should not
    // count on -1 or 1. The same goes for CompareText and AnsiCompareText.
    e.addFunction(QStringLiteral("function CompareStr(const S1, S2: string): Integer;"),
                  [](Engine&, A a, int) { return num(S(a, 0).compare(S(a, 1))); });
    e.addFunction(QStringLiteral("function CompareText(const S1, S2: string): Integer;"),
                  [](Engine&, A a, int) { return num(S(a, 0).compare(S(a, 1), Qt::CaseInsensitive)); });
    e.addFunction(QStringLiteral("function SameText(const S1, S2: string): Boolean;"),
                  [](Engine&, A a, int) { return boolean(S(a, 0).compare(S(a, 1), Qt::CaseInsensitive) == 0); });
    e.addFunction(QStringLiteral("function AnsiCompareText(const S1, S2: string): Integer;"), [](Engine&, A a, int) {
        // Both texts are upper-cased by Turkish rules to drop the difference in case, and the
        // order then comes from the current locale of the system.
        return num(QString::localeAwareCompare(turkish().toUpper(S(a, 0)), turkish().toUpper(S(a, 1))));
    });
    e.addFunction(QStringLiteral("function AnsiSameText(const S1, S2: string): Boolean;"),
                  [](Engine&, A a, int) { return boolean(turkish().toUpper(S(a, 0)) == turkish().toUpper(S(a, 1))); });
    e.addFunction(QStringLiteral("function Format(const Fmt: string; const Args: array of const): string;"),
                  [](Engine& x, A a, int) {
                      Value r = str(formatText(S(a, 0), arrayItems(*a[1]), x.maxTextLength));
                      // formatText tests the length only when it appends a field. This covers
                      // ordinary characters that follow the last field as well.
                      x.checkText(r.s.size());
                      return r;
                  });

    // ---- conversions
    e.addFunction(QStringLiteral("function IntToStr(Value: Int64): string;"), [](Engine&, A a, int) { return str(QString::number(I(a, 0))); });
    // The result is an Int64, so the whole 64-bit range is accepted, just as in StrToInt64.
    e.addFunction(QStringLiteral("function StrToInt(const S: string): Int64;"), [](Engine&, A a, int) {
        qint64 v = 0;
        if (!strToInt(S(a, 0), v)) convErr(S(a, 0), "tamsayı");
        return num(v);
    });
    e.addFunction(QStringLiteral("function StrToInt64(const S: string): Int64;"), [](Engine&, A a, int) {
        qint64 v = 0;
        if (!strToInt(S(a, 0), v)) convErr(S(a, 0), "tamsayı");
        return num(v);
    });
    e.addFunction(QStringLiteral("function StrToIntDef(const S: string; Default: Int64): Int64;"), [](Engine&, A a, int) {
        qint64 v = 0;
        return num(strToInt(S(a, 0), v) ? v : I(a, 1));
    });
    e.addFunction(QStringLiteral("function StrToInt64Def(const S: string; Default: Int64): Int64;"), [](Engine&, A a, int) {
        qint64 v = 0;
        return num(strToInt(S(a, 0), v) ? v : I(a, 1));
    });
    // Value is written only on success; after False the script's variable still holds what it had
    // before. TryStrToFloat works the same way.
    e.addFunction(QStringLiteral("function TryStrToInt(const S: string; var Value: Integer): Boolean;"), [](Engine&, A a, int) {
        qint64 v = 0;
        if (!strToInt(S(a, 0), v)) return boolean(false);
        *a[1] = num(v);
        return boolean(true);
    });
    e.addFunction(QStringLiteral("function FloatToStr(Value: Extended): string;"), [](Engine&, A a, int) { return str(floatToStr(F(a, 0))); });
    e.addFunction(QStringLiteral("function StrToFloat(const S: string): Extended;"), [](Engine&, A a, int) {
        long double v = 0;
        if (!strToFloat(S(a, 0), v)) convErr(S(a, 0), "sayı");
        return flt(v);
    });
    e.addFunction(QStringLiteral("function StrToFloatDef(const S: string; Default: Extended): Extended;"), [](Engine&, A a, int) {
        long double v = 0;
        return flt(strToFloat(S(a, 0), v) ? v : F(a, 1));
    });
    e.addFunction(QStringLiteral("function TryStrToFloat(const S: string; var Value: Extended): Boolean;"), [](Engine&, A a, int) {
        long double v = 0;
        if (!strToFloat(S(a, 0), v)) return boolean(false);
        *a[1] = flt(v);
        return boolean(true);
    });
    e.addFunction(QStringLiteral("function StrToCurr(const S: string): Currency;"), [](Engine&, A a, int) {
        long double v = 0;
        if (!strToFloat(S(a, 0), v)) convErr(S(a, 0), "sayı");
        return flt(v);
    });
    e.addFunction(QStringLiteral("function CurrToStr(Value: Currency): string;"), [](Engine&, A a, int) { return str(floatToStr(F(a, 0))); });
    e.addFunction(QStringLiteral("function IntToHex(Value: Int64; Digits: Integer): string;"), [](Engine& x, A a, int) {
        const qint64 digits = I(a, 1);
        x.checkText(digits);
        // The cast to unsigned shows a negative number as its 64-bit pattern, so -1 gives sixteen
        // F digits. Digits is a minimum: IntToHex(255, 4) gives 00FF, and a longer number is not
        // cut.
        return str(QString::number(static_cast<quint64>(I(a, 0)), 16).toUpper().rightJustified(static_cast<int>(std::max<qint64>(0, digits)), QLatin1Char('0')));
    });
    e.addFunction(QStringLiteral("function FormatFloat(const Format: string; Value: Extended): string;"),
                  [](Engine&, A a, int) { return str(formatFloatText(S(a, 0), F(a, 1))); });
    e.addFunction(QStringLiteral("function FloatToStrF(Value: Extended; Format: TFloatFormat; Precision, Digits: Integer): string;"),
                  [](Engine& x, A a, int) {
                      const long double v = F(a, 0);
                      // f is the position in TFloatFormat: 2 to 4 are the fixed-notation kinds,
                      // which use Digits and ignore Precision, while 0 and 1 use Precision and
                      // ignore Digits. fixed limits the decimals itself, but Precision goes
                      // straight to QString::number and is therefore held to the text cap first.
                      const qint64 f = I(a, 1), prec = I(a, 2), dig = I(a, 3);
                      x.checkText(prec);
                      if (f == 2) return str(fixed(v, static_cast<int>(dig), false));
                      if (f == 3) return str(fixed(v, static_cast<int>(dig), true));
                      if (f == 4) return str(fixed(v, static_cast<int>(dig), true) + QStringLiteral(" TL"));
                      QString t = QString::number(static_cast<double>(v), f == 1 ? 'E' : 'g', static_cast<int>(prec));
                      t.replace(QLatin1Char('.'), numberFormat().decimal);
                      return str(t);
                  });
    e.addFunction(QStringLiteral("function BoolToStr(B: Boolean; UseBoolStrs: Boolean = False): string;"), [](Engine&, A a, int) {
        const bool b = toBool(*a[0]);
        // Without UseBoolStrs the result is a number as text, -1 for True. StrToBool reads both
        // forms back, since it takes any integer other than 0 as True.
        if (toBool(*a[1])) return str(b ? QStringLiteral("True") : QStringLiteral("False"));
        return str(b ? QStringLiteral("-1") : QStringLiteral("0"));
    });
    e.addFunction(QStringLiteral("function StrToBool(const S: string): Boolean;"), [](Engine&, A a, int) {
        const QString s = S(a, 0).trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return boolean(true);
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return boolean(false);
        qint64 v = 0;
        if (strToInt(s, v)) return boolean(v != 0);
        convErr(s, "mantıksal değer");
    });
    // Null and Empty are separate kinds, and each of these two tests accepts just one of them.
    // VarToStrDef uses its default for both.
    e.addFunction(QStringLiteral("function VarIsNull(const V: Variant): Boolean;"), [](Engine&, A a, int) { return boolean(a[0]->k == VK::Null); });
    e.addFunction(QStringLiteral("function VarIsEmpty(const V: Variant): Boolean;"), [](Engine&, A a, int) { return boolean(a[0]->k == VK::Empty); });
    e.addFunction(QStringLiteral("function VarToStr(const V: Variant): string;"), [](Engine&, A a, int) { return str(toStr(*a[0])); });
    e.addFunction(QStringLiteral("function VarToStrDef(const V: Variant; const ADefault: string): string;"),
                  [](Engine&, A a, int) { return a[0]->isEmptyOrNull() ? *a[1] : str(toStr(*a[0])); });

    // ---- numbers
    e.addFunction(QStringLiteral("function Abs(const X: Variant): Variant;"), [](Engine&, A a, int) {
        // Abs(Low(Int64)) wraps to itself, as + wraps
        if (a[0]->k == VK::Int) return num(a[0]->i < 0 ? static_cast<qint64>(0 - static_cast<quint64>(a[0]->i)) : a[0]->i);
        return flt(std::fabs(F(a, 0)));
    });
    e.addFunction(QStringLiteral("function Sqr(const X: Variant): Variant;"), [](Engine&, A a, int) {
        // Multiplying as unsigned makes a product that is too large wrap around, where signed
        // overflow would be undefined in C++.
        if (a[0]->k == VK::Int) return num(static_cast<qint64>(static_cast<quint64>(a[0]->i) * static_cast<quint64>(a[0]->i)));
        return flt(F(a, 0) * F(a, 0));
    });
    e.addFunction(QStringLiteral("function Sqrt(const X: Extended): Extended;"), [](Engine&, A a, int) {
        if (F(a, 0) < 0) fail(QStringLiteral("Geçersiz kayan noktalı işlem"), QStringLiteral("EInvalidOp"));
        return flt(std::sqrt(F(a, 0)));
    });
    // The value is wrapped as a float and handed to toInt, so Round follows the same rounding rule
    // as any other float that is turned into an integer that way.
    e.addFunction(QStringLiteral("function Round(const X: Extended): Int64;"), [](Engine&, A a, int) { return num(toInt(flt(F(a, 0)))); });
    e.addFunction(QStringLiteral("function Trunc(const X: Extended): Int64;"), [](Engine&, A a, int) {
        const long double v = checked(std::trunc(F(a, 0)));
        // The bound lies just under 2 to the power 63, about 9.223e18. Beyond that the cast to
        // qint64 would be undefined, so the value is refused first.
        if (std::fabs(v) > 9.2e18L) fail(QStringLiteral("Geçersiz kayan noktalı işlem"), QStringLiteral("EInvalidOp"));
        return num(static_cast<qint64>(v));
    });
    // Int and Frac both split toward zero and add up to the argument again: -2.5 gives -2 and
    // -0.5. Floor gives -3 for the same value.
    e.addFunction(QStringLiteral("function Int(const X: Extended): Extended;"), [](Engine&, A a, int) { return flt(std::trunc(F(a, 0))); });
    e.addFunction(QStringLiteral("function Frac(const X: Extended): Extended;"),
                  [](Engine&, A a, int) { return flt(F(a, 0) - std::trunc(F(a, 0))); });
    e.addFunction(QStringLiteral("function Exp(const X: Extended): Extended;"), [](Engine&, A a, int) { return flt(checked(std::exp(F(a, 0)))); });
    e.addFunction(QStringLiteral("function Ln(const X: Extended): Extended;"), [](Engine&, A a, int) {
        // Zero is refused along with negative numbers, since the logarithm would be minus infinity
        // there. Log10 has the same test.
        if (F(a, 0) <= 0) fail(QStringLiteral("Geçersiz kayan noktalı işlem"), QStringLiteral("EInvalidOp"));
        return flt(std::log(F(a, 0)));
    });
    e.addFunction(QStringLiteral("function Log10(const X: Extended): Extended;"), [](Engine&, A a, int) {
        if (F(a, 0) <= 0) fail(QStringLiteral("Geçersiz kayan noktalı işlem"), QStringLiteral("EInvalidOp"));
        return flt(std::log10(F(a, 0)));
    });
    // A result that is too large, or a negative base with a fractional exponent, comes out of pow
    // as an infinity or a NaN, and checked turns it into EInvalidOp.
    e.addFunction(QStringLiteral("function Power(const Base, Exponent: Extended): Extended; overload;"),
                  [](Engine&, A a, int) { return flt(checked(std::pow(F(a, 0), F(a, 1)))); });
    e.addFunction(QStringLiteral("function IntPower(const Base: Extended; const Exponent: Integer): Extended;"),
                  [](Engine&, A a, int) { return flt(checked(std::pow(F(a, 0), static_cast<long double>(I(a, 1))))); });
    e.addFunction(QStringLiteral("function Ceil(const X: Extended): Integer;"), [](Engine&, A a, int) { return num(toInt(flt(std::ceil(F(a, 0))))); });
    e.addFunction(QStringLiteral("function Floor(const X: Extended): Integer;"), [](Engine&, A a, int) { return num(toInt(flt(std::floor(F(a, 0))))); });
    e.addFunction(QStringLiteral("function Sin(const X: Extended): Extended;"), [](Engine&, A a, int) { return flt(std::sin(F(a, 0))); });
    e.addFunction(QStringLiteral("function Cos(const X: Extended): Extended;"), [](Engine&, A a, int) { return flt(std::cos(F(a, 0))); });
    e.addFunction(QStringLiteral("function Tan(const X: Extended): Extended;"), [](Engine&, A a, int) { return flt(std::tan(F(a, 0))); });
    e.addFunction(QStringLiteral("function ArcTan(const X: Extended): Extended;"), [](Engine&, A a, int) { return flt(std::atan(F(a, 0))); });
    e.addFunction(QStringLiteral("function Pi: Extended;"), [](Engine&, A, int) { return flt(3.14159265358979323846264338327950288L); });
    // The remainder keeps the sign in C++, so -3 gives -1. Comparing with 0 rather than 1 makes
    // negative odd numbers count.
    e.addFunction(QStringLiteral("function Odd(X: Int64): Boolean;"), [](Engine&, A a, int) { return boolean(I(a, 0) % 2 != 0); });
    e.addFunction(QStringLiteral("function Random(Range: Integer): Integer;"), [](Engine&, A a, int) {
        const qint64 r = I(a, 0);
        // The result runs from 0 to Range - 1, as bounded leaves out its upper limit. A Range of 0
        // or less gives 0 and does not reach bounded.
        return num(r <= 0 ? 0 : static_cast<qint64>(QRandomGenerator::global()->bounded(static_cast<quint64>(r))));
    });
    // Nothing to do: Qt seeds the global generator itself. The routine is there so that scripts
    // calling it still run.
    e.addFunction(QStringLiteral("procedure Randomize;"), [](Engine&, A, int) { return Value(); });
    // Compares with the script's own <= operator, so mixed kinds follow the same rules as in an
    // expression. The chosen argument is returned as it is and keeps its kind; when the two are
    // equal, that is the first one. Max does the same with >=.
    e.addFunction(QStringLiteral("function Min(const A, B: Variant): Variant;"), [](Engine& x, A a, int) {
        return toBool(binop(x, Op::Le, *a[0], *a[1])) ? *a[0] : *a[1];
    });
    e.addFunction(QStringLiteral("function Max(const A, B: Variant): Variant;"), [](Engine& x, A a, int) {
        return toBool(binop(x, Op::Ge, *a[0], *a[1])) ? *a[0] : *a[1];
    });
    e.addFunction(QStringLiteral("function RoundTo(const AValue: Extended; const ADigit: Integer): Extended;"), [](Engine&, A a, int) {
        // ADigit is a power of ten: -2 rounds to hundredths (f is 100) and 2 rounds to hundreds.
        // nearbyint, in the default rounding mode, takes a half to the even neighbour, so 2.125
        // becomes 212.5, then 212, then 2.12.
        const long double f = std::pow(10.0L, static_cast<long double>(-I(a, 1)));
        return flt(std::nearbyint(F(a, 0) * f) / f);
    });
    e.addFunction(QStringLiteral("function SimpleRoundTo(const AValue: Extended; const ADigit: Integer = -2): Extended;"),
                  [](Engine&, A a, int) {
                      const long double f = std::pow(10.0L, static_cast<long double>(-I(a, 1)));
                      const long double v = F(a, 0) * f;
                      // Halves go away from zero here, unlike in RoundTo: 2.125 becomes 212.5,
                      // then 213, then 2.13. Negative values need ceil with -0.5 to mirror this,
                      // so -2.125 gives -2.13.
                      return flt((v < 0 ? std::ceil(v - 0.5L) : std::floor(v + 0.5L)) / f);
                  });
}

// ---- dates

void registerDateUtils(Engine& e) {
    // A date-time is a float whose whole part counts days and whose fraction is the time of day.
    // The routines below take it apart or shift it on that basis, 0.25 being six hours.
    auto day = [](A a, int i) { return F(a, i); };
    e.addFunction(QStringLiteral("function EncodeDate(Year, Month, Day: Word): TDateTime;"),
                  [](Engine&, A a, int) { return flt(encodeDate(static_cast<int>(I(a, 0)), static_cast<int>(I(a, 1)), static_cast<int>(I(a, 2)))); });
    e.addFunction(QStringLiteral("function EncodeTime(Hour, Min, Sec, MSec: Word): TDateTime;"), [](Engine&, A a, int) {
        return flt(encodeTime(static_cast<int>(I(a, 0)), static_cast<int>(I(a, 1)), static_cast<int>(I(a, 2)), static_cast<int>(I(a, 3))));
    });
    e.addFunction(QStringLiteral("function TryEncodeDate(Year, Month, Day: Word; var Date: TDateTime): Boolean;"), [](Engine&, A a, int) {
        const QDate q(static_cast<int>(I(a, 0)), static_cast<int>(I(a, 1)), static_cast<int>(I(a, 2)));
        // The date is tested with QDate first, so a bad one gives False rather than an exception,
        // and the var parameter stays untouched. QDate also knows years before 1, hence the second
        // test.
        if (!q.isValid() || q.year() < 1) return boolean(false);
        *a[3] = flt(encodeDate(q.year(), q.month(), q.day()));
        return boolean(true);
    });
    e.addFunction(QStringLiteral("function TryEncodeTime(Hour, Min, Sec, MSec: Word; var Time: TDateTime): Boolean;"), [](Engine&, A a, int) {
        const qint64 h = I(a, 0), n = I(a, 1), s = I(a, 2), ms = I(a, 3);
        // The ranges are those of a clock, so 24:00 and a leap second of 60 are refused. On False,
        // Time keeps its old value.
        if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) return boolean(false);
        *a[4] = flt(encodeTime(static_cast<int>(h), static_cast<int>(n), static_cast<int>(s), static_cast<int>(ms)));
        return boolean(true);
    });
    e.addFunction(QStringLiteral("procedure DecodeDate(const DateTime: TDateTime; var Year, Month, Day: Word);"), [day](Engine&, A a, int) {
        int y, m, d;
        // All the parts are worked out before the first one is stored, so it does no harm if the
        // script passes the same variable as input and output. DecodeTime keeps the same order.
        decodeDate(day(a, 0), y, m, d);
        *a[1] = num(y);
        *a[2] = num(m);
        *a[3] = num(d);
        return Value();
    });
    e.addFunction(QStringLiteral("procedure DecodeTime(const DateTime: TDateTime; var Hour, Min, Sec, MSec: Word);"), [day](Engine&, A a, int) {
        int h, n, s, ms;
        decodeTime(day(a, 0), h, n, s, ms);
        *a[1] = num(h);
        *a[2] = num(n);
        *a[3] = num(s);
        *a[4] = num(ms);
        return Value();
    });
    // Sunday = 1
    e.addFunction(QStringLiteral("function DayOfWeek(const DateTime: TDateTime): Word;"), [day](Engine&, A a, int) {
        // Day 1 is a Sunday. Day 25569, 1 January 1970, leaves 4 after taking off 1 and dividing
        // by 7, giving 5 for Thursday. Adding 7 and taking the remainder again keeps days before
        // day 1 in range, since a C++ remainder can be negative: day 0 gives 7, a Saturday.
        return num(((dayNumber(day(a, 0)) - 1) % 7 + 7) % 7 + 1);
    });
    // Monday = 1
    e.addFunction(QStringLiteral("function DayOfTheWeek(const AValue: TDateTime): Word;"), [day](Engine&, A a, int) {
        return num(((dayNumber(day(a, 0)) - 2) % 7 + 7) % 7 + 1);
    });
    e.addFunction(QStringLiteral("function Date: TDateTime;"), [](Engine&, A, int) { return flt(std::floor(nowSerial())); });
    e.addFunction(QStringLiteral("function Time: TDateTime;"), [](Engine&, A, int) {
        const long double n = nowSerial();
        return flt(n - std::floor(n));
    });
    e.addFunction(QStringLiteral("function Now: TDateTime;"), [](Engine&, A, int) { return flt(nowSerial()); });
    // 25569 is the day number of 1 January 1970 and 86400 the seconds in a day, so 25569.5 gives
    // 43200. Most seconds are not exact fractions of a day, hence the rounding before truncInt. No
    // time zone shift is made here or in UnixToDateTime.
    e.addFunction(QStringLiteral("function DateTimeToUnix(const AValue: TDateTime): Int64;"),
                  [day](Engine&, A a, int) { return num(truncInt(std::round((day(a, 0) - 25569.0L) * 86400.0L))); });
    e.addFunction(QStringLiteral("function UnixToDateTime(const AValue: Int64): TDateTime;"),
                  [](Engine&, A a, int) { return flt(I(a, 0) / 86400.0L + 25569.0L); });
    e.addFunction(QStringLiteral("function DateToStr(const DateTime: TDateTime): string;"),
                  [day](Engine&, A a, int) { return str(formatDateTime(QStringLiteral("dd/mm/yyyy"), std::floor(day(a, 0)))); });
    e.addFunction(QStringLiteral("function TimeToStr(const DateTime: TDateTime): string;"),
                  [day](Engine&, A a, int) { return str(formatDateTime(QStringLiteral("hh:nn:ss"), day(a, 0))); });
    e.addFunction(QStringLiteral("function DateTimeToStr(const DateTime: TDateTime): string;"),
                  [day](Engine&, A a, int) { return str(formatDateTime(QStringLiteral("c"), day(a, 0))); });
    e.addFunction(QStringLiteral("function StrToDate(const S: string): TDateTime;"), [](Engine&, A a, int) { return flt(strToDate(S(a, 0), false)); });
    e.addFunction(QStringLiteral("function StrToDateTime(const S: string): TDateTime;"), [](Engine&, A a, int) { return flt(strToDate(S(a, 0), true)); });
    e.addFunction(QStringLiteral("function StrToTime(const S: string): TDateTime;"), [](Engine&, A a, int) { return flt(strToTime(S(a, 0))); });
    e.addFunction(QStringLiteral("function FormatDateTime(const Format: string; DateTime: TDateTime): string;"),
                  [day](Engine&, A a, int) { return str(formatDateTime(S(a, 0), day(a, 1))); });
    e.addFunction(QStringLiteral("function IsLeapYear(Year: Word): Boolean;"), [](Engine&, A a, int) { return boolean(isLeapYear(static_cast<int>(I(a, 0)))); });

    // spans: whole units between two moments, whatever their order
    auto span = [&e](const char* name, long double perDay) {
        e.addFunction(QStringLiteral("function %1(const ANow, AThen: TDateTime): Int64;").arg(QLatin1String(name)),
                      [perDay](Engine&, A a, int) {
                          // perDay is the number of units in one day, so a gap of 1.75 days is 42
                          // hours but only 1 whole day. For weeks it is 1/7.
                          const long double d = std::fabs(F(a, 0) - F(a, 1)) * perDay;
                          // A gap of exactly three hours can come out of the subtraction slightly
                          // under 3. The small addition lifts it back before floor, which would
                          // otherwise report 2.
                          return num(truncInt(std::floor(d + 1e-7L)));
                      });
    };
    span("DaysBetween", 1);
    span("WeeksBetween", 1.0L / 7);
    span("HoursBetween", 24);
    span("MinutesBetween", 1440);
    span("SecondsBetween", 86400);
    span("MilliSecondsBetween", 86400000);
    // Counts calendar months, not a fixed number of days. After the swap, a is the later moment;
    // the last month is taken off again if a has not yet reached the day, or on the same day the
    // time, of b. From 15 January to 15 March is 2, from 31 January to 28 February is 0.
    auto months = [](long double a, long double b) {
        if (a < b) std::swap(a, b);
        int y1, m1, d1, y2, m2, d2;
        decodeDate(a, y1, m1, d1);
        decodeDate(b, y2, m2, d2);
        int m = (y1 - y2) * 12 + (m1 - m2);
        const long double ta = a - std::floor(a), tb = b - std::floor(b);
        if (d1 < d2 || (d1 == d2 && ta < tb)) --m;
        return m;
    };
    e.addFunction(QStringLiteral("function MonthsBetween(const ANow, AThen: TDateTime): Integer;"),
                  [months](Engine&, A a, int) { return num(months(F(a, 0), F(a, 1))); });
    // Whole years are whole months divided by 12 with the rest dropped, so 23 months make 1 year.
    e.addFunction(QStringLiteral("function YearsBetween(const ANow, AThen: TDateTime): Integer;"),
                  [months](Engine&, A a, int) { return num(months(F(a, 0), F(a, 1)) / 12); });
    auto part = [&e, day](const char* name, int which) {
        e.addFunction(QStringLiteral("function %1(const AValue: TDateTime): Word;").arg(QLatin1String(name)), [which, day](Engine&, A a, int) {
            int y, m, d, h, n, s, ms;
            decodeDate(day(a, 0), y, m, d);
            decodeTime(day(a, 0), h, n, s, ms);
            // which is an index into this array, so its order and the numbers in the part calls
            // below must stay in step.
            const int v[] = {y, m, d, h, n, s, ms};
            return num(v[which]);
        });
    };
    part("YearOf", 0);
    part("MonthOf", 1);
    part("DayOf", 2);
    part("HourOf", 3);
    part("MinuteOf", 4);
    part("SecondOf", 5);
    part("MilliSecondOf", 6);
    e.addFunction(QStringLiteral("function WeekOf(const AValue: TDateTime): Word;"), [day](Engine&, A a, int) {
        int y, m, d;
        decodeDate(day(a, 0), y, m, d);
        // weekNumber follows ISO 8601, where weeks start on Monday and the first days of January
        // can belong to the last week of the old year: 1 January 2021 gives 53.
        return num(QDate(y, m, d).weekNumber());
    });
    e.addFunction(QStringLiteral("function DayOfTheYear(const AValue: TDateTime): Word;"), [day](Engine&, A a, int) {
        int y, m, d;
        decodeDate(day(a, 0), y, m, d);
        return num(QDate(y, m, d).dayOfYear());
    });
    e.addFunction(QStringLiteral("function DaysInAMonth(const AYear, AMonth: Word): Word;"),
                  [](Engine&, A a, int) { return num(daysInMonth(static_cast<int>(I(a, 0)), static_cast<int>(I(a, 1)))); });
    e.addFunction(QStringLiteral("function DaysInMonth(const AValue: TDateTime): Word;"), [day](Engine&, A a, int) {
        int y, m, d;
        decodeDate(day(a, 0), y, m, d);
        return num(daysInMonth(y, m));
    });
    e.addFunction(QStringLiteral("function DaysInYear(const AValue: TDateTime): Word;"), [day](Engine&, A a, int) {
        int y, m, d;
        decodeDate(day(a, 0), y, m, d);
        return num(isLeapYear(y) ? 366 : 365);
    });
    e.addFunction(QStringLiteral("function EndOfTheMonth(const AValue: TDateTime): TDateTime;"), [day](Engine&, A a, int) {
        int y, m, d;
        decodeDate(day(a, 0), y, m, d);
        // The last moment is 23:59:59.999 on the month's last day, so any date in February 2024
        // gives the 29th at that time.
        return flt(encodeDate(y, m, daysInMonth(y, m)) + encodeTime(23, 59, 59, 999));
    });
    auto addMonths = [](long double t, qint64 n) {
        int y, m, d;
        decodeDate(t, y, m, d);
        // The time of day is set aside and added back at the end, because only the date goes
        // through the month arithmetic.
        const long double time = t - std::floor(t);
        // past the year 9999 either way: no date
        if (n > 120000 || n < -120000)
            fail(QStringLiteral("Geçersiz tarih: %1 ay sonrası").arg(n), QStringLiteral("EConvertError"));
        // Months are counted in one running number with January as 0, which makes carrying over a
        // year plain division. 31 January 2024 plus 1 gives 24289, that is year 2024 and remainder
        // 1, February. The day is then cut to the length of that month, giving the 29th.
        qint64 total = static_cast<qint64>(y) * 12 + (m - 1) + n;
        const int ny = static_cast<int>(total / 12), nm = static_cast<int>(total % 12) + 1;
        return encodeDate(ny, nm, std::min(d, daysInMonth(ny, nm))) + time;
    };
    e.addFunction(QStringLiteral("function IncYear(const AValue: TDateTime; const ANumberOfYears: Integer = 1): TDateTime;"),
                  [addMonths](Engine&, A a, int) {
                      const qint64 n = I(a, 1);
                      // A count beyond 10000 years is replaced by a month count just over the
                      // limit in addMonths, which then raises the error. Multiplying it by 12
                      // directly could overflow. The message therefore names 120001 months, not
                      // the script's own number.
                      return flt(addMonths(F(a, 0), n > 10000 ? 120001 : n < -10000 ? -120001 : n * 12));
                  });
    e.addFunction(QStringLiteral("function IncMonth(const AValue: TDateTime; const ANumberOfMonths: Integer = 1): TDateTime;"),
                  [addMonths](Engine&, A a, int) { return flt(addMonths(F(a, 0), I(a, 1))); });
    auto inc = [&e](const char* name, const char* arg, long double perDay) {
        // These units have a fixed length, so plain addition of a fraction of a day is enough:
        // IncHour by 6 adds 6 / 24 = 0.25. For weeks perDay is 1/7, so dividing by it multiplies
        // by seven. A negative count goes back in time.
        e.addFunction(QStringLiteral("function %1(const AValue: TDateTime; const %2: Int64 = 1): TDateTime;")
                          .arg(QLatin1String(name), QLatin1String(arg)),
                      [perDay](Engine&, A a, int) { return flt(F(a, 0) + I(a, 1) / perDay); });
    };
    inc("IncWeek", "ANumberOfWeeks", 1.0L / 7);
    inc("IncDay", "ANumberOfDays", 1);
    inc("IncHour", "ANumberOfHours", 24);
    inc("IncMinute", "ANumberOfMinutes", 1440);
    inc("IncSecond", "ANumberOfSeconds", 86400);
    inc("IncMilliSecond", "ANumberOfMilliSeconds", 86400000);
}

// ---- files

void registerFileRoutines(Engine& e, std::function<bool(const QString& path)> allowed) {
    // Each routine below that touches the disk calls this on its paths before doing anything else;
    // those that only cut up path text do not. allowed is copied in, and guard is copied into the
    // lambdas, so the test lives as long as they do. An empty function refuses all paths.
    auto guard = [allowed](const QString& path) {
        if (!allowed || !allowed(path)) fail(QStringLiteral("Betik bu klasöre erişemez: %1").arg(path), QStringLiteral("EInOutError"));
    };
    // The path routines further down look for the slash as a literal of their own and do not read
    // this constant, so a change here would not reach them.
    e.addConstant(QStringLiteral("PathDelim"), Value::fromStr(QStringLiteral("/")), QStringLiteral("Char"));
    e.addConstant(QStringLiteral("DriveDelim"), Value::fromStr(QString()), QStringLiteral("String"));
    e.addConstant(QStringLiteral("PathSep"), Value::fromStr(QStringLiteral(":")), QStringLiteral("Char"));
    e.addFunction(QStringLiteral("function FileExists(const FileName: string): Boolean;"), [guard](Engine&, A a, int) {
        guard(S(a, 0));
        const QFileInfo fi(S(a, 0));
        // A folder of that name does not count as a file and gives False; DirectoryExists is the
        // test for folders.
        return boolean(fi.exists() && !fi.isDir());
    });
    e.addFunction(QStringLiteral("function DirectoryExists(const Directory: string): Boolean;"), [guard](Engine&, A a, int) {
        guard(S(a, 0));
        return boolean(QFileInfo(S(a, 0)).isDir());
    });
    e.addFunction(QStringLiteral("function ForceDirectories(Dir: string): Boolean;"), [guard](Engine&, A a, int) {
        guard(S(a, 0));
        // mkpath creates missing parent folders as well, and also returns true when the folder is
        // already there.
        return boolean(QDir().mkpath(S(a, 0)));
    });
    e.addFunction(QStringLiteral("function DeleteFile(const FileName: string): Boolean;"), [guard](Engine&, A a, int) {
        guard(S(a, 0));
        return boolean(QFile::remove(S(a, 0)));
    });
    e.addFunction(QStringLiteral("function RenameFile(const OldName, NewName: string): Boolean;"), [guard](Engine&, A a, int) {
        guard(S(a, 0));
        // Both ends are tested, as a rename can move a file into another folder. QFile::rename
        // does not overwrite, so an existing target gives False.
        guard(S(a, 1));
        return boolean(QFile::rename(S(a, 0), S(a, 1)));
    });
    e.addFunction(QStringLiteral("function RemoveDir(const Dir: string): Boolean;"), [guard](Engine&, A a, int) {
        guard(S(a, 0));
        // rmdir removes only an empty folder; one with contents stays and the result is False.
        return boolean(QDir().rmdir(S(a, 0)));
    });
    e.addFunction(QStringLiteral("function ExtractFilePath(const FileName: string): string;"), [](Engine&, A a, int) {
        const QString s = S(a, 0);
        // Keeps the trailing slash: /a/b.txt gives /a/. With no slash lastIndexOf is -1, so the
        // length is 0 and the result is empty.
        return str(s.left(s.lastIndexOf(QLatin1Char('/')) + 1));
    });
    e.addFunction(QStringLiteral("function ExtractFileDir(const FileName: string): string;"), [](Engine&, A a, int) {
        const QString s = S(a, 0);
        const int p = static_cast<int>(s.lastIndexOf(QLatin1Char('/')));
        // The slash is dropped unless it is the first character, where it is the root folder
        // itself: /a/b.txt gives /a but /b.txt gives /. With no slash p is -1 and the result is
        // empty.
        return str(p > 0 ? s.left(p) : s.left(p + 1));
    });
    e.addFunction(QStringLiteral("function ExtractFileName(const FileName: string): string;"), [](Engine&, A a, int) {
        const QString s = S(a, 0);
        return str(s.mid(s.lastIndexOf(QLatin1Char('/')) + 1));
    });
    e.addFunction(QStringLiteral("function ExtractFileExt(const FileName: string): string;"), [](Engine&, A a, int) {
        // The folder part is cut off first so that a dot in a folder name is not taken for an
        // extension: /a.b/c has none. Only the last dot counts, so x.tar.gz gives .gz, dot
        // included.
        const QString n = S(a, 0).mid(S(a, 0).lastIndexOf(QLatin1Char('/')) + 1);
        const int p = static_cast<int>(n.lastIndexOf(QLatin1Char('.')));
        return str(p < 0 ? QString() : n.mid(p));
    });
    e.addFunction(QStringLiteral("function ChangeFileExt(const FileName, Extension: string): string;"), [](Engine&, A a, int) {
        const QString s = S(a, 0);
        const int slash = static_cast<int>(s.lastIndexOf(QLatin1Char('/')));
        const int p = static_cast<int>(s.lastIndexOf(QLatin1Char('.')));
        // A dot counts only if it stands after the last slash, so /a.b/c with .txt becomes
        // /a.b/c.txt. When there is neither dot nor slash both are -1, and the extension is just
        // appended. Extension has to bring its own dot.
        return str((p > slash ? s.left(p) : s) + S(a, 1));
    });
    e.addFunction(QStringLiteral("function IncludeTrailingPathDelimiter(const S: string): string;"), [](Engine&, A a, int) {
        const QString s = S(a, 0);
        return str(s.endsWith(QLatin1Char('/')) ? s : s + QLatin1Char('/'));
    });
    e.addFunction(QStringLiteral("function ExcludeTrailingPathDelimiter(const S: string): string;"), [](Engine&, A a, int) {
        QString s = S(a, 0);
        // A lone slash is kept, since without it the root folder would become an empty path. Just
        // one slash is removed, so a// gives a/.
        if (s.size() > 1 && s.endsWith(QLatin1Char('/'))) s.chop(1);
        return str(s);
    });
}

} // namespace pscript
