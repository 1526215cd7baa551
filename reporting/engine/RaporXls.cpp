/*
 * Runs through the prepared pages in order and puts their text lines one below the other, on a new
 * sheet when the current one is full; the file is written once, after the last page.
 */
#include "reporting/engine/RaporXls.h"

#include "platform/report/ReportExport.h"
#include "platform/report/ReportPage.h"
#include "spreadsheet/XLSFile.h"

namespace rapor {

void XlsKaydet(const report::PageStore& Pages, const QString& Dosya) {
    xls::TXLSFile file;
    xls::TWorkbook& wb = file.workbook();
    xls::TSheet* sheet = wb.sheets()[0];
    int row = 0;
    for (int p = 0; p < Pages.count(); ++p)
        for (const QStringList& line : report::PageLines(Pages, p)) {
            if (!xls::validRow(row)) {
                sheet = wb.sheets().add(QStringLiteral("Sheet%1").arg(wb.sheets().count() + 1));
                row = 0;
            }
            // Column 255 is the last one filled; a line's texts after its 256th are left out.
            for (int c = 0; c < line.size() && c <= 255; ++c)
                sheet->cell(row, c)->setValue(xls::XLSValue::fromString(line[c]));
            ++row;
        }
    file.saveAs(Dosya);
}

} // namespace rapor
