#include "ui/forms/ZtApplication.h"

#include "platform/AppException.h"
#include "platform/db/Abort.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ZtApplicationTest, ExceptionsOfEventHandlersReachTheHandler) {
    QStringList seen;
    auto saved = platform::setExceptionHandler([&](std::exception_ptr e) { seen << platform::exceptionMessage(e); });
    QPushButton fails, aborts, works;
    QObject::connect(&fails, &QPushButton::clicked, [] { throw std::runtime_error("kayıt bozuk"); });
    QObject::connect(&aborts, &QPushButton::clicked, [] { db::Abort(); });
    bool ran = false;
    QObject::connect(&works, &QPushButton::clicked, [&] { ran = true; });

    EXPECT_FALSE(platform::runAtBoundary([&] { fails.click(); return true; }));
    EXPECT_FALSE(platform::runAtBoundary([&] { aborts.click(); return true; }));
    EXPECT_TRUE(platform::runAtBoundary([&] { works.click(); return true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(seen, QStringList{QStringLiteral("kayıt bozuk")}); // the silent abort shows nothing
    platform::setExceptionHandler(saved);
}

} // namespace
