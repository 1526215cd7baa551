/*
 * Runs scripts for a host program under limits on steps, time, memory, call depth and text and
 * array size. The host's functions, classes, constants and variables go into one symbol table in
 * d_, which compile() hands to the Compiler together with the source. A successful compile leaves
 * a Program, and execute() and the call functions run it through runGuarded(), which turns a
 * RunError into a false result and a stored error. Host objects reach the script as shared
 * handles, and those with a deleter are kept in d_->owned until the engine goes.
 */
#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptAst.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
// the sanitizer's allocator holds the heap (GCC ships no header for this)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pscript {

namespace {

// Bytes the process holds on the heap now (the sanitizer's own heap under it).
qint64 heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
#else
    // mallinfo2 counts in size_t, where the older mallinfo has int fields that wrap on a large
    // heap. Large blocks that malloc maps on their own are missing from uordblks and are counted
    // in hblkhd, hence the sum.
    const struct mallinfo2 m = mallinfo2();
    return static_cast<qint64>(m.uordblks + m.hblkhd);
#endif
}

// the engine whose run or compilation is under way on this thread
thread_local Engine* tlsBudget = nullptr;

RunError fatalError(const QString& message) {
    RunError e;
    e.message = message;
    e.fatal = true;
    return e;
}

} // namespace

// Lets code with no engine at hand report growth: the thread's current budget takes it. Outside a
// run or a compilation tlsBudget is null and the bytes go uncounted.
void growValue(qint64 bytes) {
    if (tlsBudget) tlsBudget->grow(bytes);
}

// Row 3, column 7 gives "[Hata] (3:7): " and then the text. The text goes in last, so a "%1"
// inside it is not taken for a placeholder by a later arg().
QString CompileMessage::full() const {
    return QStringLiteral("[Hata] (%1:%2): %3").arg(row).arg(col).arg(text);
}

// life_ is a token: its lifetime matters, not the number in it. later() watches it through a weak
// pointer, procValue() puts it in the Proc values it makes, and compile() replaces it.
Engine::Engine() : d_(std::make_unique<Impl>()), life_(std::make_shared<int>(0)) {
    d_->engine = this;
    d_->initBuiltinTypes();
    registerSystem(*this);
}

Engine::~Engine() {
    // The program goes first, while the host objects its values may refer to still exist. The
    // deferred functions run last, so what was queued up to then still finds Impl in place.
    program_.reset();
    // what the script left unfreed goes with its engine, the newest first
    for (auto it = d_->owned.rbegin(); it != d_->owned.rend(); ++it) (*it)->release();
    d_->owned.clear();
    d_->runLater();
}

void Engine::Impl::runLater() {
    while (!later.empty()) {
        // The list is taken out before its functions run, because one of them may call later() and
        // grow the vector being walked. Whatever they add is picked up by the next turn of the
        // loop.
        auto l = std::move(later);
        later.clear();
        for (auto& f : l) f();
    }
}

void Engine::later(std::function<void()> f) {
    // The entry that makes the queue non-empty posts the timer, and runLater() then drains all
    // that has gathered. Without a QCoreApplication no timer is posted, and the functions stay
    // queued until runLater() is next called, at the latest by the destructor.
    const bool first = d_->later.empty();
    d_->later.push_back(std::move(f));
    if (first && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [w = std::weak_ptr<void>(life_), d = d_.get()] {
            if (!w.expired()) d->runLater();
        });
}

// ---- registration

void Engine::addFunction(const QString& header, NativeFn fn) {
    // simplified() folds runs of white space, so two headers that differ just in spacing give the
    // same key and the second returns before it is parsed.
    const QString key = identUpper(header.simplified());
    if (d_->headers.contains(key)) return;
    d_->headers.insert(key);
    Compiler c(*d_, nullptr);
    c.fatal = !throwOnBadHeader;
    auto sig = c.parseHeader(header);
    auto r = std::make_unique<Routine>();
    r->sig = *sig;
    r->native = std::move(fn);
    d_->functionHeaders[identUpper(r->sig.name)] << key;
    Symbol& s = d_->symbols[identUpper(r->sig.name)];
    // A name that stood for something else, such as a constant, is taken over by the function. A
    // name that is already a function keeps its routines and gains an overload.
    if (s.k != Symbol::Func) s = Symbol{};
    // Two signatures are the same when they have equally many parameters and the types match by
    // pair. Types of the same kind match, but classes and enums must be the very same type, so
    // F(a: TA) and F(a: TB) stay two overloads. The result type plays no part. For a repeat the
    // new routine is dropped and the earlier native function stays in use.
    for (const Routine* o : s.routines) {
        bool same = o->sig.params.size() == r->sig.params.size();
        for (size_t i = 0; same && i < o->sig.params.size(); ++i) {
            const Type* a = o->sig.params[i].type;
            const Type* b = r->sig.params[i].type;
            same = (a == b) || (a && b && a->k == b->k && a->k != TK::Class && a->k != TK::Enum);
        }
        if (same) return; // a repeat counts once
    }
    // The symbol holds a bare pointer; natives owns the routine. Moving the unique_ptr does not
    // move the routine, so the pointer stays good.
    s.k = Symbol::Func;
    s.routines.push_back(r.get());
    d_->natives.push_back(std::move(r));
}

void Engine::removeFunction(const QString& name) {
    const QString up = identUpper(name);
    auto it = d_->symbols.find(up);
    if (it == d_->symbols.end() || it->k != Symbol::Func) return;
    d_->symbols.erase(it);
    // With the header keys gone too, the same header can be registered again; otherwise
    // addFunction() would return early on it. The routines themselves stay in natives, so pointers
    // to them remain valid.
    for (const QString& key : d_->functionHeaders.take(up)) d_->headers.remove(key);
}

bool Engine::hasFunction(const QString& name) const {
    auto it = d_->symbols.constFind(identUpper(name));
    return it != d_->symbols.constEnd() && (it->k == Symbol::Func || it->k == Symbol::Intrinsic);
}

// Overloads give one entry apiece, with parameters joined like "a: Integer; b: Variant", where
// Variant also stands in for a missing type. Constants and variables are listed under their table
// key, so in the identUpper() form, while functions and types keep the spelling they were declared
// with.
std::vector<EngineSymbol> Engine::symbols() const {
    std::vector<EngineSymbol> r;
    for (auto it = d_->symbols.constBegin(); it != d_->symbols.constEnd(); ++it) {
        const Symbol& s = it.value();
        switch (s.k) {
        case Symbol::Func:
            for (const Routine* rt : s.routines) {
                EngineSymbol e;
                e.name = rt->sig.name;
                QStringList ps;
                for (const Param& p : rt->sig.params) ps << p.name + QStringLiteral(": ") + (p.type ? p.type->name : QStringLiteral("Variant"));
                e.params = ps.join(QStringLiteral("; "));
                if (rt->sig.result) e.resultType = rt->sig.result->name;
                r.push_back(e);
            }
            break;
        case Symbol::Const:
        case Symbol::HostVar: {
            EngineSymbol e;
            e.kind = s.k == Symbol::Const ? EngineSymbol::Constant : EngineSymbol::Variable;
            e.name = it.key();
            e.typeName = s.type ? s.type->name : QStringLiteral("Variant");
            r.push_back(e);
            break;
        }
        case Symbol::TypeSym: {
            EngineSymbol e;
            e.kind = EngineSymbol::TypeName;
            e.name = s.type ? s.type->name : it.key();
            r.push_back(e);
            break;
        }
        default: break;
        }
    }
    std::sort(r.begin(), r.end(), [](const EngineSymbol& a, const EngineSymbol& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return r;
}

// A class that exists is returned as it is, whatever parent is asked for now. The parent has to be
// added first: an unknown parent name gives nullptr, the same as having none.
ClassDesc* Engine::addClass(const QString& name, const QString& parent) {
    if (ClassDesc* c = findClass(name)) return c;
    auto c = std::make_unique<ClassDesc>();
    c->name = name;
    c->parent = parent.isEmpty() ? nullptr : findClass(parent);
    auto t = std::make_unique<Type>();
    t->k = TK::Class;
    t->name = name;
    t->cls = c.get();
    c->type = t.get();
    Symbol s;
    s.k = Symbol::TypeSym;
    s.type = t.get();
    d_->symbols[identUpper(name)] = s;
    d_->types.push_back(std::move(t));
    ClassDesc* raw = c.get();
    d_->classes.push_back(std::move(c));
    return raw;
}

ClassDesc* Engine::findClass(const QString& name) const {
    auto it = d_->symbols.constFind(identUpper(name));
    if (it == d_->symbols.constEnd() || it->k != Symbol::TypeSym || it->type->k != TK::Class) return nullptr;
    // Type keeps its class as const, but the host needs a writable one to add methods and
    // properties to it.
    return const_cast<ClassDesc*>(it->type->cls);
}

// Overloads of a method are told apart by parameter count alone, not by type as in addFunction():
// after M(a: Integer), a header M(s: String) is a repeat and the first function stays. cls must
// not be null.
void Engine::addMethod(ClassDesc* cls, const QString& header, MethodFn fn) {
    Compiler c(*d_, nullptr);
    c.fatal = !throwOnBadHeader;
    auto sig = c.parseHeader(header);
    auto& list = cls->methods[identUpper(sig->name)];
    for (const MethodDef& m : list)
        if (m.sig.params.size() == sig->params.size()) return; // a repeat counts once
    MethodDef m;
    m.sig = *sig;
    m.fn = std::move(fn);
    list.push_back(std::move(m));
}

void Engine::addConstructor(ClassDesc* cls, const QString& header, CtorFn fn) {
    Compiler c(*d_, nullptr);
    c.fatal = !throwOnBadHeader;
    auto sig = c.parseHeader(header);
    // A constructor's result is its own class, whatever the header says. It shares the methods
    // table with ordinary methods, so one with the same name and parameter count as an earlier
    // entry is dropped.
    sig->result = cls->type;
    auto& list = cls->methods[identUpper(sig->name)];
    for (const MethodDef& m : list)
        if (m.sig.params.size() == sig->params.size()) return;
    MethodDef m;
    m.sig = *sig;
    m.ctor = std::move(fn);
    list.push_back(std::move(m));
}

void Engine::addProperty(ClassDesc* cls, const QString& header, Getter get, Setter set) {
    Compiler c(*d_, nullptr);
    c.fatal = !throwOnBadHeader;
    bool isDefault = false;
    PropDef p = c.parseProperty(header, isDefault);
    p.get = std::move(get);
    p.set = std::move(set);
    // The key is taken before p is moved into the table, since the move may empty p.name.
    const QString key = identUpper(p.name);
    if (isDefault) cls->defaultProp = key;
    cls->props.insert(key, std::move(p));
}

void Engine::addDeclarations(const QString& text) {
    Compiler c(*d_, nullptr);
    c.fatal = !throwOnBadHeader;
    c.parseHostDeclarations(text);
}

void Engine::addConstant(const QString& name, const Value& v, const QString& typeName) {
    Symbol s;
    s.k = Symbol::Const;
    s.value = v;
    // Without a type name the type follows from the value; a type name that is not known falls
    // back to Variant.
    s.type = typeName.isEmpty() ? d_->typeOfValue(v) : findType(typeName);
    if (!s.type) s.type = d_->tVariant;
    d_->symbols[identUpper(name)] = s;
}

void Engine::addVariable(const QString& name, const QString& typeName) {
    const QString key = identUpper(name);
    auto it = d_->symbols.find(key);
    // Adding a variable again keeps its slot, its first type and its present value.
    if (it != d_->symbols.end() && it->k == Symbol::HostVar) return;
    Symbol s;
    s.k = Symbol::HostVar;
    s.type = findType(typeName);
    if (!s.type) s.type = d_->tVariant;
    // The index is the size before the push: the first variable gets slot 0, the next slot 1.
    // Symbols refer to slots by number, so hostVars may grow but its entries must not be
    // reordered.
    s.index = static_cast<int>(d_->hostVars.size());
    d_->hostVars.push_back(defaultValue(s.type));
    d_->symbols[key] = s;
}

void Engine::setVariable(const QString& name, const Value& v) {
    auto it = d_->symbols.find(identUpper(name));
    if (it == d_->symbols.end() || it->k != Symbol::HostVar) return;
    d_->hostVars[it->index] = v;
}

// A host variable hides a script global of the same name. A name found in neither place gives an
// empty Value, not an error.
Value Engine::variable(const QString& name) const {
    auto it = d_->symbols.constFind(identUpper(name));
    if (it != d_->symbols.constEnd() && it->k == Symbol::HostVar) return d_->hostVars[it->index];
    if (program_) return program_->globalValue(identUpper(name));
    return {};
}

const Type* Engine::findType(const QString& name) const {
    auto it = d_->symbols.constFind(identUpper(name));
    if (it == d_->symbols.constEnd() || it->k != Symbol::TypeSym) return nullptr;
    return it->type;
}

void Engine::define(const QString& symbol) { d_->defines.insert(identUpper(symbol)); }

// ---- compilation

bool Engine::compile(const QString& source) {
    // The old program is dropped before the new source is looked at, so after a failed compile
    // there is none, and execute() and callRef() return false.
    program_.reset();
    life_ = std::make_shared<int>(0); // the routines handed out so far are gone
    messages_.clear();
    auto prog = std::make_unique<Program>(*d_);
    Compiler c(*d_, prog.get());
    // the budget counts from here: the default values of the globals are the program's
    heapBase_ = lastHeap_ = heapInUse();
    grown_ = peak_ = 0;
    boundary_ = false;
    compileTimer_.start();
    // A guard object, so the budget and the compile timer are switched off on success, on both
    // error returns and on an exception not caught here.
    struct Budget {
        Engine& e;
        ~Budget() {
            e.budgetStop();
            e.compileTimer_.invalidate();
        }
    } budget{*this};
    budgetStart();
    try {
        c.compileProgram(source);
    } catch (const RunError& e) {
        // a limit broken while compiling (the default values of the globals)
        CompileMessage m;
        m.text = e.message;
        messages_ << m;
        return false;
    } catch (const CompileError& e) {
        CompileMessage m;
        m.text = e.message;
        m.pos = e.pos;
        m.row = e.row;
        m.col = e.col;
        messages_ << m;
        return false;
    }
    program_ = std::move(prog);
    return true;
}

// The pointer is good until the next compile(), which drops the program it came from.
const Routine* Engine::findRoutine(const QString& name) const {
    return program_ ? program_->findRoutine(identUpper(name)) : nullptr;
}

QStringList Engine::routineNames() const {
    QStringList r;
    if (program_)
        for (const auto& rt : program_->routines) r << rt->sig.name;
    return r;
}

// ---- runs

void Engine::checkLimits() {
    if (steps_ >= maxSteps) {
        RunError e;
        e.message = QStringLiteral("Betik durduruldu: adım sınırı aşıldı.");
        e.fatal = true;
        throw e;
    }
    // Must come before the time test, or a wait that has not been closed yet would be charged to
    // the script.
    settleWait();
    // Time spent waiting in the event loop is free: 12 s on the clock with 9 s of waiting counts
    // as 3 s against maxMillis.
    if (timer_.isValid() && timer_.elapsed() - waited_ > maxMillis) {
        RunError e;
        e.message = QStringLiteral("Betik durduruldu: süre sınırı aşıldı.");
        e.fatal = true;
        throw e;
    }
    // what grew uncounted (a host's objects) shows here: measured when
    // something grew since, and every million steps in any case
    if (grown_ > 0 || (steps_ & 0xFFFFF) < 8192) checkMemory(0);
    // The next check is due 8192 steps on, but never past maxSteps: with a limit of 10000, a check
    // at 8192 sets the next one to 10000, not 16384. As checks lie 8192 steps apart, the mask
    // above lets about one in 128 measure the heap when no growth was counted.
    nextCheck_ = std::min(steps_ + 8192, maxSteps);
}

// Compares the heap above heapBase_, plus the bytes in more, with maxMemory. After a boundary the
// base first moves up by the growth nobody counted: with lastHeap_ at 100 MB, the heap now at 130
// MB and 10 MB counted, the base rises by 20 MB and the script is charged 10. A heap that shrank
// leaves the base alone.
void Engine::checkMemory(qint64 more) {
    if (!budgetOn_) return;
    const qint64 now = heapInUse();
    // across a run's start or end, what grew beyond the counted growth was
    // the host's (a measure is taken only where growth was counted, so a
    // call that grows nothing costs nothing)
    if (boundary_) heapBase_ += std::max<qint64>(0, now - lastHeap_ - grown_);
    boundary_ = false;
    lastHeap_ = now;
    grown_ = 0;
    const qint64 used = now - heapBase_;
    peak_ = std::max(peak_, used);
    if (used + more > maxMemory) throw fatalError(QStringLiteral("Betik durduruldu: bellek sınırı aşıldı."));
}

qint64 Engine::memoryInUse() const { return heapInUse() - heapBase_; }

// The timer is valid during compile() alone, so this is false at other times, runs included.
bool Engine::compileOverTime() const { return compileTimer_.isValid() && compileTimer_.elapsed() > maxMillis; }

// Budgets nest on a thread: when a script of one engine causes another engine to run, the first is
// remembered here and put back by budgetStop(). Stops must therefore come in the reverse order of
// starts.
void Engine::budgetStart() {
    boundary_ = true;
    budgetOn_ = true;
    outerBudget_ = tlsBudget;
    tlsBudget = this;
}

void Engine::budgetStop() {
    boundary_ = true;
    budgetOn_ = false;
    tlsBudget = outerBudget_;
    outerBudget_ = nullptr;
}

void Engine::enter() {
    if (++depth_ > maxDepth) {
        // The count is taken back before the throw, as this call never got in. With maxDepth 100,
        // the 101st nested call raises depth_ to 101, returns it to 100 and fails.
        --depth_;
        RunError e;
        e.message = QStringLiteral("Betik durduruldu: çağrı derinliği sınırı aşıldı.");
        e.fatal = true;
        throw e;
    }
}

// The length is tested before the bytes are counted, at two bytes per QChar: 1000 characters add
// 2000.
void Engine::checkText(qint64 length) {
    if (length > maxTextLength) {
        RunError e;
        e.message = QStringLiteral("Betik durduruldu: metin boyu sınırı aşıldı.");
        e.fatal = true;
        throw e;
    }
    grow(length * qint64(sizeof(QChar)));
}

void Engine::checkArray(qint64 length) {
    // A negative length is reported under the class name ERangeError, whereas one over the limit
    // is raised as a fatal error.
    if (length < 0) fail(QStringLiteral("Geçersiz dizi uzunluğu: %1").arg(length), QStringLiteral("ERangeError"));
    if (length > maxArrayLength) {
        RunError e;
        e.message = QStringLiteral("Betik durduruldu: dizi boyu sınırı aşıldı.");
        e.fatal = true;
        throw e;
    }
    grow(qint64(sizeof(Value)));
}

// The script runs again: the time since the loop began to wait was waiting
// (also when the dispatcher did not say it woke).
void Engine::settleWait() {
    if (!waiting_.isValid()) return;
    waited_ += waiting_.elapsed();
    waiting_.invalidate();
}

// Counters, clock and budget are set up by the outermost run. A run started from within another
// shares them, so a script cannot win fresh steps or time by having the host call back into it. An
// error is caught at the level where it arose: the inner run returns false and the outer one is
// not unwound by it.
bool Engine::runGuarded(const std::function<void()>& body) {
    const bool outer = runDepth_ == 0;
    QMetaObject::Connection blocks, wakes;
    if (outer) {
        steps_ = 0;
        nextCheck_ = 8192;
        timer_.start();
        waited_ = 0;
        waiting_.invalidate();
        depth_ = 0;
        if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) {
            blocks = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [this] {
                // A second aboutToBlock without a wake between them must not restart the clock, or
                // the wait so far would be lost.
                if (!waiting_.isValid()) waiting_.start();
            });
            wakes = QObject::connect(d, &QAbstractEventDispatcher::awake, [this] { settleWait(); });
        }
        budgetStart();
    }
    // In an inner run both connections are empty, and disconnecting an empty one does nothing.
    const auto unhook = qScopeGuard([&] {
        QObject::disconnect(blocks);
        QObject::disconnect(wakes);
    });
    ++runDepth_;
    struct Leave {
        Engine& e;
        bool outer;
        ~Leave() {
            --e.runDepth_;
            if (outer) e.budgetStop();
        }
    };
    try {
        // Leave lives inside the try block, so its destructor runs before the catch handlers. By
        // the time onException is called, runDepth_ is lowered and, for an outermost run, the
        // budget is off.
        Leave leave{*this, outer};
        body();
        return true;
    } catch (RunError& e) {
        error_ = e;
    } catch (const std::bad_alloc&) {
        error_ = RunError{};
        error_.message = QStringLiteral("Betik durduruldu: bellek yetersiz.");
        error_.fatal = true;
    }
    if (onException) onException(error_);
    return false;
}

bool Engine::execute() {
    if (!program_) {
        error_ = RunError{};
        error_.message = QStringLiteral("Betik derlenmedi.");
        return false;
    }
    Program* p = program_.get();
    return runGuarded([p, this] { p->runMain(*this); });
}

bool Engine::call(const Routine* r, std::vector<Value> args, Value* result) { return callRef(r, args, result); }

int Engine::paramCount(const Routine* r) { return r ? static_cast<int>(r->sig.params.size()) : 0; }

// args is the caller's own vector, so changes the routine makes to it can be seen afterwards; the
// call() overloads work on a copy. result is written on success alone and may be null.
bool Engine::callRef(const Routine* r, std::vector<Value>& args, Value* result) {
    if (!r || !program_) {
        error_ = RunError{};
        error_.message = QStringLiteral("Betik yordamı bulunamadı.");
        return false;
    }
    return runGuarded([&] {
        Value v = program_->callRoutine(*this, *r, args);
        if (result) *result = v;
    });
}

bool Engine::call(const QString& name, std::vector<Value> args, Value* result) {
    return callRef(findRoutine(name), args, result);
}

Value Engine::procValue(const Routine* r) const {
    Value v;
    v.k = VK::Proc;
    if (r) {
        auto d = std::make_shared<ProcData>();
        d->routine = r;
        // Ties the value to the present token: after the next compile() new Proc values carry
        // another one. A null routine gives a Proc value with no data.
        d->engine = life_;
        v.p = d;
    }
    return v;
}

bool Engine::callProc(const Value& proc, std::vector<Value> args, Value* result) {
    const ProcData* d = proc.proc();
    if (!d || !d->routine) return false;
    return call(d->routine, args, result);
}

QString Engine::lastErrorText() const {
    if (error_.row > 0) return QStringLiteral("%1 (satır %2, sütun %3)").arg(error_.message).arg(error_.row).arg(error_.col);
    return error_.message;
}

// ---- objects

Value Engine::wrap(void* ptr, const ClassDesc* cls, std::function<void(void*)> deleter) {
    if (!ptr) return Value::nil();
    auto it = d_->handles.find(ptr);
    if (it != d_->handles.end()) {
        // One live handle serves an address, so script values for the same object share its state.
        // The classes must be related, because different objects can share an address, as a struct
        // and its first member do; an unrelated class gets a handle of its own.
        if (auto h = it->lock(); h && !h->freed && h->cls && cls && (h->cls->inherits(cls) || cls->inherits(h->cls))) {
            // The handle moves towards the more derived class and not back: wrapped as a base and
            // then as its child it becomes the child, and a later wrap as the base leaves it so.
            if (cls->inherits(h->cls)) h->cls = cls;
            // A handle that has no deleter yet can still take one. The test for an existing
            // deleter keeps it from entering owned twice and from being released twice at the end.
            if (deleter && !h->deleter) {
                h->deleter = std::move(deleter);
                d_->owned.push_back(h);
            }
            return Value::fromObj(h);
        }
    }
    auto h = std::make_shared<ObjectHandle>();
    h->cls = cls;
    h->ptr = ptr;
    if (deleter) {
        h->deleter = std::move(deleter);
        d_->owned.push_back(h);
    }
    d_->handles[ptr] = h;
    return Value::fromObj(h);
}

// For an object that was destroyed elsewhere. The deleter is cleared so that the engine's release
// does not delete it again, and the handle is marked freed for values that still hold it. Dropping
// the map entry lets a new object at the same address get a fresh handle.
void Engine::released(void* ptr) {
    auto it = d_->handles.find(ptr);
    if (it == d_->handles.end()) return;
    if (auto h = it->lock()) {
        h->deleter = nullptr;
        h->freed = true;
        h->ptr = nullptr;
    }
    d_->handles.erase(it);
}

Value Engine::wrapQObject(QObject* o, const ClassDesc* cls, bool owned) {
    if (!o) return Value::nil();
    // The class found by classOf wins over the one passed in; when it finds none, the caller's cls
    // stands.
    if (classOf)
        if (const ClassDesc* c = classOf(o)) cls = c;
    auto it = d_->handles.find(o);
    if (it != d_->handles.end())
        if (auto h = it->lock(); h && h->alive() && h->isQObject) {
            if (cls && cls->inherits(h->cls)) h->cls = cls;
            return Value::fromObj(h);
        }
    auto h = std::make_shared<ObjectHandle>();
    h->cls = cls;
    h->ptr = o;
    h->isQObject = true;
    h->guard = o;
    if (owned) {
        // ptr was stored from a QObject*, so the cast back from void* must name that same type.
        // The virtual destructor then destroys the real class.
        h->deleter = [](void* p) { delete static_cast<QObject*>(p); };
        d_->owned.push_back(h);
    }
    d_->handles[o] = h;
    return Value::fromObj(h);
}

Value Engine::exceptionObject(const QString& cls, const QString& message) {
    const ClassDesc* c = findClass(cls);
    // An unknown exception class falls back to Exception. The deleter puts the object in owned, so
    // the engine keeps it alive for the script.
    if (!c) c = findClass(QStringLiteral("Exception"));
    auto* e = new ScriptException{message};
    return wrap(e, c, [](void* p) { delete static_cast<ScriptException*>(p); });
}

} // namespace pscript
