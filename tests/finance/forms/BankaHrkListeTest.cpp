// The bank movement list: the running balance with one and with two
// accounts, the totals per currency whatever the order, the liquidity
// flow's settled cheques and value dates, a deleted account's messages,
// Ctrl+O with and without the right.
#include "finance/D_Banka.h"
#include "finance/forms/F_BankaHrkU.h"
#include "finance/forms/K_BankaHrkU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/controls/ZtLangComboBox.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QTabWidget>
#include <map>

namespace {

using namespace finansfx;

// Fixture for the movement list. Tests seed BANKAHR, open the list and press F2 to filter. The
// rows are then read from the module's BankaHr_Ara_Ds and the currency totals from the form's own
// Alt_T.
class BankaHrkListe : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        ayar("PARA_SIMGE", "TL");
        bankaEkle(11, QStringLiteral("ZIRAAT"));
    }
    // BankaLikitAkisi is a global and would turn the next test's list into a liquidity flow, so it
    // is put back here even if the test stopped early.
    void TearDown() override {
        BankaLikitAkisi = false;
        FinansFormTest::TearDown();
    }
    // Writes one movement; tutarTuru "0" is in and "1" is out. The bank name follows from the
    // account number (11 is ZIRAAT, any other DOLAR), but the currency is passed separately, so
    // the caller must keep the two in step.
    void hareket(double kod, double banka, const char* hesap, double tutar, const char* tutarTuru,
                 const char* isTuru = "Nakit", const char* durum = nullptr, int vadeGun = 0) {
        calistir(QStringLiteral("INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, BANKA_ADI, HESAP_TURU, TUTARI, TUTAR_TURU, "
                                "IS_TURU, CS_DURUMU, TARIHI, VADE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {kod, banka, banka == 11 ? QStringLiteral("ZIRAAT") : QStringLiteral("DOLAR"), QString::fromLatin1(hesap),
                  tutar, QString::fromLatin1(tutarTuru), U(isTuru), durum ? QVariant(U(durum)) : QVariant(), bugun,
                  bugun.addDays(vadeGun)});
    }
    // Runs Is while the list is open and closes it afterwards. BankaHrkListeAcik is checked on
    // both sides, because a flag left up would claim a list that is gone.
    void liste(const std::function<void(TF_BankaHrkF*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<TF_BankaHrkF>([&](TF_BankaHrkF* l) {
            QApplication::setActiveWindow(l);
            EXPECT_TRUE(BankaHrkListeAcik);
            Is(l);
            kosdu = true;
            if (l->isVisible()) l->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_BankaHrkF"));
        EXPECT_TRUE(kosdu);
        EXPECT_FALSE(BankaHrkListeAcik);
    }
    // Gives the keys in the order listed, so it checks both the filter and the sorting. Like
    // bakiyeler(), it leaves the dataset at its end; move to a row before pressing a key that acts
    // on the current one.
    static std::vector<int> kodlar() {
        std::vector<int> k;
        TZtAdQuery& q = D_Banka->BankaHr_Ara_Ds;
        for (q.first(); !q.eof(); q.next()) k.push_back(f(q, "BLBHKODU").asInteger());
        return k;
    }
    // Returns the running balance as the text shown. Where no balance is worked out, each row
    // gives an empty string, so the list still has one entry per row.
    static QStringList bakiyeler() {
        QStringList b;
        TZtAdQuery& q = D_Banka->BankaHr_Ara_Ds;
        for (q.first(); !q.eof(); q.next()) b << s(q, "HESBAKIYE");
        return b;
    }
    // HESAP -> {debit text, credit text, side}
    static std::map<QString, QStringList> toplamlar(TF_BankaHrkF* l) {
        std::map<QString, QStringList> t;
        for (l->Alt_T.first(); !l->Alt_T.eof(); l->Alt_T.next())
            t[s(l->Alt_T, "HESAP")] = {s(l->Alt_T, "BRCTPL_STR"), s(l->Alt_T, "ALCTPL_STR"), s(l->Alt_T, "BTRTPL")};
        return t;
    }
    static bool bakiyeKolonu(TF_BankaHrkF* l) {
        return !l->ZTRXDBGrid1->isColumnHidden(l->ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("HESBAKIYE")));
    }
};

// The running balance makes sense within one account: it is filled when a single account is listed
// or a bank name narrows the list to one, and left empty for a mixture. The totals per currency
// are added up in every case.
TEST_F(BankaHrkListe, TheRunningBalanceNeedsOneAccountAndTheTotalsIgnoreTheOrder) {
    hareket(1, 11, "TL", 1000, "0");
    hareket(2, 11, "TL", 250.5, "1");
    hareket(3, 11, "TL", 100, "0");
    liste([&](TF_BankaHrkF* l) {
        tus(l->EditBKKODU1, Qt::Key_F2);  // one account: the balance shows
        EXPECT_TRUE(bakiyeKolonu(l));
        EXPECT_EQ(kodlar(), (std::vector<int>{1, 2, 3}));
        // 1000 in, then 250.50 out gives 749.50, then 100 in gives 849.50.
        EXPECT_EQ(bakiyeler(), (QStringList{U("1.000,00"), U("749,50"), U("849,50")}));
        // Read straight after bakiyeler() has walked to the end, so this is the amount of the last
        // row, 100.
        EXPECT_EQ(s(D_Banka->BankaHr_Ara_Ds, "TUTARI_2"), U("100,00"));
        EXPECT_EQ(toplamlar(l), (std::map<QString, QStringList>{{"TL", {U("1.100,00"), U("250,50"), U("Borç")}}}));
    });
    bankaEkle(13, QStringLiteral("DOLAR"), QStringLiteral("USD"));
    hareket(4, 13, "USD", 40, "1");
    hareket(5, 13, "USD", 10, "0");
    liste([&](TF_BankaHrkF* l) {
        tus(l->EditBKKODU1, Qt::Key_F2);  // two accounts, no name: no balance
        EXPECT_FALSE(bakiyeKolonu(l));
        EXPECT_EQ(bakiyeler(), QStringList(5, QString()));
        // Kept as the yardstick for the sorted run further down: a different order of rows must
        // lead to the same totals.
        const auto sirasiz = toplamlar(l);
        EXPECT_EQ(sirasiz.at(QStringLiteral("USD")), (QStringList{U("10,00"), U("40,00"), U("Alacak")}));
        // sorted the other way round the totals stay
        l->PageControl1->setCurrentWidget(l->TabSheetSIRA);
        // The combo is set by the field's place in FieldList, which spares the test the display
        // text. A missing field gives -1 and stops the test on the next line.
        const int tutar = int(l->ComboSIRA[0]->FieldList.indexOf(QStringLiteral("BANKAHR.TUTARI")));
        ASSERT_GE(tutar, 0);
        l->ComboSIRA[0]->setCurrentIndex(tutar);
        l->CheckTERS[0]->setChecked(true);
        tus(l->EditBKKODU1, Qt::Key_F2);
        // Sorted by amount from the largest down, movement 1 with 1000 comes first.
        EXPECT_EQ(kodlar().front(), 1);
        EXPECT_EQ(toplamlar(l), sirasiz);
        // a bank name: the balance of that account alone
        l->PageControl1->setCurrentIndex(0);
        yaz(l->EditBNADI, QStringLiteral("dolar"));
        tus(l->EditBNADI, Qt::Key_F2);
        EXPECT_TRUE(bakiyeKolonu(l));
        // The dollar account has 40 out and 10 in. The last balance is -30 whichever of the two
        // rows comes first, so the sorting still in force does not matter.
        EXPECT_EQ(bakiyeler().back(), U("-30,00"));
    });
}

TEST_F(BankaHrkListe, TheAccountCurrencyColumnShowsOnlyWithCurrencies) {
    hareket(1, 11, "TL", 1000, "0");
    for (const char* dvz : {"0", "1"})
        liste([&](TF_BankaHrkF* l) {
            // Changed after the list has opened and before F2, so the column has to be shown or
            // hidden at filtering and not once when the form is created.
            ayar("DVZKUL", QString::fromLatin1(dvz));
            tus(l->EditBKKODU1, Qt::Key_F2);
            const int c = l->ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("HESAP_TURU"));
            ASSERT_GE(c, 0);
            // The column is hidden exactly when the setting is "0".
            EXPECT_EQ(l->ZTRXDBGrid1->isColumnHidden(c), dvz[0] == '0') << dvz;
        });
}

// Of the six rows the flow keeps 2, 4 and 5. Cheque 1 is still at the bank and cheque 3 is not yet
// paid, so neither has moved money, and transfer 6 falls due after today. The ordinary list shows
// all six.
TEST_F(BankaHrkListe, TheLiquidityFlowKeepsSettledChequesUpToToday) {
    hareket(1, 11, "TL", 500, "0", "Çek", "Bankada");
    hareket(2, 11, "TL", 600, "0", "Çek", "Tahsil Edildi");
    hareket(3, 11, "TL", 700, "1", "Çek", "Banka İşlemli");
    hareket(4, 11, "TL", 800, "1", "Senet", "Ödendi");
    hareket(5, 11, "TL", 50, "0", "Havale");
    hareket(6, 11, "TL", 60, "0", "Havale", nullptr, 5);  // value date after today
    const struct {
        bool likit;
        std::vector<int> beklenen;
    } cases[] = {{false, {1, 2, 3, 4, 5, 6}}, {true, {2, 4, 5}}};
    for (const auto& c : cases) {
        // Set before the list opens, because the end of the value date range is already filled in
        // by then: today for the flow, empty for the ordinary list.
        BankaLikitAkisi = c.likit;
        liste([&](TF_BankaHrkF* l) {
            EXPECT_EQ(l->DateVADE2->Date(), c.likit ? bugun : QDate());
            tus(l->EditBKKODU1, Qt::Key_F2);
            EXPECT_EQ(kodlar(), c.beklenen) << c.likit;
        });
    }
}

TEST_F(BankaHrkListe, ARowOfADeletedAccountOpensNoCard) {
    hareket(1, 11, "TL", 100, "0");
    // The movements outlive their account, so the list can still show a row whose account is gone.
    calistir(QStringLiteral("DELETE FROM BANKA"));
    liste([&](TF_BankaHrkF* l) {
        tus(l->EditBKKODU1, Qt::Key_F2);
        mesajlar.clear();
        // F8 asks for the movement card and F9 for the account card. Both need the account, so
        // each gives its own message and no card opens.
        tus(l->ZTRXDBGrid1, Qt::Key_F8);
        tus(l->ZTRXDBGrid1, Qt::Key_F9);
        EXPECT_EQ(mesajlar, (QStringList{U("Banka Kart kaydı bulunamadı. Silinmiş olabilir!.."),
                                         U("Banka Kartı bulunamadı. Silinmiş olabilir!..")}));
        EXPECT_FALSE(BankaHrkKartAcik);
        EXPECT_EQ(kodlar(), std::vector<int>{1});  // the list keeps its rows
    });
}

TEST_F(BankaHrkListe, F8OpensTheCardOnTheRowWithTheListWalkable) {
    hareket(1, 11, "TL", 100, "0");
    hareket(2, 11, "TL", 200, "1");
    liste([&](TF_BankaHrkF* l) {
        tus(l->EditBKKODU1, Qt::Key_F2);
        // Filtering leaves another row current, so the list is moved to movement 2; a card opened
        // on the first row would show 1.
        D_Banka->BankaHr_Ara_Ds.last();
        bool acildi = false;
        testmodal::whenOpen<TK_BankaHrkF>([&](TK_BankaHrkF* k) {
            acildi = true;
            EXPECT_EQ(f(D_Banka->BankaHr_Ds, "BLBHKODU").asInteger(), 2);
            EXPECT_EQ(k->DBTextBANKA_ADI->text(), QStringLiteral("ZIRAAT"));
            EXPECT_TRUE(k->PanelSRER->isVisibleTo(k));
            k->close();
        });
        tus(l->ZTRXDBGrid1, Qt::Key_F8);
        EXPECT_TRUE(acildi);
        // Closing the card must leave no trace for the next opening: the marker saying where it
        // was opened from is empty and the account dataset is closed.
        EXPECT_TRUE(BankaHrAcilis.isEmpty());
        EXPECT_FALSE(D_Banka->Banka_Ds.active());
        // The last message is the list's question, asked after the card has closed, whether to
        // filter again.
        EXPECT_EQ(mesajlar.back(), U("Yeniden filtreleme yapılsın mı?"));
    });
}

TEST_F(BankaHrkListe, CtrlOApprovesOnlyWithTheRight) {
    hareket(1, 11, "TL", 100, "0");
    // Opens the list, presses Ctrl+O on the movement and returns its approval code from the
    // database; NULL means not approved.
    const auto onayla = [&] {
        liste([&](TF_BankaHrkF* l) {
            tus(l->EditBKKODU1, Qt::Key_F2);
            // Prompts are answered with yes just for the key press. The answer goes back to no
            // before the list closes, so that later questions are not agreed to by accident.
            cevap = mrYes;
            tus(l->ZTRXDBGrid1, Qt::Key_O, Qt::ControlModifier);
            cevap = mrNo;
        });
        return sql(QStringLiteral("SELECT ONAY_KODU FROM BANKAHR WHERE BLBHKODU=1"));
    };
    // The user without the right goes first, because both runs use the same movement and an
    // approval already stored would hide a wrong one.
    AktifKullanici = QStringLiteral("ali");
    EXPECT_TRUE(onayla().isNull());
    AktifKullanici = QStringLiteral("Yetkili");
    EXPECT_FALSE(onayla().toString().isEmpty());
}

} // namespace
