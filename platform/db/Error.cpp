/*
 * Carries the details of a database failure and joins them into one text, leaving out a zero code
 * and empty parts; what() returns the bare message as UTF-8.
 */
#include "platform/db/Error.h"

namespace db {

Error::Error(const QString& message, long engineCode, const QString& sqlState, const QString& sql)
    : std::runtime_error(message.toStdString()), message_(message), engineCode_(engineCode),
      sqlState_(sqlState), sql_(sql) {}

QString Error::describe() const {
    QString s = message_;
    if (engineCode_) s += QStringLiteral("\n[code %1]").arg(engineCode_);
    if (!sqlState_.isEmpty()) s += QStringLiteral(" [SQLSTATE %1]").arg(sqlState_);
    if (!sql_.isEmpty()) s += QStringLiteral("\nSQL: ") + sql_;
    return s;
}

} // namespace db
