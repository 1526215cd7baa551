#pragma once
// Formula text from parsed-expression tokens, and the shared formulas of a file.
#include "spreadsheet/XLSLinkTable.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace xls {

struct TXLSSharedFormula {
    quint16 SheetIndex = 0;
    quint16 rwFirst = 0, rwLast = 0;
    quint8 colFirst = 0, colLast = 0;
    QByteArray BinaryData;
};

class TXLSSharedFormulas {
public:
    void addSharedFormula(quint16 sheetIndex, const QByteArray& body);
    QByteArray getSharedFormulaData(quint16 sheetIndex, int row, int column) const;
    int count() const { return int(items_.size()); }

private:
    std::vector<TXLSSharedFormula> items_;
};

class TPtgParser {
public:
    explicit TPtgParser(TXLSLinkTable* linkTable) : linkTable_(linkTable) {}
    TXLSSharedFormulas* SharedFormulas = nullptr;
    // 0 with the text in expression() (no leading "="), or -1.
    int parse(quint16 sheetIndex, int row, const QByteArray& tokens, quint16 options, int column);
    const QString& expression() const { return expression_; }

private:
    TXLSLinkTable* linkTable_;
    QString expression_;
};

} // namespace xls
