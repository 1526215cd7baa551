// The module kit's save and line routines, on memory tables.
#include "documents/common/BelgeModulu.h"

#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using db::FieldType;

db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }

// Appends and posts one row. Only the columns named in the list are set, so a test can leave out
// those that do not matter to it.
void satirEkle(db::DataSet& d, std::initializer_list<std::pair<const char*, QVariant>> degerler) {
    d.append();
    for (const auto& [n, v] : degerler) F(d, n).setValue(v);
    d.post();
}

// A header, a stock card with its currency rows and one line to fill.
struct KartFiyati : ::testing::Test {
    db::MemDataSet baslik, kart, doviz, satir;

    void SetUp() override {
        // The header spells its rates ISK_ORAN1 to ISK_ORAN3 while the line has ISK_ORAN_1 to
        // ISK_ORAN_3, so the copy has to map names and cannot simply match them.
        for (const char* n : {"STOK_FIYAT", "CARI_ISK_ORAN", "ISK_ORAN1", "ISK_ORAN2", "ISK_ORAN3"})
            baslik.addField(n, FieldType::Float);
        baslik.addField("KPBDVZ", FieldType::String, 1);
        for (db::MemDataSet* d : {&kart, &doviz}) {
            for (const char* n : {"FIYAT_ALIS", "FIYAT_SATIS1", "FIYAT_SATIS2", "FIYAT_SATIS3", "FIYAT_SATIS4"})
                d->addField(n, FieldType::Float);
        }
        kart.addField("DVZBRM", FieldType::String, 4);
        doviz.addField("SIMGE", FieldType::String, 4);
        for (const char* n : {"CARI_ISK_ORAN", "ISK_ORAN_1", "ISK_ORAN_2", "ISK_ORAN_3", "KPB_FIYAT", "DVZ_FIYAT"})
            satir.addField(n, FieldType::Float);
        for (db::MemDataSet* d : {&baslik, &kart, &doviz, &satir}) d->open();
        satirEkle(kart, {{"FIYAT_ALIS", 10}, {"FIYAT_SATIS1", 11}, {"FIYAT_SATIS2", 12}, {"FIYAT_SATIS3", 13},
                         {"FIYAT_SATIS4", 14}, {"DVZBRM", "USD"}});
        // The EUR row stands before the card's own USD row. A lookup that just took the first row
        // would return 1 or 2 instead of a price from 3 to 7. No price occurs in two places, so a
        // result shows which table, row and column it came from.
        satirEkle(doviz, {{"SIMGE", "EUR"}, {"FIYAT_ALIS", 1}, {"FIYAT_SATIS1", 2}});
        satirEkle(doviz, {{"SIMGE", "USD"}, {"FIYAT_ALIS", 3}, {"FIYAT_SATIS1", 4}, {"FIYAT_SATIS2", 5},
                          {"FIYAT_SATIS3", 6}, {"FIYAT_SATIS4", 7}});
        // The line stays unposted, ready for the price routine to write into it.
        satir.append();
    }

    // Each call appends another header row, and the one posted last is the row the next price call
    // is meant to work from. The four rates all differ, so a swapped pair shows up.
    void baslikYaz(int Liste, const char* Kpb) {
        baslik.append();
        F(baslik, "STOK_FIYAT").setValue(Liste);
        F(baslik, "KPBDVZ").setValue(QString::fromLatin1(Kpb));
        F(baslik, "CARI_ISK_ORAN").setValue(5);
        F(baslik, "ISK_ORAN1").setValue(1);
        F(baslik, "ISK_ORAN2").setValue(2);
        F(baslik, "ISK_ORAN3").setValue(3);
        baslik.post();
    }
};

TEST_F(KartFiyati, TheLineTakesTheHeadersDiscountsAndThePriceOfItsListInItsMoney) {
    struct Durum {
        bool Alis;
        int Liste;
        const char* Kpb;
        const char* Kolon;
        double Fiyat;
    };
    // a list outside 1 to 4 reads the first; a currency line reads the card's currency row
    for (const Durum& d : {Durum{true, 3, "1", "KPB_FIYAT", 10}, Durum{false, 1, "1", "KPB_FIYAT", 11},
                           Durum{false, 4, "1", "KPB_FIYAT", 14}, Durum{false, 0, "1", "KPB_FIYAT", 11},
                           Durum{false, 9, "1", "KPB_FIYAT", 11}, Durum{false, 2, "0", "DVZ_FIYAT", 5},
                           Durum{true, 2, "0", "DVZ_FIYAT", 3}}) {
        SCOPED_TRACE(testing::Message() << d.Alis << " " << d.Liste << " " << d.Kpb);
        baslikYaz(d.Liste, d.Kpb);
        // All cases fill the same line. Without this reset, a price left by an earlier case would
        // fail the check that the other price column stays null.
        for (const char* n : {"KPB_FIYAT", "DVZ_FIYAT"}) F(satir, n).clear();
        belge::kartFiyati(satir, baslik, kart, doviz, d.Alis, "KPBDVZ");
        EXPECT_EQ(F(satir, d.Kolon).asFloat(), d.Fiyat);
        EXPECT_TRUE(F(satir, QLatin1String(d.Kolon) == QLatin1String("KPB_FIYAT") ? "DVZ_FIYAT" : "KPB_FIYAT").isNull());
        EXPECT_EQ(F(satir, "CARI_ISK_ORAN").asFloat(), 5);
        // Packs three rates into one number: 1 + 2 * 10 + 3 * 100 = 321. Swapping the first two
        // would give 312.
        EXPECT_EQ(F(satir, "ISK_ORAN_1").asFloat() + F(satir, "ISK_ORAN_2").asFloat() * 10 +
                      F(satir, "ISK_ORAN_3").asFloat() * 100,
                  321);
    }
}

TEST_F(KartFiyati, ACardWithoutARowOfItsCurrencyLeavesTheCurrencyPriceAlone) {
    kart.edit();
    // No currency row has GBP, so the lookup finds nothing. The header asks for the currency
    // price, so the local price must not be filled in as a substitute either.
    F(kart, "DVZBRM").setValue(QStringLiteral("GBP"));
    kart.post();
    baslikYaz(1, "0");
    belge::kartFiyati(satir, baslik, kart, doviz, false, "KPBDVZ");
    EXPECT_TRUE(F(satir, "DVZ_FIYAT").isNull());
    EXPECT_TRUE(F(satir, "KPB_FIYAT").isNull());
}

TEST(BelgeSatirlari, TheSaveRemovesOnlyTheLinesWithoutAStockAndWithoutAText) {
    db::MemDataSet l;
    l.addField("BLSTKODU", FieldType::Float);
    l.addField("CINSI", FieldType::String, 50);
    l.open();
    // stock, text, kept
    const std::tuple<QVariant, QString, bool> satirlar[] = {
        {5.0, QString(), true},  {-1.0, QStringLiteral("  "), false}, {0.0, QStringLiteral("Hizmet"), true},
        {-1.0, QString(), false}, {QVariant(), QString(), false},       {1.0, QStringLiteral("Mal"), true}};
    for (const auto& [stok, cinsi, kalir] : satirlar) satirEkle(l, {{"BLSTKODU", stok}, {"CINSI", cinsi}});
    belge::bosSatirlariSil(l);
    QStringList kalan, beklenen;
    // Survivors are compared as code/text strings in table order, here "5/", "0/Hizmet" and
    // "1/Mal", so a reordered or altered line fails as well as a missing one.
    for (l.first(); !l.eof(); l.next())
        kalan << QString::number(F(l, "BLSTKODU").asFloat()) + QLatin1Char('/') + F(l, "CINSI").asString();
    for (const auto& [stok, cinsi, kalir] : satirlar)
        if (kalir) beklenen << QString::number(stok.toDouble()) + QLatin1Char('/') + cinsi;
    EXPECT_EQ(kalan, beklenen);
}

TEST(BelgeDurumu, EachStateCodeNamesItsStateAndAnyOtherNone) {
    // The name for code 0 is the one passed in by the caller. "01" gives nothing, so codes match
    // as exact text and not by numeric value.
    const std::pair<const char*, const char*> durumlar[] = {{"0", "Teklifte"}, {"1", "Muhasebelendi"},
                                                            {"2", "Onaylandı"}, {"3", "Arşivde"},
                                                            {"4", ""},          {"", ""},
                                                            {"01", ""}};
    for (const auto& [kod, metin] : durumlar)
        EXPECT_EQ(belge::durumMetni(QString::fromLatin1(kod), "Teklifte"), QString::fromUtf8(metin)) << kod;
}

TEST(BelgeIslemi, ARollbackWithoutAHoldStillReadsAgainAndDropsTheReadsFailure) {
    belge::Islem islem;
    int okunan = 0;
    EXPECT_NO_THROW(islem.geriAl([&] {
        // Counted before the throw, so the final 1 proves that the reread ran exactly once even
        // though its exception never reached the caller.
        ++okunan;
        throw std::runtime_error("okunamadı");
    }));
    EXPECT_EQ(okunan, 1);
}

} // namespace
