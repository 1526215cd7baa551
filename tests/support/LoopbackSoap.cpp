/*
 * Stands in for a SOAP service: the constructor hooks a handler into the HTTP server, and that
 * handler serves stored WSDLs, records the other requests and picks an answer by path and body
 * element. Tests script it with writeWsdl, answer or handle, let the client call, then read
 * requests() or last() and check them with isVersion, bodyIs and fitsWsdl. The handler runs on the
 * server's thread while tests call from their own, so queues, handlers, WSDLs, recorded requests
 * and the fetch count are touched only under m_.
 */
#include "tests/support/LoopbackSoap.h"

#include "core/util/ZtStorage.h"
#include "platform/soap/Wire.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

namespace testdb {

namespace {

const char* kWsdl = "http://schemas.xmlsoap.org/wsdl/";
const char* kWsdlSoap11 = "http://schemas.xmlsoap.org/wsdl/soap/";
const char* kWsdlSoap12 = "http://schemas.xmlsoap.org/wsdl/soap12/";

// Cutting the query lets "/a?wsdl" and "/a" share one key in wsdls_.
QByteArray stripQuery(const QByteArray& p) { return p.contains('?') ? p.left(p.indexOf('?')) : p; }

// Finds the first child element with that local name, whatever its namespace, so the same lookup
// serves WSDL elements and the SOAP extension elements inside them. An empty attrName drops the
// attribute test; without a match the result is a null node.
xml::Node childEl(const xml::Node& n, const char* local, const QString& attrName = {}, const QString& attrValue = {}) {
    for (xml::Node c = n.firstChildElement(); c; c = c.nextSiblingElement())
        if (c.localNameView() == local && (attrName.isEmpty() || c.attribute(attrName).toString() == attrValue)) return c;
    return {};
}

// Without a colon indexOf gives -1, so mid(0) keeps the whole name; "tns:Ping" has it at 3 and
// gives "Ping".
QString localPart(const QString& qname) { return qname.mid(qname.indexOf(QLatin1Char(':')) + 1); }

} // namespace

QByteArray LoopbackSoap::Request::header(const QByteArray& name) const {
    return LoopbackHttp::Request{{}, {}, headers, {}}.header(name);
}

// The content type alone decides, not the envelope's namespace; a missing or different type counts
// as 1.1.
soap::Version LoopbackSoap::Request::version() const {
    return header("Content-Type").startsWith("application/soap+xml") ? soap::Version::Soap12 : soap::Version::Soap11;
}

QString LoopbackSoap::Request::action() const {
    if (version() == soap::Version::Soap11) {
        QByteArray a = header("SOAPAction");
        // The size test keeps a lone quote, which both starts and ends the value, from reaching
        // mid with a length of -1.
        if (a.startsWith('"') && a.endsWith('"') && a.size() >= 2) a = a.mid(1, a.size() - 2);
        return QString::fromUtf8(a);
    }
    const QByteArray ct = header("Content-Type");
    // The marker is 8 characters long, hence i + 8 for the start of the value. With action="urn:x"
    // at i = 0 the closing quote is at j = 13, and mid(8, 5) gives urn:x.
    const qsizetype i = ct.indexOf("action=\"");
    if (i < 0) return {};
    const qsizetype j = ct.indexOf('"', i + 8);
    return QString::fromUtf8(ct.mid(i + 8, j - i - 8));
}

xml::Node LoopbackSoap::Request::bodyElement() const {
    if (envelope.isNull()) return {};
    return childEl(envelope.documentElement(), "Body").firstChildElement();
}

QStringList LoopbackSoap::Request::xpath(const QString& expr, const QMap<QString, QString>& prefixes) const {
    QStringList out;
    if (envelope.isNull()) return out;
    xmlXPathContextPtr c = xmlXPathNewContext(envelope.raw());
    QMap<QString, QString> all = prefixes;
    // Inserted last, so it replaces an "s" passed by the caller; an expression such as //s:Body
    // then fits 1.1 and 1.2 requests alike.
    all.insert(QStringLiteral("s"), envelope.documentElement().namespaceUri());
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        xmlXPathRegisterNs(c, reinterpret_cast<const xmlChar*>(it.key().toUtf8().constData()),
                           reinterpret_cast<const xmlChar*>(it.value().toUtf8().constData()));
    const QByteArray e = expr.toUtf8();
    // An expression libxml2 can't evaluate gives a null result and so an empty list.
    xmlXPathObjectPtr r = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(e.constData()), c);
    // A node set gives one string per node. Numbers, booleans and strings take the branch below
    // and give a single string, so a count() over three nodes comes back as "3".
    if (r && r->type == XPATH_NODESET && r->nodesetval) {
        for (int i = 0; i < r->nodesetval->nodeNr; ++i) {
            xmlChar* s = xmlXPathCastNodeToString(r->nodesetval->nodeTab[i]);
            out << QString::fromUtf8(reinterpret_cast<const char*>(s));
            xmlFree(s);
        }
    } else if (r) {
        xmlChar* s = xmlXPathCastToString(r);
        out << QString::fromUtf8(reinterpret_cast<const char*>(s));
        xmlFree(s);
    }
    if (r) xmlXPathFreeObject(r);
    xmlXPathFreeContext(c);
    return out;
}

LoopbackSoap::LoopbackSoap() {
    http_.setHandler([this](const LoopbackHttp::Request& h) -> std::optional<LoopbackHttp::Answer> {
        const QByteArray path = stripQuery(h.path);
        // A unique_lock, because the handler branch below has to let go of m_ and take it again.
        std::unique_lock<std::mutex> g(m_);
        // WSDL fetches are counted but not recorded. A GET for a path with no stored WSDL falls
        // through and is treated like a call.
        if (h.method == "GET" && (h.path.endsWith("?wsdl") || h.path.endsWith("?singleWsdl")) && wsdls_.contains(path)) {
            ++wsdlFetches_;
            return LoopbackHttp::Answer{200, wsdls_.value(path), "Content-Type: text/xml\r\n"};
        }
        Request r;
        r.path = path;
        r.headers = h.headers;
        r.body = h.body;
        // A body that isn't XML leaves the envelope null; the request is still recorded, and its
        // key ends at the bar, as in "/svc|".
        try {
            r.envelope = xml::Document::fromBytes(h.body);
        } catch (const xml::Error&) {
        }
        // Recorded before the answer is chosen, so a handler that looks at requests() already
        // finds the request it is answering.
        seen_ << r;
        const xml::Node b = r.bodyElement();
        const QByteArray key = path + '|' + (b ? b.localName().toUtf8() : QByteArray());
        Answer a;
        if (handlers_.contains(key)) {
            // The function is copied and m_ released for the call: std::mutex is not recursive,
            // and a handler that calls answer, handle or requests would otherwise deadlock.
            // Handlers come before queues for the same key.
            auto f = handlers_.value(key);
            g.unlock();
            a = f(r);
            g.lock();
        } else if (queues_.contains(key) && !queues_[key].isEmpty()) {
            QList<Answer>& q = queues_[key];
            // The last answer stays in the queue: with A and B queued, three requests get A, B, B.
            a = q.size() > 1 ? q.takeFirst() : q.first();
        } else {
            // The fault names the key that was looked up, so a mistyped path or operation shows in
            // the reply.
            a.fault = true;
            a.faultString = QStringLiteral("no answer scripted for ") + QString::fromUtf8(key);
        }
        LoopbackHttp::Answer out;
        // A status set in the answer wins over the fault's 500, so a fault can also be sent with
        // 200.
        out.status = a.status ? a.status : a.fault ? 500 : 200;
        // The envelope follows the version of the request; raw replaces it whole but still gets
        // that version's content type.
        out.body = a.raw.isEmpty() ? envelope(r.version(), a) : a.raw;
        out.extraHeaders = r.version() == soap::Version::Soap12 ? "Content-Type: application/soap+xml; charset=utf-8\r\n"
                                                                : "Content-Type: text/xml; charset=utf-8\r\n";
        out.delayMs = a.delayMs;
        out.never = a.hold;
        out.drop = a.drop;
        return out;
    });
}

// Header, body and detail are pasted in as markup, so a well-formed envelope needs them
// well-formed, with any prefix but soap declared by themselves. With fault set, body is ignored
// but the header is still written.
QByteArray LoopbackSoap::envelope(soap::Version v, const Answer& a) {
    const QByteArray ns = v == soap::Version::Soap12 ? soap::kSoap12Env : soap::kSoap11Env;
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap:Envelope xmlns:soap=\"" + ns + "\">";
    if (!a.header.isEmpty()) out += "<soap:Header>" + a.header + "</soap:Header>";
    out += "<soap:Body>";
    if (a.fault) {
        // The fault string is plain text, unlike the detail, so it is escaped here.
        const QByteArray text = xml::escape(a.faultString);
        if (v == soap::Version::Soap12) {
            // The default code is the 1.1 name; 1.2 calls the same thing Receiver. Other codes
            // pass unchanged, so a 1.2 answer needs a 1.2 name such as soap:Sender.
            const QByteArray code = a.faultCode == "soap:Server" ? QByteArray("soap:Receiver") : a.faultCode;
            out += "<soap:Fault><soap:Code><soap:Value>" + code + "</soap:Value></soap:Code><soap:Reason><soap:Text xml:lang=\"tr\">" +
                   text + "</soap:Text></soap:Reason>";
            if (!a.faultDetail.isEmpty()) out += "<soap:Detail>" + a.faultDetail + "</soap:Detail>";
        } else {
            out += "<soap:Fault><faultcode>" + a.faultCode + "</faultcode><faultstring>" + text + "</faultstring>";
            if (!a.faultDetail.isEmpty()) out += "<detail>" + a.faultDetail + "</detail>";
        }
        out += "</soap:Fault>";
    } else {
        out += a.body;
    }
    out += "</soap:Body></soap:Envelope>";
    return out;
}

// The document has a binding and a service but no messages or port type, so fitsWsdl on it ends
// after version, style and action. Service, port and operation names go in unescaped and must be
// fit for an XML attribute.
QString LoopbackSoap::writeWsdl(const QString& folder, const QString& service, const QString& port, const QByteArray& path,
                                soap::Version v, const QMap<QString, QString>& actions) {
    const QByteArray sp = v == soap::Version::Soap12 ? "soap12" : "soap";
    QByteArray ops;
    for (auto it = actions.cbegin(); it != actions.cend(); ++it)
        ops += "<operation name=\"" + it.key().toUtf8() + "\"><" + sp + ":operation soapAction=\"" +
               xml::escape(it.value(), true) + "\"/></operation>";
    const QByteArray w =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<definitions xmlns=\"" + QByteArray(kWsdl) + "\" xmlns:soap=\"" +
        kWsdlSoap11 + "\" xmlns:soap12=\"" + kWsdlSoap12 + "\" xmlns:tns=\"urn:loopback\" targetNamespace=\"urn:loopback\">" +
        "<binding name=\"" + port.toUtf8() + "Binding\" type=\"tns:" + port.toUtf8() + "Type\"><" + sp +
        ":binding style=\"document\" transport=\"http://schemas.xmlsoap.org/soap/http\"/>" + ops + "</binding>" +
        "<service name=\"" + service.toUtf8() + "\"><port name=\"" + port.toUtf8() + "\" binding=\"tns:" + port.toUtf8() +
        "Binding\"><" + sp + ":address location=\"" + xml::escape(url(path), true) + "\"/></port></service></definitions>\n";
    {
        // The key drops the query because the GET lookup does too. The block ends the lock before
        // the file work starts.
        std::lock_guard<std::mutex> g(m_);
        wsdls_[stripQuery(path)] = w;
    }
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(service + QStringLiteral(".wsdl"));
    QFile f(file);
    // The path is returned even when the file can't be opened; the WSDL is served over HTTP either
    // way.
    if (f.open(QIODevice::WriteOnly)) f.write(w);
    return file;
}

// The path must come without a query, since the lookup uses the stripped one. Adding to a queue
// whose last answer is repeating does not skip that answer: with A left and B added, the next
// request gets A once more, then B follows.
void LoopbackSoap::answer(const QByteArray& path, const QByteArray& operation, const Answer& a) {
    std::lock_guard<std::mutex> g(m_);
    queues_[path + '|' + operation].append(a);
}

// Replaces an earlier handler for the key. The function runs on the server's thread, so data it
// shares with the test needs its own protection.
void LoopbackSoap::handle(const QByteArray& path, const QByteArray& operation, std::function<Answer(const Request&)> h) {
    std::lock_guard<std::mutex> g(m_);
    handlers_[path + '|' + operation] = std::move(h);
}

// Returns a copy, so a test can walk through it while the server thread appends.
QList<LoopbackSoap::Request> LoopbackSoap::requests() const {
    std::lock_guard<std::mutex> g(m_);
    return seen_;
}

int LoopbackSoap::wsdlFetches() const {
    std::lock_guard<std::mutex> g(m_);
    return wsdlFetches_;
}

LoopbackSoap::Request LoopbackSoap::last() const {
    std::lock_guard<std::mutex> g(m_);
    return seen_.isEmpty() ? Request() : seen_.last();
}

::testing::AssertionResult LoopbackSoap::isVersion(const Request& r, soap::Version v) {
    const QByteArray ct = r.header("Content-Type");
    // An unparsed body leaves env empty, which fails the namespace comparison below.
    const QString env = r.envelope.isNull() ? QString() : r.envelope.documentElement().namespaceUri();
    if (v == soap::Version::Soap11) {
        if (!ct.startsWith("text/xml; charset=utf-8")) return ::testing::AssertionFailure() << "content type " << ct.constData();
        // The raw header is tested, quotes included: an action sent as "" passes, a missing header
        // fails.
        if (r.header("SOAPAction").isEmpty()) return ::testing::AssertionFailure() << "no SOAPAction header";
        if (env != QLatin1String(soap::kSoap11Env)) return ::testing::AssertionFailure() << "envelope " << env.toStdString();
    } else {
        if (!ct.startsWith("application/soap+xml; charset=utf-8"))
            return ::testing::AssertionFailure() << "content type " << ct.constData();
        if (!r.header("SOAPAction").isEmpty()) return ::testing::AssertionFailure() << "a SOAPAction header in 1.2";
        if (env != QLatin1String(soap::kSoap12Env)) return ::testing::AssertionFailure() << "envelope " << env.toStdString();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult LoopbackSoap::bodyIs(const Request& r, const QString& localName, const QString& ns) {
    const xml::Node b = r.bodyElement();
    if (b.localName() != localName || b.namespaceUri() != ns)
        return ::testing::AssertionFailure() << "body element {" << b.namespaceUri().toStdString() << "}"
                                             << b.localName().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult LoopbackSoap::fitsWsdl(const Request& r, const QString& wsdlFile, const QString& operation) {
    xml::Document w;
    try {
        w = xml::Document::fromFile(wsdlFile);
    } catch (const xml::Error& e) {
        return ::testing::AssertionFailure() << e.what();
    }
    const xml::Node defs = w.documentElement();
    // The first binding that has the operation decides; later ones, perhaps for the other SOAP
    // version, are not tried.
    for (xml::Node b = defs.firstChildElement(); b; b = b.nextSiblingElement()) {
        if (b.localNameView() != "binding") continue;
        const xml::Node op = childEl(b, "operation", QStringLiteral("name"), operation);
        if (!op) continue;
        const xml::Node sb = childEl(b, "binding");
        // The SOAP version is read from the namespace of the extension element inside the WSDL
        // binding; anything but the 1.2 namespace counts as 1.1.
        const soap::Version v = sb.namespaceView() == kWsdlSoap12 ? soap::Version::Soap12 : soap::Version::Soap11;
        if (v != r.version()) return ::testing::AssertionFailure() << "binding version differs";
        const QString style = sb.attribute(QStringLiteral("style")).toString();
        // A missing style passes, since WSDL takes document as the default.
        if (!style.isEmpty() && style != QLatin1String("document")) return ::testing::AssertionFailure() << "style " << style.toStdString();
        // The SOAP operation element sits inside the WSDL one and shares its local name, so this
        // looks one level deeper.
        const QString action = childEl(op, "operation").attribute(QStringLiteral("soapAction")).toString();
        if (action != r.action())
            return ::testing::AssertionFailure() << "action " << r.action().toStdString() << ", WSDL " << action.toStdString();
        const xml::Node pt = childEl(defs, "portType", QStringLiteral("name"), localPart(b.attribute(QStringLiteral("type")).toString()));
        const xml::Node in = childEl(childEl(pt, "operation", QStringLiteral("name"), operation), "input");
        if (!in) return ::testing::AssertionSuccess(); // a binding without a port type checks no element
        const xml::Node msg = childEl(defs, "message", QStringLiteral("name"), localPart(in.attribute(QStringLiteral("message")).toString()));
        const xml::Node part = childEl(msg, "part");
        const QString el = part.attribute(QStringLiteral("element")).toString();
        // The part names its element as a prefixed name, and the prefix is resolved where the part
        // stands: "tns:Ping" is compared as Ping in the namespace bound to tns.
        const QString prefix = el.contains(QLatin1Char(':')) ? el.left(el.indexOf(QLatin1Char(':'))) : QString();
        return bodyIs(r, localPart(el), part.lookupNamespace(prefix));
    }
    return ::testing::AssertionFailure() << "no binding has " << operation.toStdString();
}

// Opening for writing truncates, so each call replaces the file's earlier lines.
void LoopbackSoap::writeOverride(const QString& folder, const QString& fileName, const QList<QPair<QString, QString>>& lines) {
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(fileName));
    if (!f.open(QIODevice::WriteOnly)) return;
    for (const auto& l : lines) f.write((l.first + QLatin1Char('=') + l.second + QStringLiteral("\r\n")).toUtf8());
}

void LoopbackSoap::writeEntegratorIni(const QString& folder, const QString& section, const QList<QPair<QString, QString>>& keys) {
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("EEntegrator.ini"));
    TZtIniLines ini;
    // Loaded first so that what the file already holds is carried into Save, unlike writeOverride,
    // which starts afresh.
    ini.Load(file);
    for (const auto& k : keys) ini.WriteString(section, k.first, k.second);
    ini.Save(file);
}

::testing::AssertionResult NoSecret(const QString& folder, const QStringList& texts) {
    // Hidden has to be asked for, or dot files would be left out of the search.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QByteArray b = f.readAll();
        // Empty texts are skipped because contains() is true for an empty pattern and would fail
        // on the first file read.
        for (const QString& t : texts)
            if (!t.isEmpty() && b.contains(t.toUtf8()))
                return ::testing::AssertionFailure() << p.toStdString() << " holds " << t.toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace testdb
