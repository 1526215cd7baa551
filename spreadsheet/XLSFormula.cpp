/*
 * Compiles the text of a cell formula into the token bytes a workbook record stores. compile()
 * splits the text into typed tokens in in_, turns calls to external names into user-defined
 * function calls, reorders everything into reverse Polish order in out_, marks the operands of
 * range operators and then encodes token by token. Each stage relies on what the one before left
 * in the tokens, so their order is fixed. in_ and out_ are scratch state of one parser object and
 * are emptied when a compilation ends, whether it succeeds or fails. The function table serves
 * lookups by name and by code.
 */
#include "spreadsheet/XLSFormula.h"

#include <QLocale>

namespace xls {

// Built once on first use and never changed, so pointers into it stay valid for the life of the
// program. Lookups scan from the front and return the first match. The name <UDF> cannot be typed
// in a formula, because the tokenizer splits at < and >; that entry stands for calls to external
// names.
const std::vector<TXLSFunctionRec>& functionTable() {
    static const std::vector<TXLSFunctionRec> t = {
        {"IF", 1, 3}, {"ISERROR", 3, 1}, {"AND", 36, -1}, {"OR", 37, -1}, {"NOT", 38, 1},
        {"COUNT", 0, -1}, {"SUM", 4, -1}, {"AVERAGE", 5, -1}, {"MIN", 6, -1}, {"MAX", 7, -1},
        {"ROW", 8, -1}, {"COLUMN", 9, -1}, {"NPV", 11, -1}, {"STDEV", 12, -1}, {"STDEVP", 193, -1},
        {"PRODUCT", 183, -1}, {"SUMPRODUCT", 228, -1}, {"FREQUENCY", 252, 2}, {"SUMSQ", 321, -1},
        {"SUMX2MY2", 304, -1}, {"SUMX2PY2", 305, -1}, {"SUMXMY2", 303, -1}, {"SUMIF", 345, -1},
        {"SIN", 15, 1}, {"COS", 16, 1}, {"TAN", 17, 1}, {"ATAN", 18, 1}, {"SQRT", 20, 1}, {"EXP", 21, 1},
        {"LN", 22, 1}, {"LOG10", 23, 1}, {"ABS", 24, 1}, {"INT", 25, 1}, {"SIGN", 26, 1}, {"ROUND", 27, 2},
        {"LOOKUP", 28, -1}, {"INDEX", 29, -1}, {"REPT", 30, 2}, {"MID", 31, 3}, {"LEN", 32, 1},
        {"VALUE", 33, 1}, {"MOD", 39, 2}, {"DSUM", 41, 3}, {"VAR", 46, -1}, {"DATE", 65, 3}, {"TIME", 66, 3},
        {"DAY", 67, 1}, {"MONTH", 68, 1}, {"YEAR", 69, 1}, {"WEEKDAY", 70, 1}, {"HOUR", 71, 1},
        {"MINUTE", 72, 1}, {"SECOND", 73, 1}, {"NOW", 74, 0}, {"HLOOKUP", 101, 4}, {"VLOOKUP", 102, 4},
        {"LOWER", 112, 1}, {"UPPER", 113, 1}, {"PROPER", 114, 1}, {"LEFT", 115, 2}, {"RIGHT", 116, 2},
        {"TRIM", 118, 1}, {"REPLACE", 119, 4}, {"SUBSTITUTE", 120, 4}, {"ISERR", 126, 1}, {"ISTEXT", 127, 1},
        {"ISNUMBER", 128, 1}, {"ISBLANK", 129, 1}, {"COUNTA", 169, -1}, {"TRUNC", 197, 1},
        {"ROUNDUP", 212, 2}, {"ROUNDDOWN", 213, 2}, {"TODAY", 221, 0}, {"FLOOR", 285, 2},
        {"CEILING", 288, 2}, {"CONCATENATE", 336, -1}, {"SUBTOTAL", 344, 2}, {"COUNTBLANK", 347, 1},
        {"<UDF>", 255, -1}};
    return t;
}

// Returns null for a code that is not in the table.
const TXLSFunctionRec* functionByCode(int code) {
    for (const auto& f : functionTable())
        if (f.Code == code) return &f;
    return nullptr;
}

namespace {
const char* const kOperators[] = {"(", ")", "+", "-", "*", "/", "<", "<=", "=", ">=", ">", "<>", "&", ":"};

// The comparison is case-sensitive, so the caller must pass the name in upper case.
const TXLSFunctionRec* functionByName(const QString& upper) {
    for (const auto& f : functionTable())
        if (upper == QLatin1String(f.Name)) return &f;
    return nullptr;
}

// The first character decides, so <, <= and <> share one level; op must not be empty. "(" ranks
// below all binary operators, which is what stops toRPN() from popping past an open bracket.
// Division ranks above multiplication: 2*6/3 becomes 2 6 3 / *.
int priorityOf(const QString& op, bool sign) {
    if (sign) return 60; // a sign binds tighter than every binary operator
    switch (op[0].unicode()) {
    case '(': return 20;
    case ')': return 30;
    case '<': case '=': case '>': return 35;
    case ':': return 36;
    case '&': return 38; // joins texts after the arithmetic is done
    case '+': case '-': return 40;
    case '*': return 45;
    case '/': return 50;
    }
    return 0;
}

// Carries no detail because it never leaves the parser: compile() catches it and reports the whole
// formula text instead.
struct FormulaFailure {};
} // namespace

// The link table is used during later parse calls, so it must outlive the parser.
TXLSFormulaParser::TXLSFormulaParser(TXLSLinkTable* linkTable) : linkTable_(linkTable), sep_(listSeparator()) {}

// Resets the shared mode, so an earlier parseForSharedFormula() on the same object has no effect
// here.
QByteArray TXLSFormulaParser::parse(const QString& formula) {
    shared_ = false;
    return compile(formula);
}

// Relative parts of local references are stored as offsets from the base cell, so one token string
// can serve a block of cells. Absolute parts keep their real row or column.
QByteArray TXLSFormulaParser::parseForSharedFormula(const QString& formula, int baseRow, int baseColumn) {
    shared_ = true;
    baseRow_ = quint16(baseRow);
    baseColumn_ = quint8(baseColumn);
    return compile(formula);
}

QByteArray TXLSFormulaParser::compile(const QString& formula) {
    in_.clear();
    out_.clear();
    // Read again on each call, so a separator changed since construction is respected.
    sep_ = QChar(listSeparator());
    QString f = trimControl(formula);
    // Blank text gives an empty result, not an error.
    if (f.isEmpty()) return {};
    if (f.startsWith('=')) f = f.mid(1);
    try {
        tokenize(f);
        // Has to run before toRPN(), while a name still stands directly before its opening
        // bracket.
        rewriteUnknownFunctions();
        toRPN();
        // Needs the final token order, and must precede encode(), which picks token codes by
        // RefRequired.
        markReferences();
        for (TToken& t : out_) encode(t);
    } catch (...) {
        in_.clear();
        out_.clear();
        // Replaces whatever was thrown inside, including the error for an overlong string, with
        // one error that names the formula as passed in.
        throw EXLSError::withText(EXLS_BADFORMULA, formula);
    }
    QByteArray result;
    // Runs of reference-class tokens followed by a value token are wrapped in tMemFunc.
    size_t i = 0;
    while (i < out_.size()) {
        if (!out_[i].RefRequired) {
            result += out_[i].RawData;
            ++i;
            continue;
        }
        size_t j = i;
        QByteArray run;
        while (j < out_.size() && out_[j].RefRequired) run += out_[j++].RawData;
        // Example: SUM((A1):(B2)) gives A1 ) B2 ) : SUM. The first five tokens form a run of
        // 5+1+5+1+1 = 13 bytes, so 0x29 and the length 13 go before them. A run that ends the
        // formula is written without this header.
        if (j < out_.size()) {
            result.append('\x29');
            putWord(result, quint16(run.size()));
        }
        result += run;
        i = j;
    }
    in_.clear();
    out_.clear();
    return result;
}

// Blank text adds nothing, so the tokenizer can flush its buffer without checking it. signFlag is
// kept in ArgCounter, which operators do not need for counting, and must be set before classify()
// because the priority depends on isSign().
void TXLSFormulaParser::addToken(const QString& text, int signFlag) {
    QString v = trimControl(text);
    if (v.isEmpty()) return;
    TToken t;
    t.Value = v;
    t.ArgCounter = signFlag;
    classify(t);
    in_.push_back(std::move(t));
}

void TXLSFormulaParser::tokenize(const QString& e) {
    QString seps;
    // The colon is left out of the separators so that A1:B2 reaches the link table as one piece.
    for (const char* op : kOperators)
        if (qstrcmp(op, ":") != 0 && qstrlen(op) == 1) seps += QLatin1Char(op[0]);
    seps += sep_;
    QString cur;
    bool inStr = false, inName = false;
    for (qsizetype i = 0; i < e.size(); ++i) {
        QChar c = e[i];
        // Inside a quoted text or a quoted sheet name these characters are ordinary, as the minus
        // in 'Q1-Q2'!A1.
        if (seps.contains(c) && !inStr && !inName) {
            addToken(cur);
            cur.clear();
            QString s(c);
            if (i + 1 < e.size()) {
                QString two = s + e[i + 1];
                if (two == "<=" || two == ">=" || two == "<>") {
                    s = two;
                    ++i;
                }
            }
            if (s == "+" || s == "-") {
                // A sign: at the start, after "(", a separator or another operator.
                bool sign = in_.empty();
                if (!sign) {
                    const TToken& p = in_.back();
                    sign = p.TokenType == ttArgSeparator || (p.TokenType == ttOperator && p.Value != ")");
                }
                if (sign) {
                    addToken(s, 1);
                    continue;
                }
            }
            // An empty argument gets a placeholder, flushed as a token of its own at the next
            // separator. In IF(A1,,2) with a comma as separator, the first comma sees the second
            // one and leaves <MISARG> in the buffer. Being set directly, it is not split at its
            // angle brackets.
            if (s == QString(sep_) && i + 1 < e.size() && (e[i + 1] == ')' || e[i + 1] == sep_)) {
                addToken(s);
                cur = "<MISARG>";
                continue;
            }
            addToken(s);
            continue;
        }
        // Both quotes stay in the token: classify() recognises a text by them and encode() strips
        // them. Within an apostrophe-quoted name a double quote is an ordinary character.
        if (c == '"') {
            cur += c;
            if (!inName) {
                if (inStr) {
                    addToken(cur);
                    cur.clear();
                }
                inStr = !inStr;
            }
            continue;
        }
        if (c == '\'') {
            cur += c;
            // A doubled apostrophe inside a name toggles twice, so the name stays open as it
            // should.
            if (!inStr) inName = !inName;
            continue;
        }
        // A colon with nothing collected before it follows a finished token, as in (A1):(B2), and
        // becomes a range operator.
        if (c == ':' && !inStr && !inName && trimControl(cur).isEmpty()) {
            addToken(":");
            cur.clear();
            continue;
        }
        cur += c;
    }
    addToken(cur);
}

// The order of the tests matters: number, text, boolean and function name are tried before the
// link table, so a listed function name is never looked up as a defined name. Operands keep the
// TokenType of a fresh token and are told apart by TokenSubtype.
void TXLSFormulaParser::classify(TToken& t) {
    const QString up = t.Value.toUpper();
    if (t.Value == QString(sep_)) {
        t.TokenType = ttArgSeparator;
        return;
    }
    for (const char* op : kOperators)
        if (up == QLatin1String(op)) {
            t.TokenType = ttOperator;
            t.Priority = priorityOf(up, t.isSign());
            return;
        }
    QLocale loc;
    // Group separators are refused so that a number is not silently read from text that merely
    // looks like grouped digits.
    loc.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double d = loc.toDouble(t.Value, &ok);
    // QLocale also accepts inf and nan as numbers; here such words go on to the name lookups.
    if (ok && !up.startsWith("INF") && !up.startsWith("NAN")) {
        t.TokenSubtype = 1;
        t.Number = d;
        return;
    }
    if (t.Value.size() >= 2 && t.Value.startsWith('"') && t.Value.endsWith('"')) {
        t.TokenSubtype = 4;
        return;
    }
    if (up.trimmed() == "TRUE" || up.trimmed() == "FALSE") {
        t.TokenSubtype = 7;
        t.Boolean = up.trimmed() == "TRUE";
        return;
    }
    if (t.Value == "<MISARG>") {
        t.TokenSubtype = 12;
        return;
    }
    if (const TXLSFunctionRec* f = functionByName(up)) {
        t.TokenType = ttFunction;
        t.FunctionCode = f->Code;
        return;
    }
    t.Link = TXLSLinkParameters();
    t.Link.LinkText = t.Value;
    if (!linkTable_->parseLinkText(t.Link)) throw FormulaFailure();
    switch (t.Link.LinkType) {
    case tlLocalRef: t.TokenSubtype = 2; break;
    case tlLocalRect: t.TokenSubtype = 3; break;
    case tl3dRef: t.TokenSubtype = 5; break;
    case tl3dRefMsheet: t.TokenSubtype = 13; break;
    case tl3dRect: t.TokenSubtype = 6; break;
    case tlName: t.TokenSubtype = 8; break;
    case tlExternalName: t.TokenSubtype = 9; break;
    case tlExternal3dRef: t.TokenSubtype = 10; break;
    case tlExternal3dRect: t.TokenSubtype = 11; break;
    default: throw FormulaFailure();
    }
}

// The name becomes the first argument of function 255. With F as an external name, F(1) turns into
// <UDF>(F,1), which encodes with two arguments, and F() into <UDF>(F) with one, needing no extra
// separator.
void TXLSFormulaParser::rewriteUnknownFunctions() {
    for (size_t i = 0; i + 1 < in_.size(); ++i) {
        if (!(in_[i].TokenType == ttOperand && in_[i].TokenSubtype == 9)) continue;
        if (!(in_[i + 1].TokenType == ttOperator && in_[i + 1].Value == "(")) continue;
        TToken udf;
        udf.TokenType = ttFunction;
        udf.Value = "<UDF>";
        udf.FunctionCode = 255;
        std::swap(in_[i], in_[i + 1]); // "(" then the name
        in_.insert(in_.begin() + qsizetype(i), udf);
        size_t after = i + 3;
        if (after >= in_.size() || !(in_[after].TokenType == ttOperator && in_[after].Value == ")")) {
            TToken s;
            s.TokenType = ttArgSeparator;
            s.Value = QString(sep_);
            in_.insert(in_.begin() + qsizetype(after), s);
        }
        // Continues behind the inserted tokens, so calls nested in the arguments are still
        // rewritten.
        i = after;
    }
}

// Operator-precedence conversion with two stacks. Functions wait in funcs rather than among the
// operators; BraceCounter counts the brackets open within the innermost one, and the function is
// emitted when it returns to zero. ArgCounter counts separators, so the argument count is one
// more, while HaveArgs tells F() from F(x).
void TXLSFormulaParser::toRPN() {
    std::vector<TToken> ops, funcs;
    for (TToken& t : in_) {
        switch (t.TokenType) {
        case ttFunction:
            // A nested call counts as an argument even if it has no operands of its own, as in
            // INT(NOW()).
            if (!funcs.empty()) funcs.back().HaveArgs = true;
            funcs.push_back(t);
            break;
        case ttOperand:
            out_.push_back(t);
            if (!funcs.empty()) funcs.back().HaveArgs = true;
            break;
        case ttArgSeparator:
            if (!funcs.empty()) funcs.back().ArgCounter++;
            // Completes the argument just ended but leaves the bracket for the next one.
            while (!ops.empty() && ops.back().Value != "(") {
                out_.push_back(ops.back());
                ops.pop_back();
            }
            break;
        case ttOperator:
            if (t.Value == "(") {
                ops.push_back(t);
                if (!funcs.empty()) funcs.back().BraceCounter++;
            } else if (t.Value == ")") {
                while (!ops.empty() && ops.back().Value != "(") {
                    out_.push_back(ops.back());
                    ops.pop_back();
                }
                if (!ops.empty()) ops.pop_back();
                if (!funcs.empty() && --funcs.back().BraceCounter == 0) {
                    out_.push_back(funcs.back());
                    funcs.pop_back();
                } else {
                    // A bracket that merely groups stays in the output as a token of its own, so
                    // that the formula can be shown again with its brackets.
                    out_.push_back(t);
                }
            } else if (t.isSign()) {
                ops.push_back(t); // a prefix operator takes nothing off the stack
            } else {
                // Popping equal priorities too makes operators group from the left: 8-3-2 becomes
                // 8 3 - 2 -.
                while (!ops.empty() && ops.back().Priority >= t.Priority) {
                    out_.push_back(ops.back());
                    ops.pop_back();
                }
                ops.push_back(t);
            }
            break;
        }
    }
    while (!ops.empty()) {
        out_.push_back(ops.back());
        ops.pop_back();
    }
    while (!funcs.empty()) {
        out_.push_back(funcs.back());
        funcs.pop_back();
    }
}

// Finds each token's operands by stepping back over whole subtrees, whose sizes are already known
// because operands precede their operator. For A1 ) B2 ) : the sizes are 1, 2, 1, 2 and 5, so the
// colon marks all five tokens.
void TXLSFormulaParser::markReferences() {
    const int n = int(out_.size());
    for (int i = 0; i < n; ++i) {
        TToken& t = out_[size_t(i)];
        int operands = 0;
        if (t.TokenType == ttOperator) operands = (t.isSign() || t.Value == "(" || t.Value == ")") ? 1 : 2;
        else if (t.TokenType == ttFunction) operands = t.HaveArgs ? t.ArgCounter + 1 : 0;
        int size = 1, j = i - 1;
        for (int k = 0; k < operands && j >= 0; ++k) {
            size += out_[size_t(j)].SubtreeTokens;
            j -= out_[size_t(j)].SubtreeTokens;
        }
        t.SubtreeTokens = size;
        if (t.TokenType == ttOperator && t.Value == ":")
            for (int k = i - size + 1; k <= i; ++k) out_[size_t(k)].RefRequired = true;
    }
}

void TXLSFormulaParser::encode(TToken& t) {
    QByteArray& b = t.RawData;
    b.clear();
    if (t.TokenType == ttOperator) {
        static const struct {
            const char* op;
            char code;
        } codes[] = {{"*", 0x05}, {"/", 0x06}, {"&", 0x08}, {"<", 0x09}, {"<=", 0x0A}, {"=", 0x0B},
                     {">=", 0x0C}, {">", 0x0D}, {"<>", 0x0E}, {":", 0x11}, {"(", 0x15}, {")", 0x15}};
        // Plus and minus are handled apart because the sign and the binary operator have different
        // codes.
        if (t.Value == "+") b.append(t.isSign() ? '\x12' : '\x03');
        else if (t.Value == "-") b.append(t.isSign() ? '\x13' : '\x04');
        else
            for (const auto& c : codes)
                if (t.Value == QLatin1String(c.op)) b.append(c.code);
        return;
    }
    if (t.TokenType == ttFunction) {
        b.append(t.RefRequired ? '\x22' : '\x42');
        // Functions are written in the form that carries an argument count, even those whose count
        // is fixed.
        b.append(char(t.HaveArgs ? t.ArgCounter + 1 : 0));
        putWord(b, quint16(t.FunctionCode));
        return;
    }
    const TXLSLinkParameters& p = t.Link;
    // The flag byte follows the column: 0x80 marks a relative row, 0x40 a relative column. A1
    // gives 0xC0, $A1 gives 0x80 and $A$1 gives 0.
    auto cellFlags = [](bool rowAbs, bool colAbs) { return char((rowAbs ? 0 : 0x80) | (colAbs ? 0 : 0x40)); };
    // Offsets wrap around in the field width: row 3 seen from base row 5 is stored as 0xFFFE.
    auto rel = [&](quint16& row, quint8& col, bool rowAbs, bool colAbs) {
        if (!rowAbs) row = quint16(row - baseRow_);
        if (!colAbs) col = quint8(col - baseColumn_);
    };
    switch (t.TokenSubtype) {
    case 1:
        b.append('\x1F');
        putDouble(b, t.Number);
        break;
    case 4: {
        QString s = t.Value.mid(1, t.Value.size() - 2);
        // The length is stored in one byte, hence the limit. The byte after it says that the
        // characters are 16 bits wide.
        if (s.size() > 255) throw EXLSError(EXLS_FMLASTRINGTOOLONG);
        b.append('\x17').append(char(s.size())).append('\1');
        b.append(wideToBytes(s));
        break;
    }
    case 7:
        b.append('\x1D').append(char(t.Boolean ? 1 : 0));
        break;
    case 12:
        b.append('\x16');
        break;
    case 2:
    case 3: {
        quint16 r1 = p.RowFrom, r2 = p.RowTo;
        quint8 c1 = p.ColumnFrom, c2 = p.ColumnTo;
        // A range with equal corners, such as A1:A1, is written as a single cell, but keeps the
        // reference class 0x24 where a plain A1 outside a range operator gets the value class
        // 0x44.
        bool collapse = t.TokenSubtype == 2 || (r1 == r2 && c1 == c2);
        bool anyRel = !p.RowFromIsAbsolute || !p.ColumnFromIsAbsolute ||
                      (!collapse && (!p.RowToIsAbsolute || !p.ColumnToIsAbsolute));
        // A wholly absolute reference uses the ordinary token even in a shared formula, as it has
        // no offset to store.
        bool shared = shared_ && anyRel;
        if (shared) {
            rel(r1, c1, p.RowFromIsAbsolute, p.ColumnFromIsAbsolute);
            rel(r2, c2, p.RowToIsAbsolute, p.ColumnToIsAbsolute);
        }
        if (collapse) {
            if (shared) b.append(t.TokenSubtype == 2 && !t.RefRequired ? '\x4C' : '\x2C');
            else b.append(t.TokenSubtype == 2 && !t.RefRequired ? '\x44' : '\x24');
            putWord(b, r1);
            b.append(char(c1)).append(cellFlags(p.RowFromIsAbsolute, p.ColumnFromIsAbsolute));
        } else {
            b.append(shared ? '\x2D' : '\x25');
            putWord(b, r1);
            putWord(b, r2);
            b.append(char(c1)).append(cellFlags(p.RowFromIsAbsolute, p.ColumnFromIsAbsolute));
            b.append(char(c2)).append(cellFlags(p.RowToIsAbsolute, p.ColumnToIsAbsolute));
        }
        break;
    }
    case 5:
    case 10:
    case 13:
        // References to other sheets keep their real row and column in shared formulas too. A
        // reference spanning several sheets is always written in the reference class.
        b.append(t.RefRequired || t.TokenSubtype == 13 ? '\x3A' : '\x5A');
        putWord(b, p.ExternSheetIndex);
        putWord(b, p.RowFrom);
        b.append(char(p.ColumnFrom)).append(cellFlags(p.RowFromIsAbsolute, p.ColumnFromIsAbsolute));
        break;
    case 6:
    case 11:
        b.append('\x3B');
        putWord(b, p.ExternSheetIndex);
        putWord(b, p.RowFrom);
        putWord(b, p.RowTo);
        b.append(char(p.ColumnFrom)).append(cellFlags(p.RowFromIsAbsolute, p.ColumnFromIsAbsolute));
        b.append(char(p.ColumnTo)).append(cellFlags(p.RowToIsAbsolute, p.ColumnToIsAbsolute));
        break;
    case 8:
        b.append('\x23');
        putWord(b, p.NameIndex);
        putWord(b, 0);
        break;
    case 9:
        b.append('\x39');
        putWord(b, p.ExternSheetIndex);
        putWord(b, p.NameIndex);
        putWord(b, 0);
        break;
    default:
        throw FormulaFailure();
    }
}

} // namespace xls
