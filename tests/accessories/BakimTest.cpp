/*
 * Runs the maintenance of a company's databases, in which each file is backed up and restored
 * again, first through the window and then directly through TZTFBUtil. The fixture supplies two
 * databases, their directory klasor and the list of messages shown. Success is judged by comparing
 * a digest of each database from before and after, by the date stamp in Bakim.ZTK and by the
 * temporary files being gone. The remaining tests cover the parts on their own: the label made
 * from the stamp, the file names and search, and the check of the database file version.
 */
#include "accessories/K_VeriBakimU.h"
#include "accessories/ZTFBBacResU.h"
#include "accessories/ZTFBUtil.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"
#include "tests/accessories/YedekFixture.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using yedekfx::YedekTest;

namespace {

class Bakim : public YedekTest {};

TEST_F(Bakim, TheRebuildKeepsTheRowsAndWritesTheStamp) {
    // Taken before the run; the rebuilt files must give the same digests.
    const auto yilOnce = yedekfx::dosyaOzeti(yilYolu), resimOnce = yedekfx::dosyaOzeti(resimYolu);
    TK_VeriBakimF f(nullptr, ortam());
    f.show();
    EXPECT_EQ(f.LblSonBakim->text(), QString::fromUtf8("Son Bakım Trh. : Hiç Yapılmamış..."));
    // The run ends the window during the click, so the result is caught from the finished signal,
    // connected beforehand. If the window stayed open, -1 would remain.
    int sonuc = -1;
    QObject::connect(&f, &QDialog::finished, [&](int r) { sonuc = r; });
    QTest::mouseClick(f.BtnBasla, Qt::LeftButton);
    ASSERT_EQ(sonuc, QDialog::Accepted) << mesajlar.join('|').toStdString();
    EXPECT_EQ(mesajlar.last(), QString::fromUtf8("Veri tabanı bakımı tamamlandı..."));
    EXPECT_EQ(yedekfx::dosyaOzeti(yilYolu), yilOnce);
    EXPECT_EQ(yedekfx::dosyaOzeti(resimYolu), resimOnce);
    EXPECT_FALSE(QFileInfo::exists(klasor + "/TEMPLU.GBK"));
    EXPECT_FALSE(QFileInfo::exists(klasor + "/TEMPRS.GBK"));
    QFile d(klasor + "/Bakim.ZTK");
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.readAll(), QByteArray("45302\r\n"));  // 11 January 2024
}

// The stamp is a day number counted from 30 December 1899, so 45302 is 11 January 2024. A fraction
// is the time of day, here 18:00, and does not show. Text that is not a number gives the current
// date passed in, and a missing file the words for no maintenance yet.
TEST_F(Bakim, TheLastMaintenanceLabel) {
    const QDate bugun(2024, 5, 2);
    struct Durum {
        const char* icerik;  // null: no file
        const char* metin;
    };
    const Durum durumlar[] = {{nullptr, "Hiç Yapılmamış..."}, {"45302", "11.01.2024"}, {"45302.75", "11.01.2024"},
                              {"bozuk", "02.05.2024"}};
    for (const Durum& d : durumlar) {
        QFile::remove(klasor + "/Bakim.ZTK");
        if (d.icerik) {
            QFile f(klasor + "/Bakim.ZTK");
            f.open(QIODevice::WriteOnly);
            f.write(d.icerik);
        }
        EXPECT_EQ(TK_VeriBakimF::SonBakimMetni(klasor, bugun), QString::fromUtf8(d.metin));
    }
}

// One file in use must not stop the run: its restore fails, the database stays as it was, and the
// next file is still rebuilt.
TEST_F(Bakim, AnAttachedDatabaseKeepsItsFileAndTheNextIsRebuilt) {
    // The fixture's connections are closed so that baska is the one user of the first file and the
    // second is free.
    yil.disconnect();
    resim.disconnect();
    db::Connection baska;
    baska.setParam(QStringLiteral("Database"), yilYolu);
    baska.connect();
    QStringList acilan;
    // Collects the files the form would open for the user. The hook is static and outlives this
    // test, so it is cleared at the end.
    TZTFBBacResF::DosyaAc = [&](const QString& f) { acilan << f; };
    db::Connection ana;
    ana.setParam(QStringLiteral("Database"), resimYolu);
    TZTFBUtil u;
    u.Database = &ana;
    QList<int> asamalar;
    const QString log = dir.filePath("DBRepair.Log");
    const QStringList dosyalar{yilYolu, resimYolu};
    u.DBBackupRestore(klasor, log, [&](QWidget*, int a) { asamalar << a; }, true, &dosyalar);
    // The stage callback gets the position of each file, also after the first has failed.
    EXPECT_EQ(asamalar, (QList<int>{0, 1}));
    const QStringList satirlar = QString::fromUtf8([&] {
        QFile f(log);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }()).split("\r\n", Qt::SkipEmptyParts);
    // Each file has a line for its path, one for the backup and one for the restore. The first
    // backup is OK, since an attached database can be backed up; its restore line is checked by
    // its beginning because the result text varies.
    ASSERT_GE(satirlar.size(), 5);
    EXPECT_EQ(satirlar[0], yilYolu);
    EXPECT_EQ(satirlar[1], QStringLiteral("Yedekleniyor : OK..."));
    EXPECT_TRUE(satirlar[2].startsWith(QString::fromUtf8("Geri Yükleniyor : "))) << satirlar[2].toStdString();
    EXPECT_EQ(satirlar[3], resimYolu);
    EXPECT_EQ(satirlar.last(), QString::fromUtf8("Geri Yükleniyor : OK..."));
    EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Dikkat : Bazı veritabanlarının bakımı tamamlanamadı.\r\nLütfen yetkili "
                                                   "satıcınızla irtibat kurunuz."));
    EXPECT_EQ(acilan, QStringList{log});
    // the first file is the database it was, still in use; its temporaries are gone
    DB_VERIFY(baska.execute("INSERT INTO T_YEDEK VALUES (77, 'x', 1)"));
    DB_VERIFY(baska.defaultTransaction().commit());
    baska.disconnect();
    EXPECT_EQ(yedekfx::dosyaOzeti(yilYolu).value("T_YEDEK"), 4);
    // Neither the backup nor the half-way restore file is left, even for the file that failed.
    for (const QString& f : dosyalar) {
        EXPECT_FALSE(QFileInfo::exists(TZTFBUtil::YedekDosyasi(f)));
        EXPECT_FALSE(QFileInfo::exists(db::ServiceManager::restoreTempName(f)));
    }
    EXPECT_EQ(yedekfx::dosyaOzeti(resimYolu).value("T_YEDEK"), 2);
    TZTFBBacResF::DosyaAc = nullptr;
}

// The extension decides the backup's: GDB gives GBK and FDB gives FBK, in capitals whatever the
// case of the source. The search ignores case too and includes subdirectories unless told
// otherwise, hence 3 files and then 2.
TEST(FBUtil, BackupFileExtensionsAndTheDatabaseList) {
    EXPECT_EQ(TZTFBUtil::YedekDosyasi("/v/ESKI.GDB"), QStringLiteral("/v/ESKI.GBK"));
    EXPECT_EQ(TZTFBUtil::YedekDosyasi("/v/a.fdb"), QStringLiteral("/v/a.FBK"));
    EXPECT_EQ(TZTFBUtil::YedekDosyasi("/v/a.FDB"), QStringLiteral("/v/a.FBK"));
    QTemporaryDir d;
    QDir().mkpath(d.filePath("alt"));
    for (const char* f : {"a.FDB", "b.gdb", "c.txt", "alt/d.fdb"}) QFile(d.filePath(f)).open(QIODevice::WriteOnly);
    QStringList l = TZTFBUtil::VeritabaniDosyalari(d.path());
    // Sorted so that the comparison does not depend on the order of the directory listing.
    l.sort();
    EXPECT_EQ(l, (QStringList{d.filePath("a.FDB"), d.filePath("alt/d.fdb"), d.filePath("b.gdb")}));
    EXPECT_EQ(TZTFBUtil::VeritabaniDosyalari(d.path(), false).size(), 2);
}

// The event fires when the required version is above the file's 12.0; 11.1 and an equal 12.0 stay
// silent. The first argument of CheckODS chooses which of the two events is called, and the other
// must not fire.
TEST_F(Bakim, CheckOdsFiresByTheRequiredVersion) {
    struct Durum {
        int buyuk, kucuk;
        bool sunucu, olay;
    };
    // this engine writes ODS 12.0
    const Durum durumlar[] = {{13, 0, true, true}, {13, 0, false, true}, {11, 1, true, false}, {12, 0, false, false}};
    for (const Durum& d : durumlar) {
        TZTFBUtil u;
        u.Database = &yil;
        u.ODSMajorVers = d.buyuk;
        u.ODSMinorVers = d.kucuk;
        int sunucu = 0, istemci = 0;
        u.OnODSServer = [&] { ++sunucu; };
        u.OnODSClient = [&] { ++istemci; };
        u.CheckODS(d.sunucu, &genel);
        EXPECT_EQ(sunucu, d.olay && d.sunucu ? 1 : 0);
        EXPECT_EQ(istemci, d.olay && !d.sunucu ? 1 : 0);
    }
    TZTFBUtil u;
    // A connection that was not opened has no version to read, and this is reported as an
    // exception, not as an event.
    db::Connection kapali;
    u.Database = &kapali;
    try {
        u.CheckODS(true, &genel);
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Veritabanı versiyonu okunamadı.\r\n")));
    }
}

} // namespace
