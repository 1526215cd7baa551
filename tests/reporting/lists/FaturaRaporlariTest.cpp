// The invoice reports on a fresh year database: the cost procedures for all
// ten statistics, profit per invoice and per line, the movements report with
// header and line criteria and its totals per money, the report by stock,
// and the road from the main menu.
#include "core/data/ZtAdQuery.h"
#include "platform/AppException.h"
#include "platform/db/Field.h"
#include "reporting/frame/ListeSorgu.h"
#include "reporting/lists/F_FatKarZararCariU.h"
#include "reporting/lists/F_FatKarZararU.h"
#include "reporting/lists/F_FaturaStokluU.h"
#include "reporting/lists/F_FaturalarHrU.h"
#include "reporting/lists/RaporListeleri.h"
#include "shell/generaldata/D_Genel.h"
#include "shell/mainwindow/AnaF.h"
#include "shell/mainwindow/Program.h"
#include "shell/menu/AnaMenu.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/Modal.h"
#include "tests/support/ProgramYilTest.h"
#include "tests/support/TestHome.h"
#include "shell/generaldata/Hassasiyet.h"
#include "tests/reporting/lists/RaporDbTest.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Decodes the literal as UTF-8, so expected texts with Turkish letters, such as "Satış Faturası",
// compare correctly with what the reports return.
QString U(const char* s) { return QString::fromUtf8(s); }

// Row builders for the tests below. Each writes one row with workable defaults, and entries in
// diger replace or extend those columns, so a test names just what makes its row special.
class FaturaRaporlari : public testdb::RaporDbTest {
protected:
    // The default is a sales invoice posted to both the current account and the stock. IPTAL is
    // not written, so it stays null, which the reports must read as not cancelled.
    void fatura(int kod, std::map<QString, QVariant> diger = {}) {
        satirYaz("FATURA", {"BLFTKODU", "BLCRKODU", "TARIHI", "FATURA_NO", "CARIKODU", "ALIS_SATIS", "FATDURUM",
                            "CARIHR_ISLE", "STOKHR_ISLE"},
                 {kod, 1, QDate(2026, 3, 1), QStringLiteral("F%1").arg(kod), "C1", "0", 0, "1", "1"}, diger);
    }
    // A stok of 0 makes a line without a stock card. The amount goes into both KPB columns while
    // the foreign amount stays 0, so a currency line has to pass DVZBRM and DVZ_ARATUTAR itself.
    void satir(int kod, int fatura, int stok, double miktar, double tutar, std::map<QString, QVariant> diger = {}) {
        satirYaz("FATURAHR", {"BLFHKODU", "BLFTKODU", "BLSTKODU", "STOKKODU", "CINSI", "MIKTARI", "KPB_ARATUTAR",
                              "KPB_TOPTUTAR", "DVZ_ARATUTAR"},
                 {kod, fatura, stok, QStringLiteral("S%1").arg(stok), QStringLiteral("Stok %1").arg(stok), miktar, tutar,
                  tutar, 0.0},
                 diger);
    }
    // Prices not passed in diger are left out of the row; the statistics test relies on this for a
    // stock that has no price at all.
    void stok(int kod, std::map<QString, QVariant> diger = {}) {
        satirYaz("STOK", {"BLSTKODU", "STOKKODU", "CINSI"}, {kod, QStringLiteral("S%1").arg(kod), "x"}, diger);
    }
    // Writes a stock movement. The defaults make it a purchase that is not a return; KPB_TUTAR is
    // derived from quantity times price, which keeps the weighted average in step with the unit
    // prices.
    void alis(int kod, int stok, const QDate& t, double miktar, double fiyat, const char* iade = "0",
              const char* tur = "1") {
        satirYaz("STOKHR", {"BLSHKODU", "BLSTKODU", "IS_TURU", "IADE", "TARIHI", "MIKTARI", "KPB_FIYAT", "KPB_TUTAR"},
                 {kod, stok, tur, iade, t, miktar, fiyat, miktar * fiyat}, {});
    }
    // A satir of 0 asks for the cost of the whole invoice, any other value for that one line.
    // istdrm picks the statistic, from 1 to 10.
    double maliyet(int fatura, int satir, int istdrm) {
        return sql(QStringLiteral("SELECT MALIYET FROM FATKARZARAR(?, ?, ?, 2)"), {fatura, satir, istdrm}).toDouble();
    }
    // Like s below, reads the current row, so the caller has to position the data set first.
    static double d(db::DataSet& ds, const char* a) { return ds.fieldByName(QLatin1String(a)).asFloat(); }
    static QString s(db::DataSet& ds, const char* a) { return ds.fieldByName(QLatin1String(a)).asString(); }
};

TEST_F(FaturaRaporlari, TheCostProceduresGiveEachOfTheTenStatistics) {
    stok(1, {{"FIYAT_ALIS", 1.0}, {"FIYAT_ALIS2", 2.0}, {"FIYAT_ALIS3", 3.0}, {"FIYAT_ALIS4", 4.0}, {"FIYAT_SATIS1", 20.0}});
    stok(2);
    alis(1, 1, QDate(2026, 1, 5), 10, 10);    // 10 for 100
    alis(2, 1, QDate(2026, 2, 5), 30, 14);    // 30 for 420: latest, dearest
    alis(3, 1, QDate(2026, 3, 5), 5, 1, "1"); // a purchase return does not count
    alis(4, 1, QDate(2026, 4, 5), 5, 99, "0", "0");  // a sale does not count
    fatura(1);
    satir(1, 1, 1, 2, 100);
    satir(2, 1, 0, 5, 50);  // no stock: no cost
    satir(3, 1, 2, 1, 30);  // a stock never bought
    // Unit costs for ISTDRM 1 to 10. The first four are the card's purchase prices and the last
    // its sales price. Between them come figures from the movements: 12 is the plain average (10 +
    // 14) / 2, 13 the weighted one (100 + 420) / (10 + 30), and 10 the lowest price. Had the
    // return counted, the lowest would be 1; had the sale counted, the dearest would be 99.
    const double beklenen[10] = {1, 2, 3, 4, 14, 12, 13, 10, 14, 20};
    for (int i = 0; i < 10; ++i) {
        EXPECT_DOUBLE_EQ(maliyet(1, 0, i + 1), 2 * beklenen[i]) << "ISTDRM " << i + 1;
        EXPECT_DOUBLE_EQ(maliyet(1, 1, i + 1), 2 * beklenen[i]) << "line, ISTDRM " << i + 1;
        // FATKARZARARCARI takes a line code with no invoice code, and must agree with the line
        // form of FATKARZARAR for each statistic.
        EXPECT_DOUBLE_EQ(sql("SELECT MALIYET FROM FATKARZARARCARI(1, ?, 2)", {i + 1}).toDouble(), 2 * beklenen[i]);
        EXPECT_DOUBLE_EQ(maliyet(1, 3, i + 1), 0) << "no purchase, no price";
    }
    EXPECT_DOUBLE_EQ(maliyet(1, 2, 7), 0);
    EXPECT_DOUBLE_EQ(sql("SELECT MALIYET FROM FATKARZARARCARI(99, 7, 2)").toDouble(), 0) << "no such line";
    EXPECT_DOUBLE_EQ(maliyet(99, 0, 7), 0) << "no such invoice";
}

// Invoices 1 and 2 are the ones the profit reports list by default. Invoices 3 to 6 each miss a
// condition, so a filter that stops working shows up as a wrong row count.
class KarZararRaporu : public FaturaRaporlari {
protected:
    void SetUp() override {
        FaturaRaporlari::SetUp();
        // With quantity 10 on the lines below, 80 gives a cost of 800 and 125 a cost of 1250: one
        // invoice in profit and one in loss. No purchase movements are written, so only the card
        // prices can give a cost.
        stok(1, {{"FIYAT_ALIS", 80.0}});
        stok(2, {{"FIYAT_ALIS", 125.0}});
        fatura(1);
        satir(1, 1, 1, 10, 1000);  // cost 800
        fatura(2);
        satir(2, 2, 2, 10, 1000);  // cost 1250
        satir(3, 2, 0, 1, 0);      // no stock, no amount
        fatura(3, {{"ALIS_SATIS", "1"}});  // purchase side
        satir(4, 3, 1, 1, 10);
        fatura(4, {{"IPTAL", "1"}});        // cancelled
        satir(5, 4, 1, 1, 10);
        fatura(5, {{"STOKHR_ISLE", "0"}});  // not posted to stock
        satir(6, 5, 1, 1, 10);
        // Null posting flags do not count as posted, so this invoice appears only once both
        // posting ticks are off. Its IPTAL is '0' where the other live invoices have null.
        fatura(6, {{"IPTAL", "0"}, {"CARIHR_ISLE", QVariant()}, {"STOKHR_ISLE", QVariant()}});
        satir(7, 6, 1, 1, 10);
    }
};

// Runs the same checks in both modes, since the figures per invoice must not depend on whether the
// lines are shown.
TEST_F(KarZararRaporu, ProfitPerInvoiceInBothModes) {
    for (const char* kip : {"Normal", "Hrk"}) {
        TF_FatKarZararF f;
        // The mode is set before the form is shown, because the visibility of the lines group is
        // checked right after that.
        f.setProperty("KZDurum", QString::fromLatin1(kip));
        goster(f);
        EXPECT_EQ(f.GroupBoxHR->isVisible(), f.HrkModu()) << kip;
        f.RadioGroupHESAP->SetItemIndex(0);  // "Stok Alış Fiyatı - 1 "
        // Only the upper bound is filled. Return in the edit has to run the filter by itself, as
        // nothing triggers Filtrele before the rows are read.
        f.Baslik.EditBLFTKODU2->setText("2");
        QTest::keyClick(f.Baslik.EditBLFTKODU2, Qt::Key_Return);
        ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
        ASSERT_EQ(f.Fatura_Q.recordCount(), 2) << kip;
        f.Fatura_Q.first();
        // Invoice 1 gives 1000 - 800 = 200. The rate is taken on the cost, 200 / 800 = 25 %, not
        // on the amount, which would give 20.
        EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "TUTAR_TOPLAMI"), 1000);
        EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "MALIYET_TUTARI"), 800);
        EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "KAR_ZARAR"), 200);
        EXPECT_EQ(s(f.Fatura_Q, "KAR_ZARAR_TURU"), "Kar");
        EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "KAR_ORANI"), 25);
        EXPECT_EQ(f.Fatura_Q.fieldByName("KAR_ORANI").displayText(), "25,00");
        EXPECT_EQ(s(f.Fatura_Q, "FATDURUM2"), U("Satış Faturası"));
        EXPECT_EQ(f.Hr_Q.active(), f.HrkModu()) << "in Normal mode nothing is read for the lines";
        f.Fatura_Q.next();
        // On a row the loss is shown without its sign, 250, and the kind says "Zarar". The rate
        // keeps the sign: -250 / 1250 = -20 %.
        EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "KAR_ZARAR"), 250);
        EXPECT_EQ(s(f.Fatura_Q, "KAR_ZARAR_TURU"), "Zarar");
        EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "KAR_ORANI"), -20);
        if (f.HrkModu()) {
            // Hr_Q follows the current invoice, so after next() it holds the two lines of invoice
            // 2.
            ASSERT_EQ(f.Hr_Q.recordCount(), 2);
            f.Hr_Q.last();
            EXPECT_DOUBLE_EQ(d(f.Hr_Q, "MALIYET_TUTARI"), 0) << "a line without stock";
            EXPECT_EQ(s(f.Hr_Q, "KAR_ZARAR_TURU"), U("Sıfır"));
            // A cost of 0 cannot be divided by; the rate is then 100, even on this line where the
            // amount is 0 too.
            EXPECT_DOUBLE_EQ(d(f.Hr_Q, "KAR_ORANI"), 100);
        }
        // the totals row of this list alone keeps the sign
        f.Baslik.EditBLFTKODU1->setText("2");
        // The upper bound is still 2, so invoice 2 alone remains and the total is 1000 - 1250 =
        // -250.
        f.Filtrele->trigger();
        EXPECT_DOUBLE_EQ(d(f.Alt_T, "KAR_ZARAR"), -250);
        EXPECT_EQ(s(f.Alt_T, "KAR_ZARAR_TURU"), "Zarar");
        // The record count reaches the status panel through this button, so it is clicked before
        // the panel is read.
        f.ZtWinButtonKayitSayisi->click();
        EXPECT_EQ(f.StatusPanel[1]->text(), "1");
        f.reject();
    }
}

TEST_F(KarZararRaporu, OnlyPostedSalesInvoicesThatAreNotCancelledAndTheStatisticChangesTheCost) {
    TF_FatKarZararF f;
    goster(f);
    f.Filtrele->trigger();
    QStringList kodlar;
    // Collects the codes in list order, so the comparison checks the order of the rows as well as
    // which ones are there.
    for (f.Fatura_Q.first(); !f.Fatura_Q.eof(); f.Fatura_Q.next()) kodlar << s(f.Fatura_Q, "BLFTKODU");
    EXPECT_EQ(kodlar, (QStringList{"1", "2"})) << "both default ticks on";
    // Without the ticks the posting flags no longer matter, which adds invoices 5 and 6. The
    // purchase invoice 3 and the cancelled invoice 4 stay out.
    f.CheckCHISLE->setChecked(false);
    f.CheckSHISLE->setChecked(false);
    f.Filtrele->trigger();
    EXPECT_EQ(f.Fatura_Q.recordCount(), 4) << "IPTAL null and '0' both count as not cancelled";
    // no purchase movements: the weighted average gives cost 0, rate 100
    f.Baslik.EditBLFTKODU2->setText("1");
    f.Filtrele->trigger();
    EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "MALIYET_TUTARI"), 0);
    EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "KAR_ORANI"), 100);
    // The form opened with the weighted average; with the card price the same invoice costs 10 *
    // 80. The filter has to run again before the new cost is read.
    f.RadioGroupHESAP->SetItemIndex(0);
    f.Filtrele->trigger();
    EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "MALIYET_TUTARI"), 800);
    f.reject();
}

// Here a row is an invoice line, so stock criteria narrow the rows themselves and not just the
// choice of invoices.
TEST_F(KarZararRaporu, ProfitPerLineRestrictedByTheStockCriteria) {
    TF_FatKarZararCariF f;
    goster(f);
    f.RadioGroupHESAP->SetItemIndex(0);
    f.Filtrele->trigger();
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    ASSERT_EQ(f.Fatura_Q.recordCount(), 3) << "every line of invoices 1 and 2";
    // The amounts are 1000 + 1000 + 0 and the costs 800 + 1250 + 0. The totals row keeps the sign,
    // hence -50.
    EXPECT_DOUBLE_EQ(d(f.Alt_T, "TUTAR_TOPLAMI"), 2000);
    EXPECT_DOUBLE_EQ(d(f.Alt_T, "MALIYET_TUTARI"), 2050);
    EXPECT_DOUBLE_EQ(d(f.Alt_T, "KAR_ZARAR"), -50);
    f.ZtWinButtonKayitSayisi->click();
    EXPECT_EQ(f.StatusPanel[1]->text(), "3");
    // Typed in small letters on purpose: the criterion must find S2 regardless of case.
    f.Satirlar.EditSTOKKODU->setText("s2");
    f.Filtrele->trigger();
    ASSERT_EQ(f.Fatura_Q.recordCount(), 1) << "the matching line, not the whole invoice";
    EXPECT_EQ(s(f.Fatura_Q, "STOKKODU"), "S2");
    EXPECT_EQ(s(f.Fatura_Q, "KAR_ZARAR_TURU"), "Zarar");
    EXPECT_DOUBLE_EQ(d(f.Fatura_Q, "KAR_ORANI"), -20);
    f.reject();
}

// Invoices 1 and 2 are the only ones the movements report should list; 3 has no lines, 4 is
// cancelled and 5 is on the purchase side.
class HareketliFatura : public FaturaRaporlari {
protected:
    void SetUp() override {
        FaturaRaporlari::SetUp();
        // invoice 1: three lines, two of stock S1; one foreign-money line
        fatura(1, {{"ISK_KUL1", "1"}, {"DVZ_HSISLE_ST", "1"}, {"UNVANI", "Kar'a Ltd"}});
        // The only line with a discount rate: 10 % of 200 leaves 180, or 45 for each of its 4
        // units.
        satir(1, 1, 1, 4, 200, {{"ISK_ORAN_1", 10.0}});
        // Carries both a local amount of 50 and 5 USD, so it adds to the TL total while currencies
        // are off and gets its own row once they are on.
        satir(2, 1, 1, 1, 50, {{"DVZBRM", "USD"}, {"DVZ_ARATUTAR", 5.0}});
        satir(3, 1, 2, 2, 30);
        // invoice 2: one line of S2; invoice 3 without lines; invoice 4 cancelled
        fatura(2);
        satir(4, 2, 2, 3, 60);
        fatura(3);
        fatura(4, {{"IPTAL", "1"}});
        satir(5, 4, 1, 1, 10);
        fatura(5, {{"ALIS_SATIS", "1"}});
        satir(6, 5, 1, 1, 10);
    }
    // Flattens each totals row to "money quantity amount" in data set order, so one comparison
    // checks values, row count and order. It leaves Alt_T past its last row.
    static QStringList hesaplar(TF_FaturalarHrF& f) {
        QStringList r;
        for (f.Alt_T.first(); !f.Alt_T.eof(); f.Alt_T.next())
            r << QStringLiteral("%1 %2 %3").arg(s(f.Alt_T, "HESAP")).arg(d(f.Alt_T, "MIKTAR")).arg(s(f.Alt_T, "TOPLAM_STR"));
        return r;
    }
};

TEST_F(HareketliFatura, HeaderAndLineCriteriaListEachInvoiceOnceAndSumTheMatchingLines) {
    TF_FaturalarHrF f;
    goster(f);
    f.Filtrele->trigger();
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    EXPECT_EQ(f.Fatura_Q.recordCount(), 2) << "no invoice without lines, none cancelled, sales side";
    // All four lines of invoices 1 and 2: quantity 4 + 1 + 2 + 3 = 10, amount 200 + 50 + 30 + 60 =
    // 340.
    EXPECT_EQ(hesaplar(f), (QStringList{"TL 10 340,00"}));
    // a line criterion: invoice 1 once, the totals of its two matching lines only
    f.Satirlar.EditSTOKKODU->setText("s1");
    QTest::keyClick(f.Satirlar.EditSTOKKODU, Qt::Key_Return);
    ASSERT_EQ(f.Fatura_Q.recordCount(), 1);
    EXPECT_EQ(hesaplar(f), (QStringList{"TL 5 250,00"}));
    EXPECT_EQ(f.Hr_Q.recordCount(), 3) << "the lines grid shows every line";
    f.CheckHRKFLT->setChecked(true);
    f.Filtrele->trigger();
    EXPECT_EQ(f.Hr_Q.recordCount(), 2) << "CheckHRKFLT filters the lines too";
    // currencies on: the foreign line apart, the local row first
    ayar("DVZKUL", "1");
    f.Filtrele->trigger();
    EXPECT_EQ(hesaplar(f), (QStringList{"TL 4 200,00", "USD 1 5,00"}));
    // a header criterion with a quote
    f.Satirlar.EditSTOKKODU->clear();
    // The apostrophe must reach the query as text without ending its string literal. The small k
    // also checks that the title matches regardless of case.
    f.Baslik.EditUNVAN->setText("kar'a");
    f.Filtrele->trigger();
    EXPECT_EQ(f.Fatura_Q.recordCount(), 1);
    EXPECT_EQ(hesaplar(f), (QStringList{"TL 6 230,00", "USD 1 5,00"}));
    // the same invoices as the DISTINCT over the join would give
    f.Baslik.EditUNVAN->clear();
    f.Satirlar.EditCINSI->setText("stok");
    f.Filtrele->trigger();
    QStringList exists, distinct;
    for (f.Fatura_Q.first(); !f.Fatura_Q.eof(); f.Fatura_Q.next()) exists << s(f.Fatura_Q, "BLFTKODU");
    TZtAdQuery q(g->Lumora_DB);
    // A reference query written by hand with the same conditions. The join repeats an invoice for
    // each matching line and DISTINCT folds them, so the report must give the same set.
    q.setSql(QStringLiteral("SELECT DISTINCT(F.BLFTKODU) FROM FATURA F, FATURAHR FH WHERE F.BLFTKODU = FH.BLFTKODU "
                            "AND F.BLFTKODU > 0 AND (F.IPTAL IS NULL OR F.IPTAL = '0') AND F.ALIS_SATIS = '0' "
                            "AND UPPERTR(FH.CINSI) LIKE '%STOK%' ORDER BY 1"));
    q.open();
    for (; !q.eof(); q.next()) distinct << s(q, "BLFTKODU");
    // Sorted as text, while the query orders by code; the two orders agree here because the codes
    // have one digit.
    exists.sort();
    EXPECT_EQ(exists, distinct);
    EXPECT_EQ(exists.size(), 2);
    // no matching line: an empty list and no totals rows
    f.Satirlar.EditCINSI->setText("yok");
    f.Filtrele->trigger();
    EXPECT_EQ(f.Fatura_Q.recordCount(), 0);
    EXPECT_TRUE(f.Alt_T.isEmpty());
    f.reject();
}

// Follows one discount from the invoice flag and the line rate to the reduced amount, the unit
// price and the grid columns, then calls the calculation directly for a quantity of 0.
TEST_F(HareketliFatura, TheDiscountStepsOfALine) {
    TF_FaturalarHrF f;
    goster(f);
    f.Baslik.EditBLFTKODU1->setText("1");
    f.Baslik.EditBLFTKODU2->setText("1");
    f.Filtrele->trigger();
    ASSERT_EQ(f.Hr_Q.recordCount(), 3);
    f.Hr_Q.first();
    // ISK_KUL1 switches on the ISK_ORAN_1 step: 200 less 10 % is 180. It is the only step in
    // force, so it is also the final amount, and 180 / 4 gives 45 a unit.
    EXPECT_DOUBLE_EQ(d(f.Hr_Q, "ISK_SNTT_ISK1"), 180);
    EXPECT_DOUBLE_EQ(d(f.Hr_Q, "KPB_IND_TUTAR"), 180);
    EXPECT_DOUBLE_EQ(d(f.Hr_Q, "KPB_IND_FIYAT"), 45);
    EXPECT_TRUE(f.Hr_Q.fieldByName("ISK_SNTT_CR").isNull()) << "a step whose flag is off stays empty";
    // Column visibility follows the flags of the invoice: the rate of the step in use is shown,
    // that of an unused step is hidden.
    const int c = f.ZTRXDBGrid3->ColumnByFieldName("ISK_ORAN_1");
    EXPECT_FALSE(f.ZTRXDBGrid3->isColumnHidden(c));
    EXPECT_TRUE(f.ZTRXDBGrid3->isColumnHidden(f.ZTRXDBGrid3->ColumnByFieldName("ISK_ORAN_2")));
    // an invoice without discount flags: empty fields, hidden columns
    f.Baslik.EditBLFTKODU1->setText("2");
    f.Baslik.EditBLFTKODU2->setText("2");
    f.Filtrele->trigger();
    EXPECT_TRUE(f.Hr_Q.fieldByName("KPB_IND_TUTAR").isNull());
    EXPECT_TRUE(f.ZTRXDBGrid3->isColumnHidden(f.ZTRXDBGrid3->ColumnByFieldName("KPB_IND_FIYAT")));
    // a quantity of 0 with an amount above 0 gives the unit price 0
    const bool bayrak[6] = {false, true, false, false, false, false};
    // A data set in memory with the fields the calculation works on, so the quantity of 0 can be
    // tried without a database row. Rates that are not set stay null.
    TZtMemoryData m;
    for (const char* a : {"KPB_ARATUTAR", "MIKTARI", "ISK_ORAN_1", "ISKONTO_OZEL", "CARI_ISK_ORAN", "ISK_ORAN_2",
                          "ISK_ORAN_3", "STOK_ISK_ORAN", "ISK_SNTT_CR", "ISK_SNTT_ISK1", "ISK_SNTT_ISK2", "ISK_SNTT_ISK3",
                          "ISK_SNTT_ST", "KPB_IND_TUTAR", "KPB_IND_FIYAT"})
        m.addField(QLatin1String(a), db::FieldType::Float);
    m.open();
    // IndirimHesapla writes its results into the current row, so the row is left in append state
    // and dropped with cancel() afterwards.
    m.append();
    m.fieldByName("KPB_ARATUTAR").setValue(200.0);
    m.fieldByName("MIKTARI").setValue(0.0);
    m.fieldByName("ISK_ORAN_1").setValue(10.0);
    TF_FaturalarHrF::IndirimHesapla(m, bayrak);
    EXPECT_DOUBLE_EQ(d(m, "KPB_IND_TUTAR"), 180);
    // The amount is still reduced to 180, but the division by the quantity is skipped.
    EXPECT_DOUBLE_EQ(d(m, "KPB_IND_FIYAT"), 0);
    m.cancel();
    // without the invoice entry form F8 stays off
    EXPECT_FALSE(f.KartAc->isEnabled());
    f.reject();
}

TEST_F(HareketliFatura, HepsiListsTheSalesSideAndTextBoundsCompareAsTexts) {
    TF_FaturalarHrF f;
    goster(f);
    f.RadioFATTUR->SetItemIndex(1);
    // F3 clears the criteria and also runs the list: the two sales invoices are there with no
    // separate filter call.
    QTest::keyClick(&f, Qt::Key_F3);
    EXPECT_EQ(f.RadioFATTUR->ItemIndex(), 0) << "clearing sets it back to Satış";
    EXPECT_EQ(f.Fatura_Q.recordCount(), 2);
    // As texts "A100" < "A1500" < "A200", so the invoice is inside the bounds; compared as
    // numbers, 1500 would fall outside 100 to 200. The lower bound is typed in small letters to
    // check that case is evened out first.
    calistir("UPDATE FATURA SET FATURA_NO = 'A1500' WHERE BLFTKODU = 1");
    f.Baslik.EditFATNO1->setText("a100");
    f.Baslik.EditFATNO2->setText("A200");
    f.Filtrele->trigger();
    ASSERT_EQ(f.Fatura_Q.recordCount(), 1);
    EXPECT_EQ(s(f.Fatura_Q, "FATURA_NO"), "A1500");
    f.reject();
}

// Lines of different invoices or rates may fall into one row, so each amount in this report is a
// sum over its group. Cancelled and purchase lines carry 900 to make a leak into the sums obvious.
TEST_F(FaturaRaporlari, TheReportByStockSumsPerCodeNameAndUnit) {
    fatura(1);
    satir(1, 1, 1, 2, 100, {{"KDV_ORANI", 18.0}, {"BIRIMI", "ADET"}});
    satir(2, 1, 1, 3, 50, {{"KDV_ORANI", 18.0}, {"BIRIMI", "ADET"}});
    satir(3, 1, 1, 1, 10, {{"KDV_ORANI", 0.0}, {"BIRIMI", "KG"}});
    // No VAT rate is written for this line; a null rate must add no tax and must not turn the sums
    // into null.
    satir(6, 1, 2, 1, 5, {{"BIRIMI", "ADET"}});
    fatura(2, {{"IPTAL", "1"}});
    satir(4, 2, 1, 9, 900, {{"BIRIMI", "ADET"}});
    fatura(3, {{"ALIS_SATIS", "1"}});
    satir(5, 3, 2, 9, 900);
    TF_FaturaStokluF f;
    goster(f);
    QTest::keyClick(&f, Qt::Key_F3);
    ASSERT_TRUE(hatalar.isEmpty()) << hatalar.join('\n').toStdString();
    ASSERT_EQ(f.Hr_T.recordCount(), 3) << "the same code with two units: two rows";
    // The code alone would not identify the row, as S1 also exists in KG.
    ASSERT_TRUE(f.Hr_T.locate("BIRIMI;STOKKODU", QVariantList{"ADET", "S1"}));
    EXPECT_DOUBLE_EQ(d(f.Hr_T, "MIKTARI"), 5);
    EXPECT_DOUBLE_EQ(d(f.Hr_T, "KDV_TUTARI"), 27);
    EXPECT_DOUBLE_EQ(d(f.Hr_T, "KDV_DAHILTUTAR"), 177);
    // The three rows give 150 + 10 + 5 = 165 without VAT and 177 + 10 + 5 = 192 with it.
    EXPECT_DOUBLE_EQ(d(f.Alt_T, "TOPLAM"), 165);
    EXPECT_DOUBLE_EQ(d(f.Alt_T, "KDV_DAHILTUTAR"), 192);
    EXPECT_EQ(s(f.Alt_T, "TOPLAM_STR"), "165,00");
    f.ZtWinButtonKayitSayisi->click();
    EXPECT_EQ(f.StatusPanel[1]->text(), "3");
    f.Hr_T.first();
    EXPECT_EQ(s(f.Hr_T, "STOKKODU"), "S1");
    f.CheckSIRA->setChecked(true);
    f.Filtrele->trigger();
    f.Hr_T.first();
    EXPECT_EQ(s(f.Hr_T, "STOKKODU"), "S2") << "reversed";
    // Switches to the purchase side, where the single line of invoice 3 is left.
    f.RadioFAT->SetItemIndex(0);
    f.Filtrele->trigger();
    EXPECT_EQ(f.Hr_T.recordCount(), 1);
    // Starts after the date of every invoice here. With nothing to sum, the totals must be empty
    // too, not a row of zeros.
    f.DateTARIHI1->SetDate(QDate(2027, 1, 1));
    f.Filtrele->trigger();
    EXPECT_TRUE(f.Hr_T.isEmpty());
    EXPECT_TRUE(f.Alt_T.isEmpty());
    f.reject();
}

} // namespace

// ---- the road through the main menu


namespace {

// Sets up a running program with one posted sales invoice, so the reports can be opened as a user
// would, through the main menu.
class RaporYolu : public testdb::ProgramYilTest {
protected:
    void SetUp() override {
        ProgramYilTest::SetUp();
        Calistir({"INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, FIYAT_ALIS) VALUES (1, 'S1', 'x', 80)",
                  "INSERT INTO FATURA (BLFTKODU, BLCRKODU, TARIHI, FATURA_NO, ALIS_SATIS, CARIHR_ISLE, STOKHR_ISLE) "
                  "VALUES (1, 1, '2026-03-01', 'F1', '0', '1', '1')",
                  "INSERT INTO FATURAHR (BLFHKODU, BLFTKODU, BLSTKODU, STOKKODU, MIKTARI, KPB_ARATUTAR, KPB_TOPTUTAR) "
                  "VALUES (1, 1, 1, 'S1', 10, 1000, 1000)"});
        // The reports are registered first and the menu state refreshed after, so that the refresh
        // sees the new entries.
        RaporListeleriniKaydet();
        p->Ana->MenuDurumYenile();
    }
};

TEST_F(RaporYolu, TheReportsOpenFromTheMainMenuAndFilterByKeys) {
    int satir = -1;
    // MenuCalistir opens the form modally and returns only when it closes. The work on the form is
    // therefore queued beforehand and runs while the form is open; reject() at its end lets the
    // menu call return.
    sonra([&] {
        auto* f = testmodal::active<TF_FaturalarHrF>();
        ASSERT_TRUE(f);
        // The form is made the active window before the key is sent, since Qt delivers shortcuts
        // by the active window.
        QApplication::setActiveWindow(f);
        QTest::keyClick(f, Qt::Key_F3);
        satir = f->Fatura_Q.recordCount();
        EXPECT_FALSE(f->Yaz->isEnabled()) << "no layout printer registered: the print road is off";
        f->reject();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("HareketliFaturaRaporu1")));
    // A failed ASSERT inside the lambda leaves only the lambda. The start value -1 then makes this
    // check fail as well, where 0 could pass for an empty list.
    EXPECT_EQ(satir, 1);

    bool hareketli = false;
    double kar = -1;
    sonra([&] {
        auto* f = testmodal::active<TF_FatKarZararF>();
        ASSERT_TRUE(f);
        QApplication::setActiveWindow(f);
        hareketli = f->GroupBoxHR->isVisible();
        f->RadioGroupHESAP->SetItemIndex(0);
        // F2 runs the filter with the criteria as they stand, so the card price chosen just before
        // is used: 1000 - 10 * 80 = 200.
        QTest::keyClick(f, Qt::Key_F2);
        kar = f->Alt_T.fieldByName(QStringLiteral("KAR_ZARAR")).asFloat();
        f->reject();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("FaturaBazndaKarZararRapHrk1")));
    EXPECT_TRUE(hareketli) << "the Hrk item shows the lines";
    EXPECT_DOUBLE_EQ(kar, 200);

    bool acildi = false;
    // Records whether the expected form came up, then closes whatever is active, so a wrong form
    // fails the check below and does not block the run.
    sonra([&] {
        acildi = testmodal::active<TF_FaturaStokluF>() != nullptr;
        testmodal::closeActive();
    });
    ASSERT_TRUE(p->Ana->MenuCalistir(QStringLiteral("StokBazlFaturaRaporu1")));
    EXPECT_TRUE(acildi);
}

} // namespace
