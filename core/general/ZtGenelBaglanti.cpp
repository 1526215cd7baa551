// Connecting databases, worker connections, lost connections, indexes,
// engine versions and the server clock.
#include "core/data/UThreadStringList.h"
#include "core/data/ZtAdConnection.h"
#include "core/general/ZtGenel.h"
#include "platform/db/Error.h"
#include "platform/db/ServiceManager.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "core/data/ZtAdQuery.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <unistd.h>

namespace {

qint64 tickCount() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t.elapsed();
}

void startTransaction(TZtAdConnection& c) {
    if (c.Connected() && !c.Transaction().active()) c.Transaction().start();
}

} // namespace

void TZtGenelCmp::ConnectDatabase(TZtAdConnection& SourceDB, TZtAdConnection& DestDB, const QString& DatabaseName,
                                  bool Connected) {
    DestDB.SetConnected(false);
    DestDB.clearParams();
    DestDB.setParams(SourceDB.params());
    DestDB.setParam(QStringLiteral("Database"), DatabaseName);
    DestDB.SetDriverName(SourceDB.DriverName());
    try {
        DestDB.SetConnected(Connected);
    } catch (const db::Error& e) {
        throw db::Error(_(QString::fromUtf8("Veritabanı")) + QStringLiteral(" : ") + DatabaseName + QLatin1Char(' ') +
                            _(QString::fromUtf8("Bağlantısı Başarısız!")) + QLatin1Char('\n') + e.message(),
                        e.engineCode(), e.sqlState());
    }
    if (Connected) startTransaction(DestDB);
}

void TZtGenelCmp::ConnectDatabaseT(TThreadStringList& SourceDBParams, TThreadStringList& StrParams,
                                   TZtAdConnection& DestDB, const QString& DatabaseName, bool Connected) {
    std::lock_guard<std::recursive_mutex> g(ThreadCriticalSec);
    DestDB.SetConnected(false);
    DestDB.clearParams();
    DestDB.setParams(SourceDBParams.Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    DestDB.setParam(QStringLiteral("Database"), DatabaseName);
    DestDB.SetDriverName(StrParams.GetValue(QStringLiteral("DriverName")));
    DestDB.SetConnected(Connected);
    if (Connected) startTransaction(DestDB);
}

bool TZtGenelCmp::ConnectionLost(db::Connection* Connection, const QString& ErrorMsg) {
    const QString low = ErrorMsg.toLower();
    const bool lost = low.contains(QLatin1String("connection lost")) || low.contains(QString::fromUtf8("zorla kapatıldı")) ||
                      low.contains(QLatin1String("session provider: physical connection is not usable")) ||
                      (low.contains(QLatin1String("unable to complete network")) && Connection && Connection->connected());
    if (!lost) return false;
    MesajBilgi(_(QString::fromUtf8("Dikkat : Veritabanı bağlantısı koptu!.^MŞimdi program kapatılacaktır.")));
    if (OnConnectionLostExit) OnConnectionLostExit();
    else _exit(1);
    return true;
}

QString TZtGenelCmp::IndexSwitchBlock(bool IndexEnabled) {
    return QStringLiteral("EXECUTE BLOCK AS DECLARE VARIABLE STMT VARCHAR(1000); BEGIN "
                          "FOR SELECT 'ALTER INDEX ' || RDB$INDEX_NAME || ' %1;' FROM RDB$INDICES "
                          "WHERE COALESCE(RDB$SYSTEM_FLAG,0)=0 AND COALESCE(RDB$UNIQUE_FLAG,0)=0 "
                          "INTO :STMT DO EXECUTE STATEMENT :STMT; END;")
        .arg(IndexEnabled ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"));
}

bool TZtGenelCmp::DBIndexSetEnabled(TZtAdConnection& Connection, bool IndexEnabled) {
    if (DatabaseType == dbtFirebird) {
        SQLCalistir1(Connection, IndexSwitchBlock(IndexEnabled), true, true, true);
        return true;
    }
    SQLCalistir1(Connection,
                 QStringLiteral("DECLARE @T TABLE (NO INT IDENTITY(1,1), IDXNAME NVARCHAR(256), TBLNAME NVARCHAR(256)); "
                                "DECLARE @I INT, @N INT, @SQL NVARCHAR(1000), @IDXNAME NVARCHAR(256), @TBLNAME NVARCHAR(256); "
                                "INSERT INTO @T (IDXNAME, TBLNAME) SELECT I.NAME, T.NAME FROM SYS.INDEXES I "
                                "JOIN SYS.TABLES T ON T.OBJECT_ID = I.OBJECT_ID WHERE I.TYPE_DESC = 'NONCLUSTERED' "
                                "AND T.IS_MS_SHIPPED = 0; SELECT @I = 1, @N = COUNT(*) FROM @T; "
                                "WHILE @I <= @N BEGIN SELECT @IDXNAME = IDXNAME, @TBLNAME = TBLNAME FROM @T WHERE NO = @I; "
                                "SELECT @SQL = N'ALTER INDEX ' + @IDXNAME + N' ON ' + @TBLNAME + ' %1 '; "
                                "EXEC SP_SQLEXEC @SQL SET @I = @I + 1 END")
                     .arg(IndexEnabled ? QStringLiteral("REBUILD") : QStringLiteral("DISABLE")),
                 true, true, true);
    return true;
}

bool TZtGenelCmp::ReBuildIndexInFB(TZtAdConnection& Connection) {
    if (DatabaseType != dbtFirebird) return false;
    try {
        SQLCalistir1(Connection,
                     QStringLiteral("EXECUTE BLOCK AS DECLARE VARIABLE INDEX_NAME varchar(31); BEGIN FOR SELECT "
                                    "RDB$INDEX_NAME FROM RDB$INDICES INTO :INDEX_NAME DO EXECUTE STATEMENT "
                                    "'set STATISTICS index ' || :INDEX_NAME || ';'; END"),
                     true, true, true);
        return true;
    } catch (...) {
        return false;
    }
}

QString TZtGenelCmp::GetDBEngineVersion(TZtAdConnection* Connection) {
    return Connection ? Connection->DBEngineVersion() : QString();
}

TMSSQLDBEnginge TZtGenelCmp::MSSQLEngineFromVersion(const QString& version) {
    bool ok = false;
    int major = version.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    if (!ok) major = 0;
    switch (major) {
    case 9: return msDBEngVrs2005;
    case 10: return msDBEngVrs2008;
    case 11: return msDBEngVrs2012;
    case 12: return msDBEngVrs2014;
    case 13: return msDBEngVrs2016;
    case 14: return msDBEngVrs2017;
    default: return major >= 15 && major <= 20 ? msDBEngVrs2017Over : msDBEngVrsOther;
    }
}

int TZtGenelCmp::GetMSSQLEngineVersionInt(TZtAdConnection& aConnection) {
    bool ok = false;
    int major = aConnection.DBEngineVersion().section(QLatin1Char('.'), 0, 0).toInt(&ok);
    return ok ? major : 0;
}

TMSSQLDBEnginge TZtGenelCmp::GetMSSQLEngineVersion(TZtAdConnection& aConnection) {
    return MSSQLEngineFromVersion(aConnection.DBEngineVersion());
}

QDateTime TZtGenelCmp::GetServerDate(TZtAdConnection* Connection) {
    if (!Connection) return QDateTime();
    QString sql = QStringLiteral("SELECT CURRENT_TIMESTAMP");
    if (DatabaseType == dbtFirebird) sql += QStringLiteral(" FROM RDB$DATABASE");
    return SQLCalistir1(*Connection, sql, 0, false).toDateTime();
}

QDateTime TZtGenelCmp::GetServerDate(db::Connection* DataBase) {
    if (!DataBase) return QDateTime();
    QString sql = QStringLiteral("SELECT CURRENT_TIMESTAMP");
    if (DatabaseType == dbtFirebird) sql += QStringLiteral(" FROM RDB$DATABASE");
    try {
        return DataBase->scalar(sql).toDateTime();
    } catch (const db::Error&) {
        return QDateTime();
    }
}

void TZtGenelCmp::ServerTarihCreate() {
    if (!serverTimer_) {
        serverTimer_ = new QTimer(this);
        QObject::connect(serverTimer_, &QTimer::timeout, this, [this] { ServerTarihUpdate(); });
    }
    serverTimer_->setInterval(1000);
    serverTimer_->start();
    serverTick_ = tickCount();
    ServerDate = GetServerDate(Master_DB);
}

void TZtGenelCmp::ServerTarihUpdate() {
    if (!Master_DB) return;
    const qint64 now = tickCount();
    if (now > serverTick_) ServerDate = ServerDate.addMSecs(now - serverTick_);
    else ServerDate = GetServerDate(Master_DB);
    serverTick_ = now;
}

void TZtGenelCmp::ServerTarihSet(const QDateTime& ADateTime) {
    const bool wasActive = serverTimer_ && serverTimer_->isActive();
    if (serverTimer_) serverTimer_->stop();
    serverTick_ = tickCount() - 1;
    ServerDate = ADateTime;
    if (wasActive) serverTimer_->start();
}

QDate TZtGenelCmp::GetDate(const QDateTime& Tarih) { return Tarih.date(); }
QTime TZtGenelCmp::GetTime(const QDateTime& Tarih) { return Tarih.time(); }
QTime TZtGenelCmp::GetLastTime() { return QTime(23, 59, 59, 59); }

QString TZtGenelCmp::GetDBEngineVersion(db::Connection* DataBase) {
    if (!DataBase) return QString();
    try {
        return DataBase->scalar(QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE;"))
            .toString();
    } catch (const db::Error&) {
        return QString();
    }
}

std::unique_ptr<db::Transaction> TZtGenelCmp::CreateTransactionIB(db::Connection& aConnection) {
    db::TransactionOptions o;
    o.isolation = db::TransactionOptions::ReadCommitted;
    o.recordVersion = true;
    o.wait = false;
    return std::make_unique<db::Transaction>(aConnection, o);
}

bool TZtGenelCmp::DBIndexSetEnabled(db::Statement& IBSQL, bool IndexEnabled) {
    SQLCalistirIB1(IBSQL, IndexSwitchBlock(IndexEnabled), true, true, false);
    return true;
}

bool TZtGenelCmp::WaitForFirebird(const QString& FBPassword, int MaxTryNumber, int TryDelayMSec, bool ShowError) {
    // the active form waits as a list form does while it filters
    QPointer<QWidget> form = qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
    FFormFiltreBasla(form, nullptr, _(QStringLiteral("Lütfen Bekleyiniz...")));
    struct End {
        TZtGenelCmp& g;
        QPointer<QWidget>& f;
        ~End() { g.FFormFiltreBitir(f, nullptr); }
    } end{*this, form};
    db::ServiceManager sm;
    sm.server = QStringLiteral("127.0.0.1");
    sm.user = QStringLiteral("sysdba");
    sm.password = FBPassword;
    for (int i = 1; i <= MaxTryNumber; ++i) {
        try {
            sm.attach();
            sm.detach();
            return true;
        } catch (const db::Error& e) {
            // A server that is still starting answers "cannot attach" (or does not
            // listen yet); any other answer ends the wait.
            const QString low = e.message().toLower();
            const bool starting = low.contains(QLatin1String("cannot attach")) ||
                                  low.contains(QLatin1String("unable to complete network request")) ||
                                  e.engineCode() == 335544721L;
            if (!starting || i == MaxTryNumber) {
                if (ShowError) throw db::Error(e.message(), e.engineCode(), e.sqlState());
                return false;
            }
            QDeadlineTimer wait(TryDelayMSec);
            while (!wait.hasExpired()) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
                QThread::msleep(10);
            }
        }
    }
    return false;
}

db::Param& TZtGenelCmp::ParamByName(TZtAdQuery& Proc, const QString& ParamName) {
    return Proc.paramByName(DatabaseType == dbtSQLServer ? QLatin1Char('@') + ParamName : ParamName);
}
