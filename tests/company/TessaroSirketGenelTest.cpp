#include "company/TessaroSirketGenel.h"
#include "core/general/ZtGenel.h"
#include "company/D_TSGSirket.h"
#include "core/util/TUtils.h"
#include "tests/company/StandInPanel.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace tsgtest;

class TessaroSirketGenelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        client.SetComponent(&genel, "OM", "OnMuhasebe", true, programAdi, "ONMUHASEBE", "setup.exe", "KAYDDEGS",
                            nullptr, false, "VTISLEM");
        client.BeklemeSuresiMs = 2500;
        client.GirisAlanlari = {"127.0.0.1", "", "sysdba", QString::fromUtf8("Şifre1")};
        client.K_PasswordF = &loginForm;
    }
    void TearDown() override {
        QFile::remove(QDir(qEnvironmentVariable("LUMORA_HOME")).filePath("Data/Ini/Kurulum.Ini"));
        ZtGenel1 = nullptr;
    }
    void writePhrase(const QByteArray& phrase) {
        const QDir home(qEnvironmentVariable("LUMORA_HOME"));
        QDir().mkpath(home.filePath("Data/Ini"));
        QFile f(home.filePath("Data/Ini/Kurulum.Ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Kurulum]\r\nKontrolPanelParolasi=" + phrase + "\r\n");
    }
    bool login(StandInPanel& panel) {
        const bool ok = client.PConnect("127.0.0.1", QString::number(panel.Port()));
        client.K_PasswordF = nullptr;
        return ok;
    }

    TZtTessaroGenelCmp genel;
    QString programAdi = "Ön Muhasebe";
    QWidget loginForm;
    TTessaroSirketGenel client;
};

TEST_F(TessaroSirketGenelTest, LoginLineCarriesTheNineFieldsAndTheReplyFillsTheGeneralComponent) {
    StandInPanel panel(kDefaultPhrase);
    panel.Answer = [&panel](const QString&) {
        return QList<QByteArray>{panel.Encode(
            "SERVER_USERNAME=SYSDBA^MSERVER_PASSWORD=masterkey^MSERVER_DBPATH=/veri/^MSERVER_ISUNICODE=x^M"
            "SERVER_ONMUHASEBEYUKLU=1^MSERVER_GENELMUHASEBEYUKLU=True^MSERVER_USERS=ali|veli|can^M"
            "SERVER_ERROR=Birinci satır|İkinci satır^MALIAS_SIRKET=%sSIRKET.FDB^MONMHDBVER=abc^MGMDBVER=42^M"
            "DB_OSAUTHENT=Yes^MOFFLINEMODE=2^MUSE_GOBD=1^MSERVER_PERSONELBLKODU=17")};
    };
    genel.DatabaseType = dbtSQLServer;
    ASSERT_TRUE(login(panel));
    ASSERT_EQ(panel.lines.size(), 1);
    const QStringList f = panel.lines[0].split("^M");
    ASSERT_EQ(f.size(), 9) << panel.lines[0].toStdString();
    const QStringList keys{"PROGRAM", "USERNAME", "PASSWORD", "EXENAME", "EXEDIRNAME",
                           "CLIENTID", "SETUPFILENAME", "EXEVERSIYON", "PATH"};
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(f[i].startsWith(keys[i] + "=")) << f[i].toStdString();
    EXPECT_EQ(f[0], "PROGRAM=OM");
    EXPECT_EQ(f[1], "USERNAME=SYSDBA");
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray("\xDE" "ifre1"), QCryptographicHash::Md5).toHex().toUpper();
    EXPECT_EQ(f[2], "PASSWORD=" + QString::fromLatin1(digest));
    EXPECT_EQ(f[4], "EXEDIRNAME=OnMuhasebe");
    EXPECT_EQ(f[6], "SETUPFILENAME=setup.exe");
    EXPECT_FALSE(f[5].mid(9).isEmpty());
    EXPECT_EQ(f[5].mid(9), genel.Terminal_ID);
    QFile idFile(TZtGenelCmp::UtilsDizini() + "ztcmpid.ztk");
    ASSERT_TRUE(idFile.open(QIODevice::ReadOnly)) << "the host field holds text: the kept identifier";
    EXPECT_EQ(QString::fromLatin1(idFile.readAll()), genel.Terminal_ID);
    EXPECT_FALSE(panel.rawLines[0].contains("PASSWORD")) << "enciphered on the wire";

    EXPECT_EQ(genel.DatabaseType, dbtFirebird) << "no SERVER_DBTYPE";
    EXPECT_EQ(genel.DBUserName, "SYSDBA");
    EXPECT_EQ(genel.DBPassword, "masterkey");
    EXPECT_EQ(genel.DBPath, "/veri/");
    EXPECT_FALSE(genel.DBIsUnicode());
    EXPECT_FALSE(client.Sunucu.OMYuklu) << "only True counts";
    EXPECT_TRUE(client.Sunucu.GMYuklu);
    EXPECT_EQ(genel.Server_UserList, QStringList({"ali", "veli", "can"}));
    EXPECT_EQ(genel.Server_Error, QString::fromUtf8("Birinci satır\nİkinci satır"));
    EXPECT_EQ(genel.AliasSirket, "%sSIRKET.FDB");
    EXPECT_EQ(genel.DBVersiyonOM, "0");
    EXPECT_EQ(genel.DBVersiyonGM, "42");
    EXPECT_TRUE(genel.DBOSAuthent);
    EXPECT_FALSE(genel.OffLineMode);
    EXPECT_TRUE(genel.Use_GOBD);
    EXPECT_EQ(genel.PersonelBlKodu, 17);
    EXPECT_EQ(client.FClientStrYedek, panel.lines[0]);
    EXPECT_EQ(client.FPortYedek, QString::number(panel.Port()));
}

TEST_F(TessaroSirketGenelTest, EventLinesGoToTheHandlerAndBlankLinesReleaseNothing) {
    StandInPanel panel(kDefaultPhrase);
    QStringList events;
    client.FOnSocketMessage = [&events](QObject*, const QString& m) { events << m; };
    panel.Answer = [&panel](const QString&) {
        return QList<QByteArray>{"", "\r", panel.Encode("   "), panel.Encode("EVENT=KAPAT"), panel.Encode("event mesaj"),
                                 panel.Encode("EVEN=1^MSERVER_DBTYPE=1^MSERVER_ISUNICODE=1")};
    };
    ASSERT_TRUE(login(panel));
    EXPECT_EQ(events, QStringList({"EVENT=KAPAT", "event mesaj"}));
    EXPECT_EQ(genel.DatabaseType, dbtSQLServer) << "EVEN is a reply";
    EXPECT_TRUE(genel.DBIsUnicode());

    // Only blank and event lines: the wait runs out as a connection failure.
    StandInPanel mute(kDefaultPhrase);
    mute.Answer = [&mute](const QString&) { return QList<QByteArray>{"\r\n", mute.Encode(" "), mute.Encode("EVENT")}; };
    client.K_PasswordF = &loginForm;
    genel.DatabaseType = dbtFirebird;
    EXPECT_FALSE(login(mute));
    EXPECT_TRUE(client.ConnectionError);
    EXPECT_EQ(genel.DatabaseType, dbtFirebird);
}

TEST_F(TessaroSirketGenelTest, ThePassPhraseIsTheInstallationsSetting) {
    struct Case {
        QByteArray setting, panelPhrase;
        bool answered;
    };
    const Case cases[] = {
        {"", kDefaultPhrase, true},
        {"", "baska-parola", false},
        {"kurulum-parolasi", "kurulum-parolasi", true},
        {"kurulum-parolasi", kDefaultPhrase, false},
    };
    for (const Case& c : cases) {
        if (!c.setting.isEmpty()) writePhrase(c.setting);
        StandInPanel panel(c.panelPhrase);
        panel.Answer = [&panel](const QString& l) {
            return l.startsWith("PROGRAM=") ? QList<QByteArray>{panel.Encode("SERVER_USERNAME=U")} : QList<QByteArray>{};
        };
        client.K_PasswordF = &loginForm;
        EXPECT_EQ(login(panel), c.answered) << c.setting.toStdString() << " / " << c.panelPhrase.toStdString();
        EXPECT_EQ(client.ConnectionError, !c.answered);
        ASSERT_EQ(panel.lines.size(), 1);
        EXPECT_EQ(panel.lines[0].startsWith("PROGRAM=OM"), c.answered) << "undecipherable with another phrase";
        TearDown();
        ZtGenel1 = &genel;
    }
}

TEST_F(TessaroSirketGenelTest, AClosedSessionReconnectsAndResendsTheKeptLineAndMessagesReachThePanel) {
    StandInPanel panel(kDefaultPhrase);
    panel.Answer = [&panel](const QString& l) {
        return l.startsWith("PROGRAM=") ? QList<QByteArray>{panel.Encode("SERVER_USERNAME=U")} : QList<QByteArray>{};
    };
    ASSERT_TRUE(login(panel));
    client.SendMessage("SENDLOGINSMS");
    ASSERT_TRUE(waitFor([&] { return panel.lines.size() == 2; }, 3000));
    EXPECT_EQ(panel.lines[1], "SENDLOGINSMS");

    panel.CloseSession();
    ASSERT_TRUE(waitFor([&] { return panel.connections == 2 && panel.lines.size() == 3; }, 6000));
    EXPECT_EQ(panel.lines[2], panel.lines[0]) << "the kept login line";
    EXPECT_NE(panel.rawLines[2], panel.rawLines[0]) << "enciphered afresh";

    // A closed session while the login form is open starts no reconnect.
    client.K_PasswordF = &loginForm;
    panel.CloseSession();
    waitFor([] { return false; }, 3000);
    EXPECT_EQ(panel.connections, 2);
}

TEST_F(TessaroSirketGenelTest, NamesAndAccountantTypes) {
    client.AktifCalismaYili = "2024";
    struct Case {
        TDatabaseType type;
        QString name;
        int step;
        QString expected;
    };
    const Case cases[] = {
        {dbtFirebird, "/veri\\ABC\\2024\\LUMORA.FDB", -1, "/veri\\ABC\\2023\\LUMORA.FDB"},
        {dbtFirebird, "/veri\\ABC\\2024\\X\\2024\\L.FDB", 1, "/veri\\ABC\\2025\\X\\2024\\L.FDB"},
        {dbtFirebird, "/veri/ABC/2024/LUMORA.FDB", -1, "/veri/ABC/2024/LUMORA.FDB"},
        {dbtFirebird, "/veri\\ABC_2024_L.FDB", -1, "/veri\\ABC_2024_L.FDB"},
        {dbtSQLServer, "OM_ABC_2024_", -1, "OM_ABC_2023_"},
        {dbtSQLServer, "OM\\ABC\\2024\\", -1, "OM\\ABC\\2024\\"},
    };
    for (const Case& c : cases) {
        genel.DatabaseType = c.type;
        EXPECT_EQ(client.GetPreviousDBName(c.name, c.step), c.expected) << c.name.toStdString();
    }
    genel.DBInstance = "SUNUCU\\SQLEXPRESS";
    EXPECT_EQ(client.GetMSSQLInstance("10.0.0.5"), "10.0.0.5\\SQLEXPRESS");
    EXPECT_EQ(client.GetMSSQLInstance(" "), "SUNUCU\\SQLEXPRESS");
    genel.DBInstance = "SQLEXPRESS";
    EXPECT_EQ(client.GetMSSQLInstance("10.0.0.5"), "SQLEXPRESS");
    const QStringList types{"", "SM", "SMMM", "YMM", QString::fromUtf8("Diğer"), ""};
    for (int i = 0; i < types.size(); ++i) EXPECT_EQ(client.GetAccountantType(i), types[i]) << i;
    EXPECT_EQ(client.RequiredKPVersion, "7.03.66");
}

} // namespace

namespace {

TEST_F(TessaroSirketGenelTest, TheLoginSettingsRememberThePasswordOnlyWhenAllowed) {
    genel.TessaroVersion = TesVrs9;
    struct Case {
        bool remember, allowed;
        const char* pwdhat;
        bool kept;
    };
    const Case cases[] = {{true, true, "1", true}, {false, true, "0", false}, {true, false, "0", false}};
    for (const Case& c : cases) {
        client.GirisAyarlariniYaz({"turkce", "10.0.0.9", "3056", "ALI", QString::fromUtf8("gizli şifre"), c.remember,
                                   c.allowed});
        TTessaroSirketGenel again;
        again.SetComponent(&genel, "OM", "", false, programAdi, "", "", "", nullptr, false, "");
        EXPECT_EQ(again.IniRead("PWDHAT"), c.pwdhat);
        EXPECT_EQ(again.KayitliSifre(), c.kept ? QString::fromUtf8("gizli şifre") : QString());
        EXPECT_EQ(again.IniRead("PORT"), "3056");
        QFile f(client.IniFileName);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(QString::fromUtf8(f.readAll()).contains(QString::fromUtf8("gizli"))) << "never in the clear";
    }
    // The older complement form is still read.
    client.IniWrite("USERPWD", TZtGenelCmp::EnDeCrypt("eski"));
    EXPECT_EQ(client.KayitliSifre(), "eski");

    for (const char* u : {"U1", "U2", "U3", "U4", "U5", "U6", "U7"})
        client.GirisAyarlariniYaz({"", u[1] == '7' ? "" : "10.0.0.9", "", u, "", false, false});
    EXPECT_EQ(client.IniList("USERS"), QStringList({"U3", "U4", "U5", "U6", "U7"}));
    EXPECT_EQ(client.IniList("HOSTS"), QStringList({"10.0.0.9"})) << "a host once, a blank host never";

    client.IniWrite("VARSAYILAN_SIRKET_BLKODU", "4");
    client.IniWrite("VARSAYILAN_CALISMA_YILI", "2024");
    client.PClearDefaultCompany();
    TTessaroSirketGenel again;
    again.SetComponent(&genel, "OM", "", false, programAdi, "", "", "", nullptr, false, "");
    EXPECT_EQ(again.IniRead("VARSAYILAN_SIRKET_BLKODU", "x"), "");
    EXPECT_EQ(again.IniRead("VARSAYILAN_CALISMA_YILI", "x"), "");
    QFile::remove(client.IniFileName);
}

} // namespace

namespace {

TEST_F(TessaroSirketGenelTest, TheDatabaseKindAndTheAdministratorOfTheCompanyList) {
    QStringList shown;
    genel.FOnMessageHook = [&shown](bool& accept, TMesajHookType, const QString& m, int&) {
        accept = true;
        shown << m;
    };
    genel.DatabaseType = dbtSQLServer;
    EXPECT_FALSE(client.VeritabaniKontrol());
    genel.DatabaseType = dbtFirebird;
    EXPECT_TRUE(client.VeritabaniKontrol());
    client.FbClientKutuphanesi = "kutuphane-yok-boyle-bir";
    EXPECT_FALSE(client.VeritabaniKontrol());
    EXPECT_EQ(shown, QStringList({QString::fromUtf8("SQL Server veritabanı bu kurulumda desteklenmiyor."),
                                  QString::fromUtf8("Öncelikle firebird veritabanı sistemini kurmalısınız.")}));

    genel.DBUserName = "SYSDBA";
    genel.DBPassword = "masterkey";
    genel.DBPath = "/srv/veri/";
    genel.AliasSirket = "SIRKET.FDB";
    struct Case {
        QString user, password;
        bool yetkili;
    };
    const Case cases[] = {{"sysdba", "masterkey", true}, {"SYSDBA", "Masterkey", false}, {"ALI", "masterkey", false}};
    for (const Case& c : cases) {
        client.SirketBaglantisiKur("10.0.0.9/yedek", "", c.user, c.password);
        EXPECT_EQ(genel.Yetkili, c.yetkili) << c.user.toStdString() << "/" << c.password.toStdString();
    }
    EXPECT_EQ(client.D_Sirket->Sirket_DB.connectString(), "10.0.0.9:/srv/veri/SIRKET.FDB");
    EXPECT_EQ(genel.Server_Port, "3055");
    EXPECT_EQ(genel.DBServer, "10.0.0.9");
    client.SirketBaglantisiKur(" ", "4000", "ALI", "");
    EXPECT_EQ(genel.Server_IP, "127.0.0.1");
    EXPECT_EQ(genel.Server_Port, "4000");
    EXPECT_EQ(client.D_Sirket->Sirket_DB.param("Server"), "127.0.0.1");
}

} // namespace
