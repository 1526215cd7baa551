#pragma once
// The value of a cell: a tagged variant of the kinds a cell accepts, plus the
// kinds it refuses (so callers can be told clearly).
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace xls {

enum class VarKind {
    Empty, Null, SmallInt, Integer, Single, Double, Currency, Date, OleStr, Boolean, ShortInt, Byte, Word,
    LongWord, Int64, AnsiString, UnicodeString,
    // refused by cells
    Error, Decimal, UInt64, Array, Object
};

class XLSValue {
public:
    XLSValue() = default;
    static XLSValue null() { return XLSValue(VarKind::Null); }
    static XLSValue fromInt(qint32 v) { return number(VarKind::Integer, v); }
    static XLSValue fromInt64(qint64 v) { XLSValue x(VarKind::Int64); x.i_ = v; x.d_ = double(v); return x; }
    static XLSValue fromDouble(double v) { XLSValue x(VarKind::Double); x.d_ = v; return x; }
    static XLSValue fromCurrency(double v) { XLSValue x(VarKind::Currency); x.d_ = v; return x; }
    static XLSValue fromBool(bool b) { XLSValue x(VarKind::Boolean); x.i_ = b; return x; }
    static XLSValue fromString(const QString& s) { XLSValue x(VarKind::UnicodeString); x.s_ = s; return x; }
    static XLSValue fromOleStr(const QString& s) { XLSValue x(VarKind::OleStr); x.s_ = s; return x; }
    static XLSValue fromAnsi(const QByteArray& a) { XLSValue x(VarKind::AnsiString); x.a_ = a; return x; }
    // A date-time as days since 1899-12-30 with the time as the fraction.
    static XLSValue fromDateSerial(double days) { XLSValue x(VarKind::Date); x.d_ = days; return x; }
    static XLSValue fromDate(const QDate& d);
    static XLSValue fromDateTime(const QDateTime& dt);
    static XLSValue of(VarKind kind, double v); // any numeric kind
    static XLSValue refused(VarKind kind) { return XLSValue(kind); }

    VarKind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == VarKind::Empty; }
    bool isNull() const { return kind_ == VarKind::Null; }
    bool isNumeric() const;
    bool isString() const { return kind_ == VarKind::OleStr || kind_ == VarKind::UnicodeString || kind_ == VarKind::AnsiString; }
    bool isDate() const { return kind_ == VarKind::Date; }
    bool isBool() const { return kind_ == VarKind::Boolean; }
    bool accepted() const { return kind_ < VarKind::Error; }

    double toDouble() const { return d_; }
    bool toBool() const { return i_ != 0; }
    // The text of a string value (an 8-bit one through the library code page).
    QString toText() const;
    const QByteArray& ansi() const { return a_; }
    qsizetype textLength() const;

    bool operator==(const XLSValue& o) const;

private:
    explicit XLSValue(VarKind k) : kind_(k) {}
    static XLSValue number(VarKind k, double v) { XLSValue x(k); x.d_ = v; x.i_ = qint64(v); return x; }
    VarKind kind_ = VarKind::Empty;
    double d_ = 0;
    qint64 i_ = 0;
    QString s_;
    QByteArray a_;
};

// Day count of the format for a date serial (a day 1900-02-29 is counted).
double fileDateSerial(double days);

} // namespace xls
