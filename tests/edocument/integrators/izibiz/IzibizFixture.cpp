/*
 * Supplies the pieces the IZIBIZ tests share: builders that put together canned SOAP answers as
 * raw text, and a fixture that runs the adapter against a loopback server. SetUp writes three
 * service descriptions and the override files that point at them, and then creates the component
 * and fetches its adapter. A test queues answers with Logins or Script, drives the adapter, and
 * reads back what was sent through On and X. The answer queue is shared between the test and the
 * server's handler, so it sits behind a mutex.
 */
#include "tests/edocument/integrators/izibiz/IzibizFixture.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/Clock.h"
#include "tests/support/TestHome.h"

#include <memory>
#include <mutex>

using testdb::LoopbackSoap;

namespace izitest {

// Only the prefix is bound to the namespace, so child elements in inner stay unqualified. Inner is
// pasted in unescaped and must already be well-formed XML.
LoopbackSoap::Answer Body(const QByteArray& element, const QByteArray& inner, const QByteArray& ns) {
    LoopbackSoap::Answer a;
    a.body = "<ns:" + element + " xmlns:ns=\"" + ns + "\">" + inner + "</ns:" + element + ">";
    return a;
}

QByteArray ErrorType(int code, const QByteArray& text) {
    return "<ERROR_TYPE><INTL_TXN_ID>7</INTL_TXN_ID><ERROR_CODE>" + QByteArray::number(code) + "</ERROR_CODE><ERROR_SHORT_DES>" +
           text + "</ERROR_SHORT_DES></ERROR_TYPE>";
}

QByteArray ReturnCode(int code) {
    return "<REQUEST_RETURN><INTL_TXN_ID>7</INTL_TXN_ID><RETURN_CODE>" + QByteArray::number(code) + "</RETURN_CODE></REQUEST_RETURN>";
}

LoopbackSoap::Answer Fault(int code, const QByteArray& text) {
    LoopbackSoap::Answer a;
    a.fault = true;
    a.faultString = QString::fromUtf8(text);
    // The code appears only in this detail, while the text goes here and into the fault string.
    a.faultDetail = "<ns:RequestFault xmlns:ns=\"" + kWsdlNs + "\"><INTL_TXN_ID>1</INTL_TXN_ID><ERROR_CODE>" +
                    QByteArray::number(code) + "</ERROR_CODE><ERROR_SHORT_DES>" + text + "</ERROR_SHORT_DES></ns:RequestFault>";
    return a;
}

QByteArray ReadAll(const QString& Path) {
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ProdWsdl(const char* file) {
    return QStringLiteral(LUMORA_SOURCE_DIR "/tests/data/ubl-tr/wsdl/izibiz-prod/") + QLatin1String(file);
}

QStringList ChildNames(const xml::Node& n) {
    QStringList out;
    // A child with a namespace gets a marker before its name, so comparing with plain names fails.
    for (xml::Node c = n.firstChildElement(); c; c = c.nextSiblingElement())
        out << (c.namespaceUri().isEmpty() ? c.localName() : QStringLiteral("{qualified}") + c.localName());
    return out;
}

void Izibiz::SetUp() {
    qputenv("LUMORA_HOME", QFile::encodeName(home.path()));
    platform::setClock({});
    wsdlDir = home.path() + QStringLiteral("/wsdl");
    server.writeWsdl(wsdlDir, "EFaturaOIB", "EFaturaOIBPort", "/ef", soap::Version::Soap11);
    server.writeWsdl(wsdlDir, "AuthenticationWS", "AuthenticationPort", "/auth", soap::Version::Soap11);
    server.writeWsdl(wsdlDir, "EFaturaArchive", "EFaturaArchivePort", "/ar", soap::Version::Soap11);
    // The override files are in place before the component is created below.
    LoopbackSoap::writeOverride(prg(), "efatura_server.txt", {{"IZIBIZ", server.wsdlUrl("/ef")}});
    LoopbackSoap::writeOverride(prg(), "eauth_server.txt", {{"IZIBIZ", server.wsdlUrl("/auth")}});
    LoopbackSoap::writeOverride(prg(), "earsiv_server.txt", {{"IZIBIZ", server.wsdlUrl("/ar")}});
    comp = std::make_unique<Comp>();
    comp->AssignedCompanyInfo({QStringLiteral("Deneme A.Ş."), QStringLiteral("sunucu/10.0.0.1"), QStringLiteral("Lumora 7")});
    comp->SetIntegratorType(IT_IZIBIZ);
    a = dynamic_cast<TZtEFatura_IZIBIZ*>(comp->Integrator);
    // A failed assertion in SetUp makes GoogleTest skip the test body, so tests can use the
    // adapter without a null check.
    ASSERT_NE(a, nullptr);
    a->UserName = QStringLiteral("izuser");
    a->Password = QStringLiteral("S3cr3t-Parola");
}

void Izibiz::TearDown() {
    comp.reset();
    platform::setClock({});
    testdb::restoreHome();
}

QString Izibiz::temp() const { return GetETempFolder(); }

void Izibiz::Logins(const QList<QByteArray>& sessions) {
    QList<LoopbackSoap::Answer> l;
    for (const QByteArray& s : sessions)
        l << Body("LoginResponse", s.isEmpty() ? QByteArray() : "<SESSION_ID>" + s + "</SESSION_ID>");
    Script("/auth", "LoginRequest", l);
}

void Izibiz::Script(const QByteArray& path, const QByteArray& operation, const QList<LoopbackSoap::Answer>& answers) {
    // The handler outlives this call, hence the shared ownership of queue and mutex. The list
    // needs at least one answer, because first() requires an element.
    auto left = std::make_shared<QList<LoopbackSoap::Answer>>(answers);
    auto m = std::make_shared<std::mutex>();
    server.handle(path, operation, [left, m](const LoopbackSoap::Request&) {
        std::lock_guard<std::mutex> g(*m);
        // With answers A and B, the first request takes A; B is then the last one and stays for
        // later requests.
        return left->size() > 1 ? left->takeFirst() : left->first();
    });
}

QList<LoopbackSoap::Request> Izibiz::On(const QByteArray& path, const QString& bodyElement) const {
    QList<LoopbackSoap::Request> out;
    for (const LoopbackSoap::Request& r : server.requests())
        if (r.path == path && r.bodyElement().localName() == bodyElement) out << r;
    return out;
}

QStringList Izibiz::X(const LoopbackSoap::Request& r, const QString& expr) const {
    return r.xpath(expr, {{QStringLiteral("w"), QString::fromLatin1(kWsdlNs)}, {QStringLiteral("a"), QString::fromLatin1(kArsivNs)}});
}

} // namespace izitest
