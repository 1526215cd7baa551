#include "company/D_TSGSirket.h"
#include "company/TessaroSirketGenel.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "tests/support/LoopbackHttp.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// An RSA key pair of the test: the public half as PEM, signatures by the private half.
struct TestKey {
    TestKey() { key = EVP_RSA_gen(2048); }
    ~TestKey() { EVP_PKEY_free(key); }
    QByteArray publicPem() const {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(b, key);
        char* p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        QByteArray out(p, int(n));
        BIO_free(b);
        return out;
    }
    QByteArray sign(const QByteArray& data) const {
        EVP_MD_CTX* c = EVP_MD_CTX_new();
        size_t n = 0;
        EVP_DigestSignInit(c, nullptr, EVP_sha256(), nullptr, key);
        EVP_DigestSign(c, nullptr, &n, reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()));
        QByteArray sig(int(n), '\0');
        EVP_DigestSign(c, reinterpret_cast<unsigned char*>(sig.data()), &n,
                       reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()));
        EVP_MD_CTX_free(c);
        sig.resize(int(n));
        return sig;
    }
    EVP_PKEY* key = nullptr;
};

class SetupGuncellemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& m, int&) {
            accept = true;
            messages << m;
        };
        client.ZtGenel = &genel;
        client.SetupFileName = "kurulum.bin";
        genel.Server_UpdatePort = QString::number(http.port());
        client.ProgramBaslat = [this](const QString& p, const QStringList& a) {
            started << p;
            args = a;
            return true;
        };
    }
    void TearDown() override {
        QFile::remove(QDir(qEnvironmentVariable("LUMORA_HOME")).filePath("Data/Ini/Kurulum.Ini"));
        ZtGenel1 = nullptr;
    }
    void setKey(const QByteArray& pem) {
        const QString keyFile = dir.filePath("guncelleme.pem");
        QFile k(keyFile);
        ASSERT_TRUE(k.open(QIODevice::WriteOnly));
        k.write(pem);
        k.close();
        const QDir home(qEnvironmentVariable("LUMORA_HOME"));
        QDir().mkpath(home.filePath("Data/Ini"));
        QFile f(home.filePath("Data/Ini/Kurulum.Ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Kurulum]\r\nGuncellemeImzaAnahtari=" + keyFile.toUtf8() + "\r\n");
    }
    QString target() const { return genel.TempDizini() + "Setup.Exe"; }

    QTemporaryDir dir;
    testdb::LoopbackHttp http;
    TZtTessaroGenelCmp genel;
    TTessaroSirketGenel client;
    QStringList messages, started, args;
    TestKey key, otherKey;
};

TEST_F(SetupGuncellemeTest, OnlyAWellSignedSetupStarts) {
    const QByteArray setup = "#!/bin/sh\necho kurulum\n";
    struct Case {
        const char* name;
        bool withKey;
        std::optional<QByteArray> sig;
        bool starts;
    };
    const Case cases[] = {
        {"good signature", true, key.sign(setup), true},
        {"signed by another key", true, otherKey.sign(setup), false},
        {"signature of other bytes", true, key.sign(setup + "x"), false},
        {"no signature", true, std::nullopt, false},
        {"no key set", false, key.sign(setup), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        messages.clear();
        genel.ProgramiKapat = false;
        QFile::remove(QDir(qEnvironmentVariable("LUMORA_HOME")).filePath("Data/Ini/Kurulum.Ini"));
        if (c.withKey) setKey(key.publicPem());
        testdb::LoopbackHttp::Answer file;
        file.body = setup;
        http.route("/kurulum.bin", file);
        testdb::LoopbackHttp::Answer sig;
        if (c.sig) sig.body = *c.sig;
        else sig.status = 404;
        http.route("/kurulum.bin.sig", sig);

        EXPECT_EQ(client.PDownloadSetup(""), c.starts);
        if (c.starts) {
            ASSERT_EQ(started, QStringList({target()}));
            EXPECT_EQ(args.size(), 4);
            EXPECT_EQ(args.value(0), "/NOCANCEL");
            EXPECT_EQ(args.value(1), "/SILENT");
            EXPECT_TRUE(args.value(2).startsWith("/DIR=/"));
            EXPECT_EQ(args.value(3), "/TASKS=!fbserver,!officemessenger");
            EXPECT_TRUE(genel.ProgramiKapat) << "the host ends";
            EXPECT_TRUE(messages.isEmpty());
        } else {
            EXPECT_TRUE(started.isEmpty());
            EXPECT_FALSE(QFile::exists(target())) << "the unverified file is deleted";
            EXPECT_EQ(messages, QStringList({U("Güncelleme dosyasının imzası doğrulanamadı.")}));
            EXPECT_FALSE(genel.ProgramiKapat);
        }
    }
    EXPECT_TRUE(http.requests().contains("GET /kurulum.bin HTTP"));
}

TEST_F(SetupGuncellemeTest, AFailedDownloadShowsItsMessage) {
    setKey(key.publicPem());
    testdb::LoopbackHttp::Answer missing;
    missing.status = 404;
    http.route("/kurulum.bin", missing);
    EXPECT_FALSE(client.PDownloadSetup("127.0.0.1/uzak"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(U("Serverdan güncelleme dosyası alınamadı.\n")));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_FALSE(QFile::exists(target()));
}

// Over http only the session's control-panel host or this machine is asked;
// another host, or a port that would name one, is refused unasked.
TEST_F(SetupGuncellemeTest, OnlyThePanelsHostOrThisMachineIsAsked) {
    setKey(key.publicPem());
    const QByteArray setup = "#!/bin/sh\n";
    testdb::LoopbackHttp::Answer file, sig;
    file.body = setup;
    sig.body = key.sign(setup);
    http.route("/kurulum.bin", file);
    http.route("/kurulum.bin.sig", sig);
    const QString port = QString::number(http.port());
    const QString alinamadi = U("Serverdan güncelleme dosyası alınamadı.\n");
    const QString reddedildi = U("Güncelleme adresi kabul edilmedi: ");
    struct Case {
        const char* name;
        QString panel, field, port;
        QString message;  // empty: started
        bool asked;       // the stand-in got the request
    };
    const Case cases[] = {
        {"this machine, no host", "", "", port, {}, true},
        {"this machine by name", "localhost", "localhost", port, {}, true},
        {"this machine while the panel is elsewhere", "10.20.30.40", "127.0.0.1", port, {}, true},
        {"the panel's own host", "127.0.0.2", "127.0.0.2", port, alinamadi, false},
        {"a host other than the panel's", "127.0.0.2", "10.20.30.40", port, reddedildi, false},
        {"a port naming another host", "", "", port + "@10.20.30.40", reddedildi, false},
        {"a port with a path", "", "", port + "/x", reddedildi, false},
        {"no port", "", "", "", reddedildi, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        started.clear();
        messages.clear();
        genel.ProgramiKapat = false;
        client.GirisAlanlari.Host = c.panel;
        genel.Server_UpdatePort = c.port;
        const qsizetype before = http.requests().count("GET /kurulum.bin HTTP");
        EXPECT_EQ(client.PDownloadSetup(c.field), c.message.isEmpty());
        EXPECT_EQ(http.requests().count("GET /kurulum.bin HTTP") > before, c.asked);
        if (c.message.isEmpty()) {
            EXPECT_EQ(started, QStringList({target()}));
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        } else {
            EXPECT_TRUE(started.isEmpty());
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
            EXPECT_FALSE(QFile::exists(target()));
        }
    }
}

TEST(TessaroSirketGenelAdres, HostFieldsAndTheOneTimeCode) {
    struct Case {
        QString host, port, expHost, expPort;
    };
    const Case cases[] = {
        {"", "", "127.0.0.1", "3055"},
        {"10.1.1.5", " ", "10.1.1.5", "3055"},
        {"10.1.1.5", "4000", "10.1.1.5", "4000"},
        {"10.1.1.5/yedek", "4000", "10.1.1.5", "4000"},
        {"10.1.1.5/yedek", "", "10.1.1.5", ""}, // no port: the login fails to connect
    };
    for (const Case& c : cases) {
        QString h, p;
        TTessaroSirketGenel::HostPort(c.host, c.port, h, p);
        EXPECT_EQ(h, c.expHost) << c.host.toStdString();
        EXPECT_EQ(p, c.expPort) << c.host.toStdString();
    }
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString code = TTessaroSirketGenel::TekKullanimlikKod();
        ASSERT_EQ(code.size(), 6);
        const int n = code.toInt();
        ASSERT_GE(n, 100000);
        ASSERT_LE(n, 999998);
        seen << code;
    }
    EXPECT_GT(seen.size(), 1990) << "codes repeat far too often";
}

} // namespace
