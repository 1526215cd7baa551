// The report values of an invoice through D_Genel.SirketRaporAktar: the
// balance before the invoice leaves out exactly its own movements (a missing
// second movement excludes nothing), and a receipt printed after a currency
// invoice keeps none of the invoice's values.
#include "accounts/CariRaporDeger.h"
#include "documents/invoice/FaturaRaporDeger.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/documents/invoice/FaturaFixture.h"

namespace {

using faturafx::FaturaTest;

// Fills the report values from account movements written straight into CARIHR and reads them back
// as formatted text. The open form flags tell SirketRaporAktar what is being printed,
// FaturaFormuAktif for an invoice and CariHrFormAcik for a receipt. Movements, header keys and
// flags have to be set before a call, and a changed key shows after the next call. The value
// providers are registered in SetUp and removed in TearDown.
class FaturaRaporDeger : public FaturaTest {
protected:
    void SetUp() override {
        FaturaTest::SetUp();
        // The expected texts depend on these globals: two decimals and the ,0.00 format turn 1100
        // into 1.100,00.
        KpbHassasiyeti = DvzHassasiyeti = 2;
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00");
        FaturaRaporDegerleriniKaydet();
        cari::CariRaporDegerleriniKaydet();
    }
    void TearDown() override {
        // The registrations are removed while the fixture's data still exists, before the base
        // class tears down.
        rapordeger::Sil(QStringLiteral("Fatura"));
        rapordeger::Sil(QStringLiteral("Makbuz"));
        FaturaTest::TearDown();
    }
    void hareket(double kod, double cari, bool borc, double tutar, const std::map<QString, QVariant>& diger = {}) {
        // The amount goes to one side: a debit fills KPB_BTUT and leaves KPB_ATUT at 0, a credit
        // does the reverse. Columns and values pair up by position, so both lists must change
        // together.
        satirYaz(QStringLiteral("CARIHR"),
                 {"BLCHKODU", "BLCRKODU", "TUTAR_TURU", "TUTAR", "IS_TURU", "TARIHI", "KPB_BTUT", "KPB_ATUT", "TAKSIT"},
                 {kod, cari, borc ? "1" : "0", tutar, "Fatura", QDate(2026, 1, 1), borc ? tutar : 0.0,
                  borc ? 0.0 : tutar, "0"},
                 diger);
    }
    QString rx(const char* alan) { return g->RxOzelDeger.fieldByName(QLatin1String(alan)).asString(); }
};

TEST_F(FaturaRaporDeger, ThePreviousBalanceLeavesOutTheInvoicesOwnMovementsOnly) {
    const double a = hesap("A", "Alıcı");
    hareket(9001, a, true, 1000);
    hareket(9002, a, false, 200);
    hareket(9003, a, true, 300);  // the invoice's one movement
    yeni(2, a);
    // The whole balance is 1000 - 200 + 300 = 1100, and without 9003 it is 800. The second key is
    // still null; in SQL a comparison with null is true for no row, so it needs care not to empty
    // the sum.
    f(h(), "BLCHKODU1").setValue(9003);
    FaturaFormuAktif = true;
    g->SirketRaporAktar();
    EXPECT_EQ(rx("KPB_BAKIYE2"), QString::fromUtf8("1.100,00 TL Borç"));
    EXPECT_EQ(rx("KPB_ONCEKIBAKIYE"), QString::fromUtf8("800,00 TL Borç")) << "a null second key excludes nothing";
    EXPECT_TRUE(rx("KPB_BAKIYE").endsWith(QString::fromUtf8("itibarı ile bakiyeniz 1.100,00 TL Borç")));
    // Both keys now count as the invoice's own: 1100 - 300 + 200 = 1000.
    f(h(), "BLCHKODU2").setValue(9002);
    g->SirketRaporAktar();
    EXPECT_EQ(rx("KPB_ONCEKIBAKIYE"), QString::fromUtf8("1.000,00 TL Borç"));
}

TEST_F(FaturaRaporDeger, AReceiptAfterACurrencyInvoiceKeepsNoneOfTheInvoicesValues) {
    ayar("DVZKUL", QStringLiteral("1"));
    const double a = hesap("A", "Dövizli", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    hareket(9101, a, true, 3200, {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "USD"}, {"DVZ_BTUT", 100.0}});
    yeni(2, a);
    f(h(), "DVZKUL").setValue(QStringLiteral("1"));
    f(h(), "DVZBRM").setValue(QStringLiteral("USD"));
    f(h(), "DVZ_HSISLE_CR").setValue(QStringLiteral("0"));
    FaturaFormuAktif = true;
    g->SirketRaporAktar();
    // These values have to be filled here, or finding them empty after the receipt would prove
    // nothing.
    EXPECT_EQ(rx("DVZ_ONCEKIBAKIYE"), QString::fromUtf8("100,00 Borç"));
    EXPECT_EQ(rx("DVZ_BAKIYE2"), QString::fromUtf8("100,00 USD Borç"));
    // then a receipt of another account, in local money
    FaturaFormuAktif = false;
    h().cancel();
    const double b = hesap("B", "Yerel");
    hareket(9201, b, false, 50);
    TZtAdQuery& kart = cari->Cari_Ds;
    kart.close();
    kart.setSql(QStringLiteral("SELECT * FROM CARI WHERE CARIKODU='B'"));
    kart.open();
    // The credit of 50 is the receipt's own movement, so the balance before it is 0. The movement
    // dataset must stand on it before the values are filled.
    ASSERT_TRUE(cari->CariHr_Ds.locate(QStringLiteral("BLCHKODU"), 9201));
    CariHrFormAcik = true;
    g->SirketRaporAktar();
    EXPECT_EQ(rx("MAKBUZTURU"), "Tahsilat Makbuzu");
    EXPECT_EQ(rx("KPB_ONCEKIBAKIYE"), QString::fromUtf8("0,00 TL Sıfır"));
    for (const char* n : {"DVZ_ONCEKIBAKIYE", "DVZ_BAKIYE2", "MAKBUZYZDVZ"}) EXPECT_EQ(rx(n), "") << n;
    EXPECT_EQ(rx("DVZ_BAKIYE"), "0");
}

} // namespace
