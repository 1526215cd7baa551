#pragma once
// What the IZIBIZ service modules and classes share: the namespace roles and
// their defaults, the service addresses (WSDL mode), the proxy base over one
// SOAP client, the copies of requests and answers, and the session rule.
#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/soap/Client.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace izibiz {

// Namespace roles; NS_<name> of the [IZIBIZ] settings changes the integrator's.
inline const QString kServis = QStringLiteral("IZIBIZ.Servis");
inline const QString kOrtak = QStringLiteral("IZIBIZ.Ortak");
inline const QString kVarlik = QStringLiteral("IZIBIZ.Varlik");
inline const QString kArsiv = QStringLiteral("IZIBIZ.Arsiv");
inline const QString kGIB = QStringLiteral("IZIBIZ.GIB");
inline const QString kXmlMime = QStringLiteral("w3.xmlmime");
inline const QString kXsd = QStringLiteral("w3.xsd");
inline const QString kDSig = QStringLiteral("w3.xmldsig");
inline const QString kXAdES = QStringLiteral("etsi.xades132");

void RegisterNamespaces();

// The address of a service: the "IZIBIZ" line of the kind's override file
// as it stands; else Host_<kind> of the settings (a host without a path
// takes DefaultPath); else the published location (Test: the test
// system's). WSDL mode adds "?wsdl" to all but an override.
QString ServiceAddress(int Kind, const QString& DefaultPath, bool Wsdl);

// A port proxy over one SOAP client (owned when the factory made it). In
// WSDL mode the endpoint is read from the WSDL at the first call: the
// service and port given, else the WSDL's only one.
class PortBase {
public:
    PortBase(soap::Client* Rio, std::unique_ptr<soap::Client> Owned);
    virtual ~PortBase();
    void Bind(bool UseWSDL, const QString& Address, const QString& Service, const QString& Port);
    soap::Client& Rio() { return *FRio; }

protected:
    template <class R>
    std::unique_ptr<R> Call(const char* Operation, const soap::Remotable& Request) {
        Resolve();
        return FRio->call<R>(QString::fromLatin1(Operation), Request);
    }

private:
    void Resolve();
    soap::Client* FRio;
    std::unique_ptr<soap::Client> FOwned;
    QString FWsdl, FService, FPort;
    bool FResolved = true;
};

// The endpoint a WSDL names (read from a file or fetched); raises soap::Error.
QString WsdlEndpoint(const QString& Location, const QString& Service, const QString& Port);

// A class under its XML name (default: its own) in a namespace role.
template <class T>
void RegisterType(const QString& Role, const char* Xml = nullptr, bool Literal = false) {
    soap::Registry::instance().registerClass<T>(Role, Xml ? QByteArray(Xml) : QByteArray(), Literal);
}
// A request or response and its "2" element under the parent's name.
template <class T, class T2>
void RegisterMessage(const QString& Role, const char* Xml) {
    RegisterType<T>(Role, Xml, true);
    RegisterType<T2>(Role, Xml, true);
}

// A port factory: Addr, or the kind's default address; Rio, or a client of
// the port's own; the namespace settings applied.
template <class P>
std::unique_ptr<P> MakePort(const char* PortName, int Kind, const QString& DefaultPath, const QString& Service, const QString& Port,
                            bool UseWSDL, const QString& Addr, soap::Client* Rio) {
    const QString address = Addr.isEmpty() ? ServiceAddress(Kind, DefaultPath, UseWSDL) : Addr;
    std::unique_ptr<soap::Client> own;
    if (!Rio) own = NewHTTPRIO(QString::fromLatin1(PortName));
    auto port = std::make_unique<P>(Rio, std::move(own));
    ApplyNamespaceSettings(port->Rio(), IT_IZIBIZ);
    port->Bind(UseWSDL, address, Service, Port);
    return port;
}

// Registers a literal operation: the request and response "2" classes.
soap::Operation LiteralOperation(const char* Name, const soap::TypeInfo& Request, const soap::TypeInfo& Response,
                                 const soap::TypeInfo* Fault);

// ---- copies ----

// Elements never written in the clear into a copy.
QStringList MaskedElements();
// The client's hooks: the request rewritten by Fix (may be empty), kept
// masked in Request / Response and saved under the two names.
void HookCopies(soap::Client& Rio, QString* Request, QString* Response, const QString& RequestFile,
                const QString& ResponseFile, std::function<void(QByteArray&)> Fix = {});

// ---- login handlers and the session rule ----

using TConEvent = std::function<bool(bool aShowError)>;
using TDisEvent = std::function<void()>;

enum class TMukellefType { mtFatura, mtIrsaliye };

// The two fields of an ERROR_TYPE block or a RequestFault that the rule reads.
struct TIzibizError {
    int ERROR_CODE = 0;
    QString ERROR_SHORT_DES;
};
template <class E>
TIzibizError ErrorOf(const E& e) {
    return {int(e.ERROR_CODE), e.ERROR_SHORT_DES};
}

// A refusal the service reported: its short description.
class ServiceError : public soap::Error {
public:
    using soap::Error::Error;
};

// True: DisConnect and Connect(True) were called and the caller repeats.
// An error with a non-blank short description that is no session error
// raises ServiceError; none, or a blank one, gives false.
bool CheckIzibizSession(const TIzibizError* Error, const TDisEvent& DisConnect, const TConEvent& Connect);
// The rule with its bound: an expired session on a call that is already a
// repetition raises its short description.
bool SessionRule(const TIzibizError* Error, const TDisEvent& DisConnect, const TConEvent& Connect, int Attempt);
template <class E>
bool SessionRuleOn(const E* Error, const TDisEvent& DisConnect, const TConEvent& Connect, int Attempt) {
    if (!Error) return SessionRule(nullptr, DisConnect, Connect, Attempt);
    const TIzibizError e = ErrorOf(*Error);
    return SessionRule(&e, DisConnect, Connect, Attempt);
}

// The failed-login message shared by the adapters.
QString ConnectMessage();

} // namespace izibiz
