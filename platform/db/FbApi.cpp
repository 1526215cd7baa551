/*
 * Opens the Firebird client interfaces and turns failed status vectors into Error exceptions.
 * Everything starts from master(), which prepares the runtime before it asks the client library
 * for its root interface; util(), provider() and Status build on it.
 */
#include "platform/db/FbApi.h"
#include "platform/db/FirebirdRuntime.h"

#include <ibase.h>
#include <QByteArray>
#include <atomic>
#include <dlfcn.h>

namespace db::fb {

Firebird::IMaster* master() {
    static Firebird::IMaster* m = [] {
        FirebirdRuntime::ensure();
        return Firebird::fb_get_master_interface();
    }();
    return m;
}

Firebird::IUtil* util() { return master()->getUtilInterface(); }

KeepSignalHandlers::KeepSignalHandlers() {
    sigaction(SIGINT, nullptr, &int_);
    sigaction(SIGTERM, nullptr, &term_);
}

KeepSignalHandlers::~KeepSignalHandlers() {
    sigaction(SIGINT, &int_, nullptr);
    sigaction(SIGTERM, &term_, nullptr);
}

Firebird::IProvider* provider() {
    static Firebird::IProvider* p = master()->getDispatcher();
    return p;
}

void keepEngineLoaded() {
    static std::atomic<bool> kept{false};
    // The flag is set only once dlopen finds the engine, so calls made before it is loaded simply
    // try again later.
    if (kept.load(std::memory_order_relaxed)) return;
    // RTLD_NOLOAD: only a library the client has loaded; the handle is never closed
    if (dlopen(LUMORA_FB_ENGINE, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) kept.store(true);
}

Status::Status() : Firebird::CheckStatusWrapper(master()->getStatus()) {}
Status::~Status() { dispose(); }

bool Status::failed() const {
    return (const_cast<Status*>(this)->getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void Status::check(const QString& sql) {
    if (failed()) {
        // The Error must be built before init(), which clears the vector it is read from.
        Error e = errorFromStatus(this, sql);
        init();
        throw e;
    }
}

Error errorFromStatus(Firebird::IStatus* st, const QString& sql) {
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, st);
    QString msg = QString::fromUtf8(buf).trimmed();
    const intptr_t* v = st->getErrors();
    long code = 0;
    // The first isc code of the vector, then the more precise one after it when present.
    if (v && v[0] == isc_arg_gds) code = static_cast<long>(v[1]);
    // Steps through the vector by argument size: a counted string takes three slots, the others
    // two. Generic SQL errors are passed over, so the codes isc_dsql_error, isc_sqlerr, X give X;
    // if there is nothing more precise, the first code stays.
    for (const intptr_t* p = v; p && *p != isc_arg_end;) {
        if (p[0] == isc_arg_gds && p[1] != isc_dsql_error && p[1] != isc_sqlerr) {
            code = static_cast<long>(p[1]);
            break;
        }
        p += (p[0] == isc_arg_cstring) ? 3 : 2;
    }
    char state[FB_SQLSTATE_SIZE] = {};
    fb_sqlstate(state, v);
    return Error(msg, code, QString::fromLatin1(state), sql);
}

} // namespace db::fb
