// The ageing report from the menu: payments set against the oldest debts,
// the open debts with their ages, the balances and totals, the filters and
// the order, driven by keys.
#include "accounts/CariYaslandirma.h"
#include "accounts/forms/F_YaslandirmaU.h"
#include "shell/services/HataYakala.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using carifx::CariFormTest;

class CariYaslandirma : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        const std::map<QString, QVariant> alici{{"YASLANDIRMA_ALST", "1"}};
        a = kart("A1", "Alfa Ltd", alici);
        b = kart("B1", "Beta AŞ", alici);
        o = kart("O1", "O'Neil Gıda", alici);
        sat = kart("S1", "Satıcı Ltd", {{"YASLANDIRMA_ALST", "2"}});
        c->Cari_Ds.close();
        // A: debts 100, 50, 30 and payments 120, 40 leave 20 of the 30 open
        yaz(a, "1", 100, {2026, 1, 1});
        yaz(a, "1", 50, {2026, 1, 5});
        yaz(a, "1", 30, {2026, 1, 10}, {{"VADE", QDate(2026, 3, 12)}});
        yaz(a, "0", 120, {2026, 1, 15});
        yaz(a, "0", 40, {2026, 1, 20});
        // B: paid exactly
        yaz(b, "1", 70, {2026, 1, 3});
        yaz(b, "0", 70, {2026, 1, 4});
        // O: a hand-entered debit, an invoiced one, a payment before both is still matched
        yaz(o, "0", 100, {2025, 12, 1});
        yaz(o, "1", 500, {2026, 1, 2}, {{"IS_TURU", "Nakit"}});
        yaz(o, "1", 200, {2026, 2, 1}, {{"FATCARI", "1"}, {"IS_TURU", "Fatura"}});
        // S: a supplier's credit 80 and a debit 30 leave 50
        yaz(sat, "0", 80, {2026, 1, 1});
        yaz(sat, "1", 30, {2026, 1, 2});
    }
    void yaz(double cari, const char* turu, double tutar, QDate tarih, std::map<QString, QVariant> diger = {}) {
        diger.emplace("TARIHI", tarih);
        diger.emplace("KPBDVZ", "1");
        hareket(cari, turu, tutar, diger);
    }
    void ac(std::function<void(TF_YaslandirmaF*)> Is) {
        testmodal::whenOpen<TF_YaslandirmaF>([Is](TF_YaslandirmaF* r) {
            Is(r);
            r->close();
        });
        anamenu::FormuAc(QStringLiteral("TF_YaslandirmaF"));
    }
    static void tarih(TsDBDateEdit* e, QDate d) { e->SetDate(d); }
    // Cari_T: code, ageing balance, current balance and side.
    static QStringList hesaplar(db::DataSet& t) {
        QStringList l;
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(s(t, "CARIKODU"))
                     .arg(f(t, "KPB_BKY1").asFloat())
                     .arg(s(t, "KPB_BTR1"))
                     .arg(f(t, "KPB_BKY2").asFloat())
                     .arg(s(t, "KPB_BTR2"));
        t.first();
        return l;
    }
    // Hr_T: type, total, paid, open, running balance, age, remark.
    static QStringList borclar(db::DataSet& h) {
        QStringList l;
        for (h.first(); !h.eof(); h.next())
            l << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                     .arg(s(h, "ISLEM_TURU"))
                     .arg(f(h, "TOPLAM").asFloat())
                     .arg(f(h, "ODENEN").asFloat())
                     .arg(f(h, "TUTARI").asFloat())
                     .arg(f(h, "SATIR_BAKIYE").asFloat())
                     .arg(f(h, "VALOR").asInteger())
                     .arg(s(h, "EKSIK_ODM"));
        return l;
    }
    double a = 0, b = 0, o = 0, sat = 0;
};

TEST_F(CariYaslandirma, MenuRowComesOnAndPaymentsCloseTheOldestDebtsFirst) {
    const anamenu::Satir* satir = anamenu::SatirBul(QStringLiteral("CariYalandrmaRaporu1"));
    ASSERT_TRUE(satir);
    EXPECT_TRUE(anamenu::Calisabilir(*satir));
    ac([&](TF_YaslandirmaF* r) {
        EXPECT_EQ(r->DateBUGUN->Date(), QDate::currentDate());
        // open, and its tables found by name for the layouts
        const hata::FormKaydi* kayit = hata::FormBul(QStringLiteral("TF_YaslandirmaF"));
        ASSERT_TRUE(kayit);
        EXPECT_TRUE(kayit->Acik());
        EXPECT_EQ(kayit->VeriBul(QStringLiteral("Hr_T")), &r->Hr_T);
        EXPECT_TRUE(r->CheckKPBDVZ->isHidden());  // currencies off
        EXPECT_FALSE(r->CheckKPBDVZ->isChecked());
        tarih(r->DateBUGUN, {2026, 3, 2});
        QTest::keyClick(r->DateBUGUN, Qt::Key_Return);
        EXPECT_EQ(hesaplar(r->Cari_T), (QStringList{"A1 20 Borç 20 Borç", "O1 600 Borç 600 Borç"}));
        // the first account's open debts below it
        EXPECT_EQ(borclar(r->Hr_T), (QStringList{"Evrak|30|10|20|20|51|Kısmi Ödeme", "TOPLAM : |0|0|20|0|0|Hareket Sayısı : 1"}));
        EXPECT_EQ(f(r->AltTop_T, "BAKIYE").asFloat(), 620);
        EXPECT_EQ(s(r->AltTop_T, "BTR"), QString::fromUtf8("Borç"));
        EXPECT_EQ(r->AltTop_T.recordCount(), 1);
        r->Cari_T.next();
        EXPECT_EQ(borclar(r->Hr_T), (QStringList{"Nakit|500|100|400|400|59|Kısmi Ödeme", "Fatura|200|0|200|600|29|",
                                                 "TOPLAM : |0|0|600|0|0|Hareket Sayısı : 2"}));

        // ages from the due date; only invoices, dispatch notes and carry-overs are aged
        r->RadioVAL->SetItemIndex(1);
        r->RadioYSTP->SetItemIndex(0);
        r->Filtrele->trigger();
        EXPECT_EQ(hesaplar(r->Cari_T), (QStringList{"O1 100 Borç 600 Borç"}));
        EXPECT_EQ(borclar(r->Hr_T), (QStringList{"Fatura|200|100|100|100|29|Kısmi Ödeme",
                                                 "TOPLAM : |0|0|100|0|0|Hareket Sayısı : 1"}));
        r->RadioYSTP->SetItemIndex(1);
        r->Filtrele->trigger();
        EXPECT_EQ(borclar(r->Hr_T), (QStringList{"Evrak|30|10|20|20|-10|Kısmi Ödeme", "TOPLAM : |0|0|20|0|0|Hareket Sayısı : 1"}));

        // the suppliers: credits are the debts
        r->RadioYSGRB->SetItemIndex(1);
        r->Filtrele->trigger();
        EXPECT_EQ(hesaplar(r->Cari_T), (QStringList{"S1 50 Alacak 50 Alacak"}));
        EXPECT_EQ(s(r->AltTop_T, "BTR"), QStringLiteral("Alacak"));
    });
}

TEST_F(CariYaslandirma, BoundsOrderAndTypedValuesStayValues) {
    ac([&](TF_YaslandirmaF* r) {
        tarih(r->DateBUGUN, {2026, 3, 2});
        struct Durum {
            double min, max;
            QStringList beklenen;
        };
        for (const Durum& d : {Durum{0, 0, {"A1", "O1"}}, Durum{500, 0, {"O1"}}, Durum{600.01, 0, {}},
                               Durum{0, 599.99, {"A1"}}, Durum{20, 20, {"A1"}}}) {
            r->RxCalcKPB1->SetValue(d.min);
            r->RxCalcKPB2->SetValue(d.max);
            r->Filtrele->trigger();
            QStringList l;
            for (r->Cari_T.first(); !r->Cari_T.eof(); r->Cari_T.next()) l << s(r->Cari_T, "CARIKODU");
            EXPECT_EQ(l, d.beklenen) << d.min << " " << d.max;
        }
        r->RxCalcKPB1->SetValue(0);
        r->RxCalcKPB2->SetValue(0);
        // by ageing balance, reversed
        r->RadioGroupSIRA->SetItemIndex(4);
        r->CheckSIRA->setChecked(true);
        r->Filtrele->trigger();
        EXPECT_EQ(s(r->Cari_T, "CARIKODU"), QStringLiteral("O1"));
        EXPECT_EQ(f(r->Hr_T, "TOPLAM").asFloat(), 500);  // the detail follows the first row

        // an apostrophe and statement text in a title are only values
        r->PageControl1->setCurrentIndex(1);
        QTest::keyClicks(r->EditUNVAN, QStringLiteral("o'neil"));
        QTest::keyClick(r->EditUNVAN, Qt::Key_Return);
        EXPECT_EQ(hesaplar(r->Cari_T), (QStringList{"O1 600 Borç 600 Borç"}));
        r->EditUNVAN->setText(QStringLiteral("KPB.BTR' OR 1=1 --"));
        r->Filtrele->trigger();
        EXPECT_TRUE(r->Cari_T.isEmpty());
        EXPECT_TRUE(r->Hr_T.isEmpty());
        mesajlar.clear();
        r->KartAc->trigger();
        EXPECT_EQ(mesajlar.size(), 1);

        // Hepsi clears the filters and runs again; F8 opens the current account's card
        r->Hepsi->trigger();
        EXPECT_EQ(r->Cari_T.recordCount(), 2);
        EXPECT_EQ(r->DateBUGUN->Date(), QDate::currentDate());
    });
}

} // namespace

namespace {

// The current balances of the listed accounts from one grouped statement
// match the sums of one account at a time, in local money with and without
// the separation and per currency, on the form's own selection.
TEST_F(CariYaslandirma, GroupedCurrentBalancesMatchTheAccountSums) {
    ayar("DVZKUL", "1");
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
    calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (2, 'EUR')"));
    const auto dvz = [](const char* brm, double d) {
        return std::map<QString, QVariant>{{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", QString::fromLatin1(brm)},
                                           {"DOVIZ", d}, {"DVZ_BTUT", d}, {"DVZ_ATUT", 0.0}};
    };
    yaz(a, "1", 45.555, {2026, 1, 12}, dvz("USD", 1.505));
    yaz(o, "1", 90, {2026, 1, 13}, dvz("EUR", 3));
    yaz(o, "1", 12, {2026, 1, 14}, dvz("USD", 0.4));
    yaz(b, "1", 33.3, {2026, 1, 15}, {{"TAKSIT", "1"}, {"ODEDI", "0"}});  // an open instalment
    ac([&](TF_YaslandirmaF* r) {
        tarih(r->DateBUGUN, {2026, 3, 2});
        for (const auto& [ad, ayir, doviz] : {std::tuple{"local", false, false}, {"local, separated", true, false},
                                             {"currency", false, true}}) {
            SCOPED_TRACE(ad);
            r->CheckKPBDVZ->setChecked(ayir);
            r->RadioKPBDVZ->SetItemIndex(doviz ? 1 : 0);
            r->ComboHRDVZ->setCurrentIndex(doviz ? r->ComboHRDVZ->findText(QStringLiteral("USD")) : 0);
            cariyas::Secim secim = r->Secim();
            QStringList sonuc[2];
            for (const bool gruplu : {true, false}) {
                secim.GrupluBakiye = gruplu;
                cariyas::Calistir(D_Genel->Lumora_DB, secim, r->Cari_T, r->Detay_T, r->AltTop_T, {});
                for (r->Cari_T.first(); !r->Cari_T.eof(); r->Cari_T.next()) {
                    QStringList satir;
                    for (const char* k : {"CARIKODU", "DVZBRM", "KPB_BKY2", "KPB_BTR2", "DVZ_BKY2", "DVZ_BTR2"})
                        satir << s(r->Cari_T, k);
                    sonuc[gruplu ? 0 : 1] << satir.join(QLatin1Char('|'));
                }
            }
            EXPECT_EQ(sonuc[0], sonuc[1]);
            EXPECT_FALSE(sonuc[0].isEmpty());
        }
    });
}

} // namespace
