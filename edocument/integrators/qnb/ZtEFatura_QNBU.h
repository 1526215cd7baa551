/*
 * Declares the adapter through which the program uses the QNB connector, with two plain structs
 * for the states read from its answers. The adapter owns the client, the credentials and the
 * sender's data. Set the credentials and the sender, then call Connect; the service methods work
 * until DisConnect.
 */
#pragma once
// The QNB integrator's adapter over the connector client: sends, states,
// incoming invoices read from their UBL documents, answers as application
// responses. Each working file lies in a fresh folder of the user's
// temporary folder, removed after the call.
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/qnb/EFaturaServis_QNB.h"

#include <memory>

namespace qnb {

// The state of an outgoing document as raw text, each member named after its answer element. Empty
// means the element was absent or blank.
struct TBelgeDurum {
    QString alimTarihi, belgeNo, durum, ettn, gonderimCevabiDetayi, gonderimCevabiKodu, gonderimDurumu, gonderimTarihi,
        olusturulmaTarihi, yanitDetayi, yanitDurumu, aciklama;
};
// The answer state of an incoming invoice, also kept as raw text.
struct TFaturaDurum {
    QString yanitDetayi, yanitDurumu, yanitGonderimCevabiKodu, yanitGonderimDurumu;
};

} // namespace qnb

// Meant for use from one thread: the polling flag is a plain bool that stops nested calls from the
// event loop, not calls from other threads.
class TZtEFatura_QNB : public TZtEFaturaAdapter {
public:
    explicit TZtEFatura_QNB(QObject* owner = nullptr);
    ~TZtEFatura_QNB() override;

    bool Active() const { return FActive; }
    QString UserName() const { return FUserName; }
    // Credentials are handed to the client at login, so a change does not affect an open session.
    void SetUserName(const QString& v) { FUserName = v; }
    QString Password() const { return FPassword; }
    void SetPassword(const QString& v) { FPassword = v; }
    void AssingGonderici(const TParty& AParty);

    // The send's state poll: the pause between queries and their bound.
    int PollPauseMs = 2000;
    // Includes the query made right after sending; with 1 or less there is no pause and no second
    // query.
    int PollLimit = 15;

    bool GetActive() override;
    bool Connect(bool aShowError) override;
    void DisConnect() override;
    // Replaces whatever aResult held with a new list.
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
    // This and the next method are not overrides, so they are called through this class.
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoiceByDate(const QDateTime& aDate1, const QDateTime& aDate2);
    std::unique_ptr<ZtEF_InvoiceState> CheckInvoiceStateWithReconciliationID(const QString& ReconciliationId);

    // The adapter keeps ownership. Null after DisConnect until the next Connect.
    qnb::TQNBService* Service() const { return FService.get(); }

private:
    qnb::TQNBService& Client();
    void QueryOutgoingState(const QString& AOid, const QString& AETTN, qnb::TBelgeDurum& AState);
    void QueryIncomingAnswerState(const QString& AETTN, qnb::TFaturaDurum& AState);
    // Appends to Pack without clearing it.
    void CollectIncomingInvoices(const xml::Document& Answer, ZtEF_InvoicePack& Pack);
    bool SendAnswerDocument(const QString& AETTN, bool AAccept, const QString& ANote);
    void Wait(int Ms);

    std::unique_ptr<qnb::TQNBService> FService;
    bool FActive = false;
    QString FUserName, FPassword;
    // The own company: sender of invoices and of answers to them.
    TParty Gonderici;
    // True while Wait runs, between two state queries of a send.
    bool FPolling = false;
};
