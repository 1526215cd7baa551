/*
 * Describes the e-invoice integration service to the SOAP runtime and offers its operations as C++
 * methods. doRegister fills the shared registry once with enumerations, classes, arrays and the
 * port; the port class then turns each method's arguments into texts and passes them with the
 * operation's name to the base class, which returns a text, a typed object or an XML node.
 * GetIntegrationServiceSoap ties this together: it registers, finds the address, makes or borrows
 * a client, sets its namespace and hands over the port. Names and parameter order in the
 * registration and in the methods must agree, since arguments travel by position.
 */
#include "edocument/integrators/dtp/EFaturaServis_DTP.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/dtp/DtpSettings.h"
#include "platform/soap/Registry.h"

#include <QFileInfo>
#include <QUrl>
#include <mutex>

namespace EFaturaServis_DTP {

namespace {

using dtp::ParamSpec;
using soap::Type;

// Enumerations and arrays are listed by name across every service: the
// module's name keeps its own apart.
QString qn(const char* n) { return QStringLiteral("EFaturaServis_DTP.") + QLatin1String(n); }

// Puts a class under the service's namespace role and marks its members as qualified, so they are
// written in that namespace too. Use it for record types; enumerations and arrays are registered
// by name instead.
template <class T>
void cls(const QByteArray& xmlName = {}) {
    soap::ClassEntry& e = soap::Registry::instance().registerClass<T>(QString::fromLatin1(kNamespaceRole), xmlName);
    e.qualifiedMembers = true;
}

// Lists an array of records. The first name is the registry key, which qn prefixes with the
// module, and item goes in as xmlName unprefixed: "ArrayOfContourInfo" is kept as
// "EFaturaServis_DTP.ArrayOfContourInfo", with the item name "ContourInfo".
template <class T>
void arr(const char* name, const char* item) {
    soap::ArrayEntry a;
    a.name = qn(name);
    a.item = &T::staticType();
    a.itemType = Type::Record;
    a.nsRole = QString::fromLatin1(kNamespaceRole);
    a.xmlName = item;
    soap::Registry::instance().registerArray(a);
}

// Runs through Register, which keeps it to one completed pass per process. It writes into the
// registry shared by the services, so what is added here must carry the module's name or the
// service's namespace role.
void doRegister() {
    soap::Registry& r = soap::Registry::instance();
    const QString role = QString::fromLatin1(kNamespaceRole);
    // The URI used in calls is set later on the client, when GetIntegrationServiceSoap calls
    // ApplyNamespace for this role.
    r.registerNamespace(role, QString());

    // No enumerator values are given with the texts, and enumText passes an enumerator as its
    // integer value, so the texts must stand in the order of the enumerators. A text inserted in
    // the middle would shift the ones after it.
    r.registerEnum<Result>(qn("Result"), {"Successful", "Error"});
    r.registerEnum<Direction>(qn("Direction"),
                              {"Incoming", "Outgoing", "AllDirection", "EArchive", "EDefter", "ETicket", "Despatch",
                               "ReceiptAdvice", "DespatchOutgoingForMailSender", "DespatchIncomingForMailSender",
                               "ReceiptAdviceOutgoingForMailSender", "ReceiptAdviceIncomingForMailSender", "Receipt",
                               "ReceiptReport", "SeVoucher", "SeVoucherReport"});
    // The C++ type ends in an underscore, but its registered name does not.
    r.registerEnum<File_>(qn("File"), {"Text", "Xml", "UBL", "Excel", "Pdf", "NewExcel", "Edi", "Envelope",
                                                   "RenaultUserList", "RenaultStatus", "idocStatus", "ublAttachPdf"});
    // A separate set from File_: ProcessDataWithCode takes its file type from here, the send
    // operations from File_.
    r.registerEnum<UUIDFileType>(qn("UUIDFileType"), {"TXT", "CSV", "XLS", "XLSX", "XML"});
    r.registerEnum<EnvelopeDownloadDocumentType>(qn("EnvelopeDownloadDocumentType"),
                                                 {"Undefined", "Envelope", "OutgoingInvoice", "IncomingInvoice"});
    r.registerEnum<EArchiveReportStatusListType>(qn("EArchiveReportStatusListType"),
                                                 {"SucceedReports", "AllReports"});
    r.registerEnum<ProductName>(qn("ProductName"),
                                {"NONE", "EFATURA", "EARSIV", "EDEFTER", "EIRSALIYE", "ORTAK", "EMUSTAHSIL", "ESERBESTMESLEK",
                                 "EFATURA_GIDEN", "EFATURA_GELEN", "EIRSALIYE_GIDEN", "EIRSALIYE_GELEN"});

    // The answer types of the operations and the item types of the record arrays below all appear
    // in this list. A new answer or item type needs its line here as well as its use further down.
    cls<EnvelopeStateResult>();
    cls<EArchiveStateResult>();
    cls<InvoiceStateResult>();
    cls<EArchiveInvoiceStateResult>();
    cls<InvoiceInfoResult>();
    cls<InvoiceOption>();
    cls<InvoicePackResult>();
    cls<EInvoiceCustomerListResult>();
    cls<EInvoiceCustomerListUpdateResult>();
    cls<EInvoiceCustomerResult>();
    cls<ResponseResult>();
    cls<DBJobProcessResult>();
    cls<InvoiceIDRecordResult>();
    cls<ApplicationResponsePackResult>();
    cls<ApplicationResponseResult>();
    cls<CancelInvoiceNumberResult>();
    cls<GibStatusResult>();
    cls<EArchiveReportStateResult>();
    cls<EArchiveReportResult>();
    cls<EArchiveReportPackResult>();
    cls<EnvelopeDownloadResult>();
    cls<CorporateTemplateResult>();
    cls<EInvoiceCustomerFullListResult>();
    cls<CustomerInfoResult>();
    cls<InvoiceSummaryResult>();
    cls<InvoiceSummary>();
    cls<InvoiceCountResultWithDate>();
    cls<InvoiceCountWithDate>();
    cls<ServerStatusResult>();
    cls<GetHashOfInvoiceResult>();
    cls<SendEMailResult>();
    cls<OutsiderMailMessage>();
    cls<OutSiderMailMessageAttach>();
    cls<OutSidersEMailResult>();
    cls<InvoiceIdResult>();
    cls<eArchiveReconciliationInvoices>();
    cls<eArchiveReconciliationPackResult>();
    cls<GTBRefAndRegNoResult>();
    cls<InvoiceInfoQuery>();
    cls<InvoicesInfoResult>();
    cls<InvoiceInfoList>();
    cls<ContourInfoListResult>();
    cls<ContourInfo>();
    cls<PartnerUsingCountsResults>();
    cls<PartnerUsingCountBaseClass>();
    cls<OutgoingInvoiceCount>();
    cls<IncomingInvoiceCount>();
    cls<EarchiveInvoiceCount>();
    cls<OutgoingDespatchAdviceCount>();
    cls<IncomingDespatchAdviceCount>();
    cls<ProducersSevoucherCount>();
    cls<ProducersReceiptCount>();
    // These members carry a trailing underscore in C++, while the service's names have none; the
    // mapping gives the runtime the name to use in the XML.
    r.registerMemberName(InvoiceOption::staticType(), "index_", "index");
    r.registerMemberName(EInvoiceCustomerResult::staticType(), "Type_", "Type");
    r.registerMemberName(EInvoiceCustomerResult::staticType(), "Name_", "Name");

    {
        // Filled in by hand because arr reads T::staticType() and marks the items as records,
        // which does not suit plain strings.
        soap::ArrayEntry s;
        s.name = qn("ArrayOfString");
        s.itemType = Type::String;
        s.nsRole = role;
        s.xmlName = "string";
        r.registerArray(s);
    }
    arr<InvoiceStateResult>("ArrayOfInvoiceStateResult", "InvoiceStateResult");
    arr<InvoiceOption>("ArrayOfInvoiceOption", "InvoiceOption");
    arr<EnvelopeStateResult>("ArrayOfEnvelopeStateResult", "EnvelopeStateResult");
    arr<EInvoiceCustomerResult>("ArrayOfEInvoiceCustomerResult", "EInvoiceCustomerResult");
    arr<InvoiceInfoResult>("ArrayOfInvoiceInfoResult", "InvoiceInfoResult");
    arr<EArchiveReportResult>("ArrayOfEArchiveReportResult", "EArchiveReportResult");
    arr<InvoiceSummary>("ArrayOfInvoiceSummary", "InvoiceSummary");
    arr<InvoiceCountWithDate>("ArrayOfInvoiceCountWithDate", "InvoiceCountWithDate");
    arr<InvoiceIDRecordResult>("ArrayOfInvoiceIDRecordResult", "InvoiceIDRecordResult");
    // The array name has a capital E, the item name keeps the small e of its class; both are
    // passed on as written.
    arr<eArchiveReconciliationInvoices>("ArrayOfEArchiveReconciliationInvoices", "eArchiveReconciliationInvoices");
    arr<InvoiceInfoQuery>("ArrayOfInvoiceInfoQuery", "InvoiceInfoQuery");
    arr<InvoiceInfoList>("ArrayOfInvoiceInfoList", "InvoiceInfoList");
    arr<OutSiderMailMessageAttach>("ArrayOfOutSiderMailMessageAttach", "OutSiderMailMessageAttach");
    arr<ContourInfo>("ArrayOfContourInfo", "ContourInfo");
    arr<OutgoingInvoiceCount>("ArrayOfOutgoingInvoiceCount", "OutgoingInvoiceCount");
    arr<IncomingInvoiceCount>("ArrayOfIncomingInvoiceCount", "IncomingInvoiceCount");
    arr<EarchiveInvoiceCount>("ArrayOfEarchiveInvoiceCount", "EarchiveInvoiceCount");
    arr<OutgoingDespatchAdviceCount>("ArrayOfOutgoingDespatchAdviceCount", "OutgoingDespatchAdviceCount");
    arr<IncomingDespatchAdviceCount>("ArrayOfIncomingDespatchAdviceCount", "IncomingDespatchAdviceCount");
    arr<ProducersSevoucherCount>("ArrayOfProducersSevoucherCount", "ProducersSevoucherCount");
    arr<ProducersReceiptCount>("ArrayOfProducersReceiptCount", "ProducersReceiptCount");

    // The port gets the same version and action pattern as dtp::WrappedPort gives. The action is
    // the namespace followed directly by the operation's name, with nothing put between them, so
    // any separator has to be the end of the namespace itself.
    soap::Port p;
    p.name = QString::fromLatin1(kPortName);
    p.nsRole = role;
    p.version = soap::Version::Soap12;
    p.actionPattern = QStringLiteral("%namespace%%operationName%");
    using dtp::WrappedOperation;
    // A ParamSpec given by name alone is a string, so the ticket and the codes below need no type.
    const ParamSpec T{"Ticket"};
    // Shared by the send operations, which list the file type before the data. Type::Enum says
    // only that an enumeration comes; which one is decided by the method that makes the text.
    const ParamSpec bytes{"InvoiceRawData", Type::Bytes}, file{"FileType", Type::Enum};
    auto& ops = p.operations;
    // No answer type is given, so the result is a plain text: the ticket that most other
    // operations take as their first argument.
    ops.push_back(WrappedOperation("GetFormsAuthenticationTicket", {{"CorporateCode"}, {"LoginName"}, {"Password"}}));
    // The order in the braces is the order in which the method must pass its arguments, as they
    // carry no names of their own.
    ops.push_back(WrappedOperation("SendInvoiceData",
                                   {T, file, bytes, {"CorporateCode"}, {"MapCode"}, {"ReceiverPostboxName"}},
                                   &EnvelopeStateResult::staticType()));
    ops.push_back(WrappedOperation("SendInvoiceDataWithTemplateCode",
                                   {T, file, bytes, {"CorporateCode"}, {"MapCode"}, {"ReceiverPostboxName"}, {"TemplateCode"}},
                                   &EnvelopeStateResult::staticType()));
    ops.push_back(WrappedOperation("SendEArchiveData", {T, file, bytes, {"CorporateCode"}, {"MapCode"}},
                                   &EArchiveStateResult::staticType()));
    ops.push_back(WrappedOperation("SendEArchiveDataWithTemplateCode",
                                   {T, file, bytes, {"CorporateCode"}, {"MapCode"}, {"TemplateCode"}},
                                   &EArchiveStateResult::staticType()));
    // Takes one UUID and answers with one record; the next operation gives the same record for a
    // reconciliation id.
    ops.push_back(WrappedOperation("CheckInvoiceState", {T, {"UUID"}}, &InvoiceStateResult::staticType()));
    ops.push_back(WrappedOperation("CheckInvoiceStateWithReconciliationID", {T, {"ReconciliationId"}},
                                   &InvoiceStateResult::staticType()));
    ops.push_back(WrappedOperation("CheckEArchiveInvoiceState", {T, {"InvoiceNumber"}, {"InvoiceNumberType"}},
                                   &EArchiveInvoiceStateResult::staticType()));
    ops.push_back(WrappedOperation("CheckCustomerTaxId", {T, {"TaxIdOrPersonalId"}}, &EInvoiceCustomerListResult::staticType()));
    ops.push_back(WrappedOperation("GetTaxIdListbyDate", {T, {"StartDate", Type::DateTime}},
                                   &EInvoiceCustomerListResult::staticType()));
    // The dates are declared as DateTime here, while the method hands them over as text already
    // formatted by dateText.
    ops.push_back(WrappedOperation("GetEInvoiceReceiverListUpdates",
                                   {T, {"StartDate", Type::DateTime}, {"EndDate", Type::DateTime}},
                                   &EInvoiceCustomerListUpdateResult::staticType()));
    ops.push_back(WrappedOperation("GetAvailableInvoices", {T, {"CorporateCode"}}, &InvoicePackResult::staticType()));
    ops.push_back(WrappedOperation("GetAvailableInvoicesByDate",
                                   {T, {"CorporateCode"}, {"StartDate", Type::DateTime}, {"EndDate", Type::DateTime}},
                                   &InvoicePackResult::staticType()));
    // Four operations of one shape, registered in a loop; their methods differ in the operation
    // name alone.
    for (const char* n : {"GetInvoice", "GetInvoiceWithOutFlag", "GetInvoicePDF", "GetInvoiceXML"})
        ops.push_back(WrappedOperation(n, {T, {"UUID"}}, &InvoiceInfoResult::staticType()));
    // FileType is a string in this operation, not the File_ enumeration of the send operations, so
    // its text goes out as the caller wrote it.
    ops.push_back(WrappedOperation("GetEArchiveInvoice", {T, {"Value"}, {"ValueType"}, {"FileType"}},
                                   &InvoiceInfoResult::staticType()));
    ops.push_back(WrappedOperation("AcceptInvoice", {T, {"UUID"}}, &ResponseResult::staticType()));
    ops.push_back(WrappedOperation("RejectInvoice", {T, {"UUID"}, {"Description"}}, &ResponseResult::staticType()));
    // The content comes before its type here, the reverse of the send operations, and a code and a
    // direction follow.
    ops.push_back(WrappedOperation("ProcessDataWithCode",
                                   {T, {"fileContent", Type::Bytes}, {"fileType", Type::Enum}, {"code"}, {"direction", Type::Enum}},
                                   &DBJobProcessResult::staticType()));
    ops.push_back(WrappedOperation("GetFormsAuthenticationTicketPW", {{"ErpCode"}, {"LoginName"}, {"Password"}}));
    // Takes no ticket. Like the operation above it has no answer type, because its method reads
    // the result as an XML node through Call.
    ops.push_back(WrappedOperation("LogServerStatus",
                                   {{"accessDate", Type::DateTime}, {"corpCode"}, {"message_"}, {"messageDescriptor"}}));
// DTP_TICKET_OPERATIONS lists the operations whose one declared parameter is the ticket. The same
// list produces their methods further down, so adding a name there both registers the operation
// and defines its method.
#define DTP_OPERATION(Name) ops.push_back(WrappedOperation(#Name, {T}));
    DTP_TICKET_OPERATIONS(DTP_OPERATION)
#undef DTP_OPERATION
    r.registerPort(p);
}

// Arguments are passed as texts; these helpers make them with the runtime's own formatting, so
// dates, bytes and enumerations have one form in all calls.
QString dateText(const QDateTime& v) { return soap::toText(v); }
QString bytesText(const QByteArray& v) { return soap::toText(v); }
template <class E>
QString enumText(E v) {
    // The slot identifies the enumeration registered for E, and the integer picks the text within
    // it; doRegister must therefore have run before the first call.
    return soap::enumText(soap::enumSlot<E>(), int(v));
}

} // namespace

// May be called as often as wanted and from several threads: callers arriving during the first
// pass wait for it to end. If doRegister throws, the flag stays unset and the next call runs it
// again from the start.
void Register() {
    static std::once_flag once;
    std::call_once(once, doRegister);
}

// A lent client comes with a null owned pointer and must outlive the port; a client made for the
// port is passed both as the reference and as the owner.
IntegrationServiceSoap::IntegrationServiceSoap(soap::Client& rio, std::unique_ptr<soap::Client> owned)
    : PortBase(rio, std::move(owned)) {
    // Covers a port built directly, without GetIntegrationServiceSoap; after the first time it
    // costs only the check of the flag.
    Register();
}

// Returns the ticket text, or an empty string when the answer has no result; the caller keeps the
// ticket and passes it to the later calls.
QString IntegrationServiceSoap::GetFormsAuthenticationTicket(const QString& CorporateCode, const QString& LoginName,
                                                             const QString& Password) {
    return Text(QStringLiteral("GetFormsAuthenticationTicket"), {CorporateCode, LoginName, Password});
}

// The caller owns the returned object. As with the other typed methods, null means the answer held
// no result object, so test it before use.
std::unique_ptr<EnvelopeStateResult> IntegrationServiceSoap::SendInvoiceData(const QString& Ticket, File_ FileType,
                                                                             const QByteArray& InvoiceRawData,
                                                                             const QString& CorporateCode, const QString& MapCode,
                                                                             const QString& ReceiverPostboxName) {
    // Six arguments for the six registered parameters. Swapping two strings here would still
    // compile and would send each value under the other's name.
    return Typed<EnvelopeStateResult>(QStringLiteral("SendInvoiceData"), {Ticket, enumText(FileType), bytesText(InvoiceRawData),
                                                                          CorporateCode, MapCode, ReceiverPostboxName});
}

// The same call as SendInvoiceData with the template code as a seventh argument, placed last as in
// the registration.
std::unique_ptr<EnvelopeStateResult> IntegrationServiceSoap::SendInvoiceDataWithTemplateCode(
    const QString& Ticket, File_ FileType, const QByteArray& InvoiceRawData, const QString& CorporateCode,
    const QString& MapCode, const QString& ReceiverPostboxName, const QString& TemplateCode) {
    return Typed<EnvelopeStateResult>(QStringLiteral("SendInvoiceDataWithTemplateCode"),
                                      {Ticket, enumText(FileType), bytesText(InvoiceRawData), CorporateCode, MapCode,
                                       ReceiverPostboxName, TemplateCode});
}

// Differs from SendInvoiceData in having no receiver postbox and in answering with an
// EArchiveStateResult.
std::unique_ptr<EArchiveStateResult> IntegrationServiceSoap::SendEArchiveData(const QString& Ticket, File_ FileType,
                                                                              const QByteArray& InvoiceRawData,
                                                                              const QString& CorporateCode,
                                                                              const QString& MapCode) {
    return Typed<EArchiveStateResult>(QStringLiteral("SendEArchiveData"),
                                      {Ticket, enumText(FileType), bytesText(InvoiceRawData), CorporateCode, MapCode});
}

// The template code follows the map code directly, since there is no receiver postbox between them
// as in the invoice call.
std::unique_ptr<EArchiveStateResult> IntegrationServiceSoap::SendEArchiveDataWithTemplateCode(
    const QString& Ticket, File_ FileType, const QByteArray& InvoiceRawData, const QString& CorporateCode,
    const QString& MapCode, const QString& TemplateCode) {
    return Typed<EArchiveStateResult>(QStringLiteral("SendEArchiveDataWithTemplateCode"),
                                      {Ticket, enumText(FileType), bytesText(InvoiceRawData), CorporateCode, MapCode, TemplateCode});
}

std::unique_ptr<InvoiceStateResult> IntegrationServiceSoap::CheckInvoiceState(const QString& Ticket, const QString& UUID) {
    return Typed<InvoiceStateResult>(QStringLiteral("CheckInvoiceState"), {Ticket, UUID});
}

// Looks up by reconciliation id instead of UUID but returns the same class as CheckInvoiceState,
// so callers can handle both answers alike.
std::unique_ptr<InvoiceStateResult> IntegrationServiceSoap::CheckInvoiceStateWithReconciliationID(
    const QString& Ticket, const QString& ReconciliationId) {
    return Typed<InvoiceStateResult>(QStringLiteral("CheckInvoiceStateWithReconciliationID"), {Ticket, ReconciliationId});
}

// InvoiceNumberType goes out as free text; no enumeration is registered for it and no value is
// checked here.
std::unique_ptr<EArchiveInvoiceStateResult> IntegrationServiceSoap::CheckEArchiveInvoiceState(const QString& Ticket,
                                                                                              const QString& InvoiceNumber,
                                                                                              const QString& InvoiceNumberType) {
    return Typed<EArchiveInvoiceStateResult>(QStringLiteral("CheckEArchiveInvoiceState"),
                                             {Ticket, InvoiceNumber, InvoiceNumberType});
}

// One id goes in, but the answer is the list class, the same as for GetTaxIdListbyDate.
std::unique_ptr<EInvoiceCustomerListResult> IntegrationServiceSoap::CheckCustomerTaxId(const QString& Ticket,
                                                                                       const QString& TaxIdOrPersonalId) {
    return Typed<EInvoiceCustomerListResult>(QStringLiteral("CheckCustomerTaxId"), {Ticket, TaxIdOrPersonalId});
}

// Takes a start date alone; for a range with an end date there is GetEInvoiceReceiverListUpdates,
// whose answer is another class.
std::unique_ptr<EInvoiceCustomerListResult> IntegrationServiceSoap::GetTaxIdListbyDate(const QString& Ticket,
                                                                                       const QDateTime& StartDate) {
    return Typed<EInvoiceCustomerListResult>(QStringLiteral("GetTaxIdListbyDate"), {Ticket, dateText(StartDate)});
}

// Both dates are sent as given; their order is not checked here.
std::unique_ptr<EInvoiceCustomerListUpdateResult> IntegrationServiceSoap::GetEInvoiceReceiverListUpdates(
    const QString& Ticket, const QDateTime& StartDate, const QDateTime& EndDate) {
    return Typed<EInvoiceCustomerListUpdateResult>(QStringLiteral("GetEInvoiceReceiverListUpdates"),
                                                   {Ticket, dateText(StartDate), dateText(EndDate)});
}

std::unique_ptr<InvoicePackResult> IntegrationServiceSoap::GetAvailableInvoices(const QString& Ticket,
                                                                                const QString& CorporateCode) {
    return Typed<InvoicePackResult>(QStringLiteral("GetAvailableInvoices"), {Ticket, CorporateCode});
}

// The dates follow the corporate code, and the answer has the same class as that of
// GetAvailableInvoices, so the two can share their reading code.
std::unique_ptr<InvoicePackResult> IntegrationServiceSoap::GetAvailableInvoicesByDate(const QString& Ticket,
                                                                                      const QString& CorporateCode,
                                                                                      const QDateTime& StartDate,
                                                                                      const QDateTime& EndDate) {
    return Typed<InvoicePackResult>(QStringLiteral("GetAvailableInvoicesByDate"),
                                    {Ticket, CorporateCode, dateText(StartDate), dateText(EndDate)});
}

// This method and the three after it return the same class for a ticket and a UUID. Keep the
// operation text equal to the registered name, because it alone decides which operation runs.
std::unique_ptr<InvoiceInfoResult> IntegrationServiceSoap::GetInvoice(const QString& Ticket, const QString& UUID) {
    return Typed<InvoiceInfoResult>(QStringLiteral("GetInvoice"), {Ticket, UUID});
}

std::unique_ptr<InvoiceInfoResult> IntegrationServiceSoap::GetInvoiceWithOutFlag(const QString& Ticket, const QString& UUID) {
    return Typed<InvoiceInfoResult>(QStringLiteral("GetInvoiceWithOutFlag"), {Ticket, UUID});
}

std::unique_ptr<InvoiceInfoResult> IntegrationServiceSoap::GetInvoicePDF(const QString& Ticket, const QString& UUID) {
    return Typed<InvoiceInfoResult>(QStringLiteral("GetInvoicePDF"), {Ticket, UUID});
}

std::unique_ptr<InvoiceInfoResult> IntegrationServiceSoap::GetInvoiceXML(const QString& Ticket, const QString& UUID) {
    return Typed<InvoiceInfoResult>(QStringLiteral("GetInvoiceXML"), {Ticket, UUID});
}

// Value is sent together with ValueType, both as plain strings, in the registered order of value,
// value type and file type.
std::unique_ptr<InvoiceInfoResult> IntegrationServiceSoap::GetEArchiveInvoice(const QString& Ticket, const QString& Value,
                                                                              const QString& ValueType,
                                                                              const QString& FileType) {
    return Typed<InvoiceInfoResult>(QStringLiteral("GetEArchiveInvoice"), {Ticket, Value, ValueType, FileType});
}

std::unique_ptr<ResponseResult> IntegrationServiceSoap::AcceptInvoice(const QString& Ticket, const QString& UUID) {
    return Typed<ResponseResult>(QStringLiteral("AcceptInvoice"), {Ticket, UUID});
}

// Unlike AcceptInvoice it also carries a description, sent as given even when empty.
std::unique_ptr<ResponseResult> IntegrationServiceSoap::RejectInvoice(const QString& Ticket, const QString& UUID,
                                                                      const QString& Description) {
    return Typed<ResponseResult>(QStringLiteral("RejectInvoice"), {Ticket, UUID, Description});
}

// fileType is a UUIDFileType and direction a Direction; enumText picks the registered texts by the
// argument's type, so changing a type here changes the set of texts used.
std::unique_ptr<DBJobProcessResult> IntegrationServiceSoap::ProcessDataWithCode(const QString& Ticket,
                                                                                const QByteArray& fileContent,
                                                                                UUIDFileType fileType, const QString& code,
                                                                                Direction direction) {
    return Typed<DBJobProcessResult>(QStringLiteral("ProcessDataWithCode"),
                                     {Ticket, bytesText(fileContent), enumText(fileType), code, enumText(direction)});
}

// More follows the three arguments as further children in the given order. A name that is not an
// XML name throws before the request is made, and the result node is null when the answer has no
// matching element.
dtp::NodeAnswer IntegrationServiceSoap::GetFormsAuthenticationTicketPW(const QString& ErpCode, const QString& LoginName,
                                                                       const QString& Password, const dtp::NamedValues& More) {
    return Call(QStringLiteral("GetFormsAuthenticationTicketPW"), {ErpCode, LoginName, Password}, More);
}

// The date becomes text first, like in the typed calls; the named values then go after the four
// fixed arguments.
dtp::NodeAnswer IntegrationServiceSoap::LogServerStatus(const QDateTime& accessDate, const QString& corpCode,
                                                        const QString& message_, const QString& messageDescriptor,
                                                        const dtp::NamedValues& More) {
    return Call(QStringLiteral("LogServerStatus"), {dateText(accessDate), corpCode, message_, messageDescriptor}, More);
}

// Makes one method per listed name, with the ticket as the fixed argument and whatever else the
// operation needs in More. The stringized name is the operation name, so it equals the one
// registered from the same list.
#define DTP_DEFINE(Name)                                                                                 \
    dtp::NodeAnswer IntegrationServiceSoap::Name(const QString& Ticket, const dtp::NamedValues& More) { \
        return Call(QStringLiteral(#Name), {Ticket}, More);                                             \
    }
DTP_TICKET_OPERATIONS(DTP_DEFINE)
#undef DTP_DEFINE

std::unique_ptr<IntegrationServiceSoap> GetIntegrationServiceSoap(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    // Comes first because NewHTTPRIO below is given the name of the port that doRegister
    // registers.
    Register();
    QString addr = Addr.trimmed();
    // An address passed in wins. A blank one is replaced by the WSDL_efatura setting when a WSDL
    // is wanted, otherwise by the configured endpoint with the default path.
    if (addr.isEmpty())
        addr = UseWSDL ? dtp::Setting(QStringLiteral("WSDL_efatura")).trimmed()
                       : EndpointAddress(IT_DTP, ST_EFatura, QString::fromLatin1(kDefaultPath));
    std::unique_ptr<soap::Client> made;
    // A client from the caller is used but not owned, and made stays null. The namespace is set
    // before the address is checked, so a lent client may keep the new namespace after a call that
    // throws.
    if (!HTTPRIO) {
        made = NewHTTPRIO(QString::fromLatin1(kPortName));
        HTTPRIO = made.get();
    }
    // a client made here goes with the port, or now when no port comes
    dtp::ApplyNamespace(*HTTPRIO, QString::fromLatin1(kNamespaceRole));
    if (UseWSDL) {
        const QUrl u(addr);
        const QString scheme = u.scheme().toLower();
        // A web address goes through the address check, anything else must be an existing file,
        // given as a file URL or a plain path. "C:/x.wsdl" parses with the scheme "c" and is not a
        // local file URL, so the path itself is tested.
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) soap::checkAddress(addr);
        else if (addr.isEmpty() || !QFileInfo::exists(u.isLocalFile() ? u.toLocalFile() : addr))
            throw soap::Error(QStringLiteral("Servis tanımı okunamadı: ") + addr);
        // The last two names pick the service and its port inside the WSDL; the port is the SOAP
        // 1.2 one, in line with the version registered above.
        HTTPRIO->setWsdl(addr, QStringLiteral("IntegrationService"), QStringLiteral("IntegrationServiceSoap12"));
    } else {
        // The check returns nothing to look at, so a refusal has to come as an exception, and then
        // setUrl is not reached.
        soap::checkAddress(addr);
        HTTPRIO->setUrl(addr);
    }
    // Moving made passes on the ownership but does not move the client, so the reference taken
    // from HTTPRIO stays valid inside the port.
    return std::make_unique<IntegrationServiceSoap>(*HTTPRIO, std::move(made));
}

} // namespace EFaturaServis_DTP
