#include "edocument/integrators/super/AutServis_SUPER.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <mutex>

namespace AutServis_SUPER {

IAuthServicePortType::IAuthServicePortType(soap::Client* Rio) {
    if (!Rio) {
        Register();
        owned_ = std::make_unique<soap::Client>(QStringLiteral("IAuthServicePortType"));
        Rio = owned_.get();
    }
    rio_ = Rio;
}

std::unique_ptr<AutServis_SUPER::loginResponse> IAuthServicePortType::Login(const AutServis_SUPER::loginRequest& Request) {
    return SuperInvoke<AutServis_SUPER::loginResponse>(*rio_, QStringLiteral("Login"), {soap::Arg(Request)});
}

std::unique_ptr<IAuthServicePortType> GetIAuthServicePortType(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    Register();
    auto port = std::make_unique<IAuthServicePortType>(HTTPRIO);
    BindSuperPort(port->Rio(), UseWSDL, Addr, ST_EAuth, QStringLiteral("/AuthServiceNoNS.svc"), QStringLiteral("AuthService"), QStringLiteral("HttpSoap12"));
    return port;
}

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        soap::Registry& r = soap::Registry::instance();
        r.registerNamespace(QStringLiteral("SUPER.EFatura"), QString());
        r.registerClass<LoginRequestType>(QString(), "LoginRequestType", true);
        r.registerClass<LoginResponseType>(QString(), "LoginResponseType", true);
        r.registerClass<loginRequest>(QString(), "loginRequest", false);
        r.registerClass<loginResponse>(QString(), "loginResponse", false);
        r.registerFault<ServiceFaultType2>(QString(), "ServiceFaultType");
        r.registerClass<ServiceFaultType>(QStringLiteral("SUPER.EFatura"), "ServiceFaultType", false);
        soap::Port p;
        p.name = QStringLiteral("IAuthServicePortType");
        p.version = soap::Version::Soap12;
        p.actionPattern = QStringLiteral("Login");
        p.operations.push_back(SuperOperation(QStringLiteral("Login"), QString(), {soap::Param{"loginRequest", soap::ParamKind::Body, &loginRequest::staticType(), soap::Type::Record, false}},
                                              &loginResponse::staticType(), &ServiceFaultType2::staticType()));
        r.registerPort(p);
    });
}

} // namespace AutServis_SUPER
