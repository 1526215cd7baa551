#include "edocument/integrators/izibiz/EArsivServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/EIrsaliyeServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/EMustahsilServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/ZtAuth_IZIBIZ.h"
#include "edocument/integrators/izibiz/ZtDonusum_IZIBIZ.h"
#include "edocument/integrators/izibiz/ZtEFatura_IZIBIZ.h"
#include "platform/soap/Wire.h"
#include "tests/edocument/integrators/izibiz/IzibizFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The body element a port writes for one request.
QString bodyOf(const char* port, const char* operation, const soap::Remotable& request) {
    IzibizServisleriniKaydet();
    soap::Client c(QString::fromLatin1(port));
    const QByteArray env = c.buildRequest(*c.port().operation(QString::fromLatin1(operation)), {soap::Arg(request)});
    const qsizetype b = env.indexOf("<SOAP-ENV:Body>") + 15;
    return QString::fromUtf8(env.mid(b, env.indexOf("</SOAP-ENV:Body>") - b));
}

const soap::ClassEntry* entryOf(const char* className, const QString& role) {
    for (const soap::ClassEntry* e : soap::Registry::instance().classes())
        if (QLatin1String(e->type->className) == QLatin1String(className) && e->nsRole == role) return e;
    return nullptr;
}

QStringList operationsOf(const char* port) {
    QStringList out;
    if (const soap::Port* p = soap::Registry::instance().port(QString::fromLatin1(port)))
        for (const soap::Operation& o : p->operations) out << o.name;
    return out;
}

} // namespace

TEST(IzibizMessages, TheRegistryHoldsEveryPortWithItsOperationsInOrder) {
    IzibizServisleriniKaydet();
    EXPECT_EQ(operationsOf("EFaturaOIBPort"),
              QStringList({"Login", "Logout", "LoadInvoice", "SendInvoice", "GetInvoice", "MarkInvoice", "GetUserList", "GetUserListBinary",
                           "CheckUser", "GetInvoiceStatus", "GetInvoiceStatusAll", "PrepareInvoiceResponse", "SendInvoiceResponse",
                           "SendInvoiceResponseWithServerSign", "GetEnvelope", "MarkEnvelope", "GetEnvelopeStatus", "getApplicationResponse",
                           "GetInvoiceWithType", "GetInvoiceCount", "CancelDraftInvoice"}));
    EXPECT_EQ(operationsOf("AuthenticationServicePort"), QStringList({"Logout", "CheckUser", "GetUserAuthorization", "GetGibUserList", "Login"}));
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
        SCOPED_TRACE(p);
        const soap::Port* port = soap::Registry::instance().port(QString::fromLatin1(p));
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(port->version, soap::Version::Soap11);
        EXPECT_TRUE(port->actionPattern.isEmpty());
        for (const soap::Operation& o : port->operations) {
            EXPECT_TRUE(o.literal && o.action.isEmpty() && o.response && o.faults.size() == 1) << o.name.toStdString();
            // the request element: the "2" class under its parent's name, literal
            const soap::ClassEntry* e = soap::Registry::instance().entry(o.params.at(0).type);
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->literal);
            EXPECT_TRUE(QByteArray(o.params.at(0).type->className).endsWith('2') || o.name == "getApplicationResponse");
        }
    }
}

TEST(IzibizMessages, TheRegistryHoldsTheClassesEnumerationsAndArraysByTheirNames) {
    IzibizServisleriniKaydet();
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
    for (const Want& w : wants) {
        SCOPED_TRACE(w.cls);
        const soap::ClassEntry* e = entryOf(w.cls, w.role);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->xmlName, QByteArray(w.xml));
    }
    // the literal messages: 40 of the archive, each with its "2" element
    int archiveLiteral = 0;
    for (const soap::ClassEntry* e : soap::Registry::instance().classes())
        if (e->nsRole == izibiz::kArsiv && e->literal) ++archiveLiteral;
    EXPECT_EQ(archiveLiteral, 80);
    // the fault classes raise their typed exceptions
    EXPECT_NE(entryOf("RequestFault", izibiz::kServis)->raise, nullptr);
    EXPECT_NE(entryOf("RequestFault", izibiz::kArsiv)->raise, nullptr);
    QStringList enums;
    for (const soap::EnumInfo* e : soap::Registry::instance().enums()) enums << e->name;
    for (const char* n : {"FLAG_VALUE", "USERTYPE", "SIGNTYPE", "USERCONTENTTYPE", "DATE_TYPE", "TYPE", "ALIAS_TYPE", "PRODUCT",
                          "PRODUCT_DETAIL_FLAG", "AUTHORIZED", "EARSIV_TYPE_VALUE", "SUB_STATUS_VALUE", "DOC_TYPE", "SIGN_STATUS",
                          "QualifierType", "CONTENT_TYPE", "DESPATCH_RESPONSE_STATUS", "PRINTED_FLAG", "PROFILE_ID", "SENDING_TYPE"})
        EXPECT_TRUE(enums.contains(QLatin1String(n))) << n;
    QStringList arrays;
    for (const soap::ArrayEntry& a : soap::Registry::instance().arrays()) arrays << a.name;
    for (const char* n : {"ArchiveInvoiceExtendedContent", "ArchiveInvoiceWriteContent", "Array_Of_ATTRIBUTESTYPE", "Array_Of_string",
                          "Array_Of_token", "Array_Of_base64Binary", "Array_Of_CREDITNOTE", "Array_Of_REPORT", "UserResponse", "PRODUCT_LIST"})
        EXPECT_TRUE(arrays.contains(QLatin1String(n))) << n;
}

TEST(IzibizMessages, MembersAreWrittenUnderTheirElementNamesAndOnlyWhenSet) {
    namespace ef = izibiz::efatura;
    namespace ar = izibiz::arsiv;
    namespace ir = izibiz::irsaliye;
    namespace mu = izibiz::mustahsil;
    struct Case {
        const char* name;
        QString body;
        QStringList holds;
        QStringList lacks;
    };
    std::vector<Case> cases;
    {
        ef::GetInvoiceRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.INVOICE_SEARCH_KEY_ = std::make_unique<ef::INVOICE_SEARCH_KEY>();
        r.INVOICE_SEARCH_KEY_->TO_ = QString(); // set empty: written
        cases.push_back({"TO only", bodyOf("EFaturaOIBPort", "GetInvoice", r),
                         {"<INVOICE_SEARCH_KEY><TO/></INVOICE_SEARCH_KEY>", "<REQUEST_HEADER><SESSION_ID/></REQUEST_HEADER>"},
                         {"HEADER_ONLY", "LIMIT"}});
    }
    {
        izibiz::auth::CheckUserRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.USER = std::make_unique<izibiz::auth::GIBUSER>();
        r.USER->UNIT_ = QStringLiteral("Birim");
        r.USER->TYPE_ = QStringLiteral("OZEL");
        cases.push_back({"UNIT and TYPE", bodyOf("AuthenticationServicePort", "CheckUser", r),
                         {"<USER><TYPE>OZEL</TYPE><UNIT>Birim</UNIT></USER>"}, {"UNIT_", "TYPE_", "DOCUMENT_TYPE"}});
    }
    {
        izibiz::auth::GetGibUserListRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.ALIAS_TYPE_ = izibiz::auth::ALIAS_TYPE::PK;
        cases.push_back({"PK", bodyOf("AuthenticationServicePort", "GetGibUserList", r), {"<ALIAS_TYPE>PK</ALIAS_TYPE>"}, {"<TYPE", "ALIAS_MODIFY_DATE", "DOCUMENT_TYPE"}});
    }
    {
        ar::GenericReadRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.DOCUMENT_.push_back(std::make_unique<ar::DOCUMENT>());
        r.DOCUMENT_.back()->DOC_TYPE_ = ar::DOC_TYPE::GIB_KEBIR_BERATI;
        cases.push_back({"GIB KEBIR BERATI", bodyOf("EFaturaArchivePort", "GenericRead", r), {"<DOC_TYPE>GIB KEBIR BERATI</DOC_TYPE>"}, {"SUBE_NO"}});
    }
    {
        ar::ArchiveGenericDocumentRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.GENERIC_CONTENT_.push_back(std::make_unique<ar::GENERIC_CONTENT>());
        r.GENERIC_CONTENT_.back()->OVERRIDE_ = QStringLiteral("Y");
        cases.push_back({"OVERRIDE", bodyOf("EFaturaArchivePort", "ArchiveGenericDocument", r), {"<OVERRIDE>Y</OVERRIDE>"}, {"OVERRIDE_", "PAR_INDEX1"}});
    }
    {
        ar::GetEArchiveInvoiceListRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ef::REQUEST_HEADERType>();
        r.REPORT_ID_ = 5;
        cases.push_back({"REPORT_ID", bodyOf("EFaturaArchivePort", "GetEArchiveInvoiceList", r), {"<REPORT_ID>5</REPORT_ID>"}, {"LIMIT"}});
    }
    {
        ir::SendReceiptAdviceRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ir::REQUEST_HEADERType>();
        r.REQUEST_HEADER->API_KEY = QStringLiteral("K");
        r.SENDER_ = std::make_unique<ir::SENDER2>();
        r.SENDER_->vkn = QStringLiteral("1");
        r.RECEIPTADVICE_.push_back(std::make_unique<ir::RECEIPTADVICE>());
        r.RECEIPTADVICE_.back()->UUID = QStringLiteral("R1");
        cases.push_back({"SENDER2 as SENDER", bodyOf("EIrsaliyeServicePort", "SendReceiptAdvice", r),
                         {"<SENDER vkn=\"1\"/>", "<RECEIPTADVICE UUID=\"R1\"/>", "<API_KEY>K</API_KEY></REQUEST_HEADER>"}, {"RECEIVER", "SENDER2"}});
    }
    {
        ir::GetDespatchAdviceRequest2 r;
        r.REQUEST_HEADER = std::make_unique<ir::REQUEST_HEADERType>();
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
        r.CREDITNOTE_SEARCH_KEY_->CUSTOMER_->NAME_ = QStringLiteral("Çiftçi");
        r.CONTENT_TYPE_ = mu::CONTENT_TYPE::PDF;
        cases.push_back({"producer NAME", bodyOf("CreditNoteServicePort", "GetCreditNote", r),
                         {"<CUSTOMER><NAME>Çiftçi</NAME></CUSTOMER>", "<CONTENT_TYPE>PDF</CONTENT_TYPE>"}, {"NAME_", "HEADER_ONLY"}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& h : c.holds) EXPECT_TRUE(c.body.contains(h)) << h.toStdString() << " in " << c.body.toStdString();
        for (const QString& l : c.lacks) EXPECT_FALSE(c.body.contains(l)) << l.toStdString() << " in " << c.body.toStdString();
    }
}

TEST(IzibizMessages, AnswersReadHeaderTwoAndThreeAsHeaderAndMissingListsAsEmpty) {
    izibiz::arsiv::Register();
    auto doc = xml::Document::fromBytes(
        "<r><INVOICE><HEADER><INVOICE_ID>E1</INVOICE_ID><SENDER_NAME>S</SENDER_NAME><REPORTED>Y</REPORTED></HEADER></INVOICE>"
        "<ERROR_TYPE><INTL_TXN_ID>1</INTL_TXN_ID><ERROR_CODE>3</ERROR_CODE><ERROR_SHORT_DES>x</ERROR_SHORT_DES></ERROR_TYPE></r>");
    izibiz::arsiv::GetEArchiveInvoiceListResponse l;
    soap::read(doc.documentElement(), l);
    ASSERT_EQ(l.INVOICE_.size(), 1u);
    ASSERT_NE(l.INVOICE_[0]->HEADER_, nullptr);
    EXPECT_EQ(l.INVOICE_[0]->HEADER_->SENDER_NAME.get(), "S");
    EXPECT_EQ(l.INVOICE_[0]->HEADER_->REPORTED.get(), "Y");
    EXPECT_EQ(l.REQUEST_RETURN, nullptr); // absent: left empty, the reader checks ERROR_TYPE first
    ASSERT_NE(l.ERROR_TYPE, nullptr);
    EXPECT_EQ(l.ERROR_TYPE->ERROR_CODE, 3);
    izibiz::auth::CheckUserResponse u;
    soap::read(xml::Document::fromBytes("<r/>").documentElement(), u);
    EXPECT_TRUE(u.USER.empty());
}

TEST(IzibizConverters, RegisteredUsersInvoicesAndStates) {
    izibiz::TGibUsers users;
    users.push_back(std::make_unique<izibiz::auth::GIBUSER>());
    users[0]->IDENTIFIER = QStringLiteral("11111111111");
    users[0]->REGISTER_TIME = QStringLiteral("2020-01-02T03:04:05");
    users[0]->ALIAS_CREATION_TIME = QStringLiteral("2021-06-07T08:09:10");
    users[0]->UNIT_ = QStringLiteral("B");
    const auto l = izibiz::GibUsersToInvoiceCustomerList(users);
    ASSERT_EQ(l->CustomerInfoList.size(), 1u);
    const ZtEF_EInvoiceCustomer& c = *l->CustomerInfoList[0];
    EXPECT_EQ(c.RegisterTime, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(c.AliasCreateDate, QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10)));
    EXPECT_EQ(c.FirstCreationTime, QDateTime(QDate(2021, 6, 7), QTime(8, 9, 10)));
    EXPECT_TRUE(c.IsExist);
    EXPECT_EQ(l->ServiceResult, TProcessState::Successful);
    const auto d = izibiz::GibUsersToDespatchCustomerList({});
    EXPECT_EQ(d->ServiceResult, TProcessState::Error);
    EXPECT_EQ(d->ServiceResultDescription, QString::fromUtf8("0 Adet Posta Etkiketi Alındı"));
    // an unreadable date-time text raises
    users[0]->REGISTER_TIME = QStringLiteral("2020-13-45Tab");
    EXPECT_ANY_THROW(izibiz::GibUserToDespatchCustomer(*users[0]));

    namespace ef = izibiz::efatura;
    ef::INVOICE inv;
    inv.ID = QStringLiteral("ABC1");
    inv.UUID = QStringLiteral("U1");
    inv.HEADER_ = std::make_unique<ef::HEADER>();
    inv.HEADER_->ISSUE_DATE = QDate(2026, 5, 4);
    inv.HEADER_->PAYABLE_AMOUNT = std::make_unique<ef::AmountType>();
    inv.HEADER_->PAYABLE_AMOUNT->Text.text = QStringLiteral("1234.50");
    inv.HEADER_->PAYABLE_AMOUNT->currencyID = QStringLiteral("TRY");
    inv.HEADER_->INVOICE_TYPE_CODE = QString::fromUtf8("satış");
    inv.HEADER_->CDATE = QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12));
    inv.HEADER_->SUPPLIER = QStringLiteral("Satıcı");
    const auto i = izibiz::IzibizInvoiceToInvoiceInfo(inv);
    EXPECT_EQ(i->InvoiceId, "ABC1");
    EXPECT_EQ(i->Issuedate, QDateTime(QDate(2026, 5, 4), QTime(0, 0)));
    EXPECT_EQ(i->Issuetime, QTime(0, 0));
    EXPECT_DOUBLE_EQ(i->Payableamount, 1234.5);
    EXPECT_EQ(i->DocumentCurrency, "TRY");
    EXPECT_EQ(i->Invoicetypecode, "SATIS");
    EXPECT_EQ(i->Createdate, QDateTime(QDate(2026, 5, 4), QTime(10, 11, 12)));
    EXPECT_EQ(i->Partyname, QString::fromUtf8("Satıcı"));
    // an absent header gives empty values
    const auto e = izibiz::IzibizInvoiceToInvoiceInfo(ef::INVOICE());
    EXPECT_TRUE(e->Createdate.isNull() || !e->Createdate.isValid() || e->Createdate == XSDateTimeOrZero(nullptr));
    EXPECT_EQ(e->Payableamount, 0);
    EXPECT_TRUE(izibiz::IzibizInvoicesToInvoicePack({})->Invoices.empty());
    ZtEF_InvoiceInfo info;
    info.UUID = QStringLiteral("U");
    info.StatusCode = 33;
    const auto env = izibiz::InvoiceInfoToEnvelopeState(info);
    ASSERT_EQ(env->Invoices.size(), 1u);
    EXPECT_EQ(env->Invoices[0]->StatusCode, 33);
}

TEST(IzibizUsersFile, AReadElementByElementKeepsOrderAndKind) {
    QTemporaryDir dir;
    const QString f = dir.filePath("users");
    QFile out(f);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<?xml version=\"1.0\"?><USERS><USER><IDENTIFIER>1</IDENTIFIER><DELETED>Y</DELETED></USER><USER/>"
              "<USER><IDENTIFIER>3</IDENTIFIER></USER></USERS>");
    out.close();
    const auto r = izibiz::ReadGibUsersFile(f, izibiz::TMukellefType::mtIrsaliye);
    const auto* up = dynamic_cast<ZtEI_EDespatchCustomerListUpdate*>(r.get());
    ASSERT_NE(up, nullptr);
    ASSERT_EQ(up->DeletedList.size(), 1u);
    ASSERT_EQ(up->InsertedList.size(), 2u);
    EXPECT_EQ(up->InsertedList[0]->TaxIdOrPersonalId, "");
    EXPECT_EQ(up->InsertedList[1]->TaxIdOrPersonalId, "3");
    EXPECT_THROW(izibiz::ReadGibUsersFile(dir.filePath("yok"), izibiz::TMukellefType::mtFatura), soap::Error);
}
