#pragma once
// Typed values under a text key in the table KEYDATA, grouped by the prefix
// of their owner. Each access is one statement (a write: one transaction);
// nothing is cached. A failed read gives the handle's default; a failed
// write changes nothing.
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

namespace db { class Connection; class Transaction; }
class TZtGenelCmp;
class TZtKeyData;

// The collation PXW_TURK_CI_AI of the accessory tables, made when missing
// (older company lists).
void TurkCiAiHarmanlamaYap(db::Connection& C, db::Transaction& Tr);

class TKeyDataVal {
public:
    TKeyDataVal(TZtKeyData& Store, const QString& Key, const QVariant& DefaultValue)
        : store_(Store), Key(Key), DefaultValue(DefaultValue) {}

    int AsInteger() const;
    void SetAsInteger(int V);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 V);
    QString AsString() const;
    void SetAsString(const QString& V);
    double AsFloat() const;
    void SetAsFloat(double V);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& V);

private:
    TZtKeyData& store_;

public:
    QString Key;
    QVariant DefaultValue;
};

class TZtKeyData : public QObject {
    Q_OBJECT
public:
    // Makes the table when the connected database lacks it.
    TZtKeyData(QObject* AOwner, const QString& APrefix, db::Connection* AConnection, TZtGenelCmp* AZtGenelCmp);
    // A new handle; the caller owns it.
    std::unique_ptr<TKeyDataVal> Data(const QString& AKey, const QVariant& ADefaultValue);

    // The column's value of the key, or Default when there is none, it is
    // null or the read fails.
    QVariant Oku(const QString& Kolon, const QString& Key, const QVariant& Default) const;
    // The key's row replaced by one that carries V in Kolon alone; false when
    // the write failed (the old row then stays).
    bool Yaz(const QString& Kolon, const QString& Key, const QVariant& V);

    QString Prefix;

private:
    void TabloYap();
    db::Connection* conn_;
    TZtGenelCmp* genel_;
};
