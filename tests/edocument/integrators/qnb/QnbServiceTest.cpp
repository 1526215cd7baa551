#include "platform/Clock.h"
#include "tests/edocument/integrators/qnb/QnbFixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

using namespace qnbtest;
using qnb::TBelge;
using qnb::TQNBService;
using testdb::LoopbackSoap;

namespace {

QByteArray readAll(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QMap<QString, QString> kPrefixes = {
    {"wsse", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd"},
    {"wsu", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd"},
};

} // namespace

class QnbClient : public Qnb {
protected:
    void SetUp() override {
        Qnb::SetUp();
        c.UserName = "kul<lanıcı>";
        c.UserPass = "p<&\"'";
        c.VKN_TCKN = "1234567803";
    }
    TQNBService c;
};

TEST_F(QnbClient, EachMethodsEnvelopeOnTheWire) {
    const QDateTime now(QDate(2025, 3, 31), QTime(9, 0));
    platform::setClock([now] { return now; });
    TBelge b;
    b.vergiTcKimlikNo = "9999999999";
    b.belgeTuru = qnb::btUYGULAMA_YANITI_UBL;
    b.belgeNo = "ABC2025000000001";
    b.veri = "PGE+";
    b.belgeHash = "ABCDEF";
    b.xsltAdi = "Şablon & Co";
    b.gonderenEtiket = "urn:mail:gb@a";
    b.alanEtiket = " ";
    const struct {
        const char* op;
        const QByteArray& path;
        std::function<void()> call;
        QStringList children;
    } cases[] = {
        {"belgeGonder", kConnector, [&] { c.belgeGonder({}, b); },
         {"vergiTcKimlikNo=9999999999", "belgeTuru=UYGULAMA_YANITI_UBL", "belgeNo=ABC2025000000001", "veri=PGE+",
          "belgeHash=ABCDEF", "mimeType=application/xml", "belgeVersiyon=1"}},
        {"belgeGonderExt", kConnector, [&] { c.belgeGonderExt({}, b); },
         {"parametreler/vergiTcKimlikNo=1234567803", "parametreler/belgeTuru=UYGULAMA_YANITI_UBL",
          "parametreler/belgeNo=ABC2025000000001", "parametreler/veri=PGE+", "parametreler/belgeHash=ABCDEF",
          "parametreler/mimeType=application/xml", "parametreler/belgeVersiyon=1", "parametreler/xsltAdi=Şablon & Co",
          "parametreler/gonderenEtiket=urn:mail:gb@a"}},
        {"gidenBelgeDurumSorgula", kConnector, [&] { c.gidenBelgeDurumSorgula({}, "OID-1"); },
         {"vergiTcKimlikNo=1234567803", "belgeOid=OID-1"}},
        {"gidenBelgeDurumSorgulaEttn", kConnector, [&] { c.gidenBelgeDurumSorgulaEttn({}, "E-1"); },
         {"vergiTcKimlikNo=1234567803", "ettn=E-1"}},
        {"gidenBelgeleriIndirEttn", kConnector, [&] { c.gidenBelgeleriIndirEttn({}, "E-2", "PDF", qnb::uEFatura); },
         {"belgeFormati=PDF", "belgeTuru=FATURA", "vergiTcKimlikNo=1234567803", "belgeEttnListesi=E-2"}},
        {"gelenBelgeleriIndirExt", kConnector, [&] { c.gelenBelgeleriIndirExt({}, "E-3", "UBL", qnb::uEIrsaliye); },
         {"parametreler/belgeFormati=UBL", "parametreler/belgeTuru=IRSALIYE", "parametreler/vergiTcKimlikNo=1234567803",
          "parametreler/ettn=E-3"}},
        {"gelenBelgeleriListeleExt", kConnector, [&] { c.gelenBelgeleriListeleExt({}, qnb::uEFatura); },
         {"parametreler/belgeTuru=FATURA", "parametreler/vergiTcKimlikNo=1234567803",
          "parametreler/faturaTarihiBaslangic=20250301"}},
        {"gelenBelgeDurumSorgula", kConnector, [&] { c.gelenBelgeDurumSorgula({}, "E-4", qnb::uEFatura); },
         {"belgeTuru=FATURA", "vergiTcKimlikNo=1234567803", "ettn=E-4"}},
        {"gelenBelgeXmlleriniAlExt", kConnector, [&] { c.gelenBelgeXmlleriniAlExt({}, qnb::uEFatura); },
         {"parametreler/belgeTuru=FATURA", "parametreler/vergiTcKimlikNo=1234567803", "parametreler/onayDurum=ONAYBEKLEYEN"}},
        {"belgelerAlindi", kConnector, [&] { c.belgelerAlindi({}, "E-5", qnb::uEFatura); },
         {"belgeTuru=FATURA", "vergiTcKimlikNo=1234567803", "ettn=E-5"}},
        {"efaturaKullaniciBilgisi", kConnector, [&] { c.efaturaKullaniciBilgisi({}, "1111111111"); },
         {"vergiTcKimlikNo=1111111111"}},
        {"kayitliKullaniciListeleExtendedTime", kConnector,
         [&] { c.kayitliKullaniciListeleExtendedTime({}, qnb::uEIrsaliye, QDate(2024, 2, 29)); },
         {"kayitZamani=20240229", "urun=EIRSALIYE", "gecmisEklensin=0"}},
        {"faturaOlustur", kArchive, [&] { c.earsiv_faturaOlustur({}, "VVVV", "U\"1", "F-1", "s&\\b", true); },
         {"input={\"vkn\":\"1234567803\",\"donenBelgeFormati\":\"0\",\"islemId\":\"U\\\"1\",\"yerelFaturaNo\":\"F-1\","
          "\"sablonAdi\":\"s&\\\\b\",\"numaraVerilsinMi\":\"1\",\"goruntuOlusturulsunMu\":\"1\",\"sube\":\"DFLT\","
          "\"kasa\":\"DFLT\",\"gzip\":\"0\",\"erpKodu\":\"ABC12345\"}",
          "fatura/belgeFormati=UBL", "fatura/belgeIcerigi=VVVV"}},
        {"faturaSorgula", kArchive, [&] { c.earsiv_faturaSorgula({}, "U-9", 3); },
         {"input={\"vkn\":\"1234567803\",\"donenBelgeFormati\":\"3\",\"faturaUuid\":\"U-9\"}"}},
    };
    QSet<QString> ids;
    for (const auto& k : cases) {
        set(k.path, k.op, Peer(k.op, "<return><resultCode>AE00000</resultCode></return>"));
        const int before = sent();
        k.call();
        ASSERT_EQ(sent(), before + 1) << k.op;
        const LoopbackSoap::Request r = kit.last();
        EXPECT_EQ(r.path, k.path);
        EXPECT_TRUE(r.body.startsWith("<?xml version=\"1.0\"?>\r\n<soapenv:Envelope xmlns:ser=\"")) << k.op;
        EXPECT_TRUE(r.body.endsWith("</soapenv:Body>\r\n</soapenv:Envelope>\r\n")) << k.op;
        EXPECT_EQ(r.header("Content-Type"), "text/xml; charset=utf-8");
        EXPECT_TRUE(r.header("SOAPAction").isEmpty());
        EXPECT_TRUE(LoopbackSoap::bodyIs(r, k.op, &k.path == &kArchive ? kNsArchive : kNsConnector)) << k.op;
        EXPECT_EQ(Children(r), k.children) << k.op;
        EXPECT_EQ(r.xpath("string(/s:Envelope/s:Header/wsse:Security/@s:mustUnderstand)", kPrefixes), QStringList{"1"});
        // the password and user name arrive as written, the password of the text kind
        EXPECT_EQ(r.xpath("string(//wsse:UsernameToken/wsse:Password)", kPrefixes), QStringList{"p<&\"'"});
        EXPECT_EQ(r.xpath("string(//wsse:UsernameToken/wsse:Username)", kPrefixes), QStringList{"kul<lanıcı>"});
        EXPECT_EQ(r.xpath("string(//wsse:Password/@Type)", kPrefixes),
                  QStringList{"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordText"});
        const QString id = r.xpath("string(//wsse:UsernameToken/@wsu:Id)", kPrefixes).value(0);
        EXPECT_TRUE(QRegularExpression("^UsernameToken-\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$").match(id).hasMatch()) << id.toStdString();
        ids << id;
        // the copies are named after the operation and hold no password
        EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Request_" + k.op + ".xml").contains("*****")) << k.op;
        EXPECT_TRUE(QFile::exists(GetETempFolder() + "EFatura_Response_" + k.op + ".xml")) << k.op;
    }
    EXPECT_EQ(int(ids.size()), int(std::size(cases))); // a fresh token id per envelope
    // the e-archive inputs are one JSON object each, in the order written
    const QJsonObject j = QJsonDocument::fromJson(Children(of("faturaOlustur").last()).value(0).section('=', 1).toUtf8()).object();
    EXPECT_EQ(j.value("sablonAdi").toString(), "s&\\b");
    EXPECT_EQ(j.value("islemId").toString(), "U\"1");
    platform::setClock({});
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), {"p<&\"'", "p&lt;&amp;"}));
}

TEST_F(QnbClient, LoginEnvelopeAndAFailedLogin) {
    set(kUser, "wsLogin", Peer("wsLogin", "<return>ok</return>"));
    EXPECT_TRUE(c.Login());
    EXPECT_TRUE(c.LoginState);
    const LoopbackSoap::Request r = kit.last();
    EXPECT_TRUE(r.body.startsWith("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:ser=\"urn:qnb:user\">\r\n"
                                  "<soapenv:Header/>\r\n<soapenv:Body>\r\n<ser:wsLogin>\r\n"));
    EXPECT_EQ(Children(r), (QStringList{"userId=kul<lanıcı>", "password=p<&\"'", "lang=tr"}));
    EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Request_wsLogin.xml").contains("<password>*****</password>"));
    // an HTTP error without a fault (a proxy's page) is a failed login
    TQNBService other;
    LoopbackSoap::Answer page;
    page.status = 502;
    page.raw = "<html><body>Bad gateway</body></html>";
    set(kUser, "wsLogin", page);
    EXPECT_FALSE(other.Login());
    EXPECT_FALSE(other.LoginState);
}

TEST_F(QnbClient, AnswerCheck) {
    const struct {
        LoopbackSoap::Answer answer;
        QString message, code;
    } cases[] = {
        {Peer("gidenBelgeDurumSorgula", "<return><resultCode>AE00000</resultCode></return>"), {}, {}},
        {Peer("gidenBelgeDurumSorgula", "<return><durum>1</durum></return>"), {}, {}},
        {Peer("gidenBelgeDurumSorgula", "<return><resultCode>AE00042</resultCode><resultText>Belge yok</resultText></return>"),
         QString::fromUtf8("e-Sistem Hatası \"gidenBelgeDurumSorgula\"\r\nBelge yok"), "AE00042"},
        {Fault("S:Server", "Yetkisiz"), QString::fromUtf8("e-Sistem Hatası \"gidenBelgeDurumSorgula\"\r\nYetkisiz"), "S:Server"},
        // another operation's answer element is not this one's
        {Peer("gidenBelgeDurumSorgulaEttn", "<return><resultCode>AE00042</resultCode></return>"), {}, {}},
    };
    for (const auto& k : cases) {
        set(kConnector, "gidenBelgeDurumSorgula", k.answer);
        QString message, code;
        try {
            c.gidenBelgeDurumSorgula({}, "O");
        } catch (const qnb::ESrvdException& e) {
            message = e.Message;
            code = e.FaultCode;
        }
        EXPECT_EQ(message, k.message);
        EXPECT_EQ(code, k.code);
    }
    // the Ettn query checks its own answer element
    set(kConnector, "gidenBelgeDurumSorgulaEttn",
        Peer("gidenBelgeDurumSorgulaEttn", "<return><resultCode>AE00099</resultCode><resultText>X</resultText></return>"));
    EXPECT_EQ(Raised([&] { c.gidenBelgeDurumSorgulaEttn({}, "E"); }),
              QString::fromUtf8("e-Sistem Hatası \"gidenBelgeDurumSorgulaEttn\"\r\nX"));
    EXPECT_TRUE(readAll(GetETempFolder() + "EFatura_Response_gidenBelgeDurumSorgulaEttn.xml").contains("AE00099"));
    // an e-archive send stops without a valid ERP code
    for (const char* erp : {"", "AB12345", "abc12345", "ABC123456"}) {
        LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "QNB", {{"ErpKodu", erp}});
        const int before = sent();
        EXPECT_EQ(Raised([&] { c.earsiv_faturaOlustur({}, "V", "U", "F", "S", false); }),
                  QString::fromUtf8("QNB ERP kodu ayarlanmamış."))
            << erp;
        EXPECT_EQ(sent(), before);
    }
}

TEST_F(QnbClient, AddressesFromTheHostsOfTheSettings) {
    for (const char* f : {"eauth_server.txt", "efatura_server.txt", "earsiv_server.txt"}) QFile::remove(prg() + f);
    EXPECT_EQ(Raised([&] { qnb::QnbConnectorServiceUrl(); }), QString::fromUtf8("Entegratör servis adresi ayarlanmamış: QNB"));
    LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "QNB",
                                     {{"Host_eauth", kit.url("")}, {"Host_efatura", kit.url("")}, {"Host_earsiv", kit.url("")}});
    EXPECT_EQ(qnb::QnbUserServiceUrl(), kit.url(kUser) + "?wsdl");
    EXPECT_EQ(qnb::QnbConnectorServiceUrl(), kit.url(kConnector) + "?wsdl");
    EXPECT_EQ(qnb::QnbEArchiveServiceUrl(), kit.url(kArchive) + "?wsdl");
    set(kConnector, "belgelerAlindi", Peer("belgelerAlindi", "<return><resultCode>AE00000</resultCode></return>"));
    EXPECT_TRUE(c.belgelerAlindi({}, "E", qnb::uEFatura).contains("belgelerAlindiResponse"));
    EXPECT_EQ(kit.last().path, kConnector);
    // no namespace set: nothing goes
    LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "QNB", {{"NS_Connector", ""}});
    const int before = sent();
    EXPECT_EQ(Raised([&] { c.belgelerAlindi({}, "E", qnb::uEFatura); }),
              QString::fromUtf8("Entegratör servis ad alanı ayarlanmamış: QNB (NS_Connector)"));
    EXPECT_EQ(sent(), before);
    // an address that is neither https nor loopback is never called
    LoopbackSoap::writeEntegratorIni(prg() + "Settings/Ini", "QNB", {{"NS_Connector", kNsConnector}});
    EXPECT_EQ(Raised([&] { c.belgelerAlindi("http://10.1.2.3/x", "E", qnb::uEFatura); }),
              QString::fromUtf8("Güvensiz servis adresi: http://10.1.2.3/x"));
    EXPECT_EQ(sent(), before);
}
