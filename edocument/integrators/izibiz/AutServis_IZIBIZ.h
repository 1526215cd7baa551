/*
 * Declares the messages of the IZIBIZ authentication service and a typed port to send them. Each
 * record lists its members a second time in SOAP_TYPE, which gives the SOAP runtime its
 * description. Messages exist as a pair, a base with the fields and an empty derived type ending
 * in 2, and the port's methods take and return the derived one. Register has to run before a port
 * is used, which GetAuthenticationServicePort takes care of.
 */
#pragma once
// The IZIBIZ authentication service: login, the registered-user question
// and the registered-user list, with the port AuthenticationServicePort.
// The shared records (header, error and return blocks, contents, the fault)
// are those of the e-invoice service.
#include "edocument/integrators/izibiz/EFaturaServis_IZIBIZ.h"

namespace izibiz::auth {

using soap::Opt;
using efatura::Arr;
using efatura::Ptr;
using efatura::ATTRIBUTESTYPE;
using efatura::base64Binary;
using efatura::CHANGE_INFOType;
using efatura::hexBinary;
using efatura::REQUEST;
using efatura::REQUEST_ERRORType;
using efatura::REQUEST_HEADERType;
using efatura::REQUEST_RETURNType;
using efatura::RequestFault;

// The order of the values matters in these four enums, because Register lists their texts by
// position.
enum class ALIAS_TYPE { ALL, PK, GB };
enum class PRODUCT { EINVOICE, EARCHIVE, EDESPATCH, CREDITNOTE, RECONCILIATION, CONNECTOR, ELEDGER, ELEDGERARCHIVE, EINVOICEARCHIVE, ESMM };
enum class PRODUCT_DETAIL_FLAG { Y, N };
enum class AUTHORIZED { Y, N };

// Describes a registered user, both in the CheckUser question and in its answer. Every field is
// optional, so a question can fill in just the ones it asks by. TYPE_ and UNIT_ are renamed to
// TYPE and UNIT in Register.
struct GIBUSER : soap::Remotable {
    Opt<QString> IDENTIFIER, ALIAS, TITLE, TYPE_, REGISTER_TIME, UNIT_, ALIAS_CREATION_TIME, ACCOUNT_TYPE, DELETED,
        ALIAS_DELETION_TIME, DOCUMENT_TYPE;
    // A member missing from this list is unknown to the runtime, so a new field has to be added
    // both above and here.
    SOAP_TYPE(GIBUSER, soap::Remotable, soap::m(&GIBUSER::IDENTIFIER, "IDENTIFIER"), soap::m(&GIBUSER::ALIAS, "ALIAS"),
              soap::m(&GIBUSER::TITLE, "TITLE"), soap::m(&GIBUSER::TYPE_, "TYPE_"), soap::m(&GIBUSER::REGISTER_TIME, "REGISTER_TIME"),
              soap::m(&GIBUSER::UNIT_, "UNIT_"), soap::m(&GIBUSER::ALIAS_CREATION_TIME, "ALIAS_CREATION_TIME"),
              soap::m(&GIBUSER::ACCOUNT_TYPE, "ACCOUNT_TYPE"), soap::m(&GIBUSER::DELETED, "DELETED"),
              soap::m(&GIBUSER::ALIAS_DELETION_TIME, "ALIAS_DELETION_TIME"), soap::m(&GIBUSER::DOCUMENT_TYPE, "DOCUMENT_TYPE"))
};

// Name and password are plain strings, not optional ones, so an unset value is an empty text.
struct LoginRequest : REQUEST {
    QString USER_NAME, PASSWORD;
    SOAP_TYPE(LoginRequest, REQUEST, soap::m(&LoginRequest::USER_NAME, "USER_NAME"), soap::m(&LoginRequest::PASSWORD, "PASSWORD"))
};
struct LoginResponse : soap::Remotable {
    QString SESSION_ID;
    // The answers carry their error block as a pointer, so test it for null before reading it.
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(LoginResponse, soap::Remotable, soap::m(&LoginResponse::SESSION_ID, "SESSION_ID"),
              soap::m(&LoginResponse::ERROR_TYPE, "ERROR_TYPE"))
};
// USER is the one member marked Required here; a request needs a GIBUSER even if only one of its
// fields is filled.
struct CheckUserRequest : REQUEST {
    Ptr<GIBUSER> USER;
    Opt<QString> DOCUMENT_TYPE;
    SOAP_TYPE(CheckUserRequest, REQUEST, soap::m(&CheckUserRequest::USER, "USER", soap::Required),
              soap::m(&CheckUserRequest::DOCUMENT_TYPE, "DOCUMENT_TYPE"))
};
struct CheckUserResponse : soap::Remotable {
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    // An array, since one question can bring back several entries.
    Arr<GIBUSER> USER;
    SOAP_TYPE(CheckUserResponse, soap::Remotable, soap::m(&CheckUserResponse::ERROR_TYPE, "ERROR_TYPE"),
              soap::m(&CheckUserResponse::USER, "USER"))
};
// All filters are optional and can be combined. ALIAS_TYPE_ has the type ALIAS_TYPE, and the
// underscore keeps the member from clashing with it; Register restores the plain name.
struct GetGibUserListRequest : REQUEST {
    Opt<QString> TYPE_, DOCUMENT_TYPE;
    Opt<QDateTime> REGISTER_TIME_START;
    Opt<ALIAS_TYPE> ALIAS_TYPE_;
    Opt<QDateTime> ALIAS_MODIFY_DATE;
    SOAP_TYPE(GetGibUserListRequest, REQUEST, soap::m(&GetGibUserListRequest::TYPE_, "TYPE_"),
              soap::m(&GetGibUserListRequest::DOCUMENT_TYPE, "DOCUMENT_TYPE"),
              soap::m(&GetGibUserListRequest::REGISTER_TIME_START, "REGISTER_TIME_START"),
              soap::m(&GetGibUserListRequest::ALIAS_TYPE_, "ALIAS_TYPE_"),
              soap::m(&GetGibUserListRequest::ALIAS_MODIFY_DATE, "ALIAS_MODIFY_DATE"))
};
struct GetGibUserListResponse : soap::Remotable {
    // The list arrives as one binary block and not as GIBUSER records, so the caller has to unpack
    // it.
    Ptr<base64Binary> CONTENT;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(GetGibUserListResponse, soap::Remotable, soap::m(&GetGibUserListResponse::CONTENT, "CONTENT"),
              soap::m(&GetGibUserListResponse::ERROR_TYPE, "ERROR_TYPE"))
};
// Adds no fields of its own: whatever identifies the session has to come from the REQUEST base.
struct LogoutRequest : REQUEST { SOAP_TYPE(LogoutRequest, REQUEST) };
struct LogoutResponse : soap::Remotable {
    Ptr<REQUEST_RETURNType> REQUEST_RETURN;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    SOAP_TYPE(LogoutResponse, soap::Remotable, soap::m(&LogoutResponse::REQUEST_RETURN, "REQUEST_RETURN"),
              soap::m(&LogoutResponse::ERROR_TYPE, "ERROR_TYPE"))
};
struct GetUserAuthorizationRequest : REQUEST {
    // Neither member is optional, so a request left as constructed asks about EINVOICE with the
    // detail flag N.
    PRODUCT PRODUCT_ = PRODUCT::EINVOICE;
    PRODUCT_DETAIL_FLAG PRODUCT_DETAIL_FLAG_ = PRODUCT_DETAIL_FLAG::N;
    SOAP_TYPE(GetUserAuthorizationRequest, REQUEST, soap::m(&GetUserAuthorizationRequest::PRODUCT_, "PRODUCT_"),
              soap::m(&GetUserAuthorizationRequest::PRODUCT_DETAIL_FLAG_, "PRODUCT_DETAIL_FLAG_"))
};
struct GetUserAuthorizationResponse : soap::Remotable {
    // Optional: an answer without the element is different from an explicit N, so check that it is
    // set first.
    Opt<AUTHORIZED> AUTHORIZED_;
    Ptr<REQUEST_ERRORType> ERROR_TYPE;
    // Holds the enum values directly; Register therefore describes PRODUCT_LIST as an array with
    // the element type PRODUCT.
    QList<PRODUCT> PRODUCT_LIST;
    SOAP_TYPE(GetUserAuthorizationResponse, soap::Remotable, soap::m(&GetUserAuthorizationResponse::AUTHORIZED_, "AUTHORIZED_"),
              soap::m(&GetUserAuthorizationResponse::ERROR_TYPE, "ERROR_TYPE"),
              soap::m(&GetUserAuthorizationResponse::PRODUCT_LIST, "PRODUCT_LIST"))
};

// IZ_TWO(LoginRequest) defines LoginRequest2, which derives from LoginRequest and adds only its
// own type description. A new message needs a line here as well as a RegisterMessage call.
#define IZ_TWO(Name)                                                                                     \
    struct Name##2 : Name {                                                                              \
        SOAP_TYPE(Name##2, Name)                                                                         \
    };
IZ_TWO(LoginRequest) IZ_TWO(LoginResponse) IZ_TWO(CheckUserRequest) IZ_TWO(CheckUserResponse)
IZ_TWO(GetGibUserListRequest) IZ_TWO(GetGibUserListResponse) IZ_TWO(LogoutRequest) IZ_TWO(LogoutResponse)
IZ_TWO(GetUserAuthorizationRequest) IZ_TWO(GetUserAuthorizationResponse)
#undef IZ_TWO

class AuthenticationServicePort : public PortBase {
public:
    using PortBase::PortBase;
    // The text given to Call must match an operation name registered through IZ_OP; the compiler
    // does not check this. The caller owns the returned answer.
    std::unique_ptr<LogoutResponse2> Logout(const LogoutRequest2& r) { return Call<LogoutResponse2>("Logout", r); }
    std::unique_ptr<CheckUserResponse2> CheckUser(const CheckUserRequest2& r) { return Call<CheckUserResponse2>("CheckUser", r); }
    std::unique_ptr<GetUserAuthorizationResponse2> GetUserAuthorization(const GetUserAuthorizationRequest2& r) {
        return Call<GetUserAuthorizationResponse2>("GetUserAuthorization", r);
    }
    std::unique_ptr<GetGibUserListResponse2> GetGibUserList(const GetGibUserListRequest2& r) {
        return Call<GetGibUserListResponse2>("GetGibUserList", r);
    }
    std::unique_ptr<LoginResponse2> Login(const LoginRequest2& r) { return Call<LoginResponse2>("Login", r); }
};

// Used both to register the port and to create it, so the two cannot drift apart. Being inline, it
// can be defined in a header included by several sources.
inline const char* kPortName = "AuthenticationServicePort";

std::unique_ptr<AuthenticationServicePort> GetAuthenticationServicePort(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO);

void Register();

} // namespace izibiz::auth
