/*
 * Describes the messages of a SOAP service for despatch and receipt advices, and the client port
 * that exchanges them. The structs come in layers: records for one document, then ReqType and
 * ResType structs with the fields of a request or an answer, then field-less derived structs that
 * the port takes and returns. SOAP_TYPE pairs the members with their element names, which gives
 * the runtime a description to work from. A caller fills a request, passes it with a token to a
 * port method and gets back an answer it owns, with status fields beside the data. Register makes
 * the port and the types known to the runtime.
 */
#pragma once
// The SUPER e-despatch service: despatch and receipt advices. Registered
// so that the description is complete; nothing calls it.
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

namespace EIrsaliyeServis_SUPER {

using EFaturaServis_SUPER::FilterDocumentDateType;
using EFaturaServis_SUPER::DocumentDirection;
using EFaturaServis_SUPER::ErpRecievedAllStatus;
using EFaturaServis_SUPER::ErpAllStatus;
using EFaturaServis_SUPER::ErpStatus;
using EFaturaServis_SUPER::DocumentOutputType;
using EFaturaServis_SUPER::ErpRecievedStatus;
using EFaturaServis_SUPER::UUIDType;
using EFaturaServis_SUPER::HttpStatusCode;

// The enumerators have no explicit values, so they count from Draft = 0 to AutomaticallyAccepted =
// 12. Inserting one in the middle shifts the numbers of those after it. Nothing here ties these
// numbers to the StatusEnumValue fields of the answers, so do not cast one into the other.
enum class OutgoingDespatchAdviceStatus {
    Draft, CancelledBeforeSend, WaitingForConfirmation, InSignQueue, InEnvelopeQueue, InSendToGibQueue, SentToGib,
    SendDespatchAdviceFailed, Completed, PendingAnswer, AcceptAnswered, RejectAnswered, AutomaticallyAccepted
};
// Shares names with the outgoing enumeration but not numbers: PendingAnswer is 1 here and 9 there,
// AcceptAnswered is 2 here and 10 there. As both are scoped enums, the compiler refuses to mix
// them; a cast through an integer would give a different state.
enum class IncomingDespatchAdviceStatus {
    Received, PendingAnswer, AcceptAnswered, AcceptAnswerCompleted, RejectAnswered, RejectAnswerCompleted,
    AutomaticallyAccepted
};
// Says which document the UUID of a receipt advice request belongs to: the despatch advice that
// was answered or the receipt advice itself. DespacthAdviceUUID is the zero value, so a request
// whose UUIDType is left alone asks by the despatch advice.
enum class GetReceiptAdviceUUIDType { DespacthAdviceUUID, ReceiptAdviceUUID };
// Has error states of its own after signing, validation and enveloping, which the outgoing
// despatch enumeration lacks. That moves the later numbers: InSignQueue is 3 in both, but
// InEnvelopeQueue is 7 here and 4 there.
enum class OutgoingReceiptAdviceStatus {
    Draft, CancelledBeforeSend, WaitingForConfirmation, InSignQueue, SignError, InValidationQueue, ValidationError,
    InEnvelopeQueue, EnvelopeError, InSendToGibQueue, SentToGib, SendFailed, Completed, FromArchive
};
// Four coarse states, against fourteen for outgoing receipt advices. FromArchive is 3 here and 13
// there, so these two enumerations cannot be exchanged by number either.
enum class IncomingReceiptAdviceStatus { Draft, Failed, Success, FromArchive };

// One despatch advice of a list or an answer.
struct DespatchAdviceInfoDTO : soap::Remotable {
    // Optional in C++ and Nillable in the descriptor, so the element may also be there with an XML
    // nil. Test for a value before reading it.
    soap::Opt<qint64> DocumentSourceTypeEnumValue;
    // A plain member marked Required, so it has no empty state. The braces make it 0 until an
    // answer fills it, where a bare qint64 would start out indeterminate.
    qint64 Id{};
    soap::Opt<QString> DespatchAdviceUUID;
    soap::Opt<QString> ProfileId;
    soap::Opt<QString> DocumentId;
    soap::Opt<QString> ErpReferenceId;
    // Date and time of issue are two elements and two QDateTime members, so the moment of issue is
    // spread over both. ActualDespatchDate and ActualDespatchTime below are split the same way,
    // and either half may be missing.
    soap::Opt<QDateTime> IssueDate;
    soap::Opt<QDateTime> IssueTime;
    soap::Opt<QString> DocumentType;
    soap::Opt<QDateTime> ActualDespatchDate;
    soap::Opt<QDateTime> ActualDespatchTime;
    soap::Opt<QString> SupplierId;
    soap::Opt<QString> SupplierTitle;
    soap::Opt<QString> SupplierAlias;
    soap::Opt<QString> CustomerId;
    soap::Opt<QString> CustomerTitle;
    soap::Opt<QString> CustomerAlias;
    // The buyer, seller and originator have an id and a title but no alias, unlike the supplier
    // and customer above. All of these are optional, so code that shows a title needs an answer
    // for a party that was not sent.
    soap::Opt<QString> BuyerPartyId;
    soap::Opt<QString> BuyerTitle;
    soap::Opt<QString> SellerPartyId;
    soap::Opt<QString> SellerPartyTitle;
    // The spelling also stands in the element name string of the descriptor. XML names match
    // letter by letter, so changing that string would name a different element, while renaming
    // just the C++ member would not touch the message.
    soap::Opt<QString> OrginatorPartyId;
    soap::Opt<QString> OrginatorPartyTitle;
    // An int here, though DespatchAdviceStatus has a bool of the same name. Copying from this one
    // to that one goes through the built-in conversion, where 0 gives false and any other number
    // gives true.
    int IsRead{};
    // The type is written with its namespace because the member has the same name. Unqualified,
    // ErpStatus would mean the enum in this line and the member in the rest of the class, which
    // the language does not allow. The same holds for the other members named after their type.
    soap::Opt<EIrsaliyeServis_SUPER::ErpStatus> ErpStatus;
    soap::Opt<qint64> ErpStatusEnumValue;
    soap::Opt<QString> Status;
    // Not marked Nillable here, while the StatusEnumValue of DespatchAdviceStatus and of
    // ReceiptAdviceInfo is. Keep the difference in mind when copying descriptor lines between
    // these structs.
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> EMailAddress;
    soap::Opt<QString> EMailStatus;
    soap::Opt<qint64> EMailStatusEnumValue;
    // An optional int: no value and 0 are two different states, so test for presence before
    // comparing the number.
    soap::Opt<int> IsErpRecieved;
    soap::Opt<QString> StatusDescription;
    // The number of lines only; this record has no member for the lines themselves.
    int LineCount{};
    // Plain and Required, so 0 is both the starting value and a possible received one.
    // CustomerBranchCode below is optional and can show by its absence that no code was sent.
    qint64 CustomerBranchId{};
    soap::Opt<QString> CustomerBranchCode;
    soap::Opt<QDateTime> CreateAt;
    // Kept apart from Status and StatusDescription above. The two pairs are independent optional
    // texts, so one may be filled while the other is not.
    soap::Opt<QString> GibStatus;
    soap::Opt<QString> GibStatusMessage;
    // Names the struct and its base, then lists one entry per member with its element name and
    // flags. The compiler does not check that the list is complete: a new member without an entry
    // here still compiles but stays out of the description. Plain scalar members carry Required,
    // since they cannot express absence.
    SOAP_TYPE(DespatchAdviceInfoDTO, soap::Remotable,
              soap::m(&DespatchAdviceInfoDTO::DocumentSourceTypeEnumValue, "DocumentSourceTypeEnumValue", soap::Nillable),
              soap::m(&DespatchAdviceInfoDTO::Id, "Id", soap::Required),
              soap::m(&DespatchAdviceInfoDTO::DespatchAdviceUUID, "DespatchAdviceUUID"),
              soap::m(&DespatchAdviceInfoDTO::ProfileId, "ProfileId"),
              soap::m(&DespatchAdviceInfoDTO::DocumentId, "DocumentId"),
              soap::m(&DespatchAdviceInfoDTO::ErpReferenceId, "ErpReferenceId"),
              soap::m(&DespatchAdviceInfoDTO::IssueDate, "IssueDate"),
              soap::m(&DespatchAdviceInfoDTO::IssueTime, "IssueTime"),
              soap::m(&DespatchAdviceInfoDTO::DocumentType, "DocumentType"),
              soap::m(&DespatchAdviceInfoDTO::ActualDespatchDate, "ActualDespatchDate"),
              soap::m(&DespatchAdviceInfoDTO::ActualDespatchTime, "ActualDespatchTime"),
              soap::m(&DespatchAdviceInfoDTO::SupplierId, "SupplierId"),
              soap::m(&DespatchAdviceInfoDTO::SupplierTitle, "SupplierTitle"),
              soap::m(&DespatchAdviceInfoDTO::SupplierAlias, "SupplierAlias"),
              soap::m(&DespatchAdviceInfoDTO::CustomerId, "CustomerId"),
              soap::m(&DespatchAdviceInfoDTO::CustomerTitle, "CustomerTitle"),
              soap::m(&DespatchAdviceInfoDTO::CustomerAlias, "CustomerAlias"),
              soap::m(&DespatchAdviceInfoDTO::BuyerPartyId, "BuyerPartyId"),
              soap::m(&DespatchAdviceInfoDTO::BuyerTitle, "BuyerTitle"),
              soap::m(&DespatchAdviceInfoDTO::SellerPartyId, "SellerPartyId"),
              soap::m(&DespatchAdviceInfoDTO::SellerPartyTitle, "SellerPartyTitle"),
              soap::m(&DespatchAdviceInfoDTO::OrginatorPartyId, "OrginatorPartyId"),
              soap::m(&DespatchAdviceInfoDTO::OrginatorPartyTitle, "OrginatorPartyTitle"),
              soap::m(&DespatchAdviceInfoDTO::IsRead, "IsRead", soap::Required),
              soap::m(&DespatchAdviceInfoDTO::ErpStatus, "ErpStatus"),
              soap::m(&DespatchAdviceInfoDTO::ErpStatusEnumValue, "ErpStatusEnumValue", soap::Nillable),
              soap::m(&DespatchAdviceInfoDTO::Status, "Status"),
              soap::m(&DespatchAdviceInfoDTO::StatusEnumValue, "StatusEnumValue"),
              soap::m(&DespatchAdviceInfoDTO::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&DespatchAdviceInfoDTO::EMailAddress, "EMailAddress"),
              soap::m(&DespatchAdviceInfoDTO::EMailStatus, "EMailStatus"),
              soap::m(&DespatchAdviceInfoDTO::EMailStatusEnumValue, "EMailStatusEnumValue", soap::Nillable),
              soap::m(&DespatchAdviceInfoDTO::IsErpRecieved, "IsErpRecieved"),
              soap::m(&DespatchAdviceInfoDTO::StatusDescription, "StatusDescription"),
              soap::m(&DespatchAdviceInfoDTO::LineCount, "LineCount", soap::Required),
              soap::m(&DespatchAdviceInfoDTO::CustomerBranchId, "CustomerBranchId", soap::Required),
              soap::m(&DespatchAdviceInfoDTO::CustomerBranchCode, "CustomerBranchCode"),
              soap::m(&DespatchAdviceInfoDTO::CreateAt, "CreateAt"),
              soap::m(&DespatchAdviceInfoDTO::GibStatus, "GibStatus"),
              soap::m(&DespatchAdviceInfoDTO::GibStatusMessage, "GibStatusMessage"))
};
// The short form of a document used by both status answers: identifiers and states, without
// parties, dates or line count. EnvelopeUUID names the envelope, not the document, so match an
// entry to a despatch advice by DespatchAdviceUUID.
struct DespatchAdviceStatus : soap::Remotable {
    soap::Opt<QString> DespatchAdviceUUID;
    soap::Opt<QString> DespatchAdviceID;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> GibStatus;
    soap::Opt<QString> GibStatusMessage;
    // Required and not optional, unlike ErpStatus below. Until it is filled it holds the enum's
    // zero value, which cannot be told from a zero value that was received.
    EIrsaliyeServis_SUPER::ErpRecievedStatus ErpRecievedStatus{};
    // The number that goes with the enum above may be absent or nil even though the enum itself
    // cannot be. Do not take a missing number as a missing status.
    soap::Opt<qint64> ErpRecievedStatusEnumValue;
    soap::Opt<EIrsaliyeServis_SUPER::ErpStatus> ErpStatus;
    soap::Opt<qint64> ErpStatusEnumValue;
    // Starts as false, so an entry that was never filled reads as unread.
    bool IsRead{};
    SOAP_TYPE(DespatchAdviceStatus, soap::Remotable,
              soap::m(&DespatchAdviceStatus::DespatchAdviceUUID, "DespatchAdviceUUID"),
              soap::m(&DespatchAdviceStatus::DespatchAdviceID, "DespatchAdviceID"),
              soap::m(&DespatchAdviceStatus::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&DespatchAdviceStatus::Status, "Status"),
              soap::m(&DespatchAdviceStatus::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&DespatchAdviceStatus::StatusDescription, "StatusDescription"),
              soap::m(&DespatchAdviceStatus::GibStatus, "GibStatus"),
              soap::m(&DespatchAdviceStatus::GibStatusMessage, "GibStatusMessage"),
              soap::m(&DespatchAdviceStatus::ErpRecievedStatus, "ErpRecievedStatus", soap::Required),
              soap::m(&DespatchAdviceStatus::ErpRecievedStatusEnumValue, "ErpRecievedStatusEnumValue", soap::Nillable),
              soap::m(&DespatchAdviceStatus::ErpStatus, "ErpStatus"),
              soap::m(&DespatchAdviceStatus::ErpStatusEnumValue, "ErpStatusEnumValue", soap::Nillable),
              soap::m(&DespatchAdviceStatus::IsRead, "IsRead", soap::Required))
};
// One receipt advice.
struct ReceiptAdviceInfo : soap::Remotable {
    // The record's own number, separate from ReceiptAdviceUUID and ReceiptAdviceId below. The
    // requests in this header look documents up by UUID and have no member for this number.
    qint64 Id{};
    soap::Opt<QString> ReceiptAdviceUUID;
    soap::Opt<QString> ReceiptAdviceId;
    soap::Opt<QString> ProfileId;
    soap::Opt<QString> ErpReferenceId;
    soap::Opt<QDateTime> IssueDate;
    soap::Opt<QDateTime> IssueTime;
    soap::Opt<QString> DocumentType;
    // Together with RefDespatchDate and RefDespatchUUID this links the receipt advice to the
    // despatch advice it answers. RefDespatchUUID is the one to compare with
    // DespatchAdviceInfoDTO::DespatchAdviceUUID; the three are optional, so the link may be
    // incomplete.
    soap::Opt<QString> RefDespatchId;
    soap::Opt<QDateTime> RefDespatchDate;
    soap::Opt<QString> RefDespatchUUID;
    soap::Opt<QString> SupplierId;
    soap::Opt<QString> SupplierTitle;
    soap::Opt<QString> SupplierAlias;
    soap::Opt<QString> CustomerId;
    soap::Opt<QString> CustomerTitle;
    soap::Opt<QString> CustomerAlias;
    soap::Opt<QString> BuyerPartyId;
    soap::Opt<QString> BuyerTitle;
    soap::Opt<QString> SellerPartyId;
    soap::Opt<QString> SellerPartyTitle;
    // Starts at 0 and is Required, so a count of 0 does not by itself show whether an answer has
    // filled the record.
    int LineCount{};
    soap::Opt<QString> Status;
    // Nillable, like EMailStatusEnumValue below. Each number stands beside an optional text, and
    // either one can be present without the other.
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> GibStatus;
    soap::Opt<QString> GibStatusMessage;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> EMailAddress;
    soap::Opt<QString> EMailStatus;
    soap::Opt<qint64> EMailStatusEnumValue;
    // Kept as an int as in DespatchAdviceInfoDTO. This record has no ERP status members, so
    // reading is the one local mark it can report.
    int IsRead{};
    soap::Opt<QDateTime> CreateAt;
    // One text, not a list of records, so LineCount says nothing about how it is divided.
    soap::Opt<QString> LineInfo;
    // The entries follow the member order, which makes it easy to check that none is left out.
    // Each string must be the service's element name, whatever the C++ member is called.
    SOAP_TYPE(ReceiptAdviceInfo, soap::Remotable,
              soap::m(&ReceiptAdviceInfo::Id, "Id", soap::Required),
              soap::m(&ReceiptAdviceInfo::ReceiptAdviceUUID, "ReceiptAdviceUUID"),
              soap::m(&ReceiptAdviceInfo::ReceiptAdviceId, "ReceiptAdviceId"),
              soap::m(&ReceiptAdviceInfo::ProfileId, "ProfileId"),
              soap::m(&ReceiptAdviceInfo::ErpReferenceId, "ErpReferenceId"),
              soap::m(&ReceiptAdviceInfo::IssueDate, "IssueDate"),
              soap::m(&ReceiptAdviceInfo::IssueTime, "IssueTime"),
              soap::m(&ReceiptAdviceInfo::DocumentType, "DocumentType"),
              soap::m(&ReceiptAdviceInfo::RefDespatchId, "RefDespatchId"),
              soap::m(&ReceiptAdviceInfo::RefDespatchDate, "RefDespatchDate"),
              soap::m(&ReceiptAdviceInfo::RefDespatchUUID, "RefDespatchUUID"),
              soap::m(&ReceiptAdviceInfo::SupplierId, "SupplierId"),
              soap::m(&ReceiptAdviceInfo::SupplierTitle, "SupplierTitle"),
              soap::m(&ReceiptAdviceInfo::SupplierAlias, "SupplierAlias"),
              soap::m(&ReceiptAdviceInfo::CustomerId, "CustomerId"),
              soap::m(&ReceiptAdviceInfo::CustomerTitle, "CustomerTitle"),
              soap::m(&ReceiptAdviceInfo::CustomerAlias, "CustomerAlias"),
              soap::m(&ReceiptAdviceInfo::BuyerPartyId, "BuyerPartyId"),
              soap::m(&ReceiptAdviceInfo::BuyerTitle, "BuyerTitle"),
              soap::m(&ReceiptAdviceInfo::SellerPartyId, "SellerPartyId"),
              soap::m(&ReceiptAdviceInfo::SellerPartyTitle, "SellerPartyTitle"),
              soap::m(&ReceiptAdviceInfo::LineCount, "LineCount", soap::Required),
              soap::m(&ReceiptAdviceInfo::Status, "Status"),
              soap::m(&ReceiptAdviceInfo::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&ReceiptAdviceInfo::StatusDescription, "StatusDescription"),
              soap::m(&ReceiptAdviceInfo::GibStatus, "GibStatus"),
              soap::m(&ReceiptAdviceInfo::GibStatusMessage, "GibStatusMessage"),
              soap::m(&ReceiptAdviceInfo::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&ReceiptAdviceInfo::EMailAddress, "EMailAddress"),
              soap::m(&ReceiptAdviceInfo::EMailStatus, "EMailStatus"),
              soap::m(&ReceiptAdviceInfo::EMailStatusEnumValue, "EMailStatusEnumValue", soap::Nillable),
              soap::m(&ReceiptAdviceInfo::IsRead, "IsRead", soap::Required),
              soap::m(&ReceiptAdviceInfo::CreateAt, "CreateAt"),
              soap::m(&ReceiptAdviceInfo::LineInfo, "LineInfo"))
};
// A lighter record than ReceiptAdviceInfo: it carries the document bytes itself and leaves out
// parties, counts and the link to the despatch advice. GetReceiptAdviceResType holds it, while the
// details answer holds the full record.
struct GetReceiptAdviceInfo : soap::Remotable {
    soap::Opt<QString> UUID;
    soap::Opt<QDateTime> IssueDate;
    soap::Opt<QDateTime> IssueTime;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> Status;
    // Optional, so a missing document differs from one that is present with zero bytes. Which
    // format the bytes have depends on the request, which chooses an output type and may ask for
    // compression.
    soap::Opt<QByteArray> Data;
    SOAP_TYPE(GetReceiptAdviceInfo, soap::Remotable,
              soap::m(&GetReceiptAdviceInfo::UUID, "UUID"),
              soap::m(&GetReceiptAdviceInfo::IssueDate, "IssueDate"),
              soap::m(&GetReceiptAdviceInfo::IssueTime, "IssueTime"),
              soap::m(&GetReceiptAdviceInfo::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&GetReceiptAdviceInfo::Status, "Status"),
              soap::m(&GetReceiptAdviceInfo::Data, "Data"))
};
// The outcome for one document of an approval that covers several. Find the entry for a document
// by DespatchAdviceUUID, not by its place in the list.
struct ApproveDespatchAdviceResult : soap::Remotable {
    soap::Opt<QString> DespatchAdviceNumber;
    soap::Opt<QString> DespatchAdviceUUID;
    // False until filled, so a result that never received a value counts as not approved.
    // ResultMessage is the optional text that goes with it.
    bool IsApproved{};
    soap::Opt<QString> ResultMessage;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(ApproveDespatchAdviceResult, soap::Remotable,
              soap::m(&ApproveDespatchAdviceResult::DespatchAdviceNumber, "DespatchAdviceNumber"),
              soap::m(&ApproveDespatchAdviceResult::DespatchAdviceUUID, "DespatchAdviceUUID"),
              soap::m(&ApproveDespatchAdviceResult::IsApproved, "IsApproved", soap::Required),
              soap::m(&ApproveDespatchAdviceResult::ResultMessage, "ResultMessage"),
              soap::m(&ApproveDespatchAdviceResult::TraceId, "TraceId"))
};
// Fields for sending one despatch advice: addressing, references and the document as bytes. Every
// member is optional and none is Required in the descriptor, so neither the compiler nor the flags
// point out one that was forgotten; the caller has to make sure that the needed ones are set.
struct SendDespatchAdviceReqType : soap::Remotable {
    soap::Opt<QString> SenderGbAlias;
    soap::Opt<QString> ReceiverPkAlias;
    soap::Opt<QString> ErpReferenceId;
    soap::Opt<QString> CustomerBranchCode;
    soap::Opt<QString> MappingCode;
    // A prefix, not a finished number. The number of the document comes back as DespatchAdviceId
    // in the answer, so store that one and do not build it from the prefix.
    soap::Opt<QString> DespatchAdviceIdPrefix;
    soap::Opt<QString> XsltCode;
    // The document itself, held in memory as a whole. Setting it to an empty array still gives it
    // a value, which is not the same as leaving it unset.
    soap::Opt<QByteArray> DespatchAdviceData;
    SOAP_TYPE(SendDespatchAdviceReqType, soap::Remotable,
              soap::m(&SendDespatchAdviceReqType::SenderGbAlias, "SenderGbAlias"),
              soap::m(&SendDespatchAdviceReqType::ReceiverPkAlias, "ReceiverPkAlias"),
              soap::m(&SendDespatchAdviceReqType::ErpReferenceId, "ErpReferenceId"),
              soap::m(&SendDespatchAdviceReqType::CustomerBranchCode, "CustomerBranchCode"),
              soap::m(&SendDespatchAdviceReqType::MappingCode, "MappingCode"),
              soap::m(&SendDespatchAdviceReqType::DespatchAdviceIdPrefix, "DespatchAdviceIdPrefix"),
              soap::m(&SendDespatchAdviceReqType::XsltCode, "XsltCode"),
              soap::m(&SendDespatchAdviceReqType::DespatchAdviceData, "DespatchAdviceData"))
};
// Gives the identifiers of the sent document, the aliases used and the outcome. Keep
// DespatchAdviceUUID: the later requests for status, system response, approval and cancelling go
// by UUID.
struct SendDespatchAdviceResType : soap::Remotable {
    soap::Opt<QString> DespatchAdviceId;
    soap::Opt<QString> DespatchAdviceUUID;
    soap::Opt<QString> EnvelopeUUID;
    soap::Opt<QString> SenderGbAlias;
    soap::Opt<QString> ReceiverPkAlias;
    soap::Opt<QString> Status;
    // Nillable and optional. Test it before use and fall back on the Status text when it has no
    // value.
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    // A second text beside StatusDescription. The two send answers have it and the other answers
    // in this header do not, so shared error handling cannot rely on it.
    soap::Opt<QString> StatusDetails;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(SendDespatchAdviceResType, soap::Remotable,
              soap::m(&SendDespatchAdviceResType::DespatchAdviceId, "DespatchAdviceId"),
              soap::m(&SendDespatchAdviceResType::DespatchAdviceUUID, "DespatchAdviceUUID"),
              soap::m(&SendDespatchAdviceResType::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&SendDespatchAdviceResType::SenderGbAlias, "SenderGbAlias"),
              soap::m(&SendDespatchAdviceResType::ReceiverPkAlias, "ReceiverPkAlias"),
              soap::m(&SendDespatchAdviceResType::Status, "Status"),
              soap::m(&SendDespatchAdviceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&SendDespatchAdviceResType::StatusDescription, "StatusDescription"),
              soap::m(&SendDespatchAdviceResType::StatusDetails, "StatusDetails"),
              soap::m(&SendDespatchAdviceResType::TraceId, "TraceId"))
};
// Filter for a list of despatch advices. The date type and the direction are Required and go along
// even when untouched, with their zero values; the dates and the status filters can be left out.
struct GetDespatchAdviceListReqType : soap::Remotable {
    EIrsaliyeServis_SUPER::FilterDocumentDateType FilterDateType{};
    // The start and end of the period are independent optionals, so a request may have one bound
    // without the other. FilterDateType tells which date of the document they apply to. Nothing
    // here checks that the start comes before the end.
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    // One status filter per direction, each with its own enumeration. Set the one that agrees with
    // DocumentDirection; the struct itself accepts both, or the one for the other direction,
    // without complaint.
    soap::Opt<EIrsaliyeServis_SUPER::OutgoingDespatchAdviceStatus> OutgoingDespatchAdviceStatus;
    soap::Opt<EIrsaliyeServis_SUPER::IncomingDespatchAdviceStatus> IncomingDespatchAdviceStatus;
    EIrsaliyeServis_SUPER::DocumentDirection DocumentDirection{};
    // The filter types are ErpRecievedAllStatus and ErpAllStatus, not the ErpRecievedStatus and
    // ErpStatus used in the records. A status taken from a received record therefore has to be
    // mapped before it can serve as a filter.
    soap::Opt<EIrsaliyeServis_SUPER::ErpRecievedAllStatus> ErpRecievedStatus;
    soap::Opt<EIrsaliyeServis_SUPER::ErpAllStatus> ErpStatus;
    SOAP_TYPE(GetDespatchAdviceListReqType, soap::Remotable,
              soap::m(&GetDespatchAdviceListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetDespatchAdviceListReqType::StartDate, "StartDate"),
              soap::m(&GetDespatchAdviceListReqType::EndDate, "EndDate"),
              soap::m(&GetDespatchAdviceListReqType::OutgoingDespatchAdviceStatus, "OutgoingDespatchAdviceStatus"),
              soap::m(&GetDespatchAdviceListReqType::IncomingDespatchAdviceStatus, "IncomingDespatchAdviceStatus"),
              soap::m(&GetDespatchAdviceListReqType::DocumentDirection, "DocumentDirection", soap::Required),
              soap::m(&GetDespatchAdviceListReqType::ErpRecievedStatus, "ErpRecievedStatus"),
              soap::m(&GetDespatchAdviceListReqType::ErpStatus, "ErpStatus"))
};
// Holds despatch advices in spite of its name: it is the answer to GetDespatchAdviceList, and its
// items are DespatchAdviceInfoDTO records.
struct GetInvoiceListResType : soap::Remotable {
    // The vector owns the records through unique_ptr, so they go away with the answer; move an
    // entry out to keep it longer. For the same reason the struct can be moved but not copied. A
    // list that was not sent and an empty one look alike here, so consult Status before concluding
    // that there are no documents.
    std::vector<std::unique_ptr<EIrsaliyeServis_SUPER::DespatchAdviceInfoDTO>> DespatchAdviceList;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetInvoiceListResType, soap::Remotable,
              soap::m(&GetInvoiceListResType::DespatchAdviceList, "DespatchAdviceList", soap::Wrapped, "DespatchAdviceInfoDTO"),
              soap::m(&GetInvoiceListResType::Status, "Status"),
              soap::m(&GetInvoiceListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetInvoiceListResType::StatusDescription, "StatusDescription"),
              soap::m(&GetInvoiceListResType::TraceId, "TraceId"))
};
// Asks for incoming documents not yet received, hence no UUID, direction or date range. The
// request is about what comes back and which ERP state goes with it.
struct GetUnReceivedIncomingDespatchAdviceReqType : soap::Remotable {
    EIrsaliyeServis_SUPER::DocumentOutputType OutputType{};
    // The two Set members let the same request carry a new ERP state along with the fetch. They
    // are optional; leave them unset when the call is meant as a plain read.
    soap::Opt<EIrsaliyeServis_SUPER::ErpRecievedStatus> SetErpRecievedStatus;
    soap::Opt<EIrsaliyeServis_SUPER::ErpStatus> SetErpStatus;
    // An optional bool has three states: unset, false and true. Unset leaves the choice to the
    // service, while false states it outright.
    soap::Opt<bool> IncludeDespatchAdviceBinaryData;
    // Belongs with the flag above, as compression concerns the binary data. Remember the value
    // that was sent: the answer has no member that tells whether its bytes are compressed.
    soap::Opt<bool> CompressedBinaryData;
    SOAP_TYPE(GetUnReceivedIncomingDespatchAdviceReqType, soap::Remotable,
              soap::m(&GetUnReceivedIncomingDespatchAdviceReqType::OutputType, "OutputType", soap::Required),
              soap::m(&GetUnReceivedIncomingDespatchAdviceReqType::SetErpRecievedStatus, "SetErpRecievedStatus"),
              soap::m(&GetUnReceivedIncomingDespatchAdviceReqType::SetErpStatus, "SetErpStatus"),
              soap::m(&GetUnReceivedIncomingDespatchAdviceReqType::IncludeDespatchAdviceBinaryData, "IncludeDespatchAdviceBinaryData"),
              soap::m(&GetUnReceivedIncomingDespatchAdviceReqType::CompressedBinaryData, "CompressedBinaryData"))
};
// Answer with a record per document and one block of output beside them. The records are owned by
// the vector and may be empty in number even when the status fields are filled.
struct GetUnReceivedIncomingDespatchAdviceResType : soap::Remotable {
    std::vector<std::unique_ptr<EIrsaliyeServis_SUPER::DespatchAdviceInfoDTO>> DespatchAdvices;
    // One array for the whole answer, whereas GetDespatchAdviceResType has a list of arrays. Code
    // that handles the one cannot be used unchanged for the other.
    soap::Opt<QByteArray> OutputData;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetUnReceivedIncomingDespatchAdviceResType, soap::Remotable,
              soap::m(&GetUnReceivedIncomingDespatchAdviceResType::DespatchAdvices, "DespatchAdvices", soap::Wrapped, "DespatchAdviceInfoDTO"),
              soap::m(&GetUnReceivedIncomingDespatchAdviceResType::OutputData, "OutputData"),
              soap::m(&GetUnReceivedIncomingDespatchAdviceResType::Status, "Status"),
              soap::m(&GetUnReceivedIncomingDespatchAdviceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetUnReceivedIncomingDespatchAdviceResType::StatusDescription, "StatusDescription"),
              soap::m(&GetUnReceivedIncomingDespatchAdviceResType::TraceId, "TraceId"))
};
// Fetches by UUID. OutputType, UUIDType and DocumentDirection are Required; the UUID is optional
// in the descriptor, so the struct does not object when it is missing.
struct GetDespatchAdviceReqType : soap::Remotable {
    EIrsaliyeServis_SUPER::DocumentOutputType OutputType{};
    // Tells how the UUID below is to be read, so set the two together. A UUID with the wrong kind
    // is still a well-formed request and is not caught here.
    EIrsaliyeServis_SUPER::UUIDType UUIDType{};
    soap::Opt<QString> UUID;
    EIrsaliyeServis_SUPER::DocumentDirection DocumentDirection{};
    soap::Opt<bool> IncludeDespatchAdviceBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    // As in the unreceived request, a fetch can carry a new ERP state. Leave both members unset to
    // send none.
    soap::Opt<EIrsaliyeServis_SUPER::ErpRecievedStatus> SetErpRecievedStatus;
    soap::Opt<EIrsaliyeServis_SUPER::ErpStatus> SetErpStatus;
    soap::Opt<QString> MappingCode;
    SOAP_TYPE(GetDespatchAdviceReqType, soap::Remotable,
              soap::m(&GetDespatchAdviceReqType::OutputType, "OutputType", soap::Required),
              soap::m(&GetDespatchAdviceReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&GetDespatchAdviceReqType::UUID, "UUID"),
              soap::m(&GetDespatchAdviceReqType::DocumentDirection, "DocumentDirection", soap::Required),
              soap::m(&GetDespatchAdviceReqType::IncludeDespatchAdviceBinaryData, "IncludeDespatchAdviceBinaryData"),
              soap::m(&GetDespatchAdviceReqType::CompressedBinaryData, "CompressedBinaryData"),
              soap::m(&GetDespatchAdviceReqType::SetErpRecievedStatus, "SetErpRecievedStatus"),
              soap::m(&GetDespatchAdviceReqType::SetErpStatus, "SetErpStatus"),
              soap::m(&GetDespatchAdviceReqType::MappingCode, "MappingCode"))
};
// Answer to a fetch by UUID. It has a list of records even though the request holds a single UUID,
// so be ready for none or several.
struct GetDespatchAdviceResType : soap::Remotable {
    std::vector<std::unique_ptr<EIrsaliyeServis_SUPER::DespatchAdviceInfoDTO>> DespatchAdvices;
    // Item i is reached by position only, as the arrays carry no UUID. Compare the length with
    // DespatchAdvices before pairing them by index: with 2 records and 1 array, index 1 would run
    // past the end.
    QList<QByteArray> OutputDatas;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // Wrapped lists have two names: the outer element and the one repeated for each item. Here
    // OutputDatas wraps items called base64Binary, while DespatchAdvices wraps items called
    // DespatchAdviceInfoDTO.
    SOAP_TYPE(GetDespatchAdviceResType, soap::Remotable,
              soap::m(&GetDespatchAdviceResType::DespatchAdvices, "DespatchAdvices", soap::Wrapped, "DespatchAdviceInfoDTO"),
              soap::m(&GetDespatchAdviceResType::OutputDatas, "OutputDatas", soap::Wrapped, "base64Binary"),
              soap::m(&GetDespatchAdviceResType::Status, "Status"),
              soap::m(&GetDespatchAdviceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDespatchAdviceResType::StatusDescription, "StatusDescription"),
              soap::m(&GetDespatchAdviceResType::TraceId, "TraceId"))
};
// Asks for the state of one despatch advice without its content. The direction is part of the
// question, since it is Required beside the UUID and its kind.
struct GetDespatchAdviceStatusReqType : soap::Remotable {
    EIrsaliyeServis_SUPER::UUIDType UUIDType{};
    soap::Opt<QString> UUID;
    EIrsaliyeServis_SUPER::DocumentDirection DocumentDirection{};
    SOAP_TYPE(GetDespatchAdviceStatusReqType, soap::Remotable,
              soap::m(&GetDespatchAdviceStatusReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&GetDespatchAdviceStatusReqType::UUID, "UUID"),
              soap::m(&GetDespatchAdviceStatusReqType::DocumentDirection, "DocumentDirection", soap::Required))
};
// The status members here speak about the call as a whole; the state of a document is inside the
// entries of DespatchAdviceStatuses.
struct GetDespatchAdviceStatusResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // A list even for a question about one UUID. Check that it is not empty before taking the
    // first entry.
    std::vector<std::unique_ptr<EIrsaliyeServis_SUPER::DespatchAdviceStatus>> DespatchAdviceStatuses;
    SOAP_TYPE(GetDespatchAdviceStatusResType, soap::Remotable,
              soap::m(&GetDespatchAdviceStatusResType::Status, "Status"),
              soap::m(&GetDespatchAdviceStatusResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDespatchAdviceStatusResType::StatusDescription, "StatusDescription"),
              soap::m(&GetDespatchAdviceStatusResType::TraceId, "TraceId"),
              soap::m(&GetDespatchAdviceStatusResType::DespatchAdviceStatuses, "DespatchAdviceStatuses", soap::Wrapped, "DespatchAdviceStatus"))
};
// The same question for many documents in one call. UUIDType and DocumentDirection appear once and
// cover the whole list, so 3 outgoing and 2 incoming documents need two calls.
struct GetDespatchAdviceListStatusReqType : soap::Remotable {
    EIrsaliyeServis_SUPER::UUIDType UUIDType{};
    // Not optional, so a forgotten list is simply an empty one. The items are written under the
    // name string inside the wrapper UUIDList.
    QList<QString> UUIDList;
    EIrsaliyeServis_SUPER::DocumentDirection DocumentDirection{};
    SOAP_TYPE(GetDespatchAdviceListStatusReqType, soap::Remotable,
              soap::m(&GetDespatchAdviceListStatusReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&GetDespatchAdviceListStatusReqType::UUIDList, "UUIDList", soap::Wrapped, "string"),
              soap::m(&GetDespatchAdviceListStatusReqType::DocumentDirection, "DocumentDirection", soap::Required))
};
// Has the same members as the answer for a single UUID but is a type of its own, so code for both
// needs a template or must work on the DespatchAdviceStatus entries. Match those by UUID, since
// the list may be shorter than the one sent.
struct GetDespatchAdviceListStatusResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    std::vector<std::unique_ptr<EIrsaliyeServis_SUPER::DespatchAdviceStatus>> DespatchAdviceStatuses;
    SOAP_TYPE(GetDespatchAdviceListStatusResType, soap::Remotable,
              soap::m(&GetDespatchAdviceListStatusResType::Status, "Status"),
              soap::m(&GetDespatchAdviceListStatusResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDespatchAdviceListStatusResType::StatusDescription, "StatusDescription"),
              soap::m(&GetDespatchAdviceListStatusResType::TraceId, "TraceId"),
              soap::m(&GetDespatchAdviceListStatusResType::DespatchAdviceStatuses, "DespatchAdviceStatuses", soap::Wrapped, "DespatchAdviceStatus"))
};
// Takes the UUID of a despatch advice directly: there is no UUIDType, so an envelope's UUID cannot
// be marked as such here.
struct GetDespatchAdviceSystemResponseReqType : soap::Remotable {
    soap::Opt<QString> DespatchAdviceUUID;
    EIrsaliyeServis_SUPER::DocumentDirection DocumentDirection{};
    SOAP_TYPE(GetDespatchAdviceSystemResponseReqType, soap::Remotable,
              soap::m(&GetDespatchAdviceSystemResponseReqType::DespatchAdviceUUID, "DespatchAdviceUUID"),
              soap::m(&GetDespatchAdviceSystemResponseReqType::DocumentDirection, "DocumentDirection", soap::Required))
};
// Carries one response as bytes next to the usual status members.
struct GetDespatchAdviceSystemResponseResType : soap::Remotable {
    // May be absent while the status members are filled, for example when there is nothing to hand
    // over yet. Test it before decoding.
    soap::Opt<QByteArray> SystemResponseData;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetDespatchAdviceSystemResponseResType, soap::Remotable,
              soap::m(&GetDespatchAdviceSystemResponseResType::SystemResponseData, "SystemResponseData"),
              soap::m(&GetDespatchAdviceSystemResponseResType::Status, "Status"),
              soap::m(&GetDespatchAdviceSystemResponseResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetDespatchAdviceSystemResponseResType::StatusDescription, "StatusDescription"),
              soap::m(&GetDespatchAdviceSystemResponseResType::TraceId, "TraceId"))
};
// Changes the marks of one document, found by UUID, kind and direction. The three Set members are
// separate optionals, so one call can carry one, two or all of them; with none set the request
// names a document but no change.
struct SetStatusReqType : soap::Remotable {
    EIrsaliyeServis_SUPER::UUIDType UUIDType{};
    soap::Opt<QString> UUID;
    EIrsaliyeServis_SUPER::DocumentDirection DocumentDirection{};
    soap::Opt<EIrsaliyeServis_SUPER::ErpRecievedStatus> SetErpRecievedStatus;
    soap::Opt<EIrsaliyeServis_SUPER::ErpStatus> SetErpStatus;
    // The difference between unset and false matters here: false is a value that is sent, unset
    // means that the request says nothing about reading.
    soap::Opt<bool> SetIsRead;
    SOAP_TYPE(SetStatusReqType, soap::Remotable,
              soap::m(&SetStatusReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&SetStatusReqType::UUID, "UUID"),
              soap::m(&SetStatusReqType::DocumentDirection, "DocumentDirection", soap::Required),
              soap::m(&SetStatusReqType::SetErpRecievedStatus, "SetErpRecievedStatus"),
              soap::m(&SetStatusReqType::SetErpStatus, "SetErpStatus"),
              soap::m(&SetStatusReqType::SetIsRead, "SetIsRead"))
};
// Reports on the call only and does not return the new marks. Ask for the document's status again
// when they are needed.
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
// Sends a receipt advice as bytes. Unlike the despatch advice request it has no aliases and no id
// prefix; all its members are optional.
struct SendReceiptAdviceReqType : soap::Remotable {
    soap::Opt<QString> ErpReferenceId;
    soap::Opt<QString> CustomerBranchCode;
    soap::Opt<QString> MappingCode;
    soap::Opt<QString> XsltCode;
    soap::Opt<QByteArray> ReceiptAdviceData;
    SOAP_TYPE(SendReceiptAdviceReqType, soap::Remotable,
              soap::m(&SendReceiptAdviceReqType::ErpReferenceId, "ErpReferenceId"),
              soap::m(&SendReceiptAdviceReqType::CustomerBranchCode, "CustomerBranchCode"),
              soap::m(&SendReceiptAdviceReqType::MappingCode, "MappingCode"),
              soap::m(&SendReceiptAdviceReqType::XsltCode, "XsltCode"),
              soap::m(&SendReceiptAdviceReqType::ReceiptAdviceData, "ReceiptAdviceData"))
};
// Also the answer to accepting and rejecting a despatch advice, as the port returns the derived
// SendReceiptAdviceResponse there too. ReceiptAdviceUUID is the receipt advice's identifier, not
// that of the despatch advice that was answered.
struct SendReceiptAdviceResType : soap::Remotable {
    soap::Opt<QString> ReceiptAdviceId;
    soap::Opt<QString> ReceiptAdviceUUID;
    soap::Opt<QString> EnvelopeUUID;
    // The parties are called supplier and customer here, where the despatch answer speaks of
    // SenderGbAlias and ReceiverPkAlias. Shared code has to map the names.
    soap::Opt<QString> SupplierAlias;
    soap::Opt<QString> CustomerAlias;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> StatusDetails;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(SendReceiptAdviceResType, soap::Remotable,
              soap::m(&SendReceiptAdviceResType::ReceiptAdviceId, "ReceiptAdviceId"),
              soap::m(&SendReceiptAdviceResType::ReceiptAdviceUUID, "ReceiptAdviceUUID"),
              soap::m(&SendReceiptAdviceResType::EnvelopeUUID, "EnvelopeUUID"),
              soap::m(&SendReceiptAdviceResType::SupplierAlias, "SupplierAlias"),
              soap::m(&SendReceiptAdviceResType::CustomerAlias, "CustomerAlias"),
              soap::m(&SendReceiptAdviceResType::Status, "Status"),
              soap::m(&SendReceiptAdviceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&SendReceiptAdviceResType::StatusDescription, "StatusDescription"),
              soap::m(&SendReceiptAdviceResType::StatusDetails, "StatusDetails"),
              soap::m(&SendReceiptAdviceResType::TraceId, "TraceId"))
};
// Accepts by reference alone: the caller names the despatch advice and supplies no document. The
// answer is that of a sent receipt advice.
struct AcceptDespatchAdviceReqType : soap::Remotable {
    soap::Opt<QString> RefDespatchAdviceUUID;
    SOAP_TYPE(AcceptDespatchAdviceReqType, soap::Remotable,
              soap::m(&AcceptDespatchAdviceReqType::RefDespatchAdviceUUID, "RefDespatchAdviceUUID"))
};
// The same reference as for accepting, with a reason and a code added. Both are optional, so a
// rejection without an explanation can be built; the caller decides whether that is acceptable.
struct RejectDespatchAdviceReqType : soap::Remotable {
    soap::Opt<QString> RefDespatchAdviceUUID;
    soap::Opt<QString> RejectReason;
    soap::Opt<QString> RejectCode;
    SOAP_TYPE(RejectDespatchAdviceReqType, soap::Remotable,
              soap::m(&RejectDespatchAdviceReqType::RefDespatchAdviceUUID, "RefDespatchAdviceUUID"),
              soap::m(&RejectDespatchAdviceReqType::RejectReason, "RejectReason"),
              soap::m(&RejectDespatchAdviceReqType::RejectCode, "RejectCode"))
};
// Asks for one receipt advice with its full record. The UUID may be that of the receipt advice or
// of the despatch advice, according to UUIDType.
struct GetReceiptAdviceDetailsReqType : soap::Remotable {
    EIrsaliyeServis_SUPER::DocumentOutputType OutputType{};
    // Named UUIDType but of type GetReceiptAdviceUUIDType, not the shared UUIDType enum of the
    // despatch requests. A value from one of those cannot be assigned here.
    EIrsaliyeServis_SUPER::GetReceiptAdviceUUIDType UUIDType{};
    soap::Opt<QString> UUID;
    // The direction of the receipt advice, not of the despatch advice it answers. As the receipt
    // goes back to the sender, the two run opposite ways: a receipt for an incoming despatch
    // advice is outgoing.
    EIrsaliyeServis_SUPER::DocumentDirection ReceiptAdviceDirection{};
    soap::Opt<bool> IncludeReceiptAdviceBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    soap::Opt<QString> MappingCode;
    soap::Opt<EIrsaliyeServis_SUPER::ErpRecievedStatus> SetErpRecievedStatus;
    soap::Opt<EIrsaliyeServis_SUPER::ErpStatus> SetErpStatus;
    SOAP_TYPE(GetReceiptAdviceDetailsReqType, soap::Remotable,
              soap::m(&GetReceiptAdviceDetailsReqType::OutputType, "OutputType", soap::Required),
              soap::m(&GetReceiptAdviceDetailsReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&GetReceiptAdviceDetailsReqType::UUID, "UUID"),
              soap::m(&GetReceiptAdviceDetailsReqType::ReceiptAdviceDirection, "ReceiptAdviceDirection", soap::Required),
              soap::m(&GetReceiptAdviceDetailsReqType::IncludeReceiptAdviceBinaryData, "IncludeReceiptAdviceBinaryData"),
              soap::m(&GetReceiptAdviceDetailsReqType::CompressedBinaryData, "CompressedBinaryData"),
              soap::m(&GetReceiptAdviceDetailsReqType::MappingCode, "MappingCode"),
              soap::m(&GetReceiptAdviceDetailsReqType::SetErpRecievedStatus, "SetErpRecievedStatus"),
              soap::m(&GetReceiptAdviceDetailsReqType::SetErpStatus, "SetErpStatus"))
};
// Returns the full record and the document bytes as two members. Each can be missing without the
// other.
struct GetReceiptAdviceDetailsResType : soap::Remotable {
    // Null until an answer supplies the record, so test it before following the pointer. The
    // answer owns the record and cannot be copied because of it.
    std::unique_ptr<EIrsaliyeServis_SUPER::ReceiptAdviceInfo> ReceiptAdviceInfo;
    // The bytes sit beside the record here; in GetReceiptAdviceResType they are inside it.
    soap::Opt<QByteArray> Data;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetReceiptAdviceDetailsResType, soap::Remotable,
              soap::m(&GetReceiptAdviceDetailsResType::ReceiptAdviceInfo, "ReceiptAdviceInfo"),
              soap::m(&GetReceiptAdviceDetailsResType::Data, "Data"),
              soap::m(&GetReceiptAdviceDetailsResType::Status, "Status"),
              soap::m(&GetReceiptAdviceDetailsResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReceiptAdviceDetailsResType::StatusDescription, "StatusDescription"),
              soap::m(&GetReceiptAdviceDetailsResType::TraceId, "TraceId"))
};
// Has the same members in the same order as the details request, yet is a separate type with its
// own descriptor, so one does not convert to the other. A change to one is not carried over to its
// twin.
struct GetReceiptAdviceReqType : soap::Remotable {
    EIrsaliyeServis_SUPER::DocumentOutputType OutputType{};
    EIrsaliyeServis_SUPER::GetReceiptAdviceUUIDType UUIDType{};
    soap::Opt<QString> UUID;
    EIrsaliyeServis_SUPER::DocumentDirection ReceiptAdviceDirection{};
    soap::Opt<bool> IncludeReceiptAdviceBinaryData;
    soap::Opt<bool> CompressedBinaryData;
    soap::Opt<QString> MappingCode;
    soap::Opt<EIrsaliyeServis_SUPER::ErpRecievedStatus> SetErpRecievedStatus;
    soap::Opt<EIrsaliyeServis_SUPER::ErpStatus> SetErpStatus;
    SOAP_TYPE(GetReceiptAdviceReqType, soap::Remotable,
              soap::m(&GetReceiptAdviceReqType::OutputType, "OutputType", soap::Required),
              soap::m(&GetReceiptAdviceReqType::UUIDType, "UUIDType", soap::Required),
              soap::m(&GetReceiptAdviceReqType::UUID, "UUID"),
              soap::m(&GetReceiptAdviceReqType::ReceiptAdviceDirection, "ReceiptAdviceDirection", soap::Required),
              soap::m(&GetReceiptAdviceReqType::IncludeReceiptAdviceBinaryData, "IncludeReceiptAdviceBinaryData"),
              soap::m(&GetReceiptAdviceReqType::CompressedBinaryData, "CompressedBinaryData"),
              soap::m(&GetReceiptAdviceReqType::MappingCode, "MappingCode"),
              soap::m(&GetReceiptAdviceReqType::SetErpRecievedStatus, "SetErpRecievedStatus"),
              soap::m(&GetReceiptAdviceReqType::SetErpStatus, "SetErpStatus"))
};
// Answers with the lighter GetReceiptAdviceInfo, in which the document bytes are found.
struct GetReceiptAdviceResType : soap::Remotable {
    // Has the member and element name of the details answer but a different type. Null means no
    // record, so check the pointer first and then whether its Data has a value.
    std::unique_ptr<EIrsaliyeServis_SUPER::GetReceiptAdviceInfo> ReceiptAdviceInfo;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetReceiptAdviceResType, soap::Remotable,
              soap::m(&GetReceiptAdviceResType::ReceiptAdviceInfo, "ReceiptAdviceInfo"),
              soap::m(&GetReceiptAdviceResType::Status, "Status"),
              soap::m(&GetReceiptAdviceResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReceiptAdviceResType::StatusDescription, "StatusDescription"),
              soap::m(&GetReceiptAdviceResType::TraceId, "TraceId"))
};
// Filter for receipt advices, built like the despatch filter but without ERP states. Those can
// thus not be used to narrow this list.
struct GetReceiptAdviceListReqType : soap::Remotable {
    EIrsaliyeServis_SUPER::FilterDocumentDateType FilterDateType{};
    soap::Opt<QDateTime> StartDate;
    soap::Opt<QDateTime> EndDate;
    // Again one filter per direction. Set the one that fits ReceiptAdviceDirection and leave the
    // other without a value.
    soap::Opt<EIrsaliyeServis_SUPER::OutgoingReceiptAdviceStatus> OutgoingReceiptAdviceStatus;
    soap::Opt<EIrsaliyeServis_SUPER::IncomingReceiptAdviceStatus> IncomingReceiptAdviceStatus;
    EIrsaliyeServis_SUPER::DocumentDirection ReceiptAdviceDirection{};
    SOAP_TYPE(GetReceiptAdviceListReqType, soap::Remotable,
              soap::m(&GetReceiptAdviceListReqType::FilterDateType, "FilterDateType", soap::Required),
              soap::m(&GetReceiptAdviceListReqType::StartDate, "StartDate"),
              soap::m(&GetReceiptAdviceListReqType::EndDate, "EndDate"),
              soap::m(&GetReceiptAdviceListReqType::OutgoingReceiptAdviceStatus, "OutgoingReceiptAdviceStatus"),
              soap::m(&GetReceiptAdviceListReqType::IncomingReceiptAdviceStatus, "IncomingReceiptAdviceStatus"),
              soap::m(&GetReceiptAdviceListReqType::ReceiptAdviceDirection, "ReceiptAdviceDirection", soap::Required))
};
// Gives full ReceiptAdviceInfo records, owned by the vector, without the documents' bytes. To get
// those, ask for each one by its ReceiptAdviceUUID.
struct GetReceiptAdviceListResType : soap::Remotable {
    std::vector<std::unique_ptr<EIrsaliyeServis_SUPER::ReceiptAdviceInfo>> ReceiptAdviceList;
    soap::Opt<QString> Status;
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(GetReceiptAdviceListResType, soap::Remotable,
              soap::m(&GetReceiptAdviceListResType::ReceiptAdviceList, "ReceiptAdviceList", soap::Wrapped, "ReceiptAdviceInfo"),
              soap::m(&GetReceiptAdviceListResType::Status, "Status"),
              soap::m(&GetReceiptAdviceListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&GetReceiptAdviceListResType::StatusDescription, "StatusDescription"),
              soap::m(&GetReceiptAdviceListResType::TraceId, "TraceId"))
};
// Approves several drafts in one call. The list is the whole request, and an empty one is not
// stopped here.
struct ApproveDespatchAdviceReqType : soap::Remotable {
    QList<QString> DespatchAdviceUUIDList;
    SOAP_TYPE(ApproveDespatchAdviceReqType, soap::Remotable,
              soap::m(&ApproveDespatchAdviceReqType::DespatchAdviceUUIDList, "DespatchAdviceUUIDList", soap::Wrapped, "string"))
};
// Has the Status text but no StatusEnumValue, unlike the other answers, so generic code cannot
// read a number from it.
struct ApproveDespatchAdviceResType : soap::Remotable {
    soap::Opt<QString> Status;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    // One call can end differently for different documents, which the overall Status cannot
    // express. Go through the entries and check IsApproved in each; a UUID that was sent but has
    // no entry has no known outcome.
    std::vector<std::unique_ptr<EIrsaliyeServis_SUPER::ApproveDespatchAdviceResult>> ApproveResults;
    SOAP_TYPE(ApproveDespatchAdviceResType, soap::Remotable,
              soap::m(&ApproveDespatchAdviceResType::Status, "Status"),
              soap::m(&ApproveDespatchAdviceResType::StatusDescription, "StatusDescription"),
              soap::m(&ApproveDespatchAdviceResType::TraceId, "TraceId"),
              soap::m(&ApproveDespatchAdviceResType::ApproveResults, "ApproveResults", soap::Wrapped, "ApproveDespatchAdviceResult"))
};
// Names a single draft, where approval takes a list. Cancelling three drafts therefore takes three
// calls.
struct CancelDraftDespatchAdviceWsReqType : soap::Remotable {
    soap::Opt<QString> DespatchAdviceUUID;
    SOAP_TYPE(CancelDraftDespatchAdviceWsReqType, soap::Remotable,
              soap::m(&CancelDraftDespatchAdviceWsReqType::DespatchAdviceUUID, "DespatchAdviceUUID"))
};
// Answer to cancelling a draft. It reports on the call and holds no record of the document.
struct CancelDraftDespatchAdviceWsResType : soap::Remotable {
    // An HttpStatusCode here, while the other answers hold an optional text under this name. It is
    // Required and starts at the enum's zero value, so compare it with the expected code instead
    // of testing whether it is there.
    EIrsaliyeServis_SUPER::HttpStatusCode Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(CancelDraftDespatchAdviceWsResType, soap::Remotable,
              soap::m(&CancelDraftDespatchAdviceWsResType::Status, "Status", soap::Required),
              soap::m(&CancelDraftDespatchAdviceWsResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&CancelDraftDespatchAdviceWsResType::StatusDescription, "StatusDescription"),
              soap::m(&CancelDraftDespatchAdviceWsResType::TraceId, "TraceId"))
};
// The fault the service raises.
struct ServiceFaultType : TSuperServiceFault { SOAP_TYPE(ServiceFaultType, TSuperServiceFault) };
// The same detail as a record.
struct ServiceFaultType2 : TSuperServiceFault { SOAP_TYPE(ServiceFaultType2, TSuperServiceFault) };
// Adds no members to its base; it gives the message a C++ type and a descriptor of its own, with
// the base named so that the inherited members are known. New fields belong in the ReqType, from
// which they reach this struct by inheritance. The request and response structs below work the
// same way.
struct SendDespatchAdviceRequest : SendDespatchAdviceReqType {
    SOAP_TYPE(SendDespatchAdviceRequest, SendDespatchAdviceReqType)
};
struct SendDespatchAdviceResponse : SendDespatchAdviceResType {
    SOAP_TYPE(SendDespatchAdviceResponse, SendDespatchAdviceResType)
};
struct GetDespatchAdviceListRequest : GetDespatchAdviceListReqType {
    SOAP_TYPE(GetDespatchAdviceListRequest, GetDespatchAdviceListReqType)
};
// The answer type of GetDespatchAdviceList; no struct named after that operation's response exists
// here.
struct GetInvoiceListResponse : GetInvoiceListResType { SOAP_TYPE(GetInvoiceListResponse, GetInvoiceListResType) };
struct GetUnReceivedIncomingDespatchAdviceRequest : GetUnReceivedIncomingDespatchAdviceReqType {
    SOAP_TYPE(GetUnReceivedIncomingDespatchAdviceRequest, GetUnReceivedIncomingDespatchAdviceReqType)
};
struct GetUnReceivedIncomingDespatchAdviceResponse : GetUnReceivedIncomingDespatchAdviceResType {
    SOAP_TYPE(GetUnReceivedIncomingDespatchAdviceResponse, GetUnReceivedIncomingDespatchAdviceResType)
};
struct GetDespatchAdviceRequest : GetDespatchAdviceReqType {
    SOAP_TYPE(GetDespatchAdviceRequest, GetDespatchAdviceReqType)
};
struct GetDespatchAdviceResponse : GetDespatchAdviceResType {
    SOAP_TYPE(GetDespatchAdviceResponse, GetDespatchAdviceResType)
};
// Derives from the single-document request. The list variant below has its own base, so the two
// cannot stand in for each other.
struct GetDespatchAdviceStatusRequest : GetDespatchAdviceStatusReqType {
    SOAP_TYPE(GetDespatchAdviceStatusRequest, GetDespatchAdviceStatusReqType)
};
struct GetDespatchAdviceStatusResponse : GetDespatchAdviceStatusResType {
    SOAP_TYPE(GetDespatchAdviceStatusResponse, GetDespatchAdviceStatusResType)
};
struct GetDespatchAdviceListStatusRequest : GetDespatchAdviceListStatusReqType {
    SOAP_TYPE(GetDespatchAdviceListStatusRequest, GetDespatchAdviceListStatusReqType)
};
struct GetDespatchAdviceListStatusResponse : GetDespatchAdviceListStatusResType {
    SOAP_TYPE(GetDespatchAdviceListStatusResponse, GetDespatchAdviceListStatusResType)
};
struct GetDespatchAdviceSystemResponseRequest : GetDespatchAdviceSystemResponseReqType {
    SOAP_TYPE(GetDespatchAdviceSystemResponseRequest, GetDespatchAdviceSystemResponseReqType)
};
struct GetDespatchAdviceSystemResponseResponse : GetDespatchAdviceSystemResponseResType {
    SOAP_TYPE(GetDespatchAdviceSystemResponseResponse, GetDespatchAdviceSystemResponseResType)
};
struct SetStatusRequest : SetStatusReqType { SOAP_TYPE(SetStatusRequest, SetStatusReqType) };
struct SetStatusResponse : SetStatusResType { SOAP_TYPE(SetStatusResponse, SetStatusResType) };
struct SendReceiptAdviceRequest : SendReceiptAdviceReqType {
    SOAP_TYPE(SendReceiptAdviceRequest, SendReceiptAdviceReqType)
};
// Serves three operations: sending a receipt advice, accepting and rejecting. That is why the
// accept and reject requests below have no response struct beside them.
struct SendReceiptAdviceResponse : SendReceiptAdviceResType {
    SOAP_TYPE(SendReceiptAdviceResponse, SendReceiptAdviceResType)
};
struct AcceptDespatchAdviceRequest : AcceptDespatchAdviceReqType {
    SOAP_TYPE(AcceptDespatchAdviceRequest, AcceptDespatchAdviceReqType)
};
struct RejectDespatchAdviceRequest : RejectDespatchAdviceReqType {
    SOAP_TYPE(RejectDespatchAdviceRequest, RejectDespatchAdviceReqType)
};
struct GetReceiptAdviceDetailsRequest : GetReceiptAdviceDetailsReqType {
    SOAP_TYPE(GetReceiptAdviceDetailsRequest, GetReceiptAdviceDetailsReqType)
};
struct GetReceiptAdviceDetailsResponse : GetReceiptAdviceDetailsResType {
    SOAP_TYPE(GetReceiptAdviceDetailsResponse, GetReceiptAdviceDetailsResType)
};
struct GetReceiptAdviceRequest : GetReceiptAdviceReqType {
    SOAP_TYPE(GetReceiptAdviceRequest, GetReceiptAdviceReqType)
};
struct GetReceiptAdviceResponse : GetReceiptAdviceResType {
    SOAP_TYPE(GetReceiptAdviceResponse, GetReceiptAdviceResType)
};
struct GetReceiptAdviceListRequest : GetReceiptAdviceListReqType {
    SOAP_TYPE(GetReceiptAdviceListRequest, GetReceiptAdviceListReqType)
};
struct GetReceiptAdviceListResponse : GetReceiptAdviceListResType {
    SOAP_TYPE(GetReceiptAdviceListResponse, GetReceiptAdviceListResType)
};
// Derives from ApproveDespatchAdviceReqType and keeps its list of UUIDs. The port takes this type,
// so passing the base does not compile.
struct ApproveDraftDespatchAdviceReqType : ApproveDespatchAdviceReqType {
    SOAP_TYPE(ApproveDraftDespatchAdviceReqType, ApproveDespatchAdviceReqType)
};
// The plain name already belongs to the base, hence the digit. This derived type is the one the
// port returns; a reference to the base can still bind to it.
struct ApproveDespatchAdviceResType2 : ApproveDespatchAdviceResType {
    SOAP_TYPE(ApproveDespatchAdviceResType2, ApproveDespatchAdviceResType)
};
// Named with a digit for the same reason as the approval answer: both the base and the derived
// struct need a name in this namespace.
struct CancelDraftDespatchAdviceWsReqType2 : CancelDraftDespatchAdviceWsReqType {
    SOAP_TYPE(CancelDraftDespatchAdviceWsReqType2, CancelDraftDespatchAdviceWsReqType)
};
struct CancelDraftDespatchAdviceResponse : CancelDraftDespatchAdviceWsResType {
    SOAP_TYPE(CancelDraftDespatchAdviceResponse, CancelDraftDespatchAdviceWsResType)
};

// What a fault with the service's detail raises.
using ServiceFault = soap::FaultOf<ServiceFaultType>;

// The port: one call per operation, in slot order; the caller owns request and answer.
class IEDespatchServicePortType {
public:
    // On the given client, or on one of its own.
    explicit IEDespatchServicePortType(soap::Client* Rio);
    // Gives access to the client in use, whether it was passed in or is the port's own, so changes
    // made through it affect the port's later calls. It follows rio_ without a test, so rio_ must
    // be set from construction on.
    soap::Client& Rio() { return *rio_; }
    // Results arrive in two ways: a fault with the service's detail is raised as ServiceFault,
    // while an outcome in a normal answer is in its status members. A caller has to handle both,
    // and a call that returns is not yet a document that was accepted.
    std::unique_ptr<EIrsaliyeServis_SUPER::SendDespatchAdviceResponse> SendDespatchAdvice(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::SendDespatchAdviceRequest& Request);
    // The return type has Invoice in its name but its list holds despatch advices.
    std::unique_ptr<EIrsaliyeServis_SUPER::GetInvoiceListResponse> GetDespatchAdviceList(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceListRequest& Request);
    std::unique_ptr<EIrsaliyeServis_SUPER::GetUnReceivedIncomingDespatchAdviceResponse> GetUnReceivedIncomingDespatchAdvice(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::GetUnReceivedIncomingDespatchAdviceRequest& Request);
    // May also send a new ERP state, through the Set members of the request, so repeating the call
    // is harmless only when they are unset.
    std::unique_ptr<EIrsaliyeServis_SUPER::GetDespatchAdviceResponse> GetDespatchAdvice(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceRequest& Request);
    std::unique_ptr<EIrsaliyeServis_SUPER::GetDespatchAdviceStatusResponse> GetDespatchAdviceStatus(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceStatusRequest& Request);
    std::unique_ptr<EIrsaliyeServis_SUPER::GetDespatchAdviceListStatusResponse> GetDespatchAdviceListStatus(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceListStatusRequest& Request);
    std::unique_ptr<EIrsaliyeServis_SUPER::GetDespatchAdviceSystemResponseResponse> GetDespatchAdviceSystemResponse(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::GetDespatchAdviceSystemResponseRequest& Request);
    std::unique_ptr<EIrsaliyeServis_SUPER::SetStatusResponse> SetStatus(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::SetStatusRequest& Request);
    std::unique_ptr<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse> SendReceiptAdvice(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::SendReceiptAdviceRequest& Request);
    // Takes the request first and the token last, as ApproveDespatchAdviceInvoice does; the other
    // calls have the token first. The two types differ, so swapped arguments fail to compile.
    std::unique_ptr<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse> AcceptDespatchAdvice(
        const EIrsaliyeServis_SUPER::AcceptDespatchAdviceRequest& Request, const QString& AuthToken);
    // The counterpart of accepting, with the same answer type, so both outcomes can share their
    // handling. The argument order is different, though.
    std::unique_ptr<EIrsaliyeServis_SUPER::SendReceiptAdviceResponse> RejectDespatchAdvice(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::RejectDespatchAdviceRequest& Request);
    // Returns the full record, with the bytes beside it. GetReceiptAdvice below takes an equal set
    // of fields but returns the lighter record.
    std::unique_ptr<EIrsaliyeServis_SUPER::GetReceiptAdviceDetailsResponse> GetReceiptAdviceDetails(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::GetReceiptAdviceDetailsRequest& Request);
    std::unique_ptr<EIrsaliyeServis_SUPER::GetReceiptAdviceResponse> GetReceiptAdvice(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::GetReceiptAdviceRequest& Request);
    std::unique_ptr<EIrsaliyeServis_SUPER::GetReceiptAdviceListResponse> GetReceiptAdviceList(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::GetReceiptAdviceListRequest& Request);
    // Works on despatch advices, whatever the end of its name says. The parameter is named like
    // its type, which is why the type is written with its namespace.
    std::unique_ptr<EIrsaliyeServis_SUPER::ApproveDespatchAdviceResType2> ApproveDespatchAdviceInvoice(
        const EIrsaliyeServis_SUPER::ApproveDraftDespatchAdviceReqType& ApproveDraftDespatchAdviceReqType, const QString& AuthToken);
    std::unique_ptr<EIrsaliyeServis_SUPER::CancelDraftDespatchAdviceResponse> CancelDraftDespatchAdvice(
        const QString& AuthToken, const EIrsaliyeServis_SUPER::CancelDraftDespatchAdviceWsReqType2& Request);

private:
    // Holds the client when the port has made its own and is empty otherwise. It releases that
    // client with the port, and as a unique_ptr it keeps the port from being copied.
    std::unique_ptr<soap::Client> owned_;
    // The client the calls go through, in both cases. It does not own anything, so a client that
    // was passed in must outlive the port.
    soap::Client* rio_;
};

// Registers the port and every type with the SOAP runtime; once per process.
void Register();

} // namespace EIrsaliyeServis_SUPER

namespace EIrsaliyeServis_SUPER {
// Each enumeration's values under their names (shared by other modules).
void RegisterEnum_OutgoingDespatchAdviceStatus();
// A function apart from the outgoing one, since equal names such as PendingAnswer belong to
// different types with different numbers. The enums brought in from EFaturaServis_SUPER by using
// declarations have no such function here.
void RegisterEnum_IncomingDespatchAdviceStatus();
// Registration goes by name, so the enumerators' spelling matters beyond the C++ code: renaming
// one must be matched in its registration.
void RegisterEnum_GetReceiptAdviceUUIDType();
// Covers the fourteen outgoing states. A state added to the enumeration needs its name registered
// here as well.
void RegisterEnum_OutgoingReceiptAdviceStatus();
// Needed separately because Draft and FromArchive occur in both receipt enumerations with meanings
// bound to their own type.
void RegisterEnum_IncomingReceiptAdviceStatus();
} // namespace EIrsaliyeServis_SUPER
