#pragma once
// The IZIBIZ login and registered-user component: logs in through the
// authentication service for the session id every other IZIBIZ request
// carries, asks whether a tax id is a registered user, and downloads the
// registered-user changes. The owner hands it a fresh header before each
// operation; every request gets a copy of it.
#include "edocument/integrators/izibiz/AutServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/IzibizOrtak.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>

class TZtAuth_IZIBIZ : public QObject {
public:
    explicit TZtAuth_IZIBIZ(QObject* AOwner = nullptr);
    ~TZtAuth_IZIBIZ() override;

    bool Connect(bool aShowError);
    void DisConnect();
    bool Active() const { return FActive; }
    const izibiz::auth::LoginResponse2* LgnResp() const { return FLgnResp.get(); }

    static QString GetMukellefTypeToStr(izibiz::TMukellefType AMukellefType);
    // aResult: a new ZtEF_EInvoiceCustomerList (mtFatura) or
    // ZtEI_EDespatchCustomerList (mtIrsaliye); true with at least one alias.
    bool CheckCustomer(izibiz::TMukellefType AMukellefType, const QString& aTaxID, std::unique_ptr<ZtEF_Result>& aResult);
    // A new ZtEF_EInvoiceCustomerListUpdate or ZtEI_EDespatchCustomerListUpdate;
    // aEndDate is not used.
    std::unique_ptr<ZtEF_Result> GetCustomerList2(izibiz::TMukellefType AMukellefType, const QDateTime& aStartDate,
                                                  const QDateTime& aEndDate);

    // The header of the next request (owned; each request gets a copy).
    std::unique_ptr<izibiz::efatura::REQUEST_HEADERType> REQUEST_HEADER;
    QString UserName, Password;
    QString Ticket;
    // The last request and answer, masked as in their copies.
    QString FRioRequest, FRioResponse;

    soap::Client& Rio() { return *HttpRio1; }

private:
    bool CheckCustomerTry(izibiz::TMukellefType T, const QString& aTaxID, std::unique_ptr<ZtEF_Result>& aResult, int Attempt);
    std::unique_ptr<ZtEF_Result> GetCustomerList2Try(izibiz::TMukellefType T, const QDateTime& aStartDate, int Attempt);
    std::unique_ptr<izibiz::efatura::REQUEST_HEADERType> HeaderCopy() const;
    izibiz::auth::AuthenticationServicePort& Service();
    izibiz::TDisEvent OwnDisConnect();
    izibiz::TConEvent OwnConnect();

    std::unique_ptr<soap::Client> HttpRio1;
    std::unique_ptr<izibiz::auth::AuthenticationServicePort> FService;
    bool FActive = false;
    std::unique_ptr<izibiz::auth::LoginRequest2> FLgnRqst;
    std::unique_ptr<izibiz::auth::LoginResponse2> FLgnResp;
};

namespace izibiz {

// Reads a registered-user file element by element (never whole) into a
// new update object of the kind; raises soap::Error for a file that does
// not read as XML.
std::unique_ptr<ZtEF_Result> ReadGibUsersFile(const QString& FileName, TMukellefType Kind);

} // namespace izibiz
