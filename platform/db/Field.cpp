/*
 * Converts values to the type a field stores and turns stored values back into text or plain C++
 * types. A Field holds no value itself: reads fetch the dataset's active value and writes go to
 * its storeValue. convert() is the strict way in and throws on what does not fit, while getters
 * such as asFloat and asLargeInt fall back to 0 on unreadable text. For controls, formatValue
 * makes the text, onGetText may change it, and setText takes typed text back.
 */
#include "platform/db/Field.h"
#include "platform/db/VariantInfo.h"
#include "platform/NumberRange.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Format.h"

namespace db {

Field::Field(DataSet& ds, const QString& name, FieldType t, int size, FieldKind k)
    : ds_(&ds), name_(name), type_(t), kind_(k), size_(size) {}

bool Field::isBlob() const {
    return type_ == FieldType::Blob || type_ == FieldType::Memo || type_ == FieldType::WideMemo;
}

bool Field::isNumeric() const {
    switch (type_) {
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt: case FieldType::AutoInc:
    case FieldType::Float: case FieldType::Currency: case FieldType::BCD:
        return true;
    default:
        return false;
    }
}

bool Field::isText() const {
    return type_ == FieldType::String || type_ == FieldType::WideString || type_ == FieldType::Memo ||
           type_ == FieldType::WideMemo;
}

// SmallInt shares int with Integer, so its narrower range is checked in convert() and not by the
// type. Currency and BCD are held as double, which keeps about 15 significant digits.
QMetaType metaTypeOf(FieldType t) {
    switch (t) {
    case FieldType::String: case FieldType::WideString: case FieldType::Memo: case FieldType::WideMemo:
        return QMetaType(QMetaType::QString);
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::AutoInc: return QMetaType(QMetaType::Int);
    case FieldType::LargeInt: return QMetaType(QMetaType::LongLong);
    case FieldType::Boolean: return QMetaType(QMetaType::Bool);
    case FieldType::Float: case FieldType::Currency: case FieldType::BCD: return QMetaType(QMetaType::Double);
    case FieldType::Date: return QMetaType(QMetaType::QDate);
    case FieldType::Time: return QMetaType(QMetaType::QTime);
    case FieldType::DateTime: case FieldType::Timestamp: return QMetaType(QMetaType::QDateTime);
    case FieldType::Blob: return QMetaType(QMetaType::QByteArray);
    case FieldType::Unknown: break;
    }
    return QMetaType();
}

QString fieldTypeName(FieldType t) {
    // Indexed by the enum's numeric value, so the order must match FieldType exactly; a new type
    // needs its name at the same position.
    static const char* names[] = {"Unknown", "String", "WideString", "SmallInt", "Integer", "LargeInt",
                                  "AutoInc", "Boolean", "Float", "Currency", "BCD", "Date", "Time",
                                  "DateTime", "Timestamp", "Blob", "Memo", "WideMemo"};
    return QString::fromLatin1(names[static_cast<int>(t)]);
}

namespace {

Error conversionError(const Field& f, const QVariant& v) {
    // The two-argument arg() fills both places in one pass, so a value that itself contains "%2"
    // is shown as typed.
    return Error(QStringLiteral("'%1' değeri %2 alanı için geçerli değil.").arg(v.toString(), f.name()));
}

// Numbers typed by users use the Turkish decimal comma; dots group thousands.
bool parseNumber(const QString& text, double& out) {
    QString t = text.trimmed();
    bool ok = false;
    // Text that already reads as a plain number is taken as it stands, so "1.5" is one and a half.
    // Only when that fails are the local separators applied.
    out = t.toDouble(&ok);
    if (ok) return true;
    const FormatSettings& fs = formatSettings();
    QString u = t;
    // Thousand separators must go before the decimal separator becomes a dot, or the new dot would
    // be removed with them. With Turkish separators "1.234,5" becomes "1234,5" and then "1234.5".
    u.remove(fs.thousandSeparator);
    u.replace(fs.decimalSeparator, '.');
    out = u.toDouble(&ok);
    return ok;
}

QDateTime parseDateTime(const QString& text) {
    QString t = text.trimmed();
    static const char* fmts[] = {"dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy", "d.M.yyyy",
                                 "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd",
                                 "dd/MM/yyyy", "dd.MM.yy"};
    // The first format that gives a valid date wins. A format without a time part yields midnight.
    for (const char* f : fmts) {
        QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            // Qt reads a two-digit year as 19yy, so years before 1950 move up a century:
            // "05.03.24" becomes 2024, while "05.03.75" stays 1975.
            if (QString::fromLatin1(f) == "dd.MM.yy" && d.date().year() < 1950) d = d.addYears(100);
            return d;
        }
    }
    // Can still return an invalid value: convert() tests for that and throws, while asDateTime()
    // hands it to its caller.
    return QDateTime::fromString(t, Qt::ISODate);
}

} // namespace

// Works in two passes: the first switch returns a value that already has the stored type, the
// second converts the rest. Blank text becomes null in numeric, boolean, date and time fields. The
// field itself is not changed, so the caller has to store the result.
QVariant Field::convert(const QVariant& v) const {
    if (isNullValue(v)) return QVariant();  // an invalid value is null too
    const int id = typeIdOf(v);
    // A value of the field's own type mostly stays as it is.
    switch (type_) {
    case FieldType::Integer: case FieldType::AutoInc:
        if (id == QMetaType::Int) return v;
        break;
    case FieldType::SmallInt:
        if (id == QMetaType::Int) {
            // The cast relies on the type id tested just above; constData() would point at
            // something else for another type.
            const int x = *static_cast<const int*>(v.constData());
            if (x > 32767 || x < -32768) throw conversionError(*this, v);
            return v;
        }
        break;
    case FieldType::LargeInt:
        if (id == QMetaType::LongLong) return v;
        break;
    case FieldType::Float: case FieldType::Currency: case FieldType::BCD:
        if (id == QMetaType::Double) return v;
        break;
    case FieldType::DateTime: case FieldType::Timestamp:
        if (id == QMetaType::QDateTime) {
            if (!static_cast<const QDateTime*>(v.constData())->isValid()) throw conversionError(*this, v);
            return v;
        }
        break;
    case FieldType::Blob:
        if (id == QMetaType::QByteArray) return v;
        break;
    default: break;
    }
    switch (type_) {
    case FieldType::String: case FieldType::WideString: case FieldType::Memo: case FieldType::WideMemo:
        if (id == QMetaType::QString) return v;
        if (id == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
        // Fifteen digits hide binary rounding noise: 0.1 + 0.2 is written as 0.3 and not
        // 0.30000000000000004. asString() uses the same precision.
        if (id == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
        return v.toString();
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::AutoInc:
    case FieldType::LargeInt: {
        bool ok = true;
        qint64 x;
        if (id == QMetaType::QString) {
            QString t = v.toString().trimmed();
            if (t.isEmpty()) return QVariant();
            // Parsed as an integer first, because a detour through double would lose digits above
            // 2^53.
            x = t.toLongLong(&ok);
            if (!ok) {
                double d;
                // Accepts formatted text as long as the number is whole: with Turkish separators
                // "1.250,00" gives 1250, while "12,5" differs from any integer and is refused.
                const std::optional<qint64> w = parseNumber(t, d) ? num::fitInt<qint64>(d) : std::nullopt;
                ok = w && double(*w) == d;
                x = w.value_or(0);
            }
        } else if (id == QMetaType::Double || id == QMetaType::Float) {
            // a whole number kept as a float; NaN, infinity and out of range are refused
            const std::optional<qint64> w = num::roundInt<qint64>(v.toDouble());
            ok = w.has_value();
            x = w.value_or(0);
        } else {
            x = v.toLongLong(&ok);
        }
        if (!ok) throw conversionError(*this, v);
        // LargeInt leaves before the 32-bit limits. The other integer types must pass them before
        // the cast to int, so 2147483648 throws here and does not wrap round to a negative number.
        if (type_ == FieldType::LargeInt) return x;
        if (x > 2147483647LL || x < -2147483648LL) throw conversionError(*this, v);
        if (type_ == FieldType::SmallInt && (x > 32767 || x < -32768)) throw conversionError(*this, v);
        return static_cast<int>(x);
    }
    case FieldType::Boolean:
        if (id == QMetaType::QString) {
            QString t = v.toString().trimmed().toLower();
            if (t.isEmpty()) return QVariant();
            if (t == "1" || t == "true" || t == "evet" || t == "e") return true;
            if (t == "0" || t == "false" || t == QString::fromUtf8("hayır") || t == "h") return false;
            // Unknown words are refused, so a typing error is not stored as false; asBoolean() is
            // more lenient and reads unknown text as false.
            throw conversionError(*this, v);
        }
        return v.toBool();
    case FieldType::Float: case FieldType::Currency: case FieldType::BCD: {
        if (id == QMetaType::QString) {
            QString t = v.toString().trimmed();
            if (t.isEmpty()) return QVariant();
            double d;
            if (!parseNumber(t, d) || !std::isfinite(d)) throw conversionError(*this, v);
            return d;
        }
        bool ok = false;
        double d = v.toDouble(&ok);
        if (!ok) throw conversionError(*this, v);
        return d;
    }
    case FieldType::Date: case FieldType::Time: case FieldType::DateTime: case FieldType::Timestamp: {
        // a valid date into a date, a valid time into a time: no local-time round trip
        if (type_ == FieldType::Date && id == QMetaType::QDate && v.toDate().isValid()) return v.toDate();
        if (type_ == FieldType::Time && id == QMetaType::QTime && v.toTime().isValid()) return v.toTime();
        // Other sources meet in one QDateTime, which is checked once and then cut down to the date
        // or time part the field needs. A date counts as midnight, and a time is placed on
        // 30.12.1899, the same base day that asDateTime() and formatValue() use.
        QDateTime dt;
        if (id == QMetaType::QDateTime) dt = v.toDateTime();
        else if (id == QMetaType::QDate) dt = QDateTime(v.toDate(), QTime(0, 0));
        else if (id == QMetaType::QTime) dt = QDateTime(QDate(1899, 12, 30), v.toTime());
        else if (id == QMetaType::QString) {
            QString t = v.toString().trimmed();
            if (t.isEmpty()) return QVariant();
            // Time text is read only as hours and minutes with optional seconds; it does not go
            // through parseDateTime(), so text with a date in it is refused.
            if (type_ == FieldType::Time) {
                QTime tm = QTime::fromString(t, "HH:mm:ss");
                if (!tm.isValid()) tm = QTime::fromString(t, "HH:mm");
                if (!tm.isValid()) throw conversionError(*this, v);
                return tm;
            }
            dt = parseDateTime(t);
        } else {
            dt = v.toDateTime();
        }
        if (!dt.isValid()) throw conversionError(*this, v);
        if (type_ == FieldType::Date) return dt.date();
        if (type_ == FieldType::Time) return dt.time();
        return dt;
    }
    case FieldType::Blob:
        // Text goes into a blob as UTF-8, the encoding asString() and formatValue() assume when
        // they turn the bytes back into text.
        if (id == QMetaType::QString) return v.toString().toUtf8();
        return v.toByteArray();
    case FieldType::Unknown: break;
    }
    // Only fields of type Unknown get here; their values pass through unchanged.
    return v;
}

QVariant Field::value() const { return ds_->activeValue(*this); }

void Field::setValue(const QVariant& v) { ds_->storeValue(*this, v); }

bool Field::isNull() const { return isNullValue(ds_->activeValue(*this)); }

QVariant Field::oldValue() const {
    const QVariant* o = ds_->oldValueOf(*this);
    return o ? *o : QVariant();
}

// Gives the value as text without the field's own formats or onGetText, unlike displayText(): a
// double of 1234.5 yields "1234.5" whatever displayFormat says. Null gives an empty string.
QString Field::asString() const {
    const QVariant& v = ds_->activeValue(*this);
    if (isNullValue(v)) return {};
    const int id = typeIdOf(v);
    if (id == QMetaType::QString) return *static_cast<const QString*>(v.constData());
    if (id == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    if (id == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
    if (id == QMetaType::QDateTime) return formatDateTime(QString(), v.toDateTime());
    if (id == QMetaType::QDate) return formatDateTime(formatSettings().shortDateFormat, QDateTime(v.toDate(), QTime(0, 0)));
    if (id == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return v.toString();
}

int Field::asInteger() const {
    QVariant v = value();
    if (v.metaType().id() == QMetaType::QString) {
        // In a text field convert() returns the string as it is and QVariant does the parsing, so
        // "42" gives 42 and "abc" gives 0. In an integer field convert() does the parsing and may
        // throw.
        QVariant c = Field::convert(v);
        return c.isNull() ? 0 : static_cast<int>(c.toLongLong());
    }
    // Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3; a plain cast would turn
    // 2.9999999 into 2.
    if (v.metaType().id() == QMetaType::Double) return static_cast<int>(std::llround(v.toDouble()));
    return v.toInt();
}

qint64 Field::asLargeInt() const {
    QVariant v = value();
    if (v.metaType().id() == QMetaType::QString) {
        bool ok;
        // Takes whole digits only and does not throw: "12,5" gives 0 here, while asFloat() reads
        // it as 12.5 under Turkish separators.
        qint64 x = v.toString().trimmed().toLongLong(&ok);
        return ok ? x : 0;
    }
    if (v.metaType().id() == QMetaType::Double) return std::llround(v.toDouble());
    return v.toLongLong();
}

double Field::asFloat() const {
    const QVariant& v = ds_->activeValue(*this);
    const int id = typeIdOf(v);
    if (id == QMetaType::Double) return *static_cast<const double*>(v.constData());
    if (id == QMetaType::QString) {
        double d;
        return parseNumber(v.toString(), d) ? d : 0.0;
    }
    return v.toDouble();
}

bool Field::asBoolean() const {
    QVariant v = value();
    if (v.metaType().id() == QMetaType::QString) {
        QString t = v.toString().trimmed().toLower();
        return t == "1" || t == "true" || t == "evet";
    }
    return v.toBool();
}

// Fills in the missing half of a partial value: midnight for a date, 30.12.1899 for a time.
// asDate() builds on this, so a time alone yields that base day.
QDateTime Field::asDateTime() const {
    QVariant v = value();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    if (v.metaType().id() == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), v.toTime());
    if (v.metaType().id() == QMetaType::QString) return parseDateTime(v.toString());
    return v.toDateTime();
}

QDate Field::asDate() const { return asDateTime().date(); }

QByteArray Field::asBytes() const {
    QVariant v = value();
    if (v.metaType().id() == QMetaType::QString) return v.toString().toUtf8();
    return v.toByteArray();
}

QString Field::formatValue(const QVariant& v, bool display) const {
    if (v.isNull()) return {};
    // editFormat applies only when editing and only if it is set; otherwise displayFormat serves
    // both, so a field with one mask looks the same while it is edited.
    const QString& fmt = display || editFormat.isEmpty() ? displayFormat : editFormat;
    switch (type_) {
    case FieldType::Float: case FieldType::Currency: case FieldType::BCD:
        if (!fmt.isEmpty()) return formatFloat(fmt, v.toDouble());
        // The default money mask is for display only: 1234.5 shows as "1.234,50" with Turkish
        // separators, while the editing text is made without a mask.
        if (type_ == FieldType::Currency && display) return formatFloat(QStringLiteral(",0.00"), v.toDouble());
        return formatFloat(QString(), v.toDouble());
    case FieldType::SmallInt: case FieldType::Integer: case FieldType::LargeInt: case FieldType::AutoInc:
        if (!fmt.isEmpty()) return formatFloat(fmt, v.toDouble());
        return v.toString();
    case FieldType::Date:
        return formatDateTime(fmt.isEmpty() ? formatSettings().shortDateFormat : fmt, QDateTime(v.toDate(), QTime(0, 0)));
    case FieldType::Time:
        return formatDateTime(fmt.isEmpty() ? formatSettings().longTimeFormat : fmt, QDateTime(QDate(1899, 12, 30), v.toTime()));
    case FieldType::DateTime: case FieldType::Timestamp:
        return formatDateTime(fmt, v.toDateTime());
    case FieldType::Boolean: {
        // displayFormat "Evet;Hayır" names the true and false texts.
        QStringList parts = fmt.split(';');
        // A format that does not split into exactly two parts is ignored and the value reads True
        // or False.
        if (parts.size() == 2) return v.toBool() ? parts[0] : parts[1];
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    case FieldType::Blob:
        return display ? QStringLiteral("(BLOB)") : QString::fromUtf8(v.toByteArray());
    case FieldType::Memo: case FieldType::WideMemo:
        // Display shows the first line only, so this text must not be written back as the value;
        // the editing text is complete.
        return display ? v.toString().section('\n', 0, 0) : v.toString();
    default:
        return v.toString();
    }
}

QString Field::displayText() const {
    QString t = formatValue(value(), true);
    // Runs after the formatting and also for null, where t arrives empty, so a handler can supply
    // text for missing values. The cast is needed because handlers take a non-const Field.
    if (onGetText) onGetText(const_cast<Field&>(*this), t, true);
    return t;
}

QString Field::text() const {
    QString t = formatValue(value(), false);
    if (onGetText) onGetText(const_cast<Field&>(*this), t, false);
    return t;
}

void Field::setText(const QString& t) {
    // A handler replaces the default completely: nothing is stored unless it sets the value
    // itself.
    if (onSetText) {
        onSetText(*this, t);
        return;
    }
    // Emptying the text means null for numbers, dates, booleans and blobs, while a text field goes
    // on to setValue() with the empty string.
    if (t.isEmpty() && !isText()) {
        clear();
        return;
    }
    setValue(t);
}

} // namespace db
