// The stock search, the quick stock window and the price picker.
#include "tests/stock/forms/StokFormFixture.h"

#include "stock/forms/A_HizliStokU.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_StFiyatU.h"
#include "platform/db/Format.h"
#include "ui/controls/JvCalcEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace stokfx;

namespace {

// Tests the three windows that find a stock or a price, calling their methods directly or sending
// keys and clicks. SetUp creates three cards whose names, groups and codes differ in Turkish
// letters and in where a word stands. The search window fills the shared dataset Stok_Ara1_Ds,
// which sonuc reads back as a list of codes. Picks come back through globals such as
// SecilenStokBlKodu, SecilenStokKodu and SecilenFiyat, so they are checked after the window has
// closed. The windows are shown without a modal loop, and the tests go on while they are open.
class StokAraTest : public StokFormTest {
protected:
    void SetUp() override {
        StokFormTest::SetUp();
        ipek = kart("A1", "İpek İplik", {{"BARKODU", T("8690001")}, {"GRUP_ADI", T("MAKİNE")}, {"MARKA", T("Zeta")}});
        dis = kart("A2", "Dış Budak", {{"OZEL_KODU", T("ÖZ-9")}, {"GRUP_ADI", T("YEDEK MAKİNE")}});
        cay = kart("B3", "Ali'nin Çayı", {{"ACIKLAMA1", T("iplik değil")}});
    }
    // The codes of the result, in its order.
    QStringList sonuc() {
        QStringList r;
        TZtAdQuery& d = s->Stok_Ara1_Ds;
        for (d.first(); !d.eof(); d.next()) r << d.fieldByName(QStringLiteral("STOKKODU")).asString();
        return r;
    }
    double ipek = 0, dis = 0, cay = 0;
};

} // namespace

TEST_F(StokAraTest, TextsMatchByTurkishCaseInTheChosenColumnAndOrderByIt) {
    TA_StokAraF a;
    a.show();
    struct Durum {
        QRadioButton* radyo;
        const char* metin;
        QStringList kodlar;
    } const durumlar[] = {
        {a.RadioCINSI, "ipek", {"A1"}},          // dotted i finds the capital İ
        {a.RadioCINSI, "dış", {"A2"}},           // dotless ı finds I
        {a.RadioCINSI, "ali'nin", {"B3"}},       // an apostrophe is a plain character
        {a.RadioCINSI, "i", {"B3", "A1"}},       // by name; the dotless I of DIŞ is no İ
        {a.RadioSTOKKODU, "a", {"A1", "A2"}},
        {a.RadioBARKODU, "869", {"A1"}},
        {a.RadioOZELKODU, "öz-", {"A2"}},
        {a.RadioACIKLAMA1, "İPLİK", {"B3"}},
        {a.RadioHEPSI, "iplik", {"A1", "B3"}},   // name or description, by key
        {a.RadioCINSI, "%", {}},                 // no wildcard
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.metin);
        d.radyo->setChecked(true);
        a.Edit2->setText(T(d.metin));
        a.Filtrele();
        EXPECT_EQ(sonuc(), d.kodlar);
        // A finished search clears EnterIlk, which makes the next Enter pick instead of searching
        // again.
        EXPECT_FALSE(a.EnterIlk);
    }
}

TEST_F(StokAraTest, MarkerTextsAreSearchedAsTyped) {
    // These names look like placeholders or pieces of SQL. They must be found as ordinary text and
    // must not disturb the statement the search builds.
    kart("M1", "#001", {});
    kart("M2", "GEN_ID(X,1)", {});
    kart("M3", "LEFT JOIN1", {});
    TA_StokAraF a;
    a.show();
    a.RadioCINSI->setChecked(true);
    const struct {
        const char* metin;
        // The last text has the same form as the first but no card carries it, so it has to give
        // nothing.
        QStringList kodlar;
    } durumlar[] = {{"#001", {"M1"}}, {"GEN_ID(X,1)", {"M2"}}, {"LEFT JOIN1", {"M3"}}, {"#003", {}}};
    for (const auto& d : durumlar) {
        a.Edit2->setText(T(d.metin));
        a.Filtrele();
        EXPECT_EQ(sonuc(), d.kodlar) << d.metin;
    }
}

TEST_F(StokAraTest, GroupsMatchByTheirBeginningAndBrandsAnywhere) {
    TA_StokAraF a;
    a.show();
    struct Durum {
        const char *grup, *marka;
        // "mak" finds MAKİNE but not YEDEK MAKİNE, where the word comes second, while "ET" is
        // found in the middle of Zeta. A group of one blank sets no limit and gives the three
        // cards.
        QStringList kodlar;
    } const durumlar[] = {{"mak", "", {"A1"}}, {"yedek", "", {"A2"}}, {"", "ET", {"A1"}}, {" ", "", {"A1", "A2", "B3"}}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.grup);
        a.ComboBox1->setEditText(T(d.grup));
        a.EditMARKA->setText(T(d.marka));
        a.RadioHEPSI->setChecked(true);
        a.Filtrele();
        EXPECT_EQ(sonuc(), d.kodlar);
    }
}

TEST_F(StokAraTest, EnterSearchesFirstAndPicksASingleHitOrTheHighlightedRow) {
    auto enter = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); };
    {
        TA_StokAraF a;
        a.show();
        a.Edit2->setText(T("ipek"));
        // States that the next Enter has to search. The search finds one card, so the same key
        // press also picks it and closes the window.
        a.EnterIlk = true;
        enter(a.Edit2);
        EXPECT_FALSE(a.isVisible());
        EXPECT_EQ(SecilenStokBlKodu, ipek);
        EXPECT_EQ(SecilenStokKodu, T("A1"));
        EXPECT_EQ(a.SeciliKod, qint64(ipek));
    }
    {
        TA_StokAraF a;
        a.show();
        // The pick of the block before was still in the global; opening the window has to reset it
        // to -1, or a cancelled search would hand back an old stock.
        EXPECT_EQ(SecilenStokBlKodu, -1);
        a.RadioSTOKKODU->setChecked(true);
        a.Edit2->setText(T("a"));
        enter(a.Edit2);
        EXPECT_TRUE(a.isVisible()) << "two hits: the first Enter only searches";
        // The search leaves the first hit, A1, highlighted. Down typed in the text box moves to
        // A2, and the second Enter takes that row.
        QTest::keyClick(a.Edit2, Qt::Key_Down);
        enter(a.Edit2);
        EXPECT_EQ(SecilenStokKodu, T("A2"));
    }
    {
        // cancelled with a row highlighted: nothing picked
        TA_StokAraF a;
        a.show();
        a.Filtrele();
        // Cancelling has to ignore the highlighted row and also lower the open flag, which the
        // quick window looks at.
        a.Vazgec();
        EXPECT_EQ(SecilenStokBlKodu, -1);
        EXPECT_TRUE(SecilenStokKodu.isEmpty());
        EXPECT_FALSE(StokAraAcik);
    }
    {
        // no match: Tamam closes with nothing picked
        TA_StokAraF a;
        a.show();
        a.Edit2->setText(T("yok"));
        a.Filtrele();
        a.Sec();
        EXPECT_EQ(SecilenStokBlKodu, -1);
    }
}

TEST_F(StokAraTest, BalancesShowOnRequestAndCanLeaveOutStocksWithNothingLeft) {
    // Leaves A1 with 10 - 4 = 6 and A2 with 2 - 2 = 0, while B3 has no movements at all. Leaving
    // out empty stocks must therefore drop both A2 and B3.
    kartaGit(ipek);
    hareket(true, 10, 2);
    hareket(false, 4, 3);
    kartaGit(dis);
    hareket(true, 2, 1);
    hareket(false, 2, 1);
    TA_StokAraF a;
    a.show();
    EXPECT_FALSE(a.CheckBAKIYESIZ->isEnabled());
    a.CheckBAKIYE->setChecked(true);
    EXPECT_TRUE(a.CheckBAKIYESIZ->isEnabled());
    a.RadioSTOKKODU->setChecked(true);
    a.Filtrele();
    EXPECT_EQ(sonuc(), (QStringList{"A1", "A2", "B3"}));
    s->Stok_Ara1_Ds.first();
    EXPECT_DOUBLE_EQ(s->Stok_Ara1_Ds.fieldByName(QStringLiteral("MIKTAR_KALAN")).asFloat(), 6);
    a.CheckBAKIYESIZ->setChecked(true);
    a.Filtrele();
    EXPECT_EQ(sonuc(), QStringList{"A1"});
    // the box goes with its master and the choices persist
    a.CheckBAKIYE->setChecked(false);
    EXPECT_FALSE(a.CheckBAKIYESIZ->isChecked());
    a.Filtrele();
    s->Stok_Ara1_Ds.first();
    // Without the balance choice the field is null and not 0, so a balance not asked for cannot be
    // taken for an empty stock.
    EXPECT_TRUE(s->Stok_Ara1_Ds.fieldByName(QStringLiteral("MIKTAR_KALAN")).isNull());
    a.CheckBAKIYE->setChecked(true);
    // The choices are kept on cancelling. The second window is created while the first still
    // exists, so it cannot depend on the first being destroyed, and it shows them before it is
    // shown itself.
    a.Vazgec();
    TA_StokAraF b;
    EXPECT_TRUE(b.RadioSTOKKODU->isChecked());
    EXPECT_TRUE(b.CheckBAKIYE->isChecked());
}

TEST_F(StokAraTest, TheQuickWindowFindsByCodeOrBarcodeAndShowsWhatIsLeft) {
    kartaGit(ipek);
    hareket(true, 12, 2);
    hareket(false, 2, 3);
    // Closed so that the window has to open the card dataset itself; the last check of the test
    // then shows that it closes it again.
    s->Stok_Ds.close();
    TA_HizliStokF h;
    // The code is set before show, so the search happens on opening. Lower case is enough to find
    // A1, whose balance is 12 - 2 = 10.
    h.EditSTOKKODU()->setText(T("a1"));
    h.show();
    EXPECT_EQ(h.LabelCINSI->text(), T("İpek İplik"));
    EXPECT_EQ(h.LabelKALAN->text(), db::formatFloat(MiktarDisplayFormat, 10));
    EXPECT_TRUE(h.SayfaGorunur(1));
    EXPECT_FALSE(h.SayfaGorunur(2)) << "no currency prices: no currency page";
    EXPECT_FALSE(h.LabelSTOKYOK->isVisible());
    h.EditBARKODU->setText(T("yok"));
    // A failed search must also wipe what the last hit had shown, the balance and the price page,
    // or the old figures would seem to belong to the new barcode.
    EXPECT_FALSE(h.BarkodAra());
    EXPECT_TRUE(h.LabelSTOKYOK->isVisible());
    EXPECT_EQ(h.LabelKALAN->text(), T("..."));
    EXPECT_FALSE(h.SayfaGorunur(1));
    h.EditBARKODU->setText(T("8690001"));
    EXPECT_TRUE(h.BarkodAra());
    EXPECT_EQ(h.EditSTOKKODU()->text(), T("A1"));
    h.close();
    EXPECT_FALSE(HizliStokAcik);
    EXPECT_FALSE(s->Stok_Ds.active());
}

TEST_F(StokAraTest, TheQuickWindowsCardButtonNeedsTheRightAndAFreeSearch) {
    TA_HizliStokF h;
    h.show();
    EXPECT_TRUE(h.BtnKartAc->isVisible());
    h.KartiniAc();
    EXPECT_EQ(mesajlar, QStringList{T("Stok kodunu giriniz.")});
    h.close();
    // Stands in for an open search window. The card button is then disabled but still visible,
    // unlike the missing right further down, which hides it.
    StokAraAcik = true;
    h.show();
    EXPECT_FALSE(h.BtnKartAc->isEnabled());
    mesajlar.clear();
    h.StokBul();
    EXPECT_EQ(mesajlar, QStringList{T("Stok Arama penceresi arka tarafta çalışmaktadır..")});
    h.close();
    // The flag is a global and has to be lowered by hand, since no search window is there to do
    // it.
    StokAraAcik = false;
    personel("0");
    h.show();
    EXPECT_FALSE(h.BtnKartAc->isVisible());
    h.close();
}

TEST_F(StokAraTest, ThePricePickerHandsBackTheClickedPriceOrNothing) {
    kartaGit(kart("P1", "Kalem", {{"FIYAT_ALIS", 4.0}, {"FIYAT_SATIS1", 7.5}, {"FIYAT_SATIS2", 0.0}}));
    struct Durum {
        int gircik;
        int sira;
        // With gircik 1 the index counts the sale prices, with 0 the purchase prices. The second
        // case clicks a price stored as 0 and the fourth one that was never given; both hand back
        // 0.
        double beklenen;
    } const durumlar[] = {{1, 0, 7.5}, {1, 1, 0}, {0, 0, 4}, {0, 3, 0}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.gircik * 10 + d.sira);
        TK_StFiyatF p;
        // Comes before show, because it decides which group of prices is visible and filled.
        p.DataSetAyarlaKPB(d.gircik);
        p.show();
        EXPECT_EQ(p.GroupSatis->isVisible(), d.gircik != 0);
        TJvDBCalcEdit* e = (d.gircik ? p.SatisFiyatlari : p.AlisFiyatlari)[d.sira];
        // Checked after show: the pick of the case before must be gone by the time the window is
        // open.
        EXPECT_EQ(SecilenFiyat, 0);
        QTest::mouseClick(e, Qt::LeftButton);
        EXPECT_DOUBLE_EQ(SecilenFiyat, d.beklenen);
        // For a price of 0 the returned value looks the same as no pick, so closing is the only
        // sign that the click was taken.
        EXPECT_FALSE(p.isVisible());
    }
    // a digit closes without a pick; Enter picks
    TK_StFiyatF p;
    p.DataSetAyarlaKPB(1);
    p.show();
    QTest::keyClick(p.SatisFiyatlari[0], Qt::Key_5);
    EXPECT_FALSE(p.isVisible());
    EXPECT_EQ(SecilenFiyat, 0);
    // The same window is shown again after the digit closed it, and must still have its prices
    // without a new DataSetAyarlaKPB call.
    p.show();
    QTest::keyClick(p.SatisFiyatlari[0], Qt::Key_Return);
    EXPECT_DOUBLE_EQ(SecilenFiyat, 7.5);
}

TEST_F(StokAraTest, TheCurrencyPickerShowsTheRowOfTheSymbolOrTheCurrentOne) {
    ayar("DVZKUL", QStringLiteral("1"));
    const double k = kart("P2", "Defter", {{"DVZKUL", T("1")}, {"DVZBRM", T("USD")}});
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_ALIS, FIYAT_SATIS1) "
                                        "VALUES (1, ?, 'USD', 1.5, 2.5)"),
                         {k});
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO STOKDVZ (BLSDKODU, BLSTKODU, SIMGE, FIYAT_ALIS, FIYAT_SATIS1) "
                                        "VALUES (2, ?, 'EUR', 1.2, 2.2)"),
                         {k});
    // Follows both inserts, so the currency rows are in the table when the card becomes current.
    kartaGit(k);
    // GBP has no row on this card. The picker then keeps the current row, and 2.2 instead of 2.5
    // shows that this is the EUR one.
    for (const auto& [simge, satis] : {std::pair{"EUR", 2.2}, std::pair{"GBP", 2.2}}) {
        SCOPED_TRACE(simge);
        TK_StFiyatF p;
        p.DataSetAyarlaDVZ(1, T(simge));
        p.show();
        QTest::mouseClick(p.SatisFiyatlari[0], Qt::LeftButton);
        EXPECT_DOUBLE_EQ(SecilenFiyat, satis);
    }
}
