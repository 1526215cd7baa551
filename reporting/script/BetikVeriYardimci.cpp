/*
 * Registers the script classes for field definitions, index definitions, parameters, data sources
 * and data links, each a thin view over data layer objects. A script reads a list such as
 * FieldDefs from a dataset, gets a handle holding only a place (position or name), and every later
 * read resolves that place again against the live object. A shared cache hands out these handles,
 * and their owner link holds on to the dataset's or list's handle. Data sources work the other
 * way: the data layer calls back, and the script's handler runs while a thread-local stack records
 * who is notifying, so freeing can be postponed.
 */
#include "reporting/script/BetikVeriYardimci.h"

#include "platform/db/DataSource.h"
#include "platform/db/Params.h"
#include "platform/db/SqlQuery.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikVeri.h"

#include <algorithm>
#include <map>
#include <memory>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace betik {

namespace {

using A = Value* const*;

// A definition or parameter by its place: a dataset's column or order by
// position, a parameter by name (the list may be rebuilt under it).
struct Tanim {
    // One of ds and ps is set, the other null: ds for columns and orders, ps for parameter lists
    // and their entries.
    db::DataSet* ds = nullptr;
    db::Params* ps = nullptr;
    // Zero-based position of a column or order; -1 marks a whole list, and for a parameter it
    // stays 0 because the name identifies it.
    int sira = 0;
    QString ad;
};

// One handle per place, living with its dataset's (or list's) handle.
class Tanimlar {
public:
    // The key combines class name, underlying object, position and upper-cased name. Reading
    // FieldDefs[2] twice therefore gives one handle, parameters asked for as "id" and "ID" share
    // one too, and TFieldDefs and TIndexDefs of the same dataset stay apart although both use
    // position -1.
    Value al(Engine& e, const char* sinif, const Value& sahip, Tanim t) {
        const auto key = std::make_tuple(QByteArray(sinif), static_cast<void*>(t.ds ? static_cast<void*>(t.ds) : t.ps), t.sira, t.ad.toUpper());
        // A cached handle may have been freed by the script, so a dead one is passed over and
        // replaced under the same key below.
        if (const auto it = cache_.find(key); it != cache_.end())
            if (ObjectHandle* h = it->second.obj(); h && h->alive()) return it->second;
        Value v = e.wrap(new Tanim(t), e.findClass(QLatin1String(sinif)), [](void* p) { delete static_cast<Tanim*>(p); });
        // The shared pointer to the owner keeps that handle object in existence as long as the
        // view, so a definition can still lead back to its dataset.
        if (ObjectHandle* h = v.obj()) h->owner = std::static_pointer_cast<ObjectHandle>(sahip.p);
        cache_[key] = v;
        return v;
    }

private:
    std::map<std::tuple<QByteArray, void*, int, QString>, Value> cache_;
};

// Valid only for handles whose stored pointer was a Tanim*: the pointer travels as void*, so a
// derived object has to be converted to Tanim* before it is wrapped.
Tanim& tn(ObjectHandle& h) { return *static_cast<Tanim*>(h.get()); }
db::DataSet& veri(ObjectHandle& h) { return *static_cast<db::DataSet*>(h.get()); }

// A value without an object, such as nil, gives a null dataset, which callers use to detach. The
// class check has to come before the cast, since a void* carries no type and another class's
// object would be read as a dataset.
db::DataSet* veriKumesi(const Value& v) {
    ObjectHandle* h = v.obj();
    if (!h) return nullptr;
    if (!h->cls || !h->cls->inherits(QStringLiteral("TDATASET")))
        pscript::fail(QStringLiteral("Bir veri kümesi değil: %1").arg(h->cls ? h->cls->name : QString()), QStringLiteral("EInvalidCast"));
    return static_cast<db::DataSet*>(h->get());
}

// The order here is the ordinal of TFieldType in scripts: the type declaration is built from this
// list, and tipDegeri and tipOf convert through it. Moving a name changes the number a script sees
// for it.
const QStringList& alanTipleri() {
    static const QStringList t{"ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat", "ftCurrency",
                               "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes", "ftAutoInc", "ftBlob", "ftMemo",
                               "ftGraphic", "ftFmtMemo", "ftParadoxOle", "ftDBaseOle", "ftTypedBinary", "ftCursor", "ftFixedChar",
                               "ftWideString", "ftLargeint", "ftADT", "ftArray", "ftReference", "ftDataSet", "ftOraBlob",
                               "ftOraClob", "ftVariant", "ftInterface", "ftIDispatch", "ftGuid", "ftTimeStamp", "ftFMTBcd",
                               "ftFixedWideChar", "ftWideMemo"};
    return t;
}

// Links data layer types to script names. It covers fewer names than alanTipleri, so some script
// types, such as ftWord, have no counterpart here.
const std::map<db::FieldType, const char*>& tipAdlari() {
    using FT = db::FieldType;
    static const std::map<FT, const char*> m{
        {FT::Unknown, "ftUnknown"}, {FT::String, "ftString"},       {FT::WideString, "ftWideString"}, {FT::SmallInt, "ftSmallint"},
        {FT::Integer, "ftInteger"}, {FT::LargeInt, "ftLargeint"},   {FT::AutoInc, "ftAutoInc"},       {FT::Boolean, "ftBoolean"},
        {FT::Float, "ftFloat"},     {FT::Currency, "ftCurrency"},   {FT::BCD, "ftBCD"},               {FT::Date, "ftDate"},
        {FT::Time, "ftTime"},       {FT::DateTime, "ftDateTime"},   {FT::Timestamp, "ftTimeStamp"},   {FT::Blob, "ftBlob"},
        {FT::Memo, "ftMemo"},       {FT::WideMemo, "ftWideMemo"}};
    return m;
}

// Goes from type to name to position: FieldType::Integer gives "ftInteger", which is entry 3. A
// type absent from the map becomes ftUnknown, ordinal 0.
Value tipDegeri(db::FieldType t) {
    const auto it = tipAdlari().find(t);
    return Value::fromInt(alanTipleri().indexOf(QLatin1String(it == tipAdlari().end() ? "ftUnknown" : it->second)));
}

// The reverse of tipDegeri: 3 gives "ftInteger" and then FieldType::Integer. A name without a
// counterpart, such as ordinal 4 (ftWord), ends as Unknown, and so does a position outside the
// list, because QStringList::value returns an empty string there.
db::FieldType tipOf(qint64 i) {
    const QString ad = alanTipleri().value(int(i));
    for (const auto& [t, n] : tipAdlari())
        if (ad == QLatin1String(n)) return t;
    return db::FieldType::Unknown;
}

// Accepts 0 to n - 1 and raises EListError otherwise; with n = 3, index 2 passes and 3 fails. An
// empty list rejects every index. The test runs on the 64-bit value, before it is narrowed to int.
int sinirli(qint64 i, int n, const char* liste) {
    if (i < 0 || i >= n) pscript::fail(QStringLiteral("%1 sırası geçersiz: %2").arg(QLatin1String(liste)).arg(i), QStringLiteral("EListError"));
    return int(i);
}

// A list of parameters a script made (TParams.Create): the view owns its list.
struct KendiParams : Tanim {
    // The inherited ps points at this member, so an object of this type must not be copied or
    // moved: the copy's ps would still point into the first one.
    db::Params kendi;
};

// OnDataChange, OnStateChange and OnUpdateData in that order.
struct Kaynak {
    db::DataSource src;
    // Indexed by the event number that olayCagir receives; the callbacks and the property table in
    // the registration use the same numbers.
    Value olaylar[3];
    // Weak because the handle owns this object; a strong pointer back would form a cycle and
    // neither would be released.
    std::weak_ptr<ObjectHandle> kendi; // the handlers' Sender
};

// The data sources and datasets whose script handler runs, innermost last.
thread_local std::vector<const void*> bildirimde;

// Marks a source and its dataset as notifying for the length of a scope. It pushes two entries and
// its destructor removes two, also when the handler throws, so nested notifications unwind in
// order. Copying is forbidden because a second destructor would remove another notification's
// entries.
struct Bildirim {
    Bildirim(const void* kaynak, const void* veri) {
        bildirimde.push_back(kaynak);
        bildirimde.push_back(veri);
    }
    ~Bildirim() { bildirimde.resize(bildirimde.size() - 2); }
    Bildirim(const Bildirim&) = delete;
    Bildirim& operator=(const Bildirim&) = delete;
};

// Runs one script handler for a data source event. Nothing happens when no handler is set, its
// engine is gone, or the source's own handle is dead.
void olayCagir(Engine& e, Kaynak& k, int olay, db::Field* f) {
    const Value y = k.olaylar[olay]; // the handler may replace itself
    const pscript::ProcData* d = y.proc();
    // Locking gives a strong reference for the whole call, so the Sender's handle object outlasts
    // a handler that drops its last script reference.
    const std::shared_ptr<ObjectHandle> self = k.kendi.lock();
    if (!d || !d->routine || d->engine.expired() || !self || !self->alive()) return;
    // The dataset is read once, before the call; a handler that assigns another DataSet does not
    // disturb the entries recorded here.
    const Bildirim b(&k, k.src.dataSet());
    std::vector<Value> args;
    // The handler's own parameter count decides what is passed: none for 0, Sender for 1, Sender
    // and Field for 2 or more. An event without a field passes nil as the second argument.
    const int n = Engine::paramCount(d->routine);
    if (n >= 1) args.push_back(Value::fromObj(self));
    if (n >= 2) args.push_back(f ? FieldDegeri(e, f) : Value::nil());
    e.callProc(y, args); // a failure reaches the engine's OnException
}

struct Baglanti : db::DataLink {
    // Holding the handle lets the DataSource property return the very value the script assigned,
    // and keeps that handle referenced while the link uses it.
    Value kaynak; // the TDataSource's handle while linked
};

} // namespace

// True while a handler for this source or dataset is on the current thread's stack, at any nesting
// depth. Code about to destroy such an object asks this first, as the data source's deleter does.
bool BildirimSuruyor(const void* p) { return std::find(bildirimde.begin(), bildirimde.end(), p) != bildirimde.end(); }

void VeriYardimciSiniflariKaydet(Engine& e) {
    // TFieldDefs stands for the whole set: once it exists on this engine a repeated call adds
    // nothing. TDataSet has to be registered before the first call, because properties are added
    // to it below.
    if (e.findClass(QStringLiteral("TFieldDefs"))) return;
    auto tanimlar = std::make_shared<Tanimlar>();
    // Enumeration positions matter here. TIndexOption positions 2 and 3 are used as set bits
    // below, and the dataset's state is passed on as its plain number, so TDataSetState must keep
    // the order of db::DataSetState.
    QString tipler = QStringLiteral("type TFieldType = (") + alanTipleri().join(QStringLiteral(", ")) +
                     QStringLiteral(");"
                                    "TIndexOption = (ixPrimary, ixUnique, ixDescending, ixCaseInsensitive, ixExpression, ixNonMaintained);"
                                    "TIndexOptions = set of TIndexOption;"
                                    "TDataSetState = (dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields);"
                                    "TParamType = (ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult);");
    e.addDeclarations(tipler);
    pscript::ClassDesc* dsc = e.findClass(QStringLiteral("TDataSet"));
    pscript::ClassDesc* fds = e.addClass(QStringLiteral("TFieldDefs"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* fd = e.addClass(QStringLiteral("TFieldDef"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* ids = e.addClass(QStringLiteral("TIndexDefs"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* id = e.addClass(QStringLiteral("TIndexDef"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* pss = e.addClass(QStringLiteral("TParams"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* p = e.addClass(QStringLiteral("TParam"), QStringLiteral("TPersistent"));
    pscript::ClassDesc* src = e.addClass(QStringLiteral("TDataSource"), QStringLiteral("TComponent"));
    pscript::ClassDesc* dl = e.addClass(QStringLiteral("TDataLink"), QStringLiteral("TPersistent"));

    // the owner's handle of a holder: the dataset's or the list's
    auto sahip = [](ObjectHandle& h) { return Value::fromObj(h.owner); };
    // Adds a property with a getter and no setter, so scripts can only read it. The wrapper drops
    // the property name and argument count that these getters don't need; index arguments still
    // arrive through the array.
    auto ro = [&e](pscript::ClassDesc* c, const char* baslik, std::function<Value(Engine&, ObjectHandle&, A)> f) {
        e.addProperty(c, QLatin1String(baslik), [f](Engine& x, ObjectHandle& h, const QString&, A a, int) { return f(x, h, a); });
    };
    auto yontem = [&e](pscript::ClassDesc* c, const char* baslik, std::function<Value(Engine&, ObjectHandle&, A)> f) {
        e.addMethod(c, QLatin1String(baslik), [f](Engine& x, ObjectHandle& h, A a, int) { return f(x, h, a); });
    };

    // ---- TFieldDefs and TFieldDef over the dataset's columns
    ro(dsc, "property FieldDefs: TFieldDefs", [tanimlar](Engine& x, ObjectHandle& h, A) {
        // Position -1 makes this the list itself. Its owner is the dataset's handle, which entries
        // taken from the list inherit.
        return tanimlar->al(x, "TFieldDefs", x.wrap(h.get(), h.cls), Tanim{&veri(h), nullptr, -1, {}});
    });
    // The entry is owned by the dataset's handle, not by the list it was taken from, so it does
    // not depend on the script keeping the TFieldDefs value.
    auto alanTanimi = [tanimlar](Engine& x, ObjectHandle& h, int i) {
        return tanimlar->al(x, "TFieldDef", Value::fromObj(h.owner), Tanim{tn(h).ds, nullptr, i, {}});
    };
    ro(fds, "property Count: Integer", [](Engine&, ObjectHandle& h, A) { return Value::fromInt(tn(h).ds->fieldCount()); });
    ro(fds, "property Items[Index: Integer]: TFieldDef default", [alanTanimi](Engine& x, ObjectHandle& h, A a) {
        return alanTanimi(x, h, sinirli(pscript::toInt(*a[0]), tn(h).ds->fieldCount(), "Alan"));
    });
    fds->defaultProp = QStringLiteral("ITEMS");
    // An unknown name gives -1 here, while Find below raises EDatabaseError for it.
    yontem(fds, "function IndexOf(const Name: string): Integer;", [](Engine&, ObjectHandle& h, A a) {
        const db::Field* f = tn(h).ds->findField(pscript::toStr(*a[0]));
        return Value::fromInt(f ? f->index() : -1);
    });
    yontem(fds, "function Find(const Name: string): TFieldDef;", [alanTanimi](Engine& x, ObjectHandle& h, A a) {
        const db::Field* f = tn(h).ds->findField(pscript::toStr(*a[0]));
        if (!f) pscript::fail(QStringLiteral("Alan bulunamadı: %1").arg(pscript::toStr(*a[0])), QStringLiteral("EDatabaseError"));
        return alanTanimi(x, h, f->index());
    });
    yontem(fds, "procedure Update;", [](Engine&, ObjectHandle&, A) { return Value(); }); // always current
    ro(fds, "property DataSet: TDataSet", [sahip](Engine&, ObjectHandle& h, A) { return sahip(h); });
    // Resolves the position on every access, since the dataset's columns may change while a script
    // keeps the definition. With 3 columns left, a definition for position 4 raises EListError;
    // one for position 1 describes whichever column is there now. Only the upper bound is tested
    // because positions come from sinirli or from a field's own index.
    auto alan = [](ObjectHandle& h) -> db::Field& {
        Tanim& t = tn(h);
        if (t.sira >= t.ds->fieldCount()) pscript::fail(QStringLiteral("Alan sırası geçersiz: %1").arg(t.sira), QStringLiteral("EListError"));
        return t.ds->field(t.sira);
    };
    ro(fd, "property Name: string", [alan](Engine&, ObjectHandle& h, A) { return Value::fromStr(alan(h).name()); });
    ro(fd, "property DisplayName: string", [alan](Engine&, ObjectHandle& h, A) { return Value::fromStr(alan(h).displayLabel()); });
    ro(fd, "property DataType: TFieldType", [alan](Engine&, ObjectHandle& h, A) { return tipDegeri(alan(h).dataType()); });
    ro(fd, "property Size: Integer", [alan](Engine&, ObjectHandle& h, A) { return Value::fromInt(alan(h).size()); });
    ro(fd, "property Precision: Integer", [alan](Engine&, ObjectHandle& h, A) { return Value::fromInt(alan(h).precision()); });
    ro(fd, "property Required: Boolean", [alan](Engine&, ObjectHandle& h, A) { return Value::fromBool(alan(h).required); });
    // FieldNo counts from 1 and Index from 0: the first column has FieldNo 1 and Index 0.
    ro(fd, "property FieldNo: Integer", [alan](Engine&, ObjectHandle& h, A) { return Value::fromInt(alan(h).index() + 1); });
    ro(fd, "property Index: Integer", [alan](Engine&, ObjectHandle& h, A) { return Value::fromInt(alan(h).index()); });

    // ---- TIndexDefs and TIndexDef over the dataset's client-side orders
    ro(dsc, "property IndexDefs: TIndexDefs", [tanimlar](Engine& x, ObjectHandle& h, A) {
        return tanimlar->al(x, "TIndexDefs", x.wrap(h.get(), h.cls), Tanim{&veri(h), nullptr, -1, {}});
    });
    auto siraTanimi = [tanimlar](Engine& x, ObjectHandle& h, int i) {
        return tanimlar->al(x, "TIndexDef", Value::fromObj(h.owner), Tanim{tn(h).ds, nullptr, i, {}});
    };
    // Compares names without regard to case and returns the first match, or -1 when there is none.
    auto siraBul = [](const db::DataSet& d, const QString& ad) {
        for (size_t i = 0; i < d.indexes().size(); ++i)
            if (d.indexes()[i].name.compare(ad, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    };
    ro(ids, "property Count: Integer", [](Engine&, ObjectHandle& h, A) { return Value::fromInt(qint64(tn(h).ds->indexes().size())); });
    ro(ids, "property Items[Index: Integer]: TIndexDef default", [siraTanimi](Engine& x, ObjectHandle& h, A a) {
        return siraTanimi(x, h, sinirli(pscript::toInt(*a[0]), int(tn(h).ds->indexes().size()), "Sıralama"));
    });
    ids->defaultProp = QStringLiteral("ITEMS");
    yontem(ids, "function IndexOf(const Name: string): Integer;",
           [siraBul](Engine&, ObjectHandle& h, A a) { return Value::fromInt(siraBul(*tn(h).ds, pscript::toStr(*a[0]))); });
    yontem(ids, "function Find(const Name: string): TIndexDef;", [siraTanimi, siraBul](Engine& x, ObjectHandle& h, A a) {
        const int i = siraBul(*tn(h).ds, pscript::toStr(*a[0]));
        if (i < 0) pscript::fail(QStringLiteral("Sıralama tanımı bulunamadı: %1").arg(pscript::toStr(*a[0])), QStringLiteral("EDatabaseError"));
        return siraTanimi(x, h, i);
    });
    yontem(ids, "procedure Add(const Name, Fields: string; Options: TIndexOptions);", [](Engine&, ObjectHandle& h, A a) {
        db::IndexDef d;
        d.name = pscript::toStr(*a[0]);
        d.fields = pscript::toStr(*a[1]);
        // Bits 2 and 3 are ixDescending and ixCaseInsensitive, the options carried into the order;
        // [ixDescending] sets descending alone. If the argument holds no set, both flags keep the
        // defaults of IndexDef.
        if (const pscript::SetData* s = a[2]->set()) {
            d.descending = s->bits.test(2);
            d.caseInsensitive = s->bits.test(3);
        }
        tn(h).ds->addIndex(d);
        return Value();
    });
    // Like the column lookup, this checks the position against the present list each time. The
    // reference points into the dataset's own list, so the getters use it at once and do not keep
    // it.
    auto sira = [](ObjectHandle& h) -> const db::IndexDef& {
        Tanim& t = tn(h);
        if (t.sira >= int(t.ds->indexes().size()))
            pscript::fail(QStringLiteral("Sıralama sırası geçersiz: %1").arg(t.sira), QStringLiteral("EListError"));
        return t.ds->indexes()[size_t(t.sira)];
    };
    ro(id, "property Name: string", [sira](Engine&, ObjectHandle& h, A) { return Value::fromStr(sira(h).name); });
    ro(id, "property Fields: string", [sira](Engine&, ObjectHandle& h, A) { return Value::fromStr(sira(h).fields); });
    ro(id, "property DescFields: string", [sira](Engine&, ObjectHandle& h, A) { return Value::fromStr(sira(h).descFields); });
    // Builds a fresh set from the two flags on each read, using the same bits as Add. Changing the
    // returned set leaves the order as it was.
    ro(id, "property Options: TIndexOptions", [sira](Engine&, ObjectHandle& h, A) {
        Value v;
        v.k = pscript::VK::Set;
        auto b = std::make_shared<pscript::SetData>();
        b->bits.set(2, sira(h).descending);
        b->bits.set(3, sira(h).caseInsensitive);
        v.p = b;
        return v;
    });

    // ---- TParams and TParam: a query's parameters, or a list of the script's own
    auto liste = [](ObjectHandle& h) -> db::Params& { return *tn(h).ps; };
    ro(dsc, "property Params: TParams", [tanimlar](Engine& x, ObjectHandle& h, A) {
        // Among datasets, only a SqlQuery has parameters here; for any other kind the cast gives
        // null and the script gets EDatabaseError instead of an empty list.
        auto* q = dynamic_cast<db::SqlQuery*>(&veri(h));
        if (!q) pscript::fail(QStringLiteral("Bu veri kümesinin parametresi yok: %1").arg(veri(h).name), QStringLiteral("EDatabaseError"));
        return tanimlar->al(x, "TParams", x.wrap(h.get(), h.cls), Tanim{nullptr, &q->params(), -1, {}});
    });
    e.addConstructor(pss, QStringLiteral("constructor Create;"), [](Engine& x, const pscript::ClassDesc& c, A, int) {
        // The list is wrapped as Tanim* because tn() casts the stored void* straight to that type.
        // The deleter retraces the same steps back to KendiParams; deleting through Tanim, which
        // has no virtual destructor, would be undefined.
        auto* k = new KendiParams;
        k->ps = &k->kendi;
        return x.wrap(static_cast<Tanim*>(k), &c, [](void* q) { delete static_cast<KendiParams*>(static_cast<Tanim*>(q)); });
    });
    // The handle stores the name and not the db::Param address, so it can find its parameter again
    // after the list is rebuilt. A list taken from a query has an owner to pass on; one made by
    // the script has none and becomes the owner itself.
    auto param = [tanimlar](Engine& x, ObjectHandle& h, const QString& ad) {
        // a parameter lives with its query, or with a list of the script's own
        return tanimlar->al(x, "TParam", h.owner ? Value::fromObj(h.owner) : x.wrap(h.get(), h.cls), Tanim{nullptr, tn(h).ps, 0, ad});
    };
    ro(pss, "property Count: Integer", [liste](Engine&, ObjectHandle& h, A) { return Value::fromInt(liste(h).count()); });
    // The index is used once to find the name. A TParam taken from Items[0] keeps following that
    // name even if the parameter later moves to another position.
    ro(pss, "property Items[Index: Integer]: TParam default", [liste, param](Engine& x, ObjectHandle& h, A a) {
        return param(x, h, liste(h)[sinirli(pscript::toInt(*a[0]), liste(h).count(), "Parametre")].name());
    });
    pss->defaultProp = QStringLiteral("ITEMS");
    yontem(pss, "function ParamByName(const Value: string): TParam;", [liste, param](Engine& x, ObjectHandle& h, A a) {
        const QString ad = pscript::toStr(*a[0]);
        if (!liste(h).find(ad)) pscript::fail(QStringLiteral("Parametre bulunamadı: %1").arg(ad), QStringLiteral("EDatabaseError"));
        return param(x, h, ad);
    });
    yontem(pss, "function FindParam(const Value: string): TParam;", [liste, param](Engine& x, ObjectHandle& h, A a) {
        const QString ad = pscript::toStr(*a[0]);
        return liste(h).find(ad) ? param(x, h, ad) : Value::nil();
    });
    // An existing name is reused: its type is set anew and no second parameter is added. A name
    // that is empty or only spaces raises EDatabaseError.
    yontem(pss, "function CreateParam(FldType: TFieldType; const ParamName: string; ParamType: TParamType): TParam;",
           [liste, param](Engine& x, ObjectHandle& h, A a) {
               const QString ad = pscript::toStr(*a[1]);
               if (ad.trimmed().isEmpty()) pscript::fail(QStringLiteral("Parametre adı boş olamaz."), QStringLiteral("EDatabaseError"));
               db::Param* pr = liste(h).find(ad);
               if (!pr) {
                   // The engine's size check gets the count after the addition, 5 for a list of 4,
                   // and comes before the list is touched.
                   x.checkArray(qint64(liste(h).count()) + 1);
                   pr = &liste(h).add(ad);
               }
               pr->setDataType(tipOf(pscript::toInt(*a[0])));
               return param(x, h, ad);
           });
    yontem(pss, "procedure Clear;", [liste](Engine&, ObjectHandle& h, A) {
        liste(h).clear();
        return Value();
    });
    // Looks the parameter up by name at each access. After Clear, or a rebuild that drops the
    // name, a TParam still held by the script raises EDatabaseError instead of reaching a stale
    // object.
    auto pr = [](ObjectHandle& h) -> db::Param& {
        Tanim& t = tn(h);
        db::Param* x = t.ps->find(t.ad);
        if (!x) pscript::fail(QStringLiteral("Parametre bulunamadı: %1").arg(t.ad), QStringLiteral("EDatabaseError"));
        return *x;
    };
    // Adds a readable and writable TParam property. Both directions go through pr, so the
    // accessors below can rely on a parameter that exists.
    auto rw = [&e, p, pr](const char* baslik, std::function<Value(db::Param&)> get, std::function<void(db::Param&, const Value&)> set) {
        e.addProperty(
            p, QLatin1String(baslik), [pr, get](Engine&, ObjectHandle& h, const QString&, A, int) { return get(pr(h)); },
            [pr, set](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) { set(pr(h), v); });
    };
    ro(p, "property Name: string", [pr](Engine&, ObjectHandle& h, A) { return Value::fromStr(pr(h).name()); });
    ro(p, "property IsNull: Boolean", [pr](Engine&, ObjectHandle& h, A) { return Value::fromBool(pr(h).isNull()); });
    rw("property DataType: TFieldType", [](db::Param& x) { return tipDegeri(x.dataType()); },
       [](db::Param& x, const Value& v) { x.setDataType(tipOf(pscript::toInt(v))); });
    rw("property Value: Variant", [](db::Param& x) { return pscript::fromVariant(x.value()); },
       [](db::Param& x, const Value& v) { x.setValue(pscript::toVariant(v)); });
    rw("property AsString: string", [](db::Param& x) { return Value::fromStr(x.asString()); },
       [](db::Param& x, const Value& v) { x.setAsString(pscript::toStr(v)); });
    // Reads and writes through the LargeInt accessors, so values beyond 32 bits such as 5000000000
    // are not narrowed here.
    rw("property AsInteger: Integer", [](db::Param& x) { return Value::fromInt(x.asLargeInt()); },
       [](db::Param& x, const Value& v) { x.setAsLargeInt(pscript::toInt(v)); });
    rw("property AsFloat: Extended", [](db::Param& x) { return Value::fromFloat(x.value().toDouble()); },
       [](db::Param& x, const Value& v) { x.setAsFloat(double(pscript::toFloat(v))); });
    // A null parameter reads as 0, so IsNull is what tells a missing date from the zero date.
    // Writing goes through TarihSaat to turn the script's number into a date and time.
    rw("property AsDateTime: TDateTime", [](db::Param& x) { return x.isNull() ? Value::fromFloat(0) : pscript::fromVariant(x.value().toDateTime()); },
       [](db::Param& x, const Value& v) { x.setValue(TarihSaat(v)); });
    yontem(p, "procedure Clear;", [pr](Engine&, ObjectHandle& h, A) {
        pr(h).clear();
        return Value();
    });

    // ---- TDataSource and TDataLink
    auto ks = [](ObjectHandle& h) -> db::DataSource& { return static_cast<Kaynak*>(h.get())->src; };
    e.addConstructor(src, QStringLiteral("constructor Create(AOwner: TComponent);"), [](Engine& x, const pscript::ClassDesc& c, A, int) {
        auto* k = new Kaynak;
        Value v = x.wrap(k, &c, [e = &x](void* q) {
            auto* k = static_cast<Kaynak*>(q);
            // A handler may free its own Sender. The source's callback and olayCagir are then
            // still on the stack using this object, so deleting it here would pull it from under
            // them.
            if (!BildirimSuruyor(k)) {
                delete k;
                return;
            }
            // freed from its own handler: deaf at once, deleted after the notification
            k->src.enabled = false;
            k->src.setDataSet(nullptr);
            e->later([k] { delete k; });
        });
        // Only possible after wrap, since the handle does not exist before. Without it olayCagir
        // finds no Sender and runs no handler.
        k->kendi = std::static_pointer_cast<ObjectHandle>(v.p);
        // The callbacks hold a plain pointer to k; they are members of k's own source, so they are
        // destroyed along with it. The numbers 0, 1 and 2 choose the slot in olaylar.
        k->src.onDataChange = [e = &x, k](db::DataSource&, db::Field* f) { olayCagir(*e, *k, 0, f); };
        k->src.onStateChange = [e = &x, k](db::DataSource&) { olayCagir(*e, *k, 1, nullptr); };
        k->src.onUpdateData = [e = &x, k](db::DataSource&) { olayCagir(*e, *k, 2, nullptr); };
        return v;
    });
    e.addDeclarations(QStringLiteral("type TDataChangeEvent = procedure(Sender: TObject; Field: TField);"));
    // The order must match the slots used by the callbacks above, because the loop index becomes
    // the event number.
    const char* olaylar[] = {"property OnDataChange: TDataChangeEvent", "property OnStateChange: TNotifyEvent",
                             "property OnUpdateData: TNotifyEvent"};
    for (int i = 0; i < 3; ++i)
        e.addProperty(
            src, QLatin1String(olaylar[i]),
            [i](Engine&, ObjectHandle& h, const QString&, A, int) {
                const Value& v = static_cast<Kaynak*>(h.get())->olaylar[i];
                if (v.k == pscript::VK::Proc) return v;
                // An event that was never set, or was set to something other than a procedure,
                // reads as an empty value of procedure kind, so the property keeps the kind its
                // type declares.
                Value yok;
                yok.k = pscript::VK::Proc;
                return yok;
            },
            [i](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) { static_cast<Kaynak*>(h.get())->olaylar[i] = v; });
    // Assigning nil detaches the source from its dataset; an object of another class raises
    // EInvalidCast and leaves the present dataset in place.
    e.addProperty(
        src, QStringLiteral("property DataSet: TDataSet"),
        [ks](Engine& x, ObjectHandle& h, const QString&, A, int) { return ks(h).dataSet() ? DataSetDegeri(x, ks(h).dataSet()) : Value::nil(); },
        [ks](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) { ks(h).setDataSet(veriKumesi(v)); });
    e.addProperty(
        src, QStringLiteral("property Enabled: Boolean"),
        [ks](Engine&, ObjectHandle& h, const QString&, A, int) { return Value::fromBool(ks(h).enabled); },
        [ks](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) { ks(h).enabled = pscript::toBool(v); });
    // Without a dataset the result is 0, which is dsInactive.
    ro(src, "property State: TDataSetState", [ks](Engine&, ObjectHandle& h, A) {
        return Value::fromInt(ks(h).dataSet() ? qint64(ks(h).dataSet()->state()) : 0);
    });
    auto bg = [](ObjectHandle& h) -> Baglanti& { return *static_cast<Baglanti*>(h.get()); };
    e.addConstructor(dl, QStringLiteral("constructor Create;"), [](Engine& x, const pscript::ClassDesc& c, A, int) {
        return x.wrap(new Baglanti, &c, [](void* q) { delete static_cast<Baglanti*>(q); });
    });
    e.addProperty(
        dl, QStringLiteral("property DataSource: TDataSource"),
        [bg](Engine&, ObjectHandle& h, const QString&, A, int) {
            // nil once the source went
            return bg(h).source() ? bg(h).kaynak : Value::nil();
        },
        [bg](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
            Baglanti& b = bg(h);
            // The old source is released before the new value is examined. Assigning nil stops
            // there, and assigning an object of the wrong class raises EInvalidCast with the link
            // already detached.
            if (b.source()) b.source()->removeLink(&b);
            b.kaynak = Value::nil();
            if (ObjectHandle* k = v.obj()) {
                if (!k->cls || !k->cls->inherits(QStringLiteral("TDATASOURCE")))
                    pscript::fail(QStringLiteral("Bir veri kaynağı değil: %1").arg(k->cls ? k->cls->name : QString()), QStringLiteral("EInvalidCast"));
                // The link is joined to the source first and the handle stored after, so the
                // getter's source() test and the stored value agree.
                static_cast<Kaynak*>(k->get())->src.addLink(&b);
                b.kaynak = v;
            }
        });
    ro(dl, "property DataSet: TDataSet",
       [bg](Engine& x, ObjectHandle& h, A) { return bg(h).dataSet() ? DataSetDegeri(x, bg(h).dataSet()) : Value::nil(); });
    // True only when the whole chain holds: a source is linked, it is enabled, it has a dataset,
    // and that dataset is active. Disabling the source makes this False even with an open dataset.
    ro(dl, "property Active: Boolean", [bg](Engine&, ObjectHandle& h, A) {
        const db::DataSource* s = bg(h).source();
        return Value::fromBool(s && s->enabled && s->dataSet() && s->dataSet()->active());
    });
    // Edit and Insert both count as editing; without a dataset the result is False.
    ro(dl, "property Editing: Boolean", [bg](Engine&, ObjectHandle& h, A) {
        const db::DataSet* d = bg(h).dataSet();
        return Value::fromBool(d && (d->state() == db::DataSetState::Edit || d->state() == db::DataSetState::Insert));
    });
    // A missing or inactive dataset counts as 0 records, and recordCount is not called on it.
    ro(dl, "property RecordCount: Integer", [bg](Engine&, ObjectHandle& h, A) {
        db::DataSet* d = bg(h).dataSet();
        return Value::fromInt(d && d->active() ? d->recordCount() : 0);
    });
}

} // namespace betik
