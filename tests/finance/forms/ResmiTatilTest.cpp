// Official holidays: the weekends of two years (a year starting on a
// Sunday, 31 December of the next year left out), the question before a
// second run, a period without explanation saved only once confirmed.
#include "company/D_Sirket.h"
#include "finance/D_Banka.h"
#include "finance/forms/K_ResmiTatilU.h"
#include "tests/finance/forms/FinansFormFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

namespace {

using namespace finansfx;

TEST(ResmiTatil, TheWeekendsOfTwoYears) {
    const auto ilk = tatil::HaftaSonlari(2023);  // 1 January 2023 is a Sunday
    ASSERT_GE(ilk.size(), 2);
    EXPECT_EQ(ilk[0], std::pair(QDate(2023, 1, 1), QDate(2023, 1, 1)));
    EXPECT_EQ(ilk[1], std::pair(QDate(2023, 1, 7), QDate(2023, 1, 8)));
    for (qsizetype i = 1; i < ilk.size(); ++i) {
        EXPECT_EQ(ilk[i].first.dayOfWeek(), Qt::Saturday) << i;
        EXPECT_EQ(ilk[i].first.daysTo(ilk[i].second), 1) << i;
    }
    EXPECT_EQ(ilk.back().second, QDate(2024, 12, 29));
    // 31 December 2022 is a Saturday: the last weekend is the one before
    const auto son = tatil::HaftaSonlari(2021);
    EXPECT_EQ(son.back(), std::pair(QDate(2022, 12, 24), QDate(2022, 12, 25)));
}

class ResmiTatilForm : public FinansFormTest {
protected:
    void TearDown() override {
        SeciliCalismaYili = eski;
        FinansFormTest::TearDown();
    }
    int eski = SeciliCalismaYili;
};

TEST_F(ResmiTatilForm, ASecondRunAsksAndAPeriodWithoutExplanationIsConfirmed) {
    SeciliCalismaYili = 2023;
    const int hafta = int(tatil::HaftaSonlari(2023).size());
    bool acildi = false;
    testmodal::whenOpen<TK_ResmiTatilF>([&](TK_ResmiTatilF* f) {
        acildi = true;
        QApplication::setActiveWindow(f);
        tus(f->ZTRXDBGrid1, Qt::Key_F5);
        EXPECT_EQ(kalici(QStringLiteral("RESMI_TATILLER")), hafta);
        mesajlar.clear();
        cevap = mrNo;
        tus(f->ZTRXDBGrid1, Qt::Key_F5);
        EXPECT_EQ(mesajlar.value(0), U("Dikkat : Tatil kayıtlarına daha önceden bilgi girişi yapılmış.\r\nDevam etmek istiyor musunuz?"));
        EXPECT_EQ(sayi(QStringLiteral("RESMI_TATILLER")), hafta);
        // a period typed without explanation: No keeps it unsaved, Yes saves it
        tus(f->ZTRXDBGrid1, Qt::Key_F2, Qt::ControlModifier);
        ASSERT_EQ(D_Banka->Tatil_Ds.state(), db::DataSetState::Insert);
        yaz(f->DBDateEdit1, QStringLiteral("01.05.2023"));
        yaz(f->DBDateEdit2, QStringLiteral("01.05.2023"));
        mesajlar.clear();
        tus(f->DBEdit1, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(mesajlar.value(0), U("Tatil açıklamasını girmediniz. Devam etmek istiyor musunuz?"));
        EXPECT_EQ(D_Banka->Tatil_Ds.state(), db::DataSetState::Insert);
        cevap = mrYes;
        tus(f->DBEdit1, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(D_Banka->Tatil_Ds.state(), db::DataSetState::Browse);
        f->close();
    });
    anamenu::FormuAc(QStringLiteral("TK_ResmiTatilF"));
    EXPECT_TRUE(acildi);
    EXPECT_EQ(kalici(QStringLiteral("RESMI_TATILLER")), hafta + 1);
    EXPECT_FALSE(D_Banka->Tatil_Ds.active());
}

} // namespace
