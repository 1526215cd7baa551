#include "reporting/script/ZtPascalScriptU.h"

#include "core/general/ZtGenel.h"
#include "platform/script/ScriptEngine.h"
#include "reporting/script/BetikKontrol.h"
#include "reporting/script/BetikVeri.h"
#include "reporting/script/BetikVeriYardimci.h"
#include "reporting/script/F_LogScrU.h"
#include "reporting/script/ZtPascalScriptKutu.h"
#include "reporting/script/ZtPSClassRecorderU.h"
#include "reporting/script/ZtPsClassesU.h"
#include "reporting/script/ZtPsHelperU.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QTimer>

using pscript::Engine;
using pscript::Value;

namespace zps {

// ---- the message window

class TZtScriptPencere : public QObject {
public:
    explicit TZtScriptPencere(TZtPascalScript* host) : QObject(host), host_(host) {
        handle_ = ++sayac();
        tablo().insert(handle_, this);
    }
    ~TZtScriptPencere() override { tablo().remove(handle_); }

    struct Olay : QEvent {
        Olay(unsigned m, qint64 w, qint64 l) : QEvent(tip()), msg(m), wp(w), lp(l) {}
        unsigned msg;
        qint64 wp, lp;
    };
    static QEvent::Type tip() {
        static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
        return t;
    }
    static QHash<qint64, TZtScriptPencere*>& tablo() {
        static QHash<qint64, TZtScriptPencere*> t;
        return t;
    }
    static qint64& sayac() {
        static qint64 n = 0;
        return n;
    }
    qint64 mesaj(unsigned msg, qint64 w, qint64 l) {
        if (msg == TZtPascalScript::ScriptMessageNo) host_->handleMessage(w, l);
        return 0;
    }
    bool event(QEvent* e) override {
        if (e->type() == tip()) {
            auto* o = static_cast<Olay*>(e);
            mesaj(o->msg, o->wp, o->lp);
            return true;
        }
        return QObject::event(e);
    }

    struct Cagri {
        QString ad;
        QPointer<QObject> gonderen;
    };
    QHash<qint64, Cagri> cagrilar; // posted calls by their number
    qint64 sonCagri = 0;
    qint64 handle_ = 0;
    TZtPascalScript* host_;
};

// ---- process-wide state

namespace {

QList<TZtPascalScript*>& hostlar() {
    static QList<TZtPascalScript*> l;
    return l;
}

std::vector<TGlobalStore>& depo() {
    static std::vector<TGlobalStore> d;
    return d;
}

int depoBul(const QVariant& k) {
    const auto& d = depo();
    for (size_t i = 0; i < d.size(); ++i)
        if (d[i].StoreKey == k) return static_cast<int>(i);
    return -1;
}

// a to z upper-cased, the rest as written
QString asciiBuyuk(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return r;
}

const char* isaretciTuru(quint8 kod) {
    switch (kod) {
    case 1: return "Boolean";
    case 4: return "SmallInt";
    case 6: return "Integer";
    case 7: return "Single";
    case 8: return "Double";
    case 9: return "Extended";
    case 10: return "String";
    case 16: return "Variant";
    case 17: return "Int64";
    case 19: return "WideString";
    default: return nullptr; // 13 (raw pointers) is not offered
    }
}

Value isaretciOku(const TVariable& v) {
    switch (v.PointerDataType) {
    case 1: return Value::fromBool(*static_cast<bool*>(v.Data));
    case 4: return Value::fromInt(*static_cast<qint16*>(v.Data));
    case 6: return Value::fromInt(*static_cast<qint32*>(v.Data));
    case 7: return Value::fromFloat(*static_cast<float*>(v.Data));
    case 8: return Value::fromFloat(*static_cast<double*>(v.Data));
    case 9: return Value::fromFloat(*static_cast<long double*>(v.Data));
    case 10:
    case 19: return Value::fromStr(*static_cast<QString*>(v.Data));
    case 16: return pscript::fromVariant(*static_cast<QVariant*>(v.Data));
    case 17: return Value::fromInt(*static_cast<qint64*>(v.Data));
    default: return {};
    }
}

void isaretciYaz(const TVariable& v, const Value& x) {
    switch (v.PointerDataType) {
    case 1: *static_cast<bool*>(v.Data) = pscript::toBool(x); break;
    case 4: *static_cast<qint16*>(v.Data) = static_cast<qint16>(pscript::toInt(x)); break;
    case 6: *static_cast<qint32*>(v.Data) = static_cast<qint32>(pscript::toInt(x)); break;
    case 7: *static_cast<float*>(v.Data) = static_cast<float>(pscript::toFloat(x)); break;
    case 8: *static_cast<double*>(v.Data) = static_cast<double>(pscript::toFloat(x)); break;
    case 9: *static_cast<long double*>(v.Data) = pscript::toFloat(x); break;
    case 10:
    case 19: *static_cast<QString*>(v.Data) = pscript::toStr(x); break;
    case 16: *static_cast<QVariant*>(v.Data) = pscript::toVariant(x); break;
    case 17: *static_cast<qint64*>(v.Data) = pscript::toInt(x); break;
    default: break;
    }
}

bool atlanir(const QString& ad) {
    const QString u = ad.trimmed().toUpper();
    return u == QLatin1String("DSEDIT") || u == QLatin1String("DSINSERT") || u == QLatin1String("DSBROWSE");
}

} // namespace

// ---- lifecycle

TZtPascalScript::TZtPascalScript(QObject* owner)
    : QObject(owner), engine_(std::make_unique<Engine>()), FHWnd(new TZtScriptPencere(this)),
      kutu_(std::make_unique<Kutu>()) {
    engine_->define(QStringLiteral("ZTSCRIPT"));
    hostlar().append(this);
    static const bool kancalar = [] {
        // boxes and object numbers are the host's whose engine asks
        KutuAc = [](Engine& e, qint64 no, Value& icerik) {
            auto* h = static_cast<TZtPascalScript*>(e.host);
            if (!h || !hostlar().contains(h)) return false;
            const Kutu::Kayit* k = h->kutu_->bul(no, Kutu::Kutusu);
            if (!k) return false;
            icerik = k->deger;
            h->kutu_->kayitlar.remove(no);
            return true;
        };
        NesneNumarasi = [](Engine& e, const Value& o) -> qint64 {
            auto* h = static_cast<TZtPascalScript*>(e.host);
            if (!h || !hostlar().contains(h) || !o.obj()) return 0;
            for (auto it = h->kutu_->kayitlar.constBegin(); it != h->kutu_->kayitlar.constEnd(); ++it)
                if (it->tur == Kutu::Nesne && it->deger.obj() == o.obj()) return it.key();
            return h->kutu_->ver({Kutu::Nesne, o, {}});
        };
        return true;
    }();
    (void)kancalar;
}

TZtPascalScript::~TZtPascalScript() {
    hostlar().removeAll(this);
    kutu_.reset();
    engine_.reset();
    delete FHWnd;
    FHWnd = nullptr;
}

void TZtPascalScript::SetUniqueID(const QString& v) { FUniqueID = asciiBuyuk(v); }

int TZtPascalScript::Handle() const { return FHWnd ? static_cast<int>(FHWnd->handle_) : 0; }

void TZtPascalScript::SetComponent(TZtGenelCmp* AZtGenel, QObject* ABaseComponent) {
    FZtGenel = AZtGenel;
    FBaseComponent = ABaseComponent;
}

QList<TZtPascalScript*> TZtPascalScript::Hosts() { return hostlar(); }

// ---- variables

TVariable* TZtPascalScript::AddVariable(const QString& AName, TVType AType, const QVariant& ADefValue) {
    auto v = std::make_unique<TVariable>();
    v->Name = AName;
    v->VariableType = AType;
    v->DefValue = ADefValue;
    FVariableList.push_back(std::move(v));
    return FVariableList.back().get();
}

TVariable* TZtPascalScript::AddVariableObject(const QString& AName, const QString& AObjectClassName, QObject* ADefValue) {
    TVariable* v = AddVariable(AName, VtObject, {});
    v->ObjectClassName = AObjectClassName;
    v->DefValueObject = ADefValue;
    return v;
}

TVariable* TZtPascalScript::AddVariablePointer(const QString& AName, void* AData, quint8 APointerDataType) {
    TVariable* v = AddVariable(AName, VtPointer, {});
    v->Data = AData;
    v->PointerDataType = APointerDataType;
    return v;
}

void TZtPascalScript::ClearVariable() { FVariableList.clear(); }
void TZtPascalScript::DefaultVaraibleYukle() { FDefVariableList.clear(); }

void TZtPascalScript::declareVariables(Engine& e) {
    for (auto* list : {&FVariableList, &FDefVariableList})
        for (const auto& v : *list) {
            if (atlanir(v->Name)) continue;
            switch (v->VariableType) {
            case VtString: e.addVariable(v->Name, QStringLiteral("String")); break;
            case VtInteger: e.addVariable(v->Name, QStringLiteral("Integer")); break;
            case VtInt64: e.addVariable(v->Name, QStringLiteral("Int64")); break;
            case VtExtended: e.addVariable(v->Name, QStringLiteral("Extended")); break;
            case VtPointer:
                if (const char* t = isaretciTuru(v->PointerDataType); t && v->Data) e.addVariable(v->Name, QLatin1String(t));
                break;
            case VtObject:
                if (e.findClass(v->ObjectClassName)) e.addVariable(v->Name, v->ObjectClassName);
                break;
            }
        }
}

void TZtPascalScript::setVariables(Engine& e) {
    for (auto* list : {&FVariableList, &FDefVariableList})
        for (const auto& v : *list) {
            if (atlanir(v->Name)) continue;
            switch (v->VariableType) {
            case VtString: e.setVariable(v->Name, Value::fromStr(v->DefValue.toString())); break;
            case VtInteger:
            case VtInt64: e.setVariable(v->Name, Value::fromInt(v->DefValue.toLongLong())); break;
            case VtExtended: e.setVariable(v->Name, Value::fromFloat(v->DefValue.toDouble())); break;
            case VtPointer:
                if (isaretciTuru(v->PointerDataType) && v->Data) e.setVariable(v->Name, isaretciOku(*v));
                break;
            case VtObject:
                if (e.findClass(v->ObjectClassName))
                    e.setVariable(v->Name, v->DefValueObject ? betik::NesneDegeri(e, v->DefValueObject) : Value::nil());
                break;
            }
        }
}

void TZtPascalScript::storeBackPointers(Engine& e) {
    for (auto* list : {&FVariableList, &FDefVariableList})
        for (const auto& v : *list)
            if (v->VariableType == VtPointer && v->Data && isaretciTuru(v->PointerDataType) && !atlanir(v->Name))
                isaretciYaz(*v, e.variable(v->Name));
}

bool TZtPascalScript::runGuarded(const std::function<bool()>& f) {
    // pointer variables are read before and written back after every run
    for (auto* list : {&FVariableList, &FDefVariableList})
        for (const auto& v : *list)
            if (v->VariableType == VtPointer && v->Data && isaretciTuru(v->PointerDataType) && !atlanir(v->Name))
                engine_->setVariable(v->Name, isaretciOku(*v));
    const bool ok = f();
    storeBackPointers(*engine_);
    return ok;
}

// ---- directives

QString TZtPascalScript::applyDirectives(const QString& AScript) {
    QString s = AScript;
    const QString klasor = FZtGenel ? FZtGenel->ProgramDizini() : TZtGenelCmp::ProgramDizini();
    s.replace(QStringLiteral("{$FilePath}"), klasor.endsWith(QLatin1Char('/')) ? klasor : klasor + QLatin1Char('/'),
              Qt::CaseInsensitive);
    for (;;) {
        const qsizetype a = s.indexOf(QStringLiteral("{$fileexists("), 0, Qt::CaseInsensitive);
        if (a < 0) break;
        const qsizetype b = s.indexOf(QLatin1Char('}'), a);
        if (b < 0) break;
        const QString yonerge = s.mid(a, b - a + 1);
        const qsizetype p = yonerge.indexOf(QLatin1Char('('));
        const qsizetype q = yonerge.indexOf(QLatin1Char(')'), p);
        const QString dosya = q > p ? yonerge.mid(p + 1, q - p - 1).trimmed() : QString();
        // the same folders as the file routines: outside them nothing is there
        s.replace(yonerge, !dosya.isEmpty() && YolIzinli(dosya) && QFile::exists(dosya) ? QStringLiteral("true") : QStringLiteral("false"),
                  Qt::CaseInsensitive);
    }
    FZtFormVariableList.clear();
    QStringList yonergeler;
    for (qsizetype from = 0;;) {
        const qsizetype a = s.indexOf(QStringLiteral("{$CompFinder"), from, Qt::CaseInsensitive);
        if (a < 0) break;
        const qsizetype b = s.indexOf(QLatin1Char('}'), a);
        if (b < 0) break;
        const QString y = s.mid(a, b - a + 1);
        if (!yonergeler.contains(y)) yonergeler << y;
        from = b + 1;
    }
    if (yonergeler.isEmpty()) return s;
    try {
        QString yordam;
        int id = 0;
        for (const QString& y : yonergeler) {
            QString ic = y.trimmed().toLower();
            ic.remove(QStringLiteral("{$compfinder")).remove(QLatin1Char('}'));
            QStringList parca;
            for (const QString& x : ic.split(QLatin1Char(',')))
                if (!x.trimmed().isEmpty()) parca << x.trimmed();
            if (parca.size() < 3) throw std::runtime_error("compfinder");
            auto fv = std::make_unique<TZtFormVariable>();
            fv->FullText = y;
            fv->FormName = parca[0];
            fv->CompName = parca[1];
            fv->CompClassName = parca[2];
            fv->VarName = parca.size() > 3 ? parca[3] : parca[1];
            fv->ID = ++id;
            for (const QString& ad : {fv->VarName, fv->CompClassName})
                for (QChar c : ad)
                    if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127)
                        throw std::runtime_error("compfinder");
            s.replace(y, QStringLiteral("%1:%2;").arg(fv->VarName, fv->CompClassName), Qt::CaseInsensitive);
            yordam += QStringLiteral(" if (AIndex=%1) then %2 := %3(AComponent);\n").arg(fv->ID).arg(fv->VarName, fv->CompClassName);
            FZtFormVariableList.push_back(std::move(fv));
        }
        s += QStringLiteral("\n\nprocedure SetZtFormVaraible(AComponent: TComponent; AIndex: Integer);\nbegin\n") + yordam +
             QStringLiteral("end;\n");
    } catch (...) {
        FZtFormVariableList.clear();
        const QString m = QStringLiteral("ZtForm variable kullanım hatası.");
        if (FZtGenel) FZtGenel->MesajBilgi(FZtGenel->_(m));
        else if (VarsayilanGenelCmp) VarsayilanGenelCmp->MesajBilgi(VarsayilanGenelCmp->_(m));
    }
    return s;
}

// ---- compile

void TZtPascalScript::PSScriptCompImport(Engine& e) {
    pscript::registerDateUtils(e);
    betik::KontrolSiniflariKaydet(e);
    betik::ListeSiniflariKaydet(e);
    betik::VeriSiniflariKaydet(e);
    betik::VeriYardimciSiniflariKaydet(e);
    HelperSiniflariKaydet(e);
    if (RegisterAllClass) RecorderRegisterCompile(e, AllClassListHash, DebugMode);
    else RecorderBaseDeclarations(e);
    for (const QMetaObject* m : RegisterClassList) RecorderCompileClass(e, m, true);
    RegisterLibrary(e);
    if (OnScriptCompImport) OnScriptCompImport(*this, e);
    if (OnScriptExecImport) OnScriptExecImport(*this, e);
}

void TZtPascalScript::fillOperations(Engine& e) {
    FOperationList.clear();
    for (const pscript::EngineSymbol& s : e.symbols()) {
        auto op = std::make_unique<TPSOperation>();
        switch (s.kind) {
        case pscript::EngineSymbol::Function:
            op->OpType = s.resultType.isEmpty() ? opProcedure : opFunction;
            op->MethodName = s.name;
            op->MethodParams = s.params;
            op->ResultType = s.resultType;
            break;
        case pscript::EngineSymbol::Constant:
            op->OpType = opConst;
            op->ConstName = s.name;
            op->ConstType = s.typeName;
            break;
        case pscript::EngineSymbol::Variable:
            op->OpType = opVar;
            op->VarName = s.name;
            op->VarType = s.typeName;
            break;
        case pscript::EngineSymbol::TypeName:
            op->OpType = opType;
            op->FClassName = s.name;
            break;
        }
        FOperationList.push_back(std::move(op));
    }
}

void TZtPascalScript::convertClassList() {
    for (qsizetype i = AllClassListHash.size() - 1; i >= 0; --i) {
        const quint32 h = MakeHash(asciiBuyuk(AllClassListHash[i].trimmed()));
        if (RecorderFindZtClassByHash(h)) AllClassListHash[i] = QString::number(h);
        else AllClassListHash.removeAt(i);
    }
}

TCompileResult TZtPascalScript::Compile(const QString& AScript) {
    TCompileResult r;
    const QString klasor = FZtGenel ? FZtGenel->ProgramDizini() : TZtGenelCmp::ProgramDizini();
    if (QFile::exists(klasor + QStringLiteral("notcompile.txt"))) {
        r.HataMsg = QStringLiteral("Betik derlenmedi: program klasöründe \"notcompile.txt\" var.");
        return r;
    }
    DefaultVaraibleYukle();
    const QString metin = applyDirectives(AScript) + QStringLiteral("\nBEGIN\nEND.\n");
    ScriptMessage = nullptr;
    // a new engine per program: what the last one issued or left goes with it
    kutu_ = std::make_unique<Kutu>();
    engine_ = std::make_unique<Engine>();
    engine_->define(QStringLiteral("ZTSCRIPT"));
    Engine& e = *engine_;
    e.host = this;
    e.onException = [this](const pscript::RunError& er) {
        if (!OnException) return;
        OnException(er.row > 0 ? QStringLiteral("%1 (satır %2, sütun %3)").arg(er.message).arg(er.row).arg(er.col) : er.message);
    };
    PSScriptCompImport(e);
    declareVariables(e);
    if (DebugMode) fillOperations(e);
    if (!e.compile(metin)) {
        QStringList hatalar;
        for (const pscript::CompileMessage& m : e.messages()) {
            hatalar << m.full();
            r.Pos = static_cast<quint32>(m.pos);
            r.Row = static_cast<quint32>(m.row);
            r.Col = static_cast<quint32>(m.col);
        }
        r.HataMsg = hatalar.join(QLatin1Char('\n'));
        return r;
    }
    setVariables(e);
    if (!runGuarded([&e] { return e.execute(); })) {
        r.HataMsg = e.lastErrorText();
        r.Row = static_cast<quint32>(e.lastError().row);
        r.Col = static_cast<quint32>(e.lastError().col);
        return r;
    }
    r.Compile = true;
    if (DebugMode) convertClassList();
    ScriptMessage = e.findRoutine(QStringLiteral("ScriptMessage"));
    return r;
}

// ---- calls into the program

bool TZtPascalScript::HasProc(const QString& AName) const { return !AName.trimmed().isEmpty() && engine_->findRoutine(AName.trimmed()); }

bool TZtPascalScript::CallProc(const QString& AName, std::vector<Value> AArgs, Value* AResult) {
    const pscript::Routine* r = engine_->findRoutine(AName.trimmed());
    if (!r) return false;
    if (Engine::paramCount(r) != static_cast<int>(AArgs.size())) return false;
    return runGuarded([&] { return engine_->call(r, std::move(AArgs), AResult); });
}

QObject* TZtPascalScript::ComponentToGlobalVariable(QObject* AComponent, const QString& ACompName) {
    if (!AComponent || FZtFormVariableList.empty() || !engine_->findRoutine(QStringLiteral("SetZtFormVaraible")))
        return AComponent;
    const QString sinif = QLatin1String(AComponent->metaObject()->className());
    const pscript::ClassDesc* sc = betik::NesneSinifi(*engine_, AComponent);
    for (const auto& fv : FZtFormVariableList) {
        const bool uyar = fv->FormName.compare(AComponent->objectName(), Qt::CaseInsensitive) == 0 ||
                          fv->FormName.compare(ACompName, Qt::CaseInsensitive) == 0 ||
                          fv->FormName.compare(sinif, Qt::CaseInsensitive) == 0 ||
                          (sc && fv->FormName.compare(sc->name, Qt::CaseInsensitive) == 0);
        if (!uyar) continue;
        if (QObject* c = betik::BilesenBul(AComponent, fv->CompName))
            CallProc(QStringLiteral("SetZtFormVaraible"), {betik::NesneDegeri(*engine_, c), Value::fromInt(fv->ID)});
    }
    return AComponent;
}

void TZtPascalScript::SetEventMethod(QObject* AObject, const QString& AEventName, const QString& AMethod) {
    if (!AObject || AEventName.trimmed().isEmpty() || AMethod.trimmed().isEmpty()) return;
    const pscript::Routine* r = engine_->findRoutine(AMethod.trimmed());
    if (!r || !betik::OlayVar(AObject, AEventName.trimmed())) return;
    betik::OlayAta(*engine_, AObject, AEventName.trimmed(), engine_->procValue(r));
}

bool TZtPascalScript::ExecNotifyEvent(QObject* AObject, const QString& AMethodName) {
    if (!AObject || !betik::OlayVar(AObject, AMethodName)) return false;
    const Value h = betik::Olay(AObject, AMethodName);
    if (const pscript::ProcData* d = h.proc(); d && d->routine && !d->engine.expired() &&
                                               d->engine.lock() == engine_->lifeToken()) {
        std::vector<Value> args;
        if (Engine::paramCount(d->routine) >= 1) args.push_back(betik::NesneDegeri(*engine_, this));
        runGuarded([&] { return engine_->callProc(h, args); });
    }
    return true;
}

void TZtPascalScript::ExecTimerEvent(int AInterval, const QString& AEventName) {
    // the window is the timer's context: a destroyed host is never called
    QTimer::singleShot(std::max(0, AInterval), FHWnd, [this, ad = AEventName] { CallProc(ad, {}); });
}

void TZtPascalScript::PostMessageCalcEvent(const QString& AEventName, QObject* ASender) {
    if (AEventName.trimmed().isEmpty() || !HasProc(AEventName)) return;
    const qint64 no = ++FHWnd->sonCagri;
    FHWnd->cagrilar.insert(no, {AEventName.trimmed(), ASender});
    QCoreApplication::postEvent(FHWnd, new TZtScriptPencere::Olay(ScriptMessageNo, 2, no));
}

void TZtPascalScript::FreeMessageBaseComponent() {
    QCoreApplication::postEvent(FHWnd, new TZtScriptPencere::Olay(ScriptMessageNo, 1, 0));
}

void TZtPascalScript::handleMessage(qint64 wParam, qint64 lParam) {
    switch (wParam) {
    case 1:
        if (FBaseComponent) delete FBaseComponent.data();
        FBaseComponent = nullptr;
        break;
    case 2: {
        auto it = FHWnd->cagrilar.find(lParam);
        if (it == FHWnd->cagrilar.end()) break; // not a call this window posted
        const TZtScriptPencere::Cagri c = *it;
        FHWnd->cagrilar.erase(it);
        const pscript::Routine* r = engine_->findRoutine(c.ad);
        if (!r) break;
        std::vector<Value> args;
        if (Engine::paramCount(r) >= 1) args.push_back(betik::NesneDegeri(*engine_, c.gonderen));
        if (Engine::paramCount(r) == static_cast<int>(args.size()))
            runGuarded([&] { return engine_->call(r, args); });
        break;
    }
    case 3:
        if (WMessage) WMessage(static_cast<int>(lParam));
        break;
    default: break;
    }
}

qint64 TZtPascalScript::SendMessageTo(qint64 AHandle, unsigned AMsg, qint64 AWParam, qint64 ALParam) {
    TZtScriptPencere* p = TZtScriptPencere::tablo().value(AHandle);
    return p ? p->mesaj(AMsg, AWParam, ALParam) : 0;
}

qint64 TZtPascalScript::PostMessageTo(qint64 AHandle, unsigned AMsg, qint64 AWParam, qint64 ALParam) {
    TZtScriptPencere* p = TZtScriptPencere::tablo().value(AHandle);
    if (!p) return 0;
    QCoreApplication::postEvent(p, new TZtScriptPencere::Olay(AMsg, AWParam, ALParam));
    return 1;
}

int TZtPascalScript::SendScriptMessage(const QString& AReceiverClassName, const QString& AMessage, qint64 AParam,
                                       QObject* AObject) {
    const QString alici = asciiBuyuk(AReceiverClassName.trimmed());
    int n = 0;
    const QList<TZtPascalScript*> l = hostlar();
    for (TZtPascalScript* h : l) {
        if (h == this || !hostlar().contains(h) || !h->ScriptMessage) continue;
        if (!alici.isEmpty() && h->FUniqueID != alici) continue;
        Engine& e = *h->engine_;
        const Value o = AObject ? betik::NesneDegeri(e, AObject) : Value::nil();
        const pscript::Routine* r = h->ScriptMessage;
        h->runGuarded([&] {
            return e.call(r, {Value::fromStr(FUniqueID), Value::fromStr(AMessage), Value::fromInt(AParam), o});
        });
        ++n;
    }
    return n;
}

// ---- the global store

bool TZtPascalScript::GlobalStoreExists(const QVariant& AKey) { return depoBul(AKey) >= 0; }

QVariant TZtPascalScript::GlobalStoreGetValue(const QVariant& AKey) {
    const int i = depoBul(AKey);
    return i < 0 ? QVariant() : depo()[static_cast<size_t>(i)].StoreValue;
}

QObject* TZtPascalScript::GlobalStoreGetObject(const QVariant& AKey) {
    const int i = depoBul(AKey);
    return i < 0 ? nullptr : depo()[static_cast<size_t>(i)].StoreObject.data();
}

bool TZtPascalScript::GlobalStoreDelete(const QVariant& AKey) {
    const int i = depoBul(AKey);
    if (i < 0) return false;
    depo().erase(depo().begin() + i);
    return true;
}

int TZtPascalScript::GlobalStoreAdd(const QVariant& AKey, const QVariant& AValue, QObject* AObject) {
    const int i = depoBul(AKey);
    if (i >= 0) {
        depo()[static_cast<size_t>(i)].StoreValue = AValue;
        depo()[static_cast<size_t>(i)].StoreObject = AObject;
        return i;
    }
    depo().push_back({AKey, AValue, AObject});
    return static_cast<int>(depo().size()) - 1;
}

void TZtPascalScript::GlobalStoreClear() { depo().clear(); }
int TZtPascalScript::GlobalStoreCount() { return static_cast<int>(depo().size()); }

// ---- the log window

void TZtPascalScript::AddLogScr(const QString& ALogType, const QString& ALogMsg) {
    if (TF_LogScrF* f = TF_LogScrF::Instance(true)) f->AddLog(ALogType, ALogMsg);
}

} // namespace zps
