#pragma once
// The older DTP e-invoice client: logs in with the company's web-service
// user of EFATURA_AYAR, keeps the forms-authentication ticket and offers one
// method per service operation it needs. The address is the whole text of
// "efatura_server.txt" beside the program (else the service's default);
// only https, or http on the loopback interface, is called. Every GUID is
// checked before anything is sent.
#include "edocument/integrators/dtp/EFaturaServis_DTP.h"

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class TZtAdConnection;
namespace soap { class Client; }

class TEFaturaDTP : public QObject {
public:
    // Reads the settings once; the connection is not owned.
    TEFaturaDTP(QObject* AOwner, TZtAdConnection& aConnection);
    ~TEFaturaDTP() override;
    TEFaturaDTP(const TEFaturaDTP&) = delete;
    TEFaturaDTP& operator=(const TEFaturaDTP&) = delete;

    // Logs in when not active; a failed login drops the ticket held. With
    // aShowError the failure is told. An unsafe address raises "Güvensiz
    // servis adresi: <adres>" before the credentials go anywhere.
    bool Connect(bool aShowError);
    // Releases the service; the ticket keeps its value.
    void DisConnect();
    bool Active() const { return FActive; }

    bool CheckCustomer(const QString& aTaxID, std::unique_ptr<EFaturaServis_DTP::EInvoiceCustomerListResult>& aResult);
    bool CheckCustomerB(const QString& aTaxID);
    std::unique_ptr<EFaturaServis_DTP::EInvoiceCustomerListResult> GetCustomerList(const QDate& aDate);
    std::unique_ptr<EFaturaServis_DTP::EInvoiceCustomerListUpdateResult> GetCustomerList2(const QDate& aStartDate,
                                                                                          const QDate& aEndDate);
    std::unique_ptr<EFaturaServis_DTP::EnvelopeStateResult> SendInvoice(const QByteArray& aByteValue,
                                                                        const QString& aTemplateCode,
                                                                        const QString& aMapCode, const QString& aPostBox);
    std::unique_ptr<EFaturaServis_DTP::EArchiveStateResult> SendEArchive(const QByteArray& aByteValue,
                                                                         const QString& aTemplateCode,
                                                                         const QString& aMapCode);
    std::unique_ptr<EFaturaServis_DTP::InvoiceStateResult> CheckInvoiceState(const QString& aGUID);
    std::unique_ptr<EFaturaServis_DTP::EArchiveInvoiceStateResult> CheckEArchiveState(const QString& aGUID);
    bool CheckUserInfo() const;
    std::unique_ptr<EFaturaServis_DTP::InvoicePackResult> GetAvaliableInvoice();
    int GetAvaliableInvoiceCount();
    std::unique_ptr<EFaturaServis_DTP::InvoiceInfoResult> GetInvoice(const QString& aGUID);
    // Nothing is asked when the file is there already.
    void GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName, bool aEArchive);
    void GetInvoiceXML(const QString& aGUID, const QString& aXMLName);
    bool AcceptInvoice(const QString& aGUID);
    bool RejectInvoice(const QString& aGUID, const QString& aDescription);
    // Marks an incoming invoice as processed.
    void InvoiceToArchive(const QString& aGUID);

    QString CorpCode, UserName, Password;
    // The postbox of the last tax number CheckCustomer found.
    QString LastPostBox;
    QString Ticket;

    // The last request and response as text, secrets masked.
    const QStringList& RioRequest() const { return FRioRequest; }
    const QStringList& RioResponse() const { return FRioResponse; }

private:
    void ReadUserInfo();
    void RioBeforeExecute(const QByteArray& Request);
    void RioAfterExecute(const QByteArray& Response);
    EFaturaServis_DTP::IntegrationServiceSoap& Service();

    TZtAdConnection& FConnection;
    bool FActive = false;
    std::unique_ptr<EFaturaServis_DTP::IntegrationServiceSoap> FService;
    std::unique_ptr<soap::Client> HttpRio1;
    QStringList FRioRequest, FRioResponse;
};

// The whole text of "efatura_server.txt" in the program folder, trimmed;
// empty when there is no such file.
QString GetEFaturaServerUrl();
