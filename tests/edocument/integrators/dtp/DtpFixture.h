#pragma once
// A DTP service stand-in on 127.0.0.1 reached through "efatura_server.txt",
// the [DTP] namespace set, and an adapter with its credentials.
#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/dtp/ZtEFatura_DTPU.h"
#include "platform/ProgramFolder.h"
#include "tests/support/LoopbackSoap.h"
#include "tests/support/TestHome.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dtptest {

inline const QString kNs = QStringLiteral("urn:dtp:test");
inline const QByteArray kPath = "/IntegrationService.asmx";

// An answer <Op>Response holding <Op>Result with the given content.
inline testdb::LoopbackSoap::Answer Ok(const QByteArray& op, const QByteArray& result) {
    testdb::LoopbackSoap::Answer a;
    a.body = '<' + op + "Response xmlns=\"urn:dtp:test\"><" + op + "Result>" + result + "</" + op + "Result></" + op +
             "Response>";
    return a;
}

// The children of the request's body element: "Name=text", each checked in
// the service namespace.
inline QStringList Children(const testdb::LoopbackSoap::Request& r) {
    QStringList out;
    for (xml::Node c = r.bodyElement().firstChildElement(); c; c = c.nextSiblingElement()) {
        QString t = c.localName() + QLatin1Char('=') + c.text();
        if (c.namespaceUri() != kNs) t += QStringLiteral(" (unqualified)");
        out << t;
    }
    return out;
}

class Dtp : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        testdb::LoopbackSoap::writeOverride(prg(), "efatura_server.txt", {{"DTP", kit.url(kPath)}});
        testdb::LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "DTP", {{"NS_Servis", kNs}});
        adapter.SetCorpCode("KURUM1");
        adapter.SetUserName("kullanici");
        adapter.SetPassword("Gizli-Parola-9");
    }
    void TearDown() override { testdb::restoreHome(); }
    QString prg() const { return platform::programFolder(); }
    void login(const QByteArray& ticket = "BILET-1234-ABCD") {
        set("GetFormsAuthenticationTicket", Ok("GetFormsAuthenticationTicket", ticket));
        ASSERT_TRUE(adapter.Connect(true));
    }
    // The answer of op from now on (replacing the one before).
    void set(const QByteArray& op, const testdb::LoopbackSoap::Answer& a) {
        kit.handle(kPath, op, [a](const testdb::LoopbackSoap::Request&) { return a; });
    }
    void answer(const QByteArray& op, const QByteArray& result) { set(op, Ok(op, result)); }
    int sent() const { return int(kit.requests().size()); }

    QTemporaryDir dir;
    testdb::LoopbackSoap kit;
    TZtEFatura_DTP adapter;
};

// The message of what f raises, empty when nothing.
template <class F>
QString Raised(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace dtptest
