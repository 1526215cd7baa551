#pragma once
// An EDM adapter made by the component, its service a loopback stand-in on
// 127.0.0.1 whose WSDL the override file names, and a program folder of the
// test's own.
#include "core/util/ZtStorage.h"
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/edm/ZtEFatura_EDMU.h"
#include "platform/ProgramFolder.h"
#include "tests/support/LoopbackSoap.h"
#include "tests/support/TestHome.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace edmtest {

inline const QString kNs = QStringLiteral("http://edm.test/ns/msg");
inline const QString kKey = QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");

inline QByteArray ret(int code, const QByteArray& warnings = {}) {
    return "<REQUEST_RETURN><INTL_TXN_ID>7</INTL_TXN_ID><RETURN_CODE>" + QByteArray::number(code) + "</RETURN_CODE>" +
           warnings + "</REQUEST_RETURN>";
}
inline QByteArray body(const char* element, const QByteArray& inner) {
    return QByteArray("<m:") + element + " xmlns:m=\"" + kNs.toUtf8() + "\">" + inner + "</m:" + element + ">";
}
inline testdb::LoopbackSoap::Answer ok(const char* element, const QByteArray& inner) {
    testdb::LoopbackSoap::Answer a;
    a.body = body(element, inner);
    return a;
}
inline testdb::LoopbackSoap::Answer fault(const QString& shortDes, const QString& longDes) {
    testdb::LoopbackSoap::Answer a;
    a.fault = true;
    a.faultString = QStringLiteral("RequestFault");
    a.faultDetail = body("RequestFault", "<INTL_TXN_ID>0</INTL_TXN_ID><ERROR_CODE>10</ERROR_CODE><ERROR_SHORT_DES>" +
                                             xml::escape(shortDes) + "</ERROR_SHORT_DES><ERROR_LONG_DES>" +
                                             xml::escape(longDes) + "</ERROR_LONG_DES>");
    return a;
}
inline testdb::LoopbackSoap::Answer login(const char* session) {
    return ok("LoginResponse", ret(0) + "<SESSION_ID>" + session + "</SESSION_ID>");
}

class Edm : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        const QString prg = platform::programFolder();
        wsdlFile = server.writeWsdl(prg, "EFaturaEDM", "EFaturaEDMPort", "/edm", soap::Version::Soap11);
        testdb::LoopbackSoap::writeOverride(prg, "efatura_server.txt", {{"EDM", server.wsdlUrl("/edm")}});
        testdb::LoopbackSoap::writeEntegratorIni(prg + "Settings/Ini", "EDM",
                                                 {{"NS_Mesaj", kNs}, {"UygulamaAnahtari", ProtectStoredValue(kKey)}});
        comp.AssignedCompanyInfo({QStringLiteral("Deneme A.Ş."), QStringLiteral("sunucu-1"), QStringLiteral("Lumora 7.1")});
        comp.SetIntegratorType(IT_EDM);
        edm = dynamic_cast<TZtEFatura_EDM*>(comp.Integrator);
        ASSERT_NE(edm, nullptr);
        edm->setProperty("UserName", QStringLiteral("kullanici"));
        edm->setProperty("Password", QStringLiteral("Gizli-Parola-1"));
        edm->TickCount = [this] { return tick; };
        logins = {login("S-1")};
        server.handle("/edm", "LoginRequest", [this](const testdb::LoopbackSoap::Request&) {
            return logins.size() > 1 ? logins.takeFirst() : logins.first();
        });
    }
    void TearDown() override { testdb::restoreHome(); }

    // The one answer to an operation from now on.
    void reply(const char* operation, const testdb::LoopbackSoap::Answer& a) {
        server.handle("/edm", operation, [a](const testdb::LoopbackSoap::Request&) { return a; });
    }
    // The requests whose body element has this name.
    QList<testdb::LoopbackSoap::Request> seen(const QString& top) const {
        QList<testdb::LoopbackSoap::Request> out;
        for (const auto& r : server.requests())
            if (r.bodyElement() && r.bodyElement().localName() == top) out << r;
        return out;
    }
    static QString at(const testdb::LoopbackSoap::Request& r, const QString& xpath) {
        const QStringList v = r.xpath(xpath, {{QStringLiteral("m"), kNs}});
        return v.isEmpty() ? QStringLiteral("<none>") : v.join(QLatin1Char('|'));
    }

    QTemporaryDir dir;
    testdb::LoopbackSoap server;
    QString wsdlFile;
    TZtEFatura comp;
    TZtEFatura_EDM* edm = nullptr;
    quint32 tick = 1000;
    // the login answers in turn, the last one repeated
    QList<testdb::LoopbackSoap::Answer> logins;
};

} // namespace edmtest
