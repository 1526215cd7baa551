#pragma once
// Internal: access to the Firebird OO API and conversion of its failures.
#include <firebird/Interface.h>
#include "platform/db/Error.h"

#include <signal.h>

namespace db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// A status wrapper that turns engine errors into db::Error.
class Status : public Firebird::CheckStatusWrapper {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    // Throws db::Error when the last call failed.
    void check(const QString& sql = {});
    bool failed() const;
};

// Keeps the process's SIGINT and SIGTERM handlers across an attach: the engine
// installs its own at its first attach (they shut every attachment down and
// leave the program running on dead connections); the program's stay in force.
class KeepSignalHandlers {
public:
    KeepSignalHandlers();
    ~KeepSignalHandlers();
    KeepSignalHandlers(const KeepSignalHandlers&) = delete;
    KeepSignalHandlers& operator=(const KeepSignalHandlers&) = delete;

private:
    struct sigaction int_, term_;
};

// Keeps the embedded engine's library mapped once an attach has loaded it: the
// client unloads it when its last attachment ends and at exit, while the
// engine's own threads (a finished service action, a sweep) may still be
// running its code; kept mapped, such a thread simply ends with the process.
void keepEngineLoaded();

// Builds the Error of a failed status vector.
Error errorFromStatus(Firebird::IStatus* st, const QString& sql = {});

// Runs f(status) and throws db::Error on failure.
template <class F>
auto call(F&& f, const QString& sql = {}) {
    Status st;
    if constexpr (std::is_void_v<decltype(f(&st))>) {
        f(&st);
        st.check(sql);
    } else {
        auto r = f(&st);
        st.check(sql);
        return r;
    }
}

} // namespace db::fb
