/*
 * Declares the data that goes to and comes from the e-invoice service as structs, and one class
 * whose methods each send a request struct and hand back the answer. Every struct carries a
 * SOAP_TYPE line that ties its members to names, and Register() enters those descriptions in the
 * registry. A caller gets a port from the factory, fills a request whose name ends in 2, gives it
 * a header and receives an answer that it owns. Requests built on REQUEST share that header
 * member, while answers report failures in an ERROR_TYPE record beside their result. The
 * getAppResp messages follow neither habit.
 */
#pragma once
// The IZIBIZ e-invoice service: its messages, the port EFaturaOIBPort and
// the factory that binds it to a SOAP client. Members are written
// unqualified; the top element is the request's XML name in the service
// namespace. The other IZIBIZ modules reuse the shared records from here.
#include "edocument/integrators/izibiz/IzibizOrtak.h"
#include "platform/soap/Types.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace izibiz::efatura {

using soap::Opt;
// An owning pointer to a nested record, null as long as the record is absent. A struct with such a
// member cannot be copied, which is why a header is duplicated through Clone().
template <class T>
using Ptr = std::unique_ptr<T>;
// A list that owns each record separately, so a record keeps its address when the vector grows. It
// starts empty, and entries are moved in, not copied.
template <class T>
using Arr = std::vector<std::unique_ptr<T>>;

// Register() repeats these names as strings in the same order, so a change to one of these
// enumerations has to be made in both places.
enum class FLAG_VALUE { Y, N };
enum class USERTYPE { USER, ARCHIVE, EARCHIVE, EARCHIVE_ARCHIVE, EDESPATCH, EDESPATCH_ARCHIVE, SERBEST_MESLEK, MUSTAHSIL, CHANGECUSTOMER, ZREPORT };
enum class SIGNTYPE { HSM_CUSTOMER, HSM_ENTEGRATOR, HSM_CLIENT_SIGNED, TOKEN_CUSTOMER, TOKEN_ENTEGRATOR };
enum class USERCONTENTTYPE { PROCESSUSER, CANCELUSER };
enum class DATE_TYPE { ISSUE, CREATE };
enum class TYPE_ { CSV, XML };

// ---- shared records ----

struct CHANGE_INFOType : soap::Remotable {
    // CDATE, CPOSITION_ID and CUSER_ID are plain members and always hold something: an invalid
    // date and zeros until they are set. The three U members are Opt and can be absent altogether.
    QDate CDATE;
    qint64 CPOSITION_ID = 0, CUSER_ID = 0;
    Opt<QDate> UDATE;
    Opt<qint64> UPOSITION_ID, UUSER_ID;
    // Names the struct, its base and each member with its spelling as a string. A member that is
    // declared but not listed here is missing from the type's description, so the two have to be
    // edited together.
    SOAP_TYPE(CHANGE_INFOType, soap::Remotable, soap::m(&CHANGE_INFOType::CDATE, "CDATE"),
              soap::m(&CHANGE_INFOType::CPOSITION_ID, "CPOSITION_ID"), soap::m(&CHANGE_INFOType::CUSER_ID, "CUSER_ID"),
              soap::m(&CHANGE_INFOType::UDATE, "UDATE"), soap::m(&CHANGE_INFOType::UPOSITION_ID, "UPOSITION_ID"),
              soap::m(&CHANGE_INFOType::UUSER_ID, "UUSER_ID"))
};

struct ATTRIBUTESTYPE : soap::Remotable {
    // Marked as an attribute, so the name sits on the element itself instead of in a child
    // element.
    Opt<QString> NAME_;
    SOAP_TYPE(ATTRIBUTESTYPE, soap::Remotable, soap::m(&ATTRIBUTESTYPE::NAME_, "NAME_").attribute())
};

struct REQUEST_HEADERType : soap::Remotable {
    // The only plain string in the header: it is empty until set, never absent. LoginResponse has
    // a member of the same name that holds the session it returns.
    QString SESSION_ID;
    Opt<QString> CLIENT_TXN_ID;
    Opt<qint64> INTL_TXN_ID, INTL_PARENT_TXN_ID;
    Opt<QDateTime> ACTION_DATE;
    Ptr<CHANGE_INFOType> CHANGE_INFO;
    // SIMULATION_FLAG and COMPRESSED are free strings, not FLAG_VALUE, so the compiler does not
    // check what is put into them.
    Opt<QString> REASON, APPLICATION_NAME, HOSTNAME, CHANNEL_NAME, SIMULATION_FLAG, COMPRESSED;
    Arr<ATTRIBUTESTYPE> ATTRIBUTES;
    // A copy of every member (a header belongs to one request).
    std::unique_ptr<REQUEST_HEADERType> Clone() const;
    // A new header member touches three places: its declaration, this list and Clone() in the
    // source file.
    SOAP_TYPE(REQUEST_HEADERType, soap::Remotable, soap::m(&REQUEST_HEADERType::SESSION_ID, "SESSION_ID"),
              soap::m(&REQUEST_HEADERType::CLIENT_TXN_ID, "CLIENT_TXN_ID"), soap::m(&REQUEST_HEADERType::INTL_TXN_ID, "INTL_TXN_ID"),
              soap::m(&REQUEST_HEADERType::INTL_PARENT_TXN_ID, "INTL_PARENT_TXN_ID"),
              soap::m(&REQUEST_HEADERType::ACTION_DATE, "ACTION_DATE"), soap::m(&REQUEST_HEADERType::CHANGE_INFO, "CHANGE_INFO"),
              soap::m(&REQUEST_HEADERType::REASON, "REASON"), soap::m(&REQUEST_HEADERType::APPLICATION_NAME, "APPLICATION_NAME"),
              soap::m(&REQUEST_HEADERType::HOSTNAME, "HOSTNAME"), soap::m(&REQUEST_HEADERType::CHANNEL_NAME, "CHANNEL_NAME"),
              soap::m(&REQUEST_HEADERType::SIMULATION_FLAG, "SIMULATION_FLAG"), soap::m(&REQUEST_HEADERType::COMPRESSED, "COMPRESSED"),
              soap::m(&REQUEST_HEADERType::ATTRIBUTES, "ATTRIBUTES"))
};

struct REQUEST : soap::Remotable {
    // The request owns its header, so one header object cannot serve two requests; Clone()
    // supplies the second. It is marked Required and starts out null, so it has to be set before
    // the request is sent.
    Ptr<REQUEST_HEADERType> REQUEST_HEADER;
    SOAP_TYPE(REQUEST, soap::Remotable, soap::m(&REQUEST::REQUEST_HEADER, "REQUEST_HEADER", soap::Required))
};

struct REQUEST_ERRORType : soap::Remotable {
    // INTL_TXN_ID and ERROR_CODE start at 0, so a zero may just mean that nothing was filled in.
    // The Opt members can tell an absent value from a zero or an empty text.
    qint64 INTL_TXN_ID = 0;
    Opt<QString> CLIENT_TXN_ID;
    int ERROR_CODE = 0;
    QString ERROR_SHORT_DES;
    Opt<QString> ERROR_LONG_DES, STACKTRACE;
    // Absent is not the same as index 0, so test for presence before using it as an index.
    Opt<int> ERROR_ELEMENT_INDEX;
    SOAP_TYPE(REQUEST_ERRORType, soap::Remotable, soap::m(&REQUEST_ERRORType::INTL_TXN_ID, "INTL_TXN_ID"),
              soap::m(&REQUEST_ERRORType::CLIENT_TXN_ID, "CLIENT_TXN_ID"), soap::m(&REQUEST_ERRORType::ERROR_CODE, "ERROR_CODE"),
              soap::m(&REQUEST_ERRORType::ERROR_SHORT_DES, "ERROR_SHORT_DES"),
              soap::m(&REQUEST_ERRORType::ERROR_LONG_DES, "ERROR_LONG_DES"), soap::m(&REQUEST_ERRORType::STACKTRACE, "STACKTRACE"),
              soap::m(&REQUEST_ERRORType::ERROR_ELEMENT_INDEX, "ERROR_ELEMENT_INDEX"))
};

// The fault detail: the members of REQUEST_ERRORType as its own.
struct RequestFault : REQUEST_ERRORType {
    // Adds no member. The same error data can thus appear in two forms: as this fault type of an
    // operation, or as the ERROR_TYPE record inside an ordinary answer.
    SOAP_TYPE(RequestFault, REQUEST_ERRORType)
};

struct REQUEST_RETURNType : soap::Remotable {
    // RETURN_CODE also starts at 0 and cannot show by itself whether a value arrived. WARNINGS is
    // a plain list and is empty when there are none.
    qint64 INTL_TXN_ID = 0;
    Opt<QString> CLIENT_TXN_ID;
    int RETURN_CODE = 0;
    QStringList WARNINGS;
    SOAP_TYPE(REQUEST_RETURNType, soap::Remotable, soap::m(&REQUEST_RETURNType::INTL_TXN_ID, "INTL_TXN_ID"),
              soap::m(&REQUEST_RETURNType::CLIENT_TXN_ID, "CLIENT_TXN_ID"), soap::m(&REQUEST_RETURNType::RETURN_CODE, "RETURN_CODE"),
              soap::m(&REQUEST_RETURNType::WARNINGS, "WARNINGS"))
};

struct base64Binary : soap::Remotable {
    // Text is the content of the element and contentType an attribute on it. The content is held
    // as bytes here, while hexBinary holds a string.
    QByteArray Text;
    Opt<QString> contentType;
    SOAP_TYPE(base64Binary, soap::Remotable, soap::m(&base64Binary::Text, "Text").text(),
              soap::m(&base64Binary::contentType, "contentType").attribute())
};

struct hexBinary : soap::Remotable {
    QString Text;
    Opt<QString> contentType;
    SOAP_TYPE(hexBinary, soap::Remotable, soap::m(&hexBinary::Text, "Text").text(), soap::m(&hexBinary::contentType, "contentType").attribute())
};

struct AmountType : soap::Remotable {
    // The number is the element's content and the currency an attribute: for 100.50 in TRY, Text
    // is 100.50 and currencyID is TRY. Decimal is used in place of a floating-point type.
    soap::Decimal Text;
    Opt<QString> currencyID, currencyCodeListVersionID;
    SOAP_TYPE(AmountType, soap::Remotable, soap::m(&AmountType::Text, "Text").text(),
              soap::m(&AmountType::currencyID, "currencyID").attribute(),
              soap::m(&AmountType::currencyCodeListVersionID, "currencyCodeListVersionID").attribute())
};

// ---- invoices ----

struct HEADER : soap::Remotable {
    // These are plain texts. The structs SENDER and RECEIVER further down have the same names but
    // are used in SendInvoiceRequest, not here.
    Opt<QString> SENDER, RECEIVER, SUPPLIER, CUSTOMER;
    Opt<QDate> ISSUE_DATE;
    // Null when no amount is given, so test it before reading the number or the currency.
    Ptr<AmountType> PAYABLE_AMOUNT;
    Opt<QString> FROM, TO_, PROFILEID, INVOICE_TYPE_CODE, STATUS, STATUS_DESCRIPTION;
    // An Opt, so a status code that was not given differs from a code of 0.
    Opt<int> GIB_STATUS_CODE;
    Opt<QString> GIB_STATUS_DESCRIPTION, DIRECTION, RESPONSE_CODE, RESPONSE_DESCRIPTION, FILENAME, HASH;
    Opt<QDateTime> CDATE;
    Opt<QString> ENVELOPE_IDENTIFIER, GTB_REFNO, GTB_GCB_TESCILNO, GTB_FIILI_IHRACAT_TARIHI, STATUS_CODE;
    SOAP_TYPE(HEADER, soap::Remotable, soap::m(&HEADER::SENDER, "SENDER"), soap::m(&HEADER::RECEIVER, "RECEIVER"),
              soap::m(&HEADER::SUPPLIER, "SUPPLIER"), soap::m(&HEADER::CUSTOMER, "CUSTOMER"), soap::m(&HEADER::ISSUE_DATE, "ISSUE_DATE"),
              soap::m(&HEADER::PAYABLE_AMOUNT, "PAYABLE_AMOUNT"), soap::m(&HEADER::FROM, "FROM"), soap::m(&HEADER::TO_, "TO_"),
              soap::m(&HEADER::PROFILEID, "PROFILEID"), soap::m(&HEADER::INVOICE_TYPE_CODE, "INVOICE_TYPE_CODE"),
              soap::m(&HEADER::STATUS, "STATUS"), soap::m(&HEADER::STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
              soap::m(&HEADER::GIB_STATUS_CODE, "GIB_STATUS_CODE"), soap::m(&HEADER::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
              soap::m(&HEADER::DIRECTION, "DIRECTION"), soap::m(&HEADER::RESPONSE_CODE, "RESPONSE_CODE"),
              soap::m(&HEADER::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"), soap::m(&HEADER::FILENAME, "FILENAME"),
              soap::m(&HEADER::HASH, "HASH"), soap::m(&HEADER::CDATE, "CDATE"),
              soap::m(&HEADER::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"), soap::m(&HEADER::GTB_REFNO, "GTB_REFNO"),
              soap::m(&HEADER::GTB_GCB_TESCILNO, "GTB_GCB_TESCILNO"),
              soap::m(&HEADER::GTB_FIILI_IHRACAT_TARIHI, "GTB_FIILI_IHRACAT_TARIHI"), soap::m(&HEADER::STATUS_CODE, "STATUS_CODE"))
};

struct INVOICE : soap::Remotable {
    // ID, UUID and LIST_ID are attributes of the invoice element, while the header and the content
    // are nested records.
    Opt<QString> ID, UUID;
    Opt<int> LIST_ID;
    // The trailing underscore keeps the member apart from its type: C++ does not let HEADER mean
    // the type and then a member within one struct. INVOICE_, MARK_ and ENVELOPE_ in the structs
    // below follow the same pattern.
    Ptr<HEADER> HEADER_;
    Ptr<base64Binary> CONTENT;
    SOAP_TYPE(INVOICE, soap::Remotable, soap::m(&INVOICE::ID, "ID").attribute(), soap::m(&INVOICE::UUID, "UUID").attribute(),
              soap::m(&INVOICE::LIST_ID, "LIST_ID").attribute(), soap::m(&INVOICE::HEADER_, "HEADER_"),
              soap::m(&INVOICE::CONTENT, "CONTENT"))
};

struct SENDER : soap::Remotable {
    // Both values are attributes and the element has no children.
    Opt<QString> vkn, alias;
    SOAP_TYPE(SENDER, soap::Remotable, soap::m(&SENDER::vkn, "vkn").attribute(), soap::m(&SENDER::alias, "alias").attribute())
};
struct RECEIVER : soap::Remotable {
    // Has the same shape as SENDER but is a type of its own, so the compiler rejects a request in
    // which the two are swapped.
    Opt<QString> vkn, alias;
    SOAP_TYPE(RECEIVER, soap::Remotable, soap::m(&RECEIVER::vkn, "vkn").attribute(), soap::m(&RECEIVER::alias, "alias").attribute())
};

struct MARK : soap::Remotable {
    Opt<QString> value;
    // Holds complete INVOICE records. Every member of INVOICE can be absent, so an entry may carry
    // only the attributes that identify it.
    Arr<INVOICE> INVOICE_;
    SOAP_TYPE(MARK, soap::Remotable, soap::m(&MARK::value, "value").attribute(), soap::m(&MARK::INVOICE_, "INVOICE_"))
};

struct INVOICE_SEARCH_KEY : soap::Remotable {
    // Every criterion is an Opt, so one that is not set is absent, not empty or zero. A LIMIT of 0
    // is therefore a different question from no LIMIT.
    Opt<int> LIMIT;
    Opt<QString> ID, UUID, FROM, TO_;
    // Only this search key has it; INVOICE_SEARCH_KEY2 has the two dates without a choice of which
    // date is meant.
    Opt<DATE_TYPE> DATE_TYPE_;
    Opt<QDate> START_DATE, END_DATE;
    // Has three states: true, false and not given.
    Opt<bool> READ_INCLUDED;
    // SENDER_ and RECEIVER_ are strings here in spite of the underscore, not the records of
    // SendInvoiceRequest. DRAFT_FLAG is a string as well, not a FLAG_VALUE.
    Opt<QString> DIRECTION, SENDER_, RECEIVER_, DRAFT_FLAG;
    SOAP_TYPE(INVOICE_SEARCH_KEY, soap::Remotable, soap::m(&INVOICE_SEARCH_KEY::LIMIT, "LIMIT"),
              soap::m(&INVOICE_SEARCH_KEY::ID, "ID"), soap::m(&INVOICE_SEARCH_KEY::UUID, "UUID"),
              soap::m(&INVOICE_SEARCH_KEY::FROM, "FROM"), soap::m(&INVOICE_SEARCH_KEY::TO_, "TO_"),
              soap::m(&INVOICE_SEARCH_KEY::DATE_TYPE_, "DATE_TYPE_"), soap::m(&INVOICE_SEARCH_KEY::START_DATE, "START_DATE"),
              soap::m(&INVOICE_SEARCH_KEY::END_DATE, "END_DATE"), soap::m(&INVOICE_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED"),
              soap::m(&INVOICE_SEARCH_KEY::DIRECTION, "DIRECTION"), soap::m(&INVOICE_SEARCH_KEY::SENDER_, "SENDER_"),
              soap::m(&INVOICE_SEARCH_KEY::RECEIVER_, "RECEIVER_"), soap::m(&INVOICE_SEARCH_KEY::DRAFT_FLAG, "DRAFT_FLAG"))
};

struct INVOICE_SEARCH_KEY2 : soap::Remotable {
    Opt<int> LIMIT;
    // Compared with INVOICE_SEARCH_KEY this key adds EXTERNAL_ID, TYPE_ and PAYABLE_AMOUNT and
    // lacks DATE_TYPE_. The two structs are unrelated in C++, so a criterion added to one does not
    // reach the other.
    Opt<QString> ID, UUID, EXTERNAL_ID, TYPE_, FROM, TO_;
    Opt<QDate> START_DATE, END_DATE;
    Opt<bool> READ_INCLUDED;
    Opt<QString> DIRECTION, SENDER_, RECEIVER_;
    // A nested record, so a search by amount can name the currency with it. It stays null when the
    // amount is no criterion.
    Ptr<AmountType> PAYABLE_AMOUNT;
    Opt<QString> DRAFT_FLAG;
    SOAP_TYPE(INVOICE_SEARCH_KEY2, soap::Remotable, soap::m(&INVOICE_SEARCH_KEY2::LIMIT, "LIMIT"),
              soap::m(&INVOICE_SEARCH_KEY2::ID, "ID"), soap::m(&INVOICE_SEARCH_KEY2::UUID, "UUID"),
              soap::m(&INVOICE_SEARCH_KEY2::EXTERNAL_ID, "EXTERNAL_ID"), soap::m(&INVOICE_SEARCH_KEY2::TYPE_, "TYPE_"),
              soap::m(&INVOICE_SEARCH_KEY2::FROM, "FROM"), soap::m(&INVOICE_SEARCH_KEY2::TO_, "TO_"),
              soap::m(&INVOICE_SEARCH_KEY2::START_DATE, "START_DATE"), soap::m(&INVOICE_SEARCH_KEY2::END_DATE, "END_DATE"),
              soap::m(&INVOICE_SEARCH_KEY2::READ_INCLUDED, "READ_INCLUDED"), soap::m(&INVOICE_SEARCH_KEY2::DIRECTION, "DIRECTION"),
              soap::m(&INVOICE_SEARCH_KEY2::SENDER_, "SENDER_"), soap::m(&INVOICE_SEARCH_KEY2::RECEIVER_, "RECEIVER_"),
              soap::m(&INVOICE_SEARCH_KEY2::PAYABLE_AMOUNT, "PAYABLE_AMOUNT"), soap::m(&INVOICE_SEARCH_KEY2::DRAFT_FLAG, "DRAFT_FLAG"))
};

struct INVOICE_STATUS : INVOICE {
    // Derives from INVOICE and so also has its identifiers, header and content. STATUS,
    // STATUS_DESCRIPTION and STATUS_CODE are plain strings here and empty when nothing was set,
    // whereas HEADER has them as Opt.
    QString STATUS, STATUS_DESCRIPTION;
    Opt<int> GIB_STATUS_CODE;
    Opt<QString> GIB_STATUS_DESCRIPTION, RESPONSE_CODE, RESPONSE_DESCRIPTION;
    Opt<QDateTime> CDATE;
    Opt<QString> ENVELOPE_IDENTIFIER, GTB_REFNO, GTB_GCB_TESCILNO, GTB_FIILI_IHRACAT_TARIHI;
    QString STATUS_CODE;
    Opt<QString> DIRECTION;
    // Names INVOICE as the base, so only the added members are listed and the inherited ones come
    // from the list of INVOICE.
    SOAP_TYPE(INVOICE_STATUS, INVOICE, soap::m(&INVOICE_STATUS::STATUS, "STATUS"),
              soap::m(&INVOICE_STATUS::STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
              soap::m(&INVOICE_STATUS::GIB_STATUS_CODE, "GIB_STATUS_CODE"),
              soap::m(&INVOICE_STATUS::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
              soap::m(&INVOICE_STATUS::RESPONSE_CODE, "RESPONSE_CODE"), soap::m(&INVOICE_STATUS::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"),
              soap::m(&INVOICE_STATUS::CDATE, "CDATE"), soap::m(&INVOICE_STATUS::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"),
              soap::m(&INVOICE_STATUS::GTB_REFNO, "GTB_REFNO"), soap::m(&INVOICE_STATUS::GTB_GCB_TESCILNO, "GTB_GCB_TESCILNO"),
              soap::m(&INVOICE_STATUS::GTB_FIILI_IHRACAT_TARIHI, "GTB_FIILI_IHRACAT_TARIHI"),
              soap::m(&INVOICE_STATUS::STATUS_CODE, "STATUS_CODE"), soap::m(&INVOICE_STATUS::DIRECTION, "DIRECTION"))
};
// The status of GetInvoiceStatusAll, registered as "INVOICE_STATUS".
struct INVOICE_STATUS2 : INVOICE_STATUS {
    // Adds no member, so code that reads an INVOICE_STATUS can read this one through a reference
    // to the base.
    SOAP_TYPE(INVOICE_STATUS2, INVOICE_STATUS)
};

struct GIBUSER : soap::Remotable {
    // REGISTER_TIME and ALIAS_CREATION_TIME are kept as text, while the list requests take
    // REGISTER_TIME_START as a QDateTime. A comparison between them needs a conversion first.
    Opt<QString> IDENTIFIER, ALIAS, TITLE, TYPE_, REGISTER_TIME, UNIT_, ALIAS_CREATION_TIME, DOCUMENT_TYPE;
    SOAP_TYPE(GIBUSER, soap::Remotable, soap::m(&GIBUSER::IDENTIFIER, "IDENTIFIER"), soap::m(&GIBUSER::ALIAS, "ALIAS"),
              soap::m(&GIBUSER::TITLE, "TITLE"), soap::m(&GIBUSER::TYPE_, "TYPE_"), soap::m(&GIBUSER::REGISTER_TIME, "REGISTER_TIME"),
              soap::m(&GIBUSER::UNIT_, "UNIT_"), soap::m(&GIBUSER::ALIAS_CREATION_TIME, "ALIAS_CREATION_TIME"),
              soap::m(&GIBUSER::DOCUMENT_TYPE, "DOCUMENT_TYPE"))
};

// ---- envelopes and application responses ----

struct HEADER2 : soap::Remotable {
    // The header of an envelope, registered under the same XML name as the invoice's HEADER. It is
    // a separate struct with no amount or invoice type, so the two cannot stand in for each other.
    Opt<QString> SENDER, RECEIVER, FROM, TO_;
    Opt<QDate> DATE;
    Opt<QString> STATUS, STATUS_DESCRIPTION;
    Opt<int> GIB_STATUS_CODE;
    Opt<QString> GIB_STATUS_DESCRIPTION, TYPE_;
    SOAP_TYPE(HEADER2, soap::Remotable, soap::m(&HEADER2::SENDER, "SENDER"), soap::m(&HEADER2::RECEIVER, "RECEIVER"),
              soap::m(&HEADER2::FROM, "FROM"), soap::m(&HEADER2::TO_, "TO_"), soap::m(&HEADER2::DATE, "DATE"),
              soap::m(&HEADER2::STATUS, "STATUS"), soap::m(&HEADER2::STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
              soap::m(&HEADER2::GIB_STATUS_CODE, "GIB_STATUS_CODE"), soap::m(&HEADER2::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
              soap::m(&HEADER2::TYPE_, "TYPE_"))
};

struct ENVELOPE : soap::Remotable {
    // The identifier is an attribute. HEADER_ and CONTENT may be null independently of each other,
    // so test each before use.
    Opt<QString> INSTANCEIDENTIFIER;
    Ptr<HEADER2> HEADER_;
    Ptr<base64Binary> CONTENT;
    SOAP_TYPE(ENVELOPE, soap::Remotable, soap::m(&ENVELOPE::INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER").attribute(),
              soap::m(&ENVELOPE::HEADER_, "HEADER_"), soap::m(&ENVELOPE::CONTENT, "CONTENT"))
};
// An envelope named by its identifier (marking, status questions).
struct ENVELOPE2 : soap::Remotable {
    Opt<QString> INSTANCEIDENTIFIER;
    SOAP_TYPE(ENVELOPE2, soap::Remotable, soap::m(&ENVELOPE2::INSTANCEIDENTIFIER, "INSTANCEIDENTIFIER").attribute())
};
struct ENVELOPE3 : ENVELOPE2 {
    // Adds nothing to ENVELOPE2 but is a type of its own, with its own array registration.
    // GetEnvelopeStatusRequest uses it, while MARK2 uses ENVELOPE2.
    SOAP_TYPE(ENVELOPE3, ENVELOPE2)
};

struct ENVELOPE_SEARCH_KEY : soap::Remotable {
    // The counterpart of INVOICE_SEARCH_KEY for envelopes, again with nothing but Opt members, so
    // criteria that are not set stay absent.
    Opt<int> LIMIT;
    Opt<QString> ID, TYPE_;
    Opt<QDate> START_DATE, END_DATE;
    Opt<bool> READ_INCLUDED;
    Opt<QString> DIRECTION;
    SOAP_TYPE(ENVELOPE_SEARCH_KEY, soap::Remotable, soap::m(&ENVELOPE_SEARCH_KEY::LIMIT, "LIMIT"),
              soap::m(&ENVELOPE_SEARCH_KEY::ID, "ID"), soap::m(&ENVELOPE_SEARCH_KEY::TYPE_, "TYPE_"),
              soap::m(&ENVELOPE_SEARCH_KEY::START_DATE, "START_DATE"), soap::m(&ENVELOPE_SEARCH_KEY::END_DATE, "END_DATE"),
              soap::m(&ENVELOPE_SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED"), soap::m(&ENVELOPE_SEARCH_KEY::DIRECTION, "DIRECTION"))
};

struct ELEMENT : soap::Remotable {
    // The name is an attribute and the value a child element.
    Opt<QString> NAME_, VALUE;
    SOAP_TYPE(ELEMENT, soap::Remotable, soap::m(&ELEMENT::NAME_, "NAME_").attribute(), soap::m(&ELEMENT::VALUE, "VALUE"))
};

struct MARK2 : soap::Remotable {
    Opt<QString> value;
    // Takes envelopes by identifier only, unlike MARK, whose list holds complete invoice records.
    Arr<ENVELOPE2> ENVELOPE_;
    SOAP_TYPE(MARK2, soap::Remotable, soap::m(&MARK2::value, "value").attribute(), soap::m(&MARK2::ENVELOPE_, "ENVELOPE_"))
};

struct APPRESPONSE : soap::Remotable {
    // The answer of PrepareInvoiceResponse and the request of SendInvoiceResponse both hold this
    // record, so entries can be moved from one list to the other without converting them.
    Opt<QString> ID, UUID;
    Ptr<base64Binary> CONTENT;
    SOAP_TYPE(APPRESPONSE, soap::Remotable, soap::m(&APPRESPONSE::ID, "ID").attribute(), soap::m(&APPRESPONSE::UUID, "UUID").attribute(),
              soap::m(&APPRESPONSE::CONTENT, "CONTENT"))
};

// The tax administration's application-response question.
struct getAppRespRequestType : soap::Remotable {
    // Does not derive from REQUEST, so this question carries no REQUEST_HEADER and no session.
    QString instanceIdentifier;
    SOAP_TYPE(getAppRespRequestType, soap::Remotable, soap::m(&getAppRespRequestType::instanceIdentifier, "instanceIdentifier"))
};
struct getAppRespResponseType : soap::Remotable {
    // A plain string with no ERROR_TYPE beside it, so this answer has no place of its own for an
    // error record.
    QString applicationResponse;
    SOAP_TYPE(getAppRespResponseType, soap::Remotable, soap::m(&getAppRespResponseType::applicationResponse, "applicationResponse"))
};
struct getAppRespRequest : getAppRespRequestType {
    // Takes its one member from the Type struct. The operation getApplicationResponse works with
    // this derived struct directly, so it has no variant with a 2.
    SOAP_TYPE(getAppRespRequest, getAppRespRequestType)
};
struct getAppRespResponse : getAppRespResponseType {
    SOAP_TYPE(getAppRespResponse, getAppRespResponseType)
};

// ---- user processing, without an operation ----

struct USERCONTENT : base64Binary {
    // Inherits the bytes and contentType from base64Binary and adds attributes, so the file and
    // the data about it travel in one element.
    Opt<QString> USERID;
    Opt<USERTYPE> USERTYPE_;
    Opt<SIGNTYPE> SIGNTYPE_;
    // Holds a USERCONTENTTYPE. Inside this struct TYPE_ means the member and hides the CSV and XML
    // enumeration of the same name.
    Opt<USERCONTENTTYPE> TYPE_;
    Opt<QString> ALIAS_TYPE;
    SOAP_TYPE(USERCONTENT, base64Binary, soap::m(&USERCONTENT::USERID, "USERID").attribute(),
              soap::m(&USERCONTENT::USERTYPE_, "USERTYPE_").attribute(), soap::m(&USERCONTENT::SIGNTYPE_, "SIGNTYPE_").attribute(),
              soap::m(&USERCONTENT::TYPE_, "TYPE_").attribute(), soap::m(&USERCONTENT::ALIAS_TYPE, "ALIAS_TYPE").attribute())
};
struct UserRequest : REQUEST {
    // Declared once for the four requests below, which add no members and differ only in their
    // type. It also brings in the header through REQUEST.
    Arr<USERCONTENT> USERCONTENT_;
    SOAP_TYPE(UserRequest, REQUEST, soap::m(&UserRequest::USERCONTENT_, "USERCONTENT_"))
};
struct PrepareProcessUserRequest : UserRequest { SOAP_TYPE(PrepareProcessUserRequest, UserRequest) };
struct PrepareCancelUserRequest : UserRequest { SOAP_TYPE(PrepareCancelUserRequest, UserRequest) };
struct ProcessUserRequest : UserRequest { SOAP_TYPE(ProcessUserRequest, UserRequest) };
struct CancelUserRequest : UserRequest { SOAP_TYPE(CancelUserRequest, UserRequest) };
struct ProcessUserResponse : REQUEST_RETURNType { SOAP_TYPE(ProcessUserResponse, REQUEST_RETURNType) };
struct CancelUserResponse : REQUEST_RETURNType { SOAP_TYPE(CancelUserResponse, REQUEST_RETURNType) };

// ---- operation messages ----

#define IZ_RESP_RE(Name)                                                                                 \
    struct Name : soap::Remotable {                                                                      \
        Ptr<REQUEST_RETURNType> REQUEST_RETURN;                                                          \
        Ptr<REQUEST_ERRORType> ERROR_TYPE;                                                               \
        SOAP_TYPE(Name, soap::Remotable, soap::m(&Name::REQUEST_RETURN, "REQUEST_RETURN"),              \
                  soap::m(&Name::ERROR_TYPE, "ERROR_TYPE"))                                              \
    };
// Derives an empty Name2 from Name, so IZ_TWO(LoginRequest) gives LoginRequest2 with the same
// members. The expansions stand after all the messages because a base has to be complete. Both
// helper macros are undefined afterwards and do not leak into files that include this header.
#define IZ_TWO(Name)                                                                                     \
    struct Name##2 : Name {                                                                              \
        SOAP_TYPE(Name##2, Name)                                                                         \
    };

struct LoginRequest : REQUEST {
    // The request also derives from REQUEST, so even a login has the header member marked
    // Required.
    QString USER_NAME, PASSWORD;
    SOAP_TYPE(LoginRequest, REQUEST, soap::m(&LoginRequest::USER_NAME, "USER_NAME"), soap::m(&LoginRequest::PASSWORD, "PASSWORD"))
};
struct LoginResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    // Empty when nothing was set, and plain, so it cannot show absence. Look at ERROR_TYPE before
    // using it as the SESSION_ID of later headers.
    QString SESSION_ID;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(LoginResponse, soap::Remotable, soap::m(&LoginResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&LoginResponse::SESSION_ID, "SESSION_ID"), soap::m(&LoginResponse::ERROR_TYPE, "ERROR_TYPE"))
};
// Adds nothing to REQUEST: the session to be closed can only be named by the SESSION_ID in the
// header.
struct LogoutRequest : REQUEST { SOAP_TYPE(LogoutRequest, REQUEST) };
// Expands to a struct with REQUEST_RETURN and ERROR_TYPE only, the shape of the answers that bring
// no data of their own. Both are owning pointers and start null, so test a pointer before reading
// through it.
IZ_RESP_RE(LogoutResponse)

struct LoadInvoiceRequest : REQUEST {
    Arr<INVOICE> INVOICE_;
    // An Opt, so leaving the flag out differs from sending N.
    Opt<FLAG_VALUE> VALIDATION_FLAG;
    SOAP_TYPE(LoadInvoiceRequest, REQUEST, soap::m(&LoadInvoiceRequest::INVOICE_, "INVOICE_"),
              soap::m(&LoadInvoiceRequest::VALIDATION_FLAG, "VALIDATION_FLAG"))
};
IZ_RESP_RE(LoadInvoiceResponse)

struct SendInvoiceRequest : REQUEST {
    // SENDER_ may be left out, while RECEIVER_ is marked Required in the list below. Both start
    // null, so the receiver has to be set before sending.
    Ptr<SENDER> SENDER_;
    Ptr<RECEIVER> RECEIVER_;
    Opt<QString> XSLT_NAME, SERI_PREFIX;
    Opt<FLAG_VALUE> DISABLE_DATE_CONTROL;
    Arr<INVOICE> INVOICE_;
    SOAP_TYPE(SendInvoiceRequest, REQUEST, soap::m(&SendInvoiceRequest::SENDER_, "SENDER_"),
              soap::m(&SendInvoiceRequest::RECEIVER_, "RECEIVER_", soap::Required),
              soap::m(&SendInvoiceRequest::XSLT_NAME, "XSLT_NAME"), soap::m(&SendInvoiceRequest::SERI_PREFIX, "SERI_PREFIX"),
              soap::m(&SendInvoiceRequest::DISABLE_DATE_CONTROL, "DISABLE_DATE_CONTROL"),
              soap::m(&SendInvoiceRequest::INVOICE_, "INVOICE_"))
};
struct SendInvoiceResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    // The extra member that keeps this struct from using the common answer macro. There is one
    // value for the whole answer, although the request takes a list of invoices.
    Opt<QString> INVOICE_ID;
    SOAP_TYPE(SendInvoiceResponse, soap::Remotable, soap::m(&SendInvoiceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&SendInvoiceResponse::ERROR_TYPE, "ERROR_TYPE"), soap::m(&SendInvoiceResponse::INVOICE_ID, "INVOICE_ID"))
};

struct GetInvoiceRequest : REQUEST {
    // Marked Required: even a search without criteria needs an empty key object, not a null
    // pointer.
    Ptr<INVOICE_SEARCH_KEY> INVOICE_SEARCH_KEY_;
    // A free string, not a bool or a FLAG_VALUE, so the caller has to write the text that the
    // service expects.
    Opt<QString> HEADER_ONLY;
    SOAP_TYPE(GetInvoiceRequest, REQUEST, soap::m(&GetInvoiceRequest::INVOICE_SEARCH_KEY_, "INVOICE_SEARCH_KEY_", soap::Required),
              soap::m(&GetInvoiceRequest::HEADER_ONLY, "HEADER_ONLY"))
};
struct GetInvoiceResponse : soap::Remotable {
    // The answer has no REQUEST_RETURN. An empty list may mean that nothing matched or that the
    // call failed, so look at ERROR_TYPE to tell the two apart.
    Arr<INVOICE> INVOICE_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetInvoiceResponse, soap::Remotable, soap::m(&GetInvoiceResponse::INVOICE_, "INVOICE_"),
              soap::m(&GetInvoiceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct MarkInvoiceRequest : REQUEST {
    // One mark holds one value for all the invoices in its list, so invoices that need different
    // values go in separate requests.
    Ptr<MARK> MARK_;
    SOAP_TYPE(MarkInvoiceRequest, REQUEST, soap::m(&MarkInvoiceRequest::MARK_, "MARK_", soap::Required))
};
IZ_RESP_RE(MarkInvoiceResponse)

struct GetUserListRequest : REQUEST {
    // Absent when no starting time is set, which differs from an invalid QDateTime inside the Opt.
    Opt<QDateTime> REGISTER_TIME_START;
    Opt<QString> DOCUMENT_TYPE;
    SOAP_TYPE(GetUserListRequest, REQUEST, soap::m(&GetUserListRequest::REGISTER_TIME_START, "REGISTER_TIME_START"),
              soap::m(&GetUserListRequest::DOCUMENT_TYPE, "DOCUMENT_TYPE"))
};
struct GetUserListResponse : soap::Remotable {
    // Lists one record per entry, while the binary variant below returns the whole list as one
    // block of content.
    Arr<GIBUSER> USER;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetUserListResponse, soap::Remotable, soap::m(&GetUserListResponse::USER, "USER"),
              soap::m(&GetUserListResponse::ERROR_TYPE, "ERROR_TYPE"))
};
struct GetUserListBinaryRequest : REQUEST {
    // Chooses CSV or XML for the content. The member already has its XML name, so Register() needs
    // no renaming for it.
    Opt<TYPE_> TYPE;
    Opt<QString> DOCUMENT_TYPE;
    Opt<QDateTime> REGISTER_TIME_START;
    SOAP_TYPE(GetUserListBinaryRequest, REQUEST, soap::m(&GetUserListBinaryRequest::TYPE, "TYPE"),
              soap::m(&GetUserListBinaryRequest::DOCUMENT_TYPE, "DOCUMENT_TYPE"),
              soap::m(&GetUserListBinaryRequest::REGISTER_TIME_START, "REGISTER_TIME_START"))
};
struct GetUserListBinaryResponse : soap::Remotable {
    // One block of bytes that the caller has to read according to the TYPE it asked for. It starts
    // null, so test it first.
    Ptr<base64Binary> CONTENT;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetUserListBinaryResponse, soap::Remotable, soap::m(&GetUserListBinaryResponse::CONTENT, "CONTENT"),
              soap::m(&GetUserListBinaryResponse::ERROR_TYPE, "ERROR_TYPE"))
};
struct CheckUserRequest : REQUEST {
    // One user goes in as a GIBUSER record, and the same record type comes back in the answer.
    Ptr<GIBUSER> USER;
    SOAP_TYPE(CheckUserRequest, REQUEST, soap::m(&CheckUserRequest::USER, "USER", soap::Required))
};
struct CheckUserResponse : soap::Remotable {
    // A list, although the request names one user, so callers have to expect none, one or several
    // entries.
    Arr<GIBUSER> USER;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(CheckUserResponse, soap::Remotable, soap::m(&CheckUserResponse::USER, "USER"),
              soap::m(&CheckUserResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetInvoiceStatusRequest : REQUEST {
    // Takes one invoice as a full record. GetInvoiceStatusAll below asks about several and takes
    // plain UUID strings instead.
    Ptr<INVOICE> INVOICE_;
    SOAP_TYPE(GetInvoiceStatusRequest, REQUEST, soap::m(&GetInvoiceStatusRequest::INVOICE_, "INVOICE_", soap::Required))
};
struct GetInvoiceStatusResponse : soap::Remotable {
    // A single status for a single invoice, null when none came back.
    Ptr<INVOICE_STATUS> INVOICE_STATUS_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetInvoiceStatusResponse, soap::Remotable, soap::m(&GetInvoiceStatusResponse::INVOICE_STATUS_, "INVOICE_STATUS_"),
              soap::m(&GetInvoiceStatusResponse::ERROR_TYPE, "ERROR_TYPE"))
};
struct GetInvoiceStatusAllRequest : REQUEST {
    QStringList UUID;
    SOAP_TYPE(GetInvoiceStatusAllRequest, REQUEST, soap::m(&GetInvoiceStatusAllRequest::UUID, "UUID"))
};
struct GetInvoiceStatusAllResponse : soap::Remotable {
    // The elements are INVOICE_STATUS2, so the member can be called INVOICE_STATUS without an
    // underscore: its name differs from its type.
    Arr<INVOICE_STATUS2> INVOICE_STATUS;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetInvoiceStatusAllResponse, soap::Remotable, soap::m(&GetInvoiceStatusAllResponse::INVOICE_STATUS, "INVOICE_STATUS"),
              soap::m(&GetInvoiceStatusAllResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct PrepareInvoiceResponseRequest : REQUEST {
    // STATUS and DESCRIPTION apply to the request as a whole, so all invoices in the list get the
    // same reply. Invoices with different replies need separate requests.
    QString STATUS;
    Arr<INVOICE> INVOICE_;
    QStringList DESCRIPTION;
    SOAP_TYPE(PrepareInvoiceResponseRequest, REQUEST, soap::m(&PrepareInvoiceResponseRequest::STATUS, "STATUS"),
              soap::m(&PrepareInvoiceResponseRequest::INVOICE_, "INVOICE_"),
              soap::m(&PrepareInvoiceResponseRequest::DESCRIPTION, "DESCRIPTION"))
};
struct PrepareInvoiceResponseResponse : soap::Remotable {
    // Returns the documents to the caller, who can pass them on with SendInvoiceResponseRequest.
    Arr<APPRESPONSE> APPRESPONSE_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(PrepareInvoiceResponseResponse, soap::Remotable, soap::m(&PrepareInvoiceResponseResponse::APPRESPONSE_, "APPRESPONSE_"),
              soap::m(&PrepareInvoiceResponseResponse::ERROR_TYPE, "ERROR_TYPE"))
};
struct SendInvoiceResponseRequest : REQUEST {
    // Takes finished APPRESPONSE records, not a status and invoices as the preparing request does.
    Arr<APPRESPONSE> APPRESPONSE_;
    SOAP_TYPE(SendInvoiceResponseRequest, REQUEST, soap::m(&SendInvoiceResponseRequest::APPRESPONSE_, "APPRESPONSE_"))
};
IZ_RESP_RE(SendInvoiceResponseResponse)
struct SendInvoiceResponseWithServerSignRequest : REQUEST {
    // Has the same three members as PrepareInvoiceResponseRequest, but the answer is a plain
    // return record with no documents in it. This way needs one call where preparing and sending
    // need two.
    QString STATUS;
    Arr<INVOICE> INVOICE_;
    QStringList DESCRIPTION;
    SOAP_TYPE(SendInvoiceResponseWithServerSignRequest, REQUEST, soap::m(&SendInvoiceResponseWithServerSignRequest::STATUS, "STATUS"),
              soap::m(&SendInvoiceResponseWithServerSignRequest::INVOICE_, "INVOICE_"),
              soap::m(&SendInvoiceResponseWithServerSignRequest::DESCRIPTION, "DESCRIPTION"))
};
IZ_RESP_RE(SendInvoiceResponseWithServerSignResponse)

struct GetEnvelopeRequest : REQUEST {
    // Required in the same way as the invoice key: supply an empty object when there are no
    // criteria.
    Ptr<ENVELOPE_SEARCH_KEY> ENVELOPE_SEARCH_KEY_;
    Opt<QString> HEADER_ONLY;
    SOAP_TYPE(GetEnvelopeRequest, REQUEST, soap::m(&GetEnvelopeRequest::ENVELOPE_SEARCH_KEY_, "ENVELOPE_SEARCH_KEY_", soap::Required),
              soap::m(&GetEnvelopeRequest::HEADER_ONLY, "HEADER_ONLY"))
};
struct GetEnvelopeResponse : soap::Remotable {
    Arr<ENVELOPE> ENVELOPE_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetEnvelopeResponse, soap::Remotable, soap::m(&GetEnvelopeResponse::ENVELOPE_, "ENVELOPE_"),
              soap::m(&GetEnvelopeResponse::ERROR_TYPE, "ERROR_TYPE"))
};
struct MarkEnvelopeRequest : REQUEST {
    // Uses MARK2, whose list holds envelopes. The member may be called MARK because its type has a
    // different name.
    Ptr<MARK2> MARK;
    SOAP_TYPE(MarkEnvelopeRequest, REQUEST, soap::m(&MarkEnvelopeRequest::MARK, "MARK", soap::Required))
};
IZ_RESP_RE(MarkEnvelopeResponse)
struct GetEnvelopeStatusRequest : REQUEST {
    // Only identifiers go out here, while the answer brings back full ENVELOPE records.
    Arr<ENVELOPE3> ENVELOPE;
    SOAP_TYPE(GetEnvelopeStatusRequest, REQUEST, soap::m(&GetEnvelopeStatusRequest::ENVELOPE, "ENVELOPE"))
};
struct GetEnvelopeStatusResponse : soap::Remotable {
    // The same record type as in GetEnvelopeResponse, so one routine can read both answers. Its
    // header or content may still be null.
    Arr<ENVELOPE> ENVELOPE_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetEnvelopeStatusResponse, soap::Remotable, soap::m(&GetEnvelopeStatusResponse::ENVELOPE_, "ENVELOPE_"),
              soap::m(&GetEnvelopeStatusResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetInvoiceWithTypeRequest : REQUEST {
    // Uses the second search key, registered under the XML name INVOICE_SEARCH_KEY. An object
    // built for GetInvoiceRequest does not fit here.
    Ptr<INVOICE_SEARCH_KEY2> INVOICE_SEARCH_KEY;
    Opt<QString> HEADER_ONLY;
    SOAP_TYPE(GetInvoiceWithTypeRequest, REQUEST,
              soap::m(&GetInvoiceWithTypeRequest::INVOICE_SEARCH_KEY, "INVOICE_SEARCH_KEY", soap::Required),
              soap::m(&GetInvoiceWithTypeRequest::HEADER_ONLY, "HEADER_ONLY"))
};
struct GetInvoiceWithTypeResponse : soap::Remotable {
    // Has the same members as GetInvoiceResponse but is a separate type, so code shared by both
    // has to work on the list.
    Arr<INVOICE> INVOICE_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetInvoiceWithTypeResponse, soap::Remotable, soap::m(&GetInvoiceWithTypeResponse::INVOICE_, "INVOICE_"),
              soap::m(&GetInvoiceWithTypeResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetInvoiceCountRequest : REQUEST {
    // Two independent date ranges, and each end is an Opt of its own, so a range can be left open
    // on either side.
    Opt<QDate> ISSUE_DATE_START, ISSUE_DATE_END, CDATE_START, CDATE_END;
    Opt<QString> DIRECTION;
    SOAP_TYPE(GetInvoiceCountRequest, REQUEST, soap::m(&GetInvoiceCountRequest::ISSUE_DATE_START, "ISSUE_DATE_START"),
              soap::m(&GetInvoiceCountRequest::ISSUE_DATE_END, "ISSUE_DATE_END"),
              soap::m(&GetInvoiceCountRequest::CDATE_START, "CDATE_START"), soap::m(&GetInvoiceCountRequest::CDATE_END, "CDATE_END"),
              soap::m(&GetInvoiceCountRequest::DIRECTION, "DIRECTION"))
};
struct GetInvoiceCountResponse : soap::Remotable {
    // Absent and 0 are different results here, so test for presence before using either as a
    // count.
    Opt<int> PORTAL, WS;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetInvoiceCountResponse, soap::Remotable, soap::m(&GetInvoiceCountResponse::PORTAL, "PORTAL"),
              soap::m(&GetInvoiceCountResponse::WS, "WS"), soap::m(&GetInvoiceCountResponse::ERROR_TYPE, "ERROR_TYPE"))
};
struct CancelDraftInvoiceRequest : REQUEST {
    // Names the drafts by UUID string only; no INVOICE records are needed.
    QStringList UUID;
    SOAP_TYPE(CancelDraftInvoiceRequest, REQUEST, soap::m(&CancelDraftInvoiceRequest::UUID, "UUID"))
};
// The answer has one return record for the whole request and no result per UUID.
IZ_RESP_RE(CancelDraftInvoiceResponse)

IZ_TWO(LoginRequest) IZ_TWO(LoginResponse) IZ_TWO(LogoutRequest) IZ_TWO(LogoutResponse)
IZ_TWO(LoadInvoiceRequest) IZ_TWO(LoadInvoiceResponse) IZ_TWO(SendInvoiceRequest) IZ_TWO(SendInvoiceResponse)
IZ_TWO(GetInvoiceRequest) IZ_TWO(GetInvoiceResponse) IZ_TWO(MarkInvoiceRequest) IZ_TWO(MarkInvoiceResponse)
IZ_TWO(GetUserListRequest) IZ_TWO(GetUserListResponse) IZ_TWO(GetUserListBinaryRequest) IZ_TWO(GetUserListBinaryResponse)
IZ_TWO(CheckUserRequest) IZ_TWO(CheckUserResponse) IZ_TWO(GetInvoiceStatusRequest) IZ_TWO(GetInvoiceStatusResponse)
IZ_TWO(GetInvoiceStatusAllRequest) IZ_TWO(GetInvoiceStatusAllResponse)
IZ_TWO(PrepareInvoiceResponseRequest) IZ_TWO(PrepareInvoiceResponseResponse)
IZ_TWO(SendInvoiceResponseRequest) IZ_TWO(SendInvoiceResponseResponse)
IZ_TWO(SendInvoiceResponseWithServerSignRequest) IZ_TWO(SendInvoiceResponseWithServerSignResponse)
IZ_TWO(GetEnvelopeRequest) IZ_TWO(GetEnvelopeResponse) IZ_TWO(MarkEnvelopeRequest) IZ_TWO(MarkEnvelopeResponse)
IZ_TWO(GetEnvelopeStatusRequest) IZ_TWO(GetEnvelopeStatusResponse) IZ_TWO(GetInvoiceWithTypeRequest)
IZ_TWO(GetInvoiceWithTypeResponse) IZ_TWO(GetInvoiceCountRequest) IZ_TWO(GetInvoiceCountResponse)
IZ_TWO(CancelDraftInvoiceRequest) IZ_TWO(CancelDraftInvoiceResponse)

#undef IZ_RESP_RE
#undef IZ_TWO

// ---- the port ----

class EFaturaOIBPort : public PortBase {
public:
    using PortBase::PortBase;
    // The methods below share this form: Call gets the operation's name and the request and
    // returns a new answer, which the caller owns. The name is only a string, so the compiler does
    // not notice when it differs from the operation registered in Register(). The request is taken
    // by const reference and stays with the caller.
    std::unique_ptr<LoginResponse2> Login(const LoginRequest2& r) { return Call<LoginResponse2>("Login", r); }
    std::unique_ptr<LogoutResponse2> Logout(const LogoutRequest2& r) { return Call<LogoutResponse2>("Logout", r); }
    std::unique_ptr<LoadInvoiceResponse2> LoadInvoice(const LoadInvoiceRequest2& r) { return Call<LoadInvoiceResponse2>("LoadInvoice", r); }
    // Returns SendInvoiceResponse2, the answer to this operation. It has nothing to do with the
    // method SendInvoiceResponse below, which sends replies to invoices.
    std::unique_ptr<SendInvoiceResponse2> SendInvoice(const SendInvoiceRequest2& r) { return Call<SendInvoiceResponse2>("SendInvoice", r); }
    std::unique_ptr<GetInvoiceResponse2> GetInvoice(const GetInvoiceRequest2& r) { return Call<GetInvoiceResponse2>("GetInvoice", r); }
    std::unique_ptr<MarkInvoiceResponse2> MarkInvoice(const MarkInvoiceRequest2& r) { return Call<MarkInvoiceResponse2>("MarkInvoice", r); }
    std::unique_ptr<GetUserListResponse2> GetUserList(const GetUserListRequest2& r) { return Call<GetUserListResponse2>("GetUserList", r); }
    std::unique_ptr<GetUserListBinaryResponse2> GetUserListBinary(const GetUserListBinaryRequest2& r) {
        return Call<GetUserListBinaryResponse2>("GetUserListBinary", r);
    }
    std::unique_ptr<CheckUserResponse2> CheckUser(const CheckUserRequest2& r) { return Call<CheckUserResponse2>("CheckUser", r); }
    std::unique_ptr<GetInvoiceStatusResponse2> GetInvoiceStatus(const GetInvoiceStatusRequest2& r) {
        return Call<GetInvoiceStatusResponse2>("GetInvoiceStatus", r);
    }
    std::unique_ptr<GetInvoiceStatusAllResponse2> GetInvoiceStatusAll(const GetInvoiceStatusAllRequest2& r) {
        return Call<GetInvoiceStatusAllResponse2>("GetInvoiceStatusAll", r);
    }
    // First of the two steps for replying to invoices: the APPRESPONSE records in its answer are
    // of the type that SendInvoiceResponse takes.
    std::unique_ptr<PrepareInvoiceResponseResponse2> PrepareInvoiceResponse(const PrepareInvoiceResponseRequest2& r) {
        return Call<PrepareInvoiceResponseResponse2>("PrepareInvoiceResponse", r);
    }
    // Inside this class the plain name SendInvoiceResponse means this method and hides the struct
    // so named. The message types with a 2 are not affected.
    std::unique_ptr<SendInvoiceResponseResponse2> SendInvoiceResponse(const SendInvoiceResponseRequest2& r) {
        return Call<SendInvoiceResponseResponse2>("SendInvoiceResponse", r);
    }
    // Does in one call what the two methods above do in two, starting from the status and the
    // invoices.
    std::unique_ptr<SendInvoiceResponseWithServerSignResponse2> SendInvoiceResponseWithServerSign(
        const SendInvoiceResponseWithServerSignRequest2& r) {
        return Call<SendInvoiceResponseWithServerSignResponse2>("SendInvoiceResponseWithServerSign", r);
    }
    std::unique_ptr<GetEnvelopeResponse2> GetEnvelope(const GetEnvelopeRequest2& r) { return Call<GetEnvelopeResponse2>("GetEnvelope", r); }
    std::unique_ptr<MarkEnvelopeResponse2> MarkEnvelope(const MarkEnvelopeRequest2& r) { return Call<MarkEnvelopeResponse2>("MarkEnvelope", r); }
    std::unique_ptr<GetEnvelopeStatusResponse2> GetEnvelopeStatus(const GetEnvelopeStatusRequest2& r) {
        return Call<GetEnvelopeStatusResponse2>("GetEnvelopeStatus", r);
    }
    // The one method whose message types have no 2 and whose request has no header. Its operation
    // name also differs from the names of its types, so a search for one does not find the other.
    std::unique_ptr<getAppRespResponse> getApplicationResponse(const getAppRespRequest& r) {
        return Call<getAppRespResponse>("getApplicationResponse", r);
    }
    std::unique_ptr<GetInvoiceWithTypeResponse2> GetInvoiceWithType(const GetInvoiceWithTypeRequest2& r) {
        return Call<GetInvoiceWithTypeResponse2>("GetInvoiceWithType", r);
    }
    std::unique_ptr<GetInvoiceCountResponse2> GetInvoiceCount(const GetInvoiceCountRequest2& r) {
        return Call<GetInvoiceCountResponse2>("GetInvoiceCount", r);
    }
    std::unique_ptr<CancelDraftInvoiceResponse2> CancelDraftInvoice(const CancelDraftInvoiceRequest2& r) {
        return Call<CancelDraftInvoiceResponse2>("CancelDraftInvoice", r);
    }
};

// Binds the port to Rio (or a client of its own when Rio is null). Without
// an address: the service's default, with "?wsdl" in WSDL mode.
std::unique_ptr<EFaturaOIBPort> GetEFaturaOIBPort(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO);

// Used both to register the port and to ask for it, so a change here keeps the two in step. Being
// inline, the variable is one object shared by all files that include this header.
inline const char* kPortName = "EFaturaOIBPort";

// Registers the port, the classes, enumerations and arrays once.
void Register();

} // namespace izibiz::efatura
