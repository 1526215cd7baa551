#pragma once
// The rotated label's geometry: where its text starts in the control for each
// direction and alignment, the size auto-size gives it, the font size at a
// zoom, and the text's box on the page (a rectangle turned about its centre),
// all in the stage's pixels from the control's top left corner.
#include <QFont>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

namespace rapor {

enum class TZtLabelDir { fldLeftRight, fldRightLeft, fldUpDown, fldDownUp };
enum class TZtLabelAlign { Left, Right, Center };

TZtLabelDir LabelDir(const QString& Direction); // fldLeftRight for an unknown name
TZtLabelAlign LabelAlign(const QString& Alignment);

// Rounds to the nearest integer, halves to the even neighbour.
int YuvarlaCift(double v);
// The font size drawn at a zoom (percent).
int ZoomluPunto(int Size, int Zoom);
// The text's extent along its baseline plus one pixel each way.
QSize YaziBoyu(const QString& Text, const QFont& Font);
// The control's size after auto-size: the extent, turned for the vertical directions.
QSize OtomatikBoyut(TZtLabelDir Dir, QSize Extent);
// The text's reference point (its top left corner in its own direction).
QPoint YaziNoktasi(TZtLabelDir Dir, TZtLabelAlign Align, QSize Control, QSize Extent);
// The reference point in whole report units: each coordinate over the pixels
// per unit d = Height / HeightUnits (single precision), halves to even; a
// control without height takes PxPerUnit as d.
QPoint BirimNoktasi(QPoint Point, int Height, double HeightUnits, double PxPerUnit);
// The box of a text starting at Point and turned by Escapment (tenths of a
// degree, counter-clockwise), as the page's recordings take a turned text: a
// rectangle about the text's centre, its sides swapped when the text stands
// nearer upright than flat.
QRectF YaziKutusu(QPointF Point, QSizeF Extent, int Escapment);

} // namespace rapor
