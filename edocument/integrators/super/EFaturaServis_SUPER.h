/*
 * Declares the typed client side of a SOAP e-invoice service: sending invoices and answers to
 * them, listing and fetching documents, reading and setting statuses, and cancelling or approving
 * drafts. A caller fills a request record, passes it with the token to the matching port method
 * and receives an answer record it owns. The fields live in the ReqType and ResType bases; the
 * types the port takes and returns derive from them and add none. SOAP_TYPE lists tie members to
 * element names, and Register hands the types to the runtime, so it belongs before the first call.
 */
#pragma once
// The SUPER e-invoice service: its port, messages and records, enumerations
// and their registration.
#include "platform/soap/Client.h"
#include "platform/soap/Types.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace EFaturaServis_SUPER {

// Accept is the first value, so a value-initialized AppResponseType{} is Accept. Code that builds
// an answer has to set the type itself when it means Reject.
enum class AppResponseType { Accept, Reject };
// Selects which date the StartDate and EndDate of a list request are compared with. CreateDate is
// zero and therefore what a fresh request asks for.
enum class FilterDocumentDateType { CreateDate, DocumentDate };
// Values are numbered by position from Draft = 0, so PendingAnswer is 9 here but 1 in
// IncomingInvoiceStatus. Never cast between the two enumerations or compare their numbers,
// although several names occur in both. Inserting a value in the middle shifts the number of each
// one after it.
enum class OutgoingInvoiceStatus {
    Draft, CancelledBeforeSend, WaitingForConfirmation, InSignQueue, InEnvelopeQueue, InSendToGibQueue, SentToGib,
    SendInvoiceFailed, Completed, PendingAnswer, AcceptAnswered, RejectAnswered, AutomaticallyAccepted
};
// The received side has its own states: an answer is first AcceptAnswered or RejectAnswered and
// has a separate Completed state for each. The outgoing enumeration has one plain Completed
// instead, so status handling can't be shared by name.
enum class IncomingInvoiceStatus {
    Received, PendingAnswer, AcceptAnswered, AcceptAnswerCompleted, RejectAnswered, RejectAnswerCompleted,
    AutomaticallyAccepted
};
// Outgoing is zero, so request records that start with DocumentDirection{} ask about sent
// documents until the caller sets Incoming.
enum class DocumentDirection { Outgoing, Incoming };
// The filter form of ErpRecievedStatus: the same two values plus All. List requests use this one,
// while records and setters use the form without All, since a single document can't be in the
// state All.
enum class ErpRecievedAllStatus { Received, Unreceived, All };
// The filter form of ErpStatus, with All added at the end. The first six values stand in the same
// order in both, so New is 0 and Booked is 5 in each, but only this one has 6. Keep the two in
// step when a state is added.
enum class ErpAllStatus { New, Processing, Completed, Cancelled, Error, Booked, All };
enum class ErpStatus { New, Processing, Completed, Cancelled, Error, Booked };
// The form in which document data is asked for. Ubl is zero and so the form a request carries when
// OutputType is left alone.
enum class DocumentOutputType { Ubl, Envelope, Html, Pdf, Xml };
enum class ErpRecievedStatus { Received, Unreceived };
// Tells how the UUID beside it in a request is to be read: as that of a document or that of an
// envelope. The two are both plain strings, so a wrong choice here is not caught by the compiler.
enum class UUIDType { DocumentUUID, EnvelopeUUID };
// States of an answer document on its way out, apart from those of the invoice it answers.
// SendFailed here corresponds to the differently named SendInvoiceFailed of OutgoingInvoiceStatus,
// and the positions differ as well: Completed is 7 here and 8 there.
enum class OutgoingAppResponseStatus {
    Draft, CancelledBeforeSend, InSignQueue, InEnvelopeQueue, InSendToGibQueue, SentToGib, SendFailed, Completed
};
enum class IncomingAppResponseStatus { Received, Failed, Success };
// The numbers are positions, not HTTP codes: Continue is 0, OK is 2 and NotFound is 26, so a cast
// never yields 200 or 404. Names that share one code in HTTP, such as MovedPermanently and Moved,
// are distinct values here (11 and 12) and compare unequal. Compare by name, and test both names
// where two stand for one code.
enum class HttpStatusCode {
    Continue, SwitchingProtocols, OK, Created, Accepted, NonAuthoritativeInformation, NoContent, ResetContent,
    PartialContent, MultipleChoices, Ambiguous, MovedPermanently, Moved, Found, Redirect, SeeOther, RedirectMethod,
    NotModified, UseProxy, Unused, TemporaryRedirect, RedirectKeepVerb, BadRequest, Unauthorized, PaymentRequired,
    Forbidden, NotFound, MethodNotAllowed, NotAcceptable, ProxyAuthenticationRequired, RequestTimeout, Conflict, Gone,
    LengthRequired, PreconditionFailed, RequestEntityTooLarge, RequestUriTooLong, UnsupportedMediaType,
    RequestedRangeNotSatisfiable, ExpectationFailed, UpgradeRequired, InternalServerError, NotImplemented, BadGateway,
    ServiceUnavailable, GatewayTimeout, HttpVersionNotSupported
};

// One invoice of a list or an answer.
struct InvoiceInfoDTO : soap::Remotable {
    // Plain members such as this one are the ones flagged Required in the list below, and they
    // start at zero. The soap::Opt members carry no such flag, so readers must expect them to be
    // without a value.
    qint64 Id{};
    soap::Opt<QString> InvoiceUUID;
    soap::Opt<QString> ProfileId;
    soap::Opt<QString> DocumentId;
    soap::Opt<QString> ErpReferenceId;
    // Date and time of issue arrive as two separate QDateTime fields. Code that needs one moment
    // has to combine the date part of this one with the time part of IssueTime.
    soap::Opt<QDateTime> IssueDate;
    soap::Opt<QDateTime> IssueTime;
    soap::Opt<QString> DocumentType;
    soap::Opt<QString> DocumentCurrencyCode;
    soap::Opt<QString> SupplierId;
    soap::Opt<QString> SupplierTitle;
    soap::Opt<QString> SupplierAlias;
    soap::Opt<QString> CustomerId;
    soap::Opt<QString> CustomerTitle;
    soap::Opt<QString> CustomerAlias;
    // Amounts use soap::Decimal and not a floating type. Keep them in that type through any sums,
    // since a detour through double can change the last digits of decimal fractions such as 0.10.
    soap::Opt<soap::Decimal> TaxTotal;
    soap::Opt<soap::Decimal> PayableAmount;
    // An int in this record but a bool in InvoiceStatus, so code that copies the flag between the
    // two has to convert it.
    int IsRead{};
    // The type is written with its namespace because the member has the same name. Inside this
    // struct a bare ErpStatus would mean the member once it is declared. The same holds for the
    // other members named after their type, such as DocumentDirection and UUIDType.
    soap::Opt<EFaturaServis_SUPER::ErpStatus> ErpStatus;
    // The ERP state a second time, as a number beside the typed ErpStatus. It is Nillable, so the
    // element may be present and marked nil; check for a value before using it.
    soap::Opt<qint64> ErpStatusEnumValue;
    soap::Opt<QString> Status;
    // Unlike ErpStatusEnumValue above, and unlike the StatusEnumValue of the answer records, this
    // one is not listed as Nillable. Keep that difference when copying entries from one list to
    // another.
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> EMailAddress;
    soap::Opt<int> EMailStatus;
    // Also an int, and optional, while InvoiceStatus reports the comparable state as the
    // ErpRecievedStatus enumeration. Three cases have to be handled: no value, zero and nonzero.
    soap::Opt<int> IsErpRecieved;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> BuyerPartyId;
    soap::Opt<QString> BuyerTitle;
    soap::Opt<QString> TaxRepresentativeId;
    soap::Opt<QString> TaxRepresentativeTitle;
    soap::Opt<QString> TaxRepresentativeAlias;
    soap::Opt<soap::Decimal> LineExtensionAmount;
    soap::Opt<soap::Decimal> TaxIncAmount;
    soap::Opt<soap::Decimal> TaxExcAmount;
    soap::Opt<soap::Decimal> AllowanceTotalAmount;
    int LineCount{};
    qint64 CustomerBranchId{};
    soap::Opt<QString> CustomerBranchCode;
    // The AppResp fields describe the answer given to this invoice and are all optional, so an
    // invoice without an answer can still be represented. Check each one before use.
    soap::Opt<QString> AppRespUUID;
    soap::Opt<QString> AppResp;
    soap::Opt<QDateTime> AppRespDate;
    soap::Opt<QDateTime> CreateAt;
    soap::Opt<QString> GTB_REFNO;
    soap::Opt<QString> GTB_GCB_TESCILNO;
    soap::Opt<QDateTime> GTB_FIILI_IHRACAT_TARIHI;
    soap::Opt<QDateTime> GTB_REFNO_TARIHI;
    // Pairs each member above with its element name. A new field needs both a declaration and an
    // entry here, or it stays out of the mapping. The names are plain strings, so renaming a
    // member does not rename its element, and odd spellings such as IsErpRecieved must stay as
    // they are.
    SOAP_TYPE(InvoiceInfoDTO, soap::Remotable,
              soap::m(&InvoiceInfoDTO::Id, "Id", soap::Required),
              soap::m(&InvoiceInfoDTO::InvoiceUUID, "InvoiceUUID"),
              soap::m(&InvoiceInfoDTO::ProfileId, "ProfileId"),
              soap::m(&InvoiceInfoDTO::DocumentId, "DocumentId"),
              soap::m(&InvoiceInfoDTO::ErpReferenceId, "ErpReferenceId"),
              soap::m(&InvoiceInfoDTO::IssueDate, "IssueDate"),
              soap::m(&InvoiceInfoDTO::IssueTime, "IssueTime"),
              soap::m(&InvoiceInfoDTO::DocumentType, "DocumentType"),
              soap::m(&InvoiceInfoDTO::DocumentCurrencyCode, "DocumentCurrencyCode"),
              soap::m(&InvoiceInfoDTO::SupplierId, "SupplierId"),
              soap::m(&InvoiceInfoDTO::SupplierTitle, "SupplierTitle"),
              soap::m(&InvoiceInfoDTO::SupplierAlias, "SupplierAlias"),
              soap::m(&InvoiceInfoDTO::CustomerId, "CustomerId"),
              soap::m(&InvoiceInfoDTO::CustomerTitle, "CustomerTitle"),
              soap::m(&InvoiceInfoDTO::CustomerAlias, "CustomerAlias"),
              soap::m(&InvoiceInfoDTO::TaxTotal, "TaxTotal"),
              soap::m(&InvoiceInfoDTO::PayableAmount, "PayableAmount"),
              soap::m(&InvoiceInfoDTO::IsRead, "IsRead", soap::Required),
              soap::m(&InvoiceInfoDTO::ErpStatus, "ErpStatus"),
              soap::m(&InvoiceInfoDTO::ErpStatusEnumValue, "ErpStatusEnumValue", soap::Nillable),
              soap::m(&InvoiceInfoDTO::Status, "Status"),
              soap::m(&InvoiceInfoDTO::StatusEnumValue, "StatusEnumValue"),
              soap::m(&InvoiceInfoDTO::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&InvoiceInfoDTO::EMailAddress, "EMailAddress"),
              soap::m(&InvoiceInfoDTO::EMailStatus, "EMailStatus"),
              soap::m(&InvoiceInfoDTO::IsErpRecieved, "IsErpRecieved"),
              soap::m(&InvoiceInfoDTO::StatusDescription, "StatusDescription"),
              soap::m(&InvoiceInfoDTO::BuyerPartyId, "BuyerPartyId"),
              soap::m(&InvoiceInfoDTO::BuyerTitle, "BuyerTitle"),
              soap::m(&InvoiceInfoDTO::TaxRepresentativeId, "TaxRepresentativeId"),
              soap::m(&InvoiceInfoDTO::TaxRepresentativeTitle, "TaxRepresentativeTitle"),
              soap::m(&InvoiceInfoDTO::TaxRepresentativeAlias, "TaxRepresentativeAlias"),
              soap::m(&InvoiceInfoDTO::LineExtensionAmount, "LineExtensionAmount"),
              soap::m(&InvoiceInfoDTO::TaxIncAmount, "TaxIncAmount"),
              soap::m(&InvoiceInfoDTO::TaxExcAmount, "TaxExcAmount"),
              soap::m(&InvoiceInfoDTO::AllowanceTotalAmount, "AllowanceTotalAmount"),
              soap::m(&InvoiceInfoDTO::LineCount, "LineCount", soap::Required),
              soap::m(&InvoiceInfoDTO::CustomerBranchId, "CustomerBranchId", soap::Required),
              soap::m(&InvoiceInfoDTO::CustomerBranchCode, "CustomerBranchCode"),
              soap::m(&InvoiceInfoDTO::AppRespUUID, "AppRespUUID"),
              soap::m(&InvoiceInfoDTO::AppResp, "AppResp"),
              soap::m(&InvoiceInfoDTO::AppRespDate, "AppRespDate"),
              soap::m(&InvoiceInfoDTO::CreateAt, "CreateAt"),
              soap::m(&InvoiceInfoDTO::GTB_REFNO, "GTB_REFNO"),
              soap::m(&InvoiceInfoDTO::GTB_GCB_TESCILNO, "GTB_GCB_TESCILNO"),
              soap::m(&InvoiceInfoDTO::GTB_FIILI_IHRACAT_TARIHI, "GTB_FIILI_IHRACAT_TARIHI"),
              soap::m(&InvoiceInfoDTO::GTB_REFNO_TARIHI, "GTB_REFNO_TARIHI"))
};
// Input for sending one invoice: the document itself goes as bytes in InvoiceData, and the strings
// around it travel beside it. No entry is Required, so the record does not tell a forgotten field
// from one left out on purpose; the caller has to decide which ones it needs.
struct SendInvoiceReqType : soap::Remotable {
    soap::Opt<QString> SenderGbAlias;
    soap::Opt<QString> ReceiverPkAlias;
    soap::Opt<QString> ErpReferenceId;
    soap::Opt<QString> CustomerBranchCode;
    soap::Opt<QString> MappingCode;
    soap::Opt<QString> InvoiceIdPrefix;
    soap::Opt<QString> XsltCode;
    // Raw bytes and not a QString, so the document's own encoding is kept. Converting it to text
    // and back first could change it.
    soap::Opt<QByteArray> InvoiceData;
    SOAP_TYPE(SendInvoiceReqType, soap::Remotable,
              soap::m(&SendInvoiceReqType::SenderGbAlias, "SenderGbAlias"),
              soap::m(&SendInvoiceReqType::ReceiverPkAlias, "ReceiverPkAlias"),
              soap::m(&SendInvoiceReqType::ErpReferenceId, "ErpReferenceId"),
              soap::m(&SendInvoiceReqType::CustomerBranchCode, "CustomerBranchCode"),
              soap::m(&SendInvoiceReqType::MappingCode, "MappingCode"),
              soap::m(&SendInvoiceReqType::InvoiceIdPrefix, "InvoiceIdPrefix"),
              soap::m(&SendInvoiceReqType::XsltCode, "XsltCode"),
              soap::m(&SendInvoiceReqType::InvoiceData, "InvoiceData"))
};
// Hands back the identifiers of the sent invoice. InvoiceUUID and EnvelopeUUID are the two kinds
// of key UUIDType distinguishes, so a caller that wants to ask for the status later should store
// at least one of them together with its kind.
struct SendInvoiceResType : soap::Remotable {
    soap::Opt<QString> InvoiceId;
    soap::Opt<QString> InvoiceUUID;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> SenderGbAlias;
    soap::Opt<QString> ReceiverPkAlias;
    soap::Opt<QString> Status;
    // The numeric twin of the Status text. It is Nillable as well as optional, so test for a value
    // before comparing; the same rule holds for this field in the other answer records.
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> StatusDetails;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(SendInvoiceResType, soap::Remotable,
              soap::m(&SendInvoiceResType::InvoiceId, "InvoiceId"),
              soap::m(&SendInvoiceResType::InvoiceUUID, "InvoiceUUID"),
              soap::m(&SendInvoiceResType::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&SendInvoiceResType::SenderGbAlias, "SenderGbAlias"),
              soap::m(&SendInvoiceResType::ReceiverPkAlias, "ReceiverPkAlias"),
              soap::m(&SendInvoiceResType::Status, "Status"),
              soap::m(&SendInvoiceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&SendInvoiceResType::StatusDescription, "StatusDescription"),
              soap::m(&SendInvoiceResType::StatusDetails, "StatusDetails"),
              soap::m(&SendInvoiceResType::TraceId, "TraceId"))
};
// Sends a ready-made answer document. SendInvoiceResponseReqType is the other way to answer: it
// names the invoice and gives only a type and a message.
struct SendAppResponseReqType : soap::Remotable {
    soap::Opt<QString> SenderGbAlias;
    soap::Opt<QString> ReceiverPkAlias;
    soap::Opt<QString> ErpReferenceId;
    // Text here, whereas GetInvoiceAppResponseInfo returns its AppResponseData as bytes. A
    // document that was fetched must be decoded to a QString with the right encoding before it can
    // be passed on in this field.
    soap::Opt<QString> AppResponseData;
    SOAP_TYPE(SendAppResponseReqType, soap::Remotable,
              soap::m(&SendAppResponseReqType::SenderGbAlias, "SenderGbAlias"),
              soap::m(&SendAppResponseReqType::ReceiverPkAlias, "ReceiverPkAlias"),
              soap::m(&SendAppResponseReqType::ErpReferenceId, "ErpReferenceId"),
              soap::m(&SendAppResponseReqType::AppResponseData, "AppResponseData"))
};
// Carries a status and a trace id but no identifier of the answer that was sent, so a caller that
// has to find it again must keep its own reference.
struct SendAppResponseResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(SendAppResponseResType, soap::Remotable,
              soap::m(&SendAppResponseResType::Status, "Status"),
              soap::m(&SendAppResponseResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&SendAppResponseResType::StatusDescription, "StatusDescription"),
              soap::m(&SendAppResponseResType::TraceId, "TraceId"))
};
// Answers one received invoice without a prepared document: InvoiceUUID says which invoice and
// ResponseType says how. There is no UUIDType field, so an envelope can't be named here.
struct SendInvoiceResponseReqType : soap::Remotable {
    soap::Opt<QString> SenderGbAlias;
    soap::Opt<QString> ReceiverPkAlias;
    soap::Opt<QString> InvoiceUUID;
    // Starts as Accept and is always flagged Required, so an untouched record answers with an
    // acceptance. Set it explicitly in each caller, even when Accept is meant.
    EFaturaServis_SUPER::AppResponseType ResponseType{};
    soap::Opt<QString> ResponseMessage;
    SOAP_TYPE(SendInvoiceResponseReqType, soap::Remotable,
              soap::m(&SendInvoiceResponseReqType::SenderGbAlias, "SenderGbAlias"),
              soap::m(&SendInvoiceResponseReqType::ReceiverPkAlias, "ReceiverPkAlias"),
              soap::m(&SendInvoiceResponseReqType::InvoiceUUID, "InvoiceUUID"),
              soap::m(&SendInvoiceResponseReqType::ResponseType, "ResponseType", soap::Required),
              soap::m(&SendInvoiceResponseReqType::ResponseMessage, "ResponseMessage"))
};
// Has the same four fields as SendAppResponseResType but is a type of its own, because each
// operation has its own answer type. A change to one does not reach the other.
struct SendInvoiceResponseResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(SendInvoiceResponseResType, soap::Remotable,
              soap::m(&SendInvoiceResponseResType::Status, "Status"),
              soap::m(&SendInvoiceResponseResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&SendInvoiceResponseResType::StatusDescription, "StatusDescription"),
              soap::m(&SendInvoiceResponseResType::TraceId, "TraceId"))
};
// Filter for an invoice list. Direction and date kind are Required and start as Outgoing and
// CreateDate; the remaining filters are optional. A caller after received invoices has to change
// DocumentDirection, not merely fill IncomingInvoiceStatus.
struct GetInvoiceListReqType : soap::Remotable {
    EFaturaServis_SUPER::FilterDocumentDateType FilterDateType{};
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    // One optional filter for each direction, since the two sides have different states. The
    // record does not tie them to DocumentDirection: both can be set at once, and the compiler
    // won't object to an outgoing status in an incoming query.
    soap::Opt<EFaturaServis_SUPER::OutgoingInvoiceStatus> OutgoingInvoiceStatus;
    soap::Opt<EFaturaServis_SUPER::IncomingInvoiceStatus> IncomingInvoiceStatus;
    EFaturaServis_SUPER::DocumentDirection DocumentDirection{};
    // The member is called ErpRecievedStatus but its type is the variant with All. Passing a value
    // of the enumeration ErpRecievedStatus does not compile; the matching value of
    // ErpRecievedAllStatus is needed.
    soap::Opt<EFaturaServis_SUPER::ErpRecievedAllStatus> ErpRecievedStatus;
    soap::Opt<EFaturaServis_SUPER::ErpAllStatus> ErpStatus;
    SOAP_TYPE(GetInvoiceListReqType, soap::Remotable,
              soap::m(&GetInvoiceListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetInvoiceListReqType::StartDate, "StartDate"),
              soap::m(&GetInvoiceListReqType::EndDate, "EndDate"),
              soap::m(&GetInvoiceListReqType::OutgoingInvoiceStatus, "OutgoingInvoiceStatus"),
              soap::m(&GetInvoiceListReqType::IncomingInvoiceStatus, "IncomingInvoiceStatus"),
              soap::m(&GetInvoiceListReqType::DocumentDirection, "DocumentDirection", soap::Required),
              soap::m(&GetInvoiceListReqType::ErpRecievedStatus, "ErpRecievedStatus"),
              soap::m(&GetInvoiceListReqType::ErpStatus, "ErpStatus"))
};
// The vector owns its records through unique_ptr, so this answer can't be copied. Pass it by
// reference or move it, and move single records out if they must outlive it. An empty list is a
// normal value, so read Status as well before concluding that nothing was found.
struct GetInvoiceListResType : soap::Remotable {
    std::vector<std::unique_ptr<EFaturaServis_SUPER::InvoiceInfoDTO>> InvoiceList;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetInvoiceListResType, soap::Remotable,
              soap::m(&GetInvoiceListResType::InvoiceList, "InvoiceList", soap::Wrapped, "InvoiceInfoDTO"),
              soap::m(&GetInvoiceListResType::Status, "Status"),
              soap::m(&GetInvoiceListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceListResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceListResType::TraceId, "TraceId"))
};
// Has no UUID, date or direction, so the caller can't narrow down which invoices come back. It
// chooses only the output form, the two data flags and the statuses to send along.
struct GetUnReceivedIncomingInvoiceReqType : soap::Remotable {
    EFaturaServis_SUPER::DocumentOutputType OutputType{};
    // These two have the same names and types as the fields of SetStatusReqType, so a fetch can
    // carry status changes too. Leave both unset for a fetch that sends none.
    soap::Opt<EFaturaServis_SUPER::ErpRecievedStatus> SetErpRecievedStatus;
    soap::Opt<EFaturaServis_SUPER::ErpStatus> SetErpStatus;
    // An optional bool has three states: unset, false and true. Unset sends no choice at all, so
    // write false explicitly where the data must not be requested.
    soap::Opt<bool> IncludeInvoiceBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    SOAP_TYPE(GetUnReceivedIncomingInvoiceReqType, soap::Remotable,
              soap::m(&GetUnReceivedIncomingInvoiceReqType::OutputType, "OutputType", soap::Required),
              soap::m(&GetUnReceivedIncomingInvoiceReqType::SetErpRecievedStatus, "SetErpRecievedStatus"),
              soap::m(&GetUnReceivedIncomingInvoiceReqType::SetErpStatus, "SetErpStatus"),
              soap::m(&GetUnReceivedIncomingInvoiceReqType::IncludeInvoiceBinaryData, "IncludeInvoiceBinaryData"),
              soap::m(&GetUnReceivedIncomingInvoiceReqType::CompressedBinaryData, "CompressedBinaryData"))
};
struct GetUnReceivedIncomingInvoiceResType : soap::Remotable {
    std::vector<std::unique_ptr<EFaturaServis_SUPER::InvoiceInfoDTO>> Invoices;
    // One block of bytes for the whole answer, however many records Invoices holds.
    // GetInvoiceResType differs: it has a list of blocks.
    soap::Opt<QByteArray> OutputData;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetUnReceivedIncomingInvoiceResType, soap::Remotable,
              soap::m(&GetUnReceivedIncomingInvoiceResType::Invoices, "Invoices", soap::Wrapped, "InvoiceInfoDTO"),
              soap::m(&GetUnReceivedIncomingInvoiceResType::OutputData, "OutputData"),
              soap::m(&GetUnReceivedIncomingInvoiceResType::Status, "Status"),
              soap::m(&GetUnReceivedIncomingInvoiceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetUnReceivedIncomingInvoiceResType::StatusDescription, "StatusDescription"),
              soap::m(&GetUnReceivedIncomingInvoiceResType::TraceId, "TraceId"))
};
// Asks for documents by one UUID, which UUIDType marks as a document's or an envelope's. Kind,
// direction and output form are Required and start as DocumentUUID, Outgoing and Ubl, so a
// received invoice needs at least the direction changed.
struct GetInvoiceReqType : soap::Remotable {
    EFaturaServis_SUPER::DocumentOutputType OutputType{};
    EFaturaServis_SUPER::UUIDType UUIDType{};
    soap::Opt<QString> UUID;
    EFaturaServis_SUPER::DocumentDirection DocumentDirection{};
    soap::Opt<bool> IncludeInvoiceBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    soap::Opt<EFaturaServis_SUPER::ErpRecievedStatus> SetErpRecievedStatus;
    soap::Opt<EFaturaServis_SUPER::ErpStatus> SetErpStatus;
    soap::Opt<QString> MappingCode;
    SOAP_TYPE(GetInvoiceReqType, soap::Remotable,
              soap::m(&GetInvoiceReqType::OutputType, "OutputType", soap::Required),
              soap::m(&GetInvoiceReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&GetInvoiceReqType::UUID, "UUID"),
              soap::m(&GetInvoiceReqType::DocumentDirection, "DocumentDirection", soap::Required),
              soap::m(&GetInvoiceReqType::IncludeInvoiceBinaryData, "IncludeInvoiceBinaryData"),
              soap::m(&GetInvoiceReqType::CompressedBinaryData, "CompressedBinaryData"),
              soap::m(&GetInvoiceReqType::SetErpRecievedStatus, "SetErpRecievedStatus"),
              soap::m(&GetInvoiceReqType::SetErpStatus, "SetErpStatus"),
              soap::m(&GetInvoiceReqType::MappingCode, "MappingCode"))
};
// Holds lists although the request names a single UUID, so callers must cope with none, one or
// several entries and not simply take the first.
struct GetInvoiceResType : soap::Remotable {
    std::vector<std::unique_ptr<EFaturaServis_SUPER::InvoiceInfoDTO>> Invoices;
    // Kept apart from Invoices, and nothing in the type makes the two lists equally long. Compare
    // their sizes before pairing entries by index. The items are mapped under the element name
    // base64Binary and are byte arrays on this side.
    QList<QByteArray> OutputDatas;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetInvoiceResType, soap::Remotable,
              soap::m(&GetInvoiceResType::Invoices, "Invoices", soap::Wrapped, "InvoiceInfoDTO"),
              soap::m(&GetInvoiceResType::OutputDatas, "OutputDatas", soap::Wrapped, "base64Binary"),
              soap::m(&GetInvoiceResType::Status, "Status"),
              soap::m(&GetInvoiceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceResType::TraceId, "TraceId"))
};
// One document's state from several angles: the general Status, the GibStatus pair, the ERP states
// and the read flag. They are separate fields and none is derived from another here, so update or
// test the one that is meant.
struct InvoiceStatus : soap::Remotable {
    soap::Opt<QString> InvoiceUUID;
    soap::Opt<QString> InvoiceID;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> GibStatus;
    soap::Opt<QString> GibStatusMessage;
    // Required, and its zero value is Received. An InvoiceStatus built by hand, in a test for
    // instance, therefore counts as received until this is set to Unreceived.
    EFaturaServis_SUPER::ErpRecievedStatus ErpRecievedStatus{};
    soap::Opt<qint64> ErpRecievedStatusEnumValue;
    soap::Opt<EFaturaServis_SUPER::ErpStatus> ErpStatus;
    soap::Opt<qint64> ErpStatusEnumValue;
    bool IsRead{};
    SOAP_TYPE(InvoiceStatus, soap::Remotable,
              soap::m(&InvoiceStatus::InvoiceUUID, "InvoiceUUID"),
              soap::m(&InvoiceStatus::InvoiceID, "InvoiceID"),
              soap::m(&InvoiceStatus::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&InvoiceStatus::Status, "Status"),
              soap::m(&InvoiceStatus::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&InvoiceStatus::StatusDescription, "StatusDescription"),
              soap::m(&InvoiceStatus::GibStatus, "GibStatus"),
              soap::m(&InvoiceStatus::GibStatusMessage, "GibStatusMessage"),
              soap::m(&InvoiceStatus::ErpRecievedStatus, "ErpRecievedStatus", soap::Required),
              soap::m(&InvoiceStatus::ErpRecievedStatusEnumValue, "ErpRecievedStatusEnumValue", soap::Nillable),
              soap::m(&InvoiceStatus::ErpStatus, "ErpStatus"),
              soap::m(&InvoiceStatus::ErpStatusEnumValue, "ErpStatusEnumValue", soap::Nillable),
              soap::m(&InvoiceStatus::IsRead, "IsRead", soap::Required))
};
// Status query for a single UUID. The answer is a list even so, as with GetInvoiceResType.
struct GetInvoiceStatusReqType : soap::Remotable {
    EFaturaServis_SUPER::UUIDType UUIDType{};
    soap::Opt<QString> UUID;
    EFaturaServis_SUPER::DocumentDirection DocumentDirection{};
    SOAP_TYPE(GetInvoiceStatusReqType, soap::Remotable,
              soap::m(&GetInvoiceStatusReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&GetInvoiceStatusReqType::UUID, "UUID"),
              soap::m(&GetInvoiceStatusReqType::DocumentDirection, "DocumentDirection", soap::Required))
};
struct GetInvoiceStatusResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // Owned records, so the answer is movable but not copyable. An entry carries its own
    // InvoiceUUID and EnvelopeUUID; use those to tell which document it belongs to.
    std::vector<std::unique_ptr<EFaturaServis_SUPER::InvoiceStatus>> InvoiceStatuses;
    SOAP_TYPE(GetInvoiceStatusResType, soap::Remotable,
              soap::m(&GetInvoiceStatusResType::Status, "Status"),
              soap::m(&GetInvoiceStatusResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceStatusResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceStatusResType::TraceId, "TraceId"),
              soap::m(&GetInvoiceStatusResType::InvoiceStatuses, "InvoiceStatuses", soap::Wrapped, "InvoiceStatus"))
};
// The form for many UUIDs. UUIDType and DocumentDirection apply to the whole list, so mixed sets
// must be split: three outgoing and two incoming documents take two calls.
struct GetInvoiceListStatusReqType : soap::Remotable {
    EFaturaServis_SUPER::UUIDType UUIDType{};
    // Wrapped with the item name string, so two UUIDs become two string elements inside one
    // UUIDList. An empty list is possible in this type; callers should decide beforehand whether
    // such a call is worth making.
    QList<QString> UUIDList;
    EFaturaServis_SUPER::DocumentDirection DocumentDirection{};
    SOAP_TYPE(GetInvoiceListStatusReqType, soap::Remotable,
              soap::m(&GetInvoiceListStatusReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&GetInvoiceListStatusReqType::UUIDList, "UUIDList", soap::Wrapped, "string"),
              soap::m(&GetInvoiceListStatusReqType::DocumentDirection, "DocumentDirection", soap::Required))
};
struct GetInvoiceListStatusResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // Match entries to the requested UUIDs by the ids inside them. The type promises neither the
    // same order nor the same number as UUIDList.
    std::vector<std::unique_ptr<EFaturaServis_SUPER::InvoiceStatus>> InvoiceStatuses;
    SOAP_TYPE(GetInvoiceListStatusResType, soap::Remotable,
              soap::m(&GetInvoiceListStatusResType::Status, "Status"),
              soap::m(&GetInvoiceListStatusResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceListStatusResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceListStatusResType::TraceId, "TraceId"),
              soap::m(&GetInvoiceListStatusResType::InvoiceStatuses, "InvoiceStatuses", soap::Wrapped, "InvoiceStatus"))
};
// The full form of an answer document, with its bytes in AppResponseData. AppResponseDTO is the
// lighter list form: it lacks the bytes and the numeric status but adds RefDocumentUUID.
struct GetInvoiceAppResponseInfo : soap::Remotable {
    soap::Opt<QString> AppResponseUUID;
    soap::Opt<QDateTime> IssueDate;
    soap::Opt<QDateTime> IssueTime;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> ResponseCode;
    soap::Opt<QString> ResponseDesc;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QByteArray> AppResponseData;
    SOAP_TYPE(GetInvoiceAppResponseInfo, soap::Remotable,
              soap::m(&GetInvoiceAppResponseInfo::AppResponseUUID, "AppResponseUUID"),
              soap::m(&GetInvoiceAppResponseInfo::IssueDate, "IssueDate"),
              soap::m(&GetInvoiceAppResponseInfo::IssueTime, "IssueTime"),
              soap::m(&GetInvoiceAppResponseInfo::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&GetInvoiceAppResponseInfo::ResponseCode, "ResponseCode"),
              soap::m(&GetInvoiceAppResponseInfo::ResponseDesc, "ResponseDesc"),
              soap::m(&GetInvoiceAppResponseInfo::Status, "Status"),
              soap::m(&GetInvoiceAppResponseInfo::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceAppResponseInfo::AppResponseData, "AppResponseData"))
};
// Looks up the answer through the UUID of the invoice, not that of the answer. The direction is
// Required and starts as Outgoing.
struct GetInvoiceAppResponseReqType : soap::Remotable {
    soap::Opt<QString> InvoiceUUID;
    EFaturaServis_SUPER::DocumentDirection DocumentDirection{};
    SOAP_TYPE(GetInvoiceAppResponseReqType, soap::Remotable,
              soap::m(&GetInvoiceAppResponseReqType::InvoiceUUID, "InvoiceUUID"),
              soap::m(&GetInvoiceAppResponseReqType::DocumentDirection, "DocumentDirection", soap::Required))
};
struct GetInvoiceAppResponseResType : soap::Remotable {
    // A single owned record and not a list. The pointer starts out null, so test it before reading
    // the answer; Status and StatusDescription can still be read in that case.
    std::unique_ptr<EFaturaServis_SUPER::GetInvoiceAppResponseInfo> AppResponse;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetInvoiceAppResponseResType, soap::Remotable,
              soap::m(&GetInvoiceAppResponseResType::AppResponse, "AppResponse"),
              soap::m(&GetInvoiceAppResponseResType::Status, "Status"),
              soap::m(&GetInvoiceAppResponseResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceAppResponseResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceAppResponseResType::TraceId, "TraceId"))
};
// One row of an answer list. RefDocumentUUID refers to the document that was answered, while
// AppResponseUUID belongs to the answer itself; mixing them up compiles, since both are strings.
struct AppResponseDTO : soap::Remotable {
    soap::Opt<QString> AppResponseUUID;
    soap::Opt<QString> RefDocumentUUID;
    soap::Opt<QDateTime> IssueDate;
    soap::Opt<QDateTime> IssueTime;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> ResponseCode;
    soap::Opt<QString> ResponseDesc;
    soap::Opt<QString> Status;
    // Each entry here is Unqualified, meaning an element name without a namespace, which sets this
    // record apart from the others in this header. A field added here needs the flag too, or its
    // name would no longer follow the same form as its neighbours.
    SOAP_TYPE(AppResponseDTO, soap::Remotable,
              soap::m(&AppResponseDTO::AppResponseUUID, "AppResponseUUID", soap::Unqualified),
              soap::m(&AppResponseDTO::RefDocumentUUID, "RefDocumentUUID", soap::Unqualified),
              soap::m(&AppResponseDTO::IssueDate, "IssueDate", soap::Unqualified),
              soap::m(&AppResponseDTO::IssueTime, "IssueTime", soap::Unqualified),
              soap::m(&AppResponseDTO::EnvelopeUUID, "EnvelopeUUID", soap::Unqualified),
              soap::m(&AppResponseDTO::ResponseCode, "ResponseCode", soap::Unqualified),
              soap::m(&AppResponseDTO::ResponseDesc, "ResponseDesc", soap::Unqualified),
              soap::m(&AppResponseDTO::Status, "Status", soap::Unqualified))
};
// The same shape of filter as GetInvoiceListReqType, but the two status filters use the states of
// answers and not of invoices. There are no ERP filters. Direction and date kind again start as
// Outgoing and CreateDate.
struct GetInvoiceAppResponseListReqType : soap::Remotable {
    EFaturaServis_SUPER::FilterDocumentDateType FilterDateType{};
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    soap::Opt<EFaturaServis_SUPER::OutgoingAppResponseStatus> OutgoingAppResponseStatus;
    soap::Opt<EFaturaServis_SUPER::IncomingAppResponseStatus> IncomingAppResponseStatus;
    EFaturaServis_SUPER::DocumentDirection DocumentDirection{};
    SOAP_TYPE(GetInvoiceAppResponseListReqType, soap::Remotable,
              soap::m(&GetInvoiceAppResponseListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetInvoiceAppResponseListReqType::StartDate, "StartDate"),
              soap::m(&GetInvoiceAppResponseListReqType::EndDate, "EndDate"),
              soap::m(&GetInvoiceAppResponseListReqType::OutgoingAppResponseStatus, "OutgoingAppResponseStatus"),
              soap::m(&GetInvoiceAppResponseListReqType::IncomingAppResponseStatus, "IncomingAppResponseStatus"),
              soap::m(&GetInvoiceAppResponseListReqType::DocumentDirection, "DocumentDirection", soap::Required))
};
struct GetInvoiceAppResponseListResType : soap::Remotable {
    // Rows without document bytes. To get the content, take RefDocumentUUID from a row and call
    // GetInvoiceAppResponse with it as the InvoiceUUID.
    std::vector<std::unique_ptr<EFaturaServis_SUPER::AppResponseDTO>> InvoiceAppResponseList;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetInvoiceAppResponseListResType, soap::Remotable,
              soap::m(&GetInvoiceAppResponseListResType::InvoiceAppResponseList, "InvoiceAppResponseList", soap::Wrapped, "AppResponseDTO"),
              soap::m(&GetInvoiceAppResponseListResType::Status, "Status"),
              soap::m(&GetInvoiceAppResponseListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceAppResponseListResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceAppResponseListResType::TraceId, "TraceId"))
};
// Has the same fields as GetInvoiceAppResponseReqType yet is a distinct type, so a request for one
// operation can't be handed to the other by mistake.
struct GetInvoiceSystemResponseReqType : soap::Remotable {
    soap::Opt<QString> InvoiceUUID;
    EFaturaServis_SUPER::DocumentDirection DocumentDirection{};
    SOAP_TYPE(GetInvoiceSystemResponseReqType, soap::Remotable,
              soap::m(&GetInvoiceSystemResponseReqType::InvoiceUUID, "InvoiceUUID"),
              soap::m(&GetInvoiceSystemResponseReqType::DocumentDirection, "DocumentDirection", soap::Required))
};
struct GetInvoiceSystemResponseResType : soap::Remotable {
    // Optional bytes: an answer can consist of a status alone, so check for a value before writing
    // or parsing the data.
    soap::Opt<QByteArray> SystemResponseData;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetInvoiceSystemResponseResType, soap::Remotable,
              soap::m(&GetInvoiceSystemResponseResType::SystemResponseData, "SystemResponseData"),
              soap::m(&GetInvoiceSystemResponseResType::Status, "Status"),
              soap::m(&GetInvoiceSystemResponseResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceSystemResponseResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceSystemResponseResType::TraceId, "TraceId"))
};
// Changes up to three markers of the document or envelope that UUID names. Each Set field is
// optional, so one marker can be changed without mentioning the others; for example, setting only
// SetErpStatus to Booked leaves the other two out of the request.
struct SetStatusReqType : soap::Remotable {
    EFaturaServis_SUPER::UUIDType UUIDType{};
    soap::Opt<QString> UUID;
    EFaturaServis_SUPER::DocumentDirection DocumentDirection{};
    soap::Opt<EFaturaServis_SUPER::ErpRecievedStatus> SetErpRecievedStatus;
    soap::Opt<EFaturaServis_SUPER::ErpStatus> SetErpStatus;
    // Unset and false are different requests: unset does not mention the read flag, while false
    // asks for it to be cleared.
    soap::Opt<bool> SetIsRead;
    SOAP_TYPE(SetStatusReqType, soap::Remotable,
              soap::m(&SetStatusReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&SetStatusReqType::UUID, "UUID"),
              soap::m(&SetStatusReqType::DocumentDirection, "DocumentDirection", soap::Required),
              soap::m(&SetStatusReqType::SetErpRecievedStatus, "SetErpRecievedStatus"),
              soap::m(&SetStatusReqType::SetErpStatus, "SetErpStatus"),
              soap::m(&SetStatusReqType::SetIsRead, "SetIsRead"))
};
// Reports on the call as a whole and does not repeat the resulting markers. Use GetInvoiceStatus
// to read them afterwards.
struct SetStatusResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(SetStatusResType, soap::Remotable,
              soap::m(&SetStatusResType::Status, "Status"),
              soap::m(&SetStatusResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&SetStatusResType::StatusDescription, "StatusDescription"),
              soap::m(&SetStatusResType::TraceId, "TraceId"))
};
// Takes one invoice UUID with neither kind nor direction. Approval works on a list, cancelling on
// one draft for each call.
struct CancelDraftInvoiceWsReqType : soap::Remotable {
    soap::Opt<QString> InvoiceUUID;
    SOAP_TYPE(CancelDraftInvoiceWsReqType, soap::Remotable,
              soap::m(&CancelDraftInvoiceWsReqType::InvoiceUUID, "InvoiceUUID"))
};
struct CancelDraftInvoiceWsResType : soap::Remotable {
    // An enumeration here, where the other answers have a text. It starts as Continue, the zero
    // value, so a record that was never filled does not look like OK.
    EFaturaServis_SUPER::HttpStatusCode Status{};
    // Don't compare this with the number of Status. Cast to int, HttpStatusCode::OK gives 2,
    // because that enumeration counts positions.
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(CancelDraftInvoiceWsResType, soap::Remotable,
              soap::m(&CancelDraftInvoiceWsResType::Status, "Status", soap::Required),
              soap::m(&CancelDraftInvoiceWsResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&CancelDraftInvoiceWsResType::StatusDescription, "StatusDescription"),
              soap::m(&CancelDraftInvoiceWsResType::TraceId, "TraceId"))
};
// The outcome for one draft of an approval call. ResultMessage and TraceId exist for each draft,
// so one failure can be reported without losing the results of the rest.
struct ApproveInvoiceResult : soap::Remotable {
    soap::Opt<QString> InvoiceNumber;
    soap::Opt<QString> InvoiceUUID;
    // False until set, so a result that was never filled reads as not approved.
    bool IsApproved{};
    soap::Opt<QString> ResultMessage;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(ApproveInvoiceResult, soap::Remotable,
              soap::m(&ApproveInvoiceResult::InvoiceNumber, "InvoiceNumber"),
              soap::m(&ApproveInvoiceResult::InvoiceUUID, "InvoiceUUID"),
              soap::m(&ApproveInvoiceResult::IsApproved, "IsApproved", soap::Required),
              soap::m(&ApproveInvoiceResult::ResultMessage, "ResultMessage"),
              soap::m(&ApproveInvoiceResult::TraceId, "TraceId"))
};
// Several drafts in one call, given by invoice UUID. The items are mapped as string elements, as
// in UUIDList of the list status query.
struct ApproveDraftInvoiceReqType : soap::Remotable {
    QList<QString> InvoiceUUIDList;
    SOAP_TYPE(ApproveDraftInvoiceReqType, soap::Remotable,
              soap::m(&ApproveDraftInvoiceReqType::InvoiceUUIDList, "InvoiceUUIDList", soap::Wrapped, "string"))
};
struct ApproveDraftInvoiceResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // Status above describes the call, these entries the single drafts. Check IsApproved in each
    // and match by InvoiceUUID; the overall status alone does not say which drafts went through.
    std::vector<std::unique_ptr<EFaturaServis_SUPER::ApproveInvoiceResult>> ApproveResults;
    SOAP_TYPE(ApproveDraftInvoiceResType, soap::Remotable,
              soap::m(&ApproveDraftInvoiceResType::Status, "Status"),
              soap::m(&ApproveDraftInvoiceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&ApproveDraftInvoiceResType::StatusDescription, "StatusDescription"),
              soap::m(&ApproveDraftInvoiceResType::TraceId, "TraceId"),
              soap::m(&ApproveDraftInvoiceResType::ApproveResults, "ApproveResults", soap::Wrapped, "ApproveInvoiceResult"))
};
// The fault the service raises.
struct ServiceFaultType : TSuperServiceFault { SOAP_TYPE(ServiceFaultType, TSuperServiceFault) };
// The same detail as a record.
struct ServiceFaultType2 : TSuperServiceFault { SOAP_TYPE(ServiceFaultType2, TSuperServiceFault) };
// From here on come the types the port works with. Each derives from a record above, adds no field
// and has its own SOAP_TYPE entry naming that base. Add new fields to the base. A bare
// SendInvoiceReqType can't be passed where a SendInvoiceRequest is expected, so build the derived
// type from the start.
struct SendInvoiceRequest : SendInvoiceReqType { SOAP_TYPE(SendInvoiceRequest, SendInvoiceReqType) };
// This is the answer to SendInvoice. The operation SendInvoiceResponse, which answers a received
// invoice, uses SendInvoiceResponseRequest and SendInvoiceResponseResponse instead.
struct SendInvoiceResponse : SendInvoiceResType { SOAP_TYPE(SendInvoiceResponse, SendInvoiceResType) };
struct SendAppResponseRequest : SendAppResponseReqType { SOAP_TYPE(SendAppResponseRequest, SendAppResponseReqType) };
struct SendAppResponseResponse : SendAppResponseResType { SOAP_TYPE(SendAppResponseResponse, SendAppResponseResType) };
struct SendInvoiceResponseRequest : SendInvoiceResponseReqType {
    SOAP_TYPE(SendInvoiceResponseRequest, SendInvoiceResponseReqType)
};
struct SendInvoiceResponseResponse : SendInvoiceResponseResType {
    SOAP_TYPE(SendInvoiceResponseResponse, SendInvoiceResponseResType)
};
struct GetInvoiceListRequest : GetInvoiceListReqType { SOAP_TYPE(GetInvoiceListRequest, GetInvoiceListReqType) };
struct GetInvoiceListResponse : GetInvoiceListResType { SOAP_TYPE(GetInvoiceListResponse, GetInvoiceListResType) };
struct GetUnReceivedIncomingInvoiceRequest : GetUnReceivedIncomingInvoiceReqType {
    SOAP_TYPE(GetUnReceivedIncomingInvoiceRequest, GetUnReceivedIncomingInvoiceReqType)
};
struct GetUnReceivedIncomingInvoiceResponse : GetUnReceivedIncomingInvoiceResType {
    SOAP_TYPE(GetUnReceivedIncomingInvoiceResponse, GetUnReceivedIncomingInvoiceResType)
};
struct GetInvoiceRequest : GetInvoiceReqType { SOAP_TYPE(GetInvoiceRequest, GetInvoiceReqType) };
struct GetInvoiceResponse : GetInvoiceResType { SOAP_TYPE(GetInvoiceResponse, GetInvoiceResType) };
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
struct GetInvoiceAppResponseRequest : GetInvoiceAppResponseReqType {
    SOAP_TYPE(GetInvoiceAppResponseRequest, GetInvoiceAppResponseReqType)
};
struct GetInvoiceAppResponseResponse : GetInvoiceAppResponseResType {
    SOAP_TYPE(GetInvoiceAppResponseResponse, GetInvoiceAppResponseResType)
};
struct GetInvoiceAppResponseListRequest : GetInvoiceAppResponseListReqType {
    SOAP_TYPE(GetInvoiceAppResponseListRequest, GetInvoiceAppResponseListReqType)
};
struct GetInvoiceAppResponseListResponse : GetInvoiceAppResponseListResType {
    SOAP_TYPE(GetInvoiceAppResponseListResponse, GetInvoiceAppResponseListResType)
};
struct GetInvoiceSystemResponseRequest : GetInvoiceSystemResponseReqType {
    SOAP_TYPE(GetInvoiceSystemResponseRequest, GetInvoiceSystemResponseReqType)
};
struct GetInvoiceSystemResponseResponse : GetInvoiceSystemResponseResType {
    SOAP_TYPE(GetInvoiceSystemResponseResponse, GetInvoiceSystemResponseResType)
};
struct SetStatusRequest : SetStatusReqType { SOAP_TYPE(SetStatusRequest, SetStatusReqType) };
struct SetStatusResponse : SetStatusResType { SOAP_TYPE(SetStatusResponse, SetStatusResType) };
// The request of CancelDraftInvoice. The digit keeps its name apart from its base in the same
// namespace; use this type for the call, since the base does not fit the parameter. The answer
// follows the usual naming.
struct CancelDraftInvoiceWsReqType2 : CancelDraftInvoiceWsReqType {
    SOAP_TYPE(CancelDraftInvoiceWsReqType2, CancelDraftInvoiceWsReqType)
};
struct CancelDraftInvoiceResponse : CancelDraftInvoiceWsResType {
    SOAP_TYPE(CancelDraftInvoiceResponse, CancelDraftInvoiceWsResType)
};
// Both types of the approval call carry the digit, the request as well as the answer below.
// Neither has a twin named Request or Response.
struct ApproveDraftInvoiceReqType2 : ApproveDraftInvoiceReqType {
    SOAP_TYPE(ApproveDraftInvoiceReqType2, ApproveDraftInvoiceReqType)
};
struct ApproveDraftInvoiceResType2 : ApproveDraftInvoiceResType {
    SOAP_TYPE(ApproveDraftInvoiceResType2, ApproveDraftInvoiceResType)
};

// What a fault with the service's detail raises.
using ServiceFault = soap::FaultOf<ServiceFaultType>;

// The port: one call per operation, in slot order; the caller owns request and answer.
class IEInvoiceServicePortType {
public:
    // On the given client, or on one of its own.
    explicit IEInvoiceServicePortType(soap::Client* Rio);
    // Gives access to the client the port calls through, for instance to adjust it before a call.
    // The pointer is dereferenced without a test, so it must be set. If the client belongs to the
    // port, the reference dies with the port.
    soap::Client& Rio() { return *rio_; }
    // Takes the token on each call, as the other operations do, because the port stores none. The
    // return type is written with its namespace since this class has a method called
    // SendInvoiceResponse, which would hide the type of that name.
    std::unique_ptr<EFaturaServis_SUPER::SendInvoiceResponse> SendInvoice(
        const QString& AuthToken, const EFaturaServis_SUPER::SendInvoiceRequest& Request);
    std::unique_ptr<EFaturaServis_SUPER::SendAppResponseResponse> SendAppResponse(
        const QString& AuthToken, const EFaturaServis_SUPER::SendAppResponseRequest& Request);
    // Answers a received invoice by its UUID. Despite the name it does not fetch the result of
    // SendInvoice; that one is returned by SendInvoice directly.
    std::unique_ptr<EFaturaServis_SUPER::SendInvoiceResponseResponse> SendInvoiceResponse(
        const QString& AuthToken, const EFaturaServis_SUPER::SendInvoiceResponseRequest& Request);
    std::unique_ptr<EFaturaServis_SUPER::GetInvoiceListResponse> GetInvoiceList(
        const QString& AuthToken, const EFaturaServis_SUPER::GetInvoiceListRequest& Request);
    // The request may carry new statuses, so repeating this call is not necessarily a plain read.
    // Check SetErpRecievedStatus and SetErpStatus before adding a retry around it.
    std::unique_ptr<EFaturaServis_SUPER::GetUnReceivedIncomingInvoiceResponse> GetUnReceivedIncomingInvoice(
        const QString& AuthToken, const EFaturaServis_SUPER::GetUnReceivedIncomingInvoiceRequest& Request);
    std::unique_ptr<EFaturaServis_SUPER::GetInvoiceResponse> GetInvoice(
        const QString& AuthToken, const EFaturaServis_SUPER::GetInvoiceRequest& Request);
    std::unique_ptr<EFaturaServis_SUPER::GetInvoiceStatusResponse> GetInvoiceStatus(
        const QString& AuthToken, const EFaturaServis_SUPER::GetInvoiceStatusRequest& Request);
    // Prefer this over a loop of GetInvoiceStatus calls when many documents share a direction and
    // a UUID kind; it covers them in one round trip.
    std::unique_ptr<EFaturaServis_SUPER::GetInvoiceListStatusResponse> GetInvoiceListStatus(
        const QString& AuthToken, const EFaturaServis_SUPER::GetInvoiceListStatusRequest& Request);
    std::unique_ptr<EFaturaServis_SUPER::GetInvoiceAppResponseResponse> GetInvoiceAppResponse(
        const QString& AuthToken, const EFaturaServis_SUPER::GetInvoiceAppResponseRequest& Request);
    // Lists answers by date and state, whereas GetInvoiceAppResponse fetches the one belonging to
    // a known invoice, including its bytes.
    std::unique_ptr<EFaturaServis_SUPER::GetInvoiceAppResponseListResponse> GetInvoiceAppResponseList(
        const QString& AuthToken, const EFaturaServis_SUPER::GetInvoiceAppResponseListRequest& Request);
    std::unique_ptr<EFaturaServis_SUPER::GetInvoiceSystemResponseResponse> GetInvoiceSystemResponse(
        const QString& AuthToken, const EFaturaServis_SUPER::GetInvoiceSystemResponseRequest& Request);
    std::unique_ptr<EFaturaServis_SUPER::SetStatusResponse> SetStatus(
        const QString& AuthToken, const EFaturaServis_SUPER::SetStatusRequest& Request);
    // Its answer is the one whose Status is an HttpStatusCode and not a text, so shared code that
    // reads Status as a string doesn't fit it.
    std::unique_ptr<EFaturaServis_SUPER::CancelDraftInvoiceResponse> CancelDraftInvoice(
        const QString& AuthToken, const EFaturaServis_SUPER::CancelDraftInvoiceWsReqType2& Request);
    // The arguments are the other way round here: the request comes first and the token second.
    // The types differ, so copying the order of another call fails to compile.
    std::unique_ptr<EFaturaServis_SUPER::ApproveDraftInvoiceResType2> ApproveDraftInvoice(
        const EFaturaServis_SUPER::ApproveDraftInvoiceReqType2& ApproveDraftInvoiceReqType, const QString& AuthToken);

private:
    // Holds the client only when the port made its own; with a client from outside it stays empty
    // and that client must outlive the port. Being a unique_ptr, it also makes the port impossible
    // to copy.
    std::unique_ptr<soap::Client> owned_;
    // The client in use in either case, as a plain pointer that frees nothing. When the port has
    // its own client, this points to the object in owned_, so the two must be changed together.
    soap::Client* rio_;
};

// WSDL mode: Addr is the service description (its default: the host
// setting and "/EInvoiceNoNS.svc?singleWsdl"), else the endpoint itself.
std::unique_ptr<IEInvoiceServicePortType> GetIEInvoiceServicePortType(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO);

// Registers the port and every type with the SOAP runtime; once per process.
void Register();

} // namespace EFaturaServis_SUPER

namespace EFaturaServis_SUPER {
// Each enumeration's values under their names (shared by other modules).
void RegisterEnum_AppResponseType();
// Names of enumerators don't exist at run time in C++, so they have to be registered. A value
// added to an enumeration above also needs its name in the function here that belongs to it.
void RegisterEnum_FilterDocumentDateType();
void RegisterEnum_OutgoingInvoiceStatus();
void RegisterEnum_IncomingInvoiceStatus();
void RegisterEnum_DocumentDirection();
void RegisterEnum_ErpRecievedAllStatus();
// Separate from RegisterEnum_ErpStatus although six names are shared, because the two are distinct
// C++ types. Registering one does nothing for the other.
void RegisterEnum_ErpAllStatus();
void RegisterEnum_ErpStatus();
void RegisterEnum_DocumentOutputType();
void RegisterEnum_ErpRecievedStatus();
void RegisterEnum_UUIDType();
void RegisterEnum_OutgoingAppResponseStatus();
void RegisterEnum_IncomingAppResponseStatus();
// Values are registered by name, which is what makes this enumeration usable for Status: the
// positions it counts by differ from the HTTP codes.
void RegisterEnum_HttpStatusCode();
} // namespace EFaturaServis_SUPER
