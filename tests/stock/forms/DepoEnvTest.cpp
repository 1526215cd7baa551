// "Depo Envanteri" driven by keys on a small fixture whose sums are worked
// out by hand: per warehouse 13/4/9 and 4/0/4 at a price of 2.5 (22.5, 10),
// the negatives and their colour, the totals split or not, the criteria and
// the price kinds.
#include "tests/stock/forms/StokFormFixture.h"

#include "reporting/frame/ListeFormu.h"
#include "stock/forms/F_DepoEnvU.h"
#include "stock/forms/StokRaporlari.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <map>

using namespace stokfx;

namespace {

// Opens the warehouse inventory report over a small stock fixture, drives it with keys and
// compares what it lists with sums worked out by hand. SetUp writes the cards, the warehouse
// balances and the purchases and commits them. Each form test then passes a lambda to ac(), which
// runs it while the form is modal and closes the form afterwards. Inside it, yaz() types criteria,
// a key starts the filter, and liste() and toplam() turn the form's two data sets into maps that
// are compared whole. The last test asks the price procedure directly, without the form.
struct Miktarlar {
    double giren, cikan, kalan, tutar;
    // Compares the doubles exactly. That holds because the expected amounts, such as 22.5 and
    // 30.5, have exact binary forms; a fixture price like 0.1 could break equality through
    // rounding.
    bool operator==(const Miktarlar&) const = default;
};
// GoogleTest finds this overload through the argument's namespace, so a failed table comparison
// prints "13/4/9 22.5" instead of raw bytes.
void PrintTo(const Miktarlar& m, std::ostream* os) {
    *os << m.giren << "/" << m.cikan << "/" << m.kalan << " " << m.tutar;
}
using Tablo = std::map<std::string, Miktarlar>;

class DepoEnvTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        ayar("DEPOKUL", T("1"));
        StokRaporlariKaydet();
        for (auto [kod, ad] : {std::pair{"01", "Ana"}, {"02", "Bölge"}})
            g->Lumora_DB.execute(QStringLiteral("INSERT INTO DEPO (BLDPKODU, DEPOKODU, DEPOADI) VALUES "
                                                "(GEN_ID(DEPO_GEN, 1), ?, ?)"),
                                 {T(kod), T(ad)});
        // S1's two purchase prices differ from each other and from the prices actually paid below,
        // so a mixed-up price kind shows in the result.
        s1 = kart("S1", "Alfa", {{"FIYAT_ALIS", 2.5}, {"FIYAT_ALIS2", 3.0}, {"GRUP_ADI", T("G1")}});
        s2 = kart("S2", "Beta", {{"FIYAT_ALIS", 1.0}, {"GRUP_ADI", T("G2")}});
        // S1: 10 carried over into Ana, 4 of them transferred to Bölge
        depo(s1, "Ana", 10, 0, 4);
        depo(s1, "Bölge", 0, 4, 0);
        // S2: 2 transferred out of Bölge with nothing there: -2
        depo(s2, "Bölge", 0, 0, 2);
        // S1: 3 bought at 4 into Ana as a warehouse movement; 1 at 6 outside the warehouses
        hr(s1, "1", 3, 4, "2026-01-05", "Ana");
        // Belongs to no warehouse, so Ana's incoming quantity stays 10 + 3 = 13, yet its price of
        // 6 still counts in the purchase statistics.
        hr(s1, "1", 1, 6, "2026-02-01", nullptr);
        g->Lumora_Tr.commitRetaining();
    }
    // Writes one balance row: carried over, transferred in, transferred out. What remains is devir
    // + giren - cikan, plus the warehouse's own movements from hr().
    void depo(double stok, const char* ad, double devir, double giren, double cikan) {
        g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDEPO (BLSDKODU, BLSTKODU, DEPOADI, DEVIR_MIKTAR, "
                                            "MIKTAR_TRGIREN, MIKTAR_TRCIKAN) VALUES (GEN_ID(STOKDEPO_GEN, 1), ?, ?, ?, ?, ?)"),
                             {stok, T(ad), devir, giren, cikan});
    }
    // Copies key and code from the card through INSERT ... SELECT, so the card must exist first;
    // an unknown key inserts nothing. A null depo stores DEPOKUL '0' and a NULL warehouse name.
    // The values must keep the order of the question marks, with the card's key last.
    void hr(double stok, const char* tur, double mik, double fiyat, const char* tarih, const char* depo) {
        g->Lumora_DB.execute(
            QStringLiteral("INSERT INTO STOKHR (BLSHKODU, BLSTKODU, STOKKODU, IS_TURU, TARIHI, MIKTARI, KPB_FIYAT, "
                           "KPB_TUTAR, DEVIR, KPB_GMIK, DEPOKUL, DEPOADI) SELECT GEN_ID(STOKHR_GEN, 1), BLSTKODU, "
                           "STOKKODU, ?, ?, ?, ?, ?, '0', ?, ?, ? FROM STOK WHERE BLSTKODU = ?"),
            {T(tur), T(tarih), mik, fiyat, mik * fiyat, mik, depo ? T("1") : T("0"),
             depo ? QVariant(T(depo)) : QVariant(), stok});
    }
    // The handler is set up before FormuAc because the form is worked and closed during that call.
    // The flag makes a test fail if the form never appeared, as the checks inside fn would then
    // not have run.
    void ac(std::function<void(TF_DepoEnvF&)> fn) {
        bool acildi = false;
        modalda<TF_DepoEnvF>([fn, &acildi](TF_DepoEnvF& r) {
            acildi = true;
            QApplication::setActiveWindow(&r);
            fn(r);
            // Reached also when an ASSERT in fn fails, since that returns from fn only; the modal
            // form is closed either way.
            r.reject();
        });
        anamenu::FormuAc(QStringLiteral("TF_DepoEnvF"));
        EXPECT_TRUE(acildi);
    }
    // The list by "code warehouse", the totals by warehouse name ("" unsplit).
    static Tablo liste(TF_DepoEnvF& r) {
        // The map sorts by key, so the order of the list is not compared. The walk leaves the data
        // set at its end.
        Tablo t;
        db::DataSet& d = r.Depo_Q;
        for (d.first(); !d.eof(); d.next())
            t[(f(d, "STOKKODU").asString() + QLatin1Char(' ') + f(d, "DEPOADI").asString()).toStdString()] = {
                f(d, "MIKTAR_GIREN").asFloat(), f(d, "MIKTAR_CIKAN").asFloat(), f(d, "MIKTAR_KALAN").asFloat(),
                f(d, "KPB_TUTAR").asFloat()};
        return t;
    }
    static Tablo toplam(TF_DepoEnvF& r) {
        Tablo t;
        db::DataSet& d = r.Alt_T;
        for (d.first(); !d.eof(); d.next())
            t[f(d, "DEPO_ADI").asString().toStdString()] = {f(d, "GIREN_MIKTAR").asFloat(), f(d, "CIKAN_MIKTAR").asFloat(),
                                                           f(d, "KALAN_MIKTAR").asFloat(), f(d, "TOPLAM").asFloat()};
        return t;
    }
    static void yaz(QWidget* w, const char* metin) {
        w->setFocus();
        // Setting the focus may hand it to another widget, so the keys go to the one that really
        // holds it, or to w if none does.
        QWidget* h = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(h, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : T(metin)) {
            // Letters such as ö have no plain key click, so each character travels as the text of
            // an unknown key. The first one replaces what Ctrl+A selected.
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(h, &bas);
        }
    }
    double s1 = 0, s2 = 0;
};

TEST_F(DepoEnvTest, PerWarehouseQuantitiesValuesAndTotalsByHand) {
    ac([&](TF_DepoEnvF& r) {
        EXPECT_EQ(r.ZTFormHeader1->Title(), T("Depo Envanteri"));
        EXPECT_FALSE(r.Depo_Q.active()) << "nothing is read before the first filter";
        EXPECT_TRUE(r.CheckALTTOPLAM->isChecked());
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(liste(r), (Tablo{{"S1 Ana", {13, 4, 9, 22.5}}, {"S1 Bölge", {4, 0, 4, 10}}}))
            << "S2's -2 stays out while the negatives are hidden";
        EXPECT_EQ(toplam(r), (Tablo{{"Ana", {13, 4, 9, 22.5}}, {"Bölge", {4, 0, 4, 10}}}));
        QTest::mouseClick(r.ZtWinButtonKayitSayisi, Qt::LeftButton);
        EXPECT_EQ(r.StatusPanel[1]->text(), T("2"));

        // the negatives listed, counted and in the second colour
        r.CheckNEGATIF->setChecked(true);
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(liste(r), (Tablo{{"S1 Ana", {13, 4, 9, 22.5}}, {"S1 Bölge", {4, 0, 4, 10}}, {"S2 Bölge", {0, 2, -2, -2}}}));
        // Bölge now includes S2: out 0 + 2, remaining 4 - 2 = 2, value 10 - 2 = 8.
        EXPECT_EQ(toplam(r), (Tablo{{"Ana", {13, 4, 9, 22.5}}, {"Bölge", {4, 2, 2, 8}}}));
        ASSERT_TRUE(r.ZTRXDBGrid1->OnGetCellParams);
        for (r.Depo_Q.first(); !r.Depo_Q.eof(); r.Depo_Q.next()) {
            TZtCellParams p;
            // Called by hand for the row the data set stands on, so the colour is checked without
            // painting the grid.
            r.ZTRXDBGrid1->OnGetCellParams(*r.ZTRXDBGrid1, nullptr, p, false);
            const bool arti = f(r.Depo_Q, "MIKTAR_KALAN").asFloat() > 0;
            EXPECT_EQ(p.Background, static_cast<ztcolor::TColor>(arti ? 16772567 : 8240895));
        }

        // unsplit: one row without a warehouse name, the column hidden
        r.CheckALTTOPLAM->setFocus();
        QTest::keyClick(r.CheckALTTOPLAM, Qt::Key_Space);
        EXPECT_FALSE(r.CheckALTTOPLAM->isChecked());
        EXPECT_TRUE(r.ZTRXDBGrid2->isColumnHidden(0));
        // The negatives are still on here: 13 + 4 = 17 in, 4 + 2 = 6 out, 11 left, worth 22.5 + 8
        // = 30.5.
        EXPECT_EQ(toplam(r), (Tablo{{"", {17, 6, 11, 30.5}}})) << "the click filters";
        // Alt+T puts the defaults back: totals split, negatives hidden, name column shown.
        QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(r.CheckALTTOPLAM->isChecked());
        EXPECT_FALSE(r.CheckNEGATIF->isChecked());
        EXPECT_FALSE(r.ZTRXDBGrid2->isColumnHidden(0));
    });
}

TEST_F(DepoEnvTest, CriteriaAreBoundAndMatchAsThePartSays) {
    ac([&](TF_DepoEnvF& r) {
        // One criterion with the rows it must leave and the number of total rows. Group g2 leaves
        // none because S2's only row is negative and hidden. A percent sign must match literally,
        // not as a wildcard.
        struct Durum {
            const char* ad;
            std::function<void()> kur;
            std::vector<std::string> satirlar;
            size_t toplamSatir;
        } durumlar[] = {
            {"warehouse in lower case", [&] { yaz(r.ComboDEPO, "bölge"); }, {"S1 Bölge"}, 1},
            {"the other warehouse", [&] { yaz(r.ComboDEPO, "ana"); }, {"S1 Ana"}, 1},
            {"code exactly, any case", [&] { yaz(r.EditSTOKKODU, "s1"); }, {"S1 Ana", "S1 Bölge"}, 2},
            {"code is matched whole", [&] { yaz(r.EditSTOKKODU, "S"); }, {}, 0},
            {"name contains", [&] { yaz(r.EditCINSI, "LF"); }, {"S1 Ana", "S1 Bölge"}, 2},
            {"group", [&] { yaz(r.ComboGRUBU, "g2"); }, {}, 0},
            {"an apostrophe", [&] { yaz(r.EditCINSI, "a'"); }, {}, 0},
            {"a percent in the code", [&] { yaz(r.EditSTOKKODU, "%"); }, {}, 0},
            {"BKY. as warehouse", [&] { yaz(r.ComboDEPO, "BKY."); }, {}, 0},
        };
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(d.ad);
            // Clears the previous case's criterion, so that each case is tested alone.
            QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
            d.kur();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Enter filters
            std::vector<std::string> l;
            for (const auto& [k, v] : liste(r)) l.push_back(k);
            EXPECT_EQ(l, d.satirlar);
            EXPECT_EQ(toplam(r).size(), d.toplamSatir);
        }
        // the group with the negatives: S2's row
        QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
        // Has to come after Alt+T, which unticks this box.
        r.CheckNEGATIF->setChecked(true);
        yaz(r.ComboGRUBU, "g2");
        QTest::keyClick(&r, Qt::Key_F2);
        EXPECT_EQ(liste(r), (Tablo{{"S2 Bölge", {0, 2, -2, -2}}}));
    });
}

TEST_F(DepoEnvTest, PriceKindsValueTheRemainingQuantity) {
    // Ana holds 9 of S1; purchases 3 at 4 (05.01) and 1 at 6 (01.02)
    const struct {
        // Kinds 0 and 1 expect the card's two prices. Kinds 5 to 8 expect figures from the
        // purchases: mean (4 + 6) / 2 = 5, weighted mean (12 + 6) / 4 = 4.5, lowest 4, highest 6.
        int kind;
        double price;
    } durumlar[] = {{0, 2.5}, {1, 3}, {2, 0}, {4, 6}, {5, 5}, {6, 4.5}, {7, 4}, {8, 6}};
    ac([&](TF_DepoEnvF& r) {
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.kind);
            QTest::keyClick(&r, Qt::Key_T, Qt::AltModifier);
            yaz(r.EditSTOKKODU, "S1");
            yaz(r.ComboDEPO, "Ana");
            r.RadioGroupHESAP->SetItemIndex(d.kind);
            QTest::keyClick(&r, Qt::Key_F2);
            // With exactly one row, the fields read below can only be those of S1 in Ana; kind 1,
            // for example, gives 9 * 3 = 27.
            ASSERT_EQ(r.Depo_Q.recordCount(), 1);
            EXPECT_DOUBLE_EQ(f(r.Depo_Q, "KPB_FIYAT").asFloat(), d.price);
            EXPECT_DOUBLE_EQ(f(r.Depo_Q, "KPB_TUTAR").asFloat(), 9 * d.price);
            EXPECT_DOUBLE_EQ(f(r.Alt_T, "TOPLAM").asFloat(), 9 * d.price);
        }
    });
}

// The statistics of the year's purchases with nothing bought: every kind is 0.
TEST_F(DepoEnvTest, PriceStatisticsOfAStockWithoutPurchasesAreZero) {
    // S2 has a transfer but no purchase, while S1's purchases lie in the same table and must not
    // leak into its figures.
    for (int kind = 5; kind <= 9; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT KPBFIYAT FROM STDEPOENVISTS(?, ?, 2)"), {s2, kind}).toDouble(), 0);
    }
}

} // namespace
