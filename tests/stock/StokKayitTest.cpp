// A movement's save as one transaction: the movement and its card's purchase
// price together, another workstation's change of the card, the warnings
// after the commit, and the movement that stays current.
#include "tests/stock/StokFixture.h"

#include "platform/db/Abort.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <atomic>
#include <ibase.h>
#include <thread>

using namespace stokfx;

namespace {

// With STOKHR_ALISFYDEG on, a purchase also writes its price to the card's FIYAT_ALIS. The tests
// rely on this to see whether movement and card were saved together.
class StokKayitTest : public StokTest {
protected:
    void SetUp() override {
        StokTest::SetUp();
        ayar("STOKHR_ALISFYDEG", T("1"));
        gorenBagla();
    }
    // Asks the database for the price instead of reading Stok_Ds, so a value that was merely set
    // in the dataset does not pass as saved. The key is a double and is printed without decimals
    // to fit the statement.
    double fiyat(double k) {
        return kaliciDeger(QStringLiteral("SELECT FIYAT_ALIS FROM STOK WHERE BLSTKODU=%1").arg(k, 0, 'f', 0)).toDouble();
    }
    // A post as a button runs it: false when it was refused.
    bool kaydet() {
        // A refusal by a rule becomes false. A db::Error is not caught here and reaches the
        // caller, which has to treat it as a failed save too.
        try {
            s->StokHr_Ds.post();
            return true;
        } catch (const db::SilentAbort&) {
            return false;
        }
    }
};

TEST_F(StokKayitTest, ARefusedCardUpdateStoresNothingAndTheEntrySavesAgain) {
    // Prepares a failure on STOK that enjekte switches on and off. It is still off while the card
    // and its first purchase are saved, which gives the stored price of 4 to compare with.
    enjekteHazirla({QStringLiteral("STOK")});
    const double k = kart("L", "Kilitli");
    kartaGit(k);
    hareket(true, 1, 4);
    ASSERT_DOUBLE_EQ(fiyat(k), 4);
    enjekte(QStringLiteral("STOK"), true);
    EXPECT_THROW(hareket(true, 2, 7), db::Error);
    // the movement went with the card's update
    EXPECT_TRUE(s->StokHr_Ds.state() == db::DataSetState::Insert);
    EXPECT_EQ(kalici(QStringLiteral("STOKHR")), 1);
    EXPECT_EQ(sayi(QStringLiteral("STOKHR")), 1);
    // The failed entry keeps the key it was given. The retry below must store exactly one row
    // under this key, so it neither duplicates the movement nor takes a new number.
    const QVariant key = f(s->StokHr_Ds, "BLSHKODU").value();
    EXPECT_FALSE(key.isNull());
    // the lock gone, the same entry saves once
    enjekte(QStringLiteral("STOK"), false);
    ASSERT_NO_THROW(s->StokHr_Ds.post());
    EXPECT_EQ(kalici(QStringLiteral("STOKHR")), 2);
    EXPECT_EQ(kalici(QStringLiteral("STOKHR"), QStringLiteral("BLSHKODU=%1").arg(key.toDouble(), 0, 'f', 0)), 1);
    EXPECT_DOUBLE_EQ(fiyat(k), 7);
}

TEST_F(StokKayitTest, TheSavedPurchaseStaysTheCurrentMovement) {
    const double k = kart("C", "Cari");
    // The second pass goes on with the same card and adds three more movements. Each pass starts
    // again at price 2, so the final 5 has to come from its own last purchase.
    for (bool kartAcik : {false, true}) {
        SCOPED_TRACE(kartAcik);
        StokKartAcik = kartAcik;
        kartaGit(k);
        hareket(true, 1, 2);
        hareket(false, 1, 3);
        hareket(true, 1, 5);
        // The last movement has the highest key of the card, which identifies the row that must be
        // current after the save.
        const double key = sql(QStringLiteral("SELECT MAX(BLSHKODU) FROM STOKHR WHERE BLSTKODU=?"), {k}).toDouble();
        ASSERT_TRUE(s->StokHr_Ds.active());
        // With a single row loaded, the check of the current key would prove little.
        EXPECT_GT(s->StokHr_Ds.recordCount(), 1);
        EXPECT_EQ(f(s->StokHr_Ds, "BLSHKODU").asFloat(), key);
        EXPECT_DOUBLE_EQ(f(s->StokHr_Ds, "KPB_FIYAT").asFloat(), 5);
        EXPECT_DOUBLE_EQ(f(s->Stok_Ds, "FIYAT_ALIS").asFloat(), 5);
    }
}

// The balance check of a warned card runs after the commit: when it fails
// (its function refused or gone) the save is stored once and reported stored.
TEST_F(StokKayitTest, AFailedLimitCheckWarnsAfterTheStoredSave) {
    const struct {
        bool fonksiyon;
        const char* satir;
    } durumlar[] = {
        {true, "Uyarılı Stoğunuz (-) eksiye düştü. Stoktaki Miktar : -2"},
        {false, "Stok limit kontrolü yapılamadı: "},
    };
    // The order of the cases matters: once the function is altered it stays broken, so the working
    // case has to run first.
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.fonksiyon);
        // the balance's rounding function no longer loads
        if (!d.fonksiyon)
            calistir(QStringLiteral("ALTER EXTERNAL FUNCTION SAYIYUVARLA ENTRY_POINT 'YOKBOYLE' MODULE_NAME 'PENDRAL'"));
        // A fresh card for each case starts without stock, so selling 2 gives exactly the -2 of
        // the first message.
        const double k = kart(d.fonksiyon ? "U1" : "U2", "Uyarılı", {{"UYARI", T("1")}});
        kartaGit(k);
        mesajlar.clear();
        EXPECT_NO_THROW(hareket(false, 2, 3));
        EXPECT_FALSE(s->StokHr_Ds.editing());
        EXPECT_EQ(kalici(QStringLiteral("STOKHR"), QStringLiteral("BLSTKODU=%1").arg(k, 0, 'f', 0)), 1);
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar[0].startsWith(T(d.satir))) << mesajlar[0].toStdString();
    }
}

// Another workstation posts purchases on the same card meanwhile, each with
// the card's price in its own transaction (retried on its conflicts).
TEST_F(StokKayitTest, TwoWorkstationsPostingOnOneCardStoreWhatTheyReport) {
    const double k = kart("W", "Paylaşılan");
    kartaGit(k);
    constexpr int n = 40;
    // The counter and the flag are shared by both threads and therefore atomic. digerHata is a
    // plain string: the other thread writes it, and it is read here after the join.
    std::atomic<int> digerKayit{0};
    std::atomic<bool> bitti{false};
    QString digerHata;
    std::thread diger([&] {
        try {
            db::Connection c;
            c.setParam(QStringLiteral("Database"), yol);
            c.connect();
            for (int i = 0; i < n; ++i) {
                // A deadlock or update conflict rolls the attempt back and repeats it in a new
                // transaction, movement and price together. Another engine error leaves the loop
                // and ends up in digerHata.
                for (;;) {
                    db::Transaction tr(c);
                    try {
                        c.execute(QStringLiteral("INSERT INTO STOKHR (BLSHKODU, BLSTKODU, IS_TURU, IADE, TARIHI, "
                                                 "MIKTARI, KPB_FIYAT, KPB_TUTAR, KPB_GMIK, KPB_CMIK, DVZ_GMIK, DVZ_CMIK) "
                                                 "VALUES (GEN_ID(STOKHR_GEN, 1), ?, '1', '0', '2026-01-10', 1, ?, ?, "
                                                 "1, 0, 0, 0)"),
                                  {k, 1000.0 + i, 1000.0 + i}, &tr);
                        // The price is taken from the latest purchase by date and then key, not
                        // from the row just inserted. The final check of the test uses the same
                        // order.
                        c.execute(QStringLiteral("UPDATE STOK SET FIYAT_ALIS = (SELECT FIRST 1 KPB_FIYAT FROM STOKHR "
                                                 "WHERE BLSTKODU = ? AND IS_TURU = '1' AND IADE = '0' "
                                                 "ORDER BY TARIHI DESC, BLSHKODU DESC) WHERE BLSTKODU = ?"),
                                  {k, k}, &tr);
                        tr.commit();
                        ++digerKayit;
                        break;
                    } catch (const db::Error& e) {
                        tr.rollback();
                        if (e.engineCode() != isc_deadlock && e.engineCode() != isc_update_conflict) throw;
                    }
                }
            }
        } catch (const db::Error& e) {
            digerHata = e.message();
        }
        // Set after a failure as well, because the error is caught above. Otherwise the loop below
        // would wait for this flag forever.
        bitti = true;
    });
    QList<double> kayitli, reddedilen;
    // Runs at least n times and continues until the other thread has finished, so its postings
    // meet competition to the end.
    for (int i = 0; i < n || !bitti; ++i) {
        mesajlar.clear();
        TZtAdQuery& h = s->StokHr_Ds;
        h.append();
        f(h, "IS_TURU").setValue(T("1"));
        f(h, "TARIHI").setValue(QDate(2026, 1, 10));
        f(h, "MIKTARI").setValue(1.0);
        f(h, "KPB_FIYAT").setValue(1.0 + i);
        f(h, "KPB_TUTAR").setValue(1.0 + i);
        bool kaydedildi = false;
        try {
            kaydedildi = kaydet();
        } catch (const db::Error&) {
            // reported as failed: it must not be stored either
        }
        if (kaydedildi) {
            kayitli << f(h, "BLSHKODU").asFloat();
            EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join('|').toStdString();
        } else {
            // The key is read before the cancel discards the record; it is needed later to show
            // that the reported failure left no row.
            reddedilen << f(h, "BLSHKODU").asFloat();
            EXPECT_EQ(mesajlar.size(), 1);
            h.cancel();
        }
    }
    diger.join();
    ASSERT_TRUE(digerHata.isEmpty()) << digerHata.toStdString();
    for (double key : kayitli)
        EXPECT_EQ(kalici(QStringLiteral("STOKHR"), QStringLiteral("BLSHKODU=%1").arg(key, 0, 'f', 0)), 1) << key;
    for (double key : reddedilen)
        EXPECT_EQ(kalici(QStringLiteral("STOKHR"), QStringLiteral("BLSHKODU=%1").arg(key, 0, 'f', 0)), 0) << key;
    const QString kosul = QStringLiteral("BLSTKODU=%1").arg(k, 0, 'f', 0);
    // The rows on the card must be exactly those both sides counted as saved. Each has quantity 1,
    // so the sum of KPB_GMIK below must give the same number.
    EXPECT_EQ(kalici(QStringLiteral("STOKHR"), kosul), kayitli.size() + digerKayit);
    EXPECT_DOUBLE_EQ(kaliciDeger(QStringLiteral("SELECT SUM(KPB_GMIK) FROM STOKHR WHERE ") + kosul).toDouble(),
                     double(kayitli.size() + digerKayit));
    // the card's price is the latest purchase's
    EXPECT_DOUBLE_EQ(fiyat(k), kaliciDeger(QStringLiteral("SELECT FIRST 1 KPB_FIYAT FROM STOKHR WHERE ") + kosul +
                                           QStringLiteral(" ORDER BY TARIHI DESC, BLSHKODU DESC"))
                                   .toDouble());
}

} // namespace
