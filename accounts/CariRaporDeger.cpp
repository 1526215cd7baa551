/*
 * Fills the report row of a current-account receipt from the open account card and its current
 * movement. CariRaporDegerleriniKaydet hands MakbuzRaporDegerleri to rapordeger, which gets the
 * target data set passed in. Each balance is summed by the database into the shared query
 * D_Cari->Cari_Topla and read back through ToplamOku, so a result must be read before the next sum
 * replaces it. Local-money values come first; the currency values follow only when both the
 * settings and the account card use currencies.
 */
#include "accounts/CariRaporDeger.h"

#include "accounts/D_CariIc.h"
#include "accounts/D_CariU.h"
#include "finance/FinansOrtak.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"

namespace cari {

namespace {
// Gives an empty string when the general data is absent, the settings table is closed or the
// column is unknown, so a comparison with "1" then reads as switched off.
QString ayar(const char* a) {
    if (!D_Genel || !D_Genel->Ayar_Ds.active()) return {};
    const db::Field* x = D_Genel->Ayar_Ds.findField(QLatin1String(a));
    return x ? x->asString() : QString();
}
long double sayi(db::DataSet& d, const char* n) { return f(d, n).asFloat(); }

// The receipt forms: the account movement, instalment and cheque movement
// cards, the cheque list, the multi-document entry.
bool makbuzFormuAcik() {
    return CariHrFormAcik || TaksitHrkAcik || CekSenHrkAcik || CekSenListeAcik || CSBordro != nullptr;
}
} // namespace

std::pair<long double, long double> ToplamOku(bool Kpb) {
    db::DataSet& q = D_Cari->Cari_Topla;
    if (q.isEmpty()) return {0, 0};
    return Kpb ? std::pair{sayi(q, "KPB_BTUT"), sayi(q, "KPB_ATUT")}
               : std::pair{sayi(q, "DVZ_BTUT"), sayi(q, "DVZ_ATUT")};
}

std::pair<long double, long double> HesapToplami(const QVariant& BLCRKODU, bool Kpb, const QString& DVZBRM) {
    // an empty symbol still asks for one currency, never for every currency at once
    D_Cari->CariHareketTopla(Kpb, BLCRKODU.toDouble(), Kpb || !DVZBRM.trimmed().isEmpty() ? DVZBRM : QStringLiteral("?"), 1,
                             QString());
    // Read at once, because the next sum reuses Cari_Topla. ToplamOku takes one row only, which is
    // why the call above must never ask for all currencies: that would give a row for each of
    // them.
    return ToplamOku(Kpb);
}

void MakbuzRaporDegerleri(db::DataSet& Rx) {
    if (!D_Cari || !makbuzFormuAcik()) return;
    db::DataSet &kart = D_Cari->Cari_Ds, &hr = D_Cari->CariHr_Ds;
    auto yaz = [&Rx](const char* alan, const QString& v) { Rx.fieldByName(QLatin1String(alan)).setValue(v); };
    const QString simge = ayar("PARA_SIMGE");
    if (db::Field* x = hr.findField(QStringLiteral("DVZ_HSISLE2"))) x->displayFormat = QStringLiteral("Döviz;") + simge;
    yaz("MAKBUZTURU", s(hr, "TUTAR_TURU") != QLatin1String("1") ? T("Tahsilat Makbuzu") : T("Tediye Makbuzu"));
    // Both start at "0" so that DVZ_BAKIYE still has a value when the currency part below is
    // skipped.
    yaz("KPB_BAKIYE", QStringLiteral("0"));
    yaz("DVZ_BAKIYE", QStringLiteral("0"));
    const auto [b, a] = HesapToplami(f(kart, "BLCRKODU").value());
    yaz("KPB_BAKIYE", rapordeger::BakiyeCumlesi(b, a, simge, KpbDisplayFormat, true));
    const QString tarihsiz = rapordeger::BakiyeCumlesi(b, a, simge, KpbDisplayFormat, false);
    yaz("KPB_BAKIYE2", tarihsiz);
    // While currencies are in use, the split setting keeps such a movement out of the local sums.
    // The balance without it is then the one just computed, and no second query is needed.
    if (bir(hr, "DVZKUL") && bir(hr, "DVZ_HSISLE") && ayar("CRTOPKD") == QLatin1String("1")) {
        yaz("KPB_ONCEKIBAKIYE", tarihsiz);
    } else {
        // Sums everything but this receipt. With debits of 1000 and this receipt as the only
        // credit of 400, the balance above is 600 and the one before the receipt 1000.
        D_Cari->OncekiBakiyeTopla(f(hr, "BLCRKODU").value(), {f(hr, "BLCHKODU").value()});
        const auto [ob, oa] = ToplamOku(true);
        yaz("KPB_ONCEKIBAKIYE", rapordeger::BakiyeCumlesi(ob, oa, simge, KpbDisplayFormat, false));
    }
    const long double tutar = TZtGenelCmp::SayiYuvarla(sayi(hr, "TUTAR"), KpbHassasiyeti);
    yaz("MAKBUZYZKPB", ZtGenel1 ? ZtGenel1->SayiyiYaziyaCevir(tutar, rapordeger::ParaOran(), simge, ayar("PR_KCSIMGE"))
                                : QString());
    if (ayar("DVZKUL") != QLatin1String("1") || !bir(kart, "DVZKUL")) return;
    const QString dvz = s(hr, "DVZBRM");
    db::DataSet& doviz = D_Genel->Doviz_Ds;
    if (!doviz.active()) doviz.open();
    doviz.locate(QStringLiteral("SIMGE"), dvz);  // a symbol without its row leaves the cursor where it was
    const int hassas = ayar("DVZHASSAS").toInt();
    const long double dtutar = TZtGenelCmp::SayiYuvarla(sayi(hr, "DOVIZ"), hassas);
    yaz("MAKBUZYZDVZ", ZtGenel1 ? ZtGenel1->SayiyiYaziyaCevir(dtutar, rapordeger::ParaOran2(s(doviz, "ORAN")),
                                                              s(doviz, "SIMGE"), s(doviz, "KCSIMGE"))
                                : QString());
    const auto [db_, da] = HesapToplami(f(kart, "BLCRKODU").value(), false, dvz);
    yaz("DVZ_BAKIYE", rapordeger::BakiyeCumlesi(db_, da, dvz, DvzDisplayFormat, true));
    yaz("DVZ_BAKIYE2", rapordeger::BakiyeCumlesi(db_, da, dvz, DvzDisplayFormat, false));
}

void CariRaporDegerleriniKaydet() { rapordeger::Kaydet(3, QStringLiteral("Makbuz"), MakbuzRaporDegerleri); }

} // namespace cari
