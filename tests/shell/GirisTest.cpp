/*
 * Drives the login of the whole program on real databases and checks what it leaves behind: the
 * open connections, the session globals, the messages, the settings files and the session log. A
 * test lays down the data with demo(), starts the program with baslat(), opens a form with
 * yeniForm() and then logs in through its widgets or handlers; that order is needed, since each
 * step uses what the one before made. Messages land in mesajlar instead of a dialog, so an empty
 * list stands for a login without complaint. Where a modal form opens, the step that answers it is
 * queued on a timer before the call that blocks.
 */
#include "company/K_SirketU.h"
#include "company/K_SirketSecU.h"
#include "company/YetkiliSifre.h"
#include "core/data/UThreadStringList.h"
#include "platform/db/Field.h"
#include "platform/db/ServiceManager.h"
#include "shell/settings/AyarIni.h"
#include "tests/shell/GirisFixture.h"
#include "tests/support/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using girisfx::GirisTest;
using girisfx::kYil;

namespace {

// Typed keys, one event each (also letters outside ASCII).
void yaz(QWidget* w, const QString& metin) {
    for (QChar c : metin) {
        // Each event carries its character as text, which is what a line edit inserts; only the
        // blank gets its own key code. The events go straight to the widget, so it needs no focus.
        QKeyEvent bas(QEvent::KeyPress, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier,
                      QString(c));
        QApplication::sendEvent(w, &bas);
    }
}

// An increment of 0 reads the generator without advancing it, so the check itself does not change
// the number it compares.
qint64 surum(TZtAdConnection& c) {
    return c.scalar(QStringLiteral("SELECT GEN_ID(VERSION_ID_GEN, 0) FROM RDB$DATABASE")).toLongLong();
}

} // namespace

// Goes through the login with real key and mouse events and then checks each thing it must set:
// connections, globals, header texts, thread parameters and files. With the server box unticked
// the user is fixed to Yetkili and the user field is locked.
TEST_F(GirisTest, ServerModeOpensTheThreeDatabasesAndSetsTheSession) {
    demo();
    baslat();
    TK_PasswordF& f = yeniForm();
    EXPECT_EQ(f.EditUser->text(), QStringLiteral("Yetkili"));
    EXPECT_FALSE(f.EditUser->isEnabled());
    EXPECT_FALSE(f.CheckBoxServer->isChecked());
    EXPECT_TRUE(GirisEkraniAcik);
    QTest::keyClicks(f.EditPass, ayarini::VarsayilanADPSW);
    QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
    // A refused login reports through the message hook, so its text is printed here as the reason
    // for the failure.
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(D_Sirket->Sirket_DB.Connected());
    EXPECT_TRUE(D_Genel->Lumora_DB.Connected());
    EXPECT_TRUE(D_Genel->Resim_DB.Connected());
    EXPECT_TRUE(GirisKapanabilir);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(AktifKullanici, QStringLiteral("Yetkili"));
    EXPECT_EQ(AktifKullaniciAdi, QStringLiteral("Yetkili"));
    EXPECT_TRUE(YetkiliGiris);
    EXPECT_EQ(SeciliCalismaYili, kYil);
    EXPECT_GT(SeciliSirketKodu, 0);
    EXPECT_TRUE(SirketVeriYolu.endsWith(QStringLiteral("/Data/DEMO/2026"))) << SirketVeriYolu.toStdString();
    // No default company is stored, so the login has to ask for one, exactly once.
    EXPECT_EQ(secim, 1);
    // This is the database user, not the program user held in AktifKullanici.
    EXPECT_EQ(ZtGenel1->LoginUserName, QStringLiteral("SYSDBA"));
    EXPECT_TRUE(ZtGenel1->Yetkili);
    EXPECT_EQ(p->Ana->BtnKullanici->text(), QStringLiteral("Kullanıcı : Server  /  Yetkili"));
    EXPECT_EQ(p->Ana->BtnSirket->text(), QStringLiteral("Şirket : DEMO - Demo Şirket \\ 2026"));
    EXPECT_FALSE(D_Genel->Ayar_Ds.isEmpty()) << "the administrator's first login writes the default settings";
    // LockList() hands out the list under its lock, so each check is followed by UnlockList()
    // before anything else may want the list.
    EXPECT_EQ(ThreadStrParams->LockList(), QStringList{QStringLiteral("DriverName=IB")});
    ThreadStrParams->UnlockList();
    EXPECT_TRUE(ThreadSourceDBParams->LockList().contains(
        QStringLiteral("DATABASE=") + dir.filePath(QStringLiteral("Data/SIRKET.FDB"))));
    ThreadSourceDBParams->UnlockList();
    // the hash file of the administrator's password, readable by its owner only
    const QString hash = YetkiliSifreDosyasi(dir.filePath(QStringLiteral("Data")));
    // Qt reports the owner's rights a second time as the current user's when both are the same,
    // hence four flags for read and write. The comparison is exact, so a right for the group or
    // for others fails it.
    EXPECT_EQ(QFile::permissions(hash), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QFile h(hash);
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    EXPECT_FALSE(h.readAll().contains(ayarini::VarsayilanADPSW.toUtf8()));
    // the remembered user, and no password in the clear in Ayar.Ini
    QFile ini(dir.filePath(QStringLiteral("Data/Ini/Ayar.Ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray iniText = ini.readAll();
    // Shows that the login did write the file, so the password check below does not pass on an
    // empty one.
    EXPECT_TRUE(iniText.contains("Yetkili"));
    EXPECT_FALSE(iniText.contains(ayarini::VarsayilanADPSW.toUtf8()));
}

// Logs in twice in one program and compares the VERSION_ID_GEN counters of the three databases. A
// second login that ran the schema update again would raise them.
TEST_F(GirisTest, ASecondAdministratorLoginLeavesTheSchemaAsItIs) {
    demo();
    baslat();
    // Each call opens a new form, which replaces the one before. The ASSERT leaves only this
    // lambda, not the test.
    auto giris = [&] {
        TK_PasswordF& f = yeniForm();
        f.EditPass->setText(ayarini::VarsayilanADPSW);
        f.IQGrap1Click();
        ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
    };
    giris();
    const qint64 s = surum(D_Sirket->Sirket_DB), y = surum(D_Genel->Lumora_DB), r = surum(D_Genel->Resim_DB);
    // A counter above 0 shows that the first login left its mark, so the equality checks below do
    // not just compare zeros.
    EXPECT_GT(s, 0);
    EXPECT_GT(y, 0);
    EXPECT_GT(r, 0);
    giris();
    EXPECT_EQ(surum(D_Sirket->Sirket_DB), s);
    EXPECT_EQ(surum(D_Genel->Lumora_DB), y);
    EXPECT_EQ(surum(D_Genel->Resim_DB), r);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
}

// Each failure gives a clear message and leaves nothing connected; the form stays.
TEST_F(GirisTest, FailedLoginsSayWhyAndLeaveNothingConnected) {
    const QString veri = demo();
    baslat();
    // The order of the cases matters, because the renames are not undone: the two password cases
    // need complete data, and the last case runs with the year database already moved away.
    const struct {
        const char* ad;
        std::function<void(TK_PasswordF&)> hazirla;
        QString beklenen;
    } durumlar[] = {
        {"wrong password", [](TK_PasswordF& f) { f.EditPass->setText(QStringLiteral("yanlis")); },
         QStringLiteral("Yetkili şifresi hatalı.")},
        {"blank password", [](TK_PasswordF& f) { f.EditPass->setText(QStringLiteral("  ")); },
         QStringLiteral("Şifrenizi giriniz.")},
        {"missing year database",
         [&](TK_PasswordF& f) {
             f.EditPass->setText(ayarini::VarsayilanADPSW);
             QFile::rename(veri + QStringLiteral("/DEMO/2026/LUMORA.FDB"), veri + QStringLiteral("/DEMO/2026/x"));
         },
         QStringLiteral("Veritabanı dosyası bulunamadı")},
        {"missing company-list database",
         [&](TK_PasswordF& f) {
             f.EditPass->setText(ayarini::VarsayilanADPSW);
             QFile::rename(veri + QStringLiteral("/SIRKET.FDB"), veri + QStringLiteral("/y"));
         },
         QStringLiteral("Veritabanı dosyası bulunamadı")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        mesajlar.clear();
        TK_PasswordF& f = yeniForm();
        // setText() goes round the key filter that drops typed blanks, so the two blanks of the
        // second case do reach the check made at the login.
        d.hazirla(f);
        f.IQGrap1Click();
        // Exactly one message: the first problem found ends the login, with no further complaint
        // after it.
        ASSERT_EQ(mesajlar.size(), 1);
        // Only a part is compared, so the message may say more, such as which file is missing.
        EXPECT_TRUE(mesajlar[0].contains(d.beklenen)) << mesajlar[0].toStdString();
        EXPECT_TRUE(hicBagliDegil());
        EXPECT_TRUE(SirketVeriYolu.isEmpty());
        EXPECT_FALSE(GirisKapanabilir);
        EXPECT_FALSE(f.close()) << "the form refuses to close until a login or Vazgeç";
        EXPECT_TRUE(f.isVisible());
    }
}

// Walks through the client mode by hand: to the settings page and back, the tick that frees the
// fields, the key filters, and then one login for each missing field. None of these logins may get
// as far as a connection.
TEST_F(GirisTest, ClientModeChecksItsFieldsAndRefusesTheAdministrator) {
    demo();
    baslat();
    TK_PasswordF& f = yeniForm();
    QTest::mouseClick(f.ZtSpeedButton1, Qt::LeftButton);
    EXPECT_EQ(f.Notebook1->currentIndex(), 1);
    EXPECT_FALSE(f.ComboHost->isEnabled());
    // A real click, so the handler runs that frees the server name, the folder and the user name.
    f.CheckBoxServer->click();
    EXPECT_TRUE(f.ComboHost->isEnabled());
    EXPECT_TRUE(f.EditVeritabani->isEnabled());
    EXPECT_TRUE(f.EditUser->isEnabled());
    QTest::mouseClick(f.ZtSpeedButton2, Qt::LeftButton);
    EXPECT_EQ(f.Notebook1->currentIndex(), 0);
    // the user name takes plain capitals only; a blank in the password is dropped
    f.EditUser->clear();
    // Traced by character: "ş" becomes S and "ü" becomes U, the hyphen and the blank are dropped,
    // and the digit and the underscore stay.
    yaz(f.EditUser, QStringLiteral("şeker-1 ü_x"));
    EXPECT_EQ(f.EditUser->text(), QStringLiteral("SEKER1U_X"));
    f.EditPass->clear();
    yaz(f.EditPass, QStringLiteral("a b"));
    EXPECT_EQ(f.EditPass->text(), QStringLiteral("ab"));
    // Enter in the user name moves on to the password: with the window active
    // and the focus where the user types.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.EditUser->setFocus();
    ASSERT_TRUE(f.EditUser->hasFocus());
    QTest::keyClick(f.EditUser, Qt::Key_Return);
    EXPECT_TRUE(f.EditPass->hasFocus());
    // Each case leaves just one field empty, so the expected message does not depend on the order
    // in which the fields are checked.
    const struct {
        QString host, klasor, kullanici, beklenen;
    } durumlar[] = {
        {{}, QStringLiteral("/veri"), QStringLiteral("AHMET"), QStringLiteral("Server ismini girmelisiniz")},
        {QStringLiteral("localhost"), {}, QStringLiteral("AHMET"), QStringLiteral("Veritabanı yolunu girmelisiniz")},
        {QStringLiteral("localhost"), QStringLiteral("/veri"), {}, QStringLiteral("Kullanıcı adını giriniz.")},
    };
    for (const auto& d : durumlar) {
        mesajlar.clear();
        f.ComboHost->setCurrentText(d.host);
        f.EditVeritabani->setText(d.klasor);
        f.EditUser->setText(d.kullanici);
        f.IQGrap1Click();
        // Compares the whole list, so a second message would fail the case too.
        EXPECT_EQ(mesajlar, QStringList{d.beklenen});
        EXPECT_TRUE(hicBagliDegil());
    }
}

TEST_F(GirisTest, CancelClosesAndTheStartUpThenEndsTheProgram) {
    demo();
    baslat();
    // ErtelenmisBaslangic() below blocks in the modal login form until it closes. The timer is
    // queued first and fires inside that modal loop; queued after the call, it would never get the
    // chance to close the form.
    QTimer::singleShot(0, [] {
        auto* f = testmodal::active<TK_PasswordF>();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f, K_PasswordF);
        EXPECT_TRUE(f->isModal());
        // Closing the window is refused while no login or cancel has taken place; the button below
        // is the cancel and opens the way.
        EXPECT_FALSE(f->close());
        QTest::mouseClick(f->ZtSpeedButton4, Qt::LeftButton);
    });
    p->Ana->ErtelenmisBaslangic();
    EXPECT_TRUE(GirisKapanabilir);
    EXPECT_FALSE(GirisEkraniAcik);
    // The global pointer to the form must be cleared once it is closed, since other code could
    // otherwise reach a destroyed form.
    EXPECT_EQ(K_PasswordF, nullptr);
    // The fixture's hook counts instead of ending the program, so the test process goes on.
    EXPECT_EQ(sonlandir, 1);
}

// Stores the user with one login and then opens the form twice, with IlkAcilis false and true. The
// password is filled in both times, but only the first start may run the timer that logs in.
TEST_F(GirisTest, RememberedUserLogsInByItselfOnlyAtTheFirstStart) {
    demo();
    baslat();
    {
        TK_PasswordF& f = yeniForm();
        f.EditPass->setText(ayarini::VarsayilanADPSW);
        f.CheckBoxSHatirla->setChecked(true);
        f.IQGrap1Click();
        ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
    }
    // Cuts the year and picture databases, so that a later connection can only come from the login
    // by timer.
    D_Genel->BaglantiKes(D_Genel->Lumora_DB);
    D_Genel->BaglantiKes(D_Genel->Resim_DB);
    // after a log-off: the password is filled, nothing starts by itself
    IlkAcilis = false;
    // The first login set this to true; a new login has to earn it again.
    GirisKapanabilir = false;
    TK_PasswordF& f = yeniForm();
    EXPECT_EQ(f.EditPass->text(), ayarini::VarsayilanADPSW);
    EXPECT_FALSE(f.Timer1->isActive());
    // at the first start the timer logs in half a second later
    IlkAcilis = true;
    // yeniForm() destroys the form before, so f must not be used from here on.
    TK_PasswordF& g = yeniForm();
    EXPECT_TRUE(g.Timer1->isActive());
    EXPECT_EQ(g.Timer1->interval(), 500);
    // No events have been processed since the form was shown, so the timer cannot have fired yet.
    EXPECT_FALSE(D_Genel->Lumora_DB.Connected());
    // Processes events while it waits, which is what lets the timer fire; the limit of 5 seconds
    // leaves ample room for its 500 ms and the login.
    QTRY_VERIFY_WITH_TIMEOUT(D_Genel->Lumora_DB.Connected(), 5000);
    EXPECT_FALSE(g.Timer1->isActive());
}

// Logs in three times with different defaults. The counter secim tells whether the login asked for
// a company: 0 with a valid default, 1 after the default names company 99, which is not there.
TEST_F(GirisTest, DefaultCompanySkipsTheSelectionUnlessItIsGone) {
    demo();
    baslat();
    p->Ana->FSAyar.SetStoredValue(QStringLiteral("VARSAYILANSIRKODU"), QStringLiteral("1"));
    p->Ana->FSAyar.SetStoredValue(QStringLiteral("VARSAYILANCYILI"), QString::number(kYil));
    // The values must be saved before the form opens, so that the login finds them.
    p->Ana->FSAyar.SaveValues();
    TK_PasswordF& f = yeniForm();
    f.EditPass->setText(ayarini::VarsayilanADPSW);
    f.IQGrap1Click();
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(secim, 0);
    EXPECT_EQ(SeciliCalismaYili, kYil);
    // a default that no longer exists falls back to the selection
    p->Ana->FSAyar.SetStoredValue(QStringLiteral("VARSAYILANSIRKODU"), QStringLiteral("99"));
    p->Ana->FSAyar.SaveValues();
    GirisKapanabilir = false;
    TK_PasswordF& g = yeniForm();
    g.EditPass->setText(ayarini::VarsayilanADPSW);
    g.IQGrap1Click();
    EXPECT_EQ(secim, 1);
    EXPECT_TRUE(D_Genel->Lumora_DB.Connected());
    // the reset button clears the default
    g.sBitBtnAS1Click();
    EXPECT_TRUE(p->Ana->FSAyar.StoredValue1(QStringLiteral("VARSAYILANSIRKODU")).toString().isEmpty());
    // no company chosen: the login ends without a message and nothing stays connected
    mesajlar.clear();
    // The selection hook finds no company with this code and returns false, as a cancelled
    // selection would. The default was cleared above, so the login has to ask.
    secilecek = QStringLiteral("YOK");
    GirisKapanabilir = false;
    TK_PasswordF& h = yeniForm();
    h.EditPass->setText(ayarini::VarsayilanADPSW);
    h.IQGrap1Click();
    EXPECT_TRUE(mesajlar.isEmpty());
    // The login before left the databases connected, so this also shows that a login given up
    // halfway closes connections it did not open itself.
    EXPECT_TRUE(hicBagliDegil());
}

// Needs no program and no database. A trailing slash and a database file name are cut off, with
// slashes or backslashes alike, and an empty setting stays empty.
TEST(GirisKlasoru, DatabaseFolderOfTheSetting) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"/srv/lumora/Data", "/srv/lumora/Data"},
                 {"/srv/lumora/Data/", "/srv/lumora/Data"},
                 {"/srv/lumora/Data/SIRKET.FDB", "/srv/lumora/Data"},
                 {"C:\\DRAVOSEN\\Lumora7\\Data\\Sirket.FDB", "C:\\DRAVOSEN\\Lumora7\\Data"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(VeritabaniKlasoruAl(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// The program as the main block wires it: the start-up opens the login, the
// login opens the selection, and the session log gets its row.
TEST_F(GirisTest, StartUpLogsInThroughTheSelectionForm) {
    demo();
    baslat();
    // Puts the real selection form and the session log in place of the fixture's hooks, so this
    // login opens a second modal form.
    OturumParcalariniKaydet();
    QTimer::singleShot(0, [] {
        auto* f = testmodal::active<TK_PasswordF>();
        ASSERT_NE(f, nullptr);
        f->EditPass->setText(ayarini::VarsayilanADPSW);
        // Queued before the click on the login button, because that click blocks in the selection
        // form; the timer then fires inside it and confirms the choice. The two timers have to
        // stay nested in this order.
        QTimer::singleShot(0, [] {
            auto* sec = testmodal::active<TK_SirketSecF>();
            ASSERT_NE(sec, nullptr);
            QTest::mouseClick(sec->TamamBtn, Qt::LeftButton);
        });
        QTest::mouseClick(f->IQGrap1, Qt::LeftButton);
    });
    p->Ana->ErtelenmisBaslangic();
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(sonlandir, 0);
    EXPECT_EQ(SeciliCalismaYili, kYil);
    EXPECT_EQ(K_PasswordF, nullptr);
    EXPECT_FALSE(IlkAcilis);
    // The general component must point to the company database, from which the server clock
    // checked below is read.
    EXPECT_EQ(ZtGenel1->Master_DB, &D_Sirket->Sirket_DB);
    girisfx::sunucuSaatiIsliyor();
    // One login has to leave exactly one row with DURUM 1 for this user.
    EXPECT_EQ(D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_LOG WHERE DURUM='1' AND "
                                                       "USERNAME='Yetkili'"))
                  .toInt(),
              1);
}

// The road a user takes in one process, with the session log wired as the
// main block wires it: every reconnect must leave the datasets writable, and
// every drawn key of the log lands in a row.
TEST_F(GirisTest, LoginCompanySwitchLogOutAndLoginAgainEachWriteTheirSessionRow) {
    demo();
    baslat();
    OturumParcalariniKaydet();
    // OturumParcalariniKaydet() has just installed the real selection form; calling this after it
    // brings back the hook that chooses without a form. In the other order the switch would block
    // in a modal form.
    secimiKaydet();
    int girisler = 0;
    // The log-out asks for a new login through this hook. Logging in right here keeps it from
    // blocking, and the counter must reach 2: the first login and the one after the log-out.
    anaf::GirisFormuAc = [&] {
        ++girisler;
        TK_PasswordF& f = yeniForm();
        f.EditPass->setText(ayarini::VarsayilanADPSW);
        f.IQGrap1Click();
    };
    anaf::GirisFormuAc();
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
    // The hook picks the same company again, so the switch closes and reopens the same databases.
    p->Ana->irketSeimi1Click();
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    p->Ana->OturumukapatClick();
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(girisler, 2);
    EXPECT_EQ(sonlandir, 0);
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected());
    p->Ana->irketSeimi1Click();
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();

    // in, out and in at the switch, out at the log-out, in, out and in again
    TZtAdQuery q(D_Genel->Lumora_DB);
    q.setSql(QStringLiteral("SELECT BLPLKODU, DURUM FROM PERSONEL_LOG ORDER BY BLPLKODU"));
    q.open();
    QStringList durumlar;
    qint64 onceki = 0;
    for (; !q.eof(); q.next()) {
        const qint64 kod = q.fieldByName(QStringLiteral("BLPLKODU")).asLargeInt();
        // 0 marks the first row, which has no key before it to compare with.
        if (onceki) {
            EXPECT_EQ(kod, onceki + 1) << "a drawn key with no row";
        }
        onceki = kod;
        durumlar << q.fieldByName(QStringLiteral("DURUM")).asString();
    }
    // Login 1, switch 0 and 1, log-out 0, login 1, switch 0 and 1: seven rows in the order of
    // their keys.
    EXPECT_EQ(durumlar.join(QString()), QStringLiteral("1010101"));
    // The generator stands at the key of the last row, so no key was drawn after it without a row.
    // The loop above finds gaps between rows only.
    EXPECT_EQ(D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT GEN_ID(PERSONEL_LOG_GEN, 0) FROM RDB$DATABASE"))
                  .toLongLong(),
              onceki);
}

// A refresh registered for every general data module (the custom fields of
// the report field list) runs after each connection of the year database:
// the login's and the company switch's.
TEST_F(GirisTest, TheLoginAndTheCompanySwitchRunTheRegisteredRefreshOnTheConnectedYear) {
    demo();
    baslat();
    OturumParcalariniKaydet();
    secimiKaydet();
    QList<bool> bagli;
    // Records the state of the connection at the moment of the call, so a refresh that comes
    // before the year database is open shows up as false.
    TD_Genel::NakliyeAlanKaydi = [&bagli] { bagli << D_Genel->Lumora_DB.Connected(); };
    // The hook is static and holds a reference to a local list, and the fixture does not clear it.
    // The guard does so even when an ASSERT leaves the test early.
    const auto geri = qScopeGuard([] { TD_Genel::NakliyeAlanKaydi = nullptr; });
    TK_PasswordF& f = yeniForm();
    f.EditPass->setText(ayarini::VarsayilanADPSW);
    f.IQGrap1Click();
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(bagli, QList<bool>{true});
    p->Ana->irketSeimi1Click();
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    // The list's length counts too: one refresh for the login and one for the switch, with none
    // doubled.
    EXPECT_EQ(bagli, (QList<bool>{true, true}));
}

// With no company the administrator's login opens the company card; without
// one the login says so and leaves nothing connected.
TEST_F(GirisTest, NoCompanyOpensTheCompanyCardOrSaysItIsMissing) {
    const QString veri = demo();
    {
        db::Connection s;
        s.setParam(QStringLiteral("Database"), veri + QStringLiteral("/SIRKET.FDB"));
        s.connect();
        s.execute(QStringLiteral("DELETE FROM PERSONEL_SIRKET"));
        s.execute(QStringLiteral("DELETE FROM SIRKET_YIL"));
        s.execute(QStringLiteral("DELETE FROM SIRKET"));
        // Committed and disconnected before baslat(), so the program starts on a company list that
        // is already empty.
        s.defaultTransaction().commit();
        s.disconnect();
    }
    baslat();
    // the card opens; its close asks to end the program (the hook says Yes)
    int bitir = 0;
    // The replacement holds a reference to a local counter, so the old function has to be put back
    // before the test ends.
    const auto eski = ProgramiBitir;
    ProgramiBitir = [&] { ++bitir; };
    bool kart = false;
    QTimer::singleShot(0, [&] {
        auto* k = qobject_cast<TK_SirketF*>(QApplication::activeModalWidget());
        kart = k != nullptr;
        // Any other modal window is closed as well; the login would otherwise wait in it and the
        // test would hang instead of failing at kart.
        if (k) k->reject();
        else testmodal::closeActive();
    });
    TK_PasswordF& f = yeniForm();
    f.EditPass->setText(ayarini::VarsayilanADPSW);
    f.IQGrap1Click();
    ProgramiBitir = eski;
    EXPECT_TRUE(kart);
    // The message hook answers the question with Yes, so the program's end is asked for once.
    EXPECT_EQ(bitir, 1);
    EXPECT_TRUE(mesajlar.contains(QString::fromUtf8(
        "Şirket kaydı yapılmadığı için program kapatılacak. Programdan çıkmak istiyor musunuz")))
        << mesajlar.join('\n').toStdString();
}

namespace {

// The company switch applies the new company's settings to the menu and
// keeps the header's "Şirket : " as the login writes it.
TEST_F(GirisTest, ACompanySwitchShowsTheCurrencyMenuByTheNewCompanysSettingAndKeepsTheHeader) {
    demo();
    baslat();
    OturumParcalariniKaydet();
    secimiKaydet();
    anaf::GirisFormuAc = [this] {
        TK_PasswordF& f = yeniForm();
        f.EditPass->setText(ayarini::VarsayilanADPSW);
        f.IQGrap1Click();
    };
    anaf::GirisFormuAc();
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
    // Looked up by its object name, which must stay the same for this test to find it.
    QAction* takip = p->Ana->findChild<QAction*>(QStringLiteral("DvizTakip1"));
    ASSERT_TRUE(takip);
    // Starts with shown, hides it and shows it again, so a menu that is changed in one direction
    // only fails.
    for (const char* dvzkul : {"1", "0", "1"}) {
        D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE AYAR SET DVZKUL = '%1'").arg(QLatin1String(dvzkul)));
        // The switch drops this connection, and an update that was not committed would go with it.
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        p->Ana->irketSeimi1Click();
        ASSERT_TRUE(D_Genel->Lumora_DB.Connected());
        EXPECT_EQ(takip->isVisible(), QLatin1String(dvzkul) == QLatin1String("1")) << dvzkul;
        EXPECT_TRUE(p->Ana->BtnSirket->text().startsWith(QStringLiteral("Şirket : "))) << p->Ana->BtnSirket->text().toStdString();
    }
}

} // namespace

namespace {

// A restore that stopped in the middle of its swap: the year database kept
// aside under its ".ESKI" name, a new one in its place, the picture database
// in full shutdown, and the journal that says so.
TEST_F(GirisTest, TheLoginPutsBackARestoreThatStoppedHalfwayAndSaysSo) {
    // Builds the broken state by hand before the program starts: a marked year database, both
    // databases shut down, the swap done halfway and the journal written. The login must then undo
    // it and still succeed.
    const QString veri = demo();
    const QString yil = veri + QStringLiteral("/DEMO/2026/LUMORA.FDB"), resim = veri + QStringLiteral("/DEMO/2026/RESIM.FDB");
    {
        db::Connection c;
        c.setParam(QStringLiteral("Database"), yil);
        c.connect();
        // This table marks the old database. The template copied in its place lacks it, so its
        // presence at the end tells which of the two files is in use.
        c.execute(QStringLiteral("CREATE TABLE T_ESKI (ID INTEGER)"));
        c.defaultTransaction().commit();
        c.disconnect();
    }
    db::ServiceManager sm;
    // Needs the connection above to be closed. The shutdown state is kept in the database file, so
    // it stays with the year database through the rename.
    sm.shutdown(yil);
    sm.shutdown(resim);
    ASSERT_TRUE(QFile::rename(yil, db::ServiceManager::restoreOldName(yil)));
    ASSERT_TRUE(QFile::copy(veri + QStringLiteral("/../tpl/DBBackup/Lumora.FDB"), yil));
    QFile j(db::ServiceManager::restoreJournalName(yil));
    ASSERT_TRUE(j.open(QIODevice::WriteOnly));
    // The journal names the phase first and then each database on a line of its own. Both are
    // listed, the picture database too, although only its shutdown has to be undone.
    j.write(("phase swap\ndatabase " + yil + "\ndatabase " + resim + "\n").toUtf8());
    j.close();
    baslat();
    TK_PasswordF& f = yeniForm();
    QTest::keyClicks(f.EditPass, ayarini::VarsayilanADPSW);
    QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
    // The one message is the notice about the restore. It does not end the login, which goes on to
    // open the databases.
    ASSERT_EQ(mesajlar.size(), 1) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8("Yarım kalmış bir geri yükleme bulundu ve geri alındı")))
        << mesajlar[0].toStdString();
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected());
    EXPECT_TRUE(D_Genel->Resim_DB.Connected()) << "the picture database is online again";
    EXPECT_EQ(D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T_ESKI'")).toInt(), 1)
        << "the old year database is back under its name";
    // No file with one of the restore's endings may remain, the journal included; a journal left
    // behind would tell the next login of a stopped restore again.
    EXPECT_TRUE(QDir(veri + QStringLiteral("/DEMO/2026"))
                    .entryList({QStringLiteral("*.ESKI"), QStringLiteral("*.YENI"), QStringLiteral("*.GERIYUKLEME")}, QDir::Files)
                    .isEmpty());
}

} // namespace
