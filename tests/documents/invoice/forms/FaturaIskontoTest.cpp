// The invoice form's discount tabs: the arrangement by the switches, the
// grid's discount columns, the "v" pushes and the after-VAT amount's side.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "documents/forms/BelgeIskontoPaneli.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace faturaformfx;

// Runs one long scenario on a sales invoice: an account with a 5 percent discount is chosen, two
// lines are added, a rate is typed in the header and pushed to the lines, and the totals are read
// back. The panel, the grid and the header and line data sets are shared by all the steps, so each
// step starts from the state the one before it left and the order matters.
class FaturaIskonto : public FaturaFormTest {
protected:
    // A column that is missing and one that is hidden both give false, so an EXPECT_FALSE on a
    // mistyped field name would pass too.
    static bool kolon(TK_FaturaF& f, const char* alan) {
        const int c = f.ZTRXDBGrid1->ColumnByFieldName(QString::fromLatin1(alan));
        return c >= 0 && !f.ZTRXDBGrid1->isColumnHidden(c);
    }
    // With a quantity of 1 the line's amount is simply its price. No discount field is set here,
    // so a rate found on the line later was put there by something else.
    static void satirEkle(double fiyat) {
        db::DataSet& l = D_Fatura->FaturaHr_T;
        l.append();
        l.fieldByName(QStringLiteral("CINSI")).setValue(QStringLiteral("Hizmet"));
        l.fieldByName(QStringLiteral("MIKTARI")).setValue(1.0);
        l.fieldByName(QStringLiteral("KPB_FIYAT")).setValue(fiyat);
        l.fieldByName(QStringLiteral("KDV_ORANI")).setValue(20.0);
        l.post();
    }
};

TEST_F(FaturaIskonto, TheSwitchesArrangeTheTabAndTheGridAndAPushReachesEveryLine) {
    cari("ISK", "ISKONTOLU", {{"ISKONTO", "1"}, {"ISK_ORAN", 5.0}, {"VADE_KUL", "0"}});
    ayar("SF_FATALT_ISK_K", QStringLiteral("0"));
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ISK"));
        ASSERT_EQ(h().state(), db::DataSetState::Insert) << mesajlar.join(QLatin1Char('|')).toStdString();
        // Clearing the flags gives a known start, whatever the account brought in; the header must
        // already be in Insert to take the values.
        for (const char* n : {"ISK_KUL1", "ISK_KUL2", "ISK_KUL3", "STOK_ISK_KUL", "ISKONTO_OZELKUL"})
            h().fieldByName(QString::fromLatin1(n)).setValue(QStringLiteral("0"));
        f.DBCheckCRISKClick();
        f.IskontoGridAyarla();
        belgef::TBelgeIskontoPaneli& p = *f.IskontoPaneli;
        // Qt reports widgets on a tab page that is not current as not visible, so the page is
        // brought up before the isVisible checks.
        f.PageControl1->setCurrentWidget(f.TabKDVONC);
        EXPECT_TRUE(f.PageControl1->isTabEnabled(f.PageControl1->indexOf(f.TabKDVONC)));
        EXPECT_TRUE(p.Kutular[0]->isChecked());
        EXPECT_TRUE(p.Oranlar[0]->isVisible());
        EXPECT_TRUE(p.Dugmeler[0]->isVisible());
        EXPECT_FALSE(p.Oranlar[1]->isVisible());
        EXPECT_FALSE(p.DvzToplamlar[0]->isVisible()) << "no currency invoice";
        EXPECT_EQ(p.LabelToplamlar->width(), 105);
        EXPECT_TRUE(kolon(f, "CARI_ISK_ORAN"));
        EXPECT_TRUE(kolon(f, "KPB_IND_FIYAT"));
        EXPECT_FALSE(kolon(f, "ISK_ORAN_1"));
        EXPECT_FALSE(kolon(f, "ISK_SNTT_ST"));
        satirEkle(100);
        satirEkle(50);
        // discount 1 ticked, its rate typed, pushed by "v"
        tikla(p.Kutular[1]);
        EXPECT_EQ(m(h(), "ISK_KUL1"), QStringLiteral("1"));
        EXPECT_TRUE(kolon(f, "ISK_ORAN_1"));
        ASSERT_TRUE(p.Oranlar[1]->isVisible());
        p.Oranlar[1]->setFocus();
        QTest::keyClicks(p.Oranlar[1], QStringLiteral("10"));
        enter(p.Oranlar[1]);
        EXPECT_DOUBLE_EQ(h().fieldByName(QStringLiteral("ISK_ORAN1")).asFloat(), 10.0);
        mesajlar.clear();
        // Only the first click is given a No; the second sets no answer and must go through.
        cevaplar = {mrNo};
        QTest::mouseClick(p.Dugmeler[1], Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(0), U("İskonto 1 Oranları tüm hareketlere aktarılsın mı?"));
        db::DataSet& l = D_Fatura->FaturaHr_T;
        l.first();
        EXPECT_DOUBLE_EQ(l.fieldByName(QStringLiteral("ISK_ORAN_1")).asFloat(), 0.0) << "No pushes nothing";
        mesajlar.clear();
        QTest::mouseClick(p.Dugmeler[1], Qt::LeftButton);
        EXPECT_EQ(mesajlar.value(1), U("İskonto oranları aktarıldı."));
        // 10 percent of 100 and of 50 gives 10 + 5 = 15; taken after a 5 percent account discount
        // it would be 9.5 + 4.75 = 14.25.
        double tutar = 0;
        for (l.first(); !l.eof(); l.next()) {
            EXPECT_DOUBLE_EQ(l.fieldByName(QStringLiteral("ISK_ORAN_1")).asFloat(), 10.0);
            tutar += l.fieldByName(QStringLiteral("ISK_TUTAR1")).asFloat();
        }
        // the lines came without the account's rate: 10 % of 150
        EXPECT_DOUBLE_EQ(tutar, 15.0);
        EXPECT_DOUBLE_EQ(h().fieldByName(QStringLiteral("TPL_ISK1")).asFloat(), 15.0);
        // the special discount alone decides its after-discount column
        tikla(p.Kutular[5]);
        EXPECT_TRUE(kolon(f, "ISK_SNTT_ST"));
        // Discount 1 is still ticked here, so the column disappearing shows that it does not hold
        // the column open.
        tikla(p.Kutular[5]);
        EXPECT_FALSE(kolon(f, "ISK_SNTT_ST"));
        // the after-VAT amount is typed in the money of the account side
        f.PageControl1->setCurrentWidget(f.TabKDVSON);
        tikla(p.DBCheckFAISK);
        EXPECT_EQ(m(h(), "ISK_KUL"), QStringLiteral("1"));
        EXPECT_TRUE(p.RxDBCalcISK->isVisible());
        EXPECT_TRUE(p.RxDBCalcISK->isEnabled());
        EXPECT_FALSE(p.RxDBCalcISKDVZ->isVisible());
    });
}

} // namespace
