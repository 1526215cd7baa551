// The control-panel login form without a database server: what it shows
// from the settings and the command line, its keys, the stops before the
// company list, and the start of the local control panel.
#include "company/D_TSGSirket.h"
#include "company/K_TSGPasswordU.h"
#include "company/TessaroSirketGenel.h"
#include "core/general/FileSearch.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "core/util/ZtAdminUser.h"
#include "core/util/ZtStorage.h"
#include "tests/company/StandInPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace tsgtest;

QString U(const char* t) { return QString::fromUtf8(t); }

class K_TSGPasswordTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& m, int& result) {
            accept = true;
            messages << m;
            result = 7;
        };
        genel.TessaroVersion = TesVrs9;
        client.SetComponent(&genel, "OM", "OnMuhasebe", true, programAdi, "ONMUHASEBE", "setup.exe", "KAYDDEGS",
                            nullptr, false, "VTISLEM");
        client.IniFileName = dir.filePath("tsg.ini");
        client.IniFile = {};
        client.BeklemeSuresiMs = 2500;
    }
    void TearDown() override { ZtGenel1 = nullptr; }
    // The form shown with its automatic login held back.
    void goster(TK_TSGPasswordBaseF& f) {
        f.show();
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        f.Timer1->stop();
    }
    void alanlar(TK_TSGPasswordBaseF& f, const QString& host, const QString& port) {
        f.EditUser->setEditText(QStringLiteral("ALI"));
        f.EditPass->setFocus();
        QTest::keyClicks(f.EditPass, QStringLiteral("sifre"));
        f.EditHost->setEditText(host);
        f.EditPort->setText(port);
    }

    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    QString programAdi = U("Ön Muhasebe");
    TTessaroSirketGenel client;
    QStringList messages;
};

TEST_F(K_TSGPasswordTest, TheFormFillsFromTheSettingsOrTheCommandLine) {
    client.IniWrite("USERNAME", "ali");
    client.IniWrite("PWDHAT", "1");
    client.IniWrite("USERPWD", ProtectStoredValue(QStringLiteral("gizli")));
    client.IniWrite("SERVERNAME", "127.0.0.1");
    client.IniWrite("HOSTS", QStringLiteral("127.0.0.1^M10.0.0.9"));
    client.IniWrite("USERS", QStringLiteral("ali^Mveli"));
    {
        TK_TSGPassWord9F f(client);
        f.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.Timer1->isActive()) << "remembered on a first showing: the automatic login";
        f.Timer1->stop();
        EXPECT_EQ(f.EditUser->currentText(), "ali");
        EXPECT_EQ(f.EditUser->count(), 2);
        EXPECT_EQ(f.EditHost->count(), 2);
        EXPECT_EQ(f.EditPort->text(), "3055");
        EXPECT_TRUE(f.CheckReMember->isChecked());
        EXPECT_EQ(f.UserPwd, "gizli");
        EXPECT_EQ(f.EditPass->text(), TUtils::MD5("gizli")) << "the field shows the digest";
        EXPECT_EQ(f.GetPassword(), TUtils::MD5("gizli"));
        // version 9: another remembered user empties the password, the remembered one brings it back
        f.EditUser->setCurrentIndex(1);
        EXPECT_TRUE(f.EditPass->text().isEmpty());
        EXPECT_TRUE(f.UserPwd.isEmpty());
        f.EditUser->setCurrentIndex(0);
        EXPECT_EQ(f.UserPwd, "gizli");
        // a blank typed into the password is dropped
        QApplication::setActiveWindow(&f);
        f.EditPass->clear();
        QTest::keyClicks(f.EditPass, "a b");
        EXPECT_EQ(f.EditPass->text(), "ab");
        EXPECT_TRUE(f.PasswordChanged);
        // the form does not close by itself
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        f.PClose();
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(genel.ProgramiKapat);
    }
    {
        TK_TSGPassWord8F f(client);
        f.Args = {"prg", "ABC", "2024", "veli", "parola"};
        f.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.Timer1->isActive());
        f.Timer1->stop();
        EXPECT_EQ(f.EditUser->currentText(), "veli");
        EXPECT_EQ(f.UserPwd, "parola");
        EXPECT_EQ(f.EditUser->count(), 0) << "only version 9 lists the users";
        f.PClose();
    }
    {
        client.IniWrite("PWDHAT", "0");
        TK_TSGPasswordF f(client);
        f.ProgramIlk = false;
        f.show();
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_TRUE(f.EditPass->text().isEmpty());
        EXPECT_TRUE(f.UserPwd.isEmpty());
        f.PClose();
    }
}

TEST_F(K_TSGPasswordTest, StopsBeforeTheCompanyListShowTheirMessageAndKeepTheForm) {
    const QString programSurum = "s7.0.1";
    genel.ProgramSurum = &programSurum;
    struct Durum {
        const char* ad;
        QString yanit;  // the panel's answer; empty: no panel listening
        bool bosSunucu, surumKontrol, gerekliSurum;
        QString mesaj;
    };
    const Durum durumlar[] = {
        {"no panel, a host", {}, false, false, false,
         U("Server bilgisayarda Kontrol Paneli programı çalışmıyor veya gerekli ayarları yapılmamış")},
        {"no panel, no host", {}, true, false, false,
         U("Kullandığınız bilgisayarda Kontrol Paneli programı çalışmıyor veya gerekli ayarları yapılmamış")},
        {"the panel's error", "SERVER_ERROR=Lisans süresi doldu|Yöneticinize başvurun", false, false, false,
         U("Lisans süresi doldu\nYöneticinize başvurun")},
        {"server and client versions", "SERVER_SURUM=7.0.2^MKP_VERSION=9.9.9.9", false, true, true,
         U("Problem : \r\nServer-Client sürüm uyuşmazlığı;\r\nServer Bilgisayarda kullanılan sürüm : 7.0.2\r\nClient "
           "Bilgisayarda kullanılan sürüm : s7.0.1\r\nÇözüm : \r\nBilgisayarınıza serverda kurulu olan program "
           "sürümünü yükleyiniz...")},
        {"an old control panel", "SERVER_SURUM=7.0.1^MKP_VERSION=0.0.1", false, true, false, QString()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        messages.clear();
        std::unique_ptr<StandInPanel> panel;
        quint16 port = 1;
        if (!d.yanit.isEmpty()) {
            panel = std::make_unique<StandInPanel>(kDefaultPhrase);
            panel->Answer = [&](const QString&) { return QList<QByteArray>{panel->Encode(d.yanit)}; };
            port = panel->Port();
        } else {
            QTcpServer kapali;
            kapali.listen(QHostAddress::LocalHost);
            port = kapali.serverPort();
        }
        client.RequiredVersionCont = d.gerekliSurum;
        TK_TSGPassWord9F f(client);
        goster(f);
        alanlar(f, d.bosSunucu ? QString() : QStringLiteral("127.0.0.1"), QString::number(port));
        if (d.bosSunucu) f.EditHost->setEditText({});
        if (d.bosSunucu) f.EditPort->setText(QString::number(port));
        f.PLogin(d.surumKontrol);
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        if (d.mesaj.isEmpty()) EXPECT_TRUE(messages[0].contains(U("Kontrol paneli sürüm uyuşmazlığı"))) << messages[0].toStdString();
        else EXPECT_EQ(messages[0], d.mesaj);
        EXPECT_TRUE(f.isVisible()) << "the form stays with what was typed";
        EXPECT_EQ(f.EditUser->currentText(), "ALI");
        EXPECT_FALSE(client.D_Sirket->Sirket_DB.Connected());
        f.PClose();
    }
}

TEST_F(K_TSGPasswordTest, TheGirisLabelsVersionCheckIsAnAdministratorSetting) {
    const QString programSurum = "s7.0.1";
    genel.ProgramSurum = &programSurum;
    client.RequiredVersionCont = true;
    StandInPanel panel(kDefaultPhrase);
    panel.Answer = [&](const QString&) {
        return QList<QByteArray>{panel.Encode("SERVER_SURUM=7.0.2^MKP_VERSION=99^MSERVER_DBTYPE=1")};
    };
    const QString store = genel.IniDizini() + "K_TSGPassWord9F.ztf";
    QFile::remove(store);
    auto giris = [&] {
        messages.clear();
        TK_TSGPassWord9F f(client);
        goster(f);
        alanlar(f, "127.0.0.1", QString::number(panel.Port()));
        QTest::mouseClick(f.BtnGiris, Qt::LeftButton);
        f.PClose();
    };
    giris();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(U("Server-Client sürüm uyuşmazlığı"))) << "on by default";
    {
        TZtAdminUser a;
        a.SetFileName(store);
        bool v = true;
        a.Add("SURUMKONTROL", U("Sürüm kontrolleri"), &v, auVtBoolean);
        v = false;
        a.SaveStore();
    }
    giris();
    EXPECT_EQ(messages, QStringList{U("SQL Server veritabanı bu kurulumda desteklenmiyor.")})
        << "switched off: the login goes on to the database checks";
    QFile::remove(store);
}

TEST_F(K_TSGPasswordTest, TheLocalControlPanelStartsOnlyWhenNeeded) {
    QTemporaryDir kok;
    const QByteArray eskiEv = qgetenv("LUMORA_HOME");
    qputenv("LUMORA_HOME", (kok.path() + "/prg").toUtf8());
    QDir().mkpath(kok.path() + "/prg");
    QDir().mkpath(kok.path() + "/denetmasa");
    const QString exe = kok.path() + "/denetmasa/denetmasa9";
    QFile(exe).open(QIODevice::WriteOnly);
    QStringList baslatilan;
    client.ProgramBaslat = [&](const QString& p, const QStringList& a) {
        baslatilan << p + "|" + a.join(',');
        QFile(kok.path() + "/denetmasa/startup.txt").open(QIODevice::WriteOnly);  // the panel is up
        return true;
    };
    bool calisiyor = false;
    {
        TK_TSGPassWord9F f(client);
        f.ProgramCalisiyor = [&](const QString& p) {
            EXPECT_EQ(p, exe);
            return calisiyor;
        };
        f.BaslangicBeklemeMs = 3000;
        goster(f);
        f.EditHost->setEditText("10.1.1.1");
        f.PRunControlPanel();
        EXPECT_TRUE(baslatilan.isEmpty()) << "a remote host: nothing to start";
        f.EditHost->setEditText({});
        calisiyor = true;
        f.PRunControlPanel();
        EXPECT_TRUE(baslatilan.isEmpty()) << "already running";
        calisiyor = false;
        f.PRunControlPanel();
        EXPECT_EQ(baslatilan, QStringList{exe + "|"}) << "its own name, no arguments, no shell";
        EXPECT_FALSE(QFile::exists(kok.path() + "/denetmasa/startup.txt")) << "the start-up mark is removed";
        f.PClose();
    }
    qputenv("LUMORA_HOME", eskiEv);
}

TEST_F(K_TSGPasswordTest, TheLanguagesAreTheLngFilesOfTheLanguageFolder) {
    QTemporaryDir kok;
    const QByteArray eskiEv = qgetenv("LUMORA_HOME");
    qputenv("LUMORA_HOME", (kok.path() + "/prg").toUtf8());
    const QString klasor = kok.path() + "/prg/Language/";
    QDir().mkpath(klasor);
    for (const char* ad : {"Turkce", "English", "Azeri", "French"}) {
        QFile f(klasor + QLatin1String(ad) + ".lng");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // a heading line, then the translations
        const QByteArray satir =
            QByteArray(ad) == "English" ? U("Şifremi Hatırla=Remember password").toUtf8() : QByteArray("X=Y");
        f.write("\xEF\xBB\xBF" + QByteArray(ad) + "\r\n" + satir + "\r\n");
    }
    TFileSearch fs;
    client.FileSearch = &fs;
    client.IniWrite("LANGUAGE", "English");
    struct Durum {
        const char* ad;
        std::function<std::unique_ptr<TK_TSGPasswordBaseF>()> yap;
        QStringList adlar, dosyalar;
    };
    const Durum durumlar[] = {
        {"version 7", [&] { return std::make_unique<TK_TSGPasswordF>(client); },
         {U("Türkçe"), "English", U("Azəri")}, {"Turkce", "English", "Azeri"}},
        {"version 8", [&] { return std::make_unique<TK_TSGPassWord8F>(client); },
         {U("Türkçe"), "English", U("Azəri"), U("Français")}, {"Turkce", "English", "Azeri", "French"}},
        {"version 9", [&] { return std::make_unique<TK_TSGPassWord9F>(client); },
         {U("Türkçe"), "English", U("Azərbaycan Dili"), U("Français")}, {"Turkce", "English", "Azeri", "French"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        fs.SetFilename({});
        auto f = d.yap();
        goster(*f);
        QStringList adlar, dosyalar;
        for (int i = 0; i < f->ComboLANG->count(); ++i) {
            adlar << f->ComboLANG->itemText(i);
            dosyalar << f->ComboLANG->itemData(i).toString();
        }
        EXPECT_EQ(adlar, d.adlar) << "only the languages with a file, in their order";
        EXPECT_EQ(dosyalar, d.dosyalar);
        EXPECT_EQ(f->ComboLANG->currentData().toString(), "English") << "the saved language";
        EXPECT_EQ(fs.Filename(), klasor + "English.lng");
        EXPECT_EQ(f->CheckReMember->text(), "Remember password") << "the file is applied to the form";
        // another language by keys
        f->ComboLANG->setFocus();
        QTest::keyClick(f->ComboLANG, Qt::Key_Down);
        EXPECT_EQ(f->ComboLANG->currentData().toString(), "Azeri");
        EXPECT_EQ(fs.Filename(), klasor + "Azeri.lng");
        f->PClose();
    }
    // no translator: the source language alone; no folder: every language
    client.FileSearch = nullptr;
    {
        TK_TSGPassWord9F f(client);
        goster(f);
        EXPECT_EQ(f.ComboLANG->count(), 1);
        EXPECT_EQ(f.ComboLANG->itemData(0).toString(), "Turkce");
        f.PClose();
    }
    client.FileSearch = &fs;
    QDir(klasor).removeRecursively();
    {
        TK_TSGPassWord9F f(client);
        goster(f);
        EXPECT_EQ(f.ComboLANG->count(), 10);
        f.PClose();
    }
    client.FileSearch = nullptr;
    qputenv("LUMORA_HOME", eskiEv);
}

} // namespace
