#pragma once
// Office-suite workbooks (.xlsx, .ods) in the workbook model: every sheet
// read into it through the office sheet reader, and the model written back
// as either kind. What the model keeps of a cell: its value, number format,
// font (name, size, colour, bold, italic, underline), solid fill and
// horizontal alignment; of a sheet: its name, merged ranges, column widths,
// row heights and row groups. Formulas are written as their values.
#include <QString>

namespace xls {

class TWorkbook;

// Replaces the workbook's sheets by the file's. Throws std::runtime_error
// with a message naming the file; the workbook is then empty.
void readOfficeWorkbook(TWorkbook& wb, const QString& fileName);

// Writes the workbook as .xlsx, or as .ods when the name ends so. Throws
// std::runtime_error with a message; a file left half written is removed.
void writeOfficeWorkbook(TWorkbook& wb, const QString& fileName);

// True for the names writeOfficeWorkbook writes (.xlsx, .ods).
bool isOfficeWorkbookName(const QString& fileName);

} // namespace xls
