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
    void depo(const char* ad) {
        g->Lumora_DB.execute(QStringLiteral("UPDATE STOKHR SET DEPOADI = ? WHERE BLSHKODU = ?"),
                             {T(ad), s->StokHr_Ds.fieldByName(QStringLiteral("BLSHKODU")).value()});
    }
    double d(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)).asFloat(); }
};

TEST_F(StGCrapTest, ChoicesRangeAndWarehouseGiveTheHandSums) {
    struct Durum {
        const char* ad;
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
            QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
            x.kur(r);
            QTest::keyClick(&r, Qt::Key_F2);
            EXPECT_EQ(r.Stok_Q.recordCount(), x.satir);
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
        r.RadioISLEM->findChildren<QAbstractButton*>().at(1)->click();
        EXPECT_TRUE(r.CheckBAKIYE->isChecked());
        r.reject();
    });
    anamenu::FormuAc(QStringLiteral("TF_StGCrapF"));
}

TEST_F(StGCrapTest, TheCardsJumpPutsItsCodeOnce) {
    kartaGit(sql(QStringLiteral("SELECT BLSTKODU FROM STOK WHERE STOKKODU = 'C'")).toDouble());
    KarttanAcildi = true;
    modalda<TF_StGCrapF>([&](TF_StGCrapF& r) {
        QApplication::setActiveWindow(&r);
        EXPECT_EQ(r.Ortak.EditSTOKKODU->text(), QStringLiteral("C"));
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(r.Stok_Q.recordCount(), 1);
        QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(r.Ortak.EditSTOKKODU->text().isEmpty());
        r.reject();
    });
    anamenu::FormuAc(QStringLiteral("TF_StGCrapF"));
    EXPECT_FALSE(KarttanAcildi);
}

} // namespace
