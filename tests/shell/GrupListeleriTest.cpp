// The hidden general form's group lists loaded from the group tables, the
// combo fillers and the group combo's links and filling.
#include "tests/shell/DovizFixture.h"

#include "shell/mainwindow/K_TessaroGenelForm.h"
#include "shell/mainwindow/TERPGrupDBCombo.h"
#include "ui/filter/ZtFiltreKontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QTest>
#include <memory>

namespace {

// The literals are UTF-8, and QString::fromLatin1 would turn each Turkish letter into two wrong
// characters.
QString U(const char* s) { return QString::fromUtf8(s); }

// Seeds the three group tables with rows of the modules CRDEP, STOK and ULKE and then creates the
// form. The lists stay empty until a test calls one of the Yukle methods.
class GrupListeleriTest : public dovizfx::GenelTest {
protected:
    void SetUp() override {
        GenelTest::SetUp();
        int k = 0;
        // The counter k is shared by the three tables, so BLKODU runs from 1 to 11 and no code in
        // one table also occurs in another.
        auto grup = [&](const char* tablo, const char* ad, const char* modul, int sira, const char* ust = nullptr,
                        const char* ust2 = nullptr, int web = 0) {
            QStringList kolon{"BLKODU", "GRUP_ADI", "MODUL", "SIRA_NO", "WEBDE_GORUNSUN"};
            QVariantList deger{++k, U(ad), QString::fromLatin1(modul), sira, web};
            // The parent columns join the insert only when a parent is given, since the GRUP rows
            // have none.
            if (ust) kolon << "UST_GRUP_ADI", deger << U(ust);
            if (ust2) kolon << "UST_GRUP_ADI2", deger << U(ust2);
            satirYaz(QString::fromLatin1(tablo), kolon, deger, {});
        };
        // Inserted against its order number, so a list that merely kept the order of insertion
        // would put it before Muhasebe.
        grup("GRUP", "Satış", "CRDEP", 2);
        grup("GRUP", "Muhasebe", "CRDEP", 1);
        grup("GRUP", "Gıda", "STOK", 1);
        // This parent differs from the next row's only in its capitals, which decides which of the
        // two is found under "satış".
        grup("GRUP_ARA", "Bayi", "CRDEP", 1, "SATIŞ");
        grup("GRUP_ARA", "Perakende", "CRDEP", 2, "satış");
        grup("GRUP_ALT", "Ege", "CRDEP", 1, "bayi", "Satış");
        grup("GRUP_ALT", "Marmara", "CRDEP", 2, "Perakende", "Satış");
        grup("GRUP", "Türkiye", "ULKE", 1);
        grup("GRUP_ARA", "İzmir", "ULKE", 1, "Türkiye", nullptr, 0);
        // Ankara has the higher order number but the web flag, so it shows that the flag counts
        // before SIRA_NO.
        grup("GRUP_ARA", "Ankara", "ULKE", 2, "Türkiye", nullptr, 1);
        grup("GRUP_ALT", "Konak", "ULKE", 1, "İzmir", "Türkiye");
        form = std::make_unique<TK_TessaroGenelFormF>();
        // The global only borrows the form; the unique_ptr keeps ownership.
        K_TessaroGenelFormF = form.get();
    }
    void TearDown() override {
        // The form goes before the base fixture, the reverse of SetUp, because its lists were
        // loaded from that fixture's database.
        form.reset();
        GenelTest::TearDown();
    }
    static QStringList ogeler(QComboBox& c) {
        QStringList r;
        for (int i = 0; i < c.count(); ++i) r << c.itemText(i);
        return r;
    }
    std::unique_ptr<TK_TessaroGenelFormF> form;
};

TEST_F(GrupListeleriTest, GroupsFillByModuleAndParentAndPlaceNamesComeFromTheirOwnTables) {
    QComboBox c;
    form->OMGrupAktar(c, QStringLiteral("CRDEP"));
    EXPECT_EQ(ogeler(c), QStringList{" "}) << "nothing loaded yet";
    form->OnMuhasebeGrupYukle(g->Lumora_DB, genel);
    form->OMGrupAktar(c, QStringLiteral("CRDEP"));
    EXPECT_EQ(ogeler(c), (QStringList{" ", "Muhasebe", U("Satış")})) << "by order number";
    // Satış, Muhasebe and Gıda; the fourth GRUP row, Türkiye, belongs to ULKE and is left out.
    EXPECT_EQ(form->Grup_T.recordCount(), 3) << "no place names among the groups";
    // the parent's letters A to Z compared in lower case, the Turkish ones as they are
    form->OMGrupAraAktar(c, U("satış"), QStringLiteral("CRDEP"));
    // The stored parent "SATIŞ" folds to "satiŞ", with a dotted i and a capital Ş, so it differs
    // from "satış" and Bayi drops out. Perakende stores "satış" itself and stays.
    EXPECT_EQ(ogeler(c), (QStringList{" ", "Perakende"}));
    // "BAYI" folds to "bayi", which is what Ege stores. The top group has to match as well.
    form->OMGrupAltAktar(c, QStringLiteral("BAYI"), U("Satış"), QStringLiteral("CRDEP"));
    EXPECT_EQ(ogeler(c), (QStringList{" ", "Ege"}));
    TsDBComboBox veri;
    form->OMGrupAktar(veri, QStringLiteral("STOK"));
    EXPECT_EQ(ogeler(veri), QStringList{U("Gıda")}) << "a data-aware combo gets no blank";
    // a check-list filter edit: the names as items and values in its drop-down, none checked
    TZtFiltreLangEdit liste;
    // Checks a name that is no group before the fill, to see that the filled list starts
    // unchecked.
    liste.ZT_SetCheckedValue(QStringLiteral("'Eski'"));
    form->OMGrupAktar(liste, QStringLiteral("CRDEP"));
    EXPECT_EQ(liste.ZT_Items(), (QStringList{"Muhasebe", U("Satış")}));
    EXPECT_EQ(liste.ZT_Values(), liste.ZT_Items());
    ASSERT_EQ(liste.CheckList()->count(), 2);
    EXPECT_EQ(liste.CheckList()->item(1)->text(), U("Satış"));
    EXPECT_EQ(liste.CheckList()->item(1)->checkState(), Qt::Unchecked);
    liste.ZT_SetCheckedValue(U("'Satış'"));
    EXPECT_EQ(liste.ZT_GetCheckedValue(), U("'Satış'")) << "the value a filter takes";

    form->OnMuhasebeUlkeYukle(g->Lumora_DB, genel);
    EXPECT_TRUE(QFileInfo(form->Sehir_Ds.DatabaseName()).fileName() == QStringLiteral("CITY.DB"));
    EXPECT_TRUE(form->Ulke_Ds.DatabaseName().startsWith(genel.TempDizini() + QStringLiteral("DB/")));
    form->OMUlkeAktar(c);
    EXPECT_EQ(ogeler(c), (QStringList{" ", U("Türkiye")}));
    // Unlike the group lists, the place lists also match across Turkish capitals: "TÜRKİYE" finds
    // the cities of Türkiye, and "izmir" below finds the district of İzmir.
    form->OMSehirAktar(c, U("TÜRKİYE"));
    EXPECT_EQ(ogeler(c), (QStringList{" ", "Ankara", U("İzmir")})) << "shown on the web first";
    form->OMIlceAktar(c, U("izmir"), U("Türkiye"));
    EXPECT_EQ(ogeler(c), (QStringList{" ", "Konak"}));
}

TEST_F(GrupListeleriTest, TheGroupComboLinksItsLevelsAndFillsWhenEntered) {
    form->OnMuhasebeGrupYukle(g->Lumora_DB, genel);
    QWidget w;
    auto* ust = new TTERPGrupDBCombo(&w);
    auto* ara = new TTERPGrupDBCombo(&w);
    auto* alt = new TTERPGrupDBCombo(&w);
    // The module is set on the top combo only, before linking; the intermediate combo is expected
    // to take it over.
    ust->GrupOzellik().SetModulKodu(QStringLiteral("CRDEP"));
    ust->GrupOzellik().SetAraGrup(ust);
    EXPECT_EQ(ust->GrupOzellik().AraGrup(), nullptr) << "itself is ignored";
    ust->GrupOzellik().SetAraGrup(ara);
    // One combo cannot serve as both levels: the call shows a message and leaves the sub-group
    // link empty, so the next call can still set it.
    ust->GrupOzellik().SetAltGrup(ara);
    EXPECT_TRUE(mesajlar.contains(U("Ara grup ve alt grup aynı nesne olamaz.")));
    EXPECT_EQ(ust->GrupOzellik().AltGrup(), nullptr);
    ust->GrupOzellik().SetAltGrup(alt);
    // Only the top combo was configured, yet the linked ones know their level and the combos above
    // them.
    EXPECT_EQ(ara->GrupOzellik().GrupTipi(), gtAra);
    EXPECT_EQ(ara->GrupOzellik().UstGrup(), ust);
    EXPECT_EQ(ara->GrupOzellik().ModulKodu(), QStringLiteral("CRDEP"));
    EXPECT_EQ(alt->GrupOzellik().GrupTipi(), gtAlt);
    EXPECT_EQ(alt->GrupOzellik().AraGrup(), ara);
    w.show();
    // The combos fill on entry, and focus events reach a widget only in the active window.
    QApplication::setActiveWindow(&w);
    ust->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(ogeler(*ust), (QStringList{"Muhasebe", U("Satış")}));
    // the intermediate level, entered by Tab, offers the groups under the top group chosen
    ust->setCurrentIndex(ust->findText(U("Satış")));
    // Tab follows the order in which the combos were created: top, intermediate, sub-group.
    QTest::keyClick(ust, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), ara);
    EXPECT_EQ(ogeler(*ara), QStringList{"Perakende"});
    // and the sub-group level the ones under both
    ara->setCurrentIndex(0);
    QTest::keyClick(ara, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), alt);
    EXPECT_EQ(ogeler(*alt), QStringList{"Marmara"});
    // Deleting a child also takes it off its parent's list, so the window does not delete it
    // again.
    delete ara;
    EXPECT_EQ(ust->GrupOzellik().AraGrup(), nullptr) << "a removed combo's link is cleared";
}

} // namespace
