// The report values of a receipt through D_Genel.SirketRaporAktar on a real
// current-account module: balance sentences, the balance before the
// receipt, amounts in words, the sub-unit digits, and nothing left over from
// an earlier print.
#include "accounts/CariRaporDeger.h"
#include "platform/Clock.h"
#include "tests/accounts/CariFixture.h"

namespace {

using carifx::CariTest;

// Prints receipts without a printer: a card and one of its movements are made current,
// SirketRaporAktar fills the single row of RxOzelDeger, and the tests read the texts from it. The
// balance before the receipt comes from a separate sum that leaves out given movement keys. The
// clock, the number formats and the form flag are fixed in the set-up, since the sentences contain
// a date and formatted amounts.
class RaporDeger : public CariTest {
protected:
    void SetUp() override {
        CariTest::SetUp();
        platform::setClock([] { return QDateTime(QDate(2026, 1, 31), QTime(10, 0)); });
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00");
        cari::CariRaporDegerleriniKaydet();
        CariHrFormAcik = true;
    }
    void TearDown() override {
        // The registration and the fixed clock are undone after each test, before the base class
        // clears up.
        rapordeger::Sil(QStringLiteral("Makbuz"));
        platform::setClock(nullptr);
        CariTest::TearDown();
    }
    // The card of Kod with its movements; the movement of Tutar current.
    void makbuz(const char* kod, double tutar) {
        c->Cari_Ds.close();
        c->Cari_Ds.setSql(QStringLiteral("SELECT * FROM CARI WHERE CARIKODU='%1'").arg(QLatin1String(kod)));
        c->Cari_Ds.open();
        // The receipt is printed for the current movement, so the amounts within one account must
        // differ for this search to be clear.
        ASSERT_TRUE(c->CariHr_Ds.locate("TUTAR", tutar));
    }
    QString rx(const char* alan) { return g->RxOzelDeger.fieldByName(QLatin1String(alan)).asString(); }
};

TEST_F(RaporDeger, AReceiptGetsItsKindBalancesAndAmountInWords) {
    const double a = kart("A", "Hesap");
    hareket(a, "1", 1000);
    hareket(a, "0", 300);
    hareket(a, "1", 500, {{"TAKSIT", "1"}, {"ODEDI", "0"}});  // an unpaid instalment never counts
    hareket(a, "0", 200);
    makbuz("A", 200);
    g->SirketRaporAktar();
    EXPECT_EQ(g->RxOzelDeger.recordCount(), 1);
    EXPECT_EQ(rx("MAKBUZTURU"), "Tahsilat Makbuzu");
    // 1000 - 300 - 200 = 500 owed. Counting the unpaid instalment would have made it 1000.
    EXPECT_EQ(rx("KPB_BAKIYE"), QString::fromUtf8("31.01.2026 itibarı ile bakiyeniz 500,00 TL Borç"));
    EXPECT_EQ(rx("KPB_BAKIYE2"), QString::fromUtf8("500,00 TL Borç"));
    EXPECT_EQ(rx("KPB_ONCEKIBAKIYE"), QString::fromUtf8("700,00 TL Borç")) << "the receipt itself left out";
    EXPECT_EQ(rx("MAKBUZYZKPB"), genel.SayiyiYaziyaCevir(200, 0, "TL", ""));
    // The line above compares with the same converter the report may use; this one checks that
    // real words came out.
    EXPECT_TRUE(rx("MAKBUZYZKPB").contains(QString::fromUtf8("Yüz"), Qt::CaseInsensitive)) << rx("MAKBUZYZKPB").toStdString();
    EXPECT_EQ(rx("HATA"), "HATA");
    EXPECT_EQ(rx("PARABIRIM"), "TL");
    EXPECT_TRUE(rx("DVZ_BAKIYE2").isEmpty()) << "no currency on this account";

    // a payment to an account whose totals are even: the zero text
    const double b = kart("B", "Denk");
    hareket(b, "1", 150);
    // The totals differ by 0.004, less than the two digits shown. That has to read as zero and not
    // as a credit of 0,00.
    hareket(b, "0", 150.004);
    makbuz("B", 150);
    g->SirketRaporAktar();
    EXPECT_EQ(g->RxOzelDeger.recordCount(), 1) << "the one row is edited";
    EXPECT_EQ(rx("MAKBUZTURU"), "Tediye Makbuzu");
    EXPECT_EQ(rx("KPB_BAKIYE2"), QString::fromUtf8("0,00 TL Sıfır"));
    // Without the receipt's 150 only the credit of 150.004 is left, shown as 150,00.
    EXPECT_EQ(rx("KPB_ONCEKIBAKIYE"), "150,00 TL Alacak");
}

TEST_F(RaporDeger, NothingOfAnEarlierPrintStaysAndOtherWritersFieldsAreKept) {
    ayar("DVZKUL", "1");
    // Currency is on for the company but off for this card, and the card's setting decides.
    const double a = kart("A", "Hesap", {{"DVZKUL", "0"}});
    hareket(a, "0", 250);
    makbuz("A", 250);
    // an earlier invoice print left its values; another Part wrote the VAT line
    db::DataSet& r = g->RxOzelDeger;
    r.append();
    // Every field the writers own gets an old value, so one they forget to clear shows up.
    // KDV_ORAN is not theirs and has to keep its value.
    for (const QString& n : rapordeger::YazilanAlanlar()) r.fieldByName(n).setValue(QStringLiteral("eski"));
    r.fieldByName("KDV_ORAN").setValue(QStringLiteral("%20"));
    r.post();
    g->SirketRaporAktar();
    EXPECT_EQ(rx("DVZ_ONCEKIBAKIYE"), "") << "the receipt branch never writes it";
    EXPECT_EQ(rx("DVZ_BAKIYE2"), "");
    EXPECT_EQ(rx("MAKBUZYZDVZ"), "");
    EXPECT_EQ(rx("DVZ_BAKIYE"), "0");
    EXPECT_EQ(rx("KDV_ORAN"), "%20");
    // with no receipt form open the fields stay empty
    CariHrFormAcik = false;
    g->SirketRaporAktar();
    for (const QString& n : rapordeger::YazilanAlanlar()) EXPECT_EQ(rx(n.toLatin1().constData()), "") << n.toStdString();
}

TEST_F(RaporDeger, ThePreviousBalanceLeavesOutOnlyTheDocumentsOwnMovements) {
    const double a = kart("A", "Hesap");
    hareket(a, "1", 1000);
    hareket(a, "0", 100);
    makbuz("A", 100);
    const QVariant kendi = c->CariHr_Ds.fieldByName("BLCHKODU").value();
    // The sum and its reading are two steps: the first call runs the query, the second returns its
    // debit and credit as a pair.
    auto onceki = [&](const QVariantList& haric) {
        c->OncekiBakiyeTopla(a, haric);
        return cari::ToplamOku(true);
    };
    // In SQL a NOT IN list that holds a null matches no row, so a null key has to be dropped
    // before it reaches the query.
    EXPECT_EQ(onceki({kendi, QVariant()}), std::make_pair(1000.0L, 0.0L)) << "a null second key excludes nothing more";
    EXPECT_EQ(onceki({QVariant(), QVariant()}), std::make_pair(1000.0L, 100.0L));
    // carried currency rows are left out of the local sum only with DVZKUL and CRTOPKD
    hareket(a, "1", 320, {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "USD"}, {"DVZ_BTUT", 10}});
    // Without the two settings the carried row counts in local money: 1000 + 320. With both on it
    // drops out, and the currency sum shows its 10 USD.
    EXPECT_EQ(onceki({kendi}), std::make_pair(1320.0L, 0.0L));
    ayar("DVZKUL", "1");
    ayar("CRTOPKD", "1");
    EXPECT_EQ(onceki({kendi}), std::make_pair(1000.0L, 0.0L));
    c->OncekiBakiyeTopla(a, {kendi}, false, QStringLiteral("USD"));
    EXPECT_EQ(cari::ToplamOku(false), std::make_pair(10.0L, 0.0L));
}

TEST_F(RaporDeger, SubUnitDigitsForWords) {
    struct Durum {
        const char *prbr, *oran;
        int beklenen;
    };
    // The digits are the zeros of the ratio, so 1/1000 gives 3. A ratio that is no power of ten
    // gives 0, and so does PRBRHASSAS 0.
    for (const Durum& d : {Durum{"2", "1/100", 2}, Durum{"0", "1/100", 0}, Durum{"2", "1/10", 1},
                           Durum{"2", "1/1000", 3}, Durum{"2", "1/10000", 4}, Durum{"2", "1/7", 0}}) {
        ayar("PRBRHASSAS", d.prbr);
        ayar("PR_ORAN", d.oran);
        EXPECT_EQ(rapordeger::ParaOran(), d.beklenen) << d.prbr << " " << d.oran;
    }
    ayar("DVZHASSAS", "2");
    EXPECT_EQ(rapordeger::ParaOran2("2"), 2);
    // An empty or unreadable value falls back to 3 digits, but DVZHASSAS 0 turns the digits off
    // even for a valid one.
    EXPECT_EQ(rapordeger::ParaOran2(""), 3);
    EXPECT_EQ(rapordeger::ParaOran2("x"), 3);
    ayar("DVZHASSAS", "0");
    EXPECT_EQ(rapordeger::ParaOran2("2"), 0);
}

} // namespace
