// The card shortcuts end at the event boundary: a database error of a save
// or a new record reaches the exception report, a refusal stays silent, and
// neither escapes into Qt's event loop.
#include "company/KartYardim.h"
#include "platform/AppException.h"
#include "platform/db/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/MemDataSet.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(KartKisayollari, AnErrorOfASaveOrANewRecordGoesToTheExceptionReport) {
    QWidget form;
    db::MemDataSet ds;
    ds.addField(QStringLiteral("AD"), db::FieldType::String, 10);
    ds.open();
    KartKisayollari(&form, ds);
    form.show();
    QApplication::setActiveWindow(&form);
    QStringList rapor;
    const platform::ExceptionHandler eski = platform::setExceptionHandler([&rapor](std::exception_ptr e) {
        rapor << QString::fromUtf8(platform::exceptionMessage(e));
    });
    const struct {
        QKeySequence tus;
        std::function<void(db::DataSet&)> kural;
        bool rapor;
    } cases[] = {
        {QKeySequence(Qt::ALT | Qt::Key_F2), [](db::DataSet&) { throw db::Error(QStringLiteral("kayit hatasi")); }, true},
        {QKeySequence(Qt::ALT | Qt::Key_F2), [](db::DataSet&) { db::Abort(); }, false},
    };
    for (const auto& c : cases) {
        rapor.clear();
        ds.beforePost = c.kural;
        ds.append();
        EXPECT_NO_THROW(QTest::keySequence(&form, c.tus));
        EXPECT_EQ(!rapor.isEmpty(), c.rapor);
        ds.cancel();
    }
    rapor.clear();
    ds.beforePost = nullptr;
    ds.beforeInsert = [](db::DataSet&) { throw db::Error(QStringLiteral("ekleme hatasi")); };
    EXPECT_NO_THROW(QTest::keySequence(&form, QKeySequence(Qt::CTRL | Qt::Key_F2)));
    EXPECT_EQ(rapor.size(), 1);
    ds.beforeInsert = nullptr;
    platform::setExceptionHandler(eski);
}

} // namespace
