#include "edocument/integrators/izibiz/ZtAuth_IZIBIZ.h"

#include "edocument/integrators/izibiz/ZtDonusum_IZIBIZ.h"

#include <QFile>
#include <QTemporaryDir>
#include <libxml/xmlreader.h>

using namespace izibiz;

TZtAuth_IZIBIZ::TZtAuth_IZIBIZ(QObject* AOwner) : QObject(AOwner) {
    izibiz::auth::Register();
    HttpRio1 = NewHTTPRIO(QString::fromLatin1(izibiz::auth::kPortName));
    HookCopies(*HttpRio1, &FRioRequest, &FRioResponse, QStringLiteral("EAuth_Request.xml"), QStringLiteral("EAuth_Response.xml"));
    FLgnRqst = std::make_unique<izibiz::auth::LoginRequest2>();
}

TZtAuth_IZIBIZ::~TZtAuth_IZIBIZ() { DisConnect(); }

QString TZtAuth_IZIBIZ::GetMukellefTypeToStr(TMukellefType AMukellefType) {
    return AMukellefType == TMukellefType::mtIrsaliye ? QStringLiteral("DESPATCHADVICE") : QStringLiteral("INVOICE");
}

auth::AuthenticationServicePort& TZtAuth_IZIBIZ::Service() {
    if (!FService) FService = izibiz::auth::GetAuthenticationServicePort(true, GetIntegratorServerUrl(IT_IZIBIZ, ST_EAuth), HttpRio1.get());
    return *FService;
}

std::unique_ptr<izibiz::efatura::REQUEST_HEADERType> TZtAuth_IZIBIZ::HeaderCopy() const {
    if (REQUEST_HEADER) return REQUEST_HEADER->Clone();
    auto h = std::make_unique<izibiz::efatura::REQUEST_HEADERType>();
    h->SESSION_ID = Ticket.trimmed().isEmpty() ? QStringLiteral("0") : Ticket;
    return h;
}

TDisEvent TZtAuth_IZIBIZ::OwnDisConnect() {
    return [this] { DisConnect(); };
}
TConEvent TZtAuth_IZIBIZ::OwnConnect() {
    return [this](bool e) { return Connect(e); };
}

bool TZtAuth_IZIBIZ::Connect(bool aShowError) {
    FActive = false;
    FService.reset();
    FLgnResp.reset();
    try {
        Service();
        FLgnRqst->USER_NAME = UserName;
        FLgnRqst->PASSWORD = Password;
        FLgnRqst->REQUEST_HEADER = HeaderCopy();
        SetRioTimeouts(true, *HttpRio1, 3);
        FLgnResp = FService->Login(*FLgnRqst);
    } catch (const std::exception&) {
        // a failed login leaves no session id
    }
    SetRioTimeouts(false, *HttpRio1, 3);
    // Only a login that returned an id holds a session: a failed re-login
    // must not leave the expired one in place.
    Ticket = FLgnResp && !FLgnResp->SESSION_ID.isEmpty() ? FLgnResp->SESSION_ID : QString();
    if (REQUEST_HEADER) REQUEST_HEADER->SESSION_ID = Ticket;
    FActive = !Ticket.isEmpty();
    if (!FActive && aShowError) throw soap::Error(ConnectMessage());
    return FActive;
}

void TZtAuth_IZIBIZ::DisConnect() {
    FService.reset();
    FActive = false;
}

bool TZtAuth_IZIBIZ::CheckCustomer(TMukellefType AMukellefType, const QString& aTaxID, std::unique_ptr<ZtEF_Result>& aResult) {
    return CheckCustomerTry(AMukellefType, aTaxID, aResult, 0);
}

bool TZtAuth_IZIBIZ::CheckCustomerTry(TMukellefType T, const QString& aTaxID, std::unique_ptr<ZtEF_Result>& aResult, int Attempt) {
    auto rq = std::make_unique<izibiz::auth::CheckUserRequest2>();
    rq->DOCUMENT_TYPE = GetMukellefTypeToStr(T);
    rq->REQUEST_HEADER = HeaderCopy();
    rq->USER = std::make_unique<izibiz::auth::GIBUSER>();
    rq->USER->IDENTIFIER = aTaxID;
    std::unique_ptr<izibiz::auth::CheckUserResponse2> resp;
    try {
        resp = Service().CheckUser(*rq);
    } catch (const soap::FaultOf<izibiz::efatura::RequestFault>& f) {
        if (SessionRuleOn(&f.object(), OwnDisConnect(), OwnConnect(), Attempt)) return CheckCustomerTry(T, aTaxID, aResult, Attempt + 1);
        throw;
    }
    rq.reset();
    if (!resp) throw soap::Error(QStringLiteral("Servisin yanıtı boş döndü."));
    if (SessionRuleOn(resp->ERROR_TYPE.get(), OwnDisConnect(), OwnConnect(), Attempt)) return CheckCustomerTry(T, aTaxID, aResult, Attempt + 1);
    const bool any = !resp->USER.empty();
    if (T == TMukellefType::mtIrsaliye) aResult = GibUsersToDespatchCustomerList(resp->USER);
    else aResult = GibUsersToInvoiceCustomerList(resp->USER);
    return any;
}

std::unique_ptr<ZtEF_Result> TZtAuth_IZIBIZ::GetCustomerList2(TMukellefType AMukellefType, const QDateTime& aStartDate,
                                                              const QDateTime&) {
    return GetCustomerList2Try(AMukellefType, aStartDate, 0);
}

std::unique_ptr<ZtEF_Result> TZtAuth_IZIBIZ::GetCustomerList2Try(TMukellefType T, const QDateTime& aStartDate, int Attempt) {
    const QString kind = GetMukellefTypeToStr(T);
    auto rq = std::make_unique<izibiz::auth::GetGibUserListRequest2>();
    rq->REQUEST_HEADER = HeaderCopy();
    // one day back, so the window overlaps the previous run
    rq->REGISTER_TIME_START = aStartDate.addDays(-1);
    rq->ALIAS_TYPE_ = izibiz::auth::ALIAS_TYPE::PK;
    rq->DOCUMENT_TYPE = kind;
    std::unique_ptr<izibiz::auth::GetGibUserListResponse2> resp;
    try {
        resp = Service().GetGibUserList(*rq);
    } catch (const soap::FaultOf<izibiz::efatura::RequestFault>& f) {
        if (SessionRuleOn(&f.object(), OwnDisConnect(), OwnConnect(), Attempt)) return GetCustomerList2Try(T, aStartDate, Attempt + 1);
        throw;
    }
    rq.reset();
    if (resp && SessionRuleOn(resp->ERROR_TYPE.get(), OwnDisConnect(), OwnConnect(), Attempt))
        return GetCustomerList2Try(T, aStartDate, Attempt + 1);
    if (!resp || !resp->CONTENT) throw ServiceError(QStringLiteral("Kayıtlı kullanıcı listesi alınamadı."));
    // A folder of this download's own, removed in every case: another
    // download (the refresh thread's adapter) or a failed earlier run
    // never mixes its files in.
    QTemporaryDir work(GetETempFolder() + QStringLiteral("users-XXXXXX"));
    if (!work.isValid()) throw soap::Error(QStringLiteral("Geçici klasör oluşturulamadı: ") + GetETempFolder());
    const QString zip = work.filePath(kind + QStringLiteral(".zip"));
    BytesToFile(resp->CONTENT->Text, zip);
    resp.reset();
    UnzipFile(zip, work.path());
    const QString users = work.filePath(QStringLiteral("users"));
    if (!QFile::exists(users)) throw ServiceError(QStringLiteral("Kayıtlı kullanıcı listesi alınamadı."));
    return ReadGibUsersFile(users, T);
}

namespace izibiz {

namespace {

enum Field { fIdentifier, fAlias, fTitle, fRegisterTime, fUnit, fAliasCreation, fDeleted, fNone };

Field fieldOf(const char* n) {
    static const char* names[] = {"IDENTIFIER", "ALIAS", "TITLE", "REGISTER_TIME", "UNIT", "ALIAS_CREATION_TIME", "DELETED"};
    for (int i = 0; i < fNone; ++i)
        if (std::strcmp(n, names[i]) == 0) return Field(i);
    return fNone;
}

template <class Customer>
std::unique_ptr<ZtEF_Result> readUsers(xmlTextReaderPtr r, const QString& FileName,
                                       std::unique_ptr<Customer> (*convert)(const izibiz::auth::GIBUSER&)) {
    auto update = std::make_unique<ZtEF_CustomerListUpdateOf<Customer>>();
    izibiz::auth::GIBUSER u; // one record for every element: what is not read stays empty
    bool inEntry = false;
    auto finish = [&] {
        auto c = convert(u);
        if (u.DELETED.get() == QLatin1String("Y")) update->DeletedList.push_back(std::move(c));
        else update->InsertedList.push_back(std::move(c));
    };
    // the field whose text comes next: a text node straight under it
    soap::Opt<QString>* into = nullptr;
    int ret;
    while ((ret = xmlTextReaderRead(r)) == 1) {
        const int type = xmlTextReaderNodeType(r);
        const int depth = xmlTextReaderDepth(r);
        if (type == XML_READER_TYPE_ELEMENT && depth == 1) {
            for (soap::Opt<QString>* f : {&u.IDENTIFIER, &u.ALIAS, &u.TITLE, &u.REGISTER_TIME, &u.UNIT_, &u.ALIAS_CREATION_TIME, &u.DELETED})
                f->set(QString());
            inEntry = true;
            into = nullptr;
            if (xmlTextReaderIsEmptyElement(r)) {
                finish();
                inEntry = false;
            }
        } else if (type == XML_READER_TYPE_END_ELEMENT && depth == 1 && inEntry) {
            finish();
            inEntry = false;
        } else if (type == XML_READER_TYPE_ELEMENT && depth == 2 && inEntry) {
            into = nullptr;
            switch (fieldOf(reinterpret_cast<const char*>(xmlTextReaderConstLocalName(r)))) {
            case fIdentifier: into = &u.IDENTIFIER; break;
            case fAlias: into = &u.ALIAS; break;
            case fTitle: into = &u.TITLE; break;
            case fRegisterTime: into = &u.REGISTER_TIME; break;
            case fUnit: into = &u.UNIT_; break;
            case fAliasCreation: into = &u.ALIAS_CREATION_TIME; break;
            case fDeleted: into = &u.DELETED; break;
            case fNone: break;
            }
            if (xmlTextReaderIsEmptyElement(r)) into = nullptr;
        } else if ((type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA || type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE) &&
                   depth == 3 && into) {
            into->set(into->get() + QString::fromUtf8(reinterpret_cast<const char*>(xmlTextReaderConstValue(r))));
        } else if (type == XML_READER_TYPE_END_ELEMENT && depth == 2) {
            into = nullptr;
        }
    }
    if (ret != 0) throw soap::Error(QStringLiteral("Kayıtlı kullanıcı listesi okunamadı: ") + FileName);
    update->ServiceResult = TProcessState::Successful;
    update->ServiceResultDescription.clear();
    update->ErrorCode = 0;
    return update;
}

struct ReaderGuard {
    xmlTextReaderPtr r;
    ~ReaderGuard() {
        if (r) xmlFreeTextReader(r);
    }
};

} // namespace

std::unique_ptr<ZtEF_Result> ReadGibUsersFile(const QString& FileName, TMukellefType Kind) {
    ReaderGuard g{xmlReaderForFile(QFile::encodeName(FileName).constData(), nullptr, XML_PARSE_NONET)};
    if (!g.r) throw soap::Error(QStringLiteral("Kayıtlı kullanıcı listesi okunamadı: ") + FileName);
    // the failure is raised with its own message, nothing goes to the console
    xmlTextReaderSetErrorHandler(g.r, [](void*, const char*, xmlParserSeverities, xmlTextReaderLocatorPtr) {}, nullptr);
    if (Kind == TMukellefType::mtIrsaliye) return readUsers<ZtEI_EDespatchCustomer>(g.r, FileName, &GibUserToDespatchCustomer);
    return readUsers<ZtEF_EInvoiceCustomer>(g.r, FileName, &GibUserToInvoiceCustomer);
}

} // namespace izibiz
