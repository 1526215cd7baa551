#include "edocument/integrators/super/ZtAuth_SUPERU.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/common/ZtEIrsaliyeU.h"
#include "edocument/integrators/super/ZtEFaturaTypeConverter_SUPERU.h"

using namespace GibUserListServis_SUPER;

TZtAuth_SUPER::TZtAuth_SUPER(QObject* AOwner) : QObject(AOwner) {
    RegisterSuperServices();
    HttpRioUser = NewHTTPRIO(QStringLiteral("IGibUserListServicePortType"));
    HttpRioAuth = NewHTTPRIO(QStringLiteral("IAuthServicePortType"));
    // A failing rewrite stops the call; a failing copy does not.
    HttpRioUser->beforeExecute = [this](const QString&, QByteArray& m) {
        FixSuperAuthTokenRequest(m);
        SaveSuperCopy(QStringLiteral("EGibUser_Request.xml"), m, &FRioRequest);
    };
    HttpRioUser->afterExecute = [this](const QString&, QByteArray& m) {
        SaveSuperCopy(QStringLiteral("EGibUser_Response.xml"), m, &FRioResponse);
    };
    HttpRioAuth->beforeExecute = [this](const QString&, QByteArray& m) {
        FixSuperAuthTokenRequest(m);
        SaveSuperCopy(QStringLiteral("Auth_Request.xml"), m, &FRioRequest);
    };
    HttpRioAuth->afterExecute = [this](const QString&, QByteArray& m) {
        SaveSuperCopy(QStringLiteral("Auth_Response.xml"), m, &FRioResponse);
    };
}

TZtAuth_SUPER::~TZtAuth_SUPER() { DisConnect(); }

bool TZtAuth_SUPER::Connect(bool aShowError) {
    FActive = false;
    AutServis_SUPER::loginRequest request;
    request.EMail = UserName;
    request.Password = Password;
    request.CustomerIdentity = TCVKN;
    FService = AutServis_SUPER::GetIAuthServicePortType(true, GetIntegratorServerUrl(IT_SUPER, ST_EAuth), HttpRioAuth.get());
    FServiceUser = GetIGibUserListServicePortType(true, GetIntegratorServerUrl(IT_SUPER, ST_EUserList), HttpRioUser.get());
    std::unique_ptr<AutServis_SUPER::loginResponse> answer;
    try {
        answer = FService->Login(request);
    } catch (const std::exception&) {
        // no answer: the token stays as it was
    }
    if (answer) Ticket = answer->accessToken.value_or(QString());
    FActive = !Ticket.isEmpty();
    if (!FActive && aShowError) throw soap::Error(SuperConnectMessage());
    return FActive;
}

void TZtAuth_SUPER::DisConnect() {
    FService.reset();
    FServiceUser.reset();
    FActive = false;
}

IGibUserListServicePortType& TZtAuth_SUPER::userService() {
    if (!FServiceUser) throw soap::Error(SuperConnectMessage());
    return *FServiceUser;
}

bool TZtAuth_SUPER::CheckCustomer(TMukellefType AMukellefType, const QString& aTaxID, std::unique_ptr<ZtEF_Result>& aResult) {
    UserAliasesRequest request;
    request.Identifier = aTaxID;
    request.AliasType = AliasType::Pk;
    request.UserListType = AMukellefType == mtFatura ? GibUserType::EInvoice : GibUserType::EDespatch;
    const std::unique_ptr<UserAliasesResponse> answer = userService().UserAliases(Ticket, request);
    static const TUserAliasArray none;
    const TUserAliasArray& aliases = answer ? answer->Aliases : none;
    if (AMukellefType == mtFatura) aResult = UserAliasesToInvoiceCustomerList(aliases);
    else aResult = UserAliasesToDespatchCustomerList(aliases);
    return !aliases.empty();
}

namespace {
template <class Customer, class Convert>
std::unique_ptr<ZtEF_Result> changesToUpdate(const LastChangedUserListResponse* answer, Convert convert) {
    auto update = std::make_unique<ZtEF_CustomerListUpdateOf<Customer>>();
    if (!answer) return update;
    for (const auto& a : answer->Aliases) {
        if (a->ChangeType == DocumentModelChangeType::Delete) update->DeletedList.push_back(convert(*a));
        else update->InsertedList.push_back(convert(*a));
    }
    return update;
}
} // namespace

std::unique_ptr<ZtEF_Result> TZtAuth_SUPER::GetCustomerList2(TMukellefType AMukellefType, const QDate& aStartDate,
                                                             const QDate& aEndDate) {
    LastChangedUserListRequest request;
    request.UserListType = AMukellefType == mtFatura ? GibUserType::EInvoice : GibUserType::EDespatch;
    request.FilterStartDate = QDateTime(aStartDate, QTime(0, 0));
    request.FilterEndDate = QDateTime(aEndDate, QTime(0, 0));
    request.ListType = LastChangedUserListType::List;
    request.AliasType = AliasType::Pk;
    const std::unique_ptr<LastChangedUserListResponse> answer = userService().LastChangedUserList(Ticket, request);
    if (AMukellefType == mtFatura) return changesToUpdate<ZtEF_EInvoiceCustomer>(answer.get(), ChangedUserAliasToInvoiceCustomer);
    return changesToUpdate<ZtEI_EDespatchCustomer>(answer.get(), ChangedUserAliasToDespatchCustomer);
}
