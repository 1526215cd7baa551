#pragma once
// The SUPER e-producer-receipt service: receipts, their reports and states.
// Registered so that the description is complete; nothing calls it.
#include "platform/soap/Client.h"
#include "platform/soap/Types.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"
#include "edocument/integrators/super/EFaturaServis_SUPER.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace EMustahsilServis_SUPER {

using EFaturaServis_SUPER::FilterDocumentDateType;

enum class EProducersReceiptUuidType { DocumentUuid, ReportUuid };
enum class DocumentReturnStatus { Success, NotExists, ConfigurationError, UnregisteredService, InputValidationFailed, Error };
enum class EProducersReceiptReportStatus { NotCreated, Created, CreateError, Signed, Controlled, Sended, Failed, Completed };
enum class EProducersReceiptStatus { Draft, InSignQueue, SignError, InValidationQueue, ValidationError, WaitingReport, InReportQueue, ReportCreated, ReportCreateError, WaitingCancelReportNotReported, WaitingCancelReport, InCancelReportQueue, CancelReportCreated, CancelReportCreateError, FromArchive };
enum class DocumentOutputType { Ubl, Envelope, Html, Pdf };

struct EProducersReceiptReportDTO : soap::Remotable {
    qint64 Id{};
    soap::Opt<QString> ReportUuid;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    qint64 DocumentCount{};
    soap::Opt<QDateTime> SectionStartDate;
    soap::Opt<QDateTime> SectionEndDate;
    soap::Opt<qint64> SectionNumber;
    soap::Opt<QDateTime> SendAt;
    SOAP_TYPE(EProducersReceiptReportDTO, soap::Remotable,
              soap::m(&EProducersReceiptReportDTO::Id, "Id", soap::Required),
              soap::m(&EProducersReceiptReportDTO::ReportUuid, "ReportUuid", 0),
              soap::m(&EProducersReceiptReportDTO::Status, "Status", 0),
              soap::m(&EProducersReceiptReportDTO::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptReportDTO::StatusDescription, "StatusDescription", 0),
              soap::m(&EProducersReceiptReportDTO::DocumentCount, "DocumentCount", soap::Required),
              soap::m(&EProducersReceiptReportDTO::SectionStartDate, "SectionStartDate", 0),
              soap::m(&EProducersReceiptReportDTO::SectionEndDate, "SectionEndDate", 0),
              soap::m(&EProducersReceiptReportDTO::SectionNumber, "SectionNumber", 0),
              soap::m(&EProducersReceiptReportDTO::SendAt, "SendAt", 0))
};
// One producer receipt.
struct EProducersReceiptDTO : soap::Remotable {
    qint64 Id{};
    soap::Opt<QString> ProducersReceiptUuid;
    soap::Opt<QString> ErpReferenceId;
    soap::Opt<QString> ProfileId;
    soap::Opt<qint64> ProfileIdEnumValue;
    soap::Opt<QString> TypeCode;
    soap::Opt<qint64> TypeCodeEnumValue;
    soap::Opt<QString> DocumentId;
    soap::Opt<QDateTime> CreateAt;
    soap::Opt<QDateTime> IssueDate;
    soap::Opt<QDateTime> IssueTime;
    soap::Opt<QDateTime> ActualDeliveryDate;
    soap::Opt<QString> ReportUuid;
    soap::Opt<soap::Decimal> TotalPaymentAmount;
    soap::Opt<QString> SupplierId;
    soap::Opt<QString> SupplierTitle;
    soap::Opt<QString> CustomerId;
    soap::Opt<QString> CustomerTitle;
    soap::Opt<int> LineCount;
    soap::Opt<QString> StoreType;
    soap::Opt<qint64> StoreTypeEnumValue;
    soap::Opt<QString> StoreLocation;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<qint64> ProducersReceiptErpRawData;
    soap::Opt<qint64> CustomerBranchId;
    soap::Opt<qint64> XsltDocumentId;
    soap::Opt<QString> DocumentSourceType;
    soap::Opt<qint64> DocumentSourceTypeEnumValue;
    soap::Opt<int> IsDocumentSigned;
    soap::Opt<QString> Prefix;
    soap::Opt<QString> DocumentCurrencyCode;
    soap::Opt<qint64> DocumentCurrencyCodeEnumValue;
    soap::Opt<soap::Decimal> DocumentCurrencyRate;
    soap::Opt<soap::Decimal> TaxTotal;
    soap::Opt<soap::Decimal> LineExtensionAmount;
    soap::Opt<soap::Decimal> TaxIncAmount;
    soap::Opt<soap::Decimal> TaxExcAmount;
    soap::Opt<soap::Decimal> AllowanceTotalAmount;
    soap::Opt<soap::Decimal> PayableAmount;
    soap::Opt<QString> EMailAddress;
    soap::Opt<QString> DocumentSendType;
    soap::Opt<qint64> DocumentSendTypeEnumValue;
    soap::Opt<QString> EMailStatus;
    soap::Opt<qint64> EMailStatusEnumValue;
    SOAP_TYPE(EProducersReceiptDTO, soap::Remotable,
              soap::m(&EProducersReceiptDTO::Id, "Id", soap::Required),
              soap::m(&EProducersReceiptDTO::ProducersReceiptUuid, "ProducersReceiptUuid", 0),
              soap::m(&EProducersReceiptDTO::ErpReferenceId, "ErpReferenceId", 0),
              soap::m(&EProducersReceiptDTO::ProfileId, "ProfileId", 0),
              soap::m(&EProducersReceiptDTO::ProfileIdEnumValue, "ProfileIdEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::TypeCode, "TypeCode", 0),
              soap::m(&EProducersReceiptDTO::TypeCodeEnumValue, "TypeCodeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::DocumentId, "DocumentId", 0),
              soap::m(&EProducersReceiptDTO::CreateAt, "CreateAt", 0),
              soap::m(&EProducersReceiptDTO::IssueDate, "IssueDate", 0),
              soap::m(&EProducersReceiptDTO::IssueTime, "IssueTime", 0),
              soap::m(&EProducersReceiptDTO::ActualDeliveryDate, "ActualDeliveryDate", 0),
              soap::m(&EProducersReceiptDTO::ReportUuid, "ReportUuid", 0),
              soap::m(&EProducersReceiptDTO::TotalPaymentAmount, "TotalPaymentAmount", 0),
              soap::m(&EProducersReceiptDTO::SupplierId, "SupplierId", 0),
              soap::m(&EProducersReceiptDTO::SupplierTitle, "SupplierTitle", 0),
              soap::m(&EProducersReceiptDTO::CustomerId, "CustomerId", 0),
              soap::m(&EProducersReceiptDTO::CustomerTitle, "CustomerTitle", 0),
              soap::m(&EProducersReceiptDTO::LineCount, "LineCount", 0),
              soap::m(&EProducersReceiptDTO::StoreType, "StoreType", 0),
              soap::m(&EProducersReceiptDTO::StoreTypeEnumValue, "StoreTypeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::StoreLocation, "StoreLocation", 0),
              soap::m(&EProducersReceiptDTO::Status, "Status", 0),
              soap::m(&EProducersReceiptDTO::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::StatusDescription, "StatusDescription", 0),
              soap::m(&EProducersReceiptDTO::ProducersReceiptErpRawData, "ProducersReceiptErpRawData", 0),
              soap::m(&EProducersReceiptDTO::CustomerBranchId, "CustomerBranchId", 0),
              soap::m(&EProducersReceiptDTO::XsltDocumentId, "XsltDocumentId", 0),
              soap::m(&EProducersReceiptDTO::DocumentSourceType, "DocumentSourceType", 0),
              soap::m(&EProducersReceiptDTO::DocumentSourceTypeEnumValue, "DocumentSourceTypeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::IsDocumentSigned, "IsDocumentSigned", 0),
              soap::m(&EProducersReceiptDTO::Prefix, "Prefix", 0),
              soap::m(&EProducersReceiptDTO::DocumentCurrencyCode, "DocumentCurrencyCode", 0),
              soap::m(&EProducersReceiptDTO::DocumentCurrencyCodeEnumValue, "DocumentCurrencyCodeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::DocumentCurrencyRate, "DocumentCurrencyRate", 0),
              soap::m(&EProducersReceiptDTO::TaxTotal, "TaxTotal", 0),
              soap::m(&EProducersReceiptDTO::LineExtensionAmount, "LineExtensionAmount", 0),
              soap::m(&EProducersReceiptDTO::TaxIncAmount, "TaxIncAmount", 0),
              soap::m(&EProducersReceiptDTO::TaxExcAmount, "TaxExcAmount", 0),
              soap::m(&EProducersReceiptDTO::AllowanceTotalAmount, "AllowanceTotalAmount", 0),
              soap::m(&EProducersReceiptDTO::PayableAmount, "PayableAmount", 0),
              soap::m(&EProducersReceiptDTO::EMailAddress, "EMailAddress", 0),
              soap::m(&EProducersReceiptDTO::DocumentSendType, "DocumentSendType", 0),
              soap::m(&EProducersReceiptDTO::DocumentSendTypeEnumValue, "DocumentSendTypeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::EMailStatus, "EMailStatus", 0),
              soap::m(&EProducersReceiptDTO::EMailStatusEnumValue, "EMailStatusEnumValue", soap::Nillable))
};
struct SendDocumentReqType : soap::Remotable {
    soap::Opt<QString> ErpReferenceId;
    soap::Opt<QString> CustomerBranchCode;
    soap::Opt<QString> MappingCode;
    soap::Opt<QString> DocumentIdPrefix;
    soap::Opt<QString> XsltCode;
    soap::Opt<QByteArray> DocumentData;
    SOAP_TYPE(SendDocumentReqType, soap::Remotable,
              soap::m(&SendDocumentReqType::ErpReferenceId, "ErpReferenceId", 0),
              soap::m(&SendDocumentReqType::CustomerBranchCode, "CustomerBranchCode", 0),
              soap::m(&SendDocumentReqType::MappingCode, "MappingCode", 0),
              soap::m(&SendDocumentReqType::DocumentIdPrefix, "DocumentIdPrefix", 0),
              soap::m(&SendDocumentReqType::XsltCode, "XsltCode", 0),
              soap::m(&SendDocumentReqType::DocumentData, "DocumentData", 0))
};
struct SendDocumentResType : soap::Remotable {
    soap::Opt<QString> DocumentId;
    soap::Opt<QString> DocumentUuid;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> StatusDetails;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(SendDocumentResType, soap::Remotable,
              soap::m(&SendDocumentResType::DocumentId, "DocumentId", 0),
              soap::m(&SendDocumentResType::DocumentUuid, "DocumentUuid", 0),
              soap::m(&SendDocumentResType::Status, "Status", 0),
              soap::m(&SendDocumentResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&SendDocumentResType::StatusDescription, "StatusDescription", 0),
              soap::m(&SendDocumentResType::StatusDetails, "StatusDetails", 0),
              soap::m(&SendDocumentResType::TraceId, "TraceId", 0))
};
struct GetReportReqType : soap::Remotable {
    soap::Opt<QString> ReportUuid;
    soap::Opt<bool> IncludeDocumentBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    SOAP_TYPE(GetReportReqType, soap::Remotable,
              soap::m(&GetReportReqType::ReportUuid, "ReportUuid", 0),
              soap::m(&GetReportReqType::IncludeDocumentBinaryData, "IncludeDocumentBinaryData", 0),
              soap::m(&GetReportReqType::CompressedBinaryData, "CompressedBinaryData", 0))
};
struct GetReportResType : soap::Remotable {
    std::unique_ptr<EMustahsilServis_SUPER::EProducersReceiptReportDTO> Report;
    soap::Opt<QByteArray> Data;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetReportResType, soap::Remotable,
              soap::m(&GetReportResType::Report, "Report", 0),
              soap::m(&GetReportResType::Data, "Data", 0),
              soap::m(&GetReportResType::Status, "Status", 0),
              soap::m(&GetReportResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReportResType::StatusDescription, "StatusDescription", 0),
              soap::m(&GetReportResType::TraceId, "TraceId", 0))
};
struct GetReportStatusReqType : soap::Remotable {
    EMustahsilServis_SUPER::EProducersReceiptUuidType UuidType{};
    soap::Opt<QString> Uuid;
    SOAP_TYPE(GetReportStatusReqType, soap::Remotable,
              soap::m(&GetReportStatusReqType::UuidType, "UuidType", soap::Required),
              soap::m(&GetReportStatusReqType::Uuid, "Uuid", 0))
};
struct GetReportStatusResType : soap::Remotable {
    EMustahsilServis_SUPER::DocumentReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    EMustahsilServis_SUPER::EProducersReceiptReportStatus ReportStatus{};
    soap::Opt<qint64> ReportStatusEnumValue;
    soap::Opt<QString> ReportStatusDescription;
    SOAP_TYPE(GetReportStatusResType, soap::Remotable,
              soap::m(&GetReportStatusResType::Status, "Status", soap::Required),
              soap::m(&GetReportStatusResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReportStatusResType::StatusDescription, "StatusDescription", 0),
              soap::m(&GetReportStatusResType::ReportStatus, "ReportStatus", soap::Required),
              soap::m(&GetReportStatusResType::ReportStatusEnumValue, "ReportStatusEnumValue", soap::Nillable),
              soap::m(&GetReportStatusResType::ReportStatusDescription, "ReportStatusDescription", 0))
};
struct GetDocumentListReqType : soap::Remotable {
    EMustahsilServis_SUPER::FilterDocumentDateType FilterDateType{};
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    soap::Opt<EMustahsilServis_SUPER::EProducersReceiptStatus> EProducersReceiptStatus;
    SOAP_TYPE(GetDocumentListReqType, soap::Remotable,
              soap::m(&GetDocumentListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetDocumentListReqType::StartDate, "StartDate", 0),
              soap::m(&GetDocumentListReqType::EndDate, "EndDate", 0),
              soap::m(&GetDocumentListReqType::EProducersReceiptStatus, "EProducersReceiptStatus", 0))
};
struct GetDocumentListResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    std::vector<std::unique_ptr<EMustahsilServis_SUPER::EProducersReceiptDTO>> EProducersReceipts;
    SOAP_TYPE(GetDocumentListResType, soap::Remotable,
              soap::m(&GetDocumentListResType::Status, "Status", 0),
              soap::m(&GetDocumentListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDocumentListResType::StatusDescription, "StatusDescription", 0),
              soap::m(&GetDocumentListResType::TraceId, "TraceId", 0),
              soap::m(&GetDocumentListResType::EProducersReceipts, "EProducersReceipts", soap::Wrapped, "EProducersReceiptDTO"))
};
struct GetReportListReqType : soap::Remotable {
    EMustahsilServis_SUPER::FilterDocumentDateType FilterDateType{};
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    soap::Opt<EMustahsilServis_SUPER::EProducersReceiptReportStatus> EProducersReceiptReportStatus;
    SOAP_TYPE(GetReportListReqType, soap::Remotable,
              soap::m(&GetReportListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetReportListReqType::StartDate, "StartDate", 0),
              soap::m(&GetReportListReqType::EndDate, "EndDate", 0),
              soap::m(&GetReportListReqType::EProducersReceiptReportStatus, "EProducersReceiptReportStatus", 0))
};
struct GetReportListResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    std::vector<std::unique_ptr<EMustahsilServis_SUPER::EProducersReceiptReportDTO>> EProducersReceiptReports;
    SOAP_TYPE(GetReportListResType, soap::Remotable,
              soap::m(&GetReportListResType::Status, "Status", 0),
              soap::m(&GetReportListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReportListResType::StatusDescription, "StatusDescription", 0),
              soap::m(&GetReportListResType::TraceId, "TraceId", 0),
              soap::m(&GetReportListResType::EProducersReceiptReports, "EProducersReceiptReports", soap::Wrapped, "EProducersReceiptReportDTO"))
};
struct GetDocumentReqType : soap::Remotable {
    soap::Opt<QString> DocumentId;
    soap::Opt<QString> DocumentUuid;
    EMustahsilServis_SUPER::DocumentOutputType OutputType{};
    soap::Opt<bool> IncludeDocumentBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    SOAP_TYPE(GetDocumentReqType, soap::Remotable,
              soap::m(&GetDocumentReqType::DocumentId, "DocumentId", 0),
              soap::m(&GetDocumentReqType::DocumentUuid, "DocumentUuid", 0),
              soap::m(&GetDocumentReqType::OutputType, "OutputType", soap::Required),
              soap::m(&GetDocumentReqType::IncludeDocumentBinaryData, "IncludeDocumentBinaryData", 0),
              soap::m(&GetDocumentReqType::CompressedBinaryData, "CompressedBinaryData", 0))
};
struct GetDocumentResType : soap::Remotable {
    std::unique_ptr<EMustahsilServis_SUPER::EProducersReceiptDTO> EProducersReceipt;
    EMustahsilServis_SUPER::DocumentReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    soap::Opt<QByteArray> Data;
    SOAP_TYPE(GetDocumentResType, soap::Remotable,
              soap::m(&GetDocumentResType::EProducersReceipt, "EProducersReceipt", 0),
              soap::m(&GetDocumentResType::Status, "Status", soap::Required),
              soap::m(&GetDocumentResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDocumentResType::StatusDescription, "StatusDescription", 0),
              soap::m(&GetDocumentResType::TraceId, "TraceId", 0),
              soap::m(&GetDocumentResType::Data, "Data", 0))
};
struct CancelDocumentReqType : soap::Remotable {
    soap::Opt<QString> DocumentUuid;
    SOAP_TYPE(CancelDocumentReqType, soap::Remotable,
              soap::m(&CancelDocumentReqType::DocumentUuid, "DocumentUuid", 0))
};
struct CancelDocumentResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(CancelDocumentResType, soap::Remotable,
              soap::m(&CancelDocumentResType::Status, "Status", 0),
              soap::m(&CancelDocumentResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&CancelDocumentResType::StatusDescription, "StatusDescription", 0),
              soap::m(&CancelDocumentResType::TraceId, "TraceId", 0))
};
// The fault the service raises.
struct ServiceFaultType : TSuperServiceFault { SOAP_TYPE(ServiceFaultType, TSuperServiceFault) };
// The same detail as a record.
struct ServiceFaultType2 : TSuperServiceFault { SOAP_TYPE(ServiceFaultType2, TSuperServiceFault) };
struct SendDocumentRequest : SendDocumentReqType { SOAP_TYPE(SendDocumentRequest, SendDocumentReqType) };
struct SendDocumentResponse : SendDocumentResType { SOAP_TYPE(SendDocumentResponse, SendDocumentResType) };
struct GetReportRequest : GetReportReqType { SOAP_TYPE(GetReportRequest, GetReportReqType) };
struct GetReportResponse : GetReportResType { SOAP_TYPE(GetReportResponse, GetReportResType) };
struct GetReportStatusRequest : GetReportStatusReqType { SOAP_TYPE(GetReportStatusRequest, GetReportStatusReqType) };
struct GetReportStatusResponse : GetReportStatusResType { SOAP_TYPE(GetReportStatusResponse, GetReportStatusResType) };
struct GetDocumentListRequest : GetDocumentListReqType { SOAP_TYPE(GetDocumentListRequest, GetDocumentListReqType) };
struct GetDocumentListResponse : GetDocumentListResType { SOAP_TYPE(GetDocumentListResponse, GetDocumentListResType) };
struct GetReportListRequest : GetReportListReqType { SOAP_TYPE(GetReportListRequest, GetReportListReqType) };
struct GetReportListResponse : GetReportListResType { SOAP_TYPE(GetReportListResponse, GetReportListResType) };
struct GetDocumentRequest : GetDocumentReqType { SOAP_TYPE(GetDocumentRequest, GetDocumentReqType) };
struct GetDocumentResponse : GetDocumentResType { SOAP_TYPE(GetDocumentResponse, GetDocumentResType) };
struct CancelDocumentRequest : CancelDocumentReqType { SOAP_TYPE(CancelDocumentRequest, CancelDocumentReqType) };
struct CancelDocumentResponse : CancelDocumentResType { SOAP_TYPE(CancelDocumentResponse, CancelDocumentResType) };

// What a fault with the service's detail raises.
using ServiceFault = soap::FaultOf<ServiceFaultType>;

// The port: one call per operation, in slot order; the caller owns request and answer.
class IEProducersReceipt {
public:
    // On the given client, or on one of its own.
    explicit IEProducersReceipt(soap::Client* Rio);
    soap::Client& Rio() { return *rio_; }
    std::unique_ptr<EMustahsilServis_SUPER::SendDocumentResponse> SendDocument(const QString& AuthToken, const EMustahsilServis_SUPER::SendDocumentRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetReportResponse> GetReport(const QString& AuthToken, const EMustahsilServis_SUPER::GetReportRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetReportStatusResponse> GetReportStatus(const QString& AuthToken, const EMustahsilServis_SUPER::GetReportStatusRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetDocumentListResponse> GetDocumentList(const QString& AuthToken, const EMustahsilServis_SUPER::GetDocumentListRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetReportListResponse> GetReportList(const QString& AuthToken, const EMustahsilServis_SUPER::GetReportListRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetDocumentResponse> GetDocument(const QString& AuthToken, const EMustahsilServis_SUPER::GetDocumentRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::CancelDocumentResponse> CancelDocument(const QString& AuthToken, const EMustahsilServis_SUPER::CancelDocumentRequest& Request);

private:
    std::unique_ptr<soap::Client> owned_;
    soap::Client* rio_;
};

// Registers the port and every type with the SOAP runtime; once per process.
void Register();

} // namespace EMustahsilServis_SUPER

namespace EMustahsilServis_SUPER {
// Each enumeration's values under their names (shared by other modules).
void RegisterEnum_EProducersReceiptUuidType();
void RegisterEnum_DocumentReturnStatus();
void RegisterEnum_EProducersReceiptReportStatus();
void RegisterEnum_EProducersReceiptStatus();
void RegisterEnum_DocumentOutputType();
} // namespace EMustahsilServis_SUPER
