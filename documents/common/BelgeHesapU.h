#pragma once
// Line and total calculation shared by the four document kinds.
//
// The routines keep nothing between calls: they work on the tables handed to
// them (header, lines, rates, VAT table, per-currency totals) and on the
// precisions and rate choices of the settings. Every rounding goes through
// SayiYuvarla in its half-up mode, at the points the calculation names.
#include "documents/common/BelgeTablo.h"

#include <QString>
#include <functional>

// 0 invoice, 1 dispatch note, 2 quotation, 3 order.
enum TBelgeTuru : unsigned char { btFatura = 0, btIrsaliye = 1, btTeklif = 2, btSiparis = 3 };

// The settings the calculation reads (table AYAR).
struct BelgeAyarlari {
    int PRBRHASSAS = 2;     // money decimals, 0..5
    int DVZHASSAS = 2;      // currency decimals, 0..5
    int STOKFIYAT_HAS = 2;  // stock-price decimals, 0..7
    // true ("1"): the buying rate, otherwise the selling rate.
    bool DVZ_ISLEM1 = false;  // local -> foreign, currency account
    bool DVZ_ISLEM2 = false;  // local -> foreign, local-money account
    bool DVZ_ISLEM3 = false;  // foreign -> local, local-money account
    bool DVZ_ISLEM4 = false;  // foreign -> local, currency account

    // Reads the columns of the same names from the current row of a settings table.
    static BelgeAyarlari fromAyar(const BelgeTablo& ayar);
};

// Converts one amount between local money and a currency. A value not above 0
// gives 0, so does a chosen rate of 0. Towards foreign money the currency
// precision is used whatever Hassasiyet says; towards local money Hassasiyet,
// or the money precision when it is -1.
long double DovizCevir(const BelgeAyarlari& ayar, bool DovizeCevir, bool DovizHesaba, bool Yuvarla,
                       long double Tutar, long double Alis, long double Satis, int Hassasiyet);

// Reads the source column (local towards foreign, else foreign), converts it and
// writes the other column of the same table, putting the table into edit mode.
void DovizAlanCevir(const BelgeAyarlari& ayar, bool DovizeCevir, bool DovizHesaba, BelgeTablo& tablo,
                    const QString& KpbAlan, const QString& DvzAlan, long double Alis, long double Satis,
                    int Hassasiyet, bool Yuvarla);

// Converts the current line's unit price (KPB_FIYAT <-> DVZ_FIYAT) at stock-price precision.
void BelgeHrKurAktar(const BelgeAyarlari& ayar, BelgeTablo& Baslik, BelgeTablo& Hareket, BelgeTablo& Kur,
                     bool DovizKullan, bool DovizeCevir, bool DovizHesaba);

// Calculates the current line in both moneys and adds its VAT base to the VAT
// table. Leaves the line in edit mode; posts the VAT row it touched.
void BelgeHrkIslemleri(const BelgeAyarlari& ayar, BelgeTablo& Baslik, BelgeTablo& Hareket, BelgeTablo& Kur,
                       BelgeTablo& KDV, bool DovizKullan, bool DovizeCevir, bool DovizHesaba,
                       TBelgeTuru Tur);

// The calculated discount columns of the current line for one money (local when
// Yerel); returns the net after every discount. Nothing is rounded.
long double BelgeHrIndirimHesapla(BelgeTablo& Baslik, BelgeTablo& Hareket, bool Yerel);

// What a line table's calculated-fields event does: the local discount columns
// when a line discount is in use, then, with currencies, the foreign ones.
void BelgeHrHesaplananAlanlar(BelgeTablo& Baslik, BelgeTablo& Hareket, BelgeTablo& Kur, bool DovizKullan);

// Recalculates every line through HrkIslemleri and writes all totals of the
// header. DvzTop is the per-currency working table; the premium bases and
// the two flags are the caller's.
void BelgeHareketTopla(const BelgeAyarlari& ayar, BelgeTablo& Baslik, BelgeTablo& Hareket, BelgeTablo& Kur,
                       BelgeTablo& KDV, BelgeTablo& DvzTop, long double& PazUrunMatrah,
                       long double& PazIscMatrah, bool& HareketDolasiliyor, bool& PazarlamaYaziliyor,
                       bool DovizKullan, TBelgeTuru Tur, const std::function<void()>& HrkIslemleri,
                       bool DovizeCevir, bool DovizHesaba);
