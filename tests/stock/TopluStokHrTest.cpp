// The rows of the bulk stock movement entry: defaults and numbers, the
// conversions, the posting run with its refusals and failures.
#include "tests/stock/StokFixture.h"

#include "platform/Clock.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "stock/TopluStokHr.h"

using namespace stokfx;

namespace {

// Every test starts with two cards, Kalem and Silgi, whose purchase and sale prices differ, so the
// price in a row tells which of them was taken.
class TopluStokHrTest : public StokTest {
protected:
    void SetUp() override {
        StokTest::SetUp();
        // A distinct user name, so the recorded user on stored movements can be traced to this
        // setting.
        AktifKullanici = QStringLiteral("Yetkili");
        kalem = kart("K1", "Kalem", {{"FIYAT_ALIS", 4.0}, {"FIYAT_SATIS1", 6.0}});
        silgi = kart("S1", "Silgi", {{"FIYAT_ALIS", 1.0}, {"FIYAT_SATIS1", 2.0}});
    }
    // A row of the stock, posted; the values are (column, value) pairs set afterwards.
    void satir(TTopluStokHr& t, double key, const Degerler& v = {}) {
        // The card has to be current before the transfer, because StokBilgAktar is handed Stok_Ds
        // and takes the row's stock data from it.
        kartaGit(key);
        t.StokBilgAktar(false, s->Stok_Ds);
        if (v.empty()) return;
        t.Hr_T.edit();
        // The values are set in the order given. This matters when one column fills others:
        // setting the currency fetches rates for the row's date, so the date goes before it and
        // rates of the test's own after it.
        for (const auto& [n, x] : v) f(t.Hr_T, n).setValue(x);
        t.Hr_T.post();
    }
    void dovizliKart() {
        cevap = mrNo;  // no rate entry for a day without rates: that day's row from the currency card
        ayar("DVZKUL", T("1"));
        ayar("SHDVZKUL", T("1"));
        ayar("SHKPBDVZ", T("1"));
        ayar("SHDVZ_HSISLE", T("0"));
        // The currency card has 30 and 31, the day's row 4 and 4.2. The values are far enough
        // apart to show where a rate came from.
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (1, 'USD', 30, 31)"));
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES "
                                            "(100, 'USD', 4, 4.2, '2026-01-05')"));
        // Only Kalem is made a USD card; Silgi remains without currency for comparison.
        kartaGit(kalem);
        s->Stok_Ds.edit();
        f(s->Stok_Ds, "DVZKUL").setValue(T("1"));
        f(s->Stok_Ds, "DVZBRM").setValue(T("USD"));
        s->Stok_Ds.post();
    }
    double kalem = 0, silgi = 0;
};

} // namespace

TEST_F(TopluStokHrTest, NewRowsTakeTheDefaultsAndTheirOwnNumbers) {
    ayar("SHOTONO", T("1"));
    ayar("SHBASEK", T("A"));
    ayar("SHBASSAYI", T("4"));
    ayar("SH_TUTAR_TURU", T("0"));
    TTopluStokHr t;
    satir(t, kalem);
    EXPECT_DOUBLE_EQ(f(t.Hr_T, "MIKTARI").asFloat(), 1);
    EXPECT_EQ(f(t.Hr_T, "TARIHI").asDate(), platform::now().date());
    EXPECT_EQ(f(t.Hr_T, "IS_TURU").asString(), T("0"));
    EXPECT_DOUBLE_EQ(f(t.Hr_T, "KPB_FIYAT").asFloat(), 6);  // an out-movement takes the sale price
    EXPECT_DOUBLE_EQ(f(t.Hr_T, "KPB_TUTAR").asFloat(), 6);
    // The prefix A and the first number padded to four digits. The discarded row below uses up
    // number 2, so the next row gets A0003.
    EXPECT_EQ(f(t.Hr_T, "EVRAK_NO").asString(), T("A0001"));
    t.Hr_T.append();  // discarded: its number is gone
    t.Hr_T.cancel();
    satir(t, silgi);
    EXPECT_EQ(f(t.Hr_T, "EVRAK_NO").asString(), T("A0003"));
    // The run posts the rows as stock movements and removes what it has posted, which is why the
    // entry table is empty afterwards.
    const TTopluStokHr::Sonuc r = t.Aktar();
    EXPECT_EQ(r.Islenen, 2);
    EXPECT_TRUE(t.Hr_T.isEmpty());
    // the posts drew nothing more
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(STOKHRKODU_GEN, 0) FROM RDB$DATABASE")).toInt(), 3);
    EXPECT_EQ(sql(QStringLiteral("SELECT LIST(EVRAK_NO) FROM STOKHR")).toString(), T("A0001,A0003"));
    // the movement rules, not the empty row, say who recorded them
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE KAYDEDEN = 'Yetkili'")).toInt(), 2);
}

TEST_F(TopluStokHrTest, WithoutAutomaticNumbersEachPostAdvancesTheGenerator) {
    TTopluStokHr t;
    satir(t, kalem);
    satir(t, silgi);
    EXPECT_TRUE(f(t.Hr_T, "EVRAK_NO").asString().isEmpty());
    t.Aktar();
    // The rows have no document number, yet each of the two posts still draws one from the
    // generator.
    EXPECT_EQ(sql(QStringLiteral("SELECT GEN_ID(STOKHRKODU_GEN, 0) FROM RDB$DATABASE")).toInt(), 2);
}

TEST_F(TopluStokHrTest, ConversionsByTheChosenRate) {
    dovizliKart();
    ayar("DVZ_ISLEM2", T("1"));
    TTopluStokHr t;
    satir(t, kalem, {{"TARIHI", QDate(2026, 1, 5)}});
    db::DataSet& h = t.Hr_T;
    // the date's rates, fetched when the currency is set
    h.edit();
    f(h, "DVZBRM").setValue(T("USD"));
    EXPECT_DOUBLE_EQ(f(h, "DVZ_ALIS").asFloat(), 4);
    EXPECT_DOUBLE_EQ(f(h, "DVZ_SATIS").asFloat(), 4.2);
    // The currency price is the local price divided by the rate, and the amount is that price
    // times the quantity: 10 / 4 = 2.5, times 3 is 7.5. A rate of 0 gives 0 instead of a division,
    // and 10 / 3 is rounded to 3.33.
    struct Durum {
        const char* ne;
        double kpb, alis, miktar, dvz, dvzTutar;
    } const durumlar[] = {
        {"10 at 4 is 2.5", 10, 4, 3, 2.5, 7.5},
        {"rate 0 gives 0", 10, 0, 3, 0, 0},
        {"rounded to the currency precision", 10, 3, 1, 3.33, 3.33},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        if (!h.editing()) h.edit();
        // Rate and quantity are set before the price, so the results are checked with all three
        // inputs of the case in place.
        f(h, "DVZ_ALIS").setValue(d.alis);
        f(h, "MIKTARI").setValue(d.miktar);
        f(h, "KPB_FIYAT").setValue(d.kpb);
        EXPECT_DOUBLE_EQ(f(h, "DOVIZ_FIYAT").asFloat(), d.dvz);
        EXPECT_DOUBLE_EQ(f(h, "DOVIZ_TUTAR").asFloat(), d.dvzTutar);
        // The local amount does not depend on the rate: 10 * 3 = 30 even where the rate is 0.
        EXPECT_DOUBLE_EQ(f(h, "KPB_TUTAR").asFloat(), d.kpb * d.miktar);
    }
    // a row dated today takes the currency card's rates
    cevap = mrNo;  // no rate entry for today: today's row from the card
    f(h, "TARIHI").setValue(platform::now().date());
    // Fetches the rates again for the row's new date, replacing those entered by the last case.
    t.Kuraktar2();
    EXPECT_DOUBLE_EQ(f(h, "DVZ_ALIS").asFloat(), 30);
    EXPECT_DOUBLE_EQ(f(h, "DVZ_SATIS").asFloat(), 31);
    h.cancel();
}

TEST_F(TopluStokHrTest, RunPostsTheCompleteRowsAndKeepsTheOthers) {
    TTopluStokHr t;
    satir(t, kalem, {{"MIKTARI", 0.0}});
    satir(t, silgi, {{"TARIHI", QVariant()}});
    satir(t, kalem, {{"MIKTARI", 2.0}});
    satir(t, silgi, {{"MIKTARI", 3.0}});
    // the last row names a stock without a card
    t.Hr_T.last();
    t.Hr_T.edit();
    f(t.Hr_T, "BLSTKODU").setValue(999.0);
    t.Hr_T.post();
    // With the card dataset closed, the run has to find the card of each row by itself.
    s->Stok_Ds.close();
    mesajlar.clear();
    const TTopluStokHr::Sonuc r = t.Aktar();
    EXPECT_EQ(r.Islenen, 1);
    EXPECT_TRUE(r.MiktarEksik);
    EXPECT_TRUE(r.TarihEksik);
    EXPECT_EQ(mesajlar, QStringList{T("[ 999] nolu stok kartı bulunamadı. Bu hareket işlenmeden silinecek")});
    // Of four rows, one was posted and the one without a card was dropped. The rows lacking a
    // quantity or a date stay for correction.
    EXPECT_EQ(t.Hr_T.recordCount(), 2);  // the card-less row is gone too
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM STOKHR")).toDouble(), 2);
}

TEST_F(TopluStokHrTest, AZeroRateRowStaysAndEndsTheRun) {
    dovizliKart();
    TTopluStokHr t;
    satir(t, silgi);
    // Date and currency come first and fetch the day's rates; the zeros set after them overwrite
    // those rates and produce the case under test.
    satir(t, kalem, {{"TARIHI", QDate(2026, 1, 5)}, {"DVZBRM", T("USD")}, {"DVZ_HSISLE", T("1")}, {"DVZ_ALIS", 0.0},
                     {"DVZ_SATIS", 0.0}, {"KPB_FIYAT", 10.0}});
    satir(t, silgi);
    mesajlar.clear();
    const TTopluStokHr::Sonuc r = t.Aktar();
    EXPECT_TRUE(r.Durdu);
    EXPECT_EQ(r.Islenen, 1);
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar[0].startsWith(T("USD dövizinin 05.01.2026 tarihli kuru 0")));
    // The row before was posted and removed. The zero-rate row stays, and so does the valid row
    // behind it, because the run stopped there.
    EXPECT_EQ(t.Hr_T.recordCount(), 2);
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR")).toInt(), 1);
}

TEST_F(TopluStokHrTest, AFailedPostEndsTheRunAtItsRow) {
    g->Lumora_DB.execute(QStringLiteral("CREATE EXCEPTION E_TEST 'test'"));
    // The trigger fails the insert for quantity 2 alone, so the first row can be saved and the
    // second fails inside the database.
    g->Lumora_DB.execute(QStringLiteral(
        "CREATE TRIGGER T_TEST FOR STOKHR BEFORE INSERT AS BEGIN IF (NEW.MIKTARI = 2) THEN EXCEPTION E_TEST; END"));
    g->Lumora_Tr.commitRetaining();
    TTopluStokHr t;
    satir(t, kalem);
    satir(t, silgi, {{"MIKTARI", 2.0}});
    satir(t, kalem, {{"MIKTARI", 3.0}});
    EXPECT_THROW(t.Aktar(), db::Error);
    // The failed row and the one after it remain, while the row posted before keeps its stored
    // movement. The run is not undone as a whole.
    EXPECT_EQ(t.Hr_T.recordCount(), 2);
    // The failed movement is not left pending in the shared dataset, where later work would run
    // into it.
    EXPECT_FALSE(s->StokHr_Ds.editing());
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR")).toInt(), 1);
}

TEST_F(TopluStokHrTest, CodeBarcodeAndCopy) {
    g->Lumora_DB.execute(QStringLiteral("UPDATE STOK SET BARKODU = '869X' WHERE BLSTKODU = ?"), {silgi});
    TTopluStokHr t;
    db::DataSet& h = t.Hr_T;
    h.append();
    f(h, "STOKKODU").setValue(T("k1"));
    // Both lookups ignore case: k1 finds the card K1, and further down 869x finds the barcode
    // 869X.
    EXPECT_TRUE(t.StokKoduBul(T("k1")));
    EXPECT_DOUBLE_EQ(f(h, "BLSTKODU").asFloat(), kalem);
    h.append();
    EXPECT_TRUE(t.BarkodBul(T("869x")));
    EXPECT_EQ(f(h, "CINSI").asString(), T("Silgi"));
    h.append();
    mesajlar.clear();
    f(h, "STOKKODU").setValue(T("yok"));
    EXPECT_FALSE(t.StokKoduBul(T("yok")));
    EXPECT_EQ(mesajlar, QStringList{T("yok Nolu Stok Kodu bulunamadı...")});
    // A failed lookup clears the typed code, so the following post is refused for a missing code
    // and no unknown one gets into the table.
    EXPECT_TRUE(f(h, "STOKKODU").asString().isEmpty());
    mesajlar.clear();
    EXPECT_THROW(h.post(), db::SilentAbort);
    EXPECT_EQ(mesajlar, QStringList{T("Stok Kodunu girmelisiniz...")});
    h.cancel();
    // F8 in the quantity column writes it into every row
    h.first();
    h.edit();
    f(h, "MIKTARI").setValue(4.0);
    EXPECT_TRUE(t.Kopyala(QStringLiteral("MIKTARI")));
    // Not every column can be copied: for the name the call reports false.
    EXPECT_FALSE(t.Kopyala(QStringLiteral("CINSI")));
    for (h.first(); !h.eof(); h.next()) EXPECT_DOUBLE_EQ(f(h, "MIKTARI").asFloat(), 4);
    h.last();
    EXPECT_DOUBLE_EQ(f(h, "KPB_TUTAR").asFloat(), 4 * 1.0);  // the copy recalculated the amount
}

TEST_F(TopluStokHrTest, AMemoryTableOfStocksGivesRowsWithTheirFlagsAndNoPrice) {
    dovizliKart();
    ayar("DEPOKUL", T("1"));
    // Silgi gets the warehouse flag and Kalem has the currency, so each row must show the flags of
    // its own card.
    kartaGit(silgi);
    s->Stok_Ds.edit();
    f(s->Stok_Ds, "DEPOKUL").setValue(T("1"));
    s->Stok_Ds.post();
    db::MemDataSet m;
    // The memory table has no columns for currency, warehouse or price. The flags expected below
    // therefore have to come from the card found by BLSTKODU.
    for (const char* n : {"STOKKODU", "CINSI", "BIRIMI"}) m.addField(QLatin1String(n), db::FieldType::String, 50);
    m.addField(QStringLiteral("BLSTKODU"), db::FieldType::Float);
    m.open();
    for (auto [kod, ad, key] : {std::tuple{"K1", "Kalem", kalem}, {"S1", "Silgi", silgi}}) {
        m.append();
        f(m, "STOKKODU").setValue(T(kod));
        f(m, "CINSI").setValue(T(ad));
        f(m, "BIRIMI").setValue(T("ADET"));
        f(m, "BLSTKODU").setValue(key);
        m.post();
    }
    TTopluStokHr t;
    for (m.first(); !m.eof(); m.next()) t.StokBilgAktarBellek(false, m);
    ASSERT_EQ(t.Hr_T.recordCount(), 2);
    const struct {
        const char *kod, *dvzkul, *dvzbrm, *depokul;
    } beklenen[] = {{"K1", "1", "USD", "0"}, {"S1", "0", "", "1"}};
    t.Hr_T.first();
    for (const auto& b : beklenen) {
        SCOPED_TRACE(b.kod);
        EXPECT_EQ(f(t.Hr_T, "STOKKODU").asString(), T(b.kod));
        EXPECT_EQ(f(t.Hr_T, "BIRIMI").asString(), T("ADET"));
        EXPECT_EQ(f(t.Hr_T, "DVZKUL").asString(), T(b.dvzkul));
        EXPECT_EQ(f(t.Hr_T, "DVZBRM").asString(), T(b.dvzbrm));
        // An empty warehouse flag counts as 0 here, since both mean that the card does not use
        // warehouses.
        EXPECT_EQ(f(t.Hr_T, "DEPOKUL").asString().isEmpty() ? T("0") : f(t.Hr_T, "DEPOKUL").asString(), T(b.depokul));
        EXPECT_DOUBLE_EQ(f(t.Hr_T, "KPB_FIYAT").asFloat(), 0) << "no price from a memory table";
        t.Hr_T.next();
    }
}
