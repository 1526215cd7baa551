// The bulk movement entry: rows posted through the movement rules, rows
// lacking something kept, a missing card dropped, numbers drawn per row
// from the generator, the currency conversion and the roundings.
#include "accounts/forms/K_TopluCrGrU.h"
#include "platform/db/Abort.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using carifx::CariFormTest;

// Drives the bulk entry form through its own actions and checks both its working table CH_T and
// the CARIHR rows that result. SetUp makes two cards, ac opens the form and runs a test's body on
// it while it shows, and satir adds a row for a given card. The body then fires HrIsle, which
// posts rows into CARIHR and leaves in CH_T those it could not handle. The database checks come
// after ac returns, when the form has been closed and its table emptied.
class CariTopluHrk : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        ayar("CH_IS_TURU", "Evrak");
        a = kart("A1", "Alfa Ltd", {{"ADI", "Ali"}, {"SOYADI", "Kaya"}});
        b = kart("B1", "Beta AŞ");
        c->Cari_Ds.close();
    }
    // The callback is registered before FormuAc because the form is used and closed inside that
    // call. That is also why the bodies may capture locals by reference and the tests can read the
    // database right after ac.
    void ac(std::function<void(TK_TopluCrGr*)> Is) {
        testmodal::whenOpen<TK_TopluCrGr>([Is](TK_TopluCrGr* t) {
            Is(t);
            // A half-typed row is thrown away first, so the loop below deletes from a table that
            // is not being edited.
            if (t->CH_T.editing()) t->CH_T.cancel();
            while (t->CH_T.active() && !t->CH_T.isEmpty()) {
                // The flag is lowered around each remove and set back to true, not to an earlier
                // value. Rows that HrIsle left behind are cleared this way before the form closes.
                SilmeOnayiSor = false;
                t->CH_T.remove();
                SilmeOnayiSor = true;
            }
            t->close();
        });
        anamenu::FormuAc(QStringLiteral("TK_TopluCrGr"));
    }
    // A row for the account of that key, as the search would make it active.
    void satir(TK_TopluCrGr* t, double kart, double tutar, const char* tur = "1") {
        // The account must be active before the insert, which is otherwise refused with a message.
        // A failed ASSERT here leaves satir, not the calling test, so later lines of the test
        // still run.
        ASSERT_TRUE(carif::CariYukle(kart));
        t->AktifCariGoster();
        t->DataSetInsert1->trigger();
        f(t->CH_T, "TUTAR_TURU").setValue(QString::fromLatin1(tur));
        // An amount of 0 is not written at all, which is how a test gets a row lacking its amount.
        if (tutar) f(t->CH_T, "TUTAR").setValue(tutar);
        t->DataSetPost1->trigger();
    }
    double a = 0, b = 0;
};

TEST_F(CariTopluHrk, RowsWithoutAnAmountStayTheOthersArePosted) {
    ac([&](TK_TopluCrGr* t) {
        mesajlar.clear();
        t->DataSetInsert1->trigger();  // no active account yet
        EXPECT_EQ(mesajlar, QStringList{"Öncelikle Cari belirleyiniz..."});
        EXPECT_TRUE(t->CH_T.isEmpty());
        satir(t, a, 100);
        // The name is joined from the card's ADI and SOYADI, and the type below comes from the
        // CH_IS_TURU setting made in SetUp.
        EXPECT_EQ(s(t->CH_T, "ADSOYAD"), QStringLiteral("Ali Kaya"));
        EXPECT_EQ(s(t->CH_T, "IS_TURU"), QStringLiteral("Evrak"));
        EXPECT_EQ(f(t->CH_T, "VADE").asDate(), QDate::currentDate());
        satir(t, b, 0);
        satir(t, b, 250, "0");
        EXPECT_TRUE(t->HrIsle->isEnabled());
        mesajlar.clear();
        t->HrIsle->trigger();
        EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Tüm hareketler işlenecektir. Devam etmek istiyor musunuz?"));
        EXPECT_EQ(mesajlar.value(1), QString::fromUtf8("Bazı hareketlerin Tutarları girilmediği için hareket işlenemedi..."));
        // Of the rows 100, no amount and 250, the middle one stays. It belongs to b, as does the
        // posted 250, so the count and the account are checked together.
        ASSERT_EQ(t->CH_T.recordCount(), 1);
        EXPECT_EQ(f(t->CH_T, "BLCRKODU").asFloat(), b);
        EXPECT_TRUE(CariKurHesapSerbest);
    });
    EXPECT_EQ(sayi("CARIHR"), 2);
    // Type "1" lands in KPB_BTUT, and type "0", checked next, in KPB_ATUT.
    EXPECT_EQ(sql("SELECT KPB_BTUT FROM CARIHR WHERE BLCRKODU=?", {a}).toDouble(), 100.0);
    EXPECT_EQ(sql("SELECT KPB_ATUT FROM CARIHR WHERE BLCRKODU=?", {b}).toDouble(), 250.0);
    // the empty columns of the grid replace the movement's defaults
    EXPECT_EQ(sayi("CARIHR", "FATCARI IS NULL AND IRSCARI IS NULL AND CROZELKODU IS NULL AND ODEDI='0'"), 2);
    gorenBagla();
    EXPECT_EQ(kalici("CARIHR"), 2);
    EXPECT_FALSE(TopluCariHrAcik);
}

TEST_F(CariTopluHrk, EachRowDrawsItsNumberSoNoWorkstationRepeatsIt) {
    ayar("CHOTONO", "1");
    ayar("CHBASEK", "CH");
    ayar("CHBASSAYI", "4");
    ayar("CHSONEK", "");
    // From 16 the first row draws 17, the other workstation 18, and the last two rows 19 and 20.
    // With the prefix CH and four digits, 17 becomes CH0017.
    calistir("ALTER SEQUENCE CARIHRKODU_GEN RESTART WITH 16");
    gorenBagla();
    ac([&](TK_TopluCrGr* t) {
        satir(t, a, 10);
        // another workstation takes the next number meanwhile
        EXPECT_EQ(kaliciDeger(QStringLiteral("SELECT GEN_ID(CARIHRKODU_GEN, 1) FROM RDB$DATABASE")).toLongLong(), 18);
        satir(t, a, 20);
        satir(t, b, 30);
        QStringList l;
        for (t->CH_T.first(); !t->CH_T.eof(); t->CH_T.next()) l << s(t->CH_T, "EVRAKNO");
        // The gap at 18 is expected: a number taken elsewhere is skipped, not reused.
        EXPECT_EQ(l, (QStringList{"CH0017", "CH0019", "CH0020"}));
        t->HrIsle->trigger();
    });
    // The numbers shown in the grid must reach CARIHR unchanged. The generator is then read with a
    // step of 0, which does not move it, so the 20 found there is the third row's draw.
    EXPECT_EQ(sayi("CARIHR", "EVRAKNO IN ('CH0017','CH0019','CH0020')"), 3);
    // the posts drew nothing more
    EXPECT_EQ(sql("SELECT GEN_ID(CARIHRKODU_GEN, 0) FROM RDB$DATABASE").toLongLong(), 20);
}

TEST_F(CariTopluHrk, AMissingCardIsDroppedARefusedRowStopsTheRun) {
    ac([&](TK_TopluCrGr* t) {
        satir(t, a, 10);
        satir(t, b, 20);
        satir(t, a, 30);
        // the second row's card goes meanwhile
        t->CH_T.setRecNo(2);
        t->CH_T.edit();
        // No card has the code 999, so this row must be reported and removed without reaching the
        // movement's post.
        f(t->CH_T, "BLCRKODU").setValue(999.0);
        t->CH_T.post();
        mesajlar.clear();
        int n = 0;
        // The old handler is kept to be called from the new one and put back after the run. The
        // replacement refers to the local n, so it must not outlive this body.
        auto onceki = c->CariHr_Ds.beforePost;
        c->CariHr_Ds.beforePost = [&, onceki](db::DataSet& d) {
            // n counts posts, not rows: row 1 is the first post, row 2 is dropped before posting,
            // and row 3 is therefore the second.
            if (++n == 2) db::Abort();  // the third row is refused
            onceki(d);
        };
        t->HrIsle->trigger();
        c->CariHr_Ds.beforePost = onceki;
        EXPECT_TRUE(mesajlar.contains(QString::fromUtf8("[ 999] nolu cari kart bulunamadı. Bu hareket işlenmeden silinecek")))
            << mesajlar.join('|').toStdString();
        ASSERT_EQ(t->CH_T.recordCount(), 1);  // the refused row stays
        EXPECT_EQ(f(t->CH_T, "TUTAR").asFloat(), 30.0);
        // The abort comes in the middle of a post, so the run has to leave the movement dataset
        // out of Insert and release CariKurHesapSerbest as after a full run.
        EXPECT_NE(c->CariHr_Ds.state(), db::DataSetState::Insert);
        EXPECT_TRUE(CariKurHesapSerbest);
    });
    // The first row's 10 survives the later refusal: the rows are not undone together.
    EXPECT_EQ(sayi("CARIHR"), 1);
    EXPECT_EQ(sql("SELECT TUTAR FROM CARIHR").toDouble(), 10.0);
}

TEST_F(CariTopluHrk, CurrencyRowsTypesAndRoundings) {
    ayar("DVZKUL", "1");
    ayar("DVZ_ISLEM4", "1");
    calistir("INSERT INTO DOVIZ (BLDVKODU, SIMGE, ALIS, SATIS) VALUES (1, 'USD', 30, 30.5)");
    calistir("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 'USD', 30, 30.5, CURRENT_DATE)");
    const double d = kart("D1", "Dolar Ltd", {{"DVZKUL", "1"}, {"DVZBRM", "USD"}});
    c->Cari_Ds.close();
    ac([&](TK_TopluCrGr* t) {
        satir(t, d, 0);
        db::DataSet& h = t->CH_T;
        EXPECT_EQ(s(h, "CARI_DVZKUL"), QStringLiteral("1"));
        h.edit();
        f(h, "DVZKUL").setValue("1");
        f(h, "DVZ_HSISLE").setValue("1");
        f(h, "DVZ_ALIS").setValue(2.5);
        f(h, "DVZ_SATIS").setValue(2.6);
        f(h, "KPBDVZ").setValue("0");
        // The amount follows the buying rate here: 40 × 2.5 = 100, where the selling rate of 2.6
        // would give 104.
        f(h, "DOVIZ").setValue(40.0);
        EXPECT_EQ(f(h, "TUTAR").asFloat(), 100.0);
        // the side's type list: a "Slip" becomes "Kredi Kartı" on the debit side
        f(h, "TUTAR_TURU").setValue("0");
        f(h, "IS_TURU").setValue("Slip");
        f(h, "TUTAR_TURU").setValue("1");
        EXPECT_EQ(s(h, "IS_TURU"), QString::fromUtf8("Kredi Kartı"));
        f(h, "IS_TURU").setValue("Evrak");
        f(h, "DVZ_ALIS").setValue(34.5678);
        h.post();
        EXPECT_EQ(f(h, "DVZ_ALIS").asFloat(), 34.57);  // rates rounded to the local-money decimals
        // F10 on the currency switch of a card without currency does nothing
        satir(t, a, 5);
        const int kolon = t->ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("DVZKUL_C"));
        // The model counts rows from 0, so index 1 is the second row, the one just added for a.
        // setRecNo below counts from 1.
        t->ZTRXDBGrid1->setCurrentIndex(t->ZTRXDBGrid1->model()->index(1, kolon));
        EXPECT_EQ(t->OdakAlani(), QStringLiteral("DVZKUL_C"));
        t->Change->trigger();
        EXPECT_EQ(s(h, "DVZKUL"), QStringLiteral("0"));
        t->CH_T.setRecNo(1);
        t->Change->trigger();  // the currency card's row toggles
        // This row was set to DVZKUL "1" and KPBDVZ "0" above, so one toggle flips the switch and
        // also returns the entry to local money.
        EXPECT_EQ(s(h, "DVZKUL"), QStringLiteral("0"));
        EXPECT_EQ(s(h, "KPBDVZ"), QStringLiteral("1"));
    });
}

} // namespace
