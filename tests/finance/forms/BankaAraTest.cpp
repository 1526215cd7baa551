// The bank account search: every account at the first activation, a
// prefix of the chosen column compared in Turkish capitals, the choice
// handed over, nothing chosen on an empty result or "Vazgeç", the column
// chosen kept for the next search however the search closed.
#include "finance/D_Banka.h"
#include "finance/forms/A_BankaAraU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace finansfx;

// Fixture for the account search. Each test seeds BANKA, drives the form inside a callback while
// it is open, then reads the globals SecilenBankaKodu and SecilenBankaAdi once it has closed,
// because those two carry the choice out of the form.
class BankaAra : public FinansFormTest {
protected:
    // Registers the callback before FormuAc opens the form by name. The flag kosdu proves the
    // callback ran; without it, expectations inside an uncalled callback would pass unnoticed.
    void ara(const std::function<void(TA_BankaAraF*)>& Is) {
        bool kosdu = false;
        testmodal::whenOpen<TA_BankaAraF>([&](TA_BankaAraF* a) {
            QApplication::setActiveWindow(a);
            Is(a);
            kosdu = true;
            // A test that pressed Tamam or Vazgeç has already closed the form, so it is closed
            // here just when still showing.
            if (a->isVisible()) a->close();
        });
        anamenu::FormuAc(QStringLiteral("TA_BankaAraF"));
        EXPECT_TRUE(kosdu);
        EXPECT_FALSE(banka->Banka_Ara_Ds.active());
    }
};

TEST_F(BankaAra, ALowerCaseITextFindsTheDottedCapitalAndTamamHandsOverTheAccount) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    // İSTİNYE begins with a dotted capital. Typed "isti" has to become "İSTİ" to match; plain
    // capitals would give "ISTI" and find nothing.
    calistir(U("INSERT INTO BANKA (BLBKKODU, BANKA_ADI, HESAP_TURU, SUBESI, HESAP_NO) VALUES (2, 'HALK', 'USD', 'İSTİNYE', '9')"));
    ara([&](TA_BankaAraF* a) {
        EXPECT_EQ(banka->Banka_Ara_Ds.recordCount(), 2);  // the first activation lists all
        a->RadioButton2->setChecked(true);
        yaz(a->Edit2, QStringLiteral("isti"));
        tus(a->Edit2, Qt::Key_F2);
        ASSERT_EQ(banka->Banka_Ara_Ds.recordCount(), 1);
        EXPECT_EQ(s(banka->Banka_Ara_Ds, "BANKA_ADI"), QStringLiteral("HALK"));
        QTest::mouseClick(a->BtnTamam, Qt::LeftButton);
    });
    EXPECT_EQ(SecilenBankaKodu, 2);
    EXPECT_EQ(SecilenBankaAdi, QStringLiteral("HALK"));
}

TEST_F(BankaAra, AnEmptyResultOrVazgecLeavesNothingChosen) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    ara([&](TA_BankaAraF* a) {
        // No account starts with this text, so Tamam is pressed with no row to hand over.
        yaz(a->Edit2, QStringLiteral("yok%"));
        tus(a->Edit2, Qt::Key_F2);
        EXPECT_EQ(banka->Banka_Ara_Ds.recordCount(), 0);
        QTest::mouseClick(a->BtnTamam, Qt::LeftButton);
    });
    EXPECT_EQ(SecilenBankaKodu, 0);
    ara([&](TA_BankaAraF* a) {
        EXPECT_EQ(banka->Banka_Ara_Ds.recordCount(), 1);
        QTest::mouseClick(a->BtnVazgec, Qt::LeftButton);
    });
    EXPECT_EQ(SecilenBankaKodu, 0);
    EXPECT_TRUE(SecilenBankaAdi.isEmpty());
}

TEST_F(BankaAra, TheChosenColumnComesBackWhetherTheSearchEndedByTamamOrVazgec) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    ara([&](TA_BankaAraF* a) {
        EXPECT_TRUE(a->RadioButton1->isChecked());
        // Each search checks the column the one before it left: 1 at the start, 3 after Tamam, 4
        // after Vazgeç.
        a->RadioButton3->click();
        QTest::mouseClick(a->BtnTamam, Qt::LeftButton);
    });
    ara([&](TA_BankaAraF* a) {
        EXPECT_TRUE(a->RadioButton3->isChecked());
        a->RadioButton4->click();
        QTest::mouseClick(a->BtnVazgec, Qt::LeftButton);
    });
    ara([&](TA_BankaAraF* a) { EXPECT_TRUE(a->RadioButton4->isChecked()); });
}

} // namespace
