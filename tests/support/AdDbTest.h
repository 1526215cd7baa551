#pragma once
// A fresh embedded database reached through the connection class; for test
// binaries that link core_data.
#include "core/data/ZtAdConnection.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

namespace testdb {

class AdDbTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        path = conn->param("Database");
        conn->disconnect();
        c.setParam("Database", path);
        c.SetConnected(true);
    }
    void TearDown() override {
        c.SetConnected(false);
        DbTest::TearDown();
    }
    QString path;
    TZtAdConnection c;
};

} // namespace testdb
