#pragma once
// A design record's item as a control of the band report: its box, font,
// colours and alignment, and its frame lines as shapes. Sizes are design
// pixels over Faktor pixels per millimetre. Without Zemin (the setting that
// prints the design's colours) texts and lines are black on white.
#include "platform/report/BandReport.h"
#include "reporting/engine/RaporKaydi.h"

#include <deque>

namespace dizayn {

// The box and, for a text (Metin), the font, colours, alignment and wrap.
void OgeBicimle(report::ReportItem& Oge, const TRaporKaydi& Kayit, bool Zemin, double Faktor, bool Metin = true);
// The record's frame lines along Kutu (mm).
void CerceveEkle(std::deque<report::ReportItem>& Ogeler, QRectF Kutu, const TRaporKaydi& Kayit, bool Zemin,
                 double Faktor);

} // namespace dizayn
