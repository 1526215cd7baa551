// The invoice's "Pazarlama" tab driven by the user: who sees it, the
// salesperson picked in the search of salesperson accounts, the premium
// percents and amounts capped and following their bases, clearing, and
// what the save stores.
#include "tests/documents/invoice/forms/FaturaFormFixture.h"

#include "company/D_Sirket.h"
#include "core/data/ZtAdConnection.h"
#include "ui/controls/JvCalcEdit.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

namespace {

using namespace faturaformfx;

// The tests drive a real invoice form and read the outcome mostly from the header dataset h(),
// then check what was stored with SQL once the form has closed. SetUp supplies the one salesperson
// account, satirlar gives the premiums a base to work on, yaz commits a typed premium, and kaydet
// stores the invoice. The premium checks need the lines first, because an amount is a percent of
// the totals computed from them.
class FaturaPazarlama : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // With "2" a new grid line starts in the STOKKODU column, which satirlar relies on when it
        // types KALEM straight after Down.
        ayar("FAT_HRK_INDEX", QStringLiteral("2"));
        cari("PAZ1", "Satis Temsilcisi", {{"PAZ_KULLAN", "1"}, {"PAZ_URUN", 5.0}, {"PAZ_ISCILIK", 2.0},
                                           {"ADI", QStringLiteral("Ayse")}, {"SOYADI", QStringLiteral("Kaya")}});
    }
    // Asks about the tab itself, not the current page. If the page were not in the control,
    // indexOf would give -1 and the answer would also be false.
    static bool sekmeGorunur(TK_FaturaF& f) { return f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.TabPAZ)); }
    static double sayi(const char* n) { return h().fieldByName(QString::fromLatin1(n)).asFloat(); }
    // A value typed into a premium edit and taken by Tab.
    static void yaz(TJvCalcEdit* e, const char* t) {
        e->setFocus();
        // Selecting everything makes the typed digits replace the old value instead of joining it.
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(t));
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // Alt+F2 with an invoice number typed; the invoice is then stored.
    void kaydet(TK_FaturaF& f) {
        // The number edit sits on the first page, and a widget on a page that is not showing
        // cannot take the focus.
        f.PageControl1->setCurrentWidget(f.TabSheet1);
        f.DBEditFATURA_NO->setFocus();
        QTest::keyClicks(f.DBEditFATURA_NO, QStringLiteral("P-1"));
        QApplication::setActiveWindow(&f);
        tus(f, Qt::Key_F2, Qt::AltModifier);
        // Browse state means the header was posted. On failure the collected messages tell why it
        // was not.
        EXPECT_EQ(h().state(), db::DataSetState::Browse) << mesajlar.join('|').toStdString();
    }
    // Two lines of KALEM at 10: a product base of 20.
    void satirlar(TK_FaturaF& f) {
        f.ZTRXDBGrid1->setFocus();
        for (int i = 0; i < 2; ++i) {
            gridTus(f.ZTRXDBGrid1, Qt::Key_Down);
            gridYaz(f.ZTRXDBGrid1, QStringLiteral("KALEM"));
            gridTus(f.ZTRXDBGrid1, Qt::Key_Return);
            gridTus(f.ZTRXDBGrid1, Qt::Key_Tab);
            // A line still open is posted first, so that the totals below count both lines.
            if (D_Fatura->FaturaHr_T.editing()) D_Fatura->FaturaHr_T.post();
        }
        D_Fatura->FaturaHareketTopla();
    }
};

TEST_F(FaturaPazarlama, TheSalespersonIsPickedFromSalespeopleOnlyAndThePremiumsFollowCappedByTheirBases) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        satirlar(f);
        // Every product amount below is a share of this 20, so the test stops here if the base is
        // wrong.
        ASSERT_DOUBLE_EQ(double(PazUrunMatrahi), 20.0) << mesajlar.join('|').toStdString();
        f.PageControl1->setCurrentWidget(f.TabPAZ);
        EXPECT_TRUE(sekmeGorunur(f));
        EXPECT_FALSE(f.GroupPAZ->isVisibleTo(&f)) << "no premium yet: the group is hidden";
        tikla(f.DBCheckPAZKUL);
        EXPECT_EQ(m(h(), "PAZ_KULLAN"), QStringLiteral("1"));
        EXPECT_TRUE(f.GroupPAZ->isVisibleTo(&f));
        // the search lists salespeople only: ALICI is not found, PAZ1 is
        QStringList listelenen;
        // The handler is queued before the click, because the search is modal and the click does
        // not return until it closes.
        sonra([&] {
            auto* a = testmodal::active<TA_CariAraF>();
            if (!a) return;
            QApplication::setActiveWindow(a);
            QTest::keyClicks(a->Edit2, QStringLiteral("A"));
            QTest::keyClick(a->Edit2, Qt::Key_Return);
            // If the search picked nothing, closing it here lets the test fail on the name below
            // instead of hanging.
            if (QApplication::activeModalWidget() == a) a->reject();
        });
        QTest::mouseClick(f.SpeedButton16, Qt::LeftButton);
        QApplication::setActiveWindow(&f);
        EXPECT_EQ(m(h(), "PAZ_PERSONEL"), QStringLiteral("Ayse Kaya")) << mesajlar.join('|').toStdString();
        EXPECT_EQ(sayi("PAZ_URUNORAN"), 5.0);
        EXPECT_EQ(sayi("PAZ_ISCORAN"), 2.0);
        EXPECT_DOUBLE_EQ(sayi("PAZ_URUNTUTAR"), 1.0) << "5 % of 20 by the totals";
        // the name takes no typing
        f.DBEdit2->setFocus();
        QTest::keyClicks(f.DBEdit2, QStringLiteral("xyz"));
        EXPECT_EQ(f.DBEdit2->text(), QStringLiteral("Ayse Kaya"));
        // percent -> amount, amount -> percent, both capped
        const struct {
            bool oran;
            const char* yazilan;
            double oranSonra, tutarSonra;
        } durumlar[] = {{true, "10", 10, 2}, {false, "4", 20, 4}, {true, "150", 100, 20}, {false, "35", 100, 20}};
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.yazilan);
            yaz(d.oran ? f.DBEdit1 : f.RxDBCalcEdit1, d.yazilan);
            EXPECT_DOUBLE_EQ(sayi("PAZ_URUNORAN"), d.oranSonra);
            EXPECT_DOUBLE_EQ(sayi("PAZ_URUNTUTAR"), d.tutarSonra);
        }
        // no labour lines: a labour base of 0, the pair does not follow
        yaz(f.RxDBCalcEdit4, "150");
        EXPECT_EQ(sayi("PAZ_ISCORAN"), 100.0);
        EXPECT_EQ(sayi("PAZ_ISCTUTAR"), 0.0);
        // The loop left 100 % and 20, so a distinct pair, 10 % and 2, is set for the save to
        // store.
        yaz(f.DBEdit1, "10");
        kaydet(f);
    });
    EXPECT_EQ(sql(QStringLiteral("SELECT PAZ_KULLAN || ':' || PAZ_PERSONEL FROM FATURA")).toString(),
              QStringLiteral("1:Ayse Kaya"));
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT PAZ_URUNORAN FROM FATURA")).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("SELECT PAZ_URUNTUTAR FROM FATURA")).toDouble(), 2.0);
}

TEST_F(FaturaPazarlama, ClearingKeepsTheTickAndAStaffMemberWithoutTheRightNeverSeesTheTab) {
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        cariSec(f, QStringLiteral("ALICI"));
        f.PageControl1->setCurrentWidget(f.TabPAZ);
        tikla(f.DBCheckPAZKUL);
        // The account is handed over through the global code, without the search window, and the
        // global goes back to 0 so that no later form picks it up.
        KopyaPazarlamaciKodu = sql(QStringLiteral("SELECT BLCRKODU FROM CARI WHERE CARIKODU = 'PAZ1'")).toDouble();
        f.PazarlamaciAktar();
        KopyaPazarlamaciKodu = 0;
        EXPECT_EQ(m(h(), "PAZ_PERSONEL"), QStringLiteral("Ayse Kaya"));
        QTest::mouseClick(f.SpeedButton17, Qt::LeftButton);
        EXPECT_EQ(m(h(), "PAZ_PERSONEL"), QString());
        EXPECT_EQ(sayi("PAZ_PERSONELK") + sayi("PAZ_URUNORAN") + sayi("PAZ_ISCORAN"), 0.0);
        EXPECT_EQ(m(h(), "PAZ_KULLAN"), QStringLiteral("1"));
        EXPECT_TRUE(f.DBCheckPAZKUL->isChecked());
        kaydet(f);
    });
    // The stored invoice gets its salesperson back, so the missing tab below cannot be put down to
    // an invoice without one.
    calistir(QStringLiteral("UPDATE FATURA SET PAZ_PERSONEL = 'Ayse Kaya'"));
    TZtAdConnection& s = D_Sirket->Sirket_DB;
    s.setParam(QStringLiteral("Database"), testdb::freshDatabase(schema::DbKind::Company, dir.path()));
    s.connect();
    // Only PAZ_GOR is empty. The other rights are given, so the invoice itself still opens for
    // this user.
    s.execute(QStringLiteral("INSERT INTO PERSONEL_YETKI (BLPYKODU, BLPRKODU, CARI_GOR, STOK_GOR, FATURA_GOR, PAZ_GOR) "
                             "VALUES (1, 5, '1', '1', '1', '')"));
    s.Transaction().commitRetaining();
    D_Sirket->PerYetki_DS.paramByName(QStringLiteral("BLPRKODU")).setValue(5);
    D_Sirket->PerYetki_DS.open();
    AktifKullanici = QStringLiteral("AHMET");
    // Makes the next form open the stored invoice instead of a new one.
    AcilacakFaturaKodu = sql(QStringLiteral("SELECT BLFTKODU FROM FATURA")).toDouble();
    formda("YurtiSat1", [&](TK_FaturaF& f) {
        // The tick was loaded with the invoice, so it is the missing right that hides the tab.
        EXPECT_EQ(m(h(), "PAZ_KULLAN"), QStringLiteral("1")) << mesajlar.join('|').toStdString();
        EXPECT_FALSE(sekmeGorunur(f));
    });
}

} // namespace
