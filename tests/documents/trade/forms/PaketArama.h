#pragma once
// The package search of the document-form tests: package Paket picked at
// once, its contents in D_Stok->PaketDt_Ds.
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QTimer>
#include <QVariantList>
#include <tuple>

namespace testpaket {

inline void aramaKaydet(int Paket) {
    static int secilen = 0;
    secilen = Paket;
    anamenu::FormKaydet(QStringLiteral("TA_StokPkAraF"),
                        {&TZtFormBaseF::staticMetaObject, [](QWidget* o) -> QWidget* {
                             auto* a = new TZtFormBaseF(o);
                             TZtAdQuery& d = D_Stok->PaketDt_Ds;
                             d.close();
                             d.setSql(QStringLiteral("SELECT * FROM STOK_PAKETDT WHERE BLST_PKKODU = :P ORDER BY BLST_PDKODU"));
                             d.paramByName(QStringLiteral("P")).setValue(secilen);
                             d.open();
                             PaketSecildi = true;
                             QTimer::singleShot(0, a, [a] { a->accept(); });
                             return a;
                         }});
}

// Package 1 "P1": KALEM without quantity or price and YOK 2 at 9, written
// through Calistir (the fixture's statement runner).
template <class Yaz> void ornekPaket(Yaz&& Calistir) {
    Calistir(QStringLiteral("INSERT INTO STOK_PAKET (BLST_PKKODU, KODU, ADI) VALUES (1, 'P1', 'Paket')"), QVariantList{});
    for (auto [n, kod, ad, miktar, fiyat] :
         {std::tuple{1, "KALEM", "Kalem", 0.0, 0.0}, std::tuple{2, "YOK", "Bilinmeyen", 2.0, 9.0}})
        Calistir(QStringLiteral("INSERT INTO STOK_PAKETDT (BLST_PDKODU, BLST_PKKODU, STOKKODU, CINSI, MIKTARI, FIYATI) "
                                "VALUES (?, 1, ?, ?, ?, ?)"),
                 QVariantList{n, QString::fromLatin1(kod), QString::fromLatin1(ad), miktar, fiyat});
}

} // namespace testpaket
