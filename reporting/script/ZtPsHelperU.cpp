#include "reporting/script/ZtPsHelperU.h"

#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikKontrol.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;
using pscript::VK;

namespace zps {

struct TZtCalcHelperEvent {
    Value Method;  // the kept handler (a routine value)
    Value Obj;     // the object
    TValType HType = vtEvent;
    QString MName;
};

namespace {

using A = Value* const*;

struct THelperValue {
    Value Self;
    QString Name;
    TValType ValType = vtProperty;
};

QObject* qobj(const Value& v) {
    ObjectHandle* h = v.obj();
    return h && h->alive() && h->isQObject ? static_cast<QObject*>(h->ptr) : nullptr;
}

int qtOzellik(const QMetaObject* m, const QString& ad) {
    for (int i = 0; i < m->propertyCount(); ++i)
        if (QString::fromLatin1(m->property(i).name()).compare(ad, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

std::vector<QMetaMethod> qtMetotlar(const QMetaObject* m, const QString& ad) {
    std::vector<QMetaMethod> r;
    for (int i = 0; i < m->methodCount(); ++i) {
        const QMetaMethod mm = m->method(i);
        if (mm.methodType() == QMetaMethod::Signal || mm.access() == QMetaMethod::Private) continue;
        if (QString::fromLatin1(mm.name()).compare(ad, Qt::CaseInsensitive) == 0) r.push_back(mm);
    }
    return r;
}

Value qtDeger(Engine& e, const QVariant& v) {
    if (v.metaType().flags() & QMetaType::PointerToQObject) return betik::NesneDegeri(e, v.value<QObject*>());
    return pscript::fromVariant(v);
}

Value yeniDeger(Engine& e, const Value& self, const QString& ad, TValType t) {
    auto* hv = new THelperValue{self, ad, t};
    return e.wrap(hv, e.findClass(QStringLiteral("THelperValue")), [](void* p) { delete static_cast<THelperValue*>(p); });
}

THelperValue& hv(ObjectHandle& h) { return *static_cast<THelperValue*>(h.get()); }

[[noreturn]] void gecersiz(const QString& neden) {
    pscript::fail(QStringLiteral("Geçersiz tür dönüşümü: %1").arg(neden), QStringLiteral("EInvalidCast"));
}

// The value a handle names (a property for property and event handles, a field otherwise).
Value tutucuDegeri(Engine& e, THelperValue& d) {
    Value r;
    if (d.ValType == vtEvent) return betik::Olay(qobj(d.Self), d.Name);
    UyeOku(e, d.Self, d.Name, r);
    return r;
}

bool hepsiSayi(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!c.isDigit() && c != QLatin1Char('.')) return false;
    return true;
}

Value degerOku(const QString& ham) {
    const QString t = ham.trimmed();
    bool ok = false;
    if (hepsiSayi(t)) {
        const qint64 i = t.toLongLong(&ok);
        if (ok) return Value::fromInt(i);
    } else {
        const double f = t.toDouble(&ok);
        if (ok && !t.isEmpty()) return Value::fromFloat(f);
    }
    if (t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) return Value::fromBool(true);
    if (t.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) return Value::fromBool(false);
    QString s = t;
    if (s.startsWith(QLatin1Char('\''))) s.remove(0, 1);
    if (s.endsWith(QLatin1Char('\''))) s.chop(1);
    if (s.startsWith(QLatin1Char('"'))) s.remove(0, 1);
    if (s.endsWith(QLatin1Char('"'))) s.chop(1);
    return Value::fromStr(s);
}

// The script value of the object a method was called on.
Value kendisi(Engine& e, ObjectHandle& h) {
    if (h.isQObject) return betik::NesneDegeri(e, static_cast<QObject*>(h.get()));
    return e.wrap(h.get(), h.cls);
}

bool doluMu(const Value& v) { return !v.isEmptyOrNull() && !(v.k == VK::Obj && !v.obj()); }

// Steps onto a member that holds an object (property, field, then a method without arguments).
bool nesneyeGec(Engine& e, Value& o, const QString& ad) {
    Value v;
    if (UyeOku(e, o, ad, v) && v.obj()) {
        o = v;
        return true;
    }
    std::vector<Value> none;
    if (MetotCagir(e, o, ad, none, v) && v.obj()) {
        o = v;
        return true;
    }
    return false;
}

Value sonucVaryant(const Value& v) {
    switch (v.k) {
    case VK::Int:
    case VK::Str:
    case VK::Float: return v;
    default: return {};
    }
}

} // namespace

bool UyeOku(Engine& e, const Value& obj, const QString& ad, Value& sonuc) {
    ObjectHandle* h = obj.obj();
    if (!h || !h->alive()) return false;
    if (const pscript::PropDef* p = h->cls ? h->cls->findProp(pscript::identUpper(ad)) : nullptr; p && p->get && p->index.empty()) {
        sonuc = p->get(e, *h, p->name, nullptr, 0);
        return true;
    }
    if (QObject* o = qobj(obj)) return QtOzellikOku(e, o, ad, sonuc);
    return false;
}

bool QtOzellikOku(Engine& e, QObject* o, const QString& ad, Value& sonuc) {
    if (!o) return false;
    const int i = qtOzellik(o->metaObject(), ad);
    if (i >= 0 && o->metaObject()->property(i).isReadable()) {
        const QMetaProperty mp = o->metaObject()->property(i);
        const QVariant v = mp.read(o);
        // enumerations and flags as their ordinal or bits
        sonuc = mp.isEnumType() ? Value::fromInt(v.toLongLong()) : qtDeger(e, v);
        return true;
    }
    const QByteArray dn = ad.toLatin1();
    if (o->dynamicPropertyNames().contains(dn)) {
        sonuc = qtDeger(e, o->property(dn.constData()));
        return true;
    }
    return false;
}

bool UyeYaz(Engine& e, const Value& obj, const QString& ad, const Value& deger) {
    ObjectHandle* h = obj.obj();
    if (!h || !h->alive()) return false;
    if (const pscript::PropDef* p = h->cls ? h->cls->findProp(pscript::identUpper(ad)) : nullptr; p && p->index.empty()) {
        if (!p->set) return false;
        p->set(e, *h, p->name, nullptr, 0, pscript::coerce(deger, p->type));
        return true;
    }
    if (QObject* o = qobj(obj)) {
        const int i = qtOzellik(o->metaObject(), ad);
        if (i < 0 || !o->metaObject()->property(i).isWritable()) return false;
        QVariant v = pscript::toVariant(deger);
        if (ObjectHandle* vo = deger.obj(); vo && vo->isQObject && vo->alive())
            v = QVariant::fromValue(static_cast<QObject*>(vo->ptr));
        return o->metaObject()->property(i).write(o, v);
    }
    return false;
}

bool MetotVar(const Value& obj, const QString& ad) {
    ObjectHandle* h = obj.obj();
    if (!h || !h->alive()) return false;
    if (h->cls && h->cls->findMethod(pscript::identUpper(ad))) return true;
    if (QObject* o = qobj(obj)) return !qtMetotlar(o->metaObject(), ad).empty();
    return false;
}

bool MetotCagir(Engine& e, const Value& obj, const QString& ad, std::vector<Value>& args, Value& sonuc) {
    ObjectHandle* h = obj.obj();
    if (!h || !h->alive()) return false;
    if (const auto* ms = h->cls ? h->cls->findMethod(pscript::identUpper(ad)) : nullptr)
        for (const pscript::MethodDef& m : *ms)
            if (m.fn && m.sig.params.size() == args.size()) {
                std::vector<Value*> ptrs;
                for (Value& a : args) ptrs.push_back(&a);
                sonuc = m.fn(e, *h, ptrs.data(), static_cast<int>(ptrs.size()));
                return true;
            }
    QObject* o = qobj(obj);
    if (!o) return false;
    for (const QMetaMethod& m : qtMetotlar(o->metaObject(), ad))
        if (m.parameterCount() == static_cast<int>(args.size()) && QtMetotCagir(e, o, m, args, sonuc)) return true;
    return false;
}

bool QtMetotCagir(Engine& e, QObject* o, const QMetaMethod& m, std::vector<Value>& args, Value& sonuc) {
    if (!o || args.size() > 10 || m.parameterCount() != static_cast<int>(args.size())) return false;
    std::vector<QVariant> vals(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (m.parameterMetaType(static_cast<int>(i)).id() == QMetaType::QStringList && args[i].arr()) {
            QStringList l;
            for (const Value& x : args[i].arr()->items) l << pscript::toStr(x);
            vals[i] = l;
            continue;
        }
        vals[i] = pscript::toVariant(args[i]);
        if (ObjectHandle* ao = args[i].obj(); ao && ao->isQObject && ao->alive())
            vals[i] = QVariant::fromValue(static_cast<QObject*>(ao->ptr));
        if (!vals[i].convert(m.parameterMetaType(static_cast<int>(i)))) return false;
    }
    QGenericArgument g[10];
    for (size_t i = 0; i < vals.size(); ++i) g[i] = QGenericArgument(vals[i].typeName(), vals[i].constData());
    QVariant ret;
    QGenericReturnArgument r;
    if (m.returnMetaType().isValid() && m.returnMetaType().id() != QMetaType::Void) {
        ret = QVariant(m.returnMetaType());
        r = QGenericReturnArgument(m.typeName(), ret.data());
    }
    if (!m.invoke(o, Qt::DirectConnection, r, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9])) return false;
    sonuc = ret.isValid() ? qtDeger(e, ret) : Value();
    return true;
}

Value CallcPascal(Engine& e, const Value& obj, const QString& yol) {
    Value o = obj;
    QString t = yol;
    for (qsizetype k; (k = t.indexOf(QStringLiteral(")."))) >= 0;) {
        const Value ara = CallcPascal(e, o, t.left(k + 1));
        if (ara.obj()) o = ara;
        t = t.mid(k + 2);
    }
    t = t.trimmed();
    enum { Oku, Cagri, Atama } kip = Oku;
    QString arg;
    if (const qsizetype p = t.indexOf(QLatin1Char('(')); p >= 0) {
        arg = t.mid(p).trimmed();
        t = t.left(p);
        kip = Cagri;
    }
    if (const qsizetype p = t.indexOf(QStringLiteral(":=")); p >= 0) {
        arg = t.mid(p).trimmed();
        t = t.left(p);
        kip = Atama;
    }
    if (arg.endsWith(QLatin1Char(';'))) arg.chop(1);
    std::vector<Value> args;
    if (kip == Atama) {
        arg.remove(0, 2);
        args.push_back(degerOku(arg));
    } else if (kip == Cagri) {
        if (arg.startsWith(QLatin1Char('('))) arg.remove(0, 1);
        if (arg.endsWith(QLatin1Char(')'))) arg.chop(1);
        if (!arg.trimmed().isEmpty())
            for (const QString& x : arg.split(QLatin1Char(','))) args.push_back(degerOku(x));
    }
    QStringList adlar;
    for (const QString& a : t.split(QLatin1Char('.'))) adlar << a.trimmed();
    for (int i = 0; i + 1 < adlar.size(); ++i) nesneyeGec(e, o, adlar[i]);
    const QString son = adlar.isEmpty() ? QString() : adlar.last();
    Value v;
    switch (kip) {
    case Oku: {
        if (UyeOku(e, o, son, v) && doluMu(v)) break;
        std::vector<Value> none;
        v = Value();
        MetotCagir(e, o, son, none, v);
        break;
    }
    case Atama:
        UyeYaz(e, o, son, args.front());
        return {};
    case Cagri:
        if (args.empty()) return {};
        MetotCagir(e, o, son, args, v);
        break;
    }
    return sonucVaryant(v);
}

Value OlayTutucuYap(Engine& e, const Value& obj, const QString& ad, TValType tur, const Value& yordam) {
    auto* t = new TZtCalcHelperEvent{yordam, obj, tur, ad};
    return e.wrap(t, e.findClass(QStringLiteral("TZtCalcHelperEvent")),
                  [](void* p) { delete static_cast<TZtCalcHelperEvent*>(p); });
}

namespace {
TZtCalcHelperEvent* tutucu(const Value& v) {
    ObjectHandle* h = v.obj();
    if (!h || !h->alive() || !h->cls || h->cls->name != QLatin1String("TZtCalcHelperEvent")) return nullptr;
    return static_cast<TZtCalcHelperEvent*>(h->ptr);
}
} // namespace

bool OlayTutucuCagir(Engine& e, const Value& v, std::vector<Value>& args, Value& sonuc) {
    TZtCalcHelperEvent* t = tutucu(v);
    if (!t) return false;
    if (t->HType == vtMethod) return MetotCagir(e, t->Obj, t->MName, args, sonuc);
    if (const pscript::ProcData* d = t->Method.proc(); d && d->routine && !d->engine.expired()) {
        if (Engine::paramCount(d->routine) != static_cast<int>(args.size())) return false;
        return e.callProc(t->Method, args, &sonuc);
    }
    if (t->Obj.obj()) {
        const Value h = betik::Olay(qobj(t->Obj), t->MName);
        if (h.proc() && h.proc()->routine) return e.callProc(h, args, &sonuc);
        return MetotCagir(e, t->Obj, t->MName, args, sonuc);
    }
    return false;
}

bool OlayTutucuGeriKoy(Engine& e, const Value& v) {
    TZtCalcHelperEvent* t = tutucu(v);
    if (!t || t->HType != vtEvent) return false;
    return betik::OlayAta(e, qobj(t->Obj), t->MName, t->Method);
}

void HelperSiniflariKaydet(Engine& e) {
    if (e.findClass(QStringLiteral("THelper"))) return;
    pscript::ClassDesc* ev = e.addClass(QStringLiteral("TZtCalcHelperEvent"), QStringLiteral("TObject"));
    e.addProperty(ev, QStringLiteral("property MName: string"), [](Engine&, ObjectHandle& h, const QString&, A, int) {
        return Value::fromStr(static_cast<TZtCalcHelperEvent*>(h.get())->MName);
    });
    e.addProperty(ev, QStringLiteral("property Obj: TObject"), [](Engine&, ObjectHandle& h, const QString&, A, int) {
        return static_cast<TZtCalcHelperEvent*>(h.get())->Obj;
    });
    pscript::ClassDesc* box = e.addClass(QStringLiteral("TToIntClass"), QStringLiteral("TObject"));
    (void)box;

    pscript::ClassDesc* val = e.addClass(QStringLiteral("THelperValue"), QStringLiteral("TObject"));
    struct Erisim {
        const char* ad;
        const char* tur;
    };
    for (const Erisim& x : {Erisim{"AsObject", "TObject"}, Erisim{"AsInteger", "Integer"}, Erisim{"AsBoolean", "Boolean"},
                            Erisim{"AsExtended", "Extended"}, Erisim{"AsInt64", "Int64"}, Erisim{"AsInterface", "Variant"},
                            Erisim{"AsString", "string"}, Erisim{"AsVariant", "Variant"}, Erisim{"AsCurrency", "Currency"}}) {
        const QString ad = QLatin1String(x.ad);
        e.addProperty(
            val, QStringLiteral("property %1: %2").arg(ad, QLatin1String(x.tur)),
            [ad](Engine& en, ObjectHandle& h, const QString&, A, int) {
                THelperValue d = hv(h);
                h.release(); // one access per handle
                if (ad == QLatin1String("AsObject")) {
                    if (d.ValType == vtEvent) {
                        const Value y = betik::Olay(qobj(d.Self), d.Name);
                        if (!y.proc() || !y.proc()->routine) return Value::nil();
                        return OlayTutucuYap(en, d.Self, d.Name, vtEvent, y);
                    }
                    if (d.ValType == vtMethod)
                        return MetotVar(d.Self, d.Name) ? OlayTutucuYap(en, d.Self, d.Name, vtMethod, Value()) : Value::nil();
                }
                const Value v = tutucuDegeri(en, d);
                if (ad == QLatin1String("AsObject")) {
                    if (v.k == VK::Obj) return v;
                    if (v.isEmptyOrNull()) return Value::nil();
                    gecersiz(pscript::typeName(v));
                }
                if (ad == QLatin1String("AsString")) return Value::fromStr(pscript::toStr(v));
                if (ad == QLatin1String("AsVariant") || ad == QLatin1String("AsInterface")) return v;
                if (v.k == VK::Obj) gecersiz(d.Name);
                if (v.k == VK::Str) {
                    long double f = 0;
                    if (!pscript::strToFloat(v.s, f)) gecersiz(v.s);
                }
                if (ad == QLatin1String("AsBoolean")) return Value::fromBool(pscript::toBool(v));
                if (ad == QLatin1String("AsInteger") || ad == QLatin1String("AsInt64")) return Value::fromInt(pscript::toInt(v));
                return Value::fromFloat(pscript::toFloat(v));
            },
            [ad](Engine& en, ObjectHandle& h, const QString&, A, int, const Value& v) {
                THelperValue d = hv(h);
                h.release();
                if (d.ValType == vtEvent && ad == QLatin1String("AsObject")) {
                    TZtCalcHelperEvent* t = tutucu(v);
                    betik::OlayAta(en, qobj(d.Self), d.Name, t ? t->Method : Value());
                    return;
                }
                UyeYaz(en, d.Self, d.Name, v);
            });
    }
    e.addProperty(val, QStringLiteral("property Exists: Boolean"), [](Engine& en, ObjectHandle& h, const QString&, A, int) {
        THelperValue d = hv(h);
        h.release();
        if (d.ValType == vtEvent) return Value::fromBool(betik::OlayVar(qobj(d.Self), d.Name));
        if (d.ValType == vtMethod) return Value::fromBool(MetotVar(d.Self, d.Name));
        Value v;
        return Value::fromBool(UyeOku(en, d.Self, d.Name, v));
    });
    e.addMethod(val, QStringLiteral("function Exec(AParams: Array of Variant): Variant;"), [](Engine& en, ObjectHandle& h, A a, int) {
        THelperValue d = hv(h);
        h.release();
        std::vector<Value> args = a[0]->arr() ? a[0]->arr()->items : std::vector<Value>{};
        for (Value& x : args)
            if (x.k == VK::Int && KutuAc) {
                Value ic;
                if (KutuAc(en, x.i, ic)) x = ic;
            }
        Value r;
        try {
            if (d.ValType == vtMethod) MetotCagir(en, d.Self, d.Name, args, r);
            else if (d.ValType == vtEvent) {
                const Value y = betik::Olay(qobj(d.Self), d.Name);
                if (y.proc() && y.proc()->routine) en.callProc(y, args, &r);
                else MetotCagir(en, d.Self, d.Name, args, r);
            }
        } catch (const pscript::RunError& er) {
            if (er.fatal) throw;
            r = Value();
        }
        return r;
    });

    pscript::ClassDesc* hc = e.addClass(QStringLiteral("THelper"), QStringLiteral("TObject"));
    hc->castFromAny = true;
    e.addMethod(hc, QStringLiteral("function ClassName: string;"),
                [](Engine&, ObjectHandle& h, A, int) { return Value::fromStr(h.cls ? h.cls->name : QString()); });
    e.addMethod(hc, QStringLiteral("function ClassNameIs(const Name: string): Boolean;"), [](Engine&, ObjectHandle& h, A a, int) {
        return Value::fromBool(h.cls && h.cls->name.compare(pscript::toStr(*a[0]), Qt::CaseInsensitive) == 0);
    });
    e.addMethod(hc, QStringLiteral("function ClassParent: string;"), [](Engine&, ObjectHandle& h, A, int) {
        return Value::fromStr(h.cls && h.cls->parent ? h.cls->parent->name : QString());
    });
    e.addMethod(hc, QStringLiteral("function UnitName: string;"), [](Engine&, ObjectHandle& h, A, int) {
        if (h.isQObject && h.alive()) return Value::fromStr(QLatin1String(static_cast<QObject*>(h.ptr)->metaObject()->className()));
        return Value::fromStr(QString());
    });
    e.addMethod(hc, QStringLiteral("function ToInteger: Integer;"), [](Engine& en, ObjectHandle& h, A, int) {
        // the number the host issues for the object, never its address
        return Value::fromInt(NesneNumarasi ? NesneNumarasi(en, kendisi(en, h)) : 0);
    });
    e.addMethod(hc, QStringLiteral("function Count: Integer;"), [](Engine& en, ObjectHandle& h, A, int) {
        if (const pscript::PropDef* p = h.cls ? h.cls->findProp(QStringLiteral("COUNT")) : nullptr; p && p->get)
            return p->get(en, h, p->name, nullptr, 0);
        if (h.isQObject && h.alive()) return Value::fromInt(static_cast<QObject*>(h.ptr)->children().size());
        return Value::fromInt(0);
    });
    e.addMethod(hc, QStringLiteral("function Items(Index: Integer): TObject;"), [](Engine& en, ObjectHandle& h, A a, int) {
        for (const char* p : {"ITEMS", "OBJECTS"})
            if (const pscript::PropDef* d = h.cls ? h.cls->findProp(QLatin1String(p)) : nullptr; d && d->get && d->index.size() == 1)
                return d->get(en, h, d->name, a, 1);
        if (h.isQObject && h.alive()) {
            const QObjectList& c = static_cast<QObject*>(h.ptr)->children();
            const qint64 i = pscript::toInt(*a[0]);
            if (i >= 0 && i < c.size()) return betik::NesneDegeri(en, c.at(static_cast<int>(i)));
        }
        pscript::fail(QStringLiteral("Liste sınırı aşıldı: %1").arg(pscript::toInt(*a[0])), QStringLiteral("EListError"));
    });
    auto tutucuYapan = [](TValType t) {
        return [t](Engine& en, ObjectHandle& h, A a, int) {
            return yeniDeger(en, kendisi(en, h), pscript::toStr(*a[0]).trimmed(), t);
        };
    };
    e.addMethod(hc, QStringLiteral("function Fields(AFieldName: string): THelperValue;"), tutucuYapan(vtField));
    e.addMethod(hc, QStringLiteral("function Propertys(APropertyName: string): THelperValue;"), tutucuYapan(vtProperty));
    e.addMethod(hc, QStringLiteral("function Events(AEventName: string): THelperValue;"), tutucuYapan(vtEvent));
    e.addMethod(hc, QStringLiteral("function Methods(AMethodName: string): THelperValue;"), tutucuYapan(vtMethod));
    e.addMethod(hc, QStringLiteral("function CallcPascal(ACallcStr: string): Variant;"), [](Engine& en, ObjectHandle& h, A a, int) {
        return CallcPascal(en, kendisi(en, h), pscript::toStr(*a[0]));
    });
    pscript::ClassDesc* obj = e.findClass(QStringLiteral("TObject"));
    if (obj)
        e.addMethod(obj, QStringLiteral("function ZtHelper: THelper;"),
                    [](Engine& en, ObjectHandle& h, A, int) { return kendisi(en, h); });
}

} // namespace zps
