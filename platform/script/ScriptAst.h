#pragma once
// Inside the interpreter: symbols, the syntax tree the compiler builds and
// the program that runs it. Only the engine's own files include this.
#include "platform/script/ScriptEngine.h"

#include <QHash>
#include <QSet>

namespace pscript {

struct Stmt;
struct Expr;
class Program;

struct ScriptException {
    QString message;
};

struct CompileError {
    QString message;
    int pos = 0, row = 0, col = 0;
};

enum class Intr : quint8 { Inc, Dec, Length, SetLength, High, Low, Ord, Chr, Succ, Pred, Include, Exclude, Assigned,
                           Exit, Break, Continue, FreeAndNil, SizeOfArr, Low2 };

struct Symbol {
    enum K : quint8 { None, HostVar, GlobalVar, LocalVar, Const, TypeSym, Func, Intrinsic } k = None;
    const Type* type = nullptr;
    int index = 0;
    bool byRef = false;
    Value value;
    std::vector<const Routine*> routines;
    Intr intr = Intr::Inc;
};

struct Routine {
    Signature sig;
    NativeFn native;
    // a script routine
    std::unique_ptr<Stmt> body;
    bool defined = false;
    int nSlots = 0;              // Result (slot 0, functions), parameters, locals
    int firstParam = 0;
    std::vector<const Type*> slotTypes;
    bool hasRefParams = false;
    int row = 0, col = 0;
    ~Routine();
};

struct Frame {
    Value* vars = nullptr;
    Value** refs = nullptr;
    Engine* e = nullptr;
};

enum class Flow : quint8 { Normal, Break, Continue, Exit };

struct Node {
    int row = 0, col = 0;
    virtual ~Node() = default;
    [[noreturn]] void error(const QString& msg, const QString& cls = QStringLiteral("Exception")) const;
    // Sets this node's position on an error that has none yet.
    void place(RunError& e) const {
        if (e.row == 0) {
            e.row = row;
            e.col = col;
        }
    }
};

struct Expr : Node {
    const Type* type = nullptr;
    virtual Value eval(Frame& f) = 0;
    // Lvalues: variables, elements, record fields.
    virtual Value* ref(Frame&) { return nullptr; }
    virtual bool lvalue() const { return false; }
    virtual bool assignable() const { return lvalue(); }
    virtual void assign(Frame& f, const Value& v) { *ref(f) = v; }
    virtual bool isConst() const { return false; }
    // The routines a bare routine name stands for (event assignment).
    virtual const std::vector<const Routine*>* routineName() const { return nullptr; }
};

struct Stmt : Node {
    virtual Flow exec(Frame& f) = 0;
};

using ExprP = std::unique_ptr<Expr>;
using StmtP = std::unique_ptr<Stmt>;

struct Engine::Impl {
    Engine* engine = nullptr;
    QHash<QString, Symbol> symbols; // registered, upper-case
    std::deque<std::unique_ptr<Type>> types;
    std::deque<std::unique_ptr<ClassDesc>> classes;
    std::deque<std::unique_ptr<Routine>> natives;
    std::vector<Value> hostVars;
    QSet<QString> defines;
    QSet<QString> headers;
    QHash<QString, QStringList> functionHeaders; // function name: its header keys
    QHash<void*, std::weak_ptr<ObjectHandle>> handles;
    std::vector<std::shared_ptr<ObjectHandle>> owned;
    std::vector<std::function<void()>> later;
    void runLater();
    std::vector<RunError> handling; // exceptions being handled (for "raise;")
    const Type *tVariant = nullptr, *tInteger = nullptr, *tFloat = nullptr, *tString = nullptr, *tChar = nullptr,
               *tBoolean = nullptr, *tNil = nullptr, *tDateTime = nullptr, *tConstArray = nullptr, *tPointer = nullptr;
    void initBuiltinTypes();
    const Type* typeOfValue(const Value& v) const;
    Type* newType(TK k, const QString& name);
};

class Program {
public:
    explicit Program(Engine::Impl& d) : d_(d) {}
    ~Program();
    void runMain(Engine& e);
    Value callRoutine(Engine& e, const Routine& r, std::vector<Value>& args);
    const Routine* findRoutine(const QString& upper) const;
    Value globalValue(const QString& upper) const;

    Engine::Impl& d_;
    QHash<QString, Symbol> symbols;
    std::vector<Value> globals;
    std::vector<const Type*> globalTypes;
    std::deque<std::unique_ptr<Type>> types;
    std::deque<std::unique_ptr<Routine>> routines;
    StmtP main;
};

// Calls a routine (native or script) with prepared arguments: args[i] points
// at the value (by-value parameters already converted) or at the variable.
Value invoke(Frame& caller, const Routine& r, Value* const* args, int n);

class Compiler {
public:
    Compiler(Engine::Impl& d, Program* p) : d_(d), p_(p) {}
    void compileProgram(const QString& src);
    std::unique_ptr<Signature> parseHeader(const QString& header);
    PropDef parseProperty(const QString& header, bool& isDefault);
    void parseHostDeclarations(const QString& text);
    // A bad host text ends the program unless this is false (then ScriptError).
    bool fatal = true;

    struct Tok;
    struct Impl;

private:
    Engine::Impl& d_;
    Program* p_;
};

} // namespace pscript
