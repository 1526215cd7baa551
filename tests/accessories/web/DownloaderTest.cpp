// The download manager against a loopback server: progress, the retry
// question, unpacking into a folder that is swapped in only when whole.
#include "accessories/web/K_DownloaderU.h"
#include "core/general/ZtGenel.h"
#include "core/util/ZipArsiv.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

testdb::LoopbackHttp::Answer cevap(int Durum, const QByteArray& Govde) {
    testdb::LoopbackHttp::Answer a;
    a.status = Durum;
    a.body = Govde;
    return a;
}

// Lists one level, files and folders alike, in name order, so that comparing the whole list shows
// any leftover.
QStringList dosyalar(const QString& Klasor) {
    QStringList l;
    QDir d(Klasor);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) l << f.fileName();
    return l;
}

class Downloader : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        // The answer is passed by address, so a test can change yanit after SetUp and the next
        // question gets the new value.
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &yanit);
        genel.LoginUserName = QStringLiteral("ALI");
    }
    void TearDown() override { testdb::restoreHome(); }
    QTemporaryDir dir;
    TZtGenelCmp genel;
    QStringList mesajlar;
    // No by default: a Yes to a download that keeps failing would ask again without end.
    int yanit = mrNo;
    testdb::LoopbackHttp http;
};

TEST_F(Downloader, AFileArrivesWholeWithItsProgress) {
    const QByteArray govde(300000, 'x');
    http.route("/dosya.bin", cevap(200, govde));
    const QString hedef = dir.filePath(QStringLiteral("dosya.bin"));
    TK_DownloaderF f;
    int enCok = 0;
    // Keeps the highest value seen, so the check does not depend on what the gauge shows once the
    // download is over.
    QObject::connect(f.Gauge, &QProgressBar::valueChanged, [&](int v) { enCok = std::max(enCok, v); });
    EXPECT_TRUE(f.StartDownload(QStringLiteral("İndiriliyor"), http.url("/dosya.bin"), hedef));
    QFile d(hedef);
    ASSERT_TRUE(d.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.readAll(), govde);
    // While downloading, the gauge counts bytes; unpacking switches it to percent.
    EXPECT_EQ(f.Gauge->maximum(), 300000);
    EXPECT_EQ(enCok, 300000);
    EXPECT_EQ(dosyalar(dir.path()), QStringList{QStringLiteral("dosya.bin")}) << "no leftover part file";
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(Downloader, AnHttpErrorAsksToRetryAndKeepsTheOldFile) {
    const QString hedef = dir.filePath(QStringLiteral("dosya.bin"));
    // In "hayir" the one 404 is answered with No and the download fails. In "evet" the same 404 is
    // answered with Yes and the second request gets the file. Both ask exactly once.
    const struct {
        const char* ad;
        bool sonraVar;  // the second attempt finds the file
        int yanit;
        bool sonuc;
    } durumlar[] = {{"hayir", false, mrNo, false}, {"evet", true, mrYes, true}};
    for (const auto& d : durumlar) {
        // Each pass starts from a file with the old content, so what is read at the end shows
        // whether it was replaced.
        QFile eski(hedef);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
        eski.write("eski");
        eski.close();
        mesajlar.clear();
        int istek = 0;
        http.setHandler([&](const testdb::LoopbackHttp::Request&) -> std::optional<testdb::LoopbackHttp::Answer> {
            // The counter stands first in the condition and so rises on each request, also where
            // the second attempt would find nothing.
            return ++istek >= 2 && d.sonraVar ? cevap(200, "yeni") : cevap(404, "yok");
        });
        yanit = d.yanit;
        TK_DownloaderF f;
        EXPECT_EQ(f.StartDownload(QStringLiteral("İndiriliyor"), http.url("/dosya.bin"), hedef), d.sonuc) << d.ad;
        ASSERT_EQ(mesajlar.size(), 1) << d.ad;
        EXPECT_TRUE(mesajlar[0].contains(QStringLiteral("404"))) << mesajlar[0].toStdString();
        EXPECT_TRUE(mesajlar[0].endsWith(QStringLiteral("\r\nİndirme işlemini tekrar dene."))) << d.ad;
        QFile sonra(hedef);
        ASSERT_TRUE(sonra.open(QIODevice::ReadOnly));
        // After a refusal the old bytes remain; the body of the 404 answer must not end up in the
        // file.
        EXPECT_EQ(sonra.readAll(), d.sonuc ? QByteArray("yeni") : QByteArray("eski")) << d.ad;
        EXPECT_EQ(dosyalar(dir.path()), QStringList{QStringLiteral("dosya.bin")}) << d.ad;
        // The handler refers to istek and d of this pass, so it is removed before they go out of
        // scope.
        http.setHandler(nullptr);
    }
}

TEST_F(Downloader, AnUnsafeAddressIsNotAsked) {
    TK_DownloaderF f;
    // Plain http to a host outside this computer is refused, while the loopback addresses of the
    // other tests are let through. The single message means no retry is offered.
    EXPECT_FALSE(f.StartDownload(QStringLiteral("x"), QStringLiteral("http://indir.ornek/a.zip"), dir.filePath("a")));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(QStringLiteral("Güvensiz indirme adresi: http://indir.ornek/a.zip")));
    EXPECT_FALSE(QFile::exists(dir.filePath("a")));
}

TEST_F(Downloader, AZipReplacesTheFolderOnlyWhenWhole) {
    const QString klasor = dir.filePath(QStringLiteral("hedef"));
    // Puts the target back to one old file, so each case can tell an untouched folder from a
    // replaced one.
    auto eskiKur = [&] {
        QDir(klasor).removeRecursively();
        QDir().mkpath(klasor);
        QFile e(klasor + QStringLiteral("/eski.txt"));
        ASSERT_TRUE(e.open(QIODevice::WriteOnly));
        e.write("eski");
    };
    // a good archive with a folder inside
    QTemporaryDir kaynak;
    QDir().mkpath(kaynak.filePath("alt"));
    for (const char* n : {"a.txt", "alt/b.txt"}) {
        QFile f(kaynak.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(n);
    }
    const QString iyi = dir.filePath(QStringLiteral("iyi.zip"));
    ASSERT_EQ(ziparsiv::pack({kaynak.path() + QStringLiteral("/*")}, iyi, QString(), true), 0);
    QFile z(iyi);
    ASSERT_TRUE(z.open(QIODevice::ReadOnly));
    const QByteArray iyiZip = z.readAll();
    z.close();
    // The archive is served from memory; the file would otherwise turn up in the folder listing
    // below.
    QFile::remove(iyi);
    // an entry that climbs out of the folder, hand-made
    QByteArray kacan = ziparsiv::packBytes(QStringLiteral("aaaaaaaaaaa.txt"), "kacan", 1);
    // Both names are 15 characters long, so the sizes and offsets inside the archive stay right
    // and only the path is bad. A zip holds an entry's name in its local header and again in the
    // central directory, so the loop replaces each occurrence.
    for (qsizetype i = 0; (i = kacan.indexOf("aaaaaaaaaaa.txt", i)) >= 0;) kacan.replace(i, 15, "../../kacan.txt");

    // "bozuk" loses its second half, and with it the directory at the end of the zip. "kacan" is
    // well formed but has an entry pointing outside. Both must leave eski.txt in place.
    const struct {
        const char* ad;
        QByteArray zip;
        bool sonuc;
        QStringList icerik;
    } durumlar[] = {{"saglam", iyiZip, true, {QStringLiteral("a.txt"), QStringLiteral("alt")}},
                    {"bozuk", iyiZip.left(iyiZip.size() / 2) + QByteArray(200, '\0'), false, {QStringLiteral("eski.txt")}},
                    {"kacan", kacan, false, {QStringLiteral("eski.txt")}}};
    for (const auto& d : durumlar) {
        eskiKur();
        mesajlar.clear();
        http.route("/paket.zip", cevap(200, d.zip));
        TK_DownloaderF f;
        EXPECT_EQ(f.StartDownloadExtractZip(QStringLiteral("Paket"), http.url("/paket.zip"), klasor), d.sonuc) << d.ad;
        // In the good case eski.txt is gone: the folder is swapped as a whole and not merged with
        // the old one.
        EXPECT_EQ(dosyalar(klasor), d.icerik) << d.ad;
        EXPECT_EQ(mesajlar.size(), d.sonuc ? 0 : 1) << d.ad;
        if (!d.sonuc) {
            EXPECT_TRUE(mesajlar.value(0).endsWith(QStringLiteral("\r\nZip dosyasından çıkartılırken bazı hatalar oluştu.")))
                << d.ad;
        }
        EXPECT_FALSE(QFile::exists(f.IndirilenDosya())) << d.ad << " the download is deleted";
        // Only the home's TEMP and the target remain, so no half-unpacked folder is left beside
        // it; the next check finds the user's TEMP folder empty too.
        EXPECT_EQ(dosyalar(dir.path()), (QStringList{QStringLiteral("TEMP"), QStringLiteral("hedef")})) << d.ad;
        EXPECT_TRUE(dosyalar(dir.filePath("TEMP/ALI")).isEmpty()) << d.ad;
        EXPECT_FALSE(QFile::exists(dir.filePath("kacan.txt")));
    }
}

TEST_F(Downloader, UnpackingMovesTheGaugeByThePartUnpacked) {
    QByteArray veri(400000, '\0');
    for (int i = 0; i < veri.size(); ++i) veri[i] = char((i * 7919 + i / 5) & 0xff);
    http.route("/paket.zip", cevap(200, ziparsiv::packBytes(QStringLiteral("buyuk.bin"), veri, 1)));
    const QString klasor = dir.filePath(QStringLiteral("hedef"));
    TK_DownloaderF f;
    QList<int> acarken;
    // One gauge serves both the download and the unpacking, so the label's text decides which
    // values belong to the unpacking.
    QObject::connect(f.Gauge, &QProgressBar::valueChanged, [&](int v) {
        if (f.LabelAciklama->text() == QStringLiteral("Sıkıştırılmış dosya ayrıştırılıyor")) acarken << v;
    });
    ASSERT_TRUE(f.StartDownloadExtractZip(QStringLiteral("Paket"), http.url("/paket.zip"), klasor));
    QFile a(klasor + QStringLiteral("/buyuk.bin"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), veri);
    ASSERT_FALSE(acarken.isEmpty());
    // Equal neighbours are allowed, a step back is not.
    EXPECT_TRUE(std::is_sorted(acarken.begin(), acarken.end()));
    // A gauge that jumped from 0 straight to 100 would pass the order check but fail here.
    EXPECT_TRUE(std::any_of(acarken.begin(), acarken.end(), [](int v) { return v > 0 && v < 100; }))
        << "steps between the ends";
    EXPECT_EQ(acarken.last(), 100);
    // The range is now percent, no longer the byte count used for the download.
    EXPECT_EQ(f.Gauge->maximum(), 100);
}

} // namespace
