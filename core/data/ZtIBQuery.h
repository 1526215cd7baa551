#pragma once
// The query class for plain Firebird connections (without the connection
// class): it drops the dialect markers with the text they enclose and writes
// the SQL trace in UTF-8.
#include "platform/db/SqlQuery.h"

#include <QElapsedTimer>
#include <memory>

namespace ztib {
// Unit switches: each query takes a transaction of its own; open times are
// written to the execution-time file.
struct Switches {
    bool ownTransaction = false;
    bool executionTime = false;
};
Switches& switches();
// Every marker "#001" to "#004" outside string literals goes with the next
// one of its kind outside literals and all text between them; a marker
// without a partner goes alone. Literals keep their text.
QString removeMarkedPieces(const QString& text);
} // namespace ztib

class TZtIBQuery : public db::SqlQuery {
public:
    explicit TZtIBQuery(db::Connection& DataBase, db::Transaction* tr = nullptr);
    ~TZtIBQuery() override;
    // Rolls back and frees the query's own transaction.
    void FreeTransaction();
    db::Transaction* OwnTransaction() const { return own_.get(); }

protected:
    void doBeforeOpen() override;
    void doAfterOpen() override;

private:
    std::unique_ptr<db::Transaction> own_;
    QElapsedTimer started_;
};
