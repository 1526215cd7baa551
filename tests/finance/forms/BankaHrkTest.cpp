// The bank movement card: blank from the menu, F5 with and without a
// choice, the reminder while a row is typed, the locks of a row posted by
// another module, the cheque states by direction, the local-money edit of a
// foreign account, the list's rows walked to both ends, Ctrl+F3 in an edit.
#include "finance/D_Banka.h"
#include "finance/forms/A_BankaAraU.h"
#include "finance/forms/K_BankaHrkU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace {

using namespace finansfx;

// Fixture for the movement card, which works on the module's BankaHr_Ds. Tests open it blank as
// the menu does, or on an existing movement with the account loaded first, and reach the account
// search from inside it through F5.
class BankaHrk : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        ayar("PARA_SIMGE", "TL");
        bankaEkle(11, QStringLiteral("ZIRAAT"));
        bankaEkle(13, QStringLiteral("DOLAR"), QStringLiteral("USD"));
        // Rows added by hand use low keys, so generated ones start at 100 and cannot collide with
        // them.
        calistir(QStringLiteral("ALTER SEQUENCE BANKAHR_GEN RESTART WITH 100"));
    }
    void TearDown() override {
        // A marker left over would make the next card believe it was opened from the list instead
        // of the menu.
        BankaHrAcilis.clear();
        FinansFormTest::TearDown();
    }
    // A bank row written straight into the table.
    void hareket(double kod, double banka, const QString& hesap, const char* tutarTuru, const char* bag = nullptr,
                 const char* isTuru = "Nakit") {
        // The amount is fixed at 100 and both dates are today, since the tests using this row look
        // at its links and direction.
        calistir(QStringLiteral("INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, HESAP_TURU, TUTARI, TUTAR_TURU, IS_TURU, "
                                "TARIHI, VADE) VALUES (?, ?, ?, 100, ?, ?, ?, ?)"),
                 {kod, banka, hesap, QString::fromLatin1(tutarTuru), U(isTuru), bugun, bugun});
        // bag names the link column to fill. A column name cannot be bound as a parameter, so it
        // goes into the text by arg(). Any number will do to mark the row as linked; 7 is used.
        if (bag) calistir(QStringLiteral("UPDATE BANKAHR SET %1=7 WHERE BLBHKODU=?").arg(QString::fromLatin1(bag)), {kod});
    }
    // The card as the menu opens it, or as the list opens it on row Kod.
    void kart(const std::function<void(TK_BankaHrkF*)>& Is, double Kod = 0, bool Sirali = false) {
        // Kod 0 stands for the menu: nothing is loaded and no marker is set, so the card must
        // clear whatever it finds.
        if (Kod > 0) {
            // the account brings its rows; the card stands on the listed one
            finans::Ac(banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA WHERE BLBKKODU=:P1"),
                       {sql(QStringLiteral("SELECT BLBKKODU FROM BANKAHR WHERE BLBHKODU=?"), {Kod})});
            // Opening the account brings its movements into BankaHr_Ds. The card shows the current
            // one, so it has to be placed on Kod before the card opens.
            EXPECT_TRUE(banka->BankaHr_Ds.locate(QStringLiteral("BLBHKODU"), Kod));
            BankaHrAcilis = QString::fromLatin1(kBankaHrAramadan);
        }
        bool kosdu = false;
        testmodal::whenOpen<TK_BankaHrkF>([&](TK_BankaHrkF* k) {
            QApplication::setActiveWindow(k);
            Is(k);
            kosdu = true;
            if (k->isVisible()) k->close();
        });
        // The second argument sets the form's SiraliErisim, which asks for the buttons that step
        // through the list's rows.
        anamenu::FormuAc(QStringLiteral("TK_BankaHrkF"),
                         [Sirali](QWidget* w) { anamenu::AlanAyarla(w, "SiraliErisim", Sirali); });
        EXPECT_TRUE(kosdu);
        BankaHrAcilis.clear();
    }
    // F5; the search picks the account named Ad, or is left with Vazgeç.
    static void bul(TK_BankaHrkF* k, const char* ad) {
        // The search opens inside the card's F5 handling, so what to do in it is registered before
        // the key is pressed. A null name leaves it without a choice.
        testmodal::whenOpen<TA_BankaAraF>([ad](TA_BankaAraF* a) {
            if (!ad) {
                a->reject();
                return;
            }
            ASSERT_TRUE(D_Banka->Banka_Ara_Ds.locate(QStringLiteral("BANKA_ADI"), QString::fromLatin1(ad)));
            QTest::mouseClick(a->BtnTamam, Qt::LeftButton);
        });
        tus(k->DBEdit3, Qt::Key_F5);
        // The search took over as active window. The card has to be made active again, or later
        // focus checks and typing would miss it.
        QApplication::setActiveWindow(k);
    }
};

TEST_F(BankaHrk, FromTheMenuItStartsBlankAndF5StartsARowOnTheChosenAccount) {
    hareket(5, 11, QStringLiteral("TL"), "0");
    // Both datasets are opened with rows on purpose: a card that simply showed what was already
    // loaded would not be blank.
    finans::Ac(banka->Banka_Ds, QStringLiteral("SELECT * FROM BANKA"));
    finans::Ac(banka->BankaHr_Ds, QStringLiteral("SELECT * FROM BANKAHR"));
    kart([&](TK_BankaHrkF* k) {
        EXPECT_TRUE(BankaHrkKartAcik);
        EXPECT_EQ(BankaHrKarti, static_cast<IBankaHrKarti*>(k));
        EXPECT_FALSE(banka->BankaHr_Ds.active());
        EXPECT_TRUE(k->DBTextBANKA_ADI->text().isEmpty());
        bul(k, nullptr);
        // Leaving the search without a choice must start no row, so the card is exactly as blank
        // as before F5.
        EXPECT_FALSE(banka->BankaHr_Ds.active());
        EXPECT_TRUE(k->DBTextBANKA_ADI->text().isEmpty());
        bul(k, "ZIRAAT");
        ASSERT_EQ(banka->BankaHr_Ds.state(), db::DataSetState::Insert);
        EXPECT_EQ(k->DBTextBANKA_ADI->text(), QStringLiteral("ZIRAAT"));
        EXPECT_FALSE(k->GroupBoxCS->isVisibleTo(k));
        EXPECT_FALSE(k->RxDBKPB->isVisibleTo(k));  // a local account
        yaz(k->DBEdit1, QStringLiteral("masraf"));
        mesajlar.clear();
        // Pressing F5 now would replace the account under an unfinished row. The card gives the
        // reminder, and both the insert and the text typed so far stay.
        tus(k->DBEdit1, Qt::Key_F5);  // the search does not open while a row is typed
        EXPECT_EQ(mesajlar, QStringList{U("Lütfen Banka hareket kaydını tamamlayınız")});
        EXPECT_EQ(banka->BankaHr_Ds.state(), db::DataSetState::Insert);
        EXPECT_EQ(s(banka->BankaHr_Ds, "ACIKLAMA"), QStringLiteral("masraf"));
        mesajlar.clear();
        tus(k->DBEdit1, Qt::Key_F2, Qt::AltModifier);
        // The save is refused while the amount is missing and the cursor goes to the amount field.
        // Entering 250 is all it takes for the same insert to be saved.
        EXPECT_EQ(mesajlar.value(0), U("İşlem tutarını girmelisiniz!.."));
        EXPECT_EQ(QApplication::focusWidget(), k->RxDBTUTAR);
        yaz(k->RxDBTUTAR, QStringLiteral("250"));
        tus(k->DBEdit1, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(banka->BankaHr_Ds.state(), db::DataSetState::Browse);
        // a delete while the row is being edited is refused, the edit kept
        yaz(k->DBEdit1, QStringLiteral("masraf 2"));
        mesajlar.clear();
        tus(k->DBEdit1, Qt::Key_F3, Qt::ControlModifier);
        EXPECT_EQ(mesajlar, QStringList{U("Öncelikle Banka Hareket kaydını tamamlayınız...")});
        EXPECT_EQ(banka->BankaHr_Ds.state(), db::DataSetState::Edit);
        // Drops "masraf 2", so the row in the database keeps "masraf", which the count at the end
        // looks for.
        banka->BankaHr_Ds.cancel();
    });
    EXPECT_FALSE(BankaHrkKartAcik);
    EXPECT_FALSE(banka->BankaHr_Ds.active());
    // One row with all these values shows that the account number and name came from the chosen
    // account and that the refused save and delete left no second or missing row.
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR"),
                     U("BLBKKODU=11 AND BANKA_ADI='ZIRAAT' AND TUTARI=250 AND ACIKLAMA='masraf' AND IS_TURU='Nakit'")),
              1);
}

// A movement posted by another module must agree with the record it came from, so the card locks
// what that module decides. How much is locked depends on which link column is filled.
TEST_F(BankaHrk, ARowOfAnotherModuleKeepsItsFieldsLockedAndAChequeRowOffersTheStatesOfItsDirection) {
    const QStringList giren = {U("Bankada"), U("Tahsil Edildi"), U("Protesto Oldu"), U("İade Alındı")};
    const QStringList cikan = {U("Banka İşlemli"), U("Ödendi"), U("İade Alındı")};
    // Each case gives a row and what must be open on it: the kind, the date together with the
    // direction, the amount, and whether the local-money amount shows. The cash half, for
    // instance, locks the kind alone, while a cheque row locks all three.
    const struct {
        const char* ad;
        double banka;
        const char *tutarTuru, *bag;
        bool tur, tarih, tutar, yerelTutar;
        QStringList cekDurumlari;  // empty: no cheque group
    } cases[] = {
        {"no link", 11, "0", nullptr, true, true, true, false, {}},
        {"cash half", 11, "0", "BLKHKODU", false, true, true, false, {}},
        {"account movement", 11, "1", "BLCHKODU", false, false, false, false, {}},
        {"provision", 11, "1", "BLPRKODU", false, false, false, false, {}},
        {"customer cheque", 11, "0", "BLCSKODU", false, false, false, false, giren},
        {"own cheque", 11, "1", "BLCSKODU", false, false, false, false, cikan},
        {"foreign account", 13, "0", nullptr, true, true, true, true, {}},
    };
    // The cases take keys 11 to 17, one for each row, so that a card standing on an earlier case's
    // row would be noticed.
    double kod = 10;
    for (const auto& c : cases) {
        hareket(++kod, c.banka, c.banka == 13 ? QStringLiteral("USD") : QStringLiteral("TL"), c.tutarTuru, c.bag,
                c.cekDurumlari.isEmpty() ? "Nakit" : "Çek");
        kart(
            [&](TK_BankaHrkF* k) {
                EXPECT_EQ(k->DBTextBLBKKODU->text(), QString::number(c.banka)) << c.ad;
                EXPECT_EQ(k->DBComboBox1->isEnabled(), c.tur) << c.ad;
                EXPECT_EQ(k->DBDateEdit1->isEnabled(), c.tarih) << c.ad;
                EXPECT_EQ(k->DBRadioGroup2->isEnabled(), c.tarih) << c.ad;
                EXPECT_EQ(k->GroupBoxTUTAR->isEnabled(), c.tutar) << c.ad;
                EXPECT_EQ(k->RxDBKPB->isVisibleTo(k), c.yerelTutar) << c.ad;
                EXPECT_EQ(k->LabelHESAP->text(), c.banka == 13 ? QStringLiteral("USD") : QStringLiteral("TL"));
                EXPECT_TRUE(k->DBEdit1->isEnabled()) << c.ad;  // explanation and document number stay open
                EXPECT_TRUE(k->DBEditEN->isEnabled()) << c.ad;
                EXPECT_EQ(k->GroupBoxCS->isVisibleTo(k), !c.cekDurumlari.isEmpty()) << c.ad;
                QStringList durumlar;
                for (int i = 0; i < k->DBComboBox2->count(); ++i) durumlar << k->DBComboBox2->itemText(i);
                // The states are compared for cheque rows alone, where the group is visible.
                // Direction "0" offers the four states of a cheque received, "1" the three of one
                // given.
                if (!c.cekDurumlari.isEmpty()) {
                    EXPECT_EQ(durumlar, c.cekDurumlari) << c.ad;
                }
                EXPECT_FALSE(k->PanelSRER->isVisibleTo(k));  // no list behind it
            },
            kod);
    }
}

TEST_F(BankaHrk, TheListsRowsAreWalkedToBothEnds) {
    for (double k : {21, 22, 23}) hareket(k, 11, QStringLiteral("TL"), "0");
    // No list form is open here, so the flag is raised by hand and BankaHr_Ara_Ds filled directly,
    // which is what the card needs to offer stepping. The flag is lowered again at the end, since
    // it is global.
    BankaHrkListeAcik = true;
    TZtAdQuery& l = banka->BankaHr_Ara_Ds;
    // Sorted by key, so first, next and last have a fixed meaning in the steps below.
    finans::Ac(l, QStringLiteral("SELECT * FROM BANKAHR ORDER BY BLBHKODU"));
    kart(
        [&](TK_BankaHrkF* k) {
            ASSERT_TRUE(k->PanelSRER->isVisibleTo(k));
            // Presses one button and returns the movement the card then stands on, with the first
            // message or an empty text. Messages are cleared beforehand, so each step shows its
            // own.
            const auto git = [&](QToolButton* b) {
                mesajlar.clear();
                QTest::mouseClick(b, Qt::LeftButton);
                return std::pair{f(banka->BankaHr_Ds, "BLBHKODU").asInteger(), mesajlar.value(0)};
            };
            using S = std::pair<int, QString>;
            // The card starts on 21, so going back or to the first row stays there with a message.
            // Next gives 22 and last gives 23, next stays on 23 with the other message, and back
            // returns to 22: a refused step must not lose the place.
            EXPECT_EQ(git(k->ZtWinPRIOR), (S{21, U("Şu an ilk kayıttasınız...")}));
            EXPECT_EQ(git(k->ZtWinFIRST), (S{21, U("Şu an ilk kayıttasınız...")}));
            EXPECT_EQ(git(k->ZtWinNEXT), (S{22, QString()}));
            EXPECT_EQ(git(k->ZtWinLAST), (S{23, QString()}));
            EXPECT_EQ(git(k->ZtWinNEXT), (S{23, U("Şu an son kayıttasınız...")}));
            EXPECT_EQ(git(k->ZtWinPRIOR), (S{22, QString()}));
            EXPECT_EQ(k->DBTextBANKA_ADI->text(), QStringLiteral("ZIRAAT"));
        },
        21, true);
    BankaHrkListeAcik = false;
}

} // namespace
