#pragma once
// The lower tabs of a document form, from the kind's rows: "Alt Toplamlar",
// "Döviz Alt Toplam", "KDV Detayları" (the VAT rows, read-only) and
// "İskontolar", added to the tab widget in this order.
#include "documents/forms/BelgeFormKit.h"

#include <QList>
#include <QString>
#include <utility>

namespace belgef {

struct AltSayfaTanimi {
    QList<ToplamSatiri> AltToplam, Doviz;
    // The VAT grid's columns after "KDV Oranı" and "KDV Matrahı": (field, title).
    QList<std::pair<QString, QString>> KdvKolonlari;
    // The discount totals after the three every kind shows; the rate row where the kind has it.
    bool IskontoYuzdesi = false;
};

struct AltSayfalar {
    QWidget *AltToplam = nullptr, *Doviz = nullptr, *KdvDetay = nullptr, *Iskonto = nullptr;
    TZTRXDBGrid* KdvGridi = nullptr;  // "ZTRXDBGrid2"
};

AltSayfalar altSayfalariKur(QTabWidget* Sayfalar, db::DataSource* Baslik, db::DataSource* Kdv, const AltSayfaTanimi& T);

} // namespace belgef
