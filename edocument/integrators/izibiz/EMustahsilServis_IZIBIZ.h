#pragma once
// The IZIBIZ e-producer-receipt service (CreditNoteServicePort): sending,
// loading, fetching, marking and cancelling receipts and their reports.
// Registered at start-up and never called: no port factory. The shared
// blocks are the e-invoice service's; the header adds API_KEY.
#include "edocument/integrators/izibiz/EFaturaServis_IZIBIZ.h"

namespace izibiz::mustahsil {

using efatura::AmountType;
using efatura::Arr;
using efatura::ATTRIBUTESTYPE;
using efatura::base64Binary;
using efatura::CHANGE_INFOType;
using efatura::hexBinary;
using efatura::Ptr;
using efatura::REQUEST_ERRORType;
using efatura::REQUEST_RETURNType;
using efatura::RequestFault;

enum class FLAG_VALUE { Y, N };
enum class CONTENT_TYPE { XML, PDF, HTML };
enum class PROFILE_ID { EARSIVBELGE };
enum class SENDING_TYPE { ELEKTRONIK, KAGIT };

struct REQUEST_HEADERType : efatura::REQUEST_HEADERType {
    soap::Opt<QString> API_KEY;
    SOAP_TYPE(REQUEST_HEADERType, efatura::REQUEST_HEADERType, soap::m(&REQUEST_HEADERType::API_KEY, "API_KEY"))
};

struct REQUEST : soap::Remotable {
    Ptr<REQUEST_HEADERType> REQUEST_HEADER;
    SOAP_TYPE(REQUEST, soap::Remotable, soap::m(&REQUEST::REQUEST_HEADER, "REQUEST_HEADER", soap::Required))
};

struct CUSTOMER : soap::Remotable {
    soap::Opt<QString> IDENTIFIER;
    soap::Opt<QString> NAME_;
    SOAP_TYPE(CUSTOMER, soap::Remotable, soap::m(&CUSTOMER::IDENTIFIER, "IDENTIFIER"), soap::m(&CUSTOMER::NAME_, "NAME_"))
};

struct HEADER2 : soap::Remotable {
    Ptr<CUSTOMER> CUSTOMER_;
    soap::Opt<QDate> ISSUE_DATE;
    Ptr<AmountType> PAYABLE_AMOUNT;
    soap::Opt<PROFILE_ID> PROFILE_ID_;
    soap::Opt<QString> STATUS;
    soap::Opt<int> STATUS_CODE;
    soap::Opt<QString> STATUS_DESCRIPTION;
    soap::Opt<int> SMS_STATUS_CODE;
    soap::Opt<QString> SMS_STATUS_DESCRIPTION;
    QList<QString> EMAIL;
    soap::Opt<int> EMAIL_STATUS_CODE;
    soap::Opt<QString> EMAIL_STATUS_DESCRIPTION;
    soap::Opt<QString> FILENAME;
    soap::Opt<QString> HASH;
    soap::Opt<QDateTime> CDATE;
    soap::Opt<int> REPORT_STATUS_CODE;
    soap::Opt<QString> REPORT_STATUS_DESCRIPTION;
    soap::Opt<QDateTime> CANCEL_REPORT_DATE;
    soap::Opt<QDateTime> NO_REPORT_DATE;
    SOAP_TYPE(HEADER2, soap::Remotable, soap::m(&HEADER2::CUSTOMER_, "CUSTOMER_", soap::Required),
              soap::m(&HEADER2::ISSUE_DATE, "ISSUE_DATE"), soap::m(&HEADER2::PAYABLE_AMOUNT, "PAYABLE_AMOUNT"),
              soap::m(&HEADER2::PROFILE_ID_, "PROFILE_ID_"), soap::m(&HEADER2::STATUS, "STATUS"),
              soap::m(&HEADER2::STATUS_CODE, "STATUS_CODE"), soap::m(&HEADER2::STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
              soap::m(&HEADER2::SMS_STATUS_CODE, "SMS_STATUS_CODE"),
              soap::m(&HEADER2::SMS_STATUS_DESCRIPTION, "SMS_STATUS_DESCRIPTION"), soap::m(&HEADER2::EMAIL, "EMAIL"),
              soap::m(&HEADER2::EMAIL_STATUS_CODE, "EMAIL_STATUS_CODE"),
              soap::m(&HEADER2::EMAIL_STATUS_DESCRIPTION, "EMAIL_STATUS_DESCRIPTION"), soap::m(&HEADER2::FILENAME, "FILENAME"),
              soap::m(&HEADER2::HASH, "HASH"), soap::m(&HEADER2::CDATE, "CDATE"),
              soap::m(&HEADER2::REPORT_STATUS_CODE, "REPORT_STATUS_CODE"),
              soap::m(&HEADER2::REPORT_STATUS_DESCRIPTION, "REPORT_STATUS_DESCRIPTION"),
              soap::m(&HEADER2::CANCEL_REPORT_DATE, "CANCEL_REPORT_DATE"), soap::m(&HEADER2::NO_REPORT_DATE, "NO_REPORT_DATE"))
};

struct CREDITNOTE : soap::Remotable {
    soap::Opt<QString> ID;
    soap::Opt<QString> UUID;
    Ptr<HEADER2> HEADER_;
    Ptr<base64Binary> CONTENT;
    SOAP_TYPE(CREDITNOTE, soap::Remotable, soap::m(&CREDITNOTE::ID, "ID").attribute(),
              soap::m(&CREDITNOTE::UUID, "UUID").attribute(), soap::m(&CREDITNOTE::HEADER_, "HEADER_"),
              soap::m(&CREDITNOTE::CONTENT, "CONTENT"))
};

struct HEADER : soap::Remotable {
    QString UUID;
    soap::Opt<QDate> PERIOD_SDATE;
    soap::Opt<QDate> PERIOD_EDATE;
    soap::Opt<QDate> SEGMENT_SDATE;
    soap::Opt<QDate> SEGMENT_EDATE;
    soap::Opt<int> SEGMENT_NO;
    soap::Opt<int> DOCUMENT_COUNT;
    soap::Opt<QString> STATUS;
    soap::Opt<QString> STATUS_CODE;
    soap::Opt<QString> STATUS_DESC;
    soap::Opt<int> GIB_STATUS_CODE;
    soap::Opt<QString> GIB_STATUS_DESCRIPTION;
    soap::Opt<QDateTime> GIB_STATUS_DATE;
    soap::Opt<QDate> CREATE_DATE;
    SOAP_TYPE(HEADER, soap::Remotable, soap::m(&HEADER::UUID, "UUID"), soap::m(&HEADER::PERIOD_SDATE, "PERIOD_SDATE"),
              soap::m(&HEADER::PERIOD_EDATE, "PERIOD_EDATE"), soap::m(&HEADER::SEGMENT_SDATE, "SEGMENT_SDATE"),
              soap::m(&HEADER::SEGMENT_EDATE, "SEGMENT_EDATE"), soap::m(&HEADER::SEGMENT_NO, "SEGMENT_NO"),
              soap::m(&HEADER::DOCUMENT_COUNT, "DOCUMENT_COUNT"), soap::m(&HEADER::STATUS, "STATUS"),
              soap::m(&HEADER::STATUS_CODE, "STATUS_CODE"), soap::m(&HEADER::STATUS_DESC, "STATUS_DESC"),
              soap::m(&HEADER::GIB_STATUS_CODE, "GIB_STATUS_CODE"),
              soap::m(&HEADER::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
              soap::m(&HEADER::GIB_STATUS_DATE, "GIB_STATUS_DATE"), soap::m(&HEADER::CREATE_DATE, "CREATE_DATE"))
};

struct REPORT : soap::Remotable {
    Ptr<HEADER> HEADER_;
    Ptr<base64Binary> CONTENT;
    SOAP_TYPE(REPORT, soap::Remotable, soap::m(&REPORT::HEADER_, "HEADER_"), soap::m(&REPORT::CONTENT, "CONTENT"))
};

struct CREDITNOTE_SEARCH_KEY : soap::Remotable {
    soap::Opt<int> LIMIT;
    soap::Opt<QString> ID;
    soap::Opt<QString> UUID;
    soap::Opt<QString> FROM;
    soap::Opt<QString> TO_;
    soap::Opt<QDate> START_DATE;
    soap::Opt<QDate> END_DATE;
    soap::Opt<FLAG_VALUE> READ_INCLUDED;
    Ptr<CUSTOMER> CUSTOMER_;
    SOAP_TYPE(CREDITNOTE_SEARCH_KEY, soap::Remotable, soap::m(&CREDITNOTE_SEARCH_KEY::LIMIT, "LIMIT"),
              soap::m(&CREDITNOTE_SEARCH_KEY::ID, "ID"), soap::m(&CREDITNOTE_SEARCH_KEY::UUID, "UUID"),
              soap::m(&CREDITNOTE_SEARCH_KEY::FROM, "FROM"), soap::m(&CREDITNOTE_SEARCH_KEY::TO_, "TO_"),
              soap::m(&CREDITNOTE_SEARCH_KEY::START_DATE, "START_DATE"), soap::m(&CREDITNOTE_SEARCH_KEY::END_DATE, "END_DATE"),
              soap::m(&CREDITNOTE_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED"),
              soap::m(&CREDITNOTE_SEARCH_KEY::CUSTOMER_, "CUSTOMER_"))
};

struct CREDITNOTE_PROPERTIES : soap::Remotable {
    soap::Opt<FLAG_VALUE> SMS_FLAG;
    QList<QString> SMS_NUMBER;
    soap::Opt<FLAG_VALUE> EMAIL_FLAG;
    QList<QString> EMAIL;
    soap::Opt<SENDING_TYPE> SENDING_TYPE_;
    SOAP_TYPE(CREDITNOTE_PROPERTIES, soap::Remotable, soap::m(&CREDITNOTE_PROPERTIES::SMS_FLAG, "SMS_FLAG"),
              soap::m(&CREDITNOTE_PROPERTIES::SMS_NUMBER, "SMS_NUMBER"),
              soap::m(&CREDITNOTE_PROPERTIES::EMAIL_FLAG, "EMAIL_FLAG"), soap::m(&CREDITNOTE_PROPERTIES::EMAIL, "EMAIL"),
              soap::m(&CREDITNOTE_PROPERTIES::SENDING_TYPE_, "SENDING_TYPE_"))
};

struct SERIES_PROPERTIES : soap::Remotable {
    soap::Opt<FLAG_VALUE> SERIES_FLAG;
    soap::Opt<QString> SERIES_PREFIX;
    SOAP_TYPE(SERIES_PROPERTIES, soap::Remotable, soap::m(&SERIES_PROPERTIES::SERIES_FLAG, "SERIES_FLAG"),
              soap::m(&SERIES_PROPERTIES::SERIES_PREFIX, "SERIES_PREFIX"))
};

struct MARK : soap::Remotable {
    soap::Opt<QString> value;
    QList<QString> UUID;
    SOAP_TYPE(MARK, soap::Remotable, soap::m(&MARK::value, "value").attribute(), soap::m(&MARK::UUID, "UUID"))
};

struct SendCreditNoteRequest : REQUEST {
    Arr<CREDITNOTE> CREDITNOTE_;
    soap::Opt<QString> XSLT_NAME;
    Ptr<CREDITNOTE_PROPERTIES> CREDITNOTE_PROPERTIES_;
    Ptr<SERIES_PROPERTIES> SERIES_PROPERTIES_;
    SOAP_TYPE(SendCreditNoteRequest, REQUEST, soap::m(&SendCreditNoteRequest::CREDITNOTE_, "CREDITNOTE_"),
              soap::m(&SendCreditNoteRequest::XSLT_NAME, "XSLT_NAME"),
              soap::m(&SendCreditNoteRequest::CREDITNOTE_PROPERTIES_, "CREDITNOTE_PROPERTIES_"),
              soap::m(&SendCreditNoteRequest::SERIES_PROPERTIES_, "SERIES_PROPERTIES_"))
};

struct SendCreditNoteResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(SendCreditNoteResponse, soap::Remotable, soap::m(&SendCreditNoteResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&SendCreditNoteResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct SendCreditNoteRequest2 : SendCreditNoteRequest {
    SOAP_TYPE(SendCreditNoteRequest2, SendCreditNoteRequest)
};

struct SendCreditNoteResponse2 : SendCreditNoteResponse {
    SOAP_TYPE(SendCreditNoteResponse2, SendCreditNoteResponse)
};

struct MarkCreditNoteRequest : REQUEST {
    Ptr<MARK> MARK_;
    SOAP_TYPE(MarkCreditNoteRequest, REQUEST, soap::m(&MarkCreditNoteRequest::MARK_, "MARK_", soap::Required))
};

struct MarkCreditNoteResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(MarkCreditNoteResponse, soap::Remotable, soap::m(&MarkCreditNoteResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&MarkCreditNoteResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct MarkCreditNoteRequest2 : MarkCreditNoteRequest {
    SOAP_TYPE(MarkCreditNoteRequest2, MarkCreditNoteRequest)
};

struct MarkCreditNoteResponse2 : MarkCreditNoteResponse {
    SOAP_TYPE(MarkCreditNoteResponse2, MarkCreditNoteResponse)
};

struct GetCreditNoteReportRequest : REQUEST {
    soap::Opt<QDate> START_DATE;
    soap::Opt<QDate> END_DATE;
    soap::Opt<FLAG_VALUE> HEADER_ONLY;
    SOAP_TYPE(GetCreditNoteReportRequest, REQUEST, soap::m(&GetCreditNoteReportRequest::START_DATE, "START_DATE"),
              soap::m(&GetCreditNoteReportRequest::END_DATE, "END_DATE"),
              soap::m(&GetCreditNoteReportRequest::HEADER_ONLY, "HEADER_ONLY"))
};

struct GetCreditNoteReportResponse : soap::Remotable {
    Arr<REPORT> CREDITNOTE_REPORT;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetCreditNoteReportResponse, soap::Remotable,
              soap::m(&GetCreditNoteReportResponse::CREDITNOTE_REPORT, "CREDITNOTE_REPORT"),
              soap::m(&GetCreditNoteReportResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetCreditNoteReportRequest2 : GetCreditNoteReportRequest {
    SOAP_TYPE(GetCreditNoteReportRequest2, GetCreditNoteReportRequest)
};

struct GetCreditNoteReportResponse2 : GetCreditNoteReportResponse {
    SOAP_TYPE(GetCreditNoteReportResponse2, GetCreditNoteReportResponse)
};

struct LoadCreditNoteRequest : REQUEST {
    Arr<CREDITNOTE> CREDITNOTE_;
    Ptr<CREDITNOTE_PROPERTIES> CREDITNOTE_PROPERTIES_;
    SOAP_TYPE(LoadCreditNoteRequest, REQUEST, soap::m(&LoadCreditNoteRequest::CREDITNOTE_, "CREDITNOTE_"),
              soap::m(&LoadCreditNoteRequest::CREDITNOTE_PROPERTIES_, "CREDITNOTE_PROPERTIES_"))
};

struct LoadCreditNoteResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(LoadCreditNoteResponse, soap::Remotable, soap::m(&LoadCreditNoteResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&LoadCreditNoteResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct LoadCreditNoteRequest2 : LoadCreditNoteRequest {
    SOAP_TYPE(LoadCreditNoteRequest2, LoadCreditNoteRequest)
};

struct LoadCreditNoteResponse2 : LoadCreditNoteResponse {
    SOAP_TYPE(LoadCreditNoteResponse2, LoadCreditNoteResponse)
};

struct CancelCreditNoteRequest : REQUEST {
    QList<QString> UUID;
    SOAP_TYPE(CancelCreditNoteRequest, REQUEST, soap::m(&CancelCreditNoteRequest::UUID, "UUID"))
};

struct CancelCreditNoteResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(CancelCreditNoteResponse, soap::Remotable, soap::m(&CancelCreditNoteResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&CancelCreditNoteResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct CancelCreditNoteRequest2 : CancelCreditNoteRequest {
    SOAP_TYPE(CancelCreditNoteRequest2, CancelCreditNoteRequest)
};

struct CancelCreditNoteResponse2 : CancelCreditNoteResponse {
    SOAP_TYPE(CancelCreditNoteResponse2, CancelCreditNoteResponse)
};

struct GetCreditNoteStatusRequest : REQUEST {
    QList<QString> UUID;
    SOAP_TYPE(GetCreditNoteStatusRequest, REQUEST, soap::m(&GetCreditNoteStatusRequest::UUID, "UUID"))
};

struct GetCreditNoteStatusResponse : soap::Remotable {
    Arr<CREDITNOTE> CREDITNOTE_STATUS;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetCreditNoteStatusResponse, soap::Remotable,
              soap::m(&GetCreditNoteStatusResponse::CREDITNOTE_STATUS, "CREDITNOTE_STATUS"),
              soap::m(&GetCreditNoteStatusResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetCreditNoteStatusRequest2 : GetCreditNoteStatusRequest {
    SOAP_TYPE(GetCreditNoteStatusRequest2, GetCreditNoteStatusRequest)
};

struct GetCreditNoteStatusResponse2 : GetCreditNoteStatusResponse {
    SOAP_TYPE(GetCreditNoteStatusResponse2, GetCreditNoteStatusResponse)
};

struct GetCreditNoteRequest : REQUEST {
    Ptr<CREDITNOTE_SEARCH_KEY> CREDITNOTE_SEARCH_KEY_;
    soap::Opt<FLAG_VALUE> HEADER_ONLY;
    soap::Opt<CONTENT_TYPE> CONTENT_TYPE_;
    SOAP_TYPE(GetCreditNoteRequest, REQUEST,
              soap::m(&GetCreditNoteRequest::CREDITNOTE_SEARCH_KEY_, "CREDITNOTE_SEARCH_KEY_", soap::Required),
              soap::m(&GetCreditNoteRequest::HEADER_ONLY, "HEADER_ONLY"),
              soap::m(&GetCreditNoteRequest::CONTENT_TYPE_, "CONTENT_TYPE_"))
};

struct GetCreditNoteResponse : soap::Remotable {
    Arr<CREDITNOTE> CREDITNOTE_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetCreditNoteResponse, soap::Remotable, soap::m(&GetCreditNoteResponse::CREDITNOTE_, "CREDITNOTE_"),
              soap::m(&GetCreditNoteResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetCreditNoteRequest2 : GetCreditNoteRequest {
    SOAP_TYPE(GetCreditNoteRequest2, GetCreditNoteRequest)
};

struct GetCreditNoteResponse2 : GetCreditNoteResponse {
    SOAP_TYPE(GetCreditNoteResponse2, GetCreditNoteResponse)
};

class CreditNoteServicePort : public PortBase {
  public:
    using PortBase::PortBase;
    std::unique_ptr<SendCreditNoteResponse2> SendCreditNote(const SendCreditNoteRequest2& r) {
        return Call<SendCreditNoteResponse2>("SendCreditNote", r);
    }
    std::unique_ptr<MarkCreditNoteResponse2> MarkCreditNote(const MarkCreditNoteRequest2& r) {
        return Call<MarkCreditNoteResponse2>("MarkCreditNote", r);
    }
    std::unique_ptr<GetCreditNoteReportResponse2> GetCreditNoteReport(const GetCreditNoteReportRequest2& r) {
        return Call<GetCreditNoteReportResponse2>("GetCreditNoteReport", r);
    }
    std::unique_ptr<LoadCreditNoteResponse2> LoadCreditNote(const LoadCreditNoteRequest2& r) {
        return Call<LoadCreditNoteResponse2>("LoadCreditNote", r);
    }
    std::unique_ptr<CancelCreditNoteResponse2> CancelCreditNote(const CancelCreditNoteRequest2& r) {
        return Call<CancelCreditNoteResponse2>("CancelCreditNote", r);
    }
    std::unique_ptr<GetCreditNoteStatusResponse2> GetCreditNoteStatus(const GetCreditNoteStatusRequest2& r) {
        return Call<GetCreditNoteStatusResponse2>("GetCreditNoteStatus", r);
    }
    std::unique_ptr<GetCreditNoteResponse2> GetCreditNote(const GetCreditNoteRequest2& r) {
        return Call<GetCreditNoteResponse2>("GetCreditNote", r);
    }
};

inline const char* kPortName = "CreditNoteServicePort";

void Register();

} // namespace izibiz::mustahsil
