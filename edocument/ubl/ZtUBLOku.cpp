// Reading a received UBL-TR document back into the model.
#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/ubl/ZtUBL.h"

#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace {

// Stops the reading when a value has the wrong form. LoadFromXML catches it and returns false, so
// the helpers need no error results of their own.
struct OkumaHatasi : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The child of that name under one of the UBL prefixes, letters folded.
bool eslesir(const xml::Node& n, const QString& ad) {
    if (!n.isElement()) return false;
    // The prefix is compared as text and the namespace behind it is not looked up. "cbc:ID" and
    // "CBC:Id" both match "ID"; a plain "ID" or one under another prefix does not.
    const QString q = n.name().toUpper(), a = ad.toUpper();
    return q == QStringLiteral("CAC:") + a || q == QStringLiteral("CBC:") + a || q == QStringLiteral("EXT:") + a;
}
xml::Node cocuk(const xml::Node& n, const QString& ad) {
    // A null node gives a null node, so lookups can be chained through missing elements without a
    // test at each step. The search covers direct children and does not go deeper.
    if (!n) return {};
    for (xml::Node c = n.firstChildElement(); c; c = c.nextSiblingElement())
        if (eslesir(c, ad)) return c;
    return {};
}
QList<xml::Node> cocuklar(const xml::Node& n, const QString& ad) {
    QList<xml::Node> l;
    // A null parent gives an empty list, so loops over an optional section simply do not run.
    if (!n) return l;
    for (xml::Node c = n.firstChildElement(); c; c = c.nextSiblingElement())
        if (eslesir(c, ad)) l << c;
    return l;
}
// A path of children, each the first of its name.
xml::Node yol(xml::Node n, const QStringList& adlar) {
    // Once a step finds nothing, n stays null for the rest of the path. The search does not go
    // back to a later sibling: if the first element of a name lacks the next child, the path ends
    // there.
    for (const QString& a : adlar) n = cocuk(n, a);
    return n;
}
// The element's value: its first child's text, or the text of a first child
// element that holds only text.
QString deger(const xml::Node& n) {
    if (!n) return {};
    const xml::Node c = n.firstChild();
    if (!c) return {};
    if (c.isElement()) {
        // A first child that holds elements itself has no single value. Throwing here keeps the
        // texts of several fields from running together into one.
        for (xml::Node g = c.firstChild(); g; g = g.nextSibling())
            if (g.isElement()) throw OkumaHatasi("element with elements read as a value");
        return c.text().trimmed();
    }
    return c.text().trimmed();
}
// A missing element and an empty one both give an empty string. Code that has to tell them apart
// tests cocuk itself, as the line number does.
QString metin(const xml::Node& n, const QString& ad) { return deger(cocuk(n, ad)); }
QString metin(const xml::Node& n, const QStringList& adlar) { return deger(yol(n, adlar)); }
// Numbers only in the "." decimal form.
TTutar sayiMetni(const QString& t) {
    // A missing or empty amount counts as zero and not as an error.
    if (t.isEmpty()) return 0;
    static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!re.match(t).hasMatch()) throw OkumaHatasi("not a number: " + t.toStdString());
    return TTutar(t.toDouble());
}
TTutar sayi(const xml::Node& n, const QString& ad) { return sayiMetni(metin(n, ad)); }
QString nitelik(const xml::Node& n, const QString& ad, const QString& nit) {
    const xml::Node c = cocuk(n, ad);
    // An attribute counts only when its element has a value: a quantity element without text gives
    // no unit code either.
    if (!c || deger(c).isEmpty()) return {};
    return c.attribute(nit).toString();
}
// Dates and times only in the XML Schema forms; a missing element: no date.
QDateTime zaman(const QString& t) {
    if (t.isEmpty()) return {};
    // The characters choose the form: "2024-03-15T10:30:00" is read as date and time, "2024-03-15"
    // as that day at midnight, and "10:30:00" as a time on 30.12.1899, day zero of the TDateTime
    // scale.
    const bool tire = t.contains(QLatin1Char('-')), te = t.contains(QLatin1Char('T')), arti = t.contains(QLatin1Char('+'));
    QDateTime d;
    try {
        if (tire && te) d = XSDateTimeToDateTime(t);
        else if (tire) d = QDateTime(XSDateToDate(t), QTime(0, 0));
        else if (arti || te) d = QDateTime(QDate(1899, 12, 30), XSTimeToTime(t));
        else
            d = QDateTime(QDate(1899, 12, 30), XSTimeToTime(t));
    } catch (const std::exception&) {
        // Turns any exception of the converters into the reader's own, with the offending text in
        // the message.
        throw OkumaHatasi("not a date: " + t.toStdString());
    }
    // Catches converters that report a bad text through an invalid result instead of an exception.
    if (!d.isValid()) throw OkumaHatasi("not a date: " + t.toStdString());
    return d;
}
TDateTime gun(const xml::Node& n, const QString& ad) {
    const QDateTime d = zaman(metin(n, ad));
    // Keeps the whole day alone: "2024-03-15T10:30:00" gives 45366 without the fraction. No text
    // gives 0, the model's value for no date.
    return d.isValid() ? std::floor(UblDate(d)) : 0;
}

// Reads one TaxSubtotal, for document and line taxes and for withholding alike. It leaves
// KDV_GRUBU, VERGI_TUR and STOK_FIYATI_VAR at their defaults, so each caller sets the marks that
// apply.
void vergiOku(const xml::Node& alt, TVergi& v) {
    v.MATRAH = sayi(alt, QStringLiteral("TaxableAmount"));
    v.TUTAR = sayi(alt, QStringLiteral("TaxAmount"));
    // The rate is taken from the subtotal itself, while the exemption and the name and code of the
    // tax come from the TaxCategory below it. Without a category those texts become empty.
    v.ORAN = sayi(alt, QStringLiteral("Percent"));
    const xml::Node k = cocuk(alt, QStringLiteral("TaxCategory"));
    v.MUHAFIYET_KODU = metin(k, QStringLiteral("TaxExemptionReasonCode"));
    v.MUHAFIYET_NEDENI = metin(k, QStringLiteral("TaxExemptionReason"));
    v.VERGIADI = metin(k, {QStringLiteral("TaxScheme"), QStringLiteral("Name")});
    v.VERGIKODU = metin(k, {QStringLiteral("TaxScheme"), QStringLiteral("TaxTypeCode")});
}

// Fills the address fields shared by all parties; a null node empties them. Country and address ID
// are left to the callers, which do not all read them, or not in the same way.
void adresOku(const xml::Node& a, TKisi& K) {
    K.ILI = metin(a, QStringLiteral("CityName"));
    K.ILCESI = metin(a, QStringLiteral("CitySubdivisionName"));
    K.ICKAPI_NO = metin(a, QStringLiteral("Room"));
    K.CADDE_SOKAK = metin(a, QStringLiteral("StreetName"));
    K.BINA_ADI = metin(a, QStringLiteral("BuildingName"));
    K.DIS_KAPI_NO = metin(a, QStringLiteral("BuildingNumber"));
    K.POSTA_KODU = metin(a, QStringLiteral("PostalZone"));
    K.KOY = metin(a, QStringLiteral("Region"));
    K.MAHALLE = metin(a, QStringLiteral("District"));
    K.BLOK_ADI = metin(a, QStringLiteral("BlockName"));
}

} // namespace

bool TZtUBL::LoadFromXML(const QString& AFileName) {
    if (!QFile::exists(AFileName)) return false;
    xml::Document d;
    try {
        // Parsed into a local document first, so a file that does not parse leaves both the model
        // and XMLDocument as they were.
        d = xml::Document::fromFile(AFileName);
    } catch (const std::exception&) {
        return false;
    }
    if (d.isNull() || !d.documentElement()) return false;
    XMLDocument = d;
    Temizle();
    // Taken after Temizle, so the reference belongs to the cleared model.
    TFatura& F = *FFatura;
    const xml::Node k = d.documentElement();
    // From here on a false result leaves a partly filled model. The header and totals come before
    // the lines and the parties after them: a bad quantity in the second line leaves the header,
    // the first line and the start of the second, but no parties.
    try {
        F.FATURA_NO = metin(k, QStringLiteral("ID"));
        F.UUID = metin(k, QStringLiteral("UUID"));
        F.HEDEF_PARABIRIMI_KODU = metin(k, QStringLiteral("DocumentCurrencyCode"));
        if (cocuk(k, QStringLiteral("IssueDate"))) F.FATURA_TARIHI = gun(k, QStringLiteral("IssueDate"));
        if (const xml::Node s = cocuk(k, QStringLiteral("IssueTime"))) {
            const QDateTime t = zaman(deger(s));
            // Adds the time as a fraction of a day, so the date has to be set before. 18:00 is
            // 64800000 ms, divided by 86400000 gives 0.75, and 45366 becomes 45366.75.
            if (t.isValid()) F.FATURA_TARIHI += t.time().msecsSinceStartOfDay() / 86400000.0;
        }
        F.EFATURA_TIPI = EFaturaTipiFromStr(metin(k, QStringLiteral("InvoiceTypeCode")));
        const QString profil = metin(k, QStringLiteral("ProfileID"));
        if (profil == QLatin1String("EARSIVFATURA")) {
            F.EFATURA_TURU = 2;
        } else {
            F.EFATURA_TURU = 1;
            // The order of this list is the numbering of SENARYO. IHRACAT stands at index 2 and
            // gives 3; a profile that is not listed gives -1 + 1 = 0. Reordering it would break
            // the tests for 3 and 4 further down.
            static const QStringList profiller = {QStringLiteral("TEMELFATURA"), QStringLiteral("TICARIFATURA"),
                                                  QStringLiteral("IHRACAT"), QStringLiteral("YOLCUBERABERFATURA")};
            F.SENARYO = quint8(profiller.indexOf(profil) + 1);
        }
        // Collected once, since these references serve several purposes, told apart by
        // DocumentTypeCode: health invoice data, the sending type and the extra parameters.
        const QList<xml::Node> ekler = cocuklar(k, QStringLiteral("AdditionalDocumentReference"));
        if (F.EFATURA_TIPI == EFT_SGK) {
            F.SGK_FATURA_TIPI = metin(k, QStringLiteral("AccountingCost"));
            // The period is read for these kinds of invoice and passed over for the others, even
            // when the document has one.
            static const QStringList donemli = {QStringLiteral("SAGLIK_ECZ"), QStringLiteral("SAGLIK_HAS"),
                                                QStringLiteral("SAGLIK_OPT"), QStringLiteral("SAGLIK_MED"),
                                                QStringLiteral("ABONELIK")};
            if (const xml::Node p = cocuk(k, QStringLiteral("InvoicePeriod")); p && donemli.contains(F.SGK_FATURA_TIPI)) {
                F.SGK_DONEM_BSL = gun(p, QStringLiteral("StartDate"));
                F.SGK_DONEM_BTS = gun(p, QStringLiteral("EndDate"));
            }
            for (const xml::Node& e : ekler) {
                // The type code says which field is meant and DocumentType carries its value. If a
                // code occurs twice, the later one wins.
                const QString kod = metin(e, QStringLiteral("DocumentTypeCode")), tur = metin(e, QStringLiteral("DocumentType"));
                if (kod == QLatin1String("MUKELLEF_KODU")) F.SGK_MKL_KODU = tur;
                else if (kod == QLatin1String("MUKELLEF_ADI")) F.SGK_MKL_ADI = tur;
                else if (kod == QLatin1String("DOSYA_NO")) F.SGK_DOSYA_NO = tur;
            }
        }
        for (const xml::Node& n : cocuklar(k, QStringLiteral("Note"))) F.NOTLAR << deger(n);
        if (F.EFATURA_TURU == 2) {
            // Without a SendingType reference the field is not touched. With one, KAGIT gives 1
            // and any other text 2.
            for (const xml::Node& e : ekler)
                if (metin(e, QStringLiteral("DocumentTypeCode")) == QLatin1String("SendingType"))
                    F.EFATURA_GONDERIM_TURU = metin(e, QStringLiteral("DocumentType")) == QLatin1String("KAGIT") ? 1 : 2;
            // For an archive invoice, the presence of PaymentMeans is what marks it as an internet
            // sale. In other invoices the element is not read.
            if (const xml::Node p = cocuk(k, QStringLiteral("PaymentMeans"))) {
                F.ETICARET = true;
                F.ODEME_TURU = quint8(sayi(p, QStringLiteral("PaymentMeansCode")));
                F.VADE_TARIHI = gun(p, QStringLiteral("PaymentDueDate"));
                // InstructionNote holds different things depending on the payment code, so the
                // code has to be read first.
                if (F.ODEME_TURU == 97) F.ODEME_TURU_DIGER = metin(p, QStringLiteral("InstructionNote"));
                if (F.ODEME_TURU == 1) F.ODEME_ARACI_FIRMA = metin(p, QStringLiteral("InstructionNote"));
            }
        }
        // Makes at most one module of each kind, from the first reference of that name. The
        // despatch module comes first in DIS_MODUL, whatever the order in the document.
        for (const auto& [ad, tur] : {std::pair{QStringLiteral("DespatchDocumentReference"), DMT_Irsaliye},
                                      std::pair{QStringLiteral("OrderReference"), DMT_Siparis}})
            if (const xml::Node r = cocuk(k, ad)) {
                TDisModul& m = *F.DIS_MODUL.add();
                m.MODUL_TURU = tur;
                m.EVRAK_NO = metin(r, QStringLiteral("ID"));
                if (cocuk(r, QStringLiteral("IssueDate"))) m.TARIHI = gun(r, QStringLiteral("IssueDate"));
            }
        // The total is taken from the document and not summed from the subtotals, so the two can
        // differ if the sender's figures do.
        if (const xml::Node t = cocuk(k, QStringLiteral("TaxTotal"))) {
            F.TOPLAM_VERGI_TUTARI = sayi(t, QStringLiteral("TaxAmount"));
            for (const xml::Node& a : cocuklar(t, QStringLiteral("TaxSubtotal"))) vergiOku(a, *F.VERGILER.add());
        }
        if (const xml::Node t = cocuk(k, QStringLiteral("WithholdingTaxTotal"))) {
            // only a sale becomes a withholding invoice: a withholding return or
            // a health invoice keeps its type
            if (F.EFATURA_TIPI == EFT_Satis) F.EFATURA_TIPI = EFT_Tevkifat;
            F.TOPLAM_TEVKIFAT_TUTARI = sayi(t, QStringLiteral("TaxAmount"));
            for (const xml::Node& a : cocuklar(t, QStringLiteral("TaxSubtotal"))) {
                TVergi& v = *F.VERGILER_TEVKIFAT.add();
                vergiOku(a, v);
                // vergiOku leaves the group at KG_KDV, so withholding has to be marked here.
                v.KDV_GRUBU = KG_Tevkifat;
            }
        }
        if (const xml::Node t = cocuk(k, QStringLiteral("LegalMonetaryTotal"))) {
            // The field names do not follow the UBL names closely: AltToplam is the sum of the
            // lines and AraToplam the amount without tax. With lines of 1000 in total, a tax of
            // 200 and nothing else, both are 1000, and VergiDahilToplam and GenelToplam are 1200.
            TToplamlar& T = F.TOPLAMLAR;
            T.AltToplam = sayi(t, QStringLiteral("LineExtensionAmount"));
            T.AraToplam = sayi(t, QStringLiteral("TaxExclusiveAmount"));
            T.VergiDahilToplam = sayi(t, QStringLiteral("TaxInclusiveAmount"));
            T.GenelToplam = sayi(t, QStringLiteral("PayableAmount"));
            T.YuvarlamaToplami = sayi(t, QStringLiteral("PayableRoundingAmount"));
            T.IskontoToplami = sayi(t, QStringLiteral("AllowanceTotalAmount"));
        }
        if (const xml::Node r = cocuk(k, QStringLiteral("PricingExchangeRate"))) {
            // Replaces the code read from DocumentCurrencyCode. A rate from USD to TRY of 32.5
            // gives the target field USD, the own currency TRY and DOVIZ_KURU 32.5.
            F.HEDEF_PARABIRIMI_KODU = metin(r, QStringLiteral("SourceCurrencyCode"));
            F.KENDI_PARABIRIMI_KODU = metin(r, QStringLiteral("TargetCurrencyCode"));
            F.DOVIZ_KURU = sayi(r, QStringLiteral("CalculationRate"));
            // An exchange rate between two equal currencies does not make it a foreign currency
            // invoice.
            F.DOVIZ_KULLAN = F.HEDEF_PARABIRIMI_KODU != F.KENDI_PARABIRIMI_KODU;
        }
        // Each integrator's format has its own place for the extra parameters. AddParams replaces
        // a pair of the same name, so the last one wins, and an empty value removes it.
        if (FEF_IntegratorType == IT_DTP) {
            for (const xml::Node& o : cocuklar(cocuk(k, QStringLiteral("Options")), QStringLiteral("Option")))
                F.EKParametreler.AddParams(metin(o, QStringLiteral("OptionText")), metin(o, QStringLiteral("OptionValue")));
        } else {
            for (const xml::Node& e : ekler)
                if (metin(e, QStringLiteral("DocumentTypeCode")) == QLatin1String("EkPrm"))
                    F.EKParametreler.AddParams(metin(e, QStringLiteral("DocumentDescription")),
                                               metin(e, QStringLiteral("DocumentType")));
        }
        // lines; a credit note's lines and quantities under their own names
        QList<xml::Node> satirlar = cocuklar(k, QStringLiteral("InvoiceLine"));
        // Decided by the lines found and not by the name of the root element. A document with no
        // lines at all also lands here, and the loop below then has nothing to do.
        const bool alacak = satirlar.isEmpty();
        if (alacak) satirlar = cocuklar(k, QStringLiteral("CreditNoteLine"));
        const QString miktarAdi = alacak ? QStringLiteral("CreditedQuantity") : QStringLiteral("InvoicedQuantity");
        for (const xml::Node& s : satirlar) {
            TFaturaHareket& H = *AddFaturaHareket();
            H.SIRA = metin(s, QStringLiteral("ID"));
            // metin gives an empty text for a missing ID and would wipe out the default, so "0" is
            // put back. An ID that is present but empty stays empty.
            if (!cocuk(s, QStringLiteral("ID"))) H.SIRA = QStringLiteral("0");
            H.NOTU = metin(s, QStringLiteral("Note"));
            H.MIKTAR = sayi(s, miktarAdi);
            // The unit is an attribute of the quantity element, so it follows the same name as the
            // quantity.
            H.BIRIMKODU = nitelik(s, miktarAdi, QStringLiteral("unitCode"));
            H.TOPLAM_TUTAR = sayi(s, QStringLiteral("LineExtensionAmount"));
            F.HEDEF_PARABIRIMI_KODU = nitelik(s, QStringLiteral("LineExtensionAmount"), QStringLiteral("currencyID"));
            H.FIYATI = sayiMetni(metin(s, {QStringLiteral("Price"), QStringLiteral("PriceAmount")}));
            const xml::Node u = cocuk(s, QStringLiteral("Item"));
            H.STOK_ADI = metin(u, QStringLiteral("Name"));
            H.ACIKLAMA = metin(u, QStringLiteral("Description"));
            H.STOK_KODU = metin(u, {QStringLiteral("SellersItemIdentification"), QStringLiteral("ID")});
            // The buyer's item code stands in when the seller gave none or only blanks.
            if (H.STOK_KODU.trimmed().isEmpty())
                H.STOK_KODU = metin(u, {QStringLiteral("BuyersItemIdentification"), QStringLiteral("ID")});
            const QList<xml::Node> ic = cocuklar(s, QStringLiteral("AllowanceCharge"));
            for (const xml::Node& a : ic) {
                const QString g = metin(a, QStringLiteral("ChargeIndicator")).toLower();
                bool ek = false;
                // A missing indicator counts as a discount. Any word besides true, 1, false and 0
                // stops the reading, because a wrong guess would turn a discount into a surcharge.
                if (g == QLatin1String("true") || g == QLatin1String("1")) ek = true;
                else if (!g.isEmpty() && g != QLatin1String("false") && g != QLatin1String("0"))
                    throw OkumaHatasi("charge indicator");
                if (ek) {
                    H.ARTTIRIM_TUTARI += sayi(a, QStringLiteral("Amount"));
                    continue;
                }
                const QString neden = metin(a, QStringLiteral("AllowanceChargeReason"));
                // Reasons of several discounts are joined with commas: "A" and then "B" give
                // "A,B".
                H.ISKONTO_ACIKLAMA = H.ISKONTO_ACIKLAMA.trimmed().isEmpty() ? neden : H.ISKONTO_ACIKLAMA + QLatin1Char(',') + neden;
                H.ISKONTO_TUTARI += sayi(a, QStringLiteral("Amount"));
                // The base comes from the first discount that supplies a positive one; later
                // discounts add to the amount but do not change the base.
                if (H.ISKONTO_TUTARI > 0 && !(H.ARA_TUTAR > 0)) H.ARA_TUTAR = sayi(a, QStringLiteral("BaseAmount"));
            }
            if (!ic.isEmpty()) {
                // Charges have no field in the document's price, so they are spread over the
                // units: a price of 10, a quantity of 4 and a charge of 8 give 10 + 8 / 4 = 12.
                // With no positive quantity the whole charge is added, which avoids the division
                // by zero.
                if (H.ARTTIRIM_TUTARI > 0) H.FIYATI += H.MIKTAR > 0 ? H.ARTTIRIM_TUTARI / H.MIKTAR : H.ARTTIRIM_TUTARI;
                // One rate for all discounts together: a base of 200 with discounts of 20 and 10
                // gives 100 - 170 / 200 * 100 = 15. Without a positive base there is nothing to
                // divide by, and the rate is left alone.
                if (H.ISKONTO_TUTARI > 0 && H.ARA_TUTAR > 0)
                    H.ISKONTO_ORANI = 100 - (H.ARA_TUTAR - H.ISKONTO_TUTARI) / H.ARA_TUTAR * 100;
            }
            if (const xml::Node t = cocuk(s, QStringLiteral("TaxTotal"))) {
                H.ODENECEK_TOPLAM_VERGI = sayi(t, QStringLiteral("TaxAmount"));
                for (const xml::Node& a : cocuklar(t, QStringLiteral("TaxSubtotal"))) {
                    TVergi& v = *H.VERGILER.add();
                    vergiOku(a, v);
                    // These two marks make it a line tax; vergiOku does not know where its
                    // subtotal came from.
                    v.VERGI_TUR = VT_Satir;
                    v.STOK_FIYATI_VAR = true;
                }
            }
            if (const xml::Node t = cocuk(s, QStringLiteral("WithholdingTaxTotal")))
                for (const xml::Node& a : cocuklar(t, QStringLiteral("TaxSubtotal"))) {
                    // Goes into the same list as the ordinary taxes, so the group set below is
                    // what tells them apart. Unlike at document level, the invoice type is not
                    // changed here.
                    TVergi& v = *H.VERGILER.add();
                    vergiOku(a, v);
                    v.VERGI_TUR = VT_Satir;
                    v.KDV_GRUBU = KG_Tevkifat;
                    v.STOK_FIYATI_VAR = true;
                }
            if (const xml::Node dl = cocuk(s, QStringLiteral("Delivery"))) {
                // Any of the nested parts may be missing; the null node then runs through the
                // lookups and leaves the text fields empty and the package count 0.
                const xml::Node a = cocuk(dl, QStringLiteral("DeliveryAddress"));
                H.TESLIM_IL = metin(a, QStringLiteral("CityName"));
                H.TESLIM_ILCE = metin(a, QStringLiteral("CitySubdivisionName"));
                H.TESLIM_ULKE = metin(a, {QStringLiteral("Country"), QStringLiteral("Name")});
                H.TESLIM_SARTI = metin(dl, {QStringLiteral("DeliveryTerms"), QStringLiteral("ID")});
                const xml::Node sh = cocuk(dl, QStringLiteral("Shipment"));
                H.GTIP_NO = metin(sh, {QStringLiteral("GoodsItem"), QStringLiteral("RequiredCustomsID")});
                H.TASIMA_SEKLI = metin(sh, {QStringLiteral("ShipmentStage"), QStringLiteral("TransportModeCode")});
                const xml::Node tu = cocuk(sh, QStringLiteral("TransportHandlingUnit"));
                const xml::Node p = cocuk(tu, QStringLiteral("ActualPackage"));
                H.TASIMA_KAP_NOSU = metin(p, QStringLiteral("ID"));
                H.TASIMA_KAP_CINSI = metin(p, QStringLiteral("PackagingTypeCode"));
                H.TASIMA_KAP_ADEDI = sayi(p, QStringLiteral("Quantity"));
                // The issuer party can carry several identifications. Only the one with the scheme
                // DIBSATIRKOD is the line code, so the scheme is tested before the value is taken.
                for (const xml::Node& pi : cocuklar(yol(tu, {QStringLiteral("CustomsDeclaration"), QStringLiteral("IssuerParty")}),
                                                   QStringLiteral("PartyIdentification")))
                    if (nitelik(pi, QStringLiteral("ID"), QStringLiteral("schemeID")) == QLatin1String("DIBSATIRKOD"))
                        H.SATIR_KODU = metin(pi, QStringLiteral("ID"));
            }
        }
        // supplier
        if (const xml::Node p = yol(k, {QStringLiteral("AccountingSupplierParty"), QStringLiteral("Party")})) {
            TKisi& G = F.GONDEREN;
            G.WEBURL = metin(p, QStringLiteral("WebsiteURI"));
            for (const xml::Node& pi : cocuklar(p, QStringLiteral("PartyIdentification"))) {
                // The scheme decides between tax number and personal number, and identifications
                // under other schemes are skipped. This lets the supplier list further
                // registrations without disturbing the two.
                const QString sema = nitelik(pi, QStringLiteral("ID"), QStringLiteral("schemeID"));
                if (sema == QLatin1String("VKN")) G.VERGI_NO = metin(pi, QStringLiteral("ID"));
                else if (sema == QLatin1String("TCKN")) G.TC_NO = metin(pi, QStringLiteral("ID"));
            }
            G.TICARI_UNVANI = metin(p, {QStringLiteral("PartyName"), QStringLiteral("Name")});
            G.ADI = metin(p, {QStringLiteral("Person"), QStringLiteral("FirstName")});
            G.SOYADI = metin(p, {QStringLiteral("Person"), QStringLiteral("FamilyName")});
            adresOku(cocuk(p, QStringLiteral("PostalAddress")), G);
            G.TELEFON = metin(p, {QStringLiteral("Contact"), QStringLiteral("Telephone")});
            G.FAX = metin(p, {QStringLiteral("Contact"), QStringLiteral("Telefax")});
            G.E_MAIL = metin(p, {QStringLiteral("Contact"), QStringLiteral("ElectronicMail")});
            G.VERGI_DAIRESI = metin(p, {QStringLiteral("PartyTaxScheme"), QStringLiteral("TaxScheme"), QStringLiteral("Name")});
        }
        // buyer
        if (const xml::Node p = yol(k, {QStringLiteral("BuyerCustomerParty"), QStringLiteral("Party")})) {
            TKisi& B = F.DIGER_ALICI;
            const xml::Node kisi = cocuk(p, QStringLiteral("Person"));
            // In an export the buyer is a foreign person or company; in the other scenarios the
            // block describes a person with a passport.
            if (F.SENARYO == 3) {
                if (kisi) {
                    B.GERCEK_KISI = true;
                    B.ADI = metin(kisi, QStringLiteral("FirstName"));
                    B.SOYADI = metin(kisi, QStringLiteral("FamilyName"));
                }
                if (const xml::Node pn = cocuk(p, QStringLiteral("PartyName"))) {
                    // A PartyName outweighs a Person: a buyer with both is treated as a company,
                    // though the person's names stay filled in.
                    B.GERCEK_KISI = false;
                    B.TICARI_UNVANI = metin(pn, QStringLiteral("Name"));
                }
            } else {
                B.ADI = metin(kisi, QStringLiteral("FirstName"));
                B.SOYADI = metin(kisi, QStringLiteral("FamilyName"));
                B.UYRUK_KODU = metin(kisi, QStringLiteral("NationalityID"));
                const xml::Node r = cocuk(kisi, QStringLiteral("IdentityDocumentReference"));
                B.PASAPORT_NO = metin(r, QStringLiteral("ID"));
                // Tested first, so that a passport without a date leaves the field alone.
                if (cocuk(r, QStringLiteral("IssueDate"))) B.PASAPORT_TARIHI = gun(r, QStringLiteral("IssueDate"));
            }
            if (const xml::Node a = cocuk(p, QStringLiteral("PostalAddress"))) {
                // Country is read as a value, which deger resolves by taking the text of its first
                // child element: a Country that starts with the Name Germany gives "Germany".
                B.ULKESI = metin(a, QStringLiteral("Country"));
                adresOku(a, B);
                B.ADRES_ID = metin(a, QStringLiteral("ID"));
            }
            // Comes after the PartyName step on purpose of order: the registered name, when there
            // is one, replaces the title read there.
            if (F.SENARYO == 3)
                if (const xml::Node le = cocuk(p, QStringLiteral("PartyLegalEntity")))
                    B.TICARI_UNVANI = metin(le, QStringLiteral("RegistrationName"));
        }
        // the passenger's intermediary
        if (const xml::Node p = cocuk(k, QStringLiteral("TaxRepresentativeParty"))) {
            // Only the number under the scheme ARACIKURUMVKN belongs to the intermediary;
            // identifications with other schemes are ignored.
            for (const xml::Node& pi : cocuklar(p, QStringLiteral("PartyIdentification")))
                if (nitelik(pi, QStringLiteral("ID"), QStringLiteral("schemeID")) == QLatin1String("ARACIKURUMVKN"))
                    F.YOLCUBERABER.ARACI_KURUM_VERGI_NO = metin(pi, QStringLiteral("ID"));
            F.YOLCUBERABER.ARACI_KURUM_UNVANI = metin(p, {QStringLiteral("PartyName"), QStringLiteral("Name")});
        }
        // customer, except in export and passenger documents
        if (F.SENARYO != 3 && F.SENARYO != 4)
            if (const xml::Node p = yol(k, {QStringLiteral("AccountingCustomerParty"), QStringLiteral("Party")})) {
                TKisi& A = F.ALICI;
                A.WEBURL = metin(p, QStringLiteral("WebsiteURI"));
                const QString id = metin(p, {QStringLiteral("PartyIdentification"), QStringLiteral("ID")});
                (id.size() == 10 ? A.VERGI_NO : A.TC_NO) = id;
                A.TICARI_UNVANI = metin(p, {QStringLiteral("PartyName"), QStringLiteral("Name")});
                A.ADI = metin(p, {QStringLiteral("Person"), QStringLiteral("FirstName")});
                A.SOYADI = metin(p, {QStringLiteral("Person"), QStringLiteral("FamilyName")});
                A.TELEFON = metin(p, {QStringLiteral("Contact"), QStringLiteral("Telephone")});
                A.FAX = metin(p, {QStringLiteral("Contact"), QStringLiteral("Telefax")});
                A.E_MAIL = metin(p, {QStringLiteral("Contact"), QStringLiteral("ElectronicMail")});
                A.VERGI_DAIRESI = metin(p, {QStringLiteral("PartyTaxScheme"), QStringLiteral("TaxScheme"), QStringLiteral("Name")});
                const xml::Node a = cocuk(p, QStringLiteral("PostalAddress"));
                // Follows the path to Name, so a country code placed before the name does not get
                // in the way.
                A.ULKESI = metin(a, {QStringLiteral("Country"), QStringLiteral("Name")});
                adresOku(a, A);
                A.ADRES_ID = metin(a, QStringLiteral("ID"));
            }
    } catch (const std::exception&) {
        // Takes any standard exception, including those of the XML layer, so a bad document does
        // not throw at the caller. What was read so far stays in the model.
        return false;
    }
    return true;
}
