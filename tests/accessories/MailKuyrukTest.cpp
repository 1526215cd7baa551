// The bulk mailer's queue against the loopback SMTP stand-in: run folders
// and message files, sending with errors sorted, pacing on a fake clock,
// cancel, and the unsent list.
#include "accessories/ZtMailKuyruk.h"
#include "platform/Clock.h"
#include "platform/db/MemDataSet.h"
#include "platform/mail/ZtMailDLLU.h"
#include "tests/support/SmtpSunucu.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mailkuyruk;

namespace {

QStringList msgler(const QString& d) { return QDir(d).entryList({"*.msg"}, QDir::Files, QDir::Name); }

void doldur(ztmail::TMailDLL& dll, const QString& konu = "Kampanya") {
    dll.RegisterDLL();
    dll.SendData.Clear();
    dll.SendData.SenderMail = "satis@ornek.com";
    dll.SendData.Subject = konu;
    dll.SendData.HtmlText = "<p>Merhaba</p>";
}

QString kuyruk(const QTemporaryDir& kok, ztmail::TMailDLL& dll, const QStringList& adresler, const QString& konu = "Kampanya") {
    doldur(dll, konu);
    const QString d = QDir(kok.path()).filePath(KlasorAdi(konu, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6))));
    QDir().mkpath(d);
    for (const QString& a : adresler) EXPECT_EQ(MesajYaz(dll, d, a), "") << a.toStdString();
    return d;
}

} // namespace

TEST(MailKuyrugu, NamesStayInsideTheQueue) {
    const QDateTime t(QDate(2026, 2, 3), QTime(4, 5, 6));
    struct Case {
        QString konu, klasor;
    };
    for (const Case& c : {Case{"Şubat Kampanyası", "[Şubat Kampanyası] [2026_02_03_04_05_06]"},
                          Case{"../x", "[.._x] [2026_02_03_04_05_06]"},
                          Case{"a/b\\c:[d]", "[a_b_c__d_] [2026_02_03_04_05_06]"},
                          Case{"..", "[__] [2026_02_03_04_05_06]"},
                          Case{QString(150, 'k'), "[" + QString(100, 'k') + "] [2026_02_03_04_05_06]"}})
        EXPECT_EQ(KlasorAdi(c.konu, t), c.klasor) << c.konu.toStdString();
    EXPECT_EQ(GuvenliAd("../../etc/passwd@x.com"), ".._.._etc_passwd_x.com");
    EXPECT_EQ(Alicilar("a@ornek.com;; b@ornek.com ;", false, "s@ornek.com"), (QStringList{"a@ornek.com", "b@ornek.com"}));
    EXPECT_EQ(Alicilar("a@ornek.com;  ;b@ornek.com;", true, "s@ornek.com"),
              (QStringList{"a@ornek.com", "b@ornek.com", "s@ornek.com"}));
}

TEST(MailKuyrugu, ARunSendsEveryFileWithItsPartsAndRemovesTheFolder) {
    SmtpSunucu smtp("plain");
    ASSERT_GT(smtp.port, 0);
    QTemporaryDir kok, ekler;
    QFile ek(ekler.filePath("fiyat.pdf")), resim(ekler.filePath("logo.png"));
    ek.open(QIODevice::WriteOnly);
    ek.write("%PDF-1.4");
    ek.close();
    resim.open(QIODevice::WriteOnly);
    resim.write(QByteArray("\x89PNG\r\n\x1a\n", 8));
    resim.close();
    ztmail::TMailDLL dll;
    doldur(dll);
    dll.SendData.Files << ek.fileName();
    dll.SendData.HtmlFiles << resim.fileName();
    dll.SendData.HtmlFilesContentIds << "logo.png";
    const QString d = QDir(kok.path()).filePath(KlasorAdi("Kampanya", QDateTime::currentDateTime()));
    QDir().mkpath(d);
    for (const QString& a : Alicilar("a@ornek.com;; b@ornek.com;", true, "satis@ornek.com"))
        ASSERT_EQ(MesajYaz(dll, d, a), "");
    ASSERT_EQ(msgler(d).size(), 3);
    Gonderici g;
    const Sonuc s = g.Gonder(dll, d, {smtp.port, "127.0.0.1", "", "", false});
    EXPECT_EQ(s.Basarili.size(), 3);
    EXPECT_TRUE(s.Hatalar.isEmpty()) << s.Hatalar.join('|').toStdString();
    EXPECT_FALSE(QDir(d).exists());
    ASSERT_EQ(smtp.mailSayisi(), 3);
    QStringList alicilar;
    for (int i = 1; i <= 3; ++i) {
        const QJsonObject m = smtp.mail(i);
        alicilar << m["rcpt"].toArray()[0].toString();
        const QJsonObject tree = m["tree"].toObject();
        EXPECT_EQ(tree["type"].toString(), "multipart/mixed");
        EXPECT_EQ(tree["parts"].toArray()[0].toObject()["type"].toString(), "multipart/related");
        EXPECT_EQ(tree["parts"].toArray()[1].toObject()["filename"].toString(), "fiyat.pdf");
    }
    alicilar.sort();
    EXPECT_EQ(alicilar, (QStringList{"a@ornek.com", "b@ornek.com", "satis@ornek.com"}));
}

TEST(MailKuyrugu, AConnectionErrorKeepsTheFileAnotherErrorDropsIt) {
    SmtpSunucu smtp("plain");
    ASSERT_GT(smtp.port, 0);
    QTemporaryDir kok;
    ztmail::TMailDLL dll;
    const QString d = kuyruk(kok, dll, {"a@ornek.com", "red@ornek.com", "z@ornek.com"});
    Gonderici g;
    Sonuc s = g.Gonder(dll, d, {smtp.port, "127.0.0.1", "", "", false});
    EXPECT_EQ(s.Basarili.size(), 2);
    ASSERT_EQ(s.Hatalar.size(), 1);
    EXPECT_TRUE(s.Hatalar[0].startsWith("red@ornek.com - Hata : ")) << s.Hatalar[0].toStdString();
    EXPECT_TRUE(s.Mesaj.isEmpty());
    EXPECT_FALSE(QDir(d).exists());

    const QString d2 = kuyruk(kok, dll, {"a@ornek.com", "b@ornek.com"}, "İkinci");
    QTcpServer kapali;
    kapali.listen(QHostAddress::LocalHost);
    const int port = kapali.serverPort();
    kapali.close();
    s = g.Gonder(dll, d2, {port, "127.0.0.1", "", "", false});
    EXPECT_EQ(s.Mesaj, "Mail sunucusuna bağlanılamadı.");
    ASSERT_EQ(s.Hatalar.size(), 1);
    EXPECT_TRUE(s.Hatalar[0].startsWith("Mail sunucusuna bağlanılamadı.\r\nSocket Error"));
    EXPECT_EQ(msgler(d2).size(), 2) << "both files wait for the next run";
    // a password in clear to another machine: refused, the files stay
    s = g.Gonder(dll, d2, {25, "192.0.2.1", "posta", "gizli", false});
    EXPECT_EQ(s.Mesaj, "Sunucu güvenli bağlantı (TLS) sunmuyor; mail gönderilmedi.");
    EXPECT_EQ(msgler(d2).size(), 2);

    // the unsent list: subject and time decoded, an empty folder removed
    QDir(kok.path()).mkpath("[Bos] [2026_01_01_00_00_00]");
    QDir(kok.path()).mkpath("eski");
    QFile(QDir(kok.path()).filePath("eski/x.msg")).open(QIODevice::WriteOnly);
    QDir(kok.path()).mkpath("[Bozuk] [dün]");
    QFile(QDir(kok.path()).filePath("[Bozuk] [dün]/x.msg")).open(QIODevice::WriteOnly);
    const QList<Gonderilmeyen> l = Tara(kok.path());
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].Konu, "İkinci");
    EXPECT_EQ(l[0].Adet, 2);
    EXPECT_EQ(l[0].Tarih, QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6)));
    EXPECT_EQ(l[1].Konu, "");
    EXPECT_EQ(l[1].Adet, 1);
    EXPECT_FALSE(QDir(kok.filePath("[Bos] [2026_01_01_00_00_00]")).exists());
    // a re-send of the kept folder goes through
    s = g.Gonder(dll, l[0].Dizin, {smtp.port, "127.0.0.1", "", "", false});
    EXPECT_EQ(s.Basarili.size(), 2);
    Temizle(kok.path());
    EXPECT_TRUE(QDir(kok.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

TEST(MailKuyrugu, PacingPausesAfterEachBatchButTheLastAndCancelStopsTheRun) {
    SmtpSunucu smtp("plain");
    ASSERT_GT(smtp.port, 0);
    QTemporaryDir kok;
    ztmail::TMailDLL dll;
    QStringList adresler;
    for (int i = 1; i <= 7; ++i) adresler << QString("k%1@ornek.com").arg(i);
    const QString d = kuyruk(kok, dll, adresler);
    QDateTime saat(QDate(2026, 1, 1), QTime(9, 0));
    platform::setClock([&] { return saat; });
    QList<qint64> anlar;
    Gonderici g;
    g.Bekle = [&](int ms) { saat = saat.addMSecs(ms); };
    g.Ilerleme = [&](int, int) { anlar << QDateTime(QDate(2026, 1, 1), QTime(9, 0)).msecsTo(saat); };
    QStringList durumlar;
    g.Durum = [&](const QString& s) { durumlar << s; };
    const Sonuc s = g.Gonder(dll, d, {smtp.port, "127.0.0.1", "", "", false, 3, 10, true});
    platform::setClock({});
    EXPECT_EQ(s.Basarili.size(), 7);
    EXPECT_EQ(anlar, (QList<qint64>{0, 0, 0, 10500, 10500, 10500, 21000}));
    EXPECT_TRUE(durumlar.contains("Spam koruması bekleme süresi..."));

    // cancel after the second file: the rest stays queued
    const QString d2 = kuyruk(kok, dll, adresler, "İptal");
    int n = 0;
    Gonderici g2;
    g2.Ilerleme = [&](int i, int) { n = i; };
    g2.Iptal = [&] { return n >= 2; };
    const Sonuc s2 = g2.Gonder(dll, d2, {smtp.port, "127.0.0.1", "", "", false});
    EXPECT_EQ(s2.Basarili.size(), 2);
    EXPECT_EQ(msgler(d2).size(), 5);
}

TEST(MailKuyrugu, FieldsOfTheRecordFillTheirPlaceholders) {
    db::MemDataSet v;
    v.addField("ADI", db::FieldType::String, 20);
    v.addField("BAKIYE", db::FieldType::String, 20);
    v.open();
    v.appendRecord({"Ali", "100,00"});
    EXPECT_EQ(AlanlariDoldur("Sayın [ADI], bakiyeniz [BAKIYE]. [ADI] [adi] [YOK]", v),
              "Sayın Ali, bakiyeniz 100,00. Ali [adi] [YOK]");
}
