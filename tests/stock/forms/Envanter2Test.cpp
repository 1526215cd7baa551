// "Stok Envanter (LIFO-FIFO)" driven by keys: the LIFO and FIFO values of a
// small fixture worked out by hand, and a from-date with issues before it
// valued as the remaining quantity.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/F_Envanter2U.h"
#include "stock/forms/StokRaporlari.h"
#include "ui/controls/ZtDBControls.h"

#include <QLineEdit>

#include <QApplication>
#include <QTest>

using namespace stokfx;

namespace {

// Values what remains of a few stocks by LIFO and FIFO. SetUp stores purchases and issues,
// calistir opens the report modally, sets the choices, filters with F2 and returns quantity and
// value per stock code. The grand total, the number of total rows and the form's own count go into
// members that each run overwrites, so a test reads them before its next run.
class Envanter2Test : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        // Has to come before any FormuAc call, which finds the report by its class name.
        StokRaporlariKaydet();
        // L: 10 at 1, 10 at 2, 15 out: FIFO leaves 5 at 2, LIFO 5 at 1
        kartaGit(kart("L", "Lifo"));
        hareket(true, 10, 1, QDate(2026, 1, 5));
        hareket(true, 10, 2, QDate(2026, 2, 5));
        hareket(false, 15, 3, QDate(2026, 3, 5));
        // M: 10 at 1, 8 out, then 10 at 2: 12 remain
        kartaGit(kart("M", "Mend"));
        // The 8 issued in February count against all purchases, not only earlier ones. LIFO takes
        // them from the March lot, leaving 2 at 2 and 10 at 1, or 14; FIFO takes them from
        // January, leaving 2 at 1 and 10 at 2, or 22.
        hareket(true, 10, 1, QDate(2026, 1, 10));
        hareket(false, 8, 3, QDate(2026, 2, 10));
        hareket(true, 10, 2, QDate(2026, 3, 10));
        // N: issued without stock
        kartaGit(kart("N", "Negatif"));
        hareket(false, 2, 1, QDate(2026, 1, 10));
        g->Lumora_Tr.commitRetaining();
    }
    void TearDown() override {
        // Cleared here so that a test that stops early cannot leave the flag set for the next one.
        Envanter2Acik = false;
        StokFormTest::TearDown();
    }
    // Remaining quantity and local value per code for the valuation kind and from-date.
    QMap<QString, std::pair<double, double>> calistir(int Tur, int Bky, const QDate& T1 = {}) {
        QMap<QString, std::pair<double, double>> m;
        modalda<TF_Envanter2F>([&](TF_Envanter2F& r) {
            // Qt matches shortcuts against the active window, so the report is made active before
            // F2 is sent.
            QApplication::setActiveWindow(&r);
            r.RadioGroupHESAP->SetItemIndex(Tur);
            r.RadioBKY->SetItemIndex(Bky);
            r.DateTARIH1->SetDate(T1);
            QTest::keyClick(&r, Qt::Key_F2);
            for (r.Stok_Q.first(); !r.Stok_Q.eof(); r.Stok_Q.next())
                m[r.Stok_Q.fieldByName(QStringLiteral("STOKKODU")).asString()] = {
                    r.Stok_Q.fieldByName(QStringLiteral("MIKTAR_KALAN")).asFloat(),
                    r.Stok_Q.fieldByName(QStringLiteral("SON_TUTAR")).asFloat()};
            // Read from the current total row without moving the cursor, which is enough while
            // currencies are off and there is just one row.
            toplam = r.RxMData.fieldByName(QStringLiteral("TUTAR_KALAN")).asFloat();
            satirlar = r.RxMData.recordCount();
            sayi = r.Sayi;
            // Ends the modal run; everything needed from the form has been copied out by now.
            r.reject();
        });
        anamenu::FormuAc(QStringLiteral("TF_Envanter2F"));
        return m;
    }
    double toplam = 0;
    int satirlar = 0, sayi = 0;
};

TEST_F(Envanter2Test, LifoAndFifoValueWhatRemains) {
    // l and m are the expected values of stocks L and M. A from-date of 1 March lies after M's
    // issue and must give the same figures as no date: 5 and 14 for LIFO, 10 and 22 for FIFO.
    struct Durum {
        const char* ad;
        int tur;
        QDate t1;
        double l, m;
    } durumlar[] = {
        {"LIFO", 0, {}, 5 * 1.0, 2 * 2.0 + 10 * 1.0},
        {"FIFO", 1, {}, 5 * 2.0, 2 * 1.0 + 10 * 2.0},
        // the 8 issued before the from-date are taken off too
        {"FIFO from a date after the issue", 1, QDate(2026, 3, 1), 5 * 2.0, 2 * 1.0 + 10 * 2.0},
        {"LIFO from a date after the issue", 0, QDate(2026, 3, 1), 5 * 1.0, 2 * 2.0 + 10 * 1.0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto m = calistir(d.tur, 0, d.t1);
        ASSERT_EQ(m.size(), 2) << "nothing or less remaining is left out";
        EXPECT_DOUBLE_EQ(m[QStringLiteral("L")].first, 5);
        EXPECT_DOUBLE_EQ(m[QStringLiteral("L")].second, d.l);
        EXPECT_DOUBLE_EQ(m[QStringLiteral("M")].first, 12);
        EXPECT_DOUBLE_EQ(m[QStringLiteral("M")].second, d.m);
        EXPECT_EQ(satirlar, 1) << "currencies off: one total row";
        EXPECT_DOUBLE_EQ(toplam, d.l + d.m);
        EXPECT_EQ(sayi, 2);
    }
}

TEST_F(Envanter2Test, NothingRemainingIsValuedZero) {
    // Balance choice 3 lists every stock, so N appears with its -2. Its value must be 0, not -2
    // times a price.
    const auto m = calistir(1, 3);
    ASSERT_EQ(m.size(), 3);
    EXPECT_DOUBLE_EQ(m[QStringLiteral("N")].first, -2);
    EXPECT_DOUBLE_EQ(m[QStringLiteral("N")].second, 0);
    EXPECT_EQ(sayi, 3);
}

// Currency valuation: each stock in its own currency, one total row per
// currency after the local row, and the to-date bound on both.
TEST_F(Envanter2Test, CurrencyValuesSplitTheTotalsByCurrencyUpToTheToDate) {
    ayar("DVZKUL", T("1"));
    for (auto [k, simge] : {std::pair{1, "USD"}, std::pair{2, "EUR"}})
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (?, ?)"), {k, T(simge)});
    // U (USD): 10 at 1 $, 10 at 2 $ (Feb), 15 out (Mar); E (EUR): 4 at 3 €
    const auto dvz = [&](const char* simge, double fiyat) {
        return Degerler{{"DVZKUL", T("1")}, {"DVZ_HSISLE", T("1")}, {"DVZBRM", T(simge)}, {"DOVIZ_FIYAT", fiyat}};
    };
    kartaGit(kart("U", "Dolar", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}}));
    // Each purchase has two prices: 30 in local money and 1 in dollars. The two valuations are
    // therefore independent and can be checked against each other's lots.
    hareket(true, 10, 30, QDate(2026, 1, 5), dvz("USD", 1));
    hareket(true, 10, 60, QDate(2026, 2, 5), dvz("USD", 2));
    hareket(false, 15, 90, QDate(2026, 3, 5));
    kartaGit(kart("E", "Avro", {{"DVZKUL", T("1")}, {"DVZBRM", T("EUR")}}));
    hareket(true, 4, 90, QDate(2026, 1, 20), dvz("EUR", 3));
    g->Lumora_Tr.commitRetaining();
    struct Durum {
        const char* ad;
        QDate t2;
        // Each entry gives money, quantity and the value as a sum per stock. "TL 26 10+22+300+360"
        // stands for 5 + 12 + 5 + 4 = 26 pieces worth 692: the local row covers the currency
        // stocks as well.
        QStringList satirlar;  // money, remaining, value
        int sayi;
    } durumlar[] = {
        // L 5·2, M 2·1 + 10·2 (see above), U 5·60, E 4·90
        {"no to-date", {}, {"TL 26 10+22+300+360", "EUR 4 12", "USD 5 10"}, 4},
        // up to Feb: L 20 left (10·1 + 10·2), M 2 at 1, U 20 (10·30 + 10·60 / 10·1 + 10·2 $), E 4
        {"to-date in February", QDate(2026, 2, 28), {"TL 46 30+2+900+360", "EUR 4 12", "USD 20 30"}, 4},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QStringList satirlar;
        // Starts at a value no run can produce, so a handler that never ran would fail the check.
        int sayi = -1;
        modalda<TF_Envanter2F>([&](TF_Envanter2F& r) {
            QApplication::setActiveWindow(&r);
            r.RadioGroupHESAP->SetItemIndex(1);  // FIFO
            r.RadioBKY->SetItemIndex(0);
            r.DateTARIH2->SetDate(d.t2);
            QTest::keyClick(&r, Qt::Key_F2);
            for (r.RxMData.first(); !r.RxMData.eof(); r.RxMData.next())
                satirlar << QStringLiteral("%1 %2 %3")
                                .arg(r.RxMData.fieldByName(QStringLiteral("HESAP")).asString())
                                .arg(r.RxMData.fieldByName(QStringLiteral("KALAN_MIKTAR")).asFloat())
                                .arg(r.RxMData.fieldByName(QStringLiteral("TUTAR_KALAN")).asFloat());
            sayi = r.Sayi;
            r.reject();
        });
        anamenu::FormuAc(QStringLiteral("TF_Envanter2F"));
        // Adds up the terms and formats the result with the same pattern as the actual rows, so
        // the two lists compare as text, order included: EUR comes before USD although USD was
        // inserted first.
        QStringList beklenen;
        for (const QString& b : d.satirlar) {
            QStringList p = b.split(QLatin1Char(' '));
            double t = 0;
            for (const QString& x : p[2].split(QLatin1Char('+'))) t += x.toDouble();
            beklenen << QStringLiteral("%1 %2 %3").arg(p[0], p[1]).arg(t);
        }
        EXPECT_EQ(satirlar, beklenen);
        EXPECT_EQ(sayi, d.sayi);
    }
}

TEST_F(Envanter2Test, AnEmptyListHasNoTotalRowAndCountsNothing) {
    int satirlar = -1, sayi = -1;
    modalda<TF_Envanter2F>([&](TF_Envanter2F& r) {
        QApplication::setActiveWindow(&r);
        r.Ortak.EditSTOKKODU->setText(QStringLiteral("YOK"));
        QTest::keyClick(&r, Qt::Key_F2);
        // An active query with no records shows that the filter ran and found nothing, rather than
        // never having run.
        EXPECT_TRUE(r.Stok_Q.active());
        EXPECT_EQ(r.Stok_Q.recordCount(), 0);
        satirlar = r.RxMData.recordCount();
        sayi = r.Sayi;
        r.reject();
    });
    anamenu::FormuAc(QStringLiteral("TF_Envanter2F"));
    EXPECT_EQ(satirlar, 0);
    EXPECT_EQ(sayi, 0);
}

} // namespace
