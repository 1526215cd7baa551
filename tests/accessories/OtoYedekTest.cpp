/*
 * Runs the automatic backup form with a clock the tests move themselves, then checks the files,
 * texts and exit it leaves behind. Showing the form starts a run; calistir waits for its end and
 * returns the folder it used. That folder is named after the clock to the minute, so a test that
 * wants another backup in the same target has to move saat first. The call that ends the program
 * is replaced by a counter, which rises when a backup fails.
 */
#include "accessories/OtoYedekU.h"
#include "accessories/YedekIslemleri.h"
#include "shell/mainwindow/AnaF.h"
#include "tests/accessories/YedekFixture.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

using yedekfx::YedekTest;

namespace {

class OtoYedek : public YedekTest {
protected:
    void SetUp() override {
        YedekTest::SetUp();
        // Counting instead of ending keeps the test process alive through the failure case.
        anaf::ProgramiSonlandir = [this] { ++sonlandir; };
    }
    void TearDown() override {
        // The hook captures this fixture, so it must be cleared before the fixture goes, or a
        // later call would reach a dead object.
        anaf::ProgramiSonlandir = nullptr;
        testdb::restoreHome();
        YedekTest::TearDown();
    }
    // Shows the form until its run ends; the folder it wrote.
    QString calistir(TOtoYedekF& f) {
        f.show();
        // A run ends in one of two ways: the closing timer starts after a finished or refused
        // backup, or the form hides itself after a failure. Waiting for the timer alone would hang
        // on a failure until the 60 seconds are over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.KapanmaTimer->isActive() || !f.isVisible(); }, 60000));
        return f.YedekKlasoru();
    }
    void bayraklar(bool Sirket, bool Resim) {
        ayar.SetStoredValue(QStringLiteral("SIRKETYEDEKLE"), Sirket ? "True" : "False");
        ayar.SetStoredValue(QStringLiteral("RESIMYEDEKLE"), Resim ? "True" : "False");
    }
    // A file that cannot be opened reads as empty, so it fails the comparisons with the expected
    // text.
    QByteArray oku(const QString& f) {
        QFile d(f);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }
    int sonlandir = 0;
};

TEST_F(OtoYedek, WritesTheFilesOfItsFlagsWithoutAVersionLine) {
    struct Durum {
        bool sirket, resim;
    };
    for (const Durum& d : {Durum{true, true}, Durum{false, false}}) {
        SCOPED_TRACE(d.sirket);
        bayraklar(d.sirket, d.resim);
        // Without the extra minute the second pass would meet the folder of the first and write
        // nothing.
        saat = saat.addSecs(60);
        TOtoYedekF f(nullptr, ortam());
        const QString k = calistir(f);
        EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Yedekleme işlemi tamamlandı..."));
        EXPECT_EQ(f.KapanmaTimer->interval(), 1500);
        EXPECT_EQ(QFileInfo::exists(k + "/Lumora.ZBK"), d.sirket);
        EXPECT_EQ(QFileInfo::exists(k + "/Resim.ZBK"), d.resim);
        const QByteArray ev = "EVET", hayir = "HAYIR";
        // The file is compared as raw bytes because it mixes encodings: the path is UTF-8, while
        // the letter in the heading is the single byte C7.
        EXPECT_EQ(oku(k + "/LUMORA.ZBB"), "Otomatik Yedekleme\r\n" + k.toUtf8() +
                                              "\r\n*****-A\xC7IKLAMA\r\nOtomatik Yedekleme\r\n******\r\n"
                                              "SIRKET_YEDEKLEME = " + (d.sirket ? ev : hayir) +
                                              "\r\nRESIM_YEDEKLEME = " + (d.resim ? ev : hayir) + "\r\n");
        // An exact match in the second pass too shows that this file is rewritten for each backup
        // and not appended to.
        EXPECT_EQ(oku(klasor + "/Yedek.ZTK"), "SonYedekTarihi=11.01.2024\r\nSonYedekSaati=" +
                                                  saat.time().toString("HH:mm:ss").toUtf8() + "\r\n");
        f.close();
    }
    EXPECT_EQ(sonlandir, 0);
}

TEST_F(OtoYedek, TheSameMinuteWritesNothingAndEachShowingRunsOnce) {
    bayraklar(true, false);
    TOtoYedekF f(nullptr, ortam());
    const QString k = calistir(f);
    f.close();
    // With the file gone, its return would show that the refused run had still recorded a backup.
    QFile::remove(klasor + "/Yedek.ZTK");
    calistir(f);  // shown again in the same minute
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Hedef dizin mevcut..."));
    EXPECT_EQ(f.KapanmaTimer->interval(), 3000);
    EXPECT_FALSE(QFileInfo::exists(klasor + "/Yedek.ZTK"));
    // activating the shown form again does not start another run
    saat = saat.addSecs(120);
    f.activateWindow();
    QTest::qWait(20);
    // The clock is two minutes on, so a second run would have created a folder with this new
    // stamp.
    EXPECT_FALSE(QFileInfo::exists(hedef + "/S1/2026/" + yedek::ZamanDamgasi(saat.date(), saat.time())));
    EXPECT_TRUE(QFileInfo::exists(k));
}

TEST_F(OtoYedek, AnEmptiedFolderSettingBacksUpIntoTheDefaultFolder) {
    bayraklar(true, false);
    // The default folder lies under this home, so the backups land in the test's own directory.
    qputenv("LUMORA_HOME", dir.path().toUtf8());
    for (const char* bos : {"", "   "}) {
        SCOPED_TRACE(bos);
        ayar.SetStoredValue(QStringLiteral("YEDEKDIZIN"), QString::fromLatin1(bos));
        saat = saat.addSecs(60);
        TOtoYedekF f(nullptr, ortam());
        const QString k = calistir(f);
        EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Yedekleme işlemi tamamlandı..."));
        EXPECT_EQ(k, QDir(dir.path()).filePath(QStringLiteral("ZT_YEDEK/LUMORA7/S1/2026/")) +
                         yedek::ZamanDamgasi(saat.date(), saat.time()));
        EXPECT_TRUE(QFileInfo(k + "/Lumora.ZBK").size() > 0);
        EXPECT_TRUE(oku(k + "/LUMORA.ZBB").startsWith("Otomatik Yedekleme\r\n" + k.toUtf8() + "\r\n"));
        EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
        f.close();
    }
    // An empty setting joined directly with the rest of the path would have put the backup at the
    // root of the file system.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/S1")));
    EXPECT_EQ(sonlandir, 0);
}

TEST_F(OtoYedek, AFailureIsLoggedNamesTheSettingRemovesTheFolderAndEndsTheProgram) {
    bayraklar(true, true);
    // Taking the picture database away makes the backup fail at a known point, which the last log
    // line then names.
    QFile::remove(resimYolu);
    resim.disconnect();
    QDir().mkpath(veri + "Ini");
    QStringList eski;
    for (int i = 0; i < 600; ++i) eski << QStringLiteral("eski %1").arg(i);
    QFile h(veri + "Ini/Hata.Ini");
    ASSERT_TRUE(h.open(QIODevice::WriteOnly));
    h.write(eski.join("\r\n").toUtf8());
    h.close();
    qputenv("LUMORA_HOME", dir.path().toUtf8());
    TOtoYedekF f(nullptr, ortam());
    const QString k = calistir(f);
    EXPECT_EQ(sonlandir, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(QFileInfo::exists(k));
    EXPECT_EQ(f.Label1->text(), QString::fromUtf8("Yedeklemede sorunla karşılaşıldı. İşlem tamamlanamadı."));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8("Dikkat : Yedeklemede sorunla karşılaşıldı ve işlem tamamlanamadı.")));
    EXPECT_TRUE(mesajlar[0].contains(hedef));
    EXPECT_TRUE(mesajlar[0].contains("\"Yedekleme Dizini\""));
    ASSERT_TRUE(h.open(QIODevice::ReadOnly));
    const QStringList satirlar = QString::fromUtf8(h.readAll()).split("\r\n");
    // The log is cut to its newest 500 old lines before the new one is added: of "eski 0" to "eski
    // 599" the first 100 go, "eski 100" becomes the first, and 500 + 1 gives 501.
    EXPECT_EQ(satirlar.size(), 501);
    EXPECT_TRUE(satirlar.last().endsWith(QString::fromUtf8("/Resim.FDB adlı veritabanı bulunamadı")));
    EXPECT_EQ(satirlar.first(), QStringLiteral("eski 100"));
}

} // namespace
