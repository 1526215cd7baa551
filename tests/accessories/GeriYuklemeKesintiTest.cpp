// A replacing restore killed in a child process at each of its steps, then
// the next start (the login's recovery); and a damaged backup restored from
// a process that has a terminal.
#include "accessories/YedekIslemleri.h"
#include "company/Oturum.h"
#include "platform/db/ContentDigest.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"
#include "tests/accessories/YedekFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

using yedekfx::YedekTest;

namespace {

QString yardimci() { return QCoreApplication::applicationDirPath() + QStringLiteral("/lumora-geriyukle-kesinti"); }

class GeriYuklemeKesintisi : public YedekTest {
protected:
    // A backup of the databases as they are now; then rows added, so that
    // the databases in place differ from the backup.
    void hazirla() {
        db::ServiceManager sm;
        yedekKlasoru = dir.filePath(QStringLiteral("Yedek/1"));
        yedek::YedekAl(sm, klasor, yedekKlasoru, true, true);
        yil.disconnect();
        resim.disconnect();
        yeniYil = yedekfx::icerik(yilYolu);
        yeniResim = yedekfx::icerik(resimYolu);
        yil.connect();
        resim.connect();
        satirEkle(yil, 10, 11);
        satirEkle(resim, 10, 11);
        yil.disconnect();
        resim.disconnect();
        eskiYil = yedekfx::icerik(yilYolu);
        eskiResim = yedekfx::icerik(resimYolu);
        QFile::copy(yilYolu, dir.filePath(QStringLiteral("eski-yil")));
        QFile::copy(resimYolu, dir.filePath(QStringLiteral("eski-resim")));
    }
    void eskiyeDon() {
        for (const auto& [kopya, yer] : {std::pair{dir.filePath(QStringLiteral("eski-yil")), yilYolu},
                                         std::pair{dir.filePath(QStringLiteral("eski-resim")), resimYolu}}) {
            QFile::remove(yer);
            ASSERT_TRUE(QFile::copy(kopya, yer));
        }
    }
    // Every file of the year folder that a restore makes beside the databases.
    QStringList artiklar() {
        return QDir(klasor).entryList({QStringLiteral("*.ESKI"), QStringLiteral("*.YENI"), QStringLiteral("*.GERIYUKLEME")},
                                      QDir::Files);
    }
    QString yedekKlasoru;
    std::map<QString, QByteArray> eskiYil, eskiResim, yeniYil, yeniResim;
};

TEST_F(GeriYuklemeKesintisi, AKillAtEveryStepLeavesBothOldOrBothNewAndTheNextStartRecovers) {
    hazirla();
    QStringList adimlar;
    int eskiler = 0, yeniler = 0;
    for (int adim = 1; adim < 40; ++adim) {
        SCOPED_TRACE(adim);
        eskiyeDon();
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(yardimci(), {yedekKlasoru, klasor, QString::number(adim)});
        ASSERT_TRUE(p.waitForFinished(120000));
        const QStringList cikti = QString::fromUtf8(p.readAll()).split('\n', Qt::SkipEmptyParts);
        if (p.exitStatus() == QProcess::NormalExit) {
            // past its last step: the run ended by itself
            ASSERT_EQ(p.exitCode(), 0) << cikti.join('|').toStdString();
            EXPECT_TRUE(artiklar().isEmpty());
            EXPECT_TRUE(db::contentDifferences(yedekfx::icerik(yilYolu), yeniYil).isEmpty());
            break;
        }
        adimlar << cikti.value(adim - 1);
        // the next start: the login finds the journal
        QString rapor;
        ASSERT_NO_THROW(rapor = YarimGeriYuklemeyiBitir(klasor));
        EXPECT_TRUE(rapor.startsWith(QString::fromUtf8("Yarım kalmış bir geri yükleme bulundu"))) << rapor.toStdString();
        EXPECT_EQ(artiklar(), QStringList()) << "nothing left beside the databases";
        // both open, whole, and of the same side
        std::map<QString, QByteArray> y, r;
        ASSERT_NO_THROW(y = yedekfx::icerik(yilYolu)) << cikti.join('|').toStdString();
        ASSERT_NO_THROW(r = yedekfx::icerik(resimYolu));
        const bool eski = db::contentDifferences(y, eskiYil).isEmpty() && db::contentDifferences(r, eskiResim).isEmpty();
        const bool yeni = db::contentDifferences(y, yeniYil).isEmpty() && db::contentDifferences(r, yeniResim).isEmpty();
        EXPECT_TRUE(eski || yeni) << "killed after " << cikti.value(adim - 1).toStdString();
        eskiler += eski;
        yeniler += yeni;
    }
    EXPECT_GE(adimlar.size(), 10) << adimlar.join('|').toStdString();
    EXPECT_GT(eskiler, 0);
    EXPECT_GT(yeniler, 0) << "a kill after every new database opened completes the restore";
    // and a restore started again runs through
    eskiyeDon();
    db::ServiceManager sm;
    EXPECT_NO_THROW(yedek::GeriYukle(sm, yedekKlasoru, klasor, true, true));
    EXPECT_TRUE(db::contentDifferences(yedekfx::icerik(resimYolu), yeniResim).isEmpty());
}

TEST_F(GeriYuklemeKesintisi, ADamagedBackupNeverWaitsForTheTerminal) {
    hazirla();
    for (const char* ad : {"Lumora.ZBK", "Resim.ZBK"}) {
        SCOPED_TRACE(ad);
        QFile z(yedekKlasoru + QLatin1Char('/') + QLatin1String(ad));
        const qint64 boy = z.size();
        ASSERT_TRUE(z.resize(boy / 2));
        // a terminal of its own: the engine's prompt for the next volume would wait on it
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("script"), {QStringLiteral("-qec"),
                                           QStringLiteral("'%1' '%2' '%3' 0").arg(yardimci(), yedekKlasoru, klasor),
                                           QStringLiteral("/dev/null")});
        const bool bitti = p.waitForFinished(90000);
        if (!bitti) p.kill(), p.waitForFinished();
        const QString cikti = QString::fromUtf8(p.readAll());
        ASSERT_TRUE(bitti) << "the restore waited for input: " << cikti.toStdString();
        EXPECT_TRUE(cikti.contains(QString::fromUtf8("yedek dosyası okunamadı"))) << cikti.toStdString();
        EXPECT_TRUE(db::contentDifferences(yedekfx::icerik(yilYolu), eskiYil).isEmpty());
        EXPECT_TRUE(db::contentDifferences(yedekfx::icerik(resimYolu), eskiResim).isEmpty());
        EXPECT_EQ(artiklar(), QStringList());
        QDir(yedekKlasoru).removeRecursively();
        db::ServiceManager sm;
        yedek::YedekAl(sm, klasor, yedekKlasoru, true, true);
    }
}

} // namespace
