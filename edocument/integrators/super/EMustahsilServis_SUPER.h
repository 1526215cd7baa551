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
enum class DocumentReturnStatus {
    Success, NotExists, ConfigurationError, UnregisteredService, InputValidationFailed, Error
};
enum class EProducersReceiptReportStatus {
    NotCreated, Created, CreateError, Signed, Controlled, Sended, Failed, Completed
};
enum class EProducersReceiptStatus {
    Draft, InSignQueue, SignError, InValidationQueue, ValidationError, WaitingReport, InReportQueue, ReportCreated,
    ReportCreateError, WaitingCancelReportNotReported, WaitingCancelReport, InCancelReportQueue, CancelReportCreated,
    CancelReportCreateError, FromArchive
};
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
              soap::m(&EProducersReceiptReportDTO::ReportUuid, "ReportUuid"),
              soap::m(&EProducersReceiptReportDTO::Status, "Status"),
              soap::m(&EProducersReceiptReportDTO::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptReportDTO::StatusDescription, "StatusDescription"),
              soap::m(&EProducersReceiptReportDTO::DocumentCount, "DocumentCount", soap::Required),
              soap::m(&EProducersReceiptReportDTO::SectionStartDate, "SectionStartDate"),
              soap::m(&EProducersReceiptReportDTO::SectionEndDate, "SectionEndDate"),
              soap::m(&EProducersReceiptReportDTO::SectionNumber, "SectionNumber"),
              soap::m(&EProducersReceiptReportDTO::SendAt, "SendAt"))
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
              soap::m(&EProducersReceiptDTO::ProducersReceiptUuid, "ProducersReceiptUuid"),
              soap::m(&EProducersReceiptDTO::ErpReferenceId, "ErpReferenceId"),
              soap::m(&EProducersReceiptDTO::ProfileId, "ProfileId"),
              soap::m(&EProducersReceiptDTO::ProfileIdEnumValue, "ProfileIdEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::TypeCode, "TypeCode"),
              soap::m(&EProducersReceiptDTO::TypeCodeEnumValue, "TypeCodeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::DocumentId, "DocumentId"),
              soap::m(&EProducersReceiptDTO::CreateAt, "CreateAt"),
              soap::m(&EProducersReceiptDTO::IssueDate, "IssueDate"),
              soap::m(&EProducersReceiptDTO::IssueTime, "IssueTime"),
              soap::m(&EProducersReceiptDTO::ActualDeliveryDate, "ActualDeliveryDate"),
              soap::m(&EProducersReceiptDTO::ReportUuid, "ReportUuid"),
              soap::m(&EProducersReceiptDTO::TotalPaymentAmount, "TotalPaymentAmount"),
              soap::m(&EProducersReceiptDTO::SupplierId, "SupplierId"),
              soap::m(&EProducersReceiptDTO::SupplierTitle, "SupplierTitle"),
              soap::m(&EProducersReceiptDTO::CustomerId, "CustomerId"),
              soap::m(&EProducersReceiptDTO::CustomerTitle, "CustomerTitle"),
              soap::m(&EProducersReceiptDTO::LineCount, "LineCount"),
              soap::m(&EProducersReceiptDTO::StoreType, "StoreType"),
              soap::m(&EProducersReceiptDTO::StoreTypeEnumValue, "StoreTypeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::StoreLocation, "StoreLocation"),
              soap::m(&EProducersReceiptDTO::Status, "Status"),
              soap::m(&EProducersReceiptDTO::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::StatusDescription, "StatusDescription"),
              soap::m(&EProducersReceiptDTO::ProducersReceiptErpRawData, "ProducersReceiptErpRawData"),
              soap::m(&EProducersReceiptDTO::CustomerBranchId, "CustomerBranchId"),
              soap::m(&EProducersReceiptDTO::XsltDocumentId, "XsltDocumentId"),
              soap::m(&EProducersReceiptDTO::DocumentSourceType, "DocumentSourceType"),
              soap::m(&EProducersReceiptDTO::DocumentSourceTypeEnumValue, "DocumentSourceTypeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::IsDocumentSigned, "IsDocumentSigned"),
              soap::m(&EProducersReceiptDTO::Prefix, "Prefix"),
              soap::m(&EProducersReceiptDTO::DocumentCurrencyCode, "DocumentCurrencyCode"),
              soap::m(&EProducersReceiptDTO::DocumentCurrencyCodeEnumValue, "DocumentCurrencyCodeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::DocumentCurrencyRate, "DocumentCurrencyRate"),
              soap::m(&EProducersReceiptDTO::TaxTotal, "TaxTotal"),
              soap::m(&EProducersReceiptDTO::LineExtensionAmount, "LineExtensionAmount"),
              soap::m(&EProducersReceiptDTO::TaxIncAmount, "TaxIncAmount"),
              soap::m(&EProducersReceiptDTO::TaxExcAmount, "TaxExcAmount"),
              soap::m(&EProducersReceiptDTO::AllowanceTotalAmount, "AllowanceTotalAmount"),
              soap::m(&EProducersReceiptDTO::PayableAmount, "PayableAmount"),
              soap::m(&EProducersReceiptDTO::EMailAddress, "EMailAddress"),
              soap::m(&EProducersReceiptDTO::DocumentSendType, "DocumentSendType"),
              soap::m(&EProducersReceiptDTO::DocumentSendTypeEnumValue, "DocumentSendTypeEnumValue", soap::Nillable),
              soap::m(&EProducersReceiptDTO::EMailStatus, "EMailStatus"),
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
              soap::m(&SendDocumentReqType::ErpReferenceId, "ErpReferenceId"),
              soap::m(&SendDocumentReqType::CustomerBranchCode, "CustomerBranchCode"),
              soap::m(&SendDocumentReqType::MappingCode, "MappingCode"),
              soap::m(&SendDocumentReqType::DocumentIdPrefix, "DocumentIdPrefix"),
              soap::m(&SendDocumentReqType::XsltCode, "XsltCode"),
              soap::m(&SendDocumentReqType::DocumentData, "DocumentData"))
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
              soap::m(&SendDocumentResType::DocumentId, "DocumentId"),
              soap::m(&SendDocumentResType::DocumentUuid, "DocumentUuid"),
              soap::m(&SendDocumentResType::Status, "Status"),
              soap::m(&SendDocumentResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&SendDocumentResType::StatusDescription, "StatusDescription"),
              soap::m(&SendDocumentResType::StatusDetails, "StatusDetails"),
              soap::m(&SendDocumentResType::TraceId, "TraceId"))
};
struct GetReportReqType : soap::Remotable {
    soap::Opt<QString> ReportUuid;
    soap::Opt<bool> IncludeDocumentBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    SOAP_TYPE(GetReportReqType, soap::Remotable,
              soap::m(&GetReportReqType::ReportUuid, "ReportUuid"),
              soap::m(&GetReportReqType::IncludeDocumentBinaryData, "IncludeDocumentBinaryData"),
              soap::m(&GetReportReqType::CompressedBinaryData, "CompressedBinaryData"))
};
struct GetReportResType : soap::Remotable {
    std::unique_ptr<EMustahsilServis_SUPER::EProducersReceiptReportDTO> Report;
    soap::Opt<QByteArray> Data;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetReportResType, soap::Remotable,
              soap::m(&GetReportResType::Report, "Report"),
              soap::m(&GetReportResType::Data, "Data"),
              soap::m(&GetReportResType::Status, "Status"),
              soap::m(&GetReportResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReportResType::StatusDescription, "StatusDescription"),
              soap::m(&GetReportResType::TraceId, "TraceId"))
};
struct GetReportStatusReqType : soap::Remotable {
    EMustahsilServis_SUPER::EProducersReceiptUuidType UuidType{};
    soap::Opt<QString> Uuid;
    SOAP_TYPE(GetReportStatusReqType, soap::Remotable,
              soap::m(&GetReportStatusReqType::UuidType, "UuidType", soap::Required),
              soap::m(&GetReportStatusReqType::Uuid, "Uuid"))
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
              soap::m(&GetReportStatusResType::StatusDescription, "StatusDescription"),
              soap::m(&GetReportStatusResType::ReportStatus, "ReportStatus", soap::Required),
              soap::m(&GetReportStatusResType::ReportStatusEnumValue, "ReportStatusEnumValue", soap::Nillable),
              soap::m(&GetReportStatusResType::ReportStatusDescription, "ReportStatusDescription"))
};
struct GetDocumentListReqType : soap::Remotable {
    EMustahsilServis_SUPER::FilterDocumentDateType FilterDateType{};
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    soap::Opt<EMustahsilServis_SUPER::EProducersReceiptStatus> EProducersReceiptStatus;
    SOAP_TYPE(GetDocumentListReqType, soap::Remotable,
              soap::m(&GetDocumentListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetDocumentListReqType::StartDate, "StartDate"),
              soap::m(&GetDocumentListReqType::EndDate, "EndDate"),
              soap::m(&GetDocumentListReqType::EProducersReceiptStatus, "EProducersReceiptStatus"))
};
struct GetDocumentListResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    std::vector<std::unique_ptr<EMustahsilServis_SUPER::EProducersReceiptDTO>> EProducersReceipts;
    SOAP_TYPE(GetDocumentListResType, soap::Remotable,
              soap::m(&GetDocumentListResType::Status, "Status"),
              soap::m(&GetDocumentListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDocumentListResType::StatusDescription, "StatusDescription"),
              soap::m(&GetDocumentListResType::TraceId, "TraceId"),
              soap::m(&GetDocumentListResType::EProducersReceipts, "EProducersReceipts", soap::Wrapped, "EProducersReceiptDTO"))
};
struct GetReportListReqType : soap::Remotable {
    EMustahsilServis_SUPER::FilterDocumentDateType FilterDateType{};
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    soap::Opt<EMustahsilServis_SUPER::EProducersReceiptReportStatus> EProducersReceiptReportStatus;
    SOAP_TYPE(GetReportListReqType, soap::Remotable,
              soap::m(&GetReportListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetReportListReqType::StartDate, "StartDate"),
              soap::m(&GetReportListReqType::EndDate, "EndDate"),
              soap::m(&GetReportListReqType::EProducersReceiptReportStatus, "EProducersReceiptReportStatus"))
};
struct GetReportListResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    std::vector<std::unique_ptr<EMustahsilServis_SUPER::EProducersReceiptReportDTO>> EProducersReceiptReports;
    SOAP_TYPE(GetReportListResType, soap::Remotable,
              soap::m(&GetReportListResType::Status, "Status"),
              soap::m(&GetReportListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReportListResType::StatusDescription, "StatusDescription"),
              soap::m(&GetReportListResType::TraceId, "TraceId"),
              soap::m(&GetReportListResType::EProducersReceiptReports, "EProducersReceiptReports", soap::Wrapped, "EProducersReceiptReportDTO"))
};
struct GetDocumentReqType : soap::Remotable {
    soap::Opt<QString> DocumentId;
    soap::Opt<QString> DocumentUuid;
    EMustahsilServis_SUPER::DocumentOutputType OutputType{};
    soap::Opt<bool> IncludeDocumentBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    SOAP_TYPE(GetDocumentReqType, soap::Remotable,
              soap::m(&GetDocumentReqType::DocumentId, "DocumentId"),
              soap::m(&GetDocumentReqType::DocumentUuid, "DocumentUuid"),
              soap::m(&GetDocumentReqType::OutputType, "OutputType", soap::Required),
              soap::m(&GetDocumentReqType::IncludeDocumentBinaryData, "IncludeDocumentBinaryData"),
              soap::m(&GetDocumentReqType::CompressedBinaryData, "CompressedBinaryData"))
};
struct GetDocumentResType : soap::Remotable {
    std::unique_ptr<EMustahsilServis_SUPER::EProducersReceiptDTO> EProducersReceipt;
    EMustahsilServis_SUPER::DocumentReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    soap::Opt<QByteArray> Data;
    SOAP_TYPE(GetDocumentResType, soap::Remotable,
              soap::m(&GetDocumentResType::EProducersReceipt, "EProducersReceipt"),
              soap::m(&GetDocumentResType::Status, "Status", soap::Required),
              soap::m(&GetDocumentResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDocumentResType::StatusDescription, "StatusDescription"),
              soap::m(&GetDocumentResType::TraceId, "TraceId"),
              soap::m(&GetDocumentResType::Data, "Data"))
};
struct CancelDocumentReqType : soap::Remotable {
    soap::Opt<QString> DocumentUuid;
    SOAP_TYPE(CancelDocumentReqType, soap::Remotable,
              soap::m(&CancelDocumentReqType::DocumentUuid, "DocumentUuid"))
};
struct CancelDocumentResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(CancelDocumentResType, soap::Remotable,
              soap::m(&CancelDocumentResType::Status, "Status"),
              soap::m(&CancelDocumentResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&CancelDocumentResType::StatusDescription, "StatusDescription"),
              soap::m(&CancelDocumentResType::TraceId, "TraceId"))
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
    std::unique_ptr<EMustahsilServis_SUPER::SendDocumentResponse> SendDocument(
        const QString& AuthToken, const EMustahsilServis_SUPER::SendDocumentRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetReportResponse> GetReport(
        const QString& AuthToken, const EMustahsilServis_SUPER::GetReportRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetReportStatusResponse> GetReportStatus(
        const QString& AuthToken, const EMustahsilServis_SUPER::GetReportStatusRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetDocumentListResponse> GetDocumentList(
        const QString& AuthToken, const EMustahsilServis_SUPER::GetDocumentListRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetReportListResponse> GetReportList(
        const QString& AuthToken, const EMustahsilServis_SUPER::GetReportListRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::GetDocumentResponse> GetDocument(
        const QString& AuthToken, const EMustahsilServis_SUPER::GetDocumentRequest& Request);
    std::unique_ptr<EMustahsilServis_SUPER::CancelDocumentResponse> CancelDocument(
        const QString& AuthToken, const EMustahsilServis_SUPER::CancelDocumentRequest& Request);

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
