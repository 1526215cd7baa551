// The balance query and the credit-limit warning.
#include "tests/accounts/CariFixture.h"

namespace {

using carifx::CariTest;

class Bakiye : public CariTest {
protected:
    // The sums are left in Cari_Topla and read at once, since the next call replaces them. An
    // empty ayir leaves the choice to the CRTOPKD setting, while "0" overrides it and counts
    // currency movements in local money too.
    std::pair<double, double> kpb(double cari, int devir = 0, const QString& ayir = {}) {
        c->CariHareketTopla(true, cari, {}, devir, ayir);
        return {f(c->Cari_Topla, "KPB_BTUT").asFloat(), f(c->Cari_Topla, "KPB_ATUT").asFloat()};
    }
};

// Split, the debits are 100 + 70 + 9 = 179 and the credits 40. Unsplit, the currency rows add
// their local 320 and 64, giving 499 and 104.
TEST_F(Bakiye, SumsSkipOpenInstalmentsAndSplitCurrencyBalances) {
    ayar("DVZKUL", "1");
    ayar("CRTOPKD", "1");
    const double a = kart("A", "Hesap");
    hareket(a, "1", 100.004);
    hareket(a, "0", 40);
    // Its 500 appears in none of the sums below, whichever way they are split.
    hareket(a, "1", 500, {{"TAKSIT", "1"}, {"ODEDI", "0"}});                 // open instalment
    hareket(a, "1", 70, {{"TAKSIT", "1"}, {"ODEDI", "1"}});                  // paid instalment
    hareket(a, "1", 320, {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "USD"}, {"DVZ_BTUT", 10}});
    // Stored in lower case, yet the call for "EUR" further down must find it.
    hareket(a, "0", 64, {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "eur"}, {"DVZ_ATUT", 2}});
    hareket(a, "1", 9, {{"IS_TURU", "devir"}});
    EXPECT_EQ(kpb(a), std::make_pair(179.0, 40.0));
    EXPECT_EQ(kpb(a, 0, "0"), std::make_pair(499.0, 104.0));
    ayar("CRTOPKD", "0");
    EXPECT_EQ(kpb(a), std::make_pair(499.0, 104.0));
    // devir 2 takes just the "devir" movement of 9; devir 3 takes the rest, 499 - 9 = 490.
    EXPECT_EQ(kpb(a, 2), std::make_pair(9.0, 0.0));
    EXPECT_EQ(kpb(a, 3), std::make_pair(490.0, 104.0));

    // With false the sums are by currency, and a blank unit asks for all of them: one row for USD,
    // one for EUR.
    c->CariHareketTopla(false, a, " ", 0, {});
    TZtAdQuery& t = c->Cari_Topla;
    EXPECT_EQ(t.recordCount(), 2);
    c->CariHareketTopla(false, a, "EUR", 0, {});
    ASSERT_EQ(t.recordCount(), 1);
    EXPECT_EQ(f(t, "DVZ_ATUT").asFloat(), 2.0);

    // with currency use off every movement counts in local money
    ayar("DVZKUL", "0");
    ayar("CRTOPKD", "1");
    // Even an explicit "1" for ayir does not split while currencies are off.
    EXPECT_EQ(kpb(a, 0, "1"), std::make_pair(499.0, 104.0));
    EXPECT_EQ(kpb(kart("B", "Boş")), std::make_pair(0.0, 0.0));
}

TEST_F(Bakiye, LimitWarningsOfTheCardAndOfItsCurrencyRows) {
    // The balance starts at 1100 - 100 = 1000, equal to the limit; the further debit of 100 takes
    // it over.
    const double a = kart("A", "Limitli", {{"KPB_KLIMUYAR", "1"}, {"KPB_KLIM", 1000.0}});
    hareket(a, "1", 1100);
    hareket(a, "0", 100);
    c->Cari_Ds.close();
    c->Cari_Ds.open();
    c->CariLimitKontrol();
    EXPECT_FALSE(MesajFGoster());  // exactly at the limit: no line
    hareket(a, "1", 100);
    c->CariLimitKontrol();
    ASSERT_TRUE(MesajFGoster());

    ayar("DVZKUL", "1");
    const double b = kart("B", "Dövizli", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    // Currency limits stand in CARIBK, one row per unit: 50 for USD here, so 100 EUR passes and 60
    // USD does not.
    calistir("INSERT INTO CARIBK (BLBKKODU, BLCRKODU, KR_LIMITI, KR_LIMUYAR, DOVIZ_SIMGE) VALUES (1, ?, 50, '1', 'USD')", {b});
    hareket(b, "1", 3000, {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "EUR"}, {"DVZ_BTUT", 100}});
    c->Cari_Ds.close();
    c->Cari_Ds.setSql("SELECT * FROM CARI WHERE CARIKODU='B'");
    c->Cari_Ds.open();
    TZtAdQuery& h = c->CariHr_Ds;
    ASSERT_EQ(h.recordCount(), 1);
    c->CariLimitKontrol();
    EXPECT_FALSE(MesajFGoster());  // EUR meets only a USD limit
    hareket(b, "1", 3000, {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "USD"}, {"DVZ_BTUT", 60}});
    // The movement was written past the dataset, so it has to be read in before locate() can put h
    // on the USD row.
    h.refresh();
    ASSERT_TRUE(h.locate("DVZBRM", "USD"));
    mesajlar.clear();
    c->CariLimitKontrol();
    EXPECT_TRUE(MesajFGoster());
}

TEST_F(Bakiye, ChequesInThePortfolioDoNotReduceTheLimitBalance) {
    const double a = kart("A", "Çekli", {{"KPB_KLIMUYAR", "1"}, {"KPB_KLIM", 100.0}, {"KLIM_CEKSEN", "1"}});
    calistir("INSERT INTO CEKSENET (BLCSKODU, EVRAK_DURUMU) VALUES (9, 'Portföy')");
    // While cheque 9 is in the portfolio its 100 is left out and 150 exceeds the limit of 100;
    // once collected it counts, and 50 is within it.
    hareket(a, "1", 150);
    hareket(a, "0", 100, {{"IS_TURU", "çek"}, {"CEK_BAGNO", 9}});
    c->Cari_Ds.close();
    c->Cari_Ds.open();
    c->CariLimitKontrol();
    EXPECT_TRUE(MesajFGoster());
    EXPECT_TRUE(mesajlar.contains("Dikkat: Bu cari kart için belirlenen KPB Kredi limitini aştınız."));
    calistir("UPDATE CEKSENET SET EVRAK_DURUMU='Tahsil Edildi'");
    c->CariLimitKontrol();
    EXPECT_FALSE(MesajFGoster());
}

} // namespace
