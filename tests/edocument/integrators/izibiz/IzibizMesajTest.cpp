/*
 * Checks the SOAP layer of the IZIBIZ services without a server: what the type registry holds, how
 * requests are written, how answers are read, and how service records become the program's own.
 * The registry is process-wide, so tests call the registration first and then look up ports,
 * classes, enumerations and arrays. Requests are filled in as C++ objects, turned into an envelope
 * by a client for the port, and compared as text or as a parsed tree. Answers are small
 * hand-written XML documents read into message objects. The last two tests cover the converters
 * and the reader of the users file.
 */
#include "edocument/integrators/izibiz/EArsivServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/EIrsaliyeServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/EMustahsilServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/ZtAuth_IZIBIZ.h"
#include "edocument/integrators/izibiz/ZtDonusum_IZIBIZ.h"
#include "edocument/integrators/izibiz/ZtEFatura_IZIBIZ.h"
#include "platform/soap/Wire.h"
#include "tests/edocument/integrators/izibiz/IzibizFixture.h"

#include <QFile>
#include <algorithm>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The body element a port writes for one request.
QString bodyOf(const char* port, const char* operation, const soap::Remotable& request) {
    // Registration comes first because the client below looks its port up by name. This helper
    // runs once for each message case within one test, so the registration has to tolerate being
    // repeated in the same process.
    IzibizServisleriniKaydet();
    soap::Client c(QString::fromLatin1(port));
    // The operation pointer is dereferenced directly, so the name must be one the port really has;
    // the operation lists checked in the first test are the names to choose from. The request
    // travels as the single argument, and the call yields the whole envelope as bytes.
    const QByteArray env = c.buildRequest(*c.port().operation(QString::fromLatin1(operation)), {soap::Arg(request)});
    // The opening tag is 15 characters long, so b is the first byte after it. If the tag starts at
    // offset 100 and the closing tag at 140, b is 115 and 25 bytes are cut out. The search needs
    // the tag exactly in this form: a different prefix or an attribute on Body would make indexOf
    // return -1 and the cut would be wrong. The bytes are decoded as UTF-8, which the Turkish
    // letters in one of the cases depend on.
    const qsizetype b = env.indexOf("<SOAP-ENV:Body>") + 15;
    return QString::fromUtf8(env.mid(b, env.indexOf("</SOAP-ENV:Body>") - b));
}

// Finds a class by its C++ name together with its namespace role, because the name alone is not
// unique: HEADER2 and RequestFault are both looked up in the service role and in the archive role.
// The first match wins, so two modules that register the same name in the same role cannot be told
// apart here; the table test further down looks classes up by type for that reason. Returns null
// when nothing matches.
const soap::ClassEntry* entryOf(const char* className, const QString& role) {
    for (const soap::ClassEntry* e : soap::Registry::instance().classes())
        if (QLatin1String(e->type->className) == QLatin1String(className) && e->nsRole == role) return e;
    return nullptr;
}

// Collects the operation names in the order the port stores them. An unknown port gives an empty
// list, so a missing registration shows up as a readable list difference and not as a null
// dereference.
QStringList operationsOf(const char* port) {
    QStringList out;
    if (const soap::Port* p = soap::Registry::instance().port(QString::fromLatin1(port)))
        for (const soap::Operation& o : p->operations) out << o.name;
    return out;
}

} // namespace

// The expected lists hold 21, 5, 20, 12 and 7 operations, 65 in all. After comparing the names,
// the test walks the same five ports again and checks the settings that all their operations
// share.
TEST(IzibizMessages, TheRegistryHoldsEveryPortWithItsOperationsInOrder) {
    IzibizServisleriniKaydet();
    // List equality compares position by position and is case-sensitive, so a swapped, missing or
    // extra operation fails. The lower-case first letter of getApplicationResponse is therefore
    // part of what is checked. Logout, Login and CheckUser appear here and again in the
    // authentication port, each time as an operation of that port.
    EXPECT_EQ(operationsOf("EFaturaOIBPort"),
              QStringList({"Login", "Logout", "LoadInvoice", "SendInvoice", "GetInvoice", "MarkInvoice", "GetUserList", "GetUserListBinary",
                           "CheckUser", "GetInvoiceStatus", "GetInvoiceStatusAll", "PrepareInvoiceResponse", "SendInvoiceResponse",
                           "SendInvoiceResponseWithServerSign", "GetEnvelope", "MarkEnvelope", "GetEnvelopeStatus", "getApplicationResponse",
                           "GetInvoiceWithType", "GetInvoiceCount", "CancelDraftInvoice"}));
    EXPECT_EQ(operationsOf("AuthenticationServicePort"), QStringList({"Logout", "CheckUser", "GetUserAuthorization", "GetGibUserList", "Login"}));
    // Some operation names differ from the names of their messages. WriteToArchive, for example,
    // has no class of that name in the table further down, which lists ArchiveInvoiceWriteRequest
    // and ArchiveInvoiceExtendedRequest. An operation name can therefore not be derived from the
    // name of its request.
    EXPECT_EQ(operationsOf("EFaturaArchivePort"),
              QStringList({"WriteToArchive", "ReadFromArchive", "CopyToArchive", "ArchiveGenericDocument", "GenericRead",
                           "WriteToArchiveExtended", "ArchiveGetInvoiceInfo", "ReadEArchiveReport", "CancelEArchiveInvoice",
                           "GetEArchiveReport", "GetEArchiveInvoice", "GetEArchiveInvoiceStatus", "CancelEDefter",
                           "GetGenericArchiveByPeriod", "GetGenericArchiveStatus", "GetEmailEarchiveInvoice", "SendSmsEarchiveInvoice",
                           "GetEArchiveInvoiceList", "MarkEArchiveInvoice", "EArchiveInvoiceCount"}));
    EXPECT_EQ(operationsOf("EIrsaliyeServicePort"),
              QStringList({"SendDespatchResponse", "GetDespatchAdviceWithStatus", "LoadDespatchAdvice", "SendDespatchAdvice",
                           "GetDespatchAdviceStatus", "MarkDespatchAdvice", "LoadReceiptAdvice", "SendReceiptAdvice",
                           "GetReceiptAdviceStatus", "MarkReceiptAdvice", "GetDespatchAdvice", "GetReceiptAdvice"}));
    EXPECT_EQ(operationsOf("CreditNoteServicePort"),
              QStringList({"SendCreditNote", "MarkCreditNote", "GetCreditNoteReport", "LoadCreditNote", "CancelCreditNote",
                           "GetCreditNoteStatus", "GetCreditNote"}));
    for (const char* p : {"EFaturaOIBPort", "AuthenticationServicePort", "EFaturaArchivePort", "EIrsaliyeServicePort", "CreditNoteServicePort"}) {
        // The trace adds the port's name to any failure inside the loop, since the checks below
        // read the same for all five ports.
        SCOPED_TRACE(p);
        const soap::Port* port = soap::Registry::instance().port(QString::fromLatin1(p));
        // An ASSERT leaves the whole test, not just this round of the loop, so the ports after a
        // missing one are not examined. It has to be fatal because the next lines dereference the
        // pointer.
        ASSERT_NE(port, nullptr);
        // All five services are expected to use SOAP 1.1, with neither a port-wide action pattern
        // here nor an action on the single operation below.
        EXPECT_EQ(port->version, soap::Version::Soap11);
        EXPECT_TRUE(port->actionPattern.isEmpty());
        for (const soap::Operation& o : port->operations) {
            // Five conditions share one check, so a failure names the operation but not the
            // condition: literal use, empty action, a response type, and exactly one declared
            // fault. Anyone adding an operation has to supply all of them.
            EXPECT_TRUE(o.literal && o.action.isEmpty() && o.response && o.faults.size() == 1) << o.name.toStdString();
            // the request element: the "2" class under its parent's name, literal
            const soap::ClassEntry* e = soap::Registry::instance().entry(o.params.at(0).type);
            // The lookup goes through the type of the first parameter, so each operation must
            // declare at least one. The entry is dereferenced next, hence the fatal check.
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->literal);
            // SendInvoice, for instance, takes SendInvoiceRequest2, which is registered under the
            // XML name SendInvoiceRequest. The one exception is getApplicationResponse: its
            // request class is getAppRespRequest, and the class table further down lists no
            // numbered variant of it.
            EXPECT_TRUE(QByteArray(o.params.at(0).type->className).endsWith('2') || o.name == "getApplicationResponse");
        }
    }
}

// A sample check by name, in contrast to the full table in the next test. It goes through entryOf
// and so also proves that the entries can be found by class name and role, which the lookup by
// type does not show.
TEST(IzibizMessages, TheRegistryHoldsTheClassesEnumerationsAndArraysByTheirNames) {
    IzibizServisleriniKaydet();
    // One expected entry: the C++ class name, the role that stands for its namespace, and the name
    // written in XML. The two names differ where C++ needs a numbered variant: INVOICE_SEARCH_KEY2
    // is written as INVOICE_SEARCH_KEY, and both HEADER2 and HEADER3 of the archive as HEADER.
    struct Want {
        const char* cls;
        QString role;
        const char* xml;
    } wants[] = {
        {"REQUEST_HEADERType", izibiz::kVarlik, "REQUEST_HEADERType"}, {"CHANGE_INFOType", izibiz::kOrtak, "CHANGE_INFOType"},
        {"AmountType", izibiz::kOrtak, "AmountType"}, {"base64Binary", izibiz::kXmlMime, "base64Binary"},
        {"INVOICE_SEARCH_KEY2", izibiz::kServis, "INVOICE_SEARCH_KEY"}, {"INVOICE_STATUS2", izibiz::kServis, "INVOICE_STATUS"},
        {"HEADER2", izibiz::kServis, "HEADER"}, {"MARK2", izibiz::kServis, "MARK"}, {"ENVELOPE2", izibiz::kServis, "ENVELOPE"},
        {"getAppRespRequest", izibiz::kGIB, "getAppRespRequest"}, {"SendInvoiceRequest2", izibiz::kServis, "SendInvoiceRequest"},
        {"GetGibUserListRequest2", izibiz::kServis, "GetGibUserListRequest"}, {"GetUserAuthorizationResponse2", izibiz::kServis, "GetUserAuthorizationResponse"},
        {"HEADER2", izibiz::kArsiv, "HEADER"}, {"HEADER3", izibiz::kArsiv, "HEADER"}, {"REQUEST_ERRORType", izibiz::kVarlik, "REQUEST_ERRORType"},
        {"ArchiveInvoiceExtendedRequest2", izibiz::kArsiv, "ArchiveInvoiceExtendedRequest"}, {"SignatureValue", izibiz::kDSig, "SignatureValue"},
        {"EncapsulatedCRLValue", izibiz::kXAdES, "EncapsulatedCRLValue"}, {"GENERIC_CONTENT", izibiz::kArsiv, "GENERIC_CONTENT"},
        {"SEARCH_KEY3", izibiz::kServis, "SEARCH_KEY"}, {"SENDER2", izibiz::kServis, "SENDER"}, {"RECEIVER2", izibiz::kServis, "RECEIVER"},
        {"PARTINFO", izibiz::kOrtak, "PARTINFO"}, {"UserRequest", izibiz::kServis, "UserRequest"},
        {"SendReceiptAdviceRequest2", izibiz::kServis, "SendReceiptAdviceRequest"}, {"CUSTOMER", izibiz::kOrtak, "CUSTOMER"},
        {"GetCreditNoteResponse2", izibiz::kServis, "GetCreditNoteResponse"}, {"CREDITNOTE_PROPERTIES", izibiz::kServis, "CREDITNOTE_PROPERTIES"},
    };
    // Each row is looked up afresh. The assertion on the entry is fatal, so the first class that
    // is missing ends the test, and the trace tells which one it was.
    for (const Want& w : wants) {
        SCOPED_TRACE(w.cls);
        const soap::ClassEntry* e = entryOf(w.cls, w.role);
        ASSERT_NE(e, nullptr);
        // The expected text is wrapped in a QByteArray so that contents are compared and not the
        // addresses of two character arrays.
        EXPECT_EQ(e->xmlName, QByteArray(w.xml));
    }
    // the literal messages: 40 of the archive, each with its "2" element
    int archiveLiteral = 0;
    // Counts the literal classes of the archive role only. Other roles have literal classes too,
    // but the archive messages are in a namespace of their own, which makes their number easy to
    // work out.
    for (const soap::ClassEntry* e : soap::Registry::instance().classes())
        if (e->nsRole == izibiz::kArsiv && e->literal) ++archiveLiteral;
    // The archive port has 20 operations with a request and a response each, which makes 40
    // messages, and each message is registered twice: 20 x 2 x 2 = 80. Adding an archive operation
    // with the usual four classes raises this to 84, and the port's operation list above changes
    // with it.
    EXPECT_EQ(archiveLiteral, 80);
    // the fault classes raise their typed exceptions
    EXPECT_NE(entryOf("RequestFault", izibiz::kServis)->raise, nullptr);
    // The archive has a RequestFault in its own role beside the one in the service role, so both
    // need a function that raises the exception. Checking one would say nothing about the other.
    EXPECT_NE(entryOf("RequestFault", izibiz::kArsiv)->raise, nullptr);
    // Names are gathered into a list because this test asks only whether a name is present.
    // Several modules use the same enumeration name, FLAG_VALUE for example, and a name found here
    // does not say which module it came from. The next test compares each enumeration by its C++
    // type.
    QStringList enums;
    for (const soap::EnumInfo* e : soap::Registry::instance().enums()) enums << e->name;
    // These are registered names, not C++ identifiers: the enumeration TYPE_ of the e-invoice
    // module is registered as TYPE. The message prints the name, since the loop sets no trace.
    for (const char* n : {"FLAG_VALUE", "USERTYPE", "SIGNTYPE", "USERCONTENTTYPE", "DATE_TYPE", "TYPE", "ALIAS_TYPE", "PRODUCT",
                          "PRODUCT_DETAIL_FLAG", "AUTHORIZED", "EARSIV_TYPE_VALUE", "SUB_STATUS_VALUE", "DOC_TYPE", "SIGN_STATUS",
                          "QualifierType", "CONTENT_TYPE", "DESPATCH_RESPONSE_STATUS", "PRINTED_FLAG", "PROFILE_ID", "SENDING_TYPE"})
        EXPECT_TRUE(enums.contains(QLatin1String(n))) << n;
    // The arrays follow the same pattern as the enumerations: collect the names, then ask for each
    // one. Item types, roles and XML names are left to the next test.
    QStringList arrays;
    for (const soap::ArrayEntry& a : soap::Registry::instance().arrays()) arrays << a.name;
    // Not all array names follow the Array_Of_ pattern. UserResponse, PRODUCT_LIST and the two
    // archive contents are arrays as well, although their names read like ordinary message
    // classes.
    for (const char* n : {"ArchiveInvoiceExtendedContent", "ArchiveInvoiceWriteContent", "Array_Of_ATTRIBUTESTYPE", "Array_Of_string",
                          "Array_Of_token", "Array_Of_base64Binary", "Array_Of_CREDITNOTE", "Array_Of_REPORT", "UserResponse", "PRODUCT_LIST"})
        EXPECT_TRUE(arrays.contains(QLatin1String(n))) << n;
}

// Every class, enumeration and array of the five service modules by the
// names their service descriptions use: the class under its XML name in its
// namespace, with the literal option on the message bodies.
TEST(IzibizMessages, EveryClassEnumerationAndArrayOfTheFiveServices) {
    // Fills the registry before the tables are compared. The tables hold addresses of static type
    // descriptions, and these exist independently of registration; it is the lookup by those
    // addresses that needs the registry filled.
    IzibizServisleriniKaydet();
    namespace ef = izibiz::efatura;
    namespace au = izibiz::auth;
    namespace ar = izibiz::arsiv;
    namespace ir = izibiz::irsaliye;
    namespace mu = izibiz::mustahsil;
    // One expected class entry. The type pointer is the lookup key, and the remaining fields are
    // compared with what the registry stores for it. Keying by type keeps apart classes that have
    // the same name in different modules, such as the LoginRequest of the e-invoice and of the
    // authentication module.
    struct Cls {
        const soap::TypeInfo* type;
        QString role;
        const char* xml;
        bool literal;
    };
    // The numbers in the section headings can be worked out from the operations. The e-invoice
    // port has 20 operations with four literal classes each and getApplicationResponse with two,
    // so 82, plus 38 plain types makes 120. The others are 5 x 4 + 1 = 21, 20 x 4 + 34 = 114, 12 x
    // 4 + 21 = 69 and 7 x 4 + 11 = 39. The 25 rows at the end name types shared between modules. A
    // new operation normally adds four rows: request and response, each with its numbered variant.
    const Cls classes[] = {
        // EFaturaServis_IZIBIZ.cpp: 120
        {&ef::CHANGE_INFOType::staticType(), izibiz::kOrtak, "CHANGE_INFOType", false},
        {&ef::ATTRIBUTESTYPE::staticType(), izibiz::kOrtak, "ATTRIBUTESTYPE", false},
        {&ef::AmountType::staticType(), izibiz::kOrtak, "AmountType", false},
        {&ef::REQUEST::staticType(), izibiz::kVarlik, "REQUEST", false},
        {&ef::REQUEST_HEADERType::staticType(), izibiz::kVarlik, "REQUEST_HEADERType", false},
        {&ef::REQUEST_ERRORType::staticType(), izibiz::kVarlik, "REQUEST_ERRORType", false},
        {&ef::REQUEST_RETURNType::staticType(), izibiz::kVarlik, "REQUEST_RETURNType", false},
        {&ef::base64Binary::staticType(), izibiz::kXmlMime, "base64Binary", false},
        {&ef::hexBinary::staticType(), izibiz::kXmlMime, "hexBinary", false},
        {&ef::RequestFault::staticType(), izibiz::kServis, "RequestFault", false},
        {&ef::INVOICE::staticType(), izibiz::kServis, "INVOICE", false},
        {&ef::HEADER::staticType(), izibiz::kServis, "HEADER", false},
        {&ef::SENDER::staticType(), izibiz::kServis, "SENDER", false},
        {&ef::RECEIVER::staticType(), izibiz::kServis, "RECEIVER", false},
        {&ef::MARK::staticType(), izibiz::kServis, "MARK", false},
        {&ef::INVOICE_SEARCH_KEY::staticType(), izibiz::kServis, "INVOICE_SEARCH_KEY", false},
        {&ef::INVOICE_SEARCH_KEY2::staticType(), izibiz::kServis, "INVOICE_SEARCH_KEY", false},
        {&ef::INVOICE_STATUS::staticType(), izibiz::kServis, "INVOICE_STATUS", false},
        {&ef::INVOICE_STATUS2::staticType(), izibiz::kServis, "INVOICE_STATUS", false},
        {&ef::GIBUSER::staticType(), izibiz::kServis, "GIBUSER", false},
        {&ef::HEADER2::staticType(), izibiz::kServis, "HEADER", false},
        {&ef::ENVELOPE::staticType(), izibiz::kServis, "ENVELOPE", false},
        {&ef::ENVELOPE2::staticType(), izibiz::kServis, "ENVELOPE", false},
        {&ef::ENVELOPE3::staticType(), izibiz::kServis, "ENVELOPE", false},
        {&ef::ENVELOPE_SEARCH_KEY::staticType(), izibiz::kServis, "ENVELOPE_SEARCH_KEY", false},
        {&ef::ELEMENT::staticType(), izibiz::kServis, "ELEMENT", false},
        {&ef::MARK2::staticType(), izibiz::kServis, "MARK", false},
        {&ef::APPRESPONSE::staticType(), izibiz::kServis, "APPRESPONSE", false},
        {&ef::USERCONTENT::staticType(), izibiz::kServis, "USERCONTENT", false},
        {&ef::UserRequest::staticType(), izibiz::kServis, "UserRequest", false},
        {&ef::PrepareProcessUserRequest::staticType(), izibiz::kServis, "PrepareProcessUserRequest", false},
        {&ef::PrepareCancelUserRequest::staticType(), izibiz::kServis, "PrepareCancelUserRequest", false},
        {&ef::ProcessUserRequest::staticType(), izibiz::kServis, "ProcessUserRequest", false},
        {&ef::CancelUserRequest::staticType(), izibiz::kServis, "CancelUserRequest", false},
        {&ef::ProcessUserResponse::staticType(), izibiz::kServis, "ProcessUserResponse", false},
        {&ef::CancelUserResponse::staticType(), izibiz::kServis, "CancelUserResponse", false},
        {&ef::getAppRespRequestType::staticType(), izibiz::kGIB, "getAppRespRequestType", false},
        {&ef::getAppRespResponseType::staticType(), izibiz::kGIB, "getAppRespResponseType", false},
        {&ef::getAppRespRequest::staticType(), izibiz::kGIB, "getAppRespRequest", true},
        {&ef::getAppRespResponse::staticType(), izibiz::kGIB, "getAppRespResponse", true},
        {&ef::LoginRequest::staticType(), izibiz::kServis, "LoginRequest", true},
        {&ef::LoginRequest2::staticType(), izibiz::kServis, "LoginRequest", true},
        {&ef::LoginResponse::staticType(), izibiz::kServis, "LoginResponse", true},
        {&ef::LoginResponse2::staticType(), izibiz::kServis, "LoginResponse", true},
        {&ef::LogoutRequest::staticType(), izibiz::kServis, "LogoutRequest", true},
        {&ef::LogoutRequest2::staticType(), izibiz::kServis, "LogoutRequest", true},
        {&ef::LogoutResponse::staticType(), izibiz::kServis, "LogoutResponse", true},
        {&ef::LogoutResponse2::staticType(), izibiz::kServis, "LogoutResponse", true},
        {&ef::LoadInvoiceRequest::staticType(), izibiz::kServis, "LoadInvoiceRequest", true},
        {&ef::LoadInvoiceRequest2::staticType(), izibiz::kServis, "LoadInvoiceRequest", true},
        {&ef::LoadInvoiceResponse::staticType(), izibiz::kServis, "LoadInvoiceResponse", true},
        {&ef::LoadInvoiceResponse2::staticType(), izibiz::kServis, "LoadInvoiceResponse", true},
        {&ef::SendInvoiceRequest::staticType(), izibiz::kServis, "SendInvoiceRequest", true},
        {&ef::SendInvoiceRequest2::staticType(), izibiz::kServis, "SendInvoiceRequest", true},
        {&ef::SendInvoiceResponse::staticType(), izibiz::kServis, "SendInvoiceResponse", true},
        {&ef::SendInvoiceResponse2::staticType(), izibiz::kServis, "SendInvoiceResponse", true},
        {&ef::GetInvoiceRequest::staticType(), izibiz::kServis, "GetInvoiceRequest", true},
        {&ef::GetInvoiceRequest2::staticType(), izibiz::kServis, "GetInvoiceRequest", true},
        {&ef::GetInvoiceResponse::staticType(), izibiz::kServis, "GetInvoiceResponse", true},
        {&ef::GetInvoiceResponse2::staticType(), izibiz::kServis, "GetInvoiceResponse", true},
        {&ef::MarkInvoiceRequest::staticType(), izibiz::kServis, "MarkInvoiceRequest", true},
        {&ef::MarkInvoiceRequest2::staticType(), izibiz::kServis, "MarkInvoiceRequest", true},
        {&ef::MarkInvoiceResponse::staticType(), izibiz::kServis, "MarkInvoiceResponse", true},
        {&ef::MarkInvoiceResponse2::staticType(), izibiz::kServis, "MarkInvoiceResponse", true},
        {&ef::GetUserListRequest::staticType(), izibiz::kServis, "GetUserListRequest", true},
        {&ef::GetUserListRequest2::staticType(), izibiz::kServis, "GetUserListRequest", true},
        {&ef::GetUserListResponse::staticType(), izibiz::kServis, "GetUserListResponse", true},
        {&ef::GetUserListResponse2::staticType(), izibiz::kServis, "GetUserListResponse", true},
        {&ef::GetUserListBinaryRequest::staticType(), izibiz::kServis, "GetUserListBinaryRequest", true},
        {&ef::GetUserListBinaryRequest2::staticType(), izibiz::kServis, "GetUserListBinaryRequest", true},
        {&ef::GetUserListBinaryResponse::staticType(), izibiz::kServis, "GetUserListBinaryResponse", true},
        {&ef::GetUserListBinaryResponse2::staticType(), izibiz::kServis, "GetUserListBinaryResponse", true},
        {&ef::CheckUserRequest::staticType(), izibiz::kServis, "CheckUserRequest", true},
        {&ef::CheckUserRequest2::staticType(), izibiz::kServis, "CheckUserRequest", true},
        {&ef::CheckUserResponse::staticType(), izibiz::kServis, "CheckUserResponse", true},
        {&ef::CheckUserResponse2::staticType(), izibiz::kServis, "CheckUserResponse", true},
        {&ef::GetInvoiceStatusRequest::staticType(), izibiz::kServis, "GetInvoiceStatusRequest", true},
        {&ef::GetInvoiceStatusRequest2::staticType(), izibiz::kServis, "GetInvoiceStatusRequest", true},
        {&ef::GetInvoiceStatusResponse::staticType(), izibiz::kServis, "GetInvoiceStatusResponse", true},
        {&ef::GetInvoiceStatusResponse2::staticType(), izibiz::kServis, "GetInvoiceStatusResponse", true},
        {&ef::GetInvoiceStatusAllRequest::staticType(), izibiz::kServis, "GetInvoiceStatusAllRequest", true},
        {&ef::GetInvoiceStatusAllRequest2::staticType(), izibiz::kServis, "GetInvoiceStatusAllRequest", true},
        {&ef::GetInvoiceStatusAllResponse::staticType(), izibiz::kServis, "GetInvoiceStatusAllResponse", true},
        {&ef::GetInvoiceStatusAllResponse2::staticType(), izibiz::kServis, "GetInvoiceStatusAllResponse", true},
        {&ef::PrepareInvoiceResponseRequest::staticType(), izibiz::kServis, "PrepareInvoiceResponseRequest", true},
        {&ef::PrepareInvoiceResponseRequest2::staticType(), izibiz::kServis, "PrepareInvoiceResponseRequest", true},
        {&ef::PrepareInvoiceResponseResponse::staticType(), izibiz::kServis, "PrepareInvoiceResponseResponse", true},
        {&ef::PrepareInvoiceResponseResponse2::staticType(), izibiz::kServis, "PrepareInvoiceResponseResponse", true},
        {&ef::SendInvoiceResponseRequest::staticType(), izibiz::kServis, "SendInvoiceResponseRequest", true},
        {&ef::SendInvoiceResponseRequest2::staticType(), izibiz::kServis, "SendInvoiceResponseRequest", true},
        {&ef::SendInvoiceResponseResponse::staticType(), izibiz::kServis, "SendInvoiceResponseResponse", true},
        {&ef::SendInvoiceResponseResponse2::staticType(), izibiz::kServis, "SendInvoiceResponseResponse", true},
        {&ef::SendInvoiceResponseWithServerSignRequest::staticType(), izibiz::kServis, "SendInvoiceResponseWithServerSignRequest", true},
        {&ef::SendInvoiceResponseWithServerSignRequest2::staticType(), izibiz::kServis, "SendInvoiceResponseWithServerSignRequest", true},
        {&ef::SendInvoiceResponseWithServerSignResponse::staticType(), izibiz::kServis, "SendInvoiceResponseWithServerSignResponse", true},
        {&ef::SendInvoiceResponseWithServerSignResponse2::staticType(), izibiz::kServis, "SendInvoiceResponseWithServerSignResponse", true},
        {&ef::GetEnvelopeRequest::staticType(), izibiz::kServis, "GetEnvelopeRequest", true},
        {&ef::GetEnvelopeRequest2::staticType(), izibiz::kServis, "GetEnvelopeRequest", true},
        {&ef::GetEnvelopeResponse::staticType(), izibiz::kServis, "GetEnvelopeResponse", true},
        {&ef::GetEnvelopeResponse2::staticType(), izibiz::kServis, "GetEnvelopeResponse", true},
        {&ef::MarkEnvelopeRequest::staticType(), izibiz::kServis, "MarkEnvelopeRequest", true},
        {&ef::MarkEnvelopeRequest2::staticType(), izibiz::kServis, "MarkEnvelopeRequest", true},
        {&ef::MarkEnvelopeResponse::staticType(), izibiz::kServis, "MarkEnvelopeResponse", true},
        {&ef::MarkEnvelopeResponse2::staticType(), izibiz::kServis, "MarkEnvelopeResponse", true},
        {&ef::GetEnvelopeStatusRequest::staticType(), izibiz::kServis, "GetEnvelopeStatusRequest", true},
        {&ef::GetEnvelopeStatusRequest2::staticType(), izibiz::kServis, "GetEnvelopeStatusRequest", true},
        {&ef::GetEnvelopeStatusResponse::staticType(), izibiz::kServis, "GetEnvelopeStatusResponse", true},
        {&ef::GetEnvelopeStatusResponse2::staticType(), izibiz::kServis, "GetEnvelopeStatusResponse", true},
        {&ef::GetInvoiceWithTypeRequest::staticType(), izibiz::kServis, "GetInvoiceWithTypeRequest", true},
        {&ef::GetInvoiceWithTypeRequest2::staticType(), izibiz::kServis, "GetInvoiceWithTypeRequest", true},
        {&ef::GetInvoiceWithTypeResponse::staticType(), izibiz::kServis, "GetInvoiceWithTypeResponse", true},
        {&ef::GetInvoiceWithTypeResponse2::staticType(), izibiz::kServis, "GetInvoiceWithTypeResponse", true},
        {&ef::GetInvoiceCountRequest::staticType(), izibiz::kServis, "GetInvoiceCountRequest", true},
        {&ef::GetInvoiceCountRequest2::staticType(), izibiz::kServis, "GetInvoiceCountRequest", true},
        {&ef::GetInvoiceCountResponse::staticType(), izibiz::kServis, "GetInvoiceCountResponse", true},
        {&ef::GetInvoiceCountResponse2::staticType(), izibiz::kServis, "GetInvoiceCountResponse", true},
        {&ef::CancelDraftInvoiceRequest::staticType(), izibiz::kServis, "CancelDraftInvoiceRequest", true},
        {&ef::CancelDraftInvoiceRequest2::staticType(), izibiz::kServis, "CancelDraftInvoiceRequest", true},
        {&ef::CancelDraftInvoiceResponse::staticType(), izibiz::kServis, "CancelDraftInvoiceResponse", true},
        {&ef::CancelDraftInvoiceResponse2::staticType(), izibiz::kServis, "CancelDraftInvoiceResponse", true},
        // AutServis_IZIBIZ.cpp: 21
        {&au::GIBUSER::staticType(), izibiz::kServis, "GIBUSER", false},
        {&au::GetGibUserListRequest::staticType(), izibiz::kServis, "GetGibUserListRequest", true},
        {&au::GetGibUserListRequest2::staticType(), izibiz::kServis, "GetGibUserListRequest", true},
        {&au::GetGibUserListResponse::staticType(), izibiz::kServis, "GetGibUserListResponse", true},
        {&au::GetGibUserListResponse2::staticType(), izibiz::kServis, "GetGibUserListResponse", true},
        {&au::LogoutRequest::staticType(), izibiz::kServis, "LogoutRequest", true},
        {&au::LogoutRequest2::staticType(), izibiz::kServis, "LogoutRequest", true},
        {&au::LogoutResponse::staticType(), izibiz::kServis, "LogoutResponse", true},
        {&au::LogoutResponse2::staticType(), izibiz::kServis, "LogoutResponse", true},
        {&au::GetUserAuthorizationRequest::staticType(), izibiz::kServis, "GetUserAuthorizationRequest", true},
        {&au::GetUserAuthorizationRequest2::staticType(), izibiz::kServis, "GetUserAuthorizationRequest", true},
        {&au::GetUserAuthorizationResponse::staticType(), izibiz::kServis, "GetUserAuthorizationResponse", true},
        {&au::GetUserAuthorizationResponse2::staticType(), izibiz::kServis, "GetUserAuthorizationResponse", true},
        {&au::CheckUserRequest::staticType(), izibiz::kServis, "CheckUserRequest", true},
        {&au::CheckUserRequest2::staticType(), izibiz::kServis, "CheckUserRequest", true},
        {&au::CheckUserResponse::staticType(), izibiz::kServis, "CheckUserResponse", true},
        {&au::CheckUserResponse2::staticType(), izibiz::kServis, "CheckUserResponse", true},
        {&au::LoginRequest::staticType(), izibiz::kServis, "LoginRequest", true},
        {&au::LoginRequest2::staticType(), izibiz::kServis, "LoginRequest", true},
        {&au::LoginResponse::staticType(), izibiz::kServis, "LoginResponse", true},
        {&au::LoginResponse2::staticType(), izibiz::kServis, "LoginResponse", true},
        // EArsivServis_IZIBIZ.cpp: 114
        {&ar::CHANGE_INFOType::staticType(), izibiz::kOrtak, "CHANGE_INFOType", false},
        {&ar::ATTRIBUTESTYPE::staticType(), izibiz::kOrtak, "ATTRIBUTESTYPE", false},
        {&ar::REQUEST_HEADERType::staticType(), izibiz::kVarlik, "REQUEST_HEADERType", false},
        {&ar::REQUEST_RETURNType::staticType(), izibiz::kVarlik, "REQUEST_RETURNType", false},
        {&ar::REQUEST_ERRORType::staticType(), izibiz::kVarlik, "REQUEST_ERRORType", false},
        {&ar::RequestFaultType::staticType(), izibiz::kArsiv, "RequestFaultType", false},
        {&ar::RequestFault::staticType(), izibiz::kArsiv, "RequestFault", false},
        {&ar::base64Binary::staticType(), izibiz::kXmlMime, "base64Binary", false},
        {&ar::hexBinary::staticType(), izibiz::kXmlMime, "hexBinary", false},
        {&ar::EARSIV_PROPERTIES::staticType(), izibiz::kArsiv, "EARSIV_PROPERTIES", false},
        {&ar::PDF_PROPERTIES::staticType(), izibiz::kArsiv, "PDF_PROPERTIES", false},
        {&ar::INVOICE_PROPERTIES::staticType(), izibiz::kArsiv, "INVOICE_PROPERTIES", false},
        {&ar::HEADER2::staticType(), izibiz::kArsiv, "HEADER", false},
        {&ar::EARCHIVE_INVOICE::staticType(), izibiz::kArsiv, "EARCHIVE_INVOICE", false},
        {&ar::HEADER::staticType(), izibiz::kArsiv, "HEADER", false},
        {&ar::INVOICE::staticType(), izibiz::kArsiv, "INVOICE", false},
        {&ar::HEADER3::staticType(), izibiz::kArsiv, "HEADER", false},
        {&ar::EARCHIVEINV::staticType(), izibiz::kArsiv, "EARCHIVEINV", false},
        {&ar::MARK::staticType(), izibiz::kArsiv, "MARK", false},
        {&ar::Elements::staticType(), izibiz::kArsiv, "Elements", false},
        {&ar::CancelEArsivInvoiceContent::staticType(), izibiz::kArsiv, "CancelEArsivInvoiceContent", false},
        {&ar::REPORT::staticType(), izibiz::kArsiv, "REPORT", false},
        {&ar::REPORT_INVOICE::staticType(), izibiz::kArsiv, "REPORT_INVOICE", false},
        {&ar::DOCUMENT::staticType(), izibiz::kArsiv, "DOCUMENT", false},
        {&ar::CancelEDefterContent::staticType(), izibiz::kArsiv, "CancelEDefterContent", false},
        {&ar::GENERIC_CONTENT::staticType(), izibiz::kArsiv, "GENERIC_CONTENT", false},
        {&ar::SignatureValueType::staticType(), izibiz::kDSig, "SignatureValueType", false},
        {&ar::SignatureValue::staticType(), izibiz::kDSig, "SignatureValue", false},
        {&ar::EncapsulatedPKIDataType::staticType(), izibiz::kXAdES, "EncapsulatedPKIDataType", false},
        {&ar::EncapsulatedOCSPValue::staticType(), izibiz::kXAdES, "EncapsulatedOCSPValue", false},
        {&ar::EncapsulatedCRLValue::staticType(), izibiz::kXAdES, "EncapsulatedCRLValue", false},
        {&ar::CertifiedRole::staticType(), izibiz::kXAdES, "CertifiedRole", false},
        {&ar::EncapsulatedPKIData::staticType(), izibiz::kXAdES, "EncapsulatedPKIData", false},
        {&ar::IdentifierType::staticType(), izibiz::kXAdES, "IdentifierType", false},
        {&ar::ArchiveInvoiceWriteRequest::staticType(), izibiz::kArsiv, "ArchiveInvoiceWriteRequest", true},
        {&ar::ArchiveInvoiceWriteRequest2::staticType(), izibiz::kArsiv, "ArchiveInvoiceWriteRequest", true},
        {&ar::ArchiveInvoiceWriteResponse::staticType(), izibiz::kArsiv, "ArchiveInvoiceWriteResponse", true},
        {&ar::ArchiveInvoiceWriteResponse2::staticType(), izibiz::kArsiv, "ArchiveInvoiceWriteResponse", true},
        {&ar::ArchiveInvoiceReadRequest::staticType(), izibiz::kArsiv, "ArchiveInvoiceReadRequest", true},
        {&ar::ArchiveInvoiceReadRequest2::staticType(), izibiz::kArsiv, "ArchiveInvoiceReadRequest", true},
        {&ar::ArchiveInvoiceReadResponse::staticType(), izibiz::kArsiv, "ArchiveInvoiceReadResponse", true},
        {&ar::ArchiveInvoiceReadResponse2::staticType(), izibiz::kArsiv, "ArchiveInvoiceReadResponse", true},
        {&ar::ArchiveInvoiceCopyRequest::staticType(), izibiz::kArsiv, "ArchiveInvoiceCopyRequest", true},
        {&ar::ArchiveInvoiceCopyRequest2::staticType(), izibiz::kArsiv, "ArchiveInvoiceCopyRequest", true},
        {&ar::ArchiveInvoiceCopyResponse::staticType(), izibiz::kArsiv, "ArchiveInvoiceCopyResponse", true},
        {&ar::ArchiveInvoiceCopyResponse2::staticType(), izibiz::kArsiv, "ArchiveInvoiceCopyResponse", true},
        {&ar::ArchiveGenericDocumentRequest::staticType(), izibiz::kArsiv, "ArchiveGenericDocumentRequest", true},
        {&ar::ArchiveGenericDocumentRequest2::staticType(), izibiz::kArsiv, "ArchiveGenericDocumentRequest", true},
        {&ar::ArchiveGenericDocumentResponse::staticType(), izibiz::kArsiv, "ArchiveGenericDocumentResponse", true},
        {&ar::ArchiveGenericDocumentResponse2::staticType(), izibiz::kArsiv, "ArchiveGenericDocumentResponse", true},
        {&ar::GenericReadRequest::staticType(), izibiz::kArsiv, "GenericReadRequest", true},
        {&ar::GenericReadRequest2::staticType(), izibiz::kArsiv, "GenericReadRequest", true},
        {&ar::GenericReadResponse::staticType(), izibiz::kArsiv, "GenericReadResponse", true},
        {&ar::GenericReadResponse2::staticType(), izibiz::kArsiv, "GenericReadResponse", true},
        {&ar::ArchiveInvoiceExtendedRequest::staticType(), izibiz::kArsiv, "ArchiveInvoiceExtendedRequest", true},
        {&ar::ArchiveInvoiceExtendedRequest2::staticType(), izibiz::kArsiv, "ArchiveInvoiceExtendedRequest", true},
        {&ar::ArchiveInvoiceExtendedResponse::staticType(), izibiz::kArsiv, "ArchiveInvoiceExtendedResponse", true},
        {&ar::ArchiveInvoiceExtendedResponse2::staticType(), izibiz::kArsiv, "ArchiveInvoiceExtendedResponse", true},
        {&ar::ArchiveGetInvoiceInfoRequest::staticType(), izibiz::kArsiv, "ArchiveGetInvoiceInfoRequest", true},
        {&ar::ArchiveGetInvoiceInfoRequest2::staticType(), izibiz::kArsiv, "ArchiveGetInvoiceInfoRequest", true},
        {&ar::ArchiveGetInvoiceInfoResponse::staticType(), izibiz::kArsiv, "ArchiveGetInvoiceInfoResponse", true},
        {&ar::ArchiveGetInvoiceInfoResponse2::staticType(), izibiz::kArsiv, "ArchiveGetInvoiceInfoResponse", true},
        {&ar::ReadEArchiveReportRequest::staticType(), izibiz::kArsiv, "ReadEArchiveReportRequest", true},
        {&ar::ReadEArchiveReportRequest2::staticType(), izibiz::kArsiv, "ReadEArchiveReportRequest", true},
        {&ar::ReadEArchiveReportResponse::staticType(), izibiz::kArsiv, "ReadEArchiveReportResponse", true},
        {&ar::ReadEArchiveReportResponse2::staticType(), izibiz::kArsiv, "ReadEArchiveReportResponse", true},
        {&ar::CancelEArchiveInvoiceRequest::staticType(), izibiz::kArsiv, "CancelEArchiveInvoiceRequest", true},
        {&ar::CancelEArchiveInvoiceRequest2::staticType(), izibiz::kArsiv, "CancelEArchiveInvoiceRequest", true},
        {&ar::CancelEArchiveInvoiceResponse::staticType(), izibiz::kArsiv, "CancelEArchiveInvoiceResponse", true},
        {&ar::CancelEArchiveInvoiceResponse2::staticType(), izibiz::kArsiv, "CancelEArchiveInvoiceResponse", true},
        {&ar::GetEArchiveReportRequest::staticType(), izibiz::kArsiv, "GetEArchiveReportRequest", true},
        {&ar::GetEArchiveReportRequest2::staticType(), izibiz::kArsiv, "GetEArchiveReportRequest", true},
        {&ar::GetEArchiveReportResponse::staticType(), izibiz::kArsiv, "GetEArchiveReportResponse", true},
        {&ar::GetEArchiveReportResponse2::staticType(), izibiz::kArsiv, "GetEArchiveReportResponse", true},
        {&ar::GetEArchiveInvoiceRequest::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceRequest", true},
        {&ar::GetEArchiveInvoiceRequest2::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceRequest", true},
        {&ar::GetEArchiveInvoiceResponse::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceResponse", true},
        {&ar::GetEArchiveInvoiceResponse2::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceResponse", true},
        {&ar::GetEArchiveInvoiceStatusRequest::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceStatusRequest", true},
        {&ar::GetEArchiveInvoiceStatusRequest2::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceStatusRequest", true},
        {&ar::GetEArchiveInvoiceStatusResponse::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceStatusResponse", true},
        {&ar::GetEArchiveInvoiceStatusResponse2::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceStatusResponse", true},
        {&ar::CancelEDefterRequest::staticType(), izibiz::kArsiv, "CancelEDefterRequest", true},
        {&ar::CancelEDefterRequest2::staticType(), izibiz::kArsiv, "CancelEDefterRequest", true},
        {&ar::CancelEDefterResponse::staticType(), izibiz::kArsiv, "CancelEDefterResponse", true},
        {&ar::CancelEDefterResponse2::staticType(), izibiz::kArsiv, "CancelEDefterResponse", true},
        {&ar::GetGenericArchiveByPeriodRequest::staticType(), izibiz::kArsiv, "GetGenericArchiveByPeriodRequest", true},
        {&ar::GetGenericArchiveByPeriodRequest2::staticType(), izibiz::kArsiv, "GetGenericArchiveByPeriodRequest", true},
        {&ar::GetGenericArchiveByPeriodResponse::staticType(), izibiz::kArsiv, "GetGenericArchiveByPeriodResponse", true},
        {&ar::GetGenericArchiveByPeriodResponse2::staticType(), izibiz::kArsiv, "GetGenericArchiveByPeriodResponse", true},
        {&ar::GetGenericArchiveStatusRequest::staticType(), izibiz::kArsiv, "GetGenericArchiveStatusRequest", true},
        {&ar::GetGenericArchiveStatusRequest2::staticType(), izibiz::kArsiv, "GetGenericArchiveStatusRequest", true},
        {&ar::GetGenericArchiveStatusResponse::staticType(), izibiz::kArsiv, "GetGenericArchiveStatusResponse", true},
        {&ar::GetGenericArchiveStatusResponse2::staticType(), izibiz::kArsiv, "GetGenericArchiveStatusResponse", true},
        {&ar::GetEmailEarchiveInvoiceRequest::staticType(), izibiz::kArsiv, "GetEmailEarchiveInvoiceRequest", true},
        {&ar::GetEmailEarchiveInvoiceRequest2::staticType(), izibiz::kArsiv, "GetEmailEarchiveInvoiceRequest", true},
        {&ar::GetEmailEarchiveInvoiceResponse::staticType(), izibiz::kArsiv, "GetEmailEarchiveInvoiceResponse", true},
        {&ar::GetEmailEarchiveInvoiceResponse2::staticType(), izibiz::kArsiv, "GetEmailEarchiveInvoiceResponse", true},
        {&ar::SendSmsEarchiveInvoiceRequest::staticType(), izibiz::kArsiv, "SendSmsEarchiveInvoiceRequest", true},
        {&ar::SendSmsEarchiveInvoiceRequest2::staticType(), izibiz::kArsiv, "SendSmsEarchiveInvoiceRequest", true},
        {&ar::SendSmsEarchiveInvoiceResponse::staticType(), izibiz::kArsiv, "SendSmsEarchiveInvoiceResponse", true},
        {&ar::SendSmsEarchiveInvoiceResponse2::staticType(), izibiz::kArsiv, "SendSmsEarchiveInvoiceResponse", true},
        {&ar::GetEArchiveInvoiceListRequest::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceListRequest", true},
        {&ar::GetEArchiveInvoiceListRequest2::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceListRequest", true},
        {&ar::GetEArchiveInvoiceListResponse::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceListResponse", true},
        {&ar::GetEArchiveInvoiceListResponse2::staticType(), izibiz::kArsiv, "GetEArchiveInvoiceListResponse", true},
        {&ar::MarkEArchiveInvoiceRequest::staticType(), izibiz::kArsiv, "MarkEArchiveInvoiceRequest", true},
        {&ar::MarkEArchiveInvoiceRequest2::staticType(), izibiz::kArsiv, "MarkEArchiveInvoiceRequest", true},
        {&ar::MarkEArchiveInvoiceResponse::staticType(), izibiz::kArsiv, "MarkEArchiveInvoiceResponse", true},
        {&ar::MarkEArchiveInvoiceResponse2::staticType(), izibiz::kArsiv, "MarkEArchiveInvoiceResponse", true},
        {&ar::EArchiveInvoiceCountRequest::staticType(), izibiz::kArsiv, "EArchiveInvoiceCountRequest", true},
        {&ar::EArchiveInvoiceCountRequest2::staticType(), izibiz::kArsiv, "EArchiveInvoiceCountRequest", true},
        {&ar::EArchiveInvoiceCountResponse::staticType(), izibiz::kArsiv, "EArchiveInvoiceCountResponse", true},
        {&ar::EArchiveInvoiceCountResponse2::staticType(), izibiz::kArsiv, "EArchiveInvoiceCountResponse", true},
        // EIrsaliyeServis_IZIBIZ.cpp: 69
        {&ir::REQUEST_HEADERType::staticType(), izibiz::kVarlik, "REQUEST_HEADERType", false},
        {&ir::REQUEST::staticType(), izibiz::kVarlik, "REQUEST", false},
        {&ir::PARTINFO::staticType(), izibiz::kOrtak, "PARTINFO", false},
        {&ir::DESPATCHADVICEHEADER::staticType(), izibiz::kServis, "DESPATCHADVICEHEADER", false},
        {&ir::RECEIPTADVICEHEADER::staticType(), izibiz::kServis, "RECEIPTADVICEHEADER", false},
        {&ir::DESPATCHADVICEINFO::staticType(), izibiz::kServis, "DESPATCHADVICEINFO", false},
        {&ir::DESPATCHADVICE::staticType(), izibiz::kServis, "DESPATCHADVICE", false},
        {&ir::RECEIPTADVICEINFO::staticType(), izibiz::kServis, "RECEIPTADVICEINFO", false},
        {&ir::RECEIPTADVICE::staticType(), izibiz::kServis, "RECEIPTADVICE", false},
        {&ir::SEARCH_KEY::staticType(), izibiz::kServis, "SEARCH_KEY", false},
        {&ir::SEARCH_KEY2::staticType(), izibiz::kServis, "SEARCH_KEY", false},
        {&ir::SEARCH_KEY3::staticType(), izibiz::kServis, "SEARCH_KEY", false},
        {&ir::SENDER::staticType(), izibiz::kServis, "SENDER", false},
        {&ir::RECEIVER::staticType(), izibiz::kServis, "RECEIVER", false},
        {&ir::SENDER2::staticType(), izibiz::kServis, "SENDER", false},
        {&ir::RECEIVER2::staticType(), izibiz::kServis, "RECEIVER", false},
        {&ir::DESPATCHADVICE_PROPERTIES::staticType(), izibiz::kServis, "DESPATCHADVICE_PROPERTIES", false},
        {&ir::MARK::staticType(), izibiz::kServis, "MARK", false},
        {&ir::MARK2::staticType(), izibiz::kServis, "MARK", false},
        {&ir::USERCONTENT::staticType(), izibiz::kServis, "USERCONTENT", false},
        {&ir::UserRequest::staticType(), izibiz::kServis, "UserRequest", false},
        {&ir::SendDespatchResponseRequest::staticType(), izibiz::kServis, "SendDespatchResponseRequest", true},
        {&ir::SendDespatchResponseRequest2::staticType(), izibiz::kServis, "SendDespatchResponseRequest", true},
        {&ir::SendDespatchResponseResponse::staticType(), izibiz::kServis, "SendDespatchResponseResponse", true},
        {&ir::SendDespatchResponseResponse2::staticType(), izibiz::kServis, "SendDespatchResponseResponse", true},
        {&ir::GetDespatchAdviceWithStatusRequest::staticType(), izibiz::kServis, "GetDespatchAdviceWithStatusRequest", true},
        {&ir::GetDespatchAdviceWithStatusRequest2::staticType(), izibiz::kServis, "GetDespatchAdviceWithStatusRequest", true},
        {&ir::GetDespatchAdviceWithStatusResponse::staticType(), izibiz::kServis, "GetDespatchAdviceWithStatusResponse", true},
        {&ir::GetDespatchAdviceWithStatusResponse2::staticType(), izibiz::kServis, "GetDespatchAdviceWithStatusResponse", true},
        {&ir::LoadDespatchAdviceRequest::staticType(), izibiz::kServis, "LoadDespatchAdviceRequest", true},
        {&ir::LoadDespatchAdviceRequest2::staticType(), izibiz::kServis, "LoadDespatchAdviceRequest", true},
        {&ir::LoadDespatchAdviceResponse::staticType(), izibiz::kServis, "LoadDespatchAdviceResponse", true},
        {&ir::LoadDespatchAdviceResponse2::staticType(), izibiz::kServis, "LoadDespatchAdviceResponse", true},
        {&ir::SendDespatchAdviceRequest::staticType(), izibiz::kServis, "SendDespatchAdviceRequest", true},
        {&ir::SendDespatchAdviceRequest2::staticType(), izibiz::kServis, "SendDespatchAdviceRequest", true},
        {&ir::SendDespatchAdviceResponse::staticType(), izibiz::kServis, "SendDespatchAdviceResponse", true},
        {&ir::SendDespatchAdviceResponse2::staticType(), izibiz::kServis, "SendDespatchAdviceResponse", true},
        {&ir::GetDespatchAdviceStatusRequest::staticType(), izibiz::kServis, "GetDespatchAdviceStatusRequest", true},
        {&ir::GetDespatchAdviceStatusRequest2::staticType(), izibiz::kServis, "GetDespatchAdviceStatusRequest", true},
        {&ir::GetDespatchAdviceStatusResponse::staticType(), izibiz::kServis, "GetDespatchAdviceStatusResponse", true},
        {&ir::GetDespatchAdviceStatusResponse2::staticType(), izibiz::kServis, "GetDespatchAdviceStatusResponse", true},
        {&ir::MarkDespatchAdviceRequest::staticType(), izibiz::kServis, "MarkDespatchAdviceRequest", true},
        {&ir::MarkDespatchAdviceRequest2::staticType(), izibiz::kServis, "MarkDespatchAdviceRequest", true},
        {&ir::MarkDespatchAdviceResponse::staticType(), izibiz::kServis, "MarkDespatchAdviceResponse", true},
        {&ir::MarkDespatchAdviceResponse2::staticType(), izibiz::kServis, "MarkDespatchAdviceResponse", true},
        {&ir::LoadReceiptAdviceRequest::staticType(), izibiz::kServis, "LoadReceiptAdviceRequest", true},
        {&ir::LoadReceiptAdviceRequest2::staticType(), izibiz::kServis, "LoadReceiptAdviceRequest", true},
        {&ir::LoadReceiptAdviceResponse::staticType(), izibiz::kServis, "LoadReceiptAdviceResponse", true},
        {&ir::LoadReceiptAdviceResponse2::staticType(), izibiz::kServis, "LoadReceiptAdviceResponse", true},
        {&ir::SendReceiptAdviceRequest::staticType(), izibiz::kServis, "SendReceiptAdviceRequest", true},
        {&ir::SendReceiptAdviceRequest2::staticType(), izibiz::kServis, "SendReceiptAdviceRequest", true},
        {&ir::SendReceiptAdviceResponse::staticType(), izibiz::kServis, "SendReceiptAdviceResponse", true},
        {&ir::SendReceiptAdviceResponse2::staticType(), izibiz::kServis, "SendReceiptAdviceResponse", true},
        {&ir::GetReceiptAdviceStatusRequest::staticType(), izibiz::kServis, "GetReceiptAdviceStatusRequest", true},
        {&ir::GetReceiptAdviceStatusRequest2::staticType(), izibiz::kServis, "GetReceiptAdviceStatusRequest", true},
        {&ir::GetReceiptAdviceStatusResponse::staticType(), izibiz::kServis, "GetReceiptAdviceStatusResponse", true},
        {&ir::GetReceiptAdviceStatusResponse2::staticType(), izibiz::kServis, "GetReceiptAdviceStatusResponse", true},
        {&ir::MarkReceiptAdviceRequest::staticType(), izibiz::kServis, "MarkReceiptAdviceRequest", true},
        {&ir::MarkReceiptAdviceRequest2::staticType(), izibiz::kServis, "MarkReceiptAdviceRequest", true},
        {&ir::MarkReceiptAdviceResponse::staticType(), izibiz::kServis, "MarkReceiptAdviceResponse", true},
        {&ir::MarkReceiptAdviceResponse2::staticType(), izibiz::kServis, "MarkReceiptAdviceResponse", true},
        {&ir::GetDespatchAdviceRequest::staticType(), izibiz::kServis, "GetDespatchAdviceRequest", true},
        {&ir::GetDespatchAdviceRequest2::staticType(), izibiz::kServis, "GetDespatchAdviceRequest", true},
        {&ir::GetDespatchAdviceResponse::staticType(), izibiz::kServis, "GetDespatchAdviceResponse", true},
        {&ir::GetDespatchAdviceResponse2::staticType(), izibiz::kServis, "GetDespatchAdviceResponse", true},
        {&ir::GetReceiptAdviceRequest::staticType(), izibiz::kServis, "GetReceiptAdviceRequest", true},
        {&ir::GetReceiptAdviceRequest2::staticType(), izibiz::kServis, "GetReceiptAdviceRequest", true},
        {&ir::GetReceiptAdviceResponse::staticType(), izibiz::kServis, "GetReceiptAdviceResponse", true},
        {&ir::GetReceiptAdviceResponse2::staticType(), izibiz::kServis, "GetReceiptAdviceResponse", true},
        // EMustahsilServis_IZIBIZ.cpp: 39
        {&mu::REQUEST_HEADERType::staticType(), izibiz::kVarlik, "REQUEST_HEADERType", false},
        {&mu::REQUEST::staticType(), izibiz::kVarlik, "REQUEST", false},
        {&mu::CUSTOMER::staticType(), izibiz::kOrtak, "CUSTOMER", false},
        {&mu::HEADER2::staticType(), izibiz::kServis, "HEADER", false},
        {&mu::CREDITNOTE::staticType(), izibiz::kServis, "CREDITNOTE", false},
        {&mu::HEADER::staticType(), izibiz::kServis, "HEADER", false},
        {&mu::REPORT::staticType(), izibiz::kServis, "REPORT", false},
        {&mu::CREDITNOTE_SEARCH_KEY::staticType(), izibiz::kServis, "CREDITNOTE_SEARCH_KEY", false},
        {&mu::CREDITNOTE_PROPERTIES::staticType(), izibiz::kServis, "CREDITNOTE_PROPERTIES", false},
        {&mu::SERIES_PROPERTIES::staticType(), izibiz::kServis, "SERIES_PROPERTIES", false},
        {&mu::MARK::staticType(), izibiz::kServis, "MARK", false},
        {&mu::SendCreditNoteRequest::staticType(), izibiz::kServis, "SendCreditNoteRequest", true},
        {&mu::SendCreditNoteRequest2::staticType(), izibiz::kServis, "SendCreditNoteRequest", true},
        {&mu::SendCreditNoteResponse::staticType(), izibiz::kServis, "SendCreditNoteResponse", true},
        {&mu::SendCreditNoteResponse2::staticType(), izibiz::kServis, "SendCreditNoteResponse", true},
        {&mu::MarkCreditNoteRequest::staticType(), izibiz::kServis, "MarkCreditNoteRequest", true},
        {&mu::MarkCreditNoteRequest2::staticType(), izibiz::kServis, "MarkCreditNoteRequest", true},
        {&mu::MarkCreditNoteResponse::staticType(), izibiz::kServis, "MarkCreditNoteResponse", true},
        {&mu::MarkCreditNoteResponse2::staticType(), izibiz::kServis, "MarkCreditNoteResponse", true},
        {&mu::GetCreditNoteReportRequest::staticType(), izibiz::kServis, "GetCreditNoteReportRequest", true},
        {&mu::GetCreditNoteReportRequest2::staticType(), izibiz::kServis, "GetCreditNoteReportRequest", true},
        {&mu::GetCreditNoteReportResponse::staticType(), izibiz::kServis, "GetCreditNoteReportResponse", true},
        {&mu::GetCreditNoteReportResponse2::staticType(), izibiz::kServis, "GetCreditNoteReportResponse", true},
        {&mu::LoadCreditNoteRequest::staticType(), izibiz::kServis, "LoadCreditNoteRequest", true},
        {&mu::LoadCreditNoteRequest2::staticType(), izibiz::kServis, "LoadCreditNoteRequest", true},
        {&mu::LoadCreditNoteResponse::staticType(), izibiz::kServis, "LoadCreditNoteResponse", true},
        {&mu::LoadCreditNoteResponse2::staticType(), izibiz::kServis, "LoadCreditNoteResponse", true},
        {&mu::CancelCreditNoteRequest::staticType(), izibiz::kServis, "CancelCreditNoteRequest", true},
        {&mu::CancelCreditNoteRequest2::staticType(), izibiz::kServis, "CancelCreditNoteRequest", true},
        {&mu::CancelCreditNoteResponse::staticType(), izibiz::kServis, "CancelCreditNoteResponse", true},
        {&mu::CancelCreditNoteResponse2::staticType(), izibiz::kServis, "CancelCreditNoteResponse", true},
        {&mu::GetCreditNoteStatusRequest::staticType(), izibiz::kServis, "GetCreditNoteStatusRequest", true},
        {&mu::GetCreditNoteStatusRequest2::staticType(), izibiz::kServis, "GetCreditNoteStatusRequest", true},
        {&mu::GetCreditNoteStatusResponse::staticType(), izibiz::kServis, "GetCreditNoteStatusResponse", true},
        {&mu::GetCreditNoteStatusResponse2::staticType(), izibiz::kServis, "GetCreditNoteStatusResponse", true},
        {&mu::GetCreditNoteRequest::staticType(), izibiz::kServis, "GetCreditNoteRequest", true},
        {&mu::GetCreditNoteRequest2::staticType(), izibiz::kServis, "GetCreditNoteRequest", true},
        {&mu::GetCreditNoteResponse::staticType(), izibiz::kServis, "GetCreditNoteResponse", true},
        {&mu::GetCreditNoteResponse2::staticType(), izibiz::kServis, "GetCreditNoteResponse", true},
    // shared with the e-invoice service (au)
        {&au::base64Binary::staticType(), izibiz::kXmlMime, "base64Binary", false},
        {&au::hexBinary::staticType(), izibiz::kXmlMime, "hexBinary", false},
        {&au::CHANGE_INFOType::staticType(), izibiz::kOrtak, "CHANGE_INFOType", false},
        {&au::ATTRIBUTESTYPE::staticType(), izibiz::kOrtak, "ATTRIBUTESTYPE", false},
        {&au::REQUEST_ERRORType::staticType(), izibiz::kVarlik, "REQUEST_ERRORType", false},
        {&au::REQUEST::staticType(), izibiz::kVarlik, "REQUEST", false},
        {&au::RequestFault::staticType(), izibiz::kServis, "RequestFault", false},
        {&au::REQUEST_HEADERType::staticType(), izibiz::kVarlik, "REQUEST_HEADERType", false},
        {&au::REQUEST_RETURNType::staticType(), izibiz::kVarlik, "REQUEST_RETURNType", false},
    // shared with the e-invoice service (ir)
        {&ir::AmountType::staticType(), izibiz::kOrtak, "AmountType", false},
        {&ir::ATTRIBUTESTYPE::staticType(), izibiz::kOrtak, "ATTRIBUTESTYPE", false},
        {&ir::base64Binary::staticType(), izibiz::kXmlMime, "base64Binary", false},
        {&ir::CHANGE_INFOType::staticType(), izibiz::kOrtak, "CHANGE_INFOType", false},
        {&ir::hexBinary::staticType(), izibiz::kXmlMime, "hexBinary", false},
        {&ir::REQUEST_ERRORType::staticType(), izibiz::kVarlik, "REQUEST_ERRORType", false},
        {&ir::REQUEST_RETURNType::staticType(), izibiz::kVarlik, "REQUEST_RETURNType", false},
        {&ir::RequestFault::staticType(), izibiz::kServis, "RequestFault", false},
    // shared with the e-invoice service (mu)
        {&mu::AmountType::staticType(), izibiz::kOrtak, "AmountType", false},
        {&mu::ATTRIBUTESTYPE::staticType(), izibiz::kOrtak, "ATTRIBUTESTYPE", false},
        {&mu::base64Binary::staticType(), izibiz::kXmlMime, "base64Binary", false},
        {&mu::CHANGE_INFOType::staticType(), izibiz::kOrtak, "CHANGE_INFOType", false},
        {&mu::hexBinary::staticType(), izibiz::kXmlMime, "hexBinary", false},
        {&mu::REQUEST_ERRORType::staticType(), izibiz::kVarlik, "REQUEST_ERRORType", false},
        {&mu::REQUEST_RETURNType::staticType(), izibiz::kVarlik, "REQUEST_RETURNType", false},
        {&mu::RequestFault::staticType(), izibiz::kServis, "RequestFault", false},
    };
    // The registry is a single shared object. The reference is kept because the class loop, the
    // fault checks and the array table below all read from it.
    soap::Registry& reg = soap::Registry::instance();
    // Walks the table in order and stops at the first type that has no entry. Wrong values in an
    // entry do not stop it, so one run can report several mismatches in roles, XML names or
    // literal flags.
    for (const Cls& c : classes) {
        SCOPED_TRACE(c.type->className);
        // Looks up by the address of the type description. If two modules share one C++ class,
        // both rows lead to the same entry; if each has its own class, both must be registered,
        // even when their names are equal.
        const soap::ClassEntry* e = reg.entry(c.type);
        ASSERT_NE(e, nullptr);
        // The role, and not a namespace address, is compared. Message classes of four modules use
        // the service role, the archive ones their own, and common types such as
        // REQUEST_HEADERType or base64Binary have roles of their own, so a type filed under its
        // module's role by habit fails here.
        EXPECT_EQ(e->nsRole, c.role);
        EXPECT_EQ(e->xmlName, QByteArray(c.xml));
        // The flag is compared in both directions. A plain type marked literal fails just as a
        // message class without the mark does, so the option has to stay on the request and
        // response classes.
        EXPECT_EQ(e->literal, c.literal);
    }
    // The same condition as in the previous test, but reached through the type. Even if several
    // classes named RequestFault were registered in the service role, this would still check the
    // e-invoice one.
    EXPECT_NE(reg.entry(&ef::RequestFault::staticType())->raise, nullptr);
    EXPECT_NE(reg.entry(&ar::RequestFault::staticType())->raise, nullptr);

    // One expected enumeration: the registered description, its name, and its texts in order. The
    // texts are byte arrays, as they stand in the XML.
    struct Enum {
        const soap::EnumInfo* info;
        const char* name;
        QList<QByteArray> values;
    };
    // Shared by the seven flag enumerations below. The order counts, because the lists are
    // compared position by position: Y comes first and N second in all of them.
    const QList<QByteArray> yn = {"Y", "N"};
    // The e-invoice and the despatch module each register a USERTYPE of their own, and both must
    // hold these ten texts in this order. Keeping one list makes it impossible for the two
    // expectations to drift apart; a value added to one module alone will fail.
    const QList<QByteArray> userTypes = {"USER", "ARCHIVE", "EARCHIVE", "EARCHIVE_ARCHIVE", "EDESPATCH", "EDESPATCH_ARCHIVE",
                                         "SERBEST_MESLEK", "MUSTAHSIL", "CHANGECUSTOMER", "ZREPORT"};
    // Used for the SIGNTYPE of the e-invoice and of the despatch module, in the same way as the
    // user types above.
    const QList<QByteArray> signTypes = {"HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR"};
    // Each row takes its description from the slot of the C++ type, since the name does not
    // identify one: FLAG_VALUE occurs in four modules and CONTENT_TYPE in two. The texts need not
    // be valid C++ identifiers. The DOC_TYPE texts contain spaces, for example, so the enumerator
    // GIB_KEBIR_BERATI stands for the text GIB KEBIR BERATI.
    const Enum enums[] = {
        {soap::enumSlot<ef::FLAG_VALUE>(), "FLAG_VALUE", yn},
        {soap::enumSlot<ef::USERTYPE>(), "USERTYPE", userTypes},
        {soap::enumSlot<ef::SIGNTYPE>(), "SIGNTYPE", signTypes},
        {soap::enumSlot<ef::USERCONTENTTYPE>(), "USERCONTENTTYPE", {"PROCESSUSER", "CANCELUSER"}},
        {soap::enumSlot<ef::DATE_TYPE>(), "DATE_TYPE", {"ISSUE", "CREATE"}},
        {soap::enumSlot<ef::TYPE_>(), "TYPE", {"CSV", "XML"}},
        {soap::enumSlot<au::ALIAS_TYPE>(), "ALIAS_TYPE", {"ALL", "PK", "GB"}},
        {soap::enumSlot<au::PRODUCT>(), "PRODUCT", {"EINVOICE", "EARCHIVE", "EDESPATCH", "CREDITNOTE", "RECONCILIATION", "CONNECTOR",
                                                     "ELEDGER", "ELEDGERARCHIVE", "EINVOICEARCHIVE", "ESMM"}},
        {soap::enumSlot<au::PRODUCT_DETAIL_FLAG>(), "PRODUCT_DETAIL_FLAG", yn},
        {soap::enumSlot<au::AUTHORIZED>(), "AUTHORIZED", yn},
        {soap::enumSlot<ar::FLAG_VALUE>(), "FLAG_VALUE", yn},
        {soap::enumSlot<ar::EARSIV_TYPE_VALUE>(), "EARSIV_TYPE_VALUE", {"INTERNET", "NORMAL"}},
        {soap::enumSlot<ar::SUB_STATUS_VALUE>(), "SUB_STATUS_VALUE", {"NEW", "DRAFT"}},
        {soap::enumSlot<ar::DOC_TYPE>(), "DOC_TYPE", {"KEBIR DEFTERI", "YEVMIYE DEFTERI", "KEBIR BERATI", "YEVMIYE BERATI",
                                                       "GIB KEBIR BERATI", "GIB YEVMIYE BERATI", "DEFTER RAPORU"}},
        {soap::enumSlot<ar::SIGN_STATUS>(), "SIGN_STATUS", {"SIGNED", "SIGN_BY_CLIENTCER_TIFICATE", "SIGN_BY_ENTEGRATOR_CERTIFICATE", "NOSIGN"}},
        {soap::enumSlot<ar::QualifierType>(), "QualifierType", {"OIDAsURI", "OIDAsURN"}},
        {soap::enumSlot<ir::CONTENT_TYPE>(), "CONTENT_TYPE", {"XML", "PDF", "HTML"}},
        {soap::enumSlot<ir::FLAG_VALUE>(), "FLAG_VALUE", yn},
        {soap::enumSlot<ir::USERTYPE>(), "USERTYPE", userTypes},
        {soap::enumSlot<ir::SIGNTYPE>(), "SIGNTYPE", signTypes},
        {soap::enumSlot<ir::USERCONTENTTYPE>(), "USERCONTENTTYPE", {"PROCESSUSER", "CANCELUSER"}},
        {soap::enumSlot<ir::DESPATCH_RESPONSE_STATUS>(), "DESPATCH_RESPONSE_STATUS", {"KABUL", "RED"}},
        {soap::enumSlot<ir::PRINTED_FLAG>(), "PRINTED_FLAG", yn},
        {soap::enumSlot<mu::FLAG_VALUE>(), "FLAG_VALUE", yn},
        {soap::enumSlot<mu::CONTENT_TYPE>(), "CONTENT_TYPE", {"XML", "PDF", "HTML"}},
        {soap::enumSlot<mu::PROFILE_ID>(), "PROFILE_ID", {"EARSIVBELGE"}},
        {soap::enumSlot<mu::SENDING_TYPE>(), "SENDING_TYPE", {"ELEKTRONIK", "KAGIT"}},
    };
    for (const Enum& e : enums) {
        SCOPED_TRACE(e.name);
        // The slot's pointer is dereferenced in the following lines, so an enumeration without a
        // description has to end the test here.
        ASSERT_NE(e.info, nullptr);
        EXPECT_EQ(e.info->name, QLatin1String(e.name));
        // Compares number, spelling and order in one step. A reordered list fails even if it
        // contains the same texts, so values must be registered in the sequence given in the
        // table.
        EXPECT_EQ(e.info->values, e.values);
    }

    // One expected array: its registered name, the type of its items, the role and the XML name. A
    // null item means that the array holds plain values such as strings, which have no type
    // description.
    struct Array {
        const char* name;
        const soap::TypeInfo* item; // null: scalars
        QString role;
        const char* xml;
    };
    // The registered name and the XML name agree except for the two envelope arrays:
    // Array_Of_ENVELOPE2 and Array_Of_ENVELOPE3 are both written as Array_Of_ENVELOPE. The number
    // is needed to tell them apart in the registry, because their items are different classes. The
    // string and token arrays take the role of XML Schema, as their items are plain schema values.
    const Array arrays[] = {
        {"Array_Of_ATTRIBUTESTYPE", &ef::ATTRIBUTESTYPE::staticType(), izibiz::kOrtak, "Array_Of_ATTRIBUTESTYPE"},
        {"Array_Of_base64Binary", &ef::base64Binary::staticType(), izibiz::kXmlMime, "Array_Of_base64Binary"},
        {"Array_Of_string", nullptr, izibiz::kXsd, "Array_Of_string"},
        {"Array_Of_token", nullptr, izibiz::kXsd, "Array_Of_token"},
        {"Array_Of_ENVELOPE2", &ef::ENVELOPE2::staticType(), izibiz::kServis, "Array_Of_ENVELOPE"},
        {"Array_Of_ENVELOPE3", &ef::ENVELOPE3::staticType(), izibiz::kServis, "Array_Of_ENVELOPE"},
        {"PRODUCT_LIST", nullptr, izibiz::kServis, "PRODUCT_LIST"},
        {"ArchiveInvoiceWriteContent", &ar::Elements::staticType(), izibiz::kArsiv, "ArchiveInvoiceWriteContent"},
        {"ArchiveInvoiceExtendedContent", &ar::INVOICE_PROPERTIES::staticType(), izibiz::kArsiv, "ArchiveInvoiceExtendedContent"},
        {"Array_Of_DESPATCHADVICE", &ir::DESPATCHADVICE::staticType(), izibiz::kServis, "Array_Of_DESPATCHADVICE"},
        {"Array_Of_RECEIPTADVICE", &ir::RECEIPTADVICE::staticType(), izibiz::kServis, "Array_Of_RECEIPTADVICE"},
        {"Array_Of_DESPATCHADVICEINFO", &ir::DESPATCHADVICEINFO::staticType(), izibiz::kServis, "Array_Of_DESPATCHADVICEINFO"},
        {"Array_Of_RECEIPTADVICEINFO", &ir::RECEIPTADVICEINFO::staticType(), izibiz::kServis, "Array_Of_RECEIPTADVICEINFO"},
        {"Array_Of_RECEIPTADVICEHEADER", &ir::RECEIPTADVICEHEADER::staticType(), izibiz::kServis, "Array_Of_RECEIPTADVICEHEADER"},
        {"Array_Of_DESPATCHADVICEHEADER", &ir::DESPATCHADVICEHEADER::staticType(), izibiz::kServis, "Array_Of_DESPATCHADVICEHEADER"},
        {"UserResponse", &ir::USERCONTENT::staticType(), izibiz::kServis, "UserResponse"},
        {"Array_Of_CREDITNOTE", &mu::CREDITNOTE::staticType(), izibiz::kServis, "Array_Of_CREDITNOTE"},
        {"Array_Of_REPORT", &mu::REPORT::staticType(), izibiz::kServis, "Array_Of_REPORT"},
    };
    // The list is held in a local variable so that the begin and end iterators below, and the
    // iterator that is found, belong to one and the same container for as long as they are used.
    const QList<soap::ArrayEntry> all = reg.arrays();
    // Arrays are searched by name, unlike classes and enumerations, because the table has no C++
    // type for the array itself, only for its items.
    for (const Array& a : arrays) {
        SCOPED_TRACE(a.name);
        // one entry per name: the services that share a name share its item's name too
        const auto it = std::find_if(all.begin(), all.end(), [&](const soap::ArrayEntry& x) { return x.name == QLatin1String(a.name); });
        // The iterator is dereferenced in the next lines, which is not allowed for end(), so a
        // missing array has to stop the test here.
        ASSERT_NE(it, all.end());
        EXPECT_EQ(it->nsRole, a.role);
        EXPECT_EQ(it->xmlName, QByteArray(a.xml));
        // Item types are compared by class name and not by address, because the entry under a
        // shared name may come from a module other than the one in the table. A missing item
        // counts as an empty name on both sides: Array_Of_token gives two empty names and passes,
        // while a class array registered without an item would compare an empty name with
        // ENVELOPE2 and fail.
        EXPECT_EQ(QByteArray(it->item ? it->item->className : ""), QByteArray(a.item ? a.item->className : ""));
    }
    // the envelope arrays of the e-invoice service are the "2" and "3" pair only
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const soap::ArrayEntry& x) { return x.name == QLatin1String("Array_Of_ENVELOPE"); }));
}

// A despatch advice's ID, UUID and DIRECTION are attributes of its element,
// its headers child elements; read back the same way.
TEST(IzibizMessages, ADespatchAdviceInfoCarriesItsIdsAsAttributes) {
    namespace ir = izibiz::irsaliye;
    // The numbered request class is used, as this is the one the operation declares as its
    // parameter. Its members are owned through unique_ptr, so parts that are not created simply
    // stay null.
    ir::MarkDespatchAdviceRequest2 r;
    r.REQUEST_HEADER = std::make_unique<ir::REQUEST_HEADERType>();
    // The member has a trailing underscore where its name would otherwise equal that of its type.
    // The underscore belongs to C++ only; the checks below expect the element to be called MARK.
    r.MARK_ = std::make_unique<ir::MARK>();
    r.MARK_->value = QStringLiteral("READ");
    // A repeated element is a vector of owned objects, one per element to be written. The
    // reference taken next points to the object itself and not to the vector's slot, so it would
    // stay valid even if the vector grew.
    r.MARK_->DESPATCHADVICEINFO_.push_back(std::make_unique<ir::DESPATCHADVICEINFO>());
    ir::DESPATCHADVICEINFO& d = *r.MARK_->DESPATCHADVICEINFO_.back();
    // These three are set in the same way as any other member. Whether a member becomes an
    // attribute or a child element is not visible here and is what the test goes on to find out.
    d.ID = QStringLiteral("IRS2026000000001");
    d.UUID = QStringLiteral("U-7");
    d.DIRECTION = QStringLiteral("OUT");
    // The header object gives the advice one real child element next to its attributes, so the
    // output shows both kinds of member on the same element.
    d.DESPATCHADVICEHEADER_ = std::make_unique<ir::DESPATCHADVICEHEADER>();
    d.DESPATCHADVICEHEADER_->PROFILEID = QStringLiteral("TEMELIRSALIYE");
    // The registry must be filled before the client is created, since it finds the port by name.
    IzibizServisleriniKaydet();
    soap::Client c(QStringLiteral("EIrsaliyeServicePort"));
    const QByteArray env = c.buildRequest(*c.port().operation(QStringLiteral("MarkDespatchAdvice")), {soap::Arg(r)});
    // The envelope is parsed and not searched as text. Attributes can then be asked for by name,
    // and the checks do not depend on the order in which they are written.
    const xml::Document doc = xml::Document::fromBytes(env);
    // Goes from the envelope to Body and on to its first child, which is the request element
    // itself. The local name is used for Body because its prefix plays no part in the check.
    xml::Node body = doc.documentElement().childByLocalName("Body").firstChildElement();
    ASSERT_TRUE(body);
    // Checks order and namespace together: the header comes before the mark, and a child with a
    // namespace would come back as {qualified}MARK and fail the comparison.
    EXPECT_EQ(izitest::ChildNames(body), QStringList({"REQUEST_HEADER", "MARK"}));
    const xml::Node mark = body.childByLocalName("MARK");
    // On failure the whole envelope is printed, because a missing MARK can otherwise not be told
    // from one written under another name.
    ASSERT_TRUE(mark) << env.toStdString();
    // The mark's value is an attribute too, spelled in lower case, in contrast to the upper-case
    // attributes of the advice inside it.
    EXPECT_EQ(mark.attribute("value").toString(), "READ");
    // Taken by position and not by name, so that the name can be checked separately: it has to be
    // DESPATCHADVICEINFO, without the underscore of the C++ member.
    const xml::Node info = mark.firstChildElement();
    ASSERT_TRUE(info);
    EXPECT_EQ(info.localName(), "DESPATCHADVICEINFO");
    EXPECT_EQ(info.attribute("ID").toString(), "IRS2026000000001");
    EXPECT_EQ(info.attribute("UUID").toString(), "U-7");
    EXPECT_EQ(info.attribute("DIRECTION").toString(), "OUT");
    // The list holds the header and nothing else, which proves that ID, UUID and DIRECTION are not
    // written a second time as child elements.
    EXPECT_EQ(izitest::ChildNames(info), QStringList({"DESPATCHADVICEHEADER"}));
    // Only the one member that was set appears. The other members of the header leave no trace,
    // not even an empty element.
    EXPECT_EQ(izitest::ChildNames(info.firstChildElement()), QStringList({"PROFILEID"}));

    // Reading is tried on DESPATCHADVICE, a different class from the DESPATCHADVICEINFO written
    // above, so the rule for attributes is checked for both.
    ir::DESPATCHADVICE back;
    // The parsed document is a temporary. It lives until the end of this full statement, so the
    // element taken from it is valid while read runs, and the values checked afterwards come from
    // the target object.
    soap::read(xml::Document::fromBytes("<DESPATCHADVICE ID=\"N2\" UUID=\"U-8\" DIRECTION=\"IN\"><DESPATCHADVICEHEADER>"
                                        "<PROFILEID>P</PROFILEID></DESPATCHADVICEHEADER></DESPATCHADVICE>")
                   .documentElement(),
               back);
    EXPECT_EQ(back.ID.get(), "N2");
    EXPECT_EQ(back.UUID.get(), "U-8");
    EXPECT_EQ(back.DIRECTION.get(), "IN");
    // The reader creates child objects itself. Without this check, a header that was not
    // recognised would lead to a null dereference in the next line.
    ASSERT_NE(back.DESPATCHADVICEHEADER_, nullptr);
    EXPECT_EQ(back.DESPATCHADVICEHEADER_->PROFILEID.get(), "P");
}

// Writes one request per case and searches its text for fragments that must be there and for names
// that must not. The unwanted names are of two kinds: members that were left unset, and C++
// spellings with an underscore or a number that do not belong in the XML.
TEST(IzibizMessages, MembersAreWrittenUnderTheirElementNamesAndOnlyWhenSet) {
    namespace ef = izibiz::efatura;
    namespace ar = izibiz::arsiv;
    namespace ir = izibiz::irsaliye;
    namespace mu = izibiz::mustahsil;
    // One finished case: a label for the trace, the text of the body, and the fragments to find
    // and to miss. The body is stored as text, so the request object can go away as soon as the
    // case has been recorded.
    struct Case {
        const char* name;
        QString body;
        QStringList holds;
        QStringList lacks;
    };
    // Cases are collected first and checked in a single loop at the end. Each one is built in a
    // block of its own, so that each request can be called r and is destroyed there.
    std::vector<Case> cases;
    {
        // Tells an empty value from an unset one. TO_ is assigned an empty string and must appear
        // as an empty element, while HEADER_ONLY and LIMIT are untouched and must be missing
        // altogether.
        ef::GetInvoiceRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.INVOICE_SEARCH_KEY_ = std::make_unique<ef::INVOICE_SEARCH_KEY>();
        r.INVOICE_SEARCH_KEY_->TO_ = QString(); // set empty: written
        // The header was created without setting anything in it, yet SESSION_ID is expected as an
        // empty element. It is thus written even when unset, unlike the optional members. The
        // closing tag follows directly in the fragment, so no other header member may appear.
        cases.push_back({"TO only", bodyOf("EFaturaOIBPort", "GetInvoice", r),
                         {"<INVOICE_SEARCH_KEY><TO/></INVOICE_SEARCH_KEY>", "<REQUEST_HEADER><SESSION_ID/></REQUEST_HEADER>"},
                         {"HEADER_ONLY", "LIMIT"}});
    }
    {
        izibiz::auth::CheckUserRequest2 r;
        // The header type comes from the e-invoice namespace although the request belongs to the
        // authentication module. This compiles because the member accepts that type; the despatch
        // and credit note cases further down use the header types of their own modules.
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.USER = std::make_unique<izibiz::auth::GIBUSER>();
        // UNIT_ is assigned before TYPE_, but the expected text has TYPE first. The order in the
        // XML follows the class and not the order of assignment, so setting members in another
        // sequence changes nothing.
        r.USER->UNIT_ = QStringLiteral("Birim");
        r.USER->TYPE_ = QStringLiteral("OZEL");
        cases.push_back({"UNIT and TYPE", bodyOf("AuthenticationServicePort", "CheckUser", r),
                         {"<USER><TYPE>OZEL</TYPE><UNIT>Birim</UNIT></USER>"}, {"UNIT_", "TYPE_", "DOCUMENT_TYPE"}});
    }
    {
        izibiz::auth::GetGibUserListRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        // An enumeration value is written as its registered text, here PK. The unwanted fragment
        // is <TYPE with its bracket: plain TYPE would also be found inside ALIAS_TYPE, and the
        // case would fail although the output is right.
        r.ALIAS_TYPE_ = izibiz::auth::ALIAS_TYPE::PK;
        cases.push_back({"PK", bodyOf("AuthenticationServicePort", "GetGibUserList", r), {"<ALIAS_TYPE>PK</ALIAS_TYPE>"}, {"<TYPE", "ALIAS_MODIFY_DATE", "DOCUMENT_TYPE"}});
    }
    {
        ar::GenericReadRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.DOCUMENT_.push_back(std::make_unique<ar::DOCUMENT>());
        // The enumerator has underscores and the text has spaces. The case would fail if the C++
        // spelling were written in place of the registered text.
        r.DOCUMENT_.back()->DOC_TYPE_ = ar::DOC_TYPE::GIB_KEBIR_BERATI;
        cases.push_back({"GIB KEBIR BERATI", bodyOf("EFaturaArchivePort", "GenericRead", r), {"<DOC_TYPE>GIB KEBIR BERATI</DOC_TYPE>"}, {"SUBE_NO"}});
    }
    {
        ar::ArchiveGenericDocumentRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.GENERIC_CONTENT_.push_back(std::make_unique<ar::GENERIC_CONTENT>());
        // Here the underscore form is listed among the unwanted fragments, so a member that kept
        // its C++ name in the XML is caught. PAR_INDEX1 stands for the members that were not set.
        r.GENERIC_CONTENT_.back()->OVERRIDE_ = QStringLiteral("Y");
        cases.push_back({"OVERRIDE", bodyOf("EFaturaArchivePort", "ArchiveGenericDocument", r), {"<OVERRIDE>Y</OVERRIDE>"}, {"OVERRIDE_", "PAR_INDEX1"}});
    }
    {
        ar::GetEArchiveInvoiceListRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        // A number is written in decimal, so 5 gives the text 5. LIMIT was not assigned and must
        // be missing, which is different from being sent with a value of zero.
        r.REPORT_ID_ = 5;
        cases.push_back({"REPORT_ID", bodyOf("EFaturaArchivePort", "GetEArchiveInvoiceList", r), {"<REPORT_ID>5</REPORT_ID>"}, {"LIMIT"}});
    }
    {
        ir::SendReceiptAdviceRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ir::REQUEST_HEADERType>();
        // The wanted fragment ends with the closing tag of the header, so it also fixes the place
        // of API_KEY as the last member written there.
        r.REQUEST_HEADER->API_KEY = QStringLiteral("K");
        // SENDER2 is the numbered class this request uses. Its XML name is SENDER, and vkn is an
        // attribute, so the expected result is an empty element with one attribute. RECEIVER was
        // never created and must not appear.
        r.SENDER_ = std::make_unique<ir::SENDER2>();
        r.SENDER_->vkn = QStringLiteral("1");
        r.RECEIPTADVICE_.push_back(std::make_unique<ir::RECEIPTADVICE>());
        // An advice with nothing but a UUID becomes an element without content. This matches the
        // attribute rule that the previous test checked for the despatch side.
        r.RECEIPTADVICE_.back()->UUID = QStringLiteral("R1");
        cases.push_back({"SENDER2 as SENDER", bodyOf("EIrsaliyeServicePort", "SendReceiptAdvice", r),
                         {"<SENDER vkn=\"1\"/>", "<RECEIPTADVICE UUID=\"R1\"/>", "<API_KEY>K</API_KEY></REQUEST_HEADER>"}, {"RECEIVER", "SENDER2"}});
    }
    {
        ir::GetDespatchAdviceRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ir::REQUEST_HEADERType>();
        // The search key is the third variant of its class, again written without the number. The
        // wanted fragment includes both its tags, so TO has to be the only child element.
        r.SEARCH_KEY_ = std::make_unique<ir::SEARCH_KEY3>();
        r.SEARCH_KEY_->TO_ = QStringLiteral("urn:mail:x");
        cases.push_back({"SEARCH_KEY with only TO", bodyOf("EIrsaliyeServicePort", "GetDespatchAdvice", r),
                         {"<SEARCH_KEY><TO>urn:mail:x</TO></SEARCH_KEY>"}, {"FROM", "LIMIT", "HEADER_ONLY"}});
    }
    {
        mu::GetCreditNoteRequest2 r;
        r.REQUEST_HEADER = std::make_unique<mu::REQUEST_HEADERType>();
        r.CREDITNOTE_SEARCH_KEY_ = std::make_unique<mu::CREDITNOTE_SEARCH_KEY>();
        r.CREDITNOTE_SEARCH_KEY_->CUSTOMER_ = std::make_unique<mu::CUSTOMER>();
        // The letters outside ASCII show that the text passes through the UTF-8 envelope and back
        // unchanged. The case also covers nesting: search key, customer and name are three levels
        // of owned objects, each of which has to be created before the next can be filled.
        r.CREDITNOTE_SEARCH_KEY_->CUSTOMER_->NAME_ = QStringLiteral("Çiftçi");
        r.CONTENT_TYPE_ = mu::CONTENT_TYPE::PDF;
        cases.push_back({"producer NAME", bodyOf("CreditNoteServicePort", "GetCreditNote", r),
                         {"<CUSTOMER><NAME>Çiftçi</NAME></CUSTOMER>", "<CONTENT_TYPE>PDF</CONTENT_TYPE>"}, {"NAME_", "HEADER_ONLY"}});
    }
    // The checks are not fatal, so all cases run even when an early one fails, and one run shows
    // the complete list of differences.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fragment with several tags matches only if there is no white space between them, so
        // these checks also rely on the request being written without indentation. The message
        // prints the whole body, since a failed search alone would not show what was written.
        for (const QString& h : c.holds) EXPECT_TRUE(c.body.contains(h)) << h.toStdString() << " in " << c.body.toStdString();
        // Searches the entire body, not just the element in question. An unwanted name must
        // therefore not be part of a legitimate one, which is worth checking when a fragment is
        // added.
        for (const QString& l : c.lacks) EXPECT_FALSE(c.body.contains(l)) << l.toStdString() << " in " << c.body.toStdString();
    }
}

TEST(IzibizMessages, AnswersReadHeaderTwoAndThreeAsHeaderAndMissingListsAsEmpty) {
    // Calls the archive module's own registration and not the one for all services, because the
    // main document read here is an archive answer.
    izibiz::arsiv::Register();
    // The root element is simply called r. The reader fills the object from the element it is
    // given, so the root's name plays no part and the sample can stay short.
    auto doc = xml::Document::fromBytes(
        "<r><INVOICE><HEADER><INVOICE_ID>E1</INVOICE_ID><SENDER_NAME>S</SENDER_NAME><REPORTED>Y</REPORTED></HEADER></INVOICE>"
        "<ERROR_TYPE><INTL_TXN_ID>1</INTL_TXN_ID><ERROR_CODE>3</ERROR_CODE><ERROR_SHORT_DES>x</ERROR_SHORT_DES></ERROR_TYPE></r>");
    izibiz::arsiv::GetEArchiveInvoiceListResponse l;
    // The target type is named by the caller. One INVOICE element has to become a list of one,
    // with its HEADER child stored in the member HEADER_, whatever number the C++ class of that
    // member has.
    soap::read(doc.documentElement(), l);
    ASSERT_EQ(l.INVOICE_.size(), 1u);
    // A fatal check before the fields are read: if the header class were not matched to the
    // element name HEADER, this pointer would be null.
    ASSERT_NE(l.INVOICE_[0]->HEADER_, nullptr);
    EXPECT_EQ(l.INVOICE_[0]->HEADER_->SENDER_NAME.get(), "S");
    EXPECT_EQ(l.INVOICE_[0]->HEADER_->REPORTED.get(), "Y");
    EXPECT_EQ(l.REQUEST_RETURN, nullptr); // absent: left empty, the reader checks ERROR_TYPE first
    ASSERT_NE(l.ERROR_TYPE, nullptr);
    // The text 3 arrives as the number 3. An answer can thus carry an error and an invoice list
    // side by side, and both are readable from the same object.
    EXPECT_EQ(l.ERROR_TYPE->ERROR_CODE, 3);
    // The opposite extreme is a document without any content. A list member needs no null check:
    // it is an empty vector, so a caller can loop over it directly.
    izibiz::auth::CheckUserResponse u;
    soap::read(xml::Document::fromBytes("<r/>").documentElement(), u);
    EXPECT_TRUE(u.USER.empty());
}

// Follows the records of the service into the program's own types: users to customer lists, an
// invoice to an invoice record, and a record to an envelope state. For each direction it also
// covers empty or unreadable input where that has a defined result.
TEST(IzibizConverters, RegisteredUsersInvoicesAndStates) {
    izibiz::TGibUsers users;
    // The list owns its users, and the first one is changed again further down to provoke an
    // error. The customer list made before that is not looked at afterwards.
    users.push_back(std::make_unique<izibiz::auth::GIBUSER>());
    users[0]->IDENTIFIER = QStringLiteral("11111111111");
    // Both times are texts in the service record and become real date-times in the customer
    // record. They are chosen to differ in each part, so exchanged fields or a swapped day and
    // month would show.
    users[0]->REGISTER_TIME = QStringLiteral("2020-01-02T03:04:05");
    users[0]->ALIAS_CREATION_TIME = QStringLiteral("2021-06-07T08:09:10");
    users[0]->UNIT_ = QStringLiteral("B");
    const auto l = izibiz::GibUsersToInvoiceCustomerList(users);
    // The count is checked before the first element is used, so a converter that dropped the user
    // would end the test here and not read past the end.
    ASSERT_EQ(l->CustomerInfoList.size(), 1u);
    const ZtEF_EInvoiceCustomer& c = *l->CustomerInfoList[0];
    EXPECT_EQ(c.RegisterTime, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(c.AliasCreateDate, QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10)));
    // The first creation time is taken from the alias creation time, not from the time of
    // registration: 2021-06-07 08:09:10 and not 2020-01-02 03:04:05. It therefore equals the alias
    // date in the line above.
    EXPECT_EQ(c.FirstCreationTime, QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10)));
    // The record holds no such flag that was set here. A user who appears in the service's list is
    // reported as existing.
    EXPECT_TRUE(c.IsExist);
    EXPECT_EQ(l->ServiceResult, TProcessState::Successful);
    // An empty list is not treated as success. The result is still an object, but with the state
    // Error, while the single user above gave Successful.
    const auto d = izibiz::GibUsersToDespatchCustomerList({});
    EXPECT_EQ(d->ServiceResult, TProcessState::Error);
    // The description contains the number of aliases received, 0 in this case, so an empty answer
    // can be recognised from the text as well.
    EXPECT_EQ(d->ServiceResultDescription, QString::fromUtf8("0 Adet Posta Etkiketi Alındı"));
    // an unreadable date-time text raises
    users[0]->REGISTER_TIME = QStringLiteral("2020-13-45Tab");
    // Month 13 and day 45 do not exist, and the text after them is no time. The converter has to
    // raise and not return a customer with an empty date. The type of the exception is left open,
    // so callers should not rely on a particular one from this test.
    EXPECT_ANY_THROW(izibiz::GibUserToDespatchCustomer(*users[0]));

    namespace ef = izibiz::efatura;
    ef::INVOICE inv;
    inv.ID = QStringLiteral("ABC1");
    inv.UUID = QStringLiteral("U1");
    // The identifiers sit on the invoice itself and the remaining data in a header object that has
    // to be created first. An invoice without that object is tried further down.
    inv.HEADER_ = std::make_unique<ef::HEADER>();
    inv.HEADER_->ISSUE_DATE = QDate(2026, 5, 4);
    inv.HEADER_->PAYABLE_AMOUNT = std::make_unique<ef::AmountType>();
    // The amount is text with a point as decimal separator, and the currency is an attribute of
    // the same element. The converter splits the pair: 1234.50 becomes the number 1234.5, and TRY
    // goes into a field of its own.
    inv.HEADER_->PAYABLE_AMOUNT->Text.text = QStringLiteral("1234.50");
    inv.HEADER_->PAYABLE_AMOUNT->currencyID = QStringLiteral("TRY");
    inv.HEADER_->INVOICE_TYPE_CODE = QString::fromUtf8("satış");
    inv.HEADER_->CDATE = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12));
    inv.HEADER_->SUPPLIER = QStringLiteral("Satıcı");
    const auto i = izibiz::IzibizInvoiceToInvoiceInfo(inv);
    EXPECT_EQ(i->InvoiceId, "ABC1");
    // The issue date has no time part, so it becomes midnight of that day, and the separate issue
    // time is midnight too. The time 10:11:12 of the creation date must not find its way into
    // either of them.
    EXPECT_EQ(i->Issuedate, QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
    EXPECT_EQ(i->Issuetime, QTime(0, 0));
    EXPECT_DOUBLE_EQ(i->Payableamount, 1234.5);
    EXPECT_EQ(i->DocumentCurrency, "TRY");
    // The type code is folded to plain capitals: satış becomes SATIS, with ş turned into S and the
    // dotless ı into I. Code that compares type codes can then use the ASCII form.
    EXPECT_EQ(i->Invoicetypecode, "SATIS");
    EXPECT_EQ(i->Createdate, QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12)));
    // The party name, in contrast, keeps its Turkish letters. The folding applies to the type code
    // and not to texts meant for reading.
    EXPECT_EQ(i->Partyname, QString::fromUtf8("Satıcı"));
    // an absent header gives empty values
    const auto e = izibiz::IzibizInvoiceToInvoiceInfo(ef::INVOICE());
    // Accepts any of three forms of an empty date: null, invalid, or the value the helper returns
    // for no input. The point is that a missing header is converted without a crash, not which
    // empty value results.
    EXPECT_TRUE(e->Createdate.isNull() || !e->Createdate.isValid() || e->Createdate == XSDateTimeOrZero(nullptr));
    EXPECT_EQ(e->Payableamount, 0);
    // An empty list of invoices gives a pack with no invoices. The result is dereferenced
    // directly, so the converter must return an object and not null.
    EXPECT_TRUE(izibiz::IzibizInvoicesToInvoicePack({})->Invoices.empty());
    ZtEF_InvoiceInfo info;
    info.UUID = QStringLiteral("U");
    // The number has no meaning for the test beyond being recognisable when it comes back in the
    // envelope's invoice.
    info.StatusCode = 33;
    const auto env = izibiz::InvoiceInfoToEnvelopeState(info);
    // One record becomes an envelope state with exactly one invoice in it, so code written for
    // envelopes can also handle the state of a single invoice. The status code is carried over
    // unchanged.
    ASSERT_EQ(env->Invoices.size(), 1u);
    EXPECT_EQ(env->Invoices[0]->StatusCode, 33);
}

TEST(IzibizUsersFile, AReadElementByElementKeepsOrderAndKind) {
    // The directory and its content are removed when the object is destroyed, so the test leaves
    // nothing behind even if an assertion ends it early.
    QTemporaryDir dir;
    const QString f = dir.filePath("users");
    QFile out(f);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Three users cover the cases of interest: one marked as deleted, one without any content, and
    // an ordinary one. The empty one stands between the others, so a reader that skipped it, or
    // carried over the identifier of the user before it, would give a different list.
    out.write("<?xml version=\"1.0\"?><USERS><USER><IDENTIFIER>1</IDENTIFIER><DELETED>Y</DELETED></USER><USER/>"
              "<USER><IDENTIFIER>3</IDENTIFIER></USER></USERS>");
    // Closing writes out what is still buffered. Without it, the reader below could open a file
    // that is empty or cut short.
    out.close();
    // The second argument decides the kind of list that comes back. For the despatch kind, the
    // object returned through the base type has to be a despatch update list, which the cast in
    // the next line proves.
    const auto r = izibiz::ReadGibUsersFile(f, izibiz::TMukellefType::mtIrsaliye);
    const auto* up = dynamic_cast<ZtEI_EDespatchCustomerListUpdate*>(r.get());
    ASSERT_NE(up, nullptr);
    // User 1 has DELETED set to Y and goes to the deleted list. The two others have no such
    // element and count as inserted, so the three users split into one and two.
    ASSERT_EQ(up->DeletedList.size(), 1u);
    ASSERT_EQ(up->InsertedList.size(), 2u);
    // The user without content is kept with an empty tax number and stays ahead of user 3. Order
    // in the file is thus order in the list, and an incomplete entry is neither dropped nor
    // treated as an error.
    EXPECT_EQ(up->InsertedList[0]->TaxIdOrPersonalId, "");
    EXPECT_EQ(up->InsertedList[1]->TaxIdOrPersonalId, "3");
    // A file that does not exist raises soap::Error and does not return an empty list, so a caller
    // can tell a failed download from an answer without users. The invoice kind is used here,
    // which takes the error check through the other value of the type.
    EXPECT_THROW(izibiz::ReadGibUsersFile(dir.filePath("yok"), izibiz::TMukellefType::mtFatura), soap::Error);
}
