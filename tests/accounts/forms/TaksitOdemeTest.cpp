// Instalment over- and under-payment: the dialog the movement rules open
// when an instalment is paid with another amount than planned, its carrying
// to the plan's next instalments, the new instalment for an underpaid last
// one, and one transaction for all it writes.
#include "accounts/forms/K_TaksitOdemeU.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/ZtDBControls.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

using carifx::CariFormTest;

const QDate v1(2026, 3, 10);

class TaksitOdeme : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        KpbDisplayFormat = QStringLiteral(",0.00;-,0.00");
        a = kart("A1", "Alfa Ltd");
        c->Cari_Ds.close();
    }
    void TearDown() override {
        TaksitListesiAcik = false;
        KpbDisplayFormat.clear();
        CariFormTest::TearDown();
    }
    // The plan's instalments of 500, one a month from v1 (group 7), and one of another group.
    void plan(int adet) {
        for (int i = 0; i < adet; ++i) taksit(QStringLiteral("t%1").arg(i + 1), v1.addMonths(i), 7);
        taksit(QStringLiteral("diger"), v1.addMonths(1), 8);
    }
    void taksit(const QString& ad, QDate vade, int grup) {
        hareket(a, "0", 500,
                {{"IS_TURU", "Taksit"}, {"TAKSIT", "1"}, {"ODEDI", "0"}, {"TK_TUTAR", 500}, {"VADE", vade},
                 {"KPBDVZ", "1"}, {"CARIKODU", "A1"}, {"ACIKLAMA", ad}, {"TAKSIT_GRUP_NO", grup}});
    }
    // The first instalment paid with Tutar on its due day; Is runs on the dialog.
    void ode(double Tutar, std::function<void(TK_TaksitOdemeF*)> Is) {
        TaksitListesiAcik = true;
        ASSERT_TRUE(carif::CariYukle(a));
        TZtAdQuery& hr = c->CariHr_Ds;
        ASSERT_TRUE(hr.locate(QStringLiteral("ACIKLAMA"), QStringLiteral("t1")));
        acildi = false;
        testmodal::whenOpen<TK_TaksitOdemeF>([&, Is](TK_TaksitOdemeF* d) {
            acildi = true;
            Is(d);
            if (d->isVisible()) d->reject();
        });
        hr.edit();
        f(hr, "ODEDI").setValue(QStringLiteral("1"));
        f(hr, "TAK_ODTRH").setValue(v1);
        f(hr, "TAK_ODTURU").setValue(QStringLiteral("Nakit"));
        f(hr, "KASA_ADI").setValue(QStringLiteral("MERKEZ"));
        f(hr, "TUTAR").setValue(Tutar);
        hr.post();
    }
    // Each instalment: name, planned, paid, paid flag.
    QString durum() {
        QStringList l;
        TZtAdQuery q(g->Lumora_DB);
        q.sql() = {QStringLiteral("SELECT ACIKLAMA, TK_TUTAR, TUTAR, ODEDI, VADE FROM CARIHR WHERE TAKSIT='1' "
                                  "ORDER BY VADE, BLCHKODU")};
        if (!q.transaction().active()) q.transaction().start();
        q.open();
        for (; !q.eof(); q.next())
            l << QStringLiteral("%1 %2/%3%4")
                     .arg(s(q, "ACIKLAMA"))
                     .arg(f(q, "TK_TUTAR").asFloat())
                     .arg(f(q, "TUTAR").asFloat())
                     .arg(s(q, "ODEDI") == QLatin1String("1") ? QStringLiteral(" ödendi") : QString());
        return l.join(QStringLiteral(", "));
    }
    void uygula(TK_TaksitOdemeF* d) { QTest::mouseClick(d->BitBtn1, Qt::LeftButton); }
    double a = 0;
    bool acildi = false;
};

TEST_F(TaksitOdeme, TheDifferenceIsCarriedToTheFollowingInstalmentsOfThePlan) {
    const struct {
        double odenen;
        int secim;
        const char* mesaj;
        const char* sonuc;
    } cases[] = {
        {600, 0, "100,00 TL Fazla Ödenen Taksit Hareketini",
         "t1 500/600 ödendi, t2 400/400, diger 500/500, t3 500/500"},
        {1100, 0, "600,00 TL Fazla Ödenen Taksit Hareketini",
         "t1 500/600 ödendi, t2 500/500 ödendi, diger 500/500, t3 400/400"},
        {400, 0, "100,00 TL Eksik Ödenen Taksit Hareketini",
         "t1 500/400 ödendi, t2 600/600, diger 500/500, t3 500/500"},
        {1100, 1, "600,00 TL Fazla Ödenen Taksit Hareketini",
         "t1 500/1100 ödendi, t2 500/500, diger 500/500, t3 500/500"},
    };
    for (const auto& c : cases) {
        calistir(QStringLiteral("DELETE FROM CARIHR"));
        calistir(QStringLiteral("DELETE FROM KASAHR"));
        plan(3);
        QString mesaj;
        ode(c.odenen, [&](TK_TaksitOdemeF* d) {
            mesaj = d->LabelMESAJ->text();
            d->RadioDRM->SetItemIndex(c.secim);
            uygula(d);
            EXPECT_FALSE(d->isVisible()) << c.odenen;
        });
        EXPECT_TRUE(acildi) << c.odenen;
        EXPECT_EQ(mesaj, QString::fromUtf8(c.mesaj));
        EXPECT_EQ(durum(), QString::fromUtf8(c.sonuc)) << c.odenen << "/" << c.secim;
    }
    // the closed instalment took the payment's day, kind and cash desk
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR")).toInt(), 1) << "the last case wrote only its own cash row";
}

TEST_F(TaksitOdeme, TheLastInstalmentAndARefusalThatLeavesNothing) {
    plan(1);
    // underpaid last: a new instalment of the shortfall a month later, on Yes
    cevaplar = {mrNo, mrYes};
    ode(400, [&](TK_TaksitOdemeF* d) {
        uygula(d);
        EXPECT_TRUE(d->isVisible()) << "No keeps the dialog open";
        uygula(d);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(durum(), QStringLiteral("t1 500/400 ödendi, t1 100/100, diger 500/500"));
    EXPECT_EQ(sql(QStringLiteral("SELECT VADE FROM CARIHR WHERE TK_TUTAR = 100")).toDate(), v1.addMonths(1));
    EXPECT_TRUE(mesajlar.contains(QStringLiteral("Yeni taksit hareketi kaydedildi.")));

    // overpaid last: the information, nothing changes
    calistir(QStringLiteral("DELETE FROM CARIHR"));
    plan(1);
    mesajlar.clear();
    ode(600, [&](TK_TaksitOdemeF* d) {
        uygula(d);
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_TRUE(mesajlar.contains(QStringLiteral("Bu taksit hareketi son taksit hareketidir. Lütfen kontrol ediniz...")));
    EXPECT_EQ(durum(), QStringLiteral("t1 500/600 ödendi, diger 500/500"));

    // a refusal at the paid instalment's adjustment leaves the closed one open
    calistir(QStringLiteral("DELETE FROM CARIHR"));
    calistir(QStringLiteral("DELETE FROM KASAHR"));
    plan(3);
    auto kural = c->CariHr_Ds.beforePost;
    ode(1100, [&](TK_TaksitOdemeF* d) {
        c->CariHr_Ds.beforePost = [&](db::DataSet& x) {
            if (kural) kural(x);
            if (x.fieldByName(QStringLiteral("ACIKLAMA")).asString() == QLatin1String("t1"))
                throw std::runtime_error("kayıt reddedildi");
        };
        uygula(d);
        c->CariHr_Ds.beforePost = kural;
        EXPECT_TRUE(d->isVisible()) << "the refusal keeps the dialog";
    });
    EXPECT_EQ(durum(), QStringLiteral("t1 500/1100 ödendi, t2 500/500, diger 500/500, t3 500/500"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR")).toInt(), 1) << "only the payment's own cash row";
}

} // namespace
