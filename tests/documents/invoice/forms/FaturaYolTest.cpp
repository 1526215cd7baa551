// A sales invoice entered through the form as a user enters it, saved with
// Alt+F2: a currency account with its own discount, three lines typed (one
// priced in dollars at the invoice date's rate), discount 1 pushed with
// "v", the after-VAT discount, paid at once in cash; then every row the
// save wrote, against amounts worked out by hand.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/forms/BelgeDovizPaneli.h"
#include "documents/forms/BelgeIskontoPaneli.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace faturaformfx;

class FaturaYol : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        for (auto [n, v] : {std::pair{"DVZKUL", "1"}, std::pair{"SF_DVZKUL", "0"}, std::pair{"FAT_HRK_INDEX", "2"},
                            std::pair{"KASA_ADI", "ANA KASA"}, std::pair{"SF_FATALT_ISK_K", "0"}})
            ayar(n, QString::fromLatin1(v));
        ayar("PRBRHASSAS", 2);
        ayar("DVZHASSAS", 2);
        hassasiyet::Oku(D_Genel->Ayar_Ds);
        // one rate for both sides, today and in the day's row: any rate rule gives 30
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 30, 30)"));
        calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) "
                                "VALUES (1, 1, 'USD', 30, 30, '2026-01-31')"));
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (901, 'ANA KASA', 'X')"));
        cari("DVZISK", "DVZISK TICARET",
             {{"DVZKUL", "1"}, {"DVZBRM", "USD"}, {"ISKONTO", "1"}, {"ISK_ORAN", 5.0}, {"VADE_KUL", "0"}});
        stok("DEFTER", "Defter", {{"FIYAT_SATIS1", 50.0}, {"KDV", 20.0}});
        stok("CANTA", "Canta", {{"FIYAT_SATIS1", 0.0}, {"KDV", 20.0}});
    }
    static db::DataSet& l() { return D_Fatura->FaturaHr_T; }
    static void satir(TK_FaturaF& f, const char* kod, const char* miktar, const char* dolar = nullptr) {
        TZTRXDBGrid* g = f.ZTRXDBGrid1;
        g->setFocus();
        gridTus(g, Qt::Key_Down);
        gridYaz(g, QString::fromLatin1(kod));
        gridTus(g, Qt::Key_Return);  // to the quantity
        gridYaz(g, QString::fromLatin1(miktar));
        gridTus(g, Qt::Key_Return);  // to the price
        if (dolar) {
            gridTus(g, Qt::Key_Return);  // to the dollar price
            gridYaz(g, QString::fromLatin1(dolar));
            gridTus(g, Qt::Key_Return);  // to the currency
        }
        gridTus(g, Qt::Key_Tab);
        if (l().editing()) l().post();
    }
    // " Kul. Stok Fiyatı ": 0 local, 1 dollars, as a click chooses it.
    static void fiyatlar(TK_FaturaF& f, int i) {
        TsDBRadioGroup* r = f.DovizPaneli->DBRadioKPBDVZ_ST;
        r->SetItemIndex(i);
        emit r->Secildi(i);
    }
    static double hs(const char* n) { return h().fieldByName(QString::fromLatin1(n)).asFloat(); }
};

TEST_F(FaturaYol, ACurrencySalesInvoiceWithDiscountsPaidInCashIsStoredWithTheAmountsWorkedOutByHand) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("DVZISK"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join('|').toStdString();
        // the currency tab: the invoice works with the account's dollars
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        tikla(f.DovizPaneli->DBCheckDVZKUL);
        ASSERT_EQ(m(h(), "DVZBRM"), QStringLiteral("USD")) << mesajlar.join('|').toStdString();
        // discount 1 ticked with 10 %
        belgef::TBelgeIskontoPaneli& p = *f.IskontoPaneli;
        f.PageControl1->setCurrentWidget(f.TabKDVONC);
        ASSERT_TRUE(p.Kutular[0]->isChecked()) << "the account's own discount";
        tikla(p.Kutular[1]);
        p.Oranlar[1]->setFocus();
        QTest::keyClicks(p.Oranlar[1], QStringLiteral("10"));
        enter(p.Oranlar[1]);
        QApplication::setActiveWindow(&f);
        // three lines: 3 CANTA at 2 dollars, typed while the stock prices are
        // taken in dollars, then 2 KALEM at 10 and 1 DEFTER at 50 in local money
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        fiyatlar(f, 1);
        satir(f, "CANTA", "3", "2");
        f.PageControl1->setCurrentWidget(f.TabSheetDVZ);
        fiyatlar(f, 0);
        satir(f, "KALEM", "2");
        satir(f, "DEFTER", "1");
        ASSERT_EQ(l().recordCount(), 3) << mesajlar.join('|').toStdString();
        l().first();
        EXPECT_EQ(l().fieldByName(QStringLiteral("DVZBRM")).asString(), QStringLiteral("USD"));
        EXPECT_DOUBLE_EQ(l().fieldByName(QStringLiteral("KPB_FIYAT")).asFloat(), 60.0) << "2 dollars at 30";
        // discount 1 pushed to every line with "v"
        f.PageControl1->setCurrentWidget(f.TabKDVONC);
        cevaplar = {mrYes};
        QTest::mouseClick(p.Dugmeler[1], Qt::LeftButton);
        // the after-VAT discount: 2 %
        f.PageControl1->setCurrentWidget(f.TabKDVSON);
        tikla(p.DBCheckFAISK);
        p.DBEditISKO1->setFocus();
        QTest::keyClicks(p.DBEditISKO1, QStringLiteral("2"));
        enter(p.DBEditISKO1);
        QApplication::setActiveWindow(&f);
        // paid at once in cash
        f.PageControl2->setCurrentWidget(f.TabKapFat);
        tikla(f.DBCheckKAPFAT);
        const int nakit = f.DBComboKAPFATTUR->findText(QStringLiteral("Nakit"));
        ASSERT_GE(nakit, 0);
        f.DBComboKAPFATTUR->setCurrentIndex(nakit);
        emit f.DBComboKAPFATTUR->activated(nakit);
        f.PageControl1->setCurrentWidget(f.TabSheet1);
        f.DBEditFATURA_NO->setFocus();
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("Y-1"));
        QApplication::setActiveWindow(&f);
        tus(f, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    });
    // By hand: gross 20 + 50 + 180 = 250; account 5 % = 12.50; discount 1
    // 10 % of 237.50 = 23.75; net 213.75; VAT 20 % = 42.75; with VAT 256.50;
    // after-VAT 2 % = 5.13; total 251.37, paid in dollars 251.37 / 30 = 8.38.
    const auto v = [&](const char* s) { return sql(QString::fromLatin1(s)).toDouble(); };
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURA")).toInt(), 1);
    EXPECT_NEAR(v("SELECT TPL_CR_ISK FROM FATURA"), 12.5, 1e-9);
    EXPECT_NEAR(v("SELECT TPL_ISK1 FROM FATURA"), 23.75, 1e-9);
    EXPECT_NEAR(v("SELECT TOPLAM_KDV FROM FATURA"), 42.75, 1e-9);
    EXPECT_NEAR(v("SELECT TOPLAM_ISK_YZ FROM FATURA"), 5.13, 1e-9);
    EXPECT_NEAR(v("SELECT TOPLAM_GENEL FROM FATURA"), 251.37, 1e-9);
    // the dollar total sums the lines' dollar prices, rounded to cents: within a cent of 251.37 / 30
    EXPECT_NEAR(v("SELECT TOPLAM_DOVIZ FROM FATURA"), 251.37 / 30, 0.01);
    EXPECT_NEAR(v("SELECT KAPFAT_TUT_K FROM FATURA"), 251.37, 1e-9);
    EXPECT_NEAR(v("SELECT KAPFAT_TUT_D FROM FATURA"), 8.38, 1e-9);
    EXPECT_EQ(sql(QStringLiteral("SELECT KAP_FATTUR || ':' || KASA_ADI || ':' || DVZBRM FROM FATURA")).toString(),
              QStringLiteral("Nakit:ANA KASA:USD"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM FATURAHR")).toInt(), 3);
    EXPECT_NEAR(v("SELECT DVZ_FIYAT FROM FATURAHR WHERE DVZBRM = 'USD' AND MIKTARI = 3"), 2.0, 1e-9);
    EXPECT_NEAR(v("SELECT DVZ_ALIS FROM FATURAKUR WHERE DVZBRM = 'USD'"), 30.0, 1e-9);
    EXPECT_NEAR(v("SELECT DVZ_SATIS FROM FATURAKUR WHERE DVZBRM = 'USD'"), 30.0, 1e-9);
    // stock rows: each line's net after both line discounts
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR")).toInt(), 3);
    const struct {
        const char* kod;
        double tutar;
    } stoklar[] = {{"KALEM", 17.1}, {"DEFTER", 42.75}, {"CANTA", 153.9}};
    for (const auto& s : stoklar)
        EXPECT_NEAR(sql(QStringLiteral("SELECT KPB_TUTAR FROM STOKHR WHERE STOKKODU = ?"), {QString::fromLatin1(s.kod)})
                        .toDouble(),
                    s.tutar, 1e-9)
            << s.kod;
    // the invoice's debit and the payment's credit, local and dollars agreeing
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM CARIHR")).toInt(), 2);
    EXPECT_NEAR(v("SELECT SUM(KPB_BTUT) FROM CARIHR"), 251.37, 1e-9);
    EXPECT_NEAR(v("SELECT SUM(KPB_ATUT) FROM CARIHR"), 251.37, 1e-9);
    // each row's dollars: the invoice's own dollar total, the payment's converted amount
    EXPECT_NEAR(v("SELECT DOVIZ FROM CARIHR WHERE IS_TURU = 'Fatura' AND ABS(TUTAR - 251.37) < 1e-9"), 8.37, 1e-9);
    EXPECT_NEAR(v("SELECT DOVIZ FROM CARIHR WHERE IS_TURU = 'Nakit' AND ABS(TUTAR - 251.37) < 1e-9"), 8.38, 1e-9);
    EXPECT_NEAR(v("SELECT SUM(KPB_TUTAR) FROM KASAHR WHERE KASA_ADI = 'ANA KASA'"), 251.37, 1e-9);
}

} // namespace
