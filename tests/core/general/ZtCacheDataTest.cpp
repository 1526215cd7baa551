/*
 * Tests TZtCacheData, a collection of named query results and string lists, on a database that
 * GenelDbTest provides. An item runs its SQL when first asked for and again when its ClearSeconds
 * have passed, on a refresh call, or after a watched object is destroyed; RunCount() tells how
 * often it ran. Time comes from Saat, a clock the tests set by hand, which SetUp() installs
 * through TThreadRec::SetSaat() and TearDown() takes out again.
 */
#include "tests/support/TestHome.h"
#include "core/general/ZtCacheDataU.h"
#include "core/util/TDownload.h"
#include "platform/db/DataSet.h"
#include "tests/core/general/GenelDb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <mutex>

namespace {

class Saat : public TZtSaat {
public:
    QDateTime Now() const override { return t; }
    // Moves the clock on instead of waiting, so code that sleeps on it continues at once and still
    // sees the time pass.
    void Sleep(int Ms) override { t = t.addMSecs(Ms); }
    QDateTime t{QDate(2024, 5, 1), QTime(10, 0)};
};

class Onbellek : public GenelDbTest {
protected:
    void SetUp() override {
        GenelDbTest::SetUp();
        qputenv("LUMORA_HOME", home.path().toUtf8());
        TThreadRec::SetSaat(&saat);
        DB_VERIFY(c.execute("CREATE TABLE BIRIM (KOD VARCHAR(5), ADI VARCHAR(20))"));
        // Firebird lets statements use a new table after the CREATE TABLE is committed, so this
        // has to come before the inserts.
        c.Transaction().commitRetaining();
        for (const char* s : {"INSERT INTO BIRIM VALUES ('AD', 'Adet')", "INSERT INTO BIRIM VALUES ('KG', 'Kilogram')"})
            DB_VERIFY(c.execute(s));
        c.Transaction().commitRetaining();
        cache.Connection = &c;
        cache.SetComponent(&g);
    }
    void TearDown() override {
        // The installed clock is a member of this fixture and dies with it, so the pointer has to
        // be taken back first.
        TThreadRec::SetSaat(nullptr);
        testdb::restoreHome();
        GenelDbTest::TearDown();
    }
    // Makes a reload visible: a cached result still has 2 rows, a fresh one has 3.
    void addRow() {
        DB_VERIFY(c.execute("INSERT INTO BIRIM VALUES ('LT', 'Litre')"));
        c.Transaction().commitRetaining();
    }
    QTemporaryDir home;
    Saat saat;
    TZtCacheData cache;
};

} // namespace

TEST_F(Onbellek, NamesKindsAndDuplicates) {
    TZtCacheDataCollectionItem* i = cache.AddCacheDataSet(" birim ", "SELECT * FROM BIRIM", 0);
    // The name is stored trimmed and in capitals, which is why " birim ", "Birim" and "birim" all
    // mean the same item.
    EXPECT_EQ(i->CacheName(), "BIRIM");
    EXPECT_EQ(cache.AddCacheDataSet("Birim", "SELECT 1 FROM RDB$DATABASE", 5), i) << "one item per name";
    EXPECT_NO_THROW(cache.AddItem()->SetCacheName("BİRİM")) << "Turkish İ is not basic Latin";
    // Takes the trial item off again, so that BIRIM is alone in the list for the duplicate checks.
    cache.CacheList.pop_back();
    TZtCacheDataCollectionItem* j = cache.AddItem();
    EXPECT_THROW(j->SetCacheName("birim"), std::runtime_error);
    // A second attempt catches the exception itself, since EXPECT_THROW gives no access to the
    // message.
    try {
        j->SetCacheName("BIRIM");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "\"BIRIM\" adında cache data item mevcuttur.");
    }
    // The kind is never set; it follows from what the item holds. Items alone give CtStrings, Sql
    // alone CtDataSet, both together CtDs_Str; the name @SIS gives CtSistem and an item with
    // nothing CtBos.
    struct { const char* name; QStringList items; QStringList sql; TCacheType kind; const char* shown; } kinds[] = {
        {"", {}, {}, CtBos, "<BOŞ>"},
        {"@SIS", {}, {}, CtSistem, "@SIS - <Sistemsel>"},
        {"LISTE", {"a"}, {}, CtStrings, "LISTE - <Strings>"},
        {"IKISI", {"a"}, {"SELECT 1 FROM RDB$DATABASE"}, CtDs_Str, "IKISI - <DataSet-Strings>"},
        {"VERI", {}, {"SELECT 1 FROM RDB$DATABASE"}, CtDataSet, "VERI - <DataSet>"}};
    for (const auto& k : kinds) {
        TZtCacheDataCollectionItem* n = cache.AddItem();
        n->SetCacheName(k.name);
        n->Items = k.items;
        n->Sql = k.sql;
        EXPECT_EQ(n->CacheType(), k.kind) << k.name;
        EXPECT_EQ(n->DisplayName(), k.shown);
    }
}

TEST_F(Onbellek, ExpiryIsElapsedTimeOnTheClockAcrossMidnight) {
    cache.AddCacheDataSet("BIRIM", "SELECT * FROM BIRIM ORDER BY KOD", 60);
    TZtCacheDataCollectionItem* i = cache.FindCacheDataItem("birim");
    // The first query runs ten seconds before midnight, so comparing times of day alone would go
    // wrong. With the date included, 00:00:40 is 50 s later and within the limit of 60, while
    // 00:00:51 is 61 s later and past it.
    saat.t = QDateTime(QDate(2024, 5, 1), QTime(23, 59, 50));
    ASSERT_NE(cache.FindCacheDataSet("BIRIM"), nullptr);
    EXPECT_EQ(cache.FindCacheDataSet("BIRIM")->recordCount(), 2);
    addRow();
    saat.t = QDateTime(QDate(2024, 5, 2), QTime(0, 0, 40)); // 50 s later, past midnight
    EXPECT_EQ(cache.FindCacheDataSet("BIRIM")->recordCount(), 2) << "still fresh";
    saat.t = QDateTime(QDate(2024, 5, 2), QTime(0, 0, 51)); // 61 s
    EXPECT_EQ(cache.FindCacheDataSet("BIRIM")->recordCount(), 3);
    EXPECT_EQ(i->RunCount(), 2);
    saat.t = saat.t.addDays(1); // the same time of day a day later
    cache.FindCacheDataSet("BIRIM");
    EXPECT_EQ(i->RunCount(), 3) << "a day later is not fresh";
    i->ClearSeconds = 0;
    saat.t = saat.t.addDays(30);
    cache.FindCacheDataSet("BIRIM");
    EXPECT_EQ(i->RunCount(), 3) << "no expiry";
    cache.RefreshAccount();
    cache.FindCacheDataSet("BIRIM");
    EXPECT_EQ(i->RunCount(), 4);
    // Runs the named query by itself: the count rises to 5 with no FindCacheDataSet() call in
    // between.
    cache.RefreshCacheDataSet({"BIRIM"});
    EXPECT_EQ(i->RunCount(), 5);
    EXPECT_EQ(cache.FindCacheDataSet("yok"), nullptr);
}

TEST_F(Onbellek, ListsFieldsSqliteAndWatchedControls) {
    TZtCacheDataCollectionItem* l = cache.AddItem();
    l->SetCacheName("LISTE");
    l->Items = {"bir", "iki", "üç"};
    l->Values = {"1", "2", "3"};
    // Called for each entry of both lists: aktar = false drops the entry, and a change to v is
    // what gets stored. "iki" is dropped from the items, but its value "2" is a separate call and
    // stays, so the result has bir and üç against 10, 20 and 30.
    cache.DataTransferEvent = [](bool& aktar, QString& v, TValueType t, TZtCacheDataCollectionItem*) {
        if (v == "iki") aktar = false;
        if (t == VtValues) v += "0";
    };
    int after = 0;
    cache.AfterDataTransferEvent = [&](TZtCacheDataCollectionItem*) { ++after; };
    QStringList items{"eski"}, values;
    // The old entry "eski" is gone afterwards, and the last argument puts an empty entry at the
    // head of both lists.
    cache.StringsVeriAktar("liste", &items, &values, true);
    EXPECT_EQ(items, (QStringList{"", "bir", "üç"}));
    EXPECT_EQ(values, (QStringList{"", "10", "20", "30"}));
    EXPECT_EQ(after, 1);
    // Taken off so that the rows of BIRIM_S below arrive unchanged.
    cache.DataTransferEvent = nullptr;
    // rows of a table kept in a local SQLite file below the program folder
    TZtCacheDataCollectionItem* s = cache.AddCacheDataSet("BIRIM_S", "SELECT * FROM BIRIM ORDER BY KOD", 0);
    s->DataSetType = DST_Sqlite;
    QStringList kod, ad;
    // Fields and target lists are paired by position. YOK is neither a column nor has a list of
    // its own, and it is passed over without an error.
    cache.StringsVeriAktar("BIRIM_S", {"KOD", "ADI", "YOK"}, {&kod, &ad}, false);
    EXPECT_EQ(kod, (QStringList{"AD", "KG"}));
    EXPECT_EQ(ad, (QStringList{"Adet", "Kilogram"}));
    EXPECT_TRUE(QFile::exists(home.filePath("Data/BIRIM_S.ztdb")));
    // ID_SQLITE is not a column of BIRIM; it comes with the local SQLite table.
    EXPECT_NE(cache.FindCacheDataSet("BIRIM_S")->findField("ID_SQLITE"), nullptr);
    // a watched form: when it is gone the item reloads
    auto* form = new QObject;
    cache.AddRefreshNilControl("BIRIM_S", form);
    // Registering the same object again adds no second watch.
    cache.AddRefreshNilControl("BIRIM_S", form);
    EXPECT_EQ(cache.WatchCount(), 1);
    const int runs = s->RunCount();
    // Measures real time, because the watch works through the event loop while the Saat clock
    // stands still. The first loop gives a living object 100 ms to show that it causes no reload;
    // the second waits up to 2 s for the watch to end.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 100) QCoreApplication::processEvents();
    EXPECT_EQ(s->RunCount(), runs) << "still there";
    // Added before the object is destroyed, so that the reload it sets off brings the third row.
    addRow();
    delete form;
    t.restart();
    while (cache.WatchCount() > 0 && t.elapsed() < 2000) QCoreApplication::processEvents();
    EXPECT_EQ(cache.WatchCount(), 0);
    EXPECT_EQ(s->RunCount(), runs + 1);
    EXPECT_EQ(cache.FindCacheDataSet("BIRIM_S")->recordCount(), 3);
}
