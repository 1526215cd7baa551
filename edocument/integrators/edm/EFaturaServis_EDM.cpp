/*
 * Describes the messages of the EDM service to the SOAP layer and offers each operation as a
 * method. The class tables give a class its base, its members and marks such as Required, Repeated
 * or attribute; the port methods pass a request to the client under the operation's name and
 * return the response object. Register puts the operations, enumerations, class names, renamed
 * members and arrays into the shared registry, once per process. GetEFaturaEDMPort registers
 * first, then settles address and client and returns the port, so callers begin there.
 */
#include "edocument/integrators/edm/EFaturaServis_EDM.h"

#include "edocument/integrators/common/ZtEGenelU.h"

namespace EFaturaServis_EDM {

REQUEST::REQUEST() = default;
// Defaulted here and not inside the class, so that the classes of the members are complete at this
// point. A unique_ptr to a class that is merely forward-declared could not be destroyed from a
// header. The same pair stands before many classes below; keep it when a class gains such a
// member.
REQUEST::~REQUEST() = default;
// Root of most requests: a class that names REQUEST as its base gets REQUEST_HEADER without
// listing it again. The member is not marked Required, so nothing in the table forces a header and
// the caller has to fill it. MaliMusavirListRequest, orderService, updateService, PostEventRequest
// and getAppRespRequestType start from Remotable and have no such header.
EDM_DEF(REQUEST, ::soap::Remotable,
    ::soap::m(&REQUEST::REQUEST_HEADER, "REQUEST_HEADER", 0))
REQUEST_HEADERType::REQUEST_HEADERType() = default;
REQUEST_HEADERType::~REQUEST_HEADERType() = default;
// SESSION_ID carries the id that LoginResponse returns, which ties a request to its login. No
// member is Required, and ATTRIBUTES may occur several times. In CHANGE_INFOType below, the three
// members beginning with C are Required and the three beginning with U are not. RequestFault and
// REQUEST_ERRORType list the same seven members, but RequestFault alone is registered as a fault,
// so that is the class to expect when an operation fails.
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
INVOICE::INVOICE() = default;
INVOICE::~INVOICE() = default;
// TRXID, UUID and ID travel as attributes of the element and the rest as child elements; TRXID
// alone is Required, so it is present even when the caller has no value of his own for it.
// Requests and responses share this class. INVOICE_STATUS2 adds the status members to it and
// INVOICE_STATUS adds none, yet kClasses gives both the XML name INVOICE_STATUS, so the C++ name
// decides which members are available.
EDM_DEF(INVOICE, ::soap::Remotable,
    ::soap::m(&INVOICE::TRXID, "TRXID", ::soap::Required).attribute(),
    ::soap::m(&INVOICE::UUID, "UUID", 0).attribute(),
    ::soap::m(&INVOICE::ID, "ID", 0).attribute(),
    ::soap::m(&INVOICE::HEADER, "HEADER", 0),
    ::soap::m(&INVOICE::CONTENT, "CONTENT", 0),
    ::soap::m(&INVOICE::INVOICELINE, "INVOICELINE", ::soap::Repeated))
EDM_DEF(INVOICE_STATUS2, ::EFaturaServis_EDM::INVOICE,
    ::soap::m(&INVOICE_STATUS2::STATUS, "STATUS", 0),
    ::soap::m(&INVOICE_STATUS2::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0),
    ::soap::m(&INVOICE_STATUS2::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0),
    ::soap::m(&INVOICE_STATUS2::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0),
    ::soap::m(&INVOICE_STATUS2::RESPONSE_CODE, "RESPONSE_CODE", 0),
    ::soap::m(&INVOICE_STATUS2::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION", 0),
    ::soap::m(&INVOICE_STATUS2::CDATE, "CDATE", 0),
    ::soap::m(&INVOICE_STATUS2::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0),
    ::soap::m(&INVOICE_STATUS2::EARCHIVE_REPORT_STATUS, "EARCHIVE_REPORT_STATUS", 0),
    ::soap::m(&INVOICE_STATUS2::EARCHIVE_CANCEL_REPORT_STATUS, "EARCHIVE_CANCEL_REPORT_STATUS", 0),
    ::soap::m(&INVOICE_STATUS2::EARCHIVE_REPORT_STATUS_DESC, "EARCHIVE_REPORT_STATUS_DESC", 0),
    ::soap::m(&INVOICE_STATUS2::EARCHIVE_CANCEL_REPORT_STATUS_DESC, "EARCHIVE_CANCEL_REPORT_STATUS_DESC", 0),
    ::soap::m(&INVOICE_STATUS2::DIRECTION, "DIRECTION", 0))
EDM_DEF(INVOICE_STATUS, ::EFaturaServis_EDM::INVOICE)
INVOICELINE2::INVOICELINE2() = default;
INVOICELINE2::~INVOICELINE2() = default;
// Has the same fourteen members in the same order as InvoiceLineType further down, but is a
// separate class with its own row in kClasses; a member added to one is not added to the other.
// Its XML name is INVOICELINE, which it shares with the short class INVOICELINE of the invoice
// model. Mind the array names: Array_Of_INVOICELINE holds this class and Array_Of_INVOICELINE2
// holds the short one.
EDM_DEF(INVOICELINE2, ::soap::Remotable,
    ::soap::m(&INVOICELINE2::ID, "ID", 0),
    ::soap::m(&INVOICELINE2::Note, "Note", ::soap::Repeated),
    ::soap::m(&INVOICELINE2::InvoicedQuantity, "InvoicedQuantity", 0),
    ::soap::m(&INVOICELINE2::LineExtensionAmount, "LineExtensionAmount", 0),
    ::soap::m(&INVOICELINE2::OrderLineReference, "OrderLineReference", ::soap::Repeated),
    ::soap::m(&INVOICELINE2::DespatchLineReference, "DespatchLineReference", ::soap::Repeated),
    ::soap::m(&INVOICELINE2::ReceiptLineReference, "ReceiptLineReference", ::soap::Repeated),
    ::soap::m(&INVOICELINE2::Delivery, "Delivery", ::soap::Repeated),
    ::soap::m(&INVOICELINE2::AllowanceCharge, "AllowanceCharge", ::soap::Repeated),
    ::soap::m(&INVOICELINE2::TaxTotal, "TaxTotal", 0),
    ::soap::m(&INVOICELINE2::WithholdingTaxTotal, "WithholdingTaxTotal", ::soap::Repeated),
    ::soap::m(&INVOICELINE2::Item, "Item", 0),
    ::soap::m(&INVOICELINE2::Price, "Price", 0),
    ::soap::m(&INVOICELINE2::SubInvoiceLine, "SubInvoiceLine", ::soap::Repeated))
HEADER2::HEADER2() = default;
HEADER2::~HEADER2() = default;
// The header of an invoice, registered under the XML name HEADER; the class called HEADER belongs
// to envelopes. INTERNETSALES and EARCHIVE are Required, so both flags are part of the message
// even when false. The two report send dates are Required and Nillable, which in schema terms
// means that the element is present and an absent date is given as nil. TO_ gets its XML name TO
// from kMemberNames, and the two tax totals may repeat.
EDM_DEF(HEADER2, ::soap::Remotable,
    ::soap::m(&HEADER2::SENDER, "SENDER", 0),
    ::soap::m(&HEADER2::RECEIVER, "RECEIVER", 0),
    ::soap::m(&HEADER2::SUPPLIER, "SUPPLIER", 0),
    ::soap::m(&HEADER2::CUSTOMER, "CUSTOMER", 0),
    ::soap::m(&HEADER2::ISSUE_DATE, "ISSUE_DATE", 0),
    ::soap::m(&HEADER2::PAYABLE_AMOUNT, "PAYABLE_AMOUNT", 0),
    ::soap::m(&HEADER2::FROM, "FROM", 0),
    ::soap::m(&HEADER2::TO_, "TO_", 0),
    ::soap::m(&HEADER2::PROFILEID, "PROFILEID", 0),
    ::soap::m(&HEADER2::STATUS, "STATUS", 0),
    ::soap::m(&HEADER2::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0),
    ::soap::m(&HEADER2::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0),
    ::soap::m(&HEADER2::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0),
    ::soap::m(&HEADER2::RESPONSE_CODE, "RESPONSE_CODE", 0),
    ::soap::m(&HEADER2::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION", 0),
    ::soap::m(&HEADER2::FILENAME, "FILENAME", 0),
    ::soap::m(&HEADER2::HASH, "HASH", 0),
    ::soap::m(&HEADER2::CDATE, "CDATE", 0),
    ::soap::m(&HEADER2::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER", 0),
    ::soap::m(&HEADER2::INTERNETSALES, "INTERNETSALES", ::soap::Required),
    ::soap::m(&HEADER2::EARCHIVE, "EARCHIVE", ::soap::Required),
    ::soap::m(&HEADER2::INTERNETSALESDETAILS, "INTERNETSALESDETAILS", 0),
    ::soap::m(&HEADER2::INVOICESERIAL_REQUESTED, "INVOICESERIAL_REQUESTED", 0),
    ::soap::m(&HEADER2::EXPORT_GTB_REFNO, "EXPORT_GTB_REFNO", 0),
    ::soap::m(&HEADER2::EXPORT_GTB_GCB_TESCILNO, "EXPORT_GTB_GCB_TESCILNO", 0),
    ::soap::m(&HEADER2::EXPORT_GTB_FIILI_IHRACAT_TARIHI, "EXPORT_GTB_FIILI_IHRACAT_TARIHI", 0),
    ::soap::m(&HEADER2::INVOICE_TYPE, "INVOICE_TYPE", 0),
    ::soap::m(&HEADER2::INVOICE_SEND_TYPE, "INVOICE_SEND_TYPE", 0),
    ::soap::m(&HEADER2::EARCHIVE_REPORT_UUID, "EARCHIVE_REPORT_UUID", 0),
    ::soap::m(&HEADER2::EARCHIVE_REPORT_SENDDATE, "EARCHIVE_REPORT_SENDDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&HEADER2::EARCHIVE_REPORT_STATUS, "EARCHIVE_REPORT_STATUS", 0),
    ::soap::m(&HEADER2::EARCHIVE_REPORT_STATUSDESC, "EARCHIVE_REPORT_STATUSDESC", 0),
    ::soap::m(&HEADER2::CANCEL_EARCHIVE_REPORT_UUID, "CANCEL_EARCHIVE_REPORT_UUID", 0),
    ::soap::m(&HEADER2::CANCEL_EARCHIVE_REPORT_SENDDATE, "CANCEL_EARCHIVE_REPORT_SENDDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&HEADER2::CANCEL_EARCHIVE_REPORT_STATUSDESC, "CANCEL_EARCHIVE_REPORT_STATUSDESC", 0),
    ::soap::m(&HEADER2::CANCEL_EARCHIVE_REPORT_STATUS, "CANCEL_EARCHIVE_REPORT_STATUS", 0),
    ::soap::m(&HEADER2::ERP_REFERENCE, "ERP_REFERENCE", 0),
    ::soap::m(&HEADER2::DIRECTION, "DIRECTION", 0),
    ::soap::m(&HEADER2::ISACTIVE, "ISACTIVE", 0),
    ::soap::m(&HEADER2::MOBILE, "MOBILE", 0),
    ::soap::m(&HEADER2::MARKED, "MARKED", 0),
    ::soap::m(&HEADER2::TAX_TOTAL, "TAX_TOTAL", ::soap::Repeated),
    ::soap::m(&HEADER2::WITHHOLDING_TAX_TOTAL, "WITHHOLDING_TAX_TOTAL", ::soap::Repeated),
    ::soap::m(&HEADER2::ERP_STATUS, "ERP_STATUS", 0),
    ::soap::m(&HEADER2::REASON_MESSAGE, "REASON_MESSAGE", 0))
EDM_DEF(base64Binary, ::soap::Remotable,
    ::soap::m(&base64Binary::Text, "Text", 0).text(),
    ::soap::m(&base64Binary::contentType, "contentType", 0).attribute())
INTERNETSALESDETAILS::INTERNETSALESDETAILS() = default;
INTERNETSALESDETAILS::~INTERNETSALESDETAILS() = default;
// Each member is marked Qualified, unlike the members of the invoice header that holds this class,
// so these elements carry the namespace prefix. The mark continues through gonderiBilgileri,
// gonderiTasiyan, tuzelKisi and gercekKisi; a member added to this branch without it would differ
// from its neighbours in the message.
EDM_DEF(INTERNETSALESDETAILS, ::soap::Remotable,
    ::soap::m(&INTERNETSALESDETAILS::webAdresi, "webAdresi", ::soap::Qualified),
    ::soap::m(&INTERNETSALESDETAILS::odemeSekli, "odemeSekli", ::soap::Qualified),
    ::soap::m(&INTERNETSALESDETAILS::odemeAracisiAdi, "odemeAracisiAdi", ::soap::Qualified),
    ::soap::m(&INTERNETSALESDETAILS::odemeTarihi, "odemeTarihi", ::soap::Qualified),
    ::soap::m(&INTERNETSALESDETAILS::gonderiBilgileri, "gonderiBilgileri", ::soap::Qualified))
gonderiBilgileri::gonderiBilgileri() = default;
gonderiBilgileri::~gonderiBilgileri() = default;
// gonderimTarihi is the one Required member in this branch and is Nillable too, so a shipment
// without a date still has the element, marked as nil. gonderiTasiyan carries no Required mark and
// can be left out.
EDM_DEF(gonderiBilgileri, ::soap::Remotable,
    ::soap::m(&gonderiBilgileri::gonderimTarihi, "gonderimTarihi", ::soap::Required | ::soap::Nillable | ::soap::Qualified),
    ::soap::m(&gonderiBilgileri::gonderiTasiyan, "gonderiTasiyan", ::soap::Qualified))
gonderiTasiyan::gonderiTasiyan() = default;
gonderiTasiyan::~gonderiTasiyan() = default;
// Offers two members for the carrier: tuzelKisi with vkn and unvan, or gercekKisi with tckn and
// adiSoyadi. Neither is Required and the table does not express a choice between them, so setting
// one of the two is up to the caller. SENDER, RECEIVER, SENDER2 and RECEIVER2 below have the same
// two attributes, vkn and alias; the classes with a 2 are registered under the same XML names as
// those without.
EDM_DEF(gonderiTasiyan, ::soap::Remotable,
    ::soap::m(&gonderiTasiyan::tuzelKisi, "tuzelKisi", ::soap::Qualified),
    ::soap::m(&gonderiTasiyan::gercekKisi, "gercekKisi", ::soap::Qualified))
EDM_DEF(tuzelKisi, ::soap::Remotable,
    ::soap::m(&tuzelKisi::vkn, "vkn", ::soap::Qualified),
    ::soap::m(&tuzelKisi::unvan, "unvan", ::soap::Qualified))
EDM_DEF(gercekKisi, ::soap::Remotable,
    ::soap::m(&gercekKisi::tckn, "tckn", ::soap::Qualified),
    ::soap::m(&gercekKisi::adiSoyadi, "adiSoyadi", ::soap::Qualified))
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
INVOICE_SEARCH_KEY::INVOICE_SEARCH_KEY() = default;
INVOICE_SEARCH_KEY::~INVOICE_SEARCH_KEY() = default;
// None of the filters is Required, so the caller sets the ones he wants and leaves the others
// absent. Three separate date pairs exist, START_DATE with END_DATE, the pair beginning with CR_
// and the pair beginning with LASTPAYMENT_; filling one does not fill another. LIMIT and OFFSET
// are plain members like the rest and get no default value here. On the wire TO_ is called TO.
EDM_DEF(INVOICE_SEARCH_KEY, ::soap::Remotable,
    ::soap::m(&INVOICE_SEARCH_KEY::LIMIT, "LIMIT", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::ID, "ID", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::UUID, "UUID", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::FROM, "FROM", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::TO_, "TO_", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::START_DATE, "START_DATE", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::END_DATE, "END_DATE", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::DIRECTION, "DIRECTION", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::SENDER, "SENDER", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::RECEIVER, "RECEIVER", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::CR_START_DATE, "CR_START_DATE", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::CR_END_DATE, "CR_END_DATE", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::CONNECTORSTATUSDESCRIPTION, "CONNECTORSTATUSDESCRIPTION", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::ISARCHIVED, "ISARCHIVED", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::ERP_STATUS, "ERP_STATUS", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::PAYABLE_AMOUNT, "PAYABLE_AMOUNT", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::LASTPAYMENT_START_DATE, "LASTPAYMENT_START_DATE", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::LASTPAYMENT_END_DATE, "LASTPAYMENT_END_DATE", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::SUBSCRIBER, "SUBSCRIBER", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::ERP_REFERENCE, "ERP_REFERENCE", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::OFFSET, "OFFSET", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::ISOBJECTION, "ISOBJECTION", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::ISACTIVE, "ISACTIVE", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::DRAFTCHOICE, "DRAFTCHOICE", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::OZELALAN, "OZELALAN", 0),
    ::soap::m(&INVOICE_SEARCH_KEY::USERID, "USERID", 0))
MARK::MARK() = default;
MARK::~MARK() = default;
// The value attribute sits on the MARK element itself, so one value holds for the whole list of
// invoices in it; invoices that need different values need separate requests. MARK2 has the same
// shape for envelopes and shares the XML name MARK.
EDM_DEF(MARK, ::soap::Remotable,
    ::soap::m(&MARK::value, "value", 0).attribute(),
    ::soap::m(&MARK::INVOICE, "INVOICE", ::soap::Repeated))
ARCHIVE::ARCHIVE() = default;
ARCHIVE::~ARCHIVE() = default;
// Built like MARK: one value attribute over a Repeated list of invoices. Among the tables that
// follow, USER and Items add nothing to GIBUSER and exist for their own XML names. LoginRequest2
// begins the pattern used for most messages: the class without a number holds the members, the
// class with a 2 derives from it unchanged, and the port methods take the derived one.
EDM_DEF(ARCHIVE, ::soap::Remotable,
    ::soap::m(&ARCHIVE::value, "value", 0).attribute(),
    ::soap::m(&ARCHIVE::INVOICE, "INVOICE", ::soap::Repeated))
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
EDM_DEF(USER, ::EFaturaServis_EDM::GIBUSER)
EDM_DEF(Items, ::EFaturaServis_EDM::GIBUSER)
EDM_DEF(LoginRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&LoginRequest::USER_NAME, "USER_NAME", 0),
    ::soap::m(&LoginRequest::PASSWORD, "PASSWORD", 0),
    ::soap::m(&LoginRequest::SECRET_KEY, "SECRET_KEY", 0))
EDM_DEF(LoginRequest2, ::EFaturaServis_EDM::LoginRequest)
LoginResponse::LoginResponse() = default;
LoginResponse::~LoginResponse() = default;
// SESSION_ID is the result that matters: it has to be copied into REQUEST_HEADERType::SESSION_ID
// of the requests that follow. It is not marked Required, so a response can come back without one,
// and a caller should test it before treating the login as done.
EDM_DEF(LoginResponse, ::soap::Remotable,
    ::soap::m(&LoginResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&LoginResponse::SESSION_ID, "SESSION_ID", 0))
EDM_DEF(LoginResponse2, ::EFaturaServis_EDM::LoginResponse)
LoadInvoiceRequest::LoadInvoiceRequest() = default;
LoadInvoiceRequest::~LoadInvoiceRequest() = default;
// GENERATEINVOICEIDONLOAD is Required and therefore goes out in each load request, also when the
// caller never touched it; set it deliberately. SENDER and RECEIVER stand once beside the invoice
// list, so the invoices of one request share them.
EDM_DEF(LoadInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&LoadInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated),
    ::soap::m(&LoadInvoiceRequest::SENDER, "SENDER", 0),
    ::soap::m(&LoadInvoiceRequest::RECEIVER, "RECEIVER", 0),
    ::soap::m(&LoadInvoiceRequest::GENERATEINVOICEIDONLOAD, "GENERATEINVOICEIDONLOAD", ::soap::Required))
EDM_DEF(LoadInvoiceRequest2, ::EFaturaServis_EDM::LoadInvoiceRequest)
LoadInvoiceResponse::LoadInvoiceResponse() = default;
LoadInvoiceResponse::~LoadInvoiceResponse() = default;
// Gives back a list of invoices next to REQUEST_RETURN. Neither is Required: an answer may hold
// the return block without invoices, so look at the block before reading the list, and do not
// assume that the list is as long as the one that was sent.
EDM_DEF(LoadInvoiceResponse, ::soap::Remotable,
    ::soap::m(&LoadInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&LoadInvoiceResponse::INVOICE, "INVOICE", ::soap::Repeated))
EDM_DEF(LoadInvoiceResponse2, ::EFaturaServis_EDM::LoadInvoiceResponse)
SendInvoiceRequest::SendInvoiceRequest() = default;
SendInvoiceRequest::~SendInvoiceRequest() = default;
// Holds the same sender, receiver and invoice list as LoadInvoiceRequest but has no flag for
// creating the invoice number. The order differs too: here the two parties come before the
// invoices, there they come after. Keep the order of a table when editing it, since a schema
// sequence fixes the order of elements.
EDM_DEF(SendInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&SendInvoiceRequest::SENDER, "SENDER", 0),
    ::soap::m(&SendInvoiceRequest::RECEIVER, "RECEIVER", 0),
    ::soap::m(&SendInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated))
EDM_DEF(SendInvoiceRequest2, ::EFaturaServis_EDM::SendInvoiceRequest)
SendInvoiceResponse::SendInvoiceResponse() = default;
SendInvoiceResponse::~SendInvoiceResponse() = default;
// Same two members as LoadInvoiceResponse, declared again and not inherited, so a change to one
// response does not reach the other. The invoice list may be empty or absent while REQUEST_RETURN
// is present.
EDM_DEF(SendInvoiceResponse, ::soap::Remotable,
    ::soap::m(&SendInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&SendInvoiceResponse::INVOICE, "INVOICE", ::soap::Repeated))
EDM_DEF(SendInvoiceResponse2, ::EFaturaServis_EDM::SendInvoiceResponse)
GetInvoiceRequest::GetInvoiceRequest() = default;
GetInvoiceRequest::~GetInvoiceRequest() = default;
// INVOICE_CONTENT_TYPE is Required and takes one of the four registered names XML, PDF, HTML and
// ALL. HEADER_ONLY and GENERATE_ENTITY are optional. The filter itself is the nested
// INVOICE_SEARCH_KEY, whose member here has the same name as its class; that is why the class name
// has to be qualified where both are in scope.
EDM_DEF(GetInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetInvoiceRequest::INVOICE_SEARCH_KEY, "INVOICE_SEARCH_KEY", 0),
    ::soap::m(&GetInvoiceRequest::HEADER_ONLY, "HEADER_ONLY", 0),
    ::soap::m(&GetInvoiceRequest::INVOICE_CONTENT_TYPE, "INVOICE_CONTENT_TYPE", ::soap::Required),
    ::soap::m(&GetInvoiceRequest::GENERATE_ENTITY, "GENERATE_ENTITY", 0))
EDM_DEF(GetInvoiceRequest2, ::EFaturaServis_EDM::GetInvoiceRequest)
GetInvoiceResponse::GetInvoiceResponse() = default;
GetInvoiceResponse::~GetInvoiceResponse() = default;
// Contains nothing but the invoices and has no REQUEST_RETURN, so there is no return code to test:
// an empty list simply means that no invoice came back. There is no class with a 2 either; the
// port returns this one directly, and it is listed in kArrays and not in kClasses.
EDM_DEF(GetInvoiceResponse, ::soap::Remotable,
    ::soap::m(&GetInvoiceResponse::INVOICE, "INVOICE", ::soap::Repeated))
MarkInvoiceRequest::MarkInvoiceRequest() = default;
MarkInvoiceRequest::~MarkInvoiceRequest() = default;
// A thin envelope around MARK, which holds the value and the invoices. Without MARK the request is
// valid for this table but names no invoice, so the caller has to create the nested object before
// filling it.
EDM_DEF(MarkInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&MarkInvoiceRequest::MARK, "MARK", 0))
EDM_DEF(MarkInvoiceRequest2, ::EFaturaServis_EDM::MarkInvoiceRequest)
MarkInvoiceResponse::MarkInvoiceResponse() = default;
MarkInvoiceResponse::~MarkInvoiceResponse() = default;
// Reports the outcome in REQUEST_RETURN alone and does not list the invoices concerned.
// GetUserListRequest below filters by register and removal times; none of its members is Required,
// and its UNIT_ goes out as UNIT.
EDM_DEF(MarkInvoiceResponse, ::soap::Remotable,
    ::soap::m(&MarkInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(MarkInvoiceResponse2, ::EFaturaServis_EDM::MarkInvoiceResponse)
EDM_DEF(GetUserListRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetUserListRequest::REGISTER_TIME_START, "REGISTER_TIME_START", 0),
    ::soap::m(&GetUserListRequest::REMOVED_TIME_START, "REMOVED_TIME_START", 0),
    ::soap::m(&GetUserListRequest::REMOVED_ONLY, "REMOVED_ONLY", 0),
    ::soap::m(&GetUserListRequest::DOCUMENTTYPE, "DOCUMENTTYPE", 0),
    ::soap::m(&GetUserListRequest::UNIT_, "UNIT_", 0),
    ::soap::m(&GetUserListRequest::REGISTER_TIME_END, "REGISTER_TIME_END", 0))
EDM_DEF(GetUserListRequest2, ::EFaturaServis_EDM::GetUserListRequest)
GetUserListResponse::GetUserListResponse() = default;
GetUserListResponse::~GetUserListResponse() = default;
// Wrapped means that one outer Items element encloses the list, and the fourth argument names the
// elements inside it, which are called Items as well. That differs from a Repeated member, whose
// elements stand directly in the parent. Exchanging the two marks changes the shape of the XML,
// and the list would no longer be found.
EDM_DEF(GetUserListResponse, ::soap::Remotable,
    ::soap::m(&GetUserListResponse::Items, "Items", ::soap::Wrapped, "Items"))
EDM_DEF(GetUserListResponse2, ::EFaturaServis_EDM::GetUserListResponse)
CheckUserRequest::CheckUserRequest() = default;
CheckUserRequest::~CheckUserRequest() = default;
// Asks about one user: USER is a single member here, while the response has a list. The object is
// a GIBUSER by inheritance, so the request can in principle be filled with any of that class's
// members; which of them the service uses does not show in this table.
EDM_DEF(CheckUserRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&CheckUserRequest::USER, "USER", 0))
EDM_DEF(CheckUserRequest2, ::EFaturaServis_EDM::CheckUserRequest)
CheckUserResponse::CheckUserResponse() = default;
CheckUserResponse::~CheckUserResponse() = default;
// USER is Repeated, so one question can bring several entries, for instance one per alias. Code
// that looks only at the first may miss the others, and an empty list is a possible answer. No
// REQUEST_RETURN accompanies the list.
EDM_DEF(CheckUserResponse, ::soap::Remotable,
    ::soap::m(&CheckUserResponse::USER, "USER", ::soap::Repeated))
GetInvoiceStatusRequest::GetInvoiceStatusRequest() = default;
GetInvoiceStatusRequest::~GetInvoiceStatusRequest() = default;
// Takes a single INVOICE, not a list, plus two date pairs, one plain and one beginning with CR_.
// None is Required, so the request may be made by invoice, by period or by both as far as the
// table goes. To ask about several invoices by identifier, make several calls.
EDM_DEF(GetInvoiceStatusRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetInvoiceStatusRequest::INVOICE, "INVOICE", 0),
    ::soap::m(&GetInvoiceStatusRequest::START_DATE, "START_DATE", 0),
    ::soap::m(&GetInvoiceStatusRequest::END_DATE, "END_DATE", 0),
    ::soap::m(&GetInvoiceStatusRequest::CR_START_DATE, "CR_START_DATE", 0),
    ::soap::m(&GetInvoiceStatusRequest::CR_END_DATE, "CR_END_DATE", 0))
EDM_DEF(GetInvoiceStatusRequest2, ::EFaturaServis_EDM::GetInvoiceStatusRequest)
GetInvoiceStatusResponse::GetInvoiceStatusResponse() = default;
GetInvoiceStatusResponse::~GetInvoiceStatusResponse() = default;
// INVOICE_STATUS is single, in step with the single INVOICE of the request. The response has no
// REQUEST_RETURN, so an absent INVOICE_STATUS is the sign that no state was delivered; test the
// pointer before reading the status members.
EDM_DEF(GetInvoiceStatusResponse, ::soap::Remotable,
    ::soap::m(&GetInvoiceStatusResponse::INVOICE_STATUS, "INVOICE_STATUS", 0))
EDM_DEF(GetInvoiceStatusResponse2, ::EFaturaServis_EDM::GetInvoiceStatusResponse)
SendInvoiceResponseWithServerSignRequest::SendInvoiceResponseWithServerSignRequest() = default;
SendInvoiceResponseWithServerSignRequest::~SendInvoiceResponseWithServerSignRequest() = default;
// One STATUS applies to the whole list of invoices, so acceptances and rejections belong in
// separate requests. DESCRIPTION and CREATERETURNINVOICE are Repeated as well, but they are lists
// beside the invoice list and not members of each invoice; nothing in the table ties their lengths
// together.
EDM_DEF(SendInvoiceResponseWithServerSignRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&SendInvoiceResponseWithServerSignRequest::STATUS, "STATUS", 0),
    ::soap::m(&SendInvoiceResponseWithServerSignRequest::INVOICE, "INVOICE", ::soap::Repeated),
    ::soap::m(&SendInvoiceResponseWithServerSignRequest::DESCRIPTION, "DESCRIPTION", ::soap::Repeated),
    ::soap::m(&SendInvoiceResponseWithServerSignRequest::CREATERETURNINVOICE, "CREATERETURNINVOICE", ::soap::Repeated))
EDM_DEF(SendInvoiceResponseWithServerSignRequest2, ::EFaturaServis_EDM::SendInvoiceResponseWithServerSignRequest)
SendInvoiceResponseWithServerSignResponse::SendInvoiceResponseWithServerSignResponse() = default;
SendInvoiceResponseWithServerSignResponse::~SendInvoiceResponseWithServerSignResponse() = default;
// Returns the general REQUEST_RETURN block and no application response, in contrast to
// PrepareInvoiceResponseResponse, which hands the response documents to the caller. Use this
// operation when the documents themselves are not needed.
EDM_DEF(SendInvoiceResponseWithServerSignResponse, ::soap::Remotable,
    ::soap::m(&SendInvoiceResponseWithServerSignResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(SendInvoiceResponseWithServerSignResponse2, ::EFaturaServis_EDM::SendInvoiceResponseWithServerSignResponse)
ArchiveInvoiceRequest::ArchiveInvoiceRequest() = default;
ArchiveInvoiceRequest::~ArchiveInvoiceRequest() = default;
// Wraps ARCHIVE, which joins one value attribute with its invoices. Do not confuse it with
// SetArchiveInvoiceRequest: that one lists the invoices directly, has no value, and gets a result
// entry per element in its response.
EDM_DEF(ArchiveInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&ArchiveInvoiceRequest::ARCHIVE, "ARCHIVE", 0))
EDM_DEF(ArchiveInvoiceRequest2, ::EFaturaServis_EDM::ArchiveInvoiceRequest)
ArchiveInvoiceResponse::ArchiveInvoiceResponse() = default;
ArchiveInvoiceResponse::~ArchiveInvoiceResponse() = default;
// One REQUEST_RETURN stands for the whole request, so a partial success across several invoices
// cannot be read from it per invoice. LogoutRequest, declared after it, has no members of its own;
// the session to end is the one in the inherited header.
EDM_DEF(ArchiveInvoiceResponse, ::soap::Remotable,
    ::soap::m(&ArchiveInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(ArchiveInvoiceResponse2, ::EFaturaServis_EDM::ArchiveInvoiceResponse)
EDM_DEF(LogoutRequest, ::EFaturaServis_EDM::REQUEST)
EDM_DEF(LogoutRequest2, ::EFaturaServis_EDM::LogoutRequest)
LogoutResponse::LogoutResponse() = default;
LogoutResponse::~LogoutResponse() = default;
// The answer to a logout carries the return block alone. In GetSessionInfoRequest below, the
// member SESION_ID is written with one S in both the C++ name and the string, and the string is
// the element name; correcting the spelling would change the message. The inherited header has its
// own SESSION_ID beside it.
EDM_DEF(LogoutResponse, ::soap::Remotable,
    ::soap::m(&LogoutResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(LogoutResponse2, ::EFaturaServis_EDM::LogoutResponse)
EDM_DEF(GetSessionInfoRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetSessionInfoRequest::SESION_ID, "SESION_ID", 0))
EDM_DEF(GetSessionInfoRequest2, ::EFaturaServis_EDM::GetSessionInfoRequest)
GetSessionInfoResponse::GetSessionInfoResponse() = default;
GetSessionInfoResponse::~GetSessionInfoResponse() = default;
// ISVALID is Required and so can be relied on as the answer to the question, while EXISTFROM is
// Required and Nillable: the element is there, but it may hold no date. CheckCounterResponse
// further on works the same way, with COUNTER_LEFT as a Required value and no return block.
EDM_DEF(GetSessionInfoResponse, ::soap::Remotable,
    ::soap::m(&GetSessionInfoResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&GetSessionInfoResponse::ISVALID, "ISVALID", ::soap::Required),
    ::soap::m(&GetSessionInfoResponse::EXISTFROM, "EXISTFROM", ::soap::Required | ::soap::Nillable))
EDM_DEF(GetSessionInfoResponse2, ::EFaturaServis_EDM::GetSessionInfoResponse)
EDM_DEF(CheckCounterRequest, ::EFaturaServis_EDM::REQUEST)
EDM_DEF(CheckCounterRequest2, ::EFaturaServis_EDM::CheckCounterRequest)
EDM_DEF(CheckCounterResponse, ::soap::Remotable,
    ::soap::m(&CheckCounterResponse::COUNTER_LEFT, "COUNTER_LEFT", ::soap::Required))
EDM_DEF(CheckCounterResponse2, ::EFaturaServis_EDM::CheckCounterResponse)
LoadInvoiceRequestModel::LoadInvoiceRequestModel() = default;
LoadInvoiceRequestModel::~LoadInvoiceRequestModel() = default;
// Two names that are easily mixed up: LoadInvoiceRequestModel holds the member, and
// LoadInvoiceModelRequest, with the words in another order, derives from it and is what the port
// takes. Unlike the pairs ending in 2, these two also have different XML names in kClasses.
// INVOICE is single here, so one call loads one invoice.
EDM_DEF(LoadInvoiceRequestModel, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&LoadInvoiceRequestModel::INVOICE, "INVOICE", 0))
EDM_DEF(LoadInvoiceModelRequest, ::EFaturaServis_EDM::LoadInvoiceRequestModel)
INVOICEMODEL::INVOICEMODEL() = default;
INVOICEMODEL::~INVOICEMODEL() = default;
// The short form of an invoice: one header, a Repeated list of lines and one total. The total is a
// separate member that the caller supplies; nothing here adds the lines up, so the figures have to
// agree before they are sent.
EDM_DEF(INVOICEMODEL, ::soap::Remotable,
    ::soap::m(&INVOICEMODEL::INVOICEHEADER, "INVOICEHEADER", 0),
    ::soap::m(&INVOICEMODEL::INVOICELINE, "INVOICELINE", ::soap::Repeated),
    ::soap::m(&INVOICEMODEL::INVOICETOTAL, "INVOICETOTAL", 0))
INVOICEHEADER::INVOICEHEADER() = default;
INVOICEHEADER::~INVOICEHEADER() = default;
// PROFILEID, INVOICETYPE, ISACCOMODATION and ISDESPATCH are Required, and ISSUEDATE is Required
// but may be nil, whereas ID and UUID may be left out. In the line class below, QUANTITY, PRICE,
// PERCENT and ACCOMODATIONTAX are Required, so a numeric value left at zero is still sent as a
// value. CARRIERPARTY and CUSTOMERPARTY are optional nested blocks.
EDM_DEF(INVOICEHEADER, ::soap::Remotable,
    ::soap::m(&INVOICEHEADER::PROFILEID, "PROFILEID", ::soap::Required),
    ::soap::m(&INVOICEHEADER::ID, "ID", 0),
    ::soap::m(&INVOICEHEADER::UUID, "UUID", 0),
    ::soap::m(&INVOICEHEADER::ISSUEDATE, "ISSUEDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&INVOICEHEADER::ISSUETIME, "ISSUETIME", 0),
    ::soap::m(&INVOICEHEADER::INVOICETYPE, "INVOICETYPE", ::soap::Required),
    ::soap::m(&INVOICEHEADER::NOTE, "NOTE", 0),
    ::soap::m(&INVOICEHEADER::CURRENCY, "CURRENCY", 0),
    ::soap::m(&INVOICEHEADER::CUSTOMERPARTY, "CUSTOMERPARTY", 0),
    ::soap::m(&INVOICEHEADER::ISACCOMODATION, "ISACCOMODATION", ::soap::Required),
    ::soap::m(&INVOICEHEADER::ISDESPATCH, "ISDESPATCH", ::soap::Required),
    ::soap::m(&INVOICEHEADER::CARRIERPARTY, "CARRIERPARTY", 0))
EDM_DEF(CUSTOMERPARTY, ::soap::Remotable,
    ::soap::m(&CUSTOMERPARTY::VKN, "VKN", 0),
    ::soap::m(&CUSTOMERPARTY::PK, "PK", 0),
    ::soap::m(&CUSTOMERPARTY::CITY, "CITY", 0),
    ::soap::m(&CUSTOMERPARTY::COUNTY, "COUNTY", 0),
    ::soap::m(&CUSTOMERPARTY::ADRESS, "ADRESS", 0),
    ::soap::m(&CUSTOMERPARTY::ADSOYAD, "ADSOYAD", 0))
EDM_DEF(CARRIERPARTY, ::soap::Remotable,
    ::soap::m(&CARRIERPARTY::NAME_, "NAME_", 0),
    ::soap::m(&CARRIERPARTY::IDENTITY, "IDENTITY", 0),
    ::soap::m(&CARRIERPARTY::PLATENUMBER, "PLATENUMBER", 0))
EDM_DEF(INVOICELINE, ::soap::Remotable,
    ::soap::m(&INVOICELINE::QUANTITY, "QUANTITY", ::soap::Required),
    ::soap::m(&INVOICELINE::PRICE, "PRICE", ::soap::Required),
    ::soap::m(&INVOICELINE::PERCENT, "PERCENT", ::soap::Required),
    ::soap::m(&INVOICELINE::NAME_, "NAME_", 0),
    ::soap::m(&INVOICELINE::UNITCODE, "UNITCODE", 0),
    ::soap::m(&INVOICELINE::ACCOMODATIONTAX, "ACCOMODATIONTAX", ::soap::Required))
EDM_DEF(INVOICETOTAL, ::soap::Remotable,
    ::soap::m(&INVOICETOTAL::TOTAL, "TOTAL", ::soap::Required | ::soap::Nillable),
    ::soap::m(&INVOICETOTAL::TOTALKDV, "TOTALKDV", ::soap::Required | ::soap::Nillable))
LoadInvoiceModelResponse::LoadInvoiceModelResponse() = default;
LoadInvoiceModelResponse::~LoadInvoiceModelResponse() = default;
// Does not use REQUEST_RETURN: the outcome is SONUC together with OPERATION, both Required, and
// ERROR is an optional text. Code written for the other responses, which looks for a return code,
// does not fit this one. INVOICE may be absent, above all when the loading failed.
EDM_DEF(LoadInvoiceModelResponse, ::soap::Remotable,
    ::soap::m(&LoadInvoiceModelResponse::INVOICE, "INVOICE", 0),
    ::soap::m(&LoadInvoiceModelResponse::SONUC, "SONUC", ::soap::Required),
    ::soap::m(&LoadInvoiceModelResponse::ERROR, "ERROR", 0),
    ::soap::m(&LoadInvoiceModelResponse::OPERATION, "OPERATION", ::soap::Required))
EDM_DEF(LoadInvoiceModelResponse2, ::EFaturaServis_EDM::LoadInvoiceModelResponse)
SetInvoiceStatusRequest::SetInvoiceStatusRequest() = default;
SetInvoiceStatusRequest::~SetInvoiceStatusRequest() = default;
// Carries a single INVOICE and no separate status member, so whatever is to be set has to be
// inside that object. The request is the counterpart of GetInvoiceStatusRequest, without its date
// filters.
EDM_DEF(SetInvoiceStatusRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&SetInvoiceStatusRequest::INVOICE, "INVOICE", 0))
EDM_DEF(SetInvoiceStatusRequest2, ::EFaturaServis_EDM::SetInvoiceStatusRequest)
SetInvoiceStatusResponse::SetInvoiceStatusResponse() = default;
SetInvoiceStatusResponse::~SetInvoiceStatusResponse() = default;
// Answers with the same member as GetInvoiceStatusResponse, so the state after the change can be
// read without a second call. It is not Required; an absent object means that the service reported
// no state.
EDM_DEF(SetInvoiceStatusResponse, ::soap::Remotable,
    ::soap::m(&SetInvoiceStatusResponse::INVOICE_STATUS, "INVOICE_STATUS", 0))
EDM_DEF(SetInvoiceStatusResponse2, ::EFaturaServis_EDM::SetInvoiceStatusResponse)
PrepareInvoiceResponseRequest::PrepareInvoiceResponseRequest() = default;
PrepareInvoiceResponseRequest::~PrepareInvoiceResponseRequest() = default;
// Same STATUS, INVOICE and DESCRIPTION as the request for signing on the server, but without
// CREATERETURNINVOICE. Preparing is the first of two steps: its response delivers APPRESPONSE
// entries, and SendInvoiceResponseRequest takes a list of the same name to send them.
EDM_DEF(PrepareInvoiceResponseRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&PrepareInvoiceResponseRequest::STATUS, "STATUS", 0),
    ::soap::m(&PrepareInvoiceResponseRequest::INVOICE, "INVOICE", ::soap::Repeated),
    ::soap::m(&PrepareInvoiceResponseRequest::DESCRIPTION, "DESCRIPTION", ::soap::Repeated))
EDM_DEF(PrepareInvoiceResponseRequest2, ::EFaturaServis_EDM::PrepareInvoiceResponseRequest)
PrepareInvoiceResponseResponse::PrepareInvoiceResponseResponse() = default;
PrepareInvoiceResponseResponse::~PrepareInvoiceResponseResponse() = default;
// Each entry is an APPRESPONSE, which is a base64Binary: the content in Text and its type in the
// contentType attribute. The class has no REQUEST_RETURN and no derived class with a 2, so the
// port returns it directly; its array description stands in kArrays.
EDM_DEF(PrepareInvoiceResponseResponse, ::soap::Remotable,
    ::soap::m(&PrepareInvoiceResponseResponse::APPRESPONSE, "APPRESPONSE", ::soap::Repeated))
SendInvoiceResponseRequest::SendInvoiceResponseRequest() = default;
SendInvoiceResponseRequest::~SendInvoiceResponseRequest() = default;
// Takes the documents and neither invoices nor a status, because an application response already
// states what it answers. An entry obtained from PrepareInvoiceResponse has the matching type and
// can be placed in this list.
EDM_DEF(SendInvoiceResponseRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&SendInvoiceResponseRequest::APPRESPONSE, "APPRESPONSE", ::soap::Repeated))
EDM_DEF(SendInvoiceResponseRequest2, ::EFaturaServis_EDM::SendInvoiceResponseRequest)
SendInvoiceResponseResponse::SendInvoiceResponseResponse() = default;
SendInvoiceResponseResponse::~SendInvoiceResponseResponse() = default;
// Only the return block comes back. APPRESPONSE after it adds nothing to base64Binary. The
// getAppResp classes mark their members Unqualified, which leaves the elements without a prefix,
// and kClasses files them under the role GIB while most other messages are under Mesaj; both
// differences belong to the message and should survive an edit.
EDM_DEF(SendInvoiceResponseResponse, ::soap::Remotable,
    ::soap::m(&SendInvoiceResponseResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(SendInvoiceResponseResponse2, ::EFaturaServis_EDM::SendInvoiceResponseResponse)
EDM_DEF(APPRESPONSE, ::EFaturaServis_EDM::base64Binary)
EDM_DEF(getAppRespRequestType, ::soap::Remotable,
    ::soap::m(&getAppRespRequestType::instanceIdentifier, "instanceIdentifier", ::soap::Unqualified))
EDM_DEF(getAppRespRequest, ::EFaturaServis_EDM::getAppRespRequestType)
EDM_DEF(getAppRespResponseType, ::soap::Remotable,
    ::soap::m(&getAppRespResponseType::applicationResponse, "applicationResponse", ::soap::Unqualified))
EDM_DEF(getAppRespResponse, ::EFaturaServis_EDM::getAppRespResponseType)
CancelInvoiceRequest::CancelInvoiceRequest() = default;
CancelInvoiceRequest::~CancelInvoiceRequest() = default;
// A plain list of invoices with no reason or date, so all that identifies what is to be cancelled
// are the members of INVOICE. Its counterpart DeCancelInvoiceRequest has the same shape, and
// ObjectionInvoiceRequest is the one that takes document details.
EDM_DEF(CancelInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&CancelInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated))
EDM_DEF(CancelInvoiceRequest2, ::EFaturaServis_EDM::CancelInvoiceRequest)
CancelInvoiceResponse::CancelInvoiceResponse() = default;
CancelInvoiceResponse::~CancelInvoiceResponse() = default;
// The result is one block for the whole list. When several invoices are cancelled together, a
// failure cannot be assigned to a single invoice from this class; sending them one at a time keeps
// the assignment clear.
EDM_DEF(CancelInvoiceResponse, ::soap::Remotable,
    ::soap::m(&CancelInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(CancelInvoiceResponse2, ::EFaturaServis_EDM::CancelInvoiceResponse)
DeCancelInvoiceRequest::DeCancelInvoiceRequest() = default;
DeCancelInvoiceRequest::~DeCancelInvoiceRequest() = default;
// Same content as CancelInvoiceRequest, but a class of its own, so the two cannot be passed to
// each other's operation by mistake. The operation is spelled DeCanceArchivelInvoice in the port,
// and its action string is different again; see kOperations and actions.
EDM_DEF(DeCancelInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&DeCancelInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated))
EDM_DEF(DeCancelInvoiceRequest2, ::EFaturaServis_EDM::DeCancelInvoiceRequest)
DeCancelInvoiceResponse::DeCancelInvoiceResponse() = default;
DeCancelInvoiceResponse::~DeCancelInvoiceResponse() = default;
// Mirrors CancelInvoiceResponse with a single return block. It is separate from that class
// although the members agree, because the XML name, DeCancelInvoiceResponse, is taken from the row
// of the class in kClasses.
EDM_DEF(DeCancelInvoiceResponse, ::soap::Remotable,
    ::soap::m(&DeCancelInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(DeCancelInvoiceResponse2, ::EFaturaServis_EDM::DeCancelInvoiceResponse)
ObjectionInvoiceRequest::ObjectionInvoiceRequest() = default;
ObjectionInvoiceRequest::~ObjectionInvoiceRequest() = default;
// Concerns one invoice per call, unlike the cancel requests with their lists.
// OBJECTION_DOCUMENT_DATE is Required and Nillable, so its element is expected even without a
// date; number, method and description may be left out as far as the table goes.
EDM_DEF(ObjectionInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&ObjectionInvoiceRequest::INVOICE, "INVOICE", 0),
    ::soap::m(&ObjectionInvoiceRequest::OBJECTION_DOCUMENT_NO, "OBJECTION_DOCUMENT_NO", 0),
    ::soap::m(&ObjectionInvoiceRequest::OBJECTION_DOCUMENT_DATE, "OBJECTION_DOCUMENT_DATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&ObjectionInvoiceRequest::OBJECTION_METHOD, "OBJECTION_METHOD", 0),
    ::soap::m(&ObjectionInvoiceRequest::OBJECTION_DESCRIPTION, "OBJECTION_DESCRIPTION", 0))
EDM_DEF(ObjectionInvoiceRequest2, ::EFaturaServis_EDM::ObjectionInvoiceRequest)
ObjectionInvoiceResponse::ObjectionInvoiceResponse() = default;
ObjectionInvoiceResponse::~ObjectionInvoiceResponse() = default;
// Nothing but the return block, and since the request names a single invoice, the block refers to
// exactly that one.
EDM_DEF(ObjectionInvoiceResponse, ::soap::Remotable,
    ::soap::m(&ObjectionInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(ObjectionInvoiceResponse2, ::EFaturaServis_EDM::ObjectionInvoiceResponse)
EmailInvoiceRequest::EmailInvoiceRequest() = default;
EmailInvoiceRequest::~EmailInvoiceRequest() = default;
// The invoices are a list, but EMAILS is a single value without the Repeated mark, so several
// addresses have to be put into that one value; the table does not say which separator applies.
// INVOICE_CONTENT_TYPE is Required and uses the same four names as GetInvoiceRequest.
EDM_DEF(EmailInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&EmailInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated),
    ::soap::m(&EmailInvoiceRequest::EMAILS, "EMAILS", 0),
    ::soap::m(&EmailInvoiceRequest::INVOICE_CONTENT_TYPE, "INVOICE_CONTENT_TYPE", ::soap::Required))
EDM_DEF(EmailInvoiceRequest2, ::EFaturaServis_EDM::EmailInvoiceRequest)
EmailInvoiceResponse::EmailInvoiceResponse() = default;
EmailInvoiceResponse::~EmailInvoiceResponse() = default;
// Adds the optional REMARK to the usual block. As it is not marked Required, a caller that shows
// it has to allow for its absence, and success should be judged by REQUEST_RETURN and not by this
// text.
EDM_DEF(EmailInvoiceResponse, ::soap::Remotable,
    ::soap::m(&EmailInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN", 0),
    ::soap::m(&EmailInvoiceResponse::REMARK, "REMARK", 0))
EDM_DEF(EmailInvoiceResponse2, ::EFaturaServis_EDM::EmailInvoiceResponse)
SetArchiveInvoiceRequest::SetArchiveInvoiceRequest() = default;
SetArchiveInvoiceRequest::~SetArchiveInvoiceRequest() = default;
// Names the invoices directly, without the ARCHIVE element and its value. In the tables after it,
// the class REQUEST_RETURN derives from SetArchiveInvoiceResponseList and holds RESULT and SUCCES;
// it is a different type from REQUEST_RETURNType with its transaction ids, in spite of the similar
// name. SUCCES with a single S at the end is the element name.
EDM_DEF(SetArchiveInvoiceRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&SetArchiveInvoiceRequest::INVOICE, "INVOICE", ::soap::Repeated))
EDM_DEF(SetArchiveInvoiceRequest2, ::EFaturaServis_EDM::SetArchiveInvoiceRequest)
EDM_DEF(SetArchiveInvoiceResponseList, ::soap::Remotable,
    ::soap::m(&SetArchiveInvoiceResponseList::RESULT, "RESULT", 0),
    ::soap::m(&SetArchiveInvoiceResponseList::SUCCES, "SUCCES", ::soap::Required))
EDM_DEF(REQUEST_RETURN, ::EFaturaServis_EDM::SetArchiveInvoiceResponseList)
SetArchiveInvoiceResponse2::SetArchiveInvoiceResponse2() = default;
SetArchiveInvoiceResponse2::~SetArchiveInvoiceResponse2() = default;
// Here REQUEST_RETURN is Repeated, whereas in the other responses that have it, it is a single
// block. The outcome has to be gathered by going through the entries and reading SUCCES of each;
// looking for one return code does not work with this class.
EDM_DEF(SetArchiveInvoiceResponse2, ::soap::Remotable,
    ::soap::m(&SetArchiveInvoiceResponse2::REQUEST_RETURN, "REQUEST_RETURN", ::soap::Repeated))
GetInvoiceResponseDateRequest::GetInvoiceResponseDateRequest() = default;
GetInvoiceResponseDateRequest::~GetInvoiceResponseDateRequest() = default;
// The member has the same name as the class it holds. The two dates of that key are Required and
// Nillable, number and tax number are optional. In INVOICERESPONSEDATELIST below, the name
// SUPPIİERNAME contains a dotted capital İ, not an ASCII I, in the C++ name and in the string
// alike; retyping it in ASCII would alter the element name.
EDM_DEF(GetInvoiceResponseDateRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetInvoiceResponseDateRequest::INVOICERESPONSEDATE_SEARCH_KEY, "INVOICERESPONSEDATE_SEARCH_KEY", 0))
EDM_DEF(GetInvoiceResponseDateRequest2, ::EFaturaServis_EDM::GetInvoiceResponseDateRequest)
EDM_DEF(INVOICERESPONSEDATE_SEARCH_KEY, ::soap::Remotable,
    ::soap::m(&INVOICERESPONSEDATE_SEARCH_KEY::INVOICERESPONSESTARTDATE, "INVOICERESPONSESTARTDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&INVOICERESPONSEDATE_SEARCH_KEY::INVOICERESPONSEENDDATE, "INVOICERESPONSEENDDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&INVOICERESPONSEDATE_SEARCH_KEY::INVOICENUMBER, "INVOICENUMBER", 0),
    ::soap::m(&INVOICERESPONSEDATE_SEARCH_KEY::COMPANYTAXNUMBER, "COMPANYTAXNUMBER", 0))
EDM_DEF(INVOICERESPONSEDATELIST, ::soap::Remotable,
    ::soap::m(&INVOICERESPONSEDATELIST::INVOICERESPONSEDATE, "INVOICERESPONSEDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&INVOICERESPONSEDATELIST::INVOICENUMBER, "INVOICENUMBER", 0),
    ::soap::m(&INVOICERESPONSEDATELIST::SUPPLIERTAXNUMBER, "SUPPLIERTAXNUMBER", 0),
    ::soap::m(&INVOICERESPONSEDATELIST::SUPPIİERNAME, "SUPPIİERNAME", 0),
    ::soap::m(&INVOICERESPONSEDATELIST::STATUSCODE, "STATUSCODE", 0),
    ::soap::m(&INVOICERESPONSEDATELIST::STATUSDESC, "STATUSDESC", 0))
EDM_DEF(Items3, ::EFaturaServis_EDM::INVOICERESPONSEDATELIST)
GetInvoiceResponseDateResponse::GetInvoiceResponseDateResponse() = default;
GetInvoiceResponseDateResponse::~GetInvoiceResponseDateResponse() = default;
// Wrapped list with the inner name Items, whose entries are of the class Items3 according to the
// array table. GetInvoiceSerialRequest after it has YEAR as a Required value. In INVOICESERIALLIST
// the last member, INVOİCESENDTYPE, is written with a dotted capital İ, while the request's
// INVOICESENDTYPE is plain ASCII; keep both spellings and keep the source file in UTF-8.
EDM_DEF(GetInvoiceResponseDateResponse, ::soap::Remotable,
    ::soap::m(&GetInvoiceResponseDateResponse::Items, "Items", ::soap::Wrapped, "Items"))
EDM_DEF(GetInvoiceResponseDateResponse2, ::EFaturaServis_EDM::GetInvoiceResponseDateResponse)
EDM_DEF(GetInvoiceSerialRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetInvoiceSerialRequest::INVOICESERIALCODE, "INVOICESERIALCODE", 0),
    ::soap::m(&GetInvoiceSerialRequest::INVOICESENDTYPE, "INVOICESENDTYPE", 0),
    ::soap::m(&GetInvoiceSerialRequest::YEAR, "YEAR", ::soap::Required))
EDM_DEF(GetInvoiceSerialRequest2, ::EFaturaServis_EDM::GetInvoiceSerialRequest)
EDM_DEF(INVOICESERIALLIST, ::soap::Remotable,
    ::soap::m(&INVOICESERIALLIST::INVOICESERIALCODE, "INVOICESERIALCODE", 0),
    ::soap::m(&INVOICESERIALLIST::YEAR, "YEAR", ::soap::Required),
    ::soap::m(&INVOICESERIALLIST::SOURCESYSTEMNAME, "SOURCESYSTEMNAME", 0),
    ::soap::m(&INVOICESERIALLIST::COMPANYNAME, "COMPANYNAME", 0),
    ::soap::m(&INVOICESERIALLIST::COMPANYID, "COMPANYID", ::soap::Required),
    ::soap::m(&INVOICESERIALLIST::LASTINVOICEDATEUSED, "LASTINVOICEDATEUSED", ::soap::Required | ::soap::Nillable),
    ::soap::m(&INVOICESERIALLIST::LASTSERIALUSED, "LASTSERIALUSED", ::soap::Required),
    ::soap::m(&INVOICESERIALLIST::INVOİCESENDTYPE, "INVOİCESENDTYPE", 0))
EDM_DEF(Items2, ::EFaturaServis_EDM::INVOICESERIALLIST)
GetInvoiceSerialResponse::GetInvoiceSerialResponse() = default;
GetInvoiceSerialResponse::~GetInvoiceSerialResponse() = default;
// Uses the same Wrapped form as the user list, but its entries are Items2. Items, Items2, Items3
// and Items4 all bear the XML name Items, so the class alone tells which members an entry has.
EDM_DEF(GetInvoiceSerialResponse, ::soap::Remotable,
    ::soap::m(&GetInvoiceSerialResponse::Items, "Items", ::soap::Wrapped, "Items"))
EDM_DEF(GetInvoiceSerialResponse2, ::EFaturaServis_EDM::GetInvoiceSerialResponse)
GetEnvelopeRequest::GetEnvelopeRequest() = default;
GetEnvelopeRequest::~GetEnvelopeRequest() = default;
// Similar to GetInvoiceRequest, with a search key and HEADER_ONLY, but without a content type.
// Neither member is Required, so the search key has to be created by the caller when the result is
// to be narrowed.
EDM_DEF(GetEnvelopeRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetEnvelopeRequest::ENVELOPE_SEARCH_KEY, "ENVELOPE_SEARCH_KEY", 0),
    ::soap::m(&GetEnvelopeRequest::HEADER_ONLY, "HEADER_ONLY", 0))
EDM_DEF(GetEnvelopeRequest2, ::EFaturaServis_EDM::GetEnvelopeRequest)
ENVELOPE_SEARCH_KEY::ENVELOPE_SEARCH_KEY() = default;
ENVELOPE_SEARCH_KEY::~ENVELOPE_SEARCH_KEY() = default;
// The envelope counterpart of INVOICE_SEARCH_KEY with one date pair. IDENTIFIER names the envelope
// itself, and the nested ELEMENT, with TYPE_ and UUID, describes a document by kind and id. TO_
// and TYPE_ appear as TO and TYPE in the XML through kMemberNames, for this class and separately
// for ELEMENT.
EDM_DEF(ENVELOPE_SEARCH_KEY, ::soap::Remotable,
    ::soap::m(&ENVELOPE_SEARCH_KEY::LIMIT, "LIMIT", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::IDENTIFIER, "IDENTIFIER", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::FROM, "FROM", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::TO_, "TO_", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::START_DATE, "START_DATE", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::END_DATE, "END_DATE", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::DIRECTION, "DIRECTION", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::SENDER, "SENDER", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::RECEIVER, "RECEIVER", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::TYPE_, "TYPE_", 0),
    ::soap::m(&ENVELOPE_SEARCH_KEY::ELEMENT, "ELEMENT", 0))
EDM_DEF(ELEMENT, ::soap::Remotable,
    ::soap::m(&ELEMENT::TYPE_, "TYPE_", 0),
    ::soap::m(&ELEMENT::UUID, "UUID", 0))
ENVELOPE3::ENVELOPE3() = default;
ENVELOPE3::~ENVELOPE3() = default;
// The full form of an envelope: identifier as an attribute, then HEADER and CONTENT. ENVELOPE and
// ENVELOPE2 below carry the identifier alone and are used in requests, and all three have the XML
// name ENVELOPE. HEADER after it belongs to this class and has no Required member, so each of its
// values may be missing.
EDM_DEF(ENVELOPE3, ::soap::Remotable,
    ::soap::m(&ENVELOPE3::INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER", 0).attribute(),
    ::soap::m(&ENVELOPE3::HEADER, "HEADER", 0),
    ::soap::m(&ENVELOPE3::CONTENT, "CONTENT", 0))
EDM_DEF(HEADER, ::soap::Remotable,
    ::soap::m(&HEADER::SENDER, "SENDER", 0),
    ::soap::m(&HEADER::RECEIVER, "RECEIVER", 0),
    ::soap::m(&HEADER::FROM, "FROM", 0),
    ::soap::m(&HEADER::TO_, "TO_", 0),
    ::soap::m(&HEADER::DATE, "DATE", 0),
    ::soap::m(&HEADER::STATUS, "STATUS", 0),
    ::soap::m(&HEADER::STATUS_DESCRIPTION, "STATUS_DESCRIPTION", 0),
    ::soap::m(&HEADER::GIB_STATUS_CODE, "GIB_STATUS_CODE", 0),
    ::soap::m(&HEADER::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION", 0),
    ::soap::m(&HEADER::TYPE_, "TYPE_", 0))
GetEnvelopeResponse::GetEnvelopeResponse() = default;
GetEnvelopeResponse::~GetEnvelopeResponse() = default;
// Returns full ENVELOPE3 entries without a return block. When the request asked for headers alone,
// be prepared for CONTENT to be absent; it is not marked Required in the entry's table.
EDM_DEF(GetEnvelopeResponse, ::soap::Remotable,
    ::soap::m(&GetEnvelopeResponse::ENVELOPE, "ENVELOPE", ::soap::Repeated))
MarkEnvelopeRequest::MarkEnvelopeRequest() = default;
MarkEnvelopeRequest::~MarkEnvelopeRequest() = default;
// Counterpart of MarkInvoiceRequest. The member is called MARK in both, but the list inside is
// made of envelopes here, which is why a second class MARK2 exists for it.
EDM_DEF(MarkEnvelopeRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&MarkEnvelopeRequest::MARK, "MARK", 0))
EDM_DEF(MarkEnvelopeRequest2, ::EFaturaServis_EDM::MarkEnvelopeRequest)
MARK2::MARK2() = default;
MARK2::~MARK2() = default;
// The value attribute holds for each envelope in the list, as in MARK. The entries are the small
// ENVELOPE class declared next, which has INSTANCEIDENTIFIER as its one member; header and content
// cannot be sent along.
EDM_DEF(MARK2, ::soap::Remotable,
    ::soap::m(&MARK2::value, "value", 0).attribute(),
    ::soap::m(&MARK2::ENVELOPE, "ENVELOPE", ::soap::Repeated))
EDM_DEF(ENVELOPE, ::soap::Remotable,
    ::soap::m(&ENVELOPE::INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER", 0).attribute())
MarkEnvelopeResponse::MarkEnvelopeResponse() = default;
MarkEnvelopeResponse::~MarkEnvelopeResponse() = default;
// One return block for the whole list, as with MarkInvoiceResponse; the envelopes concerned are
// not repeated, so keep the request when the result has to be recorded per envelope.
EDM_DEF(MarkEnvelopeResponse, ::soap::Remotable,
    ::soap::m(&MarkEnvelopeResponse::REQUEST_RETURN, "REQUEST_RETURN", 0))
EDM_DEF(MarkEnvelopeResponse2, ::EFaturaServis_EDM::MarkEnvelopeResponse)
GetEnvelopeStatusRequest::GetEnvelopeStatusRequest() = default;
GetEnvelopeStatusRequest::~GetEnvelopeStatusRequest() = default;
// Several envelopes can be asked about in one call, unlike GetInvoiceStatusRequest with its single
// invoice. Its entries are ENVELOPE2, which equals ENVELOPE in content but is a separate class, so
// an entry made for a mark request cannot be put into this list.
EDM_DEF(GetEnvelopeStatusRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetEnvelopeStatusRequest::ENVELOPE, "ENVELOPE", ::soap::Repeated))
EDM_DEF(GetEnvelopeStatusRequest2, ::EFaturaServis_EDM::GetEnvelopeStatusRequest)
EDM_DEF(ENVELOPE2, ::soap::Remotable,
    ::soap::m(&ENVELOPE2::INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER", 0).attribute())
GetEnvelopeStatusResponse::GetEnvelopeStatusResponse() = default;
GetEnvelopeStatusResponse::~GetEnvelopeStatusResponse() = default;
// Gives ENVELOPE3 entries, the same class that GetEnvelopeResponse uses; the state is in the
// HEADER of each entry. Match entries to the request by INSTANCEIDENTIFIER and not by position,
// because nothing here promises the same order or number.
EDM_DEF(GetEnvelopeStatusResponse, ::soap::Remotable,
    ::soap::m(&GetEnvelopeStatusResponse::ENVELOPE, "ENVELOPE", ::soap::Repeated))
EDM_DEF(GetUserListBinaryRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetUserListBinaryRequest::TYPE_, "TYPE_", 0),
    ::soap::m(&GetUserListBinaryRequest::UNIT_, "UNIT_", 0))
EDM_DEF(GetUserListBinaryRequest2, ::EFaturaServis_EDM::GetUserListBinaryRequest)
GetUserListBinaryResponse::GetUserListBinaryResponse() = default;
GetUserListBinaryResponse::~GetUserListBinaryResponse() = default;
// Two optional members can hold the content, Item and xml, and the table does not say which of
// them is filled for which requested type; test both. The request's TYPE_ takes one of the names
// ZIP and XML. Choose this operation over GetUserList when the list is wanted as one block of
// content.
EDM_DEF(GetUserListBinaryResponse, ::soap::Remotable,
    ::soap::m(&GetUserListBinaryResponse::Item, "Item", 0),
    ::soap::m(&GetUserListBinaryResponse::xml, "xml", 0))
EDM_DEF(GetUserListBinaryResponse2, ::EFaturaServis_EDM::GetUserListBinaryResponse)
UserRequest::UserRequest() = default;
UserRequest::~UserRequest() = default;
// USERCONTENT derives from base64Binary, so the content is the element text and the members added
// here are attributes next to contentType. In STOKLIST below, ISACTİVE is written with a dotted
// capital İ in both the C++ name and the string. It is not the same name as ISACTIVE in HEADER2 or
// INVOICE_SEARCH_KEY, and a search for the ASCII form will not find it.
EDM_DEF(UserRequest, ::soap::Remotable,
    ::soap::m(&UserRequest::USERCONTENT, "USERCONTENT", ::soap::Repeated))
EDM_DEF(USERCONTENT, ::EFaturaServis_EDM::base64Binary,
    ::soap::m(&USERCONTENT::USERID, "USERID", 0).attribute(),
    ::soap::m(&USERCONTENT::USERTYPE, "USERTYPE", 0).attribute(),
    ::soap::m(&USERCONTENT::SIGNTYPE, "SIGNTYPE", 0).attribute(),
    ::soap::m(&USERCONTENT::TYPE_, "TYPE_", 0).attribute())
EDM_DEF(GetInvoiceStatusAllRequest, ::soap::Remotable,
    ::soap::m(&GetInvoiceStatusAllRequest::UUID, "UUID", ::soap::Repeated))
EDM_DEF(GetStokRequest, ::EFaturaServis_EDM::REQUEST)
EDM_DEF(GetStokRequest2, ::EFaturaServis_EDM::GetStokRequest)
EDM_DEF(STOKLIST, ::soap::Remotable,
    ::soap::m(&STOKLIST::ErpStockRef, "ErpStockRef", 0),
    ::soap::m(&STOKLIST::ErpStockCode, "ErpStockCode", 0),
    ::soap::m(&STOKLIST::ErpStockName, "ErpStockName", 0),
    ::soap::m(&STOKLIST::InvoiceCodes, "InvoiceCodes", 0),
    ::soap::m(&STOKLIST::ErpCardType, "ErpCardType", 0),
    ::soap::m(&STOKLIST::UnitCode, "UnitCode", 0),
    ::soap::m(&STOKLIST::ISACTİVE, "ISACTİVE", 0))
EDM_DEF(Items4, ::EFaturaServis_EDM::STOKLIST)
GetStokResponse::GetStokResponse() = default;
GetStokResponse::~GetStokResponse() = default;
// Wrapped list of Items4 entries, built like the responses for user list, serials and response
// dates. The request has no members beyond the inherited header, so no filter can be given and the
// caller has to select from the list himself.
EDM_DEF(GetStokResponse, ::soap::Remotable,
    ::soap::m(&GetStokResponse::Items, "Items", ::soap::Wrapped, "Items"))
EDM_DEF(GetStokResponse2, ::EFaturaServis_EDM::GetStokResponse)
EDM_DEF(GetTurmobRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetTurmobRequest::VKN, "VKN", 0))
EDM_DEF(GetTurmobRequest2, ::EFaturaServis_EDM::GetTurmobRequest)
GetTurmobResponse::GetTurmobResponse() = default;
GetTurmobResponse::~GetTurmobResponse() = default;
// The taxpayer's record is one nested object that may be absent; test it before use. The request
// carries VKN as its single own member. There is no return block in this class, but Mukellef has a
// member durum with a result of its own.
EDM_DEF(GetTurmobResponse, ::soap::Remotable,
    ::soap::m(&GetTurmobResponse::MUKELLEF, "MUKELLEF", 0))
EDM_DEF(GetTurmobResponse2, ::EFaturaServis_EDM::GetTurmobResponse)
Mukellef::Mukellef() = default;
Mukellef::~Mukellef() = default;
// Elements are Qualified throughout this class, also in Durum, NACEFaaliyetKoduveTanimi and
// AdresBilgileri. The two lists are Wrapped, and their outer and inner names differ in the first
// letter: nACEFaaliyetKoduveTanimi encloses NACEFaaliyetKoduveTanimi, and adresBilgileri encloses
// AdresBilgileri. XML names are case-sensitive, so the letters must stay as they are. In Durum,
// sonuc is Required and can be read as the outcome.
EDM_DEF(Mukellef, ::soap::Remotable,
    ::soap::m(&Mukellef::durum, "durum", ::soap::Qualified),
    ::soap::m(&Mukellef::vkn, "vkn", ::soap::Qualified),
    ::soap::m(&Mukellef::tckn, "tckn", ::soap::Qualified),
    ::soap::m(&Mukellef::ad, "ad", ::soap::Qualified),
    ::soap::m(&Mukellef::soyad, "soyad", ::soap::Qualified),
    ::soap::m(&Mukellef::babaAdi, "babaAdi", ::soap::Qualified),
    ::soap::m(&Mukellef::vergiDairesiAdi, "vergiDairesiAdi", ::soap::Qualified),
    ::soap::m(&Mukellef::vergiDairesiKodu, "vergiDairesiKodu", ::soap::Qualified),
    ::soap::m(&Mukellef::sirketinTuru, "sirketinTuru", ::soap::Qualified),
    ::soap::m(&Mukellef::faalTerkDurumu, "faalTerkDurumu", ::soap::Qualified),
    ::soap::m(&Mukellef::nACEFaaliyetKoduveTanimi, "nACEFaaliyetKoduveTanimi", ::soap::Wrapped | ::soap::Qualified, "NACEFaaliyetKoduveTanimi"),
    ::soap::m(&Mukellef::adresBilgileri, "adresBilgileri", ::soap::Wrapped | ::soap::Qualified, "AdresBilgileri"),
    ::soap::m(&Mukellef::iseBaslamaTarihi, "iseBaslamaTarihi", ::soap::Qualified),
    ::soap::m(&Mukellef::isiBirakmaTarihi, "isiBirakmaTarihi", ::soap::Qualified),
    ::soap::m(&Mukellef::kimlikUnvani, "kimlikUnvani", ::soap::Qualified),
    ::soap::m(&Mukellef::unvan, "unvan", ::soap::Qualified),
    ::soap::m(&Mukellef::kurulusTarihi, "kurulusTarihi", ::soap::Qualified),
    ::soap::m(&Mukellef::tamDarMukellefiyet, "tamDarMukellefiyet", ::soap::Qualified),
    ::soap::m(&Mukellef::kimlikPotansiyel, "kimlikPotansiyel", ::soap::Qualified),
    ::soap::m(&Mukellef::dogumYeri, "dogumYeri", ::soap::Qualified))
EDM_DEF(Durum, ::soap::Remotable,
    ::soap::m(&Durum::durumKodu, "durumKodu", ::soap::Qualified),
    ::soap::m(&Durum::durumKodAciklamasi, "durumKodAciklamasi", ::soap::Qualified),
    ::soap::m(&Durum::hataDetayBilgisi, "hataDetayBilgisi", ::soap::Qualified),
    ::soap::m(&Durum::sonuc, "sonuc", ::soap::Required | ::soap::Qualified))
EDM_DEF(NACEFaaliyetKoduveTanimi, ::soap::Remotable,
    ::soap::m(&NACEFaaliyetKoduveTanimi::faaliyetAdi, "faaliyetAdi", ::soap::Qualified),
    ::soap::m(&NACEFaaliyetKoduveTanimi::faaliyetKodu, "faaliyetKodu", ::soap::Qualified),
    ::soap::m(&NACEFaaliyetKoduveTanimi::sira, "sira", ::soap::Qualified))
EDM_DEF(AdresBilgileri, ::soap::Remotable,
    ::soap::m(&AdresBilgileri::adresTipi, "adresTipi", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::adresTipiAciklamasi, "adresTipiAciklamasi", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::mahalleSemt, "mahalleSemt", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::koy, "koy", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::caddeSokak, "caddeSokak", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::disKapiNo, "disKapiNo", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::icKapiNo, "icKapiNo", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::beldeBucak, "beldeBucak", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::ilceAdi, "ilceAdi", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::ilAdi, "ilAdi", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::ilKodu, "ilKodu", ::soap::Qualified),
    ::soap::m(&AdresBilgileri::ilceKodu, "ilceKodu", ::soap::Qualified))
EDM_DEF(GetErpRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetErpRequest::ID, "ID", ::soap::Required),
    ::soap::m(&GetErpRequest::DISTCODE, "DISTCODE", 0),
    ::soap::m(&GetErpRequest::STARTDATE, "STARTDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&GetErpRequest::ENDDATE, "ENDDATE", ::soap::Required | ::soap::Nillable),
    ::soap::m(&GetErpRequest::INVTYPE, "INVTYPE", 0))
EDM_DEF(GetErpRequest2, ::EFaturaServis_EDM::GetErpRequest)
GetErpResponse::GetErpResponse() = default;
GetErpResponse::~GetErpResponse() = default;
// Items has neither the Wrapped nor the Repeated mark here, in contrast to the other responses
// with a member of that name, so it is read as one element. Do not copy the list handling of
// GetStokResponse to it. In the tables after this one, MaliMusavirListRequest stands on Remotable
// and identifies itself by Token instead of a request header.
EDM_DEF(GetErpResponse, ::soap::Remotable,
    ::soap::m(&GetErpResponse::Items, "Items", 0))
EDM_DEF(GetErpResponse2, ::EFaturaServis_EDM::GetErpResponse)
EDM_DEF(GetErpResponseX, ::soap::Remotable,
    ::soap::m(&GetErpResponseX::Items, "Items", 0))
EDM_DEF(MaliMusavirListRequest, ::soap::Remotable,
    ::soap::m(&MaliMusavirListRequest::Token, "Token", 0))
EDM_DEF(MaliMusavirListRequest2, ::EFaturaServis_EDM::MaliMusavirListRequest)
EDM_DEF(MaliMusavirList, ::soap::Remotable,
    ::soap::m(&MaliMusavirList::COMPANYID, "COMPANYID", ::soap::Required),
    ::soap::m(&MaliMusavirList::COMPANYNAME, "COMPANYNAME", 0),
    ::soap::m(&MaliMusavirList::VKN, "VKN", 0),
    ::soap::m(&MaliMusavirList::GIBALIAS, "GIBALIAS", 0))
EDM_DEF(COMPANY, ::EFaturaServis_EDM::MaliMusavirList)
MaliMusavirListResponse2::MaliMusavirListResponse2() = default;
MaliMusavirListResponse2::~MaliMusavirListResponse2() = default;
// The list stands directly in the response, without an enclosing element. COMPANY adds nothing to
// MaliMusavirList, where COMPANYID is Required. The name ends in 2, but no unnumbered class exists
// beside it: the plain name MaliMusavirListResponse is used for the array in kArrays.
EDM_DEF(MaliMusavirListResponse2, ::soap::Remotable,
    ::soap::m(&MaliMusavirListResponse2::COMPANY, "COMPANY", ::soap::Repeated))
EDM_DEF(GetCompanyRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetCompanyRequest::USER_NAME, "USER_NAME", 0),
    ::soap::m(&GetCompanyRequest::PASSWORD, "PASSWORD", 0),
    ::soap::m(&GetCompanyRequest::TAXNUMBER, "TAXNUMBER", 0),
    ::soap::m(&GetCompanyRequest::SETCOMPANYMM, "SETCOMPANYMM", ::soap::Required))
EDM_DEF(GetCompanyRequest2, ::EFaturaServis_EDM::GetCompanyRequest)
EDM_DEF(GetCompanyBasicResponseList, ::soap::Remotable,
    ::soap::m(&GetCompanyBasicResponseList::ID, "ID", ::soap::Required),
    ::soap::m(&GetCompanyBasicResponseList::VERGINO, "VERGINO", 0),
    ::soap::m(&GetCompanyBasicResponseList::UNVAN, "UNVAN", 0),
    ::soap::m(&GetCompanyBasicResponseList::PK, "PK", 0),
    ::soap::m(&GetCompanyBasicResponseList::DEALERID, "DEALERID", ::soap::Required),
    ::soap::m(&GetCompanyBasicResponseList::REPRESANT, "REPRESANT", 0),
    ::soap::m(&GetCompanyBasicResponseList::REPRESANT_TEL, "REPRESANT_TEL", 0),
    ::soap::m(&GetCompanyBasicResponseList::REPRESANT_MAIL, "REPRESANT_MAIL", 0),
    ::soap::m(&GetCompanyBasicResponseList::DEALER, "DEALER", 0),
    ::soap::m(&GetCompanyBasicResponseList::DEALER_MAIL, "DEALER_MAIL", 0),
    ::soap::m(&GetCompanyBasicResponseList::DEALER_TEL, "DEALER_TEL", 0),
    ::soap::m(&GetCompanyBasicResponseList::FATURA, "FATURA", ::soap::Required),
    ::soap::m(&GetCompanyBasicResponseList::SMM, "SMM", ::soap::Required),
    ::soap::m(&GetCompanyBasicResponseList::ONMUHASEBE, "ONMUHASEBE", ::soap::Required))
EDM_DEF(GetCompanyBasicList, ::EFaturaServis_EDM::GetCompanyBasicResponseList)
GetCompanyBasicResponse2::GetCompanyBasicResponse2() = default;
GetCompanyBasicResponse2::~GetCompanyBasicResponse2() = default;
// Repeated entries of GetCompanyBasicList, a class that adds nothing to
// GetCompanyBasicResponseList. ID, DEALERID and the flags FATURA, SMM and ONMUHASEBE are Required
// there, so they hold a value in each entry, while the names and contact data may be absent. The
// request before it carries a user name and password of its own beside the inherited header.
EDM_DEF(GetCompanyBasicResponse2, ::soap::Remotable,
    ::soap::m(&GetCompanyBasicResponse2::GetCompanyBasicList, "GetCompanyBasicList", ::soap::Repeated))
EDM_DEF(GetEDefterRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&GetEDefterRequest::USER_NAME, "USER_NAME", 0),
    ::soap::m(&GetEDefterRequest::PASSWORD, "PASSWORD", 0),
    ::soap::m(&GetEDefterRequest::TAXNUMBER, "TAXNUMBER", 0))
EDM_DEF(GetEDefterRequest2, ::EFaturaServis_EDM::GetEDefterRequest)
EDM_DEF(GetEDefterResponseList, ::soap::Remotable,
    ::soap::m(&GetEDefterResponseList::ID, "ID", ::soap::Required),
    ::soap::m(&GetEDefterResponseList::VERGINO, "VERGINO", 0),
    ::soap::m(&GetEDefterResponseList::UNVAN, "UNVAN", 0),
    ::soap::m(&GetEDefterResponseList::DOSYAADI, "DOSYAADI", 0),
    ::soap::m(&GetEDefterResponseList::DOSYATIP, "DOSYATIP", 0),
    ::soap::m(&GetEDefterResponseList::AY, "AY", ::soap::Required),
    ::soap::m(&GetEDefterResponseList::YIL, "YIL", ::soap::Required),
    ::soap::m(&GetEDefterResponseList::DURUM, "DURUM", 0),
    ::soap::m(&GetEDefterResponseList::OLUSTURMA_TARIH, "OLUSTURMA_TARIH", ::soap::Required | ::soap::Nillable),
    ::soap::m(&GetEDefterResponseList::ISLEM_TARIH, "ISLEM_TARIH", ::soap::Required | ::soap::Nillable))
EDM_DEF(GetEDefterList, ::EFaturaServis_EDM::GetEDefterResponseList)
GetEDefterBasicResponse2::GetEDefterBasicResponse2() = default;
GetEDefterBasicResponse2::~GetEDefterBasicResponse2() = default;
// Each entry describes one file of a period: AY and YIL are Required numbers, and the creation and
// processing dates are Required but may be nil. Test the dates before formatting them. Like
// GetCompanyRequest, the request here has its own USER_NAME and PASSWORD.
EDM_DEF(GetEDefterBasicResponse2, ::soap::Remotable,
    ::soap::m(&GetEDefterBasicResponse2::GetEDefterList, "GetEDefterList", ::soap::Repeated))
LoadExpenseSlipRequest::LoadExpenseSlipRequest() = default;
LoadExpenseSlipRequest::~LoadExpenseSlipRequest() = default;
// ExpenseSlip is the whole payload, a GiderPusulasi tree with its own Qualified elements. The
// response below has SUCCES and MESSAGE_ in place of a return block; SUCCES is Required, MESSAGE_
// is optional and is called MESSAGE in the XML. IEntity and BaseEntity form the base of the
// payload, and BaseEntity adds the Required Id.
EDM_DEF(LoadExpenseSlipRequest, ::EFaturaServis_EDM::REQUEST,
    ::soap::m(&LoadExpenseSlipRequest::ExpenseSlip, "ExpenseSlip", 0))
EDM_DEF(LoadExpenseSlipRequest2, ::EFaturaServis_EDM::LoadExpenseSlipRequest)
EDM_DEF(LoadExpenseSlipResponse, ::soap::Remotable,
    ::soap::m(&LoadExpenseSlipResponse::SUCCES, "SUCCES", ::soap::Required),
    ::soap::m(&LoadExpenseSlipResponse::MESSAGE_, "MESSAGE_", 0))
EDM_DEF(LoadExpenseSlipResponse2, ::EFaturaServis_EDM::LoadExpenseSlipResponse)
EDM_DEF(IEntity, ::soap::Remotable)
EDM_DEF(BaseEntity, ::EFaturaServis_EDM::IEntity,
    ::soap::m(&BaseEntity::Id, "Id", ::soap::Required | ::soap::Qualified))
GiderPusulasi::GiderPusulasi() = default;
GiderPusulasi::~GiderPusulasi() = default;
// Inherits Id from BaseEntity and so sends it first as a Required element. xsi and xsd are
// ordinary attribute members of this class and are not filled here. Satir is a Wrapped list whose
// inner elements are called SatirBilgi, and Toplam is a nested Total. Amounts in lines and total
// are separate members without any calculation, so the caller has to make them agree.
EDM_DEF(GiderPusulasi, ::EFaturaServis_EDM::BaseEntity,
    ::soap::m(&GiderPusulasi::xsi, "xsi", 0).attribute(),
    ::soap::m(&GiderPusulasi::xsd, "xsd", 0).attribute(),
    ::soap::m(&GiderPusulasi::Seri, "Seri", ::soap::Qualified),
    ::soap::m(&GiderPusulasi::SiraNo, "SiraNo", ::soap::Qualified),
    ::soap::m(&GiderPusulasi::Tarih, "Tarih", ::soap::Qualified),
    ::soap::m(&GiderPusulasi::Sehir, "Sehir", ::soap::Qualified),
    ::soap::m(&GiderPusulasi::Gonderici, "Gonderici", ::soap::Qualified),
    ::soap::m(&GiderPusulasi::Alici, "Alici", ::soap::Qualified),
    ::soap::m(&GiderPusulasi::Satir, "Satir", ::soap::Wrapped | ::soap::Qualified, "SatirBilgi"),
    ::soap::m(&GiderPusulasi::Toplam, "Toplam", ::soap::Qualified))
EDM_DEF(Gonderici, ::soap::Remotable,
    ::soap::m(&Gonderici::VKNorTCKN, "VKNorTCKN", ::soap::Qualified),
    ::soap::m(&Gonderici::UnvanorAdSoyad, "UnvanorAdSoyad", ::soap::Qualified),
    ::soap::m(&Gonderici::Adres, "Adres", ::soap::Qualified),
    ::soap::m(&Gonderici::Mail, "Mail", ::soap::Qualified),
    ::soap::m(&Gonderici::VergiDairesi, "VergiDairesi", ::soap::Qualified))
EDM_DEF(Alici, ::soap::Remotable,
    ::soap::m(&Alici::AdSoyad, "AdSoyad", ::soap::Qualified),
    ::soap::m(&Alici::TCKN, "TCKN", ::soap::Qualified),
    ::soap::m(&Alici::Adres, "Adres", ::soap::Qualified),
    ::soap::m(&Alici::PlakaNo, "PlakaNo", ::soap::Qualified))
EDM_DEF(SatirBilgi, ::soap::Remotable,
    ::soap::m(&SatirBilgi::Mahiyet, "Mahiyet", ::soap::Qualified),
    ::soap::m(&SatirBilgi::Cinsi, "Cinsi", ::soap::Qualified),
    ::soap::m(&SatirBilgi::Adet, "Adet", ::soap::Qualified),
    ::soap::m(&SatirBilgi::Fiyat, "Fiyat", ::soap::Qualified),
    ::soap::m(&SatirBilgi::Tutar, "Tutar", ::soap::Qualified))
EDM_DEF(Total, ::soap::Remotable,
    ::soap::m(&Total::Toplam, "Toplam", ::soap::Qualified),
    ::soap::m(&Total::GelirVergisiOran, "GelirVergisiOran", ::soap::Qualified),
    ::soap::m(&Total::GelirVergisiTutar, "GelirVergisiTutar", ::soap::Qualified),
    ::soap::m(&Total::DigerKesintiler, "DigerKesintiler", ::soap::Qualified),
    ::soap::m(&Total::KesintiToplami, "KesintiToplami", ::soap::Qualified),
    ::soap::m(&Total::KDV, "KDV", ::soap::Qualified),
    ::soap::m(&Total::ToolamOdenecekTutar, "ToolamOdenecekTutar", ::soap::Qualified))
orderService::orderService() = default;
orderService::~orderService() = default;
// Stands on Remotable and not on REQUEST, so there is no SESSION_ID in the body. The partner and
// customer ids are plain members, and accountData is a nested block with company name and e-mail.
// The class has the same name as a port method; inside EFaturaEDMPort the unqualified name means
// the method.
EDM_DEF(orderService, ::soap::Remotable,
    ::soap::m(&orderService::partnerId, "partnerId", 0),
    ::soap::m(&orderService::opcoId, "opcoId", 0),
    ::soap::m(&orderService::opcoCustomerId, "opcoCustomerId", 0),
    ::soap::m(&orderService::requestId, "requestId", 0),
    ::soap::m(&orderService::opcoSubscriptionId, "opcoSubscriptionId", 0),
    ::soap::m(&orderService::accountData, "accountData", 0))
EDM_DEF(orderService2, ::EFaturaServis_EDM::orderService)
EDM_DEF(accountData, ::soap::Remotable,
    ::soap::m(&accountData::companyName, "companyName", 0),
    ::soap::m(&accountData::email, "email", 0))
EDM_DEF(orderServiceResponse, ::soap::Remotable,
    ::soap::m(&orderServiceResponse::resultCode, "resultCode", 0))
EDM_DEF(orderServiceResponse2, ::EFaturaServis_EDM::orderServiceResponse)
updateService::updateService() = default;
updateService::~updateService() = default;
// Repeats the members of orderService and adds subscriptionUpdateAction before accountData. The
// classes are not related by inheritance, so a member added to one has to be added to the other by
// hand. The response consists of resultCode alone.
EDM_DEF(updateService, ::soap::Remotable,
    ::soap::m(&updateService::partnerId, "partnerId", 0),
    ::soap::m(&updateService::opcoId, "opcoId", 0),
    ::soap::m(&updateService::opcoCustomerId, "opcoCustomerId", 0),
    ::soap::m(&updateService::requestId, "requestId", 0),
    ::soap::m(&updateService::opcoSubscriptionId, "opcoSubscriptionId", 0),
    ::soap::m(&updateService::subscriptionUpdateAction, "subscriptionUpdateAction", 0),
    ::soap::m(&updateService::accountData, "accountData", 0))
EDM_DEF(updateService2, ::EFaturaServis_EDM::updateService)
EDM_DEF(updateServiceResponse, ::soap::Remotable,
    ::soap::m(&updateServiceResponse::resultCode, "resultCode", 0))
EDM_DEF(updateServiceResponse2, ::EFaturaServis_EDM::updateServiceResponse)
PostEventRequest::PostEventRequest() = default;
PostEventRequest::~PostEventRequest() = default;
// Offers two event blocks, accountEvent and changeEvent, side by side. Neither is Required and the
// table does not exclude having both, so the caller decides which one describes the event and
// leaves the other absent.
EDM_DEF(PostEventRequest, ::soap::Remotable,
    ::soap::m(&PostEventRequest::customerId, "customerId", 0),
    ::soap::m(&PostEventRequest::eventTimestamp, "eventTimestamp", 0),
    ::soap::m(&PostEventRequest::accountEvent, "accountEvent", 0),
    ::soap::m(&PostEventRequest::changeEvent, "changeEvent", 0))
EDM_DEF(PostEventRequest2, ::EFaturaServis_EDM::PostEventRequest)
EDM_DEF(accountEvent, ::soap::Remotable,
    ::soap::m(&accountEvent::accountActivityAction, "accountActivityAction", 0),
    ::soap::m(&accountEvent::lostOrStolenFlag, "lostOrStolenFlag", 0))
changeEvent::changeEvent() = default;
changeEvent::~changeEvent() = default;
// One step on the way to a single value: changeEvent holds tariffChange, which holds newTariff.
// Each level is a separate object that has to be created before the next can be filled, and read
// with a test at each level.
EDM_DEF(changeEvent, ::soap::Remotable,
    ::soap::m(&changeEvent::tariffChange, "tariffChange", 0))
EDM_DEF(tariffChange, ::soap::Remotable,
    ::soap::m(&tariffChange::newTariff, "newTariff", 0))
EDM_DEF(PostEventResponse, ::soap::Remotable,
    ::soap::m(&PostEventResponse::resultCode, "resultCode", 0))
EDM_DEF(PostEventResponse2, ::EFaturaServis_EDM::PostEventResponse)
vfExtendedHeader::vfExtendedHeader() = default;
vfExtendedHeader::~vfExtendedHeader() = default;
// Derives from soap::Header and not from Remotable, as does vfHeader below, because these travel
// in the SOAP header and not in the body. Register offers the derived classes with a 2 as headers
// of each operation. This one has customerId in addition to the trace block that both share.
EDM_DEF(vfExtendedHeader, ::soap::Header,
    ::soap::m(&vfExtendedHeader::traceIdentifier, "traceIdentifier", 0),
    ::soap::m(&vfExtendedHeader::customerId, "customerId", 0))
EDM_DEF(vfExtendedHeader2, ::EFaturaServis_EDM::vfExtendedHeader)
vfHeader::vfHeader() = default;
vfHeader::~vfHeader() = default;
// Shares traceIdentifiervf with the extended header; timestamp is Required and Nillable there.
// Below begin the basic value classes. Most keep the value as element text in Text and qualifiers
// such as currency or unit as attributes. IdentifierType is different: Value and its qualifiers
// are Unqualified child elements. The many classes after them add no members; they give a base
// such as AmountType or CodeType an XML name of its own.
EDM_DEF(vfHeader, ::soap::Header,
    ::soap::m(&vfHeader::traceIdentifier, "traceIdentifier", 0))
EDM_DEF(vfHeader2, ::EFaturaServis_EDM::vfHeader)
EDM_DEF(traceIdentifiervf, ::soap::Remotable,
    ::soap::m(&traceIdentifiervf::applicationId, "applicationId", 0),
    ::soap::m(&traceIdentifiervf::serviceId, "serviceId", 0),
    ::soap::m(&traceIdentifiervf::serviceInterfaceVersion, "serviceInterfaceVersion", 0),
    ::soap::m(&traceIdentifiervf::timestamp, "timestamp", ::soap::Required | ::soap::Nillable),
    ::soap::m(&traceIdentifiervf::referenceId, "referenceId", 0),
    ::soap::m(&traceIdentifiervf::identityId, "identityId", 0))
EDM_DEF(customerIdvf, ::soap::Remotable,
    ::soap::m(&customerIdvf::type_, "type_", 0),
    ::soap::m(&customerIdvf::identifier, "identifier", 0))
EDM_DEF(AmountType, ::soap::Remotable,
    ::soap::m(&AmountType::Text, "Text", 0).text(),
    ::soap::m(&AmountType::currencyID, "currencyID", ::soap::Required).attribute())
EDM_DEF(QuantityType, ::soap::Remotable,
    ::soap::m(&QuantityType::Text, "Text", 0).text(),
    ::soap::m(&QuantityType::unitCode, "unitCode", 0).attribute(),
    ::soap::m(&QuantityType::unitCodeListID, "unitCodeListID", 0).attribute(),
    ::soap::m(&QuantityType::unitCodeListAgencyID, "unitCodeListAgencyID", 0).attribute(),
    ::soap::m(&QuantityType::unitCodeListAgencyName, "unitCodeListAgencyName", 0).attribute())
EDM_DEF(MeasureType, ::soap::Remotable,
    ::soap::m(&MeasureType::Text, "Text", 0).text(),
    ::soap::m(&MeasureType::UnitCode, "UnitCode", 0).attribute(),
    ::soap::m(&MeasureType::UnitCodeListVersionID, "UnitCodeListVersionID", 0).attribute())
EDM_DEF(NumericType, ::soap::Remotable,
    ::soap::m(&NumericType::Text, "Text", 0).text(),
    ::soap::m(&NumericType::Format, "Format", 0).attribute())
EDM_DEF(TextType, ::soap::Remotable,
    ::soap::m(&TextType::Text, "Text", 0).text(),
    ::soap::m(&TextType::LanguageId, "LanguageId", 0).attribute(),
    ::soap::m(&TextType::LanguageLocaleID, "LanguageLocaleID", 0).attribute())
EDM_DEF(CodeType, ::soap::Remotable,
    ::soap::m(&CodeType::Text, "Text", 0).text(),
    ::soap::m(&CodeType::ListId, "ListId", 0).attribute(),
    ::soap::m(&CodeType::ListAgencyId, "ListAgencyId", 0).attribute(),
    ::soap::m(&CodeType::ListAgencyName, "ListAgencyName", 0).attribute(),
    ::soap::m(&CodeType::ListName, "ListName", 0).attribute(),
    ::soap::m(&CodeType::ListVersionID, "ListVersionID", 0).attribute(),
    ::soap::m(&CodeType::Name_, "Name_", 0).attribute(),
    ::soap::m(&CodeType::LanguageId, "LanguageId", 0).attribute(),
    ::soap::m(&CodeType::ListURI, "ListURI", 0).attribute(),
    ::soap::m(&CodeType::ListSchemeURI, "ListSchemeURI", 0).attribute())
EDM_DEF(IdentifierType, ::soap::Remotable,
    ::soap::m(&IdentifierType::SchemeId, "SchemeId", ::soap::Unqualified),
    ::soap::m(&IdentifierType::SchemeName, "SchemeName", ::soap::Unqualified),
    ::soap::m(&IdentifierType::SchemeAgencyId, "SchemeAgencyId", ::soap::Unqualified),
    ::soap::m(&IdentifierType::SchemeAgencyName, "SchemeAgencyName", ::soap::Unqualified),
    ::soap::m(&IdentifierType::SchemeVersionId, "SchemeVersionId", ::soap::Unqualified),
    ::soap::m(&IdentifierType::SchemeDataURI, "SchemeDataURI", ::soap::Unqualified),
    ::soap::m(&IdentifierType::SchemeURI, "SchemeURI", ::soap::Unqualified),
    ::soap::m(&IdentifierType::Value, "Value", ::soap::Unqualified))
EDM_DEF(DateType, ::soap::Remotable,
    ::soap::m(&DateType::Text, "Text", 0).text())
EDM_DEF(TimeType, ::soap::Remotable,
    ::soap::m(&TimeType::Text, "Text", 0).text())
EDM_DEF(IndicatorType, ::soap::Remotable,
    ::soap::m(&IndicatorType::Text, "Text", 0).text())
EDM_DEF(BinaryObjectType, ::soap::Remotable,
    ::soap::m(&BinaryObjectType::Text, "Text", 0).text(),
    ::soap::m(&BinaryObjectType::format, "format", 0).attribute(),
    ::soap::m(&BinaryObjectType::mimeCode, "mimeCode", 0).attribute(),
    ::soap::m(&BinaryObjectType::encodingCode, "encodingCode", 0).attribute(),
    ::soap::m(&BinaryObjectType::characterSetCode, "characterSetCode", 0).attribute(),
    ::soap::m(&BinaryObjectType::uri, "uri", 0).attribute(),
    ::soap::m(&BinaryObjectType::filename, "filename", 0).attribute())
EDM_DEF(LineExtensionAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(PriceAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(BaseAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(ValueAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(FreeOnBoardValueAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(DeclaredStatisticsValueAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(DeclaredForCarriageValueAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(DeclaredCustomsValueAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(InsuranceValueAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(CorporateStockAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(PerUnitAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(TransactionCurrencyTaxAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(TaxableAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(TaxAmountType, ::EFaturaServis_EDM::AmountType)
EDM_DEF(InvoicedQuantityType, ::EFaturaServis_EDM::QuantityType)
EDM_DEF(TotalPackageQuantityType, ::EFaturaServis_EDM::QuantityType)
EDM_DEF(ValueQuantityType, ::EFaturaServis_EDM::QuantityType)
EDM_DEF(ReturnableQuantityType, ::EFaturaServis_EDM::QuantityType)
EDM_DEF(ChargeableQuantityType, ::EFaturaServis_EDM::QuantityType)
EDM_DEF(CustomsTariffQuantityType, ::EFaturaServis_EDM::QuantityType)
EDM_DEF(TotalTransportHandlingUnitQuantityType, ::EFaturaServis_EDM::QuantityType)
EDM_DEF(TotalGoodsItemQuantityType, ::EFaturaServis_EDM::QuantityType)
EDM_DEF(BaseUnitMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(NetTonnageMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(GrossTonnageMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(MaximumMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(MinimumMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(ChargeableWeightMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(NetVolumeMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(GrossVolumeMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(NetWeightMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(GrossWeightMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(DurationMeasureType, ::EFaturaServis_EDM::MeasureType)
EDM_DEF(PercentType, ::EFaturaServis_EDM::NumericType)
EDM_DEF(CalculationSequenceNumericType, ::EFaturaServis_EDM::NumericType)
EDM_DEF(SequenceNumericType, ::EFaturaServis_EDM::NumericType)
EDM_DEF(MultiplierFactorNumericType, ::EFaturaServis_EDM::NumericType)
EDM_DEF(TaxExemptionReasonType, ::EFaturaServis_EDM::TextType)
EDM_DEF(NameType, ::EFaturaServis_EDM::TextType)
EDM_DEF(NoteType, ::EFaturaServis_EDM::TextType)
EDM_DEF(PackingMaterialType, ::EFaturaServis_EDM::TextType)
EDM_DEF(DamageRemarksType, ::EFaturaServis_EDM::TextType)
EDM_DEF(ShipsRequirementsType, ::EFaturaServis_EDM::TextType)
EDM_DEF(RegistrationNationalityType, ::EFaturaServis_EDM::TextType)
EDM_DEF(AllowanceChargeReasonType, ::EFaturaServis_EDM::TextType)
EDM_DEF(MaximumValueType, ::EFaturaServis_EDM::TextType)
EDM_DEF(MinimumValueType, ::EFaturaServis_EDM::TextType)
EDM_DEF(ListValueType, ::EFaturaServis_EDM::TextType)
EDM_DEF(ValueQualifierType, ::EFaturaServis_EDM::TextType)
EDM_DEF(TestMethodType, ::EFaturaServis_EDM::TextType)
EDM_DEF(KeywordType, ::EFaturaServis_EDM::TextType)
EDM_DEF(SpecialInstructionsType, ::EFaturaServis_EDM::TextType)
EDM_DEF(HandlingInstructionsType, ::EFaturaServis_EDM::TextType)
EDM_DEF(SpecialTermsType, ::EFaturaServis_EDM::TextType)
EDM_DEF(InstructionsType, ::EFaturaServis_EDM::TextType)
EDM_DEF(PaymentNoteType, ::EFaturaServis_EDM::TextType)
EDM_DEF(NameSuffixType, ::EFaturaServis_EDM::TextType)
EDM_DEF(TitleType, ::EFaturaServis_EDM::TextType)
EDM_DEF(ValueType, ::EFaturaServis_EDM::TextType)
EDM_DEF(ChannelType, ::EFaturaServis_EDM::TextType)
EDM_DEF(ElectronicMailType, ::EFaturaServis_EDM::TextType)
EDM_DEF(TelefaxType, ::EFaturaServis_EDM::TextType)
EDM_DEF(TelephoneType, ::EFaturaServis_EDM::TextType)
EDM_DEF(DistrictType, ::EFaturaServis_EDM::TextType)
EDM_DEF(RegionType, ::EFaturaServis_EDM::TextType)
EDM_DEF(PostalZoneType, ::EFaturaServis_EDM::TextType)
EDM_DEF(BuildingNumberType, ::EFaturaServis_EDM::TextType)
EDM_DEF(RoomType, ::EFaturaServis_EDM::TextType)
EDM_DEF(PostboxType, ::EFaturaServis_EDM::TextType)
EDM_DEF(DescriptionType, ::EFaturaServis_EDM::TextType)
EDM_DEF(DocumentDescriptionType, ::EFaturaServis_EDM::TextType)
EDM_DEF(DocumentTypeType, ::EFaturaServis_EDM::TextType)
EDM_DEF(VesselNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(ModelNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(BrandNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(MiddleNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(FamilyNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(FirstNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(RegistrationNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(CityNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(CitySubdivisionNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(BuildingNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(BlockNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(StreetNameType, ::EFaturaServis_EDM::NameType)
EDM_DEF(TaxExemptionReasonCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(TransportAuthorizationCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(InhalationToxicityZoneCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(HazardousRegulationCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(PackingCriteriaCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(TransportEmergencyCardCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(TransportEquipmentTypeCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(PackagingTypeCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(PackageLevelCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(TransportHandlingUnitTypeCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(TradeServiceCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(DirectionCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(TransitDirectionCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(TransportMeansTypeCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(TransportModeCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(ImportanceCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(NameCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(ItemClassificationCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(CustomsStatusCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(HandlingCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(CurrencyCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(ChannelCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(CorporateRegistrationTypeCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(IdentificationCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(IndustryClassificationCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(DocumentTypeCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(OrderTypeCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(LineStatusCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(TaxTypeCodeType, ::EFaturaServis_EDM::CodeType)
EDM_DEF(IDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(RadioCallSignIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(VesselIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(RailCarIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(TrainIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(LicensePlateIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(LocationIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(RegistrationNationalityIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(JourneyIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(LotNumberIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(AttributeIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(SerialIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(RegistrationIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(ProductTraceIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(TraceIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(RequiredCustomsIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(TrackingIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(NationalityIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(CompanyIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(EndpointIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(WebsiteURIType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(URIType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(SalesOrderIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(UUIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(SalesOrderLineIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(LineIDType, ::EFaturaServis_EDM::IdentifierType)
EDM_DEF(IssueDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(ExpiryDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(BestBeforeDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(ManufactureDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(ActualDespatchDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(LatestDeliveryDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(ActualDeliveryDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(RegistrationDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(EndDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(StartDateType, ::EFaturaServis_EDM::DateType)
EDM_DEF(ActualDeliveryTimeType, ::EFaturaServis_EDM::TimeType)
EDM_DEF(LatestDeliveryTimeType, ::EFaturaServis_EDM::TimeType)
EDM_DEF(ActualDespatchTimeType, ::EFaturaServis_EDM::TimeType)
EDM_DEF(ManufactureTimeType, ::EFaturaServis_EDM::TimeType)
EDM_DEF(StartTimeType, ::EFaturaServis_EDM::TimeType)
EDM_DEF(EndTimeType, ::EFaturaServis_EDM::TimeType)
EDM_DEF(FullyPaidSharesIndicatorType, ::EFaturaServis_EDM::IndicatorType)
EDM_DEF(SoleProprietorshipIndicatorType, ::EFaturaServis_EDM::IndicatorType)
EDM_DEF(ReturnableMaterialIndicatorType, ::EFaturaServis_EDM::IndicatorType)
EDM_DEF(ChargeIndicatorType, ::EFaturaServis_EDM::IndicatorType)
EDM_DEF(CustomsImportClassifiedIndicatorType, ::EFaturaServis_EDM::IndicatorType)
EDM_DEF(HazardousRiskIndicatorType, ::EFaturaServis_EDM::IndicatorType)
EDM_DEF(EmbeddedDocumentBinaryObjectType, ::EFaturaServis_EDM::BinaryObjectType)
AddressType::AddressType() = default;
AddressType::~AddressType() = default;
// None of the thirteen members is Required, so an address may be as sparse as the caller likes and
// missing parts are simply absent. Street, city and the rest are objects with a Text member, not
// plain strings. AirTransportType after it has no members at all: what it tells is the mere
// presence of its element.
EDM_DEF(AddressType, ::soap::Remotable,
    ::soap::m(&AddressType::ID, "ID", 0),
    ::soap::m(&AddressType::Postbox, "Postbox", 0),
    ::soap::m(&AddressType::Room, "Room", 0),
    ::soap::m(&AddressType::StreetName, "StreetName", 0),
    ::soap::m(&AddressType::BlockName, "BlockName", 0),
    ::soap::m(&AddressType::BuildingName, "BuildingName", 0),
    ::soap::m(&AddressType::BuildingNumber, "BuildingNumber", 0),
    ::soap::m(&AddressType::CitySubdivisionName, "CitySubdivisionName", 0),
    ::soap::m(&AddressType::CityName, "CityName", 0),
    ::soap::m(&AddressType::PostalZone, "PostalZone", 0),
    ::soap::m(&AddressType::Region, "Region", 0),
    ::soap::m(&AddressType::District, "District", 0),
    ::soap::m(&AddressType::Country, "Country", 0))
EDM_DEF(AirTransportType, ::soap::Remotable)
AllowanceChargeType::AllowanceChargeType() = default;
AllowanceChargeType::~AllowanceChargeType() = default;
// Serves discounts and surcharges alike; ChargeIndicator tells which of the two an entry is, so an
// entry without it is ambiguous. Amount, BaseAmount and MultiplierFactorNumeric are independent
// members. No code here derives one from another, so compute the amount before filling the object
// and keep the three consistent.
EDM_DEF(AllowanceChargeType, ::soap::Remotable,
    ::soap::m(&AllowanceChargeType::ChargeIndicator, "ChargeIndicator", 0),
    ::soap::m(&AllowanceChargeType::AllowanceChargeReason, "AllowanceChargeReason", 0),
    ::soap::m(&AllowanceChargeType::MultiplierFactorNumeric, "MultiplierFactorNumeric", 0),
    ::soap::m(&AllowanceChargeType::SequenceNumeric, "SequenceNumeric", 0),
    ::soap::m(&AllowanceChargeType::Amount, "Amount", 0),
    ::soap::m(&AllowanceChargeType::BaseAmount, "BaseAmount", 0),
    ::soap::m(&AllowanceChargeType::PerUnitAmount, "PerUnitAmount", 0))
AttachmentType::AttachmentType() = default;
AttachmentType::~AttachmentType() = default;
// A document can be embedded or referred to, and both members are optional. The embedded form
// inherits Text from BinaryObjectType, with file name and MIME code as attributes; the other form
// leads to a URI. Test which one is present before reading, because the table does not demand
// either.
EDM_DEF(AttachmentType, ::soap::Remotable,
    ::soap::m(&AttachmentType::EmbeddedDocumentBinaryObject, "EmbeddedDocumentBinaryObject", 0),
    ::soap::m(&AttachmentType::ExternalReference, "ExternalReference", 0))
BranchType::BranchType() = default;
BranchType::~BranchType() = default;
// The middle link in the description of a bank account: FinancialAccountType points to a branch
// and the branch to its institution. Each of the three has its own optional members, so a missing
// branch also means that the institution cannot be reached.
EDM_DEF(BranchType, ::soap::Remotable,
    ::soap::m(&BranchType::Name_, "Name_", 0),
    ::soap::m(&BranchType::FinancialInstitution, "FinancialInstitution", 0))
CommodityClassificationType::CommodityClassificationType() = default;
CommodityClassificationType::~CommodityClassificationType() = default;
// Holds a single code. The class gives that code an element of its own, so that ItemType can
// repeat it; an item classified under several schemes has several of these, told apart by the list
// attributes that CodeType provides.
EDM_DEF(CommodityClassificationType, ::soap::Remotable,
    ::soap::m(&CommodityClassificationType::ItemClassificationCode, "ItemClassificationCode", 0))
CommunicationType::CommunicationType() = default;
CommunicationType::~CommunicationType() = default;
// Describes a way of contact that has no fixed member in ContactType. The kind may be given as a
// code in ChannelCode, as text in Channel, or both, and the address or number is in Value, which
// is an object of its own and not a plain string.
EDM_DEF(CommunicationType, ::soap::Remotable,
    ::soap::m(&CommunicationType::ChannelCode, "ChannelCode", 0),
    ::soap::m(&CommunicationType::Channel, "Channel", 0),
    ::soap::m(&CommunicationType::Value, "Value", 0))
ContactType::ContactType() = default;
ContactType::~ContactType() = default;
// Telephone, Telefax and ElectronicMail exist once each. A second number or address therefore has
// to go into OtherCommunication, the one Repeated member. Name_ is written Name in the XML, by the
// row for this class in kMemberNames.
EDM_DEF(ContactType, ::soap::Remotable,
    ::soap::m(&ContactType::ID, "ID", 0),
    ::soap::m(&ContactType::Name_, "Name_", 0),
    ::soap::m(&ContactType::Telephone, "Telephone", 0),
    ::soap::m(&ContactType::Telefax, "Telefax", 0),
    ::soap::m(&ContactType::ElectronicMail, "ElectronicMail", 0),
    ::soap::m(&ContactType::Note, "Note", 0),
    ::soap::m(&ContactType::OtherCommunication, "OtherCommunication", ::soap::Repeated))
CorporateRegistrationSchemeType::CorporateRegistrationSchemeType() = default;
CorporateRegistrationSchemeType::~CorporateRegistrationSchemeType() = default;
// The addresses are Repeated although the member's name is in the singular, so treat it as a list
// even when one entry is usual. The register is described by an id, a name and a type code, each
// optional.
EDM_DEF(CorporateRegistrationSchemeType, ::soap::Remotable,
    ::soap::m(&CorporateRegistrationSchemeType::ID, "ID", 0),
    ::soap::m(&CorporateRegistrationSchemeType::Name_, "Name_", 0),
    ::soap::m(&CorporateRegistrationSchemeType::CorporateRegistrationTypeCode, "CorporateRegistrationTypeCode", 0),
    ::soap::m(&CorporateRegistrationSchemeType::JurisdictionRegionAddress, "JurisdictionRegionAddress", ::soap::Repeated))
CountryType::CountryType() = default;
CountryType::~CountryType() = default;
// Carries the country twice, as a code and as a name. They are filled independently and nothing
// here checks that they agree. The name goes out as Name; the code's own attributes come from
// CodeType.
EDM_DEF(CountryType, ::soap::Remotable,
    ::soap::m(&CountryType::IdentificationCode, "IdentificationCode", 0),
    ::soap::m(&CountryType::Name_, "Name_", 0))
CustomsDeclarationType::CustomsDeclarationType() = default;
CustomsDeclarationType::~CustomsDeclarationType() = default;
// Joins the id of a declaration with the party that issued it. The party is a complete nested
// object, so a short declaration can bring a large tree with it. Handling units hold these as a
// Repeated list.
EDM_DEF(CustomsDeclarationType, ::soap::Remotable,
    ::soap::m(&CustomsDeclarationType::ID, "ID", 0),
    ::soap::m(&CustomsDeclarationType::IssuerParty, "IssuerParty", 0))
DeliveryTermsType::DeliveryTermsType() = default;
DeliveryTermsType::~DeliveryTermsType() = default;
// SpecialTerms is a single text here, while SpecialInstructions of a shipment is Repeated; the two
// are easily confused when filling a delivery. Amount is optional and carries its own currency as
// an attribute, independent of the currency elsewhere in the invoice.
EDM_DEF(DeliveryTermsType, ::soap::Remotable,
    ::soap::m(&DeliveryTermsType::ID, "ID", 0),
    ::soap::m(&DeliveryTermsType::SpecialTerms, "SpecialTerms", 0),
    ::soap::m(&DeliveryTermsType::Amount, "Amount", 0))
DeliveryType::DeliveryType() = default;
DeliveryType::~DeliveryType() = default;
// Dates and times are separate members, for the actual and for the latest delivery, so a time
// without its date is possible and has to be handled when both are joined. DeliveryTerms is the
// Repeated member. Shipment is nested here, and ShipmentType in turn has a Delivery member; code
// that walks the tree must follow both without assuming a fixed depth.
EDM_DEF(DeliveryType, ::soap::Remotable,
    ::soap::m(&DeliveryType::ID, "ID", 0),
    ::soap::m(&DeliveryType::Quantity, "Quantity", 0),
    ::soap::m(&DeliveryType::ActualDeliveryDate, "ActualDeliveryDate", 0),
    ::soap::m(&DeliveryType::ActualDeliveryTime, "ActualDeliveryTime", 0),
    ::soap::m(&DeliveryType::LatestDeliveryDate, "LatestDeliveryDate", 0),
    ::soap::m(&DeliveryType::LatestDeliveryTime, "LatestDeliveryTime", 0),
    ::soap::m(&DeliveryType::TrackingID, "TrackingID", 0),
    ::soap::m(&DeliveryType::DeliveryAddress, "DeliveryAddress", 0),
    ::soap::m(&DeliveryType::AlternativeDeliveryLocation, "AlternativeDeliveryLocation", 0),
    ::soap::m(&DeliveryType::EstimatedDeliveryPeriod, "EstimatedDeliveryPeriod", 0),
    ::soap::m(&DeliveryType::CarrierParty, "CarrierParty", 0),
    ::soap::m(&DeliveryType::DeliveryParty, "DeliveryParty", 0),
    ::soap::m(&DeliveryType::Despatch, "Despatch", 0),
    ::soap::m(&DeliveryType::DeliveryTerms, "DeliveryTerms", ::soap::Repeated),
    ::soap::m(&DeliveryType::Shipment, "Shipment", 0))
DespatchType::DespatchType() = default;
DespatchType::~DespatchType() = default;
// Similar to the delivery but for the sending side: actual date and time are separate, and the
// estimate is given as a period. Instructions is single in this class and Repeated in
// ShipmentStageType, so code shared between the two has to allow for both forms.
EDM_DEF(DespatchType, ::soap::Remotable,
    ::soap::m(&DespatchType::ID, "ID", 0),
    ::soap::m(&DespatchType::ActualDespatchDate, "ActualDespatchDate", 0),
    ::soap::m(&DespatchType::ActualDespatchTime, "ActualDespatchTime", 0),
    ::soap::m(&DespatchType::Instructions, "Instructions", 0),
    ::soap::m(&DespatchType::DespatchAddress, "DespatchAddress", 0),
    ::soap::m(&DespatchType::DespatchParty, "DespatchParty", 0),
    ::soap::m(&DespatchType::Contact, "Contact", 0),
    ::soap::m(&DespatchType::EstimatedDespatchPeriod, "EstimatedDespatchPeriod", 0))
DimensionType::DimensionType() = default;
DimensionType::~DimensionType() = default;
// AttributeID says what is measured and Measure holds the number, with the unit as an attribute of
// the value. The minimum and maximum are separate optional members, so a bare range without
// Measure is possible. Description is a Repeated list of texts.
EDM_DEF(DimensionType, ::soap::Remotable,
    ::soap::m(&DimensionType::AttributeID, "AttributeID", 0),
    ::soap::m(&DimensionType::Measure, "Measure", 0),
    ::soap::m(&DimensionType::Description, "Description", ::soap::Repeated),
    ::soap::m(&DimensionType::MinimumMeasure, "MinimumMeasure", 0),
    ::soap::m(&DimensionType::MaximumMeasure, "MaximumMeasure", 0))
DocumentReferenceType::DocumentReferenceType() = default;
DocumentReferenceType::~DocumentReferenceType() = default;
// The kind of document can be given as a code in DocumentTypeCode and as text in DocumentType;
// they are separate members of different classes, not two views of one value. The document itself,
// if present, hangs on Attachment. DocumentDescription is the member that may repeat.
EDM_DEF(DocumentReferenceType, ::soap::Remotable,
    ::soap::m(&DocumentReferenceType::ID, "ID", 0),
    ::soap::m(&DocumentReferenceType::IssueDate, "IssueDate", 0),
    ::soap::m(&DocumentReferenceType::DocumentTypeCode, "DocumentTypeCode", 0),
    ::soap::m(&DocumentReferenceType::DocumentType, "DocumentType", 0),
    ::soap::m(&DocumentReferenceType::DocumentDescription, "DocumentDescription", ::soap::Repeated),
    ::soap::m(&DocumentReferenceType::Attachment, "Attachment", 0),
    ::soap::m(&DocumentReferenceType::ValidityPeriod, "ValidityPeriod", 0),
    ::soap::m(&DocumentReferenceType::IssuerParty, "IssuerParty", 0))
ExternalReferenceType::ExternalReferenceType() = default;
ExternalReferenceType::~ExternalReferenceType() = default;
// Refers to a document by URI and has no checksum or file name beside it. URI is an IdentifierType
// by inheritance, so the address is in its Value member and not in a Text member as with most
// neighbouring classes.
EDM_DEF(ExternalReferenceType, ::soap::Remotable,
    ::soap::m(&ExternalReferenceType::URI, "URI", 0))
FinancialAccountType::FinancialAccountType() = default;
FinancialAccountType::~FinancialAccountType() = default;
// ID holds the account number, and CurrencyCode the currency of the account as a code object.
// PaymentNote is a single text. The bank is reached through FinancialInstitutionBranch in two
// further steps, so test the branch before asking for the institution.
EDM_DEF(FinancialAccountType, ::soap::Remotable,
    ::soap::m(&FinancialAccountType::ID, "ID", 0),
    ::soap::m(&FinancialAccountType::CurrencyCode, "CurrencyCode", 0),
    ::soap::m(&FinancialAccountType::PaymentNote, "PaymentNote", 0),
    ::soap::m(&FinancialAccountType::FinancialInstitutionBranch, "FinancialInstitutionBranch", 0))
FinancialInstitutionType::FinancialInstitutionType() = default;
FinancialInstitutionType::~FinancialInstitutionType() = default;
// Consists of the name alone, which is written Name in the XML. A code for the bank has no place
// in this class; it would have to go into the account's other members.
EDM_DEF(FinancialInstitutionType, ::soap::Remotable,
    ::soap::m(&FinancialInstitutionType::Name_, "Name_", 0))
GoodsItemType::GoodsItemType() = default;
GoodsItemType::~GoodsItemType() = default;
// Six members are Repeated: Description, Item, FreightAllowanceCharge, InvoiceLine, Temperature
// and MeasurementDimension; the remaining ones occur once. Weights, volumes and values are
// separate objects, each with its own unit or currency attribute, so two of them may not be
// compared before their units have been checked. Through InvoiceLine the tree can lead back to
// whole invoice lines.
EDM_DEF(GoodsItemType, ::soap::Remotable,
    ::soap::m(&GoodsItemType::ID, "ID", 0),
    ::soap::m(&GoodsItemType::Description, "Description", ::soap::Repeated),
    ::soap::m(&GoodsItemType::HazardousRiskIndicator, "HazardousRiskIndicator", 0),
    ::soap::m(&GoodsItemType::DeclaredCustomsValueAmount, "DeclaredCustomsValueAmount", 0),
    ::soap::m(&GoodsItemType::DeclaredForCarriageValueAmount, "DeclaredForCarriageValueAmount", 0),
    ::soap::m(&GoodsItemType::DeclaredStatisticsValueAmount, "DeclaredStatisticsValueAmount", 0),
    ::soap::m(&GoodsItemType::FreeOnBoardValueAmount, "FreeOnBoardValueAmount", 0),
    ::soap::m(&GoodsItemType::InsuranceValueAmount, "InsuranceValueAmount", 0),
    ::soap::m(&GoodsItemType::ValueAmount, "ValueAmount", 0),
    ::soap::m(&GoodsItemType::GrossWeightMeasure, "GrossWeightMeasure", 0),
    ::soap::m(&GoodsItemType::NetWeightMeasure, "NetWeightMeasure", 0),
    ::soap::m(&GoodsItemType::ChargeableWeightMeasure, "ChargeableWeightMeasure", 0),
    ::soap::m(&GoodsItemType::GrossVolumeMeasure, "GrossVolumeMeasure", 0),
    ::soap::m(&GoodsItemType::NetVolumeMeasure, "NetVolumeMeasure", 0),
    ::soap::m(&GoodsItemType::Quantity, "Quantity", 0),
    ::soap::m(&GoodsItemType::RequiredCustomsID, "RequiredCustomsID", 0),
    ::soap::m(&GoodsItemType::CustomsStatusCode, "CustomsStatusCode", 0),
    ::soap::m(&GoodsItemType::CustomsTariffQuantity, "CustomsTariffQuantity", 0),
    ::soap::m(&GoodsItemType::CustomsImportClassifiedIndicator, "CustomsImportClassifiedIndicator", 0),
    ::soap::m(&GoodsItemType::ChargeableQuantity, "ChargeableQuantity", 0),
    ::soap::m(&GoodsItemType::ReturnableQuantity, "ReturnableQuantity", 0),
    ::soap::m(&GoodsItemType::TraceID, "TraceID", 0),
    ::soap::m(&GoodsItemType::Item, "Item", ::soap::Repeated),
    ::soap::m(&GoodsItemType::FreightAllowanceCharge, "FreightAllowanceCharge", ::soap::Repeated),
    ::soap::m(&GoodsItemType::InvoiceLine, "InvoiceLine", ::soap::Repeated),
    ::soap::m(&GoodsItemType::Temperature, "Temperature", ::soap::Repeated),
    ::soap::m(&GoodsItemType::OriginAddress, "OriginAddress", 0),
    ::soap::m(&GoodsItemType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated))
HazardousGoodsTransitType::HazardousGoodsTransitType() = default;
HazardousGoodsTransitType::~HazardousGoodsTransitType() = default;
// Five code members come first, each with the list attributes of CodeType that tell which code
// list applies. The temperature limits are full TemperatureType objects, so the unit is found
// inside the nested measure and may differ between minimum and maximum.
EDM_DEF(HazardousGoodsTransitType, ::soap::Remotable,
    ::soap::m(&HazardousGoodsTransitType::TransportEmergencyCardCode, "TransportEmergencyCardCode", 0),
    ::soap::m(&HazardousGoodsTransitType::PackingCriteriaCode, "PackingCriteriaCode", 0),
    ::soap::m(&HazardousGoodsTransitType::HazardousRegulationCode, "HazardousRegulationCode", 0),
    ::soap::m(&HazardousGoodsTransitType::InhalationToxicityZoneCode, "InhalationToxicityZoneCode", 0),
    ::soap::m(&HazardousGoodsTransitType::TransportAuthorizationCode, "TransportAuthorizationCode", 0),
    ::soap::m(&HazardousGoodsTransitType::MaximumTemperature, "MaximumTemperature", 0),
    ::soap::m(&HazardousGoodsTransitType::MinimumTemperature, "MinimumTemperature", 0))
InvoiceLineType::InvoiceLineType() = default;
InvoiceLineType::~InvoiceLineType() = default;
// The same member list as INVOICELINE2, but this is the class that SubInvoiceLine refers to in the
// array table, so lines below a line are of this type at each depth. TaxTotal is single and
// WithholdingTaxTotal is Repeated; code that sums taxes has to treat them differently. The line
// amount is a member of its own and is not derived from quantity and price here.
EDM_DEF(InvoiceLineType, ::soap::Remotable,
    ::soap::m(&InvoiceLineType::ID, "ID", 0),
    ::soap::m(&InvoiceLineType::Note, "Note", ::soap::Repeated),
    ::soap::m(&InvoiceLineType::InvoicedQuantity, "InvoicedQuantity", 0),
    ::soap::m(&InvoiceLineType::LineExtensionAmount, "LineExtensionAmount", 0),
    ::soap::m(&InvoiceLineType::OrderLineReference, "OrderLineReference", ::soap::Repeated),
    ::soap::m(&InvoiceLineType::DespatchLineReference, "DespatchLineReference", ::soap::Repeated),
    ::soap::m(&InvoiceLineType::ReceiptLineReference, "ReceiptLineReference", ::soap::Repeated),
    ::soap::m(&InvoiceLineType::Delivery, "Delivery", ::soap::Repeated),
    ::soap::m(&InvoiceLineType::AllowanceCharge, "AllowanceCharge", ::soap::Repeated),
    ::soap::m(&InvoiceLineType::TaxTotal, "TaxTotal", 0),
    ::soap::m(&InvoiceLineType::WithholdingTaxTotal, "WithholdingTaxTotal", ::soap::Repeated),
    ::soap::m(&InvoiceLineType::Item, "Item", 0),
    ::soap::m(&InvoiceLineType::Price, "Price", 0),
    ::soap::m(&InvoiceLineType::SubInvoiceLine, "SubInvoiceLine", ::soap::Repeated))
ItemIdentificationType::ItemIdentificationType() = default;
ItemIdentificationType::~ItemIdentificationType() = default;
// Gives an id an element of its own. ItemType uses it in several roles, for the buyer, the seller,
// the manufacturer and additional ids; the member that holds the object tells whose number it is,
// as the object itself does not.
EDM_DEF(ItemIdentificationType, ::soap::Remotable,
    ::soap::m(&ItemIdentificationType::ID, "ID", 0))
ItemInstanceType::ItemInstanceType() = default;
ItemInstanceType::~ItemInstanceType() = default;
// Describes one concrete piece of an item, with serial number, dates and lot. Manufacture date and
// time are separate members. AdditionalItemProperty is Repeated, and LotIdentificationType has a
// list of the same name, so a property belonging to the lot should not be looked for here.
EDM_DEF(ItemInstanceType, ::soap::Remotable,
    ::soap::m(&ItemInstanceType::ProductTraceID, "ProductTraceID", 0),
    ::soap::m(&ItemInstanceType::ManufactureDate, "ManufactureDate", 0),
    ::soap::m(&ItemInstanceType::ManufactureTime, "ManufactureTime", 0),
    ::soap::m(&ItemInstanceType::BestBeforeDate, "BestBeforeDate", 0),
    ::soap::m(&ItemInstanceType::RegistrationID, "RegistrationID", 0),
    ::soap::m(&ItemInstanceType::SerialID, "SerialID", 0),
    ::soap::m(&ItemInstanceType::AdditionalItemProperty, "AdditionalItemProperty", ::soap::Repeated),
    ::soap::m(&ItemInstanceType::LotIdentification, "LotIdentification", 0))
ItemPropertyGroupType::ItemPropertyGroupType() = default;
ItemPropertyGroupType::~ItemPropertyGroupType() = default;
// Used in a Repeated list of ItemPropertyType, so one property may belong to several groups. Its
// ImportanceCode concerns the group; the property has a member of the same name for itself.
EDM_DEF(ItemPropertyGroupType, ::soap::Remotable,
    ::soap::m(&ItemPropertyGroupType::ID, "ID", 0),
    ::soap::m(&ItemPropertyGroupType::Name_, "Name_", 0),
    ::soap::m(&ItemPropertyGroupType::ImportanceCode, "ImportanceCode", 0))
ItemPropertyRangeType::ItemPropertyRangeType() = default;
ItemPropertyRangeType::~ItemPropertyRangeType() = default;
// Both bounds are texts by inheritance from TextType, not numbers, so they have to be converted
// before any comparison. Either may be absent, which leaves the range open on that side.
EDM_DEF(ItemPropertyRangeType, ::soap::Remotable,
    ::soap::m(&ItemPropertyRangeType::MinimumValue, "MinimumValue", 0),
    ::soap::m(&ItemPropertyRangeType::MaximumValue, "MaximumValue", 0))
ItemPropertyType::ItemPropertyType() = default;
ItemPropertyType::~ItemPropertyType() = default;
// A property can give its value in different forms: Value as text, ValueQuantity with a unit,
// ListValue as a Repeated list, or a range in ItemPropertyRange. The table sets no order of
// preference and allows several at once, so a reader has to test them one by one. RangeDimension
// is a separate member with a measured range.
EDM_DEF(ItemPropertyType, ::soap::Remotable,
    ::soap::m(&ItemPropertyType::ID, "ID", 0),
    ::soap::m(&ItemPropertyType::Name_, "Name_", 0),
    ::soap::m(&ItemPropertyType::NameCode, "NameCode", 0),
    ::soap::m(&ItemPropertyType::TestMethod, "TestMethod", 0),
    ::soap::m(&ItemPropertyType::Value, "Value", 0),
    ::soap::m(&ItemPropertyType::ValueQuantity, "ValueQuantity", 0),
    ::soap::m(&ItemPropertyType::ValueQualifier, "ValueQualifier", ::soap::Repeated),
    ::soap::m(&ItemPropertyType::ImportanceCode, "ImportanceCode", 0),
    ::soap::m(&ItemPropertyType::ListValue, "ListValue", ::soap::Repeated),
    ::soap::m(&ItemPropertyType::UsabilityPeriod, "UsabilityPeriod", 0),
    ::soap::m(&ItemPropertyType::ItemPropertyGroup, "ItemPropertyGroup", ::soap::Repeated),
    ::soap::m(&ItemPropertyType::RangeDimension, "RangeDimension", 0),
    ::soap::m(&ItemPropertyType::ItemPropertyRange, "ItemPropertyRange", 0))
ItemType::ItemType() = default;
ItemType::~ItemType() = default;
// Description is a single text in this class, whereas GoodsItemType has a Repeated member of that
// name. The three named identifications for buyer, seller and manufacturer are single, and further
// numbers go into AdditionalItemIdentification. Classification and instances are lists as well, so
// one item can cover several concrete pieces.
EDM_DEF(ItemType, ::soap::Remotable,
    ::soap::m(&ItemType::Description, "Description", 0),
    ::soap::m(&ItemType::Name_, "Name_", 0),
    ::soap::m(&ItemType::Keyword, "Keyword", 0),
    ::soap::m(&ItemType::BrandName, "BrandName", 0),
    ::soap::m(&ItemType::ModelName, "ModelName", 0),
    ::soap::m(&ItemType::BuyersItemIdentification, "BuyersItemIdentification", 0),
    ::soap::m(&ItemType::SellersItemIdentification, "SellersItemIdentification", 0),
    ::soap::m(&ItemType::ManufacturersItemIdentification, "ManufacturersItemIdentification", 0),
    ::soap::m(&ItemType::AdditionalItemIdentification, "AdditionalItemIdentification", ::soap::Repeated),
    ::soap::m(&ItemType::OriginCountry, "OriginCountry", 0),
    ::soap::m(&ItemType::CommodityClassification, "CommodityClassification", ::soap::Repeated),
    ::soap::m(&ItemType::ItemInstance, "ItemInstance", ::soap::Repeated))
LineReferenceType::LineReferenceType() = default;
LineReferenceType::~LineReferenceType() = default;
// Points to a line of another document by its number and names the document itself in
// DocumentReference. It serves for despatch and receipt lines, the order line having a class of
// its own with further members. An absent DocumentReference leaves a line number without its
// document.
EDM_DEF(LineReferenceType, ::soap::Remotable,
    ::soap::m(&LineReferenceType::LineID, "LineID", 0),
    ::soap::m(&LineReferenceType::LineStatusCode, "LineStatusCode", 0),
    ::soap::m(&LineReferenceType::DocumentReference, "DocumentReference", 0))
LocationType::LocationType() = default;
LocationType::~LocationType() = default;
// An id, an address or both may be given. StowageType has a LocationID of its own beside a list of
// these, so check there which of the two holds the place.
EDM_DEF(LocationType, ::soap::Remotable,
    ::soap::m(&LocationType::ID, "ID", 0),
    ::soap::m(&LocationType::Address, "Address", 0))
LotIdentificationType::LotIdentificationType() = default;
LotIdentificationType::~LotIdentificationType() = default;
// AdditionalItemProperty lets properties be attached to the lot and not to the single piece.
// ExpiryDate is a date object whose value is in Text; BestBeforeDate, which is similar in meaning,
// belongs to ItemInstanceType and not to this class.
EDM_DEF(LotIdentificationType, ::soap::Remotable,
    ::soap::m(&LotIdentificationType::LotNumberID, "LotNumberID", 0),
    ::soap::m(&LotIdentificationType::ExpiryDate, "ExpiryDate", 0),
    ::soap::m(&LotIdentificationType::AdditionalItemProperty, "AdditionalItemProperty", ::soap::Repeated))
MaritimeTransportType::MaritimeTransportType() = default;
MaritimeTransportType::~MaritimeTransportType() = default;
// ShipsRequirements is the single Repeated member. The tonnages are MeasureType objects with the
// unit as an attribute. The registry certificate is a full document reference and may bring an
// attachment of its own, and the port is a LocationType-like object with id and address.
EDM_DEF(MaritimeTransportType, ::soap::Remotable,
    ::soap::m(&MaritimeTransportType::VesselID, "VesselID", 0),
    ::soap::m(&MaritimeTransportType::VesselName, "VesselName", 0),
    ::soap::m(&MaritimeTransportType::RadioCallSignID, "RadioCallSignID", 0),
    ::soap::m(&MaritimeTransportType::ShipsRequirements, "ShipsRequirements", ::soap::Repeated),
    ::soap::m(&MaritimeTransportType::GrossTonnageMeasure, "GrossTonnageMeasure", 0),
    ::soap::m(&MaritimeTransportType::NetTonnageMeasure, "NetTonnageMeasure", 0),
    ::soap::m(&MaritimeTransportType::RegistryCertificateDocumentReference, "RegistryCertificateDocumentReference", 0),
    ::soap::m(&MaritimeTransportType::RegistryPortLocation, "RegistryPortLocation", 0))
OrderLineReferenceType::OrderLineReferenceType() = default;
OrderLineReferenceType::~OrderLineReferenceType() = default;
// Distinguishes two line numbers: LineID for the line of the order and SalesOrderLineID for that
// of the seller's order. UUID is an identifier class too, so the text is in Value. The order as a
// whole is named by OrderReference, which may be absent.
EDM_DEF(OrderLineReferenceType, ::soap::Remotable,
    ::soap::m(&OrderLineReferenceType::LineID, "LineID", 0),
    ::soap::m(&OrderLineReferenceType::SalesOrderLineID, "SalesOrderLineID", 0),
    ::soap::m(&OrderLineReferenceType::UUID, "UUID", 0),
    ::soap::m(&OrderLineReferenceType::LineStatusCode, "LineStatusCode", 0),
    ::soap::m(&OrderLineReferenceType::OrderReference, "OrderReference", 0))
OrderReferenceType::OrderReferenceType() = default;
OrderReferenceType::~OrderReferenceType() = default;
// Again two numbers, ID and SalesOrderID, which should not be exchanged; the first belongs to the
// order itself and the second to the seller's side. DocumentReference is a single nested object
// here, so one copy of the order can be attached.
EDM_DEF(OrderReferenceType, ::soap::Remotable,
    ::soap::m(&OrderReferenceType::ID, "ID", 0),
    ::soap::m(&OrderReferenceType::SalesOrderID, "SalesOrderID", 0),
    ::soap::m(&OrderReferenceType::IssueDate, "IssueDate", 0),
    ::soap::m(&OrderReferenceType::OrderTypeCode, "OrderTypeCode", 0),
    ::soap::m(&OrderReferenceType::DocumentReference, "DocumentReference", 0))
PackageType::PackageType() = default;
PackageType::~PackageType() = default;
// ContainedPackage is a Repeated list of packages within this one, so the structure is recursive
// and a total over all packages has to descend. Quantity belongs to this level alone. GoodsItem
// lists the contents, which may stand at any level of the nesting.
EDM_DEF(PackageType, ::soap::Remotable,
    ::soap::m(&PackageType::ID, "ID", 0),
    ::soap::m(&PackageType::Quantity, "Quantity", 0),
    ::soap::m(&PackageType::ReturnableMaterialIndicator, "ReturnableMaterialIndicator", 0),
    ::soap::m(&PackageType::PackageLevelCode, "PackageLevelCode", 0),
    ::soap::m(&PackageType::PackagingTypeCode, "PackagingTypeCode", 0),
    ::soap::m(&PackageType::PackingMaterial, "PackingMaterial", ::soap::Repeated),
    ::soap::m(&PackageType::ContainedPackage, "ContainedPackage", ::soap::Repeated),
    ::soap::m(&PackageType::GoodsItem, "GoodsItem", ::soap::Repeated),
    ::soap::m(&PackageType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated))
PartyIdentificationType::PartyIdentificationType() = default;
PartyIdentificationType::~PartyIdentificationType() = default;
// One id in an element of its own. PartyType repeats it, because a party can have several numbers
// at once; the scheme members of the inherited IdentifierType say what kind of number an entry
// holds, so do not rely on the position in the list.
EDM_DEF(PartyIdentificationType, ::soap::Remotable,
    ::soap::m(&PartyIdentificationType::ID, "ID", 0))
PartyLegalEntityType::PartyLegalEntityType() = default;
PartyLegalEntityType::~PartyLegalEntityType() = default;
// HeadOfficeParty leads from the legal entity to another party, which may have legal entities
// itself, so a walk through parties needs a limit or a test for absence. The two indicators are
// objects with the value in Text, and an absent indicator is not the same as one that says no.
EDM_DEF(PartyLegalEntityType, ::soap::Remotable,
    ::soap::m(&PartyLegalEntityType::RegistrationName, "RegistrationName", 0),
    ::soap::m(&PartyLegalEntityType::CompanyID, "CompanyID", 0),
    ::soap::m(&PartyLegalEntityType::RegistrationDate, "RegistrationDate", 0),
    ::soap::m(&PartyLegalEntityType::SoleProprietorshipIndicator, "SoleProprietorshipIndicator", 0),
    ::soap::m(&PartyLegalEntityType::CorporateStockAmount, "CorporateStockAmount", 0),
    ::soap::m(&PartyLegalEntityType::FullyPaidSharesIndicator, "FullyPaidSharesIndicator", 0),
    ::soap::m(&PartyLegalEntityType::CorporateRegistrationScheme, "CorporateRegistrationScheme", 0),
    ::soap::m(&PartyLegalEntityType::HeadOfficeParty, "HeadOfficeParty", 0))
PartyNameType::PartyNameType() = default;
PartyNameType::~PartyNameType() = default;
// A name in an object of its own; the member is called Name_ in C++ and Name in the XML. PartyType
// holds it once, so a party has at most one name here, and the name of a natural person is found
// in Person.
EDM_DEF(PartyNameType, ::soap::Remotable,
    ::soap::m(&PartyNameType::Name_, "Name_", 0))
PartyTaxSchemeType::PartyTaxSchemeType() = default;
PartyTaxSchemeType::~PartyTaxSchemeType() = default;
// RegistrationName and CompanyID occur here and in PartyLegalEntityType as well; the two places
// are filled separately and may differ. TaxScheme is a nested object whose own members say which
// office or scheme is meant.
EDM_DEF(PartyTaxSchemeType, ::soap::Remotable,
    ::soap::m(&PartyTaxSchemeType::RegistrationName, "RegistrationName", 0),
    ::soap::m(&PartyTaxSchemeType::CompanyID, "CompanyID", 0),
    ::soap::m(&PartyTaxSchemeType::TaxScheme, "TaxScheme", 0))
PartyType::PartyType() = default;
PartyType::~PartyType() = default;
// The central description of sender, receiver, carrier and similar roles. PartyIdentification and
// PartyLegalEntity are Repeated, the rest occur once. A company is described by PartyName and a
// natural person by Person, with no rule in the table that one of them be present. AgentParty
// nests a further party, so this type is recursive.
EDM_DEF(PartyType, ::soap::Remotable,
    ::soap::m(&PartyType::WebsiteURI, "WebsiteURI", 0),
    ::soap::m(&PartyType::EndpointID, "EndpointID", 0),
    ::soap::m(&PartyType::IndustryClassificationCode, "IndustryClassificationCode", 0),
    ::soap::m(&PartyType::PartyIdentification, "PartyIdentification", ::soap::Repeated),
    ::soap::m(&PartyType::PartyName, "PartyName", 0),
    ::soap::m(&PartyType::PostalAddress, "PostalAddress", 0),
    ::soap::m(&PartyType::PhysicalLocation, "PhysicalLocation", 0),
    ::soap::m(&PartyType::PartyTaxScheme, "PartyTaxScheme", 0),
    ::soap::m(&PartyType::PartyLegalEntity, "PartyLegalEntity", ::soap::Repeated),
    ::soap::m(&PartyType::Contact, "Contact", 0),
    ::soap::m(&PartyType::Person, "Person", 0),
    ::soap::m(&PartyType::AgentParty, "AgentParty", 0))
PeriodType::PeriodType() = default;
PeriodType::~PeriodType() = default;
// Start and end are each split into a date and a time. DurationMeasure may stand in place of an
// end or beside it; nothing here derives one from the other or checks that the end follows the
// start. Description is a single text.
EDM_DEF(PeriodType, ::soap::Remotable,
    ::soap::m(&PeriodType::StartDate, "StartDate", 0),
    ::soap::m(&PeriodType::StartTime, "StartTime", 0),
    ::soap::m(&PeriodType::EndDate, "EndDate", 0),
    ::soap::m(&PeriodType::EndTime, "EndTime", 0),
    ::soap::m(&PeriodType::DurationMeasure, "DurationMeasure", 0),
    ::soap::m(&PeriodType::Description, "Description", 0))
PersonType::PersonType() = default;
PersonType::~PersonType() = default;
// The name is spread over first, middle and family name with title and suffix; joining them for
// display has to skip the absent ones. IdentityDocumentReference is a full document reference, and
// FinancialAccount gives the person an account of his own.
EDM_DEF(PersonType, ::soap::Remotable,
    ::soap::m(&PersonType::FirstName, "FirstName", 0),
    ::soap::m(&PersonType::FamilyName, "FamilyName", 0),
    ::soap::m(&PersonType::Title, "Title", 0),
    ::soap::m(&PersonType::MiddleName, "MiddleName", 0),
    ::soap::m(&PersonType::NameSuffix, "NameSuffix", 0),
    ::soap::m(&PersonType::NationalityID, "NationalityID", 0),
    ::soap::m(&PersonType::FinancialAccount, "FinancialAccount", 0),
    ::soap::m(&PersonType::IdentityDocumentReference, "IdentityDocumentReference", 0))
PriceType::PriceType() = default;
PriceType::~PriceType() = default;
// Contains the unit price alone and no base quantity, so the price applies to one unit of the
// line's quantity unit. The currency is the attribute currencyID, which AmountType marks as
// Required.
EDM_DEF(PriceType, ::soap::Remotable,
    ::soap::m(&PriceType::PriceAmount, "PriceAmount", 0))
RailTransportType::RailTransportType() = default;
RailTransportType::~RailTransportType() = default;
// Train and wagon are identified separately. Both classes derive from IdentifierType, so the
// readable number is in Value. Of the transport classes, TransportMeansType can hold one per mode.
EDM_DEF(RailTransportType, ::soap::Remotable,
    ::soap::m(&RailTransportType::TrainID, "TrainID", 0),
    ::soap::m(&RailTransportType::RailCarID, "RailCarID", 0))
RoadTransportType::RoadTransportType() = default;
RoadTransportType::~RoadTransportType() = default;
// A single plate number in an object of its own. A trailer has no member here;
// TransportEquipmentType, with id and type code, is a list in the handling unit and can take
// further vehicles or containers.
EDM_DEF(RoadTransportType, ::soap::Remotable,
    ::soap::m(&RoadTransportType::LicensePlateID, "LicensePlateID", 0))
ShipmentStageType::ShipmentStageType() = default;
ShipmentStageType::~ShipmentStageType() = default;
// One leg of a transport. Instructions and DriverPerson are Repeated, so two drivers are two
// entries and not one joined name. Mode and means are given as codes, while TransportMeans holds
// the detailed description; the two are not checked against each other.
EDM_DEF(ShipmentStageType, ::soap::Remotable,
    ::soap::m(&ShipmentStageType::ID, "ID", 0),
    ::soap::m(&ShipmentStageType::TransportModeCode, "TransportModeCode", 0),
    ::soap::m(&ShipmentStageType::TransportMeansTypeCode, "TransportMeansTypeCode", 0),
    ::soap::m(&ShipmentStageType::TransitDirectionCode, "TransitDirectionCode", 0),
    ::soap::m(&ShipmentStageType::Instructions, "Instructions", ::soap::Repeated),
    ::soap::m(&ShipmentStageType::TransitPeriod, "TransitPeriod", 0),
    ::soap::m(&ShipmentStageType::TransportMeans, "TransportMeans", 0),
    ::soap::m(&ShipmentStageType::DriverPerson, "DriverPerson", ::soap::Repeated))
ShipmentType::ShipmentType() = default;
ShipmentType::~ShipmentType() = default;
// Totals such as weight, volume and number of goods are members of their own and are not computed
// from the lists of goods and handling units. SpecialInstructions, GoodsItem, ShipmentStage and
// TransportHandlingUnit are Repeated, whereas HandlingInstructions is single. Delivery leads back
// to DeliveryType, which has a Shipment, so the nesting has no fixed depth.
EDM_DEF(ShipmentType, ::soap::Remotable,
    ::soap::m(&ShipmentType::ID, "ID", 0),
    ::soap::m(&ShipmentType::HandlingCode, "HandlingCode", 0),
    ::soap::m(&ShipmentType::HandlingInstructions, "HandlingInstructions", 0),
    ::soap::m(&ShipmentType::GrossWeightMeasure, "GrossWeightMeasure", 0),
    ::soap::m(&ShipmentType::NetWeightMeasure, "NetWeightMeasure", 0),
    ::soap::m(&ShipmentType::GrossVolumeMeasure, "GrossVolumeMeasure", 0),
    ::soap::m(&ShipmentType::NetVolumeMeasure, "NetVolumeMeasure", 0),
    ::soap::m(&ShipmentType::TotalGoodsItemQuantity, "TotalGoodsItemQuantity", 0),
    ::soap::m(&ShipmentType::TotalTransportHandlingUnitQuantity, "TotalTransportHandlingUnitQuantity", 0),
    ::soap::m(&ShipmentType::InsuranceValueAmount, "InsuranceValueAmount", 0),
    ::soap::m(&ShipmentType::DeclaredCustomsValueAmount, "DeclaredCustomsValueAmount", 0),
    ::soap::m(&ShipmentType::DeclaredForCarriageValueAmount, "DeclaredForCarriageValueAmount", 0),
    ::soap::m(&ShipmentType::DeclaredStatisticsValueAmount, "DeclaredStatisticsValueAmount", 0),
    ::soap::m(&ShipmentType::FreeOnBoardValueAmount, "FreeOnBoardValueAmount", 0),
    ::soap::m(&ShipmentType::SpecialInstructions, "SpecialInstructions", ::soap::Repeated),
    ::soap::m(&ShipmentType::GoodsItem, "GoodsItem", ::soap::Repeated),
    ::soap::m(&ShipmentType::ShipmentStage, "ShipmentStage", ::soap::Repeated),
    ::soap::m(&ShipmentType::Delivery, "Delivery", 0),
    ::soap::m(&ShipmentType::TransportHandlingUnit, "TransportHandlingUnit", ::soap::Repeated),
    ::soap::m(&ShipmentType::ReturnAddress, "ReturnAddress", 0),
    ::soap::m(&ShipmentType::FirstArrivalPortLocation, "FirstArrivalPortLocation", 0),
    ::soap::m(&ShipmentType::LastExitPortLocation, "LastExitPortLocation", 0))
StowageType::StowageType() = default;
StowageType::~StowageType() = default;
// The place on board can be a bare LocationID or a Repeated list of Location objects.
// MeasurementDimension is a list as well, with one entry per measured attribute, told apart by the
// AttributeID of each entry.
EDM_DEF(StowageType, ::soap::Remotable,
    ::soap::m(&StowageType::LocationID, "LocationID", 0),
    ::soap::m(&StowageType::Location, "Location", ::soap::Repeated),
    ::soap::m(&StowageType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated))
TaxCategoryType::TaxCategoryType() = default;
TaxCategoryType::~TaxCategoryType() = default;
// When a line is exempt from tax, the reason can be given as code and as text; both are optional
// here, so the table will not report a missing reason. TaxScheme says which tax is meant. The rate
// is not in this class but in TaxSubtotalType::Percent.
EDM_DEF(TaxCategoryType, ::soap::Remotable,
    ::soap::m(&TaxCategoryType::Name_, "Name_", 0),
    ::soap::m(&TaxCategoryType::TaxExemptionReasonCode, "TaxExemptionReasonCode", 0),
    ::soap::m(&TaxCategoryType::TaxExemptionReason, "TaxExemptionReason", 0),
    ::soap::m(&TaxCategoryType::TaxScheme, "TaxScheme", 0))
TaxSchemeType::TaxSchemeType() = default;
TaxSchemeType::~TaxSchemeType() = default;
// The id is written Id here, while most other classes of this group use ID. XML names are
// case-sensitive, so the spelling must not be brought into line with the others. TaxTypeCode
// identifies the kind of tax by code, and Name_ becomes Name.
EDM_DEF(TaxSchemeType, ::soap::Remotable,
    ::soap::m(&TaxSchemeType::Id, "Id", 0),
    ::soap::m(&TaxSchemeType::Name_, "Name_", 0),
    ::soap::m(&TaxSchemeType::TaxTypeCode, "TaxTypeCode", 0))
TaxSubtotalType::TaxSubtotalType() = default;
TaxSubtotalType::~TaxSubtotalType() = default;
// One rate of a tax with its base and its amount. The members are marked Unqualified, unlike those
// of TaxTotalType around it, and the row in kClasses differs from its neighbours too, with the
// second flag false; treat the two as belonging together. Taxable amount, percentage and tax are
// sent as given, so 200 at 20 percent needs the caller to supply 40.
EDM_DEF(TaxSubtotalType, ::soap::Remotable,
    ::soap::m(&TaxSubtotalType::TaxableAmount, "TaxableAmount", ::soap::Unqualified),
    ::soap::m(&TaxSubtotalType::TaxAmount, "TaxAmount", ::soap::Unqualified),
    ::soap::m(&TaxSubtotalType::CalculationSequenceNumeric, "CalculationSequenceNumeric", ::soap::Unqualified),
    ::soap::m(&TaxSubtotalType::TransactionCurrencyTaxAmount, "TransactionCurrencyTaxAmount", ::soap::Unqualified),
    ::soap::m(&TaxSubtotalType::Percent, "Percent", ::soap::Unqualified),
    ::soap::m(&TaxSubtotalType::BaseUnitMeasure, "BaseUnitMeasure", ::soap::Unqualified),
    ::soap::m(&TaxSubtotalType::PerUnitAmount, "PerUnitAmount", ::soap::Unqualified),
    ::soap::m(&TaxSubtotalType::TaxCategory, "TaxCategory", ::soap::Unqualified))
TaxTotalType::TaxTotalType() = default;
TaxTotalType::~TaxTotalType() = default;
// TaxAmount is the sum over the subtotals, to be supplied by the caller, as nothing adds them up
// here. The list member is spelled TaxSubTotal with a capital T, but its class is TaxSubtotalType;
// the string gives the element name, so keep that capital.
EDM_DEF(TaxTotalType, ::soap::Remotable,
    ::soap::m(&TaxTotalType::TaxAmount, "TaxAmount", 0),
    ::soap::m(&TaxTotalType::TaxSubTotal, "TaxSubTotal", ::soap::Repeated))
TemperatureType::TemperatureType() = default;
TemperatureType::~TemperatureType() = default;
// Has the first three members of DimensionType and lacks the minimum and maximum. Limits are
// therefore expressed by the members that hold such an object, such as MinimumTemperature and
// MaximumTemperature, and not within it.
EDM_DEF(TemperatureType, ::soap::Remotable,
    ::soap::m(&TemperatureType::AttributeID, "AttributeID", 0),
    ::soap::m(&TemperatureType::Measure, "Measure", 0),
    ::soap::m(&TemperatureType::Description, "Description", ::soap::Repeated))
TransportEquipmentType::TransportEquipmentType() = default;
TransportEquipmentType::~TransportEquipmentType() = default;
// Identifies a container, trailer or similar by id and type code. Description is single in this
// class, in contrast to the Repeated Description of dimensions and goods, so it must be filled as
// one object and not as a list.
EDM_DEF(TransportEquipmentType, ::soap::Remotable,
    ::soap::m(&TransportEquipmentType::ID, "ID", 0),
    ::soap::m(&TransportEquipmentType::TransportEquipmentTypeCode, "TransportEquipmentTypeCode", 0),
    ::soap::m(&TransportEquipmentType::Description, "Description", 0))
TransportHandlingUnitType::TransportHandlingUnitType() = default;
TransportHandlingUnitType::~TransportHandlingUnitType() = default;
// Joins packages, equipment and means of transport for one unit. Repeated are DamageRemarks,
// ActualPackage, TransportEquipment, TransportMeans, HazardousGoodsTransit, MeasurementDimension,
// ShipmentDocumentReference and CustomsDeclaration. Floor and pallet space are single dimensions
// and separate from the MeasurementDimension list, so do not look for them there. The two total
// quantities are supplied values and not counts of the lists.
EDM_DEF(TransportHandlingUnitType, ::soap::Remotable,
    ::soap::m(&TransportHandlingUnitType::ID, "ID", 0),
    ::soap::m(&TransportHandlingUnitType::TransportHandlingUnitTypeCode, "TransportHandlingUnitTypeCode", 0),
    ::soap::m(&TransportHandlingUnitType::HandlingCode, "HandlingCode", 0),
    ::soap::m(&TransportHandlingUnitType::HandlingInstructions, "HandlingInstructions", 0),
    ::soap::m(&TransportHandlingUnitType::HazardousRiskIndicator, "HazardousRiskIndicator", 0),
    ::soap::m(&TransportHandlingUnitType::TotalGoodsItemQuantity, "TotalGoodsItemQuantity", 0),
    ::soap::m(&TransportHandlingUnitType::TotalPackageQuantity, "TotalPackageQuantity", 0),
    ::soap::m(&TransportHandlingUnitType::DamageRemarks, "DamageRemarks", ::soap::Repeated),
    ::soap::m(&TransportHandlingUnitType::TraceID, "TraceID", 0),
    ::soap::m(&TransportHandlingUnitType::ActualPackage, "ActualPackage", ::soap::Repeated),
    ::soap::m(&TransportHandlingUnitType::TransportEquipment, "TransportEquipment", ::soap::Repeated),
    ::soap::m(&TransportHandlingUnitType::TransportMeans, "TransportMeans", ::soap::Repeated),
    ::soap::m(&TransportHandlingUnitType::HazardousGoodsTransit, "HazardousGoodsTransit", ::soap::Repeated),
    ::soap::m(&TransportHandlingUnitType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated),
    ::soap::m(&TransportHandlingUnitType::MinimumTemperature, "MinimumTemperature", 0),
    ::soap::m(&TransportHandlingUnitType::MaximumTemperature, "MaximumTemperature", 0),
    ::soap::m(&TransportHandlingUnitType::FloorSpaceMeasurementDimension, "FloorSpaceMeasurementDimension", 0),
    ::soap::m(&TransportHandlingUnitType::PalletSpaceMeasurementDimension, "PalletSpaceMeasurementDimension", 0),
    ::soap::m(&TransportHandlingUnitType::ShipmentDocumentReference, "ShipmentDocumentReference", ::soap::Repeated),
    ::soap::m(&TransportHandlingUnitType::CustomsDeclaration, "CustomsDeclaration", ::soap::Repeated))
TransportMeansType::TransportMeansType() = default;
TransportMeansType::~TransportMeansType() = default;
// AirTransport, RoadTransport, RailTransport and MaritimeTransport stand side by side and none is
// Required; the one that is present tells the mode, and the table does not prevent several. The
// nationality exists as an id and as a Repeated list of texts. OwnerParty brings a complete party
// into the tree.
EDM_DEF(TransportMeansType, ::soap::Remotable,
    ::soap::m(&TransportMeansType::JourneyID, "JourneyID", 0),
    ::soap::m(&TransportMeansType::RegistrationNationalityID, "RegistrationNationalityID", 0),
    ::soap::m(&TransportMeansType::RegistrationNationality, "RegistrationNationality", ::soap::Repeated),
    ::soap::m(&TransportMeansType::DirectionCode, "DirectionCode", 0),
    ::soap::m(&TransportMeansType::TransportMeansTypeCode, "TransportMeansTypeCode", 0),
    ::soap::m(&TransportMeansType::TradeServiceCode, "TradeServiceCode", 0),
    ::soap::m(&TransportMeansType::Stowage, "Stowage", 0),
    ::soap::m(&TransportMeansType::AirTransport, "AirTransport", 0),
    ::soap::m(&TransportMeansType::RoadTransport, "RoadTransport", 0),
    ::soap::m(&TransportMeansType::RailTransport, "RailTransport", 0),
    ::soap::m(&TransportMeansType::MaritimeTransport, "MaritimeTransport", 0),
    ::soap::m(&TransportMeansType::OwnerParty, "OwnerParty", 0),
    ::soap::m(&TransportMeansType::MeasurementDimension, "MeasurementDimension", ::soap::Repeated))

std::unique_ptr<LoginResponse2> EFaturaEDMPort::Login(const LoginRequest2& Request) { return Rio_.call<LoginResponse2>(QStringLiteral("Login"), Request); }
// Ends the session whose id is in the request's header, as LogoutRequest2 has no members of its
// own; pass the SESSION_ID that Login returned. As with the other methods here, the text given to
// call equals the name in kOperations, and the caller owns the returned object.
std::unique_ptr<LogoutResponse2> EFaturaEDMPort::Logout(const LogoutRequest2& Request) { return Rio_.call<LogoutResponse2>(QStringLiteral("Logout"), Request); }
// Loads a list of invoices in the full form. The request's flag GENERATEINVOICEIDONLOAD is always
// part of the message, so set it to the intended value before calling.
std::unique_ptr<LoadInvoiceResponse2> EFaturaEDMPort::LoadInvoice(const LoadInvoiceRequest2& Request) { return Rio_.call<LoadInvoiceResponse2>(QStringLiteral("LoadInvoice"), Request); }
// Loads one invoice in the short form of header, lines and total. Judge the result by SONUC,
// OPERATION and ERROR, since this response has no REQUEST_RETURN.
std::unique_ptr<LoadInvoiceModelResponse2> EFaturaEDMPort::LoadInvoiceModel(const LoadInvoiceModelRequest& Request) { return Rio_.call<LoadInvoiceModelResponse2>(QStringLiteral("LoadInvoiceModel"), Request); }
// Sends a list of invoices that share one sender and one receiver. Invoices for different
// receivers need a call each.
std::unique_ptr<SendInvoiceResponse2> EFaturaEDMPort::SendInvoice(const SendInvoiceRequest2& Request) { return Rio_.call<SendInvoiceResponse2>(QStringLiteral("SendInvoice"), Request); }
// Searches with INVOICE_SEARCH_KEY and returns the matching invoices in a class without a return
// code; an empty list is a normal answer.
std::unique_ptr<GetInvoiceResponse> EFaturaEDMPort::GetInvoice(const GetInvoiceRequest2& Request) { return Rio_.call<GetInvoiceResponse>(QStringLiteral("GetInvoice"), Request); }
// Applies the single value in MARK to the invoices listed there. Marking is a call of its own:
// GetInvoice takes READ_INCLUDED as a filter but has no member that sets a mark.
std::unique_ptr<MarkInvoiceResponse2> EFaturaEDMPort::MarkInvoice(const MarkInvoiceRequest2& Request) { return Rio_.call<MarkInvoiceResponse2>(QStringLiteral("MarkInvoice"), Request); }
// Returns users as objects in a Wrapped list. The time filters of the request allow asking for
// changes since an earlier moment and so keep the answer small.
std::unique_ptr<GetUserListResponse2> EFaturaEDMPort::GetUserList(const GetUserListRequest2& Request) { return Rio_.call<GetUserListResponse2>(QStringLiteral("GetUserList"), Request); }
// Returns the user list as content in Item or xml rather than as objects, so the caller has to
// unpack and parse it himself.
std::unique_ptr<GetUserListBinaryResponse2> EFaturaEDMPort::GetUserListBinary(const GetUserListBinaryRequest2& Request) { return Rio_.call<GetUserListBinaryResponse2>(QStringLiteral("GetUserListBinary"), Request); }
// Looks up one user and may return several entries. The response class has no derived twin, which
// is why its name lacks the 2 of most others.
std::unique_ptr<CheckUserResponse> EFaturaEDMPort::CheckUser(const CheckUserRequest2& Request) { return Rio_.call<CheckUserResponse>(QStringLiteral("CheckUser"), Request); }
// Reads the state of one invoice; check that INVOICE_STATUS is present before using it. For
// several invoices the call is repeated.
std::unique_ptr<GetInvoiceStatusResponse2> EFaturaEDMPort::GetInvoiceStatus(const GetInvoiceStatusRequest2& Request) { return Rio_.call<GetInvoiceStatusResponse2>(QStringLiteral("GetInvoiceStatus"), Request); }
// Takes the invoice with the state to be set and returns the resulting state in the same class
// that GetInvoiceStatus uses inside its response.
std::unique_ptr<SetInvoiceStatusResponse2> EFaturaEDMPort::SetInvoiceStatus(const SetInvoiceStatusRequest2& Request) { return Rio_.call<SetInvoiceStatusResponse2>(QStringLiteral("SetInvoiceStatus"), Request); }
// First of the two steps for answering an invoice: returns the response documents to the caller.
// Nothing is passed on to the next step automatically.
std::unique_ptr<PrepareInvoiceResponseResponse> EFaturaEDMPort::PrepareInvoiceResponse(const PrepareInvoiceResponseRequest2& Request) { return Rio_.call<PrepareInvoiceResponseResponse>(QStringLiteral("PrepareInvoiceResponse"), Request); }
// Second step: takes a list of APPRESPONSE documents, the type that PrepareInvoiceResponse
// returns, and reports a single return block for the whole list.
std::unique_ptr<SendInvoiceResponseResponse2> EFaturaEDMPort::SendInvoiceResponse(const SendInvoiceResponseRequest2& Request) { return Rio_.call<SendInvoiceResponseResponse2>(QStringLiteral("SendInvoiceResponse"), Request); }
// Does the answering of invoices in one call, from status and invoice list, so the caller never
// holds the response documents; compare the two-step way through PrepareInvoiceResponse and
// SendInvoiceResponse.
std::unique_ptr<SendInvoiceResponseWithServerSignResponse2> EFaturaEDMPort::SendInvoiceResponseWithServerSign(const SendInvoiceResponseWithServerSignRequest2& Request) { return Rio_.call<SendInvoiceResponseWithServerSignResponse2>(QStringLiteral("SendInvoiceResponseWithServerSign"), Request); }
// The envelope counterpart of GetInvoice, with its own search key. The entries are ENVELOPE3, with
// header and, when present, content.
std::unique_ptr<GetEnvelopeResponse> EFaturaEDMPort::GetEnvelope(const GetEnvelopeRequest2& Request) { return Rio_.call<GetEnvelopeResponse>(QStringLiteral("GetEnvelope"), Request); }
// Marks envelopes by identifier. The list entries are of the class ENVELOPE, not the ENVELOPE3
// that GetEnvelope returns, so the identifiers have to be copied over.
std::unique_ptr<MarkEnvelopeResponse2> EFaturaEDMPort::MarkEnvelope(const MarkEnvelopeRequest2& Request) { return Rio_.call<MarkEnvelopeResponse2>(QStringLiteral("MarkEnvelope"), Request); }
// Takes several identifiers at once and returns ENVELOPE3 entries whose header has the state.
// Assign them by identifier.
std::unique_ptr<GetEnvelopeStatusResponse> EFaturaEDMPort::GetEnvelopeStatus(const GetEnvelopeStatusRequest2& Request) { return Rio_.call<GetEnvelopeStatusResponse>(QStringLiteral("GetEnvelopeStatus"), Request); }
// Differs from its neighbours: the request has no REQUEST_HEADER and so no session id, and its
// classes are registered under the role GIB. It asks by the instance identifier of an envelope.
std::unique_ptr<getAppRespResponse> EFaturaEDMPort::getApplicationResponse(const getAppRespRequest& Request) { return Rio_.call<getAppRespResponse>(QStringLiteral("getApplicationResponse"), Request); }
// Cancels the listed invoices and returns one result for the list. The reversal is the next method
// and not a flag in this request.
std::unique_ptr<CancelInvoiceResponse2> EFaturaEDMPort::CancelInvoice(const CancelInvoiceRequest2& Request) { return Rio_.call<CancelInvoiceResponse2>(QStringLiteral("CancelInvoice"), Request); }
// Reverses a cancellation. The method name is spelled like the operation name in kOperations, and
// both have to stay alike; the request and response classes use the regular spelling
// DeCancelInvoice.
std::unique_ptr<DeCancelInvoiceResponse2> EFaturaEDMPort::DeCanceArchivelInvoice(const DeCancelInvoiceRequest2& Request) { return Rio_.call<DeCancelInvoiceResponse2>(QStringLiteral("DeCanceArchivelInvoice"), Request); }
// Registers an objection against one invoice, with number, date and method of the objection
// document. The date's element is Required even if it holds nil.
std::unique_ptr<ObjectionInvoiceResponse2> EFaturaEDMPort::ObjectionInvoice(const ObjectionInvoiceRequest2& Request) { return Rio_.call<ObjectionInvoiceResponse2>(QStringLiteral("ObjectionInvoice"), Request); }
// Tells whether a session id is still valid, through the Required ISVALID. The id asked about is
// the body member SESION_ID, which is separate from the one in the header.
std::unique_ptr<GetSessionInfoResponse2> EFaturaEDMPort::GetSessionInfo(const GetSessionInfoRequest2& Request) { return Rio_.call<GetSessionInfoResponse2>(QStringLiteral("GetSessionInfo"), Request); }
// Has the listed invoices sent by e-mail in the content type given. The recipients stand once for
// the whole list, so different recipients need different calls.
std::unique_ptr<EmailInvoiceResponse2> EFaturaEDMPort::EmailInvoice(const EmailInvoiceRequest2& Request) { return Rio_.call<EmailInvoiceResponse2>(QStringLiteral("EmailInvoice"), Request); }
// Sets or changes the archive value for a list of invoices through ARCHIVE. SetArchiveInvoice is
// the similar operation without a value.
std::unique_ptr<ArchiveInvoiceResponse2> EFaturaEDMPort::ArchiveInvoice(const ArchiveInvoiceRequest2& Request) { return Rio_.call<ArchiveInvoiceResponse2>(QStringLiteral("ArchiveInvoice"), Request); }
// Returns one entry per REQUEST_RETURN element, each with its own SUCCES, so failures have to be
// collected by a loop over the list.
std::unique_ptr<SetArchiveInvoiceResponse2> EFaturaEDMPort::SetArchiveInvoice(const SetArchiveInvoiceRequest2& Request) { return Rio_.call<SetArchiveInvoiceResponse2>(QStringLiteral("SetArchiveInvoice"), Request); }
// Needs nothing but the header and returns COUNTER_LEFT as a Required number, without a return
// block.
std::unique_ptr<CheckCounterResponse2> EFaturaEDMPort::CheckCounter(const CheckCounterRequest2& Request) { return Rio_.call<CheckCounterResponse2>(QStringLiteral("CheckCounter"), Request); }
// Lists the invoice series for a year, optionally narrowed by code and send type. YEAR is
// Required, so a request left at its default asks for whatever that default is.
std::unique_ptr<GetInvoiceSerialResponse2> EFaturaEDMPort::GetInvoiceSerial(const GetInvoiceSerialRequest2& Request) { return Rio_.call<GetInvoiceSerialResponse2>(QStringLiteral("GetInvoiceSerial"), Request); }
// Lists when invoices were answered, within a period and optionally for one invoice number or tax
// number. The entries are Items3 in a Wrapped list.
std::unique_ptr<GetInvoiceResponseDateResponse2> EFaturaEDMPort::GetInvoiceResponseDate(const GetInvoiceResponseDateRequest2& Request) { return Rio_.call<GetInvoiceResponseDateResponse2>(QStringLiteral("GetInvoiceResponseDate"), Request); }
// Has no filter members, so each call fetches the list as the service delivers it; callers that
// need it often do well to keep the result.
std::unique_ptr<GetStokResponse2> EFaturaEDMPort::GetStok(const GetStokRequest2& Request) { return Rio_.call<GetStokResponse2>(QStringLiteral("GetStok"), Request); }
// Looks up one taxpayer by VKN. MUKELLEF may be absent, and inside it durum tells how the lookup
// went.
std::unique_ptr<GetTurmobResponse2> EFaturaEDMPort::GetTurmob(const GetTurmobRequest2& Request) { return Rio_.call<GetTurmobResponse2>(QStringLiteral("GetTurmob"), Request); }
// Three spellings meet here: the operation is GetErpsInv, the classes are called GetErp, and the
// action is GetErpRequest. The operation name must match kOperations, not the class name.
std::unique_ptr<GetErpResponse2> EFaturaEDMPort::GetErpsInv(const GetErpRequest2& Request) { return Rio_.call<GetErpResponse2>(QStringLiteral("GetErpsInv"), Request); }
// Method and class share the name orderService, so the request type is the one with the 2. The
// request has no REQUEST_HEADER, and the response is a resultCode.
std::unique_ptr<orderServiceResponse2> EFaturaEDMPort::orderService(const orderService2& Request) { return Rio_.call<orderServiceResponse2>(QStringLiteral("orderService"), Request); }
// The same arrangement as orderService, with subscriptionUpdateAction telling what is to change in
// an existing subscription.
std::unique_ptr<updateServiceResponse2> EFaturaEDMPort::updateService(const updateService2& Request) { return Rio_.call<updateServiceResponse2>(QStringLiteral("updateService"), Request); }
// Begins with a small letter, unlike its classes PostEventRequest2 and PostEventResponse2; the
// operation name in kOperations is written the same way. Its action is built from the namespace
// and not a plain name.
std::unique_ptr<PostEventResponse2> EFaturaEDMPort::postEvent(const PostEventRequest2& Request) { return Rio_.call<PostEventResponse2>(QStringLiteral("postEvent"), Request); }
// Identifies the caller by Token, as this request has no header with a session id. Within the port
// the name means this method and not the class MaliMusavirList, which describes an entry.
std::unique_ptr<MaliMusavirListResponse2> EFaturaEDMPort::MaliMusavirList(const MaliMusavirListRequest2& Request) { return Rio_.call<MaliMusavirListResponse2>(QStringLiteral("MaliMusavirList"), Request); }
// Its request is called GetCompanyRequest2, without Basic, and carries user name, password and tax
// number in the body. The Required SETCOMPANYMM goes out in each call.
std::unique_ptr<GetCompanyBasicResponse2> EFaturaEDMPort::GetCompanyBasic(const GetCompanyRequest2& Request) { return Rio_.call<GetCompanyBasicResponse2>(QStringLiteral("GetCompanyBasic"), Request); }
// Lists ledger files for a tax number, with credentials in the body. Only the list comes back, so
// an empty one gives no reason.
std::unique_ptr<GetEDefterBasicResponse2> EFaturaEDMPort::GetEDefter(const GetEDefterRequest2& Request) { return Rio_.call<GetEDefterBasicResponse2>(QStringLiteral("GetEDefter"), Request); }
// Transfers one expense slip. The result is SUCCES with an optional message, so test SUCCES and
// use the message for display alone.
std::unique_ptr<LoadExpenseSlipResponse2> EFaturaEDMPort::LoadExpenseSlip(const LoadExpenseSlipRequest2& Request) { return Rio_.call<LoadExpenseSlipResponse2>(QStringLiteral("LoadExpenseSlip"), Request); }

namespace {

using edmkayit::ArrayRow;
using edmkayit::ClassRow;
using edmkayit::NameRow;

// One row per class: its type information, the role of its namespace, its XML name and three
// flags. The C++ name may differ from the XML name: ENVELOPE, ENVELOPE2 and ENVELOPE3 are all
// ENVELOPE. The first flag is set for request and response classes that have a derived twin, the
// second for the nested types from AddressType on except TaxSubtotalType, and the third for
// RequestFault alone. Five responses, among them GetInvoiceResponse and CheckUserResponse, are
// missing here and stand in kArrays.
const ClassRow kClasses[] = {
    {&REQUEST::staticType(), "Mesaj", "REQUEST", false, false, false},
    {&REQUEST_HEADERType::staticType(), "Mesaj", "REQUEST_HEADERType", false, false, false},
    {&CHANGE_INFOType::staticType(), "Ortak", "CHANGE_INFOType", false, false, false},
    {&ATTRIBUTESTYPE::staticType(), "Ortak", "ATTRIBUTESTYPE", false, false, false},
    {&REQUEST_RETURNType::staticType(), "Mesaj", "REQUEST_RETURNType", false, false, false},
    {&RequestFault::staticType(), "Mesaj", "RequestFault", false, false, true},
    {&REQUEST_ERRORType::staticType(), "Mesaj", "REQUEST_ERRORType", false, false, false},
    {&INVOICE::staticType(), "Mesaj", "INVOICE", false, false, false},
    {&INVOICE_STATUS2::staticType(), "Mesaj", "INVOICE_STATUS", false, false, false},
    {&INVOICE_STATUS::staticType(), "Mesaj", "INVOICE_STATUS", false, false, false},
    {&INVOICELINE2::staticType(), "Mesaj", "INVOICELINE", false, false, false},
    {&HEADER2::staticType(), "Mesaj", "HEADER", false, false, false},
    {&base64Binary::staticType(), "xmime", "base64Binary", false, false, false},
    {&INTERNETSALESDETAILS::staticType(), "Mesaj", "INTERNETSALESDETAILS", false, false, false},
    {&gonderiBilgileri::staticType(), "Mesaj", "gonderiBilgileri", false, false, false},
    {&gonderiTasiyan::staticType(), "Mesaj", "gonderiTasiyan", false, false, false},
    {&tuzelKisi::staticType(), "Mesaj", "tuzelKisi", false, false, false},
    {&gercekKisi::staticType(), "Mesaj", "gercekKisi", false, false, false},
    {&SENDER::staticType(), "Mesaj", "SENDER", false, false, false},
    {&RECEIVER::staticType(), "Mesaj", "RECEIVER", false, false, false},
    {&SENDER2::staticType(), "Mesaj", "SENDER", false, false, false},
    {&RECEIVER2::staticType(), "Mesaj", "RECEIVER", false, false, false},
    {&INVOICE_SEARCH_KEY::staticType(), "Mesaj", "INVOICE_SEARCH_KEY", false, false, false},
    {&MARK::staticType(), "Mesaj", "MARK", false, false, false},
    {&ARCHIVE::staticType(), "Mesaj", "ARCHIVE", false, false, false},
    {&GIBUSER::staticType(), "Mesaj", "GIBUSER", false, false, false},
    {&USER::staticType(), "Mesaj", "USER", false, false, false},
    {&Items::staticType(), "Mesaj", "Items", false, false, false},
    {&LoginRequest::staticType(), "Mesaj", "LoginRequest", true, false, false},
    {&LoginRequest2::staticType(), "Mesaj", "LoginRequest", false, false, false},
    {&LoginResponse::staticType(), "Mesaj", "LoginResponse", true, false, false},
    {&LoginResponse2::staticType(), "Mesaj", "LoginResponse", false, false, false},
    {&LoadInvoiceRequest::staticType(), "Mesaj", "LoadInvoiceRequest", true, false, false},
    {&LoadInvoiceRequest2::staticType(), "Mesaj", "LoadInvoiceRequest", false, false, false},
    {&LoadInvoiceResponse::staticType(), "Mesaj", "LoadInvoiceResponse", true, false, false},
    {&LoadInvoiceResponse2::staticType(), "Mesaj", "LoadInvoiceResponse", false, false, false},
    {&SendInvoiceRequest::staticType(), "Mesaj", "SendInvoiceRequest", true, false, false},
    {&SendInvoiceRequest2::staticType(), "Mesaj", "SendInvoiceRequest", false, false, false},
    {&SendInvoiceResponse::staticType(), "Mesaj", "SendInvoiceResponse", true, false, false},
    {&SendInvoiceResponse2::staticType(), "Mesaj", "SendInvoiceResponse", false, false, false},
    {&GetInvoiceRequest::staticType(), "Mesaj", "GetInvoiceRequest", true, false, false},
    {&GetInvoiceRequest2::staticType(), "Mesaj", "GetInvoiceRequest", false, false, false},
    {&MarkInvoiceRequest::staticType(), "Mesaj", "MarkInvoiceRequest", true, false, false},
    {&MarkInvoiceRequest2::staticType(), "Mesaj", "MarkInvoiceRequest", false, false, false},
    {&MarkInvoiceResponse::staticType(), "Mesaj", "MarkInvoiceResponse", true, false, false},
    {&MarkInvoiceResponse2::staticType(), "Mesaj", "MarkInvoiceResponse", false, false, false},
    {&GetUserListRequest::staticType(), "Mesaj", "GetUserListRequest", true, false, false},
    {&GetUserListRequest2::staticType(), "Mesaj", "GetUserListRequest", false, false, false},
    {&GetUserListResponse::staticType(), "Mesaj", "GetUserListResponse", true, false, false},
    {&GetUserListResponse2::staticType(), "Mesaj", "GetUserListResponse", false, false, false},
    {&CheckUserRequest::staticType(), "Mesaj", "CheckUserRequest", true, false, false},
    {&CheckUserRequest2::staticType(), "Mesaj", "CheckUserRequest", false, false, false},
    {&GetInvoiceStatusRequest::staticType(), "Mesaj", "GetInvoiceStatusRequest", true, false, false},
    {&GetInvoiceStatusRequest2::staticType(), "Mesaj", "GetInvoiceStatusRequest", false, false, false},
    {&GetInvoiceStatusResponse::staticType(), "Mesaj", "GetInvoiceStatusResponse", true, false, false},
    {&GetInvoiceStatusResponse2::staticType(), "Mesaj", "GetInvoiceStatusResponse", false, false, false},
    {&SendInvoiceResponseWithServerSignRequest::staticType(), "Mesaj", "SendInvoiceResponseWithServerSignRequest", true, false, false},
    {&SendInvoiceResponseWithServerSignRequest2::staticType(), "Mesaj", "SendInvoiceResponseWithServerSignRequest", false, false, false},
    {&SendInvoiceResponseWithServerSignResponse::staticType(), "Mesaj", "SendInvoiceResponseWithServerSignResponse", true, false, false},
    {&SendInvoiceResponseWithServerSignResponse2::staticType(), "Mesaj", "SendInvoiceResponseWithServerSignResponse", false, false, false},
    {&ArchiveInvoiceRequest::staticType(), "Mesaj", "ArchiveInvoiceRequest", true, false, false},
    {&ArchiveInvoiceRequest2::staticType(), "Mesaj", "ArchiveInvoiceRequest", false, false, false},
    {&ArchiveInvoiceResponse::staticType(), "Mesaj", "ArchiveInvoiceResponse", true, false, false},
    {&ArchiveInvoiceResponse2::staticType(), "Mesaj", "ArchiveInvoiceResponse", false, false, false},
    {&LogoutRequest::staticType(), "Mesaj", "LogoutRequest", true, false, false},
    {&LogoutRequest2::staticType(), "Mesaj", "LogoutRequest", false, false, false},
    {&LogoutResponse::staticType(), "Mesaj", "LogoutResponse", true, false, false},
    {&LogoutResponse2::staticType(), "Mesaj", "LogoutResponse", false, false, false},
    {&GetSessionInfoRequest::staticType(), "Mesaj", "GetSessionInfoRequest", true, false, false},
    {&GetSessionInfoRequest2::staticType(), "Mesaj", "GetSessionInfoRequest", false, false, false},
    {&GetSessionInfoResponse::staticType(), "Mesaj", "GetSessionInfoResponse", true, false, false},
    {&GetSessionInfoResponse2::staticType(), "Mesaj", "GetSessionInfoResponse", false, false, false},
    {&CheckCounterRequest::staticType(), "Mesaj", "CheckCounterRequest", true, false, false},
    {&CheckCounterRequest2::staticType(), "Mesaj", "CheckCounterRequest", false, false, false},
    {&CheckCounterResponse::staticType(), "Mesaj", "CheckCounterResponse", true, false, false},
    {&CheckCounterResponse2::staticType(), "Mesaj", "CheckCounterResponse", false, false, false},
    {&LoadInvoiceRequestModel::staticType(), "Mesaj", "LoadInvoiceRequestModel", true, false, false},
    {&LoadInvoiceModelRequest::staticType(), "Mesaj", "LoadInvoiceModelRequest", false, false, false},
    {&INVOICEMODEL::staticType(), "Mesaj", "INVOICEMODEL", false, false, false},
    {&INVOICEHEADER::staticType(), "Mesaj", "INVOICEHEADER", false, false, false},
    {&CUSTOMERPARTY::staticType(), "Mesaj", "CUSTOMERPARTY", false, false, false},
    {&CARRIERPARTY::staticType(), "Mesaj", "CARRIERPARTY", false, false, false},
    {&INVOICELINE::staticType(), "Mesaj", "INVOICELINE", false, false, false},
    {&INVOICETOTAL::staticType(), "Mesaj", "INVOICETOTAL", false, false, false},
    {&LoadInvoiceModelResponse::staticType(), "Mesaj", "LoadInvoiceModelResponse", true, false, false},
    {&LoadInvoiceModelResponse2::staticType(), "Mesaj", "LoadInvoiceModelResponse", false, false, false},
    {&SetInvoiceStatusRequest::staticType(), "Mesaj", "SetInvoiceStatusRequest", true, false, false},
    {&SetInvoiceStatusRequest2::staticType(), "Mesaj", "SetInvoiceStatusRequest", false, false, false},
    {&SetInvoiceStatusResponse::staticType(), "Mesaj", "SetInvoiceStatusResponse", true, false, false},
    {&SetInvoiceStatusResponse2::staticType(), "Mesaj", "SetInvoiceStatusResponse", false, false, false},
    {&PrepareInvoiceResponseRequest::staticType(), "Mesaj", "PrepareInvoiceResponseRequest", true, false, false},
    {&PrepareInvoiceResponseRequest2::staticType(), "Mesaj", "PrepareInvoiceResponseRequest", false, false, false},
    {&SendInvoiceResponseRequest::staticType(), "Mesaj", "SendInvoiceResponseRequest", true, false, false},
    {&SendInvoiceResponseRequest2::staticType(), "Mesaj", "SendInvoiceResponseRequest", false, false, false},
    {&SendInvoiceResponseResponse::staticType(), "Mesaj", "SendInvoiceResponseResponse", true, false, false},
    {&SendInvoiceResponseResponse2::staticType(), "Mesaj", "SendInvoiceResponseResponse", false, false, false},
    {&APPRESPONSE::staticType(), "Mesaj", "APPRESPONSE", false, false, false},
    {&getAppRespRequest::staticType(), "GIB", "getAppRespRequest", false, false, false},
    {&getAppRespResponse::staticType(), "GIB", "getAppRespResponse", false, false, false},
    {&CancelInvoiceRequest::staticType(), "Mesaj", "CancelInvoiceRequest", true, false, false},
    {&CancelInvoiceRequest2::staticType(), "Mesaj", "CancelInvoiceRequest", false, false, false},
    {&CancelInvoiceResponse::staticType(), "Mesaj", "CancelInvoiceResponse", true, false, false},
    {&CancelInvoiceResponse2::staticType(), "Mesaj", "CancelInvoiceResponse", false, false, false},
    {&DeCancelInvoiceRequest::staticType(), "Mesaj", "DeCancelInvoiceRequest", true, false, false},
    {&DeCancelInvoiceRequest2::staticType(), "Mesaj", "DeCancelInvoiceRequest", false, false, false},
    {&DeCancelInvoiceResponse::staticType(), "Mesaj", "DeCancelInvoiceResponse", true, false, false},
    {&DeCancelInvoiceResponse2::staticType(), "Mesaj", "DeCancelInvoiceResponse", false, false, false},
    {&ObjectionInvoiceRequest::staticType(), "Mesaj", "ObjectionInvoiceRequest", true, false, false},
    {&ObjectionInvoiceRequest2::staticType(), "Mesaj", "ObjectionInvoiceRequest", false, false, false},
    {&ObjectionInvoiceResponse::staticType(), "Mesaj", "ObjectionInvoiceResponse", true, false, false},
    {&ObjectionInvoiceResponse2::staticType(), "Mesaj", "ObjectionInvoiceResponse", false, false, false},
    {&EmailInvoiceRequest::staticType(), "Mesaj", "EmailInvoiceRequest", true, false, false},
    {&EmailInvoiceRequest2::staticType(), "Mesaj", "EmailInvoiceRequest", false, false, false},
    {&EmailInvoiceResponse::staticType(), "Mesaj", "EmailInvoiceResponse", true, false, false},
    {&EmailInvoiceResponse2::staticType(), "Mesaj", "EmailInvoiceResponse", false, false, false},
    {&SetArchiveInvoiceRequest::staticType(), "Mesaj", "SetArchiveInvoiceRequest", true, false, false},
    {&SetArchiveInvoiceRequest2::staticType(), "Mesaj", "SetArchiveInvoiceRequest", false, false, false},
    {&SetArchiveInvoiceResponseList::staticType(), "Mesaj", "SetArchiveInvoiceResponseList", false, false, false},
    {&REQUEST_RETURN::staticType(), "Mesaj", "REQUEST_RETURN", false, false, false},
    {&SetArchiveInvoiceResponse2::staticType(), "Mesaj", "SetArchiveInvoiceResponse", false, false, false},
    {&GetInvoiceResponseDateRequest::staticType(), "Mesaj", "GetInvoiceResponseDateRequest", true, false, false},
    {&GetInvoiceResponseDateRequest2::staticType(), "Mesaj", "GetInvoiceResponseDateRequest", false, false, false},
    {&INVOICERESPONSEDATE_SEARCH_KEY::staticType(), "Mesaj", "INVOICERESPONSEDATE_SEARCH_KEY", false, false, false},
    {&INVOICERESPONSEDATELIST::staticType(), "Mesaj", "INVOICERESPONSEDATELIST", false, false, false},
    {&Items3::staticType(), "Mesaj", "Items", false, false, false},
    {&GetInvoiceResponseDateResponse::staticType(), "Mesaj", "GetInvoiceResponseDateResponse", true, false, false},
    {&GetInvoiceResponseDateResponse2::staticType(), "Mesaj", "GetInvoiceResponseDateResponse", false, false, false},
    {&GetInvoiceSerialRequest::staticType(), "Mesaj", "GetInvoiceSerialRequest", true, false, false},
    {&GetInvoiceSerialRequest2::staticType(), "Mesaj", "GetInvoiceSerialRequest", false, false, false},
    {&INVOICESERIALLIST::staticType(), "Mesaj", "INVOICESERIALLIST", false, false, false},
    {&Items2::staticType(), "Mesaj", "Items", false, false, false},
    {&GetInvoiceSerialResponse::staticType(), "Mesaj", "GetInvoiceSerialResponse", true, false, false},
    {&GetInvoiceSerialResponse2::staticType(), "Mesaj", "GetInvoiceSerialResponse", false, false, false},
    {&GetEnvelopeRequest::staticType(), "Mesaj", "GetEnvelopeRequest", true, false, false},
    {&GetEnvelopeRequest2::staticType(), "Mesaj", "GetEnvelopeRequest", false, false, false},
    {&ENVELOPE_SEARCH_KEY::staticType(), "Mesaj", "ENVELOPE_SEARCH_KEY", false, false, false},
    {&ELEMENT::staticType(), "Mesaj", "ELEMENT", false, false, false},
    {&ENVELOPE3::staticType(), "Mesaj", "ENVELOPE", false, false, false},
    {&HEADER::staticType(), "Mesaj", "HEADER", false, false, false},
    {&MarkEnvelopeRequest::staticType(), "Mesaj", "MarkEnvelopeRequest", true, false, false},
    {&MarkEnvelopeRequest2::staticType(), "Mesaj", "MarkEnvelopeRequest", false, false, false},
    {&MARK2::staticType(), "Mesaj", "MARK", false, false, false},
    {&ENVELOPE::staticType(), "Mesaj", "ENVELOPE", false, false, false},
    {&MarkEnvelopeResponse::staticType(), "Mesaj", "MarkEnvelopeResponse", true, false, false},
    {&MarkEnvelopeResponse2::staticType(), "Mesaj", "MarkEnvelopeResponse", false, false, false},
    {&GetEnvelopeStatusRequest::staticType(), "Mesaj", "GetEnvelopeStatusRequest", true, false, false},
    {&GetEnvelopeStatusRequest2::staticType(), "Mesaj", "GetEnvelopeStatusRequest", false, false, false},
    {&ENVELOPE2::staticType(), "Mesaj", "ENVELOPE", false, false, false},
    {&GetUserListBinaryRequest::staticType(), "Mesaj", "GetUserListBinaryRequest", true, false, false},
    {&GetUserListBinaryRequest2::staticType(), "Mesaj", "GetUserListBinaryRequest", false, false, false},
    {&GetUserListBinaryResponse::staticType(), "Mesaj", "GetUserListBinaryResponse", true, false, false},
    {&GetUserListBinaryResponse2::staticType(), "Mesaj", "GetUserListBinaryResponse", false, false, false},
    {&UserRequest::staticType(), "Mesaj", "UserRequest", false, false, false},
    {&USERCONTENT::staticType(), "Mesaj", "USERCONTENT", false, false, false},
    {&GetInvoiceStatusAllRequest::staticType(), "Mesaj", "GetInvoiceStatusAllRequest", false, false, false},
    {&GetStokRequest::staticType(), "Mesaj", "GetStokRequest", true, false, false},
    {&GetStokRequest2::staticType(), "Mesaj", "GetStokRequest", false, false, false},
    {&STOKLIST::staticType(), "Mesaj", "STOKLIST", false, false, false},
    {&Items4::staticType(), "Mesaj", "Items", false, false, false},
    {&GetStokResponse::staticType(), "Mesaj", "GetStokResponse", true, false, false},
    {&GetStokResponse2::staticType(), "Mesaj", "GetStokResponse", false, false, false},
    {&GetTurmobRequest::staticType(), "Mesaj", "GetTurmobRequest", true, false, false},
    {&GetTurmobRequest2::staticType(), "Mesaj", "GetTurmobRequest", false, false, false},
    {&GetTurmobResponse::staticType(), "Mesaj", "GetTurmobResponse", true, false, false},
    {&GetTurmobResponse2::staticType(), "Mesaj", "GetTurmobResponse", false, false, false},
    {&Mukellef::staticType(), "Mesaj", "Mukellef", false, false, false},
    {&Durum::staticType(), "Mesaj", "Durum", false, false, false},
    {&NACEFaaliyetKoduveTanimi::staticType(), "Mesaj", "NACEFaaliyetKoduveTanimi", false, false, false},
    {&AdresBilgileri::staticType(), "Mesaj", "AdresBilgileri", false, false, false},
    {&GetErpRequest::staticType(), "Mesaj", "GetErpRequest", true, false, false},
    {&GetErpRequest2::staticType(), "Mesaj", "GetErpRequest", false, false, false},
    {&GetErpResponse::staticType(), "Mesaj", "GetErpResponse", true, false, false},
    {&GetErpResponse2::staticType(), "Mesaj", "GetErpResponse", false, false, false},
    {&GetErpResponseX::staticType(), "Mesaj", "GetErpResponseX", false, false, false},
    {&MaliMusavirListRequest::staticType(), "Mesaj", "MaliMusavirListRequest", true, false, false},
    {&MaliMusavirListRequest2::staticType(), "Mesaj", "MaliMusavirListRequest", false, false, false},
    {&MaliMusavirList::staticType(), "Mesaj", "MaliMusavirList", false, false, false},
    {&COMPANY::staticType(), "Mesaj", "COMPANY", false, false, false},
    {&MaliMusavirListResponse2::staticType(), "Mesaj", "MaliMusavirListResponse", false, false, false},
    {&GetCompanyRequest::staticType(), "Mesaj", "GetCompanyRequest", true, false, false},
    {&GetCompanyRequest2::staticType(), "Mesaj", "GetCompanyRequest", false, false, false},
    {&GetCompanyBasicResponseList::staticType(), "Mesaj", "GetCompanyBasicResponseList", false, false, false},
    {&GetCompanyBasicList::staticType(), "Mesaj", "GetCompanyBasicList", false, false, false},
    {&GetCompanyBasicResponse2::staticType(), "Mesaj", "GetCompanyBasicResponse", false, false, false},
    {&GetEDefterRequest::staticType(), "Mesaj", "GetEDefterRequest", true, false, false},
    {&GetEDefterRequest2::staticType(), "Mesaj", "GetEDefterRequest", false, false, false},
    {&GetEDefterResponseList::staticType(), "Mesaj", "GetEDefterResponseList", false, false, false},
    {&GetEDefterList::staticType(), "Mesaj", "GetEDefterList", false, false, false},
    {&GetEDefterBasicResponse2::staticType(), "Mesaj", "GetEDefterBasicResponse", false, false, false},
    {&LoadExpenseSlipRequest::staticType(), "Mesaj", "LoadExpenseSlipRequest", true, false, false},
    {&LoadExpenseSlipRequest2::staticType(), "Mesaj", "LoadExpenseSlipRequest", false, false, false},
    {&LoadExpenseSlipResponse::staticType(), "Mesaj", "LoadExpenseSlipResponse", true, false, false},
    {&LoadExpenseSlipResponse2::staticType(), "Mesaj", "LoadExpenseSlipResponse", false, false, false},
    {&IEntity::staticType(), "Mesaj", "IEntity", false, false, false},
    {&BaseEntity::staticType(), "Mesaj", "BaseEntity", false, false, false},
    {&GiderPusulasi::staticType(), "Mesaj", "GiderPusulasi", false, false, false},
    {&Gonderici::staticType(), "Mesaj", "Gonderici", false, false, false},
    {&Alici::staticType(), "Mesaj", "Alici", false, false, false},
    {&SatirBilgi::staticType(), "Mesaj", "SatirBilgi", false, false, false},
    {&Total::staticType(), "Mesaj", "Total", false, false, false},
    {&orderService::staticType(), "Mesaj", "orderService", true, false, false},
    {&orderService2::staticType(), "Mesaj", "orderService", false, false, false},
    {&accountData::staticType(), "Mesaj", "accountData", false, false, false},
    {&orderServiceResponse::staticType(), "Mesaj", "orderServiceResponse", true, false, false},
    {&orderServiceResponse2::staticType(), "Mesaj", "orderServiceResponse", false, false, false},
    {&updateService::staticType(), "Mesaj", "updateService", true, false, false},
    {&updateService2::staticType(), "Mesaj", "updateService", false, false, false},
    {&updateServiceResponse::staticType(), "Mesaj", "updateServiceResponse", true, false, false},
    {&updateServiceResponse2::staticType(), "Mesaj", "updateServiceResponse", false, false, false},
    {&PostEventRequest::staticType(), "Mesaj", "PostEventRequest", true, false, false},
    {&PostEventRequest2::staticType(), "Mesaj", "PostEventRequest", false, false, false},
    {&accountEvent::staticType(), "Mesaj", "accountEvent", false, false, false},
    {&changeEvent::staticType(), "Mesaj", "changeEvent", false, false, false},
    {&tariffChange::staticType(), "Mesaj", "tariffChange", false, false, false},
    {&PostEventResponse::staticType(), "Mesaj", "PostEventResponse", true, false, false},
    {&PostEventResponse2::staticType(), "Mesaj", "PostEventResponse", false, false, false},
    {&vfExtendedHeader::staticType(), "Mesaj", "vfExtendedHeader", false, false, false},
    {&vfExtendedHeader2::staticType(), "Mesaj", "vfExtendedHeader", false, false, false},
    {&vfHeader::staticType(), "Mesaj", "vfHeader", false, false, false},
    {&vfHeader2::staticType(), "Mesaj", "vfHeader", false, false, false},
    {&traceIdentifiervf::staticType(), "Mesaj", "traceIdentifiervf", false, false, false},
    {&customerIdvf::staticType(), "Mesaj", "customerIdvf", false, false, false},
    {&AmountType::staticType(), "Mesaj", "AmountType", false, false, false},
    {&QuantityType::staticType(), "Mesaj", "QuantityType", false, false, false},
    {&MeasureType::staticType(), "Mesaj", "MeasureType", false, false, false},
    {&NumericType::staticType(), "Mesaj", "NumericType", false, false, false},
    {&TextType::staticType(), "Mesaj", "TextType", false, false, false},
    {&CodeType::staticType(), "Mesaj", "CodeType", false, false, false},
    {&IdentifierType::staticType(), "Mesaj", "IdentifierType", false, false, false},
    {&DateType::staticType(), "Mesaj", "DateType", false, false, false},
    {&TimeType::staticType(), "udt", "TimeType", false, false, false},
    {&IndicatorType::staticType(), "udt", "IndicatorType", false, false, false},
    {&BinaryObjectType::staticType(), "cct", "BinaryObjectType", false, false, false},
    {&LineExtensionAmountType::staticType(), "Mesaj", "LineExtensionAmountType", false, false, false},
    {&PriceAmountType::staticType(), "Mesaj", "PriceAmountType", false, false, false},
    {&BaseAmountType::staticType(), "Mesaj", "BaseAmountType", false, false, false},
    {&ValueAmountType::staticType(), "Mesaj", "ValueAmountType", false, false, false},
    {&FreeOnBoardValueAmountType::staticType(), "Mesaj", "FreeOnBoardValueAmountType", false, false, false},
    {&DeclaredStatisticsValueAmountType::staticType(), "Mesaj", "DeclaredStatisticsValueAmountType", false, false, false},
    {&DeclaredForCarriageValueAmountType::staticType(), "Mesaj", "DeclaredForCarriageValueAmountType", false, false, false},
    {&DeclaredCustomsValueAmountType::staticType(), "Mesaj", "DeclaredCustomsValueAmountType", false, false, false},
    {&InsuranceValueAmountType::staticType(), "Mesaj", "InsuranceValueAmountType", false, false, false},
    {&CorporateStockAmountType::staticType(), "Mesaj", "CorporateStockAmountType", false, false, false},
    {&PerUnitAmountType::staticType(), "Mesaj", "PerUnitAmountType", false, false, false},
    {&TransactionCurrencyTaxAmountType::staticType(), "Mesaj", "TransactionCurrencyTaxAmountType", false, false, false},
    {&TaxableAmountType::staticType(), "Mesaj", "TaxableAmountType", false, false, false},
    {&TaxAmountType::staticType(), "Mesaj", "TaxAmountType", false, false, false},
    {&InvoicedQuantityType::staticType(), "Mesaj", "InvoicedQuantityType", false, false, false},
    {&TotalPackageQuantityType::staticType(), "Mesaj", "TotalPackageQuantityType", false, false, false},
    {&ValueQuantityType::staticType(), "Mesaj", "ValueQuantityType", false, false, false},
    {&ReturnableQuantityType::staticType(), "Mesaj", "ReturnableQuantityType", false, false, false},
    {&ChargeableQuantityType::staticType(), "Mesaj", "ChargeableQuantityType", false, false, false},
    {&CustomsTariffQuantityType::staticType(), "Mesaj", "CustomsTariffQuantityType", false, false, false},
    {&TotalTransportHandlingUnitQuantityType::staticType(), "Mesaj", "TotalTransportHandlingUnitQuantityType", false, false, false},
    {&TotalGoodsItemQuantityType::staticType(), "Mesaj", "TotalGoodsItemQuantityType", false, false, false},
    {&BaseUnitMeasureType::staticType(), "Mesaj", "BaseUnitMeasureType", false, false, false},
    {&NetTonnageMeasureType::staticType(), "Mesaj", "NetTonnageMeasureType", false, false, false},
    {&GrossTonnageMeasureType::staticType(), "Mesaj", "GrossTonnageMeasureType", false, false, false},
    {&MaximumMeasureType::staticType(), "Mesaj", "MaximumMeasureType", false, false, false},
    {&MinimumMeasureType::staticType(), "Mesaj", "MinimumMeasureType", false, false, false},
    {&ChargeableWeightMeasureType::staticType(), "Mesaj", "ChargeableWeightMeasureType", false, false, false},
    {&NetVolumeMeasureType::staticType(), "Mesaj", "NetVolumeMeasureType", false, false, false},
    {&GrossVolumeMeasureType::staticType(), "Mesaj", "GrossVolumeMeasureType", false, false, false},
    {&NetWeightMeasureType::staticType(), "Mesaj", "NetWeightMeasureType", false, false, false},
    {&GrossWeightMeasureType::staticType(), "Mesaj", "GrossWeightMeasureType", false, false, false},
    {&DurationMeasureType::staticType(), "Mesaj", "DurationMeasureType", false, false, false},
    {&PercentType::staticType(), "Mesaj", "PercentType", false, false, false},
    {&CalculationSequenceNumericType::staticType(), "Mesaj", "CalculationSequenceNumericType", false, false, false},
    {&SequenceNumericType::staticType(), "Mesaj", "SequenceNumericType", false, false, false},
    {&MultiplierFactorNumericType::staticType(), "Mesaj", "MultiplierFactorNumericType", false, false, false},
    {&TaxExemptionReasonType::staticType(), "Mesaj", "TaxExemptionReasonType", false, false, false},
    {&NameType::staticType(), "Mesaj", "NameType", false, false, false},
    {&NoteType::staticType(), "Mesaj", "NoteType", false, false, false},
    {&PackingMaterialType::staticType(), "Mesaj", "PackingMaterialType", false, false, false},
    {&DamageRemarksType::staticType(), "Mesaj", "DamageRemarksType", false, false, false},
    {&ShipsRequirementsType::staticType(), "Mesaj", "ShipsRequirementsType", false, false, false},
    {&RegistrationNationalityType::staticType(), "Mesaj", "RegistrationNationalityType", false, false, false},
    {&AllowanceChargeReasonType::staticType(), "Mesaj", "AllowanceChargeReasonType", false, false, false},
    {&MaximumValueType::staticType(), "Mesaj", "MaximumValueType", false, false, false},
    {&MinimumValueType::staticType(), "Mesaj", "MinimumValueType", false, false, false},
    {&ListValueType::staticType(), "Mesaj", "ListValueType", false, false, false},
    {&ValueQualifierType::staticType(), "Mesaj", "ValueQualifierType", false, false, false},
    {&TestMethodType::staticType(), "Mesaj", "TestMethodType", false, false, false},
    {&KeywordType::staticType(), "Mesaj", "KeywordType", false, false, false},
    {&SpecialInstructionsType::staticType(), "Mesaj", "SpecialInstructionsType", false, false, false},
    {&HandlingInstructionsType::staticType(), "Mesaj", "HandlingInstructionsType", false, false, false},
    {&SpecialTermsType::staticType(), "Mesaj", "SpecialTermsType", false, false, false},
    {&InstructionsType::staticType(), "Mesaj", "InstructionsType", false, false, false},
    {&PaymentNoteType::staticType(), "Mesaj", "PaymentNoteType", false, false, false},
    {&NameSuffixType::staticType(), "Mesaj", "NameSuffixType", false, false, false},
    {&TitleType::staticType(), "Mesaj", "TitleType", false, false, false},
    {&ValueType::staticType(), "Mesaj", "ValueType", false, false, false},
    {&ChannelType::staticType(), "Mesaj", "ChannelType", false, false, false},
    {&ElectronicMailType::staticType(), "Mesaj", "ElectronicMailType", false, false, false},
    {&TelefaxType::staticType(), "Mesaj", "TelefaxType", false, false, false},
    {&TelephoneType::staticType(), "Mesaj", "TelephoneType", false, false, false},
    {&DistrictType::staticType(), "Mesaj", "DistrictType", false, false, false},
    {&RegionType::staticType(), "Mesaj", "RegionType", false, false, false},
    {&PostalZoneType::staticType(), "Mesaj", "PostalZoneType", false, false, false},
    {&BuildingNumberType::staticType(), "Mesaj", "BuildingNumberType", false, false, false},
    {&RoomType::staticType(), "Mesaj", "RoomType", false, false, false},
    {&PostboxType::staticType(), "Mesaj", "PostboxType", false, false, false},
    {&DescriptionType::staticType(), "Mesaj", "DescriptionType", false, false, false},
    {&DocumentDescriptionType::staticType(), "Mesaj", "DocumentDescriptionType", false, false, false},
    {&DocumentTypeType::staticType(), "Mesaj", "DocumentTypeType", false, false, false},
    {&VesselNameType::staticType(), "Mesaj", "VesselNameType", false, false, false},
    {&ModelNameType::staticType(), "Mesaj", "ModelNameType", false, false, false},
    {&BrandNameType::staticType(), "Mesaj", "BrandNameType", false, false, false},
    {&MiddleNameType::staticType(), "Mesaj", "MiddleNameType", false, false, false},
    {&FamilyNameType::staticType(), "Mesaj", "FamilyNameType", false, false, false},
    {&FirstNameType::staticType(), "Mesaj", "FirstNameType", false, false, false},
    {&RegistrationNameType::staticType(), "Mesaj", "RegistrationNameType", false, false, false},
    {&CityNameType::staticType(), "Mesaj", "CityNameType", false, false, false},
    {&CitySubdivisionNameType::staticType(), "Mesaj", "CitySubdivisionNameType", false, false, false},
    {&BuildingNameType::staticType(), "Mesaj", "BuildingNameType", false, false, false},
    {&BlockNameType::staticType(), "Mesaj", "BlockNameType", false, false, false},
    {&StreetNameType::staticType(), "Mesaj", "StreetNameType", false, false, false},
    {&TaxExemptionReasonCodeType::staticType(), "Mesaj", "TaxExemptionReasonCodeType", false, false, false},
    {&TransportAuthorizationCodeType::staticType(), "Mesaj", "TransportAuthorizationCodeType", false, false, false},
    {&InhalationToxicityZoneCodeType::staticType(), "Mesaj", "InhalationToxicityZoneCodeType", false, false, false},
    {&HazardousRegulationCodeType::staticType(), "Mesaj", "HazardousRegulationCodeType", false, false, false},
    {&PackingCriteriaCodeType::staticType(), "Mesaj", "PackingCriteriaCodeType", false, false, false},
    {&TransportEmergencyCardCodeType::staticType(), "Mesaj", "TransportEmergencyCardCodeType", false, false, false},
    {&TransportEquipmentTypeCodeType::staticType(), "Mesaj", "TransportEquipmentTypeCodeType", false, false, false},
    {&PackagingTypeCodeType::staticType(), "Mesaj", "PackagingTypeCodeType", false, false, false},
    {&PackageLevelCodeType::staticType(), "Mesaj", "PackageLevelCodeType", false, false, false},
    {&TransportHandlingUnitTypeCodeType::staticType(), "Mesaj", "TransportHandlingUnitTypeCodeType", false, false, false},
    {&TradeServiceCodeType::staticType(), "Mesaj", "TradeServiceCodeType", false, false, false},
    {&DirectionCodeType::staticType(), "Mesaj", "DirectionCodeType", false, false, false},
    {&TransitDirectionCodeType::staticType(), "Mesaj", "TransitDirectionCodeType", false, false, false},
    {&TransportMeansTypeCodeType::staticType(), "Mesaj", "TransportMeansTypeCodeType", false, false, false},
    {&TransportModeCodeType::staticType(), "Mesaj", "TransportModeCodeType", false, false, false},
    {&ImportanceCodeType::staticType(), "Mesaj", "ImportanceCodeType", false, false, false},
    {&NameCodeType::staticType(), "Mesaj", "NameCodeType", false, false, false},
    {&ItemClassificationCodeType::staticType(), "Mesaj", "ItemClassificationCodeType", false, false, false},
    {&CustomsStatusCodeType::staticType(), "Mesaj", "CustomsStatusCodeType", false, false, false},
    {&HandlingCodeType::staticType(), "Mesaj", "HandlingCodeType", false, false, false},
    {&CurrencyCodeType::staticType(), "Mesaj", "CurrencyCodeType", false, false, false},
    {&ChannelCodeType::staticType(), "Mesaj", "ChannelCodeType", false, false, false},
    {&CorporateRegistrationTypeCodeType::staticType(), "Mesaj", "CorporateRegistrationTypeCodeType", false, false, false},
    {&IdentificationCodeType::staticType(), "Mesaj", "IdentificationCodeType", false, false, false},
    {&IndustryClassificationCodeType::staticType(), "Mesaj", "IndustryClassificationCodeType", false, false, false},
    {&DocumentTypeCodeType::staticType(), "Mesaj", "DocumentTypeCodeType", false, false, false},
    {&OrderTypeCodeType::staticType(), "Mesaj", "OrderTypeCodeType", false, false, false},
    {&LineStatusCodeType::staticType(), "Mesaj", "LineStatusCodeType", false, false, false},
    {&TaxTypeCodeType::staticType(), "Mesaj", "TaxTypeCodeType", false, false, false},
    {&IDType::staticType(), "Mesaj", "IDType", false, false, false},
    {&RadioCallSignIDType::staticType(), "Mesaj", "RadioCallSignIDType", false, false, false},
    {&VesselIDType::staticType(), "Mesaj", "VesselIDType", false, false, false},
    {&RailCarIDType::staticType(), "Mesaj", "RailCarIDType", false, false, false},
    {&TrainIDType::staticType(), "Mesaj", "TrainIDType", false, false, false},
    {&LicensePlateIDType::staticType(), "Mesaj", "LicensePlateIDType", false, false, false},
    {&LocationIDType::staticType(), "Mesaj", "LocationIDType", false, false, false},
    {&RegistrationNationalityIDType::staticType(), "Mesaj", "RegistrationNationalityIDType", false, false, false},
    {&JourneyIDType::staticType(), "Mesaj", "JourneyIDType", false, false, false},
    {&LotNumberIDType::staticType(), "Mesaj", "LotNumberIDType", false, false, false},
    {&AttributeIDType::staticType(), "Mesaj", "AttributeIDType", false, false, false},
    {&SerialIDType::staticType(), "Mesaj", "SerialIDType", false, false, false},
    {&RegistrationIDType::staticType(), "Mesaj", "RegistrationIDType", false, false, false},
    {&ProductTraceIDType::staticType(), "Mesaj", "ProductTraceIDType", false, false, false},
    {&TraceIDType::staticType(), "Mesaj", "TraceIDType", false, false, false},
    {&RequiredCustomsIDType::staticType(), "Mesaj", "RequiredCustomsIDType", false, false, false},
    {&TrackingIDType::staticType(), "Mesaj", "TrackingIDType", false, false, false},
    {&NationalityIDType::staticType(), "Mesaj", "NationalityIDType", false, false, false},
    {&CompanyIDType::staticType(), "Mesaj", "CompanyIDType", false, false, false},
    {&EndpointIDType::staticType(), "Mesaj", "EndpointIDType", false, false, false},
    {&WebsiteURIType::staticType(), "Mesaj", "WebsiteURIType", false, false, false},
    {&URIType::staticType(), "Mesaj", "URIType", false, false, false},
    {&SalesOrderIDType::staticType(), "Mesaj", "SalesOrderIDType", false, false, false},
    {&UUIDType::staticType(), "Mesaj", "UUIDType", false, false, false},
    {&SalesOrderLineIDType::staticType(), "Mesaj", "SalesOrderLineIDType", false, false, false},
    {&LineIDType::staticType(), "Mesaj", "LineIDType", false, false, false},
    {&IssueDateType::staticType(), "Mesaj", "IssueDateType", false, false, false},
    {&ExpiryDateType::staticType(), "Mesaj", "ExpiryDateType", false, false, false},
    {&BestBeforeDateType::staticType(), "Mesaj", "BestBeforeDateType", false, false, false},
    {&ManufactureDateType::staticType(), "Mesaj", "ManufactureDateType", false, false, false},
    {&ActualDespatchDateType::staticType(), "Mesaj", "ActualDespatchDateType", false, false, false},
    {&LatestDeliveryDateType::staticType(), "Mesaj", "LatestDeliveryDateType", false, false, false},
    {&ActualDeliveryDateType::staticType(), "Mesaj", "ActualDeliveryDateType", false, false, false},
    {&RegistrationDateType::staticType(), "Mesaj", "RegistrationDateType", false, false, false},
    {&EndDateType::staticType(), "Mesaj", "EndDateType", false, false, false},
    {&StartDateType::staticType(), "Mesaj", "StartDateType", false, false, false},
    {&ActualDeliveryTimeType::staticType(), "Mesaj", "ActualDeliveryTimeType", false, false, false},
    {&LatestDeliveryTimeType::staticType(), "Mesaj", "LatestDeliveryTimeType", false, false, false},
    {&ActualDespatchTimeType::staticType(), "Mesaj", "ActualDespatchTimeType", false, false, false},
    {&ManufactureTimeType::staticType(), "Mesaj", "ManufactureTimeType", false, false, false},
    {&StartTimeType::staticType(), "Mesaj", "StartTimeType", false, false, false},
    {&EndTimeType::staticType(), "Mesaj", "EndTimeType", false, false, false},
    {&FullyPaidSharesIndicatorType::staticType(), "Mesaj", "FullyPaidSharesIndicatorType", false, false, false},
    {&SoleProprietorshipIndicatorType::staticType(), "Mesaj", "SoleProprietorshipIndicatorType", false, false, false},
    {&ReturnableMaterialIndicatorType::staticType(), "Mesaj", "ReturnableMaterialIndicatorType", false, false, false},
    {&ChargeIndicatorType::staticType(), "Mesaj", "ChargeIndicatorType", false, false, false},
    {&CustomsImportClassifiedIndicatorType::staticType(), "Mesaj", "CustomsImportClassifiedIndicatorType", false, false, false},
    {&HazardousRiskIndicatorType::staticType(), "Mesaj", "HazardousRiskIndicatorType", false, false, false},
    {&EmbeddedDocumentBinaryObjectType::staticType(), "Mesaj", "EmbeddedDocumentBinaryObjectType", false, false, false},
    {&AddressType::staticType(), "Mesaj", "AddressType", false, true, false},
    {&AirTransportType::staticType(), "Mesaj", "AirTransportType", false, true, false},
    {&AllowanceChargeType::staticType(), "Mesaj", "AllowanceChargeType", false, true, false},
    {&AttachmentType::staticType(), "Mesaj", "AttachmentType", false, true, false},
    {&BranchType::staticType(), "Mesaj", "BranchType", false, true, false},
    {&CommodityClassificationType::staticType(), "Mesaj", "CommodityClassificationType", false, true, false},
    {&CommunicationType::staticType(), "Mesaj", "CommunicationType", false, true, false},
    {&ContactType::staticType(), "Mesaj", "ContactType", false, true, false},
    {&CorporateRegistrationSchemeType::staticType(), "Mesaj", "CorporateRegistrationSchemeType", false, true, false},
    {&CountryType::staticType(), "Mesaj", "CountryType", false, true, false},
    {&CustomsDeclarationType::staticType(), "Mesaj", "CustomsDeclarationType", false, true, false},
    {&DeliveryTermsType::staticType(), "Mesaj", "DeliveryTermsType", false, true, false},
    {&DeliveryType::staticType(), "Mesaj", "DeliveryType", false, true, false},
    {&DespatchType::staticType(), "Mesaj", "DespatchType", false, true, false},
    {&DimensionType::staticType(), "Mesaj", "DimensionType", false, true, false},
    {&DocumentReferenceType::staticType(), "Mesaj", "DocumentReferenceType", false, true, false},
    {&ExternalReferenceType::staticType(), "Mesaj", "ExternalReferenceType", false, true, false},
    {&FinancialAccountType::staticType(), "Mesaj", "FinancialAccountType", false, true, false},
    {&FinancialInstitutionType::staticType(), "Mesaj", "FinancialInstitutionType", false, true, false},
    {&GoodsItemType::staticType(), "Mesaj", "GoodsItemType", false, true, false},
    {&HazardousGoodsTransitType::staticType(), "Mesaj", "HazardousGoodsTransitType", false, true, false},
    {&InvoiceLineType::staticType(), "Mesaj", "InvoiceLineType", false, true, false},
    {&ItemIdentificationType::staticType(), "Mesaj", "ItemIdentificationType", false, true, false},
    {&ItemInstanceType::staticType(), "Mesaj", "ItemInstanceType", false, true, false},
    {&ItemPropertyGroupType::staticType(), "Mesaj", "ItemPropertyGroupType", false, true, false},
    {&ItemPropertyRangeType::staticType(), "Mesaj", "ItemPropertyRangeType", false, true, false},
    {&ItemPropertyType::staticType(), "Mesaj", "ItemPropertyType", false, true, false},
    {&ItemType::staticType(), "Mesaj", "ItemType", false, true, false},
    {&LineReferenceType::staticType(), "Mesaj", "LineReferenceType", false, true, false},
    {&LocationType::staticType(), "Mesaj", "LocationType", false, true, false},
    {&LotIdentificationType::staticType(), "Mesaj", "LotIdentificationType", false, true, false},
    {&MaritimeTransportType::staticType(), "Mesaj", "MaritimeTransportType", false, true, false},
    {&OrderLineReferenceType::staticType(), "Mesaj", "OrderLineReferenceType", false, true, false},
    {&OrderReferenceType::staticType(), "Mesaj", "OrderReferenceType", false, true, false},
    {&PackageType::staticType(), "Mesaj", "PackageType", false, true, false},
    {&PartyIdentificationType::staticType(), "Mesaj", "PartyIdentificationType", false, true, false},
    {&PartyLegalEntityType::staticType(), "Mesaj", "PartyLegalEntityType", false, true, false},
    {&PartyNameType::staticType(), "Mesaj", "PartyNameType", false, true, false},
    {&PartyTaxSchemeType::staticType(), "Mesaj", "PartyTaxSchemeType", false, true, false},
    {&PartyType::staticType(), "Mesaj", "PartyType", false, true, false},
    {&PeriodType::staticType(), "Mesaj", "PeriodType", false, true, false},
    {&PersonType::staticType(), "Mesaj", "PersonType", false, true, false},
    {&PriceType::staticType(), "Mesaj", "PriceType", false, true, false},
    {&RailTransportType::staticType(), "Mesaj", "RailTransportType", false, true, false},
    {&RoadTransportType::staticType(), "Mesaj", "RoadTransportType", false, true, false},
    {&ShipmentStageType::staticType(), "Mesaj", "ShipmentStageType", false, true, false},
    {&ShipmentType::staticType(), "Mesaj", "ShipmentType", false, true, false},
    {&StowageType::staticType(), "Mesaj", "StowageType", false, true, false},
    {&TaxCategoryType::staticType(), "Mesaj", "TaxCategoryType", false, true, false},
    {&TaxSchemeType::staticType(), "Mesaj", "TaxSchemeType", false, true, false},
    {&TaxSubtotalType::staticType(), "Mesaj", "TaxSubtotalType", false, false, false},
    {&TaxTotalType::staticType(), "Mesaj", "TaxTotalType", false, true, false},
    {&TemperatureType::staticType(), "Mesaj", "TemperatureType", false, true, false},
    {&TransportEquipmentType::staticType(), "Mesaj", "TransportEquipmentType", false, true, false},
    {&TransportHandlingUnitType::staticType(), "Mesaj", "TransportHandlingUnitType", false, true, false},
    {&TransportMeansType::staticType(), "Mesaj", "TransportMeansType", false, true, false},
    {&getAppRespRequestType::staticType(), "GIB", "getAppRespRequestType", true, false, false},
    {&getAppRespResponseType::staticType(), "GIB", "getAppRespResponseType", true, false, false},
};
// Members whose C++ name ends in an underscore, with the name used in the XML; the class tables
// above give the C++ spelling, so a new member of that kind needs a row here. The row names the
// class that declares the member: TYPE_ and UNIT_ of USER and Items are covered by the rows for
// GIBUSER. The same member name in an unrelated class needs its own row, as TO_ has for both
// headers and both search keys.
const NameRow kMemberNames[] = {
    {&ATTRIBUTESTYPE::staticType(), "NAME_", "NAME"},
    {&TaxCategoryType::staticType(), "Name_", "Name"},
    {&TaxSchemeType::staticType(), "Name_", "Name"},
    {&CodeType::staticType(), "Name_", "Name"},
    {&PartyNameType::staticType(), "Name_", "Name"},
    {&CountryType::staticType(), "Name_", "Name"},
    {&BranchType::staticType(), "Name_", "Name"},
    {&FinancialInstitutionType::staticType(), "Name_", "Name"},
    {&ItemPropertyGroupType::staticType(), "Name_", "Name"},
    {&INVOICE_SEARCH_KEY::staticType(), "TO_", "TO"},
    {&GetUserListRequest::staticType(), "UNIT_", "UNIT"},
    {&GetUserListBinaryRequest::staticType(), "TYPE_", "TYPE"},
    {&GetUserListBinaryRequest::staticType(), "UNIT_", "UNIT"},
    {&GIBUSER::staticType(), "TYPE_", "TYPE"},
    {&GIBUSER::staticType(), "UNIT_", "UNIT"},
    {&ENVELOPE_SEARCH_KEY::staticType(), "TO_", "TO"},
    {&ENVELOPE_SEARCH_KEY::staticType(), "TYPE_", "TYPE"},
    {&ELEMENT::staticType(), "TYPE_", "TYPE"},
    {&CARRIERPARTY::staticType(), "NAME_", "NAME"},
    {&INVOICELINE::staticType(), "NAME_", "NAME"},
    {&HEADER::staticType(), "TO_", "TO"},
    {&HEADER::staticType(), "TYPE_", "TYPE"},
    {&customerIdvf::staticType(), "type_", "type"},
    {&LoadExpenseSlipResponse::staticType(), "MESSAGE_", "MESSAGE"},
    {&USERCONTENT::staticType(), "TYPE_", "TYPE"},
    {&HEADER2::staticType(), "TO_", "TO"},
    {&ItemType::staticType(), "Name_", "Name"},
    {&ContactType::staticType(), "Name_", "Name"},
    {&CorporateRegistrationSchemeType::staticType(), "Name_", "Name"},
    {&ItemPropertyType::staticType(), "Name_", "Name"},
};
// Describes the list types by name, element class, kind, namespace role, XML name and a flag that
// is true for the first eight rows. Rows for plain values have no element class: string and token
// use Type::String and boolean uses Type::Bool, all under xsd. The element may be a derived class,
// as USER is for ArrayOfGIBUSER. The names of the Items lists end in X, which keeps them apart
// from the response classes.
const ArrayRow kArrays[] = {
    {"ArrayOfINVOICE", &INVOICE::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfINVOICE", true},
    {"ArrayOfGIBUSER", &USER::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfGIBUSER", true},
    {"ArrayOfBase64Binary", &APPRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfBase64Binary", true},
    {"ArrayOfENVELOPE", &ENVELOPE3::staticType(), ::soap::Type::Record, "Mesaj", "ArrayOfENVELOPE", true},
    {"SetArchiveInvoiceResponse", &REQUEST_RETURN::staticType(), ::soap::Type::Record, "Mesaj", "SetArchiveInvoiceResponse", true},
    {"MaliMusavirListResponse", &COMPANY::staticType(), ::soap::Type::Record, "Mesaj", "MaliMusavirListResponse", true},
    {"GetCompanyBasicResponse", &GetCompanyBasicList::staticType(), ::soap::Type::Record, "Mesaj", "GetCompanyBasicResponse", true},
    {"GetEDefterBasicResponse", &GetEDefterList::staticType(), ::soap::Type::Record, "Mesaj", "GetEDefterBasicResponse", true},
    {"GetInvoiceResponse", &INVOICE::staticType(), ::soap::Type::Record, "Mesaj", "GetInvoiceResponse", false},
    {"CheckUserResponse", &USER::staticType(), ::soap::Type::Record, "Mesaj", "CheckUserResponse", false},
    {"PrepareInvoiceResponseResponse", &APPRESPONSE::staticType(), ::soap::Type::Record, "Mesaj", "PrepareInvoiceResponseResponse", false},
    {"GetEnvelopeResponse", &ENVELOPE3::staticType(), ::soap::Type::Record, "Mesaj", "GetEnvelopeResponse", false},
    {"GetEnvelopeStatusResponse", &ENVELOPE3::staticType(), ::soap::Type::Record, "Mesaj", "GetEnvelopeStatusResponse", false},
    {"GetUserListResponseX", &Items::staticType(), ::soap::Type::Record, "Mesaj", "GetUserListResponseX", false},
    {"GetInvoiceSerialResponseX", &Items2::staticType(), ::soap::Type::Record, "Mesaj", "GetInvoiceSerialResponseX", false},
    {"GetInvoiceResponseDateResponseX", &Items3::staticType(), ::soap::Type::Record, "Mesaj", "GetInvoiceResponseDateResponseX", false},
    {"GetStokResponseX", &Items4::staticType(), ::soap::Type::Record, "Mesaj", "GetStokResponseX", false},
    {"Array_Of_string", nullptr, ::soap::Type::String, "xsd", "Array_Of_string", false},
    {"Array_Of_boolean", nullptr, ::soap::Type::Bool, "xsd", "Array_Of_boolean", false},
    {"Array_Of_token", nullptr, ::soap::Type::String, "xsd", "Array_Of_token", false},
    {"Array_Of_base64Binary", &base64Binary::staticType(), ::soap::Type::Record, "xmime", "Array_Of_base64Binary", false},
    {"Array_Of_ATTRIBUTESTYPE", &ATTRIBUTESTYPE::staticType(), ::soap::Type::Record, "Ortak", "Array_Of_ATTRIBUTESTYPE", false},
    {"Array_Of_INVOICELINE", &INVOICELINE2::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_INVOICELINE", false},
    {"Array_Of_INVOICELINE2", &INVOICELINE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_INVOICELINE2", false},
    {"Array_Of_ENVELOPE2", &ENVELOPE2::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ENVELOPE2", false},
    {"Array_Of_NACEFaaliyetKoduveTanimi", &NACEFaaliyetKoduveTanimi::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_NACEFaaliyetKoduveTanimi", false},
    {"Array_Of_AdresBilgileri", &AdresBilgileri::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_AdresBilgileri", false},
    {"Array_Of_SatirBilgi", &SatirBilgi::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_SatirBilgi", false},
    {"Array_Of_USERCONTENT", &USERCONTENT::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_USERCONTENT", false},
    {"Array_Of_ENVELOPE", &ENVELOPE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ENVELOPE", false},
    {"Array_Of_INVOICE", &INVOICE::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_INVOICE", false},
    {"Array_Of_CommunicationType", &CommunicationType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_CommunicationType", false},
    {"Array_Of_AddressType", &AddressType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_AddressType", false},
    {"Array_Of_DeliveryTermsType", &DeliveryTermsType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DeliveryTermsType", false},
    {"Array_Of_DescriptionType", &DescriptionType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DescriptionType", false},
    {"Array_Of_DocumentDescriptionType", &DocumentDescriptionType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DocumentDescriptionType", false},
    {"Array_Of_ItemType", &ItemType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ItemType", false},
    {"Array_Of_AllowanceChargeType", &AllowanceChargeType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_AllowanceChargeType", false},
    {"Array_Of_InvoiceLineType", &InvoiceLineType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_InvoiceLineType", false},
    {"Array_Of_TemperatureType", &TemperatureType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_TemperatureType", false},
    {"Array_Of_DimensionType", &DimensionType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DimensionType", false},
    {"Array_Of_NoteType", &NoteType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_NoteType", false},
    {"Array_Of_OrderLineReferenceType", &OrderLineReferenceType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_OrderLineReferenceType", false},
    {"Array_Of_LineReferenceType", &LineReferenceType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_LineReferenceType", false},
    {"Array_Of_DeliveryType", &DeliveryType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DeliveryType", false},
    {"Array_Of_TaxTotalType", &TaxTotalType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_TaxTotalType", false},
    {"Array_Of_ItemPropertyType", &ItemPropertyType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ItemPropertyType", false},
    {"Array_Of_ValueQualifierType", &ValueQualifierType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ValueQualifierType", false},
    {"Array_Of_ListValueType", &ListValueType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ListValueType", false},
    {"Array_Of_ItemPropertyGroupType", &ItemPropertyGroupType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ItemPropertyGroupType", false},
    {"Array_Of_ItemIdentificationType", &ItemIdentificationType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ItemIdentificationType", false},
    {"Array_Of_CommodityClassificationType", &CommodityClassificationType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_CommodityClassificationType", false},
    {"Array_Of_ItemInstanceType", &ItemInstanceType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ItemInstanceType", false},
    {"Array_Of_ShipsRequirementsType", &ShipsRequirementsType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ShipsRequirementsType", false},
    {"Array_Of_PackingMaterialType", &PackingMaterialType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_PackingMaterialType", false},
    {"Array_Of_PackageType", &PackageType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_PackageType", false},
    {"Array_Of_GoodsItemType", &GoodsItemType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_GoodsItemType", false},
    {"Array_Of_PartyIdentificationType", &PartyIdentificationType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_PartyIdentificationType", false},
    {"Array_Of_PartyLegalEntityType", &PartyLegalEntityType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_PartyLegalEntityType", false},
    {"Array_Of_InstructionsType", &InstructionsType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_InstructionsType", false},
    {"Array_Of_PersonType", &PersonType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_PersonType", false},
    {"Array_Of_SpecialInstructionsType", &SpecialInstructionsType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_SpecialInstructionsType", false},
    {"Array_Of_ShipmentStageType", &ShipmentStageType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_ShipmentStageType", false},
    {"Array_Of_TransportHandlingUnitType", &TransportHandlingUnitType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_TransportHandlingUnitType", false},
    {"Array_Of_LocationType", &LocationType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_LocationType", false},
    {"Array_Of_TaxSubtotalType", &TaxSubtotalType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_TaxSubtotalType", false},
    {"Array_Of_DamageRemarksType", &DamageRemarksType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DamageRemarksType", false},
    {"Array_Of_TransportEquipmentType", &TransportEquipmentType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_TransportEquipmentType", false},
    {"Array_Of_TransportMeansType", &TransportMeansType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_TransportMeansType", false},
    {"Array_Of_HazardousGoodsTransitType", &HazardousGoodsTransitType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_HazardousGoodsTransitType", false},
    {"Array_Of_DocumentReferenceType", &DocumentReferenceType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_DocumentReferenceType", false},
    {"Array_Of_CustomsDeclarationType", &CustomsDeclarationType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_CustomsDeclarationType", false},
    {"Array_Of_RegistrationNationalityType", &RegistrationNationalityType::staticType(), ::soap::Type::Record, "Mesaj", "Array_Of_RegistrationNationalityType", false},
};

// One operation of the port, tying its name to the classes at both ends. Register reads these rows
// to build the operations; the action string is not part of the row and comes from a second list.
struct OperationRow {
    // The name as the port method passes it to call, including its letter case.
    const char* name;
    // Type of the body; an operation has exactly one.
    const ::soap::TypeInfo* request;
    // Type that the port method names as the template argument of call. If the two differ, the
    // object built and the one expected do not agree.
    const ::soap::TypeInfo* response;
};
// Order matters: the row at index i is joined with the string at index i of actions, and both have
// 39 entries. Insert, move or remove a row in both places at once. Index 0 joins Login with
// LoginRequest, index 20 joins DeCanceArchivelInvoice with DeCancelArchiveInvoiceRequest, and
// index 31 joins GetErpsInv with GetErpRequest; the last two show that the action cannot be
// derived from the name.
const OperationRow kOperations[] = {
    {"Login", &LoginRequest2::staticType(), &LoginResponse2::staticType()},
    {"Logout", &LogoutRequest2::staticType(), &LogoutResponse2::staticType()},
    {"LoadInvoice", &LoadInvoiceRequest2::staticType(), &LoadInvoiceResponse2::staticType()},
    {"LoadInvoiceModel", &LoadInvoiceModelRequest::staticType(), &LoadInvoiceModelResponse2::staticType()},
    {"SendInvoice", &SendInvoiceRequest2::staticType(), &SendInvoiceResponse2::staticType()},
    {"GetInvoice", &GetInvoiceRequest2::staticType(), &GetInvoiceResponse::staticType()},
    {"MarkInvoice", &MarkInvoiceRequest2::staticType(), &MarkInvoiceResponse2::staticType()},
    {"GetUserList", &GetUserListRequest2::staticType(), &GetUserListResponse2::staticType()},
    {"GetUserListBinary", &GetUserListBinaryRequest2::staticType(), &GetUserListBinaryResponse2::staticType()},
    {"CheckUser", &CheckUserRequest2::staticType(), &CheckUserResponse::staticType()},
    {"GetInvoiceStatus", &GetInvoiceStatusRequest2::staticType(), &GetInvoiceStatusResponse2::staticType()},
    {"SetInvoiceStatus", &SetInvoiceStatusRequest2::staticType(), &SetInvoiceStatusResponse2::staticType()},
    {"PrepareInvoiceResponse", &PrepareInvoiceResponseRequest2::staticType(), &PrepareInvoiceResponseResponse::staticType()},
    {"SendInvoiceResponse", &SendInvoiceResponseRequest2::staticType(), &SendInvoiceResponseResponse2::staticType()},
    {"SendInvoiceResponseWithServerSign", &SendInvoiceResponseWithServerSignRequest2::staticType(), &SendInvoiceResponseWithServerSignResponse2::staticType()},
    {"GetEnvelope", &GetEnvelopeRequest2::staticType(), &GetEnvelopeResponse::staticType()},
    {"MarkEnvelope", &MarkEnvelopeRequest2::staticType(), &MarkEnvelopeResponse2::staticType()},
    {"GetEnvelopeStatus", &GetEnvelopeStatusRequest2::staticType(), &GetEnvelopeStatusResponse::staticType()},
    {"getApplicationResponse", &getAppRespRequest::staticType(), &getAppRespResponse::staticType()},
    {"CancelInvoice", &CancelInvoiceRequest2::staticType(), &CancelInvoiceResponse2::staticType()},
    {"DeCanceArchivelInvoice", &DeCancelInvoiceRequest2::staticType(), &DeCancelInvoiceResponse2::staticType()},
    {"ObjectionInvoice", &ObjectionInvoiceRequest2::staticType(), &ObjectionInvoiceResponse2::staticType()},
    {"GetSessionInfo", &GetSessionInfoRequest2::staticType(), &GetSessionInfoResponse2::staticType()},
    {"EmailInvoice", &EmailInvoiceRequest2::staticType(), &EmailInvoiceResponse2::staticType()},
    {"ArchiveInvoice", &ArchiveInvoiceRequest2::staticType(), &ArchiveInvoiceResponse2::staticType()},
    {"SetArchiveInvoice", &SetArchiveInvoiceRequest2::staticType(), &SetArchiveInvoiceResponse2::staticType()},
    {"CheckCounter", &CheckCounterRequest2::staticType(), &CheckCounterResponse2::staticType()},
    {"GetInvoiceSerial", &GetInvoiceSerialRequest2::staticType(), &GetInvoiceSerialResponse2::staticType()},
    {"GetInvoiceResponseDate", &GetInvoiceResponseDateRequest2::staticType(), &GetInvoiceResponseDateResponse2::staticType()},
    {"GetStok", &GetStokRequest2::staticType(), &GetStokResponse2::staticType()},
    {"GetTurmob", &GetTurmobRequest2::staticType(), &GetTurmobResponse2::staticType()},
    {"GetErpsInv", &GetErpRequest2::staticType(), &GetErpResponse2::staticType()},
    {"orderService", &orderService2::staticType(), &orderServiceResponse2::staticType()},
    {"updateService", &updateService2::staticType(), &updateServiceResponse2::staticType()},
    {"postEvent", &PostEventRequest2::staticType(), &PostEventResponse2::staticType()},
    {"MaliMusavirList", &MaliMusavirListRequest2::staticType(), &MaliMusavirListResponse2::staticType()},
    {"GetCompanyBasic", &GetCompanyRequest2::staticType(), &GetCompanyBasicResponse2::staticType()},
    {"GetEDefter", &GetEDefterRequest2::staticType(), &GetEDefterBasicResponse2::staticType()},
    {"LoadExpenseSlip", &LoadExpenseSlipRequest2::staticType(), &LoadExpenseSlipResponse2::staticType()},
};

// Returns the SOAP action strings in the order of kOperations. msg is the namespace of the port's
// role, which is known only after the namespaces were registered; for this reason the list is made
// by a function and is not a constant table.
QStringList actions(const QString& msg) {
    // Most entries are bare names. The three for orderService, updateService and postEvent, at the
    // indexes 32 to 34, are the namespace followed by the port and operation name, so they follow
    // a change of the namespace while the others do not.
    return {
        QStringLiteral("LoginRequest"),
        QStringLiteral("LogoutRequest"),
        QStringLiteral("LoadInvoiceRequest"),
        QStringLiteral("LoadInvoiceModelRequest"),
        QStringLiteral("SendInvoiceRequest"),
        QStringLiteral("GetInvoiceRequest"),
        QStringLiteral("MarkInvoiceRequest"),
        QStringLiteral("GetUserListRequest"),
        QStringLiteral("GetUserListBinaryRequest"),
        QStringLiteral("CheckUserRequest"),
        QStringLiteral("GetInvoiceStatusRequest"),
        QStringLiteral("SetInvoiceStatusRequest"),
        QStringLiteral("PrepareInvoiceResponseRequest"),
        QStringLiteral("SendInvoiceResponseRequest"),
        QStringLiteral("SendInvoiceResponseWithServerSignRequest"),
        QStringLiteral("GetEnvelopeRequest"),
        QStringLiteral("MarkEnvelopeRequest"),
        QStringLiteral("GetEnvelopeStatusRequest"),
        QStringLiteral("getApplicationResponseRequest"),
        QStringLiteral("CancelInvoiceRequest"),
        QStringLiteral("DeCancelArchiveInvoiceRequest"),
        QStringLiteral("ObjectionInvoiceRequest"),
        QStringLiteral("GetSessionInfoRequest"),
        QStringLiteral("EmailInvoiceRequest"),
        QStringLiteral("ArchiveInvoiceRequest"),
        QStringLiteral("SetArchiveInvoiceRequest"),
        QStringLiteral("CheckCounterRequest"),
        QStringLiteral("GetInvoiceSerialRequest"),
        QStringLiteral("GetInvoiceResponseDateRequest"),
        QStringLiteral("GetStokRequest"),
        QStringLiteral("GetTurmobRequest"),
        QStringLiteral("GetErpRequest"),
        msg + QStringLiteral("EFaturaEDMPort/orderService"),
        msg + QStringLiteral("EFaturaEDMPort/updateService"),
        msg + QStringLiteral("EFaturaEDMPort/postEvent"),
        QStringLiteral("MaliMusavirListRequest"),
        QStringLiteral("GetCompanyRequest"),
        QStringLiteral("GetEDefterRequest"),
        QStringLiteral("LoadExpenseSlipRequest")
    };
}

// Gives each enumeration its XML name and the texts of its values. The lists hold texts alone, so
// a text belongs to an enumerator through its position: the order has to be that of the
// enumeration's declaration, and a value added in one place must be added at the same position in
// the other.
void registerEnums(::soap::Registry& reg) {
    // Used by the USERTYPE attribute of USERCONTENT. The value is sent as the text, not as a
    // number.
    reg.registerEnum<USERTYPE>(QStringLiteral("USERTYPE"), {"USER", "ARCHIVE", "EARCHIVE"});
    // Five ways of signing for the SIGNTYPE attribute; the text at index 2 is HSM_CLIENT_SIGNED.
    reg.registerEnum<SIGNTYPE>(QStringLiteral("SIGNTYPE"), {"HSM_CUSTOMER", "HSM_ENTEGRATOR", "HSM_CLIENT_SIGNED", "TOKEN_CUSTOMER", "TOKEN_ENTEGRATOR"});
    // The C++ type is called USERCONTENTTYPE, while the member of USERCONTENT that goes with
    // content types is named TYPE_.
    reg.registerEnum<USERCONTENTTYPE>(QStringLiteral("USERCONTENTTYPE"), {"PROCESSUSER", "CANCELUSER"});
    // Values for GetInvoiceRequest and EmailInvoiceRequest, where the member is Required. A
    // default-constructed value that is zero would be the first text, XML.
    reg.registerEnum<INVOICE_CONTENT_TYPE>(QStringLiteral("INVOICE_CONTENT_TYPE"), {"XML", "PDF", "HTML", "ALL"});
    // The type TYPE_ is registered as TYPE, without the underscore, in the same way as the members
    // of that name. It offers the two forms of the binary user list.
    reg.registerEnum<TYPE_>(QStringLiteral("TYPE"), {"ZIP", "XML"});
    // Eleven invoice profiles, from Kagit at index 0 to InteraktifFatura at index 10. The texts
    // are sent as written here, so their mixed case is significant.
    reg.registerEnum<GibInvoiceProfileType>(QStringLiteral("GibInvoiceProfileType"), {"Kagit", "TemelFatura", "TicariFatura", "Ihracat", "YolcuBeraberFatura", "OzelFatura", "Kamu", "Hks", "Enerji", "OzelEarsivFatura", "InteraktifFatura"});
    // Fifteen invoice types. The last text, sarjanlık, ends in a dotless ı before the k and needs
    // the source to be read as UTF-8; the capital letters vary between the entries and must be
    // kept too.
    reg.registerEnum<GibInvoiceType>(QStringLiteral("GibInvoiceType"), {"Kagit", "Satis", "Iade", "Tevkifat", "Istisna", "OzelMatrah", "IhracKayitli", "Sgk", "Komisyoncu", "HksSatis", "HksKomisyoncu", "Tevkifatiade", "konaklamavergisi", "sarj", "sarjanlık"});
    // Results such as the OPERATION of LoadInvoiceModelResponse. Twenty-six texts in fixed order,
    // for example Added at index 0 and Fail at index 6. Spellings like NoDatatoDelaer are compared
    // with what the service sends, so they have to stay unchanged.
    reg.registerEnum<DataOperation>(QStringLiteral("DataOperation"), {"Added", "Updated", "Deleted", "Undeleted", "Cancel", "Objection", "Fail", "EMailFail", "AlreadyExist", "NotFound", "Workaround", "NoUserRight", "Completed", "NoDataSpecified", "ResponsedAlready", "AcceptedAlready", "AcceptedSinceTimeout", "RejectedAlready", "ResponseTimeOut", "StatusError", "AlreadyCancelled", "AlreadyArchived", "CertificateNotFound", "ReturnedAlready", "CloseWindowOnly", "NoDatatoDelaer"});
    // The currency texts by position. With a list this long, a code left out or inserted in the
    // middle would shift the texts of the ones after it, so add a new code at the same place here
    // and in the enumeration.
    reg.registerEnum<CurrencyCodeContentType>(QStringLiteral("CurrencyCodeContentType"), {"AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZM", "BAM", "BBD", "BDT", "BGN", "BHD", "BIF", "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYR", "BZD", "CAD", "CDF", "CHF", "CLP", "CNY", "COP", "CRC", "CUP", "CVE", "CYP", "CZK", "DJF", "DKK", "DOP", "DZD", "EEK", "EGP", "ERN", "ETB", "EUR", "FJD", "FKP", "GBP", "GEL", "GHC", "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR", "ILS", "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT", "LAK", "LBP", "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD", "MDL", "MGF", "MKD", "MMK", "MNT", "MOP", "MRO", "MTL", "MUR", "MVR", "MWK", "MXN", "MYR", "MZM", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB", "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "ROL", "RUB", "RWF", "SAR", "SBD", "SCR", "SDD", "SEK", "SGD", "SHP", "SIT", "SKK", "SLL", "SOS", "SRG", "STD", "SVC", "SYP", "SZL", "THB", "TJS", "TMM", "TND", "TOP", "TRL", "TRY_", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "USS", "UYU", "UZS", "VEB", "VND", "VUV", "WST", "XAF", "XAG", "XAU", "XCD", "XDR", "XOF", "XPD", "XPF", "XPT", "YER", "YUM", "ZAR", "ZMK", "ZWD"});
}

} // namespace

// Makes the port known to the SOAP layer. It may be called from anywhere and any number of times;
// GetEFaturaEDMPort does so on each call.
void Register() {
    // call_once lets one thread do the work while others wait for it to finish, so nobody sees a
    // half-filled registry. If the work throws, the flag stays unset and the next call tries again
    // from the start.
    static std::once_flag once;
    std::call_once(once, [] {
        ::soap::Registry& reg = ::soap::Registry::instance();
        // Comes first because the namespace is looked up by role a few lines further on, for the
        // action strings.
        edmkayit::RegisterNamespaces(reg);
        ::soap::Port p;
        // Must equal the name with which GetEFaturaEDMPort creates a client and selects the port
        // of the WSDL.
        p.name = QStringLiteral("EFaturaEDMPort");
        // The port belongs to the role Mesaj, like most of its messages; the classes of
        // getApplicationResponse keep their own role through their rows.
        p.nsRole = edmkayit::Role("Mesaj");
        // Built once before the loop, since each operation takes a single entry of it.
        const QStringList acts = actions(reg.defaultNamespace(p.nsRole));
        // Runs over the table's actual size, so a new row is picked up by itself. The list of
        // actions is indexed without a test, so it must be at least as long.
        for (size_t i = 0; i < std::size(kOperations); ++i) {
            ::soap::Operation o;
            o.name = QString::fromLatin1(kOperations[i].name);
            // The cast turns the unsigned loop counter into the signed index type that Qt's
            // containers use.
            o.action = acts[qsizetype(i)];
            // One parameter that forms the whole body and has no name of its own, which suits
            // messages whose root element is the request itself.
            o.params = {{"", ::soap::ParamKind::Body, kOperations[i].request}};
            o.response = kOperations[i].response;
            // The same fault class for each operation, so callers can handle a refused call in one
            // way.
            o.faults = {&RequestFault::staticType()};
            // Both headers are offered for each operation, but listing them does not fill them;
            // whoever needs one has to supply the object.
            o.headers = {&vfExtendedHeader2::staticType(), &vfHeader2::staticType()};
            p.operations.push_back(o);
        }
        // The port is handed over complete, after the loop has added the operations.
        reg.registerPort(p);
        // Enumerations go in with the other descriptions inside the same once-only block, because
        // members of the messages refer to them.
        registerEnums(reg);
        // Passes the three tables together: classes, renamed members and arrays. A class that is
        // missing from them has no XML name here, even if its member table exists.
        edmkayit::RegisterTables(reg, kClasses, kMemberNames, kArrays);
        // Connects the XML name RequestFault with its class, so that a fault of this kind can be
        // raised as that type. The row in kClasses alone, with its third flag, is accompanied by
        // this call; keep both when the fault class changes.
        reg.registerFault<RequestFault>(edmkayit::Role("Mesaj"), "RequestFault");
    });
}

// Returns a ready port. An empty Addr means the configured address, a null HTTPRIO means that the
// port gets a client of its own. No request is sent here, so a wrong address shows itself at the
// first call.
std::unique_ptr<EFaturaEDMPort> GetEFaturaEDMPort(bool UseWSDL, const QString& Addr, ::soap::Client* HTTPRIO) {
    // Has to precede the creation of the client and the first call, both of which use the
    // registered port.
    Register();
    QString addr = Addr;
    // The service path, and with UseWSDL the query for the WSDL, are added to the default address
    // alone. An address given by the caller is used exactly as it is, so with UseWSDL it must
    // already point to the WSDL.
    if (addr.isEmpty())
        addr = EndpointAddress(IT_EDM, ST_EFatura, QString::fromLatin1(kServicePath) + (UseWSDL ? QLatin1String(kWsdlQuery) : QLatin1String("")));
    // Stays empty when the caller brings a client; that tells the port that it owns nothing.
    std::unique_ptr<::soap::Client> own;
    // A client passed in remains the caller's property and has to live as long as the port uses
    // it. Its address is overwritten below, so a client shared between ports would change for the
    // others too.
    if (!HTTPRIO) {
        own = NewHTTPRIO(QStringLiteral("EFaturaEDMPort"));
        // HTTPRIO now points to the object held by own, so the code below treats both cases alike.
        HTTPRIO = own.get();
    }
    // With a WSDL the client is given service and port name as well, to choose the right entry in
    // it; without one, the plain address is enough.
    if (UseWSDL) HTTPRIO->setWsdl(addr, QStringLiteral("EFaturaEDM"), QStringLiteral("EFaturaEDMPort"));
    else HTTPRIO->setUrl(addr);
    // Moving own hands over the ownership but does not move the client itself, so the reference
    // passed as the first argument stays valid. With a caller's client the second argument is an
    // empty pointer.
    return std::make_unique<EFaturaEDMPort>(*HTTPRIO, std::move(own));
}

} // namespace EFaturaServis_EDM
