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

} // namespace
