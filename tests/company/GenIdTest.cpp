#include "company/GenId.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "tests/support/AdDbTest.h"

namespace {

using GenId = testdb::AdDbTest;

// A failed draw gives -1 and keeps the engine's reason; the key field stays
// empty and the error shown names both the generator and that reason.
TEST_F(GenId, AFailedDrawKeepsTheEnginesReason) {
    TZtAdQuery q(c);
    EXPECT_EQ(GenIdAl(q, "PERSONEL_LOG_GEN", 1), 1);
    QString hata;
    EXPECT_EQ(GenIdAl(q, "BOZUK AD", 1, &hata), -1);
    EXPECT_FALSE(hata.isEmpty());

    // a user without the generator's grant
    c.SetConnected(false);
    c.setParam("User_Name", "KISITLI");
    c.SetConnected(true);
    TZtAdQuery k(c);
    EXPECT_EQ(GenIdAl(k, "PERSONEL_LOG_GEN", 1, &hata), -1);
    EXPECT_TRUE(hata.contains("USAGE")) << hata.toStdString();
    TZtAdQuery ds(c);
    ds.setSql("SELECT CAST(NULL AS BIGINT) AS BLPLKODU FROM RDB$DATABASE");
    ds.open();
    ds.edit();
    try {
        GenIdAta(k, ds.fieldByName("BLPLKODU"), "PERSONEL_LOG_GEN");
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().startsWith("Anahtar üretilemedi: PERSONEL_LOG_GEN")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("USAGE")) << e.message().toStdString();
    }
    EXPECT_TRUE(ds.fieldByName("BLPLKODU").isNull());
    ds.cancel();
}

// A block of keys drawn ahead hands them out in order to step-1 draws of its
// generator (in any case of the name) on that database only, then the draws
// go to the generator again; what it did not hand out stays unused. A block
// that cannot be drawn leaves the ordinary draws.
TEST_F(GenId, ABlockOfKeysIsHandedOutInOrder) {
    TZtAdQuery q(c), baska(c);
    EXPECT_EQ(GenIdAl(q, "PERSONEL_GEN", 1), 1);
    {
        const GenIdBlogu blok(q, "PERSONEL_GEN", 3);
        EXPECT_EQ(GenIdSiradaki(q, "PERSONEL_GEN"), "5") << "the block is taken from the generator at once";
        EXPECT_EQ(GenIdAl(baska, "personel_gen", 1), 2);
        EXPECT_EQ(GenIdAl(q, "PERSONEL_GEN", 1), 3);
        EXPECT_EQ(GenIdAl(q, "SIRKET_GEN", 1), 1) << "another generator draws as usual";
        EXPECT_EQ(GenIdAl(q, "PERSONEL_GEN", 0), 4) << "a read is no draw";
        EXPECT_EQ(GenIdAl(q, "PERSONEL_GEN", 1), 4);
        EXPECT_EQ(GenIdAl(q, "PERSONEL_GEN", 1), 5) << "past the block: the generator again";
    }
    {
        const GenIdBlogu blok(q, "PERSONEL_GEN", 4);  // 6..9
        EXPECT_EQ(GenIdAl(q, "PERSONEL_GEN", 1), 6);
    }
    EXPECT_EQ(GenIdAl(q, "PERSONEL_GEN", 1), 10) << "an ended block's keys stay unused";

    // another connection is not served from the block
    const GenIdBlogu blok(q, "PERSONEL_GEN", 2);  // 11, 12
    TZtAdConnection c2;
    c2.setParam("Database", path);
    c2.SetConnected(true);
    TZtAdQuery q2(c2);
    EXPECT_EQ(GenIdAl(q2, "PERSONEL_GEN", 1), 13);
    {
        const GenIdBlogu bozuk(q, "BOZUK AD", 5);
        QString hata;
        EXPECT_EQ(GenIdAl(q, "BOZUK AD", 1, &hata), -1) << "no block, the draw reports";
        EXPECT_FALSE(hata.isEmpty());
    }
    EXPECT_EQ(GenIdAl(q, "PERSONEL_GEN", 1), 11);
    q2.close();
    c2.SetConnected(false);
}

} // namespace
