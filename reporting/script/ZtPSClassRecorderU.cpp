/*
 * Makes Qt classes usable in scripts by reading their meta-objects. RecorderDescribeClass turns a
 * meta-object into a TClassInfo once per process, and RecorderCompileClass registers that
 * description in a given engine: base class first, then enumerations and sets, then methods and
 * properties, along with the classes they refer to. Calls and property accesses from a script go
 * back to the live QObject through callbacks made here. RecorderRegisterCompile and
 * RecorderRegisterExec choose the classes by hash list or take all global ones; the first also
 * declares the basic types and constants.
 */
#include "reporting/script/ZtPSClassRecorderU.h"

#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikKontrol.h"
#include "reporting/script/ZtPsHelperU.h"

#include <QMetaEnum>
#include <algorithm>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>

using pscript::Engine;
using pscript::ObjectHandle;
using pscript::Value;

namespace zps {

namespace {

using A = Value* const*;

// The lists are created at first use, so registrations from other static initialisers work in
// whatever order they run. Entries are held by pointer and nothing here removes them, so the raw
// pointers handed out stay valid while a list grows.
std::vector<std::unique_ptr<TClassInfo>>& infolar() {
    static std::vector<std::unique_ptr<TClassInfo>> l;
    return l;
}
std::vector<std::unique_ptr<TZtClass>>& ztSiniflar() {
    static std::vector<std::unique_ptr<TZtClass>> l;
    return l;
}
std::vector<std::unique_ptr<TDataType>>& veriTurleri() {
    static std::vector<std::unique_ptr<TDataType>> l;
    return l;
}

// The script side of a C++ type. ad is the name written into headers, sinif is set for tkClass
// only, and tkUnknown means that scripts cannot express the type, so the member using it is left
// out.
struct Tur {
    TTypeKind kind = tkUnknown;
    QString ad;
    TClass sinif = nullptr;
};

// Maps by storage rather than by exact type: unsigned and short integers all become Integer, and
// dates and times all become the floating-point TDateTime.
Tur turu(QMetaType t) {
    switch (t.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::UChar:
    case QMetaType::SChar: return {tkInteger, QStringLiteral("Integer")};
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return {tkInt64, QStringLiteral("Int64")};
    case QMetaType::Bool: return {tkEnumeration, QStringLiteral("Boolean")};
    case QMetaType::Double: return {tkFloat, QStringLiteral("Double")};
    case QMetaType::Float: return {tkFloat, QStringLiteral("Single")};
    case QMetaType::QString: return {tkUString, QStringLiteral("string")};
    case QMetaType::QChar:
    case QMetaType::Char: return {tkWChar, QStringLiteral("Char")};
    case QMetaType::QVariant: return {tkVariant, QStringLiteral("Variant")};
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: return {tkFloat, QStringLiteral("TDateTime")};
    default: break;
    }
    // Of the remaining types only pointers to QObject classes with a known meta-object are usable.
    if ((t.flags() & QMetaType::PointerToQObject) && t.metaObject())
        return {tkClass, QLatin1String(t.metaObject()->className()), t.metaObject()};
    return {};
}

// A Q_ENUM's type name when it starts at 0 and runs without gaps; else empty.
QString enumTanimla(TClassInfo& info, const QMetaEnum& me) {
    if (!me.isValid()) return {};
    if (me.isFlag()) {
        // a set of the flag values' positions
        QStringList ad;
        for (int i = 0; i < me.keyCount(); ++i) {
            const int v = me.value(i);
            // v & (v - 1) is zero only for a single bit: 4 & 3 is 0 and stays, 6 & 5 is 4 and is
            // skipped. Combinations are left out because a script can build them as a set.
            if (v == 0 || (v & (v - 1))) continue; // single bits only
            ad << QLatin1String(me.key(i));
        }
        if (ad.isEmpty()) return {};
        // A flag type has two names: for Qt::Alignment, name() is Alignment and enumName() is
        // AlignmentFlag. The set is declared as Alignment and its element type as
        // AlignmentFlagItem.
        const QString eleman = QLatin1String(me.enumName()) + QStringLiteral("Item");
        // Several properties of a class may share a type, but the description lists it once.
        if (!info.FindEnum(eleman)) {
            auto e = std::make_unique<TEnumList>();
            e->EnumName = eleman;
            e->EnumList = ad.join(QLatin1Char(','));
            info.Enums.push_back(std::move(e));
        }
        const QString ad2 = QLatin1String(me.name());
        for (const auto& s : info.SetOfs)
            if (s->SetOfClassName == ad2) return ad2;
        auto s = std::make_unique<TSetofList>();
        s->SetOfClassName = ad2;
        s->SetOfBaseClassName = eleman;
        info.SetOfs.push_back(std::move(s));
        return ad2;
    }
    QStringList ad;
    for (int i = 0; i < me.keyCount(); ++i) {
        // A script enumeration counts its constants from 0, so each value must equal its position.
        // With values 0, 1, 3 the third would be taken for 2; such a type is refused as a whole.
        if (me.value(i) != i) return {};
        ad << QLatin1String(me.key(i));
    }
    if (ad.isEmpty()) return {};
    const QString n = QLatin1String(me.name());
    if (!info.FindEnum(n)) {
        auto e = std::make_unique<TEnumList>();
        e->EnumName = n;
        e->EnumList = ad.join(QLatin1Char(','));
        info.Enums.push_back(std::move(e));
    }
    return n;
}

// Asks the hook whether a script may touch a member: mod is 1 for reading and 0 for writing. The
// hook refuses by setting izin to false; with no hook, no object or an exception from the hook,
// access is granted.
bool erisimIzinli(int mod, QObject* o, const QString& uye) {
    if (!RecorderAccessHook || !o) return true;
    bool izin = true;
    try {
        RecorderAccessHook(mod, o, izin, uye);
    } catch (...) {
        izin = true;
    }
    return izin;
}

// Gives null for a handle that carries no QObject, so callers must test the result.
QObject* nesne(ObjectHandle& h) { return h.isQObject ? static_cast<QObject*>(h.get()) : nullptr; }

// Reflection builds the texts: one that does not parse is skipped, not fatal.
struct Gevsek {
    // Makes the engine throw on a header it cannot parse and restores the former setting at the
    // end of the block. Each instance saves what it found, so nesting, as in the recursive
    // RecorderCompileClass, ends with the right value.
    explicit Gevsek(Engine& e) : e_(e), eski_(e.throwOnBadHeader) { e.throwOnBadHeader = true; }
    ~Gevsek() { e_.throwOnBadHeader = eski_; }
    Engine& e_;
    bool eski_;
};

void beyan(Engine& e, const QString& metin) {
    Gevsek g(e);
    try {
        e.addDeclarations(metin);
    } catch (const pscript::ScriptError&) {
        // a name another registration took first stays as it is
    }
}

} // namespace

const std::vector<std::unique_ptr<TClassInfo>>& RecorderClassInfos() { return infolar(); }
const std::vector<std::unique_ptr<TZtClass>>& RecorderZtClasses() { return ztSiniflar(); }
const std::vector<std::unique_ptr<TDataType>>& RecorderDataTypes() { return veriTurleri(); }

// Returns the entry of BaseTypeNames matching the name in lower case. An empty result tells
// RecorderCompileClass to look for the type by its original name or its kind.
QString RecorderBasicTypeName(const QString& ATypeName) {
    const QString l = ATypeName.toLower();
    for (const QString& b : BaseTypeNames)
        if (b == l) return l;
    return {};
}

TClassInfo* RecorderFindClassInfo(TClass AClass) {
    for (const auto& i : infolar())
        if (i->FClass == AClass) return i.get();
    return nullptr;
}

TZtClass* RecorderFindZtClass(TClass AClass) {
    for (const auto& c : ztSiniflar())
        if (c->ClassItem() == AClass) return c.get();
    return nullptr;
}

TZtClass* RecorderFindZtClassByHash(quint32 AHash) {
    for (const auto& c : ztSiniflar())
        if (c->Hash() == AHash) return c.get();
    return nullptr;
}

// Does not look for duplicates: a class added twice has two entries, and the find functions return
// the first, whose GlobalClass then counts. RecorderDescribeClass checks before it adds.
void RecorderAddZtClasses(const QList<TClass>& AClasses, bool AGlobal) {
    for (TClass c : AClasses) {
        auto z = std::make_unique<TZtClass>();
        z->SetClassItem(c);
        z->GlobalClass = AGlobal;
        ztSiniflar().push_back(std::move(z));
    }
}

// Builds the description of a class, or returns the existing one. It covers only what the class
// itself declares, but also describes the classes its members refer to.
TClassInfo* RecorderDescribeClass(TClass AClass, bool AGlobal) {
    if (!AClass) return nullptr;
    // For a class already in the registry its own flag wins over the argument; otherwise it is
    // registered here with the argument.
    if (TZtClass* z = RecorderFindZtClass(AClass)) AGlobal = z->GlobalClass;
    else RecorderAddZtClasses({AClass}, AGlobal);
    if (TClassInfo* i = RecorderFindClassInfo(AClass)) return i;
    auto yeni = std::make_unique<TClassInfo>();
    TClassInfo& info = *yeni;
    info.FClass = AClass;
    info.GlobalClass = AGlobal;
    info.IsComponent = AClass->inherits(&QObject::staticMetaObject);
    info.Sira = static_cast<int>(infolar().size());
    // Entered in the list before its members are read: a property or method that leads back to
    // this class then finds the entry, and the recursion ends. The reference info stays valid,
    // because the object lies on the heap even when the list grows.
    infolar().push_back(std::move(yeni));

    // Starts behind the inherited properties; those belong to the description of the base class.
    for (int i = AClass->propertyOffset(); i < AClass->propertyCount(); ++i) {
        const QMetaProperty mp = AClass->property(i);
        auto p = std::make_unique<TProperty>();
        p->PropertyName = QLatin1String(mp.name());
        p->IsReadable = mp.isReadable();
        p->IsWritable = mp.isWritable();
        p->Visibility = mvPublished;
        if (mp.isEnumType()) {
            const QString ad = enumTanimla(info, mp.enumerator());
            if (ad.isEmpty()) continue; // an enumeration that does not start at 0
            p->TypeKind = mp.isFlagType() ? tkSet : tkEnumeration;
            p->PropertyTypeOrj = p->PropertyTypeStr = ad;
            if (mp.isFlagType()) p->SetOfClassName = ad;
            else p->EnumerationStr = ad;
        } else {
            const Tur t = turu(mp.metaType());
            if (t.kind == tkUnknown) continue;
            p->TypeKind = t.kind;
            p->PropertyTypeOrj = p->PropertyTypeStr = t.ad;
            if (t.kind == tkClass) {
                p->PropertyClass = t.sinif;
                RecorderDescribeClass(t.sinif, AGlobal);
            } else if (t.kind != tkEnumeration) {
                // Empty for a type outside the basic names, which leaves the choice to
                // RecorderCompileClass. Boolean, kept as an enumeration, does not pass through
                // here and keeps its name.
                p->PropertyTypeStr = RecorderBasicTypeName(t.ad);
            }
        }
        info.Propertys.push_back(std::move(p));
    }

    for (int i = AClass->methodOffset(); i < AClass->methodCount(); ++i) {
        const QMetaMethod mm = AClass->method(i);
        // Leaves out signals, constructors and whatever is not public.
        if (mm.access() != QMetaMethod::Public ||
            (mm.methodType() != QMetaMethod::Slot && mm.methodType() != QMetaMethod::Method))
            continue;
        QStringList ps;
        bool tamam = true;
        auto m = std::make_unique<TMethods>();
        for (int k = 0; k < mm.parameterCount() && tamam; ++k) {
            Tur t = turu(mm.parameterMetaType(k));
            // a list of texts is an open array of strings
            if (t.kind == tkUnknown && mm.parameterMetaType(k).id() == QMetaType::QStringList) t = {tkArray, QStringLiteral("Array of String")};
            if (t.kind == tkUnknown) tamam = false;
            if (t.kind == tkClass) {
                // Kept so that RecorderCompileClass can register the classes of the parameters
                // before it adds the header naming them.
                m->ParamsList << t.sinif;
                RecorderDescribeClass(t.sinif, AGlobal);
            }
            // parameter names of C++ may be words of the language: numbered instead
            ps << QStringLiteral("A%1: %2").arg(k + 1).arg(t.ad);
        }
        const bool fonksiyon = mm.returnMetaType().isValid() && mm.returnMetaType().id() != QMetaType::Void;
        Tur sonuc;
        if (fonksiyon) {
            sonuc = turu(mm.returnMetaType());
            if (sonuc.kind == tkUnknown) tamam = false;
        }
        // One parameter or result without a script type drops the whole method, as no valid header
        // could be written for it.
        if (!tamam) continue;
        m->MethodName = QLatin1String(mm.name());
        m->MethodKind = fonksiyon ? mkFunction : mkProcedure;
        m->ParamsCount = mm.parameterCount();
        // Gives, for example, "function ara(A1: string; A2: Integer): Boolean;" or, without
        // parameters and result, "procedure temizle;". The four parts are filled in by one arg
        // call, so a part is not searched for place marks again.
        m->MethodFullName = QStringLiteral("%1 %2%3%4;")
                                .arg(fonksiyon ? QStringLiteral("function") : QStringLiteral("procedure"), m->MethodName,
                                     ps.isEmpty() ? QString() : QStringLiteral("(%1)").arg(ps.join(QStringLiteral("; "))),
                                     fonksiyon ? QStringLiteral(": ") + sonuc.ad : QString());
        if (fonksiyon && sonuc.kind == tkClass) {
            m->ReturnClass = sonuc.sinif;
            RecorderDescribeClass(sonuc.sinif, AGlobal);
        }
        // The index counts from the root class, so it fits objects of derived classes too. Calling
        // by index rather than by name also means that an overload renamed below still reaches its
        // own C++ method.
        const int index = i;
        m->CodeAddress = [AClass, index](Engine& x, ObjectHandle& h, A a, int n) {
            std::vector<Value> args;
            for (int i = 0; i < n; ++i) args.push_back(*a[i]);
            Value r;
            QObject* o = nesne(h);
            // A missing object or a call that does not succeed raises a script error instead of
            // returning an empty value.
            if (!o || !QtMetotCagir(x, o, AClass->method(index), args, r))
                pscript::fail(QStringLiteral("Yöntem çağrılamadı: %1").arg(QLatin1String(AClass->method(index).name())));
            return r;
        };
        info.Methods.push_back(std::move(m));
    }
    // overloads: the first keeps its name, the next ones get 1, 2 ...
    std::vector<TMethods*> hepsi;
    // Plain pointers for grouping only; info.Methods keeps ownership. A slot with a default
    // argument is listed by moc once more without it, so overloads arise even where the class
    // declares a single method.
    for (const auto& m : info.Methods) hepsi.push_back(m.get());
    TMethodSimilars benzer;
    MethodSimilars(hepsi, benzer);
    for (auto& grup : benzer) {
        // in declaration order
        std::vector<TMethods*> sirali;
        for (TMethods* m : hepsi)
            if (std::find(grup.begin(), grup.end(), m) != grup.end()) sirali.push_back(m);
        // Starts at 1 because the first keeps its name: three methods named ekle become ekle,
        // ekle1 and ekle2. Which one gets which number depends on the declaration order, so moving
        // a slot in its class changes the names scripts see.
        for (size_t k = 1; k < sirali.size(); ++k) {
            TMethods* m = sirali[k];
            const QString eski = m->MethodName;
            m->MethodName = eski + QString::number(k);
            // The header must carry the new name as well, since it is the text addMethod receives.
            const qsizetype p = m->MethodFullName.indexOf(eski);
            if (p >= 0) m->MethodFullName.replace(p, eski.size(), m->MethodName);
        }
    }
    return &info;
}

// Declares the registered data types in the engine and passes over names it already knows, so a
// repeated call adds nothing.
void RecorderRegisterDataTypes(Engine& e) {
    for (const auto& t : veriTurleri())
        if (!e.findType(t->Name())) beyan(e, QStringLiteral("type %1 = %2;").arg(t->Name(), t->Params));
}

// Registers a class in this engine and returns its description, or null for a null class.
// Descriptions are shared by all engines, but registration is done anew for each of them.
const pscript::ClassDesc* RecorderCompileClass(Engine& e, TClass AClass, bool AGlobal) {
    if (!AClass) return nullptr;
    // A Qt class with a script counterpart is not reflected: the ready-made control class is used.
    // TControl serves as the sign that those classes are already registered in this engine.
    const QString esli = betik::QtSinifAdi(AClass);
    if (!esli.isEmpty()) {
        if (!e.findClass(QStringLiteral("TControl"))) betik::KontrolSiniflariKaydet(e);
        return e.findClass(esli);
    }
    const QString ad = QLatin1String(AClass->className());
    // Besides saving work, ends the recursion for classes that refer to each other, since the
    // class is added below before the classes of its members are visited.
    if (const pscript::ClassDesc* c = e.findClass(ad)) return c;
    // The base class must be known before addClass can name it. Above the topmost class superClass
    // gives null, the call returns null, and the class descends from TObject.
    const pscript::ClassDesc* ust = RecorderCompileClass(e, AClass->superClass(), AGlobal);
    TClassInfo* info = RecorderDescribeClass(AClass, AGlobal);
    Gevsek gevsek(e);
    pscript::ClassDesc* cls = e.addClass(ad, ust ? ust->name : QStringLiteral("TObject"));
    // Enumerations come before the sets built on them, and both before the methods and properties
    // whose headers use their names. A name the engine already has is kept as it stands.
    for (const auto& en : info->Enums)
        if (!e.findType(en->EnumName)) {
            en->Recorded = true;
            beyan(e, QStringLiteral("type %1 = (%2);").arg(en->EnumName, en->EnumList));
        }
    for (const auto& s : info->SetOfs)
        if (!e.findType(s->SetOfClassName)) {
            s->Recorded = true;
            beyan(e, QStringLiteral("type %1 = set of %2;").arg(s->SetOfClassName, s->SetOfBaseClassName));
        }
    for (const auto& t : info->DataTypes)
        if (!e.findType(t->Name())) beyan(e, QStringLiteral("type %1 = %2;").arg(t->Name(), t->Params));
    for (const auto& m : info->Methods) {
        // The classes of result and parameters are registered first, because the header names
        // them.
        if (m->ReturnClass) RecorderCompileClass(e, m->ReturnClass, AGlobal);
        for (TClass c : m->ParamsList) RecorderCompileClass(e, c, AGlobal);
        // A header the engine rejects costs only that method; the others are still added.
        try {
            e.addMethod(cls, m->MethodFullName, m->CodeAddress);
        } catch (const pscript::ScriptError&) {
        }
    }
    for (const auto& p : info->Propertys) {
        if (p->PropertyClass) RecorderCompileClass(e, p->PropertyClass, AGlobal);
        // Looks for the type in three steps: the basic name, then the original name if this engine
        // knows it, then a basic type by kind. A date property whose TDateTime is neither a basic
        // name nor known to the engine would be declared as BaseTypeNames[2], the entry for
        // tkFloat.
        QString tur = p->PropertyTypeStr;
        if (tur.isEmpty() && e.findType(p->PropertyTypeOrj)) tur = p->PropertyTypeOrj;
        if (tur.isEmpty()) {
            switch (p->TypeKind) {
            // These positions rely on the order of BaseTypeNames; rearranging that list would give
            // properties the wrong type without any error.
            case tkInteger: tur = BaseTypeNames[0]; break;
            case tkFloat: tur = BaseTypeNames[2]; break;
            case tkUString: tur = BaseTypeNames[3]; break;
            case tkVariant: tur = BaseTypeNames[7]; break;
            case tkInt64: tur = BaseTypeNames[8]; break;
            default: break;
            }
        }
        // Without a type the engine knows, the property is left out.
        if (tur.isEmpty() || !e.findType(tur)) continue;
        const QString uye = p->PropertyName;
        // An accessor that the C++ property does not offer stays empty and is passed on that way.
        pscript::Getter oku;
        pscript::Setter yaz;
        if (p->IsReadable)
            oku = [uye](Engine& x, ObjectHandle& h, const QString&, A, int) {
                QObject* o = nesne(h);
                Value v;
                // With no object or with access refused, the script reads an empty value and no
                // error is raised.
                if (!o || !erisimIzinli(1, o, uye)) return v;
                QtOzellikOku(x, o, uye, v);
                return v;
            };
        if (p->IsWritable)
            yaz = [uye](Engine&, ObjectHandle& h, const QString&, A, int, const Value& v) {
                QObject* o = nesne(h);
                // A refused write, like one without an object, is dropped silently and the script
                // goes on.
                if (!o || !erisimIzinli(0, o, uye)) return;
                // Looked up in the object's own meta-object at each write, since the object may
                // belong to a derived class.
                const int i = o->metaObject()->indexOfProperty(uye.toLatin1().constData());
                if (i < 0) return;
                QVariant q = pscript::toVariant(v);
                // A live QObject is passed as a plain QObject pointer, which write converts to the
                // property's class. If the object is not of that class the write fails, and the
                // script gets the error below.
                if (ObjectHandle* vo = v.obj(); vo && vo->isQObject && vo->alive())
                    q = QVariant::fromValue(static_cast<QObject*>(vo->ptr));
                if (!o->metaObject()->property(i).write(o, q))
                    pscript::fail(QStringLiteral("Özellik yazılamadı: %1").arg(uye));
            };
        try {
            e.addProperty(cls, QStringLiteral("property %1: %2").arg(uye, tur), std::move(oku), std::move(yaz));
        } catch (const pscript::ScriptError&) {
        }
    }
    return cls;
}

// Execution needs the same classes and callbacks as compilation, so both share one registration.
const pscript::ClassDesc* RecorderExecClass(Engine& e, TClass AClass, bool AGlobal) {
    return RecorderCompileClass(e, AClass, AGlobal);
}

// Declares the types and constants scripts expect besides the classes. TOpenOption marks an engine
// that already has them, which makes a second call harmless.
void RecorderBaseDeclarations(Engine& e) {
    if (e.findType(QStringLiteral("TOpenOption"))) return;
    beyan(e, QStringLiteral(
                 "type TTypeKind = (tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat,tkString, tkSet, tkClass, tkMethod, "
                 "tkWChar, tkLString, tkWString,tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray, tkUString,"
                 "tkClassRef, tkPointer, tkProcedure, tkBoolean);"));
    // Carriage return and line feed on every platform, so the constant is two characters long.
    e.addConstant(QStringLiteral("sLineBreak"), Value::fromStr(QStringLiteral("\r\n")), QStringLiteral("String"));
    beyan(e, QStringLiteral("type ustring = AnsiString;"));
    struct K {
        const char* ad;
        int deger;
    };
    // The values follow the Windows and Delphi numbering, so scripts may use names or bare
    // numbers. The message box values are made to be added: MB_YESNO 4, MB_ICONQUESTION 32 and
    // MB_DEFBUTTON2 256 give 292.
    for (const K& k : {K{"crDefault", 0},     K{"crNone", -1},       K{"crArrow", -2},     K{"crCross", -3},
                       K{"crIBeam", -4},      K{"crSize", -22},      K{"crSizeNESW", -6},  K{"crSizeNS", -7},
                       K{"crSizeNWSE", -8},   K{"crSizeWE", -9},     K{"crUpArrow", -10},  K{"crHourGlass", -11},
                       K{"crDrag", -12},      K{"crNoDrop", -13},    K{"crHSplit", -14},   K{"crVSplit", -15},
                       K{"crMultiDrag", -16}, K{"crSQLWait", -17},   K{"crNo", -18},       K{"crAppStart", -19},
                       K{"crHelp", -20},      K{"crHandPoint", -21}, K{"crSizeAll", -22},  K{"MaxCustomColors", 16},
                       K{"IDOK", 1},          K{"ID_OK", 1},         K{"IDCANCEL", 2},     K{"ID_CANCEL", 2},
                       K{"IDABORT", 3},       K{"ID_ABORT", 3},      K{"IDRETRY", 4},      K{"ID_RETRY", 4},
                       K{"IDIGNORE", 5},      K{"ID_IGNORE", 5},     K{"IDYES", 6},        K{"ID_YES", 6},
                       K{"IDNO", 7},          K{"ID_NO", 7},         K{"IDCLOSE", 8},      K{"ID_CLOSE", 8},
                       K{"IDHELP", 9},        K{"ID_HELP", 9},       K{"IDTRYAGAIN", 10},  K{"IDCONTINUE", 11},
                       K{"MB_ICONHAND", 16},  K{"MB_ICONQUESTION", 32}, K{"MB_ICONEXCLAMATION", 48},
                       K{"MB_ICONASTERISK", 64}, K{"MB_USERICON", 128}, K{"MB_ICONWARNING", 48}, K{"MB_ICONERROR", 16},
                       K{"MB_ICONINFORMATION", 64}, K{"MB_ICONSTOP", 16}, K{"MB_OK", 0}, K{"MB_OKCANCEL", 1},
                       K{"MB_ABORTRETRYIGNORE", 2}, K{"MB_YESNOCANCEL", 3}, K{"MB_YESNO", 4}, K{"MB_RETRYCANCEL", 5},
                       K{"MB_DEFBUTTON1", 0}, K{"MB_DEFBUTTON2", 256}, K{"MB_DEFBUTTON3", 512}, K{"MB_DEFBUTTON4", 768}})
        e.addConstant(QLatin1String(k.ad), Value::fromInt(k.deger), QStringLiteral("Integer"));
    beyan(e, QStringLiteral(
                 "type TOpenOption = (ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, "
                 "ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, "
                 "ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, "
                 "ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent, ofForceShowHidden);"
                 "TOpenOptions = set of TOpenOption;"
                 "TOpenOptionEx = (ofExNoPlacesBar); TOpenOptionsEx = set of TOpenOptionEx;"
                 "TFileEditStyle = (fsEdit, fsComboBox);"
                 "TColorDialogOption = (cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor);"
                 "TColorDialogOptions = set of TColorDialogOption;"
                 "TFontDialogOption = (fdAnsiOnly, fdTrueTypeOnly, fdEffects, fdFixedPitchOnly, fdForceFontExist, "
                 "fdNoFaceSel, fdNoOEMFonts, fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdNoVectorFonts, fdShowHelp, "
                 "fdWysiwyg, fdLimitSize, fdScalableOnly, fdApplyButton);"
                 "TFontDialogOptions = set of TFontDialogOption;"
                 "TFontDialogDevice = (fdScreen, fdPrinter, fdBoth);"
                 "TPrintRange = (prAllPages, prSelection, prPageNums);"
                 "TPrintDialogOption = (poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile);"
                 "TPrintDialogOptions = set of TPrintDialogOption;"
                 "TPageSetupDialogOption = (psoDefaultMinMargins, psoDisableMargins, psoDisableOrientation, "
                 "psoDisablePagePainting, psoDisablePaper, psoDisablePrinter, psoMargins, psoMinMargins, psoShowHelp, "
                 "psoWarning, psoNoNetworkButton);"
                 "TPageSetupDialogOptions = set of TPageSetupDialogOption;"
                 "TPrinterKind = (pkDotMatrix, pkHPPCL); TPageType = (ptEnvelope, ptPaper);"
                 "TPageMeasureUnits = (pmDefault, pmMillimeters, pmInches);"
                 "TFindOption = (frDown, frFindNext, frHideMatchCase, frHideWholeWord, frHideUpDown, frMatchCase, "
                 "frDisableMatchCase, frDisableUpDown, frDisableWholeWord, frReplace, frReplaceAll, frWholeWord, frShowHelp);"
                 "TFindOptions = set of TFindOption;"));
    // Another registration may have declared these types first. The button sets below use
    // positions, so the order of TMsgDlgBtn has to be the same there.
    if (!e.findType(QStringLiteral("TMsgDlgType")))
        beyan(e, QStringLiteral("type TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);"
                                "TMsgDlgBtn = (mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, "
                                "mbYesToAll, mbHelp);"
                                "TMsgDlgButtons = set of TMsgDlgBtn;"));
    // TMsgDlgBtn: mbYes 0, mbNo 1, mbOK 2, mbCancel 3, mbAbort 4, mbRetry 5, mbIgnore 6, mbAll 7,
    // mbNoToAll 8, mbYesToAll 9, mbHelp 10
    struct Kume {
        // uyeler holds the positions of the buttons within TMsgDlgBtn, not their names.
        const char* ad;
        std::initializer_list<int> uyeler;
    };
    for (const Kume& k : {Kume{"mbYesNoCancel", {0, 1, 3}}, Kume{"mbYesAllNoAllCancel", {0, 1, 3, 8, 9}},
                          Kume{"mbOKCancel", {2, 3}}, Kume{"mbAbortRetryIgnore", {4, 5, 6}}, Kume{"mbAbortIgnore", {4, 6}}}) {
        Value v;
        v.k = pscript::VK::Set;
        auto d = std::make_shared<pscript::SetData>();
        // The bit number is the button's position: mbYesNoCancel sets bits 0, 1 and 3, which
        // equals [mbYes, mbNo, mbCancel]. Inserting a button into the enumeration would shift
        // these numbers.
        for (int b : k.uyeler) d->bits.set(static_cast<size_t>(b));
        v.p = d;
        e.addConstant(QLatin1String(k.ad), v, QStringLiteral("TMsgDlgButtons"));
    }
}

namespace {
// Registers the chosen global classes. In debug mode, or when the list holds nothing but blanks,
// it takes all of them; otherwise only those whose hash is listed.
void secim(Engine& e, const QStringList& AClassHashList, bool ADebug) {
    if (!e.findClass(QStringLiteral("TGenelClass"))) e.addClass(QStringLiteral("TGenelClass"), QStringLiteral("TObject"));
    const bool hepsi = ADebug || AClassHashList.join(QString()).trimmed().isEmpty();
    if (!hepsi) {
        for (const QString& satir : AClassHashList) {
            if (satir.trimmed().isEmpty()) continue;
            bool ok = false;
            // Each line is one hash as a decimal number. Blank lines, other text, zero and hashes
            // without a registered class are passed over without an error.
            const quint32 h = satir.trimmed().toUInt(&ok);
            if (!ok || h == 0) continue;
            // A class that is not global cannot be chosen by its hash, yet it may still come in as
            // the base, parameter or property type of a chosen one.
            if (TZtClass* z = RecorderFindZtClassByHash(h); z && z->GlobalClass && z->ClassItem())
                RecorderCompileClass(e, z->ClassItem(), true);
        }
    } else {
        // the registry may grow while classes are described: walk by index
        for (size_t i = 0; i < ztSiniflar().size(); ++i) {
            TZtClass* z = ztSiniflar()[i].get();
            if (z->GlobalClass && z->ClassItem()) RecorderCompileClass(e, z->ClassItem(), true);
        }
    }
    // Done after the registration, when the classes and their properties exist. With a default
    // property a script can write List[0] for List.Items[0].
    if (pscript::ClassDesc* c = e.findClass(QStringLiteral("TComponent")); c && c->findProp(QStringLiteral("COMPONENTS")))
        c->defaultProp = QStringLiteral("COMPONENTS");
    if (pscript::ClassDesc* c = e.findClass(QStringLiteral("TList")); c && c->findProp(QStringLiteral("ITEMS")))
        c->defaultProp = QStringLiteral("ITEMS");
}
} // namespace

// The basic declarations come first, so that class headers can use their types and existing names
// are not declared again.
void RecorderRegisterCompile(Engine& e, const QStringList& AClassHashList, bool ADebug) {
    RecorderBaseDeclarations(e);
    secim(e, AClassHashList, ADebug);
}

// Registers the classes only; the basic types and constants are added by RecorderRegisterCompile.
void RecorderRegisterExec(Engine& e, const QStringList& AClassHashList, bool ADebug) { secim(e, AClassHashList, ADebug); }

} // namespace zps
