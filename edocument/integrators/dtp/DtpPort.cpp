/*
 * Builds the descriptions of SOAP operations and ports, and makes the calls whose answer is read
 * as text or as an XML element. Call lets the client write the typed arguments, adds the named
 * values through a temporary hook on the request, then parses the client's last response again to
 * find the result element. The hook and the last response belong to the client, so calls sharing
 * one client must not overlap.
 */
#include "edocument/integrators/dtp/DtpPort.h"

#include "platform/soap/Fault.h"

#include <QRegularExpression>

namespace dtp {

soap::Operation WrappedOperation(const char* name, std::initializer_list<ParamSpec> params, const soap::TypeInfo* answer) {
    soap::Operation op;
    op.name = QString::fromLatin1(name);
    op.literal = false;
    for (const ParamSpec& p : params) {
        soap::Param q;
        q.name = soap::detail::defaultXmlName(p.name);
        q.kind = soap::ParamKind::Wrapped;
        q.type = p.record;
        q.scalarType = p.type;
        q.qualified = true;
        op.params.push_back(q);
    }
    // "GetInvoice" is answered by GetInvoiceResponse holding GetInvoiceResult; Call looks for the
    // same Result name.
    op.responseWrapper = QByteArray(name) + "Response";
    op.results.push_back({QByteArray(name) + "Result", answer});
    return op;
}

soap::Port WrappedPort(const char* name, const char* role) {
    soap::Port p;
    p.name = QString::fromLatin1(name);
    p.nsRole = QString::fromLatin1(role);
    p.version = soap::Version::Soap12;
    p.actionPattern = QStringLiteral("%namespace%%operationName%");
    return p;
}

namespace {

bool isXmlName(const QString& n) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    return re.match(n).hasMatch();
}

// The element of the operation inside the body, as the runtime writes it:
// its closing tag is the last one before the body's.
qsizetype operationClose(const QByteArray& env, QByteArray* qname) {
    const qsizetype body = env.lastIndexOf("</SOAP-ENV:Body>");
    if (body < 0) return -1;
    // For "</m:Op></SOAP-ENV:Body>" the tag before the body's takes 7 characters; without "</" and
    // ">" the 4 of "m:Op" remain.
    const qsizetype close = env.lastIndexOf("</", body - 1);
    if (close < 0) return -1;
    *qname = env.mid(close + 2, body - close - 3);
    return close;
}

} // namespace

NodeAnswer PortBase::Call(const QString& operation, const std::vector<soap::Arg>& args, const NamedValues& more) {
    for (const auto& v : more)
        if (!isXmlName(v.first)) throw soap::Error(QStringLiteral("Geçersiz parametre adı: ") + v.first);
    auto before = rio_.beforeExecute;
    if (!more.isEmpty()) {
        // The hook holds more by reference, which works because it is taken off again before Call
        // returns or throws.
        rio_.beforeExecute = [&more, before](const QString& op, QByteArray& request) {
            QByteArray qname;
            const qsizetype at = operationClose(request, &qname);
            if (at >= 0) {
                // The operation's own prefix is reused, so the added children fall into its
                // namespace.
                const qsizetype colon = qname.indexOf(':');
                const QByteArray prefix = colon >= 0 ? qname.left(colon + 1) : QByteArray();
                QByteArray extra;
                for (const auto& v : more) {
                    const QByteArray n = prefix + v.first.toUtf8();
                    extra += '<' + n + '>' + xml::escape(v.second) + "</" + n + '>';
                }
                request.insert(at, extra);
            }
            // The earlier hook runs last and so sees the request with the added values.
            if (before) before(op, request);
        };
    }
    NodeAnswer a;
    try {
        rio_.invoke(operation, args);
    } catch (...) {
        // Without this a failed call would leave the hook, and its reference to more, on the
        // client.
        rio_.beforeExecute = before;
        throw;
    }
    rio_.beforeExecute = before;
    a.document = xml::Document::fromBytes(rio_.lastResponse());
    xml::Node body;
    for (xml::Node c = a.document.documentElement().firstChildElement(); c; c = c.nextSiblingElement())
        if (c.localNameView() == "Body") body = c;
    const xml::Node wrapper = body ? body.firstChildElement() : xml::Node();
    const QByteArray resultName = operation.toUtf8() + "Result";
    for (xml::Node c = wrapper ? wrapper.firstChildElement() : xml::Node(); c; c = c.nextSiblingElement())
        if (c.localNameView() == resultName) {
            a.result = c;
            break;
        }
    return a;
}

// An answer without results gives an empty string, the same as an empty result text.
QString PortBase::Text(const QString& operation, const std::vector<soap::Arg>& args) {
    soap::Reply r = rio_.invoke(operation, args);
    return r.results.empty() ? QString() : r.results[0].text;
}

} // namespace dtp
