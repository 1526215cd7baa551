#include "edocument/integrators/izibiz/IzibizOrtak.h"

#include "platform/net/Http.h"
#include "platform/xml/Dom.h"

#include <QUrl>
#include <mutex>

namespace izibiz {

void RegisterNamespaces() {
    static std::once_flag once;
    std::call_once(once, [] {
        soap::Registry& r = soap::Registry::instance();
        r.registerNamespace(kServis, QStringLiteral("http://schemas.i2i.com/ei/wsdl"));
        r.registerNamespace(kOrtak, QStringLiteral("http://schemas.i2i.com/ei/common"));
        r.registerNamespace(kVarlik, QStringLiteral("http://schemas.i2i.com/ei/entity"));
        r.registerNamespace(kArsiv, QStringLiteral("http://schemas.i2i.com/ei/wsdl/archive"));
        r.registerNamespace(kGIB, QStringLiteral("http://gib.gov.tr/vedop3/eFatura"));
        r.registerNamespace(kXmlMime, QStringLiteral("http://www.w3.org/2005/05/xmlmime"));
        r.registerNamespace(kXsd, QStringLiteral("http://www.w3.org/2001/XMLSchema"));
        r.registerNamespace(kDSig, QStringLiteral("http://www.w3.org/2000/09/xmldsig#"));
        r.registerNamespace(kXAdES, QStringLiteral("http://uri.etsi.org/01903/v1.3.2#"));
    });
}

namespace {

const char* kindKey(int Kind) {
    switch (Kind) {
    case ST_EFatura: return "efatura";
    case ST_EArsiv: return "earsiv";
    case ST_EAuth: return "eauth";
    default: return nullptr;
    }
}

// The soap:address locations of the integrator's published service descriptions.
QString publishedLocation(int Kind, bool Test) {
    switch (Kind) {
    case ST_EFatura:
        return Test ? QStringLiteral("https://efaturatest.izibiz.com.tr:443/EInvoiceWS")
                    : QStringLiteral("https://efaturaws.izibiz.com.tr:443/EInvoiceWS");
    case ST_EArsiv:
        return Test ? QStringLiteral("https://efaturatest.izibiz.com.tr:443/EIArchiveWS/EFaturaArchive")
                    : QStringLiteral("https://earsivws.izibiz.com.tr:443/EIArchiveWS/EFaturaArchive");
    case ST_EAuth:
        return Test ? QStringLiteral("https://efaturatest.izibiz.com.tr/AuthenticationWS")
                    : QStringLiteral("https://authenticationws.izibiz.com.tr/AuthenticationWS");
    default: return {};
    }
}

bool isUrl(const QString& s) {
    const QString scheme = QUrl(s).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace

QString ServiceAddress(int Kind, const QString& DefaultPath, bool Wsdl) {
    const QString over = GetIntegratorServerUrl(IT_IZIBIZ, Kind).trimmed();
    if (!over.isEmpty()) return over;
    const bool test = EntegratorAyari(IT_IZIBIZ, QStringLiteral("Test")).trimmed() == QLatin1String("1");
    QString url;
    if (const char* k = kindKey(Kind))
        url = EntegratorAyari(IT_IZIBIZ, QStringLiteral("Host_") + QLatin1String(k)).trimmed();
    if (url.isEmpty()) {
        url = publishedLocation(Kind, test);
    } else {
        const QUrl u(url);
        if (u.path().isEmpty() || u.path() == QLatin1String("/")) {
            while (url.endsWith(QLatin1Char('/'))) url.chop(1);
            url += DefaultPath;
        }
    }
    return Wsdl ? url + QStringLiteral("?wsdl") : url;
}

QString WsdlEndpoint(const QString& Location, const QString& Service, const QString& Port) {
    const QString failed = QStringLiteral("Servis tanımı okunamadı: ") + Location;
    xml::Document d;
    try {
        if (isUrl(Location)) {
            soap::checkAddress(Location);
            const net::Response r = net::get(Location);
            if (!r.ok) throw soap::Error(failed);
            d = xml::Document::fromBytes(r.body);
        } else {
            const QUrl u(Location);
            d = xml::Document::fromFile(u.isLocalFile() ? u.toLocalFile() : Location);
        }
    } catch (const xml::Error&) {
        throw soap::Error(failed);
    }
    QString address;
    soap::Version v = soap::Version::Soap11;
    if (soap::wsdlAddress(d, Service, Port, &address, &v)) return address;
    // not the names given: the WSDL's only service and port
    QString onlyService, onlyPort;
    int services = 0, ports = 0;
    for (xml::Node s = d.documentElement().firstChildElement(); s; s = s.nextSiblingElement()) {
        if (s.localNameView() != "service") continue;
        ++services;
        onlyService = s.attribute(QStringLiteral("name")).toString();
        for (xml::Node p = s.firstChildElement(); p; p = p.nextSiblingElement())
            if (p.localNameView() == "port") {
                ++ports;
                onlyPort = p.attribute(QStringLiteral("name")).toString();
            }
    }
    if (services == 1 && ports == 1 && soap::wsdlAddress(d, onlyService, onlyPort, &address, &v)) return address;
    throw soap::Error(failed);
}

PortBase::PortBase(soap::Client* Rio, std::unique_ptr<soap::Client> Owned) : FRio(Rio), FOwned(std::move(Owned)) {
    if (!FRio) FRio = FOwned.get();
}

PortBase::~PortBase() = default;

void PortBase::Bind(bool UseWSDL, const QString& Address, const QString& Service, const QString& Port) {
    if (UseWSDL) {
        FWsdl = Address;
        FService = Service;
        FPort = Port;
        FResolved = false;
    } else {
        FRio->setUrl(Address);
        FResolved = true;
    }
}

void PortBase::Resolve() {
    if (FResolved) return;
    FRio->setUrl(WsdlEndpoint(FWsdl, FService, FPort));
    FResolved = true;
}

soap::Operation LiteralOperation(const char* Name, const soap::TypeInfo& Request, const soap::TypeInfo& Response,
                                 const soap::TypeInfo* Fault) {
    soap::Operation op;
    op.name = QString::fromLatin1(Name);
    op.params = {{QByteArray(), soap::ParamKind::Body, &Request}};
    op.literal = true;
    op.response = &Response;
    if (Fault) op.faults = {Fault};
    return op;
}

QStringList MaskedElements() { return {QStringLiteral("PASSWORD"), QStringLiteral("SESSION_ID")}; }

void HookCopies(soap::Client& Rio, QString* Request, QString* Response, const QString& RequestFile,
                const QString& ResponseFile, std::function<void(QByteArray&)> Fix) {
    Rio.beforeExecute = [=](const QString&, QByteArray& b) {
        if (Fix) Fix(b);
        try {
            const QByteArray masked = MaskElements(b, MaskedElements());
            if (Request) *Request = QString::fromUtf8(masked);
            SaveTempCopy(RequestFile, masked);
        } catch (...) {
        }
    };
    Rio.afterExecute = [=](const QString&, QByteArray& b) {
        try {
            const QByteArray masked = MaskElements(b, MaskedElements());
            if (Response) *Response = QString::fromUtf8(masked);
            SaveTempCopy(ResponseFile, masked);
        } catch (...) {
        }
    };
}

QString ConnectMessage() {
    return QStringLiteral("e-Fatura sunucusuna bağlanılamadı yada kullanıcı bilgileri hatalıdır.");
}

namespace {
bool isSessionError(const TIzibizError& e) {
    return e.ERROR_CODE == 10002 || e.ERROR_CODE == 10004 ||
           e.ERROR_SHORT_DES.contains(QStringLiteral("Aktif session bulunamadı"), Qt::CaseSensitive);
}
} // namespace

bool CheckIzibizSession(const TIzibizError* Error, const TDisEvent& DisConnect, const TConEvent& Connect) {
    if (!Error) return false;
    if (isSessionError(*Error)) {
        if (DisConnect) DisConnect();
        if (Connect) Connect(true);
        return true;
    }
    if (!Error->ERROR_SHORT_DES.trimmed().isEmpty()) throw ServiceError(Error->ERROR_SHORT_DES);
    return false;
}

bool SessionRule(const TIzibizError* Error, const TDisEvent& DisConnect, const TConEvent& Connect, int Attempt) {
    if (Error && Attempt > 0 && isSessionError(*Error)) {
        const QString t = Error->ERROR_SHORT_DES.trimmed();
        throw ServiceError(t.isEmpty() ? QStringLiteral("Oturum yenilendikten sonra da geçersiz (hata kodu %1).").arg(Error->ERROR_CODE)
                                       : Error->ERROR_SHORT_DES);
    }
    return CheckIzibizSession(Error, DisConnect, Connect);
}

} // namespace izibiz
