#pragma once
// The connection class of the three databases. The year-database connection
// is watched: once a minute a worker thread proves on a connection of its own
// that a remote server still answers, and the program restarts when it does
// not.
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class QThreadPool;
class QTimer;
namespace db { class Transaction; }

class TZtAdConnection : public db::Connection {
public:
    TZtAdConnection();
    ~TZtAdConnection();

    // "IB" (Firebird) or "MSSQL"; only Firebird can be connected here.
    QString DriverName() const { return driverName_; }
    void SetDriverName(const QString& name);

    void SetConnected(bool Value);
    bool Connected() const { return connected(); }
    db::Transaction& Transaction() { return defaultTransaction(); }

    // Engine version text, read once per connect.
    QString GetDBEngineVersion();
    QString DBEngineVersion() { return GetDBEngineVersion(); }

    // The watchdog acts only while this is set.
    bool ConnSupply = false;
    // What a failed check does: by default start the program anew and end
    // this process at once. Tests replace it.
    std::function<void()> OnServerLost;
    // Called on the check's thread when a check ends, whatever it found
    // (tests wait for it).
    std::function<void()> OnCheckEnd;

    // One tick of the watchdog (the timer calls it every 60000 ms); true
    // when a check was started.
    bool WatchdogTick();
    // A server text the watchdog leaves alone.
    static bool IsLocalServer(const QString& server);
    // Connects with the parameters and reads the clock; false when the
    // server does not answer.
    static bool CheckServer(const QStringList& params, const QString& driverName);
    // Waits for the checks that are running.
    void WaitForChecks();
    QTimer* WatchdogTimer() const { return timer_; }

    static void RestartProgram();

private:
    QString driverName_ = QStringLiteral("IB");
    QString engineVersion_;
    QTimer* timer_ = nullptr;
    std::unique_ptr<QThreadPool> pool_;
    // Cleared when the connection goes: a check still running then acts no more.
    std::shared_ptr<std::atomic<bool>> alive_;
};
