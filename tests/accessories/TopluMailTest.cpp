// The bulk mail form through its mailer against the loopback SMTP stand-in:
// single-message and per-record runs, the checks before a run, errors kept
// or dropped, the unsent list, cancel, the settings file and a report's mail.
#include "accessories/AksesuarFormlari.h"
#include "accessories/MailFormU.h"
#include "accessories/ZtMailer.h"
#include "core/general/ZtFormStorage.h"
#include "platform/Clock.h"
#include "platform/db/MemDataSet.h"
#include "platform/net/Smtp.h"
#include "reporting/engine/DizaynAnaU.h"
#include "reporting/engine/MailSorU.h"
#include "shell/menu/AnaMenu.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/Modal.h"
#include "tests/support/SmtpSunucu.h"
#include "ui/controls/ZtLangComboBox.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

namespace {

QString dosya(const QTemporaryDir& d, const char* ad, const QByteArray& icerik) {
    QFile f(d.filePath(ad));
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
    return f.fileName();
}

// Every part of a message tree, depth first.
QList<QJsonObject> parcalar(const QJsonObject& t) {
    QList<QJsonObject> out{t};
    for (const QJsonValue& p : t["parts"].toArray()) out << parcalar(p.toObject());
    return out;
}
QJsonObject parca(const QJsonObject& m, const QString& tur) {
    for (const QJsonObject& p : parcalar(m["tree"].toObject()))
        if (p["type"].toString() == tur) return p;
    return {};
}

class TopluMail : public anafx::AnaFTest {
protected:
    void SetUp() override {
        AnaFTest::SetUp();
        AksesuarFormlariniKaydet();
        eskiInternet = TMailFormF::InternetVar;
        TMailFormF::InternetVar = [this] { return internet; };
    }
    void TearDown() override {
        TMailFormF::InternetVar = eskiInternet;
        rapor::Kayit() = rapor::Kayitlar{};
        anamenu::KayitlariTemizle();
        AnaFTest::TearDown();
    }
    QString kok() const { return ZtGenel1->TempDizini() + "Mail"; }
    QStringList kosular() const { return QDir(kok()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
    static void sunucu(TMailFormF* f, int port) {
        f->EdtSunucu->setText("127.0.0.1");
        f->SpnPort->setValue(port);
        f->EdtGonderen->setText("satis@ornek.com");
        f->EdtKullanici->setText("posta");
        f->EdtParola->setText("gizli");
    }
    // A single-message run of the form: Is fills it and presses "Gönder".
    void tekli(const QString& alicilar, const std::function<void(TMailFormF*)>& Is) {
        TZtMailer m;
        m.AliciMail = alicilar;
        testmodal::whenOpen<TMailFormF>([&](TMailFormF* f) {
            Is(f);
            f->reject();
        });
        m.Execute(nullptr, nullptr, QString(), 0, true);
    }

    bool internet = true;
    std::function<bool()> eskiInternet;
};

TEST_F(TopluMail, TwoAddressesAnEmptyPartATrailingSeparatorAndTheCopyGiveThreeMessages) {
    SmtpSunucu smtp("auth", "posta", "gizli");
    ASSERT_GT(smtp.port, 0);
    QTemporaryDir d;
    const QString pdf = dosya(d, "fiyat.pdf", "%PDF-1.4 fiyat");
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        QImage(2, 2, QImage::Format_RGB32).save(&b, "PNG");
    }
    const QString resim = dosya(d, "logo.png", png);
    TZtMailer m;
    m.AliciMail = "a@ornek.com;; b@ornek.com;";
    m.Konu = "Kampanya";
    m.EklenecekDosya = pdf;
    QStringList hepsi, basarili;
    m.OnBitti = [&](const QStringList& a, const QStringList& b) {
        hepsi = a;
        basarili = b;
    };
    bool acildi = false;
    testmodal::whenOpen<TMailFormF>([&](TMailFormF* f) {
        acildi = true;
        EXPECT_TRUE(f->PanelAlici->isVisible());
        EXPECT_FALSE(f->GrpSpam->isVisible());
        EXPECT_TRUE(f->RbDuz->isChecked()) << "a single message starts as plain text";
        EXPECT_FALSE(f->BtnRehber->isEnabled());
        EXPECT_EQ(f->Ekler, QStringList{pdf});
        EXPECT_EQ(f->EdtKonu->text(), "Kampanya");
        EXPECT_EQ(f->EdtAlici->toolTip(), f->EdtAlici->text());
        sunucu(f, smtp.port);
        f->EdtGorunen->setText("Satış");
        f->ChkKopya->setChecked(true);
        f->ChkOkundu->setChecked(true);
        QTest::mouseClick(f->RbGrafik, Qt::LeftButton);
        EXPECT_TRUE(f->XHtmlEditor->isVisible());
        f->XHtmlEditor->setHtml("<p>Merhaba <b>dünya</b></p><p><img src=\"" + QUrl::fromLocalFile(resim).toString() +
                                "\"></p>");
        QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
        f->reject();
    });
    m.Execute(nullptr, nullptr, QString(), 0, true);
    ASSERT_TRUE(acildi);
    EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), "Gönderim tamamlandı.") << mesajlar.join('|').toStdString();
    ASSERT_EQ(smtp.mailSayisi(), 3);
    QStringList alicilar;
    for (int i = 1; i <= 3; ++i) {
        const QJsonObject mail = smtp.mail(i);
        alicilar << mail["rcpt"].toArray()[0].toString();
        EXPECT_EQ(SmtpSunucu::header(mail, "Subject"), QStringList{"Kampanya"});
        EXPECT_EQ(SmtpSunucu::header(mail, "From"), QStringList{"Satış <satis@ornek.com>"});
        EXPECT_EQ(SmtpSunucu::header(mail, "Disposition-Notification-To").size(), 1);
        const QString html = parca(mail, "text/html")["text"].toString();
        EXPECT_TRUE(html.contains("dünya")) << html.toStdString();
        EXPECT_TRUE(html.contains("src=\"cid:logo.png\"")) << html.toStdString();
        EXPECT_FALSE(html.contains("<body")) << "the body's inner HTML only";
        EXPECT_EQ(QByteArray::fromBase64(parca(mail, "image/png")["data"].toString().toLatin1()), png);
        EXPECT_EQ(parca(mail, "application/pdf")["filename"].toString(), "fiyat.pdf");
    }
    alicilar.sort();
    EXPECT_EQ(alicilar, (QStringList{"a@ornek.com", "b@ornek.com", "satis@ornek.com"}));
    EXPECT_EQ(hepsi.size(), 3);
    EXPECT_EQ(basarili, hepsi);
    EXPECT_TRUE(kosular().isEmpty()) << "a folder whose files were all sent goes";
}

TEST_F(TopluMail, TheChecksBeforeARunGoInOrderAndWriteNothing) {
    TMailFormF f;
    f.SrkMail = true;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    internet = false;
    struct Adim {
        const char* mesaj;
        std::function<void()> duzelt;
    };
    const Adim adimlar[] = {
        {"Aktif bir internet bağlantısı bulunamadı.", [&] { internet = true; }},
        {"Mail sunucu adresini giriniz.", [&] { f.EdtSunucu->setText("127.0.0.1"); }},
        {"Mail adresinizi giriniz.", [&] { f.EdtGonderen->setText("satis@ornek.com"); }},
        {"Kullanıcı adınızı giriniz.", [&] { f.EdtKullanici->setText("posta"); }},
        {"Kullanıcı parolanızı giriniz.", [&] { f.EdtParola->setText("gizli"); }},
        {"Mail konusunu giriniz.", [&] { f.EdtKonu->setText("Konu"); f.SetHeaderColapse(true); }},
        {"Alıcı Mail adresini giriniz.", [] {}},
    };
    for (const Adim& a : adimlar) {
        mesajlar.clear();
        QTest::mouseClick(f.BtnGonder, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{a.mesaj});
        a.duzelt();
    }
    EXPECT_TRUE(f.PanelBaslik->isVisible()) << "a missing recipient opens the header";
    EXPECT_EQ(f.BtnBaslik->text(), "-");
    EXPECT_TRUE(kosular().isEmpty());
}

TEST_F(TopluMail, PerRecordRunFillsPlaceholdersAttachesTheRecordsFileAndPaces) {
    SmtpSunucu smtp("auth", "posta", "gizli");
    ASSERT_GT(smtp.port, 0);
    QTemporaryDir d;
    const QString ekstre = dosya(d, "ekstre1.pdf", "%PDF-1.4 ekstre");
    db::MemDataSet v;
    v.addField("KOD", db::FieldType::String, 10);
    v.addField("ADI", db::FieldType::String, 20);
    v.addField("EMAIL", db::FieldType::String, 50);
    v.addField("MAIL_ATTACHMENT", db::FieldType::String, 200);
    v.open();
    v.appendRecord({"K1", "Ali", "ali@ornek.com", ekstre});
    v.appendRecord({"K2", "Veli", " ", ""});
    v.appendRecord({"K3", "Ayşe", "ayse@ornek.com", d.filePath("yok.pdf")});
    v.appendRecord({"K4", "Atla", "atla@ornek.com", ""});
    for (const char* a : {"can", "cem", "su"}) v.appendRecord({"K", QString(a), QString(a) + "@ornek.com", ""});
    TZtLangComboBox combo;
    combo.addItems({"Seçiniz", "Adı", "Kod"});
    combo.FieldList = {"", "ADI", "KOD"};
    TZtMailer m;
    m.BeforeMailDosya = [&](db::DataSet& Ds, bool& Devam) {
        if (Ds.fieldByName("KOD").asString() == "K4") Devam = false;
    };
    QDateTime saat(QDate(2026, 1, 1), QTime(9, 0));
    const QDateTime bas = saat;
    platform::setClock([&] { return saat; });
    QList<qint64> anlar;
    QString hatalar;
    bool sekmeHatalar = false;
    testmodal::whenOpen<TMailFormF>([&](TMailFormF* f) {
        EXPECT_FALSE(f->PanelAlici->isVisible());
        EXPECT_TRUE(f->GrpSpam->isVisible());
        ASSERT_EQ(f->LstAlanlar->topLevelItemCount(), 2);
        EXPECT_EQ(f->LstAlanlar->topLevelItem(0)->text(0), "Adı");
        sunucu(f, smtp.port);
        f->EdtKonu->setText("Ekstre");
        f->SpnAdet->setValue(3);
        f->SpnSure->setValue(10);
        f->Bekle = [&](int ms) { saat = saat.addMSecs(ms); };
        QObject::connect(f, &TMailFormF::Ilerledi, f, [&](int, int) { anlar << bas.msecsTo(saat); });
        f->XHtmlEditor->setHtml("<p>Sayın </p>");
        f->XHtmlEditor->moveCursor(QTextCursor::End);
        // a double click on a field puts it where the cursor is
        QTreeWidgetItem* adi = f->LstAlanlar->topLevelItem(0);
        const QPoint p = f->LstAlanlar->visualItemRect(adi).center();
        QTest::mouseClick(f->LstAlanlar->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(f->LstAlanlar->viewport(), Qt::LeftButton, {}, p);
        EXPECT_TRUE(f->XHtmlEditor->toPlainText().contains("Sayın [ADI]")) << f->XHtmlEditor->toPlainText().toStdString();
        f->XHtmlEditor->moveCursor(QTextCursor::End);
        f->XHtmlEditor->insertPlainText(", kodunuz [KOD].");
        f->PageControl1->setCurrentWidget(f->TabOnizleme);
        EXPECT_TRUE(f->Onizleme->toPlainText().contains("Sayın Ayşe, kodunuz K3.")) << "the current record fills the preview";
        EXPECT_TRUE(QFile::exists(ZtGenel1->TempDizini() + "preview.html"));
        QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
        hatalar = f->MemoHatalar->toPlainText();
        sekmeHatalar = f->PageControl1->currentWidget() == f->TabHatalar;
        f->reject();
    });
    v.locate("KOD", "K3");
    m.Execute(&combo, &v, "EMAIL", v.recordCount(), false);
    platform::setClock({});
    ASSERT_EQ(smtp.mailSayisi(), 5);
    QMap<QString, QJsonObject> gelen;
    for (int i = 1; i <= 5; ++i) gelen[smtp.mail(i)["rcpt"].toArray()[0].toString()] = smtp.mail(i);
    EXPECT_EQ(gelen.keys(), (QStringList{"ali@ornek.com", "ayse@ornek.com", "can@ornek.com", "cem@ornek.com", "su@ornek.com"}));
    EXPECT_TRUE(parca(gelen["ali@ornek.com"], "text/html")["text"].toString().contains("Sayın Ali, kodunuz K1."));
    EXPECT_EQ(parca(gelen["ali@ornek.com"], "application/pdf")["filename"].toString(), "ekstre1.pdf");
    EXPECT_TRUE(parca(gelen["ayse@ornek.com"], "application/pdf").isEmpty()) << "a missing file is not attached";
    EXPECT_TRUE(parca(gelen["ayse@ornek.com"], "text/html")["text"].toString().contains("Sayın Ayşe"));
    EXPECT_EQ(hatalar, "Bilg.Kodu : K2 - Mail adresi belirtilmemis.");
    EXPECT_TRUE(sekmeHatalar);
    EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), "Gönderim tamamlandı fakat bazı hatalar oluştu.");
    EXPECT_EQ(anlar, (QList<qint64>{0, 0, 0, 10500, 10500})) << "a pause after the third, none after the last";
    EXPECT_EQ(v.fieldByName("KOD").asString(), "K1") << "back on the first record";
}

TEST_F(TopluMail, ErrorsAreSortedKeptFilesAreListedAndSentAgain) {
    SmtpSunucu smtp("auth", "posta", "gizli"), kopuk("drop");
    ASSERT_GT(smtp.port, 0);
    ASSERT_GT(kopuk.port, 0);
    // a refusal of one recipient: listed, its file dropped, the others sent
    QString hatalar;
    tekli("a@ornek.com;red@ornek.com;z@ornek.com", [&](TMailFormF* f) {
        sunucu(f, smtp.port);
        f->EdtKonu->setText("../x");
        QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
        hatalar = f->MemoHatalar->toPlainText();
        EXPECT_EQ(f->PageControl1->currentWidget(), f->TabHatalar);
    });
    EXPECT_TRUE(hatalar.startsWith("red@ornek.com - Hata : ")) << hatalar.toStdString();
    EXPECT_EQ(smtp.mailSayisi(), 2);
    EXPECT_TRUE(kosular().isEmpty());

    // a cut line: the run stops, every file stays, inside the queue
    tekli("a@ornek.com;b@ornek.com", [&](TMailFormF* f) {
        sunucu(f, kopuk.port);
        f->EdtKonu->setText("../x");
        QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
        hatalar = f->MemoHatalar->toPlainText();
    });
    EXPECT_TRUE(mesajlar.contains("Mail sunucusuna bağlanılamadı."));
    EXPECT_TRUE(hatalar.startsWith("Mail sunucusuna bağlanılamadı.\nSocket Error")) << hatalar.toStdString();
    ASSERT_EQ(kosular().size(), 1);
    EXPECT_TRUE(kosular()[0].startsWith("[.._x] [")) << kosular()[0].toStdString();
    EXPECT_EQ(QDir(kok() + "/" + kosular()[0]).entryList({"*.msg"}).size(), 2);

    // the unsent list: the kept run, an empty leftover removed; sent again, then cleared
    QDir(kok()).mkpath("[Bos] [2026_01_01_00_00_00]");
    tekli("yeni@ornek.com", [&](TMailFormF* f) {
        sunucu(f, smtp.port);
        f->PageControl1->setCurrentWidget(f->TabGonderilmeyen);
        EXPECT_TRUE(f->BtnTemizle->isVisible());
        EXPECT_EQ(f->BtnGonder->text(), "Seçili Gönderilemeyen Mailleri Gönder");
        ASSERT_EQ(f->GrdGonderilmeyen->rowCount(), 1);
        EXPECT_EQ(f->GrdGonderilmeyen->item(0, 0)->text(), ".._x");
        EXPECT_EQ(f->GrdGonderilmeyen->item(0, 2)->text(), "2");
        mesajlar.clear();
        QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), ".._x konulu gönderilemeyen mailler gönderilecektir.\r\nDevam etmek istiyor musunuz?");
        EXPECT_EQ(f->EdtKonu->text(), ".._x");
        EXPECT_EQ(f->BtnGonder->text(), "Gönder");
        f->PageControl1->setCurrentWidget(f->TabGonderilmeyen);
        EXPECT_EQ(f->GrdGonderilmeyen->rowCount(), 0);
        mesajlar.clear();
        QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
        EXPECT_EQ(mesajlar, QStringList{"Listelenmiş kayıt bulunamadı."});
    });
    EXPECT_EQ(smtp.mailSayisi(), 4);
    EXPECT_TRUE(kosular().isEmpty());

    tekli("a@ornek.com", [&](TMailFormF* f) {
        sunucu(f, kopuk.port);
        f->EdtKonu->setText("Kalan");
        QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
        f->PageControl1->setCurrentWidget(f->TabGonderilmeyen);
        ASSERT_EQ(f->GrdGonderilmeyen->rowCount(), 1);
        QTest::mouseClick(f->BtnTemizle, Qt::LeftButton);
        EXPECT_EQ(f->GrdGonderilmeyen->rowCount(), 0);
    });
    EXPECT_TRUE(mesajlar.contains("Gönderilemeyen mailler listesi temizlenecektir.\r\nDevam etmek istiyor musunuz?"));
    EXPECT_TRUE(kosular().isEmpty());
}

TEST_F(TopluMail, CancelStopsBeforeTheNextFileAndTheRestStayQueued) {
    SmtpSunucu smtp("auth", "posta", "gizli");
    ASSERT_GT(smtp.port, 0);
    QStringList hepsi, basarili;
    TZtMailer m;
    m.AliciMail = "k1@ornek.com;k2@ornek.com;k3@ornek.com;k4@ornek.com;k5@ornek.com";
    m.OnBitti = [&](const QStringList& a, const QStringList& b) {
        hepsi = a;
        basarili = b;
    };
    testmodal::whenOpen<TMailFormF>([&](TMailFormF* f) {
        sunucu(f, smtp.port);
        f->EdtKonu->setText("İptal");
        QObject::connect(f, &TMailFormF::Ilerledi, f, [f](int i, int) {
            if (i == 2) QTest::mouseClick(f->BtnIptal, Qt::LeftButton);
        });
        QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
        EXPECT_FALSE(f->DlgIlerleme->isVisible());
        f->reject();
    });
    m.Execute(nullptr, nullptr, QString(), 0, true);
    EXPECT_TRUE(mesajlar.contains("Mail gönderimi iptal edilecektir.\r\nDevam etmek istiyor musunuz?"));
    EXPECT_EQ(smtp.mailSayisi(), 2);
    EXPECT_EQ(hepsi.size(), 5);
    EXPECT_EQ(basarili.size(), 2);
    ASSERT_EQ(kosular().size(), 1);
    EXPECT_EQ(QDir(kok() + "/" + kosular()[0]).entryList({"*.msg"}).size(), 3);
}

TEST_F(TopluMail, TheSettingsFileKeepsTheBoxesWithThePasswordProtectedAndWins) {
    QTemporaryDir d;
    const QString ini = d.filePath("posta.ini");
    TZtMailer m;
    m.StorageFileName = ini;
    testmodal::whenOpen<TMailFormF>([&](TMailFormF* f) {
        sunucu(f, 587);
        f->EdtGorunen->setText("Satış");
        f->ChkSSL->setChecked(true);
        f->ChkKopya->setChecked(true);
        f->ChkOkundu->setChecked(true);
        f->SpnAdet->setValue(3);
        f->SpnSure->setValue(10);
        f->ModSec(1);
        f->reject();
    });
    m.Execute(nullptr, nullptr, QString(), 0, false);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString metin = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(metin.contains("HOST=127.0.0.1")) << metin.toStdString();
    EXPECT_TRUE(metin.contains("MAIL_EDITOR=1"));
    EXPECT_FALSE(metin.contains("gizli")) << "the password is not kept in clear";
    QFile durum(QDir(ZtGenel1->FormAyarDizini()).filePath("TMailFormF.ini"));
    ASSERT_TRUE(durum.open(QIODevice::ReadOnly));
    const QByteArray durumMetni = durum.readAll();
    EXPECT_TRUE(durumMetni.contains("127.0.0.1"));
    EXPECT_FALSE(durumMetni.contains("gizli"));

    // the file's values win over the form's own state
    {
        TZtStorage s;
        s.StoredValues.Add().Name = "HOST";
        s.SetFileName(ini);
        s.SetStoredValue("HOST", "mail.ornek.com");
        s.SaveValues();
    }
    testmodal::whenOpen<TMailFormF>([&](TMailFormF* f) {
        EXPECT_EQ(f->EdtSunucu->text(), "mail.ornek.com");
        EXPECT_EQ(f->EdtParola->text(), "gizli");
        EXPECT_EQ(f->EdtGorunen->text(), "Satış");
        EXPECT_EQ(f->SpnPort->value(), 587);
        EXPECT_TRUE(f->ChkSSL->isChecked());
        EXPECT_TRUE(f->ChkKopya->isChecked());
        EXPECT_TRUE(f->ChkOkundu->isChecked());
        EXPECT_EQ(f->SpnAdet->value(), 3);
        EXPECT_EQ(f->SpnSure->value(), 10);
        EXPECT_EQ(f->Mod(), 1);
        f->reject();
    });
    m.Execute(nullptr, nullptr, QString(), 0, false);
}

TEST_F(TopluMail, ABoxWithoutTlsOnAnotherMachineOrAServerWithoutItIsRefused) {
    SmtpSunucu notls("notls");
    ASSERT_GT(notls.port, 0);
    tekli("a@ornek.com", [&](TMailFormF* f) {
        sunucu(f, notls.port);
        f->ChkSSL->setChecked(true);
        f->EdtKonu->setText("Gizli");
        QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
    });
    EXPECT_TRUE(mesajlar.contains(net::tlsYokMetni())) << mesajlar.join('|').toStdString();
    EXPECT_EQ(notls.mailSayisi(), 0);
    ASSERT_EQ(kosular().size(), 1) << "the file waits for a safe server";
}

TEST_F(TopluMail, TheFormsOperationsAndTheAddressPanel) {
    TMailFormF f;
    f.SrkMail = true;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_FALSE(f.LblSSLYardim->isVisible()) << "no help address is set";
    {
        TStoredValue& v = AnaF->FSAyar.StoredValues.Add();
        v.Name = "WEB_SSL_YARDIM";
        v.Value = "https://yardim.ornek.com/ssl";
        TMailFormF g;
        g.show();
        EXPECT_TRUE(g.LblSSLYardim->isVisible());
        EXPECT_TRUE(g.LblSSLYardim->text().contains("https://yardim.ornek.com/ssl"));
    }
    f.SetMesaj(QStringList{"Bir\r\nİki", "Üç"});
    EXPECT_EQ(f.XHtmlEditor->toPlainText(), "Bir\nİki\nÜç");
    EXPECT_TRUE(f.GetMesaj().contains("Üç"));
    f.ModSec(2);
    f.Memo->clear();
    f.SetMesaj(QString("<p>Dört</p>"));
    EXPECT_EQ(f.GetMesaj(), "<p>Dört</p>");
    EXPECT_EQ(f.XHtmlEditor->toPlainText(), "Dört");
    f.SetHeaderColapse(true);
    EXPECT_FALSE(f.PanelBaslik->isVisible());
    EXPECT_EQ(f.BtnBaslik->text(), "+");
    QTest::mouseClick(f.BtnBaslik, Qt::LeftButton);
    EXPECT_TRUE(f.PanelBaslik->isVisible());

    f.EdtAlici->setText("a@ornek.com; ;b@ornek.com;");
    QString satirlar;
    testmodal::whenOpen<QDialog>([&](QDialog* d) {
        ASSERT_EQ(d, f.DlgAdres);
        satirlar = f.MemoAdres->toPlainText();
        f.MemoAdres->setPlainText("a@ornek.com\n\n c@ornek.com;\n");
        QTest::mouseClick(f.BtnAdresTamam, Qt::LeftButton);
    });
    QTest::mouseClick(f.BtnCokSatir, Qt::LeftButton);
    EXPECT_EQ(satirlar, "a@ornek.com\nb@ornek.com");
    EXPECT_EQ(f.EdtAlici->text(), "a@ornek.com; c@ornek.com;");
    testmodal::whenOpen<QDialog>([&](QDialog*) { QTest::mouseClick(f.BtnAdresVazgec, Qt::LeftButton); });
    QTest::mouseClick(f.BtnCokSatir, Qt::LeftButton);
    EXPECT_EQ(f.EdtAlici->text(), "a@ornek.com; c@ornek.com;");
}

TEST_F(TopluMail, TheFileButtonsLoadAndSaveTheBodyAndTheAttachments) {
    QTemporaryDir d;
    const QString govde = dosya(d, "govde.html", "<p>Yeni%20fiyat listesi</p>");
    const QString ek = dosya(d, "liste.pdf", "%PDF-1.4");
    TMailFormF f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto sec = [](const QString& yol) {
        testmodal::whenOpen<QFileDialog>([yol](QFileDialog* fd) {
            fd->findChild<QLineEdit*>("fileNameEdit")->setText(yol);
            static_cast<QDialog*>(fd)->done(QDialog::Accepted);
        });
    };
    sec(govde);
    QTest::mouseClick(f.BtnGovdeEkle, Qt::LeftButton);
    EXPECT_EQ(f.XHtmlEditor->toPlainText(), "Yeni fiyat listesi") << "\"%20\" read as a blank";
    sec(d.filePath("kayit.html"));
    QTest::mouseClick(f.BtnGovdeKaydet, Qt::LeftButton);
    QFile k(d.filePath("kayit.html"));
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_TRUE(k.readAll().contains("Yeni fiyat listesi"));
    f.ModSec(1);
    sec(govde);
    QTest::mouseClick(f.BtnGovdeEkle, Qt::LeftButton);
    EXPECT_EQ(f.Memo->toPlainText(), "<p>Yeni%20fiyat listesi</p>") << "the memo takes the file as it is";

    f.PageControl1->setCurrentWidget(f.TabEkler);
    sec(ek);
    QTest::mouseClick(f.BtnEkEkle, Qt::LeftButton);
    sec(govde);
    QTest::mouseClick(f.BtnEkEkle, Qt::LeftButton);
    EXPECT_EQ(f.Ekler, (QStringList{ek, govde}));
    ASSERT_EQ(f.GrdEkler->rowCount(), 2);
    f.GrdEkler->selectRow(0);
    QTest::mouseClick(f.BtnEkSil, Qt::LeftButton);
    EXPECT_EQ(f.Ekler, QStringList{govde});
    EXPECT_EQ(f.GrdEkler->item(0, 0)->text(), govde);
}

TEST_F(TopluMail, AReportMailGoesThroughTheMailerWithItsPdf) {
    SmtpSunucu smtp("auth", "posta", "gizli");
    ASSERT_GT(smtp.port, 0);
    ASSERT_TRUE(rapor::Kayit().TopluPosta) << "filled at start-up registration";
    QTemporaryDir d;
    rapor::TZtRapor r;
    r.ZtGenel = ZtGenel1;
    r.SunucuSistemi = true;
    r.MailStorageFileName = d.filePath("rapor.ini");
    r.OnGetMailAdress = [](rapor::TZtRapor&, QString& a) { a = "cari@ornek.com;muhasebe@ornek.com"; };
    const QString pdf = d.filePath("ekstre.pdf");
    bool formAcildi = false;
    testmodal::whenOpen<rapor::TMailSorF>([&](rapor::TMailSorF* s) {
        testmodal::whenOpen<TMailFormF>([&](TMailFormF* f) {
            formAcildi = true;
            EXPECT_EQ(f->EdtAlici->text(), "cari@ornek.com;muhasebe@ornek.com");
            EXPECT_EQ(f->Ekler, QStringList{pdf});
            EXPECT_TRUE(f->RbDuz->isChecked());
            sunucu(f, smtp.port);
            f->EdtKonu->setText("Ekstre");
            f->Memo->setPlainText("Ekstreniz ektedir.");
            QTest::mouseClick(f->BtnGonder, Qt::LeftButton);
            f->reject();
        });
        s->ButtonOK->click();
    });
    rapor::RaporMailGonder(r, pdf, [](const QString& p) {
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF-1.4 ekstre");
    });
    ASSERT_TRUE(formAcildi);
    ASSERT_EQ(smtp.mailSayisi(), 2);
    const QJsonObject m = smtp.mail(1);
    EXPECT_TRUE(parca(m, "text/html")["text"].toString().contains("Ekstreniz ektedir."));
    const QJsonObject ek = parca(m, "application/pdf");
    EXPECT_EQ(ek["filename"].toString(), "ekstre.pdf");
    EXPECT_EQ(QByteArray::fromBase64(ek["data"].toString().toLatin1()), "%PDF-1.4 ekstre");
    EXPECT_TRUE(QFile::exists(r.MailStorageFileName)) << "the report's own settings file";
}

} // namespace
