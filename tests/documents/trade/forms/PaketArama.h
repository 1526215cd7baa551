#pragma once
// The package search of the document-form tests: package Paket picked at
// once, its contents in D_Stok->PaketDt_Ds.
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QTimer>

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

} // namespace testpaket
