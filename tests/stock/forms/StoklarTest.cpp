// The stock list opened from the main menu: its filters typed by keys, the
// card opened and the chain back to a card below, the bulk movement entry
// for the listed cards and its limit, and approval by right.
#include "tests/stock/forms/StokFormFixture.h"

#include "finance/forms/K_KurGosterU.h"
#include "stock/forms/F_StoklarU.h"
#include "shell/generaldata/GenelRutinler.h"
#include "stock/forms/A_StokAraU.h"
#include "stock/forms/K_BarkodAktarU.h"
#include "stock/forms/K_StokPaketU.h"
#include "platform/db/Format.h"
#include "stock/forms/K_StokU.h"
#include "stock/forms/K_TopluStGrU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"
#include "ui/controls/ZtBtnEdit.h"
#include "tests/platform/report/PdfText.h"
#include "tests/support/EtiketTasarimi.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStringEncoder>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTabWidget>
#include <QTest>

using namespace stokfx;

namespace {

// Fixture over three seeded cards, A1, A2 and B3. A test opens the list through menudenAc, drives
// it by keys inside a lambda while the form is up, and checks what is left in the shared query of
// D_Stok, the recorded messages and the database. Variables captured by reference carry results
// out of the lambda for checks after the form has closed.
class StoklarTest : public StokFormTest {
protected:
    // The cards differ so that each kind of match can be told apart: ÖZ stands at the beginning of
    // one special code and at the end of another, one name holds a real percent sign, and only A1
    // and A2 are given a purchase price. They are made in the order A1, A2, B3, and the key
    // filters in the tests rely on it.
    void SetUp() override {
        StokFormTest::SetUp();
        kart("A1", "İpek İplik", {{"OZEL_KODU", T("ÖZ-9")}, {"BIRIMI", T("ADET")}, {"MARKA", T("Zeta")},
                                  {"GRUP_ADI", T("MAKİNE")}, {"FIYAT_ALIS", 50.0}});
        kart("A2", "Dış Budak", {{"OZEL_KODU", T("X-ÖZ")}, {"BIRIMI", T("KG")}, {"GRUP_ADI", T("YEDEK")},
                                 {"FIYAT_ALIS", 150.0}});
        kart("B3", "Yüzde %10 Çay", {{"BARKODU", T("8690001")}, {"KALITE", T("2.Kalite")}});
    }
    // The list as a menu item opens it, f run on it once it shows.
    void menudenAc(const char* Oge, std::function<void(TF_StoklarF&)> f) {
        // The handler is handed over before the form is opened, because FormuAc comes last and f
        // must run while the list is showing. The reject afterwards ends a list that f left open.
        // A list that closed itself, as after F8 with a card below, is left alone.
        modalda<TF_StoklarF>([f](TF_StoklarF& l) {
            QApplication::setActiveWindow(&l);
            f(l);
            if (l.isVisible()) l.reject();
        });
        const anamenu::Satir* r = anamenu::SatirBul(QLatin1String(Oge));
        // A failed ASSERT leaves only this helper, so the calling test goes on to its own later
        // checks.
        ASSERT_TRUE(r);
        // Once is optional on a menu row. Where there is one it runs before the form opens, as a
        // click on the menu item would have it.
        if (r->Once) r->Once();
        anamenu::FormuAc(r->Sinif);
    }
    // Walks the shared list query from its first row and leaves the cursor past the last one, so a
    // test that needs a current row must move to it afterwards. A closed query gives the marker
    // "(kapalı)", which keeps "not read yet" apart from an empty result.
    static QStringList kodlar() {
        QStringList r;
        TZtAdQuery& q = D_Stok->Stok_Ara2_Ds;
        if (!q.active()) return {QStringLiteral("(kapalı)")};
        for (q.first(); !q.eof(); q.next()) r << q.fieldByName(QStringLiteral("STOKKODU")).asString();
        return r;
    }
    // Typed into the edit, then Enter.
    static void yaz(QLineEdit* e, const QString& Metin) {
        e->setFocus();
        e->clear();
        // as typed, Turkish letters too
        for (const QChar c : Metin) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Enter is what applies the filter, so the query can be read as soon as this helper
        // returns.
        QTest::keyClick(e, Qt::Key_Return);
    }
};

} // namespace

// Checks the list closed at first, then whole after F3, then one filter at a time. The edits apply
// on Enter through yaz, while the combos and price fields are set directly and applied with F2.
TEST_F(StoklarTest, FiltersTypedByKeysMatchAsEachControlSays) {
    menudenAc("EskiKartlar1", [&](TF_StoklarF& l) {
        EXPECT_EQ(l.Mod, T("STOK_ARAMA"));
        EXPECT_TRUE(StokListeAcik);
        EXPECT_EQ(kodlar(), QStringList{T("(kapalı)")}) << "nothing is read before the first filter";
        EXPECT_FALSE(l.FiyatYenile->isVisible());
        EXPECT_FALSE(l.BarkodKaydet->isVisible());
        QTest::keyClick(&l, Qt::Key_F3);
        EXPECT_EQ(kodlar(), (QStringList{"A1", "A2", "B3"})) << "every card above key 0";
        EXPECT_EQ(l.StatusPanel[1]->text(), T("3"));
        // Each row is one edit, the text typed and the codes expected in list order. STOKKODU1 is
        // a lower bound, so "a2" keeps A2 and B3, and BLSTKODU2 is an upper bound on the key, so
        // "2" keeps the first two cards.
        const struct {
            QLineEdit* edit;
            const char* metin;
            QStringList kodlar;
        } durumlar[] = {
            {l.EditCINSI, "ipek", {"A1"}},       // Turkish case: i finds İ
            {l.EditCINSI, "iplik", {"A1"}},      // inside the name
            {l.EditCINSI, "ış", {"A2"}},
            {l.EditCINSI, "%1", {"B3"}},         // a typed % is itself
            {l.EditCINSI, "%", {"B3"}},
            {l.EditOZELKODU, "öz", {"A1"}},      // only at the beginning
            {l.EditBIRIMI, "k", {"A2"}},
            {l.EditMARKA, "zet", {}},            // brand: equal
            {l.EditMARKA, "zeta", {"A1"}},
            {l.EditBARKODU, "8690001", {"B3"}},
            {l.EditSTOKKODU1, "a2", {"A2", "B3"}},
            {l.EditBLSTKODU2, "2", {"A1", "A2"}},
        };
        for (const auto& d : durumlar) {
            // Without this clear the filters would add up: "zeta" typed after "8690001" would look
            // for a single card with both and find none.
            QTest::keyClick(&l, Qt::Key_T, Qt::AltModifier);  // clear
            yaz(d.edit, T(d.metin));
            EXPECT_EQ(kodlar(), d.kodlar) << d.edit->objectName().toStdString() << " " << d.metin;
        }
        // ranges: a minimum left at 0 adds nothing
        QTest::keyClick(&l, Qt::Key_T, Qt::AltModifier);
        // The quality filter takes a part of the value: "2." finds "2.Kalite". The group below
        // must match whole, though letter case does not matter.
        l.ComboKALITE->setEditText(T("2."));
        QTest::keyClick(&l, Qt::Key_F2);
        EXPECT_EQ(kodlar(), QStringList{"B3"});
        QTest::keyClick(&l, Qt::Key_T, Qt::AltModifier);
        l.ComboGRUP->setEditText(T("makine"));
        QTest::keyClick(&l, Qt::Key_F2);
        EXPECT_EQ(kodlar(), QStringList{"A1"}) << "group: equal, not YEDEK MAKİNE-like";
        QTest::keyClick(&l, Qt::Key_T, Qt::AltModifier);
        // Only the maximum is set: A1 at 50 passes, A2 at 150 does not, and B3, made without a
        // purchase price, is not listed either.
        l.RxCalcFIYAT2->SetValue(100);
        QTest::keyClick(&l, Qt::Key_F2);
        EXPECT_EQ(kodlar(), QStringList{"A1"});
        l.RxCalcFIYAT1->SetValue(100);
        // A maximum of 0 counts as no maximum. With the minimum at 100, A2 at 150 is still found,
        // which it would not be if 0 were taken as a real upper bound.
        l.RxCalcFIYAT2->SetValue(0);
        QTest::keyClick(&l, Qt::Key_F2);
        EXPECT_EQ(kodlar(), QStringList{"A2"});
    });
    // Both values are globals that outlive the form, so closing the list has to put them back
    // before it is opened again.
    EXPECT_FALSE(StokListeAcik);
    EXPECT_TRUE(StokListeModu.isEmpty());
}

// The menu items open the same form class, and the item chosen decides which tools show. The price
// tools and the label tool exclude each other in the two modes opened here.
TEST_F(StoklarTest, ThePriceModeShowsItsToolsOffUntilTheirFormsAreThere) {
    menudenAc("FiyatDeitirmeFiyatListesi1", [&](TF_StoklarF& l) {
        EXPECT_TRUE(l.FiyatYenile->isVisible());
        EXPECT_TRUE(l.FiyatListesi->isVisible());
        EXPECT_TRUE(l.BarkodKaydet->isVisible());
        EXPECT_FALSE(l.FiyatListesi->isEnabled()) << "no layout printer";
        EXPECT_FALSE(l.EtiketYaz->isVisible());
    });
    menudenAc("StokAramaSeriEtiket1", [&](TF_StoklarF& l) {
        EXPECT_TRUE(l.EtiketYaz->isVisible());
        EXPECT_TRUE(l.EtiketYaz->isEnabled());
        EXPECT_FALSE(l.FiyatYenile->isVisible());
    });
}

// F8 is pressed twice: on the unread list, where it only gives a message, and on the list filtered
// down to A2, where it opens the card. The filter counter is read before and after to prove that
// the list was read again once the card had closed.
TEST_F(StoklarTest, F8OpensTheListedCardAndAsksToFilterAgain) {
    bool kartAcildi = false;
    QString kartKodu;
    int once = 0, sonra = 0;
    menudenAc("EskiKartlar1", [&](TF_StoklarF& l) {
        QTest::keyClick(&l, Qt::Key_F8);
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Filtrelenmiş kayıt bulunamadı."));
        yaz(l.EditCINSI, T("budak"));
        once = l.FiltreSayisi;
        // The card's handler is set up before the key press, since F8 returns only after the card
        // has closed. StokKartAcik and the current code are copied while the card is open, because
        // that is the state being tested.
        modalda<TK_StokF>([&](TK_StokF& k) {
            kartAcildi = StokKartAcik;
            kartKodu = D_Stok->Stok_Ds.fieldByName(QStringLiteral("STOKKODU")).asString();
            k.close();
        });
        QTest::keyClick(&l, Qt::Key_F8);
        sonra = l.FiltreSayisi;
        EXPECT_TRUE(l.isVisible());
    });
    EXPECT_TRUE(kartAcildi);
    EXPECT_EQ(kartKodu, T("A2"));
    EXPECT_TRUE(mesajlar.contains(T("Yeniden filtreleme yapılsın mı?")));
    EXPECT_EQ(sonra, once + 1) << "Yes filters again";
    // The list was not opened from a card here, so no chain of forms is to be closed. The next
    // test covers the opposite case.
    EXPECT_FALSE(FormZinciriKapat);
}

// No card form is really open. The flag alone stands for it, and F8 must then choose the current
// row, close the list and ask the chain to close instead of opening a second card.
TEST_F(StoklarTest, WithTheCardBelowF8ClosesTheListBackToIt) {
    StokKartAcik = true;  // the card opened the list
    bool kapandi = false;
    menudenAc("EskiKartlar1", [&](TF_StoklarF& l) {
        QTest::keyClick(&l, Qt::Key_F3);
        // Moves off the first row, so that B3 in the check below proves that the current row was
        // taken and not simply the first.
        D_Stok->Stok_Ara2_Ds.last();
        QTest::keyClick(&l, Qt::Key_F8);
        kapandi = !l.isVisible();
    });
    EXPECT_TRUE(kapandi);
    EXPECT_TRUE(FormZinciriKapat);
    EXPECT_EQ(StokFormHedef, 21);
    EXPECT_EQ(D_Stok->Stok_Ds.fieldByName(QStringLiteral("STOKKODU")).asString(), T("B3"));
    // These flags are globals and nothing else in this test puts them back. Left set, they would
    // make a later test's list act as if a card were below it.
    StokKartAcik = false;
    FormZinciriKapat = false;
}

TEST_F(StoklarTest, BulkMovementsTakeAtMost3000ListedCardsAndPostByF9) {
    // 2998 rows with the keys 101 to 3098 join the three seeded cards, which makes 3001, one above
    // the limit. An upper key of 3097 then drops just the last row and gives exactly 3000.
    g->Lumora_DB.execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2998) DO BEGIN I = I + 1; "
        "INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI, BIRIMI) VALUES (100 + :I, 'T' || :I, 'Toplu', 'ADET'); END END"));
    g->Lumora_DB.Transaction().commitRetaining();
    // Starting at -1 makes the final checks fail if the entry form never came up.
    int satir = -1, yazilan = -1;
    menudenAc("EskiKartlar1", [&](TF_StoklarF& l) {
        QTest::keyClick(&l, Qt::Key_F3);
        ASSERT_EQ(l.ListeSayisi(), 3001);
        QTest::keyClick(&l, Qt::Key_T, Qt::ControlModifier);
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Toplu Stok Hareketine maximum 3000 stok aktarılabilir..."));
        yaz(l.EditBLSTKODU2, T("3097"));  // the last of the 3001 left out
        ASSERT_EQ(l.ListeSayisi(), 3000);
        gelince<TK_TopluStGr>([&](TK_TopluStGr& t) {
            satir = t.Satirlar.Hr_T.recordCount();
            // two rows keep a quantity, the rest are dropped by the run
            db::DataSet& h = t.Satirlar.Hr_T;
            // Only the first two rows get a quantity. A row must be put into edit and posted
            // before the cursor moves on.
            h.first();
            for (int i = 0; i < 2; ++i, h.next()) {
                h.edit();
                h.fieldByName(QStringLiteral("MIKTARI")).setValue(4.0);
                h.post();
            }
            // Rows are removed from the end, with the cursor set back to the last row each time,
            // so the two edited rows at the front are the ones that remain when the count reaches
            // 2.
            for (h.last(); h.recordCount() > 2; h.last()) h.remove();
            QApplication::setActiveWindow(&t);
            QTest::keyClick(&t, Qt::Key_F9);
            // Counted while the form is still open, right after F9, so the rows were written by
            // the key and not by the close that follows.
            yazilan = sql(QStringLiteral("SELECT COUNT(*) FROM STOKHR WHERE MIKTARI = 4 AND KAYDEDEN = 'Yetkili'")).toInt();
            // The entry rows are emptied first, so the form has none left in it when it closes.
            t.Satirlar.Hr_T.emptyDataSet();
            t.close();
        });
        QTest::keyClick(&l, Qt::Key_T, Qt::ControlModifier);
        EXPECT_FALSE(l.findChild<QWidget*>(QStringLiteral("ProgressBar1"))) << "the gauge goes";
    });
    EXPECT_EQ(satir, 3000);
    EXPECT_EQ(yazilan, 2);
}

// A user who may see the authority tab but not approve presses the approval key. The refusal is
// proved from three sides: no filter ran, the later warning was not reached, and no card has an
// approval code.
TEST_F(StoklarTest, ApprovalIsRefusedWithTheSeeRightAlone) {
    D_Sirket->Sirket_DB.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    D_Sirket->Sirket_DB.connect();
    D_Sirket->PerYetki_DS.close();
    // The rights are given as constants over RDB$DATABASE, Firebird's one-row system table, so no
    // staff record is needed. Seeing is '1' for both rights and approving is '0'.
    D_Sirket->PerYetki_DS.setSql(QStringLiteral(
        "SELECT CAST('1' AS CHAR(1)) AS STOK_GOR, CAST('1' AS CHAR(1)) AS YETKILI_GOR, CAST('0' AS CHAR(1)) AS "
        "YETKILI_ONAY FROM RDB$DATABASE"));
    D_Sirket->PerYetki_DS.open();
    AktifKullanici = QStringLiteral("AHMET");
    menudenAc("EskiKartlar1", [&](TF_StoklarF& l) {
        // The tab has to exist for this user. Without it the key press would prove nothing about
        // the approval right.
        ASSERT_TRUE(l.TabSheetYetkili);
        l.PageControl1->setCurrentWidget(l.TabSheetYetkili);
        QTest::keyClick(&l, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(l.FiltreSayisi, 0);
    });
    // This text begins the warning about what must be done before approving. Its absence shows
    // that the right is checked before that condition.
    EXPECT_FALSE(mesajlar.join('\n').contains(T("Bu işlemi yapmadan önce")));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM STOK WHERE ONAY_KODU IS NOT NULL")).toInt(), 0);
}

namespace {
// A file that cannot be opened gives "(yok)", so a missing file is not mistaken for one written
// empty.
QByteArray dosyaOku(const QString& Yol) {
    QFile f(Yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(yok)");
}
} // namespace

// Writes the same two cards with four sets of options and compares the raw bytes, so separators,
// line ends and the Windows-1254 letters are all covered.
TEST_F(StoklarTest, TheBarcodeFileHoldsTheListedCardsByteForByte) {
    kart("K1", "Kalem", {{"BARKODU", T("123")}, {"FIYAT_SATIS1", 12.5}, {"FIYAT_ALIS2", 3.0}});
    // The name holds the field separator and a line feed. Written as they are they would add a
    // field and a record, so both are expected as spaces: "Silgi Beyaz Büyük".
    kart("K2", "Silgi|Beyaz\nBüyük", {{"BARKODU", T("8691234567895")}, {"FIYAT_SATIS1", 1234.5}});
    const QString yol = dir.path() + QStringLiteral("/BARKOD.BRC");
    QStringEncoder cp("windows-1254");
    // Prices go through the program's own display format, so the expected text follows that
    // setting and is not tied to one decimal sign.
    const auto fiyat = [](double v) { return db::formatFloat(FiyatDisplayFormat, v); };
    // kontrol drops the last character of the barcode, so 123 becomes 12 and 8691234567895 becomes
    // 869123456789. fiyatli adds the price and TL. secim picks the price: 0 is the first sales
    // price and 5 the second purchase price, which only K1 has.
    const struct {
        bool kontrol, fiyatli;
        int secim;
        QString beklenen;
    } durumlar[] = {
        {false, false, 0, T("123|Kalem|\r\n8691234567895|Silgi Beyaz Büyük|\r\n")},
        {true, false, 0, T("12|Kalem|\r\n869123456789|Silgi Beyaz Büyük|\r\n")},
        {false, true, 0,
         T("123|Kalem|") + fiyat(12.5) + T("|TL|\r\n8691234567895|Silgi Beyaz Büyük|") + fiyat(1234.5) + T("|TL|\r\n")},
        {false, true, 5, T("123|Kalem|") + fiyat(3) + T("|TL|\r\n8691234567895|Silgi Beyaz Büyük||TL|\r\n")},  // no price: its empty text
    };
    for (const auto& d : durumlar) {
        menudenAc("FiyatDeitirmeFiyatListesi1", [&](TF_StoklarF& l) {
            // A lower bound of K leaves out A1, A2 and B3, so only the two cards made in this test
            // reach the file.
            yaz(l.EditSTOKKODU1, T("K"));
            ASSERT_EQ(l.ListeSayisi(), 2);
            modalda<TK_BarkodAktarF>([&](TK_BarkodAktarF& b) {
                QApplication::setActiveWindow(&b);
                EXPECT_EQ(QApplication::focusWidget(), b.CheckKONTROL);
                EXPECT_FALSE(b.GroupFIYAT->isEnabled());
                // The boxes start unticked for each case, so one press of Space ticks them. The
                // price group must follow its box at once, before an index is chosen in it.
                if (d.kontrol) QTest::keyClick(b.CheckKONTROL, Qt::Key_Space);
                if (d.fiyatli) QTest::keyClick(b.CheckFIYAT, Qt::Key_Space);
                EXPECT_EQ(b.GroupFIYAT->isEnabled(), d.fiyatli);
                b.ComboFIYAT->setCurrentIndex(d.secim);
                QTest::mouseClick(b.BtnAktar, Qt::LeftButton);
                EXPECT_TRUE(b.isVisible()) << "the dialog stays open";
                EXPECT_TRUE(b.isEnabled());
                b.reject();
            });
            l.BarkodKaydet->trigger();
        });
        // Each case writes to the same path, so the file has to be read here, before the next case
        // replaces it.
        EXPECT_EQ(dosyaOku(yol), QByteArray(cp(d.beklenen))) << d.kontrol << d.fiyatli << d.secim;
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Barkod dosyası ") + yol + T(" olarak kaydedildi..."));
    }
}

// First the card limit, which must stop the dialog from opening at all, then a write that fails
// inside the opened dialog.
TEST_F(StoklarTest, TheBarcodeFileTakesAtMost5000CardsAndNamesAPathItCannotWrite) {
    // 4998 rows and the three seeded cards make 5001, with 5098 as the highest key. The upper
    // bound 5097 used later leaves exactly 5000.
    g->Lumora_DB.execute(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 4998) DO BEGIN I = I + 1; "
        "INSERT INTO STOK (BLSTKODU, STOKKODU, CINSI) VALUES (100 + :I, 'T' || :I, 'Toplu'); END END"));
    g->Lumora_DB.Transaction().commitRetaining();
    bool acildi = false;
    menudenAc("FiyatDeitirmeFiyatListesi1", [&](TF_StoklarF& l) {
        QTest::keyClick(&l, Qt::Key_F3);
        ASSERT_EQ(l.ListeSayisi(), 5001);
        modalda<TK_BarkodAktarF>([&](TK_BarkodAktarF& b) {
            acildi = true;
            b.reject();
        });
        l.BarkodKaydet->trigger();
        EXPECT_FALSE(acildi);
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Bir kerede maximum 5000 Stok Barkod dosyasına aktarılabilir."));
        yaz(l.EditBLSTKODU2, T("5097"));
        ASSERT_EQ(l.ListeSayisi(), 5000);
        // a folder in the file's place: the write fails and says where
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("BARKOD.BRC")));
        modalda<TK_BarkodAktarF>([&](TK_BarkodAktarF& b) {
            acildi = true;
            // Aktar is called directly to get its result. After a failure it must return false and
            // leave the dialog enabled, so that the user can try again or cancel.
            EXPECT_FALSE(b.Aktar());
            EXPECT_TRUE(b.isEnabled());
            b.reject();
        });
        l.BarkodKaydet->trigger();
    });
    EXPECT_TRUE(acildi);
    // Only the beginning is compared, because what follows the path is not fixed by this test.
    EXPECT_TRUE(mesajlar.value(mesajlar.size() - 1).startsWith(T("Barkod dosyası yazılamadı: ") + dir.path() +
                                                               T("/BARKOD.BRC")))
        << mesajlar.value(mesajlar.size() - 1).toStdString();
}

// Opens the bulk rows for a single card priced in dollars and presses the rate key on a rate
// column. The rate form has to work on the rows' own data source and have a function for handing
// rates over.
TEST_F(StoklarTest, TheBulkRowsRateButtonShowsTheRowsRatesWithTheRowsOwnFetch) {
    ayar("DVZKUL", T("1"));
    ayar("SHDVZKUL", T("1"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZ (BLDVKODU, SIMGE) VALUES (1, 'USD')"));
    g->Lumora_DB.execute(QStringLiteral("INSERT INTO DOVIZHR (BLDHKODU, SIMGE, ALIS, SATIS, TARIH) VALUES (1, 'USD', 39, 40, ?)"),
                         {QDate::currentDate()});
    // The card has to be priced in a currency before the entry form opens, because the row takes
    // DVZKUL from it, as the check in the form confirms.
    g->Lumora_DB.execute(QStringLiteral("UPDATE STOK SET DVZKUL = '1', DVZBRM = 'USD' WHERE STOKKODU = 'A1'"));
    g->Lumora_DB.Transaction().commitRetaining();
    // Puts the rate form under its class name, so that the F10 key can find and open it.
    anamenu::FormKaydet(QStringLiteral("TK_KurGosterF"), ZtFormClassOf<TK_KurGosterF>());
    bool kaynak = false, getirir = false;
    menudenAc("EskiKartlar1", [&](TF_StoklarF& l) {
        yaz(l.EditSTOKKODU2, T("A1"));
        ASSERT_EQ(l.ListeSayisi(), 1);
        gelince<TK_TopluStGr>([&](TK_TopluStGr& t) {
            QApplication::setActiveWindow(&t);
            // F10 acts on the active column, so the selling rate column is chosen first and the
            // choice confirmed through AktifKolon.
            ASSERT_TRUE(t.ZTRXDBGrid1->SelectField(QStringLiteral("DVZ_SATIS")));
            ASSERT_EQ(t.AktifKolon(), T("DVZ_SATIS"));
            ASSERT_EQ(t.Satirlar.Hr_T.fieldByName(QStringLiteral("DVZKUL")).asString(), T("1"));
            modalda<TK_KurGosterF>([&](TK_KurGosterF& k) {
                kaynak = k.Kaynak() == &t.Satirlar.Hr_S;
                getirir = bool(k.KurAktarici);
                k.reject();
            });
            QTest::keyClick(&t, Qt::Key_F10);
            t.Satirlar.Hr_T.emptyDataSet();
            t.close();
        });
        QTest::keyClick(&l, Qt::Key_T, Qt::ControlModifier);
    });
    EXPECT_TRUE(kaynak);
    EXPECT_TRUE(getirir);
}

// The package form is not the stock list, so menudenAc does not fit. Its handler is set up first
// and the menu row's form is opened at the end, and everything typed in between runs inside that
// form.
TEST_F(StoklarTest, APackageIsDefinedFromTheMenuWithAStockLinePickedByF6) {
    kart("P9", "Paketlik", {{"FIYAT_SATIS1", 7.5}});
    modalda<TK_StokPaketF>([&](TK_StokPaketF& p) {
        QApplication::setActiveWindow(&p);
        // A line needs a saved package to belong to, so F6 on an unsaved one only gives a message.
        // Ctrl+F2 then starts the package and Alt+F2 saves it, which the Browse state confirms.
        QTest::keyClick(&p, Qt::Key_F6);
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Paket Tanımlarını kaydediniz..."));
        QTest::keyClick(&p, Qt::Key_F2, Qt::ControlModifier);
        p.DBEditKODU->setFocus();
        QTest::keyClicks(p.DBEditKODU, QStringLiteral("pk1"));  // typed as capitals
        QTest::keyClick(p.DBEditKODU, Qt::Key_Return);
        QTest::keyClicks(p.DBEditADI, QStringLiteral("Set"));
        QTest::keyClick(&p, Qt::Key_F2, Qt::AltModifier);
        ASSERT_EQ(D_Stok->Paket_Ds.state(), db::DataSetState::Browse);
        modalda<TA_StokAraF>([](TA_StokAraF& a) {
            QApplication::setActiveWindow(&a);
            a.Edit2->setText(T("paketlik"));
            QTest::keyClick(a.Edit2, Qt::Key_Return);
        });
        QTest::keyClick(&p, Qt::Key_F6);
        // The search form was the active window, so the package form is made active again before
        // keys go to its quantity field.
        QApplication::setActiveWindow(&p);
        p.RxDBMIKTARI->setFocus();
        QTest::keyClicks(p.RxDBMIKTARI, QStringLiteral("3"));
        QTest::keyClick(p.RxDBMIKTARI, Qt::Key_Return);
        D_Stok->PaketDt_Ds.post();
        p.close();
    });
    const anamenu::Satir* r = anamenu::SatirBul(QStringLiteral("PaketTanmlar1"));
    ASSERT_TRUE(r);
    anamenu::FormuAc(r->Sinif);
    EXPECT_EQ(sql(QStringLiteral("SELECT KODU || '/' || ADI FROM STOK_PAKET")).toString(), T("PK1/Set"));
    // The join finds the line only if it carries the key of the package saved before it.
    EXPECT_EQ(sql(QStringLiteral("SELECT D.STOKKODU FROM STOK_PAKETDT D JOIN STOK_PAKET P ON P.BLST_PKKODU = "
                                 "D.BLST_PKKODU"))
                  .toString(),
              T("P9"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT MIKTARI FROM STOK_PAKETDT")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT FIYATI FROM STOK_PAKETDT")).toDouble(), 7.5) << "the card's sale price";
}

TEST_F(StoklarTest, TheLabelListGoesToTheBarcodePrinterThroughItsPrnTemplate) {
    QStringList gonderilen;
    // Takes the place of the printer. The file is read inside the hook, while it is sure to exist,
    // and each call adds two entries, the printer's name and the bytes sent.
    YaziciyaGonderici = [&](const QString& d, const QString& y) {
        gonderilen << y;
        QFile f(d);
        gonderilen << (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("(yok)"));
        return 0;
    };
    // The answers to the quantity question, in click order: 2 for the single card, then 1 for
    // adding the whole list. A further question would get 0.
    QStringList adetler{QStringLiteral("2"), QStringLiteral("1")};
    genel.OnInputQuery = [&](const QString&, const QString&, QString& v) {
        v = adetler.isEmpty() ? QStringLiteral("0") : adetler.takeFirst();
        return true;
    };
    kart("C9", "Çay [STOKKODU]");  // a bracket in a value is never filled
    const QString sablon = dir.path() + QStringLiteral("/etiket.prn");
    {
        QFile f(sablon);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // STOKKODU stands twice in the template, which means that one copy can hold two labels.
        // CINSI-1 and CINSI-2 are consecutive pieces of the name.
        f.write("N\r\nA[STOKKODU] [CINSI-1]/[CINSI-2]\r\nB[STOKKODU]\r\nP1\r\n");
    }
    menudenAc("StokAramaSeriEtiket1", [&](TF_StoklarF& l) {
        ASSERT_TRUE(l.PanelEtiket->isVisible());
        // The conditions come one after another: with no printer the message asks for one, and
        // with printer and template set but no label rows it says that none were found.
        QTest::keyClick(l.BtnPRNYazdir, Qt::Key_Space);
        EXPECT_EQ(mesajlar.value(mesajlar.size() - 1), T("Lütfen barkod yazıcısını belirtiniz"));
        l.ComboYazici->addItem(T("Etiket"));
        l.ComboYazici->setCurrentIndex(l.ComboYazici->count() - 1);
        l.FilenamePRN->setText(sablon);
        QTest::keyClick(l.BtnPRNYazdir, Qt::Key_Space);
        EXPECT_TRUE(mesajlar.value(mesajlar.size() - 1).startsWith(T("Basılacak etiket kaydı bulunamadı")));
        yaz(l.EditSTOKKODU1, T("B3"));  // B3 and C9
        QTest::mouseClick(l.BtnEkle, Qt::LeftButton);         // two of B3
        QTest::mouseClick(l.BtnHepsiniEkle, Qt::LeftButton);  // one of each
        ASSERT_EQ(l.Etiket_T.recordCount(), 4);
        l.Etiket_T.first();
        QTest::mouseClick(l.BtnCikar, Qt::LeftButton);  // a B3 goes: B3, B3, C9 stay
        ASSERT_EQ(l.Etiket_T.recordCount(), 3);
        l.SpinBolme->setValue(3);
        QTest::keyClick(l.BtnPRNYazdir, Qt::Key_Space);
    });
    // Both hooks capture local variables of this test by reference and must not be left in place
    // once those are gone.
    YaziciyaGonderici = nullptr;
    genel.OnInputQuery = nullptr;
    ASSERT_EQ(gonderilen.size(), 2);
    EXPECT_EQ(gonderilen[0], T("Etiket"));
    // numbered parts with a split of 3; a copy takes rows until its placeholders are filled
    EXPECT_EQ(gonderilen[1], T("N\r\nAB3 Yuz/de \r\nBB3\r\nP1\r\nN\r\nAC9 Cay/ [S\r\nB[STOKKODU]\r\nP1\r\n"));
}

// "Etiket Yaz" and "Seri Etiket": the design the report choice takes goes
// onto the label sheet, from the start position asked.
TEST_F(StoklarTest, TheLabelMenusPrintTheDesignOnTheLabelSheet) {
    const testetiket::Yazici yazici(dir.filePath(T("cikti")));
    testetiket::Secimler(dir.filePath(T("fiyat.lrd")), {T("STOKKODU"), T("CINSI")}, 3,
                         {T("StokDBEtiket"), T("StokSeriEtiket")});
    struct Durum {
        const char* ad;
        const char* dugme;
        const char* baslangic;
        QStringList cinsler;  // each name as often as it prints
    };
    const Durum durumlar[] = {
        {"one label per listed card from position 3", "SpeedEtiketYaz", "3", {"İpek İplik", "Dış Budak", "Yüzde %10 Çay"}},
        {"the current card three times", "SpeedSeriEtiket", "1", {"İpek İplik", "İpek İplik", "İpek İplik"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The same answer goes to each question asked in the case, so a case can set only one
        // value for them.
        genel.OnInputQuery = [&](const QString&, const QString&, QString& v) {
            v = T(d.baslangic);
            return true;
        };
        // The list of jobs is shared and grows from case to case, so the new job is found by
        // counting from here.
        const int onceki = int(testetiket::Yazici::Jobs().size());
        menudenAc("StokAramaSeriEtiket1", [&](TF_StoklarF& l) {
            QTest::keyClick(&l, Qt::Key_F3);  // every card, A1 first
            auto* b = l.findChild<QToolButton*>(T(d.dugme));
            ASSERT_TRUE(b && b->menu());
            b->menu()->actions().value(0)->trigger();  // "Yazdır"
        });
        const QStringList jobs = testetiket::Yazici::Jobs();
        ASSERT_EQ(jobs.size(), onceki + 1);
        const QString text = pdftest::pages(jobs.last()).join(QString());
        // The design prints this word once on each label, so its count is the number of labels.
        // The loop below then checks how often each name occurs, for example three times "İpek
        // İplik" in the second case.
        EXPECT_EQ(text.count(T("SAYIN")), d.cinsler.size());
        for (const QString& c : d.cinsler) EXPECT_EQ(text.count(c), d.cinsler.count(c)) << c.toStdString();
    }
    genel.OnInputQuery = nullptr;
}

// With sales prices logged, each label added takes the lowest logged sales
// prices of its stock over the last 30 days, or the newest row's with the
// box ticked; logged prices in a currency only for a card priced in it.
TEST_F(StoklarTest, LabelsTakeTheLoggedSalesPricesOfTheLast30Days) {
    const QString a1 = sql("SELECT BLSTKODU FROM STOK WHERE STOKKODU = 'A1'").toString();
    // Each log row tests one rule. The 40-day row has the lowest prices but lies outside the 30
    // days, the row of zeros is the newest but must not count as a price, and the dollar row
    // matters only for a card priced in dollars.
    const struct {
        int gun;
        const char* hesap;
        const char* dvz;
        double f1, f2;
    } loglar[] = {{5, "TL", "0", 10, 20}, {2, "TL", "0", 8, 25}, {40, "TL", "0", 1, 1},
                  {1, "TL", "0", 0, 0},   {3, "USD", "1", 2, 3}};
    int kod = 0;
    for (const auto& k : loglar)
        calistir(QStringLiteral("INSERT INTO STOK_FIYAT_DEGISIM_LOG (BLKODU, BLSTKODU, HESAP, DVZKUL, FIYAT_SATIS1, "
                                "FIYAT_SATIS2, FIYAT_SATIS3, FIYAT_SATIS4, KAYIT_TARIHI) VALUES (?, ?, ?, ?, ?, ?, 0, 0, "
                                "DATEADD(? DAY TO CURRENT_TIMESTAMP))"),
                 {++kod, a1, T(k.hesap), T(k.dvz), k.f1, k.f2, -k.gun});
    genel.OnInputQuery = [](const QString&, const QString&, QString& v) {
        v = QStringLiteral("1");
        return true;
    };
    // Over the rows of 5 and 2 days the lowest prices are 8 and 20, each taken by itself, while
    // the newest usable row gives 8 and 25 together. An empty QVariant means that the label field
    // must stay without a value.
    const struct {
        const char* ad;
        int tur;
        bool son, doviz;
        QVariant f1, f2, d1;
    } durumlar[] = {{"logging off: nothing read", 1, false, false, {}, {}, {}},
                    {"the lowest of each", 3, false, false, 8.0, 20.0, {}},
                    {"the newest row", 2, true, false, 8.0, 25.0, {}},
                    {"a card priced in USD takes its USD log too", 3, false, true, 8.0, 20.0, 2.0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ayar("STOK_FIYAT_LOG_ARALIGI", 30);
        ayar("STOK_FIYAT_LOG_TURU", d.tur);
        // This change to the card is not undone, so the dollar case has to stay the last one in
        // the table.
        if (d.doviz) {
            ayar("DVZKUL", T("1"));
            calistir("UPDATE STOK SET DVZKUL = '1', DVZBRM = 'USD' WHERE STOKKODU = 'A1'");
        }
        menudenAc("StokAramaSeriEtiket1", [&](TF_StoklarF& l) {
            // The box is offered only when logging is at 2 or above. Visibility is asked relative
            // to the panel, so it does not depend on whether the windows above it are shown.
            EXPECT_EQ(l.CheckSONFIYAT->isVisibleTo(l.PanelEtiket), d.tur >= 2);
            QTest::keyClick(&l, Qt::Key_F3);  // every card, A1 first
            // The click is aimed near the left edge, where the tick box is, since the middle of
            // the widget may lie outside the part that reacts.
            if (d.son) QTest::mouseClick(l.CheckSONFIYAT, Qt::LeftButton, {}, QPoint(4, l.CheckSONFIYAT->height() / 2));
            QTest::mouseClick(l.BtnEkle, Qt::LeftButton);
            ASSERT_EQ(l.Etiket_T.recordCount(), 1);
            EXPECT_EQ(l.Etiket_T.fieldByName(T("DEG_KSF1")).value(), d.f1);
            EXPECT_EQ(l.Etiket_T.fieldByName(T("DEG_KSF2")).value(), d.f2);
            EXPECT_EQ(l.Etiket_T.fieldByName(T("DEG_DKSF1")).value(), d.d1);
        });
    }
    genel.OnInputQuery = nullptr;
}
