/*
 * Drives the backup wizard and the administrator password form by clicks and keys against a
 * database server the fixture owns. SetUp makes a year and a picture database in the server's data
 * folder; hazirla connects them, seeds one row and fills the TYedekOrtami the wizard works from.
 * yedekle returns the backup folder that geriYukle then restores from. A row inserted between the
 * two tells the outcomes apart: one row means the backup's content, two means the database was
 * left alone.
 */
#include "accessories/K_SifreDegU.h"
#include "accessories/Yedekleme.h"
#include "accessories/YedekIslemleri.h"
#include "company/PersonelYetki.h"
#include "company/YetkiliSifre.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/Clock.h"
#include "platform/db/ServiceManager.h"
#include "platform/db/Transaction.h"
#include "shell/settings/AyarIni.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/OwnServer.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <sys/stat.h>

namespace {

// Clicks near the left edge, at the indicator. The default click goes to the widget's centre,
// which in a wide layout can lie beyond the button's text and then selects nothing.
void sec(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }

class YedekServer : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs, so it may rely on
        // nothing set up below this line.
        ASSERT_TRUE(server.running()) << server.error().toStdString();
        ASSERT_FALSE(testdb::sysdbaPassword().isEmpty());
        ZtGenel1 = &genel;
        // Messages land in mesajlar and are answered with mrYes, so no box waits for a user while
        // a form is driven.
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, mrYes);
        // A global in host/port form. The password test also hands it to the service manager, and
        // TearDown puts the plain host back.
        YerelSunucu = QStringLiteral("localhost/%1").arg(server.port());
        veri = server.dir() + QStringLiteral("/Data/");
        // The folder follows the company code and year that hazirla gives the wizard: S1 and 2026.
        klasor = veri + QStringLiteral("S1/2026");
        QDir().mkpath(klasor);
        QDir().mkpath(server.dir() + "/Yedek");
        yilYolu = testdb::freshDatabase(schema::DbKind::Year, klasor, QStringLiteral("LUMORA.FDB"));
        resimYolu = testdb::freshDatabase(schema::DbKind::Picture, klasor, QStringLiteral("RESIM.FDB"));
        testdb::openToServer(server.dir());
    }
    void TearDown() override {
        YerelSunucu = QStringLiteral("localhost");
        // The clock set in hazirla captures this fixture, so it has to be removed before the
        // fixture is destroyed.
        platform::setClock({});
        ZtGenel1 = nullptr;
    }
    // The year database with one row in T_YEDEK, both connections open, the
    // clock fixed, and the wizard's view of them.
    TYedekOrtami hazirla(TZtAdConnection& yil, TZtAdConnection& resim) {
        yil.connect();
        resim.connect();
        yil.execute("CREATE TABLE T_YEDEK (ID INTEGER NOT NULL PRIMARY KEY)");
        // Firebird needs the new table committed before a row can go into it. The second commit
        // makes the row visible to the backup, which does not run in this transaction.
        yil.defaultTransaction().commit();
        yil.execute("INSERT INTO T_YEDEK VALUES (1)");
        yil.defaultTransaction().commit();
        platform::setClock([this] { return saat; });
        TYedekOrtami o;
        o.SirketKodu = "S1";
        o.VeriDizini = veri;
        o.Yil = 2026;
        // The result keeps pointers to both connections, and YenidenBaglan captures them by
        // reference, so they must outlive it.
        o.YilDB = &yil;
        o.ResimDB = &resim;
        o.BaglantiKes = [](TZtAdConnection& c) { c.disconnect(); };
        o.YenidenBaglan = [&yil, &resim] {
            // Connects only what is closed, so it can be called after one, both or neither was
            // cut.
            if (!yil.connected()) yil.connect();
            if (!resim.connected()) resim.connect();
        };
        return o;
    }
    // A backup through the wizard into the server's folder; its folder.
    QString yedekle(const TYedekOrtami& o) {
        TYedekF f(nullptr, o);
        f.show();
        sec(f.RbYedekleme);
        QTest::keyClicks(f.EdtAd, "Sunucu");
        // Two presses lead past the choice and name pages to the target folder; the restore needs
        // only one.
        QTest::mouseClick(f.BtnIleri, Qt::LeftButton);
        QTest::mouseClick(f.BtnIleri, Qt::LeftButton);
        QTest::keyClicks(f.EdtHedef, server.dir() + "/Yedek");
        QTest::mouseClick(f.BtnTamam, Qt::LeftButton);
        // EXPECT, as a fatal assertion cannot be used in a function that returns a value. The
        // recorded messages are printed to explain a failure.
        EXPECT_EQ(f.LblDurum->text(), QString::fromUtf8("Yedekleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
        // Worked out again from the same fixed date and time the wizard saw, so it names the
        // folder just written.
        return yedek::YedekKlasoru(server.dir() + "/Yedek", "S1", 2026, saat.date(), saat.time());
    }
    // A restore of the backup in K through the wizard; the text it ends with.
    QString geriYukle(const TYedekOrtami& o, const QString& K) {
        TYedekF f(nullptr, o);
        f.show();
        sec(f.RbGeriYukleme);
        f.ProjeSec(K + "/LUMORA.ZBB");
        QTest::mouseClick(f.BtnIleri, Qt::LeftButton);
        QTest::mouseClick(f.BtnTamam, Qt::LeftButton);
        const QString son = f.LblDurum->text();
        f.close();
        return son;
    }
    // The stamp 20240315_0905 in the new file names comes from this value. Its year differs from
    // the working year 2026, so mixing up the two would show.
    const QDateTime saat{QDate(2024, 3, 15), QTime(9, 5)};
    testdb::OwnServer server;
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
    QString veri, klasor, yilYolu, resimYolu;
};

TEST_F(YedekServer, BacksUpAndRestoresThroughTheServer) {
    TZtAdConnection yil, resim;
    yil.setParams(server.params(yilYolu));
    resim.setParams(server.params(resimYolu));
    const TYedekOrtami o = hazirla(yil, resim);
    // the folders the wizard makes must be writable by the server's user
    const mode_t eskiMaske = ::umask(0);
    const QString k = yedekle(o);
    // Added after the backup: the count of 1 at the end can only come from restored data.
    yil.execute("INSERT INTO T_YEDEK VALUES (2)");
    yil.defaultTransaction().commit();
    EXPECT_EQ(geriYukle(o, k), QString::fromUtf8("Geri yükleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
    ::umask(eskiMaske);
    // The test does not reconnect by itself, so an open connection here means the wizard left it
    // open after the restore.
    ASSERT_TRUE(yil.connected());
    EXPECT_EQ(yil.scalar("SELECT COUNT(*) FROM T_YEDEK").toInt(), 1);
}

TEST_F(YedekServer, ThePasswordChangeMovesTheServerFirstAndARefusalChangesNothing) {
    QTemporaryDir dir;
    const QString hash = YetkiliSifreDosyasi(dir.path());
    const QString yeni = QStringLiteral("Sunucu-Yeni-7");
    // a server whose administrator has another password refuses: the hash stays
    YetkiliSifreYaz(hash, ayarini::VarsayilanADPSW);
    {
        // The stored hash matches the old password typed here while the server has a different
        // one, so the form's own check passes and the refusal comes from the server.
        TK_SifreDegF f;
        f.VeriDizini = dir.path();
        f.show();
        QTest::keyClicks(f.EdtEski, ayarini::VarsayilanADPSW);
        QTest::keyClicks(f.EdtYeni, yeni);
        QTest::keyClicks(f.EdtTekrar, yeni);
        QTest::mouseClick(f.BtnTamam, Qt::LeftButton);
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8("Sunucunun yetkili şifresi değiştirilemedi")));
        // The message must give away neither the new nor the old password.
        EXPECT_FALSE(mesajlar[0].contains(yeni));
        EXPECT_FALSE(mesajlar[0].contains(ayarini::VarsayilanADPSW));
        EXPECT_TRUE(YetkiliSifreDogrula(hash, ayarini::VarsayilanADPSW, ayarini::VarsayilanADPSW));
    }
    // the server's own password: both change
    YetkiliSifreYaz(hash, testdb::sysdbaPassword());
    // Drops the refusal recorded above, since the list is compared as a whole further down.
    mesajlar.clear();
    TK_SifreDegF f;
    f.VeriDizini = dir.path();
    f.show();
    QTest::keyClicks(f.EdtEski, testdb::sysdbaPassword());
    QTest::keyClicks(f.EdtYeni, yeni);
    QTest::keyClicks(f.EdtTekrar, yeni);
    QTest::mouseClick(f.BtnTamam, Qt::LeftButton);
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Şifreniz değiştirildi.")});
    EXPECT_TRUE(YetkiliSifreDogrula(hash, yeni, ayarini::VarsayilanADPSW));
    db::ServiceManager sm;
    sm.server = YerelSunucu;
    sm.password = yeni;
    EXPECT_NO_THROW(sm.attach());
    // Detached first, so that the next attach is a login of its own with the old password.
    sm.detach();
    sm.password = testdb::sysdbaPassword();
    EXPECT_THROW(sm.attach(), db::Error);
}

TEST_F(YedekServer, ARestoreThroughAnotherComputersServerGoesToNewFilesAndSaysSo) {
    // a name of the loopback server that is none of this computer's names stands for another computer
    auto uzaktan = [&](const QString& Dosya) {
        QStringList p = server.params(Dosya);
        for (QString& l : p)
            if (l.startsWith("Server=")) l = QStringLiteral("Server=127.1");
        return p;
    };
    TZtAdConnection yil, resim;
    yil.setParams(uzaktan(yilYolu));
    resim.setParams(uzaktan(resimYolu));
    TYedekOrtami o = hazirla(yil, resim);
    int kesilen = 0;
    // Replaces the callback from hazirla before the backup, so a count of 0 at the end covers both
    // the backup and the restore.
    o.BaglantiKes = [&](TZtAdConnection& c) { ++kesilen, c.disconnect(); };
    // The mask holds for the whole process, so the old one is put back right after the restore.
    const mode_t eskiMaske = ::umask(0);
    const QString k = yedekle(o);
    yil.execute("INSERT INTO T_YEDEK VALUES (2)");
    yil.defaultTransaction().commit();
    const QString yeniYil = yedek::YeniDosyaAdi(yilYolu, "20240315_0905");
    // Cleared after the backup, so that messages 0 and 1 below are both from the restore.
    mesajlar.clear();
    EXPECT_EQ(geriYukle(o, k), QString::fromUtf8("Geri yükleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
    ::umask(eskiMaske);
    ASSERT_EQ(mesajlar.size(), 2) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8("Veritabanı sunucusu başka bir bilgisayarda"))) << "said before anything starts";
    EXPECT_TRUE(mesajlar[0].contains(yeniYil));
    EXPECT_TRUE(mesajlar[1].contains(yeniYil));
    EXPECT_TRUE(mesajlar[1].contains(QString::fromUtf8("eski adlarını")));
    EXPECT_EQ(kesilen, 0) << "the databases in use stay connected";
    EXPECT_EQ(yil.scalar("SELECT COUNT(*) FROM T_YEDEK").toInt(), 2) << "the database in use is not replaced";
    TZtAdConnection yeni;
    yeni.setParams(uzaktan(yeniYil));
    ASSERT_NO_THROW(yeni.connect());
    // The new file holds the backup's single row, while the database in use keeps its two.
    EXPECT_EQ(yeni.scalar("SELECT COUNT(*) FROM T_YEDEK").toInt(), 1);
    yeni.disconnect();
    EXPECT_TRUE(QFileInfo::exists(yedek::YeniDosyaAdi(resimYolu, "20240315_0905")));
}

} // namespace
