#include "spreadsheet/XLSValue.h"

#include "spreadsheet/XLSBase.h"

namespace xls {

namespace {
const QDate kEpoch(1899, 12, 30);
}

XLSValue XLSValue::fromDate(const QDate& d) { return fromDateSerial(double(kEpoch.daysTo(d))); }

XLSValue XLSValue::fromDateTime(const QDateTime& dt) {
    double days = double(kEpoch.daysTo(dt.date()));
    days += dt.time().msecsSinceStartOfDay() / 86400000.0;
    return fromDateSerial(days);
}

XLSValue XLSValue::of(VarKind kind, double v) { return number(kind, v); }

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

QString XLSValue::toText() const {
    if (kind_ == VarKind::AnsiString) return ansiToWide(a_);
    return s_;
}

qsizetype XLSValue::textLength() const { return kind_ == VarKind::AnsiString ? a_.size() : s_.size(); }

bool XLSValue::operator==(const XLSValue& o) const {
    if (kind_ != o.kind_) return false;
    if (isString()) return s_ == o.s_ && a_ == o.a_;
    return d_ == o.d_ && i_ == o.i_;
}

double fileDateSerial(double days) {
    // 1900-03-01 is day 61 of the format and day 61 since 1899-12-30 alike.
    return days >= 61 ? days : days - 1;
}

} // namespace xls
