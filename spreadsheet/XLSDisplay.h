#pragma once
// The text a cell shows: its value rendered with its number format, through
// patterns rewritten from the spreadsheet's format codes and the user's locale.
#include "spreadsheet/XLSValue.h"

#include <QString>

namespace xls::display {

QString displayText(const XLSValue& value, int ifmt, const QString& formatText);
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
