#pragma once
// The SOAP client: one port of the registry, reached at a URL or at the
// address that a WSDL names for a service and port. Calls block on the
// caller's thread over the program's HTTP layer. Only https addresses are
// called, plain http only on the loopback interface.
#include "platform/soap/Registry.h"
#include "platform/xml/Dom.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace soap {

// One parameter of a call: a message object or a scalar's text.
struct Arg {
    Arg(const Remotable& o) : object(&o) {} // NOLINT
    Arg(const QString& t) : text(t) {}      // NOLINT
    Arg(const char* t) : text(QString::fromUtf8(t)) {} // NOLINT
    Arg(int v) : text(QString::number(v)) {} // NOLINT
    Arg(bool v) : text(v ? QStringLiteral("true") : QStringLiteral("false")) {} // NOLINT
    const Remotable* object = nullptr;
    QString text;
};

struct Reply {
    std::unique_ptr<Remotable> object;  // a literal answer, or the first result object
    struct Value {
        QByteArray name;
        std::unique_ptr<Remotable> object;
        QString text;
        bool present = false;
    };
    std::vector<Value> results;         // a wrapped answer's results, in the operation's order
    std::vector<std::unique_ptr<Remotable>> headers; // answer headers of registered classes
    const Value* result(const QByteArray& name) const;
};

class Client {
public:
    explicit Client(const QString& portName);
    explicit Client(const Port& port);

    // URL mode.
    void setUrl(const QString& url);
    // WSDL mode: the address and SOAP version of service/port come from the
    // WSDL (a file or a URL), read at the first call of the process.
    void setWsdl(const QString& location, const QString& service, const QString& port);
    QString url() const { return url_; }
    // A namespace role's URI; the registry's default when not set.
    void setNamespace(const QString& role, const QString& uri);
    QString namespaceUri(const QString& role) const;

    // Milliseconds; 0: the transport's default (60 s without a byte).
    int connectTimeout = 0;
    int sendTimeout = 0;
    int receiveTimeout = 0;

    // Both get the message bytes and may replace them; the replaced answer
    // is the one read.
    std::function<void(const QString& operation, QByteArray& request)> beforeExecute;
    std::function<void(const QString& operation, QByteArray& response)> afterExecute;

    // Header blocks of every request (not owned).
    void addHeader(const Header* h);
    void clearHeaders();

    // Calls the operation with its parameters in order. Raises Fault (or
    // FaultOf<T> for a registered detail class), TransportError, or Error
    // for an unsafe address, an unreadable WSDL or answer.
    Reply invoke(const QString& operation, const std::vector<Arg>& args);
    // A literal call: one request object, the answer's object.
    template <class R>
    std::unique_ptr<R> call(const QString& operation, const Remotable& request) {
        Reply r = invoke(operation, {Arg(request)});
        if (!r.object) return nullptr;
        if (!r.object->soapType().derivesFrom(&R::staticType()))
            throw Error(QStringLiteral("Servisin yanıtı beklenen türde değil: ") + operation);
        return std::unique_ptr<R>(static_cast<R*>(r.object.release()));
    }

    const QByteArray& lastRequest() const { return lastRequest_; }
    const QByteArray& lastResponse() const { return lastResponse_; }
    const Port& port() const { return *port_; }
    Version version() const { return version_; }

    // The envelope of a call, without sending it.
    QByteArray buildRequest(const Operation& op, const std::vector<Arg>& args) const;
    // Reads an answer envelope; raises the faults as invoke does.
    Reply readResponse(const Operation& op, const QByteArray& body, int httpStatus) const;

private:
    void resolve();
    const Port* port_ = nullptr;
    QString url_;
    QString wsdl_, service_, portName_;
    bool resolved_ = false;
    Version version_ = Version::Soap11;
    QMap<QString, QString> namespaces_;
    std::vector<const Header*> headers_;
    QByteArray lastRequest_, lastResponse_;
};

// "Güvensiz servis adresi: <adres>" unless the address is https, or http on
// the loopback interface; an empty address is refused as well.
void checkAddress(const QString& url);
bool isSafeAddress(const QString& url);

// Reads the address and SOAP version of service/port from a WSDL's text;
// false when the WSDL names none.
bool wsdlAddress(const xml::Document& wsdl, const QString& service, const QString& port, QString* address,
                 Version* version);

} // namespace soap
