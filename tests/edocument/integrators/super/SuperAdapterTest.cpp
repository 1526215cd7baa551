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
        LoopbackSoap::writeOverride(prg, "efatura_server.txt", {{"SUPER", srv.url("/ef?singleWsdl")}});
        LoopbackSoap::writeOverride(prg, "eauth_server.txt", {{"super", srv.url("/auth?singleWsdl")}});
        LoopbackSoap::writeOverride(prg, "euserlist_server.txt", {{"SUPER", srv.url("/users?singleWsdl")}});
        LoopbackSoap::writeOverride(prg, "earsiv_server.txt", {{"SUPER", srv.url("/ea?singleWsdl")}});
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
    // Logs in with kToken; later logins take the answers of relogins in
    // order, the last one repeating.
    void connect() {
        srv.handle("/auth", "loginRequest", [this](const Request&) {
            const int i = logins++;
            return i == 0 || relogins.isEmpty() ? login(kToken) : relogins.value(std::min<int>(i - 1, int(relogins.size()) - 1));
        });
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
    int logins = 0;
    QList<Answer> relogins;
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
    srv.handle("/auth", "loginRequest", [](const Request&) { return fault(1, "yanlış parola"); });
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

TEST_F(Super, InvoiceQueriesOnTheWire) {
    connect();
    const QDateTime fixed(QDate(2024, 4, 30), QTime(10, 11, 12));
    platform::setClock([fixed] { return fixed; });
    srv.answer("/ef", "GetInvoiceListRequest",
               body("<GetInvoiceListResponse><InvoiceList><InvoiceInfoDTO><Id>1</Id></InvoiceInfoDTO><InvoiceInfoDTO><Id>2</Id>"
                    "</InvoiceInfoDTO><InvoiceInfoDTO><Id>3</Id></InvoiceInfoDTO></InvoiceList></GetInvoiceListResponse>"));
    EXPECT_EQ(a->GetAvaliableInvoiceCount(), 3);
    const Request list = on("/ef").last();
    EXPECT_EQ(list.action(), "GetInvoiceList");
    EXPECT_EQ(children(list), QStringList({"FilterDateType", "StartDate", "EndDate", "DocumentDirection", "ErpRecievedStatus", "ErpStatus"}));
    EXPECT_EQ(el(list, "FilterDateType"), "DocumentDate");
    EXPECT_EQ(soap::parseXsDateTime(el(list, "StartDate")), QDateTime(QDate(2024, 2, 29), QTime(10, 11, 12)));
    EXPECT_EQ(soap::parseXsDateTime(el(list, "EndDate")), fixed);
    EXPECT_EQ(el(list, "DocumentDirection"), "Incoming");
    EXPECT_EQ(el(list, "ErpStatus"), "New");
    EXPECT_EQ(el(list, "ErpRecievedStatus"), "Unreceived");

    // the queries of one invoice: direction, output, data and mark
    srv.handle("/ef", "GetInvoiceRequest", [](const Request&) {
        return body(invoiceAnswer("<OutputDatas><base64Binary>JVBERi0x</base64Binary></OutputDatas>"));
    });
    const QString pdf = home.path() + QStringLiteral("/fatura.pdf");
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* direction;
        const char* output;
        const char* withData; // IncludeInvoiceBinaryData
        const char* mark;     // SetErpRecievedStatus
    } cases[] = {
        {"state", [&] { EXPECT_TRUE(a->CheckInvoiceState("G-1")); }, "Outgoing", "Ubl", "<none>", "<none>"},
        {"incoming invoice", [&] { EXPECT_TRUE(a->GetInvoice(false, "G-1")); }, "Incoming", "Ubl", "<none>", "<none>"},
        {"outgoing pdf", [&] { EXPECT_TRUE(a->GetInvoicePDF("G-1", pdf, false, TIslemYonu::IyGiden)); }, "Outgoing", "Pdf", "true", "<none>"},
        {"incoming pdf", [&] { EXPECT_TRUE(a->GetInvoicePDF("G-1", pdf, false, TIslemYonu::IyGelen)); }, "Incoming", "Pdf", "true", "<none>"},
        {"ubl file", [&] { a->GetInvoiceUBL("G-1", home.path() + "/f.xml"); }, "Incoming", "Ubl", "true", "<none>"},
        {"taken over", [&] { a->InvoiceToArchive("G-1"); }, "Incoming", "Ubl", "<none>", "Received"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(pdf, "eski belge");
        c.call();
        const Request q = on("/ef").last();
        EXPECT_EQ(q.action(), "GetInvoice");
        EXPECT_EQ(token(q), kToken);
        EXPECT_EQ(el(q, "UUID"), "G-1");
        EXPECT_EQ(el(q, "UUIDType"), "DocumentUUID");
        EXPECT_EQ(el(q, "CompressedBinaryData"), "false");
        EXPECT_EQ(el(q, "DocumentDirection"), c.direction);
        EXPECT_EQ(el(q, "OutputType"), c.output);
        EXPECT_EQ(el(q, "IncludeInvoiceBinaryData"), c.withData);
        EXPECT_EQ(el(q, "SetErpRecievedStatus"), c.mark);
        EXPECT_EQ(readAll(pdf), QByteArray(c.output == std::string("Pdf") ? "%PDF-1" : "eski belge"));
    }
    EXPECT_EQ(readAll(home.path() + "/f.xml"), "%PDF-1");
    const auto info = a->GetInvoicePDF("G-1", pdf, false, TIslemYonu::IyGiden);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->InvoiceId, "ABC2024000000007");
    EXPECT_EQ(info->StatusCode, 9987);

    // calls that make none
    const int before = srv.requests().size();
    EXPECT_EQ(a->GetCustomerList(QDate(2024, 1, 1)), nullptr);
    EXPECT_EQ(a->GetAvaliableInvoiceByDate(fixed, fixed), nullptr);
    a->GetInvoiceXML("G-1", home.path() + "/x.xml");
    EXPECT_TRUE(a->CheckUserInfo());
    a->SetPassword(QString());
    EXPECT_FALSE(a->CheckUserInfo());
    EXPECT_EQ(srv.requests().size(), before);
    EXPECT_FALSE(QFile::exists(home.path() + "/x.xml"));
}

TEST_F(Super, StateAndDocumentWithoutOutputData) {
    connect();
    // no OutputDatas, or one without a child: the state still comes from Invoices
    for (const QByteArray& extra : {QByteArray(), QByteArray("<OutputDatas/>")}) {
        srv.handle("/ef", "GetInvoiceRequest", [extra](const Request&) { return body(invoiceAnswer(extra)); });
        const auto st = a->CheckInvoiceState(QStringLiteral("G-9"));
        ASSERT_TRUE(st) << extra.constData();
        EXPECT_EQ(st->UUID, "G-9");
        EXPECT_EQ(st->InvoiceId, "ABC2024000000007");
        EXPECT_EQ(st->StatusCode, 9987);
        EXPECT_EQ(st->StatusDescription, "Tamamlandı");
        // a document that did not come leaves the file as it was
        const QString pdf = home.path() + QStringLiteral("/iyi.pdf");
        writeFile(pdf, "%PDF-iyi");
        try {
            a->GetInvoicePDF("G-9", pdf, false, TIslemYonu::IyGelen);
            ADD_FAILURE() << "no message";
        } catch (const soap::Error& e) {
            EXPECT_EQ(e.message(), "Belge içeriği boş döndü.");
        }
        EXPECT_EQ(readAll(pdf), "%PDF-iyi");
    }
    // no invoice at all: no state
    srv.handle("/ef", "GetInvoiceRequest", [](const Request&) { return body("<GetInvoiceResponse><Status>Success</Status></GetInvoiceResponse>"); });
    EXPECT_FALSE(a->CheckInvoiceState(QStringLiteral("G-9")));
    // after a session fault the mark goes out again
    relogins << login(kToken2);
    srv.handle("/ef", "GetInvoiceRequest", [n = std::make_shared<int>(0)](const Request&) {
        return (*n)++ == 0 ? fault(10002, "") : body(invoiceAnswer(""));
    });
    const int before = on("/ef").size();
    a->InvoiceToArchive(QStringLiteral("G-9"));
    const QList<Request> q = on("/ef").mid(before);
    ASSERT_EQ(q.size(), 2);
    EXPECT_EQ(el(q[0], "SetErpRecievedStatus"), "Received");
    EXPECT_EQ(el(q[1], "SetErpRecievedStatus"), "Received");
}

TEST_F(Super, AcceptAndRejectAnswers) {
    connect();
    struct Case {
        bool accept;
        const char* status;
        bool expected;
        const char* message;
        const char* type;
    } cases[] = {
        {true, "Success", true, "", "Accept"},
        {true, "sUcCeSs", true, "", "Accept"},
        {true, "Failed", false, "", "Accept"},
        {false, "SUCCESS", true, "Fiyat yanlış", "Reject"},
        {false, "", false, "Fiyat yanlış", "Reject"},
    };
    for (const Case& c : cases) {
        const QByteArray status(c.status);
        srv.handle("/ef", "SendInvoiceResponseRequest", [status](const Request&) {
            return body("<SendInvoiceResponseResponse><Status>" + status + "</Status></SendInvoiceResponseResponse>");
        });
        const bool r = c.accept ? a->AcceptInvoice("G-5") : a->RejectInvoice("G-5", QString::fromUtf8(c.message));
        EXPECT_EQ(r, c.expected) << c.status;
        const Request q = on("/ef").last();
        EXPECT_EQ(q.action(), "SendInvoiceResponse");
        EXPECT_EQ(children(q), QStringList({"InvoiceUUID", "ResponseType", "ResponseMessage"}));
        EXPECT_EQ(el(q, "ResponseType"), c.type);
        EXPECT_EQ(el(q, "ResponseMessage"), QString::fromUtf8(c.message)); // present, empty for an acceptance
    }
}

TEST_F(Super, RegisteredUsersAndTheirChanges) {
    connect();
    const QByteArray aliasXml = "<UserAlias><ServiceType>usergb</ServiceType><AliasType>Pk</AliasType><Identifier>1234567890</Identifier>"
                                "<Title>Alıcı AŞ</Title><Type>Ozel</Type><FirstCreateDate>2020-01-02T03:04:05</FirstCreateDate>"
                                "<Alias>urn:mail:pk@alici.com</Alias><AliasCreateDate>2021-06-07T08:09:10</AliasCreateDate></UserAlias>";
    srv.answer("/users", "UserAliasesRequest", body("<UserAliasesResponse><Status>Success</Status><Aliases>" + aliasXml + "</Aliases></UserAliasesResponse>"));
    std::unique_ptr<ZtEF_EInvoiceCustomerList> list;
    EXPECT_TRUE(a->CheckCustomer(QStringLiteral("1234567890"), list));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->CustomerInfoList.size(), 1u);
    EXPECT_EQ(list->CustomerInfoList[0]->Alias, "urn:mail:pk@alici.com");
    EXPECT_EQ(list->CustomerInfoList[0]->Name_, "Alıcı AŞ");
    Request q = on("/users").last();
    EXPECT_EQ(q.action(), "UserAliases");
    EXPECT_EQ(token(q), kToken);
    EXPECT_EQ(children(q), QStringList({"Identifier", "UserListType", "AliasType"}));
    EXPECT_EQ(el(q, "UserListType"), "EInvoice");
    EXPECT_EQ(el(q, "AliasType"), "Pk");
    EXPECT_TRUE(a->CheckCustomerB(QStringLiteral("1234567890")));

    // e-despatch users through the login component
    std::unique_ptr<ZtEF_Result> r;
    EXPECT_TRUE(a->ZtAuth_SUPER->CheckCustomer(mtIrsaliye, QStringLiteral("1234567890"), r));
    EXPECT_NE(dynamic_cast<ZtEI_EDespatchCustomerList*>(r.get()), nullptr);
    EXPECT_EQ(el(on("/users").last(), "UserListType"), "EDespatch");
    EXPECT_EQ(el(on("/users").last(), "AliasType"), "Pk");
    srv.handle("/users", "UserAliasesRequest", [](const Request&) { return body("<UserAliasesResponse><Status>NotFound</Status></UserAliasesResponse>"); });
    EXPECT_FALSE(a->CheckCustomer(QStringLiteral("999"), list));
    EXPECT_EQ(list->ServiceResult, TProcessState::Error);
    EXPECT_EQ(list->ServiceResultDescription, "0 Adet Posta Etkiketi Alındı");

    // Add, Delete, Add; then none
    auto changed = [&](const char* kind, const char* id) {
        QByteArray x = aliasXml;
        x.replace("<UserAlias>", QByteArray("<ChangedUserAlias><ChangeType>") + kind + "</ChangeType>");
        x.replace("</UserAlias>", "<IsDeleted>false</IsDeleted></ChangedUserAlias>");
        x.replace("1234567890", id);
        return x;
    };
    srv.answer("/users", "LastChangedUserListRequest",
               body("<LastChangedUserListResponse><Status>Success</Status><Aliases>" + changed("Add", "111") + changed("Delete", "222") +
                    changed("Add", "333") + "</Aliases></LastChangedUserListResponse>"));
    const auto upd = a->GetCustomerList2(QDate(2024, 5, 1), QDate(2024, 5, 3));
    ASSERT_TRUE(upd);
    EXPECT_EQ(upd->ServiceResult, TProcessState::Successful);
    ASSERT_EQ(upd->InsertedList.size(), 2u);
    EXPECT_EQ(upd->InsertedList[0]->TaxIdOrPersonalId, "111");
    EXPECT_EQ(upd->InsertedList[1]->TaxIdOrPersonalId, "333");
    ASSERT_EQ(upd->DeletedList.size(), 1u);
    EXPECT_EQ(upd->DeletedList[0]->TaxIdOrPersonalId, "222");
    q = on("/users").last();
    EXPECT_EQ(q.action(), "LastChangedUserList");
    EXPECT_EQ(children(q), QStringList({"FilterStartDate", "FilterEndDate", "UserListType", "AliasType", "ListType"}));
    EXPECT_EQ(soap::parseXsDateTime(el(q, "FilterStartDate")), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_EQ(soap::parseXsDateTime(el(q, "FilterEndDate")), QDateTime(QDate(2024, 5, 3), QTime(0, 0)));
    EXPECT_EQ(el(q, "ListType"), "List");
    srv.handle("/users", "LastChangedUserListRequest",
               [](const Request&) { return body("<LastChangedUserListResponse><Status>Success</Status></LastChangedUserListResponse>"); });
    const auto none = a->GetCustomerList2(QDate(2024, 5, 1), QDate(2024, 5, 3));
    EXPECT_TRUE(none->InsertedList.empty());
    EXPECT_TRUE(none->DeletedList.empty());
    EXPECT_EQ(none->ServiceResult, TProcessState::Successful);
    // the user list service's fault reaches the caller
    srv.handle("/users", "LastChangedUserListRequest", [](const Request&) { return fault(10002, "oturum"); });
    EXPECT_THROW(a->GetCustomerList2(QDate(2024, 5, 1), QDate(2024, 5, 3)), GibUserListServis_SUPER::ServiceFault);
}

TEST_F(Super, EArchiveSendsAndTheirResults) {
    connect();
    struct Case {
        int gonderimTipi;
        QByteArray answer;
        TProcessState result;
        const char* description;
        const char* sendingType;
        bool reported;
    } cases[] = {
        {1, "<InvoiceId>EAR2024000000001</InvoiceId><Status>AcceptedAsDraft</Status>", TProcessState::Successful, "", "KAGIT", true},
        {0, "<InvoiceId> EAR2 </InvoiceId><Status>Accepted</Status>", TProcessState::Successful, "", "ELEKTRONIK", true},
        {2, "<InvoiceId>  </InvoiceId><Status>Accepted</Status><StatusDescription>Numara yok</StatusDescription>", TProcessState::Error,
         "Numara yok", "ELEKTRONIK", false},
        {0, "<InvoiceId>EAR3</InvoiceId><Status>DuplicateUUID</Status><StatusDescription>Aynı UUID</StatusDescription>"
            "<StatusDetails>  </StatusDetails>",
         TProcessState::Error, "Aynı UUID", "ELEKTRONIK", false},
        {0, "<Status>SendingError</Status><StatusDescription>Hata</StatusDescription><StatusDetails>ayrıntı</StatusDetails>",
         TProcessState::Error, "Hata - ayrıntı", "ELEKTRONIK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.constData());
        const QByteArray answer = "<SendInvoiceResponse>" + c.answer + "</SendInvoiceResponse>";
        srv.handle("/ea", "SendEArchiveInvoiceRequest", [answer](const Request&) { return body(answer); });
        comp->events.clear();
        ZtEF_SenderType s;
        sender(s);
        s.GonderimTipi = c.gonderimTipi;
        const auto r = a->SendEArchive(s);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ServiceResult, c.result);
        EXPECT_EQ(r->ServiceResultDescription, QString::fromUtf8(c.description));
        EXPECT_EQ(comp->events.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(comp->events[0].type, ET_SendEArchive);
            ASSERT_EQ(r->Invoices.size(), 1u);
            EXPECT_EQ(r->Invoices[0]->UUID, "9F1E-GUID");
            EXPECT_FALSE(r->Invoices[0]->InvoiceId.isEmpty());
        } else {
            EXPECT_TRUE(r->Invoices.empty());
        }
        const Request q = on("/ea").last();
        EXPECT_TRUE(LoopbackSoap::isVersion(q, soap::Version::Soap12));
        EXPECT_EQ(q.action(), "SendDocument");
        EXPECT_EQ(token(q), kToken);
        EXPECT_EQ(children(q), QStringList({"SendingType", "ErpReferenceId", "MappingCode", "InvoiceIdPrefix", "XsltCode", "InvoiceData"}));
        EXPECT_EQ(el(q, "SendingType"), c.sendingType);
        EXPECT_EQ(el(q, "XsltCode"), "sablon.xslt");
        EXPECT_EQ(el(q, "InvoiceIdPrefix"), "ABC");
        EXPECT_EQ(el(q, "ErpReferenceId"), "F-0001");
    }

    // a session fault: re-login through the adapter and one report
    relogins << login(kToken2);
    srv.handle("/ea", "SendEArchiveInvoiceRequest", [n = std::make_shared<int>(0)](const Request&) {
        return (*n)++ == 0 ? fault(10004, "") : body("<SendInvoiceResponse><InvoiceId>EAR9</InvoiceId><Status>Accepted</Status></SendInvoiceResponse>");
    });
    comp->events.clear();
    ZtEF_SenderType s;
    sender(s);
    EXPECT_EQ(a->SendEArchive(s)->ServiceResult, TProcessState::Successful);
    EXPECT_EQ(comp->events.size(), 1u);
    EXPECT_EQ(token(on("/ea").last()), kToken2);
}

TEST_F(Super, EArchiveStatesAndDocuments) {
    connect();
    struct State {
        const char* status;
        int code;
    } states[] = {{"SignError", 0}, {"WaitingReport", 25}, {"InReportQueue", 25}, {"ReportCreated", 9987}, {"Draft", 9987}};
    for (const State& st : states) {
        const QByteArray status(st.status);
        srv.handle("/ea", "GetDocumentRequest", [status](const Request&) {
            return body("<GetDocumentResponse><EarchiveInvoice><InvoiceUUID>EA-1</InvoiceUUID><DocumentId>EAR1</DocumentId><Status>" +
                        status + "</Status></EarchiveInvoice><Status>Success</Status><StatusDescription>Bulundu</StatusDescription>"
                                 "</GetDocumentResponse>");
        });
        const auto r = a->CheckEArchiveState(QStringLiteral("EA-1"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->InvoiceStatusCode, st.code) << st.status;
        EXPECT_EQ(r->UUID, "EA-1");
        EXPECT_EQ(r->InvoiceId, "EAR1");
        EXPECT_EQ(r->ErrorCode, 0);
        EXPECT_EQ(r->ServiceResultDescription, "Bulundu");
        const Request q = on("/ea").last();
        EXPECT_EQ(q.action(), "GetDocument");
        EXPECT_EQ(children(q), QStringList({"InvoiceUUID", "OutputType", "IncludeInvoiceBinaryData"}));
        EXPECT_EQ(el(q, "IncludeInvoiceBinaryData"), "false");
    }
    srv.handle("/ea", "GetDocumentRequest", [](const Request&) {
        return body("<GetDocumentResponse><Status>NotExists</Status><StatusDescription>Yok</StatusDescription></GetDocumentResponse>");
    });
    const auto unknown = a->CheckEArchiveState(QStringLiteral("EA-0"));
    EXPECT_EQ(unknown->ServiceResult, TProcessState::Successful);
    EXPECT_EQ(unknown->ErrorCode, 1);
    EXPECT_EQ(unknown->ServiceResultDescription, "Yok");
    EXPECT_FALSE(a->GetInvoice(true, QStringLiteral("EA-0")));

    // documents: the type asked for, the file written whole or left alone
    const QString pdf = home.path() + QStringLiteral("/earsiv.pdf");
    struct Doc {
        const char* file;
        const char* type;
        const char* data; // base64; nullptr: none came
        const char* output;
        const char* withData;
        const char* fileAfter;
        bool raises;
    } docs[] = {
        {"earsiv.pdf", "PDF", "JVBERi0y", "Pdf", "true", "%PDF-2", false},
        {"earsiv.pdf", "XML", "PHgvPg==", "Xml", "true", "<x/>", false},
        {"earsiv.pdf", "pdf", "PHUvPg==", "Ubl", "true", "<u/>", false},
        {"", "", nullptr, "Ubl", "<none>", "eski", false},
        {"earsiv.pdf", "PDF", nullptr, "Pdf", "true", "eski", true},
        {"earsiv.pdf", "", nullptr, "Ubl", "<none>", "eski", true},
    };
    for (const Doc& d : docs) {
        SCOPED_TRACE(std::string(d.type) + "/" + d.file);
        writeFile(pdf, "eski");
        const QByteArray data = d.data ? QByteArray("<Data>") + d.data + "</Data>" : QByteArray();
        srv.handle("/ea", "GetDocumentRequest", [data](const Request&) {
            return body("<GetDocumentResponse><EarchiveInvoice><InvoiceUUID>EA-1</InvoiceUUID><DocumentId>EAR1</DocumentId>"
                        "<PayableAmount>118.00</PayableAmount><Status>ReportCreated</Status></EarchiveInvoice>" + data +
                        "<Status>Success</Status></GetDocumentResponse>");
        });
        std::unique_ptr<ZtEF_InvoiceInfo> info;
        const QString file = *d.file ? home.path() + "/" + QString::fromLatin1(d.file) : QString();
        try {
            info = file.isEmpty() ? a->GetInvoice(true, QStringLiteral("EA-1"))
                                  : a->ZtEArsiv_SUPER->GetInvoiceWithType(QStringLiteral("EA-1"), file, QString::fromLatin1(d.type));
            EXPECT_FALSE(d.raises);
            ASSERT_TRUE(info);
            EXPECT_EQ(info->InvoiceId, "EAR1");
            EXPECT_DOUBLE_EQ(info->Payableamount, 118);
        } catch (const soap::Error& e) {
            EXPECT_TRUE(d.raises) << e.message().toStdString();
            EXPECT_EQ(e.message(), "Belge içeriği boş döndü.");
        }
        EXPECT_EQ(readAll(pdf), QByteArray(d.fileAfter));
        const Request q = on("/ea").last();
        EXPECT_EQ(el(q, "OutputType"), d.output);
        EXPECT_EQ(el(q, "IncludeInvoiceBinaryData"), d.withData);
        EXPECT_EQ(el(q, "CompressedBinaryData"), QString::fromLatin1(QByteArray(d.withData) == "true" ? "false" : "<none>"));
    }
    // through the interface: the e-archive branch asks for the PDF
    srv.handle("/ea", "GetDocumentRequest", [](const Request&) {
        return body("<GetDocumentResponse><EarchiveInvoice><InvoiceUUID>EA-1</InvoiceUUID></EarchiveInvoice><Data>JVBERi0z</Data>"
                    "<Status>Success</Status></GetDocumentResponse>");
    });
    EXPECT_TRUE(a->GetInvoicePDF(QStringLiteral("EA-1"), pdf, true, TIslemYonu::IyGiden));
    EXPECT_EQ(readAll(pdf), "%PDF-3");
}

TEST_F(Super, CopiesHideEverySecretBothWays) {
    connect();
    srv.answer("/users", "UserAliasesRequest", body("<UserAliasesResponse><Status>Success</Status></UserAliasesResponse>"));
    std::unique_ptr<ZtEF_EInvoiceCustomerList> list;
    a->CheckCustomer(QStringLiteral("1234567890"), list);
    srv.answer("/ef", "SendInvoiceRequest",
               body("<SendInvoiceResponse><InvoiceUUID>9F1E-GUID</InvoiceUUID><StatusEnumValue>1</StatusEnumValue></SendInvoiceResponse>"));
    ZtEF_SenderType s;
    sender(s);
    a->SendInvoice(s);
    srv.answer("/ea", "SendEArchiveInvoiceRequest", body("<SendInvoiceResponse><InvoiceId>E1</InvoiceId><Status>Accepted</Status></SendInvoiceResponse>"));
    a->SendEArchive(s);
    srv.answer("/ef", "GetInvoiceRequest", fault(7, "Fatura bulunamadı"));
    EXPECT_THROW(a->CheckInvoiceState(QStringLiteral("G")), soap::Error);
    const QString t = temp();
    for (const char* f : {"Auth_Request.xml", "Auth_Response.xml", "EGibUser_Request.xml", "EGibUser_Response.xml", "EFatura_Request.xml",
                          "EFatura_Response.xml", "EArşiv_Request.xml", "EArşiv_Response.xml"})
        EXPECT_TRUE(QFile::exists(t + QString::fromUtf8(f))) << f;
    EXPECT_TRUE(readAll(t + "Auth_Request.xml").contains("<Password>*****</Password>"));
    EXPECT_TRUE(readAll(t + "Auth_Response.xml").contains("<accessToken>*****</accessToken>"));
    EXPECT_TRUE(readAll(t + "EFatura_Request.xml").contains("<AuthToken>*****</AuthToken>"));
    EXPECT_TRUE(readAll(t + "EFatura_Response.xml").contains("Fatura bulunamadı"));
    EXPECT_TRUE(testdb::NoSecret(t, {QString::fromLatin1(kPassword), QString::fromLatin1(kToken)}));
    // the kept texts as well
    for (const QString& kept : {a->ZtAuth_SUPER->FRioRequest, a->ZtAuth_SUPER->FRioResponse, a->FRioRequest, a->FRioResponse,
                                a->ZtEArsiv_SUPER->FRioRequest, a->ZtEArsiv_SUPER->FRioResponse}) {
        EXPECT_FALSE(kept.isEmpty());
        EXPECT_FALSE(kept.contains(QString::fromLatin1(kToken)));
        EXPECT_FALSE(kept.contains(QString::fromLatin1(kPassword)));
    }
    EXPECT_TRUE(a->XMLDoc.toBytes().contains("Fatura bulunamadı"));
}

TEST_F(Super, AddressesAreCheckedBeforeAnyCall) {
    const QString prg = platform::programFolder();
    LoopbackSoap::writeOverride(prg, "efatura_server.txt", {{"SUPER", "http://super.example/EInvoiceNoNS.svc?singleWsdl"}});
    try {
        a->Connect(false);
        ADD_FAILURE() << "an unsafe address was accepted";
    } catch (const soap::Error& e) {
        EXPECT_TRUE(e.message().startsWith("Güvensiz servis adresi")) << e.message().toStdString();
    }
    // no override and no host setting: said so
    QFile::remove(prg + "efatura_server.txt");
    try {
        a->Connect(false);
        ADD_FAILURE() << "no address";
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), "Entegratör servis adresi ayarlanmamış: SUPER");
    }
    // the host setting with the built-in path and the description's query
    LoopbackSoap::writeEntegratorIni(prg + "Settings/Ini", "SUPER", {{"Host_efatura", srv.url("")}});
    srv.writeWsdl(home.path() + "/wsdl2", "EInvoiceService", "HttpSoap12", "/EInvoiceNoNS.svc", soap::Version::Soap12);
    srv.answer("/auth", "loginRequest", login(kToken));
    EXPECT_TRUE(a->Connect(true));
    srv.answer("/EInvoiceNoNS.svc", "GetInvoiceListRequest", body("<GetInvoiceListResponse/>"));
    EXPECT_EQ(a->GetAvaliableInvoiceCount(), 0);
    EXPECT_EQ(on("/EInvoiceNoNS.svc").size(), 1);
}
