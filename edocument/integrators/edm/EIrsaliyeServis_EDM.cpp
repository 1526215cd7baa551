#include "edocument/integrators/edm/EIrsaliyeServis_EDM.h"

namespace EIrsaliyeServis_EDM {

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
EDM_DEF(USERCONTENT, ::EIrsaliyeServis_EDM::base64Binary,
    ::soap::m(&USERCONTENT::USERID, "USERID", 0).attribute(),
    ::soap::m(&USERCONTENT::USERTYPE, "USERTYPE", 0).attribute(),
    ::soap::m(&USERCONTENT::SIGNTYPE, "SIGNTYPE", 0).attribute(),
    ::soap::m(&USERCONTENT::TYPE_, "TYPE_", 0).attribute())
EDM_DEF(APPRESPONSE, ::EIrsaliyeServis_EDM::base64Binary)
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
EDM_DEF(Items, ::EIrsaliyeServis_EDM::GIBUSER)
EDM_DEF(USER, ::EIrsaliyeServis_EDM::GIBUSER)
DESPATCH::DESPATCH() = default;
DESPATCH::~DESPATCH() = default;
EDM_DEF(DESPATCH, ::soap::Remotable,
    ::soap::m(&DESPATCH::TRXID, "TRXID", ::soap::Required).attribute(),
    ::soap::m(&DESPATCH::UUID, "UUID", 0).attribute(),
    ::soap::m(&DESPATCH::ID, "ID", 0).attribute(),
    ::soap::m(&DESPATCH::HEADER, "HEADER", 0),
    ::soap::m(&DESPATCH::CONTENT, "CONTENT", 0))
HEADER::HEADER() = default;
HEADER::~HEADER() = default;
EDM_DEF(HEADER, ::soap::Remotable,
    ::soap::m(&HEADER::SENDER, "SENDER", 0),
    ::soap::m(&HEADER::RECEIVER, "RECEIVER", 0),
    ::soap::m(&HEADER::SUPPLIER, "SUPPLIER", 0),
    ::soap::m(&HEADER::CUSTOMER, "CUSTOMER", 0),
    ::soap::m(&HEADER::ISSUE_DATE, "ISSUE_DATE", 0),
    ::soap::m(&HEADER::ISSUE_DATESpecified, "ISSUE_DATESpecified", ::soap::Required),
    ::soap::m(&HEADER::DESPATCH_AMOUNT, "DESPATCH_AMOUNT", 0),
    ::soap::m(&HEADER::FROM, "FROM", 0),
    ::soap::m(&HEADER::TO_, "TO_", 0),
    ::soap::m(&HEADER::PROFILEID, "PROFILEID", 0),
    ::soap::m(&HEADER::STATUS, "STATUS", 0),
    ::soap::m(&HEADER::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0),
    ::soap::m(&HEADER::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0),
    ::soap::m(&HEADER::GIB_STATUS_CODESpecified, "GIB_STATUS_CODESpecified", ::soap::Required),
    ::soap::m(&HEADER::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0),
    ::soap::m(&HEADER::RESPONSE_CODE, "RESPONSE_CODE", 0),
    ::soap::m(&HEADER::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION", 0),
    ::soap::m(&HEADER::FILENAME, "FILENAME", 0),
    ::soap::m(&HEADER::HASH, "HASH", 0),
    ::soap::m(&HEADER::CDATE, "CDATE", 0),
    ::soap::m(&HEADER::CDATESpecified, "CDATESpecified", ::soap::Required),
    ::soap::m(&HEADER::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0),
    ::soap::m(&HEADER::DESPATCHSERIAL_REQUESTED, "DESPATCHSERIAL_REQUESTED", 0),
    ::soap::m(&HEADER::DESPATCH_TYPE, "DESPATCH_TYPE", 0),
    ::soap::m(&HEADER::DESPATCH_SEND_TYPE, "DESPATCH_SEND_TYPE", 0),
    ::soap::m(&HEADER::ERP_REFERENCE, "ERP_REFERENCE", 0),
    ::soap::m(&HEADER::DIRECTION, "DIRECTION", 0),
    ::soap::m(&HEADER::EARCHIVE, "EARCHIVE", 0),
    ::soap::m(&HEADER::EARCHIVESpecified, "EARCHIVESpecified", ::soap::Required),
    ::soap::m(&HEADER::SUPPLIER_MOBILE, "SUPPLIER_MOBILE", ::soap::Required | ::soap::Nillable))
EDM_DEF(DESPATCH_STATUS, ::EIrsaliyeServis_EDM::DESPATCH,
    ::soap::m(&DESPATCH_STATUS::STATUS, "STATUS", 0),
    ::soap::m(&DESPATCH_STATUS::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0),
    ::soap::m(&DESPATCH_STATUS::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0),
    ::soap::m(&DESPATCH_STATUS::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0),
    ::soap::m(&DESPATCH_STATUS::RESPONSE_CODE, "RESPONSE_CODE", 0),
    ::soap::m(&DESPATCH_STATUS::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION", 0),
    ::soap::m(&DESPATCH_STATUS::CDATE, "CDATE", 0),
    ::soap::m(&DESPATCH_STATUS::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0),
    ::soap::m(&DESPATCH_STATUS::DIRECTION, "DIRECTION", 0))
DESPATCHRESPONSE::DESPATCHRESPONSE() = default;
DESPATCHRESPONSE::~DESPATCHRESPONSE() = default;
EDM_DEF(DESPATCHRESPONSE, ::soap::Remotable,
    ::soap::m(&DESPATCHRESPONSE::TRXID, "TRXID", ::soap::Required).attribute(),
    ::soap::m(&DESPATCHRESPONSE::UUID, "UUID", 0).attribute(),
    ::soap::m(&DESPATCHRESPONSE::ID, "ID", 0).attribute(),
    ::soap::m(&DESPATCHRESPONSE::HEADER, "HEADER", 0),
    ::soap::m(&DESPATCHRESPONSE::CONTENT, "CONTENT", 0))
EDM_DEF(HEADER2, ::soap::Remotable,
    ::soap::m(&HEADER2::SENDER, "SENDER", 0),
    ::soap::m(&HEADER2::RECEIVER, "RECEIVER", 0),
    ::soap::m(&HEADER2::SUPPLIER, "SUPPLIER", 0),
    ::soap::m(&HEADER2::CUSTOMER, "CUSTOMER", 0),
    ::soap::m(&HEADER2::ISSUE_DATE, "ISSUE_DATE", 0),
    ::soap::m(&HEADER2::FROM, "FROM", 0),
    ::soap::m(&HEADER2::TO_, "TO_", 0),
    ::soap::m(&HEADER2::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0),
    ::soap::m(&HEADER2::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0),
    ::soap::m(&HEADER2::CDATE, "CDATE", 0),
    ::soap::m(&HEADER2::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0),
    ::soap::m(&HEADER2::ERP_REFERENCE, "ERP_REFERENCE", 0),
    ::soap::m(&HEADER2::DIRECTION, "DIRECTION", 0))
DESPATCHUBLRESPONSE::DESPATCHUBLRESPONSE() = default;
DESPATCHUBLRESPONSE::~DESPATCHUBLRESPONSE() = default;
EDM_DEF(DESPATCHUBLRESPONSE, ::soap::Remotable,
    ::soap::m(&DESPATCHUBLRESPONSE::UUID, "UUID", 0).attribute(),
    ::soap::m(&DESPATCHUBLRESPONSE::CONTENT, "CONTENT", 0))
DESPATCHLINERESPONSE::DESPATCHLINERESPONSE() = default;
DESPATCHLINERESPONSE::~DESPATCHLINERESPONSE() = default;
EDM_DEF(DESPATCHLINERESPONSE, ::soap::Remotable,
    ::soap::m(&DESPATCHLINERESPONSE::UUID, "UUID", 0),
    ::soap::m(&DESPATCHLINERESPONSE::STATUS, "STATUS", 0),
    ::soap::m(&DESPATCHLINERESPONSE::RESPONSELINES, "RESPONSELINES", ::soap::Repeated))
EDM_DEF(DESPATCHRESPONSELINE, ::soap::Remotable,
    ::soap::m(&DESPATCHRESPONSELINE::LINENUMBER, "LINENUMBER", 0),
    ::soap::m(&DESPATCHRESPONSELINE::ORDERLINEID, "ORDERLINEID", 0),
    ::soap::m(&DESPATCHRESPONSELINE::DESPATCHLINEID, "DESPATCHLINEID", 0),
    ::soap::m(&DESPATCHRESPONSELINE::PRODUCTDESC, "PRODUCTDESC", 0),
    ::soap::m(&DESPATCHRESPONSELINE::QUANTITY, "QUANTITY", ::soap::Required),
    ::soap::m(&DESPATCHRESPONSELINE::MEASUREUNITCODE, "MEASUREUNITCODE", 0),
    ::soap::m(&DESPATCHRESPONSELINE::ACCEPTEDQUANTITY, "ACCEPTEDQUANTITY", ::soap::Required),
    ::soap::m(&DESPATCHRESPONSELINE::REJECTEDQUANTITY, "REJECTEDQUANTITY", ::soap::Required),
    ::soap::m(&DESPATCHRESPONSELINE::REJECTREASON, "REJECTREASON", 0),
    ::soap::m(&DESPATCHRESPONSELINE::OVERSUPPLYQUANTITY, "OVERSUPPLYQUANTITY", ::soap::Required),
    ::soap::m(&DESPATCHRESPONSELINE::SHORTQUANTITY, "SHORTQUANTITY", ::soap::Required))
EDM_DEF(DESPATCH_SEARCH_KEY, ::soap::Remotable,
    ::soap::m(&DESPATCH_SEARCH_KEY::LIMIT, "LIMIT", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::ID, "ID", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::UUID, "UUID", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::FROM, "FROM", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::TO_, "TO_", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::START_DATE, "START_DATE", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::END_DATE, "END_DATE", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::DIRECTION, "DIRECTION", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::SENDER, "SENDER", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::RECEIVER, "RECEIVER", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::CR_START_DATE, "CR_START_DATE", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::CR_END_DATE, "CR_END_DATE", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::CONNECTORSTATUSDESCRIPTION, "CONNECTORSTATUSDESCRIPTION", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::ISARCHIVED, "ISARCHIVED", 0),
    ::soap::m(&DESPATCH_SEARCH_KEY::ERP_REFERENCE, "ERP_REFERENCE", 0))
EDM_DEF(DESPATCHRESPONSE_SEARCH_KEY, ::soap::Remotable,
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::LIMIT, "LIMIT", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::ID, "ID", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::UUID, "UUID", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::FROM, "FROM", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::TO_, "TO_", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::START_DATE, "START_DATE", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::END_DATE, "END_DATE", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::DIRECTION, "DIRECTION", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::SENDER, "SENDER", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::RECEIVER, "RECEIVER", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::CR_START_DATE, "CR_START_DATE", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::CR_END_DATE, "CR_END_DATE", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::ENVELOPESTATUS, "ENVELOPESTATUS", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::ISARCHIVED, "ISARCHIVED", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::DESPATCH_ID, "DESPATCH_ID", 0),
    ::soap::m(&DESPATCHRESPONSE_SEARCH_KEY::DESPATCH_UUID, "DESPATCH_UUID", 0))
EDM_DEF(DESPATCHSERIAL_SEARCH_KEY, ::soap::Remotable,
    ::soap::m(&DESPATCHSERIAL_SEARCH_KEY::DESPATCHSERIALCODE, "DESPATCHSERIALCODE", 0),
    ::soap::m(&DESPATCHSERIAL_SEARCH_KEY::DESPATCHSENDTYPE, "DESPATCHSENDTYPE", 0),
    ::soap::m(&DESPATCHSERIAL_SEARCH_KEY::YEAR, "YEAR", ::soap::Required))
DESPATCHNEWMODEL::DESPATCHNEWMODEL() = default;
DESPATCHNEWMODEL::~DESPATCHNEWMODEL() = default;
EDM_DEF(DESPATCHNEWMODEL, ::soap::Remotable,
    ::soap::m(&DESPATCHNEWMODEL::DESPATCHHEADER, "DESPATCHHEADER", 0),
    ::soap::m(&DESPATCHNEWMODEL::DESPATCHLINE, "DESPATCHLINE", ::soap::Repeated),
    ::soap::m(&DESPATCHNEWMODEL::DESPATCHTOTAL, "DESPATCHTOTAL", 0))
DESPATCHHEADER::DESPATCHHEADER() = default;
DESPATCHHEADER::~DESPATCHHEADER() = default;
EDM_DEF(DESPATCHHEADER, ::soap::Remotable,
    ::soap::m(&DESPATCHHEADER::ID, "ID", 0),
    ::soap::m(&DESPATCHHEADER::UUID, "UUID", 0),
    ::soap::m(&DESPATCHHEADER::ISSUEDATE, "ISSUEDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&DESPATCHHEADER::ISSUETIME, "ISSUETIME", 0),
    ::soap::m(&DESPATCHHEADER::NOTE, "NOTE", 0),
    ::soap::m(&DESPATCHHEADER::CURRENCY, "CURRENCY", 0),
    ::soap::m(&DESPATCHHEADER::CUSTOMERPARTY, "CUSTOMERPARTY", 0),
    ::soap::m(&DESPATCHHEADER::DRIVER, "DRIVER", 0),
    ::soap::m(&DESPATCHHEADER::DELIVERY, "DELIVERY", 0),
    ::soap::m(&DESPATCHHEADER::CARRIERPARTY, "CARRIERPARTY", 0))
EDM_DEF(CUSTOMERPARTY, ::soap::Remotable,
    ::soap::m(&CUSTOMERPARTY::VKN, "VKN", 0),
    ::soap::m(&CUSTOMERPARTY::PK, "PK", 0),
    ::soap::m(&CUSTOMERPARTY::CITY, "CITY", 0),
    ::soap::m(&CUSTOMERPARTY::COUNTY, "COUNTY", 0),
    ::soap::m(&CUSTOMERPARTY::ADRESS, "ADRESS", 0),
    ::soap::m(&CUSTOMERPARTY::NAME_, "NAME_", 0),
    ::soap::m(&CUSTOMERPARTY::TAXOFFICE, "TAXOFFICE", 0))
EDM_DEF(DRIVER, ::soap::Remotable,
    ::soap::m(&DRIVER::FAMILYNAME, "FAMILYNAME", 0),
    ::soap::m(&DRIVER::FIRSTNAME, "FIRSTNAME", 0),
    ::soap::m(&DRIVER::TCKN, "TCKN", 0),
    ::soap::m(&DRIVER::PLATENUMBER, "PLATENUMBER", 0))
EDM_DEF(DELIVERY, ::soap::Remotable,
    ::soap::m(&DELIVERY::CITY, "CITY", 0),
    ::soap::m(&DELIVERY::COUNTY, "COUNTY", 0),
    ::soap::m(&DELIVERY::ADRESS, "ADRESS", 0),
    ::soap::m(&DELIVERY::POSTALCODE, "POSTALCODE", 0),
    ::soap::m(&DELIVERY::SHIPDATE, "SHIPDATE", ::soap::Required | ::soap::Nillable))
EDM_DEF(CARRIERPARTY, ::soap::Remotable,
    ::soap::m(&CARRIERPARTY::NAME_, "NAME_", 0),
    ::soap::m(&CARRIERPARTY::VKN, "VKN", 0),
    ::soap::m(&CARRIERPARTY::PLATENUMBER, "PLATENUMBER", 0))
EDM_DEF(DESPATCHLINE, ::soap::Remotable,
    ::soap::m(&DESPATCHLINE::QUANTITY, "QUANTITY", ::soap::Required),
    ::soap::m(&DESPATCHLINE::PRICE, "PRICE", ::soap::Required),
    ::soap::m(&DESPATCHLINE::PERCENT, "PERCENT", ::soap::Required),
    ::soap::m(&DESPATCHLINE::NAME_, "NAME_", 0),
    ::soap::m(&DESPATCHLINE::UNITCODE, "UNITCODE", 0),
    ::soap::m(&DESPATCHLINE::SELLERSITEMIDENTIFICATION, "SELLERSITEMIDENTIFICATION", 0))
EDM_DEF(DESPATCHTOTAL, ::soap::Remotable,
    ::soap::m(&DESPATCHTOTAL::TOTAL, "TOTAL", ::soap::Required))
DESPATCHMODEL::DESPATCHMODEL() = default;
DESPATCHMODEL::~DESPATCHMODEL() = default;
EDM_DEF(DESPATCHMODEL, ::soap::Remotable,
    ::soap::m(&DESPATCHMODEL::DESPATCHHEADER, "DESPATCHHEADER", 0),
    ::soap::m(&DESPATCHMODEL::DESPATCHLINE, "DESPATCHLINE", ::soap::Repeated),
    ::soap::m(&DESPATCHMODEL::DESPATCHTOTAL, "DESPATCHTOTAL", 0))
DESPATCHHEADER2::DESPATCHHEADER2() = default;
DESPATCHHEADER2::~DESPATCHHEADER2() = default;
EDM_DEF(DESPATCHHEADER2, ::soap::Remotable,
    ::soap::m(&DESPATCHHEADER2::ID, "ID", 0),
    ::soap::m(&DESPATCHHEADER2::UUID, "UUID", 0),
    ::soap::m(&DESPATCHHEADER2::ISSUEDATE, "ISSUEDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&DESPATCHHEADER2::ISSUETIME, "ISSUETIME", 0),
    ::soap::m(&DESPATCHHEADER2::NOTE, "NOTE", 0),
    ::soap::m(&DESPATCHHEADER2::CURRENCY, "CURRENCY", 0),
    ::soap::m(&DESPATCHHEADER2::CUSTOMERPARTY, "CUSTOMERPARTY", 0),
    ::soap::m(&DESPATCHHEADER2::DRIVER, "DRIVER", 0),
    ::soap::m(&DESPATCHHEADER2::BUYERPARTY, "BUYERPARTY", 0),
    ::soap::m(&DESPATCHHEADER2::DELIVERY, "DELIVERY", 0),
    ::soap::m(&DESPATCHHEADER2::SELLERPARTY, "SELLERPARTY", 0),
    ::soap::m(&DESPATCHHEADER2::CARRIERPARTY, "CARRIERPARTY", 0))
EDM_DEF(CUSTOMERPARTY2, ::soap::Remotable,
    ::soap::m(&CUSTOMERPARTY2::VKN, "VKN", 0),
    ::soap::m(&CUSTOMERPARTY2::PK, "PK", 0),
    ::soap::m(&CUSTOMERPARTY2::CITY, "CITY", 0),
    ::soap::m(&CUSTOMERPARTY2::COUNTY, "COUNTY", 0),
    ::soap::m(&CUSTOMERPARTY2::ADRESS, "ADRESS", 0),
    ::soap::m(&CUSTOMERPARTY2::NAME_, "NAME_", 0),
    ::soap::m(&CUSTOMERPARTY2::TAXOFFICE, "TAXOFFICE", 0))
EDM_DEF(DRIVER2, ::soap::Remotable,
    ::soap::m(&DRIVER2::FAMILYNAME, "FAMILYNAME", 0),
    ::soap::m(&DRIVER2::FIRSTNAME, "FIRSTNAME", 0),
    ::soap::m(&DRIVER2::TCKN, "TCKN", 0),
    ::soap::m(&DRIVER2::PLATENUMBER, "PLATENUMBER", 0))
EDM_DEF(BUYERPARTY, ::soap::Remotable,
    ::soap::m(&BUYERPARTY::VKN, "VKN", 0),
    ::soap::m(&BUYERPARTY::MAIL, "MAIL", 0),
    ::soap::m(&BUYERPARTY::CITY, "CITY", 0),
    ::soap::m(&BUYERPARTY::COUNTY, "COUNTY", 0),
    ::soap::m(&BUYERPARTY::ADRESS, "ADRESS", 0),
    ::soap::m(&BUYERPARTY::NAME_, "NAME_", 0),
    ::soap::m(&BUYERPARTY::TAXOFFICE, "TAXOFFICE", 0))
EDM_DEF(DELIVERY2, ::soap::Remotable,
    ::soap::m(&DELIVERY2::CITY, "CITY", 0),
    ::soap::m(&DELIVERY2::COUNTY, "COUNTY", 0),
    ::soap::m(&DELIVERY2::ADRESS, "ADRESS", 0),
    ::soap::m(&DELIVERY2::POSTALCODE, "POSTALCODE", 0),
    ::soap::m(&DELIVERY2::SHIPDATE, "SHIPDATE", ::soap::Required | ::soap::Nillable))
EDM_DEF(SELLERPARTY, ::soap::Remotable,
    ::soap::m(&SELLERPARTY::VKN, "VKN", 0),
    ::soap::m(&SELLERPARTY::MAIL, "MAIL", 0),
    ::soap::m(&SELLERPARTY::CITY, "CITY", 0),
    ::soap::m(&SELLERPARTY::COUNTY, "COUNTY", 0),
    ::soap::m(&SELLERPARTY::ADRESS, "ADRESS", 0),
    ::soap::m(&SELLERPARTY::NAME_, "NAME_", 0),
    ::soap::m(&SELLERPARTY::TAXOFFICE, "TAXOFFICE", 0))
EDM_DEF(CARRIERPARTY2, ::soap::Remotable,
    ::soap::m(&CARRIERPARTY2::NAME_, "NAME_", 0),
    ::soap::m(&CARRIERPARTY2::VKN, "VKN", 0),
    ::soap::m(&CARRIERPARTY2::PLATENUMBER, "PLATENUMBER", 0))
EDM_DEF(DESPATCHLINE2, ::soap::Remotable,
    ::soap::m(&DESPATCHLINE2::QUANTITY, "QUANTITY", ::soap::Required),
    ::soap::m(&DESPATCHLINE2::PRICE, "PRICE", ::soap::Required),
    ::soap::m(&DESPATCHLINE2::PERCENT, "PERCENT", ::soap::Required),
    ::soap::m(&DESPATCHLINE2::NAME_, "NAME_", 0),
    ::soap::m(&DESPATCHLINE2::UNITCODE, "UNITCODE", 0),
    ::soap::m(&DESPATCHLINE2::SELLERSITEMIDENTIFICATION, "SELLERSITEMIDENTIFICATION", 0))
EDM_DEF(DESPATCHTOTAL2, ::soap::Remotable,
    ::soap::m(&DESPATCHTOTAL2::TOTAL, "TOTAL", ::soap::Required))
MARK::MARK() = default;
MARK::~MARK() = default;
EDM_DEF(MARK, ::soap::Remotable,
    ::soap::m(&MARK::value, "value", 0).attribute(),
    ::soap::m(&MARK::DESPATCH, "DESPATCH", ::soap::Repeated))
MARK2::MARK2() = default;
MARK2::~MARK2() = default;
EDM_DEF(MARK2, ::soap::Remotable,
    ::soap::m(&MARK2::value, "value", 0).attribute(),
    ::soap::m(&MARK2::DESPATCHRESPONSE, "DESPATCHRESPONSE", ::soap::Repeated))
ARCHIVE::ARCHIVE() = default;
ARCHIVE::~ARCHIVE() = default;
EDM_DEF(ARCHIVE, ::soap::Remotable,
    ::soap::m(&ARCHIVE::value, "value", 0).attribute(),
    ::soap::m(&ARCHIVE::DESPATCH, "DESPATCH", ::soap::Repeated))
EDM_DEF(DESPATCHSERIALLIST, ::soap::Remotable,
    ::soap::m(&DESPATCHSERIALLIST::DESPATCHSERIALCODE, "DESPATCHSERIALCODE", 0),
    ::soap::m(&DESPATCHSERIALLIST::YEAR, "YEAR", ::soap::Required),
    ::soap::m(&DESPATCHSERIALLIST::SOURCESYSTEMNAME, "SOURCESYSTEMNAME", 0),
    ::soap::m(&DESPATCHSERIALLIST::COMPANYNAME, "COMPANYNAME", 0),
    ::soap::m(&DESPATCHSERIALLIST::COMPANYID, "COMPANYID", ::soap::Required | ::soap::Nillable),
    ::soap::m(&DESPATCHSERIALLIST::LASTDESPATCHDATEUSED, "LASTDESPATCHDATEUSED", ::soap::Required | ::soap::Nillable),
    ::soap::m(&DESPATCHSERIALLIST::LASTSERIALUSED, "LASTSERIALUSED", ::soap::Required | ::soap::Nillable),
    ::soap::m(&DESPATCHSERIALLIST::DESPATCHSENDTYPE, "DESPATCHSENDTYPE", 0))
EDM_DEF(Items2, ::EIrsaliyeServis_EDM::DESPATCHSERIALLIST)
EDM_DEF(LoginRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&LoginRequest::USER_NAME, "USER_NAME", 0),
    ::soap::m(&LoginRequest::PASSWORD, "PASSWORD", 0),
    ::soap::m(&LoginRequest::SECRET_KEY, "SECRET_KEY", 0))
EDM_DEF(LoginRequest2, ::EIrsaliyeServis_EDM::LoginRequest)
LoginResponse::LoginResponse() = default;
LoginResponse::~LoginResponse() = default;
EDM_DEF(LoginResponse, ::soap::Remotable,
    ::soap::m(&LoginResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&LoginResponse::SESSION_ID, "SESSION_ID", 0))
EDM_DEF(LoginResponse2, ::EIrsaliyeServis_EDM::LoginResponse)
EDM_DEF(LogoutRequest, ::EIrsaliyeServis_EDM::REQUEST)
EDM_DEF(LogoutRequest2, ::EIrsaliyeServis_EDM::LogoutRequest)
LogoutResponse::LogoutResponse() = default;
LogoutResponse::~LogoutResponse() = default;
EDM_DEF(LogoutResponse, ::soap::Remotable,
    ::soap::m(&LogoutResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(LogoutResponse2, ::EIrsaliyeServis_EDM::LogoutResponse)
LoadDespatchRequest::LoadDespatchRequest() = default;
LoadDespatchRequest::~LoadDespatchRequest() = default;
EDM_DEF(LoadDespatchRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&LoadDespatchRequest::DESPATCH, "DESPATCH", ::soap::Repeated),
    ::soap::m(&LoadDespatchRequest::SENDER, "SENDER", 0),
    ::soap::m(&LoadDespatchRequest::RECEIVER, "RECEIVER", 0),
    ::soap::m(&LoadDespatchRequest::GENERATEDESPATCHIDONLOAD, "GENERATEDESPATCHIDONLOAD", ::soap::Required))
EDM_DEF(LoadDespatchRequest2, ::EIrsaliyeServis_EDM::LoadDespatchRequest)
LoadDespatchResponse::LoadDespatchResponse() = default;
LoadDespatchResponse::~LoadDespatchResponse() = default;
EDM_DEF(LoadDespatchResponse, ::soap::Remotable,
    ::soap::m(&LoadDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&LoadDespatchResponse::DESPATCH, "DESPATCH", ::soap::Repeated))
EDM_DEF(LoadDespatchResponse2, ::EIrsaliyeServis_EDM::LoadDespatchResponse)
LoadDespatchRequestModel::LoadDespatchRequestModel() = default;
LoadDespatchRequestModel::~LoadDespatchRequestModel() = default;
EDM_DEF(LoadDespatchRequestModel, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&LoadDespatchRequestModel::DESPATCH, "DESPATCH", 0))
EDM_DEF(LoadDespatchModelRequest, ::EIrsaliyeServis_EDM::LoadDespatchRequestModel)
LoadDespatchModelResponse::LoadDespatchModelResponse() = default;
LoadDespatchModelResponse::~LoadDespatchModelResponse() = default;
EDM_DEF(LoadDespatchModelResponse, ::soap::Remotable,
    ::soap::m(&LoadDespatchModelResponse::DESPATCH, "DESPATCH", 0),
    ::soap::m(&LoadDespatchModelResponse::SONUC, "SONUC", ::soap::Required),
    ::soap::m(&LoadDespatchModelResponse::ERROR, "ERROR", 0),
    ::soap::m(&LoadDespatchModelResponse::OPERATION, "OPERATION", ::soap::Required))
EDM_DEF(LoadDespatchModelResponse2, ::EIrsaliyeServis_EDM::LoadDespatchModelResponse)
SendDespatchRequest::SendDespatchRequest() = default;
SendDespatchRequest::~SendDespatchRequest() = default;
EDM_DEF(SendDespatchRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&SendDespatchRequest::SENDER, "SENDER", 0),
    ::soap::m(&SendDespatchRequest::RECEIVER, "RECEIVER", 0),
    ::soap::m(&SendDespatchRequest::DESPATCH, "DESPATCH", ::soap::Repeated))
EDM_DEF(SendDespatchRequest2, ::EIrsaliyeServis_EDM::SendDespatchRequest)
SendDespatchResponse::SendDespatchResponse() = default;
SendDespatchResponse::~SendDespatchResponse() = default;
EDM_DEF(SendDespatchResponse, ::soap::Remotable,
    ::soap::m(&SendDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&SendDespatchResponse::DESPATCH, "DESPATCH", ::soap::Repeated))
EDM_DEF(SendDespatchResponse2, ::EIrsaliyeServis_EDM::SendDespatchResponse)
SendDespatchRequestModel::SendDespatchRequestModel() = default;
SendDespatchRequestModel::~SendDespatchRequestModel() = default;
EDM_DEF(SendDespatchRequestModel, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&SendDespatchRequestModel::DESPATCH, "DESPATCH", 0))
EDM_DEF(SendDespatchModelRequest, ::EIrsaliyeServis_EDM::SendDespatchRequestModel)
SendDespatchModelResponse::SendDespatchModelResponse() = default;
SendDespatchModelResponse::~SendDespatchModelResponse() = default;
EDM_DEF(SendDespatchModelResponse, ::soap::Remotable,
    ::soap::m(&SendDespatchModelResponse::DESPATCH, "DESPATCH", 0),
    ::soap::m(&SendDespatchModelResponse::SONUC, "SONUC", ::soap::Required),
    ::soap::m(&SendDespatchModelResponse::ERROR, "ERROR", 0),
    ::soap::m(&SendDespatchModelResponse::OPERATION, "OPERATION", ::soap::Required))
EDM_DEF(LoadInvoiceResponse, ::EIrsaliyeServis_EDM::SendDespatchModelResponse)
GetDespatchRequest::GetDespatchRequest() = default;
GetDespatchRequest::~GetDespatchRequest() = default;
EDM_DEF(GetDespatchRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&GetDespatchRequest::DESPATCH_SEARCH_KEY, "DESPATCH_SEARCH_KEY", 0),
    ::soap::m(&GetDespatchRequest::HEADER_ONLY, "HEADER_ONLY", 0),
    ::soap::m(&GetDespatchRequest::DESPATCH_CONTENT_TYPE, "DESPATCH_CONTENT_TYPE", ::soap::Required))
EDM_DEF(GetDespatchRequest2, ::EIrsaliyeServis_EDM::GetDespatchRequest)
GetDespatchResponse::GetDespatchResponse() = default;
GetDespatchResponse::~GetDespatchResponse() = default;
EDM_DEF(GetDespatchResponse, ::soap::Remotable,
    ::soap::m(&GetDespatchResponse::DESPATCH, "DESPATCH", ::soap::Repeated))
MarkDespatchRequest::MarkDespatchRequest() = default;
MarkDespatchRequest::~MarkDespatchRequest() = default;
EDM_DEF(MarkDespatchRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&MarkDespatchRequest::MARK, "MARK", 0))
EDM_DEF(MarkDespatchRequest2, ::EIrsaliyeServis_EDM::MarkDespatchRequest)
MarkDespatchResponse::MarkDespatchResponse() = default;
MarkDespatchResponse::~MarkDespatchResponse() = default;
EDM_DEF(MarkDespatchResponse, ::soap::Remotable,
    ::soap::m(&MarkDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(MarkDespatchResponse2, ::EIrsaliyeServis_EDM::MarkDespatchResponse)
EDM_DEF(GetUserListRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&GetUserListRequest::REGISTER_TIME_START, "REGISTER_TIME_START", 0),
    ::soap::m(&GetUserListRequest::REMOVED_TIME_START, "REMOVED_TIME_START", 0),
    ::soap::m(&GetUserListRequest::REMOVED_ONLY, "REMOVED_ONLY", 0),
    ::soap::m(&GetUserListRequest::DOCUMENTTYPE, "DOCUMENTTYPE", 0),
    ::soap::m(&GetUserListRequest::UNIT_, "UNIT_", 0),
    ::soap::m(&GetUserListRequest::REGISTER_TIME_END, "REGISTER_TIME_END", 0))
EDM_DEF(GetUserListRequest2, ::EIrsaliyeServis_EDM::GetUserListRequest)
GetUserListResponse::GetUserListResponse() = default;
GetUserListResponse::~GetUserListResponse() = default;
EDM_DEF(GetUserListResponse, ::soap::Remotable,
    ::soap::m(&GetUserListResponse::Items, "Items", ::soap::Wrapped, "Items"))
EDM_DEF(GetUserListResponse2, ::EIrsaliyeServis_EDM::GetUserListResponse)
EDM_DEF(GetUserListBinaryRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&GetUserListBinaryRequest::TYPE_, "TYPE_", 0),
    ::soap::m(&GetUserListBinaryRequest::UNIT_, "UNIT_", 0))
EDM_DEF(GetUserListBinaryRequest2, ::EIrsaliyeServis_EDM::GetUserListBinaryRequest)
GetUserListBinaryResponse::GetUserListBinaryResponse() = default;
GetUserListBinaryResponse::~GetUserListBinaryResponse() = default;
EDM_DEF(GetUserListBinaryResponse, ::soap::Remotable,
    ::soap::m(&GetUserListBinaryResponse::Item, "Item", 0))
EDM_DEF(GetUserListBinaryResponse2, ::EIrsaliyeServis_EDM::GetUserListBinaryResponse)
CheckUserRequest::CheckUserRequest() = default;
CheckUserRequest::~CheckUserRequest() = default;
EDM_DEF(CheckUserRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&CheckUserRequest::USER, "USER", 0))
EDM_DEF(CheckUserRequest2, ::EIrsaliyeServis_EDM::CheckUserRequest)
CheckUserResponse::CheckUserResponse() = default;
CheckUserResponse::~CheckUserResponse() = default;
EDM_DEF(CheckUserResponse, ::soap::Remotable,
    ::soap::m(&CheckUserResponse::USER, "USER", ::soap::Repeated))
GetDespatchStatusRequest::GetDespatchStatusRequest() = default;
GetDespatchStatusRequest::~GetDespatchStatusRequest() = default;
EDM_DEF(GetDespatchStatusRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&GetDespatchStatusRequest::DESPATCH, "DESPATCH", 0))
EDM_DEF(GetDespatchStatusRequest2, ::EIrsaliyeServis_EDM::GetDespatchStatusRequest)
GetDespatchStatusResponse::GetDespatchStatusResponse() = default;
GetDespatchStatusResponse::~GetDespatchStatusResponse() = default;
EDM_DEF(GetDespatchStatusResponse, ::soap::Remotable,
    ::soap::m(&GetDespatchStatusResponse::DESPATCH_STATUS, "DESPATCH_STATUS", 0))
EDM_DEF(GetDespatchStatusResponse2, ::EIrsaliyeServis_EDM::GetDespatchStatusResponse)
PrepareDespatchResponseRequest::PrepareDespatchResponseRequest() = default;
PrepareDespatchResponseRequest::~PrepareDespatchResponseRequest() = default;
EDM_DEF(PrepareDespatchResponseRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&PrepareDespatchResponseRequest::STATUS, "STATUS", 0),
    ::soap::m(&PrepareDespatchResponseRequest::DESPATCH, "DESPATCH", ::soap::Repeated),
    ::soap::m(&PrepareDespatchResponseRequest::DESCRIPTION, "DESCRIPTION", ::soap::Repeated))
EDM_DEF(PrepareDespatchResponseRequest2, ::EIrsaliyeServis_EDM::PrepareDespatchResponseRequest)
PrepareDespatchResponseResponse::PrepareDespatchResponseResponse() = default;
PrepareDespatchResponseResponse::~PrepareDespatchResponseResponse() = default;
EDM_DEF(PrepareDespatchResponseResponse, ::soap::Remotable,
    ::soap::m(&PrepareDespatchResponseResponse::APPRESPONSE, "APPRESPONSE", ::soap::Repeated))
SendDespatchResponseRequest::SendDespatchResponseRequest() = default;
SendDespatchResponseRequest::~SendDespatchResponseRequest() = default;
EDM_DEF(SendDespatchResponseRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&SendDespatchResponseRequest::DESPATCHUBLRESPONSE, "DESPATCHUBLRESPONSE", ::soap::Repeated))
EDM_DEF(SendDespatchResponseRequest2, ::EIrsaliyeServis_EDM::SendDespatchResponseRequest)
SendDespatchResponseResponse::SendDespatchResponseResponse() = default;
SendDespatchResponseResponse::~SendDespatchResponseResponse() = default;
EDM_DEF(SendDespatchResponseResponse, ::soap::Remotable,
    ::soap::m(&SendDespatchResponseResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(SendDespatchResponseResponse2, ::EIrsaliyeServis_EDM::SendDespatchResponseResponse)
SendDespatchResponseWithServerSignRequest::SendDespatchResponseWithServerSignRequest() = default;
SendDespatchResponseWithServerSignRequest::~SendDespatchResponseWithServerSignRequest() = default;
EDM_DEF(SendDespatchResponseWithServerSignRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&SendDespatchResponseWithServerSignRequest::DESPATCHLINERESPONSE, "DESPATCHLINERESPONSE", ::soap::Repeated))
EDM_DEF(SendDespatchResponseWithServerSignRequest2, ::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignRequest)
SendDespatchResponseWithServerSignResponse::SendDespatchResponseWithServerSignResponse() = default;
SendDespatchResponseWithServerSignResponse::~SendDespatchResponseWithServerSignResponse() = default;
EDM_DEF(SendDespatchResponseWithServerSignResponse, ::soap::Remotable,
    ::soap::m(&SendDespatchResponseWithServerSignResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(SendDespatchResponseWithServerSignResponse2, ::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignResponse)
CancelDespatchRequest::CancelDespatchRequest() = default;
CancelDespatchRequest::~CancelDespatchRequest() = default;
EDM_DEF(CancelDespatchRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&CancelDespatchRequest::DESPATCH, "DESPATCH", ::soap::Repeated))
EDM_DEF(CancelDespatchRequest2, ::EIrsaliyeServis_EDM::CancelDespatchRequest)
CancelDespatchResponse::CancelDespatchResponse() = default;
CancelDespatchResponse::~CancelDespatchResponse() = default;
EDM_DEF(CancelDespatchResponse, ::soap::Remotable,
    ::soap::m(&CancelDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(CancelDespatchResponse2, ::EIrsaliyeServis_EDM::CancelDespatchResponse)
EDM_DEF(GetSessionInfoRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&GetSessionInfoRequest::SESION_ID, "SESION_ID", 0))
EDM_DEF(GetSessionInfoRequest2, ::EIrsaliyeServis_EDM::GetSessionInfoRequest)
GetSessionInfoResponse::GetSessionInfoResponse() = default;
GetSessionInfoResponse::~GetSessionInfoResponse() = default;
EDM_DEF(GetSessionInfoResponse, ::soap::Remotable,
    ::soap::m(&GetSessionInfoResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&GetSessionInfoResponse::ISVALID, "ISVALID", ::soap::Required),
    ::soap::m(&GetSessionInfoResponse::EXISTFROM, "EXISTFROM", ::soap::Required | ::soap::Nillable))
EDM_DEF(GetSessionInfoResponse2, ::EIrsaliyeServis_EDM::GetSessionInfoResponse)
EmailDespatchRequest::EmailDespatchRequest() = default;
EmailDespatchRequest::~EmailDespatchRequest() = default;
EDM_DEF(EmailDespatchRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&EmailDespatchRequest::DESPATCH, "DESPATCH", ::soap::Repeated),
    ::soap::m(&EmailDespatchRequest::EMAILS, "EMAILS", 0),
    ::soap::m(&EmailDespatchRequest::DESPATCH_CONTENT_TYPE, "DESPATCH_CONTENT_TYPE", ::soap::Required))
EDM_DEF(EmailDespatchRequest2, ::EIrsaliyeServis_EDM::EmailDespatchRequest)
EmailDespatchResponse::EmailDespatchResponse() = default;
EmailDespatchResponse::~EmailDespatchResponse() = default;
EDM_DEF(EmailDespatchResponse, ::soap::Remotable,
    ::soap::m(&EmailDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&EmailDespatchResponse::REMARK, "REMARK", 0))
EDM_DEF(EmailDespatchResponse2, ::EIrsaliyeServis_EDM::EmailDespatchResponse)
ArchiveDespatchRequest::ArchiveDespatchRequest() = default;
ArchiveDespatchRequest::~ArchiveDespatchRequest() = default;
EDM_DEF(ArchiveDespatchRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&ArchiveDespatchRequest::ARCHIVE, "ARCHIVE", 0))
EDM_DEF(ArchiveDespatchRequest2, ::EIrsaliyeServis_EDM::ArchiveDespatchRequest)
ArchiveDespatchResponse::ArchiveDespatchResponse() = default;
ArchiveDespatchResponse::~ArchiveDespatchResponse() = default;
EDM_DEF(ArchiveDespatchResponse, ::soap::Remotable,
    ::soap::m(&ArchiveDespatchResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(ArchiveDespatchResponse2, ::EIrsaliyeServis_EDM::ArchiveDespatchResponse)
EDM_DEF(CheckCounterRequest, ::EIrsaliyeServis_EDM::REQUEST)
EDM_DEF(CheckCounterRequest2, ::EIrsaliyeServis_EDM::CheckCounterRequest)
EDM_DEF(CheckCounterResponse, ::soap::Remotable,
    ::soap::m(&CheckCounterResponse::COUNTER_LEFT, "COUNTER_LEFT", ::soap::Required))
EDM_DEF(CheckCounterResponse2, ::EIrsaliyeServis_EDM::CheckCounterResponse)
GetDespatchResponseRequest::GetDespatchResponseRequest() = default;
GetDespatchResponseRequest::~GetDespatchResponseRequest() = default;
EDM_DEF(GetDespatchResponseRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&GetDespatchResponseRequest::DESPATCHRESPONSE_SEARCH_KEY, "DESPATCHRESPONSE_SEARCH_KEY", 0),
    ::soap::m(&GetDespatchResponseRequest::HEADER_ONLY, "HEADER_ONLY", 0),
    ::soap::m(&GetDespatchResponseRequest::DESPATCHRESPONSE_CONTENT_TYPE, "DESPATCHRESPONSE_CONTENT_TYPE", ::soap::Required))
EDM_DEF(GetDespatchResponseRequest2, ::EIrsaliyeServis_EDM::GetDespatchResponseRequest)
GetDespatchResponseResponse::GetDespatchResponseResponse() = default;
GetDespatchResponseResponse::~GetDespatchResponseResponse() = default;
EDM_DEF(GetDespatchResponseResponse, ::soap::Remotable,
    ::soap::m(&GetDespatchResponseResponse::DESPATCHRESPONSE, "DESPATCHRESPONSE", ::soap::Repeated))
MarkDespatchResponseRequest::MarkDespatchResponseRequest() = default;
MarkDespatchResponseRequest::~MarkDespatchResponseRequest() = default;
EDM_DEF(MarkDespatchResponseRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&MarkDespatchResponseRequest::MARK, "MARK", 0))
EDM_DEF(MarkDespatchResponseRequest2, ::EIrsaliyeServis_EDM::MarkDespatchResponseRequest)
MarkDespatchResponseResponse::MarkDespatchResponseResponse() = default;
MarkDespatchResponseResponse::~MarkDespatchResponseResponse() = default;
EDM_DEF(MarkDespatchResponseResponse, ::soap::Remotable,
    ::soap::m(&MarkDespatchResponseResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(MarkDespatchResponseResponse2, ::EIrsaliyeServis_EDM::MarkDespatchResponseResponse)
GetDespatchSerialRequest::GetDespatchSerialRequest() = default;
GetDespatchSerialRequest::~GetDespatchSerialRequest() = default;
EDM_DEF(GetDespatchSerialRequest, ::EIrsaliyeServis_EDM::REQUEST,
    ::soap::m(&GetDespatchSerialRequest::DESPATCHSERIAL_SEARCH_KEY, "DESPATCHSERIAL_SEARCH_KEY", 0))
EDM_DEF(GetDespatchSerialRequest2, ::EIrsaliyeServis_EDM::GetDespatchSerialRequest)
GetDespatchSerialResponse::GetDespatchSerialResponse() = default;
GetDespatchSerialResponse::~GetDespatchSerialResponse() = default;
EDM_DEF(GetDespatchSerialResponse, ::soap::Remotable,
    ::soap::m(&GetDespatchSerialResponse::Items, "Items", ::soap::Wrapped, "Items"))
EDM_DEF(GetDespatchSerialResponse2, ::EIrsaliyeServis_EDM::GetDespatchSerialResponse)

std::unique_ptr<::EIrsaliyeServis_EDM::LoginResponse2> EIrsaliyeEDMPort::Login(const ::EIrsaliyeServis_EDM::LoginRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LoginResponse2>(QStringLiteral("Login"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::LogoutResponse2> EIrsaliyeEDMPort::Logout(const ::EIrsaliyeServis_EDM::LogoutRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LogoutResponse2>(QStringLiteral("Logout"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::LoadDespatchResponse2> EIrsaliyeEDMPort::LoadDespatch(const ::EIrsaliyeServis_EDM::LoadDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LoadDespatchResponse2>(QStringLiteral("LoadDespatch"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::LoadDespatchModelResponse2> EIrsaliyeEDMPort::LoadDespatchModel(const ::EIrsaliyeServis_EDM::LoadDespatchModelRequest& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LoadDespatchModelResponse2>(QStringLiteral("LoadDespatchModel"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::SendDespatchResponse2> EIrsaliyeEDMPort::SendDespatch(const ::EIrsaliyeServis_EDM::SendDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::SendDespatchResponse2>(QStringLiteral("SendDespatch"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::LoadInvoiceResponse> EIrsaliyeEDMPort::SendDespatchModel(const ::EIrsaliyeServis_EDM::SendDespatchModelRequest& Request) { return Rio_.call<::EIrsaliyeServis_EDM::LoadInvoiceResponse>(QStringLiteral("SendDespatchModel"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchResponse> EIrsaliyeEDMPort::GetDespatch(const ::EIrsaliyeServis_EDM::GetDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetDespatchResponse>(QStringLiteral("GetDespatch"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::MarkDespatchResponse2> EIrsaliyeEDMPort::MarkDespatch(const ::EIrsaliyeServis_EDM::MarkDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::MarkDespatchResponse2>(QStringLiteral("MarkDespatch"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::GetUserListResponse2> EIrsaliyeEDMPort::GetUserList(const ::EIrsaliyeServis_EDM::GetUserListRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetUserListResponse2>(QStringLiteral("GetUserList"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::GetUserListBinaryResponse2> EIrsaliyeEDMPort::GetUserListBinary(const ::EIrsaliyeServis_EDM::GetUserListBinaryRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetUserListBinaryResponse2>(QStringLiteral("GetUserListBinary"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::CheckUserResponse> EIrsaliyeEDMPort::CheckUser(const ::EIrsaliyeServis_EDM::CheckUserRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::CheckUserResponse>(QStringLiteral("CheckUser"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchStatusResponse2> EIrsaliyeEDMPort::GetDespatchStatus(const ::EIrsaliyeServis_EDM::GetDespatchStatusRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetDespatchStatusResponse2>(QStringLiteral("GetDespatchStatus"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::PrepareDespatchResponseResponse> EIrsaliyeEDMPort::PrepareDespatchResponse(const ::EIrsaliyeServis_EDM::PrepareDespatchResponseRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::PrepareDespatchResponseResponse>(QStringLiteral("PrepareDespatchResponse"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::SendDespatchResponseResponse2> EIrsaliyeEDMPort::SendDespatchUblResponse(const ::EIrsaliyeServis_EDM::SendDespatchResponseRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::SendDespatchResponseResponse2>(QStringLiteral("SendDespatchUblResponse"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignResponse2> EIrsaliyeEDMPort::SendDespatchResponseWithServerSign(const ::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignResponse2>(QStringLiteral("SendDespatchResponseWithServerSign"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::CancelDespatchResponse2> EIrsaliyeEDMPort::CancelDespatch(const ::EIrsaliyeServis_EDM::CancelDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::CancelDespatchResponse2>(QStringLiteral("CancelDespatch"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::GetSessionInfoResponse2> EIrsaliyeEDMPort::GetSessionInfo(const ::EIrsaliyeServis_EDM::GetSessionInfoRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetSessionInfoResponse2>(QStringLiteral("GetSessionInfo"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::EmailDespatchResponse2> EIrsaliyeEDMPort::EmailDespatch(const ::EIrsaliyeServis_EDM::EmailDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::EmailDespatchResponse2>(QStringLiteral("EmailDespatch"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::ArchiveDespatchResponse2> EIrsaliyeEDMPort::ArchiveDespatch(const ::EIrsaliyeServis_EDM::ArchiveDespatchRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::ArchiveDespatchResponse2>(QStringLiteral("ArchiveDespatch"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::CheckCounterResponse2> EIrsaliyeEDMPort::CheckCounter(const ::EIrsaliyeServis_EDM::CheckCounterRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::CheckCounterResponse2>(QStringLiteral("CheckCounter"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchResponseResponse> EIrsaliyeEDMPort::GetDespatchResponse(const ::EIrsaliyeServis_EDM::GetDespatchResponseRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetDespatchResponseResponse>(QStringLiteral("GetDespatchResponse"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::MarkDespatchResponseResponse2> EIrsaliyeEDMPort::MarkDespatchResponse(const ::EIrsaliyeServis_EDM::MarkDespatchResponseRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::MarkDespatchResponseResponse2>(QStringLiteral("MarkDespatchResponse"), Request); }
std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchSerialResponse2> EIrsaliyeEDMPort::GetDespatchSerial(const ::EIrsaliyeServis_EDM::GetDespatchSerialRequest2& Request) { return Rio_.call<::EIrsaliyeServis_EDM::GetDespatchSerialResponse2>(QStringLiteral("GetDespatchSerial"), Request); }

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
    {&APPRESPONSE::staticType(), "Mesaj", "APPRESPONSE", false, false, false},
    {&AmountType::staticType(), "udt2", "AmountType", false, false, false},
    {&GIBUSER::staticType(), "Mesaj", "GIBUSER", false, false, false},
    {&Items::staticType(), "Mesaj", "Items", false, false, false},
    {&USER::staticType(), "Mesaj", "USER", false, false, false},
    {&DESPATCH::staticType(), "Mesaj", "DESPATCH", false, false, false},
    {&HEADER::staticType(), "Mesaj", "HEADER", false, false, false},
    {&DESPATCH_STATUS::staticType(), "Mesaj", "DESPATCH_STATUS", false, false, false},
    {&DESPATCHRESPONSE::staticType(), "Mesaj", "DESPATCHRESPONSE", false, false, false},
    {&HEADER2::staticType(), "Mesaj", "HEADER", false, false, false},
    {&DESPATCHUBLRESPONSE::staticType(), "Mesaj", "DESPATCHUBLRESPONSE", false, false, false},
    {&DESPATCHLINERESPONSE::staticType(), "Mesaj", "DESPATCHLINERESPONSE", false, false, false},
    {&DESPATCHRESPONSELINE::staticType(), "Mesaj", "DESPATCHRESPONSELINE", false, false, false},
    {&DESPATCH_SEARCH_KEY::staticType(), "Mesaj", "DESPATCH_SEARCH_KEY", false, false, false},
    {&DESPATCHRESPONSE_SEARCH_KEY::staticType(), "Mesaj", "DESPATCHRESPONSE_SEARCH_KEY", false, false, false},
    {&DESPATCHSERIAL_SEARCH_KEY::staticType(), "Mesaj", "DESPATCHSERIAL_SEARCH_KEY", false, false, false},
    {&DESPATCHNEWMODEL::staticType(), "Mesaj", "DESPATCHNEWMODEL", false, false, false},
    {&DESPATCHHEADER::staticType(), "Mesaj", "DESPATCHHEADER", false, false, false},
    {&CUSTOMERPARTY::staticType(), "Mesaj", "CUSTOMERPARTY", false, false, false},
    {&DRIVER::staticType(), "Mesaj", "DRIVER", false, false, false},
    {&DELIVERY::staticType(), "Mesaj", "DELIVERY", false, false, false},
    {&CARRIERPARTY::staticType(), "Mesaj", "CARRIERPARTY", false, false, false},
    {&DESPATCHLINE::staticType(), "Mesaj", "DESPATCHLINE", false, false, false},
    {&DESPATCHTOTAL::staticType(), "Mesaj", "DESPATCHTOTAL", false, false, false},
    {&DESPATCHMODEL::staticType(), "Mesaj", "DESPATCHMODEL", false, false, false},
    {&DESPATCHHEADER2::staticType(), "Mesaj", "DESPATCHHEADER", false, false, false},
    {&CUSTOMERPARTY2::staticType(), "Mesaj", "CUSTOMERPARTY", false, false, false},
    {&DRIVER2::staticType(), "Mesaj", "DRIVER", false, false, false},
    {&BUYERPARTY::staticType(), "Mesaj", "BUYERPARTY", false, false, false},
    {&DELIVERY2::staticType(), "Mesaj", "DELIVERY", false, false, false},
    {&SELLERPARTY::staticType(), "Mesaj", "SELLERPARTY", false, false, false},
    {&CARRIERPARTY2::staticType(), "Mesaj", "CARRIERPARTY", false, false, false},
    {&DESPATCHLINE2::staticType(), "Mesaj", "DESPATCHLINE", false, false, false},
    {&DESPATCHTOTAL2::staticType(), "Mesaj", "DESPATCHTOTAL", false, false, false},
    {&MARK::staticType(), "Mesaj", "MARK", false, false, false},
    {&MARK2::staticType(), "Mesaj", "MARK", false, false, false},
    {&ARCHIVE::staticType(), "Mesaj", "ARCHIVE", false, false, false},
    {&DESPATCHSERIALLIST::staticType(), "Mesaj", "DESPATCHSERIALLIST", false, false, false},
    {&Items2::staticType(), "Mesaj", "Items", false, false, false},
    {&LoginRequest::staticType(), "Mesaj", "LoginRequest", true, false, false},
    {&LoginRequest2::staticType(), "Mesaj", "LoginRequest", false, false, false},
    {&LoginResponse::staticType(), "Mesaj", "LoginResponse", true, false, false},
    {&LoginResponse2::staticType(), "Mesaj", "LoginResponse", false, false, false},
    {&LogoutRequest::staticType(), "Mesaj", "LogoutRequest", true, false, false},
    {&LogoutRequest2::staticType(), "Mesaj", "LogoutRequest", false, false, false},
    {&LogoutResponse::staticType(), "Mesaj", "LogoutResponse", true, false, false},
    {&LogoutResponse2::staticType(), "Mesaj", "LogoutResponse", false, false, false},
    {&LoadDespatchRequest::staticType(), "Mesaj", "LoadDespatchRequest", true, false, false},
    {&LoadDespatchRequest2::staticType(), "Mesaj", "LoadDespatchRequest", false, false, false},
    {&LoadDespatchResponse::staticType(), "Mesaj", "LoadDespatchResponse", true, false, false},
    {&LoadDespatchResponse2::staticType(), "Mesaj", "LoadDespatchResponse", false, false, false},
    {&LoadDespatchRequestModel::staticType(), "Mesaj", "LoadDespatchRequestModel", true, false, false},
    {&LoadDespatchModelRequest::staticType(), "Mesaj", "LoadDespatchModelRequest", false, false, false},
    {&LoadDespatchModelResponse::staticType(), "Mesaj", "LoadDespatchModelResponse", true, false, false},
    {&LoadDespatchModelResponse2::staticType(), "Mesaj", "LoadDespatchModelResponse", false, false, false},
    {&SendDespatchRequest::staticType(), "Mesaj", "SendDespatchRequest", true, false, false},
    {&SendDespatchRequest2::staticType(), "Mesaj", "SendDespatchRequest", false, false, false},
    {&SendDespatchResponse::staticType(), "Mesaj", "SendDespatchResponse", true, false, false},
    {&SendDespatchResponse2::staticType(), "Mesaj", "SendDespatchResponse", false, false, false},
    {&SendDespatchRequestModel::staticType(), "Mesaj", "SendDespatchRequestModel", true, false, false},
    {&SendDespatchModelRequest::staticType(), "Mesaj", "SendDespatchModelRequest", false, false, false},
    {&SendDespatchModelResponse::staticType(), "Mesaj", "SendDespatchModelResponse", true, false, false},
    {&LoadInvoiceResponse::staticType(), "Mesaj", "LoadInvoiceResponse", false, false, false},
    {&GetDespatchRequest::staticType(), "Mesaj", "GetDespatchRequest", true, false, false},
    {&GetDespatchRequest2::staticType(), "Mesaj", "GetDespatchRequest", false, false, false},
    {&MarkDespatchRequest::staticType(), "Mesaj", "MarkDespatchRequest", true, false, false},
    {&MarkDespatchRequest2::staticType(), "Mesaj", "MarkDespatchRequest", false, false, false},
    {&MarkDespatchResponse::staticType(), "Mesaj", "MarkDespatchResponse", true, false, false},
    {&MarkDespatchResponse2::staticType(), "Mesaj", "MarkDespatchResponse", false, false, false},
    {&GetUserListRequest::staticType(), "Mesaj", "GetUserListRequest", true, false, false},
    {&GetUserListRequest2::staticType(), "Mesaj", "GetUserListRequest", false, false, false},
    {&GetUserListResponse::staticType(), "Mesaj", "GetUserListResponse", true, false, false},
    {&GetUserListResponse2::staticType(), "Mesaj", "GetUserListResponse", false, false, false},
    {&GetUserListBinaryRequest::staticType(), "Mesaj", "GetUserListBinaryRequest", true, false, false},
    {&GetUserListBinaryRequest2::staticType(), "Mesaj", "GetUserListBinaryRequest", false, false, false},
    {&GetUserListBinaryResponse::staticType(), "Mesaj", "GetUserListBinaryResponse", true, false, false},
    {&GetUserListBinaryResponse2::staticType(), "Mesaj", "GetUserListBinaryResponse", false, false, false},
    {&CheckUserRequest::staticType(), "Mesaj", "CheckUserRequest", true, false, false},
    {&CheckUserRequest2::staticType(), "Mesaj", "CheckUserRequest", false, false, false},
    {&GetDespatchStatusRequest::staticType(), "Mesaj", "GetDespatchStatusRequest", true, false, false},
    {&GetDespatchStatusRequest2::staticType(), "Mesaj", "GetDespatchStatusRequest", false, false, false},
    {&GetDespatchStatusResponse::staticType(), "Mesaj", "GetDespatchStatusResponse", true, false, false},
    {&GetDespatchStatusResponse2::staticType(), "Mesaj", "GetDespatchStatusResponse", false, false, false},
    {&PrepareDespatchResponseRequest::staticType(), "Mesaj", "PrepareDespatchResponseRequest", true, false, false},
    {&PrepareDespatchResponseRequest2::staticType(), "Mesaj", "PrepareDespatchResponseRequest", false, false, false},
    {&SendDespatchResponseRequest::staticType(), "Mesaj", "SendDespatchResponseRequest", true, false, false},
    {&SendDespatchResponseRequest2::staticType(), "Mesaj", "SendDespatchResponseRequest", false, false, false},
    {&SendDespatchResponseResponse::staticType(), "Mesaj", "SendDespatchResponseResponse", true, false, false},
    {&SendDespatchResponseResponse2::staticType(), "Mesaj", "SendDespatchResponseResponse", false, false, false},
    {&SendDespatchResponseWithServerSignRequest::staticType(), "Mesaj", "SendDespatchResponseWithServerSignRequest", true, false, false},
    {&SendDespatchResponseWithServerSignRequest2::staticType(), "Mesaj", "SendDespatchResponseWithServerSignRequest", false, false, false},
    {&SendDespatchResponseWithServerSignResponse::staticType(), "Mesaj", "SendDespatchResponseWithServerSignResponse", true, false, false},
    {&SendDespatchResponseWithServerSignResponse2::staticType(), "Mesaj", "SendDespatchResponseWithServerSignResponse", false, false, false},
    {&CancelDespatchRequest::staticType(), "Mesaj", "CancelDespatchRequest", true, false, false},
    {&CancelDespatchRequest2::staticType(), "Mesaj", "CancelDespatchRequest", false, false, false},
    {&CancelDespatchResponse::staticType(), "Mesaj", "CancelDespatchResponse", true, false, false},
    {&CancelDespatchResponse2::staticType(), "Mesaj", "CancelDespatchResponse", false, false, false},
    {&GetSessionInfoRequest::staticType(), "Mesaj", "GetSessionInfoRequest", true, false, false},
    {&GetSessionInfoRequest2::staticType(), "Mesaj", "GetSessionInfoRequest", false, false, false},
    {&GetSessionInfoResponse::staticType(), "Mesaj", "GetSessionInfoResponse", true, false, false},
    {&GetSessionInfoResponse2::staticType(), "Mesaj", "GetSessionInfoResponse", false, false, false},
    {&EmailDespatchRequest::staticType(), "Mesaj", "EmailDespatchRequest", true, false, false},
    {&EmailDespatchRequest2::staticType(), "Mesaj", "EmailDespatchRequest", false, false, false},
    {&EmailDespatchResponse::staticType(), "Mesaj", "EmailDespatchResponse", true, false, false},
    {&EmailDespatchResponse2::staticType(), "Mesaj", "EmailDespatchResponse", false, false, false},
    {&ArchiveDespatchRequest::staticType(), "Mesaj", "ArchiveDespatchRequest", true, false, false},
    {&ArchiveDespatchRequest2::staticType(), "Mesaj", "ArchiveDespatchRequest", false, false, false},
    {&ArchiveDespatchResponse::staticType(), "Mesaj", "ArchiveDespatchResponse", true, false, false},
    {&ArchiveDespatchResponse2::staticType(), "Mesaj", "ArchiveDespatchResponse", false, false, false},
    {&CheckCounterRequest::staticType(), "Mesaj", "CheckCounterRequest", true, false, false},
    {&CheckCounterRequest2::staticType(), "Mesaj", "CheckCounterRequest", false, false, false},
    {&CheckCounterResponse::staticType(), "Mesaj", "CheckCounterResponse", true, false, false},
    {&CheckCounterResponse2::staticType(), "Mesaj", "CheckCounterResponse", false, false, false},
    {&GetDespatchResponseRequest::staticType(), "Mesaj", "GetDespatchResponseRequest", true, false, false},
    {&GetDespatchResponseRequest2::staticType(), "Mesaj", "GetDespatchResponseRequest", false, false, false},
    {&MarkDespatchResponseRequest::staticType(), "Mesaj", "MarkDespatchResponseRequest", true, false, false},
    {&MarkDespatchResponseRequest2::staticType(), "Mesaj", "MarkDespatchResponseRequest", false, false, false},
    {&MarkDespatchResponseResponse::staticType(), "Mesaj", "MarkDespatchResponseResponse", true, false, false},
    {&MarkDespatchResponseResponse2::staticType(), "Mesaj", "MarkDespatchResponseResponse", false, false, false},
    {&GetDespatchSerialRequest::staticType(), "Mesaj", "GetDespatchSerialRequest", true, false, false},
    {&GetDespatchSerialRequest2::staticType(), "Mesaj", "GetDespatchSerialRequest", false, false, false},
    {&GetDespatchSerialResponse::staticType(), "Mesaj", "GetDespatchSerialResponse", true, false, false},
    {&GetDespatchSerialResponse2::staticType(), "Mesaj", "GetDespatchSerialResponse", false, false, false},
};
const NameRow kMemberNames[] = {
    {&ATTRIBUTESTYPE::staticType(), "NAME_", "NAME"},
    {&CUSTOMERPARTY::staticType(), "NAME_", "NAME"},
    {&CARRIERPARTY::staticType(), "NAME_", "NAME"},
    {&DESPATCHLINE::staticType(), "NAME_", "NAME"},
    {&CUSTOMERPARTY2::staticType(), "NAME_", "NAME"},
    {&BUYERPARTY::staticType(), "NAME_", "NAME"},
    {&SELLERPARTY::staticType(), "NAME_", "NAME"},
    {&CARRIERPARTY2::staticType(), "NAME_", "NAME"},
    {&DESPATCHLINE2::staticType(), "NAME_", "NAME"},
    {&HEADER::staticType(), "TO_", "TO"},
    {&HEADER2::staticType(), "TO_", "TO"},
    {&DESPATCH_SEARCH_KEY::staticType(), "TO_", "TO"},
    {&DESPATCHRESPONSE_SEARCH_KEY::staticType(), "TO_", "TO"},
    {&GIBUSER::staticType(), "UNIT_", "UNIT"},
    {&GetUserListRequest::staticType(), "UNIT_", "UNIT"},
    {&GetUserListBinaryRequest::staticType(), "UNIT_", "UNIT"},
    {&GIBUSER::staticType(), "TYPE_", "TYPE"},
    {&GetUserListBinaryRequest::staticType(), "TYPE_", "TYPE"},
    {&USERCONTENT::staticType(), "TYPE_", "TYPE"},
};
const ArrayRow kArrays[] = {
    {"ArrayOfDESPATCH", &DESPATCH::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfDESPATCH", true},
    {"ArrayOfDESPATCHRESPONSE", &DESPATCHRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfDESPATCHRESPONSE", true},
    {"ArrayOfGIBUSER", &USER::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfGIBUSER", true},
    {"ArrayOfBase64Binary", &APPRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfBase64Binary", true},
    {"GetDespatchResponse", &DESPATCH::staticType(), ::soap::Type::Record, "Mesaj", "GetDespatchResponse", false},
    {"GetDespatchResponseResponse", &DESPATCHRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "GetDespatchResponseResponse", false},
    {"CheckUserResponse", &USER::staticType(), ::soap::Type::Record, "Mesaj", "CheckUserResponse", false},
    {"PrepareDespatchResponseResponse", &APPRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "PrepareDespatchResponseResponse", false},
    {"GetUserListResponseX", &Items::staticType(), ::soap::Type::Record, "Mesaj", "GetUserListResponseX", false},
    {"GetDespatchSerialResponseX", &Items2::staticType(), ::soap::Type::Record, "Mesaj", "GetDespatchSerialResponseX", false},
    {"Array_Of_DESPATCHLINE", &DESPATCHLINE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHLINE", false},
    {"Array_Of_DESPATCHLINE2", &DESPATCHLINE2::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHLINE", false},
    {"Array_Of_DESPATCHUBLRESPONSE", &DESPATCHUBLRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHUBLRESPONSE", false},
    {"Array_Of_DESPATCHLINERESPONSE", &DESPATCHLINERESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHLINERESPONSE", false},
    {"Array_Of_DESPATCHRESPONSELINE", &DESPATCHRESPONSELINE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DESPATCHRESPONSELINE", false},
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
    {"Login", "LoginRequest", &LoginRequest2::staticType(), &LoginResponse2::staticType()},
    {"Logout", "LogoutRequest", &LogoutRequest2::staticType(), &LogoutResponse2::staticType()},
    {"LoadDespatch", "LoadDespatchRequest", &LoadDespatchRequest2::staticType(), &LoadDespatchResponse2::staticType()},
    {"LoadDespatchModel", "LoadDespatchModelRequest", &LoadDespatchModelRequest::staticType(), &LoadDespatchModelResponse2::staticType()},
    {"SendDespatch", "SendDespatchRequest", &SendDespatchRequest2::staticType(), &SendDespatchResponse2::staticType()},
    {"SendDespatchModel", "SendDespatchRequestModel", &SendDespatchModelRequest::staticType(), &LoadInvoiceResponse::staticType()},
    {"GetDespatch", "GetDespatchRequest", &GetDespatchRequest2::staticType(), &GetDespatchResponse::staticType()},
    {"MarkDespatch", "MarkDespatchRequest", &MarkDespatchRequest2::staticType(), &MarkDespatchResponse2::staticType()},
    {"GetUserList", "GetUserListRequest", &GetUserListRequest2::staticType(), &GetUserListResponse2::staticType()},
    {"GetUserListBinary", "GetUserListBinaryRequest", &GetUserListBinaryRequest2::staticType(), &GetUserListBinaryResponse2::staticType()},
    {"CheckUser", "CheckUserRequest", &CheckUserRequest2::staticType(), &CheckUserResponse::staticType()},
    {"GetDespatchStatus", "GetDespatchStatusRequest", &GetDespatchStatusRequest2::staticType(), &GetDespatchStatusResponse2::staticType()},
    {"PrepareDespatchResponse", "PrepareDespatchResponseRequest", &PrepareDespatchResponseRequest2::staticType(), &PrepareDespatchResponseResponse::staticType()},
    {"SendDespatchUblResponse", "SendDespatchUblResponseRequest", &SendDespatchResponseRequest2::staticType(), &SendDespatchResponseResponse2::staticType()},
    {"SendDespatchResponseWithServerSign", "SendDespatchResponseWithServerSignRequest", &SendDespatchResponseWithServerSignRequest2::staticType(), &SendDespatchResponseWithServerSignResponse2::staticType()},
    {"CancelDespatch", "CancelDespatchRequest", &CancelDespatchRequest2::staticType(), &CancelDespatchResponse2::staticType()},
    {"GetSessionInfo", "GetSessionInfoRequest", &GetSessionInfoRequest2::staticType(), &GetSessionInfoResponse2::staticType()},
    {"EmailDespatch", "EmailDespatchRequest", &EmailDespatchRequest2::staticType(), &EmailDespatchResponse2::staticType()},
    {"ArchiveDespatch", "ArchiveDespatchRequest", &ArchiveDespatchRequest2::staticType(), &ArchiveDespatchResponse2::staticType()},
    {"CheckCounter", "CheckCounterRequest", &CheckCounterRequest2::staticType(), &CheckCounterResponse2::staticType()},
    {"GetDespatchResponse", "GetDespatchResponseRequest", &GetDespatchResponseRequest2::staticType(), &GetDespatchResponseResponse::staticType()},
    {"MarkDespatchResponse", "MarkDespatchResponseRequest", &MarkDespatchResponseRequest2::staticType(), &MarkDespatchResponseResponse2::staticType()},
    {"GetDespatchSerial", "GetDespatchSerialRequest", &GetDespatchSerialRequest2::staticType(), &GetDespatchSerialResponse2::staticType()},
};

void registerEnums(::soap::Registry& reg) {
    reg.registerEnum<USERTYPE>(QStringLiteral("USERTYPE"), {"USER", "ARCHIVE", "EARCHIVE"});
    reg.registerEnum<SIGNTYPE>(QStringLiteral("SIGNTYPE"), {"HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR"});
    reg.registerEnum<USERCONTENTTYPE>(QStringLiteral("USERCONTENTTYPE"), {"PROCESSUSER", "CANCELUSER"});
    reg.registerEnum<DataOperation>(QStringLiteral("DataOperation"), {"Added", "Updated", "Deleted", "Undeleted", "Cancel", "Objection", "Fail", "EMailFail", "AlreadyExist", "NotFound", "Workaround", "NoUserRight", "Completed", "NoDataSpecified", "ResponsedAlready", "AcceptedAlready", "AcceptedSinceTimeout", "RejectedAlready", "ResponseTimeOut", "StatusError", "AlreadyCancelled", "AlreadyArchived", "CertificateNotFound", "ReturnedAlready", "CloseWindowOnly", "NoDatatoDelaer"});
    reg.registerEnum<DESPATCH_CONTENT_TYPE>(QStringLiteral("DESPATCH_CONTENT_TYPE"), {"XML", "PDF", "HTML", "ALL"});
    reg.registerEnum<TYPE_>(QStringLiteral("TYPE"), {"ZIP", "XML"});
    reg.registerEnum<CurrencyCodeContentType>(QStringLiteral("CurrencyCodeContentType"), {"AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZM", "BAM", "BBD", "BDT", "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYR", "BZD", "CAD", "CDF", "CHF", "CLP", "CNY", "COP", "CRC", "CUP", "CVE", "CYP", "CZK", "DJF", "DKK", "DOP", "DZD", "EEK", "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHC", "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD", "MDL", "MGF", "MKD", "MMK", "MNT", "MOP", "MRO", "MTL", "MUR", "MVR", "MWK", "MXN", "MYR", "MZM", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "ROL", "RUB", "RWF", "SAR", "SBD", "SCR", "SDD", "SEK", "SGD", "SHP", "SIT", "SKK", "SLL", "SOS", "SRG", "STD", "SVC", "SYP", "SZL", "THB", "TJS", "TMM", "TND", "TOP", "TRL", "TRY_", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "USS", "UYU", "UZS", "VEB", "VND", "VUV", "WST", "XAF", "XAG", "XAU", "XCD", "XDR", "XOF", "XPD", "XPF", "XPT", "YER", "YUM", "ZAR", "ZMK", "ZWD"});
}

} // namespace

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        ::soap::Registry& reg = ::soap::Registry::instance();
        edmkayit::RegisterNamespaces(reg);
        ::soap::Port p;
        p.name = QStringLiteral("EIrsaliyeEDMPort");
        p.nsRole = edmkayit::Role("Mesaj");
        p.actionPattern = QStringLiteral("");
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

} // namespace EIrsaliyeServis_EDM
