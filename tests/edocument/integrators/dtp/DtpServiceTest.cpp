/*
 * Checks three DTP service modules from two sides: what they register with the soap registry, and
 * what one of them sends and reads on the wire. The registry test compares ports, classes,
 * enumerations and arrays with hand-written lists. The other two run on the Dtp fixture, whose
 * loopback service records the requests: an answer is set, a call is made through a port, and then
 * the last request and the returned value are examined. An answer has to be set before the call
 * that needs it, and setting it again for the same operation replaces the earlier one.
 */
#include "edocument/integrators/dtp/EIrsaliyeServis_DTP.h"
#include "edocument/integrators/dtp/EMustahsilServis_DTP.h"
#include "platform/soap/Registry.h"
#include "platform/soap/XsValues.h"
#include "tests/edocument/integrators/dtp/DtpFixture.h"

#include <QSet>

using namespace dtptest;
using testdb::LoopbackSoap;

namespace {

// The expectations for one service module. The name is also the prefix of the registered
// enumeration names, so it must match them exactly, while role selects the classes and arrays. The
// order of the lists does not matter, because the test sorts them or turns them into sets.
struct Module {
    const char* name;
    const char* port;
    QString role;
    // Compared with the length of the port's operation list and with the number of distinct names,
    // so a doubled operation cannot make up for a missing one.
    int operations;
    QStringList classes, enums, arrays;
};

// Collects the XML names registered under one namespace role. A class with unqualified members
// gets a suffix that no expected list holds, so wrong qualification shows up as a name mismatch in
// the same comparison.
QStringList classesOf(const QString& role) {
    QStringList out;
    for (const soap::ClassEntry* e : soap::Registry::instance().classes())
        if (e->nsRole == role) out << QString::fromLatin1(e->xmlName) + (e->qualifiedMembers ? "" : " (unqualified members)");
    return out;
}

} // namespace

TEST(DtpRegistry, EveryModuleHoldsItsPortClassesEnumerationsAndArrays) {
    // The lookups below need these registrations, and making them here keeps the test independent
    // of which other tests ran before it.
    EFaturaServis_DTP::Register();
    EIrsaliyeServis_DTP::Register();
    EMustahsilServis_DTP::Register();
    // Some type names recur: Result stands in all three modules, Direction and InvoiceOption in
    // two. The role or the name prefix keeps them apart.
    const Module modules[] = {
        {"EFaturaServis_DTP", EFaturaServis_DTP::kPortName, EFaturaServis_DTP::kNamespaceRole, 104,
         {"EnvelopeStateResult", "EArchiveStateResult", "InvoiceStateResult", "EArchiveInvoiceStateResult", "InvoiceInfoResult",
          "InvoiceOption", "InvoicePackResult", "EInvoiceCustomerListResult", "EInvoiceCustomerListUpdateResult",
          "EInvoiceCustomerResult", "ResponseResult", "DBJobProcessResult", "InvoiceIDRecordResult",
          "ApplicationResponsePackResult", "ApplicationResponseResult", "CancelInvoiceNumberResult", "GibStatusResult",
          "EArchiveReportStateResult", "EArchiveReportResult", "EArchiveReportPackResult", "EnvelopeDownloadResult",
          "CorporateTemplateResult", "EInvoiceCustomerFullListResult", "CustomerInfoResult", "InvoiceSummaryResult",
          "InvoiceSummary", "InvoiceCountResultWithDate", "InvoiceCountWithDate", "ServerStatusResult",
          "GetHashOfInvoiceResult", "SendEMailResult", "OutsiderMailMessage", "OutSiderMailMessageAttach",
          "OutSidersEMailResult", "InvoiceIdResult", "eArchiveReconciliationInvoices", "eArchiveReconciliationPackResult",
          "GTBRefAndRegNoResult", "InvoiceInfoQuery", "InvoicesInfoResult", "InvoiceInfoList", "ContourInfoListResult",
          "ContourInfo", "PartnerUsingCountsResults", "PartnerUsingCountBaseClass", "OutgoingInvoiceCount",
          "IncomingInvoiceCount", "EarchiveInvoiceCount", "OutgoingDespatchAdviceCount", "IncomingDespatchAdviceCount",
          "ProducersSevoucherCount", "ProducersReceiptCount"},
         {"Result", "Direction", "File", "UUIDFileType", "EnvelopeDownloadDocumentType", "EArchiveReportStatusListType",
          "ProductName"},
         {"ArrayOfString", "ArrayOfInvoiceStateResult", "ArrayOfInvoiceOption", "ArrayOfEnvelopeStateResult",
          "ArrayOfEInvoiceCustomerResult", "ArrayOfInvoiceInfoResult", "ArrayOfEArchiveReportResult", "ArrayOfInvoiceSummary",
          "ArrayOfInvoiceCountWithDate", "ArrayOfInvoiceIDRecordResult", "ArrayOfEArchiveReconciliationInvoices",
          "ArrayOfInvoiceInfoQuery", "ArrayOfInvoiceInfoList", "ArrayOfOutSiderMailMessageAttach", "ArrayOfContourInfo",
          "ArrayOfOutgoingInvoiceCount", "ArrayOfIncomingInvoiceCount", "ArrayOfEarchiveInvoiceCount",
          "ArrayOfOutgoingDespatchAdviceCount", "ArrayOfIncomingDespatchAdviceCount", "ArrayOfProducersSevoucherCount",
          "ArrayOfProducersReceiptCount"}},
        {"EIrsaliyeServis_DTP", EIrsaliyeServis_DTP::kPortName, EIrsaliyeServis_DTP::kNamespaceRole, 31,
         {"EnvelopeStateResult", "DespatchStateResult", "ReceipmentEnvelopeStateResult", "ReceipmentStateResult",
          "DespatchPackResult", "DespatchInfoResult", "ReceiptAdvicePackResult", "ReceipmentInfoResult",
          "EDespatchCustomerListResult", "EDespatchCustomerResult", "EDespatchCustomerListUpdateResult",
          "EDespatchCustomerFullListResult", "AcceptOrRejectDespatchResponseResult", "GibStatusResult"},
         {"Result", "Direction", "FileType"},
         {"ArrayOfDespatchStateResult", "ArrayOfReceipmentStateResult", "ArrayOfDespatchInfoResult",
          "ArrayOfReceipmentInfoResult", "ArrayOfEDespatchCustomerResult"}},
        {"EMustahsilServis_DTP", EMustahsilServis_DTP::kPortName, EMustahsilServis_DTP::kNamespaceRole, 14,
         {"ReceiptPackResult", "ReceiptInfoResult", "InvoiceOption", "CheckReceiptStateResult", "CheckReceiptReportStateResult",
          "GetEReceiptReportListResult", "ReceiptReportResult"},
         {"Result", "File"},
         {"ArrayOfReceiptInfoResult", "ArrayOfInvoiceOption", "ArrayOfReceiptReportResult"}},
    };
    soap::Registry& r = soap::Registry::instance();
    for (const Module& m : modules) {
        const soap::Port* p = r.port(QString::fromLatin1(m.port));
        // Ends the test on a missing port, because the checks after it read through the pointer.
        ASSERT_NE(p, nullptr) << m.name;
        EXPECT_TRUE(QString::fromLatin1(m.port).endsWith(".IntegrationServiceSoap"));
        EXPECT_EQ(p->version, soap::Version::Soap12);
        EXPECT_EQ(p->nsRole, m.role);
        EXPECT_EQ(int(p->operations.size()), m.operations) << m.name;
        QSet<QString> names;
        for (const soap::Operation& o : p->operations) {
            names << o.name;
            // Not literal means that the answer is wrapped twice: CheckGibStatus is answered by
            // CheckGibStatusResponse around CheckGibStatusResult, the shape that Ok in the fixture
            // builds.
            EXPECT_FALSE(o.literal);
            EXPECT_EQ(o.responseWrapper, o.name.toUtf8() + "Response");
            ASSERT_EQ(o.results.size(), 1u);
            EXPECT_EQ(o.results[0].name, o.name.toUtf8() + "Result");
            for (const soap::Param& q : o.params) EXPECT_TRUE(q.qualified) << o.name.toStdString();
        }
        EXPECT_EQ(int(names.size()), m.operations) << m.name; // no name twice
        // Sorted lists keep repeats, so a class registered twice under one role fails here. The
        // enumerations and arrays below are compared as sets, where neither order nor repeats
        // count.
        QStringList cls = classesOf(m.role);
        cls.sort();
        QStringList want = m.classes;
        want.sort();
        EXPECT_EQ(cls, want) << m.name;
        QStringList enums, arrays;
        // Enumerations are found by name: EFaturaServis_DTP.Direction matches the module name plus
        // the dot, and section('.', 1) leaves Direction. The dot in the prefix keeps a module from
        // matching a longer name that starts the same way.
        for (const soap::EnumInfo* e : r.enums())
            if (e->name.startsWith(QLatin1String(m.name) + '.')) enums << e->name.section('.', 1);
        // Array entries carry their role, so they are filtered by it, and their dotted name is cut
        // in the same way.
        for (const soap::ArrayEntry& a : r.arrays())
            if (a.nsRole == m.role) arrays << a.name.section('.', 1);
        EXPECT_EQ(QSet<QString>(enums.begin(), enums.end()), QSet<QString>(m.enums.begin(), m.enums.end())) << m.name;
        EXPECT_EQ(QSet<QString>(arrays.begin(), arrays.end()), QSet<QString>(m.arrays.begin(), m.arrays.end())) << m.name;
    }
    // the names that differ from the members
    auto wire = [&](const soap::TypeInfo& t) {
        // Gives the XML names in layout order, so the comparisons with a whole list below also fix
        // the order of the members.
        QStringList out;
        for (const auto& x : r.layout(t)) out << QString::fromLatin1(x.xmlName);
        return out;
    };
    EXPECT_EQ(wire(EFaturaServis_DTP::InvoiceOption::staticType()), (QStringList{"index", "Key", "Value"}));
    EXPECT_TRUE(wire(EFaturaServis_DTP::EInvoiceCustomerResult::staticType()).contains("Type"));
    EXPECT_TRUE(wire(EFaturaServis_DTP::EInvoiceCustomerResult::staticType()).contains("Name"));
    EXPECT_TRUE(wire(EIrsaliyeServis_DTP::EDespatchCustomerResult::staticType()).contains("Type"));
    EXPECT_EQ(wire(EMustahsilServis_DTP::InvoiceOption::staticType()), (QStringList{"index", "Key", "Value"}));
    EXPECT_EQ(wire(EFaturaServis_DTP::OutgoingInvoiceCount::staticType()), (QStringList{"vkntckn", "CorporateCode", "UsingCount"}));
    const soap::Operation* log = r.port(EFaturaServis_DTP::kPortName)->operation("LogServerStatus");
    ASSERT_NE(log, nullptr);
    // Parameters are read by position: index 2 is the third one, after the date and corpCode, as
    // the wire test of LogServerStatus shows.
    EXPECT_EQ(log->params[2].name, "message");
    EXPECT_EQ(r.port(EIrsaliyeServis_DTP::kPortName)->operation("AcceptDespatch")->params.size(), 4u);
    // each module keeps its own values under one enumeration name
    EXPECT_EQ(soap::enumSlot<EFaturaServis_DTP::Direction>()->values.size(), 16);
    // Two modules have a Direction, one with 16 values and one with 3, so a slot shared between
    // them would fail one of these checks.
    EXPECT_EQ(soap::enumSlot<EIrsaliyeServis_DTP::Direction>()->values.size(), 3);
    EXPECT_EQ(soap::enumSlot<EMustahsilServis_DTP::File_>()->values.size(), 10);
    EXPECT_EQ(soap::enumSlot<EFaturaServis_DTP::File_>()->values.value(2), "UBL");
}

TEST_F(Dtp, UncalledOperationsTakeNamedValuesAndAnswerTheirResultElement) {
    // With false no WSDL is read, and as no address is passed, the port takes the one the fixture
    // wrote to the override file.
    auto port = EFaturaServis_DTP::GetIntegrationServiceSoap(false);
    set("CheckGibStatus",
               Ok("CheckGibStatus", "<ServiceResult>Successful</ServiceResult><LineResponseCode>1200</LineResponseCode>"));
    // The pairs go out after Ticket in the order given. U<1> shows that markup characters in a
    // value are escaped, since the service reads back the same text.
    const dtp::NodeAnswer a = port->CheckGibStatus("T-1", {{"UUID", "U<1>"}, {"Direction", "Outgoing"}});
    EXPECT_EQ(Children(kit.last()), (QStringList{"Ticket=T-1", "UUID=U<1>", "Direction=Outgoing"}));
    // The action is the namespace followed directly by the operation name, here
    // urn:dtp:testCheckGibStatus, with no separator added.
    EXPECT_EQ(kit.last().action(), kNs + "CheckGibStatus");
    ASSERT_TRUE(a.result);
    EXPECT_EQ(a.result.localName(), "CheckGibStatusResult");
    EXPECT_EQ(a.result.childByLocalName("LineResponseCode").text(), "1200");
    // the full parameter lists, with their external names
    set("LogServerStatus", Ok("LogServerStatus", "ok"));
    const QDateTime at(QDate(2025, 2, 3), QTime(4, 5, 6));
    EXPECT_EQ(port->LogServerStatus(at, "K", "ileti", "tanım").result.text(), "ok");
    const QStringList log = Children(kit.last());
    // The first child, the date, is left out here and parsed back below, so the test does not
    // depend on how the date is written.
    EXPECT_EQ(log.mid(1), (QStringList{"corpCode=K", "message=ileti", "messageDescriptor=tanım"}));
    EXPECT_EQ(soap::parseXsDateTime(log.value(0).section('=', 1)), at);
    // a name that is not an XML name is refused before anything goes
    const int before = int(kit.requests().size());
    EXPECT_EQ(Raised([&] { port->GetEnvelope("T", {{"a><b", "x"}}); }), QString::fromUtf8("Geçersiz parametre adı: a><b"));
    EXPECT_EQ(int(kit.requests().size()), before);
    // an answer without its result element gives a null node
    set("GetNewInvoiceId", Ok("Other", ""));
    // Ok("Other") builds OtherResponse and OtherResult, so the expected element is not found. The
    // caller gets a null node and no exception, and has to test for it.
    EXPECT_FALSE(port->GetNewInvoiceId("T").result);
}

TEST_F(Dtp, WsdlModeReadsTheServiceAndPortOfTheFile) {
    // The port inside the WSDL is named IntegrationServiceSoap12, while the registered port name
    // ends in IntegrationServiceSoap; the two names are separate.
    const QString wsdl = kit.writeWsdl(dir.filePath("wsdl"), "IntegrationService", "IntegrationServiceSoap12", kPath,
                                       soap::Version::Soap12, {{"CheckInvoiceState", kNs + "CheckInvoiceState"}});
    auto port = EFaturaServis_DTP::GetIntegrationServiceSoap(true, wsdl);
    set("CheckInvoiceState", Ok("CheckInvoiceState", "<ServiceResult>Successful</ServiceResult><StatusCode>3</StatusCode>"));
    EXPECT_EQ(port->CheckInvoiceState("T", "U")->StatusCode, 3);
    EXPECT_TRUE(LoopbackSoap::fitsWsdl(kit.last(), wsdl, "CheckInvoiceState"));
    // the WSDL the service itself serves
    EXPECT_EQ(EFaturaServis_DTP::GetIntegrationServiceSoap(true, kit.wsdlUrl(kPath))->CheckInvoiceState("T", "U")->StatusCode, 3);
    // At least one fetch shows that the description came from the service and not from the file
    // used before.
    EXPECT_GE(kit.wsdlFetches(), 1);
    // the WSDL of the setting; a file naming another service; no file
    LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "DTP", {{"WSDL_efatura", wsdl}});
    EXPECT_EQ(EFaturaServis_DTP::GetIntegrationServiceSoap(true)->CheckInvoiceState("T", "U")->StatusCode, 3);
    const QString other = kit.writeWsdl(dir.filePath("other"), "BaskaServis", "IntegrationServiceSoap12", kPath,
                                        soap::Version::Soap12);
    // Creating the port for a readable file with the wrong service succeeds, and the error comes
    // with the first call. For the missing file below, creation itself raises it.
    auto wrong = EFaturaServis_DTP::GetIntegrationServiceSoap(true, other);
    EXPECT_EQ(Raised([&] { wrong->CheckInvoiceState("T", "U"); }), QString::fromUtf8("Servis tanımı okunamadı: ") + other);
    const QString missing = dir.filePath("yok.wsdl");
    EXPECT_EQ(Raised([&] { EFaturaServis_DTP::GetIntegrationServiceSoap(true, missing); }),
              QString::fromUtf8("Servis tanımı okunamadı: ") + missing);
    // a lent client stays the caller's and is the one used
    soap::Client mine(EFaturaServis_DTP::kPortName);
    // mine is declared before lent and so is destroyed after it, which the port needs because it
    // works on the client it was lent.
    auto lent = EFaturaServis_DTP::GetIntegrationServiceSoap(false, kit.url(kPath), &mine);
    EXPECT_EQ(&lent->Rio(), &mine);
    // The port writes the given address into the lent client, so whatever address the client had
    // before is replaced.
    EXPECT_EQ(mine.url(), kit.url(kPath));
    // The refusal comes while the port is being created, before an operation is called.
    EXPECT_EQ(Raised([&] { EFaturaServis_DTP::GetIntegrationServiceSoap(false, "http://10.0.0.1/x"); }),
              QString::fromUtf8("Güvensiz servis adresi: http://10.0.0.1/x"));
}
