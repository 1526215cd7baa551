// "Stok Giriş-Çıkış Raporu" driven by keys on a small fixture whose sums are
// worked out by hand: the balance and movement choices, the date range and
// the warehouse through the condition text, an apostrophe in it.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/F_StGCrapU.h"
#include "stock/forms/StokRaporlari.h"
#include "ui/controls/ZtDBControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using namespace stokfx;

namespace {

// Runs the stock in/out report through its keys and compares the row count and the summed totals
// with figures added up by hand. SetUp stores three stocks and their movements and commits them. A
// test then registers a lambda with modalda and opens the form with FormuAc, so the lambda works
// on the live form and ends with reject. Inside it the order is Alt+T to clear, the case's own
// change, then F2 to run. The open and jump flags are globals shared with the form, which is why
// TearDown lowers them.
class StGCrapTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        StokRaporlariKaydet();
        // A: carry-over 10 (never counted), in 20 for 80 (ANA), out 5 for 45 (YAN)
        kartaGit(kart("A", "Alfa"));
        hareket(true, 10, 3, QDate(2026, 1, 1), {{"DEVIR", T("1")}});
        hareket(true, 20, 4, QDate(2026, 2, 1));
        depo("ANA");
        hareket(false, 5, 9, QDate(2026, 3, 1));
        depo("YAN");
        kart("B", "Beta");  // no movements
        kartaGit(kart("C", "Ceta"));
        hareket(false, 2, 1, QDate(2026, 2, 1));
        g->Lumora_Tr.commitRetaining();
    }
    void TearDown() override {
        StGCrapAcik = KarttanAcildi = false;
        StokFormTest::TearDown();
    }
    // Writes straight to the table, for the movement StokHr_Ds stands on. It therefore has to
    // follow the hareket call it belongs to, before another movement is added. C's movement gets
    // no warehouse.
    void depo(const char* ad) {
        g->Lumora_DB.execute(QStringLiteral("UPDATE STOKHR SET DEPOADI = ? WHERE BLSHKODU = ?"),
                             {T(ad), s->StokHr_Ds.fieldByName(QStringLiteral("BLSHKODU")).value()});
    }
    double d(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)).asFloat(); }
};

// The defaults give 20 in for 80 from A, and 5 + 2 = 7 out for 45 + 2 = 47 from A and C; A's
// carry-over of 10 would have made the first figure 30.
TEST_F(StGCrapTest, ChoicesRangeAndWarehouseGiveTheHandSums) {
    struct Durum {
        const char* ad;
        // The one change a case makes to the cleared form. The fields after it are the listed
        // stocks, then quantity in and out, then amount in and out.
        std::function<void(TF_StGCrapF&)> kur;
        int satir;
        double giren, cikan, tgiren, tcikan;
    } durumlar[] = {
        {"defaults: every stock, carry-over left out", [](TF_StGCrapF&) {}, 3, 20, 7, 80, 47},
        {"more in than out", [](TF_StGCrapF& r) { r.CheckBAKIYE->setChecked(false); }, 1, 20, 5, 80, 45},
        {"moved", [](TF_StGCrapF& r) { r.RadioISLEM->SetItemIndex(0); }, 2, 20, 7, 80, 47},
        {"not moved", [](TF_StGCrapF& r) { r.RadioISLEM->SetItemIndex(1); }, 1, 0, 0, 0, 0},
        {"from March", [](TF_StGCrapF& r) { r.DateEdit1->SetDate(QDate(2026, 3, 1)); }, 3, 0, 5, 0, 45},
        {"to February", [](TF_StGCrapF& r) { r.DateEdit2->SetDate(QDate(2026, 2, 28)); }, 3, 20, 2, 80, 2},
        {"warehouse", [](TF_StGCrapF& r) { r.Ortak.ComboDEPO->setEditText(QStringLiteral("YAN")); }, 3, 0, 5, 0, 45},
        {"an apostrophe in the warehouse", [](TF_StGCrapF& r) { r.Ortak.ComboDEPO->setEditText(QStringLiteral("Y'AN BKY.")); },
         3, 0, 0, 0, 0},
    };
    modalda<TF_StGCrapF>([&](TF_StGCrapF& r) {
        QApplication::setActiveWindow(&r);
        for (const Durum& x : durumlar) {
            SCOPED_TRACE(x.ad);
            // Clears what the case before has set; without it the choices would add up from one
            // case to the next.
            QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
            x.kur(r);
            QTest::keyClick(&r, Qt::Key_F2);
            EXPECT_EQ(r.Stok_Q.recordCount(), x.satir);
            // The totals are a single row, even when nothing matched. It is an ASSERT because the
            // reads below need that row.
            ASSERT_EQ(r.RxMData.recordCount(), 1);
            r.RxMData.first();
            EXPECT_DOUBLE_EQ(d(r.RxMData, "MIK_GIREN"), x.giren);
            EXPECT_DOUBLE_EQ(d(r.RxMData, "MIK_CIKAN"), x.cikan);
            EXPECT_DOUBLE_EQ(d(r.RxMData, "TUTAR_GIREN"), x.tgiren);
            EXPECT_DOUBLE_EQ(d(r.RxMData, "TUTAR_CIKAN"), x.tcikan);
            EXPECT_EQ(r.Sayi, x.satir);
        }
        // "İşlem görmeyenler" ticks the balance box
        r.CheckBAKIYE->setChecked(false);
        // A real click on the second button, since the ticking is tied to the user's choice. The
        // box is unticked just before, so the tick found afterwards can only come from this click.
        r.RadioISLEM->findChildren<QAbstractButton*>().at(1)->click();
        EXPECT_TRUE(r.CheckBAKIYE->isChecked());
        r.reject();
    });
    // Comes after modalda, because the form has to find the lambda already registered when it
    // opens. The case table is captured by reference and stays alive until this call returns.
    anamenu::FormuAc(QStringLiteral("TF_StGCrapF"));
}

// The current stock's split by money: the local row sums the movements
// posted in local money, one row per currency sums those posted in it;
// carry-over left out, the date range and the currency choice applied.
TEST_F(StGCrapTest, TheCurrentStocksMovementsAreSplitByMoney) {
    ayar("DVZKUL", T("1"));
    kartaGit(kart("D", "Delta", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}}));
    const auto dvz = [](const char* Brm, double Tutar) {
        // Currency movements carry their amount in DOVIZ_TUTAR and are posted with a unit price of
        // 0, so an amount taken from the local columns would show up as 0 in the expected rows.
        return Degerler{{"DVZKUL", T("1")}, {"DVZ_HSISLE", T("1")}, {"DVZBRM", T(Brm)}, {"DOVIZ_TUTAR", Tutar}};
    };
    hareket(true, 10, 5, QDate(2026, 1, 5));                  // local: in 10 for 50
    hareket(true, 4, 0, QDate(2026, 2, 1), dvz("USD", 40));   // USD: in 4 for 40
    hareket(false, 1, 0, QDate(2026, 3, 1), dvz("USD", 11));  // USD: out 1 for 11
    hareket(false, 1, 0, QDate(2026, 2, 2), dvz("EUR", 12));  // EUR: out 1 for 12
    {
        // Large figures on purpose: if the carry-over slipped in, the USD row would read 94 in for
        // 940 instead of 4 for 40.
        Degerler devir = dvz("USD", 900);
        devir.push_back({"DEVIR", T("1")});
        hareket(true, 90, 0, QDate(2026, 1, 1), devir);  // carry-over: never counted
    }
    g->Lumora_Tr.commitRetaining();
    struct Durum {
        const char* ad;
        std::function<void(TF_StGCrapF&)> kur;
        QStringList satirlar;  // SIMGE in out in-amount out-amount
    } durumlar[] = {
        {"every money", [](TF_StGCrapF&) {}, {"TL 10 0 50 0", "EUR 0 1 0 12", "USD 4 1 40 11"}},
        {"to February", [](TF_StGCrapF& r) { r.DateEdit2->SetDate(QDate(2026, 2, 28)); },
         {"TL 10 0 50 0", "EUR 0 1 0 12", "USD 4 0 40 0"}},
        {"USD chosen", [](TF_StGCrapF& r) { r.Ortak.ComboDOVIZ->setEditText(T("USD")); }, {"TL 10 0 50 0", "USD 4 1 40 11"}},
    };
    modalda<TF_StGCrapF>([&](TF_StGCrapF& r) {
        QApplication::setActiveWindow(&r);
        for (const Durum& x : durumlar) {
            SCOPED_TRACE(x.ad);
            QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
            x.kur(r);
            QTest::keyClick(&r, Qt::Key_F2);
            // SetUp's stocks are in the list too, so D has to be made the current row before its
            // split is read from Dvz_T.
            ASSERT_TRUE(r.Stok_Q.locate(QStringLiteral("STOKKODU"), T("D")));
            QStringList l;
            for (r.Dvz_T.first(); !r.Dvz_T.eof(); r.Dvz_T.next())
                l << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(r.Dvz_T.fieldByName(QStringLiteral("SIMGE")).asString())
                         .arg(d(r.Dvz_T, "MIKTAR_GIREN"))
                         .arg(d(r.Dvz_T, "MIKTAR_CIKAN"))
                         .arg(d(r.Dvz_T, "GIRIS_TUTARI"))
                         .arg(d(r.Dvz_T, "CIKIS_TUTARI"));
            EXPECT_EQ(l, x.satirlar);
            EXPECT_EQ(r.LabelST2->text(), T("  Delta stoğuna ait Döviz Giriş Çıkışları"));
        }
        r.reject();
    });
    anamenu::FormuAc(QStringLiteral("TF_StGCrapF"));
}

TEST_F(StGCrapTest, TheCardsJumpPutsItsCodeOnce) {
    // SetUp keeps no key for C, so it is looked up by code. The jump takes its code from the
    // current card, which has to be set before the form opens.
    kartaGit(sql(QStringLiteral("SELECT BLSTKODU FROM STOK WHERE STOKKODU = 'C'")).toDouble());
    KarttanAcildi = true;
    modalda<TF_StGCrapF>([&](TF_StGCrapF& r) {
        QApplication::setActiveWindow(&r);
        EXPECT_EQ(r.Ortak.EditSTOKKODU->text(), QStringLiteral("C"));
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(r.Stok_Q.recordCount(), 1);
        // Clearing must leave the code box empty: the card's code is put in on opening and does
        // not come back with a reset.
        QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(r.Ortak.EditSTOKKODU->text().isEmpty());
        r.reject();
    });
    anamenu::FormuAc(QStringLiteral("TF_StGCrapF"));
    EXPECT_FALSE(KarttanAcildi);
}

} // namespace
