#pragma once
// A label drawn in the label designer as a user draws it and saved through
// "Kaydet": a text item "SAYIN" and two data items of one label table, each
// moved and widened by drags, the sheet set to two columns 4 mm apart; and
// where the sheet printer must put an item of the n-th label (millimetres).
#include "Tasarimci.h"

#include "designers/EtiketU.h"

#include <QAction>
#include <gtest/gtest.h>

namespace etiketyolu {

struct Cizilen {
    tasarim::TEtiketSayfasi Sayfa;
    QPoint Metin, Veri1, Veri2;  // the items' places on the label (pixels)
    QStringList Hatalar;
};

inline Cizilen Ciz(const QString& Yol, const QString& Tablo, const QString& Alan1, const QString& Alan2) {
    using tasarimtest::Tasarimci;
    Cizilen c;
    Tasarimci t({}, true);
    tasarim::TFaturaText* m = t.Yap(false, {10, 4});
    t.Satir(24);
    t.Yaz(QStringLiteral("SAYIN"));
    Tasarimci::Surukle(m, {5, 5}, {6, 0});
    auto veri = [&](QPoint Yer, const QString& Alan) {
        tasarim::TFaturaText* v = t.Yap(true, Yer);
        t.Satir(18);
        Tasarimci::Sec(t.I()->ComboTable, Tablo);
        t.Satir(19);
        Tasarimci::Sec(t.I()->ComboVeri, Alan);
        Tasarimci::Surukle(v, {8, 5}, {4, 6});
        Tasarimci::Surukle(v, {v->width() - 2, 5}, {160, 0});
        return v;
    };
    tasarim::TFaturaText* v1 = veri({10, 30}, Alan1);
    tasarim::TFaturaText* v2 = veri({10, 62}, Alan2);
    for (const auto& [n, d] : {std::pair{30, "2"}, std::pair{27, "4"}}) {
        Tasarimci::Tikla(t.Sayfa(), QPoint(2, 2));
        t.Satir(n);
        t.Yaz(QString::fromLatin1(d));
    }
    c.Sayfa = t.R()->ESayfa;
    c.Metin = m->pos();
    c.Veri1 = v1->pos();
    c.Veri2 = v2->pos();
    EXPECT_EQ(m->Caption(), QStringLiteral("SAYIN"));
    EXPECT_EQ(v1->Info, Alan1);
    EXPECT_EQ(v2->Info, Alan2);
    t.Dosyalar << Yol;
    t.w->KaydetMenu->trigger();
    c.Hatalar = t.Mesajlar;
    return c;
}

// The top left of an item at Yer on the n-th label (from 0) of the sheet.
inline QPointF Nokta(const tasarim::TEtiketSayfasi& s, int n, QPoint Yer) {
    const double f = dizayn::PikselMm;
    const int sutun = n % s.SutunSayisi, satir = n / s.SutunSayisi;
    return {(s.SolBosluk + sutun * (s.EtiketGenisligi() + s.EYatayAralik) + Yer.x()) / f,
            (s.UstBosluk + satir * (s.EYukseklik + s.EDikeyAralik) + Yer.y()) / f};
}

} // namespace etiketyolu
