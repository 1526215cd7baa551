#pragma once
// The SUPER authentication service: the login and its messages.
#include "platform/soap/Client.h"
#include "platform/soap/Types.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace AutServis_SUPER {


struct LoginRequestType : soap::Remotable {
    soap::Opt<QString> CustomerIdentity;
    soap::Opt<QString> EMail;
    soap::Opt<QString> Password;
    SOAP_TYPE(LoginRequestType, soap::Remotable,
              soap::m(&LoginRequestType::CustomerIdentity, "CustomerIdentity"),
              soap::m(&LoginRequestType::EMail, "EMail"),
              soap::m(&LoginRequestType::Password, "Password"))
};
struct LoginResponseType : soap::Remotable {
    soap::Opt<QString> accessToken;
    SOAP_TYPE(LoginResponseType, soap::Remotable,
              soap::m(&LoginResponseType::accessToken, "accessToken"))
};
struct loginRequest : LoginRequestType { SOAP_TYPE(loginRequest, LoginRequestType) };
struct loginResponse : LoginResponseType { SOAP_TYPE(loginResponse, LoginResponseType) };
// The fault the service raises.
struct ServiceFaultType2 : TSuperServiceFault { SOAP_TYPE(ServiceFaultType2, TSuperServiceFault) };
// The same detail as a record.
struct ServiceFaultType : TSuperServiceFault { SOAP_TYPE(ServiceFaultType, TSuperServiceFault) };

// What a fault with the service's detail raises.
using ServiceFault = soap::FaultOf<ServiceFaultType2>;

// The port: one call per operation, in slot order; the caller owns request and answer.
class IAuthServicePortType {
public:
    // On the given client, or on one of its own.
    explicit IAuthServicePortType(soap::Client* Rio);
    soap::Client& Rio() { return *rio_; }
    std::unique_ptr<AutServis_SUPER::loginResponse> Login(const AutServis_SUPER::loginRequest& Request);

private:
    std::unique_ptr<soap::Client> owned_;
    soap::Client* rio_;
};

// WSDL mode: Addr is the service description (its default: the host
// setting and "/AuthServiceNoNS.svc?singleWsdl"), else the endpoint itself.
std::unique_ptr<IAuthServicePortType> GetIAuthServicePortType(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO);

// Registers the port and every type with the SOAP runtime; once per process.
void Register();

} // namespace AutServis_SUPER
