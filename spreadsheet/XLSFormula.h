/*
 * Declares the token model and the parser class that carries one formula from text to token bytes.
 * The parser keeps two token lists and the base cell of a shared formula as members, so one object
 * handles one formula at a time. What a token refers to is described by the link parameters inside
 * it.
 */
#pragma once
// Formula compiler: formula text to the file's parsed-expression tokens (reverse
// Polish order), resolving references and names through the link table.
#include "spreadsheet/XLSBase.h"
#include "spreadsheet/XLSLinkTable.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace xls {

struct TXLSFunctionRec {
    const char* Name;
    int Code;
    int ArgsCount; // -1 variable
};
const std::vector<TXLSFunctionRec>& functionTable();
const TXLSFunctionRec* functionByCode(int code);

enum TTokenType { ttOperator, ttFunction, ttOperand, ttArgSeparator };

struct TToken {
    TTokenType TokenType = ttOperand;
    int TokenSubtype = 0;
    QString Value;
    int Priority = 0;
    int ArgCounter = 0;
    int BraceCounter = 0;
    bool HaveArgs = false;
    bool RefRequired = false;
    int SubtreeTokens = 1;
    double Number = 0;
    bool Boolean = false;
    int FunctionCode = 0;
    TXLSLinkParameters Link;
    QByteArray RawData;
    // A plus or minus with one argument is a sign, as in -5; in 3-5 it has two arguments and is
    // not.
    bool isSign() const { return TokenType == ttOperator && ArgCounter == 1 && (Value == "+" || Value == "-"); }
};

class TXLSFormulaParser {
public:
    explicit TXLSFormulaParser(TXLSLinkTable* linkTable);
    QByteArray parse(const QString& formula);
    // Validation formulas come through here, with the top-left cell of their first range as the
    // base.
    QByteArray parseForSharedFormula(const QString& formula, int baseRow, int baseColumn);

private:
    QByteArray compile(const QString& formula);
    void tokenize(const QString& expr);
    void addToken(const QString& text, int signFlag = 0);
    void classify(TToken& t);
    void rewriteUnknownFunctions();
    void toRPN();
    void markReferences();
    void encode(TToken& t);

    // Borrowed: no destructor frees it, so the table must outlive the parser.
    TXLSLinkTable* linkTable_;
    QChar sep_;
    std::vector<TToken> in_, out_;
    bool shared_ = false;
    quint16 baseRow_ = 0;
    quint8 baseColumn_ = 0;
};

} // namespace xls
