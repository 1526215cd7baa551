#pragma once
// The shared grid menu form: the formatted workbook export of a grid and its
// detail grids.
#include <QString>

class TZTRXDBGrid;
namespace xls {
class TWorkbook;
class TSheet;
}

// Position of the first of the nine added number formats ("0.0" … "0.000000000").
inline constexpr int kGridXLSFirstDecimalFormat = 36;
// The nine number formats, one to nine decimals, added to the workbook's list.
void GridXLSFormatlariEkle(xls::TWorkbook& wb);
// The number format of a floating-point column's display format: the added format
// of as many decimals as stand between the first "." and the first ";"; "0" when
// none stand there; -1 (the default) without both marks or with ";" first.
int GridXLSFormatIndex(const QString& displayFormat);
// Writes the grid's visible columns and records at column offset a from row
// `row` on, with the detail grids when detayli. Nothing for a grid without records.
void GridXLSYaz(xls::TSheet& sheet, TZTRXDBGrid& grid, int a, int& row, bool detayli);
// The whole export: ProgramDizini + "TEMP/Temp" + n + ".XLS", saved and opened;
// answers the file written.
QString GridExcelFormatliAktar(TZTRXDBGrid& grid, bool detayli);
