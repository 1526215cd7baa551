// The movement analysis from the menu: periods by the database functions,
// the paid-instalment rule, the grand total, the range edits, clearing, the
// currency mode and the chart with its type list.
#include "accounts/D_CariU.h"
#include "accounts/forms/F_CarHarAnlzU.h"
#include "platform/print/Printers.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "tests/support/MesajKaydi.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/controls/ZtDBControls.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace {

using carifx::CariFormTest;

// Opens the analysis form from the menu over five seeded movements of two cards and compares what
// its datasets hold, written out as short strings. Each test hands whenOpen a callback before
// FormuAc opens the form; the expectations on the form run inside that callback, which closes it
// at the end. A local flag set on entry is checked afterwards, because a form that never opened
// would leave those inner expectations unrun and the test green.
class CariAnaliz : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        a = kart("A1", "Alfa");
        b = kart("B1", "Beta");
        c->Cari_Ds.close();
        // the last day of 2024 and the first of 2025 lie in one ISO week
        hareket(a, "1", 100, {{"TARIHI", QDate(2024, 12, 31)}, {"KPBDVZ", "1"}});
        // A movement with "1" lands in BORC and one with "0" in ALACAK. This one alone carries
        // CEK_BAGNO 7, so the range 7 to 7 later leaves just its 40.
        hareket(a, "0", 40, {{"TARIHI", QDate(2025, 1, 1)}, {"KPBDVZ", "1"}, {"CEK_BAGNO", 7}});
        hareket(a, "1", 999, {{"TARIHI", QDate(2025, 1, 2)}, {"TAKSIT", "1"}, {"ODEDI", "0"}});  // never counts
        // 10 and 11 February 2025 are a Monday and a Tuesday, so this pair shares a row by month
        // and by week, and its equal sides balance to 0.
        hareket(b, "1", 50, {{"TARIHI", QDate(2025, 2, 10)}, {"KPBDVZ", "1"}});
        hareket(b, "0", 50, {{"TARIHI", QDate(2025, 2, 11)}, {"KPBDVZ", "1"}});
    }
    void TearDown() override {
        KpbDisplayFormat.clear();
        DvzDisplayFormat.clear();
        CariFormTest::TearDown();
    }
    // BAKIYE is the amount without a sign and BAKIYE2 the signed one, so 40 credit reads "0 40 40
    // Alacak -40". The walk leaves the cursor at the end.
    static QStringList donemler(db::DataSet& t) {
        QStringList l;
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(f(t, "BORC").asFloat())
                     .arg(f(t, "ALACAK").asFloat())
                     .arg(f(t, "BAKIYE").asFloat())
                     .arg(s(t, "BTR"))
                     .arg(f(t, "BAKIYE2").asFloat());
        return l;
    }
    static QString toplam(db::DataSet& t) {
        t.first();
        return QStringLiteral("%1 %2 %3 %4").arg(f(t, "BORC").asFloat()).arg(f(t, "ALACAK").asFloat())
            .arg(f(t, "BAKIYE").asFloat()).arg(s(t, "BTR"));
    }
    // click() rather than setChecked, so the group reacts as it does to a user; i counts the
    // buttons in child order from 0.
    static void sec(TRadyoGrubu* g, int i) { g->findChildren<QRadioButton*>().at(i)->click(); }
    double a = 0, b = 0;
};

TEST_F(CariAnaliz, PeriodsTotalsRangeEditsClearingAndTheChart) {
    const anamenu::Satir* satir = anamenu::SatirBul(QStringLiteral("CrHareketAnalizi1"));
    ASSERT_TRUE(satir);
    EXPECT_TRUE(anamenu::Calisabilir(*satir));
    const QString cikti = dir.filePath("yazici");
    QDir().mkpath(cikti);
    platform::printers::InstallStandIns({{QStringLiteral("PDF"), cikti}});
    bool acildi = false;
    testmodal::whenOpen<TF_CarHarAnlzF>([&](TF_CarHarAnlzF* r) {
        acildi = true;
        EXPECT_FALSE(r->RadioGroupKPBDVZ->isVisible()) << "currency use off";
        EXPECT_EQ(r->RadioANL->ItemIndex(), 2) << "monthly by default";
        QTest::keyClick(r->EditCARIKODU, Qt::Key_Return);
        // months in order; equal sides give "Sıfır" and a signed balance of 0
        EXPECT_EQ(donemler(r->Analiz_Q), (QStringList{"100 0 100 Borç 100", "0 40 40 Alacak -40", "50 50 0 Sıfır 0"}));
        // Debit 100 + 50, credit 40 + 50, the difference of 60 on the debit side; the open
        // instalment of 999 would show here at once.
        EXPECT_EQ(toplam(r->Toplam_T), "150 90 60 Borç");
        r->ZtWinButtonKayitSayisi->click();
        EXPECT_EQ(r->StatusPanel[1]->text(), QStringLiteral("3"));

        sec(r->RadioANL, 1);  // weekly (ISO 8601)
        r->Filtrele->trigger();
        EXPECT_EQ(donemler(r->Analiz_Q), (QStringList{"100 40 60 Borç 60", "50 50 0 Sıfır 0"}));

        // range edits take digits only; Enter runs
        r->PageControl1->setCurrentIndex(1);
        // The counter is taken before typing, so once + 1 shows that neither edit ran the filter
        // while being typed into and that Enter ran it one time.
        const int once = r->FiltreSayisi;
        QTest::keyClicks(r->EditCEK_BAGNO1, QStringLiteral("7x"));
        EXPECT_EQ(r->EditCEK_BAGNO1->text(), QStringLiteral("7"));
        QTest::keyClicks(r->EditCEK_BAGNO2, QStringLiteral("7"));
        QTest::keyClick(r->EditCEK_BAGNO2, Qt::Key_Return);
        EXPECT_EQ(r->FiltreSayisi, once + 1);
        EXPECT_EQ(donemler(r->Analiz_Q), (QStringList{"0 40 40 Alacak -40"}));

        // the chart: one period leaves the bars and the pie
        bool grafik = false;
        testmodal::whenOpen<TF_CarHarGrapF>([&](TF_CarHarGrapF* g) {
            grafik = true;
            QStringList tipler;
            for (int i = 0; i < g->ComboTip->count(); ++i) tipler << g->ComboTip->itemText(i);
            EXPECT_EQ(tipler, (QStringList{"Dikey Çubuk", "Yatay Çubuk", "Pasta"}));
            // Pages are not numbered like the combo: with three types, item 0 shows page 1 and
            // item 2 shows page 5.
            EXPECT_EQ(g->PageControl1->currentIndex(), 1);
            g->ComboTip->setCurrentIndex(2);
            EXPECT_EQ(g->PageControl1->currentIndex(), 5);
            EXPECT_EQ(g->GorunenGrafik()->chart()->title(), QStringLiteral("Cari Hareket Analizi"));
            g->YatayYazdir->trigger();
            QTest::keyClick(g, Qt::Key_Escape);
        });
        QTest::keyClick(r->ZTRXDBGrid1, Qt::Key_F4, Qt::ControlModifier);
        EXPECT_TRUE(grafik);
        EXPECT_EQ(platform::printers::StandInJobs().size(), 1);

        // clearing: both bounds, the monthly analysis, only "Bakiye" on the chart
        r->CheckGBR->setChecked(true);
        // Both boxes are first put in the opposite of their cleared state, so the checks after
        // Clear cannot pass on untouched defaults.
        r->CheckGBK->setChecked(false);
        r->Clear->trigger();
        EXPECT_TRUE(r->EditCEK_BAGNO1->text().isEmpty());
        EXPECT_TRUE(r->EditCEK_BAGNO2->text().isEmpty());
        EXPECT_EQ(r->RadioANL->ItemIndex(), 2);
        EXPECT_FALSE(r->CheckGBR->isChecked());
        EXPECT_TRUE(r->CheckGBK->isChecked());
        // Clear took the 7 to 7 range away, so this run brings back the three months, and with
        // several periods the chart offers seven types instead of three.
        r->Filtrele->trigger();
        bool yedi = false;
        testmodal::whenOpen<TF_CarHarGrapF>([&](TF_CarHarGrapF* g) {
            yedi = g->ComboTip->count() == 7 && g->DonemSayisi() == 3;
            g->reject();
        });
        r->Grafik->trigger();
        EXPECT_TRUE(yedi);
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_CarHarAnlzF"));
    platform::printers::RemoveStandIns();
    EXPECT_TRUE(acildi);
}

TEST_F(CariAnaliz, CurrencyModeAndTheMovementKinds) {
    ayar("DVZKUL", "1");
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
    // The local value of 300 and the currency value of 10 differ, so the printed amount tells
    // which of the two an analysis read.
    hareket(a, "1", 300, {{"TARIHI", QDate(2025, 3, 5)}, {"KPBDVZ", "0"}, {"DVZKUL", "1"}, {"DVZ_HSISLE", "1"},
                          {"DVZBRM", "USD"}, {"DVZ_BTUT", 10.0}, {"DVZ_ATUT", 0.0}});
    QStringList mesajlar;
    genel.FOnMessageHook = testdb::mesajKaydi(mesajlar);
    bool acildi = false;
    testmodal::whenOpen<TF_CarHarAnlzF>([&](TF_CarHarAnlzF* r) {
        acildi = true;
        r->RadioBDVZ->setChecked(true);
        // isHidden tells of the control itself; isVisible would also be false when only its tab
        // page is not shown.
        EXPECT_FALSE(r->ComboDVZ->isHidden());
        EXPECT_TRUE(r->CheckKPBDVZ->isHidden());
        // The blank item means no currency: the run stops with one message and turns back to the
        // analysis page.
        r->ComboDVZ->setCurrentIndex(r->ComboDVZ->findText(QStringLiteral(" ")));
        r->Filtrele->trigger();
        EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Analiz için Döviz birimini seçiniz...")});
        EXPECT_EQ(r->PageControl1->currentWidget(), r->TabSheetAnaliz);
        r->ComboDVZ->setCurrentIndex(r->ComboDVZ->findText(QStringLiteral("USD")));
        r->Filtrele->trigger();
        EXPECT_EQ(donemler(r->Analiz_Q), (QStringList{"10 0 10 Borç 10"}));

        r->RadioBKPB->setChecked(true);
        sec(r->RadioGroupKPBDVZ, 2);  // "Döviz Hareketleri" runs at once
        EXPECT_EQ(donemler(r->Analiz_Q), (QStringList{"300 0 300 Borç 300"}));
        // Button 1 leaves the KPBDVZ "1" movements of December, January and February; the 300 of
        // March would make a fourth period.
        sec(r->RadioGroupKPBDVZ, 1);
        EXPECT_EQ(donemler(r->Analiz_Q).size(), 3);
        r->CheckKPBDVZ->setChecked(true);
        sec(r->RadioGroupKPBDVZ, 0);
        EXPECT_EQ(toplam(r->Toplam_T), "150 90 60 Borç") << "the movement kept on its currency balance is left out";
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_CarHarAnlzF"));
    EXPECT_TRUE(acildi);
}

} // namespace
