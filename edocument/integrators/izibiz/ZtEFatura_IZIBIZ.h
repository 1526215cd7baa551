#pragma once
// The IZIBIZ adapter of the integrator interface: the e-invoice service
// for sending, states and incoming invoices; the login component for the
// session and the registered users; the e-archive sender for e-archive
// invoices. Every answer passes the session rule: an expired session logs
// in again and repeats the operation once.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/izibiz/EFaturaServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/IzibizOrtak.h"

#include <memory>

class TZtAuth_IZIBIZ;
class TZtEArsiv_IZIBIZ;

class TZtEFatura_IZIBIZ : public TZtEFaturaAdapter {
public:
    explicit TZtEFatura_IZIBIZ(QObject* AOwner = nullptr);
    ~TZtEFatura_IZIBIZ() override;

    bool GetActive() override { return FActive; }
    bool Connect(bool aShowError) override;
    void DisConnect() override;
    bool CheckCustomer(const QString& aTaxID, std::unique_ptr<ZtEF_EInvoiceCustomerList>& aResult) override;
    bool CheckCustomerB(const QString& aTaxID) override;
    std::unique_ptr<ZtEF_EInvoiceCustomerList> GetCustomerList(const QDate& aDate) override;
    std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> GetCustomerList2(const QDate& aStartDate, const QDate& aEndDate) override;
    std::unique_ptr<ZtEF_EnvelopeState> SendInvoice(ZtEF_SenderType& AZtEF_Sender) override;
    std::unique_ptr<ZtEF_EArchiveState> SendEArchive(ZtEF_SenderType& AZtEF_Sender) override;
    std::unique_ptr<ZtEF_InvoiceState> CheckInvoiceState(const QString& aGUID) override;
    std::unique_ptr<ZtEF_EArchiveInvoiceState> CheckEArchiveState(const QString& aGUID) override;
    bool CheckUserInfo() override;
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoice() override;
    int GetAvaliableInvoiceCount() override;
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoice(bool aEArchive, const QString& aGUID) override;
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName, bool aEArchive,
                                                    TIslemYonu AFaturaYonu) override;
    void GetInvoiceXML(const QString& aGUID, const QString& aXMLName) override;
    void GetInvoiceUBL(const QString& aGUID, const QString& aXMLName) override;
    bool AcceptInvoice(const QString& aGUID) override;
    bool RejectInvoice(const QString& aGUID, const QString& aDescription) override;
    void InvoiceToArchive(const QString& aGUID) override;
    void BindTo(TZtEFatura& Owner) override;

    // Not provided by this integrator: null.
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoiceByDate(const QDateTime& aDate1, const QDateTime& aDate2);
    std::unique_ptr<ZtEF_InvoiceState> CheckInvoiceStateWithReconciliationID(const QString& ReconciliationId);

    QString UserName, Password;
    QString Ticket;
    TZtEFatura* ZtEFatura = nullptr;
    QString FRioRequest, FRioResponse;

    TZtAuth_IZIBIZ& Auth() { return *ZtAuth_IZIBIZ; }
    TZtEArsiv_IZIBIZ& Arsiv() { return *ZtEArsiv_IZIBIZ; }

private:
    std::unique_ptr<izibiz::efatura::REQUEST_HEADERType> CreateRequestHeader() const;
    std::unique_ptr<ZtEF_InvoiceInfo> DownloadInvoiceDocument(const QString& aGUID, const QString& aFileName, const QString& aType,
                                                              TIslemYonu AYon, int Attempt = 0);
    std::unique_ptr<ZtEF_EnvelopeState> SendTry(ZtEF_SenderType& S, int Attempt);
    std::unique_ptr<ZtEF_InvoiceState> StateTry(const QString& aGUID, int Attempt);
    bool RespondTry(const QString& aGUID, bool Accept, const QString& aDescription, int Attempt);
    std::unique_ptr<ZtEF_InvoicePack> WaitingTry(int Attempt);
    std::unique_ptr<izibiz::efatura::INVOICE> FetchOne(const QString& aGUID, int Attempt);
    bool MarkRead(const QString& aGUID, int Attempt);
    izibiz::efatura::EFaturaOIBPort& Service();
    izibiz::TDisEvent OwnDisConnect();
    izibiz::TConEvent OwnConnect();

    bool FActive = false;
    std::unique_ptr<soap::Client> HttpRio1;
    std::unique_ptr<izibiz::efatura::EFaturaOIBPort> FService;
    std::unique_ptr<izibiz::efatura::LoginResponse> FLgnResp;
    TZtAuth_IZIBIZ* ZtAuth_IZIBIZ = nullptr;
    TZtEArsiv_IZIBIZ* ZtEArsiv_IZIBIZ = nullptr;
};

// Registers the five IZIBIZ service modules (once; the program does it at start).
void IzibizServisleriniKaydet();

// The SOAP text with every DESCRIPTION element out of any default namespace.
void FixDescriptionNamespace(QByteArray& Request);
