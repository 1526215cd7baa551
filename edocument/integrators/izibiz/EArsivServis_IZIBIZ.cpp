/*
 * Fills the shared soap registry with the enums, record types, messages, arrays and the one port
 * of the e-archive service, then builds port objects that rely on those entries. The factory runs
 * the registration first and only then asks MakePort for an object, so a port obtained through it
 * finds the registry filled. The entries depend on each other by name and by type: messages refer
 * to records, the port's operations refer to message types, and the port entry is stored last. The
 * registry is one shared instance, so the work is done once per process and its result stays in
 * place for later ports.
 */
#include "edocument/integrators/izibiz/EArsivServis_IZIBIZ.h"

#include <mutex>

namespace izibiz::arsiv {

// Can be called again at no cost: std::call_once runs the lambda for the first caller, lets
// callers on other threads wait until it has finished, and skips it afterwards. If the lambda
// throws, the flag stays unset and the next call runs the whole list again from the top.
void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Every request here holds a pointer to efatura::REQUEST_HEADERType, a type this function
        // does not register itself, so the other module's registration is run before any message
        // that contains it is added.
        efatura::Register(); // the header the requests carry
        soap::Registry& r = soap::Registry::instance();
        // The strings stand in the same order as the enumerators, and nothing else in this call
        // ties a string to a value. For FLAG_VALUE, "Y" goes with enumerator 0 and "N" with 1. An
        // enumerator that is inserted or moved in the header needs the same change in the list
        // here.
        r.registerEnum<FLAG_VALUE>(QStringLiteral("FLAG_VALUE"), {"Y", "N"});
        r.registerEnum<EARSIV_TYPE_VALUE>(QStringLiteral("EARSIV_TYPE_VALUE"), {"INTERNET", "NORMAL"});
        r.registerEnum<SUB_STATUS_VALUE>(QStringLiteral("SUB_STATUS_VALUE"), {"NEW", "DRAFT"});
        // Kept in a named list because it is used twice: as the names of the enumerators, in their
        // declared order, and as the source of the spellings with blanks built below.
        const QStringList docTypes = {"KEBIR_DEFTERI",    "YEVMIYE_DEFTERI",    "KEBIR_BERATI", "YEVMIYE_BERATI",
                                      "GIB_KEBIR_BERATI", "GIB_YEVMIYE_BERATI", "DEFTER_RAPORU"};
        QList<QPair<QString, QString>> blanks;
        // Pairs each enumerator name with the same text with blanks for underscores, since a C++
        // enumerator cannot contain a blank. KEBIR_DEFTERI becomes "KEBIR DEFTERI", and
        // GIB_KEBIR_BERATI becomes "GIB KEBIR BERATI" because replace changes every occurrence.
        // QString(d) makes a copy first, as replace works in place and d is const.
        for (const QString& d : docTypes) blanks.append({d, QString(d).replace(QLatin1Char('_'), QLatin1Char(' '))});
        r.registerEnum<DOC_TYPE>(QStringLiteral("DOC_TYPE"), docTypes, blanks);
        // No pairs are passed here, unlike for DOC_TYPE, so the strings are the enumerator names
        // exactly as the header spells them.
        r.registerEnum<SIGN_STATUS>(QStringLiteral("SIGN_STATUS"),
                                    {"SIGNED", "SIGN_BY_CLIENTCER_TIFICATE", "SIGN_BY_ENTEGRATOR_CERTIFICATE", "NOSIGN"});
        r.registerEnum<QualifierType>(QStringLiteral("QualifierType"), {"OIDAsURI", "OIDAsURN"});
        // The second argument is the namespace role of the type, so two types with the same struct
        // name can still be told apart by role. A type put under the wrong role would compile
        // without complaint, since the roles are passed as ordinary values.
        RegisterType<CHANGE_INFOType>(kOrtak);
        RegisterType<ATTRIBUTESTYPE>(kOrtak);
        RegisterType<REQUEST_HEADERType>(kVarlik);
        RegisterType<REQUEST_RETURNType>(kVarlik);
        RegisterType<REQUEST_ERRORType>(kVarlik);
        RegisterType<RequestFaultType>(kArsiv);
        // RequestFault goes through registerFault instead of RegisterType, with its element name
        // given. It is the type each operation below names as its fault; RequestFaultType above
        // has the same single member but is registered as an ordinary record.
        r.registerFault<RequestFault>(kArsiv, "RequestFault");
        RegisterType<base64Binary>(kXmlMime);
        RegisterType<hexBinary>(kXmlMime);
        RegisterType<EARSIV_PROPERTIES>(kArsiv);
        RegisterType<PDF_PROPERTIES>(kArsiv);
        RegisterType<INVOICE_PROPERTIES>(kArsiv);
        // C++ allows only one struct called HEADER in this namespace, so the second and third
        // shapes are named HEADER2 and HEADER3 and are given the XML name HEADER here. The name
        // alone therefore does not say which struct is meant; the declared type of the HEADER_
        // member that holds it does.
        RegisterType<HEADER2>(kArsiv, "HEADER");
        RegisterType<EARCHIVE_INVOICE>(kArsiv);
        RegisterType<HEADER>(kArsiv);
        RegisterType<INVOICE>(kArsiv);
        RegisterType<HEADER3>(kArsiv, "HEADER");
        RegisterType<EARCHIVEINV>(kArsiv);
        RegisterType<MARK>(kArsiv);
        RegisterType<Elements>(kArsiv);
        RegisterType<CancelEArsivInvoiceContent>(kArsiv);
        RegisterType<REPORT>(kArsiv);
        RegisterType<REPORT_INVOICE>(kArsiv);
        RegisterType<DOCUMENT>(kArsiv);
        RegisterType<CancelEDefterContent>(kArsiv);
        RegisterType<GENERIC_CONTENT>(kArsiv);
        RegisterType<SignatureValueType>(kDSig);
        RegisterType<SignatureValue>(kDSig);
        RegisterType<EncapsulatedPKIDataType>(kXAdES);
        RegisterType<EncapsulatedOCSPValue>(kXAdES);
        RegisterType<EncapsulatedCRLValue>(kXAdES);
        RegisterType<CertifiedRole>(kXAdES);
        RegisterType<EncapsulatedPKIData>(kXAdES);
        RegisterType<IdentifierType>(kXAdES);
        // Each RegisterMessage call takes a pair: the struct with the fields and the derived
        // struct with the suffix 2, both under the name without the suffix. The operations below
        // use the derived struct, so a new message needs both types, this call and an operation
        // entry.
        RegisterMessage<ArchiveInvoiceWriteRequest, ArchiveInvoiceWriteRequest2>(kArsiv, "ArchiveInvoiceWriteRequest");
        RegisterMessage<ArchiveInvoiceWriteResponse, ArchiveInvoiceWriteResponse2>(kArsiv, "ArchiveInvoiceWriteResponse");
        RegisterMessage<ArchiveInvoiceReadRequest, ArchiveInvoiceReadRequest2>(kArsiv, "ArchiveInvoiceReadRequest");
        RegisterMessage<ArchiveInvoiceReadResponse, ArchiveInvoiceReadResponse2>(kArsiv, "ArchiveInvoiceReadResponse");
        RegisterMessage<ArchiveInvoiceCopyRequest, ArchiveInvoiceCopyRequest2>(kArsiv, "ArchiveInvoiceCopyRequest");
        RegisterMessage<ArchiveInvoiceCopyResponse, ArchiveInvoiceCopyResponse2>(kArsiv, "ArchiveInvoiceCopyResponse");
        RegisterMessage<ArchiveGenericDocumentRequest, ArchiveGenericDocumentRequest2>(kArsiv, "ArchiveGenericDocumentRequest");
        RegisterMessage<ArchiveGenericDocumentResponse, ArchiveGenericDocumentResponse2>(kArsiv,
                                                                                         "ArchiveGenericDocumentResponse");
        RegisterMessage<GenericReadRequest, GenericReadRequest2>(kArsiv, "GenericReadRequest");
        RegisterMessage<GenericReadResponse, GenericReadResponse2>(kArsiv, "GenericReadResponse");
        RegisterMessage<ArchiveInvoiceExtendedRequest, ArchiveInvoiceExtendedRequest2>(kArsiv, "ArchiveInvoiceExtendedRequest");
        RegisterMessage<ArchiveInvoiceExtendedResponse, ArchiveInvoiceExtendedResponse2>(kArsiv,
                                                                                         "ArchiveInvoiceExtendedResponse");
        RegisterMessage<ArchiveGetInvoiceInfoRequest, ArchiveGetInvoiceInfoRequest2>(kArsiv, "ArchiveGetInvoiceInfoRequest");
        RegisterMessage<ArchiveGetInvoiceInfoResponse, ArchiveGetInvoiceInfoResponse2>(kArsiv, "ArchiveGetInvoiceInfoResponse");
        RegisterMessage<ReadEArchiveReportRequest, ReadEArchiveReportRequest2>(kArsiv, "ReadEArchiveReportRequest");
        RegisterMessage<ReadEArchiveReportResponse, ReadEArchiveReportResponse2>(kArsiv, "ReadEArchiveReportResponse");
        RegisterMessage<CancelEArchiveInvoiceRequest, CancelEArchiveInvoiceRequest2>(kArsiv, "CancelEArchiveInvoiceRequest");
        RegisterMessage<CancelEArchiveInvoiceResponse, CancelEArchiveInvoiceResponse2>(kArsiv, "CancelEArchiveInvoiceResponse");
        RegisterMessage<GetEArchiveReportRequest, GetEArchiveReportRequest2>(kArsiv, "GetEArchiveReportRequest");
        RegisterMessage<GetEArchiveReportResponse, GetEArchiveReportResponse2>(kArsiv, "GetEArchiveReportResponse");
        RegisterMessage<GetEArchiveInvoiceRequest, GetEArchiveInvoiceRequest2>(kArsiv, "GetEArchiveInvoiceRequest");
        RegisterMessage<GetEArchiveInvoiceResponse, GetEArchiveInvoiceResponse2>(kArsiv, "GetEArchiveInvoiceResponse");
        RegisterMessage<GetEArchiveInvoiceStatusRequest, GetEArchiveInvoiceStatusRequest2>(kArsiv,
                                                                                           "GetEArchiveInvoiceStatusRequest");
        RegisterMessage<GetEArchiveInvoiceStatusResponse, GetEArchiveInvoiceStatusResponse2>(kArsiv,
                                                                                             "GetEArchiveInvoiceStatusResponse");
        RegisterMessage<CancelEDefterRequest, CancelEDefterRequest2>(kArsiv, "CancelEDefterRequest");
        RegisterMessage<CancelEDefterResponse, CancelEDefterResponse2>(kArsiv, "CancelEDefterResponse");
        RegisterMessage<GetGenericArchiveByPeriodRequest, GetGenericArchiveByPeriodRequest2>(kArsiv,
                                                                                             "GetGenericArchiveByPeriodRequest");
        RegisterMessage<GetGenericArchiveByPeriodResponse, GetGenericArchiveByPeriodResponse2>(
            kArsiv, "GetGenericArchiveByPeriodResponse");
        RegisterMessage<GetGenericArchiveStatusRequest, GetGenericArchiveStatusRequest2>(kArsiv,
                                                                                         "GetGenericArchiveStatusRequest");
        RegisterMessage<GetGenericArchiveStatusResponse, GetGenericArchiveStatusResponse2>(kArsiv,
                                                                                           "GetGenericArchiveStatusResponse");
        RegisterMessage<GetEmailEarchiveInvoiceRequest, GetEmailEarchiveInvoiceRequest2>(kArsiv,
                                                                                         "GetEmailEarchiveInvoiceRequest");
        RegisterMessage<GetEmailEarchiveInvoiceResponse, GetEmailEarchiveInvoiceResponse2>(kArsiv,
                                                                                           "GetEmailEarchiveInvoiceResponse");
        RegisterMessage<SendSmsEarchiveInvoiceRequest, SendSmsEarchiveInvoiceRequest2>(kArsiv, "SendSmsEarchiveInvoiceRequest");
        RegisterMessage<SendSmsEarchiveInvoiceResponse, SendSmsEarchiveInvoiceResponse2>(kArsiv,
                                                                                         "SendSmsEarchiveInvoiceResponse");
        RegisterMessage<GetEArchiveInvoiceListRequest, GetEArchiveInvoiceListRequest2>(kArsiv, "GetEArchiveInvoiceListRequest");
        RegisterMessage<GetEArchiveInvoiceListResponse, GetEArchiveInvoiceListResponse2>(kArsiv,
                                                                                         "GetEArchiveInvoiceListResponse");
        RegisterMessage<MarkEArchiveInvoiceRequest, MarkEArchiveInvoiceRequest2>(kArsiv, "MarkEArchiveInvoiceRequest");
        RegisterMessage<MarkEArchiveInvoiceResponse, MarkEArchiveInvoiceResponse2>(kArsiv, "MarkEArchiveInvoiceResponse");
        RegisterMessage<EArchiveInvoiceCountRequest, EArchiveInvoiceCountRequest2>(kArsiv, "EArchiveInvoiceCountRequest");
        RegisterMessage<EArchiveInvoiceCountResponse, EArchiveInvoiceCountResponse2>(kArsiv, "EArchiveInvoiceCountResponse");
        // The C++ member names end in an underscore, while the XML names do not. These three
        // entries supply the XML name; the first argument must be the struct that declares the
        // member, and the second must match the string in its SOAP_TYPE list letter for letter.
        r.registerMemberName(ATTRIBUTESTYPE::staticType(), "NAME_", "NAME");
        r.registerMemberName(GENERIC_CONTENT::staticType(), "OVERRIDE_", "OVERRIDE");
        r.registerMemberName(GetEArchiveInvoiceListRequest::staticType(), "REPORT_ID_", "REPORT_ID");
        // Fills the array description from one name, which is used twice: as a QString for the
        // first field and as a QByteArray for the last. The lambda holds the registry by reference
        // and is used only inside this callback.
        auto arr = [&r](const char* name, const soap::TypeInfo* item, soap::Type t, const QString& role) {
            r.registerArray({QString::fromLatin1(name), item, t, role, QByteArray(name)});
        };
        // This name and the next equal the member names flagged soap::Wrapped in
        // ArchiveInvoiceWriteRequest and ArchiveInvoiceExtendedRequest, and the item types are the
        // element types of those two arrays.
        arr("ArchiveInvoiceWriteContent", &Elements::staticType(), soap::Type::Record, kArsiv);
        arr("ArchiveInvoiceExtendedContent", &INVOICE_PROPERTIES::staticType(), soap::Type::Record, kArsiv);
        arr("Array_Of_ATTRIBUTESTYPE", &ATTRIBUTESTYPE::staticType(), soap::Type::Record, kOrtak);
        arr("Array_Of_base64Binary", &base64Binary::staticType(), soap::Type::Record, kXmlMime);
        // A plain string has no TypeInfo of its own, so the item pointer is null and
        // soap::Type::String carries the kind instead. The role is that of the XML Schema types,
        // not one of this service.
        arr("Array_Of_string", nullptr, soap::Type::String, kXsd);
        soap::Port p;
        // Uses the same constant that the factory passes to MakePort, so the registered port and
        // the requested port cannot drift apart in name.
        p.name = QString::fromLatin1(kPortName);
        p.nsRole = kArsiv;
        // All operations share this one fault type. Taking the address is possible because
        // staticType() returns a reference to the description and not a temporary copy.
        const soap::TypeInfo* f = &RequestFault::staticType();
        // Each entry gives the operation name, the request type, the response type and the fault.
        // The name must equal the string that the matching EFaturaArchivePort method hands to
        // Call, and the two types must be the ones in that method's signature; the compiler checks
        // neither, because the link is made by text.
        p.operations = {
            LiteralOperation("WriteToArchive", ArchiveInvoiceWriteRequest2::staticType(),
                             ArchiveInvoiceWriteResponse2::staticType(), f),
            LiteralOperation("ReadFromArchive", ArchiveInvoiceReadRequest2::staticType(),
                             ArchiveInvoiceReadResponse2::staticType(), f),
            LiteralOperation("CopyToArchive", ArchiveInvoiceCopyRequest2::staticType(), ArchiveInvoiceCopyResponse2::staticType(),
                             f),
            LiteralOperation("ArchiveGenericDocument", ArchiveGenericDocumentRequest2::staticType(),
                             ArchiveGenericDocumentResponse2::staticType(), f),
            LiteralOperation("GenericRead", GenericReadRequest2::staticType(), GenericReadResponse2::staticType(), f),
            LiteralOperation("WriteToArchiveExtended", ArchiveInvoiceExtendedRequest2::staticType(),
                             ArchiveInvoiceExtendedResponse2::staticType(), f),
            LiteralOperation("ArchiveGetInvoiceInfo", ArchiveGetInvoiceInfoRequest2::staticType(),
                             ArchiveGetInvoiceInfoResponse2::staticType(), f),
            LiteralOperation("ReadEArchiveReport", ReadEArchiveReportRequest2::staticType(),
                             ReadEArchiveReportResponse2::staticType(), f),
            LiteralOperation("CancelEArchiveInvoice", CancelEArchiveInvoiceRequest2::staticType(),
                             CancelEArchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("GetEArchiveReport", GetEArchiveReportRequest2::staticType(),
                             GetEArchiveReportResponse2::staticType(), f),
            LiteralOperation("GetEArchiveInvoice", GetEArchiveInvoiceRequest2::staticType(),
                             GetEArchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("GetEArchiveInvoiceStatus", GetEArchiveInvoiceStatusRequest2::staticType(),
                             GetEArchiveInvoiceStatusResponse2::staticType(), f),
            LiteralOperation("CancelEDefter", CancelEDefterRequest2::staticType(), CancelEDefterResponse2::staticType(), f),
            LiteralOperation("GetGenericArchiveByPeriod", GetGenericArchiveByPeriodRequest2::staticType(),
                             GetGenericArchiveByPeriodResponse2::staticType(), f),
            LiteralOperation("GetGenericArchiveStatus", GetGenericArchiveStatusRequest2::staticType(),
                             GetGenericArchiveStatusResponse2::staticType(), f),
            LiteralOperation("GetEmailEarchiveInvoice", GetEmailEarchiveInvoiceRequest2::staticType(),
                             GetEmailEarchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("SendSmsEarchiveInvoice", SendSmsEarchiveInvoiceRequest2::staticType(),
                             SendSmsEarchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("GetEArchiveInvoiceList", GetEArchiveInvoiceListRequest2::staticType(),
                             GetEArchiveInvoiceListResponse2::staticType(), f),
            LiteralOperation("MarkEArchiveInvoice", MarkEArchiveInvoiceRequest2::staticType(),
                             MarkEArchiveInvoiceResponse2::staticType(), f),
            LiteralOperation("EArchiveInvoiceCount", EArchiveInvoiceCountRequest2::staticType(),
                             EArchiveInvoiceCountResponse2::staticType(), f),
        };
        // The port goes in last, when the types its operations point to have been registered.
        r.registerPort(p);
    });
}

// Register() comes first so that the port's entry is in the registry before MakePort is given its
// name. UseWSDL, Addr and HTTPRIO are passed on unchanged, next to the service's path, service
// name and port name. The caller owns the returned port.
std::unique_ptr<EFaturaArchivePort> GetEFaturaArchivePort(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    Register();
    return MakePort<EFaturaArchivePort>(kPortName, ST_EArsiv, QStringLiteral("/EIArchiveWS/EFaturaArchive"),
                                        QStringLiteral("EFaturaArchive"), QStringLiteral("EFaturaArchivePort"), UseWSDL, Addr,
                                        HTTPRIO);
}

} // namespace izibiz::arsiv
