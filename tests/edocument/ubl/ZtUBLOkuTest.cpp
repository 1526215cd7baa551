// Received documents read back into the model.
#include "UblBelgeleri.h"

#include "edocument/ubl/ZtUBL.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace ubltest;

namespace {

// Ends with a slash, as the file names are appended directly.
const QString kOrnekler = QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr/samples/");

// Writes the bytes and returns the path, since LoadFromXML takes a file. The file is closed on
// return, so the reader sees all of it, and a name used again replaces the earlier content.
QString yaz(QTemporaryDir& d, const QString& ad, const QByteArray& metin) {
    const QString yol = d.filePath(ad);
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(metin);
    return yol;
}

// Wraps a fragment in a root element with the namespaces it may use. "cbc" and "CBC" are bound to
// the same namespace and "ns1" to an unrelated one, which lets a test vary the prefix alone.
QByteArray belge(const QByteArray& govde, const char* kok = "Invoice") {
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + kok +
           " xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\""
           " xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\""
           " xmlns:CBC=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\""
           " xmlns:ns1=\"urn:x\">" + govde + "</" + kok + ">";
}

} // namespace

// Every sample against what an independent reader finds in it.
TEST(ZtUBLOku, EverySampleReads) {
    // Payable and tax-inclusive totals are separate columns because they can differ: FATURA_15 has
    // 18 to pay out of 118, so a reader that mixes them up fails. The irsaliye rows expect no
    // currency, amounts or lines, yet their number and UUID must still be read and the load must
    // succeed.
    const struct {
        const char *dosya, *no, *uuid;
        int tur, senaryo;
        TEFaturaTipi tip;
        const char* doviz;
        double odenecek, vergiDahil, vergi;
        int satir;
    } ornekler[] = {
        {"FATURA_1.xml", "DMY2018625143222", "6be7cd25-94de-44f9-9f30-1a0d346b7035", 1, 2, EFT_Satis, "TRY", 118.00, 118.00, 18.00, 1},
        {"FATURA_2.xml", "DMY2018625142607", "8138d121-ea76-40cf-9de4-e30d3f506de1", 1, 1, EFT_Satis, "TRY", 118.00, 118.00, 18.00, 1},
        {"FATURA_4.xml", "DMY2018625144001", "50469493-efe3-49cb-8721-5b187cb792e8", 1, 1, EFT_Iade, "TRY", 118.00, 118.00, 18.00, 1},
        {"FATURA_5.xml", "DMY2018625161605", "9fdc3ce7-8820-4927-83e7-b03daa8fb76d", 1, 2, EFT_Satis, "TRY", 327.00, 327.00, 27.00, 3},
        {"FATURA_6.xml", "DMY2018625162250", "f1e602b9-877f-4a2a-bb7b-f8e458b27173", 1, 2, EFT_Satis, "TRY", 300.00, 300.00, 0.00, 3},
        {"FATURA_7.xml", "DMY2018062513490", "54a317d1-4d88-48fc-8a61-e7f4b9bb13c8", 1, 2, EFT_Satis, "USD", 118.00, 118.00, 18.00, 1},
        {"FATURA_8.xml", "DMY2018062513525", "d9f627fa-3396-4d37-b1b8-7dfe6adb1eb0", 1, 2, EFT_Satis, "TRY", 59.00, 59.00, 9.00, 1},
        {"FATURA_9.xml", "DMY20180628170305", "b45a9082-3279-45f8-8cf0-3fcf5e33a05b", 1, 2, EFT_Satis, "TRY", 8.50, 8.50, 1.30, 1},
        {"FATURA_10.xml", "DMY2018062514084", "4d3424a3-7314-4d24-b556-a4430a73c268", 1, 2, EFT_Satis, "TRY", 0.00, 0.00, 0.00, 1},
        {"FATURA_11.xml", "DMY2018062512543", "aa5af6f6-da6c-4969-9fe0-f1f4a563d95b", 1, 2, EFT_Istisna, "TRY", 295.00, 295.00, 45.00, 1},
        {"FATURA_12.xml", "DMY2018626091350", "2083286d-7069-4825-9eb0-7a9938842505", 1, 2, EFT_Ozel_Matrah, "TRY", 118.00, 118.00, 18.00, 1},
        {"FATURA_13.xml", "DMY2018062513072", "82c0f2ad-0810-4a66-8e87-8261920a44fc", 1, 2, EFT_Tevkifat, "TRY", 2036.00, 2360.00, 36.00, 1},
        {"FATURA_14.xml", "DMY2018062513115", "e57084a0-7aa6-483f-8482-2f993146576e", 1, 2, EFT_Satis, "TRY", 540.00, 590.00, 90.00, 1},
        {"FATURA_15.xml", "DMY2018000000015", "8a5e765f-10ad-4a99-9129-9a7c53b7167e", 1, 2, EFT_Satis, "TRY", 18.00, 118.00, 18.00, 1},
        {"FATURA_16.xml", "DMY2018000000016", "54a317d1-4d88-48fc-8a61-e7f4b9bb13c8", 1, 2, EFT_Satis, "TRY", 118.00, 118.00, 18.00, 1},
        {"FATURA_17.xml", "DMY2018000000017", "41631172-375c-4054-a2ab-0e0db4c04679", 1, 2, EFT_IhracKayitli, "TRY", 118.00, 118.00, 18.00, 1},
        {"FATURA_18.xml", "DMY2018000000018", "5c24603f-f777-4075-99f4-7ff8663881b4", 1, 3, EFT_Istisna, "TRY", 100.00, 100.00, 0.00, 1},
        {"FATURA_19.xml", "DMY2018062515161", "64DDACF6-05F3-4983-8D25-82FC43731539", 1, 4, EFT_Istisna, "TRY", 59.00, 59.00, 9.00, 1},
        {"FATURA_20.xml", "DMY2018062513470", "61b28cfa-a19b-4bce-b9a4-58dc01b723e2", 1, 1, EFT_SGK, "TRY", 59.00, 59.00, 9.00, 1},
        {"FATURA_21.xml", "ESI2018000000005", "465ea592-afd2-41ea-b454-95492017b0e3", 2, 0, EFT_Satis, "TRY", 118.00, 118.00, 18.00, 1},
        {"FATURA_22.xml", "ESV2018000000006", "d8b481f8-73e7-40cb-a7a1-625208d279f8", 2, 0, EFT_Satis, "TRY", 118.00, 118.00, 18.00, 1},
        {"FATURA_23.xml", "DMY20190503113740", "b22f8280-18f0-4bdb-9939-11c050de8742", 1, 1, EFT_Satis, "TRY", 118.00, 118.00, 18.00, 1},
        {"HAL-SATIS.xml", "0012019000000061", "A252E8BE-6209-4A08-B91B-53B074502CBB", 1, 0, EFT_Satis, "TRY", 2250.00, 2250.00, 0.00, 1},
        {"HAL-KOMISYONCU.xml", "0012019000000060", "9D62B374-8C3D-44C3-801D-4898291ABAA6", 1, 0, EFT_Satis, "TRY", 1260.00, 1500.00, 0.00, 1},
        {"irsaliye_kismi_ornek.xml", "UGR2020000000006", "658d5505-eb28-4c67-baaf-8823327fe086", 1, 0, EFT_Satis, "", 0, 0, 0, 0},
        {"irsaliye_temel_ornek.xml", "UGR2020000000008", "98bc0bf7-e8e1-471c-b0bb-846c1c380671", 1, 0, EFT_Satis, "", 0, 0, 0, 0},
        {"irsaliyeyanit_kabul_ornek.xml", "UG22020000000021", "0d019ab4-ad89-497c-948e-278bc0c20285", 1, 0, EFT_Satis, "", 0, 0, 0, 0},
        {"irsaliye_farklitaraf_ornek.xml", "UGR2020000000007", "98bc0bec-e8ea-411c-b0bb-846c1c380674", 1, 0, EFT_Satis, "", 0, 0, 0, 0},
        {"irsaliyeyanit_hasarli_ornek.xml", "UGG2020000000012", "2d019ab4-ad89-491c-148e-278bc0c20ff5", 1, 0, EFT_Satis, "", 0, 0, 0, 0},
        {"irsaliyeyanit_sikayet_ornek.xml", "UG22020000000021", "0d019ab4-ad89-497c-948e-278bc0c20285", 1, 0, EFT_Satis, "", 0, 0, 0, 0},
        {"irsaliyeyanit_fazlaeksik_ornek.xml", "UG22020000000021", "0d019ab4-ad89-497c-948e-278bc0c20285", 1, 0, EFT_Satis, "", 0, 0, 0, 0},
    };
    for (const auto& o : ornekler) {
        // Names the sample in each failure message, as the checks below are the same for all rows.
        SCOPED_TRACE(o.dosya);
        TZtUBL u;
        // Stops the whole test at the first sample that does not load; the comparisons after it
        // only record their failures and go on.
        ASSERT_TRUE(u.LoadFromXML(kOrnekler + QLatin1String(o.dosya)));
        const TFatura& F = *u.Fatura();
        EXPECT_EQ(F.FATURA_NO, QLatin1String(o.no));
        // Compared with its case: FATURA_19 has its UUID in upper case and must keep it that way.
        EXPECT_EQ(F.UUID, QLatin1String(o.uuid));
        EXPECT_EQ(F.EFATURA_TURU, o.tur);
        EXPECT_EQ(F.SENARYO, o.senaryo);
        EXPECT_EQ(F.EFATURA_TIPI, o.tip);
        EXPECT_EQ(F.HEDEF_PARABIRIMI_KODU, QLatin1String(o.doviz));
        EXPECT_DOUBLE_EQ(double(F.TOPLAMLAR.GenelToplam), o.odenecek);
        EXPECT_DOUBLE_EQ(double(F.TOPLAMLAR.VergiDahilToplam), o.vergiDahil);
        EXPECT_DOUBLE_EQ(double(F.TOPLAM_VERGI_TUTARI), o.vergi);
        EXPECT_EQ(u.FaturaHareketleri.size(), o.satir);
        // A successful load also leaves the parsed document available on the object.
        EXPECT_FALSE(u.XMLDocument.isNull());
    }
}

// A document the builder wrote comes back to its model.
TEST(ZtUBLOku, ABuiltDocumentReadsBack) {
    // the integrator that writes the invoice's own number
    auto u = YeniUBL(IT_IZIBIZ);
    TemelFatura(*u);
    // Set before the build, from the sender that TemelFatura has just filled in.
    u->ImzaliyacakFirmaVKN = u->Fatura()->GONDEREN.VERGI_NO;
    // The builder's own error list becomes the failure message, which tells more than a bare
    // false.
    ASSERT_TRUE(u->XMLHazirla()) << u->ErrorList().join(" | ").toStdString();
    QTemporaryDir d;
    // The builder gives its output as a list of lines, joined here into one UTF-8 file.
    const QString yol = yaz(d, QStringLiteral("b.xml"), u->XMLList().join('\n').toUtf8());
    // The reader is a plain object without the builder's integrator type, so the document has to
    // be readable without knowing who wrote it.
    TZtUBL r;
    ASSERT_TRUE(r.LoadFromXML(yol));
    const TFatura &A = *u->Fatura(), &B = *r.Fatura();
    EXPECT_EQ(B.FATURA_NO, A.FATURA_NO);
    EXPECT_EQ(B.UUID, A.UUID);
    EXPECT_EQ(B.SENARYO, A.SENARYO);
    EXPECT_EQ(B.NOTLAR, A.NOTLAR);
    // The dates are counted in days, so 1e-5 is about 0.86 seconds: enough for rounding and lost
    // fractions of a second, but not for a whole second.
    EXPECT_NEAR(double(B.FATURA_TARIHI), double(A.FATURA_TARIHI), 1e-5);
    EXPECT_EQ(B.GONDEREN.VERGI_NO, A.GONDEREN.VERGI_NO);
    EXPECT_EQ(B.GONDEREN.TICARI_UNVANI, A.GONDEREN.TICARI_UNVANI);
    EXPECT_EQ(B.GONDEREN.ILCESI, A.GONDEREN.ILCESI);
    EXPECT_EQ(B.ALICI.VERGI_NO, A.ALICI.VERGI_NO);
    EXPECT_EQ(B.ALICI.CADDE_SOKAK, A.ALICI.CADDE_SOKAK);
    EXPECT_DOUBLE_EQ(double(B.TOPLAMLAR.GenelToplam), double(A.TOPLAMLAR.GenelToplam));
    EXPECT_DOUBLE_EQ(double(B.TOPLAM_VERGI_TUTARI), double(A.TOPLAM_VERGI_TUTARI));
    // Must hold before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(r.FaturaHareketleri.size(), u->FaturaHareketleri.size());
    for (int i = 0; i < r.FaturaHareketleri.size(); ++i) {
        // Lines are paired by position, so their order has to survive the round trip as well.
        const TFaturaHareket &a = *u->FaturaHareketleri[i], &b = *r.FaturaHareketleri[i];
        EXPECT_EQ(b.STOK_ADI, a.STOK_ADI);
        EXPECT_DOUBLE_EQ(double(b.MIKTAR), double(a.MIKTAR));
        EXPECT_DOUBLE_EQ(double(b.TOPLAM_TUTAR), double(a.TOPLAM_TUTAR));
        EXPECT_DOUBLE_EQ(double(b.ISKONTO_TUTARI), double(a.ISKONTO_TUTARI));
        EXPECT_EQ(b.BIRIMKODU, a.BIRIMKODU);
    }
}

// The reading rules, each on a small document.
TEST(ZtUBLOku, ReadingRules) {
    // All fragments of this test go through the same x.xml, rewritten for each load. The result of
    // oku is that of LoadFromXML, so both success and refusal can be checked.
    QTemporaryDir d;
    auto oku = [&](TZtUBL& u, const QByteArray& govde, const char* kok = "Invoice") {
        return u.LoadFromXML(yaz(d, QStringLiteral("x.xml"), belge(govde, kok)));
    };
    {
        // other prefixes are not found, upper case is; the date and its time
        TZtUBL u;
        // Two IDs compete here: X comes first but under the foreign prefix, so Y must win. The
        // rounding amount is negative to show that the sign is kept.
        ASSERT_TRUE(oku(u, "<ns1:ID>X</ns1:ID><CBC:ID>Y</CBC:ID><cbc:ProfileID>TICARIFATURA</cbc:ProfileID>"
                           "<cbc:IssueDate>2021-03-04</cbc:IssueDate><cbc:IssueTime>13:45:10</cbc:IssueTime>"
                           "<cac:LegalMonetaryTotal><cbc:PayableRoundingAmount>-0.01</cbc:PayableRoundingAmount></cac:LegalMonetaryTotal>"));
        EXPECT_EQ(u.Fatura()->FATURA_NO, QStringLiteral("Y"));
        EXPECT_EQ(u.Fatura()->EFATURA_TURU, 1);
        EXPECT_EQ(u.Fatura()->SENARYO, 2);
        // Date and time stand in two elements and are joined into one value.
        EXPECT_EQ(UblDateTime(u.Fatura()->FATURA_TARIHI), QDateTime(QDate(2021, 3, 4), QTime(13, 45, 10)));
        EXPECT_DOUBLE_EQ(double(u.Fatura()->TOPLAMLAR.YuvarlamaToplami), -0.01);
    }
    {
        // a credit note's lines and credited quantities; the customer's ID by its length
        TZtUBL u;
        // The three AllowanceCharge entries spell the indicator as "false", "0" and "1", and all
        // of these must be understood. The first two are discounts and the last one is a charge.
        ASSERT_TRUE(oku(u, "<cbc:ProfileID>EARSIVFATURA</cbc:ProfileID>"
                           "<cac:AccountingCustomerParty><cac:Party><cac:PartyIdentification><cbc:ID>12345678901</cbc:ID>"
                           "</cac:PartyIdentification></cac:Party></cac:AccountingCustomerParty>"
                           "<cac:CreditNoteLine><cbc:ID>1</cbc:ID><cbc:CreditedQuantity unitCode=\"KGM\">2.5</cbc:CreditedQuantity>"
                           "<cbc:LineExtensionAmount currencyID=\"TRY\">10</cbc:LineExtensionAmount>"
                           "<cac:AllowanceCharge><cbc:ChargeIndicator>false</cbc:ChargeIndicator><cbc:AllowanceChargeReason>A</cbc:AllowanceChargeReason>"
                           "<cbc:Amount>10</cbc:Amount><cbc:BaseAmount>100</cbc:BaseAmount></cac:AllowanceCharge>"
                           "<cac:AllowanceCharge><cbc:ChargeIndicator>0</cbc:ChargeIndicator><cbc:AllowanceChargeReason>B</cbc:AllowanceChargeReason>"
                           "<cbc:Amount>5</cbc:Amount></cac:AllowanceCharge>"
                           "<cac:AllowanceCharge><cbc:ChargeIndicator>1</cbc:ChargeIndicator><cbc:Amount>20</cbc:Amount></cac:AllowanceCharge>"
                           "<cac:Price><cbc:PriceAmount>4</cbc:PriceAmount></cac:Price></cac:CreditNoteLine>",
                        "CreditNote"));
        // The e-archive profile gives type 2 and leaves the scenario at 0, unlike TICARIFATURA
        // above with 1 and 2.
        EXPECT_EQ(u.Fatura()->EFATURA_TURU, 2);
        EXPECT_EQ(u.Fatura()->SENARYO, 0);
        // Eleven digits go to TC_NO; a ten-digit number lands in VERGI_NO, as EdgeCases shows.
        EXPECT_EQ(u.Fatura()->ALICI.TC_NO, QStringLiteral("12345678901"));
        ASSERT_EQ(u.FaturaHareketleri.size(), 1);
        const TFaturaHareket& h = *u.FaturaHareketleri[0];
        EXPECT_DOUBLE_EQ(double(h.MIKTAR), 2.5);
        EXPECT_EQ(h.BIRIMKODU, QStringLiteral("KGM"));
        // Only the discounts are summed, 10 + 5; the charge of 20 stays out. Their reasons are
        // joined with a comma in document order.
        EXPECT_DOUBLE_EQ(double(h.ISKONTO_TUTARI), 15);
        EXPECT_EQ(h.ISKONTO_ACIKLAMA, QStringLiteral("A,B"));
        // The base comes from the first discount, as the second has none. The rate follows from
        // the sums: 15 of 100 is 15 percent.
        EXPECT_DOUBLE_EQ(double(h.ARA_TUTAR), 100);
        EXPECT_DOUBLE_EQ(double(h.ISKONTO_ORANI), 15);
        // The charge is spread over the quantity and added to the unit price: 4 + 20 / 2.5 = 12.
        EXPECT_DOUBLE_EQ(double(h.FIYATI), 12);
    }
    {
        // only a sale becomes a withholding invoice
        for (const auto& [tip, beklenen] : {std::pair{"SATIS", EFT_Tevkifat}, std::pair{"TEVKIFATIADE", EFT_Tevkifat_Iade},
                                            std::pair{"SGK", EFT_SGK}}) {
            TZtUBL u;
            // All three documents carry the same withholding total, so only the type code can
            // explain the different results. SATIS is changed to a withholding invoice, while the
            // other two codes keep their own type.
            ASSERT_TRUE(oku(u, QByteArray("<cbc:InvoiceTypeCode>") + tip + "</cbc:InvoiceTypeCode>"
                               "<cac:TaxTotal><cbc:TaxAmount>18</cbc:TaxAmount></cac:TaxTotal>"
                               "<cac:WithholdingTaxTotal><cbc:TaxAmount>9</cbc:TaxAmount></cac:WithholdingTaxTotal>"));
            EXPECT_EQ(u.Fatura()->EFATURA_TIPI, beklenen) << tip;
            // The two totals stay apart: the withheld 9 is not taken off the tax of 18.
            EXPECT_DOUBLE_EQ(double(u.Fatura()->TOPLAM_VERGI_TUTARI), 18);
            EXPECT_DOUBLE_EQ(double(u.Fatura()->TOPLAM_TEVKIFAT_TUTARI), 9);
        }
    }
    // numbers only with "." decimals, dates only in the schema's forms, codes as numbers
    for (const char* bozuk : {"<cac:LegalMonetaryTotal><cbc:PayableAmount>1,5</cbc:PayableAmount></cac:LegalMonetaryTotal>",
                              "<cbc:IssueDate>04.03.2021</cbc:IssueDate>",
                              "<cbc:ProfileID>EARSIVFATURA</cbc:ProfileID><cac:PaymentMeans><cbc:PaymentMeansCode>ZZZ</cbc:PaymentMeansCode></cac:PaymentMeans>",
                              "<cac:InvoiceLine><cac:AllowanceCharge><cbc:ChargeIndicator>evet</cbc:ChargeIndicator></cac:AllowanceCharge></cac:InvoiceLine>"}) {
        // The fragment itself serves as the label, since these cases have no name.
        SCOPED_TRACE(bozuk);
        TZtUBL u;
        // The valid ID stands before the broken element. The load must report failure, yet the
        // number already read remains, so a caller cannot take a filled field as a sign of
        // success.
        EXPECT_FALSE(oku(u, QByteArray("<cbc:ID>N1</cbc:ID>") + bozuk));
        EXPECT_EQ(u.Fatura()->FATURA_NO, QStringLiteral("N1")) << "what was read stays";
    }
    // a missing file and a malformed one leave an earlier load alone
    TZtUBL u;
    // The same object is used for the two failing loads that follow, so its number shows whether
    // they touched the model.
    ASSERT_TRUE(oku(u, "<cbc:ID>ILK</cbc:ID>"));
    // Unlike a bad value inside a readable document, these two failures come before any content is
    // taken over, so nothing of the earlier load may change.
    EXPECT_FALSE(u.LoadFromXML(d.filePath(QStringLiteral("yok.xml"))));
    EXPECT_FALSE(u.LoadFromXML(yaz(d, QStringLiteral("bozuk.xml"), "<Invoice><cbc:ID>")));
    EXPECT_EQ(u.Fatura()->FATURA_NO, QStringLiteral("ILK"));
    // an entity of a document type is never expanded
    const QByteArray dtd = "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY gizli SYSTEM \"file:///etc/hostname\"><!ENTITY ic \"ACIK\">]>"
                           "<Invoice xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
                           "<cbc:ID>&ic;</cbc:ID><cbc:UUID>&gizli;</cbc:UUID></Invoice>";
    TZtUBL v;
    // The result is deliberately not checked: refusing the document and loading it without the
    // entities are both acceptable. Only the fields below decide.
    v.LoadFromXML(yaz(d, QStringLiteral("dtd.xml"), dtd));
    // "ic" is defined inside the document, "gizli" refers to a local file. Neither the inner text
    // nor the file's content may reach the model.
    EXPECT_NE(v.Fatura()->FATURA_NO, QStringLiteral("ACIK"));
    EXPECT_TRUE(v.Fatura()->UUID.isEmpty());
}

// The Part's edge cases, each on a small document.
TEST(ZtUBLOku, EdgeCases) {
    // The shared fragments come first, then a table of cases with a document and a check for each,
    // and a single loop at the end that loads and checks them.
    QTemporaryDir d;
    // Holds both sources of extra parameters at once, the EkPrm reference and the Options element.
    // The same text can then show which one is read for a given integrator: the reference gives
    // "Y=X", with the description as the name, and the options give "A=B".
    const QByteArray ekPrm = "<cac:AdditionalDocumentReference><cbc:ID>1</cbc:ID><cbc:DocumentTypeCode>EkPrm</cbc:DocumentTypeCode>"
                             "<cbc:DocumentType>X</cbc:DocumentType><cbc:DocumentDescription>Y</cbc:DocumentDescription>"
                             "</cac:AdditionalDocumentReference>"
                             "<cac:Options><cac:Option><cbc:OptionText>A</cbc:OptionText><cbc:OptionValue>B</cbc:OptionValue>"
                             "</cac:Option></cac:Options>";
    // Joined to ekPrm in one case, to show that reading the one does not suppress the other.
    const QByteArray kur = "<cac:PricingExchangeRate><cbc:SourceCurrencyCode>USD</cbc:SourceCurrencyCode>"
                           "<cbc:TargetCurrencyCode>TRY</cbc:TargetCurrencyCode><cbc:CalculationRate>32.5</cbc:CalculationRate>"
                           "</cac:PricingExchangeRate>";
    // The same customer is used under three profiles, so a difference in the result can only come
    // from the profile.
    const QByteArray musteri = "<cac:AccountingCustomerParty><cac:Party><cac:PartyIdentification><cbc:ID>1234567890</cbc:ID>"
                               "</cac:PartyIdentification><cac:PartyName><cbc:Name>Alıcı</cbc:Name></cac:PartyName>"
                               "</cac:Party></cac:AccountingCustomerParty>";
    // The invoice always has its own date, 2021-03-04, and the passport's date is passed in. With
    // an empty argument, a reader that picks up any IssueDate it finds would show the invoice's
    // date here.
    auto pasaport = [](const QByteArray& tarih) -> QByteArray {
        return "<cbc:ProfileID>YOLCUBERABERFATURA</cbc:ProfileID><cbc:IssueDate>2021-03-04</cbc:IssueDate>"
               "<cac:BuyerCustomerParty><cac:Party><cac:Person><cbc:FirstName>John</cbc:FirstName>"
               "<cac:IdentityDocumentReference><cbc:ID>P123</cbc:ID>" + tarih +
               "</cac:IdentityDocumentReference></cac:Person></cac:Party></cac:BuyerCustomerParty>";
    };
    // Price 4 and charge 20 are fixed; only the quantity varies, as it decides how the charge
    // enters the unit price.
    auto ekli = [](const char* miktar) -> QByteArray {
        return QByteArray("<cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:InvoicedQuantity unitCode=\"C62\">") + miktar +
               "</cbc:InvoicedQuantity><cac:AllowanceCharge><cbc:ChargeIndicator>true</cbc:ChargeIndicator>"
               "<cbc:Amount>20</cbc:Amount></cac:AllowanceCharge><cac:Price><cbc:PriceAmount>4</cbc:PriceAmount></cac:Price>"
               "</cac:InvoiceLine>";
    };
    // The check receives the loaded model. An ASSERT inside it leaves only that function, so the
    // remaining cases still run.
    const struct {
        const char* ad;
        TEF_IntegratorType tip;
        QByteArray govde;
        std::function<void(const TZtUBL&)> bak;
    } durumlar[] = {
        {"two line currencies: the second wins", IT_None,
         "<cbc:DocumentCurrencyCode>TRY</cbc:DocumentCurrencyCode>"
         "<cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:LineExtensionAmount currencyID=\"USD\">1</cbc:LineExtensionAmount></cac:InvoiceLine>"
         "<cac:InvoiceLine><cbc:ID>2</cbc:ID><cbc:LineExtensionAmount currencyID=\"EUR\">2</cbc:LineExtensionAmount></cac:InvoiceLine>",
         [](const TZtUBL& u) {
             EXPECT_EQ(u.FaturaHareketleri.size(), 2);
             // Each line overwrites the currency: TRY from the document, then USD, then EUR. The
             // last line therefore wins over the document's own code.
             EXPECT_EQ(u.Fatura()->HEDEF_PARABIRIMI_KODU, QStringLiteral("EUR"));
         }},
        {"a line without currencyID empties it", IT_None,
         "<cbc:DocumentCurrencyCode>TRY</cbc:DocumentCurrencyCode>"
         "<cac:InvoiceLine><cbc:ID>1</cbc:ID><cbc:LineExtensionAmount>1</cbc:LineExtensionAmount></cac:InvoiceLine>",
         [](const TZtUBL& u) { EXPECT_EQ(u.Fatura()->HEDEF_PARABIRIMI_KODU, QString()); }},
        {"EkPrm on a component that is not DTP", IT_None, ekPrm,
         [](const TZtUBL& u) { EXPECT_EQ(u.Fatura()->EKParametreler.Params, QStringList{QStringLiteral("Y=X")}); }},
        {"EkPrm beside an exchange rate", IT_EDM, ekPrm + kur,
         [](const TZtUBL& u) {
             // Both parts must be read from the same document, with the rate kept as the decimal
             // 32.5.
             EXPECT_EQ(u.Fatura()->EKParametreler.Params, QStringList{QStringLiteral("Y=X")});
             EXPECT_TRUE(u.Fatura()->DOVIZ_KULLAN);
             EXPECT_DOUBLE_EQ(double(u.Fatura()->DOVIZ_KURU), 32.5);
         }},
        {"DTP reads its options, not EkPrm", IT_DTP, ekPrm,
         [](const TZtUBL& u) { EXPECT_EQ(u.Fatura()->EKParametreler.Params, QStringList{QStringLiteral("A=B")}); }},
        {"DIBSATIRKOD without an ActualPackage", IT_None,
         "<cac:InvoiceLine><cbc:ID>1</cbc:ID><cac:Delivery><cac:Shipment><cac:TransportHandlingUnit><cac:CustomsDeclaration>"
         "<cac:IssuerParty>"
         "<cac:PartyIdentification><cbc:ID schemeID=\"DIBSATIRKOD\">111</cbc:ID></cac:PartyIdentification>"
         "<cac:PartyIdentification><cbc:ID schemeID=\"VKN\">999</cbc:ID></cac:PartyIdentification>"
         "<cac:PartyIdentification><cbc:ID schemeID=\"DIBSATIRKOD\">222</cbc:ID></cac:PartyIdentification>"
         "<cac:PartyIdentification><cbc:ID schemeID=\"DIBSATIRKOD\"/></cac:PartyIdentification>"
         "</cac:IssuerParty></cac:CustomsDeclaration></cac:TransportHandlingUnit></cac:Shipment></cac:Delivery></cac:InvoiceLine>",
         [](const TZtUBL& u) {
             ASSERT_EQ(u.FaturaHareketleri.size(), 1);
             const TFaturaHareket& h = *u.FaturaHareketleri[0];
             // Of the four identifications only those with the scheme DIBSATIRKOD count. 111 is
             // replaced by 222, the VKN entry between them is skipped, and the last, empty one
             // does not clear the value.
             EXPECT_EQ(h.SATIR_KODU, QStringLiteral("222"));
             // Without an ActualPackage the package fields keep their empty values, and the row
             // code is still found.
             EXPECT_TRUE(h.TASIMA_KAP_NOSU.isEmpty());
             EXPECT_DOUBLE_EQ(double(h.TASIMA_KAP_ADEDI), 0);
         }},
        {"a passport's own issue date", IT_None, pasaport("<cbc:IssueDate>2015-06-07</cbc:IssueDate>"),
         [](const TZtUBL& u) {
             const TKisi& B = u.Fatura()->DIGER_ALICI;
             EXPECT_EQ(B.PASAPORT_NO, QStringLiteral("P123"));
             // The passport's date has no time, so it is read as midnight.
             EXPECT_EQ(UblDateTime(B.PASAPORT_TARIHI), QDateTime(QDate(2015, 6, 7), QTime(0, 0)));
             EXPECT_EQ(B.ADI, QStringLiteral("John"));
         }},
        {"a passport without a date takes none of the invoice's", IT_None, pasaport({}),
         [](const TZtUBL& u) { EXPECT_EQ(double(u.Fatura()->DIGER_ALICI.PASAPORT_TARIHI), 0); }},
        {"the customer of a basic invoice", IT_None, "<cbc:ProfileID>TEMELFATURA</cbc:ProfileID>" + musteri,
         [](const TZtUBL& u) {
             // The counterpart of the next two cases: here the profile lets the customer through,
             // with the ten-digit number as the tax number.
             EXPECT_EQ(u.Fatura()->ALICI.VERGI_NO, QStringLiteral("1234567890"));
             EXPECT_EQ(u.Fatura()->ALICI.TICARI_UNVANI, QString::fromUtf8("Alıcı"));
         }},
        {"no customer in an export invoice", IT_None, "<cbc:ProfileID>IHRACAT</cbc:ProfileID>" + musteri,
         [](const TZtUBL& u) {
             EXPECT_EQ(u.Fatura()->SENARYO, 3);
             // The party is present in the document but must be left out for this profile, both
             // number and name.
             EXPECT_TRUE(u.Fatura()->ALICI.VERGI_NO.isEmpty());
             EXPECT_TRUE(u.Fatura()->ALICI.TICARI_UNVANI.isEmpty());
         }},
        {"no customer in a passenger invoice", IT_None, "<cbc:ProfileID>YOLCUBERABERFATURA</cbc:ProfileID>" + musteri,
         [](const TZtUBL& u) {
             EXPECT_EQ(u.Fatura()->SENARYO, 4);
             // The passenger profile leaves the party out in the same way as the export one.
             EXPECT_TRUE(u.Fatura()->ALICI.VERGI_NO.isEmpty());
             EXPECT_TRUE(u.Fatura()->ALICI.TICARI_UNVANI.isEmpty());
         }},
        {"an issue date without its time: midnight", IT_None, "<cbc:IssueDate>2021-03-04</cbc:IssueDate>",
         [](const TZtUBL& u) {
             EXPECT_EQ(UblDateTime(u.Fatura()->FATURA_TARIHI), QDateTime(QDate(2021, 3, 4), QTime(0, 0)));
         }},
        {"a charge on quantity 4 adds its share", IT_None, ekli("4"),
         [](const TZtUBL& u) {
             ASSERT_EQ(u.FaturaHareketleri.size(), 1);
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[0]->ARTTIRIM_TUTARI), 20);
             // The charge is divided by the quantity: 4 + 20 / 4 = 9. The amount field keeps the
             // undivided 20.
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[0]->FIYATI), 9);
         }},
        {"a charge on quantity 0 adds itself", IT_None, ekli("0"),
         [](const TZtUBL& u) {
             ASSERT_EQ(u.FaturaHareketleri.size(), 1);
             // There is nothing to divide by, so the whole charge is added: 4 + 20 = 24.
             EXPECT_DOUBLE_EQ(double(u.FaturaHareketleri[0]->FIYATI), 24);
         }},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        // Each case gets a fresh object, so no field can carry over from the one before. IT_None
        // is what a plain object has; the other types come from YeniUBL.
        auto u = c.tip == IT_None ? std::make_unique<TZtUBL>() : YeniUBL(c.tip);
        // Guards the table: with another type than the one named, a case such as the DTP one would
        // check the wrong rule.
        ASSERT_EQ(u->IntegratorType(), c.tip);
        ASSERT_TRUE(u->LoadFromXML(yaz(d, QStringLiteral("k.xml"), belge(c.govde))));
        // Reached only after a successful load, so the checks never run on a half-read model.
        c.bak(*u);
    }
}
