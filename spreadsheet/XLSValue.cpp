/*
 * Builds date values and reads values back out. Apart from isNumeric(), which goes by the kind,
 * the readers go by what the variant holds and give zero or an empty result when it holds
 * something else.
 */
#include "spreadsheet/XLSValue.h"

#include "spreadsheet/XLSBase.h"

namespace xls {

namespace {
const QDate kEpoch(1899, 12, 30);
}

XLSValue XLSValue::fromDate(const QDate& d) { return fromDateSerial(double(kEpoch.daysTo(d))); }

XLSValue XLSValue::fromDateTime(const QDateTime& dt) {
    double days = double(kEpoch.daysTo(dt.date()));
    // The time is a fraction of the day: 18:00 is 64800000 milliseconds and adds 0.75.
    days += dt.time().msecsSinceStartOfDay() / 86400000.0;
    return fromDateSerial(days);
}

bool XLSValue::isNumeric() const {
    switch (kind_) {
    case VarKind::SmallInt: case VarKind::Integer: case VarKind::Single: case VarKind::Double:
    case VarKind::Currency: case VarKind::ShortInt: case VarKind::Byte: case VarKind::Word:
    case VarKind::LongWord: case VarKind::Int64:
        return true;
    default:
        return false;
    }
}

double XLSValue::toDouble() const {
    if (const double* d = std::get_if<double>(&v_)) return *d;
    if (const qint64* i = std::get_if<qint64>(&v_)) return double(*i);
    return 0;
}

QString XLSValue::toText() const {
    if (const QByteArray* a = std::get_if<QByteArray>(&v_)) return ansiToWide(*a);
    if (const QString* s = std::get_if<QString>(&v_)) return *s;
    return {};
}

QByteArray XLSValue::ansi() const {
    const QByteArray* a = std::get_if<QByteArray>(&v_);
    return a ? *a : QByteArray();
}

qsizetype XLSValue::textLength() const {
    if (const QByteArray* a = std::get_if<QByteArray>(&v_)) return a->size();
    if (const QString* s = std::get_if<QString>(&v_)) return s->size();
    return 0;
}

// Earlier days move down by one: 1900-01-01 is serial 2 and becomes 1, 1900-02-28 is 60 and
// becomes 59.
double fileDateSerial(double days) {
    // 1900-03-01 is day 61 of the format and day 61 since 1899-12-30 alike.
    return days >= 61 ? days : days - 1;
}

} // namespace xls
