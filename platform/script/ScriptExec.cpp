// Running the tree: expressions, statements, calls.
#include "platform/script/ScriptNodes.h"

#include <QObject>
#include <cmath>

namespace pscript {

Routine::~Routine() = default;

// Throws from the node that found the fault, so row and column are filled in here. Errors raised
// through fail() start without a node and get their position from the place() call in a catch
// block of the evaluating node.
void Node::error(const QString& msg, const QString& cls) const {
    RunError e;
    e.message = msg;
    e.cls = cls;
    e.row = row;
    e.col = col;
    throw e;
}

// ---- the engine's data

Type* Engine::Impl::newType(TK k, const QString& name) {
    // The list owns the Type and callers keep the raw pointer. It stays valid while the list
    // grows, because only the owning pointers move, never the Type itself.
    auto t = std::make_unique<Type>();
    t->k = k;
    t->name = name;
    Type* raw = t.get();
    types.push_back(std::move(t));
    return raw;
}

// Fills the symbol table with the names a script knows before the host registers anything. Keys go
// through identUpper, so any lookup must use the same form. A later entry with the same key
// replaces the earlier one.
void Engine::Impl::initBuiltinTypes() {
    auto alias = [this](const Type* t, std::initializer_list<const char*> names) {
        for (const char* n : names) {
            Symbol s;
            s.k = Symbol::TypeSym;
            s.type = t;
            symbols[identUpper(QLatin1String(n))] = s;
        }
    };
    tVariant = newType(TK::Variant, QStringLiteral("Variant"));
    tInteger = newType(TK::Integer, QStringLiteral("Integer"));
    tFloat = newType(TK::Float, QStringLiteral("Extended"));
    tString = newType(TK::String, QStringLiteral("String"));
    tChar = newType(TK::Char, QStringLiteral("Char"));
    tBoolean = newType(TK::Boolean, QStringLiteral("Boolean"));
    tNil = newType(TK::Nil, QStringLiteral("nil"));
    tConstArray = newType(TK::ConstArray, QStringLiteral("array of const"));
    // A date is a Float by kind, so checks on TK::Float accept it. Only isDateTime and the
    // separate Type object tell it from Extended.
    Type* dt = newType(TK::Float, QStringLiteral("TDateTime"));
    dt->isDateTime = true;
    tDateTime = dt;
    tPointer = newType(TK::Variant, QStringLiteral("Pointer"));
    alias(tVariant, {"Variant", "OleVariant"});
    alias(tPointer, {"Pointer", "TObjectPtr"});
    // All integer names share one Type, so no narrower range survives: a Byte variable holding 255
    // becomes 256 after Inc, not 0.
    alias(tInteger, {"Integer", "Int64", "Cardinal", "LongInt", "LongWord", "Word", "Byte", "SmallInt", "ShortInt",
                     "NativeInt", "NativeUInt", "DWord", "UInt64", "THandle", "HWND", "LParam", "WParam", "LResult",
                     "TColor"});
    alias(tFloat, {"Extended", "Double", "Single", "Real", "Currency", "Comp"});
    alias(tDateTime, {"TDateTime", "TDate", "TTime"});
    alias(tString, {"String", "AnsiString", "WideString", "UnicodeString", "ShortString", "PChar", "TFileName",
                    "TCaption", "RawByteString", "UTF8String"});
    alias(tChar, {"Char", "AnsiChar", "WideChar"});
    alias(tBoolean, {"Boolean", "ByteBool", "WordBool", "LongBool"});
    auto constant = [this](const char* n, Value v, const Type* t) {
        Symbol s;
        s.k = Symbol::Const;
        s.value = std::move(v);
        s.type = t;
        symbols[identUpper(QLatin1String(n))] = s;
    };
    constant("True", Value::fromBool(true), tBoolean);
    constant("False", Value::fromBool(false), tBoolean);
    // The 32-bit limit, although Integer values are held in 64 bits here; MaxInt64 below is where
    // arithmetic really wraps.
    constant("MaxInt", Value::fromInt(2147483647), tInteger);
    constant("MaxLongInt", Value::fromInt(2147483647), tInteger);
    constant("MaxInt64", Value::fromInt(std::numeric_limits<qint64>::max()), tInteger);
    constant("Null", Value::null(), tVariant);
    constant("Unassigned", Value(), tVariant);
    struct I {
        const char* n;
        Intr i;
    };
    // Intrinsics are symbols like any other, so they sit in the same table as types and constants.
    // Exit, Break and Continue have no case in IntrExpr or IntrStmt; jumps travel through the tree
    // as Flow results instead.
    for (const I& x : {I{"Inc", Intr::Inc}, I{"Dec", Intr::Dec}, I{"Length", Intr::Length}, I{"SetLength", Intr::SetLength},
                       I{"High", Intr::High}, I{"Low", Intr::Low}, I{"Ord", Intr::Ord}, I{"Chr", Intr::Chr},
                       I{"Succ", Intr::Succ}, I{"Pred", Intr::Pred}, I{"Include", Intr::Include},
                       I{"Exclude", Intr::Exclude}, I{"Assigned", Intr::Assigned}, I{"Exit", Intr::Exit},
                       I{"Break", Intr::Break}, I{"Continue", Intr::Continue}, I{"FreeAndNil", Intr::FreeAndNil}}) {
        Symbol s;
        s.k = Symbol::Intrinsic;
        s.intr = x.i;
        symbols[identUpper(QLatin1String(x.n))] = s;
    }
}

const Type* Engine::Impl::typeOfValue(const Value& v) const {
    switch (v.k) {
    case VK::Int: return tInteger;
    case VK::Float: return tFloat;
    case VK::Str: return tString;
    case VK::Bool: return tBoolean;
    // An object gives its own class type, while a nil or classless handle gives the nil type.
    // Kinds without a case, such as sets, arrays and routines, count as Variant.
    case VK::Obj: return v.obj() && v.obj()->cls ? v.obj()->cls->type : tNil;
    default: return tVariant;
    }
}

// ---- operators

ObjectHandle& needObject(const Value& v) {
    // The reference returned points into what the Value holds, so callers keep that Value in a
    // local for as long as they use the handle.
    ObjectHandle* h = v.obj();
    if (!h) fail(QStringLiteral("Nesne atanmamış (nil)"), QStringLiteral("EAccessViolation"));
    // Called for its check alone, the result is dropped. CastExpr relies on this to raise the
    // error for a freed object.
    h->get();
    return *h;
}

namespace {

// Signed overflow is undefined in C++, so the sum is formed unsigned and converted back: the
// largest qint64 plus 1 gives the smallest. The two helpers below do the same for difference and
// product.
qint64 wrapAdd(qint64 a, qint64 b) { return static_cast<qint64>(static_cast<quint64>(a) + static_cast<quint64>(b)); }
qint64 wrapSub(qint64 a, qint64 b) { return static_cast<qint64>(static_cast<quint64>(a) - static_cast<quint64>(b)); }
qint64 wrapMul(qint64 a, qint64 b) { return static_cast<qint64>(static_cast<quint64>(a) * static_cast<quint64>(b)); }

// Integer division raises EDivByZero; the "/" operator raises EZeroDivide in binop, so a script
// can handle the two apart.
[[noreturn]] void divZero() { fail(QStringLiteral("Sıfıra bölme"), QStringLiteral("EDivByZero")); }
[[noreturn]] void badOperands(Op, const Value& a, const Value& b) {
    fail(QStringLiteral("Geçersiz işlem: %1 ile %2").arg(typeName(a), typeName(b)), QStringLiteral("EVariantError"));
}

// Gives -1, 0 or 1. When the operands cannot be ordered it returns 0 with comparable false, so a
// caller must test the flag before trusting the 0 as "equal".
int compareValues(const Value& a, const Value& b, bool& comparable) {
    comparable = true;
    // Kept apart from the mixed case below so that large integers are compared exactly, even where
    // long double has no more precision than double.
    if (a.k == VK::Int && b.k == VK::Int) return a.i < b.i ? -1 : a.i > b.i ? 1 : 0;
    if (a.isNumber() && b.isNumber()) {
        const long double x = toFloat(a), y = toFloat(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (a.k == VK::Str && b.k == VK::Str) {
        const int c = a.s.compare(b.s);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (a.k == VK::Bool && b.k == VK::Bool) return int(a.b) - int(b.b);
    // Text against a number is compared by its numeric value: '9' < 10 is true, while '9' < '10'
    // compares characters and is false. Text that is no number makes the pair incomparable.
    if (a.k == VK::Str && b.isNumber()) {
        long double x = 0;
        if (!strToFloat(a.s, x)) { comparable = false; return 0; }
        const long double y = toFloat(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Swaps the operands to reuse the case above and negates the result; the flag passes through
    // unchanged.
    if (a.isNumber() && b.k == VK::Str) return -compareValues(b, a, comparable);
    if (a.k == VK::Empty && b.k == VK::Empty) return 0;
    // An Empty operand takes the zero of the other side: '' against text, otherwise 0. Empty
    // against 5 is thus compared as 0 with 5 and gives -1.
    if (a.k == VK::Empty) return compareValues(b.k == VK::Str ? Value::fromStr({}) : Value::fromInt(0), b, comparable);
    if (b.k == VK::Empty) return compareValues(a, a.k == VK::Str ? Value::fromStr({}) : Value::fromInt(0), comparable);
    comparable = false;
    return 0;
}

} // namespace

// The general operator for any mix of kinds. The order of the tests is the rule set: comparisons
// return from the first switch, then Null, sets, text, logic, integers and finally floats. Moving
// a block changes which rule a mixed pair falls under.
Value binop(Engine& e, Op op, const Value& a, const Value& b) {
    switch (op) {
    case Op::Eq:
    case Op::Ne: {
        bool eq;
        // Null equals only Null, and objects and routines are equal only when they share the same
        // pointer. These tests come before compareValues, which has no rule for such kinds and
        // would report them as incomparable.
        if (a.k == VK::Null || b.k == VK::Null) eq = a.k == b.k;
        else if (a.k == VK::Obj || b.k == VK::Obj) eq = a.k == b.k && a.p == b.p;
        else if (a.k == VK::Set && b.k == VK::Set) eq = a.set()->bits == b.set()->bits;
        else if (a.k == VK::Proc || b.k == VK::Proc) eq = a.k == b.k && a.p == b.p;
        else {
            bool ok;
            eq = compareValues(a, b, ok) == 0;
            if (!ok) badOperands(op, a, b);
        }
        return Value::fromBool(op == Op::Eq ? eq : !eq);
    }
    case Op::Lt:
    case Op::Gt:
    case Op::Le:
    case Op::Ge: {
        if (a.k == VK::Set && b.k == VK::Set) {
            const auto& x = a.set()->bits;
            const auto& y = b.set()->bits;
            // Subset test: no bit of the left set may be missing on the right, so [1] <= [1, 3]
            // holds. Sets have no strict order, so < and > are refused below.
            if (op == Op::Le) return Value::fromBool((x & ~y).none());
            if (op == Op::Ge) return Value::fromBool((y & ~x).none());
            badOperands(op, a, b);
        }
        // An ordering with Null is False in both directions: Null < 1 and Null >= 1 both fail, so
        // one cannot be derived by negating the other.
        if (a.k == VK::Null || b.k == VK::Null) return Value::fromBool(false);
        bool ok;
        const int c = compareValues(a, b, ok);
        if (!ok) badOperands(op, a, b);
        return Value::fromBool(op == Op::Lt ? c < 0 : op == Op::Gt ? c > 0 : op == Op::Le ? c <= 0 : c >= 0);
    }
    case Op::In: {
        if (b.k != VK::Set) badOperands(op, a, b);
        const qint64 i = toInt(a);
        // A number outside 0..255 is simply not a member. Building a set from such a number raises
        // an error instead, in SetExpr and Include.
        return Value::fromBool(i >= 0 && i < 256 && b.set()->bits.test(static_cast<size_t>(i)));
    }
    default: break;
    }
    // Null spreads through every operator that reaches this point, including and/or. It stands
    // before the set test, so Null combined with a set is Null and not an error.
    if (a.k == VK::Null || b.k == VK::Null) return Value::null();
    if (a.k == VK::Set || b.k == VK::Set) {
        if (a.k != VK::Set || b.k != VK::Set) badOperands(op, a, b);
        Value r;
        r.k = VK::Set;
        // The result gets its own SetData because the operands may be shared with variables, whose
        // sets must not change.
        auto s = std::make_shared<SetData>();
        const auto& x = a.set()->bits;
        const auto& y = b.set()->bits;
        if (op == Op::Add) s->bits = x | y;
        else if (op == Op::Sub) s->bits = x & ~y;
        else if (op == Op::Mul) s->bits = x & y;
        else badOperands(op, a, b);
        r.p = s;
        return r;
    }
    // Joins only text with text or Empty. Text plus a number is not joined; it goes on to the
    // float arithmetic at the end.
    if (op == Op::Add && (a.k == VK::Str || b.k == VK::Str)) {
        if (a.k == VK::Str && (b.k == VK::Str || b.k == VK::Empty)) {
            // Checked before the memory is taken, so a text over the cap stops the script instead
            // of being built first.
            e.checkText(a.s.size() + b.s.size());
            // exactly the length: QString's + would round the block up
            QString r;
            r.reserve(a.s.size() + b.s.size());
            r.append(a.s).append(b.s);
            return Value::fromStr(r);
        }
        // No new text arises here, so there is nothing to check against the cap.
        if (b.k == VK::Str && a.k == VK::Empty) return b;
    }
    if (op == Op::And || op == Op::Or || op == Op::Xor) {
        // Two Bools give a Bool; any other pair is combined bit by bit, so 6 and 3 gives 2.
        if (a.k == VK::Bool && b.k == VK::Bool)
            return Value::fromBool(op == Op::And ? a.b && b.b : op == Op::Or ? a.b || b.b : a.b != b.b);
        const qint64 x = toInt(a), y = toInt(b);
        return Value::fromInt(op == Op::And ? x & y : op == Op::Or ? x | y : x ^ y);
    }
    // Bool and Empty go with Int so that they keep integer results; a Float or text on either side
    // sends the pair to the float branch.
    const bool ints = (a.k == VK::Int || a.k == VK::Bool || a.k == VK::Empty) &&
                      (b.k == VK::Int || b.k == VK::Bool || b.k == VK::Empty);
    if (op == Op::IDiv || op == Op::Mod || op == Op::Shl || op == Op::Shr) {
        const qint64 x = toInt(a), y = toInt(b);
        switch (op) {
        case Op::IDiv:
            if (y == 0) divZero();
            // The smallest qint64 divided by -1 does not fit in 64 bits and may trap in C++. The
            // wrapped negation returns that same smallest value instead.
            if (y == -1) return Value::fromInt(wrapSub(0, x));
            return Value::fromInt(x / y);
        case Op::Mod:
            if (y == 0) divZero();
            // The remainder by -1 is 0 for every x, and answering directly avoids the same
            // overflow for the smallest qint64.
            if (y == -1) return Value::fromInt(0);
            return Value::fromInt(x % y);
        // C++ leaves shifts by 64 or more, or by a negative count, undefined, so these give 0.
        // Both directions work on the unsigned value, so shr fills with zeros: -1 shr 60 is 15.
        case Op::Shl: return Value::fromInt(y >= 64 || y < 0 ? 0 : static_cast<qint64>(static_cast<quint64>(x) << y));
        default: return Value::fromInt(y >= 64 || y < 0 ? 0 : static_cast<qint64>(static_cast<quint64>(x) >> y));
        }
    }
    // "/" is left out because it gives a Float even for two integers: 7 / 2 is 3.5. Only Add, Sub
    // and Mul are still possible here, so the last return needs no test.
    if (ints && op != Op::Div) {
        const qint64 x = toInt(a), y = toInt(b);
        if (op == Op::Add) return Value::fromInt(wrapAdd(x, y));
        if (op == Op::Sub) return Value::fromInt(wrapSub(x, y));
        return Value::fromInt(wrapMul(x, y));
    }
    const long double x = toFloat(a), y = toFloat(b);
    switch (op) {
    case Op::Add: return Value::fromFloat(x + y);
    case Op::Sub: return Value::fromFloat(x - y);
    case Op::Mul: return Value::fromFloat(x * y);
    case Op::Div:
        if (y == 0) fail(QStringLiteral("Sıfıra bölme"), QStringLiteral("EZeroDivide"));
        return Value::fromFloat(x / y);
    default: badOperands(op, a, b);
    }
}

Value negate(const Value& a) {
    // The smallest qint64 has no positive counterpart and wraps to itself. Apart from Int and
    // Null, every operand comes back as a Float.
    if (a.k == VK::Int) return Value::fromInt(wrapSub(0, a.i));
    if (a.k == VK::Null) return a;
    return Value::fromFloat(-toFloat(a));
}

Value notValue(const Value& a) {
    if (a.k == VK::Bool) return Value::fromBool(!a.b);
    if (a.k == VK::Null) return a;
    // Bitwise for everything that is not a Bool, so not 5 gives -6.
    return Value::fromInt(~toInt(a));
}

// Evaluates left before right, then answers the common Int/Int and Float/Float pairs directly and
// leaves the rest to binop. The direct cases must give the same results as binop, since the same
// expression can take either path as its operand kinds change.
Value BinExpr::eval(Frame& f) {
    Value x = a->eval(f);
    // Short circuit: the right side is not evaluated, so "Assigned(X) and (X.Count > 0)" is not
    // asked for Count on nil. It applies only when the left side is a Bool; with integers both
    // sides are always evaluated.
    if (op == Op::And && x.k == VK::Bool && !x.b) return x;
    if (op == Op::Or && x.k == VK::Bool && x.b) return x;
    Value y = b->eval(f);
    if (x.k == VK::Int && y.k == VK::Int) {
        switch (op) {
        case Op::Add: return Value::fromInt(wrapAdd(x.i, y.i));
        case Op::Sub: return Value::fromInt(wrapSub(x.i, y.i));
        case Op::Mul: return Value::fromInt(wrapMul(x.i, y.i));
        case Op::Lt: return Value::fromBool(x.i < y.i);
        case Op::Le: return Value::fromBool(x.i <= y.i);
        case Op::Gt: return Value::fromBool(x.i > y.i);
        case Op::Ge: return Value::fromBool(x.i >= y.i);
        case Op::Eq: return Value::fromBool(x.i == y.i);
        case Op::Ne: return Value::fromBool(x.i != y.i);
        case Op::Xor: return Value::fromInt(x.i ^ y.i);
        case Op::And: return Value::fromInt(x.i & y.i);
        case Op::Or: return Value::fromInt(x.i | y.i);
        case Op::IDiv:
            // Divisors 0 and -1 leave the switch for binop, which raises the error or wraps.
            if (y.i != 0 && y.i != -1) return Value::fromInt(x.i / y.i);
            break;
        case Op::Mod:
            if (y.i != 0 && y.i != -1) return Value::fromInt(x.i % y.i);
            break;
        default: break;
        }
    } else if (x.k == VK::Float && y.k == VK::Float) {
        switch (op) {
        case Op::Add: return Value::fromFloat(x.f + y.f);
        case Op::Sub: return Value::fromFloat(x.f - y.f);
        case Op::Mul: return Value::fromFloat(x.f * y.f);
        default: break;
        }
    }
    // The operands were evaluated outside this try. Only errors of the operation itself are placed
    // at this node.
    try {
        return binop(*f.e, op, x, y);
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

Value UnExpr::eval(Frame& f) {
    Value x = a->eval(f);
    try {
        return isNot ? notValue(x) : negate(x);
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

Value IsExpr::eval(Frame& f) {
    Value x = a->eval(f);
    ObjectHandle* h = x.obj();
    // "is" never raises: nil, a freed object and a classless handle all answer False. "as" below
    // lets nil through but raises on a freed object or a foreign class.
    if (!isAs) return Value::fromBool(h && h->alive() && h->cls && h->cls->inherits(cls));
    if (!h) return x; // nil as T is nil
    if (!h->alive()) error(QStringLiteral("Nesne serbest bırakılmış: %1").arg(h->cls ? h->cls->name : QString()),
                           QStringLiteral("EAccessViolation"));
    if (!h->cls || !h->cls->inherits(cls))
        error(QStringLiteral("Geçersiz tür dönüşümü: %1, %2 değil").arg(h->cls ? h->cls->name : QString(), cls->name),
              QStringLiteral("EInvalidCast"));
    return x;
}

Value CastExpr::eval(Frame& f) {
    Value x = a->eval(f);
    try {
        if (type->k == TK::Class) {
            ObjectHandle* h = x.obj();
            if (!h) return Value::nil();
            // Reached only for a freed object, where needObject raises the error.
            if (!h->alive()) needObject(x);
            // A class marked castFromAny accepts any live object, so its inheritance is not
            // checked.
            if (type->cls->castFromAny) return x;
            if (!h->cls || !h->cls->inherits(type->cls))
                fail(QStringLiteral("Geçersiz tür dönüşümü: %1, %2 değil").arg(h->cls ? h->cls->name : QString(), type->name),
                     QStringLiteral("EInvalidCast"));
            return x;
        }
        // An explicit cast cuts towards zero: Integer(3.9) is 3 and Integer(-3.9) is -3.
        if ((type->k == TK::Integer || type->k == TK::Enum) && x.k == VK::Float)
            return Value::fromInt(truncInt(std::trunc(x.f)));
        if (type->k == TK::Char && x.isNumber()) return Value::fromStr(QString(QChar(static_cast<char16_t>(toInt(x)))));
        // One character gives its code, so Integer('A') is 65; longer text goes on to the ordinary
        // conversion.
        if ((type->k == TK::Integer || type->k == TK::Enum) && x.k == VK::Str && x.s.size() == 1)
            return Value::fromInt(x.s.at(0).unicode());
        return coerce(x, type);
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

// ---- calls

void Args::prepare(Frame& f, Value* vals, Value** ptrs) const {
    // Fills ptrs with one address per argument, evaluated from left to right. A Var or Out
    // argument gives the address of the caller's own variable, unconverted, so writes reach it.
    // Any other is evaluated, converted to the parameter's type if one is known, and stored in
    // vals, which must therefore outlive the call.
    for (size_t i = 0; i < exprs.size(); ++i) {
        const Param* p = params[i];
        if (p && (p->mode == Param::Var || p->mode == Param::Out)) {
            ptrs[i] = exprs[i]->ref(f);
            continue;
        }
        vals[i] = p && p->type ? coerce(exprs[i]->eval(f), p->type) : exprs[i]->eval(f);
        ptrs[i] = &vals[i];
    }
}

namespace {
// Small argument lists live on the stack.
struct ArgBuf {
    // Up to 8 entries use the arrays inside the object, more use the vectors. The limit appears in
    // the constructor and in both accessors and must be the same in all three, or an accessor
    // returns storage that was never sized.
    explicit ArgBuf(int n) : n_(n) {
        if (n > 8) {
            bigV.resize(n);
            bigP.resize(n);
        }
    }
    Value* vals() { return n_ > 8 ? bigV.data() : v; }
    Value** ptrs() { return n_ > 8 ? bigP.data() : p; }
    int n_;
    Value v[8];
    Value* p[8] = {};
    std::vector<Value> bigV;
    std::vector<Value*> bigP;
};
} // namespace

// Runs one routine. Natives receive the argument addresses as they are. A script routine gets a
// fresh array of slots: slot 0 is the result of a function, the parameters start at firstParam and
// the other slots are locals. The caller must have matched n to the signature, which is indexed
// without a check.
Value invoke(Frame& caller, const Routine& r, Value* const* args, int n) {
    Engine& e = *caller.e;
    if (r.native) return r.native(e, args, n);
    // A routine can be known by its header alone; calling it then is a run-time error.
    if (!r.body) fail(QStringLiteral("Yordamın gövdesi yok: %1").arg(r.sig.name));
    e.enter();
    // Undoes enter() on return and on a throw alike, so the depth stays right when the script
    // catches an error further out.
    struct Leave {
        Engine& e;
        ~Leave() { e.leave(); }
    } leave{e};
    ArgBuf vars(r.nSlots);
    // Only routines with Var or Out parameters need the second table; for others the frame gets a
    // null pointer.
    ArgBuf refs(r.hasRefParams ? r.nSlots : 0);
    Value* s = vars.vals();
    // Gives the result and the locals the default of their types and skips the parameter slots.
    // With firstParam 1 and two arguments, slots 1 and 2 are left to the next loop.
    for (int i = 0; i < r.nSlots; ++i)
        if (i < r.firstParam || i >= r.firstParam + n) s[i] = defaultValue(r.slotTypes[i]);
    for (int i = 0; i < n; ++i) {
        const Param& p = r.sig.params[i];
        // By-reference parameters store the caller's address under their slot number. All others
        // are stored as values, with records and arrays copied first, so that the routine's writes
        // to them do not show in the caller's variable.
        if (p.mode == Param::Var || p.mode == Param::Out) refs.ptrs()[r.firstParam + i] = args[i];
        else s[r.firstParam + i] = p.type && (p.type->k == TK::Record || p.type->k == TK::Array) ? copyValue(*args[i]) : *args[i];
    }
    Frame fr{s, r.hasRefParams ? refs.ptrs() : nullptr, &e};
    // The Flow result is dropped on purpose: an Exit has done its work once it reaches the
    // routine's own body.
    r.body->exec(fr);
    return r.sig.result ? s[0] : Value();
}

Value CallExpr::eval(Frame& f) {
    const int n = args.size();
    ArgBuf b(n);
    // Outside the try, so an error in an argument is not placed at the call by this node.
    args.prepare(f, b.vals(), b.ptrs());
    try {
        return invoke(f, *r, b.ptrs(), n);
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

Value ProcCall::eval(Frame& f) {
    // The local copy keeps the ProcData alive through the call, even if the routine assigns
    // something else to the variable it was called from.
    Value pv = proc->eval(f);
    const ProcData* d = pv.proc();
    if (!d || !d->routine) error(QStringLiteral("Yordam atanmamış (nil)"), QStringLiteral("EAccessViolation"));
    // The routine belongs to a compiled program that may be gone by now. This test must come
    // before anything reads through d->routine.
    if (d->engine.expired()) error(QStringLiteral("Yordamın betiği artık yok"));
    const int n = args.size();
    ArgBuf b(n);
    args.prepare(f, b.vals(), b.ptrs());
    // Which routine the value holds is known only now, so the count is checked at run time. invoke
    // indexes the parameter list by n and depends on it.
    if (n != static_cast<int>(d->routine->sig.params.size())) error(QStringLiteral("Parametre sayısı hatalı: '%1'").arg(d->routine->sig.name));
    try {
        return invoke(f, *d->routine, b.ptrs(), n);
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

Value PropExpr::eval(Frame& f) {
    try {
        // Holds the object's handle while the getter runs; h refers into it.
        Value o = obj->eval(f);
        ObjectHandle& h = needObject(o);
        if (!prop->get) fail(QStringLiteral("Özellik okunamaz: %1").arg(prop->name));
        const int n = index.size();
        ArgBuf b(n);
        index.prepare(f, b.vals(), b.ptrs());
        return prop->get(*f.e, h, prop->name, b.ptrs(), n);
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

void PropExpr::assign(Frame& f, const Value& v) {
    try {
        Value o = obj->eval(f);
        ObjectHandle& h = needObject(o);
        if (!prop->set) fail(QStringLiteral("Özellik salt okunur: %1").arg(prop->name));
        const int n = index.size();
        ArgBuf b(n);
        index.prepare(f, b.vals(), b.ptrs());
        // The value is converted to the property's type here, so a setter can rely on the declared
        // type whatever the script assigned.
        prop->set(*f.e, h, prop->name, b.ptrs(), n, coerce(v, prop->type));
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

Value MethodExpr::eval(Frame& f) {
    try {
        // The object is evaluated and checked before the arguments, so a call on nil fails without
        // running any side effects of the arguments.
        Value o = obj->eval(f);
        ObjectHandle& h = needObject(o);
        const int n = args.size();
        ArgBuf b(n);
        args.prepare(f, b.vals(), b.ptrs());
        return m->fn(*f.e, h, b.ptrs(), n);
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

Value CtorExpr::eval(Frame& f) {
    try {
        const int n = args.size();
        ArgBuf b(n);
        args.prepare(f, b.vals(), b.ptrs());
        // The class goes along with the arguments, so the constructor function is told which class
        // it is to build.
        return m->ctor(*f.e, *cls, b.ptrs(), n);
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

// Looks the member up by its upper-case name in the class the object has at run time. The
// arguments are evaluated into temporaries without conversion, so a method that writes through
// them does not reach the script's variables.
Value DynMember::eval(Frame& f) {
    try {
        Value o = obj->eval(f);
        ObjectHandle& h = needObject(o);
        std::vector<Value> vals;
        for (auto& a : args) vals.push_back(a->eval(f));
        // The addresses are collected in a second pass, because vals may move its items while it
        // is still growing.
        std::vector<Value*> ptrs;
        for (auto& v : vals) ptrs.push_back(&v);
        // A property wins over a method of the same name.
        if (const PropDef* p = h.cls ? h.cls->findProp(upper) : nullptr) {
            if (!p->get) fail(QStringLiteral("Özellik okunamaz: %1").arg(p->name));
            return p->get(*f.e, h, p->name, ptrs.data(), static_cast<int>(ptrs.size()));
        }
        if (const auto* ms = h.cls ? h.cls->findMethod(upper) : nullptr)
            for (const MethodDef& m : *ms)
                if (m.fn && m.sig.params.size() == vals.size()) return m.fn(*f.e, h, ptrs.data(), static_cast<int>(ptrs.size()));
        fail(QStringLiteral("Bilinmeyen üye: %1.%2").arg(h.cls ? h.cls->name : QString(), name));
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

void DynMember::assign(Frame& f, const Value& v) {
    try {
        Value o = obj->eval(f);
        ObjectHandle& h = needObject(o);
        const PropDef* p = h.cls ? h.cls->findProp(upper) : nullptr;
        if (!p) fail(QStringLiteral("Bilinmeyen üye: %1.%2").arg(h.cls ? h.cls->name : QString(), name));
        if (!p->set) fail(QStringLiteral("Özellik salt okunur: %1").arg(p->name));
        // The index is evaluated only after the property is known to exist and to be writable.
        std::vector<Value> vals;
        for (auto& a : args) vals.push_back(a->eval(f));
        std::vector<Value*> ptrs;
        for (auto& x : vals) ptrs.push_back(&x);
        p->set(*f.e, h, p->name, ptrs.data(), static_cast<int>(ptrs.size()), coerce(v, p->type));
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

// ---- elements

Value FieldExpr::eval(Frame& f) {
    Value b = base->eval(f);
    // A record is stored as an array of its fields, and idx is the field's place in it.
    ArrayData* a = b.arr();
    if (!a || idx >= static_cast<int>(a->items.size())) error(QStringLiteral("Kayıt alanı yok"));
    return a->items[idx];
}

// Goes through the base's ref rather than its eval so that a write lands in the record itself. The
// address is good only while the items are not resized.
Value* FieldExpr::ref(Frame& f) {
    Value* b = base->ref(f);
    ArrayData* a = b->arr();
    if (!a || idx >= static_cast<int>(a->items.size())) error(QStringLiteral("Kayıt alanı yok"));
    return &a->items[idx];
}

namespace {
[[noreturn]] void indexError(const Node& n, qint64 i) {
    n.error(QStringLiteral("Dizi sınırı aşıldı: %1").arg(i), QStringLiteral("ERangeError"));
}
} // namespace

Value IndexExpr::eval(Frame& f) {
    Value b = base->eval(f);
    const qint64 i = toInt(index->eval(f));
    if (b.k == VK::Str) {
        // Text counts from 1: in 'abc' index 3 reads position 2, which is 'c'. Index 0 is out of
        // range.
        if (i < 1 || i > b.s.size()) error(QStringLiteral("Metin sınırı aşıldı: %1").arg(i), QStringLiteral("ERangeError"));
        return Value::fromStr(QString(b.s.at(i - 1)));
    }
    ArrayData* a = b.arr();
    if (!a) error(QStringLiteral("Dizi değil: %1").arg(typeName(b)), QStringLiteral("EVariantError"));
    // Arrays count from their declared lower bound: with lo 5, index 7 is item 2. The error
    // message shows the script's index, not this offset.
    const qint64 k = i - a->lo;
    if (k < 0 || k >= static_cast<qint64>(a->items.size())) indexError(*this, i);
    return a->items[k];
}

Value* IndexExpr::ref(Frame& f) {
    Value* b = base->ref(f);
    const qint64 i = toInt(index->eval(f));
    // Text has no address for a single character, so it fails here; writes to one go through
    // assign.
    ArrayData* a = b->arr();
    if (!a) error(QStringLiteral("Dizi değil: %1").arg(typeName(*b)), QStringLiteral("EVariantError"));
    const qint64 k = i - a->lo;
    if (k < 0 || k >= static_cast<qint64>(a->items.size())) indexError(*this, i);
    return &a->items[k];
}

void IndexExpr::assign(Frame& f, const Value& v) {
    if (kind != Str) {
        *ref(f) = v;
        return;
    }
    Value* b = base->ref(f);
    const qint64 i = toInt(index->eval(f));
    // Also covers a variable that holds no text at all; it reports the same range error.
    if (b->k != VK::Str || i < 1 || i > b->s.size())
        error(QStringLiteral("Metin sınırı aşıldı: %1").arg(i), QStringLiteral("ERangeError"));
    const QString c = toStr(v);
    if (c.size() != 1) error(QStringLiteral("Tek karakter bekleniyordu"), QStringLiteral("EConvertError"));
    // QString detaches before the write, so other values sharing the same text keep theirs.
    b->s[i - 1] = c.at(0);
}

Value SetExpr::eval(Frame& f) {
    // The same brackets serve as an open array; then each element is kept as a value of its own
    // kind and only the first half of a pair is read.
    if (asArray) {
        Value r;
        r.k = VK::Arr;
        auto a = std::make_shared<ArrayData>();
        for (auto& e : elems) a->items.push_back(e.first->eval(f));
        r.p = a;
        return r;
    }
    Value r;
    r.k = VK::Set;
    auto s = std::make_shared<SetData>();
    for (auto& e : elems) {
        const qint64 lo = toInt(e.first->eval(f));
        const qint64 hi = e.second ? toInt(e.second->eval(f)) : lo;
        // A reversed range such as [3..1] adds nothing. The range check inside the loop also
        // bounds it: [250..1000000] stops with the error at 256.
        for (qint64 i = lo; i <= hi; ++i) {
            if (i < 0 || i > 255) error(QStringLiteral("Küme elemanı 0..255 dışında: %1").arg(i), QStringLiteral("ERangeError"));
            s->bits.set(static_cast<size_t>(i));
        }
    }
    r.p = s;
    return r;
}

Value IntrExpr::eval(Frame& f) {
    Value x = a->eval(f);
    try {
        switch (which) {
        case Intr::Length:
            if (x.k == VK::Str) return Value::fromInt(x.s.size());
            if (ArrayData* d = x.arr()) return Value::fromInt(static_cast<qint64>(d->items.size()));
            if (x.isEmptyOrNull()) return Value::fromInt(0);
            // Any other value is measured by its text, so Length(123) is 3.
            return Value::fromInt(toStr(x).size());
        case Intr::High:
            if (x.k == VK::Str) return Value::fromInt(x.s.size());
            // An empty array with lower bound 0 gives -1, so a loop from 0 to High does not run.
            // Values that are neither text nor array answer -1 here and 0 for Low, with the same
            // effect.
            if (ArrayData* d = x.arr()) return Value::fromInt(d->lo + static_cast<qint64>(d->items.size()) - 1);
            return Value::fromInt(-1);
        case Intr::Low:
            if (x.k == VK::Str) return Value::fromInt(1);
            if (ArrayData* d = x.arr()) return Value::fromInt(d->lo);
            return Value::fromInt(0);
        case Intr::Ord:
            if (x.k == VK::Str) {
                if (x.s.size() != 1) fail(QStringLiteral("Tek karakter bekleniyordu"), QStringLiteral("EConvertError"));
                return Value::fromInt(x.s.at(0).unicode());
            }
            return Value::fromInt(toInt(x));
        case Intr::Chr: {
            const qint64 c = toInt(x);
            // A Char is one UTF-16 unit, so larger codes cannot be held in it.
            if (c < 0 || c > 0xFFFF) fail(QStringLiteral("Geçersiz karakter kodu: %1").arg(c), QStringLiteral("ERangeError"));
            return Value::fromStr(QString(QChar(static_cast<char16_t>(c))));
        }
        case Intr::Succ:
        case Intr::Pred: {
            const int d = which == Intr::Succ ? 1 : -1;
            if (x.k == VK::Str && x.s.size() == 1) return Value::fromStr(QString(QChar(static_cast<char16_t>(x.s.at(0).unicode() + d))));
            if (x.k == VK::Bool) return Value::fromBool(!x.b);
            const qint64 v = wrapAdd(toInt(x), d);
            // Only enumerations are held to their range, 0 to the type's hi; plain integers wrap.
            if (type && type->k == TK::Enum && (v < 0 || v > type->hi))
                fail(QStringLiteral("Sınır aşıldı: %1").arg(v), QStringLiteral("ERangeError"));
            return Value::fromInt(v);
        }
        case Intr::Assigned:
            // A freed object counts as not assigned, even though the variable still holds its
            // handle.
            if (x.k == VK::Obj) return Value::fromBool(x.obj() && x.obj()->alive());
            if (x.k == VK::Proc) return Value::fromBool(x.proc() && x.proc()->routine);
            return Value::fromBool(!x.isEmptyOrNull());
        default: return x;
        }
    } catch (RunError& e) {
        place(e);
        throw;
    }
}

// ---- statements

Flow Block::exec(Frame& f) {
    // Every statement costs a step, which is where the limits are enforced. The first result other
    // than Normal ends the block and goes up to the loop or routine that consumes it.
    for (auto& s : list) {
        f.e->step();
        const Flow fl = s->exec(f);
        if (fl != Flow::Normal) return fl;
    }
    return Flow::Normal;
}

Flow ExprStmt::exec(Frame& f) {
    e->eval(f);
    return Flow::Normal;
}

Flow AssignStmt::exec(Frame& f) {
    Value v = value->eval(f);
    // Short cut for plain variables. It may be taken only when the variable already holds the same
    // kind and the conversion would change nothing; an enumeration target, for example, still goes
    // through coerce.
    if (variable) {
        // a number into a variable holding one of its kind: in place
        Value* r = target->ref(f);
        if (v.k == VK::Int && r->k == VK::Int && (!convert || (t && t->k == TK::Integer))) {
            r->i = v.i;
            return Flow::Normal;
        }
        if (v.k == VK::Float && r->k == VK::Float && (!convert || (t && t->k == TK::Float))) {
            r->f = v.f;
            return Flow::Normal;
        }
    }
    try {
        if (convert) target->assign(f, coerce(v, t));
        else target->assign(f, v);
    } catch (RunError& e) {
        place(e);
        throw;
    }
    return Flow::Normal;
}

Flow IfStmt::exec(Frame& f) {
    Value c = cond->eval(f);
    bool b;
    try {
        // A condition that is no Bool is converted, and a failure there is placed at this
        // statement. The branches run outside the try.
        b = c.k == VK::Bool ? c.b : toBool(c);
    } catch (RunError& e) {
        place(e);
        throw;
    }
    if (b) return then ? then->exec(f) : Flow::Normal;
    return els ? els->exec(f) : Flow::Normal;
}

Flow WhileStmt::exec(Frame& f) {
    for (;;) {
        // Counted before the condition, so a loop with an empty body still uses steps and runs
        // into the limits.
        f.e->step();
        Value c = cond->eval(f);
        if (!(c.k == VK::Bool ? c.b : toBool(c))) break;
        if (!body) continue;
        const Flow fl = body->exec(f);
        // The loop consumes Break and passes Exit upwards. Continue needs no case: like Normal, it
        // leads to the next test of the condition.
        if (fl == Flow::Break) break;
        if (fl == Flow::Exit) return fl;
    }
    return Flow::Normal;
}

Flow RepeatStmt::exec(Frame& f) {
    for (;;) {
        f.e->step();
        if (body) {
            // After Continue the condition is still tested, as it is after a normal pass.
            const Flow fl = body->exec(f);
            if (fl == Flow::Break) break;
            if (fl == Flow::Exit) return fl;
        }
        Value c = cond->eval(f);
        if (c.k == VK::Bool ? c.b : toBool(c)) break;
    }
    return Flow::Normal;
}

Flow ForStmt::exec(Frame& f) {
    qint64 a, b;
    try {
        // Both bounds are read once, before the first pass; changing their variables in the body
        // does not change the number of passes.
        a = toInt(from->eval(f));
        b = toInt(to->eval(f));
    } catch (RunError& e) {
        place(e);
        throw;
    }
    Value* v = var->ref(f);
    const bool isBool = var->type && var->type->k == TK::Boolean;
    // The count is kept in i, not in the script's variable, so an assignment to that variable in
    // the body is overwritten on the next pass. After "for I := 1 to 3" the variable keeps 3, and
    // after an empty range it is untouched.
    for (qint64 i = a; down ? i >= b : i <= b;) {
        f.e->step();
        if (isBool) *v = Value::fromBool(i != 0);
        else if (v->k == VK::Int) v->i = i;
        else *v = Value::fromInt(i);
        if (body) {
            const Flow fl = body->exec(f);
            if (fl == Flow::Break) break;
            if (fl == Flow::Exit) return fl;
        }
        // Stepping past the end of qint64 would overflow and the test could never fail. A loop up
        // to MaxInt64 therefore ends here after its last pass.
        if (i == (down ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max())) break;
        down ? --i : ++i;
    }
    return Flow::Normal;
}

Flow CaseStmt::exec(Frame& f) {
    Value s = sel->eval(f);
    try {
        if (text) {
            const QString t = toStr(s);
            // Branches are tried in order and the first match wins. An Empty second value marks a
            // single label. Text ranges compare whole strings, so 'bz' lies within 'a'..'c'.
            for (auto& b : branches)
                for (auto& r : b.ranges)
                    if ((r.second.k == VK::Empty && r.first.s == t) ||
                        (r.second.k != VK::Empty && t >= r.first.s && t <= r.second.s))
                        return b.body ? b.body->exec(f) : Flow::Normal;
        } else {
            // A single character is matched by its code, so labels of this form are held as
            // integers.
            const qint64 i = s.k == VK::Str && s.s.size() == 1 ? s.s.at(0).unicode() : toInt(s);
            for (auto& b : branches)
                for (auto& r : b.ranges)
                    if (r.second.k == VK::Empty ? r.first.i == i : (i >= r.first.i && i <= r.second.i))
                        return b.body ? b.body->exec(f) : Flow::Normal;
        }
    } catch (RunError& e) {
        place(e);
        throw;
    }
    return els ? els->exec(f) : Flow::Normal;
}

Flow TryExcept::exec(Frame& f) {
    try {
        return body->exec(f);
    } catch (RunError& err) {
        // A fatal error, such as a broken limit, passes through every handler of the script.
        if (err.fatal) throw;
        Engine::Impl& d = *f.e->impl();
        const ClassDesc* ec = f.e->findClass(err.cls);
        // An error whose class the host never registered is treated as a plain Exception, so "on
        // E: Exception" still catches it.
        if (!ec) ec = f.e->findClass(QStringLiteral("Exception"));
        struct Pop {
            Engine::Impl& d;
            ~Pop() { d.handling.pop_back(); }
        };
        // Kept on a stack so that a bare raise in a handler finds its error; nested handlers each
        // see their own. Pop removes the entry however the handler is left, including by a new
        // error.
        d.handling.push_back(err);
        Pop pop{d};
        for (auto& h : handlers) {
            // Handlers are tried in the order written, so a handler for a parent class hides later
            // ones for its descendants. One without a class takes everything.
            if (ec && h.cls && !ec->inherits(h.cls)) continue;
            if (h.var) {
                // An object raised by the script is handed back as the same object. An error from
                // native code has none, so one is made from its class and message.
                Value obj = err.object.k == VK::Obj && err.object.p ? err.object : f.e->exceptionObject(err.cls, err.message);
                *h.var->ref(f) = obj;
            }
            return h.body ? h.body->exec(f) : Flow::Normal;
        }
        // With "on" clauses but no else part, an unmatched error goes on outwards. A plain except
        // without statements swallows it.
        if (!handlers.empty() && !all) throw;
        return all ? all->exec(f) : Flow::Normal;
    }
}

Flow TryFinally::exec(Frame& f) {
    Flow fl;
    try {
        fl = body->exec(f);
    } catch (RunError& e) {
        // After a broken limit no more script code may run, so the finally part is skipped as
        // well.
        if (e.fatal) throw;
        // The Flow result is ignored here, so an Exit in the finally part does not cancel the
        // error. An error raised in it replaces the first one.
        if (fin) fin->exec(f);
        throw;
    }
    if (fin) {
        const Flow f2 = fin->exec(f);
        // A jump made in the finally part overrides the one from the body; otherwise the body's
        // own Break, Continue or Exit goes on below.
        if (f2 != Flow::Normal) return f2;
    }
    return fl;
}

Flow RaiseStmt::exec(Frame& f) {
    if (!obj) {
        Engine::Impl& d = *f.e->impl();
        if (d.handling.empty()) error(QStringLiteral("Yeniden yükseltilecek hata yok"));
        // Throws a copy of the innermost error being handled, with its original position rather
        // than that of this statement.
        throw RunError(d.handling.back());
    }
    Value v = obj->eval(f);
    ObjectHandle* h = v.obj();
    RunError e;
    if (h && h->alive() && h->cls && h->cls->inherits(QStringLiteral("EXCEPTION"))) {
        // The cast assumes that every handle whose class descends from EXCEPTION points to a
        // ScriptException. A host class placed under it must keep to that.
        e.message = static_cast<ScriptException*>(h->ptr)->message;
        e.cls = h->cls->name;
        // Carries the object along so that the handler's variable receives this very one.
        e.object = v;
    } else if (v.k == VK::Str) {
        // Raising plain text leaves the class unset, so TryExcept matches it as Exception unless
        // the default names a known class.
        e.message = v.s;
    } else {
        error(QStringLiteral("Yalnız Exception nesneleri yükseltilebilir"));
    }
    e.row = row;
    e.col = col;
    throw e;
}

Flow FlowStmt::exec(Frame& f) {
    if (value) {
        Value v = value->eval(f);
        try {
            // Slot 0 is what invoke returns. A value is therefore possible only inside a function,
            // since the main block's frame has no slots.
            f.vars[0] = coerce(v, resultType);
        } catch (RunError& e) {
            place(e);
            throw;
        }
    }
    return flow;
}

Flow WithStmt::exec(Frame& f) {
    // Each object expression is evaluated once into a temporary, in the order written, so a later
    // one can refer to members of an earlier one and the body does not repeat the evaluation.
    for (auto& t : temps) *t.first->ref(f) = t.second->eval(f);
    return body ? body->exec(f) : Flow::Normal;
}

Flow IntrStmt::exec(Frame& f) {
    try {
        switch (which) {
        case Intr::Inc:
        case Intr::Dec: {
            Value* v = a->ref(f);
            const qint64 n = b ? toInt(b->eval(f)) : 1;
            const qint64 cur = v->k == VK::Int ? v->i : toInt(*v);
            const qint64 r = which == Intr::Inc ? wrapAdd(cur, n) : wrapSub(cur, n);
            // A Char variable holds text, so the stepped code is turned back into one character.
            if (a->type && a->type->k == TK::Char) *v = Value::fromStr(QString(QChar(static_cast<char16_t>(r))));
            else *v = Value::fromInt(r);
            break;
        }
        case Intr::SetLength: {
            Value* v = a->ref(f);
            const qint64 n = toInt(b->eval(f));
            // The declared type is asked too, because a variable may not hold any text yet.
            if (v->k == VK::Str || (a->type && a->type->k == TK::String)) {
                if (n < 0) fail(QStringLiteral("Geçersiz uzunluk: %1").arg(n), QStringLiteral("ERangeError"));
                f.e->checkText(n);
                QString s = v->k == VK::Str ? v->s : QString();
                // Shortens the text or pads it with spaces: 'ab' set to length 4 becomes 'ab' and
                // two spaces.
                s.resize(n, QLatin1Char(' '));
                *v = Value::fromStr(s);
            } else {
                f.e->checkArray(n);
                if (v->k != VK::Arr || !v->p) *v = defaultValue(a->type);
                // a shared dynamic array is reallocated for this variable alone
                f.e->grow(n * qint64(sizeof(Value)));
                // The items are copied into a new block, which is why the whole new length was
                // charged above and not only the added items. Other variables that share the old
                // block keep their length.
                auto d = std::make_shared<ArrayData>(*v->arr());
                const Type* et = a->type ? a->type->elem : nullptr;
                const size_t old = d->items.size();
                d->items.resize(static_cast<size_t>(n));
                // Items beyond the old length get the default of the element type; going from 2 to
                // 5 fills items 2, 3 and 4.
                for (size_t i = old; i < d->items.size(); ++i) d->items[i] = defaultValue(et);
                v->p = d;
            }
            break;
        }
        case Intr::Include:
        case Intr::Exclude: {
            Value* v = a->ref(f);
            const qint64 i = toInt(b->eval(f));
            if (i < 0 || i > 255) fail(QStringLiteral("Küme elemanı 0..255 dışında: %1").arg(i), QStringLiteral("ERangeError"));
            // Works on a copy because the set may be shared with other values. A variable that
            // holds no set yet starts from an empty one.
            auto s = std::make_shared<SetData>(v->set() ? *v->set() : SetData{});
            s->bits.set(static_cast<size_t>(i), which == Intr::Include);
            v->k = VK::Set;
            v->p = s;
            break;
        }
        case Intr::FreeAndNil: {
            Value* v = a->ref(f);
            if (ObjectHandle* h = v->obj()) {
                if (h->alive()) {
                    // An object with a deleter is released through it, and a QObject without one
                    // is deleted directly. Any other object stays with the host and only the
                    // variable is cleared.
                    if (h->deleter) h->release();
                    else if (h->isQObject) delete static_cast<QObject*>(h->ptr);
                }
            }
            *v = Value::nil();
            break;
        }
        default: break;
        }
    } catch (RunError& e) {
        place(e);
        throw;
    }
    return Flow::Normal;
}

// ---- the program

Program::~Program() = default;

void Program::runMain(Engine& e) {
    // The main block has no slots of its own, so nodes run directly in it must not touch vars or
    // refs.
    Frame f{nullptr, nullptr, &e};
    if (main) main->exec(f);
}

Value Program::callRoutine(Engine& e, const Routine& r, std::vector<Value>& args) {
    // invoke trusts the count it is given, so a wrong number of arguments from C++ has to stop
    // here.
    if (args.size() != r.sig.params.size())
        fail(QStringLiteral("Parametre sayısı hatalı: '%1'").arg(r.sig.name));
    std::vector<Value> vals(args.size());
    std::vector<Value*> ptrs(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        const Param& p = r.sig.params[i];
        // The routine works on converted copies. The caller's args change only after a successful
        // run, so an error leaves them as they were.
        vals[i] = p.type ? coerce(args[i], p.type) : args[i];
        ptrs[i] = &vals[i];
    }
    // Serves only to carry the engine; invoke reads nothing else from its caller's frame.
    Frame f{nullptr, nullptr, &e};
    Value res = invoke(f, r, ptrs.data(), static_cast<int>(ptrs.size()));
    // Hands back the Var and Out parameters; value parameters keep what the caller passed in.
    for (size_t i = 0; i < args.size(); ++i)
        if (r.sig.params[i].mode == Param::Var || r.sig.params[i].mode == Param::Out) args[i] = vals[i];
    return res;
}

// The name must already be in upper case. Of several overloads the first is returned, and a native
// one gives null because only script routines are meant here.
const Routine* Program::findRoutine(const QString& upper) const {
    auto it = symbols.constFind(upper);
    if (it == symbols.constEnd() || it->k != Symbol::Func || it->routines.empty()) return nullptr;
    const Routine* r = it->routines.front();
    return r->native ? nullptr : r;
}

Value Program::globalValue(const QString& upper) const {
    auto it = symbols.constFind(upper);
    // An unknown name gives a default Value, which the caller cannot tell from a variable holding
    // the same.
    if (it == symbols.constEnd() || it->k != Symbol::GlobalVar) return {};
    return globals[it->index];
}

} // namespace pscript
