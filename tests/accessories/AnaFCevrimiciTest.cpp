// The main window with the online services registered: the form counter from
// the menu, the usage table at the close, the bell and the settings download.
#include "accessories/CevrimiciServisler.h"
#include "accessories/ZtNotifyClientU.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/K_CariU.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "finance/D_Banka.h"
#include "finance/D_CekSen.h"
#include "finance/D_Kasa.h"
#include "platform/db/Field.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/CevrimiciArayuz.h"
#include "shell/mainwindow/FormAc.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "tests/accessories/ServisIstegi.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Starts the program with the online services registered, against fresh company and year databases
// in a temporary folder. The tests then call LoginIslemleri themselves, so the state before login
// can be checked too.
class AnaFCevrimici : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the program is created, so paths taken from the home folder lead into the
        // temporary one.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        // The services hook themselves in through global functions, so this precedes the creation
        // of the main window.
        CevrimiciServisleriKaydet();
        // Answers the closing question with yes, letting close() go through.
        anaf::KapatmaOnayi = [] { return true; };
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        // Messages are collected in mesajlar. The hook gets the address of cevap, so a test can
        // change the answer later on.
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        ZtGenel1->LoginUserName = QStringLiteral("Yetkili");
        D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"),
                                     testdb::freshDatabase(schema::DbKind::Company, dir.path()));
        D_Sirket->Sirket_DB.connect();
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        // The fresh year database gets its settings row here, with currencies off and TL as the
        // symbol.
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.open();
        a.append();
        for (auto [n, v] : {std::pair{"DVZKUL", "0"}, std::pair{"PARA_SIMGE", "TL"}})
            a.fieldByName(QString::fromLatin1(n)).setValue(QString::fromLatin1(v));
        a.post();
        KpbHassasiyeti = DvzHassasiyeti = 2;
        cari = std::make_unique<TD_Cari>();
        kasa = std::make_unique<TD_Kasa>();
        banka = std::make_unique<TD_Banka>();
        cekSen = std::make_unique<TD_CekSen>();
        D_Kasa = kasa.get();
        D_Banka = banka.get();
        D_CekSen = cekSen.get();
        // the card alone: the whole module would leave its hidden movement forms registered
        anamenu::FormKaydet(QStringLiteral("TK_CariF"), ZtFormClassOf<TK_CariF>());
    }
    // Takes things down from the users to what they use: hidden forms first, then the finance and
    // account modules in the reverse order of their creation, and the program last. The global
    // hooks are emptied after that, or the next test would inherit them.
    void TearDown() override {
        anaf::GizliFormlariBirak();
        anamenu::KayitlariTemizle();
        cekSen.reset();
        banka.reset();
        kasa.reset();
        cari.reset();
        p.reset();
        anaf::CevrimiciServisler = {};
        anaf::NotifyClientOlustur = nullptr;
        anaf::KapatmaOnayi = nullptr;
        AktifKullanici.clear();
        testdb::restoreHome();
    }
    QVariant sirket(const char* Sql) {
        const QVariant v = D_Sirket->Sirket_DB.scalar(QString::fromLatin1(Sql));
        D_Sirket->Sirket_DB.Transaction().commitRetaining();
        return v;
    }
    // Queues the function for the next turn of the event loop. When the following call opens a
    // modal form, that turn happens inside it, and so the function can reach the form.
    static void sonra(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

    // Declared first and so destroyed last: the folder outlives the program and the modules
    // declared after it.
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Cari> cari;
    std::unique_ptr<TD_Kasa> kasa;
    std::unique_ptr<TD_Banka> banka;
    std::unique_ptr<TD_CekSen> cekSen;
    QStringList mesajlar;
    int cevap = mrYes;
    servistest::TServis servis;
};

// Follows the form counter from two openings of the card to a single row with the value 2, written
// when the main window closes.
TEST_F(AnaFCevrimici, TheCardOpenedTwiceFromTheMenuIsCountedTwiceAtTheClose) {
    p->Ana->LoginIslemleri();
    ASSERT_TRUE(p->Ana->ZtAnalyzerClient);
    ASSERT_TRUE(p->Ana->ZtAnalyzerServer);
    ASSERT_TRUE(p->Ana->ZtNotifyServer);
    EXPECT_TRUE(p->Ana->ZtAnalyzerClient->Counter);
    EXPECT_EQ(p->Ana->ZtAnalyzerClient->UserName, QStringLiteral("Yetkili"));
    for (int i = 0; i < 2; ++i) {
        // Queued before the menu call, because MenuCalistir returns after the card has closed. An
        // ASSERT in here leaves just this function, not the test.
        sonra([] {
            auto* k = testmodal::active<TK_CariF>();
            ASSERT_TRUE(k);
            k->close();
        });
        ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("YeniKar1")));
    }
    EXPECT_EQ(sirket("SELECT COUNT(*) FROM CUSTOMER_LOG").toInt(), 0) << "pending until the close";
    p->Ana->close();
    EXPECT_EQ(sirket("SELECT PROPERTY_VALUE FROM CUSTOMER_LOG WHERE PROPERTY_NAME='TK_CariF' AND LOG_TYPE=2").toString(),
              QStringLiteral("2"));
    EXPECT_EQ(sirket("SELECT PROPERTY_VALUE FROM CUSTOMER_LOG WHERE PROPERTY_NAME='WINBITOS'").toString(),
              QStringLiteral("64"));
    EXPECT_EQ(sirket("SELECT MAX(USERNAME) FROM CUSTOMER_LOG").toString(), QStringLiteral("Yetkili"));
    // The close also drops the client and the global counter, so forms opened later are not
    // counted.
    EXPECT_FALSE(p->Ana->ZtAnalyzerClient);
    EXPECT_FALSE(FormSayaci);
}

// Compares the bell before login, after the news has been fetched and after log-off.
TEST_F(AnaFCevrimici, TheBellShowsAndPaintsTheUnseenNews) {
    D_Sirket->Sirket_DB.execute(QStringLiteral(
        "INSERT INTO HABER_NOTIFY (BLKODU, HABER_TURU, HABER_BASLIGI, HABER_URL) VALUES (1, 1, 'Duyuru', 'https://x.ornek/')"));
    // Committed before login, so the notification client can see the row in its own transaction.
    D_Sirket->Sirket_DB.Transaction().commitRetaining();
    p->Ana->resize(900, 600);
    p->Ana->show();
    QToolButton* zil = p->Ana->SpeedButtonNotify;
    ASSERT_TRUE(zil->isVisible());
    EXPECT_EQ(zil->toolTip(), QStringLiteral("Yeni bildiriminiz yok."));
    p->Ana->LoginIslemleri();
    auto* c = dynamic_cast<TZtNotifyClient*>(p->Ana->ZtNotifyClient);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->Enabled());
    // The news is fetched by a worker; without this wait the tooltip could be read before the
    // count has arrived.
    c->WorkerBekle();
    EXPECT_EQ(zil->toolTip(), QStringLiteral("1 Yeni bildiriminiz var."));
    // Grabs the button as it is painted and looks for strong red, above 200 in red and below 80 in
    // green and blue. One such pixel is enough, so font and position do not matter.
    const QImage img = zil->grab().toImage();
    int kirmizi = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor r = img.pixelColor(x, y);
            kirmizi += r.red() > 200 && r.green() < 80 && r.blue() < 80;
        }
    EXPECT_GT(kirmizi, 0) << "the count in red";
    // log off: the news off and cleared, the download gone, the upload stopped
    p->Ana->CloseControl();
    EXPECT_FALSE(c->Enabled());
    EXPECT_EQ(c->NotifyListCount(), 0);
    EXPECT_EQ(zil->toolTip(), QStringLiteral("Yeni bildiriminiz yok."));
    EXPECT_FALSE(p->Ana->ZtNotifyServer);
    ASSERT_TRUE(p->Ana->ZtAnalyzerServer);
    // Log-off treats the two services differently: ZtNotifyServer is gone, while ZtAnalyzerServer
    // still exists but is inactive.
    EXPECT_FALSE(p->Ana->ZtAnalyzerServer->Active());
}

TEST_F(AnaFCevrimici, ChangedUsageSettingsDownloadAndLoadTheServerSettings) {
    // Points the service address at the test's own server, and has to precede the login that sets
    // up the service.
    p->Ana->FSAyar.SetStoredValue(QStringLiteral("WEB_KULLANIM_ANALIZ"), servis.Taban());
    // One reply with two settings, which must arrive as two separate list entries.
    servis.Sabit(servistest::Cevap(200, "EDM=15.06.2029<br>DTP=1.01.2030"));
    p->Ana->LoginIslemleri();
    ASSERT_TRUE(p->Ana->ZtAnalyzerServer);
    ASSERT_TRUE(p->Ana->ZtAnalyzerServer->OnGetSettingsChange);
    // Calls the handler directly, as if the usage settings had just changed.
    p->Ana->ZtAnalyzerServer->OnGetSettingsChange();
    EXPECT_EQ(ZtGenel1->ServerSettings, (QStringList{QStringLiteral("EDM=15.06.2029"), QStringLiteral("DTP=1.01.2030")}));
    auto ist = servis.Istekler();
    ASSERT_FALSE(ist.isEmpty());
    // The last request is the one checked, since the login may have sent others before it.
    EXPECT_TRUE(ist.last().Yol.endsWith("/log_service/getcustomsettings.php"));
    EXPECT_EQ(ist.last().Alanlar.value("aprgkodu"), "LUMORA7");
    // the loaded list gives each integrator its end of support, against the server's day
    const struct {
        // The end date itself still counts as supported: integrator 2 ends on 15.06.2029, so that
        // day gives false and the 16th true. Integrator 1 takes the other entry, 1.01.2030.
        // Integrator 3 has no entry in the list and gets the server's day as its end, which
        // therefore never counts as passed.
        QDate gun;
        int entegrator;
        QDate son;
        bool bitti;
    } durumlar[] = {{{2029, 6, 15}, 2, {2029, 6, 15}, false}, {{2029, 6, 16}, 2, {2029, 6, 15}, true},
                    {{2029, 6, 16}, 1, {2030, 1, 1}, false},  {{2030, 1, 2}, 1, {2030, 1, 1}, true},
                    {{2030, 1, 2}, 3, {2030, 1, 2}, false}};
    for (const auto& d : durumlar) {
        // Set anew for each row, because both functions measure against the server's date and not
        // the computer's.
        ZtGenel1->ServerDate = QDateTime(d.gun, QTime(9, 0));
        EXPECT_EQ(ZtGenel1->EntegratorSonKullanimTarihi(d.entegrator), d.son) << d.entegrator;
        EXPECT_EQ(ZtGenel1->EntegratorSonKullanimTarihiKontrol(d.entegrator), d.bitti)
            << d.entegrator << " " << d.gun.toString(Qt::ISODate).toStdString();
    }
}

} // namespace
