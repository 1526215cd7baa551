// The rate history list from the menu: one month of one currency with its
// statistics, the chart refused without a currency or without rows and
// drawn with them, a rate opened in the rate entry and, when the list was
// opened from the rate entry, the list giving way to it; every rate listed
// again once the list closes.
#include "finance/forms/F_KurAraU.h"
#include "finance/forms/K_KurGirU.h"
#include "shell/generaldata/D_Genel.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QChart>
#include <QChartView>
#include <QMenu>
#include <QToolButton>

namespace {

using namespace finansfx;

// Opens the rate history list on a known set of rates and works it by keyboard: F2 lists, F4
// previews, Ctrl+G draws the chart and F8 opens the selected rate. The callback given to liste()
// is registered before the list opens and runs while it is shown; kasim() only fills in the
// filter, and nothing is listed until F2. The list and the rate entry share the dataset
// D_Genel->DovizHr_Ds, so its rows and cursor position matter across both forms. The globals
// KurListesiAcik and KurGirisiAcik tell which of the two is open.
class KurAra : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (2, 'EUR', 'Avro', 35, 35.2)"));
        // The EUR rate falls in the same month as the USD ones, so a November listing without it
        // shows that the currency filter works and not just the dates.
        const struct {
            int kod, dv;
            const char* simge;
            int gun;
            double alis, satis;
        } kurlar[] = {{1, 1, "USD", 3, 29, 29.5}, {2, 1, "USD", 10, 31, 31.4}, {3, 1, "USD", 20, 30, 30.3},
                      {4, 2, "EUR", 10, 34, 34.5}};
        for (const auto& k : kurlar)
            calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS, TARIH) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {k.kod, k.dv, QString::fromLatin1(k.simge), k.dv == 1 ? QStringLiteral("Dolar") : QStringLiteral("Avro"),
                      k.alis, k.satis, QDate(2026, 11, k.gun)});
    }
    void liste(const std::function<void(TF_KurAraF*)>& Is) {
        bool kosdu = false;
        // Registered first, because KurArama does not return until the list has been closed.
        testmodal::whenOpen<TF_KurAraF>([&](TF_KurAraF* l) {
            QApplication::setActiveWindow(l);
            EXPECT_TRUE(KurListesiAcik);
            Is(l);
            kosdu = true;
            // The list may already have closed itself, as it does when it gives way to the rate
            // entry.
            if (l->isVisible()) l->close();
        });
        doviz::formlar().KurArama();
        EXPECT_TRUE(kosdu);
        EXPECT_FALSE(KurListesiAcik);
    }
    static void kasim(TF_KurAraF* l) {
        l->ComboDOVIZ->setEditText(QStringLiteral("USD"));
        l->DateEdit1->SetDate(QDate(2026, 11, 1));
        l->DateEdit2->SetDate(QDate(2026, 11, 30));
    }
};

TEST_F(KurAra, OneMonthOfOneCurrencyWithItsStatisticsAndEveryRateAgainAfterClosing) {
    liste([&](TF_KurAraF* l) {
        kasim(l);
        tus(l->EditBDHKODU1, Qt::Key_F2);
        TZtAdQuery& q = D_Genel->DovizHr_Ds;
        EXPECT_EQ(q.recordCount(), 3);
        // One statistics row per listed currency, and only USD is listed.
        ASSERT_EQ(l->Alt_T.recordCount(), 1);
        EXPECT_EQ(s(l->Alt_T, "HESAP"), QStringLiteral("USD"));
        // Worked out from the three USD rates: buying 29, 31 and 30 gives lowest 29, highest 31
        // and average 30; selling 29.5, 31.4 and 30.3 adds up to 91.2, so the average is 30.4.
        const struct {
            const char* alan;
            double deger;
        } cases[] = {{"ALIS_UCUZ", 29},   {"ALIS_PAHALI", 31}, {"SATIS_UCUZ", 29.5},
                     {"SATIS_PAHALI", 31.4}, {"ORT_ALIS", 30}, {"ORT_SATIS", 30.4}};
        // The averages are floating-point results, so they are compared within a tolerance.
        for (const auto& c : cases) EXPECT_NEAR(f(l->Alt_T, c.alan).asFloat(), c.deger, 1e-9) << c.alan;
    });
    TZtAdQuery& q = D_Genel->DovizHr_Ds;
    EXPECT_TRUE(q.active());
    // More than the three filtered rows: the four rates inserted in SetUp are all back, together
    // with one that SetUp here does not insert.
    EXPECT_EQ(q.recordCount(), 5);
}

// F4 previews the shipped layout: the listed rates, each currency's statistics.
TEST_F(KurAra, F4PreviewsTheListedRatesWithTheirStatistics) {
    // Set up before the list opens; its counter and the captured text are what the checks below
    // read.
    Onizlemeler o(dir.path());
    Onizlemeler::Secim("F_KurAraFOZR.ini", "DKurara.lrb");
    liste([&](TF_KurAraF* l) {
        kasim(l);
        // The preview prints what is listed, so the listing has to come first.
        tus(l->EditBDHKODU1, Qt::Key_F2);
        tus(l->EditBDHKODU1, Qt::Key_F4);
        // The collected messages are added to the failure text, since a refused preview would
        // explain itself there.
        ASSERT_EQ(o.Sayi, 1) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(o.Metin.contains(U("DÖVİZ KURLARI"))) << o.Metin.toStdString();
        EXPECT_TRUE(o.Metin.contains(U("En Yüksek Satış"))) << o.Metin.toStdString();
        EXPECT_TRUE(o.Metin.contains(QStringLiteral("Dolar"))) << o.Metin.toStdString();
        // The EUR rate lies in the same month but was filtered out, so its name must not be
        // printed.
        EXPECT_FALSE(o.Metin.contains(QStringLiteral("Avro"))) << o.Metin.toStdString();
        // "Özel Rapor": the main window's shared menu on the list's own choice file
        ASSERT_TRUE(l->OzelRapor->isEnabled());
        ASSERT_EQ(l->SpeedYazdirOzel->menu(), ozelrapor::OrtakYazdirMenusu());
        // Pressing the button opens its menu, which holds the press until the popup closes. The
        // closing call therefore has to be queued beforehand.
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activePopupWidget()) w->close();
        });
        QTest::mousePress(l->SpeedYazdirOzel, Qt::LeftButton);
        QTest::mouseRelease(l->SpeedYazdirOzel, Qt::LeftButton);
        // The menu is shared, so the action is looked up by its object name and triggered
        // directly, without a click on the popup.
        QAction* onizle = l->SpeedYazdirOzel->menu()->findChild<QAction*>(QStringLiteral("OzrOnizle"));
        ASSERT_TRUE(onizle);
        onizle->trigger();
        ASSERT_EQ(o.Sayi, 2) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(o.Metin.contains(U("En Düşük Alış"))) << o.Metin.toStdString();
    });
}

TEST_F(KurAra, TheChartNeedsACurrencyAndRowsThenDrawsBothRates) {
    liste([&](TF_KurAraF* l) {
        mesajlar.clear();
        tus(l->EditBDHKODU1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(mesajlar.value(0), U("Döviz birimini belirlemelisiniz."));
        // EUR has a single rate, on 10 November. December therefore passes the currency check and
        // fails on the missing rows.
        l->ComboDOVIZ->setEditText(QStringLiteral("EUR"));
        l->DateEdit1->SetDate(QDate(2026, 12, 1));
        mesajlar.clear();
        tus(l->EditBDHKODU1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(mesajlar.value(0), U("Hiç hareket yok. Grafik çizilemez."));
        kasim(l);
        bool cizildi = false;
        // the listing's wait state may show first: wait for the chart itself
        auto* t = new QTimer;
        // The timer is captured by value because the slot stops and deletes it. deleteLater is
        // needed as the timer is still emitting at that moment.
        QObject::connect(t, &QTimer::timeout, [&, t] {
            auto* g = qobject_cast<TgrafikF*>(QApplication::activeModalWidget());
            // The cast gives null for no modal window or a different one, and the next tick simply
            // looks again.
            if (!g) return;
            t->stop();
            t->deleteLater();
            cizildi = true;
            // The title carries the currency's name, Dolar, although the filter was given its
            // symbol, USD.
            EXPECT_EQ(g->Chart1->chart()->title(), U("Dolar Kur Grafiği"));
            // One series for the buying and one for the selling rate.
            EXPECT_EQ(g->Chart1->chart()->series().size(), 2);
            g->close();
        });
        t->start(5);
        mesajlar.clear();
        tus(l->EditBDHKODU1, Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(cizildi) << mesajlar.join('|').toStdString();
    });
}

TEST_F(KurAra, ARateOpensInTheRateEntryAndTheListGivesWayToARateEntryBeneathIt) {
    liste([&](TF_KurAraF* l) {
        mesajlar.clear();
        // Nothing has been listed yet, so there is no rate to open.
        tus(l->ZTRXDBGrid1, Qt::Key_F8);
        EXPECT_EQ(mesajlar.value(0), U("Listelenmiş kayıt bulunamadı."));
        kasim(l);
        tus(l->EditBDHKODU1, Qt::Key_F2);
        // Puts the cursor on the rate of 20 November, key 3, which the entry is expected to show.
        D_Genel->DovizHr_Ds.last();
        bool acildi = false;
        testmodal::whenOpen<TK_KurGirF>([&](TK_KurGirF* k) {
            acildi = true;
            // The entry works on the list's own dataset, so it has to open on the selected row and
            // without starting an edit.
            EXPECT_EQ(D_Genel->DovizHr_Ds.state(), db::DataSetState::Browse);
            EXPECT_EQ(f(D_Genel->DovizHr_Ds, "BLDHKODU").asInteger(), 3);
            k->close();
        });
        tus(l->ZTRXDBGrid1, Qt::Key_F8);
        EXPECT_TRUE(acildi);
        // The last message is taken because others have been collected since the list was emptied;
        // the question comes after the entry has closed.
        EXPECT_EQ(mesajlar.back(), U("Yeniden filtreleme yapılsın mı?"));
    });
    // opened from the rate entry: the list closes and the entry goes on
    KurGirisiAcik = true;
    liste([&](TF_KurAraF* l) {
        kasim(l);
        tus(l->EditBDHKODU1, Qt::Key_F2);
        tus(l->ZTRXDBGrid1, Qt::Key_F8);
        EXPECT_FALSE(l->isVisible());
        // Instead of opening a second entry, the list closes and leaves its request in these two
        // globals.
        EXPECT_TRUE(FormGecisIstendi);
        EXPECT_EQ(KurFormGecisi, 53);
    });
    // A global, so it is put back or later tests would see a rate entry as open.
    KurGirisiAcik = false;
}

} // namespace
