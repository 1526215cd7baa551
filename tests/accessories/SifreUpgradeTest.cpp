/*
 * Drives two forms through real key and mouse events and then checks what they leave on disk. The
 * first group changes the password and looks at the stored hash. The second builds a live program
 * folder and an old data folder in a temporary directory, runs the takeover and compares both
 * trees. Messages are recorded by a hook that answers Yes, so a test reads the questions and
 * results in order. The takeover tests rebuild their folders by calling SetUp again for a further
 * case.
 */
#include "accessories/K_SifreDegU.h"
#include "accessories/K_UpgradeU.h"
#include "company/PersonelYetki.h"
#include "company/YetkiliSifre.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZtStorage.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/settings/AyarIni.h"
#include "tests/support/DosyaSiniri.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kYeni = QStringLiteral("Yeni-Parola-9x");

// The form works on a temporary data folder, and the server address is changed so that no database
// can answer. Both globals are restored in TearDown, because other tests in the same process use
// them.
class SifreDeg : public ::testing::Test {
protected:
    void SetUp() override {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, mrYes);
        YerelSunucu = QStringLiteral("localhost/1");  // no server answers here
        SifreDegisti = false;
    }
    void TearDown() override {
        YerelSunucu = QStringLiteral("localhost");
        ZtGenel1 = nullptr;
    }
    void yaz(TK_SifreDegF& f, const QString& Eski, const QString& Yeni, const QString& Tekrar) {
        // Each text goes in as key events into the focused field. An empty text sends no key and
        // leaves the field empty.
        for (auto [e, m] : {std::pair{f.EdtEski, Eski}, std::pair{f.EdtYeni, Yeni}, std::pair{f.EdtTekrar, Tekrar}}) {
            e->setFocus();
            QTest::keyClicks(e, m);
        }
        QTest::mouseClick(f.BtnTamam, Qt::LeftButton);
    }
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
};

TEST_F(SifreDeg, EachRefusalKeepsTheFormAndTheHash) {
    // Each case breaks one condition and keeps the ones checked before it valid, so the message
    // shows which check refused.
    struct Durum {
        QString eski, yeni, tekrar;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {ayarini::VarsayilanADPSW, "", "", "Yeni şifreyi girmelisiniz."},
        {"yanlis", kYeni, kYeni, "Hatalı Eski Şifre..."},
        {ayarini::VarsayilanADPSW, kYeni, kYeni + "x", "Girdiğiniz yeni şifreler uyumsuz.Lütfen yeniden giriniz."},
    };
    for (const Durum& d : durumlar) {
        mesajlar.clear();
        TK_SifreDegF f;
        f.VeriDizini = dir.path();
        f.show();
        yaz(f, d.eski, d.yeni, d.tekrar);
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8(d.mesaj)});
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(SifreDegisti);
    }
    // After all three refusals the old password still has to verify against the same data folder.
    EXPECT_TRUE(YetkiliSifreDogrula(YetkiliSifreDosyasi(dir.path()), ayarini::VarsayilanADPSW, ayarini::VarsayilanADPSW));
}

TEST_F(SifreDeg, TheNewPasswordLogsInAndNoFileHoldsEitherInClear) {
    TK_SifreDegF f;
    f.VeriDizini = dir.path();
    f.show();
    yaz(f, ayarini::VarsayilanADPSW, kYeni, kYeni);
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Şifreniz değiştirildi.")});
    EXPECT_TRUE(SifreDegisti);
    EXPECT_FALSE(f.isVisible());
    const QString h = YetkiliSifreDosyasi(dir.path());
    EXPECT_TRUE(YetkiliSifreDogrula(h, kYeni, ayarini::VarsayilanADPSW));
    // The third argument is the default password in both calls. It must not let the default in
    // once another password is stored.
    EXPECT_FALSE(YetkiliSifreDogrula(h, ayarini::VarsayilanADPSW, ayarini::VarsayilanADPSW));
    // Searches the files below the data folder for the old and the new password as plain UTF-8
    // bytes, so a copy in some side file would be found as well.
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile d(it.next());
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        const QByteArray b = d.readAll();
        EXPECT_FALSE(b.contains(kYeni.toUtf8())) << d.fileName().toStdString();
        EXPECT_FALSE(b.contains(ayarini::VarsayilanADPSW.toUtf8())) << d.fileName().toStdString();
    }
}

// ---- takeover ----

class Upgrade : public ::testing::Test {
protected:
    // Also called by the tests themselves, since a round ends by removing the program folder. It
    // therefore has to work on a folder that is gone and on one that is still there.
    void SetUp() override {
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, mrYes);
        p = dir.filePath("prg") + QLatin1Char('/');
        d = p + "Data";
        QDir().mkpath(d + "/DBBackup");
        QDir().mkpath(d + "/Ini");
        dosya(d + "/DBBackup/YENI_SABLON");
        dosya(d + "/ESKI_DATA");
        // The password of the live installation. It has to survive the takeover, although the rest
        // of the data folder is replaced.
        YetkiliSifreYaz(YetkiliSifreDosyasi(d), QStringLiteral("kurulumun-sifresi"));
        // The comma joins both calls under the if. They run once per fixture, while the stored
        // values below are set again on each SetUp.
        if (!ayarVar) ayarini::DegerleriTanimla(ayar), ayarini::Baslat(ayar, dir.filePath("Ayar.Ini"));
        ayarVar = true;
        // The "x" serves as a marker: a finished takeover empties these three values, a refused
        // one leaves them.
        for (const char* a : {"VARSAYILANSIRKODU", "VARSAYILANSIRADI", "VARSAYILANCYILI"})
            ayar.SetStoredValue(QLatin1String(a), QStringLiteral("x"));
    }
    void TearDown() override { ZtGenel1 = nullptr; }
    static void dosya(const QString& f, const QByteArray& b = "x") {
        QDir().mkpath(QFileInfo(f).absolutePath());
        QFile d(f);
        d.open(QIODevice::WriteOnly);
        d.write(b);
    }
    // The previous version's data folder named Ad: a company list and a year as ".gdb".
    QString kaynak(const QString& Ad) { return kaynakYap(dir.filePath("eski/") + Ad); }
    QString kaynakYap(const QString& s) {
        QDir().mkpath(s + "/S1/2026");
        // Made as real databases and then renamed to ".gdb", because the takeover has to open them
        // and give them the ".fdb" ending. The plain files added below show what is carried over
        // and what is not.
        QFile::rename(testdb::freshDatabase(schema::DbKind::Company, s, "SIRKET.FDB"), s + "/SIRKET.gdb");
        QFile::rename(testdb::freshDatabase(schema::DbKind::Year, s + "/S1/2026", "LUMORA.FDB"), s + "/S1/2026/LUMORA.gdb");
        dosya(s + "/S1/2026/notlar.txt");
        dosya(s + "/Ini/Ayar.Ini");
        dosya(s + "/DBBackup/ESKI_SABLON");
        return s;
    }
    void calistir(const QString& Kaynak) {
        TK_UpgradeF f;
        f.ProgramDizini = p;
        f.Ayar = &ayar;
        f.show();
        // The field is emptied first, so that only the typed path counts.
        f.EdtDizin->clear();
        QTest::keyClicks(f.EdtDizin, Kaynak);
        QTest::mouseClick(f.BtnBasla, Qt::LeftButton);
    }
    QTemporaryDir dir;
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
    QString p, d;
    TZtStorage ayar;
    bool ayarVar = false;
};

TEST_F(Upgrade, TakesTheOldFolderOverWhateverItsNameIsCalled) {
    for (const char* ad : {"DATA", "Data", "veri"}) {
        SCOPED_TRACE(ad);
        // The previous round removed the program folder, so it is built again here.
        SetUp();
        mesajlar.clear();
        calistir(kaynak(QLatin1String(ad)));
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("İşleme başlamak istiyor musunuz ?\r\nVeritabanını yedeklediğinizden "
                                                        "emin olun !"));
        EXPECT_EQ(mesajlar.value(1), QString::fromUtf8("Aktarım işlemi tamamlandı"));
        EXPECT_TRUE(QFileInfo::exists(d + "/SIRKET.fdb"));
        EXPECT_TRUE(QFileInfo::exists(d + "/S1/2026/LUMORA.fdb"));
        EXPECT_FALSE(QFileInfo::exists(d + "/S1/2026/LUMORA.gdb"));
        EXPECT_TRUE(QFileInfo::exists(d + "/S1/2026/notlar.txt"));
        // The live installation keeps its own templates, and those of the source are not brought
        // along.
        EXPECT_TRUE(QFileInfo::exists(d + "/DBBackup/YENI_SABLON"));
        EXPECT_FALSE(QFileInfo::exists(d + "/DBBackup/ESKI_SABLON"));
        EXPECT_FALSE(QFileInfo::exists(d + "/Ini"));
        // The source's own name must not appear beside the live folder. "Data" is left out of this
        // check, because there it is the live folder itself.
        EXPECT_FALSE(QFileInfo::exists(p + QLatin1String(ad)) && QLatin1String(ad) != QLatin1String("Data"));
        EXPECT_TRUE(QFileInfo::exists(p + "Data_Yedek/ESKI_DATA"));
        EXPECT_TRUE(YetkiliSifreDogrula(YetkiliSifreDosyasi(d), "kurulumun-sifresi", ayarini::VarsayilanADPSW));
        for (const char* a : {"VARSAYILANSIRKODU", "VARSAYILANSIRADI", "VARSAYILANCYILI"})
            EXPECT_EQ(ayar.StoredValue1(QLatin1String(a)).toString(), QString());
        QDir(dir.filePath("eski")).removeRecursively();
        QDir(p).removeRecursively();
    }
}

TEST_F(Upgrade, EachRefusalLeavesTheDataFolderAsItWas) {
    struct Durum {
        const char* ad;
        std::function<QString()> hazirla;  // the source folder
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"no folder", [&] { return dir.filePath("yok"); }, "Geçersiz Dizin ismi"},
        {"refused database",
         [&] {
             const QString s = kaynak("DATA");
             // 8192 equal bytes are no database, so this file is refused. The message names it
             // with the new ending, RESIM.fdb.
             dosya(s + "/S1/2026/RESIM.gdb", QByteArray(8192, 'q'));
             return s;
         },
         "RESIM.fdb"},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        SetUp();
        mesajlar.clear();
        calistir(c.hazirla());
        ASSERT_FALSE(mesajlar.isEmpty());
        // Only the last message is compared, since the start question may come before it.
        EXPECT_TRUE(mesajlar.last().contains(QString::fromUtf8(c.mesaj))) << mesajlar.last().toStdString();
        EXPECT_TRUE(QFileInfo::exists(d + "/ESKI_DATA"));
        EXPECT_TRUE(QFileInfo::exists(d + "/Ini"));
        EXPECT_FALSE(QFileInfo::exists(d + "/SIRKET.fdb"));
        EXPECT_EQ(ayar.StoredValue1("VARSAYILANSIRKODU").toString(), QStringLiteral("x"));
        QDir(dir.filePath("eski")).removeRecursively();
        QDir(p).removeRecursively();
    }
    // the data folder itself cannot be moved away
    SetUp();
    // With the folder missing, the step that moves it away has to fail.
    QDir(d).removeRecursively();
    mesajlar.clear();
    calistir(kaynak("DATA"));
    EXPECT_EQ(mesajlar.value(1), QString::fromUtf8("Kaynak \"Data\" klasörü kullanımda."));
}

// Every file below a folder with its content, by relative path.
QMap<QString, QByteArray> agac(const QString& Kok) {
    // Keys keep their leading slash: for the folder "/a/Data" the file "/a/Data/Ini/x" is stored
    // as "/Ini/x". Kok must therefore come without a slash at the end. A missing folder gives an
    // empty map, and empty folders do not show.
    QMap<QString, QByteArray> m;
    QDirIterator it(Kok, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        m.insert(f.fileName().mid(Kok.size()), f.readAll());
    }
    return m;
}

TEST_F(Upgrade, ASourceTangledWithTheLiveOrTheKeptFolderIsRefusedBeforeAnythingMoves) {
    struct Durum {
        const char* ad;
        std::function<QString()> hazirla;  // the folder typed
        const char* klasor;                // the folder the message names
    };
    const Durum durumlar[] = {
        {"the kept folder", [&] { return kaynakYap(p + "Data_Yedek"); }, "Data_Yedek"},
        {"inside the live folder", [&] { return kaynakYap(d + "/eski"); }, "Data"},
        {"the live folder through \"..\"", [&] { return d + "/../Data"; }, "Data"},
        {"the live folder through a link",
         [&] {
             QFile::link(d, dir.filePath("bag"));
             return dir.filePath("bag");
         },
         "Data"},
        {"the program folder, which holds the live one", [&] { return dir.filePath("prg"); }, "Data"},
        {"a folder inside a link to the kept folder",
         [&] {
             kaynakYap(p + "Data_Yedek/ic");
             QFile::link(p + "Data_Yedek", dir.filePath("bag2"));
             return dir.filePath("bag2/ic");
         },
         "Data_Yedek"},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        SetUp();
        const QString girilen = c.hazirla();
        // Taken after hazirla, because some cases build their source inside these very folders.
        const auto canli = agac(d), saklanan = agac(p + "Data_Yedek");
        mesajlar.clear();
        calistir(girilen);
        // One message means that the refusal came even before the start question.
        ASSERT_EQ(mesajlar.size(), 1) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(mesajlar[0].contains(QString::fromUtf8("klasörüyle iç içe"))) << mesajlar[0].toStdString();
        EXPECT_TRUE(mesajlar[0].contains(girilen));
        // The message may name the folder by its real path or by the path below p. The blank after
        // the name keeps "Data" from matching "Data_Yedek".
        EXPECT_TRUE(mesajlar[0].contains(QFileInfo(p + QLatin1String(c.klasor)).canonicalFilePath() + " ") ||
                    mesajlar[0].contains(p + QLatin1String(c.klasor) + " "))
            << mesajlar[0].toStdString();
        EXPECT_EQ(agac(d), canli);
        EXPECT_EQ(agac(p + "Data_Yedek"), saklanan);
        EXPECT_EQ(ayar.StoredValue1("VARSAYILANSIRKODU").toString(), QStringLiteral("x"));
        // Removes the link itself and not the folder it points to.
        QFile::remove(dir.filePath("bag"));
        QFile::remove(dir.filePath("bag2"));
        QDir(dir.filePath("eski")).removeRecursively();
        QDir(p).removeRecursively();
    }
}

TEST_F(Upgrade, NoFolderTheRunDidNotMakeIsDeleted) {
    // a source named like the kept folder, an earlier kept folder, a folder of the source's name
    const auto canli = agac(d);
    // Data_Yedek and Data_Yedek2 are both taken, so the live folder has to be kept as Data_Yedek3.
    // The files inside show afterwards whether anything was replaced.
    dosya(p + "Data_Yedek/ONCEKI_AKTARIM");
    dosya(p + "Data_Yedek2/DAHA_ONCEKI");
    dosya(p + "Data_Yedek/alt/x.txt", "benim");
    dosya(p + "veri/BENIM", "kullanici");
    mesajlar.clear();
    calistir(kaynak("Data_Yedek"));
    ASSERT_EQ(mesajlar.size(), 2) << mesajlar.join('|').toStdString();
    EXPECT_TRUE(mesajlar[1].startsWith(QString::fromUtf8("Aktarım işlemi tamamlandı")));
    EXPECT_TRUE(mesajlar[1].contains(p + "Data_Yedek3")) << mesajlar[1].toStdString();
    EXPECT_TRUE(QFileInfo::exists(d + "/S1/2026/LUMORA.fdb"));
    EXPECT_EQ(agac(p + "Data_Yedek3"), canli) << "every file of the live folder is kept";
    EXPECT_TRUE(QFileInfo::exists(p + "Data_Yedek/ONCEKI_AKTARIM"));
    EXPECT_TRUE(QFileInfo::exists(p + "Data_Yedek2/DAHA_ONCEKI"));
    EXPECT_EQ(agac(p + "veri"), (QMap<QString, QByteArray>{{"/BENIM", "kullanici"}}));
    // No working folder of the run may be left over, hidden ones included.
    EXPECT_TRUE(QDir(p).entryList({"Data.aktarim-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    QDir(dir.filePath("eski")).removeRecursively();
    QDir(p).removeRecursively();

    // a source named like a folder of the program folder
    SetUp();
    dosya(p + "veri/BENIM", "kullanici");
    mesajlar.clear();
    calistir(kaynak("veri"));
    // Compared as a whole: no earlier Data_Yedek was in the way this time, so no other folder name
    // follows the sentence.
    EXPECT_EQ(mesajlar.value(1), QString::fromUtf8("Aktarım işlemi tamamlandı"));
    EXPECT_EQ(agac(p + "veri"), (QMap<QString, QByteArray>{{"/BENIM", "kullanici"}}));
    EXPECT_TRUE(QFileInfo::exists(d + "/SIRKET.fdb"));
}

TEST_F(Upgrade, ACopyThatFailsLeavesTheLiveFolderWholeAndInPlace) {
    const auto canli = agac(d);
    for (rlim_t sinir : {rlim_t(0), rlim_t(300 * 1024)}) {  // at the first byte, or midway through a database
        SCOPED_TRACE(sinir);
        const QString s = kaynak("DATA");
        mesajlar.clear();
        {
            // The limit holds for this block only. The source is built before it, and the checks
            // and the removal run after it is lifted.
            DosyaSiniri kisit(sinir);
            calistir(s);
        }
        ASSERT_EQ(mesajlar.size(), 2) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(mesajlar[1].startsWith(QString::fromUtf8("Hedef \"Data\" klasörü kullanımda.")));
        EXPECT_TRUE(mesajlar[1].contains(QString::fromUtf8("Veri klasörünüz yerinde, değişmedi: ") + d));
        EXPECT_EQ(agac(d), canli);
        // No kept folder means that the live one was not moved aside before the copy was complete.
        EXPECT_FALSE(QFileInfo::exists(p + "Data_Yedek"));
        EXPECT_TRUE(QDir(p).entryList({"Data.aktarim-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
        EXPECT_EQ(ayar.StoredValue1("VARSAYILANSIRKODU").toString(), QStringLiteral("x"));
        // Only the source is rebuilt for the second limit. The live folder stays, so the second
        // round also runs on what the first failure left behind.
        QDir(dir.filePath("eski")).removeRecursively();
    }
}

} // namespace
