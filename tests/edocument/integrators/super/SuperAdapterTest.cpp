#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/common/ZtEIrsaliyeU.h"
#include "edocument/integrators/super/ZtEFatura_SUPERU.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "platform/soap/XsValues.h"
#include "tests/support/LoopbackSoap.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testdb::LoopbackSoap;
using Answer = LoopbackSoap::Answer;
using Request = LoopbackSoap::Request;

namespace {

const char* kPassword = "gizli-Parola-7";
const char* kToken = "TOKEN-aa11";
const char* kToken2 = "TOKEN-bb22";

Answer body(const QByteArray& b) {
    Answer a;
    a.body = b;
    return a;
}

Answer login(const char* token) { return body(QByteArray("<loginResponse><accessToken>") + token + "</accessToken></loginResponse>"); }

Answer fault(int code, const QString& msg) {
    Answer a;
    a.fault = true;
    a.faultString = QStringLiteral("Servis hatası");
    a.faultDetail = "<ServiceFaultType xmlns=\"http://super.example/einvoice\"><code>E</code><errorCode>" + QByteArray::number(code) +
                    "</errorCode><msg>" + xml::escape(msg) + "</msg><traceId>t</traceId></ServiceFaultType>";
    return a;
}

QByteArray readAll(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A child of the request's body element: its text, or "<none>".
QString el(const Request& r, const QString& path) {
    if (r.xpath(QStringLiteral("count(/s:Envelope/s:Body/*/") + path + ")").value(0) == QLatin1String("0")) return QStringLiteral("<none>");
    return r.xpath(QStringLiteral("string(/s:Envelope/s:Body/*/") + path + ")").value(0);
}

// The body element's children by name, "!" marking one in a namespace.
QStringList children(const Request& r) {
    QStringList l;
    for (xml::Node c = r.bodyElement().firstChildElement(); c; c = c.nextSiblingElement())
        l << c.localName() + (c.namespaceUri().isEmpty() ? QString() : QStringLiteral("!"));
    return l;
}

QString token(const Request& r) {
    if (r.xpath(QStringLiteral("count(/s:Envelope/s:Header/AuthToken)")).value(0) != QLatin1String("1")) return QStringLiteral("<none>");
    return r.xpath(QStringLiteral("string(/s:Envelope/s:Header/AuthToken)")).value(0);
}

class Recorder : public TZtEFatura {
public:
    void ProcessEvents(TEventType e, TProcessState s, ZtEF_Result* r) override { events.push_back({e, s, r}); }
    struct Event {
        TEventType type;
        TProcessState state;
        ZtEF_Result* result;
    };
    std::vector<Event> events;
};

class Super : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", home.path().toUtf8());
        const QString prg = platform::programFolder();
        const QString wsdl = home.path() + QStringLiteral("/wsdl");
        srv.writeWsdl(wsdl, "EInvoiceService", "HttpSoap12", "/ef", soap::Version::Soap12);
        srv.writeWsdl(wsdl, "AuthService", "HttpSoap12", "/auth", soap::Version::Soap12);
        srv.writeWsdl(wsdl, "GibUserListService", "HttpSoap12", "/users", soap::Version::Soap12);
        srv.writeWsdl(wsdl, "EArchiveInvoice", "HttpSoap12", "/ea", soap::Version::Soap12);
        LoopbackSoap::writeOverride(prg, "efatura_server.txt", {{"SUPER", srv.wsdlUrl("/ef")}});
        LoopbackSoap::writeOverride(prg, "eauth_server.txt", {{"super", srv.wsdlUrl("/auth")}});
        LoopbackSoap::writeOverride(prg, "euserlist_server.txt", {{"SUPER", srv.wsdlUrl("/users")}});
        LoopbackSoap::writeOverride(prg, "earsiv_server.txt", {{"SUPER", srv.wsdlUrl("/ea")}});
        comp = std::make_unique<Recorder>();
        comp->SetIntegratorType(IT_SUPER);
        a = dynamic_cast<TZtEFatura_SUPER*>(comp->Integrator);
        ASSERT_TRUE(a);
        a->SetUserName(QStringLiteral("ali@firma.com"));
        a->SetPassword(QString::fromLatin1(kPassword));
        a->TCVKN = QStringLiteral("1234567890");
    }
    void TearDown() override {
        comp.reset();
        platform::setClock({});
        testdb::restoreHome();
    }
    void connect() {
        srv.answer("/auth", "loginRequest", login(kToken));
        ASSERT_TRUE(a->Connect(true));
    }
    QList<Request> on(const QByteArray& path) const {
        QList<Request> out;
        for (const Request& r : srv.requests())
            if (r.path == path) out << r;
        return out;
    }
    QString temp() const { return GetETempFolder(); }
    static QByteArray invoiceAnswer(const QByteArray& extra) {
        return "<GetInvoiceResponse><Invoices><InvoiceInfoDTO><Id>7</Id><InvoiceUUID>G-1</InvoiceUUID><DocumentId>ABC2024000000007"
               "</DocumentId><IssueDate>2024-03-02T14:30:00</IssueDate><Status>1300</Status><StatusDescription>Tamamlandı"
               "</StatusDescription></InvoiceInfoDTO></Invoices>" + extra + "<Status>Success</Status></GetInvoiceResponse>";
    }
    void sender(ZtEF_SenderType& s) {
        s.Gonderici_PostBox = QStringLiteral("urn:mail:gb@biz.com");
        s.PostBox = QStringLiteral("urn:mail:pk@onlar.com");
        s.FATURANO = QStringLiteral("F-0001");
        s.MapCode = QStringLiteral("MAP");
        s.TemplateCode = QStringLiteral("ABC");
        s.XSLT_Adi = QStringLiteral("sablon.xslt");
        s.GUID = QStringLiteral("9F1E-GUID");
        s.SetUBLXML(QStringLiteral("<Invoice>Şirket</Invoice>"));
    }

    QTemporaryDir home;
    LoopbackSoap srv;
    std::unique_ptr<Recorder> comp;
    TZtEFatura_SUPER* a = nullptr;
};

} // namespace

TEST_F(Super, LoginThenSendCarriesTheTokenInTheHeaderOnly) {
    connect();
    EXPECT_TRUE(a->Active());
    EXPECT_TRUE(a->Connect(false)); // already active: nothing sent
    ASSERT_EQ(on("/auth").size(), 1);
    const Request l = on("/auth").first();
    EXPECT_TRUE(LoopbackSoap::isVersion(l, soap::Version::Soap12));
    EXPECT_EQ(l.action(), "Login");
    EXPECT_TRUE(LoopbackSoap::bodyIs(l, "loginRequest", ""));
    EXPECT_EQ(children(l), QStringList({"CustomerIdentity", "EMail", "Password"}));
    EXPECT_EQ(el(l, "EMail"), "ali@firma.com");
    EXPECT_EQ(el(l, "Password"), kPassword); // sent as typed, only the copies hide it
    EXPECT_EQ(el(l, "CustomerIdentity"), "1234567890");
    EXPECT_EQ(token(l), "<none>");
    EXPECT_TRUE(l.body.endsWith("\r\n"));
    EXPECT_FALSE(l.body.contains("\n") && l.body.count("\n") != l.body.count("\r\n"));

    srv.answer("/ef", "SendInvoiceRequest",
               body("<SendInvoiceResponse><InvoiceId>ABC2024000000001</InvoiceId><InvoiceUUID>9F1E-GUID</InvoiceUUID>"
                    "<Status>Accepted</Status><StatusEnumValue>0</StatusEnumValue><StatusDescription>Alındı</StatusDescription>"
                    "</SendInvoiceResponse>"));
    ZtEF_SenderType s;
    sender(s);
    const auto r = a->SendInvoice(s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ServiceResult, TProcessState::Successful);
    EXPECT_EQ(r->Invoices.at(0)->InvoiceId, "ABC2024000000001");
    ASSERT_EQ(comp->events.size(), 1u);
    EXPECT_EQ(comp->events[0].type, ET_SendInvoice);
    EXPECT_EQ(comp->events[0].result, r.get());
    const Request q = on("/ef").last();
    EXPECT_TRUE(LoopbackSoap::isVersion(q, soap::Version::Soap12));
    EXPECT_EQ(q.action(), "SendInvoice");
    EXPECT_TRUE(LoopbackSoap::bodyIs(q, "SendInvoiceRequest", ""));
    EXPECT_EQ(children(q), QStringList({"SenderGbAlias", "ReceiverPkAlias", "ErpReferenceId", "MappingCode", "InvoiceIdPrefix", "InvoiceData"}));
    EXPECT_EQ(el(q, "SenderGbAlias"), "urn:mail:gb@biz.com");
    EXPECT_EQ(el(q, "ReceiverPkAlias"), "urn:mail:pk@onlar.com");
    EXPECT_EQ(el(q, "ErpReferenceId"), "F-0001");
    EXPECT_EQ(el(q, "MappingCode"), "MAP");
    EXPECT_EQ(el(q, "InvoiceIdPrefix"), "ABC");
    EXPECT_EQ(QByteArray::fromBase64(el(q, "InvoiceData").toLatin1()), QStringLiteral("<Invoice>Şirket</Invoice>").toUtf8());
    EXPECT_EQ(token(q), kToken);
    EXPECT_EQ(q.xpath("count(//*[namespace-uri()!='' and namespace-uri()!='http://www.w3.org/2003/05/soap-envelope'])").value(0), "0");

    // a refusal is a result too, and reported
    srv.handle("/ef", "SendInvoiceRequest", [](const Request&) {
        return body("<SendInvoiceResponse><InvoiceUUID></InvoiceUUID><StatusEnumValue>0</StatusEnumValue>"
                    "<StatusDescription>Şema hatası</StatusDescription><StatusDetails>satır 3</StatusDetails></SendInvoiceResponse>");
    });
    const auto refused = a->SendInvoice(s);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->ServiceResult, TProcessState::Error);
    EXPECT_EQ(refused->ServiceResultDescription, "Şema hatası - satır 3");
    ASSERT_EQ(comp->events.size(), 2u);
    EXPECT_EQ(comp->events[1].state, TProcessState::Error);
}

TEST_F(Super, SessionRuleRepeatsRaisesOrGivesNothing) {
    struct Case {
        const char* name;
        QList<Answer> answers;   // of the state query, in order
        QList<Answer> relogins;  // of the logins after the first
        bool result;             // a state came
        const char* raised;      // nullptr: nothing
        int queries, logins;
        QStringList tokens;      // of the queries
    };
    const QByteArray ok = invoiceAnswer("");
    const std::vector<Case> cases = {
        {"10002, empty text: repeat", {fault(10002, ""), body(ok)}, {login(kToken2)}, true, nullptr, 2, 2, {kToken, kToken2}},
        {"session text: repeat", {fault(1, "Hata: Aktif session bulunamadı!"), body(ok)}, {login(kToken2)}, true, nullptr, 2, 2, {kToken, kToken2}},
        {"lower-case words: raised", {fault(500, "aktif session bulunamadı")}, {}, false, "aktif session bulunamadı", 1, 1, {kToken}},
        {"0 with a blank text: nothing", {fault(0, "  ")}, {}, false, nullptr, 1, 1, {kToken}},
        {"second expiry ends it", {fault(10004, ""), fault(10004, "")}, {login(kToken2)}, false, nullptr, 2, 2, {kToken, kToken2}},
        {"second expiry with a text raises it", {fault(10002, "Oturum bitti"), fault(10002, "Oturum bitti")}, {login(kToken2)}, false,
         "Oturum bitti", 2, 2, {kToken, kToken2}},
        {"failing re-login: the old token again", {fault(10002, ""), fault(10002, "")}, {fault(99, "giriş yok")}, false, nullptr, 2, 2,
         {kToken, kToken}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        comp = std::make_unique<Recorder>();
        comp->SetIntegratorType(IT_SUPER);
        a = static_cast<TZtEFatura_SUPER*>(comp->Integrator);
        a->SetUserName(QStringLiteral("u"));
        a->SetPassword(QStringLiteral("p"));
        const int before = srv.requests().size();
        // the first login, then the re-logins, the last repeating
        // the kit copies a handler for every call: the counts live outside
        srv.handle("/auth", "loginRequest", [n = std::make_shared<int>(0), c](const Request&) {
            const int i = (*n)++;
            return i == 0 ? login(kToken) : c.relogins.value(std::min<int>(i - 1, int(c.relogins.size()) - 1), login(kToken));
        });
        srv.handle("/ef", "GetInvoiceRequest", [n = std::make_shared<int>(0), c](const Request&) {
            return c.answers.value(std::min<int>((*n)++, int(c.answers.size()) - 1));
        });
        ASSERT_TRUE(a->Connect(true));
        std::unique_ptr<ZtEF_InvoiceState> st;
        try {
            st = a->CheckInvoiceState(QStringLiteral("G-1"));
            EXPECT_EQ(c.raised, nullptr) << "nothing raised";
        } catch (const soap::Error& e) {
            ASSERT_NE(c.raised, nullptr) << e.message().toStdString();
            EXPECT_EQ(e.message(), QString::fromUtf8(c.raised));
        }
        EXPECT_EQ(bool(st), c.result);
        const QList<Request> all = srv.requests().mid(before);
        QStringList tokens;
        int logins = 0;
        for (const Request& r : all) {
            if (r.path == "/auth") ++logins;
            if (r.path == "/ef") tokens << token(r);
        }
        EXPECT_EQ(int(tokens.size()), c.queries);
        EXPECT_EQ(logins, c.logins);
        EXPECT_EQ(tokens, c.tokens);
    }
}

TEST_F(Super, NoTokenEverRaisesTheConnectMessage) {
    srv.answer("/auth", "loginRequest", body("<loginResponse><accessToken></accessToken></loginResponse>"));
    EXPECT_FALSE(a->Connect(false));
    try {
        a->Connect(true);
        ADD_FAILURE() << "no message";
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), "e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.");
    }
    EXPECT_FALSE(a->Active());
    EXPECT_FALSE(a->ZtAuth_SUPER->Active());
    // a login that faults leaves no token either
    srv.answer("/auth", "loginRequest", fault(1, "yanlış parola"));
    EXPECT_FALSE(a->ZtAuth_SUPER->Connect(false));
}

TEST_F(Super, RepeatedSendIsReportedOnce) {
    srv.answer("/auth", "loginRequest", login(kToken));
    srv.answer("/auth", "loginRequest", login(kToken2));
    ASSERT_TRUE(a->Connect(true));
    srv.answer("/ef", "SendInvoiceRequest", fault(10002, ""));
    srv.answer("/ef", "SendInvoiceRequest",
               body("<SendInvoiceResponse><InvoiceUUID>9F1E-GUID</InvoiceUUID><StatusEnumValue>1</StatusEnumValue></SendInvoiceResponse>"));
    ZtEF_SenderType s;
    sender(s);
    const auto r = a->SendInvoice(s);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ServiceResult, TProcessState::Successful);
    ASSERT_EQ(comp->events.size(), 1u);
    EXPECT_EQ(comp->events[0].result, r.get());
    EXPECT_EQ(token(on("/ef").last()), kToken2);
    EXPECT_EQ(a->ZtEArsiv_SUPER->Ticket, kToken2); // the sender gets the new token too
}
