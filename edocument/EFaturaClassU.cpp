/*
 * Talks to an e-invoice integrator's SOAP service for one company: it logs in with the stored
 * account, sends invoices and archive documents, asks for their state, downloads them, and
 * accepts, rejects or flags incoming ones. Construction prepares the transport and reads the
 * account; Connect then trades that account for a ticket, which the later calls pass along. Those
 * calls reach the service through Service(), which throws until a login has succeeded. Request and
 * reply bytes also pass through two hooks that keep masked copies. Failures surface as
 * std::runtime_error with a message, while a login call that throws makes Connect return false.
 */
#include "edocument/EFaturaClassU.h"

#include "company/D_Sirket.h"
#include "company/PersonelYetki.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Statement.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <stdexcept>

namespace ws = EFaturaServis_DTP;

namespace {

// The message is carried as UTF-8, so whoever shows what() must decode it as UTF-8 to keep the
// Turkish letters.
[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

// Shared by both hooks: the password leaves in the login request, the ticket comes back in the
// login result and then travels with later requests. An element that carries a secret under
// another name must be added here, or it lands readable in the kept copies.
const QStringList& maskedElements() {
    static const QStringList names = {QStringLiteral("Password"), QStringLiteral("Ticket"),
                                      QStringLiteral("GetFormsAuthenticationTicketResult")};
    return names;
}

// A GUID goes nowhere unless it has the GUID's shape.
const QString& checkedGuid(const QString& aGUID) {
    // The length is 32 hex digits plus 4 hyphens, so a GUID in braces, 38 characters long, is
    // refused. InvoiceToArchive pastes the value into XML without escaping and relies on this
    // check.
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f-]{36}$"));
    if (!re.match(aGUID).hasMatch()) fail(QStringLiteral("Geçersiz e-belge GUID değeri: ") + aGUID);
    return aGUID;
}

// Turns a null result into an exception that names the operation, which lets callers dereference
// the reply without testing it. It says nothing about whether the service reported an error inside
// that reply.
template <class T>
std::unique_ptr<T> answered(std::unique_ptr<T> a, const char* operation) {
    if (!a) fail(QStringLiteral("Servisin yanıtında sonuç yok: ") + QLatin1String(operation));
    return a;
}

// An empty string means no error. The callers pass a non-empty head, so they can test for
// emptiness even when the service reports an error without a description.
QString description(const ws::Result r, const soap::Opt<QString>& d, const QString& head) {
    return r == ws::Result::Error ? head + d.value_or(QString()) : QString();
}

// Gives midnight at the start of the day: 10 March becomes 8 March 00:00. Callers must therefore
// expect entries older than the date they asked for.
QDateTime twoDaysBefore(const QDate& d) { return QDateTime(d.addDays(-2), QTime(0, 0)); }

// The copy in the per-user settings folder, owner-only, replaced whole.
void saveCopy(const QString& FileName, const QByteArray& Masked) {
    // Without ZtGenel1 there is no settings folder to ask for, so the copy is skipped.
    if (!ZtGenel1) return;
    QSaveFile f(ZtGenel1->IniDizini() + FileName);
    if (!f.open(QIODevice::WriteOnly)) return;
    // Set before the first byte is written, while the data still goes to a temporary file; commit
    // then renames that file over the previous copy.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(Masked);
    f.commit();
}

// Unlike saveCopy, this reports failure. Commit runs only after the full byte count was written;
// otherwise QSaveFile drops its temporary file and nothing partial appears under the name. The
// download methods depend on that, since they take an existing file as already fetched.
void writeFile(const QString& FileName, const QByteArray& Bytes) {
    QSaveFile f(FileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size() || !f.commit())
        fail(QStringLiteral("Dosya yazılamadı: %1").arg(FileName));
}

} // namespace

// A missing file yields an empty address, while one that exists but cannot be opened throws, so
// the two cases are not confused.
QString GetEFaturaServerUrl() {
    QFile f(platform::programFolder() + QStringLiteral("efatura_server.txt"));
    if (!f.exists()) return {};
    if (!f.open(QIODevice::ReadOnly)) fail(QStringLiteral("Dosya okunamadı: %1").arg(f.fileName()));
    QByteArray text = f.readAll();
    // Drops the UTF-8 byte order mark that some editors put in front; trimmed() then removes the
    // line end.
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    return QString::fromUtf8(text).trimmed();
}

// The database connection must be usable already, because the account is read here; no login is
// sent until Connect. The hooks capture this, so the transport must not make calls after the
// object is gone.
TEFaturaDTP::TEFaturaDTP(QObject* AOwner, TZtAdConnection& aConnection) : QObject(AOwner), FConnection(aConnection) {
    ws::Register();
    HttpRio1 = NewHTTPRIO(QString::fromLatin1(ws::kPortName));
    HttpRio1->beforeExecute = [this](const QString&, QByteArray& r) { RioBeforeExecute(r); };
    HttpRio1->afterExecute = [this](const QString&, QByteArray& r) { RioAfterExecute(r); };
    ReadUserInfo();
}

TEFaturaDTP::~TEFaturaDTP() { DisConnect(); }

// With no row in the table, CorpCode and UserName keep their former values while the password ends
// up empty. An open session is left untouched.
void TEFaturaDTP::ReadUserInfo() {
    db::Statement st(FConnection);
    st.prepare(QStringLiteral("SELECT FIRST 1 FIRMA_KODU, WS_USER, WS_PWD FROM EFATURA_AYAR"));
    st.execute();
    QString sealed;
    if (st.fetch()) {
        CorpCode = st.value(0).toString();
        UserName = st.value(1).toString();
        sealed = st.value(2).toString();
    }
    st.close();
    // sealed as staff passwords are; one that does not open reads as empty
    Password.clear();
    // The key file is found from the company database's own parameter, so without D_Sirket the
    // password stays empty and CheckUserInfo answers false.
    if (SifreSaklanmis(sealed) && D_Sirket) {
        try {
            Password = SifreAc(sealed, PersonelAnahtarDosyasi(D_Sirket->Sirket_DB.param(QStringLiteral("Database"))));
        } catch (const std::runtime_error&) {
            Password.clear();
        }
    }
}

// Masking comes first, so both the in-memory lines and the file hold the masked text. The request
// itself is const and goes out unchanged.
void TEFaturaDTP::RioBeforeExecute(const QByteArray& Request) {
    try {
        const QByteArray masked = MaskElements(Request, maskedElements());
        FRioRequest = textlines::split(masked);
        saveCopy(QStringLiteral("EFatura_Request.xml"), masked);
    } catch (...) {
        // a copy never stops a call
    }
}

// Mirrors RioBeforeExecute for replies. A new exchange replaces the previous one, so the copies
// show the latest call.
void TEFaturaDTP::RioAfterExecute(const QByteArray& Response) {
    try {
        const QByteArray masked = MaskElements(Response, maskedElements());
        FRioResponse = textlines::split(masked);
        saveCopy(QStringLiteral("EFatura_Response.xml"), masked);
    } catch (...) {
    }
}

// Both tests matter: Connect creates the service object before the login, so after a refused login
// FService is set while FActive is false. The reference dies with DisConnect.
ws::IntegrationServiceSoap& TEFaturaDTP::Service() {
    if (!FActive || !FService) fail(QStringLiteral("Entegratör oturumu açık değil."));
    return *FService;
}

// Returns true at once when already active, so it can be called ahead of any operation. After a
// failure, the next call builds a new service object and tries again.
bool TEFaturaDTP::Connect(bool aShowError) {
    if (!FActive) {
        // no ticket outlives a failed login; the address is checked before
        // the credentials are sent
        Ticket.clear();
        FService.reset();
        FService = ws::GetIntegrationServiceSoap(false, GetEFaturaServerUrl(), HttpRio1.get());
        try {
            const QString t = FService->GetFormsAuthenticationTicket(CorpCode, UserName, Password);
            // the service answers wrong credentials with this text in place of a ticket
            if (!t.contains(QLatin1String("Invalid parameter values"))) Ticket = t;
        } catch (const std::exception&) {
        }
        // An exception, the refusal text and an empty reply all leave the ticket empty, so they
        // end in the same false and the same message.
        FActive = !Ticket.isEmpty();
    }
    if (FActive || !aShowError) return FActive;
    if (ZtGenel1)
        ZtGenel1->MesajBilgi(ZtGenel1->_(QStringLiteral("E-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.")) +
                             QStringLiteral("\r\n") + ZtGenel1->_(QStringLiteral("Lütfen kontrol ediniz.")));
    return false;
}

// Purely local: no logout is sent. Later operations throw until Connect succeeds again.
void TEFaturaDTP::DisConnect() {
    FService.reset();
    FActive = false;
}

// Judges by the first entry alone. LastPostBox is cleared up front, so a failed call or an unknown
// customer cannot leave the previous customer's alias behind. The caller owns aResult even when
// the answer is false.
bool TEFaturaDTP::CheckCustomer(const QString& aTaxID, std::unique_ptr<ws::EInvoiceCustomerListResult>& aResult) {
    LastPostBox.clear();
    aResult = answered(Service().CheckCustomerTaxId(Ticket, aTaxID), "CheckCustomerTaxId");
    if (aResult->CustomerInfoList.empty() || !aResult->CustomerInfoList.front()) return false;
    const ws::EInvoiceCustomerResult& c = *aResult->CustomerInfoList.front();
    if (c.IsExist) LastPostBox = c.Alias.value_or(QString());
    return c.IsExist;
}

// Discards the list, but LastPostBox is still set for a customer that exists.
bool TEFaturaDTP::CheckCustomerB(const QString& aTaxID) {
    std::unique_ptr<ws::EInvoiceCustomerListResult> r;
    return CheckCustomer(aTaxID, r);
}

std::unique_ptr<ws::EInvoiceCustomerListResult> TEFaturaDTP::GetCustomerList(const QDate& aDate) {
    return answered(Service().GetTaxIdListbyDate(Ticket, twoDaysBefore(aDate)), "GetTaxIdListbyDate");
}

// Only the start is moved back: 10 to 12 March asks from 8 March 00:00 to 12 March 00:00.
std::unique_ptr<ws::EInvoiceCustomerListUpdateResult> TEFaturaDTP::GetCustomerList2(const QDate& aStartDate,
                                                                                    const QDate& aEndDate) {
    return answered(Service().GetEInvoiceReceiverListUpdates(Ticket, twoDaysBefore(aStartDate), QDateTime(aEndDate, QTime(0, 0))),
                    "GetEInvoiceReceiverListUpdates");
}

// A blank template code selects the operation without a template, and a blank postbox becomes
// "defaultpk". The reply is handed over uninspected, so the caller must check what the service
// reported.
std::unique_ptr<ws::EnvelopeStateResult> TEFaturaDTP::SendInvoice(const QByteArray& aByteValue, const QString& aTemplateCode,
                                                                   const QString& aMapCode, const QString& aPostBox) {
    ws::IntegrationServiceSoap& svc = Service();
    const QString postBox = aPostBox.trimmed().isEmpty() ? QStringLiteral("defaultpk") : aPostBox;
    if (aTemplateCode.trimmed().isEmpty())
        return answered(svc.SendInvoiceData(Ticket, ws::File_::Xml, aByteValue, CorpCode, aMapCode, postBox), "SendInvoiceData");
    return answered(svc.SendInvoiceDataWithTemplateCode(Ticket, ws::File_::Xml, aByteValue, CorpCode, aMapCode, postBox,
                                                        aTemplateCode),
                    "SendInvoiceDataWithTemplateCode");
}

// Chooses the operation by template code as SendInvoice does, but takes no postbox.
std::unique_ptr<ws::EArchiveStateResult> TEFaturaDTP::SendEArchive(const QByteArray& aByteValue, const QString& aTemplateCode,
                                                                   const QString& aMapCode) {
    ws::IntegrationServiceSoap& svc = Service();
    if (aTemplateCode.trimmed().isEmpty())
        return answered(svc.SendEArchiveData(Ticket, ws::File_::Xml, aByteValue, CorpCode, aMapCode), "SendEArchiveData");
    return answered(svc.SendEArchiveDataWithTemplateCode(Ticket, ws::File_::Xml, aByteValue, CorpCode, aMapCode, aTemplateCode),
                    "SendEArchiveDataWithTemplateCode");
}

// The GUID is checked before the session, so a malformed one is reported even when not logged in.
std::unique_ptr<ws::InvoiceStateResult> TEFaturaDTP::CheckInvoiceState(const QString& aGUID) {
    checkedGuid(aGUID);
    return answered(Service().CheckInvoiceState(Ticket, aGUID), "CheckInvoiceState");
}

std::unique_ptr<ws::EArchiveInvoiceStateResult> TEFaturaDTP::CheckEArchiveState(const QString& aGUID) {
    checkedGuid(aGUID);
    return answered(Service().CheckEArchiveInvoiceState(Ticket, aGUID, QStringLiteral("UUID")), "CheckEArchiveInvoiceState");
}

// Tests presence only; whether the account is accepted shows in Connect.
bool TEFaturaDTP::CheckUserInfo() const { return !CorpCode.isEmpty() && !UserName.isEmpty() && !Password.isEmpty(); }

std::unique_ptr<ws::InvoicePackResult> TEFaturaDTP::GetAvaliableInvoice() {
    return answered(Service().GetAvailableInvoices(Ticket, CorpCode), "GetAvailableInvoices");
}

// Fetches the whole pack just to count it; a caller that needs both should take the size from
// GetAvaliableInvoice.
int TEFaturaDTP::GetAvaliableInvoiceCount() { return int(GetAvaliableInvoice()->Invoices.size()); }

std::unique_ptr<ws::InvoiceInfoResult> TEFaturaDTP::GetInvoice(const QString& aGUID) {
    checkedGuid(aGUID);
    auto r = answered(Service().GetInvoice(Ticket, aGUID), "GetInvoice");
    if (r->ServiceResult == ws::Result::Error) fail(r->ServiceResultDescription.value_or(QString()));
    return r;
}

// An existing target file ends the call without a download, though a valid GUID and an open
// session are still required first. To fetch again, remove the file.
void TEFaturaDTP::GetInvoicePDF(const QString& aGUID, const QString& aPDFFileName, bool aEArchive) {
    checkedGuid(aGUID);
    ws::IntegrationServiceSoap& svc = Service();
    if (QFile::exists(aPDFFileName)) return;
    auto r = aEArchive ? answered(svc.GetEArchiveInvoice(Ticket, aGUID, QStringLiteral("UUID"), QStringLiteral("PDF")),
                                  "GetEArchiveInvoice")
                       : answered(svc.GetInvoicePDF(Ticket, aGUID), "GetInvoicePDF");
    if (r->ServiceResult == ws::Result::Error) fail(r->ServiceResultDescription.value_or(QString()));
    writeFile(aPDFFileName, r->ReturnValue.value_or(QByteArray()));
}

void TEFaturaDTP::GetInvoiceXML(const QString& aGUID, const QString& aXMLName) {
    checkedGuid(aGUID);
    ws::IntegrationServiceSoap& svc = Service();
    if (QFile::exists(aXMLName)) return;
    auto r = answered(svc.GetInvoiceXML(Ticket, aGUID), "GetInvoiceXML");
    if (r->ServiceResult == ws::Result::Error) fail(r->ServiceResultDescription.value_or(QString()));
    writeFile(aXMLName, r->ReturnValue.value_or(QByteArray()));
}

// A service error throws; a plain false means the service answered without error but did not
// confirm the acceptance.
bool TEFaturaDTP::AcceptInvoice(const QString& aGUID) {
    checkedGuid(aGUID);
    auto r = answered(Service().AcceptInvoice(Ticket, aGUID), "AcceptInvoice");
    const QString e = description(r->ServiceResult, r->ServiceResultDescription,
                                  QStringLiteral("Fatura kabul etme işleminde hata meydana geldi!\r\nHata Kodu : "));
    if (!e.isEmpty()) fail(e);
    return r->AcceptOrRejectInvoice;
}

bool TEFaturaDTP::RejectInvoice(const QString& aGUID, const QString& aDescription) {
    checkedGuid(aGUID);
    auto r = answered(Service().RejectInvoice(Ticket, aGUID, aDescription), "RejectInvoice");
    const QString e = description(r->ServiceResult, r->ServiceResultDescription,
                                  QStringLiteral("Fatura ret etme işleminde hata meydana geldi!\r\nHata Kodu : "));
    if (!e.isEmpty()) fail(e);
    return r->AcceptOrRejectInvoice;
}

// Sends a one-entry XML list and flags the invoice as processed on the incoming side; a service
// error throws.
void TEFaturaDTP::InvoiceToArchive(const QString& aGUID) {
    checkedGuid(aGUID);
    const QByteArray content = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Invoices>\r\n<UUID>" + aGUID.toUtf8() +
                               "</UUID>\r\n</Invoices>\r\n";
    auto r = answered(Service().ProcessDataWithCode(Ticket, content, ws::UUIDFileType::XML,
                                                    QStringLiteral("FlagInvoiceAsProcessed"), ws::Direction::Incoming),
                      "ProcessDataWithCode");
    const QString e = description(r->ServiceResult, r->ServiceResultDescription,
                                  QStringLiteral("Fatura arşivleme işlemi sırasında hata meydana geldi!\r\nHata Kodu : "));
    if (!e.isEmpty()) fail(e);
}
