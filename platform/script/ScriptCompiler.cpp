// The compiler: source text to tokens (with the conditional directives), then
// declarations, statements and expressions to the tree of ScriptNodes.h,
// checking names, types and argument counts on the way. The first error
// stops the compilation with its position.
#include "platform/script/ScriptNodes.h"

#include <cmath>

namespace pscript {

namespace {

// Bounds the recursion of the parser, see Nest. Expression, factor, statement and type each count,
// so one pair of parentheses costs two levels and roughly a hundred of them can be nested.
constexpr int kMaxNesting = 200;
// In UTF-16 units, as QString counts them. It also lets lex work with int positions.
constexpr qsizetype kMaxSource = 4 * 1024 * 1024;

// Words that ident() refuses as names, in the upper-case form of Tok::up. Words with a meaning in
// one place only, such as FORWARD, OVERLOAD, OUT, ON and OBJECT, are not listed: they are tested
// with isWord and remain usable as names.
const QSet<QString>& keywords() {
    static const QSet<QString> k = {
        QStringLiteral("AND"), QStringLiteral("ARRAY"), QStringLiteral("AS"), QStringLiteral("BEGIN"),
        QStringLiteral("CASE"), QStringLiteral("CONST"), QStringLiteral("DIV"), QStringLiteral("DO"),
        QStringLiteral("DOWNTO"), QStringLiteral("ELSE"), QStringLiteral("END"), QStringLiteral("EXCEPT"),
        QStringLiteral("FINALLY"), QStringLiteral("FOR"), QStringLiteral("FUNCTION"), QStringLiteral("GOTO"),
        QStringLiteral("IF"), QStringLiteral("IN"), QStringLiteral("IS"), QStringLiteral("MOD"),
        QStringLiteral("NIL"), QStringLiteral("NOT"), QStringLiteral("OF"), QStringLiteral("OR"),
        QStringLiteral("PROCEDURE"), QStringLiteral("PROGRAM"), QStringLiteral("RAISE"), QStringLiteral("RECORD"),
        QStringLiteral("REPEAT"), QStringLiteral("SET"), QStringLiteral("SHL"), QStringLiteral("SHR"),
        QStringLiteral("THEN"), QStringLiteral("TO"), QStringLiteral("TRY"), QStringLiteral("TYPE"),
        QStringLiteral("UNTIL"), QStringLiteral("USES"), QStringLiteral("VAR"), QStringLiteral("WHILE"),
        QStringLiteral("WITH"), QStringLiteral("XOR"), QStringLiteral("LABEL"), QStringLiteral("CLASS"),
        QStringLiteral("CONSTRUCTOR"), QStringLiteral("DESTRUCTOR"), QStringLiteral("PROPERTY"),
        QStringLiteral("UNIT"), QStringLiteral("INTERFACE"), QStringLiteral("IMPLEMENTATION")};
    return k;
}

const QString kExternal = QStringLiteral("Dış kitaplık yordamlarına izin verilmiyor.");
const QString kMismatch = QStringLiteral("Tür uyuşmazlığı");

} // namespace

// For an identifier text keeps the spelling of the source and up the form used for comparing; for
// a string literal text is the decoded value. Depending on t a number is in i or in f. Row and
// column count from 1, pos is the offset in the source.
struct Compiler::Tok {
    enum T : quint8 { End, Ident, Int, Float, Str, Sym } t = End;
    QString text, up;
    qint64 i = 0;
    long double f = 0;
    int pos = 0, row = 1, col = 1;
    bool kw = false;
};

// The state of one compilation, a recursive descent over a finished token list. A parse method
// starts at the cursor and leaves it on the first token behind its construct; failure leaves by
// CompileError, so no result has to be checked for it. With p set names and types go to the
// program, with p null to the engine's own tables, which is how host declarations are read.
struct Compiler::Impl {
    Engine::Impl& d;
    Program* p;
    std::vector<Tok> toks;
    size_t k = 0;
    // Counts calls of next(), which looks at the time limit once in 1024.
    quint32 advanced = 0;
    int depth = 0;
    QString src;
    // the routine being compiled; null at program level
    Routine* cur = nullptr;
    // Points at a table on the stack of routineDecl and is null outside a routine body.
    QHash<QString, Symbol>* locals = nullptr;
    std::vector<QHash<QString, Symbol>> blockScopes; // on E: ..., with
    // make builds a new expression at each use of a member, because a node is owned by exactly one
    // place in the tree.
    struct WithScope {
        const Type* type;
        std::function<ExprP()> make; // reads the temporary
    };
    std::vector<WithScope> withs;
    // Types are passed about as raw pointers, so they must be owned by something that lives as
    // long as their users: the program for its own types, the engine for host types.
    std::deque<std::unique_ptr<Type>>& typeStore() { return p ? p->types : d.types; }

    Impl(Engine::Impl& d_, Program* p_) : d(d_), p(p_) {}

    // ---------------- lexer

    [[noreturn]] void errAt(int pos, int row, int col, const QString& m) {
        CompileError e;
        e.message = m;
        e.pos = pos;
        e.row = row;
        e.col = col;
        throw e;
    }
    // Reports at the current token, so it has to be called before the cursor moves past the
    // offending one. Where the cursor has moved on, the callers keep a copy of the token and use
    // errAt.
    [[noreturn]] void err(const QString& m) {
        const Tok& t = toks[std::min(k, toks.size() - 1)];
        errAt(t.pos, t.row, t.col, m);
    }

    // Turns the whole text into tokens before parsing starts. Conditional directives are resolved
    // here, so the parser never sees text of a branch that is switched off. Columns are the
    // distance from lineStart, which is why each skipped newline must be counted, also inside
    // comments.
    void lex(const QString& s) {
        src = s;
        if (s.size() > kMaxSource) errAt(0, 1, 1, QStringLiteral("Betik metni çok uzun."));
        toks.clear();
        int i = 0, row = 1, lineStart = 0;
        const int n = static_cast<int>(s.size());
        // conditional directives: a stack of (active, taken-branch)
        struct Cond {
            // active says whether text in the current branch counts, parentActive whether the text
            // around the $IFDEF does, and taken whether a branch has been chosen already.
            bool active, parentActive, taken;
        };
        std::vector<Cond> conds;
        auto active = [&] { return conds.empty() || conds.back().active; };
        auto newline = [&](int at) {
            ++row;
            lineStart = at + 1;
        };
        while (i < n) {
            const QChar c = s.at(i);
            const int col = i - lineStart + 1;
            if (c == QLatin1Char('\n')) {
                newline(i);
                ++i;
                continue;
            }
            if (c.isSpace()) {
                ++i;
                continue;
            }
            // comments and directives
            if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('/')) {
                while (i < n && s.at(i) != QLatin1Char('\n')) ++i;
                continue;
            }
            // Comes before the test for inactive text, because the $ELSE or $ENDIF that ends an
            // inactive branch is itself written as a comment. Comments do not nest: the first
            // closing mark of the same style ends one, so a brace comment may contain *) and the
            // other way round.
            if (c == QLatin1Char('{') || (c == QLatin1Char('(') && i + 1 < n && s.at(i + 1) == QLatin1Char('*'))) {
                const bool brace = c == QLatin1Char('{');
                const int start = i, srow = row, scol = col;
                i += brace ? 1 : 2;
                const int bodyStart = i;
                while (i < n && !(brace ? s.at(i) == QLatin1Char('}')
                                        : (s.at(i) == QLatin1Char('*') && i + 1 < n && s.at(i + 1) == QLatin1Char(')')))) {
                    if (s.at(i) == QLatin1Char('\n')) newline(i);
                    ++i;
                }
                if (i >= n) errAt(start, srow, scol, QStringLiteral("Açıklama kapanmamış"));
                const QString body = s.mid(bodyStart, i - bodyStart);
                i += brace ? 1 : 2;
                // Only a $ directly behind the opening mark makes a directive; with a space in
                // front of it the text is a plain comment.
                if (body.startsWith(QLatin1Char('$'))) directive(body.mid(1), conds, active(), start, srow, scol);
                continue;
            }
            if (!active()) {
                // skip a token's text quickly (strings may hold braces)
                if (c == QLatin1Char('\'')) {
                    // An open quote stops at the end of the line without an error, since text that
                    // is not compiled may hold a lone apostrophe, as in the word don't.
                    ++i;
                    while (i < n && s.at(i) != QLatin1Char('\'') && s.at(i) != QLatin1Char('\n')) ++i;
                    if (i < n && s.at(i) == QLatin1Char('\'')) ++i;
                } else {
                    ++i;
                }
                continue;
            }
            Tok t;
            t.pos = i;
            t.row = row;
            t.col = col;
            if (c.isLetter() || c == QLatin1Char('_')) {
                int j = i;
                while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_'))) ++j;
                // Letters are those of Unicode, so names with Turkish letters are accepted.
                // Whether two spellings are the same name is decided by identUpper alone, here and
                // in every table.
                t.t = Tok::Ident;
                t.text = s.mid(i, j - i);
                t.up = identUpper(t.text);
                t.kw = keywords().contains(t.up);
                i = j;
            } else if (c.isDigit() || (c == QLatin1Char('$') && i + 1 < n && isHex(s.at(i + 1)))) {
                int j = i;
                if (c == QLatin1Char('$')) {
                    ++j;
                    while (j < n && isHex(s.at(j))) ++j;
                    bool ok = false;
                    // Read as unsigned and then reinterpreted, so $FFFFFFFFFFFFFFFF is -1. A value
                    // beyond 64 bits makes ok false and is an error.
                    t.i = static_cast<qint64>(s.mid(i + 1, j - i - 1).toULongLong(&ok, 16));
                    if (!ok) errAt(i, row, col, QStringLiteral("Geçersiz sayı"));
                    t.t = Tok::Int;
                } else {
                    while (j < n && s.at(j).isDigit()) ++j;
                    bool isFloat = false;
                    // The point belongs to the number only when a digit follows. That keeps 1..5
                    // apart as the number 1, the symbol .. and the number 5.
                    if (j + 1 < n && s.at(j) == QLatin1Char('.') && s.at(j + 1).isDigit()) {
                        isFloat = true;
                        ++j;
                        while (j < n && s.at(j).isDigit()) ++j;
                    }
                    if (j < n && (s.at(j) == QLatin1Char('e') || s.at(j) == QLatin1Char('E'))) {
                        // The exponent is taken only when it has a digit: 2e5 and 2e-5 are floats,
                        // while in 2e the letter stays behind and the check after the number
                        // rejects it.
                        int m = j + 1;
                        if (m < n && (s.at(m) == QLatin1Char('+') || s.at(m) == QLatin1Char('-'))) ++m;
                        if (m < n && s.at(m).isDigit()) {
                            isFloat = true;
                            j = m;
                            while (j < n && s.at(j).isDigit()) ++j;
                        }
                    }
                    const QString num = s.mid(i, j - i);
                    bool ok = false;
                    if (isFloat) {
                        t.t = Tok::Float;
                        t.f = std::strtold(num.toLatin1().constData(), nullptr);
                        ok = true;
                    } else {
                        t.t = Tok::Int;
                        t.i = num.toLongLong(&ok);
                        // Whole numbers too large for 64 bits become floats instead of failing:
                        // 9223372036854775807 is still an Int, 9223372036854775808 is a Float.
                        if (!ok) {
                            t.t = Tok::Float;
                            t.f = std::strtold(num.toLatin1().constData(), nullptr);
                            ok = true;
                        }
                    }
                    // Rejects 12abc as a whole; otherwise it would fall apart into a number and a
                    // name and fail later with a less clear message.
                    if (j < n && (s.at(j).isLetter() || s.at(j) == QLatin1Char('_')))
                        errAt(j, row, j - lineStart + 1, QStringLiteral("Geçersiz sayı"));
                }
                t.text = s.mid(i, j - i);
                i = j;
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
                // Quoted pieces and character codes that touch form one literal: 'a'#13#10'b' is a
                // text of four characters. Inside quotes a doubled apostrophe stands for one, so
                // 'It''s' gives It's.
                QString v;
                while (i < n && (s.at(i) == QLatin1Char('\'') || s.at(i) == QLatin1Char('#'))) {
                    if (s.at(i) == QLatin1Char('\'')) {
                        const int open = i;
                        ++i;
                        for (;;) {
                            // A literal has to close on its own line. The error points at the
                            // opening quote, not at the place where the search gave up.
                            if (i >= n || s.at(i) == QLatin1Char('\n') || s.at(i) == QLatin1Char('\r'))
                                errAt(open, row, open - lineStart + 1, QStringLiteral("Metin sabiti kapanmamış"));
                            if (s.at(i) == QLatin1Char('\'')) {
                                if (i + 1 < n && s.at(i + 1) == QLatin1Char('\'')) {
                                    v += QLatin1Char('\'');
                                    i += 2;
                                    continue;
                                }
                                ++i;
                                break;
                            }
                            v += s.at(i++);
                        }
                    } else {
                        int j = i + 1;
                        qint64 code = 0;
                        bool ok = false;
                        // The code may be hexadecimal or decimal: #$41 and #65 both give A.
                        if (j < n && s.at(j) == QLatin1Char('$')) {
                            int m = j + 1;
                            while (m < n && isHex(s.at(m))) ++m;
                            code = s.mid(j + 1, m - j - 1).toLongLong(&ok, 16);
                            j = m;
                        } else {
                            int m = j;
                            while (m < n && s.at(m).isDigit()) ++m;
                            code = s.mid(j, m - j).toLongLong(&ok);
                            j = m;
                        }
                        // A # without digits leaves ok false. Codes stop at 0xFFFF because each
                        // becomes a single UTF-16 unit.
                        if (!ok || code < 0 || code > 0xFFFF) errAt(i, row, i - lineStart + 1, QStringLiteral("Geçersiz karakter kodu"));
                        v += QChar(static_cast<char16_t>(code));
                        i = j;
                    }
                }
                t.t = Tok::Str;
                t.text = v;
            } else {
                static const char* const two[] = {":=", "<=", ">=", "<>", ".."};
                t.t = Tok::Sym;
                // The two-character symbols are tried first, otherwise := would come out as : and
                // =.
                for (const char* tw : two)
                    if (i + 1 < n && s.at(i) == QLatin1Char(tw[0]) && s.at(i + 1) == QLatin1Char(tw[1])) t.text = QLatin1String(tw);
                if (t.text.isEmpty()) {
                    if (!QStringLiteral("+-*/=<>()[],;:.^@").contains(c))
                        errAt(i, row, col, QStringLiteral("Geçersiz karakter: '%1'").arg(c));
                    t.text = c;
                }
                i += static_cast<int>(t.text.size());
            }
            toks.push_back(std::move(t));
        }
        // The stack is empty at the end only if each $IFDEF and $IFNDEF found its $ENDIF.
        if (!conds.empty()) errAt(n, row, n - lineStart + 1, QStringLiteral("{$ENDIF} bekleniyordu"));
        Tok end;
        // The closing token has the position behind the last character. next() and peekTok() stop
        // at it, so the parser can look ahead without testing for the end.
        end.t = Tok::End;
        end.pos = n;
        end.row = row;
        end.col = n - lineStart + 1;
        toks.push_back(end);
        k = 0;
    }

    static bool isHex(QChar c) {
        return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    }

    // Called for inactive text as well: $IFDEF, $ELSE and $ENDIF must keep the stack balanced
    // there, and the directives below the !active test take effect only in text that counts.
    template <class C>
    void directive(const QString& body, C& conds, bool active, int pos, int row, int col) {
        const QString t = body.trimmed();
        QString name = t, arg;
        for (int j = 0; j < t.size(); ++j)
            if (t.at(j).isSpace()) {
                name = t.left(j);
                arg = t.mid(j + 1).trimmed();
                break;
            }
        const QString up = identUpper(name);
        // Only the first word of the argument is the symbol, so {$IFDEF X some note} tests X.
        const QString sym = identUpper(arg.section(QLatin1Char(' '), 0, 0));
        if (up == QLatin1String("IFDEF") || up == QLatin1String("IFNDEF")) {
            const bool def = d.defines.contains(sym);
            const bool v = up == QLatin1String("IFDEF") ? def : !def;
            // Within an inactive branch the new entry is inactive whatever its symbol says, and
            // because parentActive is false its $ELSE cannot switch it on.
            conds.push_back({active && v, active, v});
        } else if (up == QLatin1String("ELSE")) {
            if (conds.empty()) errAt(pos, row, col, QStringLiteral("{$IFDEF} olmadan {$ELSE}"));
            auto& c = conds.back();
            // An $IFDEF on an undefined symbol pushes active false, parentActive true, taken
            // false. Its $ELSE gives true && !false, so this branch counts, and then sets taken,
            // so a second $ELSE would be off.
            c.active = c.parentActive && !c.taken;
            c.taken = true;
        } else if (up == QLatin1String("ENDIF")) {
            if (conds.empty()) errAt(pos, row, col, QStringLiteral("{$IFDEF} olmadan {$ENDIF}"));
            conds.pop_back();
        } else if (!active) {
            return;
        } else if (up == QLatin1String("DEFINE")) {
            // Changes the engine's own set and acts on the text that follows. compileProgram puts
            // the set back when it is done.
            d.defines.insert(sym);
        } else if (up == QLatin1String("UNDEF")) {
            d.defines.remove(sym);
        } else if (up == QLatin1String("I") || up == QLatin1String("INCLUDE")) {
            errAt(pos, row, col, QStringLiteral("Betiklerde dosya ekleme yoktur."));
        } else if (d.engine->onDirective) {
            // Other directives go to the host with the spelling of the source. A false result
            // stops the compilation with the text the host put in e; with no handler set the
            // directive is ignored.
            QString e;
            if (!d.engine->onDirective(name, arg, e)) errAt(pos, row, col, e);
        }
    }

    // ---------------- token helpers

    const Tok& tok() const { return toks[k]; }
    // Looking beyond the end gives the End token.
    const Tok& peekTok(int n = 1) const { return toks[std::min(k + n, toks.size() - 1)]; }
    bool isSym(const char* s) const { return tok().t == Tok::Sym && tok().text == QLatin1String(s); }
    bool isKw(const char* s) const { return tok().t == Tok::Ident && tok().kw && tok().up == QLatin1String(s); }
    // Matches an identifier whether or not it is a keyword, which makes it the test for words that
    // are special only in their place. isKw wants a keyword.
    bool isWord(const char* s) const { return tok().t == Tok::Ident && tok().up == QLatin1String(s); }
    // Stays on the End token once it is reached. The cursor moves before the time limit is looked
    // at, so the error carries the position of the new token.
    void next() {
        if (k + 1 < toks.size()) ++k;
        if ((++advanced & 1023) == 0 && d.engine && d.engine->compileOverTime())
            err(QStringLiteral("Betik durduruldu: süre sınırı aşıldı."));
    }
    bool eatSym(const char* s) {
        if (!isSym(s)) return false;
        next();
        return true;
    }
    bool eatKw(const char* s) {
        if (!isKw(s)) return false;
        next();
        return true;
    }
    void needSym(const char* s) {
        if (!eatSym(s)) err(QStringLiteral("'%1' bekleniyordu").arg(QLatin1String(s)));
    }
    void needKw(const char* s) {
        if (!eatKw(s)) err(QStringLiteral("'%1' bekleniyordu").arg(QLatin1String(s)));
    }
    // Returns the spelling of the source for messages and declarations; tables are searched with
    // identUpper of it.
    QString ident() {
        if (tok().t != Tok::Ident || tok().kw) err(QStringLiteral("Tanımlayıcı bekleniyordu"));
        QString r = tok().text;
        next();
        return r;
    }
    // Counts one level for as long as it lives. The parse methods that can call themselves through
    // nested source hold one, so a long run of opening parentheses ends in an error and not in an
    // exhausted call stack. A new recursive method needs one too.
    struct Nest {
        Impl& c;
        explicit Nest(Impl& c_) : c(c_) {
            if (++c.depth > kMaxNesting) c.err(QStringLiteral("İç içe yapı çok derin"));
        }
        ~Nest() { --c.depth; }
    };
    // Gives the node the row and column of the token. Run-time errors without a place of their own
    // take it from the node, so the token chosen here decides where the user is pointed.
    template <class N>
    std::unique_ptr<N> mk(const Tok& at) {
        auto n = std::make_unique<N>();
        n->row = at.row;
        n->col = at.col;
        return n;
    }

    // ---------------- symbols

    const Symbol* lookup(const QString& up) const {
        // Searches from the inside out: handler variables, the routine's names, the program's
        // names, then the engine's. A script can therefore hide a host name by declaring its own.
        // Returns null for an unknown name; members reached through with are not found here but by
        // withMember.
        for (auto it = blockScopes.rbegin(); it != blockScopes.rend(); ++it) {
            auto f = it->constFind(up);
            if (f != it->constEnd()) return &*f;
        }
        if (locals) {
            auto f = locals->constFind(up);
            if (f != locals->constEnd()) return &*f;
        }
        if (p) {
            auto f = p->symbols.constFind(up);
            if (f != p->symbols.constEnd()) return &*f;
        }
        auto f = d.symbols.constFind(up);
        if (f != d.symbols.constEnd()) return &*f;
        return nullptr;
    }

    // The innermost table that exists, in the same order as lookup, so a name just declared is
    // also the first one found.
    QHash<QString, Symbol>& declScope() {
        if (!blockScopes.empty()) return blockScopes.back();
        if (locals) return *locals;
        if (p) return p->symbols;
        return d.symbols;
    }

    // Declaring a name twice in the same table is an error in a script, while hiding one from an
    // outer table is allowed. For host declarations, where p is null, the later one replaces the
    // earlier.
    void declare(const QString& name, Symbol s, const Tok& at) {
        const QString up = identUpper(name);
        auto& sc = declScope();
        if (sc.contains(up) && !(p == nullptr)) errAt(at.pos, at.row, at.col, QStringLiteral("Tanımlayıcı yeniden tanımlandı: '%1'").arg(name));
        sc[up] = std::move(s);
    }

    // a slot for a variable of the current level
    ExprP newSlot(const Type* t, Symbol& s) {
        // Fills in the kind, index and type of s and returns an expression for the slot, but does
        // not enter a name: that is left to the caller, and a with temporary never gets one.
        // nSlots and slotTypes must grow together, as the index of a slot is also the index of its
        // type.
        if (cur) {
            s.k = Symbol::LocalVar;
            s.index = cur->nSlots++;
            cur->slotTypes.push_back(t);
        } else if (p) {
            // A global exists from this moment on with its default value, so an initial value can
            // be written into globals while compiling. globalTypes runs parallel to globals.
            s.k = Symbol::GlobalVar;
            s.index = static_cast<int>(p->globals.size());
            try {
                p->globals.push_back(defaultValue(t));
            } catch (const RunError& r) {
                err(r.message); // the budget: a global too large to hold
            }
            p->globalTypes.push_back(t);
        } else {
            err(QStringLiteral("Değişken burada tanımlanamaz"));
        }
        s.type = t;
        return varExpr(s, tok());
    }

    // Chooses the node that reads and writes a variable. Script globals and host variables share
    // one node class and differ in the vector they index; the node keeps the address of the
    // vector, not of the element, because the vector may still grow.
    ExprP varExpr(const Symbol& s, const Tok& at) {
        switch (s.k) {
        case Symbol::LocalVar:
            // A var or out parameter stands for the caller's variable, so it needs a node that
            // goes through the reference.
            if (s.byRef) {
                auto v = mk<RefVar>(at);
                v->idx = s.index;
                v->type = s.type;
                return v;
            } else {
                auto v = mk<LocalVar>(at);
                v->idx = s.index;
                v->type = s.type;
                return v;
            }
        case Symbol::GlobalVar: {
            auto v = mk<GlobalVar>(at);
            v->g = &p->globals;
            v->idx = s.index;
            v->type = s.type;
            return v;
        }
        case Symbol::HostVar: {
            auto v = mk<GlobalVar>(at);
            v->g = &d.hostVars;
            v->idx = s.index;
            v->type = s.type;
            return v;
        }
        default: err(QStringLiteral("Değişken bekleniyordu"));
        }
    }

    // The value goes into the node, so a named constant leaves no lookup behind in the finished
    // tree.
    ExprP constExpr(const Value& v, const Type* t, const Tok& at) {
        auto c = mk<ConstExpr>(at);
        c->v = v;
        c->type = t;
        return c;
    }

    // ---------------- types

    Type* newType(TK kind, const QString& name) {
        // Each call makes a distinct type, and records, fixed arrays and enumerations are compared
        // by pointer. Two record types written with the same fields are therefore not assignable
        // to each other unless both use one declared name.
        auto t = std::make_unique<Type>();
        t->k = kind;
        t->name = name;
        Type* r = t.get();
        typeStore().push_back(std::move(t));
        return r;
    }

    const Type* namedType(const QString& name, bool forwardClass) {
        const QString up = identUpper(name);
        if (const Symbol* s = lookup(up); s && s->k == Symbol::TypeSym) return s->type;
        // Host headers may name a class before it is registered: the engine is asked for a class
        // of that name and its type is used. In a script an unknown type name is an error.
        if (forwardClass) {
            // a host header naming a class registered later
            ClassDesc* c = d.engine->addClass(name);
            return c->type;
        }
        err(QStringLiteral("Bilinmeyen tür: '%1'").arg(name));
    }

    // param is true only directly behind a parameter's colon, where array of T means an open array
    // and not a dynamic one. hostHeader allows class names that are not registered yet, and name
    // is what a type section is declaring, empty for a type written in place.
    const Type* parseType(bool param, bool hostHeader, const QString& name = {}) {
        Nest nest(*this);
        const Tok at = tok();
        if (eatKw("ARRAY")) {
            if (eatSym("[")) {
                std::vector<std::pair<qint64, qint64>> dims;
                do {
                    const qint64 lo = toInt(constValue());
                    needSym("..");
                    const qint64 hi = toInt(constValue());
                    // The difference must stay below 2 to the power 24, so a fixed array has at
                    // most 16777216 elements in one dimension. An upper bound under the lower one
                    // is refused, and so there is no empty fixed array.
                    if (hi < lo || hi - lo >= (1 << 24)) err(QStringLiteral("Geçersiz dizi sınırları"));
                    dims.push_back({lo, hi});
                } while (eatSym(","));
                needSym("]");
                needKw("OF");
                const Type* elem = parseType(false, hostHeader);
                // Built from the last dimension outwards. array[1..2, 0..4] of T makes an inner
                // array 0..4 of T and then an outer 1..2 of that, which is why a[i, j] and a[i][j]
                // reach the same element.
                for (auto it = dims.rbegin(); it != dims.rend(); ++it) {
                    Type* t = newType(TK::Array, name.isEmpty() ? QStringLiteral("array") : name);
                    t->lo = it->first;
                    t->hi = it->second;
                    t->elem = elem;
                    elem = t;
                }
                return elem;
            }
            needKw("OF");
            // One shared type of the engine; its elements can be of mixed types.
            if (eatKw("CONST")) return d.tConstArray;
            const Type* elem = parseType(false, hostHeader);
            Type* t = newType(param ? TK::OpenArray : TK::DynArray, name.isEmpty() ? QStringLiteral("array of ") + elem->name : name);
            t->elem = elem;
            return t;
        }
        if (eatKw("SET")) {
            needKw("OF");
            const Type* elem = parseType(false, hostHeader);
            if (!elem->ordinal()) err(QStringLiteral("Küme elemanı sıralı bir tür olmalı"));
            Type* t = newType(TK::Set, name.isEmpty() ? QStringLiteral("set of ") + elem->name : name);
            t->elem = elem;
            return t;
        }
        if (eatKw("RECORD")) {
            Type* t = newType(TK::Record, name.isEmpty() ? QStringLiteral("record") : name);
            while (!isKw("END")) {
                QStringList names;
                do names << ident();
                while (eatSym(","));
                needSym(":");
                const Type* ft = parseType(false, hostHeader);
                for (const QString& n : names) {
                    // Compared without regard to case, and against the names of the same list too,
                    // so in A, a: T the second is refused.
                    for (auto& f : t->fields)
                        if (identUpper(f.first) == identUpper(n)) err(QStringLiteral("Tanımlayıcı yeniden tanımlandı: '%1'").arg(n));
                    t->fields.push_back({n, ft});
                }
                // The semicolon behind the last field is optional.
                if (!eatSym(";")) break;
            }
            needKw("END");
            return t;
        }
        if (eatKw("PROCEDURE") || (isKw("FUNCTION") && (next(), true))) {
            // Either word has just been consumed and nothing since, so the token before the cursor
            // tells which it was.
            const bool isFunc = toks[k - 1].up == QLatin1String("FUNCTION");
            auto sig = std::make_shared<Signature>();
            if (eatSym("(")) parseParams(*sig, hostHeader);
            if (isFunc) {
                needSym(":");
                sig->result = parseType(false, hostHeader);
            }
            // The words of object are accepted and leave no trace in the type.
            if (eatKw("OF")) {
                if (!isWord("OBJECT")) err(QStringLiteral("'object' bekleniyordu"));
                next();
            }
            Type* t = newType(TK::Proc, name.isEmpty() ? QStringLiteral("procedure") : name);
            t->sig = sig;
            return t;
        }
        if (eatSym("(")) {
            Type* t = newType(TK::Enum, name.isEmpty() ? QStringLiteral("enum") : name);
            // The names count up from 0 and become constants in the scope around the type, not
            // inside it: (A, B, C) declares A = 0, B = 1 and C = 2 and gives the type lo 0 and hi
            // 2. Each constant has the enumeration as its type, so it does not mix with plain
            // integers.
            qint64 idx = 0;
            do {
                const Tok nt = tok();
                const QString n = ident();
                t->enumNames << n;
                Symbol s;
                s.k = Symbol::Const;
                s.value = Value::fromInt(idx++);
                s.type = t;
                declare(n, s, nt);
            } while (eatSym(","));
            needSym(")");
            t->lo = 0;
            t->hi = idx - 1;
            if (idx > 256) err(QStringLiteral("Sayım türü çok büyük"));
            return t;
        }
        if (eatSym("^")) {
            // The target type is parsed for its syntax and dropped; pointers share one type.
            parseType(false, hostHeader);
            return d.tPointer;
        }
        if (tok().t == Tok::Int || isSym("-")) {
            // a subrange: an integer type
            constValue();
            // Both bounds have to be constants, but they are not kept: a variable declared as
            // 1..10 is a plain integer.
            needSym("..");
            constValue();
            return d.tInteger;
        }
        if (eatKw("CLASS")) err(QStringLiteral("Betikte sınıf tanımlanamaz"));
        if (tok().t == Tok::Ident && !tok().kw) {
            const QString n = ident();
            // The length in string[20] must be a constant and is otherwise ignored, giving the
            // ordinary string type.
            if (identUpper(n) == QLatin1String("STRING") && eatSym("[")) {
                constValue();
                needSym("]");
            }
            const Type* t = namedType(n, hostHeader);
            // a subrange over enumeration constants
            if (isSym("..")) err(QStringLiteral("Alt aralık türü desteklenmiyor"));
            return t;
        }
        // Points at the token the type should have started with.
        errAt(at.pos, at.row, at.col, QStringLiteral("Tür bekleniyordu"));
    }

    // Expects the opening parenthesis to be consumed and consumes the closing one. Names before
    // one colon share mode, type and default, and each becomes a Param of its own, so a, b: T = 5
    // gives two parameters that can both be left out.
    void parseParams(Signature& sig, bool hostHeader) {
        if (eatSym(")")) return;
        do {
            Param::Mode mode = Param::ByValue;
            if (eatKw("VAR")) mode = Param::Var;
            else if (eatKw("CONST")) mode = Param::Const;
            else if (isWord("OUT") && peekTok().t == Tok::Ident) {
                // The word counts as a mode only when another identifier follows, so out: T still
                // declares a parameter called out.
                next();
                mode = Param::Out;
            }
            QStringList names;
            do names << ident();
            while (eatSym(","));
            // The type stays null for a var, const or out parameter written without one. Such a
            // parameter accepts arguments of different types, and routineDecl gives it a variant
            // slot. A parameter passed by value must name its type.
            const Type* t = nullptr;
            if (eatSym(":")) t = parseType(true, hostHeader);
            else if (mode == Param::ByValue) err(QStringLiteral("':' bekleniyordu"));
            bool hasDef = false;
            Value def;
            if (eatSym("=")) {
                hasDef = true;
                def = constValue();
            }
            for (const QString& n : names) {
                Param pr;
                pr.name = n;
                pr.type = t;
                pr.mode = mode;
                pr.hasDefault = hasDef;
                pr.def = def;
                sig.params.push_back(pr);
            }
        } while (eatSym(";"));
        needSym(")");
    }

    // Reads a heading for script routines and host headers alike. It stops before a word it does
    // not know, which leaves FORWARD and EXTERNAL for routineDecl to deal with. isCtor is set on
    // the way out.
    std::unique_ptr<Signature> routineHeading(bool hostHeader, bool& isCtor) {
        auto sig = std::make_unique<Signature>();
        isCtor = false;
        bool isFunc = false;
        if (eatKw("FUNCTION")) isFunc = true;
        else if (eatKw("PROCEDURE")) {
        } else if (eatKw("CONSTRUCTOR")) isCtor = true;
        else if (eatKw("CLASS")) {
            // A leading class is skipped and the rest read as an ordinary heading.
            return routineHeading(hostHeader, isCtor);
        } else err(QStringLiteral("'procedure' ya da 'function' bekleniyordu"));
        sig->name = ident();
        if (eatSym("(")) parseParams(*sig, hostHeader);
        if (isFunc) {
            needSym(":");
            sig->result = parseType(false, hostHeader);
        }
        // Optional, so a host header can be written without the final semicolon.
        eatSym(";");
        // directives
        for (;;) {
            if (isWord("OVERLOAD")) {
                sig->overload = true;
                next();
                eatSym(";");
            } else if (isWord("STDCALL") || isWord("CDECL") || isWord("REGISTER") || isWord("PASCAL") ||
                       isWord("SAFECALL") || isWord("VIRTUAL") || isWord("OVERRIDE") || isWord("DYNAMIC") ||
                       isWord("REINTRODUCE") || isWord("INLINE")) {
                // Calling conventions and the words for virtual methods are accepted and have no
                // effect; overload is the only one recorded.
                next();
                eatSym(";");
            } else break;
        }
        return sig;
    }

    // ---------------- constants

    Value constValue() {
        // Parses a full expression and evaluates it on the spot. The frame has no variables, which
        // is sufficient because an expression that reads one is not constant. An error while
        // evaluating is turned into a compile error at the current token.
        ExprP e = expression();
        if (!e->isConst()) err(QStringLiteral("Sabit ifade bekleniyordu"));
        Frame f{nullptr, nullptr, d.engine};
        try {
            return e->eval(f);
        } catch (RunError& r) {
            err(r.message);
        }
    }

    // ---------------- declarations

    void constSection() {
        // The section ends at the first token that cannot be a name, normally the keyword of the
        // next section. The other declaration sections end the same way.
        while (tok().t == Tok::Ident && !tok().kw) {
            const Tok at = tok();
            const QString n = ident();
            const Type* t = nullptr;
            if (eatSym(":")) t = parseType(false, false);
            needSym("=");
            Symbol s;
            // Arrays and records have a bracketed notation of their own, which expression() cannot
            // read; the type has to be known first to tell how many values belong there.
            if (t && (t->k == TK::Array || t->k == TK::Record)) {
                // a typed array constant: ( a, b, ... )
                s.k = Symbol::Const;
                s.type = t;
                s.value = typedConst(t);
            } else {
                ExprP e = expression();
                if (!e->isConst()) err(QStringLiteral("Sabit ifade bekleniyordu"));
                if (t && !compatible(t, e.get())) err(kMismatch);
                Frame f{nullptr, nullptr, d.engine};
                try {
                    // With a type given the value is converted while compiling and the constant
                    // has that type; without one it takes the type of its expression, so const K =
                    // 3 is an integer.
                    s.value = t ? coerce(e->eval(f), t) : e->eval(f);
                } catch (RunError& r) {
                    err(r.message);
                }
                s.k = Symbol::Const;
                s.type = t ? t : e->type;
            }
            declare(n, s, at);
            needSym(";");
        }
    }

    // Follows the shape of the type, calling itself for elements and fields. An array lists a
    // value for each index, separated by commas: array[1..3] needs exactly three, and index i goes
    // to items[i - 1]. Everything that is neither array nor record is a constant expression
    // converted to the type.
    Value typedConst(const Type* t) {
        if (t->k == TK::Array) {
            needSym("(");
            Value v = defaultValue(t);
            for (qint64 i = t->lo; i <= t->hi; ++i) {
                v.arr()->items[i - t->lo] = typedConst(t->elem);
                if (i < t->hi) needSym(",");
            }
            needSym(")");
            return v;
        }
        if (t->k == TK::Record) {
            needSym("(");
            Value v = defaultValue(t);
            // Record values are written as name: value, in whatever order; a field that is not
            // mentioned keeps the default from defaultValue.
            while (!isSym(")")) {
                const QString fname = identUpper(ident());
                needSym(":");
                bool found = false;
                for (size_t i = 0; i < t->fields.size(); ++i)
                    if (identUpper(t->fields[i].first) == fname) {
                        v.arr()->items[i] = typedConst(t->fields[i].second);
                        found = true;
                    }
                if (!found) err(QStringLiteral("Bilinmeyen alan: '%1'").arg(fname));
                if (!eatSym(";")) break;
            }
            needSym(")");
            return v;
        }
        return coerce(constValue(), t);
    }

    // Passes the declared name on, so a new type carries it in messages. When the text only names
    // an existing type, the same pointer is stored under the second name and the two stay fully
    // compatible. The name is entered after its text has been read, so a type cannot refer to
    // itself.
    void typeSection() {
        while (tok().t == Tok::Ident && !tok().kw) {
            const Tok at = tok();
            const QString n = ident();
            needSym("=");
            // A second type, as in type X = type Y, is accepted and changes nothing.
            eatKw("TYPE");
            const Type* t = parseType(false, p == nullptr, n);
            if (t->name != n && (t->k == TK::Integer || t->k == TK::Float || t->k == TK::String || t->k == TK::Class ||
                                 t->k == TK::Boolean || t->k == TK::Variant || t->k == TK::Char)) {
                // an alias keeps the type itself
            }
            Symbol s;
            s.k = Symbol::TypeSym;
            s.type = t;
            declare(n, s, at);
            needSym(";");
        }
    }

    void varSection() {
        while (tok().t == Tok::Ident && !tok().kw) {
            std::vector<Tok> ats;
            QStringList names;
            do {
                ats.push_back(tok());
                names << ident();
            } while (eatSym(","));
            needSym(":");
            const Type* t = parseType(false, false);
            Value init;
            bool hasInit = false;
            if (eatSym("=")) {
                // Evaluated and converted once, then copied to each name of the list.
                init = coerce(constValue(), t);
                hasInit = true;
            }
            for (int i = 0; i < names.size(); ++i) {
                // Host variables belong to the engine, which registers them by name and type name;
                // they take no slot of a program.
                if (!p) {
                    d.engine->addVariable(names[i], t->name);
                    continue;
                }
                Symbol s;
                newSlot(t, s);
                if (hasInit) {
                    if (cur) err(QStringLiteral("Yerel değişkene ilk değer verilemez"));
                    p->globals[s.index] = init;
                }
                declare(names[i], s, ats[i]);
            }
            needSym(";");
        }
    }

    // Accepts the sections in any order and as often as they come, and returns at the first token
    // that starts none of them. Inside a routine global is false, which rules out nested routines.
    void declarations(bool global) {
        for (;;) {
            if (eatKw("CONST")) constSection();
            else if (eatKw("TYPE")) typeSection();
            else if (eatKw("VAR")) varSection();
            else if (isKw("PROCEDURE") || isKw("FUNCTION")) {
                if (!global) err(QStringLiteral("İç içe yordam tanımlanamaz"));
                routineDecl();
            } else if (eatKw("USES")) {
                // Unit names are read and ignored; what a script can use is what the engine has
                // registered.
                do ident();
                while (eatSym(","));
                needSym(";");
            } else if (isKw("LABEL")) err(QStringLiteral("Etiketler desteklenmiyor"));
            else break;
        }
    }

    // Compares parameter types by pointer and their modes, and for the result only whether there
    // is one. Names and defaults do not count, so a body may name its parameters differently from
    // its forward declaration.
    bool sameSignature(const Signature& a, const Signature& b) const {
        if (a.params.size() != b.params.size() || (a.result == nullptr) != (b.result == nullptr)) return false;
        for (size_t i = 0; i < a.params.size(); ++i)
            if (a.params[i].type != b.params[i].type || a.params[i].mode != b.params[i].mode) return false;
        return true;
    }

    // First finds or creates the Routine, then compiles its body into it. The routine is entered
    // before the body is read, which is what lets it call itself.
    void routineDecl() {
        const Tok at = tok();
        bool isCtor = false;
        auto sig = routineHeading(false, isCtor);
        if (isCtor) err(QStringLiteral("Betikte sınıf tanımlanamaz"));
        if (isWord("EXTERNAL")) err(kExternal);
        const QString up = identUpper(sig->name);
        // The lookup creates an empty entry for a new name, and its kind None is what tells new
        // from taken below. Only the program's table is consulted, so a script may define a
        // routine with the name of a host one.
        Symbol& s = p->symbols[up];
        Routine* r = nullptr;
        if (s.k == Symbol::Func) {
            // A routine announced with forward is picked up again here, so calls compiled before
            // its body already point at the right object. One that has its body is not matched a
            // second time.
            for (const Routine* o : s.routines)
                if (!o->defined && sameSignature(o->sig, *sig)) r = const_cast<Routine*>(o);
            // Another routine of the same name is allowed only when both this heading and the
            // first one declared say overload.
            if (!r && !(sig->overload && s.routines.front()->sig.overload))
                errAt(at.pos, at.row, at.col, QStringLiteral("Tanımlayıcı yeniden tanımlandı: '%1'").arg(sig->name));
        } else if (s.k != Symbol::None) {
            errAt(at.pos, at.row, at.col, QStringLiteral("Tanımlayıcı yeniden tanımlandı: '%1'").arg(sig->name));
        }
        if (!r) {
            auto nr = std::make_unique<Routine>();
            nr->sig = *sig;
            nr->row = at.row;
            nr->col = at.col;
            r = nr.get();
            p->routines.push_back(std::move(nr));
            s.k = Symbol::Func;
            s.routines.push_back(r);
        }
        // Leaves the routine without a body; program() reports it at the end if none has followed.
        if (isWord("FORWARD")) {
            next();
            needSym(";");
            return;
        }
        // the body
        QHash<QString, Symbol> scope;
        // From here to the reset below cur and locals make newSlot and lookup work on this
        // routine.
        Routine* saved = cur;
        cur = r;
        locals = &scope;
        r->nSlots = 0;
        r->slotTypes.clear();
        // A function F(A, B: T) has Result in slot 0, A in 1 and B in 2, with firstParam 1 and its
        // own variables from 3 on. In a procedure there is no Result and firstParam is 0.
        if (r->sig.result) {
            Symbol res;
            res.k = Symbol::LocalVar;
            res.index = r->nSlots++;
            res.type = r->sig.result;
            r->slotTypes.push_back(r->sig.result);
            scope[QStringLiteral("RESULT")] = res;
        }
        r->firstParam = r->nSlots;
        for (const Param& pr : r->sig.params) {
            Symbol ps;
            ps.k = Symbol::LocalVar;
            ps.index = r->nSlots++;
            // A parameter without a type is handled as a variant inside the body.
            ps.type = pr.type ? pr.type : d.tVariant;
            // const is passed like a value here; just var and out refer to the caller's variable.
            ps.byRef = pr.mode == Param::Var || pr.mode == Param::Out;
            if (ps.byRef) r->hasRefParams = true;
            r->slotTypes.push_back(ps.type);
            const QString pu = identUpper(pr.name);
            // RESULT is already in the table of a function, so a parameter of that name is refused
            // as a duplicate.
            if (scope.contains(pu)) err(QStringLiteral("Tanımlayıcı yeniden tanımlandı: '%1'").arg(pr.name));
            scope[pu] = ps;
        }
        declarations(false);
        if (!isKw("BEGIN")) err(QStringLiteral("'begin' bekleniyordu"));
        r->body = compound();
        // Set only after the body has been compiled. A later heading with the same signature then
        // no longer counts as the completion of a forward declaration.
        r->defined = true;
        needSym(";");
        cur = saved;
        locals = nullptr;
    }

    // ---------------- statements

    StmtP compound() {
        const Tok at = tok();
        needKw("BEGIN");
        auto b = mk<Block>(at);
        statementList(b->list, [this] { return isKw("END"); });
        needKw("END");
        return b;
    }

    // Reads statements up to the token that stop recognises and leaves it for the caller. stop is
    // asked again after each statement, so the semicolon before the closing word is optional, and
    // empty statements add nothing to the list. When neither a semicolon nor the end of the block
    // follows, the message depends on whether the text has run out.
    template <class Stop>
    void statementList(std::vector<StmtP>& out, Stop stop) {
        for (;;) {
            if (stop()) return;
            if (eatSym(";")) continue;
            if (StmtP s = statement()) out.push_back(std::move(s));
            if (stop()) return;
            if (!eatSym(";")) {
                if (tok().t == Tok::End) err(QStringLiteral("'end' bekleniyordu"));
                err(QStringLiteral("';' bekleniyordu"));
            }
        }
    }

    // Keywords decide first, then intrinsic names, and what remains must be an assignment or a
    // call. Returns null for an empty statement, so callers must be ready for a branch or body
    // without a node.
    StmtP statement() {
        Nest nest(*this);
        const Tok at = tok();
        if (isKw("BEGIN")) return compound();
        if (eatKw("IF")) {
            auto s = mk<IfStmt>(at);
            s->cond = condition();
            needKw("THEN");
            // Allows if a then else b with an empty first branch. An else belongs to the nearest
            // if, because the inner statement is parsed completely, its own else included, before
            // the outer one looks for the word.
            if (!isKw("ELSE")) s->then = statement();
            if (eatKw("ELSE")) s->els = statement();
            return s;
        }
        if (eatKw("WHILE")) {
            auto s = mk<WhileStmt>(at);
            s->cond = condition();
            needKw("DO");
            s->body = statement();
            return s;
        }
        if (eatKw("REPEAT")) {
            auto s = mk<RepeatStmt>(at);
            auto b = mk<Block>(at);
            // The words repeat and until bracket a list themselves, so no begin is needed.
            statementList(b->list, [this] { return isKw("UNTIL"); });
            needKw("UNTIL");
            s->body = std::move(b);
            s->cond = condition();
            return s;
        }
        if (eatKw("FOR")) {
            auto s = mk<ForStmt>(at);
            const Tok vt = tok();
            const QString n = ident();
            // The loop variable is looked up as a plain name, so a member opened by with, an
            // element or a field cannot drive a loop.
            const Symbol* sym = lookup(identUpper(n));
            if (!sym) errAt(vt.pos, vt.row, vt.col, QStringLiteral("Bilinmeyen tanımlayıcı: '%1'").arg(n));
            if (sym->k != Symbol::LocalVar && sym->k != Symbol::GlobalVar && sym->k != Symbol::HostVar)
                errAt(vt.pos, vt.row, vt.col, QStringLiteral("Döngü değişkeni bekleniyordu"));
            // A variant passes because its value is known only when the loop runs.
            if (!sym->type->ordinal() && sym->type->k != TK::Variant)
                errAt(vt.pos, vt.row, vt.col, QStringLiteral("Döngü değişkeni sıralı bir tür olmalı"));
            if (sym->type->k == TK::Char) errAt(vt.pos, vt.row, vt.col, QStringLiteral("Karakter döngüsü desteklenmiyor"));
            s->var = varExpr(*sym, vt);
            needSym(":=");
            s->from = expression();
            if (eatKw("DOWNTO")) s->down = true;
            else needKw("TO");
            s->to = expression();
            // The limits are checked against the variable's type only after both are read, so the
            // error stands at the token behind the second one.
            if (!compatible(s->var->type, s->from.get()) || !compatible(s->var->type, s->to.get())) err(kMismatch);
            needKw("DO");
            s->body = statement();
            return s;
        }
        if (eatKw("CASE")) return caseStatement(at);
        if (eatKw("TRY")) return tryStatement(at);
        if (eatKw("RAISE")) {
            auto s = mk<RaiseStmt>(at);
            // raise followed by a token that ends a statement has no object and raises the
            // exception being handled again.
            if (!isSym(";") && !isKw("END") && !isKw("ELSE") && !isKw("EXCEPT") && !isKw("FINALLY") && !isKw("UNTIL"))
                s->obj = expression();
            return s;
        }
        if (eatKw("WITH")) return withStatement(at);
        if (isKw("GOTO")) err(QStringLiteral("goto desteklenmiyor"));
        // The word is left in place, since it belongs to the construct around this empty
        // statement.
        if (isSym(";") || isKw("END") || isKw("ELSE") || isKw("UNTIL") || isKw("EXCEPT") || isKw("FINALLY")) return nullptr;
        // intrinsic statements
        if (tok().t == Tok::Ident && !tok().kw) {
            const Symbol* sym = lookup(tok().up);
            // Intrinsic names are not reserved: a script's own declaration is found first by
            // lookup, and a member opened by with takes precedence through inWith. In both cases
            // the name falls through to the ordinary path below.
            if (sym && sym->k == Symbol::Intrinsic && !inWith(tok().up)) {
                // Null means that the intrinsic gives a value and is no statement; nothing has
                // been consumed then.
                if (StmtP s = intrinsicStatement(*sym, at)) return s;
            }
        }
        // An assignment and a call both begin with a designator, so it is parsed first and the
        // next token decides between them.
        ExprP target = designator(true);
        if (eatSym(":=")) {
            if (!target->assignable()) errAt(at.pos, at.row, at.col, QStringLiteral("Atama yapılamaz"));
            auto s = mk<AssignStmt>(at);
            s->t = target->type;
            const Tok vt = tok();
            s->value = expression();
            // Turns a bracketed list or a routine name into what the target needs. The token of
            // the value is kept so that a mismatch is reported there and not at the target.
            s->value = assignValue(target->type, std::move(s->value), vt);
            // Whether the value must be converted is settled once while compiling, so the
            // statement need not work it out at each run.
            s->convert = needsCoerce(target->type, s->value->type);
            s->variable = dynamic_cast<LocalVar*>(target.get()) || dynamic_cast<GlobalVar*>(target.get()) ||
                          dynamic_cast<RefVar*>(target.get());
            s->target = std::move(target);
            return s;
        }
        // The name of a routine is left uncalled only when it was written without parentheses and
        // needs arguments, so the message is about their number.
        if (dynamic_cast<RoutineName*>(target.get()))
            errAt(at.pos, at.row, at.col, QStringLiteral("Parametre sayısı hatalı: '%1'").arg(at.text));
        // Of the remaining expressions only those that call something may stand alone; a statement
        // such as x; does nothing and is refused.
        if (!dynamic_cast<CallExpr*>(target.get()) && !dynamic_cast<MethodExpr*>(target.get()) &&
            !dynamic_cast<CtorExpr*>(target.get()) && !dynamic_cast<DynMember*>(target.get()) &&
            !dynamic_cast<ProcCall*>(target.get())) {
            if (auto* pe = dynamic_cast<PropExpr*>(target.get()); pe && pe->type && pe->type->k == TK::Proc) {
                // calling an event property: Button1.OnClick(Self)
            } else {
                errAt(at.pos, at.row, at.col, QStringLiteral("Deyim bekleniyordu"));
            }
        }
        auto s = mk<ExprStmt>(at);
        s->e = std::move(target);
        return s;
    }

    // Makes the same test as withMember without building a node. The two must stay in step,
    // otherwise a name could mean the intrinsic at the start of a statement and the member inside
    // an expression.
    bool inWith(const QString& up) const {
        for (const WithScope& w : withs) {
            if (w.type->k == TK::Class && w.type->cls && (w.type->cls->findProp(up) || w.type->cls->findMethod(up))) return true;
            if (w.type->k == TK::Record)
                for (auto& f : w.type->fields)
                    if (identUpper(f.first) == up) return true;
        }
        return false;
    }

    // A variant, or an expression whose type is not known, passes here and is judged by its value
    // when it runs.
    ExprP condition() {
        const Tok at = tok();
        ExprP c = expression();
        if (c->type && c->type->k != TK::Boolean && c->type->k != TK::Variant)
            errAt(at.pos, at.row, at.col, QStringLiteral("Mantıksal ifade bekleniyordu"));
        return c;
    }

    // Tells whether an assignment has to convert at run time. Integer to integer needs nothing,
    // integer to float does, and a variant target takes the value as it is. Records and fixed
    // arrays go through coerce even when the types are identical.
    bool needsCoerce(const Type* to, const Type* from) const {
        if (!to || to->k == TK::Variant) return false;
        if (to == from && to->k != TK::Record && to->k != TK::Array) return false;
        if (from && to->k == from->k && (to->k == TK::Integer || to->k == TK::String || to->k == TK::Boolean ||
                                         to->k == TK::Float || to->k == TK::Char))
            return false;
        return true;
    }

    // Builds the statement for an intrinsic that gives no value. For the others it returns null
    // with the cursor untouched, so that the caller can parse the name as an expression.
    StmtP intrinsicStatement(const Symbol& sym, const Tok& at) {
        // Reads name(a) or name(a, b). Inc(x) leaves b null and Inc(x, 3) sets it, while
        // SetLength(s) fails for want of a comma. The first argument is written to, so it must be
        // an lvalue.
        auto simple = [&](Intr w, bool two, bool optionalSecond) -> StmtP {
            next();
            needSym("(");
            auto s = mk<IntrStmt>(at);
            s->which = w;
            s->a = designator(false);
            if (!s->a->lvalue()) err(QStringLiteral("Değişken bekleniyordu"));
            if (two && (!optionalSecond || isSym(","))) {
                needSym(",");
                s->b = expression();
            }
            needSym(")");
            return s;
        };
        switch (sym.intr) {
        case Intr::Inc:
        case Intr::Dec: {
            StmtP s = simple(sym.intr, true, true);
            auto* is = static_cast<IntrStmt*>(s.get());
            if (is->a->type && !is->a->type->ordinal() && is->a->type->k != TK::Variant) err(kMismatch);
            return s;
        }
        case Intr::SetLength: {
            StmtP s = simple(sym.intr, true, false);
            auto* is = static_cast<IntrStmt*>(s.get());
            // A fixed array has its size in its type and is therefore not accepted.
            if (is->a->type && is->a->type->k != TK::String && is->a->type->k != TK::DynArray && is->a->type->k != TK::Variant)
                err(kMismatch);
            return s;
        }
        case Intr::Include:
        case Intr::Exclude: return simple(sym.intr, true, false);
        case Intr::FreeAndNil: return simple(sym.intr, false, false);
        case Intr::Exit: {
            next();
            auto s = mk<FlowStmt>(at);
            s->flow = Flow::Exit;
            // The value is checked against the function's result type, which travels with the
            // statement for the conversion. In a procedure or at program level there is nothing to
            // return it to.
            if (eatSym("(")) {
                if (!cur || !cur->sig.result) err(QStringLiteral("Exit değeri yalnız fonksiyonda verilir"));
                s->value = expression();
                if (!compatible(cur->sig.result, s->value.get())) err(kMismatch);
                s->resultType = cur->sig.result;
                needSym(")");
            }
            return s;
        }
        case Intr::Break:
        case Intr::Continue: {
            next();
            auto s = mk<FlowStmt>(at);
            s->flow = sym.intr == Intr::Break ? Flow::Break : Flow::Continue;
            return s;
        }
        default: return nullptr;
        }
    }

    // The selector's type decides how the labels are read: as texts for a string, as whole numbers
    // for everything else. A variant selector falls in the second group, so its labels must be
    // ordinal values or single characters.
    StmtP caseStatement(const Tok& at) {
        auto s = mk<CaseStmt>(at);
        s->sel = expression();
        const Type* st = s->sel->type;
        s->text = st && (st->k == TK::String);
        if (st && !st->ordinal() && st->k != TK::String && st->k != TK::Variant) err(QStringLiteral("Sıralı tür ya da metin bekleniyordu"));
        needKw("OF");
        while (!isKw("ELSE") && !isKw("END")) {
            CaseStmt::Branch b;
            do {
                Value lo = constValue();
                // hi stays Empty for a single label. In 1, 3..5: the branch gets two ranges, the
                // value 1 alone and 3 to 5.
                Value hi;
                if (eatSym("..")) hi = constValue();
                if (s->text) {
                    lo = Value::fromStr(toStr(lo));
                    if (hi.k != VK::Empty) hi = Value::fromStr(toStr(hi));
                } else {
                    // Brings ordinal labels to integers so that they compare directly: 'A' becomes
                    // 65 and True becomes 1. A text of another length than one character is a
                    // mismatch.
                    auto ord = [&](const Value& v) {
                        if (v.k == VK::Str) {
                            if (v.s.size() != 1) err(kMismatch);
                            return Value::fromInt(v.s.at(0).unicode());
                        }
                        if (v.k == VK::Bool) return Value::fromInt(v.b);
                        if (v.k != VK::Int) err(kMismatch);
                        return v;
                    };
                    lo = ord(lo);
                    if (hi.k != VK::Empty) hi = ord(hi);
                }
                b.ranges.push_back({lo, hi});
            } while (eatSym(","));
            needSym(":");
            b.body = statement();
            s->branches.push_back(std::move(b));
            // Without a semicolon the branch must be the last one, followed by else or end.
            if (!eatSym(";")) break;
        }
        if (eatKw("ELSE")) {
            auto e = mk<Block>(tok());
            statementList(e->list, [this] { return isKw("END"); });
            s->els = std::move(e);
        }
        needKw("END");
        return s;
    }

    // Both forms begin alike, so the protected statements are read first and the word behind them
    // selects the node.
    StmtP tryStatement(const Tok& at) {
        auto body = mk<Block>(at);
        statementList(body->list, [this] { return isKw("EXCEPT") || isKw("FINALLY"); });
        if (eatKw("FINALLY")) {
            auto s = mk<TryFinally>(at);
            s->body = std::move(body);
            auto fin = mk<Block>(tok());
            statementList(fin->list, [this] { return isKw("END"); });
            needKw("END");
            s->fin = std::move(fin);
            return s;
        }
        needKw("EXCEPT");
        auto s = mk<TryExcept>(at);
        s->body = std::move(body);
        // An except part is either a series of on handlers, with an optional else for what they do
        // not take, or plain statements that handle every exception. Only its first word decides,
        // so on cannot follow an ordinary statement.
        if (isWord("ON")) {
            while (isWord("ON")) {
                next();
                TryExcept::Handler h;
                QString varName;
                Tok vt = tok();
                QString first = ident();
                QString clsName = first;
                // The first name is a variable only if a colon follows; in on T do it is already
                // the class.
                if (eatSym(":")) {
                    varName = first;
                    vt = tok();
                    clsName = ident();
                }
                const Type* t = namedType(clsName, false);
                if (t->k != TK::Class) err(QStringLiteral("Hata sınıfı bekleniyordu"));
                h.cls = t->cls;
                needKw("DO");
                if (!varName.isEmpty()) {
                    // The scope limits the variable to its own handler, so several handlers can
                    // use the same name with different classes. The slot itself belongs to the
                    // routine or the program and stays reserved after the scope is gone.
                    blockScopes.emplace_back();
                    Symbol vs;
                    h.var = newSlot(t, vs);
                    blockScopes.back()[identUpper(varName)] = vs;
                }
                h.body = statement();
                if (!varName.isEmpty()) blockScopes.pop_back();
                s->handlers.push_back(std::move(h));
                eatSym(";");
            }
            if (eatKw("ELSE")) {
                auto e = mk<Block>(tok());
                statementList(e->list, [this] { return isKw("END"); });
                s->all = std::move(e);
            }
        } else {
            auto e = mk<Block>(tok());
            statementList(e->list, [this] { return isKw("END"); });
            s->all = std::move(e);
        }
        needKw("END");
        return s;
    }

    // Each object is evaluated once into a hidden slot, and members found in the body read that
    // slot. Later changes to the variable in the heading therefore do not change which object the
    // body works on.
    StmtP withStatement(const Tok& at) {
        auto s = mk<WithStmt>(at);
        size_t pushed = 0;
        do {
            // Parsed before its own scope is pushed but after those of the objects to its left, so
            // in with a, b do the name b may be a member of a. Where both have a member of the
            // same name, b wins, as withMember searches backwards.
            ExprP src = expression();
            const Type* t = src->type;
            if (!t || (t->k != TK::Class && t->k != TK::Record)) err(QStringLiteral("Nesne ya da kayıt bekleniyordu"));
            Symbol tmp;
            ExprP slot = newSlot(t, tmp);
            Symbol copy = tmp;
            Tok where = at;
            // The symbol and position are captured by value: this function is called while the
            // body is parsed, when tmp of this pass no longer exists.
            withs.push_back({t, [this, copy, where] { return varExpr(copy, where); }});
            ++pushed;
            s->temps.push_back({std::move(slot), std::move(src)});
        } while (eatSym(","));
        needKw("DO");
        s->body = statement();
        // Removes just what this statement pushed; an enclosing with keeps its entries.
        withs.resize(withs.size() - pushed);
        return s;
    }

    // ---------------- types of expressions

    bool numeric(const Type* t) const { return t && (t->k == TK::Integer || t->k == TK::Float); }
    bool texty(const Type* t) const { return t && (t->k == TK::String || t->k == TK::Char); }
    // A type of null is treated like a variant throughout: nothing is known while compiling, and
    // the check is left to the run.
    bool variant(const Type* t) const { return !t || t->k == TK::Variant; }

    // whether a value of e may be assigned to a variable of type to
    bool compatible(const Type* to, Expr* e) {
        // Takes the expression and not just its type, because a constant text of one character
        // fits a Char and a bracketed list fits an array. Identical type pointers fit at once; the
        // switch deals with different types that may still go together.
        const Type* from = e->type;
        // The bare name of a routine that cannot be called without arguments is no value and does
        // not fit a variant either.
        if (variant(to) || variant(from)) return !dynamic_cast<RoutineName*>(e);
        if (to == from) return true;
        switch (to->k) {
        case TK::Integer: return from->k == TK::Integer;
        case TK::Float: return numeric(from);
        case TK::String: return texty(from);
        case TK::Char:
            if (from->k == TK::Char) return true;
            if (auto* c = dynamic_cast<ConstExpr*>(e); c && c->v.k == VK::Str && c->v.s.size() == 1) return true;
            return from->k == TK::String && false;
        case TK::Boolean: return from->k == TK::Boolean;
        case TK::Enum: return from == to;
        case TK::Set:
            if (from->k != TK::Set) return false;
            // A list without a known ordinal element type, such as [], fits each set. Enumeration
            // elements must come from the very same enumeration; for other kinds it is sufficient
            // that the kind agrees.
            return !from->elem || !to->elem || from->elem == to->elem || (from->elem->k == to->elem->k && from->elem->k != TK::Enum);
        case TK::Class:
            if (from->k == TK::Nil) return true;
            // An object fits a variable of its own class or of an ancestor, not the reverse; that
            // direction needs as or a cast.
            return from->k == TK::Class && from->cls && to->cls && from->cls->inherits(to->cls);
        case TK::Record:
        case TK::Array: return from == to;
        case TK::DynArray:
        case TK::OpenArray:
            if (from->k == TK::DynArray || from->k == TK::OpenArray || from->k == TK::Array)
                return !to->elem || !from->elem || from->elem == to->elem || variant(to->elem) ||
                       (from->elem->k == to->elem->k && from->elem->k != TK::Enum);
            // For a bracketed list each element is tested against the element type. A range such
            // as 1..5 makes sense in a set but not in an array, so it is refused.
            if (auto* se = dynamic_cast<SetExpr*>(e)) {
                for (auto& el : se->elems)
                    if (el.second || !compatible(to->elem, el.first.get())) return false;
                return true;
            }
            return false;
        case TK::ConstArray:
            return from->k == TK::DynArray || from->k == TK::OpenArray || from->k == TK::Array || from->k == TK::ConstArray ||
                   dynamic_cast<SetExpr*>(e) != nullptr;
        case TK::Proc: return from->k == TK::Proc || from->k == TK::Nil;
        case TK::Nil: return from->k == TK::Nil || from->k == TK::Class;
        default: return false;
        }
    }

    // prepares a value for a target of type to: array constructors, routine values
    ExprP assignValue(const Type* to, ExprP v, const Tok& at) {
        if (to && to->k == TK::Proc) {
            // Takes the first script routine whose number of parameters fits the procedural type;
            // native routines are passed over. This is how a handler is assigned to an event by
            // its name.
            if (auto* names = v->routineName()) {
                for (const Routine* r : *names)
                    if (!r->native && (!to->sig || r->sig.params.size() == to->sig->params.size())) {
                        auto pc = mk<ProcConst>(at);
                        pc->r = r;
                        pc->type = to;
                        return pc;
                    }
                errAt(at.pos, at.row, at.col, kMismatch);
            }
            if (v->type && v->type->k != TK::Proc && v->type->k != TK::Nil && !variant(v->type)) errAt(at.pos, at.row, at.col, kMismatch);
            return v;
        }
        // A bracketed list is parsed as a set, because at that point its target is unknown. Here
        // the target wants an array, so the same node is told to build one.
        if (to && (to->k == TK::DynArray || to->k == TK::OpenArray || to->k == TK::ConstArray))
            if (auto* se = dynamic_cast<SetExpr*>(v.get())) {
                se->asArray = true;
                se->type = to;
            }
        if (!compatible(to, v.get())) errAt(at.pos, at.row, at.col, kMismatch);
        return v;
    }

    // Gives the type of an operation, or null when the operator does not apply to the two
    // operands, which binary() reports as a mismatch.
    const Type* binaryType(Op op, const Type* a, const Type* b) {
        if (op == Op::Eq || op == Op::Ne || op == Op::Lt || op == Op::Gt || op == Op::Le || op == Op::Ge) {
            if (variant(a) || variant(b)) return d.tBoolean;
            if ((numeric(a) && numeric(b)) || (texty(a) && texty(b)) || (a->k == TK::Boolean && b->k == TK::Boolean) ||
                (a->k == TK::Enum && a == b) || (a->k == TK::Set && b->k == TK::Set))
                return d.tBoolean;
            if ((op == Op::Eq || op == Op::Ne) &&
                ((a->k == TK::Class || a->k == TK::Nil || a->k == TK::Proc) && (b->k == TK::Class || b->k == TK::Nil || b->k == TK::Proc)))
                return d.tBoolean;
            return nullptr;
        }
        if (op == Op::In) {
            if ((variant(a) || a->ordinal()) && (variant(b) || b->k == TK::Set)) return d.tBoolean;
            return nullptr;
        }
        // With a variant the result depends on the value, except for /, which gives a float in
        // each case.
        if (variant(a) || variant(b)) {
            if (op == Op::Div) return d.tFloat;
            return d.tVariant;
        }
        switch (op) {
        case Op::Add:
            if (texty(a) && texty(b)) return d.tString;
            [[fallthrough]];
        case Op::Sub:
        case Op::Mul:
            if (a->k == TK::Integer && b->k == TK::Integer) return d.tInteger;
            // Two integers were dealt with above, so at least one side is a float. A date keeps
            // its type when a number is added to or subtracted from it, so date + 1 is still a
            // date, while date * 2 is an ordinary float.
            if (numeric(a) && numeric(b)) return a->isDateTime && op != Op::Mul ? a : d.tFloat;
            // For sets these operators give a set again, with the type of the left operand.
            if (a->k == TK::Set && b->k == TK::Set) return a;
            return nullptr;
        case Op::Div: return numeric(a) && numeric(b) ? d.tFloat : nullptr;
        case Op::IDiv:
        case Op::Mod:
        case Op::Shl:
        case Op::Shr: return a->k == TK::Integer && b->k == TK::Integer ? d.tInteger : nullptr;
        case Op::And:
        case Op::Or:
        case Op::Xor:
            // The logical operators work on two Booleans or on two integers, not on a mixture.
            if (a->k == TK::Boolean && b->k == TK::Boolean) return d.tBoolean;
            if (a->k == TK::Integer && b->k == TK::Integer) return d.tInteger;
            return nullptr;
        default: return nullptr;
        }
    }

    ExprP fold(ExprP e) {
        // constant operands give a constant
        Frame f{nullptr, nullptr, d.engine};
        // Evaluates the finished node at once and puts a constant with the same type and position
        // in its place. This is what allows computed values in const sections, array bounds and
        // case labels.
        const Type* t = e->type;
        const int row = e->row, col = e->col;
        Value v;
        try {
            v = e->eval(f);
        } catch (RunError&) {
            // Keeps the node instead of failing the compilation, so code that is never reached
            // does not stop a script.
            return e; // fails when it runs, at its position
        }
        auto c = std::make_unique<ConstExpr>();
        c->row = row;
        c->col = col;
        c->v = v;
        c->type = t;
        return c;
    }

    // Checks the operand types, then returns a node or, for constant operands, its value. The
    // token is the operator, so both the mismatch and an error at run time point there.
    ExprP binary(Op op, ExprP a, ExprP b, const Tok& at) {
        const Type* t = binaryType(op, a->type, b->type);
        if (!t) errAt(at.pos, at.row, at.col, kMismatch);
        auto n = mk<BinExpr>(at);
        n->op = op;
        n->type = t;
        const bool c = a->isConst() && b->isConst();
        if (c && op == Op::Add) {
            // a chain of constant texts grows one text in place: linear in its length
            auto* x = dynamic_cast<ConstExpr*>(a.get());
            auto* y = dynamic_cast<ConstExpr*>(b.get());
            // In 'a' + 'b' + 'c' the left operand is already the constant built by the first step,
            // so it is extended and returned as the result. A sum longer than maxTextLength takes
            // the general way below.
            if (x && y && x->v.k == VK::Str && y->v.k == VK::Str &&
                x->v.s.size() + y->v.s.size() <= d.engine->maxTextLength) {
                try {
                    // Charges the added text to the engine's memory budget, two bytes a character,
                    // before the text grows. An exceeded budget becomes a compile error at the
                    // operator.
                    d.engine->grow(y->v.s.size() * qint64(sizeof(QChar)));
                } catch (const RunError& r) {
                    errAt(at.pos, at.row, at.col, r.message);
                }
                x->v.s.append(y->v.s);
                x->type = t;
                return a;
            }
        }
        n->a = std::move(a);
        n->b = std::move(b);
        // A membership test stays a node even when both sides are constant.
        if (c && op != Op::In) return fold(std::move(n));
        return n;
    }

    // ---------------- expressions

    ExprP expression() {
        // Comparisons bind weakest, then + - or xor in simpleExpr, then * / div mod and shl shr in
        // term. As and binds tighter than =, a = 1 and b = 2 is read as (a = (1 and b)) = 2, which
        // is why such conditions need parentheses.
        Nest nest(*this);
        ExprP a = simpleExpr();
        for (;;) {
            const Tok at = tok();
            Op op;
            if (eatSym("=")) op = Op::Eq;
            else if (eatSym("<>")) op = Op::Ne;
            else if (eatSym("<")) op = Op::Lt;
            else if (eatSym(">")) op = Op::Gt;
            else if (eatSym("<=")) op = Op::Le;
            else if (eatSym(">=")) op = Op::Ge;
            else if (eatKw("IN")) op = Op::In;
            else if (eatKw("IS")) {
                const Type* t = namedType(ident(), false);
                // The left side must be able to hold an object. With a variant that shows only
                // when the test runs.
                if (t->k != TK::Class || (a->type && a->type->k != TK::Class && !variant(a->type))) errAt(at.pos, at.row, at.col, kMismatch);
                auto n = mk<IsExpr>(at);
                n->a = std::move(a);
                n->cls = t->cls;
                n->type = d.tBoolean;
                a = std::move(n);
                continue;
            } else return a;
            ExprP b = simpleExpr();
            if (op == Op::In)
                if (auto* se = dynamic_cast<SetExpr*>(b.get()); se && a->type && !a->type->ordinal() && !variant(a->type))
                    errAt(at.pos, at.row, at.col, kMismatch);
            a = binary(op, std::move(a), std::move(b), at);
        }
    }

    // Loops instead of calling itself for the right side, so equal operators group from the left:
    // 10 - 3 - 2 is (10 - 3) - 2 = 5. The other two levels work the same way.
    ExprP simpleExpr() {
        ExprP a = term();
        for (;;) {
            const Tok at = tok();
            Op op;
            if (eatSym("+")) op = Op::Add;
            else if (eatSym("-")) op = Op::Sub;
            else if (eatKw("OR")) op = Op::Or;
            else if (eatKw("XOR")) op = Op::Xor;
            else return a;
            a = binary(op, std::move(a), term(), at);
        }
    }

    ExprP term() {
        ExprP a = factor();
        for (;;) {
            const Tok at = tok();
            Op op;
            if (eatSym("*")) op = Op::Mul;
            else if (eatSym("/")) op = Op::Div;
            else if (eatKw("DIV")) op = Op::IDiv;
            else if (eatKw("MOD")) op = Op::Mod;
            else if (eatKw("AND")) op = Op::And;
            else if (eatKw("SHL")) op = Op::Shl;
            else if (eatKw("SHR")) op = Op::Shr;
            else if (eatKw("AS")) {
                // Uses the node of is with isAs set and has the named class as its type. Members
                // can follow only behind parentheses, as in (x as T).Name, because a name after as
                // is not passed to postfix.
                const Type* t = namedType(ident(), false);
                if (t->k != TK::Class) errAt(at.pos, at.row, at.col, kMismatch);
                auto n = mk<IsExpr>(at);
                n->a = std::move(a);
                n->cls = t->cls;
                n->isAs = true;
                n->type = t;
                a = std::move(n);
                continue;
            } else return a;
            a = binary(op, std::move(a), factor(), at);
        }
    }

    // Signs and not apply to the next factor alone and so bind tighter than every binary operator:
    // not a = b is (not a) = b.
    ExprP factor() {
        Nest nest(*this);
        const Tok at = tok();
        if (eatKw("NOT")) {
            ExprP a = factor();
            if (a->type && a->type->k != TK::Boolean && a->type->k != TK::Integer && !variant(a->type)) errAt(at.pos, at.row, at.col, kMismatch);
            auto n = mk<UnExpr>(at);
            n->isNot = true;
            n->type = a->type;
            const bool c = a->isConst();
            n->a = std::move(a);
            return c ? fold(std::move(n)) : std::move(n);
        }
        if (eatSym("-")) {
            ExprP a = factor();
            if (a->type && !numeric(a->type) && !variant(a->type)) errAt(at.pos, at.row, at.col, kMismatch);
            auto n = mk<UnExpr>(at);
            n->type = a->type;
            // Asked before the operand is moved into the node. Folding makes -5 a constant like 5,
            // so that bounds such as -5..5 pass as constants.
            const bool c = a->isConst();
            n->a = std::move(a);
            return c ? fold(std::move(n)) : std::move(n);
        }
        if (eatSym("+")) {
            ExprP a = factor();
            if (a->type && !numeric(a->type) && !variant(a->type)) errAt(at.pos, at.row, at.col, kMismatch);
            return a;
        }
        if (tok().t == Tok::Int) {
            next();
            return constExpr(Value::fromInt(at.i), d.tInteger, at);
        }
        if (tok().t == Tok::Float) {
            next();
            return constExpr(Value::fromFloat(at.f), d.tFloat, at);
        }
        if (tok().t == Tok::Str) {
            next();
            // A literal of one character has the type Char, which fits both Char and String
            // targets; other lengths, the empty text included, are strings. Going through postfix
            // allows a literal to be indexed directly.
            return postfix(constExpr(Value::fromStr(at.text), at.text.size() == 1 ? d.tChar : d.tString, at), at);
        }
        if (eatKw("NIL")) return constExpr(Value::nil(), d.tNil, at);
        if (eatSym("(")) {
            ExprP e = expression();
            needSym(")");
            return postfix(std::move(e), at);
        }
        if (eatSym("[")) {
            // A bracketed list may turn out to be a set or an array. The first element gives a
            // provisional answer here, and the place where the list is used, an assignment or a
            // parameter, can still make it an array.
            auto s = mk<SetExpr>(at);
            const Type* elem = nullptr;
            bool allConst = true;
            if (!isSym("]")) {
                do {
                    ExprP a = expression();
                    ExprP b;
                    if (eatSym("..")) b = expression();
                    if (!elem) elem = a->type;
                    allConst = allConst && a->isConst() && (!b || b->isConst());
                    s->elems.push_back({std::move(a), std::move(b)});
                } while (eatSym(","));
            }
            needSym("]");
            Type* t = newType(TK::Set, QStringLiteral("set"));
            t->elem = elem && elem->ordinal() ? elem : nullptr;
            s->type = t;
            // Elements such as texts or floats cannot be in a set, so a list that starts with one
            // is an array from the outset.
            if (elem && !elem->ordinal() && !variant(elem)) s->asArray = true, s->type = d.tConstArray;
            return s;
        }
        if (eatSym("@")) {
            const Tok nt = tok();
            const QString n = ident();
            const Symbol* sym = lookup(identUpper(n));
            if (!sym || sym->k != Symbol::Func) errAt(nt.pos, nt.row, nt.col, QStringLiteral("Yordam bekleniyordu"));
            // @Name gives the routine itself even when it could be called without arguments, where
            // the bare name would be a call.
            auto r = mk<RoutineName>(nt);
            r->names = &sym->routines;
            r->type = d.tVariant;
            return r;
        }
        if (tok().t == Tok::Ident && !tok().kw) return designator(false);
        if (tok().t == Tok::End) err(QStringLiteral("İfade bekleniyordu, metnin sonu geldi"));
        err(QStringLiteral("İfade bekleniyordu"));
    }

    // ---------------- names, calls and members

    // arguments for a signature: count, types, var parameters, defaults
    bool argsMatch(const Signature& sig, std::vector<ExprP>& args, bool strict) {
        // Arguments may be fewer than the parameters if those left over have defaults: (A: T; B: T
        // = 1) takes one or two. With strict false the answer stops at this count, which choose()
        // uses to tell a wrong number from wrong types.
        const size_t n = args.size();
        if (n > sig.params.size()) return false;
        for (size_t i = n; i < sig.params.size(); ++i)
            if (!sig.params[i].hasDefault) return false;
        if (!strict) return true;
        for (size_t i = 0; i < n; ++i) {
            const Param& pr = sig.params[i];
            // The routine writes through such a parameter, so a constant or a computed value
            // cannot be passed.
            if ((pr.mode == Param::Var || pr.mode == Param::Out) && !args[i]->lvalue()) return false;
            if (!pr.type) continue;
            if (pr.type->k == TK::OpenArray || pr.type->k == TK::DynArray || pr.type->k == TK::ConstArray) {
                if (auto* se = dynamic_cast<SetExpr*>(args[i].get())) {
                    Type tmp = *pr.type;
                    // Each element has to fit the parameter's element type, except for array of
                    // const, which takes mixed elements. Ranges are refused in both cases.
                    for (auto& el : se->elems)
                        if (el.second || (pr.type->k != TK::ConstArray && !compatible(pr.type->elem, el.first.get()))) return false;
                    continue;
                }
            }
            // No conversion is possible where the routine works on the caller's variable itself.
            // An integer variable therefore does not go to a float var parameter, although its
            // value could be assigned to one.
            if (pr.mode == Param::Var && pr.type->k != TK::Variant && args[i]->type && args[i]->type->k != TK::Variant) {
                // a var parameter takes its own type only (Integer kinds alike)
                if (args[i]->type->k != pr.type->k) return false;
                continue;
            }
            if (!compatible(pr.type, args[i].get())) return false;
        }
        return true;
    }

    // Produces one expression for each parameter, with defaults filled in for those not given. The
    // expressions are moved out, so args is used up afterwards, and argsMatch must have accepted
    // them before. The stored parameter pointers lead into sig, which has to live as long as the
    // tree.
    Args bindArgs(const Signature& sig, std::vector<ExprP>& args) {
        Args a;
        for (size_t i = 0; i < sig.params.size(); ++i) {
            const Param& pr = sig.params[i];
            if (i < args.size()) {
                ExprP e = std::move(args[i]);
                if (pr.type && (pr.type->k == TK::OpenArray || pr.type->k == TK::DynArray || pr.type->k == TK::ConstArray))
                    if (auto* se = dynamic_cast<SetExpr*>(e.get())) se->asArray = true;
                if (pr.type && pr.type->k == TK::Proc) e = assignValue(pr.type, std::move(e), tok());
                a.exprs.push_back(std::move(e));
            } else {
                a.exprs.push_back(constExpr(pr.def, pr.type, tok()));
            }
            a.params.push_back(&pr);
        }
        return a;
    }

    // Without a parenthesis the list is simply empty, so F and F() look alike in the result; a
    // caller that needs the difference must look at the token first.
    std::vector<ExprP> callArgs() {
        std::vector<ExprP> args;
        if (eatSym("(")) {
            if (!eatSym(")")) {
                do args.push_back(expression());
                while (eatSym(","));
                needSym(")");
            }
        }
        return args;
    }

    // Takes the first candidate that fits, in the order of declaration, and does not search for a
    // closer one. As an integer argument also fits a float parameter, an overload for integers has
    // to be declared before the one for floats to be chosen. If none fits, the second pass decides
    // which of the two errors is reported.
    template <class Sigs>
    const typename Sigs::value_type* choose(const Sigs& list, std::vector<ExprP>& args, const Tok& at, const QString& name,
                                            std::function<const Signature&(const typename Sigs::value_type&)> sigOf) {
        for (const auto& c : list)
            if (argsMatch(sigOf(c), args, true)) return &c;
        for (const auto& c : list)
            if (argsMatch(sigOf(c), args, false)) errAt(at.pos, at.row, at.col, kMismatch);
        errAt(at.pos, at.row, at.col, QStringLiteral("Parametre sayısı hatalı: '%1'").arg(name));
    }

    ExprP callRoutine(const Symbol& sym, const Tok& at, bool stmtContext) {
        const bool hasParen = isSym("(");
        std::vector<ExprP> args = callArgs();
        // A bare name is a call if some overload can do without arguments. Otherwise it stands for
        // the routine itself, which an event assignment can use and a statement reports as a wrong
        // number of arguments.
        if (!hasParen) {
            bool zero = false;
            for (const Routine* r : sym.routines)
                if (argsMatch(r->sig, args, false)) zero = true;
            if (!zero) {
                auto rn = mk<RoutineName>(at);
                rn->names = &sym.routines;
                rn->type = d.tVariant;
                return rn;
            }
        }
        Q_UNUSED(stmtContext);
        const Routine* const* r = choose(sym.routines, args, at, at.text,
                                         std::function<const Signature&(const Routine* const&)>(
                                             [](const Routine* const& x) -> const Signature& { return x->sig; }));
        auto c = mk<CallExpr>(at);
        c->r = *r;
        c->args = bindArgs((*r)->sig, args);
        // Stays null for a procedure, whose call has no value.
        c->type = (*r)->sig.result ? (*r)->sig.result : nullptr;
        // A call written without parentheses may still be meant as the routine's name in an event
        // assignment, so the candidates are kept with it.
        if (!hasParen) c->names = &sym.routines;
        if (!c->type) c->type = nullptr;
        return c;
    }

    // Expects the intrinsic's name to be consumed and the parenthesis to come next. The type of
    // the single argument is checked for each intrinsic.
    ExprP intrinsicExpr(const Symbol& sym, const Tok& at) {
        needSym("(");
        auto n = mk<IntrExpr>(at);
        n->which = sym.intr;
        // High/Low of a type name
        if ((sym.intr == Intr::High || sym.intr == Intr::Low) && tok().t == Tok::Ident) {
            // A type name has to be recognised before expression() is tried, which would reject
            // it. For an enumeration (A, B, C) High gives 2 and for array[1..5] it gives 5; for
            // integers the limits are those of 64 bits.
            const Symbol* ts = lookup(tok().up);
            if (ts && ts->k == Symbol::TypeSym) {
                next();
                needSym(")");
                const Type* t = ts->type;
                const bool high = sym.intr == Intr::High;
                if (t->k == TK::Enum || t->k == TK::Array)
                    return constExpr(Value::fromInt(high ? t->hi : t->lo), t->k == TK::Enum ? t : d.tInteger, at);
                if (t->k == TK::Integer)
                    return constExpr(Value::fromInt(high ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min()), t, at);
                if (t->k == TK::Boolean) return constExpr(Value::fromBool(high), t, at);
                err(kMismatch);
            }
        }
        n->a = expression();
        needSym(")");
        const Type* at_ = n->a->type;
        switch (sym.intr) {
        case Intr::Length:
            if (at_ && !texty(at_) && at_->k != TK::DynArray && at_->k != TK::OpenArray && at_->k != TK::Array &&
                at_->k != TK::ConstArray && !variant(at_))
                err(kMismatch);
            n->type = d.tInteger;
            break;
        case Intr::High:
        case Intr::Low:
            // The bounds of a fixed array are part of its type, so the answer is a constant and
            // the argument is dropped without being evaluated.
            if (at_ && at_->k == TK::Array)
                return constExpr(Value::fromInt(sym.intr == Intr::High ? at_->hi : at_->lo), d.tInteger, at);
            n->type = d.tInteger;
            break;
        case Intr::Ord:
            if (at_ && !at_->ordinal() && !variant(at_) && at_->k != TK::String) err(kMismatch);
            n->type = d.tInteger;
            break;
        case Intr::Chr:
            if (at_ && at_->k != TK::Integer && !variant(at_)) err(kMismatch);
            n->type = d.tChar;
            break;
        case Intr::Succ:
        case Intr::Pred:
            if (at_ && !at_->ordinal() && !variant(at_)) err(kMismatch);
            // The result keeps the type of the argument, so the successor of an enumeration
            // constant can be assigned to a variable of the same enumeration.
            n->type = at_;
            break;
        case Intr::Assigned: n->type = d.tBoolean; break;
        default: err(QStringLiteral("Bu yordam burada kullanılamaz: '%1'").arg(at.text));
        }
        // With a constant argument the result is a constant as well, so Ord('A') can stand in a
        // const section. Assigned is left for the run.
        const bool c = n->a->isConst() && sym.intr != Intr::Assigned;
        ExprP r = std::move(n);
        return c ? fold(std::move(r)) : std::move(r);
    }

    // Searches the open with statements from the innermost outwards and builds the access through
    // the hidden slot. Null tells designator to go on with the ordinary lookup.
    ExprP withMember(const QString& up, const Tok& at) {
        for (auto it = withs.rbegin(); it != withs.rend(); ++it) {
            const Type* t = it->type;
            if (t->k == TK::Class && t->cls && (t->cls->findProp(up) || t->cls->findMethod(up))) return member(it->make(), at.text, at);
            if (t->k == TK::Record)
                for (auto& f : t->fields)
                    if (identUpper(f.first) == up) return member(it->make(), at.text, at);
        }
        return nullptr;
    }

    // Resolves a name and everything attached to it. Members opened by with come before local and
    // global names, and the kind of the symbol then selects the node. Arguments in parentheses are
    // read by the branch concerned; points, brackets and further calls are left to postfix.
    ExprP designator(bool stmtContext) {
        const Tok at = tok();
        const QString name = ident();
        const QString up = identUpper(name);
        ExprP e;
        if (ExprP w = withMember(up, at)) e = std::move(w);
        else {
            const Symbol* sym = lookup(up);
            // the function's own name as an assignment target is its Result
            if (cur && cur->sig.result && up == identUpper(cur->sig.name) && isSym(":=") && locals) {
                // Inside function F, F := x sets the result. Without the := the name keeps its
                // ordinary meaning, so F on the right side is a recursive call.
                sym = &locals->constFind(QStringLiteral("RESULT")).value();
            }
            if (!sym) errAt(at.pos, at.row, at.col, QStringLiteral("Bilinmeyen tanımlayıcı: '%1'").arg(name));
            switch (sym->k) {
            case Symbol::LocalVar:
            case Symbol::GlobalVar:
            case Symbol::HostVar: e = varExpr(*sym, at); break;
            case Symbol::Const: e = constExpr(sym->value, sym->type, at); break;
            case Symbol::Func: e = callRoutine(*sym, at, stmtContext); break;
            case Symbol::Intrinsic:
                // These do their work as statements and have no value. They arrive here when one
                // stands inside an expression.
                if (sym->intr == Intr::Exit || sym->intr == Intr::Break || sym->intr == Intr::Continue ||
                    sym->intr == Intr::Inc || sym->intr == Intr::Dec || sym->intr == Intr::SetLength ||
                    sym->intr == Intr::Include || sym->intr == Intr::Exclude || sym->intr == Intr::FreeAndNil)
                    errAt(at.pos, at.row, at.col, QStringLiteral("Bu yordam değer vermez: '%1'").arg(name));
                e = intrinsicExpr(*sym, at);
                break;
            case Symbol::TypeSym: {
                // A type name has two uses in an expression: T(x) converts x, and T.Create(...)
                // builds an object when T is a class.
                const Type* t = sym->type;
                if (eatSym("(")) {
                    // a cast
                    auto c = mk<CastExpr>(at);
                    c->a = expression();
                    needSym(")");
                    c->type = t;
                    // Only an object, nil or a variant can be viewed as a class; for other targets
                    // the conversion is judged when it runs.
                    if (t->k == TK::Class && c->a->type && c->a->type->k != TK::Class && c->a->type->k != TK::Nil &&
                        !variant(c->a->type))
                        errAt(at.pos, at.row, at.col, kMismatch);
                    e = std::move(c);
                } else if (t->k == TK::Class && isSym(".")) {
                    next();
                    const Tok mt = tok();
                    const QString mname = ident();
                    const auto* ms = t->cls->findMethod(identUpper(mname));
                    std::vector<ExprP> args = callArgs();
                    if (!ms) errAt(mt.pos, mt.row, mt.col, QStringLiteral("Bilinmeyen üye: %1.%2").arg(t->name, mname));
                    // Behind a class name only methods marked as constructors can be called, and
                    // the overload is chosen among these alone.
                    std::vector<const MethodDef*> ctors;
                    for (const MethodDef& m : *ms)
                        if (m.ctor) ctors.push_back(&m);
                    if (ctors.empty()) errAt(mt.pos, mt.row, mt.col, QStringLiteral("Kurucu değil: %1.%2").arg(t->name, mname));
                    const MethodDef* const* m = choose(ctors, args, mt, mname,
                                                       std::function<const Signature&(const MethodDef* const&)>(
                                                           [](const MethodDef* const& x) -> const Signature& { return x->sig; }));
                    auto c = mk<CtorExpr>(mt);
                    c->cls = t->cls;
                    c->m = *m;
                    c->args = bindArgs((*m)->sig, args);
                    c->type = t;
                    e = std::move(c);
                } else {
                    errAt(at.pos, at.row, at.col, QStringLiteral("Tür adı burada kullanılamaz: '%1'").arg(name));
                }
                break;
            }
            default: errAt(at.pos, at.row, at.col, QStringLiteral("Bilinmeyen tanımlayıcı: '%1'").arg(name));
            }
        }
        return postfix(std::move(e), at);
    }

    // Applies member access, indexing and calls from left to right for as long as they follow,
    // each step wrapping what has been built so far: in a.b[2].c the field c is looked up in the
    // type of a.b[2].
    ExprP postfix(ExprP e, const Tok&) {
        for (;;) {
            const Tok at = tok();
            if (isSym(".")) {
                next();
                e = member(std::move(e), tok());
            } else if (eatSym("[")) {
                // Each comma indexes the previous result once more, which makes a[i, j] equal to
                // a[i][j].
                do e = index(std::move(e), at);
                while (eatSym(","));
                needSym("]");
            } else if (eatSym("^")) {
            } else if (isSym("(") && e->type && e->type->k == TK::Proc) {
                // A parenthesis calls the value only if its type is procedural; in other cases it
                // is left to the caller. With a signature the arguments are checked and completed
                // with defaults.
                auto pc = mk<ProcCall>(at);
                std::vector<ExprP> args = callArgs();
                if (e->type->sig) {
                    if (!argsMatch(*e->type->sig, args, true)) errAt(at.pos, at.row, at.col, kMismatch);
                    pc->args = bindArgs(*e->type->sig, args);
                    pc->type = e->type->sig->result;
                } else {
                    // The procedural type has no signature, so the arguments are passed on as they
                    // are, with a null parameter for each.
                    for (auto& a : args) {
                        pc->args.exprs.push_back(std::move(a));
                        pc->args.params.push_back(nullptr);
                    }
                }
                pc->proc = std::move(e);
                e = std::move(pc);
            } else return e;
        }
    }

    // Handles one index; postfix has consumed the opening bracket and also reads the closing one.
    ExprP index(ExprP base, const Tok& at) {
        const Type* t = base->type;
        if (t && t->k == TK::Class) {
            // the default property
            const ClassDesc* c = t->cls;
            const PropDef* p = nullptr;
            // The nearest class with a default property wins, so a descendant can replace the one
            // it inherits.
            for (const ClassDesc* x = c; x && !p; x = x->parent)
                if (!x->defaultProp.isEmpty()) p = x->findProp(x->defaultProp);
            if (!p) errAt(at.pos, at.row, at.col, QStringLiteral("Varsayılan özelliği yok: %1").arg(t->name));
            std::vector<ExprP> args;
            // Takes as many indexes as the property declares. A comma beyond that is left for
            // postfix, which then applies it to the property's value.
            args.push_back(expression());
            while (args.size() < p->index.size() && eatSym(",")) args.push_back(expression());
            return propExpr(std::move(base), p, args, at);
        }
        auto n = mk<IndexExpr>(at);
        n->index = expression();
        if (n->index->type && !n->index->type->ordinal() && !variant(n->index->type)) errAt(at.pos, at.row, at.col, kMismatch);
        // Whether a variant can be indexed at all is known only at run time.
        if (!t || t->k == TK::Variant) {
            n->kind = IndexExpr::Dyn;
            n->type = d.tVariant;
        } else if (texty(t)) {
            n->kind = IndexExpr::Str;
            n->type = d.tChar;
        } else if (t->k == TK::Array || t->k == TK::DynArray || t->k == TK::OpenArray || t->k == TK::ConstArray) {
            n->kind = IndexExpr::Arr;
            n->type = t->elem ? t->elem : d.tVariant;
            // With array[1..5] the constant index 6 is reported while compiling; an index that is
            // computed has to wait for the run.
            if (t->k == TK::Array && n->index->isConst()) {
                const qint64 i = static_cast<ConstExpr*>(n->index.get())->v.k == VK::Int ? static_cast<ConstExpr*>(n->index.get())->v.i : 0;
                if (i < t->lo || i > t->hi) errAt(at.pos, at.row, at.col, QStringLiteral("Dizi sınırı aşıldı: %1").arg(i));
            }
        } else {
            errAt(at.pos, at.row, at.col, QStringLiteral("Dizi bekleniyordu"));
        }
        n->base = std::move(base);
        return n;
    }

    // Wraps the index parameters in a temporary signature so that argsMatch applies the same rules
    // to them as to the arguments of a call.
    ExprP propExpr(ExprP obj, const PropDef* p, std::vector<ExprP>& args, const Tok& at) {
        if (args.size() != p->index.size()) errAt(at.pos, at.row, at.col, QStringLiteral("Parametre sayısı hatalı: '%1'").arg(p->name));
        Signature s;
        s.params = p->index;
        if (!argsMatch(s, args, true)) errAt(at.pos, at.row, at.col, kMismatch);
        auto pe = mk<PropExpr>(at);
        pe->obj = std::move(obj);
        pe->prop = p;
        for (size_t i = 0; i < args.size(); ++i) {
            pe->index.exprs.push_back(std::move(args[i]));
            // Points into the property's own list and not into the temporary signature, which ends
            // with this method.
            pe->index.params.push_back(&p->index[i]);
        }
        pe->type = p->type;
        return pe;
    }

    ExprP member(ExprP obj, const Tok& at) { return member(std::move(obj), ident(), at); }

    // The type of the object decides: a record field is resolved to its position, a class member
    // to its property or method, and anything on a variant is looked up by name when it runs.
    ExprP member(ExprP obj, const QString& name, const Tok& at) {
        const QString up = identUpper(name);
        const Type* t = obj->type;
        if (t && t->k == TK::Record) {
            for (size_t i = 0; i < t->fields.size(); ++i)
                if (identUpper(t->fields[i].first) == up) {
                    auto f = mk<FieldExpr>(at);
                    f->base = std::move(obj);
                    f->idx = static_cast<int>(i);
                    f->type = t->fields[i].second;
                    return f;
                }
            errAt(at.pos, at.row, at.col, QStringLiteral("Bilinmeyen alan: '%1'").arg(name));
        }
        if (t && t->k == TK::Class) {
            const ClassDesc* c = t->cls;
            // Properties are tried before methods, so a property hides a method of the same name.
            if (const PropDef* p = c->findProp(up)) {
                std::vector<ExprP> args;
                // An indexed property cannot be used without its brackets.
                if (!p->index.empty()) {
                    needSym("[");
                    do args.push_back(expression());
                    while (eatSym(","));
                    needSym("]");
                }
                return propExpr(std::move(obj), p, args, at);
            }
            if (const auto* ms = c->findMethod(up)) {
                std::vector<ExprP> args = callArgs();
                const MethodDef* const* m = nullptr;
                // Only methods that have a function to call on an object take part in the choice;
                // a class name followed by a constructor goes through designator instead.
                std::vector<const MethodDef*> cands;
                for (const MethodDef& x : *ms)
                    if (x.fn) cands.push_back(&x);
                if (cands.empty()) errAt(at.pos, at.row, at.col, QStringLiteral("Bilinmeyen üye: %1.%2").arg(t->name, name));
                m = choose(cands, args, at, name,
                           std::function<const Signature&(const MethodDef* const&)>(
                               [](const MethodDef* const& x) -> const Signature& { return x->sig; }));
                auto me = mk<MethodExpr>(at);
                me->obj = std::move(obj);
                me->m = *m;
                me->args = bindArgs((*m)->sig, args);
                me->type = (*m)->sig.result;
                return me;
            }
            errAt(at.pos, at.row, at.col, QStringLiteral("Bilinmeyen üye: %1.%2").arg(t->name, name));
        }
        if (!t || t->k == TK::Variant) {
            // Nothing can be checked here, so the name is kept in both spellings together with the
            // arguments, if there are some.
            auto dm = mk<DynMember>(at);
            dm->obj = std::move(obj);
            dm->name = name;
            dm->upper = up;
            dm->args = callArgs();
            dm->type = d.tVariant;
            return dm;
        }
        errAt(at.pos, at.row, at.col, QStringLiteral("Nesne bekleniyordu: '%1'").arg(name));
    }

    // ---------------- the program

    void program() {
        // The heading is optional. A body is optional too: a text of declarations alone is
        // accepted, with or without a closing end.
        if (eatKw("PROGRAM")) {
            ident();
            needSym(";");
        }
        if (isKw("UNIT")) err(QStringLiteral("Birim (unit) desteklenmiyor"));
        declarations(true);
        // By now each forward declaration must have received its body. The error carries the
        // position of the heading that announced the routine.
        for (auto& rt : p->routines)
            if (!rt->defined) errAt(0, rt->row, rt->col, QStringLiteral("Tanımı yapılmamış yordam: '%1'").arg(rt->sig.name));
        if (isKw("BEGIN")) {
            p->main = compound();
            if (!eatSym(".")) err(QStringLiteral("'.' bekleniyordu"));
        } else if (eatKw("END")) {
            needSym(".");
        } else if (tok().t != Tok::End) {
            err(QStringLiteral("'begin' bekleniyordu"));
        }
        if (tok().t != Tok::End) err(QStringLiteral("Programın sonundan sonra metin var"));
    }
};

// Reads the source into the program given to the constructor, which therefore must not be null
// here. An error leaves as CompileError, with the program built only in part.
void Compiler::compileProgram(const QString& src) {
    Impl c(d_, p_);
    const QSet<QString> defs = d_.defines;
    // The destructor puts the defined symbols back also when an error is thrown, so a $DEFINE in
    // one script has no effect on the next.
    struct Restore {
        Engine::Impl& d;
        QSet<QString> defs;
        ~Restore() { d.defines = defs; }
    } restore{d_, defs};
    c.lex(src);
    c.program();
}

// Reads the heading of a native routine or method. With no program the types it creates belong to
// the engine, and class names that are not registered yet are accepted.
std::unique_ptr<Signature> Compiler::parseHeader(const QString& header) {
    Impl c(d_, nullptr);
    try {
        c.lex(header);
        bool ctor = false;
        auto s = c.routineHeading(true, ctor);
        return s;
    } catch (const CompileError& e) {
        // A wrong header is a mistake in the host program, so by default it ends the process
        // through qFatal with the header in the message. With fatal off it becomes a ScriptError
        // that the caller can handle.
        if (!fatal) throw ScriptError(e.message, e.row, e.col);
        qFatal("script header '%s': %s", qPrintable(header), qPrintable(e.message));
    }
}

// Reads property Name[Index: T]: R; default, where the index part and the last word are optional.
// Names before one colon share a type, and each becomes an index parameter passed by value.
// isDefault is set only when the text was read without error.
PropDef Compiler::parseProperty(const QString& header, bool& isDefault) {
    Impl c(d_, nullptr);
    try {
        c.lex(header);
        c.needKw("PROPERTY");
        PropDef p;
        p.name = c.ident();
        if (c.eatSym("[")) {
            Signature s;
            do {
                QStringList names;
                c.eatKw("CONST");
                do names << c.ident();
                while (c.eatSym(","));
                c.needSym(":");
                const Type* t = c.parseType(true, true);
                for (const QString& n : names) {
                    Param pr;
                    pr.name = n;
                    pr.type = t;
                    p.index.push_back(pr);
                }
            } while (c.eatSym(";"));
            c.needSym("]");
        }
        c.needSym(":");
        p.type = c.parseType(false, true);
        c.eatSym(";");
        isDefault = c.isWord("DEFAULT");
        return p;
    } catch (const CompileError& e) {
        if (!fatal) throw ScriptError(e.message, e.row, e.col);
        qFatal("script property '%s': %s", qPrintable(header), qPrintable(e.message));
    }
}

// Reads type, const and var sections into the engine's own tables, because the compiler has no
// program here. Routines are not accepted in this text, so one leaves a token over and is
// reported.
void Compiler::parseHostDeclarations(const QString& text) {
    Impl c(d_, nullptr);
    try {
        c.lex(text);
        for (;;) {
            if (c.eatKw("TYPE")) c.typeSection();
            else if (c.eatKw("CONST")) c.constSection();
            else if (c.eatKw("VAR")) c.varSection();
            else break;
        }
        if (c.tok().t != Tok::End) c.err(QStringLiteral("Bildirim bekleniyordu"));
    } catch (const CompileError& e) {
        if (!fatal) throw ScriptError(e.message, e.row, e.col);
        qFatal("script declarations '%s': %s", qPrintable(text), qPrintable(e.message));
    }
}

} // namespace pscript
