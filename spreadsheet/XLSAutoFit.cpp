/*
 * Sets the widths of a range of columns from the widest display text found in a block of cells.
 * One pass over the sheet's cells keeps the largest width per column in an array, and a closing
 * loop applies it, so a column without a measurable text keeps the width it had. The current
 * widths are read beforehand because wrapped cells are judged against them.
 */
#include "spreadsheet/XLSRichText.h"
#include "spreadsheet/XLSUnits.h"
#include "spreadsheet/XLSWorkbook.h"

#include <array>
#include <memory>
#include <unordered_map>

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
    // What a look (XF) gives its cells, found once per look; texts measured once per font.
    struct Look {
        TXFData x;
        display::CellText text;
        // Borrowed from measures, where the unique_ptr keeps the object in place when the map
        // rehashes.
        units::TextMeasure* measure;
    };
    std::unordered_map<int, Look> looks;
    std::unordered_map<int, std::unique_ptr<units::TextMeasure>> measures;
    for (int i = 0; i < cells.count(); ++i) {
        TCell* cell = cells.item(i);
        const int c = cell->col(), r = cell->row();
        if (c < leftColumn || c > rightColumn || r < topRow || r > bottomRow) continue;
        auto look = looks.find(cell->xfTableIndex());
        if (look == looks.end()) {
            const TXFData x = cell->xf();
            auto& m = measures[x.FontIndex];
            if (!m) m = std::make_unique<units::TextMeasure>(wbk.fontTable().font(x.FontIndex));
            look = looks.emplace(cell->xfTableIndex(), Look{x, cell->textMaker(wbk.formatStrings().format(x.FormatIndex)), m.get()}).first;
        }
        const TXFData& x = look->second.x;
        const QString text = look->second.text(cell->value());
        const QByteArray rich = cell->richFormat();
        int w = rich.isEmpty() ? rich::plainTextWidth(text, x.Rotation, *look->second.measure)
                               : rich::richTextWidth(text, x.Rotation, rich, wbk.fontTable(), wbk.palette(), x.FontIndex);
        // A wrapped text too wide for its column does not stretch it; one that fits still counts.
        // In a column of 64 pixels a wrapped text of 80 is dropped and one of 50 is kept.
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
