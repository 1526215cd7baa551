// "Stok Envanter" driven by keys on a small fixture whose sums are worked
// out by hand, the inventory procedures on their own, and the hidden run of
// the production form.
#include "tests/stock/forms/StokFormFixture.h"

#include "reporting/frame/ListeFormu.h"
#include "shell/mainwindow/FormAc.h"
#include "stock/forms/F_EnvanterU.h"
#include "stock/forms/K_TopluStGrU.h"
#include "stock/forms/StokRaporlari.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace stokfx;

namespace {

// Checks the inventory report on three stocks whose remainders are 35, 0 and -2, so that each
// balance choice gives a different list. ac opens the report modally, hands it to the test's
// function and closes it afterwards; d and bul read the result datasets. Stok_Q holds the listed
// stocks, RxMData the totals over them and Sayi the count, and all three are refilled by a filter
// run.
class EnvanterTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        StokRaporlariKaydet();
        // A: carry-over 10 at 3, in 20 at 4 (Feb), out 5 (Mar), in 10 at 6 (Apr): 35 remain
        a = kart("A", "Alfa", {{"FIYAT_ALIS", 5.0}, {"FIYAT_ALIS2", 7.0}, {"GRUP_ADI", T("GRP")}});
        kartaGit(a);
        // DEVIR marks this row as carry-over: it is reported in the carried-over column and left
        // out of the incoming one, which then shows 20 + 10 = 30.
        hareket(true, 10, 3, QDate(2026, 1, 1), {{"DEVIR", T("1")}});
        hareket(true, 20, 4, QDate(2026, 2, 1));
        hareket(false, 5, 9, QDate(2026, 3, 1));
        hareket(true, 10, 6, QDate(2026, 4, 1));
        // B: in 3, out 3: nothing remains
        b = kart("B", "Beta", {{"FIYAT_ALIS", 2.0}});
        kartaGit(b);
        hareket(true, 3, 2, QDate(2026, 2, 1));
        hareket(false, 3, 2, QDate(2026, 2, 2));
        // C: out 2: -2 remain
        c = kart("C", "Ceta", {{"FIYAT_ALIS", 1.0}});
        kartaGit(c);
        hareket(false, 2, 1, QDate(2026, 2, 1));
        g->Lumora_Tr.commitRetaining();
    }
    void TearDown() override {
        EnvanterAcik = false;
        StokFormTest::TearDown();
    }
    // Opens the report from the registry and runs f on it while it shows.
    void ac(std::function<void(TF_EnvanterF&)> f) {
        // A failed ASSERT inside f returns from f alone, so reject still runs and the modal report
        // ends.
        modalda<TF_EnvanterF>([f](TF_EnvanterF& r) {
            QApplication::setActiveWindow(&r);
            f(r);
            r.reject();
        });
        anamenu::FormuAc(QStringLiteral("TF_EnvanterF"));
    }
    static double d(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)).asFloat(); }
    static bool bul(db::DataSet& ds, const char* kod) {
        // On success the cursor stays on the row found, which is what the calls to d after it read
        // from; on failure it is left at the end.
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QStringLiteral("STOKKODU")).asString() == QLatin1String(kod)) return true;
        return false;
    }
    double a = 0, b = 0, c = 0;
};

TEST_F(EnvanterTest, TheDefaultRunListsWhatRemainsAtTheCardPriceWithOneTotalRow) {
    int satir = -1;
    double devir = 0, giren = 0, cikan = 0, kalan = 0, tutar = 0;
    QString hesap, metin;
    int sayi = 0;
    ac([&](TF_EnvanterF& r) {
        EXPECT_FALSE(r.Stok_Q.active()) << "nothing runs on show";
        QTest::keyClick(&r, Qt::Key_F2);
        satir = r.Stok_Q.recordCount();
        ASSERT_TRUE(bul(r.Stok_Q, "A"));
        EXPECT_DOUBLE_EQ(d(r.Stok_Q, "MIKTAR_DEVIR"), 10);
        EXPECT_DOUBLE_EQ(d(r.Stok_Q, "KPB_CARPAN"), 5);
        // 35 remaining times the card price 5.
        EXPECT_DOUBLE_EQ(d(r.Stok_Q, "KPB_KALAN"), 175);
        ASSERT_EQ(r.RxMData.recordCount(), 1) << "currencies off: the local-money row only";
        r.RxMData.first();
        hesap = r.RxMData.fieldByName(QStringLiteral("HESAP")).asString();
        devir = d(r.RxMData, "DEVIR_MIK");
        giren = d(r.RxMData, "GIREN_MIKTAR");
        cikan = d(r.RxMData, "CIKAN_MIKTAR");
        kalan = d(r.RxMData, "KALAN_MIKTAR");
        tutar = d(r.RxMData, "TUTAR_KALAN");
        metin = r.RxMData.fieldByName(QStringLiteral("TUTAR_KALAN_STR")).asString();
        sayi = r.Sayi;
        // The record count is put in the status panel on request, so the button is clicked before
        // the panel is read.
        r.ZtWinButtonKayitSayisi->click();
        EXPECT_EQ(r.StatusPanel[1]->text(), QStringLiteral("1"));
    });
    EXPECT_EQ(satir, 1) << "zero and negative remainders are left out by default";
    EXPECT_EQ(hesap, QStringLiteral("TL"));
    EXPECT_DOUBLE_EQ(devir, 10);
    EXPECT_DOUBLE_EQ(giren, 30);
    EXPECT_DOUBLE_EQ(cikan, 5);
    EXPECT_DOUBLE_EQ(kalan, 35);
    EXPECT_DOUBLE_EQ(tutar, 175);
    EXPECT_EQ(metin, QStringLiteral("175,00"));
    EXPECT_EQ(sayi, 1);
    EXPECT_FALSE(EnvanterAcik) << "the flag goes with the form";
}

// Balance choice, dates and price kinds against sums worked out by hand.
TEST_F(EnvanterTest, BalanceChoiceDatesAndPriceKindsGiveTheHandSums) {
    // bky picks the balances: 0 above zero only, 1 adds zero, 2 adds negatives, 3 takes all. With
    // 3, incoming is 30 + 3 = 33, outgoing 5 + 3 + 2 = 10 and the value 175 + 0 - 2.
    struct Durum {
        const char* ad;
        // fiyat picks the price. The average is (3 + 4 + 6) / 3, rounded to 4.33 before it is
        // multiplied; the weighted one is (10·3 + 20·4 + 10·6) / 40 = 4.25.
        int bky, fiyat;
        // With a from-date of 15 February the 10 and the 20 before it become a carry-over of 30.
        // Adding a to-date of 31 March drops the April purchase, so 30 - 5 = 25 remain, worth 125.
        QDate t1, t2;
        int satir;
        double devir, giren, cikan, kalan, tutar;
    } durumlar[] = {
        {"every stock", 3, 0, {}, {}, 3, 10, 33, 10, 33, 175 + 0 - 2},
        {"zero shown, negatives not", 1, 0, {}, {}, 2, 10, 33, 8, 35, 175},
        {"zero not, negatives shown", 2, 0, {}, {}, 2, 10, 30, 7, 33, 175 - 2},
        {"card price 2", 0, 1, {}, {}, 1, 10, 30, 5, 35, 35 * 7.0},
        {"latest purchase", 0, 4, {}, {}, 1, 10, 30, 5, 35, 35 * 6.0},
        {"average purchase price 13/3", 0, 5, {}, {}, 1, 10, 30, 5, 35, 35 * 4.33},
        {"weighted 170/40", 0, 6, {}, {}, 1, 10, 30, 5, 35, 35 * 4.25},
        {"lowest", 0, 7, {}, {}, 1, 10, 30, 5, 35, 35 * 3.0},
        {"highest", 0, 8, {}, {}, 1, 10, 30, 5, 35, 35 * 6.0},
        {"from-date: earlier rows carried over", 0, 0, QDate(2026, 2, 15), {}, 1, 30, 10, 5, 35, 175},
        {"both dates: the range alone", 0, 0, QDate(2026, 2, 15), QDate(2026, 3, 31), 1, 30, 0, 5, 25, 125},
        {"to-date only", 0, 0, {}, QDate(2026, 2, 28), 1, 10, 20, 0, 30, 150},
    };
    ac([&](TF_EnvanterF& r) {
        for (const Durum& x : durumlar) {
            SCOPED_TRACE(x.ad);
            r.RadioBKY->SetItemIndex(x.bky);
            r.RadioGroupHESAP->SetItemIndex(x.fiyat);
            // Both dates are set in every round, null ones too, so that no bound is left over from
            // the case before.
            r.DateTARIH1->SetDate(x.t1);
            r.DateTARIH2->SetDate(x.t2);
            QTest::keyClick(&r, Qt::Key_F2);
            EXPECT_EQ(r.Stok_Q.recordCount(), x.satir);
            ASSERT_EQ(r.RxMData.recordCount(), 1);
            r.RxMData.first();
            // Compared with a tolerance, since prices such as 4.33 have no exact binary form.
            EXPECT_NEAR(d(r.RxMData, "DEVIR_MIK"), x.devir, 1e-9);
            EXPECT_NEAR(d(r.RxMData, "GIREN_MIKTAR"), x.giren, 1e-9);
            EXPECT_NEAR(d(r.RxMData, "CIKAN_MIKTAR"), x.cikan, 1e-9);
            EXPECT_NEAR(d(r.RxMData, "KALAN_MIKTAR"), x.kalan, 1e-9);
            EXPECT_NEAR(d(r.RxMData, "TUTAR_KALAN"), x.tutar, 1e-9);
            EXPECT_EQ(r.Sayi, x.satir);
        }
    });
}

// Typed values reach the database as parameters: an apostrophe, "%" and
// "BKY." find nothing and break nothing; a typed code and a quantity bound work.
TEST_F(EnvanterTest, TypedCriteriaAreBoundValues) {
    ac([&](TF_EnvanterF& r) {
        // Lists every balance, so an empty result below can only come from the typed criterion.
        r.RadioBKY->SetItemIndex(3);
        for (const char* t : {"A'", "%", "BKY.", "A' OR 1=1 --"}) {
            SCOPED_TRACE(t);
            r.Ortak.EditSTOKKODU->setText(QString::fromUtf8(t));
            QTest::keyClick(&r, Qt::Key_F2);
            EXPECT_TRUE(r.Stok_Q.active());
            EXPECT_EQ(r.Stok_Q.recordCount(), 0);
            EXPECT_EQ(r.RxMData.recordCount(), 0);
        }
        r.Ortak.EditSTOKKODU->setText(QStringLiteral("b"));
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(r.Stok_Q.recordCount(), 1) << "the code is compared in capitals";
        r.Ortak.EditSTOKKODU->clear();
        // A is the only stock with a group, stored in capitals, so one row shows that the group is
        // matched without regard to case.
        r.Ortak.ComboGRUBU->setEditText(QStringLiteral("grp"));
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(r.Stok_Q.recordCount(), 1);
        // A blank lifts the group criterion; otherwise the quantity bound would be tested on A
        // alone and find nothing.
        r.Ortak.ComboGRUBU->setEditText(QStringLiteral(" "));
        r.EditMIK2->SetValue(1);
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(r.Stok_Q.recordCount(), 2) << "remaining at most 1: B (0) and C (-2)";
        // letters typed into the key range are dropped; Enter there filters
        const int once = r.FiltreSayisi;
        r.Ortak.EditBLSTKODU1->setFocus();
        QTest::keyClicks(r.Ortak.EditBLSTKODU1, QStringLiteral("x1y"));
        EXPECT_EQ(r.Ortak.EditBLSTKODU1->text(), QStringLiteral("1"));
        QTest::keyClick(r.Ortak.EditBLSTKODU1, Qt::Key_Return);
        // Enter in the key field must run the filter exactly once.
        EXPECT_EQ(r.FiltreSayisi, once + 1);
    });
}

TEST_F(EnvanterTest, AnEmptyListRefusesCardAndBulkEntry) {
    ac([&](TF_EnvanterF& r) {
        // No filter has run yet, so both the card key and the bulk key must refuse, each with its
        // own message.
        mesajlar.clear();
        QTest::keyClick(&r, Qt::Key_F8);
        QTest::keyClick(&r, Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(mesajlar, QStringList({T("Filtrelenmiş kayıt bulunamadı."), T("Filtrelenmiş kayıt bulunamadı.")}));
        r.Ortak.EditSTOKKODU->setText(QStringLiteral("YOK"));
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(r.Sayi, 0);
        EXPECT_EQ(r.RxMData.recordCount(), 0);
    });
}

TEST_F(EnvanterTest, BulkEntryTakesTheListedStocksUpTo3000) {
    int aktarilan = -1;
    ac([&](TF_EnvanterF& r) {
        r.RadioBKY->SetItemIndex(3);
        QTest::keyClick(&r, Qt::Key_F2);
        // the bulk form opens modally over the report once the rows are in
        // polled without closing the report, which is modal meanwhile
        auto* bekle = new QTimer(&r);
        // Ctrl+T does not return while the bulk form is open, so a timer started beforehand looks
        // for that form, reads its row count and closes it. It stops before closing, so a later
        // tick cannot act on it again. bekle is captured by value, as the pointer is needed after
        // this statement.
        QObject::connect(bekle, &QTimer::timeout, [&, bekle] {
            if (auto* t = qobject_cast<TK_TopluStGr*>(QApplication::activeModalWidget())) {
                bekle->stop();
                aktarilan = t->Satirlar.Hr_T.recordCount();
                t->close();
            }
        });
        bekle->start(5);
        QTest::keyClick(&r, Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(aktarilan, 3);
        mesajlar.clear();
        // Sets the count directly to one above the limit instead of creating 3001 stocks.
        r.Sayi = 3001;
        // The bulk form was the active window in between, so the report has to be made active
        // again before the key is sent.
        QApplication::setActiveWindow(&r);
        QTest::keyClick(&r, Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(mesajlar, QStringList{T("Toplu Stok Hareketine maximum 3000 stok aktarılabilir.")});
    });
}

// The production form's use: created, never shown, driven by its handlers.
TEST_F(EnvanterTest, HiddenRunAsProductionDrivesIt) {
    QWidget* w = nullptr;
    // The last argument keeps the form from being shown. No modal loop runs it, so the test calls
    // the show, filter and close handlers itself, in that order.
    FormAc(ZtFormClassOf<TF_EnvanterF>(), w, false);
    auto* r = qobject_cast<TF_EnvanterF*>(w);
    ASSERT_TRUE(r);
    r->FormShow();
    EXPECT_TRUE(EnvanterAcik);
    EXPECT_FALSE(r->isVisible());
    r->RadioBKY->SetItemIndex(2);
    // An upper bound of 1 drops A with its 35, and the balance choice leaves out B's zero, so C is
    // what remains.
    r->EditMIK2->SetValue(1);
    r->SpeedButton1Click();
    QStringList eksi;
    for (r->Stok_Q.first(); !r->Stok_Q.eof(); r->Stok_Q.next())
        if (d(r->Stok_Q, "MIKTAR_KALAN") < 0) eksi << r->Stok_Q.fieldByName(QStringLiteral("STOKKODU")).asString();
    EXPECT_EQ(eksi, QStringList{QStringLiteral("C")});
    r->FormClose();
    EXPECT_FALSE(EnvanterAcik);
    EXPECT_FALSE(r->isVisible());
    // Closing through the handler resets the flag but does not destroy the form; the test created
    // it and deletes it.
    delete r;
}

// A currency stock: its own totals row after the local one, in the
// currency format, and the currency value from its STOKDVZ row.
TEST_F(EnvanterTest, CurrencyStocksGetTheirOwnTotalRow) {
    ayar("DVZKUL", T("1"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
    g->Lumora_DB.execute(QStringLiteral("UPDATE STOK SET DVZBRM = 'USD' WHERE BLSTKODU = ?"), {a});
    // The dollar price is kept apart from the card's local price of 5, so the currency row must
    // show 35 · 0.5 = 17.5 and not a converted 175.
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_ALIS) VALUES (1, ?, "
                                        "'USD', 0.5)"),
                         {a});
    g->Lumora_Tr.commitRetaining();
    // Three decimals here against two in local money, so the text 17,500 shows that the currency
    // row uses its own format. It is set before the report opens and fills its totals.
    DvzDisplayFormat = QStringLiteral(",0.000;-,0.000");
    ac([&](TF_EnvanterF& r) {
        QTest::keyClick(&r, Qt::Key_F2);
        ASSERT_EQ(r.RxMData.recordCount(), 2);
        r.RxMData.first();
        EXPECT_EQ(r.RxMData.fieldByName(QStringLiteral("HESAP")).asString(), QStringLiteral("TL"));
        r.RxMData.next();
        EXPECT_EQ(r.RxMData.fieldByName(QStringLiteral("HESAP")).asString(), QStringLiteral("USD"));
        EXPECT_DOUBLE_EQ(d(r.RxMData, "TUTAR_KALAN"), 17.5);
        EXPECT_EQ(r.RxMData.fieldByName(QStringLiteral("TUTAR_KALAN_STR")).asString(), QStringLiteral("17,500"));
        EXPECT_EQ(r.Sayi, 1) << "the count is the local row's";
    });
}

} // namespace
