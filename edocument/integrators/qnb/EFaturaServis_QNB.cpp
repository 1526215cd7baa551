#include "edocument/integrators/qnb/EFaturaServis_QNB.h"

#include "core/util/TextLines.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/Clock.h"
#include "platform/net/Http.h"
#include "platform/soap/Client.h"
#include "platform/soap/Fault.h"

#include <QRegularExpression>
#include <QUuid>

namespace qnb {

namespace {

const char* kSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
const char* kSecext = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
const char* kUtility = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
const char* kPasswordText = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordText";

QString esc(const QString& t, bool attribute = false) { return QString::fromUtf8(xml::escape(t, attribute)); }

// Element names are the code's own: anything else is a fault of the program.
const QString& checkedName(const QString& n) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.:-]*$"));
    if (!re.match(n).hasMatch()) throw std::logic_error(("invalid element name: " + n).toStdString());
    return n;
}

QString serviceNamespace(TSerType t) {
    return RequiredNamespace(t == sEArsiv ? QStringLiteral("QNB.EArsiv") : QStringLiteral("QNB.Connector"));
}

QString orDefault(const QString& url, QString (*reader)()) { return url.trimmed().isEmpty() ? reader() : url; }

QString yyyymmdd(const QDateTime& d) { return DateTimeStamp(d, false); }

} // namespace

QByteArray OrderedJsonObject(const QList<QPair<QString, QString>>& Members) {
    QByteArray out = "{";
    for (const auto& [k, v] : Members) {
        if (out.size() > 1) out += ',';
        for (const QString* s : {&k, &v}) {
            out += '"';
            for (const QChar c : *s) {
                switch (c.unicode()) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c.unicode() < 0x20) out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
                    else out += QString(c).toUtf8();
                }
            }
            out += '"';
            if (s == &k) out += ':';
        }
    }
    return out + '}';
}

QString QnbUserServiceUrl() { return EndpointAddress(IT_QNB, ST_EAuth, QStringLiteral("/connector/ws/userService?wsdl")); }
QString QnbConnectorServiceUrl() {
    return EndpointAddress(IT_QNB, ST_EFatura, QStringLiteral("/connector/ws/connectorService?wsdl"));
}
QString QnbEArchiveServiceUrl() { return EndpointAddress(IT_QNB, ST_EArsiv, QStringLiteral("/earsiv/ws/EarsivWebService?wsdl")); }

TQNBService::TQNBService() = default;

QString TQNBService::UrunToStr(TUrun Value) {
    switch (Value) {
    case uEFatura: return QStringLiteral("EFATURA");
    case uEIrsaliye: return QStringLiteral("EIRSALIYE");
    }
    return {};
}

QString TQNBService::UrunToBelgeTuru(TUrun Value) {
    switch (Value) {
    case uEFatura: return QStringLiteral("FATURA");
    case uEIrsaliye: return QStringLiteral("IRSALIYE");
    }
    return {};
}

QString TQNBService::BelgeTuruToStr(TBelgeTuru Value) {
    static const char* names[] = {"FATURA",   "UYGULAMA_YANITI",  "FATURA_UBL",     "UYGULAMA_YANITI_UBL",
                                  "IRSALIYE", "IRSALIYE_YANITI", "IRSALIYE_UBL", "IRSALIYE_YANITI_UBL"};
    return Value >= 0 && Value < 8 ? QString::fromLatin1(names[Value]) : QString();
}

void TQNBService::StartXML(TSerType SerType) {
    ReqXML.clear();
    ReqXML << QStringLiteral("<?xml version=\"1.0\"?>")
           << QStringLiteral("<soapenv:Envelope xmlns:ser=\"%1\" xmlns:soapenv=\"%2\">")
                  .arg(esc(serviceNamespace(SerType), true), QLatin1String(kSoapEnv))
           << QStringLiteral("<soapenv:Header>")
           << QStringLiteral("<wsse:Security soapenv:mustUnderstand=\"1\" xmlns:wsse=\"%1\" xmlns:wsu=\"%2\">")
                  .arg(QLatin1String(kSecext), QLatin1String(kUtility))
           << QStringLiteral("<wsse:UsernameToken wsu:Id=\"UsernameToken-%1\">")
                  .arg(QUuid::createUuid().toString(QUuid::WithBraces).toUpper())
           << QStringLiteral("<wsse:Username>%1</wsse:Username>").arg(esc(UserName))
           << QStringLiteral("<wsse:Password Type=\"%1\">%2</wsse:Password>").arg(QLatin1String(kPasswordText), esc(UserPass))
           << QStringLiteral("</wsse:UsernameToken>") << QStringLiteral("</wsse:Security>")
           << QStringLiteral("</soapenv:Header>") << QStringLiteral("<soapenv:Body>");
}

void TQNBService::AddSection(const QString& ASectionName, bool AStartTagState) {
    ReqXML << (AStartTagState ? QStringLiteral("<%1>") : QStringLiteral("</%1>")).arg(checkedName(ASectionName));
}

void TQNBService::AddValue(const QString& ANodeName, const QString& ANodeValue) {
    if (ANodeValue.trimmed().isEmpty()) return;
    const QString& n = checkedName(ANodeName);
    ReqXML << QStringLiteral("<%1>%2</%1>").arg(n, esc(ANodeValue));
}

void TQNBService::EndXML() { ReqXML << QStringLiteral("</soapenv:Body>") << QStringLiteral("</soapenv:Envelope>"); }

xml::Node AnswerNode(const xml::Document& Doc, const QStringList& Path) {
    if (Doc.isNull()) return {};
    xml::Node n = Doc.documentElement();
    for (const QString& step : Path) {
        xml::Node next;
        for (xml::Node c = n.firstChildElement(); c; c = c.nextSiblingElement())
            if (c.name().compare(step, Qt::CaseInsensitive) == 0) {
                next = c;
                break;
            }
        if (!next) return {};
        n = next;
    }
    return n;
}

QString ChildText(const xml::Node& Parent, const QString& Name) {
    for (xml::Node c = Parent.firstChildElement(); c; c = c.nextSiblingElement())
        if (c.name().compare(Name, Qt::CaseInsensitive) == 0) return c.text();
    return {};
}

void TQNBService::CheckAnswer(const QString& AMethodName, const QByteArray& AText) {
    xml::Document d;
    try {
        d = xml::Document::fromBytes(AText);
    } catch (const xml::Error&) {
        return; // not an envelope: nothing to check
    }
    const xml::Node body = AnswerNode(d, {QStringLiteral("S:Body")});
    if (!body) return;
    const QString head = QStringLiteral("e-Sistem Hatası \"%1\"\r\n").arg(AMethodName);
    const xml::Node fault = AnswerNode(d, {QStringLiteral("S:Body"), QStringLiteral("ns2:Fault")});
    if (fault) throw ESrvdException(head + ChildText(fault, QStringLiteral("faultstring")), ChildText(fault, QStringLiteral("faultcode")));
    const xml::Node ret = AnswerNode(d, {QStringLiteral("S:Body"), QStringLiteral("ns2:") + AMethodName + QStringLiteral("Response"),
                                         QStringLiteral("return")});
    const QString code = ChildText(ret, QStringLiteral("resultCode")).trimmed();
    if (!code.isEmpty() && code != QLatin1String("AE00000"))
        throw ESrvdException(head + ChildText(ret, QStringLiteral("resultText")), code);
}

bool TQNBService::Execute(const QString& ASendUrl, const QString& AMethodName) {
    static const QStringList masked = {QStringLiteral("Password"), QStringLiteral("password")};
    ResXML = xml::Document();
    lastAnswer_.clear();
    QByteArray request;
    for (const QString& l : ReqXML) request += l.toUtf8() + "\r\n";
    SaveTempCopy(QStringLiteral("EFatura_Request_%1.xml").arg(AMethodName), request, masked);
    QByteArray answer;
    struct Copy {
        QString name;
        QByteArray& text;
        ~Copy() { SaveTempCopy(name, text, masked); }
    } copy{QStringLiteral("EFatura_Response_%1.xml").arg(AMethodName), answer};
    soap::checkAddress(ASendUrl);
    net::Options o;
    o.noCache = false;
    const net::Response r = net::post(ASendUrl, request, "text/xml; charset=utf-8", o);
    if (r.timedOut) throw soap::TransportError(QStringLiteral("Servis zamanında yanıt vermedi: ") + ASendUrl, r.status, true);
    if (r.status == 0)
        throw soap::TransportError(QStringLiteral("Servise bağlanılamadı: %1 (%2)").arg(ASendUrl, r.error), 0, false);
    answer = r.body;
    if (r.status < 200 || r.status > 299) {
        CheckAnswer(AMethodName, answer);
        return false;
    }
    ResXML = xml::Document::fromBytes(answer);
    lastAnswer_ = answer;
    CheckAnswer(AMethodName, answer);
    return true;
}

bool TQNBService::Login(const QString& AUrl) {
    ReqXML.clear();
    ReqXML << QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"%1\" xmlns:ser=\"%2\">")
                  .arg(QLatin1String(kSoapEnv), esc(RequiredNamespace(QStringLiteral("QNB.User")), true))
           << QStringLiteral("<soapenv:Header/>") << QStringLiteral("<soapenv:Body>") << QStringLiteral("<ser:wsLogin>")
           << QStringLiteral("<userId>%1</userId>").arg(esc(UserName))
           << QStringLiteral("<password>%1</password>").arg(esc(UserPass)) << QStringLiteral("<lang>tr</lang>")
           << QStringLiteral("</ser:wsLogin>") << QStringLiteral("</soapenv:Body>") << QStringLiteral("</soapenv:Envelope>");
    const bool ok = Execute(orDefault(AUrl, QnbUserServiceUrl), QStringLiteral("wsLogin"));
    if (ok) LoginState = true;
    return ok;
}

QString TQNBService::text(const QString& url, const QString& method) {
    return Execute(url, method) ? QString::fromUtf8(lastAnswer_) : QString();
}

QByteArray TQNBService::bytes(const QString& url, const QString& method, const QStringList& path) {
    if (!Execute(url, method)) throw soap::Error(QStringLiteral("Servis yanıt vermedi: \"%1\"").arg(method));
    const QString t = AnswerNode(ResXML, path).text().trimmed();
    return QByteArray::fromBase64(t.toLatin1());
}

namespace {
QStringList returnPath(const QString& op) {
    return {QStringLiteral("S:Body"), QStringLiteral("ns2:") + op + QStringLiteral("Response"), QStringLiteral("return")};
}
} // namespace

QString TQNBService::belgeGonder(const QString& AUrl, const TBelge& B) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:belgeGonder"), true);
    AddValue(QStringLiteral("vergiTcKimlikNo"), B.vergiTcKimlikNo);
    AddValue(QStringLiteral("belgeTuru"), BelgeTuruToStr(B.belgeTuru));
    AddValue(QStringLiteral("belgeNo"), B.belgeNo);
    AddValue(QStringLiteral("veri"), B.veri);
    AddValue(QStringLiteral("belgeHash"), B.belgeHash);
    AddValue(QStringLiteral("mimeType"), QStringLiteral("application/xml"));
    AddValue(QStringLiteral("belgeVersiyon"), QStringLiteral("1"));
    AddSection(QStringLiteral("ser:belgeGonder"), false);
    EndXML();
    return text(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("belgeGonder"));
}

QString TQNBService::belgeGonderExt(const QString& AUrl, const TBelge& B) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:belgeGonderExt"), true);
    AddSection(QStringLiteral("parametreler"), true);
    AddValue(QStringLiteral("vergiTcKimlikNo"), VKN_TCKN);
    AddValue(QStringLiteral("belgeTuru"), BelgeTuruToStr(B.belgeTuru));
    AddValue(QStringLiteral("belgeNo"), B.belgeNo);
    AddValue(QStringLiteral("veri"), B.veri);
    AddValue(QStringLiteral("belgeHash"), B.belgeHash);
    AddValue(QStringLiteral("mimeType"), QStringLiteral("application/xml"));
    AddValue(QStringLiteral("belgeVersiyon"), QStringLiteral("1"));
    AddValue(QStringLiteral("xsltVeri"), B.xsltVeri);
    AddValue(QStringLiteral("xsltAdi"), B.xsltAdi);
    AddValue(QStringLiteral("gonderenEtiket"), B.gonderenEtiket);
    AddValue(QStringLiteral("alanEtiket"), B.alanEtiket);
    AddSection(QStringLiteral("parametreler"), false);
    AddSection(QStringLiteral("ser:belgeGonderExt"), false);
    EndXML();
    return text(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("belgeGonderExt"));
}

QString TQNBService::gidenBelgeDurumSorgula(const QString& AUrl, const QString& ABelgeOId) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:gidenBelgeDurumSorgula"), true);
    AddValue(QStringLiteral("vergiTcKimlikNo"), VKN_TCKN);
    AddValue(QStringLiteral("belgeOid"), ABelgeOId);
    AddSection(QStringLiteral("ser:gidenBelgeDurumSorgula"), false);
    EndXML();
    return text(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("gidenBelgeDurumSorgula"));
}

QString TQNBService::gidenBelgeDurumSorgulaEttn(const QString& AUrl, const QString& AETTN) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:gidenBelgeDurumSorgulaEttn"), true);
    AddValue(QStringLiteral("vergiTcKimlikNo"), VKN_TCKN);
    AddValue(QStringLiteral("ettn"), AETTN);
    AddSection(QStringLiteral("ser:gidenBelgeDurumSorgulaEttn"), false);
    EndXML();
    return text(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("gidenBelgeDurumSorgulaEttn"));
}

QByteArray TQNBService::gidenBelgeleriIndirEttn(const QString& AUrl, const QString& AETTN, const QString& ABelgeFormati,
                                                TUrun AUrun) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:gidenBelgeleriIndirEttn"), true);
    AddValue(QStringLiteral("belgeFormati"), ABelgeFormati);
    AddValue(QStringLiteral("belgeTuru"), UrunToBelgeTuru(AUrun));
    AddValue(QStringLiteral("vergiTcKimlikNo"), VKN_TCKN);
    AddValue(QStringLiteral("belgeEttnListesi"), AETTN);
    AddSection(QStringLiteral("ser:gidenBelgeleriIndirEttn"), false);
    EndXML();
    return bytes(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("gidenBelgeleriIndirEttn"),
                 returnPath(QStringLiteral("gidenBelgeleriIndirEttn")));
}

QByteArray TQNBService::gelenBelgeleriIndirExt(const QString& AUrl, const QString& AETTN, const QString& ABelgeFormati,
                                               TUrun AUrun) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:gelenBelgeleriIndirExt"), true);
    AddSection(QStringLiteral("parametreler"), true);
    AddValue(QStringLiteral("belgeFormati"), ABelgeFormati);
    AddValue(QStringLiteral("belgeTuru"), UrunToBelgeTuru(AUrun));
    AddValue(QStringLiteral("vergiTcKimlikNo"), VKN_TCKN);
    AddValue(QStringLiteral("ettn"), AETTN);
    AddSection(QStringLiteral("parametreler"), false);
    AddSection(QStringLiteral("ser:gelenBelgeleriIndirExt"), false);
    EndXML();
    return bytes(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("gelenBelgeleriIndirExt"),
                 returnPath(QStringLiteral("gelenBelgeleriIndirExt")));
}

QString TQNBService::gelenBelgeleriListeleExt(const QString& AUrl, TUrun AUrun) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:gelenBelgeleriListeleExt"), true);
    AddSection(QStringLiteral("parametreler"), true);
    AddValue(QStringLiteral("belgeTuru"), UrunToBelgeTuru(AUrun));
    AddValue(QStringLiteral("vergiTcKimlikNo"), VKN_TCKN);
    AddValue(QStringLiteral("faturaTarihiBaslangic"), yyyymmdd(platform::now().addDays(-30)));
    AddSection(QStringLiteral("parametreler"), false);
    AddSection(QStringLiteral("ser:gelenBelgeleriListeleExt"), false);
    EndXML();
    return text(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("gelenBelgeleriListeleExt"));
}

QString TQNBService::gelenBelgeDurumSorgula(const QString& AUrl, const QString& AETTN, TUrun AUrun) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:gelenBelgeDurumSorgula"), true);
    AddValue(QStringLiteral("belgeTuru"), UrunToBelgeTuru(AUrun));
    AddValue(QStringLiteral("vergiTcKimlikNo"), VKN_TCKN);
    AddValue(QStringLiteral("ettn"), AETTN);
    AddSection(QStringLiteral("ser:gelenBelgeDurumSorgula"), false);
    EndXML();
    return text(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("gelenBelgeDurumSorgula"));
}

QByteArray TQNBService::gelenBelgeXmlleriniAlExt(const QString& AUrl, TUrun AUrun) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:gelenBelgeXmlleriniAlExt"), true);
    AddSection(QStringLiteral("parametreler"), true);
    AddValue(QStringLiteral("belgeTuru"), UrunToBelgeTuru(AUrun));
    AddValue(QStringLiteral("vergiTcKimlikNo"), VKN_TCKN);
    AddValue(QStringLiteral("onayDurum"), QStringLiteral("ONAYBEKLEYEN"));
    AddSection(QStringLiteral("parametreler"), false);
    AddSection(QStringLiteral("ser:gelenBelgeXmlleriniAlExt"), false);
    EndXML();
    return bytes(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("gelenBelgeXmlleriniAlExt"),
                 returnPath(QStringLiteral("gelenBelgeXmlleriniAlExt")));
}

QString TQNBService::belgelerAlindi(const QString& AUrl, const QString& AETTN, TUrun AUrun) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:belgelerAlindi"), true);
    AddValue(QStringLiteral("belgeTuru"), UrunToBelgeTuru(AUrun));
    AddValue(QStringLiteral("vergiTcKimlikNo"), VKN_TCKN);
    AddValue(QStringLiteral("ettn"), AETTN);
    AddSection(QStringLiteral("ser:belgelerAlindi"), false);
    EndXML();
    return text(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("belgelerAlindi"));
}

QString TQNBService::efaturaKullaniciBilgisi(const QString& AUrl, const QString& AVKN_TCKN) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:efaturaKullaniciBilgisi"), true);
    AddValue(QStringLiteral("vergiTcKimlikNo"), AVKN_TCKN);
    AddSection(QStringLiteral("ser:efaturaKullaniciBilgisi"), false);
    EndXML();
    return text(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("efaturaKullaniciBilgisi"));
}

QByteArray TQNBService::kayitliKullaniciListeleExtendedTime(const QString& AUrl, TUrun AUrun, const QDate& ADate) {
    StartXML(sEFatura);
    AddSection(QStringLiteral("ser:kayitliKullaniciListeleExtendedTime"), true);
    AddValue(QStringLiteral("kayitZamani"), yyyymmdd(QDateTime(ADate, QTime(0, 0))));
    AddValue(QStringLiteral("urun"), UrunToStr(AUrun));
    AddValue(QStringLiteral("gecmisEklensin"), QStringLiteral("0"));
    AddSection(QStringLiteral("ser:kayitliKullaniciListeleExtendedTime"), false);
    EndXML();
    return bytes(orDefault(AUrl, QnbConnectorServiceUrl), QStringLiteral("kayitliKullaniciListeleExtendedTime"),
                 returnPath(QStringLiteral("kayitliKullaniciListeleExtendedTime")));
}

QString TQNBService::earsiv_faturaOlustur(const QString& AUrl, const QString& AVeri, const QString& AUID,
                                          const QString& AFaturaNo, const QString& ASablonAdi, bool AXmlEklendi) {
    const QString erp = EntegratorAyari(IT_QNB, QStringLiteral("ErpKodu")).trimmed();
    static const QRegularExpression erpForm(QStringLiteral("^[A-Z]{3}[0-9]{5}$"));
    if (!erpForm.match(erp).hasMatch()) throw soap::Error(QStringLiteral("QNB ERP kodu ayarlanmamış."));
    const QByteArray input = OrderedJsonObject({{"vkn", VKN_TCKN},
                                                {"donenBelgeFormati", "0"},
                                                {"islemId", AUID},
                                                {"yerelFaturaNo", AFaturaNo},
                                                {"sablonAdi", ASablonAdi},
                                                {"numaraVerilsinMi", "1"},
                                                {"goruntuOlusturulsunMu", AXmlEklendi ? "1" : "0"},
                                                {"sube", "DFLT"},
                                                {"kasa", "DFLT"},
                                                {"gzip", "0"},
                                                {"erpKodu", erp}});
    StartXML(sEArsiv);
    AddSection(QStringLiteral("ser:faturaOlustur"), true);
    AddValue(QStringLiteral("input"), QString::fromUtf8(input));
    AddSection(QStringLiteral("fatura"), true);
    AddValue(QStringLiteral("belgeFormati"), QStringLiteral("UBL"));
    AddValue(QStringLiteral("belgeIcerigi"), AVeri);
    AddSection(QStringLiteral("fatura"), false);
    AddSection(QStringLiteral("ser:faturaOlustur"), false);
    EndXML();
    return text(orDefault(AUrl, QnbEArchiveServiceUrl), QStringLiteral("faturaOlustur"));
}

QByteArray TQNBService::earsiv_faturaSorgula(const QString& AUrl, const QString& AUUID, int AFormat) {
    const QByteArray input =
        OrderedJsonObject({{"vkn", VKN_TCKN}, {"donenBelgeFormati", QString::number(AFormat)}, {"faturaUuid", AUUID}});
    StartXML(sEArsiv);
    AddSection(QStringLiteral("ser:faturaSorgula"), true);
    AddValue(QStringLiteral("input"), QString::fromUtf8(input));
    AddSection(QStringLiteral("ser:faturaSorgula"), false);
    EndXML();
    return bytes(orDefault(AUrl, QnbEArchiveServiceUrl), QStringLiteral("faturaSorgula"),
                 {QStringLiteral("S:Body"), QStringLiteral("ns2:faturaSorgulaResponse"), QStringLiteral("output"),
                  QStringLiteral("belgeIcerigi")});
}

} // namespace qnb
