// Test entry: the application object comes from a gtest environment, so that
// listing the tests at build time creates none.
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Shared by the environment, which makes and removes it, and restoreHome(), which does nothing
// while it is null.
std::unique_ptr<QTemporaryDir> processHome;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // A platform chosen by the caller wins; offscreen lets the tests run without a display.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        processHome = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lumora-tests-home-XXXXXX"));
        testdb::restoreHome();
        // QApplication keeps a reference to argc and the argv pointer, so these must outlive
        // SetUp.
        static int argc = 1;
        static char name[] = "lumora-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override {
        // The application goes before the folder, so its shutdown still finds LUMORA_HOME in
        // place.
        app_.reset();
        processHome.reset();
    }

private:
    std::unique_ptr<QApplication> app_;
};
} // namespace

void testdb::restoreHome() {
    if (processHome && processHome->isValid()) qputenv("LUMORA_HOME", QFile::encodeName(processHome->path()));
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
    return RUN_ALL_TESTS();
}
