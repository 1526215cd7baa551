#pragma once
// Colours as the layout files keep them: a 32-bit value with red in the low
// byte, system colours as 0xFF000000 plus the system colour's index, and the
// text form of colour names ("clWindow") or "$" with eight hex digits.
#include <QColor>
#include <QString>
#include <QtGlobal>

namespace ztcolor {

using TColor = qint32;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;
inline constexpr TColor clSystem = static_cast<TColor>(0xFF000000);
inline constexpr TColor clWindow = clSystem | 5;
inline constexpr TColor clWindowText = clSystem | 8;
inline constexpr TColor clHighlight = clSystem | 13;
inline constexpr TColor clHighlightText = clSystem | 14;
inline constexpr TColor clBtnFace = clSystem | 15;

QString ColorToString(TColor c);
// Accepts a colour name, "$hex" or a decimal number; false when it is none.
bool StringToColor(const QString& s, TColor& out);
// The colour to paint with (system colours through the application palette).
QColor toQColor(TColor c);
TColor fromQColor(const QColor& c);

} // namespace ztcolor
