#pragma once
// The SUPER registered-user service: aliases of a tax number, the changed
// users of a period and the operations nothing calls.
#include "platform/soap/Client.h"
#include "platform/soap/Types.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace GibUserListServis_SUPER {

enum class GibUserType { All, EInvoice, EDespatch };
enum class AliasType { All, Gb, Pk };
enum class UserListStatus { Success, ValidationError, InternalError, NotFound };
enum class DocumentModelServiceType { usergb, edespatch };
enum class DocumentModelAliasType { Gb, Pk };
enum class LastChangedUserListType { List, ZippedJson, ZippedXml };
enum class DocumentModelChangeType { Add, Delete };

// One postbox alias of a registered user.
struct UserAlias : soap::Remotable {
    GibUserListServis_SUPER::DocumentModelServiceType ServiceType{};
    soap::Opt<qint64> ServiceTypeEnumValue;
    GibUserListServis_SUPER::DocumentModelAliasType AliasType{};
    soap::Opt<qint64> AliasTypeEnumValue;
    soap::Opt<QString> Identifier;
    soap::Opt<QString> Title;
    soap::Opt<QString> Type_;
    soap::Opt<QDateTime> FirstCreateDate;
    soap::Opt<QString> AccountType;
    soap::Opt<QString> Alias;
    soap::Opt<QDateTime> AliasCreateDate;
    SOAP_TYPE(UserAlias, soap::Remotable,
              soap::m(&UserAlias::ServiceType, "ServiceType", soap::Required),
              soap::m(&UserAlias::ServiceTypeEnumValue, "ServiceTypeEnumValue", soap::Nillable),
              soap::m(&UserAlias::AliasType, "AliasType", soap::Required),
              soap::m(&UserAlias::AliasTypeEnumValue, "AliasTypeEnumValue", soap::Nillable),
              soap::m(&UserAlias::Identifier, "Identifier"),
              soap::m(&UserAlias::Title, "Title"),
              soap::m(&UserAlias::Type_, "Type_"),
              soap::m(&UserAlias::FirstCreateDate, "FirstCreateDate"),
              soap::m(&UserAlias::AccountType, "AccountType"),
              soap::m(&UserAlias::Alias, "Alias"),
              soap::m(&UserAlias::AliasCreateDate, "AliasCreateDate"))
};
// An alias added or deleted in a period.
struct ChangedUserAlias : soap::Remotable {
    GibUserListServis_SUPER::DocumentModelChangeType ChangeType{};
    soap::Opt<qint64> ChangeTypeEnumValue;
    GibUserListServis_SUPER::DocumentModelServiceType ServiceType{};
    soap::Opt<qint64> ServiceTypeEnumValue;
    GibUserListServis_SUPER::DocumentModelAliasType AliasType{};
    soap::Opt<qint64> AliasTypeEnumValue;
    soap::Opt<QString> Identifier;
    soap::Opt<QString> Title;
    soap::Opt<QString> Type_;
    soap::Opt<QDateTime> FirstCreateDate;
    soap::Opt<QString> AccountType;
    soap::Opt<QString> Alias;
    soap::Opt<QDateTime> AliasCreateDate;
    soap::Opt<QDateTime> AliasDeleteDate;
    bool IsDeleted{};
    SOAP_TYPE(ChangedUserAlias, soap::Remotable,
              soap::m(&ChangedUserAlias::ChangeType, "ChangeType", soap::Required),
              soap::m(&ChangedUserAlias::ChangeTypeEnumValue, "ChangeTypeEnumValue", soap::Nillable),
              soap::m(&ChangedUserAlias::ServiceType, "ServiceType", soap::Required),
              soap::m(&ChangedUserAlias::ServiceTypeEnumValue, "ServiceTypeEnumValue", soap::Nillable),
              soap::m(&ChangedUserAlias::AliasType, "AliasType", soap::Required),
              soap::m(&ChangedUserAlias::AliasTypeEnumValue, "AliasTypeEnumValue", soap::Nillable),
              soap::m(&ChangedUserAlias::Identifier, "Identifier"),
              soap::m(&ChangedUserAlias::Title, "Title"),
              soap::m(&ChangedUserAlias::Type_, "Type_"),
              soap::m(&ChangedUserAlias::FirstCreateDate, "FirstCreateDate"),
              soap::m(&ChangedUserAlias::AccountType, "AccountType"),
              soap::m(&ChangedUserAlias::Alias, "Alias"),
              soap::m(&ChangedUserAlias::AliasCreateDate, "AliasCreateDate"),
              soap::m(&ChangedUserAlias::AliasDeleteDate, "AliasDeleteDate"),
              soap::m(&ChangedUserAlias::IsDeleted, "IsDeleted", soap::Required))
};
struct UserListReqType : soap::Remotable {
    GibUserListServis_SUPER::GibUserType UserType{};
    GibUserListServis_SUPER::AliasType AliasType{};
    SOAP_TYPE(UserListReqType, soap::Remotable,
              soap::m(&UserListReqType::UserType, "UserType", soap::Required),
              soap::m(&UserListReqType::AliasType, "AliasType", soap::Required))
};
struct UserListResType : soap::Remotable {
    GibUserListServis_SUPER::UserListStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QByteArray> UserListData;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(UserListResType, soap::Remotable,
              soap::m(&UserListResType::Status, "Status", soap::Required),
              soap::m(&UserListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&UserListResType::StatusDescription, "StatusDescription"),
              soap::m(&UserListResType::UserListData, "UserListData"),
              soap::m(&UserListResType::TraceId, "TraceId"))
};
struct IsEInvoiceUserReqType : soap::Remotable {
    soap::Opt<QString> Identifier;
    GibUserListServis_SUPER::AliasType AliasType{};
    soap::Opt<QString> Alias;
    SOAP_TYPE(IsEInvoiceUserReqType, soap::Remotable,
              soap::m(&IsEInvoiceUserReqType::Identifier, "Identifier"),
              soap::m(&IsEInvoiceUserReqType::AliasType, "AliasType", soap::Required),
              soap::m(&IsEInvoiceUserReqType::Alias, "Alias"))
};
struct IsEInvoiceUserResType : soap::Remotable {
    bool IsEInvoiceUser{};
    GibUserListServis_SUPER::UserListStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(IsEInvoiceUserResType, soap::Remotable,
              soap::m(&IsEInvoiceUserResType::IsEInvoiceUser, "IsEInvoiceUser", soap::Required),
              soap::m(&IsEInvoiceUserResType::Status, "Status", soap::Required),
              soap::m(&IsEInvoiceUserResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&IsEInvoiceUserResType::StatusDescription, "StatusDescription"),
              soap::m(&IsEInvoiceUserResType::TraceId, "TraceId"))
};
struct IsEDespatchUserReqType : soap::Remotable {
    soap::Opt<QString> Identifier;
    GibUserListServis_SUPER::AliasType AliasType{};
    soap::Opt<QString> Alias;
    SOAP_TYPE(IsEDespatchUserReqType, soap::Remotable,
              soap::m(&IsEDespatchUserReqType::Identifier, "Identifier"),
              soap::m(&IsEDespatchUserReqType::AliasType, "AliasType", soap::Required),
              soap::m(&IsEDespatchUserReqType::Alias, "Alias"))
};
struct IsEDespatchUserResType : soap::Remotable {
    bool IsEInvoiceUser{};
    GibUserListServis_SUPER::UserListStatus Status{};
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    SOAP_TYPE(IsEDespatchUserResType, soap::Remotable,
              soap::m(&IsEDespatchUserResType::IsEInvoiceUser, "IsEInvoiceUser", soap::Required),
              soap::m(&IsEDespatchUserResType::Status, "Status", soap::Required),
              soap::m(&IsEDespatchUserResType::StatusDescription, "StatusDescription"),
              soap::m(&IsEDespatchUserResType::TraceId, "TraceId"))
};
struct UserAliasesReqType : soap::Remotable {
    soap::Opt<QString> Identifier;
    GibUserListServis_SUPER::GibUserType UserListType{};
    GibUserListServis_SUPER::AliasType AliasType{};
    SOAP_TYPE(UserAliasesReqType, soap::Remotable,
              soap::m(&UserAliasesReqType::Identifier, "Identifier"),
              soap::m(&UserAliasesReqType::UserListType, "UserListType", soap::Required),
              soap::m(&UserAliasesReqType::AliasType, "AliasType", soap::Required))
};
struct UserAliasesResType : soap::Remotable {
    GibUserListServis_SUPER::UserListStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    std::vector<std::unique_ptr<GibUserListServis_SUPER::UserAlias>> Aliases;
    SOAP_TYPE(UserAliasesResType, soap::Remotable,
              soap::m(&UserAliasesResType::Status, "Status", soap::Required),
              soap::m(&UserAliasesResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&UserAliasesResType::StatusDescription, "StatusDescription"),
              soap::m(&UserAliasesResType::TraceId, "TraceId"),
              soap::m(&UserAliasesResType::Aliases, "Aliases", soap::Wrapped, "UserAlias"))
};
struct LastChangedUserListReqType : soap::Remotable {
    soap::Opt<int> LastDayCount;
    soap::Opt<QDateTime> FilterStartDate;
    soap::Opt<QDateTime> FilterEndDate;
    GibUserListServis_SUPER::GibUserType UserListType{};
    GibUserListServis_SUPER::AliasType AliasType{};
    soap::Opt<GibUserListServis_SUPER::LastChangedUserListType> ListType;
    SOAP_TYPE(LastChangedUserListReqType, soap::Remotable,
              soap::m(&LastChangedUserListReqType::LastDayCount, "LastDayCount"),
              soap::m(&LastChangedUserListReqType::FilterStartDate, "FilterStartDate"),
              soap::m(&LastChangedUserListReqType::FilterEndDate, "FilterEndDate"),
              soap::m(&LastChangedUserListReqType::UserListType, "UserListType", soap::Required),
              soap::m(&LastChangedUserListReqType::AliasType, "AliasType", soap::Required),
              soap::m(&LastChangedUserListReqType::ListType, "ListType"))
};
struct LastChangedUserListResType : soap::Remotable {
    GibUserListServis_SUPER::UserListStatus Status{};
    soap::Opt<qint64> StatusEnumValue;
    soap::Opt<QString> StatusDescription;
    soap::Opt<QString> TraceId;
    std::vector<std::unique_ptr<GibUserListServis_SUPER::ChangedUserAlias>> Aliases;
    soap::Opt<QByteArray> ZippedData;
    SOAP_TYPE(LastChangedUserListResType, soap::Remotable,
              soap::m(&LastChangedUserListResType::Status, "Status", soap::Required),
              soap::m(&LastChangedUserListResType::StatusEnumValue, "StatusEnumValue", soap::Nillable),
              soap::m(&LastChangedUserListResType::StatusDescription, "StatusDescription"),
              soap::m(&LastChangedUserListResType::TraceId, "TraceId"),
              soap::m(&LastChangedUserListResType::Aliases, "Aliases", soap::Wrapped, "ChangedUserAlias"),
              soap::m(&LastChangedUserListResType::ZippedData, "ZippedData"))
};
// The fault the service raises.
struct ServiceFaultType : TSuperServiceFault { SOAP_TYPE(ServiceFaultType, TSuperServiceFault) };
// The same detail as a record.
struct ServiceFaultType2 : TSuperServiceFault { SOAP_TYPE(ServiceFaultType2, TSuperServiceFault) };
struct UserListRequest : UserListReqType { SOAP_TYPE(UserListRequest, UserListReqType) };
struct UserListResponse : UserListResType { SOAP_TYPE(UserListResponse, UserListResType) };
struct IsEInvoiceUserRequest : IsEInvoiceUserReqType { SOAP_TYPE(IsEInvoiceUserRequest, IsEInvoiceUserReqType) };
struct IsEInvoiceUserResponse : IsEInvoiceUserResType { SOAP_TYPE(IsEInvoiceUserResponse, IsEInvoiceUserResType) };
struct IsEDespatchUserRequest : IsEDespatchUserReqType { SOAP_TYPE(IsEDespatchUserRequest, IsEDespatchUserReqType) };
struct IsEDespatchUserResponse : IsEDespatchUserResType { SOAP_TYPE(IsEDespatchUserResponse, IsEDespatchUserResType) };
struct UserAliasesRequest : UserAliasesReqType { SOAP_TYPE(UserAliasesRequest, UserAliasesReqType) };
struct UserAliasesResponse : UserAliasesResType { SOAP_TYPE(UserAliasesResponse, UserAliasesResType) };
struct LastChangedUserListRequest : LastChangedUserListReqType {
    SOAP_TYPE(LastChangedUserListRequest, LastChangedUserListReqType)
};
struct LastChangedUserListResponse : LastChangedUserListResType {
    SOAP_TYPE(LastChangedUserListResponse, LastChangedUserListResType)
};

// What a fault with the service's detail raises.
using ServiceFault = soap::FaultOf<ServiceFaultType>;

// The port: one call per operation, in slot order; the caller owns request and answer.
class IGibUserListServicePortType {
public:
    // On the given client, or on one of its own.
    explicit IGibUserListServicePortType(soap::Client* Rio);
    soap::Client& Rio() { return *rio_; }
    std::unique_ptr<GibUserListServis_SUPER::UserListResponse> UserList(
        const QString& AuthToken, const GibUserListServis_SUPER::UserListRequest& Request);
    std::unique_ptr<GibUserListServis_SUPER::IsEInvoiceUserResponse> IsEInvoiceUser(
        const QString& AuthToken, const GibUserListServis_SUPER::IsEInvoiceUserRequest& Request);
    std::unique_ptr<GibUserListServis_SUPER::IsEDespatchUserResponse> IsEDespatchUser(
        const QString& AuthToken, const GibUserListServis_SUPER::IsEDespatchUserRequest& Request);
    std::unique_ptr<GibUserListServis_SUPER::UserAliasesResponse> UserAliases(
        const QString& AuthToken, const GibUserListServis_SUPER::UserAliasesRequest& Request);
    std::unique_ptr<GibUserListServis_SUPER::LastChangedUserListResponse> LastChangedUserList(
        const QString& AuthToken, const GibUserListServis_SUPER::LastChangedUserListRequest& Request);

private:
    std::unique_ptr<soap::Client> owned_;
    soap::Client* rio_;
};

// WSDL mode: Addr is the service description (its default: the host
// setting and "/GibUserListNoNS.svc?singleWsdl"), else the endpoint itself.
std::unique_ptr<IGibUserListServicePortType> GetIGibUserListServicePortType(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO);

// Registers the port and every type with the SOAP runtime; once per process.
void Register();

} // namespace GibUserListServis_SUPER

namespace GibUserListServis_SUPER {
// Each enumeration's values under their names (shared by other modules).
void RegisterEnum_GibUserType();
void RegisterEnum_AliasType();
void RegisterEnum_UserListStatus();
void RegisterEnum_DocumentModelServiceType();
void RegisterEnum_DocumentModelAliasType();
void RegisterEnum_LastChangedUserListType();
void RegisterEnum_DocumentModelChangeType();
} // namespace GibUserListServis_SUPER
