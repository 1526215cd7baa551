#include "spreadsheet/XLSRichText.h"
#include "spreadsheet/XLSUnits.h"
#include "spreadsheet/XLSWorkbook.h"

#include <array>

namespace xls {

// Fits the widths of columns to the display texts of their cells in the given rows.
void TColumns::autoFit(int leftColumn, int rightColumn, int topRow, int bottomRow, int maxWidthPx) {
    if (!sheet_) return;
    std::array<int, 256> current{}, fitted{};
    for (int c = 0; c < 256; ++c) {
        TColumn* col = find(c);
        current[size_t(c)] = col ? col->widthPx() : units::kDefaultColumnWidthPx;
    }
    TCells& cells = sheet_->cells();
    TWorkbook& wbk = *sheet_->workbook();
    for (int i = 0; i < cells.count(); ++i) {
        TCell* cell = cells.item(i);
        const int c = cell->col(), r = cell->row();
        if (c < leftColumn || c > rightColumn || r < topRow || r > bottomRow) continue;
        const TXFData x = cell->xf();
        int w = rich::richTextWidth(cell->valueAsString(), x.Rotation, cell->richFormat(), wbk.fontTable(),
                                    wbk.palette(), x.FontIndex);
        if (x.Wrap && current[size_t(c)] < w) w = 0;
        if (x.Merge) w = 0;
        if (w > 0) {
            w = std::min(w, maxWidthPx);
            fitted[size_t(c)] = std::max(fitted[size_t(c)], w);
        }
    }
    for (int c = 0; c < 256; ++c)
        if (fitted[size_t(c)] > 0) column(c)->setWidthPx(fitted[size_t(c)]);
}

} // namespace xls
