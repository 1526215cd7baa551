// The serial balances the picker offers, and the choice of one into a
// caller's serial table.
#include "tests/documents/trade/IrsaliyeFixture.h"

#include "documents/trade/SeriNoBakiye.h"

using namespace irsfx;

namespace {

// Checks which serials SeriNoListele offers with their remaining balance, and what SeriNoAktar
// writes into a caller's serial table for a chosen one. Tests store raw movements with hareket,
// and liste joins the offered balances into one text such as A:1, so expectations read as strings.
// The transfer test first needs a note with a line, because the serial table it fills is the note
// module's own.
class SeriNoBakiye : public IrsaliyeTest {
protected:
    // The counter is static, so keys keep rising across the tests of one run. A null brand also
    // leaves model and main serial NULL, so the three are set or missing together.
    void hareket(const char* seri, const char* tur, const QDate& t, const char* stok = "S1", const char* marka = nullptr) {
        static int n = 0;
        calistir(QStringLiteral("INSERT INTO SERINO (BLSRKODU, SERINO, STOKKODU, IS_TURU, TARIHI, MARKASI, MODELI, "
                                "ANASERINO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {++n, U(seri), QString::fromLatin1(stok), QString::fromLatin1(tur), t,
                  marka ? QVariant(U(marka)) : QVariant(), marka ? QVariant(QStringLiteral("M1")) : QVariant(),
                  marka ? QVariant(QStringLiteral("ANA")) : QVariant()});
    }
    QString liste(const QString& stok, bool sirali) {
        QStringList r;
        for (const TSeriNoBakiyesi& b : SeriNoListele(g->Lumora_DB, stok, sirali))
            r << QStringLiteral("%1:%2").arg(b.SERINO).arg(b.MIKTAR);
        return r.join(' ');
    }
};

// Type 1 adds and type 0 subtracts: A is 2 - 1 = 1, B is 1 - 1 and C is 2 - 2, and a balance of
// zero is not offered.
TEST_F(SeriNoBakiye, EntriesLessExitsByStockInBothOrders) {
    const QDate d1(2026, 1, 1), d2(2026, 2, 1), d3(2026, 3, 1);
    hareket("A", "1", d1);  // bought twice, sold once
    hareket("A", "1", d2);
    hareket("A", "0", d3);
    hareket("B", "1", d1);  // bought once, sold once
    hareket("B", "0", d2);
    hareket("C", "1", d2);  // bought on two dates, sold twice
    hareket("C", "1", d1);
    hareket("C", "0", d3);
    hareket("C", "0", d3);
    hareket("ıi-1", "1", d1);  // stored in lower case
    hareket("Z", "1", d1, "S2");
    struct Durum {
        const char* stok;
        bool sirali;
        const char* beklenen;
    };
    for (const Durum& d : {Durum{"S1", false, "A:1 Iİ-1:1"}, Durum{"S1", true, "Iİ-1:1 A:1"}, Durum{"", false, "A:1 Iİ-1:1 Z:1"}}) {
        SCOPED_TRACE(d.beklenen);
        QStringList l = liste(QString::fromLatin1(d.stok), d.sirali).split(' ');
        // Without the sort flag the order is left open, so both sides are sorted before they are
        // compared.
        if (!d.sirali) l.sort();
        QStringList b = U(d.beklenen).split(' ');
        if (!d.sirali) b.sort();
        EXPECT_EQ(l, b);
    }
}

TEST_F(SeriNoBakiye, TheChosenSerialTakesItsFirstEntrysBrandAlsoWhenStoredInLowerCase) {
    hareket("ıi-1", "1", QDate(2026, 1, 1), "S1", "Marka");
    yeni(false, c);
    satir(s1, 2, 1);
    IrsSeriGirisAktif = true;
    irs->SeriHr_T.open();
    SeriNoAktar(g->Lumora_DB, irs->SeriHr_T, U("Iİ-1"));
    // A serial with no stored movement still gets a row, but its brand stays NULL.
    SeriNoAktar(g->Lumora_DB, irs->SeriHr_T, QStringLiteral("YOK-1"));
    IrsSeriGirisAktif = false;
    ASSERT_EQ(irs->SeriHr_T.recordCount(), 2);
    irs->SeriHr_T.first();
    EXPECT_EQ(f(irs->SeriHr_T, "SERINO").asString(), U("Iİ-1"));
    EXPECT_EQ(f(irs->SeriHr_T, "MARKASI").asString(), QStringLiteral("Marka"));
    EXPECT_EQ(f(irs->SeriHr_T, "MODELI").asString(), QStringLiteral("M1"));
    EXPECT_EQ(f(irs->SeriHr_T, "IS_TURU").asString(), QStringLiteral("0")) << "the note's serial-row defaults";
    irs->SeriHr_T.next();
    EXPECT_TRUE(f(irs->SeriHr_T, "MARKASI").isNull());
}

} // namespace
