#pragma once
// The DTP integration service: its enumerations, message classes and arrays,
// the port IntegrationServiceSoap (SOAP 1.2, document style, every element
// qualified in the service namespace, the action the namespace followed by
// the operation's name) and its factory. Register() binds them to the SOAP
// runtime once; the port and the factory call it themselves.
#include "edocument/integrators/dtp/DtpPort.h"
#include "platform/soap/Types.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace EFaturaServis_DTP {

// The namespace role (setting NS_Servis of [DTP]) and the registry's key of the port.
inline constexpr const char* kNamespaceRole = "DTP.Servis";
inline constexpr const char* kPortName = "EFaturaServis_DTP.IntegrationServiceSoap";
inline constexpr const char* kDefaultPath = "/IntegrationService.asmx";

enum class Result { Successful, Error };
enum class Direction {
    Incoming, Outgoing, AllDirection, EArchive, EDefter, ETicket, Despatch, ReceiptAdvice, DespatchOutgoingForMailSender,
    DespatchIncomingForMailSender, ReceiptAdviceOutgoingForMailSender, ReceiptAdviceIncomingForMailSender, Receipt,
    ReceiptReport, SeVoucher, SeVoucherReport
};
enum class File_ { Text, Xml, UBL, Excel, Pdf, NewExcel, Edi, Envelope, RenaultUserList, RenaultStatus, idocStatus, ublAttachPdf };
enum class UUIDFileType { TXT, CSV, XLS, XLSX, XML };
enum class EnvelopeDownloadDocumentType { Undefined, Envelope, OutgoingInvoice, IncomingInvoice };
enum class EArchiveReportStatusListType { SucceedReports, AllReports };
enum class ProductName {
    NONE, EFATURA, EARSIV, EDEFTER, EIRSALIYE, ORTAK, EMUSTAHSIL, ESERBESTMESLEK, EFATURA_GIDEN, EFATURA_GELEN,
    EIRSALIYE_GIDEN, EIRSALIYE_GELEN
};

using soap::Opt;
template <class T>
using Array = std::vector<std::unique_ptr<T>>;

struct InvoiceStateResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, UUID, InvoiceId, StatusDescription;
    int StatusCode = 0;
    int ErrorCode = 0;
    Opt<QString> ReferenceNo;
    SOAP_TYPE(InvoiceStateResult, soap::Remotable, soap::m(&InvoiceStateResult::ServiceResult, "ServiceResult"),
              soap::m(&InvoiceStateResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&InvoiceStateResult::UUID, "UUID"), soap::m(&InvoiceStateResult::InvoiceId, "InvoiceId"),
              soap::m(&InvoiceStateResult::StatusDescription, "StatusDescription"),
              soap::m(&InvoiceStateResult::StatusCode, "StatusCode"), soap::m(&InvoiceStateResult::ErrorCode, "ErrorCode"),
              soap::m(&InvoiceStateResult::ReferenceNo, "ReferenceNo"))
};

struct EnvelopeStateResult : soap::Remotable {
    Array<InvoiceStateResult> Invoices;
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, InstanceIdentifier, Source;
    int ErrorCode = 0;
    SOAP_TYPE(EnvelopeStateResult, soap::Remotable,
              soap::m(&EnvelopeStateResult::Invoices, "Invoices", soap::Wrapped, "InvoiceStateResult"),
              soap::m(&EnvelopeStateResult::ServiceResult, "ServiceResult"),
              soap::m(&EnvelopeStateResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&EnvelopeStateResult::InstanceIdentifier, "InstanceIdentifier"),
              soap::m(&EnvelopeStateResult::Source, "Source"), soap::m(&EnvelopeStateResult::ErrorCode, "ErrorCode"))
};

struct EArchiveStateResult : soap::Remotable {
    Array<InvoiceStateResult> Invoices;
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, InstanceIdentifier, Source;
    int ErrorCode = 0;
    int invoiceCount = 0;
    SOAP_TYPE(EArchiveStateResult, soap::Remotable,
              soap::m(&EArchiveStateResult::Invoices, "Invoices", soap::Wrapped, "InvoiceStateResult"),
              soap::m(&EArchiveStateResult::ServiceResult, "ServiceResult"),
              soap::m(&EArchiveStateResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&EArchiveStateResult::InstanceIdentifier, "InstanceIdentifier"),
              soap::m(&EArchiveStateResult::Source, "Source"), soap::m(&EArchiveStateResult::ErrorCode, "ErrorCode"),
              soap::m(&EArchiveStateResult::invoiceCount, "invoiceCount"))
};

struct EArchiveInvoiceStateResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, UUID, InvoiceId, InvoiceStatusDescription;
    int InvoiceStatusCode = 0;
    bool HasCancelInvoice = false;
    int CancelStatusCode = 0;
    Opt<QString> CancelStatusDescription;
    Opt<QDateTime> CancelDate;
    int ErrorCode = 0;
    SOAP_TYPE(EArchiveInvoiceStateResult, soap::Remotable,
              soap::m(&EArchiveInvoiceStateResult::ServiceResult, "ServiceResult"),
              soap::m(&EArchiveInvoiceStateResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&EArchiveInvoiceStateResult::UUID, "UUID"), soap::m(&EArchiveInvoiceStateResult::InvoiceId, "InvoiceId"),
              soap::m(&EArchiveInvoiceStateResult::InvoiceStatusDescription, "InvoiceStatusDescription"),
              soap::m(&EArchiveInvoiceStateResult::InvoiceStatusCode, "InvoiceStatusCode"),
              soap::m(&EArchiveInvoiceStateResult::HasCancelInvoice, "HasCancelInvoice"),
              soap::m(&EArchiveInvoiceStateResult::CancelStatusCode, "CancelStatusCode"),
              soap::m(&EArchiveInvoiceStateResult::CancelStatusDescription, "CancelStatusDescription"),
              soap::m(&EArchiveInvoiceStateResult::CancelDate, "CancelDate"),
              soap::m(&EArchiveInvoiceStateResult::ErrorCode, "ErrorCode"))
};

struct InvoiceOption : soap::Remotable {
    int index_ = 0;
    Opt<QString> Key, Value;
    SOAP_TYPE(InvoiceOption, soap::Remotable, soap::m(&InvoiceOption::index_, "index_"), soap::m(&InvoiceOption::Key, "Key"),
              soap::m(&InvoiceOption::Value, "Value"))
};

struct InvoiceInfoResult : soap::Remotable {
    Array<InvoiceOption> Options;
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, UUID, InvoiceId;
    Opt<QByteArray> ReturnValue;
    Opt<QString> StatusDescription;
    int StatusCode = 0;
    int ErrorCode = 0;
    Opt<QString> Invoicetypecode, Sendertaxid, Receivertaxid, Profileid, Payableamount;
    Opt<QDateTime> Issuedate, Issuetime;
    Opt<QString> Partyname, ReceiverPostBoxName, SenderPostBoxName, DocumentCurrency;
    Opt<soap::Decimal> AllowanceTotalAmount, ChargeTotalAmount, TaxTotalAmount;
    Opt<QDateTime> PaymentDueDate;
    Opt<QString> OrderReferenceNo;
    int SendingType = 0;
    int PaymentMeans = 0;
    Opt<QString> ReferenceNo;
    Opt<QDateTime> Createdate;
    Direction Direction_ = Direction::Incoming;
    Opt<QString> BranchNo, BranchName;
    SOAP_TYPE(InvoiceInfoResult, soap::Remotable,
              soap::m(&InvoiceInfoResult::Options, "Options", soap::Wrapped, "InvoiceOption"),
              soap::m(&InvoiceInfoResult::ServiceResult, "ServiceResult"),
              soap::m(&InvoiceInfoResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&InvoiceInfoResult::UUID, "UUID"), soap::m(&InvoiceInfoResult::InvoiceId, "InvoiceId"),
              soap::m(&InvoiceInfoResult::ReturnValue, "ReturnValue"),
              soap::m(&InvoiceInfoResult::StatusDescription, "StatusDescription"),
              soap::m(&InvoiceInfoResult::StatusCode, "StatusCode"), soap::m(&InvoiceInfoResult::ErrorCode, "ErrorCode"),
              soap::m(&InvoiceInfoResult::Invoicetypecode, "Invoicetypecode"),
              soap::m(&InvoiceInfoResult::Sendertaxid, "Sendertaxid"), soap::m(&InvoiceInfoResult::Receivertaxid, "Receivertaxid"),
              soap::m(&InvoiceInfoResult::Profileid, "Profileid"), soap::m(&InvoiceInfoResult::Payableamount, "Payableamount"),
              soap::m(&InvoiceInfoResult::Issuedate, "Issuedate"), soap::m(&InvoiceInfoResult::Issuetime, "Issuetime"),
              soap::m(&InvoiceInfoResult::Partyname, "Partyname"),
              soap::m(&InvoiceInfoResult::ReceiverPostBoxName, "ReceiverPostBoxName"),
              soap::m(&InvoiceInfoResult::SenderPostBoxName, "SenderPostBoxName"),
              soap::m(&InvoiceInfoResult::DocumentCurrency, "DocumentCurrency"),
              soap::m(&InvoiceInfoResult::AllowanceTotalAmount, "AllowanceTotalAmount"),
              soap::m(&InvoiceInfoResult::ChargeTotalAmount, "ChargeTotalAmount"),
              soap::m(&InvoiceInfoResult::TaxTotalAmount, "TaxTotalAmount"),
              soap::m(&InvoiceInfoResult::PaymentDueDate, "PaymentDueDate", soap::Nillable | soap::Required),
              soap::m(&InvoiceInfoResult::OrderReferenceNo, "OrderReferenceNo"),
              soap::m(&InvoiceInfoResult::SendingType, "SendingType"), soap::m(&InvoiceInfoResult::PaymentMeans, "PaymentMeans"),
              soap::m(&InvoiceInfoResult::ReferenceNo, "ReferenceNo"),
              soap::m(&InvoiceInfoResult::Createdate, "Createdate", soap::Nillable | soap::Required),
              soap::m(&InvoiceInfoResult::Direction_, "Direction_"), soap::m(&InvoiceInfoResult::BranchNo, "BranchNo"),
              soap::m(&InvoiceInfoResult::BranchName, "BranchName"))
};

struct InvoicePackResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Array<InvoiceInfoResult> Invoices;
    SOAP_TYPE(InvoicePackResult, soap::Remotable, soap::m(&InvoicePackResult::ServiceResult, "ServiceResult"),
              soap::m(&InvoicePackResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&InvoicePackResult::ErrorCode, "ErrorCode"),
              soap::m(&InvoicePackResult::Invoices, "Invoices", soap::Wrapped, "InvoiceInfoResult"))
};

struct EInvoiceCustomerResult : soap::Remotable {
    Opt<QString> TaxIdOrPersonalId, Alias, Type_, Name_;
    Opt<QDateTime> RegisterTime;
    bool IsExist = false;
    Opt<QDateTime> AliasCreateDate, FirstCreationTime;
    SOAP_TYPE(EInvoiceCustomerResult, soap::Remotable,
              soap::m(&EInvoiceCustomerResult::TaxIdOrPersonalId, "TaxIdOrPersonalId"),
              soap::m(&EInvoiceCustomerResult::Alias, "Alias"), soap::m(&EInvoiceCustomerResult::Type_, "Type_"),
              soap::m(&EInvoiceCustomerResult::Name_, "Name_"), soap::m(&EInvoiceCustomerResult::RegisterTime, "RegisterTime"),
              soap::m(&EInvoiceCustomerResult::IsExist, "IsExist"),
              soap::m(&EInvoiceCustomerResult::AliasCreateDate, "AliasCreateDate"),
              soap::m(&EInvoiceCustomerResult::FirstCreationTime, "FirstCreationTime"))
};

struct EInvoiceCustomerListResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Array<EInvoiceCustomerResult> CustomerInfoList;
    Opt<QByteArray> CSVFile;
    SOAP_TYPE(EInvoiceCustomerListResult, soap::Remotable, soap::m(&EInvoiceCustomerListResult::ServiceResult, "ServiceResult"),
              soap::m(&EInvoiceCustomerListResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&EInvoiceCustomerListResult::ErrorCode, "ErrorCode"),
              soap::m(&EInvoiceCustomerListResult::CustomerInfoList, "CustomerInfoList", soap::Wrapped, "EInvoiceCustomerResult"),
              soap::m(&EInvoiceCustomerListResult::CSVFile, "CSVFile"))
};

struct EInvoiceCustomerListUpdateResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Array<EInvoiceCustomerResult> DeletedList, InsertedList;
    SOAP_TYPE(EInvoiceCustomerListUpdateResult, soap::Remotable,
              soap::m(&EInvoiceCustomerListUpdateResult::ServiceResult, "ServiceResult"),
              soap::m(&EInvoiceCustomerListUpdateResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&EInvoiceCustomerListUpdateResult::ErrorCode, "ErrorCode"),
              soap::m(&EInvoiceCustomerListUpdateResult::DeletedList, "DeletedList", soap::Wrapped, "EInvoiceCustomerResult"),
              soap::m(&EInvoiceCustomerListUpdateResult::InsertedList, "InsertedList", soap::Wrapped, "EInvoiceCustomerResult"))
};

struct ResponseResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    bool AcceptOrRejectInvoice = false;
    int ErrorCode = 0;
    SOAP_TYPE(ResponseResult, soap::Remotable, soap::m(&ResponseResult::ServiceResult, "ServiceResult"),
              soap::m(&ResponseResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&ResponseResult::AcceptOrRejectInvoice, "AcceptOrRejectInvoice"),
              soap::m(&ResponseResult::ErrorCode, "ErrorCode"))
};

struct InvoiceIDRecordResult : soap::Remotable {
    Opt<QString> InvoiceId, SenderTaxId, Result_;
    SOAP_TYPE(InvoiceIDRecordResult, soap::Remotable, soap::m(&InvoiceIDRecordResult::InvoiceId, "InvoiceId"),
              soap::m(&InvoiceIDRecordResult::SenderTaxId, "SenderTaxId"), soap::m(&InvoiceIDRecordResult::Result_, "Result_"))
};

struct DBJobProcessResult : soap::Remotable {
    Direction Direction_ = Direction::Incoming;
    int ReceivedRecordCount = 0;
    int ProcessedCount = 0;
    Opt<QString> JobName;
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Array<InvoiceIDRecordResult> ResultList;
    SOAP_TYPE(DBJobProcessResult, soap::Remotable, soap::m(&DBJobProcessResult::Direction_, "Direction_"),
              soap::m(&DBJobProcessResult::ReceivedRecordCount, "ReceivedRecordCount"),
              soap::m(&DBJobProcessResult::ProcessedCount, "ProcessedCount"), soap::m(&DBJobProcessResult::JobName, "JobName"),
              soap::m(&DBJobProcessResult::ServiceResult, "ServiceResult"),
              soap::m(&DBJobProcessResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&DBJobProcessResult::ErrorCode, "ErrorCode"),
              soap::m(&DBJobProcessResult::ResultList, "ResultList", soap::Wrapped, "InvoiceIDRecordResult"))
};

struct ApplicationResponsePackResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    QList<QString> Invoices;
    SOAP_TYPE(ApplicationResponsePackResult, soap::Remotable,
              soap::m(&ApplicationResponsePackResult::ServiceResult, "ServiceResult"),
              soap::m(&ApplicationResponsePackResult::ServiceResultDescription, "ServiceResultDescription"),
              soap::m(&ApplicationResponsePackResult::ErrorCode, "ErrorCode"),
              soap::m(&ApplicationResponsePackResult::Invoices, "Invoices", soap::Wrapped, "string"))
};

struct EInvoiceCustomerFullListResult : soap::Remotable {
    Opt<QByteArray> CompressedFile;
    SOAP_TYPE(EInvoiceCustomerFullListResult, soap::Remotable,
              soap::m(&EInvoiceCustomerFullListResult::CompressedFile, "CompressedFile"))
};

struct PartnerUsingCountBaseClass : soap::Remotable {
    Opt<QString> vkntckn, CorporateCode;
    int UsingCount = 0;
    SOAP_TYPE(PartnerUsingCountBaseClass, soap::Remotable, soap::m(&PartnerUsingCountBaseClass::vkntckn, "vkntckn"),
              soap::m(&PartnerUsingCountBaseClass::CorporateCode, "CorporateCode"),
              soap::m(&PartnerUsingCountBaseClass::UsingCount, "UsingCount"))
};
struct OutgoingInvoiceCount : PartnerUsingCountBaseClass { SOAP_TYPE(OutgoingInvoiceCount, PartnerUsingCountBaseClass) };
struct IncomingInvoiceCount : PartnerUsingCountBaseClass { SOAP_TYPE(IncomingInvoiceCount, PartnerUsingCountBaseClass) };
struct EarchiveInvoiceCount : PartnerUsingCountBaseClass { SOAP_TYPE(EarchiveInvoiceCount, PartnerUsingCountBaseClass) };
struct OutgoingDespatchAdviceCount : PartnerUsingCountBaseClass {
    SOAP_TYPE(OutgoingDespatchAdviceCount, PartnerUsingCountBaseClass)
};
struct IncomingDespatchAdviceCount : PartnerUsingCountBaseClass {
    SOAP_TYPE(IncomingDespatchAdviceCount, PartnerUsingCountBaseClass)
};
struct ProducersSevoucherCount : PartnerUsingCountBaseClass { SOAP_TYPE(ProducersSevoucherCount, PartnerUsingCountBaseClass) };
struct ProducersReceiptCount : PartnerUsingCountBaseClass { SOAP_TYPE(ProducersReceiptCount, PartnerUsingCountBaseClass) };

// Registered and serialisable; no code of the program fills or reads them,
// so they carry no members of their own.
#define DTP_PLAIN_CLASS(Name) \
    struct Name : soap::Remotable { SOAP_TYPE(Name, soap::Remotable) };
DTP_PLAIN_CLASS(ApplicationResponseResult)
DTP_PLAIN_CLASS(CancelInvoiceNumberResult)
DTP_PLAIN_CLASS(GibStatusResult)
DTP_PLAIN_CLASS(EArchiveReportStateResult)
DTP_PLAIN_CLASS(EArchiveReportResult)
DTP_PLAIN_CLASS(EArchiveReportPackResult)
DTP_PLAIN_CLASS(EnvelopeDownloadResult)
DTP_PLAIN_CLASS(CorporateTemplateResult)
DTP_PLAIN_CLASS(CustomerInfoResult)
DTP_PLAIN_CLASS(InvoiceSummaryResult)
DTP_PLAIN_CLASS(InvoiceSummary)
DTP_PLAIN_CLASS(InvoiceCountResultWithDate)
DTP_PLAIN_CLASS(InvoiceCountWithDate)
DTP_PLAIN_CLASS(ServerStatusResult)
DTP_PLAIN_CLASS(GetHashOfInvoiceResult)
DTP_PLAIN_CLASS(SendEMailResult)
DTP_PLAIN_CLASS(OutsiderMailMessage)
DTP_PLAIN_CLASS(OutSiderMailMessageAttach)
DTP_PLAIN_CLASS(OutSidersEMailResult)
DTP_PLAIN_CLASS(InvoiceIdResult)
DTP_PLAIN_CLASS(eArchiveReconciliationInvoices)
DTP_PLAIN_CLASS(eArchiveReconciliationPackResult)
DTP_PLAIN_CLASS(GTBRefAndRegNoResult)
DTP_PLAIN_CLASS(InvoiceInfoQuery)
DTP_PLAIN_CLASS(InvoicesInfoResult)
DTP_PLAIN_CLASS(InvoiceInfoList)
DTP_PLAIN_CLASS(ContourInfoListResult)
DTP_PLAIN_CLASS(ContourInfo)
DTP_PLAIN_CLASS(PartnerUsingCountsResults)
#undef DTP_PLAIN_CLASS

// The operations without typed parameters beyond those named: Ticket first,
// then the caller's named values.
#define DTP_TICKET_OPERATIONS(X)                                                                                          \
    X(ReSendInvoiceData) X(SendBase64StringInvoice) X(SendBase64StringInvoiceWithTemplateCode) X(SendXmlInvoice)         \
    X(SendUBLInvoice) X(SendCumulativeInvoiceData) X(SendTaxFreeInvoiceData) X(ReSendInvoice)                            \
    X(SendBase64StringEArchiveData) X(SendBase64StringEArchiveDataWithTemplateCode) X(UploadFromArchiveOutgoing)         \
    X(UploadFromArchiveUBLOutgoing) X(UploadFromArchiveEnvelopeOutgoing) X(UploadFromArchiveIncoming)                    \
    X(UploadFromArchiveUBLIncoming) X(UploadFromArchiveEnvelopeIncoming) X(UploadFromArchiveEArchive)                    \
    X(UploadFromArchiveEArchiveReport) X(CancelEArchiveInvoice) X(CancelEArchiveInvoiceStringDate)                       \
    X(CancelEArchiveInvoiceStringDateAndAmount) X(CancelInvoiceNumber) X(CancelInvoice) X(CancelInvoiceDataForTaxFree)   \
    X(DeleteEArchiveInvoice) X(DeleteEArchiveReport) X(GetAvailableApplicationResponses) X(SendApplicationResponse)      \
    X(SendMailQueueAgainResponse) X(RejectInvoiceWithNotify) X(CheckGibStatus) X(GetAvailableInvoiceReturnStatus)        \
    X(CheckEArchiveReportState) X(CheckEnvelopeState) X(UpdateEnvelopeStatusFromGib) X(GetInvoiceByInvoiceID)            \
    X(GetAvailableInvoicesPW) X(GetAvailableCompletedInvoices) X(GetAvailableInvoicesWithDate)                           \
    X(GetIncomingInvoicesByIssueDate) X(GetAvailableSentInvoicesByDate) X(GetAvailableSentInvoicesByIssueDate)           \
    X(GetEArchiveInvoicesByDate) X(GetEArchiveInvoicesWithDate) X(GetEArchiveInvoicesWithIssueDateAndTaxNumber)          \
    X(GetEArchiveInvoicesByReportNo) X(GetEArchiveIncomingInvoice) X(GetIncomingInvoiceBranchInfo) X(GetEnvelope)        \
    X(GetInboundInvoiceByMapCode) X(GetInvoicePW) X(GetInvoiceAllDirection) X(GetInvoicePDFByInvoiceId)                  \
    X(GetInvoicePDFByInvoiceIdWithoutDirection) X(GetInvoiceImage) X(GetInvoiceTemplate) X(GetInvoiceXMLWithOutFlag)     \
    X(GetInvoiceHTML) X(GetHashOfInvoice) X(GetEArchiveReportList) X(GetEArchiveReportListWithPeriod)                    \
    X(GetEArchiveReport) X(GetEInvoiceSenderListUpdates) X(CheckTaxIdListFromExcelFile) X(CheckCustomerTaxIdbyDate)      \
    X(GetEInvoiceCustomerListByDate) X(GetEInvoiceCustomerFullList) X(GetCustomerDifferenceXml)                          \
    X(GetCustomerDifferenceBase64Xml) X(GetInvoiceSummary) X(GetInvoiceSummaryWithDate) X(GetInvoiceCountWithDate)       \
    X(SendInvoiceAsEmail) X(GetNewInvoiceId) X(GetReconciliationEArchiveByDate)                                          \
    X(GetReconciliationEArchiveByDateExtended) X(GetGTBRefAndRegisterNumber) X(OutSidersSendEmail)                       \
    X(PartnerAndCorporateContourInfo) X(CorporateContourInfo) X(UsingCountsForPartner)

// The port. Every call raises what the SOAP runtime raises (a fault, a
// transport error); nothing is added.
class IntegrationServiceSoap : public dtp::PortBase {
public:
    IntegrationServiceSoap(soap::Client& rio, std::unique_ptr<soap::Client> owned);

    QString GetFormsAuthenticationTicket(const QString& CorporateCode, const QString& LoginName, const QString& Password);
    std::unique_ptr<EnvelopeStateResult> SendInvoiceData(const QString& Ticket, File_ FileType, const QByteArray& InvoiceRawData,
                                                         const QString& CorporateCode, const QString& MapCode,
                                                         const QString& ReceiverPostboxName);
    std::unique_ptr<EnvelopeStateResult> SendInvoiceDataWithTemplateCode(const QString& Ticket, File_ FileType,
                                                                         const QByteArray& InvoiceRawData,
                                                                         const QString& CorporateCode, const QString& MapCode,
                                                                         const QString& ReceiverPostboxName,
                                                                         const QString& TemplateCode);
    std::unique_ptr<EArchiveStateResult> SendEArchiveData(const QString& Ticket, File_ FileType, const QByteArray& InvoiceRawData,
                                                          const QString& CorporateCode, const QString& MapCode);
    std::unique_ptr<EArchiveStateResult> SendEArchiveDataWithTemplateCode(const QString& Ticket, File_ FileType,
                                                                          const QByteArray& InvoiceRawData,
                                                                          const QString& CorporateCode, const QString& MapCode,
                                                                          const QString& TemplateCode);
    std::unique_ptr<InvoiceStateResult> CheckInvoiceState(const QString& Ticket, const QString& UUID);
    std::unique_ptr<InvoiceStateResult> CheckInvoiceStateWithReconciliationID(const QString& Ticket,
                                                                              const QString& ReconciliationId);
    std::unique_ptr<EArchiveInvoiceStateResult> CheckEArchiveInvoiceState(const QString& Ticket, const QString& InvoiceNumber,
                                                                          const QString& InvoiceNumberType);
    std::unique_ptr<EInvoiceCustomerListResult> CheckCustomerTaxId(const QString& Ticket, const QString& TaxIdOrPersonalId);
    std::unique_ptr<EInvoiceCustomerListResult> GetTaxIdListbyDate(const QString& Ticket, const QDateTime& StartDate);
    std::unique_ptr<EInvoiceCustomerListUpdateResult> GetEInvoiceReceiverListUpdates(const QString& Ticket,
                                                                                     const QDateTime& StartDate,
                                                                                     const QDateTime& EndDate);
    std::unique_ptr<InvoicePackResult> GetAvailableInvoices(const QString& Ticket, const QString& CorporateCode);
    std::unique_ptr<InvoicePackResult> GetAvailableInvoicesByDate(const QString& Ticket, const QString& CorporateCode,
                                                                  const QDateTime& StartDate, const QDateTime& EndDate);
    std::unique_ptr<InvoiceInfoResult> GetInvoice(const QString& Ticket, const QString& UUID);
    std::unique_ptr<InvoiceInfoResult> GetInvoiceWithOutFlag(const QString& Ticket, const QString& UUID);
    std::unique_ptr<InvoiceInfoResult> GetInvoicePDF(const QString& Ticket, const QString& UUID);
    std::unique_ptr<InvoiceInfoResult> GetInvoiceXML(const QString& Ticket, const QString& UUID);
    std::unique_ptr<InvoiceInfoResult> GetEArchiveInvoice(const QString& Ticket, const QString& Value, const QString& ValueType,
                                                          const QString& FileType);
    std::unique_ptr<ResponseResult> AcceptInvoice(const QString& Ticket, const QString& UUID);
    std::unique_ptr<ResponseResult> RejectInvoice(const QString& Ticket, const QString& UUID, const QString& Description);
    std::unique_ptr<DBJobProcessResult> ProcessDataWithCode(const QString& Ticket, const QByteArray& fileContent,
                                                            UUIDFileType fileType, const QString& code, Direction direction);

    // The operations no adapter calls: their named parameters, then More.
    dtp::NodeAnswer GetFormsAuthenticationTicketPW(const QString& ErpCode, const QString& LoginName, const QString& Password,
                                                   const dtp::NamedValues& More = {});
    dtp::NodeAnswer LogServerStatus(const QDateTime& accessDate, const QString& corpCode, const QString& message_,
                                    const QString& messageDescriptor, const dtp::NamedValues& More = {});
#define DTP_DECLARE(Name) dtp::NodeAnswer Name(const QString& Ticket, const dtp::NamedValues& More = {});
    DTP_TICKET_OPERATIONS(DTP_DECLARE)
#undef DTP_DECLARE
};

// Binds the port, classes, enumerations and arrays to the SOAP runtime; once.
void Register();

// The port: in WSDL mode over the WSDL file named (or WSDL_efatura of [DTP]),
// service "IntegrationService", port "IntegrationServiceSoap12"; else at the
// address (or the service's default address). The client given is lent; one
// made here belongs to the port. Raises the runtime's messages for a missing
// address or namespace and an unsafe address.
std::unique_ptr<IntegrationServiceSoap> GetIntegrationServiceSoap(bool UseWSDL, const QString& Addr = {},
                                                                  soap::Client* HTTPRIO = nullptr);

} // namespace EFaturaServis_DTP
