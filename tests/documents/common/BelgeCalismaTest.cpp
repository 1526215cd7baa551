// The working-set routines the document modules share, on memory tables.
#include "documents/common/BelgeCalisma.h"

#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"

#include <gtest/gtest.h>

namespace {

using db::FieldType;

// Short access to a column by its plain character name.
db::Field& F(db::DataSet& d, const char* n) { return d.fieldByName(QLatin1String(n)); }

// Adds and posts one row; columns not named keep their empty value, and an empty list gives a
// blank row.
void satirEkle(db::DataSet& d, std::initializer_list<std::pair<const char*, QVariant>> degerler) {
    d.append();
    for (const auto& [n, v] : degerler) F(d, n).setValue(v);
    d.post();
}

// A note's lines (row numbers 1 and 2) and its serial tables.
struct BelgeSeriNo : ::testing::Test {
    // seri holds the serial numbers of all lines, seriHr those of the line being worked on. A
    // line's BLSRKODU is matched with BLIHKODU in both.
    db::MemDataSet satir, seri, seriHr, baslik;
    bool yukleniyor = false, giris = true;
    // Built from the members above it. C++ initialises members in the order of their declaration,
    // so it stays below them.
    belge::SeriTablolari t{seri, seriHr, satir, "BLSRKODU", "BLIHKODU", yukleniyor, giris};

    void SetUp() override {
        for (const char* n : {"BLSRKODU", "MIKTARI"}) satir.addField(n, FieldType::Float);
        satir.addField("STOKKODU", FieldType::String, 30);
        satir.addField("CINSI", FieldType::String, 50);
        // Both serial tables get the same columns, since rows travel between them in both
        // directions.
        for (db::MemDataSet* s : {&seri, &seriHr}) {
            s->addField("BLIHKODU", FieldType::Float);
            s->addField("BLIRKODU", FieldType::Float);
            for (const char* n : {"SERINO", "IS_TURU", "CARIKODU", "STOKKODU", "STOK_ADI"})
                s->addField(n, FieldType::String, 40);
            s->addField("TARIHI", FieldType::Date);
            s->addField("GRN_TRH", FieldType::Date);
        }
        baslik.addField("BLIRKODU", FieldType::Float);
        baslik.addField("CARIKODU", FieldType::String, 30);
        baslik.addField("GELEN_GIDEN", FieldType::String, 1);
        baslik.addField("TARIHI", FieldType::Date);
        for (db::MemDataSet* d : {&satir, &seri, &seriHr, &baslik}) d->open();
        satirEkle(satir, {{"BLSRKODU", 1}, {"MIKTARI", 2}, {"STOKKODU", "S1"}, {"CINSI", "Birinci"}});
        satirEkle(satir, {{"BLSRKODU", 2}, {"MIKTARI", 3}, {"STOKKODU", "S2"}, {"CINSI", "İkinci"}});
        // The rows of the two lines alternate, so a routine that took neighbouring rows instead of
        // comparing the line number would be found out.
        for (auto [sira, no] : {std::pair{1, "A1"}, std::pair{2, "B1"}, std::pair{1, "A2"}, std::pair{2, "B2"}})
            satirEkle(seri, {{"BLIHKODU", sira}, {"SERINO", no}});
        satirEkle(baslik, {{"BLIRKODU", 77}, {"CARIKODU", "C9"}, {"TARIHI", QDate(2024, 2, 29)}});
    }

    // Sira 0 takes all rows, another value only those of that line. Sorting makes the result
    // independent of row order. The walk leaves the table at its end, so a caller has to position
    // it again.
    QStringList numaralar(db::DataSet& d, int Sira = 0) {
        QStringList l;
        for (d.first(); !d.eof(); d.next())
            if (Sira == 0 || F(d, "BLIHKODU").asFloat() == Sira) l << F(d, "SERINO").asString();
        l.sort();
        return l;
    }
};

TEST_F(BelgeSeriNo, TheEntryShowsTheCurrentLinesRowsAndSavingReplacesOnlyThose) {
    satir.last();
    belge::seriSatirlariniGoster(t);
    EXPECT_EQ(numaralar(seriHr), QStringList({"B1", "B2"}));
    // Both flags have to read as they did before the call.
    EXPECT_FALSE(yukleniyor);
    EXPECT_TRUE(giris);

    // The check above ran to the end of the table, hence the step back to the first row, which is
    // B1.
    seriHr.first();
    seriHr.remove();
    seriHr.append();
    F(seriHr, "SERINO").setValue("B3");  // still in insert: the save posts it
    ASSERT_TRUE(belge::seriSatirlariniSakla(t));
    EXPECT_EQ(numaralar(seri, 2), QStringList({"B2", "B3"}));
    EXPECT_EQ(numaralar(seri, 1), QStringList({"A1", "A2"}));
    EXPECT_EQ(seri.recordCount(), 4);

    satir.first();
    belge::seriSatirlariniGoster(t);
    EXPECT_EQ(numaralar(seriHr), QStringList({"A1", "A2"}));
}

// With no line there is no number to file serial rows under. Showing leaves the entry table empty,
// and saving returns false and keeps the four stored rows even though a row is waiting.
TEST_F(BelgeSeriNo, WithoutALineNothingShowsAndNothingIsSaved) {
    satir.emptyDataSet();
    belge::seriSatirlariniGoster(t);
    EXPECT_TRUE(seriHr.isEmpty());
    satirEkle(seriHr, {{"SERINO", "X"}});
    EXPECT_FALSE(belge::seriSatirlariniSakla(t));
    EXPECT_EQ(seri.recordCount(), 4);
}

TEST_F(BelgeSeriNo, ANewSerialRowTakesItsKindHeaderAndLine) {
    satir.last();
    // outgoing goods ("0", or no direction) carry the warranty; "1" is incoming
    const struct { const char* yon; bool garantili; const char* tur; bool stokAdi; } durumlar[] = {
        {"0", true, "G", true}, {"", true, "G", false}, {"1", false, "D", false}, {"1", false, "D", true}};
    // The header's direction is rewritten for each case, and the routine then fills a row that is
    // still being inserted.
    for (const auto& c : durumlar) {
        baslik.edit();
        F(baslik, "GELEN_GIDEN").setValue(QString::fromLatin1(c.yon));
        baslik.post();
        seriHr.emptyDataSet();
        seriHr.append();
        belge::yeniSeriSatiri(seriHr, baslik, t, "GELEN_GIDEN", "G", "D", {"BLIRKODU", "CARIKODU", "TARIHI"},
                              c.stokAdi);
        EXPECT_EQ(F(seriHr, "IS_TURU").asString(), QString(c.tur));
        // The line number and the stock code come from the current line, which is the second.
        EXPECT_EQ(F(seriHr, "BLIHKODU").asFloat(), 2);
        // Header columns are copied by the names in the list passed above; 77 and "C9" are this
        // header's values.
        EXPECT_EQ(F(seriHr, "BLIRKODU").asFloat(), 77);
        EXPECT_EQ(F(seriHr, "CARIKODU").asString(), "C9");
        EXPECT_EQ(F(seriHr, "STOKKODU").asString(), "S2");
        // The line's description is taken over only when the last argument asks for it.
        EXPECT_EQ(F(seriHr, "STOK_ADI").asString(), c.stokAdi ? QString("İkinci") : QString());
        // no warranty settings: the warranty ends on the document's date
        EXPECT_EQ(F(seriHr, "GRN_TRH").isNull(), !c.garantili);
        if (c.garantili) {
            EXPECT_EQ(F(seriHr, "GRN_TRH").asDate(), QDate(2024, 2, 29));
        }
        // Drops the unposted row so that the next case starts with no insert open.
        seriHr.cancel();
    }
}

// Each line gives a piece of its text, joined by commas. In the second case the minimum of 5 beats
// the length of 3: "Birin". A start of 3 cuts "ri" from "Birinci", and a start of 0 counts as 1. A
// start past the end gives empty pieces but keeps the commas. Lengths count characters, not bytes,
// as "Üçü" shows.
TEST(BelgeCalisma, TheDescriptionTakesEachLinesShareAndKeepsTheLine) {
    const struct { int boy, enAz, bas; const char* beklenen; } durumlar[] = {
        {3, 0, 1, "Bir,İki,Üçü"}, {3, 5, 1, "Birin,İkinc,Üçünc"}, {2, 0, 3, "ri,in,ün"}, {3, 0, 0, "Bir,İki,Üçü"},
        {50, 0, 1, "Birinci,İkinci,Üçüncü"}, {30, 0, 20, ",,"},
    };
    db::MemDataSet h, l;
    h.addField("ACIKLAMA", FieldType::String, 50);
    l.addField("CINSI", FieldType::String, 50);
    h.open();
    l.open();
    satirEkle(h, {});
    for (const char* c : {"Birinci", "İkinci", "Üçüncü"}) satirEkle(l, {{"CINSI", c}});
    bool yukleniyor = false;
    for (const auto& c : durumlar) {
        // The second line is made current because a first or last one might be current after the
        // walk by chance.
        l.first();
        l.next();
        belge::aciklamaDuzenle(h, l, c.boy, c.enAz, c.bas, yukleniyor);
        EXPECT_EQ(F(h, "ACIKLAMA").asString(), QString(c.beklenen)) << c.boy << "/" << c.enAz << "/" << c.bas;
        EXPECT_EQ(F(l, "CINSI").asString(), "İkinci");
        // The header is left open for editing, and posting it is up to the caller.
        EXPECT_TRUE(h.editing());
        h.post();
    }
    l.emptyDataSet();
    // Without lines the text is emptied; the ",," of the last case must not remain.
    belge::aciklamaDuzenle(h, l, 50, 0, 1, yukleniyor);
    EXPECT_EQ(F(h, "ACIKLAMA").asString(), "");
    EXPECT_FALSE(yukleniyor);
}

// The changed column decides the direction: 10 / 4 gives a second quantity of 2.5, while 2.5 x 3 =
// 7.5 becomes 8 and the entered 2.5 ends as 3. With a factor of 0, a changed quantity of 0 or
// another column such as KPB_FIYAT, both quantities stay as they were.
TEST(BelgeCalisma, TheSecondUnitFollowsTheChangedQuantity) {
    // no decimals settings: quantities round to whole numbers
    const struct { const char* kolon; double carpan, miktar, miktar2, beklenen, beklenen2; } durumlar[] = {
        {"MIKTARI", 4, 10, 0, 10, 2.5},   {"MIKTARI2", 3, 0, 2.5, 8, 3},  {"MIKTARI", 0, 10, 7, 10, 7},
        {"MIKTARI", 4, 0, 7, 0, 7},       {"MIKTARI2", 3, 5, 0, 5, 0},    {"KPB_FIYAT", 4, 10, 7, 10, 7},
    };
    db::MemDataSet l;
    for (const char* n : {"BIRIM_CARPAN", "MIKTARI", "MIKTARI2"}) l.addField(n, FieldType::Float);
    l.open();
    for (const auto& c : durumlar) {
        l.append();
        F(l, "BIRIM_CARPAN").setValue(c.carpan);
        F(l, "MIKTARI").setValue(c.miktar);
        F(l, "MIKTARI2").setValue(c.miktar2);
        belge::ikinciBirimMiktari(l, QString::fromLatin1(c.kolon));
        EXPECT_DOUBLE_EQ(F(l, "MIKTARI").asFloat(), c.beklenen) << c.kolon << " " << c.carpan;
        EXPECT_DOUBLE_EQ(F(l, "MIKTARI2").asFloat(), c.beklenen2) << c.kolon << " " << c.carpan;
        l.post();
    }
}

// On an empty table the call starts a new row and returns an empty code. On an existing row it
// opens that row for editing and returns the code it held, so a caller can tell later whether the
// code was changed.
TEST(BelgeCalisma, AStockLineOpensNewOrInEditWithItsFormerCode) {
    db::MemDataSet l;
    l.addField("STOKKODU", FieldType::String, 30);
    EXPECT_EQ(belge::stokSatiriniAc(l), "");
    EXPECT_EQ(l.state(), db::DataSetState::Insert);
    F(l, "STOKKODU").setValue("S1");
    l.post();
    EXPECT_EQ(belge::stokSatiriniAc(l), "S1");
    EXPECT_EQ(l.state(), db::DataSetState::Edit);
    // The second call must not have added a row.
    EXPECT_EQ(l.recordCount(), 1);
}

} // namespace
