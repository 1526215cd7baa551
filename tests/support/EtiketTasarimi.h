#pragma once
// A label design file for tests: an A4 sheet of three columns of 70 × 30 mm
// labels (margins 10 mm, gaps 3 and 2 mm), a fixed text "SAYIN" on top and
// one data text per given field below it, Adet copies of a serial label;
// and the set-up of a list's label printing: a stand-in label printer as the
// current printer and the design as the default of the lists' choice files.
#include "platform/print/Printers.h"
#include "reporting/engine/RaporKaydi.h"
#include "shell/mainwindow/RaporSecim.h"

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

// Installed for a test's scope; Jobs() are the PDF files the printer wrote.
struct Yazici {
    explicit Yazici(const QString& Klasor) {
        platform::printers::InstallStandIns({{QStringLiteral("Etiket"), Klasor}});
        platform::printers::SetCurrentIndex(0);
    }
    ~Yazici() {
        platform::printers::SetCurrentIndex(-1);
        platform::printers::RemoveStandIns();
    }
    static QStringList Jobs() { return platform::printers::StandInJobs(); }
};

// Writes the design and makes it the default of each <name>OZR.ini.
inline void Secimler(const QString& Dosya, const QStringList& Alanlar, int Adet, const QStringList& Listeler) {
    Yaz(Dosya, Alanlar, Adet);
    for (const QString& l : Listeler) ozelrapor::ListeYaz(ozelrapor::OzrDosyasi(l), {{Dosya}, Dosya});
}

} // namespace testetiket
