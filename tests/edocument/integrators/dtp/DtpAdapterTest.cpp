/*
 * Runs the DTP adapter against a local SOAP service and checks both directions: the requests as
 * they go out, and the answers as they come back as results, files or errors. A test registers an
 * answer for an operation, logs in, calls the adapter and then looks at the recorded requests;
 * their count also shows when nothing was sent. The login yields a ticket that the later requests
 * carry, so operations raise until Connect has succeeded. Message copies in the temporary folder
 * are searched for the password and the ticket.
 */
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "platform/Clock.h"
#include "platform/soap/XsValues.h"
#include "tests/edocument/integrators/dtp/DtpFixture.h"
#include "tests/support/DosyaSiniri.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <functional>

using namespace dtptest;
using testdb::LoopbackSoap;

namespace {

// Connect(true) raises this text; Connect(false) answers false for the same failure.
const QString kLoginFailed = QString::fromUtf8("e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.");
const QString kNotOpen = QString::fromUtf8("Entegratör oturumu açık değil.");

QByteArray readAll(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Dates are compared as values, so the tests don't depend on how a date is spelled on the wire.
QDateTime dateOf(const QString& xs) { return soap::parseXsDateTime(xs); }

const QByteArray kInvoiceState = "<ServiceResult>Successful</ServiceResult><UUID>U-1</UUID><StatusCode>5</StatusCode>"
                                 "<ErrorCode>0</ErrorCode>";
// Carries a ReturnValue because the document fetchers raise on empty content.
const QByteArray kInfo = "<ServiceResult>Successful</ServiceResult><UUID>U-1</UUID><StatusCode>0</StatusCode>"
                         "<ErrorCode>0</ErrorCode><ReturnValue>JVBERi0=</ReturnValue>";

} // namespace

// Follows one adapter through two refused logins, a good one, a repeated Connect and a DisConnect,
// so the request counts add up from step to step.
TEST_F(Dtp, ConnectLogsInOnceAndFailsWithTheSharedMessage) {
    // wrong credentials: the service answers its text in place of a ticket
    set("GetFormsAuthenticationTicket", Ok("GetFormsAuthenticationTicket", "Invalid parameter values"));
    EXPECT_EQ(Raised([&] { adapter.Connect(true); }), kLoginFailed);
    EXPECT_FALSE(adapter.Connect(false));
    EXPECT_EQ(sent(), 2); // a later Connect logs in again
    EXPECT_FALSE(adapter.GetActive());
    const LoopbackSoap::Request login = kit.last();
    EXPECT_TRUE(LoopbackSoap::isVersion(login, soap::Version::Soap12));
    EXPECT_EQ(login.action(), kNs + "GetFormsAuthenticationTicket");
    EXPECT_TRUE(LoopbackSoap::bodyIs(login, "GetFormsAuthenticationTicket", kNs));
    // The list fixes the order of the elements as well as their names and values.
    EXPECT_EQ(Children(login), (QStringList{"CorporateCode=KURUM1", "LoginName=kullanici", "Password=Gizli-Parola-9"}));

    // time-outs 0 during the login, 60000 ms after it
    std::atomic<int> during{-1};
    // Takes the place of the refusing answer and reads the time-outs while the login is still
    // under way. Neither is negative, so a sum of 0 means both are 0.
    kit.handle(kPath, "GetFormsAuthenticationTicket", [&](const LoopbackSoap::Request&) {
        during = adapter.Rio().receiveTimeout + adapter.Rio().sendTimeout;
        return Ok("GetFormsAuthenticationTicket", "BILET-1234-ABCD");
    });
    EXPECT_TRUE(adapter.Connect(true));
    EXPECT_EQ(during, 0);
    EXPECT_EQ(adapter.Rio().sendTimeout, 60000);
    EXPECT_EQ(adapter.Rio().receiveTimeout, 60000);
    EXPECT_TRUE(adapter.Connect(true)); // active: nothing sent
    // Two refused logins and one good one; the repeated Connect added nothing.
    EXPECT_EQ(sent(), 3);
    // the copies hold neither the password nor the ticket
    EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Request.xml").contains("<ns1:Password>*****</ns1:Password>"));
    // Searches the whole folder, so the copy of the answer, in which the ticket arrives, is
    // covered too.
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), {"Gizli-Parola-9", "BILET-1234-ABCD"}));
    adapter.DisConnect();
    EXPECT_FALSE(adapter.GetActive());
}

TEST_F(Dtp, FailedLoginsAndCallsBeforeConnectSendNothing) {
    // a fault at the login counts as a failed login
    LoopbackSoap::Answer f;
    f.fault = true;
    f.faultString = "sunucu hatası";
    set("GetFormsAuthenticationTicket", f);
    // The fault doesn't come through as an exception; with false the caller just gets false.
    EXPECT_FALSE(adapter.Connect(false));
    // The failed login has already been sent, so the calls below are measured from here.
    const int before = sent();
    // The calls are wrapped in lambdas so that they run inside Raised, one by one in the loop.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"CheckCustomerB", [&] { adapter.CheckCustomerB("1"); }},
        {"SendInvoice", [&] { ZtEF_SenderType s; adapter.SendInvoice(s); }},
        {"GetInvoicePDF", [&] { adapter.GetInvoicePDF("U", dir.filePath("x.pdf"), false, TIslemYonu::IyGelen); }},
        {"InvoiceToArchive", [&] { adapter.InvoiceToArchive("U"); }},
        {"GetAvaliableInvoiceCount", [&] { adapter.GetAvaliableInvoiceCount(); }},
    };
    for (const auto& [name, call] : calls) EXPECT_EQ(Raised(call), kNotOpen) << name;
    EXPECT_EQ(sent(), before);
    // This looks at the stored user details and not at the session: it is true although no login
    // has succeeded.
    EXPECT_TRUE(adapter.CheckUserInfo());
    // An empty corporate code is enough to make the details incomplete.
    adapter.SetCorpCode("");
    EXPECT_FALSE(adapter.CheckUserInfo());
}

TEST_F(Dtp, SettingsMissingStopTheConnect) {
    // The address comes from this file; without it, and with no host in the settings, DTP has
    // none.
    QFile::remove(prg() + "efatura_server.txt");
    // A missing setting raises even with Connect(false), unlike a refused login, which would
    // return false.
    EXPECT_EQ(Raised([&] { adapter.Connect(false); }), QString::fromUtf8("Entegratör servis adresi ayarlanmamış: DTP"));
    // Puts the address back, so the next failure can only come from the namespace.
    LoopbackSoap::writeOverride(prg(), "efatura_server.txt", {{"DTP", kit.url(kPath)}});
    // A namespace that is present but empty counts as missing.
    LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "DTP", {{"NS_Servis", ""}});
    EXPECT_EQ(Raised([&] { adapter.Connect(false); }),
              QString::fromUtf8("Entegratör servis ad alanı ayarlanmamış: DTP (NS_Servis)"));
    // the host of the settings with the service's own path
    QFile::remove(prg() + "efatura_server.txt");
    // kit.url("") gives the host alone. The request still arrives at kPath, so the adapter adds
    // that path itself.
    LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "DTP", {{"NS_Servis", kNs}, {"Host_efatura", kit.url("")}});
    login();
    EXPECT_EQ(kit.last().path, kPath);
    // Only this login was sent; both attempts above stopped before any request.
    EXPECT_EQ(sent(), 1);
}

// Every operation the adapter calls, as it goes out.
TEST_F(Dtp, EachOperationOnTheWire) {
    login();
    // The letter outside ASCII shows that the UTF-8 bytes are what gets encoded as Base64.
    const QByteArray invoice = "<Invoice>Ç</Invoice>";
    // One row: the operation expected on the wire, the adapter call that leads to it, and the
    // request's child elements in order.
    struct Case {
        const char* op;
        std::function<void()> call;
        QStringList children;
    };
    ZtEF_SenderType s;
    s.SetUBLXML(QString::fromUtf8(invoice));
    s.MapCode = "HARITA";
    s.PostBox = "urn:mail:pk@x";
    // Has neither UBL text nor a postbox, so InvoiceRawData goes out empty and the receiver
    // becomes "defaultpk".
    ZtEF_SenderType t;
    t.TemplateCode = "SABLON";
    t.MapCode = "M2";
    ZtEF_SenderType u; // a template code of blanks only chooses the plain send
    u.TemplateCode = "   ";
    u.MapCode = "M3";
    const QString b64 = QString::fromLatin1(invoice.toBase64());
    const QString T = "Ticket=BILET-1234-ABCD";
    // The archive mark sends its UUID inside a small XML file in Base64, so the line breaks and
    // the declaration have to match byte for byte.
    const QString uuidXml = QString::fromLatin1(
        QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Invoices>\r\n<UUID>U-9</UUID>\r\n</Invoices>\r\n").toBase64());
    // What the caller passes decides the operation: a non-blank template code picks the
    // WithTemplateCode variant, and true as the third argument of GetInvoicePDF picks
    // GetEArchiveInvoice. The e-archive sends carry no ReceiverPostboxName.
    const Case cases[] = {
        {"SendInvoiceData", [&] { adapter.SendInvoice(s); },
         {T, "FileType=UBL", "InvoiceRawData=" + b64, "CorporateCode=KURUM1", "MapCode=HARITA", "ReceiverPostboxName=urn:mail:pk@x"}},
        {"SendInvoiceDataWithTemplateCode", [&] { adapter.SendInvoice(t); },
         {T, "FileType=UBL", "InvoiceRawData=", "CorporateCode=KURUM1", "MapCode=M2", "ReceiverPostboxName=defaultpk",
          "TemplateCode=SABLON"}},
        {"SendInvoiceData", [&] { adapter.SendInvoice(u); },
         {T, "FileType=UBL", "InvoiceRawData=", "CorporateCode=KURUM1", "MapCode=M3", "ReceiverPostboxName=defaultpk"}},
        {"SendEArchiveData", [&] { adapter.SendEArchive(s); },
         {T, "FileType=UBL", "InvoiceRawData=" + b64, "CorporateCode=KURUM1", "MapCode=HARITA"}},
        {"SendEArchiveData", [&] { adapter.SendEArchive(u); },
         {T, "FileType=UBL", "InvoiceRawData=", "CorporateCode=KURUM1", "MapCode=M3"}},
        {"SendEArchiveDataWithTemplateCode", [&] { adapter.SendEArchive(t); },
         {T, "FileType=UBL", "InvoiceRawData=", "CorporateCode=KURUM1", "MapCode=M2", "TemplateCode=SABLON"}},
        {"CheckInvoiceState", [&] { adapter.CheckInvoiceState("U-1"); }, {T, "UUID=U-1"}},
        {"CheckInvoiceStateWithReconciliationID", [&] { adapter.CheckInvoiceStateWithReconciliationID("R-7"); },
         {T, "ReconciliationId=R-7"}},
        {"CheckEArchiveInvoiceState", [&] { adapter.CheckEArchiveState("U-2"); },
         {T, "InvoiceNumber=U-2", "InvoiceNumberType=UUID"}},
        {"CheckCustomerTaxId", [&] { adapter.CheckCustomerB("1234567890"); }, {T, "TaxIdOrPersonalId=1234567890"}},
        {"GetAvailableInvoices", [&] { adapter.GetAvaliableInvoice(); }, {T, "CorporateCode=KURUM1"}},
        {"GetInvoiceWithOutFlag", [&] { adapter.GetInvoice(true, "U-3"); }, {T, "UUID=U-3"}},
        {"GetInvoicePDF", [&] { adapter.GetInvoicePDF("U-4", dir.filePath("a.pdf"), false, TIslemYonu::IyGiden); },
         {T, "UUID=U-4"}},
        {"GetEArchiveInvoice", [&] { adapter.GetInvoicePDF("U-5", dir.filePath("b.pdf"), true, TIslemYonu::IyGelen); },
         {T, "Value=U-5", "ValueType=UUID", "FileType=PDF"}},
        {"GetInvoiceXML", [&] { adapter.GetInvoiceXML("U-6", dir.filePath("c.xml")); }, {T, "UUID=U-6"}},
        {"AcceptInvoice", [&] { adapter.AcceptInvoice("U-7"); }, {T, "UUID=U-7"}},
        {"RejectInvoice", [&] { adapter.RejectInvoice("U-8", "Eksik & hatalı"); }, {T, "UUID=U-8", "Description=Eksik & hatalı"}},
        {"ProcessDataWithCode", [&] { adapter.InvoiceToArchive("U-9"); },
         {T, "fileContent=" + uuidXml, "fileType=XML", "code=FlagInvoiceAsProcessed", "direction=AllDirection"}},
    };
    for (const char* op : {"SendInvoiceData", "SendInvoiceDataWithTemplateCode"})
        answer(op, "<ServiceResult>Successful</ServiceResult><ErrorCode>0</ErrorCode>");
    for (const char* op : {"SendEArchiveData", "SendEArchiveDataWithTemplateCode"})
        answer(op, "<ServiceResult>Successful</ServiceResult><ErrorCode>0</ErrorCode><invoiceCount>0</invoiceCount>");
    for (const char* op : {"CheckInvoiceState", "CheckInvoiceStateWithReconciliationID"}) answer(op, kInvoiceState);
    answer("CheckEArchiveInvoiceState", "<ServiceResult>Successful</ServiceResult><InvoiceStatusCode>1</InvoiceStatusCode>");
    answer("CheckCustomerTaxId", "<ServiceResult>Successful</ServiceResult>");
    answer("GetAvailableInvoices", "<ServiceResult>Successful</ServiceResult>");
    // GetInvoice is here for the call that follows the archive mark; it has no row of its own.
    for (const char* op : {"GetInvoiceWithOutFlag", "GetInvoicePDF", "GetEArchiveInvoice", "GetInvoiceXML", "GetInvoice"})
        answer(op, kInfo);
    for (const char* op : {"AcceptInvoice", "RejectInvoice"})
        answer(op, "<ServiceResult>Successful</ServiceResult><AcceptOrRejectInvoice>true</AcceptOrRejectInvoice>");
    answer("ProcessDataWithCode", "<ServiceResult>Successful</ServiceResult>");
    for (const Case& c : cases) {
        // The count before the call is also the index of the call's first request, which stays
        // right when a call sends more than one, as InvoiceToArchive does.
        const int before = sent();
        c.call();
        const QList<LoopbackSoap::Request> rs = kit.requests();
        // Stops here if nothing was sent, as the index below would then be out of range.
        ASSERT_GT(rs.size(), before) << c.op;
        const LoopbackSoap::Request& r = rs[before];
        EXPECT_TRUE(LoopbackSoap::isVersion(r, soap::Version::Soap12)) << c.op;
        EXPECT_EQ(r.action(), kNs + c.op);
        EXPECT_TRUE(LoopbackSoap::bodyIs(r, c.op, kNs)) << c.op;
        EXPECT_EQ(Children(r), c.children) << c.op;
    }
    // the archive mark is followed by a GetInvoice of the same invoice
    EXPECT_EQ(Children(kit.last()), (QStringList{T, "UUID=U-9"}));
    // Relies on InvoiceToArchive being the last row, because last() is the newest request of the
    // whole loop.
    EXPECT_TRUE(LoopbackSoap::bodyIs(kit.last(), "GetInvoice", kNs));
}

// Checks the periods the adapter really asks for, which can differ from the dates the caller
// gives.
TEST_F(Dtp, DatesOfTheListOperations) {
    login();
    answer("GetTaxIdListbyDate", "<ServiceResult>Successful</ServiceResult>");
    answer("GetEInvoiceReceiverListUpdates", "<ServiceResult>Successful</ServiceResult>");
    answer("GetAvailableInvoicesByDate", "<ServiceResult>Successful</ServiceResult>");
    // value() answers an empty string when the element is missing, so a short request fails a
    // comparison instead of crashing.
    auto child = [&](int i) { return Children(kit.last()).value(i); };
    auto dateAt = [&](int i) { return dateOf(child(i).section('=', 1)); };
    // Names only, since the date values are compared separately as dates.
    auto names = [&] {
        QStringList n;
        for (const QString& c : Children(kit.last())) n << c.section('=', 0, 0);
        return n;
    };
    adapter.GetCustomerList(QDate(2024, 3, 1));
    // The list is asked for from one day before the given date; 1 March 2024 gives 29 February, as
    // 2024 is a leap year.
    EXPECT_EQ(dateAt(1), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_TRUE(LoopbackSoap::bodyIs(kit.last(), "GetTaxIdListbyDate", kNs));
    EXPECT_EQ(kit.last().action(), kNs + "GetTaxIdListbyDate");
    EXPECT_EQ(names(), (QStringList{"Ticket", "StartDate"}));
    // Pairs of the start given and the start asked for, with the end at 2025-01-15. 2024-01-01
    // lies too far back and is raised to 2024-10-23, which is 84 days before the end. 2024-12-01
    // lies within that span and only moves one day back.
    const std::pair<QDate, QDate> floors[] = {{QDate(2024, 1, 1), QDate(2024, 10, 23)}, {QDate(2024, 12, 1), QDate(2024, 11, 30)}};
    for (const auto& [start, asked] : floors) {
        adapter.GetCustomerList2(start, QDate(2025, 1, 15));
        EXPECT_EQ(dateAt(1), QDateTime(asked, QTime(0, 0))) << start.toString().toStdString();
        EXPECT_EQ(dateAt(2), QDateTime(QDate(2025, 1, 15), QTime(0, 0)));
        EXPECT_EQ(names(), (QStringList{"Ticket", "StartDate", "EndDate"}));
        EXPECT_TRUE(LoopbackSoap::isVersion(kit.last(), soap::Version::Soap12));
    }
    // the two dates bound the period when valid and in order; else two months up to now
    const QDateTime now(QDate(2025, 4, 30), QTime(10, 20, 30));
    // Fixes the present moment, so the default period can be compared exactly.
    platform::setClock([now] { return now; });
    const QDateTime a(QDate(2025, 1, 2), QTime(8, 0)), b(QDate(2025, 1, 9), QTime(18, 0));
    // Two months before 30 April would be 30 February, so the last day of that month is taken,
    // here the 28th; the time of day stays.
    const QDateTime twoMonths(QDate(2025, 2, 28), QTime(10, 20, 30)); // calendar months, the day kept in the month
    // Three cases: dates in order are used as given, a reversed pair is not swapped but replaced
    // by the default period, and two null dates get that default too.
    const struct {
        QDateTime d1, d2, from, to;
    } periods[] = {{a, b, a, b}, {b, a, twoMonths, now}, {{}, {}, twoMonths, now}};
    for (const auto& p : periods) {
        adapter.GetAvaliableInvoiceByDate(p.d1, p.d2);
        EXPECT_EQ(child(1), "CorporateCode=KURUM1");
        EXPECT_EQ(dateAt(2), p.from);
        EXPECT_EQ(dateAt(3), p.to);
        EXPECT_EQ(names(), (QStringList{"Ticket", "CorporateCode", "StartDate", "EndDate"}));
        EXPECT_EQ(kit.last().action(), kNs + "GetAvailableInvoicesByDate");
    }
    // The clock is set outside the fixture's objects, so leaving it fixed would affect later
    // tests.
    platform::setClock({});
}

TEST_F(Dtp, SendResultsReachTheComponentBeforeTheSendReturns) {
    // Stands in for the component and notes each event as it arrives. The number of invoices is
    // taken during the event, which shows how complete the result was at that moment.
    struct Recording : TZtEFatura {
        QList<std::pair<TEventType, TProcessState>> seen;
        QList<int> invoices;
        void ProcessEvents(TEventType e, TProcessState s, ZtEF_Result* r) override {
            seen.append({e, s});
            // The casts tell the two kinds of result apart; a result of another type adds no
            // count.
            if (auto* env = dynamic_cast<ZtEF_EnvelopeState*>(r)) invoices << int(env->Invoices.size());
            if (auto* arc = dynamic_cast<ZtEF_EArchiveState*>(r)) invoices << int(arc->Invoices.size());
        }
    } c;
    c.SetIntegratorType(IT_DTP);
    // The component makes its own adapter when the type is set. The test has to use that one, not
    // the fixture's, for events to reach this component.
    auto* a = dynamic_cast<TZtEFatura_DTP*>(c.Integrator);
    ASSERT_NE(a, nullptr);
    a->SetCorpCode("K");
    a->SetUserName("U");
    a->SetPassword("P");
    set("GetFormsAuthenticationTicket", Ok("GetFormsAuthenticationTicket", "T"));
    // This adapter has its own session, so the fixture's login wouldn't help it.
    ASSERT_TRUE(a->Connect(true));
    // an Error envelope with two states keeps none; the e-archive one keeps both
    const QByteArray two = "<Invoices><InvoiceStateResult><ServiceResult>Error</ServiceResult><UUID>A</UUID><StatusCode>1</StatusCode>"
                           "<ErrorCode>7</ErrorCode></InvoiceStateResult><InvoiceStateResult><ServiceResult>Successful</ServiceResult>"
                           "<UUID>B</UUID><StatusCode>2</StatusCode><ErrorCode>0</ErrorCode></InvoiceStateResult></Invoices>";
    // The envelope and the e-archive answer get the same two states, so any difference in the
    // result comes from the adapter.
    answer("SendInvoiceData", two + "<ServiceResult>Error</ServiceResult><ServiceResultDescription>Red</ServiceResultDescription>"
                                    "<ErrorCode>12</ErrorCode>");
    answer("SendEArchiveData", two + "<ServiceResult>Error</ServiceResult><Source>S</Source><ErrorCode>3</ErrorCode>"
                                     "<invoiceCount>2</invoiceCount>");
    ZtEF_SenderType s;
    // A postbox of blanks is treated like an empty one and replaced by "defaultpk".
    s.PostBox = "  ";
    // For a send, an Error answer doesn't raise: it comes back in the result with its code and
    // description.
    const auto env = a->SendInvoice(s);
    EXPECT_EQ(env->ServiceResult, TProcessState::Error);
    EXPECT_EQ(env->ServiceResultDescription, "Red");
    EXPECT_EQ(env->ErrorCode, 12);
    EXPECT_TRUE(env->Invoices.empty());
    // Child 5 is the postbox, after ticket, file type, data, corporate code and map code.
    EXPECT_EQ(Children(kit.last()).value(5), "ReceiverPostboxName=defaultpk");
    const auto arc = a->SendEArchive(s);
    ASSERT_EQ(arc->Invoices.size(), 2u);
    EXPECT_EQ(arc->Invoices[0]->UUID, "A");
    // A state keeps the result of its own invoice, apart from that of the whole answer.
    EXPECT_EQ(arc->Invoices[0]->ServiceResult, TProcessState::Error);
    EXPECT_EQ(arc->Invoices[1]->StatusCode, 2);
    EXPECT_EQ(arc->Source, "S");
    // One event for each send, in the order of the calls and with the state from the answer.
    EXPECT_EQ(c.seen, (QList<std::pair<TEventType, TProcessState>>{{ET_SendInvoice, TProcessState::Error},
                                                                 {ET_SendEArchive, TProcessState::Error}}));
    // The same numbers the callers got, so the list was already emptied or filled when the event
    // fired.
    EXPECT_EQ(c.invoices, (QList<int>{0, 2}));
    // a Successful envelope keeps its states; a postbox with blanks goes as it is
    answer("SendInvoiceData", two + "<ServiceResult>Successful</ServiceResult><ErrorCode>0</ErrorCode>");
    // Only a postbox made of blanks is replaced; the blanks around a real one are not trimmed.
    s.PostBox = " urn:mail:pk@y ";
    EXPECT_EQ(a->SendInvoice(s)->Invoices.size(), 2u);
    EXPECT_EQ(Children(kit.last()).value(5), "ReceiverPostboxName= urn:mail:pk@y ");
}

// Feeds full and sparse answers through the adapter and checks the objects built from them. Each
// answer() call replaces the one registered before for the same operation.
TEST_F(Dtp, AnswersReadBackThroughTheConverters) {
    login();
    answer("GetInvoiceWithOutFlag",
           "<Options><InvoiceOption><index>1</index><Key>k</Key></InvoiceOption></Options>"
           "<ServiceResult>Successful</ServiceResult><UUID>U-1</UUID><InvoiceId>ABC2024000000001</InvoiceId>"
           "<StatusCode>1300</StatusCode><ErrorCode>0</ErrorCode><Invoicetypecode>SATIS</Invoicetypecode>"
           "<Sendertaxid>1111111111</Sendertaxid><Profileid>TICARIFATURA</Profileid><Payableamount>1234.56</Payableamount>"
           "<Issuedate>2024-05-01T00:00:00</Issuedate><Issuetime>0001-01-01T14:25:36</Issuetime><Partyname>Şirket A.Ş.</Partyname>"
           "<DocumentCurrency>TRY</DocumentCurrency><AllowanceTotalAmount>10.5</AllowanceTotalAmount>"
           "<TaxTotalAmount>222.2</TaxTotalAmount><PaymentDueDate xsi:nil=\"true\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/><Createdate>2024-05-02T09:00:00</Createdate>"
           "<Direction>Incoming</Direction>");
    const auto i = adapter.GetInvoice(false, "U-1");
    EXPECT_EQ(i->InvoiceId, "ABC2024000000001");
    EXPECT_EQ(i->StatusCode, 1300);
    EXPECT_EQ(i->Partyname, QString::fromUtf8("Şirket A.Ş."));
    EXPECT_DOUBLE_EQ(i->Payableamount, 1234.56);
    EXPECT_DOUBLE_EQ(i->TaxTotalAmount, 222.2);
    EXPECT_DOUBLE_EQ(i->AllowanceTotalAmount, 10.5);
    EXPECT_EQ(i->Issuedate, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    // The service sends a full date and time from year 1; only the time of day is kept.
    EXPECT_EQ(i->Issuetime, QTime(14, 25, 36));
    // An element marked nil reads as null, the same as a missing date.
    EXPECT_TRUE(i->PaymentDueDate.isNull());
    EXPECT_EQ(i->Createdate, QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    EXPECT_EQ(i->Invoicetypecode, "SATIS");
    // absent amounts and dates are 0; an Error answer raises its description
    answer("GetInvoiceWithOutFlag", "<ServiceResult>Successful</ServiceResult><UUID>U-2</UUID>");
    // Missing elements don't raise, so a caller can't tell an absent amount from a real 0.
    const auto bare = adapter.GetInvoice(false, "U-2");
    EXPECT_EQ(bare->TaxTotalAmount, 0);
    EXPECT_EQ(bare->Payableamount, 0);
    EXPECT_TRUE(bare->Issuedate.isNull());
    answer("GetInvoiceWithOutFlag", "<ServiceResult>Error</ServiceResult><ServiceResultDescription>Yok</ServiceResultDescription>");
    // The description is raised as it stands; the accept and reject calls put "Hata Kodu : " in
    // front of theirs.
    EXPECT_EQ(Raised([&] { adapter.GetInvoice(false, "U-3"); }), "Yok");

    // registered users: the first entry decides; no list answers false
    answer("CheckCustomerTaxId",
           "<ServiceResult>Successful</ServiceResult><ErrorCode>0</ErrorCode><CustomerInfoList><EInvoiceCustomerResult>"
           "<TaxIdOrPersonalId>1234567890</TaxIdOrPersonalId><Alias>urn:mail:pk@a</Alias><Type>Özel</Type><Name>Alıcı</Name>"
           "<RegisterTime>2020-01-02T03:04:05</RegisterTime><IsExist>true</IsExist></EInvoiceCustomerResult>"
           "</CustomerInfoList><CSVFile>QUJD</CSVFile>");
    // CheckCustomer hands the whole answer over through this pointer, next to its yes or no.
    std::unique_ptr<ZtEF_EInvoiceCustomerList> list;
    // IsExist is true in the one entry, and that becomes the return value.
    EXPECT_TRUE(adapter.CheckCustomer("1234567890", list));
    ASSERT_EQ(list->CustomerInfoList.size(), 1u);
    EXPECT_EQ(list->CustomerInfoList[0]->Type_, QString::fromUtf8("Özel"));
    EXPECT_EQ(list->CustomerInfoList[0]->Name_, QString::fromUtf8("Alıcı"));
    EXPECT_EQ(list->CustomerInfoList[0]->RegisterTime, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    // The answer has no AliasCreateDate, so the field stays null while RegisterTime is filled.
    EXPECT_TRUE(list->CustomerInfoList[0]->AliasCreateDate.isNull());
    // The file travels as Base64 and is already decoded here: QUJD becomes ABC.
    EXPECT_EQ(list->CSVFile, "ABC");
    answer("CheckCustomerTaxId", "<ServiceResult>Successful</ServiceResult><ErrorCode>0</ErrorCode>");
    // A Successful answer is not enough; without a list of customers the answer is no.
    EXPECT_FALSE(adapter.CheckCustomerB("1"));
    answer("GetEInvoiceReceiverListUpdates",
           "<ServiceResult>Successful</ServiceResult><DeletedList><EInvoiceCustomerResult><Alias>d</Alias>"
           "</EInvoiceCustomerResult></DeletedList><InsertedList><EInvoiceCustomerResult><Alias>i1</Alias>"
           "</EInvoiceCustomerResult><EInvoiceCustomerResult><Alias>i2</Alias></EInvoiceCustomerResult></InsertedList>");
    // Deleted and inserted entries share one element type and are told apart only by the list
    // around them, so they must not be mixed up.
    const auto upd = adapter.GetCustomerList2(QDate(2025, 1, 1), QDate(2025, 1, 2));
    ASSERT_EQ(upd->DeletedList.size(), 1u);
    ASSERT_EQ(upd->InsertedList.size(), 2u);
    EXPECT_EQ(upd->InsertedList[1]->Alias, "i2");
    // states
    answer("CheckEArchiveInvoiceState",
           "<ServiceResult>Successful</ServiceResult><UUID>E</UUID><InvoiceId>X1</InvoiceId>"
           "<InvoiceStatusDescription>Tamam</InvoiceStatusDescription><InvoiceStatusCode>130</InvoiceStatusCode>"
           "<HasCancelInvoice>false</HasCancelInvoice><CancelStatusCode>0</CancelStatusCode><ErrorCode>4</ErrorCode>");
    const auto es = adapter.CheckEArchiveState("E");
    EXPECT_EQ(es->InvoiceStatusCode, 130);
    EXPECT_EQ(es->InvoiceStatusDescription, "Tamam");
    EXPECT_EQ(es->ErrorCode, 4);
    // a pack without Invoices counts 0; with two, 2
    answer("GetAvailableInvoices", "<ServiceResult>Successful</ServiceResult><ErrorCode>0</ErrorCode>");
    EXPECT_EQ(adapter.GetAvaliableInvoiceCount(), 0);
    answer("GetAvailableInvoices", "<ServiceResult>Successful</ServiceResult><Invoices><InvoiceInfoResult><UUID>1</UUID>"
                                   "</InvoiceInfoResult><InvoiceInfoResult><UUID>2</UUID></InvoiceInfoResult></Invoices>");
    // The count comes from the same GetAvailableInvoices answer as the list, so asking for it
    // costs a full fetch.
    EXPECT_EQ(adapter.GetAvaliableInvoiceCount(), 2);
    EXPECT_EQ(adapter.GetAvaliableInvoice()->Invoices[1]->UUID, "2");
}

TEST_F(Dtp, AnswersOfIncomingInvoicesAndTheirErrors) {
    login();
    // An empty raised text means that the call must not raise and must return false instead.
    const struct {
        const char* op;
        QByteArray answer;
        std::function<bool()> call;
        QString raised;
    } cases[] = {
        {"AcceptInvoice", "<ServiceResult>Error</ServiceResult><ServiceResultDescription>Süre doldu</ServiceResultDescription>",
         [&] { return adapter.AcceptInvoice("U"); }, QString::fromUtf8("Hata Kodu : Süre doldu")},
        {"RejectInvoice", "<ServiceResult>Error</ServiceResult><ServiceResultDescription>Yanıtlanmış</ServiceResultDescription>",
         [&] { return adapter.RejectInvoice("U", "neden"); }, QString::fromUtf8("Hata Kodu : Yanıtlanmış")},
        {"AcceptInvoice", "<ServiceResult>Successful</ServiceResult><AcceptOrRejectInvoice>false</AcceptOrRejectInvoice>",
         [&] { return adapter.AcceptInvoice("U"); }, {}},
    };
    for (const auto& c : cases) {
        answer(c.op, c.answer);
        // Starts as true, so the false checked below has to come from the call itself.
        bool r = true;
        EXPECT_EQ(Raised([&] { r = c.call(); }), c.raised) << c.op;
        if (c.raised.isEmpty()) {
            // The service succeeded but said no: this is the return value false, while an Error
            // answer raises.
            EXPECT_FALSE(r);
        }
    }
    // the archive mark: its error after the GetInvoice that follows it
    answer("ProcessDataWithCode", "<ServiceResult>Error</ServiceResult><ServiceResultDescription>İş kuyruğu dolu</ServiceResultDescription>");
    // This second call succeeds, so the text raised below can only stem from the mark.
    answer("GetInvoice", kInfo);
    // The UUID holds characters that XML reserves, to test the escaping further down.
    EXPECT_EQ(Raised([&] { adapter.InvoiceToArchive("a<b&c"); }),
              QString::fromUtf8("Fatura arşivleme işlemi sırasında hata meydana geldi!\r\nHata Kodu : İş kuyruğu dolu"));
    // The GetInvoice went out although the mark had failed; the error is held back until then.
    EXPECT_TRUE(LoopbackSoap::bodyIs(kit.last(), "GetInvoice", kNs));
    const QList<LoopbackSoap::Request> rs = kit.requests();
    // The mark is the last request but one, with GetInvoice after it. Its child 1 is fileContent,
    // decoded below from everything after the first "=".
    const QStringList mark = Children(rs[rs.size() - 2]);
    // the UUID goes escaped into the file, and comes back as written
    const QByteArray sentFile = QByteArray::fromBase64(mark.value(1).section('=', 1).toLatin1());
    EXPECT_EQ(sentFile, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Invoices>\r\n<UUID>a&lt;b&amp;c</UUID>\r\n</Invoices>\r\n");
    // Parsing the file again shows that the escaping loses nothing.
    EXPECT_EQ(xml::Document::fromBytes(sentFile).documentElement().firstChildElement().text(), "a<b&c");
}

// First shows that an existing file is left alone and costs no request, then that a failed fetch
// leaves nothing behind that could later pass for a finished document.
TEST_F(Dtp, DocumentsAreWrittenOnlyWhenMissingAndWhole) {
    login();
    const QString pdf = dir.filePath("fatura.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
    f.close();
    int before = sent();
    // An existing target gives a null result, so callers have to check for it before using the
    // answer.
    EXPECT_EQ(adapter.GetInvoicePDF("U", pdf, false, TIslemYonu::IyGelen), nullptr);
    adapter.GetInvoiceXML("U", pdf);
    adapter.GetInvoiceUBL("U", pdf);
    // Taken together, the three calls sent nothing.
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(readAll(pdf), "eski");

    // A folder of its own, so anything left in it must come from the fetch under test.
    const QString out = dir.filePath("yeni");
    QDir().mkpath(out);
    // Four ways to fetch a document that have to behave alike; the name of the operation also
    // serves as the file name.
    const struct {
        const char* op;
        std::function<void(const QString&)> call;
    } fetchers[] = {
        {"GetInvoicePDF", [&](const QString& n) { adapter.GetInvoicePDF("U", n, false, TIslemYonu::IyGiden); }},
        {"GetEArchiveInvoice", [&](const QString& n) { adapter.GetInvoicePDF("U", n, true, TIslemYonu::IyGiden); }},
        {"GetInvoiceXML", [&](const QString& n) { adapter.GetInvoiceXML("U", n); }},
        {"GetInvoiceWithOutFlag", [&](const QString& n) { adapter.GetInvoiceUBL("U", n); }},
    };
    // 64 KiB is well above the limit of 4096 set below, so the write breaks off in the middle.
    const QByteArray big(64 * 1024, 'x');
    for (const auto& c : fetchers) {
        const QString name = QDir(out).filePath(QString::fromLatin1(c.op));
        // an Error answer, an empty document and a cut write leave no file
        answer(c.op, "<ServiceResult>Error</ServiceResult><ServiceResultDescription>Bulunamadı</ServiceResultDescription>");
        EXPECT_EQ(Raised([&] { c.call(name); }), QString::fromUtf8("Bulunamadı")) << c.op;
        answer(c.op, "<ServiceResult>Successful</ServiceResult><ReturnValue></ReturnValue>");
        // A Successful answer without content is an error too; otherwise an empty file would block
        // later fetches, as existing files are skipped.
        EXPECT_EQ(Raised([&] { c.call(name); }), QString::fromUtf8("Belge içeriği boş döndü.")) << c.op;
        answer(c.op, "<ServiceResult>Successful</ServiceResult><ReturnValue>" + big.toBase64() + "</ReturnValue>");
        {
            // The limit lasts only to the closing brace, so the fetch after it can write the same
            // answer in full.
            DosyaSiniri limit(4096);
            // Checks only that something was raised, not its wording.
            EXPECT_FALSE(Raised([&] { c.call(name); }).isEmpty()) << c.op;
        }
        // Hidden files are listed as well, so a temporary file left by the cut write would be
        // noticed.
        EXPECT_TRUE(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.op;
        // then whole
        c.call(name);
        EXPECT_EQ(readAll(name), big) << c.op;
        // Clears the folder, as the next fetcher expects it to be empty.
        QFile::remove(name);
    }
}

// Three ways a call can fail, each with its own text for the caller; in all of them the request
// copy must already be on disk and masked.
TEST_F(Dtp, FaultsAndTransportErrorsReachTheCallerWithTheCopiesWritten) {
    login();
    LoopbackSoap::Answer fault;
    fault.fault = true;
    fault.faultString = QString::fromUtf8("Bilet geçersiz");
    LoopbackSoap::Answer http500;
    http500.status = 500;
    // A body that isn't SOAP: the error then names the HTTP status and the address instead of a
    // fault text.
    http500.raw = "<html>Sunucu hatası</html>";
    LoopbackSoap::Answer held;
    // The service never replies here, so the call ends through the receive time-out.
    held.hold = true;
    const struct {
        LoopbackSoap::Answer a;
        QString raised;
        QByteArray response;
    } cases[] = {
        {fault, QString::fromUtf8("Bilet geçersiz"), "Bilet ge"},
        {http500, QStringLiteral("Servis hata döndü: HTTP 500 (%1)").arg(kit.url(kPath)), "Sunucu"},
        {held, QStringLiteral("Servis zamanında yanıt vermedi: ") + kit.url(kPath), ""},
    };
    // Set after the login, because Connect puts both back to 60000.
    adapter.Rio().receiveTimeout = adapter.Rio().sendTimeout = 400; // sooner than the service's 60 s
    for (const auto& c : cases) {
        // Removed first, so the copy found below is sure to come from this call.
        QFile::remove(GetETempFolder() + "EFatura_Request.xml");
        set("CheckInvoiceState", c.a);
        EXPECT_EQ(Raised([&] { adapter.CheckInvoiceState("U-1"); }), c.raised);
        EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Request.xml").contains("CheckInvoiceState"));
        // The held case has no answer and so nothing to look for; its empty text in the table
        // skips this check.
        if (!c.response.isEmpty()) {
            EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Response.xml").contains(c.response));
        }
        EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Request.xml").contains("<ns1:Ticket>*****</ns1:Ticket>"));
    }
    // a send and a failed call later: still no secret in the temporary folder
    answer("SendInvoiceData", "<ServiceResult>Successful</ServiceResult>");
    ZtEF_SenderType s;
    s.SetUBLXML("<Invoice/>");
    // A successful send writes fresh copies with the ticket in the request, so the search below
    // covers these as well as those of the failed calls.
    adapter.SendInvoice(s);
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), {"Gizli-Parola-9", "BILET-1234-ABCD"}));
}
