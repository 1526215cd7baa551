/*
 * Declares the adapter through which the program uses the DTP service for e-invoices and e-archive
 * invoices. Credentials are set first, Connect turns them into a ticket, and the calls that follow
 * work while FActive is true. Result objects are handed over as unique_ptr, so the caller owns
 * them.
 */
#pragma once
// The DTP integrator's adapter: logs in with the corporate code, user name
// and password, keeps the ticket and sends it with every call; no automatic
// new login (DisConnect and Connect renew it).
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/dtp/EFaturaServis_DTP.h"

#include <QStringList>
#include <memory>

class TZtEFatura_DTP : public TZtEFaturaAdapter {
public:
    explicit TZtEFatura_DTP(QObject* owner = nullptr);
    ~TZtEFatura_DTP() override;

    // Same answer as GetActive, but usable on a const object.
    bool Active() const { return FActive; }
    QString CorpCode() const { return FCorpCode; }
    // Changing a credential does not touch an open session; the new value is used by the next
    // login. The corporate code is also sent with the calls that list or send invoices.
    void SetCorpCode(const QString& v) { FCorpCode = v; }
    QString UserName() const { return FUserName; }
    void SetUserName(const QString& v) { FUserName = v; }
    QString Password() const { return FPassword; }
    void SetPassword(const QString& v) { FPassword = v; }

    bool GetActive() override;
    bool Connect(bool aShowError) override;
    void DisConnect() override;
    bool CheckCustomer(const QString& aTaxID, std::unique_ptr<ZtEF_EInvoiceCustomerList>& aResult) override;
    bool CheckCustomerB(const QString& aTaxID) override;
    std::unique_ptr<ZtEF_EInvoiceCustomerList> GetCustomerList(const QDate& aDate) override;
    std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> GetCustomerList2(const QDate& aStartDate, const QDate& aEndDate) override;
    std::unique_ptr<ZtEF_EnvelopeState> SendInvoice(ZtEF_SenderType& AZtEF_Sender) override;
    std::unique_ptr<ZtEF_EArchiveState> SendEArchive(ZtEF_SenderType& AZtEF_Sender) override;
    std::unique_ptr<ZtEF_InvoiceState> CheckInvoiceState(const QString& aGUID) override;
    // Not an override, so it is reachable only through this class and not through the base
    // adapter.
    std::unique_ptr<ZtEF_InvoiceState> CheckInvoiceStateWithReconciliationID(const QString& ReconciliationId);
    std::unique_ptr<ZtEF_EArchiveInvoiceState> CheckEArchiveState(const QString& aGUID) override;
    bool CheckUserInfo() override;
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoice() override;
    // The period of the two dates when both are valid and in order, else
    // the two calendar months up to now.
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoiceByDate(const QDateTime& aDate1, const QDateTime& aDate2);
    int GetAvaliableInvoiceCount() override;
    // The implementation ignores aEArchive and makes the same request for both values.
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoice(bool aEArchive, const QString& aGUID) override;
    // Returns null when the file already exists; AFaturaYonu is not used.
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName, bool aEArchive,
                                                    TIslemYonu AFaturaYonu) override;
    void GetInvoiceXML(const QString& aGUID, const QString& aXMLName) override;
    void GetInvoiceUBL(const QString& aGUID, const QString& aXMLName) override;
    bool AcceptInvoice(const QString& aGUID) override;
    bool RejectInvoice(const QString& aGUID, const QString& aDescription) override;
    void InvoiceToArchive(const QString& aGUID) override;

    // The SOAP client (tests read its time-outs).
    soap::Client& Rio() const { return *HttpRio1; }

private:
    // Returns the open service or throws.
    EFaturaServis_DTP::IntegrationServiceSoap& Service();
    void SaveRioRequest(QByteArray& Request);
    void SaveRioResponse(QByteArray& Response);

    // True only between a login that gave a ticket and DisConnect.
    bool FActive = false;
    // Works through HttpRio1 and must be released before it; the destructor sees to that.
    std::unique_ptr<EFaturaServis_DTP::IntegrationServiceSoap> FService;
    // Empty after a login the service refused.
    QString Ticket;
    QString FCorpCode, FUserName, FPassword;
    std::unique_ptr<soap::Client> HttpRio1;
    // Lines of the latest messages, held here unmasked; the saved copies are masked.
    QStringList FRioRequest, FRioResponse;
};
