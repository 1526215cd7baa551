#pragma once
// A label design file for tests: an A4 sheet of three columns of 70 × 30 mm
// labels (margins 10 mm, gaps 3 and 2 mm), a fixed text "SAYIN" on top and
// one data text per given field below it, Adet copies of a serial label.
#include "reporting/engine/RaporKaydi.h"

#include <QString>
#include <QStringList>
#include <cmath>

namespace testetiket {

inline int px(double mm) { return int(std::lround(mm * dizayn::PikselMm)); }

inline void Yaz(const QString& Dosya, const QStringList& Alanlar, int Adet = 0, int Sutun = 3) {
    QList<dizayn::TRaporKaydi> l(1);
    dizayn::TRaporKaydi& p = l[0];
    p.Genislik = px(210);
    p.Yukseklik = px(297);
    p.Sol = p.Ust = p.Sag = p.Alt = px(10);
    p.EYatayAralik = px(3);
    p.EDikeyAralik = px(2);
    p.EYukseklik = px(30);
    p.SutunSayisi = Sutun;
    p.EtiketSayi = Adet;
    auto oge = [&](int tag, const QString& info, const QString& metin, double ust) {
        dizayn::TRaporKaydi o;
        o.Tag = tag;
        o.Info = info;
        o.Metin = metin;
        o.FontAdi = QStringLiteral("DejaVu Sans");
        o.FontBoyut = 9;
        o.Sol = px(2);
        o.Ust = px(ust);
        o.Genislik = px(60);
        o.Yukseklik = px(6);
        l << o;
    };
    oge(1, QString(), QStringLiteral("SAYIN"), 1);
    double ust = 8;
    for (const QString& a : Alanlar) {
        oge(2, a + QStringLiteral("-") + a, QString(), ust);
        ust += 7;
    }
    dizayn::EtiketDosyasiYaz(Dosya, l);
}

} // namespace testetiket
