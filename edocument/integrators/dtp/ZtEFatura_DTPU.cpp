/*
 * Carries out the adapter's calls against the DTP service. Connect fetches a ticket with the
 * stored credentials, Service hands the open session to the later calls or throws when there is
 * none, and each of those calls sends the ticket, checks through answered that a result came back,
 * and then converts it or reads it directly. Hooks set in the constructor keep the latest request
 * and response in memory and as masked copies. Failures leave as exceptions, except a failed login
 * when the caller asked not to see the error.
 */
#include "edocument/integrators/dtp/ZtEFatura_DTPU.h"

#include "core/util/TextLines.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "edocument/integrators/dtp/ZtEFaturaTypeConverter_DTPU.h"
#include "platform/Clock.h"

#include <QFile>
#include <QSaveFile>
#include <stdexcept>

namespace ws = EFaturaServis_DTP;

namespace {

const char* kLoginFailed = "e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.";

// Errors raised in this unit go through here and arrive as std::runtime_error with the text in
// UTF-8, which is what toStdString yields.
[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// Credentials and session ids never reach the copies.
const QStringList& maskedElements() {
    // Built once, on first use. Besides the password and the ticket sent with each call it names
    // the result elements of both login operations, because the login response carries the ticket
    // under those names.
    static const QStringList names = {QStringLiteral("Password"), QStringLiteral("Ticket"),
                                      QStringLiteral("GetFormsAuthenticationTicketResult"),
                                      QStringLiteral("GetFormsAuthenticationTicketPWResult")};
    return names;
}

// The reference returned points into the object that the caller's unique_ptr owns, so that pointer
// has to stay alive while the reference is used; the callers keep it in a local variable for this
// reason.
template <class T>
const T& answered(const std::unique_ptr<T>& a, const char* operation) {
    if (!a) fail(QStringLiteral("Servisin yanıtında sonuç yok: ") + QLatin1String(operation));
    return *a;
}

// The document of a Successful answer as the new file: written beside it
// under a temporary name and renamed, so a cut write leaves nothing.
void writeDocument(const ws::InvoiceInfoResult& A, const QString& FileName) {
    // The error status is tested before the content, so a refused request reports the server's own
    // description and not the message about an empty document.
    if (A.ServiceResult == ws::Result::Error) fail(A.ServiceResultDescription.value_or(QString()));
    const QByteArray bytes = A.ReturnValue.value_or(QByteArray());
    // Stops before the file is opened, so an empty answer does not leave an empty document behind.
    if (bytes.isEmpty()) fail(QStringLiteral("Belge içeriği boş döndü."));
    QSaveFile f(FileName);
    // The tests run from left to right: commit, which renames the temporary file, is reached only
    // after the whole content was written. On a short write the QSaveFile is destroyed uncommitted
    // and drops its temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        fail(QStringLiteral("Dosya yazılamadı: %1").arg(FileName));
}

// Midnight at the start of the previous day: 5 November 2024 becomes 4 November 2024 00:00.
QDateTime dayBefore(const QDate& d) { return QDateTime(d.addDays(-1), QTime(0, 0)); }

} // namespace

TZtEFatura_DTP::TZtEFatura_DTP(QObject* owner) : TZtEFaturaAdapter(owner) {
    // Comes before the client is made, because the client is asked for by the port name that
    // registration makes known.
    ws::Register();
    HttpRio1 = NewHTTPRIO(QString::fromLatin1(ws::kPortName));
    // Both hooks capture this. That holds because the client is a member and so does not outlive
    // the adapter.
    HttpRio1->beforeExecute = [this](const QString&, QByteArray& r) { SaveRioRequest(r); };
    HttpRio1->afterExecute = [this](const QString&, QByteArray& r) { SaveRioResponse(r); };
}

// FService was created on top of HttpRio1, and members are destroyed in reverse order of
// declaration, so HttpRio1 would go first. DisConnect releases the service while its client still
// exists.
TZtEFatura_DTP::~TZtEFatura_DTP() { DisConnect(); }

// Runs inside the SOAP call, so an exception while splitting or saving the copy is swallowed; a
// full disk must not make an invoice call fail.
void TZtEFatura_DTP::SaveRioRequest(QByteArray& Request) {
    try {
        FRioRequest = textlines::split(Request);
        SaveTempCopy(QStringLiteral("EFatura_Request.xml"), Request, maskedElements());
    } catch (...) {
    }
}

void TZtEFatura_DTP::SaveRioResponse(QByteArray& Response) {
    try {
        FRioResponse = textlines::split(Response);
        SaveTempCopy(QStringLiteral("EFatura_Response.xml"), Response, maskedElements());
    } catch (...) {
    }
}

// Gate for the calls that need a login: without an active session it throws before anything is
// sent.
ws::IntegrationServiceSoap& TZtEFatura_DTP::Service() {
    if (!FActive || !FService) fail(QStringLiteral("Entegratör oturumu açık değil."));
    return *FService;
}

bool TZtEFatura_DTP::GetActive() { return FActive; }

bool TZtEFatura_DTP::Connect(bool aShowError) {
    // With a session already open no second login is made and the existing ticket stays in use.
    if (!FActive) {
        const QString address = GetIntegratorServerUrl(IT_DTP, ST_EFatura).trimmed();
        FService = ws::GetIntegrationServiceSoap(false, address, HttpRio1.get());
        try {
            SetRioTimeouts(true, *HttpRio1, 1);
            Ticket = FService->GetFormsAuthenticationTicket(FCorpCode, FUserName, FPassword);
            SetRioTimeouts(false, *HttpRio1, 1);
            // The service can answer bad credentials with this text in place of a ticket. It has
            // to be cleared, since the next line takes any text that is not empty as a valid
            // login.
            if (Ticket.contains(QLatin1String("Invalid parameter values"))) Ticket.clear();
            FActive = !Ticket.isEmpty();
        } catch (...) {
            // Whatever went wrong during the login ends as a closed session; the caller gets false
            // or the general login message, not the original error.
            FActive = false;
        }
    }
    if (FActive || !aShowError) return FActive;
    fail(QString::fromUtf8(kLoginFailed));
}

void TZtEFatura_DTP::DisConnect() {
    FService.reset();
    FActive = false;
}

bool TZtEFatura_DTP::CheckCustomer(const QString& aTaxID, std::unique_ptr<ZtEF_EInvoiceCustomerList>& aResult) {
    auto a = Service().CheckCustomerTaxId(Ticket, aTaxID);
    aResult = dtp::DtpToCustomerList(answered(a, "CheckCustomerTaxId"));
    // The verdict rests on the first entry of the list alone, and an empty list counts as not
    // registered. aResult is filled in both cases.
    return !aResult->CustomerInfoList.empty() && aResult->CustomerInfoList.front()->IsExist;
}

bool TZtEFatura_DTP::CheckCustomerB(const QString& aTaxID) {
    std::unique_ptr<ZtEF_EInvoiceCustomerList> l;
    return CheckCustomer(aTaxID, l);
}

std::unique_ptr<ZtEF_EInvoiceCustomerList> TZtEFatura_DTP::GetCustomerList(const QDate& aDate) {
    auto a = Service().GetTaxIdListbyDate(Ticket, dayBefore(aDate));
    return dtp::DtpToCustomerList(answered(a, "GetTaxIdListbyDate"));
}

std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> TZtEFatura_DTP::GetCustomerList2(const QDate& aStartDate,
                                                                                   const QDate& aEndDate) {
    static const QDateTime floor(QDate(2024, 10, 23), QTime(0, 0));
    // The later of the two moments wins: a start of 20 October 2024 gives 19 October and is raised
    // to 23 October, while 5 November gives 4 November and stays.
    const QDateTime start = std::max(dayBefore(aStartDate), floor);
    auto a = Service().GetEInvoiceReceiverListUpdates(Ticket, start, QDateTime(aEndDate, QTime(0, 0)));
    return dtp::DtpToCustomerListUpdate(answered(a, "GetEInvoiceReceiverListUpdates"));
}

std::unique_ptr<ZtEF_EnvelopeState> TZtEFatura_DTP::SendInvoice(ZtEF_SenderType& S) {
    ws::IntegrationServiceSoap& svc = Service();
    // A blank post box is replaced by this fixed alias; one with content is sent untrimmed.
    const QString postBox = S.PostBox.trimmed().isEmpty() ? QStringLiteral("defaultpk") : S.PostBox;
    std::unique_ptr<ws::EnvelopeStateResult> a;
    if (!S.TemplateCode.trimmed().isEmpty())
        a = svc.SendInvoiceDataWithTemplateCode(Ticket, ws::File_::UBL, S.UBLXMLByteValue, FCorpCode, S.MapCode, postBox,
                                                S.TemplateCode);
    else
        a = svc.SendInvoiceData(Ticket, ws::File_::UBL, S.UBLXMLByteValue, FCorpCode, S.MapCode, postBox);
    auto r = dtp::DtpToEnvelopeState(answered(a, "SendInvoiceData"));
    // The handler gets a plain pointer while r keeps ownership, so the object is valid during the
    // call. An Error answer also passes here and is returned, not thrown.
    ProcessEvents(ET_SendInvoice, r->ServiceResult, r.get());
    return r;
}

std::unique_ptr<ZtEF_EArchiveState> TZtEFatura_DTP::SendEArchive(ZtEF_SenderType& S) {
    ws::IntegrationServiceSoap& svc = Service();
    std::unique_ptr<ws::EArchiveStateResult> a;
    if (!S.TemplateCode.trimmed().isEmpty())
        a = svc.SendEArchiveDataWithTemplateCode(Ticket, ws::File_::UBL, S.UBLXMLByteValue, FCorpCode, S.MapCode, S.TemplateCode);
    else
        a = svc.SendEArchiveData(Ticket, ws::File_::UBL, S.UBLXMLByteValue, FCorpCode, S.MapCode);
    auto r = dtp::DtpToEArchiveState(answered(a, "SendEArchiveData"));
    ProcessEvents(ET_SendEArchive, r->ServiceResult, r.get());
    return r;
}

std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_DTP::CheckInvoiceState(const QString& aGUID) {
    auto a = Service().CheckInvoiceState(Ticket, aGUID);
    return dtp::DtpToInvoiceState(answered(a, "CheckInvoiceState"));
}

std::unique_ptr<ZtEF_InvoiceState> TZtEFatura_DTP::CheckInvoiceStateWithReconciliationID(const QString& ReconciliationId) {
    auto a = Service().CheckInvoiceStateWithReconciliationID(Ticket, ReconciliationId);
    return dtp::DtpToInvoiceState(answered(a, "CheckInvoiceStateWithReconciliationID"));
}

std::unique_ptr<ZtEF_EArchiveInvoiceState> TZtEFatura_DTP::CheckEArchiveState(const QString& aGUID) {
    // The third argument tells the service that the identifier is a UUID.
    auto a = Service().CheckEArchiveInvoiceState(Ticket, aGUID, QStringLiteral("UUID"));
    return dtp::DtpToEArchiveInvoiceState(answered(a, "CheckEArchiveInvoiceState"));
}

bool TZtEFatura_DTP::CheckUserInfo() { return !FCorpCode.isEmpty() && !FUserName.isEmpty() && !FPassword.isEmpty(); }

std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_DTP::GetAvaliableInvoice() {
    auto a = Service().GetAvailableInvoices(Ticket, FCorpCode);
    return dtp::DtpToInvoicePack(answered(a, "GetAvailableInvoices"));
}

std::unique_ptr<ZtEF_InvoicePack> TZtEFatura_DTP::GetAvaliableInvoiceByDate(const QDateTime& aDate1, const QDateTime& aDate2) {
    ws::IntegrationServiceSoap& svc = Service();
    QDateTime start = aDate1, end = aDate2;
    // A missing date or a reversed pair drops both dates, even when one was usable. With now at 15
    // March the period starts on 15 January; addMonths falls back to the month's last day where
    // the day does not exist.
    if (!start.isValid() || !end.isValid() || start > end) {
        end = platform::now();
        start = end.addMonths(-2);
    }
    auto a = svc.GetAvailableInvoicesByDate(Ticket, FCorpCode, start, end);
    return dtp::DtpToInvoicePack(answered(a, "GetAvailableInvoicesByDate"));
}

// Fetches the complete pack just to count it, so it costs as much as GetAvaliableInvoice.
int TZtEFatura_DTP::GetAvaliableInvoiceCount() { return int(GetAvaliableInvoice()->Invoices.size()); }

std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_DTP::GetInvoice(bool, const QString& aGUID) {
    auto a = Service().GetInvoiceWithOutFlag(Ticket, aGUID);
    auto r = dtp::DtpToInvoiceInfo(answered(a, "GetInvoiceWithOutFlag"));
    if (r->ServiceResult == TProcessState::Error) fail(r->ServiceResultDescription);
    return r;
}

std::unique_ptr<ZtEF_InvoiceInfo> TZtEFatura_DTP::GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName,
                                                                bool aEArchive, TIslemYonu) {
    ws::IntegrationServiceSoap& svc = Service();
    // An existing file is left as it is and the caller receives null, so test the result. The
    // session was demanded one line earlier, so a closed session throws even when the file exists.
    if (QFile::exists(aPDFFileName)) return nullptr;
    auto a = aEArchive ? svc.GetEArchiveInvoice(Ticket, aGUID, QStringLiteral("UUID"), QStringLiteral("PDF"))
                       : svc.GetInvoicePDF(Ticket, aGUID);
    const ws::InvoiceInfoResult& A = answered(a, "GetInvoicePDF");
    writeDocument(A, aPDFFileName);
    return dtp::DtpToInvoiceInfo(A);
}

void TZtEFatura_DTP::GetInvoiceXML(const QString& aGUID, const QString& aXMLName) {
    ws::IntegrationServiceSoap& svc = Service();
    if (QFile::exists(aXMLName)) return;
    auto a = svc.GetInvoiceXML(Ticket, aGUID);
    writeDocument(answered(a, "GetInvoiceXML"), aXMLName);
}

void TZtEFatura_DTP::GetInvoiceUBL(const QString& aGUID, const QString& aXMLName) {
    ws::IntegrationServiceSoap& svc = Service();
    if (QFile::exists(aXMLName)) return;
    auto a = svc.GetInvoiceWithOutFlag(Ticket, aGUID);
    writeDocument(answered(a, "GetInvoiceWithOutFlag"), aXMLName);
}

bool TZtEFatura_DTP::AcceptInvoice(const QString& aGUID) {
    auto a = Service().AcceptInvoice(Ticket, aGUID);
    const ws::ResponseResult& A = answered(a, "AcceptInvoice");
    if (A.ServiceResult == ws::Result::Error) fail(QStringLiteral("Hata Kodu : ") + A.ServiceResultDescription.value_or(QString()));
    return A.AcceptOrRejectInvoice;
}

bool TZtEFatura_DTP::RejectInvoice(const QString& aGUID, const QString& aDescription) {
    auto a = Service().RejectInvoice(Ticket, aGUID, aDescription);
    const ws::ResponseResult& A = answered(a, "RejectInvoice");
    if (A.ServiceResult == ws::Result::Error) fail(QStringLiteral("Hata Kodu : ") + A.ServiceResultDescription.value_or(QString()));
    return A.AcceptOrRejectInvoice;
}

void TZtEFatura_DTP::InvoiceToArchive(const QString& aGUID) {
    ws::IntegrationServiceSoap& svc = Service();
    // The identifier is escaped because it is joined into the XML by hand; a character such as &
    // would otherwise break the document.
    const QByteArray content = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Invoices>\r\n<UUID>" + xml::escape(aGUID) +
                               "</UUID>\r\n</Invoices>\r\n";
    auto r = svc.ProcessDataWithCode(Ticket, content, ws::UUIDFileType::XML, QStringLiteral("FlagInvoiceAsProcessed"),
                                     ws::Direction::AllDirection);
    svc.GetInvoice(Ticket, aGUID);
    const ws::DBJobProcessResult& R = answered(r, "ProcessDataWithCode");
    if (R.ServiceResult == ws::Result::Error)
        fail(QStringLiteral("Fatura arşivleme işlemi sırasında hata meydana geldi!\r\nHata Kodu : ") +
             R.ServiceResultDescription.value_or(QString()));
}
