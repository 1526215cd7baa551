#pragma once
// The expressions of expression controls: a small evaluator with a library of
// registered functions and constants shared by every report of the program.
//
//   expression  := simple [ ('=' | '<>' | '<' | '>' | '<=' | '>=') simple ]
//   simple      := term { ('+' | '-' | OR) term }
//   term        := factor { ('*' | '/' | AND) factor }
//   factor      := number | 'text' | TRUE | FALSE | '(' expression ')'
//                | NOT factor | '-' factor | NAME [ '(' arguments ')' ] | DATASET.FIELD
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TZtGenelCmp;
namespace db {
class Field;
}

namespace rapor {

// A result: integer, floating-point number, string, Boolean or error.
struct TQREvResult {
    enum Kind { resInt, resDouble, resString, resBool, resError };
    Kind Kind_ = resError;
    qint64 IntResult = 0;
    double DblResult = 0;
    QString StrResult;
    bool BooResult = false;

    static TQREvResult Int(qint64 v);
    static TQREvResult Dbl(double v);
    static TQREvResult Str(const QString& v);
    static TQREvResult Boo(bool v);
    // An error carries "ERROR: " and what failed.
    static TQREvResult Error(const QString& what = {});
    // The printed text of the result.
    QString Text() const;
};

// The running values of an expression's aggregate functions SUM, COUNT, MAX,
// MIN and AVERAGE, one for each call in the order of the text. An evaluation
// with Accumulate set adds the arguments' current values; one without it
// reads the values (0 before the first addition).
struct TQRAggregates {
    struct Deger {
        qint64 Count = 0;
        double Sum = 0, Max = 0, Min = 0;
        bool Integer = true;
    };
    std::vector<Deger> Values;
    void Reset() { Values.clear(); }
};
// Whether the expression calls an aggregate function (outside its texts).
bool HasAggregate(const QString& Expression);

// What an expression reads from the report it is part of.
struct TQREvEnvironment {
    // The aggregates of the expression; null: the aggregate functions are unknown.
    TQRAggregates* Aggregates = nullptr;
    bool Accumulate = false;
    // A bound dataset's field by data name and field name; null when unknown.
    std::function<db::Field*(const QString& DataSet, const QString& Field)> FieldOf;
    // The general service of the running report's component (may be null).
    TZtGenelCmp* ZtGenel = nullptr;
};

class TQREvElementFunction {
public:
    virtual ~TQREvElementFunction() = default;
    virtual TQREvResult Calculate(const std::vector<TQREvResult>& Args, const TQREvEnvironment& Env) const = 0;
};

// STRINGREPLACE(<INPUTVAL>, <OLDVAL>, <NEWVAL>)
class TQREvReplaceFunction : public TQREvElementFunction {
public:
    TQREvResult Calculate(const std::vector<TQREvResult>& Args, const TQREvEnvironment& Env) const override;
};

// YAZIILE(<INPUTVAL>, <PARASIMGE>, <KURUSSIMGE>, <DIL>): an amount in words.
class TQREvYaziIleFunction : public TQREvElementFunction {
public:
    TQREvResult Calculate(const std::vector<TQREvResult>& Args, const TQREvEnvironment& Env) const override;
};

struct TQREvFunctionEntry {
    QString Name, Description, Vendor, ArgCode;
    std::shared_ptr<TQREvElementFunction> Function;
};

// The function library and global constants. The program's own functions and
// the "LineBreak" constant are in it from the first use.
class TQREvLibrary {
public:
    static TQREvLibrary& Global();
    void RegisterFunction(std::shared_ptr<TQREvElementFunction> Function, const QString& Name,
                          const QString& Description, const QString& Vendor, const QString& ArgCode);
    // Names are matched without letter case.
    const TQREvFunctionEntry* Find(const QString& Name) const;
    // A constant holds an expression, evaluated where it is used.
    void SetConstant(const QString& Name, const QString& Expression);
    const QString* Constant(const QString& Name) const;

private:
    TQREvLibrary();
    std::map<QString, TQREvFunctionEntry> functions_;
    std::map<QString, QString> constants_;
};

TQREvResult EvaluateExpression(const QString& Expression, const TQREvEnvironment& Env);

} // namespace rapor
