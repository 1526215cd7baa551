// What an invoice posts into stock and current accounts, its payments and
// the due dates of card and slip payments.
#include "tests/documents/invoice/FaturaFixture.h"

using namespace faturafx;

namespace {

// Each test starts with one account, one stock card and one cash box in place, so c and s can be
// handed straight to yeni and satir as keys. Movements are judged by reading the tables back after
// kaydet, not by looking at the open datasets.
class FaturaHareket : public FaturaTest {
protected:
    void SetUp() override {
        FaturaTest::SetUp();
        c = hesap("C1", "Alıcı");
        s = stokKarti("S1", "Vida");
        kasaEkle(QStringLiteral("Merkez"));
    }
    // Column and condition are spliced into the SQL text, so callers pass complete fragments with
    // their own quotes. The default condition matches every row and is meaningful only while
    // CARIHR holds a single movement; with more rows the caller has to name the one it wants.
    QVariant hr(const QString& kolon, const QString& kosul = QStringLiteral("1=1")) {
        return kaliciDeger(QStringLiteral("SELECT %1 FROM CARIHR WHERE %2").arg(kolon, kosul));
    }
    QVariant st(const QString& kolon) { return kaliciDeger(QStringLiteral("SELECT %1 FROM STOKHR").arg(kolon)); }
    double c = 0, s = 0;
};

} // namespace

TEST_F(FaturaHareket, ASaleDebitsTheAccountAndACashPaymentCreditsItBack) {
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("F1"));
    // One piece at 100 with 18 % VAT makes 118, the amount expected first on the sale's movement
    // and later on the payment's.
    satir(s, 1, 100, 18);
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(hr("IS_TURU").toString(), QStringLiteral("Fatura"));
    EXPECT_EQ(hr("TUTAR_TURU").toString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(hr("TUTAR").toDouble(), 118.0);
    EXPECT_EQ(hr("FATCARI").toString(), QStringLiteral("1"));
    EXPECT_EQ(hr("EVRAKNO").toString(), QStringLiteral("F1"));
    EXPECT_EQ(hr("GRUBU").toString(), QStringLiteral("G1"));

    // The invoice saved above is reopened and closed in cash. The second save has to end with two
    // account movements, the sale and its payment, and not with a second copy of the sale.
    h().edit();
    f(h(), "KAP_FATURA").setValue(QStringLiteral("1"));
    f(h(), "KAP_FATTUR").setValue(QStringLiteral("Nakit"));
    f(h(), "KASA_ADI").setValue(QStringLiteral("Merkez"));
    ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
    EXPECT_EQ(kalici("CARIHR"), 2);
    // From here on two rows share the account, so each read names the payment by its IS_TURU.
    const QString odeme = QStringLiteral("IS_TURU='Nakit'");
    EXPECT_EQ(hr("TUTAR_TURU", odeme).toString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(hr("TUTAR", odeme).toDouble(), 118.0);
    EXPECT_EQ(hr("KASA_ADI", odeme).toString(), QStringLiteral("Merkez"));
    EXPECT_EQ(kalici("KASAHR"), 1);
    // The header keeps the key of the payment's movement in BLCHKODU2, so the payment can be found
    // from the invoice.
    EXPECT_EQ(kalici("FATURA", "BLCHKODU2 IN (SELECT BLCHKODU FROM CARIHR WHERE IS_TURU='Nakit')"), 1);
}

// One invoice is saved for each kind and the sides of its movements are compared with the table.
// In every row the stock side is the opposite of the account side. The premium cannot be derived
// that way: it opposes the account for kinds 0 to 3 but equals it for 4 and 5.
TEST_F(FaturaHareket, SidesOfTheAccountPremiumAndStockByKind) {
    const double personel = hesap("P1", "Satışçı");
    const struct {
        int durum;
        // Expected values in order: TUTAR_TURU of the customer's movement, TUTAR_TURU of the
        // premium's movement, IS_TURU of the stock movement and its IADE flag, which is "1" for
        // kinds 1 and 5 alone.
        const char* cari, *prim, *stok, *iade;
    } turler[] = {{0, "1", "0", "0", "0"}, {1, "0", "1", "1", "1"}, {2, "1", "0", "0", "0"},
                  {3, "0", "1", "1", "0"}, {4, "0", "0", "1", "0"}, {5, "1", "1", "0", "1"}};
    for (const auto& t : turler) {
        SCOPED_TRACE(t.durum);
        yeni(t.durum, c);
        f(h(), "FATURA_NO").setValue(QStringLiteral("T%1").arg(t.durum));
        f(h(), "PAZ_KULLAN").setValue(QStringLiteral("1"));
        f(h(), "PAZ_PERSONELK").setValue(personel);
        satir(s, 1, 100);
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        f(h(), "PAZ_URUNTUTAR");
        // The key is a floating-point field; format 'f' without decimals keeps a large one from
        // turning into exponent form inside the SQL text.
        const QString k = QString::number(f(h(), "BLFTKODU").asFloat(), 'f', 0);
        // The customer's and the premium's movements carry the same document number, so the
        // account key is added below to tell them apart.
        const QString no = QStringLiteral("EVRAKNO='T%1'").arg(t.durum);
        EXPECT_EQ(hr("TUTAR_TURU", no + QStringLiteral(" AND BLCRKODU=%1").arg(c)).toString(), QLatin1String(t.cari));
        EXPECT_EQ(hr("TUTAR_TURU", no + QStringLiteral(" AND BLCRKODU=%1").arg(personel)).toString(),
                  QLatin1String(t.prim));
        // Nothing stands between the two dashes, which is why two blanks meet there; the expected
        // text has to keep them.
        EXPECT_EQ(hr("ACIKLAMA", no + QStringLiteral(" AND BLCRKODU=%1").arg(personel)).toString(),
                  U("Alıcı -  - T%1 nolu fatura primi").arg(t.durum));
        EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT IS_TURU FROM STOKHR WHERE EVRAK_NO='T%1'").arg(t.durum)).toString(),
                  QLatin1String(t.stok));
        EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT IADE FROM STOKHR WHERE EVRAK_NO='T%1'").arg(t.durum)).toString(),
                  QLatin1String(t.iade));
        EXPECT_EQ(kalici("FATURA", "BLFTKODU=" + k + " AND BLCHKODU3 > 0"), 1);
    }
}

// All four cases store the same two discounts on the line, so the header switch alone decides
// which one counts. For two pieces at 100 the 10 % stock discount gives 90 and 180. The special
// discount is an amount off the whole line: 200 - 10 = 190, or 95 each. With VAT included, 100 /
// 1.2 is about 83.33.
TEST_F(FaturaHareket, StockTakesTheNetPriceOfDiscountedAndVatInclusiveLines) {
    const struct {
        const char* ad;
        const char* kolon;  // header switch turned on
        double fiyat, tutar;
    } durumlar[] = {
        {"plain", nullptr, 100, 200},
        {"stock discount 10 %", "STOK_ISK_KUL", 90, 180},
        {"VAT inclusive", "KDVDH", 100.0 / 1.2, 200.0 / 1.2},
        {"special discount only", "ISKONTO_OZELKUL", 95, 190},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yeni(0, c);
        f(h(), "FATURA_NO").setValue(QStringLiteral("D%1").arg(++n));
        if (d.kolon) f(h(), d.kolon).setValue(QStringLiteral("1"));
        satir(s, 2, 100);
        // The line satir has just added is still the current one and is reopened for its
        // discounts.
        fatura->FaturaHr_T.edit();
        f(fatura->FaturaHr_T, "STOK_ISK_ORAN").setValue(10.0);
        f(fatura->FaturaHr_T, "ISKONTO_OZEL").setValue(10.0);
        fatura->FaturaHr_T.post();
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        const QString k = QStringLiteral(" FROM STOKHR WHERE EVRAK_NO='D%1'").arg(n);
        // The tolerance accepts a price rounded to two decimals as well as an unrounded one: 83.33
        // differs from 100 / 1.2 by about 0.0033.
        EXPECT_NEAR(kaliciDeger("SELECT KPB_FIYAT" + k).toDouble(), d.fiyat, 0.006);
        EXPECT_NEAR(kaliciDeger("SELECT KPB_TUTAR" + k).toDouble(), d.tutar, 0.006);
        // without the invoice's currency the movement keeps none
        EXPECT_TRUE(kaliciDeger("SELECT DVZBRM" + k).isNull());
        EXPECT_EQ(kaliciDeger("SELECT DVZKUL" + k).toString(), QStringLiteral("0"));
        EXPECT_EQ(kaliciDeger("SELECT KPBDVZ" + k).toString(), QStringLiteral("1"));
        EXPECT_EQ(kaliciDeger("SELECT FATURA_STOK" + k).toString(), QStringLiteral("1"));
    }
}

// A slip falls due POS_VADE1 days after the invoice: 1 March + 30 days = 31 March. A card payment
// looks for the next cut-off day and then for the next payment day: 10 May goes to 15 May and on
// to 5 June. An invoice dated on the cut-off day still belongs to that cut-off, so 15 May also
// gives 5 June.
TEST_F(FaturaHareket, CardAndSlipPaymentsGetTheirDueDates) {
    calistir(QStringLiteral("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, POS_KULLAN, POS_DURUMU, POS_VADE1, "
                            "K_KARTI_KULLAN, KK_TARIH1, KK_TARIH2, RESMITATIL_KUL) "
                            "VALUES (1, 'Banka', 'TL', '1', '1', 30, '1', 15, 5, '0')"));
    calistir(QStringLiteral("INSERT INTO RESMI_TATILLER (BLKODU, BSL_TARIHI, BTS_TARIHI, ACIKLAMA) "
                            "VALUES (1, '2026-07-19', '2026-07-21', 'Bayram')"));
    const struct {
        const char* tur;
        QDate tarih;
        // Cut-off day and payment day of the card. When either is no possible day of a month, as 0
        // or 40, the due date stays the invoice date.
        int kesim, son;
        // The holiday row is present in all cases but moves a date only when this is "1": 20 June
        // + 30 days = 20 July, pushed past the 21st to 22 July.
        const char* tatil;
        QDate vade;
    } durumlar[] = {
        {"Slip", {2026, 3, 1}, 15, 5, "0", {2026, 3, 31}},
        {"Kredi Kartı", {2026, 5, 10}, 15, 5, "0", {2026, 6, 5}},
        {"Kredi Kartı", {2026, 5, 15}, 15, 5, "0", {2026, 6, 5}},
        {"Kredi Kartı", {2026, 5, 10}, 0, 5, "0", {2026, 5, 10}},  // a day of 0 is not searched
        {"Kredi Kartı", {2026, 5, 10}, 15, 40, "0", {2026, 5, 10}},
        {"Slip", {2026, 6, 20}, 15, 5, "1", {2026, 7, 22}},        // 20 July lies in the holiday
    };
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::fromUtf8(d.tur).toStdString() + " " + d.tarih.toString().toStdString());
        calistir(QStringLiteral("UPDATE BANKA SET KK_TARIH1=?, KK_TARIH2=?, RESMITATIL_KUL=?"),
                 {d.kesim, d.son, QString::fromLatin1(d.tatil)});
        yeni(0, c);
        f(h(), "FATURA_NO").setValue(QStringLiteral("V%1").arg(++n));
        f(h(), "TARIHI").setValue(d.tarih);
        f(h(), "KAP_FATURA").setValue(QStringLiteral("1"));
        f(h(), "KAP_FATTUR").setValue(U(d.tur));
        f(h(), "BANKA_ADI").setValue(QStringLiteral("Banka"));
        satir(s, 1, 100);
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(f(h(), "VADE").asDate(), d.vade);
    }
    // a bank of another money refuses the save; a name of no bank changes nothing
    calistir(QStringLiteral("UPDATE BANKA SET HESAP_TURU='USD'"));
    yeni(0, c);
    f(h(), "FATURA_NO").setValue(QStringLiteral("V-usd"));
    f(h(), "KAP_FATURA").setValue(QStringLiteral("1"));
    f(h(), "KAP_FATTUR").setValue(QStringLiteral("Slip"));
    f(h(), "BANKA_ADI").setValue(QStringLiteral("Banka"));
    satir(s, 1, 100);
    // Earlier messages are dropped so that the first entry is the reason for this refusal.
    mesajlar.clear();
    EXPECT_FALSE(kaydet());
    EXPECT_TRUE(mesajlar.value(0).startsWith(U("Banka Hesap türü ile kullandığınız para birimi uyuşmuyor!")));
    EXPECT_EQ(kalici("FATURA", "FATURA_NO='V-usd'"), 0);
    // The refused invoice is still open, so it is corrected and saved again instead of being
    // started anew. The due date typed here must survive that save.
    f(h(), "BANKA_ADI").setValue(QStringLiteral("Yok"));
    f(h(), "VADE").setValue(QDate(2027, 1, 1));
    f(h(), "KAP_FATTUR").setValue(QStringLiteral("Nakit"));
    f(h(), "KASA_ADI").setValue(QStringLiteral("Merkez"));
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(f(h(), "VADE").asDate(), QDate(2027, 1, 1));
}

// A cheque or note is recorded once under the invoice's number, and the header links to it through
// BLCSKODU. Kind 0 puts the number in GL_EVRAKNO, kind 4 in GD_EVRAKNO.
TEST_F(FaturaHareket, ChequesAndNotesOfAClosedInvoice) {
    const struct {
        int durum;
        const char* tur;
        const char* sahip;
        int kayit;
        const char* kolon;
    } durumlar[] = {
        {0, "Senet", "Müşteri Senedi", 1, "GL_EVRAKNO"},
        {0, "Çek", "Müşteri Çeki", 1, "GL_EVRAKNO"},
        {4, "Çek", "Müşteri Çeki", 0, nullptr},  // an endorsement, made by the form's command
        {4, "Senet", "Kendi Senedim", 1, "GD_EVRAKNO"},
    };
    int n = 0;
    for (const auto& d : durumlar) {
        // The trace is taken before n is raised, so trace 2 belongs to invoice C3.
        SCOPED_TRACE(n);
        // Emptied for each case, so the counts below concern this invoice alone, and the headers
        // of earlier cases no longer match any record.
        calistir(QStringLiteral("DELETE FROM CEKSENET"));
        yeni(d.durum, c);
        f(h(), "FATURA_NO").setValue(QStringLiteral("C%1").arg(++n));
        f(h(), "KAP_FATURA").setValue(QStringLiteral("1"));
        f(h(), "KAP_FATTUR").setValue(U(d.tur));
        f(h(), "CSIS_TURU").setValue(U(d.sahip));
        satir(s, 1, 100);
        ASSERT_TRUE(kaydet()) << mesajlar.join('\n').toStdString();
        EXPECT_EQ(kalici("CEKSENET"), d.kayit);
        if (d.kolon) {
            EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT %1 FROM CEKSENET").arg(QLatin1String(d.kolon))).toString(),
                      QStringLiteral("C%1").arg(n));
            EXPECT_EQ(kalici("FATURA", "BLCSKODU IN (SELECT BLCSKODU FROM CEKSENET)"), 1);
            // a later save edits the record, it does not add one
            h().edit();
            ASSERT_TRUE(kaydet());
            EXPECT_EQ(kalici("CEKSENET"), 1);
        }
    }
}

// FHrkIslemleri is told which column was edited and works out the others from it. The invoice is
// never saved; the checks read the open datasets.
TEST_F(FaturaHareket, QuantityFollowsTheEditedColumn) {
    ayar("MIKTAR_HAS", 0);
    ayar("BIRIM2_HAS", 3);
    ayar("SF_PETROLSIS", QStringLiteral("1"));
    yeni(0, c);
    satir(s, 1, 4);
    db::DataSet& l = fatura->FaturaHr_T;
    l.edit();
    f(l, "BIRIM_CARPAN").setValue(12.0);
    f(l, "MIKTARI2").setValue(2.5);
    l.post();
    // The second quantity is the edited one, so the first follows: 2.5 × 12 = 30, and 2.5 itself
    // stays as typed.
    fatura->FHrkIslemleri(QStringLiteral("MIKTARI2"));
    EXPECT_DOUBLE_EQ(f(l, "MIKTARI").asFloat(), 30);
    EXPECT_DOUBLE_EQ(f(l, "MIKTARI2").asFloat(), 2.5);
    // an amount-driven sale: quantity from the amount, left alone at a price of 0
    f(l, "KPB_ARATUTAR").setValue(20.0);
    // 20 at a price of 4 gives 5 pieces, replacing the 30 from before.
    fatura->FHrkIslemleri(QStringLiteral("KPB_ARATUTAR"));
    EXPECT_DOUBLE_EQ(f(l, "MIKTARI").asFloat(), 5);
    f(l, "KPB_FIYAT").setValue(0.0);
    f(l, "KPB_ARATUTAR").setValue(20.0);
    // With a price of 0 there is nothing to divide by, so the 5 pieces remain.
    fatura->FHrkIslemleri(QStringLiteral("KPB_ARATUTAR"));
    EXPECT_DOUBLE_EQ(f(l, "MIKTARI").asFloat(), 5);
    l.post();
    // with KPBDVZ_CR "1" the local amount paid at once follows; on an invoice
    // without currency the conversion then clears the currency amount
    f(h(), "KAPFAT_TUT_D").setValue(7.0);
    fatura->FaturaHareketTopla();
    EXPECT_DOUBLE_EQ(f(h(), "KAPFAT_TUT_D").asFloat(), 0.0);
    EXPECT_DOUBLE_EQ(f(h(), "KAPFAT_TUT_K").asFloat(), f(h(), "TOPLAM_GENEL").asFloat());
    h().cancel();
}
