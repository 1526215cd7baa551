// The provision deduction of a collected cheque: a rate of its amount at
// the account's decimals or a fixed amount, written as an outgoing row of
// its own; Esc writes nothing; the movement list keeps its rows.
#include "finance/BankaProvizyon.h"
#include "finance/D_Banka.h"
#include "finance/forms/K_BankaCSPrU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/JvCalcEdit.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace finansfx;

// Fixture for the provision dialog. It seeds one collected cheque as movement 5 and opens the
// dialog through the function held in finans::ProvizyonFormu(). Results are read back from
// BANKAHR, where the deduction is recognised by its IS_TURU.
class BankaCSPr : public FinansFormTest {
protected:
    void SetUp() override {
        FinansFormTest::SetUp();
        bankaEkle(11, QStringLiteral("ZIRAAT"));
        calistir(QStringLiteral("INSERT INTO BANKAHR (BLBHKODU, BLBKKODU, BANKA_ADI, HESAP_TURU, EVRAK_NO, TUTARI, "
                                "TUTAR_TURU, CS_DURUMU, BLCSKODU) VALUES (5, 11, 'ZIRAAT', 'TL', 'C-9', 1234.56, '0', "
                                "'Tahsil Edildi', 9)"));
        // The seeded row has a hand-written key, so generated keys start at 100, well clear of it.
        calistir(QStringLiteral("ALTER SEQUENCE BANKAHR_GEN RESTART WITH 100"));
        ayar("PRBRHASSAS", "2");
        ayar("PARA_SIMGE", "TL");
    }
    // The form function is held outside the fixture and would outlive the test, so it is emptied
    // here before the base class tears down.
    void TearDown() override {
        finans::ProvizyonFormu() = nullptr;
        FinansFormTest::TearDown();
    }
    // The dialog as the bank module opens it, Is run while shown.
    void dialog(const std::function<void(TK_BankaCSPrF*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<TK_BankaCSPrF>([&](TK_BankaCSPrF* d) {
            QApplication::setActiveWindow(d);
            Is(d);
            kosdu = true;
            if (d->isVisible()) d->reject();
        });
        // Calling an empty function would throw, so the test stops here if none has been set.
        ASSERT_TRUE(finans::ProvizyonFormu());
        finans::ProvizyonFormu()(5);
        EXPECT_TRUE(kosdu);
    }
    // Reads the amount of the deduction row. It expects one such row at most, so a test that
    // applies twice must delete the first.
    QVariant kesinti() { return sql(QStringLiteral("SELECT TUTARI FROM BANKAHR WHERE IS_TURU='Prvz.Kesinti'")); }
};

TEST_F(BankaCSPr, ARateOrAnAmountIsWrittenAsAnOutgoingRowAndTheListKeepsItsRows) {
    // 1234.56 * 1.5 / 100 = 18.5184, which becomes 18.52 at two decimals.
    EXPECT_DOUBLE_EQ(TK_BankaCSPrF::OranKesintisi(1234.56, 1.5, 2), 18.52);
    // The list is opened before the deduction is written. Afterwards it must still be active with
    // one row, although the table then holds two.
    finans::Ac(banka->BankaHr_Ara_Ds, QStringLiteral("SELECT * FROM BANKAHR WHERE BLBKKODU=:P1"), {11.0});
    dialog([&](TK_BankaCSPrF* d) {
        EXPECT_EQ(d->CalcTUTAR->Value(), 1234.56);
        EXPECT_EQ(d->LabelPARA->text(), QStringLiteral("TL"));
        mesajlar.clear();
        // Applied with no rate entered: the dialog asks for one and stays open, which lets the
        // same session go on to enter 1.5.
        QTest::mouseClick(d->BtnUYGULA, Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), U("Provizyon oranını giriniz..."));
        d->CalcORAN->SetValue(1.5);
        QTest::mouseClick(d->BtnUYGULA, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_DOUBLE_EQ(kesinti().toDouble(), 18.52);
    // The new row goes out (TUTAR_TURU '1') although the cheque came in, and names the cheque's
    // document number C-9 in its text. It carries no BLCSKODU, while the cheque's own row has 9.
    EXPECT_EQ(kalici(QStringLiteral("BANKAHR"), U("TUTAR_TURU='1' AND BLBKKODU=11 AND ACIKLAMA='C-9 Nolu Ç/S. Prvz.Kesintisi' "
                                                 "AND BLCSKODU IS NULL")),
              1);
    EXPECT_TRUE(banka->BankaHr_Ara_Ds.active());
    EXPECT_EQ(banka->BankaHr_Ara_Ds.recordCount(), 1);  // as listed before
    // Removes the first deduction so that kesinti() can find just the one the fixed amount writes.
    calistir(QStringLiteral("DELETE FROM BANKAHR WHERE IS_TURU='Prvz.Kesinti'"));
    dialog([&](TK_BankaCSPrF* d) {
        d->RadioTUTAR->setChecked(true);
        EXPECT_TRUE(d->CalcORAN->isHidden());
        d->CalcTUT->SetValue(25);
        QTest::mouseClick(d->BtnUYGULA, Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(kesinti().toDouble(), 25);
}

TEST_F(BankaCSPr, EscWritesNothing) {
    dialog([&](TK_BankaCSPrF* d) {
        d->CalcORAN->SetValue(2);
        tus(d->CalcORAN, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
    });
    // One row is the seeded cheque itself, so the entered rate of 2 left nothing behind.
    EXPECT_EQ(sayi(QStringLiteral("BANKAHR")), 1);
}

} // namespace
