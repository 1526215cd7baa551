/*
 * Checks how the combo boxes of the settings are filled. Kaydet stores a filler for one Liste
 * value, and Doldur runs it on a data-bound combo and then shows the field's stored value again;
 * with no filler it falls back to a fixed list or to the stored value alone. Registrations live
 * outside the tests' objects, so a test that makes one clears it with an empty function.
 */
#include "shell/settings/AyarListeleri.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "ui/controls/ZtDBControls.h"

#include <gtest/gtest.h>

namespace {

using ayarliste::Liste;

// Member order matters: src takes the address of ds, and combo points at src, so they are
// destroyed in the reverse order.
struct BagliListe {
    db::MemDataSet ds;
    db::DataSource src{&ds};
    TsDBComboBox combo;
    explicit BagliListe(const QString& deger) {
        ds.addField(QStringLiteral("ST_DEPO"), db::FieldType::String, 30);
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("ST_DEPO")).setValue(deger);
        ds.post();
        combo.SetDataSource(&src);
        combo.SetDataField(QStringLiteral("ST_DEPO"));
    }
};

TEST(AyarListeleri, RegisteredFillerFillsAndShowsTheStoredValue) {
    BagliListe b(QStringLiteral("Ana Depo"));
    ayarliste::Kaydet(Liste::Depo, [](QComboBox& c) {
        c.clear();
        // The stored value is the second entry, so a combo left on its first one fails the check.
        c.addItems({QStringLiteral("Şube"), QStringLiteral("Ana Depo")});
    });
    EXPECT_TRUE(ayarliste::Doldur(Liste::Depo, b.combo));
    EXPECT_EQ(b.combo.count(), 2);
    EXPECT_EQ(b.combo.currentText(), QStringLiteral("Ana Depo"));
    ayarliste::Kaydet(Liste::Depo, {});
    EXPECT_FALSE(ayarliste::Kayitli(Liste::Depo));
}

TEST(AyarListeleri, UnregisteredListHoldsOnlyTheStoredValue) {
    BagliListe b(QStringLiteral("Merkez Kasa"));
    b.combo.addItems({QStringLiteral("eski"), QStringLiteral("liste")});
    EXPECT_FALSE(ayarliste::Doldur(Liste::Kasa, b.combo));
    ASSERT_EQ(b.combo.count(), 1);
    EXPECT_EQ(b.combo.currentText(), QStringLiteral("Merkez Kasa"));
    // An empty stored value must not become a blank entry.
    BagliListe bos{QString()};
    ayarliste::Doldur(Liste::Banka, bos.combo);
    EXPECT_EQ(bos.combo.count(), 0);
}

TEST(AyarListeleri, MovementKindsFallBackToTheFixedLists) {
    BagliListe b(QStringLiteral("Slip"));
    ayarliste::Doldur(Liste::CariAlacakTurleri, b.combo);
    EXPECT_EQ(b.combo.count(), 7);
    EXPECT_EQ(b.combo.currentText(), QStringLiteral("Slip"));
    ayarliste::Doldur(Liste::CariBorcTurleri, b.combo);
    EXPECT_TRUE(CariBorcIslemTurleri().contains(QString::fromUtf8("Kredi Kartı")));
    EXPECT_FALSE(CariBorcIslemTurleri().contains(QStringLiteral("Slip")));
    EXPECT_EQ(b.combo.currentIndex(), -1);  // "Slip" is no debit kind
}

TEST(AyarListeleri, RefillRunsOnlyWhileRegistered) {
    int n = 0;
    ayarliste::Yenile();
    // The callback refers to the local n, so it has to be unregistered before the test returns.
    // Only the middle of the three Yenile calls may count.
    ayarliste::YenileKaydet([&n] { ++n; });
    ayarliste::Yenile();
    ayarliste::YenileKaydet({});
    ayarliste::Yenile();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ayarliste::ServisCap(), nullptr);
}

} // namespace
