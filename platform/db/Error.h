#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// One error type for the whole data layer: the engine's code, its message,
// the SQL state and the statement that failed.
class Error : public std::runtime_error {
public:
    Error(const QString& message, long engineCode = 0, const QString& sqlState = {},
          const QString& sql = {});

    const QString& message() const { return message_; }
    long engineCode() const { return engineCode_; }
    const QString& sqlState() const { return sqlState_; }
    const QString& sql() const { return sql_; }
    void setSql(const QString& sql) { sql_ = sql; }
    // Message, code and failing SQL on several lines, for logs and tests.
    QString describe() const;

private:
    QString message_;
    long engineCode_;
    QString sqlState_;
    QString sql_;
};

} // namespace db
