#pragma once
#include <QString>
#include <vector>

namespace Firebird { class ITransaction; }

namespace db {

class Connection;
class Transaction;

// Told before its transaction ends (commit or rollback without retaining),
// while the transaction can still be used: open cursors read their rest.
class TransactionClient {
public:
    virtual void transactionEnding(Transaction& t) = 0;

protected:
    ~TransactionClient() = default;
};

struct TransactionOptions {
    enum Isolation { ReadCommitted, Snapshot, Consistency };
    Isolation isolation = ReadCommitted;
    bool readOnly = false;
    bool wait = true;
    int lockTimeout = 0;     // seconds, with wait; 0 waits without limit
    bool recordVersion = true;
};

// One transaction on a connection. handle() starts it when it is not active,
// so datasets and statements can name a transaction and simply use it.
class Transaction {
public:
    explicit Transaction(Connection& c, TransactionOptions o = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Connection& connection() const { return conn_; }
    TransactionOptions& options() { return opts_; }

    void start();
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    bool active() const { return tra_ != nullptr; }

    void savepoint(const QString& name);
    void releaseSavepoint(const QString& name);
    void rollbackToSavepoint(const QString& name);

    Firebird::ITransaction* handle();
    // Ends the transaction without raising (rollback); used on disconnect.
    void abandon();

    void addClient(TransactionClient* c);
    void removeClient(TransactionClient* c);

private:
    Connection& conn_;
    TransactionOptions opts_;
    Firebird::ITransaction* tra_ = nullptr;
    std::vector<TransactionClient*> clients_;
    void ending();
};

// Rolls back on scope exit unless commit() was called; starts the
// transaction when it is not active.
class TransactionGuard {
public:
    explicit TransactionGuard(Transaction& t);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;
    void commit();

private:
    Transaction& t_;
    bool done_ = false;
};

} // namespace db
