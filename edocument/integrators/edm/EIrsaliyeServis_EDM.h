/*
 * Describes an e-despatch web service to C++ callers as plain records plus a thin port class. A
 * caller fills a request derived from REQUEST, whose header has room for the session id found in
 * the Login reply, passes it to the port and receives a reply record that it then owns. Nested
 * records are held by unique_ptr, so a message is a tree that is freed from its root. The port's
 * one field is a reference to the client, so session and transaction ids have their place in the
 * records. Many messages also have an empty derived class, and most port calls are declared with
 * that derived type.
 */
#pragma once
// The EDM e-despatch service: its port and every message and record,
// registered with the SOAP runtime by Register(); nothing calls it.
#include "edocument/integrators/edm/EdmSoapTip.h"

#include <memory>

namespace EIrsaliyeServis_EDM {

// Scoped enumerations let the same short name recur with different values: ALL is 2 in
// CurrencyCodeContentType but 3 in DESPATCH_CONTENT_TYPE, and XML is 0 there but 1 in TYPE_. Going
// through int from one to another would silently change the meaning, so keep each value in its own
// type.
enum class USERTYPE { USER, ARCHIVE, EARCHIVE };
enum class SIGNTYPE { HSM_CUSTOMER, HSM_ENTEGRATOR, HSM_CLIENT_SIGNED, TOKEN_CUSTOMER, TOKEN_ENTEGRATOR };
enum class USERCONTENTTYPE { PROCESSUSER, CANCELUSER };
// Success and failure outcomes share this one list, so a reader must test for particular values
// rather than for zero or non-zero. Added comes first and is therefore 0, which is also what
// OPERATION{} gives in a reply that has not been filled. Putting a new value in front of it would
// change that default.
enum class DataOperation { Added, Updated, Deleted, Undeleted, Cancel, Objection, Fail, EMailFail, AlreadyExist, NotFound, Workaround, NoUserRight, Completed, NoDataSpecified, ResponsedAlready, AcceptedAlready, AcceptedSinceTimeout, RejectedAlready, ResponseTimeOut, StatusError, AlreadyCancelled, AlreadyArchived, CertificateNotFound, ReturnedAlready, CloseWindowOnly, NoDatatoDelaer };
// XML stands first, so the {} initialisers in the two search requests and in the e-mail request
// all start as XML. Keep it first, or those defaults change without an edit to the requests.
enum class DESPATCH_CONTENT_TYPE { XML, PDF, HTML, ALL };
enum class TYPE_ { ZIP, XML };
// AED is first and so has the value 0, the currency an AmountType holds until someone sets it.
// Values follow position, so a code added in the middle moves the number of every later one.
enum class CurrencyCodeContentType { AED, AFN, ALL, AMD, ANG, AOA, ARS, AUD, AWG, AZM, BAM, BBD, BDT, BGN, BHD, BIF, BMD, BND, BOB, BRL, BSD, BTN, BWP, BYR, BZD, CAD, CDF, CHF, CLP, CNY, COP, CRC, CUP, CVE, CYP, CZK, DJF, DKK, DOP, DZD, EEK, EGP, ERN, ETB, EUR, FJD, FKP, GBP, GEL, GHC, GIP, GMD, GNF, GTQ, GYD, HKD, HNL, HRK, HTG, HUF, IDR, ILS, INR, IQD, IRR, ISK, JMD, JOD, JPY, KES, KGS, KHR, KMF, KPW, KRW, KWD, KYD, KZT, LAK, LBP, LKR, LRD, LSL, LTL, LVL, LYD, MAD, MDL, MGF, MKD, MMK, MNT, MOP, MRO, MTL, MUR, MVR, MWK, MXN, MYR, MZM, NAD, NGN, NIO, NOK, NPR, NZD, OMR, PAB, PEN, PGK, PHP, PKR, PLN, PYG, QAR, ROL, RUB, RWF, SAR, SBD, SCR, SDD, SEK, SGD, SHP, SIT, SKK, SLL, SOS, SRG, STD, SVC, SYP, SZL, THB, TJS, TMM, TND, TOP, TRL, TRY_, TTD, TWD, TZS, UAH, UGX, USD, USS, UYU, UZS, VEB, VND, VUV, WST, XAF, XAG, XAU, XCD, XDR, XOF, XPD, XPF, XPT, YER, YUM, ZAR, ZMK, ZWD };

// The records refer to one another before they are defined: DESPATCH points to HEADER, which comes
// after it. A unique_ptr member may name a type that is only declared, so these declarations free
// the definitions below from any strict order. Base classes are different and must be complete,
// which is why GIBUSER is defined before Items and USER.
struct REQUEST;
struct REQUEST_HEADERType;
struct CHANGE_INFOType;
struct ATTRIBUTESTYPE;
struct REQUEST_RETURNType;
struct RequestFault;
struct REQUEST_ERRORType;
struct SENDER;
struct RECEIVER;
struct SENDER2;
struct RECEIVER2;
struct base64Binary;
struct USERCONTENT;
struct APPRESPONSE;
struct AmountType;
struct GIBUSER;
struct Items;
struct USER;
struct DESPATCH;
struct HEADER;
struct DESPATCH_STATUS;
struct DESPATCHRESPONSE;
struct HEADER2;
struct DESPATCHUBLRESPONSE;
struct DESPATCHLINERESPONSE;
struct DESPATCHRESPONSELINE;
struct DESPATCH_SEARCH_KEY;
struct DESPATCHRESPONSE_SEARCH_KEY;
struct DESPATCHSERIAL_SEARCH_KEY;
struct DESPATCHNEWMODEL;
struct DESPATCHHEADER;
struct CUSTOMERPARTY;
struct DRIVER;
struct DELIVERY;
struct CARRIERPARTY;
struct DESPATCHLINE;
struct DESPATCHTOTAL;
struct DESPATCHMODEL;
struct DESPATCHHEADER2;
struct CUSTOMERPARTY2;
struct DRIVER2;
struct BUYERPARTY;
struct DELIVERY2;
struct SELLERPARTY;
struct CARRIERPARTY2;
struct DESPATCHLINE2;
struct DESPATCHTOTAL2;
struct MARK;
struct MARK2;
struct ARCHIVE;
struct DESPATCHSERIALLIST;
struct Items2;
struct LoginRequest;
struct LoginRequest2;
struct LoginResponse;
struct LoginResponse2;
struct LogoutRequest;
struct LogoutRequest2;
struct LogoutResponse;
struct LogoutResponse2;
struct LoadDespatchRequest;
struct LoadDespatchRequest2;
struct LoadDespatchResponse;
struct LoadDespatchResponse2;
struct LoadDespatchRequestModel;
struct LoadDespatchModelRequest;
struct LoadDespatchModelResponse;
struct LoadDespatchModelResponse2;
struct SendDespatchRequest;
struct SendDespatchRequest2;
struct SendDespatchResponse;
struct SendDespatchResponse2;
struct SendDespatchRequestModel;
struct SendDespatchModelRequest;
struct SendDespatchModelResponse;
struct LoadInvoiceResponse;
struct GetDespatchRequest;
struct GetDespatchRequest2;
struct GetDespatchResponse;
struct MarkDespatchRequest;
struct MarkDespatchRequest2;
struct MarkDespatchResponse;
struct MarkDespatchResponse2;
struct GetUserListRequest;
struct GetUserListRequest2;
struct GetUserListResponse;
struct GetUserListResponse2;
struct GetUserListBinaryRequest;
struct GetUserListBinaryRequest2;
struct GetUserListBinaryResponse;
struct GetUserListBinaryResponse2;
struct CheckUserRequest;
struct CheckUserRequest2;
struct CheckUserResponse;
struct GetDespatchStatusRequest;
struct GetDespatchStatusRequest2;
struct GetDespatchStatusResponse;
struct GetDespatchStatusResponse2;
struct PrepareDespatchResponseRequest;
struct PrepareDespatchResponseRequest2;
struct PrepareDespatchResponseResponse;
struct SendDespatchResponseRequest;
struct SendDespatchResponseRequest2;
struct SendDespatchResponseResponse;
struct SendDespatchResponseResponse2;
struct SendDespatchResponseWithServerSignRequest;
struct SendDespatchResponseWithServerSignRequest2;
struct SendDespatchResponseWithServerSignResponse;
struct SendDespatchResponseWithServerSignResponse2;
struct CancelDespatchRequest;
struct CancelDespatchRequest2;
struct CancelDespatchResponse;
struct CancelDespatchResponse2;
struct GetSessionInfoRequest;
struct GetSessionInfoRequest2;
struct GetSessionInfoResponse;
struct GetSessionInfoResponse2;
struct EmailDespatchRequest;
struct EmailDespatchRequest2;
struct EmailDespatchResponse;
struct EmailDespatchResponse2;
struct ArchiveDespatchRequest;
struct ArchiveDespatchRequest2;
struct ArchiveDespatchResponse;
struct ArchiveDespatchResponse2;
struct CheckCounterRequest;
struct CheckCounterRequest2;
struct CheckCounterResponse;
struct CheckCounterResponse2;
struct GetDespatchResponseRequest;
struct GetDespatchResponseRequest2;
struct GetDespatchResponseResponse;
struct MarkDespatchResponseRequest;
struct MarkDespatchResponseRequest2;
struct MarkDespatchResponseResponse;
struct MarkDespatchResponseResponse2;
struct GetDespatchSerialRequest;
struct GetDespatchSerialRequest2;
struct GetDespatchSerialResponse;
struct GetDespatchSerialResponse2;

// Common base of the request messages. Whatever a request adds, it inherits this header pointer,
// so code that fills in the header can take a REQUEST reference and serve all operations.
struct REQUEST : ::soap::Remotable {
    // A unique_ptr may be empty, so test it before reaching for SESSION_ID or another header
    // field.
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_HEADERType> REQUEST_HEADER;
    // Declared here and defined out of line because REQUEST_HEADERType is still incomplete at this
    // point. An inline constructor or destructor would need to destroy the unique_ptr's target and
    // would not compile. The other records that own nested records follow the same pattern, and a
    // new one should too.
    REQUEST();
    // The override shows that the base destructor is virtual, so deleting a request through a base
    // pointer runs the right destructor. Declaring it also suppresses the implicit move
    // operations, and the unique_ptr member rules out implicit copying, so pass these records by
    // reference or by unique_ptr.
    ~REQUEST() override;
    // The macro takes the name of the class it stands in, and every record here has one, even the
    // derived classes that add no fields. A new record needs its own line, since an inherited one
    // would carry the base's name.
    EDM_TYPE(REQUEST)
};
// Travels inside each request through REQUEST. SIMULATION_FLAG and COMPRESSED are text rather than
// bool, so the type does not restrict what is put in them. The two INTL ids are 64-bit here and in
// the replies, and should not be narrowed to int, which ends at 2,147,483,647.
struct REQUEST_HEADERType : ::soap::Remotable {
    ::soap::Opt<QString> SESSION_ID;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    ::soap::Opt<qint64> INTL_TXN_ID;
    ::soap::Opt<qint64> INTL_PARENT_TXN_ID;
    ::soap::Opt<QDateTime> ACTION_DATE;
    std::unique_ptr<::EIrsaliyeServis_EDM::CHANGE_INFOType> CHANGE_INFO;
    ::soap::Opt<QString> REASON;
    ::soap::Opt<QString> APPLICATION_NAME;
    ::soap::Opt<QString> HOSTNAME;
    ::soap::Opt<QString> CHANNEL_NAME;
    ::soap::Opt<QString> SIMULATION_FLAG;
    ::soap::Opt<QString> COMPRESSED;
    // The elements are owned pointers, so attributes are added by moving a unique_ptr in. An empty
    // vector is the state with no attributes.
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::ATTRIBUTESTYPE>> ATTRIBUTES;
    REQUEST_HEADERType();
    ~REQUEST_HEADERType() override;
    EDM_TYPE(REQUEST_HEADERType)
};
// Creation and update data are shaped differently: CPOSITION_ID and CUSER_ID are plain integers,
// while their U counterparts are wrapped in Opt. CDATE here is a date without a time, unlike the
// CDATE of HEADER and HEADER2, which is a QDateTime.
struct CHANGE_INFOType : ::soap::Remotable {
    ::soap::Opt<QDate> CDATE;
    // A plain integer has no unset state, so 0 can mean either an id of zero or one that nobody
    // filled in. The same holds for the other plain numbers in these records.
    qint64 CPOSITION_ID = 0;
    qint64 CUSER_ID = 0;
    ::soap::Opt<QDate> UDATE;
    ::soap::Opt<qint64> UPOSITION_ID;
    ::soap::Opt<qint64> UUSER_ID;
    EDM_TYPE(CHANGE_INFOType)
};
struct ATTRIBUTESTYPE : ::soap::Remotable {
    ::soap::Opt<QString> NAME_;
    EDM_TYPE(ATTRIBUTESTYPE)
};
// Shared outcome block of the replies that have a REQUEST_RETURN member. Not all have one: the
// search, user list, status, counter and model replies do not, so a general result check cannot
// rely on finding it.
struct REQUEST_RETURNType : ::soap::Remotable {
    qint64 INTL_TXN_ID = 0;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    // Starts at 0, so a block that was created but never filled looks the same as one that
    // returned code 0.
    int RETURN_CODE = 0;
    // Warnings stand beside the return code rather than in place of it, so a caller that looks at
    // RETURN_CODE alone will miss them.
    QList<QString> WARNINGS;
    EDM_TYPE(REQUEST_RETURNType)
};
// Has the same fields as REQUEST_ERRORType, yet the two are unrelated types. A handler written for
// one does not accept the other, and a field added to one has to be added to the other by hand if
// they are to stay alike.
struct RequestFault : ::soap::Remotable {
    qint64 INTL_TXN_ID = 0;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    // Zero until filled, so the description fields are needed to tell a filled record with code 0
    // from an empty one.
    int ERROR_CODE = 0;
    ::soap::Opt<QString> ERROR_SHORT_DES;
    ::soap::Opt<QString> ERROR_LONG_DES;
    ::soap::Opt<QString> STACKTRACE;
    ::soap::Opt<int> ERROR_ELEMENT_INDEX;
    EDM_TYPE(RequestFault)
};
struct REQUEST_ERRORType : ::soap::Remotable {
    qint64 INTL_TXN_ID = 0;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    int ERROR_CODE = 0;
    ::soap::Opt<QString> ERROR_SHORT_DES;
    ::soap::Opt<QString> ERROR_LONG_DES;
    ::soap::Opt<QString> STACKTRACE;
    ::soap::Opt<int> ERROR_ELEMENT_INDEX;
    EDM_TYPE(REQUEST_ERRORType)
};
struct SENDER : ::soap::Remotable {
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> alias;
    EDM_TYPE(SENDER)
};
struct RECEIVER : ::soap::Remotable {
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> alias;
    EDM_TYPE(RECEIVER)
};
// Repeats the fields of SENDER without deriving from it. Load requests hold SENDER and send
// requests hold SENDER2, so the values have to be copied field by field from one to the other.
// RECEIVER and RECEIVER2 are split in the same way.
struct SENDER2 : ::soap::Remotable {
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> alias;
    EDM_TYPE(SENDER2)
};
struct RECEIVER2 : ::soap::Remotable {
    ::soap::Opt<QString> vkn;
    ::soap::Opt<QString> alias;
    EDM_TYPE(RECEIVER2)
};
// Holds document bytes together with their content type, and serves both as a member and as a base
// class. QByteArray keeps its own length, so zero bytes inside a ZIP or PDF do not cut the content
// short as they would in a C string.
struct base64Binary : ::soap::Remotable {
    QByteArray Text;
    ::soap::Opt<QString> contentType;
    EDM_TYPE(base64Binary)
};
// The last three fields are enumerations, and two of them share their name with their type. Inside
// this class USERTYPE and SIGNTYPE mean the fields, so the types must be written with their
// namespace.
struct USERCONTENT : ::EIrsaliyeServis_EDM::base64Binary {
    ::soap::Opt<QString> USERID;
    ::soap::Opt<::EIrsaliyeServis_EDM::USERTYPE> USERTYPE;
    ::soap::Opt<::EIrsaliyeServis_EDM::SIGNTYPE> SIGNTYPE;
    ::soap::Opt<::EIrsaliyeServis_EDM::USERCONTENTTYPE> TYPE_;
    EDM_TYPE(USERCONTENT)
};
// Adds no data to base64Binary but is a separate type, so a list of APPRESPONSE cannot be swapped
// for a list of base64Binary.
struct APPRESPONSE : ::EIrsaliyeServis_EDM::base64Binary {
    EDM_TYPE(APPRESPONSE)
};
// The amount is a Decimal, whereas prices and totals in the despatch models are double, so moving
// a value between them involves a conversion. Set currencyID whenever Text is set: an amount of
// 100 with the currency left alone reads as 100 AED.
struct AmountType : ::soap::Remotable {
    ::soap::Decimal Text;
    ::EIrsaliyeServis_EDM::CurrencyCodeContentType currencyID{};
    EDM_TYPE(AmountType)
};
// The times in this record are strings, while the time filters in GetUserListRequest are
// QDateTime. Comparing a returned user with the filter that found it therefore needs parsing
// first.
struct GIBUSER : ::soap::Remotable {
    ::soap::Opt<QString> IDENTIFIER;
    ::soap::Opt<QString> ALIAS;
    ::soap::Opt<QString> TITLE;
    ::soap::Opt<QString> TYPE_;
    ::soap::Opt<QString> REGISTER_TIME;
    ::soap::Opt<QString> UNIT_;
    ::soap::Opt<QString> ALIAS_CREATION_TIME;
    ::soap::Opt<QString> ALIAS_REMOVAL_TIME;
    ::soap::Opt<QString> DOCUMENTTYPE;
    EDM_TYPE(GIBUSER)
};
// Element type of the GetUserListResponse list. It has the same content as USER, the element type
// of CheckUserResponse, but code meant for both should take a GIBUSER reference.
struct Items : ::EIrsaliyeServis_EDM::GIBUSER {
    EDM_TYPE(Items)
};
struct USER : ::EIrsaliyeServis_EDM::GIBUSER {
    EDM_TYPE(USER)
};
// The central record of the service: load, send, mark, archive, cancel and e-mail requests carry
// it, and several replies return it. Only the identifiers and the two pointers live here;
// descriptive data sits in HEADER and the document itself in CONTENT.
struct DESPATCH : ::soap::Remotable {
    qint64 TRXID = 0;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QString> ID;
    // The member has the same name as its type and hides it inside the class. Writing the type
    // with its full namespace keeps the declaration valid and unambiguous, and the same spelling
    // is needed wherever a member below is named after its record.
    std::unique_ptr<::EIrsaliyeServis_EDM::HEADER> HEADER;
    // Separate from HEADER, so either one may be present without the other. A search that asks for
    // headers only is one case to allow for before reading the bytes.
    std::unique_ptr<::EIrsaliyeServis_EDM::base64Binary> CONTENT;
    DESPATCH();
    ~DESPATCH() override;
    EDM_TYPE(DESPATCH)
};
// SENDER and RECEIVER are strings here, although records of the same names exist in the namespace
// and are used as members of the load request. FROM and TO_ are further separate fields, and
// nothing in the record ties them to those two.
struct HEADER : ::soap::Remotable {
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QString> SUPPLIER;
    ::soap::Opt<QString> CUSTOMER;
    ::soap::Opt<QDate> ISSUE_DATE;
    // An independent field that assigning ISSUE_DATE does not change. Code that fills the date
    // must set this flag as well if its readers go by the flag; the status code, CDATE and
    // EARCHIVE have flags that work alike.
    bool ISSUE_DATESpecified = false;
    std::unique_ptr<::EIrsaliyeServis_EDM::AmountType> DESPATCH_AMOUNT;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<QString> PROFILEID;
    ::soap::Opt<QString> STATUS;
    ::soap::Opt<QString> STATUS_DESCRIPTION;
    ::soap::Opt<int> GIB_STATUS_CODE;
    bool GIB_STATUS_CODESpecified = false;
    ::soap::Opt<QString> GIB_STATUS_DESCRIPTION;
    ::soap::Opt<QString> RESPONSE_CODE;
    ::soap::Opt<QString> RESPONSE_DESCRIPTION;
    ::soap::Opt<QString> FILENAME;
    ::soap::Opt<QString> HASH;
    ::soap::Opt<QDateTime> CDATE;
    bool CDATESpecified = false;
    ::soap::Opt<QString> ENVELOPE_IDENTIFIER;
    ::soap::Opt<QString> DESPATCHSERIAL_REQUESTED;
    ::soap::Opt<QString> DESPATCH_TYPE;
    ::soap::Opt<QString> DESPATCH_SEND_TYPE;
    ::soap::Opt<QString> ERP_REFERENCE;
    ::soap::Opt<QString> DIRECTION;
    ::soap::Opt<bool> EARCHIVE;
    bool EARCHIVESpecified = false;
    ::soap::Opt<QString> SUPPLIER_MOBILE;
    HEADER();
    ~HEADER() override;
    EDM_TYPE(HEADER)
};
// Extends DESPATCH, so a status reply also has the inherited identifiers, HEADER and CONTENT. Some
// facts then have two homes: STATUS here and HEADER->STATUS are separate fields that can differ or
// be filled one without the other.
struct DESPATCH_STATUS : ::EIrsaliyeServis_EDM::DESPATCH {
    ::soap::Opt<QString> STATUS;
    ::soap::Opt<QString> STATUS_DESCRIPTION;
    ::soap::Opt<int> GIB_STATUS_CODE;
    ::soap::Opt<QString> GIB_STATUS_DESCRIPTION;
    ::soap::Opt<QString> RESPONSE_CODE;
    ::soap::Opt<QString> RESPONSE_DESCRIPTION;
    ::soap::Opt<QDateTime> CDATE;
    ::soap::Opt<QString> ENVELOPE_IDENTIFIER;
    ::soap::Opt<QString> DIRECTION;
    EDM_TYPE(DESPATCH_STATUS)
};
// The answer to a despatch, shaped like DESPATCH but not related to it by inheritance. Its TRXID,
// UUID and ID are its own fields, so do not assume that they are those of the despatch being
// answered.
struct DESPATCHRESPONSE : ::soap::Remotable {
    qint64 TRXID = 0;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QString> ID;
    // The member is called HEADER but its type is HEADER2, so a function that takes the header of
    // a DESPATCH will not accept this one.
    std::unique_ptr<::EIrsaliyeServis_EDM::HEADER2> HEADER;
    std::unique_ptr<::EIrsaliyeServis_EDM::base64Binary> CONTENT;
    DESPATCHRESPONSE();
    ~DESPATCHRESPONSE() override;
    EDM_TYPE(DESPATCHRESPONSE)
};
// A shorter relative of HEADER, with no common base. It lacks STATUS, the amount and the Specified
// flags, so code copied from HEADER handling has to drop those parts.
struct HEADER2 : ::soap::Remotable {
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QString> SUPPLIER;
    ::soap::Opt<QString> CUSTOMER;
    ::soap::Opt<QDate> ISSUE_DATE;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<int> GIB_STATUS_CODE;
    ::soap::Opt<QString> GIB_STATUS_DESCRIPTION;
    ::soap::Opt<QDateTime> CDATE;
    ::soap::Opt<QString> ENVELOPE_IDENTIFIER;
    ::soap::Opt<QString> ERP_REFERENCE;
    ::soap::Opt<QString> DIRECTION;
    EDM_TYPE(HEADER2)
};
// Pairs a UUID with a finished response document in CONTENT. It is the payload of
// SendDespatchResponseRequest; the server-signing request takes structured lines in
// DESPATCHLINERESPONSE instead.
struct DESPATCHUBLRESPONSE : ::soap::Remotable {
    ::soap::Opt<QString> UUID;
    std::unique_ptr<::EIrsaliyeServis_EDM::base64Binary> CONTENT;
    DESPATCHUBLRESPONSE();
    ~DESPATCHUBLRESPONSE() override;
    EDM_TYPE(DESPATCHUBLRESPONSE)
};
// Gives an overall STATUS for one despatch and, separately, the figures for each line. The record
// does not derive one from the other, so the caller has to keep them consistent.
struct DESPATCHLINERESPONSE : ::soap::Remotable {
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QString> STATUS;
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHRESPONSELINE>> RESPONSELINES;
    DESPATCHLINERESPONSE();
    ~DESPATCHLINERESPONSE() override;
    EDM_TYPE(DESPATCHLINERESPONSE)
};
// The two line references and LINENUMBER are strings, so sorting by them puts "10" before "2".
// Convert them first if numeric order matters.
struct DESPATCHRESPONSELINE : ::soap::Remotable {
    ::soap::Opt<QString> LINENUMBER;
    ::soap::Opt<QString> ORDERLINEID;
    ::soap::Opt<QString> DESPATCHLINEID;
    ::soap::Opt<QString> PRODUCTDESC;
    // The quantities are independent and no sum is checked here: with QUANTITY 10, the pair 8
    // accepted and 1 rejected is stored as readily as 8 and 2. They are also doubles, so a caller
    // that checks the sum should allow a small tolerance.
    double QUANTITY = 0;
    ::soap::Opt<QString> MEASUREUNITCODE;
    double ACCEPTEDQUANTITY = 0;
    double REJECTEDQUANTITY = 0;
    ::soap::Opt<QString> REJECTREASON;
    double OVERSUPPLYQUANTITY = 0;
    double SHORTQUANTITY = 0;
    EDM_TYPE(DESPATCHRESPONSELINE)
};
// Offers two separate date ranges: START_DATE to END_DATE holds whole days, while the CR_ pair
// holds date and time. Nothing here puts a start before its end, so a reversed range is kept as
// given.
struct DESPATCH_SEARCH_KEY : ::soap::Remotable {
    ::soap::Opt<int> LIMIT;
    ::soap::Opt<QString> ID;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<QDate> START_DATE;
    ::soap::Opt<QDate> END_DATE;
    ::soap::Opt<bool> READ_INCLUDED;
    ::soap::Opt<QString> DIRECTION;
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QDateTime> CR_START_DATE;
    ::soap::Opt<QDateTime> CR_END_DATE;
    ::soap::Opt<QString> CONNECTORSTATUSDESCRIPTION;
    ::soap::Opt<bool> ISARCHIVED;
    ::soap::Opt<QString> ERP_REFERENCE;
    EDM_TYPE(DESPATCH_SEARCH_KEY)
};
// Searches responses rather than despatches, so there are two sets of identifiers: ID and UUID
// beside DESPATCH_ID and DESPATCH_UUID. It also has ENVELOPESTATUS where the despatch key has
// CONNECTORSTATUSDESCRIPTION, and it has no ERP_REFERENCE.
struct DESPATCHRESPONSE_SEARCH_KEY : ::soap::Remotable {
    ::soap::Opt<int> LIMIT;
    ::soap::Opt<QString> ID;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<QDate> START_DATE;
    ::soap::Opt<QDate> END_DATE;
    ::soap::Opt<bool> READ_INCLUDED;
    ::soap::Opt<QString> DIRECTION;
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QDateTime> CR_START_DATE;
    ::soap::Opt<QDateTime> CR_END_DATE;
    ::soap::Opt<QString> ENVELOPESTATUS;
    ::soap::Opt<bool> ISARCHIVED;
    ::soap::Opt<QString> DESPATCH_ID;
    ::soap::Opt<QString> DESPATCH_UUID;
    EDM_TYPE(DESPATCHRESPONSE_SEARCH_KEY)
};
struct DESPATCHSERIAL_SEARCH_KEY : ::soap::Remotable {
    ::soap::Opt<QString> DESPATCHSERIALCODE;
    ::soap::Opt<QString> DESPATCHSENDTYPE;
    // A plain int that starts at 0, so a key built from the serial code alone holds the year 0 and
    // not the current year. Set it explicitly.
    int YEAR = 0;
    EDM_TYPE(DESPATCHSERIAL_SEARCH_KEY)
};
// The structured form of a despatch used by LoadDespatchModel, with a header, lines and a total in
// place of document bytes. DESPATCHMODEL looks much the same but is built from the records ending
// in 2, so parts cannot be moved from one model to the other.
struct DESPATCHNEWMODEL : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHHEADER> DESPATCHHEADER;
    // Singular in name but a list: one element for each goods line. The header and the total
    // beside it are single pointers.
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHLINE>> DESPATCHLINE;
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHTOTAL> DESPATCHTOTAL;
    DESPATCHNEWMODEL();
    ~DESPATCHNEWMODEL() override;
    EDM_TYPE(DESPATCHNEWMODEL)
};
// ISSUEDATE is a QDateTime and can already hold a time of day, while ISSUETIME is a separate
// string. Fill both from the same moment, because nothing here keeps them in step.
struct DESPATCHHEADER : ::soap::Remotable {
    ::soap::Opt<QString> ID;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QDateTime> ISSUEDATE;
    ::soap::Opt<QString> ISSUETIME;
    ::soap::Opt<QString> NOTE;
    ::soap::Opt<QString> CURRENCY;
    std::unique_ptr<::EIrsaliyeServis_EDM::CUSTOMERPARTY> CUSTOMERPARTY;
    std::unique_ptr<::EIrsaliyeServis_EDM::DRIVER> DRIVER;
    std::unique_ptr<::EIrsaliyeServis_EDM::DELIVERY> DELIVERY;
    std::unique_ptr<::EIrsaliyeServis_EDM::CARRIERPARTY> CARRIERPARTY;
    DESPATCHHEADER();
    ~DESPATCHHEADER() override;
    EDM_TYPE(DESPATCHHEADER)
};
struct CUSTOMERPARTY : ::soap::Remotable {
    ::soap::Opt<QString> VKN;
    ::soap::Opt<QString> PK;
    ::soap::Opt<QString> CITY;
    ::soap::Opt<QString> COUNTY;
    ::soap::Opt<QString> ADRESS;
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> TAXOFFICE;
    EDM_TYPE(CUSTOMERPARTY)
};
// Holds a PLATENUMBER of its own, as does CARRIERPARTY. The two are separate strings, so a plate
// entered in one does not appear in the other.
struct DRIVER : ::soap::Remotable {
    ::soap::Opt<QString> FAMILYNAME;
    ::soap::Opt<QString> FIRSTNAME;
    ::soap::Opt<QString> TCKN;
    ::soap::Opt<QString> PLATENUMBER;
    EDM_TYPE(DRIVER)
};
struct DELIVERY : ::soap::Remotable {
    ::soap::Opt<QString> CITY;
    ::soap::Opt<QString> COUNTY;
    ::soap::Opt<QString> ADRESS;
    ::soap::Opt<QString> POSTALCODE;
    ::soap::Opt<QDateTime> SHIPDATE;
    EDM_TYPE(DELIVERY)
};
struct CARRIERPARTY : ::soap::Remotable {
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> VKN;
    ::soap::Opt<QString> PLATENUMBER;
    EDM_TYPE(CARRIERPARTY)
};
// QUANTITY and PRICE are binary doubles, in which a value such as 0.1 is only approximate. Round
// results before comparing them or showing them as money.
struct DESPATCHLINE : ::soap::Remotable {
    double QUANTITY = 0;
    double PRICE = 0;
    // A whole number: assigning 18.5 would drop the fraction and store 18.
    int PERCENT = 0;
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> UNITCODE;
    ::soap::Opt<QString> SELLERSITEMIDENTIFICATION;
    EDM_TYPE(DESPATCHLINE)
};
// Stored, not calculated. A line with QUANTITY 3 and PRICE 2.5 is worth 7.5, yet TOTAL stays 0
// until the caller adds up the lines and assigns the result.
struct DESPATCHTOTAL : ::soap::Remotable {
    double TOTAL = 0;
    EDM_TYPE(DESPATCHTOTAL)
};
// Counterpart of DESPATCHNEWMODEL for SendDespatchModel. Its header can also name a buyer and a
// seller, which the load form has no place for.
struct DESPATCHMODEL : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHHEADER2> DESPATCHHEADER;
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHLINE2>> DESPATCHLINE;
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHTOTAL2> DESPATCHTOTAL;
    DESPATCHMODEL();
    ~DESPATCHMODEL() override;
    EDM_TYPE(DESPATCHMODEL)
};
// Matches DESPATCHHEADER field for field except for the added BUYERPARTY and SELLERPARTY. A field
// added to one header is not seen by the other, since they share no base beyond Remotable.
struct DESPATCHHEADER2 : ::soap::Remotable {
    ::soap::Opt<QString> ID;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QDateTime> ISSUEDATE;
    ::soap::Opt<QString> ISSUETIME;
    ::soap::Opt<QString> NOTE;
    ::soap::Opt<QString> CURRENCY;
    std::unique_ptr<::EIrsaliyeServis_EDM::CUSTOMERPARTY2> CUSTOMERPARTY;
    std::unique_ptr<::EIrsaliyeServis_EDM::DRIVER2> DRIVER;
    std::unique_ptr<::EIrsaliyeServis_EDM::BUYERPARTY> BUYERPARTY;
    std::unique_ptr<::EIrsaliyeServis_EDM::DELIVERY2> DELIVERY;
    std::unique_ptr<::EIrsaliyeServis_EDM::SELLERPARTY> SELLERPARTY;
    std::unique_ptr<::EIrsaliyeServis_EDM::CARRIERPARTY2> CARRIERPARTY;
    DESPATCHHEADER2();
    ~DESPATCHHEADER2() override;
    EDM_TYPE(DESPATCHHEADER2)
};
struct CUSTOMERPARTY2 : ::soap::Remotable {
    ::soap::Opt<QString> VKN;
    ::soap::Opt<QString> PK;
    ::soap::Opt<QString> CITY;
    ::soap::Opt<QString> COUNTY;
    ::soap::Opt<QString> ADRESS;
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> TAXOFFICE;
    EDM_TYPE(CUSTOMERPARTY2)
};
struct DRIVER2 : ::soap::Remotable {
    ::soap::Opt<QString> FAMILYNAME;
    ::soap::Opt<QString> FIRSTNAME;
    ::soap::Opt<QString> TCKN;
    ::soap::Opt<QString> PLATENUMBER;
    EDM_TYPE(DRIVER2)
};
// Has MAIL where CUSTOMERPARTY2 has PK; the other fields have the same names. SELLERPARTY has this
// same shape but is a type of its own.
struct BUYERPARTY : ::soap::Remotable {
    ::soap::Opt<QString> VKN;
    ::soap::Opt<QString> MAIL;
    ::soap::Opt<QString> CITY;
    ::soap::Opt<QString> COUNTY;
    ::soap::Opt<QString> ADRESS;
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> TAXOFFICE;
    EDM_TYPE(BUYERPARTY)
};
struct DELIVERY2 : ::soap::Remotable {
    ::soap::Opt<QString> CITY;
    ::soap::Opt<QString> COUNTY;
    ::soap::Opt<QString> ADRESS;
    ::soap::Opt<QString> POSTALCODE;
    ::soap::Opt<QDateTime> SHIPDATE;
    EDM_TYPE(DELIVERY2)
};
struct SELLERPARTY : ::soap::Remotable {
    ::soap::Opt<QString> VKN;
    ::soap::Opt<QString> MAIL;
    ::soap::Opt<QString> CITY;
    ::soap::Opt<QString> COUNTY;
    ::soap::Opt<QString> ADRESS;
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> TAXOFFICE;
    EDM_TYPE(SELLERPARTY)
};
struct CARRIERPARTY2 : ::soap::Remotable {
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> VKN;
    ::soap::Opt<QString> PLATENUMBER;
    EDM_TYPE(CARRIERPARTY2)
};
struct DESPATCHLINE2 : ::soap::Remotable {
    double QUANTITY = 0;
    double PRICE = 0;
    int PERCENT = 0;
    ::soap::Opt<QString> NAME_;
    ::soap::Opt<QString> UNITCODE;
    ::soap::Opt<QString> SELLERSITEMIDENTIFICATION;
    EDM_TYPE(DESPATCHLINE2)
};
struct DESPATCHTOTAL2 : ::soap::Remotable {
    double TOTAL = 0;
    EDM_TYPE(DESPATCHTOTAL2)
};
// One value applies to the whole list, so despatches that need different marks have to go in
// separate requests.
struct MARK : ::soap::Remotable {
    ::soap::Opt<QString> value;
    // The list owns its despatches. Putting in one that came from an earlier reply means moving
    // its pointer, which leaves an empty slot behind in that reply's own list.
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    MARK();
    ~MARK() override;
    EDM_TYPE(MARK)
};
// The same idea as MARK but for DESPATCHRESPONSE records. The requests call both members MARK, so
// look at the request's type to see which list is meant.
struct MARK2 : ::soap::Remotable {
    ::soap::Opt<QString> value;
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHRESPONSE>> DESPATCHRESPONSE;
    MARK2();
    ~MARK2() override;
    EDM_TYPE(MARK2)
};
// Identical in layout to MARK, but accepted only by ArchiveDespatchRequest. Here too a single
// value covers all listed despatches.
struct ARCHIVE : ::soap::Remotable {
    ::soap::Opt<QString> value;
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    ARCHIVE();
    ~ARCHIVE() override;
    EDM_TYPE(ARCHIVE)
};
// Describes one serial for one year. LASTSERIALUSED is an Opt while YEAR is a plain int, so a YEAR
// of 0 may simply mean that it was not filled.
struct DESPATCHSERIALLIST : ::soap::Remotable {
    ::soap::Opt<QString> DESPATCHSERIALCODE;
    int YEAR = 0;
    ::soap::Opt<QString> SOURCESYSTEMNAME;
    ::soap::Opt<QString> COMPANYNAME;
    ::soap::Opt<int> COMPANYID;
    ::soap::Opt<QDateTime> LASTDESPATCHDATEUSED;
    ::soap::Opt<int> LASTSERIALUSED;
    ::soap::Opt<QString> DESPATCHSENDTYPE;
    EDM_TYPE(DESPATCHSERIALLIST)
};
// Unrelated to Items in spite of the name: Items derives from GIBUSER and this one from
// DESPATCHSERIALLIST. Both kinds of reply call their list Items.
struct Items2 : ::EIrsaliyeServis_EDM::DESPATCHSERIALLIST {
    EDM_TYPE(Items2)
};
// Credentials are added to the ordinary request, so the inherited header with its own SESSION_ID
// is present here as well, before any session exists.
struct LoginRequest : ::EIrsaliyeServis_EDM::REQUEST {
    ::soap::Opt<QString> USER_NAME;
    ::soap::Opt<QString> PASSWORD;
    ::soap::Opt<QString> SECRET_KEY;
    EDM_TYPE(LoginRequest)
};
// Adds no fields, but it is the type that Login takes. A LoginRequest object does not convert to
// it, so create the derived class from the start. The same goes for the other empty message
// classes that the port names.
struct LoginRequest2 : ::EIrsaliyeServis_EDM::LoginRequest {
    EDM_TYPE(LoginRequest2)
};
// SESSION_ID is returned beside the outcome block, not inside it. Copy it into the REQUEST_HEADER
// of later requests, since a request does not pick it up from this record.
struct LoginResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ::soap::Opt<QString> SESSION_ID;
    LoginResponse();
    ~LoginResponse() override;
    EDM_TYPE(LoginResponse)
};
struct LoginResponse2 : ::EIrsaliyeServis_EDM::LoginResponse {
    EDM_TYPE(LoginResponse2)
};
// Adds nothing to REQUEST, so the header is the one place where it can say which session to end.
struct LogoutRequest : ::EIrsaliyeServis_EDM::REQUEST {
    EDM_TYPE(LogoutRequest)
};
struct LogoutRequest2 : ::EIrsaliyeServis_EDM::LogoutRequest {
    EDM_TYPE(LogoutRequest2)
};
struct LogoutResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    LogoutResponse();
    ~LogoutResponse() override;
    EDM_TYPE(LogoutResponse)
};
struct LogoutResponse2 : ::EIrsaliyeServis_EDM::LogoutResponse {
    EDM_TYPE(LogoutResponse2)
};
// Despatches are sent as DESPATCH records with one sender and one receiver for the whole batch.
// Documents for different receivers therefore need separate requests, unless their own headers are
// what counts.
struct LoadDespatchRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    std::unique_ptr<::EIrsaliyeServis_EDM::SENDER> SENDER;
    std::unique_ptr<::EIrsaliyeServis_EDM::RECEIVER> RECEIVER;
    // Off unless the caller turns it on. As a plain bool it has no third state for not given.
    bool GENERATEDESPATCHIDONLOAD = false;
    LoadDespatchRequest();
    ~LoadDespatchRequest() override;
    EDM_TYPE(LoadDespatchRequest)
};
struct LoadDespatchRequest2 : ::EIrsaliyeServis_EDM::LoadDespatchRequest {
    EDM_TYPE(LoadDespatchRequest2)
};
// Can hold several despatches but only one outcome block, so there is no separate return code for
// each document.
struct LoadDespatchResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    LoadDespatchResponse();
    ~LoadDespatchResponse() override;
    EDM_TYPE(LoadDespatchResponse)
};
struct LoadDespatchResponse2 : ::EIrsaliyeServis_EDM::LoadDespatchResponse {
    EDM_TYPE(LoadDespatchResponse2)
};
// Carries exactly one despatch, as a DESPATCHNEWMODEL. The member is called DESPATCH like the list
// in LoadDespatchRequest, but it is a single pointer to a different type.
struct LoadDespatchRequestModel : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHNEWMODEL> DESPATCH;
    LoadDespatchRequestModel();
    ~LoadDespatchRequestModel() override;
    EDM_TYPE(LoadDespatchRequestModel)
};
struct LoadDespatchModelRequest : ::EIrsaliyeServis_EDM::LoadDespatchRequestModel {
    EDM_TYPE(LoadDespatchModelRequest)
};
struct LoadDespatchModelResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH> DESPATCH;
    // Starts false while OPERATION starts as Added, so an unfilled reply reads as not successful
    // and Added at once. Look at this flag before trusting OPERATION.
    bool SONUC = false;
    ::soap::Opt<QString> ERROR;
    ::EIrsaliyeServis_EDM::DataOperation OPERATION{};
    LoadDespatchModelResponse();
    ~LoadDespatchModelResponse() override;
    EDM_TYPE(LoadDespatchModelResponse)
};
struct LoadDespatchModelResponse2 : ::EIrsaliyeServis_EDM::LoadDespatchModelResponse {
    EDM_TYPE(LoadDespatchModelResponse2)
};
// Holds SENDER2 and RECEIVER2 under the member names SENDER and RECEIVER. Code shared with the
// load request has to work on the string values, not on the records.
struct SendDespatchRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::SENDER2> SENDER;
    std::unique_ptr<::EIrsaliyeServis_EDM::RECEIVER2> RECEIVER;
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    SendDespatchRequest();
    ~SendDespatchRequest() override;
    EDM_TYPE(SendDespatchRequest)
};
struct SendDespatchRequest2 : ::EIrsaliyeServis_EDM::SendDespatchRequest {
    EDM_TYPE(SendDespatchRequest2)
};
struct SendDespatchResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    SendDespatchResponse();
    ~SendDespatchResponse() override;
    EDM_TYPE(SendDespatchResponse)
};
struct SendDespatchResponse2 : ::EIrsaliyeServis_EDM::SendDespatchResponse {
    EDM_TYPE(SendDespatchResponse2)
};
// The structured way to send, again for a single despatch, with DESPATCHMODEL in place of the load
// form's DESPATCHNEWMODEL.
struct SendDespatchRequestModel : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHMODEL> DESPATCH;
    SendDespatchRequestModel();
    ~SendDespatchRequestModel() override;
    EDM_TYPE(SendDespatchRequestModel)
};
struct SendDespatchModelRequest : ::EIrsaliyeServis_EDM::SendDespatchRequestModel {
    EDM_TYPE(SendDespatchModelRequest)
};
struct SendDespatchModelResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH> DESPATCH;
    bool SONUC = false;
    ::soap::Opt<QString> ERROR;
    ::EIrsaliyeServis_EDM::DataOperation OPERATION{};
    SendDespatchModelResponse();
    ~SendDespatchModelResponse() override;
    EDM_TYPE(SendDespatchModelResponse)
};
// Despite its name this is the reply of SendDespatchModel. All its data comes from
// SendDespatchModelResponse, so a change there reaches the callers of that operation.
struct LoadInvoiceResponse : ::EIrsaliyeServis_EDM::SendDespatchModelResponse {
    EDM_TYPE(LoadInvoiceResponse)
};
// HEADER_ONLY is text, whereas READ_INCLUDED inside the search key is a bool. The content type
// field shares its name with its enumeration and starts as XML, so a caller who wants PDF must set
// it.
struct GetDespatchRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH_SEARCH_KEY> DESPATCH_SEARCH_KEY;
    ::soap::Opt<QString> HEADER_ONLY;
    ::EIrsaliyeServis_EDM::DESPATCH_CONTENT_TYPE DESPATCH_CONTENT_TYPE{};
    GetDespatchRequest();
    ~GetDespatchRequest() override;
    EDM_TYPE(GetDespatchRequest)
};
struct GetDespatchRequest2 : ::EIrsaliyeServis_EDM::GetDespatchRequest {
    EDM_TYPE(GetDespatchRequest2)
};
// The result of GetDespatch, with no outcome block: an empty list is all that this record can show
// for a search without matches. The port also has a method of this name, which returns a different
// type.
struct GetDespatchResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    GetDespatchResponse();
    ~GetDespatchResponse() override;
    EDM_TYPE(GetDespatchResponse)
};
struct MarkDespatchRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::MARK> MARK;
    MarkDespatchRequest();
    ~MarkDespatchRequest() override;
    EDM_TYPE(MarkDespatchRequest)
};
struct MarkDespatchRequest2 : ::EIrsaliyeServis_EDM::MarkDespatchRequest {
    EDM_TYPE(MarkDespatchRequest2)
};
struct MarkDespatchResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    MarkDespatchResponse();
    ~MarkDespatchResponse() override;
    EDM_TYPE(MarkDespatchResponse)
};
struct MarkDespatchResponse2 : ::EIrsaliyeServis_EDM::MarkDespatchResponse {
    EDM_TYPE(MarkDespatchResponse2)
};
// Registration can be limited at both ends, but removal has only a start time. REMOVED_ONLY is a
// separate switch, and setting REMOVED_TIME_START does not turn it on.
struct GetUserListRequest : ::EIrsaliyeServis_EDM::REQUEST {
    ::soap::Opt<QDateTime> REGISTER_TIME_START;
    ::soap::Opt<QDateTime> REMOVED_TIME_START;
    ::soap::Opt<bool> REMOVED_ONLY;
    ::soap::Opt<QString> DOCUMENTTYPE;
    ::soap::Opt<QString> UNIT_;
    ::soap::Opt<QDateTime> REGISTER_TIME_END;
    EDM_TYPE(GetUserListRequest)
};
struct GetUserListRequest2 : ::EIrsaliyeServis_EDM::GetUserListRequest {
    EDM_TYPE(GetUserListRequest2)
};
struct GetUserListResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::Items>> Items;
    GetUserListResponse();
    ~GetUserListResponse() override;
    EDM_TYPE(GetUserListResponse)
};
struct GetUserListResponse2 : ::EIrsaliyeServis_EDM::GetUserListResponse {
    EDM_TYPE(GetUserListResponse2)
};
// Inside this class TYPE_ means the field, not the enumeration. The same name is a plain string in
// GIBUSER, so the two cannot be assigned to each other.
struct GetUserListBinaryRequest : ::EIrsaliyeServis_EDM::REQUEST {
    ::soap::Opt<::EIrsaliyeServis_EDM::TYPE_> TYPE_;
    ::soap::Opt<QString> UNIT_;
    EDM_TYPE(GetUserListBinaryRequest)
};
struct GetUserListBinaryRequest2 : ::EIrsaliyeServis_EDM::GetUserListBinaryRequest {
    EDM_TYPE(GetUserListBinaryRequest2)
};
// Returns the user list as one block of bytes rather than as records. Besides the bytes there is
// only contentType, so a caller should remember whether it asked for ZIP or XML.
struct GetUserListBinaryResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::base64Binary> Item;
    GetUserListBinaryResponse();
    ~GetUserListBinaryResponse() override;
    EDM_TYPE(GetUserListBinaryResponse)
};
struct GetUserListBinaryResponse2 : ::EIrsaliyeServis_EDM::GetUserListBinaryResponse {
    EDM_TYPE(GetUserListBinaryResponse2)
};
// USER is here a single GIBUSER, used as the question. In the reply the member of the same name is
// a list of USER records, so one query can bring back several matches.
struct CheckUserRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::GIBUSER> USER;
    CheckUserRequest();
    ~CheckUserRequest() override;
    EDM_TYPE(CheckUserRequest)
};
struct CheckUserRequest2 : ::EIrsaliyeServis_EDM::CheckUserRequest {
    EDM_TYPE(CheckUserRequest2)
};
struct CheckUserResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::USER>> USER;
    CheckUserResponse();
    ~CheckUserResponse() override;
    EDM_TYPE(CheckUserResponse)
};
// Takes one despatch, not a list, so checking ten despatches takes ten requests.
struct GetDespatchStatusRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH> DESPATCH;
    GetDespatchStatusRequest();
    ~GetDespatchStatusRequest() override;
    EDM_TYPE(GetDespatchStatusRequest)
};
struct GetDespatchStatusRequest2 : ::EIrsaliyeServis_EDM::GetDespatchStatusRequest {
    EDM_TYPE(GetDespatchStatusRequest2)
};
struct GetDespatchStatusResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH_STATUS> DESPATCH_STATUS;
    GetDespatchStatusResponse();
    ~GetDespatchStatusResponse() override;
    EDM_TYPE(GetDespatchStatusResponse)
};
struct GetDespatchStatusResponse2 : ::EIrsaliyeServis_EDM::GetDespatchStatusResponse {
    EDM_TYPE(GetDespatchStatusResponse2)
};
// One STATUS is given for all the despatches in the list. Accepting some and refusing others needs
// a request for each group.
struct PrepareDespatchResponseRequest : ::EIrsaliyeServis_EDM::REQUEST {
    ::soap::Opt<QString> STATUS;
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    // A list of texts whose length is independent of the DESPATCH list, so do not assume one
    // description for each despatch.
    QList<QString> DESCRIPTION;
    PrepareDespatchResponseRequest();
    ~PrepareDespatchResponseRequest() override;
    EDM_TYPE(PrepareDespatchResponseRequest)
};
struct PrepareDespatchResponseRequest2 : ::EIrsaliyeServis_EDM::PrepareDespatchResponseRequest {
    EDM_TYPE(PrepareDespatchResponseRequest2)
};
// The elements hold only bytes and a content type, with no UUID. A caller that asks about several
// despatches cannot match results to them by a field in this record; asking for one at a time
// avoids the question.
struct PrepareDespatchResponseResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::APPRESPONSE>> APPRESPONSE;
    PrepareDespatchResponseResponse();
    ~PrepareDespatchResponseResponse() override;
    EDM_TYPE(PrepareDespatchResponseResponse)
};
// Submits answers that already exist as documents, in UUID and CONTENT pairs. Its name starts with
// SendDespatchResponse, which is itself the reply of SendDespatch, so read these names to the end.
struct SendDespatchResponseRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHUBLRESPONSE>> DESPATCHUBLRESPONSE;
    SendDespatchResponseRequest();
    ~SendDespatchResponseRequest() override;
    EDM_TYPE(SendDespatchResponseRequest)
};
struct SendDespatchResponseRequest2 : ::EIrsaliyeServis_EDM::SendDespatchResponseRequest {
    EDM_TYPE(SendDespatchResponseRequest2)
};
struct SendDespatchResponseResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    SendDespatchResponseResponse();
    ~SendDespatchResponseResponse() override;
    EDM_TYPE(SendDespatchResponseResponse)
};
struct SendDespatchResponseResponse2 : ::EIrsaliyeServis_EDM::SendDespatchResponseResponse {
    EDM_TYPE(SendDespatchResponseResponse2)
};
// Submits answers as status and line quantities instead of finished documents. The caller fills
// DESPATCHLINERESPONSE records and supplies no document bytes.
struct SendDespatchResponseWithServerSignRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHLINERESPONSE>> DESPATCHLINERESPONSE;
    SendDespatchResponseWithServerSignRequest();
    ~SendDespatchResponseWithServerSignRequest() override;
    EDM_TYPE(SendDespatchResponseWithServerSignRequest)
};
struct SendDespatchResponseWithServerSignRequest2 : ::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignRequest {
    EDM_TYPE(SendDespatchResponseWithServerSignRequest2)
};
struct SendDespatchResponseWithServerSignResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    SendDespatchResponseWithServerSignResponse();
    ~SendDespatchResponseWithServerSignResponse() override;
    EDM_TYPE(SendDespatchResponseWithServerSignResponse)
};
struct SendDespatchResponseWithServerSignResponse2 : ::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignResponse {
    EDM_TYPE(SendDespatchResponseWithServerSignResponse2)
};
// Several despatches can be listed, but the reply has one outcome block for them all. Cancel one
// at a time where separate results are needed.
struct CancelDespatchRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    CancelDespatchRequest();
    ~CancelDespatchRequest() override;
    EDM_TYPE(CancelDespatchRequest)
};
struct CancelDespatchRequest2 : ::EIrsaliyeServis_EDM::CancelDespatchRequest {
    EDM_TYPE(CancelDespatchRequest2)
};
struct CancelDespatchResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    CancelDespatchResponse();
    ~CancelDespatchResponse() override;
    EDM_TYPE(CancelDespatchResponse)
};
struct CancelDespatchResponse2 : ::EIrsaliyeServis_EDM::CancelDespatchResponse {
    EDM_TYPE(CancelDespatchResponse2)
};
// SESION_ID is a field of its own, apart from the SESSION_ID in the inherited header. Filling one
// leaves the other as it was.
struct GetSessionInfoRequest : ::EIrsaliyeServis_EDM::REQUEST {
    ::soap::Opt<QString> SESION_ID;
    EDM_TYPE(GetSessionInfoRequest)
};
struct GetSessionInfoRequest2 : ::EIrsaliyeServis_EDM::GetSessionInfoRequest {
    EDM_TYPE(GetSessionInfoRequest2)
};
struct GetSessionInfoResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    // Says whether the session is valid, which is a different question from whether the call
    // worked. Read REQUEST_RETURN for the call and this flag for the session; it is false until
    // filled.
    bool ISVALID = false;
    ::soap::Opt<QDateTime> EXISTFROM;
    GetSessionInfoResponse();
    ~GetSessionInfoResponse() override;
    EDM_TYPE(GetSessionInfoResponse)
};
struct GetSessionInfoResponse2 : ::EIrsaliyeServis_EDM::GetSessionInfoResponse {
    EDM_TYPE(GetSessionInfoResponse2)
};
// All addresses share the one EMAILS string and all despatches share one content type. The type
// starts as XML, so readable attachments need PDF or HTML to be set explicitly.
struct EmailDespatchRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCH>> DESPATCH;
    ::soap::Opt<QString> EMAILS;
    ::EIrsaliyeServis_EDM::DESPATCH_CONTENT_TYPE DESPATCH_CONTENT_TYPE{};
    EmailDespatchRequest();
    ~EmailDespatchRequest() override;
    EDM_TYPE(EmailDespatchRequest)
};
struct EmailDespatchRequest2 : ::EIrsaliyeServis_EDM::EmailDespatchRequest {
    EDM_TYPE(EmailDespatchRequest2)
};
struct EmailDespatchResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ::soap::Opt<QString> REMARK;
    EmailDespatchResponse();
    ~EmailDespatchResponse() override;
    EDM_TYPE(EmailDespatchResponse)
};
struct EmailDespatchResponse2 : ::EIrsaliyeServis_EDM::EmailDespatchResponse {
    EDM_TYPE(EmailDespatchResponse2)
};
struct ArchiveDespatchRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::ARCHIVE> ARCHIVE;
    ArchiveDespatchRequest();
    ~ArchiveDespatchRequest() override;
    EDM_TYPE(ArchiveDespatchRequest)
};
struct ArchiveDespatchRequest2 : ::EIrsaliyeServis_EDM::ArchiveDespatchRequest {
    EDM_TYPE(ArchiveDespatchRequest2)
};
struct ArchiveDespatchResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ArchiveDespatchResponse();
    ~ArchiveDespatchResponse() override;
    EDM_TYPE(ArchiveDespatchResponse)
};
struct ArchiveDespatchResponse2 : ::EIrsaliyeServis_EDM::ArchiveDespatchResponse {
    EDM_TYPE(ArchiveDespatchResponse2)
};
// An empty request in terms of its own fields; the inherited header is all it can send.
struct CheckCounterRequest : ::EIrsaliyeServis_EDM::REQUEST {
    EDM_TYPE(CheckCounterRequest)
};
struct CheckCounterRequest2 : ::EIrsaliyeServis_EDM::CheckCounterRequest {
    EDM_TYPE(CheckCounterRequest2)
};
// The number is the whole reply, with no outcome block beside it. Since it starts at 0, an
// unfilled reply cannot be told from one that reports 0 left.
struct CheckCounterResponse : ::soap::Remotable {
    int COUNTER_LEFT = 0;
    EDM_TYPE(CheckCounterResponse)
};
struct CheckCounterResponse2 : ::EIrsaliyeServis_EDM::CheckCounterResponse {
    EDM_TYPE(CheckCounterResponse2)
};
// Despatch responses use the same content type enumeration as despatches, though the field has its
// own name. It starts as XML here too.
struct GetDespatchResponseRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHRESPONSE_SEARCH_KEY> DESPATCHRESPONSE_SEARCH_KEY;
    ::soap::Opt<QString> HEADER_ONLY;
    ::EIrsaliyeServis_EDM::DESPATCH_CONTENT_TYPE DESPATCHRESPONSE_CONTENT_TYPE{};
    GetDespatchResponseRequest();
    ~GetDespatchResponseRequest() override;
    EDM_TYPE(GetDespatchResponseRequest)
};
struct GetDespatchResponseRequest2 : ::EIrsaliyeServis_EDM::GetDespatchResponseRequest {
    EDM_TYPE(GetDespatchResponseRequest2)
};
// The doubled ending is deliberate reading matter: this is the reply to GetDespatchResponse, while
// GetDespatchResponse as a record is the reply to GetDespatch. Picking the shorter name gives a
// list of DESPATCH instead of DESPATCHRESPONSE.
struct GetDespatchResponseResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHRESPONSE>> DESPATCHRESPONSE;
    GetDespatchResponseResponse();
    ~GetDespatchResponseResponse() override;
    EDM_TYPE(GetDespatchResponseResponse)
};
struct MarkDespatchResponseRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::MARK2> MARK;
    MarkDespatchResponseRequest();
    ~MarkDespatchResponseRequest() override;
    EDM_TYPE(MarkDespatchResponseRequest)
};
struct MarkDespatchResponseRequest2 : ::EIrsaliyeServis_EDM::MarkDespatchResponseRequest {
    EDM_TYPE(MarkDespatchResponseRequest2)
};
struct MarkDespatchResponseResponse : ::soap::Remotable {
    std::unique_ptr<::EIrsaliyeServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    MarkDespatchResponseResponse();
    ~MarkDespatchResponseResponse() override;
    EDM_TYPE(MarkDespatchResponseResponse)
};
struct MarkDespatchResponseResponse2 : ::EIrsaliyeServis_EDM::MarkDespatchResponseResponse {
    EDM_TYPE(MarkDespatchResponseResponse2)
};
// The key is one pointer, so a request asks about one serial code, send type and year. The reply
// may still hold several entries.
struct GetDespatchSerialRequest : ::EIrsaliyeServis_EDM::REQUEST {
    std::unique_ptr<::EIrsaliyeServis_EDM::DESPATCHSERIAL_SEARCH_KEY> DESPATCHSERIAL_SEARCH_KEY;
    GetDespatchSerialRequest();
    ~GetDespatchSerialRequest() override;
    EDM_TYPE(GetDespatchSerialRequest)
};
struct GetDespatchSerialRequest2 : ::EIrsaliyeServis_EDM::GetDespatchSerialRequest {
    EDM_TYPE(GetDespatchSerialRequest2)
};
struct GetDespatchSerialResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EIrsaliyeServis_EDM::Items2>> Items;
    GetDespatchSerialResponse();
    ~GetDespatchSerialResponse() override;
    EDM_TYPE(GetDespatchSerialResponse)
};
struct GetDespatchSerialResponse2 : ::EIrsaliyeServis_EDM::GetDespatchSerialResponse {
    EDM_TYPE(GetDespatchSerialResponse2)
};

// The port over a SOAP client, one call per operation in the service's order.
class EIrsaliyeEDMPort {
public:
    // Keeps a reference, not a copy, so the client must outlive the port. Ports built on the same
    // client share it, together with whatever state it has. The reference member also means that a
    // port cannot be assigned to another.
    explicit EIrsaliyeEDMPort(::soap::Client& Rio) : Rio_(Rio) {}
    // The request is const, but that does not reach through a unique_ptr: the records it points to
    // can still be changed. The reply belongs to the caller. Its session id has to be taken from
    // there, since the port has no field to keep it in.
    std::unique_ptr<::EIrsaliyeServis_EDM::LoginResponse2> Login(const ::EIrsaliyeServis_EDM::LoginRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::LogoutResponse2> Logout(const ::EIrsaliyeServis_EDM::LogoutRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::LoadDespatchResponse2> LoadDespatch(const ::EIrsaliyeServis_EDM::LoadDespatchRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::LoadDespatchModelResponse2> LoadDespatchModel(const ::EIrsaliyeServis_EDM::LoadDespatchModelRequest& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::SendDespatchResponse2> SendDespatch(const ::EIrsaliyeServis_EDM::SendDespatchRequest2& Request);
    // Returns LoadInvoiceResponse, so the declared type gives no hint of the operation. Read the
    // result through SONUC, ERROR and OPERATION, as for LoadDespatchModel.
    std::unique_ptr<::EIrsaliyeServis_EDM::LoadInvoiceResponse> SendDespatchModel(const ::EIrsaliyeServis_EDM::SendDespatchModelRequest& Request);
    // Inside this class GetDespatchResponse is also the name of a method, which hides the record.
    // That is why the record types in these declarations are written with their full namespace.
    std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchResponse> GetDespatch(const ::EIrsaliyeServis_EDM::GetDespatchRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::MarkDespatchResponse2> MarkDespatch(const ::EIrsaliyeServis_EDM::MarkDespatchRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::GetUserListResponse2> GetUserList(const ::EIrsaliyeServis_EDM::GetUserListRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::GetUserListBinaryResponse2> GetUserListBinary(const ::EIrsaliyeServis_EDM::GetUserListBinaryRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::CheckUserResponse> CheckUser(const ::EIrsaliyeServis_EDM::CheckUserRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchStatusResponse2> GetDespatchStatus(const ::EIrsaliyeServis_EDM::GetDespatchStatusRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::PrepareDespatchResponseResponse> PrepareDespatchResponse(const ::EIrsaliyeServis_EDM::PrepareDespatchResponseRequest2& Request);
    // The method name differs from its messages, which are called SendDespatchResponseRequest2 and
    // SendDespatchResponseResponse2. Search for those when looking for what this call carries.
    std::unique_ptr<::EIrsaliyeServis_EDM::SendDespatchResponseResponse2> SendDespatchUblResponse(const ::EIrsaliyeServis_EDM::SendDespatchResponseRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignResponse2> SendDespatchResponseWithServerSign(const ::EIrsaliyeServis_EDM::SendDespatchResponseWithServerSignRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::CancelDespatchResponse2> CancelDespatch(const ::EIrsaliyeServis_EDM::CancelDespatchRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::GetSessionInfoResponse2> GetSessionInfo(const ::EIrsaliyeServis_EDM::GetSessionInfoRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::EmailDespatchResponse2> EmailDespatch(const ::EIrsaliyeServis_EDM::EmailDespatchRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::ArchiveDespatchResponse2> ArchiveDespatch(const ::EIrsaliyeServis_EDM::ArchiveDespatchRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::CheckCounterResponse2> CheckCounter(const ::EIrsaliyeServis_EDM::CheckCounterRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchResponseResponse> GetDespatchResponse(const ::EIrsaliyeServis_EDM::GetDespatchResponseRequest2& Request);
    // Marks responses, through MARK2. MarkDespatch above marks the despatches themselves, and its
    // reply record is named like this method.
    std::unique_ptr<::EIrsaliyeServis_EDM::MarkDespatchResponseResponse2> MarkDespatchResponse(const ::EIrsaliyeServis_EDM::MarkDespatchResponseRequest2& Request);
    std::unique_ptr<::EIrsaliyeServis_EDM::GetDespatchSerialResponse2> GetDespatchSerial(const ::EIrsaliyeServis_EDM::GetDespatchSerialRequest2& Request);

private:
    ::soap::Client& Rio_;
};

// The port, every class, enumeration, array, member name and literal option.
void Register();

} // namespace EIrsaliyeServis_EDM
