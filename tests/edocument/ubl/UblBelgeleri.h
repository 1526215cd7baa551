#pragma once
// Models of the documents the tests build: a basic invoice and one case per
// kind of UBL-TR document, filled as the mapping of a saved invoice would.
#include "edocument/ubl/ZtUBL.h"

#include <QList>
#include <functional>
#include <memory>

namespace ubltest {

QString KodListesi();
std::unique_ptr<TZtUBL> YeniUBL(TEF_IntegratorType Tip, int IhracKaydi = 0);
// Three days before today, at noon; numbers of this year's form.
TDateTime Gun(int GunOnce = 3);
QString FaturaNo(int Sira);
// A line with value added tax at the rate; its amounts follow price and quantity.
TFaturaHareket& Satir(TZtUBL& U, const QString& Ad, TTutar Fiyat, TTutar Miktar, TTutar Oran);
// The document's taxes and totals from its lines.
void Topla(TZtUBL& U);
void TemelFatura(TZtUBL& U);

struct Durum {
    QString ad;
    std::function<void(TZtUBL&)> doldur;
    int ihracKaydi = 0;
};
// Every kind of document, each filled over the basic invoice.
const QList<Durum>& Durumlar();

} // namespace ubltest
