#pragma once
// What every SUPER client shares: the rewrite of its messages before they go
// out, the session rule for the services' faults, the copies of its traffic,
// the document files it writes, and the small pieces its service modules are
// made of.
#include "platform/soap/Client.h"
#include "platform/soap/Fault.h"
#include "platform/soap/Types.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// Registers the port and types of every SUPER service module; once.
void RegisterSuperServices();

// "e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır."
QString SuperConnectMessage();

// The Connect and DisConnect handlers the session rule calls.
using TConEvent = std::function<bool(bool aShowError)>;
using TDisEvent = std::function<void()>;

// Rewrites a SOAP message in place: the token element without its envelope
// prefix, no "xsd:" element prefixes, the first default-namespace
// declaration of a "urn:" value cut out (a CR LF in its place), every line
// ended by CR LF, UTF-8 without byte-order mark.
void FixSuperAuthTokenRequest(QByteArray& Stream);

// The members of every SUPER service's fault detail.
struct TSuperServiceFault : soap::Remotable {
    soap::Opt<QString> code;
    soap::Opt<int> errorCode;
    soap::Opt<QString> msg;
    soap::Opt<QString> traceId;
    SOAP_TYPE(TSuperServiceFault, soap::Remotable, soap::m(&TSuperServiceFault::code, "code", soap::Unqualified),
              soap::m(&TSuperServiceFault::errorCode, "errorCode", soap::Unqualified),
              soap::m(&TSuperServiceFault::msg, "msg", soap::Unqualified),
              soap::m(&TSuperServiceFault::traceId, "traceId", soap::Unqualified))
};

// The two members of a service fault the session rule reads.
struct TSuperFault {
    int errorCode = 0;
    QString msg;
};
template <class Detail>
TSuperFault SuperFaultOf(const Detail& d) {
    return {d.errorCode.value_or(0), d.msg.value_or(QString())};
}

// True: the session had expired, DisConnect and Connect(true) ran, and the
// caller repeats its call. False: no fault, or a fault without a message
// (the call gives no result). A fault with a message raises it.
bool CheckSuperSession(const TSuperFault* AFault, const TDisEvent& ADisConnect, const TConEvent& AConnect);

// How many times a call is repeated after an expired session.
inline constexpr int kSuperSessionRepeats = 1;

// Runs Call, applying the session rule to the module's fault (FaultT, a
// soap::FaultOf<detail>): a repeat after a re-login, at most
// kSuperSessionRepeats times; the last repeat's session fault counts as an
// ordinary one. Returns the call's result, or Empty when the fault gives none.
template <class FaultT, class Call, class R = std::invoke_result_t<Call>>
R WithSuperSession(const TDisEvent& ADisConnect, const TConEvent& AConnect, Call&& ACall, R Empty = R()) {
    for (int attempt = 0;; ++attempt) {
        try {
            return ACall();
        } catch (const FaultT& f) {
            const TSuperFault info = SuperFaultOf(f.object());
            if (attempt >= kSuperSessionRepeats) {
                if (!info.msg.trimmed().isEmpty()) throw soap::Error(info.msg);
                return Empty;
            }
            if (!CheckSuperSession(&info, ADisConnect, AConnect)) return Empty;
        }
    }
}

// The elements masked in every copy of SUPER traffic.
QStringList SuperSecretElements();
// Keeps the message (masked) in Kept and writes it to the temporary folder.
void SaveSuperCopy(const QString& FileName, const QByteArray& Message, QString* Kept);

// Writes a document's bytes over FileName only once they are all on disk (a
// sibling temporary file renamed over it). No bytes: the file stays as it
// was and "Belge içeriği boş döndü." is raised.
void WriteSuperDocument(const QByteArray& Bytes, const QString& FileName);

// ---- pieces of the service modules ----

// A literal operation taking the token as the header element AuthToken.
soap::Operation SuperOperation(const QString& Name, const QString& Action, std::vector<soap::Param> Params,
                               const soap::TypeInfo* Response, const soap::TypeInfo* Fault);
// Binds a client: in WSDL mode to Addr (or the host setting of Kind with
// Path and "?singleWsdl") and the service and port names, else to Addr (or
// host and Path) as the endpoint. Raises for a missing host or an unsafe address.
void BindSuperPort(soap::Client& Rio, bool UseWSDL, const QString& Addr, int Kind, const QString& Path,
                   const QString& Service, const QString& Port);

template <class R>
std::unique_ptr<R> SuperInvoke(soap::Client& Rio, const QString& Operation, const std::vector<soap::Arg>& Args) {
    soap::Reply r = Rio.invoke(Operation, Args);
    if (!r.object) return nullptr;
    if (!r.object->soapType().derivesFrom(&R::staticType()))
        throw soap::Error(QStringLiteral("Servisin yanıtı beklenen türde değil: ") + Operation);
    return std::unique_ptr<R>(static_cast<R*>(r.object.release()));
}
