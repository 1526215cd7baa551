#pragma once
// The text a cell shows: its value rendered with its number format, through
// patterns rewritten from the spreadsheet's format codes and the user's locale.
#include "spreadsheet/XLSValue.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace xls::display {

QString displayText(const XLSValue& value, int ifmt, const QString& formatText);

// A number pattern taken apart once, for the texts of many values.
class NumberPattern {
public:
    explicit NumberPattern(const QString& pattern);
    QString text(double v) const;

private:
    QString prefix_, suffix_, expo_, decimalSep_, groupSep_;
    bool hasDigits_ = false, group_ = false;
    int minInt_ = 0, intDigits_ = 1, minDec_ = 0, maxDec_ = 0;
};

// displayText() for many values in one number format: the format is classed,
// and each sign's section taken apart, once.
class CellText {
public:
    CellText(int ifmt, const QString& formatText);
    QString operator()(const XLSValue& value);

private:
    struct Section {
        bool ready = false, percent = false, negate = false, fraction = false;
        QString format;
        std::optional<NumberPattern> pattern;
    };
    QString general(double v);
    bool asciiDigits();  // the general locale writes ASCII digits and "-"
    QString format_, cls_;
    Section positive_, negative_;
    std::optional<QLocale> generalLocale_;
    int asciiDigits_ = -1;  // not yet known
};
// "general", "text", "date", "double" or "integer".
QString formatClass(const QString& format);
QString builtInDisplayFormat(int ifmt);
QString builtInFormatClass(int ifmt);
inline bool isBuiltInFormat(int ifmt) { return ifmt <= 163; }

// Pattern formatters ("0", "#", ".", ",", "E+", quoted literals; d m y h n s z AM/PM).
QString formatNumberPattern(double v, const QString& pattern);
QString formatDatePattern(double days, const QString& pattern);
QString generalNumberText(double v);

} // namespace xls::display
