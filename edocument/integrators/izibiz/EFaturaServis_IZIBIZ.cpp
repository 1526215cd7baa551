/*
 * Describes the e-invoice service to the SOAP layer and hands out ports bound to it. Register()
 * enters the namespaces, enumerations, records, messages, XML names and arrays in the shared
 * registry, and last of all the port with its operations. GetEFaturaOIBPort() runs that
 * registration before it makes a port, so a caller of the factory needs no set-up call of its own.
 * Clone() stands apart from this path: it duplicates a request header, whose owning pointers rule
 * out a plain copy.
 */
#include "edocument/integrators/izibiz/EFaturaServis_IZIBIZ.h"

#include <mutex>

namespace izibiz::efatura {

// Copies member by member, because the unique_ptr members CHANGE_INFO and ATTRIBUTES delete the
// implicit copy constructor. A member added to REQUEST_HEADERType needs a line here too: the
// compiler does not notice a missing one, and the copy would silently keep the default value.
std::unique_ptr<REQUEST_HEADERType> REQUEST_HEADERType::Clone() const {
    auto h = std::make_unique<REQUEST_HEADERType>();
    h->SESSION_ID = SESSION_ID;
    h->CLIENT_TXN_ID = CLIENT_TXN_ID;
    h->INTL_TXN_ID = INTL_TXN_ID;
    h->INTL_PARENT_TXN_ID = INTL_PARENT_TXN_ID;
    h->ACTION_DATE = ACTION_DATE;
    // A header without change info gives a copy without it, as the pointer simply stays null.
    // Otherwise the copy gets a record of its own, so destroying one header leaves the other
    // intact.
    if (CHANGE_INFO) {
        h->CHANGE_INFO = std::make_unique<CHANGE_INFOType>();
        h->CHANGE_INFO->CDATE = CHANGE_INFO->CDATE;
        h->CHANGE_INFO->CPOSITION_ID = CHANGE_INFO->CPOSITION_ID;
        h->CHANGE_INFO->CUSER_ID = CHANGE_INFO->CUSER_ID;
        h->CHANGE_INFO->UDATE = CHANGE_INFO->UDATE;
        h->CHANGE_INFO->UPOSITION_ID = CHANGE_INFO->UPOSITION_ID;
        h->CHANGE_INFO->UUSER_ID = CHANGE_INFO->UUSER_ID;
    }
    h->REASON = REASON;
    h->APPLICATION_NAME = APPLICATION_NAME;
    h->HOSTNAME = HOSTNAME;
    h->CHANNEL_NAME = CHANNEL_NAME;
    h->SIMULATION_FLAG = SIMULATION_FLAG;
    h->COMPRESSED = COMPRESSED;
    // Allocates a new record for each attribute and keeps their order, so two attributes give two
    // new records with the same names. The entries must not be null, as a is dereferenced without
    // a test.
    for (const auto& a : ATTRIBUTES) {
        h->ATTRIBUTES.push_back(std::make_unique<ATTRIBUTESTYPE>());
        h->ATTRIBUTES.back()->NAME_ = a->NAME_;
    }
    return h;
}


void Register() {
    // One flag serves the whole program. The first caller runs the lambda while callers on other
    // threads wait until it has finished. If the lambda throws, the flag stays unset and the next
    // call starts again from the first step. Nothing inside the lambda may call Register(), as
    // that call would wait for itself.
    static std::once_flag once;
    std::call_once(once, [] {
        // Comes before the registrations below, which refer to namespaces by roles such as
        // kServis, kVarlik and kGIB.
        RegisterNamespaces();
        soap::Registry& r = soap::Registry::instance();
        // The strings stand in the order of the enumerators and no values are passed with them, so
        // both lists have to be kept in step: Y is 0 and "Y" comes first, N is 1 and "N" comes
        // second.
        r.registerEnum<FLAG_VALUE>(QStringLiteral("FLAG_VALUE"), {QStringLiteral("Y"), QStringLiteral("N")});
        // ZREPORT has the value 9 and is the tenth string. A value inserted in the middle of
        // USERTYPE has to go in at the same place here, or the strings after it stand one position
        // off.
        r.registerEnum<USERTYPE>(QStringLiteral("USERTYPE"),
                                 {"USER", "ARCHIVE", "EARCHIVE", "EARCHIVE_ARCHIVE", "EDESPATCH", "EDESPATCH_ARCHIVE",
                                  "SERBEST_MESLEK", "MUSTAHSIL", "CHANGECUSTOMER", "ZREPORT"});
        r.registerEnum<SIGNTYPE>(QStringLiteral("SIGNTYPE"),
                                 {"HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR"});
        r.registerEnum<USERCONTENTTYPE>(QStringLiteral("USERCONTENTTYPE"), {"PROCESSUSER", "CANCELUSER"});
        r.registerEnum<DATE_TYPE>(QStringLiteral("DATE_TYPE"), {"ISSUE", "CREATE"});
        // The C++ enumeration ends in an underscore and the registered name does not. This leaves
        // the name TYPE free for the member of GetUserListBinaryRequest that has this type.
        r.registerEnum<TYPE_>(QStringLiteral("TYPE"), {"CSV", "XML"});

        // records
        RegisterType<CHANGE_INFOType>(kOrtak);
        // The template argument picks the struct and the role picks its namespace. The shared
        // records are spread over kOrtak, kVarlik and kXmlMime, while the service's own records
        // follow under kServis.
        RegisterType<ATTRIBUTESTYPE>(kOrtak);
        RegisterType<AmountType>(kOrtak);
        RegisterType<REQUEST>(kVarlik);
        RegisterType<REQUEST_HEADERType>(kVarlik);
        RegisterType<REQUEST_ERRORType>(kVarlik);
        RegisterType<REQUEST_RETURNType>(kVarlik);
        RegisterType<base64Binary>(kXmlMime);
        RegisterType<hexBinary>(kXmlMime);
        // The fault type goes through registerFault instead of RegisterType. Every operation of
        // the port below names this same type as its fault.
        r.registerFault<RequestFault>(kServis, "RequestFault");
        RegisterType<INVOICE>(kServis);
        RegisterType<HEADER>(kServis);
        RegisterType<SENDER>(kServis);
        RegisterType<RECEIVER>(kServis);
        RegisterType<MARK>(kServis);
        RegisterType<INVOICE_SEARCH_KEY>(kServis);
        // Two C++ structs stand for one XML name here. They need different names in C++ because
        // they share a namespace, so the second argument supplies the XML name without the 2.
        RegisterType<INVOICE_SEARCH_KEY2>(kServis, "INVOICE_SEARCH_KEY");
        RegisterType<INVOICE_STATUS>(kServis);
        RegisterType<INVOICE_STATUS2>(kServis, "INVOICE_STATUS");
        RegisterType<GIBUSER>(kServis);
        RegisterType<HEADER2>(kServis, "HEADER");
        RegisterType<ENVELOPE>(kServis);
        // ENVELOPE, ENVELOPE2 and ENVELOPE3 all carry the XML name ENVELOPE but differ in C++: the
        // first has a header and content, the other two only an identifier.
        RegisterType<ENVELOPE2>(kServis, "ENVELOPE");
        RegisterType<ENVELOPE3>(kServis, "ENVELOPE");
        RegisterType<ENVELOPE_SEARCH_KEY>(kServis);
        RegisterType<ELEMENT>(kServis);
        RegisterType<MARK2>(kServis, "MARK");
        RegisterType<APPRESPONSE>(kServis);
        RegisterType<USERCONTENT>(kServis);
        RegisterType<UserRequest>(kServis);
        RegisterType<PrepareProcessUserRequest>(kServis);
        RegisterType<PrepareCancelUserRequest>(kServis);
        RegisterType<ProcessUserRequest>(kServis);
        RegisterType<CancelUserRequest>(kServis);
        RegisterType<ProcessUserResponse>(kServis);
        RegisterType<CancelUserResponse>(kServis);
        RegisterType<getAppRespRequestType>(kGIB);
        RegisterType<getAppRespResponseType>(kGIB);
        // The nullptr holds the place of the XML name, so that the third argument can be given
        // without setting a name.
        RegisterType<getAppRespRequest>(kGIB, nullptr, true);
        RegisterType<getAppRespResponse>(kGIB, nullptr, true);

        // Messages are registered in pairs: the struct that declares the members and the derived
        // one with a 2, which the port's methods and operations use. Both go under the name
        // without the 2, so a LoginRequest2 object is a "LoginRequest" in the service namespace.
        RegisterMessage<LoginRequest, LoginRequest2>(kServis, "LoginRequest");
        RegisterMessage<LoginResponse, LoginResponse2>(kServis, "LoginResponse");
        RegisterMessage<LogoutRequest, LogoutRequest2>(kServis, "LogoutRequest");
        RegisterMessage<LogoutResponse, LogoutResponse2>(kServis, "LogoutResponse");
        RegisterMessage<LoadInvoiceRequest, LoadInvoiceRequest2>(kServis, "LoadInvoiceRequest");
        RegisterMessage<LoadInvoiceResponse, LoadInvoiceResponse2>(kServis, "LoadInvoiceResponse");
        RegisterMessage<SendInvoiceRequest, SendInvoiceRequest2>(kServis, "SendInvoiceRequest");
        // SendInvoiceResponse is the answer to SendInvoice. SendInvoiceResponseRequest and
        // SendInvoiceResponseResponse below belong to a different operation, which is itself
        // called SendInvoiceResponse.
        RegisterMessage<SendInvoiceResponse, SendInvoiceResponse2>(kServis, "SendInvoiceResponse");
        RegisterMessage<GetInvoiceRequest, GetInvoiceRequest2>(kServis, "GetInvoiceRequest");
        RegisterMessage<GetInvoiceResponse, GetInvoiceResponse2>(kServis, "GetInvoiceResponse");
        RegisterMessage<MarkInvoiceRequest, MarkInvoiceRequest2>(kServis, "MarkInvoiceRequest");
        RegisterMessage<MarkInvoiceResponse, MarkInvoiceResponse2>(kServis, "MarkInvoiceResponse");
        RegisterMessage<GetUserListRequest, GetUserListRequest2>(kServis, "GetUserListRequest");
        RegisterMessage<GetUserListResponse, GetUserListResponse2>(kServis, "GetUserListResponse");
        RegisterMessage<GetUserListBinaryRequest, GetUserListBinaryRequest2>(kServis, "GetUserListBinaryRequest");
        RegisterMessage<GetUserListBinaryResponse, GetUserListBinaryResponse2>(kServis, "GetUserListBinaryResponse");
        RegisterMessage<CheckUserRequest, CheckUserRequest2>(kServis, "CheckUserRequest");
        RegisterMessage<CheckUserResponse, CheckUserResponse2>(kServis, "CheckUserResponse");
        RegisterMessage<GetInvoiceStatusRequest, GetInvoiceStatusRequest2>(kServis, "GetInvoiceStatusRequest");
        RegisterMessage<GetInvoiceStatusResponse, GetInvoiceStatusResponse2>(kServis, "GetInvoiceStatusResponse");
        RegisterMessage<GetInvoiceStatusAllRequest, GetInvoiceStatusAllRequest2>(kServis, "GetInvoiceStatusAllRequest");
        RegisterMessage<GetInvoiceStatusAllResponse, GetInvoiceStatusAllResponse2>(kServis, "GetInvoiceStatusAllResponse");
        RegisterMessage<PrepareInvoiceResponseRequest, PrepareInvoiceResponseRequest2>(kServis, "PrepareInvoiceResponseRequest");
        RegisterMessage<PrepareInvoiceResponseResponse, PrepareInvoiceResponseResponse2>(kServis, "PrepareInvoiceResponseResponse");
        RegisterMessage<SendInvoiceResponseRequest, SendInvoiceResponseRequest2>(kServis, "SendInvoiceResponseRequest");
        RegisterMessage<SendInvoiceResponseResponse, SendInvoiceResponseResponse2>(kServis, "SendInvoiceResponseResponse");
        RegisterMessage<SendInvoiceResponseWithServerSignRequest, SendInvoiceResponseWithServerSignRequest2>(kServis, "SendInvoiceResponseWithServerSignRequest");
        RegisterMessage<SendInvoiceResponseWithServerSignResponse, SendInvoiceResponseWithServerSignResponse2>(kServis, "SendInvoiceResponseWithServerSignResponse");
        RegisterMessage<GetEnvelopeRequest, GetEnvelopeRequest2>(kServis, "GetEnvelopeRequest");
        RegisterMessage<GetEnvelopeResponse, GetEnvelopeResponse2>(kServis, "GetEnvelopeResponse");
        RegisterMessage<MarkEnvelopeRequest, MarkEnvelopeRequest2>(kServis, "MarkEnvelopeRequest");
        RegisterMessage<MarkEnvelopeResponse, MarkEnvelopeResponse2>(kServis, "MarkEnvelopeResponse");
        RegisterMessage<GetEnvelopeStatusRequest, GetEnvelopeStatusRequest2>(kServis, "GetEnvelopeStatusRequest");
        RegisterMessage<GetEnvelopeStatusResponse, GetEnvelopeStatusResponse2>(kServis, "GetEnvelopeStatusResponse");
        RegisterMessage<GetInvoiceWithTypeRequest, GetInvoiceWithTypeRequest2>(kServis, "GetInvoiceWithTypeRequest");
        RegisterMessage<GetInvoiceWithTypeResponse, GetInvoiceWithTypeResponse2>(kServis, "GetInvoiceWithTypeResponse");
        RegisterMessage<GetInvoiceCountRequest, GetInvoiceCountRequest2>(kServis, "GetInvoiceCountRequest");
        RegisterMessage<GetInvoiceCountResponse, GetInvoiceCountResponse2>(kServis, "GetInvoiceCountResponse");
        RegisterMessage<CancelDraftInvoiceRequest, CancelDraftInvoiceRequest2>(kServis, "CancelDraftInvoiceRequest");
        RegisterMessage<CancelDraftInvoiceResponse, CancelDraftInvoiceResponse2>(kServis, "CancelDraftInvoiceResponse");

        // members under the element names
        r.registerMemberName(ATTRIBUTESTYPE::staticType(), "NAME_", "NAME");
        r.registerMemberName(ELEMENT::staticType(), "NAME_", "NAME");
        r.registerMemberName(HEADER::staticType(), "TO_", "TO");
        // The renaming holds for one type at a time, so HEADER2 needs its own entry for TO_
        // although HEADER has one already.
        r.registerMemberName(HEADER2::staticType(), "TO_", "TO");
        r.registerMemberName(HEADER2::staticType(), "TYPE_", "TYPE");
        r.registerMemberName(INVOICE_SEARCH_KEY::staticType(), "TO_", "TO");
        r.registerMemberName(INVOICE_SEARCH_KEY2::staticType(), "TO_", "TO");
        r.registerMemberName(INVOICE_SEARCH_KEY2::staticType(), "TYPE_", "TYPE");
        r.registerMemberName(ENVELOPE_SEARCH_KEY::staticType(), "TYPE_", "TYPE");
        r.registerMemberName(GIBUSER::staticType(), "TYPE_", "TYPE");
        r.registerMemberName(GIBUSER::staticType(), "UNIT_", "UNIT");
        r.registerMemberName(USERCONTENT::staticType(), "TYPE_", "TYPE");

        // arrays
        auto arr = [&r](const char* name, const soap::TypeInfo* item, soap::Type t, const QString& role, const char* xml = nullptr) {
            // The first name also serves as the XML name unless xml is given: "Array_Of_INVOICE"
            // stands for both, while "Array_Of_ENVELOPE2" becomes "Array_Of_ENVELOPE" in XML.
            r.registerArray({QString::fromLatin1(name), item, t, role, QByteArray(xml ? xml : name)});
        };
        arr("Array_Of_ATTRIBUTESTYPE", &ATTRIBUTESTYPE::staticType(), soap::Type::Record, kOrtak);
        arr("Array_Of_base64Binary", &base64Binary::staticType(), soap::Type::Record, kXmlMime);
        // Strings have no record description, so the item pointer is null and soap::Type::String
        // alone says what the elements are.
        arr("Array_Of_string", nullptr, soap::Type::String, kXsd);
        arr("Array_Of_token", nullptr, soap::Type::String, kXsd);
        arr("Array_Of_INVOICE", &INVOICE::staticType(), soap::Type::Record, kServis);
        arr("Array_Of_GIBUSER", &GIBUSER::staticType(), soap::Type::Record, kServis);
        arr("Array_Of_ENVELOPE2", &ENVELOPE2::staticType(), soap::Type::Record, kServis, "Array_Of_ENVELOPE");
        arr("Array_Of_ENVELOPE3", &ENVELOPE3::staticType(), soap::Type::Record, kServis, "Array_Of_ENVELOPE");
        arr("Array_Of_APPRESPONSE", &APPRESPONSE::staticType(), soap::Type::Record, kServis);
        // The element type is INVOICE_STATUS2, as in the list of GetInvoiceStatusAllResponse,
        // although the array's name has no 2.
        arr("Array_Of_INVOICE_STATUS", &INVOICE_STATUS2::staticType(), soap::Type::Record, kServis);
        arr("Array_Of_USERCONTENT", &USERCONTENT::staticType(), soap::Type::Record, kServis);

        soap::Port p;
        // The same constant goes to MakePort in GetEFaturaOIBPort(), which keeps the registered
        // name and the requested name equal.
        p.name = QString::fromLatin1(kPortName);
        p.nsRole = kServis;
        p.version = soap::Version::Soap11;
        const soap::TypeInfo* f = &RequestFault::staticType();
// Builds an entry from the operation's name alone: IZ_OP(Login) becomes LiteralOperation("Login",
// LoginRequest2::staticType(), LoginResponse2::staticType(), f). It fits only where both message
// types follow that naming pattern, which getAppRespRequest and getAppRespResponse do not.
#define IZ_OP(N) LiteralOperation(#N, N##Request2::staticType(), N##Response2::staticType(), f)
        // The operation names have to equal the strings that the methods of EFaturaOIBPort pass to
        // Call. A new operation therefore needs an entry here, a method there and its messages
        // registered above.
        p.operations = {IZ_OP(Login), IZ_OP(Logout), IZ_OP(LoadInvoice), IZ_OP(SendInvoice), IZ_OP(GetInvoice),
                        IZ_OP(MarkInvoice), IZ_OP(GetUserList), IZ_OP(GetUserListBinary), IZ_OP(CheckUser),
                        IZ_OP(GetInvoiceStatus), IZ_OP(GetInvoiceStatusAll),
                        LiteralOperation("PrepareInvoiceResponse", PrepareInvoiceResponseRequest2::staticType(),
                                         PrepareInvoiceResponseResponse2::staticType(), f),
                        LiteralOperation("SendInvoiceResponse", SendInvoiceResponseRequest2::staticType(),
                                         SendInvoiceResponseResponse2::staticType(), f),
                        IZ_OP(SendInvoiceResponseWithServerSign), IZ_OP(GetEnvelope), IZ_OP(MarkEnvelope),
                        IZ_OP(GetEnvelopeStatus),
                        LiteralOperation("getApplicationResponse", getAppRespRequest::staticType(),
                                         getAppRespResponse::staticType(), f),
                        IZ_OP(GetInvoiceWithType), IZ_OP(GetInvoiceCount), IZ_OP(CancelDraftInvoice)};
#undef IZ_OP
        // Comes last, when the message and fault types that its operations point to have been
        // registered.
        r.registerPort(p);
    });
}

std::unique_ptr<EFaturaOIBPort> GetEFaturaOIBPort(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    // Has to precede MakePort, so that the port and its types are in the registry when the port is
    // made. After the first successful run it costs only the check of the flag.
    Register();
    return MakePort<EFaturaOIBPort>(kPortName, ST_EFatura, QStringLiteral("/EFaturaOIB"), QStringLiteral("EFaturaOIB"),
                                    QStringLiteral("EFaturaOIBPort"), UseWSDL, Addr, HTTPRIO);
}

} // namespace izibiz::efatura
