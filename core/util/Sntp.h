#pragma once
// A small SNTP client (RFC 4330): one request, one answer.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace sntp {

// The server's time, or an invalid value when no answer came within TimeoutMs.
QDateTime ask(const QString& Host, int TimeoutMs, quint16 Port = 123);
// Up to Rounds passes over the hosts in order; the first answer later than
// After is taken; invalid when none.
QDateTime firstAnswer(const QStringList& Hosts, int TimeoutMs, int Rounds, const QDateTime& After);

} // namespace sntp
