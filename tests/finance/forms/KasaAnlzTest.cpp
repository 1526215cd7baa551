// The cash movement analysis from its menu item: each period kind (ISO
// weeks across a year end), local money leaving foreign rows out, a
// currency run without its symbol refused, the colours by the remaining
// cash and the chart's types with one period.
#include "finance/forms/F_KasaAnlzU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QRadioButton>

namespace {

using namespace finansfx;

class KasaAnlz : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        ayar("PARA_SIMGE", "TL");
        hareket(1, QDate(2025, 12, 29), "0", 100);   // ISO week 1 of 2026
        hareket(2, QDate(2026, 1, 2), "1", 30);
        hareket(3, QDate(2026, 1, 5), "0", 50);      // week 2
        hareket(4, QDate(2026, 2, 10), "1", 80);     // a month of expenses only
        hareket(5, QDate(2026, 1, 6), "0", 999, "USD", 33);
    }
    void hareket(double kod, const QDate& t, const char* tur, double kpb, const char* dvz = nullptr, double d = 0) {
        calistir(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, DVZKUL, DVZBRM, "
                                "KPBDVZ, KPB_TUTAR, DOVIZ_TUTAR) VALUES (?, ?, ?, 'E', 'KASA1', ?, ?, ?, ?, ?)"),
                 {kod, t, QString::fromLatin1(tur), dvz ? "1" : "0", dvz ? QVariant(QString::fromLatin1(dvz)) : QVariant(),
                  dvz ? "0" : "1", kpb, d});
    }
    static QStringList donemler(db::DataSet& t) {
        QStringList l;
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2 %3").arg(f(t, "TPL_GELIR").asFloat()).arg(f(t, "TPL_GIDER").asFloat()).arg(f(t, "TPL_KASA").asFloat());
        return l;
    }
};

TEST_F(KasaAnlz, PeriodsOfEachKindColoursTheCurrencyRefusalAndTheChart) {
    bool acildi = false;
    testmodal::whenOpen<TF_KasaAnlzF>([&](TF_KasaAnlzF* r) {
        acildi = true;
        QApplication::setActiveWindow(r);
        EXPECT_EQ(r->RadioANL->ItemIndex(), 2);
        const struct {
            int tip;
            QStringList beklenen;
        } cases[] = {{5, {"100 0 100", "50 110 -60"}},                       // years
                     {2, {"100 0 100", "50 30 20", "0 80 -80"}},             // months
                     {1, {"100 30 70", "50 0 50", "0 80 -80"}},              // ISO weeks: 29.12 and 2.1 share week 1
                     {0, {"100 0 100", "0 30 -30", "50 0 50", "0 80 -80"}}};  // days
        for (const auto& c : cases) {
            r->RadioANL->SetItemIndex(c.tip);
            tus(r->EditKHKODU1, Qt::Key_F2);
            EXPECT_EQ(donemler(r->Analiz_T), c.beklenen) << c.tip;
        }
        r->Toplam_T.first();
        EXPECT_EQ(f(r->Toplam_T, "TPL_KASA").asFloat(), 40);
        // below 0 pale blue, above pale green
        EXPECT_EQ(r->ZTRXDBGrid1->CellParamsAt(0, 4, false).Background, ztcolor::TColor((254 << 16) | (222 << 8) | 218));
        EXPECT_EQ(r->ZTRXDBGrid1->CellParamsAt(0, 1, false).Background, ztcolor::TColor((232 << 16) | (255 << 8) | 206));
        // a currency run needs its symbol
        r->RadioBDVZ->setChecked(true);
        mesajlar.clear();
        tus(r->EditKHKODU1, Qt::Key_F2);
        EXPECT_EQ(mesajlar.value(0), U("Analiz için Döviz birimini seçiniz..."));
        EXPECT_EQ(r->PageControl1->currentWidget(), r->TabSheetAnaliz);
        r->ComboDVZ->setCurrentIndex(r->ComboDVZ->findText(QStringLiteral("USD")));
        r->RadioANL->SetItemIndex(5);
        tus(r->EditKHKODU1, Qt::Key_F2);
        EXPECT_EQ(donemler(r->Analiz_T), QStringList{"33 0 33"});
        // one period: the bars and the pie
        bool grafik = false;
        testmodal::whenOpen<TF_KasaGrapF>([&](TF_KasaGrapF* g) {
            grafik = true;
            EXPECT_EQ(g->ComboTip->count(), 3);
            QTest::keyClick(g, Qt::Key_Escape);
        });
        tus(r->EditKHKODU1, Qt::Key_F4, Qt::ControlModifier);
        EXPECT_TRUE(grafik);
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_KasaAnlzF"));
    EXPECT_TRUE(acildi);
}

} // namespace
