// The cash count: sums of each page and the sub-total list.
#include "accessories/ParaSaymaU.h"
#include "core/general/ZtGenel.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ParaSaymaTest : public ::testing::Test {
protected:
    void SetUp() override {
        eskiGenel = ZtGenel1;
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar, &cevap);
        f.show();
        QApplication::setActiveWindow(&f);
        QApplication::processEvents();
    }
    void TearDown() override { ZtGenel1 = eskiGenel; }
    // A key of the form, with the form active again after a dialog.
    void tus(Qt::Key Tus) {
        QApplication::setActiveWindow(&f);
        QTest::keyClick(&f, Tus);
    }
    // Types a value into the focused field and goes on with Enter.
    void yaz(QDoubleSpinBox* e, const char* Deger) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, Deger);
        QTest::keyClick(e, Qt::Key_Return);
    }
    TZtTessaroGenelCmp genel;
    TZtTessaroGenelCmp* eskiGenel = nullptr;
    TParaSaymaF f;
    QStringList mesajlar;
    int cevap = mrYes;
};

TEST_F(ParaSaymaTest, CountsSumAndMoveIntoTheSubTotals) {
    EXPECT_FALSE(f.PageControl1->isTabVisible(1)) << "no currencies: no foreign page";
    EXPECT_EQ(QApplication::focusWidget(), f.KPB.M[0]);
    yaz(f.KPB.M[0], "3");
    EXPECT_EQ(QApplication::focusWidget(), f.KPB.BRM[1]) << "Enter moves on as Tab does";
    yaz(f.KPB.M[7], "7");
    EXPECT_DOUBLE_EQ(f.KPB.T[0]->value(), 300);
    EXPECT_DOUBLE_EQ(f.KPB.T[7]->value(), 1.75);
    EXPECT_DOUBLE_EQ(f.KPB.MT->value(), 10);
    EXPECT_DOUBLE_EQ(f.KPB.TT->value(), 301.75);
    yaz(f.KPB.BRM[0], "200");
    EXPECT_DOUBLE_EQ(f.KPB.T[0]->value(), 600) << "a new denomination counts at once";
    // the first with its default, the second named "Toplam 2"
    QString oneri;
    testmodal::whenOpen<QInputDialog>([](QInputDialog* d) { d->reject(); });
    tus(Qt::Key_F6);
    testmodal::whenOpen<QInputDialog>([&](QInputDialog* d) {
        oneri = d->textValue();
        d->setTextValue("Kasa");
        d->accept();
    });
    QTest::mouseClick(f.KPB.BtnAktar, Qt::LeftButton);
    EXPECT_EQ(oneri, "Toplam 2");
    ASSERT_EQ(f.KPB_T.recordCount(), 2);
    f.KPB_T.first();
    EXPECT_EQ(f.KPB_T.fieldByName(QStringLiteral("ACIKLAMA")).asString(), "Toplam 1");
    f.KPB_T.next();
    EXPECT_EQ(f.KPB_T.fieldByName(QStringLiteral("ACIKLAMA")).asString(), "Kasa");
    EXPECT_DOUBLE_EQ(f.KPB_T.fieldByName(QStringLiteral("TUTAR")).asFloat(), 601.75);
    EXPECT_EQ(f.KPB.LblALT->text(), "1.203,50 ");
    // F5 clears the quantities; a zero total adds nothing
    tus(Qt::Key_F5);
    EXPECT_DOUBLE_EQ(f.KPB.TT->value(), 0);
    EXPECT_DOUBLE_EQ(f.KPB.MT->value(), 0);
    tus(Qt::Key_F6);
    EXPECT_EQ(f.KPB_T.recordCount(), 2);
    // F7 empties the list; F8 asks, then clears everything
    tus(Qt::Key_F7);
    EXPECT_EQ(f.KPB_T.recordCount(), 0);
    EXPECT_EQ(f.KPB.LblALT->text(), "... ");
    yaz(f.KPB.M[2], "1");
    cevap = mrNo;
    tus(Qt::Key_F8);
    EXPECT_EQ(mesajlar.value(0), "Tüm değerler sıfırlansın mı?");
    EXPECT_DOUBLE_EQ(f.KPB.TT->value(), 20);
    cevap = mrYes;
    tus(Qt::Key_F8);
    EXPECT_DOUBLE_EQ(f.KPB.TT->value(), 0);
}

} // namespace
