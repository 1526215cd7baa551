// The bank balances list from its menu item: cheques and notes count once
// settled, the value date, currency rows with currencies on and off, an
// even account's zero side, the side colours, F9 on a deleted account and
// the movement list opened on the row's account.
#include "finance/D_Banka.h"
#include "finance/forms/F_BankaBkyU.h"
#include "finance/forms/F_BankaHrkU.h"
#include "finance/forms/K_BankaU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <map>

namespace {

using namespace finansfx;

// Fixture for the balances list. SetUp seeds one local and one dollar account, tests add movements
// to BANKAHR, and the list is opened and filtered with F2 before its two in-memory tables are
// read: Banka_T for accounts and RxMemoryData2 for currency totals.
class BankaBky : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        BankaLikitAkisi = false;  // another road may have left it on
        ayar("PARA_SIMGE", "TL");
        bankaEkle(11, QStringLiteral("ZIRAAT"));
        bankaEkle(12, QStringLiteral("DOLAR"), QStringLiteral("USD"));
    }
    // Writes one movement. tutarTuru "0" is money in and "1" money out. Any account number other
    // than 11 is written as the dollar account, so pass 11 or 12. A null durum is stored as NULL,
    // and vadeGun moves the value date while the movement date stays today.
    void hareket(double kod, double banka, double tutar, const char* tutarTuru, const char* isTuru = "Nakit",
                 const char* durum = nullptr, int vadeGun = 0) {
        calistir(QStringLiteral("INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, BANKA_ADI, HESAP_TURU, SUBESI, HESAP_NO, TUTARI, "
                                "TUTAR_TURU, IS_TURU, CS_DURUMU, TARIHI, VADE) VALUES (?, ?, ?, ?, 'Merkez', '123', ?, ?, ?, ?, ?, ?)"),
                 {kod, banka, banka == 11 ? QStringLiteral("ZIRAAT") : QStringLiteral("DOLAR"),
                  banka == 11 ? QStringLiteral("TL") : QStringLiteral("USD"), tutar, QString::fromLatin1(tutarTuru),
                  U(isTuru), durum ? QVariant(U(durum)) : QVariant(), bugun, bugun.addDays(vadeGun)});
    }
    // Opens the list, runs Is while it is shown and closes it if Is did not. BankaBkyListeAcik has
    // to be up while the list is open and down again afterwards, so both are checked on every use.
    void liste(const std::function<void(TF_BankaBkyF*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<TF_BankaBkyF>([&](TF_BankaBkyF* l) {
            QApplication::setActiveWindow(l);
            EXPECT_TRUE(BankaBkyListeAcik);
            Is(l);
            kosdu = true;
            if (l->isVisible()) l->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_BankaBkyF"));
        EXPECT_TRUE(kosdu);
        EXPECT_FALSE(BankaBkyListeAcik);
    }
    // BANKA_ADI -> {in, out, balance, side}
    static std::map<QString, QStringList> hesaplar(TF_BankaBkyF* l) {
        // Keyed by account name, so two accounts of one name would overwrite each other. The walk
        // leaves Banka_T at its end; locate a row again before using the current one.
        std::map<QString, QStringList> m;
        for (l->Banka_T.first(); !l->Banka_T.eof(); l->Banka_T.next())
            m[s(l->Banka_T, "BANKA_ADI")] = {QString::number(f(l->Banka_T, "BORC").asFloat()),
                                             QString::number(f(l->Banka_T, "ALACAK").asFloat()),
                                             QString::number(f(l->Banka_T, "BAKIYE").asFloat()), s(l->Banka_T, "BTR")};
        return m;
    }
    // Returns one "currency:balance:side" string per total row in table order, so the tests also
    // fix the order of the currencies. It too moves the table to its end.
    static QStringList paralar(TF_BankaBkyF* l) {
        QStringList p;
        for (l->RxMemoryData2.first(); !l->RxMemoryData2.eof(); l->RxMemoryData2.next())
            p << s(l->RxMemoryData2, "HESAP") + QLatin1Char(':') + s(l->RxMemoryData2, "BKYTPL_STR") + QLatin1Char(':') +
                     s(l->RxMemoryData2, "BTRTPL");
        return p;
    }
};

// ZIRAAT has 1000 in. The 500 cheque is still at the bank and does not count, the paid 300 note
// goes out, and the 200 transfer falls due in five days, after the date shown: 1000 - 300 = 700.
// DOLAR has 40 in and 40 out, which leaves zero.
TEST_F(BankaBky, ChequesCountOnceSettledAndTheValueDateCutsLaterRows) {
    hareket(1, 11, 1000, "0");
    hareket(2, 11, 500, "0", "Çek", "Bankada");
    hareket(3, 11, 300, "1", "Senet", "Ödendi");
    hareket(4, 11, 200, "0", "Havale", nullptr, 5);  // value date after today
    hareket(5, 12, 40, "0");
    hareket(6, 12, 40, "1");
    liste([&](TF_BankaBkyF* l) {
        EXPECT_EQ(l->DateTARIH1->Date(), bugun);
        EXPECT_EQ(l->ComboHESTURU->itemText(1), QStringLiteral("TL"));
        tus(l->EditBKKODU1, Qt::Key_F2);
        // The side text of an even account is taken from BorcAlacakHesapla(0, 0, 2), so the test
        // follows whatever wording that function gives a zero balance.
        EXPECT_EQ(hesaplar(l), (std::map<QString, QStringList>{{"ZIRAAT", {"1000", "300", "700", U("Borç")}},
                                                               {"DOLAR", {"40", "40", "0", ZtGenel1->BorcAlacakHesapla(0, 0, 2)}}}));
        EXPECT_EQ(paralar(l), (QStringList{U("TL:700,00:Borç"), U("USD:0,00:") + ZtGenel1->BorcAlacakHesapla(0, 0, 2)}));
        // colours by side: Borç, Alacak, even
        ASSERT_TRUE(l->Banka_T.locate(QStringLiteral("BANKA_ADI"), QStringLiteral("ZIRAAT")));
        // Account rows are numbered 1 and 2, so 3 - ziraat is the other account's row whichever
        // way they are sorted. This holds just while exactly two accounts are listed.
        const int ziraat = l->Banka_T.recNo();
        EXPECT_EQ(l->ZTRXDBGrid1->CellParamsAt(0, ziraat, false).Background, ztcolor::TColor(16703194));
        EXPECT_EQ(l->ZTRXDBGrid1->CellParamsAt(0, 3 - ziraat, false).Background, ztcolor::TColor(13562879));
        EXPECT_EQ(l->ZTRXDBGrid2->CellParamsAt(0, 2, false).Background, ztcolor::TColor(13562879));
        // the cheque collected counts; the later value date too once the date moves
        calistir(U("UPDATE BANKAHR SET CS_DURUMU='Tahsil Edildi' WHERE BLBHKODU=2"));
        // Five days on, the 200 transfer falls within the date, and the cheque now counts as
        // collected: 1000 + 500 + 200 = 1700 in, 300 out, balance 1400.
        l->DateTARIH1->SetDate(bugun.addDays(5));
        tus(l->EditBKKODU1, Qt::Key_F2);
        EXPECT_EQ(hesaplar(l).at(QStringLiteral("ZIRAAT")), (QStringList{"1700", "300", "1400", U("Borç")}));
        // no date: every row
        l->DateTARIH1->SetDate(QDate());
        // An empty date lifts the limit. The transfer was already included, so the balance stays
        // at 1400.
        tus(l->EditBKKODU1, Qt::Key_F2);
        EXPECT_EQ(hesaplar(l).at(QStringLiteral("ZIRAAT")).at(2), QStringLiteral("1400"));
    });
}

// With DVZKUL at "0" the dollar account is still listed, but its 70 appears in no total row. The
// single total is the local 100 going out, hence the Alacak side and its colour.
TEST_F(BankaBky, WithCurrenciesOffForeignAccountsStayButAddNoCurrencyRow) {
    // Set before the list opens, because the entries of the account kind combo are checked before
    // any filtering.
    ayar("DVZKUL", "0");
    hareket(1, 11, 100, "1");
    hareket(2, 12, 70, "0");
    liste([&](TF_BankaBkyF* l) {
        EXPECT_EQ(l->ComboHESTURU->count(), 2);
        tus(l->EditBKKODU1, Qt::Key_F2);
        EXPECT_EQ(hesaplar(l).size(), 2u);
        EXPECT_EQ(paralar(l), QStringList{U("TL:100,00:Alacak")});
        EXPECT_EQ(l->ZTRXDBGrid2->CellParamsAt(0, 1, false).Background, ztcolor::TColor(15269838));
    });
}

// The dollar account is used throughout because it is not the first one seeded: a form opened on
// the wrong row would show ZIRAAT.
TEST_F(BankaBky, F9OnADeletedAccountAndTheMovementListOnTheRowsAccount) {
    hareket(1, 11, 100, "0");
    hareket(2, 12, 50, "0");
    liste([&](TF_BankaBkyF* l) {
        tus(l->EditBKKODU1, Qt::Key_F2);
        ASSERT_TRUE(l->Banka_T.locate(QStringLiteral("BANKA_ADI"), QStringLiteral("DOLAR")));
        bool acildi = false;
        // The callback has to be registered before the action is triggered, since the movement
        // list opens and closes within trigger(). acildi tells whether it opened at all and is
        // reset before each further opening.
        testmodal::whenOpen<TF_BankaHrkF>([&](TF_BankaHrkF* h) {
            acildi = true;
            EXPECT_EQ(h->EditBNADI->text(), QStringLiteral("DOLAR"));
            EXPECT_FALSE(BankaLikitAkisi);
            h->close();
        });
        l->BnHrk->trigger();
        EXPECT_TRUE(acildi);
        acildi = false;
        testmodal::whenOpen<TF_BankaHrkF>([&](TF_BankaHrkF* h) {
            acildi = true;
            // The two actions open the same form and differ in this global: BnHrk leaves it off,
            // while BnLkt has it on for as long as the movement list is open and off again
            // afterwards.
            EXPECT_TRUE(BankaLikitAkisi);
            EXPECT_EQ(h->EditBNADI->text(), QStringLiteral("DOLAR"));
            h->close();
        });
        l->BnLkt->trigger();
        EXPECT_TRUE(acildi);
        EXPECT_FALSE(BankaLikitAkisi);
        // F9: the account card on the row; a deleted account says so
        acildi = false;
        testmodal::whenOpen<TK_BankaF>([&](TK_BankaF* k) {
            acildi = true;
            EXPECT_EQ(s(D_Banka->Banka_Ds, "BANKA_ADI"), QStringLiteral("DOLAR"));
            k->close();
        });
        tus(l->ZTRXDBGrid1, Qt::Key_F9);
        EXPECT_TRUE(acildi);
        // The account goes from the database while its row is still in the list, so F9 must look
        // the account up again instead of relying on the row.
        calistir(QStringLiteral("DELETE FROM BANKA WHERE BLBKKODU=12"));
        // Cleared so that value(0) is the message of the next key press and not one left from an
        // earlier step.
        mesajlar.clear();
        tus(l->ZTRXDBGrid1, Qt::Key_F9);
        EXPECT_EQ(mesajlar.value(0), U("Banka Kartı bulunamadı. Silinmiş olabilir!.."));
    });
}

} // namespace
