/*
 * Sends SOAP calls over HTTP and turns the answers into objects or exceptions. invoke() looks up
 * the operation, settles the address through resolve(), checks it, builds the envelope, posts it
 * and hands the answer to readResponse(). The address comes from setUrl() or setWsdl(), the later
 * of them winning, and version_ decides the envelope namespace and HTTP headers of the request.
 * Addresses read from a WSDL are shared by the whole process behind a mutex; the other state
 * belongs to the client object.
 */
#include "platform/soap/Client.h"

#include "platform/net/Http.h"
#include "platform/soap/Wire.h"

#include <QElapsedTimer>
#include <QUrl>
#include <mutex>

namespace soap {

namespace {

// wsdlAddress() tells the SOAP version of a port by which of these two namespaces its address
// element is in.
const char* kWsdlSoap11 = "http://schemas.xmlsoap.org/wsdl/soap/";
const char* kWsdlSoap12 = "http://schemas.xmlsoap.org/wsdl/soap12/";

QByteArray envNs(Version v) { return v == Version::Soap12 ? kSoap12Env : kSoap11Env; }

// The first element child with the local name, or the first element of all.
xml::Node childNamed(const xml::Node& n, const char* localName) {
    // Only local names are compared, so the element's prefix and namespace don't matter.
    for (xml::Node c = n.firstChildElement(); c; c = c.nextSiblingElement())
        if (!localName || c.localNameView() == localName) return c;
    // readResponse() chains lookups, as in Code and then Value, without a check in between; a null
    // node simply travels to the end of the chain.
    return {};
}

// Serialises the children and not the element itself: a detail element holding <a>1</a> gives just
// that inner text.
QString innerXml(const xml::Node& n) {
    QByteArray b;
    for (xml::Node c = n.firstChild(); c; c = c.nextSibling()) b += c.toBytes();
    return QString::fromUtf8(b);
}

} // namespace

// For a wrapped answer, null means that the operation declares no such result; a declared one that
// the answer lacks is found with present false. The pointer goes into results and is valid only as
// long as they are.
const Reply::Value* Reply::result(const QByteArray& name) const {
    for (const Value& v : results)
        if (v.name == name) return &v;
    return nullptr;
}

bool isSafeAddress(const QString& url) {
    const QUrl u(url.trimmed());
    // A relative text such as "service/x" can be a valid QUrl, but it has no host to judge.
    if (!u.isValid() || u.host().isEmpty()) return false;
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    if (u.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QString h = u.host();
    if (h == QLatin1String("::1")) return true;
    const QStringList parts = h.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts[0] != QLatin1String("127")) return false;
    for (const QString& p : parts) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255) return false;
    }
    return true;
}

void checkAddress(const QString& url) {
    if (!isSafeAddress(url)) throw Error(QStringLiteral("Güvensiz servis adresi: ") + url);
}

// Walks service, port and address by local name. The outputs are written only once a SOAP address
// is found, so the caller's values survive when nothing matches.
bool wsdlAddress(const xml::Document& wsdl, const QString& service, const QString& port, QString* address,
                 Version* version) {
    const xml::Node root = wsdl.documentElement();
    for (xml::Node s = root.firstChildElement(); s; s = s.nextSiblingElement()) {
        if (s.localNameView() != "service" || s.attribute(QStringLiteral("name")).toString() != service) continue;
        for (xml::Node p = s.firstChildElement(); p; p = p.nextSiblingElement()) {
            if (p.localNameView() != "port" || p.attribute(QStringLiteral("name")).toString() != port) continue;
            for (xml::Node a = p.firstChildElement(); a; a = a.nextSiblingElement()) {
                if (a.localNameView() != "address") continue;
                // The address's namespace is the binding's; an address of another binding is
                // passed over and the search goes on.
                if (a.namespaceView() == kWsdlSoap11) *version = Version::Soap11;
                else if (a.namespaceView() == kWsdlSoap12) *version = Version::Soap12;
                else continue;
                *address = a.attribute(QStringLiteral("location")).toString();
                // The first SOAP address decides: an empty location ends the search with false,
                // even if another address follows.
                return !address->isEmpty();
            }
        }
    }
    return false;
}

Client::Client(const QString& portName) : port_(Registry::instance().port(portName)) {
    if (!port_) throw Error(QStringLiteral("Kayıtlı olmayan servis: ") + portName);
    version_ = port_->version;
}

// The port is borrowed, not copied, so it has to outlive the client.
Client::Client(const Port& port) : port_(&port), version_(port.version) {}

// Marks the address as resolved, so resolve() returns at once. The version goes back to the port's
// because an earlier WSDL may have changed it.
void Client::setUrl(const QString& url) {
    url_ = url;
    wsdl_.clear();
    resolved_ = true;
    version_ = port_->version;
}

// Only notes where to look; the WSDL is read by the next invoke(), and url() keeps its former
// value until then.
void Client::setWsdl(const QString& location, const QString& service, const QString& port) {
    wsdl_ = location;
    service_ = service;
    portName_ = port;
    resolved_ = false;
}

void Client::setNamespace(const QString& role, const QString& uri) { namespaces_[role] = uri; }

// A URI set on this client wins over the registry's, even when it is empty.
QString Client::namespaceUri(const QString& role) const {
    const auto it = namespaces_.find(role);
    return it != namespaces_.end() ? *it : Registry::instance().defaultNamespace(role);
}

// Only the pointer is kept, so a header must live until clearHeaders() or the last request built.
// Its contents are written anew for each request.
void Client::addHeader(const Header* h) { headers_.push_back(h); }
void Client::clearHeaders() { headers_.clear(); }

namespace {
// What a WSDL names, read once per process for each service and port.
struct WsdlCache {
    std::mutex m;
    QMap<QString, QPair<QString, Version>> found;
};
WsdlCache& wsdlCache() {
    static WsdlCache c;
    return c;
}
} // namespace

// Settles url_ and version_ from the cache or the WSDL. The lock isn't held while the WSDL is
// read, so a slow server doesn't hold up other clients; two of them may then read the same WSDL,
// and the later insert replaces the earlier.
void Client::resolve() {
    if (resolved_) return;
    // The line breaks keep the parts apart: without them service "ab" with port "c" and service
    // "a" with port "bc" would share a key.
    const QString key = wsdl_ + QLatin1Char('\n') + service_ + QLatin1Char('\n') + portName_;
    {
        std::lock_guard<std::mutex> g(wsdlCache().m);
        const auto it = wsdlCache().found.constFind(key);
        if (it != wsdlCache().found.cend()) {
            url_ = it->first;
            version_ = it->second;
            resolved_ = true;
            return;
        }
    }
    const QString failed = QStringLiteral("Servis tanımı okunamadı: ") + wsdl_;
    xml::Document d;
    try {
        const QUrl u(wsdl_);
        const QString scheme = u.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            net::Options o;
            if (connectTimeout > 0) o.connectTimeoutMs = connectTimeout;
            if (receiveTimeout > 0) o.readTimeoutMs = receiveTimeout;
            const net::Response r = net::get(wsdl_, o);
            if (!r.ok) throw Error(failed);
            d = xml::Document::fromBytes(r.body);
        } else {
            // A file: URL is turned into a path; anything else that isn't http or https is taken
            // as a path already.
            d = xml::Document::fromFile(u.isLocalFile() ? u.toLocalFile() : wsdl_);
        }
    } catch (const xml::Error&) {
        throw Error(failed);
    }
    QString address;
    Version v = port_->version;
    if (!wsdlAddress(d, service_, portName_, &address, &v)) throw Error(failed);
    // The fields change only after everything has succeeded. A failure leaves resolved_ false and
    // nothing in the cache, so the next call tries again.
    url_ = address;
    version_ = v;
    resolved_ = true;
    std::lock_guard<std::mutex> g(wsdlCache().m);
    wsdlCache().found.insert(key, {address, v});
}

// One writer produces the header blocks and then the body, each fetched with take().
// declarations() is asked for last, when both parts have been written, because the namespaces are
// declared on the envelope around them.
QByteArray Client::buildRequest(const Operation& op, const std::vector<Arg>& args) const {
    Writer w([this](const QString& role) { return namespaceUri(role); });
    const QString portUri = namespaceUri(port_->nsRole);
    const QByteArray env = envNs(version_);
    // SOAP 1.1 spells this flag as 1, SOAP 1.2 as a boolean.
    const QByteArray mu = version_ == Version::Soap12 ? " SOAP-ENV:mustUnderstand=\"true\"" : " SOAP-ENV:mustUnderstand=\"1\"";
    // The element name is the registered one, else the parameter's, else the C++ class name.
    auto writeClassElement = [&](const Remotable& o, const QByteArray& fallbackName, const QByteArray& extra) {
        const ClassEntry* e = Registry::instance().entry(&o.soapType());
        const QByteArray name = e ? e->xmlName : !fallbackName.isEmpty() ? fallbackName : QByteArray(o.soapType().className);
        w.object(o, name, w.classUri(o.soapType()), extra);
    };
    for (const Header* h : headers_) writeClassElement(*h, {}, h->mustUnderstand ? mu : QByteArray());
    // Parameters and arguments are paired by position, and the shorter list ends the loop. Header
    // parameters are written here and skipped in the body loop, but they still take up their
    // position.
    for (size_t i = 0; i < op.params.size() && i < args.size(); ++i) {
        const Param& p = op.params[i];
        if (p.kind != ParamKind::Header) continue;
        if (args[i].object) writeClassElement(*args[i].object, {}, {});
        else w.scalar(p.name, portUri, args[i].text);
    }
    const QByteArray header = w.take();
    if (!op.literal) w.open(op.name.toUtf8(), portUri);
    for (size_t i = 0; i < op.params.size() && i < args.size(); ++i) {
        const Param& p = op.params[i];
        if (p.kind == ParamKind::Header) continue;
        const Arg& a = args[i];
        // A literal object goes out under its class's registered name, a wrapped one under the
        // parameter's name inside the operation element.
        if (op.literal) {
            if (a.object) writeClassElement(*a.object, p.name, {});
            else w.scalar(p.name, portUri, a.text);
        } else {
            const QString u = p.qualified ? portUri : QString();
            if (a.object) w.object(*a.object, p.name, u);
            else w.scalar(p.name, u, a.text);
        }
    }
    if (!op.literal) w.close(op.name.toUtf8(), portUri);
    const QByteArray body = w.take();
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"" + env +
                     "\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"" + kXsi + '"' + w.declarations() + '>';
    if (!header.isEmpty()) out += "<SOAP-ENV:Header>" + header + "</SOAP-ENV:Header>";
    out += "<SOAP-ENV:Body>" + body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return out;
}

// Checks in a fixed order: envelope, fault, then HTTP status. Faults commonly come with status
// 500, so testing the status first would lose their code and detail. A 500 with a Fault raises
// Fault, a 500 with an HTML page TransportError, and a 200 with that page Error.
Reply Client::readResponse(const Operation& op, const QByteArray& body, int status) const {
    const bool httpOk = status >= 200 && status <= 299;
    const QString httpError = QStringLiteral("Servis hata döndü: HTTP %1 (%2)").arg(status).arg(url_);
    xml::Document d;
    try {
        d = xml::Document::fromBytes(body);
    } catch (const xml::Error& e) {
        if (!httpOk) throw TransportError(httpError, status, false);
        throw Error(QStringLiteral("Servisin yanıtı okunamadı: ") + e.message());
    }
    const xml::Node env = d.documentElement();
    // The answer's own namespace decides how a fault is read, not the version the request was sent
    // in.
    const bool soap12 = env.namespaceView() == kSoap12Env;
    if (env.localNameView() != "Envelope" || (!soap12 && env.namespaceView() != kSoap11Env)) {
        if (!httpOk) throw TransportError(httpError, status, false);
        throw Error(QStringLiteral("Servisin yanıtı bir SOAP zarfı değil."));
    }
    const xml::Node bodyEl = childNamed(env, "Body");
    const xml::Node first = childNamed(bodyEl, nullptr);
    if (first && first.localNameView() == "Fault") {
        QString code, text, actor;
        xml::Node detail;
        if (soap12) {
            code = elementText(childNamed(childNamed(first, "Code"), "Value")).trimmed();
            text = elementText(childNamed(childNamed(first, "Reason"), "Text"));
            actor = elementText(childNamed(first, "Role"));
            detail = childNamed(first, "Detail");
        } else {
            code = elementText(childNamed(first, "faultcode")).trimmed();
            text = elementText(childNamed(first, "faultstring"));
            actor = elementText(childNamed(first, "faultactor"));
            detail = childNamed(first, "detail");
        }
        const Fault f(code, text, detail ? innerXml(detail) : QString(), actor);
        // The detail's first element picks the class by local name. raise throws the typed fault
        // and so ends the loop; without a match the plain one below is thrown.
        if (const xml::Node d0 = childNamed(detail, nullptr)) {
            for (const TypeInfo* t : op.faults) {
                const ClassEntry* e = Registry::instance().entry(t);
                if (e && e->raise && d0.localNameView() == e->xmlName) e->raise(f, read(d0, *t));
            }
        }
        throw f;
    }
    if (!httpOk) throw TransportError(httpError, status, false);
    Reply r;
    for (xml::Node h = childNamed(childNamed(env, "Header"), nullptr); h; h = h.nextSiblingElement())
        for (const TypeInfo* t : op.headers) {
            const ClassEntry* e = Registry::instance().entry(t);
            if (e && h.localNameView() == e->xmlName) r.headers.push_back(read(h, *t));
        }
    // An empty body is no error: the reply then carries headers at most, and results stays empty.
    if (!first) return r;
    if (op.literal) {
        if (op.response) r.object = read(first, *op.response);
        return r;
    }
    // Goes by the declared results, not by the answer's children, so each gets an entry in
    // declared order. The first child of that name counts; a missing or nil one leaves present
    // false.
    for (const Result& res : op.results) {
        Reply::Value v;
        v.name = res.name;
        for (xml::Node c = first.firstChildElement(); c; c = c.nextSiblingElement()) {
            if (c.localNameView() != res.name) continue;
            v.present = !isNil(c);
            if (v.present) {
                if (res.type) v.object = read(c, *res.type);
                else v.text = elementText(c);
            }
            break;
        }
        r.results.push_back(std::move(v));
    }
    return r;
}

Reply Client::invoke(const QString& operation, const std::vector<Arg>& args) {
    const Operation* op = port_->operation(operation);
    if (!op) throw Error(QStringLiteral("Serviste böyle bir işlem yok: ") + operation);
    resolve();
    // Comes after resolve() so that an address taken from a WSDL passes the same check as one set
    // by hand.
    checkAddress(url_);
    QByteArray request = buildRequest(*op, args);
    if (beforeExecute) beforeExecute(operation, request);
    // Stored after the hook has run, so lastRequest() shows the bytes that are sent. The old
    // answer is cleared so that a failed call doesn't leave it behind.
    lastRequest_ = request;
    lastResponse_.clear();
    QString action = port_->actionOf(*op);
    // The namespace is filled in here because this client may have its own URI for the role. With
    // the URI "urn:x", "%namespace%/Get" becomes "urn:x/Get".
    action.replace(QLatin1String("%namespace%"), namespaceUri(port_->nsRole));
    net::Options o;
    o.connectTimeoutMs = connectTimeout > 0 ? connectTimeout : 60000;
    // The longer of the two limits serves both directions: 5000 for sending and 20000 for
    // receiving give 20000.
    const int stall = std::max(sendTimeout, receiveTimeout);
    o.readTimeoutMs = stall > 0 ? stall : 60000;
    o.noCache = false;
    QByteArray contentType;
    // SOAP 1.2 carries the action as a parameter of the content type, SOAP 1.1 in a header of its
    // own, which is sent as a pair of quotes even when the action is empty.
    if (version_ == Version::Soap12) {
        contentType = "application/soap+xml; charset=utf-8";
        if (!action.isEmpty()) contentType += "; action=\"" + action.toUtf8() + '"';
    } else {
        contentType = "text/xml; charset=utf-8";
        o.headers.append({"SOAPAction", '"' + action.toUtf8() + '"'});
    }
    // No byte for the receive (or send) time-out ends the call; curl's own
    // stall check averages over seconds, so the clock is kept here.
    bool stalled = false;
    if (stall > 0) {
        QElapsedTimer quiet;
        quiet.start();
        qint64 seen = -1;
        o.progress = [&](qint64, qint64 now) {
            if (now != seen) {
                seen = now;
                quiet.restart();
            } else if (quiet.elapsed() > stall) {
                stalled = true;
                return false;
            }
            return true;
        };
    }
    const net::Response resp = net::post(url_, request, contentType, o);
    // Tested before the status, since a timed-out call can also have status 0 and would then be
    // reported as a failed connection.
    if (resp.timedOut || stalled)
        throw TransportError(QStringLiteral("Servis zamanında yanıt vermedi: ") + url_, resp.status, true);
    if (resp.status == 0)
        throw TransportError(QStringLiteral("Servise bağlanılamadı: %1 (%2)").arg(url_, resp.error), 0, false);
    QByteArray answer = resp.body;
    // Runs for error statuses too, as those are judged only in readResponse().
    if (afterExecute) afterExecute(operation, answer);
    lastResponse_ = answer;
    return readResponse(*op, answer, resp.status);
}

} // namespace soap
