// The cash transfer between desks: numbers per half, the unnumbered
// "Transfer", the checks in their order, one transaction per transfer (a
// failure at any of its four writes leaves no row) and the rate-0 refusal.
#include "finance/FinansKur.h"
#include "finance/forms/K_KasaTrU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace finansfx;

// Opens the cash transfer form through the menu registry, fills and submits it, then reads the
// resulting KASAHR rows back by SQL. SetUp adds the second desk, KASA2, that a transfer needs
// beside KASA1. The form is modal, so form() queues its callback first and the callback works
// inside the open form. Rows are mostly judged after the form has closed, column by column in key
// order, so that index i means the same row in every list.
class KasaTrForm : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        calistir(U("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (50, 'KASA2', 'x')"));
    }
    // The form from the registry, Is run while it is shown.
    void form(const std::function<void(TK_KasaTrF*)>& Is) {
        // Set only at the end of the queued lambda. A failed ASSERT inside the lambda leaves the
        // lambda alone, not the test, so the check after FormuAc is what shows that the callback
        // was reached.
        bool kosdu = false;
        // Has to be queued before FormuAc, which does not come back until the form is closed.
        sonra([&] {
            auto* k = testmodal::active<TK_KasaTrF>();
            ASSERT_TRUE(k);
            // Focus is only reported for widgets of the active window, and the check test compares
            // QApplication::focusWidget().
            QApplication::setActiveWindow(k);
            Is(k);
            kosdu = true;
            // Ends the modal form so that FormuAc can return to form().
            k->reject();
        });
        anamenu::FormuAc(QStringLiteral("TK_KasaTrF"));
        EXPECT_TRUE(kosdu);
        EXPECT_FALSE(KasaTrFAcik);
    }
    static void doldur(TK_KasaTrF* k, const char* kaynak, const char* hedef, const char* tutar) {
        k->ComboKAYNAK->setCurrentText(QString::fromLatin1(kaynak));
        k->ComboHEDEF->setCurrentText(QString::fromLatin1(hedef));
        yaz(k->RxCalcKPB, QString::fromLatin1(tutar));
    }
    int satirlar() { return sql(QStringLiteral("SELECT COUNT(*) FROM KASAHR")).toInt(); }
    QStringList kolon(const char* k) {
        QStringList l;
        TZtAdQuery q(g->Lumora_DB);
        // The column name is spliced in because SQL cannot bind an identifier as a parameter.
        // Ordering by the key puts the halves in the order they were written, which the pairwise
        // expectations rely on.
        q.setSql(QStringLiteral("SELECT %1 FROM KASAHR ORDER BY BLKHKODU").arg(QLatin1String(k)));
        q.open();
        for (q.first(); !q.eof(); q.next()) l << q.field(0).asString();
        return l;
    }
};

TEST_F(KasaTrForm, TwoTransfersDrawFourNumbersAndEachPairPointsAtItself) {
    form([&](TK_KasaTrF* k) {
        EXPECT_TRUE(KasaTrFAcik);
        EXPECT_EQ(k->RxDateEdit1->date(), bugun);
        EXPECT_EQ(k->ComboKAYNAK->itemText(0), QStringLiteral(" "));
        // Both transfers run in one opening of the form. A finished transfer sets the desks back
        // to blank and the amount to 0, so doldur has to fill them again for the second round.
        for (const char* tutar : {"100", "200"}) {
            doldur(k, "KASA1", "KASA2", tutar);
            // Emptied before the click so that index 0 is the message of this click. value(0)
            // gives an empty string when there was none, so a missing message fails the comparison
            // instead of reading out of range.
            mesajlar.clear();
            k->BitBtn1->click();
            EXPECT_EQ(mesajlar.value(0), U("Transfer işlemi yapıldı..."));
            EXPECT_EQ(k->ComboKAYNAK->currentText(), QStringLiteral(" "));
            EXPECT_EQ(k->RxCalcKPB->Value(), 0.0);
        }
    });
    // A transfer uses up one number per half: KH00001 and KH00002 for the first, KH00003 and
    // KH00004 for the second.
    EXPECT_EQ(kolon("EVRAK_NO"), (QStringList{"KH00001", "KH00002", "KH00003", "KH00004"}));
    // Read together with KASA_ADI below: the source half is written first with 1, the target half
    // second with 0.
    EXPECT_EQ(kolon("IS_TURU"), (QStringList{"1", "0", "1", "0"}));
    EXPECT_EQ(kolon("KASA_ADI"), (QStringList{"KASA1", "KASA2", "KASA1", "KASA2"}));
    const QStringList kod = kolon("BLKHKODU"), tr = kolon("TR_BLKHKODU");
    // Compared with the keys actually stored, so no key value is assumed: row 0 holds the key of
    // row 1 and row 1 that of row 0, likewise rows 2 and 3.
    EXPECT_EQ(tr, (QStringList{kod[1], kod[0], kod[3], kod[2]}));
    EXPECT_EQ(kolon("DVZKUL"), (QStringList{"0", "0", "0", "0"}));
    EXPECT_EQ(kolon("KPBDVZ"), (QStringList{"1", "1", "1", "1"}));
    EXPECT_EQ(kolon("DOVIZ_TUTAR"), (QStringList{"0", "0", "0", "0"}));
}

TEST_F(KasaTrForm, WithoutAutomaticNumbersBothHalvesSayTransferAndKeepTheTypedTexts) {
    // Set before the form opens, so the whole session runs without automatic numbers.
    ayar("KHOTONO", "0");
    form([&](TK_KasaTrF* k) {
        doldur(k, "KASA1", "KASA2", "50");
        // Typed once but expected on all four rows, so the special code has to survive the reset
        // after the first transfer.
        yaz(k->EditOZELKOD, QStringLiteral("OZ"));
        k->BitBtn1->click();
        // The number and the explanation are typed only for the second transfer. The first pair
        // therefore shows what empty boxes give, "Transfer" and an empty text, and the second pair
        // shows the typed texts copied to both halves.
        yaz(k->EditEVRAKNO, QStringLiteral("E-9"));
        yaz(k->EditACIKLAMA, QStringLiteral("devir"));
        doldur(k, "KASA2", "KASA1", "60");
        k->BitBtn1->click();
    });
    EXPECT_EQ(kolon("EVRAK_NO"), (QStringList{"Transfer", "Transfer", "E-9", "E-9"}));
    EXPECT_EQ(kolon("OZEL_KODU"), (QStringList{"OZ", "OZ", "OZ", "OZ"}));
    EXPECT_EQ(kolon("ACIKLAMA"), (QStringList{"", "", "devir", "devir"}));
}

TEST_F(KasaTrForm, EachCheckRefusesWithItsMessageAndWritesNothing) {
    form([&](TK_KasaTrF* k) {
        // The cases build on each other and their order matters. Each step removes the cause of
        // the previous refusal and leaves the next one: today's date cures the first, so the
        // missing source desk is reported, then KASA1 as source brings up the missing target.
        const struct {
            std::function<void()> hazirla;
            const char* mesaj;
            QWidget* odak;
        } cases[] = {
            {[&] { k->RxDateEdit1->setDate(k->RxDateEdit1->minimumDate()); }, "İşlem tarihini girmelisiniz!..", k->RxDateEdit1},
            {[&] { k->RxDateEdit1->setDate(bugun); }, "Kaynak kasayı belirtmelisiniz!..", k->ComboKAYNAK},
            {[&] { k->ComboKAYNAK->setCurrentText(QStringLiteral("KASA1")); }, "Hedef kasayı belirtmelisiniz!..", k->ComboHEDEF},
            {[&] { k->ComboHEDEF->setCurrentText(QStringLiteral("KASA1")); }, "Kaynak ve hedef kasalar aynı olamaz!..", k->ComboHEDEF},
            {[&] { k->ComboHEDEF->setCurrentText(QStringLiteral("KASA2")); }, "Miktarı belirtmelisiniz!..", k->RxCalcKPB},
            {[&] {
                 // The amount of 10 gets past the amount check, so the emptied currency box is the
                 // only thing left to refuse.
                 yaz(k->RxCalcKPB, QStringLiteral("10"));
                 k->CheckDOVIZ->click();
                 k->ComboDOVIZ->clear();
             },
             "Döviz birimini belirtmelisiniz!..", k->ComboDOVIZ},
        };
        for (const auto& c : cases) {
            c.hazirla();
            mesajlar.clear();
            k->BitBtn1->click();
            EXPECT_EQ(mesajlar.value(0), U(c.mesaj));
            // A refusal also moves the focus to the control that has to be corrected.
            EXPECT_EQ(QApplication::focusWidget(), c.odak) << c.mesaj;
            EXPECT_EQ(satirlar(), 0);
        }
    });
}

TEST_F(KasaTrForm, AFailureAtAnyOfTheFourWritesLeavesNoRowAndARetryWritesBoth) {
    // the n-th write of KASAHR fails
    calistir(QStringLiteral("CREATE TABLE T_HATA (N INTEGER)"));
    // The writes are counted with a sequence because a rollback does not take sequence values
    // back. A counter kept in a table would be undone together with the failed transfer.
    calistir(QStringLiteral("CREATE SEQUENCE T_YAZIM"));
    calistir(QStringLiteral("CREATE EXCEPTION T_HATA_E 'enjekte edilen hata'"));
    // Counts inserts and updates alike and raises when the count reaches N. With T_HATA empty the
    // subquery yields NULL, the comparison is not true and every write passes.
    calistir(QStringLiteral("CREATE TRIGGER T_HATA_KASAHR FOR KASAHR BEFORE INSERT OR UPDATE AS "
                            "BEGIN IF (NEXT VALUE FOR T_YAZIM = (SELECT FIRST 1 N FROM T_HATA)) THEN EXCEPTION T_HATA_E; END"));
    form([&](TK_KasaTrF* k) {
        for (int n = 1; n <= 4; ++n) {
            calistir(QStringLiteral("DELETE FROM T_HATA"));
            calistir(QStringLiteral("INSERT INTO T_HATA VALUES (?)"), {n});
            // The count of the previous round survived its rollback, so it is restarted to make n
            // count from this attempt.
            calistir(QStringLiteral("ALTER SEQUENCE T_YAZIM RESTART WITH 0"));
            doldur(k, "KASA1", "KASA2", "80");
            // The handler is called directly so that the exception reaches the expectation without
            // crossing Qt's signal delivery.
            EXPECT_ANY_THROW(k->BitBtn1Click()) << n;
            EXPECT_EQ(satirlar(), 0) << n;
            // A failed transfer must not leave the dataset in the middle of an insert or edit, or
            // the next attempt would start from it.
            EXPECT_FALSE(kasa->KasaHr_Ds.active() && kasa->KasaHr_Ds.editing());
        }
        // Emptying the table disarms the trigger. The form is not filled again, so the retry also
        // shows that the last failure kept the desks and the amount.
        calistir(QStringLiteral("DELETE FROM T_HATA"));
        k->BitBtn1Click();
    });
    EXPECT_EQ(satirlar(), 2);
    const QStringList kod = kolon("BLKHKODU"), tr = kolon("TR_BLKHKODU");
    EXPECT_EQ(tr, (QStringList{kod[1], kod[0]}));
}

TEST_F(KasaTrForm, AForeignTransferTakesTheRatesAndIsRefusedAtRateZero) {
    // EUR is inserted without buying and selling rates, which is what makes its rate 0 further
    // down.
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE, DOVIZ) VALUES (2, 'EUR', 'Euro')"));
    form([&](TK_KasaTrF* k) {
        k->CheckDOVIZ->click();
        EXPECT_TRUE(k->GroupBoxDOVIZ->isVisibleTo(k));
        EXPECT_EQ(k->ComboDOVIZ->currentText(), QStringLiteral("USD"));
        EXPECT_EQ(k->Satis, 30.5);
        // After these two calls the amount is entered in the currency and the local one follows
        // from it: 10 at 30.5 gives 305.
        k->SetKpbDvz(1);
        k->TrDovizObjAyar();
        k->ComboKAYNAK->setCurrentText(QStringLiteral("KASA1"));
        k->ComboHEDEF->setCurrentText(QStringLiteral("KASA2"));
        yaz(k->RxCalcDVZ, QStringLiteral("10"));
        EXPECT_EQ(k->RxCalcKPB->Value(), 305.0);
        k->BitBtn1->click();
        // a currency without rates: refused, nothing written
        k->CheckDOVIZ->click();
        k->ComboDOVIZ->setCurrentText(QStringLiteral("EUR"));
        k->ComboDOVIZChange();
        EXPECT_EQ(k->Satis, 0.0);
        k->ComboKAYNAK->setCurrentText(QStringLiteral("KASA1"));
        k->ComboHEDEF->setCurrentText(QStringLiteral("KASA2"));
        k->SetKpbDvz(1);
        k->TrDovizObjAyar();
        yaz(k->RxCalcDVZ, QStringLiteral("10"));
        // At rate 0 the typed 10 converts to no local amount. The 999 is put in directly so that
        // the refusal has to come from the rate and not from a missing amount.
        k->RxCalcKPB->SetValue(999);  // an amount left from before
        mesajlar.clear();
        k->BitBtn1->click();
        EXPECT_EQ(mesajlar.value(0), finans::SifirKurMesaji(QStringLiteral("EUR"), bugun));
    });
    // The two rows are the halves of the USD transfer. The EUR attempt added none, and the columns
    // below show the same currency, amount and rate on both halves.
    EXPECT_EQ(satirlar(), 2);
    EXPECT_EQ(kolon("DVZBRM"), (QStringList{"USD", "USD"}));
    EXPECT_EQ(kolon("KPBDVZ"), (QStringList{"0", "0"}));
    EXPECT_EQ(kolon("DOVIZ_TUTAR"), (QStringList{"10", "10"}));
    EXPECT_EQ(kolon("DVZ_SATIS"), (QStringList{"30.5", "30.5"}));
}

} // namespace
