// The dispatch-note list from the main menu over a fixture of notes: the
// filters (hours as hh:mm:00), the totals by direction and money with the VAT
// box, the old-notes mode without prints and totals, the invoice right, and a
// note opened in its entry form.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "company/D_Sirket.h"
#include "documents/invoice/forms/F_IrsaliyeU.h"
#include "documents/trade/D_IrsaliyeU.h"
#include "documents/trade/forms/IrsaliyeFormlari.h"
#include "documents/trade/forms/K_IrsaliyeU.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/forms/ZTFormHeader.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <set>

namespace {

using namespace faturaformfx;

// Seeds dispatch notes with irsaliye(), opens the list by the name of its menu item through
// listede(), and checks it inside the callback while the list is still open. The tests act by
// keys, clicks and control values, then read the outcome from the form and from the search dataset
// it shares through the global D_Irsaliye. That data module must exist before the forms are
// registered and the menu is refreshed. Forms also pass state through globals, which TearDown puts
// back so that one test does not steer the next.
class IrsaliyeListesi : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        irs = std::make_unique<TD_Irsaliye>();
        IrsaliyeFormlariniKaydet();
        anamenu::DurumYenile(p->Ana->menuBar());
    }
    void TearDown() override {
        // A failed test can leave a modal window open; it is closed while the data module behind
        // it still exists.
        testmodal::closeActive();
        irs.reset();
        // These globals outlive the fixture object, so a flag left true would make the next test
        // start as if a form were already open.
        IrsaliyeFormAcik = IrsGelenGiden = IrsaliyeListesiAcik = false;
        K_IrsaliyeF = nullptr;
        AcilacakIrsaliyeKodu = 0;
        IrsaliyeDurum = 0;
        FaturaFormTest::TearDown();
    }
    // Writes one note: outgoing, at 10:00, total 100 with 18 VAT, not issued. Entries in diger
    // replace these values or add columns. FATURALANDI is not among the defaults, so a plain note
    // has no invoiced mark at all, which the "not invoiced" case depends on.
    void irsaliye(int kod, std::map<QString, QVariant> diger = {}) {
        satirYaz(QStringLiteral("IRSALIYE"),
                 {"BLIRKODU", "BLCRKODU", "CARIKODU", "UNVANI", "IRSALIYE_NO", "TARIHI", "SAATI", "GELEN_GIDEN",
                  "TOPLAM_GENEL", "TOPLAM_KDV", "DVZKUL", "IRSALIYE_KESILDI"},
                 {kod, ilkCari, QStringLiteral("ALICI"), U("Alıcı Ticaret"), QStringLiteral("I-%1").arg(kod),
                  QDate(2026, 1, 10), QTime(10, 0), "0", 100.0, 18.0, "0", "0"},
                 diger);
    }
    void listede(const char* Oge, std::function<void(TF_IrsaliyeF&)> Adim) { listedeAc<TF_IrsaliyeF>(Oge, std::move(Adim)); }
    // Collects the keys the last filter found; a set, so the sort order of the list does not
    // matter. A closed query gives an empty set. The walk leaves the shared cursor at the end, so
    // a test that needs a current note must locate it again.
    static std::set<int> kodlar() {
        std::set<int> s;
        db::DataSet& q = D_Irsaliye->Irsaliye_Ara_Ds;
        if (!q.active()) return s;
        for (q.first(); !q.eof(); q.next()) s.insert(q.fieldByName(QStringLiteral("BLIRKODU")).asInteger());
        return s;
    }
    // Reads a cell of the totals row for one money. A missing row gives "<yok>", so the comparison
    // fails visibly instead of reading whichever row is current.
    static QString alt(TF_IrsaliyeF& f, const QString& Hesap, const char* Alan) {
        if (!f.Alt_T.locate(QStringLiteral("HESAP"), Hesap)) return QStringLiteral("<yok>");
        return f.Alt_T.fieldByName(QLatin1String(Alan)).asString();
    }
    std::unique_ptr<TD_Irsaliye> irs;
};

TEST_F(IrsaliyeListesi, EachFilterAddsItsConditionAndHoursCompareWithZeroSeconds) {
    irsaliye(1, {{"SAATI", QTime(9, 30, 45)}, {"FATURALANDI", "1"}});
    irsaliye(2, {{"GELEN_GIDEN", "1"}, {"SAATI", QTime(9, 30, 0)}, {"IRSALIYE_KESILDI", "1"}});
    irsaliye(3, {{"UNVANI", U("D'Arc Ltd")}, {"FATURALANDI", "0"}, {"SEVK_TARIHI", QDate(2026, 2, 1)}});
    irsaliye(4, {{"IADE_IRSALIYESI", "1"}, {"TOPLAM_GENEL", 500.0}, {"IRSALIYE_NO", "XY-4"}});
    // One filter case: ad names it in a failure, ayarla sets the filter on a cleared form, and
    // beklenen holds the keys that must remain.
    struct Durum {
        const char* ad;
        std::function<void(TF_IrsaliyeF&)> ayarla;
        std::set<int> beklenen;
    };
    // For the hour cases, note 1 is at 09:30:45, note 2 at 09:30:00 and the others at 10:00. Up to
    // 09:30 therefore keeps only note 2, and from 09:31 keeps only 3 and 4. "Not invoiced" must
    // take both the stored "0" of note 3 and the absent mark of notes 2 and 4. Radio indexes
    // differ between groups: issued is index 0, while outgoing and invoiced are index 1.
    const std::vector<Durum> durumlar{
        {"outgoing", [](TF_IrsaliyeF& f) { f.RadioIRSTUR->SetItemIndex(1); }, {1, 3, 4}},
        {"incoming", [](TF_IrsaliyeF& f) { f.RadioIRSTUR->SetItemIndex(2); }, {2}},
        {"invoiced", [](TF_IrsaliyeF& f) { f.RadioFATLANDI->SetItemIndex(1); }, {1}},
        {"not invoiced, an empty mark too", [](TF_IrsaliyeF& f) { f.RadioFATLANDI->SetItemIndex(2); }, {2, 3, 4}},
        {"issued", [](TF_IrsaliyeF& f) { f.RadioKESILDI->SetItemIndex(0); }, {2}},
        {"returns", [](TF_IrsaliyeF& f) { f.CheckIADE->setChecked(true); }, {4}},
        {"hour to 09:30 is 09:30:00", [](TF_IrsaliyeF& f) { QTest::keyClicks(f.EditSAAT2, QStringLiteral("09:30")); }, {2}},
        {"hour from 09:31", [](TF_IrsaliyeF& f) { QTest::keyClicks(f.EditSAAT1, QStringLiteral("09:31")); }, {3, 4}},
        {"an apostrophe in the title", [](TF_IrsaliyeF& f) { QTest::keyClicks(f.EditUNVAN, QStringLiteral("d'a")); }, {3}},
        {"note number starts with", [](TF_IrsaliyeF& f) { QTest::keyClicks(f.EditIRSNO, QStringLiteral("xy")); }, {4}},
        {"key range, letters ignored",
         [](TF_IrsaliyeF& f) {
             // The x must be dropped, leaving the range 2 to 3.
             QTest::keyClicks(f.EditBLIRKODU1, QStringLiteral("2x"));
             QTest::keyClicks(f.EditBLIRKODU2, QStringLiteral("3"));
         },
         {2, 3}},
        {"dispatch date", [](TF_IrsaliyeF& f) { f.DateSEVK1->SetDate(QDate(2026, 1, 15)); }, {3}},
        {"amount of 0 adds nothing", [](TF_IrsaliyeF& f) { f.RxCalcKPB2->SetValue(0); }, {1, 2, 3, 4}},
        {"amount from", [](TF_IrsaliyeF& f) { f.RxCalcKPB1->SetValue(200); }, {4}},
    };
    listede("rsaliyeDkm1", [&](TF_IrsaliyeF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("İrsaliye Dökümü"));
        for (const Durum& d : durumlar) {
            // Each expected set holds for a single filter, so the previous case has to be cleared
            // or its condition would narrow this one too.
            QTest::mouseClick(f.IQGrap3, Qt::LeftButton);  // "Temizle"
            EXPECT_TRUE(f.EditSAAT1->text().isEmpty() && f.EditSAAT2->text().isEmpty()) << "clearing resets both hours";
            d.ayarla(f);
            QTest::keyClick(&f, Qt::Key_F2);
            EXPECT_EQ(kodlar(), d.beklenen) << d.ad << " " << mesajlar.join('|').toStdString();
        }
        // The last case left only note 4 in the list, hence a count of 1.
        f.ZtWinButtonKayitSayisi->click();
        EXPECT_EQ(f.StatusPanel[1]->text(), QStringLiteral("1"));
    });
}

// Notes 1 and 2 are outgoing and note 3 incoming, all in local money; note 4 is outgoing in USD.
// VAT is 1 + 1 against 5, so the box shows 2,00, 5,00 and a difference of 3,00.
TEST_F(IrsaliyeListesi, TotalsByDirectionAndMoneyWithTheVatBox) {
    ayar("DVZKUL", "1");
    irsaliye(1, {{"TOPLAM_GENEL", 10.005}, {"TOPLAM_KDV", 1.0}});
    irsaliye(2, {{"TOPLAM_GENEL", 10.005}, {"TOPLAM_KDV", 1.0}});
    irsaliye(3, {{"GELEN_GIDEN", "1"}, {"TOPLAM_GENEL", 5.0}, {"TOPLAM_KDV", 5.0}});
    // posted in currency: in the USD row only
    irsaliye(4, {{"DVZKUL", "1"}, {"DVZ_HSISLE_CR", "1"}, {"DVZBRM", "USD"}, {"TOPLAM_GENEL", 3000.0},
                 {"TOPLAM_DOVIZ", 100.0}, {"TOPLAM_KDV", 0.0}});
    listede("rsaliyeDkm1", [&](TF_IrsaliyeF& f) {
        EXPECT_FALSE(f.PanelAlt->isVisible());
        QTest::keyClick(&f, Qt::Key_F3);
        EXPECT_TRUE(f.PanelAlt->isVisible());
        // Each 10.005 becomes 10.01 before adding, giving 20.02; rounding the sum 20.01 afterwards
        // would lose a cent. Note 4's 3000 must stay out of this row as well.
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "TPL_SATIS_STR"), QStringLiteral("20,02")) << "rounded per note";
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "TPL_ALIS_STR"), QStringLiteral("5,00"));
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "FARK_STR"), QStringLiteral("15,02"));
        EXPECT_EQ(alt(f, QStringLiteral("USD"), "TPL_SATIS_STR"), QStringLiteral("100,00"));
        EXPECT_EQ(f.LabelGIDEN->text(), QStringLiteral("2,00"));
        EXPECT_EQ(f.LabelGELEN->text(), QStringLiteral("5,00"));
        EXPECT_EQ(f.LabelFARK->text(), QStringLiteral("3,00"));
        // The side follows the larger VAT: incoming 5 exceeds outgoing 2 here. Once only outgoing
        // notes are listed, 2 stands against 0 and the side turns.
        EXPECT_EQ(f.LabelTARAF->text(), QStringLiteral("Alacak"));
        f.RadioIRSTUR->SetItemIndex(1);
        // With the panel already open, F2 alone must recompute the totals for the new filter.
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_EQ(alt(f, QStringLiteral("TL"), "TPL_ALIS_STR"), QStringLiteral("0,00")) << "outgoing only";
        EXPECT_EQ(f.LabelTARAF->text(), U("Borç"));
        // a filter that finds nothing hides the panel
        QTest::keyClicks(f.EditIRSNO, QStringLiteral("yok"));
        QTest::keyClick(&f, Qt::Key_F2);
        EXPECT_FALSE(f.PanelAlt->isVisible());
    });
}

TEST_F(IrsaliyeListesi, TheOldNotesModeHasNoPrintsNorTotalsAndOpensTheChosenNote) {
    irsaliye(1);
    irsaliye(2, {{"GELEN_GIDEN", "1"}});
    bool acildi = false;
    listede("Eskirsaliyeler1", [&](TF_IrsaliyeF& f) {
        EXPECT_EQ(f.ZTFormHeader1->Title(), U("Eski İrsaliyeler"));
        EXPECT_FALSE(f.Yaz->isVisible());
        EXPECT_TRUE(f.Faturalandir->isVisible()) << "the administrator has the invoice right";
        EXPECT_TRUE(f.Faturalandir->isEnabled()) << "on with its form registered";
        // Hiding the button is not enough, so the keys are tried too: afterwards the list must
        // still be the active modal window, with no totals shown or computed.
        QTest::keyClick(&f, Qt::Key_F3);
        QTest::keyClick(&f, Qt::Key_F4);
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
        EXPECT_FALSE(f.PanelAlt->isVisible());
        EXPECT_EQ(f.Alt_T.recordCount(), 0) << "no totals";
        // Note 2 is the incoming one, so IrsGelenGiden turning true shows that the direction comes
        // from the chosen note.
        ASSERT_TRUE(D_Irsaliye->Irsaliye_Ara_Ds.locate(QStringLiteral("BLIRKODU"), 2));
        // Queued before F8 is pressed, because the key press does not return until the note's form
        // closes.
        sonra([&] {
            auto* k = testmodal::active<TK_IrsaliyeF>();
            ASSERT_TRUE(k);
            acildi = true;
            EXPECT_TRUE(IrsGelenGiden);
            EXPECT_EQ(D_Irsaliye->Irsaliye_Ds.fieldByName(QStringLiteral("IRSALIYE_NO")).asString(), QStringLiteral("I-2"));
            k->close();
        });
        // The answer No is for the question about filtering again, asked on the way back from the
        // note.
        cevaplar = {mrNo};
        mesajlar.clear();
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_TRUE(mesajlar.contains(U("Yeniden filtreleme yapılsın mı?")));
        // a double click filters again without asking and comes back to the note
        db::DataSet& q = D_Irsaliye->Irsaliye_Ara_Ds;
        ASSERT_TRUE(q.locate(QStringLiteral("BLIRKODU"), 2));
        // recNo() counts from 1 and model rows from 0. The index is taken while the cursor stands
        // on note 2; the cursor then goes to the first record, and selecting the index has to
        // bring it back.
        const QModelIndex i =
            f.ZTRXDBGrid1->model()->index(q.recNo() - 1, f.ZTRXDBGrid1->ColumnByFieldName(QStringLiteral("IRSALIYE_NO")));
        q.first();
        f.ZTRXDBGrid1->scrollTo(i);
        const int filtre = f.FiltreSayisi;
        acildi = false;
        acilinca<TK_IrsaliyeF>([&](TK_IrsaliyeF* k) {
            // If the expected form did not come up, whatever is open is closed, so that the double
            // click can return and the test fails instead of hanging.
            if (!k) return (void)testmodal::closeActive();
            acildi = true;
            k->close();
        });
        mesajlar.clear();
        f.ZTRXDBGrid1->setCurrentIndex(i);
        emit f.ZTRXDBGrid1->doubleClicked(i);
        EXPECT_TRUE(acildi);
        EXPECT_FALSE(mesajlar.contains(U("Yeniden filtreleme yapılsın mı?")));
        EXPECT_EQ(f.FiltreSayisi, filtre + 1);
        EXPECT_EQ(q.fieldByName(QStringLiteral("BLIRKODU")).asInteger(), 2);
    });
    // Checked outside the callback, so the test also fails if the list never opened and none of
    // the inner checks ran.
    EXPECT_TRUE(acildi);
}

TEST_F(IrsaliyeListesi, FaturalandirIsHiddenWithoutTheInvoiceRight) {
    TZtAdConnection& s = D_Sirket->Sirket_DB;
    s.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    s.connect();
    // The right to see invoices is left empty rather than '0'; an empty mark must count as no
    // right.
    s.execute(QStringLiteral("INSERT INTO PERSONEL_YETKI (BLPYKODU, BLPRKODU, CARI_GOR, STOK_GOR, FATURA_GOR, IRS_GOR) "
                             "VALUES (1, 5, '1', '1', '', '1')"));
    s.Transaction().commitRetaining();
    D_Sirket->PerYetki_DS.paramByName(QStringLiteral("BLPRKODU")).setValue(5);
    D_Sirket->PerYetki_DS.open();
    AktifKullanici = QStringLiteral("AHMET");
    listede("rsaliyeDkm1", [&](TF_IrsaliyeF& f) {
        EXPECT_FALSE(f.Faturalandir->isVisible());
        // The shortcut must be as dead as the button is hidden: no other window may come up over
        // the list.
        QTest::keyClick(&f, Qt::Key_F9);
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
    });
}

// Two modal levels run inside the last call: the entry form opens, its Ctrl+F opens the list, and
// F8 there picks a note. Each callback is queued before the step that blocks, so the inner one
// ends first and the outer one then checks the loaded note.
TEST_F(IrsaliyeListesi, TheDispatchFormsOldNotesCommandPicksAnotherNoteAndLoadsIt) {
    irsaliye(1);
    irsaliye(2, {{"IRSALIYE_NO", "Y-2"}});
    bool secildi = false;
    sonra([&] {
        auto* k = testmodal::active<TK_IrsaliyeF>();
        ASSERT_TRUE(k);
        // Qt delivers shortcuts only to the active window, so it is set by hand here and again for
        // the list.
        QApplication::setActiveWindow(k);
        sonra([&] {
            auto* l = testmodal::active<TF_IrsaliyeF>();
            ASSERT_TRUE(l);
            QApplication::setActiveWindow(l);
            EXPECT_EQ(l->ZTFormHeader1->Title(), U("Eski İrsaliyeler"));
            // A lower-case y must find only "Y-2"; Return in the field runs the filter without F2.
            QTest::keyClicks(l->EditIRSNO, QStringLiteral("y"));
            QTest::keyClick(l->EditIRSNO, Qt::Key_Return);
            ASSERT_EQ(D_Irsaliye->Irsaliye_Ara_Ds.recordCount(), 1);
            secildi = true;
            QTest::keyClick(l, Qt::Key_F8);
            EXPECT_FALSE(l->isVisible()) << "the list closes, the form loads";
        });
        QTest::keyClick(k, Qt::Key_F, Qt::ControlModifier);
        EXPECT_EQ(D_Irsaliye->Irsaliye_Ds.fieldByName(QStringLiteral("IRSALIYE_NO")).asString(), QStringLiteral("Y-2"));
        k->close();
    });
    ASSERT_TRUE(CariBelgeAcicilari.Irsaliye(1));
    EXPECT_TRUE(secildi);
}

} // namespace

namespace {

// The list shows its amounts in the local money's format.
TEST_F(IrsaliyeListesi, TheAmountsShowInTheMoneyFormat) {
    // The figures agree with each other, 1216.25 + 18.25 = 1234.50, and the total passes a
    // thousand so that the grouping dot shows beside the decimal comma.
    irsaliye(1, {{"TOPLAM_GENEL", 1234.5}, {"TOPLAM_KDV", 18.25}, {"TOPLAM_ARA", 1216.25}});
    listede("rsaliyeDkm1", [&](TF_IrsaliyeF& f) {
        QTest::keyClick(&f, Qt::Key_F2);
        const QMap<QString, QString> r = gridfx::satir(*f.ZTRXDBGrid1, 0);
        EXPECT_EQ(r.value(QStringLiteral("Genel Toplam")), QStringLiteral("1.234,50"));
        EXPECT_EQ(r.value(U("KDV Tutarı")), QStringLiteral("18,25"));
        EXPECT_EQ(r.value(QStringLiteral("KDV siz Toplam")), QStringLiteral("1.216,25"));
        ekran(f, "irsaliye-listesi");
    });
}

} // namespace
