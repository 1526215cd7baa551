// The card's balances page and the carry-over entry it opens: the local
// and the currency carry-over dated 1 January of the working year, their
// checks, a refused write leaving nothing pending, and the balances split
// into carry-over and other movements.
#include "accounts/forms/K_CariDevirU.h"
#include "accounts/forms/K_CariU.h"
#include "company/D_Sirket.h"
#include "shell/mainwindow/FormAc.h"
#include "platform/db/Abort.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "tests/support/TestDb.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

namespace {

using carifx::CariFormTest;

// Drives the account card and the carry-over form through their real buttons, then checks
// messages, on-screen balances and the stored CARIHR rows. The fixture sets the working year and
// the amount formats, which are globals that the dates and texts expected here depend on. A test
// opens the card with kartAc, and a form opened from the card needs its own callback registered
// before the button is clicked.
class CariDevir : public CariFormTest {
protected:
    // The year 2024 makes the expected carry-over date 2024-01-01, and the formats give amounts
    // two decimals, as in "100,00 TL".
    void SetUp() override {
        CariFormTest::SetUp();
        SeciliCalismaYili = 2024;
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        a = kart("A1", "Alfa Ltd");
    }
    // These globals outlive the fixture, so they are reset here or later tests would inherit the
    // year and formats.
    void TearDown() override {
        SeciliCalismaYili = 0;
        KpbDisplayFormat.clear();
        DvzDisplayFormat.clear();
        CariFormTest::TearDown();
    }
    // The card of the account, and Is on it while it shows.
    void kartAc(double bl, std::function<void(TK_CariF*)> Is) {
        // A failed load leaves only this helper, not the calling test, so the checks in Is are
        // then skipped while those after the call still run.
        ASSERT_TRUE(carif::CariYukle(bl));
        testmodal::whenOpen<TK_CariF>([Is](TK_CariF* k) {
            Is(k);
            k->close();
        });
        carif::CariKartiAc();
    }
    // Joins the four labels of each balance line as "debit/credit/difference side", so a whole
    // line can be compared as one text.
    static QStringList satirlar(TK_CariF* k) {
        QStringList l;
        for (auto& satir : k->LabelKPB)
            l << QStringLiteral("%1/%2/%3 %4").arg(satir[0]->text(), satir[1]->text(), satir[2]->text(), satir[3]->text());
        return l;
    }
    double a = 0;
};

TEST_F(CariDevir, LocalCarryOverFromTheCardAndTheBalances) {
    kartAc(a, [&](TK_CariF* k) {
        EXPECT_EQ(k->PageBakiye->parentWidget()->objectName(), QStringLiteral("TabBakiye"));
        // Until the balance button is clicked the labels hold this placeholder, even on a freshly
        // loaded card.
        EXPECT_EQ(satirlar(k).value(0), QStringLiteral("0/0/0 ..."));
        testmodal::whenOpen<TK_CariDevirF>([&](TK_CariDevirF* d) {
            EXPECT_EQ(d->Gruplar->currentWidget(), d->GroupKPB);
            EXPECT_EQ(d->RadioKPBISTUR->ItemIndex(), 1);  // "Alacak" by default
            mesajlar.clear();
            // With no amount entered the form must only give its message and stay open, so the
            // same form can be used for the valid entry below.
            d->ZtWinButton1->click();
            EXPECT_EQ(mesajlar, QStringList{"İşlem Tutarını giriniz..."});
            EXPECT_TRUE(d->isVisible());
            d->CalcKPBTUT->SetValue(100);
            d->RadioKPBISTUR->SetItemIndex(0);
            mesajlar.clear();
            d->ZtWinButton1->click();
            EXPECT_EQ(mesajlar, QStringList{"Devir işlemi tamamlandı."});
            // A successful entry may already have closed the form, so it is closed here only if it
            // still shows.
            if (d->isVisible()) d->close();
        });
        k->BtnKPBDevir->click();
        // This movement is added after the carry-over so that the two fall on separate balance
        // lines. The lines give 100 - 0 = 100 "Borç", 0 - 250 = 250 "Alacak" and, together, 150
        // "Alacak".
        hareket(a, "0", 250);
        k->BtnKPBBakiye->click();
        EXPECT_EQ(satirlar(k), (QStringList{"100,00 TL/0,00 TL/100,00 TL Borç", "0,00 TL/250,00 TL/250,00 TL Alacak",
                                             "100,00 TL/250,00 TL/150,00 TL Alacak"}));
    });
    // One matching row proves date, due date, text and direction together; choice 0 of the radio
    // group is stored as TUTAR_TURU '1'.
    EXPECT_EQ(sayi("CARIHR", "IS_TURU='Devir' AND TARIHI='2024-01-01' AND VADE='2024-01-01' AND ACIKLAMA='Devir Girişi' "
                             "AND TUTAR=100 AND TUTAR_TURU='1' AND KPB_BTUT=100"),
              1);
}

TEST_F(CariDevir, CurrencyCarryOverTakesTheRateOfTheFirstDay) {
    ayar("DVZKUL", "1");
    calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (1, 'USD', 30, 31)");
    calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (2, 'EUR', 40, 41)");
    // The dated rate differs from the current 30 and 31, so the stored values reveal which table
    // and which column was used.
    calistir("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 'USD', 20, 21, '2024-01-01')");
    const double d = kart("D1", "Dolar Ltd", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    kartAc(d, [&](TK_CariF* k) {
        testmodal::whenOpen<TK_CariDevirF>([&](TK_CariDevirF* f) {
            EXPECT_EQ(f->Gruplar->currentWidget(), f->GroupDVZ);
            EXPECT_EQ(f->ComboDVZ->currentText(), QStringLiteral("USD"));
            EXPECT_EQ(f->ComboDVZ->findText(QStringLiteral(" ")), -1);  // no blank choice
            f->CalcDVZTUT->SetValue(10);
            f->RadioDVZISTUR->SetItemIndex(0);
            mesajlar.clear();
            f->SpeedButton1->click();
            EXPECT_EQ(mesajlar, QStringList{"Devir işlemi tamamlandı..."});
            if (f->isVisible()) f->close();
        });
        k->BtnDVZDevir->click();
        k->BtnDVZBakiye->click();
        // EUR is defined too but has no movements, so it must not add a row. If this check fails
        // it leaves only the callback, and kartAc still closes the card.
        ASSERT_EQ(k->RxDvzBky.recordCount(), 1);
        EXPECT_EQ(k->RxDvzBky.fieldByName(QStringLiteral("DV_BRC")).asFloat(), 10.0);
        EXPECT_EQ(k->RxDvzBky.fieldByName(QStringLiteral("TPL_BTR")).asString(), QString::fromUtf8("Borç"));
    });
    // The selling rate of 1 January is 21, so 10 USD become 10 * 21 = 210 in local money. The
    // current selling rate would give 310 and the dated buying rate 200.
    EXPECT_EQ(sql("SELECT DVZ_SATIS FROM CARIHR WHERE IS_TURU='Devir'").toDouble(), 21.0);
    EXPECT_EQ(sql("SELECT DOVIZ FROM CARIHR WHERE IS_TURU='Devir'").toDouble(), 10.0);
    EXPECT_EQ(sql("SELECT TUTAR FROM CARIHR WHERE IS_TURU='Devir'").toDouble(), 210.0);
    // The currency balance column keeps the 10 USD, not the converted 210.
    EXPECT_EQ(sql("SELECT DVZ_BTUT FROM CARIHR WHERE IS_TURU='Devir'").toDouble(), 10.0);
}

TEST_F(CariDevir, ChecksAndARefusedWriteLeaveNothing) {
    ayar("DVZKUL", "1");
    calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (1, 'USD', 30, 31)");
    ASSERT_TRUE(carif::CariYukle(a));
    testmodal::whenOpen<TK_CariDevirF>([&](TK_CariDevirF* f) {
        EXPECT_EQ(f->ComboDVZ->currentIndex(), -1);  // a card without currency presets nothing
        EXPECT_EQ(f->RadioDVZISTUR->ItemIndex(), 1);
        mesajlar.clear();
        // The currency is checked before the amount: with both missing only the currency message
        // appears, and the amount message follows once a currency is chosen.
        f->SpeedButton1->click();
        EXPECT_EQ(mesajlar, QStringList{"Döviz birimini belirleyiniz.."});
        f->ComboDVZ->setCurrentIndex(0);
        mesajlar.clear();
        f->SpeedButton1->click();
        EXPECT_EQ(mesajlar, QStringList{"Devir tutarını giriniz.."});
        // the movement rules refuse the write: nothing pending, the form open
        auto onceki = c->CariHr_Ds.beforePost;
        // The handler is swapped for one that aborts, which stands for a movement rule refusing
        // the row. The old one is put back right after the click so the dataset works normally
        // again.
        c->CariHr_Ds.beforePost = [](db::DataSet&) { db::Abort(); };
        f->KpbGrubu();
        // The amount is valid, so the refusal can come only from the aborting handler and not from
        // the form's own check.
        f->CalcKPBTUT->SetValue(5);
        mesajlar.clear();
        f->ZtWinButton1->click();
        c->CariHr_Ds.beforePost = onceki;
        // An abort is silent, so no success text may appear either. The state check shows that the
        // half-made record was dropped instead of waiting for a later post.
        EXPECT_TRUE(mesajlar.isEmpty());
        EXPECT_NE(c->CariHr_Ds.state(), db::DataSetState::Insert);
        EXPECT_TRUE(f->isVisible());
        f->close();
    });
    QWidget* w = nullptr;
    // The form is opened without the card here, with an empty currency passed in before it shows,
    // which is why the combo starts at -1.
    FormHazirlaGoster(ZtFormClassOf<TK_CariDevirF>(), w, [](QWidget* f) { qobject_cast<TK_CariDevirF*>(f)->DovizGrubu({}); });
    EXPECT_EQ(sayi("CARIHR"), 0);
}

} // namespace

namespace {

TEST(CariKartWeb, OnlyHttpAndHttpsAddressesOpen) {
    const struct {
        const char* web;
        const char* adres;
    } cases[] = {
        {"www.ornek.com.tr", "http://www.ornek.com.tr"},
        {"  https://ornek.com/urun?id=3 ", "https://ornek.com/urun?id=3"},
        {"HTTP://ORNEK.COM", "http://ornek.com"},
        {"file:///etc/passwd", ""},
        {"/etc/passwd", ""},
        {"ftp://ornek.com", ""},
        {"javascript:alert(1)", ""},
        {"smb://sunucu/paylasim", ""},
    };
    // The input is added to the failure text, since otherwise a failing row of the table could not
    // be told apart.
    for (const auto& k : cases) EXPECT_EQ(TK_CariF::WebAdresi(QString::fromLatin1(k.web)), QString::fromLatin1(k.adres)) << k.web;
}

} // namespace

namespace {

// Adds a picture database to the fixture, because photos are rows there while the card holds only
// their key in BLRSKODU. The two must change together, and no shared transaction is visible here
// that would do it.
class CariFoto : public carifx::CariFormTest {
protected:
    // The picture row with key 5 is committed first and the card then points to it. The commit
    // keeps the row even if something later rolls back.
    void SetUp() override {
        CariFormTest::SetUp();
        g->Resim_DB.setParam(QStringLiteral("Database"),
                             testdb::freshDatabase(schema::DbKind::Picture, dir.path(), QStringLiteral("RESIM.FDB")));
        g->Resim_DB.connect();
        g->Resim_DB.execute(QStringLiteral("INSERT INTO RESIM (BLRSKODU, DOSYAADI) VALUES (5, 'eski.jpg')"));
        g->Resim_DB.Transaction().commitRetaining();
        a = kart("A1", "Alfa Ltd", {{"BLRSKODU", 5.0}});
    }
    // Counts picture rows; the condition is pasted into the SQL as it stands, and the default
    // counts all of them.
    int resim(const char* kosul = "1=1") {
        return g->Resim_DB.scalar(QStringLiteral("SELECT COUNT(*) FROM RESIM WHERE %1").arg(QLatin1String(kosul))).toInt();
    }
    double a = 0;
};

TEST_F(CariFoto, ARemovedPhotoGoesOnlyWithTheSave) {
    ASSERT_TRUE(carif::CariYukle(a));
    testmodal::whenOpen<TK_CariF>([&](TK_CariF* k) {
        // removed, then cancelled: the card and the picture both stay
        k->BtnFotoKaldir->click();
        // Removing the photo only puts the card into edit. The row is still there, so cancelling
        // can restore the link to key 5.
        EXPECT_EQ(D_Cari->Cari_Ds.state(), db::DataSetState::Edit);
        EXPECT_EQ(resim(), 1);
        k->Iptal->trigger();
        EXPECT_EQ(resim(), 1);
        EXPECT_EQ(f(D_Cari->Cari_Ds, "BLRSKODU").asFloat(), 5.0);
        // removed and saved: the picture row goes after the save
        k->BtnFotoKaldir->click();
        // The save clears the link and only then may the picture row go; the other order could
        // leave a card pointing to a missing picture if the save failed.
        k->Kaydet->trigger();
        EXPECT_EQ(resim(), 0);
        EXPECT_EQ(f(D_Cari->Cari_Ds, "BLRSKODU").asFloat(), 0.0);
        mesajlar.clear();
        // With no photo linked any more, a second removal gives only its message.
        k->BtnFotoKaldir->click();
        EXPECT_EQ(mesajlar, QStringList{"Resim eklenmemiş"});
        // a new photo is stored and the card saved with its key
        const QString png = dir.filePath(QStringLiteral("yeni.png"));
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(png));
        // Adding a photo saves the card by itself: the dataset is back in Browse without Kaydet
        // being triggered.
        k->FotoEkle(png);
        EXPECT_EQ(resim(), 1);
        EXPECT_GT(f(D_Cari->Cari_Ds, "BLRSKODU").asFloat(), 0.0);
        EXPECT_EQ(D_Cari->Cari_Ds.state(), db::DataSetState::Browse);
        k->close();
    });
    carif::CariKartiAc();
    // Read from the table after the card has closed, so the new key is proved to be stored and not
    // just held in the dataset.
    EXPECT_EQ(sayi("CARI", "BLRSKODU > 0"), 1);
}

} // namespace

namespace {

// "SMS Gön.": the corrected number of "Cep Tel." alone in a request file for
// the SMS sender, started with "TEKSMS " and the file's name; an invalid
// number or a missing sender gives its message and writes nothing.
TEST_F(CariDevir, TheCardsSmsHandsTheCorrectedNumberToTheSender) {
    const QString klasor = TZtGenelCmp::ProgramDizini();
    const QString smsDir = klasor + QStringLiteral("SMS/");
    const QString gonderici = klasor + QStringLiteral("telvexa.exe");
    const struct {
        const char* numara;
        bool gonderici;
        const char* satir;  // the file's line; null: no file
        const char* mesaj;  // the message's start; null: none
    } cases[] = {
        {"0532 123 45 67", true, "90-532-1234567", nullptr},
        {"5321234567", true, "90-532-1234567", nullptr},  // ten digits from 5 get a leading 0
        {"", true, nullptr, "Cep telefonu numarası girilmemiş vaya hatalı"},
        {"0532 123", true, nullptr, "Cep telefonu numarası girilmemiş vaya hatalı"},
        {"0532 123 45 67", false, nullptr, "Telvanor.exe programı bulunamadı."},
    };
    kartAc(a, [&](TK_CariF* k) {
        ASSERT_TRUE(k->smsGonder);
        EXPECT_EQ(k->smsGonder->text(), QString::fromUtf8("SMS Gön."));
        for (const auto& c : cases) {
            SCOPED_TRACE(c.numara);
            // Each case starts without request files, sender or args.txt. A leftover would spoil
            // the file count or let the wait below end on the previous case's arguments.
            QDir(smsDir).removeRecursively();
            QFile::remove(gonderici);
            QFile::remove(klasor + QStringLiteral("args.txt"));
            if (c.gonderici) {
                QFile g(gonderici);
                ASSERT_TRUE(g.open(QIODevice::WriteOnly));
                g.write("#!/bin/sh\ncd \"$(dirname \"$0\")\"\necho \"$@\" > args.tmp && mv args.tmp args.txt\n");
                g.close();
                // Without the execute permission the script could not be started.
                g.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            }
            k->DBEditCEPTEL->setText(QString::fromUtf8(c.numara));
            mesajlar.clear();
            k->smsGonder->trigger();
            const QStringList dosyalar = QDir(smsDir).entryList({QStringLiteral("*.txt")}, QDir::Files);
            if (c.mesaj) {
                // Exactly one message is required before its text is read; only the start is
                // compared, so the rest may vary.
                ASSERT_EQ(mesajlar.size(), 1);
                EXPECT_TRUE(mesajlar[0].startsWith(QString::fromUtf8(c.mesaj))) << mesajlar[0].toStdString();
            } else {
                EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
            }
            if (!c.satir) {
                EXPECT_TRUE(dosyalar.isEmpty());
                // No request was written, so no sender was started and waiting for args.txt would
                // only time out.
                continue;
            }
            ASSERT_EQ(dosyalar.size(), 1);
            QFile dosya(smsDir + dosyalar[0]);
            ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
            // The number must be the whole content, closed by a carriage return and line feed.
            EXPECT_EQ(dosya.readAll(), QByteArray(c.satir) + "\r\n");
            QFile args(klasor + QStringLiteral("args.txt"));
            // The sender runs as its own process and may finish after trigger returns, so the test
            // polls up to 500 times 10 ms, about 5 seconds, while events keep being handled.
            for (int i = 0; i < 500 && !args.exists(); ++i) QTest::qWait(10);
            ASSERT_TRUE(args.open(QIODevice::ReadOnly));
            EXPECT_EQ(args.readAll().trimmed(), "TEKSMS " + dosyalar[0].toLatin1());
        }
        QDir(smsDir).removeRecursively();
        QFile::remove(gonderici);
        // The typed numbers can leave the card in edit; they are dropped here so the card closes
        // without a pending change.
        if (D_Cari->Cari_Ds.editing()) D_Cari->Cari_Ds.cancel();
    });
}

} // namespace
