// Worked documents: every expected value below is derived by hand from the
// calculation rules (line pass, discount chain, VAT rows, totals, currency
// totals), with the rounding applied only where the rules round.
#include "core/util/SayiYuvarla.h"
#include "tests/documents/common/BelgeOrnek.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Each TEST_P below runs once for each kind of table, so the calculation has to give the same
// figures whatever dataset holds the document.
class BelgeHesap : public ::testing::TestWithParam<TabloTuru> {
protected:
    // Returns a new, separate document on the tables of the current parameter, so a test can hold
    // several at once.
    BelgeOrnek belge(TBelgeTuru tur) { return BelgeOrnek(TabloArka(GetParam()), tur); }
};

// ---- conversion between the two moneys

struct CevirVaka {
    // Shown when a case fails, as the rows are hard to tell apart by their numbers.
    const char* ad;
    // The first two flags give the direction and the kind of account, and together they pick one
    // of the four DVZ_ISLEM settings. The third turns rounding on.
    bool dovizeCevir, dovizHesaba, yuvarla;
    double tutar, alis, satis;
    // Counts for conversions to local money only; -1 stands for the money precision in PRBRHASSAS.
    int hassasiyet;
    double beklenen;
};

// Buying is 30 and selling 32 in most cases, so the result shows which one was used: 100 / 30 =
// 3.33, but 100 / 32 = 3.125, rounded to 3.13.
TEST_P(BelgeHesap, DovizCevirChoosesRateAndPrecision)
{
    BelgeAyarlari a;
    a.PRBRHASSAS = 2;
    a.DVZHASSAS = 2;
    a.DVZ_ISLEM1 = true;   // to foreign, currency account: buying
    a.DVZ_ISLEM2 = false;  // to foreign, local account: selling
    a.DVZ_ISLEM3 = false;  // to local, local account: selling
    a.DVZ_ISLEM4 = true;   // to local, currency account: buying
    // To foreign money the amount is divided, to local money multiplied: 1.23456 x 32 = 39.50592,
    // at 4 decimals 39.5059. Zero and negative amounts give 0. So does a chosen rate of 0: the
    // other rate is not used in its place, and nothing is divided by zero.
    const CevirVaka vakalar[] = {
        {"foreign, currency account, buying, precision argument ignored", true, true, true, 100, 30, 32, 4, 3.33},
        {"foreign, local account, selling, half rounds up", true, false, true, 100, 30, 32, 4, 3.13},
        {"foreign, not rounded", true, false, false, 100, 30, 32, 4, 3.125},
        {"local, currency account, buying, -1 is money precision", false, true, true, 3.333, 30, 32, -1, 99.99},
        {"local, local account, selling, given precision", false, false, true, 1.23456, 30, 32, 4, 39.5059},
        {"negative amount", true, false, true, -5, 30, 32, 2, 0},
        {"negative amount to local", false, false, true, -5, 30, 32, 2, 0},
        {"zero amount", false, true, true, 0, 30, 32, 2, 0},
        {"chosen rate 0, the other set", true, false, true, 100, 30, 0, 2, 0},
        {"chosen rate 0 to local", false, true, true, 100, 0, 32, 2, 0},
    };
    for (const CevirVaka& v : vakalar)
        EXPECT_NEAR(static_cast<double>(DovizCevir(a, v.dovizeCevir, v.dovizHesaba, v.yuvarla, v.tutar, v.alis,
                                                   v.satis, v.hassasiyet)),
                    v.beklenen, 1e-12)
            << v.ad;
}

// Takes three lines with different currencies through the price conversion one at a time. The
// first flag turns currencies on and the second gives the direction.
TEST_P(BelgeHesap, KurAktarConvertsThePriceOnlyWithCurrencies)
{
    BelgeOrnek b = belge(btFatura);
    b.kurEkle("USD", 30, 32);
    b.kurEkle("EUR", 34, 35);
    b.baslikYaz({{"DVZBRM", "USD"}});
    // The 7 does not match 100 at any of the rates here, so it shows whether the call touched the
    // price.
    b.satir({{"DVZBRM", "EUR"}, {"KPB_FIYAT", 100}, {"DVZ_FIYAT", 7}});
    b.satir({{"DVZBRM", "GBP"}, {"KPB_FIYAT", 100}});
    b.satir({{"DVZBRM", "USD"}, {"KPB_FIYAT", 1}, {"DVZ_FIYAT", 1.23456}});

    // Without currencies nothing changes.
    BelgeOrnek::git(*b.hareket, 0);
    BelgeHrKurAktar(b.ayar, *b.baslik, *b.hareket, *b.kur, false, true, false);
    bekle(*b.hareket, "line", {{"DVZ_FIYAT", 7}});
    // The line's currency; towards foreign at currency precision, not stock-price precision.
    BelgeHrKurAktar(b.ayar, *b.baslik, *b.hareket, *b.kur, true, true, false);
    bekle(*b.hareket, "line", {{"DVZ_FIYAT", 2.86}});  // 100 / 35
    b.hareket->post();
    // A currency without a rate row takes the document's.
    BelgeOrnek::git(*b.hareket, 1);
    // The header's USD stands in for the rate that GBP lacks; 100 / 32 = 3.125 rounds up.
    BelgeHrKurAktar(b.ayar, *b.baslik, *b.hareket, *b.kur, true, true, false);
    bekle(*b.hareket, "line", {{"DVZ_FIYAT", 3.13}});  // 100 / 32
    b.hareket->post();
    // Towards local at stock-price precision (4).
    BelgeOrnek::git(*b.hareket, 2);
    // The line's price of 1 in local money is replaced. Four decimals are kept here, where the
    // other direction kept two.
    BelgeHrKurAktar(b.ayar, *b.baslik, *b.hareket, *b.kur, true, false, false);
    bekle(*b.hareket, "line", {{"KPB_FIYAT", 39.5059}});  // 1.23456 * 32
}

// ---- one line

TEST_P(BelgeHesap, VatInclusivePriceAndNoDiscount)
{
    // A KDVDH of "1" marks prices that include VAT, so 118 at 18 % is first brought to 118 / 1.18
    // = 100. Amounts and VAT are then worked out from the net price: 2 x 100 = 200, VAT 36,
    // together 236.
    BelgeOrnek b = belge(btFatura);
    b.baslikYaz({{"KDVDH", "1"}});
    // The 5 is entered without a rate and with the first discount not switched on; the calculation
    // has to clear it to 0.
    b.satir({{"MIKTARI", 2}, {"KPB_FIYAT", 118}, {"KDV_ORANI", 18}, {"ISK_TUTAR1", 5}});
    BelgeOrnek::git(*b.hareket, 0);
    BelgeHrkIslemleri(b.ayar, *b.baslik, *b.hareket, *b.kur, *b.kdv, false, true, false, btFatura);
    // The line is left in edit, so the caller can go on changing it and has to post it.
    EXPECT_TRUE(b.hareket->editing());
    bekle(*b.hareket, "line",
          {{"KDVHR_FIYAT", 100}, {"KPB_ARATUTAR", 200}, {"ISK_TUTAR1", 0}, {"ISK_ARATUTAR", 0},
           {"ISKONTO_OZEL", 0}, {"OTV_TUTARI", 0}, {"OTVLI_TOP", 0}, {"KPB_TOPTUTAR", 200},
           {"KDVDH_TOPLAM", 236}});
    b.kdv->first();
    bekle(*b.kdv, "VAT", {{"KDV_ORANI", 18}, {"KDV_MATRAHI", 200}, {"KDV_TUTARI", 36}, {"TEVKIFAT_TUTARI", 0},
                          {"SON_KDV", 36}});
}

// Each rate applies to what the one before has left: 1000 - 100 = 900, - 90 = 810, - 81 = 729. The
// special discount is an amount, not a rate, and comes last: 729 - 29 = 700, or 70 for each of the
// 10 pieces.
TEST_P(BelgeHesap, DiscountChainThenSpecialDiscount)
{
    BelgeOrnek b = belge(btFatura);
    b.baslikYaz({{"ISK_KUL1", "1"}, {"ISK_KUL2", "1"}, {"ISK_KUL3", "1"}, {"ISKONTO_OZELKUL", "1"},
                 {"CARI_ISK_KUL", "0"}});
    // The values 7 and 3 are planted to show which old figures survive. CARI_ISK_TUTAR keeps its
    // 7, which still counts in ISK_ARATUTAR (693) but not in the chain that ends at 700;
    // DVZ_ISKONTO_OZEL is overwritten.
    b.satir({{"MIKTARI", 10}, {"KPB_FIYAT", 100}, {"KDV_ORANI", 18}, {"ISK_ORAN_1", 10}, {"ISK_ORAN_2", 10},
             {"ISK_ORAN_3", 10}, {"CARI_ISK_ORAN", 50}, {"CARI_ISK_TUTAR", 7}, {"ISKONTO_OZEL", 29},
             {"DVZ_ISKONTO_OZEL", 3}});
    BelgeOrnek::git(*b.hareket, 0);
    b.hrkIslemleri();
    // The current-account discount is off: its amount stays as it was.
    // Without currencies the special discount still converts towards foreign
    // money on the (empty) rate table: 0.
    bekle(*b.hareket, "line",
          {{"KPB_ARATUTAR", 1000}, {"ISK_TUTAR1", 100}, {"ISK_TUTAR2", 90}, {"ISK_TUTAR3", 81},
           {"CARI_ISK_TUTAR", 7}, {"ISK_ARATUTAR", 1000 - 7 - 100 - 90 - 81 - 29.0}, {"ISKONTO_OZEL", 29},
           {"DVZ_ISKONTO_OZEL", 0}, {"ISK_SNTT_ISK1", 900}, {"ISK_SNTT_ISK2", 810}, {"ISK_SNTT_ISK3", 729},
           {"KPB_IND_TUTAR", 700}, {"KPB_IND_FIYAT", 70}});
    // The running net after discount 3 was 729; the special discount overwrites it in the stock column.
    bekle(*b.hareket, "line", {{"ISK_SNTT_ST", 700}});
}

// The same figures as for an invoice are expected as far as the columns exist: 118 with 18 % VAT
// is 100 net, twice that is 200, and 10 % off leaves 180, or 90 a piece.
TEST_P(BelgeHesap, OtherKindsTouchNoInvoiceColumn)
{
    // The line and header tables of kinds 1-3 have no invoice column: any access would throw.
    for (TBelgeTuru tur : {btIrsaliye, btTeklif, btSiparis}) {
        BelgeOrnek b = belge(tur);
        b.baslikYaz({{"KDVDH", "1"}, {"ISK_KUL1", "1"}});
        b.satir({{"MIKTARI", 2}, {"KPB_FIYAT", 118}, {"KDV_ORANI", 18}, {"ISK_ORAN_1", 10}});
        BelgeOrnek::git(*b.hareket, 0);
        EXPECT_NO_THROW(b.hrkIslemleri()) << tur;
        bekle(*b.hareket, "line", {{"KPB_ARATUTAR", 200}, {"ISK_TUTAR1", 20}, {"ISK_ARATUTAR", 180},
                                   {"KPB_TOPTUTAR", 180}, {"KPB_IND_TUTAR", 180}, {"KPB_IND_FIYAT", 90}});
    }
}

// The counterpart of the test above: a column the calculation needs but the table lacks raises an
// error. It is not passed over or read as 0.
TEST_P(BelgeHesap, MissingColumnRaises)
{
    BelgeOrnek b = belge(btIrsaliye);
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 10}});
    BelgeOrnek::git(*b.hareket, 0);
    // A dispatch-note line has no OTV column; an invoice calculation needs it.
    EXPECT_ANY_THROW(BelgeHrkIslemleri(b.ayar, *b.baslik, *b.hareket, *b.kur, *b.kdv, false, true, false,
                                       btFatura));
}

// ---- whole documents

TEST_P(BelgeHesap, EmptyDocumentLeavesEverySumZero)
{
    // The header starts with an old grand total of 99 and a rounding difference of 1. Both have to
    // be replaced even though there is no line to sum, and the discount percentage has to come out
    // as 0 without a division by the empty total.
    BelgeOrnek b = belge(btFatura);
    b.baslikYaz({{"KDVDH", "1"}, {"TOPLAM_GENEL", 99}, {"YUVARLAMA", 1}});
    b.topla();
    b.baslik->first();
    bekle(*b.baslik, "header", {{"TOPLAM", 0}, {"TOPLAM_KDV", 0}, {"YUVARLAMA", 0}, {"TOPLAM_GENEL", 0},
                                {"TOPLAM_ISKYUZDESI", 0}, {"MIKTAR1_TOPLAM", 0}});
    EXPECT_EQ(static_cast<double>(b.urunMatrah), 0);
    EXPECT_EQ(static_cast<double>(b.iscMatrah), 0);
}

// Three pieces at 10 including VAT should cost 30, but the rounded parts give 25.41 + 4.57 =
// 29.98. YUVARLAMA takes up the missing 0.02, so the grand total is what was entered.
TEST_P(BelgeHesap, VatInclusivePricesGetARoundingDifference)
{
    BelgeOrnek b = belge(btFatura);
    b.baslikYaz({{"KDVDH", "1"}});
    for (int i = 0; i < 3; ++i)
        b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 10}, {"KDV_ORANI", 18}, {"BLSTKODU", 1}});
    b.topla();
    // Both working flags must be down again once the walk over the lines has ended normally.
    EXPECT_FALSE(b.dolasiliyor);
    EXPECT_FALSE(b.pazarlama);
    b.baslik->first();
    // Lines 8.4745..., each rounded: 3 x 8.47; the VAT of the summed base 25.41
    // is 4.57 (the lines' own VAT would give 3 x 1.53 = 4.59).
    bekle(*b.baslik, "header",
          {{"TOPLAM", 25.41}, {"TOPLAM_ISK_ST", 0}, {"HESAPLANAN_KDV_KPB", 4.57}, {"TEVKIFAT_TUTARI_KPB", 0},
           {"TOPLAM_KDV", 4.57}, {"YUVARLAMA", 0.02}, {"TOPLAM_ARA", 25.41}, {"TOPLAM_GENEL", 30},
           {"TOPLAM_ISKYUZDESI", 0}, {"MIKTAR1_TOPLAM", 3}, {"TOPLAM_IS_ALT", 0}, {"TOPLAM_ISKONTO", 0}});
    b.kdv->first();
    bekle(*b.kdv, "VAT", {{"KDV_ORANI", 18}, {"KDV_MATRAHI", 25.41}, {"KDV_TUTARI", 4.57}});
    // Three lines with the same rate share one VAT row, so there is no second one.
    b.kdv->next();
    EXPECT_TRUE(b.kdv->eof());
}

TEST_P(BelgeHesap, RoundingDifferenceIsZeroWhenTotalsAgree)
{
    BelgeOrnek b = belge(btFatura);
    // The 0.05 is left from an earlier calculation. 100 + 18 already equals the 118 entered, so
    // the difference has to be set to 0 and not kept.
    b.baslikYaz({{"KDVDH", "1"}, {"YUVARLAMA", 0.05}});
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 118}, {"KDV_ORANI", 18}});
    b.topla();
    b.baslik->first();
    bekle(*b.baslik, "header", {{"TOPLAM", 100}, {"TOPLAM_KDV", 18}, {"YUVARLAMA", 0}, {"TOPLAM_GENEL", 118}});
}

// A discount on a single line is enough to leave YUVARLAMA at 0 for the whole document, although
// the prices include VAT. The grand total is then the rounded sum of its parts: 25.41 - 0.8475 +
// 4.42 = 28.98.
TEST_P(BelgeHesap, LineDiscountSwitchesTheRoundingDifferenceOff)
{
    BelgeOrnek b = belge(btFatura);
    b.baslikYaz({{"KDVDH", "1"}, {"CARI_ISK_KUL", "1"}});
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 10}, {"KDV_ORANI", 18}, {"CARI_ISK_ORAN", 10}});
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 10}, {"KDV_ORANI", 18}});
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 10}, {"KDV_ORANI", 18}});
    b.topla();
    b.baslik->first();
    // The discount is taken from the net price before rounding, so it is 0.8475 and not 10 % of
    // 8.47. TOPLAM adds the rounded lines, which is why the two precisions meet in TOPLAM_ARA.
    const double satir = 10 / 1.18;  // 8.4745...
    const double iskonto = 10 * (satir / 100);
    // Bases 7.63 + 8.47 + 8.47 = 24.57, VAT 4.4226 -> 4.42.
    bekle(*b.baslik, "header",
          {{"TOPLAM", 25.41}, {"TPL_CR_ISK", iskonto}, {"TOPLAM_ISK_ST", iskonto}, {"TOPLAM_KDV", 4.42},
           {"YUVARLAMA", 0}, {"TOPLAM_ARA", 25.41 - iskonto}, {"TOPLAM_GENEL", 28.98},
           {"TOPLAM_ISKYUZDESI", 3.35}});  // 0.85 / 25.41 * 100
    b.kdv->first();
    bekle(*b.kdv, "VAT", {{"KDV_MATRAHI", 24.57}, {"KDV_TUTARI", 4.42}});
}

TEST_P(BelgeHesap, DiscountChainsAndVatRows)
{
    BelgeOrnek b = belge(btFatura);
    b.baslikYaz({{"ISK_KUL1", "1"}, {"ISK_KUL2", "1"}, {"ISK_KUL3", "1"}, {"ISKONTO_OZELKUL", "1"},
                 {"PAZ_URUNORAN", 2}, {"PAZ_ISCORAN", 10}});
    // This line has a BLSTKODU and the next one does not. That decides which premium base a line
    // adds to: urunMatrah with a code, iscMatrah without one.
    b.satir({{"MIKTARI", 10}, {"MIKTARI2", 1}, {"KPB_FIYAT", 100}, {"KDV_ORANI", 18}, {"ISK_ORAN_1", 10},
             {"ISK_ORAN_2", 10}, {"ISK_ORAN_3", 10}, {"ISKONTO_OZEL", 29}, {"BLSTKODU", 5}});
    b.satir({{"MIKTARI", 3}, {"MIKTARI2", 0.5}, {"KPB_FIYAT", 33.33}, {"KDV_ORANI", 8}, {"ISK_ORAN_1", 5},
             {"ISK_ORAN_3", 12.5}});
    // The second line is made current before the totals are run, to check that the walk comes back
    // to it.
    BelgeOrnek::git(*b.hareket, 1);
    b.topla();
    // The remembered line is current again.
    bekle(*b.hareket, "line 2",
          {{"KPB_ARATUTAR", 99.99}, {"ISK_TUTAR1", 4.9995}, {"ISK_TUTAR2", 0}, {"ISK_TUTAR3", 11.8738125},
           {"ISK_ARATUTAR", 83.1166875}, {"KPB_TOPTUTAR", 83.1166875}, {"KDVDH_TOPLAM", 83.1166875 * 1.08}});
    b.baslik->first();
    // The discounts add up to 104.9995 + 90 + 92.8738125 + 29 = 316.8733125, and 1099.99 less that
    // is TOPLAM_ARA. With the VAT of 132.65 it makes 915.7666875, rounded only at the end. The
    // premiums are 2 % of 700 and 10 % of 83.1166875.
    bekle(*b.baslik, "header",
          {{"TPL_ISK1", 104.9995}, {"TPL_ISK2", 90}, {"TPL_ISK3", 92.8738125}, {"TPL_CR_ISK", 0},
           {"TPL_ST_ISK", 0}, {"ISKONTO_OZEL", 29}, {"MIKTAR1_TOPLAM", 13}, {"MIKTAR2_TOPLAM", 1.5},
           {"TOPLAM", 1099.99}, {"TOPLAM_ISK_ST", 316.8733125}, {"HESAPLANAN_KDV_KPB", 132.65},
           {"TOPLAM_KDV", 132.65}, {"TOPLAM_OTV", 0}, {"YUVARLAMA", 0}, {"TOPLAM_ARA", 783.1166875},
           {"TOPLAM_GENEL", 915.77}, {"TOPLAM_ISKYUZDESI", 28.81},  // 316.87 / 1099.99 * 100
           {"PAZ_URUNTUTAR", 14}, {"PAZ_ISCTUTAR", 8.31}});
    // The bases are handed back unrounded, although the premiums written to the header have two
    // decimals.
    EXPECT_NEAR(static_cast<double>(b.urunMatrah), 700, 1e-9);
    EXPECT_NEAR(static_cast<double>(b.iscMatrah), 83.1166875, 1e-9);
    // VAT rows in ascending order: 8 (base 83.12, VAT 6.6496 -> 6.65), 18 (700, 126).
    b.kdv->first();
    bekle(*b.kdv, "VAT 8", {{"KDV_ORANI", 8}, {"KDV_MATRAHI", 83.12}, {"KDV_TUTARI", 6.65}});
    b.kdv->next();
    bekle(*b.kdv, "VAT 18", {{"KDV_ORANI", 18}, {"KDV_MATRAHI", 700}, {"KDV_TUTARI", 126}});
}

// Footer discounts lower the grand total after VAT: 120 - 12 - 5 = 103. They have no part in
// TOPLAM_ISKYUZDESI, which measures line discounts against TOPLAM and so stays 0.
TEST_P(BelgeHesap, FooterDiscountAsRateAndAsAmount)
{
    BelgeOrnek b = belge(btFatura);
    b.baslikYaz({{"ISK_KUL", "1"}, {"ISK_ORANI", 10}, {"TOPLAM_ISK_OZ", 5}});
    b.satir({{"MIKTARI", 2}, {"KPB_FIYAT", 50}, {"KDV_ORANI", 20}});
    b.topla();
    b.baslik->first();
    // The rate applies to the VAT-inclusive 120 before the amount comes off; VAT is not recomputed.
    bekle(*b.baslik, "header",
          {{"TOPLAM", 100}, {"TOPLAM_KDV", 20}, {"TOPLAM_ISK_YZ", 12}, {"TOPLAM_ISK_OZ", 5}, {"TOPLAM_IS_ALT", 17},
           {"TOPLAM_ISKONTO", 17}, {"TOPLAM_ARA", 83}, {"TOPLAM_GENEL", 103}, {"TOPLAM_ISKYUZDESI", 0}});

    // Footer discounts off: the amount entered is cleared.
    b.baslikYaz({{"ISK_KUL", "0"}});
    // The same document is totalled a second time. The sums start afresh from the lines, so the
    // result is 120 and nothing is added to the earlier figures.
    b.topla();
    b.baslik->first();
    bekle(*b.baslik, "header", {{"TOPLAM_ISK_YZ", 0}, {"TOPLAM_ISK_OZ", 0}, {"TOPLAM_GENEL", 120}});
}

// The two ratio fields are read as a fraction, here 7 of 10. Withholding is worked out and rounded
// for each VAT row and then summed: 15.55 + 70 = 85.55. HESAPLANAN_KDV_KPB is the VAT before
// withholding, TOPLAM_KDV what is left after it.
TEST_P(BelgeHesap, WithholdingRatios)
{
    BelgeOrnek b = belge(btFatura);
    // The ratio belongs to the header, so it applies to both rates of the document.
    b.baslikYaz({{"TEVKIFAT_ORANI_1", 7}, {"TEVKIFAT_ORANI_2", 10}});
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 500}, {"KDV_ORANI", 20}});
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 123.45}, {"KDV_ORANI", 18}});
    b.topla();
    b.baslik->first();
    bekle(*b.baslik, "header",
          {{"TOPLAM", 623.45}, {"HESAPLANAN_KDV_KPB", 122.22}, {"TEVKIFAT_TUTARI_KPB", 85.55},
           {"TOPLAM_KDV", 36.67}, {"TOPLAM_GENEL", 660.12}});
    b.kdv->first();
    // 22.221 -> 22.22; withheld 22.22 x 0.7 = 15.554 -> 15.55.
    bekle(*b.kdv, "VAT 18", {{"KDV_TUTARI", 22.22}, {"TEVKIFAT_TUTARI", 15.55}, {"SON_KDV", 6.67}});
    b.kdv->next();
    bekle(*b.kdv, "VAT 20", {{"KDV_TUTARI", 100}, {"TEVKIFAT_TUTARI", 70}, {"SON_KDV", 30}});

    // Half withheld: 100 of VAT leaves 50 in the grand total.
    BelgeOrnek y = belge(btFatura);
    y.baslikYaz({{"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10}});
    y.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 500}, {"KDV_ORANI", 20}});
    y.topla();
    y.baslik->first();
    bekle(*y.baslik, "header", {{"TOPLAM_KDV", 50}, {"TOPLAM_GENEL", 550}});

    // No ratio (second part 0): nothing withheld.
    BelgeOrnek s = belge(btFatura);
    // A second part of 0 must not be used as a divisor; it counts as no withholding, and the full
    // 100 of VAT stays in.
    s.baslikYaz({{"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 0.0}});
    s.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 500}, {"KDV_ORANI", 20}});
    s.topla();
    s.baslik->first();
    bekle(*s.baslik, "header", {{"TOPLAM_KDV", 100}, {"TOPLAM_GENEL", 600}});
}

// Rounding difference and withholding meet here. The withheld part has to be added back before the
// result is compared with the 30 entered, or it would be taken for a rounding difference. The
// parts agree with the total: 25.41 + 2.28 + 0.02 = 27.71.
TEST_P(BelgeHesap, WithholdingWithVatInclusivePrices)
{
    BelgeOrnek b = belge(btFatura);
    b.baslikYaz({{"KDVDH", "1"}, {"TEVKIFAT_ORANI_1", 5}, {"TEVKIFAT_ORANI_2", 10}});
    for (int i = 0; i < 3; ++i)
        b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 10}, {"KDV_ORANI", 18}});
    b.topla();
    b.baslik->first();
    // VAT 4.57, withheld 2.285 -> 2.29; computed 25.41 + 2.28 = 27.69;
    // difference 30 - (27.69 + 2.29) = 0.02; grand total 30 - 2.29.
    bekle(*b.baslik, "header",
          {{"TOPLAM", 25.41}, {"HESAPLANAN_KDV_KPB", 4.57}, {"TEVKIFAT_TUTARI_KPB", 2.29}, {"TOPLAM_KDV", 2.28},
           {"YUVARLAMA", 0.02}, {"TOPLAM_GENEL", 27.71}});
}

// Negative and zero quantities are summed like others: 0 - 50 + 80 + 200 + 1000 = 1230, and the
// quantities give 3. At 18 % the base is -50 + 80 = 30.
TEST_P(BelgeHesap, ZeroNegativeAndZeroVatLines)
{
    BelgeOrnek b = belge(btFatura);
    b.satir({{"MIKTARI", 0.0}, {"KPB_FIYAT", 100}, {"KDV_ORANI", 18}});
    b.satir({{"MIKTARI", -1}, {"KPB_FIYAT", 50}, {"KDV_ORANI", 18}});
    b.satir({{"MIKTARI", 2}, {"KPB_FIYAT", 40}, {"KDV_ORANI", 18}});
    // Without VAT the 200 is part of TOPLAM but of no VAT base; the two rows below cover 1030 of
    // the 1230.
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 200}, {"KDV_ORANI", 0.0}});
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 1000}, {"KDV_ORANI", 0.5}});
    b.topla();
    b.baslik->first();
    bekle(*b.baslik, "header",
          {{"TOPLAM", 1230}, {"MIKTAR1_TOPLAM", 3}, {"TOPLAM_KDV", 10.4}, {"TOPLAM_GENEL", 1240.4},
           {"TOPLAM_ISKYUZDESI", 0}});
    // 0 % makes no row; 0.5 % has its own, first in order.
    b.kdv->first();
    bekle(*b.kdv, "VAT 0.5", {{"KDV_ORANI", 0.5}, {"KDV_MATRAHI", 1000}, {"KDV_TUTARI", 5}});
    b.kdv->next();
    bekle(*b.kdv, "VAT 18", {{"KDV_ORANI", 18}, {"KDV_MATRAHI", 30}, {"KDV_TUTARI", 5.4}});
    b.kdv->next();
    EXPECT_TRUE(b.kdv->eof());
}

// The discount of 0.03 on 0.3 would be 10 %. As a whole number the total rounds to 0, however, and
// then the percentage is set to 0.
TEST_P(BelgeHesap, DiscountPercentIsZeroWhenTheTotalRoundsToZero)
{
    BelgeOrnek b = belge(btSiparis);
    b.baslikYaz({{"ISK_KUL1", "1"}});
    b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 0.3}, {"ISK_ORAN_1", 10}});
    b.topla();
    b.baslik->first();
    bekle(*b.baslik, "header", {{"TOPLAM", 0.3}, {"TOPLAM_ISK_ST", 0.03}, {"TOPLAM_ISKYUZDESI", 0}});
}

// Invoice, dispatch note, offer and order have different columns but share the calculation. The
// same two lines must therefore give the same header figures in all four.
TEST_P(BelgeHesap, FourKindsAgreeOnTheSameDocument)
{
    for (TBelgeTuru tur : {btFatura, btIrsaliye, btTeklif, btSiparis}) {
        SCOPED_TRACE(static_cast<int>(tur));
        BelgeOrnek b = belge(tur);
        b.baslikYaz({{"CARI_ISK_KUL", "1"}, {"STOK_ISK_KUL", "1"}});
        // For an offer the second quantity is neither written nor checked.
        const bool miktar2 = tur != btTeklif;
        // The current-account discount comes first and the stock discount applies to the rest: 5 %
        // of 100 is 5, then 2 % of 95 is 1.9.
        b.satir({{"MIKTARI", 4}, {"KPB_FIYAT", 25}, {"KDV_ORANI", 18}, {"CARI_ISK_ORAN", 5},
                 {"STOK_ISK_ORAN", 2}, {"BLSTKODU", 3}});
        b.satir({{"MIKTARI", 1.5}, {"KPB_FIYAT", 10.01}, {"KDV_ORANI", 8}, {"CARI_ISK_ORAN", 5}});
        if (miktar2) {
            BelgeOrnek::git(*b.hareket, 0);
            b.hareket->edit();
            yaz(*b.hareket, {{"MIKTARI2", 8}});
            // There is no post before the move. The sum of 11 expected below needs the 8 of the
            // first line to be kept as well as the 3 of the second.
            b.hareket->next();
            b.hareket->edit();
            yaz(*b.hareket, {{"MIKTARI2", 3}});
            b.hareket->post();
        }
        b.topla();
        b.baslik->first();
        // Line 1: 100 - 5 - 1.9 = 93.1, VAT 16.758 -> 16.76. Line 2: 15.015 - 0.75075
        // = 14.26425, base 14.26, VAT 1.1408 -> 1.14. 15.015 rounds to 15.02.
        bekle(*b.baslik, "header",
              {{"TOPLAM", 115.02}, {"TPL_CR_ISK", 5.75075}, {"TPL_ST_ISK", 1.9}, {"TOPLAM_ISK_ST", 7.65075},
               {"TOPLAM_KDV", 17.9}, {"YUVARLAMA", 0}, {"TOPLAM_ARA", 115.02 - 7.65075},
               {"TOPLAM_GENEL", 125.27}, {"TOPLAM_ISKYUZDESI", 6.65}});  // 7.65 / 115.02 * 100
        if (miktar2)
            bekle(*b.baslik, "header", {{"MIKTAR1_TOPLAM", 5.5}, {"MIKTAR2_TOPLAM", 11}});
        EXPECT_NEAR(static_cast<double>(b.urunMatrah), 93.1, 1e-9);
        EXPECT_NEAR(static_cast<double>(b.iscMatrah), 14.26425, 1e-9);
    }
}

// Prices are entered in local money and converted at the selling rates: 320 / 32 = 10 USD and 700
// / 35 = 20 EUR. OTV is added before VAT is taken, so the VAT base is 704 + 735 = 1439 and not
// 1340.
TEST_P(BelgeHesap, CurrencyDocumentWithASecondCurrencyAndOtv)
{
    BelgeOrnek b = belge(btFatura);
    b.dovizKullan = true;
    b.kurEkle("USD", 30, 32);
    b.kurEkle("EUR", 34, 35);
    b.baslikYaz({{"DVZBRM", "USD"}, {"OTV_KULLAN", "1"}, {"PAZ_KULLAN", "1"}, {"PAZ_URUNORAN", 1}});
    b.satir({{"DVZBRM", "USD"}, {"MIKTARI", 2}, {"KPB_FIYAT", 320}, {"KDV_ORANI", 20}, {"OTV_ORAN", 10},
             {"BLSTKODU", 1}});
    // OTV percent 0: the amount entered by hand stays.
    b.satir({{"DVZBRM", "EUR"}, {"MIKTARI", 1}, {"KPB_FIYAT", 700}, {"KDV_ORANI", 20}, {"OTV_TUTARI", 35},
             {"BLSTKODU", 2}});
    b.topla();

    BelgeOrnek::git(*b.hareket, 0);
    // 10 % OTV on 640 is 64, and 20 % VAT on 704 brings the line to 844.80. The currency columns
    // repeat the same steps from the converted price: 20 + 2 = 22, then 26.40.
    bekle(*b.hareket, "USD line",
          {{"DVZ_FIYAT", 10}, {"KPB_ARATUTAR", 640}, {"OTV_TUTARI", 64}, {"OTVLI_TOP", 704}, {"KPB_TOPTUTAR", 704},
           {"KDVDH_TOPLAM", 844.8}, {"DVZ_KDVHR_FIYAT", 10}, {"DVZ_ARATUTAR", 20}, {"DVZ_OTV_TUTARI", 2},
           {"DVZ_OTVLI_TOP", 22}, {"DVZ_TOPTUTAR", 22}, {"DVZ_KDVDH_TOPLAM", 26.4}});
    BelgeOrnek::git(*b.hareket, 1);
    // The 35 of OTV entered by hand is converted like a price: 35 / 35 = 1 EUR. These columns stay
    // in the line's own currency; the factor to USD enters only in the header.
    bekle(*b.hareket, "EUR line",
          {{"DVZ_FIYAT", 20}, {"OTV_TUTARI", 35}, {"OTVLI_TOP", 735}, {"KPB_TOPTUTAR", 735}, {"KDVDH_TOPLAM", 882},
           {"DVZ_ARATUTAR", 20}, {"DVZ_OTV_TUTARI", 1}, {"DVZ_OTVLI_TOP", 21}, {"DVZ_TOPTUTAR", 21},
           {"DVZ_KDVDH_TOPLAM", 25.2}});

    b.baslik->first();
    // The premium of 1 % is taken from 1340, so OTV and VAT earn none. The currency totals keep
    // more than two decimals: 41.875 + 3.09375 + 8.99375 = 53.9625.
    bekle(*b.baslik, "header",
          {{"TOPLAM", 1340}, {"TOPLAM_OTV", 99}, {"HESAPLANAN_KDV_KPB", 287.8}, {"TOPLAM_KDV", 287.8},
           {"YUVARLAMA", 0}, {"TOPLAM_GENEL", 1726.8}, {"PAZ_URUNTUTAR", 13.4}, {"PAZ_ISCTUTAR", 0},
           // The EUR row counts with 35 / 32 = 1.09375.
           {"DVZ_TOPLAM", 41.875}, {"DVZ_TOPOTV", 3.09375}, {"HESAPLANAN_KDV_DVZ", 4.4 + 4.2 * 1.09375},
           {"TEVKIFAT_TUTARI_DVZ", 0}, {"DVZ_TOPKDV", 8.99375}, {"TOPLAM_ISK_ST_DVZ", 0}, {"DVZ_TOPISK", 0},
           {"DVZ_TOPARA", 41.875}, {"TOPLAM_DOVIZ", 53.9625}, {"YUVARLAMA_DVZ", 0}});
    b.kdv->first();
    bekle(*b.kdv, "VAT", {{"KDV_MATRAHI", 1439}, {"KDV_TUTARI", 287.8}});
    // Premium bases in the document currency: 20 + R(1.09375 x 20) = 41.88.
    EXPECT_NEAR(static_cast<double>(b.urunMatrah), 41.88, 1e-9);
    EXPECT_NEAR(static_cast<double>(b.iscMatrah), 0, 1e-9);

    // One row for each line currency, with amounts in that currency and PARITE as the factor to
    // the document's currency. The document's own currency has the factor 1.
    b.dvzTop->first();
    bekle(*b.dvzTop, "USD row", {{"PARITE", 1}, {"KDV_TUTARI", 4.4}, {"KDVLI_TOPLAM", 26.4}, {"TOPLAM", 20},
                                 {"ARA_TOPLAM", 20}, {"OTVTOP", 2}, {"ISK_TOPLAMI", 0}});
    EXPECT_EQ(b.dvzTop->asString("DOVIZ_BIRIMI"), "USD");
    b.dvzTop->next();
    bekle(*b.dvzTop, "EUR row", {{"PARITE", 1.09375}, {"KDV_TUTARI", 4.2}, {"KDVLI_TOPLAM", 25.2}, {"OTVTOP", 1}});
}

// A currency without a rate is treated in two ways. The price borrows the document's rate, 64 / 32
// = 2, but the currency row gets no factor.
TEST_P(BelgeHesap, LineCurrencyWithoutARateHasNoFactor)
{
    BelgeOrnek b = belge(btFatura);
    b.dovizKullan = true;
    b.kurEkle("USD", 30, 32);
    b.baslikYaz({{"DVZBRM", "USD"}, {"PAZ_KULLAN", "0"}, {"PAZ_URUNORAN", 1}});
    b.satir({{"DVZBRM", "USD"}, {"MIKTARI", 1}, {"KPB_FIYAT", 320}, {"BLSTKODU", 1}});
    // No GBP rate: the price converts at the document's rate, the factor stays empty.
    b.satir({{"DVZBRM", "GBP"}, {"MIKTARI", 1}, {"KPB_FIYAT", 64}, {"BLSTKODU", 2}});
    b.topla();
    BelgeOrnek::git(*b.hareket, 1);
    bekle(*b.hareket, "GBP line", {{"DVZ_FIYAT", 2}, {"DVZ_ARATUTAR", 2}});
    b.dvzTop->first();
    b.dvzTop->next();
    EXPECT_EQ(b.dvzTop->asString("DOVIZ_BIRIMI"), "GBP");
    // With a factor of 0 this row adds nothing to the header's currency total. DVZ_TOPLAM is
    // therefore 10 from the USD line alone, while the local TOPLAM counts both lines: 320 + 64 =
    // 384.
    bekle(*b.dvzTop, "GBP row", {{"PARITE", 0}, {"TOPLAM", 2}});
    b.baslik->first();
    // The local premium is written; without PAZ_KULLAN the currency run leaves both bases at 0.
    bekle(*b.baslik, "header", {{"TOPLAM", 384}, {"PAZ_URUNTUTAR", 3.84}, {"DVZ_TOPLAM", 10}, {"TOPLAM_DOVIZ", 10}});
    EXPECT_EQ(static_cast<double>(b.urunMatrah), 0);
    EXPECT_EQ(static_cast<double>(b.iscMatrah), 0);
}

// Here the foreign price leads and the local columns follow from it at the buying rate: 12.5 x 34
// = 425, and the special discount 2 x 34 = 68. Each money has its own discount chain, and the two
// run side by side.
TEST_P(BelgeHesap, ForeignMasterWithDiscountsAndFooterDiscounts)
{
    BelgeOrnek b = belge(btFatura);
    b.dovizKullan = true;
    b.dovizeCevir = false;
    b.dovizHesaba = true;
    // The footer has its own direction flags, separate from those of the lines.
    b.altDovizeCevir = false;
    b.altDovizHesaba = true;
    b.ayar.DVZ_ISLEM4 = true;  // to local for a currency account: buying rate
    b.kurEkle("EUR", 34, 35);
    b.baslikYaz({{"DVZBRM", "EUR"}, {"ISK_KUL1", "1"}, {"ISKONTO_OZELKUL", "1"}, {"ISK_KUL", "1"},
                 {"ISK_ORANI", 10}, {"TOPLAM_ISK_OZ_DVZ", 1}});
    b.satir({{"DVZBRM", "EUR"}, {"MIKTARI", 3}, {"DVZ_FIYAT", 12.5}, {"KDV_ORANI", 20}, {"ISK_ORAN_1", 10},
             {"DVZ_ISKONTO_OZEL", 2}, {"BLSTKODU", 1}});
    b.topla();

    b.hareket->first();
    // Local: 1275 - 127.5 - 68 = 1079.5. Currency: 37.5 - 3.75 - 2 = 31.75, and with 20 % VAT
    // 38.1. Divided by 34 the local net gives the same 31.75, as both chains use one rate.
    bekle(*b.hareket, "line",
          {{"KPB_FIYAT", 425}, {"KPB_ARATUTAR", 1275}, {"ISKONTO_OZEL", 68}, {"ISK_TUTAR1", 127.5},
           {"ISK_ARATUTAR", 1079.5}, {"KPB_TOPTUTAR", 1079.5}, {"DVZ_ARATUTAR", 37.5}, {"DVZ_ISK_TUTAR1", 3.75},
           {"DVZ_ISK_ARATUTAR", 31.75}, {"DVZ_TOPTUTAR", 31.75}, {"DVZ_KDVDH_TOPLAM", 38.1},
           {"ISK_SNTT_ISK1", 1147.5}, {"ISK_SNTT_ST", 1079.5}, {"KPB_IND_TUTAR", 1079.5},
           {"KPB_IND_FIYAT", 1079.5 / 3}, {"DVZ_ISK_SNTT_ISK1", 33.75}, {"DVZ_ISK_SNTT_ST", 31.75},
           {"DVZ_IND_TUTAR", 31.75}, {"DVZ_IND_FIYAT", 31.75 / 3}});
    b.baslik->first();
    // Local: Y = 1275 - 195.5 + 215.9 = 1295.4; 10 % of it is 129.54; the
    // amount discount 1 EUR converts at the document's selling rate: 35.
    bekle(*b.baslik, "header",
          {{"TOPLAM", 1275}, {"TPL_ISK1", 127.5}, {"ISKONTO_OZEL", 68}, {"TOPLAM_ISK_ST", 195.5},
           {"TOPLAM_KDV", 215.9}, {"TOPLAM_ISK_YZ", 129.54}, {"TOPLAM_ISK_OZ", 35}, {"TOPLAM_IS_ALT", 164.54},
           {"TOPLAM_ISKONTO", 360.04}, {"TOPLAM_ARA", 914.96}, {"TOPLAM_GENEL", 1130.86},
           {"TOPLAM_ISKYUZDESI", 15.33}, {"YUVARLAMA", 0},
           {"TPL_ISK1_DVZ", 3.75}, {"ISKONTO_OZEL_DVZ", 2}, {"DVZ_TOPLAM", 37.5}, {"TOPLAM_ISK_ST_DVZ", 5.75},
           {"HESAPLANAN_KDV_DVZ", 6.35}, {"DVZ_TOPKDV", 6.35}, {"TOPLAM_ISK_YZ_DVZ", 3.81},
           {"TOPLAM_ISK_OZ_DVZ", 1}, {"TOPLAM_IS_ALT_DVZ", 4.81}, {"DVZ_TOPISK", 10.56}, {"DVZ_TOPARA", 26.94},
           {"TOPLAM_DOVIZ", 33.29}, {"YUVARLAMA_DVZ", 0}});
}

// Each money gets its own rounding difference, and the two may have opposite signs. The price of
// 10 USD becomes 320 in local money, so 960 is the amount to be met there and 30 in currency.
TEST_P(BelgeHesap, CurrencyRoundingDifference)
{
    BelgeOrnek b = belge(btFatura);
    b.dovizKullan = true;
    b.dovizeCevir = false;
    b.kurEkle("USD", 30, 32);
    b.baslikYaz({{"DVZBRM", "USD"}, {"KDVDH", "1"}});
    for (int i = 0; i < 3; ++i)
        b.satir({{"DVZBRM", "USD"}, {"MIKTARI", 1}, {"DVZ_FIYAT", 10}, {"KDV_ORANI", 18}});
    b.topla();
    b.baslik->first();
    // Local: 3 x 271.19 = 813.57, VAT 146.44, 960.01 against 960 entered.
    // Currency: 3 x 8.47 = 25.41, VAT R(4.5738) = 4.57, 29.98 against 30.
    bekle(*b.baslik, "header",
          {{"TOPLAM", 813.57}, {"TOPLAM_KDV", 146.44}, {"YUVARLAMA", -0.01}, {"TOPLAM_GENEL", 960},
           {"DVZ_TOPLAM", 25.41}, {"HESAPLANAN_KDV_DVZ", 4.57}, {"DVZ_TOPKDV", 4.57}, {"DVZ_TOPARA", 25.41},
           {"YUVARLAMA_DVZ", 0.02}, {"TOPLAM_DOVIZ", 30}});
}

// Checks what the walk leaves behind it: the current line, its edit state and the controls, first
// after a normal run and then after an error.
TEST_P(BelgeHesap, WalkRestoresLineAndControls)
{
    BelgeOrnek b = belge(btIrsaliye);
    for (int i = 0; i < 3; ++i)
        b.satir({{"MIKTARI", 1}, {"KPB_FIYAT", 10.0 + i}, {"KDV_ORANI", 18}});
    BelgeOrnek::git(*b.hareket, 1);
    const quint64 yer = b.hareket->bookmark();
    int cagri = 0;
    // The per-line work is passed in as a function, which lets the test count the calls and,
    // further down, make one fail.
    BelgeHareketTopla(b.ayar, *b.baslik, *b.hareket, *b.kur, *b.kdv, *b.dvzTop, b.urunMatrah, b.iscMatrah,
                      b.dolasiliyor, b.pazarlama, false, btIrsaliye, [&] {
                          ++cagri;
                          b.hrkIslemleri();
                      },
                      true, false);
    EXPECT_EQ(cagri, 3);
    // The bookmark was taken on the second line; the walk itself ends on the third.
    EXPECT_EQ(b.hareket->bookmark(), yer);
    // The per-line calculation opens each line for editing, so the walk has to close the edits
    // again.
    EXPECT_FALSE(b.hareket->editing());
    b.baslik->first();
    // Lines of 10, 11 and 12 give 33, and their VAT at 18 % is 5.94.
    bekle(*b.baslik, "header", {{"TOPLAM", 33}, {"TOPLAM_KDV", 5.94}, {"TOPLAM_GENEL", 38.94}});

    // An error of the per-line operation escapes; the controls are enabled again.
    EXPECT_THROW(BelgeHareketTopla(b.ayar, *b.baslik, *b.hareket, *b.kur, *b.kdv, *b.dvzTop, b.urunMatrah,
                                   b.iscMatrah, b.dolasiliyor, b.pazarlama, false, btIrsaliye,
                                   [] { throw std::runtime_error("line failed"); }, true, false),
                 std::runtime_error);
    // After a normal run this flag is false. A caller that catches the error has to know that it
    // is still set.
    EXPECT_TRUE(b.dolasiliyor);  // the caller's flag stays as it was when the error came
    EXPECT_FALSE(TabloArka::kontrollerKapali(*b.hareket));
}

// The same mixed document on the plain tables and on memory tables whose
// discount columns come from the calculated-fields event: every column agrees,
// and the grand total is the rounded sum of its parts.
TEST(BelgeHesapTablolar, MixedDocumentAgreesOnEveryTable)
{
    // The names come from the definition of the invoice header, so the loop over sayilar also
    // covers number columns that the other tests don't name.
    QStringList sayilar, metinler;
    BelgeOrnek::baslikKolonlari(btFatura, sayilar, metinler);
    for (bool doviz : {false, true}) {
        SCOPED_TRACE(doviz ? "currencies" : "local");
        BelgeOrnek a{TabloArka(TabloTuru::Bellek), btFatura};
        BelgeOrnek m{TabloArka(TabloTuru::MemoryData), btFatura};
        // Both documents are filled by the same call with 60 lines, so a difference can only come
        // from the tables.
        a.karisikFatura(60, doviz);
        m.karisikFatura(60, doviz);
        a.topla();
        m.topla();
        a.baslik->first();
        m.baslik->first();
        // Compared exactly and not within a tolerance: the same steps in the same order must give
        // the same bits on both tables.
        for (const QString& k : sayilar)
            EXPECT_EQ(a.baslik->asFloat(k), m.baslik->asFloat(k)) << k.toStdString();
        EXPECT_EQ(static_cast<double>(a.urunMatrah), static_cast<double>(m.urunMatrah));
        EXPECT_EQ(static_cast<double>(a.iscMatrah), static_cast<double>(m.iscMatrah));
        for (const char* k : {"KPB_IND_TUTAR", "DVZ_IND_TUTAR", "DVZ_TOPTUTAR", "ISK_SNTT_ST", "DVZ_OTV_TUTARI"}) {
            // Lines count from 0, so 59 is the last of the 60. Both tables have to stand on it,
            // because the columns are read from the current row.
            BelgeOrnek::git(*a.hareket, 59);
            BelgeOrnek::git(*m.hareket, 59);
            EXPECT_EQ(a.hareket->asFloat(k), m.hareket->asFloat(k)) << k;
        }
        const double genel = a.baslik->asFloat("TOPLAM_GENEL");
        // Without this, two empty documents would agree as well and the test would prove nothing.
        EXPECT_GT(genel, 0);
        // The parts are added in long double and rounded once, to two decimals, as for the grand
        // total itself.
        EXPECT_DOUBLE_EQ(genel, static_cast<double>(SayiYuvarla(static_cast<long double>(a.baslik->asFloat("TOPLAM_ARA")) +
                                                                     a.baslik->asFloat("TOPLAM_OTV") +
                                                                     a.baslik->asFloat("TOPLAM_KDV"),
                                                                 2)));
    }
}

// Without this the TEST_P cases above would not run. A kind added to tabloTurleri() gets the whole
// set by itself. Its name becomes part of the test name, so it has to be unique and made of plain
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tablolar, BelgeHesap, ::testing::ValuesIn(tabloTurleri()),
                         [](const auto& info) { return tabloTuruAdi(info.param); });

} // namespace
