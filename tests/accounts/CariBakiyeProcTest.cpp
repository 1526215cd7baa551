// The balance procedures of the year database, called directly with the
// condition texts the balance lists hand them.
#include "core/data/ZtAdQuery.h"
#include "tests/accounts/CariFixture.h"

namespace {

using carifx::CariTest;

// The helpers turn a scenario into rows of CARIHR for one card, hand a procedure the card's key
// and a condition text, and compare what comes back as a single line of text.
class CariBakiyeProc : public CariTest {
protected:
    void SetUp() override {
        CariTest::SetUp();
        k = kart("K1", "Kart");
        // kart() leaves Cari_Ds open on the new card; the tests here write and read by SQL and
        // never go through that dataset.
        c->Cari_Ds.close();
    }
    // emplace() does not replace a key that is already there, so a VADE or TARIHI passed in diger
    // wins over vade. Otherwise one day serves as both due date and movement date.
    void yaz(const char* turu, double tutar, QDate vade, std::map<QString, QVariant> diger = {}) {
        diger.emplace("VADE", vade);
        diger.emplace("TARIHI", vade);
        hareket(k, turu, tutar, diger);
    }
    // The local amount is ten times the currency amount, so USD 100 also counts as 1000 in local
    // money. No date is passed, so the row keeps the fixture's 2026-01-01.
    void dvz(const char* turu, double tutar, const char* brm) {
        const bool borc = QString::fromLatin1(turu) == "1";
        hareket(k, turu, tutar * 10,
                {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", brm}, {"DVZ_BTUT", borc ? tutar : 0.0},
                 {"DVZ_ATUT", borc ? 0.0 : tutar}});
    }
    // The text opens with WHERE, so callers add further conditions with AND. The cast to an
    // integer matters: arg() on a double would print 1234567 as 1.23457e+06.
    QString kart_() const { return QStringLiteral("WHERE BLCRKODU = %1").arg(qint64(k)); }
    // The local valor statement of the card against payment date R.
    QString valorSql(QDate r) const {
        // With a real date on both sides VADE - %1 counts days, negative when the due date lies
        // before R.
        const QString t = QStringLiteral("CAST('%1' AS DATE)").arg(r.toString(Qt::ISODate));
        // Four sums in a fixed order: debits, credits, debits times days, credits times days. A
        // debit of 100 due 10 days after R gives 100 in the first and 1000 in the third.
        return QStringLiteral("SELECT SUM(KPB_BTUT), SUM(KPB_ATUT), SUM(KPB_BTUT * (VADE - %1)), "
                              "SUM(KPB_ATUT * (VADE - %1)) FROM CARIHR %2")
            .arg(t, kart_());
    }
    // The rows of s (its "?" bound in order), fields by blanks, rows by "|".
    QString satir(QString s, const QVariantList& p) {
        // Each turn replaces the first "?" left, and the loop ends because ":P1" contains none.
        // Values are bound later, so a "?" inside a condition text is not touched.
        for (int i = 1; s.contains(QLatin1Char('?')); ++i)
            s.replace(s.indexOf(QLatin1Char('?')), 1, QStringLiteral(":P%1").arg(i));
        TZtAdQuery q(g->Lumora_DB);
        q.setSql(s);
        for (int i = 0; i < p.size(); ++i) q.paramByName(QStringLiteral("P%1").arg(i + 1)).setValue(p[i]);
        q.open();
        QStringList satirlar;
        for (; !q.eof(); q.next()) {
            QStringList l;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const db::Field& f = q.field(i);
                // QString::number drops trailing zeros, so 20.0 reads "20" and 20.02 stays
                // "20.02". Trimming removes the padding of fixed-width text and turns a blank
                // field into an empty one.
                l << (f.dataType() == db::FieldType::Float ? QString::number(f.asFloat()) : f.asString().trimmed());
            }
            satirlar << l.join(QLatin1Char(' '));
        }
        // No rows give an empty string, which is how the tests tell a missing row from a row of
        // zeros.
        return satirlar.join(QLatin1Char('|'));
    }
    double k = 0;
};

// The same three movements are summed three times and just the condition changes, so each
// difference in the result comes from the condition text.
TEST_F(CariBakiyeProc, LocalBalanceRoundsPerRowAndNamesTheSide) {
    yaz("1", 10.005, {2026, 1, 1});
    yaz("1", 10.005, {2026, 1, 2});
    yaz("0", 5, {2026, 1, 3});
    // 10.01 + 10.01, not 20.01
    EXPECT_EQ(satir(QStringLiteral("SELECT BORC, ALACAK, BAKIYE, BTR FROM CRBKYKPBUST(?, ?, 2)"), {k, kart_()}),
              QString::fromUtf8("20.02 5 15.02 Borç"));
    // The date keeps the first debit and drops the second debit and the credit of 3 January.
    EXPECT_EQ(satir(QStringLiteral("SELECT BORC, ALACAK, BAKIYE, BTR FROM CRBKYKPBUST(?, ?, 2)"),
                    {k, kart_() + QStringLiteral(" AND TARIHI <= '2026-01-01'")}),
              QString::fromUtf8("10.01 0 10.01 Borç"));
    // A condition that matches nothing still has to give one row, with zeros and its own side
    // text.
    EXPECT_EQ(satir(QStringLiteral("SELECT BORC, ALACAK, BAKIYE, BTR FROM CRBKYKPBUST(?, ?, 2)"),
                    {k, kart_() + QStringLiteral(" AND 1=0")}),
              QString::fromUtf8("0 0 0 Sıfır"));
}

// The expected days fit (credit days - debit days) / amount: a debit of 100 due 60 days before
// payment gives (0 + 6000) / 100 = 60, a credit gives -60, and the equal sums give (2000 - 1000) /
// 100 = 10.
TEST_F(CariBakiyeProc, ValorOfADebitACreditAndEqualSums) {
    const QDate bugun(2026, 1, 1), odeme = bugun.addDays(60);
    struct Durum {
        QList<std::tuple<const char*, double, QDate>> hr;
        double valor;
    };
    // a debit due on the day, a credit due on the day, equal sums due on days 10 and 20
    for (const Durum& d : {Durum{{{"1", 100, bugun}}, 60}, Durum{{{"0", 100, bugun}}, -60},
                           Durum{{{"1", 100, odeme.addDays(10)}, {"0", 100, odeme.addDays(20)}}, 10}}) {
        // The cases share one card, so rows left from the case before would enter the next sums.
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        for (const auto& [t, tutar, v] : d.hr) yaz(t, tutar, v);
        EXPECT_EQ(sql(QStringLiteral("SELECT VALOR FROM CRBKYVALOR(?, '1', ?)"), {k, valorSql(odeme)}).toDouble(), d.valor);
    }
    // the currency valor needs currency use
    EXPECT_FALSE(sql(QStringLiteral("SELECT VALOR FROM CRBKYVALOR(?, '0', ?)"), {k, valorSql(odeme)}).isValid());
}

TEST_F(CariBakiyeProc, CurrencyRowsFollowCurrencyUseAndTheFilterBounds) {
    // In local money the three rows make 1000 - 300 - 500 = 200 debit, while the currencies stand
    // at USD 70 debit and EUR 50 credit.
    dvz("1", 100, "USD");
    dvz("0", 30, "USD");
    dvz("0", 50, "EUR");
    const QString sart = kart_() + QStringLiteral(" AND DVZKUL = '1' AND DVZ_HSISLE = '1'");
    const QString ust = QStringLiteral("SELECT DVZBRM, BORC, ALACAK, BAKIYE, BTR FROM CRBKYDVZUST(?, ?, ?, 2)");
    EXPECT_EQ(satir(ust, {k, QStringLiteral("USD"), sart}), QString());  // currencies off: no row
    // With currencies off the totals hold the local row alone; the same call gives three rows at
    // the end of the test.
    EXPECT_EQ(satir(QStringLiteral("SELECT COUNT(*) FROM CRBKYALTTOPLAM(?, ?, ?, 2, 2)"), {k, kart_(), sart}),
              QStringLiteral("1"));
    ayar("DVZKUL", "1");
    // The procedures take the switch from the AYAR table; the period test below turns the currency
    // rows on with this update alone.
    calistir(QStringLiteral("UPDATE AYAR SET DVZKUL = '1'"));
    EXPECT_EQ(satir(ust, {k, QStringLiteral("USD"), sart}), QString::fromUtf8("USD 100 30 70 Borç"));
    // A quote in the unit must come back unchanged, and once currencies are on a unit without
    // movements gets a row of zeros.
    EXPECT_EQ(satir(ust, {k, QStringLiteral("X'Y"), sart}), QString::fromUtf8("X'Y 0 0 0 Sıfır"));

    struct Durum {
        // Zero switches a bound off. Both bounds are inclusive, as 70 to 70 accepts USD 70, and
        // they compare the size of the balance whatever its side.
        double min, max;
        // Empty or blank accepts either side.
        const char* btr;
        // "1" needs one currency that meets all conditions together: from 60 with Alacak fails,
        // since USD 70 is a debit and the EUR credit is just 50.
        const char* sonuc;
    };
    // USD 70 debit, EUR 50 credit
    for (const Durum& d : {Durum{0, 0, " ", "1"}, Durum{60, 0, "", "1"}, Durum{80, 0, "", "0"}, Durum{0, 60, "", "1"},
                           Durum{0, 40, "", "0"}, Durum{0, 0, "Alacak", "1"}, Durum{60, 0, "Alacak", "0"},
                           Durum{70, 70, "Borç", "1"}})
        EXPECT_EQ(satir(QStringLiteral("SELECT SONUC FROM CRBKYDVZFILTER(?, ?, ?, ?, ?, 2)"),
                        {k, sart, d.min, d.max, QString::fromUtf8(d.btr)}),
                  QString::fromLatin1(d.sonuc))
            << d.min << " " << d.max << " " << d.btr;

    // the totals: the local row first, then one per currency keeping the local balance
    EXPECT_EQ(satir(QStringLiteral("SELECT HESAP, CARIBRC, CARIALC, BKYBRC, BKYALC, BTR, KPBBAKIYE FROM "
                                   "CRBKYALTTOPLAM(?, ?, ?, 2, 2) ORDER BY HESAP"),
                    {k, kart_(), sart}),
              QString::fromUtf8("EUR 0 50 0 50 Alacak 200|TL 1000 800 200 0 Borç 200|USD 100 30 70 0 Borç 200"));
}

// The period procedures: debits and credits each by their own condition,
// rounded per row, the currency row only with currency use, the totals netted.
TEST_F(CariBakiyeProc, PeriodSumsNetTotalsAndCurrencyUse) {
    yaz("1", 10.005, {2026, 1, 1});
    yaz("1", 10.005, {2026, 1, 2});
    yaz("0", 30, {2026, 2, 1});
    // Dated outside both periods, so it would show up in any sum that ignored the date condition.
    yaz("0", 99, {2026, 3, 1});
    // These rows are dated in January, so the condition on DVZ_HSISLE is what keeps their 1000 and
    // 300 out of the local sums.
    dvz("1", 100, "USD");
    dvz("0", 30, "USD");
    // local sums without the movements kept on a currency balance
    const QString yerel = kart_() + QStringLiteral(" AND COALESCE(DVZ_HSISLE,'')<>'1'");
    const QString ocak = yerel + QStringLiteral(" AND TARIHI <= '2026-01-31' AND TUTAR_TURU='1'");
    const QString subat = yerel + QStringLiteral(" AND TARIHI BETWEEN '2026-02-01' AND '2026-02-28' AND TUTAR_TURU='0'");
    const QString kpb = QStringLiteral("SELECT BORC, ALACAK, BAKIYE, BTR FROM CRDONEMKPB(?, ?, ?, 2)");
    // The balance carries no sign: 20.02 - 30 comes out as 9.98 and the side text says Alacak.
    EXPECT_EQ(satir(kpb, {k, ocak, subat}), QString::fromUtf8("20.02 30 9.98 Alacak"));
    EXPECT_EQ(satir(kpb, {k, ocak, kart_() + QStringLiteral(" AND 1=0")}), QString::fromUtf8("20.02 0 20.02 Borç"));
    EXPECT_EQ(satir(kpb, {k, kart_() + QStringLiteral(" AND 1=0"), kart_() + QStringLiteral(" AND 1=0")}),
              QString::fromUtf8("0 0 0 Sıfır"));

    // This condition names no side and is passed for debits and credits alike; 100 and 30 still
    // come apart because dvz() fills one of DVZ_BTUT and DVZ_ATUT and leaves the other 0.
    const QString dv = kart_() + QStringLiteral(" AND DVZKUL='1' AND DVZ_HSISLE='1'");
    const QString dvzSql = QStringLiteral("SELECT DVZBRM, BORC, ALACAK, BAKIYE, BTR FROM CRDONEMDVZ(?, ?, ?, ?, 2)");
    const QString alt = QStringLiteral("SELECT HESAP, BORC, ALACAK FROM CRDONEMALT(?, ?, ?, ?, ?, ?, 2, 2)");
    EXPECT_EQ(satir(dvzSql, {k, QStringLiteral("USD"), dv, dv}), QString());  // currencies off
    // The totals show the net on the greater side and 0 on the other: 30 - 20.02 = 9.98 as credit.
    EXPECT_EQ(satir(alt, {k, ocak, subat, QStringLiteral("USD"), dv, dv}), QString::fromUtf8("TL 0 9.98"));
    calistir(QStringLiteral("UPDATE AYAR SET DVZKUL = '1'"));
    EXPECT_EQ(satir(dvzSql, {k, QStringLiteral("USD"), dv, dv}), QString::fromUtf8("USD 100 30 70 Borç"));
    EXPECT_EQ(satir(dvzSql, {k, QStringLiteral("X'Y"), dv, dv}), QString::fromUtf8("X'Y 0 0 0 Sıfır"));
    // local debit greater, the currency's credit side 0; a card without currency gives a blank kind
    EXPECT_EQ(satir(alt, {k, ocak, kart_() + QStringLiteral(" AND 1=0"), QStringLiteral("USD"), dv, dv}),
              QString::fromUtf8("TL 20.02 0|USD 70 0"));
    // The row for an empty unit is still there; its first field trims to nothing, hence the blank
    // right after the "|".
    EXPECT_EQ(satir(alt, {k, ocak, ocak + QStringLiteral(" AND 1=0"), QString(), dv, dv}),
              QString::fromUtf8("TL 20.02 0| 0 0"));
}

} // namespace
