/*
 * Checks the classes of two EDM modules, despatch advice and producer receipt, by turning objects
 * into XML and comparing the text, and by querying the SOAP registry about ports, enumerations and
 * arrays. The XML checks go through roundTrip, which writes an object, parses the text into a
 * fresh object and writes that again; the text is then searched for exact fragments. The port
 * checks build requests and read a canned answer through a client, without sending anything.
 * Registration fills a registry shared by the whole process, so the helpers and the last test run
 * it before they use the registry.
 */
#include "edocument/integrators/edm/EIrsaliyeServis_EDM.h"
#include "edocument/integrators/edm/EMustahsilServis_EDM.h"
#include "edocument/integrators/edm/EdmServisleri.h"
#include "platform/soap/Wire.h"

#include <QHash>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kNs = QStringLiteral("urn:edm:msg");

// Gives the message role a fixed test URI, so expected output does not depend on the registry's
// default for it; other roles still get their registered default.
QString uriOf(const QString& role) {
    if (role == QLatin1String("EDM.Mesaj")) return kNs;
    return soap::Registry::instance().defaultNamespace(role);
}

// The element name comes from the registry entry, because it can differ from the C++ class name:
// Items2 is registered as Items. A type without an entry falls back to its class name.
QByteArray written(const soap::Remotable& o) {
    EdmServisleriniKaydet();
    soap::Writer w(uriOf);
    const soap::ClassEntry* e = soap::Registry::instance().entry(&o.soapType());
    w.object(o, e ? e->xmlName : QByteArray(o.soapType().className), w.classUri(o.soapType()));
    return w.take();
}

// Written, read back into a new object of the same class, written again.
QByteArray roundTrip(const soap::Remotable& o) {
    const QByteArray first = written(o);
    // The written fragment uses prefixes such as ns1 and xsi without declaring them, so it cannot
    // be parsed alone. This outer element supplies the declarations.
    const QByteArray wrapped = "<r xmlns:ns1=\"" + kNs.toUtf8() + "\" xmlns:ns2=\"urn:x\" xmlns:ns3=\"urn:y\" "
                               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" + first + "</r>";
    const xml::Document d = xml::Document::fromBytes(wrapped);
    // Created through the runtime type, so the copy has the same class as the original even though
    // only the base reference is known here.
    auto back = o.soapType().create();
    soap::read(d.documentElement().firstChildElement(), *back);
    const QByteArray second = written(*back);
    // Equality shows only that reading loses nothing that was written. A member the writer omits
    // would be missing from both texts, which is why callers also search the returned XML. A
    // mismatch does not stop the test.
    EXPECT_EQ(second, first);
    return first;
}

soap::Client client(const char* port) {
    EdmServisleriniKaydet();
    soap::Client c(QString::fromLatin1(port));
    // Must be the same URI that uriOf returns, since the canned answer below is built from kNs
    // too.
    c.setNamespace(QStringLiteral("EDM.Mesaj"), kNs);
    return c;
}

} // namespace

TEST(EdmDespatch, OneRecordOfEachFamilyRoundTrips) {
    using namespace EIrsaliyeServis_EDM;
    SendDespatchRequest2 send;
    send.SENDER = std::make_unique<SENDER2>();
    send.SENDER->vkn = QStringLiteral("1234567890");
    for (int i = 0; i < 3; ++i) {
        send.DESPATCH.push_back(std::make_unique<DESPATCH>());
        send.DESPATCH.back()->HEADER = std::make_unique<HEADER>();
    }
    // Only the first of the three records gets a UUID and header values; the other two stay bare
    // to show what unset members produce.
    send.DESPATCH[0]->UUID = QStringLiteral("D-1");
    HEADER& h = *send.DESPATCH[0]->HEADER;
    h.ISSUE_DATE = QDate(2024, 3, 1);
    h.TO_ = QStringLiteral("urn:mail:alici@pk");
    h.DESPATCH_AMOUNT = std::make_unique<AmountType>();
    h.DESPATCH_AMOUNT->currencyID = CurrencyCodeContentType::TRY_;
    // The amount is held as text, so the trailing zero of 12.40 must survive.
    h.DESPATCH_AMOUNT->Text.text = QStringLiteral("12.40");
    const QByteArray x = roundTrip(send);
    // three despatch advices directly inside the request, no wrapper
    EXPECT_EQ(x.count("<DESPATCH TRXID=\"0\""), 3);
    EXPECT_TRUE(x.contains("<DESPATCH TRXID=\"0\" UUID=\"D-1\">"));
    // An unset UUID leaves the attribute out altogether, whereas TRXID appears as 0 on all three
    // records.
    EXPECT_EQ(x.count("UUID="), 1);
    // a header of which nothing was set: the four Specified members and the nil mobile
    EXPECT_TRUE(x.contains("<HEADER><ISSUE_DATESpecified>false</ISSUE_DATESpecified><GIB_STATUS_CODESpecified>false"
                           "</GIB_STATUS_CODESpecified><CDATESpecified>false</CDATESpecified><EARCHIVESpecified>false"
                           "</EARCHIVESpecified><SUPPLIER_MOBILE xsi:nil=\"true\"/></HEADER>"));
    // a date set leaves its Specified member alone
    EXPECT_TRUE(x.contains("<ISSUE_DATE>2024-03-01</ISSUE_DATE><ISSUE_DATESpecified>false</ISSUE_DATESpecified>"));
    // The trailing underscore exists only in C++: TO_ is written as TO, and likewise TRY_ as TRY.
    EXPECT_TRUE(x.contains("<TO>urn:mail:alici@pk</TO>"));
    EXPECT_TRUE(x.contains("currencyID=\"TRY\">12.40<"));

    SendDespatchModelRequest model;
    model.DESPATCH = std::make_unique<DESPATCHMODEL>();
    model.DESPATCH->DESPATCHLINE.push_back(std::make_unique<DESPATCHLINE2>());
    model.DESPATCH->DESPATCHLINE.back()->NAME_ = QStringLiteral("Çimento");
    model.DESPATCH->DESPATCHHEADER = std::make_unique<DESPATCHHEADER2>();
    model.DESPATCH->DESPATCHHEADER->SELLERPARTY = std::make_unique<SELLERPARTY>();
    model.DESPATCH->DESPATCHHEADER->SELLERPARTY->NAME_ = QStringLiteral("Satıcı");
    const QByteArray m = roundTrip(model);
    // The three numbers were never set, yet they are written as 0 and come before NAME. Element
    // order is part of the check.
    EXPECT_TRUE(m.contains("<DESPATCHLINE><QUANTITY>0</QUANTITY><PRICE>0</PRICE><PERCENT>0</PERCENT><NAME>"));
    EXPECT_TRUE(m.contains("<DESPATCHHEADER><ISSUEDATE xsi:nil=\"true\"/><SELLERPARTY><NAME>"));

    MarkDespatchResponseRequest2 mark;
    mark.MARK = std::make_unique<MARK2>();
    mark.MARK->DESPATCHRESPONSE.push_back(std::make_unique<DESPATCHRESPONSE>());
    mark.MARK->DESPATCHRESPONSE.back()->HEADER = std::make_unique<HEADER2>();
    // Assigning a null string still produces an empty TO element, and the round trip must keep it.
    mark.MARK->DESPATCHRESPONSE.back()->HEADER->TO_ = QString();
    EXPECT_TRUE(roundTrip(mark).contains("<MARK><DESPATCHRESPONSE TRXID=\"0\"><HEADER><TO/></HEADER></DESPATCHRESPONSE></MARK>"));

    USERCONTENT u;
    u.TYPE_ = USERCONTENTTYPE::CANCELUSER;
    // Content bytes are written as base64: the three bytes of abc become YWJj.
    u.Text = "abc";
    EXPECT_TRUE(roundTrip(u).contains("TYPE=\"CANCELUSER\">YWJj<"));

    DESPATCHSERIALLIST serial;
    // Compares the complete text of an untouched object: the plain number appears as 0, the other
    // three members as nil.
    EXPECT_EQ(roundTrip(serial), "<ns1:DESPATCHSERIALLIST><YEAR>0</YEAR><COMPANYID xsi:nil=\"true\"/><LASTDESPATCHDATEUSED xsi:nil=\"true\"/>"
                                 "<LASTSERIALUSED xsi:nil=\"true\"/></ns1:DESPATCHSERIALLIST>");
}

TEST(EdmDespatch, ThePortUsesItsOwnActionsAndTopElements) {
    using namespace EIrsaliyeServis_EDM;
    soap::Client c = client("EIrsaliyeEDMPort");
    const soap::Port& p = c.port();
    ASSERT_EQ(p.operations.size(), 23u);
    const soap::Operation* ubl = p.operation("SendDespatchUblResponse");
    ASSERT_TRUE(ubl);
    // Operation, action and top element are three separate names. Here SendDespatchUblResponse has
    // the action SendDespatchUblResponseRequest, while its body starts with
    // SendDespatchResponseRequest.
    EXPECT_EQ(p.actionOf(*ubl), "SendDespatchUblResponseRequest");
    SendDespatchResponseRequest2 r;
    EXPECT_TRUE(c.buildRequest(*ubl, {soap::Arg(r)}).contains("<ns1:SendDespatchResponseRequest"));
    const soap::Operation* model = p.operation("SendDespatchModel");
    EXPECT_EQ(p.actionOf(*model), "SendDespatchRequestModel");
    SendDespatchModelRequest mr;
    EXPECT_TRUE(c.buildRequest(*model, {soap::Arg(mr)}).contains("<ns1:SendDespatchModelRequest"));
    // The answer uses prefix m where requests use ns1, so the reader has to match on the namespace
    // URI and not on the prefix. The result of SendDespatchModel is a LoadInvoiceResponse, again
    // unlike the operation's name.
    const QByteArray answer = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><m:LoadInvoiceResponse xmlns:m=\"" +
                              kNs.toUtf8() + "\"><SONUC>true</SONUC><OPERATION>NoDatatoDelaer</OPERATION></m:LoadInvoiceResponse></s:Body></s:Envelope>";
    soap::Reply reply = c.readResponse(*model, answer, 200);
    ASSERT_TRUE(reply.object);
    // The reply holds a base pointer; the cast gives null if another class was created, so it is
    // asserted before use.
    auto* li = dynamic_cast<LoadInvoiceResponse*>(reply.object.get());
    ASSERT_TRUE(li);
    EXPECT_TRUE(li->SONUC);
    EXPECT_EQ(li->OPERATION, DataOperation::NoDatatoDelaer);
    EXPECT_EQ(soap::Registry::instance().entry(&Items2::staticType())->xmlName, "Items");
    EXPECT_EQ(soap::Registry::instance().entry(&DESPATCHTOTAL2::staticType())->xmlName, "DESPATCHTOTAL");
    EXPECT_TRUE(soap::Registry::instance().entry(&LoadDespatchRequestModel::staticType())->literal);
}

TEST(EdmProducerReceipt, OneRecordOfEachFamilyRoundTrips) {
    using namespace EMustahsilServis_EDM;
    HEADER h;
    h.REPORT_SENDDATE = QDate(2024, 1, 31);
    h.CANCEL_REPORT_SENDDATE = QDate(2024, 2, 1);
    EXPECT_EQ(roundTrip(h), "<ns1:HEADER><REPORT_SENDDATE>2024-01-31</REPORT_SENDDATE>"
                            "<CANCEL_REPORT_SENDDATE>2024-02-01</CANCEL_REPORT_SENDDATE></ns1:HEADER>");
    GetMMStatusResponse2 st;
    st.STATUS = std::make_unique<STATUS>();
    st.STATUS->STATUS_ = QStringLiteral("RAPORLANDI");
    st.STATUS->HEADER = std::make_unique<HEADER>();
    st.STATUS->HEADER->STATUS = QStringLiteral("SEND - SUCCEED");
    const QByteArray s = roundTrip(st);
    EXPECT_TRUE(s.contains("<STATUS TRXID=\"0\"><HEADER><STATUS>SEND - SUCCEED</STATUS>"));
    // The member STATUS_ is also written as STATUS, after the header, which contains a STATUS of
    // its own. The fragment pins down which value sits at which level.
    EXPECT_TRUE(s.contains("</HEADER><STATUS>RAPORLANDI</STATUS></STATUS>"));
    GetMMRequest2 get;
    get.SEARCH_KEY = std::make_unique<SEARCH_KEY>();
    get.SEARCH_KEY->TO_ = QStringLiteral("pk");
    // CONTENT_TYPE was never assigned; it is written as PDF, the first value of its enumeration.
    EXPECT_TRUE(roundTrip(get).contains("<SEARCH_KEY><TO>pk</TO></SEARCH_KEY><CONTENT_TYPE>PDF</CONTENT_TYPE>"));
    GetMMSerialResponse2 serial;
    serial.Items.push_back(std::make_unique<Items>());
    serial.Items.back()->MMSERIALCODE = QStringLiteral("MM");
    // Unlike the despatch records above, this list has a wrapper: an outer Items element holds one
    // inner Items per entry.
    EXPECT_TRUE(roundTrip(serial).contains("<Items><Items><MMSERIALCODE>MM</MMSERIALCODE><YEAR>0</YEAR>"));

    soap::Client c = client("EMMEDMPort");
    ASSERT_EQ(c.port().operations.size(), 14u);
    for (const auto& [op, action] : {std::pair{"CheckCounter", "CheckCounterRequest"}, std::pair{"GetMMSerial", "GetMMSerialRequest"}})
        EXPECT_EQ(c.port().actionOf(*c.port().operation(op)), action);
}

TEST(EdmDescribedServices, TheirEnumerationsAndArraysAreRegistered) {
    EdmServisleriniKaydet();
    soap::Registry& reg = soap::Registry::instance();
    QHash<QString, const soap::EnumInfo*> enums;
    // Keys carry the module name, so enumerations with the same short name in different modules do
    // not overwrite each other.
    for (const soap::EnumInfo* e : reg.enums()) enums.insert(e->name, e);
    // Asserted first because indexing a QHash with a missing key would insert a null pointer,
    // which the next line would dereference.
    ASSERT_TRUE(enums.contains("EIrsaliyeServis_EDM.DESPATCH_CONTENT_TYPE"));
    EXPECT_EQ(enums["EIrsaliyeServis_EDM.DESPATCH_CONTENT_TYPE"]->values.first(), "XML");
    ASSERT_TRUE(enums.contains("EMustahsilServis_EDM.CONTENT_TYPE"));
    EXPECT_EQ(enums["EMustahsilServis_EDM.CONTENT_TYPE"]->values.first(), "PDF");
    QSet<QString> arrays;
    for (const soap::ArrayEntry& a : reg.arrays()) arrays << a.name;
    for (const char* n : {"EIrsaliyeServis_EDM.ArrayOfDESPATCHRESPONSE", "EIrsaliyeServis_EDM.GetDespatchSerialResponseX",
                          "EIrsaliyeServis_EDM.Array_Of_DESPATCHLINERESPONSE", "EMustahsilServis_EDM.ArrayOfMM",
                          "EMustahsilServis_EDM.GetMMSerialResponseX", "EMustahsilServis_EDM.GetMMResponse",
                          "EIrsaliyeServis_EDM.ArrayOfGIBUSER", "EMustahsilServis_EDM.ArrayOfGIBUSER"})
        EXPECT_TRUE(arrays.contains(n)) << n;
    for (const soap::ArrayEntry& a : reg.arrays())
        if (a.name == "EIrsaliyeServis_EDM.Array_Of_DESPATCHLINE2") {
            // The registered name ends in 2, but the name used in XML does not.
            EXPECT_EQ(a.xmlName, "Array_Of_DESPATCHLINE");
        }
    // each module keeps its own enumerations, under the same values where they agree
    EXPECT_EQ(enums["EIrsaliyeServis_EDM.TYPE"]->values, enums["EFaturaServis_EDM.TYPE"]->values);
    // The namespace role is recorded per class, so types of these modules need not share the
    // message namespace.
    EXPECT_EQ(reg.entry(&EIrsaliyeServis_EDM::AmountType::staticType())->nsRole, "EDM.udt2");
    EXPECT_EQ(reg.entry(&EMustahsilServis_EDM::ATTRIBUTESTYPE::staticType())->nsRole, "EDM.Ortak");
}
