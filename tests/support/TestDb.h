#pragma once
// Fresh embedded databases for tests: copies of the empty templates the build
// makes from the schema scripts.
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "schema/SchemaBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include <ostream>

// Readable QString values in gtest messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testdb {

// Path of a fresh database of the kind in dir: a copy of the kind's template.
QString freshDatabase(schema::DbKind kind, const QString& dir, const QString& fileName = {});

// A connected connection to a fresh database of the kind.
std::unique_ptr<db::Connection> connectFresh(schema::DbKind kind, const QString& dir);

// The server administrator's password the server package wrote; empty when
// it cannot be read.
QString sysdbaPassword();

// Gives every test its own temporary folder and a fresh database.
class DbTest : public ::testing::Test {
protected:
    virtual schema::DbKind kind() const { return schema::DbKind::Year; }
    void SetUp() override;
    void TearDown() override;
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> conn;
};

} // namespace testdb

// Runs a statement and fails the test with the error's message and SQL.
#define DB_VERIFY(stmt)                                                    \
    do {                                                                   \
        try {                                                              \
            stmt;                                                          \
        } catch (const db::Error& e_) {                                    \
            FAIL() << #stmt << "\n" << e_.describe().toStdString();       \
        }                                                                  \
    } while (0)
