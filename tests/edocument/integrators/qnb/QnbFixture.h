#pragma once
// A QNB stand-in on 127.0.0.1 answering as the peer ("S:" and "ns2:"
// prefixes), reached through the three override files, with the [QNB]
// namespaces and ERP code set.
#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/qnb/ZtEFatura_QNBU.h"
#include "platform/ProgramFolder.h"
#include "tests/support/LoopbackSoap.h"
#include "tests/support/TestHome.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qnbtest {

inline const QByteArray kUser = "/connector/ws/userService";
inline const QByteArray kConnector = "/connector/ws/connectorService";
inline const QByteArray kArchive = "/earsiv/ws/EarsivWebService";
inline const QString kNsConnector = QStringLiteral("urn:qnb:connector");
inline const QString kNsArchive = QStringLiteral("urn:qnb:earsiv");
inline const QString kNsUser = QStringLiteral("urn:qnb:user");

// The peer's answer: S:Envelope, S:Body, ns2:<op>Response holding content.
inline testdb::LoopbackSoap::Answer Peer(const QByteArray& op, const QByteArray& content, int status = 200) {
    testdb::LoopbackSoap::Answer a;
    a.raw = "<?xml version=\"1.0\" ?><S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><ns2:" + op +
            "Response xmlns:ns2=\"urn:qnb:connector\">" + content + "</ns2:" + op + "Response></S:Body></S:Envelope>";
    a.status = status;
    return a;
}
inline testdb::LoopbackSoap::Answer Fault(const QByteArray& code, const QByteArray& text, int status = 500) {
    testdb::LoopbackSoap::Answer a;
    a.raw = "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body><ns2:Fault "
            "xmlns:ns2=\"http://schemas.xmlsoap.org/soap/envelope/\"><faultcode>" + code + "</faultcode><faultstring>" + text +
            "</faultstring></ns2:Fault></S:Body></S:Envelope>";
    a.status = status;
    return a;
}

// The children of the operation element ("name=text"; one level of
// "parametreler" flattened as "parametreler/name=text").
inline QStringList Children(const testdb::LoopbackSoap::Request& r) {
    QStringList out;
    for (xml::Node c = r.bodyElement().firstChildElement(); c; c = c.nextSiblingElement()) {
        if (c.localName() == QLatin1String("parametreler") || c.localName() == QLatin1String("fatura")) {
            for (xml::Node g = c.firstChildElement(); g; g = g.nextSiblingElement())
                out << c.localName() + QLatin1Char('/') + g.localName() + QLatin1Char('=') + g.text();
            continue;
        }
        out << c.localName() + QLatin1Char('=') + c.text();
    }
    return out;
}

class Qnb : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        testdb::LoopbackSoap::writeOverride(prg(), "eauth_server.txt", {{"QNB", kit.url(kUser) + "?wsdl"}});
        testdb::LoopbackSoap::writeOverride(prg(), "efatura_server.txt", {{"QNB", kit.url(kConnector) + "?wsdl"}});
        testdb::LoopbackSoap::writeOverride(prg(), "earsiv_server.txt", {{"QNB", kit.url(kArchive) + "?wsdl"}});
        testdb::LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "QNB",
                                                 {{"NS_Connector", kNsConnector}, {"NS_EArsiv", kNsArchive},
                                                  {"NS_User", kNsUser}, {"ErpKodu", "ABC12345"}});
        adapter.SetUserName("qnbkullanici");
        adapter.SetPassword("Parola-77");
        adapter.AssingGonderici({"1234567803", QString::fromUtf8("Gönderen A.Ş."), QString::fromUtf8("İZMİR"), "Konak"});
        adapter.PollPauseMs = 30;
    }
    void TearDown() override { testdb::restoreHome(); }
    QString prg() const { return platform::programFolder(); }
    void set(const QByteArray& path, const QByteArray& op, const testdb::LoopbackSoap::Answer& a) {
        kit.handle(path, op, [a](const testdb::LoopbackSoap::Request&) { return a; });
    }
    void connect() {
        set(kUser, "wsLogin", Peer("wsLogin", "<return>ok</return>"));
        ASSERT_TRUE(adapter.Connect(true));
    }
    // Requests of one operation, in order.
    QList<testdb::LoopbackSoap::Request> of(const QString& op) const {
        QList<testdb::LoopbackSoap::Request> out;
        for (const auto& r : kit.requests())
            if (r.bodyElement().localName() == op) out << r;
        return out;
    }
    int sent() const { return int(kit.requests().size()); }

    QTemporaryDir dir;
    testdb::LoopbackSoap kit;
    TZtEFatura_QNB adapter;
};

template <class F>
QString Raised(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace qnbtest
