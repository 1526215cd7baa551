// The desk accessories from the main menu of the program as it starts.
#include "accessories/AboutU.h"
#include "accessories/K_ZtAracMenuU.h"
#include "accessories/MasaustuAksesuarlari.h"
#include "accessories/NotListeU.h"
#include "accessories/NotifyU.h"
#include "accessories/ParaSaymaU.h"
#include "accessories/ZtCalcMainU.h"
#include "accessories/ZtNot.h"
#include "accessories/ZtNot1U.h"
#include "accessories/ZtNot2U.h"
#include "accessories/ZtNotify.h"
#include "accessories/takvimu.h"
#include "documents/common/EFaturaMukellef.h"
#include "platform/Clock.h"
#include "shell/menu/AnaMenu.h"
#include "shell/services/HataYakala.h"
#include "shell/services/Klasor.h"
#include "tests/shell/AnaFFixture.h"
#include "tests/support/Modal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTabWidget>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Runs the main window with the desk accessories registered, a fixed clock and harmless closing
// hooks. The hooks and registries are global, so TearDown clears or restores them for the next
// test.
class AksesuarYol : public anafx::AnaFTest {
protected:
    void SetUp() override {
        // Registered before the base set-up, because the accessories and their menu items come
        // into being with the main window.
        MasaustuAksesuarlariniKaydet();
        // The two closing hooks are kept here and put back at the end of TearDown.
        eskiSonlandir = anaf::ProgramiSonlandir;
        eskiOnay = anaf::KapatmaOnayi;
        // An empty function, so a test can close the main window without ending the test program.
        anaf::ProgramiSonlandir = [] {};
        anaf::KapatmaOnayi = nullptr;
        AnaFTest::SetUp();
        // Fixes the time at 17.12.2026 09:30. The note's file name and the calendar's first date
        // are checked against it.
        platform::setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 30)); });
        // Called directly, so the deferred part of the start is done before a test begins.
        ana().ErtelenmisBaslangic();
    }
    void TearDown() override {
        platform::setClock({});
        anaf::AksesuarlarOlustur = nullptr;
        anamenu::KayitlariTemizle();
        hata::FormKayitlariniTemizle();
        AnaFTest::TearDown();
        // Put back after the base tear-down, so a window closing there still meets the empty
        // function.
        anaf::ProgramiSonlandir = eskiSonlandir;
        anaf::KapatmaOnayi = eskiOnay;
    }
    std::function<void()> eskiSonlandir;
    std::function<bool()> eskiOnay;
    TAnaF& ana() { return *p->Ana; }
    // Null when the main window has no action of that name.
    QAction* item(const char* ad) { return ana().findChild<QAction*>(QLatin1String(ad)); }
    // An unchecked cast: it holds because the registered accessories put a TZtNot in this slot.
    TZtNot& notlar() { return *static_cast<TZtNot*>(ana().Aksesuarlar.ZtNot1); }
};

TEST_F(AksesuarYol, EveryAccessoryItemIsOn) {
    for (const char* ad : {"YeniNotEkle1", "NotlarSakla1", "Notlargster1", "NotlarListele1", "HesapMakinesi1",
                           "AralarMenusnDzenle1", "Hakknda1", "Takvim1", "ParaSayma1", "ParaSayma2"}) {
        // Stops the test here, since the next line would dereference a null action.
        ASSERT_TRUE(item(ad)) << ad;
        EXPECT_TRUE(item(ad)->isEnabled()) << ad;
    }
    EXPECT_EQ(notlar().NotDizini(), VeriDizini() + "Notlar/");
    EXPECT_TRUE(notlar().Active());
    EXPECT_TRUE(ana().findChild<QAction*>("AraclarSabit0")) << "the tools menu is filled at creation";
    EXPECT_EQ(ana().findChild<QAction*>("AraclarSabit0")->shortcut(), QKeySequence("F9"));
}

// Takes one note through its life: written in the dialog, saved as a file, shown as a child of the
// main window, hidden, shown again, listed, and saved once more with its position at the close.
TEST_F(AksesuarYol, ANoteFromTheMenuIsHiddenShownAndListed) {
    bool acildi = false;
    // Set before the menu call, which does not return until the dialog has closed.
    testmodal::whenOpen<TZtNot2F>([&](TZtNot2F* f) {
        acildi = true;
        QTest::keyClicks(f->MemoNot, "Toplanti");
        QTest::mouseClick(f->BtnKaydet, Qt::LeftButton);
    });
    EXPECT_TRUE(ana().MenuCalistir("YeniNotEkle1"));
    ASSERT_TRUE(acildi);
    const QStringList dosyalar = QDir(notlar().NotDizini()).entryList({"*.INI"}, QDir::Files);
    ASSERT_EQ(dosyalar.size(), 1);
    // The name begins with the fixed clock's date and time, 20261217_093000.
    EXPECT_TRUE(dosyalar[0].startsWith("20261217_093000"));
    ASSERT_EQ(notlar().Pencereler().size(), 1);
    TZtNot1F* n = notlar().Pencereler().first();
    EXPECT_EQ(n->parentWidget(), &ana());
    EXPECT_TRUE(n->isVisible());
    EXPECT_TRUE(ana().MenuCalistir("NotlarSakla1"));
    EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(ana().MenuCalistir("Notlargster1"));
    EXPECT_TRUE(n->isVisible());
    // Starts at -1, which no row count can be, so a list that never opened fails the check below.
    int satir = -1;
    testmodal::whenOpen<TNotListeF>([&](TNotListeF* f) {
        satir = f->Grid->rowCount();
        EXPECT_EQ(f->Grid->item(0, TNotListeF::NOT)->text(), "Toplanti");
        QTest::mouseClick(f->BtnKapat, Qt::LeftButton);
    });
    EXPECT_TRUE(ana().MenuCalistir("NotlarListele1"));
    EXPECT_EQ(satir, 1);
    // the close writes every position
    n->move(40, 50);
    // move(40, 50) puts x at 40 and y at 50. The file has the top first, so it must begin with
    // D_UST=50 and then D_SOL=40.
    ana().close();
    QFile f(notlar().NotDizini() + dosyalar[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("D_UST=50\r\nD_SOL=40\r\n"));
}

// Opens the calculator by key and then by menu, and expects the second call to reuse the first
// window.
TEST_F(AksesuarYol, F11AndTheMenuGiveOneCalculator) {
    ana().show();
    ana().activateWindow();
    // The window has to be active for the F11 shortcut to reach it.
    QApplication::setActiveWindow(&ana());
    QTest::keyClick(&ana(), Qt::Key_F11);
    // Counts visible calculators among the top-level windows, so a second copy would show as 2.
    auto hesaplar = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TZtCalcMainF*>(w) && w->isVisible()) ++n;
        return n;
    };
    EXPECT_EQ(hesaplar(), 1);
    EXPECT_TRUE(ana().MenuCalistir("HesapMakinesi1"));
    EXPECT_EQ(hesaplar(), 1);
    // topLevelWidgets returns its list by value, so deleting the calculator does not alter the
    // list being walked. Left alive, it would still be there for later tests.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<TZtCalcMainF*>(w)) {
            EXPECT_EQ(c->LblBaslik->text(), "Lumora\nHesap Makinesi");
            delete c;
        }
}

TEST_F(AksesuarYol, TheToolsEditorAddsAToolThatStartsOrIsReported) {
    // The script creates this file when it runs, which is how the test learns that the tool was
    // started.
    const QString iz = dir.filePath("calisti");
    const QString prg = dir.filePath("arac.sh");
    {
        // The inner block closes the file, so the script is fully written before it is made
        // executable and run.
        QFile f(prg);
        f.open(QIODevice::WriteOnly);
        f.write(("#!/bin/sh\ntouch '" + iz + "'\n").toUtf8());
    }
    QFile(prg).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    testmodal::whenOpen<TK_ZtAracMenuF>([&](TK_ZtAracMenuF* f) {
        // Nested because the click on BtnEkle opens a second dialog from within the first, and its
        // callback must be waiting by then.
        testmodal::whenOpen<TK_ZtAracEkleF>([&](TK_ZtAracEkleF* e) {
            QTest::keyClicks(e->EdtAd, "Arac");
            QTest::keyClick(e->EdtAd, Qt::Key_Tab);
            QTest::keyClicks(e->EdtYol, prg);
            QTest::mouseClick(e->BtnTamam, Qt::LeftButton);
        });
        QTest::mouseClick(f->BtnEkle, Qt::LeftButton);
        QTest::mouseClick(f->BtnKapat, Qt::LeftButton);
    });
    EXPECT_TRUE(ana().MenuCalistir("AralarMenusnDzenle1"));
    EXPECT_EQ(QFileInfo(VeriIniDizini() + "AraclarTanim.Ini").size(), 380);
    QAction* arac = ana().findChild<QAction*>("AraclarTanim0");
    ASSERT_TRUE(arac);
    EXPECT_EQ(arac->parent(), ana().findChild<QMenu*>("Aralar1"));
    arac->trigger();
    // The tool is a process of its own, so its marker file is polled every 20 ms for at most 10
    // seconds.
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(iz) && t.elapsed() < 10000) QTest::qWait(20);
    EXPECT_TRUE(QFileInfo::exists(iz)) << "the stand-in ran";
    // With the script gone, the same menu entry must now report the missing file.
    QFile::remove(prg);
    // Cleared so that value(0) is the message of the next trigger. With no message it gives an
    // empty string, and the check fails without an index error.
    mesajlar.clear();
    arac->trigger();
    EXPECT_EQ(mesajlar.value(0), prg + " dosyası bulunamadı.");
    mesajlar.clear();
    // This entry has no path, so the message starts with the blank that otherwise follows the file
    // name.
    ana().findChild<QAction*>("AraclarSabit1")->trigger();
    EXPECT_TRUE(mesajlar.value(0).startsWith(" dosyası bulunamadı.\r\nBu programı internet sitemizdeki Araçlar"))
        << "the text tool has no path until the fixed-entries file gives one";
}

TEST_F(AksesuarYol, AboutCalendarAndMoneyCountingOpenFromTheMenus) {
    QString baslik, program;
    testmodal::whenOpen<TAboutF>([&](TAboutF* f) {
        baslik = f->windowTitle();
        program = f->LblProgram->text();
        QTest::mouseClick(f->BtnTamam, Qt::LeftButton);
    });
    EXPECT_TRUE(ana().MenuCalistir("Hakknda1"));
    // The title is compared after the box has closed, with the text the callback copied out.
    EXPECT_EQ(baslik, ana().windowTitle());
    EXPECT_EQ(program, "Lumora " + ProgramSurumu);
    bool takvim = false;
    testmodal::whenOpen<TTakvimF>([&](TTakvimF* f) {
        takvim = true;
        EXPECT_EQ(f->DateTimePicker1->date(), QDate(2026, 12, 17));
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(ana().MenuCalistir("Takvim1"));
    EXPECT_TRUE(takvim);
    // Two menu entries lead to the same form. The flag is declared inside the loop, so the second
    // entry has to open it again.
    for (const char* ad : {"ParaSayma1", "ParaSayma2"}) {
        bool para = false;
        testmodal::whenOpen<TParaSaymaF>([&](TParaSaymaF* f) {
            para = true;
            QTest::keyClick(f, Qt::Key_Escape);
        });
        EXPECT_TRUE(ana().MenuCalistir(QString::fromLatin1(ad))) << ad;
        EXPECT_TRUE(para) << ad;
    }
}

// Turns currencies on with EUR as the currency in AYAR and checks the second page of the cash
// count.
TEST_F(AksesuarYol, WithCurrenciesTheCashCountHasItsForeignPage) {
    yil("INSERT INTO AYAR (BLAYKODU, DVZKUL, DVZBRM, PARA_SIMGE) VALUES (1, '1', 'EUR', 'TL')");
    yil("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 31)");
    yil("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (2, 'EUR', 'Avro', 33, 34)");
    // Reopened so that the dataset reads the row just inserted.
    D_Genel->Ayar_Ds.close();
    D_Genel->Ayar_Ds.open();
    bool acildi = false;
    testmodal::whenOpen<TParaSaymaF>([&](TParaSaymaF* f) {
        acildi = true;
        EXPECT_TRUE(f->PageControl1->isTabVisible(1));
        EXPECT_EQ(f->ComboDOVIZ->count(), 2) << "no blank item";
        // EUR is the second row of DOVIZ but the DVZBRM of AYAR, so the choice comes from the
        // settings and not from the order.
        EXPECT_EQ(f->ComboDOVIZ->currentText(), "EUR");
        f->PageControl1->setCurrentIndex(1);
        // Two pieces of the first denomination are entered, so F5 has something to clear on this
        // page.
        f->DVZ.M[0]->setValue(2);
        QApplication::setActiveWindow(f);
        QTest::keyClick(f, Qt::Key_F5);
        EXPECT_DOUBLE_EQ(f->DVZ.TT->value(), 0) << "F5 on the page shown";
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_TRUE(ana().MenuCalistir("ParaSayma2"));
    EXPECT_TRUE(acildi);
}

TEST_F(AksesuarYol, ATaxpayerFoundByTheCheckPopsTheWarningUp) {
    yil("INSERT INTO EFATURA_FIRMA (BLKODU, VERGI_NO, TICARI_UNVANI, POSTA_KUTUSU) VALUES (1, '1234567890', 'X', 'Y')");
    EFaturaKullan = true;
    EXPECT_TRUE(EFaturaMukellefKontrol(*ZtGenel1, D_Genel->Lumora_DB, 0, "1234567890", false, true));
    // A global switch, turned off before the ASSERT below, which could leave the test early.
    EFaturaKullan = false;
    auto* b = static_cast<TZtNotify*>(ana().Aksesuarlar.ZtNotify1);
    // Exactly one popup is required before first() is called on the list.
    ASSERT_EQ(b->Popups().size(), 1);
    TNotifyForm* p = b->Popups().first();
    EXPECT_EQ(p->LblBaslik->text(), "e-Devlet Uyarı");
    EXPECT_TRUE(p->LblMesaj->text().startsWith("\"1234567890\" vergi numaralı cari e-Fatura"));
    EXPECT_EQ(p->Bekleme, 10000);
    EXPECT_EQ(p->width(), 250);
}

} // namespace
