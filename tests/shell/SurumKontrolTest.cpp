// The version check from the main menu against a loopback version page.
#include "tests/shell/AnaFFixture.h"

#include "core/util/TextLines.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/ZTSurumKontrol.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/Modal.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

QString U(const char* t) { return QString::fromUtf8(t); }

// Sends the check to the loopback server and collects addresses in acilan instead of opening them.
class SurumKontrolTest : public anafx::AnaFTest {
protected:
    // The base SetUp comes first, as the settings below are written through p->Ana.
    void SetUp() override {
        anafx::AnaFTest::SetUp();
        p->Ana->FSAyar.SetStoredValue(QStringLiteral("WEB_SURUM_KONTROL"), http.url("/surum"));
        p->Ana->FSAyar.SetStoredValue(QStringLiteral("WEB_GUNCELLEME_HABER"), QStringLiteral("https://haber.example/g"));
        p->Ana->FSAyar.SetStoredValue(QStringLiteral("WEB_INDIR"), QStringLiteral("https://indir.example/paket"));
        p->Ana->FSAyar.SetStoredValue(QStringLiteral("SURUM_KONTROL_SURESI"), 1500);
        // AdresAc is a static shared by the whole program, so the old handler is kept for
        // TearDown. The replacement captures this and would dangle after the test if it stayed in
        // place.
        eski = TZTSurumKontrol::AdresAc;
        TZTSurumKontrol::AdresAc = [this](const QUrl& u) {
            acilan << u.toString();
            return true;
        };
    }
    void TearDown() override {
        TZTSurumKontrol::AdresAc = eski;
        anafx::AnaFTest::TearDown();
    }
    testdb::LoopbackHttp http;
    std::function<bool(const QUrl&)> eski;
    QStringList acilan;
};

// The page's release against s7.04.23, from the main menu: the status, the
// panel offered, and what "Güncelle" opens (only an https link of the answer,
// else the update-news page).
TEST_F(SurumKontrolTest, ReleasesFromTheMenu) {
    // An empty Acilan means that nothing may be opened. "7.1" has only two parts yet counts as
    // newer than 7.04.23, and an answer without a SURUM line counts as up to date. The http and
    // file links fall back to the news address, with "04.23", the version without its leading
    // "7.", as its surum value.
    struct Durum {
        QByteArray Cevap;
        bool Yeni;
        QString Acilan;
    } const durumlar[] = {
        {"SURUM=7.05.01<br>DOWNLOADLINK=https://indir.example/lumora.zip", true, "https://indir.example/lumora.zip"},
        {"SURUM=7.04.23<br>DOWNLOADLINK=https://indir.example/lumora.zip", false, {}},
        {"SURUM=7.1", true, "https://haber.example/g?id=&surum=04.23"},
        {"SURUM=7.1<br>DOWNLOADLINK=http://indir.example/lumora.zip", true, "https://haber.example/g?id=&surum=04.23"},
        {"SURUM=7.1<br>DOWNLOADLINK=file:///bin/sh", true, "https://haber.example/g?id=&surum=04.23"},
        {"HATA=yok", false, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Cevap.toStdString());
        http.route("/surum?prg=LUMORA7", {200, d.Cevap, {}, false});
        acilan.clear();
        QString durum, surum;
        bool guncelle = false;
        // Registered before the menu call, because that call returns only after the form is
        // closed.
        testmodal::whenOpen<TSurumKontrolF>([&](TSurumKontrolF* f) {
            // The answer arrives while the form is open, so this waits for the waiting panel to
            // go, for at most 1000 times 10 ms.
            for (int i = 0; i < 1000 && f->PanelBekle->isVisible(); ++i) QTest::qWait(10);
            durum = f->LabelDurum->text();
            surum = f->LabelKullanilan->text();
            guncelle = !f->PanelGuncelle->isHidden();
            // Exactly one of the two panels may be offered, whatever the answer was.
            EXPECT_NE(guncelle, !f->PanelTamam->isHidden());
            // Either button ends the form, which lets MenuCalistir return.
            QTest::mouseClick(guncelle ? f->BtnGuncelle : f->BtnTamam, Qt::LeftButton);
        });
        EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("ProgramsrmnKontrolEt1")));
        EXPECT_EQ(surum, QStringLiteral("7.04.23"));
        EXPECT_EQ(guncelle, d.Yeni);
        EXPECT_EQ(durum, d.Yeni ? U("Güncelleme Yapılmalı.") : U("Şu anda programın son sürümünü kullanmaktasınız."));
        EXPECT_EQ(acilan, d.Acilan.isEmpty() ? QStringList{} : QStringList{d.Acilan});
    }
    // the settings file is written at every close
    TZTSurumKontrol k;
    // The new object only supplies the path; the lines read were written by the menu runs above.
    const QStringList ayar = textlines::read(k.AyarDosyasi());
    EXPECT_TRUE(ayar.contains(QStringLiteral("OTOKONTROL=False")));
    EXPECT_TRUE(ayar.contains(QStringLiteral("ARALIK=7")));
}

// Without the update button the status says the caller's text; silent mode
// shows the form only for a newer release.
TEST_F(SurumKontrolTest, UpdateButtonHiddenAndSilentMode) {
    http.route("/surum?prg=P1", {200, "SURUM=7.05.01", {}, false});
    TZTSurumKontrol k;
    k.ProgKod = QStringLiteral("P1");
    k.ProgVers = QStringLiteral("s7.04.23");
    k.WebServicePage = http.url("/surum");
    k.UpdateButtonVisible = false;
    k.UpdateMessageText = U("Bayinizle görüşünüz.");
    QString durum;
    bool tamam = false;
    testmodal::whenOpen<TSurumKontrolF>([&](TSurumKontrolF* f) {
        // There is no wait loop here, so in silent mode the answer must already be in when the
        // form opens.
        durum = f->LabelDurum->text();
        // With the update button off, even a newer release gets the plain OK panel.
        tamam = !f->PanelTamam->isHidden() && f->PanelGuncelle->isHidden();
        f->accept();
    });
    EXPECT_TRUE(k.Execute(true));
    EXPECT_EQ(durum, U("Güncelleme Yapılmalı. Bayinizle görüşünüz."));
    EXPECT_TRUE(tamam);
    // The same address now answers with the version in use, so the second call on the same object
    // gives false.
    http.route("/surum?prg=P1", {200, "SURUM=7.04.23", {}, false});
    EXPECT_FALSE(k.Execute(true));  // nothing shown: no window to close
}

// No answer within the time-out: the message, the form closed, no update.
TEST_F(SurumKontrolTest, NoAnswerWithinTheTimeOut) {
    http.route("/surum?prg=LUMORA7", {200, {}, {}, true});
    // Replaces the 1500 of SetUp to keep the test short.
    p->Ana->FSAyar.SetStoredValue(QStringLiteral("SURUM_KONTROL_SURESI"), 300);
    testmodal::whenOpen<TSurumKontrolF>([](TSurumKontrolF* f) {
        // Only waits and never closes the form, since the time-out has to do that.
        for (int i = 0; i < 1000 && f->isVisible(); ++i) QTest::qWait(10);
    });
    p->Ana->MenuCalistir(QStringLiteral("ProgramsrmnKontrolEt1"));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].contains(U("İstek zaman aşımına uğradı."))) << mesajlar[0].toStdString();
    EXPECT_TRUE(acilan.isEmpty());
}

} // namespace
