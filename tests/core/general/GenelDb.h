#pragma once
// A general component on a fresh year database through the connection class.
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDb.h"

class GenelDbTest : public testdb::DbTest {
protected:
    void SetUp() override {
        testdb::DbTest::SetUp();
        path = conn->param("Database");
        conn->disconnect();
        c.setParam("Database", path);
        c.SetConnected(true);
    }
    void TearDown() override {
        c.SetConnected(false);
        testdb::DbTest::TearDown();
    }
    QString path;
    TZtAdConnection c;
    TZtGenelCmp g;
};
