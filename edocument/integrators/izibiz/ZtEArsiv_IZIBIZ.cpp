/*
 * Talks to the e-archive service: each public method starts a private "Try" method at attempt 0,
 * which builds a request, sends it and turns the answer into a shared result. IZ_CALL sits in the
 * middle of each Try and may leave it early, either with a repeat under a new session or with
 * null. The header is consumed by the request, so the owner has to set REQUEST_HEADER before each
 * call, and Connect has to set a new one before a repeat. The PDF download also unpacks the answer
 * in a temporary folder before copying it to its target.
 */
#include "edocument/integrators/izibiz/ZtEArsiv_IZIBIZ.h"

#include "edocument/integrators/izibiz/EArsivServis_IZIBIZ.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>

using namespace izibiz;
namespace ar = izibiz::arsiv;

namespace izibiz {

// 5 March 2024, 14:07:09 gives "03140905032024": 03, 14, 09, then 05, 03, 2024. The minutes are
// absent, so downloads in different minutes can share a stamp; PdfTry therefore tests whether the
// name is taken.
QString ArchiveStamp(const QDateTime& At) {
    const QDate d = At.date();
    const QTime t = At.time();
    return QStringLiteral("%1%2%3%4%5%6")
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

// The two lists are parallel: the text at one position is replaced by the text at the same
// position in the other. xmlns="" cancels an inherited default namespace, while dropping the
// declaration from EARSIV_EMAIL lets it inherit its parent's. Tags are matched as exact text, so a
// tag written with other attributes stays as it is.
void FixArchiveRequest(QByteArray& Request, const QString& ArchiveUri) {
    ReplaceInUtf8Stream(Request,
                        {QStringLiteral("<UUID>"), QStringLiteral("<UUID/>"),
                         QStringLiteral("<EARSIV_EMAIL xmlns=\"%1\">").arg(ArchiveUri)},
                        {QStringLiteral("<UUID xmlns=\"\">"), QStringLiteral("<UUID xmlns=\"\"/>"), QStringLiteral("<EARSIV_EMAIL>")});
}

} // namespace izibiz

TZtEArsiv_IZIBIZ::TZtEArsiv_IZIBIZ(QObject* AOwner) : QObject(AOwner) {
    ar::Register();
    HttpRio1 = NewHTTPRIO(QString::fromLatin1(ar::kPortName));
    // The hook keeps a plain pointer to the client. It asks for the namespace when a request is
    // written, not here, and is valid as long as the client lives.
    soap::Client* rio = HttpRio1.get();
    HookCopies(*HttpRio1, &FRioRequest, &FRioResponse, QStringLiteral("EArşiv_Request.xml"), QStringLiteral("EArşiv_Response.xml"),
               [rio](QByteArray& b) { FixArchiveRequest(b, rio->namespaceUri(kArsiv)); });
    // The port works through the client owned by HttpRio1, so the client has to exist first and
    // outlive it.
    FService = ar::GetEFaturaArchivePort(true, GetIntegratorServerUrl(IT_IZIBIZ, ST_EArsiv), HttpRio1.get());
}

// The port goes before the client it uses. The body has to be in this file, where the port's type
// is complete; the header only declares it.
TZtEArsiv_IZIBIZ::~TZtEArsiv_IZIBIZ() { FService.reset(); }

// Moves the header out, which leaves REQUEST_HEADER null. A second call without a new header
// therefore gets a bare one with session "0", as used when there is no session.
std::unique_ptr<izibiz::efatura::REQUEST_HEADERType> TZtEArsiv_IZIBIZ::TakeHeader() {
    if (REQUEST_HEADER) return std::move(REQUEST_HEADER);
    auto h = std::make_unique<izibiz::efatura::REQUEST_HEADERType>();
    h->SESSION_ID = QStringLiteral("0");
    return h;
}

// The session rule on the archive's fault, whose error block is nested.
#define IZ_CALL(Var, Expr, Repeat)                                                                              \
    try {                                                                                                       \
        Var = Expr;                                                                                             \
    } catch (const soap::FaultOf<ar::RequestFault>& f) {                                                        \
        if (SessionRuleOn(f.object().RequestFaultResponse.get(), DisConnect, Connect, Attempt)) return Repeat; \
        return nullptr;                                                                                         \
    }                                                                                                           \
    if (!Var) throw soap::Error(QStringLiteral("Servisin yanıtı boş döndü."));                                 \
    if (SessionRuleOn(Var->ERROR_TYPE.get(), DisConnect, Connect, Attempt)) return Repeat;

std::unique_ptr<ZtEF_EArchiveState> TZtEArsiv_IZIBIZ::SendEArchive(ZtEF_SenderType& AZtEF_Sender) { return SendTry(AZtEF_Sender, 0); }

// Each attempt builds the whole request again from S, which is left unchanged so that a repeat
// sends the same document.
std::unique_ptr<ZtEF_EArchiveState> TZtEArsiv_IZIBIZ::SendTry(ZtEF_SenderType& S, int Attempt) {
    auto rq = std::make_unique<ar::ArchiveInvoiceExtendedRequest2>();
    rq->REQUEST_HEADER = TakeHeader();
    // The content below is the zipped UBL, so the header's compression flag has to say "Y".
    rq->REQUEST_HEADER->COMPRESSED = QStringLiteral("Y");
    auto ip = std::make_unique<ar::INVOICE_PROPERTIES>();
    ip->EARSIV_FLAG = ar::FLAG_VALUE::Y;
    ip->EARSIV_PROPERTIES_ = std::make_unique<ar::EARSIV_PROPERTIES>();
    ar::EARSIV_PROPERTIES& p = *ip->EARSIV_PROPERTIES_;
    p.EARSIV_TYPE = S.InternetSatis ? ar::EARSIV_TYPE_VALUE::INTERNET : ar::EARSIV_TYPE_VALUE::NORMAL;
    // the postbox field carries the buyer's e-mail address here
    if (S.EMail_Gonderimi && !S.PostBox.trimmed().isEmpty()) {
        p.EARSIV_EMAIL_FLAG = ar::FLAG_VALUE::Y;
        p.EARSIV_EMAIL << S.PostBox;
    }
    p.SUB_STATUS = ar::SUB_STATUS_VALUE::NEW;
    p.SERI = S.TemplateCode;
    p.XSLT_NAME = S.XSLT_Adi;
    ip->INVOICE_CONTENT = std::make_unique<ar::base64Binary>();
    ip->INVOICE_CONTENT->Text = S.UBLXMLZipByteValue;
    rq->ArchiveInvoiceExtendedContent.push_back(std::move(ip));
    std::unique_ptr<ar::ArchiveInvoiceExtendedResponse2> resp;
    // Past this line resp is not null. A fault or an error block goes to the session rule first:
    // if it answers true, the next attempt's result is returned; another fault returns null, and a
    // null answer throws. The attempt number goes along so that the rule can tell a first try from
    // a repeat.
    IZ_CALL(resp, FService->WriteToArchiveExtended(*rq), SendTry(S, Attempt + 1))
    rq.reset();
    if (resp->ERROR_TYPE) return nullptr; // code 0 with a blank text: nothing obtained
    auto state = std::make_unique<ZtEF_EArchiveState>();
    state->ServiceResult = TProcessState::Successful;
    state->ErrorCode = 0;
    // The invoice number is the one the service assigned; the UUID is the sender's own GUID, as it
    // is not read from the answer.
    auto inv = std::make_unique<ZtEF_InvoiceState>();
    inv->InvoiceId = resp->INVOICE_ID.get();
    inv->UUID = S.GUID;
    inv->ServiceResult = TProcessState::Successful;
    state->Invoices.push_back(std::move(inv));
    // The handler is optional and gets a plain pointer; the caller still receives the object
    // afterwards. Failed sends return earlier and raise no event.
    if (ProcessEvents) ProcessEvents(ET_SendEArchive, state->ServiceResult, state.get());
    return state;
}

std::unique_ptr<ZtEF_EArchiveInvoiceState> TZtEArsiv_IZIBIZ::GetEArchive(const QString& aGUID) { return GetTry(aGUID, 0); }

std::unique_ptr<ZtEF_EArchiveInvoiceState> TZtEArsiv_IZIBIZ::GetTry(const QString& aGUID, int Attempt) {
    auto rq = std::make_unique<ar::GetEArchiveInvoiceStatusRequest2>();
    rq->REQUEST_HEADER = TakeHeader();
    // The service takes a list of UUIDs; one is asked for, so only the first invoice of the answer
    // is read below.
    rq->UUID << aGUID;
    std::unique_ptr<ar::GetEArchiveInvoiceStatusResponse2> resp;
    IZ_CALL(resp, FService->GetEArchiveInvoiceStatus(*rq), GetTry(aGUID, Attempt + 1))
    if (resp->INVOICE_.empty()) return nullptr;
    static const ar::HEADER2 none;
    // A missing header reads as an empty one, so the result then has blank ids and the code that
    // ArchiveStatusCodeToStateCode gives for an empty status.
    const ar::HEADER2& h = resp->INVOICE_.front()->HEADER_ ? *resp->INVOICE_.front()->HEADER_ : none;
    auto s = std::make_unique<ZtEF_EArchiveInvoiceState>();
    s->UUID = h.UUID.get();
    s->InvoiceId = h.INVOICE_ID.get();
    s->InvoiceStatusCode = ArchiveStatusCodeToStateCode(h.STATUS.get());
    s->ErrorCode = 0;
    s->ServiceResult = TProcessState::Successful;
    return s;
}

std::unique_ptr<ZtEF_InvoiceInfo> TZtEArsiv_IZIBIZ::GetArchivePDF(const QString& aGUID, const QString& aPDFFileName) {
    return PdfTry(aGUID, aPDFFileName, 0);
}

namespace {
// A working folder of one download, removed with everything in it.
struct WorkFolder {
    QString path;
    // Also runs when an exception passes through, so a failed unzip or copy leaves no folder
    // behind.
    ~WorkFolder() {
        if (!path.isEmpty()) RemoveFolder(path);
    }
};
} // namespace

std::unique_ptr<ZtEF_InvoiceInfo> TZtEArsiv_IZIBIZ::PdfTry(const QString& aGUID, const QString& aPDFFileName, int Attempt) {
    // An existing target is never overwritten: null comes back before any request is sent.
    if (QFile::exists(aPDFFileName)) return nullptr;
    auto rq = std::make_unique<ar::ArchiveInvoiceReadRequest2>();
    rq->REQUEST_HEADER = TakeHeader();
    rq->INVOICEID = aGUID;
    rq->PORTAL_DIRECTION = QStringLiteral("OUT");
    rq->PROFILE = QStringLiteral("PDF");
    std::unique_ptr<ar::ArchiveInvoiceReadResponse2> resp;
    IZ_CALL(resp, FService->ReadFromArchive(*rq), PdfTry(aGUID, aPDFFileName, Attempt + 1))
    if (!resp->REQUEST_RETURN || resp->REQUEST_RETURN->RETURN_CODE != 0) return nullptr;
    if (resp->INVOICE_.empty() || resp->INVOICE_.front()->Text.isEmpty()) throw soap::Error(QStringLiteral("Belge içeriği boş döndü."));
    // A fresh folder named by the stamp (a folder left by a failed run, or
    // one of the same second, is never reused).
    const QString temp = GetETempFolder();
    const QString stamp = ArchiveStamp(platform::now());
    QString name = stamp;
    // If "03140905032024" is taken, "03140905032024_1" is tried, then "_2", until a name is free.
    for (int n = 1; QFileInfo::exists(temp + name); ++n) name = stamp + QLatin1Char('_') + QString::number(n);
    if (!QDir().mkpath(temp + name)) throw soap::Error(QStringLiteral("Geçici klasör oluşturulamadı: ") + temp + name);
    // Made only after mkpath succeeded. From here on, leaving the function in any way deletes the
    // folder.
    WorkFolder work{temp + name};
    const QString zip = work.path + QLatin1Char('/') + stamp + QStringLiteral(".zip");
    BytesToFile(resp->INVOICE_.front()->Text, zip);
    // The bytes are on disk now, so the answer's memory is freed before unpacking.
    resp.reset();
    const QString out = work.path + QLatin1Char('/') + stamp;
    UnzipFile(zip, out);
    const QString first = FirstFileInFolder(out);
    if (first.isEmpty()) throw soap::Error(QStringLiteral("Belge içeriği boş döndü."));
    // The target is tested again because it may have appeared during the download. The copy has to
    // happen before work goes out of scope and deletes the source.
    if (QFile::exists(aPDFFileName) || !QFile::copy(out + QLatin1Char('/') + first, aPDFFileName))
        throw std::runtime_error(QStringLiteral("Dosya yazılamadı: %1").arg(aPDFFileName).toStdString());
    auto info = std::make_unique<ZtEF_InvoiceInfo>();
    info->UUID = aGUID;
    info->ErrorCode = 0;
    info->ServiceResult = TProcessState::Successful;
    return info;
}

#undef IZ_CALL
