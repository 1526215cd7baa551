#pragma once
// The EDM adapter: a session of the EDM e-invoice service behind the
// integrator interface. Every request carries a fresh header with the
// session id; a session the service no longer knows is renewed once inside
// the failing operation, which then runs again (at most one renewal in any
// 30 s); requests go out without the runtime's nil report dates, and copies
// of the last request and answer land in the temporary folder, masked.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "platform/soap/Fault.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>

namespace soap {
class Client;
}
namespace EFaturaServis_EDM {
struct REQUEST_HEADERType;
struct RequestFault;
struct LoginRequest2;
struct LoginResponse2;
class EFaturaEDMPort;
} // namespace EFaturaServis_EDM

class TZtEFatura_EDM : public TZtEFaturaAdapter {
    Q_OBJECT
    Q_PROPERTY(QString UserName MEMBER FUserName)
    Q_PROPERTY(QString Password MEMBER FPassword)
    Q_PROPERTY(bool Active READ GetActive)

public:
    explicit TZtEFatura_EDM(QObject* AOwner = nullptr);
    ~TZtEFatura_EDM() override;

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
    using TZtEFaturaAdapter::ProcessEvents;

    // Not provided by this integrator: null.
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoiceByDate(const QDate& aDate1, const QDate& aDate2);
    std::unique_ptr<ZtEF_InvoiceState> CheckInvoiceStateWithReconciliationID(const QString& ReconciliationId);

    void BindTo(TZtEFatura& Owner) override;

    QString UserName() const { return FUserName; }
    void SetUserName(const QString& v) { FUserName = v; }
    QString Password() const { return FPassword; }
    void SetPassword(const QString& v) { FPassword = v; }
    const QStringList& RioRequest() const { return FRioRequest; }
    const QStringList& RioResponse() const { return FRioResponse; }
    // The SOAP client (tests read its time-outs).
    soap::Client& Rio() const { return *HttpRio1; }

    // Milliseconds of a monotonic clock, as an unsigned 32-bit count (wraps).
    std::function<quint32()> TickCount;
    // The tick of the last renewal after a session fault; 0: none yet.
    quint32 LastSessionTimeOut = 0;

private:
    std::unique_ptr<EFaturaServis_EDM::REQUEST_HEADERType> CreateRequestHeader();
    // A session fault: renews the session (true) or raises.
    bool CheckSession(const soap::FaultOf<EFaturaServis_EDM::RequestFault>& Fault);
    // Runs one attempt of an operation under the session rule.
    template <class F>
    auto Run(F&& Attempt) -> decltype(Attempt());
    EFaturaServis_EDM::EFaturaEDMPort& Service();
    void RioBeforeExecute(QByteArray& Request);
    void RioAfterExecute(QByteArray& Response);
    template <class State>
    std::unique_ptr<State> Send(ZtEF_SenderType& Sender, bool EArchive);

    bool FActive = false;
    QString Ticket;
    QString FUserName, FPassword;
    std::unique_ptr<soap::Client> HttpRio1;
    QStringList FRioRequest, FRioResponse;
    std::unique_ptr<EFaturaServis_EDM::EFaturaEDMPort> FService;
    std::unique_ptr<EFaturaServis_EDM::LoginRequest2> FLgnRqst;
    std::unique_ptr<EFaturaServis_EDM::LoginResponse2> FLgnResp;
    TZtEFatura* ZtEFatura = nullptr;
};

// The request as it goes out: without the runtime's nil report-date
// elements, UTF-8 without a byte-order mark, CR LF after every line.
QByteArray CleanRequestStream(const QByteArray& Request);
// Writes the bytes beside the file and puts them in its place whole; raises
// std::runtime_error when the file cannot be written.
void WriteBytesToFile(const QByteArray& Bytes, const QString& FileName);
