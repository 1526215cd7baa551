// Instalment plans: the split, the detail rows and the application to an
// account through the real current-account, cash and bank rules.
#include "finance/D_Taksit.h"
#include "finance/TaksitBirlestir.h"
#include "tests/finance/FinansFixture.h"

namespace {

using namespace finansfx;

// Stands in for the plan card. It logs focus and total calls as text, so a test can match an entry
// such as "Odakla:0:TOPLAM" (page, then field). PlanGorunumu leaves no trace, and the two
// visibility answers are plain flags that a test may set.
struct SahteTaksitKarti : ITaksitKarti {
    QStringList cagrilar;
    bool kasa = false, banka = false;
    void Odakla(int s, const QString& a) override { cagrilar << QStringLiteral("Odakla:%1:%2").arg(s).arg(a); }
    void PlanGorunumu() override {}
    void ToplamGoster(const QString& t, const QString& b) override { cagrilar << QStringLiteral("Toplam:") + t + b; }
    bool KasaGorunur() const override { return kasa; }
    bool BankaGorunur() const override { return banka; }
};

// Runs the real instalment module on the database of FinansTest, with two local-currency accounts
// (M1, M2) and one cash box as the common starting data. Each test then goes through the same
// order: plan, split, post, detail, application.
class TaksitTest : public FinansTest {
protected:
    void SetUp() override {
        FinansTest::SetUp();
        taksit = std::make_unique<TD_Taksit>();
        // The global pointer has to name this test's module, since code outside the test reaches
        // the module through it. TearDown clears it again.
        D_Taksit = taksit.get();
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL) VALUES "
                                "(3, 'M1', 'Acar Ltd', 'Ali', 'Acar', '0')"));
        calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, DVZKUL) VALUES (4, 'M2', 'Beta', '0')"));
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (91, 'MERKEZ', 'Ali')"));
        // The plan is applied to whichever account is open in Cari_Ds, so account 3 (M1) is the
        // default target. A test picks another one by reopening this dataset.
        finans::Ac(cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {3});
        // The transaction date differs on purpose from the fixture's today, 16 December 2026. Rows
        // dated 1 December therefore prove that this field was used and not the clock.
        taksit->IslemTarihi = QDate(2026, 12, 1);
    }
    // The module goes before the base class takes down the modules and the database under it. The
    // card pointer must be cleared because a test may have set it to a local object that no longer
    // exists.
    void TearDown() override {
        taksit.reset();
        D_Taksit = nullptr;
        TaksitKarti = nullptr;
        TaksitBelgesi = nullptr;
        FinansTest::TearDown();
    }
    TZtAdQuery& p() { return taksit->Taksit_Ds; }
    // A plan typed in and saved, its detail generated.
    void plan(const char* ad, double toplam, double pesinat, int adet, double kusurat = 0, bool detay = true) {
        taksit->PlanAc();
        p().append();
        f(p(), "TAKSIT_ADI").setValue(QString::fromLatin1(ad));
        f(p(), "TOPLAM").setValue(toplam);
        f(p(), "PESINAT").setValue(pesinat);
        f(p(), "KASA_ADI").setValue(QStringLiteral("MERKEZ"));
        f(p(), "TAKSIT_ADEDI").setValue(adet);
        f(p(), "TPL_KUSURAT").setValue(kusurat);
        f(p(), "ACIKLAMA").setValue(QStringLiteral("Plan"));
        taksit->TaksitAyarla();
        p().post();
        if (detay) {
            ASSERT_TRUE(taksit->DetayOlustur());
        }
        // The first due date lives on the module and is not a plan field, so it is set after the
        // post. The 31st makes the month-end rule visible: the next instalments fall on 28
        // February and 31 March.
        taksit->IlkTaksitTarihi = QDate(2027, 1, 31);
    }
    // Reads in the main connection's own transaction, so changes not yet committed there are seen
    // too. Values keep the column order of the query, which the tests rely on when they index a
    // row.
    QList<QVariantList> satirlar(const QString& sql) {
        QList<QVariantList> r;
        db::SqlQuery q(g->Lumora_DB, &g->Lumora_DB.Transaction());
        q.setSql(sql);
        q.open();
        for (; !q.eof(); q.next()) {
            QVariantList s;
            for (int i = 0; i < q.fieldCount(); ++i) s << q.field(i).value();
            r << s;
        }
        return r;
    }
    std::unique_ptr<TD_Taksit> taksit;
};

TEST(TaksitBolumu, SplitsTheRestIntoEqualInstalmentsAndARemainder) {
    const struct {
        double toplam, pesinat;
        int adet;
        double kusurat, taksit, kalan;
    } cases[] = {
        {1000, 0, 3, 0, 333.33, 0.01},   {1000, 0, 3, 10, 330, 10},     {1000, 0, 3, 50, 350, -50},
        {1000, 1000, 3, 0, 0, 0},        {1000, 0, 0, 0, 0, 0},         {3100, 100, 3, 0, 1000, 0},
        {1000, 0, 5, 300, 300, -500},    {100, 0, 7, 0.01, 14.28, 0.04},
    };
    for (const auto& c : cases) {
        const TTaksitBolumu b = TD_Taksit::TaksitBol(c.toplam, c.pesinat, c.adet, c.kusurat, 2);
        EXPECT_DOUBLE_EQ(b.Taksit, c.taksit) << c.toplam << "/" << c.adet << " k " << c.kusurat;
        EXPECT_NEAR(b.Kusurat, c.kalan, 1e-9) << c.toplam << "/" << c.adet << " k " << c.kusurat;
    }
}

// The instalment number starts at 1, which returns the first date itself. Later dates are counted
// from that first date and not from the one before, so 31 January, clipped to 28 February, is back
// on the 31st in March. With a step of 1 month and 15 days the third date lies 2 months and 30
// days after 1 March, on 31 May.
TEST(TaksitBolumu, DueDatesStepFromTheFirstDate) {
    const struct {
        QDate ilk;
        int ay, gun;
        QList<QDate> vadeler;
    } cases[] = {
        {{2027, 1, 31}, 1, 0, {{2027, 1, 31}, {2027, 2, 28}, {2027, 3, 31}, {2027, 4, 30}}},
        {{2028, 1, 31}, 1, 0, {{2028, 1, 31}, {2028, 2, 29}}},
        {{2027, 3, 1}, 1, 15, {{2027, 3, 1}, {2027, 4, 16}, {2027, 5, 31}}},
        {{2027, 3, 1}, 0, 7, {{2027, 3, 1}, {2027, 3, 8}, {2027, 3, 15}}},
    };
    for (const auto& c : cases)
        for (int i = 1; i <= c.vadeler.size(); ++i)
            EXPECT_EQ(TD_Taksit::Vade(c.ilk, c.ay, c.gun, i), c.vadeler[i - 1]) << c.ilk.toString().toStdString() << " " << i;
}

// TAKSIT_KSTEKLE decides which row takes the remainder: "1" the first instalment, "0" the last.
// The instalment count is left at its default here, which yields three rows.
TEST_F(TaksitTest, TheDetailPutsTheRemainderOnTheChosenInstalment) {
    for (const auto& [ekle, ilk, son] : {std::tuple{"1", 333.34, 333.33}, std::tuple{"0", 333.33, 333.34}}) {
        // Both passes read the whole detail table by position, so the rows of the pass before must
        // be gone.
        calistir(QStringLiteral("DELETE FROM TAKSIT_DT"));
        calistir(QStringLiteral("DELETE FROM TAKSIT"));
        taksit->PlanAc();
        p().append();
        f(p(), "TAKSIT_ADI").setValue(QStringLiteral("P%1").arg(QLatin1String(ekle)));
        f(p(), "TOPLAM").setValue(1000.0);
        f(p(), "TAKSIT_KSTEKLE").setValue(QString::fromLatin1(ekle));
        taksit->TaksitAyarla();
        p().post();
        ASSERT_TRUE(taksit->DetayOlustur());
        const auto r = satirlar(QStringLiteral("SELECT IS_TURU, TUTAR, HESAP, TUTAR_TURU FROM TAKSIT_DT ORDER BY BLTDKODU"));
        // One document row for the total comes first, followed by the three instalments on the
        // opposite side.
        ASSERT_EQ(r.size(), 4);
        EXPECT_EQ(r[0], (QVariantList{"Evrak", 1000.0, "TL", "1"}));
        EXPECT_EQ(r[1], (QVariantList{"Taksit", ilk, "TL", "0"}));
        EXPECT_EQ(r[2][1].toDouble(), 333.33);
        EXPECT_EQ(r[3], (QVariantList{"Taksit", son, "TL", "0"}));
        // The detail total covers the instalments only: 333.34 + 333.33 + 333.33 = 1000. With the
        // document row it would be 2000.
        EXPECT_DOUBLE_EQ(taksit->DetayToplami, 1000.0);
        // The write permission is open only while the rows are generated, and must be closed again
        // on success.
        EXPECT_FALSE(taksit->TaksitDetayYazilabilir);
    }
}

// Generating over existing rows asks first. A refusal returns false and keeps the old rows, a yes
// deletes them and writes the new set.
TEST_F(TaksitTest, RegeneratingReplacesTheRowsAndDecliningKeepsThem) {
    plan("YENI", 1200, 0, 3);
    p().edit();
    f(p(), "TAKSIT_ADEDI").setValue(4);
    taksit->TaksitAyarla();
    p().post();
    cevaplar = {mrNo};
    EXPECT_FALSE(taksit->DetayOlustur());
    // The plan already says four instalments, yet the three old rows of 400 stay until the user
    // agrees.
    EXPECT_EQ(sayi("TAKSIT_DT", "IS_TURU = 'Taksit'"), 3);
    EXPECT_FALSE(taksit->TaksitDetayYazilabilir) << "a declined question leaves no write permission";
    TZtAdQuery& d = taksit->TaksitDt_Ds;
    EXPECT_THROW(d.append(), db::SilentAbort) << "the detail takes no row by hand";
    cevaplar = {mrYes};
    EXPECT_TRUE(taksit->DetayOlustur());
    EXPECT_EQ(kalici("TAKSIT_DT", "IS_TURU = 'Taksit' AND TUTAR = 300"), 4);
    // Four instalments of 1200 / 4 = 300 and one document row; an old row left behind would raise
    // this count.
    EXPECT_EQ(kalici("TAKSIT_DT"), 5);
}

// Total 3100 less a down payment of 100 leaves 3000, so three instalments of 1000. All five
// account rows carry one group number, which is what ties them together for later work on the
// plan.
TEST_F(TaksitTest, ASaleWritesTheDocumentTheDownPaymentAndTheInstalmentsOfOneGroup) {
    plan("SATIS", 3100, 100, 3);
    ASSERT_TRUE(taksit->PlanUygula());
    const auto r = satirlar(QStringLiteral(
        "SELECT IS_TURU, TUTAR, TK_TUTAR, TUTAR_TURU, TAKSIT, ODEDI, VADE, CARIKODU, ACIKLAMA FROM CARIHR ORDER BY BLCHKODU"));
    ASSERT_EQ(r.size(), 5);
    // The document's due date is compared with itself and so left open; the other columns are
    // fixed. Document and down payment count as paid (ODEDI 1), the instalments as unpaid and
    // flagged with TAKSIT 1.
    EXPECT_EQ(r[0], (QVariantList{"Evrak", 3100.0, 3100.0, "1", "0", "1", r[0][6], "M1", "Plan"}));
    EXPECT_EQ(r[1].mid(0, 6), (QVariantList{"Nakit", 100.0, 100.0, "0", "0", "1"}));
    const QDate vadeler[] = {{2027, 1, 31}, {2027, 2, 28}, {2027, 3, 31}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r[2 + i].mid(0, 7), (QVariantList{"Taksit", 1000.0, 1000.0, "0", "1", "0", vadeler[i]})) << i;
    EXPECT_EQ(kalici("CARIHR"), 5);
    EXPECT_EQ(kalici("KASAHR", "KPB_TUTAR = 100 AND KASA_ADI = 'MERKEZ' AND IS_TURU = '0'"), 1) << "the down payment's cash row";
    EXPECT_EQ(sql("SELECT COUNT(DISTINCT TAKSIT_GRUP_NO) FROM CARIHR").toInt(), 1);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR WHERE TARIHI = '2026-12-01'").toInt(), 5);

    // The same stored plan is applied again, now to account M2. Applying does not use up the plan
    // or its detail.
    finans::Ac(cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {4});
    ASSERT_TRUE(taksit->PlanUygula());
    EXPECT_EQ(sql("SELECT COUNT(DISTINCT TAKSIT_GRUP_NO) FROM CARIHR").toInt(), 2) << "each application its own group";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR WHERE CARIKODU = 'M2'").toInt(), 5);
    EXPECT_FALSE(TaksitPlanAcik);
}

// TUTAR_TURU of the plan sets the side of the document row, and the instalments take the other
// one: "0" for the document gives "1" for the instalments, the reverse of a sale.
TEST_F(TaksitTest, APurchaseSwapsTheSidesAndACardPlanWritesPaidSlips) {
    bankaEkle(7, QStringLiteral("ZIRAAT"));
    calistir(QStringLiteral("UPDATE BANKA SET POS_KULLAN = '1' WHERE BLBKKODU = 7"));
    // The detail is held back because its sides come from the plan, and the side is changed just
    // below.
    plan("ALIS", 900, 0, 3, 0, false);
    p().edit();
    f(p(), "TUTAR_TURU").setValue(QStringLiteral("0"));
    p().post();
    ASSERT_TRUE(taksit->DetayOlustur());
    ASSERT_TRUE(taksit->PlanUygula());
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR WHERE IS_TURU = 'Evrak' AND TUTAR_TURU = '0'").toInt(), 1);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR WHERE IS_TURU = 'Taksit' AND TUTAR_TURU = '1' AND TAKSIT = '1'").toInt(), 3);
}

// An application is all or nothing: a database error at any of its inserts must undo the account
// rows and the cash row together, and close the edit on the movement dataset.
TEST_F(TaksitTest, ARefusalAtAnyLaterPostLeavesNothingAndTheDetailStands) {
    plan("RED", 3100, 100, 3);
    // The qualified name is needed because the one-table overload in FinansTest hides the base
    // version. The list is empty since this test makes its own triggers, which refuse only while
    // their name stands in T_ENJEKTE.
    testdb::GenelDbTest::enjekteHazirla(QStringList{});
    // 31 March is the due date of the third instalment, so this refusal comes at the end, when
    // there are earlier rows to take back. The other trigger strikes at the cash row of the down
    // payment.
    calistir(QStringLiteral("CREATE TRIGGER T_ENJEKTE_VADE FOR CARIHR BEFORE INSERT AS BEGIN "
                            "IF (NEW.VADE = '2027-03-31' AND EXISTS(SELECT 1 FROM T_ENJEKTE WHERE TABLO = 'VADE')) "
                            "THEN EXCEPTION T_ENJEKTE_HATA; END"));
    calistir(QStringLiteral("CREATE TRIGGER T_ENJEKTE_KASAHR FOR KASAHR BEFORE INSERT AS BEGIN "
                            "IF (EXISTS(SELECT 1 FROM T_ENJEKTE WHERE TABLO = 'KASAHR')) THEN EXCEPTION T_ENJEKTE_HATA; END"));
    for (const char* yer : {"KASAHR", "VADE"}) {
        enjekte(QString::fromLatin1(yer), true);
        EXPECT_ANY_THROW(taksit->PlanUygula()) << yer;
        enjekte({}, false);
        EXPECT_EQ(kalici("CARIHR"), 0) << yer;
        EXPECT_EQ(sayi("CARIHR"), 0) << yer;
        EXPECT_EQ(kalici("KASAHR"), 0) << yer;
        EXPECT_FALSE(cari->CariHr_Ds.editing());
        EXPECT_EQ(kalici("TAKSIT_DT"), 5) << "the plan is kept for another try";
    }
    // With the triggers at rest the same plan goes through, which shows that the failed tries left
    // no state behind in the module.
    ASSERT_TRUE(taksit->PlanUygula());
    EXPECT_EQ(kalici("CARIHR"), 5);
}

// 1000 / 5 = 200 goes to the nearest multiple of 300, which is 300, and 5 x 300 leaves -500. The
// row taking the remainder would be 300 - 500 = -200, so the post is refused with one message.
TEST_F(TaksitTest, ANegativeInstalmentIsRefusedAtThePlansPost) {
    taksit->PlanAc();
    p().append();
    f(p(), "TAKSIT_ADI").setValue(QStringLiteral("EKSI"));
    f(p(), "TOPLAM").setValue(1000.0);
    f(p(), "TAKSIT_ADEDI").setValue(5);
    f(p(), "TPL_KUSURAT").setValue(300.0);
    taksit->TaksitAyarla();
    EXPECT_DOUBLE_EQ(f(p(), "TPL_KSTMIK").asFloat(), -500);
    mesajlar.clear();
    EXPECT_THROW(p().post(), db::SilentAbort);
    EXPECT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.value(0).contains(U("eksi tutara"))) << mesajlar.value(0).toStdString();
    EXPECT_EQ(kalici("TAKSIT"), 0);
    // The refused post leaves the new row open, so it can be corrected and posted again. With 250
    // the remainder is 1000 - 1250 = -250 and the row that takes it comes to exactly 0, which is
    // still accepted.
    f(p(), "TPL_KUSURAT").setValue(250.0);
    taksit->TaksitAyarla();
    p().post();
    EXPECT_EQ(kalici("TAKSIT"), 1) << "a remainder leaving every row above 0 stays";
}

// Each case spoils one field of an otherwise valid plan and expects a single message plus a focus
// call. The order of the checks matters, since only the first failing one reports.
TEST_F(TaksitTest, TheCardsChecksNameThePageAndTheField) {
    SahteTaksitKarti kart;
    TaksitKarti = &kart;
    TaksitPlanAcik = true;
    const struct {
        const char* alan;
        QVariant deger;
        const char* mesaj;
        const char* odak;
    } cases[] = {
        {"TAKSIT_ADI", QVariant(), "Taksit Planı Adını girmelisiniz!..", "Odakla:0:TAKSIT_ADI"},
        {"TOPLAM", QVariant(), "Toplam tutarı girmelisiniz!..", "Odakla:0:TOPLAM"},
        {"TAKSIT_AY", QVariant(), "Taksit Aralığını (Ay) girmelisiniz!..", "Odakla:1:TAKSIT_AY"},
        // the split of a down payment above the total fails the fraction check first
        {"PESINAT", 2000.0, "Minumum küsürat miktarı, Taksit Tutarından büyük olamaz!", "Odakla:0:TPL_KUSURAT"},
        {"KPBDVZ", "0", "Döviz birimini belirtmelisiniz!..", "Odakla:1:DVZBRM"},
    };
    for (const auto& c : cases) {
        taksit->PlanAc();
        p().append();
        f(p(), "TAKSIT_ADI").setValue(QStringLiteral("KONTROL"));
        f(p(), "TOPLAM").setValue(1000.0);
        // Comes after the valid values so that it can overwrite them, as the TAKSIT_ADI and TOPLAM
        // cases do. The split then has to cope with an empty field as well.
        f(p(), c.alan).setValue(c.deger);
        taksit->TaksitAyarla();
        mesajlar.clear();
        kart.cagrilar.clear();
        EXPECT_THROW(p().post(), db::SilentAbort) << c.alan;
        EXPECT_EQ(mesajlar, QStringList{U(c.mesaj)}) << c.alan;
        EXPECT_TRUE(kart.cagrilar.contains(QString::fromLatin1(c.odak))) << c.alan;
        // A refused post keeps the row in append state, so it must be dropped before the next case
        // opens the plan again.
        p().cancel();
    }
    EXPECT_EQ(kalici("TAKSIT"), 0);
    cevaplar = {mrNo};  // no detail after the post
    plan("IKINCI", 900, 0, 3, 0, false);
    EXPECT_EQ(kalici("TAKSIT"), 1);
    EXPECT_EQ(kalici("TAKSIT_DT"), 0);
}

// Each step repairs only the cause of the refusal before it, so the next check is reached: detail
// rows, first due date, a plan still being edited, then an empty description. The last is a
// question that the user may decline. These refusals return false and do not throw.
TEST_F(TaksitTest, AnApplicationIsRefusedBeforeAnythingIsWritten) {
    plan("ONCE", 900, 0, 3, 0, false);
    EXPECT_FALSE(taksit->PlanUygula());
    EXPECT_EQ(mesajlar.last(), U("Bu Takside Ait Taksit Hareketleri oluşturulmamış"));
    ASSERT_TRUE(taksit->DetayOlustur());
    taksit->IlkTaksitTarihi = QDate();
    EXPECT_FALSE(taksit->PlanUygula());
    EXPECT_EQ(mesajlar.last(), U("İlk taksit tarihini girmelisiniz!.."));
    taksit->IlkTaksitTarihi = QDate(2027, 1, 1);
    p().edit();
    f(p(), "ACIKLAMA").clear();
    EXPECT_FALSE(taksit->PlanUygula());
    EXPECT_EQ(mesajlar.last(), U("Öncelikle Taksit kaydını tamamlayınız..."));
    p().post();
    cevaplar = {mrNo};
    EXPECT_FALSE(taksit->PlanUygula());
    EXPECT_EQ(mesajlar.last(), U("Dikkat : Taksit Açıklaması girilmemiş. Devam etmek istiyor musunuz?"));
    EXPECT_EQ(kalici("CARIHR"), 0);
}

// The rate is looked up for the transaction date, 1 December, where the movement table first holds
// zeros. Converting at zero would write worthless rows, so the application stops and names the
// currency.
TEST_F(TaksitTest, AForeignPlanConvertsAtTheDaysRateAndARateOfZeroIsRefused) {
    ayar("DVZKUL", QStringLiteral("1"));
    calistir(QStringLiteral("UPDATE CARI SET DVZKUL = '1', DVZBRM = 'USD' WHERE BLCRKODU = 3"));
    // The account was loaded in SetUp, before the update, so it is read again to bring in its
    // currency fields.
    finans::Ac(cari->Cari_Ds, QStringLiteral("SELECT * FROM CARI WHERE BLCRKODU=:P1"), {3});
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ, TARIH, ALIS, SATIS) VALUES (1, 'USD', 'Dolar', '2026-12-16', 0, 0)"));
    plan("DOVIZ", 300, 0, 3, 0, false);
    p().edit();
    f(p(), "KPBDVZ").setValue(QStringLiteral("0"));
    f(p(), "DVZBRM").setValue(QStringLiteral("USD"));
    // With "0" the application writes no document row. That is why three rows are expected below
    // and why the first one is an instalment of 100 and not the document of 300.
    f(p(), "TUTARI_BRCLNDR").setValue(QStringLiteral("0"));
    p().post();
    ASSERT_TRUE(taksit->DetayOlustur());
    calistir(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, BLDVKODU, SIMGE, ALIS, SATIS, TARIH) VALUES "
                            "(1, 1, 'USD', 0, 0, '2026-12-01')"));
    EXPECT_FALSE(taksit->PlanUygula());
    EXPECT_TRUE(mesajlar.last().contains(QStringLiteral("USD"))) << mesajlar.last().toStdString();
    EXPECT_EQ(kalici("CARIHR"), 0);
    calistir(QStringLiteral("UPDATE DOVIZHR SET ALIS = 30, SATIS = 32"));
    ASSERT_TRUE(taksit->PlanUygula());
    const auto r = satirlar(QStringLiteral("SELECT TK_DOVIZ, DOVIZ, TK_TUTAR, DVZBRM, KPBDVZ FROM CARIHR ORDER BY BLCHKODU"));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0][0].toDouble(), 100);
    EXPECT_EQ(r[0][1].toDouble(), 100);
    // 100 x 32 = 3200 uses the selling rate; the buying rate of 30 would give 3000.
    EXPECT_EQ(r[0][2].toDouble(), 3200) << "TK_DOVIZ at the day's rate of the movement rule";
    EXPECT_EQ(r[0][3].toString(), QStringLiteral("USD"));
}

// The second plan named SIL fails at its post and is cancelled. The plan is then reopened from the
// table, so that the removal acts on the stored one and takes its detail along.
TEST_F(TaksitTest, DeletingAPlanTakesItsDetailAndADuplicateNameIsRefused) {
    plan("SIL", 900, 0, 3);
    taksit->PlanAc();
    p().append();
    f(p(), "TAKSIT_ADI").setValue(QStringLiteral("SIL"));
    f(p(), "TOPLAM").setValue(100.0);
    EXPECT_ANY_THROW(p().post());
    p().cancel();
    taksit->PlanAc();
    cevaplar = {mrYes};
    p().remove();
    EXPECT_EQ(kalici("TAKSIT"), 0);
    EXPECT_EQ(kalici("TAKSIT_DT"), 0);
}

} // namespace

namespace {

// An earlier group of three instalments of 100 due from a month ahead, then
// the plan of the merge stored with its detail.
class TaksitBirlestirmeTest : public TaksitTest {
protected:
    // Stores the older group the merges work on: one document row and three instalments. The due
    // date is set after plan(), which would otherwise overwrite it with 31 January 2027.
    void SetUp() override {
        TaksitTest::SetUp();
        plan("ESKI", 300, 0, 3);
        taksit->IlkTaksitTarihi = bugun.addMonths(1);
        ASSERT_TRUE(taksit->PlanUygula());
        grup = sql("SELECT MAX(TAKSIT_GRUP_NO) FROM CARIHR").toDouble();
    }
    // The instalments of the group by due date: amount and due date.
    QList<QVariantList> taksitler() {
        return satirlar(QStringLiteral("SELECT TK_TUTAR, TUTAR, VADE FROM CARIHR WHERE IS_TURU='Taksit' "
                                       "AND TAKSIT_GRUP_NO=%1 ORDER BY VADE, BLCHKODU")
                            .arg(grup));
    }
    // The pointer refers into the member list, which the next call replaces, so use it before
    // calling again. It is null when no group is found.
    const TEskiTaksitGrubu* ilkGrup() {
        gruplar = EskiTaksitGruplari(*taksit);
        return gruplar.isEmpty() ? nullptr : &gruplar.first();
    }
    double grup = 0;
    QList<TEskiTaksitGrubu> gruplar;
};

// New instalments are added one by one to the open ones in due order. Two of 50 on three of 100
// give 150, 150, 100. Five of 50 give three of 150, and the two left over follow as rows of 50,
// one and two months after the last old due date.
TEST_F(TaksitBirlestirmeTest, ThePlanIsAddedInDueOrderAndTheRestFollowsTheLastMergedInstalment) {
    const QDate v1 = bugun.addMonths(1), v2 = v1.addMonths(1), v3 = v1.addMonths(2);
    const struct {
        int adet;
        QList<QVariantList> sonra;
    } cases[] = {
        {2, {{150.0, 150.0, v1}, {150.0, 150.0, v2}, {100.0, 100.0, v3}}},
        {5, {{150.0, 150.0, v1}, {150.0, 150.0, v2}, {150.0, 150.0, v3}, {50.0, 50.0, v3.addMonths(1)},
             {50.0, 50.0, v3.addMonths(2)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adet);
        // Brings the group back to its three original instalments, which have the lowest keys, so
        // the second case does not start from the result of the first.
        calistir(QStringLiteral("DELETE FROM CARIHR WHERE TAKSIT_GRUP_NO=? AND (IS_TURU<>'Taksit' OR BLCHKODU NOT IN "
                                "(SELECT FIRST 3 BLCHKODU FROM CARIHR WHERE TAKSIT_GRUP_NO=? AND IS_TURU='Taksit' "
                                "ORDER BY BLCHKODU))"),
                 {grup, grup});
        calistir(QStringLiteral("UPDATE CARIHR SET TK_TUTAR=100, TUTAR=100, ACIKLAMA='Plan' WHERE TAKSIT_GRUP_NO=?"), {grup});
        plan(c.adet == 2 ? "YENI2" : "YENI5", 50.0 * c.adet, 0, c.adet);
        const TEskiTaksitGrubu* g = ilkGrup();
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Grup, grup);
        EXPECT_EQ(g->Aciklama, QStringLiteral("Plan"));
        mesajlar.clear();
        ASSERT_TRUE(TaksitBirlestir(*taksit, g, QStringLiteral("Birleşik"), false));
        EXPECT_EQ(mesajlar.value(0), QStringLiteral("Dikkat : ") + QLocale(QLocale::Turkish).toString(v1, QLocale::ShortFormat) +
                                         U(" vadeli taksit üzerine\r\nbirleştirme yapmak istediğinizden emin misiniz?"));
        EXPECT_EQ(taksitler(), c.sonra);
        EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR WHERE IS_TURU='Evrak' AND TK_TUTAR=? AND TAKSIT_GRUP_NO=?",
                      {50.0 * c.adet, grup})
                      .toInt(),
                  1)
            << "the new document row joins the group";
        // The new description goes to the document row and to each instalment touched or added: 1
        // + 2 = 3 in the first case, 1 + 5 = 6 in the second. An old instalment that received
        // nothing keeps its text.
        EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR WHERE TAKSIT_GRUP_NO=? AND ACIKLAMA=?", {grup, U("Birleşik")}).toInt(),
                  1 + c.adet);
    }
}

// The instalment due yesterday is skipped, so the two new ones of 50 land on the second and third
// old ones and make 150 each. With nothing left that is not overdue, the merge returns false and
// writes no row.
TEST_F(TaksitBirlestirmeTest, OverdueInstalmentsAreLeftAndAGroupWithNoneDueIsReported) {
    const double ilk = sql("SELECT MIN(BLCHKODU) FROM CARIHR WHERE IS_TURU='Taksit'").toDouble();
    calistir(QStringLiteral("UPDATE CARIHR SET VADE=? WHERE BLCHKODU=?"), {bugun.addDays(-1), ilk});
    plan("YENI", 100, 0, 2);
    ASSERT_TRUE(TaksitBirlestir(*taksit, ilkGrup(), QStringLiteral("B"), false));
    EXPECT_EQ(sql("SELECT TK_TUTAR FROM CARIHR WHERE BLCHKODU=?", {ilk}).toDouble(), 100.0) << "overdue, not merged";
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR WHERE IS_TURU='Taksit' AND TK_TUTAR=150").toInt(), 2);
    // every unpaid instalment overdue: the group is listed, the merge reports none
    const int once = sayi("CARIHR");
    calistir(QStringLiteral("UPDATE CARIHR SET VADE=? WHERE IS_TURU='Taksit'"), {bugun.addDays(-1)});
    ASSERT_TRUE(ilkGrup());
    mesajlar.clear();
    EXPECT_FALSE(TaksitBirlestir(*taksit, ilkGrup(), QStringLiteral("B"), false));
    EXPECT_TRUE(mesajlar.value(0).startsWith(U("Dikkat : Eski taksit hareketi yok...")));
    EXPECT_EQ(sayi("CARIHR"), once);
}

// The last argument says that the plan was merged before, which adds a question ahead of the usual
// one. Declining it ends the merge at once, hence the single message.
TEST_F(TaksitBirlestirmeTest, ASecondMergeAsksFirstAndARefusalAtAnyPostLeavesNothing) {
    plan("YENI", 100, 0, 2);
    const auto once = satirlar(QStringLiteral("SELECT BLCHKODU, TK_TUTAR, TUTAR, ACIKLAMA FROM CARIHR ORDER BY 1"));
    cevaplar = {mrNo};
    mesajlar.clear();
    EXPECT_FALSE(TaksitBirlestir(*taksit, ilkGrup(), QStringLiteral("B"), true));
    EXPECT_EQ(mesajlar.value(0), U("Dikkat : Bu Taksit Planı daha birleştirilmiş..\r\nDevam etmek istiyor musunuz?"));
    EXPECT_EQ(mesajlar.size(), 1);
    // a refusal at the document row, at the second instalment
    testdb::GenelDbTest::enjekteHazirla(QStringList{});
    // The insert branch hits the document row, the only insert when two new instalments fit into
    // three old ones. The update branch waits for a changed amount due after the first date, so
    // the first instalment is already raised when the second is refused. The date is put into the
    // text because DDL takes no parameters.
    calistir(QStringLiteral("CREATE TRIGGER T_ENJEKTE_BIRLES FOR CARIHR BEFORE INSERT OR UPDATE AS BEGIN "
                            "IF ((INSERTING AND EXISTS(SELECT 1 FROM T_ENJEKTE WHERE TABLO = 'EVRAK')) OR "
                            "(UPDATING AND NEW.TK_TUTAR <> OLD.TK_TUTAR AND OLD.VADE > ? AND "
                            "EXISTS(SELECT 1 FROM T_ENJEKTE WHERE TABLO = 'TAKSIT'))) "
                            "THEN EXCEPTION T_ENJEKTE_HATA; END")
                 .replace(QStringLiteral("?"), QStringLiteral("'%1'").arg(bugun.addMonths(1).toString(Qt::ISODate))));
    for (const char* yer : {"EVRAK", "TAKSIT"}) {
        enjekte(QString::fromLatin1(yer), true);
        EXPECT_ANY_THROW(TaksitBirlestir(*taksit, ilkGrup(), QStringLiteral("B"), false)) << yer;
        enjekte({}, false);
        // Keys are compared along with amounts and descriptions, so rows deleted and written anew
        // would show up too.
        EXPECT_EQ(satirlar(QStringLiteral("SELECT BLCHKODU, TK_TUTAR, TUTAR, ACIKLAMA FROM CARIHR ORDER BY 1")), once) << yer;
        EXPECT_FALSE(cari->CariHr_Ds.editing());
    }
    ASSERT_TRUE(TaksitBirlestir(*taksit, ilkGrup(), QStringLiteral("B"), false));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM CARIHR WHERE IS_TURU='Taksit' AND TK_TUTAR=150").toInt(), 2);
}

} // namespace
