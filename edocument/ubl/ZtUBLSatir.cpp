// The line and tax sections: document tax and withholding totals, invoice
// lines with their taxes, discounts and export delivery, the tax subtotal.
#include "edocument/ubl/ZtUBL.h"

#include "edocument/integrators/common/ZtEGenelU.h"

namespace {

// Whitespace-only text counts as empty here, unlike the plain isEmpty tests further down: a code
// of one space is blank to this helper but still passes !H.STOK_KODU.isEmpty().
bool bos(const QString& s) { return s.trimmed().isEmpty(); }
// Used for quantities, rates and percentages; money goes through AddAmount instead.
QString sayi(TTutar v) { return XMLFloatStr(double(v)); }
// The exemption code that lets a line have a zero total or a zero price. AddTaxSubtotal spells the
// same code as its own literals, so a change here has to be repeated there.
const QString kIstisna351 = QStringLiteral("351");

} // namespace

// Writes the document-level totals: first the ordinary taxes, then the withheld ones in a section
// of their own. Every AddSection(name, true) needs its matching call with false, in reverse order
// of opening, or the nesting of the XML breaks. The two TaxAmount values come ready from the
// invoice and are not summed here, so they must agree with the lists before this runs.
void TZtUBL::AddTaxTotals() {
    TFatura& F = *FFatura;
    AddSection(QStringLiteral("TaxTotal"), true);
    // Receipts of type 3 are excluded here. The per-line counterpart in AddLines needs no such
    // test because it already sits inside the !mustahsil block.
    if (FEF_IntegratorType == IT_DTP && F.EFATURA_TURU != 3) AddValueV(QStringLiteral("Withholding"), QStringLiteral("false"));
    AddAmount(QStringLiteral("TaxAmount"), F.TOPLAM_VERGI_TUTARI);
    bool stopaj = false;
    for (const auto& v : F.VERGILER) {
        // Must be set before the call, since AddTaxSubtotal picks its branch from it: VT_Genel
        // writes the exemption code without the line-level checks. The loop variable is a const
        // pointer, but the tax row behind it is changed.
        v->VERGI_TUR = VT_Genel;
        AddTaxSubtotal(*v);
        if (v->KDV_GRUBU == KG_Stopaj && v->VERGIKODU == QLatin1String("0003")) stopaj = true;
    }
    AddSection(QStringLiteral("TaxTotal"), false);
    // Can only be decided after the loop, once every tax has been seen. Type 3 needs a KG_Stopaj
    // row with code 0003 unless EMUH_GVSTOPAJ_BOS waives it.
    if (F.EFATURA_TURU == 3 && !stopaj && !F.EMUH_GVSTOPAJ_BOS) AddError(QStringLiteral("G.V.Stopajı bulunamadı."), ecNone);
    // Leaving here keeps an empty WithholdingTaxTotal out of the document.
    if (F.VERGILER_TEVKIFAT.empty()) return;
    AddSection(QStringLiteral("WithholdingTaxTotal"), true);
    AddAmount(QStringLiteral("TaxAmount"), F.TOPLAM_TEVKIFAT_TUTARI);
    for (const auto& v : F.VERGILER_TEVKIFAT) {
        v->VERGI_TUR = VT_Genel;
        AddTaxSubtotal(*v);
    }
    AddSection(QStringLiteral("WithholdingTaxTotal"), false);
}

// Writes one line element per invoice row and checks the row along the way. No check skips the
// rest of the row: after AddError returns, the remaining sections are still written, so one pass
// can gather several errors. The sections follow the element order that the UBL schema fixes, so
// moving a block can make the document invalid.
void TZtUBL::AddLines() {
    const TFatura& F = *FFatura;
    const bool mustahsil = F.EFATURA_TURU == 3;
    for (const auto& hp : FaturaHareketleri) {
        TFaturaHareket& H = *hp;
        // Prefix that ties a message to its row; SIRA 3 gives "Sira No - 3) ". It is also handed
        // to AddTaxSubtotal through SatirInfo.
        const QString etiket = QStringLiteral("Sira No - %1) ").arg(H.SIRA);
        // A row flagged STOPAJ requires the Tevkifat or SGK invoice type; purchase returns are
        // exempt from this and from the next check.
        if (F.FATURA_DURUMU != ftAlisIade && H.STOPAJ && F.EFATURA_TIPI != EFT_Tevkifat && F.EFATURA_TIPI != EFT_SGK)
            AddError(QStringLiteral("Fatura tipi \"Tevkifat Faturası\" olarak seçilmelidir!"), ecNone);
        if (F.FATURA_DURUMU != ftAlisIade && H.VERGI_NEDENI && F.EFATURA_TIPI != EFT_Istisna && F.EFATURA_TIPI != EFT_IhracKayitli &&
            F.EFATURA_TIPI != EFT_SGK)
            AddError(QStringLiteral("Fatura tipi \"İstisna Faturası\" olarak seçilmelidir!"), ecIstisnaFaturasi);
        // Kept in a variable because the same name must close the section at the end of the loop.
        const QString satir = GetKindNodeName(QStringLiteral("InvoiceLine"));
        AddSection(satir, true);
        AddValueV(QStringLiteral("ID"), H.SIRA, QStringLiteral("Satır Sırasını Numarasını Griniz"));
        AddValueV(QStringLiteral("Note"), H.ACIKLAMA);
        // The unit code is written as an attribute of the quantity, whose own message speaks only
        // of the quantity, so it is checked separately.
        if (bos(H.BIRIMKODU)) AddError(etiket + QStringLiteral("Satır Stok Birim Kodunu Giriniz"), ecNone);
        AddValueV(GetKindNodeName(QStringLiteral("InvoicedQuantity")), sayi(H.MIKTAR), {QStringLiteral("unitCode")}, {H.BIRIMKODU},
                  etiket + QStringLiteral("Satır Miktarını Giriniz"));
        // With code 351 the message is left empty, in step with the next check, which accepts a
        // zero total for that code alone.
        AddAmount(QStringLiteral("LineExtensionAmount"), H.TOPLAM_TUTAR,
                  H.ISTISNA_KODU == kIstisna351 ? QString() : etiket + QStringLiteral("Toplam Tutarı Giriniz"));
        // The total is compared after rounding, so a tiny remainder still counts as zero. The
        // price check further down compares the raw value.
        if (RoundValue(0, double(H.TOPLAM_TUTAR), 2) == 0 && H.ISTISNA_KODU != kIstisna351)
            AddError(QStringLiteral("Fatura Hareket - Ara Tutar sıfır ise \"351\" nolu istisna seçilmelidir! (%1)").arg(etiket), ecNone);
        if (H.ISKONTO_TUTARI > 0) {
            AddSection(QStringLiteral("AllowanceCharge"), true);
            // In UBL, false marks an allowance, that is a discount, where true would mean a
            // surcharge.
            AddValueV(QStringLiteral("ChargeIndicator"), QStringLiteral("false"));
            AddValueV(QStringLiteral("AllowanceChargeReason"), H.ISKONTO_ACIKLAMA);
            // A discount entered as a plain amount has no rate, so the factor is left out and only
            // the amount and its base are written.
            if (H.ISKONTO_ORANI > 0) AddValueV(QStringLiteral("MultiplierFactorNumeric"), sayi(H.ISKONTO_ORANI));
            AddAmount(QStringLiteral("Amount"), H.ISKONTO_TUTARI, etiket + QStringLiteral("İskonto Tutarını Giriniz"));
            AddAmount(QStringLiteral("BaseAmount"), H.ARA_TUTAR);
            AddSection(QStringLiteral("AllowanceCharge"), false);
        }
        // Type 3 documents carry no ordinary tax per line; their taxes appear only in the totals
        // from AddTaxTotals.
        if (!mustahsil) {
            AddSection(QStringLiteral("TaxTotal"), true);
            if (FEF_IntegratorType == IT_DTP) AddValueV(QStringLiteral("Withholding"), QStringLiteral("false"));
            AddAmount(QStringLiteral("TaxAmount"), H.ODENECEK_TOPLAM_VERGI);
            for (const auto& v : H.VERGILER) {
                // Only KG_KDV rows get a subtotal here. KG_Tevkifat rows go to the withholding
                // section below.
                if (v->KDV_GRUBU != KG_KDV) continue;
                // Both fields must be set before the call: VT_Satir turns on the line-level
                // checks, and SatirInfo gives their messages the row number.
                v->SatirInfo = etiket;
                v->VERGI_TUR = VT_Satir;
                AddTaxSubtotal(*v);
            }
            AddSection(QStringLiteral("TaxTotal"), false);
        }
        if (H.TEVKIFAT_ORANI > 0) {
            // Summed in a loop of its own because TaxAmount has to be written before the
            // subtotals. Withheld rows of 90 and 45 give 135; rows of other groups are ignored.
            TTutar toplam = 0;
            for (const auto& v : H.VERGILER)
                if (v->KDV_GRUBU == KG_Tevkifat) toplam += v->TUTAR;
            AddSection(QStringLiteral("WithholdingTaxTotal"), true);
            AddAmount(QStringLiteral("TaxAmount"), toplam);
            for (const auto& v : H.VERGILER) {
                if (v->KDV_GRUBU != KG_Tevkifat) continue;
                // A blank code is reported as missing and not also as invalid. In both cases the
                // subtotal is still written.
                if (bos(v->VERGIKODU))
                    AddError(QStringLiteral("Tevkifat Kodu belirtilmemiş! (%1)").arg(etiket), ecNone);
                else if (!TableHas(FTevkifatT, QStringLiteral("kod"), v->VERGIKODU))
                    AddError(QStringLiteral("Geçersiz tevkifat kodu : (%1)").arg(etiket), ecNone);
                v->SatirInfo = etiket;
                v->VERGI_TUR = VT_Satir;
                AddTaxSubtotal(*v);
            }
            AddSection(QStringLiteral("WithholdingTaxTotal"), false);
        }
        AddSection(QStringLiteral("Item"), true);
        AddValueV(QStringLiteral("Name"), H.STOK_ADI, etiket + QStringLiteral("Stok Adını Giriniz"));
        if (!H.STOK_KODU.isEmpty()) {
            AddSection(QStringLiteral("SellersItemIdentification"), true);
            AddValueV(QStringLiteral("ID"), H.STOK_KODU);
            AddSection(QStringLiteral("SellersItemIdentification"), false);
        }
        if (!H.ALICI_STOK_KODU.isEmpty()) {
            AddSection(QStringLiteral("BuyersItemIdentification"), true);
            AddValueV(QStringLiteral("ID"), H.ALICI_STOK_KODU);
            AddSection(QStringLiteral("BuyersItemIdentification"), false);
        }
        AddSection(QStringLiteral("Item"), false);
        if (H.FIYATI == 0 && H.ISTISNA_KODU != kIstisna351)
            AddError(QStringLiteral("Fatura Hareket - Fiyatı sıfır ise \"351\" nolu istisna seçilmelidir! (%1)").arg(etiket), ecNone);
        AddSection(QStringLiteral("Price"), true);
        AddAmount(QStringLiteral("PriceAmount"), H.FIYATI, H.ISTISNA_KODU == kIstisna351 ? QString() : etiket + QStringLiteral("Ürün Fiyatını Giriniz"));
        AddSection(QStringLiteral("Price"), false);
        const QString gtipMesaj = QStringLiteral("Fatura Hareket (Stok tanımlarından) - GTIP No (Sıra No : %1)").arg(H.SIRA);
        // Export invoices describe the delivery per line: destination address, delivery terms,
        // then the shipment with its customs number and transport mode.
        if (F.SENARYO == 3) {
            // An empty number is not reported by this length test; it is passed with its own
            // message to RequiredCustomsID below.
            if (!H.GTIP_NO.isEmpty() && H.GTIP_NO.size() != 12)
                AddError(QStringLiteral("GTIP numarası 12 karakter olmalıdır! (%1)").arg(etiket), ecNone);
            AddSection(QStringLiteral("Delivery"), true);
            AddSection(QStringLiteral("DeliveryAddress"), true);
            AddSection(QStringLiteral("Country"), true);
            AddValueV(QStringLiteral("Name"), H.TESLIM_ULKE, QStringLiteral("Fatura Hareket - Tes.ve Ödeme Ülkesi"));
            AddSection(QStringLiteral("Country"), false);
            AddValueV(QStringLiteral("CityName"), H.TESLIM_IL, QStringLiteral("Fatura Hareket - Tes.ve Ödeme İli"));
            AddValueV(QStringLiteral("CitySubdivisionName"), H.TESLIM_ILCE, QStringLiteral("Fatura Hareket - Tes.ve Ödeme İlçesi"));
            AddSection(QStringLiteral("DeliveryAddress"), false);
            AddSection(QStringLiteral("DeliveryTerms"), true);
            AddValueV(QStringLiteral("ID"), H.TESLIM_SARTI, {QStringLiteral("schemeID")}, {QStringLiteral("INCOTERMS")},
                      QStringLiteral("Fatura Hareket - Teslim Şartı"));
            AddSection(QStringLiteral("DeliveryTerms"), false);
            AddSection(QStringLiteral("Shipment"), true);
            AddValueV(QStringLiteral("ID"), QStringLiteral("1"));
            AddSection(QStringLiteral("GoodsItem"), true);
            AddValueV(QStringLiteral("RequiredCustomsID"), H.GTIP_NO, gtipMesaj);
            AddSection(QStringLiteral("GoodsItem"), false);
            AddSection(QStringLiteral("ShipmentStage"), true);
            AddValueV(QStringLiteral("TransportModeCode"), H.TASIMA_SEKLI, QStringLiteral("Fatura Hareket - Taşıma Şekli"));
            AddSection(QStringLiteral("ShipmentStage"), false);
            // The package kind decides the whole block: without it, a package number or quantity
            // on the row is not written.
            if (!H.TASIMA_KAP_CINSI.isEmpty()) {
                AddSection(QStringLiteral("TransportHandlingUnit"), true);
                AddSection(QStringLiteral("ActualPackage"), true);
                AddValueV(QStringLiteral("ID"), H.TASIMA_KAP_NOSU);
                AddValueV(QStringLiteral("PackagingTypeCode"), H.TASIMA_KAP_CINSI);
                AddValueV(QStringLiteral("Quantity"), sayi(H.TASIMA_KAP_ADEDI));
                AddSection(QStringLiteral("ActualPackage"), false);
                AddSection(QStringLiteral("TransportHandlingUnit"), false);
            }
            AddSection(QStringLiteral("Shipment"), false);
            AddSection(QStringLiteral("Delivery"), false);
        }
        // Export-registered rows get this shorter Delivery only when every condition holds. A
        // customs number of 10 characters, for example, leaves the block out without an error
        // here. SENARYO 1 or 2 excludes the export block above, so a row gets at most one
        // Delivery.
        if ((F.SENARYO == 1 || F.SENARYO == 2) && F.EFATURA_TIPI == EFT_IhracKayitli && H.ISTISNA_KODU == QLatin1String("702") &&
            H.GTIP_NO.size() == 12 && H.SATIR_KODU.size() == 11) {
            // Writes an element that is present but has no content. UBL demands an ID in Shipment
            // and in CustomsDeclaration, even though this kind of row has no value for them.
            auto bosEleman = [this](const char* ad) { AddValueV(QLatin1String(ad), QString(), {}, {}, QString(), true); };
            AddSection(QStringLiteral("Delivery"), true);
            AddSection(QStringLiteral("Shipment"), true);
            bosEleman("ID");
            AddSection(QStringLiteral("GoodsItem"), true);
            AddValueV(QStringLiteral("RequiredCustomsID"), H.GTIP_NO, gtipMesaj);
            AddSection(QStringLiteral("GoodsItem"), false);
            AddSection(QStringLiteral("TransportHandlingUnit"), true);
            AddSection(QStringLiteral("CustomsDeclaration"), true);
            bosEleman("ID");
            AddSection(QStringLiteral("IssuerParty"), true);
            AddSection(QStringLiteral("PartyIdentification"), true);
            AddValueV(QStringLiteral("ID"), H.SATIR_KODU, {QStringLiteral("schemeID")}, {QStringLiteral("DIBSATIRKOD")},
                      QStringLiteral("Fatura Hareket (Stok tanımlarından) - Satır Kodu (Sıra No : %1)").arg(H.SIRA));
            AddSection(QStringLiteral("PartyIdentification"), false);
            AddSection(QStringLiteral("PostalAddress"), true);
            bosEleman("CitySubdivisionName");
            bosEleman("CityName");
            AddSection(QStringLiteral("Country"), true);
            bosEleman("Name");
            AddSection(QStringLiteral("Country"), false);
            AddSection(QStringLiteral("PostalAddress"), false);
            AddSection(QStringLiteral("IssuerParty"), false);
            AddSection(QStringLiteral("CustomsDeclaration"), false);
            AddSection(QStringLiteral("TransportHandlingUnit"), false);
            AddSection(QStringLiteral("Shipment"), false);
            AddSection(QStringLiteral("Delivery"), false);
        }
        AddSection(satir, false);
    }
}

// Writes one tax row for both AddTaxTotals and AddLines. The caller must set VERGI_TUR first, and
// SatirInfo as well for line rows. The row is not read-only here: VERGIADI may be replaced by the
// name from the code tables.
void TZtUBL::AddTaxSubtotal(TVergi& V) {
    const TFatura& F = *FFatura;
    const bool mustahsil = F.EFATURA_TURU == 3;
    AddSection(QStringLiteral("TaxSubtotal"), true);
    AddAmount(QStringLiteral("TaxableAmount"), V.MATRAH);
    AddAmount(QStringLiteral("TaxAmount"), V.TUTAR);
    AddValueV(QStringLiteral("Percent"), sayi(V.ORAN));
    AddSection(QStringLiteral("TaxCategory"), true);
    // Stays empty when the row has no line label; otherwise the label is wrapped in brackets and
    // ends the messages below.
    const QString etiket = bos(V.SatirInfo) ? QString() : QLatin1Char('(') + V.SatirInfo + QLatin1Char(')');
    auto muafiyet = [&] {
        AddValueV(QStringLiteral("TaxExemptionReasonCode"), V.MUHAFIYET_KODU);
        AddValueV(QStringLiteral("TaxExemptionReason"), V.MUHAFIYET_NEDENI);
    };
    // Covers document totals and special-base invoices. Other invoice types write the code at line
    // level only through the checked branch below, so the two paths never both write it for one
    // row.
    if (!V.MUHAFIYET_KODU.isEmpty() && (V.VERGI_TUR == VT_Genel || F.EFATURA_TIPI == EFT_Ozel_Matrah) && !mustahsil) muafiyet();
    if (V.VERGI_TUR == VT_Satir && !mustahsil) {
        // T1: the exemption code of value added tax
        if (V.VERGIKODU == QLatin1String("0015") && (V.ORAN == 0 || F.EFATURA_TIPI == EFT_IhracKayitli || !V.STOK_FIYATI_VAR)) {
            // Reached when the rate is 0, the invoice is export-registered or the stock price is
            // absent. A row at 20 percent with a price on an ordinary invoice skips this, and its
            // exemption code is not written at line level.
            if (F.EFATURA_TIPI != EFT_Ozel_Matrah) {
                if (bos(V.MUHAFIYET_KODU))
                    AddError(QStringLiteral("İstisna Kodu belirtilmemiş! %1").arg(etiket), ecNone);
                else if (!TableHas(FIstisnaT, QStringLiteral("kod"), V.MUHAFIYET_KODU))
                    AddError(QStringLiteral("Geçersiz istisna kodu : %1 %2").arg(V.MUHAFIYET_KODU, etiket), ecNone);
                else
                    muafiyet();
            } else if (!TableHas(FOzelMatrahT, QStringLiteral("kodu"), V.MUHAFIYET_KODU)) {
                // Only the check happens here, against a different table and key column; any
                // non-empty code was already written above.
                AddError(QStringLiteral("Geçersiz özel matrah kodu : %1 %2").arg(V.MUHAFIYET_KODU, etiket), ecNone);
            }
        }
        // For exports a code outside this list is reported, and so is an empty one: 302 passes,
        // 701 does not.
        static const QStringList ihracat = {QStringLiteral("301"), QStringLiteral("302"), QStringLiteral("351"),
                                            QStringLiteral("338"), QStringLiteral("339"), QStringLiteral("340")};
        if (F.SENARYO == 3 && !ihracat.contains(V.MUHAFIYET_KODU))
            AddError(QStringLiteral("\"İhracat\" faturalarında istisna kodu \"301\" olmalıdır! %1").arg(etiket), ecNone);
        if (F.SENARYO == 4 && V.MUHAFIYET_KODU != QLatin1String("501"))
            AddError(QStringLiteral("\"Yolcu Beraber\" faturalarında istisna kodu \"501\" olmalıdır! %1").arg(etiket), ecNone);
        // Code 351 goes with a zero rate, so a row at 20 percent carrying it is reported.
        if (V.ORAN > 0 && V.MUHAFIYET_KODU == QLatin1String("351"))
            AddError(QStringLiteral("\"351\" kodlu istisna için KDV Oranı \"0\" girilmelidir! %1").arg(etiket), ecNone);
    }
    // Filled by TableHas on a match. If the code is not in the table, the row keeps the name it
    // came with. This has to run before Name is written below.
    QString ad;
    if (V.KDV_GRUBU == KG_Tevkifat && TableHas(FTevkifatT, QStringLiteral("kod"), V.VERGIKODU, &ad, QStringLiteral("ad")))
        V.VERGIADI = ad;
    else if (V.KDV_GRUBU == KG_Stopaj && TableHas(FStopajT, QStringLiteral("kodu"), V.VERGIKODU, &ad, QStringLiteral("adi")))
        V.VERGIADI = ad;
    AddSection(QStringLiteral("TaxScheme"), true);
    AddValueV(QStringLiteral("Name"), V.VERGIADI);
    AddValueV(QStringLiteral("TaxTypeCode"), V.VERGIKODU);
    AddSection(QStringLiteral("TaxScheme"), false);
    AddSection(QStringLiteral("TaxCategory"), false);
    AddSection(QStringLiteral("TaxSubtotal"), false);
}
