/*
 * Models a SOAP service as C++ types: a port method takes a request record, sends it through a
 * shared client and hands back a newly owned response record. The request types build on one base
 * that carries the common header, while the response types stand on their own and in many cases
 * include a return record with a code and warnings. Receipt records travel in both directions,
 * held by unique_ptr singly or in vectors, so destroying a request or response destroys everything
 * nested in it. Login's response carries a SESSION_ID, and the common request header has a field
 * of the same name for the calls that follow.
 */
#pragma once
// The EDM e-producer-receipt service: its port and every message and
// record, registered with the SOAP runtime by Register(); nothing calls it.
#include "edocument/integrators/edm/EdmSoapTip.h"

#include <memory>

namespace EMustahsilServis_EDM {

// Scoped enumerations let USER be an enumerator here and a struct further down without a clash.
// They also stop implicit conversion to int, so code that needs the number has to cast.
enum class USERTYPE { USER, ARCHIVE, EARCHIVE };
enum class SIGNTYPE { HSM_CUSTOMER, HSM_ENTEGRATOR, HSM_CLIENT_SIGNED, TOKEN_CUSTOMER, TOKEN_ENTEGRATOR };
enum class USERCONTENTTYPE { PROCESSUSER, CANCELUSER };
// The first enumerator has value 0, so a value-initialised CONTENT_TYPE is PDF. Reordering the
// list would change the default content that a new request starts with.
enum class CONTENT_TYPE { PDF, XML, HTML, ALL };
// ALL is a currency here and has value 2, while CONTENT_TYPE::ALL has value 3; scoping keeps the
// two apart. TRY_ carries a trailing underscore that is no part of the three-letter code, so do
// not build currency text from the C++ spelling. AED comes first and is therefore what a
// value-initialised currency holds.
enum class CurrencyCodeContentType { AED, AFN, ALL, AMD, ANG, AOA, ARS, AUD, AWG, AZM, BAM, BBD, BDT, BGN, BHD, BIF, BMD, BND, BOB, BRL, BSD, BTN, BWP, BYR, BZD, CAD, CDF, CHF, CLP, CNY, COP, CRC, CUP, CVE, CYP, CZK, DJF, DKK, DOP, DZD, EEK, EGP, ERN, ETB, EUR, FJD, FKP, GBP, GEL, GHC, GIP, GMD, GNF, GTQ, GYD, HKD, HNL, HRK, HTG, HUF, IDR, ILS, INR, IQD, IRR, ISK, JMD, JOD, JPY, KES, KGS, KHR, KMF, KPW, KRW, KWD, KYD, KZT, LAK, LBP, LKR, LRD, LSL, LTL, LVL, LYD, MAD, MDL, MGF, MKD, MMK, MNT, MOP, MRO, MTL, MUR, MVR, MWK, MXN, MYR, MZM, NAD, NGN, NIO, NOK, NPR, NZD, OMR, PAB, PEN, PGK, PHP, PKR, PLN, PYG, QAR, ROL, RUB, RWF, SAR, SBD, SCR, SDD, SEK, SGD, SHP, SIT, SKK, SLL, SOS, SRG, STD, SVC, SYP, SZL, THB, TJS, TMM, TND, TOP, TRL, TRY_, TTD, TWD, TZS, UAH, UGX, USD, USS, UYU, UZS, VEB, VND, VUV, WST, XAF, XAG, XAU, XCD, XDR, XOF, XPD, XPF, XPT, YER, YUM, ZAR, ZMK, ZWD };

// Declaring the structs up front lets a record own a type defined further down, as MM does with
// HEADER. This is enough for unique_ptr members but not for base classes, so a base must still be
// defined above whatever derives from it, as MM is above STATUS.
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
struct AmountType;
struct GIBUSER;
struct USER;
struct MM;
struct HEADER;
struct STATUS;
struct SEARCH_KEY;
struct MARK;
struct ARCHIVE;
struct MMSERIALLIST;
struct Items;
struct LoginRequest;
struct LoginRequest2;
struct LoginResponse;
struct LoginResponse2;
struct LogoutRequest;
struct LogoutRequest2;
struct LogoutResponse;
struct LogoutResponse2;
struct LoadMMRequest;
struct LoadMMRequest2;
struct LoadMMResponse;
struct LoadMMResponse2;
struct SendMMRequest;
struct SendMMRequest2;
struct SendMMResponse;
struct SendMMResponse2;
struct GetMMRequest;
struct GetMMRequest2;
struct GetMMResponse;
struct MarkMMRequest;
struct MarkMMRequest2;
struct MarkMMResponse;
struct MarkMMResponse2;
struct GetMMStatusRequest;
struct GetMMStatusRequest2;
struct GetMMStatusResponse;
struct GetMMStatusResponse2;
struct CancelMMRequest;
struct CancelMMRequest2;
struct CancelMMResponse;
struct CancelMMResponse2;
struct GetSessionInfoRequest;
struct GetSessionInfoRequest2;
struct GetSessionInfoResponse;
struct GetSessionInfoResponse2;
struct EmailMMRequest;
struct EmailMMRequest2;
struct EmailMMResponse;
struct EmailMMResponse2;
struct ArchiveMMRequest;
struct ArchiveMMRequest2;
struct ArchiveMMResponse;
struct ArchiveMMResponse2;
struct CheckCounterRequest;
struct CheckCounterRequest2;
struct CheckCounterResponse;
struct CheckCounterResponse2;
struct GetMMSerialRequest;
struct GetMMSerialRequest2;
struct GetMMSerialResponse;
struct GetMMSerialResponse2;
struct CheckUserRequest;
struct CheckUserRequest2;
struct CheckUserResponse;

// Base of the request records, so the header is reached the same way in all of them. The declared
// destructor together with the unique_ptr member means there is no implicit copy or move; pass
// requests by reference or hold them by pointer.
struct REQUEST : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_HEADERType> REQUEST_HEADER;
    // Constructor and destructor are only declared because REQUEST_HEADERType is still incomplete
    // here, and destroying a unique_ptr needs the full type. Defaulting them inline in this spot
    // would fail to compile; the definitions belong where the header type is complete.
    REQUEST();
    ~REQUEST() override;
    // The macro takes the struct's own name, in derived structs as well, so a struct made by
    // copying another must have this argument changed too.
    EDM_TYPE(REQUEST)
};
// SIMULATION_FLAG and COMPRESSED are text rather than bool, so a caller assigns the string the
// service expects and not a C++ true or false.
struct REQUEST_HEADERType : ::soap::Remotable {
    ::soap::Opt<QString> SESSION_ID;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    ::soap::Opt<qint64> INTL_TXN_ID;
    ::soap::Opt<qint64> INTL_PARENT_TXN_ID;
    ::soap::Opt<QDateTime> ACTION_DATE;
    std::unique_ptr<::EMustahsilServis_EDM::CHANGE_INFOType> CHANGE_INFO;
    ::soap::Opt<QString> REASON;
    ::soap::Opt<QString> APPLICATION_NAME;
    ::soap::Opt<QString> HOSTNAME;
    ::soap::Opt<QString> CHANNEL_NAME;
    ::soap::Opt<QString> SIMULATION_FLAG;
    ::soap::Opt<QString> COMPRESSED;
    // Each attribute is a separate heap object owned by the vector. Growing the vector moves only
    // the pointers, so a raw pointer to an attribute stays valid until that element is removed or
    // the header is destroyed.
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::ATTRIBUTESTYPE>> ATTRIBUTES;
    REQUEST_HEADERType();
    ~REQUEST_HEADERType() override;
    EDM_TYPE(REQUEST_HEADERType)
};
// CDATE is a plain date here, whereas the CDATE fields in HEADER and STATUS also carry a time, so
// the same name does not mean the same type.
struct CHANGE_INFOType : ::soap::Remotable {
    ::soap::Opt<QDate> CDATE;
    // This ID and the next are plain integers that start at 0, so an unset ID looks the same as a
    // real 0. The matching UPOSITION_ID and UUSER_ID are wrapped in Opt instead.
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
// Outcome record shared by the responses of nine of the fourteen operations; those of GetMM,
// GetMMStatus, CheckCounter, GetMMSerial and CheckUser do not have it.
struct REQUEST_RETURNType : ::soap::Remotable {
    qint64 INTL_TXN_ID = 0;
    ::soap::Opt<QString> CLIENT_TXN_ID;
    // Starts at 0, so a record that was created but never filled reads the same as one that came
    // back with code 0.
    int RETURN_CODE = 0;
    QList<QString> WARNINGS;
    EDM_TYPE(REQUEST_RETURNType)
};
// Has the same fields as REQUEST_ERRORType, but the two are unrelated types: neither converts to
// the other, and a field added to one has to be added to the other by hand.
struct RequestFault : ::soap::Remotable {
    qint64 INTL_TXN_ID = 0;
    ::soap::Opt<QString> CLIENT_TXN_ID;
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
// Holds the same two fields as SENDER2 but is a separate type. LoadMMRequest takes this one and
// SendMMRequest takes SENDER2, so a party built for one call cannot be moved into the other;
// RECEIVER and RECEIVER2 are split the same way.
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
// Text is a QByteArray, so it can hold any bytes, including zeros, along with its length. It
// serves both as a receipt's CONTENT and as the base of USERCONTENT.
struct base64Binary : ::soap::Remotable {
    QByteArray Text;
    ::soap::Opt<QString> contentType;
    EDM_TYPE(base64Binary)
};
// Extends the binary record, so the bytes sit in the inherited Text. Three fields hide or resemble
// enumeration names, which is why their types are written with the full namespace path: inside the
// struct, USERTYPE on its own means the field.
struct USERCONTENT : ::EMustahsilServis_EDM::base64Binary {
    ::soap::Opt<QString> USERID;
    ::soap::Opt<::EMustahsilServis_EDM::USERTYPE> USERTYPE;
    ::soap::Opt<::EMustahsilServis_EDM::SIGNTYPE> SIGNTYPE;
    ::soap::Opt<::EMustahsilServis_EDM::USERCONTENTTYPE> TYPE_;
    EDM_TYPE(USERCONTENT)
};
// The currency is not optional and is value-initialised, so an amount whose currency was never
// assigned says AED. Set currencyID whenever Text is set.
struct AmountType : ::soap::Remotable {
    ::soap::Decimal Text;
    ::EMustahsilServis_EDM::CurrencyCodeContentType currencyID{};
    EDM_TYPE(AmountType)
};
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
// Adds no fields to GIBUSER. It exists as a distinct type, used for the entries in
// CheckUserResponse, while CheckUserRequest takes a plain GIBUSER.
struct USER : ::EMustahsilServis_EDM::GIBUSER {
    EDM_TYPE(USER)
};
// The receipt record used by requests and responses alike. It cannot be copied, so moving a
// receipt from a response into a new request means moving its unique_ptr, which leaves a null
// pointer behind in the response.
struct MM : ::soap::Remotable {
    qint64 TRXID = 0;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QString> ID;
    // HEADER and CONTENT are separate owned pointers and either can be null, so test each before
    // use. The member hides the struct's name inside MM, hence the fully qualified type.
    std::unique_ptr<::EMustahsilServis_EDM::HEADER> HEADER;
    std::unique_ptr<::EMustahsilServis_EDM::base64Binary> CONTENT;
    MM();
    ~MM() override;
    EDM_TYPE(MM)
};
// SENDER, RECEIVER and STATUS are text fields here and have nothing to do with the structs of the
// same names. Only PAYABLE_AMOUNT is a nested record, and it is the reason this struct declares
// its constructor and destructor.
struct HEADER : ::soap::Remotable {
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QString> SUPPLIER;
    ::soap::Opt<QString> CUSTOMER;
    ::soap::Opt<QDate> ISSUE_DATE;
    std::unique_ptr<::EMustahsilServis_EDM::AmountType> PAYABLE_AMOUNT;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<QString> PROFILEID;
    ::soap::Opt<QString> STATUS;
    ::soap::Opt<QString> STATUS_DESCRIPTION;
    ::soap::Opt<QString> FILENAME;
    ::soap::Opt<QString> HASH;
    ::soap::Opt<QDateTime> CDATE;
    ::soap::Opt<QString> SERIAL_REQUESTED;
    ::soap::Opt<QString> REPORT_UUID;
    ::soap::Opt<QDate> REPORT_SENDDATE;
    ::soap::Opt<QString> REPORT_STATUS;
    ::soap::Opt<QString> REPORT_STATUSDESC;
    ::soap::Opt<QString> CANCEL_REPORT_UUID;
    ::soap::Opt<QDate> CANCEL_REPORT_SENDDATE;
    ::soap::Opt<QString> CANCEL_REPORT_STATUSDESC;
    ::soap::Opt<QString> CANCEL_REPORT_STATUS;
    ::soap::Opt<QString> ERP_REFERENCE;
    ::soap::Opt<bool> ISACTIVE;
    ::soap::Opt<QString> MOBILE;
    ::soap::Opt<bool> MARKED;
    HEADER();
    ~HEADER() override;
    EDM_TYPE(HEADER)
};
// Is itself an MM, so it also has the receipt's IDs, HEADER and CONTENT. A status can therefore
// appear in two places, STATUS_ here and STATUS inside the inherited HEADER, and nothing in these
// types keeps them in step. The trailing underscore sets the field apart from the struct's own
// name.
struct STATUS : ::EMustahsilServis_EDM::MM {
    ::soap::Opt<QString> STATUS_;
    ::soap::Opt<QString> STATUS_DESCRIPTION;
    ::soap::Opt<QDateTime> CDATE;
    ::soap::Opt<QString> REPORT_STATUS;
    ::soap::Opt<QString> CANCEL_REPORT_STATUS;
    ::soap::Opt<QString> REPORT_STATUS_DESC;
    ::soap::Opt<QString> CANCEL_REPORT_STATUS_DESC;
    EDM_TYPE(STATUS)
};
// The criteria are all wrapped in Opt, so each can be given on its own. START_DATE and END_DATE
// are dates without a time, while CR_START_DATE and CR_END_DATE are full date-times; the two
// ranges are separate fields and setting one does not set the other.
struct SEARCH_KEY : ::soap::Remotable {
    ::soap::Opt<int> LIMIT;
    ::soap::Opt<QString> ID;
    ::soap::Opt<QString> UUID;
    ::soap::Opt<QString> FROM;
    ::soap::Opt<QString> TO_;
    ::soap::Opt<QDate> START_DATE;
    ::soap::Opt<QDate> END_DATE;
    ::soap::Opt<bool> READ_INCLUDED;
    ::soap::Opt<QString> SENDER;
    ::soap::Opt<QString> RECEIVER;
    ::soap::Opt<QDateTime> CR_START_DATE;
    ::soap::Opt<QDateTime> CR_END_DATE;
    ::soap::Opt<QString> CONNECTORSTATUSDESCRIPTION;
    ::soap::Opt<bool> ISARCHIVED;
    EDM_TYPE(SEARCH_KEY)
};
// Pairs one value with a list of receipts, so the same value covers every receipt in the list.
// Receipts that need different values have to go into separate MARK records, and MarkMMRequest
// holds one per call.
struct MARK : ::soap::Remotable {
    ::soap::Opt<QString> value;
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::MM>> MM;
    MARK();
    ~MARK() override;
    EDM_TYPE(MARK)
};
struct ARCHIVE : ::soap::Remotable {
    ::soap::Opt<QString> value;
    // As in MARK, one value applies to the whole list, and the vector owns the receipts placed in
    // it.
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::MM>> MM;
    ARCHIVE();
    ~ARCHIVE() override;
    EDM_TYPE(ARCHIVE)
};
struct MMSERIALLIST : ::soap::Remotable {
    ::soap::Opt<QString> MMSERIALCODE;
    // A plain int starting at 0, so an entry with no year reads as year 0 and not as empty.
    int YEAR = 0;
    ::soap::Opt<QString> SOURCESYSTEMNAME;
    ::soap::Opt<QString> COMPANYNAME;
    ::soap::Opt<int> COMPANYID;
    ::soap::Opt<QDateTime> LASTMMDATEUSED;
    ::soap::Opt<int> LASTSERIALUSED;
    EDM_TYPE(MMSERIALLIST)
};
// Adds nothing to MMSERIALLIST; GetMMSerialResponse holds its list as this type, so entries must
// be created as Items and not as the base.
struct Items : ::EMustahsilServis_EDM::MMSERIALLIST {
    EDM_TYPE(Items)
};
struct LoginRequest : ::EMustahsilServis_EDM::REQUEST {
    ::soap::Opt<QString> USER_NAME;
    ::soap::Opt<QString> PASSWORD;
    ::soap::Opt<QString> SECRET_KEY;
    EDM_TYPE(LoginRequest)
};
// Adds no fields, but the port's Login takes exactly this type, and a LoginRequest object will not
// convert to it. The other request types ending in 2 follow the same pattern: fill in the
// inherited fields on the derived object.
struct LoginRequest2 : ::EMustahsilServis_EDM::LoginRequest {
    EDM_TYPE(LoginRequest2)
};
// SESSION_ID sits beside the return record, not inside it. REQUEST_RETURN is a pointer and can be
// null, so check it before reading RETURN_CODE.
struct LoginResponse : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ::soap::Opt<QString> SESSION_ID;
    LoginResponse();
    ~LoginResponse() override;
    EDM_TYPE(LoginResponse)
};
struct LoginResponse2 : ::EMustahsilServis_EDM::LoginResponse {
    EDM_TYPE(LoginResponse2)
};
// Has no fields of its own, so the session can be named only through SESSION_ID in the inherited
// REQUEST_HEADER.
struct LogoutRequest : ::EMustahsilServis_EDM::REQUEST {
    EDM_TYPE(LogoutRequest)
};
struct LogoutRequest2 : ::EMustahsilServis_EDM::LogoutRequest {
    EDM_TYPE(LogoutRequest2)
};
struct LogoutResponse : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    LogoutResponse();
    ~LogoutResponse() override;
    EDM_TYPE(LogoutResponse)
};
struct LogoutResponse2 : ::EMustahsilServis_EDM::LogoutResponse {
    EDM_TYPE(LogoutResponse2)
};
struct LoadMMRequest : ::EMustahsilServis_EDM::REQUEST {
    // From this line on, MM inside the struct means the vector and not the receipt type. Member
    // functions or new fields added here must write the type with its full namespace path.
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::MM>> MM;
    std::unique_ptr<::EMustahsilServis_EDM::SENDER> SENDER;
    std::unique_ptr<::EMustahsilServis_EDM::RECEIVER> RECEIVER;
    // Off unless the caller turns it on. Being a plain bool, it cannot express "not given" as the
    // Opt fields can.
    bool GENERATEMMIDONLOAD = false;
    LoadMMRequest();
    ~LoadMMRequest() override;
    EDM_TYPE(LoadMMRequest)
};
struct LoadMMRequest2 : ::EMustahsilServis_EDM::LoadMMRequest {
    EDM_TYPE(LoadMMRequest2)
};
struct LoadMMResponse : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::MM>> MM;
    LoadMMResponse();
    ~LoadMMResponse() override;
    EDM_TYPE(LoadMMResponse)
};
struct LoadMMResponse2 : ::EMustahsilServis_EDM::LoadMMResponse {
    EDM_TYPE(LoadMMResponse2)
};
// Mirrors LoadMMRequest but uses the SENDER2 and RECEIVER2 types and has no switch for generating
// IDs, so the two requests cannot be swapped for each other.
struct SendMMRequest : ::EMustahsilServis_EDM::REQUEST {
    std::unique_ptr<::EMustahsilServis_EDM::SENDER2> SENDER;
    std::unique_ptr<::EMustahsilServis_EDM::RECEIVER2> RECEIVER;
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::MM>> MM;
    SendMMRequest();
    ~SendMMRequest() override;
    EDM_TYPE(SendMMRequest)
};
struct SendMMRequest2 : ::EMustahsilServis_EDM::SendMMRequest {
    EDM_TYPE(SendMMRequest2)
};
struct SendMMResponse : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::MM>> MM;
    SendMMResponse();
    ~SendMMResponse() override;
    EDM_TYPE(SendMMResponse)
};
struct SendMMResponse2 : ::EMustahsilServis_EDM::SendMMResponse {
    EDM_TYPE(SendMMResponse2)
};
// CONTENT_TYPE starts as PDF, so a caller who wants XML, HTML or ALL has to assign it. HEADER_ONLY
// is text and not a bool. Both are separate from SEARCH_KEY, which holds the selection criteria.
struct GetMMRequest : ::EMustahsilServis_EDM::REQUEST {
    std::unique_ptr<::EMustahsilServis_EDM::SEARCH_KEY> SEARCH_KEY;
    ::soap::Opt<QString> HEADER_ONLY;
    ::EMustahsilServis_EDM::CONTENT_TYPE CONTENT_TYPE{};
    GetMMRequest();
    ~GetMMRequest() override;
    EDM_TYPE(GetMMRequest)
};
struct GetMMRequest2 : ::EMustahsilServis_EDM::GetMMRequest {
    EDM_TYPE(GetMMRequest2)
};
// Carries receipts but no return record, so an empty MM vector comes with no code or warnings to
// explain it.
struct GetMMResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::MM>> MM;
    GetMMResponse();
    ~GetMMResponse() override;
    EDM_TYPE(GetMMResponse)
};
// The receipts are one level down, in MARK->MM, so MARK has to exist before any can be added.
// CancelMMRequest, by contrast, holds its list directly.
struct MarkMMRequest : ::EMustahsilServis_EDM::REQUEST {
    std::unique_ptr<::EMustahsilServis_EDM::MARK> MARK;
    MarkMMRequest();
    ~MarkMMRequest() override;
    EDM_TYPE(MarkMMRequest)
};
struct MarkMMRequest2 : ::EMustahsilServis_EDM::MarkMMRequest {
    EDM_TYPE(MarkMMRequest2)
};
struct MarkMMResponse : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    MarkMMResponse();
    ~MarkMMResponse() override;
    EDM_TYPE(MarkMMResponse)
};
struct MarkMMResponse2 : ::EMustahsilServis_EDM::MarkMMResponse {
    EDM_TYPE(MarkMMResponse2)
};
struct GetMMStatusRequest : ::EMustahsilServis_EDM::REQUEST {
    // A single receipt, not a list: checking three receipts takes three calls, each with its own
    // request.
    std::unique_ptr<::EMustahsilServis_EDM::MM> MM;
    GetMMStatusRequest();
    ~GetMMStatusRequest() override;
    EDM_TYPE(GetMMStatusRequest)
};
struct GetMMStatusRequest2 : ::EMustahsilServis_EDM::GetMMStatusRequest {
    EDM_TYPE(GetMMStatusRequest2)
};
struct GetMMStatusResponse : ::soap::Remotable {
    // Owns the one status record and can be null. There is no return record here to consult, so
    // test this pointer first.
    std::unique_ptr<::EMustahsilServis_EDM::STATUS> STATUS;
    GetMMStatusResponse();
    ~GetMMStatusResponse() override;
    EDM_TYPE(GetMMStatusResponse)
};
struct GetMMStatusResponse2 : ::EMustahsilServis_EDM::GetMMStatusResponse {
    EDM_TYPE(GetMMStatusResponse2)
};
struct CancelMMRequest : ::EMustahsilServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::MM>> MM;
    CancelMMRequest();
    ~CancelMMRequest() override;
    EDM_TYPE(CancelMMRequest)
};
struct CancelMMRequest2 : ::EMustahsilServis_EDM::CancelMMRequest {
    EDM_TYPE(CancelMMRequest2)
};
struct CancelMMResponse : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    CancelMMResponse();
    ~CancelMMResponse() override;
    EDM_TYPE(CancelMMResponse)
};
struct CancelMMResponse2 : ::EMustahsilServis_EDM::CancelMMResponse {
    EDM_TYPE(CancelMMResponse2)
};
// SESION_ID is a different field from SESSION_ID in the inherited header; filling one leaves the
// other untouched.
struct GetSessionInfoRequest : ::EMustahsilServis_EDM::REQUEST {
    ::soap::Opt<QString> SESION_ID;
    EDM_TYPE(GetSessionInfoRequest)
};
struct GetSessionInfoRequest2 : ::EMustahsilServis_EDM::GetSessionInfoRequest {
    EDM_TYPE(GetSessionInfoRequest2)
};
struct GetSessionInfoResponse : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    // Starts false, so a response in which this was never filled reads as a session that is not
    // valid.
    bool ISVALID = false;
    ::soap::Opt<QDateTime> EXISTFROM;
    GetSessionInfoResponse();
    ~GetSessionInfoResponse() override;
    EDM_TYPE(GetSessionInfoResponse)
};
struct GetSessionInfoResponse2 : ::EMustahsilServis_EDM::GetSessionInfoResponse {
    EDM_TYPE(GetSessionInfoResponse2)
};
// One EMAILS string and one CONTENT_TYPE serve the whole list of receipts; separate recipients or
// formats per receipt need separate requests. CONTENT_TYPE starts as PDF here too.
struct EmailMMRequest : ::EMustahsilServis_EDM::REQUEST {
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::MM>> MM;
    ::soap::Opt<QString> EMAILS;
    ::EMustahsilServis_EDM::CONTENT_TYPE CONTENT_TYPE{};
    EmailMMRequest();
    ~EmailMMRequest() override;
    EDM_TYPE(EmailMMRequest)
};
struct EmailMMRequest2 : ::EMustahsilServis_EDM::EmailMMRequest {
    EDM_TYPE(EmailMMRequest2)
};
struct EmailMMResponse : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ::soap::Opt<QString> REMARK;
    EmailMMResponse();
    ~EmailMMResponse() override;
    EDM_TYPE(EmailMMResponse)
};
struct EmailMMResponse2 : ::EMustahsilServis_EDM::EmailMMResponse {
    EDM_TYPE(EmailMMResponse2)
};
struct ArchiveMMRequest : ::EMustahsilServis_EDM::REQUEST {
    // The receipts are reached through ARCHIVE->MM, the same nesting that MarkMMRequest uses, so
    // the ARCHIVE record must be created first.
    std::unique_ptr<::EMustahsilServis_EDM::ARCHIVE> ARCHIVE;
    ArchiveMMRequest();
    ~ArchiveMMRequest() override;
    EDM_TYPE(ArchiveMMRequest)
};
struct ArchiveMMRequest2 : ::EMustahsilServis_EDM::ArchiveMMRequest {
    EDM_TYPE(ArchiveMMRequest2)
};
struct ArchiveMMResponse : ::soap::Remotable {
    std::unique_ptr<::EMustahsilServis_EDM::REQUEST_RETURNType> REQUEST_RETURN;
    ArchiveMMResponse();
    ~ArchiveMMResponse() override;
    EDM_TYPE(ArchiveMMResponse)
};
struct ArchiveMMResponse2 : ::EMustahsilServis_EDM::ArchiveMMResponse {
    EDM_TYPE(ArchiveMMResponse2)
};
struct CheckCounterRequest : ::EMustahsilServis_EDM::REQUEST {
    EDM_TYPE(CheckCounterRequest)
};
struct CheckCounterRequest2 : ::EMustahsilServis_EDM::CheckCounterRequest {
    EDM_TYPE(CheckCounterRequest2)
};
struct CheckCounterResponse : ::soap::Remotable {
    // Zero is also the starting value, and this response has no return record, so an unfilled
    // reply cannot be told from a counter that has really run out.
    int COUNTER_LEFT = 0;
    EDM_TYPE(CheckCounterResponse)
};
struct CheckCounterResponse2 : ::EMustahsilServis_EDM::CheckCounterResponse {
    EDM_TYPE(CheckCounterResponse2)
};
// YEAR is a plain int and holds 0 until it is assigned, unlike MMSERIALCODE, which is wrapped in
// Opt.
struct GetMMSerialRequest : ::EMustahsilServis_EDM::REQUEST {
    ::soap::Opt<QString> MMSERIALCODE;
    int YEAR = 0;
    EDM_TYPE(GetMMSerialRequest)
};
struct GetMMSerialRequest2 : ::EMustahsilServis_EDM::GetMMSerialRequest {
    EDM_TYPE(GetMMSerialRequest2)
};
struct GetMMSerialResponse : ::soap::Remotable {
    // Owned entries of the derived Items type. The type is fully qualified because the member
    // hides it inside this struct.
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::Items>> Items;
    GetMMSerialResponse();
    ~GetMMSerialResponse() override;
    EDM_TYPE(GetMMSerialResponse)
};
struct GetMMSerialResponse2 : ::EMustahsilServis_EDM::GetMMSerialResponse {
    EDM_TYPE(GetMMSerialResponse2)
};
struct CheckUserRequest : ::EMustahsilServis_EDM::REQUEST {
    // One GIBUSER pointer, although the member is called USER; in CheckUserResponse the same name
    // is a vector of the USER struct. One query record can thus bring back several matches or
    // none.
    std::unique_ptr<::EMustahsilServis_EDM::GIBUSER> USER;
    CheckUserRequest();
    ~CheckUserRequest() override;
    EDM_TYPE(CheckUserRequest)
};
struct CheckUserRequest2 : ::EMustahsilServis_EDM::CheckUserRequest {
    EDM_TYPE(CheckUserRequest2)
};
struct CheckUserResponse : ::soap::Remotable {
    std::vector<std::unique_ptr<::EMustahsilServis_EDM::USER>> USER;
    CheckUserResponse();
    ~CheckUserResponse() override;
    EDM_TYPE(CheckUserResponse)
};

// The port over a SOAP client, one call per operation in the service's order.
class EMMEDMPort {
public:
    // Stores a reference and does not own the client, so the client must outlive the port. Copies
    // of a port share that one client, and the reference member makes assignment between ports
    // impossible. The constructor is explicit so that a client is never turned into a port
    // silently.
    explicit EMMEDMPort(::soap::Client& Rio) : Rio_(Rio) {}
    // Takes the request by const reference, so the caller keeps it, and returns a response that
    // the caller owns. The other calls work the same way. Ignoring the returned pointer destroys
    // the whole response at once, SESSION_ID included.
    std::unique_ptr<::EMustahsilServis_EDM::LoginResponse2> Login(const ::EMustahsilServis_EDM::LoginRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::LogoutResponse2> Logout(const ::EMustahsilServis_EDM::LogoutRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::LoadMMResponse2> LoadMM(const ::EMustahsilServis_EDM::LoadMMRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::SendMMResponse2> SendMM(const ::EMustahsilServis_EDM::SendMMRequest2& Request);
    // Returns GetMMResponse itself; there is no variant ending in 2 for this response. CheckUser
    // is the only other call with this shape, so code written generically over the response types
    // must allow for both.
    std::unique_ptr<::EMustahsilServis_EDM::GetMMResponse> GetMM(const ::EMustahsilServis_EDM::GetMMRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::MarkMMResponse2> MarkMM(const ::EMustahsilServis_EDM::MarkMMRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::GetMMStatusResponse2> GetMMStatus(const ::EMustahsilServis_EDM::GetMMStatusRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::CancelMMResponse2> CancelMM(const ::EMustahsilServis_EDM::CancelMMRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::GetSessionInfoResponse2> GetSessionInfo(const ::EMustahsilServis_EDM::GetSessionInfoRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::EmailMMResponse2> EmailMM(const ::EMustahsilServis_EDM::EmailMMRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::ArchiveMMResponse2> ArchiveMM(const ::EMustahsilServis_EDM::ArchiveMMRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::CheckCounterResponse2> CheckCounter(const ::EMustahsilServis_EDM::CheckCounterRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::GetMMSerialResponse2> GetMMSerial(const ::EMustahsilServis_EDM::GetMMSerialRequest2& Request);
    std::unique_ptr<::EMustahsilServis_EDM::CheckUserResponse> CheckUser(const ::EMustahsilServis_EDM::CheckUserRequest2& Request);

private:
    ::soap::Client& Rio_;
};

// The port, every class, enumeration, array, member name and literal option.
void Register();

} // namespace EMustahsilServis_EDM
