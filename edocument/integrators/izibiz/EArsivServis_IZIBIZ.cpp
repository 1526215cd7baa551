#include "edocument/integrators/izibiz/EArsivServis_IZIBIZ.h"

#include <mutex>

namespace izibiz::arsiv {

namespace {
template <class T>
void cls(const QString& role, const char* xml = nullptr, bool literal = false) {
    RegisterType<T>(role, xml, literal);
}
template <class T, class T2>
void msg(const char* xml) {
    RegisterMessage<T, T2>(kArsiv, xml);
}
} // namespace

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        efatura::Register(); // the header the requests carry
        soap::Registry& r = soap::Registry::instance();
        r.registerEnum<FLAG_VALUE>(QStringLiteral("FLAG_VALUE"), {"Y", "N"});
        r.registerEnum<EARSIV_TYPE_VALUE>(QStringLiteral("EARSIV_TYPE_VALUE"), {"INTERNET", "NORMAL"});
        r.registerEnum<SUB_STATUS_VALUE>(QStringLiteral("SUB_STATUS_VALUE"), {"NEW", "DRAFT"});
        const QStringList docTypes = {"KEBIR_DEFTERI", "YEVMIYE_DEFTERI", "KEBIR_BERATI", "YEVMIYE_BERATI",
                                      "GIB_KEBIR_BERATI", "GIB_YEVMIYE_BERATI", "DEFTER_RAPORU"};
        QList<QPair<QString, QString>> blanks;
        for (const QString& d : docTypes) blanks.append({d, QString(d).replace(QLatin1Char('_'), QLatin1Char(' '))});
        r.registerEnum<DOC_TYPE>(QStringLiteral("DOC_TYPE"), docTypes, blanks);
        r.registerEnum<SIGN_STATUS>(QStringLiteral("SIGN_STATUS"),
                                    {"SIGNED", "SIGN_BY_CLIENTCER_TIFICATE", "SIGN_BY_ENTEGRATOR_CERTIFICATE", "NOSIGN"});
        r.registerEnum<QualifierType>(QStringLiteral("QualifierType"), {"OIDAsURI", "OIDAsURN"});
        cls<CHANGE_INFOType>(kOrtak, nullptr);
        cls<ATTRIBUTESTYPE>(kOrtak, nullptr);
        cls<REQUEST_HEADERType>(kVarlik, nullptr);
        cls<REQUEST_RETURNType>(kVarlik, nullptr);
        cls<REQUEST_ERRORType>(kVarlik, nullptr);
        cls<RequestFaultType>(kArsiv, nullptr);
        r.registerFault<RequestFault>(kArsiv, "RequestFault");
        cls<base64Binary>(kXmlMime, nullptr);
        cls<hexBinary>(kXmlMime, nullptr);
        cls<EARSIV_PROPERTIES>(kArsiv, nullptr);
        cls<PDF_PROPERTIES>(kArsiv, nullptr);
        cls<INVOICE_PROPERTIES>(kArsiv, nullptr);
        cls<HEADER2>(kArsiv, "HEADER");
        cls<EARCHIVE_INVOICE>(kArsiv, nullptr);
        cls<HEADER>(kArsiv, nullptr);
        cls<INVOICE>(kArsiv, nullptr);
        cls<HEADER3>(kArsiv, "HEADER");
        cls<EARCHIVEINV>(kArsiv, nullptr);
        cls<MARK>(kArsiv, nullptr);
        cls<Elements>(kArsiv, nullptr);
        cls<CancelEArsivInvoiceContent>(kArsiv, nullptr);
        cls<REPORT>(kArsiv, nullptr);
        cls<REPORT_INVOICE>(kArsiv, nullptr);
        cls<DOCUMENT>(kArsiv, nullptr);
        cls<CancelEDefterContent>(kArsiv, nullptr);
        cls<GENERIC_CONTENT>(kArsiv, nullptr);
        cls<SignatureValueType>(kDSig, nullptr);
        cls<SignatureValue>(kDSig, nullptr);
        cls<EncapsulatedPKIDataType>(kXAdES, nullptr);
        cls<EncapsulatedOCSPValue>(kXAdES, nullptr);
        cls<EncapsulatedCRLValue>(kXAdES, nullptr);
        cls<CertifiedRole>(kXAdES, nullptr);
        cls<EncapsulatedPKIData>(kXAdES, nullptr);
        cls<IdentifierType>(kXAdES, nullptr);
        msg<ArchiveInvoiceWriteRequest, ArchiveInvoiceWriteRequest2>("ArchiveInvoiceWriteRequest");
        msg<ArchiveInvoiceWriteResponse, ArchiveInvoiceWriteResponse2>("ArchiveInvoiceWriteResponse");
        msg<ArchiveInvoiceReadRequest, ArchiveInvoiceReadRequest2>("ArchiveInvoiceReadRequest");
        msg<ArchiveInvoiceReadResponse, ArchiveInvoiceReadResponse2>("ArchiveInvoiceReadResponse");
        msg<ArchiveInvoiceCopyRequest, ArchiveInvoiceCopyRequest2>("ArchiveInvoiceCopyRequest");
        msg<ArchiveInvoiceCopyResponse, ArchiveInvoiceCopyResponse2>("ArchiveInvoiceCopyResponse");
        msg<ArchiveGenericDocumentRequest, ArchiveGenericDocumentRequest2>("ArchiveGenericDocumentRequest");
        msg<ArchiveGenericDocumentResponse, ArchiveGenericDocumentResponse2>("ArchiveGenericDocumentResponse");
        msg<GenericReadRequest, GenericReadRequest2>("GenericReadRequest");
        msg<GenericReadResponse, GenericReadResponse2>("GenericReadResponse");
        msg<ArchiveInvoiceExtendedRequest, ArchiveInvoiceExtendedRequest2>("ArchiveInvoiceExtendedRequest");
        msg<ArchiveInvoiceExtendedResponse, ArchiveInvoiceExtendedResponse2>("ArchiveInvoiceExtendedResponse");
        msg<ArchiveGetInvoiceInfoRequest, ArchiveGetInvoiceInfoRequest2>("ArchiveGetInvoiceInfoRequest");
        msg<ArchiveGetInvoiceInfoResponse, ArchiveGetInvoiceInfoResponse2>("ArchiveGetInvoiceInfoResponse");
        msg<ReadEArchiveReportRequest, ReadEArchiveReportRequest2>("ReadEArchiveReportRequest");
        msg<ReadEArchiveReportResponse, ReadEArchiveReportResponse2>("ReadEArchiveReportResponse");
        msg<CancelEArchiveInvoiceRequest, CancelEArchiveInvoiceRequest2>("CancelEArchiveInvoiceRequest");
        msg<CancelEArchiveInvoiceResponse, CancelEArchiveInvoiceResponse2>("CancelEArchiveInvoiceResponse");
        msg<GetEArchiveReportRequest, GetEArchiveReportRequest2>("GetEArchiveReportRequest");
        msg<GetEArchiveReportResponse, GetEArchiveReportResponse2>("GetEArchiveReportResponse");
        msg<GetEArchiveInvoiceRequest, GetEArchiveInvoiceRequest2>("GetEArchiveInvoiceRequest");
        msg<GetEArchiveInvoiceResponse, GetEArchiveInvoiceResponse2>("GetEArchiveInvoiceResponse");
        msg<GetEArchiveInvoiceStatusRequest, GetEArchiveInvoiceStatusRequest2>("GetEArchiveInvoiceStatusRequest");
        msg<GetEArchiveInvoiceStatusResponse, GetEArchiveInvoiceStatusResponse2>("GetEArchiveInvoiceStatusResponse");
        msg<CancelEDefterRequest, CancelEDefterRequest2>("CancelEDefterRequest");
        msg<CancelEDefterResponse, CancelEDefterResponse2>("CancelEDefterResponse");
        msg<GetGenericArchiveByPeriodRequest, GetGenericArchiveByPeriodRequest2>("GetGenericArchiveByPeriodRequest");
        msg<GetGenericArchiveByPeriodResponse, GetGenericArchiveByPeriodResponse2>("GetGenericArchiveByPeriodResponse");
        msg<GetGenericArchiveStatusRequest, GetGenericArchiveStatusRequest2>("GetGenericArchiveStatusRequest");
        msg<GetGenericArchiveStatusResponse, GetGenericArchiveStatusResponse2>("GetGenericArchiveStatusResponse");
        msg<GetEmailEarchiveInvoiceRequest, GetEmailEarchiveInvoiceRequest2>("GetEmailEarchiveInvoiceRequest");
        msg<GetEmailEarchiveInvoiceResponse, GetEmailEarchiveInvoiceResponse2>("GetEmailEarchiveInvoiceResponse");
        msg<SendSmsEarchiveInvoiceRequest, SendSmsEarchiveInvoiceRequest2>("SendSmsEarchiveInvoiceRequest");
        msg<SendSmsEarchiveInvoiceResponse, SendSmsEarchiveInvoiceResponse2>("SendSmsEarchiveInvoiceResponse");
        msg<GetEArchiveInvoiceListRequest, GetEArchiveInvoiceListRequest2>("GetEArchiveInvoiceListRequest");
        msg<GetEArchiveInvoiceListResponse, GetEArchiveInvoiceListResponse2>("GetEArchiveInvoiceListResponse");
        msg<MarkEArchiveInvoiceRequest, MarkEArchiveInvoiceRequest2>("MarkEArchiveInvoiceRequest");
        msg<MarkEArchiveInvoiceResponse, MarkEArchiveInvoiceResponse2>("MarkEArchiveInvoiceResponse");
        msg<EArchiveInvoiceCountRequest, EArchiveInvoiceCountRequest2>("EArchiveInvoiceCountRequest");
        msg<EArchiveInvoiceCountResponse, EArchiveInvoiceCountResponse2>("EArchiveInvoiceCountResponse");
        r.registerMemberName(ATTRIBUTESTYPE::staticType(), "NAME_", "NAME");
        r.registerMemberName(GENERIC_CONTENT::staticType(), "OVERRIDE_", "OVERRIDE");
        r.registerMemberName(GetEArchiveInvoiceListRequest::staticType(), "REPORT_ID_", "REPORT_ID");
        auto arr = [&r](const char* name, const soap::TypeInfo* item, soap::Type t, const QString& role) {
            r.registerArray({QString::fromLatin1(name), item, t, role, QByteArray(name)});
        };
        arr("ArchiveInvoiceWriteContent", &Elements::staticType(), soap::Type::Record, kArsiv);
        arr("ArchiveInvoiceExtendedContent", &INVOICE_PROPERTIES::staticType(), soap::Type::Record, kArsiv);
        arr("Array_Of_ATTRIBUTESTYPE", &ATTRIBUTESTYPE::staticType(), soap::Type::Record, kOrtak);
        arr("Array_Of_base64Binary", &base64Binary::staticType(), soap::Type::Record, kXmlMime);
        arr("Array_Of_string", nullptr, soap::Type::String, kXsd);
        soap::Port p;
        p.name = QString::fromLatin1(kPortName);
        p.nsRole = kArsiv;
        const soap::TypeInfo* f = &RequestFault::staticType();
        p.operations = {
            LiteralOperation("WriteToArchive", ArchiveInvoiceWriteRequest2::staticType(), ArchiveInvoiceWriteResponse2::staticType(), f),
            LiteralOperation("ReadFromArchive", ArchiveInvoiceReadRequest2::staticType(), ArchiveInvoiceReadResponse2::staticType(), f),
            LiteralOperation("CopyToArchive", ArchiveInvoiceCopyRequest2::staticType(), ArchiveInvoiceCopyResponse2::staticType(), f),
            LiteralOperation("ArchiveGenericDocument", ArchiveGenericDocumentRequest2::staticType(), ArchiveGenericDocumentResponse2::staticType(), f),
            LiteralOperation("GenericRead", GenericReadRequest2::staticType(), GenericReadResponse2::staticType(), f),
            LiteralOperation("WriteToArchiveExtended", ArchiveInvoiceExtendedRequest2::staticType(), ArchiveInvoiceExtendedResponse2::staticType(), f),
            LiteralOperation("ArchiveGetInvoiceInfo", ArchiveGetInvoiceInfoRequest2::staticType(), ArchiveGetInvoiceInfoResponse2::staticType(), f),
            LiteralOperation("ReadEArchiveReport", ReadEArchiveReportRequest2::staticType(), ReadEArchiveReportResponse2::staticType(), f),
            LiteralOperation("CancelEArchiveInvoice", CancelEArchiveInvoiceRequest2::staticType(), CancelEArchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("GetEArchiveReport", GetEArchiveReportRequest2::staticType(), GetEArchiveReportResponse2::staticType(), f),
            LiteralOperation("GetEArchiveInvoice", GetEArchiveInvoiceRequest2::staticType(), GetEArchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("GetEArchiveInvoiceStatus", GetEArchiveInvoiceStatusRequest2::staticType(), GetEArchiveInvoiceStatusResponse2::staticType(), f),
            LiteralOperation("CancelEDefter", CancelEDefterRequest2::staticType(), CancelEDefterResponse2::staticType(), f),
            LiteralOperation("GetGenericArchiveByPeriod", GetGenericArchiveByPeriodRequest2::staticType(), GetGenericArchiveByPeriodResponse2::staticType(), f),
            LiteralOperation("GetGenericArchiveStatus", GetGenericArchiveStatusRequest2::staticType(), GetGenericArchiveStatusResponse2::staticType(), f),
            LiteralOperation("GetEmailEarchiveInvoice", GetEmailEarchiveInvoiceRequest2::staticType(), GetEmailEarchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("SendSmsEarchiveInvoice", SendSmsEarchiveInvoiceRequest2::staticType(), SendSmsEarchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("GetEArchiveInvoiceList", GetEArchiveInvoiceListRequest2::staticType(), GetEArchiveInvoiceListResponse2::staticType(), f),
            LiteralOperation("MarkEArchiveInvoice", MarkEArchiveInvoiceRequest2::staticType(), MarkEArchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("EArchiveInvoiceCount", EArchiveInvoiceCountRequest2::staticType(), EArchiveInvoiceCountResponse2::staticType(), f),
        };
        r.registerPort(p);
    });
}

std::unique_ptr<EFaturaArchivePort> GetEFaturaArchivePort(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    Register();
    return MakePort<EFaturaArchivePort>(kPortName, ST_EArsiv, QStringLiteral("/EIArchiveWS/EFaturaArchive"),
                                        QStringLiteral("EFaturaArchive"), QStringLiteral("EFaturaArchivePort"), UseWSDL, Addr, HTTPRIO);
}

} // namespace izibiz::arsiv
