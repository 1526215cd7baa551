/*
 * Turns a filter text into a tree of nodes and tests records against it. Parser splits the whole
 * text into tokens first, then builds the tree by recursive descent, resolving field names against
 * the dataset on the way, so syntax errors and unknown fields surface at construction and not per
 * record. evaluate() walks the tree with test() for truth values and eval() for plain values, two
 * functions that call each other, and gets each field's value through the caller's function.
 * compareValues() settles how two values of different types are ordered.
 */
#include "platform/db/FilterExpression.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Format.h"

#include <QDateTime>
#include <vector>

namespace db {

// The types of the pair choose the rule, tried in this order: null, both numeric, at least one
// date or time, one number against a text that reads as a number, and last text by compareTr().
// Only that last rule looks at ci. A null sorts before a value, and two nulls are equal.
int compareValues(const QVariant& a, const QVariant& b, bool ci) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    const int ta = a.metaType().id(), tb = b.metaType().id();
    auto numeric = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Bool ||
               t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::Short || t == QMetaType::Float;
    };
    if (numeric(ta) && numeric(tb)) {
        // Whole numbers compare as 64-bit integers, because a double cannot hold every integer
        // above 2^53 exactly and could make two large keys look equal. A bool takes part as 0 or
        // 1.
        if (ta != QMetaType::Double && tb != QMetaType::Double && ta != QMetaType::Float && tb != QMetaType::Float) {
            qint64 x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    auto isDate = [](int t) { return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime; };
    if (isDate(ta) || isDate(tb)) {
        auto toDt = [](const QVariant& v) {
            switch (v.metaType().id()) {
            case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
            // A time without a date is pinned to one fixed day, so two such times compare by the
            // clock alone.
            case QMetaType::QTime: return QDateTime(QDate(1899, 12, 30), v.toTime());
            case QMetaType::QDateTime: return v.toDateTime();
            default: {
                // Filter texts carry dates as strings. They are tried as day.month.year with a
                // time, then as a date alone at midnight, then as ISO, so '15.03.2024' equals a
                // QDate of that day but is less than a QDateTime of 10:00 on it.
                QString t = v.toString().trimmed();
                QDateTime d = QDateTime::fromString(t, "dd.MM.yyyy HH:mm:ss");
                if (!d.isValid()) d = QDateTime(QDate::fromString(t, "dd.MM.yyyy"), QTime(0, 0));
                if (!d.isValid()) d = QDateTime::fromString(t, Qt::ISODate);
                return d;
            }
            }
        };
        QDateTime x = toDt(a), y = toDt(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (numeric(ta) || numeric(tb)) {
        // A decimal comma in the text is accepted: '3,5' equals 3.5. When either side does not
        // parse as a number, the pair falls through to the text comparison.
        bool ok1, ok2;
        double x = a.toString().replace(',', '.').toDouble(&ok1), y = b.toString().replace(',', '.').toDouble(&ok2);
        if (ok1 && ok2) return x < y ? -1 : (x > y ? 1 : 0);
    }
    return compareTr(a.toString(), b.toString(), ci);
}

// One step of the tree. Or, And, Cmp and Like have two kids; Not, IsNull, Upper and Lower have
// one; In keeps the tested operand in kids[0] and the list items after it. negate carries the NOT
// of NOT LIKE, NOT IN and IS NOT NULL, while a leading NOT becomes a node of its own.
struct FilterExpression::Node {
    enum Kind { Or, And, Not, Cmp, Like, IsNull, In, FieldRef, Literal, Upper, Lower } kind;
    QString op;
    std::vector<std::unique_ptr<Node>> kids;
    // Borrowed from the dataset, not owned: the tree must not be evaluated once this field is
    // gone.
    const Field* field = nullptr;
    QVariant lit;
    bool negate = false;
};

namespace {

using Node = FilterExpression::Node;

struct Tok {
    enum T { End, Ident, Str, Num, Op, LPar, RPar, Comma } t;
    QString s;
};

// Lives only while a FilterExpression is constructed. The constructor has already produced all
// tokens when parse() starts, and each parse method leaves pos_ on the first token it did not use.
class Parser {
public:
    Parser(const QString& text, const DataSet& ds) : text_(text), ds_(ds) { lex(); }

    std::unique_ptr<Node> parse() {
        auto n = parseOr();
        // Input left over after a complete expression is an error, so "A = 1 B" is refused instead
        // of being cut short after the 1.
        if (cur().t != Tok::End) fail();
        return n;
    }

private:
    [[noreturn]] void fail() const {
        throw Error(QStringLiteral("Süzgeç ifadesi hatalı: %1").arg(text_));
    }
    void lex() {
        const QString& s = text_;
        int i = 0;
        const int n = static_cast<int>(s.size());
        while (i < n) {
            QChar c = s[i];
            if (c.isSpace()) { ++i; continue; }
            if (c == '\'') {
                QString v;
                ++i;
                for (;;) {
                    if (i >= n) fail();
                    if (s[i] == '\'') {
                        // Two apostrophes inside a text stand for one: 'a''b' gives a'b. A text
                        // without its closing apostrophe fails above.
                        if (i + 1 < n && s[i + 1] == '\'') { v += '\''; i += 2; continue; }
                        ++i;
                        break;
                    }
                    v += s[i++];
                }
                toks_.push_back({Tok::Str, v});
            } else if (c.isDigit() || (c == '-' && i + 1 < n && s[i + 1].isDigit() && prevIsOperand() == false)) {
                int j = i + 1;
                while (j < n && (s[j].isDigit() || s[j] == '.')) ++j;
                toks_.push_back({Tok::Num, s.mid(i, j - i)});
                i = j;
            } else if (c.isLetter() || c == '_') {
                int j = i + 1;
                while (j < n && (s[j].isLetterOrNumber() || s[j] == '_' || s[j] == '.' || s[j] == '$')) ++j;
                toks_.push_back({Tok::Ident, s.mid(i, j - i)});
                i = j;
            } else if (c == '[' || c == '"') {
                QChar close = c == '[' ? QChar(']') : QChar('"');
                int j = static_cast<int>(s.indexOf(close, i + 1));
                if (j < 0) fail();
                // Brackets or double quotes allow field names that a plain identifier cannot
                // spell, such as names with spaces.
                toks_.push_back({Tok::Ident, s.mid(i + 1, j - i - 1)});
                i = j + 1;
            } else if (c == '(') { toks_.push_back({Tok::LPar, "("}); ++i; }
            else if (c == ')') { toks_.push_back({Tok::RPar, ")"}); ++i; }
            else if (c == ',') { toks_.push_back({Tok::Comma, ","}); ++i; }
            else if (c == '<' || c == '>' || c == '=' || c == '!') {
                QString op(c);
                if (i + 1 < n && (s[i + 1] == '=' || (c == '<' && s[i + 1] == '>'))) op += s[i + 1];
                if (op == "!") fail();
                // Both spellings of "not equal" become one here, so test() needs to know only
                // "<>". The two have the same length, so the step below still skips the right
                // number of characters.
                if (op == "!=") op = "<>";
                toks_.push_back({Tok::Op, op});
                i += static_cast<int>(op.size());
            } else {
                fail();
            }
        }
        // The closing End token keeps cur() in range: no parse method steps past it, so pos_ never
        // leaves the vector.
        toks_.push_back({Tok::End, {}});
    }
    // Decides whether a minus may start a number. In "A = -5" the token before is an operator, so
    // the minus belongs to the 5; after an operand it does not, and lex() fails, as there is no
    // arithmetic.
    bool prevIsOperand() const {
        if (toks_.empty()) return false;
        auto t = toks_.back().t;
        return t == Tok::Ident || t == Tok::Str || t == Tok::Num || t == Tok::RPar;
    }
    const Tok& cur() const { return toks_[pos_]; }
    bool isWord(const char* w) const {
        return cur().t == Tok::Ident && cur().s.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    void expect(Tok::T t) {
        if (cur().t != t) fail();
        ++pos_;
    }
    std::unique_ptr<Node> make(Node::Kind k) {
        auto n = std::make_unique<Node>();
        n->kind = k;
        return n;
    }
    // The lowest level of precedence. Each operand is a whole AND chain, so "A OR B AND C" becomes
    // Or(A, And(B, C)); repeated ORs nest to the left.
    std::unique_ptr<Node> parseOr() {
        auto l = parseAnd();
        while (isWord("OR")) {
            ++pos_;
            auto n = make(Node::Or);
            n->kids.push_back(std::move(l));
            n->kids.push_back(parseAnd());
            l = std::move(n);
        }
        return l;
    }
    std::unique_ptr<Node> parseAnd() {
        auto l = parseNot();
        while (isWord("AND")) {
            ++pos_;
            auto n = make(Node::And);
            n->kids.push_back(std::move(l));
            n->kids.push_back(parseNot());
            l = std::move(n);
        }
        return l;
    }
    // NOT binds looser than a comparison: "NOT A = 1" negates the whole comparison. The recursion
    // allows NOT NOT.
    std::unique_ptr<Node> parseNot() {
        if (isWord("NOT")) {
            ++pos_;
            auto n = make(Node::Not);
            n->kids.push_back(parseNot());
            return n;
        }
        return parseCmp();
    }
    std::unique_ptr<Node> parseCmp() {
        auto l = parseOperand();
        if (cur().t == Tok::Op) {
            auto n = make(Node::Cmp);
            n->op = cur().s;
            ++pos_;
            n->kids.push_back(std::move(l));
            n->kids.push_back(parseOperand());
            return n;
        }
        bool neg = false;
        // A NOT after an operand is valid only before LIKE or IN; with anything else following,
        // the check further down fails.
        if (isWord("NOT")) { neg = true; ++pos_; }
        if (isWord("LIKE")) {
            ++pos_;
            auto n = make(Node::Like);
            n->negate = neg;
            n->kids.push_back(std::move(l));
            n->kids.push_back(parseOperand());
            return n;
        }
        if (isWord("IN")) {
            ++pos_;
            auto n = make(Node::In);
            n->negate = neg;
            n->kids.push_back(std::move(l));
            expect(Tok::LPar);
            for (;;) {
                n->kids.push_back(parseOperand());
                if (cur().t == Tok::Comma) { ++pos_; continue; }
                break;
            }
            expect(Tok::RPar);
            return n;
        }
        if (neg) fail();
        if (isWord("IS")) {
            ++pos_;
            auto n = make(Node::IsNull);
            if (isWord("NOT")) { n->negate = true; ++pos_; }
            if (!isWord("NULL")) fail();
            ++pos_;
            n->kids.push_back(std::move(l));
            return n;
        }
        // An operand without a comparison stands alone, for example a boolean field or a condition
        // in parentheses.
        return l;
    }
    std::unique_ptr<Node> parseOperand() {
        const Tok t = cur();
        switch (t.t) {
        case Tok::Str: {
            ++pos_;
            auto n = make(Node::Literal);
            n->lit = t.s;
            return n;
        }
        case Tok::Num: {
            ++pos_;
            auto n = make(Node::Literal);
            if (t.s.contains('.')) n->lit = t.s.toDouble();
            else n->lit = t.s.toLongLong();
            return n;
        }
        case Tok::LPar: {
            ++pos_;
            auto n = parseOr();
            expect(Tok::RPar);
            return n;
        }
        case Tok::Ident: {
            ++pos_;
            if ((t.s.compare("UPPER", Qt::CaseInsensitive) == 0 || t.s.compare("LOWER", Qt::CaseInsensitive) == 0) &&
                cur().t == Tok::LPar) {
                ++pos_;
                auto n = make(t.s.compare("UPPER", Qt::CaseInsensitive) == 0 ? Node::Upper : Node::Lower);
                n->kids.push_back(parseOperand());
                expect(Tok::RPar);
                return n;
            }
            // The node's value stays an unset QVariant, which counts as null, so "A = NULL" is
            // never true; IS NULL is the way to ask.
            if (t.s.compare("NULL", Qt::CaseInsensitive) == 0) return make(Node::Literal);
            if (t.s.compare("TRUE", Qt::CaseInsensitive) == 0 || t.s.compare("FALSE", Qt::CaseInsensitive) == 0) {
                auto n = make(Node::Literal);
                n->lit = t.s.compare("TRUE", Qt::CaseInsensitive) == 0;
                return n;
            }
            auto n = make(Node::FieldRef);
            n->field = ds_.findField(t.s);
            if (!n->field) throw Error(QStringLiteral("Süzgeçteki alan bulunamadı: %1").arg(t.s));
            return n;
        }
        default:
            fail();
        }
    }

    QString text_;
    const DataSet& ds_;
    std::vector<Tok> toks_;
    size_t pos_ = 0;
};

// SQL LIKE with % and _.
bool like(const QString& s, const QString& p, int i = 0, int j = 0) {
    // Without a percent sign, text and pattern advance together. At one, each remaining split of
    // the text is tried: for "abcd" and "%c_" the tries at a and b fail, the one at c matches, and
    // "_" takes the d. A trailing percent sign accepts the rest at once.
    while (j < p.size()) {
        if (p[j] == '%') {
            while (j < p.size() && p[j] == '%') ++j;
            if (j == p.size()) return true;
            for (int k = i; k <= s.size(); ++k)
                if (like(s, p, k, j)) return true;
            return false;
        }
        if (i >= s.size()) return false;
        if (p[j] != '_' && p[j] != s[i]) return false;
        ++i;
        ++j;
    }
    return i == s.size();
}

QVariant eval(const Node& n, const std::function<QVariant(const Field&)>& val, bool ci);

// Logic here has two values, not the three of SQL: a comparison with a null operand is simply
// false, so a NOT around it gives true.
bool test(const Node& n, const std::function<QVariant(const Field&)>& val, bool ci) {
    switch (n.kind) {
    case Node::Or: return test(*n.kids[0], val, ci) || test(*n.kids[1], val, ci);
    case Node::And: return test(*n.kids[0], val, ci) && test(*n.kids[1], val, ci);
    case Node::Not: return !test(*n.kids[0], val, ci);
    case Node::Cmp: {
        QVariant a = eval(*n.kids[0], val, ci), b = eval(*n.kids[1], val, ci);
        if (a.isNull() || b.isNull()) return false;
        // The prefix match looks at the right operand only and needs a text there. 'AB*' accepts
        // what starts with AB, and '*' alone accepts any value that is not null.
        if (n.op == "=" && b.metaType().id() == QMetaType::QString && b.toString().endsWith('*')) {
            QString prefix = b.toString().chopped(1);
            QString s = a.toString();
            return ci ? upperTr(s).startsWith(upperTr(prefix)) : s.startsWith(prefix);
        }
        int c = compareValues(a, b, ci);
        if (n.op == "=") return c == 0;
        if (n.op == "<>") return c != 0;
        if (n.op == "<") return c < 0;
        if (n.op == ">") return c > 0;
        if (n.op == "<=") return c <= 0;
        return c >= 0;
    }
    case Node::Like: {
        QVariant a = eval(*n.kids[0], val, ci), b = eval(*n.kids[1], val, ci);
        if (a.isNull() || b.isNull()) return false;
        QString s = a.toString(), p = b.toString();
        if (ci) { s = upperTr(s); p = upperTr(p); }
        return like(s, p) != n.negate;
    }
    case Node::In: {
        QVariant a = eval(*n.kids[0], val, ci);
        // A null operand fails both IN and NOT IN. Null items in the list are passed over.
        if (a.isNull()) return false;
        bool found = false;
        for (size_t i = 1; i < n.kids.size() && !found; ++i) {
            QVariant b = eval(*n.kids[i], val, ci);
            found = !b.isNull() && compareValues(a, b, ci) == 0;
        }
        return found != n.negate;
    }
    case Node::IsNull: {
        QVariant a = eval(*n.kids[0], val, ci);
        // An empty text counts as null here.
        bool isNull = a.isNull() || (a.metaType().id() == QMetaType::QString && a.toString().isEmpty());
        return isNull != n.negate;
    }
    // Takes the kinds that eval() handles itself, and eval() sends the others back to test(). A
    // new kind needs a case in one of the two, or they would call each other without end.
    default: {
        QVariant v = eval(n, val, ci);
        return !v.isNull() && v.toBool();
    }
    }
}

QVariant eval(const Node& n, const std::function<QVariant(const Field&)>& val, bool ci) {
    switch (n.kind) {
    case Node::FieldRef: return val(*n.field);
    case Node::Literal: return n.lit;
    case Node::Upper: { QVariant v = eval(*n.kids[0], val, ci); return v.isNull() ? v : QVariant(upperTr(v.toString())); }
    case Node::Lower: { QVariant v = eval(*n.kids[0], val, ci); return v.isNull() ? v : QVariant(v.toString().toLower()); }
    default: return test(n, val, ci);
    }
}

} // namespace

FilterExpression::FilterExpression(const QString& text, const DataSet& ds) {
    root_ = Parser(text, ds).parse();
}

// Defined here because unique_ptr needs the complete Node to delete it, and the header only
// declares that type.
FilterExpression::~FilterExpression() = default;

bool FilterExpression::evaluate(const std::function<QVariant(const Field&)>& value, bool ci) const {
    return test(*root_, value, ci);
}

} // namespace db
