/*
 * Answers the integrator adapter interface from one scenario owned by the test. The scenario holds
 * both the prepared replies and the log of requests, and it is kept by reference, so it must
 * outlive the installer and the adapters. The installer hands a new adapter to each component it
 * serves, yet they all write to the same scenario, so requests made through several components
 * land in one list in call order. A call with a prepared answer first logs itself, then raises if
 * the scenario says so, and only then builds its reply.
 */
#pragma once
// A stand-in integrator adapter: records what it is asked and answers from
// a scenario (states of a send, a state query, a PDF, an error answer, a
// raised error or a hang-up). Sends hand their result to the component's
// ProcessEvents before returning, as the real adapters do.
#include "edocument/integrators/common/ZtEFaturaU.h"

#include <QFile>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace ebelgetest {

// One entry of a send's Invoices list, built by durumlar(). A UUID left null takes the GUID of the
// sent document; an empty text that is not null stays as it is.
struct StandInDurum {
    QString UUID, No;
    int Kod = 1300;
    QString Aciklama = QStringLiteral("Başarıyla tamamlandı");
    bool Hatali = false;  // the item's ServiceResult is Error (ErrorCode = Kod)
};

// Istekler, Aktif and PDFYonu are written by the adapter, the other fields are only read by it.
// Nothing is reset between calls, so a test that reuses a scenario clears the log itself.
struct StandInSenaryo {
    QStringList Istekler;  // "Connect", "SendInvoice:<GUID>|<PostBox>" ...
    // False makes Connect return false without raising; Kapanir is the case that raises.
    bool Baglanir = true;
    // Shared by the adapters on the scenario: a login through one shows as active in the next
    // until DisConnect.
    bool Aktif = false;
    bool KullaniciTam = true;
    // the answer of a send: its result and states
    TProcessState Sonuc = TProcessState::Successful;
    // Sonuc and this text also go into the customer check, the list update, the state queries and
    // the PDF answer, so setting Error here changes those too.
    QString SonucAciklama;
    // Empty gives a send answer without invoices. The first entry's No is also the InvoiceId of
    // the PDF answer.
    std::vector<StandInDurum> Durumlar;
    bool SonucYok = false;  // the send answers nothing
    QString Hata;           // not empty: every call after Connect raises it
    bool Kapanir = false;   // the peer hangs up: the calls raise
    // the state query's answer
    bool DurumYok = false;
    int SorguKodu = 1300;
    QString SorguAciklama;
    // the PDF written by GetInvoicePDF (nothing written when empty)
    QByteArray PDF;
    // the direction the last PDF was asked for
    TIslemYonu PDFYonu = TIslemYonu::IyGiden;
    // the customer check and the user-list update
    bool Kayitli = true;
    QString MukellefUnvani = QStringLiteral("Alıcı");
    // Only 1 is tested for: that entry goes to DeletedList, any other number to InsertedList.
    std::vector<std::pair<QString, int>> Degisenler;  // tax number, 2 new / 1 deleted
};

class EntegratorStandIn : public TZtEFaturaAdapter {
public:
    explicit EntegratorStandIn(StandInSenaryo& s) : s_(s) {}

    bool GetActive() override { return s_.Aktif; }
    // Logs by itself instead of through ask(), so Hata does not stop the login: such a scenario
    // connects and fails at its first request. A hang-up is still logged before it raises.
    bool Connect(bool) override {
        s_.Istekler << QStringLiteral("Connect");
        if (s_.Kapanir) throw std::runtime_error("Sunucu bağlantıyı kapattı.");
        s_.Aktif = s_.Baglanir;
        return s_.Aktif;
    }
    void DisConnect() override { s_.Aktif = false; }
    // aResult is filled even when the number is unknown. With Kayitli false and Sonuc Successful
    // the caller gets false and an empty list, which reads as "not registered" and not as a failed
    // query.
    bool CheckCustomer(const QString& aTaxID, std::unique_ptr<ZtEF_EInvoiceCustomerList>& aResult) override {
        ask(QStringLiteral("CheckCustomer:") + aTaxID);
        aResult = std::make_unique<ZtEF_EInvoiceCustomerList>();
        aResult->ServiceResult = s_.Sonuc;
        aResult->ServiceResultDescription = s_.SonucAciklama;
        if (s_.Kayitli) {
            auto c = std::make_unique<ZtEF_EInvoiceCustomer>();
            c->TaxIdOrPersonalId = aTaxID;
            c->Name_ = s_.MukellefUnvani;
            c->Alias = QStringLiteral("urn:mail:defaultpk@alici.example");
            c->IsExist = true;
            aResult->CustomerInfoList.push_back(std::move(c));
        }
        return s_.Kayitli;
    }
    bool CheckCustomerB(const QString& aTaxID) override {
        ask(QStringLiteral("CheckCustomerB:") + aTaxID);
        return s_.Kayitli;
    }
    std::unique_ptr<ZtEF_EInvoiceCustomerList> GetCustomerList(const QDate&) override { return nullptr; }
    std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> GetCustomerList2(const QDate& a, const QDate& b) override {
        ask(QStringLiteral("GetCustomerList2:%1-%2").arg(a.toString(Qt::ISODate), b.toString(Qt::ISODate)));
        auto r = std::make_unique<ZtEF_EInvoiceCustomerListUpdate>();
        r->ServiceResult = s_.Sonuc;
        r->ServiceResultDescription = s_.SonucAciklama;
        for (const auto& [vkn, silindi] : s_.Degisenler) {
            auto c = std::make_unique<ZtEF_EInvoiceCustomer>();
            c->TaxIdOrPersonalId = vkn;
            c->Name_ = s_.MukellefUnvani;
            c->Alias = QStringLiteral("urn:mail:defaultpk@") + vkn;
            // Each change is dated 09:00 on the first day asked for, so it falls inside the
            // queried range.
            c->AliasCreateDate = QDateTime(a, QTime(9, 0));
            (silindi == 1 ? r->DeletedList : r->InsertedList).push_back(std::move(c));
        }
        return r;
    }
    std::unique_ptr<ZtEF_EnvelopeState> SendInvoice(ZtEF_SenderType& g) override {
        ask(QStringLiteral("SendInvoice:%1|%2").arg(g.GUID, g.PostBox));
        // Taken before the SonucYok test, so the sent text can be checked even when no answer
        // comes back. If ask() raises, the text of the previous send stays.
        Gonderilen = g.UBLXML();
        if (s_.SonucYok) return nullptr;
        auto r = std::make_unique<ZtEF_EnvelopeState>();
        r->ServiceResult = s_.Sonuc;
        r->ServiceResultDescription = s_.SonucAciklama;
        durumlar(r->Invoices, g.GUID);
        // The event runs while r still owns the state, and the same object is then returned. With
        // SonucYok set, neither the event nor an answer reaches the component.
        ProcessEvents(ET_SendInvoice, r->ServiceResult, r.get());
        return r;
    }
    std::unique_ptr<ZtEF_EArchiveState> SendEArchive(ZtEF_SenderType& g) override {
        ask(QStringLiteral("SendEArchive:%1|%2").arg(g.GUID, g.PostBox));
        Gonderilen = g.UBLXML();
        if (s_.SonucYok) return nullptr;
        auto r = std::make_unique<ZtEF_EArchiveState>();
        r->ServiceResult = s_.Sonuc;
        r->ServiceResultDescription = s_.SonucAciklama;
        durumlar(r->Invoices, g.GUID);
        ProcessEvents(ET_SendEArchive, r->ServiceResult, r.get());
        return r;
    }
    // Depends on DurumYok, not SonucYok, so a scenario can answer the send and then stay silent on
    // the query.
    std::unique_ptr<ZtEF_InvoiceState> CheckInvoiceState(const QString& aGUID) override {
        ask(QStringLiteral("CheckInvoiceState:") + aGUID);
        if (s_.DurumYok) return nullptr;
        auto r = std::make_unique<ZtEF_InvoiceState>();
        r->ServiceResult = s_.Sonuc;
        r->ServiceResultDescription = s_.SonucAciklama;
        // One number fills both codes: a successful query with the default carries 1300 as
        // StatusCode and as ErrorCode.
        r->StatusCode = r->ErrorCode = s_.SorguKodu;
        r->StatusDescription = s_.SorguAciklama;
        r->UUID = aGUID;
        return r;
    }
    std::unique_ptr<ZtEF_EArchiveInvoiceState> CheckEArchiveState(const QString& aGUID) override {
        ask(QStringLiteral("CheckEArchiveState:") + aGUID);
        if (s_.DurumYok) return nullptr;
        auto r = std::make_unique<ZtEF_EArchiveInvoiceState>();
        r->ServiceResult = s_.Sonuc;
        r->ServiceResultDescription = s_.SonucAciklama;
        r->InvoiceStatusCode = r->ErrorCode = s_.SorguKodu;
        r->InvoiceStatusDescription = s_.SorguAciklama;
        r->UUID = aGUID;
        return r;
    }
    bool CheckUserInfo() override { return s_.KullaniciTam; }
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoice() override { return nullptr; }
    int GetAvaliableInvoiceCount() override { return 0; }
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoice(bool, const QString&) override { return nullptr; }
    // Returns null only when PDF is empty and DurumYok is set. With bytes in PDF it answers
    // whatever DurumYok says; with neither, it answers but writes no file.
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName, bool aEArchive,
                                                    TIslemYonu Yon) override {
        ask(QStringLiteral("GetInvoicePDF:%1|%2").arg(aGUID).arg(aEArchive ? 1 : 0));
        s_.PDFYonu = Yon;
        if (s_.PDF.isEmpty() && s_.DurumYok) return nullptr;
        if (!s_.PDF.isEmpty()) {
            // The inner block closes the file, so its bytes are written out before the caller gets
            // the answer.
            QFile f(aPDFFileName);
            if (f.open(QIODevice::WriteOnly)) f.write(s_.PDF);
        }
        auto r = std::make_unique<ZtEF_InvoiceInfo>();
        r->ServiceResult = s_.Sonuc;
        r->ServiceResultDescription = s_.SonucAciklama;
        r->StatusCode = r->ErrorCode = s_.SorguKodu;
        r->StatusDescription = s_.SorguAciklama;
        r->UUID = aGUID;
        if (!s_.Durumlar.empty()) r->InvoiceId = s_.Durumlar.front().No;
        return r;
    }
    void GetInvoiceXML(const QString&, const QString&) override {}
    void GetInvoiceUBL(const QString&, const QString&) override {}
    bool AcceptInvoice(const QString&) override { return false; }
    bool RejectInvoice(const QString&, const QString&) override { return false; }
    void InvoiceToArchive(const QString&) override {}

    // Kept per adapter, unlike the scenario: a new component starts with an empty text.
    QString Gonderilen;  // the UBL text of the last send

private:
    // The order matters: the request is logged before anything raises, so a failed call still
    // shows in Istekler. Kapanir wins when Hata is set as well.
    void ask(const QString& istek) {
        s_.Istekler << istek;
        if (s_.Kapanir) throw std::runtime_error("Sunucu bağlantıyı kapattı.");
        if (!s_.Hata.isEmpty()) throw std::runtime_error(s_.Hata.toStdString());
    }
    void durumlar(std::vector<std::unique_ptr<ZtEF_InvoiceState>>& v, const QString& guid) {
        for (const StandInDurum& d : s_.Durumlar) {
            auto i = std::make_unique<ZtEF_InvoiceState>();
            i->UUID = d.UUID.isNull() ? guid : d.UUID;
            i->InvoiceId = d.No;
            // The flag picks which pair of fields is filled. Kod 1300 without Hatali becomes
            // StatusCode 1300 with a StatusDescription; Kod 1100 with Hatali becomes ErrorCode
            // 1100 with a ServiceResultDescription, and the other pair keeps its defaults.
            i->ServiceResult = d.Hatali ? TProcessState::Error : TProcessState::Successful;
            (d.Hatali ? i->ErrorCode : i->StatusCode) = d.Kod;
            (d.Hatali ? i->ServiceResultDescription : i->StatusDescription) = d.Aciklama;
            v.push_back(std::move(i));
        }
    }
    StandInSenaryo& s_;
};

// Every component made while it lives gets a stand-in on the scenario; the
// types in Eksik get none (an integrator without an adapter).
struct StandInKur {
    // The maker runs long after this constructor returns, so Eksik is captured by copy, while s
    // refers to the caller's scenario.
    explicit StandInKur(StandInSenaryo& s, std::vector<TEF_IntegratorType> Eksik = {}) {
        TZtEFatura::SetAdapterMakerForTests([&s, Eksik](TEF_IntegratorType t, TZtEFatura&) -> TZtEFaturaAdapter* {
            for (TEF_IntegratorType e : Eksik)
                if (e == t) return nullptr;
            return new EntegratorStandIn(s);
        });
    }
    // Clears the maker for the whole program and does not bring back an earlier one, so two of
    // these must not overlap.
    ~StandInKur() { TZtEFatura::SetAdapterMakerForTests({}); }
};

} // namespace ebelgetest
