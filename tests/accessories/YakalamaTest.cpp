// The capture roads of the attached-files form: a page from SANE's "test"
// backend and a still from a stand-in camera, each stored as a file row.
#include "accessories/ZtDBDosya.h"
#include "accessories/ZtDBDosyaKayitU.h"
#include "accessories/ZtFotoCekU.h"
#include "accessories/ZtScannerU.h"
#include "tests/support/GenelDbTest.h"
#include "tests/support/Modal.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>

namespace {

// A camera that serves frames of one picture.
class SahteKamera : public IKameraAygiti {
public:
    // The webcam test compares ComboAygit's current text with this literal, so the two have to
    // change together.
    QString Ad() const override { return QStringLiteral("Sahte Kamera"); }
    // Starting serves a single frame at once, without a timer. kare_ is set before OnKare is
    // called, so a listener that asks Kare() in its callback already gets the new picture, and a
    // start without a listener is allowed. The 64 by 48 size is what the webcam test later reads
    // back from the stored JPEG.
    void Baslat() override {
        QImage img(64, 48, QImage::Format_RGB32);
        img.fill(Qt::green);
        kare_ = img;
        if (OnKare) OnKare(kare_);
    }
    void Durdur() override {}
    QImage Kare() const override { return kare_; }

private:
    QImage kare_;
};

// Gives each test an open attachment store on the general database and puts back the process-wide
// capture hooks a test replaces. mesajlar and dir are used by the tests as the messages shown and
// the scratch folder.
class Yakalama : public testdb::GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        depo.Open(g->Lumora_DB, genel, yol, true);
        depo.DoCropImage = false;
        // Both hooks are static and outlive the test, so their present values are kept here and
        // put back in TearDown; otherwise a later test would still get this one's camera list or
        // scanner choice.
        eskiAygit = TZtFotoCekF::Aygitlar;
        eskiSecici = TZtScanner::AygitSecici;
    }
    void TearDown() override {
        TZtFotoCekF::Aygitlar = eskiAygit;
        TZtScanner::AygitSecici = eskiSecici;
        // The environment belongs to the whole process, so the variable has to go as well.
        qunsetenv("SANE_CONFIG_DIR");
        depo.Close();
        GenelDbTest::TearDown();
    }
    // SANE reads only this folder's dll.conf.
    void sane(const QByteArray& dll) {
        // Has to run before the scanner is started, because the list of backends is read from this
        // dll.conf. "test\n" enables the one test backend and an empty text enables none.
        const QString d = dir.filePath("sane.d");
        QDir().mkpath(d);
        QFile f(d + "/dll.conf");
        f.open(QIODevice::WriteOnly);
        f.write(dll);
        qputenv("SANE_CONFIG_DIR", d.toUtf8());
    }
    // Arms the step first and opens the record form second, since the step has to be waiting when
    // the form appears. The form is closed here just if the step left it visible. ekleme is handed
    // on as the add right; false is used to provoke the refusal.
    void formda(std::function<void(TZtDBDosyaKayitF&)> adim, bool ekleme = true) {
        testmodal::whenOpen<TZtDBDosyaKayitF>([adim](TZtDBDosyaKayitF* f) {
            f->IlkAktivasyon();
            adim(*f);
            if (f->isVisible()) f->close();
        });
        depo.ExecuteKayitForm("", "CARI", 9, ekleme, true, true);
    }
    // The group "CARI" and the number 9 passed in formda show up in the row as the key CARI_9.
    int satir() { return depo.AdConnection().scalar("SELECT COUNT(*) FROM DOSYA WHERE BAGKODU='CARI_9'").toInt(); }
    TZtDBResDosya depo;
    decltype(TZtFotoCekF::Aygitlar) eskiAygit;
    decltype(TZtScanner::AygitSecici) eskiSecici;
};

TEST_F(Yakalama, APageFromTheTestBackendIsStored) {
    sane("test\n");
    QStringList gorulen;
    // Notes the offered devices and takes the first. value(0) yields an empty string on an empty
    // list instead of reading out of range, and an empty string counts as giving up the choice.
    TZtScanner::AygitSecici = [&](TZtGenelCmp*, QWidget*, const QStringList& l) {
        gorulen = l;
        return l.value(0);
    };
    formda([](TZtDBDosyaKayitF& f) { QTest::mouseClick(f.findChild<QPushButton*>("BtnTarayici"), Qt::LeftButton); });
    EXPECT_TRUE(gorulen.contains("test:0")) << gorulen.join(',').toStdString();
    // The next query has no WHERE clause, so its answer is meaningful just when a single row
    // exists.
    ASSERT_EQ(satir(), 1) << mesajlar.join('|').toStdString();
    EXPECT_EQ(depo.AdConnection().scalar("SELECT DOSYAADI FROM DOSYA").toString(), "Scanner.jpg");
    // given up in the device choice: code 1
    TZtScanner::AygitSecici = [](TZtGenelCmp*, QWidget*, const QStringList&) { return QString(); };
    TZtScanner s;
    EXPECT_FALSE(s.Execute(dir.filePath("x.jpg")));
    EXPECT_EQ(s.HataKodu, 1);
}

TEST_F(Yakalama, NoBackendGivesCodeTwoAndTheFormsMessage) {
    // With no backend there is no device to offer. The scanner is run directly for its code first,
    // then through the form for the text the user sees.
    sane("");
    TZtScanner s;
    EXPECT_FALSE(s.Execute(dir.filePath("x.jpg")));
    EXPECT_EQ(s.HataKodu, 2);
    formda([](TZtDBDosyaKayitF& f) { QTest::mouseClick(f.findChild<QPushButton*>("BtnTarayici"), Qt::LeftButton); });
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Tarayıcı ile bağlantı kurulamadı.\nLütfen bağlantı ayarlarını kontrol ediniz.")});
    EXPECT_EQ(satir(), 0);
}

TEST_F(Yakalama, TheWebcamWithoutADeviceAndWithTheStandIn) {
    TZtFotoCekF::Aygitlar = [] { return QList<std::shared_ptr<IKameraAygiti>>{}; };
    {
        // Taking and transferring are called directly although no device exists: both have to
        // return quietly, leaving the transfer button disabled and the dialog result at 0.
        TZtFotoCekF f(&genel);
        f.FotografCek();
        f.Aktar();
        EXPECT_FALSE(f.BtnAktar->isEnabled());
        EXPECT_EQ(f.result(), 0);
        EXPECT_EQ(f.ComboAygit->count(), 0);
    }
    TZtFotoCekF::Aygitlar = [] { return QList<std::shared_ptr<IKameraAygiti>>{std::make_shared<SahteKamera>()}; };
    const QString webcam = QDir(genel.TempDizini()).filePath("WebCam.jpg");
    // The picture goes to a fixed name in the temporary folder, so a file left by an earlier run
    // could pass the size check below.
    QFile::remove(webcam);
    bool goruldu = false;
    formda([&](TZtDBDosyaKayitF& f) {
        // The camera dialog opens from inside the click on BtnWebCam, so its step is armed before
        // that click. goruldu proves the step ran; expectations in a step that is not called would
        // go unnoticed.
        testmodal::whenOpen<TZtFotoCekF>([&](TZtFotoCekF* c) {
            goruldu = true;
            EXPECT_EQ(c->ComboAygit->currentText(), "Sahte Kamera");
            QTest::mouseClick(c->BtnCek, Qt::LeftButton);
            QTest::mouseClick(c->BtnAktar, Qt::LeftButton);
        });
        QTest::mouseClick(f.findChild<QPushButton*>("BtnWebCam"), Qt::LeftButton);
    });
    EXPECT_TRUE(goruldu);
    // A missing or unreadable file gives a null image of size 0 by 0 and fails here.
    EXPECT_EQ(QImage(webcam).size(), QSize(64, 48));
    ASSERT_EQ(satir(), 1);
    EXPECT_EQ(depo.AdConnection().scalar("SELECT DOSYAADI FROM DOSYA").toString(), "WebCam.jpg");
    // without the add right the picture is taken first, then refused
    formda(
        [&](TZtDBDosyaKayitF& f) {
            testmodal::whenOpen<TZtFotoCekF>([&](TZtFotoCekF* c) {
                QTest::mouseClick(c->BtnCek, Qt::LeftButton);
                QTest::mouseClick(c->BtnAktar, Qt::LeftButton);
            });
            QTest::mouseClick(f.findChild<QPushButton*>("BtnWebCam"), Qt::LeftButton);
        },
        false);
    // The exact list also shows that the earlier, permitted capture raised no message; the row
    // count stays at the 1 it left behind.
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Kayıt eklemek için yetkiniz yok.")});
    EXPECT_EQ(satir(), 1);
}

} // namespace
