/*
 * Exercises the e-invoice and authentication calls of the adapter against a scripted loopback SOAP
 * server, from login through sending, fetching, answering and user lists to addresses and
 * namespaces. A typical test queues session ids, connects, scripts answers per path and request
 * element (/auth or /ef), calls the adapter and checks the recorded request together with the
 * result, exception or event. The session id obtained by Connect links the calls: it must appear
 * in later request headers, is renewed once when the service reports it expired, and must stay out
 * of the copies on disk. Requests accumulate on the server within a test, so looped tests compare
 * counts taken before and after.
 */
#include "core/util/ZipArsiv.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/izibiz/ZtAuth_IZIBIZ.h"
#include "tests/edocument/integrators/izibiz/IzibizFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>

using namespace izitest;
using testdb::LoopbackSoap;

namespace {

// Fills the fields that the send tests share and leaves the buyer's tax id and postbox to the
// caller. XSLT_Adi stays null, yet the send test still expects an XSLT_NAME element in the
// request.
void sender(ZtEF_SenderType& s, const QString& vkn, const QString& postBox) {
    s.SetUBLXML(QStringLiteral("<Invoice><cbc:UUID>ABC</cbc:UUID></Invoice>"));
    s.VKN = vkn;
    s.PostBox = postBox;
    s.TemplateCode = QStringLiteral("ABC");
    s.XSLT_Adi = QString();
    s.GUID = QStringLiteral("11111111-2222-3333-4444-555555555555");
}

} // namespace

TEST_F(Izibiz, LoginSendsTheCredentialsUnqualifiedWithAFreshHeaderAndHoldsTheSession) {
    Logins({"SESS-1"});
    EXPECT_TRUE(a->Connect(true));
    EXPECT_TRUE(a->GetActive());
    EXPECT_EQ(a->Ticket, "SESS-1");
    const auto logins = On("/auth", "LoginRequest");
    ASSERT_EQ(logins.size(), 1);
    const LoopbackSoap::Request& r = logins.first();
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("auth.wsdl"), "Login"));
    EXPECT_TRUE(LoopbackSoap::isVersion(r, soap::Version::Soap11));
    // SOAP 1.1 over HTTP requires the SOAPAction header; an empty action is sent as two quote
    // characters, not as an empty header value.
    EXPECT_EQ(r.header("SOAPAction"), "\"\"");
    EXPECT_EQ(ChildNames(r.bodyElement()), QStringList({"REQUEST_HEADER", "USER_NAME", "PASSWORD"}));
    EXPECT_EQ(X(r, "//w:LoginRequest/USER_NAME"), QStringList{"izuser"});
    EXPECT_EQ(X(r, "//w:LoginRequest/PASSWORD"), QStringList{"S3cr3t-Parola"});
    // The first child of the body element is REQUEST_HEADER; its members are compared as an
    // ordered list, so a swapped or missing one fails.
    EXPECT_EQ(ChildNames(r.bodyElement().firstChildElement()),
              QStringList({"SESSION_ID", "CLIENT_TXN_ID", "ACTION_DATE", "REASON", "APPLICATION_NAME", "HOSTNAME", "CHANNEL_NAME", "COMPRESSED"}));
    // There is no session before the login, and the header says "0" in its place.
    EXPECT_EQ(X(r, "//REQUEST_HEADER/SESSION_ID"), QStringList{"0"});
    const QString txn = X(r, "//REQUEST_HEADER/CLIENT_TXN_ID").value(0);
    // The id differs from call to call, so its form is checked rather than its value: a GUID in
    // braces with upper-case hex digits.
    EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$").match(txn).hasMatch()) << txn.toStdString();
    EXPECT_EQ(X(r, "//REQUEST_HEADER/COMPRESSED"), QStringList{"N"});
    EXPECT_EQ(X(r, "//REQUEST_HEADER/REASON"), QStringList{"GENEL"});
    EXPECT_EQ(X(r, "//REQUEST_HEADER/CHANNEL_NAME"), QStringList{QString::fromUtf8("Deneme A.Ş.")});
    EXPECT_EQ(X(r, "//REQUEST_HEADER/HOSTNAME"), QStringList{"sunucu/10.0.0.1"});
    EXPECT_EQ(X(r, "//REQUEST_HEADER/APPLICATION_NAME"), QStringList{"Lumora 7"});
    // after the login the component waits five minutes for an answer
    EXPECT_EQ(a->Auth().Rio().sendTimeout, 300000);
    EXPECT_EQ(a->Auth().Rio().receiveTimeout, 300000);
    // already active: no second login
    EXPECT_TRUE(a->Connect(true));
    EXPECT_EQ(On("/auth", "LoginRequest").size(), 1);
}

TEST_F(Izibiz, ALoginWithoutSessionIdRaisesTheConnectMessageOnlyWhenAsked) {
    // The login itself is answered normally but with an empty session id, which has to count as a
    // failed connect.
    Logins({""});
    // With false the failure is told by the return value alone; with true the same failure is
    // raised as soap::Error.
    EXPECT_FALSE(a->Connect(false));
    EXPECT_FALSE(a->GetActive());
    try {
        a->Connect(true);
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır."));
    }
    // a login fault is swallowed into the same message
    Script("/auth", "LoginRequest", Fault(1, "Kullanıcı adı hatalı"));
    // The service's own text does not reach the caller here: Connect(false) returns false and lets
    // no exception out.
    EXPECT_FALSE(a->Connect(false));
}

TEST_F(Izibiz, SendInvoiceCarriesTheBuyerAndReportsTheResult) {
    Logins({"SESS-1"});
    ASSERT_TRUE(a->Connect(true));
    // Each row gives the buyer and sender as entered and the tax id expected in the RECEIVER
    // attribute. In row one 2222222222 is replaced by 1460415308. Row two has a sender tax id but
    // no sender postbox, so SENDER is left out; row three has both and gets it.
    struct Case {
        const char* vkn;
        const char* postBox;
        const char* senderVkn;
        const char* senderBox;
        const char* receiverVkn;
        bool withSender;
    } cases[] = {
        {"2222222222", "urn:mail:gb@x", "", "", "1460415308", false},   // foreign buyer: the customs administration
        {"1234567890", "urn:mail:pk@y", "9876543210", "", "1234567890", false}, // no sender without its postbox
        {"1234567890", "", "9876543210", "urn:mail:gb@me", "1234567890", true},
    };
    // Scripted once for three sends; the loop relies on the server serving its last answer again.
    Script("/ef", "SendInvoiceRequest", Body("SendInvoiceResponse", ReturnCode(0) + "<INVOICE_ID>ABC2026000000001</INVOICE_ID>"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vkn);
        ZtEF_SenderType s;
        sender(s, c.vkn, c.postBox);
        s.Gonderici_VKN = c.senderVkn;
        s.Gonderici_PostBox = c.senderBox;
        comp->events.clear();
        const auto res = a->SendInvoice(s);
        ASSERT_NE(res, nullptr);
        EXPECT_EQ(res->ServiceResult, TProcessState::Successful);
        ASSERT_EQ(res->Invoices.size(), 1u);
        EXPECT_EQ(res->Invoices[0]->InvoiceId, "ABC2026000000001");
        EXPECT_EQ(res->Invoices[0]->UUID, s.GUID);
        ASSERT_EQ(comp->events.size(), 1u);
        EXPECT_EQ(comp->events[0].type, ET_SendInvoice);
        const LoopbackSoap::Request r = server.last();
        EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("e-fatura.wsdl"), "SendInvoice"));
        QStringList order = {"REQUEST_HEADER"};
        if (c.withSender) order << "SENDER";
        // XSLT_NAME and SERI_PREFIX are expected in every row, after RECEIVER and before INVOICE;
        // SENDER, when present, comes ahead of RECEIVER.
        order << "RECEIVER" << "XSLT_NAME" << "SERI_PREFIX" << "INVOICE";
        EXPECT_EQ(ChildNames(r.bodyElement()), order);
        EXPECT_EQ(X(r, "//w:SendInvoiceRequest/RECEIVER/@vkn"), QStringList{c.receiverVkn});
        // An empty postbox means no alias attribute at all, whereas HEADER/TO below is still sent
        // as an empty element. Row three checks both forms.
        EXPECT_EQ(X(r, "//w:SendInvoiceRequest/RECEIVER/@alias"), *c.postBox ? QStringList{c.postBox} : QStringList());
        // the header inside the item keeps the buyer's own tax id
        EXPECT_EQ(X(r, "//INVOICE/HEADER/RECEIVER"), QStringList{c.vkn});
        EXPECT_EQ(X(r, "//INVOICE/HEADER/TO"), QStringList{c.postBox});
        // The invoice being sent goes without UUID and ID attributes, unlike the INVOICE elements
        // of the status and mark requests, which are identified by their UUID.
        EXPECT_EQ(X(r, "count(//INVOICE/@UUID | //INVOICE/@ID)"), QStringList{"0"});
        // The content is the plain UBL in base64, matching COMPRESSED = N; the e-archive send
        // carries the zipped bytes instead.
        EXPECT_EQ(QByteArray::fromBase64(X(r, "//INVOICE/CONTENT").value(0).toLatin1()), s.UBLXMLByteValue);
        EXPECT_EQ(X(r, "//REQUEST_HEADER/SESSION_ID"), QStringList{"SESS-1"});
        EXPECT_EQ(X(r, "//REQUEST_HEADER/COMPRESSED"), QStringList{"N"});
        if (c.withSender) {
            EXPECT_EQ(X(r, "//w:SendInvoiceRequest/SENDER/@alias"), QStringList{c.senderBox});
        }
    }
}

TEST_F(Izibiz, ASendAnswerWithoutAReturnBlockIsNoSuccessAndAQuietErrorTypeGivesNothing) {
    Logins({"SESS-1"});
    ASSERT_TRUE(a->Connect(true));
    ZtEF_SenderType s;
    sender(s, "1234567890", "urn:mail:pk@y");
    // The answer has an invoice number but no return block. The number alone must not be taken for
    // success: the result is an error with a description, and that error is reported as an event.
    Script("/ef", "SendInvoiceRequest", Body("SendInvoiceResponse", "<INVOICE_ID>X1</INVOICE_ID>"));
    auto res = a->SendInvoice(s);
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->ServiceResult, TProcessState::Error);
    EXPECT_FALSE(res->ServiceResultDescription.isEmpty());
    ASSERT_EQ(comp->events.size(), 1u);
    EXPECT_EQ(comp->events[0].state, TProcessState::Error);
    // code 0 with a blank text: no result, nothing raised or reported
    comp->events.clear();
    Script("/ef", "SendInvoiceRequest", Body("SendInvoiceResponse", ErrorType(0, "")));
    Script("/ef", "SendInvoiceRequest", Body("SendInvoiceResponse", ErrorType(0, "")));
    // Three outcomes are kept apart in this test: a missing return block gives an error result and
    // an event, a blank error with code 0 gives null and no event, and a real refusal throws and
    // gives no event.
    EXPECT_EQ(a->SendInvoice(s), nullptr);
    EXPECT_TRUE(comp->events.empty());
    // a refusal raises the service's text, and reports nothing
    Script("/ef", "SendInvoiceRequest", Body("SendInvoiceResponse", ErrorType(2005, "Fatura numarası daha önce kullanılmış")));
    try {
        a->SendInvoice(s);
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Fatura numarası daha önce kullanılmış"));
    }
    EXPECT_TRUE(comp->events.empty());
}

namespace {
// One way in which the service can say that the session is gone. The flag fault decides whether
// code and text arrive as a SOAP fault or as an error block inside an ordinary answer.
struct SessionCase {
    const char* name;
    int code;
    const char* text;
    bool fault;
};
} // namespace

TEST_F(Izibiz, AnExpiredSessionLogsInAgainAndRepeatsOnceWithTheNewId) {
    // Codes 10002 and 10004 mean an expired session whatever the text says. With another code,
    // such as 3 or 1, the words "Aktif session bulunamadı" anywhere in the text decide, here with
    // other words before and after them.
    const SessionCase cases[] = {
        {"10002", 10002, "", false},
        {"10004 any text", 10004, "Herhangi bir metin", false},
        {"words inside", 3, "Hata: Aktif session bulunamadı, tekrar deneyin", false},
        {"fault 10004", 10004, "Oturum", true},
        {"fault words", 1, "Aktif session bulunamadı", true},
    };
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Logins({"OLD"});
        // Connect does nothing while a session is active, so the adapter has to be disconnected
        // first for each row to start with the id "OLD".
        a->DisConnect();
        ASSERT_TRUE(a->Connect(true));
        // Taken after the connect, so that the later comparison counts just the login caused by
        // the expiry.
        const int loginsBefore = On("/auth", "LoginRequest").size();
        // Must come after the connect above; queued earlier, "NEW" could be used up by the first
        // login.
        Logins({"NEW"});
        const LoopbackSoap::Answer expired =
            c.fault ? Fault(c.code, c.text) : Body("GetInvoiceStatusResponse", ErrorType(c.code, c.text));
        // First the expiry, then the real answer, so a result can only come from the repeated
        // request.
        Script("/ef", "GetInvoiceStatusRequest", {expired,
                      Body("GetInvoiceStatusResponse", "<INVOICE_STATUS UUID=\"U1\" ID=\"N1\"><STATUS>KABUL</STATUS>"
                                                       "<STATUS_DESCRIPTION>SUCCEED</STATUS_DESCRIPTION><STATUS_CODE>1300</STATUS_CODE>"
                                                       "</INVOICE_STATUS>")});
        const int before = On("/ef", "GetInvoiceStatusRequest").size();
        const auto st = a->CheckInvoiceState("U1");
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->UUID, "U1");
        EXPECT_EQ(st->InvoiceId, "N1");
        // The description is filled from STATUS, "KABUL", and not from STATUS_DESCRIPTION, which
        // holds "SUCCEED" in this answer.
        EXPECT_EQ(st->StatusDescription, "KABUL");
        const auto calls = On("/ef", "GetInvoiceStatusRequest");
        // The recorded calls grow by two per row: in the second row before is 2, so calls[2] must
        // carry OLD and calls[3] NEW.
        ASSERT_EQ(calls.size(), before + 2);
        EXPECT_EQ(X(calls[before], "//REQUEST_HEADER/SESSION_ID"), QStringList{"OLD"});
        EXPECT_EQ(X(calls[before + 1], "//REQUEST_HEADER/SESSION_ID"), QStringList{"NEW"});
        EXPECT_EQ(On("/auth", "LoginRequest").size(), loginsBefore + 1);
        // The new id is also stored in the adapter, so later requests start with it instead of
        // expiring again.
        EXPECT_EQ(a->Ticket, "NEW");
    }
}

TEST_F(Izibiz, SessionRuleLimits) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    // Runs a status query and succeeds when soap::Error carries exactly the wanted text. Otherwise
    // the failure message shows the text that was raised, or that nothing was.
    auto raisedWith = [&](const QString& want) {
        try {
            a->CheckInvoiceState("U1");
            return ::testing::AssertionFailure() << "nothing raised";
        } catch (const soap::Error& e) {
            if (e.message() == want) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << e.message().toStdString();
        }
    };
    // the words with a lower-case first letter: an ordinary error, no login
    const int logins = On("/auth", "LoginRequest").size();
    // The comparison of the words is case-sensitive: "aktif" does not match "Aktif", and code 5 is
    // not a session code, so neither condition holds.
    Script("/ef", "GetInvoiceStatusRequest", Body("GetInvoiceStatusResponse", ErrorType(5, "aktif session bulunamadı")));
    EXPECT_TRUE(raisedWith(QString::fromUtf8("aktif session bulunamadı")));
    EXPECT_EQ(On("/auth", "LoginRequest").size(), logins);
    // expired again after the new login: its text is raised
    Script("/ef", "GetInvoiceStatusRequest", Body("GetInvoiceStatusResponse", ErrorType(10002, "Oturum süresi doldu")));
    EXPECT_TRUE(raisedWith(QString::fromUtf8("Oturum süresi doldu")));
    EXPECT_EQ(On("/auth", "LoginRequest").size(), logins + 1);
    // the same through faults
    Script("/ef", "GetInvoiceStatusRequest", Fault(10004, "Oturum yok"));
    EXPECT_TRUE(raisedWith(QString::fromUtf8("Oturum yok")));
    // a re-login that gets no session: the connect message
    Logins({""});
    Script("/ef", "GetInvoiceStatusRequest", Body("GetInvoiceStatusResponse", ErrorType(10002, "x")));
    EXPECT_TRUE(raisedWith(QString::fromUtf8("e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.")));
    EXPECT_FALSE(a->GetActive());
}

TEST_F(Izibiz, ACodeZeroWithABlankTextIsReadAsAnAnswer) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    // The error block has code 0 and a text of one space, and an invoice follows it. The block
    // must not stop the reading of the list.
    Script("/ef", "GetInvoiceRequest",
                  Body("GetInvoiceResponse", ErrorType(0, " ") + "<INVOICE ID=\"A1\" UUID=\"U1\"><HEADER><SENDER>1</SENDER></HEADER></INVOICE>"));
    const auto p = a->GetAvaliableInvoice();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Invoices.size(), 1u);
    EXPECT_EQ(p->Invoices[0]->Sendertaxid, "1");
    const LoopbackSoap::Request r = server.last();
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("e-fatura.wsdl"), "GetInvoice"));
    EXPECT_EQ(X(r, "//INVOICE_SEARCH_KEY/DIRECTION"), QStringList{"IN"});
    // The waiting list asks for unread incoming invoices, headers only, which is why marking an
    // invoice as read takes it out of this list.
    EXPECT_EQ(X(r, "//INVOICE_SEARCH_KEY/READ_INCLUDED"), QStringList{"false"});
    EXPECT_EQ(X(r, "//INVOICE_SEARCH_KEY/DRAFT_FLAG"), QStringList{"N"});
    EXPECT_EQ(X(r, "//w:GetInvoiceRequest/HEADER_ONLY"), QStringList{"Y"});
    // no invoices: count 0
    Script("/ef", "GetInvoiceRequest", Body("GetInvoiceResponse", ""));
    Script("/ef", "GetInvoiceRequest", Body("GetInvoiceResponse", ""));
    // An answer without invoices is a count of 0, not an error.
    EXPECT_EQ(a->GetAvaliableInvoiceCount(), 0);
}

TEST_F(Izibiz, AnIncomingInvoiceIsMarkedReadOnlyAfterItWasFetched) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    // the fetch fails: nothing is marked, so the invoice stays in the waiting list
    Script("/ef", "GetInvoiceRequest", Body("GetInvoiceResponse", ""));
    EXPECT_EQ(a->GetInvoice(false, "U1"), nullptr);
    // Checks the order of the two steps: had the mark gone out before or despite the failed fetch,
    // the invoice would drop out of the waiting list without having reached the caller.
    EXPECT_TRUE(On("/ef", "MarkInvoiceRequest").isEmpty());
    // fetched, then marked
    Script("/ef", "GetInvoiceRequest", Body("GetInvoiceResponse", "<INVOICE ID=\"N1\" UUID=\"U1\"/>"));
    Script("/ef", "MarkInvoiceRequest", Body("MarkInvoiceResponse", ReturnCode(0)));
    const auto inv = a->GetInvoice(false, "U1");
    ASSERT_NE(inv, nullptr);
    // Both the fetch and the mark were answered well here; the number comes from the ID attribute
    // of the fetched INVOICE.
    EXPECT_EQ(inv->InvoiceId, "N1");
    const auto marks = On("/ef", "MarkInvoiceRequest");
    ASSERT_EQ(marks.size(), 1);
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(marks[0], ProdWsdl("e-fatura.wsdl"), "MarkInvoice"));
    EXPECT_EQ(X(marks[0], "//MARK/@value"), QStringList{"READ"});
    EXPECT_EQ(X(marks[0], "//MARK/INVOICE/@UUID"), QStringList{"U1"});
    const auto gets = On("/ef", "GetInvoiceRequest");
    EXPECT_EQ(X(gets.last(), "//INVOICE_SEARCH_KEY/UUID"), QStringList{"U1"});
    // A fetch by UUID includes invoices already read, so one that was marked earlier can be
    // fetched again.
    EXPECT_EQ(X(gets.last(), "//INVOICE_SEARCH_KEY/READ_INCLUDED"), QStringList{"true"});
    // a refused mark still gives null, and so does an answer without a return block
    for (const QByteArray& markAnswer : {ReturnCode(1), QByteArray()}) {
        Script("/ef", "MarkInvoiceRequest", Body("MarkInvoiceResponse", markAnswer));
        Script("/ef", "MarkInvoiceRequest", Body("MarkInvoiceResponse", markAnswer));
        // The fetch still finds the invoice from the answer scripted above, so the null comes from
        // the mark step alone.
        EXPECT_EQ(a->GetInvoice(false, "U1"), nullptr);
    }
}

TEST_F(Izibiz, DocumentDownloadsAskByDirectionAndLeaveNoFileWithoutContent) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    // The target must not exist before the call; an existing file ends the download before a
    // request is made.
    const QString pdf = home.filePath("gelen.pdf");
    Script("/ef", "GetInvoiceWithTypeRequest",
                  Body("GetInvoiceWithTypeResponse", "<INVOICE ID=\"N1\" UUID=\"U1\"><CONTENT>" + QByteArray("%PDF-1.4 x").toBase64() +
                                                         "</CONTENT></INVOICE>"));
    // The third argument, false, chooses the e-invoice service on /ef, and IyGelen goes out as
    // DIRECTION "IN".
    const auto info = a->GetInvoicePDF("U1", pdf, false, TIslemYonu::IyGelen);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(ReadAll(pdf), "%PDF-1.4 x");
    const LoopbackSoap::Request r = server.last();
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("e-fatura.wsdl"), "GetInvoiceWithType"));
    EXPECT_EQ(X(r, "//INVOICE_SEARCH_KEY/DIRECTION"), QStringList{"IN"});
    EXPECT_EQ(X(r, "//INVOICE_SEARCH_KEY/TYPE"), QStringList{"PDF"});
    EXPECT_EQ(X(r, "//INVOICE_SEARCH_KEY/UUID"), QStringList{"U1"});
    // The download needs the content, so HEADER_ONLY is "N" here and "Y" for the waiting list.
    EXPECT_EQ(X(r, "//w:GetInvoiceWithTypeRequest/HEADER_ONLY"), QStringList{"N"});
    // the file exists: nothing is sent
    const int n = server.requests().size();
    // The direction differs from the first call but plays no part: the file is there, so the call
    // returns null without asking the service.
    EXPECT_EQ(a->GetInvoicePDF("U1", pdf, false, TIslemYonu::IyGiden), nullptr);
    // Compares the number of requests, because server.last() would still return the earlier one
    // and show no difference.
    EXPECT_EQ(server.requests().size(), n);
    // an invoice without content: no file, a clear message
    Script("/ef", "GetInvoiceWithTypeRequest", Body("GetInvoiceWithTypeResponse", "<INVOICE ID=\"N1\" UUID=\"U1\"/>"));
    const QString xml = home.filePath("giden.xml");
    try {
        a->GetInvoiceUBL("U1", xml);
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Belge içeriği boş döndü."));
    }
    EXPECT_FALSE(QFile::exists(xml));
    EXPECT_EQ(X(server.last(), "//INVOICE_SEARCH_KEY/TYPE"), QStringList{"XML"});
    EXPECT_TRUE(QDir(home.path()).entryList({"giden*"}).isEmpty()); // no temporary left beside it either
}

TEST_F(Izibiz, AcceptAndRejectAskTheServiceToSignAndTellItsReturnCode) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    Script("/ef", "SendInvoiceResponseWithServerSignRequest", Body("SendInvoiceResponseWithServerSignResponse", ReturnCode(0)));
    // Accepting sends STATUS "KABUL" and no DESCRIPTION element at all.
    EXPECT_TRUE(a->AcceptInvoice("U1"));
    LoopbackSoap::Request r = server.last();
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("e-fatura.wsdl"), "SendInvoiceResponseWithServerSign"));
    EXPECT_EQ(X(r, "//w:SendInvoiceResponseWithServerSignRequest/STATUS"), QStringList{"KABUL"});
    EXPECT_TRUE(X(r, "//DESCRIPTION").isEmpty());
    // A rejection always has its DESCRIPTION in this test, even when the reason is empty: the
    // element then goes out with a start and an end tag and nothing between them.
    EXPECT_TRUE(a->RejectInvoice("U1", ""));
    r = server.last();
    EXPECT_EQ(X(r, "//w:SendInvoiceResponseWithServerSignRequest/STATUS"), QStringList{"RED"});
    EXPECT_TRUE(r.body.contains("<DESCRIPTION xmlns=\"\"></DESCRIPTION>")) << r.body.toStdString();
    // The copy on disk has to show the element in the same form as the request that was sent.
    EXPECT_TRUE(ReadAll(temp() + "EFatura_Request.xml").contains("<DESCRIPTION xmlns=\"\">"));
    for (const QByteArray& ans : {ReturnCode(3), QByteArray()}) {
        Script("/ef", "SendInvoiceResponseWithServerSignRequest", Body("SendInvoiceResponseWithServerSignResponse", ans));
        Script("/ef", "SendInvoiceResponseWithServerSignRequest", Body("SendInvoiceResponseWithServerSignResponse", ans));
        // Return code 3 and a missing return block both give false; neither is raised as an
        // exception.
        EXPECT_FALSE(a->RejectInvoice("U1", "Hatalı tutar"));
    }
}

TEST_F(Izibiz, StatusAndArchiveMarkRequestsFitTheServiceDescription) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    Script("/ef", "GetInvoiceStatusRequest", Body("GetInvoiceStatusResponse", "<INVOICE_STATUS UUID=\"U9\"/>"));
    ASSERT_NE(a->CheckInvoiceStateWithReconciliationID("U9"), nullptr);
    LoopbackSoap::Request r = server.last();
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("e-fatura.wsdl"), "GetInvoiceStatus"));
    // an INVOICE with only its UUID: an empty element carrying the attribute
    EXPECT_TRUE(r.body.contains("<INVOICE UUID=\"U9\"/>")) << r.body.toStdString();
    Script("/ef", "MarkInvoiceRequest", Body("MarkInvoiceResponse", ReturnCode(0)));
    // Archiving has no request of its own; it goes out as a MarkInvoice call.
    a->InvoiceToArchive("U9");
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(server.last(), ProdWsdl("e-fatura.wsdl"), "MarkInvoice"));
    // These two queries give null for this adapter, so callers have to be ready for a missing
    // list.
    EXPECT_EQ(a->GetCustomerList(QDate(2026, 1, 1)), nullptr);
    EXPECT_EQ(a->GetAvaliableInvoiceByDate({}, {}), nullptr);
    EXPECT_TRUE(a->CheckUserInfo());
    // The session is still open at this point, so CheckUserInfo judges the stored user details and
    // not the connection.
    a->Password.clear();
    EXPECT_FALSE(a->CheckUserInfo());
}

TEST_F(Izibiz, CheckCustomerAsksTheAuthenticationServiceForTheAliases) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    Script("/auth", "CheckUserRequest",
                  Body("CheckUserResponse", "<USER><IDENTIFIER>1234567890</IDENTIFIER><ALIAS>urn:mail:pk@a</ALIAS><TITLE>A Ltd</TITLE>"
                                            "<TYPE>OZEL</TYPE><REGISTER_TIME>2020-01-02T03:04:05</REGISTER_TIME></USER>"));
    // Owned by the caller and filled through the reference. The same pointer is used for both
    // queries below, and the second must replace the first result.
    std::unique_ptr<ZtEF_EInvoiceCustomerList> l;
    EXPECT_TRUE(a->CheckCustomer("1234567890", l));
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->CustomerInfoList.size(), 1u);
    EXPECT_EQ(l->CustomerInfoList[0]->Alias, "urn:mail:pk@a");
    // TITLE of the answer ends up in Name_, ALIAS in Alias.
    EXPECT_EQ(l->CustomerInfoList[0]->Name_, "A Ltd");
    const LoopbackSoap::Request r = server.last();
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("auth.wsdl"), "CheckUser"));
    EXPECT_EQ(ChildNames(r.bodyElement()), QStringList({"REQUEST_HEADER", "USER", "DOCUMENT_TYPE"}));
    EXPECT_EQ(X(r, "//USER/IDENTIFIER"), QStringList{"1234567890"});
    EXPECT_EQ(X(r, "//w:CheckUserRequest/DOCUMENT_TYPE"), QStringList{"INVOICE"});
    EXPECT_EQ(X(r, "//REQUEST_HEADER/SESSION_ID"), QStringList{"S1"});
    // a tax id without aliases
    Script("/auth", "CheckUserRequest", Body("CheckUserResponse", ""));
    EXPECT_FALSE(a->CheckCustomer("5555555555", l));
    // The false return still comes with a list object, which carries the error state and a text
    // that starts with the number of aliases found, here 0.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->ServiceResult, TProcessState::Error);
    EXPECT_EQ(l->ServiceResultDescription, QString::fromUtf8("0 Adet Posta Etkiketi Alındı"));
    EXPECT_FALSE(a->CheckCustomerB("5555555555"));
}

namespace {
// The service delivers the user list as a zip with one entry; here the entry is called "users",
// without an extension.
QByteArray usersZip(const QByteArray& usersXml) { return ziparsiv::packBytes(QStringLiteral("users"), usersXml); }
// Wraps the zip in base64 as the CONTENT of the answer, the place from which the adapter takes the
// download.
LoopbackSoap::Answer userList(const QByteArray& zip) {
    return Body("GetGibUserListResponse", "<CONTENT>" + zip.toBase64() + "</CONTENT>");
}
} // namespace

TEST_F(Izibiz, TheRegisteredUserChangesAreReadFromTheDownloadedFile) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    // Four users for the split by DELETED: the capital "Y" alone counts as deleted, so user 1 goes
    // to the deleted list, while "y", "N" and a missing element send 2, 3 and 4 to the inserted
    // list. User 4 has neither alias nor dates, which shows whether values of an earlier user are
    // carried over.
    const QByteArray users =
        "<USERS>"
        "<USER><IDENTIFIER>1</IDENTIFIER><ALIAS>urn:a</ALIAS><TITLE>Bir</TITLE><TYPE>OZEL</TYPE><UNIT>U</UNIT>"
        "<REGISTER_TIME>2020-01-02T03:04:05</REGISTER_TIME><ALIAS_CREATION_TIME>2021-06-07T08:09:10</ALIAS_CREATION_TIME>"
        "<DELETED>Y</DELETED></USER>"
        "<USER><IDENTIFIER>2</IDENTIFIER><DELETED>y</DELETED></USER>"
        "<USER><IDENTIFIER>3</IDENTIFIER><DELETED>N</DELETED></USER>"
        "<USER><IDENTIFIER>4</IDENTIFIER></USER>"
        "</USERS>";
    Script("/auth", "GetGibUserListRequest", userList(usersZip(users)));
    auto up = a->GetCustomerList2(QDate(2026, 3, 10), QDate(2026, 3, 20));
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->ServiceResult, TProcessState::Successful);
    ASSERT_EQ(up->DeletedList.size(), 1u);
    EXPECT_EQ(up->DeletedList[0]->TaxIdOrPersonalId, "1");
    EXPECT_EQ(up->DeletedList[0]->Type_, ""); // TYPE is not read
    EXPECT_EQ(up->DeletedList[0]->RegisterTime, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(up->DeletedList[0]->FirstCreationTime, QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10)));
    ASSERT_EQ(up->InsertedList.size(), 3u);
    EXPECT_EQ(up->InsertedList[0]->TaxIdOrPersonalId, "2");
    EXPECT_EQ(up->InsertedList[2]->TaxIdOrPersonalId, "4");
    EXPECT_EQ(up->InsertedList[2]->Alias, ""); // nothing kept from an earlier element
    const LoopbackSoap::Request r = server.last();
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(r, ProdWsdl("auth.wsdl"), "GetGibUserList"));
    // The end date, 20 March, has no element in the request; the service is told the start and the
    // alias type.
    EXPECT_EQ(ChildNames(r.bodyElement()), QStringList({"REQUEST_HEADER", "DOCUMENT_TYPE", "REGISTER_TIME_START", "ALIAS_TYPE"}));
    EXPECT_EQ(X(r, "//w:GetGibUserListRequest/ALIAS_TYPE"), QStringList{"PK"});
    // The start is moved back by one day: 10 March is asked as midnight of 9 March.
    EXPECT_TRUE(X(r, "//w:GetGibUserListRequest/REGISTER_TIME_START").value(0).startsWith("2026-03-09T00:00:00"));
    // the working files went with the download
    EXPECT_TRUE(QDir(temp()).entryList({"users*", "*.zip"}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    // an empty users file: two empty lists
    Script("/auth", "GetGibUserListRequest", userList(usersZip("<USERS/>")));
    up = a->GetCustomerList2(QDate(2026, 3, 10), QDate(2026, 3, 10));
    ASSERT_NE(up, nullptr);
    // A list without users is a successful answer, to be told apart from a download that cannot be
    // read, which throws.
    EXPECT_TRUE(up->DeletedList.empty() && up->InsertedList.empty());
    EXPECT_EQ(up->ServiceResult, TProcessState::Successful);
}

TEST_F(Izibiz, AUserListDownloadThatCannotBeReadLeavesNothingBehind) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    // A null message means that any std::exception will do. The exact text is fixed for the first
    // row alone, where the answer has neither content nor an error block.
    struct Case {
        const char* name;
        LoopbackSoap::Answer answer;
        const char* message;
    } cases[] = {
        {"neither block", Body("GetGibUserListResponse", ""), "Kayıtlı kullanıcı listesi alınamadı."},
        {"zip leaving its folder", userList(ziparsiv::packBytes("../x", "<USERS/>")), nullptr},
        {"not xml", userList(usersZip("<USERS><USER>")), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script("/auth", "GetGibUserListRequest", c.answer);
        Script("/auth", "GetGibUserListRequest", c.answer);
        try {
            a->GetCustomerList2(QDate(2026, 3, 10), QDate(2026, 3, 10));
            ADD_FAILURE();
        } catch (const std::exception& e) {
            if (c.message) {
                EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.message));
            }
        }
        // The entry could land in two places: beside the temporary folder if it is unpacked
        // directly there, or in it if a subfolder is used for the work. Both must stay empty.
        EXPECT_FALSE(QFile::exists(temp() + "../x"));
        EXPECT_FALSE(QFile::exists(temp() + "x"));
        EXPECT_TRUE(QDir(temp()).entryList({"users*", "*.zip"}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST_F(Izibiz, CopiesOfRequestsAndAnswersHoldNoPasswordOrSession) {
    // A distinctive id, so that finding it in a file or buffer can only mean that it was copied
    // there.
    Logins({"SESSION-SECRET-42"});
    ASSERT_TRUE(a->Connect(true));
    Script("/auth", "CheckUserRequest", Body("CheckUserResponse", ""));
    a->CheckCustomerB("1");
    ZtEF_SenderType s;
    sender(s, "1234567890", "urn:mail:x");
    Script("/ef", "SendInvoiceRequest", Body("SendInvoiceResponse", ReturnCode(0)));
    a->SendInvoice(s);
    // The fault path is included because it writes its copies too, and an exception must not skip
    // the masking.
    Script("/ef", "GetInvoiceStatusRequest", Fault(77, "Başka hata"));
    EXPECT_THROW(a->CheckInvoiceState("U"), soap::Error);
    EXPECT_TRUE(QFile::exists(temp() + "EAuth_Request.xml"));
    EXPECT_TRUE(QFile::exists(temp() + "EFatura_Request.xml"));
    // The stars show that the copy kept its shape with the secret replaced, so the check below is
    // not met by an empty or absent file.
    EXPECT_TRUE(ReadAll(temp() + "EAuth_Request.xml").contains("*****"));
    EXPECT_TRUE(testdb::NoSecret(temp(), {"S3cr3t-Parola", "SESSION-SECRET-42"}));
    // The same holds for the copies kept in memory, both in the adapter and in its login
    // component.
    EXPECT_FALSE(a->FRioRequest.contains("SESSION-SECRET-42"));
    EXPECT_FALSE(a->Auth().FRioResponse.contains("SESSION-SECRET-42"));
}

TEST_F(Izibiz, AddressesComeFromOverridesSettingsOrThePublishedLocations) {
    // the three kinds: override lines stand as written
    EXPECT_EQ(izibiz::ServiceAddress(ST_EFatura, "/EFaturaOIB", true), server.wsdlUrl("/ef"));
    // The override files win over the other sources, so they have to go before the settings and
    // the built-in addresses can be seen.
    QFile::remove(prg() + "efatura_server.txt");
    QFile::remove(prg() + "eauth_server.txt");
    QFile::remove(prg() + "earsiv_server.txt");
    // The last argument appends "?wsdl". The built-in e-invoice address has its own path,
    // /EInvoiceWS, and does not use the /EFaturaOIB passed in.
    EXPECT_EQ(izibiz::ServiceAddress(ST_EFatura, "/EFaturaOIB", true), "https://efaturaws.izibiz.com.tr:443/EInvoiceWS?wsdl");
    EXPECT_EQ(izibiz::ServiceAddress(ST_EAuth, "/AuthenticationWS", false), "https://authenticationws.izibiz.com.tr/AuthenticationWS");
    EXPECT_EQ(izibiz::ServiceAddress(ST_EArsiv, "/EIArchiveWS/EFaturaArchive", true),
              "https://earsivws.izibiz.com.tr:443/EIArchiveWS/EFaturaArchive?wsdl");
    const QString ini = prg() + "Settings/Ini";
    LoopbackSoap::writeEntegratorIni(ini, "IZIBIZ", {{"Test", "1"}});
    // Test = 1 in the settings switches from the built-in production host to the test host; the
    // path stays the same.
    EXPECT_EQ(izibiz::ServiceAddress(ST_EAuth, "/AuthenticationWS", true), "https://efaturatest.izibiz.com.tr/AuthenticationWS?wsdl");
    // a host without a path takes the built-in path
    LoopbackSoap::writeEntegratorIni(ini, "IZIBIZ", {{"Host_efatura", "https://ef.example:8443/"}, {"Host_earsiv", "https://ar.example/x/y"}});
    // The lone slash after the port counts as no path, so the result is host + /EFaturaOIB +
    // ?wsdl, without a doubled slash.
    EXPECT_EQ(izibiz::ServiceAddress(ST_EFatura, "/EFaturaOIB", true), "https://ef.example:8443/EFaturaOIB?wsdl");
    // A host that already has a path, /x/y, keeps it and the built-in one is ignored; with false
    // nothing is appended.
    EXPECT_EQ(izibiz::ServiceAddress(ST_EArsiv, "/EIArchiveWS/EFaturaArchive", false), "https://ar.example/x/y");
}

TEST_F(Izibiz, AWsdlPointingAtAPlainAddressIsRefused) {
    // the WSDL names an http address off the loopback interface
    QFile f(wsdlDir + "/plain.wsdl");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Copies the working WSDL and swaps just its loopback address for a plain http one on another
    // host, so the address is the sole reason for the refusal.
    f.write(QByteArray(ReadAll(wsdlDir + "/EFaturaOIB.wsdl")).replace(server.url("/ef").toUtf8(), "http://ef.example/EFaturaOIB"));
    f.close();
    LoopbackSoap::writeOverride(prg(), "efatura_server.txt", {{"IZIBIZ", wsdlDir + "/plain.wsdl"}});
    Logins({"S1"});
    // The login succeeds as usual, since the override replaces the e-invoice description and
    // leaves the authentication service alone.
    ASSERT_TRUE(a->Connect(true));
    try {
        a->CheckInvoiceState("U1");
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Güvensiz servis adresi: http://ef.example/EFaturaOIB"));
    }
    // The refusal has to come before the request goes out; otherwise the session id would already
    // have travelled unencrypted.
    EXPECT_TRUE(On("/ef", "GetInvoiceStatusRequest").isEmpty());
    // the published service description: its one service and port, whatever their names
    EXPECT_EQ(izibiz::WsdlEndpoint(ProdWsdl("e-fatura.wsdl"), "EFaturaOIB", "EFaturaOIBPort"),
              "https://efaturaws.izibiz.com.tr:443/EInvoiceWS");
}

TEST_F(Izibiz, TheLoginComponentRenewsItsOwnSessionForTheUserList) {
    Logins({"OLD"});
    ASSERT_TRUE(a->Connect(true));
    // Queued after the connect, so the first list request still carries "OLD" and the renewed
    // login receives "NEW".
    Logins({"NEW"});
    // The error block has an empty text, so the code 10002 alone must trigger the renewal. The
    // second answer is a list with one user, which proves that the repeated request was the one
    // evaluated.
    Script("/auth", "GetGibUserListRequest",
           {Body("GetGibUserListResponse", ErrorType(10002, "")), userList(usersZip("<USERS><USER><IDENTIFIER>9</IDENTIFIER></USER></USERS>"))});
    const auto up = a->GetCustomerList2(QDate(2026, 3, 10), QDate(2026, 3, 10));
    ASSERT_NE(up, nullptr);
    ASSERT_EQ(up->InsertedList.size(), 1u);
    const auto calls = On("/auth", "GetGibUserListRequest");
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(X(calls[0], "//REQUEST_HEADER/SESSION_ID"), QStringList{"OLD"});
    EXPECT_EQ(X(calls[1], "//REQUEST_HEADER/SESSION_ID"), QStringList{"NEW"});
}

// Each request the adapter sends: its children in the order of the service's
// member tables, all unqualified, the header's too.
TEST_F(Izibiz, RequestMembersGoOutInTheirTableOrderUnqualified) {
    Logins({"S1"});
    ASSERT_TRUE(a->Connect(true));
    Script("/ef", "GetInvoiceRequest", Body("GetInvoiceResponse", "<INVOICE ID=\"N1\" UUID=\"U1\"/>"));
    Script("/ef", "MarkInvoiceRequest", Body("MarkInvoiceResponse", ReturnCode(0)));
    Script("/ef", "GetInvoiceStatusRequest", Body("GetInvoiceStatusResponse", "<INVOICE_STATUS UUID=\"U1\"/>"));
    Script("/ef", "GetInvoiceWithTypeRequest", Body("GetInvoiceWithTypeResponse", "<INVOICE ID=\"N1\" UUID=\"U1\"><CONTENT>" +
                                                                                    QByteArray("%PDF").toBase64() + "</CONTENT></INVOICE>"));
    Script("/ef", "SendInvoiceResponseWithServerSignRequest", Body("SendInvoiceResponseWithServerSignResponse", ReturnCode(0)));
    // An empty status answer is enough, as this test looks at the requests and ignores what the
    // calls return.
    Script("/ar", "GetEArchiveInvoiceStatusRequest", Body("GetEArchiveInvoiceStatusResponse", "", kArsivNs));
    // Must not exist yet, or the download row would send nothing and its count would not rise.
    const QString pdf = home.filePath("giden.pdf");
    // One adapter call and the request it should produce: path and top say where to look for it,
    // children is the exact order of its members. A null inner skips the check one level down.
    struct Case {
        const char* name;
        std::function<void()> run;
        QByteArray path;
        const char* top;
        QStringList children;
        const char* inner; // one child whose own children are checked
        QStringList innerChildren;
    };
    // Some rows share a request element, and "one invoice" sends a fetch followed by a mark. That
    // is why the requests are looked up by path and name and not through server.last().
    const Case cases[] = {
        {"waiting list", [&] { a->GetAvaliableInvoice(); }, "/ef", "GetInvoiceRequest",
         {"REQUEST_HEADER", "INVOICE_SEARCH_KEY", "HEADER_ONLY"}, "INVOICE_SEARCH_KEY", {"READ_INCLUDED", "DIRECTION", "DRAFT_FLAG"}},
        {"one invoice", [&] { a->GetInvoice(false, "U1"); }, "/ef", "GetInvoiceRequest",
         {"REQUEST_HEADER", "INVOICE_SEARCH_KEY", "HEADER_ONLY"}, "INVOICE_SEARCH_KEY", {"UUID", "READ_INCLUDED"}},
        {"mark", [&] { a->InvoiceToArchive("U1"); }, "/ef", "MarkInvoiceRequest", {"REQUEST_HEADER", "MARK"}, "MARK", {"INVOICE"}},
        {"status", [&] { a->CheckInvoiceState("U1"); }, "/ef", "GetInvoiceStatusRequest", {"REQUEST_HEADER", "INVOICE"}, "INVOICE", {}},
        {"with type", [&] { a->GetInvoicePDF("U1", pdf, false, TIslemYonu::IyGiden); }, "/ef", "GetInvoiceWithTypeRequest",
         {"REQUEST_HEADER", "INVOICE_SEARCH_KEY", "HEADER_ONLY"}, "INVOICE_SEARCH_KEY", {"UUID", "TYPE", "READ_INCLUDED", "DIRECTION"}},
        {"reject", [&] { a->RejectInvoice("U1", "Hatalı tutar"); }, "/ef", "SendInvoiceResponseWithServerSignRequest",
         {"REQUEST_HEADER", "STATUS", "INVOICE", "DESCRIPTION"}, "INVOICE", {}},
        {"e-archive status", [&] { a->CheckEArchiveState("U1"); }, "/ar", "GetEArchiveInvoiceStatusRequest",
         {"REQUEST_HEADER", "UUID"}, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts from earlier rows are included: when "mark" starts, the "one invoice" row has
        // already sent one MarkInvoiceRequest, so before is 1 and 2 are expected.
        const int before = On(c.path, c.top).size();
        c.run();
        const auto rs = On(c.path, c.top);
        ASSERT_EQ(rs.size(), before + 1);
        const xml::Node body = rs.last().bodyElement();
        EXPECT_EQ(ChildNames(body), c.children);
        EXPECT_EQ(ChildNames(body.firstChildElement()),
                  QStringList({"SESSION_ID", "CLIENT_TXN_ID", "ACTION_DATE", "REASON", "APPLICATION_NAME", "HOSTNAME", "CHANNEL_NAME", "COMPRESSED"}));
        if (!c.inner) continue;
        // Walks the children until the local name matches; without a match the node ends up null
        // and the assert below stops the test before it is used.
        xml::Node in = body.firstChildElement();
        while (in && in.localName() != QLatin1String(c.inner)) in = in.nextSiblingElement();
        ASSERT_TRUE(in);
        EXPECT_EQ(ChildNames(in), c.innerChildren);
    }
}

// The service namespaces are settings: changed, the requests carry the new ones.
TEST_F(Izibiz, ChangedServiceNamespacesGoOnTheWire) {
    const QString servis = QStringLiteral("urn:deneme:izibiz:servis");
    const QString arsiv = QStringLiteral("urn:deneme:izibiz:arsiv");
    // Has to be written before the adapter is created below, which is made anew so that it picks
    // up the changed namespaces.
    LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "IZIBIZ", {{"NS_Servis", servis}, {"NS_Arsiv", arsiv}});
    // an adapter made after the change
    comp = std::make_unique<Comp>();
    comp->SetIntegratorType(IT_IZIBIZ);
    // The pointer a must be taken again from the new component, or the calls would go to the
    // adapter of the one just replaced. The cast gives null if the component holds another
    // integrator.
    a = dynamic_cast<TZtEFatura_IZIBIZ*>(comp->Integrator);
    ASSERT_NE(a, nullptr);
    // The new adapter starts without the user details given to the earlier one, and the login
    // needs them.
    a->UserName = QStringLiteral("izuser");
    a->Password = QStringLiteral("S3cr3t-Parola");
    Logins({"S1"});
    Script("/ef", "GetInvoiceStatusRequest", Body("GetInvoiceStatusResponse", "<INVOICE_STATUS UUID=\"U1\"/>"));
    // The answers keep the usual namespaces; the test judges the requests alone and leaves the
    // return values unchecked.
    Script("/ar", "GetEArchiveInvoiceStatusRequest", Body("GetEArchiveInvoiceStatusResponse", "", kArsivNs));
    ASSERT_TRUE(a->Connect(true));
    a->CheckInvoiceState("U1");
    a->CheckEArchiveState("U1");
    struct Case {
        QByteArray path;
        const char* top;
        QString ns;
    };
    // One request per service: login and e-invoice must share the first setting, the archive must
    // use the second.
    for (const Case& c : {Case{"/auth", "LoginRequest", servis}, Case{"/ef", "GetInvoiceStatusRequest", servis},
                          Case{"/ar", "GetEArchiveInvoiceStatusRequest", arsiv}}) {
        SCOPED_TRACE(c.top);
        const auto rs = On(c.path, c.top);
        ASSERT_EQ(rs.size(), 1);
        EXPECT_TRUE(LoopbackSoap::bodyIs(rs.last(), c.top, c.ns));
        // Searches the whole body, so the default namespace is also found if it remains on an
        // inner element while the top one has changed.
        EXPECT_FALSE(rs.last().body.contains(kWsdlNs)) << rs.last().body.toStdString();
    }
}
