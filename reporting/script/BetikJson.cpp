/*
 * Registers the script class TJSON on an engine as a thin layer over the C++ TJSON tree. A script
 * handle points straight at a node: a node made by Create is deleted through its handle, while a
 * child's memory belongs to the tree and its handle only refers to it. Calls that drop children
 * therefore first walk the subtree and mark its handles as released, then change the tree. Paths
 * go through the check built from Izinli before a file is touched, and runtime errors of the tree
 * or its file calls become script errors.
 */
#include "reporting/script/BetikJson.h"

#include "core/util/TJSON.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikAkis.h"

#include <stdexcept>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

// The cast is unchecked, so this may be used only in members registered on TJSON, where the
// handle's pointer is a TJSON node.
TJSON& js(ObjectHandle& h) { return *static_cast<TJSON*>(h.get()); }

// The handles of everything below a node read as freed (before it drops them).
void birak(Engine& e, TJSON& n) {
    // Works from the bottom up: for {"a":{"b":1}} it releases b, then a. The node n itself keeps
    // its handle, so a caller that drops n as well must release it separately, as Remove does. It
    // has to run while the tree is still whole, because it finds the nodes through their parents.
    for (int i = 0; i < n.Count(); ++i)
        if (TJSON* c = n.Value(i)) {
            birak(e, *c);
            e.released(c);
        }
}

// A child node as a script object that goes with its parent.
Value dugum(Engine& e, ObjectHandle& ust, TJSON* c) {
    if (!c) return Value::nil();
    Value v = e.wrap(c, ust.cls);
    // The child is wrapped without a deleter, since the tree owns it. Its handle holds a shared
    // pointer to the parent's handle instead; wrapping ust.ptr again is how that shared pointer is
    // obtained from a plain reference. An owner set earlier is kept.
    if (ObjectHandle* h = v.obj(); h && !h->owner) h->owner = std::static_pointer_cast<ObjectHandle>(e.wrap(ust.ptr, ust.cls).p);
    return v;
}

// Runs f and turns a std::runtime_error into a script failure with the same text, read as UTF-8.
// Exceptions of other types pass through unchanged.
template <class F>
void hataIle(F&& f) {
    try {
        f();
    } catch (const std::runtime_error& x) {
        pscript::fail(QString::fromUtf8(x.what()));
    }
}

} // namespace

void JsonSinifiKaydet(Engine& e, std::function<bool(const QString& Yol)> Izinli) {
    // A second call on the same engine does nothing.
    if (e.findClass(QStringLiteral("TJSON"))) return;
    auto denetle = YolDenetimi(Izinli);
    // The order of JDType must match the C++ enum, because setType and getType cast the ordinals
    // straight across. The types are declared ahead of the methods whose headings name them.
    e.addDeclarations(QStringLiteral("type JDType = (dtValue, dtObject, dtArray, dtUnset); JVType = (vtText, vtNumber, vtBoolean, vtNull);"));
    pscript::ClassDesc* c = e.addClass(QStringLiteral("TJSON"), QStringLiteral("TObject"));
    // Only a node created here gets a deleter; children reached through Value or Item are wrapped
    // without one and so are not deleted twice.
    e.addConstructor(c, QStringLiteral("constructor Create;"), [](Engine& x, const pscript::ClassDesc& k, A, int) {
        return x.wrap(new TJSON, &k, [](void* p) { delete static_cast<TJSON*>(p); });
    });
    e.addMethod(c, QStringLiteral("procedure Clear;"), [](Engine& x, ObjectHandle& h, A, int) {
        birak(x, js(h));
        js(h).Clear();
        return Value();
    });
    e.addProperty(c, QStringLiteral("property Count: Integer"),
                  [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromInt(js(h).Count()); });
    e.addMethod(c, QStringLiteral("procedure Remove(n: Integer);"), [](Engine& x, ObjectHandle& h, A a, int) {
        const qint64 n = pscript::toInt(*a[0]);
        // An index outside 0..Count-1 is ignored without an error. The child's subtree and then
        // the child itself are released before Remove, while the pointer k is still valid.
        if (n >= 0 && n < js(h).Count())
            if (TJSON* k = js(h).Value(int(n))) {
                birak(x, *k);
                x.released(k);
            }
        // Tested again on its own, so that an entry whose Value is null is still removed.
        if (n >= 0 && n < js(h).Count()) js(h).Remove(int(n));
        return Value();
    });
    e.addProperty(
        c, QStringLiteral("property Code: string"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromStr(js(h).Code()); },
        [](Engine& x, ObjectHandle& h, const QString&, A, int, const Value& v) {
            const QString t = pscript::toStr(v);
            // The length is checked before anything is released, so a text over the limit leaves
            // the document and its handles as they were. A failure in SetCode comes after the
            // release, and child handles taken earlier then read as freed too.
            x.checkText(t.size());
            birak(x, js(h));
            hataIle([&] { js(h).SetCode(t); });
        });
    e.addMethod(c, QStringLiteral("function getJSON: string;"),
                [](Engine&, ObjectHandle& h, A, int) { return Value::fromStr(js(h).getJSON()); });
    e.addProperty(c, QStringLiteral("property Value[Index: Integer]: TJSON"), [](Engine& x, ObjectHandle& h, const QString&, A a, int) {
        const qint64 i = pscript::toInt(*a[0]);
        // Index i is checked as an array of i + 1 elements, so index 9 counts as a length of 10. A
        // negative index gives nil.
        x.checkArray(i + 1);
        return dugum(x, h, i < 0 ? nullptr : js(h).Value(int(i)));
    });
    e.addProperty(c, QStringLiteral("property Item[Key: string]: TJSON default"), [](Engine& x, ObjectHandle& h, const QString&, A a, int) {
        // Handles are released only when the node is a plain value; a lookup in an object leaves
        // the handles of its other children usable.
        if (js(h).type() == dtValue) birak(x, js(h));
        return dugum(x, h, &js(h).Item(pscript::toStr(*a[0])));
    });
    e.addProperty(c, QStringLiteral("property Key[Index: Integer]: string"), [](Engine&, ObjectHandle& h, const QString&, A a, int) {
        const qint64 i = pscript::toInt(*a[0]);
        // An index out of range gives an empty string, not an error.
        return Value::fromStr(i < 0 || i >= js(h).Count() ? QString() : js(h).Key(int(i)));
    });
    // setters that make the node a value drop its children
    auto deger = [](Engine& x, ObjectHandle& h) -> TJSON& {
        birak(x, js(h));
        return js(h);
    };
    e.addMethod(c, QStringLiteral("procedure setStr(const v: string);"), [deger](Engine& x, ObjectHandle& h, A a, int) {
        deger(x, h).setStr(pscript::toStr(*a[0]));
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure setInt(v: Integer);"), [deger](Engine& x, ObjectHandle& h, A a, int) {
        // Keeps the low 32 bits, as the declared Integer does: 4294967297 is stored as 1. setInt64
        // below takes the full value.
        deger(x, h).setInt64(qint32(pscript::toInt(*a[0])));
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure setInt64(v: Int64);"), [deger](Engine& x, ObjectHandle& h, A a, int) {
        deger(x, h).setInt64(pscript::toInt(*a[0]));
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure setNum(v: Double);"), [deger](Engine& x, ObjectHandle& h, A a, int) {
        deger(x, h).setNum(double(pscript::toFloat(*a[0])));
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure setBool(v: Boolean);"), [deger](Engine& x, ObjectHandle& h, A a, int) {
        deger(x, h).setBool(pscript::toBool(*a[0]));
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure setNull;"), [deger](Engine& x, ObjectHandle& h, A, int) {
        deger(x, h).setNull();
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure setArray(newLength: Integer);"), [](Engine& x, ObjectHandle& h, A a, int) {
        const qint64 n = pscript::toInt(*a[0]);
        x.checkArray(n);
        js(h).setArray(int(n));
        return Value();
    });
    e.addMethod(c, QStringLiteral("procedure setType(aType: JDType);"), [](Engine& x, ObjectHandle& h, A a, int) {
        const qint64 t = pscript::toInt(*a[0]);
        // The range is tested on the 64-bit number before the cast, so no value outside the enum
        // reaches the tree.
        if (t < dtValue || t > dtUnset) pscript::fail(QStringLiteral("Geçersiz JSON türü: %1").arg(t));
        if (t == dtValue) birak(x, js(h));
        js(h).setType(JDType(t));
        return Value();
    });
    e.addMethod(c, QStringLiteral("function getStr(const Default: string): string;"),
                [](Engine&, ObjectHandle& h, A a, int) { return Value::fromStr(js(h).getStr(pscript::toStr(*a[0]))); });
    e.addMethod(c, QStringLiteral("function getInt(Default: Integer): Integer;"), [](Engine&, ObjectHandle& h, A a, int) {
        return Value::fromInt(js(h).getInt(qint32(pscript::toInt(*a[0]))));
    });
    e.addMethod(c, QStringLiteral("function getInt64(Default: Int64): Int64;"),
                [](Engine&, ObjectHandle& h, A a, int) { return Value::fromInt(js(h).getInt64(pscript::toInt(*a[0]))); });
    e.addMethod(c, QStringLiteral("function getNum(Default: Double): Double;"), [](Engine&, ObjectHandle& h, A a, int) {
        return Value::fromFloat(js(h).getNum(double(pscript::toFloat(*a[0]))));
    });
    e.addMethod(c, QStringLiteral("function getBool(Default: Boolean): Boolean;"),
                [](Engine&, ObjectHandle& h, A a, int) { return Value::fromBool(js(h).getBool(pscript::toBool(*a[0]))); });
    e.addMethod(c, QStringLiteral("function getType(Default: JDType): JDType;"), [](Engine&, ObjectHandle& h, A a, int) {
        const qint64 d = pscript::toInt(*a[0]);
        // Unlike setType, a default outside the enum does not fail but counts as dtUnset.
        return Value::fromInt(js(h).getType(d < dtValue || d > dtUnset ? dtUnset : JDType(d)));
    });
    e.addMethod(c, QStringLiteral("function isNull: Boolean;"),
                [](Engine&, ObjectHandle& h, A, int) { return Value::fromBool(js(h).isNull()); });
    e.addMethod(c, QStringLiteral("procedure LoadFromFile(const filename: string; utf: Boolean);"),
                [denetle](Engine& x, ObjectHandle& h, A a, int) {
                    const QString yol = pscript::toStr(*a[0]);
                    // The path check comes before the release, so a refused path leaves the
                    // document and its child handles untouched.
                    denetle(yol);
                    birak(x, js(h));
                    hataIle([&] { js(h).LoadFromFile(yol, pscript::toBool(*a[1])); });
                    return Value();
                });
    e.addMethod(c, QStringLiteral("procedure SaveToFile(const filename: string);"), [denetle](Engine&, ObjectHandle& h, A a, int) {
        const QString yol = pscript::toStr(*a[0]);
        denetle(yol);
        // Saving does not change the tree, so child handles stay valid and nothing is released.
        hataIle([&] { js(h).SaveToFile(yol); });
        return Value();
    });
}

} // namespace betik
