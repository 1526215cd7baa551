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
// The discounts of the five stages (account, the three of the document,
// stock): each stage's rate, its amount and the amount's currency twin,
// with Sonrasi each amount followed by what remains after the stage.
QList<SatirKolonu> iskontoKolonlari(bool Sonrasi);
// ISK_ARATUTAR .. DVZ_TOPTUTAR of a trade document's lines: what remains
// after the discounts (IskontoBayragi the local one's flags), the VAT rate,
// the totals without VAT (DovizToplam the currency one's title).
QList<SatirKolonu> ticariToplamKolonlari(int IskontoBayragi, const char* DovizToplam);
// The line's key Anahtar (titled Baslik), the stock and stock-movement
// keys, the warehouse toggle and name, the stock's group and sub-group.
QList<SatirKolonu> satirKodKolonlari(const char* Anahtar, const char* Baslik);
// OZEL_KODU, EKBILGI_1 .. EKBILGI_4.
QList<SatirKolonu> kullaniciKolonlari();

} // namespace belgef
