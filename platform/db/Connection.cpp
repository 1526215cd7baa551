/*
 * Holds one attachment to a Firebird database, with its parameters, its transactions and small
 * queries on the system tables. Parameters are set first; connect() or create() turns them into a
 * connect string and a parameter block, and disconnect() ends the transactions before it detaches.
 * The queries each run a short-lived Statement on this connection. onConnectionChange is told
 * after an attach and before a detach, so the attachment is usable in both calls.
 */
#include "platform/db/Connection.h"
#include "platform/db/FbApi.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <ibase.h>
#include <QFileInfo>
#include <algorithm>

using namespace Firebird;

namespace db {

namespace {

// Parameter names compare without regard to case.
QString key(const QString& name) { return name.trimmed().toUpper(); }

// Builds the parameter block for attaching or creating. It looks names up in upper case, the form
// in which setParam() stores them. The object must outlive the engine call, since buffer() points
// into the builder.
class Dpb {
public:
    explicit Dpb(const QMap<QString, QString>& p, bool create) {
        b_ = fb::call([](fb::Status* s) {
            return fb::util()->getXpbBuilder(s, IXpbBuilder::DPB, nullptr, 0);
        });
        auto str = [&](unsigned char tag, const QString& v) {
            QByteArray u = v.toUtf8();
            fb::call([&](fb::Status* s) { b_->insertString(s, tag, u.constData()); });
        };
        str(isc_dpb_user_name, p.value("USER_NAME", "SYSDBA"));
        if (!p.value("PASSWORD").isEmpty()) str(isc_dpb_password, p.value("PASSWORD"));
        if (!p.value("ROLENAME").isEmpty()) str(isc_dpb_sql_role_name, p.value("ROLENAME"));
        str(isc_dpb_lc_ctype, p.value("CHARACTERSET", "UTF8"));
        fb::call([&](fb::Status* s) { b_->insertInt(s, isc_dpb_utf8_filename, 1); });
        // Only a new database takes these. Its text is stored as WIN1254 while the connection
        // defaults to UTF8; the engine converts between the two.
        if (create) {
            str(isc_dpb_set_db_charset, "WIN1254");
            fb::call([&](fb::Status* s) { b_->insertInt(s, isc_dpb_sql_dialect, 3); });
            int ps = p.value("PAGESIZE", "8192").toInt();
            fb::call([&](fb::Status* s) { b_->insertInt(s, isc_dpb_page_size, ps); });
        }
    }
    ~Dpb() { b_->dispose(); }
    unsigned length() { return fb::call([&](fb::Status* s) { return b_->getBufferLength(s); }); }
    const unsigned char* buffer() { return fb::call([&](fb::Status* s) { return b_->getBuffer(s); }); }

private:
    IXpbBuilder* b_;
};

// Explains a failed attach in words a user can act on.
Error attachError(const Error& e, const QString& target) {
    // The missing file is tested first and so wins over the engine's code. A target with a colon
    // counts as remote, where the file cannot be looked for from here. The engine code and SQL
    // state are kept for callers that test them.
    QString m = e.message();
    QString local = target.contains(':') ? QString() : target;
    if (!local.isEmpty() && !QFileInfo::exists(local))
        m = QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(local);
    else if (e.engineCode() == isc_bad_db_format || m.contains("not a valid database"))
        m = QStringLiteral("Dosya bir Firebird veritabanı değil: %1").arg(target);
    else if (e.engineCode() == isc_login)
        m = QStringLiteral("Kullanıcı adı veya şifre hatalı: %1").arg(target);
    else
        m = QStringLiteral("Veritabanına bağlanılamadı: %1\n%2").arg(target, e.message());
    return Error(m, e.engineCode(), e.sqlState());
}

} // namespace

Connection::Connection() = default;

Connection::~Connection() {
    // A derived class is gone by now: its hook must not run.
    onConnectionChange = nullptr;
    // An exception must not leave a destructor, so a failed detach is ignored here.
    try {
        disconnect();
    } catch (...) {
    }
    // The default transaction detaches itself from transactions_, which is
    // destroyed before it.
    default_.reset();
}

void Connection::setParam(const QString& name, const QString& value) { params_[key(name)] = value; }
QString Connection::param(const QString& name) const { return params_.value(key(name)); }

void Connection::setParams(const QStringList& lines) {
    for (const QString& l : lines) {
        // Only the first equals sign splits, so a value may contain more: "A=b=c" sets A to "b=c".
        // Lines without a name or without the sign are skipped.
        int eq = l.indexOf('=');
        if (eq > 0) setParam(l.left(eq), l.mid(eq + 1));
    }
}

void Connection::clearParams() { params_.clear(); }

QStringList Connection::params() const {
    QStringList r;
    for (auto it = params_.begin(); it != params_.end(); ++it) r << it.key() + '=' + it.value();
    return r;
}

// Server "srv", port "3051" and database "/d/x.fdb" give "srv/3051:/d/x.fdb", without a port
// "srv:/d/x.fdb". Without a server the port is ignored.
QString Connection::connectString() const {
    QString db = param("Database");
    QString server = param("Server");
    if (server.isEmpty()) return db;
    QString port = param("Port");
    return port.isEmpty() ? server + ':' + db : server + '/' + port + ':' + db;
}

void Connection::connect() {
    if (att_) return;
    QString target = connectString();
    if (target.isEmpty()) throw Error(QStringLiteral("Veritabanı adı verilmedi."));
    Dpb dpb(params_, false);
    QByteArray path = target.toUtf8();
    // The status is read by hand instead of through fb::call(), so that attachError() can reword
    // the failure.
    fb::Status st;
    fb::KeepSignalHandlers keep;
    IAttachment* a = fb::provider()->attachDatabase(&st, path.constData(), dpb.length(), dpb.buffer());
    if (st.failed()) {
        Error e = fb::errorFromStatus(&st);
        throw attachError(e, target);
    }
    att_ = a;
    fb::keepEngineLoaded();
    // Raised at each successful attach or creation, so a reconnected object has another number
    // than before.
    ++serial_;
    if (onConnectionChange) onConnectionChange(true);
}

void Connection::create(int pageSize) {
    if (att_) throw Error(QStringLiteral("Bağlantı zaten açık."));
    QString target = connectString();
    auto p = params_;
    // Set in a copy, so the page size does not stay among the connection's own parameters.
    p["PAGESIZE"] = QString::number(pageSize);
    Dpb dpb(p, true);
    QByteArray path = target.toUtf8();
    fb::KeepSignalHandlers keep;
    att_ = fb::call([&](fb::Status* s) {
        return fb::provider()->createDatabase(s, path.constData(), dpb.length(), dpb.buffer());
    });
    fb::keepEngineLoaded();
    ++serial_;
    // WIN1254 columns created later without a collation of their own then sort by PXW_TURK. It is
    // committed before the hook runs, so the hook's work starts after it.
    execute(QStringLiteral("ALTER CHARACTER SET WIN1254 SET DEFAULT COLLATION PXW_TURK"));
    defaultTransaction().commit();
    if (onConnectionChange) onConnectionChange(true);
}

void Connection::disconnect() {
    // The cached keys belong to the database being left; the next attach may be to another one.
    primaryKeys_.clear();
    if (!att_) return;
    if (onConnectionChange) onConnectionChange(false);
    // Walks a copy, because detachTransaction() changes the list when a transaction leaves it.
    // This comes before the detach, which the engine refuses while transactions are open.
    for (Transaction* t : std::vector<Transaction*>(transactions_)) t->abandon();
    fb::Status st;
    att_->detach(&st);
    if (st.failed()) {
        // A successful detach releases the interface itself, a failed one does not. att_ is
        // cleared before the throw, so the object counts as disconnected and can connect again.
        Error e = fb::errorFromStatus(&st);
        att_->release();
        att_ = nullptr;
        throw e;
    }
    att_ = nullptr;
}

// Made on first use and kept across disconnect(); callers may hold the reference as long as the
// connection lives.
Transaction& Connection::defaultTransaction() {
    if (!default_) default_ = std::make_unique<Transaction>(*this);
    return *default_;
}

// The list does not own its entries: a transaction must take itself off before it is destroyed, or
// disconnect() would call into a dead object.
void Connection::attachTransaction(Transaction* t) { transactions_.push_back(t); }
void Connection::detachTransaction(Transaction* t) {
    transactions_.erase(std::remove(transactions_.begin(), transactions_.end(), t), transactions_.end());
}

void Connection::execute(const QString& sql, const QVariantList& params, Transaction* tr) {
    Statement s(*this, tr);
    s.prepare(sql, !params.isEmpty());
    s.setParams(params);
    s.execute();
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params, Transaction* tr) {
    Statement s(*this, tr);
    s.prepare(sql, !params.isEmpty());
    s.setParams(params);
    s.execute();
    // A statement that is no select can still return columns, such as one with RETURNING; its
    // values are there after execute() without a fetch. With no columns, or a select without rows,
    // the result is an invalid QVariant.
    if (!s.isSelect()) return s.columnCount() ? s.value(0) : QVariant();
    QVariant r;
    if (s.fetch()) r = s.value(0);
    s.close();
    return r;
}

QString Connection::engineVersion() {
    return scalar(QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE")).toString();
}

// Views are left out by their RDB$VIEW_BLR, which tables do not have. A null system flag counts as
// a user's table.
QStringList Connection::tableNames(bool withSystem) {
    QString sql = QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NULL");
    if (!withSystem) sql += QStringLiteral(" AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    sql += QStringLiteral(" ORDER BY 1");
    Statement s(*this);
    s.prepare(sql);
    s.execute();
    QStringList r;
    while (s.fetch()) r << s.value(0).toString();
    return r;
}

// Answers from a cache that lasts until disconnect(), so a key changed meanwhile is not noticed. A
// table without a key is cached too, as an empty list. The name must be spelled as the system
// tables store it; the columns come in key order.
QStringList Connection::primaryKey(const QString& table) {
    auto it = primaryKeys_.constFind(table);
    if (it != primaryKeys_.constEnd()) return *it;
    Statement s(*this);
    s.prepare(QStringLiteral(
        "SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
        "WHERE C.RDB$RELATION_NAME = ? AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
        "ORDER BY S.RDB$FIELD_POSITION"));
    s.setParams({table});
    s.execute();
    QStringList cols;
    while (s.fetch()) cols << s.value(0).toString();
    primaryKeys_.insert(table, cols);
    return cols;
}

QStringList Connection::procedureNames() {
    Statement s(*this);
    // TRIM takes off the blanks that pad names in the system tables, so they compare equal to
    // plain names.
    s.prepare(QStringLiteral("SELECT TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES "
                             "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1"));
    s.execute();
    QStringList r;
    while (s.fetch()) r << s.value(0).toString();
    return r;
}

} // namespace db
