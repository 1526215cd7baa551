#include "edocument/integrators/edm/EFaturaServis_EDM.h"
#include "edocument/integrators/edm/ZtEFatura_EDMDonusum.h"
#include "edocument/integrators/edm/ZtEFatura_EDMU.h"
#include "platform/soap/Wire.h"

#include <QSet>
#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>

using namespace EFaturaServis_EDM;

namespace {

const QString kNs = QStringLiteral("urn:edm:msg");

QString uriOf(const QString& role) {
    if (role == QLatin1String("EDM.Mesaj")) return kNs;
    return soap::Registry::instance().defaultNamespace(role);
}

// An object as the runtime writes it, under its registered name.
QByteArray written(const soap::Remotable& o) {
    Register();
    soap::Writer w(uriOf);
    const soap::ClassEntry* e = soap::Registry::instance().entry(&o.soapType());
    w.object(o, e ? e->xmlName : QByteArray(o.soapType().className), w.classUri(o.soapType()));
    return w.take();
}

template <class T>
std::unique_ptr<T> readBack(const QByteArray& xmlText) {
    Register();
    const xml::Document d = xml::Document::fromBytes(xmlText);
    auto o = std::make_unique<T>();
    soap::read(d.documentElement(), *o);
    return o;
}

const soap::ClassEntry* entryOf(const soap::TypeInfo& t) { return soap::Registry::instance().entry(&t); }

std::unique_ptr<GIBUSER> user(const char* id, const char* removed = nullptr) {
    auto u = std::make_unique<Items>();
    u->IDENTIFIER = QString::fromLatin1(id);
    u->REGISTER_TIME = QStringLiteral("2024-01-02T03:04:05");
    if (removed) u->ALIAS_REMOVAL_TIME = QString::fromLatin1(removed);
    return u;
}

} // namespace

// ---- converters ----

TEST(EdmConverters, UserChangesGoToTheirListsInAnswerOrder) {
    EdmList<GIBUSER> users;
    users.push_back(user("1"));
    users.push_back(user("2", "2024-02-01T00:00:00"));
    users.push_back(user("3", ""));
    auto u = EdmToCustomerListUpdate(users);
    ASSERT_EQ(u->InsertedList.size(), 2u);
    EXPECT_EQ(u->InsertedList[0]->TaxIdOrPersonalId, "1");
    EXPECT_EQ(u->InsertedList[1]->TaxIdOrPersonalId, "3");
    ASSERT_EQ(u->DeletedList.size(), 1u);
    EXPECT_EQ(u->DeletedList[0]->TaxIdOrPersonalId, "2");
    EXPECT_EQ(u->InsertedList[0]->RegisterTime, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    EXPECT_TRUE(u->InsertedList[0]->IsExist);
    EXPECT_EQ(u->ServiceResult, TProcessState::Successful);

    auto none = EdmToCustomerList(EdmList<USER>());
    EXPECT_EQ(none->ServiceResult, TProcessState::Error);
    EXPECT_EQ(none->ServiceResultDescription, QString::fromUtf8("0 Adet Posta Etkiketi Alındı"));
    // a malformed date is not swallowed by the converters
    EdmList<GIBUSER> bad;
    bad.push_back(user("4"));
    bad.back()->REGISTER_TIME = QStringLiteral("2024-13-45Txx");
    EXPECT_ANY_THROW(EdmToCustomerList(bad));
}

TEST(EdmConverters, EnvelopeStatesJoinTheWarnings) {
    auto a = readBack<SendInvoiceResponse2>(
        "<SendInvoiceResponse><REQUEST_RETURN><INTL_TXN_ID>1</INTL_TXN_ID><RETURN_CODE>0</RETURN_CODE><WARNINGS>bir</WARNINGS>"
        "<WARNINGS>iki</WARNINGS></REQUEST_RETURN><INVOICE TRXID=\"1\" UUID=\"U\" ID=\"F\"><HEADER><STATUS>SEND - FAILED</STATUS>"
        "</HEADER></INVOICE><INVOICE TRXID=\"2\"/></SendInvoiceResponse>");
    auto e = EdmToEnvelopeState(*a);
    EXPECT_EQ(e->ServiceResult, TProcessState::Successful);
    EXPECT_EQ(e->ErrorCode, 0);
    EXPECT_EQ(e->ServiceResultDescription, "biriki");
    ASSERT_EQ(e->Invoices.size(), 2u);
    EXPECT_EQ(e->Invoices[0]->StatusCode, 9988);
    EXPECT_EQ(e->Invoices[0]->InvoiceId, "F");
    EXPECT_EQ(e->Invoices[1]->StatusCode, 0);
    a->REQUEST_RETURN->RETURN_CODE = 12;
    auto ea = EdmToEArchiveState(*a);
    EXPECT_EQ(ea->ServiceResult, TProcessState::Error);
    EXPECT_EQ(ea->ErrorCode, 12);
    EXPECT_EQ(ea->Invoices[0]->ServiceResult, TProcessState::Error);
    // a status answer without its record
    auto s = EdmStatusToEArchiveInvoiceState(GetInvoiceStatusResponse());
    EXPECT_EQ(s->ServiceResult, TProcessState::Successful);
    EXPECT_EQ(s->InvoiceStatusCode, 0);
    EXPECT_TRUE(s->UUID.isEmpty());
}

TEST(EdmConverters, InvoiceInfoReadsTheHeader) {
    struct Case {
        QByteArray header;
        QString currency;
        double amount;
        bool hasDate;
    };
    for (const Case& c : {Case{"<ISSUE_DATE>2024-03-01</ISSUE_DATE><PAYABLE_AMOUNT currencyID=\"TRY\">10.25</PAYABLE_AMOUNT>", "TRY", 10.25, true},
                          Case{"<PAYABLE_AMOUNT currencyID=\"TRL\">3</PAYABLE_AMOUNT>", "TRL", 3, false},
                          Case{"<INVOICE_TYPE>iade</INVOICE_TYPE>", "", 0, false}}) {
        SCOPED_TRACE(c.header.toStdString());
        auto inv = readBack<INVOICE>("<INVOICE UUID=\"U\"><HEADER>" + c.header + "<CDATE>2024-03-02T10:11:12</CDATE></HEADER></INVOICE>");
        auto i = EdmToInvoiceInfo(*inv);
        EXPECT_EQ(i->DocumentCurrency, c.currency);
        EXPECT_DOUBLE_EQ(i->Payableamount, c.amount);
        EXPECT_EQ(i->Issuedate.isValid(), c.hasDate);
        if (c.hasDate) {
            EXPECT_EQ(i->Issuedate, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
            EXPECT_EQ(i->Issuetime, QTime(0, 0));
        }
        EXPECT_EQ(i->Createdate, QDateTime(QDate(2024, 3, 2), QTime(10, 11, 12)));
    }
    auto bare = EdmToInvoiceInfo(INVOICE());
    EXPECT_EQ(bare->StatusCode, 0);
    EXPECT_TRUE(bare->DocumentCurrency.isEmpty());
    auto pack = EdmToInvoicePack(EdmList<INVOICE>());
    EXPECT_TRUE(pack->Invoices.empty());
}

// ---- messages on the wire ----

TEST(EdmMessages, RequiredMembersAndMarksAsTheServiceReadsThem) {
    struct Case {
        const char* what;
        std::function<QByteArray()> write;
        QList<QByteArray> present, absent;
    };
    const QList<Case> cases = {
        {"only the header set",
         [] {
             GetInvoiceRequest2 r;
             r.REQUEST_HEADER = std::make_unique<REQUEST_HEADERType>();
             r.REQUEST_HEADER->SESSION_ID = QString();
             return written(r);
         },
         {"<ns1:GetInvoiceRequest", "<REQUEST_HEADER><SESSION_ID/></REQUEST_HEADER>", "<INVOICE_CONTENT_TYPE>XML</INVOICE_CONTENT_TYPE>"},
         {"INVOICE_SEARCH_KEY", "HEADER_ONLY"}},
        {"an invoice header before clean-up",
         [] {
             INVOICE i;
             i.HEADER = std::make_unique<HEADER2>();
             i.HEADER->TO_ = QStringLiteral("pk");
             return written(i);
         },
         {"INVOICE TRXID=\"0\">", "<TO>pk</TO>", "<INTERNETSALES>false</INTERNETSALES>",
          "<EARCHIVE_REPORT_SENDDATE xsi:nil=\"true\"/>", "<CANCEL_EARCHIVE_REPORT_SENDDATE xsi:nil=\"true\"/>"},
         {"UUID=", "<SENDER"}},
        {"a 2 class with a mark of envelopes",
         [] {
             MarkEnvelopeRequest2 r;
             r.MARK = std::make_unique<MARK2>();
             r.MARK->value = QString();
             r.MARK->ENVELOPE.push_back(std::make_unique<ENVELOPE>());
             r.MARK->ENVELOPE.back()->INSTANCEIDENTIFIER = QStringLiteral("E1");
             r.MARK->ENVELOPE.push_back(std::make_unique<ENVELOPE>());
             return written(r);
         },
         {"<ns1:MarkEnvelopeRequest", "<MARK value=\"\"><ENVELOPE INSTANCEIDENTIFIER=\"E1\"/><ENVELOPE/></MARK>"},
         {"MARK2", "MarkEnvelopeRequest2"}},
        {"required ids and dates, nillable dates",
         [] {
             GetErpRequest2 r;
             return written(r);
         },
         {"<ID>0</ID>", "<STARTDATE xsi:nil=\"true\"/>", "<ENDDATE xsi:nil=\"true\"/>"},
         {"DISTCODE"}},
        {"an objection without its date",
         [] {
             ObjectionInvoiceRequest2 r;
             return written(r);
         },
         {"<OBJECTION_DOCUMENT_DATE xsi:nil=\"true\"/>"},
         {"OBJECTION_METHOD"}},
        {"the dotted capital I",
         [] {
             Items3 a;
             a.SUPPIİERNAME = QStringLiteral("Tedarikçi");
             return written(a);
         },
         {"ns1:Items>", "<INVOICERESPONSEDATE xsi:nil=\"true\"/>", "<SUPPI\xC4\xB0" "ERNAME>Tedarik\xC3\xA7i</SUPPI\xC4\xB0" "ERNAME>"},
         {"SUPPIIERNAME"}},
        {"a code type's Name and the TRY currency",
         [] {
             TaxTotalType t;
             t.TaxAmount = std::make_unique<TaxAmountType>();
             t.TaxAmount->currencyID = CurrencyCodeContentType::TRY_;
             t.TaxAmount->Text.text = QStringLiteral("18.00");
             t.TaxSubTotal.push_back(std::make_unique<TaxSubtotalType>());
             t.TaxSubTotal.back()->TaxCategory = std::make_unique<TaxCategoryType>();
             t.TaxSubTotal.back()->TaxCategory->Name_ = std::make_unique<NameType>();
             t.TaxSubTotal.back()->TaxCategory->Name_->Text = QStringLiteral("KDV");
             return written(t);
         },
         {"<ns1:TaxAmount currencyID=\"TRY\">18.00</ns1:TaxAmount>", "<ns1:TaxSubTotal><TaxCategory><ns1:Name>KDV</ns1:Name>"},
         {"TRY_", "Name_"}},
        {"an unset amount and an identifier",
         [] {
             PartyIdentificationType p;
             p.ID = std::make_unique<IDType>();
             p.ID->Value = QStringLiteral("123");
             AllowanceChargeType a;
             a.Amount = std::make_unique<AmountType>();
             return written(p) + written(a);
         },
         {"<ns1:ID><Value>123</Value></ns1:ID>", "<ns1:Amount currencyID=\"AED\"/>"},
         {"SchemeId"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray x = c.write();
        for (const QByteArray& p : c.present) EXPECT_TRUE(x.contains(p)) << p.toStdString() << "\n" << x.toStdString();
        for (const QByteArray& a : c.absent) EXPECT_FALSE(x.contains(a)) << a.toStdString();
    }
    // a code type's Name_ is written "Name" by every type derived from it
    CurrencyCodeType cc;
    cc.Name_ = QString();
    cc.Text = QStringLiteral("TRY");
    EXPECT_TRUE(written(cc).contains("Name=\"\""));
    // the request clean-up takes the nil dates out
    INVOICE i;
    i.HEADER = std::make_unique<HEADER2>();
    const QByteArray cleaned = CleanRequestStream("\xEF\xBB\xBF<a>\n" + written(i) + "\n</a>");
    EXPECT_FALSE(cleaned.contains("REPORT_SENDDATE"));
    EXPECT_TRUE(cleaned.startsWith("<a>\r\n"));
    EXPECT_TRUE(cleaned.endsWith("</a>\r\n"));
}

TEST(EdmMessages, AnswersReadBackUnderTheirRegisteredNames) {
    auto st = readBack<GetStokResponse2>("<GetStokResponse><Items><Items><ISACT\xC4\xB0VE>E</ISACT\xC4\xB0VE><ISACTIVE>H</ISACTIVE>"
                                         "</Items><Items><ErpStockCode>S2</ErpStockCode></Items></Items></GetStokResponse>");
    ASSERT_EQ(st->Items.size(), 2u);
    EXPECT_EQ(st->Items[0]->ISACTİVE.value_or(QString()), "E");
    EXPECT_EQ(st->Items[1]->ErpStockCode.value_or(QString()), "S2");
    auto a = readBack<AmountType>("<PAYABLE_AMOUNT currencyID=\"TRY\">1</PAYABLE_AMOUNT>");
    EXPECT_EQ(a->currencyID, CurrencyCodeContentType::TRY_);
    a = readBack<AmountType>("<PAYABLE_AMOUNT currencyID=\"TRL\">1</PAYABLE_AMOUNT>");
    EXPECT_EQ(a->currencyID, CurrencyCodeContentType::TRL);
    auto t = readBack<GetTurmobResponse2>(
        "<GetTurmobResponse xmlns:m=\"urn:edm:msg\"><MUKELLEF><m:vkn>1</m:vkn><m:adresBilgileri><m:AdresBilgileri><m:ilAdi>ANKARA</m:ilAdi>"
        "</m:AdresBilgileri></m:adresBilgileri></MUKELLEF></GetTurmobResponse>");
    ASSERT_TRUE(t->MUKELLEF);
    ASSERT_EQ(t->MUKELLEF->adresBilgileri.size(), 1u);
    EXPECT_EQ(t->MUKELLEF->adresBilgileri[0]->ilAdi.value_or(QString()), "ANKARA");
}

// ---- the registry ----

TEST(EdmRegistry, HoldsEveryTypeOfTheServiceByItsNames) {
    Register();
    soap::Registry& reg = soap::Registry::instance();
    struct Named {
        const soap::TypeInfo& type;
        const char* xml;
        const char* role;
    };
    for (const Named& n : {Named{LoginRequest2::staticType(), "LoginRequest", "EDM.Mesaj"}, Named{ENVELOPE3::staticType(), "ENVELOPE", "EDM.Mesaj"},
                           Named{Items4::staticType(), "Items", "EDM.Mesaj"}, Named{Items2::staticType(), "Items", "EDM.Mesaj"},
                           Named{INVOICELINE2::staticType(), "INVOICELINE", "EDM.Mesaj"}, Named{HEADER2::staticType(), "HEADER", "EDM.Mesaj"},
                           Named{IndicatorType::staticType(), "IndicatorType", "EDM.udt"}, Named{TimeType::staticType(), "TimeType", "EDM.udt"},
                           Named{ChargeIndicatorType::staticType(), "ChargeIndicatorType", "EDM.Mesaj"},
                           Named{StartTimeType::staticType(), "StartTimeType", "EDM.Mesaj"},
                           Named{BinaryObjectType::staticType(), "BinaryObjectType", "EDM.cct"},
                           Named{EmbeddedDocumentBinaryObjectType::staticType(), "EmbeddedDocumentBinaryObjectType", "EDM.Mesaj"},
                           Named{CHANGE_INFOType::staticType(), "CHANGE_INFOType", "EDM.Ortak"},
                           Named{base64Binary::staticType(), "base64Binary", "EDM.xmime"},
                           Named{getAppRespRequest::staticType(), "getAppRespRequest", "EDM.GIB"},
                           Named{vfHeader2::staticType(), "vfHeader", "EDM.Mesaj"}, Named{RequestFault::staticType(), "RequestFault", "EDM.Mesaj"}}) {
        SCOPED_TRACE(n.type.className);
        const soap::ClassEntry* e = entryOf(n.type);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->xmlName, n.xml);
        EXPECT_EQ(e->nsRole, n.role);
    }
    EXPECT_TRUE(entryOf(RequestFault::staticType())->raise);
    EXPECT_TRUE(entryOf(TaxCategoryType::staticType())->qualifiedMembers);
    EXPECT_FALSE(entryOf(TaxSubtotalType::staticType())->qualifiedMembers);
    // the literal option on the bodies, not on their 2 classes
    for (const soap::TypeInfo* t : {&LoginRequest::staticType(), &GetErpRequest::staticType(), &getAppRespResponseType::staticType(),
                                    &GetEnvelopeStatusRequest::staticType(), &LoadInvoiceRequestModel::staticType()})
        EXPECT_TRUE(entryOf(*t)->literal) << t->className;
    EXPECT_FALSE(entryOf(LoginRequest2::staticType())->literal);
    EXPECT_FALSE(entryOf(INVOICE::staticType())->literal);
    // the holders of array answers are arrays, not classes
    EXPECT_FALSE(entryOf(GetInvoiceResponse::staticType()));
    // the renamed members
    const auto& names = reg.layout(INVOICE_SEARCH_KEY::staticType());
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [](const auto& r) { return QByteArray(r.member->name) == "TO_" && r.xmlName == "TO"; }));
    const auto& code = reg.layout(CurrencyCodeType::staticType());
    EXPECT_TRUE(std::any_of(code.begin(), code.end(), [](const auto& r) { return QByteArray(r.member->name) == "Name_" && r.xmlName == "Name"; }));
    // enumerations with their values in order
    QHash<QString, const soap::EnumInfo*> enums;
    for (const soap::EnumInfo* e : reg.enums())
        if (e->name.startsWith("EFaturaServis_EDM.")) enums.insert(e->name.section(QLatin1Char('.'), 1), e);
    const QList<const soap::EnumInfo*> all = reg.enums();
    ASSERT_TRUE(std::any_of(all.begin(), all.end(), [](const soap::EnumInfo* e) { return e->name == "EFaturaServis_EDM.GibInvoiceType"; }));
    ASSERT_TRUE(enums.contains("GibInvoiceType"));
    EXPECT_EQ(enums["GibInvoiceType"]->values.last(), QByteArray("sarjanl\xC4\xB1k"));
    EXPECT_EQ(enums["CurrencyCodeContentType"]->values.size(), 169);
    EXPECT_EQ(enums["CurrencyCodeContentType"]->values.first(), "AED");
    EXPECT_TRUE(enums["CurrencyCodeContentType"]->values.contains("TRY"));
    EXPECT_TRUE(enums.contains("TYPE"));
    EXPECT_EQ(enums["DataOperation"]->values.last(), "NoDatatoDelaer");
    for (const char* n : {"USERTYPE", "SIGNTYPE", "USERCONTENTTYPE", "INVOICE_CONTENT_TYPE", "GibInvoiceProfileType"})
        EXPECT_TRUE(enums.contains(n)) << n;
    // arrays, with the two line arrays crossed
    QHash<QString, soap::ArrayEntry> arrays;
    for (const soap::ArrayEntry& a : reg.arrays())
        if (a.name.startsWith("EFaturaServis_EDM.")) arrays.insert(a.name.section(QLatin1Char('.'), 1), a);
    for (const char* n : {"ArrayOfINVOICE", "GetEDefterBasicResponse", "Array_Of_string", "Array_Of_TaxSubtotalType", "Array_Of_PartyLegalEntityType"})
        EXPECT_TRUE(arrays.contains(n)) << n;
    EXPECT_EQ(arrays["Array_Of_INVOICELINE"].item, &INVOICELINE2::staticType());
    EXPECT_EQ(arrays["Array_Of_INVOICELINE2"].item, &INVOICELINE::staticType());
    EXPECT_TRUE(edmkayit::IsLiteralArray("EFaturaServis_EDM.ArrayOfBase64Binary"));
    EXPECT_FALSE(edmkayit::IsLiteralArray("EFaturaServis_EDM.Array_Of_INVOICELINE"));
    // the port: 39 operations with their actions, the header classes for every one
    const soap::Port* p = reg.port("EFaturaEDMPort");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->operations.size(), 39u);
    EXPECT_EQ(p->operations[20].name, "DeCanceArchivelInvoice");
    EXPECT_EQ(p->operations[20].action, "DeCancelArchiveInvoiceRequest");
    EXPECT_TRUE(p->operations[32].action.endsWith("EFaturaEDMPort/orderService"));
    for (const soap::Operation& o : p->operations) EXPECT_EQ(o.headers.size(), 2u) << o.name.toStdString();
}

// The classes declared a second or third time under one XML name, the
// literal bodies and the members written under other names.
TEST(EdmRegistry, SecondNamesLiteralBodiesAndRenamedMembers) {
    Register();
    soap::Registry& reg = soap::Registry::instance();
    const soap::TypeInfo* const kSecondNames[] = {
        &SENDER2::staticType(), &RECEIVER2::staticType(), &ENVELOPE2::staticType(), &ENVELOPE3::staticType(),
        &LoginRequest2::staticType(), &LoginResponse2::staticType(), &LogoutRequest2::staticType(),
        &LogoutResponse2::staticType(), &LoadInvoiceRequest2::staticType(), &LoadInvoiceResponse2::staticType(),
        &LoadInvoiceModelResponse2::staticType(), &SendInvoiceRequest2::staticType(), &SendInvoiceResponse2::staticType(),
        &GetInvoiceRequest2::staticType(), &MarkInvoiceRequest2::staticType(), &MarkInvoiceResponse2::staticType(),
        &GetUserListRequest2::staticType(), &GetUserListResponse2::staticType(), &GetUserListBinaryRequest2::staticType(),
        &GetUserListBinaryResponse2::staticType(), &CheckUserRequest2::staticType(),
        &GetInvoiceStatusRequest2::staticType(), &GetInvoiceStatusResponse2::staticType(),
        &SetInvoiceStatusRequest2::staticType(), &SetInvoiceStatusResponse2::staticType(),
        &SendInvoiceResponseResponse2::staticType(), &SendInvoiceResponseWithServerSignResponse2::staticType(),
        &GetEnvelopeRequest2::staticType(), &MarkEnvelopeRequest2::staticType(), &MarkEnvelopeResponse2::staticType(),
        &CancelInvoiceRequest2::staticType(), &CancelInvoiceResponse2::staticType(),
        &DeCancelInvoiceRequest2::staticType(), &DeCancelInvoiceResponse2::staticType(),
        &ObjectionInvoiceRequest2::staticType(), &ObjectionInvoiceResponse2::staticType(),
        &GetSessionInfoRequest2::staticType(), &GetSessionInfoResponse2::staticType(),
        &EmailInvoiceRequest2::staticType(), &EmailInvoiceResponse2::staticType(), &ArchiveInvoiceRequest2::staticType(),
        &ArchiveInvoiceResponse2::staticType(), &SetArchiveInvoiceRequest2::staticType(),
        &CheckCounterRequest2::staticType(), &CheckCounterResponse2::staticType(),
        &GetInvoiceSerialRequest2::staticType(), &GetInvoiceSerialResponse2::staticType(),
        &GetInvoiceResponseDateRequest2::staticType(), &GetInvoiceResponseDateResponse2::staticType(),
        &GetStokRequest2::staticType(), &GetStokResponse2::staticType(), &GetTurmobRequest2::staticType(),
        &GetTurmobResponse2::staticType(), &GetErpRequest2::staticType(), &GetErpResponse2::staticType(),
        &orderService2::staticType(), &vfExtendedHeader2::staticType(), &orderServiceResponse2::staticType(),
        &updateService2::staticType(), &updateServiceResponse2::staticType(), &PostEventRequest2::staticType(),
        &vfHeader2::staticType(), &PostEventResponse2::staticType(), &MaliMusavirListRequest2::staticType(),
        &GetCompanyRequest2::staticType(), &GetEDefterRequest2::staticType(), &LoadExpenseSlipRequest2::staticType(),
        &LoadExpenseSlipResponse2::staticType(), &Items2::staticType(), &Items3::staticType(), &Items4::staticType(),
        &INVOICE_STATUS2::staticType(), &HEADER2::staticType(), &INVOICELINE2::staticType(),
        &PrepareInvoiceResponseRequest2::staticType(), &SendInvoiceResponseRequest2::staticType(),
        &SendInvoiceResponseWithServerSignRequest2::staticType(), &MARK2::staticType(),
        &GetEnvelopeStatusRequest2::staticType(),
    };
    const soap::TypeInfo* const kLiteral[] = {
        &LoginRequest::staticType(), &GetErpRequest::staticType(), &GetStokRequest::staticType(),
        &GetInvoiceSerialRequest::staticType(), &CheckCounterRequest::staticType(), &GetCompanyRequest::staticType(),
        &LogoutRequest::staticType(), &GetInvoiceRequest::staticType(), &MarkInvoiceRequest::staticType(),
        &GetUserListRequest::staticType(), &GetUserListBinaryRequest::staticType(), &CheckUserRequest::staticType(),
        &GetInvoiceStatusRequest::staticType(), &GetEnvelopeRequest::staticType(), &MarkEnvelopeRequest::staticType(),
        &LoginResponse::staticType(), &LogoutResponse::staticType(), &LoadInvoiceRequestModel::staticType(),
        &LoadInvoiceModelResponse::staticType(), &SendInvoiceResponse::staticType(), &LoadInvoiceResponse::staticType(),
        &LoadInvoiceRequest::staticType(), &SendInvoiceRequest::staticType(), &MarkInvoiceResponse::staticType(),
        &GetUserListResponse::staticType(), &GetUserListBinaryResponse::staticType(),
        &GetInvoiceStatusResponse::staticType(), &SetInvoiceStatusRequest::staticType(),
        &SetInvoiceStatusResponse::staticType(), &SendInvoiceResponseResponse::staticType(),
        &SendInvoiceResponseWithServerSignResponse::staticType(), &MarkEnvelopeResponse::staticType(),
        &CancelInvoiceRequest::staticType(), &CancelInvoiceResponse::staticType(), &DeCancelInvoiceRequest::staticType(),
        &DeCancelInvoiceResponse::staticType(), &ObjectionInvoiceRequest::staticType(),
        &ObjectionInvoiceResponse::staticType(), &GetSessionInfoRequest::staticType(),
        &GetSessionInfoResponse::staticType(), &EmailInvoiceRequest::staticType(), &EmailInvoiceResponse::staticType(),
        &ArchiveInvoiceRequest::staticType(), &ArchiveInvoiceResponse::staticType(),
        &SetArchiveInvoiceRequest::staticType(), &CheckCounterResponse::staticType(),
        &GetInvoiceSerialResponse::staticType(), &GetInvoiceResponseDateRequest::staticType(),
        &GetInvoiceResponseDateResponse::staticType(), &GetStokResponse::staticType(), &GetTurmobRequest::staticType(),
        &GetTurmobResponse::staticType(), &GetErpResponse::staticType(), &orderService::staticType(),
        &orderServiceResponse::staticType(), &updateService::staticType(), &updateServiceResponse::staticType(),
        &PostEventRequest::staticType(), &PostEventResponse::staticType(), &MaliMusavirListRequest::staticType(),
        &GetEDefterRequest::staticType(), &LoadExpenseSlipRequest::staticType(), &LoadExpenseSlipResponse::staticType(),
        &getAppRespRequestType::staticType(), &getAppRespResponseType::staticType(),
        &PrepareInvoiceResponseRequest::staticType(), &SendInvoiceResponseRequest::staticType(),
        &SendInvoiceResponseWithServerSignRequest::staticType(), &GetEnvelopeStatusRequest::staticType(),
    };
    struct Renamed {
        const soap::TypeInfo* type;
        const char* member;
        const char* xml;
    };
    const Renamed kRenamed[] = {
        {&ATTRIBUTESTYPE::staticType(), "NAME_", "NAME"}, {&TaxCategoryType::staticType(), "Name_", "Name"},
        {&TaxSchemeType::staticType(), "Name_", "Name"}, {&CodeType::staticType(), "Name_", "Name"},
        {&PartyNameType::staticType(), "Name_", "Name"}, {&CountryType::staticType(), "Name_", "Name"},
        {&BranchType::staticType(), "Name_", "Name"}, {&FinancialInstitutionType::staticType(), "Name_", "Name"},
        {&ItemPropertyGroupType::staticType(), "Name_", "Name"}, {&INVOICE_SEARCH_KEY::staticType(), "TO_", "TO"},
        {&GetUserListRequest::staticType(), "UNIT_", "UNIT"}, {&GetUserListBinaryRequest::staticType(), "TYPE_", "TYPE"},
        {&GetUserListBinaryRequest::staticType(), "UNIT_", "UNIT"}, {&GIBUSER::staticType(), "TYPE_", "TYPE"},
        {&GIBUSER::staticType(), "UNIT_", "UNIT"}, {&ENVELOPE_SEARCH_KEY::staticType(), "TO_", "TO"},
        {&ENVELOPE_SEARCH_KEY::staticType(), "TYPE_", "TYPE"}, {&ELEMENT::staticType(), "TYPE_", "TYPE"},
        {&CARRIERPARTY::staticType(), "NAME_", "NAME"}, {&INVOICELINE::staticType(), "NAME_", "NAME"},
        {&HEADER::staticType(), "TO_", "TO"}, {&HEADER::staticType(), "TYPE_", "TYPE"},
        {&customerIdvf::staticType(), "type_", "type"}, {&LoadExpenseSlipResponse::staticType(), "MESSAGE_", "MESSAGE"},
        {&USERCONTENT::staticType(), "TYPE_", "TYPE"}, {&HEADER2::staticType(), "TO_", "TO"},
        {&ItemType::staticType(), "Name_", "Name"}, {&ContactType::staticType(), "Name_", "Name"},
        {&CorporateRegistrationSchemeType::staticType(), "Name_", "Name"},
        {&ItemPropertyType::staticType(), "Name_", "Name"},
    };
    for (const soap::TypeInfo* ti : kSecondNames) {
        QByteArray name(ti->className);
        while (name.size() > 1 && std::isdigit(static_cast<unsigned char>(name.back()))) name.chop(1);
        ASSERT_TRUE(reg.entry(ti)) << ti->className;
        EXPECT_EQ(reg.entry(ti)->xmlName, name) << ti->className;
    }
    for (const soap::TypeInfo* ti : kLiteral) {
        ASSERT_TRUE(reg.entry(ti)) << ti->className;
        EXPECT_TRUE(reg.entry(ti)->literal) << ti->className;
    }
    for (const Renamed& r : kRenamed) {
        const auto& l = reg.layout(*r.type);
        EXPECT_TRUE(std::any_of(l.begin(), l.end(), [&](const auto& x) { return QByteArray(x.member->name) == r.member && x.xmlName == r.xml; }))
            << r.type->className << "." << r.member;
    }
    // the Name_ of every code type derived from the code type
    const auto& l = reg.layout(TaxExemptionReasonCodeType::staticType());
    EXPECT_TRUE(std::any_of(l.begin(), l.end(), [](const auto& x) { return x.xmlName == "Name" && x.member->kind == soap::Kind::Attribute; }));
}

// The module's own class entries, one block in registration order; the four
// "2" answers and the two "2" arrays are arrays under their parents' names.
TEST(EdmRegistry, ClassCountAndTheSecondArraysUnderTheirParentsNames) {
    Register();
    soap::Registry& reg = soap::Registry::instance();
    const QList<const soap::ClassEntry*> all = reg.classes();
    const qsizetype first = all.indexOf(entryOf(REQUEST::staticType()));
    const qsizetype last = all.indexOf(entryOf(getAppRespResponseType::staticType()));
    ASSERT_GE(first, 0);
    ASSERT_GT(last, first);
    EXPECT_EQ(last - first + 1, 449);
    for (qsizetype i = first; i <= last; ++i) EXPECT_TRUE(all[i]->nsRole.startsWith("EDM.")) << all[i]->type->className;
    const QList<const soap::EnumInfo*> enums = reg.enums();
    EXPECT_EQ(std::count_if(enums.begin(), enums.end(), [](const soap::EnumInfo* e) { return e->name.startsWith("EFaturaServis_EDM."); }), 9);

    QHash<QString, soap::ArrayEntry> arrays;
    for (const soap::ArrayEntry& a : reg.arrays())
        if (a.name.startsWith("EFaturaServis_EDM.")) arrays.insert(a.name.section(QLatin1Char('.'), 1), a);
    struct Row {
        const char* name;
        const char* xml;
        const soap::TypeInfo* item;
        const soap::TypeInfo* holder; // its C++ holder, no class entry
    };
    const Row rows[] = {
        {"SetArchiveInvoiceResponse2", "SetArchiveInvoiceResponse", &REQUEST_RETURN::staticType(), &SetArchiveInvoiceResponse2::staticType()},
        {"MaliMusavirListResponse2", "MaliMusavirListResponse", &COMPANY::staticType(), &MaliMusavirListResponse2::staticType()},
        {"GetCompanyBasicResponse2", "GetCompanyBasicResponse", &GetCompanyBasicList::staticType(), &GetCompanyBasicResponse2::staticType()},
        {"GetEDefterBasicResponse2", "GetEDefterBasicResponse", &GetEDefterList::staticType(), &GetEDefterBasicResponse2::staticType()},
        {"SetArchiveInvoiceResponse", "SetArchiveInvoiceResponse", &REQUEST_RETURN::staticType(), nullptr},
        {"Array_Of_INVOICELINE", "Array_Of_INVOICELINE", &INVOICELINE2::staticType(), nullptr},
        {"Array_Of_INVOICELINE2", "Array_Of_INVOICELINE", &INVOICELINE::staticType(), nullptr},
        {"Array_Of_ENVELOPE", "Array_Of_ENVELOPE", &ENVELOPE::staticType(), nullptr},
        {"Array_Of_ENVELOPE2", "Array_Of_ENVELOPE", &ENVELOPE2::staticType(), nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(arrays.contains(r.name));
        EXPECT_EQ(arrays[r.name].xmlName, r.xml);
        EXPECT_EQ(arrays[r.name].item, r.item);
        EXPECT_EQ(arrays[r.name].nsRole, "EDM.Mesaj");
        if (r.holder) {
            EXPECT_FALSE(entryOf(*r.holder));
        }
    }
    EXPECT_TRUE(edmkayit::IsLiteralArray("EFaturaServis_EDM.SetArchiveInvoiceResponse"));
    EXPECT_FALSE(edmkayit::IsLiteralArray("EFaturaServis_EDM.SetArchiveInvoiceResponse2"));
    // an array answer: every child an item, whatever the top element's name
    auto answer = readBack<SetArchiveInvoiceResponse2>(
        "<SetArchiveInvoiceResponse><REQUEST_RETURN><RESULT>a</RESULT><SUCCES>true</SUCCES></REQUEST_RETURN>"
        "<REQUEST_RETURN><RESULT>b</RESULT><SUCCES>false</SUCCES></REQUEST_RETURN></SetArchiveInvoiceResponse>");
    ASSERT_EQ(answer->REQUEST_RETURN.size(), 2u);
    EXPECT_EQ(answer->REQUEST_RETURN[1]->RESULT.value_or(QString()), "b");
    EXPECT_TRUE(answer->REQUEST_RETURN[0]->SUCCES);
}
