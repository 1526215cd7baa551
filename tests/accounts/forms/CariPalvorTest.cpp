// The dealer-balance export: the movement report's day counts above and
// below each dealer's threshold since its start, and the file it writes.
#include "accounts/forms/F_CarHarRapU.h"
#include "accounts/forms/K_PalvorAktarU.h"
#include "core/general/ZtFormClass.h"
#include "shell/mainwindow/ModGlobal.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"

#include <QFile>
#include <QLineEdit>
#include <QLocale>

namespace {

using carifx::CariFormTest;

class CariPalvor : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        a = kart("A1", "Alfa Ltd");
        b = kart("A2", "Beta Ltd");
        c->Cari_Ds.close();
        auto yaz = [&](double k, const char* kod, const char* tur, double t, QDate g) {
            hareket(k, tur, t, {{"CARIKODU", kod}, {"TARIHI", g}, {"KPBDVZ", "1"}});
        };
        yaz(a, "A1", "1", 5000, {2026, 1, 11});
        yaz(a, "A1", "0", 3000, {2026, 1, 21});
        yaz(a, "A1", "1", 2000, {2026, 2, 10});
        yaz(b, "A2", "1", 100, {2026, 1, 15});
        QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        CariHarRapTipi.clear();
        CariFormTest::TearDown();
    }
    // The export made (not shown) with its dealers, as the balances list leaves them.
    std::unique_ptr<TK_PalvorAktarF> disari() {
        auto e = std::make_unique<TK_PalvorAktarF>();
        e->DateBNBSTR->SetDate(QDate(2026, 1, 1));
        e->CalcTBBKY->SetValue(1000);
        e->Quorin_T.open();
        for (auto [kod, bayi, carpan, valor, aktif] :
             {std::tuple{"A1", "B001", "3", 12.5, QDate()}, std::tuple{"A2", "B\t002", "x", 3.0, QDate(2026, 2, 1)}}) {
            e->Quorin_T.append();
            e->Quorin_T.fieldByName(QStringLiteral("CARIKODU")).setValue(QString::fromLatin1(kod));
            e->Quorin_T.fieldByName(QStringLiteral("BAYI_KODU")).setValue(QString::fromLatin1(bayi));
            e->Quorin_T.fieldByName(QStringLiteral("OZEL_KODU2")).setValue(QString::fromLatin1(carpan));
            e->Quorin_T.fieldByName(QStringLiteral("VALOR")).setValue(valor);
            if (aktif.isValid()) e->Quorin_T.fieldByName(QStringLiteral("BBAKTIFLIK_TARIHI")).setValue(aktif);
            e->Quorin_T.post();
        }
        return e;
    }
    double a = 0, b = 0;
};

TEST_F(CariPalvor, DaysAboveTheThresholdAndTheFile) {
    auto e = disari();
    CariHarRapTipi = QStringLiteral("harrap");
    anamenu::FormuAc(QStringLiteral("TF_CarHarRapF"));  // counts, then closes itself
    const int sonraki = int(QDate(2026, 2, 10).daysTo(QDate::currentDate()));
    db::DataSet& q = e->Quorin_T;
    q.first();
    // in debt from the first movement, out of it at the credit, in again at the last debit
    EXPECT_EQ(q.fieldByName(QStringLiteral("BORC_SAYI")).asInteger(), 10 + sonraki);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ALACAK_SAYI")).asInteger(), 20);
    q.next();
    // counted from its activity date, the earlier debit as its carry-over
    EXPECT_EQ(q.fieldByName(QStringLiteral("BORC_SAYI")).asInteger(), int(QDate(2026, 2, 1).daysTo(QDate::currentDate())));
    EXPECT_EQ(q.fieldByName(QStringLiteral("ALACAK_SAYI")).asInteger(), 0);

    const QString yol = dir.filePath(QStringLiteral("bayi.txt"));
    ASSERT_TRUE(e->DosyaYaz(yol));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray beklenen = QStringLiteral("B001\t12,5\t%1\t20\r\nB 002\t3\t%2\t0\r\n")
                                    .arg(10 + sonraki)
                                    .arg(QDate(2026, 2, 1).daysTo(QDate::currentDate()))
                                    .toLatin1();
    EXPECT_EQ(f.readAll(), beklenen);

    // an unwritable path: the message names it, nothing is written
    mesajlar.clear();
    const QString kotu = dir.filePath(QStringLiteral("yok/bayi.txt"));
    EXPECT_FALSE(e->DosyaYaz(kotu));
    EXPECT_TRUE(mesajlar.value(0).contains(kotu));
    EXPECT_FALSE(QFile::exists(kotu));
}

TEST_F(CariPalvor, WithoutTheBalancesListTheRunIsRefused) {
    anamenu::KayitlariTemizle();
    anamenu::FormKaydet(QStringLiteral("TF_CarHarRapF"), ZtFormClassOf<TF_CarHarRapF>());
    auto e = disari();
    mesajlar.clear();
    EXPECT_FALSE(e->ZtWinButton1Click());
    EXPECT_EQ(mesajlar, QStringList{"Cari bakiye listesi bu kurulumda bulunmuyor."});
    EXPECT_EQ(e->Quorin_T.recordCount(), 2);
}

// The run: the balances list feeds the export with the group's cards and
// closes, the movement report counts, the file is written.
TEST_F(CariPalvor, TheBalancesListFeedsTheExportWithTheGroup) {
    calistir(QStringLiteral("UPDATE CARI SET GRUBU = 'G1', OZEL_KODU3 = 'B001', OZEL_KODU2 = '3' WHERE BLCRKODU = ?"), {a});
    TK_PalvorAktarF e;
    e.DateBNBSTR->SetDate(QDate(2026, 1, 1));
    e.CalcTBBKY->SetValue(1000);
    e.EditGRUBU->setText(QStringLiteral("G1"));
    e.FilenameEdit1->setText(dir.filePath(QStringLiteral("bayi.txt")));
    EXPECT_TRUE(e.ZtWinButton1Click());
    EXPECT_FALSE(BakiyeAcik);
    ASSERT_EQ(e.Quorin_T.recordCount(), 1);
    e.Quorin_T.first();
    EXPECT_EQ(e.Quorin_T.fieldByName(QStringLiteral("CARIKODU")).asString(), QStringLiteral("A1"));
    EXPECT_EQ(e.Quorin_T.fieldByName(QStringLiteral("BAYI_KODU")).asString(), QStringLiteral("B001"));
    EXPECT_EQ(e.Quorin_T.fieldByName(QStringLiteral("BORC_SAYI")).asInteger(),
              10 + int(QDate(2026, 2, 10).daysTo(QDate::currentDate())));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("bayi.txt"))));
}

} // namespace
