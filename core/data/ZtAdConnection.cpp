/*
 * Opens and closes the database connection, remembers the engine version while it is up, and
 * watches a remote server. The timer calls WatchdogTick, which hands copies of the settings to a
 * pool thread. There CheckServer makes a connection of its own and, if that fails, OnServerLost or
 * RestartProgram runs on the same thread. The checks share alive_, so they can outlast this object
 * without touching it.
 */
#include "core/data/ZtAdConnection.h"
#include "platform/ProgramFolder.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QAbstractEventDispatcher>
#include <QProcess>
#include <QThreadPool>
#include <QTimer>
#include <unistd.h>

TZtAdConnection::TZtAdConnection()
    : pool_(std::make_unique<QThreadPool>()), alive_(std::make_shared<std::atomic<bool>>(true)) {
    setParam(QStringLiteral("DriverID"), driverName_);
    // Several checks may overlap when one takes longer than a minute.
    pool_->setMaxThreadCount(4);
    timer_ = new QTimer;
    timer_->setInterval(60000);
    QObject::connect(timer_, &QTimer::timeout, [this] { WatchdogTick(); });
    // A thread without an event loop (a worker's own connection) never ticks.
    if (QAbstractEventDispatcher::instance()) timer_->start();
    // The next connect may reach another server, so the remembered version goes when the link
    // does.
    onConnectionChange = [this](bool up) {
        if (!up) engineVersion_.clear();
    };
}

TZtAdConnection::~TZtAdConnection() {
    // The timer goes first, so that no tick can start another check during the destruction.
    delete timer_;
    *alive_ = false;
    // A check that hangs on an unreachable server must not hold up the end of
    // the program: its thread pool is left to finish on its own (the check owns
    // only its copies and acts no more).
    if (pool_->activeThreadCount() > 0) (void)pool_.release();
}

void TZtAdConnection::SetDriverName(const QString& name) {
    driverName_ = name;
    setParam(QStringLiteral("DriverID"), name);
}

void TZtAdConnection::SetConnected(bool Value) {
    if (!Value) {
        disconnect();
        engineVersion_.clear();
        return;
    }
    if (driverName_.compare(QLatin1String("IB"), Qt::CaseInsensitive) != 0)
        throw db::Error(QStringLiteral("Bu sistemde %1 sürücüsü yok; yalnız Firebird bağlanabilir.").arg(driverName_));
    connect();
    GetDBEngineVersion();
}

QString TZtAdConnection::GetDBEngineVersion() {
    // The server is asked only when no version is remembered and the link is up; this method never
    // connects by itself.
    if (engineVersion_.trimmed().isEmpty() && connected()) {
        if (driverName_ == QLatin1String("IB"))
            engineVersion_ = scalar(QStringLiteral(
                "SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE")).toString();
        else if (driverName_ == QLatin1String("MSSQL"))
            engineVersion_ = scalar(QStringLiteral("SELECT CAST(SERVERPROPERTY('PRODUCTVERSION') AS VARCHAR(100))")).toString();
    }
    return engineVersion_;
}

bool TZtAdConnection::IsLocalServer(const QString& serverText) {
    const QString server = serverText.toLower().trimmed();
    if (server.isEmpty() || server == QLatin1String("localhost")) return true;
    qsizetype dot = server.indexOf(QLatin1Char('.'));
    const QString first = dot < 0 ? QString() : server.left(dot);
    static const QStringList local{QStringLiteral("192"), QStringLiteral("127"), QStringLiteral("10"),
                                   QStringLiteral("54"), QStringLiteral("172"), QStringLiteral("176")};
    return local.contains(first);
}

bool TZtAdConnection::WatchdogTick() {
    if (!ConnSupply || !connected()) return false;
    if (IsLocalServer(param(QStringLiteral("Server")))) return false;
    // The pool thread must not read this object, so what it needs is copied here. A handler
    // assigned later applies from the next tick on.
    const QStringList copy = params();
    const QString driver = driverName_;
    std::function<void()> lost = OnServerLost ? OnServerLost : std::function<void()>(&TZtAdConnection::RestartProgram);
    pool_->start([copy, driver, lost, ended = OnCheckEnd, alive = alive_] {
        // alive_ holds back only lost; ended runs even when the connection is gone, so it must not
        // rely on it.
        if (!CheckServer(copy, driver) && *alive) lost();
        if (ended) ended();
    });
    return true;
}

bool TZtAdConnection::CheckServer(const QStringList& params, const QString& driverName) {
    try {
        db::Connection c;
        c.setParams(params);
        c.connect();
        const bool ms = driverName.toUpper() == QLatin1String("MSSQL");
        db::Statement q(c);
        q.prepare(ms ? QStringLiteral("SELECT CURRENT_TIMESTAMP") : QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE"));
        q.execute();
        int count = 0;
        while (q.fetch()) ++count;
        q.close();
        // The answer is already in hand, so trouble while closing must not turn it into a lost
        // server.
        try {
            c.defaultTransaction().rollback();
            c.disconnect();
        } catch (...) {
        }
        return count > 0;
    } catch (...) {
        return false;
    }
}

// Waits without a time limit. A handler on a check's thread must not call it, as it would wait for
// itself.
void TZtAdConnection::WaitForChecks() { pool_->waitForDone(); }

void TZtAdConnection::RestartProgram() {
    QProcess::startDetached(platform::programFile(), {});
    // Ends the process from the worker thread without running exit handlers or static destructors,
    // while other threads may still use those objects.
    _exit(1);
}
