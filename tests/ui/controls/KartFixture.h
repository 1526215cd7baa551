#pragma once
// A fresh embedded database with one card table of the column kinds the
// data-aware controls bind, and a query over it.
#include "platform/db/DataSource.h"
#include "platform/db/SqlQuery.h"
#include "tests/support/TestDb.h"

#include <memory>

class KartTest : public testdb::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        DB_VERIFY(conn->execute(
            "CREATE TABLE T_KART (ID INTEGER NOT NULL PRIMARY KEY, ZAMAN TIMESTAMP, SAAT TIME, ADI VARCHAR(40), "
            "TUR SMALLINT, AKTIF BOOLEAN, KODLAR VARCHAR(40), TUTAR DOUBLE PRECISION, EVET VARCHAR(5))"));
        conn->defaultTransaction().commit();
        DB_VERIFY(conn->execute("INSERT INTO T_KART VALUES (1, '2024-03-05 10:00:00', '08:15:00', 'Elma', 1, TRUE, "
                                "'|C|S|', 12.5, '1')"));
        DB_VERIFY(conn->execute("INSERT INTO T_KART VALUES (2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
        conn->defaultTransaction().commitRetaining();
        q = std::make_unique<db::SqlQuery>(*conn);
        q->setSql("SELECT * FROM T_KART ORDER BY ID");
        q->open();
        src.setDataSet(q.get());
    }
    void TearDown() override {
        src.setDataSet(nullptr);
        q.reset();
        DbTest::TearDown();
    }
    // The stored value of a column of record ID, read again from the database.
    QVariant stored(const QString& column, int id = 1) {
        q->transaction().commitRetaining();
        db::SqlQuery r(*conn);
        r.setSql("SELECT " + column + " FROM T_KART WHERE ID = " + QString::number(id));
        r.open();
        return r.field(0).value();
    }
    std::unique_ptr<db::SqlQuery> q;
    db::DataSource src;
};
