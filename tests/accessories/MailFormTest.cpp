// The plain mail form against the loopback SMTP stand-in: the settings row
// read in, a single message sent with F2 and logged, a bulk run over a
// dataset with its placeholders and failures.
#include "accessories/AksesuarFormlari.h"
#include "accessories/K_MailU.h"
#include "accessories/MailKurallari.h"
#include "accessories/MailLog.h"
#include "accounts/D_CariU.h"
#include "accounts/forms/A_CariAraU.h"
#include "platform/db/MemDataSet.h"
#include "platform/net/Smtp.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/Klasor.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/SmtpSunucu.h"
#include "tests/support/Modal.h"
#include "reporting/lists/OzelRapU.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class MailFormu : public anafx::AnaFTest {
protected:
    void SetUp() override {
        AnaFTest::SetUp();
        AksesuarFormlariniKaydet();
        QFile::remove(maillog::Dosya());
    }
    void TearDown() override {
        anamenu::KayitlariTemizle();
        AnaFTest::TearDown();
    }
    void ayar(int port) {
        yil(QStringLiteral("INSERT INTO AYAR (BLAYKODU, PARA_SIMGE) VALUES (1, 'TL')"));
        yil(QStringLiteral("UPDATE AYAR SET MAIL_HOST = '127.0.0.1', MAIL_PORT = %1, MAIL_USER = 'posta', "
                           "MAIL_PAS = 'gizli', MAIL_FROM = 'satis@ornek.com', MAIL_REPLYTO = 'cevap@ornek.com', "
                           "MAIL_TO = 'ali@ornek.com; veli@ornek.com'")
                .arg(port));
        D_Genel->Ayar_Ds.close();
    }
};

TEST(MailKurallari, TheMessageNamesTheLastEmptyBoxAndThePortFallsBackTo25) {
    const mailkural::Alanlar dolu{"h", "25", "u", "p", "s@x", "a@x", "k"};
    struct Case {
        const char* ne;
        std::function<void(mailkural::Alanlar&)> bosalt;
        bool toplu;
        QString mesaj;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"all set", [](auto&) {}, false, ""},
             {"server and subject", [](auto& a) { a.Sunucu = a.Konu = " "; }, false, "Mail konusunu belirtmelisiniz..."},
             {"server only", [](auto& a) { a.Sunucu.clear(); }, false, "Sunucu Adresini belirtmelisiniz..."},
             {"password and sender", [](auto& a) { a.Parola = a.Gonderen = ""; }, false,
              "Gönderenin mail adresini belirtmelisiniz..."},
             {"recipient, single", [](auto& a) { a.Alici.clear(); }, false, "Alıcının mail adresini belirtmelisiniz..."},
             {"recipient, bulk", [](auto& a) { a.Alici.clear(); }, true, ""},
             {"port and user", [](auto& a) { a.Port = a.Kullanici = ""; }, true, "Kullanıcı adını belirtmelisiniz..."},
         }) {
        mailkural::Alanlar a = dolu;
        c.bosalt(a);
        EXPECT_EQ(mailkural::Dogrula(a, c.toplu), c.mesaj) << c.ne;
    }
    for (const auto& [metin, port] : std::initializer_list<std::pair<const char*, int>>{
             {"587", 587}, {"abc", 25}, {"", 25}, {" 465 ", 465}})
        EXPECT_EQ(mailkural::Port(metin), port) << metin;
    // TLS is asked of every server but this machine
    for (const auto& [host, tls] : std::initializer_list<std::pair<const char*, bool>>{
             {"127.0.0.1", false}, {"localhost", false}, {"mail.ornek.com", true}, {"10.0.0.5", true}})
        EXPECT_EQ(mailkural::Secenekler({host, "25", "", "", "", "", ""}, {}).tls, tls) << host;
}

TEST(MailKurallari, PlaceholdersAreFilledFromTheirDatasets) {
    db::MemDataSet bakiye, ayar;
    bakiye.addField("CARIKODU", db::FieldType::String, 20);
    bakiye.addField("ADI", db::FieldType::String, 20);
    bakiye.open();
    bakiye.appendRecord({"C1", "Ayşe BAKIYE.ADI"});
    ayar.addField("PARA_SIMGE", db::FieldType::String, 5);
    ayar.open();
    ayar.appendRecord({"TL"});
    QStringList uyarilar;
    const QString r = mailkural::MesajAyarla(
        "Sayın BAKIYE.ADI, BAKIYE.ADI (BAKIYE.CARIKODU) AYAR.PARA_SIMGE BAKIYE.UNVANI OZEL_KOD",
        [&](const QString& t) -> db::DataSet* { return t == "BAKIYE" ? &bakiye : t == "AYAR" ? &ayar : nullptr; },
        [&](const QString& m) { uyarilar << m; });
    EXPECT_EQ(r, "Sayın Ayşe BAKIYE.ADI, Ayşe BAKIYE.ADI (C1) TL BAKIYE.UNVANI OZEL_KOD");
    EXPECT_EQ(uyarilar, (QStringList{
                            "Kullandığınız Tabloya veya Alana erişilemiyor\r\nTablo Adı : BAKIYE\r\nAlan Adı : UNVANI",
                            "Kullandığınız Tabloya veya Alana erişilemiyor\r\nTablo Adı : \r\nAlan Adı : OZEL_KOD"}));
}

TEST_F(MailFormu, F2SendsOneMessageFromTheSettingsRowAndLogsIt) {
    SmtpSunucu smtp("auth", "posta", "gizli");
    ASSERT_GT(smtp.port, 0);
    ayar(smtp.port);
    TK_MailF f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.EdtSunucu->text(), "127.0.0.1");
    EXPECT_EQ(f.EdtKime->text(), "ali@ornek.com; veli@ornek.com");
    EXPECT_TRUE(f.EdtParola->text() == "gizli");
    EXPECT_FALSE(f.BtnBasla->isVisible());
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(mesajlar.value(0), "Mail konusunu belirtmelisiniz...");
    EXPECT_EQ(smtp.mailSayisi(), 0);
    f.EdtKonu->setFocus();
    QTest::keyClicks(f.EdtKonu, "Ekstre | ");
    f.EdtKonu->insert("Şubat");
    f.MemoMesaj->setPlainText("Merhaba");
    f.MemoImza->setPlainText("Satış Bölümü");
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(f.StatusBar->text(), "Gönderildi...");
    ASSERT_EQ(smtp.mailSayisi(), 1);
    const QJsonObject m = smtp.mail(1);
    EXPECT_TRUE(m["authenticated"].toBool());
    EXPECT_EQ(m["rcpt"].toArray().size(), 2);
    EXPECT_EQ(SmtpSunucu::header(m, "Reply-To"), QStringList{"cevap@ornek.com"});
    EXPECT_EQ(SmtpSunucu::header(m, "Subject"), QStringList{"Ekstre | Şubat"});
    EXPECT_EQ(m["tree"]["type"].toString(), "text/plain");
    EXPECT_EQ(m["tree"]["text"].toString(), "Merhaba\r\n\r\nSatış Bölümü");
    const QList<maillog::Satir> log = maillog::Oku(maillog::Dosya());
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].Kime, "ali@ornek.com; veli@ornek.com");
    EXPECT_EQ(log[0].Konu, "Ekstre | Şubat");
    EXPECT_TRUE(QFile::exists(ZtGenel1->TempDizini() + "MailTemp"));
    // a refused login: the status bar tells, nothing is logged
    f.EdtParola->setText("yanlis");
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_TRUE(f.StatusBar->text().startsWith("Authorization")) << f.StatusBar->text().toStdString();
    EXPECT_EQ(maillog::Oku(maillog::Dosya()).size(), 1);
}

TEST_F(MailFormu, ABulkRunFillsEachRecordAndListsTheFailures) {
    SmtpSunucu smtp("auth", "posta", "gizli");
    ASSERT_GT(smtp.port, 0);
    ayar(smtp.port);
    db::MemDataSet bakiye;
    bakiye.addField("CARIKODU", db::FieldType::String, 20);
    bakiye.addField("ADI", db::FieldType::String, 20);
    bakiye.addField("EMAIL", db::FieldType::String, 50);
    bakiye.open();
    bakiye.appendRecord({"C1", "Ali", "ali@ornek.com"});
    bakiye.appendRecord({"C2", "Veli", "red@ornek.com"});
    bakiye.appendRecord({"C3", "Ayşe", "ayse@ornek.com"});
    bakiye.appendRecord({"C4", "Boş", ""});
    TK_MailF f;
    f.TopluMail = true;
    f.MailData = &bakiye;
    f.MailField = "EMAIL";
    f.KodField = "CARIKODU";
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_FALSE(f.EdtKime->isVisible());
    EXPECT_FALSE(f.BtnGonder->isVisible());
    f.EdtKonu->setText("Bakiye");
    f.MemoMesaj->setPlainText("Sayın BAKIYE.ADI, BAKIYE.ADI");
    QTest::mouseClick(f.BtnBasla, Qt::LeftButton);
    ASSERT_EQ(smtp.mailSayisi(), 2);
    EXPECT_EQ(smtp.mail(1)["tree"].toObject()["text"].toString(), "Sayın Ali, Ali\r\n\r\n");
    EXPECT_EQ(smtp.mail(2)["tree"].toObject()["text"].toString(), "Sayın Ayşe, Ayşe\r\n\r\n");
    EXPECT_EQ(f.Gonderilemeyenler, (QStringList{"C2 red@ornek.com", "C4 "}));
    ASSERT_FALSE(mesajlar.isEmpty());
    const QString durum = mesajlar.last();
    EXPECT_TRUE(durum.contains("Toplam Mail Sayısı : 4")) << durum.toStdString();
    EXPECT_TRUE(durum.contains("Gönderilen Mail Sayısı : 2"));
    EXPECT_TRUE(durum.contains("Gönderilemen Mail Sayısı : 2"));
    EXPECT_TRUE(durum.contains("Gönderilemeyen Adresler : "));
    EXPECT_TRUE(durum.contains("C2 red@ornek.com"));
    EXPECT_EQ(maillog::Oku(maillog::Dosya()).size(), 2);
}

} // namespace

namespace {

TEST_F(MailFormu, ALayoutsPagePicturesTravelWithTheMessage) {
    SmtpSunucu smtp("auth", "posta", "gizli");
    ASSERT_GT(smtp.port, 0);
    ayar(smtp.port);
    QTemporaryDir d;
    QStringList resimler;
    for (const char* ad : {"sayfa1.png", "sayfa2.png"}) {
        QFile f(d.filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + ad);
        resimler << f.fileName();
    }
    testmodal::whenOpen<TK_MailF>([&](TK_MailF* f) {
        f->EdtKonu->setText("Dizayn");
        QTest::keyClick(f, Qt::Key_F2);
        f->reject();
    });
    ASSERT_TRUE(OzelRaporMailKaydi().Gonder);
    OzelRaporMailKaydi().Gonder(resimler);
    ASSERT_EQ(smtp.mailSayisi(), 1);
    const QJsonArray parts = smtp.mail(1)["tree"].toObject()["parts"].toArray();
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(parts[1].toObject()["filename"].toString(), "sayfa1.png");
    EXPECT_EQ(parts[2].toObject()["type"].toString(), "image/png");
}

} // namespace

namespace {

TEST(MailKurallari, TheClientsStatusTextsAreShownInTurkish) {
    for (const auto& [ham, tr] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Resolving Host mail.ornek.com", "Sunucu bulunamadı..."},
             {"Connecting to 127.0.0.1", "Bağlanılıyor..."},
             {"Connected.", "Bağlanıldı..."},
             {"Encoding attachment fiyat.pdf", "Ekler Çözülüyor..."},
             {"Disconnecting.", "Bağlantı kesiliyor..."},
             {"Disconnected.", "Bağlantı kesildi.."},
             {"connected", "connected"},  // case-sensitive
             {"Sending", "Sending"}})
        EXPECT_EQ(mailkural::Durum(ham), tr) << ham;
}

TEST_F(MailFormu, F5PutsTheChosenAccountsAddressIntoKime) {
    yil("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, EMAIL) VALUES (7, 'K7', 'Kahve Evi', 'kahve@ornek.com')");
    TD_Cari cari;
    TK_MailF f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(f.BtnBul->isEnabled());
    testmodal::whenOpen<TA_CariAraF>([](TA_CariAraF* a) {
        QApplication::setActiveWindow(a);
        QTest::keyClicks(a->Edit2, QStringLiteral("kahve"));
        QTest::keyClick(a->Edit2, Qt::Key_Return);
        testmodal::closeActive();
    });
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(f.EdtKime->text(), "kahve@ornek.com");
    // nothing chosen: the box keeps its text
    f.EdtKime->setText("eski@ornek.com");
    testmodal::whenOpen<TA_CariAraF>([](TA_CariAraF* a) { a->reject(); });
    QTest::mouseClick(f.BtnBul, Qt::LeftButton);
    EXPECT_EQ(f.EdtKime->text(), "eski@ornek.com");
}

TEST_F(MailFormu, TemplatesAreSavedAndLoadedAndTheHelpNamesTheSample) {
    TK_MailF f;
    f.TopluMail = true;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.MemoMesaj->setPlainText("Sayın BAKIYE.ADI,\nbakiyeniz BAKIYE.TPL_BKY AYAR.PARA_SIMGE.");
    const QString yol = VeriIniDizini() + "Bakiye2";
    QString klasor;
    testmodal::whenOpen<QFileDialog>([&](QFileDialog* d) {
        klasor = d->directory().absolutePath() + "/";
        EXPECT_EQ(d->nameFilters(), QStringList{"Lumora Mail Şablonları (*.LMS)"});
        d->findChild<QLineEdit*>("fileNameEdit")->setText(yol);
        static_cast<QDialog*>(d)->done(QDialog::Accepted);
    });
    QTest::mouseClick(f.BtnSablonKaydet, Qt::LeftButton);
    EXPECT_EQ(QDir(klasor).absolutePath(), QDir(VeriIniDizini()).absolutePath());
    ASSERT_TRUE(QFile::exists(yol + ".LMS")) << "the extension added";
    f.MemoMesaj->clear();
    testmodal::whenOpen<QFileDialog>([&](QFileDialog* d) {
        d->findChild<QLineEdit*>("fileNameEdit")->setText(yol + ".LMS");
        static_cast<QDialog*>(d)->done(QDialog::Accepted);
    });
    QTest::mouseClick(f.BtnSablonAc, Qt::LeftButton);
    EXPECT_EQ(f.MemoMesaj->toPlainText(), "Sayın BAKIYE.ADI,\nbakiyeniz BAKIYE.TPL_BKY AYAR.PARA_SIMGE.");

    mesajlar.clear();
    QTest::mouseClick(f.BtnYardim, Qt::LeftButton);
    ASSERT_EQ(mesajlar.size(), 1);
    const QString y = mesajlar[0];
    for (const QString& s : {QString("Mail göndermeden önce kendi dizaynınızı yapabilirsiniz."),
                             VeriIniDizini() + "Bakiye1.LMS isimli örnek olarak hazırlanmış dosyayı inceleyebilirsiniz.",
                             QString("  AYAR.PARA_SIMGE"),
                             QString("tablo üzerine sağ tuşla tıklayıp \"Özelleştir\" bölümüne geçiniz.")})
        EXPECT_TRUE(y.contains(s)) << s.toStdString() << "\n" << y.toStdString();
}

TEST_F(MailFormu, AServerWithoutTlsIsRefusedAndNothingIsSent) {
    SmtpSunucu notls("notls");
    ASSERT_GT(notls.port, 0);
    ayar(notls.port);
    TK_MailF f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // this machine through an address that is not a loopback one: TLS is asked
    f.EdtSunucu->setText("[::ffff:127.0.0.1]");
    f.EdtKonu->setText("Gizli");
    f.MemoMesaj->setPlainText("Parola yolda açık gitmesin");
    QTest::keyClick(&f, Qt::Key_F2);
    EXPECT_EQ(f.StatusBar->text(), net::tlsYokMetni());
    EXPECT_EQ(notls.mailSayisi(), 0);
    EXPECT_TRUE(maillog::Oku(maillog::Dosya()).isEmpty());
}

} // namespace
