// The stock reports opened from the main menu's items by the running
// program's registrations, filtered by keys; the items stay off while
// their forms are not registered.
#include "tests/support/TestHome.h"

#include "core/general/ZtGenel.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/generaldata/Hassasiyet.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "stock/D_StokU.h"
#include "platform/report/ReportOutput.h"
#include "reporting/lists/HazirDizaynlar.h"
#include "reporting/lists/OzelRapU.h"
#include "stock/forms/F_DepoEnvU.h"
#include "stock/forms/F_DepoHrkU.h"
#include "stock/forms/F_Envanter2U.h"
#include "stock/forms/F_EnvanterU.h"
#include "stock/forms/F_KarZararU.h"
#include "stock/forms/F_StGCrapU.h"
#include "stock/forms/F_StHarRapU.h"
#include "stock/forms/F_StokHrDonemU.h"
#include "stock/forms/F_StoklarU.h"
#include "stock/forms/StokFormlari.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StokHrU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include <QRadioButton>
#include "stock/forms/StokRaporlari.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/EtiketTasarimi.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/TestDb.h"
#include "ui/forms/ZTFormHeader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds the program object with its main window over a fresh year database and reaches the stock
// forms through menu items, as a user would. SetUp leaves one card, S1, with one incoming
// movement, and most of the expected figures come from those two rows. A test registers the forms
// it needs, usually refreshes the menu state, and then runs an item with a callback queued
// beforehand, because the item blocks while its form is modal. The callback presses keys, copies
// figures out of the form's datasets and closes it. Registrations, hooks and several globals
// outlive a single form, so they are reset when a test ends.
class StokRaporYolu : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the program is built, so that whatever looks up the home folder during
        // start-up finds the temporary one.
        qputenv("LUMORA_HOME", dir.path().toUtf8());
        IlkAcilis = true;
        AktifKullanici = QStringLiteral("Yetkili");
        p = std::make_unique<TProgram>();
        ProgramOlustur(*p, {QStringLiteral("-sp")});
        // Messages are collected in mesajlar and questions are answered with mrNo, so no message
        // box is left waiting for a click.
        ZtGenel1->FOnMessageHook = testdb::mesajKaydi(mesajlar, mrNo);
        // D_Genel is used only after ProgramOlustur has run; the database is then pointed at a new
        // file inside dir before it is connected.
        D_Genel->Lumora_DB.setParam(QStringLiteral("Database"),
                                    testdb::freshDatabase(schema::DbKind::Year, dir.path(), QStringLiteral("LUMORA.FDB")));
        D_Genel->Lumora_DB.connect();
        TZtAdQuery& a = D_Genel->Ayar_Ds;
        a.open();
        a.append();
        a.fieldByName(QStringLiteral("DVZKUL")).setValue(QStringLiteral("0"));
        a.fieldByName(QStringLiteral("PARA_SIMGE")).setValue(QStringLiteral("TL"));
        a.post();
        KpbHassasiyeti = DvzHassasiyeti = MiktarHassasiyeti = FiyatHassasiyeti = 2;
        // The base figures: 4 pieces came in at 5, making 20, and the card's purchase price is
        // also 5. Changing either row shifts the totals expected in the report tests.
        for (const char* s :
             {"INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, FIYAT_ALIS) VALUES (1, 'S1', 'x', 5)",
              "INSERT INTO STOKHR (BLSHKODU, BLSTKODU, STOKKODU, IS_TURU, TARIHI, MIKTARI, KPB_FIYAT, KPB_TUTAR, DEVIR, "
              "KPB_GMIK, KPB_GTUT) VALUES (1, 1, 'S1', '1', '2026-03-01', 4, 5, 20, '0', 4, 20)"})
            D_Genel->Lumora_DB.execute(QString::fromLatin1(s));
        D_Genel->Lumora_DB.Transaction().commitRetaining();
        stok = std::make_unique<TD_Stok>();
    }
    // Goes down in the reverse order of SetUp: the stock module before the program it was created
    // after. The registrations and the global strings are cleared because the next test in the
    // same process would otherwise inherit them.
    void TearDown() override {
        anamenu::KayitlariTemizle();
        stok.reset();
        p.reset();
        AktifKullanici.clear();
        StokHarRapTipi.clear();
        testdb::restoreHome();
    }
    // Runs the menu item; f gets the report of type R while it shows.
    template <class R> bool menuden(const char* Oge, std::function<void(R&)> f) {
        bool acildi = false;
        // Must be queued before MenuCalistir, which does not return until the form closes; the
        // timer fires inside the form's own event loop. Capturing by reference works because this
        // function is still on the stack at that moment.
        QTimer::singleShot(0, qApp, [&] {
            R* r = testmodal::active<R>();
            // A window of another type, or none, leaves acildi false, so the caller's EXPECT_TRUE
            // fails.
            if (!r) return;
            acildi = true;
            QApplication::setActiveWindow(r);
            f(*r);
            // Ends the modal loop; without it MenuCalistir would not come back.
            r->reject();
        });
        // The order of the operands matters: acildi is set while MenuCalistir runs, so it has to
        // be read afterwards. The result is true only if the item ran and the expected form
        // appeared.
        return p->Ana->MenuCalistir(QString::fromLatin1(Oge)) && acildi;
    }
    QTemporaryDir dir;
    std::unique_ptr<TProgram> p;
    std::unique_ptr<TD_Stok> stok;
    QStringList mesajlar;
};

TEST_F(StokRaporYolu, TheItemsAreOffUntilRegisteredThenOpenTheirReports) {
    // The item states are worked out on request, so this call is needed before the check and again
    // after the registration below.
    p->Ana->MenuDurumYenile();
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("stokRaporu1"))) << "unregistered: the item is off";
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("ransferHareketRaporlar1")));
    EXPECT_FALSE(p->Ana->MenuCalistir(QStringLiteral("DepoMiktarBakiyeleri1")));
    StokRaporlariKaydet();
    p->Ana->MenuDurumYenile();

    // The figures in this test start at -1, a value no expected result has, so a callback that
    // never ran cannot pass for a correct report.
    double kalan = -1;
    EXPECT_TRUE(menuden<TF_EnvanterF>("stokRaporu1", [&](TF_EnvanterF& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        kalan = r.RxMData.fieldByName(QStringLiteral("KALAN_MIKTAR")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(kalan, 4);
    // The 4 remaining pieces come from a single purchase at 5, so the value is 20 whichever
    // purchase is used up first.
    double deger = -1;
    EXPECT_TRUE(menuden<TF_Envanter2F>("EnvanterLIFOFIFO1", [&](TF_Envanter2F& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        deger = r.RxMData.fieldByName(QStringLiteral("TUTAR_KALAN")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(deger, 20);
    double giren = -1;
    EXPECT_TRUE(menuden<TF_StGCrapF>("StokGirikRaporu1", [&](TF_StGCrapF& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        giren = r.RxMData.fieldByName(QStringLiteral("TUTAR_GIREN")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(giren, 20);
    QString tur;
    EXPECT_TRUE(menuden<TF_KarZarar>("StokKarZararRaporu1", [&](TF_KarZarar& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        tur = r.Toplam_T.fieldByName(QStringLiteral("KAR_ZARAR_TURU")).asString();
    }));
    EXPECT_EQ(tur, QString::fromUtf8("Sıfır")) << "bought 4 for 20, the 4 left valued at the card price 5";
    double donem = -1;
    EXPECT_TRUE(menuden<TF_StokHrDonemF>("DnemselHareketRaporu1", [&](TF_StokHrDonemF& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        donem = r.Alt_T.fieldByName(QStringLiteral("TPL_KALAN")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(donem, 4);
    // Two menu items open the same form class. The title tells the variants apart, and the rows
    // are counted in a different dataset for each: Alt_T for the first, StokHr_Ara_Ds for the
    // second.
    QString baslik;
    int satir = -1;
    EXPECT_TRUE(menuden<TF_StHarRapF>("EskiHareketler2", [&](TF_StHarRapF& r) {
        baslik = r.ZTFormHeader1->Title();
        QTest::keyClick(&r, Qt::Key_F3);
        satir = r.Alt_T.recordCount();
    }));
    EXPECT_EQ(baslik, QStringLiteral("Stok Hareket Raporu"));
    EXPECT_EQ(satir, 1);
    EXPECT_TRUE(menuden<TF_StHarRapF>("EskiHareketler3", [&](TF_StHarRapF& r) {
        baslik = r.ZTFormHeader1->Title();
        QTest::keyClick(&r, Qt::Key_F3);
        satir = r.StokHr_Ara_Ds.recordCount();
    }));
    EXPECT_EQ(baslik, QStringLiteral("Stok Eski Hareketleri"));
    EXPECT_EQ(satir, 1);
}

TEST_F(StokRaporYolu, TheWarehouseInventoryOpensFromItsItem) {
    // The warehouse quantity comes from this carried-over 6 alone. The movement of 4 made in SetUp
    // names no warehouse and adds nothing, otherwise the total would be 50 instead of 30.
    D_Genel->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDEPO (BLSDKODU, BLSTKODU, DEPOADI, DEVIR_MIKTAR) VALUES "
                                              "(1, 1, 'A', 6)"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    StokRaporlariKaydet();
    p->Ana->MenuDurumYenile();
    double tutar = -1;
    EXPECT_TRUE(menuden<TF_DepoEnvF>("DepoMiktarBakiyeleri1", [&](TF_DepoEnvF& r) {
        QTest::keyClick(&r, Qt::Key_F3);
        tutar = r.Alt_T.fieldByName(QStringLiteral("TOPLAM")).asFloat();
    }));
    EXPECT_DOUBLE_EQ(tutar, 30) << "6 in warehouse A at the purchase price 5";
}

TEST_F(StokRaporYolu, TheTransferListOpensFromItsItem) {
    // One transfer of 3 pieces of S1 from warehouse A to B; the list has to show that quantity in
    // its current row after F3.
    D_Genel->Lumora_DB.execute(QStringLiteral(
        "INSERT INTO DEPOHR (BLDHKODU, BLSTKODU, STKODU, STCINSI, MIKTARI, KAYIT_TARIHI, DEPOKODU_CIKAN, DEPOADI_CIKAN, "
        "DEPOKODU_GIREN, DEPOADI_GIREN) VALUES (1, 1, 'S1', 'x', 3, '2026-03-02', '01', 'A', '02', 'B')"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    StokRaporlariKaydet();
    p->Ana->MenuDurumYenile();
    QString baslik;
    double miktar = -1;
    EXPECT_TRUE(menuden<TF_DepoHrkF>("ransferHareketRaporlar1", [&](TF_DepoHrkF& r) {
        baslik = r.ZTFormHeader1->Title();
        QTest::keyClick(&r, Qt::Key_F3);
        miktar = r.DepoHr_Ara_Ds.fieldByName(QStringLiteral("MIKTARI")).asFloat();
    }));
    EXPECT_EQ(baslik, QStringLiteral("Depo Transfer Hareket Raporu"));
    EXPECT_DOUBLE_EQ(miktar, 3);
}

} // namespace

// The stock list's "Fiyat Listesi" (Ctrl+L) and "Yazdır" (F4) preview the
// shipped layouts of the list over its listed cards.
TEST_F(StokRaporYolu, ThePriceListAndThePrintShowTheListedCardsOnTheirShippedLayouts) {
    // The shipped layouts are written to the program folder first, since the price list and the
    // print are both expected to come out on them.
    HazirDizaynlariYaz(TZtGenelCmp::ProgramDizini());
    OzelRaporKaydet();
    StokFormlariKaydet();
    // A recognisable name and a sale price give the PDF something to search for; 12.5 is expected
    // on paper as "12,5", with a decimal comma.
    D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE STOK SET CINSI = 'Vida M6', FIYAT_SATIS1 = 12.5 WHERE BLSTKODU = 1"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    QString metin;
    // Takes the place of the preview window: the pages are saved as a PDF and read back as one
    // line of text, so line breaks in the layout do not disturb the searches. It holds references
    // to locals and therefore must be removed before the test returns.
    report::PreviewHook = [&](const report::PageStore& s, const QString&, const QList<report::PreviewAction>&) {
        const QString pdf = dir.filePath(QStringLiteral("liste.pdf"));
        // Both cases use the same file name, so the old file goes first and a failed save cannot
        // hand over the previous case's text.
        QFile::remove(pdf);
        report::SavePdf(s, pdf);
        metin = pdftest::pages(pdf).join(QLatin1Char('\n')).simplified();
    };
    const struct {
        const char* oge;
        Qt::KeyboardModifiers tuslar;
        Qt::Key tus;
        const char* baslik;
    } cases[] = {{"FiyatDeitirmeFiyatListesi1", Qt::ControlModifier, Qt::Key_L, "FİYAT LİSTESİ"},
                 {"EskiKartlar1", Qt::NoModifier, Qt::Key_F4, "STOK LİSTESİ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oge);
        metin.clear();
        EXPECT_TRUE(menuden<TF_StoklarF>(c.oge, [&](TF_StoklarF& l) {
            QTest::keyClick(&l, Qt::Key_F3);  // every card
            QTest::keyClick(&l, c.tus, c.tuslar);
        }));
        EXPECT_TRUE(metin.contains(QString::fromUtf8(c.baslik))) << metin.toStdString() << mesajlar.join('|').toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("Vida M6"))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(QStringLiteral("12,5"))) << metin.toStdString();
    }
    report::PreviewHook = nullptr;
}

// The label list's "Yazdır" prints the labels on the report design of the
// list file, by default the shipped "etiket.zrp", after blank positions up
// to the start asked; a refused start prints the labels as they stand.
TEST_F(StokRaporYolu, TheLabelListPrintsOnItsReportDesignFromTheStartPosition) {
    StokFormlariKaydet();
    // QFile::copy neither creates folders nor overwrites a file, so the folder is made first and
    // the copy is done once, ahead of the loop.
    QDir().mkpath(TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMORA_DEFDIZAYN "/etiket.zrp"),
                            TZtGenelCmp::ProgramDizini() + QStringLiteral("DefDizayn/etiket.zrp")));
    D_Genel->Lumora_DB.execute(QStringLiteral("UPDATE STOK SET CINSI = 'Vida M6' WHERE BLSTKODU = 1"));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    const testetiket::Yazici yazici(dir.filePath(QStringLiteral("cikti")));
    // Start "3" skips positions 1 and 2: 2 blanks plus 2 labels make 4 rows. "sıfır" is not a
    // number, so the warning appears and just the 2 labels remain.
    const struct {
        const char* baslangic;
        int satir, bos;
        bool uyari;
    } cases[] = {{"3", 4, 2, false}, {"sıfır", 2, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baslangic);
        // Answers are handed out in the order of the questions: first the number of labels when
        // the card is added, then the start position when printing. A further question would get
        // "1".
        QStringList cevaplar{QStringLiteral("2"), QString::fromUtf8(c.baslangic)};
        ZtGenel1->OnInputQuery = [&](const QString&, const QString&, QString& v) {
            v = cevaplar.isEmpty() ? QStringLiteral("1") : cevaplar.takeFirst();
            return true;
        };
        mesajlar.clear();
        // The job list keeps growing across the cases, so each one is measured against the count
        // before it.
        const int onceki = int(testetiket::Yazici::Jobs().size());
        EXPECT_TRUE(menuden<TF_StoklarF>("StokAramaSeriEtiket1", [&](TF_StoklarF& l) {
            QTest::keyClick(&l, Qt::Key_F3);
            QTest::mouseClick(l.BtnEkle, Qt::LeftButton);  // two labels of S1
            // A failed ASSERT inside the callback leaves only the callback; menuden still closes
            // the form and the test goes on.
            ASSERT_TRUE(l.BtnEtiketYazdir->isEnabled());
            l.BtnEtiketYazdir->menu()->actions().value(0)->trigger();  // "Yazdır"
            EXPECT_EQ(l.Etiket_T.recordCount(), c.satir);
            int bos = 0;
            // BAS marks the blank rows. The loop ends behind the last row, which is why the
            // dataset is moved back to the first one before the order is checked.
            for (l.Etiket_T.first(); !l.Etiket_T.eof(); l.Etiket_T.next())
                bos += l.Etiket_T.fieldByName(QStringLiteral("BAS")).asBoolean() ? 1 : 0;
            EXPECT_EQ(bos, c.bos);
            l.Etiket_T.first();
            EXPECT_EQ(l.Etiket_T.fieldByName(QStringLiteral("BAS")).asBoolean(), c.bos > 0) << "the blanks come first";
        }));
        EXPECT_EQ(mesajlar.contains(QString::fromUtf8("Lütfen geçerli bir tamsayı giriniz.")), c.uyari);
        const QStringList jobs = testetiket::Yazici::Jobs();
        ASSERT_EQ(jobs.size(), onceki + 1);
        // The name appears twice in both cases, so the blank positions take up room without
        // printing a card's name.
        EXPECT_EQ(pdftest::pages(jobs.last()).join(QString()).count(QStringLiteral("Vida M6")), 2);
    }
    // The hook refers to a list that lived only inside the loop, so it must not stay installed.
    ZtGenel1->OnInputQuery = nullptr;
}

namespace {

// "Stok Hareket Girişi" over a movement left current by another form: no
// switch is ticked and no warehouse or price shown until F6 picks a card;
// the new movement then ticks currency and warehouse with the card's values,
// and the direction chosen brings its own price (the purchase price for
// "Giriş") unless the user typed one. The save is read back.
TEST_F(StokRaporYolu, TheMovementEntryStartsEmptyAndItsDirectionBringsItsPrice) {
    StokFormlariKaydet();
    p->Ana->MenuDurumYenile();
    TZtAdQuery& a = D_Genel->Ayar_Ds;
    a.edit();
    for (auto [n, v] : {std::pair{"DVZKUL", "1"}, std::pair{"DEPOKUL", "1"}, std::pair{"SHDVZKUL", "1"},
                        std::pair{"SHKPBDVZ", "1"}, std::pair{"SHDVZ_HSISLE", "0"}, std::pair{"SHDEPOKUL", "1"},
                        std::pair{"SH_TUTAR_TURU", "0"}})
        a.fieldByName(QString::fromLatin1(n)).setValue(QString::fromLatin1(v));
    a.post();
    // The new card has different prices, 6 for purchase and 9 for sale, so the stored price shows
    // which one was taken. Movement 1 gets its currency and warehouse flags set, so empty boxes on
    // opening prove that the form is not showing it. The sequence restarts at 100 to keep new keys
    // away from the hand-written key 1.
    for (const char* s :
         {"INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30)",
          "INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES (1, 'M', 'Merkez')",
          "INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI, DVZKUL, DVZBRM, DEPOKUL, DEPOADI, UYARI, FIYAT_ALIS, "
          "FIYAT_SATIS1) VALUES (2, 'VIDA', 'Vida', 'Adet', '1', 'USD', '1', 'Merkez', '0', 6, 9)",
          "UPDATE STOKHR SET DVZKUL='1', DEPOKUL='1' WHERE BLSHKODU=1", "ALTER SEQUENCE STOKHR_GEN RESTART WITH 100"})
        D_Genel->Lumora_DB.execute(QString::fromLatin1(s));
    D_Genel->Lumora_DB.Transaction().commitRetaining();
    // the card and its movement as the stock card leaves them current
    D_Stok->Stok_Ds.close();
    D_Stok->Stok_Ds.setSql(QStringLiteral("SELECT * FROM STOK WHERE BLSTKODU=1"));
    D_Stok->Stok_Ds.open();
    D_Stok->StokHr_Ds.close();
    D_Stok->StokHr_Ds.setSql(QStringLiteral("SELECT * FROM STOKHR WHERE BLSHKODU=1"));
    D_Stok->StokHr_Ds.open();
    const auto tik = [](QAbstractButton* b) { b->click(); };
    // Finds a choice by its visible text and gives null if there is none, which the caller checks
    // before clicking.
    const auto secenek = [](TsDBRadioGroup* g, const QString& metin) -> QAbstractButton* {
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            if (r->text() == metin) return r;
        return nullptr;
    };
    bool acildi = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* h = testmodal::active<TK_StokHrF>();
        if (!h) return;
        acildi = true;
        QApplication::setActiveWindow(h);
        EXPECT_FALSE(h->DBCheckDVZKUL->isChecked());
        EXPECT_FALSE(h->DBCheckDEPOKUL->isChecked());
        EXPECT_EQ(h->DBComboDEPO->currentText(), QString());
        EXPECT_EQ(h->RxDBKPB->text(), QString());
        // The card search is modal as well, so its callback has to be waiting before F6 is
        // pressed; that key press returns only after the search has closed.
        QTimer::singleShot(0, qApp, [] {
            if (auto* s = testmodal::active<TA_StokAraF>()) {
                QTest::keyClicks(s->Edit2, QStringLiteral("vida"));
                QTest::keyClick(s->Edit2, Qt::Key_Return);
            }
        });
        QTest::keyClick(h, Qt::Key_F6);
        // The search window took the activation, so the entry form is made active again for the
        // keys that follow.
        QApplication::setActiveWindow(h);
        TZtAdQuery& hr = D_Stok->StokHr_Ds;
        ASSERT_EQ(hr.state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(h->DBCheckDVZKUL->isChecked());
        EXPECT_EQ(h->DBComboDOVIZ->currentText(), QStringLiteral("USD"));
        EXPECT_TRUE(h->DBCheckDEPOKUL->isChecked());
        EXPECT_EQ(h->DBComboDEPO->currentText(), QStringLiteral("Merkez"));
        EXPECT_DOUBLE_EQ(hr.fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 9) << "out: the sale price";
        // The form starts on the outgoing price 9, so the sequence 6, 9, 6 tests every click as a
        // real change and covers both directions, ending on "Giriş" for the save.
        const struct {
            const char* yon;
            double fiyat;
        } yonler[] = {{"Giriş", 6}, {"Çıkış", 9}, {"Giriş", 6}};
        for (const auto& y : yonler) {
            QAbstractButton* b = secenek(h->DBRadioIS_TURU, QString::fromUtf8(y.yon));
            ASSERT_NE(b, nullptr);
            tik(b);
            EXPECT_DOUBLE_EQ(hr.fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), y.fiyat) << y.yon;
        }
        h->RxDBMik->setFocus();
        // Selecting the old content makes the typed 2 replace it instead of being added to it; Tab
        // then leaves the field, so the entry is finished before saving.
        h->RxDBMik->selectAll();
        QTest::keyClicks(h->RxDBMik, QStringLiteral("2"));
        QTest::keyClick(h->RxDBMik, Qt::Key_Tab);
        h->grab().save(dir.filePath(QStringLiteral("stok-hareket.png")));
        QTest::keyClick(h, Qt::Key_F2, Qt::AltModifier);
        // Alt+F2 has to take the row from Insert to Browse; a refused save would stay in Insert,
        // and the collected messages are printed to show why.
        EXPECT_EQ(hr.state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
        h->close();
    });
    EXPECT_TRUE(p->Ana->MenuCalistir(QStringLiteral("YeniHareket2")));
    EXPECT_TRUE(acildi);
    // Only the new row belongs to card 2. It reads as direction 1, price 6, amount 2 * 6 = 12,
    // then the warehouse flag with Merkez and the currency flag with USD.
    EXPECT_EQ(D_Genel->Lumora_DB
                  .scalar(QStringLiteral("SELECT IS_TURU || '/' || CAST(KPB_FIYAT AS INTEGER) || '/' || "
                                         "CAST(KPB_TUTAR AS INTEGER) || '/' || DEPOKUL || DEPOADI || '/' || DVZKUL || DVZBRM "
                                         "FROM STOKHR WHERE BLSTKODU=2"))
                  .toString(),
              QStringLiteral("1/6/12/1Merkez/1USD"));
}

} // namespace
