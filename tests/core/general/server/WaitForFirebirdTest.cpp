#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "tests/support/TestDb.h"

#include <QElapsedTimer>

TEST(WaitForFirebird, AnswersWhenTheLocalServerRunsAndStopsAtAnotherError) {
    ASSERT_FALSE(qEnvironmentVariable("LUMORA_FBSERVER_DIR").isEmpty()) << "run through ctest";
    const QString pw = testdb::sysdbaPassword();
    ASSERT_FALSE(pw.isEmpty());
    TZtGenelCmp g;
    EXPECT_TRUE(g.WaitForFirebird(pw, 3, 100, false));
    // A refused login is no "cannot attach": one try, no waiting.
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(g.WaitForFirebird("yanlis", 5, 2000, false));
    if (t.elapsed() >= 1900 && !g.WaitForFirebird(pw, 1, 0, false))
        GTEST_SKIP() << "the shared server stopped meanwhile";
    EXPECT_LT(t.elapsed(), 1900);
    EXPECT_THROW(g.WaitForFirebird("yanlis", 5, 2000, true), db::Error);
}
