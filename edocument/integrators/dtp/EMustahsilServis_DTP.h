/*
 * Holds the message structs of the e-producer-receipt service and the port class that calls it.
 * SOAP_TYPE describes a struct's members to the SOAP layer, and doRegister in the .cpp adds the
 * structs to the registry when the first port is built. A single list of operation names supplies
 * the method declarations, their definitions and the registered operations. The methods answer
 * with dtp::NodeAnswer rather than with these structs.
 */
#pragma once
// The DTP e-producer-receipt service: enumerations, message classes, arrays
// and the port IntegrationServiceSoap, registered like the e-invoice
// service; no factory (namespace role NS_Mustahsil of [DTP]).
#include "edocument/integrators/dtp/DtpPort.h"
#include "platform/soap/Types.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace EMustahsilServis_DTP {

inline constexpr const char* kNamespaceRole = "DTP.Mustahsil";
inline constexpr const char* kPortName = "EMustahsilServis_DTP.IntegrationServiceSoap";

enum class Result { Successful, Error };
// Numbering starts with Text at 0, with no None_ entry, so a default-initialised value already
// means Text. New entries also need a text at the same position in doRegister.
enum class File_ { Text, Xml, UBL, Excel, Pdf, NewExcel, Edi, Envelope, RenaultUserList, RenaultStatus };

using soap::Opt;
// Elements are owned by the vector, which makes a message containing an Array movable but not
// copyable.
template <class T>
using Array = std::vector<std::unique_ptr<T>>;

// The member's spelling becomes its text name, so DTP_M(InvoiceOption, Key) yields "Key"; a rename
// in C++ is also a rename towards the SOAP layer.
#define DTP_M(C, n) soap::m(&C::n, #n)
#define DTP_A(C, n, item) soap::m(&C::n, #n, soap::Wrapped, item)

// A key and value pair with a number, reused as the list item in three of the result structs.
// Nothing here makes Key unique, so a lookup must allow for duplicates and for an unset Key.
struct InvoiceOption : soap::Remotable {
    // Registered under the name index by doRegister. It is a value carried in the message and need
    // not equal the position in the vector.
    int index_ = 0;
    Opt<QString> Key, Value;
    SOAP_TYPE(InvoiceOption, soap::Remotable, DTP_M(InvoiceOption, index_), DTP_M(InvoiceOption, Key),
              DTP_M(InvoiceOption, Value))
};

// Details of one receipt, with its own result and codes besides those of the enclosing
// ReceiptPackResult; check both levels.
struct ReceiptInfoResult : soap::Remotable {
    Array<InvoiceOption> Options;
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, UUID, ReceiptId;
    Opt<QByteArray> ReturnValue;
    Opt<QString> StatusDescription;
    int StatusCode = 0;
    int ErrorCode = 0;
    // Payableamount is text while TaxTotalAmount below is a soap::Decimal, so the two need
    // different conversions before they can be compared or added.
    Opt<QString> CreditNoteTypeCode, Sendertaxid, Receivertaxid, Profileid, Payableamount;
    Opt<QDateTime> Issuedate, Issuetime;
    Opt<QString> ReceiverPostBoxName, SenderPostBoxName, DocumentCurrency;
    Opt<soap::Decimal> TaxTotalAmount;
    Opt<QDateTime> Createdate;
    SOAP_TYPE(ReceiptInfoResult, soap::Remotable, DTP_A(ReceiptInfoResult, Options, "InvoiceOption"),
              DTP_M(ReceiptInfoResult, ServiceResult), DTP_M(ReceiptInfoResult, ServiceResultDescription),
              DTP_M(ReceiptInfoResult, UUID), DTP_M(ReceiptInfoResult, ReceiptId), DTP_M(ReceiptInfoResult, ReturnValue),
              DTP_M(ReceiptInfoResult, StatusDescription), DTP_M(ReceiptInfoResult, StatusCode),
              DTP_M(ReceiptInfoResult, ErrorCode), DTP_M(ReceiptInfoResult, CreditNoteTypeCode),
              DTP_M(ReceiptInfoResult, Sendertaxid), DTP_M(ReceiptInfoResult, Receivertaxid),
              DTP_M(ReceiptInfoResult, Profileid), DTP_M(ReceiptInfoResult, Payableamount), DTP_M(ReceiptInfoResult, Issuedate),
              DTP_M(ReceiptInfoResult, Issuetime), DTP_M(ReceiptInfoResult, ReceiverPostBoxName),
              DTP_M(ReceiptInfoResult, SenderPostBoxName), DTP_M(ReceiptInfoResult, DocumentCurrency),
              DTP_M(ReceiptInfoResult, TaxTotalAmount), DTP_M(ReceiptInfoResult, Createdate))
};

// Answer with a list of receipts plus data on the request as a whole.
struct ReceiptPackResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, Source;
    int ErrorCode = 0;
    // A separate number from the message; nothing keeps it equal to Receipts.size(), so loop over
    // the vector and not up to this count.
    int ReceiptsCount = 0;
    Opt<QString> RecordId;
    Opt<QByteArray> UBLData;
    Array<ReceiptInfoResult> Receipts;
    SOAP_TYPE(ReceiptPackResult, soap::Remotable, DTP_M(ReceiptPackResult, ServiceResult),
              DTP_M(ReceiptPackResult, ServiceResultDescription), DTP_M(ReceiptPackResult, Source),
              DTP_M(ReceiptPackResult, ErrorCode), DTP_M(ReceiptPackResult, ReceiptsCount), DTP_M(ReceiptPackResult, RecordId),
              DTP_M(ReceiptPackResult, UBLData), DTP_A(ReceiptPackResult, Receipts, "ReceiptInfoResult"))
};

// State of one receipt, followed by a second set of status fields for its cancellation.
struct CheckReceiptStateResult : soap::Remotable {
    Array<InvoiceOption> Options;
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, UUID, ReceiptId;
    Opt<QByteArray> ReturnValue;
    Opt<QString> StatusDescription;
    int StatusCode = 0;
    int ErrorCode = 0;
    // Read this before the cancel fields: CancelStatusCode is 0 by default, so its value alone
    // does not show whether a cancellation exists.
    bool HasCancelReceipt = false;
    int CancelStatusCode = 0;
    Opt<QString> CancelStatusDescription;
    Opt<QDateTime> CancelDate;
    SOAP_TYPE(CheckReceiptStateResult, soap::Remotable, DTP_A(CheckReceiptStateResult, Options, "InvoiceOption"),
              DTP_M(CheckReceiptStateResult, ServiceResult), DTP_M(CheckReceiptStateResult, ServiceResultDescription),
              DTP_M(CheckReceiptStateResult, UUID), DTP_M(CheckReceiptStateResult, ReceiptId),
              DTP_M(CheckReceiptStateResult, ReturnValue), DTP_M(CheckReceiptStateResult, StatusDescription),
              DTP_M(CheckReceiptStateResult, StatusCode), DTP_M(CheckReceiptStateResult, ErrorCode),
              DTP_M(CheckReceiptStateResult, HasCancelReceipt), DTP_M(CheckReceiptStateResult, CancelStatusCode),
              DTP_M(CheckReceiptStateResult, CancelStatusDescription), DTP_M(CheckReceiptStateResult, CancelDate))
};

// Like CheckReceiptStateResult but identified by ReportNo in place of UUID and ReceiptId, and
// without cancel fields.
struct CheckReceiptReportStateResult : soap::Remotable {
    Array<InvoiceOption> Options;
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription, ReportNo;
    Opt<QByteArray> ReturnValue;
    Opt<QString> StatusDescription;
    int StatusCode = 0;
    int ErrorCode = 0;
    SOAP_TYPE(CheckReceiptReportStateResult, soap::Remotable, DTP_A(CheckReceiptReportStateResult, Options, "InvoiceOption"),
              DTP_M(CheckReceiptReportStateResult, ServiceResult),
              DTP_M(CheckReceiptReportStateResult, ServiceResultDescription), DTP_M(CheckReceiptReportStateResult, ReportNo),
              DTP_M(CheckReceiptReportStateResult, ReturnValue), DTP_M(CheckReceiptReportStateResult, StatusDescription),
              DTP_M(CheckReceiptReportStateResult, StatusCode), DTP_M(CheckReceiptReportStateResult, ErrorCode))
};

// One report, or one part of it, with its content as bytes in ReportData.
struct ReceiptReportResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Opt<QString> StatusDescription;
    int StatusCode = 0;
    Opt<QString> ReportNo;
    Opt<QDateTime> StartPeriod, EndPeriod;
    // These counters start at 0, unlike the Opt fields around them, so an unfilled number cannot
    // be told from a real 0.
    int StartPart = 0, EndPart = 0, PartNo = 0, ReceiptCount = 0;
    Opt<QByteArray> ReportData;
    SOAP_TYPE(ReceiptReportResult, soap::Remotable, DTP_M(ReceiptReportResult, ServiceResult),
              DTP_M(ReceiptReportResult, ServiceResultDescription), DTP_M(ReceiptReportResult, ErrorCode),
              DTP_M(ReceiptReportResult, StatusDescription), DTP_M(ReceiptReportResult, StatusCode),
              DTP_M(ReceiptReportResult, ReportNo), DTP_M(ReceiptReportResult, StartPeriod),
              DTP_M(ReceiptReportResult, EndPeriod), DTP_M(ReceiptReportResult, StartPart), DTP_M(ReceiptReportResult, EndPart),
              DTP_M(ReceiptReportResult, PartNo), DTP_M(ReceiptReportResult, ReceiptCount),
              DTP_M(ReceiptReportResult, ReportData))
};

// Owns the reports. The outer ServiceResult concerns the request, while a report in the list has a
// ServiceResult of its own.
struct GetEReceiptReportListResult : soap::Remotable {
    Result ServiceResult = Result::Successful;
    Opt<QString> ServiceResultDescription;
    int ErrorCode = 0;
    Array<ReceiptReportResult> Reports;
    SOAP_TYPE(GetEReceiptReportListResult, soap::Remotable, DTP_M(GetEReceiptReportListResult, ServiceResult),
              DTP_M(GetEReceiptReportListResult, ServiceResultDescription), DTP_M(GetEReceiptReportListResult, ErrorCode),
              DTP_A(GetEReceiptReportListResult, Reports, "ReceiptReportResult"))
};

#undef DTP_M
#undef DTP_A

// The 13 operations whose only fixed parameter is the ticket. Adding a name here creates the
// declaration, the definition and the registration together; the spelling is also the operation
// text used in the call. The macro is left defined because the .cpp needs it.
#define DTP_RECEIPT_TICKET_OPERATIONS(X)                                                                           \
    X(SendReceiptData) X(SendReceiptDataWithTemplateCode) X(SendBase64StringReceiptDataWithTemplateCode)          \
    X(SendBase64StringData) X(GetReceipt) X(CancelReceipt) X(CheckReceiptState) X(CheckReceiptReportState)        \
    X(GetReceiptReportList) X(GetReceiptReport) X(GetReceiptWithDate) X(GetReceiptWithIssueDateAndTaxNumber)      \
    X(GetReceiptByReportNo)

class IntegrationServiceSoap : public dtp::PortBase {
public:
    // Registers the service's types on first use, so a port is ready for calls once constructed.
    explicit IntegrationServiceSoap(soap::Client& rio);
    // Answers the ticket text in its result element.
    dtp::NodeAnswer GetFormsAuthenticationToken(const QString& CorporateCode, const QString& LoginName,
                                                const QString& Password, const dtp::NamedValues& More = {});
// Values other than the ticket, such as the dates for GetReceiptWithDate, have no parameter of
// their own and must be passed by name in More.
#define DTP_DECLARE(Name) dtp::NodeAnswer Name(const QString& Ticket, const dtp::NamedValues& More = {});
    DTP_RECEIPT_TICKET_OPERATIONS(DTP_DECLARE)
#undef DTP_DECLARE
};

// Idempotent; repeated calls after a completed one do nothing.
void Register();

} // namespace EMustahsilServis_DTP
