// The main window's e-document services: the e-invoice menu from the main
// menu, the portal's page, the integrator identity, and the guard that
// refuses log off and maintenance while the taxpayer-list update runs.
#include "tests/shell/AnaFFixture.h"

#include "company/D_Sirket.h"
#include "company/PersonelYetki.h"
#include "company/Oturum.h"
#include "shell/mainwindow/EFaturaArayuz.h"
#include "shell/mainwindow/GibGuncelleme.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "tests/support/Modal.h"
#include "ui/forms/ZtFormBaseU.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QSemaphore>
#include <QSettings>
#include <QUrl>

// Has nothing of its own beyond its type: Q_OBJECT gives it a separate meta-object, so
// qobject_cast can pick its windows out of all top-level widgets. The .moc include at the end of
// the file belongs to it.
class TTestEFaturaListeF : public TZtFormBaseF {
    Q_OBJECT
public:
    using TZtFormBaseF::TZtFormBaseF;
};
// A type apart from the list form, so that the modal hook waits for this form and for no other.
class TTestEFaturaAyarF : public TZtFormBaseF {
    Q_OBJECT
public:
    using TZtFormBaseF::TZtFormBaseF;
};

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// An integrator component that talks to no service. It answers with the number it was built with
// and keeps what the main window hands it, so that a test can read it back.
class BilesenStandIn : public TZtEFaturaBileseni {
public:
    explicit BilesenStandIn(int E) : e_(E) {}
    int Integrator() const override { return e_; }
    void HassasiyetAyarla(const TEFaturaHassasiyet& H) override { Simge = H.KPBSimge; }
    // A counter and not a flag, so that a second load during one login would show.
    void LoadUserInfo() override { ++Yuklendi; }
    QString Simge;
    int Yuklendi = 0;

private:
    int e_;
};

// An administrator in a company that uses e-invoices, integrator DTP.
class EFaturaAnaFTest : public anafx::AnaFTest {
protected:
    // The base goes first, because the main window and the general data module used below come
    // from it. The menu is set up only after the company row, the selected company and the rights
    // are in place, since its state is what the tests check.
    void SetUp() override {
        anafx::AnaFTest::SetUp();
        // This symbol is the one expected back in the component's Simge after the login.
        yil(QStringLiteral("INSERT INTO AYAR (BLAYKODU, PARA_SIMGE) VALUES (1, 'TL')"));
        D_Genel->Ayar_Ds.open();
        TZtAdConnection& s = D_Sirket->Sirket_DB;
        // The parameter is set before the connection opens, and it is read again below, where the
        // key file for the password is found from the database path.
        s.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        s.connect();
        // the password sealed under the key beside the company list
        D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO EFATURA_AYAR (BLKODU, ENTEGRATOR, FIRMA_KODU, WS_USER, WS_PWD) "
                                                  "VALUES (1, 1, 'F1', 'ws', ?)"),
                                   {SifreSakla(QStringLiteral("ws-sifre"),
                                               PersonelAnahtarDosyasi(s.param(QStringLiteral("Database"))))});
        // Committed, so that a reader in another transaction can see the row.
        D_Genel->Lumora_DB.Transaction().commit();
        s.execute(QStringLiteral("INSERT INTO SIRKET (BLSIRKETKODU, SIRKETKODU, KISAAD, EFATURA_KULLAN, EARSIV_KULLAN, "
                                 "VERGINUMARASI) VALUES (1, 'ACME', 'Acme', 1, 1, '1234567890')"));
        s.Transaction().commit();
        D_Sirket->Sirket_Ds.setSql(QStringLiteral("SELECT * FROM SIRKET"));
        D_Sirket->Sirket_Ds.open();
        // The same number as BLSIRKETKODU in the row above. These are globals that outlive the
        // fixture, so TearDown puts each of them back.
        SeciliSirketKodu = 1;
        SirketVeriYolu = dir.path();
        YetkiliGiris = true;
        p->Ana->MenuGorunumAyarla();
        // The real opener is kept and replaced by one that records the address and reports
        // success, so no browser starts during the tests.
        eskiTarayici = efatura::TarayiciAc;
        efatura::TarayiciAc = [this](const QUrl& u) {
            acilan << u.toString();
            return true;
        };
    }
    // Forms go first, while the main window still stands. The hooks follow, since they capture the
    // fixture or a test's locals, and the base comes last.
    void TearDown() override {
        for (QWidget* f : formlar) delete f;
        efatura::TarayiciAc = eskiTarayici;
        efatura::BilesenYap = nullptr;
        efatura::GlobalEFaturaBirak();
        // Registrations are shared by the whole process. Left in place, they would enable the
        // items that the menu test first expects to be greyed.
        anamenu::KayitlariTemizle();
        SirketVeriYolu.clear();
        SeciliSirketKodu = 0;
        YetkiliGiris = false;
        anafx::AnaFTest::TearDown();
    }
    // Looks the action up by object name below the menu bar. An unknown name gives null, and the
    // callers use the result directly, so the spelling has to match the action's name exactly.
    QAction* item(const char* ad) { return p->Ana->menuBar()->findChild<QAction*>(QString::fromLatin1(ad)); }

    std::function<bool(const QUrl&)> eskiTarayici;
    QStringList acilan;
    // Windows handed over by a test; TearDown deletes them.
    QList<QWidget*> formlar;
};

// Greyed until the e-document wave registers its forms; then every click
// opens a new copy of the list in its state, not waiting for it.
TEST_F(EFaturaAnaFTest, EInvoiceMenuFollowsRegistrations) {
    ASSERT_TRUE(item("eFaturaMenu")->isVisible());
    // The first three items depend on the list form's registration and the last one on the
    // settings form's.
    const char* const ogeler[] = {"EFaturaGnderimi1", "EFaturaDurumSorgula1", "GnderilmiEFaturalar1", "EFaturaAyarlar1"};
    for (const char* a : ogeler) EXPECT_FALSE(item(a)->isEnabled()) << a;
    EXPECT_TRUE(item("EFaturaPortal1")->isEnabled());
    // No menu refresh is called between the two registrations and the checks below: registering
    // alone has to enable the items.
    anamenu::FormKaydet(QStringLiteral("TF_EFaturaF"), ZtFormClassOf<TTestEFaturaListeF>());
    anamenu::FormKaydet(QStringLiteral("TK_EFaturaAyarF"), ZtFormClassOf<TTestEFaturaAyarF>());
    for (const char* a : ogeler) EXPECT_TRUE(item(a)->isEnabled()) << a;

    // The first item is run twice on purpose; a menu that reused an open window would leave three
    // forms instead of four.
    for (const char* a : {"EFaturaGnderimi1", "EFaturaGnderimi1", "EFaturaDurumSorgula1", "GnderilmiEFaturalar1"})
        EXPECT_TRUE(p->Ana->MenuCalistir(QString::fromLatin1(a))) << a;
    QList<short> kodlar;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TTestEFaturaListeF*>(w)) {
            formlar << f;
            EXPECT_TRUE(f->isVisible());
            EXPECT_FALSE(f->isModal());
            kodlar << f->FormDurumKodu();
        }
    // topLevelWidgets promises no order, so the codes are sorted first. The repeated 1 belongs to
    // the item clicked twice; which of the other two items gave 2 and which gave 3 is not told
    // apart here.
    std::sort(kodlar.begin(), kodlar.end());
    EXPECT_EQ(kodlar, (QList<short>{1, 1, 2, 3}));

    bool ayarAcildi = false;
    // Set before the click, because the form has to be answered while MenuCalistir is still
    // running: the flag is checked as soon as that call returns.
    testmodal::whenOpen<TTestEFaturaAyarF>([&](TTestEFaturaAyarF* f) {
        ayarAcildi = true;
        f->reject();
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("EFaturaAyarlar1")));
    EXPECT_TRUE(ayarAcildi);
}

// The portal's login page by integrator and the test-system marker files;
// hosts are settings, a missing one is said.
TEST_F(EFaturaAnaFTest, PortalPagePerIntegratorAndMarker) {
    {
        // The inner block matters: QSettings writes its pending values when it is destroyed, so
        // the file is complete before the portal item reads it.
        QSettings a(VeriIniDizini() + QStringLiteral("EFaturaPortal.ini"), QSettings::IniFormat);
        a.setValue(QStringLiteral("Portal/DTP"), QStringLiteral("https://dtp.example"));
        // This host ends in a slash and the others do not. The expected addresses have a single
        // slash between host and path either way.
        a.setValue(QStringLiteral("Portal/DTP_TEST"), QStringLiteral("https://test.dtp.example/"));
        a.setValue(QStringLiteral("Portal/EDM"), QStringLiteral("https://edm.example"));
        a.setValue(QStringLiteral("Portal/EDM_TEST"), QStringLiteral("https://test.edm.example"));
        // Only the test host is given for this integrator, and the last case depends on the
        // ordinary one being absent.
        a.setValue(QStringLiteral("Portal/IZIBIZ_TEST"), QStringLiteral("https://test.izibiz.example"));
    }
    // One portal case. For example, integrator 2 with eirsaliye_server.txt takes the EDM_TEST host
    // and adds /EFaturaUI21ea/Login.aspx, while without a marker it takes the EDM host and
    // /EFaturaUI/Login.aspx. An empty Adres means that the message is expected and no page.
    struct Durum {
        int Entegrator;  // 0: no component
        const char* Isaret;
        QString Adres;
    } const durumlar[] = {
        {0, nullptr, QStringLiteral("https://dtp.example/")},
        {0, "efatura_server.txt", QStringLiteral("https://test.dtp.example/login/index.html?returnUrl=/layouts/login.aspx")},
        {2, nullptr, QStringLiteral("https://edm.example/EFaturaUI/Login.aspx")},
        {2, "eirsaliye_server.txt", QStringLiteral("https://test.edm.example/EFaturaUI21ea/Login.aspx")},
        {3, "efatura_server.txt", QStringLiteral("https://test.izibiz.example/auth/login")},
        {3, nullptr, QString()},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Entegrator);
        acilan.clear();
        mesajlar.clear();
        // Marker files stay on disk from one case to the next, so both are removed first; removing
        // a file that is not there does no harm.
        for (const char* f : {"efatura_server.txt", "eirsaliye_server.txt"}) QFile::remove(UygulamaDizini() + QLatin1String(f));
        if (d.Isaret) {
            QFile f(UygulamaDizini() + QLatin1String(d.Isaret));
            // Nothing is written: the presence of the empty file is enough to choose the test
            // system.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Drops the previous case's component, so that a case never gets its address from the
        // integrator before it.
        efatura::GlobalEFaturaBirak();
        if (d.Entegrator) {
            // The EFATURA_AYAR row names integrator 1 in all the cases, so the differing addresses
            // come from the component's own number.
            efatura::BilesenYap = [&d](QObject*, const TZtOtherInformations&) {
                return std::make_unique<BilesenStandIn>(d.Entegrator);
            };
            p->Ana->SetEntegratorType();
            p->Ana->EFCompAyarla();
        }
        EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("EFaturaPortal1")));
        // A missing host still counts as a handled menu item: the call returns true, the message
        // is shown and no page is opened.
        if (d.Adres.isEmpty()) {
            EXPECT_TRUE(acilan.isEmpty());
            EXPECT_EQ(mesajlar, QStringList{U("e-Fatura portal adresi ayarlanmamış.")});
        } else {
            EXPECT_EQ(acilan, QStringList{d.Adres});
        }
    }
}

// The identity and the component follow EFATURA_AYAR and the company; the
// password is opened with the company list's key.
TEST_F(EFaturaAnaFTest, IntegratorIdentityAndSwitches) {
    // Only a look at the component; ownership leaves with the unique_ptr, so b may be read only
    // while the main window keeps that component.
    BilesenStandIn* b = nullptr;
    efatura::BilesenYap = [&b](QObject*, const TZtOtherInformations& i) {
        EXPECT_EQ(i.CompanyName, QStringLiteral("DRAVOSEN"));
        auto r = std::make_unique<BilesenStandIn>(1);
        b = r.get();
        return r;
    };
    bool ef = false, ea = false;
    // Captures two locals, and is therefore cleared right after the login.
    efatura::DurumDegisti = [&](bool e, bool a) { ef = e, ea = a; };
    p->Ana->LoginIslemleri();
    efatura::DurumDegisti = nullptr;
    EXPECT_TRUE(ef);
    EXPECT_TRUE(ea);
    EXPECT_EQ(p->Ana->SeciliEntegrator, 1);
    EXPECT_TRUE(p->Ana->AutoCariEFaturaGIBKontrol());
    // The company row switches on e-invoice and e-archive only, so this one stays off.
    EXPECT_FALSE(p->Ana->EIrsaliyeKullan());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Yuklendi, 1);
    EXPECT_EQ(b->Simge, QStringLiteral("TL"));
    EXPECT_EQ(GlobalIntegrator.IntegratorType, IT_DTP);
    EXPECT_EQ(GlobalIntegrator.CompanyCode, QStringLiteral("F1"));
    EXPECT_EQ(GlobalIntegrator.UserName, QStringLiteral("ws"));
    // The plain text again, although the table holds only the sealed form written in SetUp.
    EXPECT_EQ(GlobalIntegrator.UserPass, QStringLiteral("ws-sifre"));
    // Taken from VERGINUMARASI of the company row, not from EFATURA_AYAR.
    EXPECT_EQ(GlobalIntegrator.IdNumber, QStringLiteral("1234567890"));
    // a value that does not open under this key is no password
    yil(QStringLiteral("UPDATE EFATURA_AYAR SET WS_PWD = 'eski-karisik'"));
    // The settings are read again: the user name survives, while the password becomes empty
    // instead of keeping the old one or passing on the raw column text.
    p->Ana->EFCompAyarla();
    EXPECT_EQ(GlobalIntegrator.UserName, QStringLiteral("ws"));
    EXPECT_EQ(GlobalIntegrator.UserPass, QString());
}

// While a run holds the update, log off, maintenance and close are refused
// with the message; a second trigger starts nothing.
TEST_F(EFaturaAnaFTest, RunningUpdateRefusesLogOffAndMaintenance) {
    // Both start at zero. The first tells the test that the worker is inside OnExecute, the second
    // holds the worker there until the test lets it go.
    QSemaphore basladi, birak;
    int calisan = 0;
    p->Ana->JvThreadGIB->OnExecute = [&](gib::TThGibParams) {
        ++calisan;
        basladi.release();
        birak.acquire();
    };
    // An ASSERT, because the acquire below would wait for ever if no run had started.
    ASSERT_TRUE(p->Ana->JvThreadGIB_Execute(false, true));
    basladi.acquire();
    EXPECT_FALSE(p->Ana->JvThreadGIB_Execute(false, true));
    // The user button's text serves as the sign that nobody was logged off.
    const QString kullanici = p->Ana->BtnKullanici->text();
    const QString mesaj = U("e-Fatura Güncelleme işlemi devam etmektedir.");
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("OturumuKapat1")));
    EXPECT_EQ(p->Ana->BtnKullanici->text(), kullanici);
    // The lambda gives true if the click returns normally, so false shows that the refusal broke
    // the click off.
    EXPECT_FALSE(platform::runAtBoundary([&] {
        p->Ana->VeritabanBakm1Click();
        return true;
    }));
    // The closing question is answered with yes, so only the running update can keep the window
    // open.
    anaf::KapatmaOnayi = [] { return true; };
    EXPECT_FALSE(p->Ana->close());
    anaf::KapatmaOnayi = nullptr;
    // One message each for log off, maintenance and close; the refused second trigger adds none.
    EXPECT_EQ(mesajlar, (QStringList{mesaj, mesaj, mesaj}));
    birak.release();
    // The counter is written on the worker thread, so it is read only after the wait.
    p->Ana->JvThreadGIB->WaitFor();
    EXPECT_EQ(calisan, 1);
    // A permit given in advance: the second run takes it and passes straight through, otherwise
    // the wait below would not end.
    birak.release();
    EXPECT_TRUE(p->Ana->JvThreadGIB_Execute(false, false));
    p->Ana->JvThreadGIB->WaitFor();
    EXPECT_EQ(calisan, 2);
}

// The taxpayer query's cache lives as long as the main window.
class MukellefSorguAnaFTest : public anafx::AnaFTest {
protected:
    // The hooks are set before the base creates the main window, since the start call comes during
    // that creation.
    void SetUp() override {
        efatura::MukellefSorguBaslat = [this](const QString& Kod) { olaylar << QStringLiteral("basla ") + Kod; };
        efatura::MukellefSorguBitir = [this] { olaylar << QStringLiteral("bitir"); };
        anafx::AnaFTest::SetUp();
    }
    // The other way round from SetUp: the end call may still come while the base takes the window
    // down, so the hooks are cleared afterwards.
    void TearDown() override {
        anafx::AnaFTest::TearDown();
        efatura::MukellefSorguBaslat = nullptr;
        efatura::MukellefSorguBitir = nullptr;
    }
    QStringList olaylar;
};

TEST_F(MukellefSorguAnaFTest, StartsWithTheMainWindowAndEndsWhenItGoes) {
    EXPECT_EQ(olaylar, QStringList{QStringLiteral("basla LUMORA7")});
    // Destroys the main window inside the test, so that the end call can be checked before
    // TearDown.
    p.reset();
    EXPECT_EQ(olaylar, (QStringList{QStringLiteral("basla LUMORA7"), QStringLiteral("bitir")}));
}

} // namespace

#include "EFaturaAnaFTest.moc"
