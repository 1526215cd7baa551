/*
 * Computes formulas by wrapping them in a small script that an engine of its own compiles and
 * runs. The AddValue overloads turn named values into constant declarations kept in FVarList;
 * EvaluateBase rewrites the formula, joins it to those constants in FProgram and executes it. The
 * script hands its result back through MathScriptSonuc, which stores it in MathScriptDeger. The
 * Evaluate overloads convert that result to a number or text, while CalcA, CalcB and CalcC first
 * replace the whole value list. Otherwise values stay for later evaluations until they are removed
 * or cleared.
 */
#include "reporting/script/ZtEvaluator.h"

#include "core/util/SayiYuvarla.h"
#include "platform/db/DataSet.h"
#include "platform/script/ScriptEngine.h"

#include <cmath>

using pscript::Value;

namespace {

// the component the last assignment on any evaluator named
TZtGenelCmp* gZtGenel = nullptr;

using A = Value* const*;

// Writes a text as a string constant of the script language, with quotes doubled: It's becomes
// 'It''s', and A, line feed, B becomes 'A'#10'B'. An empty text gives ''.
QString literal(const QString& s) {
    // control characters (a memo's line breaks) go as #n, outside the quotes
    QString r;
    // True while a quoted run is open, so that a quote is written only where a run starts or ends.
    bool open = false;
    for (QChar c : s) {
        if (c.unicode() < 32) {
            if (open) r += QLatin1Char('\'');
            open = false;
            r += QLatin1Char('#') + QString::number(c.unicode());
            continue;
        }
        if (!open) r += QLatin1Char('\'');
        open = true;
        r += c == QLatin1Char('\'') ? QStringLiteral("''") : QString(c);
    }
    if (open) r += QLatin1Char('\'');
    return r.isEmpty() ? QStringLiteral("''") : r;
}

// Gives a number with a decimal point, whatever the machine's locale, since the result is pasted
// into program text.
QString numberText(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Whole values are written as plain digits, as the 'g' format could switch to an exponent.
        // The limit also keeps infinity out of the cast to qint64, which would be undefined for
        // it.
        if (d == std::trunc(d) && std::fabs(d) < 1e15) return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: {
        // other variants as their text, a decimal comma made a point
        QString t = v.toString();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return t;
    }
    }
}

} // namespace

TZtEvaluator::TZtEvaluator(QObject*) : PSScript(std::make_unique<pscript::Engine>()) {
    pscript::Engine& e = *PSScript;
    pscript::registerDateUtils(e);
    // The callback captures this, so the evaluator must stay at one address; the engine it is
    // registered in belongs to the same object and does not outlive it.
    e.addFunction(QStringLiteral("procedure MathScriptSonuc(AValue: Variant)"), [this](pscript::Engine&, A a, int) {
        MathScriptDeger = pscript::toVariant(*a[0]);
        // A script Null becomes an invalid variant, which the Evaluate overloads answer with their
        // default.
        if (a[0]->k == pscript::VK::Null) MathScriptDeger = QVariant();
        return Value();
    });
    // Registers nothing: debug builds check that the engine already knows the functions formulas
    // rely on. The name is cut out of the header, "function Ceil(const X..." giving first
    // "Ceil(const" and then "Ceil".
    for (const char* h : {"function Ceil(const X: Extended): Integer;", "function Floor(const X: Extended): Integer;",
                          "function Frac(const X: Extended): Extended;", "function Exp(const X: Extended): Extended;",
                          "function Int(const X: Extended): Extended;",
                          "function Power(const Base, Exponent: Extended): Extended; overload;",
                          "function Sqrt(const X: Extended): Extended;",
                          "function DaysBetween(const ANow, AThen: TDateTime): Integer;"})
        Q_ASSERT(e.hasFunction(QString::fromLatin1(h).section(QLatin1Char(' '), 1, 1).section(QLatin1Char('('), 0, 0)));
    // Both numbers are rounded down first, so 7.9 and 3.5 give 7 mod 3 = 1. The zero test comes
    // after the rounding, so a divisor of 0.5 raises as well. The sign follows the dividend: -7
    // and 3 give -1.
    e.addFunction(QStringLiteral("Function ZtEvFuncMod(Sayi,Bolen : Extended) : Extended;"), [](pscript::Engine&, A a, int) {
        const long double x = std::floor(pscript::toFloat(*a[0])), y = std::floor(pscript::toFloat(*a[1]));
        if (y == 0) pscript::fail(QStringLiteral("Sıfıra bölme"), QStringLiteral("EDivByZero"));
        return Value::fromFloat(std::fmod(x, y));
    });
    e.addFunction(QStringLiteral("Function ZtEvFuncMax(Sayi1, Sayi2 : Extended) : Extended;"), [](pscript::Engine&, A a, int) {
        const long double x = pscript::toFloat(*a[0]), y = pscript::toFloat(*a[1]);
        return Value::fromFloat(y >= x ? y : x);
    });
    e.addFunction(QStringLiteral("Function ZtEvFuncMin(Sayi1, Sayi2 : Extended) : Extended;"), [](pscript::Engine&, A a, int) {
        const long double x = pscript::toFloat(*a[0]), y = pscript::toFloat(*a[1]);
        return Value::fromFloat(y <= x ? y : x);
    });
    // rounds with the system's one rule; it needs no general component
    e.addFunction(QStringLiteral("Function ZtEvFuncSayiYuvarla(Sayi, Ondalik : Extended) : Extended;"),
                  [](pscript::Engine&, A a, int) {
                      return Value::fromFloat(SayiYuvarla(pscript::toFloat(*a[0]), pscript::toFloat(*a[1]), sydOtomatik));
                  });
    // Both values arrive already computed, so an error in the one not chosen still fails the
    // formula.
    e.addFunction(QStringLiteral("Function ZtEvFuncIIF(Sart: Boolean; Deger1, Deger2 : Variant) : Variant;"),
                  [](pscript::Engine&, A a, int) { return pscript::toBool(*a[0]) ? *a[1] : *a[2]; });
}

TZtEvaluator::~TZtEvaluator() = default;

void TZtEvaluator::SetZtGenel(TZtGenelCmp* g) {
    FZtGenel = g;
    gZtGenel = g;
}

// An entry reads NAME=text; and the name is compared up to its first "=", ignoring case. Stopping
// at the first match is enough, because AddValue removes an old entry before it appends a new one.
void TZtEvaluator::RemoveValue(const QString& AName) {
    for (int i = 0; i < FVarList.size(); ++i)
        if (FVarList[i].section(QLatin1Char('='), 0, 0).compare(AName, Qt::CaseInsensitive) == 0) {
            FVarList.removeAt(i);
            return;
        }
}

// Replaces an earlier value of the same name. A null or invalid value only removes it, so the name
// is then no constant of the program. A text x for AD is stored as AD='x';.
void TZtEvaluator::AddValue(const QString& aName, const QVariant& aValue) {
    RemoveValue(aName);
    if (!aValue.isValid() || aValue.isNull()) return;
    QString text;
    const int t = aValue.metaType().id();
    if (t == QMetaType::QString || t == QMetaType::QByteArray || t == QMetaType::QChar) {
        text = literal(aValue.toString());
    } else {
        text = numberText(aValue);
        // An empty text would make the entry NAME=; and spoil the whole program.
        if (text.isEmpty()) return;
    }
    FVarList << aName + QLatin1Char('=') + text + QLatin1Char(';');
}

// Unlike the untyped overload, gives a null a neutral value by field type, so that a formula
// naming it still compiles: '' for texts, 0 for dates and the listed number types. Null values of
// other types are removed.
void TZtEvaluator::AddValue(const QString& aName, const QVariant& aValue, db::FieldType aDataType) {
    using FT = db::FieldType;
    const bool isNull = !aValue.isValid() || aValue.isNull();
    switch (aDataType) {
    case FT::String:
    case FT::WideString:
    case FT::Memo:
    case FT::WideMemo: AddValue(aName, isNull ? QVariant(QString()) : aValue); return;
    case FT::Date:
    case FT::Time:
    case FT::DateTime:
    case FT::Timestamp:
        if (isNull) AddValue(aName, QVariant(0.0));
        else AddValue(aName, QVariant(static_cast<double>(pscript::toFloat(pscript::fromVariant(aValue)))));
        return;
    case FT::SmallInt:
    case FT::Integer:
    case FT::LargeInt:
    case FT::Float:
    case FT::Currency: AddValue(aName, isNull ? QVariant(0) : aValue); return;
    default:
        if (isNull) RemoveValue(aName);
        else AddValue(aName, aValue);
        return;
    }
}

// Keeps plain pointers without owning the datasets: they must live as long as evaluations may read
// them. The name list is brought to the same length, missing names being empty and surplus ones
// dropped.
void TZtEvaluator::AddDataSet(const QList<db::DataSet*>& aDataSet, const QStringList& aTableName) {
    FDataSet = aDataSet;
    FTableName.clear();
    for (int i = 0; i < aDataSet.size(); ++i) FTableName << aTableName.value(i);
}

// Replaces the first point only: with the default separator, STOK.FIYAT becomes STOK_FIYAT and
// A.B.C becomes A_B.C.
QString TZtEvaluator::ReplaceTableName(const QString& aValue) const {
    QString r = aValue;
    const qsizetype p = r.indexOf(QLatin1Char('.'));
    if (p >= 0) r[p] = FTableSep;
    return r;
}

namespace {

// Step 5: the top-level commas of each call of Name become "|"; the name
// becomes the engine's when every call of it is closed.
void markCalls(QString& s, const QString& name, const QString& engineName) {
    // The bracket belongs to the search text, so a name that is not called stays as it is. The
    // search is case-sensitive.
    const QString open = name + QLatin1Char('(');
    QList<qsizetype> starts;
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = s.indexOf(open, from);
        if (p < 0) break;
        int depth = 0;
        // Starts on the opening bracket itself, which brings depth to 1; commas of nested brackets
        // lie deeper and are left to their own call.
        qsizetype i = p + name.size();
        bool closed = false;
        for (; i < s.size(); ++i) {
            const QChar c = s.at(i);
            if (c == QLatin1Char('(')) ++depth;
            else if (c == QLatin1Char(')')) {
                if (--depth == 0) {
                    closed = true;
                    break;
                }
            } else if (c == QLatin1Char(',') && depth == 1) s[i] = QLatin1Char('|');
        }
        if (!closed) return; // unbalanced: no occurrence gets the engine name
        starts << p;
        // Goes on right after the opening bracket, not after the closing one, so nested calls of
        // the same name are found too: MAX(1,MAX(2,3)) ends as MAX(1|MAX(2|3)) before the
        // renaming. Swapping one character for another keeps the stored positions valid.
        from = p + open.size();
    }
    // Renames from the last call to the first, because a name of another length shifts everything
    // behind it.
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) s.replace(*it, name.size(), engineName);
}

// Makes whole numbers floating-point: 10/4 becomes 10.0/4.0. Only a number at the start or after
// one of ( * + , - / is changed, blanks between being ignored, so the digit in A1 and the 5 in X=5
// stay.
QString appendPointZero(const QString& s) {
    QString r;
    const auto isNum = [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); };
    for (qsizetype i = 0; i < s.size();) {
        if (!isNum(s.at(i))) {
            r += s.at(i++);
            continue;
        }
        const qsizetype start = i;
        while (i < s.size() && isNum(s.at(i))) ++i;
        const QString num = s.mid(start, i - start);
        qsizetype b = start - 1;
        while (b >= 0 && s.at(b) == QLatin1Char(' ')) --b;
        const bool lead = b < 0 || QStringLiteral("(*+,-/").contains(s.at(b));
        r += num;
        if (lead && !num.contains(QLatin1Char('.'))) r += QStringLiteral(".0");
    }
    return r;
}

} // namespace

// Runs the rewriting steps in a fixed order, since each relies on the marks the one before leaves.
// An invalid result means the script passed Null; the Evaluate overloads then supply their
// default.
QVariant TZtEvaluator::EvaluateBase(const QString& aExpression, const QVariant& DefaultValue, bool AUpperCase,
                                    bool ABoslukReplace) {
    QVariant result = DefaultValue;
    FErrorMessage.clear();
    // DB( and the function names below are matched in capitals, so without AUpperCase the formula
    // must already be written that way.
    QString expr = AUpperCase ? pscript::identUpper(aExpression) : aExpression;

    // DB(TABLE.FIELD) references
    if (!FDataSet.isEmpty()) {
        // The search runs on a copy that is shortened after each reference, while expr gets the
        // replacements, all equal references at once. DB(STOK.FIYAT) becomes STOK_FIYAT, and the
        // field's current value is added as a constant of that name.
        QString copy = expr;
        for (;;) {
            const qsizetype p = copy.indexOf(QStringLiteral("DB("));
            if (p < 0) break;
            const qsizetype q = copy.indexOf(QLatin1Char(')'), p);
            if (q < 0) break;
            const QString inner = copy.mid(p + 3, q - p - 3);
            const QString table = inner.section(QLatin1Char('.'), 0, 0);
            const QString field = inner.contains(QLatin1Char('.')) ? inner.section(QLatin1Char('.'), 1) : QString();
            if (!field.isEmpty()) {
                const QString name = table + QLatin1Char('_') + field;
                expr.replace(QStringLiteral("DB(") + table + QLatin1Char('.') + field + QLatin1Char(')'), name);
                for (int i = 0; i < FDataSet.size(); ++i)
                    if (FTableName.value(i) == table && FDataSet[i])
                        if (db::Field* f = FDataSet[i]->findField(field)) AddValue(name, f->value(), f->dataType());
            }
            copy = copy.mid(q + 1);
        }
    }
    // The numeric Evaluate asks for this; the text one does not, because blanks inside quoted
    // texts belong to the result.
    if (ABoslukReplace) expr.remove(QLatin1Char(' '));

    static const char* const names[][2] = {{"MOD", "ZtEvFuncMod"}, {"MAX", "ZtEvFuncMax"}, {"MIN", "ZtEvFuncMin"},
                                           {"SAYIYUVARLA", "ZtEvFuncSayiYuvarla"}, {"IIF", "ZtEvFuncIIF"},
                                           {"POWER", "Power"}, {"DAYSBETWEEN", "DaysBetween"}};
    // Must come before commas are turned into points, as it marks those that separate arguments.
    // Directly inside these calls every comma counts as a separator, so MAX(1,5,2) has three
    // arguments and a decimal there needs a point.
    for (const auto& n : names) markCalls(expr, QLatin1String(n[0]), QLatin1String(n[1]));

    // a comma left over is the decimal comma of the program's numbers (the
    // language's point), a marker the language's argument comma
    expr.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only after the decimal commas are gone, or both kinds would become points. MAX(A,2)*1,5 goes
    // through ZtEvFuncMax(A|2)*1.5 to ZtEvFuncMax(A,2)*1.5, and the next step makes the 2 a 2.0.
    expr.replace(QLatin1Char('|'), QLatin1Char(','));
    expr = appendPointZero(expr);

    // With A=3 this gives Const A=3; followed by BEGIN, the MathScriptSonuc call and END. Only the
    // template goes through arg, so a value containing %1 is left alone.
    FProgram = (FVarList.isEmpty() ? QString() : QStringLiteral("Const ") + FVarList.join(QLatin1Char(' '))) +
               QStringLiteral("\nBEGIN\nMathScriptSonuc(%1);\nEND.").arg(expr);
    pscript::Engine& e = *PSScript;
    if (!e.compile(FProgram)) {
        const pscript::CompileMessage m = e.messages().value(0);
        FErrorMessage = m.full();
        throw pscript::ScriptError(FErrorMessage, m.row, m.col);
    }
    // Cleared so that a value from an earlier evaluation cannot pass for this one's.
    MathScriptDeger = QVariant();
    if (!e.execute()) {
        // a failed run raises as a failed compilation does, never the last value
        FErrorMessage = e.lastErrorText();
        throw pscript::ScriptError(FErrorMessage, e.lastError().row, e.lastError().col);
    }
    result = MathScriptDeger;
    return result;
}

// The default stands in for a Null result or one that is no number. Errors of the formula itself
// arise outside the try block and reach the caller.
long double TZtEvaluator::Evaluate(const QString& aExpression, long double DefaultValue, bool AUpperCase) {
    const QVariant v = EvaluateBase(aExpression, QVariant(static_cast<double>(DefaultValue)), AUpperCase, true);
    if (!v.isValid() || v.isNull()) return DefaultValue;
    try {
        return pscript::toFloat(pscript::fromVariant(v));
    } catch (const pscript::RunError&) {
        return DefaultValue;
    }
}

QString TZtEvaluator::Evaluate(const QString& aExpression, const QString& DefaultValue, bool AUpperCase) {
    const QVariant v = EvaluateBase(aExpression, DefaultValue, AUpperCase, false);
    if (!v.isValid() || v.isNull()) return DefaultValue;
    return pscript::toStr(pscript::fromVariant(v));
}

// Drops all values added before, then takes the pairs by position. Points in the names become the
// separator, but the formula is not changed in the same way: it must say STOK_FIYAT for a value
// named STOK.FIYAT.
long double TZtEvaluator::CalcA(const QString& aExpression, const QStringList& aNames, const QList<QVariant>& aValues,
                                long double DefaultValue) {
    ValueClear();
    if (aNames.size() != aValues.size()) throw pscript::ScriptError(QStringLiteral("Parametreler eşit değil!"));
    for (int i = 0; i < aNames.size(); ++i) AddValue(ReplaceTableName(aNames[i]), aValues[i]);
    return Evaluate(aExpression, DefaultValue, true);
}

// Makes a constant of each numeric field in the current row of each dataset, whether the formula
// uses it or not. If two fields end up with the same name, the later one wins.
long double TZtEvaluator::CalcB(const QString& aExpression, const QList<db::DataSet*>& aDataSet,
                                const QStringList& aTableName, long double DefaultValue) {
    ValueClear();
    if (aDataSet.size() != aTableName.size()) throw pscript::ScriptError(QStringLiteral("Parametreler eşit değil!"));
    using FT = db::FieldType;
    for (int i = 0; i < aDataSet.size(); ++i) {
        if (!aDataSet[i]) continue;
        for (int k = 0; k < aDataSet[i]->fieldCount(); ++k) {
            db::Field* f = &aDataSet[i]->field(k);
            const FT t = f->dataType();
            if (t != FT::Float && t != FT::Currency && t != FT::LargeInt && t != FT::Integer && t != FT::SmallInt &&
                t != FT::AutoInc)
                continue;
            // An origin with a point already names its table; otherwise the caller's table name is
            // put in front.
            const QString name = f->origin.contains(QLatin1Char('.')) ? f->origin : aTableName[i] + QLatin1Char('.') + f->name();
            AddValue(ReplaceTableName(name), f->value());
        }
    }
    return Evaluate(aExpression, DefaultValue, true);
}

// A formula that fails raises inside CalcB, before the field is touched. The dataset is left in
// edit mode: posting the row is up to the caller.
void TZtEvaluator::CalcC(const QString& aExpression, db::Field& aField, const QList<db::DataSet*>& aDataSet,
                         const QStringList& aTableName, long double DefaultValue) {
    const long double v = CalcB(aExpression, aDataSet, aTableName, DefaultValue);
    if (!ValidExpression()) return;
    aField.dataSet().edit();
    aField.setAsFloat(static_cast<double>(v));
}
