// "Stok Hareket Analizi" from the menu: in and out of one period on one row,
// a month of sales only, the currency refusal, the stock search and the chart
// with its type list.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/F_StHarAnlzU.h"
#include "stock/forms/StokRaporlari.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

using namespace stokfx;

namespace {

// Checks the movement analysis by period: the quantities and amounts in and out, their totals, and
// what the form refuses. SetUp gives one stock movements in January and February and commits them.
// The tests register a callback with whenOpen, then open the form from the menu and drive its
// controls and actions. donemler turns the result table into one text per period, so a run is
// compared in one step. The acildi flags show that the callback did run, since a form that never
// opened would otherwise pass unnoticed.
class StHarAnlz : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        StokRaporlariKaydet();
        a = kart("A", "Alfa");
        kartaGit(a);
        hareket(true, 10, 5, QDate(2026, 1, 5));   // in: 10 for 50
        hareket(false, 4, 6, QDate(2026, 1, 20));  // out: 4 for 24
        hareket(false, 1, 8, QDate(2026, 2, 3));   // February: out only
        g->Lumora_Tr.commitRetaining();
    }
    // Texts hold quantity in, quantity out, amount in, amount out, in the table's own order. It
    // moves the cursor to the end, so a caller that wants a row afterwards has to position the
    // table again.
    static QStringList donemler(db::DataSet& t) {
        QStringList l;
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2 %3 %4")
                     .arg(f(t, "GIREN_MIK").asFloat())
                     .arg(f(t, "CIKAN_MIK").asFloat())
                     .arg(f(t, "GIREN_TUTAR").asFloat())
                     .arg(f(t, "CIKAN_TUTAR").asFloat());
        return l;
    }
    double a = 0;
};

TEST_F(StHarAnlz, PeriodsTotalsTheCurrencyRefusalAndTheChart) {
    mesajlar.clear();
    bool acildi = false;
    testmodal::whenOpen<TF_StHarAnlzF>([&](TF_StHarAnlzF* r) {
        acildi = true;
        QTest::keyClick(r->EditBLSTKODU1, Qt::Key_Return);
        // January joins both directions in one row, 10 in for 50 and 4 out for 24. February has
        // only its sale of 1 for 8.
        EXPECT_EQ(donemler(r->Analiz_T), (QStringList{"10 4 50 24", "0 1 0 8"}));
        r->Toplam_T.first();
        EXPECT_EQ(f(r->Toplam_T, "MIK_GIREN").asFloat(), 10);
        EXPECT_EQ(f(r->Toplam_T, "MIK_CIKAN").asFloat(), 5);
        // The sum over both periods, 24 + 8 = 32, as the quantity above is 4 + 1 = 5.
        EXPECT_EQ(f(r->Toplam_T, "TUTAR_CIKAN").asFloat(), 32);
        // "Giriş" only
        r->ComboIS_TURU->setCurrentIndex(2);
        r->Filtrele->trigger();
        // February had no purchase, so its row disappears instead of showing zeros.
        EXPECT_EQ(donemler(r->Analiz_T), (QStringList{"10 0 50 0"}));
        // one period: the bars and the pie; only "Çıkan Tutar" is drawn
        bool grafik = false;
        // Registered before the chart is triggered, because the trigger opens it. Escape closes it
        // again, and grafik proves that it was there.
        testmodal::whenOpen<TF_StHarGrapF>([&](TF_StHarGrapF* gf) {
            grafik = true;
            EXPECT_EQ(gf->ComboTip->count(), 3);
            EXPECT_EQ(gf->PageControl1->currentIndex(), 1);
            QTest::keyClick(gf, Qt::Key_Escape);
        });
        r->Grafik->trigger();
        EXPECT_TRUE(grafik);
        // clearing: the type blank, monthly, only "Çıkan Tutar"
        r->CheckGMIK->setChecked(true);
        r->Clear->trigger();
        EXPECT_EQ(r->ComboIS_TURU->currentIndex(), 0);
        EXPECT_FALSE(r->CheckGMIK->isChecked());
        EXPECT_TRUE(r->CheckCTUT->isChecked());
        EXPECT_EQ(r->RadioANL->ItemIndex(), 2);
        // a letter does not go into the quantity range
        QTest::keyClicks(r->EditMIKTAR1, QStringLiteral("5a"));
        EXPECT_EQ(r->EditMIKTAR1->text(), QStringLiteral("5"));
        QTest::keyClick(r->EditMIKTAR1, Qt::Key_Return);
        EXPECT_EQ(donemler(r->Analiz_T), (QStringList{"10 0 50 0"})) << "quantities of 5 and more";
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_StHarAnlzF"));
    EXPECT_TRUE(acildi);
    // The whole run must pass without a message to the user.
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
}

TEST_F(StHarAnlz, ACurrencyRunWithoutItsSymbolIsRefused) {
    // Currency use is switched on before the form opens, as the currency choice below depends on
    // it.
    ayar("DVZKUL", "1");
    mesajlar.clear();
    bool acildi = false;
    testmodal::whenOpen<TF_StHarAnlzF>([&](TF_StHarAnlzF* r) {
        acildi = true;
        r->Filtrele->trigger();
        // A good result has to be there first, otherwise the check that it survives the refusal
        // would prove nothing.
        ASSERT_EQ(donemler(r->Analiz_T).size(), 2);
        r->RadioBDVZ->setChecked(true);
        r->Filtrele->trigger();
        // Compares the full list, so the refusal has to be the only message. The two checks after
        // it show that the form neither changes page nor empties its rows.
        EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Analiz için Döviz birimini seçiniz...")});
        EXPECT_EQ(r->PageControl1->currentWidget(), r->TabSheetAnaliz);
        EXPECT_EQ(donemler(r->Analiz_T).size(), 2) << "the previous result stays";
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_StHarAnlzF"));
    EXPECT_TRUE(acildi);
}

} // namespace
