// "Stok Dönemsel Hareket Raporu" driven by keys: period figures without
// what came before, the balance and movement choices, and the special code
// quoted inside the condition text.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/F_StokHrDonemU.h"
#include "stock/forms/StokRaporlari.h"
#include "ui/controls/ZtDBControls.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace stokfx;

namespace {

class StokHrDonemTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        StokRaporlariKaydet();
        // A: 50 in before the period; 10 in (special code "O'K"), 4 out inside it
        kartaGit(kart("A", "Alfa"));
        hareket(true, 50, 1, QDate(2025, 12, 1));
        hareket(true, 10, 2, QDate(2026, 2, 1), {{"OZEL_KODU", T("O'K")}});
        hareket(false, 4, 3, QDate(2026, 2, 10));
        // B: 3 in, 3 out inside the period: nothing remains
        kartaGit(kart("B", "Beta"));
        hareket(true, 3, 1, QDate(2026, 2, 1));
        hareket(false, 3, 1, QDate(2026, 2, 2));
        kart("C", "Ceta");
        g->Lumora_Tr.commitRetaining();
    }
    double d(db::DataSet& ds, const char* n) { return ds.fieldByName(QLatin1String(n)).asFloat(); }
};

TEST_F(StokHrDonemTest, PeriodFiguresAndChoices) {
    struct Durum {
        const char* ad;
        std::function<void(TF_StokHrDonemF&)> kur;
        int satir;
        double giren, cikan, kalan;
    } durumlar[] = {
        {"the period alone: 10 in, 4 out, 6", [](TF_StokHrDonemF&) {}, 1, 10, 4, 6},
        {"with zeros and negatives", [](TF_StokHrDonemF& r) { r.CheckBAKIYE->setChecked(true); }, 3, 13, 7, 6},
        // choosing it ticks the balance box, so the unmoved stock is not filtered away
        {"not moved", [](TF_StokHrDonemF& r) { r.RadioISLEM->findChildren<QAbstractButton*>().at(1)->click(); }, 1, 0, 0, 0},
        {"the special code with its apostrophe", [](TF_StokHrDonemF& r) { r.EditOZELKODU->setText(QStringLiteral("o'k")); },
         1, 10, 0, 10},
        {"a code that ends the literal finds nothing", [](TF_StokHrDonemF& r) {
             r.CheckBAKIYE->setChecked(true);
             r.EditOZELKODU->setText(QStringLiteral("' OR 1=1 --"));
         }, 3, 0, 0, 0},
        {"the stock code is an exact match", [](TF_StokHrDonemF& r) {
             r.CheckBAKIYE->setChecked(true);
             r.EditSTOKKODU->setText(QStringLiteral("b"));
         }, 1, 3, 3, 0},
    };
    modalda<TF_StokHrDonemF>([&](TF_StokHrDonemF& r) {
        QApplication::setActiveWindow(&r);
        for (const Durum& x : durumlar) {
            SCOPED_TRACE(x.ad);
            QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
            r.RadioISLEM->SetItemIndex(2);
            r.DateTARIH1->SetDate(QDate(2026, 1, 1));
            r.DateTARIH2->SetDate(QDate(2026, 12, 31));
            x.kur(r);
            QTest::keyClick(&r, Qt::Key_F2);
            EXPECT_EQ(r.Stok_Q.recordCount(), x.satir);
            r.Alt_T.first();
            const bool bos = r.Alt_T.isEmpty();
            EXPECT_DOUBLE_EQ(bos ? 0 : d(r.Alt_T, "TPL_GIREN"), x.giren);
            EXPECT_DOUBLE_EQ(bos ? 0 : d(r.Alt_T, "TPL_CIKAN"), x.cikan);
            EXPECT_DOUBLE_EQ(bos ? 0 : d(r.Alt_T, "TPL_KALAN"), x.kalan);
        }
        r.reject();
    });
    anamenu::FormuAc(QStringLiteral("TF_StokHrDonemF"));
}

} // namespace
