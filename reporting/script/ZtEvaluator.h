#pragma once
// A formula with named values, computed by rewriting it into a four-line
// script program: the values as constants, the formula as the argument of
// MathScriptSonuc. Seven functions with Turkish-friendly names (MOD, MAX,
// MIN, SAYIYUVARLA, IIF, POWER, DAYSBETWEEN) map onto registered ones;
// "DB(TABLE.FIELD)" reads a field of a registered dataset.
//
// Numbers are read and written with the program's own separators (by
// default decimal "," and thousands "."), never the machine's locale.
#include "platform/db/Field.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <memory>

class TZtGenelCmp;
namespace db {
class DataSet;
}
namespace pscript {
class Engine;
}

class TZtEvaluator {
public:
    explicit TZtEvaluator(QObject* AOwner = nullptr);
    ~TZtEvaluator();
    TZtEvaluator(const TZtEvaluator&) = delete;
    TZtEvaluator& operator=(const TZtEvaluator&) = delete;

    // published
    QChar TableChar() const { return FTableSep; }
    void SetTableChar(QChar c) { FTableSep = c; }
    const QStringList& VarList() const { return FVarList; }
    // public; writing it also sets the component every evaluator rounds with
    TZtGenelCmp* ZtGenel() const { return FZtGenel; }
    void SetZtGenel(TZtGenelCmp* g);

    void AddValue(const QString& aName, const QVariant& aValue);
    void AddValue(const QString& aName, const QVariant& aValue, db::FieldType aDataType);
    void ValueClear() { FVarList.clear(); }
    void RemoveValue(const QString& AName);
    void AddDataSet(const QList<db::DataSet*>& aDataSet, const QStringList& aTableName);
    QString ReplaceTableName(const QString& aValue) const;

    // The evaluation; a formula that does not compile or fails while running
    // raises pscript::ScriptError with the message, as ErrorMessage() keeps it.
    QVariant EvaluateBase(const QString& aExpression, const QVariant& DefaultValue, bool AUpperCase, bool ABoslukReplace);
    long double Evaluate(const QString& aExpression, long double DefaultValue, bool AUpperCase);
    QString Evaluate(const QString& aExpression, const QString& DefaultValue, bool AUpperCase);
    long double CalcA(const QString& aExpression, const QStringList& aNames, const QList<QVariant>& aValues,
                      long double DefaultValue);
    long double CalcB(const QString& aExpression, const QList<db::DataSet*>& aDataSet, const QStringList& aTableName,
                      long double DefaultValue);
    void CalcC(const QString& aExpression, db::Field& aField, const QList<db::DataSet*>& aDataSet,
               const QStringList& aTableName, long double DefaultValue);
    QString ErrorMessage() const { return FErrorMessage; }
    bool ValidExpression() const { return FErrorMessage.isEmpty(); }

    // The program text of the last evaluation (for tests and the log).
    const QString& ProgramText() const { return FProgram; }

private:
    QChar FTableSep = QLatin1Char('_');
    TZtGenelCmp* FZtGenel = nullptr;
    QStringList FVarList;
    QString FErrorMessage;
    std::unique_ptr<pscript::Engine> PSScript;
    QVariant MathScriptDeger;
    QList<db::DataSet*> FDataSet;
    QStringList FTableName;
    QString FProgram;
};
