/*
 * Makes the IZIBIZ authentication service known to the SOAP runtime and creates its port. Register
 * enters the enums, records, message pairs and the port's five operations into the shared
 * registry, and GetAuthenticationServicePort calls it before it builds a port. The names entered
 * here have to agree with the types and operation names in the header.
 */
#include "edocument/integrators/izibiz/AutServis_IZIBIZ.h"

#include <mutex>

namespace izibiz::auth {


// May be called any number of times and from several threads: call_once runs the body once. If the
// body throws, the flag stays open and the next call tries again.
void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        efatura::Register(); // the shared records
        soap::Registry& r = soap::Registry::instance();
        // The texts stand in the same order as the enumerators in the header, so a value added
        // there needs its text at the same position here.
        r.registerEnum<ALIAS_TYPE>(QStringLiteral("ALIAS_TYPE"), {"ALL", "PK", "GB"});
        r.registerEnum<PRODUCT>(QStringLiteral("PRODUCT"), {"EINVOICE", "EARCHIVE", "EDESPATCH", "CREDITNOTE", "RECONCILIATION",
                                                            "CONNECTOR", "ELEDGER", "ELEDGERARCHIVE", "EINVOICEARCHIVE", "ESMM"});
        r.registerEnum<PRODUCT_DETAIL_FLAG>(QStringLiteral("PRODUCT_DETAIL_FLAG"), {"Y", "N"});
        r.registerEnum<AUTHORIZED>(QStringLiteral("AUTHORIZED"), {"Y", "N"});
        RegisterType<GIBUSER>(kServis);
        RegisterMessage<GetGibUserListRequest, GetGibUserListRequest2>(kServis, "GetGibUserListRequest");
        RegisterMessage<GetGibUserListResponse, GetGibUserListResponse2>(kServis, "GetGibUserListResponse");
        RegisterMessage<LogoutRequest, LogoutRequest2>(kServis, "LogoutRequest");
        RegisterMessage<LogoutResponse, LogoutResponse2>(kServis, "LogoutResponse");
        RegisterMessage<GetUserAuthorizationRequest, GetUserAuthorizationRequest2>(kServis, "GetUserAuthorizationRequest");
        RegisterMessage<GetUserAuthorizationResponse, GetUserAuthorizationResponse2>(kServis, "GetUserAuthorizationResponse");
        RegisterMessage<CheckUserRequest, CheckUserRequest2>(kServis, "CheckUserRequest");
        RegisterMessage<CheckUserResponse, CheckUserResponse2>(kServis, "CheckUserResponse");
        RegisterMessage<LoginRequest, LoginRequest2>(kServis, "LoginRequest");
        RegisterMessage<LoginResponse, LoginResponse2>(kServis, "LoginResponse");
        // These members carry a trailing underscore in C++; the calls map them to the names
        // without it.
        r.registerMemberName(GIBUSER::staticType(), "TYPE_", "TYPE");
        r.registerMemberName(GIBUSER::staticType(), "UNIT_", "UNIT");
        r.registerMemberName(GetGibUserListRequest::staticType(), "TYPE_", "TYPE");
        r.registerMemberName(GetGibUserListRequest::staticType(), "ALIAS_TYPE_", "ALIAS_TYPE");
        r.registerArray({QStringLiteral("PRODUCT_LIST"), nullptr, soap::Type::Enum, kServis, "PRODUCT_LIST"});
        soap::Port p;
        p.name = QString::fromLatin1(kPortName);
        p.nsRole = kServis;
        const soap::TypeInfo* f = &RequestFault::staticType();
// IZ_OP(Login) expands to LiteralOperation("Login", LoginRequest2::staticType(),
// LoginResponse2::staticType(), f). One short name thus fixes the operation and both message
// types, and all five share the fault type RequestFault.
#define IZ_OP(N) LiteralOperation(#N, N##Request2::staticType(), N##Response2::staticType(), f)
        p.operations = {IZ_OP(Logout), IZ_OP(CheckUser), IZ_OP(GetUserAuthorization), IZ_OP(GetGibUserList), IZ_OP(Login)};
#undef IZ_OP
        r.registerPort(p);
    });
}

// HTTPRIO is passed on as a plain pointer, and Addr and UseWSDL go unchanged to MakePort.
std::unique_ptr<AuthenticationServicePort> GetAuthenticationServicePort(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    Register();
    return MakePort<AuthenticationServicePort>(kPortName, ST_EAuth, QStringLiteral("/AuthenticationWS"),
                                               QStringLiteral("AuthenticationWS"), QStringLiteral("AuthenticationPort"), UseWSDL, Addr, HTTPRIO);
}

} // namespace izibiz::auth
