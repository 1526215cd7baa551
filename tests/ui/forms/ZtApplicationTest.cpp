/*
 * Checks what happens at the edge of the application: exceptions thrown by Qt slots are caught by
 * the boundary and handed to the installed handler, and Qt's own texts turn Turkish once its
 * translation is loaded. Handler and translator are both process-wide, so each test undoes its own
 * change at the end.
 */
#include "ui/forms/ZtApplication.h"

#include "platform/AppException.h"
#include "platform/db/Abort.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(ZtApplicationTest, ExceptionsOfEventHandlersReachTheHandler) {
    QStringList seen;
    // The handler captures seen by reference, so saved has to be put back before the test returns.
    auto saved = platform::setExceptionHandler([&](std::exception_ptr e) { seen << platform::exceptionMessage(e); });
    QPushButton fails, aborts, works;
    QObject::connect(&fails, &QPushButton::clicked, [] { throw std::runtime_error("kayıt bozuk"); });
    QObject::connect(&aborts, &QPushButton::clicked, [] { db::Abort(); });
    bool ran = false;
    QObject::connect(&works, &QPushButton::clicked, [&] { ran = true; });

    // click() runs the slot synchronously: the throw leaves through click(), return true is never
    // reached, and the boundary answers false.
    EXPECT_FALSE(platform::runAtBoundary([&] { fails.click(); return true; }));
    EXPECT_FALSE(platform::runAtBoundary([&] { aborts.click(); return true; }));
    EXPECT_TRUE(platform::runAtBoundary([&] { works.click(); return true; }));
    EXPECT_TRUE(ran);
    EXPECT_EQ(seen, QStringList{QStringLiteral("kayıt bozuk")}); // the silent abort shows nothing
    platform::setExceptionHandler(saved);
}

// The program's start loads Qt's Turkish texts: the standard buttons of Qt's
// own dialogs read "İptal", not "Cancel".
TEST(ZtApplicationTest, QtsOwnTextsAreTurkishOnceLoaded) {
    QTranslator* t = QtCevirileriniYukle();
    ASSERT_NE(t, nullptr) << "qtbase_tr.qm not found (qt6-translations-l10n)";
    QDialogButtonBox b(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(b.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QString::fromUtf8("İptal"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("File &name:"));
    QCoreApplication::removeTranslator(t);
    delete t;
}

} // namespace
