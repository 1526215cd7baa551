// The current-account search: the statement, the pick and the keys.
#include "accounts/forms/A_CariAraU.h"
#include "accounts/forms/A_HizliCariU.h"
#include "accounts/forms/CariGrupCombo.h"
#include "platform/db/Statement.h"
#include "tests/accounts/forms/CariFormFixture.h"
#include "tests/support/GridMetni.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using carifx::CariFormTest;

// Drives the current-account search over four cards whose fields are chosen so that search columns
// and groups give different answers. The window fills the account module's Cari_Ara1_Ds, which the
// tests read directly; a pick comes back through the globals SecilenCariBlKodu and
// SecilenCariKodu. Where the window is opened by carif::CariAra(), the steps are handed to sonra
// first and act on the active modal window.
class CariAra : public CariFormTest {
protected:
    void SetUp() override {
        CariFormTest::SetUp();
        kart("K1", QString::fromUtf8("şahin ltd"), {{"GRUBU", "AB"}, {"ADI", "Ali"}});
        kart("K2", "Kahve Evi", {{"GRUBU", "ACENTA"}, {"OZEL_KOD", "AH1"}});
        kart("K3", "O'Neil", {{"GRUBU", "B"}, {"SOYADI", "Dahi"}});
        kart("K4", "Zeytin", {{"GRUBU", "A"}});
    }
    // Read from the shared dataset in its own row order, so the form that searched need not be
    // asked; a caller that does not test the order sorts first.
    QStringList unvanlar() {
        QStringList l;
        TZtAdQuery& d = c->Cari_Ara1_Ds;
        for (d.first(); !d.eof(); d.next()) l << f(d, "UNVANI").asString();
        return l;
    }
};

TEST_F(CariAra, TheSearchMatchesByColumnGroupPrefixAndTurkishCase) {
    // "ah" stands in the titles şahin and Kahve, in the surname Dahi of K3 and in the special code
    // AH1 of K2, so one text yields two, three or one hit depending on the button. Group "A" takes
    // AB, ACENTA and A but not B.
    const struct {
        const char* metin;
        const char* radyo;
        const char* grup;
        QStringList beklenen;
    } cases[] = {
        {"ah", "RadioButton1", " ", {QString::fromUtf8("şahin ltd"), "Kahve Evi"}},
        {"ahi", "RadioButton1", " ", {QString::fromUtf8("şahin ltd")}},      // 'şahin' through 'ŞAHİN'
        {"", "RadioButton1", "A", {"Kahve Evi", QString::fromUtf8("şahin ltd"), "Zeytin"}},  // prefix groups
        {"ah", "RadioButton5", " ", {QString::fromUtf8("şahin ltd"), "Kahve Evi", "O'Neil"}},  // Hepsi
        {"'", "RadioButton1", " ", {"O'Neil"}},                               // a quote is a plain character
        {"ah", "RadioButton6", " ", {"Kahve Evi"}},
        {"x", "RadioButton4", " ", {}},
        {"%", "RadioButton1", " ", {}},                                      // typed wildcards are plain, as
        {"_ahin", "RadioButton5", " ", {}},                                  // in the stock search
    };
    for (const auto& k : cases) {
        TA_CariAraF a;
        a.Edit2->setText(QString::fromUtf8(k.metin));
        a.findChild<QRadioButton*>(QString::fromLatin1(k.radyo))->setChecked(true);
        a.ComboBox1->setEditText(QString::fromLatin1(k.grup));
        a.DFWAOLButton1Click();
        QStringList bulunan = unvanlar(), beklenen = k.beklenen;
        bulunan.sort();
        beklenen.sort();
        EXPECT_EQ(bulunan, beklenen) << k.metin << ' ' << k.radyo << ' ' << k.grup;
    }
}

TEST_F(CariAra, MarkerTextsAreSearchedAsTyped) {
    // The titles look like pieces of a statement, and each search must find the one card so
    // titled.
    kart("K5", "#001", {});
    kart("K6", "GEN_ID(X,1)", {});
    kart("K7", "LEFT JOIN1", {});
    for (const char* metin : {"#001", "GEN_ID(X,1)", "LEFT JOIN1"}) {
        TA_CariAraF a;
        a.Edit2->setText(QString::fromLatin1(metin));
        a.RadioButton1->setChecked(true);
        a.DFWAOLButton1Click();
        EXPECT_EQ(unvanlar(), QStringList{QString::fromLatin1(metin)}) << metin;
    }
}

TEST_F(CariAra, HepsiOrdersByKeyAndTheColumnsByTheirOwnOrder) {
    TA_CariAraF a;
    a.RadioButton5->setChecked(true);
    a.DFWAOLButton1Click();
    // Hepsi follows the primary key, here the order in which SetUp made the cards; by title Kahve
    // Evi would come first.
    EXPECT_EQ(unvanlar(), (QStringList{QString::fromUtf8("şahin ltd"), "Kahve Evi", "O'Neil", "Zeytin"}));
    a.RadioButton4->setChecked(true);
    a.Edit2->setText(QStringLiteral("K"));
    a.DFWAOLButton1Click();
    EXPECT_EQ(a.AramaSQL().last(), QStringLiteral("ORDER BY CARIKODU"));
    EXPECT_EQ(unvanlar().size(), 4);
}

TEST_F(CariAra, EachOrderReadsItsIndexSoTheFirstPageNeedsNoSort) {
    const struct {
        const char *radyo, *plan;
    } cases[] = {
        {"RadioButton1", "ORDER IDX_CARI_UNVANI"}, {"RadioButton2", "ORDER IDX_CARI_ADI"},
        {"RadioButton3", "ORDER IDX_CARI_SOYADI"}, {"RadioButton4", "ORDER IDX_CARI_CARIKODU"},
        {"RadioButton6", "ORDER IDX_CARI_OZEL_KOD"}, {"RadioButton5", "ORDER PK_CARI"},
    };
    // The plan is asked for with and without a typed text, because an added condition can make the
    // database choose another index.
    for (const char* metin : {"", "ah"})
        for (const auto& k : cases) {
            TA_CariAraF a;
            a.findChild<QRadioButton*>(QString::fromLatin1(k.radyo))->setChecked(true);
            a.Edit2->setText(QString::fromLatin1(metin));
            // Preparing is enough to get the plan, and nothing is executed. SORT in it would mean
            // that all matching rows are read before the first one is returned, whereas ORDER
            // walks the index.
            db::Statement st(g->Lumora_DB, &g->Lumora_DB.Transaction());
            st.prepare(a.AramaSQL().join(QLatin1Char('\n')));
            const QString plan = st.plan();
            EXPECT_TRUE(plan.contains(QLatin1String(k.plan)) && !plan.contains(QLatin1String("SORT")))
                << k.radyo << " '" << metin << "': " << plan.toStdString();
        }
}

TEST_F(CariAra, EnterSearchesThenPicksTheSingleHitAndVazgecPicksNothing) {
    bool kapandi = false;
    sonra([&] {
        auto* a = testmodal::active<TA_CariAraF>();
        ASSERT_TRUE(a);
        QApplication::setActiveWindow(a);
        // "ahi" is in one title only, so a single Enter both searches and picks.
        QTest::keyClicks(a->Edit2, QStringLiteral("ahi"));
        QTest::keyClick(a->Edit2, Qt::Key_Return);
        // Read before closeActive, which is there so that CariAra() returns even when Enter did
        // not close the window.
        kapandi = !a->isVisible();
        testmodal::closeActive();
    });
    carif::CariAra();
    EXPECT_TRUE(kapandi);
    EXPECT_EQ(SecilenCariKodu, QStringLiteral("K1"));
    EXPECT_GT(SecilenCariBlKodu, 0);
    EXPECT_FALSE(CariAraAcik);

    // several hits: Enter searches and stays; the second Enter picks the current row
    sonra([&] {
        auto* a = testmodal::active<TA_CariAraF>();
        ASSERT_TRUE(a);
        // "e" is in three titles, Kahve Evi, O'Neil and Zeytin, so the first confirmation searches
        // and leaves the window open.
        a->Edit2->setText(QStringLiteral("e"));
        a->Edit2Change();
        a->TamamExecute();
        EXPECT_TRUE(a->isVisible());
        a->IQGrap1Click();  // Vazgeç
    });
    carif::CariAra();
    // Giving up overwrites the K1 of the pick above with -1 and an empty code; a caller can tell
    // this from the picked key, which is above 0.
    EXPECT_EQ(SecilenCariBlKodu, -1);
    EXPECT_TRUE(SecilenCariKodu.isEmpty());
}

TEST_F(CariAra, TamamOnAnEmptyResultPicksNothingAndTheColumnChoiceIsKept) {
    sonra([&] {
        auto* a = testmodal::active<TA_CariAraF>();
        ASSERT_TRUE(a);
        a->RadioButton4->setChecked(true);
        a->Edit2->setText(QStringLiteral("yok"));
        a->DFWAOLButton1Click();
        a->IQGrap2Click();
    });
    carif::CariAra();
    EXPECT_EQ(SecilenCariBlKodu, -1);
    bool kodSecili = false;
    sonra([&] {
        auto* a = testmodal::active<TA_CariAraF>();
        ASSERT_TRUE(a);
        // This is a new window; the code column chosen in the one before is still checked, though
        // that one picked nothing.
        kodSecili = a->RadioButton4->isChecked();
        a->IQGrap1Click();
    });
    carif::CariAra();
    EXPECT_TRUE(kodSecili);
}

TEST_F(CariAra, BalanceButtonRefusesWhileTheQuickWindowIsOpen) {
    TA_CariAraF a;
    HizliCariAcik = true;
    a.IQGrap3Click();
    EXPECT_EQ(mesajlar.value(0), QString::fromUtf8("Cari Bakiye penceresi arka tarafta çalışmaktadır.."));
}

// A list form shown before the account module is made gets the blank item alone.
TEST(CariGrupCombo, WithoutTheAccountModuleOnlyTheBlankItem) {
    TD_Cari* eski = D_Cari;
    // The combo loaders depend on this global, so it is put back at the end for the tests that
    // follow.
    D_Cari = nullptr;
    QComboBox c;
    c.addItem(QStringLiteral("eski"));
    CariGrupComboYukle(c);
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.itemText(0), QStringLiteral(" "));
    CariAltGrupComboYukle(c, QStringLiteral("A"));
    EXPECT_EQ(c.count(), 1);
    D_Cari = eski;
}

} // namespace

namespace {

// The result grid shows the search's columns under their titles, also while
// the search dataset still holds every column of another query.
TEST_F(CariAra, TheGridShowsItsTitledColumnsBeforeAndAfterASearch) {
    const QStringList basliklar = QString::fromUtf8(" Ticari Ünvanı| Adı| Soyadı| Cari Kodu|Telefonu|Grubu|Alt Grubu|"
                                                    "Özel Kodu|Bil.Cr.Kod|İlçesi|İli|Adresi")
                                      .split('|');
    TZtAdQuery& d = c->Cari_Ara1_Ds;
    d.close();
    // The dataset is open with every CARI column before the window exists, so the grid has to keep
    // to its own twelve columns.
    d.setSql(QStringLiteral("SELECT * FROM CARI"));
    d.open();
    TA_CariAraF a;
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    EXPECT_EQ(gridfx::basliklar(*a.ZTRXDBGrid1), basliklar);
    QTest::keyClicks(a.Edit2, QStringLiteral("kahve"));
    QTest::mouseClick(a.DFWAOLButton1, Qt::LeftButton);
    EXPECT_EQ(d.recordCount(), 1);
    EXPECT_EQ(gridfx::basliklar(*a.ZTRXDBGrid1), basliklar);
    // The leading blank belongs to the title; without it the value is not found.
    EXPECT_EQ(gridfx::satir(*a.ZTRXDBGrid1, 0).value(QString::fromUtf8(" Cari Kodu")), QStringLiteral("K2"));
    a.hide();
}

} // namespace
