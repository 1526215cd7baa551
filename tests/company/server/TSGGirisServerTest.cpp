// The control-panel login's whole road: a stand-in panel on 127.0.0.1 gives
// the connection data, the company list is attached through the loopback
// server, the SMS step, the selection form, and what the login leaves.
#include "company/D_TSGSirket.h"
#include "company/K_TSGPasswordU.h"
#include "company/K_TSGSirketSecU.h"
#include "company/TessaroSirketGenel.h"
#include "core/general/ZtGenel.h"
#include "core/util/TUtils.h"
#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Connection.h"
#include "tests/company/StandInPanel.h"
#include "core/util/ZtStorage.h"
#include "tests/support/TestDb.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace tsgtest;

QString U(const char* t) { return QString::fromUtf8(t); }

// Runs act on the modal window named ad once it is the one open; other
// windows are left alone until the time is over.
void adiylaAcilinca(const QString& ad, std::function<void(QWidget*)> act, int ms = 20000) {
    auto* t = new QTimer;
    const QDeadlineTimer son(ms);
    QObject::connect(t, &QTimer::timeout, [t, son, ad, act] {
        QWidget* w = QApplication::activeModalWidget();
        const bool bu = w && w->objectName() == ad;
        if (!bu && !son.hasExpired()) return;
        // Stopped before act runs, because act may open a further modal window whose loop would
        // let this timer fire again and repeat act. The timer is inside its own signal here, so it
        // is deleted later.
        t->stop();
        t->deleteLater();
        if (bu) {
            // Focus belongs to the active window, and the tests both move it and check it.
            QApplication::setActiveWindow(w);
            act(w);
        } else if (w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
        }
    });
    t->start(5);
}

class TSGGirisServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariable("LUMORA_FBSERVER_DIR").isEmpty())
            << "run through ctest: the fbserver fixture starts the server";
        ZtGenel1 = &genel;
        // Takes the place of the message boxes, which would otherwise wait for a user. Texts are
        // kept in the order they came, so a test can compare the whole list.
        genel.FOnMessageHook = [this](bool& accept, TMesajHookType, const QString& m, int& result) {
            accept = true;
            messages << m;
            result = 6;
        };
        kok = qEnvironmentVariable("LUMORA_FBSERVER_DIR") +
              QStringLiteral("/tsg%1").arg(QCoreApplication::applicationPid());
        // The folder is named by process id alone and is therefore shared by the tests of one run.
        // Each one has to start from an empty folder.
        QDir(kok).removeRecursively();
        QDir().mkpath(kok);
        // The server may run under another account, so the folder and later the file are opened to
        // it.
        QFile::setPermissions(kok, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                       QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                       QFile::ExeOther);
        const QString yol = kok + "/SIRKET.FDB";
        {
            db::Connection c;
            c.setParam("Database", yol);
            c.setParam("User_Name", "SYSDBA");
            c.create();
            QFile f(LUMORA_COMPANY_TESTDATA "/kardes_sirket.sql");
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QString script;
            // Comment lines go first, since a semicolon in one would cut a statement in two at the
            // split below. The split also means that a statement in the script cannot contain a
            // semicolon itself, not even in a literal.
            for (const QString& l : QString::fromUtf8(f.readAll()).split('\n'))
                if (!l.startsWith("--")) script += l + '\n';
            for (const QString& st : script.split(';', Qt::SkipEmptyParts))
                if (!st.trimmed().isEmpty()) c.execute(st);
            // Firebird wants new tables committed before rows are inserted into them.
            c.defaultTransaction().commitRetaining();
            // Company 1 (ABC) has the branch M1, which lists ALI as a user; company 2 (XYZ) has
            // none. Both have the year 2024 and no other. Person 7 is Ali, with one row of rights,
            // and his number is the address expected later for the SMS.
            for (const char* r : {
                     "INSERT INTO SIRKET (BLKODU,SIRKETKODU,KISA_ADI,AKTIF) VALUES (1,'ABC','Abc Ltd',1)",
                     "INSERT INTO SIRKET (BLKODU,SIRKETKODU,KISA_ADI,AKTIF) VALUES (2,'XYZ','Xyz AŞ',1)",
                     "INSERT INTO SIRKET_YIL VALUES (1,1,2024,NULL)", "INSERT INTO SIRKET_YIL VALUES (2,2,2024,NULL)",
                     "INSERT INTO SUBE (BLKODU,BLSRKODU,SUBE_ADI,SUBE_KODU,KULLANICILAR,AKTIF) VALUES "
                     "(1,1,'Merkez','M1','ALI|',1)",
                     "INSERT INTO PERSONEL VALUES (7,'Ali','5551112233')",
                     "INSERT INTO PERSONEL_YETKI VALUES (1,7,1,'ONMUHASEBE\r\n','')",
                     "INSERT INTO AYAR VALUES (1,'',1,1,'')"})
                c.execute(QString::fromUtf8(r));
            c.defaultTransaction().commit();
            // Closed so that the embedded engine lets go of the file before the server opens it.
            c.disconnect();
        }
        QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                       QFile::ReadOther | QFile::WriteOther);
        // Version 9 brings up K_TSGPassWord9F, the form most tests wait for by name.
        genel.TessaroVersion = TesVrs9;
        client.SetComponent(&genel, "OM", "OnMuhasebe", true, programAdi, "ONMUHASEBE", "setup.exe", "KAYDDEGS",
                            nullptr, false, "VTISLEM");
        // Settings start empty and are saved in the test's folder, so nothing remembered by an
        // earlier login fills in the form.
        client.IniFileName = kok + "/tsg.ini";
        client.IniFile = {};
        // Only the PROGRAM= line gets data back. The fields are separated by ^M, so the path is
        // SERVER_DBPATH and the alias ALIAS_SIRKET; with the path in place of %s the alias gives
        // SIRKET.FDB in kok, the file made above. The 7 is Ali's key in PERSONEL.
        panel.Answer = [this](const QString& line) {
            if (!line.startsWith("PROGRAM=")) return QList<QByteArray>{};
            return QList<QByteArray>{panel.Encode(
                "SERVER_USERNAME=SYSDBA^MSERVER_PASSWORD=" + testdb::sysdbaPassword() + "^MSERVER_DBPATH=" + kok +
                "/^MALIAS_SIRKET=%sSIRKET.FDB^MKP_VERSION=99.9.9^MSERVER_PERSONELBLKODU=7")};
        };
    }
    void TearDown() override {
        // The login's connection is closed before the folder with its database is removed.
        client.D_Sirket->Sirket_DB.SetConnected(false);
        QDir(kok).removeRecursively();
        ZtGenel1 = nullptr;
    }
    // Uses the connection the login opened, so it works only after a login has attached the
    // company list.
    QVariant deger(const QString& sql) { return client.D_Sirket->Sirket_DB.scalar(sql); }
    // Changes the company list before any login attaches it.
    void vt(std::initializer_list<const char*> Sqls) {
        db::Connection c;
        c.setParam("Database", kok + "/SIRKET.FDB");
        c.setParam("User_Name", "SYSDBA");
        c.connect();
        for (const char* q : Sqls) c.execute(QString::fromUtf8(q));
        c.defaultTransaction().commit();
        c.disconnect();
    }
    // The administrator's fields, typed.
    void yonetici(TK_TSGPasswordBaseF* f, const QString& Host = QStringLiteral("127.0.0.1")) {
        f->EditUser->setEditText("sysdba");
        f->EditPass->setFocus();
        QTest::keyClicks(f->EditPass, testdb::sysdbaPassword());
        f->EditHost->setEditText(Host);
        f->EditPort->setText(QString::number(panel.Port()));
    }

    StandInPanel panel{kDefaultPhrase};
    QString kok;
    TZtTessaroGenelCmp genel;
    QString programAdi = U("Ön Muhasebe");
    // Declared after genel and so destroyed before it, since SetComponent hands client a pointer
    // to genel.
    TTessaroSirketGenel client;
    QStringList messages;
};

// The windows open inside one another: the password form, the code panel, then the selection form.
// Each handler is armed within the one before, just ahead of the key or click that opens its
// window, and they finish from the inside out.
TEST_F(TSGGirisServer, AUserLogsInThroughTheSMSCodeAndTheSelectionForm) {
    bool sms = false, secim = false;
    adiylaAcilinca("K_TSGPassWord9F", [&](QWidget* w) {
        auto* f = static_cast<TK_TSGPasswordBaseF*>(w);
        // Replaces the generated code with a known one that the test can type.
        f->SMSKoduUret = [] { return QStringLiteral("424242"); };
        f->EditUser->setEditText("ALI");
        f->EditPass->setFocus();
        QTest::keyClicks(f->EditPass, "sifre");
        f->EditHost->setEditText("127.0.0.1");
        f->EditPort->setText(QString::number(panel.Port()));
        f->CheckReMember->setChecked(true);
        adiylaAcilinca("SMSDogrulama", [&](QWidget* d) {
            sms = true;
            auto* kod = d->findChild<QLineEdit*>("EditSMSPWD");
            ASSERT_TRUE(kod);
            kod->setFocus();
            QTest::keyClicks(kod, "111111");
            QTest::keyClick(kod, Qt::Key_Return);
            EXPECT_TRUE(d->isVisible()) << "a wrong code stays";
            // The wrong digits are still in the field and would stand in front of the right ones.
            kod->clear();
            QTest::keyClicks(kod, "424242");
            adiylaAcilinca("K_TSGSirketSec9F", [&](QWidget* s) {
                secim = true;
                auto* sec = static_cast<TK_TSGSirketSecF*>(s);
                // The list holds two companies, but ALI has a right to just one.
                EXPECT_EQ(client.D_Sirket->Sirket_Q.recordCount(), 1) << "only the company of the user's right";
                EXPECT_EQ(sec->ComboSube->currentData().toString(), "M1");
                QTest::mouseClick(sec->BtnTamam, Qt::LeftButton);
            });
            QTest::mouseClick(d->findChild<QPushButton*>("BtnSMSDevam"), Qt::LeftButton);
        });
        QTest::keyClick(f->EditPass, Qt::Key_Return);
    });
    // With the program name as the only argument no company is preset, so the selection form has
    // to appear.
    ASSERT_TRUE(client.ExecutePasswordForm({"prg"})) << messages.join('|').toStdString();
    EXPECT_TRUE(sms);
    EXPECT_TRUE(secim);
    // The single message comes from the wrong code 111111; the rest of the login must stay silent.
    EXPECT_EQ(messages, QStringList{U("Geçersiz Doğrulama Kodu!")});
    EXPECT_TRUE(panel.lines.contains("SENDLOGINSMS"));
    // the code went into the queue for the user's mobile
    EXPECT_EQ(deger("SELECT COUNT(*) FROM MAILSMS_KUYRUK WHERE MODUL='LOGIN' AND GONDERIM_TIPI=2 AND "
                    "ALICI_ADRES='5551112233' AND KAYDEDEN='ALI'")
                  .toInt(),
              1);
    // The wording in front of the code is left open; what counts is that the typed code is the one
    // that was sent.
    EXPECT_TRUE(deger("SELECT SABLON FROM MAILSMS_KUYRUK").toString().endsWith("424242"));
    EXPECT_EQ(client.AktifSirketKodu, "ABC");
    EXPECT_EQ(client.AktifCalismaYili, "2024");
    EXPECT_EQ(client.AktifSubeKodu, "M1");
    EXPECT_FALSE(genel.Yetkili);
    EXPECT_EQ(genel.Master_DB, &client.D_Sirket->Sirket_DB);
    EXPECT_EQ(genel.Server_Port, QString::number(panel.Port()));
    // the settings file, read back from disk
    TZtIniLines ini;
    // Loaded into a new object, so the values must have reached the disk and not just the client's
    // memory.
    ini.Load(client.IniFileName);
    EXPECT_EQ(ini.ReadString({}, "USERNAME", nullptr), "ALI");
    EXPECT_EQ(ini.ReadString({}, "PWDHAT", nullptr), "1");
    // Together with the next line this shows that the password can be recovered but is not written
    // as typed.
    EXPECT_EQ(PlainStoredValue(ini.ReadString({}, "USERPWD", nullptr)), "sifre");
    EXPECT_NE(ini.ReadString({}, "USERPWD", nullptr), "sifre");
    EXPECT_EQ(ini.ReadString({}, "USERS", nullptr), "ALI");
    EXPECT_EQ(ini.ReadString({}, "HOSTS", nullptr), "127.0.0.1");
}

TEST_F(TSGGirisServer, TheCodesTimeRunningOutEndsTheLoginAndKeepsTheForm) {
    bool kaldi = false;
    adiylaAcilinca("K_TSGPassWord9F", [&](QWidget* w) {
        auto* f = static_cast<TK_TSGPasswordBaseF*>(w);
        // One second instead of the normal time, so the test can wait for the countdown to end.
        f->SMSSuresiSn = 1;
        f->EditUser->setEditText("ALI");
        f->EditPass->setFocus();
        QTest::keyClicks(f->EditPass, "sifre");
        f->EditHost->setEditText("127.0.0.1");
        f->EditPort->setText(QString::number(panel.Port()));
        QTest::keyClick(f->EditPass, Qt::Key_Return);  // the code panel closes itself at zero
        // Noted while the form still exists, because it is closed before ExecutePasswordForm
        // returns.
        kaldi = f->isVisible();
        EXPECT_FALSE(f->FSMSLogon);
        EXPECT_TRUE(client.AktifSirketKodu.isEmpty());
        // After a code that timed out the form would wait for another try. Closing it lets
        // ExecutePasswordForm return false.
        f->PClose();
    });
    EXPECT_FALSE(client.ExecutePasswordForm());
    EXPECT_TRUE(kaldi);
    EXPECT_TRUE(genel.ProgramiKapat);
}

TEST_F(TSGGirisServer, TheAdministratorGoesStraightToTheDefaultCompany) {
    // Company 2 has the year 2024 only, so the default year 2023 makes the first try fail and the
    // corrected year lets the second one through.
    client.IniWrite("VARSAYILAN_SIRKET_BLKODU", "2");
    client.IniWrite("VARSAYILAN_CALISMA_YILI", "2023");
    bool ikinci = false;
    adiylaAcilinca("K_TSGPassWord9F", [&](QWidget* w) {
        auto* f = static_cast<TK_TSGPasswordBaseF*>(w);
        f->EditUser->setEditText("sysdba");
        f->EditPass->setFocus();
        QTest::keyClicks(f->EditPass, testdb::sysdbaPassword());
        f->EditHost->setEditText("127.0.0.1");
        f->EditPort->setText(QString::number(panel.Port()));
        QTest::keyClick(f->EditPass, Qt::Key_Return);
        // a default year that is not there stops the login; the form stays
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(messages, QStringList{U("Varsayılan çalışma yılı bulunamadı.")});
        ikinci = true;
        client.IniWrite("VARSAYILAN_CALISMA_YILI", "2024");
        // Company 2 has no branch, so the branch step is turned off for the second try.
        client.SubeSecimiYap = false;
        QTest::keyClick(f->EditPass, Qt::Key_Return);
    });
    ASSERT_TRUE(client.ExecutePasswordForm()) << messages.join('|').toStdString();
    EXPECT_TRUE(ikinci);
    EXPECT_TRUE(genel.Yetkili);
    // The arguments name no company here, and no handler waits for a selection form, so XYZ can
    // only come from the default setting.
    EXPECT_EQ(client.AktifSirketKodu, "XYZ") << "no selection form: the default";
    EXPECT_TRUE(client.AktifSubeKodu.isEmpty());
    EXPECT_EQ(deger("SELECT COUNT(*) FROM MAILSMS_KUYRUK").toInt(), 0) << "no SMS step for the administrator";
    TZtIniLines ini;
    ini.Load(client.IniFileName);
    EXPECT_EQ(ini.ReadString({}, "USERNAME", nullptr), "sysdba");
    EXPECT_EQ(ini.ReadString({}, "PWDHAT", nullptr), "0") << "the remember box was off";
    // The user name is remembered even with the box off, but the password is not.
    EXPECT_TRUE(ini.ReadString({}, "USERPWD", nullptr).isEmpty());
}

TEST_F(TSGGirisServer, EveryLayoutLogsInByKeys) {
    // Versions 7 and 8 have password forms of their own and share one selection form; version 9
    // has its own of both.
    const struct {
        TTessaroVersion surum;
        const char *form, *secim;
        bool kullanicilar;  // version 9 keeps the users
    } yerlesimler[] = {{TesVrs7, "K_TSGPasswordF", "K_TSGSirketSecF", false},
                       {TesVrs8, "K_TSGPassWord8F", "K_TSGSirketSecF", false},
                       {TesVrs9, "K_TSGPassWord9F", "K_TSGSirketSec9F", true}};
    // The panel's lines and the SMS queue grow over the whole loop, since both belong to the test
    // and not to one pass. They are therefore compared with the number of logins so far: 1, 2,
    // then 3.
    int girisler = 0;
    for (const auto& y : yerlesimler) {
        SCOPED_TRACE(y.form);
        genel.TessaroVersion = y.surum;
        // Called again because the version has changed since SetUp.
        client.SetComponent(&genel, "OM", "OnMuhasebe", true, programAdi, "ONMUHASEBE", "setup.exe", "KAYDDEGS",
                            nullptr, false, "VTISLEM");
        // A separate settings file for each layout keeps the host and user saved by the previous
        // pass out of the next form.
        client.IniFileName = kok + "/tsg-" + y.form + ".ini";
        client.IniFile = {};
        // Emptied so that the values checked at the end come from this login and not from the pass
        // before.
        client.AktifSirketKodu.clear();
        client.AktifSubeKodu.clear();
        messages.clear();
        bool form = false, sms = false, secim = false;
        adiylaAcilinca(y.form, [&](QWidget* w) {
            form = true;
            auto* f = static_cast<TK_TSGPasswordBaseF*>(w);
            f->SMSKoduUret = [] { return QStringLiteral("424242"); };
            // the server fields behind "Sunucu Ayarları"
            QTest::mouseClick(f->BtnSunucu, Qt::LeftButton);
            EXPECT_TRUE(f->PanelServer->isVisible());
            EXPECT_TRUE(f->EditHost->hasFocus());
            QTest::keyClicks(f->EditHost, "127.0.0.1");
            f->EditPort->setFocus();
            // Selects the port already in the field, so that typing replaces it instead of adding
            // to it.
            QTest::keyClick(f->EditPort, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f->EditPort, QString::number(panel.Port()));
            QTest::mouseClick(f->BtnGeri, Qt::LeftButton);
            EXPECT_TRUE(f->PanelLogin->isVisible());
            f->EditUser->setFocus();
            QTest::keyClicks(f->EditUser, "ALI");
            QTest::keyClick(f->EditUser, Qt::Key_Return);
            EXPECT_TRUE(f->EditPass->hasFocus()) << "Enter moves to the password";
            QTest::keyClicks(f->EditPass, "sifre");
            f->CheckReMember->setFocus();
            QTest::keyClick(f->CheckReMember, Qt::Key_Space);
            EXPECT_TRUE(f->CheckReMember->isChecked());
            // Armed before the last Return on the remember box, which starts the login.
            adiylaAcilinca("SMSDogrulama", [&](QWidget* d) {
                sms = true;
                auto* kod = d->findChild<QLineEdit*>("EditSMSPWD");
                ASSERT_TRUE(kod);
                kod->setFocus();
                QTest::keyClicks(kod, "424242");
                adiylaAcilinca(y.secim, [&](QWidget* s) {
                    secim = true;
                    auto* sec = static_cast<TK_TSGSirketSecF*>(s);
                    sec->Grid->setFocus();
                    // Return moves on from the grid through two more controls to Tamam. The
                    // focused widget is asked for anew each time, so the test need not know what
                    // they are, only that the walk ends on the button.
                    QTest::keyClick(sec->Grid, Qt::Key_Return);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    ASSERT_TRUE(sec->BtnTamam->hasFocus()) << "Enter walks to Tamam";
                    QTest::keyClick(sec->BtnTamam, Qt::Key_Space);
                });
                QTest::keyClick(kod, Qt::Key_Return);
            });
            QTest::keyClick(f->CheckReMember, Qt::Key_Return);
        });
        ASSERT_TRUE(client.ExecutePasswordForm({"prg"})) << messages.join('|').toStdString();
        ++girisler;
        EXPECT_TRUE(form && sms && secim);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(panel.lines.count("SENDLOGINSMS"), girisler);
        EXPECT_EQ(client.AktifSirketKodu, "ABC");
        EXPECT_EQ(client.AktifCalismaYili, "2024");
        EXPECT_EQ(client.AktifSubeKodu, "M1");
        EXPECT_EQ(genel.Master_DB, &client.D_Sirket->Sirket_DB);
        EXPECT_EQ(deger("SELECT COUNT(*) FROM MAILSMS_KUYRUK WHERE MODUL='LOGIN'").toInt(), girisler);
        TZtIniLines ini;
        ini.Load(client.IniFileName);
        EXPECT_EQ(ini.ReadString({}, "USERNAME", nullptr), "ALI");
        EXPECT_EQ(ini.ReadString({}, "PWDHAT", nullptr), "1");
        EXPECT_EQ(PlainStoredValue(ini.ReadString({}, "USERPWD", nullptr)), "sifre");
        EXPECT_EQ(ini.ReadString({}, "SERVERNAME", nullptr), "127.0.0.1");
        EXPECT_EQ(ini.ReadString({}, "PORT", nullptr), QString::number(panel.Port()));
        // The list of users is kept by version 9 only, while the last user name is saved in all
        // three layouts.
        EXPECT_EQ(ini.ReadString({}, "USERS", nullptr), y.kullanicilar ? "ALI" : "");
    }
}

// A default company whose branch is missing or unnamed stops the login with
// its message and keeps the form; a branch that is there logs in.
TEST_F(TSGGirisServer, TheDefaultBranchMustBeNamedAndExist) {
    client.IniWrite("VARSAYILAN_SIRKET_BLKODU", "1");
    client.IniWrite("VARSAYILAN_CALISMA_YILI", "2024");
    const struct {
        const char* sube;
        QString mesaj;  // empty: logged in
    } adimlar[] = {{"X9", U("Varsayılan şube kaydı bulunamadı.")},
                   {"", U("Varsayılan şube belirtilmemiş.")},
                   {"M1", QString()}};
    // Counts the tries, to prove that the loop reached the third one and did not end early.
    int adim = 0;
    adiylaAcilinca("K_TSGPassWord9F", [&](QWidget* w) {
        auto* f = static_cast<TK_TSGPasswordBaseF*>(w);
        yonetici(f);
        // All three tries happen in one open form. The administrator's fields are filled once and
        // stay filled after a refusal, so a new default branch and another Return are enough.
        for (const auto& a : adimlar) {
            SCOPED_TRACE(a.sube);
            messages.clear();
            client.IniWrite("VARSAYILAN_SUBE_KODU", a.sube);
            ++adim;
            QTest::keyClick(f->EditPass, Qt::Key_Return);
            // The third try logs in and closes the form, so the checks for a form that stays do
            // not apply to it.
            if (a.mesaj.isEmpty()) break;
            EXPECT_EQ(messages, QStringList{a.mesaj});
            EXPECT_TRUE(f->isVisible()) << "the form stays";
            // A refused branch must not leave the company half chosen.
            EXPECT_TRUE(client.AktifSirketKodu.isEmpty());
        }
    });
    ASSERT_TRUE(client.ExecutePasswordForm()) << messages.join('|').toStdString();
    EXPECT_EQ(adim, 3);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(client.AktifSirketKodu, "ABC");
    EXPECT_EQ(client.AktifSubeKodu, "M1");
}

// A company with two branches of which the user may use none stops the
// login; with the branch choice off the same login goes through.
TEST_F(TSGGirisServer, NoUsableBranchOfTwoStopsTheLogin) {
    // Company 1 now has two branches, M1 and D1, both listing VELI only, so ALI can use neither.
    // The SMS step is switched off, which is why no handler waits for the code panel.
    vt({"INSERT INTO SUBE (BLKODU,BLSRKODU,SUBE_ADI,SUBE_KODU,KULLANICILAR,AKTIF) VALUES (2,1,'Depo','D1','VELI|',1)",
        "UPDATE SUBE SET KULLANICILAR='VELI|' WHERE BLKODU=1", "UPDATE AYAR SET SMSLI_LOGIN=0"});
    bool ikinci = false;
    adiylaAcilinca("K_TSGPassWord9F", [&](QWidget* w) {
        auto* f = static_cast<TK_TSGPasswordBaseF*>(w);
        f->EditUser->setEditText("ALI");
        f->EditPass->setFocus();
        QTest::keyClicks(f->EditPass, "sifre");
        f->EditHost->setEditText("127.0.0.1");
        f->EditPort->setText(QString::number(panel.Port()));
        QTest::keyClick(f->EditPass, Qt::Key_Return);
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        EXPECT_TRUE(messages[0].startsWith(U("Dikkat : Şube kaydı yapılmamış yada"))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith(U("Lütfen yöneticinize başvurun.")));
        EXPECT_TRUE(f->isVisible());
        // The full list still names both branches and only the usable one is empty, so the refusal
        // is due to rights and not to missing rows.
        EXPECT_EQ(client.SubeListAll, QStringList({"D1", "M1"}));
        EXPECT_TRUE(client.SubeList.isEmpty());
        EXPECT_NE(genel.Master_DB, &client.D_Sirket->Sirket_DB) << "nothing of the login is left";
        ikinci = true;
        messages.clear();
        // Without the branch step the same user and password must get in, which shows that nothing
        // but the branch stopped the first try.
        client.SubeSecimiYap = false;
        QTest::keyClick(f->EditPass, Qt::Key_Return);
    });
    // the company and year from the command line: no selection form
    ASSERT_TRUE(client.ExecutePasswordForm({"prg", "ABC", "2024"})) << messages.join('|').toStdString();
    EXPECT_TRUE(ikinci);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(client.AktifSirketKodu, "ABC");
    // The login went through without choosing a branch, so none is set.
    EXPECT_TRUE(client.AktifSubeKodu.isEmpty());
}

// The date warning compares the server's day with the program clock; with no
// host the program clock is the server date.
TEST_F(TSGGirisServer, TheDateWarningComparesTheServersDayWithTheProgramClock) {
    client.IniWrite("VARSAYILAN_SIRKET_BLKODU", "1");
    client.IniWrite("VARSAYILAN_CALISMA_YILI", "2024");
    // Company 1 has a branch, but none is set as default here; the branch step is off so that it
    // cannot stop the login.
    client.SubeSecimiYap = false;
    const QString uyari = U("Dikkat : Server sistem tarihi ile bilgisayarınızdaki sistem\r\ntarihi uyuşmuyor.Tüm tarih "
                            "işlemleri server tarihi üzerinden yapılacaktır.");
    // gun moves the program clock against the real one, which the server on this machine shares.
    // At -3 or 1 the days differ and the warning comes; at 0 they agree. With no host the shifted
    // clock is also the source of the server date, so -3 gives no warning.
    const struct {
        const char* ad;
        int gun;  // the program clock against the real one
        QString host;
        bool uyarir;
    } durumlar[] = {{"the same day", 0, "127.0.0.1", false},
                    {"three days behind", -3, "127.0.0.1", true},
                    {"a day ahead", 1, "127.0.0.1", true},
                    {"no host", -3, "", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        messages.clear();
        const int gun = d.gun;
        // The function holds its own copy of gun, so it does not depend on the loop variable.
        platform::setClock([gun] { return QDateTime::currentDateTime().addDays(gun); });
        adiylaAcilinca("K_TSGPassWord9F", [&](QWidget* w) {
            auto* f = static_cast<TK_TSGPasswordBaseF*>(w);
            yonetici(f, d.host);
            QTest::keyClick(f->EditPass, Qt::Key_Return);
        });
        const bool girdi = client.ExecutePasswordForm();
        // The real clock is back before the assertion, because a failed ASSERT leaves the test at
        // once and the shifted clock would stay on for the tests after it.
        platform::setClock({});
        ASSERT_TRUE(girdi) << messages.join('|').toStdString();
        if (d.uyarir) {
            EXPECT_EQ(messages, QStringList{uyari});
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        }
        if (d.host.isEmpty()) {
            // In the row without a host the server date is three days before today, the day of the
            // shifted clock and not the real one.
            EXPECT_EQ(genel.ServerDate.date(), QDate::currentDate().addDays(d.gun));
        }
    }
}

} // namespace
