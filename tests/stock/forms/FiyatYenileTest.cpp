// The bulk price update, opened by Ctrl+Y from the stock list of the menu's
// "Fiyat Değiştirme / Fiyat Listesi": its five tabs over the listed stocks,
// and a run that fails at one stock changes none.
#include "tests/stock/forms/StokFormFixture.h"

#include "platform/AppException.h"
#include "stock/forms/F_StoklarU.h"
#include "stock/forms/K_StFyYnlU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace stokfx;

namespace {

// Fixture for the price form. Two cards, F1 and F2, are priced anew for each test, and
// fiyatFormu() opens the stock list, lists the cards, opens the price form over them and hands it
// to the test. Messages shown to the user collect in mesajlar and exceptions that reach the
// handler in hatalar, so a test can tell a polite refusal from a failed run. Results are then read
// back from the tables.
class FiyatYenileTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        // Keeps the text of an exception that reaches the platform's handler, so a test can check
        // it. The former handler is kept for TearDown.
        onceki = platform::setExceptionHandler(
            [this](std::exception_ptr e) { hatalar << QString::fromUtf8(platform::exceptionMessage(e)); });
        // 9.99 is chosen because 10 % more gives 10.989, a third decimal that would show any
        // rounding.
        a = kart("F1", "Birinci", {{"FIYAT_SATIS1", 9.99}, {"FIYAT_SATIS2", 50.0}, {"FIYAT_ALIS", 100.0}});
        b = kart("F2", "İkinci", {{"FIYAT_SATIS1", 20.0}, {"FIYAT_SATIS2", 30.0}, {"FIYAT_ALIS", 200.0}});
    }
    void TearDown() override {
        // Put back before the fixture goes away: the test's handler holds a pointer to this object
        // and must not be called after it.
        platform::setExceptionHandler(onceki);
        StokFormTest::TearDown();
    }
    // Currencies in use; both stocks priced in USD with a USD and an EUR row.
    void dovizli() {
        // Switches currencies on and sets both precision settings to 2; the tests that convert
        // prices expect two decimals.
        ayar("DVZKUL", T("1"));
        ayar("DVZHASSAS", T("2"));
        ayar("PRBRHASSAS", T("2"));
        const QDate bugun = QDate::currentDate();
        calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')");
        calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (2, 'EUR')");
        // Buying and selling rates differ on purpose, 39 and 40, so a result tells which one was
        // used: 400 / 40 is 10, 400 / 39 would be about 10.26.
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 'USD', 39, 40, ?)"),
                             {bugun});
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (2, 'EUR', 44, 45, ?)"),
                             {bugun});
        // There is no WHERE, so it applies to the cards that exist when dovizli() is called.
        calistir("UPDATE STOK SET DVZKUL = '1', DVZBRM = 'USD'");
        int k = 1001;  // above the generator's numbers
        // Gives each stock a USD and a EUR row, keys 1001 to 1004, with a sales price of 10 and a
        // purchase price of 5. Later expectations start from these two numbers.
        for (double st : {a, b})
            for (const char* simge : {"USD", "EUR"})
                g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_SATIS1, "
                                                    "FIYAT_ALIS) VALUES (?, ?, ?, 10, 5)"),
                                     {k++, st, QString::fromLatin1(simge)});
        // Commits and keeps the transaction going. A rollback in a refused run then cannot take
        // the prepared rows with it.
        g->Lumora_DB.Transaction().commitRetaining();
    }
    void calistir(const char* Sql) { g->Lumora_DB.execute(QString::fromUtf8(Sql)); }
    // The price form as Ctrl+Y opens it over every card, f run on it.
    void fiyatFormu(std::function<void(TK_StFyYnlF&)> f) {
        // The callback for the list is registered here but runs only when FormuAc opens the list
        // below. Inside it the callback for the price form is registered in the same way before
        // Ctrl+Y is sent.
        modalda<TF_StoklarF>([this, f](TF_StoklarF& l) {
            // Key events for shortcuts depend on the active window, so each form is made active
            // before keys are sent to it.
            QApplication::setActiveWindow(&l);
            // F3 fills the list. The price form works on the listed stocks, so this has to come
            // before Ctrl+Y.
            QTest::keyClick(&l, Qt::Key_F3);
            gelince<TK_StFyYnlF>([f](TK_StFyYnlF& y) {
                QApplication::setActiveWindow(&y);
                f(y);
                // A successful run on the first tab closes the form itself; the other tabs leave
                // it open, and so does a refusal.
                if (y.isVisible()) y.reject();
            });
            QTest::keyClick(&l, Qt::Key_Y, Qt::ControlModifier);
            l.reject();
        });
        const anamenu::Satir* r = anamenu::SatirBul(QStringLiteral("FiyatDeitirmeFiyatListesi1"));
        // Leaves just this helper when the menu row is missing; the calling test goes on.
        ASSERT_TRUE(r);
        // The menu row's own preparation step runs before its form is opened, in the order used
        // here.
        r->Once();
        anamenu::FormuAc(r->Sinif);
    }
    double deger(const QString& Sql) { return sql(Sql).toDouble(); }
    // Reads one price of one card from the table. The column name is put into the text because SQL
    // takes no parameter in that place.
    double stokFiyat(double Kod, const char* Alan) {
        return deger(QStringLiteral("SELECT %1 FROM STOK WHERE BLSTKODU = %2").arg(QLatin1String(Alan)).arg(Kod));
    }
    // Reads a currency price; stock and symbol together pick the row.
    double dvzFiyat(double Kod, const char* Simge, const char* Alan) {
        return deger(QStringLiteral("SELECT %1 FROM STOKDVZ WHERE BLSTKODU = %2 AND SIMGE = '%3'")
                         .arg(QLatin1String(Alan))
                         .arg(Kod)
                         .arg(QLatin1String(Simge)));
    }
    // Keys of F1 and F2 as returned by kart(). Tests that need an order rely on F1 being handled
    // before F2.
    double a = 0, b = 0;
    QStringList hatalar;
    platform::ExceptionHandler onceki;
};

} // namespace

TEST_F(FiyatYenileTest, PriceChangeByPercentAndAmountIsStoredUnroundedAndCloses) {
    // dusur selects a decrease, tutar an amount in place of a percentage. In the last case 25 is
    // taken off: 9.99 - 25 = -15.01 and 20 - 25 = -5.
    const struct {
        bool dusur, tutar;
        double deger, beklenenA, beklenenB;
    } durumlar[] = {
        {false, false, 10, 10.989, 22},  // 10 % more of 9.99, unrounded
        {true, false, 100, 0, 0},       // a decrease of 100 % gives 0
        {true, true, 25, -15.01, -5},   // no lower bound
    };
    for (const auto& d : durumlar) {
        // Each round starts again from 9.99 and 20; otherwise the changes would pile up.
        calistir("UPDATE STOK SET FIYAT_SATIS1 = IIF(STOKKODU = 'F1', 9.99, 20)");
        g->Lumora_DB.Transaction().commitRetaining();
        bool kapandi = false;
        fiyatFormu([&](TK_StFyYnlF& y) {
            // With no price ticked the run only shows a message. That the next lines can still
            // work on the form shows it stayed open.
            QTest::keyClick(&y, Qt::Key_F2);
            EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Değişiklik yapmak istediğiniz fiyatı işaretleyiniz."));
            // Index 0 is the first sales price, FIYAT_SATIS1.
            QTest::keyClick(y.CheckBoxK[0], Qt::Key_Space);
            if (d.tutar) y.RadioButtonK2[0]->setChecked(true);
            (d.tutar ? y.RxCalKPB[0] : y.CurrencyEditK[0])->SetValue(d.deger);
            y.RadioGroupAD->SetItemIndex(d.dusur ? 1 : 0);
            QTest::keyClick(&y, Qt::Key_F2);
            // Read here because fiyatFormu() closes a form that is still open after this callback,
            // and the difference would be lost.
            kapandi = !y.isVisible();
        });
        EXPECT_TRUE(kapandi);
        EXPECT_TRUE(mesajlar.contains(T("Fiyat Değiştirme işlemi tamamlandı.")));
        // The price is stored as a binary fraction, so it is compared with a tolerance far below
        // the third decimal.
        EXPECT_NEAR(stokFiyat(a, "FIYAT_SATIS1"), d.beklenenA, 1e-9);
        EXPECT_NEAR(stokFiyat(b, "FIYAT_SATIS1"), d.beklenenB, 1e-9);
        EXPECT_DOUBLE_EQ(stokFiyat(a, "FIYAT_SATIS2"), 50) << "an unticked row stays";
    }
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

TEST_F(FiyatYenileTest, CurrencyRowsChangeForTheChosenSymbolOrAll) {
    dovizli();
    // The blank entry stands for all currencies. The first round changes the USD rows alone, the
    // second the USD and EUR rows.
    for (const char* secim : {"USD", " "}) {
        fiyatFormu([&](TK_StFyYnlF& y) {
            EXPECT_TRUE(y.GroupDVZ->isVisible());
            QTest::keyClick(y.CheckBoxD[0], Qt::Key_Space);
            y.CurrencyEditD[0]->SetValue(50);
            y.ComboDOVIZ->setCurrentIndex(y.ComboDOVIZ->findText(T(secim)));
            QTest::mouseClick(y.BitBtn1, Qt::LeftButton);
        });
    }
    // USD goes through both rounds, 10 to 15 to 22.5, and EUR through the second, 10 to 15. The
    // local price is not touched by either.
    EXPECT_DOUBLE_EQ(dvzFiyat(b, "USD", "FIYAT_SATIS1"), 22.5);  // twice 50 % more
    EXPECT_DOUBLE_EQ(dvzFiyat(b, "EUR", "FIYAT_SATIS1"), 15);
    EXPECT_DOUBLE_EQ(stokFiyat(a, "FIYAT_SATIS1"), 9.99);
}

TEST_F(FiyatYenileTest, ARefusalAtTheSecondStockChangesNoStockAndNamesIt) {
    calistir("CREATE EXCEPTION T_FIYAT_HATA 'yazilamadi'");
    // The exception is committed before the trigger that refers to it is created.
    g->Lumora_DB.Transaction().commitRetaining();
    // Refuses the second card only, so the first has already been changed when the run fails and
    // its new price must be undone.
    g->Lumora_DB.execute(QStringLiteral("CREATE TRIGGER T_IKINCI FOR STOK BEFORE UPDATE AS BEGIN IF (NEW.BLSTKODU = %1) "
                                        "THEN EXCEPTION T_FIYAT_HATA; END")
                             .arg(b));
    g->Lumora_DB.Transaction().commitRetaining();
    // tab 1 through the card, tab 4 on the list itself
    fiyatFormu([&](TK_StFyYnlF& y) {
        QTest::keyClick(y.CheckBoxK[0], Qt::Key_Space);
        y.CurrencyEditK[0]->SetValue(10);
        QTest::keyClick(&y, Qt::Key_F2);
        // A refused run keeps the form open, where a successful one on this tab closes it. The
        // test goes on with tab 4 in the same form.
        EXPECT_TRUE(y.isVisible());
        y.PageControl1->setCurrentWidget(y.TabSheet4);
        QTest::keyClick(y.CheckAS_ST[0], Qt::Key_Space);
        y.CurrencyAS_OR[0]->SetValue(20);
        QTest::mouseClick(y.ZtWinButton3, Qt::LeftButton);
        EXPECT_TRUE(y.isEnabled()) << "the form is restored";
        EXPECT_FALSE(y.ProgressBar[3]->isVisible());
    });
    // One exception for each of the two runs; the message names the card by its code.
    ASSERT_EQ(hatalar.size(), 2);
    for (const QString& h : hatalar) EXPECT_TRUE(h.contains(T("\"F2\" kodlu stokta"))) << h.toStdString();
    EXPECT_DOUBLE_EQ(stokFiyat(a, "FIYAT_SATIS1"), 9.99);
    EXPECT_DOUBLE_EQ(stokFiyat(b, "FIYAT_SATIS1"), 20);
    EXPECT_FALSE(mesajlar.contains(T("Fiyat Değiştirme işlemi tamamlandı.")));
}

TEST_F(FiyatYenileTest, ConversionUsesTheSellingRateAndARateOfZeroChangesNothing) {
    dovizli();
    // The purchase price 0 is there to show that a zero local price does not overwrite the
    // currency price.
    calistir("UPDATE STOK SET FIYAT_SATIS1 = 400, FIYAT_ALIS = 0");
    calistir("DELETE FROM STOKDVZ WHERE SIMGE = 'EUR'");  // the second stock has no row at all
    // Together with the line above, this leaves a single currency row, the USD row of the first
    // card.
    g->Lumora_DB.execute(QStringLiteral("DELETE FROM STOKDVZ WHERE BLSTKODU = ?"), {b});
    g->Lumora_DB.Transaction().commitRetaining();
    fiyatFormu([&](TK_StFyYnlF& y) {
        y.PageControl1->setCurrentWidget(y.TabSheet2);
        QTest::mouseClick(y.ZtWinButton1, Qt::LeftButton);
        // Running with no price ticked gives a message and leaves the form usable for the real
        // run.
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Fiyat çevrimi için en az bir Fiyatı seçmelisiniz..."));
        QTest::keyClick(y.CheckST[0], Qt::Key_Space);
        QTest::keyClick(y.CheckALIS[0], Qt::Key_Space);
        QTest::mouseClick(y.ZtWinButton1, Qt::LeftButton);
        EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Fiyat Çevirme işlemi tamamlandı.."));
        EXPECT_TRUE(y.isVisible()) << "the form stays open";
    });
    // 400 at the selling rate 40 gives 10. The purchase price keeps the 5 it was created with.
    EXPECT_DOUBLE_EQ(dvzFiyat(a, "USD", "FIYAT_SATIS1"), 10);
    EXPECT_DOUBLE_EQ(dvzFiyat(b, "USD", "FIYAT_SATIS1"), 10) << "the stock's own currency row is made";
    EXPECT_DOUBLE_EQ(dvzFiyat(a, "USD", "FIYAT_ALIS"), 5) << "a local price of 0 leaves it";
    // The missing row is made in the card's own currency, USD, and in no other.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKDVZ WHERE BLSTKODU = %1").arg(b)).toInt(), 1);

    // currency to local at a rate of 0: refused, nothing changes
    calistir("UPDATE DOVIZHR SET SATIS = 0 WHERE SIMGE = 'USD'");
    g->Lumora_DB.Transaction().commitRetaining();
    fiyatFormu([&](TK_StFyYnlF& y) {
        y.PageControl1->setCurrentWidget(y.TabSheet2);
        // Index 1 reverses the direction, from currency to local.
        y.RadioCVR->SetItemIndex(1);
        y.ComboDVZCV->setCurrentIndex(y.ComboDVZCV->findText(T("USD")));
        QTest::keyClick(y.CheckST[0], Qt::Key_Space);
        QTest::mouseClick(y.ZtWinButton1, Qt::LeftButton);
    });
    // The first run added nothing to the list, so this single entry belongs to the refused run,
    // and it has to name the currency without a rate.
    ASSERT_EQ(hatalar.size(), 1) << hatalar.join('\n').toStdString();
    EXPECT_TRUE(hatalar[0].contains(T("USD"))) << hatalar[0].toStdString();
    EXPECT_DOUBLE_EQ(stokFiyat(a, "FIYAT_SATIS1"), 400);
}

TEST_F(FiyatYenileTest, ConversionToCurrencyRoundsEveryRowToTheCurrencyPrecision) {
    dovizli();  // selling rates: USD 40, EUR 45; two decimals
    // FIYAT_SATIS2 is given a value but stays unticked in the form. If it were converted as well,
    // the count further down would not be 0.
    calistir("UPDATE STOK SET FIYAT_SATIS1 = 401, FIYAT_ALIS = 403, FIYAT_SATIS2 = 1");
    g->Lumora_DB.execute(QStringLiteral("UPDATE STOK SET FIYAT_SATIS1 = 402.2 WHERE BLSTKODU = ?"), {b});
    g->Lumora_DB.Transaction().commitRetaining();
    fiyatFormu([&](TK_StFyYnlF& y) {
        y.PageControl1->setCurrentWidget(y.TabSheet2);
        QTest::keyClick(y.CheckST[0], Qt::Key_Space);
        QTest::keyClick(y.CheckALIS[0], Qt::Key_Space);
        QTest::mouseClick(y.ZtWinButton1, Qt::LeftButton);
        EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    });
    // One expected value per stock, currency and price. Exact halves go up: 10.025 becomes 10.03,
    // where rounding halves to even would give 10.02, and 10.055 becomes 10.06. Others go to the
    // nearest, 8.9111 to 8.91 and 8.9555 to 8.96.
    struct Satir {
        double stok;
        const char *simge, *alan;
        double beklenen;
    };
    // 401/40 = 10.025, 403/40 = 10.075, 402.2/40 = 10.055, 401/45 = 8.9111…, 403/45 = 8.9555…, 402.2/45 = 8.9377…
    for (const Satir& r : {Satir{a, "USD", "FIYAT_SATIS1", 10.03}, Satir{a, "USD", "FIYAT_ALIS", 10.08},
                           Satir{a, "EUR", "FIYAT_SATIS1", 8.91}, Satir{a, "EUR", "FIYAT_ALIS", 8.96},
                           Satir{b, "USD", "FIYAT_SATIS1", 10.06}, Satir{b, "USD", "FIYAT_ALIS", 10.08},
                           Satir{b, "EUR", "FIYAT_SATIS1", 8.94}, Satir{b, "EUR", "FIYAT_ALIS", 8.96}})
        EXPECT_DOUBLE_EQ(dvzFiyat(r.stok, r.simge, r.alan), r.beklenen) << r.simge << ' ' << r.alan << ' ' << r.stok;
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKDVZ WHERE FIYAT_SATIS2 IS NOT NULL AND FIYAT_SATIS2 <> 0"))
                  .toInt(),
              0)
        << "an unticked price is left alone";
    EXPECT_DOUBLE_EQ(stokFiyat(a, "FIYAT_SATIS1"), 401) << "the local price stays";
}

TEST_F(FiyatYenileTest, PurchasePricesFromTheNewestInMovementAndSalesFromThem) {
    // Makes the first card current, so the movements below belong to it and the second card has
    // none.
    kartaGit(a);
    // Two in-movements at 70 and 80; the later date decides, so 80 is expected. The out-movement
    // at 500 is later still, which would show if it were counted.
    hareket(true, 1, 70, QDate(2026, 1, 5));
    hareket(true, 1, 80, QDate(2026, 1, 9));
    hareket(false, 1, 500, QDate(2026, 1, 12));  // an out-movement never counts
    fiyatFormu([&](TK_StFyYnlF& y) {
        y.PageControl1->setCurrentWidget(y.TabSheet3);
        // Index 1 writes to the second purchase price, FIYAT_ALIS2.
        y.RadioALIS->SetItemIndex(1);
        QTest::mouseClick(y.ZtWinButton2, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Stok Alış Fiyatı güncellemesi tamamlandı..."));
        y.PageControl1->setCurrentWidget(y.TabSheet4);
        QTest::mouseClick(y.ZtWinButton3, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1),
                  T("Bu işlemi uygulamak için Seçeneklerden birinin işaretlenmesi gerekir."));
        // Takes the second purchase price as the base, the one just filled on tab 3. The sales
        // price depends on that run having come first.
        y.RadioAS_ST->SetItemIndex(1);
        // Index 2 is FIYAT_SATIS3: 80 plus 25 % is 100. The unticked sales prices stay.
        QTest::keyClick(y.CheckAS_ST[2], Qt::Key_Space);
        y.CurrencyAS_OR[2]->SetValue(25);
        QTest::mouseClick(y.ZtWinButton3, Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(stokFiyat(a, "FIYAT_ALIS2"), 80);
    EXPECT_DOUBLE_EQ(stokFiyat(b, "FIYAT_ALIS2"), 0) << "no movement: unchanged";
    EXPECT_DOUBLE_EQ(stokFiyat(a, "FIYAT_SATIS3"), 100);
    EXPECT_DOUBLE_EQ(stokFiyat(a, "FIYAT_SATIS1"), 9.99);
}

TEST_F(FiyatYenileTest, CarryOverPricesAreRoundedAndCurrencyOnesFollowTheBox) {
    dovizli();
    kartaGit(a);
    // The quantities 3, 2 and 4 differ, so the queries at the end can pick each movement by its
    // quantity.
    hareket(true, 3, 10, QDate(2026, 1, 1), {{"DEVIR", T("1")}});
    hareket(true, 2, 0, QDate(2026, 1, 1), {{"DEVIR", T("1")}});  // a local price of 0 is never changed
    // A carry-over in currency: 4 at 2.00 makes 8.00. It changes only when the currency box is
    // ticked.
    hareket(true, 4, 5, QDate::currentDate(), {{"DEVIR", T("1")}, {"DVZKUL", T("1")}, {"DVZ_HSISLE", T("1")},
                                             {"DVZBRM", T("USD")}, {"DOVIZ_FIYAT", 2.0}, {"DOVIZ_TUTAR", 8.0}});
    // Two runs on the same data, first without the currency box and then with it. Local prices
    // rise twice, the currency price once.
    for (bool kutu : {false, true})
        fiyatFormu([&](TK_StFyYnlF& y) {
            y.PageControl1->setCurrentWidget(y.TabSheet5);
            QTest::mouseClick(y.ZtWinButton4, Qt::LeftButton);
            // A rate that has not been entered stops the run with a message.
            EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Artış oranını giriniz."));
            y.CurDFORAN->SetValue(10.555);
            if (kutu) QTest::keyClick(y.CheckDFDVZ, Qt::Key_Space);
            QTest::mouseClick(y.ZtWinButton4, Qt::LeftButton);
            EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Devir Fiyatı güncellemesi tamamlandı..."));
        });
    // Each run stores a rounded price: 10 * 1.10555 gives 11.06, and 11.06 * 1.10555 gives 12.23.
    // Rounding once at the end would give 12.22.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT KPB_FIYAT FROM STOKHR WHERE MIKTARI = 3")), 12.23);  // 11.06, then 12.23
    // The amount follows from the rounded price: 3 * 12.23 = 36.69.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT KPB_TUTAR FROM STOKHR WHERE MIKTARI = 3")), 36.69);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT KPB_FIYAT FROM STOKHR WHERE MIKTARI = 2")), 0);
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT DOVIZ_FIYAT FROM STOKHR WHERE MIKTARI = 4")), 2.21) << "once, with the box";
    // In the same way 2 * 1.10555 is stored as 2.21, and 4 * 2.21 = 8.84.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT DOVIZ_TUTAR FROM STOKHR WHERE MIKTARI = 4")), 8.84);
    EXPECT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
}

// A run refused at its tenth stock leaves nothing of itself: the list and the
// card show the stored prices, nothing stays in edit, and the next run (or a
// move in the list) stores none of the refused run's prices.
TEST_F(FiyatYenileTest, ARunRefusedAtTheTenthStockLeavesNothingToPostLater) {
    // Adds F03 to F12, so with F1 and F2 there are twelve cards and the tenth update falls before
    // the end. A sales price of 10 * i is clearly different from 5 * i plus 20 %, so a refused
    // price that stayed behind would be noticed.
    for (int i = 3; i <= 12; ++i)
        kart(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')).toUtf8().constData(), "Stok",
             {{"FIYAT_SATIS1", 10.0 * i}, {"FIYAT_ALIS", 5.0 * i}});
    calistir("CREATE EXCEPTION T_FIYAT_HATA 'yazilamadi'");
    // Counts card updates for the trigger. A sequence is not taken back by a rollback, so after
    // the first refusal the count stays at ten and the trigger lets later updates through.
    calistir("CREATE SEQUENCE T_GUNCELLEME");
    g->Lumora_DB.Transaction().commitRetaining();
    // the tenth card update of the test refuses, whichever stock it is
    calistir("CREATE TRIGGER T_ONUNCU FOR STOK BEFORE UPDATE AS BEGIN "
             "IF (GEN_ID(T_GUNCELLEME, 1) = 10) THEN EXCEPTION T_FIYAT_HATA; END");
    g->Lumora_DB.Transaction().commitRetaining();
    // Reads the stored sales prices, keyed by card, through a query of its own. The datasets
    // behind the forms are not moved or refreshed by it.
    const auto sakli = [this] {
        QMap<double, double> m;
        TZtAdQuery q(g->Lumora_DB);
        q.setSql(QStringLiteral("SELECT BLSTKODU, FIYAT_SATIS1 FROM STOK"));
        q.open();
        for (q.first(); !q.eof(); q.next()) m.insert(q.field(0).asFloat(), q.field(1).asFloat());
        return m;
    };
    // Taken before either form opens; all later comparisons are made against it.
    const QMap<double, double> once = sakli();
    ASSERT_EQ(once.size(), 12);
    // the screen: every listed row and the card as stored, none in edit
    const auto ekranSakli = [&](const char* Durum) {
        TZtAdQuery& l = D_Stok->Stok_Ara2_Ds;
        // A dataset left in edit would post its pending values at the next move, which is how a
        // refused price could still be stored. The list, the card and the currency rows are
        // checked; the last two are asked only when open.
        EXPECT_FALSE(l.editing()) << Durum;
        EXPECT_FALSE(D_Stok->Stok_Ds.active() && D_Stok->Stok_Ds.editing()) << Durum;
        EXPECT_FALSE(D_Stok->StokDvz_Ara_Ds.active() && D_Stok->StokDvz_Ara_Ds.editing()) << Durum;
        // valueAt reads by row number, so the check does not move the list's cursor and cannot
        // itself set off a post.
        const int alan = l.fieldByName(QStringLiteral("FIYAT_SATIS1")).index();
        const int kod = l.fieldByName(QStringLiteral("BLSTKODU")).index();
        ASSERT_EQ(l.recordCount(), 12) << Durum;
        for (int i = 0; i < l.recordCount(); ++i)
            EXPECT_DOUBLE_EQ(l.valueAt(i, alan).toDouble(), once.value(l.valueAt(i, kod).toDouble()))
                << Durum << " row " << i;
        // The card dataset may be closed or empty at this point. If it holds a card, that card
        // must show its own stored price.
        if (D_Stok->Stok_Ds.active() && !D_Stok->Stok_Ds.isEmpty()) {
            EXPECT_DOUBLE_EQ(D_Stok->Stok_Ds.fieldByName(QStringLiteral("FIYAT_SATIS1")).asFloat(),
                             once.value(D_Stok->Stok_Ds.fieldByName(QStringLiteral("BLSTKODU")).asFloat()))
                << Durum;
        }
    };
    // Opens the forms by hand and not through fiyatFormu(), because the list has to stay open for
    // further moves after the price form has closed.
    modalda<TF_StoklarF>([&](TF_StoklarF& l) {
        QApplication::setActiveWindow(&l);
        QTest::keyClick(&l, Qt::Key_F3);
        gelince<TK_StFyYnlF>([&](TK_StFyYnlF& y) {
            QApplication::setActiveWindow(&y);
            // tab 4 on the list itself: refused at the tenth stock
            y.PageControl1->setCurrentWidget(y.TabSheet4);
            QTest::keyClick(y.CheckAS_ST[0], Qt::Key_Space);
            y.CurrencyAS_OR[0]->SetValue(20);
            QTest::mouseClick(y.ZtWinButton3, Qt::LeftButton);
            // Exactly one refusal so far; the run on tab 3 must add none, as the count of 2 below
            // confirms.
            ASSERT_EQ(hatalar.size(), 1);
            ekranSakli("after the list's run");
            // a further run walks the list: it must not post the refused row
            y.PageControl1->setCurrentWidget(y.TabSheet3);
            // The test has no movements, so this run has no purchase price to take over. A sales
            // price that changes now could only come from the refused run.
            QTest::mouseClick(y.ZtWinButton2, Qt::LeftButton);
            EXPECT_EQ(sakli(), once) << "the next run stored a refused price";
            // tab 1 through the card: the counter is past ten, so refuse again by hand
            calistir("ALTER SEQUENCE T_GUNCELLEME RESTART WITH 0");
            // With the count set back and committed, the card run on tab 1 meets a refusal of its
            // own.
            g->Lumora_DB.Transaction().commitRetaining();
            y.PageControl1->setCurrentWidget(y.TabSheet1);
            QTest::keyClick(y.CheckBoxK[0], Qt::Key_Space);
            y.CurrencyEditK[0]->SetValue(10);
            QTest::keyClick(&y, Qt::Key_F2);
            ASSERT_EQ(hatalar.size(), 2);
            EXPECT_TRUE(y.isVisible());
            ekranSakli("after the card's run");
            // The refusal left the form open, so it is closed by hand.
            y.reject();
        });
        QTest::keyClick(&l, Qt::Key_Y, Qt::ControlModifier);
        // moves in the list after the form closed
        QApplication::setActiveWindow(&l);
        l.ZTRXDBGrid1->setFocus();
        // Twelve steps take the cursor past the last of the twelve rows, and Ctrl+Home brings it
        // back. Leaving a row would post any edit still pending on it.
        for (int i = 0; i < 12; ++i) QTest::keyClick(l.ZTRXDBGrid1, Qt::Key_Down);
        QTest::keyClick(l.ZTRXDBGrid1, Qt::Key_Home, Qt::ControlModifier);
        ekranSakli("after moves in the list");
        l.reject();
    });
    const anamenu::Satir* r = anamenu::SatirBul(QStringLiteral("FiyatDeitirmeFiyatListesi1"));
    ASSERT_TRUE(r);
    r->Once();
    anamenu::FormuAc(r->Sinif);
    // Checked once more after both forms have closed, since closing could also post something left
    // over.
    EXPECT_EQ(sakli(), once);
    // Each refusal also has to tell the user that no prices were changed.
    for (const QString& h : hatalar) EXPECT_TRUE(h.contains(T("Fiyatlar değiştirilmedi"))) << h.toStdString();
}
