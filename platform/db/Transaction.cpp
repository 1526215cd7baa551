/*
 * Starts, ends and sets savepoints in database transactions through the Firebird interface API. A
 * transaction begins on start() or on the first handle(), and a non-null tra_ is what marks it
 * active. Commit, rollback and abandon() tell the registered clients before the handle goes, while
 * the retaining forms keep the handle and tell no one. TransactionGuard ties this to a scope and
 * abandons what was not committed.
 */
#include "platform/db/Transaction.h"
#include "platform/db/Connection.h"
#include "platform/db/FbApi.h"

#include <ibase.h>
#include <algorithm>

using namespace Firebird;

namespace db {

namespace {
// Savepoint names come from the program, never from users; keep them identifiers.
QString checkedName(const QString& n) {
    // The name goes unquoted into the SQL text, so only ASCII letters, digits and the underscore
    // pass: "SP_1" does, "SP 1" throws. An empty name passes this loop and is caught after it.
    for (QChar c : n)
        if (!(c.isLetterOrNumber() || c == '_') || c.unicode() > 127)
            throw Error(QStringLiteral("Geçersiz kayıt noktası adı: %1").arg(n));
    if (n.isEmpty()) throw Error(QStringLiteral("Kayıt noktası adı boş."));
    return n;
}
} // namespace

Transaction::Transaction(Connection& c, TransactionOptions o) : conn_(c), opts_(o) {
    conn_.attachTransaction(this);
}

Transaction::~Transaction() {
    abandon();
    conn_.detachTransaction(this);
}

// Options are read at each real start, so a change made while active counts from the next one.
void Transaction::start() {
    if (tra_) return;
    if (!conn_.connected()) throw Error(QStringLiteral("Veritabanı bağlantısı açık değil."));
    IXpbBuilder* tpb = fb::call([](fb::Status* s) {
        return fb::util()->getXpbBuilder(s, IXpbBuilder::TPB, nullptr, 0);
    });
    auto tag = [&](unsigned char t) { fb::call([&](fb::Status* s) { tpb->insertTag(s, t); }); };
    try {
        switch (opts_.isolation) {
        case TransactionOptions::ReadCommitted:
            tag(isc_tpb_read_committed);
            tag(opts_.recordVersion ? isc_tpb_rec_version : isc_tpb_no_rec_version);
            break;
        case TransactionOptions::Snapshot: tag(isc_tpb_concurrency); break;
        case TransactionOptions::Consistency: tag(isc_tpb_consistency); break;
        }
        tag(opts_.readOnly ? isc_tpb_read : isc_tpb_write);
        tag(opts_.wait ? isc_tpb_wait : isc_tpb_nowait);
        if (opts_.wait && opts_.lockTimeout > 0)
            fb::call([&](fb::Status* s) { tpb->insertInt(s, isc_tpb_lock_timeout, opts_.lockTimeout); });
        unsigned len = fb::call([&](fb::Status* s) { return tpb->getBufferLength(s); });
        // The buffer belongs to the builder, so dispose() has to wait until startTransaction() has
        // read it.
        const unsigned char* buf = fb::call([&](fb::Status* s) { return tpb->getBuffer(s); });
        tra_ = fb::call([&](fb::Status* s) { return conn_.handle()->startTransaction(s, len, buf); });
    } catch (...) {
        tpb->dispose();
        throw;
    }
    tpb->dispose();
}

ITransaction* Transaction::handle() {
    start();
    return tra_;
}

void Transaction::addClient(TransactionClient* c) {
    if (std::find(clients_.begin(), clients_.end(), c) == clients_.end()) clients_.push_back(c);
}
void Transaction::removeClient(TransactionClient* c) {
    clients_.erase(std::remove(clients_.begin(), clients_.end(), c), clients_.end());
}
void Transaction::ending() {
    // Walks a copy, because a client may remove itself from clients_ during its call.
    for (TransactionClient* c : std::vector<TransactionClient*>(clients_)) c->transactionEnding(*this);
}

void Transaction::commit() {
    if (!tra_) return;
    ending();
    // If this throws, tra_ stays set and the transaction still counts as active, for rollback() or
    // abandon() to end.
    fb::call([&](fb::Status* s) { tra_->commit(s); });
    tra_ = nullptr;
}

void Transaction::commitRetaining() {
    if (!tra_) return;
    fb::call([&](fb::Status* s) { tra_->commitRetaining(s); });
}

void Transaction::rollback() {
    if (!tra_) return;
    ending();
    fb::call([&](fb::Status* s) { tra_->rollback(s); });
    tra_ = nullptr;
}

void Transaction::rollbackRetaining() {
    if (!tra_) return;
    fb::call([&](fb::Status* s) { tra_->rollbackRetaining(s); });
}

void Transaction::abandon() {
    if (!tra_) return;
    try {
        ending();
    } catch (...) {
    }
    fb::Status st;
    tra_->rollback(&st);
    // A successful rollback releases the interface itself; after a failed one the reference is
    // still held and is dropped here.
    if (st.failed()) tra_->release();
    tra_ = nullptr;
}

void Transaction::savepoint(const QString& name) {
    conn_.execute("SAVEPOINT " + checkedName(name), {}, this);
}
void Transaction::releaseSavepoint(const QString& name) {
    conn_.execute("RELEASE SAVEPOINT " + checkedName(name), {}, this);
}
void Transaction::rollbackToSavepoint(const QString& name) {
    conn_.execute("ROLLBACK TO SAVEPOINT " + checkedName(name), {}, this);
}

TransactionGuard::TransactionGuard(Transaction& t) : t_(t) { t_.start(); }

// done_ is set only once the commit has returned, so a throwing commit ends in abandon(). If the
// transaction was active before the guard, its earlier work is rolled back too.
TransactionGuard::~TransactionGuard() {
    if (!done_) t_.abandon();
}

void TransactionGuard::commit() {
    t_.commit();
    done_ = true;
}

} // namespace db
