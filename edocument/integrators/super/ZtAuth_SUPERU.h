#pragma once
// The SUPER login: the token every other call carries, and the registered
// users (postbox aliases of a tax number, the changes of a period).
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/super/AutServis_SUPER.h"
#include "edocument/integrators/super/GibUserListServis_SUPER.h"
#include "edocument/integrators/super/ZtSuper_GenelU.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <memory>

enum TMukellefType { mtFatura, mtIrsaliye };

class TZtAuth_SUPER : public QObject {
public:
    explicit TZtAuth_SUPER(QObject* AOwner = nullptr);
    ~TZtAuth_SUPER() override;

    bool Active() const { return FActive; }
    // Logs in; the token is kept when the call fails, emptied by an empty
    // answer. Without a token, aShowError raises the connect message.
    bool Connect(bool aShowError);
    void DisConnect();
    // aResult: a new ZtEF_EInvoiceCustomerList (mtFatura) or
    // ZtEI_EDespatchCustomerList (mtIrsaliye); true when an alias came.
    bool CheckCustomer(TMukellefType AMukellefType, const QString& aTaxID, std::unique_ptr<ZtEF_Result>& aResult);
    // A new ZtEF_EInvoiceCustomerListUpdate or ZtEI_EDespatchCustomerListUpdate.
    std::unique_ptr<ZtEF_Result> GetCustomerList2(TMukellefType AMukellefType, const QDate& aStartDate, const QDate& aEndDate);

    std::unique_ptr<soap::Client> HttpRioUser;
    std::unique_ptr<soap::Client> HttpRioAuth;
    std::unique_ptr<AutServis_SUPER::IAuthServicePortType> FService;
    std::unique_ptr<GibUserListServis_SUPER::IGibUserListServicePortType> FServiceUser;
    // The last request and answer of either client, secrets masked.
    QString FRioRequest, FRioResponse;
    QString UserName, Password, TCVKN;
    QString Ticket;

private:
    GibUserListServis_SUPER::IGibUserListServicePortType& userService();
    bool FActive = false;
};
