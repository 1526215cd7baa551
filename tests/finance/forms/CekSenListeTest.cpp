// The cheque and note list: its filters (bound, guarantees never listed,
// the latest bank row), the subtotals per currency, the pick mode, and the
// operations page whose runs change many documents in one transaction.
#include "accounts/D_CariU.h"
#include "finance/D_CekSen.h"
#include "finance/forms/F_CekSenAraU.h"
#include "finance/forms/K_CekSenU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <set>

namespace {

using namespace finansfx;

// Runs the cheque and note list against seeded papers in its three uses: filtering with subtotals,
// picking one paper, and changing many papers at once. liste() sets the mode globals, opens the
// list and runs the test body while it is shown. Filter tests read the result from the shared list
// dataset through kodlar(). Operation tests mark grid rows, choose the new state, press the run
// button and then compare the papers with the account, bank or cash rows written for them.
// TearDown resets the lookup stub and the mode and pick globals.
class CekSenListe : public FinansFormTest {
protected:
    void TearDown() override {
        liste::secimler() = {};
        CekSenAraTipi = 0;
        CekSenIslemleri = false;
        CiroSecimAcik = CekSenSecildi = false;
        SecilenCekSenKodu = 0;
        FinansFormTest::TearDown();
    }
    void belge(double kod, const char* tur, const char* durum, double tutar = 500, const QString& ek = {}) {
        // By default a paper is in local money, is no guarantee and falls due in 30 days. Its
        // number comes from its key, so key 3 becomes C-3, which is how messages name it.
        calistir(QStringLiteral("INSERT INTO CEKSENET (BLCSKODU, EVRAK_TURU, EVRAK_DURUMU, EVRAK_NO, TARIHI, ODEME_GUNU, "
                                "KPBDVZ, KPB_TUTAR, DVZ_TUTAR, TEMINAT_MI) VALUES (?, ?, ?, ?, '2026-12-01', ?, "
                                "'1', ?, 0, '0')"),
                 {kod, U(tur), U(durum), QStringLiteral("C-%1").arg(kod), bugun.addDays(30), tutar});
        // ek is pasted in as a SET clause and can override any column fixed by the insert. Quoting
        // is up to the caller, as in 'A''1' for the number A'1.
        if (!ek.isEmpty()) calistir(QStringLiteral("UPDATE CEKSENET SET %1 WHERE BLCSKODU=?").arg(ek), {kod});
    }
    void bankaSatiri(double kod, double cs, const char* durum) {
        // The key fixes which bank row of a paper is the latest: the higher BLBHKODU wins in the
        // tests below.
        calistir(QStringLiteral("INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, BLCSKODU, CS_DURUMU) VALUES (?, 1, ?, ?)"),
                 {kod, cs, U(durum)});
    }
    // The list opened as the menu opens it (mode globals set), Is run while shown.
    void liste(int tip, bool islem, const std::function<void(TF_CekSenAraF*)>& Is,
               const std::function<void(QWidget*)>& once = {}) {
        // Mode 2 is the pick; the other tests use 3. islem chooses whether the list opens for its
        // operations page.
        CekSenAraTipi = tip;
        CekSenIslemleri = islem;
        // Shows that the hook ran, since a list that never opened would otherwise skip the body
        // unnoticed.
        bool kosdu = false;
        testmodal::whenOpen<TF_CekSenAraF>([&](TF_CekSenAraF* l) {
            QApplication::setActiveWindow(l);
            EXPECT_TRUE(CekSenListeAcik);
            Is(l);
            kosdu = true;
            if (l->isVisible()) l->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_CekSenAraF"), once);
        EXPECT_TRUE(kosdu);
        EXPECT_FALSE(CekSenListeAcik);
        CekSenIslemleri = false;
    }
    // Collects the listed keys without regard to order. The walk leaves the dataset at its end, so
    // a test that needs a certain row has to locate it afterwards.
    static std::set<double> kodlar(TF_CekSenAraF*) {
        std::set<double> k;
        TZtAdQuery& q = D_CekSen->CekSen_Ara_Ds;
        // Before the first filter the dataset is closed, and that counts as an empty list.
        if (!q.active()) return k;
        for (q.first(); !q.eof(); q.next()) k.insert(q.fieldByName(QStringLiteral("BLCSKODU")).asFloat());
        return k;
    }
    // findText matches the whole text by default, so \"Müşteri\" does not land on \"Müşteri
    // Çeki\". The ASSERT stops a missing entry from silently clearing the combo through index -1.
    static void secim(QComboBox* c, const char* metin) {
        const int i = c->findText(U(metin));
        ASSERT_GE(i, 0) << metin;
        c->setCurrentIndex(i);
    }
    // Adds whole rows to the selection without clearing what is already marked. The numbers are
    // grid positions, not paper keys.
    static void satirSec(TF_CekSenAraF* l, std::initializer_list<int> satirlar) {
        auto* sm = l->ZTRXDBGrid1->selectionModel();
        for (int r : satirlar)
            sm->select(l->ZTRXDBGrid1->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QString durum(double kod) {
        return sql(QStringLiteral("SELECT EVRAK_DURUMU FROM CEKSENET WHERE BLCSKODU=?"), {kod}).toString();
    }
};

TEST_F(CekSenListe, FiltersListByKindStateLatestBankRowTextAndKeyNeverGuarantees) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    // The number holds an apostrophe. The filter text a' must find it, which checks both that case
    // is ignored and that the quote does not break the query.
    belge(1, "Müşteri Çeki", "Portföy", 500, QStringLiteral("EVRAK_NO='A''1'"));
    belge(2, "Müşteri Senedi", "Portföy");
    belge(3, "Kendi Çekim", "Ödenmedi");
    belge(4, "Müşteri Çeki", "Bankada");
    bankaSatiri(1, 4, "Tahsil Edildi");
    bankaSatiri(2, 4, "Bankada");  // the latest row says "Bankada"
    // Papers 4 and 5 have the same two bank states in opposite order, and both say \"Bankada\" on
    // the paper itself. Only a filter that looks at the latest bank row can tell them apart.
    belge(5, "Müşteri Çeki", "Bankada");
    bankaSatiri(3, 5, "Bankada");
    bankaSatiri(4, 5, "Tahsil Edildi");
    // Paper 6 is a guarantee and stands in none of the expected sets, not even the one without
    // filters.
    belge(6, "Müşteri Çeki", "Portföy", 500, QStringLiteral("TEMINAT_MI='1'"));
    // Ten digits is the longest key the edit accepts, so this paper checks the key filter at its
    // limit.
    belge(1234567890, "Müşteri Çeki", "Portföy");
    liste(3, false, [&](TF_CekSenAraF* l) {
        EXPECT_FALSE(D_CekSen->CekSen_Ara_Ds.active());  // nothing until the user filters
        // A single space is the combos' blank entry and sets no limit. \"Müşteri\" and \"Kendi\"
        // take in cheques and notes alike. \"Tahsil Edilmedi\" leaves out own paper 3 and also
        // paper 5, whose latest bank row says collected although the paper still says \"Bankada\".
        const struct {
            const char* tur;
            const char* durum;
            const char* bankaDurumu;
            const char* no;
            const char* kodIlk;
            std::set<double> beklenen;
        } cases[] = {
            {" ", " ", " ", "", "", {1, 2, 3, 4, 5, 1234567890}},
            {"Müşteri", " ", " ", "", "", {1, 2, 4, 5, 1234567890}},
            {"Müşteri Çeki", " ", " ", "", "", {1, 4, 5, 1234567890}},
            {"Kendi", " ", " ", "", "", {3}},
            {" ", "Tahsil Edilmedi", " ", "", "", {1, 2, 4, 1234567890}},
            {" ", " ", "Bankada", "", "", {4}},
            {" ", " ", "Tahsil Edildi", "", "", {5}},
            {" ", " ", " ", "a'", "", {1}},
            {" ", " ", " ", "", "1234567890", {1234567890}},
        };
        for (const auto& c : cases) {
            // Clears what the previous case entered, so that each row of the table is tested by
            // itself.
            l->ClearExecute();
            secim(l->ComboEVRAK_TR, c.tur);
            secim(l->ComboEVRAK_DR, c.durum);
            secim(l->ComboBNDRM, c.bankaDurumu);
            yaz(l->EditEVRAK_NO, U(c.no));
            yaz(l->EditBLCSKODU1, U(c.kodIlk));
            tus(l->EditBLCSKODU1, Qt::Key_Return);  // Enter filters
            EXPECT_EQ(kodlar(l), c.beklenen) << c.tur << "/" << c.durum << "/" << c.bankaDurumu << "/" << c.no;
        }
        // the bank state column of the latest row ("Hepsi" clears and lists all)
        tus(l->EditEVRAK_NO, Qt::Key_F3);
        ASSERT_TRUE(D_CekSen->CekSen_Ara_Ds.locate(QStringLiteral("BLCSKODU"), 5.0));
        EXPECT_EQ(s(D_CekSen->CekSen_Ara_Ds, "BANKA_DURUMU"), U("Tahsil Edildi"));
        // the key edits take digits only, at most ten
        l->EditBLCSKODU2->clear();
        // The letter is dropped, which leaves 12345678901; the eleventh digit is then cut off.
        yaz(l->EditBLCSKODU2, QStringLiteral("12a345678901"));
        EXPECT_EQ(l->EditBLCSKODU2->text(), QStringLiteral("1234567890"));
    });
}

// In local money the customer papers give 1000 + 250 = 1250 debit and the own cheque 400 credit,
// leaving 850 on the debit side. In USD it is 100 against 300, so 200 on the credit side.
TEST_F(CekSenListe, SubtotalsPerCurrencyPutCustomerOnTheDebitAndOwnOnTheCreditSide) {
    belge(1, "Müşteri Çeki", "Portföy", 1000);
    belge(2, "Müşteri Senedi", "Portföy", 250);
    belge(3, "Kendi Çekim", "Ödenmedi", 400);
    // The clause replaces the amount of 0 passed before it. The USD papers also carry local values
    // of 3000 and 9000, which must not slip into the local subtotal.
    belge(4, "Müşteri Çeki", "Portföy", 0, QStringLiteral("KPBDVZ='0', DVZBRM='USD', DVZ_TUTAR=100, KPB_TUTAR=3000"));
    belge(5, "Kendi Senedim", "Ödenmedi", 0, QStringLiteral("KPBDVZ='0', DVZBRM='USD', DVZ_TUTAR=300, KPB_TUTAR=9000"));
    // The local subtotal row is found by the currency sign from the settings, the foreign ones by
    // their currency code.
    const QString yerel = liste::AyarMetni("PARA_SIMGE");
    // Returns debit, credit, balance and side of one currency. The balance has no sign; the last
    // value tells which side it is on.
    const auto satir = [](TZtMemoryData& t, const QString& h) {
        EXPECT_TRUE(t.locate(QStringLiteral("HESAP"), h)) << h.toStdString();
        return std::tuple{t.fieldByName(QStringLiteral("BRCTPL")).asFloat(), t.fieldByName(QStringLiteral("ALCTPL")).asFloat(),
                          t.fieldByName(QStringLiteral("BKYTPL")).asFloat(), t.fieldByName(QStringLiteral("BTRTPL")).asString()};
    };
    liste(3, false, [&](TF_CekSenAraF* l) {
        tus(l->EditEVRAK_NO, Qt::Key_F2);
        EXPECT_EQ(l->Alt_T.recordCount(), 2);
        EXPECT_EQ(satir(l->Alt_T, yerel), std::tuple(1250.0, 400.0, 850.0, U("Borç")));
        EXPECT_EQ(satir(l->Alt_T, QStringLiteral("USD")), std::tuple(100.0, 300.0, 200.0, U("Alacak")));
    });
    // currency use off: only the local row
    ayar("DVZKUL", "0");
    liste(3, false, [&](TF_CekSenAraF* l) {
        tus(l->EditEVRAK_NO, Qt::Key_F2);
        EXPECT_EQ(l->Alt_T.recordCount(), 1);
        EXPECT_FALSE(l->PanelDVZ->isVisibleTo(l));
    });
}

// MC fixes the kind to customer's cheque and the pick mode fixes the state to the portfolio. Paper
// 2 drops out by its state and paper 3 by its kind, so only paper 1 is offered.
TEST_F(CekSenListe, PickModeFixesKindAndStateAndReturnsTheChosenDocument) {
    belge(1, "Müşteri Çeki", "Portföy");
    belge(2, "Müşteri Çeki", "Tahsil Edildi");
    belge(3, "Müşteri Senedi", "Portföy");
    // The kind and the pick flag are set before the list opens, because the combos must already
    // show them when the body starts.
    CekSenTuru = QStringLiteral("MC");
    CiroSecimAcik = true;
    liste(2, false, [&](TF_CekSenAraF* l) {
        EXPECT_TRUE(l->BitBtnCiro->isVisibleTo(l));
        EXPECT_EQ(l->ComboEVRAK_TR->currentText(), U("Müşteri Çeki"));
        EXPECT_EQ(l->ComboEVRAK_DR->currentText(), U("Portföy"));
        EXPECT_FALSE(l->ComboEVRAK_TR->isEnabled());
        tus(l->EditEVRAK_NO, Qt::Key_T, Qt::AltModifier);  // "Temizle" keeps them
        EXPECT_EQ(l->ComboEVRAK_TR->currentText(), U("Müşteri Çeki"));
        tus(l->EditEVRAK_NO, Qt::Key_F2);
        EXPECT_EQ(kodlar(l), std::set<double>{1});
        cevap = mrYes;
        // Alt+C on the grid confirms the current row. After the Yes the list closes by itself,
        // which the next check relies on.
        tus(l->ZTRXDBGrid1, Qt::Key_C, Qt::AltModifier);
        EXPECT_FALSE(l->isVisible());
    });
    // The pick is handed back through globals that outlive the list: one says that something was
    // chosen, the other holds its key.
    EXPECT_TRUE(CekSenSecildi);
    EXPECT_EQ(SecilenCekSenKodu, 1);
}

// The average is weighted by amount: 1000 due in 10 days and 1000 due in 30 days give (10000 +
// 30000) / 2000 = 20 days.
TEST_F(CekSenListe, TheEndorsementRunDebitsTheAccountOnceAPaperAndShowsTheAverageValueDate) {
    calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL) VALUES "
                            "(7, 'C7', 'Alıcı AŞ', 'Ali', 'Kaya', '0')"));
    belge(1, "Müşteri Çeki", "Portföy", 1000);
    belge(2, "Müşteri Çeki", "Portföy", 1000);
    // Paper 1 is moved to 10 days, while paper 2 keeps the 30 days from belge().
    calistir(QStringLiteral("UPDATE CEKSENET SET ODEME_GUNU=? WHERE BLCSKODU=1"), {bugun.addDays(10)});
    // Stands in for the account lookup, so the run endorses to account 7 without opening a dialog.
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{7, QStringLiteral("C7")}; };
    liste(3, true, [&](TF_CekSenAraF* l) {
        EXPECT_TRUE(l->PageControl1->isTabVisible(l->PageControl1->indexOf(l->TabSheetISLEM)));
        l->RadioEVRAK->SetItemIndex(3);
        // The handler is called by hand after the index is set in code. No filter key is pressed,
        // so the list below is filled without one.
        l->RadioEVRAKClick();
        EXPECT_EQ(kodlar(l), (std::set<double>{1, 2}));
        secim(l->ComboYNEVRDR, "Ciro Edildi");
        // An endorsement moves no cash, so no cash desk is asked for.
        EXPECT_TRUE(l->ComboISKASA->isHidden());
        satirSec(l, {0, 1});
        mesajlar.clear();
        cevap = mrYes;
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
        ASSERT_FALSE(mesajlar.isEmpty());
        // The 20 stands between a tab and the line end, which makes it the last column of its line
        // and not part of some other number.
        EXPECT_TRUE(mesajlar.first().contains(QStringLiteral("\t20\r\n"))) << mesajlar.first().toStdString();
        EXPECT_TRUE(mesajlar.first().startsWith(U("HESAP\tTOPLAM\t\tORT.VALÖR\r\n") + liste::AyarMetni("PARA_SIMGE")));
        // Ciro_T has one row for each endorsed paper, and CiroAlt_T holds the totals for each
        // currency.
        EXPECT_EQ(l->Ciro_T.recordCount(), 2);
        ASSERT_TRUE(l->CiroAlt_T.locate(QStringLiteral("HESAP"), liste::AyarMetni("PARA_SIMGE")));
        EXPECT_EQ(l->CiroAlt_T.fieldByName(QStringLiteral("VALOR_TOP")).asInteger(), 20);
        EXPECT_EQ(l->CiroAlt_T.fieldByName(QStringLiteral("TOPLAM")).asFloat(), 2000);
        EXPECT_TRUE(l->Kapat->isEnabled());
    });
    // The run writes movements without leaving the movement form marked as open. The kind code
    // checked at the end must be empty again too.
    EXPECT_FALSE(CekSenHrkAcik);
    EXPECT_EQ(durum(1), U("Ciro Edildi"));
    EXPECT_EQ(durum(2), U("Ciro Edildi"));
    EXPECT_EQ(sql(QStringLiteral("SELECT GD_CRKODU FROM CEKSENET WHERE BLCSKODU=2")).toString(), QStringLiteral("C7"));
    // One debit movement for each paper, marked as endorsed, and not one movement for the sum.
    EXPECT_EQ(kalici(QStringLiteral("CARIHR"), QStringLiteral("BLCRKODU=7 AND TUTAR_TURU='1' AND CS_CIROLANDI='1'")), 2);
    EXPECT_EQ(CekSenTuru, QString());
}

TEST_F(CekSenListe, TheEndorsementRunInsertsItsMovementsWithoutReadingTheAccountsEarlierOnes) {
    calistir(QStringLiteral("INSERT INTO CARI (BLCRKODU, CARIKODU, UNVANI, ADI, SOYADI, DVZKUL) VALUES "
                            "(7, 'C7', 'Alıcı AŞ', 'Ali', 'Kaya', '0')"));
    // Three earlier movements of 10, 20 and 30, keyed 101 to 103. They must neither be loaded by
    // the run nor changed by it.
    for (int i = 1; i <= 3; ++i)
        calistir(U("INSERT INTO CARIHR (BLCHKODU, BLCRKODU, CARIKODU, IS_TURU, TUTAR_TURU, TUTAR, EVRAKNO) "
                   "VALUES (?, 7, 'C7', 'Havale', '0', ?, 'H')"),
                 {100 + i, 10.0 * i});
    belge(1, "Müşteri Çeki", "Portföy", 1000);
    belge(2, "Müşteri Senedi", "Portföy", 700);
    calistir(QStringLiteral("UPDATE CEKSENET SET ODEME_GUNU=? WHERE BLCSKODU=2"), {bugun.addDays(45)});
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{7, QStringLiteral("C7")}; };
    liste(3, true, [&](TF_CekSenAraF* l) {
        secim(l->ComboYNEVRDR, "Ciro Edildi");
        // No filter key is pressed before this; with the operations page on, the rows are already
        // there when the list opens.
        satirSec(l, {0, 1});
        cevap = mrYes;
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
        // the movement dataset holds the two new rows only
        TZtAdQuery& h = D_Cari->CariHr_Ds;
        ASSERT_TRUE(h.active());
        std::set<double> bag;
        for (h.first(); !h.eof(); h.next()) bag.insert(h.fieldByName(QStringLiteral("CEK_BAGNO")).asFloat());
        EXPECT_EQ(bag, (std::set<double>{1, 2}));
    });
    // The three earlier movements plus the two new ones.
    EXPECT_EQ(kalici(QStringLiteral("CARIHR"), QStringLiteral("BLCRKODU=7")), 5);
    // 10 + 20 + 30 = 60, so the earlier amounts are untouched.
    EXPECT_EQ(sql(QStringLiteral("SELECT SUM(TUTAR) FROM CARIHR WHERE BLCHKODU BETWEEN 101 AND 103")).toDouble(), 60);
    struct Satir {
        double bag, tutar;
        const char* tur;
        QDate vade;
    };
    // The movement follows its paper: a cheque is booked as \"Çek\" and a note as \"Senet\", with
    // the paper's amount and its due date of 30 or 45 days.
    for (const Satir& s : {Satir{1, 1000, "Çek", bugun.addDays(30)}, Satir{2, 700, "Senet", bugun.addDays(45)}}) {
        const QString w = QStringLiteral("BLCRKODU=7 AND CEK_BAGNO=%1").arg(s.bag);
        EXPECT_EQ(kalici(QStringLiteral("CARIHR"), w), 1) << s.bag;
        EXPECT_EQ(sql(QStringLiteral("SELECT TUTAR FROM CARIHR WHERE ") + w).toDouble(), s.tutar);
        EXPECT_EQ(sql(QStringLiteral("SELECT IS_TURU FROM CARIHR WHERE ") + w).toString(), U(s.tur));
        // Three columns in one comparison: debit side '1', endorsed '1' and account code C7 give
        // 11C7.
        EXPECT_EQ(sql(QStringLiteral("SELECT TUTAR_TURU || CS_CIROLANDI || CARIKODU FROM CARIHR WHERE ") + w).toString(),
                  QStringLiteral("11C7"));
        EXPECT_EQ(sql(QStringLiteral("SELECT VADE FROM CARIHR WHERE ") + w).toDate(), s.vade);
        EXPECT_EQ(durum(s.bag), U("Ciro Edildi"));
    }
}

TEST_F(CekSenListe, EndorsingWithoutAnAccountChangesNothing) {
    belge(1, "Müşteri Çeki", "Portföy", 1000);
    // An empty choice stands for a user who leaves the account lookup without picking.
    liste::secimler().CariAra = [](const QString&) { return liste::Secim{}; };
    liste(3, true, [&](TF_CekSenAraF* l) {
        secim(l->ComboYNEVRDR, "Ciro Edildi");
        satirSec(l, {0});
        mesajlar.clear();
        cevap = mrYes;
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
        // Index 1, because another message is shown earlier in the run.
        EXPECT_EQ(mesajlar.value(1), U("Cirolama işlemi kullanıcı tarafından iptal edildi."));
    });
    EXPECT_EQ(durum(1), U("Portföy"));
    EXPECT_EQ(sayi(QStringLiteral("CARIHR")), 0);
}

TEST_F(CekSenListe, ABankRunIsOneTransactionAndTheClearingTableShowsTheDocumentsAsSaved) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    // Amounts of 100, 200 and 300, which add up to the 600 expected in the clearing total.
    for (double k : {1, 2, 3}) belge(k, "Müşteri Çeki", "Portföy", 100 * k);
    // the third document's save fails in the engine
    calistir(QStringLiteral("CREATE EXCEPTION T_HATA_E 'enjekte edilen hata'"));
    // The trigger fires on updates of paper 3 to \"Bankada\" and nothing else, so papers 1 and 2
    // could be saved on their own. The test can then show that they are taken back along with the
    // third.
    calistir(U("CREATE TRIGGER T_HATA_CS FOR CEKSENET BEFORE UPDATE AS BEGIN "
               "IF (NEW.BLCSKODU = 3 AND NEW.EVRAK_DURUMU = 'Bankada') THEN EXCEPTION T_HATA_E; END"));
    liste(3, true, [&](TF_CekSenAraF* l) {
        // The test chooses neither the target state nor the bank; both are already set when the
        // page opens.
        EXPECT_EQ(l->ComboYNEVRDR->currentText(), U("Bankada"));
        EXPECT_FALSE(l->ComboISBANKA->isHidden());
        EXPECT_EQ(l->ComboISBANKA->currentText(), QStringLiteral("ZIRAAT"));
        satirSec(l, {0, 1, 2});
        cevap = mrYes;
        mesajlar.clear();
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
        EXPECT_TRUE(mesajlar.join('|').contains(U("C-3 nolu evrakta işlem yapılamadı"))) << mesajlar.join('|').toStdString();
        for (double k : {1, 2, 3}) EXPECT_EQ(durum(k), U("Portföy")) << k;
        // The bank rows belong to the same transaction as the papers, so none may remain from the
        // papers that went through.
        EXPECT_EQ(sayi(QStringLiteral("BANKAHR")), 0);
        // After the refusal the clearing table may be closed or open and empty. The row count is
        // asked only when it is active.
        EXPECT_FALSE(l->Takas_T.active() && l->Takas_T.recordCount() > 0);
        EXPECT_TRUE(D_CekSen->CekSen_Ara_Ds.active());  // the list stays usable
        // without the failure the same run writes all three
        calistir(QStringLiteral("DROP TRIGGER T_HATA_CS"));
        // The rows are not marked again and the answer is still Yes, so the user can repeat a
        // refused run as it stands.
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
        EXPECT_EQ(l->Takas_T.recordCount(), 3);
        l->Takas_T.first();
        // The clearing table must show the state after the run, not \"Portföy\" as it was when the
        // rows were listed.
        EXPECT_EQ(s(l->Takas_T, "EVRAK_DURUMU"), U("Bankada"));
        EXPECT_EQ(s(l->Takas_T, "BANKA_ADI"), QStringLiteral("ZIRAAT"));
        ASSERT_TRUE(l->TakasAlt_T.locate(QStringLiteral("HESAP"), liste::AyarMetni("PARA_SIMGE")));
        EXPECT_EQ(l->TakasAlt_T.fieldByName(QStringLiteral("TUTAR")).asFloat(), 600);
    });
    for (double k : {1, 2, 3}) EXPECT_EQ(durum(k), U("Bankada")) << k;
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 3);
}

TEST_F(CekSenListe, ADocumentChangedByAnotherUserRefusesTheRunAndNothingChanges) {
    for (double k : {1, 2}) belge(k, "Müşteri Çeki", "Portföy", 100);
    liste(3, true, [&](TF_CekSenAraF* l) {
        secim(l->ComboYNEVRDR, "Tahsil Edildi");
        EXPECT_FALSE(l->ComboISKASA->isHidden());
        // The rows are marked while both papers are still in the portfolio, so the list holds an
        // outdated state for paper 2 once the second connection commits.
        satirSec(l, {0, 1});
        // endorsed meanwhile by a second connection
        db::Transaction tr(gorenBaglanti);
        tr.start();
        gorenBaglanti.execute(U("UPDATE CEKSENET SET EVRAK_DURUMU='Ciro Edildi' WHERE BLCSKODU=2"), {}, &tr);
        tr.commit();
        D_Genel->Lumora_DB.Transaction().commitRetaining();  // a fresh view for the run
        cevap = mrYes;
        mesajlar.clear();
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
        // The message quotes \"Ciro Edildi\", the state now stored, so the run looks at the stored
        // paper and does not rely on the listed row.
        EXPECT_TRUE(mesajlar.join('|').contains(U("C-2 nolu evrağın durumu \"Ciro Edildi\""))) << mesajlar.join('|').toStdString();
    });
    // Paper 1 could have been collected by itself, but one refused paper stops the whole run and
    // no cash row is written either.
    EXPECT_EQ(durum(1), U("Portföy"));
    EXPECT_EQ(sayi(QStringLiteral("KASAHR")), 0);
}

TEST_F(CekSenListe, OwnNotesOnlyGoToPaidThroughADeskAndNoSelectionIsRefused) {
    belge(1, "Kendi Senedim", "Ödenmedi", 100);
    liste(3, true, [&](TF_CekSenAraF* l) {
        l->RadioEVRAK->SetItemIndex(1);
        l->RadioEVRAKClick();
        // For an own note the page offers a single new state, paid, and it goes through a cash
        // desk and not a bank.
        EXPECT_EQ(l->ComboYNEVRDR->count(), 1);
        EXPECT_EQ(l->ComboYNEVRDR->currentText(), U("Ödendi"));
        EXPECT_FALSE(l->ComboISKASA->isHidden());
        EXPECT_TRUE(l->ComboISBANKA->isHidden());
        mesajlar.clear();
        // Pressed with no row marked: the run must refuse with a message before it changes
        // anything.
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), U("Bu işlemi uygulamak için en az bir kayıt seçmelisiniz."));
        satirSec(l, {0});
        cevap = mrYes;
        QTest::mouseClick(l->ZtWinButton1, Qt::LeftButton);
    });
    EXPECT_EQ(durum(1), U("Ödendi"));
    // The test never chooses a desk, so the cash row shows that KASA1 was already selected.
    EXPECT_EQ(sql(QStringLiteral("SELECT KASA_ADI FROM KASAHR WHERE BLCSKODU=1")).toString(), QStringLiteral("KASA1"));
}

TEST_F(CekSenListe, TheCardOpensOnTheCurrentRowAndAnEmptyListSaysSo) {
    belge(1, "Müşteri Senedi", "Portföy");
    liste(3, false, [&](TF_CekSenAraF* l) {
        mesajlar.clear();
        // Nothing has been filtered yet, so there is no current row for the card to open on and
        // the message appears in its place.
        tus(l->EditEVRAK_NO, Qt::Key_F8);
        EXPECT_EQ(mesajlar.value(0), U("Listelenmiş kayıt bulunamadı..."));
        tus(l->EditEVRAK_NO, Qt::Key_F2);
        bool acildi = false;
        // The kind code must follow the row, MS for a customer's note, and the card must stand on
        // that same paper.
        testmodal::whenOpen<TK_CekSenF>([&](TK_CekSenF* k) {
            acildi = true;
            EXPECT_EQ(CekSenTuru, QStringLiteral("MS"));
            EXPECT_EQ(D_CekSen->CekSen_Ds.fieldByName(QStringLiteral("BLCSKODU")).asFloat(), 1);
            k->close();
        });
        cevap = mrNo;
        tus(l->ZTRXDBGrid1, Qt::Key_F8);
        EXPECT_TRUE(acildi);
    });
}

} // namespace

namespace {

TEST_F(CekSenListe, CtrlOApprovesOnlyWithTheRightWhateverThePageShows) {
    belge(1, "Müşteri Çeki", "Portföy");
    // Opens the list afresh for each user, sends Ctrl+O to the grid and returns the stored
    // approval code, null if there is none. The answer is Yes, so a missing approval cannot come
    // from a declined question.
    const auto onayla = [&] {
        liste(3, false, [&](TF_CekSenAraF* l) {
            tus(l->EditEVRAK_NO, Qt::Key_F2);
            cevap = mrYes;
            tus(l->ZTRXDBGrid1, Qt::Key_O, Qt::ControlModifier);
            // Set back so that questions on closing are not answered with the Yes meant for the
            // approval.
            cevap = mrNo;
        });
        return sql(QStringLiteral("SELECT ONAY_KODU FROM CEKSENET WHERE BLCSKODU=1"));
    };
    // The user without the right has to go first: an approval is stored on the paper, so the
    // opposite order would leave a code in place and the null check could not hold.
    AktifKullanici = QStringLiteral("ali");  // no staff rights: no approval
    EXPECT_TRUE(onayla().isNull());
    AktifKullanici = QStringLiteral("Yetkili");
    EXPECT_FALSE(onayla().toString().isEmpty());
}

} // namespace
