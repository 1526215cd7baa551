/*
 * Implements the e-invoice adapter for the SUPER service and ties three parts together: the login
 * object, the e-archive sender and its own SOAP client. Connect gets a ticket from the login
 * object and copies it to this adapter and to the e-archive sender. Invoice calls then run through
 * withSession and service(), while e-archive calls are passed on to the sender, whose callbacks
 * lead back here. The answer hook also parses each answer into XMLDoc, from which GetInvoiceByUUID
 * takes the document content. That shared document holds one answer only, so it must be read
 * before the next call on the same client.
 */
#include "edocument/integrators/super/ZtEFatura_SUPERU.h"

#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/super/ZtEFaturaTypeConverter_SUPERU.h"
#include "platform/Clock.h"
#include "platform/soap/Wire.h"

using namespace EFaturaServis_SUPER;

TZtEFatura_SUPER::TZtEFatura_SUPER(QObject* AOwner) : TZtEFaturaAdapter(AOwner) {
    // The e-archive sender's constructor registers the services again, so the registration has to
    // bear repeated calls.
    RegisterSuperServices();
    // Both helpers are QObject children of this adapter, which deletes them; the raw pointers must
    // not be deleted by hand.
    ZtAuth_SUPER = new TZtAuth_SUPER(this);
    ZtEArsiv_SUPER = new TZtEArsiv_SUPER(this);
    // The sender borrows this adapter's session. A reconnect that it starts runs Connect below, so
    // both sides end up with the same new ticket.
    ZtEArsiv_SUPER->Connect = [this](bool aShowError) { return Connect(aShowError); };
    ZtEArsiv_SUPER->DisConnect = [this] { DisConnect(); };
    ZtEArsiv_SUPER->ProcessEvents = [this](TEventType e, TProcessState s, ZtEF_Result* r) { ProcessEvents(e, s, r); };
    HttpRio1 = NewHTTPRIO(QStringLiteral("IEInvoiceServicePortType"));
    HttpRio1->beforeExecute = [this](const QString&, QByteArray& m) {
        try {
            FixSuperAuthTokenRequest(m);
            SaveSuperCopy(QStringLiteral("EFatura_Request.xml"), m, &FRioRequest);
        } catch (...) {
        }
    };
    HttpRio1->afterExecute = [this](const QString&, QByteArray& m) {
        // Cleared first, so that a failure below leaves a null document and not the previous
        // answer, whose content could otherwise be written out as that of another invoice.
        XMLDoc = xml::Document();
        try {
            FixSuperAuthTokenRequest(m);
            // Saved before parsing, so an answer that is not well-formed XML is still kept for
            // diagnosis.
            SaveSuperCopy(QStringLiteral("EFatura_Response.xml"), m, &FRioResponse);
            XMLDoc = xml::Document::fromBytes(m);
        } catch (...) {
        }
    };
}

TZtEFatura_SUPER::~TZtEFatura_SUPER() { DisConnect(); }

void TZtEFatura_SUPER::BindTo(TZtEFatura& Owner) {
    TZtEFaturaAdapter::BindTo(Owner);
    ZtEFatura = &Owner;
}

// Returns at once while active, so a changed user name or password takes effect only after
// DisConnect. The proxy is built outside the try: an exception from there reaches the caller
// whatever aShowError says, while one from the login is judged by the ticket below.
bool TZtEFatura_SUPER::Connect(bool aShowError) {
    if (FActive) return true;
    FService = GetIEInvoiceServicePortType(true, GetIntegratorServerUrl(IT_SUPER, ST_EFatura), HttpRio1.get());
    try {
        ZtAuth_SUPER->UserName = FUserName;
        ZtAuth_SUPER->Password = FPassword;
        ZtAuth_SUPER->TCVKN = TCVKN;
        ZtAuth_SUPER->Connect(aShowError);
        Ticket = ZtAuth_SUPER->Ticket;
        // The sender holds its own copy of the ticket, so it has to be refreshed with every login.
        ZtEArsiv_SUPER->Ticket = Ticket;
    } catch (const std::exception&) {
        // answered below
    }
    FActive = !Ticket.isEmpty();
    if (!FActive && aShowError) throw soap::Error(SuperConnectMessage());
    return FActive;
}

// Local only: drops the proxy and the flag and sends nothing to the server. Until the next
// Connect, service() throws.
void TZtEFatura_SUPER::DisConnect() {
    FService.reset();
    FActive = false;
}

// Unlike the e-archive sender, this one does not build a missing proxy: without a preceding
// Connect the call fails with the connect message.
IEInvoiceServicePortType& TZtEFatura_SUPER::service() {
    if (!FService) throw soap::Error(SuperConnectMessage());
    return *FService;
}

// Calls passed in can build their request afresh and read Ticket on every run, so they must not
// keep a copy of the ticket from outside.
template <class Call>
auto TZtEFatura_SUPER::withSession(Call&& c) {
    return WithSuperSession<ServiceFault>([this] { DisConnect(); }, [this](bool s) { return Connect(s); },
                                          std::forward<Call>(c));
}

bool TZtEFatura_SUPER::CheckCustomer(const QString& aTaxID, std::unique_ptr<ZtEF_EInvoiceCustomerList>& aResult) {
    std::unique_ptr<ZtEF_Result> r;
    const bool found = ZtAuth_SUPER->CheckCustomer(mtFatura, aTaxID, r);
    // The cast holds because mtFatura makes the login object create this list type; the two must
    // change together. Release and reset hand over ownership, and a null stays null.
    aResult.reset(static_cast<ZtEF_EInvoiceCustomerList*>(r.release()));
    return found;
}

bool TZtEFatura_SUPER::CheckCustomerB(const QString& aTaxID) {
    std::unique_ptr<ZtEF_EInvoiceCustomerList> list;
    return CheckCustomer(aTaxID, list);
}

std::unique_ptr<ZtEF_EInvoiceCustomerList> TZtEFatura_SUPER::GetCustomerList(const QDate&) { return nullptr; }

std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> TZtEFatura_SUPER::GetCustomerList2(const QDate& aStartDate, const QDate& aEndDate) {
    std::unique_ptr<ZtEF_Result> r = ZtAuth_SUPER->GetCustomerList2(mtFatura, aStartDate, aEndDate);
    // The same pairing as in CheckCustomer: mtFatura stands for the e-invoice form of the update
    // list.
    return std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate>(static_cast<ZtEF_EInvoiceCustomerListUpdate*>(r.release()));
}

std::unique_ptr<ZtEF_EnvelopeState> TZtEFatura_SUPER::SendInvoice(ZtEF_SenderType& AZtEF_Sender) {
    return withSession([&]() -> std::unique_ptr<ZtEF_EnvelopeState> {
        SendInvoiceRequest request;
        request.SenderGbAlias = AZtEF_Sender.Gonderici_PostBox;
        request.ReceiverPkAlias = AZtEF_Sender.PostBox;
        request.ErpReferenceId = AZtEF_Sender.FATURANO;
        request.MappingCode = AZtEF_Sender.MapCode;
        request.InvoiceIdPrefix = AZtEF_Sender.TemplateCode;
        request.InvoiceData = AZtEF_Sender.UBLXMLByteValue;
        const std::unique_ptr<SendInvoiceResponse> answer = service().SendInvoice(Ticket, request);
        // No answer gives null and raises no event.
        if (!answer) return nullptr;
        std::unique_ptr<ZtEF_EnvelopeState> result = SendInvoiceResponseToEnvelopeState(*answer);
        // Raised for refused invoices too, with Error as the state; the e-archive sender reports
        // accepted ones only. The handler borrows the pointer and must not delete it.
        ProcessEvents(ET_SendInvoice, result->ServiceResult, result.get());
        return result;
    });
}

std::unique_ptr<ZtEF_EArchiveState> TZtEFatura_SUPER::SendEArchive(ZtEF_SenderType& AZtEF_Sender) {
    return ZtEArsiv_SUPER->SendEArchive(AZtEF_Sender);
}

// Serves lookups, downloads and marking with one request. AWithData asks for the content in
// AOutputType, and a non-blank aFileName has it written; AMark sets the received status instead of
// reading a result.
std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_SUPER::GetInvoiceByUUID(const QString& aGUID, const QString& aFileName,
                                                                     DocumentOutputType AOutputType, bool AWithData,
                                                                     TIslemYonu AYon, bool AMark) {
    return withSession([&]() -> std::unique_ptr<ZtEF_InvoiceInfo> {
        GetInvoiceRequest request;
        request.UUID = aGUID;
        request.UUIDType = UUIDType::DocumentUUID;
        request.CompressedBinaryData = false;
        if (AWithData) {
            request.OutputType = AOutputType;
            request.IncludeInvoiceBinaryData = true;
        }
        // Only IyGiden searches the outgoing invoices; any other direction searches the incoming
        // ones.
        request.DocumentDirection = AYon == TIslemYonu::IyGiden ? DocumentDirection::Outgoing : DocumentDirection::Incoming;
        if (AMark) request.SetErpRecievedStatus = ErpRecievedStatus::Received;
        const std::unique_ptr<GetInvoiceResponse> answer = service().GetInvoice(Ticket, request);
        // When marking, the call itself is the purpose, so null is the normal outcome here and no
        // sign of failure.
        if (AMark) return nullptr;
        std::unique_ptr<ZtEF_InvoiceInfo> result;
        // The search is by one UUID, so only the first record is used; an empty list leaves the
        // result null.
        if (answer && !answer->Invoices.empty()) result = InvoiceInfoDTOToInvoiceInfo(*answer->Invoices.front());
        if (AWithData && !aFileName.trimmed().isEmpty()) {
            // the document as the answer's text holds it
            QByteArray bytes;
            // XMLDoc was filled by the answer hook during the GetInvoice call just above. The path
            // is walked from the root element: Body, GetInvoiceResponse, OutputDatas.
            const xml::Node datas = XMLDoc.isNull() ? xml::Node()
                                                    : NodeByPath(XMLDoc.documentElement(),
                                                                 {QStringLiteral("Body"), QStringLiteral("GetInvoiceResponse"),
                                                                  QStringLiteral("OutputDatas")});
            // Only the first child of OutputDatas is decoded. Base64 is plain ASCII, so toLatin1
            // loses nothing.
            if (const xml::Node first = datas ? datas.firstChildElement() : xml::Node())
                bytes = QByteArray::fromBase64(soap::elementText(first).toLatin1());
            WriteSuperDocument(bytes, aFileName);
        }
        return result;
    });
}

// Looks among the outgoing invoices and asks for no content, so an incoming invoice is not
// searched for. Null means that no record came back; otherwise the state repeats the record's
// fields under the GUID asked for.
std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_SUPER::CheckInvoiceState(const QString& aGUID) {
    const std::unique_ptr<ZtEF_InvoiceInfo> info =
        GetInvoiceByUUID(aGUID, QString(), DocumentOutputType::Ubl, false, TIslemYonu::IyGiden, false);
    if (!info) return nullptr;
    auto state = std::make_unique<ZtEF_InvoiceState>();
    state->UUID = aGUID;
    state->ServiceResult = info->ServiceResult;
    state->ServiceResultDescription = info->ServiceResultDescription;
    state->InvoiceId = info->InvoiceId;
    state->StatusCode = info->StatusCode;
    state->StatusDescription = info->StatusDescription;
    state->ErrorCode = info->ErrorCode;
    return state;
}

std::unique_ptr<ZtEF_EArchiveInvoiceState> TZtEFatura_SUPER::CheckEArchiveState(const QString& aGUID) {
    return ZtEArsiv_SUPER->GetEArchive(aGUID);
}

// Checks only that both values are filled in; whether the server accepts them shows in Connect.
bool TZtEFatura_SUPER::CheckUserInfo() { return !FUserName.isEmpty() && !FPassword.isEmpty(); }

std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_SUPER::GetAvaliableInvoice() {
    return withSession([&]() -> std::unique_ptr<ZtEF_InvoicePack> {
        GetInvoiceListRequest request;
        const QDateTime now = platform::now();
        request.FilterDateType = FilterDocumentDateType::DocumentDate;
        request.DocumentDirection = DocumentDirection::Incoming;
        // The window is the last two months up to now. addMonths keeps to valid days: from 30
        // April 2024 it goes back to 29 February 2024.
        request.StartDate = now.addMonths(-2);
        request.EndDate = now;
        request.ErpStatus = ErpAllStatus::New;
        // Looks at the same status that InvoiceToArchive sets to Received.
        request.ErpRecievedStatus = ErpRecievedAllStatus::Unreceived;
        const std::unique_ptr<GetInvoiceListResponse> answer = service().GetInvoiceList(Ticket, request);
        // A named empty array, because a temporary in the conditional below would require copying
        // the list, and its unique_ptr elements cannot be copied. No answer thus gives an empty
        // pack.
        static const TInvoiceInfoDTOArray none;
        return InvoiceInfoDTOsToInvoicePack(answer ? answer->InvoiceList : none);
    });
}

// Fetches the whole list to count it, so each call costs a full request; a caller that also needs
// the invoices should count its own pack.
int TZtEFatura_SUPER::GetAvaliableInvoiceCount() {
    const std::unique_ptr<ZtEF_InvoicePack> pack = GetAvaliableInvoice();
    return pack ? int(pack->Invoices.size()) : 0;
}

std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_SUPER::GetInvoice(bool aEArchive, const QString& aGUID) {
    // Blank file name and type make the sender ask for the record without its content. The
    // e-invoice branch below searches the incoming side only.
    if (aEArchive) return ZtEArsiv_SUPER->GetInvoiceWithType(aGUID, QString(), QString());
    return GetInvoiceByUUID(aGUID, QString(), DocumentOutputType::Ubl, false, TIslemYonu::IyGelen, false);
}

// The direction matters for e-invoices only; an e-archive request has no such field and ignores
// it.
std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_SUPER::GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName, bool aEArchive,
                                                                  TIslemYonu AFaturaYonu) {
    if (aEArchive) return ZtEArsiv_SUPER->GetInvoiceWithType(aGUID, aPDFFileName, QStringLiteral("PDF"));
    return GetInvoiceByUUID(aGUID, aPDFFileName, DocumentOutputType::Pdf, true, AFaturaYonu, false);
}

void TZtEFatura_SUPER::GetInvoiceXML(const QString&, const QString&) {}

// The result of the call is the file; the returned record is dropped, so a missing invoice is not
// reported to the caller.
void TZtEFatura_SUPER::GetInvoiceUBL(const QString& aGUID, const QString& aXMLName) {
    GetInvoiceByUUID(aGUID, aXMLName, DocumentOutputType::Ubl, true, TIslemYonu::IyGelen, false);
}

bool TZtEFatura_SUPER::AnswerInvoice(const QString& aGUID, AppResponseType AType, const QString& AMessage) {
    return withSession([&]() -> bool {
        SendInvoiceResponseRequest request;
        request.ResponseType = AType;
        request.ResponseMessage = AMessage;
        request.InvoiceUUID = aGUID;
        const std::unique_ptr<SendInvoiceResponseResponse> answer = service().SendInvoiceResponse(Ticket, request);
        // Compared in upper case, so "Success" counts as well; no answer or no status gives false.
        return answer && answer->Status.value_or(QString()).toUpper() == QLatin1String("SUCCESS");
    });
}

// Accepting sends an empty message; only a rejection carries a text.
bool TZtEFatura_SUPER::AcceptInvoice(const QString& aGUID) { return AnswerInvoice(aGUID, AppResponseType::Accept, QString()); }

bool TZtEFatura_SUPER::RejectInvoice(const QString& aGUID, const QString& aDescription) {
    return AnswerInvoice(aGUID, AppResponseType::Reject, aDescription);
}

// Passes AMark, which marks the incoming invoice as received on the server; nothing is downloaded
// or stored here.
void TZtEFatura_SUPER::InvoiceToArchive(const QString& aGUID) {
    GetInvoiceByUUID(aGUID, QString(), DocumentOutputType::Ubl, false, TIslemYonu::IyGelen, true);
}

std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_SUPER::GetAvaliableInvoiceByDate(const QDateTime&, const QDateTime&) { return nullptr; }
