// The account import from a workbook: cards created and updated by code,
// generated codes, groups, opening balances from numbers and texts, a
// failed row written not at all and named, and the checks before a run.
#include "accounts/forms/K_ExcelCariU.h"
#include "spreadsheet/XLSFile.h"
#include "tests/accounts/forms/CariFormFixture.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

namespace {

using carifx::CariFormTest;

// Imports a small workbook through the form TK_ExcelCariF and checks the cards, groups and opening
// balances it leaves in the database. These rows are the one source for both file kinds: xls()
// writes them with the program's own classes, xlsx() hands them to a Python script. hazirla enters
// the file name and ties sheet columns to card fields, then ZtWinButton1 starts the run, whose
// messages the tests read from mesajlar. Against the card K2 from SetUp the rows stand for a new
// code, a known code in another letter case and no code at all.
const QJsonArray kSatirlar{
    QJsonArray{"Kod", "Unvan", "Ad Soyad", "Grup", "Alt", "Borç"},
    QJsonArray{"K1", "Alfa Ltd", "Ali Veli Can", "Toptan", "Kuzey", "1.250,75"},
    QJsonArray{"k2", "Beta AŞ", QJsonValue(), "Toptan", "Güney", -300},
    QJsonArray{QJsonValue(), "Gama", "Tek", QJsonValue(), QJsonValue(), "abc"},
};

class CariExcel : public CariFormTest {
protected:
    // K2 is stored with a capital while the sheet says "k2", so its row counts as an update only
    // if the search ignores letter case.
    void SetUp() override {
        CariFormTest::SetUp();
        kart("K2", "Eski Ünvan");
        c->Cari_Ds.close();
        // Prefix and number of digits of a generated code: "CR" and 3 make CR001 for the row that
        // has none.
        ayar("CRBASEK", "CR");
        ayar("CRBASSAYI", "3");
    }
    // Text goes in as text and a number as a number, so "1.250,75" reaches the import as a string
    // to be parsed and -300 as a number. A JSON null is neither; its cell is not written and the
    // import meets an empty one.
    QString xls() {
        const QString yol = dir.filePath(QStringLiteral("cari.xls"));
        xls::TXLSFile f;
        xls::TSheet* s = f.workbook().sheets()[0];
        for (int r = 0; r < kSatirlar.size(); ++r)
            for (int k = 0; k < kSatirlar[r].toArray().size(); ++k) {
                const QJsonValue v = kSatirlar[r].toArray()[k];
                if (v.isString()) s->cell(r, k)->setValue(xls::XLSValue::fromString(v.toString()));
                else if (v.isDouble()) s->cell(r, k)->setValue(xls::XLSValue::fromDouble(v.toDouble()));
            }
        f.saveAs(yol);
        return yol;
    }
    // Passes the same rows as JSON on the script's command line. LUMORA_PYTHON3 and
    // LUMORA_OFFICE_MAKER must expand to string literals, as QStringLiteral takes nothing else.
    QString xlsx() {
        const QString yol = dir.filePath(QStringLiteral("cari.xlsx"));
        QProcess p;
        p.start(QStringLiteral(LUMORA_PYTHON3), {QStringLiteral(LUMORA_OFFICE_MAKER), QStringLiteral("xlsx"), yol,
                                                 QString::fromUtf8(QJsonDocument(kSatirlar).toJson())});
        // Waits up to 60 seconds, because the exit code means something only once the process has
        // ended. The script's error output goes into the failure text.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return yol;
    }
    // Closes the form after Is has run, so that FormuAc can return and the test can look at the
    // tables.
    void ac(std::function<void(TK_ExcelCariF*)> Is) {
        testmodal::whenOpen<TK_ExcelCariF>([Is](TK_ExcelCariF* e) {
            Is(e);
            e->close();
        });
        anamenu::FormuAc(QStringLiteral("TK_ExcelCariF"));
    }
    // kolon counts sheet columns from 1 and the combo its items from 0: column 2, the title, is
    // index 1. The box is ticked as well, since the column of an unticked field is not asked for.
    static void esle(TK_ExcelCariF* e, const char* kok, int kolon) {
        e->Alan(kok).Check->setChecked(true);
        e->Alan(kok).Combo->setCurrentIndex(kolon - 1);
    }
    // Maps the six columns of kSatirlar in their order. The code has a combo of its own, where
    // index 0 is column 1; the other five go through esle.
    static void hazirla(TK_ExcelCariF* e, const QString& dosya) {
        e->FilenameEdit1->setText(dosya);
        e->ComboCRKODU->setCurrentIndex(0);
        esle(e, "UNVAN", 2);
        esle(e, "ADSOYAD", 3);
        esle(e, "GRUP", 4);
        esle(e, "ALTGRUP", 5);
        esle(e, "DEVBRC", 6);
    }
};

TEST_F(CariExcel, CardsGroupsAndBalancesFromXlsAndXlsx) {
    // The second turn imports over the cards the first one left. At first only K2 is known, so 1
    // card is updated and 2 are added; then K1 and k2 are known, which gives 2 and 1. Both turns
    // end at 3 cards.
    for (int tur = 0; tur < 2; ++tur) {
        const QString dosya = tur == 0 ? xls() : xlsx();
        mesajlar.clear();
        ac([&](TK_ExcelCariF* e) {
            hazirla(e, dosya);
            e->ZtWinButton1->click();
            EXPECT_TRUE(e->isEnabled());
        });
        // value() returns an empty string when there is no message, where direct access at index
        // -1 would be out of range.
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1),
                  QString::fromUtf8("Excel den bilgi alma işlemi tamamlandı;\r\nCaride mevcut olup bilgileri güncellenen cari "
                                    "sayısı : %1\r\nCaride mevcut olmayıp yeni eklenen cari sayısı : %2")
                      .arg(tur == 0 ? 1 : 2)
                      .arg(tur == 0 ? 2 : 1))
            << tur;
        EXPECT_EQ(sayi("CARI"), 3) << tur;
        calistir("DELETE FROM CARIHR");
        // The row without a code has nothing to be found by, so the next turn adds its card again;
        // one left from this turn would be counted on top.
        calistir("DELETE FROM CARI WHERE CARIKODU STARTING WITH 'CR'");
    }
}

TEST_F(CariExcel, WhatARunWrites) {
    const QString dosya = xls();
    ac([&](TK_ExcelCariF* e) {
        hazirla(e, dosya);
        e->ZtWinButton1->click();
    });
    // The name is split at its last space: "Can" is the surname and "Ali Veli" stays together.
    EXPECT_EQ(sql("SELECT ADI || '|' || SOYADI FROM CARI WHERE CARIKODU='K1'").toString(), QStringLiteral("Ali Veli|Can"));
    // found in another letter case, it takes the cell's text
    EXPECT_EQ(sql("SELECT UNVANI FROM CARI WHERE CARIKODU='k2'").toString(), QString::fromUtf8("Beta AŞ"));
    EXPECT_EQ(sayi("CARI", "CARIKODU='CR001' AND UNVANI='Gama'"), 1);
    // Two rows name "Toptan", yet the group is added once. Its subgroups Kuzey and Güney make the
    // two rows in CARIGRUP2.
    EXPECT_EQ(sayi("CARIGRUP", "GRUP_ADI='Toptan'"), 1);
    EXPECT_EQ(sayi("CARIGRUP2", "GRUP_ADI2='Toptan'"), 2);
    // In the text "1.250,75" the dot parts the thousands and the comma the decimals; it is posted
    // as a debit carry-over. The -300 of k2 is posted as 300, without its sign.
    EXPECT_EQ(sql("SELECT TUTAR FROM CARIHR WHERE CARIKODU='K1' AND IS_TURU='Devir' AND TUTAR_TURU='1'").toDouble(), 1250.75);
    EXPECT_EQ(sql("SELECT TUTAR FROM CARIHR WHERE CARIKODU='k2' AND IS_TURU='Devir'").toDouble(), 300.0);
    EXPECT_EQ(sayi("CARIHR", "CARIKODU='CR001'"), 0);  // letters only post nothing
}

TEST_F(CariExcel, AFailedRowIsWrittenNotAtAllAndNamed) {
    calistir("CREATE EXCEPTION E_DENEME 'devir reddedildi'");
    // Refuses one amount, which only K1's row carries, so this row fails when its balance is
    // inserted and the others never meet the exception.
    calistir("CREATE TRIGGER T_DENEME FOR CARIHR BEFORE INSERT AS BEGIN IF (NEW.TUTAR = 1250.75) THEN EXCEPTION E_DENEME; END");
    const QString dosya = xls();
    mesajlar.clear();
    ac([&](TK_ExcelCariF* e) {
        hazirla(e, dosya);
        e->ZtWinButton1->click();
    });
    EXPECT_EQ(sayi("CARI", "CARIKODU='K1'"), 0);  // the card went with its balance
    // Kuzey occurs in K1's row alone, so its absence shows that the subgroup was taken back too.
    // Toptan would prove nothing, as k2's row adds it as well.
    EXPECT_EQ(sayi("CARIGRUP2", "GRUP_ADI='Kuzey'"), 0);
    EXPECT_EQ(sayi("CARI", "CARIKODU='k2'"), 1);  // the next rows were written
    EXPECT_EQ(sayi("CARIHR", "TUTAR=300"), 1);
    bool adli = false;
    // The message for a failed row starts with its sheet row and a tab. The headings are row 1, so
    // K1 is row 2. Other messages may stand around it, so the whole list is searched.
    for (const QString& m : mesajlar) adli |= m.startsWith(QStringLiteral("2\t")) && m.contains(QStringLiteral("devir reddedildi"));
    EXPECT_TRUE(adli) << mesajlar.join('|').toStdString();
}

TEST_F(CariExcel, ChecksBeforeTheRunAndAnUnreadableFile) {
    // The file exists but holds plain text: it passes the check for a missing file and fails only
    // when it is read.
    const QString bozuk = dir.filePath(QStringLiteral("bozuk.xls"));
    {
        // The inner block ends the life of f, which closes the file and writes out the text before
        // the form reads it.
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bu bir calisma kitabi degil");
    }
    ac([&](TK_ExcelCariF* e) {
        // From a missing file name to a ticked field without a column. The last two cases use the
        // unreadable file and still expect a message about a column, so the mapping is checked
        // before the file is read.
        const struct {
            QString dosya;
            bool kod;
            bool unvan;
            QString mesaj;
        } cases[] = {
            {{}, true, false, QString::fromUtf8("Excel dosyasını belirtiniz...")},
            {dir.filePath("yok.xls"), true, false, dir.filePath("yok.xls") + QString::fromUtf8("\r\nisimli dosya bulunamadı...")},
            {bozuk, false, false, QString::fromUtf8("Cari Kodu değerini belirtiniz...")},
            {bozuk, true, true, QString::fromUtf8("\"Unvanı\" değerini belirtiniz...")},
        };
        for (const auto& k : cases) {
            e->FilenameEdit1->setText(k.dosya);
            e->ComboCRKODU->setCurrentIndex(k.kod ? 0 : -1);
            e->Alan("UNVAN").Check->setChecked(k.unvan);
            e->Alan("UNVAN").Combo->setCurrentIndex(-1);
            mesajlar.clear();
            // Called as a function and not clicked, because the returned false tells that the run
            // did not go through.
            EXPECT_FALSE(e->ZtWinButton1Click());
            EXPECT_EQ(mesajlar, QStringList{k.mesaj});
        }
        // With the title unticked and the code column still at index 0 from the last case, the
        // checks pass and the run gets as far as reading the file. Its message must name the path.
        e->Alan("UNVAN").Check->setChecked(false);
        mesajlar.clear();
        EXPECT_FALSE(e->ZtWinButton1Click());
        EXPECT_TRUE(mesajlar.value(mesajlar.size() - 1).contains(bozuk)) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(e->isEnabled());
    });
    EXPECT_EQ(sayi("CARI"), 1);
}

// BakiyeDegeri is static, so a plain TEST without form or database is enough. It returns the
// amount without its sign: "-300" gives 300 and -12.5 gives 12.5. A unit after the number is
// ignored, while a text with two commas or with letters alone gives 0.
TEST(CariExcelSayi, BalanceCells) {
    const struct {
        QVariant hucre;
        double deger;
    } cases[] = {{QStringLiteral("1.250,75"), 1250.75}, {QStringLiteral("-300"), 300}, {QStringLiteral("abc"), 0},
                 {QStringLiteral("12,5 TL"), 12.5},    {QStringLiteral("1,2,3"), 0},  {QVariant(-12.5), 12.5},
                 {QVariant(1250.75), 1250.75}};
    for (const auto& k : cases) EXPECT_EQ(TK_ExcelCariF::BakiyeDegeri(k.hucre), k.deger) << k.hucre.toString().toStdString();
}

} // namespace
