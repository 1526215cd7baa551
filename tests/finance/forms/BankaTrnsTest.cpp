// The transfer between two bank accounts: the parity of the two buying
// rates, each check in its order, the pair written column by column and a
// failure of its second row leaving neither.
#include "finance/D_Banka.h"
#include "finance/forms/A_BankaAraU.h"
#include "finance/forms/K_BankaTrnsU.h"
#include "platform/AppException.h"
#include "platform/db/SqlQuery.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"

#include <QPushButton>

namespace {

using namespace finansfx;

// Drives the transfer form through the menu, key presses and button clicks, then reads the
// movements back from BANKAHR. The seeded accounts are two without a currency and one in USD. Each
// test hands its steps to the fixture, which runs them while the modal form is open; accounts are
// picked in a search dialog nested inside that. Message texts collect in the list mesajlar, so a
// refusal is recognised by its wording.
class BankaTrns : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        bankaEkle(11, QStringLiteral("ZIRAAT"));
        bankaEkle(12, QStringLiteral("HALK"));
        bankaEkle(13, QStringLiteral("DOLAR"), QStringLiteral("USD"));
        // The pair takes keys 101 and 102 after this restart, and the second test compares those
        // values literally.
        calistir(QStringLiteral("ALTER SEQUENCE BANKAHR_GEN RESTART WITH 100"));
    }
    // The steps are registered before FormuAc opens the form, and kosdu is checked as soon as it
    // returns. Without that flag a form that never opened would skip every expectation in Is and
    // still pass.
    void form(const std::function<void(TK_BankaTrnsF*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<TK_BankaTrnsF>([&](TK_BankaTrnsF* t) {
            QApplication::setActiveWindow(t);
            Is(t);
            kosdu = true;
            if (t->isVisible()) t->close();
        });
        anamenu::FormuAc(QStringLiteral("TK_BankaTrnsF"));
        EXPECT_TRUE(kosdu);
    }
    // F5 or F6, the account picked in the search by its name.
    static void sec(TK_BankaTrnsF* t, int tus_, const char* ad) {
        // Registered before the key press, because the press is what opens the search.
        testmodal::whenOpen<TA_BankaAraF>([ad](TA_BankaAraF* a) {
            ASSERT_TRUE(D_Banka->Banka_Ara_Ds.locate(QStringLiteral("BANKA_ADI"), QString::fromLatin1(ad)));
            QTest::mouseClick(a->BtnTamam, Qt::LeftButton);
        });
        tus(t->EditKYBN, tus_);
        QApplication::setActiveWindow(t);
    }
};

TEST_F(BankaTrns, TheParityFollowsTheBuyingRatesOfBothSides) {
    // The parity is source rate over target rate, kept to four decimals: 1 / 30 gives 0.0333, so
    // 3000 becomes 3000 * 0.0333 = 99.9 and not 100.
    const struct {
        const char *kaynak, *hedef;
        double kaynakKur, hedefKur, parite, kaynakTutar, hedefTutar;
    } cases[] = {{"ZIRAAT", "HALK", 1, 1, 1, 500, 500},
                 {"DOLAR", "ZIRAAT", 30, 1, 30, 100, 3000},
                 {"ZIRAAT", "DOLAR", 1, 30, 0.0333, 3000, 99.9}};
    for (const auto& c : cases)
        form([&](TK_BankaTrnsF* t) {
            sec(t, Qt::Key_F5, c.kaynak);
            sec(t, Qt::Key_F6, c.hedef);
            EXPECT_EQ(t->RxCalcKYKUR->Value(), c.kaynakKur) << c.kaynak;
            EXPECT_EQ(t->RxCalcHDKUR->Value(), c.hedefKur) << c.hedef;
            EXPECT_DOUBLE_EQ(t->RxCalcPRT->Value(), c.parite);
            t->RxCalcKYTUT->SetValue(c.kaynakTutar);
            EXPECT_DOUBLE_EQ(t->RxCalcHDTUT->Value(), c.hedefTutar) << c.kaynak << "->" << c.hedef;
        });
}

TEST_F(BankaTrns, EachCheckInItsOrderAndThePairColumnByColumn) {
    form([&](TK_BankaTrnsF* t) {
        // Clearing first makes value(0) the first message of this click; with no message it is an
        // empty string.
        const auto uygula = [&] {
            mesajlar.clear();
            QTest::mouseClick(t->BtnUYGULA, Qt::LeftButton);
            return mesajlar.value(0);
        };
        EXPECT_EQ(uygula(), U("Kaynak Bankayı belirleyiniz..."));
        sec(t, Qt::Key_F5, "ZIRAAT");
        EXPECT_EQ(uygula(), U("Hedef Bankayı belirleyiniz..."));
        // Picking the same account twice is accepted here and refused only when the transfer is
        // applied.
        sec(t, Qt::Key_F6, "ZIRAAT");
        EXPECT_EQ(uygula(), U("Kaynak ve Hedef bankalar aynı olamaz..."));
        sec(t, Qt::Key_F6, "HALK");
        EXPECT_EQ(uygula(), U("Kaynak Tutarı Giriniz..."));
        t->RxCalcKYTUT->SetValue(250);
        t->RxCalcPRT->SetValue(0);  // no parity: no target amount
        EXPECT_EQ(t->RxCalcHDTUT->Value(), 0);
        EXPECT_EQ(uygula(), U("Hedef Tutarı Giriniz..."));
        // A target typed by hand satisfies the check even though the parity is still 0.
        t->RxCalcHDTUT->SetValue(250);
        t->ComboISTURU->setCurrentIndex(1);
        EXPECT_EQ(uygula(), U("Transfer işlemi uygulandı.."));
    });
    ASSERT_EQ(kalici(QStringLiteral("BANKAHR")), 2);
    db::SqlQuery q(g->Lumora_DB, nullptr);
    q.setSql(QStringLiteral("SELECT BLBHKODU, BLTRSKODU, BLBKKODU, OZEL_KODU, IS_TURU, TUTAR_TURU, ACIKLAMA, TUTARI, BANKA_ADI "
                            "FROM BANKAHR ORDER BY BLBHKODU"));
    q.open();
    // Values follow the SELECT's column order. The second column holds the partner's key, so 101
    // names 102 and the reverse; side 1 is the outgoing row, 0 the incoming one.
    const QStringList beklenen[2] = {
        {"101", "102", "11", "Banka Transferi", "Havale", "1", U("HALK isimli Bankaya çıkış"), "250", "ZIRAAT"},
        {"102", "101", "12", "Banka Transferi", "Havale", "0", U("ZIRAAT isimli Bankadan giriş"), "250", "HALK"}};
    for (const QStringList& b : beklenen) {
        QStringList satir;
        for (int i = 0; i < q.fieldCount(); ++i) satir << q.field(i).asString();
        EXPECT_EQ(satir, b);
        q.next();
    }
}

TEST_F(BankaTrns, AFailureOfTheSecondRowLeavesNeither) {
    // The exception has to exist before the trigger that names it.
    calistir(QStringLiteral("CREATE EXCEPTION T_HATA_E 'enjekte edilen hata'"));
    // Only the incoming row, side '0', is refused, so the outgoing one has already been inserted
    // when the failure comes.
    calistir(QStringLiteral("CREATE TRIGGER T_HATA_BH FOR BANKAHR BEFORE INSERT AS BEGIN "
                            "IF (NEW.TUTAR_TURU = '0') THEN EXCEPTION T_HATA_E; END"));
    QStringList hatalar;
    // The previous handler is kept and put back at the end, since this one writes to a local list.
    const auto eski = platform::setExceptionHandler([&](std::exception_ptr e) { hatalar << platform::exceptionMessage(e); });
    form([&](TK_BankaTrnsF* t) {
        sec(t, Qt::Key_F5, "ZIRAAT");
        sec(t, Qt::Key_F6, "HALK");
        t->RxCalcKYTUT->SetValue(100);
        QTest::mouseClick(t->BtnUYGULA, Qt::LeftButton);
        EXPECT_EQ(hatalar.size(), 1);
        EXPECT_EQ(sayi(QStringLiteral("BANKAHR")), 0);
        calistir(QStringLiteral("DROP TRIGGER T_HATA_BH"));
        // The form is still open with its entries, so the same click now succeeds without
        // retyping.
        QTest::mouseClick(t->BtnUYGULA, Qt::LeftButton);
    });
    platform::setExceptionHandler(eski);
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR")), 2);
}

} // namespace
