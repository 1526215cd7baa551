#pragma once
// An interpreter of the Pascal-script dialect that report scripts, formulas
// and the script host use: constants, types (enumerations, sets, records,
// arrays), variables, procedures and functions (var/const/open-array
// parameters, Result, Exit, overload, forward), the usual statements (if,
// case on ordinals and strings, for, while, repeat, try/except/finally,
// raise, with) and conditional directives.
//
// A script reaches only what its host registers: functions, classes with
// their methods and properties, constants, types and variables, each given
// by its header text and read by the same parser as the script. Headers stay
// registered across compilations. Scripts declare no classes; `external`
// routines and include files are refused.
//
// Limits per call into the script: 500 million steps and 30 seconds (the
// compilation too), a call depth, nesting of the parser, text and array sizes,
// and one memory budget for the program: what its compilation and its runs
// add to the heap. The time limit counts the script's own time: while the
// thread's event loop waits for events (a native routine shows a dialog) the
// clock stands. Breaking one stops the script with its message at the
// position; no try/except of the script catches that.
#include "platform/script/ScriptValue.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>
#include <deque>
#include <stdexcept>

namespace pscript {

// A failed compilation or run handed to C++ callers (message with its position).
class ScriptError : public std::runtime_error {
public:
    ScriptError(const QString& message, int row = 0, int col = 0)
        : std::runtime_error(message.toStdString()), message_(message), row_(row), col_(col) {}
    const QString& message() const { return message_; }
    int row() const { return row_; }
    int col() const { return col_; }

private:
    QString message_;
    int row_, col_;
};

struct CompileMessage {
    QString text;  // the message alone
    int pos = 0;   // offset into the source
    int row = 0, col = 0;
    QString full() const; // "[Hata] (L:C): text"
};

class Program;
struct Frame;

// One registered name, as a host lists them (routines, constants, host
// variables, types).
struct EngineSymbol {
    enum Kind { Function, Constant, Variable, TypeName } kind = Function;
    QString name;
    QString params;     // "A: Integer; B: string"
    QString resultType; // empty for a procedure
    QString typeName;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- registration (kept across compilations)
    // "function Name(params): Type;" or "procedure ...". A repeated header counts once.
    void addFunction(const QString& header, NativeFn fn);
    // A class; parent by name (registered before), empty for a root.
    ClassDesc* addClass(const QString& name, const QString& parent = {});
    ClassDesc* findClass(const QString& name) const;
    // "function Name(...): T;" / "procedure ..." / "constructor Create(...);"
    void addMethod(ClassDesc* cls, const QString& header, MethodFn fn);
    void addConstructor(ClassDesc* cls, const QString& header, CtorFn fn);
    // "property Name: Type" or "property Name[Index: Integer]: Type"; a null
    // setter makes it read-only; "default" after the header makes it the default.
    void addProperty(ClassDesc* cls, const QString& header, Getter get, Setter set = {});
    // Declarations in the language: "type ...", "const ...".
    void addDeclarations(const QString& text);
    void addConstant(const QString& name, const Value& v, const QString& typeName = {});
    // A global variable the host fills (also between runs).
    void addVariable(const QString& name, const QString& typeName);
    void setVariable(const QString& name, const Value& v);
    Value variable(const QString& name) const;
    const Type* findType(const QString& name) const;
    bool hasFunction(const QString& name) const;
    // Forgets a registered function (every overload); later compilations do
    // not know the name. A compiled program keeps what it was bound to.
    void removeFunction(const QString& name);
    // Everything registered so far, sorted by name.
    std::vector<EngineSymbol> symbols() const;
    // A registration text that does not parse ends the program (a fault of
    // the host); hosts that build headers from reflection set this to get a
    // ScriptError instead.
    bool throwOnBadHeader = false;
    // Conditional symbols for {$IFDEF}.
    void define(const QString& symbol);
    // A directive other than the conditional ones: the host may act on it;
    // return false with a message to refuse it. Unknown ones are ignored.
    std::function<bool(const QString& directive, const QString& arg, QString& error)> onDirective;

    // ---- compilation and runs
    bool compile(const QString& source);
    const QList<CompileMessage>& messages() const { return messages_; }
    bool compiled() const { return program_ != nullptr; }
    // Runs the main block; false with lastError() on failure.
    bool execute();
    // Script routines of the compiled program.
    const Routine* findRoutine(const QString& name) const;
    QStringList routineNames() const;
    // Calls a script routine; false with lastError() on failure. Var
    // parameters come back in args.
    bool call(const Routine* r, std::vector<Value> args, Value* result = nullptr);
    bool call(const QString& name, std::vector<Value> args, Value* result = nullptr);
    bool callRef(const Routine* r, std::vector<Value>& args, Value* result = nullptr);
    // The number of parameters of a script routine.
    static int paramCount(const Routine* r);
    // A routine value (for event properties).
    Value procValue(const Routine* r) const;
    bool callProc(const Value& proc, std::vector<Value> args, Value* result = nullptr);

    const RunError& lastError() const { return error_; }
    // "message at L:C"
    QString lastErrorText() const;
    // Called with every run-time error that ends a run (after the position is known).
    std::function<void(const RunError&)> onException;

    // ---- objects
    // A handle for a host object; the same pointer gives the same handle.
    // With a deleter, the engine owns the object (freed by Free or with the engine).
    Value wrap(void* ptr, const ClassDesc* cls, std::function<void(void*)> deleter = {});
    Value wrapQObject(QObject* o, const ClassDesc* cls, bool owned = false);
    // The host freed an object a script may still hold: its handle reads as freed.
    void released(void* ptr);
    // Runs f once the host's current call has unwound: on the event loop's
    // next turn, or with the engine, whichever comes first.
    void later(std::function<void()> f);
    // The class a QObject is shown as (reflection sets it); default: the given one.
    std::function<const ClassDesc*(QObject*)> classOf;
    // Script exceptions as objects.
    Value exceptionObject(const QString& cls, const QString& message);

    // ---- limits (the run stops with a message)
    qint64 maxSteps = 500'000'000;
    qint64 maxMillis = 30'000;
    int maxDepth = 400;
    qint64 maxTextLength = 64 * 1024 * 1024;
    qint64 maxArrayLength = 16 * 1024 * 1024;
    // Bytes the compiled program may hold on the heap beyond what was in use
    // when it was compiled; what the host allocates between runs is not its.
    qint64 maxMemory = qint64(256) * 1024 * 1024;

    // ---- for natives
    // A text of length characters is about to be made (the text cap, then the budget).
    void checkText(qint64 length);
    // An array or list is about to hold length items (the array cap; one item to the budget).
    void checkArray(qint64 length);
    // A value is about to grow by about bytes: counted, and checked against
    // the budget once a megabyte has grown or at once for a large growth.
    void grow(qint64 bytes) {
        grown_ += bytes;
        if (grown_ >= kMeasureEvery || bytes >= kMeasureEvery) checkMemory(bytes);
    }
    // The bytes the program holds now, and the most it was measured to hold
    // (for the figures of the budget).
    qint64 memoryInUse() const;
    qint64 memoryPeak() const { return peak_; }
    // The compilation checks the time limit with this.
    bool compileOverTime() const;
    inline void step() {
        if (++steps_ >= nextCheck_) checkLimits();
    }
    // Arbitrary data a host attaches (the host component).
    void* host = nullptr;
    // Lives while the compiled program does: a new compilation or the
    // engine's end lets it go.
    std::shared_ptr<void> lifeToken() const { return life_; }

    // internal
    struct Impl;
    Impl* impl() const { return d_.get(); }
    void enter();  // depth check on script calls
    void leave() { --depth_; }
    int runDepth() const { return runDepth_; }

private:
    friend class Program;
    static constexpr qint64 kMeasureEvery = 1024 * 1024;
    void checkLimits();
    void checkMemory(qint64 more);
    void budgetStart();
    void budgetStop();
    bool runGuarded(const std::function<void()>& body);
    std::unique_ptr<Impl> d_;
    std::unique_ptr<Program> program_;
    QList<CompileMessage> messages_;
    RunError error_;
    qint64 steps_ = 0, nextCheck_ = 0;
    QElapsedTimer timer_;
    QElapsedTimer waiting_; // runs while the event loop is blocked waiting
    qint64 waited_ = 0;     // milliseconds waited in this run
    void settleWait();
    // the budget: heap at the program's start (moved by what the host grew
    // between runs), heap at the last measure, growth counted since it;
    // boundary_: a run ended or began since the last measure
    qint64 heapBase_ = 0, lastHeap_ = 0, grown_ = 0, peak_ = 0;
    bool budgetOn_ = false, boundary_ = false;
    Engine* outerBudget_ = nullptr;
    QElapsedTimer compileTimer_;
    int depth_ = 0;
    int runDepth_ = 0;
    std::shared_ptr<void> life_;
};

// The standard library: system, strings, numbers, conversions, Format, the
// date and time routines. File routines are a separate group (a host adds
// them with its own folder check).
void registerSystem(Engine& e);
void registerDateUtils(Engine& e);
// File and folder routines; allowed(path) decides whether a path may be touched.
void registerFileRoutines(Engine& e, std::function<bool(const QString& path)> allowed);
// Delphi's Format over an array of values.
// Widths, precisions and the result are held to maxText (the engine's text cap).
QString formatText(const QString& fmt, const std::vector<Value>& args, qint64 maxText = 64 * 1024 * 1024);
QString formatFloatText(const QString& fmt, long double v);

} // namespace pscript
