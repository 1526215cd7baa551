/*
 * Fills combo boxes and grid pick lists with the names of cash desks, banks, cash groups and
 * sub-groups and compares them with rows the tests insert. The same helper runs on a plain combo
 * and on a data-aware one, so their differing first item shows side by side. The combo helpers
 * leave the desk and bank queries closed, while the grid helper leaves the desk query open, and
 * both outcomes are checked. The settings form's list registry is tried last.
 */
#include "finance/forms/FinansSecimleri.h"
#include "shell/settings/AyarListeleri.h"
#include "tests/finance/FinansFixture.h"
#include "ui/controls/ZtDBControls.h"
#include "ui/grid/ZTRXDBGrid.h"

#include <QComboBox>

namespace {

using namespace finansfx;

QStringList ogeler(const QComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i) l << c.itemText(i);
    return l;
}

class SecimTest : public FinansTest {};

TEST_F(SecimTest, APlainComboGetsTheBlankFirstItemAndADataAwareOneNot) {
    calistir(QStringLiteral("INSERT INTO KASA (BLKSKODU, KASA_ADI, YETKILISI) VALUES (9, 'ANA KASA', 'x')"));
    // ZIRAAT gets the lower key and goes in first, so the expected AKBANK, ZIRAAT order can't be
    // insertion or key order.
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    bankaEkle(2, QStringLiteral("AKBANK"));
    calistir(U("INSERT INTO KASAGRUP (BLKGKODU, GRUP_ADI) VALUES (1, 'iade')"));
    calistir(U("INSERT INTO KASAGRUP2 (BLK2KODU, BLKGKODU, GRUP_ADI, GRUP_ADI2) VALUES (1, 1, 'kısmi', 'iade')"));
    calistir(U("INSERT INTO KASAGRUP2 (BLK2KODU, BLKGKODU, GRUP_ADI, GRUP_ADI2) VALUES (2, 1, 'başka', 'IADE')"));
    QComboBox duz;
    TsDBComboBox bagli;
    const struct {
        const char* ad;
        std::function<void(QComboBox&)> doldur;
        QStringList adlar;
    } cases[] = {
        {"desks", [](QComboBox& c) { ComboKasaAktar(c); }, {QStringLiteral("ANA KASA"), QStringLiteral("KASA1")}},
        {"banks", [](QComboBox& c) { ComboBankaAktar(c); }, {QStringLiteral("AKBANK"), QStringLiteral("ZIRAAT")}},
        {"groups", [](QComboBox& c) { ComboKasaGrupAktar(c); }, {QStringLiteral("iade")}},
        {"sub-groups in Turkish case", [](QComboBox& c) { ComboKasaAltGrupAktar(c, U("İade")); }, {U("kısmi")}},
    };
    for (const auto& c : cases) {
        // The stale item must be gone after the fill, as must the previous case's names, since
        // both combos are reused.
        duz.addItem(QStringLiteral("eski"));
        c.doldur(duz);
        c.doldur(bagli);
        EXPECT_EQ(ogeler(duz), QStringList{QStringLiteral(" ")} + c.adlar) << c.ad;
        EXPECT_EQ(ogeler(bagli), c.adlar) << c.ad;
    }
    EXPECT_FALSE(kasa->Kasa_Ds.active());
    EXPECT_FALSE(banka->Banka_Ara_Ds.active());
    // the settings form's lists, registered from here
    FinansListeleriniKaydet();
    EXPECT_TRUE(ayarliste::Doldur(ayarliste::Liste::Kasa, bagli));
    EXPECT_EQ(ogeler(bagli), (QStringList{QStringLiteral("ANA KASA"), QStringLiteral("KASA1")}));
    EXPECT_TRUE(ayarliste::Doldur(ayarliste::Liste::Banka, bagli));
    EXPECT_EQ(ogeler(bagli), (QStringList{QStringLiteral("AKBANK"), QStringLiteral("ZIRAAT")}));
    // Empty fillers replace the registered ones, which would otherwise outlast this test.
    ayarliste::Kaydet(ayarliste::Liste::Kasa, {});
    ayarliste::Kaydet(ayarliste::Liste::Banka, {});
}

TEST_F(SecimTest, GridColumnsGetTheNamesAsTheirPickLists) {
    bankaEkle(1, QStringLiteral("ZIRAAT"));
    db::DataSource src(&kasa->KasaHr_Ds);
    TZTRXDBGrid grid;
    grid.SetDataSource(&src);
    finans::Ac(kasa->KasaHr_Ds, QStringLiteral("SELECT * FROM KASAHR"));
    GridKasaAktar(grid, 0);
    GridBankaAktar(grid, 1);
    EXPECT_EQ(grid.KolonPickList(0), QStringList{QStringLiteral("KASA1")});
    EXPECT_EQ(grid.KolonPickList(1), QStringList{QStringLiteral("ZIRAAT")});
    EXPECT_TRUE(kasa->Kasa_Ds.active()) << "left open on its query";
}

} // namespace
