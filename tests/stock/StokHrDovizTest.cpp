// The movement entry's conversions on the datasets alone: the rate choice,
// price and amounts, the second unit, the rates of a date, and the refusal
// of a save whose rate is 0.
#include "tests/stock/StokFixture.h"

#include "platform/Clock.h"
#include "platform/db/Abort.h"

using namespace stokfx;

namespace {

// Every test starts with an unsaved movement open on card ST1, with currencies enabled in the
// settings and on the card. The conversion functions are called without a form and write straight
// into that row.
class StokHrDovizTest : public StokTest {
protected:
    void SetUp() override {
        StokTest::SetUp();
        // Fixes today as 10 March 2026, which decides whether a movement date takes the current
        // rate or one from the history.
        platform::setClock([] { return QDateTime(QDate(2026, 3, 10), QTime(12, 0)); });
        ayar("DVZKUL", QStringLiteral("1"));
        ayar("PARA_SIMGE", QStringLiteral("TL"));
        for (const char* n : {"DVZ_ISLEM1", "DVZ_ISLEM2", "DVZ_ISLEM3", "DVZ_ISLEM4"}) ayar(n, QStringLiteral("0"));
        key = kart("ST1", "Vida", {{"DVZKUL", QStringLiteral("1")}, {"DVZBRM", QStringLiteral("USD")},
                                   {"BIRIM_CARPAN", 12.0}, {"BIRIM_2", QStringLiteral("Koli")}});
        kartaGit(key);
        TZtAdQuery& h = s->StokHr_Ds;
        // Closed first so that the new SQL applies; the append then leaves a row in insert state
        // for the conversions to fill.
        h.close();
        h.setSql(QStringLiteral("SELECT * FROM STOKHR WHERE BLSHKODU IS NULL"));
        h.open();
        h.append();
    }
    void TearDown() override {
        // The clock is global, so the fixed time would otherwise reach later tests.
        platform::setClock({});
        StokHrFormAcik = false;
        StokTest::TearDown();
    }
    // The open movement as the entry form leaves it before a conversion.
    void hareketAyarla(const char* dvzkul, const char* kpbdvz, const char* hesaba, double alis, double satis) {
        db::DataSet& h = s->StokHr_Ds;
        f(h, "DVZKUL").setValue(T(dvzkul));
        f(h, "KPBDVZ").setValue(T(kpbdvz));
        f(h, "DVZ_HSISLE").setValue(T(hesaba));
        f(h, "DVZBRM").setValue(T("USD"));
        f(h, "DVZ_ALIS").setValue(alis);
        f(h, "DVZ_SATIS").setValue(satis);
        // Every movement has quantity 2, so the expected amounts are twice the prices. The prices
        // and amounts themselves are left alone here, and callers set the ones they need.
        f(h, "MIKTARI").setValue(2.0);
    }
    double hr(const char* n) { return f(s->StokHr_Ds, n).asFloat(); }
    double key = 0;
};

// One conversion case: yazilan is the price typed in, eskiKpb the local price the row held before,
// and the last four are the results expected.
struct KurDurumu {
    const char* ad;
    const char* kpbdvz;   // "0" priced in currency
    const char* hesaba;   // DVZ_HSISLE
    const char* islem;    // the DVZ_ISLEMn that applies
    double alis, satis, yazilan, eskiKpb;
    double kpbFiyat, dvzFiyat, kpbTutar, dvzTutar;
};

} // namespace

// A currency price is multiplied by the rate, 10 * 30.5 = 305; a local price is divided by it, 62
// / 31 = 2. Which rate applies depends on the DVZ_ISLEMn switch of the case: 1 takes the buying
// rate, 0 the selling rate. With a rate of 0 the multiplication is skipped and the old local price
// of 99 stays, while the division yields 0.
TEST_F(StokHrDovizTest, KurlacarpChoosesTheRateOfItsCaseAndNeverDividesByZero) {
    const KurDurumu durumlar[] = {
        // currency to local money: DVZ_ISLEM3 off the currency account, DVZ_ISLEM4 on it
        {"dvz, buying rate", "0", "0", "DVZ_ISLEM3", 30.5, 31, 10, 0, 305, 10, 610, 20},
        {"dvz, selling rate", "0", "0", "", 30.5, 31, 10, 0, 310, 10, 620, 20},
        {"dvz to account, buying", "0", "1", "DVZ_ISLEM4", 30.5, 31, 10, 0, 305, 10, 610, 20},
        {"dvz, rate 0 keeps the local price", "0", "0", "", 30, 0, 10, 99, 99, 10, 198, 20},
        // local money to currency: DVZ_ISLEM2 off the account, DVZ_ISLEM1 on it
        {"kpb, selling rate", "1", "0", "", 30, 31, 62, 0, 62, 2, 124, 4},
        {"kpb to account, buying", "1", "1", "DVZ_ISLEM1", 31, 40, 62, 0, 62, 2, 124, 4},
        {"kpb, rate 0 gives 0", "1", "0", "", 30, 0, 62, 0, 62, 0, 124, 0},
        {"kpb, rounded to the currency decimals", "1", "0", "", 0, 3, 10, 0, 10, 3.33, 20, 6.66},
    };
    for (const KurDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const char* n : {"DVZ_ISLEM1", "DVZ_ISLEM2", "DVZ_ISLEM3", "DVZ_ISLEM4"})
            ayar(n, QLatin1String(n) == QLatin1String(d.islem) ? QStringLiteral("1") : QStringLiteral("0"));
        hareketAyarla("1", d.kpbdvz, d.hesaba, d.alis, d.satis);
        f(s->StokHr_Ds, "KPB_FIYAT").setValue(d.eskiKpb);
        // State 1 means that currencies are on at every level. In another state Kurlacarp would
        // take the local money path, and the expected values would not apply.
        ASSERT_EQ(stok::HrDovizDurumu(), 1);
        stok::Kurlacarp(d.yazilan);
        EXPECT_DOUBLE_EQ(hr("KPB_FIYAT"), d.kpbFiyat);
        EXPECT_DOUBLE_EQ(hr("DOVIZ_FIYAT"), d.dvzFiyat);
        EXPECT_DOUBLE_EQ(hr("KPB_TUTAR"), d.kpbTutar);
        EXPECT_DOUBLE_EQ(hr("DOVIZ_TUTAR"), d.dvzTutar);
        // The flag must be free again when the call ends, also after a rate of 0.
        EXPECT_TRUE(KurHesapSerbest);
    }
}

TEST_F(StokHrDovizTest, WithCurrenciesOffAtAnyLevelTheMovementStaysInLocalMoney) {
    // the movement, the card, the settings
    for (int seviye = 0; seviye < 3; ++seviye) {
        SCOPED_TRACE(seviye);
        if (seviye == 1) {
            // The open movement belongs to ST1, which allows currencies, so it is dropped and a
            // new one is started on a card that does not.
            s->StokHr_Ds.cancel();
            kartaGit(kart("ST2", "Somun", {{"DVZKUL", QStringLiteral("0")}}));
            s->StokHr_Ds.open();
            s->StokHr_Ds.append();
        }
        // Stok_Ds still stands on ST2, whose own switch is off, so the 3 expected below also shows
        // that the settings are judged before the card.
        if (seviye == 2) ayar("DVZKUL", QStringLiteral("0"));
        hareketAyarla(seviye == 0 ? "0" : "1", "0", "1", 30, 31);
        // A leftover currency price, which the call has to bring back to 0.
        f(s->StokHr_Ds, "DOVIZ_FIYAT").setValue(5.0);
        EXPECT_EQ(stok::HrDovizDurumu(), seviye == 2 ? 3 : 2);
        // The row says it is priced in currency, yet 7 is taken as local money: KPBDVZ turns to 1,
        // the currency is cleared, and 2 * 7 gives 14.
        stok::Kurlacarp(7);
        EXPECT_EQ(f(s->StokHr_Ds, "KPBDVZ").asString(), T("1"));
        EXPECT_TRUE(f(s->StokHr_Ds, "DVZBRM").isNull());
        EXPECT_DOUBLE_EQ(hr("DOVIZ_FIYAT"), 0);
        EXPECT_DOUBLE_EQ(hr("DOVIZ_TUTAR"), 0);
        EXPECT_DOUBLE_EQ(hr("KPB_TUTAR"), 14);
    }
}

// With 12 to the second unit, 24 gives 24 / 12 = 2 and an amount of 24 * 3 = 72. The other way
// round, 3 gives 3 * 12 = 36.
TEST_F(StokHrDovizTest, TheQuantitiesDeriveEachOtherOnceAndOnlyWithAMultiplier) {
    db::DataSet& h = s->StokHr_Ds;
    f(h, "KPB_FIYAT").setValue(3.0);
    stok::RxDBMikChange(24);
    EXPECT_DOUBLE_EQ(hr("MIKTAR2"), 2);
    EXPECT_DOUBLE_EQ(hr("KPB_TUTAR"), 72);
    stok::Miktar2Change(3);
    EXPECT_DOUBLE_EQ(hr("MIKTARI"), 36);
    // The typed second quantity stays as entered. MiktarDegisiyor must be false again afterwards.
    EXPECT_DOUBLE_EQ(hr("MIKTAR2"), 3);
    EXPECT_FALSE(MiktarDegisiyor);
    // no second unit: MIKTAR2 is never written
    f(h, "BIRIM_CARPAN").setValue(0.0);
    f(h, "MIKTAR2").clear();
    stok::RxDBMikChange(5);
    EXPECT_TRUE(f(h, "MIKTAR2").isNull());
    EXPECT_DOUBLE_EQ(hr("MIKTARI"), 5);
    // outside edit nothing changes
    h.cancel();
    stok::RxDBMikChange(9);
    EXPECT_FALSE(h.editing());
}

// The history also has a row for today, with 29 instead of 32, so the first case proves that
// today's rate comes from DOVIZ although a history row exists.
TEST_F(StokHrDovizTest, KuraktarTakesTodaysCardRateAndAnotherDaysHistoryRate) {
    db::Connection& c = g->Lumora_DB;
    c.execute(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 32, 33)"));
    c.execute(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES "
                             "(1, 1, 'USD', 29, 29.5, '2026-03-10')"));
    c.execute(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES "
                             "(2, 1, 'USD', 28, 28.5, '2026-03-01')"));
    // The rates were inserted with plain SQL. Closing the dataset makes the next use read them
    // instead of rows loaded earlier.
    g->Doviz_Ds.close();
    struct Durum {
        QDate tarih;
        double alis, satis;
    } const durumlar[] = {{QDate(2026, 3, 10), 32, 33}, {QDate(2026, 3, 1), 28, 28.5}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tarih.toString().toStdString());
        // Rates go back to 0 on each pass, so values from the previous date cannot satisfy the
        // checks.
        hareketAyarla("1", "0", "0", 0, 0);
        f(s->StokHr_Ds, "TARIHI").setValue(d.tarih);
        stok::Kuraktar();
        EXPECT_DOUBLE_EQ(hr("DVZ_ALIS"), d.alis);
        EXPECT_DOUBLE_EQ(hr("DVZ_SATIS"), d.satis);
    }
    // no date: the amounts go to 0 and the user is told
    mesajlar.clear();
    f(s->StokHr_Ds, "KPB_TUTAR").setValue(50.0);
    f(s->StokHr_Ds, "TARIHI").clear();
    stok::Kuraktar();
    EXPECT_DOUBLE_EQ(hr("KPB_TUTAR"), 0);
    EXPECT_TRUE(mesajlar.contains(T("Öncelikle İşlem Tarihini Girmelisiniz")));
}

// A rate of 0 blocks the save when the row is priced in currency or booked in the currency
// account. Local money off that account passes, since its balance needs no rate.
TEST_F(StokHrDovizTest, TheEntryFormsSaveIsRefusedWhenItsBalanceWouldReadARateOf0) {
    struct Durum {
        const char* ad;
        const char* kpbdvz;
        const char* hesaba;
        double alis, satis;
        bool kaydedilir;
    } const durumlar[] = {
        {"priced in currency, rate 0: the local price is stale", "0", "0", 0, 0, false},
        {"local money booked in the currency account, rate 0", "1", "1", 0, 0, false},
        {"local money off the currency account, rate 0", "1", "0", 0, 0, true},
        {"priced in currency with a rate", "0", "0", 30, 31, true},
    };
    // All cases save as the entry form does.
    StokHrFormAcik = true;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const qint64 once = sayi(QStringLiteral("STOKHR"));
        db::DataSet& h = s->StokHr_Ds;
        // The first pass uses the row opened by SetUp. Later ones need a new row, because the
        // previous one was either saved or cancelled.
        if (!h.editing()) h.append();
        hareketAyarla("1", d.kpbdvz, d.hesaba, d.alis, d.satis);
        f(h, "TARIHI").setValue(QDate(2026, 3, 10));
        f(h, "IS_TURU").setValue(T("1"));
        // Prices and amounts are written directly, without Kurlacarp, so they look complete and
        // only the check at the save can notice the missing rate.
        f(h, "KPB_FIYAT").setValue(99.0);
        f(h, "DOVIZ_FIYAT").setValue(3.0);
        f(h, "KPB_TUTAR").setValue(198.0);
        f(h, "DOVIZ_TUTAR").setValue(6.0);
        mesajlar.clear();
        bool kaydedildi = false;
        try {
            h.post();
            kaydedildi = true;
        } catch (const db::SilentAbort&) {
        }
        EXPECT_EQ(kaydedildi, d.kaydedilir);
        EXPECT_EQ(sayi(QStringLiteral("STOKHR")), once + (d.kaydedilir ? 1 : 0));
        if (!d.kaydedilir) {
            // Stops here if there is no message, because the next lines index into the list. The
            // message has to name both the currency and the date whose rate is absent.
            ASSERT_EQ(mesajlar.size(), 1);
            EXPECT_TRUE(mesajlar[0].contains(T("USD")));
            EXPECT_TRUE(mesajlar[0].contains(T("10.03.2026")));
            // A refused save keeps the row open with its values, so the user can add the rate and
            // try again.
            EXPECT_TRUE(h.editing());
            h.cancel();
        }
    }
}
