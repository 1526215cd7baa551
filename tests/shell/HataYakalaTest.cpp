/*
 * Checks how an error becomes a reaction for the user and what the handler does with it. TepkiBul
 * turns a message and an engine code into a text, a caption and an action, with a field or raw
 * details where they apply. ApEvents1Exception also writes the message to Hata.Ini, ends a running
 * wait and passes the reaction to the Goster hook or, without one, to a message box. Some cases
 * use made-up messages, others provoke real errors on the fixture's database. The user name, the
 * registered forms, the hook and the group editor flag are global, so they are reset after use.
 */
#include "tests/support/TestHome.h"
#include "tests/shell/DovizFixture.h"

#include "shell/services/HataYakala.h"
#include "shell/services/Klasor.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <ibase.h>

namespace {

using dovizfx::GenelTest;

// A table of messages: text, caption and action of the reaction.
TEST(HataTepkisi, MessagesByTheirFragmentsFirstMatchWinning) {
    // The missing insert right is reported with the user's full name, so both parts are set here
    // and cleared at the end.
    AktifKullaniciAdi = QStringLiteral("Ali");
    AktifKullaniciSoyadi = QStringLiteral("Can");
    // The first row holds two known fragments, and the unknown table wins over the checksum.
    // "Connection failed" with a small f misses the internet message and falls to the general one.
    // A table without a known module leaves the name empty, so that text begins with a blank.
    struct {
        const char* mesaj;
        const char* baslangic;
        const char* baslik;
        hata::Eylem ne;
    } const durumlar[] = {
        {"Table unknown ... bad checksum", "Programda bir hatayla karşılaşıldı!..\r\n\r\nVeritabanınızı", "Dikkat",
         hata::Eylem::Yok},
        {"page 5, BAD CHECKSUM", "Veritabanında hata ile karşılaşıldı.", "Dikkat", hata::Eylem::TamirProgrami},
        {"Connection Failed: no route", "Aktif Bir İnternet Bağlantısı Bulunamadı...", "Bilgi", hata::Eylem::Yok},
        {"Connection failed: no route", "Programda bir hatayla karşılaşıldı!..", "Dikkat", hata::Eylem::Yok},
        {"connection lost to database", "Veritabanı ile bağlantı kurulamadı!..", "Bilgi", hata::Eylem::AnaFKapat},
        {"Cannot insert into dataset", "Kullanıcı Adı   : Ali Can\r\nBilgi Mesajı    : Kayıt eklemek için yetkiniz yok.",
         "Hata", hata::Eylem::Yok},
        {"no permission for read/select access to KASAGRUP2", "Kasa Grup Modülünü kullanmak için yetkiniz yok!..",
         "Dikkat", hata::Eylem::Yok},
        {"no permission for read/select access to BILINMEYEN", " Modülünü kullanmak için yetkiniz yok!..", "Dikkat",
         hata::Eylem::Yok},
        {"no permission for read/select access to SIRKET", "DRAVOSEN Lumora i kullanmak için yetkiniz yok!..",
         "Dikkat", hata::Eylem::Yok},
    };
    for (const auto& d : durumlar) {
        const hata::Tepki t = hata::TepkiBul(QString::fromUtf8(d.mesaj), 0);
        // Only the opening is compared, as the texts go on with further lines.
        EXPECT_TRUE(t.Metin.startsWith(QString::fromUtf8(d.baslangic))) << d.mesaj << "\n" << t.Metin.toStdString();
        EXPECT_EQ(t.Baslik, QString::fromUtf8(d.baslik)) << d.mesaj;
        EXPECT_EQ(t.Ne, d.ne) << d.mesaj;
    }
    // a deadlock with no invoice form only shows the message; with it, closes the form
    EXPECT_EQ(hata::TepkiBul(QStringLiteral("deadlock"), 0).Ne, hata::Eylem::Yok);
    // The first callback reports the form as present. The others can stay empty, because TepkiBul
    // only names the action and the test does not carry it out.
    hata::FormKaydet(QStringLiteral("TK_FaturaF"), {[] { return true; }, {}, {}, {}});
    EXPECT_EQ(hata::TepkiBul(QStringLiteral("deadlock"), 0).Ne, hata::Eylem::FaturaKapat);
    // This test has no fixture to clean up after it, and a form left registered would change the
    // reactions in later tests.
    hata::FormKayitlariniTemizle();
    AktifKullaniciAdi.clear();
    AktifKullaniciSoyadi.clear();
}

// Real engine errors on a fresh year database.
class HataTest : public GenelTest {
protected:
    void SetUp() override {
        GenelTest::SetUp();
        // Collects the reactions instead of opening a box, which would wait for a click.
        hata::Goster = [this](const hata::Tepki& t) { gosterilen << t; };
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it must be gone before the fixture is.
        hata::Goster = nullptr;
        hata::FormKayitlariniTemizle();
        GrupKartiAcik = false;
        GenelTest::TearDown();
    }
    // Runs a statement that is expected to fail and returns the reaction to its error. If the
    // statement succeeds, the test is marked as failed and an empty reaction lets it go on.
    hata::Tepki hataIle(const QString& sqlText, const QVariantList& p = {}) {
        try {
            g->Lumora_DB.execute(sqlText, p);
        } catch (const db::Error& e) {
            // Undoes the failed work but keeps the transaction open for the next statement.
            // Uncommitted rows from before the error go with it.
            if (g->Lumora_DB.Transaction().active()) g->Lumora_DB.Transaction().rollbackRetaining();
            return hata::TepkiBul(e.message(), e.engineCode());
        }
        ADD_FAILURE() << "no error: " << sqlText.toStdString();
        return {};
    }
    QList<hata::Tepki> gosterilen;
};

TEST_F(HataTest, EngineErrorsByTheirCodes) {
    EXPECT_TRUE(hataIle(QStringLiteral("SELECT * FROM YOK_TABLO")).Metin.endsWith(
        QString::fromUtf8("Veritabanınızı LumoraDbUpdate programını kullanarak güncelleyiniz")));
    doviz("USD", "DOLAR");
    // Registered before the error, because TepkiBul looks at the registered forms when it chooses
    // the reaction.
    hata::FormKaydet(QStringLiteral("TK_DovizF"), {[] { return true; }, [](const QString&) {}, {}, {}});
    // The code 99 is new, so the repeated USD is what breaks the rule, and the reaction names
    // SIMGE as the field.
    const hata::Tepki dup = hataIle(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (99, 'USD')"));
    EXPECT_EQ(dup.Metin, QString::fromUtf8("Bu Döviz Birimi daha önceden kaydedilmiş!.."));
    EXPECT_EQ(dup.Ne, hata::Eylem::Odakla);
    EXPECT_EQ(dup.Alan, QStringLiteral("SIMGE"));
    // a group name twice under one parent while a group editor is open
    GrupKartiAcik = true;
    // The two rows differ in BLKODU and agree in name and module, so the clash is over the name
    // and not the key.
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL) VALUES (1, 'Türkiye', 'ULKE')"));
    EXPECT_EQ(hataIle(QStringLiteral("INSERT INTO GRUP (BLKODU, GRUP_ADI, MODUL) VALUES (2, 'Türkiye', 'ULKE')")).Metin,
              QString::fromUtf8("Bu Grup Adı daha önceden kaydedilmiş!.."));
    GrupKartiAcik = false;
    // null in a required column with the currency card's message table
    const hata::Tepki bos = hataIle(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (98, NULL)"));
    EXPECT_EQ(bos.Baslik, QStringLiteral("Bilgi"));
    EXPECT_TRUE(bos.Metin.contains(QStringLiteral("SIMGE")));
}

TEST_F(HataTest, NoPermissionNamesTheModuleOfTheTable) {
    // A second connection to the same database under another user, who has no right to read KASA;
    // the error text therefore comes from the engine itself.
    db::Connection veli;
    veli.setParam(QStringLiteral("Database"), yol);
    veli.setParam(QStringLiteral("User_Name"), QStringLiteral("VELI"));
    veli.connect();
    try {
        veli.scalar(QStringLiteral("SELECT COUNT(*) FROM KASA"));
        ADD_FAILURE() << "no permission error";
    } catch (const db::Error& e) {
        const hata::Tepki t = hata::TepkiBul(e.message(), e.engineCode());
        EXPECT_EQ(t.Metin, QString::fromUtf8("Kasa Modülünü kullanmak için yetkiniz yok!..\r\nYetkilinizle görüşünüz!.."))
            << e.message().toStdString();
    }
}

TEST_F(HataTest, AnUpdateConflictOfTwoTransactions) {
    doviz("USD", "DOLAR");
    // Both transactions run on one connection and one thread. The update in a stays uncommitted,
    // so b has to fail at once; if it waited for a, the test would hang, as nothing else could end
    // a.
    db::Transaction a(g->Lumora_DB), b(g->Lumora_DB);
    a.start();
    b.start();
    g->Lumora_DB.execute(QStringLiteral("UPDATE DOVIZ SET ALIS=1 WHERE SIMGE='USD'"), {}, &a);
    try {
        g->Lumora_DB.execute(QStringLiteral("UPDATE DOVIZ SET ALIS=2 WHERE SIMGE='USD'"), {}, &b);
        ADD_FAILURE() << "no conflict";
    } catch (const db::Error& e) {
        const hata::Tepki t = hata::TepkiBul(e.message(), e.engineCode());
        EXPECT_TRUE(t.GenelMesaj);
        EXPECT_TRUE(t.Metin.startsWith(QString::fromUtf8("İşlem yapmaya çalıştığınız kayıt")));
    }
    // Both are ended before the fixture takes the database down.
    b.rollback();
    a.rollback();
}

TEST_F(HataTest, TheHandlerWritesHataIniEndsTheWaitAndShows) {
    QTemporaryDir home;
    // Set before VeriIniDizini is called, so that Hata.Ini is written in the temporary home.
    qputenv("LUMORA_HOME", home.path().toUtf8());
    const QString ini = VeriIniDizini() + QStringLiteral("Hata.Ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each line is preceded by its line end, so the file begins with an empty line and counts
        // 601. The handler keeps the last 500 and adds its own, which makes the 501 below.
        for (int i = 0; i < 600; ++i) f.write(QByteArray("\r\nsatir ") + QByteArray::number(i));
    }
    QWidget w;
    // Starts a wait that blocks the window; the window being enabled again shows that the handler
    // ended it.
    genel.FFormFiltreBasla(&w, nullptr);
    ApEvents1Exception(QStringLiteral("Cannot delete from dataset"));
    EXPECT_TRUE(w.isEnabled());
    ASSERT_EQ(gosterilen.size(), 1);
    EXPECT_EQ(gosterilen[0].Baslik, QStringLiteral("Hata"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList satirlar = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(satirlar.size(), 501);
    EXPECT_TRUE(satirlar.last().endsWith(QStringLiteral(" - Cannot delete from dataset")));
    testdb::restoreHome();
}

// The last resort's box: its text Turkish only, the raw line of the engine or
// of a library in the details, whose button speaks Turkish too; the
// program's own Turkish messages stay in the text.
TEST_F(HataTest, TheLastResortKeepsTheRawLineInTheDetailsOfItsBox) {
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    const QString ilk = QString::fromUtf8("Programda bir hatayla karşılaşıldı!..");
    // An empty last column means that the message stayed in the text. "beklenmeyen durum" has no
    // Turkish letter and still counts as the program's own, while the QIODevice line goes to the
    // details. The last row is recognised by its code alone, since its text has no known fragment.
    const struct {
        const char* mesaj;
        long kod;
        const char* metin;
        const char* ayrinti;
    } durumlar[] = {
        {"QIODevice::read (QFile, \"/yok\"): device not open", 0, "Programda bir hatayla karşılaşıldı!..",
         "QIODevice::read (QFile, \"/yok\"): device not open"},
        {"Stok kartı bulunamadı.", 0, "Programda bir hatayla karşılaşıldı!..\r\nStok kartı bulunamadı.", ""},
        {"beklenmeyen durum", 0, "Programda bir hatayla karşılaşıldı!..\r\nbeklenmeyen durum", ""},
        {"SELECT * FROM YOK", isc_dsql_relation_err,
         "Programda bir hatayla karşılaşıldı!..\r\n\r\nVeritabanınızı LumoraDbUpdate programını kullanarak güncelleyiniz",
         "SELECT * FROM YOK"},
    };
    for (const auto& d : durumlar) {
        const hata::Tepki t = hata::TepkiBul(QString::fromUtf8(d.mesaj), d.kod);
        EXPECT_EQ(t.Metin, QString::fromUtf8(d.metin)) << d.mesaj;
        EXPECT_EQ(t.Ayrinti, QString::fromUtf8(d.ayrinti)) << d.mesaj;
    }
    // a real engine error through the handler into the box
    QString ham;
    long kod = 0;
    try {
        // RDB$DATABASE has exactly one row, so the impossible cast is evaluated and fails.
        g->Lumora_DB.scalar(QStringLiteral("SELECT CAST('x' AS INTEGER) FROM RDB$DATABASE"));
    } catch (const db::Error& e) {
        ham = e.message();
        kod = e.engineCode();
    }
    if (g->Lumora_DB.Transaction().active()) g->Lumora_DB.Transaction().rollbackRetaining();
    ASSERT_FALSE(ham.isEmpty());
    // With both hooks off the handler opens its real message box.
    hata::Goster = nullptr;
    genel.FOnMessageHook = nullptr;
    QString metin, ayrinti, goster, gizle;
    QTimer bak;
    bak.setInterval(10);
    // The handler does not return while the box is open, so the box has to be worked from a timer,
    // which the box's own event loop keeps running. It polls until the box is visible.
    QObject::connect(&bak, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        // Stopped before the clicks, so the callback cannot run a second time while they are
        // handled.
        bak.stop();
        metin = box->text();
        ayrinti = box->detailedText();
        // The details button is found by its first word, which both its labels share, and read
        // before and after the click that switches them.
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text().startsWith(QString::fromUtf8("Ayrıntıları"))) {
                goster = b->text();
                QTest::mouseClick(b, Qt::LeftButton);
                gizle = b->text();
            }
        // Closing the box lets ApEvents1Exception return, so the texts had to be copied before.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    bak.start();
    ApEvents1Exception(ham, kod);
    // The text holds only the general line; the engine's raw message appears in the details alone.
    EXPECT_EQ(metin, ilk);
    EXPECT_EQ(ayrinti, ham);
    EXPECT_EQ(goster, QString::fromUtf8("Ayrıntıları Göster..."));
    EXPECT_EQ(gizle, QString::fromUtf8("Ayrıntıları Gizle..."));
    testdb::restoreHome();
}

// Hata.Ini keeps its last 500 lines and the new one whatever line ends the
// file was given, and a grown file is trimmed at the next error.
TEST_F(HataTest, HataIniIsTrimmedWhateverItsLineEnds) {
    QTemporaryDir home;
    qputenv("LUMORA_HOME", home.path().toUtf8());
    const QString ini = VeriIniDizini() + QStringLiteral("Hata.Ini");
    // The expected count is the smaller of the old lines and 500, plus the new one: 499 gives 500,
    // while 500 and 501 both give 501.
    const struct {
        const char* ad;
        int satir;
        QByteArray son;
        int kalan;  // lines after the write
    } durumlar[] = {
        {"LF 10000", 10000, "\n", 501},  {"CR 10000", 10000, "\r", 501}, {"CRLF 499", 499, "\r\n", 500},
        {"CRLF 500", 500, "\r\n", 501}, {"CRLF 501", 501, "\r\n", 501}, {"LF 500", 500, "\n", 501},
        {"LF 400000", 400000, "\n", 501},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QByteArray b;
            // The line end goes between lines and not after the last, so the file has exactly the
            // stated number of lines.
            for (int i = 0; i < d.satir; ++i) b += (i ? d.son : QByteArray()) + "satir " + QByteArray::number(i);
            f.write(b);
        }
        HataIniYaz(QStringLiteral("yeni hata"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Splitting at CRLF alone gives the full count even for LF or CR files, so the lines that
        // are kept are rewritten with CRLF.
        const QStringList satirlar = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        EXPECT_EQ(satirlar.size(), d.kalan);
        // Of 10000 lines the first 9500 go and "satir 9500" leads; of 501 only "satir 0" goes; of
        // 499 none does.
        EXPECT_EQ(satirlar.first(), QStringLiteral("satir %1").arg(d.satir - (d.kalan - 1))) << "the oldest go";
        EXPECT_TRUE(satirlar.last().endsWith(QStringLiteral(" - yeni hata")));
    }
    qunsetenv("LUMORA_HOME");
}

} // namespace
