/*
 * Adapts the IZIBIZ e-invoice service to the program's common e-invoice interface. Login and
 * registered-user questions go to ZtAuth_IZIBIZ and e-archive work to ZtEArsiv_IZIBIZ, each handed
 * a new header before a call; e-invoice requests are sent from here through Service(). Connect
 * stores the session id in Ticket, and CreateRequestHeader puts it in every header. Most requests
 * live in a method with an attempt number: when the session rule says so, the method calls itself
 * with a request built anew, so that it carries the new session.
 */
#include "edocument/integrators/izibiz/ZtEFatura_IZIBIZ.h"

#include "edocument/integrators/izibiz/EArsivServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/EIrsaliyeServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/EMustahsilServis_IZIBIZ.h"
#include "edocument/integrators/izibiz/ZtAuth_IZIBIZ.h"
#include "edocument/integrators/izibiz/ZtDonusum_IZIBIZ.h"
#include "edocument/integrators/izibiz/ZtEArsiv_IZIBIZ.h"
#include "platform/Clock.h"

#include <QFile>
#include <QSaveFile>

using namespace izibiz;
namespace ef = izibiz::efatura;

// Building the e-archive component registers its service again, and each new adapter repeats all
// five, so the Register functions have to bear repeated calls.
void IzibizServisleriniKaydet() {
    ef::Register();
    auth::Register();
    arsiv::Register();
    irsaliye::Register();
    mustahsil::Register();
}

// xmlns="" takes the element out of the default namespace inherited from its parent. The empty
// form is also written out as a start and an end tag. Only these exact texts are matched, so a
// DESCRIPTION with attributes is left alone.
void FixDescriptionNamespace(QByteArray& Request) {
    ReplaceInUtf8Stream(Request, {QStringLiteral("<DESCRIPTION>"), QStringLiteral("<DESCRIPTION/>")},
                        {QStringLiteral("<DESCRIPTION xmlns=\"\">"), QStringLiteral("<DESCRIPTION xmlns=\"\"></DESCRIPTION>")});
}

// The services are registered before any client or port is made. The archive component gets this
// object's Connect and DisConnect, so both share one session: a renewal started by an archive call
// also renews Ticket here.
TZtEFatura_IZIBIZ::TZtEFatura_IZIBIZ(QObject* AOwner) : TZtEFaturaAdapter(AOwner) {
    IzibizServisleriniKaydet();
    ZtAuth_IZIBIZ = new TZtAuth_IZIBIZ(this);
    ZtEArsiv_IZIBIZ = new TZtEArsiv_IZIBIZ(this);
    ZtEArsiv_IZIBIZ->Connect = OwnConnect();
    ZtEArsiv_IZIBIZ->DisConnect = OwnDisConnect();
    HttpRio1 = NewHTTPRIO(QString::fromLatin1(ef::kPortName));
    HookCopies(*HttpRio1, &FRioRequest, &FRioResponse, QStringLiteral("EFatura_Request.xml"), QStringLiteral("EFatura_Response.xml"),
               &FixDescriptionNamespace);
}

// DisConnect comes first because it may still use ZtAuth_IZIBIZ. The components are also QObject
// children; deleting them here takes them off the parent's list, so they are not deleted twice.
// The archive component goes while the object its callbacks point to still exists.
TZtEFatura_IZIBIZ::~TZtEFatura_IZIBIZ() {
    DisConnect();
    delete ZtEArsiv_IZIBIZ;
    delete ZtAuth_IZIBIZ;
}

// The archive component gets the event handler as it stands after the base class has bound. Before
// this call, ZtEFatura is unset and request headers carry empty application, company and host
// values.
void TZtEFatura_IZIBIZ::BindTo(TZtEFatura& Owner) {
    TZtEFaturaAdapter::BindTo(Owner);
    ZtEFatura = &Owner;
    ZtEArsiv_IZIBIZ->ProcessEvents = FProcessEvents;
}

TDisEvent TZtEFatura_IZIBIZ::OwnDisConnect() {
    return [this] { DisConnect(); };
}
TConEvent TZtEFatura_IZIBIZ::OwnConnect() {
    return [this](bool e) { return Connect(e); };
}

// Makes the port on first use and again after DisConnect, so a request works without a prior
// Connect; its header then carries whatever Ticket holds, or "0" if that is blank.
ef::EFaturaOIBPort& TZtEFatura_IZIBIZ::Service() {
    if (!FService) FService = ef::GetEFaturaOIBPort(true, GetIntegratorServerUrl(IT_IZIBIZ, ST_EFatura), HttpRio1.get());
    return *FService;
}

// Has to be called anew for each request: it reads Ticket at that moment and gives each header its
// own transaction id and time. A blank Ticket is sent as "0", which is also how the login request
// goes out the first time. COMPRESSED starts as "N"; the archive send changes it to "Y" for its
// zipped content.
std::unique_ptr<ef::REQUEST_HEADERType> TZtEFatura_IZIBIZ::CreateRequestHeader() const {
    auto h = std::make_unique<ef::REQUEST_HEADERType>();
    h->SESSION_ID = Ticket.trimmed().isEmpty() ? QStringLiteral("0") : Ticket;
    h->CLIENT_TXN_ID = QLatin1Char('{') + NewGUIDStr() + QLatin1Char('}');
    const TZtOtherInformations info = ZtEFatura ? ZtEFatura->OtherInformations : TZtOtherInformations();
    h->APPLICATION_NAME = info.ApplicationName_Version;
    h->CHANNEL_NAME = info.CompanyName;
    h->HOSTNAME = info.ServerName_IPAdress;
    h->ACTION_DATE = platform::now();
    h->REASON = QStringLiteral("GENEL");
    h->COMPRESSED = QStringLiteral("N");
    return h;
}

// An active connection returns at once without a login, so renewing a session takes DisConnect
// first. Failure shows as an empty Ticket: with aShowError it throws, otherwise it returns false.
bool TZtEFatura_IZIBIZ::Connect(bool aShowError) {
    if (FActive) return true;
    FService = ef::GetEFaturaOIBPort(true, GetIntegratorServerUrl(IT_IZIBIZ, ST_EFatura), HttpRio1.get());
    try {
        ZtAuth_IZIBIZ->UserName = UserName;
        ZtAuth_IZIBIZ->Password = Password;
        ZtAuth_IZIBIZ->REQUEST_HEADER = CreateRequestHeader();
        ZtAuth_IZIBIZ->Connect(aShowError);
    } catch (const std::exception&) {
        // the message below says it
    }
    FLgnResp = std::make_unique<ef::LoginResponse>();
    // With no login answer the session id stays empty, which makes Ticket empty and the connection
    // inactive.
    if (const auto* r = ZtAuth_IZIBIZ->LgnResp()) FLgnResp->SESSION_ID = r->SESSION_ID;
    Ticket = FLgnResp->SESSION_ID;
    // Has to follow the assignment of Ticket. A repeated archive call takes this header, and one
    // made earlier would still carry the old session.
    ZtEArsiv_IZIBIZ->REQUEST_HEADER = CreateRequestHeader();
    FActive = !Ticket.isEmpty();
    if (!FActive && aShowError) throw soap::Error(ConnectMessage());
    return FActive;
}

// The port doubles as the sign that there is something to close, so a second call in a row does
// not log out again, and an adapter that never made a port logs out nothing.
void TZtEFatura_IZIBIZ::DisConnect() {
    if (FService) {
        FService.reset();
        ZtAuth_IZIBIZ->DisConnect();
    }
    FActive = false;
}

// ---- registered users ----

bool TZtEFatura_IZIBIZ::CheckCustomer(const QString& aTaxID, std::unique_ptr<ZtEF_EInvoiceCustomerList>& aResult) {
    ZtAuth_IZIBIZ->REQUEST_HEADER = CreateRequestHeader();
    std::unique_ptr<ZtEF_Result> r;
    const bool found = ZtAuth_IZIBIZ->CheckCustomer(TMukellefType::mtFatura, aTaxID, r);
    // The downcast is right only because mtFatura was asked for, which makes the component build
    // this class; another kind would need another cast. Ownership passes to aResult, and a null
    // result stays null.
    aResult.reset(static_cast<ZtEF_EInvoiceCustomerList*>(r.release()));
    return found;
}

// Same request as CheckCustomer, with the list of aliases thrown away.
bool TZtEFatura_IZIBIZ::CheckCustomerB(const QString& aTaxID) {
    std::unique_ptr<ZtEF_EInvoiceCustomerList> l;
    return CheckCustomer(aTaxID, l);
}

std::unique_ptr<ZtEF_EInvoiceCustomerList> TZtEFatura_IZIBIZ::GetCustomerList(const QDate&) { return nullptr; }

std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> TZtEFatura_IZIBIZ::GetCustomerList2(const QDate& aStartDate, const QDate& aEndDate) {
    ZtAuth_IZIBIZ->REQUEST_HEADER = CreateRequestHeader();
    // Both dates become midnight local time, so the whole start day is covered. As above, mtFatura
    // is what makes the cast below valid.
    std::unique_ptr<ZtEF_Result> r = ZtAuth_IZIBIZ->GetCustomerList2(TMukellefType::mtFatura, QDateTime(aStartDate, QTime(0, 0)),
                                                                     QDateTime(aEndDate, QTime(0, 0)));
    return std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate>(static_cast<ZtEF_EInvoiceCustomerListUpdate*>(r.release()));
}

// ---- e-invoices ----

// The session rule on a caught fault: true repeats; false gives no result.
#define IZ_CALL(Var, Expr, Repeat, None)                                                    \
    try {                                                                                   \
        Var = Expr;                                                                         \
    } catch (const soap::FaultOf<ef::RequestFault>& f) {                                    \
        if (SessionRuleOn(&f.object(), OwnDisConnect(), OwnConnect(), Attempt)) return Repeat; \
        return None;                                                                        \
    }                                                                                       \
    if (!Var) throw soap::Error(QStringLiteral("Servisin yanıtı boş döndü."));

std::unique_ptr<ZtEF_EnvelopeState> TZtEFatura_IZIBIZ::SendInvoice(ZtEF_SenderType& AZtEF_Sender) { return SendTry(AZtEF_Sender, 0); }

// The header is made inside this method, not in SendInvoice, so that a repeat after a new login
// carries the new session. S is only read, which lets the repeat send the same invoice.
std::unique_ptr<ZtEF_EnvelopeState> TZtEFatura_IZIBIZ::SendTry(ZtEF_SenderType& S, int Attempt) {
    auto rq = std::make_unique<ef::SendInvoiceRequest2>();
    rq->REQUEST_HEADER = CreateRequestHeader();
    auto inv = std::make_unique<ef::INVOICE>();
    inv->CONTENT = std::make_unique<ef::base64Binary>();
    // The UBL goes out unzipped here, in line with the header's COMPRESSED "N".
    inv->CONTENT->Text = S.UBLXMLByteValue;
    inv->HEADER_ = std::make_unique<ef::HEADER>();
    inv->HEADER_->RECEIVER = S.VKN;
    inv->HEADER_->TO_ = S.PostBox;
    rq->INVOICE_.push_back(std::move(inv));
    rq->SERI_PREFIX = S.TemplateCode;
    rq->XSLT_NAME = S.XSLT_Adi;
    // The sender block needs both values; with just one of them it is left out altogether.
    if (!S.Gonderici_VKN.trimmed().isEmpty() && !S.Gonderici_PostBox.trimmed().isEmpty()) {
        rq->SENDER_ = std::make_unique<ef::SENDER>();
        rq->SENDER_->vkn = S.Gonderici_VKN;
        rq->SENDER_->alias = S.Gonderici_PostBox;
    }
    rq->RECEIVER_ = std::make_unique<ef::RECEIVER>();
    // foreign buyers' placeholder: the customs administration receives export invoices
    rq->RECEIVER_->vkn = S.VKN == QLatin1String("2222222222") ? QStringLiteral("1460415308") : S.VKN;
    if (!S.PostBox.trimmed().isEmpty()) rq->RECEIVER_->alias = S.PostBox;
    std::unique_ptr<ef::SendInvoiceResponse2> resp;
    // A fault ends the method here, with the repeat's result or null, and a null answer throws;
    // below, resp is set. An error block inside a normal answer is not handled by this macro,
    // unlike its e-archive namesake, so each method tests it itself.
    IZ_CALL(resp, Service().SendInvoice(*rq), SendTry(S, Attempt + 1), nullptr)
    rq.reset();
    if (!resp->ERROR_TYPE) {
        ZtEF_InvoiceInfo info;
        info.ServiceResult = TProcessState::Successful;
        if (resp->REQUEST_RETURN) {
            info.StatusCode = resp->REQUEST_RETURN->RETURN_CODE;
        } else {
            // no return block: the service did not confirm the send
            info.ServiceResult = TProcessState::Error;
            info.ServiceResultDescription =
                QStringLiteral("Gönderimin sonucu servisten alınamadı; faturanın durumunu sorgulayın.");
        }
        // The UUID is the sender's GUID and is there even for an unconfirmed send, so the caller
        // can ask for the state with it.
        info.UUID = S.GUID;
        info.InvoiceId = resp->INVOICE_ID.get();
        auto result = InvoiceInfoToEnvelopeState(info);
        // Handlers also hear of an unconfirmed send, with Error as the outcome. Such a send is not
        // repeated by this method.
        ProcessEvents(ET_SendInvoice, result->ServiceResult, result.get());
        return result;
    }
    // Only an answer with an error block gets here. If the session rule declines, the send has
    // failed and the caller gets null, without an event.
    if (SessionRuleOn(resp->ERROR_TYPE.get(), OwnDisConnect(), OwnConnect(), Attempt)) return SendTry(S, Attempt + 1);
    return nullptr;
}

std::unique_ptr<ZtEF_EArchiveState> TZtEFatura_IZIBIZ::SendEArchive(ZtEF_SenderType& AZtEF_Sender) {
    // The archive component gives this header away with its request, so each call needs a new one;
    // without it the request would go out under session "0".
    ZtEArsiv_IZIBIZ->REQUEST_HEADER = CreateRequestHeader();
    return ZtEArsiv_IZIBIZ->SendEArchive(AZtEF_Sender);
}

std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_IZIBIZ::CheckInvoiceState(const QString& aGUID) { return StateTry(aGUID, 0); }

// The reconciliation id is sent in the UUID field, exactly as a GUID would be.
std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_IZIBIZ::CheckInvoiceStateWithReconciliationID(const QString& ReconciliationId) {
    return StateTry(ReconciliationId, 0);
}

std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_IZIBIZ::StateTry(const QString& aGUID, int Attempt) {
    auto rq = std::make_unique<ef::GetInvoiceStatusRequest2>();
    rq->REQUEST_HEADER = CreateRequestHeader();
    rq->INVOICE_ = std::make_unique<ef::INVOICE>();
    rq->INVOICE_->UUID = aGUID;
    std::unique_ptr<ef::GetInvoiceStatusResponse2> resp;
    IZ_CALL(resp, Service().GetInvoiceStatus(*rq), StateTry(aGUID, Attempt + 1), nullptr)
    if (SessionRuleOn(resp->ERROR_TYPE.get(), OwnDisConnect(), OwnConnect(), Attempt)) return StateTry(aGUID, Attempt + 1);
    return InvoiceStatusToInvoiceState(*resp);
}

std::unique_ptr<ZtEF_EArchiveInvoiceState> TZtEFatura_IZIBIZ::CheckEArchiveState(const QString& aGUID) {
    ZtEArsiv_IZIBIZ->REQUEST_HEADER = CreateRequestHeader();
    return ZtEArsiv_IZIBIZ->GetEArchive(aGUID);
}

// Tests only that both values are filled in; the service is not asked whether they are right.
bool TZtEFatura_IZIBIZ::CheckUserInfo() { return !UserName.isEmpty() && !Password.isEmpty(); }

std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_IZIBIZ::GetAvaliableInvoice() { return WaitingTry(0); }

// Lists incoming invoices that are not yet marked read, headers only. MarkRead is what takes an
// invoice off this list.
std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_IZIBIZ::WaitingTry(int Attempt) {
    auto rq = std::make_unique<ef::GetInvoiceRequest2>();
    rq->REQUEST_HEADER = CreateRequestHeader();
    rq->HEADER_ONLY = QStringLiteral("Y");
    rq->INVOICE_SEARCH_KEY_ = std::make_unique<ef::INVOICE_SEARCH_KEY>();
    rq->INVOICE_SEARCH_KEY_->DIRECTION = QStringLiteral("IN");
    rq->INVOICE_SEARCH_KEY_->READ_INCLUDED = false;
    rq->INVOICE_SEARCH_KEY_->DRAFT_FLAG = QStringLiteral("N");
    std::unique_ptr<ef::GetInvoiceResponse2> resp;
    IZ_CALL(resp, Service().GetInvoice(*rq), WaitingTry(Attempt + 1), nullptr)
    if (SessionRuleOn(resp->ERROR_TYPE.get(), OwnDisConnect(), OwnConnect(), Attempt)) return WaitingTry(Attempt + 1);
    return IzibizInvoicesToInvoicePack(resp->INVOICE_);
}

// Fetches all waiting headers just to count them. A null pack counts as 0, so a refused request
// looks like an empty list; exceptions pass through.
int TZtEFatura_IZIBIZ::GetAvaliableInvoiceCount() {
    const auto p = GetAvaliableInvoice();
    return p ? int(p->Invoices.size()) : 0;
}

// Read invoices are included, so an invoice already marked can be fetched again. No direction is
// given. Only the first match is used.
std::unique_ptr<ef::INVOICE> TZtEFatura_IZIBIZ::FetchOne(const QString& aGUID, int Attempt) {
    auto rq = std::make_unique<ef::GetInvoiceRequest2>();
    rq->REQUEST_HEADER = CreateRequestHeader();
    rq->HEADER_ONLY = QStringLiteral("Y");
    rq->INVOICE_SEARCH_KEY_ = std::make_unique<ef::INVOICE_SEARCH_KEY>();
    rq->INVOICE_SEARCH_KEY_->UUID = aGUID;
    rq->INVOICE_SEARCH_KEY_->READ_INCLUDED = true;
    std::unique_ptr<ef::GetInvoiceResponse2> resp;
    IZ_CALL(resp, Service().GetInvoice(*rq), FetchOne(aGUID, Attempt + 1), nullptr)
    if (SessionRuleOn(resp->ERROR_TYPE.get(), OwnDisConnect(), OwnConnect(), Attempt)) return FetchOne(aGUID, Attempt + 1);
    if (resp->INVOICE_.empty()) return nullptr;
    // Moved out so that the invoice outlives the answer that held it.
    return std::move(resp->INVOICE_.front());
}

// True only when the answer has a return block with code 0; a fault the session rule does not
// repeat gives false.
bool TZtEFatura_IZIBIZ::MarkRead(const QString& aGUID, int Attempt) {
    auto rq = std::make_unique<ef::MarkInvoiceRequest2>();
    rq->REQUEST_HEADER = CreateRequestHeader();
    rq->MARK_ = std::make_unique<ef::MARK>();
    rq->MARK_->value = QStringLiteral("READ");
    rq->MARK_->INVOICE_.push_back(std::make_unique<ef::INVOICE>());
    rq->MARK_->INVOICE_.back()->UUID = aGUID;
    std::unique_ptr<ef::MarkInvoiceResponse2> resp;
    IZ_CALL(resp, Service().MarkInvoice(*rq), MarkRead(aGUID, Attempt + 1), false)
    if (SessionRuleOn(resp->ERROR_TYPE.get(), OwnDisConnect(), OwnConnect(), Attempt)) return MarkRead(aGUID, Attempt + 1);
    return resp->REQUEST_RETURN && resp->REQUEST_RETURN->RETURN_CODE == 0;
}

std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_IZIBIZ::GetInvoice(bool, const QString& aGUID) {
    // Fetched first, marked read after: a failed fetch leaves the invoice
    // in the waiting list.
    const auto inv = FetchOne(aGUID, 0);
    if (!inv) return nullptr;
    // If marking fails, the fetched invoice is dropped and null returned. The call can simply be
    // made again, as FetchOne also finds invoices that are already read.
    if (!MarkRead(aGUID, 0)) return nullptr;
    return IzibizInvoiceToInvoiceInfo(*inv);
}

std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_IZIBIZ::GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName, bool aEArchive,
                                                                   TIslemYonu AFaturaYonu) {
    // AFaturaYonu has no effect on this branch: the archive download always asks for the "OUT"
    // direction.
    if (aEArchive) {
        ZtEArsiv_IZIBIZ->REQUEST_HEADER = CreateRequestHeader();
        return ZtEArsiv_IZIBIZ->GetArchivePDF(aGUID, aPDFFileName);
    }
    return DownloadInvoiceDocument(aGUID, aPDFFileName, QStringLiteral("PDF"), AFaturaYonu);
}

void TZtEFatura_IZIBIZ::GetInvoiceXML(const QString&, const QString&) {}

// Always asks for an incoming invoice. The result is dropped, so an existing file or an invoice
// not found passes silently, while an empty content or a failed write throws.
void TZtEFatura_IZIBIZ::GetInvoiceUBL(const QString& aGUID, const QString& aXMLName) {
    DownloadInvoiceDocument(aGUID, aXMLName, QStringLiteral("XML"), TIslemYonu::IyGelen);
}

std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_IZIBIZ::DownloadInvoiceDocument(const QString& aGUID, const QString& aFileName,
                                                                             const QString& aType, TIslemYonu AYon, int Attempt) {
    // An existing file is kept and gives null without a request. A repeat passes this test again,
    // which works because nothing is written before the answer is accepted.
    if (QFile::exists(aFileName)) return nullptr;
    auto rq = std::make_unique<ef::GetInvoiceWithTypeRequest2>();
    rq->REQUEST_HEADER = CreateRequestHeader();
    rq->HEADER_ONLY = QStringLiteral("N");
    rq->INVOICE_SEARCH_KEY = std::make_unique<ef::INVOICE_SEARCH_KEY2>();
    rq->INVOICE_SEARCH_KEY->UUID = aGUID;
    rq->INVOICE_SEARCH_KEY->TYPE_ = aType;
    rq->INVOICE_SEARCH_KEY->READ_INCLUDED = true;
    // Only IyGiden means "OUT"; any other value is sent as "IN".
    rq->INVOICE_SEARCH_KEY->DIRECTION = AYon == TIslemYonu::IyGiden ? QStringLiteral("OUT") : QStringLiteral("IN");
    std::unique_ptr<ef::GetInvoiceWithTypeResponse2> resp;
    IZ_CALL(resp, Service().GetInvoiceWithType(*rq), DownloadInvoiceDocument(aGUID, aFileName, aType, AYon, Attempt + 1), nullptr)
    if (SessionRuleOn(resp->ERROR_TYPE.get(), OwnDisConnect(), OwnConnect(), Attempt))
        return DownloadInvoiceDocument(aGUID, aFileName, aType, AYon, Attempt + 1);
    if (resp->INVOICE_.empty()) return nullptr;
    const ef::INVOICE& inv = *resp->INVOICE_.front();
    if (!inv.CONTENT || inv.CONTENT->Text.isEmpty()) throw soap::Error(QStringLiteral("Belge içeriği boş döndü."));
    // written beside the target and renamed: a cut write leaves no file
    QSaveFile f(aFileName);
    // The order matters: the target appears only at commit, after the full length was written. If
    // open or write fails, commit is skipped and QSaveFile discards its temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(inv.CONTENT->Text) != inv.CONTENT->Text.size() || !f.commit())
        throw std::runtime_error(QStringLiteral("Dosya yazılamadı: %1").arg(aFileName).toStdString());
    return IzibizInvoiceToInvoiceInfo(inv);
}

bool TZtEFatura_IZIBIZ::AcceptInvoice(const QString& aGUID) { return RespondTry(aGUID, true, {}, 0); }

bool TZtEFatura_IZIBIZ::RejectInvoice(const QString& aGUID, const QString& aDescription) {
    return RespondTry(aGUID, false, aDescription, 0);
}

// Accepting and rejecting differ only in STATUS and in the description, which is sent with a
// rejection alone. True needs a return block with code 0.
bool TZtEFatura_IZIBIZ::RespondTry(const QString& aGUID, bool Accept, const QString& aDescription, int Attempt) {
    auto rq = std::make_unique<ef::SendInvoiceResponseWithServerSignRequest2>();
    rq->REQUEST_HEADER = CreateRequestHeader();
    rq->STATUS = Accept ? QStringLiteral("KABUL") : QStringLiteral("RED");
    rq->INVOICE_.push_back(std::make_unique<ef::INVOICE>());
    rq->INVOICE_.back()->UUID = aGUID;
    // The description is a list element; the hook set in the constructor corrects its namespace
    // when the request is written.
    if (!Accept) rq->DESCRIPTION << aDescription;
    std::unique_ptr<ef::SendInvoiceResponseWithServerSignResponse2> resp;
    IZ_CALL(resp, Service().SendInvoiceResponseWithServerSign(*rq), RespondTry(aGUID, Accept, aDescription, Attempt + 1), false)
    if (SessionRuleOn(resp->ERROR_TYPE.get(), OwnDisConnect(), OwnConnect(), Attempt))
        return RespondTry(aGUID, Accept, aDescription, Attempt + 1);
    return resp->REQUEST_RETURN && resp->REQUEST_RETURN->RETURN_CODE == 0;
}

// Archiving here is nothing but marking the invoice read, which removes it from the waiting list.
// Whether that worked is not passed on.
void TZtEFatura_IZIBIZ::InvoiceToArchive(const QString& aGUID) { MarkRead(aGUID, 0); }

std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_IZIBIZ::GetAvaliableInvoiceByDate(const QDateTime&, const QDateTime&) { return nullptr; }

#undef IZ_CALL
