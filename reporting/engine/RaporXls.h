#pragma once
// A prepared report saved as a binary spreadsheet (.xls): every line of every
// page one row, each of its texts one cell from left to right. A sheet holds
// 65,536 rows; the lines beyond go on to the next sheet.
#include <QString>

namespace report {
class PageStore;
}

namespace rapor {

// Throws std::runtime_error when the file cannot be written.
void XlsKaydet(const report::PageStore& Pages, const QString& Dosya);

} // namespace rapor
