#pragma once
// The grid's cell painter for the common cell: one line of text, elided to its
// width when too wide (as the style does, wrapping or not). The text is laid
// out and shaped once or twice, where the style's item path measures, elides
// and lays it out in three or more passes; what it draws is the style's own
// picture of the cell.
#include <QStyleOptionViewItem>

class QPainter;

namespace gridpaint {

// Draws the cell o (background, text, focus frame) and returns true; false,
// with nothing drawn, for a cell the style has to draw: a check, an icon, line
// breaks, or a text too wide for its cell that would wrap onto more lines.
bool DrawPlainCell(QPainter* p, const QStyleOptionViewItem& o);

} // namespace gridpaint
