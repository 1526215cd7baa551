// The transport tables on an older year (the update step) and what the rest
// of the year's tools do with them: the account code change.
#include "tests/service/nakliye/NakliyeFixture.h"

#include "company/SemaGuncelle.h"
#include "dbupdate/GuncellemeAdimlari.h"
#include "stock/D_StokU.h"

namespace {

using nakfx::NakliyeTest;
using nakfx::U;

// The tables the test drops to imitate an older year. A transport table missing from this list
// would stay in the catalogue and fail the check that it is empty.
const char* const kTablolar[] = {"NAKLIYE",  "NAK_HR",   "NAK_SEVK",  "NAK_HARCAMA",    "NAK_SOFOR",
                                 "NAK_HAT",  "NAK_NOKTA", "NAK_GRUP", "NAK_TOPLUTASIMA"};
// The sequences behind the keys and numbers. katalog() doesn't see them, so they are dropped and
// counted by name.
const char* const kUretecler[] = {"NAKLIYE_GEN",   "NAK_NO_GEN",    "NAK_HR_GEN",    "SEVK_GEN",
                                  "NAK_HAR_GEN",   "NAK_SOFOR_GEN", "NAK_HAT_GEN",   "NAK_NOKTA_GEN",
                                  "NAK_GRUP_GEN",  "NAK_TOPLUTASIMA_GEN"};

// Tells every step as not applied and records nothing: the statements run each time.
struct HerSeferinde : TAdimKaydi {
    // Because the answer is always no, the step can be applied twice in one test and its
    // statements really run the second time too.
    bool Uygulandi(TZtAdConnection&, const TSemaAdimi&) override { return false; }
    void Kaydet(TZtAdConnection&, const TSemaAdimi&) override {}
    QString Ad() const override { return QStringLiteral("-"); }
};

class NakliyeYil : public NakliyeTest {
protected:
    // The columns of the transport tables with their types, as the catalogue has them.
    QString katalog() {
        // Gives one text with an entry per column in the form table.column:type/length/null flag,
        // ordered by name so that two runs can be compared as strings. COALESCE matters: joining a
        // NULL makes the whole entry NULL, and LIST would silently leave that column out.
        return sql(QStringLiteral(
                       "SELECT LIST(R.RDB$RELATION_NAME || '.' || TRIM(R.RDB$FIELD_NAME) || ':' || F.RDB$FIELD_TYPE || "
                       "'/' || COALESCE(F.RDB$CHARACTER_LENGTH, 0) || '/' || COALESCE(R.RDB$NULL_FLAG, 0), ' ') FROM "
                       "(SELECT * FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME STARTING WITH 'NAK' ORDER BY "
                       "RDB$RELATION_NAME, RDB$FIELD_NAME) R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE"))
            .toString();
    }
    // Counts the index segments on one column, taking a null unique flag as not unique. Unique
    // indexes, such as the one behind a primary key, are left out.
    int indeks(const char* tablo, const char* kolon) {
        return sql(QStringLiteral("SELECT COUNT(*) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                                  "I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = ? AND S.RDB$FIELD_NAME = ? AND "
                                  "COALESCE(I.RDB$UNIQUE_FLAG, 0) = 0"),
                   {QString::fromLatin1(tablo), QString::fromLatin1(kolon)})
            .toInt();
    }
};

TEST_F(NakliyeYil, TheUpdateStepMakesTheTransportTablesInAnOlderYear) {
    // Taken before anything is dropped: this is the fresh year's structure, which the update step
    // has to reproduce exactly.
    const QString taze = katalog();
    ASSERT_FALSE(taze.isEmpty());
    // a year made before the transport module
    nak.reset();
    // The module is destroyed first, so none of its datasets is still open on a table that is
    // being dropped.
    for (const char* t : kTablolar) calistir(QStringLiteral("DROP TABLE %1").arg(QString::fromLatin1(t)));
    for (const char* u : kUretecler) calistir(QStringLiteral("DROP SEQUENCE %1").arg(QString::fromLatin1(u)));
    ASSERT_TRUE(katalog().isEmpty());
    const TSemaAdimi* adim = nullptr;
    // The step is found by a statement it contains, not by its position, so steps added before or
    // after it don't disturb the test.
    for (const TSemaAdimi& a : dbupd::YilAdimlari())
        if (a.Satirlar.join(' ').contains(QStringLiteral("CREATE TABLE NAK_HARCAMA"))) adim = &a;
    ASSERT_NE(adim, nullptr);
    HerSeferinde kayit;
    QString hata;
    EXPECT_EQ(SemaAdimiUygula(genel, g->Lumora_DB, *adim, kayit, &hata), TAdimDurumu::Uygulandi) << hata.toStdString();
    // Equal texts mean the same columns, types, lengths and null flags as in a fresh year.
    EXPECT_EQ(katalog(), taze);
    for (const char* u : kUretecler)
        EXPECT_EQ(sql("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME=?", {QString::fromLatin1(u)}).toInt(), 1) << u;
    // The columns through which rows find their parent or linked document; each must have exactly
    // one plain index.
    const struct {
        const char *Tablo, *Kolon;
    } indeksler[] = {{"NAK_HR", "BLNKKODU"},      {"NAK_HARCAMA", "BLNK_SVKODU"}, {"NAK_SEVK", "BLNK_SFKODU"},
                     {"NAK_NOKTA", "BLNK_HTKODU"}, {"NAKLIYE", "BLFTKODU"},       {"NAKLIYE", "BLIRSKODU"}};
    for (const auto& i : indeksler) EXPECT_EQ(indeks(i.Tablo, i.Kolon), 1) << i.Tablo << "." << i.Kolon;
    EXPECT_EQ(indeks("NAKLIYE", "FIS_NO"), 0) << "stored numbers may repeat";
    // on a year that has them the same step changes nothing
    EXPECT_EQ(SemaAdimiUygula(genel, g->Lumora_DB, *adim, kayit, &hata), TAdimDurumu::Uygulandi) << hata.toStdString();
    // and the module works on the tables it made
    nak = std::make_unique<TD_Nakliye>();
    yeniFis();
    satir(1, "Adet", "Masa", 5);
    ASSERT_TRUE(kaydet());
    EXPECT_EQ(kalici("NAKLIYE"), 1);
    // Saving the slip must also write its account movement, so the new tables work together with
    // the older ones.
    EXPECT_EQ(kalici("CARIHR", "NAKCARI='1'"), 1);
}

TEST_F(NakliyeYil, AnAccountCodeChangeReachesTheSlipsOfThatAccount) {
    TD_Stok stok;
    yeniFis({{"ALC_CARIKODU", "ALC"}, {"GON_CARIKODU", "GON"}});
    ASSERT_TRUE(kaydet());
    // The second slip swaps the two accounts, so the changed account appears once as receiver code
    // and once as sender code, and both columns are tested.
    yeniFis({{"FIS_NO", "N-2"}, {"ALC_BLCRKODU", gonderen}, {"ALC_CARIKODU", "GON"}, {"GON_BLCRKODU", alici},
             {"GON_CARIKODU", "ALC"}});
    ASSERT_TRUE(kaydet());
    stok.KartKoduDegistir(true, "ALC", U("ALÇ-1"), alici);
    EXPECT_EQ(kalici("NAKLIYE", U("ALC_CARIKODU='ALÇ-1' AND FIS_NO='N-1'")), 1);
    EXPECT_EQ(kalici("NAKLIYE", U("GON_CARIKODU='ALÇ-1' AND FIS_NO='N-2'")), 1);
    // Two slips in all carry the new code: N-1 in ALC_CARIKODU and N-2 in GON_CARIKODU. The next
    // check makes sure that the other account's code was left alone.
    EXPECT_EQ(kalici("NAKLIYE", U("ALC_CARIKODU='ALÇ-1' OR GON_CARIKODU='ALÇ-1'")), 2);
    EXPECT_EQ(kalici("NAKLIYE", "ALC_CARIKODU='GON' AND FIS_NO='N-2'"), 1);
}

} // namespace
