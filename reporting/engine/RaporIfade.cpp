/*
 * Evaluates report expressions straight from their text: a recursive-descent parser computes typed
 * values while it reads and builds no tree. Precedence follows the call chain expression, simple,
 * term, factor, from comparisons down to single operands. Names lead to functions and constants of
 * one shared library or, through the environment, to dataset fields. Aggregates keep their running
 * values in the environment, so they survive from one evaluation to the next. A syntax or type
 * failure makes the whole expression an error result that carries its text.
 */
#include "reporting/engine/RaporIfade.h"

#include "core/general/ZtGenel.h"
#include "core/util/SayiYazi.h"
#include "platform/db/Field.h"

#include <cmath>
#include <stdexcept>

namespace rapor {

// Each maker fills only the member that belongs to its kind, so check Kind_ before reading a
// value.
TQREvResult TQREvResult::Int(qint64 v) {
    TQREvResult r;
    r.Kind_ = resInt;
    r.IntResult = v;
    return r;
}
TQREvResult TQREvResult::Dbl(double v) {
    TQREvResult r;
    r.Kind_ = resDouble;
    r.DblResult = v;
    return r;
}
TQREvResult TQREvResult::Str(const QString& v) {
    TQREvResult r;
    r.Kind_ = resString;
    r.StrResult = v;
    return r;
}
TQREvResult TQREvResult::Boo(bool v) {
    TQREvResult r;
    r.Kind_ = resBool;
    r.BooResult = v;
    return r;
}
// The message shares StrResult with ordinary text; only Kind_ tells the two apart.
TQREvResult TQREvResult::Error(const QString& what) {
    TQREvResult r;
    r.Kind_ = resError;
    r.StrResult = QStringLiteral("ERROR: ") + what;
    return r;
}

// Also used by "+" to join values to text, so 'No ' + 5 gives "No 5" and a joined boolean reads
// True or False.
QString TQREvResult::Text() const {
    switch (Kind_) {
    case resInt: return QString::number(IntResult);
    case resDouble: return yardim::kisaMetin(DblResult);
    case resBool: return BooResult ? QStringLiteral("True") : QStringLiteral("False");
    case resString:
    case resError: return StrResult;
    }
    return StrResult;
}

namespace {

bool isNumber(const TQREvResult& r) { return r.Kind_ == TQREvResult::resInt || r.Kind_ == TQREvResult::resDouble; }
// Call it only after isNumber: a text or boolean would silently give its unused DblResult.
// Integers beyond 2^53 may lose their last digits here.
double numberOf(const TQREvResult& r) { return r.Kind_ == TQREvResult::resInt ? double(r.IntResult) : r.DblResult; }

// A null number counts as 0 and a null boolean as False, so a sum over empty fields still works.
// Types not listed, dates among them, become their display text and then join and compare as text.
TQREvResult fieldValue(db::Field& f) {
    switch (f.dataType()) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::AutoInc: return TQREvResult::Int(f.isNull() ? 0 : f.asLargeInt());
    case db::FieldType::Float:
    case db::FieldType::Currency:
    case db::FieldType::BCD: return TQREvResult::Dbl(f.isNull() ? 0.0 : f.asFloat());
    case db::FieldType::Boolean: return TQREvResult::Boo(!f.isNull() && f.asBoolean());
    default: return TQREvResult::Str(f.displayText());
    }
}

// The whole name must match, in upper or lower case: "sum" does, "SUMMARY" does not.
bool isAggregate(const QString& n) {
    for (const char* a : {"SUM", "COUNT", "MAX", "MIN", "AVERAGE"})
        if (n.compare(QLatin1String(a), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Serves a single run over one text, since at_ and aggregate_ are never reset. Once ok_ is false
// it stays so: the operator loops stop and run drops any partial value. The environment is held by
// reference and must outlive the parser.
class Parser {
public:
    Parser(const QString& text, const TQREvEnvironment& env, int depth) : s_(text), env_(env), depth_(depth) {}

    TQREvResult run() {
        TQREvResult r = expression();
        skip();
        // Text left over is an error: "1 2" reads the 1 and then fails on the 2.
        if (ok_ && at_ < s_.size()) fail();
        return ok_ ? r : TQREvResult::Error(s_);
    }

private:
    const QString s_;
    const TQREvEnvironment& env_;
    // How many constants are being expanded around this text; 0 for the expression itself.
    const int depth_;
    qsizetype at_ = 0;
    bool ok_ = true;
    size_t aggregate_ = 0; // the next aggregate call's place in the text

    // State is found by the order in which calls are reached: in SUM(A.X) / COUNT the sum uses
    // slot 0 and the count slot 1. The same text must therefore be evaluated with the same
    // Aggregates each time. The callers have checked that Aggregates is not null.
    TQREvResult aggregate(const QString& n, const std::vector<TQREvResult>& args) {
        std::vector<TQRAggregates::Deger>& values = env_.Aggregates->Values;
        const size_t k = aggregate_++;
        if (values.size() <= k) values.resize(k + 1);
        TQRAggregates::Deger& a = values[k];
        const QString f = n.toUpper();
        // Without Accumulate the stored values are only read, so an expression can be evaluated
        // again without counting a row twice. After accumulating 3 and 5, SUM gives 8, MAX 5 and
        // AVERAGE 4.
        if (env_.Accumulate) {
            // COUNT ignores its argument and counts evaluations; the others skip a value that is
            // not a number, which then does not weigh on the average either.
            if (f == QLatin1String("COUNT")) {
                ++a.Count;
            } else if (!args.empty() && isNumber(args[0])) {
                const double v = numberOf(args[0]);
                // The first number sets both limits outright, so negative values work: -3 and then
                // -5 give a maximum of -3, not 0.
                a.Max = a.Count == 0 ? v : std::max(a.Max, v);
                a.Min = a.Count == 0 ? v : std::min(a.Min, v);
                a.Sum += v;
                // A single real number turns the result real for good.
                a.Integer = a.Integer && args[0].Kind_ == TQREvResult::resInt;
                ++a.Count;
            }
        }
        if (f == QLatin1String("COUNT")) return TQREvResult::Int(a.Count);
        if (f == QLatin1String("AVERAGE")) return TQREvResult::Dbl(a.Count ? a.Sum / double(a.Count) : 0.0);
        const double v = f == QLatin1String("SUM") ? a.Sum : f == QLatin1String("MAX") ? a.Max : a.Min;
        // v is a double even for whole numbers; rounding restores the integer kind so that it
        // prints without decimals.
        return a.Integer ? TQREvResult::Int(qint64(std::llround(v))) : TQREvResult::Dbl(v);
    }

    // Clearing ok_ is what counts: run then reports the full text, whatever value the callers pass
    // up.
    TQREvResult fail() {
        ok_ = false;
        return TQREvResult::Error(s_);
    }
    void skip() {
        while (at_ < s_.size() && s_[at_].isSpace()) ++at_;
    }
    // A plain prefix test, so longer operators must be tried before shorter ones. On a miss only
    // blanks have been passed.
    bool take(QLatin1StringView op) {
        skip();
        if (QStringView(s_).mid(at_).startsWith(op)) {
            at_ += op.size();
            return true;
        }
        return false;
    }
    // A word operator, not the start of a longer name.
    bool takeWord(QLatin1StringView w) {
        skip();
        if (!QStringView(s_).mid(at_).startsWith(w, Qt::CaseInsensitive)) return false;
        const qsizetype end = at_ + w.size();
        if (end < s_.size() && (s_[end].isLetterOrNumber() || s_[end] == QLatin1Char('_'))) return false;
        at_ = end;
        return true;
    }
    // Empty when no name character follows; factor tests for this after a dot.
    QString name() {
        skip();
        const qsizetype from = at_;
        while (at_ < s_.size() && (s_[at_].isLetterOrNumber() || s_[at_] == QLatin1Char('_'))) ++at_;
        return s_.mid(from, at_ - from);
    }

    // Takes at most one comparison: "1 < 2 < 3" leaves "< 3" unread and run fails. Parentheses
    // allow more.
    TQREvResult expression() {
        TQREvResult l = simple();
        // Two-character operators come first; otherwise "<" would match the start of "<=" and
        // leave the "=" behind.
        static const QLatin1StringView ops[] = {QLatin1StringView("<>"), QLatin1StringView("<="),
                                                QLatin1StringView(">="), QLatin1StringView("="),
                                                QLatin1StringView("<"),  QLatin1StringView(">")};
        for (const auto op : ops)
            if (take(op)) return compare(l, simple(), op);
        return l;
    }
    // Works from left to right, so 10 - 3 - 2 is 5. OR ranks with "+" and AND with "*", both above
    // comparisons: 1 < 2 AND 3 < 4 fails because 2 AND 3 is tried first, while (1 < 2) AND (3 < 4)
    // gives True.
    TQREvResult simple() {
        TQREvResult l = term();
        while (ok_) {
            if (take(QLatin1StringView("+"))) l = arith(l, term(), '+');
            else if (take(QLatin1StringView("-"))) l = arith(l, term(), '-');
            else if (takeWord(QLatin1StringView("OR"))) l = logic(l, term(), false);
            else break;
        }
        return l;
    }
    TQREvResult term() {
        TQREvResult l = factor();
        while (ok_) {
            if (take(QLatin1StringView("*"))) l = arith(l, factor(), '*');
            else if (take(QLatin1StringView("/"))) l = arith(l, factor(), '/');
            else if (takeWord(QLatin1StringView("AND"))) l = logic(l, factor(), true);
            else break;
        }
        return l;
    }
    TQREvResult factor() {
        skip();
        if (!ok_ || at_ >= s_.size()) return fail();
        const QChar c = s_[at_];
        if (c == QLatin1Char('\'')) {
            QString text;
            for (++at_;; ++at_) {
                // An unclosed quote runs into the end of the text and fails.
                if (at_ >= s_.size()) return fail();
                if (s_[at_] == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote inside the text: 'it''s' gives it's.
                    if (at_ + 1 < s_.size() && s_[at_ + 1] == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        ++at_;
                        continue;
                    }
                    ++at_;
                    return TQREvResult::Str(text);
                }
                text += s_[at_];
            }
        }
        if (c.isDigit()) {
            const qsizetype from = at_;
            while (at_ < s_.size() && s_[at_].isDigit()) ++at_;
            bool real = false;
            // The dot belongs to the number only when a digit follows it.
            if (at_ + 1 < s_.size() && s_[at_] == QLatin1Char('.') && s_[at_ + 1].isDigit()) {
                real = true;
                for (++at_; at_ < s_.size() && s_[at_].isDigit(); ++at_) {}
            }
            const QString n = s_.mid(from, at_ - from);
            bool ok = false;
            if (!real) {
                // Whole numbers too large for 64 bits fall through and are read as a double.
                const qint64 v = n.toLongLong(&ok);
                if (ok) return TQREvResult::Int(v);
            }
            const double d = n.toDouble(&ok);
            return ok ? TQREvResult::Dbl(d) : fail();
        }
        if (take(QLatin1StringView("("))) {
            TQREvResult r = expression();
            return take(QLatin1StringView(")")) ? r : fail();
        }
        if (take(QLatin1StringView("-"))) {
            const TQREvResult r = factor();
            if (r.Kind_ == TQREvResult::resInt) return TQREvResult::Int(-r.IntResult);
            if (r.Kind_ == TQREvResult::resDouble) return TQREvResult::Dbl(-r.DblResult);
            // An error result from a function passes up unchanged; text and booleans cannot be
            // negated.
            return r.Kind_ == TQREvResult::resError ? r : fail();
        }
        if (takeWord(QLatin1StringView("NOT"))) {
            // NOT binds to the next factor alone, so a comparison needs parentheses: NOT (1 = 2).
            const TQREvResult r = factor();
            return r.Kind_ == TQREvResult::resBool ? TQREvResult::Boo(!r.BooResult) : fail();
        }
        // c is still the current character, because the attempts above moved nothing when they
        // missed.
        if (!c.isLetter() && c != QLatin1Char('_')) return fail();
        const QString n = name();
        if (n.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0) return TQREvResult::Boo(true);
        if (n.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) return TQREvResult::Boo(false);
        if (take(QLatin1StringView("("))) {
            std::vector<TQREvResult> args;
            if (!take(QLatin1StringView(")"))) {
                do
                    args.push_back(expression());
                while (ok_ && take(QLatin1StringView(",")));
                if (!take(QLatin1StringView(")"))) return fail();
            }
            // Stops before a function sees arguments of a failed parse. An argument may still be
            // an error result returned by another function, so functions check the kinds they
            // receive.
            if (!ok_) return fail();
            // Aggregate names take precedence over library functions, but only when the
            // environment keeps aggregates; otherwise they are looked up like other names.
            if (env_.Aggregates && isAggregate(n)) return aggregate(n, args);
            const TQREvFunctionEntry* f = TQREvLibrary::Global().Find(n);
            if (!f) return fail();
            return f->Function->Calculate(args, env_);
        }
        // Blanks may stand before the dot. COUNT followed by a dot is read as a dataset name, not
        // as the aggregate.
        skip();
        // COUNT is written without parentheses as well
        if (env_.Aggregates && n.compare(QLatin1String("COUNT"), Qt::CaseInsensitive) == 0 &&
            (at_ >= s_.size() || s_[at_] != QLatin1Char('.')))
            return aggregate(n, {});
        if (at_ < s_.size() && s_[at_] == QLatin1Char('.')) {
            ++at_;
            const QString field = name();
            db::Field* f = field.isEmpty() || !env_.FieldOf ? nullptr : env_.FieldOf(n, field);
            return f ? fieldValue(*f) : fail();
        }
        // A constant is itself an expression, evaluated by a nested parser in the same
        // environment.
        if (const QString* k = TQREvLibrary::Global().Constant(n)) {
            // Ends constants that refer to themselves: parsers at depth 0 to 8 may expand one, the
            // parser at depth 9 fails instead of recursing on.
            if (depth_ > 8) return fail();
            const TQREvResult r = Parser(*k, env_, depth_ + 1).run();
            // Failing here makes the error show the outer expression rather than the constant's
            // text.
            return r.Kind_ == TQREvResult::resError ? fail() : r;
        }
        return fail();
    }

    TQREvResult arith(const TQREvResult& l, const TQREvResult& r, char op) {
        if (!ok_) return fail();
        // Errors are passed on before the joining below, which would otherwise turn the message
        // into ordinary text.
        if (l.Kind_ == TQREvResult::resError) return l;
        if (r.Kind_ == TQREvResult::resError) return r;
        // One text operand is enough to join: 1 + 2 + 'x' adds first and gives "3x".
        if (op == '+' && (l.Kind_ == TQREvResult::resString || r.Kind_ == TQREvResult::resString))
            return TQREvResult::Str(l.Text() + r.Text());
        if (!isNumber(l) || !isNumber(r)) return fail();
        // Division gives a real even for two integers, 7 / 2 being 3.5; a zero divisor fails the
        // expression.
        if (op == '/') {
            if (numberOf(r) == 0) return fail();
            return TQREvResult::Dbl(numberOf(l) / numberOf(r));
        }
        // Integers stay out of double, which keeps digits beyond 2^53 exact.
        if (l.Kind_ == TQREvResult::resInt && r.Kind_ == TQREvResult::resInt) {
            const qint64 a = l.IntResult, b = r.IntResult;
            return TQREvResult::Int(op == '+' ? a + b : op == '-' ? a - b : a * b);
        }
        const double a = numberOf(l), b = numberOf(r);
        return TQREvResult::Dbl(op == '+' ? a + b : op == '-' ? a - b : a * b);
    }
    // Both sides have been evaluated by now, so an aggregate on the right accumulates even when
    // the left side already decides.
    TQREvResult logic(const TQREvResult& l, const TQREvResult& r, bool both) {
        if (!ok_ || l.Kind_ != TQREvResult::resBool || r.Kind_ != TQREvResult::resBool) return fail();
        return TQREvResult::Boo(both ? l.BooResult && r.BooResult : l.BooResult || r.BooResult);
    }
    // Reduces both operands to the sign of c. Integers and reals mix, so 1 = 1.0 is True; text
    // compares case-sensitively; other mixed kinds fail.
    TQREvResult compare(const TQREvResult& l, const TQREvResult& r, QLatin1StringView op) {
        if (!ok_ || l.Kind_ == TQREvResult::resError || r.Kind_ == TQREvResult::resError) return fail();
        int c = 0;
        if (isNumber(l) && isNumber(r)) c = numberOf(l) < numberOf(r) ? -1 : numberOf(l) > numberOf(r) ? 1 : 0;
        else if (l.Kind_ == r.Kind_ && l.Kind_ == TQREvResult::resBool) c = int(l.BooResult) - int(r.BooResult);
        else if (l.Kind_ == r.Kind_ && l.Kind_ == TQREvResult::resString) c = l.StrResult.compare(r.StrResult);
        else return fail();
        if (op == QLatin1StringView("=")) return TQREvResult::Boo(c == 0);
        if (op == QLatin1StringView("<>")) return TQREvResult::Boo(c != 0);
        if (op == QLatin1StringView("<")) return TQREvResult::Boo(c < 0);
        if (op == QLatin1StringView(">")) return TQREvResult::Boo(c > 0);
        if (op == QLatin1StringView("<=")) return TQREvResult::Boo(c <= 0);
        return TQREvResult::Boo(c >= 0);
    }
};

} // namespace

TQREvResult TQREvReplaceFunction::Calculate(const std::vector<TQREvResult>& Args, const TQREvEnvironment&) const {
    try {
        // Wrong arguments give an error result without stopping the parser, and numbers are not
        // converted to text.
        if (Args.size() != 3) return TQREvResult::Error();
        for (const auto& a : Args)
            if (a.Kind_ != TQREvResult::resString) return TQREvResult::Error();
        QString s = Args[0].StrResult;
        // Replacing an empty text would insert the new value around every character, so the input
        // is returned as it is.
        if (Args[1].StrResult.isEmpty()) return TQREvResult::Str(s);
        return TQREvResult::Str(s.replace(Args[1].StrResult, Args[2].StrResult, Qt::CaseSensitive));
    } catch (const std::exception&) {
        return TQREvResult::Error();
    }
}

TQREvResult TQREvYaziIleFunction::Calculate(const std::vector<TQREvResult>& Args, const TQREvEnvironment& Env) const {
    try {
        if (Args.empty()) return TQREvResult::Error();
        // An argument that is missing or not text takes the default: TL, Kr and TR.
        auto text = [&](size_t i, const char* otherwise) {
            return i < Args.size() && Args[i].Kind_ == TQREvResult::resString ? Args[i].StrResult
                                                                              : QString::fromLatin1(otherwise);
        };
        const QString para = text(1, "TL"), kurus = text(2, "Kr"), dil = text(3, "TR");
        long double tutar = 1;
        const TQREvResult& a = Args[0];
        if (a.Kind_ == TQREvResult::resDouble) tutar = a.DblResult;
        else if (a.Kind_ == TQREvResult::resInt) tutar = a.IntResult;
        else if (a.Kind_ == TQREvResult::resString) {
            QString s = a.StrResult;
            // Text amounts use dots for thousands and a comma for decimals: "1.234,50" becomes
            // "1234.50".
            s.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = false;
            const double v = s.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(v)) return TQREvResult::Error();
            tutar = v;
        }
        // The codes are case-sensitive, and a code other than TR or AZR gets the English wording.
        if (dil == QLatin1String("TR"))
            return TQREvResult::Str(Env.ZtGenel ? Env.ZtGenel->SayiyiYaziyaCevir(tutar, 2, para, kurus)
                                                : yardim::SayiyiYaziyaCevir(tutar, 2, para, kurus));
        if (dil == QLatin1String("AZR")) return TQREvResult::Str(yardim::SayiyiYaziyaCevirAzr(tutar, 2, para, kurus));
        return TQREvResult::Str(yardim::SayiyiYaziyaCevirEng(tutar, 2, para, kurus));
    } catch (const std::exception&) {
        return TQREvResult::Error();
    }
}

TQREvLibrary::TQREvLibrary() {
    RegisterFunction(std::make_shared<TQREvReplaceFunction>(), QStringLiteral("STRINGREPLACE"),
                     QStringLiteral("STRINGREPLACE(<INPUTVAL>, <OLDVAL>, <NEWVAL>)|StringReplace Function"),
                     QStringLiteral("DRAVOSEN"), QStringLiteral("5ZVV"));
    RegisterFunction(std::make_shared<TQREvYaziIleFunction>(), QStringLiteral("YAZIILE"),
                     QStringLiteral("YAZIILE(<INPUTVAL>, <PARASIMGE>, <KURUSSIMGE>, <DIL>)|SayiyiYaziyaCevir Function"),
                     QStringLiteral("DRAVOSEN"), QStringLiteral("5ZVY"));
    // The value is parsed as an expression, so it needs its own quotes around the line break.
    SetConstant(QStringLiteral("LineBreak"), QStringLiteral("'\r\n'"));
}

// Built on first use, so code registering during start-up finds the built-in entries already
// there.
TQREvLibrary& TQREvLibrary::Global() {
    static TQREvLibrary library;
    return library;
}

// The upper-case key makes lookup ignore case, while the entry keeps the name as given.
// Registering a name again replaces its entry.
void TQREvLibrary::RegisterFunction(std::shared_ptr<TQREvElementFunction> Function, const QString& Name,
                                    const QString& Description, const QString& Vendor, const QString& ArgCode) {
    functions_[Name.toUpper()] = TQREvFunctionEntry{Name, Description, Vendor, ArgCode, std::move(Function)};
}

// Points into the library's own entry; registering the name again changes what the pointer shows.
const TQREvFunctionEntry* TQREvLibrary::Find(const QString& Name) const {
    const auto f = functions_.find(Name.toUpper());
    return f == functions_.end() ? nullptr : &f->second;
}

// The expression is not checked here; a mistake in it appears only when an expression uses the
// constant.
void TQREvLibrary::SetConstant(const QString& Name, const QString& Expression) {
    constants_[Name.toUpper()] = Expression;
}

const QString* TQREvLibrary::Constant(const QString& Name) const {
    const auto c = constants_.find(Name.toUpper());
    return c == constants_.end() ? nullptr : &c->second;
}

// Scans the words without evaluating, following the parser's rules for what is an aggregate call.
// In "A.SUM + COUNT" the SUM is a field and the bare COUNT gives true.
bool HasAggregate(const QString& Expression) {
    bool text = false;
    for (qsizetype i = 0; i < Expression.size(); ++i) {
        const QChar c = Expression[i];
        // A doubled quote flips the flag twice, so it stays inside the text.
        if (c == QLatin1Char('\'')) text = !text;
        // Only the first character of a word that does not follow a dot goes on.
        if (text || !(c.isLetter() || c == QLatin1Char('_')) ||
            (i > 0 && (Expression[i - 1].isLetterOrNumber() || Expression[i - 1] == QLatin1Char('_') ||
                       Expression[i - 1] == QLatin1Char('.'))))
            continue;
        qsizetype e = i;
        while (e < Expression.size() && (Expression[e].isLetterOrNumber() || Expression[e] == QLatin1Char('_'))) ++e;
        qsizetype p = e;
        while (p < Expression.size() && Expression[p].isSpace()) ++p;
        const QString word = Expression.mid(i, e - i);
        const bool call = p < Expression.size() && Expression[p] == QLatin1Char('(');
        const bool field = p < Expression.size() && Expression[p] == QLatin1Char('.');
        if (isAggregate(word) && (call || (!field && word.compare(QLatin1String("COUNT"), Qt::CaseInsensitive) == 0)))
            return true;
        // Jumps to the word's last character; the loop's own step then moves past it.
        i = e - 1;
    }
    return false;
}

// The parser is new each time; what carries over between calls is the state in Env.Aggregates.
TQREvResult EvaluateExpression(const QString& Expression, const TQREvEnvironment& Env) {
    return Parser(Expression, Env, 0).run();
}

} // namespace rapor
