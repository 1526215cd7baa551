// Keys and generators. Keys are 64-bit end to end; -1 is the failure value
// of the next-value services.
#include "core/data/ZtAdConnection.h"
#include "core/data/ZtAdQuery.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/Field.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

qint64 asKey(const QVariant& v) {
    bool ok = false;
    qint64 k = v.toLongLong(&ok);
    return ok ? k : -1;
}

// Why the last draw on this thread gave -1: the engine's message.
thread_local QString lastDrawError;

// A key drawn on a transaction of its own. Generators stand outside
// transaction control, so a commit would buy nothing: the caller's pending
// work is neither committed nor rolled back here. -1 on a failure.
qint64 drawKey(TZtAdConnection& Connection, const QString& Sql) {
    lastDrawError.clear();
    try {
        if (!Connection.Connected()) Connection.SetConnected(true);
        db::Transaction own(Connection);
        own.start();
        db::Statement s(Connection, &own);
        s.prepare(PrepareQuerySql(&Connection, Sql), false);
        s.execute();
        const qint64 k = s.fetch() ? asKey(s.value(0)) : -1;
        s.close();
        own.commit();
        if (k < 0) lastDrawError = QStringLiteral("Sayaç değer döndürmedi.");
        return k;
    } catch (const db::Error& e) {
        lastDrawError = e.message();
    } catch (const std::exception& e) {
        lastDrawError = QString::fromLocal8Bit(e.what());
    }
    return -1;
}

} // namespace

qint64 TZtGenelCmp::NewKodu(TZtAdConnection& Connection, const QString& GeneratorName, int Step) {
    switch (DatabaseType) {
    case dbtFirebird: return NewKoduFB(Connection, Step, GeneratorName);
    case dbtSQLServer: return NewKoduMSSQL(Connection, Step, GeneratorName);
    }
    return 0;
}

qint64 TZtGenelCmp::NewKoduFB(TZtAdConnection& Connection, int Step, const QString& GenName) {
    return drawKey(Connection, QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(GenName).arg(Step));
}

qint64 TZtGenelCmp::NewKoduMSSQL(TZtAdConnection& Connection, int Step, const QString& GenName) {
    return drawKey(Connection, QStringLiteral("DECLARE @GEN_VALUE2 BIGINT EXECUTE SP_GEN_ID @GEN_NAME=%1,@INCREMENT=%2,"
                                              "@GEN_VALUE=@GEN_VALUE2 OUTPUT SELECT @GEN_VALUE2")
                                   .arg(db::quoteLiteral(GenName))
                                   .arg(Step));
}

qint64 TZtTessaroGenelCmp::NewKoduMSSQL(TZtAdConnection& Connection, int Step, const QString& GenName) {
    try {
        if (!Connection.Connected()) Connection.SetConnected(true);
        if (GetMSSQLEngineVersion(Connection) > msDBEngVrs2008 && TessaroVersion != TesVrs7)
            return drawKey(
                Connection,
                QStringLiteral("DECLARE @GEN_VALUE2 BIGINT EXECUTE SP_GEN_ID @GEN_NAME=%1, @INCREMENT=0, "
                               "@GEN_VALUE=@GEN_VALUE2 OUTPUT; DECLARE @LOOP INTEGER; SET @LOOP = 0; WHILE (@LOOP < %2) "
                               "BEGIN SELECT @GEN_VALUE2 = NEXT VALUE FOR %3; SET @LOOP = @LOOP + 1 END SELECT @GEN_VALUE2")
                    .arg(db::quoteLiteral(GenName))
                    .arg(Step)
                    .arg(GenName));
        return TZtGenelCmp::NewKoduMSSQL(Connection, Step, GenName);
    } catch (...) {
        return -1;
    }
}

qint64 TZtGenelCmp::GeneratorGetValue(TZtAdConnection& c, const QString& aGenName) {
    if (DatabaseType == dbtFirebird)
        return SQLCalistir1(c, QStringLiteral("SELECT GEN_VALUE FROM SP_GEN_ID(%1, 0)").arg(db::quoteLiteral(aGenName)), 0, true)
            .toLongLong();
    SQLCalistir1(c, QStringLiteral("DECLARE @GEN_VALUE2 BIGINT; EXEC SP_GEN_ID %1, 0, @GEN_VALUE = @GEN_VALUE2 OUTPUT")
                        .arg(db::quoteLiteral(aGenName)),
                 0, true);
    if (GetMSSQLEngineVersion(c) > msDBEngVrs2008)
        return SQLCalistir1(c, QStringLiteral("SELECT CAST(CURRENT_VALUE AS BIGINT) FROM sys.sequences WHERE NAME=%1")
                                   .arg(db::quoteLiteral(aGenName)),
                            0, true)
            .toLongLong();
    return SQLCalistir1(c, QStringLiteral("SELECT GEN_VALUE FROM GEN_IDT WHERE GEN_NAME=%1").arg(db::quoteLiteral(aGenName)), 0, true)
        .toLongLong();
}

void TZtGenelCmp::GeneratorSetValue(TZtAdConnection& c, const QString& aGenName, const QString& aNewValue) {
    static const QRegularExpression whole(QStringLiteral("^\\s*[-+]?\\d{1,19}\\s*$"));
    bool ok = false;
    const qint64 v = aNewValue.trimmed().toLongLong(&ok);
    if (!whole.match(aNewValue).hasMatch() || !ok)
        throw db::Error(QStringLiteral("Üreteç değeri bir tam sayı olmalı: %1").arg(aNewValue));
    const QString value = QString::number(v);
    if (DatabaseType == dbtFirebird) {
        SQLCalistir1(c, QStringLiteral("SELECT GEN_VALUE FROM SP_GEN_ID(%1)").arg(db::quoteLiteral(aGenName)), 0, true);
        SQLCalistir1(c, QStringLiteral("SET GENERATOR %1 TO %2").arg(aGenName, value), 0, true, true);
        return;
    }
    SQLCalistir1(c, QStringLiteral("DECLARE @GEN_VALUE2 BIGINT; EXEC SP_GEN_ID %1, 0, @GEN_VALUE = @GEN_VALUE2 OUTPUT")
                        .arg(db::quoteLiteral(aGenName)),
                 0, true);
    if (GetMSSQLEngineVersion(c) > msDBEngVrs2008)
        SQLCalistir1(c, QStringLiteral("ALTER SEQUENCE %1 RESTART WITH %2; SELECT NEXT VALUE FOR %1").arg(aGenName, value), 0,
                     true);
    else
        SQLCalistir1(c, QStringLiteral("UPDATE GEN_IDT SET GEN_VALUE=%1 WHERE GEN_NAME=%2").arg(value, db::quoteLiteral(aGenName)), 0,
                     true);
}

QString TZtGenelCmp::GeneratorSetValueStr(TZtAdConnection& c, const QString& aTable, const QString& aBlKodu,
                                          const QString& aGenName) {
    if (DatabaseType != dbtSQLServer || GetMSSQLEngineVersion(c) > msDBEngVrs2008) return QString();
    return QStringLiteral("UPDATE GEN_IDT SET GEN_VALUE=(SELECT MAX(COALESCE(%1,0)) FROM %2) WHERE GEN_NAME=%3")
        .arg(aBlKodu, aTable, db::quoteLiteral(aGenName));
}

QString TZtGenelCmp::NumaraUret(qint64 Numara, int BasSay) {
    QString s = QString::number(Numara);
    if (BasSay > 0 && s.size() < BasSay) s = s.rightJustified(BasSay, QLatin1Char('0'));
    return s;
}

QString TZtGenelCmp::GenerateRandomString() {
    const QString seed = QDateTime::currentDateTime().toString(QStringLiteral("hhmmyyyyhhmmsszzz")) +
                         QString::number(QRandomGenerator::global()->bounded(5000));
    return QString::fromLatin1(QCryptographicHash::hash(seed.toLocal8Bit(), QCryptographicHash::Md5).toHex().toUpper());
}

QString TZtGenelCmp::CreateTempKey(const QString& AValue, int aKeyCode) {
    qint64 sum = 0;
    for (QChar c : AValue) sum += qint64(aKeyCode) * c.unicode();
    return QString::number(sum + 4721);
}

void TZtGenelCmp::NewKoduField(TZtAdConnection& Connection, db::Field& Field, const QString& GeneratorName) {
    if (!Field.isNull()) return;
    const qint64 k = NewKodu(Connection, GeneratorName, 1);
    // A failed draw never lands in a key column.
    if (k < 0)
        throw db::Error(QString::fromUtf8("%1 için yeni anahtar değeri alınamadı (%2).").arg(Field.name(), GeneratorName) +
                        (lastDrawError.isEmpty() ? QString() : QLatin1Char('\n') + lastDrawError));
    Field.setAsLargeInt(k);
}
