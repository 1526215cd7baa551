/*
 * Starts the whole program inside a temporary home folder and checks what it does from creation
 * through login, company switch, backup offer and error reporting to shutdown. The hooks of the
 * anaf namespace stand in for the forms and questions a user would answer, and they record calls
 * in the fixture's lists and counters. A test sets the globals, hooks and files it needs, then
 * calls baslat, because start switches and settings are read while the program is made. The
 * deferred start-up then runs through a direct call of ErtelenmisBaslangic, an activation event or
 * a real show. Globals such as IlkAcilis outlive the program object, so a test that starts twice
 * destroys p and sets IlkAcilis to true again in between.
 */
#include "tests/support/TestHome.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "core/util/TextLines.h"
#include "platform/AppException.h"
#include "platform/AppException.h"
#include "platform/SingleInstance.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/menu/AnaMenu.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/services/K_PGFMesajU.h"
#include "shell/mainwindow/K_TessaroGenelForm.h"
#include "shell/mainwindow/Program.h"
#include "shell/services/ZtProjeGenelForm.h"
#include "ui/filter/ZtFFormExtPopup.h"
#include "ui/filter/ZtFiltre.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QThread>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <csignal>
#include <ibase.h>

namespace {

// SetUp leaves the program unmade, so each test decides what exists before creation. What the
// program reports comes back through olaylar (life-cycle events), mesajlar (message texts) and the
// counters for the close question, the forced end and the backup offer.
class AnaFTest : public ::testing::Test {
protected:
    // These globals and hooks are shared by the whole process, so they get known values here
    // before a program reads them. LUMORA_HOME has to be set before baslat for files to land in
    // this test's folder.
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        IkinciKopya = SadeceYedekleme = SirketDegisiyor = YetkiliGiris = false;
        MposDosyaYolu.clear();
        SirketVeriYolu.clear();
        anaf::YasamKaydi = [this](const QString& e) { olaylar << e; };
        // The comma expression counts the question and then answers with kapatEvet, so a test can
        // refuse a close by setting that flag to false.
        anaf::KapatmaOnayi = [this] { return kapatSor++, kapatEvet; };
        anaf::ProgramiSonlandir = [this] { ++sonlandir; };
        anaf::OtoYedekFormuAc = [this] { ++yedekTeklifi; };  // the backup form, where a test does not watch it
        // The names are registered out of alphabetical order. The tests expect D_Cari, D_Stok,
        // D_Uretim, which shows that the modules are made by name and not by order of
        // registration.
        for (const char* n : {"D_Uretim", "D_Cari", "D_Stok"})
            anaf::ModulKaydet(QString::fromLatin1(n), [] { return std::make_shared<int>(0); });
    }
    // The program goes first, while YasamKaydi is still set, because its destruction reports
    // events through that hook. The form hooks and registrations are cleared after it, since tests
    // fill them with lambdas that refer to their own local variables.
    void TearDown() override {
        p.reset();
        anaf::ModulKayitlariniTemizle();
        anaf::YasamKaydi = nullptr;
        anaf::GirisFormuAc = nullptr;
        anaf::OtoYedekFormuAc = nullptr;
        anamenu::KayitlariTemizle();
        anaf::SirketSecimFormuAc = nullptr;
        testdb::restoreHome();
    }
    // The message hook is put in after ProgramOlustur returns, so a test can count on mesajlar
    // only for messages given after creation. Reset p before a second call: the assignment builds
    // the new TProgram before it destroys the old one.
    void baslat(const QStringList& args) {
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, args);
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar);
    }
    // Gives back the full path of the database file, which is the form baglan takes. A company
    // switch is given the folder instead and has to arrive at the same path by itself.
    QString yilDb(const QString& sub) {
        QDir().mkpath(dir.filePath(sub));
        return testdb::freshDatabase(schema::DbKind::Year, dir.filePath(sub), QStringLiteral("LUMORA.FDB"));
    }
    void baglan(const QString& path) {
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"), path);
        D_Genel->Lumora_DB.connect();
    }
    // Declared before p and therefore destroyed after it, so the folder outlives a program that
    // still has files open in it.
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    QStringList olaylar, mesajlar;
    int kapatSor = 0, sonlandir = 0, yedekTeklifi = 0;
    bool kapatEvet = true;
};

TEST_F(AnaFTest, StartUpAndShutdownOrder) {
    baslat({});
    EXPECT_EQ(olaylar, (QStringList{"+SplashF", "+D_Genel", "+D_Sirket", "+AnaF", "-SplashF"}));
    olaylar.clear();
    QCoreApplication::sendEvent(p->Ana.get(), new QEvent(QEvent::WindowActivate));
    // Delivers what the activation posted to the window, so the deferred start-up has run before
    // the events are compared, without a full event loop.
    QCoreApplication::sendPostedEvents(p->Ana.get());
    EXPECT_EQ(olaylar, (QStringList{"+D_Cari", "+D_Stok", "+D_Uretim"}));
    EXPECT_FALSE(IlkAcilis);
    // a later activation does not start again
    QCoreApplication::sendEvent(p->Ana.get(), new QEvent(QEvent::WindowActivate));
    QCoreApplication::sendPostedEvents(p->Ana.get());
    EXPECT_EQ(p->Ana->ModulAdlari(), (QStringList{"D_Cari", "D_Stok", "D_Uretim"}));
    olaylar.clear();
    // A refused close must leave everything running: close() returns false and no event is
    // recorded. The accepted close below asks again, which makes kapatSor 2.
    kapatEvet = false;
    EXPECT_FALSE(p->Ana->close());  // the question was answered Cancel
    EXPECT_TRUE(olaylar.isEmpty());
    kapatEvet = true;
    EXPECT_TRUE(p->Ana->close());
    p.reset();
    // Two steps lie behind this list. Closing the window ends the modules and then the two
    // databases; destroying p adds the last three entries. The modules go before the connections,
    // so they can still use them while they end.
    EXPECT_EQ(olaylar, (QStringList{"-D_Cari", "-D_Stok", "-D_Uretim", "-Resim_DB", "-Lumora_DB", "-AnaF", "-D_Genel",
                                    "-D_Sirket"}));
    EXPECT_EQ(kapatSor, 2);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Data/Ini/Ayar.Ini"))));
}

TEST_F(AnaFTest, CreationReadsTheColoursAndChainsTheStackLogBeforeTheReport) {
    int shown = 0;
    // Installed before baslat, because the program keeps the handler it finds at creation and
    // calls it after its own. An exception thrown while the program lives therefore reaches both
    // log files and this counter.
    auto saved = platform::setExceptionHandler([&shown](std::exception_ptr) { ++shown; });
    baslat({"-sp"});
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Data/Ini/RenkAyar.Ini")))) << "written when missing";
    platform::runAtBoundary([]() -> bool { throw std::runtime_error("tutar okunamadı"); });
    EXPECT_EQ(shown, 1) << "then the handler before them";
    auto read = [](const QString& f) {
        QFile file(f);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_TRUE(read(ZtGenel1->IniDizini() + QStringLiteral("Error_Stack.Ini")).contains("tutar okunamadı"));
    EXPECT_TRUE(read(dir.filePath(QStringLiteral("err.txt"))).contains("tutar okunamadı"));
    p.reset();
    EXPECT_FALSE(platform::exceptionHandler() == nullptr) << "the handlers are given back";
    // With the program gone the exception goes straight to the counting handler, so shown rises
    // from 1 to 2. A handler left behind by the program would refer to destroyed objects.
    platform::runAtBoundary([]() -> bool { throw std::runtime_error("sonra"); });
    EXPECT_EQ(shown, 2);
    platform::setExceptionHandler(saved);
}

TEST_F(AnaFTest, ServerSettingsAreReadAtStart) {
    baslat({});
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Settings/Ini"))).isDir()) << "made when missing";
    EXPECT_TRUE(ZtGenel1->ServerSettings.isEmpty());
    p.reset();
    // Writing works because the first start made the folder. The new lines are seen only by the
    // second program, since the settings are read at creation, and they keep the order of the
    // file.
    textlines::write(dir.filePath(QStringLiteral("Settings/Ini/ServerSettings.ini")),
                     {QStringLiteral("DTP=1.01.2030"), QStringLiteral("EDM=15.06.2029")});
    baslat({});
    EXPECT_EQ(ZtGenel1->ServerSettings, (QStringList{QStringLiteral("DTP=1.01.2030"), QStringLiteral("EDM=15.06.2029")}));
}

TEST_F(AnaFTest, NoSplashWithSpAndASecondCopyRunsWithoutNotes) {
    platform::SingleInstance first(QStringLiteral("ZTLUMORA"), dir.path());
    EXPECT_FALSE(first.heldElsewhere());
    {
        platform::SingleInstance second(QStringLiteral("ZTLUMORA"), dir.path());
        EXPECT_TRUE(second.heldElsewhere());
        // The flag is taken while the first holder still lives, and it must be set before baslat,
        // which decides about the notes menu. The switch is given as "-SP" here and as "-sp"
        // elsewhere, so its case does not matter.
        IkinciKopya = second.heldElsewhere();
    }
    baslat({QStringLiteral("-SP")});
    EXPECT_EQ(olaylar.first(), QStringLiteral("+D_Genel"));
    EXPECT_FALSE(p->Ana->Notlar1->menuAction()->isVisible());
    EXPECT_TRUE(p->Ana->windowTitle().startsWith(QStringLiteral("DRAVOSEN Lumora s7.04.23")));
}

// A stand-in for a module form: counts its showings and closes.
class SayanF : public QDialog {
public:
    // The count rises on construction, so a form that is made but not shown would count as well.
    SayanF(int& n, QWidget* o) : QDialog(o) { ++n; }
protected:
    // The reject waits for the dialog's event loop instead of running inside the show, so a modal
    // showing ends by itself and the test does not hang.
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, &QDialog::reject);
    }
};
// The counter is held by reference and must live as long as the registered form can still be
// opened.
TZtFormClass sayan(int& n) {
    return {&QDialog::staticMetaObject, [&n](QWidget* o) -> QWidget* { return new SayanF(n, o); }};
}

TEST_F(AnaFTest, SwitchesMposAndBackupOnlyRunTheirMenuItems) {
    int fatura = 0, yedek = 0;
    anamenu::FormKaydet(QStringLiteral("TK_FaturaF"), sayan(fatura));
    const QString mposDb = yilDb(QStringLiteral("Data/M/2026"));
    anaf::GirisFormuAc = [&] { baglan(mposDb); };
    // Arguments that are not switches form the file path, joined again with blanks: "a.txt" and
    // "b" give "a.txt b". A path with a space that was split on the command line is thus put
    // together again.
    baslat({QStringLiteral("-mpos"), QStringLiteral("-satis"), QStringLiteral("a.txt"), QStringLiteral("b")});
    p->Ana->ErtelenmisBaslangic();
    // The rows are added after the first start, which therefore ran on empty tables and opened no
    // invoice. The second start logs in to the same database file, finds an account and a stock
    // item, and opens the form once.
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU) VALUES (1, 'C')"));
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (1, 'S', 'S')"));
    D_Genel->Lumora_DB.Transaction().commit();
    EXPECT_EQ(MposDosyaYolu, QStringLiteral("a.txt b"));
    EXPECT_EQ(fatura, 0) << "the guard asked for a current account first";
    p.reset();
    IlkAcilis = true;
    baslat({QStringLiteral("-mpos"), QStringLiteral("-iade"), QStringLiteral("c")});
    p->Ana->ErtelenmisBaslangic();
    EXPECT_EQ(MposDosyaYolu, QStringLiteral("c"));
    EXPECT_EQ(fatura, 1);
    EXPECT_EQ(FatDurum, 4) << "a purchase invoice";
    p.reset();
    // "-g": the backup form after the login, then the normal close
    IlkAcilis = true;
    const QString db = yilDb(QStringLiteral("Data/A/2026"));
    anaf::GirisFormuAc = [&] { baglan(db); };
    anamenu::FormKaydet(QStringLiteral("TYedekF"), sayan(yedek));
    baslat({QStringLiteral("-G")});
    kapatSor = 0;
    p->Ana->show();
    p->Ana->ErtelenmisBaslangic();
    EXPECT_TRUE(SadeceYedekleme);
    EXPECT_EQ(yedek, 1);
    EXPECT_FALSE(D_Genel->Lumora_DB.Connected());
    // The backup-only run ends through the normal close, which asks once, and not through
    // ProgramiSonlandir, whose counter stays 0. That other way out belongs to a login without a
    // year database, checked at the end.
    EXPECT_EQ(kapatSor, 1);
    EXPECT_EQ(sonlandir, 0);
    anaf::GirisFormuAc = nullptr;
    // a login that leaves the year database closed ends the program
    p.reset();
    IlkAcilis = true;
    anaf::GirisFormuAc = [] {};
    baslat({});
    p->Ana->ErtelenmisBaslangic();
    EXPECT_EQ(sonlandir, 1);
}

TEST_F(AnaFTest, LogOffAndCompanySwitch) {
    const QString a = yilDb(QStringLiteral("Data/ACME/2025"));
    const QString b = yilDb(QStringLiteral("Data/ACME/2026"));
    int girisler = 0;
    anaf::GirisFormuAc = [&] {
        ++girisler;
        baglan(a);
    };
    baslat({});
    baglan(a);
    p->Ana->OturumukapatClick();
    // The login hook only connects and names no user, so the text set by the log-off can still be
    // read after the login has run.
    EXPECT_EQ(p->Ana->BtnKullanici->text(), QStringLiteral("Oturum Kapalı"));
    EXPECT_EQ(girisler, 1);
    EXPECT_TRUE(D_Genel->Lumora_DB.Connected());

    // the second year has its own precisions
    {
        // A separate data module leaves the program's own connection on the 2025 database alone.
        // The block destroys it before the program switches to 2026.
        TD_Genel other;
        other.Lumora_DB.setParam(QStringLiteral("Database"), b);
        other.Lumora_DB.connect();
        other.Lumora_DB.execute(QStringLiteral("INSERT INTO AYAR (BLAYKODU, PRBRHASSAS, KUR_HASS) VALUES (1, '4', 6)"));
        other.Lumora_DB.Transaction().commit();
    }
    QString hedef;
    // The hook overwrites SirketVeriYolu even when it reports a cancel. With hedef still empty the
    // path becomes empty and false is returned, so finding "/eski" afterwards means that the
    // program itself put the old folder back.
    anaf::SirketSecimFormuAc = [&] {
        SirketVeriYolu = hedef;
        return !hedef.isEmpty();
    };
    // cancelled: the folder stays as it was
    SirketVeriYolu = QStringLiteral("/eski");
    p->Ana->irketSeimi1Click();
    EXPECT_EQ(SirketVeriYolu, QStringLiteral("/eski"));
    // an empty settings row: the administrator gets the defaults
    YetkiliGiris = true;
    hedef = dir.filePath(QStringLiteral("Data/ACME/2025"));
    p->Ana->irketSeimi1Click();
    EXPECT_EQ(D_Genel->Ayar_Ds.fieldByName(QStringLiteral("KASA_ADI")).asString(), QStringLiteral("KASA1"));
    EXPECT_EQ(KpbHassasiyeti, 2);
    EXPECT_FALSE(SirketDegisiyor);
    hedef = dir.filePath(QStringLiteral("Data/ACME/2026"));
    // The picture database is looked for in the folder of the chosen year. The 2025 folder has
    // none, and the check for messages further down shows that its absence is accepted silently.
    testdb::freshDatabase(schema::DbKind::Picture, hedef, QStringLiteral("RESIM.FDB"));
    p->Ana->irketSeimi1Click();
    EXPECT_TRUE(D_Genel->Update_Ds.active());
    EXPECT_TRUE(D_Genel->Resim_Ds.active());
    EXPECT_EQ(D_Genel->Resim_DB.param(QStringLiteral("Database")), hedef + QStringLiteral("/RESIM.FDB"));
    // Both values come from the row inserted above: PRBRHASSAS '4' gives 4 in place of the default
    // 2, and KUR_HASS 6 gives six decimals in the positive and in the negative half of the format.
    EXPECT_EQ(KpbHassasiyeti, 4);
    EXPECT_EQ(KurDisplayFormat, QStringLiteral(",0.000000;-,0.000000"));
    EXPECT_EQ(D_Genel->Lumora_DB.param(QStringLiteral("Database")), b);
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(QLatin1Char('|')).toStdString();
    // another user on a year without settings is refused and logged off
    D_Genel->Lumora_DB.execute(QStringLiteral("DELETE FROM AYAR"));
    D_Genel->Lumora_DB.Transaction().commit();
    YetkiliGiris = false;
    p->Ana->irketSeimi1Click();
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.first().startsWith(QStringLiteral("Bu Şirket/Çalışma Yılı için Ayarlar yapılmamış")));
    // One login came from the log-off at the start and one from this refusal. The two successful
    // switches opened none, otherwise the count would be higher.
    EXPECT_EQ(girisler, 2);
}

} // namespace

namespace {

// A start argument whose form no module registered says so instead of doing nothing.
TEST_F(AnaFTest, UnregisteredFormsOfStartArgumentsSayTheyAreMissing) {
    // No form is registered in this test, and TearDown clears what others registered. The single
    // message also shows that the missing form is reported without the guard's request for a
    // current account.
    baslat({QStringLiteral("-mpos"), QStringLiteral("-iade"), QStringLiteral("c")});
    p->Ana->ErtelenmisBaslangic();
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Alış Faturası bu kurulumda bulunmuyor.")});
}

TEST_F(AnaFTest, AutomaticBackupIsOfferedWhenDue) {
    int acildi = 0;
    anaf::OtoYedekFormuAc = [&] { ++acildi; };
    baslat({});
    D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    D_Sirket->Sirket_DB.connect();
    D_Sirket->Sirket_DB.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, VERIYOLU_KUL) VALUES (1, 'ACME', '0')"));
    D_Sirket->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET"));
    D_Sirket->Sirket_Ds.open();
    SeciliCalismaYili = 2026;
    TZtStorage& ayar = p->Ana->FSAyar;
    // The stamp's folder is built from the company code and SeciliCalismaYili below the data
    // folder, as long as VERIYOLU_KUL is '0'. The last part of the test sets it to '1' and expects
    // the same "ACME/2026" below the company's own path.
    const QString damga = dir.filePath(QStringLiteral("Data/ACME/2026/Yedek.ZTK"));
    auto yazDamga = [&](int gunOnce) {
        textlines::write(damga, {QStringLiteral("SonYedekTarihi=") +
                                     QDate::currentDate().addDays(-gunOnce).toString(QStringLiteral("dd.MM.yyyy")),
                                 QStringLiteral("SonYedekSaati=10:00:00")});
    };

    ayar.SetStoredValue(QStringLiteral("OTOYEDEK"), QStringLiteral("False"));
    p->Ana->Yedek(0);
    p->Ana->Yedek(1);
    EXPECT_EQ(acildi, 0);
    EXPECT_FALSE(QFileInfo::exists(damga));
    ayar.SetStoredValue(QStringLiteral("OTOYEDEK"), QStringLiteral("True"));
    p->Ana->Yedek(1);  // the end of the day always offers it
    EXPECT_EQ(acildi, 1);
    p->Ana->Yedek(0);  // no stamp yet: made with zeros, offered
    EXPECT_EQ(acildi, 2);
    EXPECT_EQ(textlines::read(damga), (QStringList{"SonYedekTarihi=0", "SonYedekSaati=0"}));
    p->Ana->Yedek(0);  // zeros: yesterday and now are written, offered
    EXPECT_EQ(acildi, 3);
    // Only the date line is compared, because the second line holds the time of the call.
    EXPECT_EQ(textlines::read(damga).first(),
              QStringLiteral("SonYedekTarihi=") + QDate::currentDate().addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
    // Type 0 is due after 1 day and type 1 after 7. Type 3 takes its days from aralik: with 5, a
    // stamp 4 days old is not due and one 5 days old is. Type 2 is still not due at 29 days. An
    // unknown type such as 9 offers the backup even on the day of the stamp, so a bad setting does
    // not silence it.
    const struct { int tipi, aralik, gunOnce; bool offered; } cases[] = {
        {0, 0, 0, false}, {0, 0, 1, true}, {1, 0, 6, false}, {1, 0, 7, true},
        {2, 0, 29, false}, {3, 5, 4, false}, {3, 5, 5, true}, {9, 0, 0, true}};
    for (const auto& c : cases) {
        ayar.SetStoredValue(QStringLiteral("YEDEKLEMETIPI"), c.tipi);
        ayar.SetStoredValue(QStringLiteral("YEDEKLEMEARALIK"), c.aralik);
        yazDamga(c.gunOnce);
        const int once = acildi;
        p->Ana->Yedek(0);
        EXPECT_EQ(acildi - once, c.offered ? 1 : 0) << c.tipi << "/" << c.gunOnce;
    }
    // a company with its own data folder keeps its stamp there
    const QString kendi = dir.filePath(QStringLiteral("Kendi/"));
    D_Sirket->Sirket_DB.execute(QStringLiteral("UPDATE SIRKET SET VERIYOLU_KUL = '1', VERIYOLU = ?"), {kendi});
    // The company row is read from the open dataset, so it has to be opened again before the
    // program sees the changed path.
    D_Sirket->Sirket_Ds.close();
    D_Sirket->Sirket_Ds.open();
    p->Ana->Yedek(0);
    EXPECT_TRUE(QFileInfo::exists(kendi + QStringLiteral("ACME/2026/Yedek.ZTK")));
    // without the backup form the offer says so
    anaf::OtoYedekFormuAc = nullptr;
    mesajlar.clear();
    p->Ana->Yedek(1);
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Otomatik yedekleme formu bu kurulumda bulunmuyor.")});
}

} // namespace

namespace {

// Runs the event loop until cond holds or the time is up.
bool bekle(const std::function<bool()>& cond, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // The condition is asked once more at the end, so a change made by the last round still
    // counts. A condition that is always false turns the call into a plain wait with the event
    // loop running. It is called many times and must not have side effects.
    return cond();
}

// A display without a window manager: the window shows but is never activated.
class AktivasyonYok : public QObject {
public:
    // Returning true stops the event here, so the window's own handling of an activation does not
    // run.
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::WindowActivate; }
};

TEST_F(AnaFTest, WithoutAnActivationTheFirstShowStartsUpOnce) {
    int girisler = 0;
    anaf::GirisFormuAc = [&] { ++girisler; };
    baslat({});
    AktivasyonYok yok;
    p->Ana->installEventFilter(&yok);
    p->Ana->show();
    EXPECT_TRUE(bekle([&] { return girisler > 0; }));
    EXPECT_EQ(p->Ana->ModulAdlari(), (QStringList{"D_Cari", "D_Stok", "D_Uretim"}));
    // The login hook connects nothing, so the start-up asks for the end of the program, once.
    EXPECT_EQ(sonlandir, 1);  // nobody logged in
    p.reset();
    // with a window manager the activation starts it, and the show adds no second start
    IlkAcilis = true;
    girisler = 0;
    baslat({});
    p->Ana->show();
    QCoreApplication::sendEvent(p->Ana.get(), new QEvent(QEvent::WindowActivate));
    // Three times the fallback's delay is enough for a start still pending from the show to fire.
    // The login count staying at 1 shows that the activation has made it void.
    bekle([] { return false; }, 3 * TAnaF::AktivasyonBeklemesiMs);
    EXPECT_EQ(girisler, 1);
}

// Neither the window title nor a message's caption carries the program name twice:
// the window system appends the display name, when one is set, to every title.
TEST_F(AnaFTest, TheProgramNameStandsOnceInEveryTitle) {
    baslat({});
    const QString saved = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("probe-name"));
    // Qt returns the application name as display name when none was set. If the display name
    // follows the probe name, none was set and the window system appends nothing; otherwise the
    // lambda below adds the suffix as the user would see it.
    const bool displayNameSet = QGuiApplication::applicationDisplayName() != QLatin1String("probe-name");
    QCoreApplication::setApplicationName(saved);
    const auto shown = [&](const QString& title) {
        return displayNameSet ? title + QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName() : title;
    };
    EXPECT_EQ(shown(p->Ana->windowTitle()).count(QStringLiteral("DRAVOSEN Lumora")), 1) << shown(p->Ana->windowTitle()).toStdString();
    QStringList basliklar;
    ZtGenel1->FOnMessageHook = nullptr;
    // Queued before MesajBilgi, which blocks in its own event loop until the box is closed. The
    // timer fires inside that loop, reads the caption and closes the box. The hook was removed
    // above because it would take the message before any box appears.
    QTimer::singleShot(0, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            basliklar << m->windowTitle();
            m->close();
        }
    });
    ZtGenel1->MesajBilgi(QStringLiteral("Deneme"));
    ASSERT_EQ(basliklar.size(), 1);
    EXPECT_TRUE(basliklar[0].startsWith(QStringLiteral("DRAVOSEN Lumora s7.04.23"))) << basliklar[0].toStdString();
    EXPECT_EQ(shown(basliklar[0]).count(QStringLiteral("DRAVOSEN Lumora")), 1) << shown(basliklar[0]).toStdString();
}

// SIGTERM and SIGINT close the program in its own order while its connections
// still work: the engine does not shut them down first.
TEST_F(AnaFTest, TerminationSignalsCloseTheProgramInItsOwnOrder) {
    const QString db = yilDb(QStringLiteral("Data/A/2026"));
    for (int sig : {SIGTERM, SIGINT}) {
        IlkAcilis = true;
        baslat({});
        baglan(db);
        QStringList cikis;
        // On a log-off (giris is 0) the hook runs a query on the year database. Getting "canli"
        // back shows that the connection still works at that moment of the shutdown.
        anaf::OturumLoguYaz = [&](int giris) {
            if (!giris)
                cikis << D_Genel->Lumora_DB.scalar(QStringLiteral("SELECT 'canli' FROM RDB$DATABASE")).toString();
        };
        SonlandirmaSinyalleriniKur();
        p->Ana->show();
        ASSERT_TRUE(bekle([] { return !IlkAcilis; }));  // the start-up made the modules
        olaylar.clear();
        kapatSor = 0;
        QTimer emniyet;
        emniyet.setSingleShot(true);
        // If the signal does not end the loop, exit code 99 fails the check after 10 seconds
        // instead of leaving the test hanging.
        QObject::connect(&emniyet, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        emniyet.start(10000);
        // Raised from a timer so that exec is already running when the signal arrives and there is
        // a loop to end.
        QTimer::singleShot(0, [sig] { std::raise(sig); });
        EXPECT_EQ(QCoreApplication::exec(), 0) << sig;
        emniyet.stop();
        EXPECT_EQ(cikis, QStringList{QStringLiteral("canli")}) << sig;
        // The list stops at the databases because p is still alive here. The entries for the main
        // window and the data modules follow only when it is destroyed.
        EXPECT_EQ(olaylar, (QStringList{"-D_Cari", "-D_Stok", "-D_Uretim", "-Resim_DB", "-Lumora_DB"})) << sig;
        EXPECT_EQ(kapatSor, 0) << "no question on a signal";
        EXPECT_FALSE(p->Ana->isVisible());
        EXPECT_FALSE(D_Genel->Lumora_DB.Connected());
        // The hook refers to this pass's cikis, so it is removed before the program is destroyed
        // and the list goes out of scope.
        anaf::OturumLoguYaz = nullptr;
        p.reset();
    }
}

// A menu action that fails shows its message (and "err.txt" and Hata.Ini keep it),
// instead of leaving it to the report file alone.
TEST_F(AnaFTest, AFailingMenuActionShowsItsMessage) {
    const QString a = yilDb(QStringLiteral("Data/ACME/2025"));
    baslat({});
    baglan(a);
    // a year folder whose database file is no database
    const QString bozuk = dir.filePath(QStringLiteral("Data/ACME/2031"));
    QDir().mkpath(bozuk);
    textlines::write(bozuk + QStringLiteral("/LUMORA.FDB"), {QStringLiteral("bozuk")});
    anaf::SirketSecimFormuAc = [&] {
        SirketVeriYolu = bozuk;
        return true;
    };
    QAction* secim = p->Ana->findChild<QAction*>(QStringLiteral("irketSeimi1"));
    ASSERT_NE(secim, nullptr);
    // An exception that leaves the action is caught at this boundary and handed to the installed
    // handler, so the test goes on and can look at the message and the two files.
    platform::runAtBoundary([&] {
        secim->trigger();
        return true;
    });
    ASSERT_EQ(mesajlar.size(), 1);
    // the exception handler's text for a database file that cannot be opened
    EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Veri tabanı dosyası açılamadı... Lütfen yolun doğruluğunu "
                                                      "denetleyiniz.\r\n")))
        << mesajlar[0].toStdString();
    EXPECT_TRUE(mesajlar[0].contains(bozuk)) << mesajlar[0].toStdString();
    const QString hata = textlines::read(dir.filePath(QStringLiteral("Data/Ini/Hata.Ini"))).join(QLatin1Char('\n'));
    EXPECT_TRUE(hata.contains(bozuk));
    EXPECT_TRUE(textlines::read(dir.filePath(QStringLiteral("err.txt"))).join(QLatin1Char('\n')).contains(bozuk));
}

// The main window hands the message and the engine's code of a database error
// to the exception handler: the code chooses the text where the words differ.
TEST_F(AnaFTest, TheHandlerGetsTheEngineCodeOfADatabaseError) {
    const QString a = yilDb(QStringLiteral("Data/ACME/2025"));
    baslat({});
    baglan(a);
    // The text is deliberately unlike the engine's own wording, so the message about another user
    // can only have been chosen by isc_update_conflict. Hata.Ini must keep the original text all
    // the same.
    platform::runAtBoundary([]() -> bool { throw db::Error(QStringLiteral("sunucu: güncelleme çakıştı"), isc_update_conflict); });
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("İşlem yapmaya çalıştığınız kayıt başka bir kullanıcı tarafından")))
        << mesajlar[0].toStdString();
    EXPECT_TRUE(D_Genel->Lumora_DB.Connected()) << "a conflict leaves the connection";
    mesajlar.clear();
    platform::runAtBoundary([]() -> bool { throw std::runtime_error("beklenmeyen durum"); });
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(mesajlar[0], QStringLiteral("Programda bir hatayla karşılaşıldı!..\r\nbeklenmeyen durum"));
    const QString hata = textlines::read(dir.filePath(QStringLiteral("Data/Ini/Hata.Ini"))).join(QLatin1Char('\n'));
    EXPECT_TRUE(hata.contains(QStringLiteral("güncelleme çakıştı")));
    EXPECT_TRUE(hata.contains(QStringLiteral("beklenmeyen durum")));
}

// The saved-criteria popup's texts show in the long-message window, and every
// login reads the user's wildcard lists of the text filters.
TEST_F(AnaFTest, LongMessagesGoToTheSystemMessagesWindowAndTheLoginReadsTheWildcardLists) {
    baslat({});
    ASSERT_TRUE(ZtProjeGenelForm1);
    EXPECT_EQ(ZtProjeGenelForm1->parent(), p->Ana.get());
    EXPECT_EQ(ZtProjeGenelForm1->Genel(), ZtGenel1);
    auto* ext = p->Ana->findChild<TZtFFormExtPopup*>();
    ASSERT_TRUE(ext && ext->BilgiItemOnClick);
    QString gorulen;
    // The timer is queued before both clicks. The first click is answered by the hook without an
    // event loop, so the timer fires in the modal loop of the second one, where it reads the text
    // and closes the window.
    QTimer::singleShot(0, [&] {
        if (auto* f = qobject_cast<TK_PGFMesajF*>(QApplication::activeModalWidget())) {
            gorulen = f->Memo1->toPlainText();
            f->reject();
        }
    });
    ext->BilgiItemOnClick(nullptr, QStringLiteral("SELECT * FROM CARI"));
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("SELECT * FROM CARI")}) << "the hook takes it";
    ZtGenel1->FOnMessageHook = nullptr;
    ext->GetSQLItemOnClick(nullptr, QStringLiteral("SELECT * FROM STOK"));
    EXPECT_EQ(gorulen, QStringLiteral("SELECT * FROM STOK"));

    ZtGenel1->LoginUserName = QStringLiteral("ALI");
    QFile f(ZtGenel1->IniDizini() + QStringLiteral("SQLWildCard.Ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("*\r\n?\r\n");
    f.close();
    // The old entry shows that the login replaces the list instead of adding to it. No file is
    // written for the bracket list, which must come out empty. The lists are global, so this one
    // is cleared again below.
    ztfiltre::SubstitutionList() = {QStringLiteral("eski")};
    p->Ana->LoginIslemleri();
    EXPECT_EQ(ztfiltre::SubstitutionList(), (QStringList{QStringLiteral("*"), QStringLiteral("?")}));
    EXPECT_TRUE(ztfiltre::BracketList().isEmpty());
    ztfiltre::SubstitutionList().clear();
    p.reset();
    EXPECT_EQ(ZtProjeGenelForm1, nullptr);
    EXPECT_EQ(K_TessaroGenelFormF, nullptr);
}

// An Ayar.Ini that cannot be read or written stops nothing: the start-up says
// what failed and where, and goes on with the defaults or with what was read.
TEST_F(AnaFTest, AnUnusableSettingsFileIsReportedAndTheStartGoesOn) {
    const QString ini = dir.filePath(QStringLiteral("Data/Ini/Ayar.Ini"));
    anaf::GirisFormuAc = [] {};
    // Opening a folder as a file fails even for a privileged user, whom permission bits would not
    // stop. The start must give one message, use defaults such as SERVERCLIENT "True", and leave
    // the folder in place when values are saved.
    QDir().mkpath(ini);  // a folder in the file's place
    baslat({});
    p->Ana->ErtelenmisBaslangic();
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Ayar dosyası okunamadı: ") + ini)) << mesajlar[0].toStdString();
    EXPECT_EQ(p->Ana->FSAyar.StoredValue1(QStringLiteral("SERVERCLIENT")).toString(), QStringLiteral("True"));
    EXPECT_NO_THROW(p->Ana->FSAyar.SaveValues());
    EXPECT_NO_THROW(p->Ana->LoginIslemleri());
    EXPECT_TRUE(QFileInfo(ini).isDir());
    p.reset();

    // a file that cannot be written (it lies on a read-only file system)
    QDir(ini).removeRecursively();
    // The link can be read through but not written, so here the reading succeeds and the one
    // message is about writing. The folder has to be gone first, because a link cannot be made
    // over an existing name.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/version"), ini));
    IlkAcilis = true;
    mesajlar.clear();
    baslat({});
    p->Ana->ErtelenmisBaslangic();
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Ayar dosyası yazılamadı: ") + ini)) << mesajlar[0].toStdString();
    EXPECT_EQ(MesajTipi, 1);
    EXPECT_NO_THROW(p->Ana->FSAyar.SaveValues());
}

} // namespace
