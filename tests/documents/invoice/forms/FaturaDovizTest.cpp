// The invoice form's currency tab, rates and precisions, driven by the user.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/forms/BelgeDovizPaneli.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace faturaformfx;

// Gives the tests two currencies whose current rates differ from their dated rates, so a read rate
// tells which table it came from. USD is 30 and 30.5 in DOVIZ but 29 and 29.5 in DOVIZHR for 31
// January 2026. A change to these numbers must keep the two sources apart.
class FaturaDoviz : public FaturaFormTest {
protected:
    // The base SetUp runs first because the settings and inserts below need what it prepares.
    void SetUp() override {
        FaturaFormTest::SetUp();
        ayar("DVZKUL", QStringLiteral("1"));
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30.5)"));
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (2, 'EUR', 'Avro', 35, 36)"));
        // The loop value k serves both as the row's own key and as the currency key, so the dated
        // row 1 belongs to USD and row 2 to EUR.
        for (auto [k, s, a, t] : {std::tuple{1, "USD", 29.0, 29.5}, std::tuple{2, "EUR", 34.0, 34.5}})
            calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (?, ?, ?, ?, ?, ?)"),
                     {k, k, QString::fromLatin1(s), a, t, QDate(2026, 1, 31)});
        // Rows here are inserted with keys written by hand, up to 3 in a later test. Restarting
        // the sequence at 1000 keeps generated keys from colliding with them.
        calistir(QStringLiteral("ALTER SEQUENCE DOVIZHR_GEN RESTART WITH 1000"));
        // New sales invoices start without a currency, so a test has to tick the box itself. The
        // test about stored rates sets this to 1 again for the opposite start.
        ayar("SF_DVZKUL", QStringLiteral("0"));
        cari("DOVIZLI", "DOVIZLI MUSTERI", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}, {"VADE_KUL", "0"}});
    }
    // Returns the buying rate first, then the selling rate. A missing row gives -1 and -1, which
    // stays distinct from a row that exists with rates of 0. The locate moves the cursor of
    // FatKur_T, so code that edits a row afterwards must locate it again.
    static std::pair<double, double> kur(const char* simge) {
        db::DataSet& k = D_Fatura->FatKur_T;
        // Without this early return the fields would be read from whatever row the cursor happens
        // to be on.
        if (!k.locate(QStringLiteral("DVZBRM"), QString::fromLatin1(simge))) return {-1, -1};
        return {k.fieldByName(QStringLiteral("DVZ_ALIS")).asFloat(), k.fieldByName(QStringLiteral("DVZ_SATIS")).asFloat()};
    }
};

TEST_F(FaturaDoviz, TickingCurrencyTakesTheAccountsCurrencyAndTheDaysRatesAndTheComboTakesNoTyping) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("DOVIZLI"));
        // ASSERT inside the lambda leaves just the lambda, not the whole test. The collected
        // messages are printed on failure because a refused account would show up there.
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join(QLatin1Char('|')).toStdString();
        belgef::TBelgeDovizPaneli& p = *f.DovizPaneli;
        EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabSheetDVZ)));
        EXPECT_TRUE(f.PageControl1->isTabEnabled(f.PageControl1->indexOf(f.TabSheetDVZ)));
        // The page has to be the current one before visibility is asked: a page behind another tab
        // is hidden, so isVisibleTo would be false for its children whatever the currency box
        // says.
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        EXPECT_FALSE(p.GroupBox4->isVisibleTo(&f)) << "no currency yet";
        tikla(p.DBCheckDVZKUL);
        EXPECT_TRUE(p.DBCheckDVZKUL->isChecked());
        EXPECT_EQ(m(h(), "DVZKUL"), QStringLiteral("1")) << mesajlar.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(m(h(), "DVZBRM"), QStringLiteral("USD"));
        EXPECT_TRUE(p.GroupBox4->isVisibleTo(&f));
        EXPECT_EQ(p.ComboDOVIZ->currentText(), QStringLiteral("USD"));
        // an invoice of today takes the currencies' current rates, not the day's stored row
        EXPECT_EQ(kur("USD"), std::make_pair(30.0, 30.5));
        EXPECT_EQ(kur("EUR"), std::make_pair(35.0, 36.0));
        // a typed rate survives the change of currency
        db::DataSet& k = D_Fatura->FatKur_T;
        // The kur calls above moved the cursor, so the EUR row is located again before it is
        // edited.
        ASSERT_TRUE(k.locate(QStringLiteral("DVZBRM"), QStringLiteral("EUR")));
        k.edit();
        // 40 differs from the current selling rate of 36. If choosing EUR reloaded the rates, the
        // later check would read 35 and 36 instead of 35 and 40.
        k.fieldByName(QStringLiteral("DVZ_SATIS")).setValue(40.0);
        k.post();
        p.ComboDOVIZ->setFocus();
        QTest::keyClick(p.ComboDOVIZ, Qt::Key_U);
        EXPECT_EQ(p.ComboDOVIZ->currentText(), QStringLiteral("USD")) << "typing is swallowed";
        p.ComboDOVIZ->setCurrentIndex(p.ComboDOVIZ->findText(QStringLiteral("EUR")));
        // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is
        // sent by hand to run the form's handler.
        emit p.ComboDOVIZ->activated(p.ComboDOVIZ->currentIndex());
        EXPECT_EQ(m(h(), "DVZBRM"), QStringLiteral("EUR"));
        EXPECT_EQ(kur("EUR"), std::make_pair(35.0, 40.0));
        // cleared: the local-money defaults
        tikla(p.DBCheckDVZKUL);
        EXPECT_EQ(m(h(), "DVZKUL"), QStringLiteral("0"));
        EXPECT_EQ(m(h(), "DVZBRM"), QString());
        // Four flags are joined into one string to be checked at once: the two KPBDVZ flags must
        // be 1 and the two DVZ_HSISLE flags 0, which reads 1100.
        EXPECT_EQ(m(h(), "KPBDVZ_CR") + m(h(), "KPBDVZ_ST") + m(h(), "DVZ_HSISLE_CR") + m(h(), "DVZ_HSISLE_ST"),
                  QStringLiteral("1100"));
        // the invoice's rate dialog is there: its button is on
        EXPECT_TRUE(p.BitBtnKur->isEnabled());
    });
}

// A currency account on a sales side that takes currencies by default: the
// new invoice holds the stored rates of its date from the start, another
// date brings that day's, and the save is not refused for a rate of 0.
TEST_F(FaturaDoviz, ANewInvoiceTakesTheStoredRatesOfItsDateAndSavesWithThem) {
    // lines typed from the stock code column
    for (auto [n, v] : {std::pair{"SF_DVZKUL", "1"}, std::pair{"SF_KPBDVZ_CR", "1"}, std::pair{"SF_DVZ_HISISLE_CR", "1"},
                        std::pair{"FAT_HRK_INDEX", "2"}})
        ayar(n, QString::fromLatin1(v));
    // USD alone gets a row for 30 January. EUR is left out on purpose, so the same date also
    // covers a currency without a stored rate.
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (3, 1, 'USD', 28, 28.5, ?)"),
             {QDate(2026, 1, 30)});
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("DOVIZLI"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(m(h(), "DVZKUL") + m(h(), "DVZBRM"), QStringLiteral("1USD"));
        EXPECT_EQ(kur("USD"), std::make_pair(30.0, 30.5)) << "today: the current rates";
        EXPECT_EQ(kur("EUR"), std::make_pair(35.0, 36.0));
        f.DBDateEditFTTR->setFocus();
        // Selecting the whole text makes the typed date replace the old one instead of being
        // inserted into it.
        f.DBDateEditFTTR->selectAll();
        QTest::keyClicks(f.DBDateEditFTTR, QStringLiteral("30.01.2026"));
        enter(f.DBDateEditFTTR);
        // The rate checks below mean nothing unless the typed date reached the header, hence an
        // ASSERT here.
        ASSERT_EQ(h().fieldByName(QStringLiteral("TARIHI")).asDate(), QDate(2026, 1, 30));
        EXPECT_EQ(kur("USD"), std::make_pair(28.0, 28.5)) << "the day's stored row";
        // The EUR row is still there with zero rates; a missing row would have given -1 and -1.
        EXPECT_EQ(kur("EUR"), std::make_pair(0.0, 0.0)) << "no stored rate that day";
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        g->setFocus();
        gridTus(g, Qt::Key_Down);
        gridYaz(g, QStringLiteral("KALEM"));
        gridTus(g, Qt::Key_Return);
        gridYaz(g, QStringLiteral("2"));
        gridTus(g, Qt::Key_Return);
        gridTus(g, Qt::Key_Tab);
        // The line may still be open after the last key, so it is posted here before the records
        // are counted.
        if (D_Fatura->FaturaHr_T.editing()) D_Fatura->FaturaHr_T.post();
        ASSERT_EQ(D_Fatura->FaturaHr_T.recordCount(), 1) << mesajlar.join(QLatin1Char('|')).toStdString();
        ekran(f, "kurlu-fatura");
        f.DBEditFATURA_NO->setFocus();
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("K-1"));
        // Qt matches shortcuts against the active window, so the form is made active before Alt+F2
        // is sent.
        QApplication::setActiveWindow(&f);
        tus(f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(), 1) << mesajlar.join(QLatin1Char('|')).toStdString();
    // Checked in the database after the form is done: 28 is the rate of the typed date, while 30
    // would mean that the current rate was saved.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DVZ_ALIS FROM FATURAKUR WHERE DVZBRM = 'USD'")).toDouble(), 28.0);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DVZ_SATIS FROM FATURAKUR WHERE DVZBRM = 'USD'")).toDouble(), 28.5);
}

// The three precisions are all different, 2 for money, 4 for unit prices and 5 for rates, so a
// field that takes the wrong one fails its check.
TEST_F(FaturaDoviz, PricesShowTheUnitPricePrecisionAndAmountsTheMoneyPrecision) {
    ayar("PRBRHASSAS", 2);
    ayar("STOKFIYAT_HAS", 4);
    ayar("KUR_HASS", 5);
    // The precisions are read from the settings just written, and before the form opens, so that
    // its field formats are built from them.
    hassasiyet::Oku(D_Genel->Ayar_Ds);
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        db::DataSet& l = D_Fatura->FaturaHr_T;
        l.append();
        l.fieldByName(QStringLiteral("MIKTARI")).setValue(3.0);
        l.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(1.23456);
        l.fieldByName(QStringLiteral("KPB_ARATUTAR")).setValue(3.7);
        // 1.23456 at four decimals rounds up to 1,2346, with the comma as decimal sign. The amount
        // below is padded instead: 3.7 at two decimals becomes 3,70.
        EXPECT_EQ(l.fieldByName(QStringLiteral("KPB_FIYAT")).displayText(), QStringLiteral("1,2346"));
        EXPECT_EQ(l.fieldByName(QStringLiteral("KPB_ARATUTAR")).displayText(), QStringLiteral("3,70"));
        EXPECT_EQ(l.fieldByName(QStringLiteral("KPB_IND_FIYAT")).editFormat, FiyatDisplayFormat);
        EXPECT_EQ(D_Fatura->FatKur_T.fieldByName(QStringLiteral("DVZ_ALIS")).displayFormat, hassasiyet::DisplayMask(5));
        // Drops the half-filled line so the form does not close with a pending insert.
        l.cancel();
    });
}

} // namespace
