#pragma once
// Values, types and host classes of the script interpreter.
//
// A value is dynamically typed (the Variant of the language); declared
// variables carry a static type that the compiler checks and that assignment
// converts to. Objects are handles the engine issues: a handle knows whether
// its object is still alive (a guarded QObject, or one the script freed), so
// a freed object is an error where it is used, never a dangling pointer.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QHash>
#include <QVariant>
#include <bitset>
#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace pscript {

class Engine;
struct ClassDesc;
struct Type;
struct Routine;

enum class VK : quint8 { Empty, Null, Bool, Int, Float, Str, Obj, Arr, Rec, Set, Proc };

struct ObjectHandle;
struct ArrayData;
struct SetData;
struct ProcData;

struct Value {
    VK k = VK::Empty;
    union {
        bool b;
        qint64 i;
        long double f;
    };
    QString s;
    std::shared_ptr<void> p;

    Value() : i(0) {}
    static Value fromBool(bool v) { Value r; r.k = VK::Bool; r.b = v; return r; }
    static Value fromInt(qint64 v) { Value r; r.k = VK::Int; r.i = v; return r; }
    static Value fromFloat(long double v) { Value r; r.k = VK::Float; r.f = v; return r; }
    static Value fromStr(const QString& v) { Value r; r.k = VK::Str; r.s = v; return r; }
    static Value null() { Value r; r.k = VK::Null; return r; }
    static Value nil() { Value r; r.k = VK::Obj; return r; }
    static Value fromObj(std::shared_ptr<ObjectHandle> h);

    bool isNumber() const { return k == VK::Int || k == VK::Float; }
    bool isEmptyOrNull() const { return k == VK::Empty || k == VK::Null; }
    ObjectHandle* obj() const { return k == VK::Obj ? static_cast<ObjectHandle*>(p.get()) : nullptr; }
    ArrayData* arr() const { return k == VK::Arr || k == VK::Rec ? static_cast<ArrayData*>(p.get()) : nullptr; }
    SetData* set() const { return k == VK::Set ? static_cast<SetData*>(p.get()) : nullptr; }
    ProcData* proc() const { return k == VK::Proc ? static_cast<ProcData*>(p.get()) : nullptr; }
};

// Arrays and records: elements in order; a static array starts at lo.
struct ArrayData {
    std::vector<Value> items;
    qint64 lo = 0;
};

struct SetData {
    std::bitset<256> bits;
};

// A script routine as a value (an event handler, a callback).
struct ProcData {
    const Routine* routine = nullptr;
    std::weak_ptr<void> engine; // the engine's life token
};

// A run-time failure; position 0:0 until the node that failed sets it.
// Fatal errors (the limits) pass every try/except of the script.
struct RunError {
    QString message;
    QString cls = QStringLiteral("Exception");
    int row = 0, col = 0;
    bool fatal = false;
    Value object; // the raised exception object, when raised by the script
};

[[noreturn]] void fail(const QString& message, const QString& cls = QStringLiteral("Exception"));

// ---- types

enum class TK : quint8 { Variant, Integer, Float, String, Char, Boolean, Enum, Set, Record, Array, DynArray, OpenArray,
                         Class, Proc, Nil, Void, ConstArray };

struct Param {
    QString name;
    const Type* type = nullptr; // null: untyped (any)
    enum Mode : quint8 { ByValue, Const, Var, Out } mode = ByValue;
    bool hasDefault = false;
    Value def;
};

struct Signature {
    QString name;
    std::vector<Param> params;
    const Type* result = nullptr; // null: a procedure
    bool overload = false;
    QString text() const;
};

struct Type {
    TK k = TK::Variant;
    QString name;
    qint64 lo = 0, hi = -1;            // static array bounds; enum: 0..count-1
    const Type* elem = nullptr;        // arrays, sets
    std::vector<std::pair<QString, const Type*>> fields; // records
    QStringList enumNames;
    const ClassDesc* cls = nullptr;
    std::shared_ptr<Signature> sig;    // procedural types
    bool isDateTime = false;           // a float shown as date
    bool ordinal() const { return k == TK::Integer || k == TK::Char || k == TK::Boolean || k == TK::Enum; }
};

// ---- host classes

struct ObjectHandle {
    const ClassDesc* cls = nullptr;
    void* ptr = nullptr;
    QPointer<QObject> guard; // set for QObjects: their deletion frees the handle
    bool isQObject = false;
    bool freed = false;
    std::function<void(void*)> deleter; // set while the engine owns the object
    // The object this one lives in (a dataset's field): freed with it.
    std::shared_ptr<ObjectHandle> owner;
    ~ObjectHandle();
    // The live pointer; an error when freed.
    void* get() const;
    bool alive() const { return !freed && ptr && (!isQObject || !guard.isNull()) && (!owner || owner->alive()); }
    void release(); // frees an owned object, marks the handle freed
};

// Readers and writers get the member's name and the call's index arguments.
using Getter = std::function<Value(Engine& x, ObjectHandle& self, const QString& name, Value* const* args, int n)>;
using Setter = std::function<void(Engine& x, ObjectHandle& self, const QString& name, Value* const* args, int n,
                                  const Value& v)>;
using MethodFn = std::function<Value(Engine& x, ObjectHandle& self, Value* const* args, int n)>;
using NativeFn = std::function<Value(Engine& x, Value* const* args, int n)>;
// A constructor: makes a new object (owned by the engine unless it says otherwise).
using CtorFn = std::function<Value(Engine& x, const ClassDesc& cls, Value* const* args, int n)>;

struct PropDef {
    QString name;
    const Type* type = nullptr;
    std::vector<Param> index;
    Getter get;
    Setter set;
};

struct MethodDef {
    Signature sig;
    MethodFn fn;
    CtorFn ctor; // constructors
    bool isClassMethod = false;
};

struct ClassDesc {
    QString name;
    const ClassDesc* parent = nullptr;
    QHash<QString, std::vector<MethodDef>> methods; // upper-case name
    QHash<QString, PropDef> props;                  // upper-case name
    QString defaultProp;                            // upper-case name
    const Type* type = nullptr;
    bool castFromAny = false;                       // any object casts to it unchecked (a view on the object)
    bool inherits(const ClassDesc* other) const {
        for (const ClassDesc* c = this; c; c = c->parent)
            if (c == other) return true;
        return false;
    }
    bool inherits(const QString& upperName) const;
    const PropDef* findProp(const QString& upper) const;
    const std::vector<MethodDef>* findMethod(const QString& upper) const;
};

// ASCII upper case of an identifier (never Turkish rules).
QString identUpper(const QString& s);

// ---- conversions (program separators, never the machine's locale)

struct NumberFormat {
    QChar decimal = QLatin1Char(',');
    QChar thousands = QLatin1Char('.');
    QString shortDate = QStringLiteral("dd.MM.yyyy");
    QString longTime = QStringLiteral("hh:nn:ss");
    QChar dateSep = QLatin1Char('.');
};
NumberFormat& numberFormat();

QString floatToStr(long double v);
bool strToFloat(const QString& s, long double& out);
bool strToInt(const QString& s, qint64& out);

qint64 toInt(const Value& v);
long double toFloat(const Value& v);
QString toStr(const Value& v);
bool toBool(const Value& v);
// The value converted to a declared type (Variant: unchanged).
Value coerce(const Value& v, const Type* t);
// A fresh default value of a type (0, '', False, nil, empty record ...).
Value defaultValue(const Type* t);
// Counts bytes a value is about to grow by against the budget of the engine
// whose run is under way on this thread (none: nothing happens). Throws the
// engine's stop when the budget is spent.
void growValue(qint64 bytes);
// Arrays and records copy on assignment; the rest share.
Value copyValue(const Value& v);
QString typeName(const Value& v);

// Between script values and QVariants: dates become day numbers, QObjects stay
// out (the host wraps those itself); a null QVariant is Null.
Value fromVariant(const QVariant& v);
QVariant toVariant(const Value& v);

// A float truncated to an integer; out of the Int64 range or not finite: EInvalidOp.
qint64 truncInt(long double v);

// Date serial numbers from 1899-12-30.
// The whole day number of a moment of the years 1..9999; else EConvertError.
qint64 dayNumber(long double t);
long double encodeDate(int y, int m, int d);
void decodeDate(long double t, int& y, int& m, int& d);
long double encodeTime(int h, int n, int s, int ms);
void decodeTime(long double t, int& h, int& n, int& s, int& ms);
bool isLeapYear(int y);
int daysInMonth(int y, int m);
long double nowSerial();
QString formatDateTime(const QString& fmt, long double t);

} // namespace pscript
