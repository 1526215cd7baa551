// The cash report from its two menu items: the carry-over before the start
// date with the other filters, the totals per money, the running balances
// of one desk (and one currency) in listed order from the carry-over, the
// income and expense wording and colours, currencies off, the movement
// card opened on a row and walked, Ctrl+O with and without the right.
#include "finance/D_Kasa.h"
#include "finance/forms/F_KasaU.h"
#include "finance/forms/K_KasaHrU.h"
#include "reporting/frame/ListeSorgu.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QTabWidget>
#include <map>

namespace {

using namespace finansfx;

// Runs the cash report over movements placed in December 2026 and compares its list, totals,
// balances and colours. A test inserts rows with hareket(), then calls rapor(), which opens the
// report in its daily or its general form and runs a lambda while it is shown. Inside, filters are
// set and F2 fills the list l() and the report's totals table. The readers kodlar(), bakiyeler()
// and toplamlar() turn these into plain values. They move the cursor to the end, so a test that
// needs a certain row has to position again.
class KasaRapor : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        // TL becomes the HESAP key under which toplamlar() finds the local money.
        ayar("PARA_SIMGE", "TL");
        // KASA1 is the settings' default desk
        calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (12, 'SUBE', 'Ali')"));
    }
    void TearDown() override {
        // The flag is global and set by rapor(), so it is put back for the tests that follow.
        GunlukKasaRaporu = false;
        FinansFormTest::TearDown();
    }
    // A local (dvz null) or foreign movement of a desk on a day of this month.
    void hareket(double kod, const char* kasa, int gun, const char* tur, double kpb, const char* dvz = nullptr,
                 double dvzTutar = 0) {
        // dvz alone decides the kind of row: with a symbol DVZKUL is '1' and KPBDVZ '0', without
        // one the reverse and DVZBRM null. A foreign row still carries its local value in kpb.
        calistir(QStringLiteral("INSERT INTO KASAHR (BLKHKODU, TARIHI, IS_TURU, EVRAK_NO, KASA_ADI, DVZKUL, DVZBRM, "
                                "KPBDVZ, KPB_TUTAR, DOVIZ_TUTAR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {kod, QDate(2026, 12, gun), QString::fromLatin1(tur), QStringLiteral("E%1").arg(kod),
                  QString::fromLatin1(kasa), dvz ? QStringLiteral("1") : QStringLiteral("0"),
                  dvz ? QVariant(QString::fromLatin1(dvz)) : QVariant(), dvz ? QStringLiteral("0") : QStringLiteral("1"),
                  kpb, dvzTutar});
    }
    // Opens the report and checks that it clears its open flag and its balance table pointer on
    // closing. The lambda's own parameter l hides the function l() in here.
    void rapor(bool gunluk, const std::function<void(TF_KasaF*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<TF_KasaF>([&](TF_KasaF* l) {
            QApplication::setActiveWindow(l);
            EXPECT_TRUE(KasaRaporuAcik);
            Is(l);
            kosdu = true;
            if (l->isVisible()) l->close();
        });
        GunlukKasaRaporu = gunluk;  // as the two menu items set it
        anamenu::FormuAc(QStringLiteral("TF_KasaF"));
        EXPECT_TRUE(kosdu);
        EXPECT_FALSE(KasaRaporuAcik);
        EXPECT_EQ(KasaRaporuBky_T, nullptr);
    }
    // The list lives in the shared data module and not in the form, so it can be read without the
    // report's pointer.
    static TErteliSorgu& l() { return D_Kasa->KasaHr_Ara_Ds; }
    static std::vector<int> kodlar() {
        std::vector<int> k;
        for (l().first(); !l().eof(); l().next()) k.push_back(f(l(), "BLKHKODU").asInteger());
        return k;
    }
    // KPB balances (and foreign ones) in listed order; null is "-"
    static QStringList bakiyeler(const char* alan = "KPBBAKIYE") {
        // A null balance must stay apart from a balance of 0: the first means no balance was
        // computed.
        QStringList b;
        for (l().first(); !l().eof(); l().next())
            b << (f(l(), alan).isNull() ? QStringLiteral("-") : QString::number(f(l(), alan).asFloat()));
        return b;
    }
    // HESAP -> {carry-over, income, expense, remaining}
    static std::map<QString, std::vector<double>> toplamlar(TF_KasaF* r) {
        // Keyed by symbol, so the comparison doesn't depend on the order of the total rows.
        std::map<QString, std::vector<double>> t;
        for (r->Toplam_T.first(); !r->Toplam_T.eof(); r->Toplam_T.next())
            t[s(r->Toplam_T, "HESAP")] = {f(r->Toplam_T, "TPL_DEVIR").asFloat(), f(r->Toplam_T, "TPL_GELIR").asFloat(),
                                          f(r->Toplam_T, "TPL_GIDER").asFloat(), f(r->Toplam_T, "TPL_KALAN").asFloat()};
        return t;
    }
    // Shown or hidden is asked by field name, as column positions can change.
    static bool kolon(TF_KasaF* r, const char* alan) {
        return !r->ZTRXDBGrid1->isColumnHidden(r->ZTRXDBGrid1->ColumnByFieldName(QString::fromLatin1(alan)));
    }
    // Day numbers only; the month is the one hareket() writes into.
    static void tarihler(TF_KasaF* r, int bas, int bit) {
        r->DateEdit1->SetDate(QDate(2026, 12, bas));
        r->DateEdit2->SetDate(QDate(2026, 12, bit));
    }
};

TEST_F(KasaRapor, TheDailyReportHasNoCarryOverAndTheTotalsCountTodayOnly) {
    // Six days before today: it would show up in the list or the totals if the start date were
    // ignored.
    hareket(1, "KASA1", 10, "0", 500);
    hareket(2, "KASA1", 16, "0", 300);
    hareket(3, "KASA1", 16, "1", 120.25);
    rapor(true, [&](TF_KasaF* r) {
        EXPECT_FALSE(r->CheckDEVIR->isChecked());
        EXPECT_EQ(r->DateEdit1->Date(), bugun);
        tus(r->EditKHKODU1, Qt::Key_F2);
        EXPECT_EQ(kodlar(), (std::vector<int>{2, 3}));
        EXPECT_FALSE(r->ZTRXDBGrid3->isVisibleTo(r));
        // 300 - 120.25 = 179.75, with the 500 of the 10th neither listed nor carried.
        EXPECT_EQ(toplamlar(r), (std::map<QString, std::vector<double>>{{"TL", {0, 300, 120.25, 179.75}}}));
        EXPECT_EQ(s(r->Toplam_T, "TPL_KALAN_STR"), U("179,75"));
        // income pale yellow, expense pale green; a positive remaining pale green
        EXPECT_EQ(r->ZTRXDBGrid1->CellParamsAt(0, 1, false).Background, ztcolor::TColor(11859442));
        EXPECT_EQ(r->ZTRXDBGrid1->CellParamsAt(0, 2, false).Background, ztcolor::TColor(14155694));
        // Rows count from 1 in CellParamsAt, after the column. The column is looked up because the
        // colour is checked on the remaining amount's cell.
        const int kalan = r->ZTRXDBGrid2->ColumnByFieldName(QStringLiteral("TPL_KALAN_STR"));
        EXPECT_EQ(r->ZTRXDBGrid2->CellParamsAt(kalan, 1, false).Background, ztcolor::TColor((232 << 16) | (255 << 8) | 206));
    });
}

TEST_F(KasaRapor, TheCarryOverTakesTheOtherFiltersAndTheRemainingAddsIt) {
    hareket(1, "KASA1", 5, "0", 1000);
    hareket(2, "KASA1", 7, "1", 200);
    hareket(3, "SUBE", 6, "0", 5000);              // another desk
    hareket(4, "KASA1", 8, "0", 40, "USD", 10);   // foreign
    hareket(5, "KASA1", 10, "0", 100);
    hareket(6, "KASA1", 12, "1", 50);
    hareket(7, "KASA1", 12, "1", 30, "USD", 1);
    rapor(false, [&](TF_KasaF* r) {
        EXPECT_TRUE(r->CheckDEVIR->isChecked());
        yaz(r->ComboKASA, QStringLiteral("KASA1"));
        tarihler(r, 10, 16);
        tus(r->EditKHKODU1, Qt::Key_F2);
        EXPECT_TRUE(r->ZTRXDBGrid3->isVisibleTo(r));
        // The start day itself is not carried: movement 5 of the 10th is in the list.
        EXPECT_EQ(r->ZTRXDBGrid3->toolTip(), U("10.12.2026 tarihine kadar olan kasa toplamları"));
        EXPECT_EQ(kodlar(), (std::vector<int>{5, 6, 7}));
        // TL carries 1000 - 200 = 800, and 800 + 100 - 50 leaves 850. USD carries 10, less 1
        // leaves 9. The desk filter keeps SUBE's 5000 out, and the local values 40 and 30 of the
        // dollar rows are not added to TL.
        EXPECT_EQ(toplamlar(r), (std::map<QString, std::vector<double>>{{"TL", {800, 100, 50, 850}},
                                                                        {"USD", {10, 0, 1, 9}}}));
        // the kind filter applies to the carry-over too
        r->RadioHTURU->SetItemIndex(1);  // expense
        tus(r->EditKHKODU1, Qt::Key_F2);
        // Expenses alone: TL carries -200 and ends at -200 - 50 = -250. No dollar expense lies
        // before the 10th, so USD starts at 0 and ends at -1.
        EXPECT_EQ(toplamlar(r), (std::map<QString, std::vector<double>>{{"TL", {-200, 0, 50, -250}},
                                                                        {"USD", {0, 0, 1, -1}}}));
        // carry-over off: no carry-over grid, nothing carried
        r->RadioHTURU->SetItemIndex(0);
        // With the kind filter back on all, the remaining is just 100 - 50 = 50.
        r->CheckDEVIR->setChecked(false);
        tus(r->EditKHKODU1, Qt::Key_F2);
        EXPECT_FALSE(r->ZTRXDBGrid3->isVisibleTo(r));
        EXPECT_EQ(toplamlar(r).at(QStringLiteral("TL")), (std::vector<double>{0, 100, 50, 50}));
    });
}

TEST_F(KasaRapor, RunningBalancesNeedOneDeskFollowTheSortAndStartWithTheCarryOver) {
    hareket(1, "KASA1", 5, "0", 1000);
    hareket(2, "KASA1", 10, "0", 100);
    hareket(3, "KASA1", 11, "1", 300);
    hareket(4, "KASA1", 12, "0", 20, "USD", 5);
    hareket(5, "SUBE", 12, "0", 70);
    rapor(false, [&](TF_KasaF* r) {
        tarihler(r, 10, 16);
        tus(r->EditKHKODU1, Qt::Key_F2);  // two desks, none chosen
        EXPECT_FALSE(kolon(r, "KPBBAKIYE"));
        // Four rows of two desks are listed, and a balance running across desks is left null in
        // each of them.
        EXPECT_EQ(bakiyeler(), QStringList(4, QStringLiteral("-")));
        r->PageControl1->setCurrentIndex(0);
        yaz(r->ComboKASA, QStringLiteral("KASA1"));
        tus(r->EditKHKODU1, Qt::Key_F2);
        EXPECT_TRUE(kolon(r, "KPBBAKIYE"));
        EXPECT_FALSE(kolon(r, "DVZBAKIYE"));
        EXPECT_EQ(kodlar(), (std::vector<int>{2, 3, 4}));
        // From the carry-over of 1000: + 100 is 1100, - 300 is 800. Row 4 is in dollars and leaves
        // the local balance at 800.
        EXPECT_EQ(bakiyeler(), (QStringList{"1100", "800", "800"}));
        yaz(r->ComboDOVIZ, QStringLiteral("USD"));
        tus(r->EditKHKODU1, Qt::Key_F2);
        EXPECT_TRUE(kolon(r, "DVZBAKIYE"));
        // Only row 4 remains under the USD filter, and no dollars were carried, so its balance is
        // its own 5.
        EXPECT_EQ(bakiyeler("DVZBAKIYE"), QStringList{"5"});
        // sorted by the local amount, descending: the balances follow the list
        yaz(r->ComboDOVIZ, QStringLiteral(" "));
        r->PageControl1->setCurrentWidget(r->TabSheetSIRA);
        // The sort index is found by field name, so the test doesn't depend on the order of the
        // combo's entries.
        const int tutar = int(r->ComboSIRA[0]->FieldList.indexOf(QStringLiteral("KASAHR.KPB_TUTAR")));
        ASSERT_GE(tutar, 0);
        r->ComboSIRA[0]->setCurrentIndex(tutar);
        r->CheckTERS[0]->setChecked(true);
        tus(r->EditKHKODU1, Qt::Key_F2);
        EXPECT_EQ(kodlar(), (std::vector<int>{3, 2, 4}));
        // The amounts sort as 300, 100, 20, the last being the dollar row's local value. Balances
        // follow that order and not the dates: 1000 - 300 = 700, + 100 = 800, then unchanged.
        EXPECT_EQ(bakiyeler(), (QStringList{"700", "800", "800"}));
        // bakiyeler() ended on the last listed row, movement 4, which is an income.
        EXPECT_EQ(f(l(), "IS_TURU2").displayText(), U("Gelir"));
    });
}

TEST_F(KasaRapor, WithCurrenciesOffEveryRowIsLocalAndTheWordingFollowsTheSetting) {
    ayar("DVZKUL", "0");
    ayar("KASA_GORUNUM", "0");
    hareket(1, "KASA1", 16, "0", 100);
    // Stored as a dollar row on purpose, to show that the setting and not the row decides.
    hareket(2, "KASA1", 16, "1", 30, "USD", 1);
    rapor(true, [&](TF_KasaF* r) {
        EXPECT_FALSE(r->ComboDOVIZ->isVisibleTo(r));
        yaz(r->ComboKASA, QStringLiteral("KASA1"));
        tus(r->EditKHKODU1, Qt::Key_F2);
        // With currencies off the dollar row counts with its local value: 100 - 30 = 70, all under
        // TL.
        EXPECT_EQ(toplamlar(r), (std::map<QString, std::vector<double>>{{"TL", {0, 100, 30, 70}}}));
        EXPECT_EQ(bakiyeler(), (QStringList{"100", "70"}));
        l().first();
        EXPECT_EQ(f(l(), "IS_TURU2").displayText(), U("Borç"));
        l().next();
        EXPECT_EQ(f(l(), "IS_TURU2").displayText(), U("Alacak"));
        // The caption is read from the model, so it can be checked although the daily report
        // doesn't show this grid.
        const int c = r->ZTRXDBGrid3->ColumnByFieldName(QStringLiteral("TPL_GELIR_STR"));
        EXPECT_EQ(r->ZTRXDBGrid3->model()->headerData(c, Qt::Horizontal).toString(), U("Toplam Borç"));
    });
}

TEST_F(KasaRapor, F8OpensTheMovementCardOnTheRowAndWalksTheList) {
    hareket(1, "KASA1", 16, "0", 100);
    hareket(2, "KASA1", 16, "1", 40);
    rapor(true, [&](TF_KasaF* r) {
        mesajlar.clear();
        // Nothing has been listed yet, so F8 has no row to open.
        tus(r->ZTRXDBGrid1, Qt::Key_F8);
        EXPECT_EQ(mesajlar.value(0), U("Listelenmiş kayıt bulunamadı..."));
        tus(r->EditKHKODU1, Qt::Key_F2);
        // F8 opens the card on the list's current row, so the cursor is put on movement 1 first.
        l().first();
        std::vector<int> gorulen;
        testmodal::whenOpen<TK_KasaHrF>([&](TK_KasaHrF* k) {
            gorulen.push_back(f(D_Kasa->KasaHr_Ds, "BLKHKODU").asInteger());
            EXPECT_TRUE(k->PanelSIRALI->isVisibleTo(k));
            // Steps from movement 1 to 2. With just two rows, next and last land on the same one.
            k->ZtWinFIRSTClick(2);
            // Read from the card's own dataset, not from the list, to see that the card really
            // moved.
            gorulen.push_back(f(D_Kasa->KasaHr_Ds, "BLKHKODU").asInteger());
            k->close();
        });
        tus(r->ZTRXDBGrid1, Qt::Key_F8);
        EXPECT_EQ(gorulen, (std::vector<int>{1, 2}));
        EXPECT_EQ(mesajlar.back(), U("Yeniden filtreleme yapılsın mı?"));
    });
}

TEST_F(KasaRapor, CtrlOApprovesOnlyWithTheRight) {
    hareket(1, "KASA1", 16, "0", 100);
    // Runs a whole report as the current user, presses Ctrl+O on the row and returns the approval
    // code from the table.
    const auto onayla = [&] {
        rapor(true, [&](TF_KasaF* r) {
            tus(r->EditKHKODU1, Qt::Key_F2);
            // Yes is in force for Ctrl+O alone; it goes back to No before the report closes.
            cevap = mrYes;
            tus(r->ZTRXDBGrid1, Qt::Key_O, Qt::ControlModifier);
            cevap = mrNo;
        });
        return sql(QStringLiteral("SELECT ONAY_KODU FROM KASAHR WHERE BLKHKODU=1"));
    };
    // The user without the right comes first. Both runs use the same movement, and an approval
    // already stored would spoil the null check.
    AktifKullanici = QStringLiteral("ali");
    EXPECT_TRUE(onayla().isNull());
    AktifKullanici = QStringLiteral("Yetkili");
    EXPECT_FALSE(onayla().toString().isEmpty());
}

} // namespace
