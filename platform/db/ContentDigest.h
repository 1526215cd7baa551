#pragma once
// What a database holds, reduced to digests that two databases can be
// compared by: a restored copy against its source.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

namespace db {

class Connection;
class Transaction;

// One entry per user table ("TABLE <name>": the row count and a digest of
// every row, column by column with BLOBs by content, independent of the row
// order), per user generator ("GENERATOR <name>": its value) and per user
// procedure and trigger ("PROCEDURE <name>", "TRIGGER <name>": the source).
// Read in tr (the connection's default transaction when null).
std::map<QString, QByteArray> contentDigest(Connection& c, Transaction* tr = nullptr);

// The entries that differ, or are on one side only, in name order.
QStringList contentDifferences(const std::map<QString, QByteArray>& a, const std::map<QString, QByteArray>& b);

} // namespace db
