#include "edocument/integrators/edm/EMustahsilServis_EDM.h"

namespace EMustahsilServis_EDM {

REQUEST::REQUEST() = default;
REQUEST::~REQUEST() = default;
EDM_DEF(REQUEST, ::soap::Remotable,
    ::soap::m(&REQUEST::REQUEST_HEADER, "REQUEST_HEADER", 0))
REQUEST_HEADERType::REQUEST_HEADERType() = default;
REQUEST_HEADERType::~REQUEST_HEADERType() = default;
EDM_DEF(REQUEST_HEADERType, ::soap::Remotable,
    ::soap::m(&REQUEST_HEADERType::SESSION_ID, "SESSION_ID", 0),
    ::soap::m(&REQUEST_HEADERType::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0),
    ::soap::m(&REQUEST_HEADERType::INTL_TXN_ID, "INTL_TXN_ID", 0),
    ::soap::m(&REQUEST_HEADERType::INTL_PARENT_TXN_ID, "INTL_PARENT_TXN_ID", 0),
    ::soap::m(&REQUEST_HEADERType::ACTION_DATE, "ACTION_DATE", 0),
    ::soap::m(&REQUEST_HEADERType::CHANGE_INFO, "CHANGE_INFO", 0),
    ::soap::m(&REQUEST_HEADERType::REASON, "REASON", 0),
    ::soap::m(&REQUEST_HEADERType::APPLICATION_NAME, "APPLICATION_NAME", 0),
    ::soap::m(&REQUEST_HEADERType::HOSTNAME, "HOSTNAME", 0),
    ::soap::m(&REQUEST_HEADERType::CHANNEL_NAME, "CHANNEL_NAME", 0),
    ::soap::m(&REQUEST_HEADERType::SIMULATION_FLAG, "SIMULATION_FLAG", 0),
    ::soap::m(&REQUEST_HEADERType::COMPRESSED, "COMPRESSED", 0),
    ::soap::m(&REQUEST_HEADERType::ATTRIBUTES, "ATTRIBUTES", ::soap::Repeated))
EDM_DEF(CHANGE_INFOType, ::soap::Remotable,
    ::soap::m(&CHANGE_INFOType::CDATE, "CDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&CHANGE_INFOType::CPOSITION_ID, "CPOSITION_ID", ::soap::Required),
    ::soap::m(&CHANGE_INFOType::CUSER_ID, "CUSER_ID", ::soap::Required),
    ::soap::m(&CHANGE_INFOType::UDATE, "UDATE", 0),
    ::soap::m(&CHANGE_INFOType::UPOSITION_ID, "UPOSITION_ID", 0),
    ::soap::m(&CHANGE_INFOType::UUSER_ID, "UUSER_ID", 0))
EDM_DEF(ATTRIBUTESTYPE, ::soap::Remotable,
    ::soap::m(&ATTRIBUTESTYPE::NAME_, "NAME_", 0).attribute())
EDM_DEF(REQUEST_RETURNType, ::soap::Remotable,
    ::soap::m(&REQUEST_RETURNType::INTL_TXN_ID, "INTL_TXN_ID", ::soap::Required),
    ::soap::m(&REQUEST_RETURNType::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0),
    ::soap::m(&REQUEST_RETURNType::RETURN_CODE, "RETURN_CODE", ::soap::Required),
    ::soap::m(&REQUEST_RETURNType::WARNINGS, "WARNINGS", ::soap::Repeated))
EDM_DEF(RequestFault, ::soap::Remotable,
    ::soap::m(&RequestFault::INTL_TXN_ID, "INTL_TXN_ID", ::soap::Required),
    ::soap::m(&RequestFault::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0),
    ::soap::m(&RequestFault::ERROR_CODE, "ERROR_CODE", ::soap::Required),
    ::soap::m(&RequestFault::ERROR_SHORT_DES, "ERROR_SHORT_DES", 0),
    ::soap::m(&RequestFault::ERROR_LONG_DES, "ERROR_LONG_DES", 0),
    ::soap::m(&RequestFault::STACKTRACE, "STACKTRACE", 0),
    ::soap::m(&RequestFault::ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX", 0))
EDM_DEF(REQUEST_ERRORType, ::soap::Remotable,
    ::soap::m(&REQUEST_ERRORType::INTL_TXN_ID, "INTL_TXN_ID", ::soap::Required),
    ::soap::m(&REQUEST_ERRORType::CLIENT_TXN_ID, "CLIENT_TXN_ID", 0),
    ::soap::m(&REQUEST_ERRORType::ERROR_CODE, "ERROR_CODE", ::soap::Required),
    ::soap::m(&REQUEST_ERRORType::ERROR_SHORT_DES, "ERROR_SHORT_DES", 0),
    ::soap::m(&REQUEST_ERRORType::ERROR_LONG_DES, "ERROR_LONG_DES", 0),
    ::soap::m(&REQUEST_ERRORType::STACKTRACE, "STACKTRACE", 0),
    ::soap::m(&REQUEST_ERRORType::ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX", 0))
EDM_DEF(SENDER, ::soap::Remotable,
    ::soap::m(&SENDER::vkn, "vkn", 0).attribute(),
    ::soap::m(&SENDER::alias, "alias", 0).attribute())
EDM_DEF(RECEIVER, ::soap::Remotable,
    ::soap::m(&RECEIVER::vkn, "vkn", 0).attribute(),
    ::soap::m(&RECEIVER::alias, "alias", 0).attribute())
EDM_DEF(SENDER2, ::soap::Remotable,
    ::soap::m(&SENDER2::vkn, "vkn", 0).attribute(),
    ::soap::m(&SENDER2::alias, "alias", 0).attribute())
EDM_DEF(RECEIVER2, ::soap::Remotable,
    ::soap::m(&RECEIVER2::vkn, "vkn", 0).attribute(),
    ::soap::m(&RECEIVER2::alias, "alias", 0).attribute())
EDM_DEF(base64Binary, ::soap::Remotable,
    ::soap::m(&base64Binary::Text, "Text", 0).text(),
    ::soap::m(&base64Binary::contentType, "contentType", 0).attribute())
EDM_DEF(USERCONTENT, ::EMustahsilServis_EDM::base64Binary,
    ::soap::m(&USERCONTENT::USERID, "USERID", 0).attribute(),
    ::soap::m(&USERCONTENT::USERTYPE, "USERTYPE", 0).attribute(),
    ::soap::m(&USERCONTENT::SIGNTYPE, "SIGNTYPE", 0).attribute(),
    ::soap::m(&USERCONTENT::TYPE_, "TYPE_", 0).attribute())
EDM_DEF(AmountType, ::soap::Remotable,
    ::soap::m(&AmountType::Text, "Text", 0).text(),
    ::soap::m(&AmountType::currencyID, "currencyID", ::soap::Required).attribute())
EDM_DEF(GIBUSER, ::soap::Remotable,
    ::soap::m(&GIBUSER::IDENTIFIER, "IDENTIFIER", 0),
    ::soap::m(&GIBUSER::ALIAS, "ALIAS", 0),
    ::soap::m(&GIBUSER::TITLE, "TITLE", 0),
    ::soap::m(&GIBUSER::TYPE_, "TYPE_", 0),
    ::soap::m(&GIBUSER::REGISTER_TIME, "REGISTER_TIME", 0),
    ::soap::m(&GIBUSER::UNIT_, "UNIT_", 0),
    ::soap::m(&GIBUSER::ALIAS_CREATION_TIME, "ALIAS_CREATION_TIME", 0),
    ::soap::m(&GIBUSER::ALIAS_REMOVAL_TIME, "ALIAS_REMOVAL_TIME", 0),
    ::soap::m(&GIBUSER::DOCUMENTTYPE, "DOCUMENTTYPE", 0))
EDM_DEF(USER, ::EMustahsilServis_EDM::GIBUSER)
MM::MM() = default;
MM::~MM() = default;
EDM_DEF(MM, ::soap::Remotable,
    ::soap::m(&MM::TRXID, "TRXID", ::soap::Required).attribute(),
    ::soap::m(&MM::UUID, "UUID", 0).attribute(),
    ::soap::m(&MM::ID, "ID", 0).attribute(),
    ::soap::m(&MM::HEADER, "HEADER", 0),
    ::soap::m(&MM::CONTENT, "CONTENT", 0))
HEADER::HEADER() = default;
HEADER::~HEADER() = default;
EDM_DEF(HEADER, ::soap::Remotable,
    ::soap::m(&HEADER::SENDER, "SENDER", 0),
    ::soap::m(&HEADER::RECEIVER, "RECEIVER", 0),
    ::soap::m(&HEADER::SUPPLIER, "SUPPLIER", 0),
    ::soap::m(&HEADER::CUSTOMER, "CUSTOMER", 0),
    ::soap::m(&HEADER::ISSUE_DATE, "ISSUE_DATE", 0),
    ::soap::m(&HEADER::PAYABLE_AMOUNT, "PAYABLE_AMOUNT", 0),
    ::soap::m(&HEADER::FROM, "FROM", 0),
    ::soap::m(&HEADER::TO_, "TO_", 0),
    ::soap::m(&HEADER::PROFILEID, "PROFILEID", 0),
    ::soap::m(&HEADER::STATUS, "STATUS", 0),
    ::soap::m(&HEADER::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0),
    ::soap::m(&HEADER::FILENAME, "FILENAME", 0),
    ::soap::m(&HEADER::HASH, "HASH", 0),
    ::soap::m(&HEADER::CDATE, "CDATE", 0),
    ::soap::m(&HEADER::SERIAL_REQUESTED, "SERIAL_REQUESTED", 0),
    ::soap::m(&HEADER::REPORT_UUID, "REPORT_UUID", 0),
    ::soap::m(&HEADER::REPORT_SENDDATE, "REPORT_SENDDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&HEADER::REPORT_STATUS, "REPORT_STATUS", 0),
    ::soap::m(&HEADER::REPORT_STATUSDESC, "REPORT_STATUSDESC", 0),
    ::soap::m(&HEADER::CANCEL_REPORT_UUID, "CANCEL_REPORT_UUID", 0),
    ::soap::m(&HEADER::CANCEL_REPORT_SENDDATE, "CANCEL_REPORT_SENDDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&HEADER::CANCEL_REPORT_STATUSDESC, "CANCEL_REPORT_STATUSDESC", 0),
    ::soap::m(&HEADER::CANCEL_REPORT_STATUS, "CANCEL_REPORT_STATUS", 0),
    ::soap::m(&HEADER::ERP_REFERENCE, "ERP_REFERENCE", 0),
    ::soap::m(&HEADER::ISACTIVE, "ISACTIVE", 0),
    ::soap::m(&HEADER::MOBILE, "MOBILE", 0),
    ::soap::m(&HEADER::MARKED, "MARKED", 0))
EDM_DEF(STATUS, ::EMustahsilServis_EDM::MM,
    ::soap::m(&STATUS::STATUS_, "STATUS_", 0),
    ::soap::m(&STATUS::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0),
    ::soap::m(&STATUS::CDATE, "CDATE", 0),
    ::soap::m(&STATUS::REPORT_STATUS, "REPORT_STATUS", 0),
    ::soap::m(&STATUS::CANCEL_REPORT_STATUS, "CANCEL_REPORT_STATUS", 0),
    ::soap::m(&STATUS::REPORT_STATUS_DESC, "REPORT_STATUS_DESC", 0),
    ::soap::m(&STATUS::CANCEL_REPORT_STATUS_DESC, "CANCEL_REPORT_STATUS_DESC", 0))
EDM_DEF(SEARCH_KEY, ::soap::Remotable,
    ::soap::m(&SEARCH_KEY::LIMIT, "LIMIT", 0),
    ::soap::m(&SEARCH_KEY::ID, "ID", 0),
    ::soap::m(&SEARCH_KEY::UUID, "UUID", 0),
    ::soap::m(&SEARCH_KEY::FROM, "FROM", 0),
    ::soap::m(&SEARCH_KEY::TO_, "TO_", 0),
    ::soap::m(&SEARCH_KEY::START_DATE, "START_DATE", 0),
    ::soap::m(&SEARCH_KEY::END_DATE, "END_DATE", 0),
    ::soap::m(&SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0),
    ::soap::m(&SEARCH_KEY::SENDER, "SENDER", 0),
    ::soap::m(&SEARCH_KEY::RECEIVER, "RECEIVER", 0),
    ::soap::m(&SEARCH_KEY::CR_START_DATE, "CR_START_DATE", 0),
    ::soap::m(&SEARCH_KEY::CR_END_DATE, "CR_END_DATE", 0),
    ::soap::m(&SEARCH_KEY::CONNECTORSTATUSDESCRIPTION, "CONNECTORSTATUSDESCRIPTION", 0),
    ::soap::m(&SEARCH_KEY::ISARCHIVED, "ISARCHIVED", 0))
MARK::MARK() = default;
MARK::~MARK() = default;
EDM_DEF(MARK, ::soap::Remotable,
    ::soap::m(&MARK::value, "value", 0).attribute(),
    ::soap::m(&MARK::MM, "MM", ::soap::Repeated))
ARCHIVE::ARCHIVE() = default;
ARCHIVE::~ARCHIVE() = default;
EDM_DEF(ARCHIVE, ::soap::Remotable,
    ::soap::m(&ARCHIVE::value, "value", 0).attribute(),
    ::soap::m(&ARCHIVE::MM, "MM", ::soap::Repeated))
EDM_DEF(MMSERIALLIST, ::soap::Remotable,
    ::soap::m(&MMSERIALLIST::MMSERIALCODE, "MMSERIALCODE", 0),
    ::soap::m(&MMSERIALLIST::YEAR, "YEAR", ::soap::Required),
    ::soap::m(&MMSERIALLIST::SOURCESYSTEMNAME, "SOURCESYSTEMNAME", 0),
    ::soap::m(&MMSERIALLIST::COMPANYNAME, "COMPANYNAME", 0),
    ::soap::m(&MMSERIALLIST::COMPANYID, "COMPANYID", ::soap::Required | ::soap::Nillable),
    ::soap::m(&MMSERIALLIST::LASTMMDATEUSED, "LASTMMDATEUSED", ::soap::Required | ::soap::Nillable),
    ::soap::m(&MMSERIALLIST::LASTSERIALUSED, "LASTSERIALUSED", ::soap::Required | ::soap::Nillable))
EDM_DEF(Items, ::EMustahsilServis_EDM::MMSERIALLIST)
EDM_DEF(LoginRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&LoginRequest::USER_NAME, "USER_NAME", 0),
    ::soap::m(&LoginRequest::PASSWORD, "PASSWORD", 0),
    ::soap::m(&LoginRequest::SECRET_KEY, "SECRET_KEY", 0))
EDM_DEF(LoginRequest2, ::EMustahsilServis_EDM::LoginRequest)
LoginResponse::LoginResponse() = default;
LoginResponse::~LoginResponse() = default;
EDM_DEF(LoginResponse, ::soap::Remotable,
    ::soap::m(&LoginResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&LoginResponse::SESSION_ID, "SESSION_ID", 0))
EDM_DEF(LoginResponse2, ::EMustahsilServis_EDM::LoginResponse)
EDM_DEF(LogoutRequest, ::EMustahsilServis_EDM::REQUEST)
EDM_DEF(LogoutRequest2, ::EMustahsilServis_EDM::LogoutRequest)
LogoutResponse::LogoutResponse() = default;
LogoutResponse::~LogoutResponse() = default;
EDM_DEF(LogoutResponse, ::soap::Remotable,
    ::soap::m(&LogoutResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(LogoutResponse2, ::EMustahsilServis_EDM::LogoutResponse)
LoadMMRequest::LoadMMRequest() = default;
LoadMMRequest::~LoadMMRequest() = default;
EDM_DEF(LoadMMRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&LoadMMRequest::MM, "MM", ::soap::Repeated),
    ::soap::m(&LoadMMRequest::SENDER, "SENDER", 0),
    ::soap::m(&LoadMMRequest::RECEIVER, "RECEIVER", 0),
    ::soap::m(&LoadMMRequest::GENERATEMMIDONLOAD, "GENERATEMMIDONLOAD", ::soap::Required))
EDM_DEF(LoadMMRequest2, ::EMustahsilServis_EDM::LoadMMRequest)
LoadMMResponse::LoadMMResponse() = default;
LoadMMResponse::~LoadMMResponse() = default;
EDM_DEF(LoadMMResponse, ::soap::Remotable,
    ::soap::m(&LoadMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&LoadMMResponse::MM, "MM", ::soap::Repeated))
EDM_DEF(LoadMMResponse2, ::EMustahsilServis_EDM::LoadMMResponse)
SendMMRequest::SendMMRequest() = default;
SendMMRequest::~SendMMRequest() = default;
EDM_DEF(SendMMRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&SendMMRequest::SENDER, "SENDER", 0),
    ::soap::m(&SendMMRequest::RECEIVER, "RECEIVER", 0),
    ::soap::m(&SendMMRequest::MM, "MM", ::soap::Repeated))
EDM_DEF(SendMMRequest2, ::EMustahsilServis_EDM::SendMMRequest)
SendMMResponse::SendMMResponse() = default;
SendMMResponse::~SendMMResponse() = default;
EDM_DEF(SendMMResponse, ::soap::Remotable,
    ::soap::m(&SendMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&SendMMResponse::MM, "MM", ::soap::Repeated))
EDM_DEF(SendMMResponse2, ::EMustahsilServis_EDM::SendMMResponse)
GetMMRequest::GetMMRequest() = default;
GetMMRequest::~GetMMRequest() = default;
EDM_DEF(GetMMRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&GetMMRequest::SEARCH_KEY, "SEARCH_KEY", 0),
    ::soap::m(&GetMMRequest::HEADER_ONLY, "HEADER_ONLY", 0),
    ::soap::m(&GetMMRequest::CONTENT_TYPE, "CONTENT_TYPE", ::soap::Required))
EDM_DEF(GetMMRequest2, ::EMustahsilServis_EDM::GetMMRequest)
GetMMResponse::GetMMResponse() = default;
GetMMResponse::~GetMMResponse() = default;
EDM_DEF(GetMMResponse, ::soap::Remotable,
    ::soap::m(&GetMMResponse::MM, "MM", ::soap::Repeated))
MarkMMRequest::MarkMMRequest() = default;
MarkMMRequest::~MarkMMRequest() = default;
EDM_DEF(MarkMMRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&MarkMMRequest::MARK, "MARK", 0))
EDM_DEF(MarkMMRequest2, ::EMustahsilServis_EDM::MarkMMRequest)
MarkMMResponse::MarkMMResponse() = default;
MarkMMResponse::~MarkMMResponse() = default;
EDM_DEF(MarkMMResponse, ::soap::Remotable,
    ::soap::m(&MarkMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(MarkMMResponse2, ::EMustahsilServis_EDM::MarkMMResponse)
GetMMStatusRequest::GetMMStatusRequest() = default;
GetMMStatusRequest::~GetMMStatusRequest() = default;
EDM_DEF(GetMMStatusRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&GetMMStatusRequest::MM, "MM", 0))
EDM_DEF(GetMMStatusRequest2, ::EMustahsilServis_EDM::GetMMStatusRequest)
GetMMStatusResponse::GetMMStatusResponse() = default;
GetMMStatusResponse::~GetMMStatusResponse() = default;
EDM_DEF(GetMMStatusResponse, ::soap::Remotable,
    ::soap::m(&GetMMStatusResponse::STATUS, "STATUS", 0))
EDM_DEF(GetMMStatusResponse2, ::EMustahsilServis_EDM::GetMMStatusResponse)
CancelMMRequest::CancelMMRequest() = default;
CancelMMRequest::~CancelMMRequest() = default;
EDM_DEF(CancelMMRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&CancelMMRequest::MM, "MM", ::soap::Repeated))
EDM_DEF(CancelMMRequest2, ::EMustahsilServis_EDM::CancelMMRequest)
CancelMMResponse::CancelMMResponse() = default;
CancelMMResponse::~CancelMMResponse() = default;
EDM_DEF(CancelMMResponse, ::soap::Remotable,
    ::soap::m(&CancelMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(CancelMMResponse2, ::EMustahsilServis_EDM::CancelMMResponse)
EDM_DEF(GetSessionInfoRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&GetSessionInfoRequest::SESION_ID, "SESION_ID", 0))
EDM_DEF(GetSessionInfoRequest2, ::EMustahsilServis_EDM::GetSessionInfoRequest)
GetSessionInfoResponse::GetSessionInfoResponse() = default;
GetSessionInfoResponse::~GetSessionInfoResponse() = default;
EDM_DEF(GetSessionInfoResponse, ::soap::Remotable,
    ::soap::m(&GetSessionInfoResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&GetSessionInfoResponse::ISVALID, "ISVALID", ::soap::Required),
    ::soap::m(&GetSessionInfoResponse::EXISTFROM, "EXISTFROM", ::soap::Required | ::soap::Nillable))
EDM_DEF(GetSessionInfoResponse2, ::EMustahsilServis_EDM::GetSessionInfoResponse)
EmailMMRequest::EmailMMRequest() = default;
EmailMMRequest::~EmailMMRequest() = default;
EDM_DEF(EmailMMRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&EmailMMRequest::MM, "MM", ::soap::Repeated),
    ::soap::m(&EmailMMRequest::EMAILS, "EMAILS", 0),
    ::soap::m(&EmailMMRequest::CONTENT_TYPE, "CONTENT_TYPE", ::soap::Required))
EDM_DEF(EmailMMRequest2, ::EMustahsilServis_EDM::EmailMMRequest)
EmailMMResponse::EmailMMResponse() = default;
EmailMMResponse::~EmailMMResponse() = default;
EDM_DEF(EmailMMResponse, ::soap::Remotable,
    ::soap::m(&EmailMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&EmailMMResponse::REMARK, "REMARK", 0))
EDM_DEF(EmailMMResponse2, ::EMustahsilServis_EDM::EmailMMResponse)
ArchiveMMRequest::ArchiveMMRequest() = default;
ArchiveMMRequest::~ArchiveMMRequest() = default;
EDM_DEF(ArchiveMMRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&ArchiveMMRequest::ARCHIVE, "ARCHIVE", 0))
EDM_DEF(ArchiveMMRequest2, ::EMustahsilServis_EDM::ArchiveMMRequest)
ArchiveMMResponse::ArchiveMMResponse() = default;
ArchiveMMResponse::~ArchiveMMResponse() = default;
EDM_DEF(ArchiveMMResponse, ::soap::Remotable,
    ::soap::m(&ArchiveMMResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(ArchiveMMResponse2, ::EMustahsilServis_EDM::ArchiveMMResponse)
EDM_DEF(CheckCounterRequest, ::EMustahsilServis_EDM::REQUEST)
EDM_DEF(CheckCounterRequest2, ::EMustahsilServis_EDM::CheckCounterRequest)
EDM_DEF(CheckCounterResponse, ::soap::Remotable,
    ::soap::m(&CheckCounterResponse::COUNTER_LEFT, "COUNTER_LEFT", ::soap::Required))
EDM_DEF(CheckCounterResponse2, ::EMustahsilServis_EDM::CheckCounterResponse)
EDM_DEF(GetMMSerialRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&GetMMSerialRequest::MMSERIALCODE, "MMSERIALCODE", 0),
    ::soap::m(&GetMMSerialRequest::YEAR, "YEAR", ::soap::Required))
EDM_DEF(GetMMSerialRequest2, ::EMustahsilServis_EDM::GetMMSerialRequest)
GetMMSerialResponse::GetMMSerialResponse() = default;
GetMMSerialResponse::~GetMMSerialResponse() = default;
EDM_DEF(GetMMSerialResponse, ::soap::Remotable,
    ::soap::m(&GetMMSerialResponse::Items, "Items", ::soap::Wrapped, "Items"))
EDM_DEF(GetMMSerialResponse2, ::EMustahsilServis_EDM::GetMMSerialResponse)
CheckUserRequest::CheckUserRequest() = default;
CheckUserRequest::~CheckUserRequest() = default;
EDM_DEF(CheckUserRequest, ::EMustahsilServis_EDM::REQUEST,
    ::soap::m(&CheckUserRequest::USER, "USER", 0))
EDM_DEF(CheckUserRequest2, ::EMustahsilServis_EDM::CheckUserRequest)
CheckUserResponse::CheckUserResponse() = default;
CheckUserResponse::~CheckUserResponse() = default;
EDM_DEF(CheckUserResponse, ::soap::Remotable,
    ::soap::m(&CheckUserResponse::USER, "USER", ::soap::Repeated))

std::unique_ptr<::EMustahsilServis_EDM::LoginResponse2> EMMEDMPort::Login(const ::EMustahsilServis_EDM::LoginRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::LoginResponse2>(QStringLiteral("Login"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::LogoutResponse2> EMMEDMPort::Logout(const ::EMustahsilServis_EDM::LogoutRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::LogoutResponse2>(QStringLiteral("Logout"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::LoadMMResponse2> EMMEDMPort::LoadMM(const ::EMustahsilServis_EDM::LoadMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::LoadMMResponse2>(QStringLiteral("LoadMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::SendMMResponse2> EMMEDMPort::SendMM(const ::EMustahsilServis_EDM::SendMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::SendMMResponse2>(QStringLiteral("SendMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::GetMMResponse> EMMEDMPort::GetMM(const ::EMustahsilServis_EDM::GetMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::GetMMResponse>(QStringLiteral("GetMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::MarkMMResponse2> EMMEDMPort::MarkMM(const ::EMustahsilServis_EDM::MarkMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::MarkMMResponse2>(QStringLiteral("MarkMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::GetMMStatusResponse2> EMMEDMPort::GetMMStatus(const ::EMustahsilServis_EDM::GetMMStatusRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::GetMMStatusResponse2>(QStringLiteral("GetMMStatus"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::CancelMMResponse2> EMMEDMPort::CancelMM(const ::EMustahsilServis_EDM::CancelMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::CancelMMResponse2>(QStringLiteral("CancelMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::GetSessionInfoResponse2> EMMEDMPort::GetSessionInfo(const ::EMustahsilServis_EDM::GetSessionInfoRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::GetSessionInfoResponse2>(QStringLiteral("GetSessionInfo"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::EmailMMResponse2> EMMEDMPort::EmailMM(const ::EMustahsilServis_EDM::EmailMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::EmailMMResponse2>(QStringLiteral("EmailMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::ArchiveMMResponse2> EMMEDMPort::ArchiveMM(const ::EMustahsilServis_EDM::ArchiveMMRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::ArchiveMMResponse2>(QStringLiteral("ArchiveMM"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::CheckCounterResponse2> EMMEDMPort::CheckCounter(const ::EMustahsilServis_EDM::CheckCounterRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::CheckCounterResponse2>(QStringLiteral("CheckCounter"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::GetMMSerialResponse2> EMMEDMPort::GetMMSerial(const ::EMustahsilServis_EDM::GetMMSerialRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::GetMMSerialResponse2>(QStringLiteral("GetMMSerial"), Request); }
std::unique_ptr<::EMustahsilServis_EDM::CheckUserResponse> EMMEDMPort::CheckUser(const ::EMustahsilServis_EDM::CheckUserRequest2& Request) { return Rio_.call<::EMustahsilServis_EDM::CheckUserResponse>(QStringLiteral("CheckUser"), Request); }

namespace {

using edmkayit::ArrayRow;
using edmkayit::ClassRow;
using edmkayit::NameRow;

const ClassRow kClasses[] = {
    {&REQUEST::staticType(), "Mesaj", "REQUEST", false, false, false},
    {&REQUEST_HEADERType::staticType(), "Mesaj", "REQUEST_HEADERType", false, false, false},
    {&CHANGE_INFOType::staticType(), "Ortak", "CHANGE_INFOType", false, false, false},
    {&ATTRIBUTESTYPE::staticType(), "Ortak", "ATTRIBUTESTYPE", false, false, false},
    {&REQUEST_RETURNType::staticType(), "Mesaj", "REQUEST_RETURNType", false, false, false},
    {&RequestFault::staticType(), "Mesaj", "RequestFault", false, false, true},
    {&REQUEST_ERRORType::staticType(), "Mesaj", "REQUEST_ERRORType", false, false, false},
    {&SENDER::staticType(), "Mesaj", "SENDER", false, false, false},
    {&RECEIVER::staticType(), "Mesaj", "RECEIVER", false, false, false},
    {&SENDER2::staticType(), "Mesaj", "SENDER", false, false, false},
    {&RECEIVER2::staticType(), "Mesaj", "RECEIVER", false, false, false},
    {&base64Binary::staticType(), "xmime", "base64Binary", false, false, false},
    {&USERCONTENT::staticType(), "Mesaj", "USERCONTENT", false, false, false},
    {&AmountType::staticType(), "udt2", "AmountType", false, false, false},
    {&GIBUSER::staticType(), "Mesaj", "GIBUSER", false, false, false},
    {&USER::staticType(), "Mesaj", "USER", false, false, false},
    {&MM::staticType(), "Mesaj", "MM", false, false, false},
    {&HEADER::staticType(), "Mesaj", "HEADER", false, false, false},
    {&STATUS::staticType(), "Mesaj", "STATUS", false, false, false},
    {&SEARCH_KEY::staticType(), "Mesaj", "SEARCH_KEY", false, false, false},
    {&MARK::staticType(), "Mesaj", "MARK", false, false, false},
    {&ARCHIVE::staticType(), "Mesaj", "ARCHIVE", false, false, false},
    {&MMSERIALLIST::staticType(), "Mesaj", "MMSERIALLIST", false, false, false},
    {&Items::staticType(), "Mesaj", "Items", false, false, false},
    {&LoginRequest::staticType(), "Mesaj", "LoginRequest", true, false, false},
    {&LoginRequest2::staticType(), "Mesaj", "LoginRequest", false, false, false},
    {&LoginResponse::staticType(), "Mesaj", "LoginResponse", true, false, false},
    {&LoginResponse2::staticType(), "Mesaj", "LoginResponse", false, false, false},
    {&LogoutRequest::staticType(), "Mesaj", "LogoutRequest", true, false, false},
    {&LogoutRequest2::staticType(), "Mesaj", "LogoutRequest", false, false, false},
    {&LogoutResponse::staticType(), "Mesaj", "LogoutResponse", true, false, false},
    {&LogoutResponse2::staticType(), "Mesaj", "LogoutResponse", false, false, false},
    {&LoadMMRequest::staticType(), "Mesaj", "LoadMMRequest", true, false, false},
    {&LoadMMRequest2::staticType(), "Mesaj", "LoadMMRequest", false, false, false},
    {&LoadMMResponse::staticType(), "Mesaj", "LoadMMResponse", true, false, false},
    {&LoadMMResponse2::staticType(), "Mesaj", "LoadMMResponse", false, false, false},
    {&SendMMRequest::staticType(), "Mesaj", "SendMMRequest", true, false, false},
    {&SendMMRequest2::staticType(), "Mesaj", "SendMMRequest", false, false, false},
    {&SendMMResponse::staticType(), "Mesaj", "SendMMResponse", true, false, false},
    {&SendMMResponse2::staticType(), "Mesaj", "SendMMResponse", false, false, false},
    {&GetMMRequest::staticType(), "Mesaj", "GetMMRequest", true, false, false},
    {&GetMMRequest2::staticType(), "Mesaj", "GetMMRequest", false, false, false},
    {&MarkMMRequest::staticType(), "Mesaj", "MarkMMRequest", true, false, false},
    {&MarkMMRequest2::staticType(), "Mesaj", "MarkMMRequest", false, false, false},
    {&MarkMMResponse::staticType(), "Mesaj", "MarkMMResponse", true, false, false},
    {&MarkMMResponse2::staticType(), "Mesaj", "MarkMMResponse", false, false, false},
    {&GetMMStatusRequest::staticType(), "Mesaj", "GetMMStatusRequest", true, false, false},
    {&GetMMStatusRequest2::staticType(), "Mesaj", "GetMMStatusRequest", false, false, false},
    {&GetMMStatusResponse::staticType(), "Mesaj", "GetMMStatusResponse", true, false, false},
    {&GetMMStatusResponse2::staticType(), "Mesaj", "GetMMStatusResponse", false, false, false},
    {&CancelMMRequest::staticType(), "Mesaj", "CancelMMRequest", true, false, false},
    {&CancelMMRequest2::staticType(), "Mesaj", "CancelMMRequest", false, false, false},
    {&CancelMMResponse::staticType(), "Mesaj", "CancelMMResponse", true, false, false},
    {&CancelMMResponse2::staticType(), "Mesaj", "CancelMMResponse", false, false, false},
    {&GetSessionInfoRequest::staticType(), "Mesaj", "GetSessionInfoRequest", true, false, false},
    {&GetSessionInfoRequest2::staticType(), "Mesaj", "GetSessionInfoRequest", false, false, false},
    {&GetSessionInfoResponse::staticType(), "Mesaj", "GetSessionInfoResponse", true, false, false},
    {&GetSessionInfoResponse2::staticType(), "Mesaj", "GetSessionInfoResponse", false, false, false},
    {&EmailMMRequest::staticType(), "Mesaj", "EmailMMRequest", true, false, false},
    {&EmailMMRequest2::staticType(), "Mesaj", "EmailMMRequest", false, false, false},
    {&EmailMMResponse::staticType(), "Mesaj", "EmailMMResponse", true, false, false},
    {&EmailMMResponse2::staticType(), "Mesaj", "EmailMMResponse", false, false, false},
    {&ArchiveMMRequest::staticType(), "Mesaj", "ArchiveMMRequest", true, false, false},
    {&ArchiveMMRequest2::staticType(), "Mesaj", "ArchiveMMRequest", false, false, false},
    {&ArchiveMMResponse::staticType(), "Mesaj", "ArchiveMMResponse", true, false, false},
    {&ArchiveMMResponse2::staticType(), "Mesaj", "ArchiveMMResponse", false, false, false},
    {&CheckCounterRequest::staticType(), "Mesaj", "CheckCounterRequest", true, false, false},
    {&CheckCounterRequest2::staticType(), "Mesaj", "CheckCounterRequest", false, false, false},
    {&CheckCounterResponse::staticType(), "Mesaj", "CheckCounterResponse", true, false, false},
    {&CheckCounterResponse2::staticType(), "Mesaj", "CheckCounterResponse", false, false, false},
    {&GetMMSerialRequest::staticType(), "Mesaj", "GetMMSerialRequest", true, false, false},
    {&GetMMSerialRequest2::staticType(), "Mesaj", "GetMMSerialRequest", false, false, false},
    {&GetMMSerialResponse::staticType(), "Mesaj", "GetMMSerialResponse", true, false, false},
    {&GetMMSerialResponse2::staticType(), "Mesaj", "GetMMSerialResponse", false, false, false},
    {&CheckUserRequest::staticType(), "Mesaj", "CheckUserRequest", true, false, false},
    {&CheckUserRequest2::staticType(), "Mesaj", "CheckUserRequest", false, false, false},
};
const NameRow kMemberNames[] = {
    {&ATTRIBUTESTYPE::staticType(), "NAME_", "NAME"},
    {&HEADER::staticType(), "TO_", "TO"},
    {&SEARCH_KEY::staticType(), "TO_", "TO"},
    {&GIBUSER::staticType(), "TYPE_", "TYPE"},
    {&USERCONTENT::staticType(), "TYPE_", "TYPE"},
    {&GIBUSER::staticType(), "UNIT_", "UNIT"},
};
const ArrayRow kArrays[] = {
    {"ArrayOfMM", &MM::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfMM", true},
    {"ArrayOfGIBUSER", &USER::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfGIBUSER", true},
    {"GetMMResponse", &MM::staticType(), ::soap::Type::Record, "Mesaj", "GetMMResponse", false},
    {"CheckUserResponse", &USER::staticType(), ::soap::Type::Record, "Mesaj", "CheckUserResponse", false},
    {"GetMMSerialResponseX", &Items::staticType(), ::soap::Type::Record, "Mesaj", "GetMMSerialResponseX", false},
    {"Array_Of_ATTRIBUTESTYPE", &ATTRIBUTESTYPE::staticType(), ::soap::Type::Record, "Ortak", "Array_Of_ATTRIBUTESTYPE", false},
    {"Array_Of_string", nullptr, ::soap::Type::String, "xsd", "Array_Of_string", false},
};

struct OperationRow {
    const char* name;
    const char* action;
    const ::soap::TypeInfo* request;
    const ::soap::TypeInfo* response;
};
const OperationRow kOperations[] = {
    {"Login", nullptr, &LoginRequest2::staticType(), &LoginResponse2::staticType()},
    {"Logout", nullptr, &LogoutRequest2::staticType(), &LogoutResponse2::staticType()},
    {"LoadMM", nullptr, &LoadMMRequest2::staticType(), &LoadMMResponse2::staticType()},
    {"SendMM", nullptr, &SendMMRequest2::staticType(), &SendMMResponse2::staticType()},
    {"GetMM", nullptr, &GetMMRequest2::staticType(), &GetMMResponse::staticType()},
    {"MarkMM", nullptr, &MarkMMRequest2::staticType(), &MarkMMResponse2::staticType()},
    {"GetMMStatus", nullptr, &GetMMStatusRequest2::staticType(), &GetMMStatusResponse2::staticType()},
    {"CancelMM", nullptr, &CancelMMRequest2::staticType(), &CancelMMResponse2::staticType()},
    {"GetSessionInfo", nullptr, &GetSessionInfoRequest2::staticType(), &GetSessionInfoResponse2::staticType()},
    {"EmailMM", nullptr, &EmailMMRequest2::staticType(), &EmailMMResponse2::staticType()},
    {"ArchiveMM", nullptr, &ArchiveMMRequest2::staticType(), &ArchiveMMResponse2::staticType()},
    {"CheckCounter", nullptr, &CheckCounterRequest2::staticType(), &CheckCounterResponse2::staticType()},
    {"GetMMSerial", nullptr, &GetMMSerialRequest2::staticType(), &GetMMSerialResponse2::staticType()},
    {"CheckUser", nullptr, &CheckUserRequest2::staticType(), &CheckUserResponse::staticType()},
};

void registerEnums(::soap::Registry& reg) {
    reg.registerEnum<USERTYPE>(QStringLiteral("USERTYPE"), {"USER", "ARCHIVE", "EARCHIVE"});
    reg.registerEnum<SIGNTYPE>(QStringLiteral("SIGNTYPE"), {"HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR"});
    reg.registerEnum<USERCONTENTTYPE>(QStringLiteral("USERCONTENTTYPE"), {"PROCESSUSER", "CANCELUSER"});
    reg.registerEnum<CONTENT_TYPE>(QStringLiteral("CONTENT_TYPE"), {"PDF", "XML", "HTML", "ALL"});
    reg.registerEnum<CurrencyCodeContentType>(QStringLiteral("CurrencyCodeContentType"), {"AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZM", "BAM", "BBD", "BDT", "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYR", "BZD", "CAD", "CDF", "CHF", "CLP", "CNY", "COP", "CRC", "CUP", "CVE", "CYP", "CZK", "DJF", "DKK", "DOP", "DZD", "EEK", "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHC", "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD", "MDL", "MGF", "MKD", "MMK", "MNT", "MOP", "MRO", "MTL", "MUR", "MVR", "MWK", "MXN", "MYR", "MZM", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "ROL", "RUB", "RWF", "SAR", "SBD", "SCR", "SDD", "SEK", "SGD", "SHP", "SIT", "SKK", "SLL", "SOS", "SRG", "STD", "SVC", "SYP", "SZL", "THB", "TJS", "TMM", "TND", "TOP", "TRL", "TRY_", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "USS", "UYU", "UZS", "VEB", "VND", "VUV", "WST", "XAF", "XAG", "XAU", "XCD", "XDR", "XOF", "XPD", "XPF", "XPT", "YER", "YUM", "ZAR", "ZMK", "ZWD"});
}

} // namespace

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        ::soap::Registry& reg = ::soap::Registry::instance();
        edmkayit::RegisterNamespaces(reg);
        ::soap::Port p;
        p.name = QStringLiteral("EMMEDMPort");
        p.nsRole = edmkayit::Role("Mesaj");
        p.actionPattern = QStringLiteral("%operationName%Request");
        for (const OperationRow& row : kOperations) {
            ::soap::Operation o;
            o.name = QString::fromLatin1(row.name);
            if (row.action) o.action = QString::fromLatin1(row.action);
            o.params = {{"", ::soap::ParamKind::Body, row.request}};
            o.response = row.response;
            o.faults = {&RequestFault::staticType()};
            p.operations.push_back(o);
        }
        reg.registerPort(p);
        registerEnums(reg);
        edmkayit::RegisterTables(reg, kClasses, kMemberNames, kArrays);
        reg.registerFault<RequestFault>(edmkayit::Role("Mesaj"), "RequestFault");
    });
}

} // namespace EMustahsilServis_EDM
