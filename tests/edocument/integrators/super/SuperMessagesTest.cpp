/*
 * Checks the message layer of the SUPER services against fixed texts and tables, without
 * contacting a service. Requests are built by the soap runtime and compared as Body and Header
 * text, answers are read from small XML texts into typed objects, and the registry is compared
 * with lists of names, ports and arrays. RegisterSuperServices fills that shared registry and has
 * to run before a client, a reader or a lookup uses it, so the helpers and the registry tests call
 * it themselves. The session rule and the writing of document files are checked on their own at
 * the end.
 */
#include "edocument/integrators/super/AutServis_SUPER.h"
#include "edocument/integrators/super/EArsivServis_SUPER.h"
#include "edocument/integrators/super/EFaturaServis_SUPER.h"
#include "edocument/integrators/super/EIrsaliyeServis_SUPER.h"
#include "edocument/integrators/super/EMustahsilServis_SUPER.h"
#include "edocument/integrators/super/GibUserListServis_SUPER.h"
#include "edocument/integrators/super/ZtAuth_SUPERU.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"
#include "platform/soap/Wire.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The Body's content of a request as the runtime writes it, before it is sent.
QByteArray bodyOf(const QString& port, const QString& operation, const std::vector<soap::Arg>& args, QByteArray* header = nullptr) {
    // Registration comes first because the client is created from a port name and an operation is
    // looked up in that port right after. This runs for each request case, so
    // RegisterSuperServices has to bear repeated calls in one process.
    RegisterSuperServices();
    soap::Client c(port);
    // Nothing goes out to this URL: the helper stops at buildRequest, which returns the envelope
    // as bytes.
    c.setUrl(QStringLiteral("http://127.0.0.1:9/x"));
    // The arguments are passed on in the caller's order. Whether a value ends up in the header or
    // in the body is settled by the operation's description, not by its position, as the cases
    // with the token last show.
    const QByteArray env = c.buildRequest(*c.port().operation(operation), args);
    // 15 is the length of "<SOAP-ENV:Body>", so b points at the first byte of the content. The
    // search relies on a start tag with exactly this prefix and without attributes.
    const qsizetype b = env.indexOf("<SOAP-ENV:Body>") + 15;
    if (header) {
        // 17 is the length of "<SOAP-ENV:Header>". With the header at 100 and its end tag at 143,
        // the cut is 143 - 100 - 17 = 26 bytes long, the size of "<AuthToken>TOK</AuthToken>". An
        // envelope without a header gives empty bytes instead of a cut from a wrong place.
        const qsizetype h = env.indexOf("<SOAP-ENV:Header>");
        *header = h < 0 ? QByteArray() : env.mid(h + 17, env.indexOf("</SOAP-ENV:Header>") - h - 17);
    }
    return env.mid(b, env.indexOf("</SOAP-ENV:Body>") - b);
}

// Reads a text into a T that the caller owns. The wanted type is passed to the reader, so the name
// of the root element plays no part, and the tests get by with short ones such as <a>, <r> and
// <e>.
template <class T>
std::unique_ptr<T> readAs(const QByteArray& xmlText) {
    RegisterSuperServices();
    const xml::Document d = xml::Document::fromBytes(xmlText);
    std::unique_ptr<soap::Remotable> o = soap::read(d.documentElement(), T::staticType());
    // The reader returns the base type. The cast is unchecked and rests on soap::read having built
    // the very type named by T::staticType(). release gives up the first owner as the second takes
    // over, so the object is deleted once.
    return std::unique_ptr<T>(static_cast<T*>(o.release()));
}

} // namespace

// FixSuperAuthTokenRequest takes "SOAP-ENV:" off the AuthToken tags and "xsd:" off element tags,
// turns the first default namespace beginning with urn: into a line end, and makes the line ends
// CRLF. In the first row xmlns="urn:X" becomes CRLF while the blank before it stays, which gives
// "<AuthToken \r\n>". Envelope and Body keep their prefix.
TEST(SuperRewrite, TokenPrefixesAndTheFirstUrnDeclaration) {
    struct Case {
        const char* in;
        // A lone LF, a lone CR and a CRLF each end up as one CRLF, as the second row shows. A text
        // without a final line end gets one; the third row already ends in LF and does not get a
        // second.
        const char* out;
    } cases[] = {
        // the token element with the envelope prefix and a default urn namespace, an xsd: element after it
        {"<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\"><SOAP-ENV:Body>"
         "<SOAP-ENV:AuthToken xmlns=\"urn:X\">tok</SOAP-ENV:AuthToken><xsd:Id>5</xsd:Id></SOAP-ENV:Body></SOAP-ENV:Envelope>",
         "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\"><SOAP-ENV:Body>"
         "<AuthToken \r\n>tok</AuthToken><Id>5</Id></SOAP-ENV:Body></SOAP-ENV:Envelope>\r\n"},
        // no urn declaration: prefixes and line ends only
        {"<a xmlns=\"http://x\">\n<xsd:b/>\r<c/>\r\n</a>", "<a xmlns=\"http://x\">\r\n<b/>\r\n<c/>\r\n</a>\r\n"},
        // only the first urn declaration goes
        {"<x xmlns=\"urn:A\"><y xmlns=\"urn:B\"/></x>\n", "<x \r\n><y xmlns=\"urn:B\"/></x>\r\n"},
        // a byte-order mark is not written back; a prefix that only looks alike stays
        {"\xEF\xBB\xBF<xsdx:a>1</xsdx:a>", "<xsdx:a>1</xsdx:a>\r\n"},
    };
    for (const Case& c : cases) {
        QByteArray m(c.in);
        // The text is changed in place, so m is a copy of its own and c.in stays whole for the
        // failure message.
        FixSuperAuthTokenRequest(m);
        EXPECT_EQ(m, QByteArray(c.out)) << c.in;
    }
}

// Ties the runtime and the rewrite together: a request from buildRequest must hold no prefixed
// token, no xsd: tag and no default urn: namespace. Otherwise the rewrite would change more than
// line ends and the comparison would fail.
TEST(SuperRewrite, TheRuntimesOwnRequestOnlyGetsItsLineEnds) {
    RegisterSuperServices();
    EFaturaServis_SUPER::SendInvoiceRequest r;
    r.ErpReferenceId = QStringLiteral("A-1");
    soap::Client c(QStringLiteral("IEInvoiceServicePortType"));
    c.setUrl(QStringLiteral("http://127.0.0.1:9/x"));
    const QByteArray env = c.buildRequest(*c.port().operation(QStringLiteral("SendInvoice")), {soap::Arg("T"), soap::Arg(r)});
    // The rewrite works on a copy, because env is still needed below as the source of the expected
    // text.
    QByteArray fixed = env;
    FixSuperAuthTokenRequest(fixed);
    QByteArray expected = env;
    // Matches only while the built request has no CR and no final line end. An existing CRLF would
    // become CR CR LF here but stay CRLF in the rewrite, and a final LF would leave the expected
    // text one line end too long.
    expected.replace("\n", "\r\n");
    EXPECT_EQ(fixed, expected + "\r\n");
}

// The expected texts settle four habits of the writer: elements follow the order of the class
// layout, optional members that were not set are left out, required enumerations are written even
// when nobody set them, and body tags carry no prefix. Moving a member in its class, or making an
// optional one required, shows up here as a changed text.
TEST(SuperMessages, RequestsWriteTheirElementsInOrderWithoutNamespace) {
    using namespace EFaturaServis_SUPER;
    struct Case {
        const char* name;
        // Returns the body and writes the header through the pointer it is given, so one call
        // yields both texts and the request is built once.
        std::function<QByteArray(QByteArray*)> body;
        QByteArray expected;
        QByteArray header;
    };
    std::vector<Case> cases;
    cases.push_back({"send invoice: six elements", [](QByteArray* h) {
                         SendInvoiceRequest r;
                         r.SenderGbAlias = QStringLiteral("urn:gb");
                         r.ReceiverPkAlias = QStringLiteral("urn:pk");
                         r.ErpReferenceId = QStringLiteral("F1");
                         r.MappingCode = QStringLiteral("M");
                         r.InvoiceIdPrefix = QStringLiteral("ABC");
                         // The four bytes <x/> are written as base64: the first three make "PHgv",
                         // the fourth makes "Pg" and is padded with two equals signs.
                         r.InvoiceData = QByteArray("<x/>");
                         return bodyOf("IEInvoiceServicePortType", "SendInvoice", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<SendInvoiceRequest><SenderGbAlias>urn:gb</SenderGbAlias><ReceiverPkAlias>urn:pk</ReceiverPkAlias>"
                     "<ErpReferenceId>F1</ErpReferenceId><MappingCode>M</MappingCode><InvoiceIdPrefix>ABC</InvoiceIdPrefix>"
                     "<InvoiceData>PHgvPg==</InvoiceData></SendInvoiceRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"invoice list: no status filters", [](QByteArray* h) {
                         GetInvoiceListRequest r;
                         // The direction is assigned before the dates and ErpStatus before
                         // ErpRecievedStatus, yet both come later in the text: the layout decides,
                         // not the order of assignment. The status filters stay unset and leave no
                         // element.
                         r.FilterDateType = FilterDocumentDateType::DocumentDate;
                         r.DocumentDirection = DocumentDirection::Incoming;
                         // 10800 seconds is a fixed offset of three hours, so the moment does not
                         // depend on the machine's zone. The expected text goes through the same
                         // soap::toText, so this case checks where the dates stand, not how a date
                         // is spelled.
                         r.StartDate = QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), QTimeZone(10800));
                         r.EndDate = QDateTime(QDate(2024, 3, 2), QTime(3, 4, 5), QTimeZone(10800));
                         r.ErpStatus = ErpAllStatus::New;
                         r.ErpRecievedStatus = ErpRecievedAllStatus::Unreceived;
                         return bodyOf("IEInvoiceServicePortType", "GetInvoiceList", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<GetInvoiceListRequest><FilterDateType>DocumentDate</FilterDateType><StartDate>" +
                         soap::toText(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), QTimeZone(10800))).toUtf8() +
                         "</StartDate><EndDate>" +
                         soap::toText(QDateTime(QDate(2024, 3, 2), QTime(3, 4, 5), QTimeZone(10800))).toUtf8() +
                         "</EndDate><DocumentDirection>Incoming</DocumentDirection><ErpRecievedStatus>Unreceived</ErpRecievedStatus>"
                         "<ErpStatus>New</ErpStatus></GetInvoiceListRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"get invoice: required enumerations at their first value", [](QByteArray* h) {
                         GetInvoiceRequest r;
                         // Nothing but the UUID is assigned. The three enumerations still appear,
                         // as Ubl, DocumentUUID and Outgoing, so a caller who wants an incoming
                         // invoice has to set DocumentDirection.
                         r.UUID = QStringLiteral("G");
                         return bodyOf("IEInvoiceServicePortType", "GetInvoice", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<GetInvoiceRequest><OutputType>Ubl</OutputType><UUIDType>DocumentUUID</UUIDType><UUID>G</UUID>"
                     "<DocumentDirection>Outgoing</DocumentDirection></GetInvoiceRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"answer with an empty message", [](QByteArray* h) {
                         SendInvoiceResponseRequest r;
                         // Assigning a null QString still counts as setting the member, so an
                         // empty element is written. ResponseType is not assigned and goes out as
                         // Accept, so a caller who means to refuse has to set Reject.
                         r.ResponseMessage = QString();
                         r.InvoiceUUID = QStringLiteral("G");
                         return bodyOf("IEInvoiceServicePortType", "SendInvoiceResponse", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<SendInvoiceResponseRequest><InvoiceUUID>G</InvoiceUUID><ResponseType>Accept</ResponseType><ResponseMessage/>"
                     "</SendInvoiceResponseRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"answer whose message was never set", [](QByteArray* h) {
                         SendInvoiceResponseRequest r;
                         // Neither the UUID nor the message is assigned, so both elements are left
                         // out, in contrast to the empty <ResponseMessage/> of the case before.
                         // The writer raises no error over the absent UUID.
                         r.ResponseType = AppResponseType::Reject;
                         return bodyOf("IEInvoiceServicePortType", "SendInvoiceResponse", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<SendInvoiceResponseRequest><ResponseType>Reject</ResponseType></SendInvoiceResponseRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"the token last still goes in the header", [](QByteArray* h) {
                         ApproveDraftInvoiceReqType2 r;
                         // List items are written as <string> elements inside the list's own
                         // element, in list order.
                         r.InvoiceUUIDList = {QStringLiteral("A"), QStringLiteral("B")};
                         // The arguments stand the other way round than for SendInvoice, yet the
                         // token lands in the header. The 2 in ApproveDraftInvoiceReqType2 belongs
                         // to the C++ name; the element is written without it.
                         return bodyOf("IEInvoiceServicePortType", "ApproveDraftInvoice", {soap::Arg(r), soap::Arg("TOK")}, h);
                     },
                     "<ApproveDraftInvoiceReqType><InvoiceUUIDList><string>A</string><string>B</string></InvoiceUUIDList>"
                     "</ApproveDraftInvoiceReqType>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"aliases of a tax number", [](QByteArray* h) {
                         GibUserListServis_SUPER::UserAliasesRequest r;
                         r.Identifier = QStringLiteral("1234567890");
                         r.UserListType = GibUserListServis_SUPER::GibUserType::EInvoice;
                         // Enumerations travel as their names, not as numbers, so the C++ order of
                         // the values does not show in the text.
                         r.AliasType = GibUserListServis_SUPER::AliasType::Pk;
                         return bodyOf("IGibUserListServicePortType", "UserAliases", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<UserAliasesRequest><Identifier>1234567890</Identifier><UserListType>EInvoice</UserListType>"
                     "<AliasType>Pk</AliasType></UserAliasesRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"changed users: required kinds written, no day count", [](QByteArray* h) {
                         GibUserListServis_SUPER::LastChangedUserListRequest r;
                         // These dates carry no zone and count as local time, so their text may
                         // differ between machines. Building the expected text with soap::toText
                         // at run time keeps the case independent of that.
                         r.FilterStartDate = QDateTime(QDate(2024, 5, 1), QTime(0, 0));
                         r.FilterEndDate = QDateTime(QDate(2024, 5, 2), QTime(0, 0));
                         // ListType is chosen here, while UserListType and AliasType are not
                         // assigned and go out as All. The day count is optional and leaves no
                         // element.
                         r.ListType = GibUserListServis_SUPER::LastChangedUserListType::List;
                         return bodyOf("IGibUserListServicePortType", "LastChangedUserList", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<LastChangedUserListRequest><FilterStartDate>" + soap::toText(QDateTime(QDate(2024, 5, 1), QTime(0, 0))).toUtf8() +
                         "</FilterStartDate><FilterEndDate>" + soap::toText(QDateTime(QDate(2024, 5, 2), QTime(0, 0))).toUtf8() +
                         "</FilterEndDate><UserListType>All</UserListType>"
                     "<AliasType>All</AliasType><ListType>List</ListType></LastChangedUserListRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"login: no token at all", [](QByteArray* h) {
                         AutServis_SUPER::loginRequest r;
                         r.EMail = QStringLiteral("a@b");
                         r.Password = QStringLiteral("p");
                         // Login gets the request alone, and the expected header is empty, since
                         // the token is what this call is meant to fetch. The class name begins
                         // with a small letter, and the element keeps it.
                         return bodyOf("IAuthServicePortType", "Login", {soap::Arg(r)}, h);
                     },
                     "<loginRequest><EMail>a@b</EMail><Password>p</Password></loginRequest>", ""});
    cases.push_back({"e-archive on paper", [](QByteArray* h) {
                         EArsivServis_SUPER::SendEArchiveInvoiceRequest r;
                         // SendingType is optional in this class: set, it is written by name. The
                         // next case leaves it unset and expects no element, so the writer must
                         // not put in a first value that would state a choice nobody made.
                         r.SendingType = EArsivServis_SUPER::SendingType::KAGIT;
                         return bodyOf("IEArchiveInvoice", "SendDocument", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<SendEArchiveInvoiceRequest><SendingType>KAGIT</SendingType></SendEArchiveInvoiceRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"e-archive without a sending type", [](QByteArray* h) {
                         EArsivServis_SUPER::SendEArchiveInvoiceRequest r;
                         r.ErpReferenceId = QStringLiteral("F");
                         return bodyOf("IEArchiveInvoice", "SendDocument", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<SendEArchiveInvoiceRequest><ErpReferenceId>F</ErpReferenceId></SendEArchiveInvoiceRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"e-archive document: output at Ubl", [](QByteArray* h) {
                         EArsivServis_SUPER::GetDocumentRequest r;
                         // OutputType is required in this class, so it is written as Ubl without
                         // being assigned, unlike SendingType in the case before.
                         r.InvoiceUUID = QStringLiteral("G");
                         return bodyOf("IEArchiveInvoice", "GetDocument", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<GetDocumentRequest><InvoiceUUID>G</InvoiceUUID><OutputType>Ubl</OutputType></GetDocumentRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"despatch acceptance: the token last, in the header", [](QByteArray* h) {
                         EIrsaliyeServis_SUPER::AcceptDespatchAdviceRequest r;
                         r.RefDespatchAdviceUUID = QStringLiteral("D-1");
                         // The order is again request first, token second, now on the despatch
                         // port; header and body come out as if the token had been first.
                         return bodyOf("IEDespatchServicePortType", "AcceptDespatchAdvice", {soap::Arg(r), soap::Arg("TOK")}, h);
                     },
                     "<AcceptDespatchAdviceRequest><RefDespatchAdviceUUID>D-1</RefDespatchAdviceUUID></AcceptDespatchAdviceRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"despatch advice: shared enumerations at their first value", [](QByteArray* h) {
                         EIrsaliyeServis_SUPER::GetDespatchAdviceRequest r;
                         r.UUID = QStringLiteral("D-2");
                         // A bool is written as the word true. The enumerations around it have the
                         // same names and first values as in the invoice module's
                         // GetInvoiceRequest.
                         r.IncludeDespatchAdviceBinaryData = true;
                         return bodyOf("IEDespatchServicePortType", "GetDespatchAdvice", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<GetDespatchAdviceRequest><OutputType>Ubl</OutputType><UUIDType>DocumentUUID</UUIDType><UUID>D-2</UUID>"
                     "<DocumentDirection>Outgoing</DocumentDirection><IncludeDespatchAdviceBinaryData>true</IncludeDespatchAdviceBinaryData>"
                     "</GetDespatchAdviceRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    cases.push_back({"producer receipt document", [](QByteArray* h) {
                         EMustahsilServis_SUPER::GetDocumentRequest r;
                         // The member is spelled DocumentUuid, where the e-archive request above
                         // has InvoiceUUID, and the element follows the C++ spelling. A request
                         // copied from one module to another needs its names checked.
                         r.DocumentUuid = QStringLiteral("M-1");
                         r.OutputType = EMustahsilServis_SUPER::DocumentOutputType::Pdf;
                         return bodyOf("IEProducersReceipt", "GetDocument", {soap::Arg("TOK"), soap::Arg(r)}, h);
                     },
                     "<GetDocumentRequest><DocumentUuid>M-1</DocumentUuid><OutputType>Pdf</OutputType></GetDocumentRequest>",
                     "<AuthToken>TOK</AuthToken>"});
    for (const Case& c : cases) {
        QByteArray header;
        // The call fills header, so it has to stand before the comparison with c.header. EXPECT
        // lets the remaining cases run after a mismatch, and the name in the message tells which
        // one failed.
        EXPECT_EQ(c.body(&header), c.expected) << c.name;
        EXPECT_EQ(header, c.header) << c.name;
    }
}

// An absent element leaves its member unset or its list empty and is no error. An unknown
// enumeration name is one: falling back to the first value would turn an unknown state into a real
// one.
TEST(SuperMessages, AnswersReadWhatCameAndRefuseUnknownNames) {
    auto changed = readAs<GibUserListServis_SUPER::ChangedUserAlias>(
        "<a><ChangeType>Delete</ChangeType><Identifier>1</Identifier><Type>Ozel</Type><Alias>urn:pk</Alias><IsDeleted>true</IsDeleted></a>");
    EXPECT_EQ(changed->ChangeType, GibUserListServis_SUPER::DocumentModelChangeType::Delete);
    // The element is called Type and the member Type_. value_or supplies an empty text when
    // nothing was read, so an unread element fails the comparison instead of raising an error.
    EXPECT_EQ(changed->Type_.value_or(QString()), "Ozel");
    EXPECT_TRUE(changed->IsDeleted);
    // isSet tells a date that did not come from one that did, which the plain value would not show
    // as clearly.
    EXPECT_FALSE(changed->AliasCreateDate.isSet());

    // The answer has no Aliases element at all, and the list is simply empty, so a caller can loop
    // over it without asking first.
    EXPECT_TRUE(readAs<GibUserListServis_SUPER::UserAliasesResponse>("<r><Status>Success</Status></r>")->Aliases.empty());

    // every child of a wrapper is an item, whatever its name
    auto inv = readAs<EFaturaServis_SUPER::GetInvoiceResponse>(
        "<r><Invoices><InvoiceInfoDTO><Id>1</Id><IssueDate>2024-03-02T14:30:00</IssueDate></InvoiceInfoDTO>"
        "<Item><Id>2</Id></Item></Invoices><OutputDatas><base64Binary>QQ==</base64Binary></OutputDatas></r>");
    // Ends the test before the items are indexed. A count of 2 means that the child called Item
    // was taken as an invoice beside the InvoiceInfoDTO.
    ASSERT_EQ(inv->Invoices.size(), 2u);
    EXPECT_EQ(inv->Invoices[1]->Id, 2);
    // IssueDate came with 14:30 in it, but the reader does not copy that into IssueTime: the two
    // members are filled from their own elements.
    EXPECT_FALSE(inv->Invoices[0]->IssueTime.isSet());
    EXPECT_TRUE(inv->Invoices[0]->IssueDate.isSet());
    // "QQ==" is base64 for the single byte A; the list holds the decoded bytes, not the text from
    // the XML.
    EXPECT_EQ(inv->OutputDatas, QList<QByteArray>{"A"});

    auto ea = readAs<EArsivServis_SUPER::EarchiveInvoiceDTO>(
        "<e><DocumentCurrencyCode>TRY</DocumentCurrencyCode><Status>ReportCreated</Status></e>");
    // The name on the wire is TRY, the C++ value TRY_. The way back, from the value to the text,
    // is checked with enumText in the test of differing names.
    EXPECT_EQ(ea->DocumentCurrencyCode, EArsivServis_SUPER::CurrencyCode::TRY_);
    EXPECT_EQ(ea->Status, EArsivServis_SUPER::EArchiveStatus::ReportCreated);

    // Both names look like states but are not in the enumerations concerned. Reading stops with
    // soap::ValueError, so the caller gets no half-filled object.
    EXPECT_THROW(readAs<EArsivServis_SUPER::EarchiveInvoiceDTO>("<e><Status>Gone</Status></e>"), soap::ValueError);
    EXPECT_THROW(readAs<EArsivServis_SUPER::GetDocumentResponse>("<e><Status>Success2</Status></e>"), soap::ValueError);
}

namespace {
// A module's class or enumeration: its name and what that name is in the
// module's own C++ namespace, so one missing from a module is not found in
// another module under the same name.
struct Named {
    // The bare name without its module. For a class it is compared with the registry's
    // externalName, for an enumeration with the name in its description.
    QString name;
    // Set by CLS and null for enumerations; slot is the other way round, so an entry has one of
    // the two.
    const soap::TypeInfo* type = nullptr;
    // The address of the slot is kept, not its content. kModules is built before a test has called
    // RegisterSuperServices, so the content may not be there yet; the registry test looks through
    // this pointer after registering.
    const soap::EnumInfo* const* slot = nullptr;
};
// M::N makes the compiler look in module M, so a class that is not known there stops the build. #N
// turns the bare name into text: CLS(AutServis_SUPER, loginRequest) gets the name "loginRequest".
// Both macros are undefined again after the table.
#define CLS(M, N) Named{QStringLiteral(#N), &M::N::staticType(), nullptr}
#define ENM(M, N) Named{QStringLiteral(#N), nullptr, &soap::enumSlot<M::N>()}

struct ModuleCase {
    // Used in failure messages only; the lookups go through the port name and the types.
    const char* module;
    const char* port;
    // The exact number of operations of the port, so an added operation fails the test as well as
    // a lost one.
    int operations;
    std::vector<Named> classes;
    // Classes that the registry must mark as literal. A name has to stand in classes too, spelled
    // the same, because its type is found there.
    QStringList literal;
    std::vector<Named> enums;
    // These names begin with "ArrayOf". What follows is looked up among classes to learn which
    // item type the array must have.
    QStringList arrays;
};
// Several modules have classes of the same name, such as SendInvoiceResponse in
// EFaturaServis_SUPER and EArsivServis_SUPER. They are kept apart because the registry is asked by
// type, not by name. New names have to be added to these lists by hand: the test checks the listed
// classes, enumerations and arrays and does not notice additional ones, while an additional
// operation changes the count and fails.
const ModuleCase kModules[] = {
    {"EFaturaServis_SUPER", "IEInvoiceServicePortType", 14,
     {
      CLS(EFaturaServis_SUPER, InvoiceInfoDTO), CLS(EFaturaServis_SUPER, SendInvoiceReqType),
      CLS(EFaturaServis_SUPER, SendInvoiceResType), CLS(EFaturaServis_SUPER, SendAppResponseReqType),
      CLS(EFaturaServis_SUPER, SendAppResponseResType), CLS(EFaturaServis_SUPER, SendInvoiceResponseReqType),
      CLS(EFaturaServis_SUPER, SendInvoiceResponseResType), CLS(EFaturaServis_SUPER, GetInvoiceListReqType),
      CLS(EFaturaServis_SUPER, GetInvoiceListResType), CLS(EFaturaServis_SUPER, GetUnReceivedIncomingInvoiceReqType),
      CLS(EFaturaServis_SUPER, GetUnReceivedIncomingInvoiceResType), CLS(EFaturaServis_SUPER, GetInvoiceReqType),
      CLS(EFaturaServis_SUPER, GetInvoiceResType), CLS(EFaturaServis_SUPER, InvoiceStatus),
      CLS(EFaturaServis_SUPER, GetInvoiceStatusReqType), CLS(EFaturaServis_SUPER, GetInvoiceStatusResType),
      CLS(EFaturaServis_SUPER, GetInvoiceListStatusReqType), CLS(EFaturaServis_SUPER, GetInvoiceListStatusResType),
      CLS(EFaturaServis_SUPER, GetInvoiceAppResponseInfo), CLS(EFaturaServis_SUPER, GetInvoiceAppResponseReqType),
      CLS(EFaturaServis_SUPER, GetInvoiceAppResponseResType), CLS(EFaturaServis_SUPER, AppResponseDTO),
      CLS(EFaturaServis_SUPER, GetInvoiceAppResponseListReqType),
      CLS(EFaturaServis_SUPER, GetInvoiceAppResponseListResType),
      CLS(EFaturaServis_SUPER, GetInvoiceSystemResponseReqType),
      CLS(EFaturaServis_SUPER, GetInvoiceSystemResponseResType), CLS(EFaturaServis_SUPER, SetStatusReqType),
      CLS(EFaturaServis_SUPER, SetStatusResType), CLS(EFaturaServis_SUPER, CancelDraftInvoiceWsReqType),
      CLS(EFaturaServis_SUPER, CancelDraftInvoiceWsResType), CLS(EFaturaServis_SUPER, ApproveInvoiceResult),
      CLS(EFaturaServis_SUPER, ApproveDraftInvoiceReqType), CLS(EFaturaServis_SUPER, ApproveDraftInvoiceResType),
      CLS(EFaturaServis_SUPER, ServiceFaultType), CLS(EFaturaServis_SUPER, ServiceFaultType2),
      CLS(EFaturaServis_SUPER, SendInvoiceRequest), CLS(EFaturaServis_SUPER, SendInvoiceResponse),
      CLS(EFaturaServis_SUPER, SendAppResponseRequest), CLS(EFaturaServis_SUPER, SendAppResponseResponse),
      CLS(EFaturaServis_SUPER, SendInvoiceResponseRequest), CLS(EFaturaServis_SUPER, SendInvoiceResponseResponse),
      CLS(EFaturaServis_SUPER, GetInvoiceListRequest), CLS(EFaturaServis_SUPER, GetInvoiceListResponse),
      CLS(EFaturaServis_SUPER, GetUnReceivedIncomingInvoiceRequest),
      CLS(EFaturaServis_SUPER, GetUnReceivedIncomingInvoiceResponse), CLS(EFaturaServis_SUPER, GetInvoiceRequest),
      CLS(EFaturaServis_SUPER, GetInvoiceResponse), CLS(EFaturaServis_SUPER, GetInvoiceStatusRequest),
      CLS(EFaturaServis_SUPER, GetInvoiceStatusResponse), CLS(EFaturaServis_SUPER, GetInvoiceListStatusRequest),
      CLS(EFaturaServis_SUPER, GetInvoiceListStatusResponse), CLS(EFaturaServis_SUPER, GetInvoiceAppResponseRequest),
      CLS(EFaturaServis_SUPER, GetInvoiceAppResponseResponse),
      CLS(EFaturaServis_SUPER, GetInvoiceAppResponseListRequest),
      CLS(EFaturaServis_SUPER, GetInvoiceAppResponseListResponse),
      CLS(EFaturaServis_SUPER, GetInvoiceSystemResponseRequest),
      CLS(EFaturaServis_SUPER, GetInvoiceSystemResponseResponse), CLS(EFaturaServis_SUPER, SetStatusRequest),
      CLS(EFaturaServis_SUPER, SetStatusResponse), CLS(EFaturaServis_SUPER, CancelDraftInvoiceWsReqType2),
      CLS(EFaturaServis_SUPER, CancelDraftInvoiceResponse), CLS(EFaturaServis_SUPER, ApproveDraftInvoiceReqType2),
      CLS(EFaturaServis_SUPER, ApproveDraftInvoiceResType2)},
     {"SendInvoiceResType", "SendAppResponseResType", "SendInvoiceResponseResType", "GetInvoiceListResType", "GetUnReceivedIncomingInvoiceResType", "GetInvoiceResType", "GetInvoiceStatusResType", "GetInvoiceListStatusResType", "GetInvoiceAppResponseResType", "GetInvoiceAppResponseListResType", "GetInvoiceSystemResponseResType", "SetStatusResType", "CancelDraftInvoiceWsResType", "ApproveDraftInvoiceReqType", "ApproveDraftInvoiceResType"},
     {
      ENM(EFaturaServis_SUPER, AppResponseType), ENM(EFaturaServis_SUPER, FilterDocumentDateType),
      ENM(EFaturaServis_SUPER, OutgoingInvoiceStatus), ENM(EFaturaServis_SUPER, IncomingInvoiceStatus),
      ENM(EFaturaServis_SUPER, DocumentDirection), ENM(EFaturaServis_SUPER, ErpRecievedAllStatus),
      ENM(EFaturaServis_SUPER, ErpAllStatus), ENM(EFaturaServis_SUPER, ErpStatus),
      ENM(EFaturaServis_SUPER, DocumentOutputType), ENM(EFaturaServis_SUPER, ErpRecievedStatus),
      ENM(EFaturaServis_SUPER, UUIDType), ENM(EFaturaServis_SUPER, OutgoingAppResponseStatus),
      ENM(EFaturaServis_SUPER, IncomingAppResponseStatus), ENM(EFaturaServis_SUPER, HttpStatusCode)},
     {"ArrayOfInvoiceInfoDTO", "ArrayOfBase64Binary", "ArrayOfInvoiceStatus", "ArrayOfString", "ArrayOfApproveInvoiceResult", "ArrayOfAppResponseDTO"}},
    {"AutServis_SUPER", "IAuthServicePortType", 1,
     {
      CLS(AutServis_SUPER, LoginRequestType), CLS(AutServis_SUPER, LoginResponseType),
      CLS(AutServis_SUPER, loginRequest), CLS(AutServis_SUPER, loginResponse), CLS(AutServis_SUPER, ServiceFaultType2),
      CLS(AutServis_SUPER, ServiceFaultType)},
     {"LoginRequestType", "LoginResponseType"},
     {},
     {}},
    {"GibUserListServis_SUPER", "IGibUserListServicePortType", 5,
     {
      CLS(GibUserListServis_SUPER, UserAlias), CLS(GibUserListServis_SUPER, ChangedUserAlias),
      CLS(GibUserListServis_SUPER, UserListReqType), CLS(GibUserListServis_SUPER, UserListResType),
      CLS(GibUserListServis_SUPER, IsEInvoiceUserReqType), CLS(GibUserListServis_SUPER, IsEInvoiceUserResType),
      CLS(GibUserListServis_SUPER, IsEDespatchUserReqType), CLS(GibUserListServis_SUPER, IsEDespatchUserResType),
      CLS(GibUserListServis_SUPER, UserAliasesReqType), CLS(GibUserListServis_SUPER, UserAliasesResType),
      CLS(GibUserListServis_SUPER, LastChangedUserListReqType),
      CLS(GibUserListServis_SUPER, LastChangedUserListResType), CLS(GibUserListServis_SUPER, ServiceFaultType),
      CLS(GibUserListServis_SUPER, ServiceFaultType2), CLS(GibUserListServis_SUPER, UserListRequest),
      CLS(GibUserListServis_SUPER, UserListResponse), CLS(GibUserListServis_SUPER, IsEInvoiceUserRequest),
      CLS(GibUserListServis_SUPER, IsEInvoiceUserResponse), CLS(GibUserListServis_SUPER, IsEDespatchUserRequest),
      CLS(GibUserListServis_SUPER, IsEDespatchUserResponse), CLS(GibUserListServis_SUPER, UserAliasesRequest),
      CLS(GibUserListServis_SUPER, UserAliasesResponse), CLS(GibUserListServis_SUPER, LastChangedUserListRequest),
      CLS(GibUserListServis_SUPER, LastChangedUserListResponse)},
     {"UserListResType", "IsEInvoiceUserResType", "IsEDespatchUserReqType", "IsEDespatchUserResType", "UserAliasesResType", "LastChangedUserListResType"},
     {
      ENM(GibUserListServis_SUPER, GibUserType), ENM(GibUserListServis_SUPER, AliasType),
      ENM(GibUserListServis_SUPER, UserListStatus), ENM(GibUserListServis_SUPER, DocumentModelServiceType),
      ENM(GibUserListServis_SUPER, DocumentModelAliasType), ENM(GibUserListServis_SUPER, LastChangedUserListType),
      ENM(GibUserListServis_SUPER, DocumentModelChangeType)},
     {"ArrayOfUserAlias", "ArrayOfChangedUserAlias"}},
    {"EArsivServis_SUPER", "IEArchiveInvoice", 11,
     {
      CLS(EArsivServis_SUPER, EarchiveInvoiceDTO), CLS(EArsivServis_SUPER, EarchiveReportDTO),
      CLS(EArsivServis_SUPER, EArchiveInvoiceStatus), CLS(EArsivServis_SUPER, ApproveEArchiveInvoiceResult),
      CLS(EArsivServis_SUPER, SendDocumentReqType), CLS(EArsivServis_SUPER, SendDocumentResType),
      CLS(EArsivServis_SUPER, GetReportReqType), CLS(EArsivServis_SUPER, GetReportResType),
      CLS(EArsivServis_SUPER, GetReportStatusReqType), CLS(EArsivServis_SUPER, GetReportStatusResType),
      CLS(EArsivServis_SUPER, GetDocumentListReqType), CLS(EArsivServis_SUPER, GetDocumentListResType),
      CLS(EArsivServis_SUPER, GetReportListReqType), CLS(EArsivServis_SUPER, GetReportListResType),
      CLS(EArsivServis_SUPER, GetDocumentReqType), CLS(EArsivServis_SUPER, GetDocumentResType),
      CLS(EArsivServis_SUPER, GetInvoiceStatusReqType), CLS(EArsivServis_SUPER, GetInvoiceStatusResType),
      CLS(EArsivServis_SUPER, GetInvoiceListStatusReqType), CLS(EArsivServis_SUPER, GetInvoiceListStatusResType),
      CLS(EArsivServis_SUPER, CancelInvoiceReqType), CLS(EArsivServis_SUPER, CancelInvoiceResType),
      CLS(EArsivServis_SUPER, ApproveEArchiveInvoiceReqType), CLS(EArsivServis_SUPER, ApproveEArchiveInvoiceResType),
      CLS(EArsivServis_SUPER, ServiceFaultType), CLS(EArsivServis_SUPER, ServiceFaultType2),
      CLS(EArsivServis_SUPER, SendEArchiveInvoiceRequest), CLS(EArsivServis_SUPER, SendInvoiceResponse),
      CLS(EArsivServis_SUPER, GetReportRequest), CLS(EArsivServis_SUPER, GetReportResponse),
      CLS(EArsivServis_SUPER, GetReportStatusRequest), CLS(EArsivServis_SUPER, GetReportStatusResponse),
      CLS(EArsivServis_SUPER, GetDocumentListRequest), CLS(EArsivServis_SUPER, GetDocumentListResponse),
      CLS(EArsivServis_SUPER, GetReportListRequest), CLS(EArsivServis_SUPER, GetReportListResponse),
      CLS(EArsivServis_SUPER, GetDocumentRequest), CLS(EArsivServis_SUPER, GetDocumentResponse),
      CLS(EArsivServis_SUPER, GetInvoiceStatusRequest), CLS(EArsivServis_SUPER, GetInvoiceStatusResponse),
      CLS(EArsivServis_SUPER, GetInvoiceListStatusRequest), CLS(EArsivServis_SUPER, GetInvoiceListStatusResponse),
      CLS(EArsivServis_SUPER, CancelInvoiceRequest), CLS(EArsivServis_SUPER, CancelInvoiceResponse),
      CLS(EArsivServis_SUPER, ApproveEArchiveInvoiceReqType2), CLS(EArsivServis_SUPER, ApproveEArchiveInvoiceResType2)},
     {"SendDocumentResType", "GetReportResType", "GetReportStatusResType", "GetDocumentListResType", "GetReportListResType", "GetDocumentResType", "GetInvoiceStatusResType", "GetInvoiceListStatusResType", "CancelInvoiceResType", "ApproveEArchiveInvoiceReqType", "ApproveEArchiveInvoiceResType"},
     {
      ENM(EArsivServis_SUPER, SendingType), ENM(EArsivServis_SUPER, SendInvoiceMethodReturnStatus),
      ENM(EArsivServis_SUPER, EArchiveReturnStatus), ENM(EArsivServis_SUPER, EArchiveReportStatus),
      ENM(EArsivServis_SUPER, EarchiveUUIDType), ENM(EArsivServis_SUPER, FilterDocumentDateType),
      ENM(EArsivServis_SUPER, EArchiveStatus), ENM(EArsivServis_SUPER, ProfileIdEArchive),
      ENM(EArsivServis_SUPER, InvoiceTypeCode), ENM(EArsivServis_SUPER, CurrencyCode),
      ENM(EArsivServis_SUPER, DocumentStoreType), ENM(EArsivServis_SUPER, EMailStatus),
      ENM(EArsivServis_SUPER, DocumentOutputType), ENM(EArsivServis_SUPER, CancelEArchiveInvoiceMethodReturnStatus)},
     {"ArrayOfEarchiveInvoiceDTO", "ArrayOfEarchiveReportDTO", "ArrayOfString", "ArrayOfApproveEArchiveInvoiceResult", "ArrayOfEArchiveInvoiceStatus"}},
    {"EIrsaliyeServis_SUPER", "IEDespatchServicePortType", 16,
     {
      CLS(EIrsaliyeServis_SUPER, DespatchAdviceInfoDTO), CLS(EIrsaliyeServis_SUPER, DespatchAdviceStatus),
      CLS(EIrsaliyeServis_SUPER, ReceiptAdviceInfo), CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceInfo),
      CLS(EIrsaliyeServis_SUPER, ApproveDespatchAdviceResult), CLS(EIrsaliyeServis_SUPER, SendDespatchAdviceReqType),
      CLS(EIrsaliyeServis_SUPER, SendDespatchAdviceResType), CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceListReqType),
      CLS(EIrsaliyeServis_SUPER, GetInvoiceListResType),
      CLS(EIrsaliyeServis_SUPER, GetUnReceivedIncomingDespatchAdviceReqType),
      CLS(EIrsaliyeServis_SUPER, GetUnReceivedIncomingDespatchAdviceResType),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceReqType), CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceResType),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceStatusReqType),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceStatusResType),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceListStatusReqType),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceListStatusResType),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceSystemResponseReqType),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceSystemResponseResType), CLS(EIrsaliyeServis_SUPER, SetStatusReqType),
      CLS(EIrsaliyeServis_SUPER, SetStatusResType), CLS(EIrsaliyeServis_SUPER, SendReceiptAdviceReqType),
      CLS(EIrsaliyeServis_SUPER, SendReceiptAdviceResType), CLS(EIrsaliyeServis_SUPER, AcceptDespatchAdviceReqType),
      CLS(EIrsaliyeServis_SUPER, RejectDespatchAdviceReqType),
      CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceDetailsReqType),
      CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceDetailsResType), CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceReqType),
      CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceResType), CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceListReqType),
      CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceListResType), CLS(EIrsaliyeServis_SUPER, ApproveDespatchAdviceReqType),
      CLS(EIrsaliyeServis_SUPER, ApproveDespatchAdviceResType),
      CLS(EIrsaliyeServis_SUPER, CancelDraftDespatchAdviceWsReqType),
      CLS(EIrsaliyeServis_SUPER, CancelDraftDespatchAdviceWsResType), CLS(EIrsaliyeServis_SUPER, ServiceFaultType),
      CLS(EIrsaliyeServis_SUPER, ServiceFaultType2), CLS(EIrsaliyeServis_SUPER, SendDespatchAdviceRequest),
      CLS(EIrsaliyeServis_SUPER, SendDespatchAdviceResponse), CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceListRequest),
      CLS(EIrsaliyeServis_SUPER, GetInvoiceListResponse),
      CLS(EIrsaliyeServis_SUPER, GetUnReceivedIncomingDespatchAdviceRequest),
      CLS(EIrsaliyeServis_SUPER, GetUnReceivedIncomingDespatchAdviceResponse),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceRequest), CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceResponse),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceStatusRequest),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceStatusResponse),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceListStatusRequest),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceListStatusResponse),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceSystemResponseRequest),
      CLS(EIrsaliyeServis_SUPER, GetDespatchAdviceSystemResponseResponse), CLS(EIrsaliyeServis_SUPER, SetStatusRequest),
      CLS(EIrsaliyeServis_SUPER, SetStatusResponse), CLS(EIrsaliyeServis_SUPER, SendReceiptAdviceRequest),
      CLS(EIrsaliyeServis_SUPER, SendReceiptAdviceResponse), CLS(EIrsaliyeServis_SUPER, AcceptDespatchAdviceRequest),
      CLS(EIrsaliyeServis_SUPER, RejectDespatchAdviceRequest),
      CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceDetailsRequest),
      CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceDetailsResponse), CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceRequest),
      CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceResponse), CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceListRequest),
      CLS(EIrsaliyeServis_SUPER, GetReceiptAdviceListResponse),
      CLS(EIrsaliyeServis_SUPER, ApproveDraftDespatchAdviceReqType),
      CLS(EIrsaliyeServis_SUPER, ApproveDespatchAdviceResType2),
      CLS(EIrsaliyeServis_SUPER, CancelDraftDespatchAdviceWsReqType2),
      CLS(EIrsaliyeServis_SUPER, CancelDraftDespatchAdviceResponse)},
     {"SendDespatchAdviceResType", "GetInvoiceListResType", "GetUnReceivedIncomingDespatchAdviceResType", "GetDespatchAdviceResType", "GetDespatchAdviceStatusResType", "GetDespatchAdviceListStatusResType", "GetDespatchAdviceSystemResponseResType", "SetStatusResType", "SendReceiptAdviceResType", "AcceptDespatchAdviceReqType", "GetReceiptAdviceDetailsResType", "GetReceiptAdviceResType", "GetReceiptAdviceListResType", "ApproveDespatchAdviceReqType", "ApproveDespatchAdviceResType", "CancelDraftDespatchAdviceWsResType"},
     {
      ENM(EIrsaliyeServis_SUPER, OutgoingDespatchAdviceStatus),
      ENM(EIrsaliyeServis_SUPER, IncomingDespatchAdviceStatus), ENM(EIrsaliyeServis_SUPER, GetReceiptAdviceUUIDType),
      ENM(EIrsaliyeServis_SUPER, OutgoingReceiptAdviceStatus), ENM(EIrsaliyeServis_SUPER, IncomingReceiptAdviceStatus),
      ENM(EIrsaliyeServis_SUPER, FilterDocumentDateType), ENM(EIrsaliyeServis_SUPER, DocumentDirection),
      ENM(EIrsaliyeServis_SUPER, ErpRecievedAllStatus), ENM(EIrsaliyeServis_SUPER, ErpAllStatus),
      ENM(EIrsaliyeServis_SUPER, ErpStatus), ENM(EIrsaliyeServis_SUPER, DocumentOutputType),
      ENM(EIrsaliyeServis_SUPER, ErpRecievedStatus), ENM(EIrsaliyeServis_SUPER, UUIDType),
      ENM(EIrsaliyeServis_SUPER, HttpStatusCode)},
     {"ArrayOfDespatchAdviceInfoDTO", "ArrayOfBase64Binary", "ArrayOfDespatchAdviceStatus", "ArrayOfString", "ArrayOfReceiptAdviceInfo", "ArrayOfApproveDespatchAdviceResult"}},
    {"EMustahsilServis_SUPER", "IEProducersReceipt", 7,
     {
      CLS(EMustahsilServis_SUPER, EProducersReceiptReportDTO), CLS(EMustahsilServis_SUPER, EProducersReceiptDTO),
      CLS(EMustahsilServis_SUPER, SendDocumentReqType), CLS(EMustahsilServis_SUPER, SendDocumentResType),
      CLS(EMustahsilServis_SUPER, GetReportReqType), CLS(EMustahsilServis_SUPER, GetReportResType),
      CLS(EMustahsilServis_SUPER, GetReportStatusReqType), CLS(EMustahsilServis_SUPER, GetReportStatusResType),
      CLS(EMustahsilServis_SUPER, GetDocumentListReqType), CLS(EMustahsilServis_SUPER, GetDocumentListResType),
      CLS(EMustahsilServis_SUPER, GetReportListReqType), CLS(EMustahsilServis_SUPER, GetReportListResType),
      CLS(EMustahsilServis_SUPER, GetDocumentReqType), CLS(EMustahsilServis_SUPER, GetDocumentResType),
      CLS(EMustahsilServis_SUPER, CancelDocumentReqType), CLS(EMustahsilServis_SUPER, CancelDocumentResType),
      CLS(EMustahsilServis_SUPER, ServiceFaultType), CLS(EMustahsilServis_SUPER, ServiceFaultType2),
      CLS(EMustahsilServis_SUPER, SendDocumentRequest), CLS(EMustahsilServis_SUPER, SendDocumentResponse),
      CLS(EMustahsilServis_SUPER, GetReportRequest), CLS(EMustahsilServis_SUPER, GetReportResponse),
      CLS(EMustahsilServis_SUPER, GetReportStatusRequest), CLS(EMustahsilServis_SUPER, GetReportStatusResponse),
      CLS(EMustahsilServis_SUPER, GetDocumentListRequest), CLS(EMustahsilServis_SUPER, GetDocumentListResponse),
      CLS(EMustahsilServis_SUPER, GetReportListRequest), CLS(EMustahsilServis_SUPER, GetReportListResponse),
      CLS(EMustahsilServis_SUPER, GetDocumentRequest), CLS(EMustahsilServis_SUPER, GetDocumentResponse),
      CLS(EMustahsilServis_SUPER, CancelDocumentRequest), CLS(EMustahsilServis_SUPER, CancelDocumentResponse)},
     {"SendDocumentResType", "GetReportResType", "GetReportStatusResType", "GetDocumentListResType", "GetReportListResType", "GetDocumentResType", "CancelDocumentResType"},
     {
      ENM(EMustahsilServis_SUPER, EProducersReceiptUuidType), ENM(EMustahsilServis_SUPER, DocumentReturnStatus),
      ENM(EMustahsilServis_SUPER, EProducersReceiptReportStatus), ENM(EMustahsilServis_SUPER, EProducersReceiptStatus),
      ENM(EMustahsilServis_SUPER, DocumentOutputType), ENM(EMustahsilServis_SUPER, FilterDocumentDateType)},
     {"ArrayOfEProducersReceiptDTO", "ArrayOfEProducersReceiptReportDTO"}},
};
#undef CLS
#undef ENM
} // namespace

TEST(SuperMessages, RegistryHoldsEveryModulesNames) {
    RegisterSuperServices();
    const soap::Registry& r = soap::Registry::instance();
    for (const ModuleCase& m : kModules) {
        const soap::Port* p = r.port(QString::fromLatin1(m.port));
        // An unknown port ends the test at once, since p is read on the next line. The checks on
        // single names use EXPECT, so one run reports as many wrong names as there are.
        ASSERT_TRUE(p) << m.port;
        // The size is turned into an int so that no signed and unsigned numbers are compared.
        EXPECT_EQ(int(p->operations.size()), m.operations) << m.port;
        for (const soap::Operation& op : p->operations) {
            EXPECT_TRUE(op.literal) << m.port;
            EXPECT_EQ(op.faults.size(), 1u) << m.port;
            int tokens = 0;
            // Each match adds 1, the value of a true bool. Kind and name must both fit, so a token
            // declared as part of the body adds 0, and its place among the parameters does not
            // matter.
            for (const soap::Param& pa : op.params) tokens += pa.kind == soap::ParamKind::Header && pa.name == "AuthToken";
            // Login must come to 0 and the other operations to exactly 1. An operation that
            // declares the token twice fails just like one without it.
            EXPECT_EQ(tokens, op.name == QLatin1String("Login") ? 0 : 1) << m.port << " " << op.name.toStdString();
        }
        // each name looked up as this module's own type
        QHash<QString, const soap::TypeInfo*> own;
        // This loop also fills own, the map from this module's names to its types, which the loops
        // over literal and arrays need. It therefore has to run before them.
        for (const Named& c : m.classes) {
            own.insert(c.name, c.type);
            const soap::ClassEntry* e = r.entry(c.type);
            // The null test stands first, so an unregistered class is reported as a failed check
            // and its entry is not read.
            EXPECT_TRUE(e && e->externalName == c.name) << m.module << " " << c.name.toStdString();
        }
        for (const QString& c : m.literal) {
            // own belongs to the current module, so a name like ServiceFaultType cannot lead to
            // the type of another module here.
            const soap::ClassEntry* e = r.entry(own.value(c));
            EXPECT_TRUE(e && e->literal) << m.module << " " << c.toStdString();
        }
        // The first star goes through the kept address to the registered description. If that is
        // null, && stops before the name is read and the check fails with the module and name in
        // the message.
        for (const Named& e : m.enums) EXPECT_TRUE(*e.slot && (*e.slot)->name == e.name) << m.module << " " << e.name.toStdString();
        // an array of records holds this module's class; one of scalars none
        for (const QString& a : m.arrays) {
            // mid(7) cuts off "ArrayOf". "ArrayOfUserAlias" gives UserAlias and that class's type;
            // "ArrayOfString" gives String, which is in none of the class lists, so value returns
            // null and the array must have no item class.
            const soap::TypeInfo* item = own.value(a.mid(7));
            bool found = false;
            // Name and item have to fit in the same entry. The list covers the whole registry, and
            // names such as ArrayOfString occur in more than one module, so a matching name alone
            // would not show whose class the array holds. One hit is enough.
            for (const soap::ArrayEntry& x : r.arrays()) found = found || (x.name == a && x.item == item);
            EXPECT_TRUE(found) << m.module << " " << a.toStdString();
        }
    }
}

// Covers names that cannot be worked out from the C++ class name or from the module. They are
// written down one by one, so a change in the registration of such a type has to be repeated here
// on purpose.
TEST(SuperMessages, NamesNamespacesAndActionsThatDiffer) {
    RegisterSuperServices();
    const soap::Registry& r = soap::Registry::instance();
    struct Case {
        const soap::TypeInfo* type;
        // The name in the XML. It differs from the class name where C++ needed two classes of one
        // name: CancelDraftInvoiceWsReqType2 is CancelDraftInvoiceWsReqType on the wire.
        QByteArray xmlName;
        // The role does not always follow the module: the listed fault classes of AutServis_SUPER,
        // GibUserListServis_SUPER and EMustahsilServis_SUPER that have one carry SUPER.EFatura,
        // while EArchiveInvoiceStatus has SUPER.EArsiv.
        QString nsRole;
        // True where the entry must have raise set. The name does not tell which class that is: in
        // EFaturaServis_SUPER it is ServiceFaultType, in AutServis_SUPER it is ServiceFaultType2.
        bool fault;
    } cases[] = {
        {&EFaturaServis_SUPER::ServiceFaultType::staticType(), "ServiceFaultType", "", true},
        {&EFaturaServis_SUPER::ServiceFaultType2::staticType(), "ServiceFaultType", "SUPER.EFatura", false},
        {&AutServis_SUPER::ServiceFaultType2::staticType(), "ServiceFaultType", "", true},
        {&AutServis_SUPER::ServiceFaultType::staticType(), "ServiceFaultType", "SUPER.EFatura", false},
        {&GibUserListServis_SUPER::ServiceFaultType2::staticType(), "ServiceFaultType", "SUPER.EFatura", false},
        {&EFaturaServis_SUPER::CancelDraftInvoiceWsReqType2::staticType(), "CancelDraftInvoiceWsReqType", "", false},
        {&EFaturaServis_SUPER::ApproveDraftInvoiceResType2::staticType(), "ApproveDraftInvoiceResType", "", false},
        {&EFaturaServis_SUPER::AppResponseDTO::staticType(), "AppResponseDTO", "SUPER.EFatura", false},
        {&EFaturaServis_SUPER::GetInvoiceAppResponseListResponse::staticType(), "GetInvoiceAppResponseListResponse", "SUPER.EFatura", false},
        {&EArsivServis_SUPER::EArchiveInvoiceStatus::staticType(), "EArchiveInvoiceStatus", "SUPER.EArsiv", false},
        {&EArsivServis_SUPER::ApproveEArchiveInvoiceReqType2::staticType(), "ApproveEArchiveInvoiceReqType", "", false},
        {&EIrsaliyeServis_SUPER::CancelDraftDespatchAdviceWsReqType2::staticType(), "CancelDraftDespatchAdviceWsReqType", "", false},
        {&EIrsaliyeServis_SUPER::ApproveDraftDespatchAdviceReqType::staticType(), "ApproveDraftDespatchAdviceReqType", "", false},
        {&EMustahsilServis_SUPER::ServiceFaultType2::staticType(), "ServiceFaultType", "SUPER.EFatura", false},
    };
    for (const Case& c : cases) {
        const soap::ClassEntry* e = r.entry(c.type);
        // The entry is read on the following lines, so an unregistered type ends the test here.
        ASSERT_TRUE(e) << c.type->className;
        EXPECT_EQ(e->xmlName, c.xmlName) << c.type->className;
        EXPECT_EQ(e->nsRole, c.nsRole) << c.type->className;
        EXPECT_EQ(e->raise != nullptr, c.fault) << c.type->className;
        // The external name keeps the 2 of the C++ name, so two classes with the same XML name
        // stay distinguishable in the registry.
        EXPECT_EQ(e->externalName, QString::fromLatin1(c.type->className));
    }
    // "Type" on the wire
    EXPECT_EQ(r.layout(GibUserListServis_SUPER::UserAlias::staticType())[6].xmlName, "Type");
    // actions: the operation's name, the login's own, the despatch exception
    const soap::Port* ef = r.port(QStringLiteral("IEInvoiceServicePortType"));
    // The action is asked from the port and not taken from the operation's name, because the two
    // are not always equal, as the despatch port shows below.
    EXPECT_EQ(ef->actionOf(*ef->operation(QStringLiteral("GetInvoice"))), "GetInvoice");
    const soap::Port* auth = r.port(QStringLiteral("IAuthServicePortType"));
    EXPECT_EQ(auth->actionOf(*auth->operation(QStringLiteral("Login"))), "Login");
    const soap::Port* ed = r.port(QStringLiteral("IEDespatchServicePortType"));
    // The despatch operation goes out under the invoice operation's action. Deriving the action
    // from the name would give GetDespatchAdviceSystemResponse and fail here; the next check shows
    // that the port's other operations are not all renamed.
    EXPECT_EQ(ed->actionOf(*ed->operation(QStringLiteral("GetDespatchAdviceSystemResponse"))), "GetInvoiceSystemResponse");
    EXPECT_EQ(ed->actionOf(*ed->operation(QStringLiteral("AcceptDespatchAdvice"))), "AcceptDespatchAdvice");
    // two enumerations of one name in two modules keep their own values
    EXPECT_EQ(soap::enumText(soap::enumSlot<EFaturaServis_SUPER::DocumentOutputType>(), 4), "Xml");
    EXPECT_EQ(soap::enumSlot<EMustahsilServis_SUPER::DocumentOutputType>()->values.size(), 4);
    // The long list is held by its size alone: a lost or doubled currency is noticed without
    // writing out the names. Adding one on purpose means raising this number.
    EXPECT_EQ(soap::enumSlot<EArsivServis_SUPER::CurrencyCode>()->values.size(), 181);
    // The value's number is used as the place in the list of names, so the C++ enumeration and the
    // registered names have to stay in the same order. A name left out before TRY would shift this
    // result.
    EXPECT_EQ(soap::enumText(soap::enumSlot<EArsivServis_SUPER::CurrencyCode>(), int(EArsivServis_SUPER::CurrencyCode::TRY_)), "TRY");
    EXPECT_EQ(soap::enumSlot<EFaturaServis_SUPER::HttpStatusCode>()->values.size(), 47);
}

TEST(SuperSession, RuleCallsDisConnectThenConnectWithTheMessage) {
    // Both callbacks write into this one list, so it shows the order of the calls as well as their
    // number. They hold it by reference, so it is declared before them.
    QStringList calls;
    const TDisEvent dis = [&] { calls << "dis"; };
    const TConEvent con = [&](bool show) {
        calls << (show ? "con(true)" : "con(false)");
        return true;
    };
    // Without a fault there is nothing to do: the answer is false and neither callback runs.
    EXPECT_FALSE(CheckSuperSession(nullptr, dis, con));
    EXPECT_TRUE(calls.isEmpty());
    const TSuperFault expired{10004, QString()};
    // With code 10004 the old session is closed before the new one is opened, connect is told to
    // show its message, and the caller gets true. The other order would drop the session that was
    // just made.
    EXPECT_TRUE(CheckSuperSession(&expired, dis, con));
    EXPECT_EQ(calls, QStringList({"dis", "con(true)"}));
    // The two entries of the check before would otherwise still be there, and the last isEmpty
    // would fail.
    calls.clear();
    const TSuperFault other{42, QStringLiteral("Yetki yok")};
    // Another code is not answered by connecting again. It is raised as soap::Error before either
    // callback has run, so the present session is left as it is.
    EXPECT_THROW(CheckSuperSession(&other, dis, con), soap::Error);
    EXPECT_TRUE(calls.isEmpty());
}

TEST(SuperFiles, DocumentsReplaceWholeOrNotAtAll) {
    // The folder is removed with its content when dir goes out of scope, also when an ASSERT ends
    // the test early.
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("belge.pdf"));
    WriteSuperDocument("%PDF-1", f);
    QFile in(f);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), "%PDF-1");
    // Closed before the next writes, since an open handle can keep Windows from replacing a file.
    // Opening it again below also starts the reading at the first byte.
    in.close();
    // Empty content is refused with an exception, so an answer without a document cannot blank out
    // one that was written earlier under the same name.
    EXPECT_THROW(WriteSuperDocument(QByteArray(), f), soap::Error);
    // The folder yok does not exist and is not created on demand, so the write throws.
    // EXPECT_THROW also accepts a class derived from std::runtime_error.
    EXPECT_THROW(WriteSuperDocument("x", dir.filePath(QStringLiteral("yok/belge.pdf"))), std::runtime_error);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The empty write aimed at this same file, and its first content is still there in full.
    EXPECT_EQ(in.readAll(), "%PDF-1");
    // Hidden files are asked for because a temporary file with a leading dot would otherwise not
    // be listed on Unix. The whole list is compared, so a leftover under a different name fails
    // the check too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"belge.pdf"})); // no temporary left behind
}
