// The stock import from a workbook, opened from the main menu: cards
// created and updated by code, generated codes, groups, prices from number
// and text cells, currency price rows, opening carry-overs (a negative
// quantity kept), a failed row written not at all and named, the checks
// before a run and the form's dependent boxes.
#include "tests/stock/forms/StokFormFixture.h"

#include "spreadsheet/XLSFile.h"
#include "stock/forms/K_ExcelStokU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

using stokfx::StokFormTest;
using stokfx::T;

// Code, name, group, sub-group, purchase price, carry-over quantity and amount, currency, its sales price.
const QJsonArray kSatirlar{
    QJsonArray{"Kod", "Ad", "Grup", "Alt", "Alış", "Dv.Mik", "Dv.Tut", "Döviz", "D.Satış"},
    QJsonArray{"S1", "Vida", "Hırdavat", "Küçük", "1.250,50", 100, "250", "USD", 3.5},
    QJsonArray{"s2", "Somun", "Hırdavat", "Büyük", "12.50", "-5", 50, "EUR", "4,25"},
    QJsonArray{QJsonValue(), "Pul", QJsonValue(), QJsonValue(), 12.5, 0, QJsonValue(), QJsonValue(), QJsonValue()},
};

// Fixture for the import. A test writes its table with xls() or ofis(), opens the form through
// ac(), fills it with hazirla() and esle(), clicks the run button, then checks the tables and the
// messages gathered in mesajlar. One card, S2, exists before each test, so of the three data rows
// in kSatirlar one updates a card and two create one.
class ExcelStok : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        // These two settings shape a generated code: the prefix ST and three digits give ST001,
        // which the tests expect for the row without a code.
        ayar("STBASEK", T("ST"));
        ayar("STBASSAYI", T("3"));
        // Stored in upper case while the sheet says "s2", so the import has to match codes without
        // regard to letter case. The old name lets a test see whether the card was overwritten.
        s2 = kart("S2", "Eski Ad");
        s->Stok_Ds.close();
    }
    void TearDown() override {
        // The global form pointer is cleared before the base teardown, so it does not carry over
        // into the next test.
        K_ExcelStokF = nullptr;
        StokFormTest::TearDown();
    }
    // Has to run before the form is opened: with no currency defined, the form's currency boxes
    // are disabled.
    void dovizKullan() {
        ayar("DVZKUL", T("1"));
        calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')");
        calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (2, 'EUR')");
        // S2 already has a EUR row priced at 1. The import should turn this row into 4.25 and not
        // add a second one. The key is a double, so it is formatted with 'f' and no decimals to
        // reach the SQL as a plain whole number.
        calistir(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_SATIS1) VALUES (900, %1, 'EUR', 1)")
                     .arg(s2, 0, 'f', 0));
    }
    // Writes the table to stok.xls in the test's directory and returns the path. The path is the
    // same for each call, so a second call in one test replaces the earlier workbook.
    QString xls(const QJsonArray& Satirlar = kSatirlar) {
        const QString yol = dir.filePath(QStringLiteral("stok.xls"));
        xls::TXLSFile f;
        xls::TSheet* sh = f.workbook().sheets()[0];
        for (int r = 0; r < Satirlar.size(); ++r)
            for (int k = 0; k < Satirlar[r].toArray().size(); ++k) {
                // A JSON null is neither string nor double, so its cell is not written. That is
                // how the "Pul" row gets its empty code.
                const QJsonValue v = Satirlar[r].toArray()[k];
                // Text stays text, even when it looks like a number: "12.50" reaches the import as
                // a string to parse, while 12.5 arrives as a number cell.
                if (v.isString()) sh->cell(r, k)->setValue(xls::XLSValue::fromString(v.toString()));
                else if (v.isDouble()) sh->cell(r, k)->setValue(xls::XLSValue::fromDouble(v.toDouble()));
            }
        f.saveAs(yol);
        return yol;
    }
    // Has a Python script build the same table as an xlsx or ods file. The rows are passed as one
    // JSON argument, and the file ending is also the format asked for.
    QString ofis(const char* Tur) {
        const QString yol = dir.filePath(QStringLiteral("stok.") + QString::fromLatin1(Tur));
        QProcess p;
        p.start(QStringLiteral(LUMORA_PYTHON3), {QStringLiteral(LUMORA_OFFICE_MAKER), QString::fromLatin1(Tur), yol,
                                                 QString::fromUtf8(QJsonDocument(kSatirlar).toJson())});
        // Waits up to 60 seconds. A failed script shows its own error output in the test result.
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return yol;
    }
    // Opens the form from the menu and runs Is on it. The callback is registered first, because it
    // is what drives the form once it appears and closes it afterwards; checks placed after ac()
    // see the finished run.
    void ac(std::function<void(TK_ExcelStokF*)> Is) {
        testmodal::whenOpen<TK_ExcelStokF>([Is](TK_ExcelStokF* e) {
            Is(e);
            e->close();
        });
        anamenu::FormuAc(QStringLiteral("TK_ExcelStokF"));
    }
    // A field ticked and its column chosen as a user does: a click on the box, the letter typed into the combo.
    static void esle(TK_ExcelStokF* e, const char* kok, const char* harf) {
        TK_ExcelStokF::Eslesme& a = e->Alan(kok);
        // A box already ticked is left alone, as another click would untick it. The click is aimed
        // near the left edge because QTest otherwise clicks the centre, which on a wide check box
        // can lie outside the part that reacts.
        if (!a.Check->isChecked()) QTest::mouseClick(a.Check, Qt::LeftButton, {}, QPoint(4, a.Check->height() / 2));
        a.Combo->setFocus();
        QTest::keyClicks(a.Combo, QString::fromLatin1(harf));
    }
    // Maps the columns in the order of kSatirlar. With devir false the two carry-over columns stay
    // unticked, so the run writes no opening movements.
    static void hazirla(TK_ExcelStokF* e, const QString& dosya, bool devir = true) {
        e->FilenameEdit1->setFocus();
        QTest::keyClicks(e->FilenameEdit1, dosya);
        QTest::keyClicks(e->ComboSTKODU, QStringLiteral("A"));
        esle(e, "CINSI", "B");
        esle(e, "GRUP", "C");
        // Comes after the group: the sub-group box is disabled until the group box is ticked.
        esle(e, "ALTGRUP", "D");
        esle(e, "AF1", "E");
        if (devir) {
            // The quantity comes first, since it enables the amount box. Ticking it also shows a
            // warning, so tests look at the last message and not the first.
            esle(e, "DVMIK", "F");
            esle(e, "DVTUT", "G");
        }
    }
    double s2 = 0;
};

TEST_F(ExcelStok, CardsGroupsPricesAndCarryOversFromXls) {
    const QString dosya = xls();
    mesajlar.clear();
    ac([&](TK_ExcelStokF* e) {
        hazirla(e, dosya);
        QTest::mouseClick(e->ZtWinButton1, Qt::LeftButton);
        // The form accepts input again once the run is over.
        EXPECT_TRUE(e->isEnabled());
    });
    EXPECT_EQ(mesajlar.value(mesajlar.size() - 1),
              T("Excel den bilgi alma işlemi tamamlandı;\r\nStokta mevcut olup bilgileri güncellenen stok sayısı : 1\r\n"
                "Stokta mevcut olmayıp yeni eklenen stok sayısı : 2"));
    // S2 updated in place, plus S1 and the card with the generated code.
    EXPECT_EQ(sayi("STOK"), 3);
    // found in another letter case, the card takes the cell's code
    EXPECT_EQ(sql("SELECT CINSI FROM STOK WHERE STOKKODU = 's2'").toString(), T("Somun"));
    EXPECT_EQ(sql("SELECT STOKKODU FROM STOK WHERE CINSI = 'Pul'").toString(), T("ST001"));
    // In text cells the dot separates thousands and the comma decimals: "1.250,50" is 1250.5, and
    // "12.50" loses its dot and becomes 1250. The number cell 12.5 is taken as it is.
    const struct {
        const char* kod;
        double fiyat;
    } fiyatlar[] = {{"S1", 1250.5}, {"s2", 1250}, {"ST001", 12.5}};
    for (const auto& k : fiyatlar)
        EXPECT_DOUBLE_EQ(sql("SELECT FIYAT_ALIS FROM STOK WHERE STOKKODU = ?", {T(k.kod)}).toDouble(), k.fiyat) << k.kod;
    // Two rows name the same group, which is created once, with the two sub-groups below it. In
    // STOKGRUP2 the sub-group's own name is in GRUP_ADI and its group's name in GRUP_ADI2.
    EXPECT_EQ(sayi("STOKGRUP", T("GRUP_ADI = 'Hırdavat'")), 1);
    EXPECT_EQ(sayi("STOKGRUP2", T("GRUP_ADI2 = 'Hırdavat'")), 2);
    // The join shows that the sub-group is tied to its group by key, not just by the copied name.
    EXPECT_EQ(sql("SELECT COUNT(*) FROM STOKGRUP2 G2 JOIN STOKGRUP G ON G.BLSGKODU = G2.BLSGKODU "
                  "WHERE G2.GRUP_ADI = 'Küçük'")
                  .toInt(),
              1);
    // carry-overs: 100 at 2.5; -5 kept as an in-movement of -5 at 10; none for 0
    const struct {
        // The sheet gives quantity and amount; the unit price is worked out from them. S1: 250 /
        // 100 = 2.5. s2: 50 / 5 = 10, and the stored amount takes the sign of the quantity, -5 *
        // 10 = -50.
        const char* kod;
        double miktar, fiyat, tutar;
    } devirler[] = {{"S1", 100, 2.5, 250}, {"s2", -5, 10, -50}};
    for (const auto& k : devirler) {
        const QString w = QStringLiteral("STOKKODU = '%1' AND DEVIR = '1' AND IS_TURU = '1'").arg(T(k.kod));
        EXPECT_EQ(sayi("STOKHR", w), 1) << k.kod;
        EXPECT_DOUBLE_EQ(sql("SELECT MIKTARI FROM STOKHR WHERE " + w).toDouble(), k.miktar) << k.kod;
        EXPECT_DOUBLE_EQ(sql("SELECT KPB_FIYAT FROM STOKHR WHERE " + w).toDouble(), k.fiyat) << k.kod;
        EXPECT_DOUBLE_EQ(sql("SELECT KPB_TUTAR FROM STOKHR WHERE " + w).toDouble(), k.tutar) << k.kod;
        EXPECT_DOUBLE_EQ(sql("SELECT KPB_GMIK FROM STOKHR WHERE " + w).toDouble(), k.miktar) << k.kod;
        EXPECT_EQ(sql("SELECT KAYDEDEN FROM STOKHR WHERE " + w).toString(), T("Yetkili")) << k.kod;
    }
    EXPECT_EQ(sayi("STOKHR", "STOKKODU = 'ST001'"), 0);
    // the same file again adds a second carry-over and no second group
    ac([&](TK_ExcelStokF* e) {
        hazirla(e, dosya);
        QTest::mouseClick(e->ZtWinButton1, Qt::LeftButton);
    });
    EXPECT_EQ(sayi("STOKHR", "STOKKODU = 'S1' AND DEVIR = '1'"), 2);
    EXPECT_EQ(sayi("STOKGRUP"), 1);
    // S1 and s2 are found and updated this time, but the row without a code cannot be matched and
    // becomes a new card again: 3 + 1.
    EXPECT_EQ(sayi("STOK"), 4) << "the empty code draws the next number";
}

TEST_F(ExcelStok, XlsxAndOdsReadAlike) {
    for (const char* tur : {"xlsx", "ods"}) {
        const QString dosya = ofis(tur);
        ac([&](TK_ExcelStokF* e) {
            hazirla(e, dosya, false);
            QTest::mouseClick(e->ZtWinButton1, Qt::LeftButton);
        });
        EXPECT_DOUBLE_EQ(sql("SELECT FIYAT_ALIS FROM STOK WHERE STOKKODU = 'S1'").toDouble(), 1250.5) << tur;
        EXPECT_DOUBLE_EQ(sql("SELECT FIYAT_ALIS FROM STOK WHERE STOKKODU = 's2'").toDouble(), 1250) << tur;
        EXPECT_EQ(sql("SELECT ALTGRUP FROM STOK WHERE STOKKODU = 's2'").toString(), T("Büyük")) << tur;
        EXPECT_EQ(sayi("STOK"), 3) << tur;
        // Leaves one card for the next format, so S1 has to be created anew from the ods file.
        // Without this the row with no code would bring the count to 4.
        calistir("DELETE FROM STOK WHERE STOKKODU <> 's2'");
    }
}

TEST_F(ExcelStok, CurrencyRowsUpdatedByTheirSymbolOrAdded) {
    dovizKullan();
    const QString dosya = xls();
    ac([&](TK_ExcelStokF* e) {
        hazirla(e, dosya, false);
        esle(e, "DVZ1", "H");
        esle(e, "D1SF1", "I");
        QTest::mouseClick(e->ZtWinButton1, Qt::LeftButton);
    });
    // Looks the price up by stock code and symbol, so a price stored under another currency does
    // not pass.
    auto satis = [this](const char* kod, const char* simge) {
        return sql(QStringLiteral("SELECT D.FIYAT_SATIS1 FROM STOKDVZ D JOIN STOK S ON S.BLSTKODU = D.BLSTKODU "
                                  "WHERE S.STOKKODU = ? AND D.SIMGE = ?"),
                   {T(kod), T(simge)})
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(satis("S1", "USD"), 3.5) << mesajlar.join('|').toStdString();
    EXPECT_DOUBLE_EQ(satis("s2", "EUR"), 4.25) << "the row of that symbol is updated";
    // The EUR row that was there before and the new USD row of S1. The third row names no currency
    // and gets none.
    EXPECT_EQ(sayi("STOKDVZ"), 2);
    EXPECT_EQ(sql("SELECT DVZBRM FROM STOK WHERE STOKKODU = 'S1'").toString(), T("USD"));
    EXPECT_EQ(sql("SELECT DVZKUL FROM STOK WHERE STOKKODU = 'ST001'").toString(), T("0")) << "no currency: off";
}

TEST_F(ExcelStok, AFailedRowIsWrittenNotAtAllAndNamed) {
    calistir("CREATE EXCEPTION E_DENEME 'devir reddedildi'");
    // The quantity 100 occurs in S1's carry-over alone, so the trigger fails exactly the first
    // data row, at the insert of its movement.
    calistir("CREATE TRIGGER T_DENEME FOR STOKHR BEFORE INSERT AS BEGIN IF (NEW.MIKTARI = 100) THEN EXCEPTION E_DENEME; END");
    const QString dosya = xls();
    mesajlar.clear();
    ac([&](TK_ExcelStokF* e) {
        hazirla(e, dosya);
        QTest::mouseClick(e->ZtWinButton1, Qt::LeftButton);
    });
    EXPECT_EQ(sayi("STOK", "STOKKODU = 'S1'"), 0) << "the card went with its carry-over";
    // Only the failed row uses this sub-group, so it must be gone too. The group itself is shared
    // with the next row and proves nothing here.
    EXPECT_EQ(sayi("STOKGRUP2", T("GRUP_ADI = 'Küçük'")), 0);
    // The lower-case code is itself proof of the update, as the card was stored as "S2".
    EXPECT_EQ(sayi("STOK", "STOKKODU = 's2'"), 1) << "the next rows were written";
    EXPECT_EQ(sayi("STOKHR", "MIKTARI = -5"), 1);
    bool adli = false;
    // The message starts with the sheet's row number and a tab. The header is row 1, so the first
    // data row is 2. The text raised by the trigger has to be passed on.
    for (const QString& m : mesajlar) adli |= m.startsWith(QStringLiteral("2\t")) && m.contains(T("devir reddedildi"));
    EXPECT_TRUE(adli) << mesajlar.join('|').toStdString();
}

TEST_F(ExcelStok, NoChangeAndNothingDoneOnlyCount) {
    const QString dosya = xls();
    mesajlar.clear();
    ac([&](TK_ExcelStokF* e) {
        hazirla(e, dosya);
        // Choose "do nothing" for cards that exist and for those that do not; the rows are then
        // just counted, 1 and 2.
        e->RadioSTMEVCUTYok->click();
        e->RadioSTYOKYok->click();
        QTest::mouseClick(e->ZtWinButton1, Qt::LeftButton);
    });
    EXPECT_EQ(mesajlar.value(mesajlar.size() - 1),
              T("Excel den bilgi alma işlemi tamamlandı;\r\nStokta mevcut olup hiçbir değişiklik yapılmayan stok sayısı : 1\r\n"
                "Stokta mevcut olmayıp hiçbir işlem yapılmayan stok sayısı : 2"));
    EXPECT_EQ(sayi("STOK"), 1);
    EXPECT_EQ(sql("SELECT CINSI FROM STOK").toString(), T("Eski Ad"));
    // an empty sheet: both lines with 0; unticking the header box reads row 1 too
    const QString bos = xls(QJsonArray{QJsonArray{"Kod"}});
    mesajlar.clear();
    ac([&](TK_ExcelStokF* e) {
        hazirla(e, bos, false);
        QTest::mouseClick(e->ZtWinButton1, Qt::LeftButton);
    });
    EXPECT_TRUE(mesajlar.value(mesajlar.size() - 1).endsWith(T("güncellenen stok sayısı : 0\r\nStokta mevcut olmayıp yeni eklenen stok sayısı : 0")))
        << mesajlar.join('|').toStdString();
    ac([&](TK_ExcelStokF* e) {
        hazirla(e, bos, false);
        // The header box is ticked when the form opens. Unticked, the heading "Kod" is read as
        // data and becomes a card's code.
        e->CheckBASLIK->click();
        QTest::mouseClick(e->ZtWinButton1, Qt::LeftButton);
    });
    EXPECT_EQ(sayi("STOK", "STOKKODU = 'Kod'"), 1);
}

TEST_F(ExcelStok, ChecksBeforeTheRunAndTheDependentBoxes) {
    // Exists but is no workbook, so it passes the check for a missing file and fails only when it
    // is read.
    const QString bozuk = dir.filePath(QStringLiteral("bozuk.xls"));
    {
        // The inner block closes the file, and so writes it out, before the form opens it.
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bu bir calisma kitabi degil");
    }
    ac([&](TK_ExcelStokF* e) {
        EXPECT_FALSE(e->PanelDVZ->findChild<QCheckBox*>(QStringLiteral("CheckDVZ1"))->isEnabled()) << "no currencies";
        EXPECT_FALSE(e->Alan("DEPO").Check->isEnabled()) << "no warehouses";
        // "Alt Grubu", "Devir Tutarı" and "Devirleri depoya aktar" follow their boxes
        EXPECT_FALSE(e->Alan("ALTGRUP").Check->isEnabled());
        e->Alan("GRUP").Check->click();
        e->Alan("ALTGRUP").Check->click();
        e->Alan("GRUP").Check->click();
        // Unticking the group also unticks the sub-group.
        EXPECT_FALSE(e->Alan("ALTGRUP").Check->isChecked());
        mesajlar.clear();
        e->Alan("DVMIK").Check->click();
        EXPECT_TRUE(e->Alan("DVTUT").Check->isEnabled());
        EXPECT_EQ(mesajlar.value(0), T("Dikkat : Excel den devir bilgilerini aktarma işlemi\r\ndaha önceki devir hareketlerini gözönüne almaz!..."));
        EXPECT_FALSE(e->CheckDEPODEVIR->isEnabled());
        e->Alan("DVMIK").Check->click();
        // Each case passes the checks before its own: file name, file present, code column, then a
        // column for each ticked field.
        const struct {
            QString dosya;
            bool kod;
            const char* kutu;
            QString mesaj;
        } cases[] = {
            {{}, true, nullptr, T("Excel dosyasını belirtiniz...")},
            {dir.filePath("yok.xls"), true, nullptr, dir.filePath("yok.xls") + T("\r\nisimli dosya bulunamadı...")},
            {bozuk, false, nullptr, T("Stok Kodu değerini belirtiniz...")},
            {bozuk, true, "KDV", T("\"KDV Oranı\" değerini belirtiniz...")},
            {bozuk, true, "DVMIK", T("\"Devir Miktarı\" değerini belirtiniz...")},
        };
        for (const auto& k : cases) {
            e->FilenameEdit1->setText(k.dosya);
            e->ComboSTKODU->setCurrentIndex(k.kod ? 0 : -1);
            for (const char* kutu : {"KDV", "DVMIK"}) {
                // Both boxes are set anew in each case, so nothing remains from the case before.
                // With no box named, the null pointer ends the condition before qstrcmp is
                // reached.
                e->Alan(kutu).Check->setChecked(k.kutu && !qstrcmp(k.kutu, kutu));
                e->Alan(kutu).Combo->setCurrentIndex(-1);
            }
            mesajlar.clear();
            EXPECT_FALSE(e->ZtWinButton1Click());
            // The whole list is compared: the first check that fails ends the run with a single
            // message.
            EXPECT_EQ(mesajlar, QStringList{k.mesaj});
            if (k.kutu) {
                // The focus lands on the combo that still needs a column.
                EXPECT_EQ(e->focusWidget(), e->Alan(k.kutu).Combo) << k.kutu;
            }
        }
        e->Alan("KDV").Check->setChecked(false);
        e->Alan("DVMIK").Check->setChecked(false);
        // a No to either question stops before the file is read
        for (int hangi = 0; hangi < 2; ++hangi) {
            // Queued answers: No to the first question, then Yes to the first and No to the
            // second. The message count shows how far the run came.
            cevaplar = hangi == 0 ? QList<int>{mrNo} : QList<int>{mrYes, mrNo};
            mesajlar.clear();
            EXPECT_FALSE(e->ZtWinButton1Click());
            EXPECT_EQ(mesajlar.size(), hangi + 1);
        }
        cevaplar.clear();
        mesajlar.clear();
        EXPECT_FALSE(e->ZtWinButton1Click());
        // With no refusal queued, the run reaches the file, cannot read it and names it.
        EXPECT_TRUE(mesajlar.value(mesajlar.size() - 1).contains(bozuk)) << mesajlar.join('|').toStdString();
        EXPECT_TRUE(e->isEnabled());
    });
    EXPECT_EQ(sayi("STOK"), 1);
}

// Calls the static conversion directly, with no form or database. The arguments are the cell, the
// number of decimals and whether a sign is kept.
TEST(ExcelStokSayi, NumberCells) {
    // Without the sign flag "-300" gives 300. Text that is no number and an empty cell give 0, and
    // 2.345 is rounded to 2.35.
    const struct {
        QVariant hucre;
        bool isaretli;
        double deger;
    } cases[] = {{QStringLiteral("1.250,50"), false, 1250.5}, {QStringLiteral("12.50"), false, 1250},
                 {QStringLiteral("12,50"), false, 12.5},      {QStringLiteral("-300"), false, 300},
                 {QStringLiteral("-5"), true, -5},            {QStringLiteral("abc"), false, 0},
                 {QVariant(-12.5), false, 12.5},              {QVariant(-12.5), true, -12.5},
                 {QVariant(2.345), false, 2.35},              {QVariant(), false, 0}};
    for (const auto& k : cases)
        EXPECT_DOUBLE_EQ(TK_ExcelStokF::SayiDegeri(k.hucre, 2, k.isaretli), k.deger) << k.hucre.toString().toStdString();
}

} // namespace
