/*
 * Builds the answer to an invoice as one XML string, piece by piece, and then encodes the finished
 * string as Base64. Hazirla reads the public fields, so both parties, the invoice UUID and date
 * and the decision must be filled in before the call. Pieces are appended in their final order,
 * with no sorting afterwards, so a new element has to be inserted where the UBL schema expects it.
 * Each call starts from an empty string and draws new identifiers, so two calls give two different
 * documents.
 */
#include "edocument/ubl/ZtUBLCevap.h"

#include "edocument/integrators/common/ZtEGenelU.h"

#include <QDateTime>
#include <cmath>

namespace {

// Makes caller text fit for element content.
QString kacis(const QString& v) {
    QString s = v;
    // The ampersand goes first; later it would also hit the entities made by the other steps.
    // "A&B<C" becomes "A&amp;B&lt;C", whereas the reverse order would turn the "&lt;" into
    // "&amp;lt;".
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    s.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    s.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return s;
}

} // namespace

TZtUBLCevap::TZtUBLCevap(QObject* AOwner)
    : QObject(AOwner), gonderici_(std::make_unique<ubl_cevap::TKisi>()), alici_(std::make_unique<ubl_cevap::TKisi>()) {
    // The public pointers are views of the owned parties: callers fill the objects through them
    // and must not delete them.
    Gonderici = gonderici_.get();
    Alici = alici_.get();
}

TZtUBLCevap::~TZtUBLCevap() = default;

void TZtUBLCevap::Hazirla() {
    XML.clear();
    // Puts a blank before each piece, so the text starts with one. XML allows that here because no
    // XML declaration is written, which would have to come first.
    auto parca = [this](const QString& p) { XML += QLatin1Char(' ') + p; };
    // Writes one cbc element. v is inserted as it is, so free text must pass through kacis first,
    // and nitelik must bring its own leading blank. The three-argument arg() replaces all places
    // in one pass, so a "%1" inside a value stays untouched.
    auto deger = [&](const QString& ad, const QString& v, const QString& nitelik = {}) {
        parca(QStringLiteral("<cbc:%1%2>%3</cbc:%1>").arg(ad, nitelik, v));
    };
    parca(QStringLiteral(
        "<ApplicationResponse xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:ApplicationResponse-2\" "
        "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\" "
        "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\" "
        "xmlns:ccts=\"urn:un:unece:uncefact:documentation:2\" xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\" "
        "xmlns:ext=\"urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2\" "
        "xmlns:qdt=\"urn:oasis:names:specification:ubl:schema:xsd:QualifiedDatatypes-2\" "
        "xmlns:ubltr=\"urn:oasis:names:specification:ubl:schema:xsd:TurkishCustomizationExtensionComponents\" "
        "xmlns:udt=\"urn:un:unece:uncefact:data:specification:UnqualifiedDataTypesSchemaModule:2\" "
        "xmlns:xades=\"http://uri.etsi.org/01903/v1.3.2#\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"urn:oasis:names:specification:ubl:schema:xsd:ApplicationResponse-2 "
        "UBL-ApplicationResponse-2.1.xsd\">"));
    parca(QStringLiteral("<ext:UBLExtensions> <ext:UBLExtension> <ext:ExtensionContent/> </ext:UBLExtension> "
                         "</ext:UBLExtensions> "));
    // Taken once, so that date and time belong to the same moment even when midnight falls between
    // the two writes.
    const QDateTime simdi = QDateTime::currentDateTime();
    deger(QStringLiteral("UBLVersionID"), QStringLiteral("2.1"));
    deger(QStringLiteral("CustomizationID"), QStringLiteral("TR1.2"));
    deger(QStringLiteral("ProfileID"), QStringLiteral("TICARIFATURA"));
    deger(QStringLiteral("ID"), NewGUIDStr());
    deger(QStringLiteral("UUID"), NewGUIDStr());
    deger(QStringLiteral("IssueDate"), XMLDateStr(simdi));
    deger(QStringLiteral("IssueTime"), XMLTimeStr(simdi));
    // A note of blanks alone is left out; otherwise the text is written untrimmed.
    if (!Aciklama.trimmed().isEmpty()) deger(QStringLiteral("Note"), kacis(Aciklama));
    parca(BuildSignatureBlock(Gonderici->VKnTCKn));
    // Both parties have the same structure, so one loop writes them, sender first as the schema
    // orders them.
    for (const auto& [ad, k] : {std::pair{QStringLiteral("SenderParty"), Gonderici}, std::pair{QStringLiteral("ReceiverParty"), Alici}}) {
        parca(QStringLiteral("<cac:%1>").arg(ad));
        parca(QStringLiteral("<cac:PartyIdentification>"));
        // The length picks the scheme: 11 characters are marked as TCKN, any other length as VKN.
        deger(QStringLiteral("ID"), kacis(k->VKnTCKn),
              k->VKnTCKn.size() == 11 ? QStringLiteral(" schemeID=\"TCKN\"") : QStringLiteral(" schemeID=\"VKN\""));
        parca(QStringLiteral("</cac:PartyIdentification>"));
        parca(QStringLiteral("<cac:PartyName>"));
        deger(QStringLiteral("Name"), kacis(k->TicariUnvan));
        parca(QStringLiteral("</cac:PartyName>"));
        parca(QStringLiteral("<cac:PostalAddress>"));
        deger(QStringLiteral("CitySubdivisionName"), kacis(k->Ilce));
        deger(QStringLiteral("CityName"), kacis(k->Il));
        parca(QStringLiteral("<cac:Country>"));
        deger(QStringLiteral("Name"), QString::fromUtf8("Türkiye"));
        parca(QStringLiteral("</cac:Country>"));
        parca(QStringLiteral("</cac:PostalAddress>"));
        parca(QStringLiteral("</cac:%1>").arg(ad));
    }
    parca(QStringLiteral("<cac:DocumentResponse>"));
    parca(QStringLiteral("<cac:Response>"));
    deger(QStringLiteral("ReferenceID"), NewGUIDStr());
    deger(QStringLiteral("ResponseCode"), KabulEdildi ? QStringLiteral("KABUL") : QStringLiteral("RED"));
    deger(QStringLiteral("Description"), QStringLiteral("Belge ") + (KabulEdildi ? QStringLiteral("kabul") : QStringLiteral("red")) +
                                             QString::fromUtf8(" edilmiştir."));
    parca(QStringLiteral("</cac:Response>"));
    parca(QStringLiteral("<cac:DocumentReference>"));
    // Ties the answer to the invoice: this ID is the invoice's UUID, while the ReferenceID above
    // is newly made.
    deger(QStringLiteral("ID"), kacis(FaturaUUID));
    QString tarih;
    // The floor drops the time of day: 45366.75 gives 45366 days after 30.12.1899, which is
    // 2024-03-15.
    if (FaturaTarihi > 0)
        tarih = QDate(1899, 12, 30).addDays(qint64(std::floor(FaturaTarihi))).toString(QStringLiteral("yyyy-MM-dd"));
    deger(QStringLiteral("IssueDate"), tarih);
    deger(QStringLiteral("DocumentTypeCode"), QStringLiteral("SATIS"));
    deger(QStringLiteral("DocumentType"), QStringLiteral("SATIS"));
    parca(QStringLiteral("</cac:DocumentReference>"));
    parca(QStringLiteral("</cac:DocumentResponse>"));
    parca(QStringLiteral("</ApplicationResponse>"));
    // Has to stay last, since it encodes the XML as it stands. Base64 is plain ASCII, so reading
    // it as Latin-1 loses nothing.
    XMLBase64 = QString::fromLatin1(XML.toUtf8().toBase64());
}
