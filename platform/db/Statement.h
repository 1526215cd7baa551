#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace db {

class Connection;
class RecordPacker;
class Transaction;

// SQL type codes of the engine (sqlda types without the null bit).
enum class SqlType {
    Text = 452, Varying = 448, Short = 500, Long = 496, Int64 = 580, Float = 482,
    Double = 480, Date = 570, Time = 560, Timestamp = 510, Blob = 520, Boolean = 32764,
    Null = 32766
};

struct ColumnInfo {
    QString name;       // the column or expression name
    QString alias;      // the name in the select list
    QString relation;   // the table, empty for expressions
    SqlType type = SqlType::Null;
    int subType = 0;    // blob sub-type: 1 text
    int charSet = 0;    // 0 none, 1 octets, 4 UTF8
    int length = 0;     // characters for text, bytes otherwise
    int scale = 0;      // negative for NUMERIC/DECIMAL
    bool nullable = true;
};

// Named ":NAME" markers turned into positional "?" markers.
struct ParsedSql {
    QString sql;
    QStringList names; // one per marker, in order; upper case
};
// Leaves quoted strings, quoted identifiers and comments alone.
ParsedSql parseParams(const QString& sql);
// The distinct parameter names of a text, in order of first use.
QStringList distinctParamNames(const QString& sql);
// A text as an SQL string literal: in single quotes, inner quotes doubled.
QString quoteLiteral(const QString& text);
// An exact name in double quotes (inner quotes doubled).
QString quoteIdentifier(const QString& name);
// Equal values, nulls equal only to nulls.
bool sameValue(const QVariant& a, const QVariant& b);

// One prepared statement with its cursor.
class Statement {
public:
    explicit Statement(Connection& c, Transaction* tr = nullptr);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void setTransaction(Transaction* tr);
    Transaction& transaction() const;

    // parseNames: turn ":NAME" markers into "?" (off for PSQL bodies).
    void prepare(const QString& sql, bool parseNames = true);
    bool prepared() const;
    // Grows with every definition statement (DDL) this process runs, so a
    // statement prepared earlier and kept aside can tell it may be stale.
    static quint64 ddlGeneration();
    const QString& sql() const { return sql_; }
    // The engine's access plan of the prepared statement ("PLAN (CARI ORDER ...)").
    QString plan() const;
    const QStringList& paramNames() const { return parsed_.names; }
    int paramCount() const;
    void setParam(int index, const QVariant& v);
    void setParams(const QVariantList& values);
    void clearParams();

    // Runs the statement; for a select it opens the cursor.
    void execute();
    bool isSelect() const;
    bool fetch();          // next row; false at the end (closes the cursor)
    void close();          // closes the cursor
    bool cursorOpen() const;

    int columnCount() const;
    const ColumnInfo& column(int i) const;
    int columnIndex(const QString& name) const; // by alias, case-insensitive; -1
    QVariant value(int i) const;
    // Puts the value of column i into a record being packed when value() would
    // give the type metaType (a QMetaType id); false, and nothing set, otherwise.
    bool pack(int i, int metaType, RecordPacker& p, int slot) const;
    bool isNull(int i) const;
    // Rows changed by the last execute (asked of the engine on first use).
    qint64 rowsAffected() const;

private:
    struct Impl;
    Connection& conn_;
    Transaction* tr_;
    QString sql_;
    ParsedSql parsed_;
    std::unique_ptr<Impl> d_;
    mutable qint64 rowsAffected_ = 0;
    mutable bool rowsKnown_ = true;
};

} // namespace db
