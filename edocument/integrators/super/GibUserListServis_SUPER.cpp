#include "edocument/integrators/super/GibUserListServis_SUPER.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <mutex>

namespace GibUserListServis_SUPER {

IGibUserListServicePortType::IGibUserListServicePortType(soap::Client* Rio) {
    if (!Rio) {
        Register();
        owned_ = std::make_unique<soap::Client>(QStringLiteral("IGibUserListServicePortType"));
        Rio = owned_.get();
    }
    rio_ = Rio;
}

std::unique_ptr<UserListResponse> IGibUserListServicePortType::UserList(
    const QString& AuthToken, const UserListRequest& Request) {
    return SuperInvoke<GibUserListServis_SUPER::UserListResponse>(*rio_, QStringLiteral("UserList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<IsEInvoiceUserResponse> IGibUserListServicePortType::IsEInvoiceUser(
    const QString& AuthToken, const IsEInvoiceUserRequest& Request) {
    return SuperInvoke<GibUserListServis_SUPER::IsEInvoiceUserResponse>(*rio_, QStringLiteral("IsEInvoiceUser"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<IsEDespatchUserResponse> IGibUserListServicePortType::IsEDespatchUser(
    const QString& AuthToken, const IsEDespatchUserRequest& Request) {
    return SuperInvoke<GibUserListServis_SUPER::IsEDespatchUserResponse>(*rio_, QStringLiteral("IsEDespatchUser"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<UserAliasesResponse> IGibUserListServicePortType::UserAliases(
    const QString& AuthToken, const UserAliasesRequest& Request) {
    return SuperInvoke<GibUserListServis_SUPER::UserAliasesResponse>(*rio_, QStringLiteral("UserAliases"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<LastChangedUserListResponse> IGibUserListServicePortType::LastChangedUserList(
    const QString& AuthToken, const LastChangedUserListRequest& Request) {
    return SuperInvoke<GibUserListServis_SUPER::LastChangedUserListResponse>(*rio_, QStringLiteral("LastChangedUserList"),
                           {soap::Arg(AuthToken), soap::Arg(Request)});
}

std::unique_ptr<IGibUserListServicePortType> GetIGibUserListServicePortType(bool UseWSDL, const QString& Addr, soap::Client* HTTPRIO) {
    Register();
    auto port = std::make_unique<IGibUserListServicePortType>(HTTPRIO);
    BindSuperPort(port->Rio(), UseWSDL, Addr, ST_EUserList, QStringLiteral("/GibUserListNoNS.svc"), QStringLiteral("GibUserListService"), QStringLiteral("HttpSoap12"));
    return port;
}

void Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        soap::Registry& r = soap::Registry::instance();
        r.registerNamespace(QStringLiteral("SUPER.EFatura"), QString());
        RegisterEnum_GibUserType();
        RegisterEnum_AliasType();
        RegisterEnum_UserListStatus();
        RegisterEnum_DocumentModelServiceType();
        RegisterEnum_DocumentModelAliasType();
        RegisterEnum_LastChangedUserListType();
        RegisterEnum_DocumentModelChangeType();
        r.registerClass<UserAlias>(QString(), "UserAlias", false);
        r.registerClass<ChangedUserAlias>(QString(), "ChangedUserAlias", false);
        r.registerClass<UserListReqType>(QString(), "UserListReqType", false);
        r.registerClass<UserListResType>(QString(), "UserListResType", true);
        r.registerClass<IsEInvoiceUserReqType>(QString(), "IsEInvoiceUserReqType", false);
        r.registerClass<IsEInvoiceUserResType>(QString(), "IsEInvoiceUserResType", true);
        r.registerClass<IsEDespatchUserReqType>(QString(), "IsEDespatchUserReqType", true);
        r.registerClass<IsEDespatchUserResType>(QString(), "IsEDespatchUserResType", true);
        r.registerClass<UserAliasesReqType>(QString(), "UserAliasesReqType", false);
        r.registerClass<UserAliasesResType>(QString(), "UserAliasesResType", true);
        r.registerClass<LastChangedUserListReqType>(QString(), "LastChangedUserListReqType", false);
        r.registerClass<LastChangedUserListResType>(QString(), "LastChangedUserListResType", true);
        r.registerFault<ServiceFaultType>(QString(), "ServiceFaultType");
        r.registerClass<ServiceFaultType2>(QStringLiteral("SUPER.EFatura"), "ServiceFaultType", false);
        r.registerClass<UserListRequest>(QString(), "UserListRequest", false);
        r.registerClass<UserListResponse>(QString(), "UserListResponse", false);
        r.registerClass<IsEInvoiceUserRequest>(QString(), "IsEInvoiceUserRequest", false);
        r.registerClass<IsEInvoiceUserResponse>(QString(), "IsEInvoiceUserResponse", false);
        r.registerClass<IsEDespatchUserRequest>(QString(), "IsEDespatchUserRequest", false);
        r.registerClass<IsEDespatchUserResponse>(QString(), "IsEDespatchUserResponse", false);
        r.registerClass<UserAliasesRequest>(QString(), "UserAliasesRequest", false);
        r.registerClass<UserAliasesResponse>(QString(), "UserAliasesResponse", false);
        r.registerClass<LastChangedUserListRequest>(QString(), "LastChangedUserListRequest", false);
        r.registerClass<LastChangedUserListResponse>(QString(), "LastChangedUserListResponse", false);
        r.registerMemberName(UserAlias::staticType(), "Type_", "Type");
        r.registerMemberName(ChangedUserAlias::staticType(), "Type_", "Type");
        r.registerArray({QStringLiteral("ArrayOfUserAlias"), &UserAlias::staticType(), soap::Type::Record,
                         QString(), "ArrayOfUserAlias"});
        r.registerArray({QStringLiteral("ArrayOfChangedUserAlias"), &ChangedUserAlias::staticType(), soap::Type::Record,
                         QString(), "ArrayOfChangedUserAlias"});
        soap::Port p;
        p.name = QStringLiteral("IGibUserListServicePortType");
        p.version = soap::Version::Soap12;
        p.actionPattern = QStringLiteral("%operationName%");
        const soap::Param token{"AuthToken", soap::ParamKind::Header, nullptr, soap::Type::String, false};
        const auto body = [](const char* name, const soap::TypeInfo& t) {
            return soap::Param{name, soap::ParamKind::Body, &t, soap::Type::Record, false};
        };
        const soap::TypeInfo* fault = &ServiceFaultType::staticType();
        p.operations.push_back(SuperOperation(QStringLiteral("UserList"), QString(),
                                              {token, body("UserListRequest", UserListRequest::staticType())},
                                              &UserListResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("IsEInvoiceUser"), QString(),
                                              {token, body("IsEInvoiceUserRequest", IsEInvoiceUserRequest::staticType())},
                                              &IsEInvoiceUserResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("IsEDespatchUser"), QString(),
                                              {token, body("IsEDespatchUserRequest", IsEDespatchUserRequest::staticType())},
                                              &IsEDespatchUserResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("UserAliases"), QString(),
                                              {token, body("UserAliasesRequest", UserAliasesRequest::staticType())},
                                              &UserAliasesResponse::staticType(), fault));
        p.operations.push_back(SuperOperation(QStringLiteral("LastChangedUserList"), QString(),
                                              {token, body("LastChangedUserListRequest", LastChangedUserListRequest::staticType())},
                                              &LastChangedUserListResponse::staticType(), fault));
        r.registerPort(p);
    });
}

} // namespace GibUserListServis_SUPER

namespace GibUserListServis_SUPER {

void RegisterEnum_GibUserType() {
    soap::Registry::instance().registerEnum<GibUserType>(QStringLiteral("GibUserType"), {QStringLiteral("All"), QStringLiteral("EInvoice"), QStringLiteral("EDespatch")});
}

void RegisterEnum_AliasType() {
    soap::Registry::instance().registerEnum<AliasType>(QStringLiteral("AliasType"), {QStringLiteral("All"), QStringLiteral("Gb"), QStringLiteral("Pk")});
}

void RegisterEnum_UserListStatus() {
    soap::Registry::instance().registerEnum<UserListStatus>(QStringLiteral("UserListStatus"), {QStringLiteral("Success"), QStringLiteral("ValidationError"), QStringLiteral("InternalError"), QStringLiteral("NotFound")});
}

void RegisterEnum_DocumentModelServiceType() {
    soap::Registry::instance().registerEnum<DocumentModelServiceType>(QStringLiteral("DocumentModelServiceType"), {QStringLiteral("usergb"), QStringLiteral("edespatch")});
}

void RegisterEnum_DocumentModelAliasType() {
    soap::Registry::instance().registerEnum<DocumentModelAliasType>(QStringLiteral("DocumentModelAliasType"), {QStringLiteral("Gb"), QStringLiteral("Pk")});
}

void RegisterEnum_LastChangedUserListType() {
    soap::Registry::instance().registerEnum<LastChangedUserListType>(QStringLiteral("LastChangedUserListType"), {QStringLiteral("List"), QStringLiteral("ZippedJson"), QStringLiteral("ZippedXml")});
}

void RegisterEnum_DocumentModelChangeType() {
    soap::Registry::instance().registerEnum<DocumentModelChangeType>(QStringLiteral("DocumentModelChangeType"), {QStringLiteral("Add"), QStringLiteral("Delete")});
}

} // namespace GibUserListServis_SUPER
