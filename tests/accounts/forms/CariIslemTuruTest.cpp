// The totals by transaction type from the menu: local and currency sums per
// type and side, the general totals per account kind, the filters.
#include "accounts/forms/K_ITEU.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/ZtDBControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using carifx::CariFormTest;

// Stores eight movements on two accounts, which the single test below runs through the report with
// different filters. The amounts are small and distinct, so each expected total can be traced to
// its rows.
class CariIslemTuru : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        // The formats are shared globals and make the texts such as "20,00" checked below;
        // TearDown empties them again.
        KpbDisplayFormat = DvzDisplayFormat = QStringLiteral(",0.00;-,0.00");
        ayar("DVZKUL", "1");
        ayar("CRTOPKD", "1");
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
        calistir(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (2, 'EUR')"));
        const double a = kart("A1", "Alfa"), b = kart("B1", "Beta");
        c->Cari_Ds.close();
        const auto yaz = [&](double k, const char* kod, const char* t, double tutar, const char* tur,
                             std::map<QString, QVariant> d = {}) {
            // emplace does not replace an existing key, so a value given in d would win over these
            // defaults.
            d.emplace("IS_TURU", QString::fromUtf8(tur));
            d.emplace("CARIKODU", QString::fromLatin1(kod));
            hareket(k, t, tutar, d);
        };
        yaz(a, "A1", "1", 100, "Fatura");
        // The extra 0.004 tests the rounding: 100 + 50.004 is reported as 150.
        yaz(a, "A1", "1", 50.004, "Fatura");
        yaz(a, "A1", "0", 30, "Nakit", {{"TARIHI", QDate(2026, 2, 1)}});
        // Held on the currency balance: it counts as 10 USD when currencies are separated and as
        // 300 local when they are not.
        yaz(a, "A1", "1", 300, "Fatura", {{"DVZKUL", "1"}, {"DVZ_HSISLE", "1"}, {"DVZBRM", "USD"}, {"DOVIZ", 10.0}});
        yaz(b, "B1", "1", 20, "Evrak");
        yaz(b, "B1", "0", 40, "Çek");
        yaz(b, "B1", "1", 999, "Taksit", {{"TAKSIT", "1"}, {"ODEDI", "0"}});  // unpaid: never counts
        // Unlike the row above, this instalment is paid, so its 10 counts.
        yaz(b, "B1", "1", 10, "Taksit", {{"TAKSIT", "1"}, {"ODEDI", "1"}});
    }
    void TearDown() override {
        IslemTuruRaporu = false;
        KpbDisplayFormat.clear();
        DvzDisplayFormat.clear();
        CariFormTest::TearDown();
    }
    // Turns each row into "account type debit credit balance side", leaving the type out where it
    // is empty, as in the general totals. It leaves the cursor at the end.
    static QStringList satirlar(db::DataSet& t) {
        QStringList l;
        for (t.first(); !t.eof(); t.next())
            l << QStringLiteral("%1 %2%3 %4 %5 %6")
                     .arg(s(t, "HESAP"), s(t, "IS_TURU").isEmpty() ? QString() : s(t, "IS_TURU") + QLatin1Char(' '))
                     .arg(f(t, "TPL_BRC").asFloat())
                     .arg(f(t, "TPL_ALC").asFloat())
                     .arg(f(t, "TPL_BKY").asFloat())
                     .arg(s(t, "TPL_BTR"));
        return l;
    }
};

TEST_F(CariIslemTuru, TypesSidesCurrenciesAndTheGeneralTotals) {
    const anamenu::Satir* satir = anamenu::SatirBul(QStringLiteral("lemTrRaporu3"));
    ASSERT_TRUE(satir);
    EXPECT_TRUE(anamenu::Calisabilir(*satir));
    // Registered before FormuAc, which returns only when the report closes.
    testmodal::whenOpen<TK_ITEF>([&](TK_ITEF* r) {
        // without the menu's flag the run does nothing
        r->Filtrele->trigger();
        EXPECT_FALSE(r->RxMemoryData1.active());
        IslemTuruRaporu = true;
        EXPECT_TRUE(r->CheckKPBDVZ->isChecked());
        QTest::keyClick(r->EditCARIKODU, Qt::Key_Return);
        EXPECT_EQ(satirlar(r->RxMemoryData1),
                  (QStringList{"TL Evrak 20 0 20 Borç", "TL Fatura 150 0 150 Borç", "TL Taksit 10 0 10 Borç",
                               "TL Çek 0 40 40 Alacak", "TL Nakit 0 30 30 Alacak", "USD Fatura 10 0 10 Borç"}));
        // Local debit is 100 + 50.004 + 20 + 10, rounded to 180, and credit 30 + 40 = 70, so the
        // balance is 110 debit. EUR has no movements but keeps its zero row.
        EXPECT_EQ(satirlar(r->RxMemoryData2),
                  (QStringList{"TL 180 70 110 Borç", "USD 10 0 10 Borç", "EUR 0 0 0 Sıfır"}));
        // The helper left the cursor past the last row, so it goes back before a field is read.
        r->RxMemoryData1.first();
        EXPECT_EQ(s(r->RxMemoryData1, "TPL_BRC_STR"), QStringLiteral("20,00"));

        // unseparated, the currency movement's local amount counts too
        r->CheckKPBDVZ->setChecked(false);
        r->Filtrele->trigger();
        // 180 + 300 = 480 debit, less 70 credit, leaves 410.
        EXPECT_EQ(satirlar(r->RxMemoryData2).value(0), QString::fromUtf8("TL 480 70 410 Borç"));

        struct Durum {
            int tutar;
            const char* tur;
            const char* kod;
            QDate ilk;
            QStringList beklenen;
        };
        r->CheckKPBDVZ->setChecked(true);
        // In order: debit side only, account code in small letters, one type, a start date that
        // leaves only the February row, and a code with a quote, which must give an empty list and
        // not break the query.
        for (const Durum& d :
             {Durum{1, " ", "", {}, {"TL Evrak 20 0 20 Borç", "TL Fatura 150 0 150 Borç", "TL Taksit 10 0 10 Borç", "USD Fatura 10 0 10 Borç"}},
              Durum{0, " ", "a1", {}, {"TL Fatura 150 0 150 Borç", "TL Nakit 0 30 30 Alacak", "USD Fatura 10 0 10 Borç"}},
              Durum{0, "Fatura", "", {}, {"TL Fatura 150 0 150 Borç", "USD Fatura 10 0 10 Borç"}},
              Durum{0, " ", "", {2026, 1, 15}, {"TL Nakit 0 30 30 Alacak"}},
              Durum{0, " ", "x'y", {}, {}}}) {
            r->ComboTUTAR_TURU->setCurrentIndex(d.tutar);
            r->ComboIS_TURU->setCurrentIndex(r->ComboIS_TURU->findText(QString::fromUtf8(d.tur)));
            r->EditCARIKODU->setText(QString::fromLatin1(d.kod));
            r->DateEdit1->SetDate(d.ilk);
            r->Filtrele->trigger();
            EXPECT_EQ(satirlar(r->RxMemoryData1), d.beklenen) << d.tutar << d.tur << d.kod;
        }
        // The last filter matched nothing, yet each currency still has its zero row.
        EXPECT_EQ(satirlar(r->RxMemoryData2), (QStringList{"TL 0 0 0 Sıfır", "USD 0 0 0 Sıfır", "EUR 0 0 0 Sıfır"}));
        r->close();
    });
    anamenu::FormuAc(QStringLiteral("TK_ITEF"));
}

} // namespace
