/*
 * Declares the data shapes of the e-despatch messages and the class that calls the service. A
 * message struct names its fields twice, once as C++ members and once in SOAP_TYPE, which ties a
 * member pointer to its text name; a field added only as a member still compiles but is not
 * described to the SOAP layer. One macro list of operation names is expanded into method
 * declarations here and into definitions and registrations in the .cpp, which keeps the three in
 * step. The port methods return dtp::NodeAnswer, not these structs.
 */
#pragma once
// The DTP e-despatch service: enumerations, message classes, arrays and the
// port IntegrationServiceSoap, registered like the e-invoice service. No
// adapter calls it, so it has no factory; the port works over a client the
// caller sets up (namespace role NS_Irsaliye of [DTP]).
#include "edocument/integrators/dtp/DtpPort.h"
#include "platform/soap/Types.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace EIrsaliyeServis_DTP {

// The one key under which doRegister files the namespace, the classes, the arrays and the port;
// changing it in one place moves them together.
inline constexpr const char* kNamespaceRole = "DTP.Irsaliye";
// Carries the module prefix because the e-producer-receipt service has a port class with the same
// short name, IntegrationServiceSoap.
inline constexpr const char* kPortName = "EIrsaliyeServis_DTP.IntegrationServiceSoap";

// The order is fixed by the list of texts in doRegister, which is matched by position.
enum class Result { Successful, Error };
enum class Direction { Incoming, Outgoing, AllDirection };
// None_ takes value 0, so Text is 1 here, while Text is 0 in File_ of EMustahsilServis_DTP. Do not
// carry the number from one service's enum to the other; convert by name.
enum class FileType { None_, Text, Xml, UBL, Excel, Pdf, NewExcel, Edi, Envelope };

using soap::Opt;
// The vector owns its elements, so destroying a message frees its whole list. As unique_ptr cannot
// be copied, a message that holds an Array cannot be copied either; move it or pass it by
// reference.
template <class T>
using Array = std::vector<std::unique_ptr<T>>;

// Builds one member entry for SOAP_TYPE from a member pointer and its spelling:
// DTP_M(DespatchStateResult, UUID) becomes soap::m(&DespatchStateResult::UUID, "UUID"). Renaming a
// C++ member therefore changes the name handed to the SOAP layer as well. The macro is undefined
// after the last message class and so does not leak into includers.
#define DTP_M(C, n) soap::m(&C::n, #n)
// The array form also passes soap::Wrapped and the item name. DTP_A(EnvelopeStateResult,
// Despatches, "DespatchStateResult") gives the list name Despatches and the item name
// DespatchStateResult; that item name must equal the one passed to RegisterArray in the .cpp.
#define DTP_A(C, n, item) soap::m(&C::n, #n, soap::Wrapped, item)

// State of a single despatch. It carries its own ServiceResult and ErrorCode, so when it sits
// inside an EnvelopeStateResult its outcome has to be read separately from that of the envelope.
struct DespatchStateResult : soap::Remotable {
    // A default-built object already reads as Successful, so this value alone does not prove that
    // an answer was received. The other result structs start the same way.
    Result ServiceResult = Result::Successful;
    // Opt keeps a missing text apart from an empty one; test it, or use value_or, before reading.
    Opt<QString> ServiceResultDescription, UUID, DespatchId, StatusDescription;
    // A plain int starts at 0, so a code that was not filled in looks the same as a code of 0.
    int StatusCode = 0;
    int ErrorCode = 0;
    Opt<QString> ReferenceNo;
    SOAP_TYPE(DespatchStateResult, soap::Remotable, DTP_M(DespatchStateResult, ServiceResult),
              DTP_M(DespatchStateResult, ServiceResultDescription), DTP_M(DespatchStateResult, UUID),
              DTP_M(DespatchStateResult, DespatchId), DTP_M(DespatchStateResult, StatusDescription),
              DTP_M(DespatchStateResult, StatusCode), DTP_M(DespatchStateResult, ErrorCode),
              DTP_M(DespatchStateResult, ReferenceNo))
};

// Owns the states of the despatches in one envelope. An empty Despatches list is a valid state of
// the object and does not by itself mean an error; look at ServiceResult and ErrorCode for that.
struct EnvelopeStateResult : soap::Remotable {
    Array<DespatchStateResult> Despatches;
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, InstanceIdentifier, Source;
    int ErrorCode = 0;
    SOAP_TYPE(EnvelopeStateResult, soap::Remotable, DTP_A(EnvelopeStateResult, Despatches, "DespatchStateResult"),
              DTP_M(EnvelopeStateResult, ServiceResult), DTP_M(EnvelopeStateResult, ServiceResultDescription),
              DTP_M(EnvelopeStateResult, InstanceIdentifier), DTP_M(EnvelopeStateResult, Source),
              DTP_M(EnvelopeStateResult, ErrorCode))
};

// Has the same fields as DespatchStateResult except that ReceipmentId replaces DespatchId. It
// stays a separate type because the registry ties the type to its own name, so a change to one has
// to be repeated in the other by hand.
struct ReceipmentStateResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, UUID, ReceipmentId, StatusDescription;
    int StatusCode = 0;
    int ErrorCode = 0;
    Opt<QString> ReferenceNo;
    SOAP_TYPE(ReceipmentStateResult, soap::Remotable, DTP_M(ReceipmentStateResult, ServiceResult),
              DTP_M(ReceipmentStateResult, ServiceResultDescription), DTP_M(ReceipmentStateResult, UUID),
              DTP_M(ReceipmentStateResult, ReceipmentId), DTP_M(ReceipmentStateResult, StatusDescription),
              DTP_M(ReceipmentStateResult, StatusCode), DTP_M(ReceipmentStateResult, ErrorCode),
              DTP_M(ReceipmentStateResult, ReferenceNo))
};

// The counterpart of EnvelopeStateResult, with Receipments as the list name and
// ReceipmentStateResult as the item name.
struct ReceipmentEnvelopeStateResult : soap::Remotable {
    Array<ReceipmentStateResult> Receipments;
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, InstanceIdentifier, Source;
    int ErrorCode = 0;
    SOAP_TYPE(ReceipmentEnvelopeStateResult, soap::Remotable,
              DTP_A(ReceipmentEnvelopeStateResult, Receipments, "ReceipmentStateResult"),
              DTP_M(ReceipmentEnvelopeStateResult, ServiceResult), DTP_M(ReceipmentEnvelopeStateResult, ServiceResultDescription),
              DTP_M(ReceipmentEnvelopeStateResult, InstanceIdentifier), DTP_M(ReceipmentEnvelopeStateResult, Source),
              DTP_M(ReceipmentEnvelopeStateResult, ErrorCode))
};

// Header data of one despatch, together with its content as bytes in ReturnValue. Apart from the
// result, the two codes and the direction, the fields are optional, so a reader has to expect
// gaps.
struct DespatchInfoResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, UUID, DespatchId;
    Opt<QByteArray> ReturnValue;
    int StatusCode = 0;
    Opt<QString> StatusDescription;
    int ErrorCode = 0;
    Opt<QString> Despatchadvicetypecode, Sendertaxid, Receivertaxid, Profileid;
    // Date and time arrive as two separate QDateTime values. To get one moment, take the date part
    // of Issuedate and the time part of Issuetime, after checking that both are set.
    Opt<QDateTime> Issuedate, Issuetime;
    Opt<QString> Partyname, ReceiverPostBoxName, SenderPostBoxName;
    // Held as soap::Decimal, not double, so no binary rounding happens at this point; a conversion
    // to double is left to the reader of the field.
    Opt<soap::Decimal> TotalAmount;
    Opt<QString> ReferenceNo;
    Opt<QDateTime> Createdate;
    // The trailing underscore keeps the member from hiding the enum type Direction inside the
    // struct. The default is Incoming, which is also value 0.
    Direction Direction_ = Direction::Incoming;
    SOAP_TYPE(DespatchInfoResult, soap::Remotable, DTP_M(DespatchInfoResult, ServiceResult),
              DTP_M(DespatchInfoResult, ServiceResultDescription), DTP_M(DespatchInfoResult, UUID),
              DTP_M(DespatchInfoResult, DespatchId), DTP_M(DespatchInfoResult, ReturnValue),
              DTP_M(DespatchInfoResult, StatusCode), DTP_M(DespatchInfoResult, StatusDescription),
              DTP_M(DespatchInfoResult, ErrorCode), DTP_M(DespatchInfoResult, Despatchadvicetypecode),
              DTP_M(DespatchInfoResult, Sendertaxid), DTP_M(DespatchInfoResult, Receivertaxid),
              DTP_M(DespatchInfoResult, Profileid), DTP_M(DespatchInfoResult, Issuedate), DTP_M(DespatchInfoResult, Issuetime),
              DTP_M(DespatchInfoResult, Partyname), DTP_M(DespatchInfoResult, ReceiverPostBoxName),
              DTP_M(DespatchInfoResult, SenderPostBoxName), DTP_M(DespatchInfoResult, TotalAmount),
              DTP_M(DespatchInfoResult, ReferenceNo), DTP_M(DespatchInfoResult, Createdate),
              DTP_M(DespatchInfoResult, Direction_))
};

// Owns the list of despatches plus one result for the request as a whole. Its item type is
// DespatchInfoResult, whereas the list of the same name in EnvelopeStateResult holds
// DespatchStateResult, so the two lists are not interchangeable.
struct DespatchPackResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Array<DespatchInfoResult> Despatches;
    SOAP_TYPE(DespatchPackResult, soap::Remotable, DTP_M(DespatchPackResult, ServiceResult),
              DTP_M(DespatchPackResult, ServiceResultDescription), DTP_M(DespatchPackResult, ErrorCode),
              DTP_A(DespatchPackResult, Despatches, "DespatchInfoResult"))
};

// Resembles DespatchInfoResult but has no TotalAmount and adds DespatchId and DespatchUUID, which
// point back to a despatch.
struct ReceipmentInfoResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    // The id is spelled ReceiptmentId here and ReceipmentId in ReceipmentStateResult. DTP_M passes
    // the spelling on as it stands, so neither name can stand in for the other.
    Opt<QString> ServiceResultDescription, UUID, ReceiptmentId;
    Opt<QByteArray> ReturnValue;
    int StatusCode = 0;
    Opt<QString> StatusDescription;
    int ErrorCode = 0;
    Opt<QString> Receiptadvicetypecode, Sendertaxid, Receivertaxid, Profileid;
    Opt<QDateTime> Issuedate, Issuetime;
    Opt<QString> Partyname, ReceiverPostBoxName, SenderPostBoxName, DespatchId, DespatchUUID, ReferenceNo;
    Opt<QDateTime> Createdate;
    Direction Direction_ = Direction::Incoming;
    SOAP_TYPE(ReceipmentInfoResult, soap::Remotable, DTP_M(ReceipmentInfoResult, ServiceResult),
              DTP_M(ReceipmentInfoResult, ServiceResultDescription), DTP_M(ReceipmentInfoResult, UUID),
              DTP_M(ReceipmentInfoResult, ReceiptmentId), DTP_M(ReceipmentInfoResult, ReturnValue),
              DTP_M(ReceipmentInfoResult, StatusCode), DTP_M(ReceipmentInfoResult, StatusDescription),
              DTP_M(ReceipmentInfoResult, ErrorCode), DTP_M(ReceipmentInfoResult, Receiptadvicetypecode),
              DTP_M(ReceipmentInfoResult, Sendertaxid), DTP_M(ReceipmentInfoResult, Receivertaxid),
              DTP_M(ReceipmentInfoResult, Profileid), DTP_M(ReceipmentInfoResult, Issuedate),
              DTP_M(ReceipmentInfoResult, Issuetime), DTP_M(ReceipmentInfoResult, Partyname),
              DTP_M(ReceipmentInfoResult, ReceiverPostBoxName), DTP_M(ReceipmentInfoResult, SenderPostBoxName),
              DTP_M(ReceipmentInfoResult, DespatchId), DTP_M(ReceipmentInfoResult, DespatchUUID),
              DTP_M(ReceipmentInfoResult, ReferenceNo), DTP_M(ReceipmentInfoResult, Createdate),
              DTP_M(ReceipmentInfoResult, Direction_))
};

// Same layout as DespatchPackResult, with ReceipmentInfoResult items under the list name
// Receipments.
struct ReceiptAdvicePackResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Array<ReceipmentInfoResult> Receipments;
    SOAP_TYPE(ReceiptAdvicePackResult, soap::Remotable, DTP_M(ReceiptAdvicePackResult, ServiceResult),
              DTP_M(ReceiptAdvicePackResult, ServiceResultDescription), DTP_M(ReceiptAdvicePackResult, ErrorCode),
              DTP_A(ReceiptAdvicePackResult, Receipments, "ReceipmentInfoResult"))
};

// One customer entry. It has no ServiceResult or ErrorCode of its own; the outcome is held by the
// list message that contains it.
struct EDespatchCustomerResult : soap::Remotable {
    // Type_ and Name_ are renamed to Type and Name in doRegister; a rename of either member must
    // be carried over to registerMemberName there.
    Opt<QString> TaxIdOrPersonalId, Alias, Type_, Name_;
    Opt<QDateTime> RegisterTime;
    // Starts as false, so false covers both an answer of "no" and a value that was not filled in.
    bool IsExist = false;
    Opt<QDateTime> AliasCreateDate, FirstCreationTime;
    SOAP_TYPE(EDespatchCustomerResult, soap::Remotable, DTP_M(EDespatchCustomerResult, TaxIdOrPersonalId),
              DTP_M(EDespatchCustomerResult, Alias), DTP_M(EDespatchCustomerResult, Type_),
              DTP_M(EDespatchCustomerResult, Name_), DTP_M(EDespatchCustomerResult, RegisterTime),
              DTP_M(EDespatchCustomerResult, IsExist), DTP_M(EDespatchCustomerResult, AliasCreateDate),
              DTP_M(EDespatchCustomerResult, FirstCreationTime))
};

// Can carry customers in two forms, as parsed entries in CustomerInfoList and as raw bytes in
// CSVFile. Nothing in the struct ties the two together, so an empty list does not imply a missing
// CSVFile.
struct EDespatchCustomerListResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Array<EDespatchCustomerResult> CustomerInfoList;
    Opt<QByteArray> CSVFile;
    SOAP_TYPE(EDespatchCustomerListResult, soap::Remotable, DTP_M(EDespatchCustomerListResult, ServiceResult),
              DTP_M(EDespatchCustomerListResult, ServiceResultDescription), DTP_M(EDespatchCustomerListResult, ErrorCode),
              DTP_A(EDespatchCustomerListResult, CustomerInfoList, "EDespatchCustomerResult"),
              DTP_M(EDespatchCustomerListResult, CSVFile))
};

// Carries a change to a customer list as two separate lists of the same item type. Only the member
// name tells a removal from an addition, so keep the two apart when passing them on.
struct EDespatchCustomerListUpdateResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Array<EDespatchCustomerResult> DeletedList, InsertedList;
    SOAP_TYPE(EDespatchCustomerListUpdateResult, soap::Remotable, DTP_M(EDespatchCustomerListUpdateResult, ServiceResult),
              DTP_M(EDespatchCustomerListUpdateResult, ServiceResultDescription),
              DTP_M(EDespatchCustomerListUpdateResult, ErrorCode),
              DTP_A(EDespatchCustomerListUpdateResult, DeletedList, "EDespatchCustomerResult"),
              DTP_A(EDespatchCustomerListUpdateResult, InsertedList, "EDespatchCustomerResult"))
};

// Delivers the list as one block of bytes in CompressedFile, without parsed entries; unpacking is
// up to whoever reads the field.
struct EDespatchCustomerFullListResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Opt<QByteArray> CompressedFile;
    SOAP_TYPE(EDespatchCustomerFullListResult, soap::Remotable, DTP_M(EDespatchCustomerFullListResult, ServiceResult),
              DTP_M(EDespatchCustomerFullListResult, ServiceResultDescription),
              DTP_M(EDespatchCustomerFullListResult, ErrorCode), DTP_M(EDespatchCustomerFullListResult, CompressedFile))
};

// Combines an overall result, a flag and a list of receipt advices, which it owns.
struct AcceptOrRejectDespatchResponseResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    Array<ReceipmentInfoResult> Receipments;
    // Starts as false, so check ServiceResult before reading false as an answer.
    bool AcceptOrRejectDespatch = false;
    int ErrorCode = 0;
    SOAP_TYPE(AcceptOrRejectDespatchResponseResult, soap::Remotable,
              DTP_M(AcceptOrRejectDespatchResponseResult, ServiceResult),
              DTP_M(AcceptOrRejectDespatchResponseResult, ServiceResultDescription),
              DTP_A(AcceptOrRejectDespatchResponseResult, Receipments, "ReceipmentInfoResult"),
              DTP_M(AcceptOrRejectDespatchResponseResult, AcceptOrRejectDespatch),
              DTP_M(AcceptOrRejectDespatchResponseResult, ErrorCode))
};

// Unlike the other results with a ServiceResult it has no numeric ErrorCode; the detail is in
// LineResponseCode, which is text and may be unset.
struct GibStatusResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, LineResponseCode, LineResponseDescription, Guid, GuidType;
    SOAP_TYPE(GibStatusResult, soap::Remotable, DTP_M(GibStatusResult, ServiceResult),
              DTP_M(GibStatusResult, ServiceResultDescription), DTP_M(GibStatusResult, LineResponseCode),
              DTP_M(GibStatusResult, LineResponseDescription), DTP_M(GibStatusResult, Guid), DTP_M(GibStatusResult, GuidType))
};

#undef DTP_M
#undef DTP_A

// The single list of the 29 operations that take a ticket as their only fixed parameter. X is
// applied to each name, and the name becomes both the C++ method and the operation text, so the
// spelling must be kept exactly, WithOutComplextType included. To add such an operation, add one
// entry here. The macro stays defined past the end of the header because the .cpp expands it
// twice. GetFormsAuthenticationTicket and AcceptDespatch have other parameters and are written out
// by hand.
#define DTP_DESPATCH_TICKET_OPERATIONS(X)                                                                          \
    X(SendDespatchData) X(SendDespatchDataWithOutComplexType) X(SendDespatchDataWithTemplateCode)                 \
    X(SendDespatchDataWithTemplateCodeWithOutComplexType) X(SendReceiptAdviceData)                                \
    X(SendReceiptAdviceDataWithOutComplexType) X(SendReceiptAdviceDataWithTemplateCode)                           \
    X(SendReceiptAdviceDataWithTemplateCodeWithOutComplextType) X(CheckDespatchState)                             \
    X(CheckDespatchStateWithOutComplexType) X(CheckReceiptState) X(CheckReceiptStateWithOutComplexType)           \
    X(CheckGibStatus) X(GetAvailableDespatches) X(GetAvailableDespatchesWithDate) X(GetAvailableReceipts)         \
    X(GetAvailableReceiptsWithDate) X(GetDespatch) X(GetDespatchWithOutFlag) X(GetDespatchWithOutComplexType)     \
    X(GetReceiptAdvice) X(GetReceiptAdviceWithOutFlag) X(GetReceiptAdviceWithOutComplexType) X(RejectDespatch)    \
    X(CheckCustomerTaxId) X(GetEDespatchCustomerFullList) X(GetEDespatchCustomerListByDate)                       \
    X(GetEDespatchReceiverListUpdates) X(GetEDespatchSenderListUpdates)

// The port: every operation its named parameters, then the caller's named
// values; the answer's result element.
class IntegrationServiceSoap : public dtp::PortBase {
public:
    // Takes the client by reference and registers the service as a side effect, so callers need
    // not call Register themselves.
    explicit IntegrationServiceSoap(soap::Client& rio);
    // Takes the login data in place of a ticket; the other operations expect a ticket as their
    // first argument.
    dtp::NodeAnswer GetFormsAuthenticationTicket(const QString& CorporateCode, const QString& LoginName,
                                                 const QString& Password, const dtp::NamedValues& More = {});
    // Its TemplateCode and Description are fixed parameters, whereas RejectDespatch comes from the
    // ticket list and gets everything but the ticket through More.
    dtp::NodeAnswer AcceptDespatch(const QString& Ticket, const QString& UUID, const QString& TemplateCode,
                                   const QString& Description, const dtp::NamedValues& More = {});
// Default arguments belong to the declaration only; the definitions in the .cpp repeat the
// signature without them.
#define DTP_DECLARE(Name) dtp::NodeAnswer Name(const QString& Ticket, const dtp::NamedValues& More = {});
    DTP_DESPATCH_TICKET_OPERATIONS(DTP_DECLARE)
#undef DTP_DECLARE
};

// May be called repeatedly and from several threads; the work is done once. Needed directly only
// by code that uses the registered types without creating a port.
void Register();

} // namespace EIrsaliyeServis_DTP
