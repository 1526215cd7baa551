/*
 * Logs in through the real login form as a client of a Firebird server and checks the session or
 * the refusal that follows. The fixture builds a demo data folder over local connections, writes a
 * staff member and its grants, closes those connections and only then hands the files to the
 * server and creates the matching server user. A test may then change rows or grants over an
 * administrator's connection before it fills the form with istemci and logs in. What was refused
 * is read from mesajlar, and hicBagliDegil confirms that no connection was left open.
 */
#include "platform/db/ServiceManager.h"
#include "company/K_PersonelU.h"
#include "company/K_SirketSecU.h"
#include "company/PersonelYetki.h"
#include "platform/db/Abort.h"
#include "platform/db/Statement.h"
#include "shell/mainwindow/Program.h"
#include "tests/support/Modal.h"
#include "shell/settings/AyarIni.h"
#include "tests/shell/GirisFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>


using girisfx::GirisTest;

namespace {

// Server users are shared by all who use the server, so the process number keeps test processes
// running side by side apart.
const QString kKullanici = QStringLiteral("GIRIS%1").arg(QCoreApplication::applicationPid());
const QString kSifre = QStringLiteral("gs%1x").arg(QCoreApplication::applicationPid());

// The server opens the files as its own user.
void sunucuyaVer(const QString& klasor) {
    // Files get read and write for all; folders also need the execute bit, without which the
    // server could not enter them.
    const auto herkes = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                        QFile::ReadOther | QFile::WriteOther;
    const auto klasorHakki = herkes | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QDirIterator it(klasor, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // The iterator yields only what lies below klasor, so the folder itself is set here.
    ASSERT_TRUE(QFile::setPermissions(klasor, klasorHakki));
    while (it.hasNext()) {
        const QString yol = it.next();
        // An ASSERT in a helper leaves only the helper: the test is marked as failed, but the
        // caller goes on.
        ASSERT_TRUE(QFile::setPermissions(yol, it.fileInfo().isDir() ? klasorHakki : herkes)) << yol.toStdString();
    }
}

// One staff member, key 7, with full rights in the year and picture databases, known to the server
// under kKullanici. Tests start from there and take away what their case needs.
class GirisServer : public GirisTest {
protected:
    void SetUp() override {
        GirisTest::SetUp();
        const QString kok = qEnvironmentVariable("LUMORA_FBSERVER_DIR");
        // The server is started outside this program; without its folder there is nothing to
        // connect to, and the test body does not run.
        ASSERT_FALSE(kok.isEmpty()) << "run through ctest: the fbserver fixture starts the server";
        ASSERT_FALSE(testdb::sysdbaPassword().isEmpty());
        // One folder for each process and test. veri is the "Data" folder inside it, so the code
        // that clears or hands over the whole folder uses the parent path.
        veri = kok + QStringLiteral("/giris%1_%2/Data")
                         .arg(QCoreApplication::applicationPid())
                         .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run with the same process number and test name may have left.
        QDir(QFileInfo(veri).path()).removeRecursively();
        demo(veri);
        baslat();
        // the administrator sets the company up on this machine first
        D_Sirket->VeriDizini = veri + QLatin1Char('/');
        anaf::GirisOrtaminiKur();
        TK_PasswordF& f = yeniForm();
        f.EditPass->setText(ayarini::VarsayilanADPSW);
        // Calls the button's handler directly: a local login as administrator, which opens the
        // databases used below.
        f.IQGrap1Click();
        ASSERT_TRUE(D_Genel->Lumora_DB.Connected()) << mesajlar.join('\n').toStdString();
        TZtAdConnection& s = D_Sirket->Sirket_DB;
        // The password column gets a plain 'x'. The tests log in with kSifre, the password of the
        // server user, so this column does not decide the login.
        s.execute(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, SOYADI, USERNAME, USERPWD) "
                                 "VALUES (7, 'Ayşe', 'Demir', ?, 'x')"),
                  {kKullanici});
        // Ties the member to the chosen company with both flags on: the right to use it and the
        // right to see it.
        s.execute(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, YETKI, YETKI_GORME) "
                                 "VALUES (1, 7, ?, '1', '1')"),
                  {SeciliSirketKodu});
        // Committed so that other connections, the later login among them, can see the rows.
        s.defaultTransaction().commit();
        {
            // full rights, as the staff card gives them
            TK_PersonelF k(D_Genel->Lumora_DB, D_Genel->Resim_DB);
            // the company list as the staff card's save grants it
            D_Sirket->SirketYetkilendir(kKullanici);
            k.TumuneYetkiVer(true, true, k.YilSorgu(), D_Genel->Lumora_DB, kKullanici, true, true);
            k.TumuneYetkiVer(true, true, k.ResimSorgu(), D_Genel->Resim_DB, kKullanici, true, true);
            k.StoredProcYetkiVer(kKullanici);
            k.ResimProcYetkiVer(kKullanici);
        }
        // The form and the local connections of the setup are gone before the server gets the
        // files.
        form.reset();
        D_Genel->BaglantiKes(D_Genel->Resim_DB);
        D_Genel->BaglantiKes(D_Genel->Lumora_DB);
        D_Sirket->BaglantiKes();
        sunucuyaVer(QFileInfo(veri).path());
        sm.server = QStringLiteral("127.0.0.1");
        sm.password = testdb::sysdbaPassword();
        try {
            // Removes a user left over by an interrupted run. Usually there is none, and the error
            // this causes is expected.
            sm.deleteUser(kKullanici);
        } catch (const db::Error&) {
        }
        db::ServiceUser u;
        u.name = kKullanici;
        u.password = kSifre;
        sm.addUser(u);
        // Drops the messages of the setup, as the tests compare the whole list with what their own
        // login reports.
        mesajlar.clear();
        secim = 0;
        GirisKapanabilir = false;
    }
    void TearDown() override {
        try {
            // The user lives in the server and not in the test's folder, so removing the folder
            // would leave it behind. A failure is ignored, since SetUp may have stopped before
            // adding it.
            sm.deleteUser(kKullanici);
        } catch (const db::Error&) {
        }
        GirisTest::TearDown();
        // veri is still empty if SetUp stopped early, and QDir takes an empty path as the current
        // folder, which must not be removed.
        if (!veri.isEmpty()) QDir(QFileInfo(veri).path()).removeRecursively();
    }
    // The client-mode form filled as a user would.
    TK_PasswordF& istemci(const QString& kullanici, const QString& sifre) {
        TK_PasswordF& f = yeniForm();
        // A click toggles the box, so it is clicked only when client mode is not already on.
        if (!f.CheckBoxServer->isChecked()) f.CheckBoxServer->click();
        f.ComboHost->setCurrentText(QStringLiteral("127.0.0.1"));
        // The database field takes the data folder; company and year are added to the path later
        // in the login.
        f.EditVeritabani->setText(veri);
        f.EditUser->setText(kullanici);
        f.EditPass->setText(sifre);
        return f;
    }
    QString veri;
    db::ServiceManager sm;
};

} // namespace

TEST_F(GirisServer, AStaffMemberLogsInThroughTheServer) {
    TK_PasswordF& f = istemci(kKullanici, kSifre);
    // A mouse click on the button takes the same road as a user, including the signal connection
    // that a direct call to the handler would skip.
    QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
    // Checked first and printed on failure: a refused login explains itself in the message, which
    // says more than the failing checks below would.
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    EXPECT_TRUE(D_Sirket->Sirket_DB.Connected());
    EXPECT_TRUE(D_Genel->Lumora_DB.Connected());
    EXPECT_TRUE(D_Genel->Resim_DB.Connected());
    // Host, data folder, company, year and file name: the login has put the path together from
    // veri and the chosen company and year.
    EXPECT_EQ(D_Genel->Lumora_DB.connectString(), QStringLiteral("127.0.0.1:") + veri + QStringLiteral("/DEMO/2026/LUMORA.FDB"));
    EXPECT_EQ(AktifKullanici, kKullanici);
    EXPECT_EQ(AktifKullaniciAdi, QStringLiteral("Ayşe"));
    // A staff login is no administrator's login, in the form's flag and in genel alike.
    EXPECT_FALSE(YetkiliGiris);
    EXPECT_FALSE(ZtGenel1->Yetkili);
    EXPECT_EQ(ZtGenel1->LoginUserName, kKullanici);
    // The caption is made of "Client" and the first and last name from the staff row, not the
    // login name.
    EXPECT_EQ(p->Ana->BtnKullanici->text(), QStringLiteral("Kullanıcı : Client  /  Ayşe Demir"));
    EXPECT_TRUE(D_Sirket->Personel_Ds.active());
    // The staff row written in SetUp, so the server user has been matched to its record by name.
    EXPECT_EQ(D_Sirket->Personel_Ds.fieldByName(QStringLiteral("BLPRKODU")).asInteger(), 7);
    EXPECT_EQ(p->Ana->FSAyar.StoredValue1(QStringLiteral("SERVERCLIENT")).toString(), QStringLiteral("False"));
    EXPECT_EQ(ZtGenel1->Master_DB, &D_Sirket->Sirket_DB);
    girisfx::sunucuSaatiIsliyor();
}

TEST_F(GirisServer, RefusalsOfTheServerAndOfTheLogin) {
    // Both rows expect the same text: the message does not tell whether the name or the password
    // was wrong.
    const struct {
        const char* ad;
        QString kullanici, sifre, beklenen;
    } durumlar[] = {
        {"wrong password", kKullanici, QStringLiteral("yanlis"), QStringLiteral("Hatalı Kullanıcı Adı veya Parolası!.")},
        {"unknown user", QStringLiteral("YOKBOYLE"), kSifre, QStringLiteral("Hatalı Kullanıcı Adı veya Parolası!.")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The list is shared by the rounds, and each round expects exactly one message.
        mesajlar.clear();
        TK_PasswordF& f = istemci(d.kullanici, d.sifre);
        f.IQGrap1Click();
        ASSERT_EQ(mesajlar.size(), 1);
        // Only part of the text is compared, and without regard to case, since the shown message
        // may hold more than this sentence.
        EXPECT_TRUE(mesajlar[0].contains(d.beklenen, Qt::CaseInsensitive)) << mesajlar[0].toStdString();
        // A refused login may not leave one of the three databases connected.
        EXPECT_TRUE(hicBagliDegil());
        EXPECT_FALSE(GirisKapanabilir);
    }
    // a server user who is no staff member: the server refuses the staff tables
    // (while the login connects, the handler names the company)
    db::ServiceUser u;
    // Known to the server, so the connection succeeds, but without a staff row or grants.
    u.name = QStringLiteral("YOK%1").arg(QCoreApplication::applicationPid());
    u.password = kSifre;
    sm.addUser(u);
    mesajlar.clear();
    istemci(u.name, kSifre).IQGrap1Click();
    // Deleted before the next ASSERT, which would leave the test at once and keep the user on the
    // server.
    sm.deleteUser(u.name);
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(mesajlar[0], QStringLiteral("Bu şirketi kullanmak için yetkiniz yok!...")) << mesajlar[0].toStdString();
    EXPECT_TRUE(hicBagliDegil());
}

TEST_F(GirisServer, StaffWithoutCompaniesAndTheAdministratorFromAClient) {
    db::Connection c;
    c.setParams({QStringLiteral("Server=127.0.0.1"), QStringLiteral("Database=") + veri + QStringLiteral("/SIRKET.FDB"),
                 QStringLiteral("User_Name=SYSDBA"), QStringLiteral("Password=") + testdb::sysdbaPassword()});
    c.connect();
    // Only the right to see is taken away; the member keeps its row and its server user. The
    // company list is then empty for it.
    c.execute(QStringLiteral("UPDATE PERSONEL_SIRKET SET YETKI_GORME='0' WHERE BLPRKODU=7"));
    // Gives the administrator a staff row, and below it a company row with both rights, so that
    // the refusal can come only from the rule about clients and not from a missing row or right.
    c.execute(QStringLiteral("INSERT INTO PERSONEL (BLPRKODU, ADI, USERNAME, USERPWD) VALUES (8, 'Sistem', 'SYSDBA', 'x')"));
    c.execute(QStringLiteral("INSERT INTO PERSONEL_SIRKET (BLPSKODU, BLPRKODU, BLSRKODU, YETKI, YETKI_GORME) "
                             "SELECT 2, 8, BLSIRKETKODU, '1', '1' FROM SIRKET"));
    // Committed and disconnected before the logins, which read these rows over their own
    // connections.
    c.defaultTransaction().commit();
    c.disconnect();
    // The password is right and the server accepts it; the login ends later, when no company is
    // found to open.
    istemci(kKullanici, kSifre).IQGrap1Click();
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Hiç şirket kaydı yok!.. Lütfen yetkilinizle görüşünüz!..")});
    EXPECT_TRUE(hicBagliDegil());
    mesajlar.clear();
    istemci(QStringLiteral("SYSDBA"), testdb::sysdbaPassword()).IQGrap1Click();
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Clientlardan yetkili girişi yapamazsınız")});
    EXPECT_TRUE(hicBagliDegil());
}

namespace {

// The session's parts as the main block registers them, for one test.
struct OturumParcalari {
    OturumParcalari() {
        // OturumParcalariniKaydet also installs the real company selection, which would open a
        // window. The fixture's own selection is kept aside and put back.
        auto secim = anaf::SirketSecimFormuAc;
        OturumParcalariniKaydet();
        anaf::SirketSecimFormuAc = secim;
    }
    // Takes the log writer and the right check out again, so that a later test in the same process
    // logs in without them.
    ~OturumParcalari() {
        anaf::OturumLoguYaz = nullptr;
        GirisOrtami.YetkiKontrol = nullptr;
    }
};

// A connection to one of the demo year's databases through the server.
void sunucuBaglantisi(TZtAdConnection& c, const QString& path, const QString& user, const QString& pw) {
    // The caller owns c and decides how long the connection lives; a failed connect leaves through
    // the exception.
    c.setParams({QStringLiteral("Server=127.0.0.1"), QStringLiteral("Database=") + path,
                 QStringLiteral("User_Name=") + user, QStringLiteral("Password=") + pw});
    c.connect();
}

const QString kYetkiUyarisi = QStringLiteral("Kullanıcı yetkilerinizde problem var. Yetkilinizle görüşünüz...");

} // namespace

TEST_F(GirisServer, ASeeOnlyMemberLogsInReadsAndWritesOnlyTheSettingsAndTheLog) {
    const QString yil = veri + QStringLiteral("/DEMO/2026/LUMORA.FDB"), resimYolu = veri + QStringLiteral("/DEMO/2026/RESIM.FDB");
    {
        // The administrator's own connections, closed at the end of the block, so the login starts
        // with the new grants and no other session of this test.
        TZtAdConnection y, r;
        sunucuBaglantisi(y, yil, QStringLiteral("SYSDBA"), testdb::sysdbaPassword());
        sunucuBaglantisi(r, resimYolu, QStringLiteral("SYSDBA"), testdb::sysdbaPassword());
        TK_PersonelF k(y, r);
        // SetUp gave full rights, so all are taken back first; granting less on top of them would
        // take nothing away.
        k.TumYetkileriSil(kKullanici, y, k.YilSorgu());
        k.TumYetkileriSil(kKullanici, r, k.ResimSorgu());
        // The second argument is false where SetUp passes true: the member may see the tables but
        // not change them.
        k.TumuneYetkiVer(true, false, k.YilSorgu(), y, kKullanici, false, false);
        // The exceptions a session needs: AYAR and AYAR2 for settings, PERSONEL_LOG for the login
        // and logout rows.
        k.YetkiVer(true, true, k.YilSorgu(), QStringLiteral("AYAR"), kKullanici, true, false);
        k.YetkiVer(true, true, k.YilSorgu(), QStringLiteral("AYAR2"), kKullanici, true, false);
        k.YetkiVer(true, true, k.YilSorgu(), QStringLiteral("PERSONEL_LOG"), kKullanici, false, false);
        k.TumuneYetkiVer(true, false, k.ResimSorgu(), r, kKullanici, false, false);
        // The procedure rights are given again after everything was taken back.
        k.StoredProcYetkiVer(kKullanici);
        k.ResimProcYetkiVer(kKullanici);
    }
    // Needed here: with these parts registered the login checks the member's rights and writes its
    // log row.
    OturumParcalari parcalar;
    istemci(kKullanici, kSifre).IQGrap1Click();
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
    ASSERT_TRUE(D_Genel->Lumora_DB.Connected());
    EXPECT_FALSE(KullaniciYetkiHatasi);
    TZtAdConnection& l = D_Genel->Lumora_DB;
    // The login itself has written one row with DURUM '1' for this member, using nothing but its
    // own grants.
    EXPECT_EQ(l.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_LOG WHERE DURUM = '1' AND USERNAME = ?"), {kKullanici})
                  .toInt(),
              1);
    // KASA is among the tables the member may only see, so the server refuses the insert.
    EXPECT_THROW(l.execute(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (99, 'K', 'Y')")),
                 db::Error);
    // Ends the work of the failed statement but keeps the transaction usable for the update that
    // follows.
    l.Transaction().rollbackRetaining();
    DB_VERIFY(l.execute(QStringLiteral("UPDATE AYAR SET BUTTON_HINT = '1'")));
    l.Transaction().commitRetaining();
    // The closing entry: false writes a row with DURUM '0', again under the member's own rights.
    OturumLoguYaz(false);
    EXPECT_EQ(l.scalar(QStringLiteral("SELECT COUNT(*) FROM PERSONEL_LOG WHERE DURUM = '0'")).toInt(), 1);
}

TEST_F(GirisServer, AMemberMissingOneTablesGrantsIsRefused) {
    {
        TZtAdConnection y, r;
        sunucuBaglantisi(y, veri + QStringLiteral("/DEMO/2026/LUMORA.FDB"), QStringLiteral("SYSDBA"),
                         testdb::sysdbaPassword());
        sunucuBaglantisi(r, veri + QStringLiteral("/DEMO/2026/RESIM.FDB"), QStringLiteral("SYSDBA"),
                         testdb::sysdbaPassword());
        TK_PersonelF k(y, r);
        // SetUp granted all tables; a single one without grants is enough for the right check to
        // refuse the login.
        k.YetkiSil(kKullanici, QStringLiteral("STOK"), k.YilSorgu());
    }
    OturumParcalari parcalar;
    istemci(kKullanici, kSifre).IQGrap1Click();
    EXPECT_EQ(mesajlar, QStringList{kYetkiUyarisi});
    // The flag names the reason: the connection and the password were fine, and the right check
    // refused.
    EXPECT_TRUE(KullaniciYetkiHatasi);
    EXPECT_FALSE(GirisKapanabilir);
    EXPECT_TRUE(hicBagliDegil());
}

namespace {

// The company list through the server as User.
std::unique_ptr<db::Connection> sirketListesi(const QString& veri, const QString& user, const QString& pw) {
    // A connection of its own and not the program's, so the server's grants are tested directly,
    // without any rule of the login in between.
    auto c = std::make_unique<db::Connection>();
    c->setParams({QStringLiteral("Server=127.0.0.1"), QStringLiteral("Database=") + veri + QStringLiteral("/SIRKET.FDB"),
                  QStringLiteral("User_Name=") + user, QStringLiteral("Password=") + pw});
    c->connect();
    return c;
}

// Tries the query in a transaction of its own, rolled back either way, so a refusal does not
// disturb later queries. Any db::Error counts as "not readable", so the query must name a table
// that exists.
bool okunur(db::Connection& c, const QString& sql) {
    db::Transaction tr(c);
    try {
        c.scalar(sql, {}, &tr);
        tr.rollback();
        return true;
    } catch (const db::Error&) {
        tr.rollback();
        return false;
    }
}

// The first column of all rows, trimmed and joined with commas. No rows give an empty string,
// which the checks use for "sees nothing".
QString satirlar(db::Connection& c, const QString& sql) {
    db::Transaction tr(c);
    db::Statement s(c, &tr);
    s.prepare(sql);
    s.execute();
    QStringList r;
    while (s.fetch()) r << s.value(0).toString().trimmed();
    s.close();
    tr.commit();
    return r.join(QLatin1Char(','));
}

} // namespace

TEST_F(GirisServer, MembersOfEachRightLogInThroughTheSelectionAndReadOnlyTheirOwnRows) {
    // Three members for the combinations of use and see: K has both and gets a session, G sees the
    // company but may not use it, Y has neither and finds no company.
    const struct {
        const char* ek;
        const char *yetki, *gorme;  // the company row as the staff card's buttons set it
        QString mesaj;              // the login's refusal; empty: a session
        bool secer;                 // the selection form lists the company and its year
        bool varsayilan;  // the form stores it as the default; the next login is refused the same way
    } uyeler[] = {
        {"K", "1", "1", QString(), true, false},
        {"G", "0", "1", QString::fromUtf8("Şirketi kullanmak için yetkiniz yok!.."), true, true},
        {"Y", "0", "0", QString::fromUtf8("Hiç şirket kaydı yok!.. Lütfen yetkilinizle görüşünüz!.."), false, false},
    };
    // Deletes the server users when the test is left, also when an ASSERT or FAIL leaves it early.
    struct Kullanicilar {
        db::ServiceManager& sm;
        QStringList adlar;
        ~Kullanicilar() {
            for (const QString& a : adlar) try {
                    sm.deleteUser(a);
                } catch (const db::Error&) {
                }
        }
    } kullanicilar{sm, {}};
    // the members saved through the staff card's rules by the administrator,
    // over the server, and their company row's rights applied to its years
    ZtGenel1->LoginUserPass = testdb::sysdbaPassword();
    TD_Sirket& ds = *D_Sirket;
    ds.Sirket_DB.setParams({QStringLiteral("Server=127.0.0.1"), QStringLiteral("Database=") + veri + QStringLiteral("/SIRKET.FDB"),
                            QStringLiteral("User_Name=SYSDBA"), QStringLiteral("Password=") + testdb::sysdbaPassword()});
    ds.Sirket_DB.connect();
    // the fixture's member was written without drawing keys
    for (const char* g : {"PERSONEL_GEN", "PERSONEL_SIRKET_GEN", "PERSONEL_YETKI_GEN"})
        ds.Sirket_DB.execute(QStringLiteral("ALTER SEQUENCE %1 RESTART WITH 10").arg(QLatin1String(g)));
    // The fixture's rows use the fixed keys 7 and 1. Starting the sequences at 10 keeps the new
    // rows clear of them, and the commit comes before the first key is drawn.
    ds.Sirket_Tr.commitRetaining();
    const double demo = ds.Sirket_DB.scalar(QStringLiteral("SELECT BLSIRKETKODU FROM SIRKET")).toDouble();
    ds.Personel_Ds.close();
    ds.Personel_Ds.setSql(QStringLiteral("SELECT * FROM PERSONEL"));
    ds.Personel_Ds.open();
    for (const auto& u : uyeler) {
        const QString ad = kKullanici + QLatin1String(u.ek);
        db::DataSet& p = ds.Personel_Ds;
        p.append();
        p.fieldByName(QStringLiteral("ADI")).setValue(QStringLiteral("Uye"));
        p.fieldByName(QStringLiteral("SOYADI")).setValue(QLatin1String(u.ek));
        p.fieldByName(QStringLiteral("USERNAME")).setValue(ad);
        p.fieldByName(QStringLiteral("USERPWD")).setValue(kSifre);
        try {
            // Saving runs the staff card's rules, not a bare insert: afterwards the member has a
            // company row, a rights row and a server user.
            p.post();
        } catch (const db::SilentAbort&) {
            // A rule that refuses the record reports its reason as a message and then aborts
            // silently, so the messages are printed here.
            FAIL() << mesajlar.join('\n').toStdString();
        }
        // Noted only after the save went through, so that just the users that were made get
        // deleted.
        kullanicilar.adlar << ad;
        // Replaces the flags on the company row made by the save with those of the table row; the
        // save had to come first for the row to exist.
        ds.Sirket_DB.execute(QStringLiteral("UPDATE PERSONEL_SIRKET SET YETKI = ?, YETKI_GORME = ? WHERE BLPRKODU = "
                                            "(SELECT BLPRKODU FROM PERSONEL WHERE USERNAME = ?)"),
                             {QLatin1String(u.yetki), QLatin1String(u.gorme), ad});
        ds.Sirket_Tr.commitRetaining();
        // The two flags are turned into one company right, which is then applied to the databases
        // of that company's years.
        SirketYillarinaYetkiVer(ds.Sirket_DB, demo, veri + QLatin1Char('/'), ad,
                                SirketYetkisiAl(QLatin1String(u.yetki), QLatin1String(u.gorme)));
    }
    ds.BaglantiKes();
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();

    OturumParcalari parcalar;
    OturumParcalariniKaydet();  // the real company selection too
    // Logs in and returns what the selection window listed as code/year/number of companies, or an
    // empty string if the window did not open.
    auto giris = [&](const QString& ad, bool secer, bool varsayilan) {
        mesajlar.clear();
        GirisKapanabilir = false;
        QString listelenen;
        // The timer is queued only when the window is expected. Otherwise it would stay pending
        // after the login and fire in some later event loop.
        if (secer)
            QTimer::singleShot(0, [&] {
                auto* f = testmodal::active<TK_SirketSecF>();
                if (!f) return;
                listelenen = D_Sirket->Sirket_Ds.fieldByName(QStringLiteral("SIRKETKODU")).asString() +
                             QLatin1Char('/') + D_Sirket->SYil_Ds.fieldByName(QStringLiteral("CYILI")).asString() +
                             QLatin1Char('/') + QString::number(D_Sirket->Sirket_Ds.recordCount());
                // Stores the company as the default before confirming; the next login then skips
                // this window.
                if (varsayilan) QTest::mouseClick(f->VarsSirketBtn, Qt::LeftButton);
                QTest::mouseClick(f->TamamBtn, Qt::LeftButton);
            });
        TK_PasswordF& f = istemci(ad, kSifre);
        QTest::mouseClick(f.IQGrap1, Qt::LeftButton);
        return listelenen;
    };
    // Closes the form and the three databases, so the next member starts without anything of this
    // session.
    auto oturumuKapat = [&] {
        form.reset();
        D_Genel->BaglantiKes(D_Genel->Resim_DB);
        D_Genel->BaglantiKes(D_Genel->Lumora_DB);
        D_Sirket->BaglantiKes();
    };
    for (const auto& u : uyeler) {
        const QString ad = kKullanici + QLatin1String(u.ek);
        SCOPED_TRACE(ad.toStdString());
        // K and G see one company with its year, "/2026/1" after the code; for Y no window may
        // open and the text stays empty.
        EXPECT_EQ(giris(ad, u.secer, u.varsayilan), u.secer ? DemoSirketKodu + QStringLiteral("/2026/1") : QString());
        if (!u.mesaj.isEmpty()) {
            EXPECT_EQ(mesajlar, QStringList{u.mesaj});
            EXPECT_TRUE(hicBagliDegil());
        }
        if (u.varsayilan) {
            // the stored default company skips the selection but not the use right
            oturumuKapat();
            // No window is expected this time, and the message must still be the same as at the
            // first login.
            EXPECT_EQ(giris(ad, false, false), QString());
            EXPECT_EQ(mesajlar, QStringList{u.mesaj});
            EXPECT_TRUE(hicBagliDegil());
        }
        if (u.mesaj.isEmpty()) {
            ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('\n').toStdString();
            ASSERT_TRUE(D_Genel->Lumora_DB.Connected());
            EXPECT_EQ(AktifKullanici, ad);
            EXPECT_EQ(SeciliCalismaYili, 2026);
            EXPECT_FALSE(KullaniciYetkiHatasi);
            // the session's own rows: the member, its company row and its rights
            EXPECT_EQ(D_Sirket->Personel_Ds.recordCount(), 1);
            EXPECT_EQ(D_Sirket->Personel_Ds.fieldByName(QStringLiteral("USERNAME")).asString(), ad);
            // The password column comes back as null for the member, even for its own row.
            EXPECT_TRUE(D_Sirket->Personel_Ds.fieldByName(QStringLiteral("USERPWD")).isNull());
            ASSERT_TRUE(D_Sirket->PerSirket_Ds.active());
            EXPECT_EQ(D_Sirket->PerSirket_Ds.fieldByName(QStringLiteral("BLSRKODU")).asFloat(), demo);
            ASSERT_TRUE(D_Sirket->PerYetki_DS.active());
            // One rights row, made by the save; its currency flag DOVIZ_GOR is '1' without the
            // test having set it.
            EXPECT_EQ(D_Sirket->PerYetki_DS.recordCount(), 1);
            EXPECT_EQ(D_Sirket->PerYetki_DS.fieldByName(QStringLiteral("DOVIZ_GOR")).asString(), QStringLiteral("1"));
            EXPECT_EQ(p->Ana->BtnKullanici->text(), QStringLiteral("Kullanıcı : Client  /  Uye ") + QLatin1String(u.ek));
        }
        oturumuKapat();
    }

    // each member's own reads of the company list through the server
    const char* const tablolar[] = {"PERSONEL", "PERSONEL_SIRKET", "PERSONEL_YETKI", "SIRKET", "SIRKET_YIL"};
    for (const auto& u : uyeler) {
        const QString ad = kKullanici + QLatin1String(u.ek);
        SCOPED_TRACE(ad.toStdString());
        auto c = sirketListesi(veri, ad, kSifre);
        for (const char* t : tablolar)
            EXPECT_FALSE(okunur(*c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)))) << t;
        // The query has no condition, yet only the member's own row comes back, so the view does
        // the narrowing.
        EXPECT_EQ(satirlar(*c, QStringLiteral("SELECT USERNAME FROM UYE_PERSONEL")), ad);
        EXPECT_EQ(satirlar(*c, QStringLiteral("SELECT COUNT(*) FROM UYE_PERSONEL WHERE USERPWD IS NOT NULL")),
                  QStringLiteral("0"));
        // The right to see decides here and not the right to use: G cannot log in but reads the
        // same rows as K. Y still finds its own staff row but no company, year or rights.
        const bool gorur = u.secer;
        const QString birSatir = gorur ? QStringLiteral("1") : QStringLiteral("0");
        EXPECT_EQ(satirlar(*c, QStringLiteral("SELECT COUNT(*) FROM UYE_PERSONEL_SIRKET")), birSatir);
        EXPECT_EQ(satirlar(*c, QStringLiteral("SELECT COUNT(*) FROM UYE_PERSONEL_YETKI")), birSatir);
        // For Y the views return no rows, so the joined text is empty.
        EXPECT_EQ(satirlar(*c, QStringLiteral("SELECT SIRKETKODU FROM UYE_SIRKET")), gorur ? DemoSirketKodu : QString());
        EXPECT_EQ(satirlar(*c, QStringLiteral("SELECT CYILI FROM UYE_SIRKET_YIL")), gorur ? QStringLiteral("2026") : QString());
    }
    // the administrator reads every member's row and sealed password
    auto yonetici = sirketListesi(veri, QStringLiteral("SYSDBA"), testdb::sysdbaPassword());
    // Four staff rows with a password: the fixture's member and the three saved here.
    EXPECT_EQ(satirlar(*yonetici, QStringLiteral("SELECT COUNT(*) FROM PERSONEL WHERE USERPWD IS NOT NULL")),
              QStringLiteral("4"));
    // Only three, since the fixture's member was inserted directly and got no rights row.
    EXPECT_EQ(satirlar(*yonetici, QStringLiteral("SELECT COUNT(*) FROM PERSONEL_YETKI")), QStringLiteral("3"));
}
