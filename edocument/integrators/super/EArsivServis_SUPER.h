/*
 * Declares the messages, enumerations and client port of the e-archive service. A caller fills a
 * request, passes it with a token to a method of IEArchiveInvoice and receives a response that it
 * owns. The fields live in the ReqType and ResType bases; the port works with the small structs
 * derived from them further down. Structs with fields name them a second time in SOAP_TYPE, and
 * that list is what the SOAP runtime goes by. Use GetIEArchiveInvoice to obtain a port, as it
 * registers the types and binds the address before the first call.
 */
#pragma once
// The SUPER e-archive service: sending e-archive invoices, their documents,
// states and reports.
#include "platform/soap/Client.h"
#include "platform/soap/Types.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace EArsivServis_SUPER {

// The position of an enumerator is its link to the registered name, here and in the enumerations
// below. Reordering, inserting or numbering values needs the same change in the matching
// RegisterEnum_ function.
enum class SendingType { ELEKTRONIK, KAGIT };
// The outcome of SendDocument and SendEReceipt. Accepted is 0, so a SendDocumentResType that has
// not been filled from an answer also reads as Accepted.
enum class SendInvoiceMethodReturnStatus {
    Accepted, AcceptedAsDraft, ConfigurationError, UnregisteredService, InputValidationFailed, MappingFailed,
    InvalidReceiver, InvalidSender, SchemaSchematronValidationFailed, SignatureValidationFailed, IdNumberError,
    DuplicateUUID, DuplicateID, SendingError
};
// Shared by the answers to the report and document queries. It tells how the query went, not what
// state an invoice or report is in.
enum class EArchiveReturnStatus {
    Success, NotExists, ConfigurationError, UnregisteredService, InputValidationFailed, Error
};
// The state of a report. It appears in EarchiveReportDTO, as ReportStatus in the answer to
// GetReportStatus, and as the optional filter of GetReportList.
enum class EArchiveReportStatus { NotCreated, Created, CreateError, Signed, Controlled, Sended, Failed, Completed };
// Says whose UUID a GetReportStatus request carries, as the UUID string itself does not show it.
enum class EarchiveUUIDType { DocumentUUID, ReportUUID };
enum class FilterDocumentDateType { CreateDate, DocumentDate };
// The state of an invoice, used both in answers and as the filter of GetDocumentList. The numbers
// do not measure progress: SignError (2) lies between InSignQueue (1) and WaitingReport (3), so
// compare for equality and not with less-than.
enum class EArchiveStatus {
    Draft, InSignQueue, SignError, WaitingReport, InReportQueue, ReportCreated, ReportCreateError,
    WaitingCancelReportNotReported, WaitingCancelReport, InCancelReportQueue, CancelReportCreated,
    CancelReportCreateError
};
// EARSIVFATURA is 0 and so the value ProfileId has before an answer is read into it.
enum class ProfileIdEArchive {
    EARSIVFATURA, TICARIFATURA, TEMELFATURA, YOLCUBERABERFATURA, IHRACAT, OZELFATURA, KAMU, HKS
};
enum class InvoiceTypeCode {
    SATIS, IADE, TEVKIFAT, TEVKIFATIADE, ISTISNA, OZELMATRAH, IHRACKAYITLI, SGK, KOMISYONCU, HKSSATIS, HKSKOMISYONCU
};
// The values are mere positions, not the numeric codes of ISO 4217: EUR is 49 here and 978 in the
// standard. Use the name, never the number, when exchanging currencies with other code.
enum class CurrencyCode {
    AED, AFN, ALL, AMD, ANG, AOA, ARS, AUD, AWG, AZN, BAM, BBD, BDT, BGN, BHD, BIF, BMD, BND, BOB, BOV, BRL, BSD, BTN,
    BWP, BYN, BZD, CAD, CDF, CHE, CHF, CHW, CLF, CLP, CNY, COP, COU, CRC, CUC, CUP, CVE, CZK, DJF, DKK, DOP, DZD, EEK,
    EGP, ERN, ETB, EUR, FJD, FKP, GBP, GEL, GHS, GIP, GMD, GNF, GTQ, GWP, GYD, HKD, HNL, HRK, HTG, HUF, IDR, ILS, INR,
    IQD, IRR, ISK, JMD, JOD, JPY, KES, KGS, KHR, KMF, KPW, KRW, KWD, KYD, KZT, LAK, LBP, LKR, LRD, LSL, LTL, LVL, LYD,
    MAD, MDL, MGA, MKD, MMK, MNT, MOP, MRO, MUR, MVR, MWK, MXN, MXV, MYR, MZN, NAD, NGN, NIO, NOK, NPR, NZD, OMR, PAB,
    PEN, PGK, PHP, PKR, PLN, PYG, QAR, RON, RSD, RUB, RWF, SAR, SBD, SCR, SDG, SEK, SGD, SHP, SLL, SOS, SRD, STD, SVC,
    SYP, SZL, THB, TJS, TMT, TND, TOP, TRY_, TTD, TWD, TZS, UAH, UGX, USD, USN, USS, UYI, UYU, UZS, VEF, VND, VUV,
    WST, XAF, XAG, XAU, XBA, XBB, XBC, XBD, XCD, XDR, XFU, XOF, XPD, XPF, XPT, XTS, XXX, YER, ZAR, ZMK, ZWL
};
// With a single enumerator, a StoreType field reads as Db whether or not it was filled.
enum class DocumentStoreType { Db };
enum class EMailStatus { Waiting, Sended, Failed };
// Ubl is 0, which makes it the default of a new GetDocument request.
enum class DocumentOutputType { Ubl, Envelope, Html, Pdf, Xml };
// Kept apart from EArchiveReturnStatus because the values differ: there is no NotExists here, so
// ConfigurationError is 1 instead of 2.
enum class CancelEArchiveInvoiceMethodReturnStatus {
    Success, ConfigurationError, UnregisteredService, InputValidationFailed, Error
};

// One e-archive invoice of an answer.
struct EarchiveInvoiceDTO : soap::Remotable {
    // The EnumValue fields hold a number from the service and are marked nillable, so they can be
    // without a value. Nothing here ties that number to the position of a C++ enumerator, so do
    // not cast between them. This field and the next two have no enum field beside them in the
    // struct.
    soap::Opt<qint64> SendingTypeEnumValue;
    soap::Opt<qint64> PaymentMethodEnumValue;
    soap::Opt<qint64> DocumentSourceTypeEnumValue;
    // Members without Opt, like this one, are marked Required in the list below. Once they are
    // read, a zero cannot be told from a value that was never filled in.
    qint64 Id{};
    soap::Opt<QString> InvoiceUUID;
    EArsivServis_SUPER::ProfileIdEArchive ProfileId{};
    soap::Opt<qint64> ProfileIdEnumValue;
    soap::Opt<QString> DocumentId;
    // Date and time are two optional fields, each a full QDateTime, so a complete moment has to be
    // put together from both and either may be absent.
    soap::Opt<QDateTime> IssueDate;
    soap::Opt<QDateTime> IssueTime;
    EArsivServis_SUPER::InvoiceTypeCode DocumentType{};
    soap::Opt<qint64> DocumentTypeEnumValue;
    // Applies to the amounts below, which carry no currency of their own. It reads as AED, value
    // 0, until it is filled.
    EArsivServis_SUPER::CurrencyCode DocumentCurrencyCode{};
    soap::Opt<qint64> DocumentCurrencyCodeEnumValue;
    soap::Opt<QString> SupplierId;
    soap::Opt<QString> SupplierTitle;
    soap::Opt<QString> CustomerId;
    soap::Opt<QString> CustomerTitle;
    // The amounts use soap::Decimal, not a floating-point type, and are optional, so an absent
    // amount can be told from an amount of zero.
    soap::Opt<soap::Decimal> TaxTotal;
    soap::Opt<soap::Decimal> LineExtensionAmount;
    soap::Opt<soap::Decimal> TaxIncAmount;
    soap::Opt<soap::Decimal> TaxExcAmount;
    soap::Opt<soap::Decimal> AllowanceTotalAmount;
    soap::Opt<soap::Decimal> PayableAmount;
    soap::Opt<int> LineCount;
    // This and IsRead are int, not bool, and required. IsErpRecieved further down is an int as
    // well, but optional.
    int FromArchive{};
    int IsRead{};
    EArsivServis_SUPER::DocumentStoreType StoreType{};
    soap::Opt<qint64> StoreTypeEnumValue;
    soap::Opt<QString> StoreLocation;
    soap::Opt<QString> EMailAddress;
    // The field bears the name of its enumeration, so inside the struct the bare name means the
    // field. That is why the type is written with its namespace; the same goes for SendingType,
    // EArchiveStatus and EArchiveReportStatus in the request structs.
    soap::Opt<EArsivServis_SUPER::EMailStatus> EMailStatus;
    soap::Opt<qint64> EMailStatusEnumValue;
    soap::Opt<int> IsErpRecieved;
    // Optional, but unlike the EnumValue fields of the same C++ type it is not marked nillable.
    soap::Opt<qint64> CustomerBranchId;
    EArsivServis_SUPER::EArchiveStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    // Links each field to its element name and its flags, in the order the fields are declared. A
    // field missing from the list would still compile, yet the runtime would not know of it. The
    // strings are names in the messages, so a spelling such as IsErpRecieved has to stay as it is.
    SOAP_TYPE(EarchiveInvoiceDTO, soap::Remotable,
              soap::m(&EarchiveInvoiceDTO::SendingTypeEnumValue, "SendingTypeEnumValue", soap::Nillable),
              soap::m(&EarchiveInvoiceDTO::PaymentMethodEnumValue, "PaymentMethodEnumValue", soap::Nillable),
              soap::m(&EarchiveInvoiceDTO::DocumentSourceTypeEnumValue, "DocumentSourceTypeEnumValue", soap::Nillable),
              soap::m(&EarchiveInvoiceDTO::Id, "Id", soap::Required),
              soap::m(&EarchiveInvoiceDTO::InvoiceUUID, "InvoiceUUID"),
              soap::m(&EarchiveInvoiceDTO::ProfileId, "ProfileId", soap::Required),
              soap::m(&EarchiveInvoiceDTO::ProfileIdEnumValue, "ProfileIdEnumValue", soap::Nillable),
              soap::m(&EarchiveInvoiceDTO::DocumentId, "DocumentId"),
              soap::m(&EarchiveInvoiceDTO::IssueDate, "IssueDate"),
              soap::m(&EarchiveInvoiceDTO::IssueTime, "IssueTime"),
              soap::m(&EarchiveInvoiceDTO::DocumentType, "DocumentType", soap::Required),
              soap::m(&EarchiveInvoiceDTO::DocumentTypeEnumValue, "DocumentTypeEnumValue", soap::Nillable),
              soap::m(&EarchiveInvoiceDTO::DocumentCurrencyCode, "DocumentCurrencyCode", soap::Required),
              soap::m(&EarchiveInvoiceDTO::DocumentCurrencyCodeEnumValue, "DocumentCurrencyCodeEnumValue", soap::Nillable),
              soap::m(&EarchiveInvoiceDTO::SupplierId, "SupplierId"),
              soap::m(&EarchiveInvoiceDTO::SupplierTitle, "SupplierTitle"),
              soap::m(&EarchiveInvoiceDTO::CustomerId, "CustomerId"),
              soap::m(&EarchiveInvoiceDTO::CustomerTitle, "CustomerTitle"),
              soap::m(&EarchiveInvoiceDTO::TaxTotal, "TaxTotal"),
              soap::m(&EarchiveInvoiceDTO::LineExtensionAmount, "LineExtensionAmount"),
              soap::m(&EarchiveInvoiceDTO::TaxIncAmount, "TaxIncAmount"),
              soap::m(&EarchiveInvoiceDTO::TaxExcAmount, "TaxExcAmount"),
              soap::m(&EarchiveInvoiceDTO::AllowanceTotalAmount, "AllowanceTotalAmount"),
              soap::m(&EarchiveInvoiceDTO::PayableAmount, "PayableAmount"),
              soap::m(&EarchiveInvoiceDTO::LineCount, "LineCount"),
              soap::m(&EarchiveInvoiceDTO::FromArchive, "FromArchive", soap::Required),
              soap::m(&EarchiveInvoiceDTO::IsRead, "IsRead", soap::Required),
              soap::m(&EarchiveInvoiceDTO::StoreType, "StoreType", soap::Required),
              soap::m(&EarchiveInvoiceDTO::StoreTypeEnumValue, "StoreTypeEnumValue", soap::Nillable),
              soap::m(&EarchiveInvoiceDTO::StoreLocation, "StoreLocation"),
              soap::m(&EarchiveInvoiceDTO::EMailAddress, "EMailAddress"),
              soap::m(&EarchiveInvoiceDTO::EMailStatus, "EMailStatus"),
              soap::m(&EarchiveInvoiceDTO::EMailStatusEnumValue, "EMailStatusEnumValue", soap::Nillable),
              soap::m(&EarchiveInvoiceDTO::IsErpRecieved, "IsErpRecieved"),
              soap::m(&EarchiveInvoiceDTO::CustomerBranchId, "CustomerBranchId"),
              soap::m(&EarchiveInvoiceDTO::Status, "Status", soap::Required),
              soap::m(&EarchiveInvoiceDTO::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&EarchiveInvoiceDTO::StatusDescription, "StatusDescription"))
};
// One report, either alone in the answer to GetReport or as an item in the answer to
// GetReportList.
struct EarchiveReportDTO : soap::Remotable {
    soap::Opt<QString> ReportUUID;
    EArsivServis_SUPER::EArchiveReportStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    // Not optional, so 0 stands both for an empty report and for a record that was not filled.
    qint64 InvoiceCount{};
    // The section's start, end and number are separate optional values; test each one before use,
    // as one being present says nothing about the others.
    soap::Opt<QDateTime> SectionStartDate;
    soap::Opt<QDateTime> SectionEndDate;
    soap::Opt<qint64> SectionNumber;
    soap::Opt<QDateTime> SendAt;
    SOAP_TYPE(EarchiveReportDTO, soap::Remotable,
              soap::m(&EarchiveReportDTO::ReportUUID, "ReportUUID"),
              soap::m(&EarchiveReportDTO::Status, "Status", soap::Required),
              soap::m(&EarchiveReportDTO::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&EarchiveReportDTO::StatusDescription, "StatusDescription"),
              soap::m(&EarchiveReportDTO::InvoiceCount, "InvoiceCount", soap::Required),
              soap::m(&EarchiveReportDTO::SectionStartDate, "SectionStartDate"),
              soap::m(&EarchiveReportDTO::SectionEndDate, "SectionEndDate"),
              soap::m(&EarchiveReportDTO::SectionNumber, "SectionNumber"),
              soap::m(&EarchiveReportDTO::SendAt, "SendAt"))
};
// The record about one invoice, not to be confused with the enumeration EArchiveStatus, which it
// holds in Status. Both status queries return it, one as a single record and the other as a list.
struct EArchiveInvoiceStatus : soap::Remotable {
    soap::Opt<QString> InvoiceUUID;
    soap::Opt<QString> DocumentId;
    // The UUIDs of the report and of the cancelled report are kept in separate fields, so both can
    // be present at once.
    soap::Opt<QString> ReportUUID;
    soap::Opt<QString> CancelledReportUUID;
    EArsivServis_SUPER::EArchiveStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    SOAP_TYPE(EArchiveInvoiceStatus, soap::Remotable,
              soap::m(&EArchiveInvoiceStatus::InvoiceUUID, "InvoiceUUID"),
              soap::m(&EArchiveInvoiceStatus::DocumentId, "DocumentId"),
              soap::m(&EArchiveInvoiceStatus::ReportUUID, "ReportUUID"),
              soap::m(&EArchiveInvoiceStatus::CancelledReportUUID, "CancelledReportUUID"),
              soap::m(&EArchiveInvoiceStatus::Status, "Status", soap::Required),
              soap::m(&EArchiveInvoiceStatus::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&EArchiveInvoiceStatus::StatusDescription, "StatusDescription"))
};
// The result for one invoice of an ApproveEArchiveInvoice call. The answer as a whole has its own
// Status, so one invoice's result has to be read here.
struct ApproveEArchiveInvoiceResult : soap::Remotable {
    soap::Opt<QString> InvoiceNumber;
    soap::Opt<QString> InvoiceUUID;
    // Starts as false, so an unfilled result counts as not approved. ResultMessage is optional and
    // may be missing in either case.
    bool IsApproved{};
    soap::Opt<QString> ResultMessage;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(ApproveEArchiveInvoiceResult, soap::Remotable,
              soap::m(&ApproveEArchiveInvoiceResult::InvoiceNumber, "InvoiceNumber"),
              soap::m(&ApproveEArchiveInvoiceResult::InvoiceUUID, "InvoiceUUID"),
              soap::m(&ApproveEArchiveInvoiceResult::IsApproved, "IsApproved", soap::Required),
              soap::m(&ApproveEArchiveInvoiceResult::ResultMessage, "ResultMessage"),
              soap::m(&ApproveEArchiveInvoiceResult::TraceId, "TraceId"))
};
// The fields of both send operations. All are optional on the C++ side, so leaving one out is not
// caught at compile time.
struct SendDocumentReqType : soap::Remotable {
    soap::Opt<EArsivServis_SUPER::SendingType> SendingType;
    soap::Opt<QString> ErpReferenceId;
    soap::Opt<QString> CustomerBranchCode;
    soap::Opt<QString> MappingCode;
    soap::Opt<QString> InvoiceIdPrefix;
    soap::Opt<QString> XsltCode;
    soap::Opt<QByteArray> InvoiceData;
    // An optional bool has three states: not set, false and true. Leaving it unset is not the same
    // as setting false, here and in the next field.
    soap::Opt<bool> IsOnlineSale;
    soap::Opt<bool> IncludeDocumentData;
    // The only struct here whose entries are marked Unqualified, which leaves the namespace off
    // these child elements. A field added here needs the flag too, or its element would differ
    // from its neighbours.
    SOAP_TYPE(SendDocumentReqType, soap::Remotable,
              soap::m(&SendDocumentReqType::SendingType, "SendingType", soap::Unqualified),
              soap::m(&SendDocumentReqType::ErpReferenceId, "ErpReferenceId", soap::Unqualified),
              soap::m(&SendDocumentReqType::CustomerBranchCode, "CustomerBranchCode", soap::Unqualified),
              soap::m(&SendDocumentReqType::MappingCode, "MappingCode", soap::Unqualified),
              soap::m(&SendDocumentReqType::InvoiceIdPrefix, "InvoiceIdPrefix", soap::Unqualified),
              soap::m(&SendDocumentReqType::XsltCode, "XsltCode", soap::Unqualified),
              soap::m(&SendDocumentReqType::InvoiceData, "InvoiceData", soap::Unqualified),
              soap::m(&SendDocumentReqType::IsOnlineSale, "IsOnlineSale", soap::Unqualified),
              soap::m(&SendDocumentReqType::IncludeDocumentData, "IncludeDocumentData", soap::Unqualified))
};
// The answer to both send operations. The identifiers, details and UblData are optional, so read
// Status first and test each of the others before use.
struct SendDocumentResType : soap::Remotable {
    soap::Opt<QString> InvoiceId;
    soap::Opt<QString> InvoiceUUID;
    EArsivServis_SUPER::SendInvoiceMethodReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> StatusDetails;
    soap::Opt<QString> TraceId;
    soap::Opt<QByteArray> UblData;
    SOAP_TYPE(SendDocumentResType, soap::Remotable,
              soap::m(&SendDocumentResType::InvoiceId, "InvoiceId"),
              soap::m(&SendDocumentResType::InvoiceUUID, "InvoiceUUID"),
              soap::m(&SendDocumentResType::Status, "Status", soap::Required),
              soap::m(&SendDocumentResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&SendDocumentResType::StatusDescription, "StatusDescription"),
              soap::m(&SendDocumentResType::StatusDetails, "StatusDetails"),
              soap::m(&SendDocumentResType::TraceId, "TraceId"),
              soap::m(&SendDocumentResType::UblData, "UblData"))
};
// If CompressedBinaryData is set, remember it until the answer is handled: GetReportResType has no
// field that says whether Data is compressed.
struct GetReportReqType : soap::Remotable {
    soap::Opt<QString> ReportUUID;
    soap::Opt<bool> IncludeInvoiceBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    SOAP_TYPE(GetReportReqType, soap::Remotable,
              soap::m(&GetReportReqType::ReportUUID, "ReportUUID"),
              soap::m(&GetReportReqType::IncludeInvoiceBinaryData, "IncludeInvoiceBinaryData"),
              soap::m(&GetReportReqType::CompressedBinaryData, "CompressedBinaryData"))
};
struct GetReportResType : soap::Remotable {
    // Null when no report record was read. Being a unique_ptr, it also makes the response movable
    // but not copyable.
    std::unique_ptr<EArsivServis_SUPER::EarchiveReportDTO> EarchiveReport;
    soap::Opt<QByteArray> Data;
    // Success is value 0 and thus the starting value; it says something about the query only after
    // an answer has been read in.
    EArsivServis_SUPER::EArchiveReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetReportResType, soap::Remotable,
              soap::m(&GetReportResType::EarchiveReport, "EarchiveReport"),
              soap::m(&GetReportResType::Data, "Data"),
              soap::m(&GetReportResType::Status, "Status", soap::Required),
              soap::m(&GetReportResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReportResType::StatusDescription, "StatusDescription"),
              soap::m(&GetReportResType::TraceId, "TraceId"))
};
struct GetReportStatusReqType : soap::Remotable {
    // Starts as DocumentUUID. With a report's UUID in the next field, this has to be set to
    // ReportUUID, or the service is told the wrong kind.
    EArsivServis_SUPER::EarchiveUUIDType UUIDType{};
    soap::Opt<QString> UUID;
    SOAP_TYPE(GetReportStatusReqType, soap::Remotable,
              soap::m(&GetReportStatusReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&GetReportStatusReqType::UUID, "UUID"))
};
// Holds two sets of status fields that are easy to mix up: the first three are about the query,
// the three with the Report prefix about the report. It has no TraceId, unlike the other answers.
struct GetReportStatusResType : soap::Remotable {
    EArsivServis_SUPER::EArchiveReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    // NotCreated is value 0, so it is both a real state and the starting value. Check that Status
    // is Success before relying on it.
    EArsivServis_SUPER::EArchiveReportStatus ReportStatus{};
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
    // Chooses the date that StartDate and EndDate refer to, CreateDate unless set otherwise. Both
    // limits are optional.
    EArsivServis_SUPER::FilterDocumentDateType FilterDateType{};
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    // Optional so that no filter can be told from a filter on Draft, which is value 0.
    soap::Opt<EArsivServis_SUPER::EArchiveStatus> EArchiveStatus;
    SOAP_TYPE(GetDocumentListReqType, soap::Remotable,
              soap::m(&GetDocumentListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetDocumentListReqType::StartDate, "StartDate"),
              soap::m(&GetDocumentListReqType::EndDate, "EndDate"),
              soap::m(&GetDocumentListReqType::EArchiveStatus, "EArchiveStatus"))
};
struct GetDocumentListResType : soap::Remotable {
    EArsivServis_SUPER::EArchiveReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // The list owns its records. It is empty both when nothing was found and when the query
    // failed, so look at Status to tell the cases apart.
    std::vector<std::unique_ptr<EArsivServis_SUPER::EarchiveInvoiceDTO>> EarchiveInvoices;
    // Wrapped means one EarchiveInvoices element around the items, and the last string is the
    // element name of each item.
    SOAP_TYPE(GetDocumentListResType, soap::Remotable,
              soap::m(&GetDocumentListResType::Status, "Status", soap::Required),
              soap::m(&GetDocumentListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDocumentListResType::StatusDescription, "StatusDescription"),
              soap::m(&GetDocumentListResType::TraceId, "TraceId"),
              soap::m(&GetDocumentListResType::EarchiveInvoices, "EarchiveInvoices", soap::Wrapped, "EarchiveInvoiceDTO"))
};
// Mirrors GetDocumentListReqType, but filters on the state of reports instead of invoices.
struct GetReportListReqType : soap::Remotable {
    EArsivServis_SUPER::FilterDocumentDateType FilterDateType{};
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    soap::Opt<EArsivServis_SUPER::EArchiveReportStatus> EArchiveReportStatus;
    SOAP_TYPE(GetReportListReqType, soap::Remotable,
              soap::m(&GetReportListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetReportListReqType::StartDate, "StartDate"),
              soap::m(&GetReportListReqType::EndDate, "EndDate"),
              soap::m(&GetReportListReqType::EArchiveReportStatus, "EArchiveReportStatus"))
};
struct GetReportListResType : soap::Remotable {
    EArsivServis_SUPER::EArchiveReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // Owned records, as in GetDocumentListResType; a pointer taken from the list is valid only
    // while the response lives.
    std::vector<std::unique_ptr<EArsivServis_SUPER::EarchiveReportDTO>> EarchiveReports;
    SOAP_TYPE(GetReportListResType, soap::Remotable,
              soap::m(&GetReportListResType::Status, "Status", soap::Required),
              soap::m(&GetReportListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReportListResType::StatusDescription, "StatusDescription"),
              soap::m(&GetReportListResType::TraceId, "TraceId"),
              soap::m(&GetReportListResType::EarchiveReports, "EarchiveReports", soap::Wrapped, "EarchiveReportDTO"))
};
// The invoice can be named by number or by UUID. Both are optional, and nothing in the struct
// checks that at least one is set.
struct GetDocumentReqType : soap::Remotable {
    soap::Opt<QString> InvoiceNumber;
    soap::Opt<QString> InvoiceUUID;
    // Required and never unset: a request that does not touch it asks for Ubl.
    EArsivServis_SUPER::DocumentOutputType OutputType{};
    soap::Opt<bool> IncludeInvoiceBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    soap::Opt<QString> MappingCode;
    SOAP_TYPE(GetDocumentReqType, soap::Remotable,
              soap::m(&GetDocumentReqType::InvoiceNumber, "InvoiceNumber"),
              soap::m(&GetDocumentReqType::InvoiceUUID, "InvoiceUUID"),
              soap::m(&GetDocumentReqType::OutputType, "OutputType", soap::Required),
              soap::m(&GetDocumentReqType::IncludeInvoiceBinaryData, "IncludeInvoiceBinaryData"),
              soap::m(&GetDocumentReqType::CompressedBinaryData, "CompressedBinaryData"),
              soap::m(&GetDocumentReqType::MappingCode, "MappingCode"))
};
// Has the same layout as GetReportResType, with an invoice record in place of the report. Here
// too, nothing tells whether Data is compressed, so the caller has to go by its own request.
struct GetDocumentResType : soap::Remotable {
    std::unique_ptr<EArsivServis_SUPER::EarchiveInvoiceDTO> EarchiveInvoice;
    soap::Opt<QByteArray> Data;
    EArsivServis_SUPER::EArchiveReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetDocumentResType, soap::Remotable,
              soap::m(&GetDocumentResType::EarchiveInvoice, "EarchiveInvoice"),
              soap::m(&GetDocumentResType::Data, "Data"),
              soap::m(&GetDocumentResType::Status, "Status", soap::Required),
              soap::m(&GetDocumentResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDocumentResType::StatusDescription, "StatusDescription"),
              soap::m(&GetDocumentResType::TraceId, "TraceId"))
};
struct GetInvoiceStatusReqType : soap::Remotable {
    soap::Opt<QString> UUID;
    SOAP_TYPE(GetInvoiceStatusReqType, soap::Remotable,
              soap::m(&GetInvoiceStatusReqType::UUID, "UUID"))
};
struct GetInvoiceStatusResType : soap::Remotable {
    // Text here, while most answers use an enumeration, so it cannot be compared with
    // EArchiveReturnStatus::Success. GetInvoiceListStatusResType and ApproveEArchiveInvoiceResType
    // do the same.
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // May be null. When present, its Status is the invoice's state, a different thing from the
    // Status text above.
    std::unique_ptr<EArsivServis_SUPER::EArchiveInvoiceStatus> InvoiceStatus;
    SOAP_TYPE(GetInvoiceStatusResType, soap::Remotable,
              soap::m(&GetInvoiceStatusResType::Status, "Status"),
              soap::m(&GetInvoiceStatusResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceStatusResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceStatusResType::TraceId, "TraceId"),
              soap::m(&GetInvoiceStatusResType::InvoiceStatus, "InvoiceStatus"))
};
struct GetInvoiceListStatusReqType : soap::Remotable {
    QList<QString> UUIDList;
    // The UUIDs go inside one UUIDList element, each in an element called string.
    SOAP_TYPE(GetInvoiceListStatusReqType, soap::Remotable,
              soap::m(&GetInvoiceListStatusReqType::UUIDList, "UUIDList", soap::Wrapped, "string"))
};
struct GetInvoiceListStatusResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // Each record carries its own InvoiceUUID, which is the way to find the entry that belongs to
    // a requested invoice.
    std::vector<std::unique_ptr<EArsivServis_SUPER::EArchiveInvoiceStatus>> InvoiceStatuses;
    SOAP_TYPE(GetInvoiceListStatusResType, soap::Remotable,
              soap::m(&GetInvoiceListStatusResType::Status, "Status"),
              soap::m(&GetInvoiceListStatusResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceListStatusResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceListStatusResType::TraceId, "TraceId"),
              soap::m(&GetInvoiceListStatusResType::InvoiceStatuses, "InvoiceStatuses", soap::Wrapped, "EArchiveInvoiceStatus"))
};
// Cancels by UUID alone; unlike GetDocumentReqType there is no field for the invoice number.
struct CancelInvoiceReqType : soap::Remotable {
    soap::Opt<QString> EarchiveInvoiceUUID;
    SOAP_TYPE(CancelInvoiceReqType, soap::Remotable,
              soap::m(&CancelInvoiceReqType::EarchiveInvoiceUUID, "EarchiveInvoiceUUID"))
};
struct CancelInvoiceResType : soap::Remotable {
    // Starts as Success, value 0, so do not take a response object as proof of a cancellation
    // unless it came from a completed call.
    EArsivServis_SUPER::CancelEArchiveInvoiceMethodReturnStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(CancelInvoiceResType, soap::Remotable,
              soap::m(&CancelInvoiceResType::Status, "Status", soap::Required),
              soap::m(&CancelInvoiceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&CancelInvoiceResType::StatusDescription, "StatusDescription"),
              soap::m(&CancelInvoiceResType::TraceId, "TraceId"))
};
struct ApproveEArchiveInvoiceReqType : soap::Remotable {
    // Uses the same wrapped form as UUIDList, so one call can approve several invoices.
    QList<QString> InvoiceUUIDList;
    SOAP_TYPE(ApproveEArchiveInvoiceReqType, soap::Remotable,
              soap::m(&ApproveEArchiveInvoiceReqType::InvoiceUUIDList, "InvoiceUUIDList", soap::Wrapped, "string"))
};
struct ApproveEArchiveInvoiceResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // One invoice can be approved and another refused in the same answer, so go through the list
    // and read IsApproved in each entry.
    std::vector<std::unique_ptr<EArsivServis_SUPER::ApproveEArchiveInvoiceResult>> ApproveResults;
    SOAP_TYPE(ApproveEArchiveInvoiceResType, soap::Remotable,
              soap::m(&ApproveEArchiveInvoiceResType::Status, "Status"),
              soap::m(&ApproveEArchiveInvoiceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&ApproveEArchiveInvoiceResType::StatusDescription, "StatusDescription"),
              soap::m(&ApproveEArchiveInvoiceResType::TraceId, "TraceId"),
              soap::m(&ApproveEArchiveInvoiceResType::ApproveResults, "ApproveResults", soap::Wrapped, "ApproveEArchiveInvoiceResult"))
};
// The fault the service raises.
struct ServiceFaultType : TSuperServiceFault { SOAP_TYPE(ServiceFaultType, TSuperServiceFault) };
// The same detail as a record.
struct ServiceFaultType2 : TSuperServiceFault { SOAP_TYPE(ServiceFaultType2, TSuperServiceFault) };
// This and the structs below add no fields; they give the port its own request and response types,
// and SOAP_TYPE names the base that holds the fields. Put a new field into the base, not here.
struct SendEArchiveInvoiceRequest : SendDocumentReqType { SOAP_TYPE(SendEArchiveInvoiceRequest, SendDocumentReqType) };
// Does not follow the naming of its neighbours: the base is SendDocumentResType, and both
// SendDocument and SendEReceipt return it.
struct SendInvoiceResponse : SendDocumentResType { SOAP_TYPE(SendInvoiceResponse, SendDocumentResType) };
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
struct GetInvoiceStatusRequest : GetInvoiceStatusReqType {
    SOAP_TYPE(GetInvoiceStatusRequest, GetInvoiceStatusReqType)
};
struct GetInvoiceStatusResponse : GetInvoiceStatusResType {
    SOAP_TYPE(GetInvoiceStatusResponse, GetInvoiceStatusResType)
};
struct GetInvoiceListStatusRequest : GetInvoiceListStatusReqType {
    SOAP_TYPE(GetInvoiceListStatusRequest, GetInvoiceListStatusReqType)
};
struct GetInvoiceListStatusResponse : GetInvoiceListStatusResType {
    SOAP_TYPE(GetInvoiceListStatusResponse, GetInvoiceListStatusResType)
};
struct CancelInvoiceRequest : CancelInvoiceReqType { SOAP_TYPE(CancelInvoiceRequest, CancelInvoiceReqType) };
struct CancelInvoiceResponse : CancelInvoiceResType { SOAP_TYPE(CancelInvoiceResponse, CancelInvoiceResType) };
// The 2 sets it apart from its base in C++ only; it is registered under the name without the 2.
// Pass this type, not the base, to ApproveEArchiveInvoice.
struct ApproveEArchiveInvoiceReqType2 : ApproveEArchiveInvoiceReqType {
    SOAP_TYPE(ApproveEArchiveInvoiceReqType2, ApproveEArchiveInvoiceReqType)
};
struct ApproveEArchiveInvoiceResType2 : ApproveEArchiveInvoiceResType {
    SOAP_TYPE(ApproveEArchiveInvoiceResType2, ApproveEArchiveInvoiceResType)
};

// What a fault with the service's detail raises.
using ServiceFault = soap::FaultOf<ServiceFaultType>;

// The port: one call per operation, in slot order; the caller owns request and answer.
class IEArchiveInvoice {
public:
    // On the given client, or on one of its own.
    explicit IEArchiveInvoice(soap::Client* Rio);
    // Gives access to the client in use, whoever owns it; GetIEArchiveInvoice binds the address
    // through it. The reference must not outlive the port or, for a borrowed client, the client
    // itself.
    soap::Client& Rio() { return *rio_; }
    // The token is an argument of each call and is not kept in the port, so a renewed token can be
    // used at once without building a new port.
    std::unique_ptr<EArsivServis_SUPER::SendInvoiceResponse> SendDocument(
        const QString& AuthToken, const EArsivServis_SUPER::SendEArchiveInvoiceRequest& Request);
    // Accepts the same request type as SendDocument, so the compiler cannot tell if the wrong one
    // of the two is called.
    std::unique_ptr<EArsivServis_SUPER::SendInvoiceResponse> SendEReceipt(
        const QString& AuthToken, const EArsivServis_SUPER::SendEArchiveInvoiceRequest& Request);
    std::unique_ptr<EArsivServis_SUPER::GetReportResponse> GetReport(
        const QString& AuthToken, const EArsivServis_SUPER::GetReportRequest& Request);
    std::unique_ptr<EArsivServis_SUPER::GetReportStatusResponse> GetReportStatus(
        const QString& AuthToken, const EArsivServis_SUPER::GetReportStatusRequest& Request);
    std::unique_ptr<EArsivServis_SUPER::GetDocumentListResponse> GetDocumentList(
        const QString& AuthToken, const EArsivServis_SUPER::GetDocumentListRequest& Request);
    std::unique_ptr<EArsivServis_SUPER::GetReportListResponse> GetReportList(
        const QString& AuthToken, const EArsivServis_SUPER::GetReportListRequest& Request);
    std::unique_ptr<EArsivServis_SUPER::GetDocumentResponse> GetDocument(
        const QString& AuthToken, const EArsivServis_SUPER::GetDocumentRequest& Request);
    std::unique_ptr<EArsivServis_SUPER::GetInvoiceStatusResponse> GetInvoiceStatus(
        const QString& AuthToken, const EArsivServis_SUPER::GetInvoiceStatusRequest& Request);
    std::unique_ptr<EArsivServis_SUPER::GetInvoiceListStatusResponse> GetInvoiceListStatus(
        const QString& AuthToken, const EArsivServis_SUPER::GetInvoiceListStatusRequest& Request);
    std::unique_ptr<EArsivServis_SUPER::CancelInvoiceResponse> CancelInvoice(
        const QString& AuthToken, const EArsivServis_SUPER::CancelInvoiceRequest& Request);
    // Mind the order: request first, token last, unlike the methods above.
    std::unique_ptr<EArsivServis_SUPER::ApproveEArchiveInvoiceResType2> ApproveEArchiveInvoice(
        const EArsivServis_SUPER::ApproveEArchiveInvoiceReqType2& ApproveEArchiveInvoiceReqType, const QString& AuthToken);

private:
    // Stays empty when the caller supplied the client. Its presence makes the port movable but not
    // copyable, which prevents two ports from owning one client.
    std::unique_ptr<soap::Client> owned_;
    // The client the calls go through: either the one in owned_ or the caller's. It is not deleted
    // through this pointer, and the constructor makes sure it is not null.
    soap::Client* rio_;
};

// WSDL mode: Addr is the service description (its default: the host
// setting and "/EArchiveInvoiceNoNS.svc?singleWsdl"), else the endpoint itself.
std::unique_ptr<IEArchiveInvoice> GetIEArchiveInvoice(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO);

// Registers the port and every type with the SOAP runtime; once per process.
void Register();

} // namespace EArsivServis_SUPER

namespace EArsivServis_SUPER {
// Each enumeration's values under their names (shared by other modules).
void RegisterEnum_SendingType();
// Register() calls these functions itself, so users of the port need not. They have no once guard
// of their own, which means that a direct call registers the enumeration again each time.
void RegisterEnum_SendInvoiceMethodReturnStatus();
void RegisterEnum_EArchiveReturnStatus();
void RegisterEnum_EArchiveReportStatus();
void RegisterEnum_EarchiveUUIDType();
void RegisterEnum_FilterDocumentDateType();
void RegisterEnum_EArchiveStatus();
void RegisterEnum_ProfileIdEArchive();
void RegisterEnum_InvoiceTypeCode();
void RegisterEnum_CurrencyCode();
void RegisterEnum_DocumentStoreType();
void RegisterEnum_EMailStatus();
void RegisterEnum_DocumentOutputType();
void RegisterEnum_CancelEArchiveInvoiceMethodReturnStatus();
} // namespace EArsivServis_SUPER
