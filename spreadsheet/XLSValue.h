#pragma once
// The value of a cell: a tagged variant of the kinds a cell accepts, plus the
// kinds it refuses (so callers can be told clearly).
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <variant>

namespace xls {

enum class VarKind : quint8 {
    Empty, Null, SmallInt, Integer, Single, Double, Currency, Date, OleStr, Boolean, ShortInt, Byte, Word,
    LongWord, Int64, AnsiString, UnicodeString,
    // refused by cells
    Error, Decimal, UInt64, Array, Object
};

class XLSValue {
public:
    XLSValue() = default;
    static XLSValue null() { return XLSValue(VarKind::Null); }
    static XLSValue fromInt(qint32 v) { return of(VarKind::Integer, v); }
    static XLSValue fromInt64(qint64 v) { XLSValue x(VarKind::Int64); x.v_ = v; return x; }
    static XLSValue fromDouble(double v) { return of(VarKind::Double, v); }
    static XLSValue fromCurrency(double v) { return of(VarKind::Currency, v); }
    static XLSValue fromBool(bool b) { XLSValue x(VarKind::Boolean); x.v_ = qint64(b); return x; }
    static XLSValue fromString(const QString& s) { XLSValue x(VarKind::UnicodeString); x.v_ = s; return x; }
    static XLSValue fromOleStr(const QString& s) { XLSValue x(VarKind::OleStr); x.v_ = s; return x; }
    static XLSValue fromAnsi(const QByteArray& a) { XLSValue x(VarKind::AnsiString); x.v_ = a; return x; }
    // A date-time as days since 1899-12-30 with the time as the fraction.
    static XLSValue fromDateSerial(double days) { return of(VarKind::Date, days); }
    static XLSValue fromDate(const QDate& d);
    static XLSValue fromDateTime(const QDateTime& dt);
    static XLSValue of(VarKind kind, double v) { XLSValue x(kind); x.v_ = v; return x; } // any numeric kind
    static XLSValue refused(VarKind kind) { return XLSValue(kind); }

    VarKind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == VarKind::Empty; }
    bool isNull() const { return kind_ == VarKind::Null; }
    bool isNumeric() const;
    bool isString() const { return kind_ == VarKind::OleStr || kind_ == VarKind::UnicodeString || kind_ == VarKind::AnsiString; }
    bool isDate() const { return kind_ == VarKind::Date; }
    bool isBool() const { return kind_ == VarKind::Boolean; }
    bool accepted() const { return kind_ < VarKind::Error; }

    double toDouble() const;
    bool toBool() const { return std::holds_alternative<qint64>(v_) && std::get<qint64>(v_) != 0; }
    // The text of a string value (an 8-bit one through the library code page).
    QString toText() const;
    QByteArray ansi() const;
    qsizetype textLength() const;

    bool operator==(const XLSValue& o) const { return kind_ == o.kind_ && v_ == o.v_; }

    // What a value holds, for stores that keep its parts apart.
    using Content = std::variant<std::monostate, double, qint64, QString, QByteArray>;
    const Content& content() const { return v_; }
    static XLSValue assemble(VarKind kind, Content c) {
        XLSValue x(kind);
        x.v_ = std::move(c);
        return x;
    }

private:
    explicit XLSValue(VarKind k) : kind_(k) {}
    VarKind kind_ = VarKind::Empty;
    Content v_;
};

// Day count of the format for a date serial (a day 1900-02-29 is counted).
double fileDateSerial(double days);

} // namespace xls
