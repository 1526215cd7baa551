/*
 * Checks on a one-table database how TBelgeAktarimi holds commits back until its outermost holder
 * ends, and what becomes of the writes, waiting steps and message lines in the meantime. The tests
 * write through the fixture's connection and compare what it sees with what a second attachment
 * sees, so that pending and committed rows can be told apart. Two further tests drive a dataset's
 * post events, where a failure must leave the typed values in place. SetUp gives each test an
 * empty BA_T and a hook that gathers the messages.
 */
#include "company/BelgeAktarimi.h"
#include "company/D_Sirket.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Field.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/Transaction.h"
#include "tests/support/MesajKaydi.h"
#include "tests/support/TestDb.h"

#include <optional>

namespace {

class BelgeAktarimiTest : public testdb::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The global points at this fixture's member, so TearDown clears it before the member goes
        // away.
        ZtGenel1 = &genel;
        genel.FOnMessageHook = testdb::mesajKaydi(mesajlar);
        DB_VERIFY(conn->execute(QStringLiteral("CREATE TABLE BA_T (ID INTEGER NOT NULL PRIMARY KEY, S VARCHAR(20))")));
        // Committed at once because kalici() looks from another attachment, which can't see a
        // table whose creation is still pending.
        conn->defaultTransaction().commit();
    }
    void TearDown() override {
        ZtGenel1 = nullptr;
        DbTest::TearDown();
    }
    // Leaves the row uncommitted: conn counts it right away, kalici() not until a commit.
    void ekle(int id) { conn->execute(QStringLiteral("INSERT INTO BA_T VALUES (?, 'x')"), {id}); }
    // The rows another attachment sees: the committed ones.
    int kalici() {
        db::Connection other;
        other.setParam(QStringLiteral("Database"), conn->param(QStringLiteral("Database")));
        // A new attachment for each call begins its own transaction, so the count is that of the
        // moment and not of an older snapshot.
        other.connect();
        const int n = other.scalar(QStringLiteral("SELECT COUNT(*) FROM BA_T")).toInt();
        other.disconnect();
        return n;
    }
    void ac(db::SqlQuery& q) {
        q.setSql(QStringLiteral("SELECT ID, S FROM BA_T ORDER BY ID"));
        q.open();
    }
    TZtTessaroGenelCmp genel;
    QStringList mesajlar;
};

TEST_F(BelgeAktarimiTest, NestedHoldsEachRestoreWhatTheyFoundAlsoWhenOneEndsByAnException) {
    EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
    EXPECT_FALSE(BelgeAktariliyor);
    {
        TBelgeAktarimi hareket(*conn);  // a movement's hold over its linked writes
        EXPECT_TRUE(TBelgeAktarimi::Tutuluyor());
        EXPECT_FALSE(BelgeAktariliyor) << "no document module holds";
        // Row 1 belongs to the outer hold. It must outlive the failed inner hold and go only with
        // the outer one.
        ekle(1);
        try {
            TBelgeAktarimi belge(*conn, true);
            EXPECT_TRUE(BelgeAktariliyor);
            {
                TBelgeAktarimi ic(*conn);
                EXPECT_TRUE(BelgeAktariliyor) << "a nested hold never clears an outer one";
                ic.Commit();
            }
            EXPECT_TRUE(BelgeAktariliyor);
            EXPECT_EQ(kalici(), 0) << "a nested commit commits nothing";
            // Leaves the try block with belge uncommitted, so its destructor ends the inner hold
            // while the outer one still stands.
            throw db::Error(QStringLiteral("bağlı kayıt yazılamadı"));
        } catch (const db::Error&) {
        }
        EXPECT_TRUE(TBelgeAktarimi::Tutuluyor());
        EXPECT_FALSE(BelgeAktariliyor);
        EXPECT_EQ(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM BA_T")).toInt(), 1)
            << "a nested hold's failure rolls nothing back by itself";
        ekle(2);
    }
    EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
    EXPECT_FALSE(BelgeAktariliyor);
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM BA_T")).toInt(), 0)
        << "the outermost hold ended without a commit: rolled back";
}

TEST_F(BelgeAktarimiTest, DataModuleCommitsWaitForTheOutermostHolderAndItsLaterStepsRunAfterIt) {
    int adim = 0;
    {
        TBelgeAktarimi belge(*conn, true);
        ekle(1);
        // Under a hold this commit is put off: conn has row 1, the other attachment counts 0.
        VeriModuluCommit(*conn);
        EXPECT_EQ(kalici(), 0);
        {
            TBelgeAktarimi ic(*conn);
            ekle(2);
            // Registered in the nested hold but run from the outer Commit, when ic is already
            // gone. The step therefore uses only adim and the fixture, which still exist then.
            TBelgeAktarimi::Sonra([&] {
                EXPECT_FALSE(TBelgeAktarimi::Tutuluyor()) << "after the commit the hold is gone";
                EXPECT_EQ(kalici(), 2);
                ++adim;
            });
            TBelgeAktarimi::MesajEkle(QStringLiteral("Stok eksiye düştü"));
            ic.Commit();
        }
        EXPECT_EQ(adim, 0);
        EXPECT_TRUE(mesajlar.isEmpty());
        // Commits rows 1 and 2 together, then lets the step and the message through, so adim goes
        // from 0 to 1.
        belge.Commit();
        EXPECT_EQ(adim, 1);
        EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Stok eksiye düştü")});
    }
    EXPECT_EQ(kalici(), 2);
    mesajlar.clear();
    {
        TBelgeAktarimi belge(*conn, true);
        ekle(3);
        TBelgeAktarimi::Sonra([&] { ++adim; });
        TBelgeAktarimi::MesajEkle(QStringLiteral("gösterilmez"));
        belge.Rollback();
    }
    EXPECT_EQ(adim, 1) << "a rollback drops the waiting steps";
    EXPECT_TRUE(mesajlar.isEmpty());
    // Rows 1 and 2 were committed earlier; only row 3 went with the rollback.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM BA_T")).toInt(), 2);
    // without a hold they run at once, and a data module commits
    TBelgeAktarimi::Sonra([&] { ++adim; });
    EXPECT_EQ(adim, 2);
    ekle(4);
    VeriModuluCommit(*conn);
    // Rows 1, 2 and 4.
    EXPECT_EQ(kalici(), 3);
}

TEST_F(BelgeAktarimiTest, LinesGoToTheMessageFormAtTheCommitAndADocumentShowsItItself) {
    QStringList formda;
    int gosterim = 0;
    // Both callbacks refer to locals, hence the empty registration at the end of the test.
    MesajFormuArayuzuKaydet({[&](const QString& s) { formda << s; }, [&] { ++gosterim; }});
    {
        TBelgeAktarimi belge(*conn, true);
        {
            TBelgeAktarimi ic(*conn);
            TBelgeAktarimi::MesajEkle(QStringLiteral("Stok eksiye düştü"));
            ic.Commit();
        }
        EXPECT_TRUE(formda.isEmpty());
        belge.Commit();
    }
    EXPECT_EQ(formda, QStringList{QStringLiteral("Stok eksiye düştü")});
    EXPECT_EQ(gosterim, 0) << "a document shows the form at the end of its after-post";
    {
        TBelgeAktarimi hareket(*conn);
        TBelgeAktarimi::MesajEkle(QStringLiteral("Limit aşıldı"));
        hareket.Commit();
    }
    EXPECT_EQ(formda.size(), 2);
    EXPECT_EQ(gosterim, 1) << "any other holder shows it after its commit";
    {
        TBelgeAktarimi hareket(*conn);
        TBelgeAktarimi::MesajEkle(QStringLiteral("gösterilmez"));
        hareket.Rollback();
    }
    TBelgeAktarimi::MesajEkle(QStringLiteral("Tek"));
    EXPECT_EQ(formda, (QStringList{QStringLiteral("Stok eksiye düştü"), QStringLiteral("Limit aşıldı"), QStringLiteral("Tek")}));
    EXPECT_EQ(gosterim, 2) << "without a hold at once";
    EXPECT_TRUE(mesajlar.isEmpty()) << "no box of its own";
    MesajFormuArayuzuKaydet({});
}

// A save that takes the hold in its before-post and fails after the post:
// the saved dataset is back in insert with what was typed, and a dataset
// that posted inside the hold shows the stored state again.
TEST_F(BelgeAktarimiTest, AFailedAfterPostLeavesTheDatasetInInsertWithItsValues) {
    db::SqlQuery bagli(*conn), ds(*conn);
    ac(bagli);
    ac(ds);
    // Optional, because the hold begins in one callback and ends in another, and so has to outlive
    // both calls.
    std::optional<TBelgeAktarimi> tutma;
    bool bozuk = true;
    ds.beforePost = [&](db::DataSet&) {
        tutma.emplace(*conn, true);
        bagli.append();
        bagli.fieldByName(QStringLiteral("ID")).setValue(5);
        bagli.post();
        VeriModuluCommit(*conn);
    };
    ds.afterPost = [&](db::DataSet&) {
        try {
            if (bozuk) throw db::Error(QStringLiteral("Cari hareket yazılamadı"));
            tutma->Commit();
        } catch (...) {
            // Ends the hold before the error goes on, so the linked row 5 is already rolled back
            // when post() hands the error to its caller.
            tutma.reset();
            throw;
        }
        tutma.reset();
    };
    ds.append();
    ds.fieldByName(QStringLiteral("ID")).setValue(7);
    ds.fieldByName(QStringLiteral("S")).setValue(QStringLiteral("yedi"));
    EXPECT_THROW(ds.post(), db::Error);
    EXPECT_FALSE(TBelgeAktarimi::Tutuluyor());
    EXPECT_EQ(ds.state(), db::DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID")).asInteger(), 7);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("S")).asString(), QStringLiteral("yedi"));
    EXPECT_EQ(ds.recordCount(), 0) << "no row that was never stored";
    EXPECT_EQ(bagli.recordCount(), 0) << "reloaded after the rollback";
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM BA_T")).toInt(), 0);
    // saved again, it goes through
    bozuk = false;
    DB_VERIFY(ds.post());
    EXPECT_EQ(ds.state(), db::DataSetState::Browse);
    EXPECT_EQ(ds.recordCount(), 1);
    // The linked row 5 and row 7 itself.
    EXPECT_EQ(kalici(), 2);
}

TEST_F(BelgeAktarimiTest, AFailedAfterPostOfAnEditKeepsTheTypedValuesAndTheStoredRow) {
    ekle(1);
    // Stores row 1 before the edit, so the failed post has a stored row to leave alone.
    conn->defaultTransaction().commitRetaining();
    db::SqlQuery ds(*conn);
    ac(ds);
    ds.afterPost = [&](db::DataSet&) { throw db::Error(QStringLiteral("olmadı")); };
    ds.edit();
    ds.fieldByName(QStringLiteral("S")).setValue(QStringLiteral("yeni"));
    EXPECT_THROW(ds.post(), db::Error);
    EXPECT_EQ(ds.state(), db::DataSetState::Edit);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("S")).asString(), QStringLiteral("yeni"));
    // Only the cancel gives up the typed value; the failed post kept it.
    ds.cancel();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("S")).asString(), QStringLiteral("x")) << "the row as it was read";
}

} // namespace
