#pragma once
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace Firebird { class IAttachment; }

namespace db {

class Transaction;

// A connection to one Firebird database, embedded (a plain path) or through a
// server ("host/port:path"). Parameters are name=value pairs:
//   Database, Server, Port, User_Name, Password, RoleName, CharacterSet.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setParam(const QString& name, const QString& value);
    QString param(const QString& name) const;
    // "Name=Value" lines; replaces the parameters named in them.
    void setParams(const QStringList& nameValueLines);
    QStringList params() const;
    void clearParams();
    // The attach string made of Server, Port and Database.
    QString connectString() const;

    void connect();
    // Creates the database file (default character set WIN1254, collation
    // PXW_TURK, dialect 3) and stays connected to it.
    void create(int pageSize = 8192);
    void disconnect();
    bool connected() const { return att_ != nullptr; }
    // Grows with every attach: statements prepared on an earlier attachment are stale.
    quint64 serial() const { return serial_; }
    // Called with true after connecting and with false before disconnecting.
    std::function<void(bool connected)> onConnectionChange;

    QString engineVersion();
    QStringList tableNames(bool withSystem = false);
    QStringList procedureNames();
    // Primary key columns of a table (exact name), in key order; kept until disconnect.
    QStringList primaryKey(const QString& table);

    // The default transaction, kept open while the program runs.
    Transaction& defaultTransaction();

    // Runs one statement in the given (else the default) transaction.
    // Parameters are bound by position to "?" or by order of ":NAME" markers.
    void execute(const QString& sql, const QVariantList& params = {}, Transaction* tr = nullptr);
    // First column of the first row, null when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {}, Transaction* tr = nullptr);

    Firebird::IAttachment* handle() const { return att_; }

    // Transactions register themselves so a disconnect can end them first.
    void attachTransaction(Transaction* t);
    void detachTransaction(Transaction* t);

private:
    QMap<QString, QString> params_;
    Firebird::IAttachment* att_ = nullptr;
    quint64 serial_ = 0;
    std::unique_ptr<Transaction> default_;
    std::vector<Transaction*> transactions_;
    QMap<QString, QStringList> primaryKeys_;
};

} // namespace db
