#include "edocument/integrators/izibiz/EFaturaServis_IZIBIZ.h"

#include <mutex>

namespace izibiz::efatura {

std::unique_ptr<REQUEST_HEADERType> REQUEST_HEADERType::Clone() const {
    auto h = std::make_unique<REQUEST_HEADERType>();
    h->SESSION_ID = SESSION_ID;
    h->CLIENT_TXN_ID = CLIENT_TXN_ID;
    h->INTL_TXN_ID = INTL_TXN_ID;
    h->INTL_PARENT_TXN_ID = INTL_PARENT_TXN_ID;
    h->ACTION_DATE = ACTION_DATE;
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
    for (const auto& a : ATTRIBUTES) {
        h->ATTRIBUTES.push_back(std::make_unique<ATTRIBUTESTYPE>());
        h->ATTRIBUTES.back()->NAME_ = a->NAME_;
    }
    return h;
}

namespace {
template <class T>
void cls(const QString& role, const char* xml = nullptr, bool literal = false) {
    RegisterType<T>(role, xml, literal);
}
template <class T, class T2>
void msg(const char* xml) {
    RegisterMessage<T, T2>(kServis, xml);
}
} // namespace

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterNamespaces();
        soap::Registry& r = soap::Registry::instance();
        r.registerEnum<FLAG_VALUE>(QStringLiteral("FLAG_VALUE"), {QStringLiteral("Y"), QStringLiteral("N")});
        r.registerEnum<USERTYPE>(QStringLiteral("USERTYPE"),
                                 {"USER", "ARCHIVE", "EARCHIVE", "EARCHIVE_ARCHIVE", "EDESPATCH", "EDESPATCH_ARCHIVE",
                                  "SERBEST_MESLEK", "MUSTAHSIL", "CHANGECUSTOMER", "ZREPORT"});
        r.registerEnum<SIGNTYPE>(QStringLiteral("SIGNTYPE"),
                                 {"HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR"});
        r.registerEnum<USERCONTENTTYPE>(QStringLiteral("USERCONTENTTYPE"), {"PROCESSUSER", "CANCELUSER"});
        r.registerEnum<DATE_TYPE>(QStringLiteral("DATE_TYPE"), {"ISSUE", "CREATE"});
        r.registerEnum<TYPE_>(QStringLiteral("TYPE"), {"CSV", "XML"});

        // records
        cls<CHANGE_INFOType>(kOrtak);
        cls<ATTRIBUTESTYPE>(kOrtak);
        cls<AmountType>(kOrtak);
        cls<REQUEST>(kVarlik);
        cls<REQUEST_HEADERType>(kVarlik);
        cls<REQUEST_ERRORType>(kVarlik);
        cls<REQUEST_RETURNType>(kVarlik);
        cls<base64Binary>(kXmlMime);
        cls<hexBinary>(kXmlMime);
        r.registerFault<RequestFault>(kServis, "RequestFault");
        cls<INVOICE>(kServis);
        cls<HEADER>(kServis);
        cls<SENDER>(kServis);
        cls<RECEIVER>(kServis);
        cls<MARK>(kServis);
        cls<INVOICE_SEARCH_KEY>(kServis);
        cls<INVOICE_SEARCH_KEY2>(kServis, "INVOICE_SEARCH_KEY");
        cls<INVOICE_STATUS>(kServis);
        cls<INVOICE_STATUS2>(kServis, "INVOICE_STATUS");
        cls<GIBUSER>(kServis);
        cls<HEADER2>(kServis, "HEADER");
        cls<ENVELOPE>(kServis);
        cls<ENVELOPE2>(kServis, "ENVELOPE");
        cls<ENVELOPE3>(kServis, "ENVELOPE");
        cls<ENVELOPE_SEARCH_KEY>(kServis);
        cls<ELEMENT>(kServis);
        cls<MARK2>(kServis, "MARK");
        cls<APPRESPONSE>(kServis);
        cls<USERCONTENT>(kServis);
        cls<UserRequest>(kServis);
        cls<PrepareProcessUserRequest>(kServis);
        cls<PrepareCancelUserRequest>(kServis);
        cls<ProcessUserRequest>(kServis);
        cls<CancelUserRequest>(kServis);
        cls<ProcessUserResponse>(kServis);
        cls<CancelUserResponse>(kServis);
        cls<getAppRespRequestType>(kGIB);
        cls<getAppRespResponseType>(kGIB);
        cls<getAppRespRequest>(kGIB, nullptr, true);
        cls<getAppRespResponse>(kGIB, nullptr, true);

        msg<LoginRequest, LoginRequest2>("LoginRequest");
        msg<LoginResponse, LoginResponse2>("LoginResponse");
        msg<LogoutRequest, LogoutRequest2>("LogoutRequest");
        msg<LogoutResponse, LogoutResponse2>("LogoutResponse");
        msg<LoadInvoiceRequest, LoadInvoiceRequest2>("LoadInvoiceRequest");
        msg<LoadInvoiceResponse, LoadInvoiceResponse2>("LoadInvoiceResponse");
        msg<SendInvoiceRequest, SendInvoiceRequest2>("SendInvoiceRequest");
        msg<SendInvoiceResponse, SendInvoiceResponse2>("SendInvoiceResponse");
        msg<GetInvoiceRequest, GetInvoiceRequest2>("GetInvoiceRequest");
        msg<GetInvoiceResponse, GetInvoiceResponse2>("GetInvoiceResponse");
        msg<MarkInvoiceRequest, MarkInvoiceRequest2>("MarkInvoiceRequest");
        msg<MarkInvoiceResponse, MarkInvoiceResponse2>("MarkInvoiceResponse");
        msg<GetUserListRequest, GetUserListRequest2>("GetUserListRequest");
        msg<GetUserListResponse, GetUserListResponse2>("GetUserListResponse");
        msg<GetUserListBinaryRequest, GetUserListBinaryRequest2>("GetUserListBinaryRequest");
        msg<GetUserListBinaryResponse, GetUserListBinaryResponse2>("GetUserListBinaryResponse");
        msg<CheckUserRequest, CheckUserRequest2>("CheckUserRequest");
        msg<CheckUserResponse, CheckUserResponse2>("CheckUserResponse");
        msg<GetInvoiceStatusRequest, GetInvoiceStatusRequest2>("GetInvoiceStatusRequest");
        msg<GetInvoiceStatusResponse, GetInvoiceStatusResponse2>("GetInvoiceStatusResponse");
        msg<GetInvoiceStatusAllRequest, GetInvoiceStatusAllRequest2>("GetInvoiceStatusAllRequest");
        msg<GetInvoiceStatusAllResponse, GetInvoiceStatusAllResponse2>("GetInvoiceStatusAllResponse");
        msg<PrepareInvoiceResponseRequest, PrepareInvoiceResponseRequest2>("PrepareInvoiceResponseRequest");
        msg<PrepareInvoiceResponseResponse, PrepareInvoiceResponseResponse2>("PrepareInvoiceResponseResponse");
        msg<SendInvoiceResponseRequest, SendInvoiceResponseRequest2>("SendInvoiceResponseRequest");
        msg<SendInvoiceResponseResponse, SendInvoiceResponseResponse2>("SendInvoiceResponseResponse");
        msg<SendInvoiceResponseWithServerSignRequest, SendInvoiceResponseWithServerSignRequest2>("SendInvoiceResponseWithServerSignRequest");
        msg<SendInvoiceResponseWithServerSignResponse, SendInvoiceResponseWithServerSignResponse2>("SendInvoiceResponseWithServerSignResponse");
        msg<GetEnvelopeRequest, GetEnvelopeRequest2>("GetEnvelopeRequest");
        msg<GetEnvelopeResponse, GetEnvelopeResponse2>("GetEnvelopeResponse");
        msg<MarkEnvelopeRequest, MarkEnvelopeRequest2>("MarkEnvelopeRequest");
        msg<MarkEnvelopeResponse, MarkEnvelopeResponse2>("MarkEnvelopeResponse");
        msg<GetEnvelopeStatusRequest, GetEnvelopeStatusRequest2>("GetEnvelopeStatusRequest");
        msg<GetEnvelopeStatusResponse, GetEnvelopeStatusResponse2>("GetEnvelopeStatusResponse");
        msg<GetInvoiceWithTypeRequest, GetInvoiceWithTypeRequest2>("GetInvoiceWithTypeRequest");
        msg<GetInvoiceWithTypeResponse, GetInvoiceWithTypeResponse2>("GetInvoiceWithTypeResponse");
        msg<GetInvoiceCountRequest, GetInvoiceCountRequest2>("GetInvoiceCountRequest");
        msg<GetInvoiceCountResponse, GetInvoiceCountResponse2>("GetInvoiceCountResponse");
        msg<CancelDraftInvoiceRequest, CancelDraftInvoiceRequest2>("CancelDraftInvoiceRequest");
        msg<CancelDraftInvoiceResponse, CancelDraftInvoiceResponse2>("CancelDraftInvoiceResponse");

        // members under the element names
        r.registerMemberName(ATTRIBUTESTYPE::staticType(), "NAME_", "NAME");
        r.registerMemberName(ELEMENT::staticType(), "NAME_", "NAME");
        r.registerMemberName(HEADER::staticType(), "TO_", "TO");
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
        auto arr = [&r](const char* name, const soap::TypeInfo* item, soap::Type t, const QString& role) {
            r.registerArray({QString::fromLatin1(name), item, t, role, QByteArray(name)});
        };
        arr("Array_Of_ATTRIBUTESTYPE", &ATTRIBUTESTYPE::staticType(), soap::Type::Record, kOrtak);
        arr("Array_Of_base64Binary", &base64Binary::staticType(), soap::Type::Record, kXmlMime);
        arr("Array_Of_string", nullptr, soap::Type::String, kXsd);
        arr("Array_Of_token", nullptr, soap::Type::String, kXsd);
        arr("Array_Of_INVOICE", &INVOICE::staticType(), soap::Type::Record, kServis);
        arr("Array_Of_GIBUSER", &GIBUSER::staticType(), soap::Type::Record, kServis);
        arr("Array_Of_ENVELOPE", &ENVELOPE2::staticType(), soap::Type::Record, kServis);
        arr("Array_Of_APPRESPONSE", &APPRESPONSE::staticType(), soap::Type::Record, kServis);
        arr("Array_Of_INVOICE_STATUS", &INVOICE_STATUS2::staticType(), soap::Type::Record, kServis);
        arr("Array_Of_USERCONTENT", &USERCONTENT::staticType(), soap::Type::Record, kServis);

        soap::Port p;
        p.name = QString::fromLatin1(kPortName);
        p.nsRole = kServis;
        p.version = soap::Version::Soap11;
        const soap::TypeInfo* f = &RequestFault::staticType();
#define IZ_OP(N) LiteralOperation(#N, N##Request2::staticType(), N##Response2::staticType(), f)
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
        r.registerPort(p);
    });
}

std::unique_ptr<EFaturaOIBPort> GetEFaturaOIBPort(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    Register();
    return MakePort<EFaturaOIBPort>(kPortName, ST_EFatura, QStringLiteral("/EFaturaOIB"), QStringLiteral("EFaturaOIB"),
                                    QStringLiteral("EFaturaOIBPort"), UseWSDL, Addr, HTTPRIO);
}

} // namespace izibiz::efatura
