// "Stok Kar-Zarar Raporu" driven by keys: the profit, loss and zero of a
// small fixture worked out by hand, the totals' own verdict, the account
// code and the movement choice.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/F_KarZararU.h"
#include "stock/forms/StokRaporlari.h"
#include "ui/controls/ZtDBControls.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace stokfx;

namespace {

// Each test sets the report's filters, runs it with F2 and compares the rows with the small
// fixture built in SetUp.
class KarZararTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        StokRaporlariKaydet();
        // The movements that follow belong to the card made current here. P buys at 100 and sells
        // at 150, which gives +50.
        kartaGit(kart("P", "Kar"));
        hareket(true, 1, 100, QDate(2026, 2, 1));
        // Only the sale names the account C1. P's purchase has none, so a run filtered by that
        // account shows 150 and not 50.
        hareket(false, 1, 150, QDate(2026, 3, 1), {{"CARIKODU", T("C1")}});
        // Q buys at 100 and sells at 80, which gives -20.
        kartaGit(kart("Q", "Zarar"));
        hareket(true, 1, 100, QDate(2026, 2, 1));
        hareket(false, 1, 80, QDate(2026, 3, 1));
        // R is never made current and gets no movement. It is the zero row and the one stock that
        // counts as not moved.
        kart("R", "Sifir");
        g->Lumora_Tr.commitRetaining();
    }
    struct Sonuc {
        // Keyed by stock code, so keys() comes back sorted and can be compared with a plain list.
        // Two rows of one code would collapse into the last one read.
        QMap<QString, std::pair<double, QString>> satirlar;
        // Stays 0, with tur empty, when the report gives no totals row.
        double kz = 0;
        QString tur;
    };
    // The callback is queued first and runs while FormuAc holds the form open, so s is filled by
    // the time FormuAc returns. kur must set the filters before F2, because that key runs the
    // report.
    Sonuc calistir(std::function<void(TF_KarZarar&)> kur) {
        Sonuc s;
        modalda<TF_KarZarar>([&](TF_KarZarar& r) {
            QApplication::setActiveWindow(&r);
            kur(r);
            QTest::keyClick(&r, Qt::Key_F2);
            for (r.Stok_Q.first(); !r.Stok_Q.eof(); r.Stok_Q.next())
                s.satirlar[r.Stok_Q.fieldByName(QStringLiteral("STOKKODU")).asString()] = {
                    r.Stok_Q.fieldByName(QStringLiteral("KAR_ZARAR")).asFloat(),
                    r.Stok_Q.fieldByName(QStringLiteral("KAR_ZARAR_TURU")).asString()};
            if (!r.Toplam_T.isEmpty()) {
                r.Toplam_T.first();
                s.kz = r.Toplam_T.fieldByName(QStringLiteral("KAR_ZARAR")).asFloat();
                s.tur = r.Toplam_T.fieldByName(QStringLiteral("KAR_ZARAR_TURU")).asString();
            }
            // Closes the modal form; FormuAc returns only after that.
            r.reject();
        });
        anamenu::FormuAc(QStringLiteral("TF_KarZarar"));
        return s;
    }
};

TEST_F(KarZararTest, ProfitLossAndZeroPerStockAndInTheTotals) {
    const Sonuc s = calistir([](TF_KarZarar&) {});
    // The size is asserted first because s is const, and reading a missing key from a const QMap
    // gives a default pair instead of an error. For R that pair would hold the right 0.0 and
    // differ only in its text.
    ASSERT_EQ(s.satirlar.size(), 3);
    EXPECT_EQ(s.satirlar[QStringLiteral("P")], std::make_pair(50.0, T("Kar")));
    EXPECT_EQ(s.satirlar[QStringLiteral("Q")], std::make_pair(-20.0, T("Zarar")));
    EXPECT_EQ(s.satirlar[QStringLiteral("R")], std::make_pair(0.0, T("Sıfır")));
    // 50 - 20 + 0 = 30. The verdict is that of the sum, so one losing stock does not turn it into
    // a loss.
    EXPECT_DOUBLE_EQ(s.kz, 30);
    EXPECT_EQ(s.tur, T("Kar"));
}

TEST_F(KarZararTest, AccountCodeAndMovementChoice) {
    // kodlar has to be in alphabetical order, since it is compared with the sorted keys of the
    // result map. Index 0 of RadioISLEM keeps stocks with movements, index 1 those without.
    struct Durum {
        const char* ad;
        std::function<void(TF_KarZarar&)> kur;
        QStringList kodlar;
    } durumlar[] = {
        {"moved", [](TF_KarZarar& r) { r.RadioISLEM->SetItemIndex(0); }, {"P", "Q"}},
        {"not moved", [](TF_KarZarar& r) { r.RadioISLEM->SetItemIndex(1); }, {"R"}},
        {"one account, lower case typed", [](TF_KarZarar& r) { r.EditCARIKODU->setText(QStringLiteral("c1")); }, {"P"}},
        {"an account and not moved exclude each other",
         [](TF_KarZarar& r) {
             // A stock found through an account has at least one movement, so asking for unmoved
             // stocks as well leaves nothing. The apostrophe case below is empty too: the whole
             // text is compared as one account code, and no account has it.
             r.EditCARIKODU->setText(QStringLiteral("C1"));
             r.RadioISLEM->SetItemIndex(1);
         },
         {}},
        {"an apostrophe in the account", [](TF_KarZarar& r) { r.EditCARIKODU->setText(QStringLiteral("C1' OR '1'='1")); }, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Sonuc s = calistir(d.kur);
        QStringList kodlar = s.satirlar.keys();
        EXPECT_EQ(kodlar, d.kodlar);
        // The extra check is tied to the start of the case's name, so renaming that case would
        // silently skip it.
        if (QString::fromLatin1(d.ad).startsWith(QLatin1String("one account"))) {
            EXPECT_EQ(s.satirlar.value(QStringLiteral("P")).first, 150) << "only that account's sale counts";
        }
    }
}

// With a from-date the earlier movements become the carry-over, re-priced at
// the chosen price: the card's price, or the last purchase before that date.
TEST_F(KarZararTest, AFromDateCarriesEarlierRowsOverAtTheChosenPrice) {
    // Buys 2 at 10 and 2 at 20 and sells 1 at 30, which leaves 3 in stock. The card's own price of
    // 12 differs from both purchase prices, so the amounts show which price was used.
    kartaGit(kart("S", "Devirli", {{"FIYAT_ALIS", 12.0}}));
    hareket(true, 2, 10, QDate(2026, 1, 10));
    hareket(true, 2, 20, QDate(2026, 2, 10));
    hareket(false, 1, 30, QDate(2026, 3, 10));
    g->Lumora_Tr.commitRetaining();
    struct Durum {
        const char* ad;
        // Item index in RadioGroupHESAP: 0 values stock at the card's price, 4 at the last
        // purchase.
        int fiyat;
        QDate t1;
        // Profit is sales plus remaining stock, less purchases and carry-over. Without a from-date
        // that is 30 + 36 - 60 = 6. From 1 February at the card's price it is 30 + 36 - 40 - 24 =
        // 2. At the last purchase it is 30 + 60 - 40 - 20 = 30, the carry-over using the 10 of
        // January and the remainder the 20 of February.
        double devirMiktar, devirTutar, giris, kalan, kz;
    } durumlar[] = {
        {"no from-date", 0, {}, 0, 0, 60, 3 * 12.0, 30 + 36 - 60},
        {"from-date, the card's price", 0, QDate(2026, 2, 1), 2, 2 * 12.0, 40, 3 * 12.0, 30 + 36 - 40 - 24},
        {"from-date, the last purchase", 4, QDate(2026, 2, 1), 2, 2 * 10.0, 40, 3 * 20.0, 30 + 60 - 40 - 20},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // None of the expected values is -1, so a report without the row for S fails instead of
        // passing as a zero carry-over.
        double devirMiktar = -1, devirTutar = -1, giris = -1, kalan = -1, kz = -1;
        modalda<TF_KarZarar>([&](TF_KarZarar& r) {
            QApplication::setActiveWindow(&r);
            r.RadioGroupHESAP->SetItemIndex(d.fiyat);
            // The first case passes a null QDate, which stands for no from-date.
            r.DateTARIH1->SetDate(d.t1);
            QTest::keyClick(&r, Qt::Key_F2);
            for (r.Stok_Q.first(); !r.Stok_Q.eof(); r.Stok_Q.next()) {
                // P, Q and R from SetUp are in the same report and are passed over.
                if (r.Stok_Q.fieldByName(QStringLiteral("STOKKODU")).asString() != QLatin1String("S")) continue;
                devirMiktar = r.Stok_Q.fieldByName(QStringLiteral("MIKTAR_DEVIR")).asFloat();
                devirTutar = r.Stok_Q.fieldByName(QStringLiteral("TUTAR_DEVIR")).asFloat();
                giris = r.Stok_Q.fieldByName(QStringLiteral("TUTAR_GIREN")).asFloat();
                kalan = r.Stok_Q.fieldByName(QStringLiteral("TUTAR_KALAN")).asFloat();
                kz = r.Stok_Q.fieldByName(QStringLiteral("KAR_ZARAR")).asFloat();
            }
            r.reject();
        });
        anamenu::FormuAc(QStringLiteral("TF_KarZarar"));
        EXPECT_DOUBLE_EQ(devirMiktar, d.devirMiktar);
        EXPECT_DOUBLE_EQ(devirTutar, d.devirTutar);
        EXPECT_DOUBLE_EQ(giris, d.giris);
        EXPECT_DOUBLE_EQ(kalan, d.kalan);
        EXPECT_DOUBLE_EQ(kz, d.kz);
    }
}

} // namespace
