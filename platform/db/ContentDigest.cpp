/*
 * Reduces the contents of a database to a map of named entries and compares two such maps.
 * contentDigest reads the names of the user objects from the system tables, then reads those
 * objects through the same transaction. Table rows go through append to become bytes, are hashed
 * one by one, and the sorted hashes are hashed once more. contentDifferences needs no connection,
 * as it works on two finished maps.
 */
#include "platform/db/ContentDigest.h"

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <algorithm>
#include <vector>

namespace db {

namespace {

// A value as bytes that tell its type, length and content apart.
void append(QByteArray& row, const QVariant& v, bool null) {
    // A null is a lone zero byte, so it differs from an empty string, which gives "s0:".
    if (null) {
        row += '\0';
        return;
    }
    QByteArray b;
    char tag = 's';
    switch (v.typeId()) {
    case QMetaType::QByteArray: b = v.toByteArray(); tag = 'b'; break;
    // 17 significant digits tell any two different doubles apart, and 9 do the same for floats.
    case QMetaType::Double: b = QByteArray::number(v.toDouble(), 'g', 17); tag = 'd'; break;
    case QMetaType::Float: b = QByteArray::number(double(v.toFloat()), 'g', 9); tag = 'd'; break;
    case QMetaType::QDateTime: b = v.toDateTime().toString(Qt::ISODateWithMs).toUtf8(); tag = 't'; break;
    case QMetaType::QDate: b = v.toDate().toString(Qt::ISODate).toUtf8(); tag = 't'; break;
    case QMetaType::QTime: b = v.toTime().toString(Qt::ISODateWithMs).toUtf8(); tag = 't'; break;
    default: b = v.toString().toUtf8(); break;
    }
    // The length in front of the content keeps neighbouring columns apart: "ab" and "c" give
    // "s2:abs1:c", while "a" and "bc" give "s1:as2:bc".
    row += tag;
    row += QByteArray::number(b.size());
    row += ':';
    row += b;
}

QStringList names(Connection& c, Transaction* tr, const QString& sql) {
    Statement s(c, tr);
    s.prepare(sql);
    s.execute();
    QStringList r;
    while (s.fetch()) r << s.value(0).toString();
    return r;
}

} // namespace

std::map<QString, QByteArray> contentDigest(Connection& c, Transaction* tr) {
    std::map<QString, QByteArray> m;
    for (const QString& t : names(c, tr, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                                         "RDB$VIEW_BLR IS NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                                                         "AND COALESCE(RDB$RELATION_TYPE, 0) = 0 ORDER BY 1"))) {
        Statement s(c, tr);
        s.prepare(QStringLiteral("SELECT * FROM %1").arg(quoteIdentifier(t)));
        s.execute();
        std::vector<QByteArray> rows;
        while (s.fetch()) {
            QByteArray row;
            for (int i = 0; i < s.columnCount(); ++i) append(row, s.isNull(i) ? QVariant() : s.value(i), s.isNull(i));
            // Keeping the hash and not the row holds memory to 32 bytes of digest per row, however
            // large its BLOBs are.
            rows.push_back(QCryptographicHash::hash(row, QCryptographicHash::Sha256));
        }
        // The SELECT has no ORDER BY, so sorting the hashes is what takes the read order out of
        // the result. Duplicate rows stay in as equal hashes and still count.
        std::sort(rows.begin(), rows.end());
        QCryptographicHash h(QCryptographicHash::Sha256);
        for (const QByteArray& r : rows) h.addData(r);
        m[QStringLiteral("TABLE ") + t] = QByteArray::number(qulonglong(rows.size())) + ' ' + h.result().toHex();
    }
    // GEN_ID with a step of 0 returns the generator's value without moving it.
    for (const QString& g : names(c, tr, QStringLiteral("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                                         "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1")))
        m[QStringLiteral("GENERATOR ") + g] =
            c.scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(quoteIdentifier(g)), {}, tr)
                .toString()
                .toUtf8();
    for (const auto& [kind, sql] :
         {std::pair{QStringLiteral("PROCEDURE "),
                    QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
                                   "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")},
          std::pair{QStringLiteral("TRIGGER "),
                    QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME), RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS "
                                   "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")}}) {
        Statement s(c, tr);
        s.prepare(sql);
        s.execute();
        while (s.fetch()) m[kind + s.value(0).toString()] = s.isNull(1) ? QByteArray() : s.value(1).toString().toUtf8();
    }
    return m;
}

QStringList contentDifferences(const std::map<QString, QByteArray>& a, const std::map<QString, QByteArray>& b) {
    QStringList d;
    for (const auto& [k, v] : a) {
        auto it = b.find(k);
        if (it == b.end() || it->second != v) d << k;
    }
    // The loop above has reported the keys of a that b lacks or holds differently, so this one
    // adds just the keys missing from a and no key is listed twice.
    for (const auto& [k, v] : b)
        if (!a.count(k)) d << k;
    d.sort();
    return d;
}

} // namespace db
