// The taxpayer query against a loopback public list and a stand-in
// integrator: answers by case, the cache on a replaceable clock, developer
// mode, the settings, the error report's fields and no key or password in
// the temporary folder or the debug channel.
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "documents/common/EFaturaMukellef.h"
#include "documents/invoice/D_FaturaU.h"
#include "edocument/ZtEStateCustomerQueryLumoraU.h"
#include "edocument/integrators/common/ZtEFaturaU.h"
#include "edocument/integrators/common/ZtEGenelU.h"
#include "platform/ProgramFolder.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/LoopbackSoap.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using testdb::LoopbackHttp;

// The secrecy test at the end searches folders, debug lines and reports for these two exact texts.
const char* const kAnahtar = "k3y-5ecret-77";
const char* const kParola = "entegrator-parola-99";

// The integrator's customer check, answered as the test says.
class Entegrator : public TZtEFaturaAdapter {
public:
    // Lives in the fixture and not in the adapter, because the maker creates a new adapter for
    // each component. A test can thus change the reply between two queries, and sorulan keeps
    // counting across them.
    struct Durum {
        TProcessState sonuc = TProcessState::Successful;
        QString aciklama;
        QList<QPair<QString, QString>> kutular; // title, alias
        bool baglanti = true;
        QStringList sorulan;
    };
    explicit Entegrator(Durum& d) : d_(d) {}
    bool GetActive() override { return true; }
    bool Connect(bool) override { return d_.baglanti; }
    void DisConnect() override {}
    // The list object is handed back even with no boxes. False with a Successful sonuc means "not
    // registered"; an Error sonuc means the question itself failed, and the tests expect the two
    // to be treated differently.
    bool CheckCustomer(const QString& aTaxID, std::unique_ptr<ZtEF_EInvoiceCustomerList>& aResult) override {
        // Recorded before the reply is built, so a query answered with Error counts as asked too.
        d_.sorulan << aTaxID;
        aResult = std::make_unique<ZtEF_EInvoiceCustomerList>();
        aResult->ServiceResult = d_.sonuc;
        aResult->ServiceResultDescription = d_.aciklama;
        for (const auto& [unvan, alias] : d_.kutular) {
            auto c = std::make_unique<ZtEF_EInvoiceCustomer>();
            c->Name_ = unvan;
            c->Alias = alias;
            aResult->CustomerInfoList.push_back(std::move(c));
        }
        return !d_.kutular.isEmpty();
    }
    bool CheckCustomerB(const QString&) override { return false; }
    std::unique_ptr<ZtEF_EInvoiceCustomerList> GetCustomerList(const QDate&) override { return nullptr; }
    std::unique_ptr<ZtEF_EInvoiceCustomerListUpdate> GetCustomerList2(const QDate&, const QDate&) override { return nullptr; }
    std::unique_ptr<ZtEF_EnvelopeState> SendInvoice(ZtEF_SenderType&) override { return nullptr; }
    std::unique_ptr<ZtEF_EArchiveState> SendEArchive(ZtEF_SenderType&) override { return nullptr; }
    std::unique_ptr<ZtEF_InvoiceState> CheckInvoiceState(const QString&) override { return nullptr; }
    std::unique_ptr<ZtEF_EArchiveInvoiceState> CheckEArchiveState(const QString&) override { return nullptr; }
    bool CheckUserInfo() override { return false; }
    std::unique_ptr<ZtEF_InvoicePack> GetAvaliableInvoice() override { return nullptr; }
    int GetAvaliableInvoiceCount() override { return 0; }
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoice(bool, const QString&) override { return nullptr; }
    std::unique_ptr<ZtEF_InvoiceInfo> GetInvoicePDF(const QString&, const QString&, bool, TIslemYonu) override { return nullptr; }
    void GetInvoiceXML(const QString&, const QString&) override {}
    void GetInvoiceUBL(const QString&, const QString&) override {}
    bool AcceptInvoice(const QString&) override { return false; }
    bool RejectInvoice(const QString&, const QString&) override { return false; }
    void InvoiceToArchive(const QString&) override {}

private:
    Durum& d_;
};

// Bekletir marks an answer the server holds back, which lets a test run into the client's
// time-out.
LoopbackHttp::Answer cevap(int Durum, const QByteArray& Govde, bool Bekletir = false) {
    LoopbackHttp::Answer a;
    a.status = Durum;
    a.body = Govde;
    a.never = Bekletir;
    return a;
}

// The public list's answer of two registered aliases.
LoopbackHttp::Answer kayitli(const char* unvan1, const char* alias1, const char* unvan2, const char* alias2) {
    // The four texts are put in as they are, without JSON escaping, so they must hold no quotes or
    // backslashes. The second entry has no "type", so reading the list must not depend on that
    // field.
    return cevap(200, QStringLiteral("{\"response\":[{\"title\":\"%1\",\"alias\":\"%2\",\"type\":\"x\"},"
                                "{\"title\":\"%3\",\"alias\":\"%4\"}]}")
                     .arg(QString::fromUtf8(unvan1), QString::fromUtf8(alias1), QString::fromUtf8(unvan2),
                          QString::fromUtf8(alias2))
                     .toUtf8());
}

// A field's value in a multipart/form-data body.
QByteArray alan(const QByteArray& govde, const QByteArray& ad) {
    // The quotes around the name keep one field from matching part of another. The value starts
    // after the blank line, four bytes past its start, and ends before the CRLF and dashes of the
    // next boundary: name="version", blank line, 1, boundary gives "1". An absent field gives
    // "<yok>", so a test can tell it from a field sent empty.
    const qsizetype i = govde.indexOf("name=\"" + ad + "\"");
    if (i < 0) return "<yok>";
    const qsizetype bas = govde.indexOf("\r\n\r\n", i) + 4;
    return govde.mid(bas, govde.indexOf("\r\n--", bas) - bas);
}

// Each test gets its own home folder, clock, loopback server and message log. Much of this is
// hooked into program-wide variables with lambdas that capture the fixture, so whatever SetUp
// installs there TearDown has to take out again.
class MukellefSorgu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The program home is a subfolder of the temporary directory, because the developer-mode
        // test puts its marker file one level above it.
        qputenv("LUMORA_HOME", (dir.path() + QStringLiteral("/prg")).toUtf8());
        QDir().mkpath(dir.path() + QStringLiteral("/prg"));
        ZtGenel1 = &genel;
        // Answers each message box with result 1 instead of showing it, and keeps the text so
        // tests can count what the user would have seen.
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& text, int& result) {
            mesajlar << text;
            accept = true;
            result = 1;
        };
        saat = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        // The clock reads the saat member at each call, so a test moves time by assigning to it.
        // Nothing here waits for real minutes to pass.
        mukellefsorgu::Saat = [this] { return saat; };
        mukellefsorgu::ListeZamanAsimiMs = 3000;
        mukellefsorgu::RaporZamanAsimiMs = 3000;
        // Only the report address and the public list are served; other paths get no answer and
        // are not counted. The lock is the one istekSayisi() and gelenRaporlar() take, since
        // requests may arrive while the test thread reads.
        http.setHandler([this](const LoopbackHttp::Request& r) -> std::optional<LoopbackHttp::Answer> {
            std::lock_guard<std::mutex> l(m);
            if (r.path.startsWith("/log_service/setEstateError.php")) {
                raporlar << r;
                return cevap(200, "ok<br>");
            }
            if (!r.path.startsWith("/api/GIBUserList?")) return std::nullopt;
            // Logged before the lookup, so a number without a prepared answer counts as a request
            // as well.
            istekler << r;
            const QUrlQuery q(QString::fromLatin1(r.path.mid(r.path.indexOf('?') + 1)));
            const auto it = cevaplar.find(q.queryItemValue(QStringLiteral("identifier")));
            // An unprepared number is answered as "not registered", a real answer and not an
            // error. 4000000002 and 7000000002 rely on this.
            if (it == cevaplar.end()) return cevap(200, "{\"response\":[]}");
            return *it;
        });
        // The addresses come from this test's own server, so the settings are written anew each
        // time and only after the handler is in place.
        ayarlar({{"UserListHost", http.url("")}, {"UserListKey", kAnahtar}, {"ErrorReportHost", http.url("/")}});
        musteriNo("M-4711");
        TZtEFatura::SetAdapterMakerForTests(
            [this](TEF_IntegratorType, TZtEFatura&) -> TZtEFaturaAdapter* { return new Entegrator(ent); });
        // Comes last, when settings, clock and adapter maker are ready. The name given here is the
        // one reports carry in their aprgkodu field.
        InitCustomerQuery(QStringLiteral("LUMORA7"));
    }
    // The query is ended first, while genel and the hooks still exist. The clock, the maker and
    // ZtGenel1 would otherwise keep pointing into a destroyed fixture and break whichever test
    // runs next.
    void TearDown() override {
        DoneCustomerQuery();
        TZtEFatura::SetAdapterMakerForTests({});
        mukellefsorgu::Saat = [] { return QDateTime::currentDateTime(); };
        mukellefsorgu::ListeZamanAsimiMs = 60000;
        mukellefsorgu::RaporZamanAsimiMs = 10000;
        ZtGenel1 = nullptr;
        testdb::restoreHome();
    }

    // Takes effect on the next query or report without a new InitCustomerQuery; several tests
    // change the settings midway and count on that.
    void ayarlar(const QList<QPair<QString, QString>>& k) {
        testdb::LoopbackSoap::writeEntegratorIni(genel.DataDizini() + QStringLiteral("Ini"), QStringLiteral("EBelge"), k);
    }
    // Loads the file before writing, so its other entries survive. An empty number is written too,
    // and the report test uses that to stop sending.
    void musteriNo(const QString& no) {
        const QString f = platform::programFolder() + QStringLiteral("Data/Ini/Kurulum.Ini");
        QDir().mkpath(QFileInfo(f).path());
        TZtIniLines ini;
        ini.Load(f);
        ini.WriteString(QStringLiteral("Kurulum"), QStringLiteral("MusteriNo"), no);
        ini.Save(f);
    }
    // A complete integrator: a known name, a user and a password. CreateIntegrator gives IT_None
    // if one of them is lacking.
    TIntegrator entegrator() const {
        return CreateIntegrator(QStringLiteral("DTP"), QStringLiteral("FK1"), QStringLiteral("1112223334"),
                                QStringLiteral("kullanici"), QString::fromLatin1(kParola));
    }
    // Without a second argument no integrator is configured, so the public list alone decides the
    // answer.
    std::unique_ptr<TCustomerList> sor(const QString& no, const TIntegrator& i = {}) {
        return QueryCustomer(genel, EST_EFatura, no, i, true);
    }
    qsizetype istekSayisi() {
        std::lock_guard<std::mutex> l(m);
        return istekler.size();
    }
    // Returns a copy made under the lock, so the caller can read it while further reports arrive.
    QList<LoopbackHttp::Request> gelenRaporlar() {
        std::lock_guard<std::mutex> l(m);
        return raporlar;
    }
    static QStringList kutular(const TCustomerList& l) {
        QStringList a;
        l.FillStrings(&a, nullptr, false);
        return a;
    }

    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
    QDateTime saat;
    LoopbackHttp http;
    std::mutex m;
    // Keyed by tax number and looked up at each request: replacing an entry changes the next
    // answer from the server, but not what the cache already holds.
    QMap<QString, LoopbackHttp::Answer> cevaplar;
    QList<LoopbackHttp::Request> istekler, raporlar;
    Entegrator::Durum ent;
};

} // namespace

TEST_F(MukellefSorgu, PublicListAnswersByCaseAndOnlyRealAnswersAreCached) {
    mukellefsorgu::ListeZamanAsimiMs = 400; // the held answer ends in a time-out
    cevaplar["1000000001"] = kayitli("ALFA A.Ş.", "urn:mail:defaultpk@alfa.com", "ALFA A.Ş.", "urn:mail:pk2@alfa.com");
    cevaplar["1000000002"] = cevap(200, "{\"response\":[]}");
    // An empty body with status 200 is expected to mean "not registered", just like an empty list.
    // The cut-off JSON of 1000000006 also comes with 200 but has to count as an error.
    cevaplar["1000000003"] = cevap(200, "");
    cevaplar["1000000004"] = cevap(500, "sunucu hatası");
    cevaplar["1000000005"] = cevap(200, {}, true);
    cevaplar["1000000006"] = cevap(200, "{\"response\":[{\"title\":");
    struct Durum {
        const char* no;
        bool success, registered, hata;
        QStringList kutular;
    };
    // Success is false exactly where an error is expected. The rows that answer without boxes have
    // Success true and Registered false, which callers must not read as a failure.
    const Durum durumlar[] = {
        {"1000000001", true, true, false, {"urn:mail:defaultpk@alfa.com", "urn:mail:pk2@alfa.com"}},
        {"1000000002", true, false, false, {}},
        {"1000000003", true, false, false, {}},
        {"1000000004", false, false, true, {}},
        {"1000000005", false, false, true, {}},
        {"1000000006", false, false, true, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.no);
        mesajlar.clear();
        const qsizetype once = istekSayisi();
        // Blanks around the number must be dropped before it is sent or stored. The second query
        // below has none, and it has to find the same cache entry.
        auto l = sor(QStringLiteral("  %1 ").arg(QLatin1String(d.no)));
        EXPECT_EQ(istekSayisi(), once + 1);
        EXPECT_EQ(l->Success, d.success);
        EXPECT_EQ(l->Registered, d.registered);
        EXPECT_EQ(l->IdentityNo, QLatin1String(d.no));
        EXPECT_EQ(kutular(*l), d.kutular);
        EXPECT_EQ(!l->ErrorMessage.isEmpty(), d.hata) << l->ErrorMessage.toStdString();
        // An ASSERT, because mesajlar[0] is read next and must exist.
        ASSERT_EQ(mesajlar.size(), d.hata ? 1 : 0);
        if (d.hata) {
            EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8("Mükellef sorgulama işleminde bazı hatalar")));
        }
        // asked again: a real answer from the cache, unchanged; an error asks again
        auto ikinci = sor(QLatin1String(d.no));
        // For 1000000004 three requests came before, so once is 3: the first query makes it 4, and
        // the repeat makes it 5 because the error was not kept. For 1000000001 the count stays at
        // 1.
        EXPECT_EQ(istekSayisi(), once + (d.hata ? 2 : 1));
        EXPECT_EQ(ikinci->Registered, d.registered);
        EXPECT_EQ(kutular(*ikinci), d.kutular);
    }
    // the request as the service wants it
    const LoopbackHttp::Request r = istekler.first();
    // The recorded path still holds the query string, so the part after '?' is parsed to compare
    // parameters without depending on their order.
    const QUrlQuery q(QString::fromLatin1(r.path.mid(r.path.indexOf('?') + 1)));
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(q.queryItemValue(QStringLiteral("apiKey")), QLatin1String(kAnahtar));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("identifier")), QStringLiteral("1000000001"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("gibalias")), QStringLiteral("1"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("documenttype")), QStringLiteral("invoice"));
    // a blank number asks nobody and says nothing
    mesajlar.clear();
    // A blank number is a third outcome: Success is false but there is no error text. Code that
    // shows or reports failures has to go by ErrorMessage and not by Success alone.
    const qsizetype once = istekSayisi();
    auto bos = sor(QStringLiteral("   "));
    EXPECT_FALSE(bos->Success);
    EXPECT_FALSE(bos->Registered);
    EXPECT_TRUE(bos->ErrorMessage.isEmpty());
    EXPECT_EQ(istekSayisi(), once);
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(MukellefSorgu, CacheIsFreshAt119MinutesAndStaleAt120) {
    cevaplar["2000000001"] = kayitli("BETA", "urn:b1", "BETA", "urn:b2");
    sor(QStringLiteral("2000000001"));
    EXPECT_EQ(istekSayisi(), 1);
    const QDateTime ilk = saat;
    // 119 * 60 + 59 is 7199 seconds, one second short of the limit, so the stored boxes must still
    // come back.
    saat = ilk.addSecs(119 * 60 + 59);
    EXPECT_EQ(kutular(*sor(QStringLiteral("2000000001"))), (QStringList{"urn:b1", "urn:b2"}));
    EXPECT_EQ(istekSayisi(), 1);
    // Exactly 7200 seconds is already too old: an entry is used only while its age is below 120
    // minutes. The server's answer is changed as well, so b3 and b4 prove that the new one was
    // fetched.
    saat = ilk.addSecs(120 * 60);
    cevaplar["2000000001"] = kayitli("BETA", "urn:b3", "BETA", "urn:b4");
    EXPECT_EQ(kutular(*sor(QStringLiteral("2000000001"))), (QStringList{"urn:b3", "urn:b4"}));
    EXPECT_EQ(istekSayisi(), 2);
    // stored again at 120: fresh from there
    saat = ilk.addSecs(239 * 60);
    // Minute 239 lies 119 minutes after the refresh at 120. Had the age been counted from the
    // first store, this would ask again.
    sor(QStringLiteral("2000000001"));
    EXPECT_EQ(istekSayisi(), 2);
    // the cache goes with the main window
    DoneCustomerQuery();
    // The clock has not moved, so the entry would still be fresh. The third request shows that
    // ending and starting the query empties the cache.
    InitCustomerQuery(QStringLiteral("LUMORA7"));
    sor(QStringLiteral("2000000001"));
    EXPECT_EQ(istekSayisi(), 3);
}

TEST_F(MukellefSorgu, IntegratorAnswersWhenThePublicListFailsAndItsErrorIsNotCached) {
    // The public list fails first, which is what brings the integrator in when developer mode is
    // off.
    cevaplar["3000000001"] = cevap(500, "x");
    // an Error answer is an error, not "not registered": shown, asked again
    ent.sonuc = TProcessState::Error;
    ent.aciklama = QStringLiteral("Oturum açılamadı");
    auto l = sor(QStringLiteral("3000000001"), entegrator());
    EXPECT_FALSE(l->Success);
    EXPECT_FALSE(l->Registered);
    EXPECT_EQ(l->ErrorMessage, QStringLiteral("Oturum açılamadı"));
    // Both sources failed, yet a single message is expected, and it ends with the integrator's
    // text.
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].endsWith(QStringLiteral("Oturum açılamadı")));
    EXPECT_EQ(ent.sorulan, QStringList{"3000000001"});
    // the next save asks again and this time the integrator knows the number
    ent.sonuc = TProcessState::Successful;
    ent.aciklama.clear();
    ent.kutular = {{"GAMA LTD", "urn:g1"}};
    mesajlar.clear();
    // Only the integrator's reply has changed; the public list still answers 500. Had the earlier
    // error been stored, this query would return it.
    l = sor(QStringLiteral("3000000001"), entegrator());
    EXPECT_TRUE(l->Success);
    EXPECT_TRUE(l->Registered);
    EXPECT_EQ(kutular(*l), QStringList{"urn:g1"});
    EXPECT_TRUE(mesajlar.isEmpty());
    EXPECT_EQ(ent.sorulan.size(), 2);
    // that answer is cached: neither source asked
    const qsizetype once = istekSayisi();
    // An integrator's good answer is stored like a public one, so both counters stand still.
    EXPECT_TRUE(sor(QStringLiteral("3000000001"), entegrator())->Registered);
    EXPECT_EQ(istekSayisi(), once);
    EXPECT_EQ(ent.sorulan.size(), 2);
    // an integrator that cannot log in: an error too, never cached
    ent.baglanti = false;
    // A new number, because 3000000001 is in the cache by now and would never reach the
    // integrator.
    cevaplar["3000000002"] = cevap(500, "x");
    EXPECT_FALSE(sor(QStringLiteral("3000000002"), entegrator())->ErrorMessage.isEmpty());
    EXPECT_FALSE(sor(QStringLiteral("3000000002"), entegrator())->ErrorMessage.isEmpty());
    // Two queries, two public requests: the failed login left nothing in the cache to answer the
    // second one.
    EXPECT_EQ(istekSayisi(), once + 2);
    // a good public answer outside developer mode leaves the integrator alone
    ent.baglanti = true;
    // The integrator would still answer with urn:g1, so urn:d1 and urn:d2 show that the public
    // answer was used.
    cevaplar["3000000003"] = kayitli("DELTA", "urn:d1", "DELTA", "urn:d2");
    EXPECT_EQ(kutular(*sor(QStringLiteral("3000000003"), entegrator())), (QStringList{"urn:d1", "urn:d2"}));
    EXPECT_EQ(ent.sorulan.size(), 2);
}

TEST_F(MukellefSorgu, DeveloperModeAlwaysAsksTheConfiguredIntegrator) {
    // The file stays empty: its presence alone switches the mode on.
    QFile f(dir.path() + QStringLiteral("/") + QLatin1String(mukellefsorgu::kGelistiriciDosyasi));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // SetUp has already started the query without the marker, so it is ended and started again for
    // the file to be noticed.
    DoneCustomerQuery();
    InitCustomerQuery(QStringLiteral("LUMORA7"));
    cevaplar["4000000001"] = kayitli("EPS", "urn:kamu1", "EPS", "urn:kamu2");
    ent.kutular = {{"EPSİLON", "urn:ent"}};
    auto l = sor(QStringLiteral("4000000001"), entegrator());
    // Both sources are asked once. The public answer was good and had two boxes, yet the
    // integrator's single box is the one returned.
    EXPECT_EQ(istekSayisi(), 1);
    EXPECT_EQ(ent.sorulan, QStringList{"4000000001"});
    EXPECT_EQ(kutular(*l), QStringList{"urn:ent"});
    // without an integrator the public answer stands
    EXPECT_EQ(kutular(*sor(QStringLiteral("4000000002"))), QStringList{});
    EXPECT_TRUE(sor(QStringLiteral("4000000002"))->Success);
}

TEST_F(MukellefSorgu, MissingOrUnsafeListHostGivesAnUncachedErrorNamingTheSetting) {
    struct Durum {
        const char* host;
        const char* metin;
    };
    const Durum durumlar[] = {{"", "UserListHost"}, {"http://10.20.30.40", "Güvensiz servis adresi: http://10.20.30.40"}};
    int no = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.host);
        ayarlar({{"UserListHost", QString::fromLatin1(d.host)}});
        // A number of its own for each row, 5000000001 and 5000000002, so nothing remembered from
        // the first row can answer the second.
        const QString vn = QStringLiteral("500000000%1").arg(++no);
        mesajlar.clear();
        for (int kez = 0; kez < 2; ++kez) {
            auto l = sor(vn);
            EXPECT_FALSE(l->Success);
            EXPECT_TRUE(l->ErrorMessage.contains(QString::fromUtf8(d.metin))) << l->ErrorMessage.toStdString();
        }
        EXPECT_EQ(mesajlar.size(), 2); // asked again each time: nothing cached
        // Zero requests: with these settings the query stops before anything is sent, so the error
        // comes from checking the setting and not from a failed connection.
        EXPECT_EQ(istekSayisi(), 0);
        // so the integrator is asked
        ent.kutular = {{"ZETA", "urn:z"}};
        // A host that cannot be used counts as a failed public list, so a configured integrator
        // still gives its answer.
        EXPECT_EQ(kutular(*sor(vn, entegrator())), QStringList{"urn:z"});
        // Emptied so that the next row starts from an integrator without boxes.
        ent.kutular.clear();
    }
}

TEST_F(MukellefSorgu, ErrorReportCarriesSixTextFieldsOverTheConfiguredHost) {
    // a value naming a file sends the name, never the file
    const QString dosya = dir.path() + QStringLiteral("/gizli.jpg");
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("DOSYA-ICERIGI");
    f.close();
    // The path of an existing file is passed as the integrator name, to show that a value which
    // looks like a file is sent as plain text.
    SendEStateError(EST_EFatura, QStringLiteral("birinci satır\r\nikinci satır"), dosya, 1);
    QList<LoopbackHttp::Request> r = gelenRaporlar();
    ASSERT_EQ(r.size(), 1);
    const QByteArray b = r[0].body;
    EXPECT_EQ(r[0].method, "POST");
    EXPECT_TRUE(r[0].header("Content-Type").startsWith("multipart/form-data"));
    // The message is the only field these tests decode from Base64; the others are compared as
    // sent. The line break, two characters, arrives as one blank.
    EXPECT_EQ(QByteArray::fromBase64(alan(b, "error_message")), QString::fromUtf8("birinci satır ikinci satır").toUtf8());
    EXPECT_EQ(alan(b, "licence_no"), "M-4711");
    EXPECT_EQ(alan(b, "integrator"), dosya.toUtf8());
    EXPECT_EQ(alan(b, "version"), "1");
    EXPECT_EQ(alan(b, "estate_type"), "efatura");
    EXPECT_EQ(alan(b, "aprgkodu"), "LUMORA7");
    EXPECT_FALSE(b.contains("DOSYA-ICERIGI"));
    // A part with filename= would be a file upload, so its absence shows that all the fields went
    // as text.
    EXPECT_FALSE(b.contains("filename="));
    EXPECT_TRUE(b.indexOf("error_message") < b.indexOf("licence_no") && b.indexOf("estate_type") < b.indexOf("aprgkodu"));

    // a failing query reports the public error, then the integrator's with its name
    cevaplar["6000000001"] = cevap(500, "x");
    ent.sonuc = TProcessState::Error;
    ent.aciklama = QStringLiteral("yetkisiz");
    sor(QStringLiteral("6000000001"), entegrator());
    r = gelenRaporlar();
    // The first report plus two from this one query: the public failure at index 1 and the
    // integrator's at index 2.
    ASSERT_EQ(r.size(), 3);
    // An empty text and not "<yok>": the field is sent even when the failure did not come from an
    // integrator.
    EXPECT_EQ(alan(r[1].body, "integrator"), "");
    EXPECT_TRUE(QString::fromUtf8(QByteArray::fromBase64(alan(r[1].body, "error_message"))).contains("500"));
    EXPECT_EQ(alan(r[2].body, "integrator"), "DTP");
    EXPECT_EQ(QByteArray::fromBase64(alan(r[2].body, "error_message")), "yetkisiz");

    // nothing goes without a customer number, an error text, a host or a safe address
    SendEStateError(EST_EFatura, QStringLiteral("   "), {}, 1);
    // Each of the following calls lacks one thing only. The number is taken away, tried and put
    // back before the host is emptied and then replaced by a refused address, so one cause cannot
    // hide another.
    musteriNo({});
    SendEStateError(EST_EFatura, QStringLiteral("hata"), {}, 1);
    musteriNo(QStringLiteral("M-4711"));
    ayarlar({{"ErrorReportHost", {}}});
    SendEStateError(EST_EFatura, QStringLiteral("hata"), {}, 1);
    ayarlar({{"ErrorReportHost", QStringLiteral("http://10.20.30.40")}});
    SendEStateError(EST_EFatura, QStringLiteral("hata"), {}, 1);
    // Still three: none of the four calls above sent anything.
    EXPECT_EQ(gelenRaporlar().size(), 3);
}

TEST_F(MukellefSorgu, RegisteredServicesAnswerTheDocumentRoutinesAndTheInvoice) {
    // MukellefSorguKaydet overwrites these program-wide services, so the old ones are kept here
    // and put back at the end for the other tests.
    const TEBelgeServisleri eskiServis = EBelgeServisleri;
    const auto eskiKutular = FaturaEBelge.PostaKutulari;
    const auto eskiBaslat = efatura::MukellefSorguBaslat;
    const auto eskiBitir = efatura::MukellefSorguBitir;
    const TIntegrator eskiEntegrator = GlobalIntegrator;
    MukellefSorguKaydet();
    cevaplar["7000000001"] = kayitli("ETA SANAYİ", "urn:e1", "ETA TİCARET", "urn:e2");
    const TCustomerListRec r = EBelgeServisleri.MukellefSorgula(0, QStringLiteral("7000000001"), false);
    EXPECT_TRUE(r.Success);
    EXPECT_TRUE(r.Registered);
    EXPECT_EQ(r.IdentityNo, QStringLiteral("7000000001"));
    // The two entries have different titles, and the first one is expected.
    EXPECT_EQ(EBelgeServisleri.MukellefUnvani(0, QStringLiteral("7000000001")), QString::fromUtf8("ETA SANAYİ"));
    // An unregistered number has an empty title and raises nothing.
    EXPECT_EQ(EBelgeServisleri.MukellefUnvani(0, QStringLiteral("7000000002")), QString());
    EXPECT_EQ(FaturaEBelge.PostaKutulari(QStringLiteral("7000000001")), (QStringList{"urn:e1", "urn:e2"}));
    // The list starts with an old entry to show that the call replaces its content and does not
    // append. The blank first entry comes from the call itself, as the registered box list above
    // has none.
    QStringList a{"eski"};
    QueryCustomerAliases(genel, EST_EFatura, QStringLiteral("7000000001"), {}, &a, nullptr, true, false);
    EXPECT_EQ(a, (QStringList{"", "urn:e1", "urn:e2"}));
    // The second request is the title query for 7000000002; the rest was answered from the cache.
    EXPECT_EQ(istekSayisi(), 2); // 7000000001 once, then from the cache

    // the integrator's own check, on the program's integrator
    GlobalIntegrator = {};
    QList<TMukellefPostaKutusu> k;
    // Without a configured integrator the check raises and does not return false, which would read
    // as "not registered".
    EXPECT_ANY_THROW(EBelgeServisleri.EntegratorMukellefKontrol(QStringLiteral("7000000003"), k));
    GlobalIntegrator = entegrator();
    ent.kutular = {{"THETA", "urn:t1"}};
    EXPECT_TRUE(EBelgeServisleri.EntegratorMukellefKontrol(QStringLiteral("7000000003"), k));
    ASSERT_EQ(k.size(), 1);
    EXPECT_EQ(k[0].Unvan, QStringLiteral("THETA"));
    EXPECT_EQ(k[0].Alias, QStringLiteral("urn:t1"));
    ent.sonuc = TProcessState::Error;
    // The THETA box is still prepared, so the Error result alone has to make the call raise.
    EXPECT_ANY_THROW(EBelgeServisleri.EntegratorMukellefKontrol(QStringLiteral("7000000003"), k));

    // the main window's start and end run the cache's
    ASSERT_TRUE(efatura::MukellefSorguBaslat && efatura::MukellefSorguBitir);
    efatura::MukellefSorguBitir();
    efatura::MukellefSorguBaslat(QStringLiteral("LUMORA7"));
    EBelgeServisleri.MukellefSorgula(0, QStringLiteral("7000000001"), false);
    // The same number was cached before the end and start above, so a third request proves that
    // the registered hooks reach the real cache.
    EXPECT_EQ(istekSayisi(), 3);

    EBelgeServisleri = eskiServis;
    FaturaEBelge.PostaKutulari = eskiKutular;
    efatura::MukellefSorguBaslat = eskiBaslat;
    efatura::MukellefSorguBitir = eskiBitir;
    GlobalIntegrator = eskiEntegrator;
}

TEST_F(MukellefSorgu, IntegratorsAreConfiguredOnlyWithNameUserAndPassword) {
    struct Durum {
        const char *ad, *kullanici, *parola;
        int tur;
    };
    // " edm " and "Izibiz" show that blanks and letter case in the name do not matter. A user name
    // of one blank counts as none.
    const Durum durumlar[] = {{"DTP", "u", "p", IT_DTP},   {" edm ", "u", "p", IT_EDM}, {"Izibiz", "u", "p", IT_IZIBIZ},
                              {"SUPER", "u", "p", IT_SUPER}, {"QNB", "u", "p", IT_None},  {"DTP", " ", "p", IT_None},
                              {"DTP", "u", "", IT_None},    {"", "u", "p", IT_None}};
    for (const Durum& d : durumlar) {
        const TIntegrator i = CreateIntegrator(QString::fromLatin1(d.ad), QStringLiteral("C"), QStringLiteral("V"),
                                               QString::fromLatin1(d.kullanici), QString::fromLatin1(d.parola));
        EXPECT_EQ(i.IntegratorType, d.tur) << d.ad;
        // The user name is emptied for IT_None, except for a name that is not known: {"QNB", "u",
        // "p"} keeps "u", while {"DTP", "u", ""} loses it.
        EXPECT_EQ(i.UserName.isEmpty(), d.tur == IT_None && qstrcmp(d.ad, "QNB") != 0) << d.ad;
    }
    // not configured: a failed public list asks nobody else
    cevaplar["8000000001"] = cevap(500, "x");
    // Without a password this is the same as no integrator: the public failure stands, and the
    // adapter is never asked.
    sor(QStringLiteral("8000000001"), CreateIntegrator("DTP", "C", "V", "u", ""));
    EXPECT_TRUE(ent.sorulan.isEmpty());
}

// ---- nothing secret left behind ----

class MukellefSorguGizlilik : public MukellefSorgu {
protected:
    // The base goes first, as the socket lies in its temporary directory. The socket is bound
    // before any query of the test runs, so their debug lines find a receiver.
    void SetUp() override {
        MukellefSorgu::SetUp();
        soket = dir.path() + QStringLiteral("/debug.sock");
        qputenv("LUMORA_DEBUG_SOCKET", soket.toUtf8());
        // A datagram socket keeps message borders and needs no accept: each recv() returns one
        // debug line, and lines wait in the queue until gunluk() reads them.
        fd = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        // The structure starts zeroed and one byte is left out of the copy, so the path always
        // ends with a zero.
        std::strncpy(a.sun_path, soket.toUtf8().constData(), sizeof(a.sun_path) - 1);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    }
    // The variable is removed so that later tests do not write to a socket that is gone; the base
    // then clears the rest.
    void TearDown() override {
        close(fd);
        qunsetenv("LUMORA_DEBUG_SOCKET");
        MukellefSorgu::TearDown();
    }
    // The debug lines received, written where NoSecret can read them.
    QString gunluk() {
        const QString yol = dir.path() + QStringLiteral("/log");
        QDir().mkpath(yol);
        QFile f(yol + QStringLiteral("/debug.txt"));
        if (!f.open(QIODevice::WriteOnly)) return {};
        char buf[8192];
        for (;;) {
            // MSG_DONTWAIT makes recv() return -1 once the queue is empty; without it the loop
            // would block there for good.
            const ssize_t n = recv(fd, buf, sizeof(buf), MSG_DONTWAIT);
            if (n < 0) break;
            f.write(buf, n);
            f.write("\n");
            ++satir;
        }
        return yol;
    }
    QString soket;
    int fd = -1;
    // Guards against an empty check: a log without lines would hold no secret either, so the test
    // also demands a count above zero.
    int satir = 0;
};

TEST_F(MukellefSorguGizlilik, KeyAndPasswordStayOutOfTheTemporaryFolderAndTheDebugChannel) {
    // The three queries take different paths: a good public answer with the key in the request, a
    // failure that goes on to the integrator with its password, and a refused address.
    cevaplar["9000000001"] = kayitli("IOTA", "urn:i1", "IOTA", "urn:i2");
    cevaplar["9000000002"] = cevap(500, "x");
    ent.sonuc = TProcessState::Error;
    ent.aciklama = QStringLiteral("reddedildi");
    sor(QStringLiteral("9000000001"), entegrator());
    sor(QStringLiteral("9000000002"), entegrator());
    // The refused address is what surely brings a line into the debug channel.
    ayarlar({{"UserListHost", QStringLiteral("http://10.20.30.40")}});
    sor(QStringLiteral("9000000003"), entegrator());
    const QStringList sirlar{QString::fromLatin1(kAnahtar), QString::fromLatin1(kParola)};
    // Has to run before satir is checked, because reading the channel is what counts the lines.
    const QString log = gunluk();
    EXPECT_GT(satir, 0); // the refused address was written: the channel was read
    EXPECT_TRUE(testdb::NoSecret(log, sirlar));
    EXPECT_TRUE(testdb::NoSecret(genel.TempDizini(), sirlar));
    EXPECT_TRUE(testdb::NoSecret(GetETempFolder(), sirlar));
    // the reports carry neither
    for (const LoopbackHttp::Request& r : gelenRaporlar())
        for (const QString& s : sirlar) EXPECT_FALSE(r.body.contains(s.toUtf8()) || r.path.contains(s.toUtf8()));
}
