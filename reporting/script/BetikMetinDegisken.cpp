/*
 * Exposes the variables of text-mode reports to the script engine: it registers three classes
 * whose accessors cast a handle's pointer back to the variable, and finds a variable by name on a
 * form. A script handle holds only a raw pointer, so it is given an owner handle for the form's
 * DegiskenOmru object and its life is judged by that owner. The classes have to be registered
 * before a lookup, because wrapping asks the engine for them by name.
 */
#include "reporting/script/BetikMetinDegisken.h"

#include "platform/script/ScriptEngine.h"
#include "reporting/engine/DizaynPreviewU.h"
#include "reporting/engine/MetinRaporu.h"

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

// Both TZRField and TZRAggregator handles are wrapped from a TZRVariable pointer, so this cast
// back to the base type fits either.
rapor::TZRVariable& degisken(ObjectHandle& h) { return *static_cast<rapor::TZRVariable*>(h.get()); }

// The variable's script object, living as long as Life (the form's variables).
Value degiskenDegeri(Engine& e, rapor::TZRVariable* v, const std::shared_ptr<ObjectHandle>& Life) {
    if (!v) return Value::nil();
    const pscript::ClassDesc* cls = e.findClass(v->Aggregator() ? QStringLiteral("TZRAggregator") : QStringLiteral("TZRField"));
    Value r = e.wrap(v, cls);
    // a handle left from variables gone before at the same address is not this one
    if (ObjectHandle* o = r.obj(); o && o->owner && o->owner != Life && !o->owner->alive()) {
        // Without this release the second wrap would return the same dead handle.
        e.released(v);
        r = e.wrap(v, cls);
    }
    // An owner already set stays, so a living handle keeps the lifetime it first got.
    if (ObjectHandle* o = r.obj(); o && !o->owner) o->owner = Life;
    return r;
}

} // namespace

void MetinDegiskenSiniflariKaydet(Engine& e) {
    pscript::ClassDesc* v = e.addClass(QStringLiteral("TZRVariable"), QStringLiteral("TComponent"));
    pscript::ClassDesc* f = e.addClass(QStringLiteral("TZRField"), QStringLiteral("TZRVariable"));
    pscript::ClassDesc* a = e.addClass(QStringLiteral("TZRAggregator"), QStringLiteral("TZRVariable"));
    e.addProperty(v, QStringLiteral("property Name: string"),
                  [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromStr(degisken(h).Name); });
    e.addProperty(
        v, QStringLiteral("property Format: string"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromStr(degisken(h).Format); },
        [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& x) { degisken(h).Format = pscript::toStr(x); });
    e.addProperty(v, QStringLiteral("property Value: string"), [](Engine&, ObjectHandle& h, const QString&, A, int) {
        // A variable without a value reads as an empty string, not nil.
        return Value::fromStr(degisken(h).Value().value_or(QString()));
    });
    e.addProperty(
        f, QStringLiteral("property DataField: string"),
        [](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromStr(degisken(h).DataField); },
        [](Engine&, ObjectHandle& h, const QString&, A, int, const Value& x) { degisken(h).DataField = pscript::toStr(x); });
    e.addProperty(a, QStringLiteral("property Variable: TZRField"), [](Engine& x, ObjectHandle& h, const QString&, A, int) {
        // The field takes over the aggregator's owner, so both read as freed together.
        return degiskenDegeri(x, degisken(h).Variable.get(), h.owner);
    });
}

Value MetinDegiskeniBul(Engine& e, rapor::TDizaynPreviewF* Form, const QString& Ad) {
    const std::shared_ptr<rapor::TZRVariable> v = Form ? Form->DegiskenBul(Ad) : nullptr;
    if (!v) return Value::nil();
    const Value life = e.wrapQObject(Form->DegiskenOmru(), e.findClass(QStringLiteral("TObject")));
    return degiskenDegeri(e, v.get(), std::static_pointer_cast<ObjectHandle>(life.p));
}

} // namespace betik
