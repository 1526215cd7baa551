/*
 * Tests the EDM adapter against a loopback service: a test scripts the answers, calls the adapter
 * and then reads the recorded requests with XPath. The tests cover the message sent by each called
 * operation, the rule that renews a lost session and repeats the call, the errors that must pass
 * unchanged, and the files written for incoming invoices. The renewal rule rests on
 * LastSessionTimeOut and a tick count that the tests set themselves, so time is simulated and not
 * waited for. A test that needs a session connects first, and the login answer then supplies the
 * session id S-1.
 */
#include "edocument/integrators/edm/EFaturaServis_EDM.h"
#include "tests/edocument/integrators/edm/EdmFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <functional>

using namespace edmtest;
using testdb::LoopbackSoap;

namespace {

// A file that cannot be opened reads as empty, so the content checks on it fail without an open
// test of their own.
QByteArray readAll(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A send answer with return code 0, two warnings and one invoice. The first warning ends in a
// blank, and the joined description is expected as "ilk ikinci" with just that one blank. The
// status text SEND - SUCCEED is expected back as status code 33.
const QByteArray kSent = ret(0, "<WARNINGS>ilk </WARNINGS><WARNINGS>ikinci</WARNINGS>") +
                         "<INVOICE TRXID=\"5\" UUID=\"U-1\" ID=\"ABC2024000000001\"><HEADER><STATUS>SEND - SUCCEED</STATUS>"
                         "<STATUS_DESCRIPTION>tamam</STATUS_DESCRIPTION></HEADER></INVOICE>";
// An incoming invoice without a CONTENT element. The file test relies on that for its
// empty-content error, and later adds the element by replacing the end tag of HEADER. The type is
// written satış here and is expected from the adapter as SATIS.
const QByteArray kInvoice =
    "<INVOICE TRXID=\"9\" UUID=\"U-9\" ID=\"GLN2024000000009\"><HEADER><SENDER>1234567890</SENDER><SUPPLIER>Satıcı Ltd.</SUPPLIER>"
    "<ISSUE_DATE>2024-03-01</ISSUE_DATE><PAYABLE_AMOUNT currencyID=\"TRY\">1180.50</PAYABLE_AMOUNT><PROFILEID>TICARIFATURA</PROFILEID>"
    "<STATUS>RECEIVE - SUCCEED</STATUS><INVOICE_TYPE>satış</INVOICE_TYPE></HEADER></INVOICE>";

// Builds a new, fully filled send order for each call, so a test may change it without touching
// another. The draft flag decides the message: false goes out as SendInvoiceRequest, true as
// LoadInvoiceRequest.
std::unique_ptr<ZtEF_SenderType> sender(bool draft = false) {
    auto s = std::make_unique<ZtEF_SenderType>();
    // The ç makes the encoding visible: the request must carry the Base64 of the UTF-8 bytes,
    // where ç is C3 A7.
    s->SetUBLXML(QStringLiteral("<Invoice>ç</Invoice>"));
    s->VKN = QStringLiteral("9876543210");
    s->PostBox = QStringLiteral("urn:mail:alici@pk");
    s->TemplateCode = QStringLiteral("ABC");
    s->Gonderici_VKN = QStringLiteral("1234567890");
    s->TaslakOlarakGonderim = draft;
    return s;
}

// Stands in for the application side and notes what the adapter reports, so a test can tell
// whether a call was reported and as which event.
class Recording : public TZtEFatura {
public:
    int reports = 0;
    // Starts with an event that no test here expects, so a report that never came cannot pass for
    // the right one.
    TEventType last = ET_SendAdisyon;
    void ProcessEvents(TEventType e, TProcessState, ZtEF_Result*) override {
        ++reports;
        last = e;
    }
};

} // namespace

// Each called operation on the wire: its quoted action, the top element in
// the message namespace, the fresh header with the session id.
TEST_F(Edm, EveryCalledOperationGoesOutAsItsMessage) {
    reply("SendInvoiceRequest", ok("SendInvoiceResponse", kSent));
    reply("LoadInvoiceRequest", ok("LoadInvoiceResponse", kSent));
    reply("GetInvoiceRequest", ok("GetInvoiceResponse", kInvoice));
    reply("MarkInvoiceRequest", ok("MarkInvoiceResponse", ret(0)));
    reply("GetUserListRequest", ok("GetUserListResponse", "<Items/>"));
    reply("CheckUserRequest", ok("CheckUserResponse", "<USER><IDENTIFIER>1</IDENTIFIER></USER>"));
    reply("GetInvoiceStatusRequest", ok("GetInvoiceStatusResponse", ""));
    reply("SendInvoiceResponseWithServerSignRequest", ok("SendInvoiceResponseWithServerSignResponse", ret(0)));
    reply("ArchiveInvoiceRequest", ok("ArchiveInvoiceResponse", ret(0)));
    ASSERT_TRUE(edm->Connect(true));

    // One operation: run makes the adapter send it, and checks holds XPath conditions that are
    // tested on the message element itself.
    struct Case {
        const char* top;
        std::function<void()> run;
        QStringList checks; // XPath texts that must hold
    };
    // Only the message element has the m prefix. In XPath a name without a prefix means no
    // namespace, so the checks also show that the children go out unqualified.
    const QString b = "/s:Envelope/s:Body/m:";
    // The login row runs nothing, because Connect above has already sent it, with session id 0 as
    // there was no session yet. SENDER/@alias='' holds only if the attribute is present and empty,
    // since comparing an absent node gives false, while count(...)=0 demands that the node is
    // absent. The user list asks from the day before the first date, 1 March 2024 becoming 29
    // February, and leaves the end date alone. GetInvoice sends two messages, of which this row
    // examines the second.
    const QList<Case> cases = {
        {"LoginRequest", [] {},
         {"USER_NAME='kullanici'", "PASSWORD='Gizli-Parola-1'", "SECRET_KEY='" + kKey + "'", "REQUEST_HEADER/SESSION_ID='0'"}},
        {"SendInvoiceRequest", [&] { edm->SendInvoice(*sender()); },
         {"name(*[last()])='INVOICE'", "name(*[2])='SENDER'", "SENDER/@vkn='1234567890'", "SENDER/@alias=''",
          "RECEIVER/@vkn='9876543210'", "RECEIVER/@alias='urn:mail:alici@pk'", "INVOICE/@TRXID='0'",
          "count(INVOICE/@UUID)=0", "count(INVOICE/HEADER/FROM)=0", "INVOICE/HEADER/INTERNETSALES='false'",
          "INVOICE/HEADER/EARCHIVE='false'", "INVOICE/HEADER/INVOICESERIAL_REQUESTED='ABC'", "INVOICE/HEADER/TO='urn:mail:alici@pk'",
          "INVOICE/CONTENT='" + QString::fromLatin1(QByteArray("<Invoice>\xC3\xA7</Invoice>").toBase64()) + "'",
          "count(INVOICE/HEADER/EARCHIVE_REPORT_SENDDATE)=0"}},
        {"LoadInvoiceRequest", [&] { edm->SendInvoice(*sender(true)); },
         {"name(*[2])='INVOICE'", "GENERATEINVOICEIDONLOAD='true'", "SENDER/@vkn='1234567890'", "INVOICE/@TRXID='0'"}},
        {"GetInvoiceRequest", [&] { edm->GetAvaliableInvoice(); },
         {"INVOICE_SEARCH_KEY/DIRECTION='IN'", "INVOICE_SEARCH_KEY/READ_INCLUDED='false'", "INVOICE_SEARCH_KEY/ISARCHIVED='false'",
          "HEADER_ONLY='Y'", "INVOICE_CONTENT_TYPE='XML'"}},
        {"MarkInvoiceRequest", [&] { edm->GetInvoice(false, "U-9"); }, {"MARK/@value='READ'", "MARK/INVOICE/@UUID='U-9'"}},
        {"GetUserListRequest", [&] { edm->GetCustomerList2(QDate(2024, 3, 1), QDate(2024, 3, 5)); },
         {"starts-with(REGISTER_TIME_START,'2024-02-29T00:00:00')", "starts-with(REGISTER_TIME_END,'2024-03-05T00:00:00')", "UNIT='PK'"}},
        {"CheckUserRequest", [&] { edm->CheckCustomerB("1111111111"); },
         {"USER/IDENTIFIER='1111111111'", "count(USER/*)=1"}},
        {"GetInvoiceStatusRequest", [&] { edm->CheckInvoiceState("U-3"); }, {"INVOICE/@UUID='U-3'", "INVOICE/@TRXID='0'"}},
        {"SendInvoiceResponseWithServerSignRequest", [&] { edm->RejectInvoice("U-4", "eksik"); },
         {"STATUS='RED'", "INVOICE/@UUID='U-4'", "DESCRIPTION='eksik'"}},
        {"ArchiveInvoiceRequest", [&] { edm->InvoiceToArchive("U-5"); },
         {"ARCHIVE/INVOICE/@UUID='U-5'", "count(ARCHIVE/@value)=0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        c.run();
        const auto rs = seen(c.top);
        // Guards last(), which needs a list that is not empty.
        ASSERT_FALSE(rs.isEmpty());
        const LoopbackSoap::Request& r = rs.last();
        EXPECT_EQ(r.header("SOAPAction"), '"' + QByteArray(c.top) + '"');
        EXPECT_TRUE(LoopbackSoap::bodyIs(r, c.top, kNs));
        const QString top = b + c.top + '/';
        // Wrapping the condition in boolean(element[condition]) gives one kind of failure for a
        // false condition and for a missing message element.
        for (const QString& x : c.checks) EXPECT_EQ(at(r, "boolean(" + b + c.top + "[" + x + "])"), "true") << x.toStdString();
        const QString h = top + "REQUEST_HEADER/";
        // The login carries 0, which its own row checks; the later messages must carry the id from
        // the login answer.
        if (QByteArray(c.top) != "LoginRequest") {
            EXPECT_EQ(at(r, h + "SESSION_ID"), "S-1");
        }
        EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$")
                        .match(at(r, h + "CLIENT_TXN_ID"))
                        .hasMatch());
        EXPECT_EQ(at(r, h + "APPLICATION_NAME"), "Lumora 7.1");
        EXPECT_EQ(at(r, h + "CHANNEL_NAME"), QString::fromUtf8("Deneme A.Ş."));
        EXPECT_EQ(at(r, h + "HOSTNAME"), "sunucu-1");
        EXPECT_EQ(at(r, h + "REASON"), "GENEL");
        EXPECT_EQ(at(r, h + "COMPRESSED"), "N");
        // Counted and not compared, because the date differs from run to run.
        EXPECT_EQ(at(r, "count(" + h + "ACTION_DATE)"), "1");
        // The union counts the three optional header elements together, so 0 means that none of
        // them was sent.
        EXPECT_EQ(at(r, "count(" + h + "INTL_TXN_ID|" + h + "SIMULATION_FLAG|" + h + "ATTRIBUTES)"), "0");
        // cleaned: CR LF line ends, no byte-order mark
        EXPECT_FALSE(r.body.startsWith("\xEF\xBB\xBF"));
        EXPECT_TRUE(r.body.contains("\r\n"));
    }
}

TEST_F(Edm, SendsReportTheirResultAndCarryTheSenderAndInternetSale) {
    Recording rec;
    // The company data is handed over before the integrator type is set, and the adapter that this
    // creates is then reached through Integrator. The cast also proves that IT_EDM gives the EDM
    // adapter.
    rec.AssignedCompanyInfo(comp.OtherInformations);
    rec.SetIntegratorType(IT_EDM);
    auto* a = dynamic_cast<TZtEFatura_EDM*>(rec.Integrator);
    ASSERT_TRUE(a);
    // This one reply serves the whole test, the plain send and the three archive sends of the
    // loop.
    reply("SendInvoiceRequest", ok("SendInvoiceResponse", kSent));
    auto env = a->SendInvoice(*sender());
    ASSERT_TRUE(env);
    EXPECT_EQ(env->ServiceResult, TProcessState::Successful);
    EXPECT_EQ(env->ServiceResultDescription, "ilk ikinci");
    ASSERT_EQ(env->Invoices.size(), 1u);
    EXPECT_EQ(env->Invoices[0]->UUID, "U-1");
    EXPECT_EQ(env->Invoices[0]->StatusCode, 33);
    // One send gives exactly one report, whatever number of warnings the answer holds.
    EXPECT_EQ(rec.reports, 1);
    EXPECT_EQ(rec.last, ET_SendInvoice);

    // The carrier's id decides the element: 1234567890 with 10 digits goes out as tuzelKisi with
    // vkn, 12345678901 with 11 digits as gercekKisi with tckn. An empty id also takes the
    // gercekKisi form, with an empty tckn.
    struct Carrier {
        QString id;
        const char* party;
        const char* idElement;
    };
    for (const Carrier& c : {Carrier{"1234567890", "tuzelKisi", "vkn"}, Carrier{"12345678901", "gercekKisi", "tckn"},
                             Carrier{"", "gercekKisi", "tckn"}}) {
        SCOPED_TRACE(c.id.toStdString());
        auto s = sender();
        s->Gonderici_PostBox = QStringLiteral("urn:mail:gonderen@gb");
        // Ten digits with blanks become 905321234567 in the request: the blanks are dropped and 90
        // is put in front.
        s->SetMobil(QStringLiteral("532 123 45 67"));
        s->InternetSatis = true;
        s->InternetSatisDetay->WebAdresi = QStringLiteral("www.ornek.com.tr");
        // The hours given here and on the next line must not reach the request, which carries the
        // bare dates 2024-03-02 and 2024-03-03.
        s->InternetSatisDetay->OdemeTarihi = QDateTime(QDate(2024, 3, 2), QTime(10, 0));
        s->InternetSatisDetay->GondermeTarihi = QDateTime(QDate(2024, 3, 3), QTime(11, 0));
        s->InternetSatisDetay->TasiyiciVKNTc = c.id;
        s->InternetSatisDetay->TasiyiciFirma = QStringLiteral("Kargo");
        // An archive invoice has no message of its own. It goes out as SendInvoiceRequest with
        // EARCHIVE set to true, but is reported under its own event.
        auto st = a->SendEArchive(*s);
        ASSERT_TRUE(st);
        EXPECT_EQ(rec.last, ET_SendEArchive);
        const auto r = seen("SendInvoiceRequest").last();
        const QString h = "/s:Envelope/s:Body/m:SendInvoiceRequest/INVOICE/HEADER/";
        EXPECT_EQ(at(r, h + "EARCHIVE"), "true");
        EXPECT_EQ(at(r, h + "INTERNETSALES"), "true");
        EXPECT_EQ(at(r, h + "MOBILE"), "905321234567");
        EXPECT_EQ(at(r, h + "FROM"), "urn:mail:gonderen@gb");
        EXPECT_EQ(at(r, "/s:Envelope/s:Body/m:SendInvoiceRequest/SENDER/@alias"), "urn:mail:gonderen@gb");
        const QString d = h + "INTERNETSALESDETAILS/";
        // Below INTERNETSALESDETAILS the names are in the message namespace, unlike the HEADER
        // elements around them, so these paths need the m prefix.
        EXPECT_EQ(at(r, d + "m:webAdresi"), "www.ornek.com.tr");
        EXPECT_EQ(at(r, d + "m:odemeTarihi"), "2024-03-02");
        EXPECT_EQ(at(r, d + "m:gonderiBilgileri/m:gonderimTarihi"), "2024-03-03");
        const QString p = d + "m:gonderiBilgileri/m:gonderiTasiyan/m:" + c.party + "/m:";
        EXPECT_EQ(at(r, p + c.idElement), c.id.isEmpty() ? QString() : c.id);
        // Exactly one child, so the two kinds of carrier are not sent side by side.
        EXPECT_EQ(at(r, "count(" + d + "m:gonderiBilgileri/m:gonderiTasiyan/*)"), "1");
    }
}

TEST_F(Edm, UserListAsksFromTheDayBeforeInLeapAndCommonYears) {
    // One entry has an alias and the other a removal time, so each call must sort them into one
    // inserted and one deleted customer.
    reply("GetUserListRequest",
                  ok("GetUserListResponse", "<Items><Items><IDENTIFIER>1</IDENTIFIER><ALIAS>a</ALIAS></Items>"
                                            "<Items><IDENTIFIER>2</IDENTIFIER><ALIAS_REMOVAL_TIME>2024-01-01T10:00:00</ALIAS_REMOVAL_TIME></Items>"
                                            "</Items>"));
    // The day before 1 March is 29 February in 2024, a leap year, and 28 February in 2023, so
    // plain subtraction from the day number would not do.
    for (const auto& [day, from] : {std::pair{QDate(2024, 3, 1), "2024-02-29"}, std::pair{QDate(2023, 3, 1), "2023-02-28"}}) {
        auto l = edm->GetCustomerList2(day, day);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->InsertedList.size(), 1u);
        EXPECT_EQ(l->DeletedList.size(), 1u);
        EXPECT_TRUE(at(seen("GetUserListRequest").last(), "/s:Envelope/s:Body/m:GetUserListRequest/REGISTER_TIME_START").startsWith(from));
    }
}

// ---- the session rule ----

TEST_F(Edm, AnUnknownSessionLogsInOnceAndRepeatsWithTheNewId) {
    // The three words may stand in the short or the long text, in either letter case and in a
    // different order: the first pair has them in the short text, the second only in the long one
    // with BULUNAMADI in front.
    for (const auto& [shortDes, longDes] : {std::pair<QString, QString>{"Aktif SESSION bulunamadi", "Oturum yok"},
                                            std::pair<QString, QString>{"x", "BULUNAMADI: session AkTiF degil"}}) {
        SCOPED_TRACE(shortDes.toStdString());
        // A server and an adapter of its own for each round, so that queued answers and the time
        // of the last renewal do not carry over from the round before.
        LoopbackSoap s2;
        const QString prg = platform::programFolder();
        s2.writeWsdl(prg, "EFaturaEDM", "EFaturaEDMPort", "/edm2", soap::Version::Soap11);
        // The override has to name this server before the adapter connects, or the calls would go
        // to the fixture's server.
        LoopbackSoap::writeOverride(prg, "efatura_server.txt", {{"EDM", s2.wsdlUrl("/edm2")}});
        TZtEFatura c;
        c.SetIntegratorType(IT_EDM);
        auto* a = dynamic_cast<TZtEFatura_EDM*>(c.Integrator);
        // The adapter reads the test's tick count, which allows an exact comparison with
        // LastSessionTimeOut at the end.
        a->TickCount = [this] { return tick; };
        LoopbackSoap::Answer l1 = login("S-1"), l2 = login("S-2");
        // Answers queued for one operation are given out in the order they were added: S-1 for
        // Connect and S-2 for the renewal, and for the check first the fault and then the user.
        s2.answer("/edm2", "LoginRequest", l1);
        s2.answer("/edm2", "LoginRequest", l2);
        s2.answer("/edm2", "CheckUserRequest", fault(shortDes, longDes));
        s2.answer("/edm2", "CheckUserRequest", ok("CheckUserResponse", "<USER><IDENTIFIER>1</IDENTIFIER></USER>"));
        ASSERT_TRUE(a->Connect(true));
        EXPECT_TRUE(a->CheckCustomerB("1"));
        int loginCount = 0, checks = 0;
        QStringList ids;
        for (const auto& r : s2.requests()) {
            const QString top = r.bodyElement().localName();
            if (top == "LoginRequest") ++loginCount;
            if (top == "CheckUserRequest") {
                ++checks;
                ids << r.xpath("string(//REQUEST_HEADER/SESSION_ID)").value(0);
            }
        }
        // One login from Connect and one from the renewal; a third would mean that the call was
        // renewed more than once.
        EXPECT_EQ(loginCount, 2);
        EXPECT_EQ(checks, 2);
        // The repeated request must be built anew with S-2. Sending the first message again
        // unchanged would carry the lost session.
        EXPECT_EQ(ids, QStringList({"S-1", "S-2"}));
        EXPECT_EQ(a->LastSessionTimeOut, tick);
        EXPECT_TRUE(a->GetActive());
    }
}

TEST_F(Edm, ASecondSessionFaultWithinThirtySecondsIsRaised) {
    // This fault answers the repeated request too, so a call fails in each of the cases below and
    // the number of logins tells them apart.
    reply("ArchiveInvoiceRequest", fault("aktif session bulunamadi", "Oturum süresi doldu"));
    ASSERT_TRUE(edm->Connect(true));
    // last is the tick of the previous renewal and now the present one. With raised set, the fault
    // must come through without a new login.
    struct Case {
        quint32 last, now;
        bool raised;
    };
    // a renewal 30000 ms ago or less (also across a wrap of the tick count) is too recent
    for (const Case& c : {Case{1000, 31000, true}, Case{0xFFFFF000u, 0x00000100u, true}, Case{1000, 31001, false}}) {
        SCOPED_TRACE(c.now);
        edm->LastSessionTimeOut = c.last;
        tick = c.now;
        const int before = seen("LoginRequest").size();
        try {
            edm->InvoiceToArchive("U-1");
            // Reached only if the call did not raise, as every case here must.
            ADD_FAILURE();
        } catch (const soap::Error& e) {
            // The message of the error is the long description of the fault, not the short one.
            EXPECT_EQ(e.message(), QString::fromUtf8("Oturum süresi doldu"));
        }
        // the later renewal logs in again (and the repetition's fault, within the window, is raised)
        EXPECT_EQ(seen("LoginRequest").size() - before, c.raised ? 0 : 1);
    }
}

TEST_F(Edm, AFaultWithoutTheWordsIsRaisedAtOnce) {
    // All the words are there, but split: aktif and session in the short text, bulunamadi in the
    // long one. They count only when they stand together in one text, so this fault must not renew
    // the session.
    reply("GetInvoiceStatusRequest", fault("aktif session", "Fatura bulunamadi"));
    ASSERT_TRUE(edm->Connect(true));
    try {
        edm->CheckEArchiveState("U-1");
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), "Fatura bulunamadi");
    }
    // One request and one login show that nothing was repeated or renewed, and the 0 below that no
    // renewal was noted.
    EXPECT_EQ(seen("GetInvoiceStatusRequest").size(), 1);
    EXPECT_EQ(seen("LoginRequest").size(), 1);
    EXPECT_EQ(edm->LastSessionTimeOut, 0u);
}

TEST_F(Edm, AFailingReloginKeepsTheOldTicket) {
    LoopbackSoap::Answer broken;
    broken.fault = true;
    broken.faultString = "sunucu hatası";
    // The first login succeeds and the one made by the renewal meets a fault. The failed renewal
    // is not raised: the request is repeated with the old id S-1, and the answer to the repetition
    // is what the caller gets.
    logins = {login("S-1"), broken};
    server.answer("/edm", "GetInvoiceStatusRequest", fault("aktif session bulunamadi", "yok"));
    server.answer("/edm", "GetInvoiceStatusRequest", ok("GetInvoiceStatusResponse", "<INVOICE_STATUS UUID=\"U-1\" TRXID=\"1\"><STATUS>SEND - SUCCEED</STATUS></INVOICE_STATUS>"));
    ASSERT_TRUE(edm->Connect(true));
    auto st = edm->CheckInvoiceState("U-1");
    ASSERT_TRUE(st);
    EXPECT_EQ(st->StatusCode, 33);
    EXPECT_EQ(st->StatusDescription, "SEND - SUCCEED");
    // The failed login must not close the session that was there before it.
    EXPECT_TRUE(edm->GetActive());
    EXPECT_EQ(seen("LoginRequest").size(), 2);
    EXPECT_EQ(at(seen("GetInvoiceStatusRequest").last(), "string(//REQUEST_HEADER/SESSION_ID)"), "S-1");
}

TEST_F(Edm, WithoutAnySessionAFailedReloginIsALoginFailureNotAnEmptyAnswer) {
    Recording rec;
    rec.SetIntegratorType(IT_EDM);
    auto* a = dynamic_cast<TZtEFatura_EDM*>(rec.Integrator);
    a->TickCount = [this] { return tick; };
    // A login answer with return code 1 gives no session. There is then no old id to go on with,
    // so the failure has to reach the caller as the login message and not as the session fault or
    // a null result.
    logins = {ok("LoginResponse", ret(1))};
    reply("GetInvoiceRequest", fault("aktif session bulunamadi", "yok"));
    reply("SendInvoiceRequest", fault("aktif session bulunamadi", "yok"));
    EXPECT_FALSE(a->Connect(false));
    const QString failed = QString::fromUtf8("e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.");
    for (const auto& run : std::vector<std::function<void()>>{[&] { a->GetAvaliableInvoice(); }, [&] { a->SendInvoice(*sender()); }}) {
        // Set back to 0, so that a time noted by the first run cannot put the second one inside
        // the thirty-second window.
        a->LastSessionTimeOut = 0;
        try {
            run();
            ADD_FAILURE();
        } catch (const soap::Error& e) {
            EXPECT_EQ(e.message(), failed);
        }
    }
    // The failed send must not be reported as an event either; the error is the one thing the
    // caller sees.
    EXPECT_EQ(rec.reports, 0);
    EXPECT_FALSE(a->GetActive());
}

// ---- connecting ----

TEST_F(Edm, ConnectLogsInWithTheSealedKeyAndKeepsSecretsOutOfTheCopies) {
    EXPECT_TRUE(edm->Connect(false));
    EXPECT_TRUE(edm->GetActive());
    EXPECT_TRUE(edm->property("Active").toBool());
    const QString temp = GetETempFolder();
    // These are the copies the adapter keeps of the exchange. The request as received by the
    // service is checked separately below, because masking must touch the copies and not the
    // message.
    const QByteArray req = readAll(temp + "EFatura_Request.xml");
    const QByteArray resp = readAll(temp + "EFatura_Response.xml");
    EXPECT_TRUE(req.contains("<PASSWORD>*****</PASSWORD>"));
    EXPECT_TRUE(req.contains("<SECRET_KEY>*****</SECRET_KEY>"));
    EXPECT_TRUE(req.contains("<SESSION_ID>*****</SESSION_ID>"));
    EXPECT_TRUE(resp.contains("<SESSION_ID>*****</SESSION_ID>"));
    EXPECT_TRUE(testdb::NoSecret(platform::programFolder(), {"Gizli-Parola-1", kKey, "S-1"}));
    // the key went out in the clear to the service only
    EXPECT_EQ(at(seen("LoginRequest").last(), "string(//SECRET_KEY)"), kKey);
    // Disconnecting ends the active state, so the next Connect has to log in again, which the
    // count of two shows.
    edm->DisConnect();
    EXPECT_FALSE(edm->GetActive());
    EXPECT_TRUE(edm->Connect(true));
    EXPECT_EQ(seen("LoginRequest").size(), 2);
}

TEST_F(Edm, TheLoginRunsWithoutTimeOutsAndTheCallsAfterItWithTheLongOnes) {
    // a login that fails keeps the login's time-outs
    LoopbackSoap::Answer dropped;
    // The connection is dropped without an answer. Connect(false) turns that into false, with no
    // exception.
    dropped.drop = true;
    reply("LoginRequest", dropped);
    EXPECT_FALSE(edm->Connect(false));
    EXPECT_EQ(edm->Rio().sendTimeout, 0);
    EXPECT_EQ(edm->Rio().receiveTimeout, 0);
    // Atomic because the handler that writes it need not run on the test's thread. The start value
    // -1 cannot pass for 0 if the handler was never called.
    std::atomic<int> during{-1};
    server.handle("/edm", "LoginRequest", [&](const LoopbackSoap::Request&) {
        // Read while the login is being answered, the one moment at which the login's own
        // time-outs can be seen after a successful Connect.
        during = edm->Rio().sendTimeout + edm->Rio().receiveTimeout;
        return login("S-1");
    });
    ASSERT_TRUE(edm->Connect(true));
    EXPECT_EQ(during, 0);
    EXPECT_EQ(edm->Rio().sendTimeout, 300000);
    EXPECT_EQ(edm->Rio().receiveTimeout, 300000);
}

// Only a RequestFault detail raises the typed fault (and may renew the
// session); any other fault passes as a plain one.
TEST_F(Edm, OnlyARequestFaultDetailIsRaisedTyped) {
    // Built from a typed fault, then given another string and detail. The session words stand in
    // both, but the detail element is ServerFault, so it shows that the kind of detail decides and
    // not the text.
    LoopbackSoap::Answer other = fault("aktif session bulunamadi", "yok");
    other.faultString = QStringLiteral("aktif session bulunamadi");
    other.faultDetail = body("ServerFault", "<ERROR_LONG_DES>aktif session bulunamadi</ERROR_LONG_DES>");
    // The same fault string without a detail, to show that the words alone do not make it typed
    // either.
    LoopbackSoap::Answer bare = other;
    bare.faultDetail.clear();
    struct Case {
        const char* name;
        LoopbackSoap::Answer answer;
        bool typed;
    };
    const Case cases[] = {{"RequestFault", fault("Fatura", "Fatura bulunamadi"), true},
                          {"another detail", other, false},
                          {"no detail", bare, false}};
    // The port is used directly, without the adapter, so the namespace settings have to be applied
    // to the client by hand. The client is declared before the port that works on it and so
    // outlives it.
    soap::Client rio(QStringLiteral("EFaturaEDMPort"));
    ApplyNamespaceSettings(rio, IT_EDM);
    auto port = EFaturaServis_EDM::GetEFaturaEDMPort(false, server.url("/edm"), &rio);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply("CheckUserRequest", c.answer);
        EFaturaServis_EDM::CheckUserRequest2 r;
        try {
            port->CheckUser(r);
            ADD_FAILURE();
        } catch (const soap::FaultOf<EFaturaServis_EDM::RequestFault>& f) {
            // The typed handler stands first, so a typed fault cannot end up in the plain one
            // below.
            EXPECT_TRUE(c.typed);
            EXPECT_EQ(f.object().ERROR_LONG_DES.value_or(QString()), "Fatura bulunamadi");
        } catch (const soap::Fault& f) {
            EXPECT_FALSE(c.typed);
            EXPECT_EQ(f.message(), "aktif session bulunamadi");
            // The unknown detail is kept in the plain fault: ServerFault must be found there in
            // the second case and not in the third, which had no detail.
            EXPECT_EQ(f.detail().contains("ServerFault"), !c.answer.faultDetail.isEmpty());
        }
    }
    // through the adapter: raised unchanged, with the words in it no renewal
    ASSERT_TRUE(edm->Connect(true));
    // Here the fault meets the adapter's renewal rule. The adapter must let it pass, and the
    // counts below show one login and one request.
    reply("GetInvoiceStatusRequest", other);
    try {
        edm->CheckInvoiceState("U-1");
        ADD_FAILURE();
    } catch (const soap::FaultOf<EFaturaServis_EDM::RequestFault>&) {
        ADD_FAILURE();
    } catch (const soap::Fault& f) {
        EXPECT_EQ(f.message(), "aktif session bulunamadi");
    }
    EXPECT_EQ(seen("LoginRequest").size(), 1);
    EXPECT_EQ(seen("GetInvoiceStatusRequest").size(), 1);
    EXPECT_EQ(edm->LastSessionTimeOut, 0u);
}

// The two header classes are registered but never go out.
TEST_F(Edm, NoRequestCarriesASoapHeader) {
    reply("CheckUserRequest", ok("CheckUserResponse", "<USER><IDENTIFIER>1</IDENTIFIER></USER>"));
    reply("SendInvoiceRequest", ok("SendInvoiceResponse", kSent));
    ASSERT_TRUE(edm->Connect(true));
    EXPECT_TRUE(edm->CheckCustomerB("1"));
    edm->SendInvoice(*sender());
    // The login, the check and the send make at least three, so the loop cannot pass by having
    // nothing to look at.
    ASSERT_GE(server.requests().size(), 3);
    for (const LoopbackSoap::Request& r : server.requests()) {
        SCOPED_TRACE(r.bodyElement().localName().toStdString());
        EXPECT_EQ(at(r, "count(/s:Envelope/s:Header)"), "0");
        // A search of the raw bytes finds the names wherever they stand, also outside a header
        // element.
        EXPECT_FALSE(r.body.contains("vfHeader"));
        EXPECT_FALSE(r.body.contains("vfExtendedHeader"));
    }
    // The same rule on the registry side: no operation of this port declares a header parameter,
    // so none could be sent by a later call.
    const soap::Port* p = soap::Registry::instance().port("EFaturaEDMPort");
    ASSERT_TRUE(p);
    for (const soap::Operation& o : p->operations)
        for (const soap::Param& prm : o.params) EXPECT_NE(prm.kind, soap::ParamKind::Header) << o.name.toStdString();
}

TEST_F(Edm, AFailedLoginRaisesOnlyWhenAsked) {
    // The login is answered, but with return code 1. The same answer gives false or the error,
    // depending on the argument of Connect.
    logins = {ok("LoginResponse", ret(1))};
    EXPECT_FALSE(edm->Connect(false));
    try {
        edm->Connect(true);
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır."));
    }
    LoopbackSoap::Answer dropped;
    dropped.drop = true;
    // A dropped connection is treated like a refused login when no error is asked for.
    logins = {dropped};
    EXPECT_FALSE(edm->Connect(false));
}

TEST_F(Edm, TransportErrorsAndHttpFailuresPassUnchanged) {
    ASSERT_TRUE(edm->Connect(true));
    LoopbackSoap::Answer dropped, http500;
    dropped.drop = true;
    http500.status = 500;
    // SOAP 1.1 faults travel with status 500 as well, so the HTML body is what sets this answer
    // apart from a fault.
    http500.raw = "<html>Internal Server Error</html>";
    for (const auto& a : {dropped, http500}) {
        reply("GetInvoiceRequest", a);
        try {
            edm->GetAvaliableInvoiceCount();
            ADD_FAILURE();
        } catch (const soap::TransportError& e) {
            // The status comes through as it was: 500 for the second answer, and for the dropped
            // one the value an Answer starts with.
            EXPECT_EQ(e.status(), a.status);
        }
    }
    // Transport errors must not set off a renewal, so the login made by Connect stays the only
    // one.
    EXPECT_EQ(seen("LoginRequest").size(), 1);
}

TEST_F(Edm, AServiceDescriptionNamingAnInsecureAddressIsRefused) {
    const QString prg = platform::programFolder();
    QFile f(prg + "uzak.wsdl");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Takes the fixture's own description and swaps the address, so that nothing but the address
    // can be the reason for the refusal.
    f.write(readAll(wsdlFile).replace(server.url("/edm").toUtf8(), "http://192.0.2.7/EFaturaEDM/EFaturaEDM.svc"));
    f.close();
    // The fixture's adapter exists already, so this works only because the override is read when
    // it connects.
    LoopbackSoap::writeOverride(prg, "efatura_server.txt", {{"EDM", prg + "uzak.wsdl"}});
    try {
        edm->Connect(true);
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        EXPECT_EQ(e.message(), "Güvensiz servis adresi: http://192.0.2.7/EFaturaEDM/EFaturaEDM.svc");
    }
    // The address is refused before the login message goes out, so the credentials have not been
    // sent.
    EXPECT_TRUE(server.requests().isEmpty());
}

// ---- incoming invoices and their files ----

TEST_F(Edm, AnInvoiceIsMarkedReadOnlyAfterItCame) {
    ASSERT_TRUE(edm->Connect(true));
    reply("GetInvoiceRequest", ok("GetInvoiceResponse", kInvoice));
    struct Case {
        QByteArray markAnswer;
        bool info;
    };
    // Only return code 0 counts as marked. With code 3, or with no return part at all, the caller
    // gets no invoice even though it was fetched.
    for (const Case& c : {Case{ret(0), true}, Case{ret(3), false}, Case{"", false}}) {
        reply("MarkInvoiceRequest", ok("MarkInvoiceResponse", c.markAnswer));
        // The slice from here on holds just this round's requests, whose order matters: fetch
        // first, then mark. Marking first could leave an invoice read that never arrived.
        const int before = server.requests().size();
        auto info = edm->GetInvoice(false, "U-9");
        EXPECT_EQ(bool(info), c.info);
        const auto rs = server.requests().mid(before);
        ASSERT_EQ(rs.size(), 2);
        EXPECT_EQ(rs[0].bodyElement().localName(), "GetInvoiceRequest");
        EXPECT_EQ(rs[1].bodyElement().localName(), "MarkInvoiceRequest");
        // one transaction id for both
        EXPECT_EQ(rs[0].xpath("string(//REQUEST_HEADER/CLIENT_TXN_ID)"), rs[1].xpath("string(//REQUEST_HEADER/CLIENT_TXN_ID)"));
        if (info) {
            EXPECT_EQ(info->UUID, "U-9");
            EXPECT_EQ(info->DocumentCurrency, "TRY");
            EXPECT_DOUBLE_EQ(info->Payableamount, 1180.5);
            EXPECT_EQ(info->Invoicetypecode, QString::fromUtf8("SATIS"));
        }
    }
    // nothing came back: nothing is marked
    reply("GetInvoiceRequest", ok("GetInvoiceResponse", ""));
    // The number of marks so far, since the rounds above have already sent some.
    const int marks = seen("MarkInvoiceRequest").size();
    EXPECT_FALSE(edm->GetInvoice(false, "U-0"));
    EXPECT_EQ(seen("MarkInvoiceRequest").size(), marks);
}

TEST_F(Edm, CheckCustomerWithoutAUserIsFalseWithItsList) {
    ASSERT_TRUE(edm->Connect(true));
    reply("CheckUserRequest", ok("CheckUserResponse", ""));
    std::unique_ptr<ZtEF_EInvoiceCustomerList> list;
    // The list is an output and is filled even when the answer is false, so a caller can read the
    // reason from its result and description.
    EXPECT_FALSE(edm->CheckCustomer("1111111111", list));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ServiceResult, TProcessState::Error);
    EXPECT_EQ(list->ServiceResultDescription, QString::fromUtf8("0 Adet Posta Etkiketi Alındı"));
}

TEST_F(Edm, DocumentFilesAreWrittenWholeOrNotAtAll) {
    ASSERT_TRUE(edm->Connect(true));
    const QString pdf = dir.path() + "/fatura.pdf";
    // an existing file: nothing is asked
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("eski");
    old.close();
    // The target is tested before the service is asked, so an existing file costs no request and
    // is not replaced.
    EXPECT_FALSE(edm->GetInvoicePDF("U-9", pdf, false, TIslemYonu::IyGelen));
    EXPECT_TRUE(seen("GetInvoiceRequest").isEmpty());
    QFile::remove(pdf);
    // no content: no file
    reply("GetInvoiceRequest", ok("GetInvoiceResponse", kInvoice));
    // The value picks the method: the empty one asks for the PDF, the path for the UBL. Both would
    // write to the same target, which must not exist after either error.
    for (const QString& ubl : {QString(), pdf}) {
        try {
            if (ubl.isEmpty()) edm->GetInvoicePDF("U-9", pdf, false, TIslemYonu::IyGelen);
            else edm->GetInvoiceUBL("U-9", pdf);
            ADD_FAILURE();
        } catch (const soap::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8("Belge içeriği boş döndü."));
        }
        EXPECT_FALSE(QFile::exists(pdf));
    }
    // The first recorded request is the PDF one, because the loop starts with it and the attempt
    // on the existing file sent nothing.
    EXPECT_EQ(at(seen("GetInvoiceRequest").first(), "string(//INVOICE_CONTENT_TYPE)"), "PDF");
    EXPECT_EQ(at(seen("GetInvoiceRequest").first(), "string(//HEADER_ONLY)"), "N");
    const QByteArray content = "%PDF-1.4 içerik";
    QByteArray withContent = kInvoice;
    // kInvoice has no content, so it is put in right after the header, as Base64 like the service
    // sends it.
    withContent.replace("</HEADER>", "</HEADER><CONTENT>" + content.toBase64() + "</CONTENT>");
    reply("GetInvoiceRequest", ok("GetInvoiceResponse", withContent));
    auto info = edm->GetInvoicePDF("U-9", pdf, false, TIslemYonu::IyGelen);
    ASSERT_TRUE(info);
    // The PDF is written byte for byte, without the line-end and byte-order-mark handling that the
    // UBL text gets below.
    EXPECT_EQ(readAll(pdf), content);
    // the UBL text: a byte-order mark and CR LF, in place of an older file
    const QString xmlFile = dir.path() + "/fatura.xml";
    QFile x(xmlFile);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    // At 33 bytes the old text is longer than the 25 bytes written over it, so a file that was not
    // cut or replaced would show a remainder.
    x.write("eski içerik, daha uzun bir metin");
    x.close();
    withContent = kInvoice;
    // The line ends are mixed on purpose: LF, CR LF, LF. All three must come out as CR LF, and the
    // one that is already right must not become CR CR LF.
    withContent.replace("</HEADER>", "</HEADER><CONTENT>" + QByteArray("<a>\n<b>ş</b>\r\n</a>\n").toBase64() + "</CONTENT>");
    reply("GetInvoiceRequest", ok("GetInvoiceResponse", withContent));
    edm->GetInvoiceUBL("U-9", xmlFile);
    EXPECT_EQ(readAll(xmlFile), "\xEF\xBB\xBF<a>\r\n<b>\xC5\x9F</b>\r\n</a>\r\n");
    EXPECT_EQ(at(seen("GetInvoiceRequest").last(), "string(//INVOICE_CONTENT_TYPE)"), "XML");
    EXPECT_EQ(QDir(dir.path()).entryList({"fatura*"}, QDir::Files | QDir::Hidden), QStringList({"fatura.pdf", "fatura.xml"})); // no temporary left beside them
}

TEST_F(Edm, AcceptAndRejectAnswerByTheReturnCode) {
    ASSERT_TRUE(edm->Connect(true));
    // Code 0 is true; code 5 and an answer without a return part are false, with no exception in
    // either case.
    for (const auto& [answer, expected] : {std::pair<QByteArray, bool>{ret(0), true}, {ret(5), false}, {"", false}}) {
        reply("SendInvoiceResponseWithServerSignRequest", ok("SendInvoiceResponseWithServerSignResponse", answer));
        EXPECT_EQ(edm->AcceptInvoice("U-1"), expected);
        const auto r = seen("SendInvoiceResponseWithServerSignRequest").last();
        EXPECT_EQ(at(r, "string(//STATUS)"), "KABUL");
        // Accepting leaves DESCRIPTION out altogether, while a rejection carries its reason there.
        EXPECT_EQ(at(r, "count(//DESCRIPTION)"), "0");
    }
    EXPECT_TRUE(edm->CheckUserInfo());
    // This call gives a null list even with a session; customers by date come from
    // GetCustomerList2.
    EXPECT_EQ(edm->GetCustomerList(QDate(2024, 1, 1)), nullptr);
}

TEST_F(Edm, WithoutAnOverrideTheHostSettingGivesTheDefaultAddresses) {
    const QString prg = platform::programFolder();
    QFile::remove(prg + "efatura_server.txt");
    // Only the host comes from the setting; the path is added by the module, as the expected
    // address below shows.
    LoopbackSoap::writeEntegratorIni(prg + "Settings/Ini", "EDM", {{"Host_efatura", server.url("")}});
    soap::Client rio(QStringLiteral("EFaturaEDMPort"));
    auto endpoint = EFaturaServis_EDM::GetEFaturaEDMPort(false, QString(), &rio);
    EXPECT_EQ(rio.url(), server.url("/EFaturaEDM/EFaturaEDM.svc"));
    // WSDL mode reads the service description first, from its own address
    auto described = EFaturaServis_EDM::GetEFaturaEDMPort(true, QString(), &rio);
    EFaturaServis_EDM::LoginRequest2 login;
    try {
        described->Login(login);
        ADD_FAILURE();
    } catch (const soap::Error& e) {
        // No description is served under the default path, so the error text is what shows which
        // address was asked.
        EXPECT_EQ(e.message(), QString::fromUtf8("Servis tanımı okunamadı: ") + server.url("/EFaturaEDM/EFaturaEDM.svc?singleWsdl"));
    }
    // an insecure host is no address at all
    LoopbackSoap::writeEntegratorIni(prg + "Settings/Ini", "EDM", {{"Host_efatura", "http://edm.example"}});
    EXPECT_THROW(EFaturaServis_EDM::GetEFaturaEDMPort(false, QString(), &rio), soap::Error);
}

TEST_F(Edm, WithoutTheMessageNamespaceNothingIsSent) {
    // The fixture's adapter exists already, so the setting has to be read when it connects for
    // this change to matter.
    LoopbackSoap::writeEntegratorIni(platform::programFolder() + "Settings/Ini", "EDM", {{"NS_Mesaj", ""}});
    // Both values must raise. A failed login is only raised with true, but a missing setting is
    // not a failed login and must not be hidden behind a false result.
    for (bool show : {false, true}) {
        try {
            edm->Connect(show);
            ADD_FAILURE();
        } catch (const soap::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8("Entegratör servis ad alanı ayarlanmamış: EDM (NS_Mesaj)"));
        }
    }
    // The namespace is checked before the login message is sent, so the service sees no request at
    // all.
    EXPECT_TRUE(server.requests().isEmpty());
}
