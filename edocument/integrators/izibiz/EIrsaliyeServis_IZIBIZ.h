/*
 * Declares the data model and the typed client for exchanging despatch and receipt advices over
 * SOAP. Requests derive from REQUEST and so carry a header; the operation responses report
 * problems through an ERROR_TYPE member. Each struct lists its members in SOAP_TYPE, which is how
 * fields become known to the SOAP layer, and Register hands those descriptions to the registry.
 * The port methods take a request variant ending in 2, pass it to Call with the operation name and
 * return the matching response. Register has to run before the port can rely on these types being
 * known.
 */
#pragma once
// The IZIBIZ e-despatch service (EIrsaliyeServicePort): despatch and
// receipt advices. Registered at start-up and never called: no port
// factory, nothing obtains the port. The shared blocks are the e-invoice
// service's; the header adds API_KEY.
#include "edocument/integrators/izibiz/EFaturaServis_IZIBIZ.h"

namespace izibiz::irsaliye {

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

// The enumerator order has to stay in step with the literal list in Register, which pairs text and
// value by position alone. This holds for the other enums below as well.
enum class CONTENT_TYPE { XML, PDF, HTML };
// Y comes first and therefore has value 0, so a value-initialised FLAG_VALUE means Y, not N.
// Wrapping it in soap::Opt, as EMAIL_FLAG does, keeps "not set" apart from both.
enum class FLAG_VALUE { Y, N };
// USERCONTENT carries this as an optional attribute. Ten enumerators face ten literals in
// Register; a new one belongs at the same position in both places.
enum class USERTYPE {
    USER,
    ARCHIVE,
    EARCHIVE,
    EARCHIVE_ARCHIVE,
    EDESPATCH,
    EDESPATCH_ARCHIVE,
    SERBEST_MESLEK,
    MUSTAHSIL,
    CHANGECUSTOMER,
    ZREPORT
};
// The names combine a signing device with a party, except HSM_CLIENT_SIGNED. As the values are
// implicit, inserting an entry in the middle shifts those after it.
enum class SIGNTYPE { HSM_CUSTOMER, HSM_ENTEGRATOR, HSM_CLIENT_SIGNED, TOKEN_CUSTOMER, TOKEN_ENTEGRATOR };
enum class USERCONTENTTYPE { PROCESSUSER, CANCELUSER };
// KABUL is 0 and is therefore what a value-initialised status holds; see STATUS in
// SendDespatchResponseRequest.
enum class DESPATCH_RESPONSE_STATUS { KABUL, RED };
enum class PRINTED_FLAG { Y, N };

// Extends the shared header under the same unqualified name. That is why the using list above
// leaves the shared one out: importing it would clash with this declaration. The base has to be
// written with efatura::, since the plain name means this struct.
struct REQUEST_HEADERType : efatura::REQUEST_HEADERType {
    soap::Opt<QString> API_KEY;
    SOAP_TYPE(REQUEST_HEADERType, efatura::REQUEST_HEADERType, soap::m(&REQUEST_HEADERType::API_KEY, "API_KEY"))
};

// Common base of the request messages. Its header has the extended type declared just above, so
// API_KEY is available on every request that derives from it. The header is marked Required and
// has to be filled in before sending.
struct REQUEST : soap::Remotable {
    Ptr<REQUEST_HEADERType> REQUEST_HEADER;
    SOAP_TYPE(REQUEST, soap::Remotable, soap::m(&REQUEST::REQUEST_HEADER, "REQUEST_HEADER", soap::Required))
};

// Describes one party through XML attributes only, with no child elements. The document headers
// use it for both sender and receiver. Its attribute names are upper case, unlike those of SENDER
// and RECEIVER further down, and XML names are case-sensitive.
struct PARTINFO : soap::Remotable {
    soap::Opt<QString> VKN;
    soap::Opt<QString> IDENTIFIER;
    soap::Opt<QString> ALIAS;
    SOAP_TYPE(PARTINFO, soap::Remotable, soap::m(&PARTINFO::VKN, "VKN").attribute(),
              soap::m(&PARTINFO::IDENTIFIER, "IDENTIFIER").attribute(), soap::m(&PARTINFO::ALIAS, "ALIAS").attribute())
};

// Descriptive data of a despatch advice without the document itself. Every field may be absent, so
// readers have to test a value before using it. A field added here also needs an soap::m entry in
// SOAP_TYPE: without it the code still compiles, but the SOAP layer is never told about the field.
struct DESPATCHADVICEHEADER : soap::Remotable {
    soap::Opt<QString> ID;
    soap::Opt<QString> UUID;
    soap::Opt<QString> PROFILEID;
    soap::Opt<QDate> ISSUE_DATE;
    // Times are kept as text while the dates are QDate, so joining ISSUE_DATE and ISSUE_TIME into
    // one moment requires parsing the string first.
    soap::Opt<QString> ISSUE_TIME;
    soap::Opt<QDate> ACTUAL_SHIPMENT_DATE;
    soap::Opt<QString> ACTUAL_SHIPMENT_TIME;
    soap::Opt<QString> TYPE_CODE;
    soap::Opt<QString> DIRECTION;
    // Here SENDER and RECEIVER are member names of type PARTINFO; they have nothing to do with the
    // structs SENDER and RECEIVER declared later.
    Ptr<PARTINFO> SENDER;
    Ptr<PARTINFO> RECEIVER;
    Ptr<AmountType> AMOUNT;
    soap::Opt<QString> STATUS;
    soap::Opt<QString> STATUS_CODE;
    soap::Opt<QString> STATUS_DESCRIPTION;
    // Repeatable, so it is a list instead of an Opt; no address at all shows up as an empty list.
    QList<QString> EMAIL;
    soap::Opt<int> EMAIL_STATUS_CODE;
    soap::Opt<QString> EMAIL_STATUS_DESCRIPTION;
    // An integer, whereas STATUS_CODE above is text. The two cannot be compared without converting
    // one of them.
    soap::Opt<int> GIB_STATUS_CODE;
    soap::Opt<QString> GIB_STATUS_DESCRIPTION;
    soap::Opt<QString> RESPONSE_CODE;
    soap::Opt<QString> RESPONSE_DESCRIPTION;
    soap::Opt<QString> FILENAME;
    soap::Opt<QString> HASH;
    soap::Opt<QDateTime> CDATE;
    soap::Opt<QString> ENVELOPE_IDENTIFIER;
    SOAP_TYPE(DESPATCHADVICEHEADER, soap::Remotable, soap::m(&DESPATCHADVICEHEADER::ID, "ID"),
              soap::m(&DESPATCHADVICEHEADER::UUID, "UUID"), soap::m(&DESPATCHADVICEHEADER::PROFILEID, "PROFILEID"),
              soap::m(&DESPATCHADVICEHEADER::ISSUE_DATE, "ISSUE_DATE"), soap::m(&DESPATCHADVICEHEADER::ISSUE_TIME, "ISSUE_TIME"),
              soap::m(&DESPATCHADVICEHEADER::ACTUAL_SHIPMENT_DATE, "ACTUAL_SHIPMENT_DATE"),
              soap::m(&DESPATCHADVICEHEADER::ACTUAL_SHIPMENT_TIME, "ACTUAL_SHIPMENT_TIME"),
              soap::m(&DESPATCHADVICEHEADER::TYPE_CODE, "TYPE_CODE"), soap::m(&DESPATCHADVICEHEADER::DIRECTION, "DIRECTION"),
              soap::m(&DESPATCHADVICEHEADER::SENDER, "SENDER"), soap::m(&DESPATCHADVICEHEADER::RECEIVER, "RECEIVER"),
              soap::m(&DESPATCHADVICEHEADER::AMOUNT, "AMOUNT"), soap::m(&DESPATCHADVICEHEADER::STATUS, "STATUS"),
              soap::m(&DESPATCHADVICEHEADER::STATUS_CODE, "STATUS_CODE"),
              soap::m(&DESPATCHADVICEHEADER::STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
              soap::m(&DESPATCHADVICEHEADER::EMAIL, "EMAIL"),
              soap::m(&DESPATCHADVICEHEADER::EMAIL_STATUS_CODE, "EMAIL_STATUS_CODE"),
              soap::m(&DESPATCHADVICEHEADER::EMAIL_STATUS_DESCRIPTION, "EMAIL_STATUS_DESCRIPTION"),
              soap::m(&DESPATCHADVICEHEADER::GIB_STATUS_CODE, "GIB_STATUS_CODE"),
              soap::m(&DESPATCHADVICEHEADER::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
              soap::m(&DESPATCHADVICEHEADER::RESPONSE_CODE, "RESPONSE_CODE"),
              soap::m(&DESPATCHADVICEHEADER::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"),
              soap::m(&DESPATCHADVICEHEADER::FILENAME, "FILENAME"), soap::m(&DESPATCHADVICEHEADER::HASH, "HASH"),
              soap::m(&DESPATCHADVICEHEADER::CDATE, "CDATE"),
              soap::m(&DESPATCHADVICEHEADER::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"))
};

// Counterpart of DESPATCHADVICEHEADER for receipts, but not a copy of it: it has no amount or
// e-mail fields. Its member order differs too, with DIRECTION after RECEIVER and
// STATUS_DESCRIPTION before STATUS_CODE. Keep each list in its own order when editing both.
struct RECEIPTADVICEHEADER : soap::Remotable {
    soap::Opt<QString> ID;
    soap::Opt<QString> UUID;
    soap::Opt<QString> PROFILEID;
    soap::Opt<QDate> ISSUE_DATE;
    soap::Opt<QString> ISSUE_TIME;
    soap::Opt<QDate> ACTUAL_SHIPMENT_DATE;
    soap::Opt<QString> ACTUAL_SHIPMENT_TIME;
    soap::Opt<QString> TYPE_CODE;
    Ptr<PARTINFO> SENDER;
    Ptr<PARTINFO> RECEIVER;
    soap::Opt<QString> DIRECTION;
    // These two fields link the receipt back to the despatch advice it answers, while ID and UUID
    // above identify the receipt itself.
    soap::Opt<QString> DESPATCH_ADVICE_UUID;
    soap::Opt<QString> DESPATCH_ADVICE_ID;
    soap::Opt<QString> STATUS;
    soap::Opt<QString> STATUS_DESCRIPTION;
    soap::Opt<QString> STATUS_CODE;
    soap::Opt<int> GIB_STATUS_CODE;
    soap::Opt<QString> GIB_STATUS_DESCRIPTION;
    soap::Opt<QString> RESPONSE_CODE;
    soap::Opt<QString> RESPONSE_DESCRIPTION;
    soap::Opt<QString> FILENAME;
    soap::Opt<QString> HASH;
    soap::Opt<QDateTime> CDATE;
    soap::Opt<QString> ENVELOPE_IDENTIFIER;
    SOAP_TYPE(RECEIPTADVICEHEADER, soap::Remotable, soap::m(&RECEIPTADVICEHEADER::ID, "ID"),
              soap::m(&RECEIPTADVICEHEADER::UUID, "UUID"), soap::m(&RECEIPTADVICEHEADER::PROFILEID, "PROFILEID"),
              soap::m(&RECEIPTADVICEHEADER::ISSUE_DATE, "ISSUE_DATE"), soap::m(&RECEIPTADVICEHEADER::ISSUE_TIME, "ISSUE_TIME"),
              soap::m(&RECEIPTADVICEHEADER::ACTUAL_SHIPMENT_DATE, "ACTUAL_SHIPMENT_DATE"),
              soap::m(&RECEIPTADVICEHEADER::ACTUAL_SHIPMENT_TIME, "ACTUAL_SHIPMENT_TIME"),
              soap::m(&RECEIPTADVICEHEADER::TYPE_CODE, "TYPE_CODE"), soap::m(&RECEIPTADVICEHEADER::SENDER, "SENDER"),
              soap::m(&RECEIPTADVICEHEADER::RECEIVER, "RECEIVER"), soap::m(&RECEIPTADVICEHEADER::DIRECTION, "DIRECTION"),
              soap::m(&RECEIPTADVICEHEADER::DESPATCH_ADVICE_UUID, "DESPATCH_ADVICE_UUID"),
              soap::m(&RECEIPTADVICEHEADER::DESPATCH_ADVICE_ID, "DESPATCH_ADVICE_ID"),
              soap::m(&RECEIPTADVICEHEADER::STATUS, "STATUS"),
              soap::m(&RECEIPTADVICEHEADER::STATUS_DESCRIPTION, "STATUS_DESCRIPTION"),
              soap::m(&RECEIPTADVICEHEADER::STATUS_CODE, "STATUS_CODE"),
              soap::m(&RECEIPTADVICEHEADER::GIB_STATUS_CODE, "GIB_STATUS_CODE"),
              soap::m(&RECEIPTADVICEHEADER::GIB_STATUS_DESCRIPTION, "GIB_STATUS_DESCRIPTION"),
              soap::m(&RECEIPTADVICEHEADER::RESPONSE_CODE, "RESPONSE_CODE"),
              soap::m(&RECEIPTADVICEHEADER::RESPONSE_DESCRIPTION, "RESPONSE_DESCRIPTION"),
              soap::m(&RECEIPTADVICEHEADER::FILENAME, "FILENAME"), soap::m(&RECEIPTADVICEHEADER::HASH, "HASH"),
              soap::m(&RECEIPTADVICEHEADER::CDATE, "CDATE"),
              soap::m(&RECEIPTADVICEHEADER::ENVELOPE_IDENTIFIER, "ENVELOPE_IDENTIFIER"))
};

// Identifies a despatch advice by attributes and can hold its header. It also has room for a
// receipt header, so a despatch and its answer can travel in one entry. ID, UUID and DIRECTION
// exist here as attributes and again inside the header as elements; nothing in the struct keeps
// the two sets equal.
struct DESPATCHADVICEINFO : soap::Remotable {
    soap::Opt<QString> ID;
    soap::Opt<QString> UUID;
    soap::Opt<QString> DIRECTION;
    // The trailing underscore keeps the member from having the same name as its type. In C++ a
    // member may not change the meaning of a type name already used in its own class.
    Ptr<DESPATCHADVICEHEADER> DESPATCHADVICEHEADER_;
    Ptr<RECEIPTADVICEHEADER> RECEIPTADVICEHEADER_;
    SOAP_TYPE(DESPATCHADVICEINFO, soap::Remotable, soap::m(&DESPATCHADVICEINFO::ID, "ID").attribute(),
              soap::m(&DESPATCHADVICEINFO::UUID, "UUID").attribute(),
              soap::m(&DESPATCHADVICEINFO::DIRECTION, "DIRECTION").attribute(),
              soap::m(&DESPATCHADVICEINFO::DESPATCHADVICEHEADER_, "DESPATCHADVICEHEADER_"),
              soap::m(&DESPATCHADVICEINFO::RECEIPTADVICEHEADER_, "RECEIPTADVICEHEADER_"))
};

// Adds the document content to the identifying data. Code that only needs the identity can work
// with DESPATCHADVICEINFO, as MARK does.
struct DESPATCHADVICE : DESPATCHADVICEINFO {
    Ptr<base64Binary> CONTENT;
    SOAP_TYPE(DESPATCHADVICE, DESPATCHADVICEINFO, soap::m(&DESPATCHADVICE::CONTENT, "CONTENT"))
};

// Receipt version of DESPATCHADVICEINFO. It holds a receipt header only, with no place for the
// despatch header.
struct RECEIPTADVICEINFO : soap::Remotable {
    soap::Opt<QString> ID;
    soap::Opt<QString> UUID;
    soap::Opt<QString> DIRECTION;
    Ptr<RECEIPTADVICEHEADER> RECEIPTADVICEHEADER_;
    SOAP_TYPE(RECEIPTADVICEINFO, soap::Remotable, soap::m(&RECEIPTADVICEINFO::ID, "ID").attribute(),
              soap::m(&RECEIPTADVICEINFO::UUID, "UUID").attribute(),
              soap::m(&RECEIPTADVICEINFO::DIRECTION, "DIRECTION").attribute(),
              soap::m(&RECEIPTADVICEINFO::RECEIPTADVICEHEADER_, "RECEIPTADVICEHEADER_"))
};

// Pairs the receipt's identifying data with its content, in the same way as DESPATCHADVICE.
struct RECEIPTADVICE : RECEIPTADVICEINFO {
    Ptr<base64Binary> CONTENT;
    SOAP_TYPE(RECEIPTADVICE, RECEIPTADVICEINFO, soap::m(&RECEIPTADVICE::CONTENT, "CONTENT"))
};

// Search criteria shared by the three document queries. Each criterion is optional, and an unset
// one differs from a set zero or false: READ_INCLUDED left empty is not the same as READ_INCLUDED
// set to false. The struct does not check values, so a sensible LIMIT and a START_DATE no later
// than END_DATE are up to the caller.
struct SEARCH_KEY : soap::Remotable {
    soap::Opt<int> LIMIT;
    soap::Opt<QString> ID;
    soap::Opt<QString> UUID;
    soap::Opt<QString> FROM;
    // Reaches the XML as TO through the registerMemberName call in Register.
    soap::Opt<QString> TO_;
    soap::Opt<QDate> START_DATE;
    soap::Opt<QDate> END_DATE;
    soap::Opt<bool> READ_INCLUDED;
    soap::Opt<QString> DIRECTION;
    // Separate from FROM and TO_ above; filling in one pair does not fill in the other.
    soap::Opt<QString> SENDER;
    soap::Opt<QString> RECEIVER;
    soap::Opt<CONTENT_TYPE> CONTENT_TYPE_;
    SOAP_TYPE(SEARCH_KEY, soap::Remotable, soap::m(&SEARCH_KEY::LIMIT, "LIMIT"), soap::m(&SEARCH_KEY::ID, "ID"),
              soap::m(&SEARCH_KEY::UUID, "UUID"), soap::m(&SEARCH_KEY::FROM, "FROM"), soap::m(&SEARCH_KEY::TO_, "TO_"),
              soap::m(&SEARCH_KEY::START_DATE, "START_DATE"), soap::m(&SEARCH_KEY::END_DATE, "END_DATE"),
              soap::m(&SEARCH_KEY::READ_INCLUDED, "READ_INCLUDED"), soap::m(&SEARCH_KEY::DIRECTION, "DIRECTION"),
              soap::m(&SEARCH_KEY::SENDER, "SENDER"), soap::m(&SEARCH_KEY::RECEIVER, "RECEIVER"),
              soap::m(&SEARCH_KEY::CONTENT_TYPE_, "CONTENT_TYPE_"))
};

// Adds no fields. It gives the key of GetDespatchAdviceWithStatus its own C++ type and TypeInfo
// while the XML name stays SEARCH_KEY. A criterion added to the base reaches this type without
// further edits.
struct SEARCH_KEY2 : SEARCH_KEY {
    SOAP_TYPE(SEARCH_KEY2, SEARCH_KEY)
};

// The same arrangement for GetDespatchAdvice. GetReceiptAdvice uses the base SEARCH_KEY directly.
struct SEARCH_KEY3 : SEARCH_KEY {
    SOAP_TYPE(SEARCH_KEY3, SEARCH_KEY)
};

// Party data for the send requests, with lower-case attribute names. They must not be aligned with
// the upper-case VKN and ALIAS of PARTINFO, because that would change the XML.
struct SENDER : soap::Remotable {
    soap::Opt<QString> vkn;
    soap::Opt<QString> alias;
    SOAP_TYPE(SENDER, soap::Remotable, soap::m(&SENDER::vkn, "vkn").attribute(), soap::m(&SENDER::alias, "alias").attribute())
};

struct RECEIVER : soap::Remotable {
    soap::Opt<QString> vkn;
    soap::Opt<QString> alias;
    SOAP_TYPE(RECEIVER, soap::Remotable, soap::m(&RECEIVER::vkn, "vkn").attribute(),
              soap::m(&RECEIVER::alias, "alias").attribute())
};

// Used by SendReceiptAdviceRequest, while SendDespatchAdviceRequest uses SENDER itself. Both carry
// the XML name SENDER.
struct SENDER2 : SENDER {
    SOAP_TYPE(SENDER2, SENDER)
};

struct RECEIVER2 : RECEIVER {
    SOAP_TYPE(RECEIVER2, RECEIVER)
};

// Optional e-mail settings for sending despatches. The flag and the address list are independent
// members, so setting EMAIL_FLAG to Y does not ensure that EMAIL has an entry.
struct DESPATCHADVICE_PROPERTIES : soap::Remotable {
    soap::Opt<FLAG_VALUE> EMAIL_FLAG;
    QList<QString> EMAIL;
    SOAP_TYPE(DESPATCHADVICE_PROPERTIES, soap::Remotable, soap::m(&DESPATCHADVICE_PROPERTIES::EMAIL_FLAG, "EMAIL_FLAG"),
              soap::m(&DESPATCHADVICE_PROPERTIES::EMAIL, "EMAIL"))
};

// Applies one value to a list of despatches: the value is an attribute of the whole block, so
// entries needing different values have to go in separate requests. The entries are of the type
// without content, so no document has to be attached to mark it.
struct MARK : soap::Remotable {
    soap::Opt<QString> value;
    Arr<DESPATCHADVICEINFO> DESPATCHADVICEINFO_;
    SOAP_TYPE(MARK, soap::Remotable, soap::m(&MARK::value, "value").attribute(),
              soap::m(&MARK::DESPATCHADVICEINFO_, "DESPATCHADVICEINFO_"))
};

// Receipt version of MARK. It is an independent struct because its list has another item type, so
// a change to MARK has to be repeated here.
struct MARK2 : soap::Remotable {
    soap::Opt<QString> value;
    Arr<RECEIPTADVICEINFO> RECEIPTADVICEINFO_;
    SOAP_TYPE(MARK2, soap::Remotable, soap::m(&MARK2::value, "value").attribute(),
              soap::m(&MARK2::RECEIPTADVICEINFO_, "RECEIPTADVICEINFO_"))
};

// Derives from base64Binary instead of holding one, so the extra data becomes attributes on the
// binary element itself and not a wrapper around it.
struct USERCONTENT : base64Binary {
    soap::Opt<QString> USERID;
    soap::Opt<USERTYPE> USERTYPE_;
    soap::Opt<SIGNTYPE> SIGNTYPE_;
    // Appears as TYPE in the XML, again through registerMemberName.
    soap::Opt<USERCONTENTTYPE> TYPE_;
    SOAP_TYPE(USERCONTENT, base64Binary, soap::m(&USERCONTENT::USERID, "USERID").attribute(),
              soap::m(&USERCONTENT::USERTYPE_, "USERTYPE_").attribute(),
              soap::m(&USERCONTENT::SIGNTYPE_, "SIGNTYPE_").attribute(), soap::m(&USERCONTENT::TYPE_, "TYPE_").attribute())
};

struct UserRequest : REQUEST {
    Arr<USERCONTENT> USERCONTENT_;
    SOAP_TYPE(UserRequest, REQUEST, soap::m(&UserRequest::USERCONTENT_, "USERCONTENT_"))
};

// Answers one despatch advice with a status. It takes a single document, marked Required, not a
// list, so answering three despatches takes three requests.
struct SendDespatchResponseRequest : REQUEST {
    Ptr<DESPATCHADVICE> DESPATCHADVICE_;
    // Not optional: the braces set it to value 0, which is KABUL. A caller who forgets to assign
    // it therefore holds an acceptance, and RED has to be set explicitly.
    DESPATCH_RESPONSE_STATUS STATUS{};
    soap::Opt<QString> DESCRIPTION;
    SOAP_TYPE(SendDespatchResponseRequest, REQUEST,
              soap::m(&SendDespatchResponseRequest::DESPATCHADVICE_, "DESPATCHADVICE_", soap::Required),
              soap::m(&SendDespatchResponseRequest::STATUS, "STATUS"),
              soap::m(&SendDespatchResponseRequest::DESCRIPTION, "DESCRIPTION"))
};

// Besides the usual return and error members it can carry the ID and UUID of a receipt advice.
// Look at ERROR_TYPE before relying on them.
struct SendDespatchResponseResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    soap::Opt<QString> RECEIPT_ADVICE_ID;
    soap::Opt<QString> RECEIPT_ADVICE_UUID;
    SOAP_TYPE(SendDespatchResponseResponse, soap::Remotable,
              soap::m(&SendDespatchResponseResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&SendDespatchResponseResponse::ERROR_TYPE, "ERROR_TYPE"),
              soap::m(&SendDespatchResponseResponse::RECEIPT_ADVICE_ID, "RECEIPT_ADVICE_ID"),
              soap::m(&SendDespatchResponseResponse::RECEIPT_ADVICE_UUID, "RECEIPT_ADVICE_UUID"))
};

// Empty on purpose: the fields live in the base, and this derived type is the one that the
// operation and the port method name. The other pairs ending in 2 work the same way, so new fields
// go into the base.
struct SendDespatchResponseRequest2 : SendDespatchResponseRequest {
    SOAP_TYPE(SendDespatchResponseRequest2, SendDespatchResponseRequest)
};

struct SendDespatchResponseResponse2 : SendDespatchResponseResponse {
    SOAP_TYPE(SendDespatchResponseResponse2, SendDespatchResponseResponse)
};

// Requires a search key, even if none of the criteria in it are set.
struct GetDespatchAdviceWithStatusRequest : REQUEST {
    Ptr<SEARCH_KEY2> SEARCH_KEY_;
    // A plain string, not a bool or FLAG_VALUE, so the compiler does not restrict what is put in
    // it.
    soap::Opt<QString> HEADER_ONLY;
    SOAP_TYPE(GetDespatchAdviceWithStatusRequest, REQUEST,
              soap::m(&GetDespatchAdviceWithStatusRequest::SEARCH_KEY_, "SEARCH_KEY_", soap::Required),
              soap::m(&GetDespatchAdviceWithStatusRequest::HEADER_ONLY, "HEADER_ONLY"))
};

// Query responses such as this one have no REQUEST_RETURN. An empty list may thus come with or
// without an error, and only ERROR_TYPE tells the two apart.
struct GetDespatchAdviceWithStatusResponse : soap::Remotable {
    Arr<DESPATCHADVICE> DESPATCHADVICE_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetDespatchAdviceWithStatusResponse, soap::Remotable,
              soap::m(&GetDespatchAdviceWithStatusResponse::DESPATCHADVICE_, "DESPATCHADVICE_"),
              soap::m(&GetDespatchAdviceWithStatusResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetDespatchAdviceWithStatusRequest2 : GetDespatchAdviceWithStatusRequest {
    SOAP_TYPE(GetDespatchAdviceWithStatusRequest2, GetDespatchAdviceWithStatusRequest)
};

struct GetDespatchAdviceWithStatusResponse2 : GetDespatchAdviceWithStatusResponse {
    SOAP_TYPE(GetDespatchAdviceWithStatusResponse2, GetDespatchAdviceWithStatusResponse)
};

// Takes several documents at once. The optional PRINTED_FLAG_ applies to the request as a whole,
// not to a single document.
struct LoadDespatchAdviceRequest : REQUEST {
    Arr<DESPATCHADVICE> DESPATCHADVICE_;
    soap::Opt<PRINTED_FLAG> PRINTED_FLAG_;
    SOAP_TYPE(LoadDespatchAdviceRequest, REQUEST, soap::m(&LoadDespatchAdviceRequest::DESPATCHADVICE_, "DESPATCHADVICE_"),
              soap::m(&LoadDespatchAdviceRequest::PRINTED_FLAG_, "PRINTED_FLAG_"))
};

struct LoadDespatchAdviceResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(LoadDespatchAdviceResponse, soap::Remotable, soap::m(&LoadDespatchAdviceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&LoadDespatchAdviceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct LoadDespatchAdviceRequest2 : LoadDespatchAdviceRequest {
    SOAP_TYPE(LoadDespatchAdviceRequest2, LoadDespatchAdviceRequest)
};

struct LoadDespatchAdviceResponse2 : LoadDespatchAdviceResponse {
    SOAP_TYPE(LoadDespatchAdviceResponse2, LoadDespatchAdviceResponse)
};

// Sends one or more despatches from one sender to one receiver. Both parties sit beside the
// document list, so documents for different receivers need separate requests.
struct SendDespatchAdviceRequest : REQUEST {
    Ptr<SENDER> SENDER_;
    Ptr<RECEIVER> RECEIVER_;
    // The flag and the prefix are set independently; turning the flag on does not supply a prefix.
    soap::Opt<bool> ID_ASSIGN_FLAG;
    soap::Opt<QString> ID_ASSIGN_PREFIX;
    soap::Opt<QString> XSLT_NAME;
    Arr<DESPATCHADVICE> DESPATCHADVICE_;
    Ptr<DESPATCHADVICE_PROPERTIES> DESPATCHADVICE_PROPERTIES_;
    SOAP_TYPE(SendDespatchAdviceRequest, REQUEST, soap::m(&SendDespatchAdviceRequest::SENDER_, "SENDER_"),
              soap::m(&SendDespatchAdviceRequest::RECEIVER_, "RECEIVER_"),
              soap::m(&SendDespatchAdviceRequest::ID_ASSIGN_FLAG, "ID_ASSIGN_FLAG"),
              soap::m(&SendDespatchAdviceRequest::ID_ASSIGN_PREFIX, "ID_ASSIGN_PREFIX"),
              soap::m(&SendDespatchAdviceRequest::XSLT_NAME, "XSLT_NAME"),
              soap::m(&SendDespatchAdviceRequest::DESPATCHADVICE_, "DESPATCHADVICE_"),
              soap::m(&SendDespatchAdviceRequest::DESPATCHADVICE_PROPERTIES_, "DESPATCHADVICE_PROPERTIES_"))
};

// Has room for a single DESPATCH_ID although the request accepts a list: sending three documents
// still yields at most one ID in this field.
struct SendDespatchAdviceResponse : soap::Remotable {
    soap::Opt<QString> DESPATCH_ID;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(SendDespatchAdviceResponse, soap::Remotable, soap::m(&SendDespatchAdviceResponse::DESPATCH_ID, "DESPATCH_ID"),
              soap::m(&SendDespatchAdviceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&SendDespatchAdviceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct SendDespatchAdviceRequest2 : SendDespatchAdviceRequest {
    SOAP_TYPE(SendDespatchAdviceRequest2, SendDespatchAdviceRequest)
};

struct SendDespatchAdviceResponse2 : SendDespatchAdviceResponse {
    SOAP_TYPE(SendDespatchAdviceResponse2, SendDespatchAdviceResponse)
};

// Asks by UUID instead of by search key. Despite the singular name the member is a list, so
// several documents can be queried in one call.
struct GetDespatchAdviceStatusRequest : REQUEST {
    QList<QString> UUID;
    SOAP_TYPE(GetDespatchAdviceStatusRequest, REQUEST, soap::m(&GetDespatchAdviceStatusRequest::UUID, "UUID"))
};

// Returns bare headers without the surrounding DESPATCHADVICEINFO. Match them to the request
// through the UUID inside each header, as nothing here ties the order of the answers to the order
// asked.
struct GetDespatchAdviceStatusResponse : soap::Remotable {
    Arr<DESPATCHADVICEHEADER> DESPATCHADVICE_STATUS;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetDespatchAdviceStatusResponse, soap::Remotable,
              soap::m(&GetDespatchAdviceStatusResponse::DESPATCHADVICE_STATUS, "DESPATCHADVICE_STATUS"),
              soap::m(&GetDespatchAdviceStatusResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetDespatchAdviceStatusRequest2 : GetDespatchAdviceStatusRequest {
    SOAP_TYPE(GetDespatchAdviceStatusRequest2, GetDespatchAdviceStatusRequest)
};

struct GetDespatchAdviceStatusResponse2 : GetDespatchAdviceStatusResponse {
    SOAP_TYPE(GetDespatchAdviceStatusResponse2, GetDespatchAdviceStatusResponse)
};

// The block to apply is Required; its attribute and its document list are set on MARK, not on the
// request.
struct MarkDespatchAdviceRequest : REQUEST {
    Ptr<MARK> MARK_;
    SOAP_TYPE(MarkDespatchAdviceRequest, REQUEST, soap::m(&MarkDespatchAdviceRequest::MARK_, "MARK_", soap::Required))
};

struct MarkDespatchAdviceResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(MarkDespatchAdviceResponse, soap::Remotable, soap::m(&MarkDespatchAdviceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&MarkDespatchAdviceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct MarkDespatchAdviceRequest2 : MarkDespatchAdviceRequest {
    SOAP_TYPE(MarkDespatchAdviceRequest2, MarkDespatchAdviceRequest)
};

struct MarkDespatchAdviceResponse2 : MarkDespatchAdviceResponse {
    SOAP_TYPE(MarkDespatchAdviceResponse2, MarkDespatchAdviceResponse)
};

// Like LoadDespatchAdviceRequest but for receipts, and without a printed flag.
struct LoadReceiptAdviceRequest : REQUEST {
    Arr<RECEIPTADVICE> RECEIPTADVICE_;
    SOAP_TYPE(LoadReceiptAdviceRequest, REQUEST, soap::m(&LoadReceiptAdviceRequest::RECEIPTADVICE_, "RECEIPTADVICE_"))
};

struct LoadReceiptAdviceResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(LoadReceiptAdviceResponse, soap::Remotable, soap::m(&LoadReceiptAdviceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&LoadReceiptAdviceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct LoadReceiptAdviceRequest2 : LoadReceiptAdviceRequest {
    SOAP_TYPE(LoadReceiptAdviceRequest2, LoadReceiptAdviceRequest)
};

struct LoadReceiptAdviceResponse2 : LoadReceiptAdviceResponse {
    SOAP_TYPE(LoadReceiptAdviceResponse2, LoadReceiptAdviceResponse)
};

// Mirrors SendDespatchAdviceRequest, except that it has no properties block and uses the SENDER2
// and RECEIVER2 types. Objects built as plain SENDER or RECEIVER do not fit these members.
struct SendReceiptAdviceRequest : REQUEST {
    Ptr<SENDER2> SENDER_;
    Ptr<RECEIVER2> RECEIVER_;
    soap::Opt<bool> ID_ASSIGN_FLAG;
    soap::Opt<QString> ID_ASSIGN_PREFIX;
    soap::Opt<QString> XSLT_NAME;
    Arr<RECEIPTADVICE> RECEIPTADVICE_;
    SOAP_TYPE(SendReceiptAdviceRequest, REQUEST, soap::m(&SendReceiptAdviceRequest::SENDER_, "SENDER_"),
              soap::m(&SendReceiptAdviceRequest::RECEIVER_, "RECEIVER_"),
              soap::m(&SendReceiptAdviceRequest::ID_ASSIGN_FLAG, "ID_ASSIGN_FLAG"),
              soap::m(&SendReceiptAdviceRequest::ID_ASSIGN_PREFIX, "ID_ASSIGN_PREFIX"),
              soap::m(&SendReceiptAdviceRequest::XSLT_NAME, "XSLT_NAME"),
              soap::m(&SendReceiptAdviceRequest::RECEIPTADVICE_, "RECEIPTADVICE_"))
};

// Reports the identifier as RECEIPT_ID, where the despatch response calls it DESPATCH_ID; code
// handling both cannot share one field name.
struct SendReceiptAdviceResponse : soap::Remotable {
    soap::Opt<QString> RECEIPT_ID;
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(SendReceiptAdviceResponse, soap::Remotable, soap::m(&SendReceiptAdviceResponse::RECEIPT_ID, "RECEIPT_ID"),
              soap::m(&SendReceiptAdviceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&SendReceiptAdviceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct SendReceiptAdviceRequest2 : SendReceiptAdviceRequest {
    SOAP_TYPE(SendReceiptAdviceRequest2, SendReceiptAdviceRequest)
};

struct SendReceiptAdviceResponse2 : SendReceiptAdviceResponse {
    SOAP_TYPE(SendReceiptAdviceResponse2, SendReceiptAdviceResponse)
};

// Receipt version of the status query, again keyed by a list of UUIDs.
struct GetReceiptAdviceStatusRequest : REQUEST {
    QList<QString> UUID;
    SOAP_TYPE(GetReceiptAdviceStatusRequest, REQUEST, soap::m(&GetReceiptAdviceStatusRequest::UUID, "UUID"))
};

// Each returned header can also name the despatch it belongs to through DESPATCH_ADVICE_UUID.
struct GetReceiptAdviceStatusResponse : soap::Remotable {
    Arr<RECEIPTADVICEHEADER> RECEIPTADVICE_STATUS;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetReceiptAdviceStatusResponse, soap::Remotable,
              soap::m(&GetReceiptAdviceStatusResponse::RECEIPTADVICE_STATUS, "RECEIPTADVICE_STATUS"),
              soap::m(&GetReceiptAdviceStatusResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetReceiptAdviceStatusRequest2 : GetReceiptAdviceStatusRequest {
    SOAP_TYPE(GetReceiptAdviceStatusRequest2, GetReceiptAdviceStatusRequest)
};

struct GetReceiptAdviceStatusResponse2 : GetReceiptAdviceStatusResponse {
    SOAP_TYPE(GetReceiptAdviceStatusResponse2, GetReceiptAdviceStatusResponse)
};

// Uses MARK2, so only receipts can be listed; despatches go through MarkDespatchAdviceRequest.
struct MarkReceiptAdviceRequest : REQUEST {
    Ptr<MARK2> MARK_;
    SOAP_TYPE(MarkReceiptAdviceRequest, REQUEST, soap::m(&MarkReceiptAdviceRequest::MARK_, "MARK_", soap::Required))
};

struct MarkReceiptAdviceResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(MarkReceiptAdviceResponse, soap::Remotable, soap::m(&MarkReceiptAdviceResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&MarkReceiptAdviceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct MarkReceiptAdviceRequest2 : MarkReceiptAdviceRequest {
    SOAP_TYPE(MarkReceiptAdviceRequest2, MarkReceiptAdviceRequest)
};

struct MarkReceiptAdviceResponse2 : MarkReceiptAdviceResponse {
    SOAP_TYPE(MarkReceiptAdviceResponse2, MarkReceiptAdviceResponse)
};

// Same shape as GetDespatchAdviceWithStatusRequest but with SEARCH_KEY3, so a key object built for
// one request type cannot be assigned to the other.
struct GetDespatchAdviceRequest : REQUEST {
    Ptr<SEARCH_KEY3> SEARCH_KEY_;
    soap::Opt<QString> HEADER_ONLY;
    SOAP_TYPE(GetDespatchAdviceRequest, REQUEST, soap::m(&GetDespatchAdviceRequest::SEARCH_KEY_, "SEARCH_KEY_", soap::Required),
              soap::m(&GetDespatchAdviceRequest::HEADER_ONLY, "HEADER_ONLY"))
};

// Has the same members as GetDespatchAdviceWithStatusResponse. The types are unrelated, however,
// so common handling needs a template or two overloads.
struct GetDespatchAdviceResponse : soap::Remotable {
    Arr<DESPATCHADVICE> DESPATCHADVICE_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetDespatchAdviceResponse, soap::Remotable, soap::m(&GetDespatchAdviceResponse::DESPATCHADVICE_, "DESPATCHADVICE_"),
              soap::m(&GetDespatchAdviceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetDespatchAdviceRequest2 : GetDespatchAdviceRequest {
    SOAP_TYPE(GetDespatchAdviceRequest2, GetDespatchAdviceRequest)
};

struct GetDespatchAdviceResponse2 : GetDespatchAdviceResponse {
    SOAP_TYPE(GetDespatchAdviceResponse2, GetDespatchAdviceResponse)
};

// Uses the base SEARCH_KEY, with no numbered variant, and shares its criteria with the despatch
// queries.
struct GetReceiptAdviceRequest : REQUEST {
    Ptr<SEARCH_KEY> SEARCH_KEY_;
    soap::Opt<QString> HEADER_ONLY;
    SOAP_TYPE(GetReceiptAdviceRequest, REQUEST, soap::m(&GetReceiptAdviceRequest::SEARCH_KEY_, "SEARCH_KEY_", soap::Required),
              soap::m(&GetReceiptAdviceRequest::HEADER_ONLY, "HEADER_ONLY"))
};

// Returns RECEIPTADVICE entries, each with room for a receipt header and for the content.
struct GetReceiptAdviceResponse : soap::Remotable {
    Arr<RECEIPTADVICE> RECEIPTADVICE_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetReceiptAdviceResponse, soap::Remotable, soap::m(&GetReceiptAdviceResponse::RECEIPTADVICE_, "RECEIPTADVICE_"),
              soap::m(&GetReceiptAdviceResponse::ERROR_TYPE, "ERROR_TYPE"))
};

struct GetReceiptAdviceRequest2 : GetReceiptAdviceRequest {
    SOAP_TYPE(GetReceiptAdviceRequest2, GetReceiptAdviceRequest)
};

struct GetReceiptAdviceResponse2 : GetReceiptAdviceResponse {
    SOAP_TYPE(GetReceiptAdviceResponse2, GetReceiptAdviceResponse)
};

// Typed front for the twelve operations. It adds no state of its own and takes its constructors
// from PortBase; each method only fixes the operation name and the response type for Call.
class EIrsaliyeServicePort : public PortBase {
  public:
    using PortBase::PortBase;
    // The template argument decides which response type comes back, and the string selects the
    // operation. The string has to equal the name given to LiteralOperation in Register, since the
    // compiler does not compare them. The request is only read, and the caller owns the returned
    // response. The methods below follow the same pattern.
    std::unique_ptr<SendDespatchResponseResponse2> SendDespatchResponse(const SendDespatchResponseRequest2& r) {
        return Call<SendDespatchResponseResponse2>("SendDespatchResponse", r);
    }
    // Differs from GetDespatchAdvice in its operation name and its message types, so the two are
    // not interchangeable even though their fields look alike.
    std::unique_ptr<GetDespatchAdviceWithStatusResponse2>
    GetDespatchAdviceWithStatus(const GetDespatchAdviceWithStatusRequest2& r) {
        return Call<GetDespatchAdviceWithStatusResponse2>("GetDespatchAdviceWithStatus", r);
    }
    std::unique_ptr<LoadDespatchAdviceResponse2> LoadDespatchAdvice(const LoadDespatchAdviceRequest2& r) {
        return Call<LoadDespatchAdviceResponse2>("LoadDespatchAdvice", r);
    }
    std::unique_ptr<SendDespatchAdviceResponse2> SendDespatchAdvice(const SendDespatchAdviceRequest2& r) {
        return Call<SendDespatchAdviceResponse2>("SendDespatchAdvice", r);
    }
    std::unique_ptr<GetDespatchAdviceStatusResponse2> GetDespatchAdviceStatus(const GetDespatchAdviceStatusRequest2& r) {
        return Call<GetDespatchAdviceStatusResponse2>("GetDespatchAdviceStatus", r);
    }
    std::unique_ptr<MarkDespatchAdviceResponse2> MarkDespatchAdvice(const MarkDespatchAdviceRequest2& r) {
        return Call<MarkDespatchAdviceResponse2>("MarkDespatchAdvice", r);
    }
    std::unique_ptr<LoadReceiptAdviceResponse2> LoadReceiptAdvice(const LoadReceiptAdviceRequest2& r) {
        return Call<LoadReceiptAdviceResponse2>("LoadReceiptAdvice", r);
    }
    std::unique_ptr<SendReceiptAdviceResponse2> SendReceiptAdvice(const SendReceiptAdviceRequest2& r) {
        return Call<SendReceiptAdviceResponse2>("SendReceiptAdvice", r);
    }
    // The argument and result must be the variants ending in 2, because those are the types
    // registered for the operation.
    std::unique_ptr<GetReceiptAdviceStatusResponse2> GetReceiptAdviceStatus(const GetReceiptAdviceStatusRequest2& r) {
        return Call<GetReceiptAdviceStatusResponse2>("GetReceiptAdviceStatus", r);
    }
    std::unique_ptr<MarkReceiptAdviceResponse2> MarkReceiptAdvice(const MarkReceiptAdviceRequest2& r) {
        return Call<MarkReceiptAdviceResponse2>("MarkReceiptAdvice", r);
    }
    std::unique_ptr<GetDespatchAdviceResponse2> GetDespatchAdvice(const GetDespatchAdviceRequest2& r) {
        return Call<GetDespatchAdviceResponse2>("GetDespatchAdvice", r);
    }
    std::unique_ptr<GetReceiptAdviceResponse2> GetReceiptAdvice(const GetReceiptAdviceRequest2& r) {
        return Call<GetReceiptAdviceResponse2>("GetReceiptAdvice", r);
    }
};

// Register uses this as the name of the port. Being inline, it is one variable shared by all
// sources that include the header.
inline const char* kPortName = "EIrsaliyeServicePort";

// Has to be called before the types and the port are looked up in the registry. It brings in the
// shared e-invoice registration itself, and calls after a completed one do nothing.
void Register();

} // namespace izibiz::irsaliye
