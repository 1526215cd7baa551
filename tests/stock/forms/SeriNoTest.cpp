// The serial-number entry and its search dialog.
#include "tests/stock/forms/StokFormFixture.h"

#include "platform/AppException.h"
#include "stock/forms/A_SeriNoAraU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_SeriNoU.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace stokfx;

namespace {

// SN1 owns four serials and SN2 none, so the tests can tell a filled card from an empty one.
class SeriNoTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        stok = kart("SN1", "Seri Nolu");
        kart("SN2", "Serisiz");
        int n = 1001;  // above the generator's numbers
        // The rows store the stock code as 'sn1' although the card is SN1, so they are found only
        // if case is ignored. The brands mix case and Turkish letters for the search test.
        for (auto [seri, marka] : {std::pair{"A-1", "ABC"}, {"A-2", "abd"}, {"A-3", "ÇAB"}, {"A-4", "Ab İki"}})
            g->Lumora_DB.execute(QStringLiteral("INSERT INTO SERINO (BLSRKODU, SERINO, STOKKODU, IS_TURU, MARKASI) "
                                                "VALUES (?, ?, 'sn1', '1', ?)"),
                                 {n++, T(seri), T(marka)});
        g->Lumora_Tr.commitRetaining();
    }
    // In the open entry: F6 picks the named stock.
    void kartSec(TK_SeriNoF& k, const char* ad) {
        // The handler is queued before F6, because that key opens the search modally and returns
        // only when it is closed.
        modalda<TA_StokAraF>([ad](TA_StokAraF& a) {
            QApplication::setActiveWindow(&a);
            a.Edit2->setText(T(ad));
            QTest::keyClick(a.Edit2, Qt::Key_Return);
        });
        QTest::keyClick(&k, Qt::Key_F6);
        // Gives activation back to the entry form, which the closed dialog had taken, so the keys
        // that follow reach it.
        QApplication::setActiveWindow(&k);
    }
    double stok = 0;
};

} // namespace

TEST_F(SeriNoTest, FromTheMenuTheFormWaitsForACard) {
    QStringList cevaplar1;
    bool toplu = true;
    modalda<TK_SeriNoF>([&](TK_SeriNoF& k) {
        QApplication::setActiveWindow(&k);
        // The data source is switched off while no card is chosen; after the form closes it must
        // be on again, as checked at the end.
        EXPECT_FALSE(s->SeriNo_S.enabled);
        for (auto key : {Qt::Key_F5, Qt::Key_F7}) {
            // Cleared before each key, so cevaplar1 receives one refusal for F5 and another for
            // F7, in that order.
            mesajlar.clear();
            QTest::keyClick(&k, key);
            cevaplar1 << mesajlar;
        }
        toplu = k.TopluSN->isEnabled();  // the bulk serial form is registered
        k.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_SeriNoF"));
    EXPECT_EQ(cevaplar1, (QStringList{T("Öncelikle stok kartı seçmelisiniz."), T("Öncelikle Stok kartını seçiniz...")}));
    EXPECT_TRUE(toplu);
    // The global flag must not stay set once the form is closed.
    EXPECT_FALSE(SeriNoFormAcik);
    EXPECT_TRUE(s->SeriNo_S.enabled);
}

TEST_F(SeriNoTest, ASerialIsEnteredAndFoundAgain) {
    ayar("BARKOD_KUL", T("1"));
    QStringList bulunan;
    modalda<TK_SeriNoF>([&](TK_SeriNoF& k) {
        QApplication::setActiveWindow(&k);
        kartSec(k, "serisiz");
        // Picking a card that has no serials starts a new row at once. That row is not yet saved,
        // so the count below is still 0.
        ASSERT_EQ(s->SeriNo_Ds.state(), db::DataSetState::Insert);
        EXPECT_EQ(s->SeriNo_Ds.recordCount(), 0);
        k.DBEdit2->setFocus();
        QTest::keyClicks(k.DBEdit2, QStringLiteral("X-9"));
        f(s->SeriNo_Ds, "GRN_TRH").setValue(QDate(2028, 1, 1));
        // Alt+F2 saves; the change from Insert to Browse shows that the row was posted.
        QTest::keyClick(&k, Qt::Key_F2, Qt::AltModifier);
        EXPECT_EQ(s->SeriNo_Ds.state(), db::DataSetState::Browse);
        // the search lists this card's serials only; Tamam picks the current one
        modalda<TA_SeriNoAraF>([&](TA_SeriNoAraF& a) {
            QApplication::setActiveWindow(&a);
            for (a.Ara_Ds.first(); !a.Ara_Ds.eof(); a.Ara_Ds.next())
                bulunan << f(a.Ara_Ds, "SERINO").asString();
            a.Ara_Ds.first();
            QTest::keyClick(a.Edit1, Qt::Key_Return);
        });
        // The search handler above has to be queued first, since F7 blocks until the dialog is
        // closed.
        QTest::keyClick(&k, Qt::Key_F7);
        EXPECT_EQ(s->SeriNo_Ds.recordCount(), 1);
        k.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_SeriNoF"));
    // A-1 to A-4 belong to the other card and must not appear.
    EXPECT_EQ(bulunan, QStringList{T("X-9")});
    // The stock code was never typed; the row takes it from the chosen card.
    EXPECT_EQ(sql(QStringLiteral("SELECT STOKKODU FROM SERINO WHERE SERINO = 'X-9'")).toString(), T("SN2"));
}

TEST_F(SeriNoTest, SearchByTheBeginningInTurkishCapitals) {
    // The dialog lists the serials of the current card, so the card is set before it is filtered.
    kartaGit(stok);
    TA_SeriNoAraF a;
    a.show();
    a.RadioMARKASI->setChecked(true);
    // "ab" finds three brands but not "ÇAB", which has it only in the middle. "ab i" finds "Ab
    // İki" because i and İ are the same letter in Turkish capitals. "%" is an ordinary character
    // here and matches nothing, where a wildcard would return all four.
    const struct {
        const char* metin;
        QStringList markalar;
    } durumlar[] = {{"ab", {"ABC", "Ab İki", "abd"}}, {"çA", {"ÇAB"}}, {"ab i", {"Ab İki"}}, {"%", {}}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        a.Edit1->setText(T(d.metin));
        a.Filtrele();
        QStringList r;
        for (a.Ara_Ds.first(); !a.Ara_Ds.eof(); a.Ara_Ds.next()) r << f(a.Ara_Ds, "MARKASI").asString();
        // Both lists are sorted, so the order of the rows in the dialog plays no part.
        r.sort();
        QStringList beklenen = d.markalar;
        beklenen.sort();
        EXPECT_EQ(r, beklenen);
    }
    // a card without serials: an empty list, and Tamam is no choice
    kartaGit(kart("SN3", "Boş"));
    // With no search text left, the empty list can come only from the card.
    a.Edit1->clear();
    a.Filtrele();
    EXPECT_TRUE(a.Ara_Ds.isEmpty());
    a.Tamam();
    EXPECT_FALSE(SecimYapildi);
}

TEST_F(SeriNoTest, WithBarcodeReadersEnterInTheSerialColumnGoesDown) {
    ayar("BARKOD_KUL", T("1"));
    int satir = -1;
    modalda<TK_SeriNoF>([&](TK_SeriNoF& k) {
        QApplication::setActiveWindow(&k);
        kartSec(k, "seri nolu");
        // Drops any row the pick left unsaved, so the cursor can start from the first stored
        // serial.
        s->SeriNo_Ds.cancel();
        s->SeriNo_Ds.first();
        k.PageControl1->setCurrentWidget(k.TabSheet2);
        k.DBGrid1->setFocus();
        // The column is looked up by field name, so the test does not depend on the order of the
        // grid's columns.
        k.DBGrid1->setCurrentIndex(k.DBGrid1->model()->index(0, k.DBGrid1->ColumnByFieldName(QStringLiteral("SERINO"))));
        QTest::keyClick(k.DBGrid1, Qt::Key_Return);
        satir = s->SeriNo_Ds.recNo();
        k.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_SeriNoF"));
    // Enter moved from row 1 to row 2 in the same column. The starting value of -1 would show that
    // the callback never ran.
    EXPECT_EQ(satir, 2);
}

TEST_F(SeriNoTest, ASaveTheDatabaseRefusesIsReportedAndTheRowStays) {
    // a row already holds the key the generator gives next
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO SERINO (BLSRKODU, SERINO, STOKKODU, IS_TURU) VALUES (1, 'Z', 'X', '1')"));
    g->Lumora_Tr.commitRetaining();
    QStringList hatalar;
    // Collects errors that reach the application's handler and keeps the previous handler for
    // later.
    const auto onceki = platform::setExceptionHandler(
        [&](std::exception_ptr e) { hatalar << QString::fromUtf8(platform::exceptionMessage(e)); });
    bool acik = false;
    modalda<TK_SeriNoF>([&](TK_SeriNoF& k) {
        QApplication::setActiveWindow(&k);
        kartSec(k, "serisiz");
        k.DBEdit2->setFocus();
        QTest::keyClicks(k.DBEdit2, QStringLiteral("Y-1"));
        f(s->SeriNo_Ds, "GRN_TRH").setValue(QDate(2028, 1, 1));
        QTest::keyClick(&k, Qt::Key_F2, Qt::AltModifier);
        acik = k.isVisible();
        // The refused row is still being edited, so what was typed is not lost.
        EXPECT_EQ(s->SeriNo_Ds.state(), db::DataSetState::Insert);
        // Drops the refused row so that closing the form has nothing unsaved to deal with.
        s->SeriNo_Ds.cancel();
        k.close();
    });
    anamenu::FormuAc(QStringLiteral("TK_SeriNoF"));
    // Restored before the assertions: the handler refers to the local hatalar, and a failing
    // ASSERT would leave the test with it still installed.
    platform::setExceptionHandler(onceki);
    EXPECT_TRUE(acik);
    ASSERT_EQ(hatalar.size(), 1) << mesajlar.join('|').toStdString();
    // The primary key's name in the text shows that the refusal is the duplicate key set up above
    // and not some other error.
    EXPECT_TRUE(hatalar[0].contains(QStringLiteral("PK_SERINO"))) << hatalar[0].toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM SERINO WHERE SERINO = 'Y-1'")).toInt(), 0);
}
