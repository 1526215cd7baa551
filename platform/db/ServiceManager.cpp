#include "platform/db/ServiceManager.h"
#include "platform/db/Connection.h"
#include "platform/db/FbApi.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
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
    ~Spb() { b_->dispose(); }
    Spb(const Spb&) = delete;
    Spb& operator=(const Spb&) = delete;
    void tag(unsigned char t) { fb::call([&](fb::Status* s) { b_->insertTag(s, t); }); }
    void str(unsigned char t, const QString& v) {
        QByteArray u = v.toUtf8();
        fb::call([&](fb::Status* s) { b_->insertString(s, t, u.constData()); });
    }
    void num(unsigned char t, int v) { fb::call([&](fb::Status* s) { b_->insertInt(s, t, v); }); }
    void byte(unsigned char t, unsigned char v) { fb::call([&](fb::Status* s) { b_->insertBytes(s, t, &v, 1); }); }
    unsigned length() { return fb::call([&](fb::Status* s) { return b_->getBufferLength(s); }); }
    const unsigned char* buffer() { return fb::call([&](fb::Status* s) { return b_->getBuffer(s); }); }

private:
    IXpbBuilder* b_;
};

ServiceManager::~ServiceManager() {
    try {
        detach();
    } catch (...) {
    }
}

QString ServiceManager::serviceName() const {
    return server.trimmed().isEmpty() ? QStringLiteral("service_mgr") : server.trimmed() + QStringLiteral(":service_mgr");
}

void ServiceManager::attach() {
    if (svc_) return;
    Spb spb(IXpbBuilder::SPB_ATTACH);
    spb.str(isc_spb_user_name, user);
    if (!password.isEmpty()) spb.str(isc_spb_password, password);
    spb.num(isc_spb_utf8_filename, 1);
    QByteArray name = serviceName().toUtf8();
    fb::Status st;
    fb::KeepSignalHandlers keep;
    IService* s = fb::provider()->attachServiceManager(&st, name.constData(), spb.length(), spb.buffer());
    if (st.failed()) {
        Error e = fb::errorFromStatus(&st);
        throw Error(QStringLiteral("Veritabanı sunucusunun hizmetlerine bağlanılamadı: %1\n%2").arg(serviceName(), e.message()),
                    e.engineCode(), e.sqlState());
    }
    svc_ = s;
    fb::keepEngineLoaded();
}

void ServiceManager::detach() {
    if (!svc_) return;
    fb::Status st;
    svc_->detach(&st);
    if (st.failed()) svc_->release();
    svc_ = nullptr;
}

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
            detach();
            throw;
        }
        const unsigned char* p = buf.data();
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
    waitEnd(what);
    return lines;
}

// The output can end before the action does (a restore still bringing the
// database online answers an attach made at once with "shutdown in
// progress"; a backup's file may still be open): wait for the end.
void ServiceManager::waitEnd(const QString& what) {
    const unsigned char items[] = {isc_info_svc_running};
    for (int i = 0; i < 6000; ++i) {
        unsigned char buf[16] = {};
        try {
            fb::call([&](fb::Status* s) { svc_->query(s, 0, nullptr, sizeof items, items, sizeof buf, buf); }, what);
        } catch (const Error&) {
            detach();
            throw;
        }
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
    if (!root.isEmpty() && !root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    return root;
}

QStringList ServiceManager::backup(const QString& database, const QString& backupFile, const BackupOptions& o) {
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_backup);
    spb.str(isc_spb_dbname, database);
    spb.str(isc_spb_bkp_file, backupFile);
    int opts = 0;
    if (o.ignoreChecksums) opts |= isc_spb_bkp_ignore_checksums;
    if (o.ignoreLimbo) opts |= isc_spb_bkp_ignore_limbo;
    if (o.metadataOnly) opts |= isc_spb_bkp_metadata_only;
    if (o.noGarbageCollection) opts |= isc_spb_bkp_no_garbage_collect;
    if (opts) spb.num(isc_spb_options, opts);
    if (o.verbose) spb.tag(isc_spb_verbose);
    const QString what = QStringLiteral("backup %1 -> %2").arg(database, backupFile);
    start(spb, what);
    return readLines(what);
}

QStringList ServiceManager::restore(const QString& backupFile, const QString& database, const RestoreOptions& o) {
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_restore);
    spb.str(isc_spb_bkp_file, backupFile);
    spb.str(isc_spb_dbname, database);
    int opts = o.replace ? isc_spb_res_replace : isc_spb_res_create;
    if (o.deactivateIndexes) opts |= isc_spb_res_deactivate_idx;
    if (o.oneAtATime) opts |= isc_spb_res_one_at_a_time;
    if (o.metadataOnly) opts |= isc_spb_res_metadata_only;
    spb.num(isc_spb_options, opts);
    if (o.pageSize > 0) spb.num(isc_spb_res_page_size, o.pageSize);
    if (!o.fixFssCharSet.trimmed().isEmpty()) {
        spb.str(isc_spb_res_fix_fss_data, o.fixFssCharSet.trimmed());
        spb.str(isc_spb_res_fix_fss_metadata, o.fixFssCharSet.trimmed());
    }
    if (o.verbose) spb.tag(isc_spb_verbose);
    const QString what = QStringLiteral("restore %1 -> %2").arg(backupFile, database);
    start(spb, what);
    return readLines(what);
}

namespace {

// The row count of every user table, read in one snapshot.
QMap<QString, qint64> rowCounts(Connection& c, Transaction& tr) {
    QMap<QString, qint64> counts;
    for (const QString& t : c.tableNames()) {
        QString quoted = t;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        counts.insert(t, c.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(quoted), {}, &tr).toLongLong());
    }
    return counts;
}

} // namespace

void ServiceManager::openDatabase(Connection& c, const QString& file) const {
    const QString s = server.trimmed();
    if (!s.isEmpty()) {
        c.setParam(QStringLiteral("Server"), s.section(QLatin1Char('/'), 0, 0));
        c.setParam(QStringLiteral("Port"), s.section(QLatin1Char('/'), 1, 1));
    }
    c.setParam(QStringLiteral("User_Name"), user);
    if (!password.isEmpty()) c.setParam(QStringLiteral("Password"), password);
    c.setParam(QStringLiteral("Database"), file);
    c.connect();
}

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
    snap.start();
    QMap<QString, qint64> before;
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
        if (after.size() != before.size()) throw Error(QStringLiteral("Kopyanın tabloları kaynaktan farklı (%1).").arg(what));
    } catch (...) {
        if (snap.active()) snap.rollback();
        removeTarget();
        throw;
    }
    QFile::remove(backupFile);
}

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

void ServiceManager::shutdown(const QString& database) {
    setProperty(database, "shutdown", [&](Spb& b) {
        b.byte(isc_spb_prp_shutdown_mode, isc_spb_prp_sm_full);
        b.num(isc_spb_prp_attachments_shutdown, 0);
    });
}

void ServiceManager::bringOnline(const QString& database) {
    setProperty(database, "online", [&](Spb& b) { b.byte(isc_spb_prp_online_mode, isc_spb_prp_sm_normal); });
}

void ServiceManager::restoreReplacing(const std::vector<RestoreJob>& jobs, const RestoreOptions& o) {
    RestoreOptions ro = o;
    ro.replace = true;  // only over the new file's remains, never over the database
    ro.verbose = true;  // a restore that ends early says so only by its missing last line
    std::vector<QString> made;     // new files restored
    std::vector<QString> closed;   // old databases brought to shutdown
    std::vector<QString> swapped;  // databases whose old file is beside them
    auto reopen = [&] {
        for (const QString& d : closed) {
            try {
                bringOnline(d);
            } catch (const Error&) {
            }
        }
    };
    auto cleanUp = [&] {
        for (const QString& t : made) QFile::remove(t);
    };
    // 1. the new files, each validated and opened
    for (const RestoreJob& j : jobs) {
        const QString tmp = restoreTempName(j.database);
        const QFileInfo bi(j.backupFile);
        try {
            if (!bi.isFile() || bi.size() == 0)
                throw Error(QStringLiteral("Dosya yok ya da boş."));
            QFile::remove(tmp);
            made.push_back(tmp);
            const QStringList lines = restore(j.backupFile, tmp, ro);
            if (lines.filter(QStringLiteral("going home")).isEmpty()) {
                QString why;
                for (const QString& l : lines)
                    if (l.contains(QStringLiteral("ERROR"), Qt::CaseInsensitive)) why += l.trimmed() + QLatin1Char('\n');
                throw Error(QStringLiteral("Geri yükleme tamamlanmadı.\n") +
                            (why.isEmpty() ? lines.join(QLatin1Char('\n')).trimmed().section(QLatin1Char('\n'), -1) : why.trimmed()));
            }
            validate(tmp);
            Connection c;
            openDatabase(c, tmp);
            c.disconnect();
        } catch (const Error& e) {
            try {
                detach();
            } catch (...) {
            }
            cleanUp();
            throw Error(QStringLiteral("%1 yedek dosyası okunamadı.\n%2").arg(j.backupFile, e.message()), e.engineCode(),
                        e.sqlState());
        }
    }
    try {
        // 2. the old databases, none of them in use
        for (const RestoreJob& j : jobs) {
            if (!QFileInfo::exists(j.database)) continue;
            shutdown(j.database);
            closed.push_back(j.database);
        }
        // 3. the swap
        for (const RestoreJob& j : jobs) {
            const QString old = restoreOldName(j.database);
            QFile::remove(old);
            if (QFileInfo::exists(j.database) && !QFile::rename(j.database, old))
                throw Error(QStringLiteral("%1 dosyasının adı değiştirilemedi.").arg(j.database));
            swapped.push_back(j.database);
            if (!QFile::rename(restoreTempName(j.database), j.database))
                throw Error(QStringLiteral("%1 dosyası yerine konulamadı.").arg(j.database));
        }
        // 4. every new database opens where the old one was
        for (const RestoreJob& j : jobs) {
            Connection c;
            openDatabase(c, j.database);
            c.disconnect();
        }
    } catch (const Error&) {
        for (const QString& d : swapped) {
            const QString old = restoreOldName(d);
            if (!QFileInfo::exists(old)) continue;
            if (QFileInfo::exists(d) && !QFileInfo::exists(restoreTempName(d))) QFile::rename(d, restoreTempName(d));
            QFile::remove(d);
            QFile::rename(old, d);
        }
        reopen();
        cleanUp();
        throw;
    }
    // 5. the old files go
    for (const RestoreJob& j : jobs) QFile::remove(restoreOldName(j.database));
}

QStringList ServiceManager::databaseStatistics(const QString& database) {
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_db_stats);
    spb.str(isc_spb_dbname, database);
    spb.num(isc_spb_options, isc_spb_sts_hdr_pages);
    const QString what = QStringLiteral("statistics %1").arg(database);
    start(spb, what);
    return readLines(what);
}

void ServiceManager::setProperty(const QString& database, const QString& what, const std::function<void(Spb&)>& add) {
    Spb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_properties);
    spb.str(isc_spb_dbname, database);
    add(spb);
    runQuietly(spb, QStringLiteral("%1 %2").arg(what, database));
}

void ServiceManager::setSweepInterval(const QString& database, int transactions) {
    setProperty(database, "sweep interval", [&](Spb& b) { b.num(isc_spb_prp_sweep_interval, transactions); });
}

void ServiceManager::setPageBuffers(const QString& database, int pages) {
    setProperty(database, "page buffers", [&](Spb& b) { b.num(isc_spb_prp_page_buffers, pages); });
}

void ServiceManager::setForcedWrites(const QString& database, bool on) {
    setProperty(database, "forced writes", [&](Spb& b) {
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
        case isc_spb_sec_username: out.emplace_back(); out.back().name = text(); break;
        case isc_spb_sec_firstname: { QString s = text(); if (!out.empty()) out.back().firstName = s; break; }
        case isc_spb_sec_middlename: { QString s = text(); if (!out.empty()) out.back().middleName = s; break; }
        case isc_spb_sec_lastname: { QString s = text(); if (!out.empty()) out.back().lastName = s; break; }
        case isc_spb_sec_userid: { int v = number(); if (!out.empty()) out.back().userId = v; break; }
        case isc_spb_sec_groupid: { int v = number(); if (!out.empty()) out.back().groupId = v; break; }
        case isc_spb_sec_admin: { int v = number(); if (!out.empty()) out.back().admin = v != 0; break; }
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
