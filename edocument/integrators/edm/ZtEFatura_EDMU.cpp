/*
 * Drives the EDM e-invoice service over SOAP: login, lookup of registered users, sending, status
 * queries, and fetching and answering incoming invoices. A typical operation hands Run a lambda
 * that builds the request, calls the port from Service() and turns the answer into the
 * integrator's own types. When that call raises a RequestFault, CheckSession either logs in again,
 * after which the lambda runs anew, or raises an error to the caller. Ticket joins the two halves:
 * Connect stores the session id there and CreateRequestHeader reads it. The constructor hooks
 * RioBeforeExecute and RioAfterExecute into the client, so they see the traffic of these calls.
 */
#include "edocument/integrators/edm/ZtEFatura_EDMU.h"

#include "core/util/ZtStorage.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/edm/EFaturaServis_EDM.h"
#include "edocument/integrators/edm/ZtEFatura_EDMDonusum.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>
#include <chrono>
#include <stdexcept>

using namespace EFaturaServis_EDM;

namespace {

const char* kLoginFailed = "e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.";
const char* kEmptyContent = "Belge içeriği boş döndü.";
// Element names handed to SaveTempCopy with both the request and the answer copy. An element that
// newly carries a secret has to be added here as well.
const QStringList kSecrets = {QStringLiteral("SECRET_KEY"), QStringLiteral("PASSWORD"), QStringLiteral("SESSION_ID")};
constexpr quint32 kRenewWindowMs = 30000;

// The cast keeps the low 32 bits, so the count returns to 0 after 2^32 ms, about 49.7 days.
// Compare two ticks only by unsigned subtraction, as CheckSession does.
quint32 systemTicks() {
    using namespace std::chrono;
    return quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Builds an invoice with nothing but its UUID, which is how the status, mark, answer and archive
// requests name the invoice they mean.
std::unique_ptr<INVOICE> invoiceOf(const QString& uuid) {
    auto i = std::make_unique<INVOICE>();
    i->UUID = uuid;
    return i;
}

// The header values of a request for a second one of the same operation.
std::unique_ptr<REQUEST_HEADERType> copyHeader(const REQUEST_HEADERType& h) {
    // Fields are copied one by one, CLIENT_TXN_ID included, so both requests carry the same
    // transaction id. A field newly filled in CreateRequestHeader must be added here too, or the
    // copy goes out without it.
    auto c = std::make_unique<REQUEST_HEADERType>();
    c->SESSION_ID = h.SESSION_ID;
    c->CLIENT_TXN_ID = h.CLIENT_TXN_ID;
    c->ACTION_DATE = h.ACTION_DATE;
    c->REASON = h.REASON;
    c->APPLICATION_NAME = h.APPLICATION_NAME;
    c->HOSTNAME = h.HOSTNAME;
    c->CHANNEL_NAME = h.CHANNEL_NAME;
    c->COMPRESSED = h.COMPRESSED;
    return c;
}

// A missing return block counts as failure, just like a code other than 0.
bool succeeded(const REQUEST_RETURNType* r) { return r && r->RETURN_CODE == 0; }

// Missing content and empty content both come back as an empty array, so callers need only one
// isEmpty() test.
QByteArray contentOf(const INVOICE& inv) { return inv.CONTENT ? inv.CONTENT->Text : QByteArray(); }

} // namespace

QByteArray CleanRequestStream(const QByteArray& Request) {
    // the runtime's own forms of the report-date marks (it writes no xsi:type)
    static const QStringList marks = {
        QStringLiteral("<EARCHIVE_REPORT_SENDDATE xsi:nil=\"true\"/>"),
        QStringLiteral("<CANCEL_EARCHIVE_REPORT_SENDDATE xsi:nil=\"true\"/>"),
        QStringLiteral("<earchive_report_senddate xsi:nil=\"true\"/>"),
        QStringLiteral("<cancel_earchive_report_senddate xsi:nil=\"true\"/>"),
    };
    // Works on a copy, so the caller's bytes stay untouched if the replacement throws.
    QByteArray out = Request;
    // Search texts and replacements are parallel lists; the second holds one empty string for each
    // mark, which removes the mark. A mark added above needs no change here, as the size follows.
    ReplaceInUtf8Stream(out, marks, QStringList(marks.size(), QString()));
    return out;
}

void WriteBytesToFile(const QByteArray& Bytes, const QString& FileName) {
    QSaveFile f(FileName);
    // The steps short-circuit: after a failed open or a short write, commit() is not reached and
    // QSaveFile discards its temporary file. A file that already stood under that name then keeps
    // its old content.
    if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Dosya yazılamadı: %1").arg(FileName).toStdString());
}

// Sets up the client and its hooks but sends nothing; the login waits for Connect or for the first
// call of Service(). TickCount starts with the steady clock and can be replaced by another source.
TZtEFatura_EDM::TZtEFatura_EDM(QObject* AOwner) : TZtEFaturaAdapter(AOwner), TickCount(systemTicks) {
    Register();
    HttpRio1 = NewHTTPRIO(QStringLiteral("EFaturaEDMPort"));
    // Both hooks capture this. That holds because the client belongs to this object through
    // HttpRio1.
    HttpRio1->beforeExecute = [this](const QString&, QByteArray& r) { RioBeforeExecute(r); };
    HttpRio1->afterExecute = [this](const QString&, QByteArray& r) { RioAfterExecute(r); };
    FLgnRqst = std::make_unique<LoginRequest2>();
}

// Inside a destructor the call resolves to this class's own DisConnect. It releases the port while
// HttpRio1, whose raw pointer the port was given, still exists.
TZtEFatura_EDM::~TZtEFatura_EDM() { DisConnect(); }

void TZtEFatura_EDM::BindTo(TZtEFatura& Owner) {
    TZtEFaturaAdapter::BindTo(Owner);
    // A plain pointer without ownership: the owner has to stay alive for as long as this adapter
    // builds request headers from it.
    ZtEFatura = &Owner;
}

// Reads Ticket at the moment of the call, so the session id must be in place before the header is
// built. For the same reason a repeated attempt needs a new header: the old one would still carry
// the expired id.
std::unique_ptr<REQUEST_HEADERType> TZtEFatura_EDM::CreateRequestHeader() {
    auto h = std::make_unique<REQUEST_HEADERType>();
    try {
        // Without a session, as in the first login, the id goes out as "0" and not as an empty
        // text.
        h->SESSION_ID = Ticket.trimmed().isEmpty() ? QStringLiteral("0") : Ticket;
        // Each call makes a new transaction id, in braces and upper case, such as
        // {67C8770B-44F1-410A-AB9A-F9B5446F13EE}.
        h->CLIENT_TXN_ID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        // Before BindTo there is no owner, so the application, company and host fields come from a
        // default-constructed record.
        const TZtOtherInformations info = ZtEFatura ? ZtEFatura->OtherInformations : TZtOtherInformations();
        h->APPLICATION_NAME = info.ApplicationName_Version;
        h->CHANNEL_NAME = info.CompanyName;
        h->HOSTNAME = info.ServerName_IPAdress;
        h->ACTION_DATE = QDateTime::currentDateTime();
        h->REASON = QStringLiteral("GENEL");
        h->COMPRESSED = QStringLiteral("N");
    } catch (...) {
        // the header goes out as far as it was filled
    }
    return h;
}

// Does nothing when already active. Otherwise it creates the port and logs in; login errors are
// swallowed, and the result is read from Ticket afterwards. With aShowError the failure is raised,
// without it the caller gets false. An address refused by soap::isSafeAddress is the exception:
// that error leaves the method whatever aShowError says.
bool TZtEFatura_EDM::Connect(bool aShowError) {
    if (!FActive) {
        // The port receives a raw pointer to the client. HttpRio1 is declared before FService, so
        // the port is also destroyed first.
        FService = GetEFaturaEDMPort(true, GetIntegratorServerUrl(IT_EDM, ST_EFatura).trimmed(), HttpRio1.get());
        // the message namespace ships empty: without it no request reads
        RequiredNamespace(QStringLiteral("EDM.Mesaj"));
        ApplyNamespaceSettings(*HttpRio1, IT_EDM);
        try {
            // Credentials are copied at login, so a user name or password changed during an active
            // session takes effect only with the next login.
            FLgnRqst->USER_NAME = FUserName;
            FLgnRqst->PASSWORD = FPassword;
            FLgnRqst->SECRET_KEY = PlainStoredValue(EntegratorAyari(IT_EDM, QStringLiteral("UygulamaAnahtari")));
            FLgnRqst->REQUEST_HEADER = CreateRequestHeader();
            SetRioTimeouts(true, *HttpRio1, 2);
            auto answer = FService->Login(*FLgnRqst);
            if (answer) FLgnResp = std::move(answer);
            SetRioTimeouts(false, *HttpRio1, 2);
        } catch (const soap::Error&) {
            // an address the service description names that is not safe is no login failure
            if (!HttpRio1->url().isEmpty() && !soap::isSafeAddress(HttpRio1->url())) throw;
        } catch (...) {
        }
        if (FLgnResp && !FLgnResp->SESSION_ID.value_or(QString()).isEmpty()) Ticket = *FLgnResp->SESSION_ID;
        FActive = !Ticket.isEmpty();
    }
    if (!FActive && aShowError) throw soap::Error(QString::fromUtf8(kLoginFailed));
    return FActive;
}

// Acts locally and sends no logout to the service. With the flag cleared, the next Connect builds
// a new port and logs in again.
void TZtEFatura_EDM::DisConnect() {
    FService.reset();
    FActive = false;
}

// Connects on first use, so an operation also works without an explicit Connect and raises the
// login error if that fails. The second test covers a Connect that returned without leaving a
// port, for instance because FActive was already set.
EFaturaEDMPort& TZtEFatura_EDM::Service() {
    if (!FService) Connect(true);
    if (!FService) throw soap::Error(QString::fromUtf8(kLoginFailed));
    return *FService;
}

// Renews only if the last renewal is more than 30 s old and the fault text says that the session
// is unknown. In all other cases it raises the service's own text: the long description, or the
// fault message when that is empty.
bool TZtEFatura_EDM::CheckSession(const soap::FaultOf<RequestFault>& Fault) {
    const RequestFault& f = Fault.object();
    QString text = f.ERROR_LONG_DES.value_or(QString());
    if (text.isEmpty()) text = Fault.message();
    const quint32 now = TickCount ? TickCount() : systemTicks();
    // Unsigned subtraction stays right across the wrap: with a last tick of 4294960000 and now
    // 5000 the difference is 12296, so the fault is raised. A difference of exactly 30000 still
    // raises, 30001 may renew. The test for 0 lets the first renewal through whatever the clock
    // shows.
    if (LastSessionTimeOut != 0 && quint32(now - LastSessionTimeOut) <= kRenewWindowMs) throw soap::Error(text);
    if (!IsSessionNotFoundText(f.ERROR_SHORT_DES.value_or(QString()), f.ERROR_LONG_DES.value_or(QString())))
        throw soap::Error(text);
    // Recorded before the login is tried, so a failed login opens the 30 s window as well and
    // cannot be repeated at once by the next fault.
    LastSessionTimeOut = now;
    // Connect returns immediately while FActive is set, so without this no new login would be
    // sent.
    FActive = false;
    return Connect(false);
}

template <class F>
auto TZtEFatura_EDM::Run(F&& Attempt) -> decltype(Attempt()) {
    // The window in CheckSession is what ends this loop: a session fault that follows a renewal
    // within 30 s is raised instead of renewed. Attempt can run more than once, so it must build
    // its request from scratch and must not use up anything it captured. Exceptions other than
    // RequestFault faults pass straight through.
    for (;;) {
        try {
            return Attempt();
        } catch (const soap::FaultOf<RequestFault>& f) {
            // no session id was ever obtained: a failure, not an empty answer
            if (!CheckSession(f)) throw soap::Error(QString::fromUtf8(kLoginFailed));
        }
    }
}

void TZtEFatura_EDM::RioBeforeExecute(QByteArray& Request) {
    try {
        QByteArray cleaned = CleanRequestStream(Request);
        // Assigned before the log steps, so an error while splitting the text or saving the copy
        // still leaves the cleaned request to be sent.
        Request = cleaned;
        FRioRequest = QString::fromUtf8(cleaned).split(QStringLiteral("\r\n"));
        SaveTempCopy(QStringLiteral("EFatura_Request.xml"), cleaned, kSecrets);
    } catch (...) {
        // the request goes out as it stood
    }
}

void TZtEFatura_EDM::RioAfterExecute(QByteArray& Response) {
    // Only looks at the answer and never changes it. Exceptions stop here because a copy that
    // cannot be written must not make a completed call fail.
    try {
        // The pattern tries CR LF before LF, so lines from either form of break come out without a
        // trailing CR.
        FRioResponse = QString::fromUtf8(Response).split(QRegularExpression(QStringLiteral("\r\n|\n")));
        SaveTempCopy(QStringLiteral("EFatura_Response.xml"), Response, kSecrets);
    } catch (...) {
    }
}

// ---- registered users ----

bool TZtEFatura_EDM::CheckCustomer(const QString& aTaxID, std::unique_ptr<ZtEF_EInvoiceCustomerList>& aResult) {
    // The full list goes to aResult, while the return value depends on its first entry alone: true
    // only if there is one and its IsExist is set.
    return Run([&] {
        CheckUserRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        r.USER = std::make_unique<GIBUSER>();
        r.USER->IDENTIFIER = aTaxID;
        auto answer = Service().CheckUser(r);
        // Covers the conversion only. CheckUser stands outside, so a session fault still reaches
        // Run; inside, it could be taken for an unregistered customer. If the conversion throws,
        // aResult keeps what it held before.
        try {
            static const EdmList<USER> none;
            aResult = EdmToCustomerList(answer ? answer->USER : none);
            return !aResult->CustomerInfoList.empty() && aResult->CustomerInfoList.front()->IsExist;
        } catch (const std::exception&) {
            return false;
        }
    });
}

bool TZtEFatura_EDM::CheckCustomerB(const QString& aTaxID) {
    // The list is required by CheckCustomer and dropped on return.
    std::unique_ptr<ZtEF_EInvoiceCustomerList> own;
    return CheckCustomer(aTaxID, own);
}

// Sends no request and gives null; GetCustomerList2 is the variant that asks the service, by a
// range of dates.
std::unique_ptr<ZtEF_EInvoiceCustomerList> TZtEFatura_EDM::GetCustomerList(const QDate&) { return nullptr; }

std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> TZtEFatura_EDM::GetCustomerList2(const QDate& aStartDate, const QDate& aEndDate) {
    return Run([&] {
        GetUserListRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        // The range starts a day early and both ends are set to midnight: for 10 to 12 March the
        // request names 9 March 00:00 to 12 March 00:00.
        r.REGISTER_TIME_START = QDateTime(aStartDate.addDays(-1), QTime(0, 0));
        r.REGISTER_TIME_END = QDateTime(aEndDate, QTime(0, 0));
        r.UNIT_ = QStringLiteral("PK");
        auto answer = Service().GetUserList(r);
        static const EdmList<Items> none;
        return EdmToCustomerListUpdate(answer ? answer->Items : none);
    });
}

// ---- sending ----

template <class State>
std::unique_ptr<State> TZtEFatura_EDM::Send(ZtEF_SenderType& S, bool EArchive) {
    // The invoice is built inside the lambda because it is moved into the request; one built
    // outside would be gone when Run repeats the attempt. S is only read, so every attempt starts
    // from the same values.
    auto result = Run([&] {
        auto item = std::make_unique<INVOICE>();
        item->CONTENT = std::make_unique<base64Binary>();
        item->CONTENT->Text = S.UBLXMLByteValue;
        item->HEADER = std::make_unique<HEADER2>();
        HEADER2& h = *item->HEADER;
        h.SENDER = S.Gonderici_VKN;
        h.RECEIVER = S.VKN;
        h.TO_ = S.PostBox;
        h.INVOICESERIAL_REQUESTED = S.TemplateCode;
        // A blank sender postbox leaves FROM unset, and the sender alias further down then becomes
        // an empty string.
        if (!S.Gonderici_PostBox.trimmed().isEmpty()) h.FROM = S.Gonderici_PostBox;
        h.INTERNETSALES = false;
        h.EARCHIVE = false;
        if (EArchive) {
            h.EARCHIVE = true;
            h.MOBILE = S.Mobil();
            // Both the flag and the detail record are needed; with only one of them the invoice
            // goes out as an ordinary e-archive sale.
            if (S.InternetSatis && S.InternetSatisDetay) {
                const ZtEF_InternetSatis& d = *S.InternetSatisDetay;
                h.INTERNETSALES = true;
                h.INTERNETSALESDETAILS = std::make_unique<INTERNETSALESDETAILS>();
                INTERNETSALESDETAILS& x = *h.INTERNETSALESDETAILS;
                x.webAdresi = d.WebAdresi;
                x.odemeSekli = d.OdemeSekli;
                x.odemeAracisiAdi = d.OdemeAracisi;
                x.odemeTarihi = d.OdemeTarihi.date();
                x.gonderiBilgileri = std::make_unique<gonderiBilgileri>();
                x.gonderiBilgileri->gonderimTarihi = d.GondermeTarihi.date();
                x.gonderiBilgileri->gonderiTasiyan = std::make_unique<gonderiTasiyan>();
                gonderiTasiyan& t = *x.gonderiBilgileri->gonderiTasiyan;
                // The length alone decides: "1234567890" has 10 characters and goes out as
                // tuzelKisi with vkn. Any other length, an empty number included, takes the
                // gercekKisi branch with tckn.
                if (d.TasiyiciVKNTc.size() == 10) { // a company's tax number
                    t.tuzelKisi = std::make_unique<tuzelKisi>();
                    t.tuzelKisi->vkn = d.TasiyiciVKNTc;
                    t.tuzelKisi->unvan = d.TasiyiciFirma;
                } else {
                    t.gercekKisi = std::make_unique<gercekKisi>();
                    t.gercekKisi->tckn = d.TasiyiciVKNTc;
                    t.gercekKisi->adiSoyadi = d.TasiyiciFirma;
                }
            }
        }
        // Generic because SENDER, SENDER2, RECEIVER and RECEIVER2 are separate types that share
        // only the member names vkn and alias.
        auto party = [&](auto& p, const QString& vkn, const QString& alias) {
            p->vkn = vkn;
            p->alias = alias;
        };
        // The party blocks repeat the header's values. Optional fields that are unset turn into
        // empty strings here.
        const QString sVkn = h.SENDER.value_or(QString()), sAlias = h.FROM.value_or(QString());
        const QString rVkn = h.RECEIVER.value_or(QString()), rAlias = h.TO_.value_or(QString());
        std::unique_ptr<State> r;
        // A draft goes through LoadInvoice, anything else through SendInvoice. The two branches
        // fill the same data into different request types.
        if (S.TaslakOlarakGonderim) {
            LoadInvoiceRequest2 q;
            q.REQUEST_HEADER = CreateRequestHeader();
            q.INVOICE.push_back(std::move(item));
            q.SENDER = std::make_unique<SENDER2>();
            party(q.SENDER, sVkn, sAlias);
            q.RECEIVER = std::make_unique<RECEIVER2>();
            party(q.RECEIVER, rVkn, rAlias);
            // Set for drafts only: asks the service to generate the invoice id while loading.
            q.GENERATEINVOICEIDONLOAD = true;
            auto a = Service().LoadInvoice(q);
            const LoadInvoiceResponse none;
            // The choice must be made at compile time, since the two converters return different
            // pointer types and only one of them fits r. A missing answer is converted from an
            // empty response.
            if constexpr (std::is_same_v<State, ZtEF_EnvelopeState>) r = EdmToEnvelopeState(a ? *a : none);
            else r = EdmToEArchiveState(a ? *a : none);
        } else {
            SendInvoiceRequest2 q;
            q.REQUEST_HEADER = CreateRequestHeader();
            q.SENDER = std::make_unique<SENDER>();
            party(q.SENDER, sVkn, sAlias);
            q.RECEIVER = std::make_unique<RECEIVER>();
            party(q.RECEIVER, rVkn, rAlias);
            q.INVOICE.push_back(std::move(item));
            auto a = Service().SendInvoice(q);
            const SendInvoiceResponse none;
            if constexpr (std::is_same_v<State, ZtEF_EnvelopeState>) r = EdmToEnvelopeState(a ? *a : none);
            else r = EdmToEArchiveState(a ? *a : none);
        }
        return r;
    });
    // Stands outside Run, so the event is raised once per operation and not once per attempt. The
    // result is dereferenced here, so both converters have to return an object even for an empty
    // answer.
    ProcessEvents(EArchive ? ET_SendEArchive : ET_SendInvoice, result->ServiceResult, result.get());
    return result;
}

std::unique_ptr<ZtEF_EnvelopeState> TZtEFatura_EDM::SendInvoice(ZtEF_SenderType& AZtEF_Sender) {
    return Send<ZtEF_EnvelopeState>(AZtEF_Sender, false);
}

std::unique_ptr<ZtEF_EArchiveState> TZtEFatura_EDM::SendEArchive(ZtEF_SenderType& AZtEF_Sender) {
    return Send<ZtEF_EArchiveState>(AZtEF_Sender, true);
}

// ---- states ----

std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_EDM::CheckInvoiceState(const QString& aGUID) {
    // Sends the same status request as CheckEArchiveState; the two differ only in the converter
    // that reads the answer.
    return Run([&] {
        GetInvoiceStatusRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        r.INVOICE = invoiceOf(aGUID);
        auto a = Service().GetInvoiceStatus(r);
        static const GetInvoiceStatusResponse none;
        return EdmStatusToInvoiceState(a ? *a : none);
    });
}

std::unique_ptr<ZtEF_EArchiveInvoiceState> TZtEFatura_EDM::CheckEArchiveState(const QString& aGUID) {
    return Run([&] {
        GetInvoiceStatusRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        r.INVOICE = invoiceOf(aGUID);
        auto a = Service().GetInvoiceStatus(r);
        static const GetInvoiceStatusResponse none;
        return EdmStatusToEArchiveInvoiceState(a ? *a : none);
    });
}

std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_EDM::CheckInvoiceStateWithReconciliationID(const QString& ReconciliationId) {
    // The id is passed on as an invoice UUID, so this is an ordinary status query.
    return CheckInvoiceState(ReconciliationId);
}

// Tests only that both values are filled in; whether the service accepts them shows in Connect.
bool TZtEFatura_EDM::CheckUserInfo() { return !FUserName.isEmpty() && !FPassword.isEmpty(); }

// ---- incoming invoices ----

std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_EDM::GetAvaliableInvoice() {
    // Asks for incoming invoices that are neither read nor archived, headers only. GetInvoice
    // marks an invoice as READ, which takes it out of this selection.
    return Run([&] {
        GetInvoiceRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        r.INVOICE_SEARCH_KEY = std::make_unique<INVOICE_SEARCH_KEY>();
        r.INVOICE_SEARCH_KEY->DIRECTION = QStringLiteral("IN");
        r.INVOICE_SEARCH_KEY->READ_INCLUDED = false;
        r.INVOICE_SEARCH_KEY->ISARCHIVED = false;
        r.HEADER_ONLY = QStringLiteral("Y");
        auto a = Service().GetInvoice(r);
        static const EdmList<INVOICE> none;
        return EdmToInvoicePack(a ? a->INVOICE : none);
    });
}

int TZtEFatura_EDM::GetAvaliableInvoiceCount() {
    // Fetches the whole list to count it, so each call costs as much as GetAvaliableInvoice.
    const auto pack = GetAvaliableInvoice();
    return pack ? int(pack->Invoices.size()) : 0;
}

std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_EDM::GetAvaliableInvoiceByDate(const QDate&, const QDate&) { return nullptr; }

std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_EDM::GetInvoice(bool, const QString& aGUID) {
    return Run([&]() -> std::unique_ptr<ZtEF_InvoiceInfo> {
        // fetched first and marked read only once it came: a failed fetch
        // leaves it in the waiting list
        auto header = CreateRequestHeader();
        GetInvoiceRequest2 g;
        // Both requests belong to one operation and share a transaction id: the fetch gets a copy,
        // the mark takes the original. A session fault in either restarts the pair with a new
        // header.
        g.REQUEST_HEADER = copyHeader(*header);
        g.INVOICE_SEARCH_KEY = std::make_unique<INVOICE_SEARCH_KEY>();
        g.INVOICE_SEARCH_KEY->UUID = aGUID;
        g.HEADER_ONLY = QStringLiteral("Y");
        auto a = Service().GetInvoice(g);
        if (!a || a->INVOICE.empty() || !a->INVOICE.front()) return nullptr;
        MarkInvoiceRequest2 m;
        m.REQUEST_HEADER = std::move(header);
        m.MARK = std::make_unique<MARK>();
        m.MARK->value = QStringLiteral("READ");
        m.MARK->INVOICE.push_back(invoiceOf(aGUID));
        auto marked = Service().MarkInvoice(m);
        // An unconfirmed mark also gives null, although the invoice was fetched. A caller that
        // gets an invoice can rely on the service having accepted the mark.
        if (!marked || !succeeded(marked->REQUEST_RETURN.get())) return nullptr;
        return EdmToInvoiceInfo(*a->INVOICE.front());
    });
}

std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_EDM::GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName, bool,
                                                                TIslemYonu) {
    // An existing file is never overwritten: the method returns null without asking the service.
    if (QFile::exists(aPDFFileName)) return nullptr;
    return Run([&]() -> std::unique_ptr<ZtEF_InvoiceInfo> {
        GetInvoiceRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        r.INVOICE_SEARCH_KEY = std::make_unique<INVOICE_SEARCH_KEY>();
        r.INVOICE_SEARCH_KEY->UUID = aGUID;
        r.HEADER_ONLY = QStringLiteral("N");
        r.INVOICE_CONTENT_TYPE = INVOICE_CONTENT_TYPE::PDF;
        auto a = Service().GetInvoice(r);
        if (!a || a->INVOICE.empty() || !a->INVOICE.front()) return nullptr;
        const QByteArray bytes = contentOf(*a->INVOICE.front());
        // An invoice that is not found gives null, whereas one found without content raises. In
        // neither case is a file created.
        if (bytes.isEmpty()) throw soap::Error(QString::fromUtf8(kEmptyContent));
        WriteBytesToFile(bytes, aPDFFileName);
        return EdmToInvoiceInfo(*a->INVOICE.front());
    });
}

void TZtEFatura_EDM::GetInvoiceXML(const QString&, const QString&) {}

// Writes the document as UTF-8 text with a byte-order mark and CR LF line ends. If the invoice is
// not found it returns quietly and no file appears, so a caller has to check for the file.
void TZtEFatura_EDM::GetInvoiceUBL(const QString& aGUID, const QString& aXMLName) {
    Run([&] {
        GetInvoiceRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        r.INVOICE_SEARCH_KEY = std::make_unique<INVOICE_SEARCH_KEY>();
        r.INVOICE_SEARCH_KEY->UUID = aGUID;
        r.HEADER_ONLY = QStringLiteral("N");
        auto a = Service().GetInvoice(r);
        if (!a || a->INVOICE.empty() || !a->INVOICE.front()) return;
        const QByteArray bytes = contentOf(*a->INVOICE.front());
        if (bytes.isEmpty()) throw soap::Error(QString::fromUtf8(kEmptyContent));
        // CR LF must come first in the pattern, or each such break would count twice and add blank
        // lines. A final break leaves one empty last entry, dropped below: "a\nb\n" splits into a,
        // b and an empty text, and is written as two lines.
        QStringList lines = QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        QByteArray file = "\xEF\xBB\xBF";
        for (const QString& l : lines) file += l.toUtf8() + "\r\n";
        WriteBytesToFile(file, aXMLName);
    });
}

// True only if an answer came and its return code is 0. A refusal by return code gives false,
// while a fault raises.
bool TZtEFatura_EDM::AcceptInvoice(const QString& aGUID) {
    return Run([&] {
        SendInvoiceResponseWithServerSignRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        r.STATUS = QStringLiteral("KABUL");
        r.INVOICE.push_back(invoiceOf(aGUID));
        auto a = Service().SendInvoiceResponseWithServerSign(r);
        return a && succeeded(a->REQUEST_RETURN.get());
    });
}

bool TZtEFatura_EDM::RejectInvoice(const QString& aGUID, const QString& aDescription) {
    return Run([&] {
        SendInvoiceResponseWithServerSignRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        r.STATUS = QStringLiteral("RED");
        r.INVOICE.push_back(invoiceOf(aGUID));
        // DESCRIPTION is a list, and the reason becomes its single entry, even when it is empty.
        r.DESCRIPTION << aDescription;
        auto a = Service().SendInvoiceResponseWithServerSign(r);
        return a && succeeded(a->REQUEST_RETURN.get());
    });
}

void TZtEFatura_EDM::InvoiceToArchive(const QString& aGUID) {
    Run([&] {
        ArchiveInvoiceRequest2 r;
        r.REQUEST_HEADER = CreateRequestHeader();
        r.ARCHIVE = std::make_unique<ARCHIVE>();
        r.ARCHIVE->INVOICE.push_back(invoiceOf(aGUID));
        // The answer is not read, so an exception is the only sign of failure a caller gets.
        Service().ArchiveInvoice(r);
    });
}
