// The party sections: supplier, export and tax-free buyer, public-institution
// buyer, tax representative, customs customer, customer, internet-sale data.
#include "edocument/ubl/ZtUBL.h"

#include "edocument/integrators/common/ZtEGenelU.h"

namespace {

// Blanks alone count as empty, so a field holding two spaces is treated like one that was not
// filled in.
bool bos(const QString& s) { return s.trimmed().isEmpty(); }
// The length is taken untrimmed and no digit is checked. Ten characters give VKN and anything
// else, an empty string included, gives TCKN: "1234567890" is VKN, while the same number with a
// trailing blank has eleven characters and is TCKN.
QString vknTckn(const QString& no) { return no.size() == 10 ? QStringLiteral("VKN") : QStringLiteral("TCKN"); }
// Attribute names and attribute values go to AddValueV as two parallel lists; the ID calls here
// have one entry in each.
const QString kSchemeID = QStringLiteral("schemeID");

} // namespace

// Writes the sender, F.GONDEREN, as the supplier. AddSection opens with true and closes with
// false, so every opening call needs its closing call in reverse order, on each path through the
// branches. SiralamaUygula may later move children whose parent has an order entry, but it keeps
// siblings of one name in the order written here. The PartyIdentification blocks therefore stay as
// tax or identity number, then MERSISNO, then TICARETSICILNO.
void TZtUBL::AddSupplierParty() {
    // FFatura must point to the invoice before any of these methods is called, as it is
    // dereferenced at once.
    const TFatura& F = *FFatura;
    const TKisi& K = F.GONDEREN;
    // This one flag picks the number, its scheme and the kind of name, so the three cannot
    // disagree. A ten-character VERGI_NO is written as VKN with a PartyName; with an empty
    // VERGI_NO the party gets TC_NO, TCKN and a Person.
    const bool sirket = K.VERGI_NO.size() == 10;
    AddSection(QStringLiteral("AccountingSupplierParty"), true);
    AddSection(QStringLiteral("Party"), true);
    // For an internet sale through this integrator the address of the selling site goes here,
    // because AddInternetSaleData returns before its WebURL reference in just this case. The two
    // conditions must change together, or the site address is lost or written twice.
    if (F.EFATURA_TURU == 2 && F.ETICARET && FEF_IntegratorType == IT_IZIBIZ)
        AddValueV(QStringLiteral("WebsiteURI"), F.WEB_URL, QStringLiteral("Fatura - Site Adı"));
    else
        AddValueV(QStringLiteral("WebsiteURI"), K.WEBURL);
    AddSection(QStringLiteral("PartyIdentification"), true);
    AddValueV(QStringLiteral("ID"), sirket ? K.VERGI_NO : K.TC_NO, {kSchemeID}, {sirket ? QStringLiteral("VKN") : QStringLiteral("TCKN")},
              QStringLiteral("Satıcı - Vergi No/TC No"));
    AddSection(QStringLiteral("PartyIdentification"), false);
    // The whole block is skipped for a blank number, not just the value, so that no identification
    // without content is left in the party.
    if (!bos(K.MERSIS_NO)) {
        AddSection(QStringLiteral("PartyIdentification"), true);
        AddValueV(QStringLiteral("ID"), K.MERSIS_NO, {kSchemeID}, {QStringLiteral("MERSISNO")}, QString());
        AddSection(QStringLiteral("PartyIdentification"), false);
    }
    // The same rule holds for the trade register number: no number, no block.
    if (!bos(K.TICARI_SICIL_NO)) {
        AddSection(QStringLiteral("PartyIdentification"), true);
        AddValueV(QStringLiteral("ID"), K.TICARI_SICIL_NO, {kSchemeID}, {QStringLiteral("TICARETSICILNO")}, QString());
        AddSection(QStringLiteral("PartyIdentification"), false);
    }
    // A party gets either PartyName or Person. The choice follows the length of the tax number,
    // not whether a title or a first name is filled in.
    if (sirket) {
        AddSection(QStringLiteral("PartyName"), true);
        AddValueV(QStringLiteral("Name"), K.TICARI_UNVANI, QStringLiteral("Satıcı - Unvanı"));
        AddSection(QStringLiteral("PartyName"), false);
    } else {
        AddSection(QStringLiteral("Person"), true);
        AddValueV(QStringLiteral("FirstName"), K.ADI, QStringLiteral("Satıcı - Adı Soyadı"));
        AddValueV(QStringLiteral("FamilyName"), K.SOYADI, QStringLiteral("Satıcı - Adı Soyadı"));
        AddSection(QStringLiteral("Person"), false);
    }
    AddSection(QStringLiteral("PostalAddress"), true);
    AddSection(QStringLiteral("Country"), true);
    // The supplier's country is a constant; ULKESI is read for buyers but not for the sender.
    AddValueV(QStringLiteral("Name"), QStringLiteral("Türkiye"));
    AddSection(QStringLiteral("Country"), false);
    AddValueV(QStringLiteral("CityName"), K.ILI, QStringLiteral("Satıcı - İli"));
    AddValueV(QStringLiteral("CitySubdivisionName"), K.ILCESI, QStringLiteral("Satıcı - İlçesi"));
    // These lines are written one by one instead of through AddPostalAddressLines, which would
    // also add an ID from ADRES_ID. A new address field has to be added in both places if the
    // supplier is to have it too.
    AddValueV(QStringLiteral("BlockName"), K.BLOK_ADI);
    AddValueV(QStringLiteral("BuildingName"), K.BINA_ADI);
    AddValueV(QStringLiteral("StreetName"), K.CADDE_SOKAK);
    AddValueV(QStringLiteral("BuildingNumber"), K.DIS_KAPI_NO);
    AddValueV(QStringLiteral("PostalZone"), K.POSTA_KODU);
    AddValueV(QStringLiteral("Room"), K.ICKAPI_NO);
    AddValueV(QStringLiteral("Region"), K.KOY);
    AddValueV(QStringLiteral("District"), K.MAHALLE);
    AddSection(QStringLiteral("PostalAddress"), false);
    AddSection(QStringLiteral("Contact"), true);
    AddValueV(QStringLiteral("Telephone"), K.TELEFON);
    AddValueV(QStringLiteral("Telefax"), K.FAX);
    AddValueV(QStringLiteral("ElectronicMail"), K.E_MAIL);
    AddSection(QStringLiteral("Contact"), false);
    AddSection(QStringLiteral("PartyTaxScheme"), true);
    AddSection(QStringLiteral("TaxScheme"), true);
    // The name of the tax office is what fills the TaxScheme here.
    AddValueV(QStringLiteral("Name"), K.VERGI_DAIRESI);
    AddSection(QStringLiteral("TaxScheme"), false);
    AddSection(QStringLiteral("PartyTaxScheme"), false);
    AddSection(QStringLiteral("Party"), false);
    AddSection(QStringLiteral("AccountingSupplierParty"), false);
}

// Room, StreetName, BuildingName, BuildingNumber, PostalZone, Region, District, BlockName, ID
void TZtUBL::AddPostalAddressLines(const TKisi& K) {
    // The caller must have PostalAddress open and close it afterwards. Country, CityName and
    // CitySubdivisionName are left to the caller, since their labels belong to the party being
    // written. AddTaxFreeBuyer and AddCustomerParty share these lines.
    AddValueV(QStringLiteral("Room"), K.ICKAPI_NO);
    AddValueV(QStringLiteral("StreetName"), K.CADDE_SOKAK);
    AddValueV(QStringLiteral("BuildingName"), K.BINA_ADI);
    AddValueV(QStringLiteral("BuildingNumber"), K.DIS_KAPI_NO);
    AddValueV(QStringLiteral("PostalZone"), K.POSTA_KODU);
    AddValueV(QStringLiteral("Region"), K.KOY);
    AddValueV(QStringLiteral("District"), K.MAHALLE);
    AddValueV(QStringLiteral("BlockName"), K.BLOK_ADI);
    AddValueV(QStringLiteral("ID"), K.ADRES_ID);
}

// Writes F.DIGER_ALICI, the actual buyer of scenarios 3 and 4. In these two the
// AccountingCustomerParty is the fixed one from AddCustomsCustomer, so this section is where the
// buyer's own data appears. AddPublicBuyer uses the same element name but runs in scenario 1
// alone, so the two cannot both write a BuyerCustomerParty.
void TZtUBL::AddTaxFreeBuyer() {
    const TFatura& F = *FFatura;
    if (F.SENARYO != 3 && F.SENARYO != 4) return;
    const TKisi& K = F.DIGER_ALICI;
    AddSection(QStringLiteral("BuyerCustomerParty"), true);
    AddSection(QStringLiteral("Party"), true);
    AddSection(QStringLiteral("PartyIdentification"), true);
    // The ID is a marker and not a number: EXPORT for scenario 3 and TAXFREE for scenario 4, both
    // under the scheme PARTYTYPE. The buyer's own number follows further down, as CompanyID or as
    // the passport number.
    AddValueV(QStringLiteral("ID"), F.SENARYO == 3 ? QStringLiteral("EXPORT") : QStringLiteral("TAXFREE"), {kSchemeID},
              {QStringLiteral("PARTYTYPE")}, QString());
    AddSection(QStringLiteral("PartyIdentification"), false);
    if (F.SENARYO == 3) {
        // Here GERCEK_KISI decides between person and company. The length test used for the other
        // parties is not applied to this buyer's tax number.
        if (K.GERCEK_KISI) {
            AddSection(QStringLiteral("Person"), true);
            AddValueV(QStringLiteral("FirstName"), K.ADI, QStringLiteral("Alıcı - Adı"));
            AddValueV(QStringLiteral("FamilyName"), K.SOYADI, QStringLiteral("Alıcı - Soyadı"));
            AddSection(QStringLiteral("Person"), false);
        } else {
            AddSection(QStringLiteral("PartyName"), true);
            AddValueV(QStringLiteral("Name"), K.TICARI_UNVANI, QStringLiteral("Alıcı - Ticari Unvanı"));
            AddSection(QStringLiteral("PartyName"), false);
        }
    } else {
        // A tax-free buyer is written as a person without looking at GERCEK_KISI, because
        // nationality and passport belong to a person.
        AddSection(QStringLiteral("Person"), true);
        AddValueV(QStringLiteral("FirstName"), K.ADI, QStringLiteral("Alıcı - Adı Soyadı"));
        AddValueV(QStringLiteral("FamilyName"), K.SOYADI, QStringLiteral("Alıcı - Adı Soyadı"));
        AddValueV(QStringLiteral("NationalityID"), K.UYRUK_KODU, QStringLiteral("Alıcı - Uyruk Kodu"));
        // The passport block is nested in Person, so it has to be closed before Person is.
        AddSection(QStringLiteral("IdentityDocumentReference"), true);
        AddValueV(QStringLiteral("DocumentType"), QStringLiteral("IdentityDocumentReference"));
        AddValueV(QStringLiteral("ID"), K.PASAPORT_NO, QStringLiteral("Alıcı - Pasaport No"));
        AddValueV(QStringLiteral("IssueDate"), XMLDateStr(UblDateTime(K.PASAPORT_TARIHI)), QStringLiteral("Alıcı - Pasaport Tarihi"));
        AddSection(QStringLiteral("IdentityDocumentReference"), false);
        AddSection(QStringLiteral("Person"), false);
    }
    AddSection(QStringLiteral("PostalAddress"), true);
    AddSection(QStringLiteral("Country"), true);
    // The country comes from the record, as this buyer may live abroad; the supplier and the
    // public buyer get a constant instead.
    AddValueV(QStringLiteral("Name"), K.ULKESI, QStringLiteral("Alıcı - Ülkesi veya ülke kodu eksik"));
    AddSection(QStringLiteral("Country"), false);
    AddValueV(QStringLiteral("CityName"), K.ILI, QStringLiteral("Alıcı - İli"));
    AddValueV(QStringLiteral("CitySubdivisionName"), K.ILCESI, QStringLiteral("Alıcı - İlçesi"));
    AddPostalAddressLines(K);
    AddSection(QStringLiteral("PostalAddress"), false);
    // Tax scheme and legal entity are written for scenario 3 alone; a tax-free buyer ends with the
    // address.
    if (F.SENARYO == 3) {
        AddSection(QStringLiteral("PartyTaxScheme"), true);
        // The same constant VAT takes two shapes: this integrator gets it as TaxTypeCode directly
        // in PartyTaxScheme, the others as the Name of a nested TaxScheme.
        if (FEF_IntegratorType == IT_DTP) {
            AddValueV(QStringLiteral("TaxTypeCode"), QStringLiteral("VAT"));
        } else {
            AddSection(QStringLiteral("TaxScheme"), true);
            AddValueV(QStringLiteral("Name"), QStringLiteral("VAT"));
            AddSection(QStringLiteral("TaxScheme"), false);
        }
        AddSection(QStringLiteral("PartyTaxScheme"), false);
        AddSection(QStringLiteral("PartyLegalEntity"), true);
        AddValueV(QStringLiteral("RegistrationName"), K.TICARI_UNVANI, QStringLiteral("Alıcı - Ticari Unvanı"));
        // The number is passed on as entered, with no schemeID and no choice between VKN and TCKN.
        AddValueV(QStringLiteral("CompanyID"), K.VERGI_NO);
        AddSection(QStringLiteral("PartyLegalEntity"), false);
    }
    AddSection(QStringLiteral("Party"), false);
    AddSection(QStringLiteral("BuyerCustomerParty"), false);
}

// Adds the paying unit of a public institution beside the normal customer. It needs scenario 1 and
// a filled HARCAMA_BIRIMI_VKN; without the number nothing is written. AddCustomerParty still runs
// its course in scenario 1, so such an invoice carries both a BuyerCustomerParty and an
// AccountingCustomerParty.
void TZtUBL::AddPublicBuyer() {
    const TFatura& F = *FFatura;
    if (F.SENARYO != 1 || bos(F.HARCAMA_BIRIMI_VKN)) return;
    AddSection(QStringLiteral("BuyerCustomerParty"), true);
    AddSection(QStringLiteral("Party"), true);
    AddSection(QStringLiteral("PartyIdentification"), true);
    // The number is that of the paying unit, while the name, district and city below are read from
    // F.ALICI, the record AddCustomerParty uses as well.
    AddValueV(QStringLiteral("ID"), F.HARCAMA_BIRIMI_VKN, {kSchemeID}, {vknTckn(F.HARCAMA_BIRIMI_VKN)}, QString());
    AddSection(QStringLiteral("PartyIdentification"), false);
    AddSection(QStringLiteral("PartyName"), true);
    AddValueV(QStringLiteral("Name"), F.ALICI.TICARI_UNVANI, QStringLiteral("Alıcı Ticari Unvanı"));
    AddSection(QStringLiteral("PartyName"), false);
    AddSection(QStringLiteral("PostalAddress"), true);
    // The value is empty and the last argument is set to true, as for the carrier's address in
    // AddInternetSaleData; the other calls leave that argument at its default.
    AddValueV(QStringLiteral("BuildingName"), QString(), {}, {}, QString(), true);
    AddValueV(QStringLiteral("CitySubdivisionName"), F.ALICI.ILCESI, QStringLiteral("Alıcı İlçesi"));
    AddValueV(QStringLiteral("CityName"), F.ALICI.ILI, QStringLiteral("Alıcı İli"));
    AddSection(QStringLiteral("Country"), true);
    AddValueV(QStringLiteral("Name"), QStringLiteral("Türkiye"));
    AddSection(QStringLiteral("Country"), false);
    AddSection(QStringLiteral("PostalAddress"), false);
    AddSection(QStringLiteral("Party"), false);
    AddSection(QStringLiteral("BuyerCustomerParty"), false);
}

// Writes the intermediary of a tax-free sale, for scenario 4 alone. The data comes from
// F.YOLCUBERABER, except for the mailbox label, which is the member AraciKurumEtiketi and so must
// be set before this call.
void TZtUBL::AddTaxRepresentative() {
    const TFatura& F = *FFatura;
    if (F.SENARYO != 4) return;
    const TYolcuBeraber& Y = F.YOLCUBERABER;
    // the tax administration refuses a tax-free invoice without the label
    if (bos(AraciKurumEtiketi)) AddError(QStringLiteral("Fatura - Aracı kurum posta kutusu etiketi ayarlanmamış."), ecNone);
    // A missing label does not end the method: the error is recorded and the section is still
    // built, with the blank label in its second identification.
    AddSection(QStringLiteral("TaxRepresentativeParty"), true);
    // The blocks stand directly in TaxRepresentativeParty, with no Party element between, unlike
    // the supplier and customer sections. Number and label are two identifications told apart by
    // their schemeID.
    AddSection(QStringLiteral("PartyIdentification"), true);
    AddValueV(QStringLiteral("ID"), Y.ARACI_KURUM_VERGI_NO, {kSchemeID}, {QStringLiteral("ARACIKURUMVKN")}, QString());
    AddSection(QStringLiteral("PartyIdentification"), false);
    AddSection(QStringLiteral("PartyIdentification"), true);
    AddValueV(QStringLiteral("ID"), AraciKurumEtiketi, {kSchemeID}, {QStringLiteral("ARACIKURUMETIKET")}, QString());
    AddSection(QStringLiteral("PartyIdentification"), false);
    AddSection(QStringLiteral("PartyName"), true);
    AddValueV(QStringLiteral("Name"), Y.ARACI_KURUM_UNVANI);
    AddSection(QStringLiteral("PartyName"), false);
    AddSection(QStringLiteral("PostalAddress"), true);
    // The address is filled from the TURISTIN_ fields of the record, not from the ARACI_KURUM_
    // fields used above.
    AddValueV(QStringLiteral("CitySubdivisionName"), Y.TURISTIN_ILCE);
    AddValueV(QStringLiteral("CityName"), Y.TURISTIN_IL);
    AddSection(QStringLiteral("Country"), true);
    AddValueV(QStringLiteral("Name"), Y.TURISTIN_ULKE);
    AddSection(QStringLiteral("Country"), false);
    AddSection(QStringLiteral("PostalAddress"), false);
    AddSection(QStringLiteral("Contact"), true);
    AddValueV(QStringLiteral("Telephone"), QString());
    AddSection(QStringLiteral("Contact"), false);
    AddSection(QStringLiteral("TaxRepresentativeParty"), false);
}

// Writes a fixed ministry as the accounting customer of scenarios 3 and 4. The test is the exact
// opposite of the one in AddCustomerParty, so for any scenario value just one of the two writes
// AccountingCustomerParty. A new scenario of this kind has to be entered in both tests, and in
// AddTaxFreeBuyer for the real buyer.
void TZtUBL::AddCustomsCustomer() {
    const TFatura& F = *FFatura;
    if (F.SENARYO != 3 && F.SENARYO != 4) return;
    AddSection(QStringLiteral("AccountingCustomerParty"), true);
    AddSection(QStringLiteral("Party"), true);
    AddSection(QStringLiteral("PartyIdentification"), true);
    // The number is a constant of ten digits, so the scheme can be written out as VKN without a
    // length test.
    AddValueV(QStringLiteral("ID"), QStringLiteral("1460415308"), {kSchemeID}, {QStringLiteral("VKN")}, QString());
    AddSection(QStringLiteral("PartyIdentification"), false);
    AddSection(QStringLiteral("PartyName"), true);
    AddValueV(QStringLiteral("Name"), QStringLiteral("GÜMRÜK VE TİCARET BAKANLIĞI BİLGİ İŞLEM DAİRESİ BAŞKANLIĞI"));
    AddSection(QStringLiteral("PartyName"), false);
    AddSection(QStringLiteral("PostalAddress"), true);
    AddSection(QStringLiteral("Country"), true);
    AddValueV(QStringLiteral("Name"), QStringLiteral("Türkiye"));
    AddSection(QStringLiteral("Country"), false);
    // The address is made of constants, with no TKisi record behind it, which is why
    // AddPostalAddressLines is not used here.
    AddValueV(QStringLiteral("CityName"), QStringLiteral("Ankara"));
    AddValueV(QStringLiteral("CitySubdivisionName"), QStringLiteral("Çankaya"));
    AddValueV(QStringLiteral("StreetName"), QStringLiteral("Üniversiteler Mahallesi Dumlupınar Bulvarı"));
    AddValueV(QStringLiteral("BuildingName"), QStringLiteral("151"));
    AddValueV(QStringLiteral("ID"), QString());
    AddSection(QStringLiteral("PostalAddress"), false);
    AddSection(QStringLiteral("PartyTaxScheme"), true);
    AddSection(QStringLiteral("TaxScheme"), true);
    AddValueV(QStringLiteral("Name"), QStringLiteral("Ulus"));
    AddSection(QStringLiteral("TaxScheme"), false);
    AddSection(QStringLiteral("PartyTaxScheme"), false);
    AddSection(QStringLiteral("Party"), false);
    AddSection(QStringLiteral("AccountingCustomerParty"), false);
}

// Writes F.ALICI as the customer for every scenario but 3 and 4, which AddCustomsCustomer serves.
void TZtUBL::AddCustomerParty() {
    const TFatura& F = *FFatura;
    if (F.SENARYO == 3 || F.SENARYO == 4) return;
    const TKisi& K = F.ALICI;
    // The same length rule as for the supplier: ten characters make a company, anything else falls
    // back to TC_NO with TCKN.
    const bool sirket = K.VERGI_NO.size() == 10;
    AddSection(QStringLiteral("AccountingCustomerParty"), true);
    AddSection(QStringLiteral("Party"), true);
    AddSection(QStringLiteral("PartyIdentification"), true);
    AddValueV(QStringLiteral("ID"), sirket ? K.VERGI_NO : K.TC_NO, {kSchemeID}, {sirket ? QStringLiteral("VKN") : QStringLiteral("TCKN")},
              QStringLiteral("Alıcı - Vergi No/TC No"));
    AddSection(QStringLiteral("PartyIdentification"), false);
    // The blank test adds to the length test in one case: a VERGI_NO of ten spaces has the right
    // length but goes to the Person branch.
    if (!bos(K.VERGI_NO) && sirket) {
        AddSection(QStringLiteral("PartyName"), true);
        AddValueV(QStringLiteral("Name"), K.TICARI_UNVANI, QStringLiteral("Alıcı - Unvanı"));
        AddSection(QStringLiteral("PartyName"), false);
    } else {
        AddSection(QStringLiteral("Person"), true);
        AddValueV(QStringLiteral("FirstName"), K.ADI, QStringLiteral("Alıcı - Adı"));
        AddValueV(QStringLiteral("FamilyName"), K.SOYADI, QStringLiteral("Alıcı - Soyadı"));
        AddSection(QStringLiteral("Person"), false);
    }
    AddValueV(QStringLiteral("WebsiteURI"), K.WEBURL);
    AddSection(QStringLiteral("Contact"), true);
    AddValueV(QStringLiteral("Telephone"), K.TELEFON);
    AddValueV(QStringLiteral("Telefax"), K.FAX);
    AddValueV(QStringLiteral("ElectronicMail"), K.E_MAIL);
    AddSection(QStringLiteral("Contact"), false);
    AddSection(QStringLiteral("PartyTaxScheme"), true);
    AddSection(QStringLiteral("TaxScheme"), true);
    // The label is given for companies alone; for a person it is empty, as for the other fields
    // passed without one.
    AddValueV(QStringLiteral("Name"), K.VERGI_DAIRESI, sirket ? QStringLiteral("Alıcı - Vergi Dairesi") : QString());
    AddSection(QStringLiteral("TaxScheme"), false);
    AddSection(QStringLiteral("PartyTaxScheme"), false);
    AddSection(QStringLiteral("PostalAddress"), true);
    AddSection(QStringLiteral("Country"), true);
    AddValueV(QStringLiteral("Name"), K.ULKESI, QStringLiteral("Alıcı - Ülkesi veya ülke kodu eksik"));
    AddSection(QStringLiteral("Country"), false);
    AddValueV(QStringLiteral("CityName"), K.ILI, QStringLiteral("Alıcı - İli"));
    AddValueV(QStringLiteral("CitySubdivisionName"), K.ILCESI, QStringLiteral("Alıcı - İlçesi"));
    AddPostalAddressLines(K);
    AddSection(QStringLiteral("PostalAddress"), false);
    AddSection(QStringLiteral("Party"), false);
    AddSection(QStringLiteral("AccountingCustomerParty"), false);
}

// Adds the data of an internet sale, for EFATURA_TURU 2 with ETICARET set. The same facts go out
// in one of two forms: as a Delivery section for one integrator, or as a row of named references
// for the others.
void TZtUBL::AddInternetSaleData() {
    const TFatura& F = *FFatura;
    if (F.EFATURA_TURU != 2 || !F.ETICARET) return;
    if (FEF_IntegratorType == IT_IZIBIZ) {
        AddSection(QStringLiteral("Delivery"), true);
        AddSection(QStringLiteral("CarrierParty"), true);
        AddSection(QStringLiteral("PartyIdentification"), true);
        // The scheme follows the length of the carrier's number, so a carrier that is a person
        // with an eleven-digit number gets TCKN.
        AddValueV(QStringLiteral("ID"), F.TASIYICI_FIRMA_VKN, {kSchemeID}, {vknTckn(F.TASIYICI_FIRMA_VKN)},
                  QStringLiteral("Fatura - Taşıyıcı VKN/TC.No"));
        AddSection(QStringLiteral("PartyIdentification"), false);
        AddSection(QStringLiteral("PartyName"), true);
        AddValueV(QStringLiteral("Name"), F.TASIYICI_FIRMA_ADI, QStringLiteral("Fatura - Taşıyıcı Unvanı"));
        AddSection(QStringLiteral("PartyName"), false);
        AddSection(QStringLiteral("PostalAddress"), true);
        // The carrier's address is not read from the invoice: these five elements and the country
        // name are passed with empty values and the last argument true.
        for (const char* e : {"StreetName", "CitySubdivisionName", "CityName", "PostalZone", "Region"})
            AddValueV(QLatin1String(e), QString(), {}, {}, QString(), true);
        AddSection(QStringLiteral("Country"), true);
        AddValueV(QStringLiteral("Name"), QString(), {}, {}, QString(), true);
        AddSection(QStringLiteral("Country"), false);
        AddSection(QStringLiteral("PostalAddress"), false);
        AddSection(QStringLiteral("CarrierParty"), false);
        AddSection(QStringLiteral("Despatch"), true);
        // The dispatch date is the invoice date, as it is for SendingDate below.
        AddValueV(QStringLiteral("ActualDespatchDate"), XMLDateStr(UblDateTime(F.FATURA_TARIHI)));
        AddSection(QStringLiteral("Despatch"), false);
        AddSection(QStringLiteral("Delivery"), false);
        // Leaving here keeps the references from being added on top of the Delivery section. The
        // site address is not among the Delivery data; AddSupplierParty has put it into
        // WebsiteURI.
        return;
    }
    AddReferences(QStringLiteral("WebURL"), F.WEB_URL, QString(), QStringLiteral("Fatura - Site Adı"));
    AddReferences(QStringLiteral("SendingDate"), XMLDateStr(UblDateTime(F.FATURA_TARIHI)), QString(), QString());
    // Type and value are two separate references made from the same number: a ten-character number
    // gives VKN here and the number itself in the next one.
    AddReferences(QStringLiteral("IdentificationType"), vknTckn(F.TASIYICI_FIRMA_VKN), QString(), QString());
    AddReferences(QStringLiteral("IdentificationValue"), F.TASIYICI_FIRMA_VKN, QString(), QStringLiteral("Fatura - Taşıyıcı VKN/TC.No"));
    AddReferences(QStringLiteral("PartyName"), F.TASIYICI_FIRMA_ADI, QString(), QStringLiteral("Fatura - Taşıyıcı Unvanı"));
    // The payment agent is added for payment type 1 alone; with other types ODEME_ARACI_FIRMA is
    // ignored.
    if (F.ODEME_TURU == 1)
        AddReferences(QStringLiteral("PaymentAgentName"), F.ODEME_ARACI_FIRMA, QString(), QStringLiteral("Fatura - Aracı Firma"));
}
