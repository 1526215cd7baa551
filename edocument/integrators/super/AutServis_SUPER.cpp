/*
 * Provides the client side of the SOAP login service: a port object that sends the Login request,
 * a factory that binds it to an address, and the registration of its types. Registration must come
 * before a call, so both ways of creating a port see to it.
 */
#include "edocument/integrators/super/AutServis_SUPER.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <mutex>

namespace AutServis_SUPER {

// Without a client the port creates and owns one. A client passed in is only borrowed and must
// outlive the port.
IAuthServicePortType::IAuthServicePortType(soap::Client* Rio) {
    if (!Rio) {
        Register();
        owned_ = std::make_unique<soap::Client>(QStringLiteral("IAuthServicePortType"));
        Rio = owned_.get();
    }
    rio_ = Rio;
}

std::unique_ptr<loginResponse> IAuthServicePortType::Login(
    const loginRequest& Request) {
    return SuperInvoke<AutServis_SUPER::loginResponse>(*rio_, QStringLiteral("Login"),
                           {soap::Arg(Request)});
}

std::unique_ptr<IAuthServicePortType> GetIAuthServicePortType(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    // Needed here because the constructor registers only when it creates its own client, not when
    // HTTPRIO is given.
    Register();
    auto port = std::make_unique<IAuthServicePortType>(HTTPRIO);
    BindSuperPort(port->Rio(), UseWSDL, Addr, ST_EAuth, QStringLiteral("/AuthServiceNoNS.svc"), QStringLiteral("AuthService"), QStringLiteral("HttpSoap12"));
    return port;
}

void Register() {
    static std::once_flag once;
    // Runs once even with several threads; the others wait until it is finished. If it throws, the
    // next call tries again.
    std::call_once(once, [] {
        soap::Registry& r = soap::Registry::instance();
        r.registerNamespace(QStringLiteral("SUPER.EFatura"), QString());
        r.registerClass<LoginRequestType>(QString(), "LoginRequestType", true);
        r.registerClass<LoginResponseType>(QString(), "LoginResponseType", true);
        r.registerClass<loginRequest>(QString(), "loginRequest", false);
        r.registerClass<loginResponse>(QString(), "loginResponse", false);
        // The C++ name differs from the registered one because a second class below is registered
        // under the same name, in the SUPER.EFatura namespace.
        r.registerFault<ServiceFaultType2>(QString(), "ServiceFaultType");
        r.registerClass<ServiceFaultType>(QStringLiteral("SUPER.EFatura"), "ServiceFaultType", false);
        soap::Port p;
        p.name = QStringLiteral("IAuthServicePortType");
        p.version = soap::Version::Soap12;
        p.actionPattern = QStringLiteral("Login");
        // The parameter keeps the address of t, so it must be given a type description that lives
        // as long as the registry.
        const auto body = [](const char* name, const soap::TypeInfo& t) {
            return soap::Param{name, soap::ParamKind::Body, &t, soap::Type::Record, false};
        };
        const soap::TypeInfo* fault = &ServiceFaultType2::staticType();
        p.operations.push_back(SuperOperation(QStringLiteral("Login"), QString(),
                                              {body("loginRequest", loginRequest::staticType())},
                                              &loginResponse::staticType(), fault));
        r.registerPort(p);
    });
}

} // namespace AutServis_SUPER
