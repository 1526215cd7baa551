/*
 * Puts the SUPER e-invoice service behind the shared adapter interface, so calling code works with
 * TZtEFaturaAdapter and its result types. The credentials are stored first and Connect takes no
 * others, only the wish to show errors. The connection flag and credentials are private, while the
 * SOAP client, the service port, the traffic texts and the last answer are public members that
 * other code can reach. Login and e-archive work are held as separate components behind raw
 * pointers.
 */
#pragma once
// The SUPER adapter: the integrator interface over the SUPER e-invoice
// service, with its login component and its e-archive sender.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/super/EFaturaServis_SUPER.h"
#include "edocument/integrators/super/ZtAuth_SUPERU.h"
#include "edocument/integrators/super/ZtEArsiv_SUPERU.h"
#include "platform/xml/Dom.h"

#include <QString>
#include <memory>

class TZtEFatura_SUPER : public TZtEFaturaAdapter {
public:
    explicit TZtEFatura_SUPER(QObject* AOwner = nullptr);
    ~TZtEFatura_SUPER() override;

    bool Active() const { return FActive; }
    QString UserName() const { return FUserName; }
    // Only stores the name: a session that is already open stays open and FActive keeps its value.
    // SetPassword works the same way.
    void SetUserName(const QString& v) { FUserName = v; }
    QString Password() const { return FPassword; }
    void SetPassword(const QString& v) { FPassword = v; }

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
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoiceByDate(const QDateTime& aDate1, const QDateTime& aDate2);
    void BindTo(TZtEFatura& Owner) override;

    QString Ticket;
    // Declared before FService, so it is destroyed after it: members go in reverse order, and the
    // port is released while its client still exists.
    std::unique_ptr<soap::Client> HttpRio1;
    QString FRioRequest, FRioResponse;
    std::unique_ptr<EFaturaServis_SUPER::IEInvoiceServicePortType> FService;
    // The last answer as the after-receive hook rewrote it.
    xml::Document XMLDoc;
    QString TCVKN;
    // Null until something assigns it, as is the pointer below; unlike the unique_ptr members,
    // neither frees its object when the adapter goes.
    TZtAuth_SUPER* ZtAuth_SUPER = nullptr;
    TZtEArsiv_SUPER* ZtEArsiv_SUPER = nullptr;
    // The owning e-document component, once bound.
    TZtEFatura* ZtEFatura = nullptr;

private:
    EFaturaServis_SUPER::IEInvoiceServicePortType& service();
    // The return type is deduced from the body, so a caller compiles only after the definition in
    // the same source file.
    template <class Call>
    auto withSession(Call&& c);
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoiceByUUID(const QString& aGUID, const QString& aFileName,
                                                       EFaturaServis_SUPER::DocumentOutputType AOutputType, bool AWithData,
                                                       TIslemYonu AYon, bool AMark);
    bool AnswerInvoice(const QString& aGUID, EFaturaServis_SUPER::AppResponseType AType, const QString& AMessage);

    // Active and GetActive both read this one flag; there is no public setter.
    bool FActive = false;
    QString FUserName, FPassword;
};
