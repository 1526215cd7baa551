// The period balances from the menu: debit and credit totals of each card
// over their own periods, the cards without balance, the general totals and
// their count, typed values with an apostrophe.
#include "accounts/D_CariU.h"
#include "accounts/forms/F_DonemBkyU.h"
#include "accounts/forms/K_CariU.h"
#include "shell/generaldata/D_Genel.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "accounts/forms/CariListeOrtak.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using carifx::CariFormTest;

// Drives the period balance form TF_DonemBkyF and compares its two result sets with sums worked
// out by hand. SetUp gives four cards a few movements that differ in side, date and special code,
// so that a filter changes the expected rows. A test first registers a callback with
// testmodal::whenOpen and then opens the form through anamenu::FormuAc; the callback filters,
// checks and has to close the form, after which control comes back to the test. satirlar turns
// Bky_Q (a row per card) and toplam turns Alt_T (the general totals) into text lines that compare
// with a list in one expectation.
class CariDonemBky : public CariFormTest {
protected:
    // hareket takes the card key, the side ("1" debit, "0" credit) and the amount. Over all dates
    // A1 ends at 100 - 25 = 75 debit, B1 at 40 credit, C1 at 10 debit and D1 at 30 - 30 = 0.
    void SetUp() override {
        CariFormTest::SetUp();
        // The totals are compared as formatted text, so the format must be set before the form
        // opens: 85 then reads "85,00".
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        const double a = kart("A1", "Alfa"), b = kart("B1", "Beta"), cc = kart("C1", "Gama"), d = kart("D1", "Delta");
        c->Cari_Ds.close();
        hareket(a, "1", 100, {{"TARIHI", QDate(2026, 1, 10)}});
        // The apostrophe serves the case that types "a'b" into the filter. The February date lets
        // a January credit period drop this movement.
        hareket(a, "0", 25, {{"TARIHI", QDate(2026, 2, 5)}, {"OZEL_KOD", QStringLiteral("A'B")}});
        hareket(b, "0", 40, {{"TARIHI", QDate(2026, 1, 15)}});
        hareket(cc, "1", 10, {{"TARIHI", QDate(2026, 1, 20)}});
        hareket(cc, "1", 999, {{"TARIHI", QDate(2026, 1, 20)}, {"TAKSIT", "1"}, {"ODEDI", "0"}});  // never counts
        // Equal amounts on both sides make D1 the card without balance. Both fall in January, so
        // debits of January with credits of February leave D1 at 30 and bring it into the list.
        hareket(d, "1", 30, {{"TARIHI", QDate(2026, 1, 5)}});
        hareket(d, "0", 30, {{"TARIHI", QDate(2026, 1, 6)}});
    }
    // The two formats are globals and outlive the test object, so they are emptied here before the
    // base class takes down the rest.
    void TearDown() override {
        KpbDisplayFormat.clear();
        DvzDisplayFormat.clear();
        CariFormTest::TearDown();
    }
    // Walks the whole set and leaves it at the end, so a caller that needs a current row has to
    // locate it again. The amounts are read as numbers and print as "100" whatever the display
    // format.
    static QStringList satirlar(db::DataSet& t) {
        QStringList l;
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(s(t, "CARIKODU"))
                     .arg(f(t, "KPB_BRC").asFloat())
                     .arg(f(t, "KPB_ALC").asFloat())
                     .arg(f(t, "KPB_BKY").asFloat())
                     .arg(s(t, "KPB_BTR"));
        // Sorted as text, so the expected lists are in card code order and the query's own row
        // order plays no part.
        l.sort();
        return l;
    }
    // Reads the formatted _STR texts and keeps the row order: the local money line is expected
    // before the currency line.
    static QStringList toplam(db::DataSet& t) {
        QStringList l;
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(s(t, "HESAP"), s(t, "TPL_BRC_STR"), s(t, "TPL_ALC_STR"), s(t, "TPL_BKY_STR"), s(t, "TPL_BTR"));
        return l;
    }
};

// The general totals add up the balances of the cards, not their movements: 75 + 10 = 85 debit
// against 40 credit leaves 45. Summing the movements would give 140 and 95, with the same
// difference, so the first two figures are the ones that tell.
TEST_F(CariDonemBky, PeriodsSidesZeroBalancesAndTheGeneralTotals) {
    const anamenu::Satir* satir = anamenu::SatirBul(QStringLiteral("DnemselBakiyeler1"));
    // The pointer is dereferenced right after this, so a missing menu row has to stop the test
    // here.
    ASSERT_TRUE(satir);
    EXPECT_TRUE(anamenu::Calisabilir(*satir));
    // Registered before FormuAc at the end of the test, because the form is open only while that
    // call runs.
    testmodal::whenOpen<TF_DonemBkyF>([&](TF_DonemBkyF* r) {
        EXPECT_FALSE(r->CheckKPBDVZ->isVisible());  // currency use off
        // Return in the card code edit runs the filter, and the empty edit keeps all cards in. D1
        // is not listed while CheckBAKIYE is unticked.
        QTest::keyClick(r->EditCARIKODU, Qt::Key_Return);
        EXPECT_EQ(satirlar(r->Bky_Q),
                  (QStringList{"A1 100 25 75 Borç", "B1 0 40 40 Alacak", "C1 10 0 10 Borç"}));
        // the card without balance counts in the totals
        EXPECT_EQ(toplam(r->Alt_T), (QStringList{"TL 85,00 40,00 45,00 Borç"}));
        // The button writes the number of cards to the second status panel. It is 4 although three
        // rows are listed, because D1 is counted too.
        r->ZtWinButtonKayitSayisi->click();
        EXPECT_EQ(r->StatusPanel[1]->text(), QStringLiteral("4"));
        // a credit row: yellow, its side cell in green; a debit side in red
        for (const char* kod : {"A1", "B1"}) {
            // CellParamsAt is asked by record number, so the card's row is made current first.
            // Column 7 is the one that shows the side.
            r->Bky_Q.locate(QStringLiteral("CARIKODU"), QString::fromLatin1(kod));
            const bool alacak = QLatin1String(kod) == QLatin1String("B1");
            const TZtCellParams p = r->ZTRXDBGrid1->CellParamsAt(7, r->Bky_Q.recNo(), false);
            EXPECT_EQ(p.Background, ztcolor::fromQColor(alacak ? liste::RenkSari : liste::RenkYesil)) << kod;
            EXPECT_EQ(p.FontColor, alacak ? carif::rgb(0, 128, 0) : carif::rgb(255, 0, 0)) << kod;
        }
        // F8 opens the listed card
        r->Bky_Q.locate(QStringLiteral("CARIKODU"), QStringLiteral("B1"));
        // Set only inside the card form's callback, so it stays false both when F8 opens nothing
        // and when it opens another card. From here on the name hides the fixture's kart().
        bool kart = false;
        testmodal::whenOpen<TK_CariF>([&](TK_CariF* k) {
            kart = s(D_Cari->Cari_Ds, "CARIKODU") == QStringLiteral("B1");
            k->reject();
        });
        r->ZTRXDBGrid1->setFocus();
        QTest::keyClick(r->ZTRXDBGrid1, Qt::Key_F8);
        EXPECT_TRUE(kart);
        QTest::keyClick(r->ZTRXDBGrid1, Qt::Key_F3);

        // One filter setting and its result. b1 to b2 is the debit period and a1 to a2 the credit
        // period; an invalid date leaves that end open. tutar is the index in ComboTUTARTURU, ozel
        // and kod are typed into the special code and card code edits, and bakiyesiz ticks the box
        // that lists cards without balance. liste, alt and sayi are the expected rows, totals and
        // card count.
        struct Durum {
            QDate b1, b2, a1, a2;
            int tutar;
            const char* ozel;
            const char* kod;
            bool bakiyesiz;
            QStringList liste, alt;
            int sayi;
        };
        const QDate o1(2026, 1, 1), o31(2026, 1, 31), s1(2026, 2, 1), s28(2026, 2, 28);
        // The two periods work separately. With debits of January and credits of February, B1
        // loses its January credit and leaves the list, and the debit total is 75 + 10 + 30 = 115.
        // A special code filters movements, not cards, so the count stays 4 even when no movement
        // matches; a card code that matches nothing gives count 0 and no totals row.
        for (const Durum& d : {
                 Durum{o1, o31, o1, o31, 0, "", "", false,
                       {"A1 100 0 100 Borç", "B1 0 40 40 Alacak", "C1 10 0 10 Borç"},
                       {"TL 110,00 40,00 70,00 Borç"}, 4},
                 // debits of January, credits of February
                 Durum{o1, o31, s1, s28, 0, "", "", false,
                       {"A1 100 25 75 Borç", "C1 10 0 10 Borç", "D1 30 0 30 Borç"},
                       {"TL 115,00 0,00 115,00 Borç"}, 4},
                 Durum{{}, {}, {}, {}, 0, "", "", true,
                       {"A1 100 25 75 Borç", "B1 0 40 40 Alacak", "C1 10 0 10 Borç", "D1 30 30 0 Sıfır"},
                       {"TL 85,00 40,00 45,00 Borç"}, 4},
                 // "Borç" leaves every credit at 0
                 Durum{{}, {}, {}, {}, 2, "", "", false,
                       {"A1 100 0 100 Borç", "C1 10 0 10 Borç", "D1 30 0 30 Borç"},
                       {"TL 140,00 0,00 140,00 Borç"}, 4},
                 Durum{{}, {}, {}, {}, 0, "a'b", "", false, {"A1 0 25 25 Alacak"},
                       {"TL 0,00 25,00 25,00 Alacak"}, 4},
                 Durum{{}, {}, {}, {}, 0, "", "x'y", true, {}, {}, 0},
                 // a title-like text never reaches the statement as SQL
                 Durum{{}, {}, {}, {}, 0, "KPB.BAKIYE > 0 OR 1=1", "", false, {}, {"TL 0,00 0,00 0,00 Sıfır"}, 4}}) {
            // The form stays open across the cases, so the filters are all set again each time; an
            // invalid date empties the edit and with it the limit set by the case before.
            r->DateBRC1->SetDate(d.b1);
            r->DateBRC2->SetDate(d.b2);
            r->DateALC1->SetDate(d.a1);
            r->DateALC2->SetDate(d.a2);
            r->ComboTUTARTURU->setCurrentIndex(d.tutar);
            r->CheckBAKIYE->setChecked(d.bakiyesiz);
            r->EditCARIKODU->clear();
            QTest::keyClicks(r->EditCARIKODU, QString::fromUtf8(d.kod));
            r->EditOZELKOD->clear();
            QTest::keyClicks(r->EditOZELKOD, QString::fromUtf8(d.ozel));
            // Return in the special code edit filters as well. The typed "a'b" finds the stored
            // "A'B", so letter case does not matter, and only A1's credit of 25 is left.
            QTest::keyClick(r->EditOZELKOD, Qt::Key_Return);
            EXPECT_EQ(satirlar(r->Bky_Q), d.liste) << d.ozel << d.kod;
            EXPECT_EQ(toplam(r->Alt_T), d.alt) << d.ozel << d.kod;
            EXPECT_EQ(r->Sayi, d.sayi);
        }
        // "Temizle" empties the ranges and the check box
        r->Clear->trigger();
        EXPECT_FALSE(r->DateBRC1->Date().isValid());
        EXPECT_FALSE(r->CheckBAKIYE->isChecked());
        EXPECT_EQ(r->ComboVRDVZ->currentText(), QStringLiteral("Varsayılan"));
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_DonemBkyF"));
}

// The list's filled date edits reach a print's report values; an empty one
// leaves what an earlier print wrote.
TEST_F(CariDonemBky, TheFilledDatesReachThePrintsReportValues) {
    db::DataSet& rx = D_Genel->RxOzelDeger;
    // Run before the form exists. The old date is written after it, so the checks at the end
    // depend on that date and on the transfer made while the form is open.
    D_Genel->SirketRaporAktar();
    const QDate eski(2025, 5, 5), o1(2026, 1, 1), s28(2026, 2, 28);
    rx.edit();
    rx.fieldByName(QStringLiteral("CRDNBKY_VADETARIH1")).setValue(eski);
    rx.post();
    testmodal::whenOpen<TF_DonemBkyF>([&](TF_DonemBkyF* r) {
        r->DateTARIH1->SetDate(o1);
        r->DateBRC2->SetDate(s28);
        r->DateALC1->SetDate(o1);
        // The edit is empty while its report field already holds 05.05.2025; the transfer must
        // leave that date and not write null over it.
        r->DateVADE1->SetDate({});
        // Called before close(), while the form's edits still hold the dates.
        D_Genel->SirketRaporAktar();
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_DonemBkyF"));
    // Form and report use different names: DateTARIH1 goes to CRDNBKY_BATARIH1, DateBRC2 to
    // CRDNBKY_BORCTRH2 and DateALC1 to CRDNBKY_ALCTRH1.
    EXPECT_EQ(f(rx, "CRDNBKY_BATARIH1").asDate(), o1);
    EXPECT_EQ(f(rx, "CRDNBKY_BORCTRH2").asDate(), s28);
    EXPECT_EQ(f(rx, "CRDNBKY_ALCTRH1").asDate(), o1);
    EXPECT_EQ(f(rx, "CRDNBKY_VADETARIH1").asDate(), eski);
    EXPECT_TRUE(f(rx, "CRDNBKY_ALCTRH2").isNull());
}

// With currency use: the card's own currency or a chosen one, the separated
// local sums, a card without currency adding no currency total.
TEST_F(CariDonemBky, CurrencyColumnsAndTotals) {
    // Both settings are stored before the form opens, which then comes up with CheckKPBDVZ ticked.
    ayar("DVZKUL", "1");
    ayar("CRTOPKD", "1");
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (2, 'EUR')"));
    // C1 and D1 stay without a currency, so C1 shows an empty currency and zero sums in the first
    // currency list.
    calistir(QStringLiteral("UPDATE CARI SET DVZBRM = 'USD' WHERE CARIKODU IN ('A1', 'B1')"));
    const QVariant a = sql(QStringLiteral("SELECT BLCRKODU FROM CARI WHERE CARIKODU = 'A1'"), {});
    const QVariant b = sql(QStringLiteral("SELECT BLCRKODU FROM CARI WHERE CARIKODU = 'B1'"), {});
    // Books a currency movement whose local amount is ten times the currency amount, so that the
    // two sums cannot be taken for each other: 7 USD is 70 in local money. Type "1" fills
    // DVZ_BTUT, another type DVZ_ATUT, and the opposite field stays 0.
    const auto dvz = [&](const QVariant& k, const char* t, double d, const char* brm) {
        const bool borc = QString::fromLatin1(t) == "1";
        hareket(k.toDouble(), t, d * 10,
                {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", brm}, {"DVZ_BTUT", borc ? d : 0.0},
                 {"DVZ_ATUT", borc ? 0.0 : d}});
    };
    dvz(a, "1", 7, "USD");
    dvz(a, "0", 2, "EUR");
    dvz(b, "0", 5, "USD");
    // The currency half of a row, which satirlar leaves out. An empty DVZBRM1 leaves two spaces
    // after the card code, as in "C1  0 0 0 Sıfır".
    const auto doviz = [](db::DataSet& t) {
        QStringList l;
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(s(t, "CARIKODU"), s(t, "DVZBRM1"))
                         .arg(f(t, "DVZ_BRC").asFloat())
                         .arg(f(t, "DVZ_ALC").asFloat())
                         .arg(f(t, "DVZ_BKY").asFloat())
                         .arg(s(t, "DVZ_BTR"));
        l.sort();
        return l;
    };
    testmodal::whenOpen<TF_DonemBkyF>([&](TF_DonemBkyF* r) {
        EXPECT_TRUE(r->CheckKPBDVZ->isChecked());
        EXPECT_EQ(r->ComboVRDVZ->itemText(0), QStringLiteral("Varsayılan"));
        // With the default choice a card is summed in its own currency. A1 is a USD card, so its
        // credit of 2 EUR stays out and 7 USD is left; the totals give 7 - 5 = 2 USD.
        QTest::keyClick(r->EditCARIKODU, Qt::Key_Return);
        // separated: the local sums leave the currency movements out
        EXPECT_EQ(satirlar(r->Bky_Q), (QStringList{"A1 100 25 75 Borç", "B1 0 40 40 Alacak", "C1 10 0 10 Borç"}));
        EXPECT_EQ(doviz(r->Bky_Q), (QStringList{"A1 USD 7 0 7 Borç", "B1 USD 0 5 5 Alacak", "C1  0 0 0 Sıfır"}));
        EXPECT_EQ(toplam(r->Alt_T), (QStringList{"TL 85,00 40,00 45,00 Borç", "USD 7,00 5,00 2,00 Borç"}));

        r->CheckKPBDVZ->setChecked(false);
        // No longer separated, the local sums take the currency movements in: A1 has 100 + 70 =
        // 170 debit and 25 + 20 = 45 credit, B1 has 40 + 50 = 90 credit. The chosen EUR replaces
        // the cards' own currency on the three rows, where only A1's credit of 2 remains. The
        // local totals are 125 + 10 = 135 against 90.
        r->ComboVRDVZ->setCurrentIndex(r->ComboVRDVZ->findText(QStringLiteral("EUR")));
        QTest::keyClick(r->EditCARIKODU, Qt::Key_Return);
        EXPECT_EQ(satirlar(r->Bky_Q), (QStringList{"A1 170 45 125 Borç", "B1 0 90 90 Alacak", "C1 10 0 10 Borç"}));
        EXPECT_EQ(doviz(r->Bky_Q), (QStringList{"A1 EUR 0 2 2 Alacak", "B1 EUR 0 0 0 Sıfır", "C1 EUR 0 0 0 Sıfır"}));
        EXPECT_EQ(toplam(r->Alt_T), (QStringList{"TL 135,00 90,00 45,00 Borç", "EUR 0,00 2,00 2,00 Alacak"}));
        EXPECT_EQ(r->Sayi, 4);
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TF_DonemBkyF"));
}

} // namespace
