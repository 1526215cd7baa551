#pragma once
// The syntax tree's nodes: each expression evaluates itself, each statement
// runs itself. Built by the compiler (ScriptCompiler.cpp).
#include "platform/script/ScriptAst.h"

namespace pscript {

enum class Op : quint8 { Add, Sub, Mul, Div, IDiv, Mod, And, Or, Xor, Shl, Shr, Eq, Ne, Lt, Gt, Le, Ge, In };

Value binop(Engine& e, Op op, const Value& a, const Value& b);
Value negate(const Value& a);
Value notValue(const Value& a);
// The live object of a value; an error for nil and for a freed object.
ObjectHandle& needObject(const Value& v);

struct ConstExpr : Expr {
    Value v;
    Value eval(Frame&) override { return v; }
    bool isConst() const override { return true; }
};

struct LocalVar : Expr {
    int idx = 0;
    Value eval(Frame& f) override { return f.vars[idx]; }
    Value* ref(Frame& f) override { return &f.vars[idx]; }
    bool lvalue() const override { return true; }
};

struct RefVar : Expr {
    int idx = 0;
    Value eval(Frame& f) override { return *f.refs[idx]; }
    Value* ref(Frame& f) override { return f.refs[idx]; }
    bool lvalue() const override { return true; }
};

struct GlobalVar : Expr {
    std::vector<Value>* g = nullptr;
    int idx = 0;
    Value eval(Frame&) override { return (*g)[idx]; }
    Value* ref(Frame&) override { return &(*g)[idx]; }
    bool lvalue() const override { return true; }
};

struct BinExpr : Expr {
    Op op = Op::Add;
    ExprP a, b;
    Value eval(Frame& f) override;
};

struct UnExpr : Expr {
    bool isNot = false;
    ExprP a;
    Value eval(Frame& f) override;
};

struct IsExpr : Expr {
    ExprP a;
    const ClassDesc* cls = nullptr;
    bool isAs = false;
    Value eval(Frame& f) override;
};

// A value turned into a type: Integer(x), TQRLabel(Sender), String(v).
struct CastExpr : Expr {
    ExprP a;
    Value eval(Frame& f) override;
};

struct Args {
    std::vector<ExprP> exprs;
    std::vector<const Param*> params; // null: untyped
    // fills vals/ptrs; ptrs[i] points at the variable for var parameters
    void prepare(Frame& f, Value* vals, Value** ptrs) const;
    int size() const { return static_cast<int>(exprs.size()); }
};

struct CallExpr : Expr {
    const Routine* r = nullptr;
    Args args;
    const std::vector<const Routine*>* names = nullptr; // the overloads of a bare name
    Value eval(Frame& f) override;
    const std::vector<const Routine*>* routineName() const override { return args.size() == 0 ? names : nullptr; }
};

// A routine named without its arguments (only an event assignment takes it).
struct RoutineName : Expr {
    const std::vector<const Routine*>* names = nullptr;
    Value eval(Frame&) override { error(QStringLiteral("Yordam değer olarak kullanılamaz")); }
    const std::vector<const Routine*>* routineName() const override { return names; }
};

struct ProcConst : Expr {
    const Routine* r = nullptr;
    Value eval(Frame& f) override { return f.e->procValue(r); }
};

// Calls a procedural value: a variable or property holding a routine.
struct ProcCall : Expr {
    ExprP proc;
    Args args;
    Value eval(Frame& f) override;
};

struct PropExpr : Expr {
    ExprP obj; // null: a class-level property (unused)
    const PropDef* prop = nullptr;
    Args index;
    Value eval(Frame& f) override;
    bool assignable() const override { return prop->set != nullptr; }
    void assign(Frame& f, const Value& v) override;
};

struct MethodExpr : Expr {
    ExprP obj;
    const MethodDef* m = nullptr;
    Args args;
    Value eval(Frame& f) override;
};

struct CtorExpr : Expr {
    const ClassDesc* cls = nullptr;
    const MethodDef* m = nullptr;
    Args args;
    Value eval(Frame& f) override;
};

// A member of a Variant looked up at run time on the object's class.
struct DynMember : Expr {
    ExprP obj;
    QString name, upper;
    std::vector<ExprP> args;
    Value eval(Frame& f) override;
    bool assignable() const override { return true; }
    void assign(Frame& f, const Value& v) override;
};

struct FieldExpr : Expr {
    ExprP base;
    int idx = 0;
    Value eval(Frame& f) override;
    Value* ref(Frame& f) override;
    bool lvalue() const override { return base->lvalue(); }
};

struct IndexExpr : Expr {
    ExprP base, index;
    enum Kind : quint8 { Str, Arr, Dyn } kind = Arr;
    Value eval(Frame& f) override;
    Value* ref(Frame& f) override;
    bool lvalue() const override { return kind != Str && base->lvalue(); }
    bool assignable() const override { return base->lvalue(); }
    void assign(Frame& f, const Value& v) override;
};

struct SetExpr : Expr {
    std::vector<std::pair<ExprP, ExprP>> elems; // second: range end or null
    bool asArray = false;
    Value eval(Frame& f) override;
};

// Length, High, Low, Ord, Chr, Succ, Pred, Assigned.
struct IntrExpr : Expr {
    Intr which = Intr::Length;
    ExprP a;
    Value eval(Frame& f) override;
};

// ---- statements

struct Block : Stmt {
    std::vector<StmtP> list;
    Flow exec(Frame& f) override;
};

struct ExprStmt : Stmt {
    ExprP e;
    Flow exec(Frame& f) override;
};

struct AssignStmt : Stmt {
    ExprP target, value;
    const Type* t = nullptr;
    bool convert = true;
    bool variable = false; // the target is a plain variable
    Flow exec(Frame& f) override;
};

struct IfStmt : Stmt {
    ExprP cond;
    StmtP then, els;
    Flow exec(Frame& f) override;
};

struct WhileStmt : Stmt {
    ExprP cond;
    StmtP body;
    Flow exec(Frame& f) override;
};

struct RepeatStmt : Stmt {
    ExprP cond;
    StmtP body;
    Flow exec(Frame& f) override;
};

struct ForStmt : Stmt {
    ExprP var, from, to;
    bool down = false;
    StmtP body;
    Flow exec(Frame& f) override;
};

struct CaseStmt : Stmt {
    ExprP sel;
    struct Branch {
        std::vector<std::pair<Value, Value>> ranges;
        StmtP body;
    };
    std::vector<Branch> branches;
    StmtP els;
    bool text = false;
    Flow exec(Frame& f) override;
};

struct TryExcept : Stmt {
    StmtP body;
    struct Handler {
        const ClassDesc* cls = nullptr;
        ExprP var; // null: no variable
        StmtP body;
    };
    std::vector<Handler> handlers;
    StmtP all; // "except stmts end" without handlers, or the else part
    Flow exec(Frame& f) override;
};

struct TryFinally : Stmt {
    StmtP body, fin;
    Flow exec(Frame& f) override;
};

struct RaiseStmt : Stmt {
    ExprP obj; // null: raise again
    Flow exec(Frame& f) override;
};

struct FlowStmt : Stmt {
    Flow flow = Flow::Break;
    ExprP value;              // Exit(value)
    const Type* resultType = nullptr;
    Flow exec(Frame& f) override;
};

struct WithStmt : Stmt {
    std::vector<std::pair<ExprP, ExprP>> temps; // target slot, source
    StmtP body;
    Flow exec(Frame& f) override;
};

// Inc, Dec, SetLength, Include, Exclude, FreeAndNil.
struct IntrStmt : Stmt {
    Intr which = Intr::Inc;
    ExprP a, b;
    Flow exec(Frame& f) override;
};

} // namespace pscript
