#include "accessories/ZtKeyDataU.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

namespace {

const char* const kTabloDDL =
    "CREATE TABLE KEYDATA ( BLKODU BIGINT NOT NULL PRIMARY KEY, PREFIX VARCHAR(100), KEY_VAL VARCHAR(100), "
    "VALUE_STRING VARCHAR(500) COLLATE PXW_TURK_CI_AI, VALUE_INT64 BIGINT, VALUE_INTEGER INTEGER, "
    "VALUE_DATETIME TIMESTAMP, VALUE_EXTENDED DOUBLE PRECISION)";

// The value columns; a column name never comes from outside this list.
bool degerKolonu(const QString& k) {
    for (const char* c : {"VALUE_STRING", "VALUE_INT64", "VALUE_INTEGER", "VALUE_DATETIME", "VALUE_EXTENDED"})
        if (k == QLatin1String(c)) return true;
    return false;
}

const QString kKosul = QStringLiteral("COALESCE(PREFIX,'') = ? AND COALESCE(KEY_VAL,'') = ?");

} // namespace

void TurkCiAiHarmanlamaYap(db::Connection& C, db::Transaction& Tr) {
    if (C.scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$COLLATIONS WHERE RDB$COLLATION_NAME = 'PXW_TURK_CI_AI'"), {},
                 &Tr)
            .toInt() == 0)
        C.execute(QStringLiteral("CREATE COLLATION PXW_TURK_CI_AI FOR WIN1254 FROM PXW_TURK "
                                 "CASE INSENSITIVE ACCENT INSENSITIVE"),
                  {}, &Tr);
}

TZtKeyData::TZtKeyData(QObject* AOwner, const QString& APrefix, db::Connection* AConnection, TZtGenelCmp* AZtGenelCmp)
    : QObject(AOwner), Prefix(APrefix), conn_(AConnection), genel_(AZtGenelCmp) {
    if (conn_ && conn_->connected()) TabloYap();
}

void TZtKeyData::TabloYap() {
    if (conn_->tableNames().contains(QStringLiteral("KEYDATA"))) return;
    db::Transaction tr(*conn_);
    db::TransactionGuard g(tr);
    TurkCiAiHarmanlamaYap(*conn_, tr);
    tr.commitRetaining();
    conn_->execute(QString::fromLatin1(kTabloDDL), {}, &tr);
    tr.commitRetaining();
    conn_->execute(QStringLiteral("CREATE INDEX KEYDATA_IDX1 ON KEYDATA (PREFIX,KEY_VAL)"), {}, &tr);
    if (conn_->scalar(QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = 'KEYDATA_GEN'"),
                      {}, &tr)
            .toInt() == 0)
        conn_->execute(QStringLiteral("CREATE SEQUENCE KEYDATA_GEN"), {}, &tr);
    tr.commitRetaining();
    conn_->execute(QStringLiteral("ALTER SEQUENCE KEYDATA_GEN RESTART WITH 1"), {}, &tr);
    g.commit();
}

std::unique_ptr<TKeyDataVal> TZtKeyData::Data(const QString& AKey, const QVariant& ADefaultValue) {
    return std::make_unique<TKeyDataVal>(*this, AKey, ADefaultValue);
}

QVariant TZtKeyData::Oku(const QString& Kolon, const QString& Key, const QVariant& Default) const {
    if (!conn_ || !degerKolonu(Kolon)) return Default;
    try {
        db::Transaction tr(*conn_);
        db::TransactionGuard g(tr);
        const QVariant v = conn_->scalar(QStringLiteral("SELECT %1 FROM KEYDATA WHERE %2").arg(Kolon, kKosul),
                                         {Prefix, Key}, &tr);
        g.commit();
        return v.isNull() ? Default : v;
    } catch (const db::Error&) {
        return Default;
    }
}

bool TZtKeyData::Yaz(const QString& Kolon, const QString& Key, const QVariant& V) {
    if (!conn_ || !degerKolonu(Kolon)) return false;
    try {
        db::Transaction tr(*conn_);
        db::TransactionGuard g(tr);
        const QVariant kod = conn_->scalar(QStringLiteral("SELECT GEN_ID(KEYDATA_GEN, 1) FROM RDB$DATABASE"), {}, &tr);
        conn_->execute(QStringLiteral("DELETE FROM KEYDATA WHERE %1").arg(kKosul), {Prefix, Key}, &tr);
        conn_->execute(
            QStringLiteral("INSERT INTO KEYDATA (BLKODU, PREFIX, KEY_VAL, %1) VALUES (?, ?, ?, ?)").arg(Kolon),
            {kod, Prefix, Key, V}, &tr);
        g.commit();
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

int TKeyDataVal::AsInteger() const {
    return store_.Oku(QStringLiteral("VALUE_INTEGER"), Key, DefaultValue).toInt();
}
void TKeyDataVal::SetAsInteger(int V) { store_.Yaz(QStringLiteral("VALUE_INTEGER"), Key, V); }
qint64 TKeyDataVal::AsLargeInt() const {
    return store_.Oku(QStringLiteral("VALUE_INT64"), Key, DefaultValue).toLongLong();
}
void TKeyDataVal::SetAsLargeInt(qint64 V) { store_.Yaz(QStringLiteral("VALUE_INT64"), Key, V); }
QString TKeyDataVal::AsString() const {
    return store_.Oku(QStringLiteral("VALUE_STRING"), Key, DefaultValue).toString();
}
void TKeyDataVal::SetAsString(const QString& V) { store_.Yaz(QStringLiteral("VALUE_STRING"), Key, V); }
double TKeyDataVal::AsFloat() const {
    return store_.Oku(QStringLiteral("VALUE_EXTENDED"), Key, DefaultValue).toDouble();
}
void TKeyDataVal::SetAsFloat(double V) { store_.Yaz(QStringLiteral("VALUE_EXTENDED"), Key, V); }
QDateTime TKeyDataVal::AsDateTime() const {
    return store_.Oku(QStringLiteral("VALUE_DATETIME"), Key, DefaultValue).toDateTime();
}
void TKeyDataVal::SetAsDateTime(const QDateTime& V) { store_.Yaz(QStringLiteral("VALUE_DATETIME"), Key, V); }
