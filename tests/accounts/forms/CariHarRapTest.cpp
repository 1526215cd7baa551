// The movement report: the list, the carry-over up to the start date, the
// totals with the carry-over, the running balance in list order, the old
// movements mode, and the actions on a listed row.
#include "accounts/forms/F_CarHarRapU.h"
#include "accounts/forms/K_CariHrkU.h"
#include "accounts/forms/K_CariU.h"
#include "finance/forms/K_TaksitHrkU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using carifx::CariFormTest;

// Opens the movement report TF_CarHarRapF in one of two modes, sets its filter and compares the
// rows and totals with sums worked out by hand. ac puts the mode into the global CariHarRapTipi,
// opens the form through the menu and closes it once the test's code has run. The listed rows are
// in D_Cari->CariHr_Ara_Ds, outside the form, and satirlar reads them there. The totals are tables
// of the form, read by toplam: UstTop_T holds the carry-over, AltTop_T the sums and IrsTop_T the
// dispatch notes.
class CariHarRap : public CariFormTest {
protected:
    // Leaving out the open instalment, A1 has debits of 100, 50 and 20 and a credit of 30, which
    // makes 140. The 500 of B1 shows whether an account filter holds.
    void SetUp() override {
        CariFormTest::SetUp();
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        // yaz compares its first argument with a, so both keys must be set before the first
        // movement is written.
        a = kart("A1", "Alfa Ltd");
        b = kart("B1", "Beta AŞ");
        c->Cari_Ds.close();
        yaz(a, "1", 100, "Devir", {2026, 3, 1});  // a carry-over counts whatever its date
        yaz(a, "1", 50, "Evrak", {2026, 1, 5});
        yaz(a, "0", 30, "Nakit", {2026, 1, 10});
        yaz(a, "1", 20, "Evrak", {2026, 2, 1});
        yaz(a, "1", 999, "Taksit", {2026, 1, 20}, {{"TAKSIT", "1"}, {"ODEDI", "0"}});  // an open instalment never counts
        yaz(b, "1", 500, "Evrak", {2026, 1, 7});
    }
    // The mode and the two formats are globals; left set, they would reach the next test.
    void TearDown() override {
        CariHarRapTipi.clear();
        KpbDisplayFormat.clear();
        DvzDisplayFormat.clear();
        CariFormTest::TearDown();
    }
    // emplace adds a key only when it is not there yet, so what the caller puts into diger wins
    // over the values set here. A key other than a gets the code B1, so this serves A1 and B1
    // only; the currency test books its D1 movements through hareket.
    void yaz(double cari, const char* turu, double tutar, const char* isTuru, QDate tarih,
             std::map<QString, QVariant> diger = {}) {
        diger.emplace("IS_TURU", QString::fromUtf8(isTuru));
        diger.emplace("TARIHI", tarih);
        diger.emplace("CARIKODU", cari == a ? "A1" : "B1");
        diger.emplace("KPBDVZ", "1");
        hareket(cari, turu, tutar, diger);
    }
    // The report opened as the menu opens it; Is runs on it while it shows.
    void ac(const char* mod, std::function<void(TF_CarHarRapF*)> Is) {
        // Set before the form opens, which then comes up in that mode: "harrap" is the report and
        // "eskihar" the old movements list.
        CariHarRapTipi = QString::fromLatin1(mod);
        testmodal::whenOpen<TF_CarHarRapF>([Is](TF_CarHarRapF* r) {
            Is(r);
            r->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_CarHarRapF"));
    }
    // Each listed row: amount, running balance and its side.
    static QStringList satirlar() {
        QStringList l;
        TZtAdQuery& d = D_Cari->CariHr_Ara_Ds;
        for (d.first(); !d.eof(); d.next())
            l << QStringLiteral("%1 %2 %3").arg(f(d, "TUTAR").asFloat()).arg(f(d, "KTPLBKY").asFloat()).arg(s(d, "KTPLBTR"));
        // Back to the first row, because the report's actions work on the current one.
        d.first();
        return l;
    }
    // The field names are passed in because the tables differ: those of AltTop_T end in 2, and
    // IrsTop_T calls the side BTR where UstTop_T has BTRTPL.
    static QStringList toplam(db::DataSet& t, const char* h, const char* b, const char* a, const char* k, const char* y) {
        QStringList l;
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(s(t, h))
                     .arg(f(t, b).asFloat())
                     .arg(f(t, a).asFloat())
                     .arg(f(t, k).asFloat())
                     .arg(s(t, y));
        return l;
    }
    static void tarih(TsDBDateEdit* e, const QString& t) {
        e->setText(t);
        e->TarihTamamla();
    }
    double a = 0, b = 0;
};

TEST_F(CariHarRap, CarryOverTotalsAndRunningBalanceOfOneAccount) {
    ac("harrap", [&](TF_CarHarRapF* r) {
        EXPECT_TRUE(CariHarRapAcik);
        EXPECT_FALSE(D_Cari->CariHr_Ara_Ds.active());  // nothing listed until the user filters
        EXPECT_EQ(r->ComboIS_TURU->findText(QStringLiteral("Devir")), -1);
        // The code in small letters still has to find A1.
        r->EditCARIKODU->setText(QStringLiteral("a1"));
        // A start date of 6 January puts the 50 of the 5th before the list. With the 100 of the
        // "Devir" row the carry-over is 150, and the running balance goes on from it: 150 - 30 =
        // 120, 120 + 20 = 140. The totals add carry-over and listed rows, 150 + 20 = 170 debit
        // against 30 credit.
        tarih(r->DateEditTARIH1, QStringLiteral("06.01.2026"));
        QTest::keyClick(r->EditCARIKODU, Qt::Key_Return);
        EXPECT_EQ(satirlar(), (QStringList{"30 120 Borç", "20 140 Borç"}));
        EXPECT_EQ(toplam(r->UstTop_T, "HESAP", "BRCTPL", "ALCTPL", "BKYTPL", "BTRTPL"), QStringList{"TL 150 0 150 Borç"});
        EXPECT_EQ(toplam(r->AltTop_T, "HESAP2", "BRCTPL2", "ALCTPL2", "BKYTPL2", "BTRTPL2"),
                  QStringList{"TL 170 30 140 Borç"});
        // isVisibleTo asks whether the panel would show together with the report, so the answer
        // depends on the panel being hidden and not on the window's own state.
        EXPECT_TRUE(r->Panel6->isVisibleTo(r));
        EXPECT_EQ(r->ZTRXDBGrid2->toolTip(), QString::fromUtf8("06.01.2026 Tarihine kadar olan toplamlar"));
        EXPECT_EQ(f(r->AltTop_T, "BRCTPL_STR").asString(), QStringLiteral("170,00"));

        // without the carry-over the totals hold the listed movements only
        r->CheckBoxDV->setChecked(false);
        // The balance now starts from 0: the credit of 30 comes first, and the debit of 20 leaves
        // 10 on the credit side.
        r->Filtrele->trigger();
        EXPECT_EQ(toplam(r->AltTop_T, "HESAP2", "BRCTPL2", "ALCTPL2", "BKYTPL2", "BTRTPL2"), QStringList{"TL 20 30 10 Alacak"});
        EXPECT_FALSE(r->Panel6->isVisibleTo(r));
        EXPECT_EQ(satirlar(), (QStringList{"30 30 Alacak", "20 10 Alacak"}));

        // without a start date the carry-over is the "Devir" rows alone
        r->CheckBoxDV->setChecked(true);
        r->DateEditTARIH1->clear();
        // With no date nothing counts as earlier, so the 50 becomes a listed row and the balance
        // runs 100 + 50 = 150, then 120 and 140.
        r->Filtrele->trigger();
        EXPECT_EQ(toplam(r->UstTop_T, "HESAP", "BRCTPL", "ALCTPL", "BKYTPL", "BTRTPL"), QStringList{"TL 100 0 100 Borç"});
        EXPECT_EQ(satirlar(), (QStringList{"50 150 Borç", "30 120 Borç", "20 140 Borç"}));

        // sorted by amount the running balance follows that order
        TZtLangComboBox* sira = r->ComboSIRA[0];
        // Items and FieldList go by the same index: 0 names no field and 1 names TUTAR. In order
        // of amount the balance runs 100 + 20 = 120, 120 - 30 = 90, 90 + 50 = 140, so it ends
        // where it did before and only the steps change.
        sira->clear();
        sira->addItems({QStringLiteral("Yok"), QStringLiteral("Tutar")});
        sira->FieldList = {QString(), QStringLiteral("TUTAR")};
        sira->setCurrentIndex(1);
        r->Filtrele->trigger();
        EXPECT_EQ(satirlar(), (QStringList{"20 120 Borç", "30 90 Borç", "50 140 Borç"}));
    });
    // The flag and the list live on after the form, so closing the report has to reset the one and
    // close the other.
    EXPECT_FALSE(CariHarRapAcik);
    EXPECT_FALSE(D_Cari->CariHr_Ara_Ds.active());
}

// The account's dispatch notes not yet invoiced nor posted join the totals
// when the box is ticked: outgoing on the debit side, incoming on the credit.
TEST_F(CariHarRap, UnbilledDispatchNotesJoinTheTotalsWhenTicked) {
    // Notes 1 and 2 are neither invoiced nor posted; note 3 is invoiced and note 4 posted, and
    // their large amounts would show at once in a total. What remains is 80 debit and 25 credit, a
    // balance of 55.
    const struct {
        int kod;
        const char* gelenGiden;
        const char* faturalandi;
        const char* islendi;
        double tutar;
    } irsaliyeler[] = {{1, "0", "0", "0", 80}, {2, "1", "0", "0", 25}, {3, "0", "1", "0", 400}, {4, "0", "0", "1", 700}};
    for (const auto& i : irsaliyeler)
        calistir(QStringLiteral("INSERT INTO IRSALIYE (BLIRKODU, BLCRKODU, CARIKODU, IRSALIYE_NO, TARIHI, GELEN_GIDEN, "
                                "FATURALANDI, CARIHR_ISLE, TOPLAM_GENEL, DVZKUL) VALUES (?, ?, 'A1', ?, '2026-01-15', ?, ?, ?, ?, '0')"),
                 {i.kod, a, QStringLiteral("IR-%1").arg(i.kod), QString::fromLatin1(i.gelenGiden),
                  QString::fromLatin1(i.faturalandi), QString::fromLatin1(i.islendi), i.tutar});
    ac("harrap", [&](TF_CarHarRapF* r) {
        ASSERT_TRUE(r->CheckIRSALIYE->isEnabled());
        r->EditCARIKODU->setText(QStringLiteral("A1"));
        // Unticked first on the same form and account, so the difference can come only from the
        // box.
        for (const bool isaretli : {false, true}) {
            r->CheckIRSALIYE->setChecked(isaretli);
            QTest::keyClick(r->EditCARIKODU, Qt::Key_Return);
            // The table may be closed while the box is unticked, so it is read only when active;
            // closed and empty both count as no totals.
            const QStringList t =
                r->IrsTop_T.active() ? toplam(r->IrsTop_T, "HESAP", "BRCTPL", "ALCTPL", "BKYTPL", "BTR") : QStringList{};
            EXPECT_EQ(t,
                      isaretli ? QStringList{"TL 80 25 55 Borç"} : QStringList{})
                << isaretli;
            EXPECT_EQ(r->Irsaliye_Q.active() ? r->Irsaliye_Q.recordCount() : 0, isaretli ? 2 : 0);
        }
    });
}

TEST_F(CariHarRap, AllAccountsWithoutRunningBalanceAndTheOldMovementsList) {
    ac("harrap", [&](TF_CarHarRapF* r) {
        // Without an account the list has the 50, 30 and 20 of A1 and the 500 of B1. The 100
        // carried over is not listed but counts in the totals: 100 + 50 + 20 + 500 = 670 debit,
        // less 30 credit, is 640.
        r->Hepsi->trigger();
        EXPECT_EQ(D_Cari->CariHr_Ara_Ds.recordCount(), 4);  // no carry-over row, no open instalment
        EXPECT_EQ(toplam(r->AltTop_T, "HESAP2", "BRCTPL2", "ALCTPL2", "BKYTPL2", "BTRTPL2"),
                  QStringList{"TL 670 30 640 Borç"});
        // A running balance has a meaning for one account only, so here its table may be closed or
        // empty.
        EXPECT_FALSE(r->RxBky_T.active() && !r->RxBky_T.isEmpty());
        // a side and a type
        r->ComboTUTAR_TURU->setEditText(QStringLiteral("Alacak"));
        r->Filtrele->trigger();
        EXPECT_EQ(satirlar().size(), 1);
        // A single space stands for no choice, so the side filter is off again before the type is
        // set. "Evrak" then matches 50 and 20 of A1 and 500 of B1.
        r->ComboTUTAR_TURU->setEditText(QStringLiteral(" "));
        r->ComboIS_TURU->setEditText(QStringLiteral("Evrak"));
        r->Filtrele->trigger();
        EXPECT_EQ(D_Cari->CariHr_Ara_Ds.recordCount(), 3);
        // a criterion that matches nothing: a zero local row, side "Sıfır"
        r->EditCARIKODU->setText(QStringLiteral("YOK"));
        r->Filtrele->trigger();
        EXPECT_TRUE(D_Cari->CariHr_Ara_Ds.isEmpty());
        EXPECT_EQ(toplam(r->AltTop_T, "HESAP2", "BRCTPL2", "ALCTPL2", "BKYTPL2", "BTRTPL2"), QStringList{"TL 0 0 0 Sıfır"});
    });
    ac("eskihar", [&](TF_CarHarRapF* r) {
        // Unlike the report, this mode offers "Devir" as a type and lists it as a row of its own:
        // 100, 50, 30 and 20 make four. The open instalment stays out here too.
        EXPECT_GE(r->ComboIS_TURU->findText(QStringLiteral("Devir")), 0);
        EXPECT_FALSE(r->Panel3->isVisibleTo(r));
        r->EditCARIKODU->setText(QStringLiteral("A1"));
        r->Filtrele->trigger();
        EXPECT_EQ(D_Cari->CariHr_Ara_Ds.recordCount(), 4);  // the carry-over row among them
        // This mode gives no totals; a table never opened and an empty one pass alike.
        EXPECT_TRUE(!r->AltTop_T.active() || r->AltTop_T.isEmpty());
        EXPECT_TRUE(!r->UstTop_T.active() || r->UstTop_T.isEmpty());
    });
}

TEST_F(CariHarRap, CurrencyAccountRowsAndTheSplitOfTheTotals) {
    ayar("DVZKUL", "1");
    calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (1, 'USD', 30, 30)");
    const double d = kart("D1", "Dolar Ltd", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    c->Cari_Ds.close();
    // D1 gets a debit of 300 that is 10 USD, a credit of 100 in local money and a carry-over of 60
    // that is 2 USD. KPBDVZ is "0" on the two USD rows and "1" on the local one, which is what the
    // split goes by.
    hareket(d, "1", 300, {{"CARIKODU", "D1"}, {"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"KPBDVZ", "0"}, {"DVZBRM", "USD"},
                          {"DOVIZ", 10.0}, {"DVZ_BTUT", 10.0}, {"DVZ_ATUT", 0.0}});
    hareket(d, "0", 100, {{"CARIKODU", "D1"}, {"KPBDVZ", "1"}, {"DVZKUL", "0"}, {"DVZ_HSISLE", "0"}});
    hareket(d, "1", 60, {{"CARIKODU", "D1"}, {"IS_TURU", "Devir"}, {"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"KPBDVZ", "0"},
                         {"DVZBRM", "USD"}, {"DOVIZ", 2.0}, {"DVZ_BTUT", 2.0}, {"DVZ_ATUT", 0.0}});
    ac("harrap", [&](TF_CarHarRapF* r) {
        r->EditCARIKODU->setText(QStringLiteral("D1"));
        r->CheckKPBDVZ->setChecked(true);
        r->ComboDOVIZ->setEditText(QStringLiteral("USD"));
        // Separated, the USD rows add nothing to the local totals: 2 carried over and 10 listed
        // make 12 USD, while the local line stays at 0.
        r->Filtrele->trigger();
        // the currency-account rows count only in the currency totals
        EXPECT_EQ(toplam(r->AltTop_T, "HESAP2", "BRCTPL2", "ALCTPL2", "BKYTPL2", "BTRTPL2"),
                  (QStringList{"TL 0 0 0 Sıfır", "USD 12 0 12 Borç"}));
        EXPECT_EQ(toplam(r->UstTop_T, "HESAP", "BRCTPL", "ALCTPL", "BKYTPL", "BTRTPL"), QStringList{"USD 2 0 2 Borç"});
        TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
        // An assertion, because the next check reads the current row. DTPLBKY is the running
        // balance in currency and starts from the 2 USD carried over, 2 + 10 = 12.
        ASSERT_EQ(l.recordCount(), 1);  // the local-money row has another currency filter
        EXPECT_EQ(f(l, "DTPLBKY").asFloat(), 12.0);
        // unchecked, their local amounts count in the local totals too
        r->CheckKPBDVZ->setChecked(false);
        r->ComboDOVIZ->setEditText(QStringLiteral(" "));
        // The local totals now take in the three rows: 60 + 300 = 360 debit, less 100, is 260, and
        // the USD line stays at 12. The local running balance starts from the 60 carried over.
        r->Filtrele->trigger();
        EXPECT_EQ(toplam(r->AltTop_T, "HESAP2", "BRCTPL2", "ALCTPL2", "BKYTPL2", "BTRTPL2"),
                  (QStringList{"TL 360 100 260 Borç", "USD 12 0 12 Borç"}));
        EXPECT_EQ(satirlar(), (QStringList{"300 360 Borç", "100 260 Borç"}));
    });
}

TEST_F(CariHarRap, OpeningTheMovementAndTheCardFromARow) {
    // Counted and not just flagged, so a form that opens twice fails as well. The counts are
    // checked after ac returns, since a callback that never ran cannot report anything itself.
    int hareketFormu = 0, kart = 0;
    ac("harrap", [&](TF_CarHarRapF* r) {
        r->EditCARIKODU->setText(QStringLiteral("A1"));
        r->Filtrele->trigger();
        // Has to be waiting before F8 is pressed. Without a start date the first row, which is the
        // current one, is the debit of 50; the "Devir" row is not listed.
        testmodal::whenOpen<TK_CariHrkF>([&](TK_CariHrkF* h) {
            ++hareketFormu;
            EXPECT_EQ(f(D_Cari->CariHr_Ds, "TUTAR").asFloat(), 50.0);
            h->close();
        });
        // The answer is laid ready before the key press, because the question comes while the key
        // is still being handled.
        cevap = mrNo;  // "Yeniden filtreleme yapılsın mı?"
        // Keyboard focus belongs to the active window, so the report is made active before the
        // edit gets the focus and the key.
        QApplication::setActiveWindow(r);
        r->EditCARIKODU->setFocus();
        QTest::keyClick(r->EditCARIKODU, Qt::Key_F8);
        testmodal::whenOpen<TK_CariF>([&](TK_CariF* k) {
            ++kart;
            EXPECT_EQ(k->DBEdit16->text(), QStringLiteral("A1"));
            k->close();
        });
        QApplication::setActiveWindow(r);  // back from the movement form
        QTest::keyClick(r->EditCARIKODU, Qt::Key_F9);
        EXPECT_TRUE(r->isVisible());
        // an empty list opens nothing
        r->EditCARIKODU->setText(QStringLiteral("YOK"));
        r->Filtrele->trigger();
        // Emptied first, so that the comparison sees the message of this one action and nothing
        // from the steps before.
        mesajlar.clear();
        r->HarAc->trigger();
        EXPECT_EQ(mesajlar, QStringList{"Listelenmiş Kayıt Bulunamadı..."});
    });
    EXPECT_EQ(hareketFormu, 1);
    EXPECT_EQ(kart, 1);
}

// A paid instalment row opens the instalment movement card on that account
// and that movement, whatever account the card's data module last held; the
// report then forgets what it handed over.
TEST_F(CariHarRap, ATaksitRowOpensTheInstalmentCardOnThatMovement) {
    // The instalment card comes from the finance forms and is registered here under its name
    // before a row asks for it.
    anamenu::FormKaydet(QStringLiteral("TK_TaksitHrkF"), ZtFormClassOf<TK_TaksitHrkF>());
    // ODEDI "1" marks the instalment as paid, which brings it into the list; the open one from
    // SetUp stays out.
    const std::map<QString, QVariant> odendi{{"TAKSIT", "1"}, {"ODEDI", "1"}, {"TAK_ODTURU", "Nakit"}};
    // Starts from a copy of the shared fields, so one call leaves nothing behind for the next. The
    // same amount goes into TUTAR and TK_TUTAR, and the description differs each time because the
    // row is looked up by it.
    auto taksit = [&](double cari, double tutar, QDate tarih, const char* aciklama) {
        std::map<QString, QVariant> d = odendi;
        d.emplace("TK_TUTAR", tutar);
        d.emplace("ACIKLAMA", aciklama);
        yaz(cari, "1", tutar, "Taksit", tarih, d);
    };
    taksit(a, 80, {2026, 1, 15}, "birinci");
    taksit(a, 75, {2026, 1, 25}, "ikinci");
    taksit(b, 90, {2026, 1, 12}, "beta");
    struct Durum {
        const char* cari;
        const char* satir;
        const char* kod;
        double tutar;
    };
    // A1 has two paid instalments and both are opened, so reaching the right account is not
    // enough: the card must stand on the chosen movement.
    const Durum durumlar[] = {{"A1", "ikinci", "A1", 75}, {"A1", "birinci", "A1", 80}, {"B1", "beta", "B1", 90}};
    for (const Durum& d : durumlar) {
        // Adds the row's description to a failure, which would otherwise not tell which pass of
        // the loop it came from.
        SCOPED_TRACE(d.satir);
        // the card's data module holds the other account
        ASSERT_TRUE(carif::CariYukle(QLatin1String(d.kod) == QLatin1String("A1") ? b : a));
        int kart = 0;
        ac("harrap", [&](TF_CarHarRapF* r) {
            r->EditCARIKODU->setText(QString::fromLatin1(d.cari));
            r->Filtrele->trigger();
            TZtAdQuery& l = D_Cari->CariHr_Ara_Ds;
            // A failed assertion leaves this lambda only. ac still closes the report, and the
            // missing card then shows as a count of 0 below.
            ASSERT_TRUE(l.locate(QStringLiteral("ACIKLAMA"), QString::fromLatin1(d.satir)));
            testmodal::whenOpen<TK_TaksitHrkF>([&](TK_TaksitHrkF* k) {
                ++kart;
                EXPECT_EQ(k->LabelCARIKODU->text(), QString::fromLatin1(d.kod));
                EXPECT_TRUE(k->Taksit->isEnabled());
                EXPECT_EQ(k->DBEditACIKLAMA->text(), QString::fromLatin1(d.satir));
                EXPECT_EQ(k->RxDBTKTUTAR->Value(), d.tutar);
                EXPECT_TRUE(k->PanelTAKSIT->isVisibleTo(k)) << "a paid instalment shows its payment";
                EXPECT_EQ(k->DBComboISTURU->currentText(), QStringLiteral("Nakit"));
                k->close();
            });
            cevap = mrNo;  // "Yeniden filtreleme yapılsın mı?"
            QApplication::setActiveWindow(r);
            r->EditCARIKODU->setFocus();
            QTest::keyClick(r->EditCARIKODU, Qt::Key_F8);
            EXPECT_TRUE(r->isVisible());
            // Both targets must be back at 0 while the report is still open, so that a later
            // opening is not led to this account and movement.
            EXPECT_EQ(HedefCariHrBlKodu, 0);
            EXPECT_EQ(HedefCariBlKodu, 0);
        });
        // Without this count a card that never opened would pass unnoticed, because the checks on
        // it stand inside its callback.
        EXPECT_EQ(kart, 1);
    }
}

} // namespace
