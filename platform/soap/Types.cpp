/*
 * Converts member values to and from the text that SOAP messages carry, and supplies the two
 * descriptors on which message classes build their base chain. Dates and times are parsed by
 * position, through small helpers that hand back the unread rest, and bad() raises ValueError for
 * what does not fit. Writing goes through the toText overloads, where an invalid date or time
 * gives an empty string. Enumerations travel as names found by index in their EnumInfo. The zone
 * offset cached in parseXsDateTime is the only state that changes between calls.
 */
#include "platform/soap/Types.h"

#include "platform/soap/Fault.h"
#include "platform/soap/XsValues.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace soap {

const TypeInfo& Remotable::staticType() {
    static const TypeInfo t = [] {
        TypeInfo i;
        i.className = "Remotable";
        return i;
    }();
    return t;
}

const TypeInfo& Header::staticType() {
    static const TypeInfo t = [] {
        TypeInfo i;
        i.className = "Header";
        i.base = &Remotable::staticType();
        return i;
    }();
    return t;
}

namespace detail {
// Drops a single trailing underscore, so "class_" is written as "class" and "a__" as "a_"; a lone
// "_" stays, since an element name cannot be empty.
QByteArray defaultXmlName(const char* name) {
    QByteArray n(name);
    if (n.size() > 1 && n.endsWith('_')) n.chop(1);
    return n;
}
} // namespace detail

namespace {

[[noreturn]] void bad(const char* type, QStringView t) {
    throw ValueError(QStringLiteral("Değer okunamadı (%1): \"%2\"").arg(QLatin1String(type), t.toString()));
}

// Only clears ok and never sets it, so a caller starts it at true and checks it once after several
// calls. The length test comes first, so a short text fails instead of being indexed past its end.
int digits(QStringView s, qsizetype from, qsizetype n, bool* ok) {
    if (from + n > s.size()) {
        *ok = false;
        return 0;
    }
    int v = 0;
    for (qsizetype i = from; i < from + n; ++i) {
        const QChar c = s[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            *ok = false;
            return 0;
        }
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// Reads "hh:mm:ss[.fff…]" at the start; the rest (a zone) is given back.
QTime readTime(QStringView s, QStringView* rest) {
    bool ok = true;
    const int h = digits(s, 0, 2, &ok), mi = digits(s, 3, 2, &ok), se = digits(s, 6, 2, &ok);
    // ok is tested first: once two digits were found at 6, the text has 8 characters and the
    // colons at 2 and 5 can be indexed.
    if (!ok || s.size() < 8 || s[2] != QLatin1Char(':') || s[5] != QLatin1Char(':')) return {};
    qsizetype i = 8;
    int ms = 0;
    if (i < s.size() && s[i] == QLatin1Char('.')) {
        ++i;
        const qsizetype start = i;
        double frac = 0, scale = 0.1;
        while (i < s.size() && s[i].isDigit()) {
            frac += (s[i].unicode() - '0') * scale;
            scale /= 10;
            ++i;
        }
        if (i == start) return {};
        // Capped because rounding can reach 1000, which QTime rejects: .9996 gives 999, .25 gives
        // 250.
        ms = std::min(999, int(std::lround(frac * 1000)));
    }
    *rest = s.mid(i);
    // QTime has no hour 24, so the end of the day comes back as midnight; moving the date on is
    // left to parseXsDateTime.
    if (h == 24 && mi == 0 && se == 0 && ms == 0) return QTime(0, 0);
    return QTime(h, mi, se, ms);
}

// A zone suffix: nothing, "Z" or "±hh:mm"; its offset in seconds.
bool readZone(QStringView z, bool* has, int* offset) {
    *has = false;
    *offset = 0;
    if (z.isEmpty()) return true;
    if (z == QLatin1String("Z")) {
        *has = true;
        return true;
    }
    bool ok = true;
    if (z.size() != 6 || (z[0] != QLatin1Char('+') && z[0] != QLatin1Char('-')) || z[3] != QLatin1Char(':')) return false;
    // "-03:30" gives h 3 and m 30, an offset of -12600 seconds; the sign applies to hours and
    // minutes together.
    const int h = digits(z, 1, 2, &ok), m = digits(z, 4, 2, &ok);
    if (!ok || h > 14 || m > 59) return false;
    *has = true;
    *offset = (z[0] == QLatin1Char('-') ? -1 : 1) * (h * 3600 + m * 60);
    return true;
}

QDate readDate(QStringView s, QStringView* rest) {
    bool ok = true;
    const bool neg = s.startsWith(QLatin1Char('-'));
    if (neg) return {};
    const int y = digits(s, 0, 4, &ok), mo = digits(s, 5, 2, &ok), d = digits(s, 8, 2, &ok);
    if (!ok || s[4] != QLatin1Char('-') || s[7] != QLatin1Char('-')) return {};
    *rest = s.mid(10);
    return QDate(y, mo, d);
}

} // namespace

QDate parseXsDate(QStringView text) {
    const QStringView t = text.trimmed();
    QStringView rest;
    const QDate d = readDate(t, &rest);
    bool has;
    int off;
    // rest is filled only once readDate gets past its format checks, so validity is tested first.
    // The zone must be well formed but does not shift the date.
    if (!d.isValid() || !readZone(rest, &has, &off)) bad("date", text);
    return d;
}

QTime parseXsTime(QStringView text) {
    const QStringView t = text.trimmed();
    QStringView rest;
    const QTime v = readTime(t, &rest);
    bool has;
    int off;
    if (!v.isValid() || !readZone(rest, &has, &off)) bad("time", text);
    return v; // the zone is skipped: a time of day as written
}

QDateTime parseXsDateTime(QStringView text) {
    const QStringView t = text.trimmed();
    QStringView rest, zone;
    const QDate d = readDate(t, &rest);
    if (!d.isValid() || !rest.startsWith(QLatin1Char('T'))) bad("dateTime", text);
    // Noted before readTime turns hour 24 into 0: "2024-01-31T24:00:00" becomes midnight of 1
    // February. "24:00:00.5" matches here too, but readTime then yields an invalid time and it is
    // refused.
    const bool endOfDay = rest.mid(1).startsWith(QLatin1String("24:00:00"));
    const QTime tm = readTime(rest.mid(1), &zone);
    bool has;
    int off;
    if (!tm.isValid() || !readZone(zone, &has, &off)) bad("dateTime", text);
    const QDate day = endOfDay ? d.addDays(1) : d;
    if (!has) return QDateTime(day, tm);
    // Local time as the wall clock and offset of the local zone at that
    // instant; the zone's offset is looked up once per hour of UTC (a local
    // date-time made anew asks the system's zone files every time).
    const qint64 utc = QDateTime(day, tm, Qt::UTC).toMSecsSinceEpoch() - qint64(off) * 1000;
    // One cache per thread needs no lock, and the lowest qint64 can never equal a computed hour,
    // so the first call looks the offset up.
    thread_local qint64 cachedHour = std::numeric_limits<qint64>::min();
    thread_local int cachedOffset = 0;
    // From 1970 on, 10:15 and 10:45 UTC both use the offset found for 10:00.
    const qint64 hour = utc / 3600000;
    if (hour != cachedHour) {
        cachedOffset = QDateTime::fromMSecsSinceEpoch(hour * 3600000, Qt::LocalTime).offsetFromUtc();
        cachedHour = hour;
    }
    return QDateTime::fromMSecsSinceEpoch(utc, Qt::OffsetFromUTC, cachedOffset);
}

QString xsDateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

QString xsTimeText(const QTime& t) {
    if (!t.isValid()) return {};
    return t.toString(t.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

QString xsDateTimeText(const QDateTime& dt) {
    if (!dt.isValid()) return {};
    const QDateTime l = dt.toLocalTime();
    const int off = l.offsetFromUtc();
    // Split from the absolute value so that the sign is written once: -12600 seconds gives 210
    // minutes and "-03:30". A zero offset comes out as "+00:00", not "Z".
    const int a = std::abs(off) / 60;
    return xsDateText(l.date()) + QLatin1Char('T') + xsTimeText(l.time()) + (off < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2").arg(a / 60, 2, 10, QLatin1Char('0')).arg(a % 60, 2, 10, QLatin1Char('0'));
}

QString toText(const QString& v) { return v; }
QString toText(int v) { return QString::number(v); }
QString toText(qint64 v) { return QString::number(v); }
QString toText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
QString toText(double v) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}
QString toText(const QDate& v) { return xsDateText(v); }
QString toText(const QTime& v) { return xsTimeText(v); }
QString toText(const QDateTime& v) { return xsDateTimeText(v); }
QString toText(const Decimal& v) { return v.text; }
QString toText(const QByteArray& v) { return QString::fromLatin1(v.toBase64()); }

void fromText(const QString& t, QString& v) { v = t; }
void fromText(const QString& t, int& v) {
    bool ok = false;
    // toInt returns 0 on failure, so v is already overwritten when the error is raised.
    v = QStringView(t).trimmed().toInt(&ok);
    if (!ok) bad("int", t);
}
void fromText(const QString& t, qint64& v) {
    bool ok = false;
    v = QStringView(t).trimmed().toLongLong(&ok);
    if (!ok) bad("long", t);
}
void fromText(const QString& t, bool& v) {
    const QStringView s = QStringView(t).trimmed();
    if (s == QLatin1String("true") || s == QLatin1String("1")) v = true;
    else if (s == QLatin1String("false") || s == QLatin1String("0")) v = false;
    else bad("boolean", t);
}
void fromText(const QString& t, double& v) {
    const QStringView s = QStringView(t).trimmed();
    if (s == QLatin1String("INF")) v = INFINITY;
    else if (s == QLatin1String("-INF")) v = -INFINITY;
    else if (s == QLatin1String("NaN")) v = NAN;
    else {
        bool ok = false;
        v = s.toDouble(&ok);
        if (!ok) bad("double", t);
    }
}
void fromText(const QString& t, QDate& v) { v = parseXsDate(t); }
void fromText(const QString& t, QTime& v) { v = parseXsTime(t); }
void fromText(const QString& t, QDateTime& v) { v = parseXsDateTime(t); }
// Kept unparsed, so "1.50" is written back as "1.50" and does not equal "1.5".
void fromText(const QString& t, Decimal& v) { v.text = t.trimmed(); }
void fromText(const QString& t, QByteArray& v) { v = QByteArray::fromBase64(t.toLatin1()); }

// The ordinal is an index into values, so enumerators must run from 0 without gaps, in the
// registered order. info is null until the enumeration is registered, and that raises an error as
// well.
QString enumText(const EnumInfo* info, int ordinal) {
    if (!info || ordinal < 0 || ordinal >= info->values.size())
        throw ValueError(QStringLiteral("Kayıtsız sıralama değeri: %1").arg(ordinal));
    return QString::fromUtf8(info->values.at(ordinal));
}

int enumOrdinal(const EnumInfo* info, const QString& text) {
    if (info) {
        const QByteArray t = text.trimmed().toUtf8();
        const qsizetype i = info->values.indexOf(t);
        if (i >= 0) return int(i);
    }
    // The temporary name bytes live until this full expression ends, long enough for bad(), which
    // throws and so lets the function end without a return.
    bad(info ? info->name.toUtf8().constData() : "enumeration", text);
}

} // namespace soap
