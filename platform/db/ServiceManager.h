#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Firebird { class IService; }

namespace db {

struct ServiceUser {
    QString name;
    QString password;  // only sent, never read back
    QString firstName, middleName, lastName;
    bool admin = false;
    int userId = 0, groupId = 0;
};

struct BackupOptions {
    bool verbose = true;
    bool ignoreChecksums = false;
    bool ignoreLimbo = false;
    bool metadataOnly = false;
    bool noGarbageCollection = false;
};

struct RestoreOptions {
    bool replace = true;        // else the target file must not exist
    bool verbose = true;
    int pageSize = 0;           // 0: the page size of the backup
    bool deactivateIndexes = false;
    bool oneAtATime = false;    // commit after each table
    bool metadataOnly = false;
    // Character set for text of old UNICODE_FSS data and metadata (empty: none).
    QString fixFssCharSet;
};

// The Firebird services manager: embedded ("service_mgr", no server) when
// server is empty, else "server:service_mgr" (server may be "host/port").
// Backups and restores report the engine's output line by line.
class ServiceManager {
public:
    ServiceManager() = default;
    ~ServiceManager();
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    QString server;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    // The database whose security database user actions address (empty: the default one).
    QString userDatabase;
    // Each output line as it arrives.
    std::function<void(const QString& line)> onLine;

    void attach();
    void detach();
    bool attached() const { return svc_ != nullptr; }
    QString serviceName() const;

    QString serverVersion();
    // The engine's root folder (isc_info_svc_get_env), with a trailing "/".
    QString serverEnvironment();

    QStringList backup(const QString& database, const QString& backupFile, const BackupOptions& o = {});
    QStringList restore(const QString& backupFile, const QString& database, const RestoreOptions& o = {});
    // A copy of a database that may be in use: a backup into backupFile,
    // restored as target (which must not exist), then checked against the
    // source: the restored database opens and holds the same user tables
    // with the same row counts as the source had when the backup began. The
    // backup file is removed afterwards. Throws Error naming what failed; a
    // target left by a failed restore or check is removed.
    void verifiedCopy(const QString& database, const QString& backupFile, const QString& target);

    // A replacing restore of one or more databases that never leaves a
    // database half restored. An interrupted earlier run beside any of them
    // is first completed or undone (recoverRestore; its report is returned).
    // Each backup is restored into a new file beside its database (database
    // + ".YENI", remains of an interrupted run overwritten), validated and
    // opened; only then is every old database brought to full shutdown
    // (refused while anyone else is attached) and swapped for its new file by
    // rename. A journal beside the first database (restoreJournalName) names
    // the databases and the phase before anything is shut down, so that a run
    // killed at any point is finished or undone at the next start. The old
    // files are removed once every new one opens. All swap or none: any
    // failure puts every old database back where it was, online. Throws
    // Error with a Turkish message naming the cause.
    struct RestoreJob {
        QString backupFile, database;
    };
    QString restoreReplacing(const std::vector<RestoreJob>& jobs, const RestoreOptions& o = {});
    static QString restoreTempName(const QString& database) { return database + QStringLiteral(".YENI"); }
    static QString restoreOldName(const QString& database) { return database + QStringLiteral(".ESKI"); }
    static QString restoreJournalName(const QString& database) { return database + QStringLiteral(".GERIYUKLEME"); }
    // Finishes or undoes a replacing restore that stopped beside database
    // (its journal is there): before the swap began or while it ran, every
    // old database goes back under its name and online; once every new one
    // had opened, the old copies go. A Turkish report of what was found and
    // done, empty when there was nothing. Throws Error when a file cannot be
    // put back (the journal then stays, and nothing is deleted).
    QString recoverRestore(const QString& database);
    // Each step of a replacing restore as it is reached ("journal",
    // "restored <db>", "shutdown <db>", "kept <db>", "placed <db>", "opened", "removed <db>").
    std::function<void(const QString& step)> onStep;
    // The server is another computer: its files are not the client's.
    bool remote() const;
    // Attaches c to file with this manager's server, user and password.
    void openDatabase(class Connection& c, const QString& file) const;

    // Online validation (no sweep); the engine's report lines. Throws Error
    // when the report counts errors.
    QStringList validate(const QString& database);
    // Full shutdown without waiting: refused while anyone is attached.
    void shutdown(const QString& database);
    void bringOnline(const QString& database);

    // The header page statistics (page size, ODS, sweep interval, attributes ...).
    QStringList databaseStatistics(const QString& database);

    void setSweepInterval(const QString& database, int transactions);
    void setPageBuffers(const QString& database, int pages);
    void setForcedWrites(const QString& database, bool on);
    void setReadOnly(const QString& database, bool on);
    void setSqlDialect(const QString& database, int dialect);

    std::vector<ServiceUser> users();
    void addUser(const ServiceUser& u);
    void modifyUser(const ServiceUser& u);
    void deleteUser(const QString& name);

private:
    class Spb;
    void start(Spb& spb, const QString& what);
    QStringList readLines(const QString& what);
    void waitEnd(const QString& what);
    // The restore action's output, feeding a local backup file as its input.
    QStringList feedRestore(const QString& backupFile, const QString& what);
    void writeJournal(const QString& journal, const QString& phase, const QStringList& databases);
    // Puts each old database back under its name and online; the problems.
    QStringList undoSwap(const QStringList& databases);
    void step(const QString& s) {
        if (onStep) onStep(s);
    }
    void runQuietly(Spb& spb, const QString& what);
    void setProperty(const QString& database, const QString& what, const std::function<void(Spb&)>& add);
    void userAction(unsigned char action, const ServiceUser& u, bool withDetails);
    Firebird::IService* svc_ = nullptr;
};

} // namespace db
