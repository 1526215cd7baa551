#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "tests/support/TestDb.h"


TEST(WaitForFirebird, AnswersWhenTheLocalServerRunsAndStopsAtAnotherError) {
    ASSERT_FALSE(qEnvironmentVariable("LUMORA_FBSERVER_DIR").isEmpty()) << "run through ctest";
    const QString pw = testdb::sysdbaPassword();
    ASSERT_FALSE(pw.isEmpty());
    TZtGenelCmp g;
    EXPECT_TRUE(g.WaitForFirebird(pw, 3, 100, false));
    // A refused login is no "cannot attach": one try, no waiting. A second
    // try would first wait an hour, far past the test's timeout.
    constexpr int kHour = 3600 * 1000;
    EXPECT_FALSE(g.WaitForFirebird("yanlis", 5, kHour, false));
    EXPECT_THROW(g.WaitForFirebird("yanlis", 5, kHour, true), db::Error);
}
