/*
 * Converts, copies, names and formats the interpreter's run-time values, and looks up members of
 * the host classes behind them. The conversions branch on a value's kind tag and pass text to
 * strToInt and strToFloat; coerce builds on them to fit a value to a declared type. Input they
 * refuse ends in fail, which throws a RunError with a script exception class. Number and date text
 * depend on one shared NumberFormat, so a change there shows in later conversions. A moment is a
 * float of whole days plus a day fraction, which formatDateTime splits through decodeDate and
 * decodeTime.
 */
#include "platform/script/ScriptValue.h"

#include <QDateTime>
#include <QObject>
#include <cmath>
#include <limits>

namespace pscript {

// Copies of the value share the handle, so a release through one of them is seen by all. An empty
// pointer gives the same value as nil().
Value Value::fromObj(std::shared_ptr<ObjectHandle> h) {
    Value r;
    r.k = VK::Obj;
    r.p = std::move(h);
    return r;
}

// Leaves fatal false, so a script's try/except may catch the error, and the position 0:0 for the
// failing node to fill in.
void fail(const QString& message, const QString& cls) {
    RunError e;
    e.message = message;
    e.cls = cls;
    throw e;
}

// Builds a declaration such as "function Add(a: Integer; var b: Integer): Integer". Untyped
// parameters show the name alone, default values are left out, and an empty parameter list gets no
// parentheses.
QString Signature::text() const {
    QString r = result ? QStringLiteral("function ") : QStringLiteral("procedure ");
    r += name;
    if (!params.empty()) {
        QStringList ps;
        for (const Param& p : params) {
            QString t = p.mode == Param::Var ? QStringLiteral("var ") : p.mode == Param::Const ? QStringLiteral("const ")
                        : p.mode == Param::Out ? QStringLiteral("out ") : QString();
            t += p.name;
            if (p.type) t += QStringLiteral(": ") + p.type->name;
            ps << t;
        }
        r += QLatin1Char('(') + ps.join(QStringLiteral("; ")) + QLatin1Char(')');
    }
    if (result) r += QStringLiteral(": ") + result->name;
    return r;
}

// Does not run the deleter: dropping the last reference leaves the host object as it is, and only
// release() frees it.
ObjectHandle::~ObjectHandle() = default;

// An object counts as gone when it was released, when Qt deleted the guarded QObject, or when its
// owner is no longer alive. The owner test climbs the whole chain, since alive() asks the next
// owner in turn.
void* ObjectHandle::get() const {
    if (freed || (isQObject && guard.isNull()) || (owner && !owner->alive()))
        fail(QStringLiteral("Nesne serbest bırakılmış: %1").arg(cls ? cls->name : QString()),
             QStringLiteral("EAccessViolation"));
    return ptr;
}

void ObjectHandle::release() {
    if (freed) return;
    // Set before the deleter runs, so a release() that re-enters from a destructor returns at once
    // instead of freeing twice.
    freed = true;
    // A cleared guard means the QObject was already deleted elsewhere, for instance by its Qt
    // parent; running the deleter then would delete it a second time.
    if (deleter && ptr && (!isQObject || !guard.isNull())) {
        auto d = std::move(deleter);
        deleter = nullptr;
        d(ptr);
    }
    ptr = nullptr;
}

// The class itself counts as its own ancestor. The argument must already be in upper case, because
// only the stored names are folded here.
bool ClassDesc::inherits(const QString& upperName) const {
    for (const ClassDesc* c = this; c; c = c->parent)
        if (identUpper(c->name) == upperName) return true;
    return false;
}

// The nearest class wins, so a property declared in a descendant hides the parent's. The pointer
// leads into the class's hash and holds only while that hash is not modified.
const PropDef* ClassDesc::findProp(const QString& upper) const {
    for (const ClassDesc* c = this; c; c = c->parent) {
        auto it = c->props.constFind(upper);
        if (it != c->props.constEnd()) return &*it;
    }
    return nullptr;
}

// Returns the overloads of the nearest class that has the name; those of its ancestors are not
// merged in.
const std::vector<MethodDef>* ClassDesc::findMethod(const QString& upper) const {
    for (const ClassDesc* c = this; c; c = c->parent) {
        auto it = c->methods.constFind(upper);
        if (it != c->methods.constEnd()) return &*it;
    }
    return nullptr;
}

QString identUpper(const QString& s) {
    QString r = s;
    // Only a to z change, so "i" becomes a plain "I" and letters such as "ş" or "ı" stay as they
    // are.
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return r;
}

// One instance for the whole process, handed out by reference so that callers can change the
// separators.
NumberFormat& numberFormat() {
    static NumberFormat f;
    return f;
}

QString floatToStr(long double v) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Whole numbers print without an exponent or a decimal sign. The limit also keeps the cast
    // inside the qint64 range; 1e15 itself goes on to the general form and gives "1E+15".
    if (v == std::trunc(v) && std::fabs(v) < 1e15L) return QString::number(static_cast<qint64>(v));
    QString t = QString::number(static_cast<double>(v), 'g', 15);
    if (t.contains(QLatin1Char('e'))) t = t.toUpper();
    t.replace(QLatin1Char('.'), numberFormat().decimal);
    return t;
}

bool strToFloat(const QString& s, long double& out) {
    QString t = s.trimmed();
    if (t.isEmpty()) return false;
    t.replace(numberFormat().decimal, QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return false;
    out = d;
    return true;
}

// Takes decimal, "$1F" (31) and "0x1F" (31). A failed parse, overflow included, still writes 0 to
// out, so check the result before using it.
bool strToInt(const QString& s, qint64& out) {
    const QString t = s.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1Char('$'))) out = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) out = t.mid(2).toLongLong(&ok, 16);
    else out = t.toLongLong(&ok, 10);
    return ok;
}

namespace {
// Never returns, which is why the switch cases below can end in it without a break. It relies on
// toStr, which accepts every kind without raising.
[[noreturn]] void convError(const Value& v, const char* to) {
    fail(QStringLiteral("'%1' değeri %2 türüne dönüştürülemez").arg(toStr(v), QLatin1String(to)),
         QStringLiteral("EConvertError"));
}
qint64 roundBank(long double f) {
    // Checked before the cast, as casting an infinite, NaN or too large float to an integer is
    // undefined. The limits lie just inside the Int64 range.
    if (!std::isfinite(f) || f > 9.2e18L || f < -9.2e18L) fail(QStringLiteral("Geçersiz sayısal işlem"), QStringLiteral("EInvalidOp"));
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<qint64>(std::nearbyint(f));
}
} // namespace

qint64 toInt(const Value& v) {
    switch (v.k) {
    case VK::Int: return v.i;
    case VK::Float: return roundBank(v.f);
    case VK::Bool: return v.b ? 1 : 0;
    case VK::Empty: return 0;
    case VK::Str: {
        qint64 r = 0;
        // The integer parse comes first to keep large numbers exact: "9007199254740993" read
        // through a double would end in 2. Text such as "2,5" falls through to the float parse and
        // rounds to 2.
        if (strToInt(v.s, r)) return r;
        long double f = 0;
        if (strToFloat(v.s, f)) return roundBank(f);
        convError(v, "Integer");
    }
    // Null raises an error of its own, while an unassigned value counts as 0.
    case VK::Null: fail(QStringLiteral("Null değeri sayıya dönüştürülemez"), QStringLiteral("EVariantError"));
    default: convError(v, "Integer");
    }
}

long double toFloat(const Value& v) {
    switch (v.k) {
    case VK::Int: return static_cast<long double>(v.i);
    case VK::Float: return v.f;
    case VK::Bool: return v.b ? 1 : 0;
    case VK::Empty: return 0;
    case VK::Str: {
        long double f = 0;
        if (strToFloat(v.s, f)) return f;
        convError(v, "Extended");
    }
    case VK::Null: fail(QStringLiteral("Null değeri sayıya dönüştürülemez"), QStringLiteral("EVariantError"));
    default: convError(v, "Extended");
    }
}

QString toStr(const Value& v) {
    switch (v.k) {
    case VK::Str: return v.s;
    case VK::Int: return QString::number(v.i);
    case VK::Float: return floatToStr(v.f);
    case VK::Bool: return v.b ? QStringLiteral("True") : QStringLiteral("False");
    case VK::Empty:
    case VK::Null: return {};
    // Reads the class from the handle without calling get(), so a freed object can still be named
    // in a message.
    case VK::Obj: return v.obj() && v.obj()->cls ? v.obj()->cls->name : QStringLiteral("nil");
    default: return {};
    }
}

bool toBool(const Value& v) {
    switch (v.k) {
    case VK::Bool: return v.b;
    case VK::Int: return v.i != 0;
    case VK::Float: return v.f != 0;
    case VK::Empty: return false;
    // Only the two words are accepted, in any case; number text such as "1" raises EConvertError.
    case VK::Str:
        if (v.s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (v.s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
        convError(v, "Boolean");
    default: convError(v, "Boolean");
    }
}

// A value already of the right kind passes through unchanged. Static arrays and records are copied
// so that source and target don't share elements; dynamic arrays reach the default branch and keep
// sharing theirs. A null type means untyped and converts nothing.
Value coerce(const Value& v, const Type* t) {
    if (!t) return v;
    switch (t->k) {
    case TK::Variant:
        // A Variant keeps the value's kind, but an array or record in it still needs elements of
        // its own.
        return v.k == VK::Arr || v.k == VK::Rec ? copyValue(v) : v;
    case TK::Integer:
    case TK::Enum:
        return v.k == VK::Int ? v : Value::fromInt(toInt(v));
    case TK::Float: return v.k == VK::Float ? v : Value::fromFloat(toFloat(v));
    case TK::String:
    case TK::Char: return v.k == VK::Str ? v : Value::fromStr(toStr(v));
    case TK::Boolean: return v.k == VK::Bool ? v : Value::fromBool(toBool(v));
    case TK::Class:
    case TK::Nil:
        if (v.k == VK::Obj) return v;
        if (v.isEmptyOrNull()) return Value::nil();
        fail(QStringLiteral("Geçersiz tür dönüşümü"), QStringLiteral("EInvalidCast"));
    case TK::Array:
    case TK::Record: return copyValue(v);
    default: return v;
    }
}

Value defaultValue(const Type* t) {
    if (!t) return {};
    switch (t->k) {
    case TK::Integer:
    case TK::Enum: return Value::fromInt(0);
    case TK::Float: return Value::fromFloat(0);
    case TK::String:
    case TK::Char: return Value::fromStr(QString());
    case TK::Boolean: return Value::fromBool(false);
    case TK::Class:
    case TK::Nil: return Value::nil();
    case TK::Set: {
        Value r;
        r.k = VK::Set;
        r.p = std::make_shared<SetData>();
        return r;
    }
    case TK::Record: {
        Value r;
        r.k = VK::Rec;
        // Counted before the allocation, so a spent budget stops the run before the memory is
        // taken. Nested arrays and records count themselves in the recursive calls.
        growValue(qint64(t->fields.size()) * qint64(sizeof(Value)));
        auto a = std::make_shared<ArrayData>();
        // Items follow the order of the type's fields, so a field's position in the type is also
        // its index in items.
        for (const auto& f : t->fields) a->items.push_back(defaultValue(f.second));
        r.p = a;
        return r;
    }
    case TK::Array: {
        Value r;
        r.k = VK::Arr;
        // For bounds 1..3 this counts three values and items[0] holds element 1. With hi below lo
        // the array stays empty and nothing is counted.
        if (t->hi >= t->lo) growValue((t->hi - t->lo + 1) * qint64(sizeof(Value)));
        auto a = std::make_shared<ArrayData>();
        a->lo = t->lo;
        if (t->hi >= t->lo) a->items.reserve(static_cast<size_t>(t->hi - t->lo + 1));
        for (qint64 i = t->lo; i <= t->hi; ++i) a->items.push_back(defaultValue(t->elem));
        r.p = a;
        return r;
    }
    case TK::DynArray:
    case TK::OpenArray:
    case TK::ConstArray: {
        Value r;
        r.k = VK::Arr;
        r.p = std::make_shared<ArrayData>();
        return r;
    }
    case TK::Proc: {
        Value r;
        r.k = VK::Proc;
        return r;
    }
    default: return {};
    }
}

Value copyValue(const Value& v) {
    if ((v.k == VK::Arr || v.k == VK::Rec) && v.p) {
        Value r;
        r.k = v.k;
        growValue(qint64(v.arr()->items.size()) * qint64(sizeof(Value)));
        auto a = std::make_shared<ArrayData>(*v.arr());
        // Copying the vector leaves nested arrays, records and sets shared with the source, so
        // each element is copied in turn. Objects inside remain shared handles.
        for (Value& x : a->items) x = copyValue(x);
        r.p = a;
        return r;
    }
    if (v.k == VK::Set && v.p) {
        Value r;
        r.k = VK::Set;
        r.p = std::make_shared<SetData>(*v.set());
        return r;
    }
    return v;
}

QString typeName(const Value& v) {
    switch (v.k) {
    case VK::Empty: return QStringLiteral("Unassigned");
    case VK::Null: return QStringLiteral("Null");
    case VK::Bool: return QStringLiteral("Boolean");
    case VK::Int: return QStringLiteral("Int64");
    case VK::Float: return QStringLiteral("Extended");
    case VK::Str: return QStringLiteral("String");
    case VK::Obj: return QStringLiteral("TObject");
    case VK::Arr: return QStringLiteral("Array");
    case VK::Rec: return QStringLiteral("Record");
    case VK::Set: return QStringLiteral("Set");
    case VK::Proc: return QStringLiteral("Procedure");
    }
    return {};
}

Value fromVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return Value::null();
    switch (v.metaType().id()) {
    case QMetaType::Bool: return Value::fromBool(v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::SChar: return Value::fromInt(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return Value::fromFloat(v.toDouble());
    // Day numbers count from this date: 1900-01-01 gives 2.
    case QMetaType::QDate: return Value::fromFloat(QDate(1899, 12, 30).daysTo(v.toDate()));
    case QMetaType::QTime: return Value::fromFloat(v.toTime().msecsSinceStartOfDay() / 86400000.0L);
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        // Takes the date and time as the QDateTime states them, without a time zone conversion;
        // noon adds 0.5.
        return Value::fromFloat(QDate(1899, 12, 30).daysTo(d.date()) + d.time().msecsSinceStartOfDay() / 86400000.0L);
    }
    case QMetaType::QByteArray: return Value::fromStr(QString::fromUtf8(v.toByteArray()));
    default: return Value::fromStr(v.toString());
    }
}

// Empty and Null both end as an invalid QVariant, as do objects, arrays, records, sets and
// procedures. Dates leave as plain doubles, since the value doesn't record that it was a date.
QVariant toVariant(const Value& v) {
    switch (v.k) {
    case VK::Empty: return {};
    case VK::Null: return {};
    case VK::Bool: return v.b;
    case VK::Int: return v.i;
    case VK::Float: return static_cast<double>(v.f);
    case VK::Str: return v.s;
    default: return {};
    }
}

// ---- dates: day numbers from 1899-12-30, the fraction the time of day

namespace {
const QDate kEpoch(1899, 12, 30);
}

long double encodeDate(int y, int m, int d) {
    const QDate q(y, m, d);
    // QDate refuses days such as 29 February 2023 but accepts years outside 1..9999, hence the
    // extra test. For 2000-01-01 the result is 36526.
    if (!q.isValid() || y < 1 || y > 9999)
        fail(QStringLiteral("Geçersiz tarih: %1.%2.%3").arg(d).arg(m).arg(y), QStringLiteral("EConvertError"));
    return static_cast<long double>(kEpoch.daysTo(q));
}

qint64 truncInt(long double v) {
    // The upper bound is 2^63, one more than the largest Int64, so it is excluded; -2^63 itself
    // fits. The cast drops the fraction towards zero: -2.7 gives -2.
    if (!std::isfinite(v) || v >= 9223372036854775808.0L || v < -9223372036854775808.0L)
        fail(QStringLiteral("Geçersiz kayan noktalı işlem"), QStringLiteral("EInvalidOp"));
    return static_cast<qint64>(v);
}

qint64 dayNumber(long double t) {
    // 0001-01-01 .. 9999-12-31
    if (!std::isfinite(t) || t < -693594.0L || t >= 2958466.0L)
        fail(QStringLiteral("Geçersiz tarih değeri: %1").arg(floatToStr(t)), QStringLiteral("EConvertError"));
    // The small addition makes up for float error, so a sum that lands a hair under 45000 still
    // counts as day 45000.
    return static_cast<qint64>(std::floor(t + 1e-9L));
}

void decodeDate(long double t, int& y, int& m, int& d) {
    const QDate q = kEpoch.addDays(dayNumber(t));
    y = q.year();
    m = q.month();
    d = q.day();
}

// Gives the fraction of a day: 18:00:00.000 is 0.75. Hour 24 is refused, so the result stays below
// 1.
long double encodeTime(int h, int n, int s, int ms) {
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999)
        fail(QStringLiteral("Geçersiz saat: %1:%2:%3").arg(h).arg(n).arg(s), QStringLiteral("EConvertError"));
    return (h * 3600000.0L + n * 60000.0L + s * 1000.0L + ms) / 86400000.0L;
}

void decodeTime(long double t, int& h, int& n, int& s, int& ms) {
    long double frac = std::fabs(t - std::trunc(t));
    // Rounds to whole milliseconds first, as truncating could lose one to float error. For 0.5625
    // the total is 48600000, which splits into 13:30.
    qint64 total = static_cast<qint64>(std::llround(frac * 86400000.0L));
    // A fraction just under 1 can round up to a full day, which would give hour 24.
    if (total >= 86400000) total = 86399999;
    h = static_cast<int>(total / 3600000);
    n = static_cast<int>(total / 60000 % 60);
    s = static_cast<int>(total / 1000 % 60);
    ms = static_cast<int>(total % 1000);
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returns 0 for a bad month, which also keeps the index within the table.
    if (m < 1 || m > 12) return 0;
    return m == 2 && isLeapYear(y) ? 29 : d[m - 1];
}

long double nowSerial() {
    // Read once, so the date and the time belong to the same moment even around midnight.
    const QDateTime n = QDateTime::currentDateTime();
    return kEpoch.daysTo(n.date()) + n.time().msecsSinceStartOfDay() / 86400000.0L;
}

// Delphi's FormatDateTime letters: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm, "/" ":" and quoted text.
QString formatDateTime(const QString& fmtIn, long double t) {
    static const char* const shortDays[] = {"Paz", "Pzt", "Sal", "Çar", "Per", "Cum", "Cmt"};
    static const char* const longDays[] = {"Pazar", "Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma", "Cumartesi"};
    static const char* const shortMonths[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz", "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
    static const char* const longMonths[] = {"Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos",
                                             "Eylül", "Ekim", "Kasım", "Aralık"};
    const NumberFormat& nf = numberFormat();
    QString fmt = fmtIn.isEmpty() ? QStringLiteral("c") : fmtIn;
    int y, m, d, h, n, s, ms;
    // Runs whatever the format asks for, so a moment outside the years 1..9999 raises an error
    // even for "hh:nn".
    decodeDate(t, y, m, d);
    decodeTime(t, h, n, s, ms);
    // Day 1, 1899-12-31, was a Sunday, hence the -1. The second modulo lifts the negative
    // remainders of earlier days: day 0 gives -1, then 6, Saturday.
    const int dow = static_cast<int>(((dayNumber(t) - 1) % 7 + 7) % 7); // 0 = Sunday
    QString r;
    bool lastWasHour = false;
    for (int i = 0; i < fmt.size();) {
        const QChar c = fmt.at(i);
        // Counts how often the letter repeats from i on, in either case; the count selects the
        // form of the field.
        auto run = [&](QChar ch) {
            int k = 0;
            while (i + k < fmt.size() && fmt.at(i + k).toLower() == ch) ++k;
            return k;
        };
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int e = fmt.indexOf(c, i + 1);
            // An unclosed quote takes in the rest of the format.
            r += fmt.mid(i + 1, (e < 0 ? fmt.size() : e) - i - 1);
            i = e < 0 ? fmt.size() : e + 1;
            continue;
        }
        const QChar lc = c.toLower();
        if (lc == QLatin1Char('c')) {
            r += formatDateTime(QStringLiteral("dd/mm/yyyy"), t);
            // The time appears only when the moment has a fraction, so 45000 prints the date
            // alone. The nested formats contain no "c", so the recursion ends.
            if (t - std::floor(t) != 0) r += QLatin1Char(' ') + formatDateTime(QStringLiteral("hh:nn:ss"), t);
            ++i;
        } else if (lc == QLatin1Char('d')) {
            const int k = run(QLatin1Char('d'));
            if (k == 1) r += QString::number(d);
            else if (k == 2) r += QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
            else if (k == 3) r += QString::fromUtf8(shortDays[dow]);
            else if (k == 4) r += QString::fromUtf8(longDays[dow]);
            else if (k == 5) r += formatDateTime(QStringLiteral("dd/mm/yyyy"), t);
            else r += formatDateTime(QStringLiteral("d mmmm yyyy dddd"), t);
            i += k;
        } else if (lc == QLatin1Char('m')) {
            const int k = run(QLatin1Char('m'));
            // One or two m's after an hour mean minutes: "hh:mm" prints the minutes, "dd/mm" the
            // month. The flag is cleared afterwards, so a further "mm" is the month again.
            const int val = lastWasHour && k <= 2 ? n : m;
            if (k == 1) r += QString::number(val);
            else if (k == 2) r += QStringLiteral("%1").arg(val, 2, 10, QLatin1Char('0'));
            else if (k == 3) r += QString::fromUtf8(shortMonths[m - 1]);
            else r += QString::fromUtf8(longMonths[m - 1]);
            i += k;
            lastWasHour = false;
            continue;
        } else if (lc == QLatin1Char('y')) {
            const int k = run(QLatin1Char('y'));
            r += k <= 2 ? QStringLiteral("%1").arg(y % 100, 2, 10, QLatin1Char('0')) : QString::number(y);
            i += k;
        } else if (lc == QLatin1Char('h')) {
            const int k = run(QLatin1Char('h'));
            r += k == 1 ? QString::number(h) : QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
            i += k;
            lastWasHour = true;
            continue;
        } else if (lc == QLatin1Char('n')) {
            const int k = run(QLatin1Char('n'));
            r += k == 1 ? QString::number(n) : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            i += k;
        } else if (lc == QLatin1Char('s')) {
            const int k = run(QLatin1Char('s'));
            r += k == 1 ? QString::number(s) : QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
            i += k;
        } else if (lc == QLatin1Char('z')) {
            const int k = run(QLatin1Char('z'));
            r += k == 1 ? QString::number(ms) : QStringLiteral("%1").arg(ms, 3, 10, QLatin1Char('0'));
            i += k;
        } else if (lc == QLatin1Char('t')) {
            const int k = run(QLatin1Char('t'));
            r += formatDateTime(k == 1 ? QStringLiteral("hh:nn") : QStringLiteral("hh:nn:ss"), t);
            i += k;
        } else if (c == QLatin1Char('/')) {
            r += nf.dateSep;
            ++i;
        } else {
            r += c;
            ++i;
            // Skips the reset below, so the colon in "hh:mm" doesn't end the hour's hold on the
            // following m's.
            continue;
        }
        if (lc != QLatin1Char('h')) lastWasHour = false;
    }
    return r;
}

} // namespace pscript
