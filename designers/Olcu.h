#pragma once
// Pixels and millimetres on the design surface: one factor for every
// conversion while the program runs, the one the layout printer uses.
#include "reporting/engine/RaporKaydi.h"

#include <QColor>
#include <QString>

namespace tasarim {

inline constexpr double F = dizayn::PikselMm;
// The selection colour (0x00BBGGRR).
inline constexpr quint32 Lime = 0x0000FF00;

// Nearest integer, halves to even.
int Yuvarla(double v);
// Pixels as millimetres with one decimal, in the user's locale.
QString MmMetni(int px);
// A number typed in the user's locale (also with a dot); false for anything else.
bool SayiOku(const QString& Metin, double& Deger);
// A stored colour value (0x00BBGGRR) from a colour, and back.
quint32 RenkDegeri(const QColor& c);
inline QColor Renk(quint32 v) { return dizayn::Renk(v); }

} // namespace tasarim
