#include "tests/support/TestHome.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "platform/net/Http.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/MesajKaydi.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// ---- the outside libraries, with a stand-in library the build makes

class GenelKutuphane : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", home.path().toUtf8());
        qunsetenv("LUMORA_STUB_UNINSTALL");
        keep = TZtGenelCmp::OnApplicationTerminate;
        TZtGenelCmp::OnApplicationTerminate = [this] { ++ended; };
    }
    void TearDown() override {
        TZtGenelCmp::OnApplicationTerminate = keep;
        testdb::restoreHome();
    }
    void install(const QString& as) { ASSERT_TRUE(QFile::copy(TESSARO_STUB, home.filePath(as))); }
    QTemporaryDir home;
    std::function<void()> keep;
    int ended = 0;
    QStringList shown;
};

TEST_F(GenelKutuphane, ExportsBoundByNameAndUninstalledOnFree) {
    install("tessaro7ent.so");
    TZtTessaroGenelCmp g;
    g.FOnMessageHook = testdb::mesajKaydi(shown);
    g.TEntDllInit();
    ASSERT_NE(g.FTessaroDllHandle, nullptr);
    ASSERT_NE(g.TessaroEnt.CariKaydet, nullptr);
    EXPECT_EQ(reinterpret_cast<int (*)()>(g.TessaroEnt.CariKaydet)(), 7);
    EXPECT_EQ(reinterpret_cast<int (*)()>(g.TessaroEnt.FaturaKaydet)(), 8);
    EXPECT_EQ(g.TessaroEnt.FaturaIptal, nullptr) << "a missing export stays null";
    EXPECT_EQ(g.TessaroEnt.AdisyonGMEntegrasyon, nullptr);
    EXPECT_NE(g.TessaroEnt.UnInstall, nullptr);
    g.TEntDllFree();
    EXPECT_EQ(qgetenv("LUMORA_STUB_UNINSTALL"), "tessaro");
    EXPECT_EQ(g.FTessaroDllHandle, nullptr);
    EXPECT_EQ(g.TessaroEnt.CariKaydet, nullptr);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(ended, 0);
}

TEST_F(GenelKutuphane, TheComponentFreesItsLibrariesWhenItGoes) {
    install("KassaDLL.so");
    {
        TZtTessaroGenelCmp g;
        g.ekassaDllInit();
        ASSERT_NE(g.FEKassaDllHandle, nullptr);
        EXPECT_EQ(reinterpret_cast<int (*)()>(g.EKassa.ekassaCallRequests)(), 9);
    }
    EXPECT_EQ(qgetenv("LUMORA_STUB_UNINSTALL"), "kassa");
}

TEST_F(GenelKutuphane, AMissingLibraryGivesItsMessageAndEndsTheProgram) {
    install("tessaro7ent.so");
    TZtTessaroGenelCmp g;
    g.FOnMessageHook = testdb::mesajKaydi(shown);
    g.SetComponentWL(QString(), TesVrs8);
    g.TEntDllInit();
    g.ekassaomniDllInit();
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8("tessaroent.dll dosyası yüklenemedi."),
                                  QString::fromUtf8("KassaOmniDLL.dll dosyası yüklenemedi.")}));
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(g.FTessaroDllHandle, nullptr);
    EXPECT_EQ(g.TessaroEnt.CariKaydet, nullptr);
}

// ---- the PBX call

const QString kBasari = QString::fromUtf8("Telefon çağrısı isteği gönderildi.\nÇağrı başlatılmadı ise ayarlarını kontrol "
                                          "ediniz ya da tekrar deneyiniz.");

TEST(GenelSantral, GenericLinkTakesTheDigitsAndReadsTheCallsId) {
    testdb::LoopbackHttp http;
    http.route("/ara", {200, R"({"uniqueId":"abc-1","durum":"ok"})", {}});
    http.route("/bilinmez", {200, R"({"uniqueId":"<unknown>"})", {}});
    TZtGenelCmp g;
    QStringList shown;
    g.FOnMessageHook = testdb::mesajKaydi(shown);
    QWidget hint;
    EXPECT_EQ(g.SanalSantralCagri(http.url("/ara?tel=[PHONE]&yine=[PHONE]"), "(0532) 123-45 67", &hint), "abc-1");
    EXPECT_TRUE(http.requests().contains("GET /ara?tel=05321234567&yine=05321234567 ")) << http.requests().toStdString();
    EXPECT_EQ(shown, QStringList{kBasari});
    EXPECT_EQ(g.SanalSantralCagri(http.url("/bilinmez?t=[PHONE]"), "1", &hint), "");
    shown.clear();
    EXPECT_EQ(g.SanalSantralCagri(http.url("/yok?t=[PHONE]"), "1", &hint), "");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8(
        "Sanal santral bağlantısı yapılamadı. API linkinin doğruluğunu kontrol ediniz.\n")))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("404"));
}

TEST(GenelSantral, VendorLinkPostsTheObjectWithItsKeyInAHeader) {
    testdb::LoopbackHttp http;
    http.route("/kobikom.com/cagri", {200, R"({"uniqueId":"k-9"})", {}});
    TZtGenelCmp g;
    QStringList shown;
    g.FOnMessageHook = testdb::mesajKaydi(shown);
    const QString link = http.url("/kobikom.com/cagri") + R"({"ApiKey":"K123","caller":"100","callee":"[PHONE]"})";
    EXPECT_EQ(g.SanalSantralCagri(link, "0532 123 45 67", nullptr), "k-9");
    EXPECT_TRUE(http.requests().contains("POST /kobikom.com/cagri "));
    EXPECT_TRUE(http.requests().contains("API: K123\r\n"));
    EXPECT_EQ(http.lastBody(), "caller=100&callee=05321234567") << "the key is not posted";
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8("Kobikom telefon çağrısı isteği gönderildi.\n")));

    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const QString down = QString("http://127.0.0.1:%1/kobikom.com/x").arg(closed.serverPort());
    closed.close();
    shown.clear();
    EXPECT_EQ(g.SanalSantralCagri(down + R"({"ApiKey":"K"})", "1", nullptr), "");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8("Kobikom Sanal santral bağlantısı yapılamadı.")));
}

// ---- the sibling service's client

// What the client sent in its DATA field, decoded.
QString sent(const testdb::LoopbackHttp& http) {
    const QByteArray body = http.lastBody();
    EXPECT_TRUE(body.startsWith("DATA=")) << body.toStdString();
    return QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromPercentEncoding(body.mid(5))));
}

TEST(GenelSdk, LoginOperationAndLogout) {
    testdb::LoopbackHttp http;
    TZtGenelCmp g;
    g.DBServer = "127.0.0.1\\LUMORA";
    g.Server_UpdatePort = QString::number(http.port());
    g.LoginUserName = "ali";
    g.LoginUserPass = QString::fromUtf8("şifre");
    net::Options client;
    auto answer = [&](const QByteArray& text) { http.route("/", {200, text.toBase64(), {}}); };

    answer("1|TOKEN42");
    EXPECT_EQ(g.SDK_Login(client), "TOKEN42");
    EXPECT_EQ(client.readTimeoutMs, 10000);
    EXPECT_EQ(sent(http), "command=wlogin&username=ali&password=" + TUtils::MD5(QString::fromUtf8("şifre")));
    EXPECT_EQ(TUtils::MD5(QString::fromUtf8("şifre")).size(), 32);
    g.LoginUserPass = QString(32, 'A');
    g.SDK_Login(client);
    EXPECT_EQ(sent(http), "command=wlogin&username=ali&password=" + QString(32, 'A')) << "a stored digest as it is";
    answer("0|hayir");
    EXPECT_EQ(g.SDK_Login(client), "");

    answer(QString::fromUtf8("KAYDEDİLDİ").toUtf8());
    EXPECT_EQ(g.SDK_FaturaKaydet(client, "TOKEN42", "<FATURA>\r\n  <NO>1</NO>\r\n</FATURA>", "DEMO", "2026"),
              QString::fromUtf8("KAYDEDİLDİ"));
    EXPECT_EQ(client.readTimeoutMs, 20000);
    EXPECT_EQ(sent(http), "&tpwd=TOKEN42&command=postxml_fatura&sirketKodu=DEMO&calismaYili=2026&xmlValue=<FATURA>   "
                          "<NO>1</NO> </FATURA>&");
    g.SDK_CariBakiyeleri(client, "TOKEN42", "DEMO", "2026", "BAKIYE>0", "KODU,ADI");
    EXPECT_EQ(sent(http), "&tpwd=TOKEN42&command=get_caribakiyeler&sirketKodu=DEMO&calismaYili=2026&ekSart=BAKIYE>0&"
                          "fieldList=KODU,ADI&XMLCData=1&");
    answer("cikis");
    EXPECT_EQ(g.SDK_Logout(client, "TOKEN42"), "cikis");
    EXPECT_EQ(sent(http), "command=wlogout&tPwd=TOKEN42");
    EXPECT_TRUE(http.requests().contains("POST / HTTP/1.1"));

    g.Server_UpdatePort = "1";
    EXPECT_EQ(g.SDK_Logout(client, "TOKEN42"), "") << "no service: an empty answer";
}

} // namespace
