/*
 * Drives the Firebird services manager for backup, restore, validation, properties, statistics and
 * users, and builds on these a verified copy and a journalled replacement of databases. An action
 * is put together as a parameter block, begun by start(), which attaches on demand, and its output
 * is then read through. The actions share one attachment, svc_; start() and the output readers
 * drop it on an error, so that the next action attaches afresh. The replacement notes its phase in
 * a journal, from which recoverRestore() can finish or undo an interrupted run.
 */
#include "platform/db/ServiceManager.h"
#include "platform/db/Connection.h"
#include "platform/db/FbApi.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#include <ibase.h>

using namespace Firebird;

namespace db {

// A services parameter block.
class ServiceManager::Spb {
public:
    explicit Spb(unsigned kind) {
        b_ = fb::call([&](fb::Status* s) { return fb::util()->getXpbBuilder(s, kind, nullptr, 0); });
    }
    // The builder belongs to this object and is given back through dispose(), not delete. Copying
    // is off because two owners would dispose of it twice.
    ~Spb() { b_->dispose(); }
    Spb(const Spb&) = delete;
    Spb& operator=(const Spb&) = delete;
    void tag(unsigned char t) { fb::call([&](fb::Status* s) { b_->insertTag(s, t); }); }
    void str(unsigned char t, const QString& v) {
        QByteArray u = v.toUtf8();
        fb::call([&](fb::Status* s) { b_->insertString(s, t, u.constData()); });
    }
    void num(unsigned char t, int v) { fb::call([&](fb::Status* s) { b_->insertInt(s, t, v); }); }
    // For items whose value is a single byte, such as the shutdown and write modes; num() sends a
    // four-byte integer.
    void byte(unsigned char t, unsigned char v) { fb::call([&](fb::Status* s) { b_->insertBytes(s, t, &v, 1); }); }
    unsigned length() { return fb::call([&](fb::Status* s) { return b_->getBufferLength(s); }); }
    const unsigned char* buffer() { return fb::call([&](fb::Status* s) { return b_->getBuffer(s); }); }

private:
    IXpbBuilder* b_;
};

// An exception leaving a destructor would end the program, so a failing detach is swallowed here.
ServiceManager::~ServiceManager() {
    try {
        detach();
    } catch (...) {
    }
}

QString ServiceManager::serviceName() const {
    // A server "db1" gives "db1:service_mgr"; a blank one gives the local service.
    return server.trimmed().isEmpty() ? QStringLiteral("service_mgr") : server.trimmed() + QStringLiteral(":service_mgr");
}

void ServiceManager::attach() {
    // Does nothing when already attached, so an action can call it without asking first.
    if (svc_) return;
    Spb spb(IXpbBuilder::SPB_ATTACH);
    spb.str(isc_spb_user_name, user);
    if (!password.isEmpty()) spb.str(isc_spb_password, password);
    // Tells the engine that the strings of the block are UTF-8, which is how str() sends them.
    spb.num(isc_spb_utf8_filename, 1);
    QByteArray name = serviceName().toUtf8();
    fb::Status st;
    fb::KeepSignalHandlers keep;
    IService* s = fb::provider()->attachServiceManager(&st, name.constData(), spb.length(), spb.buffer());
    if (st.failed()) {
        Error e = fb::errorFromStatus(&st);
        // The text now names the service, while the engine code and SQL state are passed on for
        // callers that test them.
        throw Error(QStringLiteral("Veritabanı sunucusunun hizmetlerine bağlanılamadı: %1\n%2").arg(serviceName(), e.message()),
                    e.engineCode(), e.sqlState());
    }
    // Stored after the status check, so a failed attach leaves svc_ null.
    svc_ = s;
    fb::keepEngineLoaded();
}

void ServiceManager::detach() {
    if (!svc_) return;
    fb::Status st;
    svc_->detach(&st);
    // A successful detach also releases the interface; after a failed one the reference is still
    // held and has to be given up here.
    if (st.failed()) svc_->release();
    svc_ = nullptr;
}

// Starts the action and tries again only when the engine answers that the service is in use: up to
// 200 waits of 25 ms, about 5 seconds. Any other error leaves at once. The attachment is dropped
// after each failure, so every new attempt begins with a new one.
void ServiceManager::start(Spb& spb, const QString& what) {
    // the engine can hold an attachment busy for a moment after its action's
    // output ended; a fresh attachment then takes the next action
    for (int attempt = 0;; ++attempt) {
        attach();
        try {
            fb::call([&](fb::Status* s) { svc_->start(s, spb.length(), spb.buffer()); }, what);
            return;
        } catch (const Error& e) {
            detach();  // a failed action can leave the attachment busy
            if (e.engineCode() != isc_svc_in_use || attempt >= 200) throw;
        }
        QThread::msleep(25);
    }
}

namespace {
// Numbers in service replies come low byte first: the two bytes 0x2C 0x01 read as 300.
int readInt(const unsigned char* p, int len) {
    return static_cast<int>(isc_portable_integer(p, static_cast<short>(len)));
}
} // namespace

// Reads the running action's output to its end, one line per query.
QStringList ServiceManager::readLines(const QString& what) {
    QStringList lines;
    const unsigned char items[] = {isc_info_svc_line};
    std::vector<unsigned char> buf(32000);  // lengths travel as 16-bit numbers
    for (;;) {
        try {
            fb::call([&](fb::Status* s) {
                svc_->query(s, 0, nullptr, sizeof items, items, static_cast<unsigned>(buf.size()), buf.data());
            }, what);
        } catch (const Error&) {
            // The rest of this action's output is given up along with the attachment.
            detach();
            throw;
        }
        const unsigned char* p = buf.data();
        // A line item is its tag, a two-byte length and the text, so the length stands at p + 1
        // and the text at p + 3.
        if (*p != isc_info_svc_line) break;
        const int len = readInt(p + 1, 2);
        if (len == 0) {
            // no line at this moment is not the end: ask again until the action says so
            if (p[3] == isc_info_data_not_ready) {
                QThread::msleep(10);
                continue;
            }
            break;
        }
        QString line = QString::fromUtf8(reinterpret_cast<const char*>(p + 3), len);
        if (onLine) onLine(line);
        lines << line;
    }
    // Reading to the end of the output is not enough for callers that go on to use the files.
    waitEnd(what);
    return lines;
}

// The output can end before the action does (a restore still bringing the
// database online answers an attach made at once with "shutdown in
// progress"; a backup's file may still be open): wait for the end.
void ServiceManager::waitEnd(const QString& what) {
    const unsigned char items[] = {isc_info_svc_running};
    // At most 6000 rounds with a sleep of 10 ms, about a minute of waiting; after the last one the
    // method returns just as it does at the action's end.
    for (int i = 0; i < 6000; ++i) {
        unsigned char buf[16] = {};
        try {
            fb::call([&](fb::Status* s) { svc_->query(s, 0, nullptr, sizeof items, items, sizeof buf, buf); }, what);
        } catch (const Error&) {
            detach();
            throw;
        }
        // A reply without the running item counts as ended, as does a running value of 0.
        if (buf[0] != isc_info_svc_running || readInt(buf + 1, 4) == 0) return;
        QThread::msleep(10);
    }
}

// Runs an action that gives no output, waiting for its end (errors surface there).
void ServiceManager::runQuietly(Spb& spb, const QString& what) {
    start(spb, what);
    readLines(what);
}

QString ServiceManager::serverVersion() {
    attach();
    const unsigned char items[] = {isc_info_svc_server_version};
    unsigned char buf[512] = {};
    fb::call([&](fb::Status* s) { svc_->query(s, 0, nullptr, sizeof items, items, sizeof buf, buf); });
    // The reply repeats the item asked for. If it begins with another, the answer is an empty
    // string, not text taken from an unrelated item.
    if (buf[0] != isc_info_svc_server_version) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(buf + 3), readInt(buf + 1, 2));
}

QString ServiceManager::serverEnvironment() {
    attach();
    const unsigned char items[] = {isc_info_svc_get_env};
    unsigned char buf[1024] = {};
    fb::call([&](fb::Status* s) { svc_->query(s, 0, nullptr, sizeof items, items, sizeof buf, buf); });
    if (buf[0] != isc_info_svc_get_env) return {};
    QString root = QString::fromLocal8Bit(reinterpret_cast<const char*>(buf + 3), readInt(buf + 1, 2));
    // Callers can append a file name directly: "/opt/firebird" comes back as "/opt/firebird/".
    if (!root.isEmpty() && !root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    return root;
}

QStringList ServiceManager::backup(const QString& database, const QString& backupFile, const BackupOptions& o) {
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_backup);
    spb.str(isc_spb_dbname, database);
    spb.str(isc_spb_bkp_file, backupFile);
    // The flags are gathered in one number, and the options item is left out when none is set.
    int opts = 0;
    if (o.ignoreChecksums) opts |= isc_spb_bkp_ignore_checksums;
    if (o.ignoreLimbo) opts |= isc_spb_bkp_ignore_limbo;
    if (o.metadataOnly) opts |= isc_spb_bkp_metadata_only;
    if (o.noGarbageCollection) opts |= isc_spb_bkp_no_garbage_collect;
    if (opts) spb.num(isc_spb_options, opts);
    if (o.verbose) spb.tag(isc_spb_verbose);
    const QString what = QStringLiteral("backup %1 -> %2").arg(database, backupFile);
    start(spb, what);
    // Needed without verbose too: this is also where the action's end is awaited and its errors
    // come out.
    return readLines(what);
}

// A backup this process can read travels through the service's input
// ("stdin"): the engine then never reads a file of its own, and a file that
// ends early fails the restore instead of asking for the next volume on the
// terminal.
QStringList ServiceManager::restore(const QString& backupFile, const QString& database, const RestoreOptions& o) {
    const bool feed = QFileInfo(backupFile).isFile() && QFileInfo(backupFile).isReadable();
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_restore);
    spb.str(isc_spb_bkp_file, feed ? QStringLiteral("stdin") : backupFile);
    spb.str(isc_spb_dbname, database);
    // Exactly one of the two goes in. With create, the engine refuses a target that already
    // exists.
    int opts = o.replace ? isc_spb_res_replace : isc_spb_res_create;
    if (o.deactivateIndexes) opts |= isc_spb_res_deactivate_idx;
    if (o.oneAtATime) opts |= isc_spb_res_one_at_a_time;
    if (o.metadataOnly) opts |= isc_spb_res_metadata_only;
    spb.num(isc_spb_options, opts);
    // Without a page size the item is left out and the engine chooses.
    if (o.pageSize > 0) spb.num(isc_spb_res_page_size, o.pageSize);
    if (!o.fixFssCharSet.trimmed().isEmpty()) {
        spb.str(isc_spb_res_fix_fss_data, o.fixFssCharSet.trimmed());
        spb.str(isc_spb_res_fix_fss_metadata, o.fixFssCharSet.trimmed());
    }
    if (o.verbose) spb.tag(isc_spb_verbose);
    const QString what = QStringLiteral("restore %1 -> %2").arg(backupFile, database);
    start(spb, what);
    // Has to agree with the file name in the block: after "stdin" the engine waits for data that
    // only feedRestore() sends.
    return feed ? feedRestore(backupFile, what) : readLines(what);
}

// Sends the backup file and reads the output in one loop. Each query carries the piece that the
// previous reply asked for, and brings back output lines together with the size wanted next. The
// first query sends nothing, since no request has come yet.
QStringList ServiceManager::feedRestore(const QString& backupFile, const QString& what) {
    QFile in(backupFile);
    if (!in.open(QIODevice::ReadOnly)) {
        // The restore has already started and is waiting for input, so its attachment is given up
        // with it.
        detach();
        throw Error(QStringLiteral("%1 yedek dosyası açılamadı.").arg(backupFile));
    }
    QStringList lines;
    const unsigned char items[] = {isc_info_svc_stdin, isc_info_svc_line};
    std::vector<unsigned char> buf(32000);
    std::vector<unsigned char> send;
    unsigned wanted = 0;
    for (;;) {
        send.clear();
        if (wanted > 0) {
            // an empty piece tells the engine the file has ended
            const QByteArray part = in.read(qMin<qint64>(wanted, 30000));
            // A piece goes out as the tag, two length bytes low first, the data and an end mark. A
            // full piece of 30000 bytes is 0x7530, sent as 0x30 then 0x75; the limit on the read
            // above keeps the length within 16 bits.
            send.push_back(isc_info_svc_line);
            send.push_back(static_cast<unsigned char>(part.size() & 0xff));
            send.push_back(static_cast<unsigned char>((part.size() >> 8) & 0xff));
            send.insert(send.end(), part.begin(), part.end());
            send.push_back(isc_info_end);
        }
        try {
            fb::call([&](fb::Status* st) {
                svc_->query(st, static_cast<unsigned>(send.size()), send.empty() ? nullptr : send.data(), sizeof items,
                            items, static_cast<unsigned>(buf.size()), buf.data());
            }, what);
        } catch (const Error&) {
            detach();
            throw;
        }
        // Reset for each reply: one without a request means that the next query sends nothing.
        wanted = 0;
        bool notReady = false, gotLine = false;
        const unsigned char* p = buf.data();
        const unsigned char* end = buf.data() + buf.size();
        // A reply can hold several items one after another. After the tag, a request has a
        // four-byte size and a line has a two-byte length with its text; the other tags handled
        // here have no value to skip.
        while (p < end && *p != isc_info_end) {
            const unsigned char t = *p++;
            if (t == isc_info_svc_stdin) {
                wanted = static_cast<unsigned>(readInt(p, 4));
                p += 4;
            } else if (t == isc_info_svc_line) {
                const int len = readInt(p, 2);
                p += 2;
                // An empty line does not count as output, otherwise the end test below would not
                // be reached.
                if (len > 0) {
                    QString line = QString::fromUtf8(reinterpret_cast<const char*>(p), len);
                    if (onLine) onLine(line);
                    lines << line;
                    gotLine = true;
                }
                p += len;
            } else if (t == isc_info_data_not_ready) {
                notReady = true;
            } else if (t == isc_info_truncated || t == isc_info_svc_timeout) {
                continue;
            } else {
                // The length of an unknown item is not known either, so nothing after it can be
                // read.
                break;
            }
        }
        // The output has ended when a reply brings no text, no request and no "not ready" mark.
        // With the mark the loop pauses and asks again; after a line or a request it goes on at
        // once.
        if (!gotLine && wanted == 0) {
            if (!notReady) break;
            QThread::msleep(10);
        }
    }
    waitEnd(what);
    return lines;
}

namespace {

// The row count of every user table, read in one snapshot.
QMap<QString, qint64> rowCounts(Connection& c, Transaction& tr) {
    QMap<QString, qint64> counts;
    for (const QString& t : c.tableNames()) {
        QString quoted = t;
        // A quote inside a name is doubled, so that A"B becomes the single identifier "A""B".
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        counts.insert(t, c.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(quoted), {}, &tr).toLongLong());
    }
    return counts;
}

} // namespace

void ServiceManager::openDatabase(Connection& c, const QString& file) const {
    const QString s = server.trimmed();
    // A server "db1/3051" sets Server to db1 and Port to 3051; without a slash the port is set to
    // an empty text. A blank server sets neither.
    if (!s.isEmpty()) {
        c.setParam(QStringLiteral("Server"), s.section(QLatin1Char('/'), 0, 0));
        c.setParam(QStringLiteral("Port"), s.section(QLatin1Char('/'), 1, 1));
    }
    c.setParam(QStringLiteral("User_Name"), user);
    if (!password.isEmpty()) c.setParam(QStringLiteral("Password"), password);
    c.setParam(QStringLiteral("Database"), file);
    c.connect();
}

// Backs up the source, restores it as a new database and compares the row counts of the tables on
// both sides. On success only the target is left; a failure after the counting of the source
// removes both files and passes the error on.
void ServiceManager::verifiedCopy(const QString& database, const QString& backupFile, const QString& target) {
    const QString what = QStringLiteral("%1 -> %2").arg(database, target);
    // never over a file that is there: what a failure removes is only ours
    if (QFileInfo::exists(target)) throw Error(QStringLiteral("Kopyanın hedef dosyası zaten var: %1").arg(target));
    auto attach = [&](Connection& c, const QString& file) { openDatabase(c, file); };
    // what the source holds as the backup begins
    Connection source;
    attach(source, database);
    TransactionOptions so;
    so.isolation = TransactionOptions::Snapshot;
    so.readOnly = true;
    Transaction snap(source, so);
    // Counted in a snapshot of its own, begun before the backup. Rows that others add or delete
    // and commit between the two make the counts differ, and the copy then fails.
    snap.start();
    QMap<QString, qint64> before;
    // Kept apart from the larger try below: no file has been made yet, so there is nothing to
    // remove.
    try {
        before = rowCounts(source, snap);
    } catch (...) {
        snap.rollback();
        throw;
    }
    auto removeTarget = [&] {
        QFile::remove(target);
        QFile::remove(backupFile);
    };
    try {
        backup(database, backupFile);
        snap.commit();
        source.disconnect();
        if (!QFileInfo(backupFile).isFile() || QFileInfo(backupFile).size() == 0)
            throw Error(QStringLiteral("Yedek dosyası oluşmadı: %1").arg(backupFile));
        RestoreOptions ro;
        // Without replace the engine itself refuses a target that has appeared since the check
        // above.
        ro.replace = false;
        restore(backupFile, target, ro);
        Connection copy;
        attach(copy, target);
        Transaction tr(copy, so);
        tr.start();
        const QMap<QString, qint64> after = rowCounts(copy, tr);
        tr.commit();
        copy.disconnect();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (!after.contains(it.key()))
                throw Error(QStringLiteral("Kopyada %1 tablosu yok (%2).").arg(it.key(), what));
            if (after.value(it.key()) != it.value())
                throw Error(QStringLiteral("Kopyada %1 tablosunun kayıt sayısı farklı: %2 yerine %3 (%4).")
                                .arg(it.key())
                                .arg(it.value())
                                .arg(after.value(it.key()))
                                .arg(what));
        }
        // Each source table has been found in the copy by now, so equal sizes mean that the copy
        // has no additional ones.
        if (after.size() != before.size()) throw Error(QStringLiteral("Kopyanın tabloları kaynaktan farklı (%1).").arg(what));
    } catch (...) {
        // The snapshot was committed after the backup, so for an error in the restore or the
        // comparison there is nothing left to roll back.
        if (snap.active()) snap.rollback();
        removeTarget();
        throw;
    }
    QFile::remove(backupFile);
}

// Returns the service's output, or throws when a line reports a count of errors above zero: "3
// errors" throws, "0 errors" passes. The lines are examined after the output has been read to its
// end, so the throw does not leave an action half read.
QStringList ServiceManager::validate(const QString& database) {
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_validate);
    spb.str(isc_spb_dbname, database);
    const QString what = QStringLiteral("validate %1").arg(database);
    start(spb, what);
    const QStringList lines = readLines(what);
    static const QRegularExpression errors(QStringLiteral("(\\d+) errors"));
    for (const QString& l : lines) {
        const QRegularExpressionMatch m = errors.match(l);
        if (m.hasMatch() && m.captured(1).toInt() > 0)
            throw Error(QStringLiteral("Veritabanı doğrulamasında hata bulundu: %1\n%2").arg(database, l.trimmed()));
    }
    return lines;
}

// Asks for full shutdown with a wait of 0 seconds. This kind of shutdown fails when others are
// still connected as the time runs out, instead of throwing them off; restoreReplacing() relies on
// that to find a database in use.
void ServiceManager::shutdown(const QString& database) {
    setProperty(database, "shutdown", [&](Spb& b) {
        b.byte(isc_spb_prp_shutdown_mode, isc_spb_prp_sm_full);
        b.num(isc_spb_prp_attachments_shutdown, 0);
    });
}

void ServiceManager::bringOnline(const QString& database) {
    setProperty(database, "online", [&](Spb& b) { b.byte(isc_spb_prp_online_mode, isc_spb_prp_sm_normal); });
}

bool ServiceManager::remote() const {
    // Drops the port and compares in lower case: "LOCALHOST/3051" becomes "localhost" and counts
    // as local, as does a blank server.
    const QString host = server.trimmed().section(QLatin1Char('/'), 0, 0).section(QLatin1Char(':'), 0, 0).toLower();
    return !host.isEmpty() && host != QLatin1String("localhost") && host != QLatin1String("127.0.0.1") &&
           host != QLatin1String("::1");
}

namespace {

QStringList fileNames(const QStringList& files) {
    QStringList r;
    for (const QString& f : files) r << QFileInfo(f).fileName();
    return r;
}

// The journal: "phase <name>" and one database a line.
bool readJournal(const QString& journal, QString& phase, QStringList& databases) {
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString l = QString::fromUtf8(raw).trimmed();
        // The prefixes are 6 and 9 characters long, so "phase swap" gives "swap".
        if (l.startsWith(QLatin1String("phase "))) phase = l.mid(6);
        else if (l.startsWith(QLatin1String("database "))) databases << l.mid(9);
    }
    // A journal lacking either part counts as unreadable, and recoverRestore() then stops before
    // touching a file.
    return !phase.isEmpty() && !databases.isEmpty();
}

// A full shutdown asked of a database already in full shutdown.
bool alreadyShutDown(const Error& e) {
    // Recognised by the engine's message text. If the wording did not match, restoreReplacing()
    // would report the database as in use.
    return e.message().contains(QLatin1String("shutdown mode is invalid"), Qt::CaseInsensitive);
}

} // namespace

void ServiceManager::writeJournal(const QString& journal, const QString& phase, const QStringList& databases) {
    QByteArray b = "phase " + phase.toUtf8() + '\n';
    for (const QString& d : databases) b += "database " + d.toUtf8() + '\n';
    // QSaveFile writes beside the target and takes its place on commit, so an interruption leaves
    // the earlier journal or the new one, not half of one.
    QSaveFile f(journal);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(b) != b.size() || !f.commit())
        throw Error(QStringLiteral("Geri yükleme günlüğü yazılamadı: %1 (%2). Veritabanlarınız değiştirilmedi.")
                        .arg(journal, f.errorString()));
}

// Puts the kept old files back under their own names, brings the databases online and removes the
// new files. It can be run from any point of a swap and run again: where no old file exists there
// is nothing to rename, and just the last two steps remain. Returns one text for each database
// that could not be put back.
QStringList ServiceManager::undoSwap(const QStringList& databases) {
    QStringList problems;
    for (const QString& d : databases) {
        const QString old = restoreOldName(d), tmp = restoreTempName(d);
        bool back = true;
        if (QFileInfo::exists(old)) {
            // the new file that took its place goes back to its own name first
            if (QFileInfo::exists(d)) {
                // QFile::rename() does not overwrite, so the name has to be free first.
                QFile::remove(tmp);
                if (!QFile::rename(d, tmp)) back = false;
            }
            if (back && !QFile::rename(old, d)) back = false;
        }
        if (!back) {
            // The remaining databases are still tried; one that cannot be put back does not hold
            // up the others.
            problems << QStringLiteral("%1 eski veritabanı %2 adıyla duruyor; yerine konulamadı.").arg(d, old);
            continue;
        }
        try {
            // The old file was shut down before the swap and is still in that state after its
            // rename.
            bringOnline(d);
        } catch (const Error&) {
            // it was online
        }
        QFile::remove(tmp);
    }
    return problems;
}

// Settles what an interrupted restoreReplacing() left behind. The phase "done" is carried through
// by deleting the old files; any other phase is undone. Returns a text for the user, or an empty
// one when there is no journal.
QString ServiceManager::recoverRestore(const QString& database) {
    const QString journal = restoreJournalName(database);
    if (!QFileInfo::exists(journal)) return {};
    QString phase;
    QStringList dbs;
    if (!readJournal(journal, phase, dbs))
        throw Error(QStringLiteral("Yarım kalmış bir geri yüklemenin günlüğü okunamadı: %1. Hiçbir dosyaya "
                                   "dokunulmadı; .ESKI ve .YENI dosyalarını inceleyiniz.")
                        .arg(journal));
    const QString names = fileNames(dbs).join(QStringLiteral(", "));
    if (phase == QLatin1String("done")) {
        // every new database had opened where the old one was
        for (const QString& d : dbs)
            if (QFileInfo::exists(d)) QFile::remove(restoreOldName(d));
        // The journal goes last, so that an interruption before this point lets the next call
        // repeat the same steps.
        QFile::remove(journal);
        return QStringLiteral("Yarım kalmış bir geri yükleme bulundu ve tamamlandı: geri yüklenen veritabanları "
                              "yerinde (%1).")
            .arg(names);
    }
    const QStringList problems = undoSwap(dbs);
    if (!problems.isEmpty())
        throw Error(QStringLiteral("Yarım kalmış bir geri yükleme geri alınamadı:\n") + problems.join(QLatin1Char('\n')));
    // Reached only when everything was put back; the throw above leaves the journal in place for
    // another attempt.
    QFile::remove(journal);
    return QStringLiteral("Yarım kalmış bir geri yükleme bulundu ve geri alındı: eski veritabanları yerinde ve "
                          "açık (%1). Geri yüklemeyi yeniden başlatabilirsiniz.")
        .arg(names);
}

// Restores each backup beside its database, checks it, and only then swaps the files by renaming.
// Until the swap the old databases are at most shut down. A failure on the way undoes what was
// done, and the journal lets recoverRestore() do the same after the program itself was
// interrupted. Returns what was recovered from earlier runs.
QString ServiceManager::restoreReplacing(const std::vector<RestoreJob>& jobs, const RestoreOptions& o) {
    if (jobs.empty()) return {};
    // The swap renames files on this machine's disk, which cannot reach the files of another
    // server.
    if (remote())
        throw Error(QStringLiteral("Veritabanı sunucusu başka bir bilgisayarda (%1): geri yüklenen veritabanı eskisinin "
                                   "yerine buradan konulamaz.")
                        .arg(server.trimmed()));
    RestoreOptions ro = o;
    ro.replace = true;  // only over the new file's remains, never over the database
    ro.verbose = true;  // a restore that ends early says so only by its missing last line
    QStringList report, dbs;
    for (const RestoreJob& j : jobs) {
        // Settled before the check for kept files below, which the leftovers of an interrupted run
        // would otherwise trip.
        const QString r = recoverRestore(j.database);
        if (!r.isEmpty()) report << r;
        dbs << j.database;
    }
    // a kept copy of an earlier run may be the only one: never over it
    for (const QString& d : dbs)
        if (QFileInfo::exists(restoreOldName(d)))
            throw Error(QStringLiteral("%1 dosyası duruyor: önceki bir geri yüklemeden kalan eski veritabanı olabilir. "
                                       "Bu dosya incelenip başka bir yere taşınmadan geri yükleme yapılamaz.")
                            .arg(restoreOldName(d)));
    // One journal, named after the first database, lists them all.
    const QString journal = restoreJournalName(jobs.front().database);
    // If the program ends during this phase, recovery finds no kept old file, so it renames
    // nothing, brings the databases online and deletes the new files.
    writeJournal(journal, QStringLiteral("prepare"), dbs);
    step(QStringLiteral("journal"));
    std::vector<QString> made;  // new files restored
    auto cleanUp = [&] {
        for (const QString& t : made) QFile::remove(t);
        QFile::remove(journal);
    };
    // 1. the new files, each validated and opened
    for (const RestoreJob& j : jobs) {
        const QString tmp = restoreTempName(j.database);
        const QFileInfo bi(j.backupFile);
        try {
            if (!bi.isFile() || bi.size() == 0) throw Error(QStringLiteral("Dosya yok ya da boş."));
            QFile::remove(tmp);
            // Listed before the restore begins, so that cleanUp() also removes a file left half
            // written.
            made.push_back(tmp);
            const QStringList lines = restore(j.backupFile, tmp, ro);
            // The verbose output of a complete restore closes with a line containing these words.
            if (lines.filter(QStringLiteral("going home")).isEmpty())
                throw Error(QStringLiteral("Yedek dosyası sonuna kadar okunamadı."));
            validate(tmp);
            // Opened once with the ordinary login, then closed again so that no connection of ours
            // stands in the way of the rename.
            Connection c;
            openDatabase(c, tmp);
            c.disconnect();
            step(QStringLiteral("restored ") + j.database);
        } catch (const Error& e) {
            try {
                // Gives up the service attachment before cleanUp() deletes the file it may have
                // been working on.
                detach();
            } catch (...) {
            }
            cleanUp();
            // The two messages thrown just above are shown as they are; any other error is put as
            // a general sentence about the file, with its codes kept.
            QString why = e.message().startsWith(QLatin1String("Dosya yok")) ||
                                  e.message().startsWith(QLatin1String("Yedek dosyası"))
                              ? e.message()
                              : QStringLiteral("Dosya yarım ya da bozuk.");
            if (e.message().contains(QLatin1String("FIX_FSS")))
                why += QStringLiteral(" Eski UNICODE_FSS metinleri bir karakter kümesi istiyor (FIX_FSS_METADATA).");
            throw Error(QStringLiteral("%1 yedek dosyası okunamadı.\n%2 Veritabanlarınız değiştirilmedi.")
                            .arg(j.backupFile, why),
                        e.engineCode(), e.sqlState());
        }
    }
    // 2. the old databases, none of them in use
    QStringList closed;
    for (const QString& d : dbs) {
        // Nothing to shut down or keep: the new file will simply take the name.
        if (!QFileInfo::exists(d)) continue;
        try {
            shutdown(d);
        } catch (const Error& e) {
            if (!alreadyShutDown(e)) {
                // Nothing has been renamed yet, so for the databases closed so far this just
                // brings them online again.
                undoSwap(closed);
                cleanUp();
                throw Error(QStringLiteral("%1 veritabanını şu anda başka bir kullanıcı ya da program kullanıyor; "
                                           "geri yükleme için kimsenin bağlı olmaması gerekir. Veritabanlarınız "
                                           "değiştirilmedi.")
                                .arg(d),
                            e.engineCode(), e.sqlState());
            }
            // a database left in shutdown (an earlier failure, a tool): taken as closed
        }
        closed << d;
        step(QStringLiteral("shutdown ") + d);
    }
    // 3. the swap, journalled before the first rename
    try {
        // Written while the old files still have their names. From here on, an interruption leaves
        // a journal that leads to undoSwap().
        writeJournal(journal, QStringLiteral("swap"), dbs);
        for (const QString& d : dbs) {
            const QString old = restoreOldName(d);
            if (QFileInfo::exists(d)) {
                // The kept name is free, as checked at the start; QFile::rename() would fail on an
                // existing file.
                if (!QFile::rename(d, old)) throw Error(QStringLiteral("%1 dosyasının adı değiştirilemedi.").arg(d));
                step(QStringLiteral("kept ") + d);
            }
            if (!QFile::rename(restoreTempName(d), d)) throw Error(QStringLiteral("%1 dosyası yerine konulamadı.").arg(d));
            step(QStringLiteral("placed ") + d);
        }
        // 4. every new database opens where the old one was
        for (const QString& d : dbs) {
            Connection c;
            openDatabase(c, d);
            c.disconnect();
        }
        step(QStringLiteral("opened"));
        // The turning point: an error up to and including this write puts the old databases back,
        // while after it recovery keeps the new ones and deletes the old.
        writeJournal(journal, QStringLiteral("done"), dbs);
    } catch (const Error& e) {
        const QStringList problems = undoSwap(dbs);
        // cleanUp() is not called in this case. The journal stays, and with it the means to try
        // the undo again.
        if (!problems.isEmpty())
            throw Error(e.message() + QStringLiteral("\nEski veritabanları geri konulamadı:\n") +
                        problems.join(QLatin1Char('\n')) +
                        QStringLiteral("\nProgram yeniden açıldığında geri alma yeniden denenecek."));
        cleanUp();
        throw Error(e.message() + QStringLiteral("\nEski veritabanları yerinde ve açık."), e.engineCode(), e.sqlState());
    }
    // 5. the old files go
    for (const QString& d : dbs) {
        QFile::remove(restoreOldName(d));
        step(QStringLiteral("removed ") + d);
    }
    // Last again: if the program ends while old files are being removed, the "done" journal lets
    // recovery remove the rest.
    QFile::remove(journal);
    return report.join(QLatin1Char('\n'));
}

QStringList ServiceManager::databaseStatistics(const QString& database) {
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_db_stats);
    spb.str(isc_spb_dbname, database);
    // Asks for the header page information alone, so tables and indexes are not analysed.
    spb.num(isc_spb_options, isc_spb_sts_hdr_pages);
    const QString what = QStringLiteral("statistics %1").arg(database);
    start(spb, what);
    return readLines(what);
}

// The common frame of the property changes: the action and the database go into the block first,
// then add() puts in the items of the one property. It returns after the action's output has been
// read, and errors reach the caller with the property and database in their text.
void ServiceManager::setProperty(const QString& database, const QString& what, const std::function<void(Spb&)>& add) {
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_properties);
    spb.str(isc_spb_dbname, database);
    add(spb);
    runQuietly(spb, QStringLiteral("%1 %2").arg(what, database));
}

void ServiceManager::setSweepInterval(const QString& database, int transactions) {
    // In Firebird an interval of 0 turns the automatic sweep off.
    setProperty(database, "sweep interval", [&](Spb& b) { b.num(isc_spb_prp_sweep_interval, transactions); });
}

void ServiceManager::setPageBuffers(const QString& database, int pages) {
    setProperty(database, "page buffers", [&](Spb& b) { b.num(isc_spb_prp_page_buffers, pages); });
}

void ServiceManager::setForcedWrites(const QString& database, bool on) {
    setProperty(database, "forced writes", [&](Spb& b) {
        // Sync makes the engine write pages through to disk; async leaves the moment of writing to
        // the operating system.
        b.byte(isc_spb_prp_write_mode, on ? isc_spb_prp_wm_sync : isc_spb_prp_wm_async);
    });
}

void ServiceManager::setReadOnly(const QString& database, bool on) {
    setProperty(database, "access mode", [&](Spb& b) {
        b.byte(isc_spb_prp_access_mode, on ? isc_spb_prp_am_readonly : isc_spb_prp_am_readwrite);
    });
}

void ServiceManager::setSqlDialect(const QString& database, int dialect) {
    setProperty(database, "dialect", [&](Spb& b) { b.num(isc_spb_prp_set_sql_dialect, dialect); });
}

// Collects the whole answer first and decodes it afterwards. The engine fills its replies without
// regard to where a user's entry ends, so an item can be cut between two of them.
std::vector<ServiceUser> ServiceManager::users() {
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_display_user_adm);
    if (!userDatabase.isEmpty()) spb.str(isc_spb_dbname, userDatabase);
    start(spb, QStringLiteral("users"));
    std::vector<ServiceUser> out;
    const unsigned char items[] = {isc_info_svc_get_users};
    std::vector<unsigned char> buf(32000);  // lengths travel as 16-bit numbers
    QByteArray data;
    for (;;) {
        fb::call([&](fb::Status* s) {
            svc_->query(s, 0, nullptr, sizeof items, items, static_cast<unsigned>(buf.size()), buf.data());
        });
        if (buf[0] != isc_info_svc_get_users) break;
        const int len = readInt(buf.data() + 1, 2);
        if (len == 0) break;
        data.append(reinterpret_cast<const char*>(buf.data() + 3), len);
    }
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    const auto* end = p + data.size();
    while (p < end) {
        const unsigned char t = *p++;
        // A text is a two-byte length and its bytes: for a 5-letter name the cursor moves on by 7.
        auto text = [&] {
            int l = readInt(p, 2);
            QString s = QString::fromUtf8(reinterpret_cast<const char*>(p + 2), l);
            p += 2 + l;
            return s;
        };
        auto number = [&] {
            int v = readInt(p, 4);
            p += 4;
            return v;
        };
        switch (t) {
        // The user name opens a new entry, and the fields after it belong to that entry until the
        // next name.
        case isc_spb_sec_username: out.emplace_back(); out.back().name = text(); break;
        // The text is read before the test, so that the cursor moves past it even when no user has
        // been opened yet.
        case isc_spb_sec_firstname: { QString s = text(); if (!out.empty()) out.back().firstName = s; break; }
        case isc_spb_sec_middlename: { QString s = text(); if (!out.empty()) out.back().middleName = s; break; }
        case isc_spb_sec_lastname: { QString s = text(); if (!out.empty()) out.back().lastName = s; break; }
        case isc_spb_sec_userid: { int v = number(); if (!out.empty()) out.back().userId = v; break; }
        case isc_spb_sec_groupid: { int v = number(); if (!out.empty()) out.back().groupId = v; break; }
        case isc_spb_sec_admin: { int v = number(); if (!out.empty()) out.back().admin = v != 0; break; }
        // An unknown tag has no known length, so decoding stops there with the users found so far.
        default: p = end; break;
        }
    }
    return out;
}

void ServiceManager::userAction(unsigned char action, const ServiceUser& u, bool withDetails) {
    if (u.name.trimmed().isEmpty()) throw Error(QStringLiteral("Kullanıcı adı boş olamaz."));
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(action);
    spb.str(isc_spb_sec_username, u.name.trimmed());
    // Deleting needs the name alone. Otherwise empty fields are left out of the block, so a change
    // does not touch what the server holds for them.
    if (withDetails) {
        if (!u.password.isEmpty()) spb.str(isc_spb_sec_password, u.password);
        if (!u.firstName.isEmpty()) spb.str(isc_spb_sec_firstname, u.firstName);
        if (!u.middleName.isEmpty()) spb.str(isc_spb_sec_middlename, u.middleName);
        if (!u.lastName.isEmpty()) spb.str(isc_spb_sec_lastname, u.lastName);
        if (u.admin) spb.num(isc_spb_sec_admin, 1);
    }
    if (!userDatabase.isEmpty()) spb.str(isc_spb_dbname, userDatabase);
    // The user's name, never the password, goes into the error text.
    runQuietly(spb, QStringLiteral("user %1").arg(u.name.trimmed()));
}

void ServiceManager::addUser(const ServiceUser& u) {
    // Checked for new users only: in modifyUser() an empty password means that the present one
    // stays.
    if (u.password.isEmpty()) throw Error(QStringLiteral("Yeni kullanıcının şifresi boş olamaz."));
    userAction(isc_action_svc_add_user, u, true);
}

void ServiceManager::modifyUser(const ServiceUser& u) { userAction(isc_action_svc_modify_user, u, true); }

void ServiceManager::deleteUser(const QString& name) {
    ServiceUser u;
    u.name = name;
    userAction(isc_action_svc_delete_user, u, false);
}

} // namespace db
