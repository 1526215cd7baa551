/*
 * Drives the backup wizard by clicks and keys against real Firebird databases and checks the files
 * it writes, the messages it shows and the data after a restore. Most tests follow one pattern:
 * yedekle makes a backup, satirEkle adds rows or a file is damaged, geriYukle restores, and row
 * counts tell which state won. The year database starts with 3 rows and the picture database with
 * 2, so 3 and 2 afterwards mean restored, while higher counts mean left alone. The clock stands
 * still unless a test moves saat, which makes the backup folder's name predictable.
 */
#include "accessories/YedekIslemleri.h"
#include "accessories/Yedekleme.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"
#include "tests/accessories/YedekFixture.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QListWidget>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <atomic>
#include <csignal>
#include <thread>

using yedekfx::YedekTest;

namespace {

// A radio button takes a click on its indicator, not on its empty right.
void sec(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }

// A file that cannot be opened reads as empty, so a missing file fails a content comparison
// instead of stopping the test.
QByteArray oku(const QString& f) {
    QFile d(f);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}

class Yedekleme : public YedekTest {
protected:
    // The caller owns the wizard. Its lifetime matters, because closing it is what connects the
    // databases again after a restore.
    std::unique_ptr<TYedekF> sihirbaz() {
        auto f = std::make_unique<TYedekF>(nullptr, ortam());
        f->show();
        return f;
    }
    // Backup mode up to the target page, as the user clicks and types.
    void yedeklemeSayfasina(TYedekF& f, const QString& Ad, bool Sirket = true, bool Resim = true) {
        // The first click on BtnIleri leaves the name page, the second the page with the database
        // choice, so the boxes are set between the two. The wizard stands on Sayfa4 afterwards
        // unless a check refused to go on.
        sec(f.RbYedekleme);
        f.EdtAd->setFocus();
        QTest::keyClicks(f.EdtAd, Ad);
        f.MemoAciklama->setFocus();
        QTest::keyClicks(f.MemoAciklama, QStringLiteral("Ay sonu"));
        QTest::mouseClick(f.BtnIleri, Qt::LeftButton);
        f.ChkSirket->setChecked(Sirket);
        f.ChkResim->setChecked(Resim);
        QTest::mouseClick(f.BtnIleri, Qt::LeftButton);
    }
    // Runs a full backup and returns its folder, computed from saat, the same moment the wizard
    // reads from the clock. A second call without moving saat would meet the folder of the first.
    QString yedekle(bool Sirket = true, bool Resim = true) {
        auto f = sihirbaz();
        yedeklemeSayfasina(*f, QStringLiteral("Yedek 1"), Sirket, Resim);
        EXPECT_EQ(f->Notebook1->currentWidget(), f->Sayfa4);
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
        EXPECT_EQ(f->LblDurum->text(), QString::fromUtf8("Yedekleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
        return yedek::YedekKlasoru(hedef, QStringLiteral("S1"), 2026, saat.date(), saat.time());
    }
    // Restores the project of Klasor through the wizard; the text the wizard ends with.
    QString geriYukle(const QString& Klasor, TYedekF* f = nullptr) {
        // kendi owns the wizard just when the caller passed none. A wizard passed in is closed but
        // stays alive, so a test can look at its fields or show it again for a second restore.
        std::unique_ptr<TYedekF> kendi;
        if (!f) f = (kendi = sihirbaz()).get();
        sec(f->RbGeriYukleme);
        f->ProjeSec(Klasor + QStringLiteral("/LUMORA.ZBB"));
        QTest::mouseClick(f->BtnIleri, Qt::LeftButton);
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
        // Read before closing, as the closing text is what the callers judge the run by.
        const QString son = f->LblDurum->text();
        f->close();
        return son;
    }
    // Counts through a fresh connection to the file. A database without the table gives 0, the
    // default of the map lookup.
    int satirSayisi(const QString& Dosya) { return yedekfx::dosyaOzeti(Dosya).value(QStringLiteral("T_YEDEK")); }
};

TEST(ZamanDamgasi, PadsEveryPartSoThatNoTwoMomentsShareAFolder) {
    struct Durum {
        QDate t;
        QTime s;
        const char* beklenen;
    };
    // The first two rows are the pair that would collide without padding: 11 January 01:15 and 1
    // November 11:05 both give 2024111 for the date and 115 for the time. The last row shows that
    // seconds are dropped, so 23:59:59 becomes 2359.
    const Durum durumlar[] = {
        {{2024, 1, 11}, {1, 15}, "20240111ZtGenel._0115"},
        {{2024, 11, 1}, {11, 5}, "20241101ZtGenel._1105"},
        {{2024, 3, 15}, {9, 5}, "20240315ZtGenel._0905"},
        {{2024, 12, 31}, {23, 59, 59}, "20241231ZtGenel._2359"},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(yedek::ZamanDamgasi(d.t, d.s), QLatin1String(d.beklenen));
}

TEST_F(Yedekleme, BacksUpBothDatabasesAndRestoresWhatTheyHeld) {
    const auto once = yedekfx::dosyaOzeti(yilYolu);
    const auto yilIcerik = yedekfx::icerik(yilYolu), resimIcerik = yedekfx::icerik(resimYolu);
    // Makes sure the digest covers the trigger and the procedure; if it left them out, the equal
    // digests at the end would say nothing about them.
    ASSERT_TRUE(yilIcerik.count("TRIGGER T_TUM_BU") && yilIcerik.count("PROCEDURE P_TUM_TOPLA"));
    const QString k = yedekle();
    EXPECT_TRUE(QFileInfo(k + "/Lumora.ZBK").size() > 0);
    EXPECT_TRUE(QFileInfo(k + "/Resim.ZBK").size() > 0);
    const QByteArray proje = QByteArray("Yedek 1\r\n") + k.toUtf8() +
                             "\r\n*****-A\xC7IKLAMA\r\nAy sonu\r\n******\r\nSIRKET_YEDEKLEME = EVET\r\n"
                             "RESIM_YEDEKLEME = EVET\r\ns7.04.23\r\n";
    EXPECT_EQ(oku(k + "/LUMORA.ZBB"), proje);
    // This note goes into the folder of the databases, not into the backup, and carries the
    // seconds that the folder name leaves out.
    EXPECT_EQ(oku(klasor + "/Yedek.ZTK"), QByteArray("SonYedekTarihi=11.01.2024\r\nSonYedekSaati=01:15:30\r\n"));

    // Brings the year to 6 rows and the picture database to 5, so that a restore doing nothing
    // would be noticed.
    satirEkle(yil, 10, 12);
    satirEkle(resim, 10, 12);
    EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(yil.connected()) << "closing the wizard connects again";
    yil.disconnect();
    resim.disconnect();
    EXPECT_EQ(yedekfx::dosyaOzeti(yilYolu), once);
    EXPECT_EQ(satirSayisi(resimYolu), 2);
    // An empty list of differences means equal content down to the BLOBs and the trigger and
    // procedure sources, which row counts cannot show.
    EXPECT_EQ(db::contentDifferences(yedekfx::icerik(yilYolu), yilIcerik), QStringList());
    EXPECT_EQ(db::contentDifferences(yedekfx::icerik(resimYolu), resimIcerik), QStringList());
    // Neither the new file the restore writes beside the database nor the old one set aside during
    // the swap may remain.
    EXPECT_FALSE(QFileInfo::exists(db::ServiceManager::restoreTempName(yilYolu)));
    EXPECT_FALSE(QFileInfo::exists(db::ServiceManager::restoreOldName(yilYolu)));
}

// The engine's output reaches the user in Turkish: its table and record
// steps translated, its other lines left out.
TEST_F(Yedekleme, TheOutputListShowsTurkishStepsOnly) {
    const QString k = yedekle();
    auto f = sihirbaz();
    sec(f->RbGeriYukleme);
    f->ProjeSec(k + QStringLiteral("/LUMORA.ZBB"));
    QTest::mouseClick(f->BtnIleri, Qt::LeftButton);
    QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
    ASSERT_EQ(f->LblDurum->text(), QString::fromUtf8("Geri yükleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
    QStringList satirlar;
    for (int i = 0; i < f->ListeCikti->count(); ++i) satirlar << f->ListeCikti->item(i)->text();
    // Just a picture for a person to look at; no expectation depends on it, and it goes away with
    // the temporary folder.
    f->grab().save(dir.filePath(QStringLiteral("geri-yukleme.png")));
    f->close();
    // At least one translated step is required first, since the loop below would also pass on an
    // empty list.
    EXPECT_FALSE(satirlar.filter(QStringLiteral("tablosu geri yükleniyor")).isEmpty()) << satirlar.join('|').toStdString();
    for (const QString& s : satirlar)
        for (const char* ingilizce : {"gbak", "writing", "records", "restoring", "database"})
            EXPECT_FALSE(s.contains(QLatin1String(ingilizce))) << s.toStdString();
    struct Durum {
        const char *satir, *metin;
    };
    // The prefix and the padding in front of a count are dropped, so "gbak:    12 records written"
    // becomes "12 kayıt yedeklendi". An empty text marks a line that the user does not get to see.
    for (const Durum& d : {Durum{"gbak:writing table STOK", "STOK tablosu yedekleniyor"},
                           Durum{"gbak:    12 records written", "12 kayıt yedeklendi"},
                           Durum{"gbak:restoring data for table CARI", "CARI tablosu geri yükleniyor"},
                           Durum{"gbak:1 records restored", "1 kayıt geri yüklendi"},
                           Durum{"gbak:finishing, closing, and going home", "Yedek dosyası kapatılıyor"},
                           Durum{"gbak:writing domains", ""}, Durum{"gbak:readied database x for backup", ""}})
        EXPECT_EQ(yedek::ServisSatiri(QString::fromLatin1(d.satir)), QString::fromUtf8(d.metin)) << d.satir;
}

TEST_F(Yedekleme, EachRefusalKeepsTheWizardOnItsPage) {
    struct Durum {
        const char* ad;
        std::function<void(TYedekF&)> hazirla;
        const char* mesaj;
    };
    // The rows follow the order in which the wizard checks its pages: name and date first, then
    // the choice of databases, then the target directory.
    const Durum durumlar[] = {
        {"no name", [](TYedekF& f) { f.EdtAd->clear(); }, "Yedekleme işlemininin adını girmediniz."},
        {"no date", [](TYedekF& f) { f.DtTarih->setDate(f.DtTarih->minimumDate()); },
         "Yedekleme işlemininin tarihini girmediniz veya yanlış tarih girdiniz"},
        {"no database", [](TYedekF& f) { f.ChkSirket->setChecked(false), f.ChkResim->setChecked(false); },
         "Yedeklenecek veritabanı dosyalarını seçiniz"},
        {"no target", [](TYedekF& f) { f.EdtHedef->clear(); }, "Yedekleme yapılacak dizini belirtiniz"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        mesajlar.clear();
        auto f = sihirbaz();
        sec(f->RbYedekleme);
        QTest::keyClicks(f->EdtAd, QStringLiteral("Ad"));
        d.hazirla(*f);
        // Stops at the first message, so a refusal on an early page is not followed by a second
        // click. With "no name" the first click is refused and BtnTamam is not pressed at all.
        for (int i = 0; i < 2 && mesajlar.isEmpty(); ++i) QTest::mouseClick(f->BtnIleri, Qt::LeftButton);
        // Applied again because the wizard may have filled in a field on the way to the last page;
        // the empty target in particular has to be empty when BtnTamam is clicked.
        d.hazirla(*f);
        if (mesajlar.isEmpty()) QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8(d.mesaj)});
        EXPECT_NE(f->Notebook1->currentWidget(), f->Sayfa5);
        EXPECT_TRUE(f->isEnabled());
    }
    // None of the four refusals may have created the target directory.
    EXPECT_FALSE(QFileInfo::exists(hedef));
}

TEST_F(Yedekleme, TheSameMinuteFindsItsFolderAndTheNextMinuteDoesNot) {
    // The clock stands still, so the second wizard computes the very same folder name and has to
    // refuse instead of writing into the first backup.
    yedekle();
    mesajlar.clear();
    auto f = sihirbaz();
    yedeklemeSayfasina(*f, QStringLiteral("Yedek 2"));
    QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Hedef dizin mevcut.")});
    saat = QDateTime(QDate(2024, 11, 1), QTime(11, 5));  // the folder an unpadded stamp would share
    mesajlar.clear();
    yedekle();
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

TEST_F(Yedekleme, APictureOnlyBackupOffersOnlyThePictureDatabase) {
    const QString k = yedekle(false, true);
    EXPECT_FALSE(QFileInfo::exists(k + "/Lumora.ZBK"));
    const QByteArray p = oku(k + "/LUMORA.ZBB");
    // These two lines of the project file are what a later restore learns its choices from, as the
    // wizard below shows.
    EXPECT_TRUE(p.contains("SIRKET_YEDEKLEME = HAYIR\r\nRESIM_YEDEKLEME = EVET\r\n"));
    auto f = sihirbaz();
    sec(f->RbGeriYukleme);
    f->ProjeSec(k + "/LUMORA.ZBB");
    EXPECT_EQ(f->LblProjeSirket->text(), QStringLiteral("Yedeklenmedi"));
    QTest::mouseClick(f->BtnIleri, Qt::LeftButton);
    // A part that was not backed up must be both unticked and locked, so that the user cannot ask
    // for the restore of a file that does not exist.
    EXPECT_FALSE(f->ChkGeriSirket->isEnabled());
    EXPECT_FALSE(f->ChkGeriSirket->isChecked());
    EXPECT_TRUE(f->ChkGeriResim->isEnabled());
    EXPECT_TRUE(f->ChkGeriResim->isChecked());
}

TEST_F(Yedekleme, ACompanyWithItsOwnFolderIsBackedUpFromAndRestoredIntoIt) {
    const QString kendi = dir.filePath(QStringLiteral("Kendi")) + QLatin1Char('/');
    QDir().mkpath(kendi + "S1/2026");
    // Both connections are closed before the files move and are then pointed to the new paths; the
    // fixture's connections are the ones the wizard works with.
    yil.disconnect();
    resim.disconnect();
    QFile::rename(yilYolu, kendi + "S1/2026/LUMORA.FDB");
    QFile::rename(resimYolu, kendi + "S1/2026/RESIM.FDB");
    yil.setParam(QStringLiteral("Database"), kendi + "S1/2026/LUMORA.FDB");
    resim.setParam(QStringLiteral("Database"), kendi + "S1/2026/RESIM.FDB");
    yil.connect();
    resim.connect();
    TYedekOrtami o = ortam();
    // VeriDizini still names the first data folder, which no longer holds the databases, so the
    // test passes just if these two settings take precedence.
    o.VeriyoluKul = QStringLiteral("1");
    o.Veriyolu = kendi;
    TYedekF f(nullptr, o);
    f.show();
    yedeklemeSayfasina(f, QStringLiteral("Kendi"));
    QTest::mouseClick(f.BtnTamam, Qt::LeftButton);
    ASSERT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(kendi + "S1/2026/Yedek.ZTK"));
    const QString k = yedek::YedekKlasoru(hedef, "S1", 2026, saat.date(), saat.time());
    // Makes 5 rows of the 3 in the backup; the count of 3 at the end shows that the restore went
    // into the company's own folder.
    satirEkle(yil, 20, 21);
    TYedekF g(nullptr, o);
    g.show();
    EXPECT_EQ(geriYukle(k, &g), QString::fromUtf8("Geri yükleme işlemi tamamlandı"));
    yil.disconnect();
    EXPECT_EQ(satirSayisi(kendi + "S1/2026/LUMORA.FDB"), 3);
}

TEST_F(Yedekleme, OnlyAProjectFileWithItsMarkLineIsTaken) {
    const QString k = yedekle();
    QFile::copy(k + "/LUMORA.ZBB", k + "/kopya.ZbB");
    const QString bozuk = dir.filePath("bozuk.zbb");
    QFile b(bozuk);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    // The description header is there, but the line of asterisks that ends the description is
    // missing, which makes the file invalid despite its correct extension.
    b.write("Ad\r\nYer\r\n*****-A\xC7IKLAMA\r\nSIRKET_YEDEKLEME = EVET\r\n");
    b.close();
    struct Durum {
        QString dosya;
        bool alinir;
        int mesaj;
    };
    // The extension is compared without regard to case, so .ZbB is taken. A file with another
    // extension is turned down silently, and a broken project gives one message. The broken one
    // has to stay last, because the check after the loop reads the messages of the final round.
    const Durum durumlar[] = {{k + "/kopya.ZbB", true, 0}, {k + "/Lumora.ZBK", false, 0}, {bozuk, false, 1}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.dosya.toStdString());
        mesajlar.clear();
        auto f = sihirbaz();
        sec(f->RbGeriYukleme);
        f->ProjeSec(d.dosya);
        EXPECT_EQ(f->BtnIleri->isEnabled(), d.alinir);
        EXPECT_EQ(f->LblProjeAd->text().isEmpty(), !d.alinir);
        EXPECT_EQ(mesajlar.size(), d.mesaj);
        EXPECT_EQ(f->Notebook1->currentWidget(), f->Sayfa6);
    }
    EXPECT_TRUE(mesajlar.value(0).contains(QString::fromUtf8("geçerli bir yedekleme projesi değil")));
}

TEST_F(Yedekleme, AnFssFailureRunsOnceMoreWithTheCharacterSetWhichThenStays) {
    const QString k = yedekle();
    auto f = sihirbaz();
    QStringList cagrilar;
    // Takes the place of the real restore: it notes the character set of each call and fails with
    // the text that leads the wizard to try again.
    f->GeriYukleIslemi = [&](const QString&, const QString&, bool, bool, const QString& Fix) {
        cagrilar << Fix;
        throw db::Error(QStringLiteral("unsupported on-disk structure: FIX_FSS_METADATA"));
    };
    mesajlar.clear();
    geriYukle(k, f.get());
    // First without a character set, then once with WIN1254. The second failure ends the run, so
    // the user gets a single message and not one per attempt.
    EXPECT_EQ(cagrilar, (QStringList{QString(), QStringLiteral("WIN1254")}));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8("Geri yükleme sırasında hata meydana geldi.")));
    EXPECT_TRUE(mesajlar[0].contains("FIX_FSS_METADATA"));
    EXPECT_EQ(f->FixFSSCharSet, QStringLiteral("WIN1254"));
    EXPECT_EQ(f->LblDurum->text(), QString::fromUtf8("Geri yükleme işlemi tamalanamadı"));
    // the next restore of the same wizard starts with it
    f->show();
    // The wizard still shows the page of the failed run; going back makes the choice of mode
    // reachable again.
    QTest::mouseClick(f->BtnGeri, Qt::LeftButton);
    cagrilar.clear();
    geriYukle(k, f.get());
    // One call alone: the remembered character set is used at once, and a failure with it set is
    // not tried again.
    EXPECT_EQ(cagrilar, QStringList{QStringLiteral("WIN1254")});
}

TEST_F(Yedekleme, AnUnreadableBackupIsRefusedBeforeAnySwap) {
    const QString k = yedekle();
    // Kept in memory before the loop, since each round overwrites the same file.
    const QByteArray saglam = oku(k + "/Lumora.ZBK");
    struct Durum {
        const char* ad;
        QByteArray icerik;
    };
    // The first variant is a valid beginning that breaks off, the second has the right length but
    // no valid content at all.
    const Durum durumlar[] = {{"truncated", saglam.left(saglam.size() / 2)},
                              {"overwritten", QByteArray(saglam.size(), 'x')}};
    satirEkle(yil, 30, 31);
    // an older backup without a manifest: the engine refuses it
    QFile::remove(k + "/" + yedek::BilgiDosyasi);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile z(k + "/Lumora.ZBK");
        ASSERT_TRUE(z.open(QIODevice::WriteOnly | QIODevice::Truncate));
        z.write(d.icerik);
        z.close();
        mesajlar.clear();
        EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamalanamadı"));
        // The first message is the question about the missing manifest, which the fixture answers
        // with yes; the second reports the failure of the restore itself.
        ASSERT_EQ(mesajlar.size(), 2);
        EXPECT_TRUE(mesajlar[0].contains(QString::fromUtf8("doğrulama bilgisi"))) << mesajlar[0].toStdString();
        EXPECT_TRUE(mesajlar[1].contains(k + "/Lumora.ZBK yedek dosyası okunamadı.")) << mesajlar[1].toStdString();
        EXPECT_FALSE(mesajlar[1].contains(QStringLiteral("gbak"))) << "the cause in Turkish, no engine line";
        yil.disconnect();
        resim.disconnect();
        // 3 rows from the start plus rows 30 and 31. A count of 3 would mean that the old database
        // had been replaced.
        EXPECT_EQ(satirSayisi(yilYolu), 5);
        EXPECT_EQ(satirSayisi(resimYolu), 2) << "the picture database is not restored alone";
        EXPECT_FALSE(QFileInfo::exists(db::ServiceManager::restoreTempName(yilYolu)));
        EXPECT_FALSE(QFileInfo::exists(db::ServiceManager::restoreTempName(resimYolu)));
    }
}

TEST_F(Yedekleme, ThePictureRestoreFailingKeepsBothOldDatabases) {
    const QString k = yedekle();
    QFile z(k + "/Resim.ZBK");
    // Just the picture backup is cut, to a third of its size, while the year's backup stays whole.
    // The year must still keep its 5 rows, because the two databases are replaced together or not
    // at all.
    ASSERT_TRUE(z.resize(z.size() / 3));
    satirEkle(yil, 40, 41);
    EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamalanamadı"));
    yil.disconnect();
    resim.disconnect();
    EXPECT_EQ(satirSayisi(yilYolu), 5);
    EXPECT_EQ(satirSayisi(resimYolu), 2);
}

TEST_F(Yedekleme, AnotherAttachmentRefusesTheSwapAndChangesNothing) {
    const QString k = yedekle();
    satirEkle(yil, 50, 50);
    // Plays a second user on the year database. Its attachment is open during the whole restore
    // attempt, so the database file must not be exchanged under it.
    db::Connection baska;
    baska.setParam(QStringLiteral("Database"), yilYolu);
    baska.connect();
    mesajlar.clear();
    EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamalanamadı"));
    ASSERT_EQ(mesajlar.size(), 1);
    // Compared by its beginning, as the details of the cause follow after the line break.
    EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8(
        "Geri yükleme sırasında hata meydana geldi. Veritabanına hiçbir kullanıcı bağlı olmadından emin olunuz\r\n")));
    // the other user goes on working; both databases are where they were
    DB_VERIFY(baska.execute("INSERT INTO T_YEDEK VALUES (51, 'x', 1)"));
    DB_VERIFY(baska.defaultTransaction().commit());
    baska.disconnect();
    yil.disconnect();
    resim.disconnect();
    // 3 rows, plus row 50 from before the attempt, plus row 51 that the other connection wrote
    // after it. Row 51 being there proves that this connection was still working on the real file.
    EXPECT_EQ(satirSayisi(yilYolu), 5);
    EXPECT_EQ(satirSayisi(resimYolu), 2);
}

TEST_F(Yedekleme, ARestoreKilledMidwayLeavesTheOldDatabaseUsable) {
    // enough rows for the restore to be under way when it is killed
    for (int i = 100; i < 20100; i += 500) {
        // The loop runs inside the server, so 500 rows cost one statement. i goes from 100 to
        // 19600 in 40 steps, which gives 20000 rows with the IDs 100 to 20099 and, with the first
        // three, 20003.
        yil.execute(QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = %1; BEGIN WHILE (i < %2) DO BEGIN "
                                   "INSERT INTO T_YEDEK VALUES (:i, 'satir', 1); i = i + 1; END END")
                        .arg(i)
                        .arg(i + 500));
    }
    yil.defaultTransaction().commit();
    const QString k = yedekle();
    yil.disconnect();
    resim.disconnect();
    // the restore into the new file beside the database, in a child process, killed
    QProcess p;
    // Restores into the same temporary name that the wizard uses, so the kill leaves behind what a
    // crash in the middle of a real restore would.
    p.start(QStringLiteral("gbak"), {QStringLiteral("-c"), QStringLiteral("-v"), k + "/Lumora.ZBK",
                                     db::ServiceManager::restoreTempName(yilYolu)});
    ASSERT_TRUE(p.waitForStarted());
    // Waits until the new file has some size, so that the kill hits a restore in progress; the
    // check of the state ends the loop if gbak finishes early. Waiting by reading also empties the
    // output of -v, which could otherwise fill the pipe and stall the child.
    while (p.state() == QProcess::Running && QFileInfo(db::ServiceManager::restoreTempName(yilYolu)).size() < 200000)
        p.waitForReadyRead(20);
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    p.waitForFinished();
    db::Connection c;
    c.setParam(QStringLiteral("Database"), yilYolu);
    DB_VERIFY(c.connect());
    // The database has to open, hold all its rows and accept a write, as if the restore had not
    // been started.
    EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM T_YEDEK").toInt(), 20003);
    DB_VERIFY(c.execute("INSERT INTO T_YEDEK VALUES (99999, 'x', 1)"));
    DB_VERIFY(c.defaultTransaction().commit());
    c.disconnect();
    // The half-written file is still in place at this point, so the wizard has to cope with it.
    // Row 99999 was added after the backup and must be gone, hence 20003 again below.
    EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
    yil.disconnect();
    resim.disconnect();
    EXPECT_EQ(satirSayisi(yilYolu), 20003);
}

TEST_F(Yedekleme, ABackupTakenWhileTransfersCommitRestoresWithTheSumUnchanged) {
    std::atomic<bool> dur{false};
    std::atomic<int> aktarim{0};
    // Each transaction moves 7 from one row to the next: at i = 0 from row 1 to row 2, at i = 2
    // from row 3 to row 1. Every committed state therefore adds up to 3 * 100 = 300, and a backup
    // that mixed two states could miss that sum. The thread uses a connection of its own.
    std::thread t([&] {
        db::Connection c;
        c.setParam(QStringLiteral("Database"), yilYolu);
        c.connect();
        for (int i = 0; !dur; ++i) {
            c.execute(QStringLiteral("UPDATE T_YEDEK SET TUTAR = TUTAR - 7 WHERE ID = ?"), {1 + i % 3});
            c.execute(QStringLiteral("UPDATE T_YEDEK SET TUTAR = TUTAR + 7 WHERE ID = ?"), {1 + (i + 1) % 3});
            c.defaultTransaction().commit();
            ++aktarim;
        }
        c.disconnect();
    });
    while (aktarim < 5) QTest::qWait(5);
    // Taken while the transfers go on; the wait before it makes sure that at least five have been
    // committed.
    const QString k = yedekle();
    // The thread has to end and disconnect before the restore, because a further attachment would
    // make the swap refuse.
    dur = true;
    t.join();
    EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
    EXPECT_EQ(yil.scalar("SELECT SUM(TUTAR) FROM T_YEDEK").toDouble(), 300.0);
}

TEST_F(Yedekleme, AFailedBackupLeavesNoFolderAndAUsableWizard) {
    struct Durum {
        const char* ad;
        std::function<void()> hazirla;
        const char* mesaj;
    };
    const QString dosyaHedef = dir.filePath("dosya");
    // The rounds build on one another: the second puts the target back that the first one changed,
    // and the third removes the file that the second damaged.
    const Durum durumlar[] = {
        {"unwritable target",
         [&] {
             // Opening for writing creates a plain file, and no directory can be made at or below
             // a path that is a file.
             QFile f(dosyaHedef);
             f.open(QIODevice::WriteOnly);
             ayar.SetStoredValue(QStringLiteral("YEDEKDIZIN"), dosyaHedef);
         },
         " dizini oluşturulamadı."},
        {"damaged picture database",
         [&] {
             ayar.SetStoredValue(QStringLiteral("YEDEKDIZIN"), hedef);
             // Closed before its file is overwritten with content that is no database. The
             // expected text of this round is empty, so any single message will do.
             resim.disconnect();
             QFile f(resimYolu);
             f.open(QIODevice::WriteOnly | QIODevice::Truncate);
             f.write(QByteArray(8192, 'z'));
         },
         ""},
        {"missing picture database", [&] { QFile::remove(resimYolu); }, "/Resim.FDB adlı veritabanı bulunamadı"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        d.hazirla();
        mesajlar.clear();
        auto f = sihirbaz();
        yedeklemeSayfasina(*f, QStringLiteral("Hata"));
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].contains(QString::fromUtf8(d.mesaj))) << mesajlar[0].toStdString();
        EXPECT_TRUE(f->isEnabled());
        EXPECT_TRUE(f->BtnGeri->isEnabled());
        EXPECT_TRUE(f->BtnVazgec->isEnabled());
        // The year database is intact in each round, so its backup may already have been written
        // when the picture database fails; the folder has to be removed again then.
        EXPECT_FALSE(QFileInfo::exists(hedef + "/S1/2026/" + yedek::ZamanDamgasi(saat.date(), saat.time())));
        // A note about the last backup would claim a success that did not happen.
        EXPECT_FALSE(QFileInfo::exists(klasor + "/Yedek.ZTK"));
        QTest::mouseClick(f->BtnGeri, Qt::LeftButton);
        EXPECT_EQ(f->Notebook1->currentWidget(), f->Sayfa1);
    }
}

TEST_F(Yedekleme, ADamagedBackupIsRefusedByItsManifestBeforeAnythingCloses) {
    const QString k = yedekle();
    satirEkle(yil, 60, 61);
    // Taken after rows 60 and 61 were added, so the comparison is with the state right before the
    // restore, not with the one in the backup.
    const auto yilIcerik = yedekfx::icerik(yilYolu), resimIcerik = yedekfx::icerik(resimYolu);
    struct Durum {
        const char* ad;
        const char* dosya;
        std::function<QByteArray(QByteArray)> boz;
    };
    // Cutting 1000 bytes changes the size, which is easy to spot. The other two flip one bit and
    // keep the size, so it takes the digest to find them.
    const Durum durumlar[] = {
        {"truncated year backup", "Lumora.ZBK", [](QByteArray b) { return b.left(b.size() - 1000); }},
        {"a byte changed in the middle of the year backup", "Lumora.ZBK",
         [](QByteArray b) {
             b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10);
             return b;
         }},
        {"a byte changed in the picture backup", "Resim.ZBK",
         [](QByteArray b) {
             b[b.size() / 3] = char(b[b.size() / 3] ^ 0x01);
             return b;
         }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString f = k + "/" + QLatin1String(d.dosya);
        const QByteArray saglam = oku(f);
        QFile z(f);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly | QIODevice::Truncate));
        z.write(d.boz(saglam));
        z.close();
        mesajlar.clear();
        EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamalanamadı"));
        ASSERT_EQ(mesajlar.size(), 1);
        // The message names the damaged file, and it is the only message: with a manifest present
        // there is no question first.
        EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8("Yedek dosyası bozuk: ") + f)) << mesajlar[0].toStdString();
        EXPECT_TRUE(yil.connected()) << "refused before anything was closed";
        // The contents are read through separate connections, then the fixture's are opened again,
        // as the next round expects a running program.
        yil.disconnect();
        resim.disconnect();
        EXPECT_EQ(db::contentDifferences(yedekfx::icerik(yilYolu), yilIcerik), QStringList());
        EXPECT_EQ(db::contentDifferences(yedekfx::icerik(resimYolu), resimIcerik), QStringList());
        yil.connect();
        resim.connect();
        ASSERT_TRUE(z.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Puts the whole backup back, so that each round meets one damage and not the sum of those
        // before.
        z.write(saglam);
        z.close();
    }
}

TEST_F(Yedekleme, ABackupWithoutAManifestAsksBeforeAnythingStarts) {
    const QString k = yedekle();
    EXPECT_TRUE(QFileInfo::exists(k + "/" + yedek::BilgiDosyasi));
    QFile::remove(k + "/" + yedek::BilgiDosyasi);
    satirEkle(yil, 70, 71);
    // With the answer no, nothing may start: the connection stays open and all 5 rows remain. With
    // yes the same backup is restored and rows 70 and 71 disappear, leaving 3.
    cevap = mrNo;
    mesajlar.clear();
    geriYukle(k);
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(QString::fromUtf8("Yine de geri yüklemek istiyor musunuz?")));
    EXPECT_TRUE(yil.connected());
    EXPECT_EQ(yil.scalar("SELECT COUNT(*) FROM T_YEDEK").toInt(), 5);
    cevap = mrYes;
    mesajlar.clear();
    EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
    EXPECT_EQ(yil.scalar("SELECT COUNT(*) FROM T_YEDEK").toInt(), 3);
}

TEST_F(Yedekleme, TheManifestNamesEachBackupWithItsSizeDigestAndVersions) {
    const QString k = yedekle();
    const QStringList l = QString::fromUtf8(oku(k + "/" + yedek::BilgiDosyasi)).split("\r\n", Qt::SkipEmptyParts);
    // A first line, the program, the server and one line for each of the two backups make five.
    ASSERT_GE(l.size(), 5) << l.join('|').toStdString();
    EXPECT_EQ(l[1], QStringLiteral("Program\ts7.04.23"));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("Sunucu\t")));
    for (const char* ad : {"Lumora.ZBK", "Resim.ZBK"}) {
        // The fields are separated by tabs: the word Dosya, the file name, the size in bytes, the
        // SHA-256 as hexadecimal text and the on-disk structure. If the line is missing, value(0)
        // gives an empty string that splits into one field, and the check of the count fails
        // instead of a read out of range.
        const QStringList d = l.filter(QStringLiteral("Dosya\t") + QLatin1String(ad)).value(0).split('\t');
        ASSERT_EQ(d.size(), 5) << ad;
        EXPECT_EQ(d[2].toLongLong(), QFileInfo(k + "/" + QLatin1String(ad)).size());
        EXPECT_EQ(d[3], QString::fromLatin1(QCryptographicHash::hash(oku(k + "/" + QLatin1String(ad)),
                                                                      QCryptographicHash::Sha256).toHex()));
        EXPECT_FALSE(d[4].isEmpty()) << "the database's on-disk structure";
    }
}

TEST_F(Yedekleme, AVerifiedBackupIsComparedThroughATrialRestoreThatLeavesNothing) {
    auto f = sihirbaz();
    yedeklemeSayfasina(*f, QStringLiteral("Dogrula"));
    // Has to be unticked at first, so the trial restore runs just because the test asks for it.
    EXPECT_FALSE(f->ChkDogrula->isChecked()) << "the wizard verifies when asked";
    f->ChkDogrula->setChecked(true);
    QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
    EXPECT_EQ(f->LblDurum->text(), QString::fromUtf8("Yedekleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
    const QString k = yedek::YedekKlasoru(hedef, QStringLiteral("S1"), 2026, saat.date(), saat.time());
    // Looks for one line in the output list that announces the verification; the success text
    // alone would look the same without it.
    bool dogrulandi = false;
    for (int i = 0; i < f->ListeCikti->count(); ++i)
        dogrulandi |= f->ListeCikti->item(i)->text().startsWith(QString::fromUtf8("Yedek doğrulanıyor: "));
    EXPECT_TRUE(dogrulandi);
    // Hidden files are listed too, so a trial database left in the folder could not escape the
    // comparison.
    QStringList dosyalar = QDir(k).entryList(QDir::Files | QDir::Hidden);
    // Sorted by character code, independent of how the directory listing orders names: LUMORA
    // comes before Lumora because U has a lower code than u.
    dosyalar.sort();
    EXPECT_EQ(dosyalar, (QStringList{"LUMORA.ZBB", "LUMORA.ZBM", "Lumora.ZBK", "Resim.ZBK"}));
}

TEST_F(Yedekleme, ADatabaseLeftInShutdownIsBroughtBackAndRestored) {
    const QString k = yedekle();
    // Both connections are released first, so that the shutdown meets no attachment of the test
    // itself.
    yil.disconnect();
    resim.disconnect();
    db::ServiceManager().shutdown(yilYolu);  // as a maintenance tool or an earlier crash leaves it
    mesajlar.clear();
    EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamamlandı")) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(yil.connected());
}

TEST_F(Yedekleme, TheSwapNeverRunsOverAKeptCopyOfAnEarlierRun) {
    const QString k = yedekle();
    // the only copy an earlier version may have left
    QFile::copy(yilYolu, db::ServiceManager::restoreOldName(yilYolu));
    const QByteArray kalan = oku(db::ServiceManager::restoreOldName(yilYolu));
    mesajlar.clear();
    EXPECT_EQ(geriYukle(k), QString::fromUtf8("Geri yükleme işlemi tamalanamadı"));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(db::ServiceManager::restoreOldName(yilYolu) + QString::fromUtf8(" dosyası duruyor")))
        << mesajlar[0].toStdString();
    // Compared by content and not just by existence, since a copy that had been replaced would
    // still exist.
    EXPECT_EQ(oku(db::ServiceManager::restoreOldName(yilYolu)), kalan);
}

} // namespace
