#include "core/util/MathScript.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <optional>

namespace yardim {

namespace {

// Recursive descent over the prepared text, Pascal precedence:
//   expr   := term { ("+" | "-") term }
//   term   := factor { ("*" | "/") factor }
//   factor := ("+" | "-") factor | number | name "(" args ")" | "(" expr ")"
// A syntax error stops the parse (no value); a failing operation marks the
// evaluation as failed but the parse goes on, as a compiled script would.
class Parser {
public:
    explicit Parser(const QString& s) : s_(s) {}

    std::optional<long double> parse(bool* failed) {
        long double v = 0;
        if (!expr(&v) || pos_ != s_.size()) return std::nullopt;
        *failed = failed_;
        return v;
    }

private:
    bool peek(char c) const { return pos_ < s_.size() && s_.at(pos_) == QLatin1Char(c); }
    bool eat(char c) {
        if (!peek(c)) return false;
        ++pos_;
        return true;
    }

    bool expr(long double* v) {
        if (!term(v)) return false;
        while (peek('+') || peek('-')) {
            const bool plus = s_.at(pos_++) == QLatin1Char('+');
            long double r = 0;
            if (!term(&r)) return false;
            *v = plus ? *v + r : *v - r;
        }
        return true;
    }

    bool term(long double* v) {
        if (!factor(v)) return false;
        while (peek('*') || peek('/')) {
            const bool times = s_.at(pos_++) == QLatin1Char('*');
            long double r = 0;
            if (!factor(&r)) return false;
            if (!times && r == 0) failed_ = true;
            *v = times ? *v * r : (r == 0 ? 0 : *v / r);
        }
        return true;
    }

    bool factor(long double* v) {
        if (eat('+')) return factor(v);
        if (eat('-')) {
            if (!factor(v)) return false;
            *v = -*v;
            return true;
        }
        if (eat('(')) return expr(v) && eat(')');
        if (pos_ < s_.size() && (s_.at(pos_).isDigit() || s_.at(pos_) == QLatin1Char('.'))) return number(v);
        if (pos_ < s_.size() && s_.at(pos_).isLetter()) return call(v);
        return false;
    }

    bool number(long double* v) {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_.at(pos_).isDigit() || s_.at(pos_) == QLatin1Char('.'))) ++pos_;
        const QByteArray t = s_.mid(start, pos_ - start).toLatin1();
        // Pascal wants digits on both sides of the point: "1.5", not ".5" or "1.".
        const qsizetype dot = t.indexOf('.');
        if (t.count('.') > 1 || (dot >= 0 && (dot == 0 || dot == t.size() - 1))) return false;
        const auto r = std::from_chars(t.constData(), t.constData() + t.size(), *v);
        return r.ec == std::errc() && r.ptr == t.constData() + t.size();
    }

    bool call(long double* v) {
        const qsizetype start = pos_;
        while (pos_ < s_.size() && (s_.at(pos_).isLetterOrNumber() || s_.at(pos_) == QLatin1Char('_'))) ++pos_;
        const QString name = s_.mid(start, pos_ - start).toLower();
        const int arity = name == QLatin1String("power") ? 2
                          : (name == QLatin1String("ceil") || name == QLatin1String("floor") ||
                             name == QLatin1String("frac") || name == QLatin1String("exp") ||
                             name == QLatin1String("int") || name == QLatin1String("sqrt"))
                              ? 1
                              : 0;
        if (arity == 0 || !eat('(')) return false;
        long double a = 0, b = 0;
        if (!expr(&a)) return false;
        if (arity == 2 && (!eat(',') || !expr(&b))) return false;
        if (!eat(')')) return false;
        if (name == QLatin1String("power")) *v = std::pow(a, b);
        else if (name == QLatin1String("ceil")) *v = std::ceil(a);
        else if (name == QLatin1String("floor")) *v = std::floor(a);
        else if (name == QLatin1String("frac")) *v = a - std::trunc(a);
        else if (name == QLatin1String("exp")) *v = std::exp(a);
        else if (name == QLatin1String("int")) *v = std::trunc(a);
        else *v = a < 0 ? (failed_ = true, 0) : std::sqrt(a);
        if (!std::isfinite(*v)) failed_ = true;
        return true;
    }

    const QString s_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

// Blanks out; "," becomes the locale's thousands separator; every number
// without a point gets ".0", so that the arithmetic is done in floating point.
QString hazirla(const QString& AScript) {
    QString s = AScript;
    s.remove(QLatin1Char(' '));
    s.replace(QLatin1Char(','), QLocale().groupSeparator());
    QString r;
    for (qsizetype i = 0; i < s.size();) {
        auto sayiKarakteri = [&](qsizetype k) { return s.at(k).isDigit() || s.at(k) == QLatin1Char('.'); };
        if (!sayiKarakteri(i)) {
            r += s.at(i++);
            continue;
        }
        const qsizetype start = i;
        while (i < s.size() && sayiKarakteri(i)) ++i;
        const QString num = s.mid(start, i - start);
        r += num.contains(QLatin1Char('.')) ? num : num + QStringLiteral(".0");
    }
    return r;
}

} // namespace

long double ExecuteMathScript(const QString& AScript, long double ADefault, const Mesaj& mesaj, const Ceviri& tr) {
    QLocale loc;
    loc.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double direct = loc.toDouble(AScript.trimmed(), &ok);
    if (ok) return direct;
    bool failed = false;
    const std::optional<long double> v = Parser(hazirla(AScript)).parse(&failed);
    if (!v) {
        if (mesaj) mesaj(cevir(tr, QString::fromUtf8("Hatalı işlem girişi.")));
        return ADefault;
    }
    return failed ? ADefault : *v;
}

} // namespace yardim
