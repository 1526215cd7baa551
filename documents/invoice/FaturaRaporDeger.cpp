/*
 * Writes the account's current and previous balances, in local money and in the invoice's
 * currency, into the report record. The local part is written first; the currency part follows
 * only when settings and invoice both use currency. A previous balance is either the current one
 * reused, when this invoice does not count in it, or a fresh sum that is given the invoice's two
 * movement keys. Each sum must be read right after it is made, since OncekiBakiyeTopla leaves its
 * result for ToplamOku.
 */
#include "documents/invoice/FaturaRaporDeger.h"

#include "accounts/CariRaporDeger.h"
#include "accounts/D_CariU.h"
#include "documents/common/BelgeRutin.h"
#include "documents/invoice/D_FaturaU.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"

namespace {
QString ayar(const char* a) {
    // Closed settings or an absent column give an empty text, so the comparisons with 1 below read
    // as off.
    if (!D_Genel || !D_Genel->Ayar_Ds.active()) return {};
    const db::Field* x = D_Genel->Ayar_Ds.findField(QLatin1String(a));
    return x ? x->asString() : QString();
}
} // namespace

void FaturaRaporDegerleri(db::DataSet& Rx) {
    if (!FaturaFormuAktif || !D_Fatura || !D_Cari) return;
    db::DataSet& ft = D_Fatura->Fatura_Ds;
    auto alan = [&ft](const char* n) -> db::Field& { return ft.fieldByName(QLatin1String(n)); };
    auto bir = [&](const char* n) { return alan(n).asString() == QLatin1String("1"); };
    auto yaz = [&Rx](const char* n, const QString& v) { Rx.fieldByName(QLatin1String(n)).setValue(v); };
    const QString simge = ayar("PARA_SIMGE");
    const QVariant cari = alan("BLCRKODU").value();
    const QVariantList hareketler = {alan("BLCHKODU1").value(), alan("BLCHKODU2").value()};
    // These zeros remain for an invoice that leaves before the currency part.
    yaz("DVZ_BAKIYE", QStringLiteral("0"));
    yaz("KPB_BAKIYE", QStringLiteral("0"));
    const auto [b, a] = cari::HesapToplami(cari);
    yaz("KPB_BAKIYE", rapordeger::BakiyeCumlesi(b, a, simge, KpbDisplayFormat, true));
    const QString tarihsiz = rapordeger::BakiyeCumlesi(b, a, simge, KpbDisplayFormat, false);
    yaz("KPB_BAKIYE2", tarihsiz);
    const bool tasinan = bir("DVZKUL") && bir("DVZ_HSISLE_CR");
    if (tasinan && ayar("CRTOPKD") == QLatin1String("1")) {
        yaz("KPB_ONCEKIBAKIYE", tarihsiz);
    } else {
        D_Cari->OncekiBakiyeTopla(cari, hareketler);
        const auto [ob, oa] = cari::ToplamOku(true);
        yaz("KPB_ONCEKIBAKIYE", rapordeger::BakiyeCumlesi(ob, oa, simge, KpbDisplayFormat, false));
    }
    // The DVZ_BAKIYE of 0 written above stands when this returns.
    if (ayar("DVZKUL") != QLatin1String("1") || !bir("DVZKUL")) return;
    const QString dvz = alan("DVZBRM").asString();
    const auto [db_, da] = cari::HesapToplami(cari, false, dvz);
    yaz("DVZ_BAKIYE", rapordeger::BakiyeCumlesi(db_, da, dvz, DvzDisplayFormat, true));
    yaz("DVZ_BAKIYE2", rapordeger::BakiyeCumlesi(db_, da, dvz, DvzDisplayFormat, false));
    auto tutarTaraf = [](long double B, long double A) {
        return rapordeger::Tutar(B, A, DvzDisplayFormat) + QLatin1Char(' ') + rapordeger::Taraf(B, A);
    };
    // An invoice not posted to the currency balance has not changed it, so the current balance is
    // also the previous one.
    if (!bir("DVZ_HSISLE_CR")) {
        yaz("DVZ_ONCEKIBAKIYE", tutarTaraf(db_, da));
    } else {
        D_Cari->OncekiBakiyeTopla(cari, hareketler, false, dvz);
        const auto [ob, oa] = cari::ToplamOku(false);
        yaz("DVZ_ONCEKIBAKIYE", tutarTaraf(ob, oa));
    }
}

void FaturaRaporDegerleriniKaydet() { rapordeger::Kaydet(4, QStringLiteral("Fatura"), FaturaRaporDegerleri); }
