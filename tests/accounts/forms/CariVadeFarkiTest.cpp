// The late-payment penalty: offered when a paid instalment is posted after
// its due date, its amount at a monthly percent, the penalty and its cash
// collection on the right sides, its refusals, and one transaction for both.
#include "accounts/forms/K_CariVadeFarkiU.h"
#include "shell/generaldata/Doviz.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/JvCalcEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

using carifx::CariFormTest;

// Checks the late-payment dialog along two roads: opened by posting a paid instalment, and built
// directly and filled through DurumAyarla. The penalty is the amount × percent × days / 30, and
// Uygula writes it on the side opposite the late movement, with a cash collection when that is
// ticked. The dialog posts through the shared movement dataset, so the tests can refuse a write by
// wrapping its beforePost. satirlar reads the outcome back from CARIHR.
class CariVadeFarki : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        a = kart("A1", "Alfa Ltd");
        c->Cari_Ds.close();
    }
    // The first test raises this global flag, so it is lowered here for whichever test runs next,
    // even when an ASSERT ended the test early.
    void TearDown() override {
        TaksitListesiAcik = false;
        CariFormTest::TearDown();
    }
    // Filtering on OZEL_KOD leaves out the instalment itself, and ordering by BLCHKODU puts the
    // penalty before its collection. A row without a cash desk ends in a space, as in "Evrak 0 10
    // ".
    QString satirlar() {
        QStringList l;
        TZtAdQuery q(g->Lumora_DB);
        q.sql() = {QStringLiteral("SELECT IS_TURU, TUTAR_TURU, TUTAR, KASA_ADI FROM CARIHR WHERE OZEL_KOD = :K "
                                  "ORDER BY BLCHKODU")};
        q.paramByName(QStringLiteral("K")).setValue(QString::fromUtf8("Gecikme Cezası"));
        if (!q.transaction().active()) q.transaction().start();
        q.open();
        for (; !q.eof(); q.next())
            l << QStringLiteral("%1 %2 %3 %4").arg(s(q, "IS_TURU"), s(q, "TUTAR_TURU")).arg(f(q, "TUTAR").asFloat()).arg(s(q, "KASA_ADI"));
        return l.join(QStringLiteral(" / "));
    }
    double a = 0;
};

// The road: an instalment of 1000 paid 45 days late opens the dialog; 2 % a month
// gives 30.00, posted as a debit with its cash collection.
TEST_F(CariVadeFarki, ALatePaymentOffersThePenaltyWhichPostsWithItsCollection) {
    // 45 days are one and a half months of 30 days, so 1000 × 2 % × 1.5 gives the 30 expected
    // below.
    const QDate vade = QDate::currentDate().addDays(-45);
    hareket(a, "0", 1000,
            {{"IS_TURU", "Taksit"}, {"TAKSIT", "1"}, {"ODEDI", "0"}, {"TK_TUTAR", 1000}, {"VADE", vade},
             {"KPBDVZ", "1"}, {"CARIKODU", "A1"}});
    TaksitListesiAcik = true;
    ASSERT_TRUE(carif::CariYukle(a));
    TZtAdQuery& hr = c->CariHr_Ds;
    ASSERT_TRUE(hr.locate(QStringLiteral("IS_TURU"), QStringLiteral("Taksit")));
    bool acildi = false;
    // The dialog opens inside hr.post(), so its handler has to be in place before the edit. acildi
    // is asserted afterwards because the checks in the handler would otherwise be skipped
    // unnoticed if no dialog came.
    testmodal::whenOpen<TK_CariVadeFarkiF>([&](TK_CariVadeFarkiF* d) {
        acildi = true;
        EXPECT_DOUBLE_EQ(d->CalcTUTAR->Value(), 1000);
        EXPECT_DOUBLE_EQ(d->CalcGCGN->Value(), 45);
        d->CalcORAN->SetValue(2);
        EXPECT_DOUBLE_EQ(d->CalcGCTUTAR->Value(), 30);
        d->ComboKASA->setCurrentIndex(d->ComboKASA->findText(QStringLiteral("MERKEZ")));
        QTest::mouseClick(d->ZtWinButton1, Qt::LeftButton);
    });
    hr.edit();
    // The unpaid instalment turns paid with today as its payment date, which against the due date
    // yields the 45 days.
    f(hr, "ODEDI").setValue(QStringLiteral("1"));
    f(hr, "TAK_ODTRH").setValue(QDate::currentDate());
    f(hr, "TAK_ODTURU").setValue(QStringLiteral("Evrak"));
    hr.post();
    ASSERT_TRUE(acildi);
    // The penalty stands on side "1" without a desk, its collection on side "0" at MERKEZ.
    EXPECT_EQ(satirlar(), QString::fromUtf8("Evrak 1 30  / Nakit 0 30 MERKEZ")) << "credit instalment: debit penalty";
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR WHERE KPB_TUTAR = 30")).toInt(), 1);
}

TEST_F(CariVadeFarki, RefusalsKeepTheDialogAndARefusedCollectionLeavesNothing) {
    TK_CariVadeFarkiF d;
    // The percent is cleared before DurumAyarla, so filling in 500 and 10 days yields no penalty
    // and the first refusal can be reached.
    d.CalcORAN->SetValue(0);
    d.DurumAyarla(a, QStringLiteral("TL"), QStringLiteral("1"), QStringLiteral("x"), QString(), 500, 10);
    EXPECT_DOUBLE_EQ(d.CalcGCTUTAR->Value(), 0) << "no percent: the penalty keeps its value";
    mesajlar.clear();
    EXPECT_FALSE(d.Uygula());
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Gecikme cezasını girmelisiniz.")});
    d.CalcGCTUTAR->SetValue(12.5);
    d.CalcGCGN->SetValue(20);
    EXPECT_DOUBLE_EQ(d.CalcGCTUTAR->Value(), 12.5) << "typed, and kept at a percent of 0";
    mesajlar.clear();
    // The collection box has not been touched, so this refusal also shows that it starts ticked.
    EXPECT_FALSE(d.Uygula()) << "collected without a cash desk";
    EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Kasa adını giriniz.")});

    // a refusal at the collection's post leaves the penalty unposted too
    d.ComboKASA->setCurrentIndex(d.ComboKASA->findText(QStringLiteral("MERKEZ")));
    ASSERT_TRUE(carif::CariYukle(a));
    auto kural = c->CariHr_Ds.beforePost;
    // The usual rule runs first, then the row of type "Nakit" is refused. The penalty is of type
    // "Evrak" and passes, so the failure falls on the second write.
    c->CariHr_Ds.beforePost = [&](db::DataSet& x) {
        if (kural) kural(x);
        if (x.fieldByName(QStringLiteral("IS_TURU")).asString() == QLatin1String("Nakit"))
            throw std::runtime_error("kasa kapalı");
    };
    // The exception must come out of Uygula, and both CARIHR and KASAHR must be empty afterwards
    // although the penalty's own post had succeeded.
    EXPECT_THROW(d.Uygula(), std::runtime_error);
    c->CariHr_Ds.beforePost = kural;
    EXPECT_EQ(satirlar(), QString());
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR")).toInt(), 0);

    // debit late movement: a credit penalty; not collected: the penalty alone
    d.CheckTAHSIL->setChecked(false);
    d.CalcORAN->SetValue(3);
    // 500 × 3 % × 20 / 30 = 10: once there is a percent, the computed amount replaces the typed
    // 12.5.
    EXPECT_DOUBLE_EQ(d.CalcGCTUTAR->Value(), 10);
    ASSERT_TRUE(d.Uygula());
    EXPECT_EQ(satirlar(), QStringLiteral("Evrak 0 10 "));
}

// A currency penalty carries its local amount at today's rate; a rate of 0
// is refused, naming the currency and the date.
TEST_F(CariVadeFarki, ACurrencyPenaltyTakesItsLocalAmountAtTodaysRate) {
    ayar("DVZKUL", "1");
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', 0, 0)"));
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, TARIH, ALIS, SATIS) VALUES (1, 'USD', CURRENT_DATE, 0, 0)"));
    calistir(QStringLiteral("UPDATE CARI SET DVZKUL = '1', DVZBRM = 'USD'"));
    TK_CariVadeFarkiF d;
    // 100 × 10 % over 30 days gives a penalty of 10 USD.
    d.DurumAyarla(a, QStringLiteral("USD"), QStringLiteral("0"), QStringLiteral("x"), QString(), 100, 30);
    d.CheckTAHSIL->setChecked(false);
    d.CalcORAN->SetValue(10);
    ASSERT_DOUBLE_EQ(d.CalcGCTUTAR->Value(), 10);
    mesajlar.clear();
    EXPECT_FALSE(d.Uygula());
    const QString red = QStringLiteral("USD ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                        QString::fromUtf8(" tarihli kur bulunamadı. Gecikme cezası kaydedilmedi.");
    EXPECT_TRUE(mesajlar.contains(red)) << mesajlar.join('|').toStdString();
    EXPECT_EQ(satirlar(), QString());

    // DOVIZHR keeps its rate of 0 for today, so the success that follows shows that today's rate
    // is taken from DOVIZ. The same dialog is applied again, as a refusal must leave its entries
    // usable.
    calistir(QStringLiteral("UPDATE DOVIZ SET ALIS = 30, SATIS = 31"));
    ASSERT_TRUE(d.Uygula()) << mesajlar.join('|').toStdString();
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT DOVIZ FROM CARIHR WHERE DVZBRM = 'USD' AND DVZ_HSISLE = '1'")).toDouble(), 10);
    // The expected rate is asked of DovizIslemKuru, not fixed at 30 or 31, so the test follows the
    // rule that function applies.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE DVZBRM = 'USD'")).toDouble(),
                     10 * DovizIslemKuru(3, 30, 31));
}

} // namespace
