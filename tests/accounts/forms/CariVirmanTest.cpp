// The transfer between two accounts: the pair and its back-links, the
// checks before anything is written, the currency side, and a refused
// write anywhere in the pair leaving nothing behind.
#include "accounts/forms/K_CariVirmanU.h"
#include "platform/db/Abort.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using carifx::CariFormTest;

// Exercises the transfer form, where a source side KY and a target side HD are each given an
// account by TarafSec and an amount, and BitBtn1 writes the pair. The two CARIHR rows stand on
// opposite sides and point at each other through BLTRKODU. ac opens the form and closes it after
// the body, and tutar enters amounts as a user would. Rows are counted in the database after the
// form has closed, since a refused transfer must leave none.
class CariVirman : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        a = kart("A1", "Alfa Ltd", {{"ADI", "Ali"}, {"SOYADI", "Kaya"}});
        b = kart("B1", "Beta AŞ", {{"ADI", "Can"}, {"SOYADI", "Er"}});
        c->Cari_Ds.close();
    }
    // The form opened through the registry as the menu opens it; Is runs on it while it shows.
    void ac(std::function<void(TK_CariVirmanF*)> Is) {
        // Registered before FormuAc, since the form is shown, used and closed inside that call.
        testmodal::whenOpen<TK_CariVirmanF>([Is](TK_CariVirmanF* v) {
            Is(v);
            v->close();
        });
        anamenu::FormuAc(QStringLiteral("TK_CariVirmanF"));
    }
    // Typed in, then the entry taken as leaving the edit takes it.
    static void tutar(TJvCalcEdit* e, const QString& metin) {
        // keyClicks adds to the text already there, so the field is emptied first. Commit is
        // needed because the other amounts, such as the target's copy, follow from the taken value
        // and not from the keystrokes.
        e->clear();
        QTest::keyClicks(e, metin);
        e->Commit();
    }
    double a = 0, b = 0;
};

TEST_F(CariVirman, HundredFromAToBWritesTheLinkedPair) {
    ac([&](TK_CariVirmanF* v) {
        EXPECT_EQ(v->DateEdit1->Date(), QDate::currentDate());
        EXPECT_EQ(v->KY.LabelCRKD->text(), QStringLiteral("...."));
        ASSERT_TRUE(v->TarafSec(v->KY, a));
        ASSERT_TRUE(v->TarafSec(v->HD, b));
        EXPECT_EQ(v->KY.LabelADSOY->text(), QStringLiteral("Ali Kaya"));
        // The target's side is set from the source's, so that one account is debited and the other
        // credited.
        EXPECT_EQ(v->HD.RadioTTURU->ItemIndex(), 1);  // the target opposes "Borç"
        v->EditACIKLM->setText(QStringLiteral("Mahsup"));
        tutar(v->KY.RxCalcKPB, QStringLiteral("100"));
        EXPECT_EQ(v->HD.RxCalcKPB->Value(), 100.0);  // the source's amount becomes the target's
        mesajlar.clear();
        v->BitBtn1->click();
        // Equal amounts raise no question, so the completion message is the sole one.
        EXPECT_EQ(mesajlar, QStringList{QString::fromUtf8("Virman işlemi tamamlandı...")});
    });

    ASSERT_EQ(sayi("CARIHR"), 2);
    const qint64 ka = sql("SELECT BLCHKODU FROM CARIHR WHERE BLCRKODU=?", {a}).toLongLong();
    const qint64 hb = sql("SELECT BLCHKODU FROM CARIHR WHERE BLCRKODU=?", {b}).toLongLong();
    // Both directions are checked: the source row holds the target's key and the target row the
    // source's.
    EXPECT_EQ(sql("SELECT BLTRKODU FROM CARIHR WHERE BLCHKODU=?", {ka}).toLongLong(), hb);
    EXPECT_EQ(sql("SELECT BLTRKODU FROM CARIHR WHERE BLCHKODU=?", {hb}).toLongLong(), ka);
    EXPECT_EQ(sql("SELECT KPB_BTUT FROM CARIHR WHERE BLCHKODU=?", {ka}).toDouble(), 100.0);
    EXPECT_EQ(sql("SELECT KPB_ATUT FROM CARIHR WHERE BLCHKODU=?", {hb}).toDouble(), 100.0);
    EXPECT_EQ(sayi("CARIHR", "IS_TURU='Virman' AND TARIHI=CURRENT_DATE AND KPBDVZ='1' AND DVZKUL='0'"), 2);
    // The typed text is followed by the other account's code and name and by the direction, so
    // each row names its counterpart.
    EXPECT_EQ(sql("SELECT ACIKLAMA FROM CARIHR WHERE BLCHKODU=?", {ka}).toString(),
              QStringLiteral("Mahsup \"B1-Can Er\" Carisine Virman"));
    EXPECT_EQ(sql("SELECT ACIKLAMA FROM CARIHR WHERE BLCHKODU=?", {hb}).toString(),
              QStringLiteral("Mahsup \"A1-Ali Kaya\" Carisinden Virman"));
    gorenBagla();
    EXPECT_EQ(kalici("CARIHR", "BLTRKODU IS NOT NULL"), 2);
}

TEST_F(CariVirman, ChecksStopBeforeAnythingIsWritten) {
    // A case leaves out or spoils one thing and names the message that must stop it. The last two
    // share the amounts 100 and 90 and differ in the answer: No writes nothing, Yes writes both
    // rows.
    const struct {
        bool kaynak, hedef;
        bool ayni;
        const char* kpb;   // source amount typed
        const char* hdkpb; // target amount typed afterwards (empty: keep)
        int cevap;         // answer to the mismatch question
        const char* mesaj;
        int satir;
    } cases[] = {
        {false, true, false, "100", "", mrYes, "Kaynak Cari Kodunu giriniz...", 0},
        {true, false, false, "100", "", mrYes, "Hedef Cari Kodunu giriniz...", 0},
        {true, true, true, "100", "", mrYes, "Hedef ve Kaynak Cariler aynı olamaz.", 0},
        {true, true, false, "0", "", mrYes, "Kaynak Cari İşlem Tutarını giriniz...", 0},
        {true, true, false, "100", "0", mrYes, "Hedef Cari İşlem Tutarını giriniz...", 0},
        {true, true, false, "100", "90", mrNo,
         "Dikkat : Kaynak ve Hedef KPB tutarları uyuşmuyor.\r\nDevam etmek istiyor musunuz?", 0},
        {true, true, false, "100", "90", mrYes, "Virman işlemi tamamlandı...", 2},
    };
    for (const auto& k : cases) {
        // Clearing first makes the count belong to this case alone. It is not done after the loop,
        // so the rows of the last case remain for the amount checks below.
        calistir("DELETE FROM CARIHR");
        ac([&](TK_CariVirmanF* v) {
            if (k.kaynak) v->TarafSec(v->KY, a);
            if (k.hedef) v->TarafSec(v->HD, k.ayni ? a : b);
            tutar(v->KY.RxCalcKPB, QString::fromLatin1(k.kpb));
            // The source amount has just been copied to the target, so a differing target has to
            // be typed after it. An empty string keeps the copy.
            if (*k.hdkpb) tutar(v->HD.RxCalcKPB, QString::fromLatin1(k.hdkpb));
            mesajlar.clear();
            cevap = k.cevap;
            v->BitBtn1->click();
            // The last message is the one compared, because after a Yes the question stands before
            // the completion message. With no message at all, value(-1) gives an empty string and
            // the check fails without a crash.
            EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), QString::fromUtf8(k.mesaj)) << k.mesaj;
        });
        // The answer is shared with the fixture, so it goes back to Yes before the next form is
        // opened.
        cevap = mrYes;
        EXPECT_EQ(sayi("CARIHR"), k.satir) << k.mesaj;
    }
    // answered Yes, the target row carries its own amount
    EXPECT_EQ(sql("SELECT TUTAR FROM CARIHR WHERE BLCRKODU=?", {b}).toDouble(), 90.0);
    EXPECT_EQ(sql("SELECT TUTAR FROM CARIHR WHERE BLCRKODU=?", {a}).toDouble(), 100.0);
}

TEST_F(CariVirman, ARefusalAtTheSecondOrThirdWriteLeavesNothing) {
    // The pair takes more than two posts, as rows also have to learn each other's key. Refusing
    // the second and then the third covers a failure after one write and after two.
    for (int hedef : {2, 3}) {
        int n = 0;
        auto onceki = c->CariHr_Ds.beforePost;
        c->CariHr_Ds.beforePost = [&, onceki](db::DataSet& d) {
            if (++n == hedef) db::Abort();
            onceki(d);
        };
        ac([&](TK_CariVirmanF* v) {
            v->TarafSec(v->KY, a);
            v->TarafSec(v->HD, b);
            tutar(v->KY.RxCalcKPB, QStringLiteral("250"));
            mesajlar.clear();
            v->BitBtn1->click();
            // An abort is silent: no error text, and no completion message either.
            EXPECT_TRUE(mesajlar.isEmpty()) << hedef;
            // A dataset left in Insert or Edit would carry the refused row into the next press.
            EXPECT_NE(c->CariHr_Ds.state(), db::DataSetState::Insert);
            EXPECT_NE(c->CariHr_Ds.state(), db::DataSetState::Edit);
            // The handler is put back inside the body because the second press, on the same open
            // form, must go through.
            c->CariHr_Ds.beforePost = onceki;
            // the form stays usable: the next press writes the pair
            v->BitBtn1->click();
        });
        // The retry runs with the old handler, so n stays at the refused post, which also proves
        // that nothing was posted after the refusal.
        EXPECT_EQ(n, hedef) << hedef;
        // A first row surviving the refusal would make this three, and one without its link would
        // fail the next check.
        EXPECT_EQ(sayi("CARIHR"), 2) << hedef;
        EXPECT_EQ(sayi("CARIHR", "BLTRKODU IS NOT NULL"), 2) << hedef;
        calistir("DELETE FROM CARIHR");
    }
}

TEST_F(CariVirman, CurrencySideTakesTheRateAndTheTypedCurrencyAmount) {
    ayar("DVZKUL", "1");
    ayar("DVZ_ISLEM3", "1");
    calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (1, 'USD', 30, 30.5)");
    // The history row for today deliberately differs from the currency card, 29 against 30, so the
    // rate shown tells which table it came from.
    calistir("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 'USD', 29, 29.5, CURRENT_DATE)");
    const double d = kart("D1", "Dolar Ltd", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    c->Cari_Ds.close();
    ac([&](TK_CariVirmanF* v) {
        ASSERT_TRUE(v->TarafSec(v->KY, d));
        ASSERT_TRUE(v->TarafSec(v->HD, b));
        EXPECT_FALSE(v->HD.CheckDVZKUL->isVisibleTo(v));  // the target keeps no currency
        EXPECT_TRUE(v->KY.CheckDVZKUL->isVisibleTo(v));
        EXPECT_FALSE(v->KY.GroupDOVIZ->isVisibleTo(v));
        v->KY.CheckDVZKUL->click();
        EXPECT_TRUE(v->KY.GroupDOVIZ->isVisibleTo(v));
        EXPECT_EQ(v->KY.ComboDOVIZ->currentText(), QStringLiteral("USD"));
        EXPECT_EQ(v->KY.CalckAKUR->Value(), 30.0);  // today: the currency card's rates
        // Item 1 makes the currency amount the typed one. The local amount is then locked and
        // derived: 10 × 30 = 300.
        v->KY.RKPBDVZ->SetItemIndex(1);
        EXPECT_FALSE(v->KY.RxCalcKPB->isEnabled());
        tutar(v->KY.RxCalcDVZ, QStringLiteral("10"));
        EXPECT_EQ(v->KY.RxCalcKPB->Value(), 300.0);
        // With 300 on both sides no mismatch question comes up, so the first message is already
        // the completion.
        tutar(v->HD.RxCalcKPB, QStringLiteral("300"));
        mesajlar.clear();
        v->BitBtn1->click();
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Virman işlemi tamamlandı..."));
    });
    EXPECT_EQ(sql("SELECT DOVIZ FROM CARIHR WHERE BLCRKODU=?", {d}).toDouble(), 10.0);
    EXPECT_EQ(sql("SELECT TUTAR FROM CARIHR WHERE BLCRKODU=?", {d}).toDouble(), 300.0);
    // The choice of item 1 is stored as "0", the value that marks an amount entered in currency.
    EXPECT_EQ(sql("SELECT KPBDVZ FROM CARIHR WHERE BLCRKODU=?", {d}).toString(), QStringLiteral("0"));
    EXPECT_EQ(sql("SELECT DVZ_ALIS FROM CARIHR WHERE BLCRKODU=?", {d}).toDouble(), 30.0);
    // another day takes that day's rate
    ac([&](TK_CariVirmanF* v) {
        v->TarafSec(v->KY, d);
        v->KY.CheckDVZKUL->click();
        v->DateEdit1->SetDate(QDate::currentDate().addDays(-1));
        calistir("UPDATE DOVIZHR SET TARIH=CURRENT_DATE-1");
        // The history row is moved to yesterday after the date was set, so the rate has to be
        // fetched again by hand. It is now 29 from DOVIZHR, not 30 from the currency card.
        v->KurAktar(v->KY);
        EXPECT_EQ(v->KY.CalckAKUR->Value(), 29.0);
    });
}

TEST_F(CariVirman, ALongDescriptionCrowdsOutTheSuffix) {
    const QString uzun(60, QLatin1Char('x'));
    ac([&](TK_CariVirmanF* v) {
        v->TarafSec(v->KY, a);
        v->TarafSec(v->HD, b);
        v->EditACIKLM->setText(uzun);
        tutar(v->KY.RxCalcKPB, QStringLiteral("5"));
        v->BitBtn1->click();
    });
    // Both rows must hold exactly the 60 typed characters, with no part of the counterpart's code
    // or name behind them.
    EXPECT_EQ(sayi("CARIHR", QStringLiteral("ACIKLAMA='%1'").arg(uzun)), 2);
}

} // namespace
