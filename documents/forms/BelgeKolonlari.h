#pragma once
// The columns the line grids of the document forms share, in their order:
// a trade document's lines start with the codes, quantities, prices and
// discounts; every kind's lines carry the user columns (special code and
// the four extra informations).
#include "documents/forms/BelgeFormKit.h"

#include <QList>

namespace belgef {

// BARKODU .. DVZ_STOK_ISK_TUTAR of the dispatch note, order and quotation.
QList<SatirKolonu> ticariSatirKolonlari();
// OZEL_KODU, EKBILGI_1 .. EKBILGI_4.
QList<SatirKolonu> kullaniciKolonlari();

} // namespace belgef
